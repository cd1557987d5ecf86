/*
 * Turns a shop's list of costume ids into entries and shelves for the screens, prices them and
 * buys them. An entry keeps its 1-based place in the full list from listing to purchase, since the
 * buy action names a piece by that place. Prices start from the VIP level's factor, which a
 * ticket's discount replaces. A purchase checks the total first and then posts the pieces one at a
 * time, so it can end with only the first few bought.
 */
#include "client/shop/shop.h"

#include <algorithm>

#include "client/game.h"
#include "client/ibshop/windows.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/shop/ui/screens.h"
#include "client/ui/ui.h"
#include "core/avatar/avatar.h"
#include "core/me/me.h"
#include "core/shop/protocol.h"
#include "core/shop/shop.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

struct ShelfClasses {
  const char* grid;
  std::vector<int> classes;
};

// The scene shop's tabs, in the order of the class bar and then the jewellery bar.
const std::vector<ShelfClasses>& SceneShelfClasses() {
  // No class stands on two shelves, so a costume shows up once at most: class 34 goes to GrdCoat
  // alone.
  static const std::vector<ShelfClasses> shelves{
      {"GrdSuit", {19, 32}},  {"GrdOutCoat", {22}},  {"GrdCoat", {15, 34}}, {"GrdPants", {13, 20, 35}},
      {"GrdShoes", {14, 12}}, {"GrdBag", {26, 33}},  {"GrdNeck", {24}},     {"GrdHand", {23, 18}},
      {"GrdFace", {25, 28}},  {"GrdHead", {30, 37}}, {"GrdBack", {36, 3}},
  };
  return shelves;
}

}  // namespace

void Shop::Register() { RegisterShopScreens(game.Get<Ui>()); }

std::optional<int> Shop::FindShopId(std::string_view scene) const {
  std::optional<int> found;
  const std::vector<core::ShopInfo>& shops = core.Get<core::Shop>().GetShopInfo();
  for (int i = 0; i < Count(shops); ++i) {
    // The id is the row's position plus one, and the loop runs on after a match: with matches at i
    // = 1 and i = 4 the result is 5.
    if (shops[i].scene == scene) found = i + 1;
  }
  return found;
}

std::vector<ShopGoodsEntry> Shop::ListGoods(int shopId) const {
  std::vector<ShopGoodsEntry> goods;
  const std::vector<int>* list = core.Get<core::Shop>().GetShopSetting(shopId);
  if (!list) return goods;
  for (int index = 1; index <= Count(*list); ++index) {
    const int id = (*list)[index - 1];
    const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(id);
    // Skipped ids still use up their index: if the second of three is skipped, the entries carry 1
    // and 3. Dropping ids without a setting lets the other methods dereference tbSetting
    // unchecked.
    if (!costume || core.Get<core::Avatar>().GetSpecialAvatar2Suit(id)) continue;
    goods.push_back({index, costume});
  }
  return goods;
}

std::vector<ShopShelf> Shop::ScenesShelves(int shopId) const {
  std::vector<ShopShelf> shelves;
  const std::vector<ShopGoodsEntry> goods = ListGoods(shopId);
  for (const ShelfClasses& shelf : SceneShelfClasses()) {
    // A shelf is added even if nothing fits it, and a costume whose class is on no shelf is left
    // out.
    ShopShelf& shown = shelves.emplace_back(ShopShelf{shelf.grid, {}});
    for (const ShopGoodsEntry& entry : goods) {
      const auto& classes = shelf.classes;
      if (std::find(classes.begin(), classes.end(), entry.tbSetting->classid) != classes.end()) {
        shown.goods.push_back(entry);
      }
    }
    // Lowest required level first; the stable sort leaves equal levels in the shop's own order.
    std::stable_sort(shown.goods.begin(), shown.goods.end(), [](const ShopGoodsEntry& a, const ShopGoodsEntry& b) {
      return a.tbSetting->req_lv < b.tbSetting->req_lv;
    });
  }
  return shelves;
}

