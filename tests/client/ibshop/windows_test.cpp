#include "client/ibshop/windows.h"
#include "support/client/window_rows.h"
#include "support/rules/samples.h"

namespace perlan::client {
namespace {

using test::NewSave;
using test::RichSave;

// Opened for the player of `save`, with no other window open.
template <class Args, class Api>
WindowCase For(WindowId<Args, Api> id, std::string state, std::string save, std::type_identity_t<Args> args = {}) {
  return RowOpenedBy(id, std::move(state), [id, save, args](EveryWindow& test) {
    test.Login(save == "new" ? NewSave() : RichSave(save));
    test.game().Get<Ui>().CloseOtherWindow();
    test.Open(id, args);
  });
}

// Recharged up to the top VIP level.
constexpr char TOP_VIP[] = R"({"base": {"recharge": 100000}})";
// Owns the falling blossoms, not worn, for four days and five hours more.
constexpr char OWNS_BLOSSOMS[] =
    R"({"activity": {"scene_effect": {"list": [{"id": 1, "end_time": {"week": 2923, "msec": 25200000}}]}}})";

// Has bought the one-yuan pack earlier today.
constexpr char BOUGHT_ONE_YUAN_PACK[] =
    R"({"activity": {"recharge": {"recharge_limit": [{"id": 900, "time": {"week": 2922, "msec": 266000000}, "count": 1}]}}})";

}  // namespace

WINDOW_ROWS(IbShop, Row(UI_IBSHOP), Row(UI_IBSHOP_SP), Row(UI_CHARGE_ONE, {.nGoodsId = 900}), Row(UI_VIPTIPS),
            Row(UI_SCENE_EFFECT), For(UI_IBSHOP, "TopVip", TOP_VIP), For(UI_VIPTIPS, "TopVip", TOP_VIP),
            For(UI_VIPTIPS, "FourthLevel", R"({"base": {"recharge": 2000}})"),
            For(UI_IBSHOP, "EnergyPage", "new", {.nPage = IBSHOP_ENERGY}), For(UI_SCENE_EFFECT, "NewPlayer", "new"),
            For(UI_CHARGE_ONE, "BoughtToday", BOUGHT_ONE_YUAN_PACK, {.nGoodsId = 900}),
            For(UI_SCENE_EFFECT, "Owned", OWNS_BLOSSOMS),
            For(UI_SCENE_EFFECT, "Gift", "{}", {.tbFriend = EffectReceiver{.account = "200003", .name = "小美"}}));

}  // namespace perlan::client
