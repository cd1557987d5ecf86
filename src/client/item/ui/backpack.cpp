// The backpack: the items held on four tabs, the selected one in a panel. In a pick mode it offers only what suits its
// opener. What the function button does is in backpack_actions.cpp.
#include "client/item/ui/backpack.h"

#include <algorithm>

#include "client/avatar/avatar.h"
#include "client/bestie/bestie.h"
#include "client/bestie/windows.h"
#include "client/garden/windows.h"
#include "client/item/ui/screens.h"
#include "client/npc/npc.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/shared/countdown.h"
#include "client/shared/goods_view.h"
#include "client/shared/price_question.h"
#include "common/time.h"
#include "core/bestie/bestie.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/shop/shop.h"
#include "core/star/star.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

constexpr int COLUMNS = 4;
constexpr Number SLIDE_SECONDS = 0.25;
constexpr Size ICON_BOX = Scaled(COSTUME_ICON_BOX, 0.45);
constexpr Size PANEL_ICON_BOX = Scaled(COSTUME_ICON_BOX, 0.75);

// DrawCell puts each part of a cell under its own tag.
enum CellTag { TAG_BG = 1, TAG_ICON, TAG_COUNT, TAG_DONE, TAG_FRAME };

// Items of these types are not used from the backpack by themselves.
bool JudgeItemCanUse(core::ItemType type) {
  // RefreshItemList uses the answer only for order: on the stuff tab, types that give false come
  // after the usable ones. Design maps and garden items have gone to their own tabs before it
  // asks.
  switch (type) {
    case core::ITEM_TYPE_STUFF_ITEM:
    case core::ITEM_TYPE_DESIGN_MAP:
    case core::ITEM_TYPE_PRESENT:
    case core::ITEM_TYPE_EVENT_ITEM:
    case core::ITEM_TYPE_QUICKCARD_ITEM:
    case core::ITEM_TYPE_GARDEN_ITEM:
      return false;
    default:
      return true;
  }
}

// Makes runs of one piece and appends them, so a text can be built up from parts of different
// colours.
void AddRun(RichText& text, TextPiece piece, std::string_view color = "", bool enter = false) {
  const RichText runs = MakeRichText({RichPiece(piece, color, enter)});
  text.insert(text.end(), runs.begin(), runs.end());
}

// Covers just the three garden picks. Puzzle pieces are handled apart, so that pick gives no type
// here.
std::optional<core::ItemType> GardenType(const PickMode& pick) {
  if (std::holds_alternative<PickSeed>(pick)) return core::ITEM_TYPE_FLOWER_SEED;
  if (std::holds_alternative<PickGardenItem>(pick)) return core::ITEM_TYPE_GARDEN_ITEM;
  if (std::holds_alternative<PickFlower>(pick)) return core::ITEM_TYPE_FLOWER;
  return std::nullopt;
}

}  // namespace

// The order matters: the pick mode first settles what is offered and on which tab, then the lists
// are built, then a tab is shown, and only then can an item be selected. False means that the mode
// has nothing to pick from.
bool Backpack::OnOpen(const ItemArgs& args) {
  args_ = args;
  // A set left from an earlier opening would go on filtering the list.
  offered_.reset();
  CloseOn("BtnClose");
  OnClick("BtnMerge", [this] { Merge(); });
  OnClick("BtnSale", [this] { Sell(); });
  OnClick("BtnFunc", [this] { OnFunction(); });
  for (int i = 1; i <= MATERIAL_LINKS; ++i) OnClick(Text("BtnGoto", i), [this, i] { OpenMaterial(i); });
  const std::pair<const char*, ItemTab> tabs[] = {{"TabStuff", TAB_STUFFS},
                                                  {"TabDrawing", TAB_DRAWINGS},
                                                  {"TabGift", TAB_COSTUMEITEMS},
                                                  {"TabGardenItem", TAB_GARGEN_ITEM}};
  for (const auto& [button, page] : tabs) {
    OnClick(button, [this, page = page] {
      // A pick is bound to the tab that OfferByMode chose, so the tab buttons do nothing during
      // one.
      if (!IsPicking()) SetTab(page);
    });
  }
  // The grid counts cells from 0, while selections count from 1 and use 0 for none.
  grid_.OnTouch([this](int index) { Select(index + 1); });

  std::optional<ItemTab> tab = args.nPage;
  // The tab goes in as the caller's wish and may come back replaced by the mode's own.
  if (!OfferByMode(tab)) return false;
  if (IsPicking()) Hide("TabStuff", "TabDrawing", "TabGift", "TabGardenItem");
  RefreshItemList();
  current_ = TAB_STUFFS;
  // An item to select decides the tab by its type, ahead of any page that was asked for.
  if (args.nSelectedItem) {
    current_ = TabOf(*args.nSelectedItem);
  } else if (tab) {
    current_ = *tab;
  }
  HidePanel();
  // Forced, because current_ already holds this tab and SetTab could otherwise return without
  // drawing.
  SetTab(current_, true);
  if (args.nSelectedItem) {
    AutoSelectItem(*args.nSelectedItem, args.nMaterial);
  } else if (IsPicking() && !CurrentList().empty()) {
    Select(1);
  }
  return true;
}

