// The costume shop of a city scene and the advanced shop: the dress-up screen with a shop's goods, its prices and its
// purchase. The advanced shop charges paid diamonds only.
#include "client/achievement/windows.h"
#include "client/avatar/dress_up.h"
#include "client/avatar/ui/screens.h"
#include "client/main_screen/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/shop/shop.h"
#include "client/shop/ui/screens.h"
#include "client/shop/windows.h"
#include "client/ui/screen.h"
#include "core/activity/constants.h"
#include "core/avatar/settings.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int GUIDE_SHOP_STEP = 12;
constexpr int GUIDE_AFTER_SHOP_STEP = 13;
constexpr Number VIP_BADGE_SCALE = 0.54;
// Above the cell's frame and its buttons, which take the tags below.
constexpr int TAG_VIP_BADGE = 20;

std::vector<DressUpTab> SceneShopTabs() {
  return {
      {0, 0, "GrdSuit", {19, 32}},  {0, 1, "GrdOutCoat", {22}},
      {0, 2, "GrdCoat", {15, 34}},  {0, 3, "GrdPants", {13, 20, 35}},
      {0, 4, "GrdShoes", {14, 12}}, {0, 5, "GrdBag", {26, 33}},
      {0, 6, "", {}, "", 1},        {1, 0, "", {}, "", 0},
      {1, 1, "GrdNeck", {24}},      {1, 2, "GrdHand", {23, 18}},
      {1, 3, "GrdFace", {25, 28}},  {1, 4, "GrdHead", {30, 37}},
      {1, 5, "GrdBack", {36, 3}},
  };
}

std::vector<DressUpGoods> AsDressUp(const std::vector<ShopGoodsEntry>& entries) {
  std::vector<DressUpGoods> goods;
  for (const ShopGoodsEntry& entry : entries) goods.push_back({entry.tbSetting, entry.nGoodsIndex});
  return goods;
}

std::vector<ShopGoodsEntry> AsShop(const std::vector<DressUpGoods>& goods) {
  std::vector<ShopGoodsEntry> entries;
  for (const DressUpGoods& piece : goods) entries.push_back({piece.nGoodsIndex, piece.tbSetting});
  return entries;
}

// What both shops share: the shop of the scene, leaving, and the outfit put on at closing.
class ShopScreen : public DressUp {
 public:
  using DressUp::DressUp;

 protected:
  void StartShop(DressUpOptions options) {
    shopId_ = game.Get<Shop>().FindShopId(game.Get<Scene>().GetCurrentScene());
    options.likeFromGuideStep = std::nullopt;
    options.listsAtOpening = true;
    options.cancelEndsSearchOnly = true;
    Start(options, core.Get<core::Me>().GetWearing());
    OnClick("BtnClose", [this] { PressClose(); });
    OnClick("BtnUndress", [this] { Undress(core.Get<core::Me>().GetWearing()); });
    UpdateVipSale(*this);
    Hide("GrdSearch");
    if (!shopId_) HideTabs(options);
  }

  // Pieces not owned that cost nothing at the VIP price can't be paid for on the way out, and the outfit rule would
  // not let the player wear them: the button waits until they come off.
  virtual void PressClose() {
    const DressUpBill bill = Bill();
    if (!bill.goods.empty() && bill.price.cash <= 0 && bill.price.diamonds <= 0) return;
    Leave(Leaving());
  }

  DressUpLeave Leaving() {
    return {.dressed = Keep([this] { Close(); }),
            .undressed = Keep([this] {
              RestoreOriginal();
              Close();
            }),
            .restored = Keep([this] {
              RestoreOriginal();
              Close();
            })};
  }

  bool IsGuideStep(int step) const {
    return core.Get<core::Me>().GetGuideInfo() == step && core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE;
  }

  std::optional<int> shopId_;

 private:
  // A scene without a shop leaves the window open, with no goods and no tab.
  void HideTabs(const DressUpOptions& options) {
    for (const std::string& pager : options.pagers) Hide(pager);
    for (const DressUpTab& tab : options.tabs) {
      if (!tab.grid.empty()) Hide(tab.grid);
    }
    Hide("TxtNoAvatar");
  }

