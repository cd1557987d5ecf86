#include "client/shop/windows.h"
#include "client/scene/scene.h"
#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// VIP level 5 pays 95 of a hundred.
constexpr char VIP5[] = R"({"base": {"recharge": 5000, "money1": 100, "money2": 5000, "money3": 5000}})";

// The shop of `scene` with its goods, for a player with `save`.
template <class Api>
WindowCase ShopIn(WindowId<NoArgs, Api> shop, std::string state, std::string scene, Value save) {
  return RowOpenedBy(shop, std::move(state),
                     [shop, scene = std::move(scene), save = std::move(save)](EveryWindow& test) {
                       test.Login(save);
                       test.game().Get<Scene>().LoadScene(scene);
                       test.Wait({.seconds = 3});
                       test.game().Get<Ui>().CloseOtherWindow();
                       test.game().Get<Ui>().OpenWindow(shop);
                     });
}

}  // namespace

WINDOW_ROWS(Shop, Row(UI_SHOP), Row(UI_SHOP_ADVANCE),
            // A VIP in a scene with a shop: the goods at the VIP price, with locks above her level.
            ShopIn(UI_SHOP, "VipInShop", "sh_shop", RichSave(VIP5)),
            // A new player without a penny: the goods above her level are locked.
            ShopIn(UI_SHOP, "NewPlayer", "sh_shop", NewSave()),
            ShopIn(UI_SHOP_ADVANCE, "VipInShop", "taiwan_shop", RichSave(VIP5)),
            // The starter edition keeps the costumes beyond it behind a placeholder that offers the full game.
            RowOpenedBy(UI_SHOP_ADVANCE, "StarterEdition",
                        [](EveryWindow& test) {
                          test.host.app.data.bStarterEdition = true;
                          test.Login(RichSave(VIP5));
                          test.game().Get<Scene>().LoadScene("taiwan_shop");
                          test.Wait({.seconds = 3});
                          test.game().Get<Ui>().CloseOtherWindow();
                          test.game().Get<Ui>().OpenWindow(UI_SHOP_ADVANCE);
                        }),
            // At guide step 12 the guide covers the shop and tries the first dress on.
            ShopIn(UI_SHOP, "GuideTriesOn", "sh_shop",
                   RichSave(R"({"base": {"recharge": 5000, "money1": 5000}, "guide": {"status": 12}})")));

}  // namespace perlan::client