// Prepares a pick: fills offered_ for the modes that limit items by id, sets the tab, and returns
// false if there is nothing to offer. The coupon pick refuses without a message; the others that
// refuse tell the player why or where to get some.
bool Backpack::OfferByMode(std::optional<ItemTab>& tab) {
  if (const auto* tickets = std::get_if<PickSaleTicket>(&args_.pick)) {
    offered_.emplace();
    const core::VipLevelSetting* vip =
        core.Get<core::Vip>().GetVipLevelSetting(core.Get<core::Me>().GetBaseAttrib().nVipLevel);
    const Number factor = vip ? vip->avatar_discounts : 1;
    for (const core::SaleTicketInfo& ticket : core::SHOP_SALE_TICKET_LIST) {
      // A ticket is worth offering only if it beats the VIP discount. At a factor of 0.9 a 0.8
      // ticket is offered, but a 0.9 or 0.95 one is not. The set may name tickets the player
      // lacks, which RefreshItemList leaves out.
      if (ticket.sale_type == tickets->money_type && ticket.discount < factor) offered_->insert(ticket.item_id);
    }
    tab = TAB_STUFFS;
    return true;
  }
  if (const auto* coupons = std::get_if<PickCoupon>(&args_.pick)) {
    offered_ =
        core.Get<core::Item>().GetActivityDiscountItem(coupons->event_type, game.Now(), coupons->money_type).items;
    tab = TAB_STUFFS;
    return !offered_->empty();
  }
  if (std::holds_alternative<PickTreeFertilizer>(args_.pick)) {
    tab = TAB_STUFFS;
    return OfferFertilizer();
  }
  if (std::holds_alternative<PickPuzzlePiece>(args_.pick)) {
    tab = TAB_GARGEN_ITEM;
    // One held piece is enough to open the window.
    for (const core::ItemSetting* piece : core.Get<core::Item>().GetItemSettingByType(core::ITEM_TYPE_PUZZLE_ITEM)) {
      if (core.Get<core::Me>().GetItemCount(piece->id) > 0) return true;
    }
    game.Get<Ui>().Notice("拼图碎片", "你还没有碎片，快去收集拼图碎片吧！");
    return false;
  }
  const std::optional<core::ItemType> garden = GardenType(args_.pick);
  // A mode with no rule here, such as the ordinary opening, keeps the tab as asked and has no
  // filter.
  if (!garden) return true;
  tab = TAB_GARGEN_ITEM;
  for (const core::ItemSetting* item : core.Get<core::Item>().GetItemSettingByType(*garden)) {
    if (core.Get<core::Me>().GetItemCount(item->id) > 0) return true;
  }
  struct Missing {
    const char* text;
    const char* button;
  };
  const Missing missing =
      *garden == core::ITEM_TYPE_FLOWER_SEED ? Missing{"您还没有种子，是否去购买一些种子?", "去购买"}
      : *garden == core::ITEM_TYPE_GARDEN_ITEM ? Missing{"您还没有肥料，是否去购买一些肥料?", "去购买"}
                                               : Missing{"您还没有花朵，是否去花房种花?", "去花房"};
  // The player answers after OnOpen has refused the window, so the callback holds the game and a
  // copy of the type, not this window.
  Game& owner = game;
  const core::ItemType type = *garden;
  game.Get<Ui>().Confirm("花房信息", missing.text, {missing.button, "取消"}, [&owner, type] {
    // Flowers are grown and not bought, so that answer leads to the garden scene; the other two
    // open the garden shop on page 0 or 1.
    if (type == core::ITEM_TYPE_FLOWER) return owner.Get<Scene>().LoadScene("sh_home_garden");
    owner.Get<Ui>().OpenWindow(UI_GARDEN_SHOP, {.nPage = type == core::ITEM_TYPE_FLOWER_SEED ? 0 : 1});
  });
  return false;
}

