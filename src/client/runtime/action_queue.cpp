// The player's accepted actions wait here and go to the server in batches, where the same rules run again.
#include <algorithm>

#include "client/game.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/runtime/rule_entries.h"
#include "client/runtime/timer.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/return_back/return_back.h"
#include "core/view.h"
#include "host/link.h"

namespace perlan::client {
namespace {

constexpr Number SYNC_INTERVAL = 60;

// What goes to the server outside the queue: the login's messages. The batch leaves from the queue alone, so that the
// server runs no action that the client hasn't.
constexpr std::string_view LOGIN_MESSAGES[] = {"login", "register", "change_captcha", "answer_captcha", "logout"};

}  // namespace

core::Verdict Client::Post(std::string_view name, Value data, Send send) {
  const TimeStamp now = game.Now();
  core::Verdict verdict = rules_.MutableCore().Sync2Server(now, name, data);
  if (!verdict) {
    game.host.log.Print(Text("refused: the action ", name, data.IsNull() ? "" : Text(" ", Content(data))));
    return verdict;
  }
  queue_.push_back({std::string(name), std::move(data), now});
  if (send == Send::Now) {
    if (game.Get<Protocol>().Receives(name)) {
      std::erase_if(awaited_, [now](const Awaited& request) { return !request.AwaitedAt(now); });
      awaited_.push_back({std::string(name), now});
    }
    DoSync();
  }
  return verdict;
}

bool Client::AwaitsAnswer() const {
  const TimeStamp now = game.Now();
  return std::any_of(awaited_.begin(), awaited_.end(),
                     [now](const Awaited& request) { return request.AwaitedAt(now); });
}

bool Client::Awaited::AwaitedAt(TimeStamp now) const { return Time::CalcTimeStampDiff(now, sent) < ANSWER_WAIT_LIMIT; }

// A message of the request's name answers the oldest such request.
void Client::Answered(std::string_view name) {
  const auto request =
      std::find_if(awaited_.begin(), awaited_.end(), [name](const Awaited& entry) { return entry.name == name; });
  if (request != awaited_.end()) awaited_.erase(request);
}

bool PlayerEntry::LoginPlayer(const std::string& account, TimeStamp loginTime, const Value& save,
                              const Value& backReward) const {
  return rules_.MutableCore().Login(account, loginTime, save, backReward);
}

void PlayerEntry::LogoutPlayer() const { rules_.MutableCore().Logout(game_->Now()); }

void ReturnEventEntry::UpdateReturnEvent(std::string_view name, const Value& records) const {
  rules_.MutableCore().Get<core::Return>().UpdateEvent(name, records);
}

// A batch that the link refuses is lost: the next login starts from the server's save.
void Client::DoSync() {
  if (!queue_.empty() && !PostToServer("sync", Encode(std::exchange(queue_, {})))) OnBatchLost();
  game.Get<Timer>().ResetTimer(syncTimer_);
}

// No answer will come to what the batch asked, so nothing may wait for one, and the player is asked to log in again.
// That happens in the next frame, once the screen that sent the batch has opened its wait. A batch lost at a logout
// leaves the title screen's own waits alone.
void Client::OnBatchLost() {
  awaited_.clear();
  if (batchLost_) return;
  batchLost_ = RegisterRefresh([this] {
    UnregisterRefresh(batchLost_);
    if (!core.Get<core::Me>().GetPlayer()) return;
    game.Get<Ui>().CloseWaiting();
    if (entries.OnDrop) entries.OnDrop();
  });
}

void LinkEntry::StartSync() const { game_->Get<Client>().StartSync(); }

void LinkEntry::EndSync() const { game_->Get<Client>().EndSync(); }

bool LinkEntry::PostToServer(std::string_view name, Value data) const {
  Ensure(std::ranges::find(LOGIN_MESSAGES, name) != std::end(LOGIN_MESSAGES),
         Text("the message ", name, " doesn't go to the server outside the queue"));
  return game_->Get<Client>().PostToServer(name, std::move(data));
}

// What is queued already was applied to the record, so it goes with the next batch.
void Client::StartSync() {
  if (syncTimer_) {
    game.Get<Timer>().ResetTimer(syncTimer_, SYNC_INTERVAL);
  } else {
    syncTimer_ = game.Get<Timer>().SetTimer(SYNC_INTERVAL, [this] {
      DoSync();
      return true;
    });
  }
  awaited_.clear();
}

void Client::EndSync() {
  DoSync();
  game.Get<Timer>().EndTimer(syncTimer_);
  awaited_.clear();
}

bool Client::PostToServer(std::string_view name, Value data) {
  return game.host.link.PostProtocol({std::string(name), std::move(data)});
}

}  // namespace perlan::client
