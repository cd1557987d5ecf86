// The costume shops of the city: which shop a scene has, what it sells at which price, and the purchase. The
// screens that try the goods on are the dress-up screen with the shop's options; this is all they ask of the shop.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/group.h"
#include "client/ui/window_id.h"
#include "core/item/constants.h"
#include "core/shared/goods.h"

namespace perlan::core {
struct CostumeSetting;
}

namespace perlan::client {

// A costume on sale, by its place in the shop's list.
struct ShopGoodsEntry {
  int nGoodsIndex = 0;  // from 1
  const core::CostumeSetting* tbSetting = nullptr;
};

// The scene shop's goods by grid, or the advanced shop's.
struct ShopShelf {
  std::string grid;
  std::vector<ShopGoodsEntry> goods;
};

class Shop final : public Group {
 public:
  static constexpr int SLOT = 49;
  using Group::Group;

  void Register() override;

  // The shop of the scene: the last row that names it.
  std::optional<int> FindShopId(std::string_view scene) const;
  // Every piece but those of a special suit, from 1 in the list the player sees.
  std::vector<ShopGoodsEntry> ListGoods(int shopId) const;
  std::vector<ShopShelf> ScenesShelves(int shopId) const;
  std::vector<ShopShelf> AdvancedShelves(int shopId) const;

  // The VIP level's factor, and the price that it or a ticket's leaves of a list price.
  Number VipFactor() const;
  static Number Reduced(Number listPrice, Number factor);
  // What a scene shop charges for some pieces, in cash and diamonds.
  core::Price PriceOf(const std::vector<ShopGoodsEntry>& goods, std::optional<int> ticket = {},
                      std::optional<core::MoneyType> money = {}) const;
  // What the advanced shop charges, in paid diamonds.
  Number Money3PriceOf(const std::vector<ShopGoodsEntry>& goods, std::optional<int> ticket = {}) const;

  // Checks the money, which may lead to the mall (`mallClosed` runs when it closes), and posts one "shop_buy" a
  // piece. True when every piece was bought; it stops at the first that the rule refuses.
  bool BuyGoods(int shopId, const std::vector<ShopGoodsEntry>& goods, std::optional<int> ticket = {},
                std::optional<core::MoneyType> money = {}, Callback mallClosed = {});
  // The same in paid diamonds, with the VIP level checked first; the bodies that came with the pieces bought are
  // announced one box after another.
  bool BuyAdvancedGoods(int shopId, const std::vector<ShopGoodsEntry>& goods, std::optional<int> ticket = {},
                        Callback mallClosed = {});

  // The leaving box's text; empty when there is nothing to pay.
  std::string AdvancedLeaveText(const std::vector<ShopGoodsEntry>& unowned) const;

 private:
  std::vector<ShopGoodsEntry> PostEach(int shopId, const std::vector<ShopGoodsEntry>& goods, std::optional<int> ticket);
  void AnnounceBodies(std::vector<std::string> names);
};

}  // namespace perlan::client
