// The boutique: six goods that the server draws and renews for free at fixed times from the event's start, each to be
// bought once, and a renewal at once for diamonds. While a free renewal is on its way the page waits with an empty
// grid; a paid one leaves the list shown until the new one comes.
#include "client/activity/activity.h"
#include "client/activity/pages/page_kit.h"
#include "client/activity/pages/screens.h"
#include "client/activity/windows.h"
#include "client/player/player.h"
#include "client/reward/windows.h"
#include "client/shared/goods_view.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/activity/activity.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int ROWS = 2;
constexpr int COLUMNS = 3;
constexpr int SHOWN = ROWS * COLUMNS;
constexpr Size CELL{0.14, 0.3};
// The renewal is told on the clock of the game's players.
constexpr int CLOCK_HOURS = 8;

enum Tag {
  TAG_BG = 1,
  TAG_TITLE_STRIP,
  TAG_TITLE,
  TAG_PICTURE,
  TAG_FRAME,
  TAG_ICON,
  TAG_PRICE,
  TAG_ICON2,
  TAG_PRICE2,
  TAG_SOLD
};

// "120现金5钻石": what a goods costs, both parts where it has two.
std::string Cost(const core::BoutiqueItemSetting& price) {
  if (price.cost_money1 > 0 && price.cost_money2 > 0) return Text(price.cost_money1, "现金", price.cost_money2, "钻石");
  if (price.cost_money1 > 0) return Text(price.cost_money1, "现金");
  return Text(price.cost_money2, "钻石");
}

class BoutiqueView final : public Window, public BoutiqueApi {
 public:
  using Window::Window;

  bool OnOpen(const EventPageArgs& args) {
    entry_ = args.entry;
    page_ = entry_ ? PageOf<BoutiquePage>(*entry_, args.page) : nullptr;
    if (!page_) return false;
    grid_.OnTouch([this](int index) { Buy(index); });
    // Two rows of three places whatever the list holds: places past its end stay empty.
    grid_.FillRows(0, ROWS, COLUMNS, {});
    OnClick("BtnRefresh", [this] { AskRefresh(); });
    state_ = core.Get<core::Me>().GetBoutiqueInfo();
    if (state_ && core.Get<core::Activity>().CheckBoutiqueRefresh(*state_, game.Now()) &&
        game.Get<Activity>().GetBoutiqueItem()) {
      state_.reset();
    }
    if (state_) UpdateBoutique();
    return true;
  }

  void UpdateBoutique() override {
    if (!state_ && !game.Get<Activity>().GetBoutiqueInfo()) return;
    state_ = core.Get<core::Me>().GetBoutiqueInfo();
    if (!state_) return;
    const int shown = std::min(Count(state_->tbList), SHOWN);
    grid_.FillRows(shown, ROWS, COLUMNS, [this](const Cell& cell, int index) { Draw(cell, index); });
    EndTimer(timer_);
    timer_ = SetTimer(1, [this] { return NextRenewal(); });
  }

 private:
  void OnRefresh() override {
    if (!state_) UpdateBoutique();
  }

  struct Shown {
    int itemId = 0;
    bool soldOut = false;
    const core::BoutiqueItemSetting* price = nullptr;
    const core::ItemSetting* item = nullptr;
  };

  std::optional<Shown> At(int index) const {
    if (!state_ || index < 0 || index >= std::min(Count(state_->tbList), SHOWN)) return std::nullopt;
    const core::BoutiqueOffer& offer = state_->tbList[index];
    if (!offer.nItemId) return std::nullopt;
    const core::BoutiqueItemSetting* price = core.Get<core::Activity>().GetBoutiqueItemSetting(*offer.nItemId);
    const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(*offer.nItemId);
    if (!price || !item) return std::nullopt;
    return Shown{*offer.nItemId, offer.bSoldOut, price, item};
  }

