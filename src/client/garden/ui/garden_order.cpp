// The garden orders: one cell for each order type with the flowers it wants, what it pays, the finish and refresh
// buttons and the time until it is replaced by itself.
#include <algorithm>
#include <cmath>

#include "client/garden/garden.h"
#include "client/garden/ui/screens.h"
#include "client/garden/windows.h"
#include "client/item/item.h"
#include "client/player/player.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/garden/garden.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Both button tags must stay below TAG_FRAME, where the tags of the pictures and texts begin.
constexpr int OPER_FINISH = 17;
constexpr int OPER_REFRESH = 18;
constexpr int COLUMNS = 3;
constexpr Number REDRAW_SECONDS = 0.5;
constexpr int REWARD_LINES = 2;
constexpr char TITLE[] = "提示";

// Runs of lines reserve consecutive tags: the wanted flowers take 24 to 26, the title 27, the
// reward icons 28 and 29, the reward texts 30 and 31, and the refresh icon 32. Raising
// REWARD_LINES moves the later tags along by itself; the three wanted lines are fixed by the + 3
// and by the limit in DrawCell.
enum Tag : int {
  TAG_FRAME = 20,  // above the buttons' tags
  TAG_LOADING,
  TAG_ICON,
  TAG_SHINE,
  TAG_WANTED,  // and the next two
  TAG_TITLE = TAG_WANTED + 3,
  TAG_REWARD_ICON,                              // and the next
  TAG_REWARD = TAG_REWARD_ICON + REWARD_LINES,  // and the next
  TAG_REFRESH_ICON = TAG_REWARD + REWARD_LINES,
  TAG_REFRESH_PRICE,
  TAG_REFRESH_LINE,
  TAG_REFRESH_TEXT,
  TAG_COUNTDOWN,
};

// Turns a cell index into an order type by its place in the table. The grid asks for nine cells,
// so an index past the table gives null and the callers leave that cell alone.
const core::GardenOrderType* TypeAt(int index) {
  return index >= 0 && index < Count(core::GARDEN_ORDER_TYPE) ? &core::GARDEN_ORDER_TYPE[index] : nullptr;
}

struct RewardLine {
  std::string icon;
  std::string text;
};

// GetOrderList sorts each order type into one of three states: refreshing_ (a request is out),
// cells_ (an order to show) or idle_ (no order). Redraw then draws from those, and OnRefresh
// repeats it for the countdown. A type the player refreshes stays in cells_ or idle_ while it is
// also in refreshing_, so refreshing_ has to be tested as well as the other two.
class GardenOrder final : public Window, public GardenOrderApi {
 public:
  using Window::Window;

  void OnOpen() {
    CloseOn("BtnClose");
    grid_.OnCellButton([this](int index, int tag) {
      if (tag == OPER_FINISH) AskToFinish(index);
      if (tag == OPER_REFRESH) AskToRefresh(index);
    });
    GetOrderList();
  }

  // An order that has run out is replaced for nothing; the others show as they stand.
  void GetOrderList() override {
    // This is the only place where a type leaves refreshing_. Until the list is rebuilt, its cell
    // shows the loading picture and its buttons answer that the operation is busy.
    refreshing_.clear();
    cells_.clear();
    idle_.clear();
    const TimeStamp now = game.Now();
    for (const core::GardenOrderType& type : core::GARDEN_ORDER_TYPE) {
      // The due test has to come first, because the code below it reads the order record without a
      // null check.
      if (core.Get<core::Garden>().IsOrderDue(type, now)) {
        RefreshByItself(type);
        continue;
      }
      const core::GardenOrderRecord* order = core.Get<core::Me>().GetGardenOrder(type.type);
      // A record without an id, or with an id that has no setting, ends up in idle_ and is drawn
      // as "no order" instead of loading forever.
      const core::GardenOrderSetting* setting =
          order->nId ? core.Get<core::Garden>().GetGardenOrderSetting(*order->nId) : nullptr;
      if (setting) {
        cells_.insert_or_assign(type.type, OrderCell{*setting, order->bFinish});
      } else {
        idle_.insert(type.type);
      }
    }
    Redraw();
  }

 private:
  struct OrderCell {
    core::GardenOrderSetting setting;
    bool finish = false;
  };

