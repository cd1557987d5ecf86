// The plan table, what the plans share, and the plans of the notices and claims.
#include "client/activity/plans.h"

#include <algorithm>

#include "base/text.h"
#include "client/activity/activity.h"
#include "client/activity/claims.h"
#include "client/game.h"
#include "client/ibshop/windows.h"
#include "client/lottery/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/share/windows.h"
#include "client/ui/ui.h"
#include "client/update/update.h"
#include "common/time.h"
#include "core/activity/activity.h"
#include "core/activity/protocol.h"
#include "core/avatar/avatar.h"
#include "core/daily_reward/daily_reward.h"
#include "core/daily_reward/protocol.h"
#include "core/ibshop/ibshop.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/money_history/money_history.h"
#include "core/recharge_bonus/recharge_bonus.h"
#include "core/scene_effect/scene_effect.h"
#include "core/view.h"
#include "core/vip/protocol.h"

namespace perlan::client {
namespace {

// Ties the name of an event type to the member function that makes its pages. MakePages calls it
// on the EventPlans object at hand.
struct PlanRow {
  std::string_view name;
  EventPlans::Plan plan;
};

// In the order of the event types.
const PlanRow PLANS[] = {
    {"special_event", &EventPlans::MakeSpecialEventPages},
    {"recharge_reward", &EventPlans::MakeRechargeRewardPages},
    {"recharge_reward_special", &EventPlans::MakeRechargeRewardSpecialPages},
    {"collect_exchange", &EventPlans::MakeCollectExchangePages},
    {"double_accelerate", &EventPlans::MakeDoubleAcceleratePages},
    {"task_event", &EventPlans::MakeTaskEventPages},
    {"announcement", &EventPlans::MakeAnnouncementPages},
    {"daily_signin", &EventPlans::MakeDailySigninPages},
    {"share_event", &EventPlans::MakeShareEventPages},
    {"open_web_page", &EventPlans::MakeOpenWebPageEventPages},
    {"lottery_discounts", &EventPlans::MakeLotteryDiscountsEventPages},
    {"lottery_chance_up", &EventPlans::MakeLotteryChanceUpEventPages},
    {"time_limited_buy", &EventPlans::MakeTimeLimitedBuyEventPages},
    {"cumulative_cost", &EventPlans::MakeCumulativeCostPages},
    {"daily_cost", &EventPlans::MakeDailyCostPages},
    {"time_limited_exchange", &EventPlans::MakeTimeLimitedExchangePages},
    {"daily_exchange", &EventPlans::MakeDailyExchangePages},
    {"daily_buy", &EventPlans::MakeDailyBuyPages},
    {"boutique", &EventPlans::MakeBoutiquePages},
    {"fund", &EventPlans::MakeFundPages},
    {"time_limited_reward", &EventPlans::MakeTimeLimitedRewardPages},
    {"money3_buy", &EventPlans::MakeMoney3BuyPages},
    {"lottery_web_page", &EventPlans::MakeLotteryWebPagePages},
    {"cumulative_lottery", &EventPlans::MakeCumulativeLotteryPages},
    {"duty", &EventPlans::MakeDutyPages},
    {"starter_reward", &EventPlans::MakeStarterRewardPages},
    {"daily_active", &EventPlans::MakeDailyActivePages},
    {"vip_welfare", &EventPlans::MakeVipWelfarePages},
    {"circle_draw", &EventPlans::MakeCircleDrawPages},
    {"jigsaw", &EventPlans::MakeJigsawPages},
    {"garden_star", &EventPlans::MakeGardenStarPages},
    {"login_event", &EventPlans::MakeLoginEventPages},
    {"recharge_double", &EventPlans::MakeRechargeDoublePages},
    {"recharge_free", &EventPlans::MakeRechargeFreePages},
    {"single_recharge_reward", &EventPlans::MakeSingleRechargeRewardPages},
    {"discount_buy", &EventPlans::MakeDiscountBuyRewardPages},
    {"random_buy", &EventPlans::MakeRandomBuyRewardPages},
    {"rare_costume_buy", &EventPlans::MakeRareCostumeBuyEventPages},
    {"cost_lucky", &EventPlans::MakeCostLuckyPages},
    {"series_recharge", &EventPlans::MakeSeriesRechargePages},
    {"lottery_time_limit", &EventPlans::MakeLotteryTimeLimitPages},
};

constexpr std::string_view LOTTERY_CONTENT =
    "活动期间，每次购买星愿都会累计排行积分，活动结束时按积分排名发放奖励。\n"
    "积分相同时，先达到该积分的玩家排名靠前。\n"
    "奖励将在活动结束后通过邮件发放，请注意查收。";

constexpr std::string_view MONTH_CARD_RULES =
    "1.贵宾卡：购买后立即获得300钻石，之后30天内每天可领取60钻石。\n"
    "2.钻石卡：购买后立即获得980钻石，之后30天内每天可领取300钻石。\n"
    "3.每日返还的钻石需在每天08:00后点击活动图标领取。\n"
    "4.重复购买同一种卡只会增加返还天数，累计不超过89天。\n"
    "5.两种卡的奖励可以同时享有。";

// The pair that EventAction needs. Callbacks keep this copy, so they do not depend on the entry
// still being there when a button is pressed.
std::pair<int, int> Keys(const EventEntry& entry) { return {entry.nType, entry.nId}; }

// The reward of a share event: the amounts, or a costume, or an item before everything.
StripReward ShareRewardOf(const core::ShareReward& terms) {
  // One kind of reward is passed on and the rest is dropped: terms with both an item and money2
  // show the item alone. An item without a count stands for one piece.
  if (terms.item_id) return {.item_id = terms.item_id, .item_count = terms.item_count.value_or(1)};
  if (terms.costume) return {.costume = terms.costume};
  return {.energy = terms.energy, .money2 = terms.money2, .money1 = terms.money1};
}

}  // namespace

// Searches the table from the top and answers null for a name it does not hold, which MakePages
// turns into an empty list of pages.
EventPlans::Plan EventPlans::FindPlan(std::string_view typeName) {
  const PlanRow* row = FindIf(PLANS, [&](const PlanRow& plan) { return plan.name == typeName; });
  return row ? row->plan : nullptr;
}

// The names come in the order of the table. They are views of its literals, so they stay valid
// after the call.
std::vector<std::string_view> EventPlans::PlanNames() {
  std::vector<std::string_view> names;
  for (const PlanRow& row : PLANS) names.push_back(row.name);
  return names;
}

std::vector<EventPage> EventPlans::MakePages(std::string_view typeName, const EventEntry& entry,
                                             const core::EventSetting& event) const {
  const Plan plan = FindPlan(typeName);
  return plan ? (this->*plan)(entry, event) : std::vector<EventPage>{};
}

// Empty both when the field is missing and when its text cannot be read as a date, so callers
// treat the two alike.
std::optional<DayText> EventPlans::DateOf(const core::EventSetting& event, std::string_view field) const {
  const std::optional<std::string> text = event.GetText(field);
  const auto date = text ? game.Get<Activity>().EscapeDateTime(*text) : std::nullopt;
  if (!date) return {};
  return DayText{date->first, date->second};
}

// Decides what an event without dates shows: an open one gets an empty line, the others 游戏运营期间.
std::string EventPlans::Period(const core::EventSetting& event, bool open) const {
  return JoinPeriod(DateOf(event, "begin_date"), DateOf(event, "end_date"), open ? "" : "游戏运营期间");
}

// For texts meant to be read, which go through EscapeDesc first. Plain hands over the field as it
// stands, which is what a picture path needs. Both give an empty string for a missing field.
std::string EventPlans::Escaped(const core::EventSetting& event, std::string_view field) const {
  const std::optional<std::string> text = event.GetText(field);
  return text ? game.Get<Activity>().EscapeDesc(*text) : "";
}

std::string EventPlans::Plain(const core::EventSetting& event, std::string_view field) const {
  return event.GetText(field).value_or("");
}

std::string EventPlans::Picture(const core::EventSetting& event) const { return Plain(event, "picture"); }

// The callback captures this, so the plans must outlive the pages they make; the same holds for
// the other callbacks here that use game. With closeHub false the event window stays open behind
// the mall.
Callback EventPlans::ToMall(bool closeHub) const {
  return [this, hub = hub_.Self(), closeHub] {
    game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2});
    if (closeHub) hub->CloseHub();
  };
}

