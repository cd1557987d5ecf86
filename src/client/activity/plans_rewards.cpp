// The plans of the events whose pages are an introduction and a list of rewards that a measure unlocks.
#include <algorithm>

#include "base/text.h"
#include "client/activity/activity.h"
#include "client/activity/plans.h"
#include "client/casual_game/casual_game.h"
#include "client/game.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/activity/activity.h"
#include "core/activity/constants.h"
#include "core/daily_reward/daily_reward.h"
#include "core/daily_reward/protocol.h"
#include "core/lottery/lottery.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Marks the finished lines in both the duty list and the daily task list.
constexpr std::string_view DONE_COLOR = "#55AD31";

// Copies the two ids that EventAction needs, so a callback kept by a page holds plain numbers and
// not a reference to the entry.
std::pair<int, int> Keys(const EventEntry& entry) { return {entry.nType, entry.nId}; }

// Carries over the goods, the count, the threshold and the text. A row built here gets no id or
// order, so a claim made from it names the goods themselves.
ProgressReward RowOf(const core::ThresholdReward& reward) {
  return {.goods = reward.goods, .item_count = reward.item_count, .require = reward.require, .desc = reward.desc};
}

std::vector<ProgressReward> RowsOf(const std::vector<core::ThresholdReward>& rewards) {
  std::vector<ProgressReward> rows;
  for (const core::ThresholdReward& reward : rewards) rows.push_back(RowOf(reward));
  return rows;
}

// What the claim sends and the reward pop-up shows of a row.
RewardRecord RecordOf(const ProgressReward& row) {
  // Amounts are copied even when they are zero; HoldsAny and ClaimParam later leave out whatever
  // is not above zero.
  RewardRecord record{.nMoney1 = row.money1, .nMoney2 = row.money2, .nEnergy = row.energy};
  // A row without goods can still pay money or energy, so the record goes back as it stands with
  // no goods id set.
  if (!row.goods) return record;
  switch (row.goods->kind) {
    case core::GoodsKind::Costume:
      record.nCostumeId = row.goods->id;
      break;
    case core::GoodsKind::Item:
      record.nItemId = row.goods->id;
      // Only items carry a count. For the costume kinds nItemCount stays unset, and so it is also
      // missing from what the claim sends.
      record.nItemCount = row.item_count;
      break;
    case core::GoodsKind::StarCostume:
      record.nStarCostumeId = row.goods->id;
      break;
    case core::GoodsKind::BabyCostume:
      record.nBabyCostumeId = row.goods->id;
      break;
  }
  return record;
}

// Builds the claim on RecordOf, so the request and the pop-up name the same goods. A field is sent
// only when it is present or above zero: a row with 3 of item 7 and no money sends nItemId 7 and
// nItemCount 3 and nothing else.
Record ClaimParam(const ProgressReward& row) {
  const RewardRecord reward = RecordOf(row);
  Record param;
  if (reward.nCostumeId) param.Set("nCostumeId", *reward.nCostumeId);
  if (reward.nItemId) param.Set("nItemId", *reward.nItemId);
  if (reward.nItemCount) param.Set("nItemCount", *reward.nItemCount);
  if (reward.nStarCostumeId) param.Set("nStarCostumeId", *reward.nStarCostumeId);
  if (reward.nBabyCostumeId) param.Set("nBabyCostumeId", *reward.nBabyCostumeId);
  if (row.money1 > 0) param.Set("nMoney1", row.money1);
  if (row.money2 > 0) param.Set("nMoney2", row.money2);
  if (row.energy > 0) param.Set("nEnergy", row.energy);
  if (row.id) param.Set("nId", *row.id);
  return param;
}

// Decides whether the reward window is worth opening. An item count on its own does not count,
// since without an item id there is nothing to show.
bool HoldsAny(const RewardRecord& reward) {
  return reward.nCostumeId || reward.nItemId || reward.nStarCostumeId || reward.nBabyCostumeId || reward.nMoney1 > 0 ||
         reward.nMoney2 > 0 || reward.nEnergy > 0;
}