  void OnDressUpClose() override {
    if (IsGuideStep(GUIDE_AFTER_SHOP_STEP) && !game.Get<Ui>().WindowVisible(UI_ACHIEVENOTIFY)) {
      game.Get<Ui>().OpenWindow(UI_RIGHTMENU);
    }
    game.Get<Avatar>().SetWearing(WornNow());
    game.Get<Scene>().RefreshPlayer();
  }
};

class CostumeShop final : public ShopScreen {
 public:
  using ShopScreen::ShopScreen;

  void OnOpen() {
    StartShop({.pagers = {"PageShop", "PageJewelry"}, .tabs = SceneShopTabs()});
    if (IsGuideStep(GUIDE_SHOP_STEP)) GuideTryOn();
  }

 private:
  std::vector<DressUpGoods> ListGoods() const override {
    if (!shopId_) return {};
    std::vector<DressUpGoods> goods = AsDressUp(game.Get<Shop>().ListGoods(*shopId_));
    std::stable_sort(goods.begin(), goods.end(), [](const DressUpGoods& a, const DressUpGoods& b) {
      return a.tbSetting->req_lv < b.tbSetting->req_lv;
    });
    return goods;
  }

  bool BuyGoods(const std::vector<DressUpGoods>& goods, std::optional<int> ticket,
                std::optional<core::MoneyType> money) override {
    return shopId_ && game.Get<Shop>().BuyGoods(*shopId_, AsShop(goods), ticket, money, Keep([this] {
      AfterMall();
      UpdateVipSale(*this);
    }));
  }

  std::optional<int> BuyGuideIndex(int cell) const override {
    return IsGuideStep(GUIDE_SHOP_STEP) && cell == 0 ? std::optional(1) : std::nullopt;
  }

  void AfterBuyOne(const DressUpGoods&, int) override {
    if (!IsGuideStep(GUIDE_SHOP_STEP)) return;
    OpenCover(game, GUIDECOVER_RIGHTTOP, "换好衣服，点击离开商店", Bind("BtnClose"), Keep([this] {
                game.Get<Ui>().CloseWindow(UI_GUIDECOVER);
                PressClose();
              }));
  }

  void GuideTryOn() {
    OpenCover(game, GUIDECOVER_LEFT, "点击换上这件衣服", Bind("GrdSuit"), Keep([this] {
                TouchCell("GrdSuit", 0);
                OpenCover(game, GUIDECOVER_LEFT, "就是这件了，点击购买", Bind("GrdSuit"), Keep([this] {
                            game.Get<Ui>().CloseWindow(UI_GUIDECOVER);
                            PressCellButton("GrdSuit", 0, BTN_BUY_TAG_IN_CELL);
                          }));
              }));
  }
};

class AdvancedShop final : public ShopScreen {
 public:
  using ShopScreen::ShopScreen;

  void OnOpen() { StartShop({.pagers = {"PageShop"}, .tabs = {{0, 0, "GrdPerlan"}, {0, 1, "GrdOutCoat"}}}); }

 private:
  std::vector<DressUpGoods> ListGoods() const override {
    if (!shopId_) return {};
    std::vector<DressUpGoods> goods;
    for (const ShopShelf& shelf : game.Get<Shop>().AdvancedShelves(*shopId_)) Append(goods, AsDressUp(shelf.goods));
    return goods;
  }

  // Celebrity styles on the first tab, every other costume on the second.
  std::string_view GridOf(const core::CostumeSetting& costume) const override {
    return costume.perlan_style == 1 ? "GrdPerlan" : "GrdOutCoat";
  }

  // The starter edition lists the costumes beyond it behind a placeholder, owned or not, and offers the full game when
  // one is touched.
  bool BeyondStarter(const core::CostumeSetting& costume) const {
    return game.Get<Client>().IsStarterEdition() && !costume.start;
  }
  ImageStack IconOf(const core::CostumeSetting& costume) const override {
    return BeyondStarter(costume) ? StarterPlaceholder() : ShopScreen::IconOf(costume);
  }
  bool BeforeTouch(const DressUpGoods& goods) override {
    if (!BeyondStarter(*goods.tbSetting)) return true;
    game.Get<Ui>().ShowUpgradeMsg("完整服饰");
    return false;
  }

  Number Money3(const DressUpGoods& goods) const {
    return Shop::Reduced(goods.tbSetting->price2, game.Get<Shop>().VipFactor());
  }

