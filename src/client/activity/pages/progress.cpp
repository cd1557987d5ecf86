// The reward thresholds of an event whose rewards open by a measure: the player's measure in the header, and a strip
// of cards, each with its claim state. The page judges the rows; every claim goes through its callback.
#include "client/activity/pages/page_kit.h"
#include "client/activity/pages/screens.h"
#include "client/activity/windows.h"
#include "client/item/item.h"
#include "client/lottery/windows.h"
#include "client/shared/goods_view.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/activity/activity.h"
#include "core/avatar/avatar.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/money_history/money_history.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr Size CELL{0.16, 0.5};

// The claim state of a card.
enum RowState { TYPE_LOCKED = 1, TYPE_LESS_COLLECT, TYPE_CAN_EXCHANGE, TYPE_ALREDAY_GET, TYPE_OUT_OF_DATE };

// The parts of one card. Draw and DrawStrip write into the same cell, so the values must stay
// distinct across both; TAG_CLAIM is the one the button handler tests.
enum Tag {
  TAG_BG = 1,
  TAG_PICTURE,
  TAG_SHADE,
  TAG_MASK,
  TAG_OUTLINE,
  TAG_NAME,
  TAG_DESC,
  TAG_CLAIM = 8,
  TAG_STRIP,
  TAG_STRIP_ICON,
  TAG_STRIP_TEXT,
  TAG_LOCK_SHADE,
  TAG_LOCK_TEXT,
  TAG_SEPARATOR,
  TAG_DIVIDER,
};

// Indexed by the row from zero, so the first row reads 第一天. The table ends at 24 days, and
// JudgeLogin leaves the text of a later row empty.
constexpr std::string_view DAY_WORDS[] = {"一",   "二",   "三",   "四",   "五",     "六",     "七",     "八",
                                          "九",   "十",   "十一", "十二", "十三",   "十四",   "十五",   "十六",
                                          "十七", "十八", "十九", "二十", "二十一", "二十二", "二十三", "二十四"};

// One window for several event types, told apart by the page's type string. Refresh takes the
// measure, judges the rows into rows_ and fills the grid from them; drawing and touches then read
// those stored states instead of judging again. A change in the player's data therefore shows
// after the next Refresh.
class ProgressView final : public Window {
 public:
  using Window::Window;

  // Answers false when there is no entry or the page asked for is not a ProgressPage. The other
  // methods read page_ without a test and rely on this.
  bool OnOpen(const EventPageArgs& args) {
    entry_ = args.entry;
    page_ = entry_ ? PageOf<ProgressPage>(*entry_, args.page) : nullptr;
    if (!page_) return false;
    type_ = page_->nType;
    // One judged state for each reward under the same index. Refresh, Draw and PressClaim index
    // both lists with one number, so the sizes must stay equal.
    rows_.assign(page_->tbReward.size(), {});
    SetTxt("TxtTitle", entry_->sLabel);
    SetTxt("TxtTime", Text("活动时间：", page_->sTime));
    Bind<Label>("TxtContent").RichTextSetText(page_->sContent);
    ArrangeHeader();
    const auto item = Bind<Button>("BtnItem");
    item.SetLabel("");
    item.SetEnabled(false);
    grid_.OnCellButton([this](int index, int tag) {
      if (tag == TAG_CLAIM) PressClaim(index);
    });
    grid_.OnTouch([this](int index) { TouchCard(index); });
    OnClick("BtnDetail", [this] {
      // The daily_active entry keeps more behind this button and turns to its page 2; the other
      // types go back to page 1.
      if (type_ == "daily_active") return TurnEventPage(game, entry_, 2);
      BackToFirstPage(game, entry_);
    });
    Refresh();
    if (!page_->bHidePagger) OpenEventPager(game, entry_, args.page);
    return true;
  }

 private:
  // What the page writes beside each row.
  struct Judged {
    RowState state = TYPE_LOCKED;
    std::string desc;
  };

  bool IsCost() const { return type_ == "cumulative_cost" || type_ == "daily_cost"; }
  bool IsLogin() const { return type_ == "login_event"; }