  // The counts below the cells change only with what the cells do, so they are written with the cells.
  void OnRefresh() override {
    if (!lastDraw_ || Time::CalcTimeStampDiff(game.Now(), *lastDraw_) > REDRAW_SECONDS) Redraw();
  }

  void RefreshByItself(const core::GardenOrderType& type) {
    // Marked before the request is posted, so that a rebuild arriving during the post clears the
    // mark and doesn't leave it behind.
    refreshing_.insert(type.type);
    cells_.erase(type.type);
    game.Get<Client>().PostSync(core::action::REFRESH_GARDEN_ORDER, {.type = type.type, .automatic = true}, Send::Now);
  }

  void Redraw() {
    lastDraw_ = game.Now();
    grid_.Fill(COLUMNS, COLUMNS, [this](const Cell& cell, int index) { DrawCell(cell, index); });
    const int done = core.Get<core::Me>().GetGardenOrderCount(game.Now());
    // The count left is held at 0 should more orders be done than the daily maximum.
    SetTxt("TxtOrderTips", Text("今日还可完成订单数 ", std::max(core::GARDEN_ORDER_DAILY_MAX_COUNT - done, 0), "/",
                                core::GARDEN_ORDER_DAILY_MAX_COUNT));
    SetTxt("TxtLeftCount",
           Text("当前拥有刷新券：", core.Get<core::Me>().GetItemCount(core::GARDEN_ORDER_REFRESH_TICKET)));
  }