// Numbered in their final order, each through `escape`; the lines before `first` keep no number.
TextLines Numbered(std::vector<std::pair<int, TextLine>> lines, size_t first,
                   const std::function<std::string(std::string_view)>& escape) {
  // Lines before `first` stay where they are, so `first` must not exceed the number of lines. The
  // sort is stable, so equal keys keep the order in which they were added. With keys -1, 1000, 1
  // and `first` at 1, the line of -1 stays on top, the line of 1 becomes number 1 and the line of
  // 1000 number 2.
  std::stable_sort(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  TextLines numbered;
  int number = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    TextLine line = std::move(lines[i].second);
    // The number is put in front before the escape runs, so `escape` sees the whole numbered line.
    // Lines before `first` are not passed through it here.
    if (i >= first) line.sTxt = escape(Text(++number, ".", line.sTxt));
    numbered.push_back(std::move(line));
  }
  return numbered;
}

}  // namespace

// Shared tail of the reward list plans: the caller fills in the rows, type and callback, and this
// adds the texts common to them. The cover always comes first and the list second; MakeDutyPages
// relies on that order when it rewrites the cover.
std::vector<EventPage> EventPlans::RewardListPages(const core::EventSetting& event, std::string label,
                                                   ProgressPage list) const {
  // The time, the content and the pager flag are overwritten here, so a value that a caller sets
  // in them beforehand is lost.
  list.sTime = Period(event, true);
  list.sContent = Plain(event, "desc");
  list.bHidePagger = true;
  return {CoverPage{.sImage = Picture(event),
                    .bShowBigImg = event.GetFlag("show_big_img"),
                    .sContent = Escaped(event, "content"),
                    .sBtnText = std::move(label),
                    .bBtnEnable = true},
          std::move(list)};
}

// Makes the claim button's action for lists whose rule takes the goods of the pressed row. The
// callback may run long after the plan has returned, so it copies the ids and holds the hub
// through Self().
std::function<void(const ProgressReward&)> EventPlans::ClaimReward(const EventEntry& entry) const {
  return [this, hub = hub_.Self(), keys = Keys(entry)](const ProgressReward& row) {
    // A claim that fails ends here: no reward is shown and the hub is not refreshed.
    if (!game.Get<Activity>().EventAction(keys.first, keys.second, ClaimParam(row))) return;
    const RewardRecord reward = RecordOf(row);
    if (HoldsAny(reward)) game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = reward});
    // Refreshes after any successful claim, even one with nothing to show in the window.
    hub->RefreshHub();
  };
}

namespace {

// Fills in what the counted lists share. The type string tells the page which list it is, and a
// missing date stays empty instead of turning into some default time. Rewards and callback are
// left to the caller.
ProgressPage CountedList(const core::EventSetting& event, std::string type, std::optional<DayText> begin,
                         std::optional<DayText> end) {
  return {.nType = std::move(type),
          .sImage = event.GetText("item_icon"),
          .nEventItem = event.GetInt("event_item"),
          .sBeginDate = begin ? std::optional(begin->time) : std::nullopt,
          .sEndDate = end ? std::optional(end->time) : std::nullopt};
}

}  // namespace

std::vector<EventPage> EventPlans::MakeCumulativeCostPages(const EventEntry& entry,
                                                           const core::EventSetting& event) const {
  // ThresholdTerms serves the cost, lottery and duty plans alike. Each reads the shared rewards
  // plus its own field: only_money3, lottery_type or duty.
  const core::ThresholdTerms& terms = event.Terms<core::ThresholdTerms>();
  ProgressPage list = CountedList(event, "cumulative_cost", DateOf(event, "begin_date"), DateOf(event, "end_date"));
  list.tbReward = RowsOf(terms.reward);
  list.bOnlyMoney3 = terms.only_money3;
  list.fnCallback = ClaimReward(entry);
  return RewardListPages(event, "去领取", std::move(list));
}

