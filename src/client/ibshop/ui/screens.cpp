/*
 * Registers the mall's window classes with the Ui in one call and picks the recharge goods for its
 * grids.
 */
#include "client/ibshop/ui/screens.h"

#include "client/game.h"
#include "client/runtime/client.h"
#include "core/ibshop/ibshop.h"
#include "core/view.h"

namespace perlan::client {

void RegisterIbShopScreens(Ui& ui) {
  RegisterMall(ui);
  RegisterMallForReview(ui);
  RegisterChargeOne(ui);
  RegisterVipTips(ui);
  RegisterSceneEffect(ui);
}

// In the store-review presentation the one-yuan packs are listed too.
std::vector<const core::RechargeGoods*> ListMallGoods(const Game& game) {
  // The pointers lead into core's settings rows and own nothing, so they must not outlive those
  // rows.
  std::vector<const core::RechargeGoods*> goods;
  const bool review = game.Get<Client>().IsNixaAudit();
  for (const auto& [id, row] : game.core.Get<core::IbShop>().GetRechargeSetting()) {
    // Id 899 is listed either way, 900 only under review.
    if (review || id < 900) goods.push_back(&row);
  }
  return goods;
}

}  // namespace perlan::client