  // Hides the whole header first and then shows the parts of the one type. The count label shown
  // here has to be the one Measure writes for that type, or the figure stays unseen.
  void ArrangeHeader() {
    Hide("TxtTips1", "ImgItem1", "TxtCount1", "TxtTips2", "ImgItem2", "TxtCount2", "TxtCount3");
    if (IsCost()) {
      Show("TxtTips2", "ImgItem2", "TxtCount2");
      SetImage("ImgItem2", page_->sImage.value_or(""));
    } else if (type_ == "cumulative_lottery" || type_ == "duty" || type_ == "daily_active") {
      Show("TxtCount3");
    } else if (IsLogin()) {
      Hide("Image_88");
    } else if (type_ == "collect_exchange") {
      Show("TxtTips1", "ImgItem1", "TxtCount1");
      SetImage("ImgItem1", page_->sImage.value_or(""));
    }
  }

  // The measure and its header text.
  Number Measure() {
    const TimeStamp now = game.Now();
    // A missing date falls back to now, so an event with neither date is measured from now to now,
    // the same pair that daily_cost passes on purpose.
    const TimeStamp begin = page_->sBeginDate.value_or(now);
    const TimeStamp end = page_->sEndDate.value_or(now);
    if (type_ == "collect_exchange") {
      const int held = core.Get<core::Me>().GetItemCount(page_->nEventItem.value_or(0));
      SetTxt("TxtCount1", Text("×", held));
      return held;
    }
    if (IsCost()) {
      // The daily kind passes now for both ends and leaves the event's dates out; the cumulative
      // kind counts from begin to end.
      const bool today = type_ == "daily_cost";
      const Number spent = core.Get<core::MoneyHistory>().CountSpendingRecord(today ? now : begin, today ? now : end,
                                                                              page_->bOnlyMoney3);
      SetTxt("TxtCount2", Text("×", spent));
      return spent;
    }
    if (type_ == "cumulative_lottery") {
      const int draws = core.Get<core::Me>().GetLotteryCount(page_->nLotteryType.value_or(0), begin, end);
      SetTxt("TxtCount3", Text("累计星愿次数：", draws, "次"));
      return draws;
    }
    if (type_ == "duty") {
      // An event longer than the deeds are kept counts what is kept.
      const int done = core.Get<core::Me>().GetTotalDuty(KeptDutyBegin(page_->sBeginDate, end), end, page_->tbDuty);
      SetTxt("TxtCount3", Text("已经完成", done, "个任务"));
      return done;
    }
    if (type_ == "daily_active") {
      const int points = core.Get<core::Me>().CountDailyActiveTotalPoint(now);
      SetTxt("TxtCount3", Text("当前活跃度：", points));
      return points;
    }
    // A login event comes here because it has no measure. Its 0 is not used, since Refresh sends
    // that type to JudgeLogin.
    SetTxt("TxtCount3", " ");
    return 0;
  }

  // Measure comes first because it also writes the header, so the header and the cards are brought
  // up to date together, both on opening and after a claim.
  void Refresh() {
    const Number measure = Measure();
    if (IsLogin()) {
      JudgeLogin();
    } else {
      bool opened = false;  // an exchange locks every later row
      for (size_t i = 0; i < rows_.size(); ++i) {
        const ProgressReward& row = page_->tbReward[i];
        rows_[i].desc = row.desc;
        // With 15 items held, needs of 10, 20 and 30 and the first row taken, the states are got,
        // too few and locked. The lock is tested before IsTaken, so a row behind the open one
        // reads locked even if its goods are owned.
        if (type_ == "collect_exchange" && opened) {
          rows_[i].state = TYPE_LOCKED;
        } else if (IsTaken(row)) {
          rows_[i].state = TYPE_ALREDAY_GET;
        } else {
          // Reaching the need exactly is enough: a measure of 20 against a need of 20 can be
          // claimed.
          rows_[i].state = measure < row.require ? TYPE_LESS_COLLECT : TYPE_CAN_EXCHANGE;
          opened = true;
        }
      }
    }
    // The second figure is kept at 1 or more when there are no rows, and Draw ignores an index
    // past the rows.
    grid_.Fill(Count(rows_), std::max(Count(rows_), 1), [this](const Cell& cell, int index) { Draw(cell, index); });
  }