std::vector<ShopShelf> Shop::AdvancedShelves(int shopId) const {
  std::vector<ShopShelf> shelves{{"GrdPerlan", {}}, {"GrdOutCoat", {}}};
  for (const ShopGoodsEntry& entry : ListGoods(shopId)) {
    shelves[entry.tbSetting->perlan_style == 1 ? 0 : 1].goods.push_back(entry);
  }
  const bool starter = game.Get<Client>().IsStarterEdition();
  for (ShopShelf& shelf : shelves) {
    std::stable_sort(shelf.goods.begin(), shelf.goods.end(),
                     [starter](const ShopGoodsEntry& a, const ShopGoodsEntry& b) {
                       // In the starter edition the costumes marked `start` come first, whatever
                       // their VIP level; after that the lower VIP level, then the place in the
                       // list.
                       if (starter && a.tbSetting->start != b.tbSetting->start) return a.tbSetting->start;
                       if (a.tbSetting->req_vip != b.tbSetting->req_vip)
                         return a.tbSetting->req_vip < b.tbSetting->req_vip;
                       return a.nGoodsIndex < b.nGoodsIndex;
                     });
  }
  return shelves;
}

Number Shop::VipFactor() const {
  const core::VipLevelSetting* vip =
      core.Get<core::Vip>().GetVipLevelSetting(core.Get<core::Me>().GetBaseAttrib().nVipLevel);
  // A level without a row pays the full price.
  return vip ? vip->avatar_discounts : 1;
}

Number Shop::Reduced(Number listPrice, Number factor) {
  // The factor becomes whole hundredths before it is applied, because 0.29 * 100 is held as
  // slightly under 29 and a list price of 100 would otherwise come to 28. The price itself is
  // rounded down: 99 at 0.85 is 84.15, so 84.
  const Number hundredths = std::floor(factor * 100 + 0.5);
  return std::floor(listPrice * hundredths / 100);
}

core::Price Shop::PriceOf(const std::vector<ShopGoodsEntry>& goods, std::optional<int> ticket,
                          std::optional<core::MoneyType> money) const {
  Number factor = VipFactor();
  if (ticket && money) {
    // The ticket's discount takes the place of the VIP factor and is not multiplied with it; a
    // ticket without a row leaves the VIP factor in force.
    if (const core::SaleTicketInfo* row = core.Get<core::Shop>().GetSaleTicket(*money, *ticket)) factor = row->discount;
  }
  core::Price price;
  for (const ShopGoodsEntry& entry : goods) {
    // Each piece is rounded down by itself, so two pieces of 15 at 0.9 cost 13 + 13 = 26, not 27.
    price.cash += Reduced(entry.tbSetting->price1, factor);
    price.diamonds += Reduced(entry.tbSetting->price2, factor);
  }
  return price;
}

Number Shop::Money3PriceOf(const std::vector<ShopGoodsEntry>& goods, std::optional<int> ticket) const {
  Number factor = VipFactor();
  if (ticket) {
    if (const core::SaleTicketInfo* row = core.Get<core::Shop>().GetSaleTicket(core::MONEY_TYPE_MONEY3, *ticket))
      factor = row->discount;
  }
  Number sum = 0;
  // Only price2 counts here; a piece with just a cash price adds 0.
  for (const ShopGoodsEntry& entry : goods) sum += Reduced(entry.tbSetting->price2, factor);
  return sum;
}

// Each piece its own action; a refused one is not bought, and what comes after it is not posted.
std::vector<ShopGoodsEntry> Shop::PostEach(int shopId, const std::vector<ShopGoodsEntry>& goods,
                                           std::optional<int> ticket) {
  // The result is always a leading run of `goods` in the same order, which lets BuyAdvancedGoods
  // match bodies to pieces by position.
  std::vector<ShopGoodsEntry> bought;
  for (const ShopGoodsEntry& entry : goods) {
    if (!game.Get<Client>().PostSync(core::action::SHOP_BUY,
                                     {.nShopId = shopId, .nGoodsIndex = entry.nGoodsIndex, .nSaleTicket = ticket})) {
      break;
    }
    bought.push_back(entry);
  }
  return bought;
}

