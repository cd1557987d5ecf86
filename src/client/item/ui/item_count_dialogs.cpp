// The three small dialogs that say how many of one item to sell, buy or give.
#include <algorithm>

#include "client/activity/activity.h"
#include "client/item/item.h"
#include "client/item/ui/screens.h"
#include "client/item/windows.h"
#include "client/player/player.h"
#include "client/shared/count_stepper.h"
#include "client/shared/goods_view.h"
#include "client/shared/price_question.h"
#include "client/ui/screen.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// The base class fills in the item and owns the count stepper; each dialog decides whether it
// serves the item, sets the largest count and draws its own money lines. Every change of the count
// comes back through the virtual `Refresh`. `Fill` has to run before the stepper is shown, because
// `Refresh` reads the item that it stores. The action buttons do their work through the game's
// services and reach `Done` only on success, so a failed request leaves the dialog open.
constexpr int MOST = CountStepper::MOST;

// What the three show of the item, and their count. `Count` shows the count line; the dialog adds the rest.
class ItemCountDialog : public Window {
 public:
  // `Refresh` is pure in this class, so the stepper's callback must not run before the derived
  // dialog is fully built.
  ItemCountDialog(Game& owner, std::shared_ptr<Frame> frame, const StepperControls& controls)
      : Window(owner, std::move(frame)),
        stepper_(
            *this, [this] { Refresh(); }, controls) {}

 protected:
  // The item's row when it is one that the dialog serves.
  const core::ItemSetting* Fill(const ItemDialogArgs& args, bool shows) {
    // Stored first, since `held` reads the item id from it. The close button is also bound ahead
    // of the early return, so a dialog without an item can still be closed.
    args_ = args;
    CloseOn("BtnReturn");
    item_ = game.Get<Item>().GetItemSetting(args.nItemId);
    // Clearing `item_` is what disarms the dialog: the action handlers test it before they act.
    if (!item_ || !shows) return item_ = nullptr;
    SetImage("ImgIcon", game.Get<Item>().GetItemIcon(item_->id, 2));
    SetTxt("TxtName", item_->name);
    ShowLevelStars(*this, item_->level);
    SetTxt("TxtCount", Format("拥有%d件", held()));
    return item_;
  }

  // Read anew on each call, so the count line follows the bag while the dialog is open.
  int held() const { return core.Get<core::Me>().GetItemCount(args_.nItemId); }
  void ShowCountOf(int whole) const {
    SetTxt("TxtSellCount", Text(std::min(stepper_.count(), MOST), "/", std::min(whole, MOST)));
  }
  // The dialog closes, and then the opener hears of it.
  void Done() {
    // Copied out before `Close`, so that the call doesn't depend on a member of a closed window.
    const Callback callback = args_.fnCallback;
    Close();
    if (callback) callback();
  }

  virtual void Refresh() = 0;

  ItemDialogArgs args_;
  const core::ItemSetting* item_ = nullptr;
  CountStepper stepper_;
};

class ItemSell final : public ItemCountDialog {
 public:
  ItemSell(Game& owner, std::shared_ptr<Frame> frame)
      : ItemCountDialog(owner, std::move(frame), {.typed = "BtnSellCount"}) {}

  void OnOpen(const ItemDialogArgs& args) {
    OnClick("BtnSale", [this] { Sell(); });
    // The flag is needed as an argument, before `Fill` has set `item_`, which is why `IsSellable`
    // looks the row up itself.
    if (!Fill(args, IsSellable(args.nItemId))) return;
    // The first currency wins when both prices are set. `Refresh` tests in the same order, so the
    // unit price and the proceeds agree.
    if (item_->sell1 > 0) {
      SetImage("ImgPriceType", MONEY1_ICON);
      SetTxt("TxtPrice", item_->sell1);
    } else if (item_->sell2 > 0) {
      SetImage("ImgPriceType", MONEY2_ICON);
      SetTxt("TxtPrice", item_->sell2);
    }
    stepper_.Show(1, std::min(held(), MOST));
  }

 private:
  bool IsSellable(int itemId) const {
    const core::ItemSetting* item = game.Get<Item>().GetItemSetting(itemId);
    return item && item->sellable;
  }

  void Refresh() override {
    if (!item_) return;
    ShowCountOf(held());
    // An item sold for nothing shows no proceeds.
    if (item_->sell1 > 0) {
      SetTxt("TxtGainHint", "获得金钱：");
      SetImage("ImgGainType", MONEY1_ICON);
      SetTxt("TxtGain", item_->sell1 * stepper_.count());
    } else if (item_->sell2 > 0) {
      SetTxt("TxtGainHint", "获得钻石：");
      SetImage("ImgGainType", MONEY2_ICON);
      SetTxt("TxtGain", item_->sell2 * stepper_.count());
    }
    Bind<Button>("BtnSale").SetEnabled(stepper_.count() > 0);
  }