// Closes the hub before the card window opens. An empty lottery type is passed on as it is and
// leaves the choice to that window.
Callback EventPlans::ToLuckyCard(std::optional<int> lotteryType) const {
  return [this, hub = hub_.Self(), lotteryType] {
    hub->CloseHub();
    game.Get<Ui>().OpenWindow(UI_LUCKYCARD, {.nLotteryType = lotteryType});
  };
}

// The special events share one type and differ by id, so the plan branches on the id. An id
// without a branch yields no pages.
std::vector<EventPage> EventPlans::MakeSpecialEventPages(const EventEntry& entry,
                                                         const core::EventSetting& event) const {
  switch (event.id) {
    case core::SPECIAL_EVENT_FIRST_RECHARGE: {
      PicturePage page{.sTime = "游戏运营期间",
                       .sContent =
                           "想穿上岚姐同款礼服受到众人的膜拜么？想身披‘跃动的红’展现东方女性独有的柔美么？\n"
                           "只要成功充值任意金额即送首冲限定服装——跃动的红，充值后，活动界面“充值礼包”领取。",
                       .sImage = "image/ui/activity/yuedongdehong",
                       .bShowBigImg = true,
                       .bBtnEnable = true};
      // The button is chosen while the page is made: a player who has not recharged is sent to the
      // mall, and one who has is sent to the VIP tab to collect. The page must be made again for
      // the button to change after a recharge.
      if (core.Get<core::Me>().GetBaseAttrib().nRecharge <= 0) {
        page.sBtnLable = "去充值";
        page.fnCallback = ToMall(true);
      } else {
        page.sBtnLable = "去领奖";
        page.fnCallback = [hub = hub_.Self()] { hub->ShowVipTab(); };
      }
      return {page};
    }
    case core::SPECIAL_EVENT_MONTH_CARD:
      return {
          MonthCardPage{.sBanner = "两项福利可同时享有", .fnCallback = [hub = hub_.Self()] { hub->RefreshHints(); }},
          RulesPage{.sBanner = "活动规则", .sTime = "运营期间", .sContent = std::string(MONTH_CARD_RULES)}};
    case core::SPECIAL_EVENT_LOTTERY_RANK: {
      // The valid end replaces the end behind a begin date. With 1 May, an end of 31 May and a
      // valid end of 28 May the line reads 5月1日至5月28日; without the begin it reads 至5月31日.
      const std::optional<DayText> validEnd = DateOf(event, "valid_end_date");
      const std::optional<DayText> end = DateOf(event, "end_date");
      const std::string period =
          JoinPeriod(DateOf(event, "begin_date"), validEnd ? validEnd : end, end, "游戏运营期间");
      // The ranking page gets an end time from the valid end alone. When that date is missing the
      // time stays empty, even if the event has an end date.
      return {
          RankingPage{.sTitle = "排行榜",
                      .bHidePagger = true,
                      .tbEndTime = validEnd ? validEnd->time : std::optional<TimeStamp>{}},
          TextPage{.sTime = period, .sContent = std::string(LOTTERY_CONTENT), .bShowRank = true, .bHidePagger = true}};
    }
    case core::SPECIAL_EVENT_BACK_REWARD:
      return {ReturnRewardPage{.fnCallback = [this, hub = hub_.Self(), entry = Keys(entry)] {
        const std::optional<core::BackReward>& back = core.Get<core::Me>().GetActivityInfo().tbBackReward;
        // The items are copied before the claim, because the claim can change the player's
        // activity info and the bonus window still has to show what was given.
        const std::vector<core::BackRewardItem> items = back ? back->tbReward : std::vector<core::BackRewardItem>{};
        // A refused claim answers false at once: no bonus window opens and the hints stay as they
        // are.
        if (!game.Get<Activity>().EventAction(entry.first, entry.second, {})) return false;
        std::vector<BonusEntry> bonus;
        for (const core::BackRewardItem& item : items) bonus.push_back(ItemBonus(item.item_id, item.item_count));
        if (!bonus.empty()) game.Get<Ui>().OpenWindow(UI_BONUS, {std::move(bonus)});
        hub->RefreshHints();
        return true;
      }}};
    default:
      return {};
  }
}