// Tells two refusals apart. If no care row covers the tree's health, no fertilizer is needed; if a
// row does but none of its items is held, the player is offered the way to the shop.
bool Backpack::OfferFertilizer() {
  const int health = game.Get<Bestie>().GetHealthPoint();
  offered_.emplace();
  bool fits = false;
  for (const core::BestieCareSetting& row :
       core.Get<core::Bestie>().GetCareTreeSetting(core::BESTIE_TREE_CARE_TYPE_FERTILIZER)) {
    // Both bounds belong to the range: a row from 20 to 50 fits health 20 and 50, but not 51.
    if (health < row.health_lower || health > row.health_upper) continue;
    fits = true;
    if (row.cost_item_id && core.Get<core::Me>().GetItemCount(*row.cost_item_id) > 0)
      offered_->insert(*row.cost_item_id);
  }
  if (!fits) {
    game.Get<Ui>().Notice("施肥", "当前无需施肥，您可以选择其他方式养育小树！");
    return false;
  }
  if (!offered_->empty()) return true;
  Ui& ui = game.Get<Ui>();
  game.Get<Ui>().Confirm("施肥", "您还没有肥料，是否去购买一些肥料?", {"去兑换", "取消"},
                         [&ui] { ui.OpenWindow(UI_BESTIE_SHOP); });
  return false;
}

// The empty alternative of the variant stands for an ordinary opening.
bool Backpack::IsPicking() const { return !std::holds_alternative<std::monostate>(args_.pick); }

// Has to agree with how RefreshItemList sorts the types, or AutoSelectItem would look in the wrong
// list and select nothing.
ItemTab Backpack::TabOf(int itemId) const {
  const core::ItemSetting* item = game.Get<Item>().GetItemSetting(itemId);
  if (!item) return TAB_STUFFS;
  switch (item->type) {
    case core::ITEM_TYPE_DESIGN_MAP:
      return TAB_DRAWINGS;
    case core::ITEM_TYPE_COSTUME_ITEM:
      return TAB_COSTUMEITEMS;
    case core::ITEM_TYPE_FLOWER_SEED:
    case core::ITEM_TYPE_FLOWER:
    case core::ITEM_TYPE_GARDEN_ITEM:
      return TAB_GARGEN_ITEM;
    default:
      return TAB_STUFFS;
  }
}

// Rebuilds every tab from the inventory. Pointers to earlier entries are void afterwards, so
// callers that want to keep a selection must remember the item's id.
void Backpack::RefreshItemList() {
  lists_.clear();
  held_.clear();
  const std::optional<core::ItemType> garden = GardenType(args_.pick);
  const bool puzzle = std::holds_alternative<PickPuzzlePiece>(args_.pick);
  std::vector<BackpackEntry> usable;
  std::vector<BackpackEntry> others;
  const std::vector<core::InventoryEntry>& inventory = core.Get<core::Item>().GetInventory();
  // Walks backwards, so the entries at the end of the inventory are shown first.
  for (auto entry = inventory.rbegin(); entry != inventory.rend(); ++entry) {
    if (entry->nCount <= 0 || (offered_ && !offered_->contains(entry->nId))) continue;
    const core::ItemSetting* item = game.Get<Item>().GetItemSetting(entry->nId);
    if (!item) continue;
    const BackpackEntry shown{entry->nId, entry->nCount, item};
    // Recorded before the next check, so held_ also knows the photo frames and bestie coins that
    // no tab shows.
    held_[entry->nId] = shown;
    const core::ItemType type = item->type;
    if (type == core::ITEM_TYPE_PHOTO_FRAME || item->id == core::BESTIE_COIN_ITEM) continue;
    if (type == core::ITEM_TYPE_DESIGN_MAP) {
      lists_[TAB_DRAWINGS].push_back(shown);
    } else if (type == core::ITEM_TYPE_COSTUME_ITEM) {
      lists_[TAB_COSTUMEITEMS].push_back(shown);
    } else if (type == core::ITEM_TYPE_FLOWER_SEED || type == core::ITEM_TYPE_FLOWER ||
               type == core::ITEM_TYPE_GARDEN_ITEM) {
      // A garden pick lets through only its own type; otherwise all three garden types share the
      // tab.
      if (!garden || *garden == type) lists_[TAB_GARGEN_ITEM].push_back(shown);
    } else if (type == core::ITEM_TYPE_PUZZLE_ITEM && puzzle) {
      lists_[TAB_GARGEN_ITEM].push_back(shown);
    } else if (type == core::ITEM_TYPE_PUZZLE_ITEM) {
      // Outside a puzzle pick the pieces are placed with the items that are not usable by
      // themselves, near the end of the stuff tab.
      others.push_back(shown);
    } else {
      (JudgeItemCanUse(type) ? usable : others).push_back(shown);
    }
  }
  // Usable items come first, and both groups keep the reversed inventory order.
  std::vector<BackpackEntry>& stuffs = lists_[TAB_STUFFS];
  stuffs.insert(stuffs.end(), usable.begin(), usable.end());
  stuffs.insert(stuffs.end(), others.begin(), others.end());
}