// Differs from the cumulative cost plan in its terms type and in the "daily_cost" type string;
// rows and claim work the same way.
std::vector<EventPage> EventPlans::MakeDailyCostPages(const EventEntry& entry, const core::EventSetting& event) const {
  const core::DailyCostTerms& terms = event.Terms<core::DailyCostTerms>();
  ProgressPage list = CountedList(event, "daily_cost", DateOf(event, "begin_date"), DateOf(event, "end_date"));
  list.tbReward = RowsOf(terms.reward);
  list.bOnlyMoney3 = terms.only_money3;
  list.fnCallback = ClaimReward(entry);
  return RewardListPages(event, "去领取", std::move(list));
}

std::vector<EventPage> EventPlans::MakeCumulativeLotteryPages(const EventEntry& entry,
                                                              const core::EventSetting& event) const {
  const core::ThresholdTerms& terms = event.Terms<core::ThresholdTerms>();
  ProgressPage list = CountedList(event, "cumulative_lottery", DateOf(event, "begin_date"), DateOf(event, "end_date"));
  list.tbReward = RowsOf(terms.reward);
  // Passes on the lottery type named in the terms, next to the period, for the page's count.
  list.nLotteryType = terms.lottery_type;
  list.fnCallback = ClaimReward(entry);
  return RewardListPages(event, "去领取", std::move(list));
}

std::vector<EventPage> EventPlans::MakeCollectExchangePages(const EventEntry& entry,
                                                            const core::EventSetting& event) const {
  const core::CollectExchangeTerms& terms = event.Terms<core::CollectExchangeTerms>();
  // No dates are handed to the list, because progress here depends on what the player owns and not
  // on a period. The period line is still set by RewardListPages.
  ProgressPage list = CountedList(event, "collect_exchange", {}, {});
  list.tbReward = RowsOf(terms.reward);
  // The rule hands out the first reward that the player lacks, whichever row was pressed.
  list.fnCallback = [this, hub = hub_.Self(), keys = Keys(entry), rewards = terms.reward](const ProgressReward&) {
    // The search must run before the claim, while the reward still counts as missing. With rewards
    // A, B, C and only A owned it finds B; run after a successful claim, it would find C and the
    // pop-up would show the wrong goods.
    const auto next = std::ranges::find_if(
        rewards, [this](const core::ThresholdReward& reward) { return !core::OwnsGoods(core, reward.goods); });
    // Sent without a param, since the pressed row does not matter to the rule.
    if (!game.Get<Activity>().EventAction(keys.first, keys.second, {})) return;
    // When the player already owns every reward there is nothing to name, so the window is
    // skipped, but the hub is still refreshed.
    if (next != rewards.end()) {
      RewardRecord reward = RecordOf(RowOf(*next));
      // Drops the count, so the window gets the goods id alone.
      reward.nItemCount.reset();
      game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = reward});
    }
    hub->RefreshHub();
  };
  return RewardListPages(event, "去换购", std::move(list));
}

std::vector<EventPage> EventPlans::MakeDutyPages(const EventEntry& entry, const core::EventSetting& event) const {
  const core::ThresholdTerms& terms = event.Terms<core::ThresholdTerms>();
  const std::optional<DayText> begin = DateOf(event, "begin_date");
  const std::optional<DayText> end = DateOf(event, "end_date");
  // Deeds are kept for so many days only: a longer period, or one without a begin, counts what is kept.
  const TimeStamp to = end ? end->time : game.Now();
  // Without an end date the count runs up to now. `to` has to be settled first, because the start
  // of the kept days is worked out from it.
  const TimeStamp from = KeptDutyBegin(begin ? std::optional(begin->time) : std::nullopt, to);
  std::vector<std::pair<int, TextLine>> lines;
  size_t first = 0;
  if (const std::string content = Plain(event, "content"); !content.empty()) {
    lines.push_back({-1, {content}});
    first = 1;
  }
  // Rises only for goals that get a line. Goals that are finished, open, finished get the keys
  // 1000, 1 and 1002, so the open one is listed first and the others keep their order. This holds
  // for up to 1000 lines.
  int order = 0;
  for (const core::DutyGoal& goal : terms.duty) {
    const std::optional<std::string> text = DutyText(goal);
    // A goal without a text gets no line on the cover, yet it still reaches the list page through
    // tbDuty.
    if (!text) continue;
    const Number count = core.Get<core::Me>().GetDutyCount(from, to, goal.dutyClass, goal.type);
    const bool done = count >= goal.require;
    // An open goal shows its progress, such as (3/5) for 3 of 5; a finished one shows only that it
    // is done, even if the count went past the goal.
    TextLine line{Text(*text, done ? "(完成)" : Text("(", count, "/", goal.require, ")"))};
    if (done) line.sColor = std::string(DONE_COLOR);
    // A finished line goes after every unfinished one.
    lines.push_back({(done ? 1000 : 0) + order++, std::move(line)});
  }
  ProgressPage list = CountedList(event, "duty", begin, end);
  list.tbReward = RowsOf(terms.reward);
  list.tbDuty = terms.duty;
  list.fnCallback = ClaimReward(entry);
  std::vector<EventPage> pages = RewardListPages(event, "去领取", std::move(list));
  // Replaces the content that RewardListPages put on the cover with the goal lines. std::get
  // throws if the first page is not a CoverPage, so the cover must stay in front.
  std::get<CoverPage>(pages.front()).sContent = Numbered(
      std::move(lines), first, [this](std::string_view text) { return game.Get<Activity>().EscapeDesc(text); });
  return pages;
}

