// The garden shop: seeds, garden items, flowerpots and the goods paid in garden coins, ten to a page, and the way to
// the chat bubbles. The rule checks money and garden level; the level of fame, the VIP pots and the order of the pots
// are the shop's own gates.
#include <algorithm>
#include <cmath>

#include "client/channel/windows.h"
#include "client/garden/ui/screens.h"
#include "client/garden/windows.h"
#include "client/ibshop/windows.h"
#include "client/item/exchange_window.h"
#include "client/player/player.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/shared/pager.h"
#include "client/ui/screen.h"
#include "core/activity/settings.h"
#include "core/garden/garden.h"
#include "core/item/item.h"
#include "core/item/protocol.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

// Must equal ROWS times COLUMNS, 2 by 5, so that a full page just fills its grid.
constexpr int PER_PAGE = 10;
constexpr int ROWS = 2;
constexpr int COLUMNS = 5;
constexpr int PAGE_POTS = 2;
// One past the last index of GRIDS: this page has no grid, and Activate handles it before the
// range check.
constexpr int PAGE_BUBBLES = 4;
constexpr char TITLE[] = "提示";
constexpr char POT_PICTURE[] = "image/ui/garden/garden_tubs";

enum Tag : int { TAG_BG = 1, TAG_PICTURE, TAG_SHADE, TAG_MARK, TAG_NAME, TAG_PRICE_ICON, TAG_PRICE, TAG_TEXT };

// The index is the page number, and List decides by it: 0 holds seeds, 1 garden items, 2
// flowerpots and 3 the goods from the garden exchange setting.
constexpr const char* GRIDS[] = {"GrdStuff", "GrdDrawing", "GrdPot", "GrdSpc"};

// A row of any page, with its place in the unsorted list.
struct ShopGoods {
  // List sets either id or pos, never both: pos on the pot page, id on the others. Touch and the
  // pot code read them unchecked on the strength of that.
  std::optional<int> id;   // an item
  std::optional<int> pos;  // a flowerpot
  std::string name;
  std::string pic;
  Number price1 = 0;
  Number price2 = 0;
  Number price_garden_money = 0;
  int garden_level = 0;
  std::optional<int> req_rank;
  Number fame = 0;
  int index = 0;
};

ShopGoods ItemGoods(const core::ItemSetting& item) {
  return {.id = item.id,
          .name = item.name,
          .pic = item.pic,
          .price1 = item.price1,
          .price2 = item.price2,
          .price_garden_money = item.price_garden_money,
          .garden_level = item.garden_level,
          .req_rank = item.req_rank};
}

// Activate lists and sorts the goods of a page and hands their count to pager_, whose callback is
// Draw. Touch applies the shared level and fame gates, then goes on to TouchPot and BuyPot or to
// the exchange window and BuyItem. nextPot_ ties drawing to touching: DrawPot finds the pot that
// is for sale, and TouchPot refuses the others.
class GardenShop final : public Window {
 public:
  using Window::Window;

  void OnOpen(const GardenShopArgs& args) {
    for (const auto& [level, row] : core.Get<core::Vip>().GetVipLevelSetting())
      vipPots_.try_emplace(row.flowerpot, level);
    CloseOn("BtnClose");
    OnClick("BtnPop", [this] { pages_.SetActivePageIdx(PAGE_BUBBLES); });
    for (int page = 0; page < Count(GRIDS); ++page) {
      Bind<Grid>(GRIDS[page]).OnTouch([this](int index) { Touch(index); });
    }
    int page = args.nPage.value_or(0);
    if (game.Get<Client>().IsNixaAudit()) {
      Hide("BtnPop");
      // With the button hidden, a request to open straight on the bubbles falls back to page 0, so
      // that way in is closed too.
      if (page == PAGE_BUBBLES) page = 0;
    }
    RefreshGardenCoin(true);
    pages_.OnPageActive([this](int index) { Activate(index); });
    pages_.SetActivePageIdx(page);
  }

 private:
  void RefreshGardenCoin(bool noStep) {
    const Label count = Bind<Label>("TxtCount");
    // At opening the number is just set. Drawing waits for Activate, as goods_ is still empty
    // here.
    if (noStep) return count.SetTxt(core.Get<core::Me>().GetGardenCoin());
    count.RollTo(core.Get<core::Me>().GetGardenCoin(), 1);
    Draw();
  }