  // The source of the answer depends on the type: the record of the day for daily_active and for
  // the items of daily_cost, and ownership of the goods for the rest. A row of money or energy has
  // no goods to look up and so reads as not taken, unless daily_active knows it by its id.
  bool IsTaken(const ProgressReward& row) const {
    const TimeStamp now = game.Now();
    if (type_ == "daily_active") return row.id && core.Get<core::Me>().IsGetDailyActiveReward(now, *row.id);
    if (!row.goods) return false;
    if (row.goods->kind == core::GoodsKind::Item && type_ == "daily_cost") {
      return core.Get<core::Me>().CheckDailyCostItem(row.goods->id, now);
    }
    return core::OwnsGoods(core, *row.goods);
  }

  // Judges login rows by two facts: the claim status kept for an order, and the one reward that is
  // open now. Rows that match neither are locked or out of date, depending on the date or on the
  // orders already reached.
  void JudgeLogin() {
    const TimeStamp now = game.Now();
    // Without a setting the pointer is null, and then no row can read as got or as claimable.
    const core::EventSetting* event = page_->tbSetting ? &*page_->tbSetting : nullptr;
    const core::LoginEventReward* open =
        event ? core.Get<core::Activity>().QueryLoginEventReward(*event, now) : nullptr;
    const auto claimed = [&](int order) {
      return (event && core.Get<core::Activity>().GetLoginEventRewardStatus(event->id, order)) ||
             (open && open->order == order);
    };
    // The highest order that is claimed or open marks how far the player has come. With orders 1
    // and 3 claimed and 4 open it is 4, so order 2 reads as out of date and order 5 as locked.
    int largest = 0;
    for (const ProgressReward& row : page_->tbReward) {
      if (row.order && claimed(row.order)) largest = std::max(largest, row.order);
    }
    for (size_t i = 0; i < rows_.size(); ++i) {
      const ProgressReward& row = page_->tbReward[i];
      Judged& judged = rows_[i];
      std::optional<TimeStamp> date;
      if (page_->bLoginType) {
        // Rows of this kind stand for dates in sequence: counted from 1 May, the third row has
        // index 2 and reads 5月3日登陆领取.
        date = Time::AddTime(page_->tbFrom.value_or(now), {.days = static_cast<Number>(i)});
        const CalendarTime day = Time::BuildTime(core.calendar, *date);
        judged.desc = Text(day.nMon, "月", day.nDay, "日登陆领取");
      } else {
        judged.desc = i < std::size(DAY_WORDS) ? Text("第", DAY_WORDS[i], "天登陆领取") : "";
      }
      // An order of 0 means the row is tied to no reward, so it stays locked whatever the date
      // says.
      if (!row.order) {
        judged.state = TYPE_LOCKED;
      } else if (event && core.Get<core::Activity>().GetLoginEventRewardStatus(event->id, row.order)) {
        // Tested before the open reward, because a reward that is open now may have been claimed
        // already and must not be offered again.
        judged.state = TYPE_ALREDAY_GET;
      } else if (open && open->order == row.order) {
        judged.state = TYPE_CAN_EXCHANGE;
      } else if (date) {
        // A date before today has been missed. Today or a later day that is not open stays locked.
        judged.state = Time::CompareDay(*date, now) < 0 ? TYPE_OUT_OF_DATE : TYPE_LOCKED;
      } else {
        judged.state = largest > row.order ? TYPE_OUT_OF_DATE : TYPE_LOCKED;
      }
    }
  }

  // Cards.

  struct Prize {
    std::string name;
    // PrizeOf sets either this path or the icon below: items, money and energy have a picture
    // file, a costume has a stack of images.
    std::optional<std::string> picture;
    std::optional<ImageStack> icon;
  };

