// What the event hubs list and what their page windows show: one entry per event, with its pages in order. A page is
// the record of the one view that draws it, so that each view reads only its own fields; the action behind its main
// button comes with it, made by the page plan of the event's type.
//
// Ownership. A hub rebuilds every entry after a claim, while the page that asked and the callback that runs still use
// the old ones: entries are shared, a page window keeps the entry it was opened with, and a view calls a copy of its
// callback, since the call may close and reopen the view itself.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/number.h"
#include "base/time_stamp.h"
#include "base/value.h"
#include "client/activity/windows.h"
#include "core/activity/duty.h"
#include "core/activity/event.h"
#include "core/activity/event_goods.h"
#include "core/activity/event_terms.h"
#include "core/activity/settings.h"
#include "core/return_back/settings.h"
#include "core/shared/goods.h"

namespace perlan::client {

class Cell;

class Game;

// One line of a list of lines; without a colour it takes the view's own.
struct TextLine {
  std::string sTxt;
  std::optional<std::string> sColor;  // "#55AD31"
};
using TextLines = std::vector<TextLine>;

// What a page may ask of the hub that lists its entry: the event hub or that of the returning player.
class EventHost {
 public:
  virtual ~EventHost() = default;
  // The badges and the list redrawn, and every entry built again.
  virtual void RefreshHub() = 0;
  // The badges and the list redrawn.
  virtual void RefreshHints() = 0;
  virtual void ReloadEvent() = 0;
  // Closes the hub, and every page with it.
  virtual void CloseHub() = 0;
};

// The reward strip of the text page: the amounts take the two currency slots in the order energy, diamonds, cash; an
// item or a costume takes the goods slot.
struct StripReward {
  Number energy = 0;
  Number money2 = 0;
  Number money1 = 0;
  std::optional<int> item_id;
  int item_count = 1;
  std::optional<int> costume;
};

// One row of a reward progress list, as the plan hands it to the view. The view keeps its own marks beside the rows.
struct ProgressReward {
  std::optional<core::Goods> goods;  // none on an activity reward of amounts only
  int item_count = 1;
  Number require = 0;  // what unlocks the row; of an activity reward its points
  int order = 0;       // of a login event, which has no `require`
  std::string desc;
  // An activity reward's own id and amounts, and the title of a card of amounts only.
  std::optional<int> id;
  std::string name;
  Number money1 = 0;
  Number money2 = 0;
  Number energy = 0;
  std::optional<int> show_item;
};

// A line of the claim list: a day of a recharge or login series, or a VIP welfare row.
using ClaimRow = std::variant<core::SeriesRechargeSetting, core::SeriesLoginRow, core::VipWelfareSetting>;

// The rare-costume discount of a goods page.
struct RareBuyInfo {
  int need_homeid = 0;
  int need_level = 0;
  Number discount = 1;  // above 0 and below 1
};

// The two answers of the full package's claim: whether it was accepted, and whether the callback has told the player
// why not.
struct StarterClaim {
  bool accepted = false;
  bool told = false;
};

// View 1: period, text, an action button, the rank button and the reward strip.
struct TextPage {
  static constexpr const auto& VIEW = UI_EVENTVIEW1;
  std::optional<std::string> nType;  // "series_recharge" and "series_login" send the button to page 3
  std::string sTime;
  std::string sContent;
  bool bShowBtn = false;
  std::string sBtnBack;
  bool bBtnEnable = false;
  bool bShowRank = false;
  bool bShowReward = false;
  StripReward tbReward;
  bool bHidePagger = false;
  Callback fnCallback;  // none: the button turns the page
};

// View 2: the monthly cards. The callback runs after a card's daily claim.
struct MonthCardPage {
  static constexpr const auto& VIEW = UI_EVENTVIEW2;
  std::string sBanner;
  Callback fnCallback;
};

// View 3: rules under a banner.
struct RulesPage {
  static constexpr const auto& VIEW = UI_EVENTVIEW3;
  std::string sBanner;
  std::string sTime;  // shown alone
  std::string sContent;
  std::optional<std::string> sBtnBack;
};

// View 4: a picture, rich text and one button.
struct PicturePage {
  static constexpr const auto& VIEW = UI_EVENTVIEW4;
  std::string sTime;
  std::string sContent;  // rich text
  std::string sImage;
  bool bShowBigImg = false;
  std::string sBtnLable;
  bool bBtnEnable = false;
  Callback fnCallback;
};

// View 5: a recharge reward; true from the callback turns a claim button to "已领取".
struct RechargeRewardPage {
  static constexpr const auto& VIEW = UI_EVENTVIEW5;
  std::string sTime;
  std::string sContent;  // rich text
  std::string sImage;
  bool bShowBigImg = false;
  std::string sBtnLable;
  bool bBtnEnable = false;
  std::string sTip;  // rich text
  bool bGetReward = false;
  std::function<bool()> fnCallback;
};

// View 6: a reward progress list. Which fields count depends on `nType`.
struct ProgressPage {
  static constexpr const auto& VIEW = UI_EVENTVIEW6;
  std::string nType;  // "cumulative_cost", "login_event", "daily_active", ...
  std::string sTime;
  std::string sContent;               // rich text
  std::optional<std::string> sImage;  // the icon of what is counted
  std::optional<int> nEventItem;
  std::vector<ProgressReward> tbReward;
  std::optional<TimeStamp> sBeginDate;
  std::optional<TimeStamp> sEndDate;
  bool bOnlyMoney3 = false;
  std::optional<int> nLotteryType;
  std::vector<core::DutyGoal> tbDuty;
  std::optional<core::EventSetting> tbSetting;  // of a login event
  std::optional<TimeStamp> tbFrom;
  bool bLoginType = false;  // the login event's rewards are tied to dates
  bool bHidePagger = false;
  std::function<void(const ProgressReward&)> fnCallback;  // the row of a claimable line
};

// View 7: a cover picture, lines of text and one button.
struct CoverPage {
  static constexpr const auto& VIEW = UI_EVENTVIEW7;
  std::string sImage;
  bool bShowBigImg = false;
  std::variant<std::string, TextLines> sContent;  // one line, or several
  std::string sBtnText;
  bool bBtnEnable = false;
  std::optional<int> nDrawId;  // its free draws show on a badge
  Callback fnCallback;         // none: the button turns the page
};

// View 8: a banner with up to three buttons and two counters.
struct BannerPage {
  static constexpr const auto& VIEW = UI_EVENTVIEW8;
  std::optional<std::string> nType;
  std::optional<std::string> sTitle;  // else the entry's label
  std::string sImage;
  bool bShowBigImg = false;
  std::optional<std::string> sBtnAction;
  std::optional<std::string> sBtnActionLeft;   // the mall
  std::optional<std::string> sBtnActionRight;  // the callback
  bool nRecharge = false;                      // the recharge from the start day to the finish day
  TimeStamp tbStartTime;
  TimeStamp tbFinishTime;
  std::optional<int> nLotteryCount;
  Callback fnCallback;
};

// View 9: the lottery ranking.
struct RankingPage {
  static constexpr const auto& VIEW = UI_EVENTVIEW9;
  std::string sTitle;
  bool bHidePagger = false;
  std::optional<TimeStamp> tbEndTime;
};

// View 11: goods for sale. The callback gets the goods with the player's `buy_count` and `discount_item`, and answers
// whether they were bought.
struct GoodsPage {
  static constexpr const auto& VIEW = UI_EVENTVIEW11;
  std::string sTime;
  // The page sorts it in place, so that the next opening starts from the order it was left in.
  mutable std::vector<core::EventGoods> tbGoods;
  std::optional<TimeStamp> tbEndTime;
  std::string sEventType;  // the coupons of that type serve
  std::optional<int> nId;
  bool bDiscountBuy = false;
  bool bMoney3Buy = false;
  std::optional<RareBuyInfo> tbRareBuyInfo;
  std::function<bool(const core::EventGoods&)> fnCallback;
};

// View 12: goods for a collected material. The callback gets the goods and the material.
struct ExchangePage {
  static constexpr const auto& VIEW = UI_EVENTVIEW12;
  std::vector<core::EventGoods> tbGoods;
  std::optional<TimeStamp> tbEndTime;
  int nEventItemID = 0;
  std::string sItemIcon;
  bool bDailyExchange = false;
  std::function<bool(const core::EventGoods&, int itemId)> fnCallback;
};

// View 13: the returning reward.
struct ReturnRewardPage {
  static constexpr const auto& VIEW = UI_EVENTVIEW13;
  bool bHidePagger = false;
  std::function<bool()> fnCallback;
};

// View 14: the boutique. The callback gets the bought item.
struct BoutiquePage {
  static constexpr const auto& VIEW = UI_EVENTVIEW14;
  std::function<bool(int itemId)> fnCallback;
};

// View 15: a fund. The callback invests (no row) or claims a row.
struct FundPage {
  static constexpr const auto& VIEW = UI_EVENTVIEW15;
  std::string sTitle;
  int nFundId = 0;
  int nNeedVip = 0;
  std::string sFundTitleImg;
  Number nInvestMoney2 = 0;
  std::vector<core::FundReward> tbReward;
  std::function<bool(const std::optional<core::FundReward>& row, int needVip, Number price)> fnCallback;
};

// View 16: the full package, its download and its reward.
struct FullPackagePage {
  static constexpr const auto& VIEW = UI_EVENTVIEW16;
  std::function<StarterClaim()> fnCallback;
};

// View 17: lines of text.
struct LinesPage {
  static constexpr const auto& VIEW = UI_EVENTVIEW17;
  std::string sTime;
  TextLines tbContent;
  bool bHidePagger = false;
};

// View 18: the random buy, which makes its purchases itself.
struct RandomBuyPage {
  static constexpr const auto& VIEW = UI_EVENTVIEW18;
  std::string nType = "random_buy";
  std::string sTime;
  std::string sContent;  // rich text
  core::EventSetting tbSetting;
  bool bHidePagger = false;
};

// View 19: a claim list, whose rows the view reads from the settings of `nType`. The callback runs once the view's
// own checks pass.
struct ClaimListPage {
  static constexpr const auto& VIEW = UI_EVENTVIEW19;
  std::string nType;  // "series_recharge", "series_login" or "vip_welfare"
  std::optional<int> nId;
  bool bHidePagger = false;
  std::function<bool(const ClaimRow&)> fnCallback;
};

using EventPage = std::variant<TextPage, MonthCardPage, RulesPage, PicturePage, RechargeRewardPage, ProgressPage,
                               CoverPage, BannerPage, RankingPage, GoodsPage, ExchangePage, ReturnRewardPage,
                               BoutiquePage, FundPage, FullPackagePage, LinesPage, RandomBuyPage, ClaimListPage>;

// One row of a hub's list of events.
struct EventEntry {
  int nType = 0;
  int nId = 0;
  std::string sLabel;
  std::optional<std::string> sIcon;
  bool bHot = false;
  int nHint = 0;
  bool bNew = false;
  std::optional<std::string> nTypeName;  // none on the merged web entry
  std::vector<EventPage> tbPages;        // page 1 first
  std::weak_ptr<EventHost> host;
};

// A hub's list of events: a touch on a cell's plate, the tag below, selects its entry.
inline constexpr int EVENT_CELL_PLATE = 1;
// Draws an entry's cell: the plate (lit for the entry shown), its label, icon, hot mark, hint count and new mark.
void DrawEventCell(const Cell& cell, const EventEntry& entry, bool shown);

// The window that draws a page.
WindowKey ViewOf(const EventPage& page);
// The k-th page, from 1; null when the entry has none there.
const EventPage* PageOf(const EventEntry& entry, int page);
// Of a view's own kind, or null.
template <class View>
const View* PageOf(const EventEntry& entry, int page) {
  const EventPage* found = PageOf(entry, page);
  return found ? std::get_if<View>(found) : nullptr;
}

// Opens page k in its view, over whatever is open; nothing when there is no such page.
void OpenEventPage(Game& game, std::shared_ptr<const EventEntry> entry, int page);
// Closes every page window and the pager, then opens page k.
void TurnEventPage(Game& game, std::shared_ptr<const EventEntry> entry, int page);
// The pager for page k of the entry.
void OpenEventPager(Game& game, std::shared_ptr<const EventEntry> entry, int page);

// Deeds are kept for MAX_DUTY_SAVE_DAY days only: where a duty period ending at `end` begins, when it begins too early
// or not at all, is the first day that is still kept.
TimeStamp KeptDutyBegin(std::optional<TimeStamp> begin, TimeStamp end);

}  // namespace perlan::client
