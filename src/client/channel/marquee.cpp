// The marquee queue: entries wait from the head to the tail, and the tail plays next, one at a time, once nothing
// covers the screen. A system notice comes back before the next entry until it has been shown often enough.
#include "client/channel/channel.h"
#include "client/channel/windows.h"
#include "client/game.h"
#include "client/lottery/windows.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/runtime/timer.h"
#include "client/scene/windows.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/activity/constants.h"
#include "core/chat_pop/chat_pop.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// One tick of the queue's timer; a tick plays one entry at most.
constexpr Number HORN_PERIOD = 1;
// Between two showings of one notice, whatever interval it carries.
constexpr Number SHOW_INTERVAL = 30;

}  // namespace

// Position counts from 1 at the head, which plays last; a negative one means the tail. With three
// waiting, -1 becomes 4 and plays next, 3 lands just before the tail, and 0, 5 or none goes to the
// head.
void Channel::AddHorn(MarqueeEntry entry, std::optional<int> position) {
  if (const auto* line = std::get_if<ChannelMessage>(&entry)) {
    if (line->nPresentId && !line->bRightNow && !game.Get<Client>().GetSystemSetting().present) return;
  }
  const int length = Count(marquee_);
  int place = position.value_or(1);
  if (place < 0) place = length + 1;
  if (place < 1 || place > length + 1) place = 1;
  marquee_.insert(marquee_.begin() + (place - 1), std::move(entry));
  StartHorn();
}

std::optional<MarqueeEntry> Channel::GetHorn() {
  if (marquee_.empty()) return std::nullopt;
  MarqueeEntry entry = std::move(marquee_.back());
  marquee_.pop_back();
  return entry;
}

void Channel::StartHorn() {
  if (marquee_.empty()) return EndHornTimer();
  // Re-queuing inside CheckHorn comes through here too, so the handle check keeps it from setting
  // a second timer.
  if (!hornTimer_) hornTimer_ = game.Get<Timer>().SetTimer(HORN_PERIOD, [this] { return CheckHorn(); });
}

void Channel::EndHornTimer() { game.Get<Timer>().EndTimer(hornTimer_); }

bool Channel::CheckHorn() {
  if (marquee_.empty()) {
    // Cleared so that the next StartHorn sets a new timer.
    hornTimer_ = {};
    return false;
  }
  Ui& ui = game.Get<Ui>();
  // Tested before the entry is taken, so a covered screen leaves the queue as it is.
  if (ui.WindowVisible(UI_SYSTEMMSG) || ui.WindowVisible(UI_MSGBOX) || ui.WindowVisible(UI_CHAT)) return true;
  MarqueeEntry entry = *GetHorn();
  if (auto* notice = std::get_if<SystemNotice>(&entry)) {
    // A notice shown often enough is dropped simply by not being queued again.
    if (notice->nShowTime >= notice->nTime) return true;
    // Counted from queuing, not from the last showing: the first is due at 0 seconds, the third at
    // 60. A notice held up for 70 seconds has its first three due at once, on successive turns.
    if (Time::CalcTimeStampDiff(game.Now(), notice->tbStartTime) >= SHOW_INTERVAL * notice->nShowTime) {
      ++notice->nShowTime;
      ui.OpenWindow(UI_SYSTEMMSG, entry);
    }
    // Just before the tail, so one other waiting entry plays in between.
    AddHorn(std::move(entry), Count(marquee_));
    return true;
  }
  if (std::holds_alternative<ContestNotice>(entry)) {
    ui.OpenWindow(UI_SYSTEMMSG, entry);
    return true;
  }
  const auto& line = std::get<ChannelMessage>(entry);
  if (line.nLotteryType) {
    const auto lottery = ui.FindOpenWindow(UI_LUCKYCARD);
    // While the lucky card window withholds its notice, the brag goes back to the head, behind all
    // others.
    if (lottery && !lottery->GetShowLotteryNoticeStatus()) {
      AddHorn(std::move(entry), 1);
    } else {
      ui.OpenWindow(UI_SYSTEMMSG, entry);
    }
    return true;
  }
  // A plain message matches none of these and is dropped without being shown.
  if (line.bHorn || line.sRedEnvelopeNo || line.nSceneEffect || line.nPresentId || line.nRechargeFree) {
    ui.OpenWindow(UI_SYSTEMMSG, entry);
  }
  return true;
}

void Channel::OnBroadcast(const core::BroadcastNotice& notice) {
  if (!game.Get<Player>().IsInGame()) return;
  AddHorn(SystemNotice{.sMsg = notice.msg,
                       .nType = notice.type,
                       .nTime = notice.time,
                       .nInterval = notice.interval,
                       .tbStartTime = game.Now()},
          Count(marquee_));
}

core::ChatPopSetting Channel::GetChatPopSetting(std::optional<int> chatPop) const {
  const int id = chatPop && !game.Get<Client>().IsStarterEdition() ? *chatPop : core::CHAT_POP_DEFAULT;
  // An unknown id falls back to the default row, and a missing default row to an empty setting.
  if (const core::ChatPopSetting* row = core.Get<core::ChatPop>().GetChatPopSetting(id)) return *row;
  const core::ChatPopSetting* fallback = core.Get<core::ChatPop>().GetChatPopSetting(core::CHAT_POP_DEFAULT);
  return fallback ? *fallback : core::ChatPopSetting{};
}

}  // namespace perlan::client
