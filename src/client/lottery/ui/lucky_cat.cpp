// The lucky cat: a fixed number of diamonds for a random amount of bound diamonds, as often as the VIP level allows.
// The price and the range grow with the draws made.
#include "client/activity/activity.h"
#include "client/ibshop/windows.h"
#include "client/lottery/ui/screens.h"
#include "client/lottery/windows.h"
#include "client/player/player.h"
#include "client/ui/screen.h"
#include "core/draw/draw.h"
#include "core/draw/protocol.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

class LuckyCat final : public Window, public LuckyCatApi {
 public:
  using Window::Window;

  void OnOpen() {
    UpdateMoneyShow();
    OnClick("BtnCost", [this] { Draw(); });
    CloseOn("BtnClose");
  }

  void UpdateMoneyShow() override {
    const core::LuckyCatCount draws = core.Get<core::Me>().GetLuckyCatLeftCount();
    const core::LuckyCatStep& step = core.Get<core::Draw>().GetLuckyCatSetting(draws.used + 1);
    Bind<Label>("TxtLeftCount")
        .RichTextSetText(Text("您还有[div color=#FF7676]", std::max(draws.left, 0), "[/div]次招财机会"));
    SetTxt("TxtReward", Text(step.get_min_money2, "-", step.get_max_money2));
    SetTxt("TxtCost", step.cost_money2);
  }

 private:
  // The money is checked only once the player has said yes.
  void Draw() {
    const core::LuckyCatCount draws = core.Get<core::Me>().GetLuckyCatLeftCount();
    if (draws.left > 0) {
      const Number price = core.Get<core::Draw>().GetLuckyCatSetting(draws.used + 1).cost_money2;
      return game.Get<Ui>().Confirm("提示",
                                    Text("你是否确定消耗", price, "钻石进行一次幸运招财？（幸运招财必定获得超值奖励）"),
                                    Keep([this, price] {
                                      if (game.Get<Player>().CheckMoney(0, price)) game.Get<Activity>().LuckyCat({});
                                    }));
    }
    if (draws.moreWithVip) {
      return game.Get<Ui>().Confirm("提示", "当前次数不足，提升会员等级，可额外获得机会。", {"去提升", "不了"},
                                    Keep([this] { game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2}); }));
    }
    game.Get<Ui>().Notice("提示", "您的招财次数已经用完！");
  }
};

}  // namespace

void RegisterLuckyCat(Ui& ui) { ui.AddClass<LuckyCat>(UI_LUCKY_CAT); }

}  // namespace perlan::client