  void Activate(int page) {
    if (page == PAGE_BUBBLES) {
      // The callback is run after this window has closed, so it captures the Game and not this.
      Game& owner = game;
      game.Get<Ui>().OpenWindow(UI_CHAT_POP, {.fnReopen = [&owner] { owner.Get<Ui>().OpenWindow(UI_GARDEN_SHOP); }});
      return Close();
    }
    if (page < 0 || page >= Count(GRIDS)) return;
    page_ = page;
    // Dropped before the pots are drawn again, because DrawPot only ever sets it and an old
    // position would linger.
    if (page == PAGE_POTS) nextPot_.reset();
    goods_ = List(page);
    // Numbered before sorting, so that index keeps the place in the list as it was built.
    for (int index = 0; index < Count(goods_); ++index) goods_[index].index = index;
    // Sorts by garden level, then item id, then the original place. Pots have no id, so pots with
    // levels 1, 3 and 3 keep their listed order. DrawPot depends on this, as it takes the entry
    // before a pot for the one to buy first.
    std::stable_sort(goods_.begin(), goods_.end(), [](const ShopGoods& a, const ShopGoods& b) {
      if (a.garden_level != b.garden_level) return a.garden_level < b.garden_level;
      if (a.id && b.id && *a.id != *b.id) return *a.id < *b.id;
      return a.index < b.index;
    });
    pager_.Show(Count(goods_));
  }

  std::vector<ShopGoods> List(int page) const {
    std::vector<ShopGoods> list;
    if (page == PAGE_POTS) {
      for (const core::FlowerpotSetting& pot : core.Get<core::Garden>().GetFlowerpotSetting()) {
        if (pot.no_buy) continue;
        list.push_back({.pos = pot.pos,
                        .name = pot.name,
                        .price1 = pot.price1,
                        .price2 = pot.price2,
                        .garden_level = pot.garden_level,
                        .req_rank = pot.req_rank,
                        .fame = pot.fame});
      }
      return list;
    }
    if (page == 3) {
      for (const auto& [id, row] : core.Get<core::Garden>().GetGardenExchangeSetting()) {
        const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(id);
        if (!item || item->no_buy) continue;
        // The row names the good and its fame rank; without a name the cell shows the item's own.
        ShopGoods goods = ItemGoods(*item);
        goods.name = row.name.value_or("");
        // The item's own prices are cleared because DrawPrice prefers them; left in place, they
        // would hide the price in garden coins.
        goods.price1 = goods.price2 = 0;
        goods.price_garden_money = row.price_garden_money;
        goods.garden_level = row.garden_level;
        goods.req_rank = row.req_rank;
        list.push_back(std::move(goods));
      }
      return list;
    }
    const core::ItemType type = page == 0 ? core::ITEM_TYPE_FLOWER_SEED : core::ITEM_TYPE_GARDEN_ITEM;
    for (const core::ItemSetting* item : core.Get<core::Item>().GetItemSettingByType(type)) {
      if (!item->no_buy) list.push_back(ItemGoods(*item));
    }
    return list;
  }

  int VipPots() const {
    const core::VipLevelSetting* row =
        core.Get<core::Vip>().GetVipLevelSetting(core.Get<core::Me>().GetBaseAttrib().nVipLevel);
    // Without a setting for the player's VIP level no pots are allowed, so every pot with a pos
    // above 0 counts as locked.
    return row ? row->flowerpot : 0;
  }

  // The lowest level with exactly that many pots, else the lowest with more.
  int VipFor(int pots) const {
    // With 3 pots at level 1 and 5 pots at level 4, asking for 3 gives 1, asking for 4 gives 4,
    // and asking for 6 gives 0, as no level reaches it.
    if (const int* level = Find(vipPots_, pots)) return *level;
    const auto more = vipPots_.upper_bound(pots);
    return more == vipPots_.end() ? 0 : more->second;
  }

  void Draw() {
    // Each page has a grid of its own, which the host may draw again while another page shows: only the shown page's
    // goods are at hand, and the page is drawn anew when it is chosen again. A page keeps its two rows of five however
    // few goods it holds.
    Bind<Grid>(GRIDS[page_])
        .FillRows(pager_.shown(), ROWS, COLUMNS,
                  [this, page = page_, first = pager_.first()](const Cell& cell, int index) {
                    const int position = first + index;
                    // On the second page first is 10, so cell 3 stands for position 13; with 12
                    // goods it stays blank.
                    if (page != page_ || position >= Count(goods_)) return;
                    page == PAGE_POTS ? DrawPot(cell, position) : DrawGoods(cell, goods_[position]);
                  });
  }

