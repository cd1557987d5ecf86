// The one-yuan pack: one a day.
#include "client/ibshop/ibshop.h"
#include "client/ibshop/ui/screens.h"
#include "client/ibshop/windows.h"
#include "client/ui/screen.h"
#include "core/ibshop/ibshop.h"
#include "core/money_history/money_history.h"
#include "core/view.h"

namespace perlan::client {
namespace {

class ChargeOne final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const ChargeOneArgs& args) {
    game.Get<Ui>().SaveGuideRecord("charge_one");
    // Without a goods id, or with an id that has no recharge row, goods is null and the window
    // refuses to open before any control is set up.
    const core::RechargeGoods* goods =
        args.nGoodsId ? core.Get<core::IbShop>().GetRechargeSetting(*args.nGoodsId) : nullptr;
    if (!goods) return false;
    const int id = goods->id;
    SetImage("ImgShow", goods->picture);
    CloseOn("BtnClose");
    OnClick("BtnCharge", [this, id] {
      // The limit is tested at the tap and not on opening, because the answer can change while the
      // window stays open.
      if (core.Get<core::MoneyHistory>().CheckRechargeLimit(id, game.Now())) return game.Get<IbShop>().Recharge(id);
      game.Get<Ui>().Notice("提示信息", "一元礼包每日只能购买一次，请明日再来购买。");
    });
    return true;
  }
};

}  // namespace

void RegisterChargeOne(Ui& ui) { ui.AddClass<ChargeOne>(UI_CHARGE_ONE); }

}  // namespace perlan::client