const std::vector<BackpackEntry>& Backpack::CurrentList() const {
  // The method returns a reference, so a tab without a list needs an empty one that outlives the
  // call.
  static const std::vector<BackpackEntry> none;
  const auto* list = Find(lists_, current_);
  return list ? *list : none;
}

// Gives null while curSel_ is 0, and callers rely on that to tell that nothing is selected.
const BackpackEntry* Backpack::Selected() const { return Nth(CurrentList(), curSel_); }

void Backpack::SetTab(ItemTab tab, bool force) {
  // shownOnce_ lets the very first call through even if the tab is already the current one.
  if (tab == current_ && shownOnce_ && !force) return;
  shownOnce_ = true;
  current_ = tab;
  // Cleared before the grid is drawn, or a cell at the old position would get the selected frame
  // on the new tab.
  curSel_ = 0;
  const std::pair<const char*, ItemTab> tabs[] = {{"TabStuff", TAB_STUFFS},
                                                  {"TabDrawing", TAB_DRAWINGS},
                                                  {"TabGift", TAB_COSTUMEITEMS},
                                                  {"TabGardenItem", TAB_GARGEN_ITEM}};
  for (const auto& [button, each] : tabs) Bind<Button>(button).SetChecked(each == tab);
  DrawGrid();
  HidePanel();
  SetVisible("BtnMerge", tab == TAB_STUFFS);
}

// The hint text is chosen by tab on every call, but shows only when the list is empty.
void Backpack::DrawGrid() {
  const std::vector<BackpackEntry>& list = CurrentList();
  grid_.Fill(Count(list), COLUMNS, [this](const Cell& cell, int index) { DrawCell(cell, index); });
  const Label hint = Bind<Label>("TxtNoItemHint");
  hint.SetVisible(list.empty());
  hint.SetTxt(current_ == TAB_DRAWINGS       ? "您还没有服饰图纸，努力去搜集吧！"
              : current_ == TAB_COSTUMEITEMS ? "您还没有相同服饰，努力去搜集吧！"
                                             : "您还没有道具，努力去搜集吧！");
}

void Backpack::DrawCell(const Cell& cell, int index) {
  const BackpackEntry& entry = CurrentList()[index];
  // The setting is never null here, because RefreshItemList drops entries without one.
  const core::ItemSetting& item = *entry.setting;
  cell.SetImageObj(TAG_BG, CELL_BACKGROUND);
  // A spare costume is drawn as the costume itself, fitted to the cell; without a costume id the
  // item's icon serves instead.
  if (item.type == core::ITEM_TYPE_COSTUME_ITEM && item.costume) {
    cell.SetImageObj(TAG_ICON, FitCostumeIcon(game, *item.costume, ICON_BOX));
  } else {
    cell.SetImageObj(TAG_ICON, game.Get<Item>().GetItemIcon(item.id, 1));
  }
  cell.SetTextObj(TAG_COUNT, entry.nCount, {}, {.x = 0.9, .y = 0.1, .anchorX = 1, .anchorY = 0});
  // On the drawings tab this marks a design map whose costume the player already owns.
  if (current_ == TAB_DRAWINGS && item.costume && core.Get<core::Me>().GetCostumeStatus(*item.costume)) {
    cell.SetImageObj(TAG_DONE, "image/ui/item/item_drawing_complete_icon");
  }
  cell.SetImageObj(TAG_FRAME, index + 1 == curSel_ ? CELL_SELECTED : item.frame);
}

// Positions outside the list are ignored. curSel_ is set before the grid reloads, because DrawCell
// reads it to choose the frame.
void Backpack::Select(int position) {
  if (position < 1 || position > Count(CurrentList())) return;
  curSel_ = position;
  grid_.ReloadData();
  ShowPanel();
}

// Selects an item on opening and, if there is something to detail, goes on to the detail window.
// An item that is not in the list leaves nothing selected.
void Backpack::AutoSelectItem(int itemId, std::optional<int> material) {
  const std::vector<BackpackEntry>& list = CurrentList();
  const auto found = std::find_if(list.begin(), list.end(), [&](const BackpackEntry& e) { return e.nId == itemId; });
  if (found == list.end()) return;
  Select(static_cast<int>(found - list.begin()) + 1);
  const BackpackEntry& selected = *found;
  const bool design = selected.setting->type == core::ITEM_TYPE_DESIGN_MAP;
  // A design map without a material is only selected. With one, the detail shown is the
  // material's.
  if (design && !material) return;
  const int shownId = design ? *material : itemId;
  const core::ItemSetting* shown = game.Get<Item>().GetItemSetting(shownId);
  if (shown && shown->type == core::ITEM_TYPE_DESIGN_MAP) {
    // Coming back should select the design map again and remember the material, so both ids are
    // handed over.
    return OpenDetail(shownId, {.nSelectedItem = itemId, .nMaterial = shownId});
  }
  OpenDetail(shownId, {.nSelectedItem = shownId});
}