  // The countdown runs on the rule's test, so a cell never waits on an order the rule would keep.
  std::string Countdown(const core::GardenOrderType& type) {
    const TimeStamp now = game.Now();
    if (core.Get<core::Garden>().IsOrderDue(type, now)) {
      RefreshByItself(type);
      return "刷新倒计时：00:00:00";
    }
    const core::GardenOrderRecord* order = core.Get<core::Me>().GetGardenOrder(type.type);
    // What is left is the period less the time since tbTime, never below 0. With a refresh_time of
    // 7200 and 3475 seconds gone, 3725 remain, which is written as 01:02:05.
    const Number left = std::max<Number>(type.refresh_time - Time::CalcTimeStampDiff(now, *order->tbTime), 0);
    const auto seconds = static_cast<int>(std::floor(left));
    return Format("刷新倒计时：%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  }

  std::vector<RewardLine> Rewards(const core::GardenOrderSetting& setting) const {
    std::vector<RewardLine> lines;
    const std::pair<Number, const char*> amounts[] = {
        {setting.reward_money1, "image/ui/player/money1_size_2"},
        {setting.reward_money2, "image/ui/player/money2_size_2"},
        {setting.reward_garden_coin, "image/ui/garden/garden_money_icon_1_size_3"},
        {setting.reward_garden_exp, "image/ui/garden/garden_exp_icon_size_3"}};
    for (const auto& [amount, icon] : amounts) {
      if (amount > 0) lines.push_back({icon, Text("×", amount)});
    }
    for (const core::ItemStack& item : setting.reward_item_list) {
      const core::ItemSetting* row = core.Get<core::Item>().GetItemSetting(item.id);
      lines.push_back({game.Get<Item>().GetItemIcon(item.id, 3), Text(row ? row->name : "", "×", item.count)});
    }
    // The cell has tags for two lines only, and the fixed order decides which are kept: money1,
    // money2, garden coins, garden experience, then items. An order paying money1, experience and
    // an item shows the first two; the reward window opened by Finish still gets them all.
    if (Count(lines) > REWARD_LINES) lines.resize(REWARD_LINES);
    return lines;
  }

  void DrawCell(const Cell& cell, int index) {
    const core::GardenOrderType* type = TypeAt(index);
    if (!type) return;
    // The branches below draw different sets of objects, so what the previous state left in the
    // cell has to go first.
    cell.ClearObj();
    cell.SetImageObj(TAG_FRAME, "image/ui/common/frame_size_4_9sprite");
    const OrderCell* order = Find(cells_, type->type);
    const bool idle = !order && idle_.contains(type->type);
    // A type in neither cells_ nor idle_ has no known order yet, for example after RefreshByItself
    // erased it, and is drawn as loading.
    if ((!order && !idle) || refreshing_.contains(type->type)) {
      return cell.SetImageObj(TAG_LOADING, "image/ui/common/loading");
    }
    const std::string countdown = Countdown(*type);
    // Countdown may just have erased the entry that order points to. This return keeps the code
    // below from reading it, so it must stay ahead of any further use of order.
    if (refreshing_.contains(type->type)) return cell.SetImageObj(TAG_LOADING, "image/ui/common/loading");
    cell.SetImageObj(TAG_ICON, type->icon);
    if (idle) {
      // The draw found no order open to this garden's level: the type waits for its next period, or for a refresh
      // once the garden has grown into one.
      cell.SetTextObj(TAG_TITLE, "暂无订单");
      if (HasOpenRow(type->type)) DrawRefresh(cell, *type);
      return cell.SetTextObj(TAG_COUNTDOWN, countdown);
    }
    cell.SetImageObj(TAG_SHINE, "image/ui/garden/garden_excellent_ani");
    int line = 0;
    for (const core::ItemStack& wanted : order->setting.cost_item_list) {
      // Only three tags are reserved for wanted flowers; a fourth line would take TAG_TITLE.
      if (line == 3) break;
      const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(wanted.id);
      const int held = core.Get<core::Me>().GetItemCount(wanted.id);
      // Held against wanted, such as 3/5. The first colour is used while flowers are short, the
      // second once held reaches wanted.
      cell.SetTextObj(TAG_WANTED + line++, Text(item ? item->name : "", " ", held, "/", wanted.count),
                      {.color = held < wanted.count ? "#F8405F" : "#55AD31"});
    }
    cell.SetTextObj(TAG_TITLE, "完成可获得");
    line = 0;
    for (const RewardLine& reward : Rewards(order->setting)) {
      cell.SetImageObj(TAG_REWARD_ICON + line, reward.icon);
      cell.SetTextObj(TAG_REWARD + line++, reward.text);
    }
    const ButtonImages finishLook{.normal = "image/ui/garden/btn_order_finish",
                                  .disabled = "image/ui/garden/btn_order_finish_dis"};
    const Placement finish{.x = 0.3, .y = 0.85};
    // A finished order gets the disabled picture as its normal look, not a disabled button. The
    // button keeps its tag, so a press still has AskToFinish's notice about finished orders as its
    // answer.
    if (order->finish) {
      cell.SetBtnObj(OPER_FINISH, {.normal = finishLook.disabled}, "已完成", {}, finish);
    } else {
      cell.SetBtnObj(OPER_FINISH, finishLook, "完成订单", {}, finish);
    }
    DrawRefresh(cell, *type);
    cell.SetTextObj(TAG_COUNTDOWN, countdown);
  }

  void DrawRefresh(const Cell& cell, const core::GardenOrderType& type) const {
    const ButtonImages look{.normal = "image/ui/garden/btn_order_refresh"};
    const Placement refresh{.x = 0.7, .y = 0.85};
    // A ticket is used ahead of money, in the same order as in AskToRefresh. With a ticket the
    // button carries its own label; without one the label is empty and the price, divider and word
    // are drawn as separate objects.
    if (core.Get<core::Me>().GetItemCount(core::GARDEN_ORDER_REFRESH_TICKET) > 0) {
      return cell.SetBtnObj(OPER_REFRESH, look, "刷新", {}, refresh);
    }
    cell.SetBtnObj(OPER_REFRESH, look, "", {}, refresh);
    cell.SetImageObj(TAG_REFRESH_ICON, "image/ui/player/money2_size_2");
    cell.SetTextObj(TAG_REFRESH_PRICE, type.refresh_money2);
    cell.SetImageObj(TAG_REFRESH_LINE, "image/ui/common/divider");
    cell.SetTextObj(TAG_REFRESH_TEXT, "刷新");
  }

  // Some order of the type is open to the garden's level as it is now.
  bool HasOpenRow(int type) const {
    // The level is read anew at each call, so an idle type gains its refresh button at the next
    // redraw after the garden reaches a row's garden_level. A row for level 5 is closed at level 4
    // and open at 5.
    const int level = core.Get<core::Me>().GetGardenLevel().level;
    return std::ranges::any_of(core.Get<core::Garden>().GetGardenOrderSetting(), [&](const auto& entry) {
      return entry.second.type == type && entry.second.garden_level <= level;
    });
  }

  void AskToFinish(int index) {
    const core::GardenOrderType* type = TypeAt(index);
    const OrderCell* order = type ? Find(cells_, type->type) : nullptr;
    // Loading and idle cells have no entry in cells_, so a press on them does nothing.
    if (!order) return;
    if (refreshing_.contains(type->type)) return game.Get<Ui>().Notice(TITLE, "操作繁忙，请稍后再试！");
    if (core.Get<core::Me>().GetGardenOrderCount(game.Now()) >= core::GARDEN_ORDER_DAILY_MAX_COUNT) {
      return game.Get<Ui>().Notice(TITLE, "今天没有订单次数了，明天再来吧！");
    }
    if (order->finish) return game.Get<Ui>().Notice(TITLE, "此订单已经完成，不能重复完成！");
    // Stops at the first flower that is short and names only that one, even if others are missing
    // too.
    for (const core::ItemStack& wanted : order->setting.cost_item_list) {
      if (core.Get<core::Me>().GetItemCount(wanted.id) < wanted.count) {
        const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(wanted.id);
        return game.Get<Ui>().Notice(TITLE, Text(item ? item->name : "", "不足，无法完成订单!"));
      }
    }
    // The setting is captured by value, because cells_ can be rebuilt while the question is open
    // and a pointer into it would no longer hold.
    game.Get<Ui>().Confirm(TITLE, "确定要完成此订单吗？", Keep([this, setting = order->setting] { Finish(setting); }));
  }

  void Finish(const core::GardenOrderSetting& setting) {
    // When the post fails the window stays as it was: no reward is shown and the list isn't
    // rebuilt.
    if (!game.Get<Client>().PostSync(core::action::FINISH_GARDEN_ORDER, {.id = setting.id})) {
      return game.Get<Ui>().Notice(TITLE, "操作失败！");
    }
    // The reward window is filled from the order's setting and not from a reply, so it shows the
    // full amounts without the two-line limit of the cell.
    RewardRecord reward{.nMoney1 = setting.reward_money1,
                        .nMoney2 = setting.reward_money2,
                        .nGardenCoin = setting.reward_garden_coin,
                        .nGardenExp = setting.reward_garden_exp,
                        .tbItemList = setting.reward_item_list};
    game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = std::move(reward)});
    GetOrderList();
  }