  void DrawPrice(const Cell& cell, const ShopGoods& goods) const {
    // The first positive price wins: money1, then money2. Garden coins are the fallback and are
    // drawn even when that price is 0.
    if (goods.price1 > 0) {
      cell.SetImageObj(TAG_PRICE_ICON, "image/ui/player/money1_size_2");
      cell.SetTextObj(TAG_PRICE, goods.price1);
    } else if (goods.price2 > 0) {
      cell.SetImageObj(TAG_PRICE_ICON, "image/ui/player/money2_size_2");
      cell.SetTextObj(TAG_PRICE, goods.price2);
    } else {
      cell.SetImageObj(TAG_PRICE_ICON, "image/ui/garden/garden_money_icon_1_size_3");
      cell.SetTextObj(TAG_PRICE, goods.price_garden_money);
    }
  }

  // Pots are bought in order, so only the first that isn't owned has a price.
  void DrawPot(const Cell& cell, int position) {
    const ShopGoods& pot = goods_[position];
    cell.ClearObj();
    cell.SetImageObj(TAG_BG, "image/ui/common/frame_size_4_9sprite");
    cell.SetImageObj(TAG_PICTURE, POT_PICTURE);
    // With the first two pots owned, the third is the one for sale and those after it get only the
    // shade. The first pot has none before it and skips the test.
    if (position > 0 && !core.Get<core::Me>().GetGardenTub(*goods_[position - 1].pos)) {
      return cell.SetImageObj(TAG_SHADE, "image/ui/common/shade_base_9sprite");
    }
    // Returns without setting nextPot_, so a pot behind the VIP level is never recorded as the one
    // for sale.
    if (*pot.pos > VipPots()) {
      cell.SetImageObj(TAG_SHADE, "image/ui/common/shade_base_9sprite");
      cell.SetImageObj(TAG_MARK, Text("image/ui/share/share_vip_icon_", VipFor(*pot.pos)));
      return cell.SetTextObj(TAG_TEXT, "解锁");
    }
    cell.SetTextObj(TAG_NAME, pot.name);
    // A pot without a price in money1 or money2 gets the same mark as an owned one.
    if (core.Get<core::Me>().GetGardenTub(*pot.pos) || (pot.price1 <= 0 && pot.price2 <= 0)) {
      return cell.SetImageObj(TAG_MARK, "image/ui/item/exchange_acquired_icon");
    }
    DrawPrice(cell, pot);
    nextPot_ = position;
  }

  void DrawGoods(const Cell& cell, ShopGoods& goods) const {
    cell.ClearObj();
    cell.SetImageObj(TAG_BG, "image/ui/common/frame_size_4_9sprite");
    cell.SetImageObj(TAG_PICTURE, Text(goods.pic, "_size_2"));
    if (core.Get<core::Me>().GetGardenLevel().level < goods.garden_level) {
      cell.SetImageObj(TAG_SHADE, "image/ui/common/shade_base_9sprite");
      cell.SetImageObj(TAG_MARK, "image/ui/avatar/avatar_lock");
      return cell.SetTextObj(TAG_TEXT, Text(goods.garden_level, "级"));
    }
    // The name is written back into goods_, which is why goods isn't const. Exchange goods may
    // come from List with an empty name, and Touch uses the name in its notice about fame.
    if (goods.name.empty() && goods.id) {
      if (const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(*goods.id)) goods.name = item->name;
    }
    cell.SetTextObj(TAG_NAME, goods.name);
    DrawPrice(cell, goods);
  }