void Backpack::OpenDetail(int shownId, const ItemArgs& back) {
  Ui& ui = game.Get<Ui>();
  // The callback keeps the Ui and a copy of the arguments, so that it can reopen the backpack
  // without relying on this window.
  game.Get<Ui>().OpenWindow(UI_ITEM_DETAIL,
                            {.nItemId = shownId, .fnCallback = [&ui, back] { ui.OpenWindow(UI_ITEM, back); }});
}

void Backpack::HidePanel() {
  // Lets the next ShowPanel slide the panel in again.
  panelShown_ = false;
  Hide("ImgItemInfo");
}

void Backpack::ShowPanel() {
  const Control panel = Bind("ImgItemInfo");
  // The slide runs only when the panel was hidden; picking another item while it is open just
  // refills it.
  if (!panelShown_) {
    panelShown_ = true;
    panel.Show();
    // The layout position is the goal of the slide. With x at 300 and a width of 200, the panel
    // starts at 500 and moves back to 300 while fading in.
    const Point home = panel.GetPosition();
    panel.SetPosition({home.x + panel.GetSize().width, home.y});
    panel.SetOpacity(0);
    panel.MoveTo(home, SLIDE_SECONDS);
    panel.FadeIn(SLIDE_SECONDS);
  }
  FillItemInfo();
}

void Backpack::FillItemInfo() {
  // The running timer belongs to the item shown before. FunctionLabel starts a new one if the new
  // item is a potion.
  EndTimer(potionTimer_);
  const BackpackEntry* entry = Selected();
  if (!entry) return;
  const core::ItemSetting& item = *entry->setting;
  const bool duplicate = item.type == core::ITEM_TYPE_COSTUME_ITEM && item.costume;
  SetVisible("AvtIcon", duplicate);
  SetVisible("TxtCostumeItemTips", duplicate);
  SetVisible("ImgIcon", !duplicate);
  if (duplicate) {
    Bind<AvatarView>("AvtIcon").SetClipped(FitCostumeIcon(game, *item.costume, PANEL_ICON_BOX));
  } else {
    SetImage("ImgIcon", game.Get<Item>().GetItemIcon(item.id, 2));
  }
  SetTxt("TxtName", item.name);
  ShowLevelStars(*this, item.level);
  SetTxt("TxtCount", Format("拥有%d件", core.Get<core::Me>().GetItemCount(item.id)));
  SetTxt("TxtDesc", item.desc);
  SetVisible("TxtSellHint", !item.sellable);
  SetVisible("ImgPriceType", item.sellable);
  SetVisible("TxtPrice", item.sellable);
  if (item.sellable) {
    // Cash is preferred when sell1 is positive, the same choice that Item::SellItem makes for its
    // notice.
    SetImage("ImgPriceType", item.sell1 > 0 ? MONEY1_ICON : MONEY2_ICON);
    SetTxt("TxtPrice", item.sell1 > 0 ? item.sell1 : item.sell2);
  }
  const Button sale = Bind<Button>("BtnSale");
  sale.SetEnabled(item.sellable);
  // ShowMaterials items move the sell button into the function button's place, so its own position
  // is remembered the first time and restored on each fill.
  sale.SetPosition(salePlace_ ? *salePlace_ : (salePlace_ = sale.GetPosition(), *salePlace_));
  const Button function = Bind<Button>("BtnFunc");
  function.Show();
  function.SetEnabled(true);
  // These resets must come before FunctionLabel, which shows or fills again just the parts that
  // the item needs.
  Hide("PnlCondition", "PnlDrawing");
  portionText_.RichTextSetText(" ");
  function.SetLabel(FunctionLabel(item));
}

