/*
 * Connects public chat to the client: it hooks server messages to handlers, keeps the login's
 * block list, and decides which texts are adverts and how names are masked. Init requests the
 * advert patterns, which come later through SetAdsMsgList; until then no line counts as an advert.
 * Entering or leaving the game resets the login's state but keeps the patterns and the masked
 * names. The feed code fills the list and uses the advert and block checks here to filter it.
 */
#include "client/channel/channel.h"

#include <algorithm>

#include "base/text.h"
#include "client/channel/ui/screens.h"
#include "client/game.h"
#include "client/msg/msg.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/runtime/timer.h"
#include "client/runtime/web.h"
#include "client/ui/ui.h"
#include "common/filter.h"
#include "common/pattern.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/view.h"
#include "host/config.h"

namespace perlan::client {
namespace {

constexpr char TOOL_API[] = "api/game_api.php";
constexpr Number ADVERT_TIMEOUT_MS = 10000;
// Enough for every name that a list of friends and a mailbox show.
constexpr size_t MASKED_NAMES_KEPT = 4096;

}  // namespace

void Channel::Register() {
  game.Get<Protocol>().Add(core::message::SYNC_OPEN_CHANNEL_MSG, this, &Channel::OnSyncOpenChannelMsg);
  game.Get<Protocol>().Add(core::message::SYNC_CHANNEL_MSG, this, &Channel::OnPush);
  game.Get<Protocol>().Add(core::message::SEND_CHANNEL_MSG, this, &Channel::OnSendChannelMsg);
  game.Get<Protocol>().Add(core::message::BROADCAST, this, &Channel::OnBroadcast);
  game.Get<Protocol>().AddRuleOnly(core::message::GET_SILENCE);
  RegisterChannelScreens(game.Get<Ui>());
}

// The advert patterns are taken once a start of the client, not once a login; the names' dictionary is the rule
// core's, read at its start.
void Channel::Init() {
  marquee_.clear();
  blocked_.clear();
  adverts_ = {};
  CheckHorn();
  RequestAdverts();
  maskedNames_.clear();
}

void Channel::OnEnterGame() {
  hornTimer_ = {};
  list_.reset();
  newest_.reset();
  unread_ = false;
  blocked_.clear();
}

// What waits in the marquee is of this login: the next account must not see it.
void Channel::OnLeaveGame() {
  EndHornTimer();
  marquee_.clear();
  list_.reset();
  blocked_.clear();
}

void Channel::RequestAdverts() {
  const std::string* tools = Find(game.host.config.edition.GMTOOL_URL, core.CURRENT_PLATFORM);
  // Without a tools address for this platform nothing is requested, and the patterns stay empty.
  if (!tools) return;
  const std::string url = MakeOrderedUrl(core.codecs, Text(*tools, TOOL_API), {{"api", "ads_list"}});
  game.Get<Client>().RequestGet(url, [this](const HttpAnswer& answer) { SetAdsMsgList(answer); },
                                {.timeout = ADVERT_TIMEOUT_MS});
}

void Channel::SetAdsMsgList(const HttpAnswer& answer) {
  // A failed request leaves the patterns as they were, which after Init means empty.
  if (answer.status != host::KV_HTTP_OK) return;
  const Value json = game.Get<Client>().ParseJson(answer.body);
  // JSON of another shape, or a record that does not decode, gives empty patterns instead of an
  // error.
  adverts_ = json.AsRecord() || json.IsEmptyTable() ? TryDecode<AdvertPatterns>(json).value_or(AdvertPatterns{})
                                                    : AdvertPatterns{};
}

// The player's own lines are never adverts. Patterns match the text with its ASCII letters in lower case.
bool Channel::CheckMsgIsAds(std::string_view text, std::string_view account) const {
  if (account == core.me.GetAccount() || text.empty()) return false;
  std::string lower(text);
  // Only A to Z are changed, so the bytes of multi-byte characters stay intact.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  const auto found = [&](const std::vector<std::string>& patterns) {
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const std::string& pattern) { return Pattern::Find(lower, pattern).has_value(); });
  };
  return found(adverts_.qq) || found(adverts_.ads);
}

std::optional<std::string> Channel::CheckNameFilter(std::string_view name) const {
  return Filter::CheckDictionary(core.player.GetNameFilter(), name);
}

std::string Channel::MaskNameFilter(std::string_view name) const {
  if (const auto found = maskedNames_.find(name); found != maskedNames_.end()) return found->second;
  // At the limit the whole cache is dropped and fills again on demand, which bounds its size
  // without tracking which names are in use.
  if (maskedNames_.size() >= MASKED_NAMES_KEPT) maskedNames_.clear();
  // The name was not found above, so this inserts it and returns the stored mask without a second
  // search.
  return maskedNames_.emplace(name, Filter::MaskDictionary(core.codecs, core.player.GetNameFilter(), name))
      .first->second;
}

std::vector<std::string> Channel::GetFilterAccount() const { return blocked_; }

void Channel::AddFilterAccount(const std::string& account) {
  // The check keeps each account in the list once. The chat page is refreshed even if the account
  // was there already.
  if (!IsAccountFiltered(account)) blocked_.push_back(account);
  game.Get<Msg>().UpdateMsgChatPage();
}

void Channel::RemoveFilterAccount(const std::string& account) { std::erase(blocked_, account); }

bool Channel::IsAccountFiltered(std::string_view account) const {
  return std::find(blocked_.begin(), blocked_.end(), account) != blocked_.end();
}

}  // namespace perlan::client