std::vector<EventPage> EventPlans::MakeRechargeRewardPages(const EventEntry& entry,
                                                           const core::EventSetting& event) const {
  // Differs from the special plan below just in where the recharged sum comes from: here the money
  // history, there the recharge bonus record. The rest is done in RechargeReward.
  return RechargeReward(entry, event, core.Get<core::MoneyHistory>().CountRechargeRecord(event));
}

std::vector<EventPage> EventPlans::MakeRechargeRewardSpecialPages(const EventEntry& entry,
                                                                  const core::EventSetting& event) const {
  return RechargeReward(entry, event, core.Get<core::RechargeBonus>().GetSpecailRechargeCount(event.id));
}

// Lays out the page from the event's texts and lets FillRechargeClaim set up its claim from the
// terms and the sum. The sum is taken when the page is made, so a later recharge shows after the
// page is made again.
std::vector<EventPage> EventPlans::RechargeReward(const EventEntry& entry, const core::EventSetting& event,
                                                  Number recharged) const {
  RechargeRewardPage page{.sTime = Escaped(event, "period"),
                          .sContent = Escaped(event, "desc"),
                          .sImage = Picture(event),
                          .bShowBigImg = event.GetFlag("show_big_img")};
  FillRechargeClaim(game, page, event.Terms<core::RechargeRewardTerms>(), recharged, Claimer(entry), hub_.Self(),
                    [hub = hub_.Self()] { hub->RefreshHub(); });
  return {page};
}