// Does more than choose a word: depending on the type it also fills the coupon dates, the
// materials, the conditions or the potion's time left, and may hide or disable the button. The
// checks before the switch take precedence over the type.
std::string Backpack::FunctionLabel(const core::ItemSetting& item) {
  const core::ItemType type = item.type;
  const auto* mode = &args_.pick;
  if (type == core::ITEM_TYPE_ACTIVITY_DISCOUNT) {
    ShowCouponDates(item);
    return "使用";
  }
  if (type == core::ITEM_TYPE_PUZZLE_ITEM) return std::holds_alternative<PickPuzzlePiece>(*mode) ? "使用" : "送给朋友";
  // In a pick limited by id, whatever is offered can be used, even a type that would otherwise
  // show where to get it.
  if (offered_ && offered_->contains(item.id)) return "使用";
  // Giving to a friend needs a known item to send; if its setting is missing, the type decides as
  // usual.
  if (item.send_item_id && core.Get<core::Item>().GetItemSetting(*item.send_item_id)) return "送给朋友";
  switch (type) {
    case core::ITEM_TYPE_STUFF_ITEM:
    case core::ITEM_TYPE_EVENT_ITEM:
    case core::ITEM_TYPE_QUICKCARD_ITEM:
      return "获取途径";
    case core::ITEM_TYPE_DESIGN_MAP: {
      ShowMaterials(item);
      // A design map has no function here, so its button is hidden and the sell button takes the
      // free place.
      const Button function = Bind<Button>("BtnFunc");
      function.Hide();
      Bind<Button>("BtnSale").SetPosition(function.GetPosition());
      return "";
    }
    case core::ITEM_TYPE_PRESENT:
      return "详情";
    case core::ITEM_TYPE_QUEST_KEY:
      return ShowConditions(item);
    case core::ITEM_TYPE_COSTUME_ITEM:
      return "裁剪";
    case core::ITEM_TYPE_FLOWER_SEED:
      return std::holds_alternative<PickSeed>(*mode) ? "种下" : "获取途径";
    case core::ITEM_TYPE_FLOWER:
      return std::holds_alternative<PickFlower>(*mode) ? "送给明星" : "获取途径";
    case core::ITEM_TYPE_GARDEN_ITEM:
      return std::holds_alternative<PickGardenItem>(*mode) ? "使用" : "获取途径";
    case core::ITEM_TYPE_PORTION:
      UpdateLeftTime(true);
      return "使用";
    default:
      return "使用";
  }
}

void Backpack::ShowCouponDates(const core::ItemSetting& item) {
  // The end date counts as a full last day, hence the added day: 10 hours past end_date there are
  // still 14 hours left.
  const Number left = Time::CalcTimeStampDiff(item.end_date, game.Now()) + Time::SEC_PER_DAY;
  RichText text;
  AddRun(text, "使用期限：", "", true);
  AddRun(text,
         Text(Time::FormatTime(core.calendar, item.begin_date, Time::Parts::Date), "到",
              Time::FormatTime(core.calendar, item.end_date, Time::Parts::Date)),
         "", true);
  AddRun(text, " ", "", true);
  if (left > 0) {
    AddRun(text, Text("还有", Time::FormatLeftTime(left), "过期"), "#008000");
  } else {
    AddRun(text, "已经过期", "#F8405F");
  }
  portionText_.RichTextSetText(text);
}

// Any lookup that fails leaves its part of the sentence empty, and the sentence is shown all the
// same.
void Backpack::ShowMaterials(const core::ItemSetting& design) {
  Show("PnlDrawing");
  // The designer is the one whose shop makes the map; the place is where that NPC stands.
  std::string city;
  std::string place;
  std::string designer;
  if (const std::optional<int> npcId = game.Get<Item>().GetDesigner(design.id)) {
    if (const core::NpcSetting* npc = core.Get<core::Npc>().GetNpcSetting(*npcId)) designer = npc->name;
    if (const std::optional<std::string> scene = game.Get<Item>().GetDesignerScene(*npcId)) {
      if (const SceneSetting* setting = game.Get<Scene>().GetSceneSetting(*scene)) {
        city = setting->citydesc;
        place = setting->scenedesc;
      }
    }
  }
  Bind<Label>("TxtDrawingNpc")
      .RichTextSetText(MakeRichText({Text("到", city, "的"), {place, "#F456A4"}, "找", {designer, "#55AD31"}, "制作"}));
  // This also fills curMaterials_ with the settings behind the rows.
  ShowMaterialRows(*this, design, curMaterials_, [this](int id) { return core.Get<core::Me>().GetItemCount(id); });
}