  // Goods come before amounts, and of the amounts the first one above zero in the order money1,
  // money2, energy is shown. Empty means that the setting is unknown or the row gives nothing, and
  // Draw then leaves the card blank.
  std::optional<Prize> PrizeOf(const ProgressReward& row) const {
    if (row.goods && row.goods->kind == core::GoodsKind::Item) {
      const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(row.goods->id);
      if (!item) return std::nullopt;
      return Prize{item->name, item->pic + "_size_2", std::nullopt};
    }
    if (row.goods) {
      const std::optional<core::CostumeSetting> costume = core::GetGoodsCostume(core, *row.goods);
      if (!costume) return std::nullopt;
      return Prize{costume->name, std::nullopt, FitCostumeIcon(game, row.goods->id, Scaled(CELL, 0.5))};
    }
    const std::string& name = row.name;
    if (row.money1 > 0) return Prize{name, "image/ui/item/portion_gift_icon_2_size_2", std::nullopt};
    if (row.money2 > 0) return Prize{name, "image/ui/item/portion_gift_icon_1_size_2", std::nullopt};
    if (row.energy > 0) return Prize{name, "image/ui/item/portion_gift_icon_4_size_2", std::nullopt};
    return std::nullopt;
  }

  void Draw(const Cell& cell, int index) const {
    if (index >= Count(rows_)) return;
    const ProgressReward& row = page_->tbReward[index];
    const Judged& judged = rows_[index];
    const std::optional<Prize> prize = PrizeOf(row);
    if (!prize) return;
    const Placement whole{.width = CELL.width, .height = CELL.height};
    const Placement picture{.y = 0.62};
    cell.SetImageObj(TAG_BG, "image/ui/avatar/costume_bg_9sprite", whole);
    if (prize->icon) cell.SetImageObj(TAG_PICTURE, *prize->icon, picture);
    if (prize->picture) cell.SetImageObj(TAG_PICTURE, *prize->picture, picture);
    cell.SetImageObj(TAG_SHADE, "image/ui/common/shade_base_9sprite", {.y = 0.35, .width = CELL.width});
    cell.SetImageObj(TAG_MASK, "image/ui/avatar/costume_outline_9sprite", whole);
    cell.SetImageObj(TAG_OUTLINE, "image/ui/avatar/costume_base_outline_9sprite", whole);
    const int count = row.item_count;
    cell.SetTextObj(TAG_NAME, count > 1 ? Text(prize->name, "×", count) : prize->name, {.align = Align::CENTER},
                    {.y = 0.35});
    cell.SetTextObj(TAG_DESC, judged.desc, {.color = "#BE7D17", .align = Align::CENTER}, {.y = 0.25});
    // The line stands at the left edge, so leaving it off the first card puts lines between cards
    // and none at the outer side.
    if (index > 0) cell.SetImageObj(TAG_DIVIDER, "image/ui/common/line_upright_divide", {.x = 0});
    DrawStrip(cell, row, judged.state);
  }