// Makes a claim that can be run later: the keys and the parameter are stored in it, and the answer
// is the one EventAction gives.
std::function<bool()> EventPlans::Claimer(const EventEntry& entry, Value param) const {
  return [this, keys = Keys(entry), param = std::move(param)] {
    return game.Get<Activity>().EventAction(keys.first, keys.second, param);
  };
}

std::vector<EventPage> EventPlans::MakeDoubleAcceleratePages(const EventEntry&, const core::EventSetting& event) const {
  const std::optional<DayText> begin = DateOf(event, "begin_date");
  const std::optional<DayText> end = DateOf(event, "end_date");
  // With no dates this starts empty, so the line tells the repeat and the hours alone. A daily
  // boost from 18 for 4 hours between 1 May and 31 May reads 5月1日至5月31日每日02:00至06:00.
  std::string period = JoinPeriod(begin, end, "");
  if (const auto* terms = &event.Terms<core::BoostTerms>())
    period += BoostRepeat(*terms, begin, end) + BoostHours(*terms);
  return {TextPage{.sTime = period, .sContent = Escaped(event, "content")}};
}

std::vector<EventPage> EventPlans::MakeTaskEventPages(const EventEntry&, const core::EventSetting& event) const {
  return {TextPage{.sTime = Escaped(event, "period"), .sContent = Escaped(event, "content")}};
}

std::vector<EventPage> EventPlans::MakeAnnouncementPages(const EventEntry&, const core::EventSetting& event) const {
  return {TextPage{.sTime = Period(event, false), .sContent = Escaped(event, "content")}};
}

std::vector<EventPage> EventPlans::MakeGardenStarPages(const EventEntry&, const core::EventSetting& event) const {
  // Counts as open: without dates the period line stays empty, where an announcement would read
  // 游戏运营期间.
  return {TextPage{.sTime = Period(event, true), .sContent = Escaped(event, "content")}};
}

std::vector<EventPage> EventPlans::MakeRechargeDoublePages(const EventEntry&, const core::EventSetting& event) const {
  // The mall opens over the hub, which stays, so the player comes back to this page after closing
  // the mall.
  return {TextPage{.sTime = Escaped(event, "period"),
                   .sContent = Escaped(event, "desc"),
                   .bShowBtn = true,
                   .sBtnBack = "去充值",
                   .bBtnEnable = true,
                   .fnCallback = ToMall(false)}};
}

std::vector<EventPage> EventPlans::MakeRechargeFreePages(const EventEntry& entry,
                                                         const core::EventSetting& event) const {
  // The page is the same in layout and button; the event's own texts make the difference.
  return MakeRechargeDoublePages(entry, event);
}