// Fills the condition rows, enables or disables the function button and returns its label.
std::string Backpack::ShowConditions(const core::ItemSetting& key) {
  Show("PnlCondition");
  const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
  struct Condition {
    std::string text;
    std::string value;
    bool met;
  };
  std::vector<Condition> conditions;
  // Level and rank begin at 1, so a requirement of 1 is no condition and gets no row.
  if (key.req_lv > 1) {
    conditions.push_back(
        {Text("角色等级达到", key.req_lv, "级"), Text(base.nLevel, "/", key.req_lv), base.nLevel >= key.req_lv});
  }
  if (key.req_rank > 1) {
    const core::RankSetting* rank = core.Get<core::Player>().GetRankSetting(key.req_rank);
    const bool met = base.nRank >= key.req_rank;
    conditions.push_back({Text("角色声望达到", rank ? rank->name : ""), met ? "1/1" : "0/1", met});
  }
  if (key.req_star_id && key.req_star_favor > 1) {
    std::string npc;
    if (const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(*key.req_star_id)) {
      if (const core::NpcSetting* setting = core.Get<core::Npc>().GetNpcSetting(star->npcid)) npc = setting->name;
    }
    const core::StarStatus* status = core.Get<core::Me>().GetStarStatus(*key.req_star_id);
    // Favor levels start at 1 but are shown as hearts, one fewer. Level 2 against a requirement of
    // 4 reads 1/3, and a star without a status counts as level 1, so 0 hearts.
    const int favor = status ? status->nFavorLevel : 1;
    conditions.push_back({Text("与", npc, "好感度达到", key.req_star_favor - 1, "心"),
                          Text(favor - 1, "/", key.req_star_favor - 1), favor >= key.req_star_favor});
  }
  // At most three conditions are collected above, so the three rows cover them. With none, the key
  // can be used at once.
  bool allMet = true;
  for (int i = 1; i <= 3; ++i) {
    const Condition* condition = Nth(conditions, i);
    SetVisible(Text("TxtCondition", i), condition != nullptr);
    SetVisible(Text("TxtConditionValue", i), condition != nullptr);
    if (!condition) continue;
    SetTxt(Text("TxtCondition", i), condition->text);
    const Label value = Bind<Label>("TxtConditionValue", i);
    value.SetTxt(condition->value);
    value.SetColor(condition->met ? "#00FF00" : "#F8405F");
    allMet = allMet && condition->met;
  }
  SetVisible("TxtConditionTitle", !conditions.empty());
  const Button function = Bind<Button>("BtnFunc");
  // This comes before the conditions: a key whose property is already present stays disabled even
  // if all of them are met.
  if (!key.property.empty() && core.Get<core::Me>().JudgeTaskProperty(key.property)) {
    function.SetEnabled(false);
    return "已使用";
  }
  function.SetEnabled(allMet);
  return "使用";
}

// Shows the effects now running of the kinds this potion gives, and repeats itself every second
// until there are none left.
void Backpack::UpdateLeftTime(bool start) {
  // Without a player the entry is null, so the text stays empty and the timer is ended below.
  const BackpackEntry* entry = core.Get<core::Me>().GetPlayer() ? Selected() : nullptr;
  RichText text;
  if (entry && entry->setting->type == core::ITEM_TYPE_PORTION) {
    const core::ItemSetting& potion = *entry->setting;
    const TimeStamp now = game.Now();
    // The potion's own rate decides only whether a kind is listed; the rate shown is that of the
    // running effect.
    const auto add = [&](Number rate, core::AccelerationKind kind, auto describe) {
      if (rate <= 0) return;
      const std::optional<core::RunningPotion> running = core.Get<core::Me>().GetItemAccelerationInfo(kind, now);
      if (!running) return;
      AddRun(text, describe(running->rate), "", true);
      const RichText left = RichTextParse(Text("剩余", GetTimeStringMarked(running->secondsLeft)));
      text.insert(text.end(), left.begin(), left.end());
      AddRun(text, " ", "", true);
    };
    add(potion.recover_energy, core::PLAYER_ACCELERATION_RECOVER_ENERGY,
        [](Number rate) { return Text("体力加速：体力额外恢复", rate, "点"); });
    add(potion.add_energy_limit, core::PLAYER_ACCELERATION_ADD_ENERGY_LIMIT,
        [](Number rate) { return Text("体力上限：体力上限增加", rate, "点"); });
    add(potion.reward_favor, core::PLAYER_ACCELERATION_REWARD_FAVOR, [](Number rate) {
      // The rate is what comes on top of the normal gain, so 1 reads as double and 3 as fourfold.
      // From 4 on the number is written out: 5 gives 6.
      static const char* const WORDS[] = {"一倍", "双倍", "三倍", "四倍"};
      const int index = FloorToInt(rate);
      return Text("好感加速：好感值获取", index >= 0 && index < 4 ? WORDS[index] : Text(rate + 1, "倍"));
    });
    add(potion.add_flower_count, core::PLAYER_ACCELERATION_ADD_FLOWER_COUNT,
        [](Number rate) { return Text("收获增加：花束收获增加", rate, "朵"); });
  }
  if (text.empty()) {
    portionText_.RichTextSetText(" ");
    EndTimer(potionTimer_);
    return;
  }
  portionText_.RichTextSetText(text);
  // Only the first call starts a timer. The ticks pass false, or each would start another.
  if (start) {
    potionTimer_ = SetTimer(1, [this] {
      UpdateLeftTime(false);
      // The update may just have ended the timer, so the tick reports whether it is still set.
      return static_cast<bool>(potionTimer_);
    });
  }
}

