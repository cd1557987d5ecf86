// The two monthly cards side by side: each gives bound diamonds once a day while it runs, and leads to the mall to be
// bought or renewed.
#include "client/activity/activity.h"
#include "client/activity/pages/page_kit.h"
#include "client/activity/pages/screens.h"
#include "client/activity/windows.h"
#include "client/ibshop/windows.h"
#include "client/reward/windows.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/activity/record.h"
#include "core/ibshop/ibshop.h"
#include "core/me/me.h"
#include "core/shared/daily_count.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// The recharge goods of the two slots.
constexpr int CARDS[] = {1, 2};

class MonthCardView final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const EventPageArgs& args) {
    entry_ = args.entry;
    page_ = entry_ ? PageOf<MonthCardPage>(*entry_, args.page) : nullptr;
    if (!page_) return false;
    SetTxt("TxtTitle", entry_->sLabel);
    SetTxt("TxtBanner", page_->sBanner);
    for (int slot = 1; slot <= Count(CARDS); ++slot) {
      ShowSlot(slot);
      OnClick(Text("BtnItem", slot), [this, slot] { Press(slot); });
    }
    OpenEventPager(game, entry_, args.page);
    return true;
  }

 private:
  static int GoodsOf(int slot) { return CARDS[slot - 1]; }

  const core::MonthCard* CardOf(int slot) const {
    return Find(core.Get<core::Me>().GetActivityInfo().tbRecharge.tbDailyReturn, GoodsOf(slot));
  }

  // Days that the card still runs, today counted.
  int DaysLeft(const core::MonthCard& card) const {
    return Time::CompareDay(Time::AddTime(card.tbStartTime, {.days = static_cast<Number>(card.nLifetime)}), game.Now());
  }

  // A claim on a later day than today (a clock set back) counts as today's, as the hub's hint counts it.
  bool ClaimedToday(const core::MonthCard& card) const {
    return !core::IsNewDay(card.tbReturnTime, game.Now(), core::Resets::OnLaterDay);
  }

  void ShowSlot(int slot) const {
    const auto button = Bind<Button>("BtnItem", slot);
    const std::string text = Text("TxtItemDesc", slot);
    const core::MonthCard* card = CardOf(slot);
    button.SetEnabled(true);
    if (!card) {
      button.SetLabel("去购买");
      return SetTxt(text, "未购买无法享受福利");
    }
    const int left = DaysLeft(*card);
    if (left <= 0) {
      button.SetLabel("去购买");
      return SetTxt(text, "福利到期，请续购");
    }
    SetTxt(text, Text("已购买，剩余", left, "天"));
    if (ClaimedToday(*card)) {
      button.SetLabel("已领取");
      button.SetEnabled(false);
      return;
    }
    button.SetLabel("领 取");
    button.SetImages(BTN_CYAN);
  }

  void Press(int slot) {
    const core::MonthCard* card = CardOf(slot);
    if (!card || DaysLeft(*card) <= 0) {
      game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2});
      if (const auto hub = entry_->host.lock()) hub->CloseHub();
      return;
    }
    if (ClaimedToday(*card)) return;
    const core::RechargeGoods* goods = core.Get<core::IbShop>().GetRechargeSetting(GoodsOf(slot));
    if (game.Get<Activity>().EventAction(entry_->nType, entry_->nId, Value(GoodsOf(slot)))) {
      game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nMoney2 = goods ? goods->daily_money2 : 0}});
      const auto button = Bind<Button>("BtnItem", slot);
      button.SetLabel("已领取");
      button.SetEnabled(false);
      const auto callback = page_->fnCallback;
      if (callback) callback();
    }
    if (const core::MonthCard* now = CardOf(slot)) {
      SetTxt(Text("TxtItemDesc", slot), Text("已购买，剩余", DaysLeft(*now), "天"));
    }
  }

  std::shared_ptr<const EventEntry> entry_;
  const MonthCardPage* page_ = nullptr;
};

}  // namespace

void RegisterMonthCardView(Ui& ui) { ui.AddClass<MonthCardView>(UI_EVENTVIEW2); }

}  // namespace perlan::client