std::vector<EventPage> EventPlans::MakeShareEventPages(const EventEntry& entry, const core::EventSetting& event) const {
  // Read once here, and it sets both the label and whether the button works: an event already
  // shared shows 已分享 and cannot be pressed.
  const bool shared = core.Get<core::Activity>().CheckShareEventStatue(event);
  const core::ShareReward& terms = event.Terms<core::ShareReward>();
  TextPage page{.sTime = Escaped(event, "period"),
                .sContent = Escaped(event, "desc"),
                .bShowBtn = true,
                .sBtnBack = shared ? "已分享" : "去分享",
                .bBtnEnable = !shared,
                .bShowReward = true,
                .tbReward = ShareRewardOf(terms)};
  // The share starts from this button, but the reward is claimed in fnShared, which the share
  // window receives with its arguments. The closure is mutable because it sets fnShared in its own
  // copy of the arguments at each press.
  page.fnCallback = [this, hub = hub_.Self(), keys = Keys(entry), reward = page.tbReward,
                     args = ShareEventArgs{.sPicture = Plain(event, "share_bg"),
                                           .bShowPlayer = event.GetFlag("player"),
                                           .sShareContent = Plain(event, "share_content")}]() mutable {
    // Keys and reward are captured by value, since the hub is closed below and the page may be
    // gone by the time the share is done.
    args.fnShared = [this, keys, reward] {
      // The reward window opens only after the claim has gone through, so a failed claim does not
      // show a reward.
      if (!game.Get<Activity>().EventAction(keys.first, keys.second, {})) return;
      game.Get<Ui>().OpenWindow(
          UI_RECVREWARD,
          {.tbReward = {.nMoney1 = reward.money1,
                        .nMoney2 = reward.money2,
                        .nEnergy = reward.energy,
                        .nCostumeId = reward.costume,
                        .nItemId = reward.item_id,
                        .nItemCount = reward.item_id ? std::optional(reward.item_count) : std::nullopt}});
    };
    hub->CloseHub();
    game.Get<Ui>().OpenWindow(UI_SHARE_EVENT, args);
  };
  return {page};
}

std::vector<EventPage> EventPlans::MakeTimeLimitedRewardPages(const EventEntry& entry,
                                                              const core::EventSetting& event) const {
  // Starts as a page with 已领取 and a button that is not enabled. The code below returns it like
  // this for another action type and for a reward already owned, and changes it for the other
  // cases.
  PicturePage page{.sTime = Period(event, false),
                   .sContent = Plain(event, "desc"),
                   .sImage = Picture(event),
                   .bShowBigImg = event.GetFlag("show_big_img"),
                   .sBtnLable = "已领取"};
  const auto* terms = &event.Terms<core::TimeLimitedRewardTerms>();
  if (!terms || terms->action_type != "buy_scene_effect") return {page};
  // Owning either the costume or the item counts as having taken the reward, even when the terms
  // name both.
  const bool owned =
      (terms->reward_costume && core::OwnsGoods(core, {core::GoodsKind::Costume, *terms->reward_costume})) ||
      (terms->reward_item_id && core::OwnsGoods(core, {core::GoodsKind::Item, *terms->reward_item_id}));
  if (owned) return {page};
  page.bBtnEnable = true;
  // The scene effect is the condition of the reward. If it is among the current effects the button
  // claims, otherwise it leads to the window that sells it.
  if (core.Get<core::SceneEffect>().GetSceneEffect(game.Now()).tbList.contains(terms->action_id)) {
    page.sBtnLable = "领取";
    // The terms are copied into the callback, so the bonus list can be built at the press without
    // going back to the event.
    page.fnCallback = [this, hub = hub_.Self(), keys = Keys(entry), terms = *terms] {
      if (!game.Get<Activity>().EventAction(keys.first, keys.second, {})) {
        return game.Get<Ui>().Notice("提示", "您没有达成条件，无法领奖，请阅读左侧的说明！");
      }
      // Reached after an accepted claim. The hub is refreshed first and the bonus window opened
      // after it, with one entry for each reward the terms name.
      hub->RefreshHub();
      std::vector<BonusEntry> bonus;
      if (terms.reward_costume) bonus.push_back(CostumeBonus(*terms.reward_costume));
      if (terms.reward_item_id) bonus.push_back(ItemBonus(*terms.reward_item_id, 1));
      if (!bonus.empty()) game.Get<Ui>().OpenWindow(UI_BONUS, {std::move(bonus)});
    };
  } else {
    page.sBtnLable = "去购买";
    page.fnCallback = [this, hub = hub_.Self()] {
      // The effect window gets a refresh of the hub as its callback, because the button was chosen
      // when the page was made and would go on saying 去购买 after the purchase.
      game.Get<Ui>().OpenWindow(UI_SCENE_EFFECT, {.fnCallback = [hub] { hub->RefreshHub(); }});
    };
  }
  return {page};
}