  // Turns the judged state into the foot of the card. A row that falls short still gets a working
  // claim button, in other colours, so that a press can reach PressClaim and be told why nothing
  // is given.
  void DrawStrip(const Cell& cell, const ProgressReward& row, RowState state) const {
    const Placement strip{.y = 0.08};
    const bool collect = type_ == "collect_exchange";
    const std::string icon = page_->sImage.value_or("");
    switch (state) {
      case TYPE_LOCKED: {
        cell.SetImageObj(TAG_STRIP, "image/ui/common/btn_corner_gray_lock_9sprite", strip);
        if (IsLogin()) {
          cell.SetTextObj(TAG_STRIP_TEXT, "未解锁", {.align = Align::CENTER}, strip);
        } else {
          cell.SetImageObj(TAG_STRIP_ICON, icon, {.x = 0.2, .y = 0.08, .scale = 0.6});
          cell.SetTextObj(TAG_STRIP_TEXT, Text(row.require, " 未解锁"), {.align = Align::CENTER}, strip);
        }
        cell.SetImageObj(TAG_LOCK_SHADE, "image/ui/avatar/costume_shade_9sprite", {.y = 0.62});
        // Outside login events Refresh locks rows of an exchange alone, which is why the other
        // text can speak of buying the goods on the left.
        const std::string_view why = !IsLogin()          ? "换购左侧物品解锁"
                                     : page_->bLoginType ? "未到指定日期"
                                                         : "未到指定天数";
        cell.SetTextObj(TAG_LOCK_TEXT, why, {.align = Align::CENTER}, {.y = 0.62});
        return;
      }
      case TYPE_LESS_COLLECT:
      case TYPE_CAN_EXCHANGE: {
        const ButtonImages look =
            state == TYPE_CAN_EXCHANGE
                ? ButtonImages{"image/ui/common/btn_corner_cyan_9sprite", "image/ui/common/btn_corner_cyan_hl_9sprite"}
                : ButtonImages{"image/ui/common/btn_corner_pink_9sprite", "image/ui/common/btn_corner_pink_hl_9sprite"};
        // A plain claim ends here; the need, the icon and the separator belong to an exchange,
        // where the need is a price.
        if (!collect) return cell.SetBtnObj(TAG_CLAIM, look, "领取", {}, strip);
        cell.SetBtnObj(TAG_CLAIM, look, Text(row.require, " 换购"), {}, strip);
        cell.SetImageObj(TAG_STRIP_ICON, icon, {.x = 0.2, .y = 0.08, .scale = 0.6});
        cell.SetImageObj(TAG_SEPARATOR, "image/ui/common/line_pink_btn", {.x = 0.55, .y = 0.08});
        return;
      }
      case TYPE_ALREDAY_GET:
      case TYPE_OUT_OF_DATE:
        cell.SetImageObj(TAG_STRIP, "image/ui/common/btn_corner_gray_lock_9sprite", strip);
        cell.SetTextObj(TAG_STRIP_TEXT, state == TYPE_ALREDAY_GET ? "已获得" : "已过期", {.align = Align::CENTER},
                        strip);
        return;
    }
  }

  // Touches.

  void PressClaim(int index) {
    // Acts on the state of the last Refresh. Locked, got and expired rows are dropped without a
    // word, a claimable row goes to the callback, and a row that falls short gets a notice.
    if (index < 0 || index >= Count(rows_)) return;
    const RowState state = rows_[index].state;
    if (state != TYPE_LESS_COLLECT && state != TYPE_CAN_EXCHANGE) return;
    if (IsLogin() || state == TYPE_CAN_EXCHANGE) {
      // Row and callback are copies, so neither depends on page_ while the callback runs.
      const ProgressReward row = page_->tbReward[index];
      const auto callback = page_->fnCallback;
      if (callback) callback(row);
      // Runs whether or not the claim went through, so the card shows what the data says and not
      // what the press hoped for.
      return Refresh();
    }
    if (type_ == "collect_exchange") return game.Get<Ui>().Notice("材料不足", "您收集的材料不足！");
    game.Get<Ui>().Notice("活动信息", "还未达到领取条件，无法领取。");
  }

  void TouchCard(int index) {
    // Details open for the two daily types alone. A row's show_item wins over its goods, and a row
    // with neither does nothing.
    if ((type_ != "daily_cost" && type_ != "daily_active") || index < 0 || index >= Count(rows_)) return;
    const ProgressReward& row = page_->tbReward[index];
    if (row.show_item) {
      game.Get<Ui>().OpenWindow(UI_EXHIBITION_DETAIL, {.goods = {core::GoodsKind::Item, *row.show_item}});
    } else if (row.goods) {
      game.Get<Ui>().OpenWindow(UI_EXHIBITION_DETAIL, {.goods = *row.goods});
    }
  }

  // Held for as long as the window lives, since page_ points into it.
  std::shared_ptr<const EventEntry> entry_;
  const ProgressPage* page_ = nullptr;
  std::string type_;
  std::vector<Judged> rows_;
  Grid grid_ = Bind<Grid>("GrdDetail");
};

}  // namespace

void RegisterProgressView(Ui& ui) { ui.AddClass<ProgressView>(UI_EVENTVIEW6); }

}  // namespace perlan::client
