// The shop that a task opens for a while: two goods for paid diamonds, and the time left.
#include "client/player/player.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/task/ui/screens.h"
#include "client/task/windows.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/task/task.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Sells the goods of the player's current task shop while its time lasts. Opening copies the
// shop's id, start time and bought goods into the window, and drawing and buying work from those
// copies. A purchase passes the money check, a confirmation and a synchronous request; only when
// that succeeds are the goods marked as bought and the item shown. The countdown closes the window
// when the time is up.
constexpr Number COUNTDOWN_INTERVAL = 1;

class TaskGoodsWindow final : public Window {
 public:
  using Window::Window;

  bool OnOpen() {
    const core::TaskGoodsRecord* shop = core.Get<core::Me>().GetCurTaskGoods(game.Now());
    setting_ = shop ? core.Get<core::Task>().GetTaskGoodsSetting(shop->nId) : nullptr;
    if (!setting_) return false;
    shopId_ = shop->nId;
    startTime_ = shop->tbStartTime;
    bought_ = shop->tbGoodsList;
    CloseOn("BtnClose");
    SetTxt("TxtTitle", setting_->title);
    for (int slot = 1; slot <= Count(setting_->goods); ++slot) {
      SetImage(Text("ImgGoods", slot), setting_->goods[slot - 1].pic);
      OnClick(Text("BtnBuy", slot), [this, slot] { AskToBuy(setting_->goods[slot - 1]); });
    }
    ShowGoods();
    // The first countdown is drawn at once. If it finds the time already up it has closed the
    // window, and no timer is set.
    if (ShowCountdown()) timer_ = SetTimer(COUNTDOWN_INTERVAL, [this] { return ShowCountdown(); });
    return true;
  }

 private:
  void ShowGoods() const {
    for (int slot = 1; slot <= Count(setting_->goods); ++slot) {
      const bool bought = std::ranges::find(bought_, setting_->goods[slot - 1].id) != bought_.end();
      const Button buy = Bind<Button>("BtnBuy", slot);
      buy.SetEnabled(!bought);
      buy.SetLabel(bought ? "已购买" : "购买");
    }
  }

  // False once the time is up, which closes the shop.
  bool ShowCountdown() {
    // Rounded down, so less than a whole second left counts as over. With a duration of 7200 and
    // 3540.5 seconds gone, left is 3659 and reads 1:00:59.
    const int left = FloorToInt(setting_->duration - Time::CalcTimeStampDiff(game.Now(), startTime_));
    if (left <= 0) {
      game.Get<Ui>().Notice("限时购买", "限时购买已经结束！");
      Close();
      return false;
    }
    SetTxt("TxtCountdown", Format("抢购倒计时：%d:%02d:%02d", left / 3600, left / 60 % 60, left % 60));
    return true;
  }

  void AskToBuy(const core::TaskGoods::Goods& goods) {
    if (!game.Get<Player>().CheckMoney3(goods.money3)) return;
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    game.Get<Ui>().Confirm("提示",
                           Text("是否愿意花费", goods.money3, "付费钻石购买？(当前拥有", base.nMoney3, "付费钻石和",
                                base.nMoney2, "免费钻石)"),
                           Keep([this, goods] { Buy(goods); }));
  }

  void Buy(const core::TaskGoods::Goods& goods) {
    // The countdown may close the shop while the confirmation is still up, so a late yes must send
    // no request.
    if (!IsOpen() || !game.Get<Client>().PostSync(core::action::BUY_TASK_GOODS, {.id = shopId_, .item_id = goods.id}))
      return;
    // bought_ is the window's own copy and has to be extended by hand before ShowGoods can disable
    // the button.
    bought_.push_back(goods.id);
    game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nItemId = goods.id, .nItemCount = 1}});
    ShowGoods();
  }

  const core::TaskGoods* setting_ = nullptr;
  int shopId_ = 0;
  // Kept, for the shop is no longer the current one once both goods are sold.
  TimeStamp startTime_;
  std::vector<int> bought_;
  TimerId timer_;
};

}  // namespace

void RegisterTaskGoods(Ui& ui) { ui.AddClass<TaskGoodsWindow>(UI_TASK_GOODS); }

}  // namespace perlan::client
