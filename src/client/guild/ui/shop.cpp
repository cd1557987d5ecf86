// The academy shop: goods for academy money by kind, goods for a cost item on that item's tab, ten to a page, with a
// name search over all of them.
#include <algorithm>

#include "client/avatar/avatar.h"
#include "client/channel/channel.h"
#include "client/guild/guild.h"
#include "client/guild/ui/screens.h"
#include "client/guild/windows.h"
#include "client/item/exchange_window.h"
#include "client/shared/goods_view.h"
#include "client/shared/input_box.h"
#include "client/ui/screen.h"
#include "core/avatar/settings.h"
#include "core/guild/guild.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int PER_PAGE = 10;
constexpr int COLUMNS = 5;
constexpr int COST_ITEM_TABS = 3;
constexpr int FIXED_TABS = 3;
// Indexed by tab_, so the order must match the order in which OnOpen fills tabs_: the three fixed
// kinds first, then one grid per cost item.
constexpr const char* GRIDS[] = {"GrdStuff", "GrdDrawing", "GrdCostume", "GrdExtra1", "GrdExtra2", "GrdExtra3"};
constexpr char COIN[] = "image/ui/player/gonghui_coin";
constexpr char OWNED[] = "image/ui/item/exchange_acquired_icon";
constexpr char BUY_TITLE[] = "购买信息";
constexpr int TAG_BG = 1, TAG_OWNED = 4, TAG_NAME_BG = 5, TAG_NAME = 6, TAG_PRICE_ICON = 7, TAG_PRICE = 8,
              TAG_MONEY2_ICON = 9, TAG_MONEY2 = 10, TAG_BADGE = 11, TAG_OUTLINE = 12, TAG_FRAME = 13, TAG_SHADE = 14,
              TAG_LOCK = 15, TAG_LOCK_LEVEL = 16;

// A tab without a cost is paid for in academy money; ShowBalance tells the two apart by whether
// cost is set.
struct Tab {
  std::vector<core::GuildGoods> goods;
  std::optional<core::GuildCostItem> cost;  // of a cost item's tab
};