  void Sell() {
    // The dialog closes only when `SellItem` reports success.
    if (item_ && game.Get<Item>().SellItem(item_->id, stepper_.count())) Done();
  }
};

class ItemBuy final : public ItemCountDialog {
 public:
  ItemBuy(Game& owner, std::shared_ptr<Frame> frame) : ItemCountDialog(owner, std::move(frame), {}) {}

  void OnOpen(const ItemDialogArgs& args) {
    OnClick("BtnBuy", [this] { AskToBuy(); });
    const core::ItemSetting* item = game.Get<Item>().GetItemSetting(args.nItemId);
    // A count of 0 out of 0 lets `Refresh` disable the buy button even though there is no item.
    if (!Fill(args, item && item->buyable)) return stepper_.Show(0, 0);
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    // Stays 0 for an item with no price in either currency, which therefore can't be bought here.
    int most = 0;
    if (item_->buy1 > 0) {
      SetImage("ImgPriceType", MONEY1_ICON);
      SetTxt("TxtPrice", item_->buy1);
      // Rounded down to whole pieces: 950 at 200 each pays for 4.
      most = FloorToInt(base.nMoney1 / item_->buy1);
    } else if (item_->buy2 > 0) {
      SetImage("ImgPriceType", MONEY2_ICON);
      SetTxt("TxtPrice", item_->buy2);
      // Both diamond balances count together: 30 and 25 at 10 each pay for 5.
      most = FloorToInt((base.nMoney2 + base.nMoney3) / item_->buy2);
    }
    most = std::clamp(most, 0, MOST);
    stepper_.Show(most > 0 ? 1 : 0, most);
  }

 private:
  void Refresh() override {
    const int count = stepper_.count();
    SetTxt("TxtBuyCount", Text(count, "/", stepper_.bound()));
    // Set before the item test, because the refused item's 0 out of 0 must reach the button too.
    Bind<Button>("BtnBuy").SetEnabled(count > 0);
    if (!item_) return;
    if (item_->buy1 > 0) {
      SetTxt("TxtGainHint", "所需现金：");
      SetImage("ImgGainType", MONEY1_ICON);
      SetTxt("TxtGain", item_->buy1 * count);
    } else if (item_->buy2 > 0) {
      SetTxt("TxtGainHint", "所需钻石：");
      SetImage("ImgGainType", MONEY2_ICON);
      SetTxt("TxtGain", item_->buy2 * count);
    }
  }

  void AskToBuy() {
    const int count = stepper_.count();
    if (!item_ || count <= 0) return;
    // At a `buy1` of 120 and a count of 3 the question names 360. A currency whose price is 0 is
    // left out of the text.
    const core::Price price{item_->buy1 * count, item_->buy2 * count};
    const std::string text =
        Text("你确定花费", item_->buy1 > 0 ? Text(price.cash, "现金") : "",
             item_->buy2 > 0 ? Text(price.diamonds, "钻石") : "", "购买", count, "件", item_->name, "吗？");
    const int itemId = item_->id;
    // Price, id and count are captured by value, so the purchase is the one the question named.
    // The money is checked on confirmation because the balance may have changed since the dialog
    // opened.
    game.Get<Ui>().Confirm("购买道具", text, Keep([this, price, itemId, count] {
                             if (!game.Get<Player>().CheckMoney(price.cash, price.diamonds)) return;
                             if (game.Get<Item>().BuyItem(itemId, count)) Done();
                           }));
  }
};

class ItemSend final : public ItemCountDialog {
 public:
  ItemSend(Game& owner, std::shared_ptr<Frame> frame) : ItemCountDialog(owner, std::move(frame), {}) {}

  void OnOpen(const ItemDialogArgs& args) {
    OnClick("BtnSend", [this] { Send(); });
    const core::ItemSetting* item = game.Get<Item>().GetItemSetting(args.nItemId);
    // Giving depends on the same `sellable` flag as selling.
    if (!Fill(args, item && item->sellable)) return;
    SetTxt("TxtDesc", item_->desc);
    stepper_.Show(1, std::min(held(), MOST));
  }

 private:
  void Refresh() override {
    if (!item_) return;
    ShowCountOf(held());
    Bind<Button>("BtnSend").SetEnabled(stepper_.count() > 0);
  }

  void Send() {
    // `AddPoint` is the gift itself, not a test. It stands last so that it runs only with an item
    // and a positive count, and its failure leaves the dialog open.
    if (!item_ || stepper_.count() <= 0 || !game.Get<Activity>().AddPoint(item_->id, stepper_.count())) return;
    game.Get<Ui>().Notice("送花", "送花成功");
    Done();
  }
};

}  // namespace

void RegisterItemCountDialogs(Ui& ui) {
  ui.AddClass<ItemSell>(UI_ITEM_SELL);
  ui.AddClass<ItemBuy>(UI_ITEM_BUY);
  ui.AddClass<ItemSend>(UI_ITEM_SEND);
}

}  // namespace perlan::client
