/*
 * Keeps the set of friends, runs the wait for encounters and decides the name under which another
 * player is shown. Register connects the group to the screens, the scene and the server's
 * messages; after that, syncs change friends_, which stays sorted and without duplicates because
 * every lookup is a binary search. An encounter request ends through one flag, raised by an answer
 * or by a timer and cleared by the scene's reading. owner_ records whose data is held, so that
 * entering the game clears another account's data but keeps what a sync has just brought.
 */
#include "client/relation/relation.h"

#include <algorithm>
#include <cmath>

#include "client/channel/channel.h"
#include "client/game.h"
#include "client/relation/ui/screens.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/runtime/timer.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/relation/record.h"
#include "core/relation/relation.h"
#include "core/view.h"
#include "host/http.h"

namespace perlan::client {
namespace {

constexpr Number ENCOUNTER_TIMEOUT = 20;

// 90 seconds read 1分钟30秒.
std::string WaitText(Number seconds) {
  // Rounding up comes before the split, so 59.2 seconds become 60 and read 1分钟, and 0.3 reads 1秒.
  // Zero would give an empty text; the caller passes only waits above zero.
  const int whole = static_cast<int>(std::ceil(seconds));
  return Text(whole / 60 > 0 ? Text(whole / 60, "分钟") : "", whole % 60 > 0 ? Text(whole % 60, "秒") : "");
}

}  // namespace

void Relation::Register() {
  // The callbacks registered here hold a bare `this`, so the group has to outlive their use.
  game.Get<Ui>().shared.GetFriendRemark = [this](const std::string& account, const std::string& name) {
    return GetFriendRemark(account, name);
  };
  game.Get<Client>().entries.SetOnChannelFriendList(
      [this](const std::vector<host::ChannelFriend>& friends) { OnChannelFriendList(friends); });
  game.Get<Scene>().SetEncounterSource([this] { return DownloadEncounter(); }, [this] { return GetEncounterFlag(); });
  game.Get<Scene>().SetNeighborDialog([this](int neighborId) { DisplayNeighborDialog(neighborId); });
  game.Get<Protocol>().Add(core::message::SYNC_FRIEND, this, &Relation::OnSyncFriend);
  game.Get<Protocol>().Add(core::message::ENCOUNTER_LIST, this, &Relation::OnEncounterList);
  game.Get<Protocol>().Add(core::message::FRIEND_LIST, this, &Relation::OnFriendList);
  game.Get<Protocol>().Add(core::message::BLACK_LIST, this, &Relation::OnBlackList);
  game.Get<Protocol>().Add(core::message::FOLLOW_LIST, this, &Relation::OnFollowList);
  RegisterFriendScreens(game.Get<Ui>());
}

void Relation::Init() {
  friends_.clear();
  friendList_.reset();
  channelFriends_.reset();
  blackList_.reset();
  followList_.reset();
  encounterFlag_ = false;
  encounterTimer_ = {};
  owner_.reset();
}

void Relation::OnEnterGame() {
  // A sync can arrive before the game is entered and has then set owner_ to this account; clearing
  // here would lose the friends it brought.
  if (owner_ == core.Get<core::Me>().GetAccount()) return;
  Init();
  owner_ = core.Get<core::Me>().GetAccount();
}

void Relation::OnLeaveGame() {
  // The timer is ended while the handle still names it, since Init overwrites the handle. Left
  // running, it could raise the flag after the player has left.
  game.Get<Timer>().EndTimer(encounterTimer_);
  Init();
}

void Relation::OnSyncFriend(core::FriendSyncRecord&& sync) {
  // A list that arrives while no role is logged in, after a login the client refused, belongs to nobody.
  if (!core.Get<core::Me>().GetPlayer()) return;
  owner_ = core.Get<core::Me>().GetAccount();
  // The login's list comes in name order, each account once, and is the whole set when none was known before.
  if (friends_.empty() && std::ranges::adjacent_find(sync.add, std::ranges::greater_equal{}) == sync.add.end()) {
    // No neighbouring pair is equal or descending, so the list is strictly ascending and can be
    // moved in whole. A list such as a, c, b or a, b, b takes the insertions below instead.
    friends_ = std::move(sync.add);
  } else {
    for (std::string& account : sync.add) AddFriendAccount(std::move(account));
  }
  // Deletions come last, so an account named in both lists ends up as no friend.
  for (const std::string& account : sync.del) RemoveFriendAccount(account);
}

bool Relation::IsFriend(const std::string& account) const { return std::ranges::binary_search(friends_, account); }

void Relation::AddFriendAccount(std::string account) {
  // The search gives the first account not below the new one. In a, c the new b lands before c,
  // while a second a finds itself and is dropped.
  const auto place = std::ranges::lower_bound(friends_, account);
  if (place == friends_.end() || *place != account) friends_.insert(place, std::move(account));
}

void Relation::RemoveFriendAccount(const std::string& account) {
  const auto place = std::ranges::lower_bound(friends_, account);
  if (place != friends_.end() && *place == account) friends_.erase(place);
}

// The stand-in server may answer before the post returns, so the time-out is set up first.
bool Relation::DownloadEncounter() {
  // Tells a timer of an earlier request from one started here: a refused post may end only its
  // own.
  const bool running = static_cast<bool>(encounterTimer_);
  if (!running) {
    encounterTimer_ = game.Get<Timer>().SetTimer(ENCOUNTER_TIMEOUT, [this] {
      encounterFlag_ = true;
      encounterTimer_ = {};
    });
  }
  // The flag is cleared before the post, because an answer that arrives during it raises the flag
  // again; clearing afterwards would wipe that answer out.
  const bool flag = std::exchange(encounterFlag_, false);
  if (!game.Get<Client>().PostSync(core::action::ENCOUNTER_LIST, Send::Now)) {
    // A refused request leaves things as they were, including a completion that the scene has not
    // read yet.
    encounterFlag_ = flag;
    if (!running) game.Get<Timer>().EndTimer(encounterTimer_);
    return false;
  }
  // A repeated request gets the full 20 seconds again. The handle is tested once more because the
  // answer may have come during the post and ended the timer.
  if (running && encounterTimer_) game.Get<Timer>().ResetTimer(encounterTimer_, ENCOUNTER_TIMEOUT);
  return true;
}

void Relation::OnEncounterList(const core::EncounterAnswer& answer) {
  // Without a timer nothing is awaited: an answer after the time-out or after leaving the game is
  // dropped.
  if (!encounterTimer_) return;
  // This status means that the list is not ready, so the question is put again. If that post is
  // refused, the timer still runs and ends the wait. Any other answer, another status included,
  // counts as the end.
  if (const int* status = std::get_if<int>(&answer); status && *status == host::KV_HTTP_CONTINUE) {
    DownloadEncounter();
    return;
  }
  encounterFlag_ = true;
  game.Get<Timer>().EndTimer(encounterTimer_);
}

// Reading clears the flag, so one completion is reported to one caller.
bool Relation::GetEncounterFlag() { return std::exchange(encounterFlag_, false); }

bool Relation::PostGreet(const std::string& account, core::GreetType type) {
  return static_cast<bool>(game.Get<Client>().PostSync(core::action::SEND_GREET, {.account = account, .type = type}));
}

std::string Relation::GetFriendRemark(const std::string& account, const std::string& name) const {
  const std::string masked = game.Get<Channel>().MaskNameFilter(name);
  // A remark shows only while the friendship lasts, and it passes the same filter as the name.
  if (account.empty() || !IsFriend(account)) return masked;
  const std::optional<std::string> remark = game.Get<Ui>().GetFriendRemark(account);
  return remark ? game.Get<Channel>().MaskNameFilter(*remark) : masked;
}

// The checks and the energy are the rule's own, so the energy on the ground is what the rule grants.
void Relation::OnRespectPerlan() {
  const TimeStamp now = game.Now();
  // The count, the wait and the energy all use one reading of the clock, so they can't fall on
  // different days around midnight.
  if (core.Get<core::Me>().GetEncounterList().GreetingsOn(now).nRespectNum >= core::ENCOUNTER_DAILY_RESPECT_MAX)
    return game.Get<Ui>().Notice("膜拜信息", "你今天膜拜的次数已经用完，请明天再试吧！");
  if (const Number left = core.Get<core::Relation>().GetRespectPerlanWait(now); left > 0)
    return game.Get<Ui>().Notice("膜拜信息", Text("目前不能膜拜，需要等待", WaitText(left)));
  // The energy is worked out before the post, as an accepted respect may change what the rule
  // would answer.
  const Number energy = core.Get<core::Relation>().GetRespectPerlanEnergy(now);
  if (game.Get<Client>().PostSync(core::action::RESPECT_PERLAN))
    game.Get<Scene>().DropObj(core::PLAYER_DROP_ENERGY, energy);
}

void Relation::SetFriendRemark(const std::string& account, const std::string& remark) {
  // GetFriendRemark ignores remarks on players who are no friends, so one saved here would not be
  // shown.
  if (!IsFriend(account)) return game.Get<Ui>().Notice("好友备注", "无法修改非好友的备注！");
  game.Get<Ui>().SaveFriendRemark(account, remark);
}

}  // namespace perlan::client