// OnOpen fills tabs_ once. After that current_ is the list on show, a copy of one tab's goods or
// the search hits, and paging, drawing and touching all read current_, so they work the same in
// both modes. searching_ decides which grid is drawn and which balance is shown.
class GuildShop final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    // A cost item beyond the third would have neither a button nor a grid, so a longer list stops
    // the build. A shorter one is fine: the loop below hides the spare buttons.
    static_assert(core::GUILD_ITEM_EXCHANGE_ITEM_LIST.size() <= COST_ITEM_TABS);
    const core::GuildMembership* membership = core.Get<core::Me>().GetPlayerGuildInfo();
    if (!membership || !membership->sGuildId) return Close();
    // Read once at opening; DrawCell and Touch both compare with this value, so the lock on a cell
    // and the refusal to sell agree.
    level_ = core.Get<core::Guild>().GetLevelByExp(membership->nExp).level;
    for (const core::ItemType type :
         {core::ITEM_TYPE_STUFF_ITEM, core::ITEM_TYPE_DESIGN_MAP, core::ITEM_EXCHANGE_COSTUME}) {
      const auto goods = core.Get<core::Guild>().GetExchangeItemSetting(type);
      // The position in tabs_ is the page index: stuff becomes 0, design maps 1, costumes 2.
      tabs_.push_back({Sorted(core, {goods.begin(), goods.end()})});
    }
    for (int extra = 0; extra < COST_ITEM_TABS; ++extra) {
      // No tab is added for a spare button, so tabs_ can be shorter than GRIDS; OnPageActive
      // checks the page against tabs_ for that reason.
      if (extra >= Count(core::GUILD_ITEM_EXCHANGE_ITEM_LIST)) {
        Hide(Text("BtnExtra", extra + 1));
        continue;
      }
      const core::GuildCostItem& cost = core::GUILD_ITEM_EXCHANGE_ITEM_LIST[extra];
      // Cost item tabs follow the fixed ones: extra 0 opens page 3, which is drawn in GrdExtra1.
      OnClick(Text("BtnExtra", extra + 1), [this, extra] { pages_.SetActivePageIdx(FIXED_TABS + extra); });
      const auto goods = core.Get<core::Guild>().GetCostItemExchangeSetting(cost.item_id);
      tabs_.push_back({Sorted(core, {goods.begin(), goods.end()}), cost});
    }
    Hide("GrdSearch");
    // The index is the cell's place on the visible page, not in the list. One handler can serve
    // every grid because GoodsAt adds the page offset and looks in current_.
    for (const char* grid : GRIDS) Bind<Grid>(grid).OnTouch([this](int index) { Touch(index); });
    Bind<Grid>("GrdSearch").OnTouch([this](int index) { Touch(index); });
    pages_.OnPageActive([this](int page) { OnPageActive(page); });
    OnClick("BtnClose", [this] {
      Close();
      game.Get<Ui>().OpenWindow(UI_GUILD_HOME);
    });
    OnClick("BtnLeft", [this] { Turn(page_ - 1); });
    OnClick("BtnRight", [this] { Turn(page_ + 1); });
    OnClick("BtnPage", [this] {
      input_.Ask(page_, 3, [this](const std::string& typed) {
        const std::optional<Number> number = ToNumber(FilterReturn(typed));
        // Text that is no number leaves the page as it is.
        if (!number) return;
        // Below the first page is the first, past the last the last: an empty list is on page 0 of 0.
        Turn(std::min(static_cast<int>(std::clamp<Number>(*number, 1, 999)), PageCount()), true);
      });
    });
    OnClick("BtnInputName", [this] {
      input_.Ask(word_, COSTUME_NAME_MAX_CHARS, [this](const std::string& typed) {
        const std::string word(Trim(typed));
        // Comparing after the trim means that added blanks start no new search, and that a name of
        // blanks alone counts as empty and ends the search.
        if (word == word_) return;
        word_ = word;
        SetTxt("TxtInputName", word_);
        if (word_.empty()) return EndSearch();
        Search();
      });
    });
    OnClick("BtnCancel", [this] { EndSearch(); });
    // Sets up the page that is already active, so that current_, the counter and the balance are
    // filled before the player changes tabs.
    OnPageActive(pages_.GetActivePageIdx());
  }

 private:
  // By the academy level they need, their grade in stars (an item's or a costume's), and their academy money.
  static std::vector<core::GuildGoods> Sorted(const core::View& rules, std::vector<core::GuildGoods> goods) {
    // Goods whose costume has no setting get grade 0 and so come first within their academy level.
    const auto key = [&rules](const core::GuildGoods& g) {
      if (g.item) return std::tuple(g.guild_level, g.item->level, g.cost_count);
      const std::optional<core::CostumeSetting> costume = core::GetGoodsCostume(rules, g.goods());
      return std::tuple(g.guild_level, costume ? costume->level : 0, g.cost_count);
    };
    std::vector<std::pair<std::tuple<int, int, Number>, core::GuildGoods>> keyed;
    // Keys are worked out once per goods, not at every comparison. Passing g twice is fine:
    // std::move is only a cast, and the goods are moved inside emplace_back, after key(g) has
    // returned.
    for (core::GuildGoods& g : goods) keyed.emplace_back(key(g), std::move(g));
    // Only the keys are compared, so goods with equal keys keep their incoming order. A key of (2,
    // 3, 500) comes before (2, 4, 100): the price counts only when academy level and grade are
    // equal.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    goods.clear();
    for (auto& [sortKey, g] : keyed) goods.push_back(std::move(g));
    return goods;
  }

  // Rounds up: 23 goods give (23 + 9) / 10 = 3 pages, 20 give 2, and an empty list gives 0.
  int PageCount() const { return (Count(current_) + PER_PAGE - 1) / PER_PAGE; }
  std::string GridName() const { return searching_ ? "GrdSearch" : GRIDS[tab_]; }

  void OnPageActive(int page) {
    // A cost item's page without a cost item shows the first page.
    if (page < 0 || page >= Count(tabs_)) return pages_.SetActivePageIdx(0);
    tab_ = page;
    // The new tab may have fewer pages than the one left, so the page number is not carried over.
    page_ = 1;
    current_ = tabs_[tab_].goods;
    ShowCounter();
    // Also draws the grid, as ShowBalance ends in Redraw; current_ and page_ must be set before
    // this call.
    ShowBalance(false);
  }

  void ShowCounter() {
    SetTxt("TxtPage", Text(page_, "/", PageCount()));
    SetVisible("BtnLeft", page_ > 1);
    SetVisible("BtnRight", page_ < PageCount());
  }

  void Turn(int page, bool typed = false) {
    // The arrows stay within 1 and the last page; the inner max keeps the upper bound at 1 for an
    // empty list, since std::clamp needs its low bound not to exceed the high one. A typed page
    // was bounded by the caller and may be 0.
    page_ = typed ? page : std::clamp(page, 1, std::max(1, PageCount()));
    ShowCounter();
    Redraw();
  }

  // A purchase rolls the shown balance to the new one.
  void ShowBalance(bool roll) {
    // Search results mix goods of all tabs, so academy money is shown for them. The conditional
    // yields a temporary optional, which the const reference keeps alive to the end of the method.
    const std::optional<core::GuildCostItem>& cost = searching_ ? std::nullopt : tabs_[tab_].cost;
    SetImage("Image_35", cost ? std::string(cost->icon) : std::string(COIN));
    const Number balance =
        cost ? core.Get<core::Me>().GetItemCount(cost->item_id) : core.Get<core::Guild>().GetGuildMoney();
    const Label count = Bind<Label>("TxtCount");
    if (roll) {
      count.RollTo(balance, 1);
    } else {
      count.SetTxt(balance);
    }
    // Needed after a purchase too: goods just bought may now have to carry the owned stamp.
    Redraw();
  }

  void Redraw() {
    // Asks for a full page even when fewer goods are left; DrawCell returns early for the cells
    // beyond the end.
    Bind<Grid>(GridName()).Fill(PER_PAGE, COLUMNS, [this](const Cell& cell, int index) { DrawCell(cell, index); });
  }

  // Turns a cell's zero-based index into a one-based place in the list: cell 0 on page 3 is (3 -
  // 1) * 10 + 0 + 1 = 21. Callers must expect null for a cell without goods.
  const core::GuildGoods* GoodsAt(int index) const { return Nth(current_, (page_ - 1) * PER_PAGE + index + 1); }

  // Costumes and baby costumes are looked up among those the player has; for other goods, design
  // maps included, the core rule on exhausted goods decides.
  bool Owned(const core::GuildGoods& goods) const {
    if (goods.goods_type == core::ITEM_EXCHANGE_COSTUME)
      return core.Get<core::Me>().GetCostumeStatus(goods.id).has_value();
    if (goods.goods_type == core::ITEM_EXCHANGE_BABY_COSTUME)
      return core.Get<core::Me>().GetBabyCostumeStatus(goods.id);
    return core::IsGoodsExhausted(core, goods);
  }

  void DrawCell(const Cell& cell, int index) const {
    const core::GuildGoods* goods = GoodsAt(index);
    if (!goods) return;
    cell.SetImageObj(TAG_BG, "image/ui/avatar/costume_bg_9sprite");
    DrawGoodsCell(game, cell, goods->goods());
    // A unique item once held keeps its name and price under the stamp; owned costumes and made design maps show
    // only the stamp.
    const bool owned = Owned(*goods);
    const bool unique = goods->item && goods->goods_type != core::ITEM_TYPE_DESIGN_MAP;
    const std::string name = GoodsName(game, goods->goods());
    if (owned) cell.SetImageObj(TAG_OWNED, OWNED);
    if (!owned || unique) {
      cell.SetImageObj(TAG_NAME_BG, "image/ui/common/shade_base_9sprite");
      cell.SetTextObj(TAG_NAME, name);
      if (goods->HasCostItem()) {
        // If the cost item is not in the list the icon path is empty, but the count is still
        // written.
        const core::GuildCostItem* cost =
            FindBy(core::GUILD_ITEM_EXCHANGE_ITEM_LIST, &core::GuildCostItem::item_id, *goods->cost_item_id);
        cell.SetImageObj(TAG_PRICE_ICON, cost ? std::string(cost->icon) : std::string());
        cell.SetTextObj(TAG_PRICE, goods->cost_item_count);
      } else {
        cell.SetImageObj(TAG_PRICE_ICON, COIN);
        cell.SetTextObj(TAG_PRICE, goods->cost_count);
        // The second currency is an addition to academy money, so it is drawn only in this branch
        // and only when something is charged.
        if (goods->cost_money2 > 0) {
          cell.SetImageObj(TAG_MONEY2_ICON, "image/ui/player/money2_size_2");
          cell.SetTextObj(TAG_MONEY2, goods->cost_money2);
        }
      }
    }
    if (goods->goods_type == core::ITEM_EXCHANGE_BABY_COSTUME) {
      const std::optional<core::CostumeSetting> costume = core::GetGoodsCostume(core, goods->goods());
      // The boy's badge is also the fallback when the costume has no setting.
      cell.SetImageObj(TAG_BADGE, costume && costume->sex == core::PLAYER_FEMALE
                                      ? "image/ui/avatar/avatar_girl_baby_icon"
                                      : "image/ui/avatar/avatar_boy_baby_icon");
    } else if (goods->goods_type == core::ITEM_EXCHANGE_COSTUME) {
      const std::optional<core::CostumeSetting> costume = core::GetGoodsCostume(core, goods->goods());
      if (costume && costume->perlan_style == 1) cell.SetImageObj(TAG_BADGE, "image/ui/avatar/avatar_perlan_icon");
    }
    cell.SetImageObj(TAG_OUTLINE, "image/ui/avatar/costume_outline_9sprite");
    cell.SetImageObj(TAG_FRAME, "image/ui/avatar/costume_base_outline_9sprite");
    // Locked goods keep their name and price and get the shade and the needed level in addition.
    // Touch makes the same comparison before it sells.
    if (goods->guild_level > level_) {
      cell.SetImageObj(TAG_SHADE, "image/ui/avatar/costume_shade_9sprite");
      cell.SetImageObj(TAG_LOCK, "image/ui/avatar/avatar_lock");
      cell.SetTextObj(TAG_LOCK_LEVEL, Text(goods->guild_level, "级"));
    }
  }

  void Touch(int index) {
    const core::GuildGoods* found = GoodsAt(index);
    if (!found) return;
    // A copy, because the pointer leads into current_, which a tab change or a search replaces.
    const core::GuildGoods goods = *found;
    const std::string name = GoodsName(game, goods.goods());
    // The checks run from the academy level to the kinds of ownership, and the first that applies
    // gives the only notice; the exchange window opens when none does.
    if (goods.guild_level > level_)
      return game.Get<Ui>().Notice(BUY_TITLE, Text("需要学院等级", goods.guild_level, "以上才能购买"));
    if (goods.goods_type == core::ITEM_EXCHANGE_COSTUME && Owned(goods)) {
      return game.Get<Ui>().Notice(BUY_TITLE, Text("您已经拥有了", name, "，无法再次购买"));
    }
    if (goods.goods_type == core::ITEM_EXCHANGE_BABY_COSTUME && Owned(goods)) {
      return game.Get<Ui>().Notice(BUY_TITLE, Text("您的宝宝已经拥有了", name, "，无法再次购买"));
    }
    if (goods.type() == core::ITEM_TYPE_DESIGN_MAP && Owned(goods)) {
      return game.Get<Ui>().Notice(BUY_TITLE, Text("您已经合成了", name, "，无法再次购买"));
    }
    if (goods.item && goods.item->unique && core.Get<core::Item>().GetItemInfo(goods.id)) {
      return game.Get<Ui>().Notice(BUY_TITLE, Text("您已经购买过", name, "，无法再次购买"));
    }
    const core::GuildCostItem* cost = goods.HasCostItem() ? FindBy(core::GUILD_ITEM_EXCHANGE_ITEM_LIST,
                                                                   &core::GuildCostItem::item_id, *goods.cost_item_id)
                                                          : nullptr;
    // The window gets the whole price: academy money, second currency and, where there is one, the
    // cost item as a stack. Its callback comes back to ShowBalance, which rolls the balance and
    // redraws the cells.
    game.Get<Ui>().OpenWindow(
        UI_ITEM_EXCHANGE,
        {.goods = goods.goods(),
         .terms =
             Exchange<TYPE_GUILD>{.goods_type = goods.goods_type,
                                  .cost_count = goods.cost_count,
                                  .cost_money2 = goods.cost_money2,
                                  .cost_item = goods.HasCostItem() ? std::optional(core::ItemStack{
                                                                         *goods.cost_item_id, goods.cost_item_count})
                                                                   : std::nullopt,
                                  .item_icon = cost ? std::string(cost->icon) : std::string(),
                                  .fnCallback = Keep([this] { ShowBalance(true); })},
         .daily = goods.daily});
  }

  // Names hold any character literally.
  void Search() {
    std::vector<core::GuildGoods> found;
    for (const Tab& tab : tabs_) {
      for (const core::GuildGoods& goods : tab.goods) {
        if (GoodsName(game, goods.goods()).find(word_) != std::string::npos) found.push_back(goods);
      }
    }
    // Noted only when a search begins. A second word typed during a search leaves before_ alone,
    // so cancelling still returns to the tab the search started from.
    if (!searching_) before_ = tab_;
    searching_ = true;
    // The hits were gathered tab by tab and are in order only within each tab, so the joined list
    // is sorted again.
    current_ = Sorted(core, std::move(found));
    Hide("PageExchange");
    Show("GrdSearch");
    page_ = 1;
    ShowCounter();
    Redraw();
  }

  void EndSearch() {
    // Without a running search, cancelling must not throw the player back to the first page of
    // before_.
    if (!searching_) return;
    // Cleared before OnPageActive, because GridName and ShowBalance read it to pick the tab's grid
    // and currency.
    searching_ = false;
    word_.clear();
    SetTxt("TxtInputName", "");
    Show("PageExchange");
    Hide("GrdSearch");
    OnPageActive(before_);
  }

  Pages pages_ = Bind<Pages>("PageExchange");
  InputBox input_{*this};
  std::vector<Tab> tabs_;
  std::vector<core::GuildGoods> current_;
  int tab_ = 0;
  int before_ = 0;
  // Counts from 1; it is 0 only after a number is typed for an empty list.
  int page_ = 1;
  int level_ = 0;
  bool searching_ = false;
  std::string word_;
};

}  // namespace

void RegisterGuildShop(Ui& ui) { ui.AddClass<GuildShop>(UI_GUILD_EXCHANGE_LIST); }

}  // namespace perlan::client