  void Draw(const Cell& cell, int index) const {
    const std::optional<Shown> shown = At(index);
    if (!shown) return;
    cell.SetImageObj(TAG_BG, "image/ui/avatar/costume_bg_9sprite", {.width = CELL.width, .height = CELL.height});
    cell.SetImageObj(TAG_TITLE_STRIP, "image/ui/common/shade_base_9sprite", {.y = 0.9, .width = CELL.width});
    const int count = shown->price->item_count;
    cell.SetTextObj(TAG_TITLE, count > 1 ? Text(shown->item->name, "×", count) : shown->item->name,
                    {.align = Align::CENTER}, {.y = 0.9});
    cell.SetImageObj(TAG_PICTURE, shown->item->pic + "_size_1", {.y = 0.55});
    cell.SetImageObj(TAG_FRAME, "image/ui/avatar/costume_base_outline_9sprite",
                     {.width = CELL.width, .height = CELL.height});
    // A goods with two prices is charged both, so it shows both.
    const Number cash = shown->price->cost_money1;
    const Number diamonds = shown->price->cost_money2;
    if (cash > 0) {
      cell.SetImageObj(TAG_ICON, CASH_ICON, {.x = 0.25, .y = 0.15});
      cell.SetTextObj(TAG_PRICE, cash, {.color = "#BE7D17"}, {.x = 0.45, .y = 0.15});
    }
    if (cash <= 0 || diamonds > 0) {
      const Number y = cash > 0 ? 0.05 : 0.15;
      cell.SetImageObj(TAG_ICON2, DIAMOND_ICON, {.x = 0.25, .y = y});
      cell.SetTextObj(TAG_PRICE2, diamonds, {.color = "#BE7D17"}, {.x = 0.45, .y = y});
    }
    if (shown->soldOut) cell.SetImageObj(TAG_SOLD, "image/ui/activity/shop_sold_out");
  }

  // The free renewal is asked for within a second of its falling due.
  bool NextRenewal() {
    if (!state_) return false;
    if (core.Get<core::Activity>().CheckBoutiqueRefresh(*state_, game.Now())) {
      game.Get<Activity>().GetBoutiqueItem();
      state_.reset();
      SetTxt("TxtRefreshTime", "下次刷新时间：00:00");
      return false;
    }
    // Without a renewal by time there is no time to tell.
    if (state_->nRefreshTime <= 0 || !state_->tbLastTime) {
      SetTxt("TxtRefreshTime", "");
      return true;
    }
    const Number period = state_->nRefreshTime;
    const Number filled = std::floor(Time::CalcTimeStampDiff(*state_->tbLastTime, state_->tbStartTime) / period);
    const TimeStamp next = Time::AddTime(state_->tbStartTime, {.seconds = (filled + 1) * period});
    const CalendarTime clock = Time::BuildTime(core.calendar, next);
    SetTxt("TxtRefreshTime", Format("下次刷新时间：%02d:%02d", (clock.nHour + CLOCK_HOURS) % 24, clock.nMin));
    return true;
  }

  void Buy(int index) {
    const std::optional<Shown> shown = At(index);
    if (!shown) return;
    if (shown->soldOut) return game.Get<Ui>().Notice("精品商店", Text(shown->item->name, " 已售罄！"));
    if (!game.Get<Player>().CheckMoney(shown->price->cost_money1, shown->price->cost_money2)) return;
    const int itemId = shown->itemId;
    const int count = shown->price->item_count;
    game.Get<Ui>().Confirm(
        "精品商店", Text("确定花费", Cost(*shown->price), "购买", count, "个", shown->item->name, "吗？"),
        {"购买", "不了"}, Keep([this, itemId, count] {
          const auto callback = page_->fnCallback;
          if (!callback || !callback(itemId)) return;
          game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nItemId = itemId, .nItemCount = count}});
          UpdateBoutique();
        }));
  }

  void AskRefresh() {
    if (!state_) return;
    const core::BoutiqueInfo kept = *state_;
    const Number price = kept.nRefreshMoney2.value_or(0);
    game.Get<Ui>().Confirm(
        "精品商店", Text("确定要花费", price, "钻石刷新精品商店吗？"), {"刷新", "不了"}, Keep([this, kept, price] {
          if (!game.Get<Player>().CheckMoney(0, price)) return;
          if (core.Get<core::Activity>().CheckBoutiqueRefresh(kept, game.Now())) {
            return game.Get<Ui>().Notice("精品商店", "刷新失败，服务器已经自动刷新，请确认是否有需要购买的商品！");
          }
          // The page does not wait: the old list stays shown and buyable until the answer replaces it.
          if (!game.Get<Activity>().RefreshBoutiqueItem()) game.Get<Ui>().Notice("精品商店", "刷新失败！");
        }));
  }

  std::shared_ptr<const EventEntry> entry_;
  const BoutiquePage* page_ = nullptr;
  std::optional<core::BoutiqueInfo> state_;
  TimerId timer_;
  Grid grid_ = Bind<Grid>("GrdGoodsList");
};

}  // namespace

void RegisterBoutiqueView(Ui& ui) { ui.AddClass<BoutiqueView>(UI_EVENTVIEW14); }

}  // namespace perlan::client