// Each text states the required amount only; the caller appends the progress. A class not listed
// in the switch falls through to an empty result.
std::optional<std::string> EventPlans::DutyText(const core::DutyGoal& goal) const {
  const Number r = goal.require;
  switch (goal.dutyClass) {
    case core::DUTY_CLASS_USE_ENERGY:
      return Text("活动期间内，累计消耗", r, "点体力");
    case core::DUTY_CLASS_FINISH_JOB:
      return Text("活动期间内，累计完成", r, "次五星拍摄");
    case core::DUTY_CLASS_FINISH_ESTIMATE:
      return Text("活动期间内，累计完成", r, "次五星杂志");
    case core::DUTY_CLASS_FINISH_DATE:
      return Text("活动期间内，累计完成", r, "次五星约会");
    case core::DUTY_CLASS_USE_MONEY1:
      return Text("活动期间内，累计消耗", r, "现金");
    case core::DUTY_CLASS_LOTTERY: {
      // General name, kept when the goal names no lottery, when the lottery is not found, or when
      // it has no title.
      std::string name = "星愿";
      if (goal.type) {
        const core::LotterySetting* lottery = core.Get<core::Lottery>().GetLotterySetting(*goal.type);
        // A lottery that belongs to another is shown under that one's title. Only one step is
        // taken, and if the other lottery is not found the general name is used.
        if (lottery && lottery->belong) lottery = core.Get<core::Lottery>().GetLotterySetting(*lottery->belong);
        if (lottery && lottery->title) name = *lottery->title;
      }
      return Text("活动期间内，累计完成", r, "次", name);
    }
    case core::DUTY_CLASS_FINISH_LESSON: {
      // As with lotteries, the general word stays when the goal names no lesson or its settings
      // are not found.
      std::string name = "课程";
      if (goal.type) {
        if (const GameSetting* lesson = game.Get<CasualGame>().getGameSettings(*goal.type)) name = lesson->name;
      }
      return Text("活动期间内，累计完成", r, "次", name);
    }
    case core::DUTY_CLASS_GARDEN_STWAT:
      return Text("活动期间内，累计获得", r, "花园辛勤值");
  }
  return {};
}