  std::string Balance() const {
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    return Text("(当前拥有", base.nMoney2 + base.nMoney3, "钻石，其中有", base.nMoney3, "付费钻石、", base.nMoney2,
                "免费钻石)");
  }

  // The owned mark or the price, and over either the lock of a costume above the player's level; the VIP level that
  // a costume asks for shows on every cell that is not locked.
  void DrawStatus(const Cell& cell, const DressUpGoods& goods, int) override {
    const core::CostumeSetting& costume = *goods.tbSetting;
    if (Owns(costume.id)) {
      cell.SetImageObj(3, "image/ui/common/complete_label");
    } else {
      DrawMoney3(cell, costume);
    }
    if (core.Get<core::Me>().GetBaseAttrib().nLevel < costume.req_lv) {
      cell.SetImageObj(13, "image/ui/avatar/costume_shade_9sprite");
      cell.SetImageObj(14, "image/ui/avatar/avatar_lock");
      cell.SetTextObj(15, Text(costume.req_lv, "级"));
      return;
    }
    if (costume.req_vip > 0) {
      cell.SetImageObj(TAG_VIP_BADGE, game.Get<Scene>().GetVipImg(costume.req_vip, 2),
                       {.x = 0.8, .y = 0.8, .scale = VIP_BADGE_SCALE});
    }
  }

  // The price is always in paid diamonds, from the diamond price alone: a costume with only a cash price shows 0.
  void DrawMoney3(const Cell& cell, const core::CostumeSetting& costume) const {
    if (costume.price2 > 0) return DrawPrice(cell, costume);
    core::CostumeSetting free = costume;
    free.price1 = 0;
    DrawPrice(cell, free);
    cell.SetImageObj(7, "image/ui/player/money2_size_2", {.x = 0.2, .y = 0.1});
  }

  void AskToBuy(const DressUpGoods& goods, int cell) override {
    if (goods.tbSetting->price2 <= 0) return ReloadShown();
    AskWithTickets(*this, {.money = core::MONEY_TYPE_MONEY3,
                           .listPrice = goods.tbSetting->price2,
                           .text = Text("是否愿意花费", Money3(goods), "付费钻石购买此件服饰", Balance(),
                                        "，也可使用贵宾券享受更多折扣"),
                           .buy = [this, goods](std::optional<int> ticket) { return BuyGoods({goods}, ticket, {}); },
                           .after =
                               [this, goods, cell] {
                                 ChangeAvatarCostume(goods);
                                 ReloadShown();
                                 AfterBuyOne(goods, cell);
                               }});
  }

  bool BuyGoods(const std::vector<DressUpGoods>& goods, std::optional<int> ticket,
                std::optional<core::MoneyType>) override {
    return shopId_ && game.Get<Shop>().BuyAdvancedGoods(*shopId_, AsShop(goods), ticket, Keep([this] {
      AfterMall();
      UpdateVipSale(*this);
    }));
  }

  // Only the paid-diamond prices of the pieces not owned are asked for.
  void PressClose() override {
    std::vector<DressUpGoods> unowned;
    for (const auto& [classId, entry] : Wearing()) {
      if (entry.tbSetting && !Owns(entry.tbSetting->id)) unowned.push_back({entry.tbSetting, entry.nGoodsIndex});
    }
    if (unowned.empty()) return Check(Leaving());
    const std::string text = game.Get<Shop>().AdvancedLeaveText(AsShop(unowned));
    if (text.empty()) return;
    game.Get<Ui>().MsgBox("支付信息", text,
                          {.nType = MB_YESNOCANCEL,
                           .tbLabel = {"立即购买", "宽衣离开", "继续挑选"},
                           .bNoSfx = true,
                           .fnCallback = Keep([this, unowned](int button) {
                             if (button == 2) {
                               RestoreOriginal();
                               return Close();
                             }
                             if (button != 1 || !BuyGoods(unowned, {}, {})) return;
                             TryOnAgain(unowned);
                             RefreshTab();
                             Check(Leaving());
                           })});
  }
};

}  // namespace

void RegisterShopScreens(Ui& ui) {
  ui.AddClass<CostumeShop>(UI_SHOP);
  ui.AddClass<AdvancedShop>(UI_SHOP_ADVANCE);
}

}  // namespace perlan::client