std::vector<EventPage> EventPlans::MakeSingleRechargeRewardPages(const EventEntry&,
                                                                 const core::EventSetting& event) const {
  const std::string period = Escaped(event, "period");
  // A line with its sorting key. The key orders the list and is dropped when the lines are moved
  // into the page.
  struct Keyed {
    int key = 0;
    TextLine line;
  };
  // The two fixed lines take the keys 0 and 1, so they stay ahead of the gifts, whose keys start
  // from the goods id plus 1.
  std::vector<Keyed> lines{{0, {"充值好礼，单笔充值享受额外福利！每个档位限定福利次数。"}},
                           {1, {"ps：充值月卡无法享受该福利。"}}};
  {
    const auto* terms = &event.Terms<core::SingleRechargeTerms>();
    for (const auto& [goodsId, gift] : terms->reward_list) {
      // Null when nothing is recorded for this event and goods, which counts as no gift used.
      const int* usedCount =
          core::FindWithin(core.Get<core::Me>().GetActivityInfo().tbSingleRechargeReward, event.id, goodsId);
      const int used = usedCount ? *usedCount : 0;
      // A limit of 0 or less means no limit was set, and the count then runs down from 999: with 5
      // used the line shows 994 left.
      const int cap = gift.limit_times > 0 ? gift.limit_times : std::max(999, used);
      // Held at 0, since the uses can exceed the limit: a limit of 3 with 4 used shows 0 left and
      // not a negative number.
      const int left = std::max(0, cap - used);
      const core::RechargeGoods* goods = core.Get<core::IbShop>().GetRechargeSetting(goodsId);
      const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(gift.item_id);
      Keyed line{goodsId + 1,
                 {Text("活动期间内，单笔充值", goods ? goods->price : 0, "元档位，可额外获得", item ? item->name : "",
                       "×", gift.item_count, "（剩余", left, "次）")}};
      // A gift that is used up turns red and moves behind the open ones: goods 3 goes from key 4
      // to key 1004. This order holds while the goods ids stay within a range of 1000.
      if (used >= cap) line = {goodsId + 1001, {line.line.sTxt, "#F8405F"}};
      lines.push_back(std::move(line));
    }
  }
  // Stable, so lines with equal keys keep the order in which they were added, and a fixed line
  // stays before a gift with the same key.
  std::ranges::stable_sort(lines, {}, &Keyed::key);
  TextLines content;
  for (Keyed& line : lines) content.push_back(std::move(line.line));
  return {LinesPage{.sTime = period, .tbContent = {{Escaped(event, "desc")}}},
          LinesPage{.sTime = period, .tbContent = std::move(content)}};
}

std::vector<EventPage> EventPlans::MakeSeriesRechargePages(const EventEntry& entry,
                                                           const core::EventSetting& event) const {
  ClaimListPage claims{.nType = "series_recharge", .nId = event.id};
  claims.fnCallback = [this, keys = Keys(entry)](const ClaimRow& row) {
    // A claim row can be of several kinds. Any other kind is refused here, before its day is read.
    const auto* day = std::get_if<core::SeriesRechargeSetting>(&row);
    if (!day) return false;
    // Asked at the press and not when the page is made, so a change of day or a recharge made
    // while the page was open counts.
    const core::SeriesRechargeDay due = core.Get<core::Me>().GetSeriesRechargeDay(keys.second, game.Now());
    // The tests run from the wrong day over the taken reward to the missing recharge, and the
    // first that fails gives the notice. The last two describe the due day, so they make sense
    // only once the row is known to be that day's.
    if (day->day != due.day) {
      game.Get<Ui>().Notice("提示", "无法领取非对应的天数的奖励！");
      return false;
    }
    if (due.taken) {
      game.Get<Ui>().Notice("提示", "奖励已经领取！");
      return false;
    }
    if (!due.canTake) {
      game.Get<Ui>().Notice("提示", "充值不足！");
      return false;
    }
    // The whole setting of the day goes along as the parameter of the action, and its answer tells
    // the page whether the claim went through.
    return game.Get<Activity>().EventAction(keys.first, keys.second, Encode(*day));
  };
  // The order is the page number: the banner first, the text second, the claim list third. The two
  // buttons get no callback here and carry the type name instead.
  return {BannerPage{.nType = "series_recharge",
                     .sImage = Picture(event),
                     .bShowBigImg = event.GetFlag("show_big_img"),
                     .sBtnAction = "去领奖"},
          TextPage{.nType = "series_recharge",
                   .sTime = Period(event, false),
                   .sContent = Escaped(event, "content"),
                   .bShowBtn = true,
                   .sBtnBack = "去领奖",
                   .bBtnEnable = true},
          std::move(claims)};
}