  void AskToRefresh(int index) {
    const core::GardenOrderType* type = TypeAt(index);
    // Accepts just the cells that DrawCell gives a refresh button: those with an order, and idle
    // ones with a row open to the garden's level. The latter is checked again here because the
    // press comes after the draw.
    if (!type || (!cells_.contains(type->type) && !(idle_.contains(type->type) && HasOpenRow(type->type)))) return;
    if (refreshing_.contains(type->type)) return game.Get<Ui>().Notice(TITLE, "操作繁忙，请稍后再试！");
    std::string question;
    if (core.Get<core::Me>().GetItemCount(core::GARDEN_ORDER_REFRESH_TICKET) > 0) {
      const core::ItemSetting* ticket = core.Get<core::Item>().GetItemSetting(core::GARDEN_ORDER_REFRESH_TICKET);
      question = Text("确定要消耗一个", ticket ? ticket->name : "", "刷新订单吗？");
    } else {
      // Money is checked only when there is no ticket; if the check fails, no question is asked.
      if (!game.Get<Player>().CheckMoney(0, type->refresh_money2)) return;
      question = Text("确定要花费", type->refresh_money2, "钻石刷新订单吗？");
    }
    const int kind = type->type;
    game.Get<Ui>().Confirm(TITLE, question, Keep([this, kind] {
                             // Marked before the post, as in RefreshByItself. The entry in cells_
                             // may stay, since DrawCell looks at refreshing_ and shows the loading
                             // picture in its place.
                             refreshing_.insert(kind);
                             game.Get<Client>().PostSync(core::action::REFRESH_GARDEN_ORDER, {.type = kind}, Send::Now);
                           }));
  }

  Grid grid_ = Bind<Grid>("GrdList");
  std::map<int, OrderCell> cells_;  // by order type
  std::set<int> refreshing_;        // types whose refresh was posted since the last rebuild
  std::set<int> idle_;              // types whose current order names no row
  std::optional<TimeStamp> lastDraw_;
};

}  // namespace

void RegisterGardenOrder(Ui& ui) { ui.AddClass<GardenOrder>(UI_GARDEN_ORDER); }

}  // namespace perlan::client
