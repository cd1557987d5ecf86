// What the event pages share: the countdown to an event's end, the figure of a price factor, the turn back to the
// first page, and the looks of their buttons.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/time_stamp.h"
#include "client/activity/pages.h"
#include "client/ui/controls.h"

namespace perlan::client {

class Window;

// How a page writes the time left: what comes before it, what shows when the event has no end, and whether the
// timer goes on then.
struct CountdownStyle {
  std::string_view prefix;
  std::string_view withoutEnd;
  bool tickWithoutEnd = false;
};
inline constexpr CountdownStyle GOODS_COUNTDOWN{"", "游戏运营期间", false};
inline constexpr CountdownStyle EXCHANGE_COUNTDOWN{"活动倒计时：", "活动时间：游戏运营期间", true};
inline constexpr CountdownStyle LADDER_COUNTDOWN{"", "游戏运营期间", false};

struct CountdownStep {
  std::string text;
  bool ended = false;
  bool goOn = false;
};

// `end` is 00:00 UTC of the event's last day: the time runs out at the end of that day, and from the next day on the
// event reads as over.
CountdownStep EventCountdown(TimeStamp now, std::optional<TimeStamp> end, const CountdownStyle& style);
// Writes it into the label now and then every second for as long as it goes on, or until the window closes.
void RunCountdown(Window& window, std::string_view label, std::optional<TimeStamp> end, const CountdownStyle& style);

// The figure of a price factor below 1: 0.8 reads "8", 0.85 "85" and 0.57 "57", at most 14 significant digits.
std::string DiscountFigure(Number discount);

// Closes every event page and opens page 1 of the entry, when the entry has more than one page.
void BackToFirstPage(Game& game, const std::shared_ptr<const EventEntry>& entry);

// The looks of a page's buttons: one that acts now, one whose condition is not met, and one that is done.
inline const ButtonImages BTN_CYAN{"image/ui/common/btn_size_6_9sprite", "image/ui/common/btn_size_6_hl_9sprite"};
inline const ButtonImages BTN_ORANGE{"image/ui/common/btn_size_4_9sprite", "image/ui/common/btn_size_4_hl_9sprite"};
inline const ButtonImages BTN_GREY{"image/ui/common/btn_size_4_disable_9sprite",
                                   "image/ui/common/btn_size_4_disable_9sprite"};

inline constexpr char CASH_ICON[] = "image/ui/player/money1_size_2";
inline constexpr char DIAMOND_ICON[] = "image/ui/player/money2_size_2";

}  // namespace perlan::client