  void Touch(int index) {
    const int position = pager_.first() + index;
    if (position >= Count(goods_)) return;
    // Taken as a copy, so the notices and windows below don't depend on goods_ staying as it is.
    const ShopGoods goods = goods_[position];
    if (core.Get<core::Me>().GetGardenLevel().level < goods.garden_level) {
      return game.Get<Ui>().Notice(TITLE, "您的花园等级不足，赶快提升花园等级吧！");
    }
    // This gate covers pots and goods alike and applies only where a rank is required; an equal
    // rank passes.
    if (goods.req_rank && core.Get<core::Me>().GetBaseAttrib().nRank < *goods.req_rank) {
      const core::RankSetting* rank = core.Get<core::Player>().GetRankSetting(*goods.req_rank);
      return game.Get<Ui>().Notice(
          TITLE, Text("当前名望不够，购买", goods.name, "需要名望达到", rank ? rank->name : std::string()));
    }
    // Pots have to leave here, because the exchange window below reads goods.id, which they don't
    // have.
    if (page_ == PAGE_POTS) return TouchPot(position);
    game.Get<Ui>().OpenWindow(UI_ITEM_EXCHANGE,
                              {.goods = {core::GoodsKind::Item, *goods.id},
                               .terms = Exchange<TYPE_GARDEN_SHOP>{
                                   .price = {goods.price1, goods.price2, goods.price_garden_money},
                                   .fnCallback = Keep([this, id = *goods.id](int count) { BuyItem(id, count); })}});
  }

  void TouchPot(int position) {
    const ShopGoods pot = goods_[position];
    if (core.Get<core::Me>().GetGardenTub(*pot.pos)) return;
    // Refuses any pot but the one that DrawPot marked. When the next pot is behind the VIP level,
    // nextPot_ is empty and the VIP test below answers instead.
    if (nextPot_ && *nextPot_ != position) {
      return game.Get<Ui>().Notice(TITLE, Text("请先购买", *nextPot_ < Count(goods_) ? goods_[*nextPot_].name : ""));
    }
    if (*pot.pos > VipPots()) {
      return game.Get<Ui>().Confirm("解锁", "您的会员等级不足，无法解锁！", {"去提升", "确定"}, Keep([this] {
                                      game.Get<Ui>().OpenWindow(
                                          UI_IBSHOP, {.nPage = IBSHOP_MONEY2, .fnCallback = Keep([this] { Draw(); })});
                                    }));
    }
    // CheckMoney gets both prices, while the question below names only one, money1 ahead of money2
    // as in DrawPrice.
    if ((pot.price1 > 0 || pot.price2 > 0) && !game.Get<Player>().CheckMoney(pot.price1, pot.price2)) return;
    const std::string cost = pot.price1 > 0   ? Text("花费", pot.price1, "现金")
                             : pot.price2 > 0 ? Text("花费", pot.price2, "钻石")
                                              : std::string();
    game.Get<Ui>().Confirm(TITLE, Text("确定要", cost, "购买", pot.name, "吗？"), Keep([this, pot] { BuyPot(pot); }));
  }

  void BuyPot(const ShopGoods& pot) {
    if (!game.Get<Client>().PostSync(core::action::BUY_GARDEN_ITEM, {.flowerpot = pot.pos, .count = 1})) {
      return game.Get<Ui>().Notice(TITLE, "购买失败！");
    }
    Game& owner = game;
    // The notice may outlast the shop, so its callback captures the Game and the fame by value and
    // not this.
    game.Get<Ui>().Notice(TITLE, Text("成功购买了", pot.name), [&owner, fame = pot.fame] {
      owner.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nFame = fame}});
    });
    // Reset so that Draw can find the following pot. If that one is locked nothing sets nextPot_,
    // and the old value would tell the player to buy a pot they already own.
    nextPot_.reset();
    Draw();
  }

  void BuyItem(int id, int count) {
    if (count <= 0) return;
    if (!game.Get<Client>().PostSync(core::action::BUY_GARDEN_ITEM, {.id = id, .count = count})) {
      return game.Get<Ui>().Notice(TITLE, "购买失败！");
    }
    game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nItemId = id, .nItemCount = count}});
    // Rolls the coin count to its new value and redraws the page; BuyPot calls Draw itself, as
    // pots aren't paid in garden coins.
    RefreshGardenCoin(false);
  }

  Pages pages_ = Bind<Pages>("PageExchange");
  Pager pager_{*this, PER_PAGE, [this] { Draw(); }, {.typed = "BtnPage"}};
  std::vector<ShopGoods> goods_;
  std::map<int, int> vipPots_;  // pots to the lowest VIP level with that many
  int page_ = 0;
  // A position in the sorted goods_, not a pot's pos. It is empty until DrawPot has met a pot with
  // a price that can be bought now.
  std::optional<int> nextPot_;  // in the list
};

}  // namespace

void RegisterGardenShop(Ui& ui) { ui.AddClass<GardenShop>(UI_GARDEN_SHOP); }

}  // namespace perlan::client
