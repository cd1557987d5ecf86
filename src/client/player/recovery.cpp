// Energy, searches and offered tasks come back on time, and the phone says so while the game is away.
#include <utility>

#include "base/text.h"
#include "client/game.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/runtime/timer.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/player/protocol.h"
#include "core/task/protocol.h"
#include "core/task/task.h"
#include "core/view.h"
#include "host/phone.h"

namespace perlan::client {
namespace {

constexpr Number COMEBACK_DELAY = 2 * Time::SEC_PER_DAY;
constexpr Number FULL_ENERGY_DELAY = 30 * Time::SEC_PER_MIN;

}  // namespace

// What fell due while the game was loading is credited at once.
void Player::StartRecovery() {
  held_ = {};
  game.Get<Client>().PostSync(core::action::RECOVER_ENERGY);
  for (const core::SearchType type : core::SEARCH_TYPES)
    game.Get<Client>().PostSync(core::action::RECOVER_SEARCH, type);
  for (int type = 1; type <= core::TASK_PUSH_TYPE_MAX; ++type)
    game.Get<Client>().PostSync(core::action::RECOVER_PUSH_TASK, core::PushType{type});
  ArmRecovery();
}

void Player::ArmRecovery() {
  const auto arm = [this](TimerId& timer, std::optional<Number> seconds, auto due) {
    if (!timer && seconds) timer = game.Get<Timer>().SetTimer(*seconds, due);
  };
  const TimeStamp now = game.Now();
  const core::RecoverTime recover = core.Get<core::Me>().CalcRecoverTime(now);
  arm(energyTimer_, recover.nEnergyTime, [this] { return OnRecoverEnergyTimer(); });
  for (const core::SearchType type : core::SEARCH_TYPES) {
    arm(searchTimers_[type], recover.tbSearchTime[type], [this, type] { return OnRecoverSearchTimer(type); });
  }
  for (const auto& next : core.Get<core::Task>().CalcPushTaskRecoverTime(now)) {
    arm(pushTaskTimers_[next.first], next.second, [this, type = next.first] { return OnRecoverPushTaskTimer(type); });
  }
}

void Player::StopRecovery() {
  held_ = {};
  game.Get<Timer>().EndTimer(energyTimer_);
  for (TimerId& timer : searchTimers_.values) game.Get<Timer>().EndTimer(timer);
  for (auto& [type, timer] : pushTaskTimers_) game.Get<Timer>().EndTimer(timer);
}

// The server runs an answer's rule as it sends it, so a point that falls due while an answer is on its way reaches
// the server after that rule; the answer may have filled the stock or raised the level there. Such a point is
// credited once no answer is on its way any more, on both sides after them all: on a slow link answers may follow
// each other without a break, and a point credited before the last of them had come would be credited by the client
// and refused by the server. The credit counts every whole interval up to its own time, so nothing is lost by the
// wait, and each wait for an answer ends by itself after the limit of one.
bool Player::OnRecoverEnergyTimer() {
  if (MustWait()) {
    held_.energy = true;
  } else {
    game.Get<Client>().PostSync(core::action::RECOVER_ENERGY);
  }
  return Rearm(energyTimer_, core.Get<core::Me>().CalcRecoverTime(game.Now()).nEnergyTime);
}

bool Player::OnRecoverSearchTimer(core::SearchType type) {
  if (MustWait()) {
    held_.searches.insert(type);
  } else {
    game.Get<Client>().PostSync(core::action::RECOVER_SEARCH, type);
  }
  return Rearm(searchTimers_[type], core.Get<core::Me>().CalcRecoverTime(game.Now()).tbSearchTime[type]);
}

bool Player::OnRecoverPushTaskTimer(core::PushType type) {
  if (MustWait()) {
    held_.pushTasks.insert(type);
  } else {
    game.Get<Client>().PostSync(core::action::RECOVER_PUSH_TASK, type);
  }
  const auto next = core.Get<core::Task>().CalcPushTaskRecoverTime(game.Now());
  const Number* seconds = Find(next, type);
  return Rearm(pushTaskTimers_[type], seconds ? std::optional(*seconds) : std::nullopt);
}

bool Player::MustWait() { return game.Get<Client>().AwaitsAnswer(); }

// Polled every frame while something is held.
void Player::PostHeldRecovery() {
  if (game.Get<Client>().AwaitsAnswer()) return;
  const HeldRecovery held = std::exchange(held_, {});
  if (held.energy) game.Get<Client>().PostSync(core::action::RECOVER_ENERGY);
  for (const core::SearchType type : held.searches) game.Get<Client>().PostSync(core::action::RECOVER_SEARCH, type);
  for (const core::PushType type : held.pushTasks) game.Get<Client>().PostSync(core::action::RECOVER_PUSH_TASK, type);
}

bool Player::Rearm(TimerId& timer, std::optional<Number> seconds) {
  if (seconds) {
    game.Get<Timer>().ResetTimer(timer, seconds);
  } else {
    timer = {};
  }
  return seconds.has_value();
}

std::optional<Number> Player::CalcEnergyFullTime() const {
  const TimeStamp now = game.Now();
  const Number missing = core.Get<core::Me>().GetEnergyLimit(now) - core.Get<core::Me>().GetBaseAttrib().nEnergy;
  const auto next = core.Get<core::Me>().CalcRecoverTime(now).nEnergyTime;
  if (missing <= 0 || !next) return std::nullopt;
  return (missing - 1) * core::PLAYER_ENERGY_RECOVER_INTERVAL + *next;
}

void Player::PushNotification() {
  if (!game.Get<Client>().GetSystemSetting().push || readingTimes_.empty()) return;
  CancelNotification();
  host::Phone& phone = game.host.phone;
  for (int i = 0; i < Count(readingTimes_); ++i) {
    phone.LocalNotificationAt(Text("readbook", i + 1), readingTimes_[i],
                              "最新一期的时尚杂志到货啦，阅读杂志恢复体力，还不快来看看？。");
  }
  phone.LocalNotificationAfter("comeback", COMEBACK_DELAY, "明星的世界不能没有你，快回来看看新加入的朋友吧~");
  if (!IsInGame()) return;
  phone.LocalNotificationAfter("recover_energy", CalcEnergyFullTime().value_or(FULL_ENERGY_DELAY),
                               "hey~，体力已经恢复满了，更多精彩的大片和绯闻在等着你！");
}

void Player::CancelNotification() {
  if (!game.Get<Client>().GetSystemSetting().push) return;
  game.host.phone.CancelLocalNotification("recover_energy");
  game.host.phone.CancelLocalNotification("comeback");
}

}  // namespace perlan::client