bool Shop::BuyGoods(int shopId, const std::vector<ShopGoodsEntry>& goods, std::optional<int> ticket,
                    std::optional<core::MoneyType> money, Callback mallClosed) {
  const core::Price price = PriceOf(goods, ticket, money);
  if (!game.Get<Player>().CheckMoney(price.cash, price.diamonds, std::move(mallClosed))) return false;
  // False can also mean a partial purchase: the pieces before the refused one stay bought.
  return PostEach(shopId, goods, ticket).size() == goods.size();
}

bool Shop::BuyAdvancedGoods(int shopId, const std::vector<ShopGoodsEntry>& goods, std::optional<int> ticket,
                            Callback mallClosed) {
  const int vip = core.Get<core::Me>().GetBaseAttrib().nVipLevel;
  for (const ShopGoodsEntry& entry : goods) {
    // One piece above the player's VIP level stops the whole purchase before any money check or
    // post.
    if (vip >= entry.tbSetting->req_vip) continue;
    Ui& ui = game.Get<Ui>();
    game.Get<Ui>().Confirm("提示", "您的会员等级无法进行购买，是否提升会员等级继续购买？", {"去提升", "不了"},
                           [&ui] { ui.OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2}); });
    return false;
  }
  if (!game.Get<Player>().CheckMoney3(Money3PriceOf(goods, ticket), std::move(mallClosed))) return false;
  // The bodies a piece brings are those its style has and the player lacks before the purchase.
  std::vector<std::vector<std::string>> bodies;
  for (const ShopGoodsEntry& entry : goods) {
    // Added before the checks below can skip the piece, so that bodies[i] belongs to goods[i] even
    // when it brings nothing.
    std::vector<std::string>& names = bodies.emplace_back();
    const core::CostumeSetting& costume = *entry.tbSetting;
    if (!costume.gift_body || !costume.body_style) continue;
    for (const auto& [id, body] : core.Get<core::Avatar>().GetCostumeSetting()) {
      if (body.classid == 1 && body.body_style == costume.body_style && !core.Get<core::Me>().GetCostumeStatus(id)) {
        names.push_back(body.name);
      }
    }
  }
  const std::vector<ShopGoodsEntry> bought = PostEach(shopId, goods, ticket);
  std::vector<std::string> announced;
  // Walks the bought pieces only, so the bodies of a refused piece and of those after it are not
  // announced.
  for (int i = 0; i < Count(bought); ++i) announced.insert(announced.end(), bodies[i].begin(), bodies[i].end());
  AnnounceBodies(std::move(announced));
  return bought.size() == goods.size();
}

void Shop::AnnounceBodies(std::vector<std::string> names) {
  if (names.empty()) return;
  const std::string first = names.front();
  names.erase(names.begin());
  // The callback holds its own copy of the remaining names and calls this method again, one name
  // shorter, until the list is empty.
  game.Get<Ui>().Notice("奖励信息", Text("恭喜你获得了“", first, "”，可在化妆间查看。"),
                        [this, names] { AnnounceBodies(names); });
}

std::string Shop::AdvancedLeaveText(const std::vector<ShopGoodsEntry>& unowned) const {
  // Priced without a ticket, at the VIP factor. The advanced shop's screen takes the empty text as
  // a sign to show no box and stay open.
  const Number sum = Money3PriceOf(unowned);
  if (sum <= 0) return "";
  const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
  return Text("你需要支付", sum, "付费钻石购买身上的服饰，或者宽衣离开。(当前拥有", base.nMoney2 + base.nMoney3,
              "钻石，其中有", base.nMoney3, "付费钻石、", base.nMoney2, "免费钻石)");
}

}  // namespace perlan::client