std::vector<EventPage> EventPlans::MakeLoginEventPages(const EventEntry& entry, const core::EventSetting& event) const {
  const core::LoginEventTerms& terms = event.Terms<core::LoginEventTerms>();
  // Built without CountedList, since the rows are told apart by their order and not by a
  // threshold. The page gets its own copy of the event settings.
  ProgressPage list{.nType = "login_event", .tbSetting = event, .bLoginType = terms.byDate};
  if (const std::optional<DayText> begin = DateOf(event, "begin_date")) list.tbFrom = begin->time;
  for (const core::LoginEventReward& reward : terms.reward)
    list.tbReward.push_back({.goods = reward.goods, .item_count = reward.item_count, .order = reward.order});
  // The event is captured by value, because the checks below need its settings each time a row is
  // pressed, after the plan has returned.
  list.fnCallback = [this, hub = hub_.Self(), keys = Keys(entry), event](const ProgressReward& row) {
    // The checks go from general to specific, and each stops with its own notice before anything
    // is sent: event over, nothing due today, this row already claimed, this row not the one due.
    if (!core.Get<core::Activity>().CheckEventIsActive(event, game.Now()))
      return game.Get<Ui>().Notice("提示", "活动已结束！");
    const core::LoginEventReward* due = core.Get<core::Activity>().QueryLoginEventReward(event, game.Now());
    if (!due) return game.Get<Ui>().Notice("提示", "今天的奖励已领取，明天再来吧！");
    // Has to come before the comparison with the due row. If row 3 is due and row 2 was claimed,
    // pressing 2 says it is already claimed, while pressing 4 says the condition is not met. In
    // the other order both would get the second notice.
    if (core.Get<core::Activity>().GetLoginEventRewardStatus(event.id, row.order))
      return game.Get<Ui>().Notice("提示", "此奖励已领取，无法重复领取！");
    if (due->order != row.order) return game.Get<Ui>().Notice("提示", "未满足领取此奖励的条件！");
    // The claim sends the order alone, unlike ClaimReward, which sends the goods.
    if (!game.Get<Activity>().EventAction(keys.first, keys.second, Record{{"order", row.order}})) return;
    // Only costumes and items are shown. For another kind the record stays empty, so the window
    // does not open, but the hub is still refreshed.
    RewardRecord reward;
    if (row.goods && row.goods->kind == core::GoodsKind::Costume) {
      reward.nCostumeId = row.goods->id;
    } else if (row.goods && row.goods->kind == core::GoodsKind::Item) {
      reward = {.nItemId = row.goods->id, .nItemCount = row.item_count};
    }
    if (HoldsAny(reward)) game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = reward});
    hub->RefreshHub();
  };
  return RewardListPages(event, "去领取", std::move(list));
}

// Takes neither the entry nor the event into account: rewards and tasks come from the daily reward
// tables, and the time line is fixed. There is no cover; the reward list comes first and the task
// lines second.
std::vector<EventPage> EventPlans::MakeDailyActivePages(const EventEntry&, const core::EventSetting&) const {
  const bool starter = game.Get<Client>().IsStarterEdition();
  ProgressPage list{.nType = "daily_active",
                    .sTime = "游戏运营期间",
                    .sContent = "完成每日活跃度任务，换取活跃度大礼",
                    .bHidePagger = true};
  for (const auto& [id, reward] : core.Get<core::DailyReward>().GetDailyActiveReward()) {
    // Rewards marked no_starter are left out of the list in the starter edition.
    if (starter && reward.no_starter) continue;
    // Here the threshold is a number of activity points. The reward's id goes into the row because
    // the claim is made by it.
    ProgressReward row{.require = static_cast<Number>(reward.need_point),
                       .desc = reward.desc,
                       .id = id,
                       .name = reward.name,
                       .money1 = reward.money1,
                       .money2 = reward.money2,
                       .energy = reward.energy};
    if (reward.item_id) {
      row.goods = core::Goods{core::GoodsKind::Item, *reward.item_id};
      row.item_count = reward.item_count;
    }
    list.tbReward.push_back(std::move(row));
  }
  // Cheapest reward first; rewards that need the same points keep the order of the table.
  std::ranges::stable_sort(list.tbReward, {}, &ProgressReward::require);
  list.fnCallback = [this, hub = hub_.Self()](const ProgressReward& row) {
    // Claims go out as their own request with the reward's id, not through EventAction. A row
    // without an id or a failed request ends here, with no window and no refresh.
    if (!row.id || !game.Get<Client>().PostSync(core::action::GET_DAILY_ACTIVE_REWARD, *row.id)) return;
    ProgressReward shown = row;
    shown.id.reset();
    const RewardRecord reward = RecordOf(shown);
    if (HoldsAny(reward)) game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = reward});
    hub->RefreshHub();
  };

  // The introduction sits at index 0, and Numbered is called with `first` at 1, so it stays on top
  // without a number.
  std::vector<std::pair<int, TextLine>> lines{
      {0, {"完成下列目标，可获得相对应的活跃值，活跃值达到一定数目可以换取相应的活跃礼包哦~（每日刷新）"}}};
  for (const auto& [id, task] : core.Get<core::DailyReward>().GetDailyActiveSetting()) {
    const core::DailyProgress progress = core.Get<core::Me>().GetSignalDailyCount(game.Now(), task.type);
    const std::optional<std::string> text = DailyTaskText(task.type, progress.target);
    // A task type missing from the text table is left out, and the numbering closes up over it.
    if (!text) continue;
    const bool done = progress.progress >= progress.target;
    // For a task worth 10 points at 1 of 3 the line ends in "，可获得10点活跃值(1/3)"; once the target is
    // reached, the bracket reads (完成).
    TextLine line{Text(*text, "，可获得", progress.point, "点活跃值",
                       done ? "(完成)" : Text("(", progress.progress, "/", progress.target, ")"))};
    if (done) line.sColor = std::string(DONE_COLOR);
    // Finished tasks move behind the open ones: a finished task 3 gets key 103 and follows an open
    // task 8. This works as long as the ids lie less than 100 apart. Within each group the ids set
    // the order.
    lines.push_back({done ? id + 100 : id, std::move(line)});
  }
  return {std::move(list),
          LinesPage{.sTime = "游戏运营期间", .tbContent = Numbered(std::move(lines), 1, [this](std::string_view text) {
                                               return game.Get<Activity>().EscapeDesc(text);
                                             })}};
}