// Splits from days downwards and skips units that are zero, except seconds. 90061 gives 1 day, 1
// hour, 1 minute and 1 second; 3605 gives 1 hour and 5 seconds; a negative time gives 0 seconds.
std::string Backpack::GetTimeStringMarked(Number seconds) {
  int rest = std::max(FloorToInt(seconds), 0);
  const auto mark = [](int number) { return Text("[div color=#55AD31]", number, "[/div]"); };
  std::string text;
  if (rest >= 86400) {
    text += mark(rest / 86400) + "天";
    rest %= 86400;
  }
  if (rest >= 3600) {
    text += mark(rest / 3600) + "小时";
    rest %= 3600;
  }
  if (rest >= 60) {
    text += mark(rest / 60) + "分";
    rest %= 60;
  }
  return text + mark(rest) + "秒";
}

void Backpack::Merge() {
  int count = 0;
  for (const auto& [id, row] : core.Get<core::Item>().GetMergeItemSetting()) {
    // Counts the whole merges each row allows: 7 held with 3 per merge adds 2. The check keeps a
    // row with a count of 0 from dividing by zero.
    if (row.count > 0) count += core.Get<core::Me>().GetItemCount(row.id) / row.count;
  }
  if (count <= 0) return game.Get<Ui>().Notice("道具整理", "当前没有可整理的道具");
  // Unlike the callbacks that hold just the Ui, this one works on the window itself and is wrapped
  // in Keep.
  game.Get<Ui>().Confirm("道具整理", Text("当前拥有", count, "个道具可以整理，确定需要整理吗？"), Keep([this] {
                           if (!game.Get<Client>().PostSync(core::action::MERGE_ITEM)) return;
                           RefreshItemList();
                           // Forced, since the tab stays the same while its list has changed; the
                           // selection is dropped with it.
                           SetTab(current_, true);
                         }));
}

void Backpack::Sell() {
  const BackpackEntry* entry = Selected();
  if (!entry) return;
  game.Get<Ui>().OpenWindow(UI_ITEM_SELL, {.nItemId = entry->nId, .fnCallback = Keep([this] { RefreshCurSelItem(); })});
}

// Keeps the selection by item and not by position, as the list may have become shorter. If the
// item is gone, the panel is hidden. Item calls this too, when boxes or splits have been answered.
void Backpack::RefreshCurSelItem() {
  const BackpackEntry* selected = Selected();
  // The id is copied out because RefreshItemList destroys the entry that selected points to.
  const std::optional<int> id = selected ? std::optional(selected->nId) : std::nullopt;
  RefreshItemList();
  curSel_ = 0;
  if (id) {
    const std::vector<BackpackEntry>& list = CurrentList();
    const auto found = std::find_if(list.begin(), list.end(), [&](const BackpackEntry& e) { return e.nId == *id; });
    if (found != list.end()) curSel_ = static_cast<int>(found - list.begin()) + 1;
  }
  if (curSel_ > 0) {
    FillItemInfo();
  } else {
    HidePanel();
  }
  // Drawn last, so that the frame lands on the item's new position.
  DrawGrid();
}

// The timer's callback uses this window, so it must not outlast it.
void Backpack::OnClose() { EndTimer(potionTimer_); }

void ShowMaterialRows(const Window& window, const core::ItemSetting& design,
                      std::vector<const core::ItemSetting*>& materials, const std::function<int(int)>& held) {
  materials.clear();
  // All rows are hidden first, so a design with fewer materials leaves none behind from the one
  // before.
  for (int i = 1; i <= MATERIAL_LINKS; ++i) window.Hide(Text("TxtStuff", i), Text("TxtStuffCount", i));
  for (int i = 1; i <= std::min(Count(design.material), MATERIAL_LINKS); ++i) {
    const core::ItemStack& material = design.material[i - 1];
    const core::ItemSetting* row = window.owner().Get<Item>().GetItemSetting(material.id);
    window.Show(Text("TxtStuff", i), Text("TxtStuffCount", i));
    window.SetTxt(Text("TxtStuff", i), row ? row->name : "");
    const Label count = window.Bind<Label>("TxtStuffCount", i);
    const int have = held(material.id);
    count.SetTxt(Text(have, "/", material.count));
    // Holding exactly the needed number is enough: 3 of 3 gets the colour for enough, 2 of 3 the
    // one for short.
    count.SetColor(have < material.count ? COLOR_SHORT : COLOR_ENOUGH);
    // Added even when the setting is null, so that positions in the list keep matching the rows.
    materials.push_back(row);
  }
}

void RegisterBackpack(Ui& ui) { ui.AddClass<Backpack>(UI_ITEM); }

}  // namespace perlan::client