std::vector<EventPage> EventPlans::MakeDailySigninPages(const EventEntry&, const core::EventSetting& event) const {
  // Without sign-in settings for the present time the button is shown but does not work.
  const bool rows = !core.Get<core::DailyReward>().GetDailySigninSettingList(game.Now()).empty();
  CoverPage page{.sImage = Picture(event),
                 .bShowBigImg = event.GetFlag("show_big_img"),
                 .sContent = Escaped(event, "desc"),
                 .sBtnText = "去签到",
                 .bBtnEnable = rows};
  page.fnCallback = [this, hub = hub_.Self()] {
    // The starter edition gets the upgrade message, and the hub stays open because the return
    // comes before CloseHub.
    if (game.Get<Client>().IsStarterEdition()) return game.Get<Ui>().ShowUpgradeMsg("签到");
    hub->CloseHub();
    game.Get<Ui>().OpenWindow(UI_DAILY_SIGNIN);
  };
  return {page};
}

// The event's setting is not read here; everything is tested when the button is pressed. The
// answer tells three outcomes apart: an empty one for a refusal, told for a player whose level and
// rank are too low, and accepted when the post succeeds.
std::vector<EventPage> EventPlans::MakeStarterRewardPages(const EventEntry&, const core::EventSetting&) const {
  return {FullPackagePage{.fnCallback = [this, hub = hub_.Self()]() -> StarterClaim {
    if (core.Get<core::Me>().IsGetStarterReward()) {
      game.Get<Ui>().Notice("提示", "您已经领过此奖励，请不要重复领取！");
      return {};
    }
    if (game.Get<Client>().IsStarterEdition()) {
      game.Get<Ui>().Notice("提示", "请先安装完整包再来领奖！");
      return {};
    }
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    // Both must be too low for a refusal, so a player with the rank but not the level gets the
    // package. The notice names the level alone.
    if (base.nLevel < Update::UPGRADE_LEVEL && base.nRank < Update::UPGRADE_RANK) {
      game.Get<Ui>().Notice("提示", Text("角色等级达到", Update::UPGRADE_LEVEL, "才能领取新手包奖励！"));
      return {.told = true};
    }
    // A failed post answers like a refusal but without a notice from here, and the hints are left
    // as they are.
    if (!game.Get<Client>().PostSync(core::action::GET_STARTER_REWARD)) return {};
    hub->RefreshHints();
    return {.accepted = true};
  }}};
}

std::vector<EventPage> EventPlans::MakeVipWelfarePages(const EventEntry&, const core::EventSetting&) const {
  return {ClaimListPage{
      .nType = "vip_welfare", .bHidePagger = true, .fnCallback = [this, hub = hub_.Self()](const ClaimRow& row) {
        const auto* welfare = std::get_if<core::VipWelfareSetting>(&row);
        // The kind of the row is tested before its id is sent, so a row from another list never
        // reaches the post.
        if (!welfare || !game.Get<Client>().PostSync(core::action::GET_VIP_WELFARE, welfare->id)) return false;
        hub->RefreshHints();
        // Comes after a successful claim: the hints are renewed and the event is loaded again,
        // since the list was made before the claim.
        hub->ReloadEvent();
        return true;
      }}};
}

}  // namespace perlan::client