// Puts the count between the two halves of the row's text, so 3 with the lesson row gives
// "每日完成3次课程". A type that is not in the table gives no text, and the caller then drops the line.
std::optional<std::string> EventPlans::DailyTaskText(std::string_view type, int n) const {
  struct TaskText {
    std::string_view type;
    std::string_view before;
    std::string_view after;  // none: the text has no count
  };
  static constexpr TaskText TEXTS[] = {
      {core::DAILY_TYPE_LOGIN, "每日登录游戏", ""},
      {core::DAILY_TYPE_SHARE, "每日分享", "次"},
      {core::DAILY_TYPE_FEED_BABY, "每日喂养宝宝", "次"},
      {core::DAILY_TYPE_BUY_ENERGY, "每日购买体力", "次"},
      {core::DAILY_TYPE_BUY_MONEY1, "每日购买现金", "次"},
      {core::DAILY_TYPE_INTERVIEW, "每日完成学院星访谈", "次"},
      {core::DAILY_TYPE_LESSON, "每日完成", "次课程"},
      {core::DAILY_TYPE_DATE, "每日完成", "次一星以上的约会"},
      {core::DAILY_TYPE_JOB, "每日完成", "次一星以上的拍摄"},
      {core::DAILY_TYPE_PLANT_FLOWER, "每日种花", "次"},
      {core::DAILY_TYPE_MONTH_CARD_1, "每日领取贵宾卡福利", ""},
      {core::DAILY_TYPE_MONTH_CARD_2, "每日领取钻石卡福利", ""},
      {core::DAILY_TYPE_SEND_GIFT, "每日送礼物", "次"},
      {core::DAILY_TYPE_RESPECT, "每日膜拜", "次"},
      {core::DAILY_TYPE_BABY_CLASS, "每日完成", "次宝宝课堂"},
      {core::DAILY_TYPE_DISNEY, "每日与孩子游玩", "次迪斯尼"},
      {core::DAILY_TYPE_FEED_PET, "每日喂养宠物", "次"},
      {core::DAILY_TYPE_GARDEN_ORDER, "每日完成", "次花园订单"},
      {core::DAILY_TYPE_ESTIMATE, "每日拍摄", "次杂志"},
      {core::DAILY_TYPE_LOTTERY, "每日购买", "次星愿"},
  };
  const TaskText* text = FindIf(TEXTS, [&](const TaskText& row) { return row.type == type; });
  if (!text) return {};
  // Tasks done at most once a day, such as logging in, have no second half, so the target is not
  // written at all.
  if (text->after.empty()) return std::string(text->before);
  return Text(text->before, n, text->after);
}

}  // namespace perlan::client
