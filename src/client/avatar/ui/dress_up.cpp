/*
 * Runs a dress-up window: it lists goods on tabbed grids, tries pieces on a drawn figure, sells
 * them and settles the bill on leaving. ListGoods feeds CostumeList, CostumeIndex picks the
 * unowned goods out of it, and GoodsAt turns a touched cell back into goods. A touch then changes
 * Wearing_ through ChangeAvatarCostume, which redraws the figure. Start has to run first, since it
 * fills the outfit and the pager controls that other methods index. The cell-drawing, payment-text
 * and ticket functions are free functions, because the make-up window calls them too.
 */
#include "client/avatar/dress_up.h"

#include <cstdint>
#include <iterator>
#include <numeric>

#include "client/item/windows.h"
#include "client/npc/painters.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "client/update/update.h"
#include "core/avatar/avatar.h"
#include "core/me/me.h"
#include "core/shop/shop.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

constexpr Size ICON_BOX{0.13671875, 0.26041667};
constexpr char STARTER_PLACEHOLDER[] = "image/avatar/suit/suit_common_10/outline";
constexpr int STARTER_PLACEHOLDER_CROP = 100015;
constexpr Number RED_LINE_DIGIT = 0.0751953125 / 7;

// Counts the characters of the price as Text writes it, so a decimal point or a sign would count
// like a digit. DrawCostumePrice sizes its red line by this.
int Digits(Number price) { return Count(Text(price)); }

// Stable, by level. Levels are few beside the goods of a live game, so each piece goes straight to its level's place.
void SortByLevel(std::vector<DressUpGoods>& goods) {
  const auto byLevel = [](const DressUpGoods& a, const DressUpGoods& b) {
    return a.tbSetting->req_lv < b.tbSetting->req_lv;
  };
  // For an empty list minmax_element returns the end iterator, which the next lines would
  // dereference.
  if (goods.empty()) return;
  const auto [lowest, highest] = std::minmax_element(goods.begin(), goods.end(), byLevel);
  const int low = lowest->tbSetting->req_lv;
  // Worked out in Number rather than int, so that levels very far apart cannot overflow the
  // subtraction.
  const Number levels = Number(highest->tbSetting->req_lv) - low + 1;
  // The table below needs a slot for each level in the range, so it is used only while that range
  // is no larger than the number of goods. A wider spread gets a comparison sort, which gives the
  // same stable order.
  if (levels > Number(goods.size())) return std::stable_sort(goods.begin(), goods.end(), byLevel);
  std::vector<int> place(static_cast<size_t>(levels) + 1);
  // Counts go one slot to the right, so that after the partial sum place[k] holds how many goods
  // lie below level low + k, which is where that level starts. Levels 3, 1, 3 give counts {0, 1,
  // 0, 2} and sums {0, 1, 1, 3}: level 1 starts at 0 and level 3 at 1.
  for (const DressUpGoods& piece : goods) ++place[piece.tbSetting->req_lv - low + 1];
  std::partial_sum(place.begin(), place.end(), place.begin());
  std::vector<DressUpGoods> sorted(goods.size());
  // Walking the goods in their old order and moving each level's position on by one keeps equal
  // levels in that order. In the example the two pieces of level 3 land at 1 and then at 2.
  for (const DressUpGoods& piece : goods) sorted[place[piece.tbSetting->req_lv - low]++] = piece;
  goods = std::move(sorted);
}

// Which costumes the player owns, as GetCostumeStatus has it, for asking of every costume on sale: one walk through the
// record marks the ids it holds. Costume ids lie close together, so a mark for each id of their range is small; a
// record spread wider is searched instead.
class OwnedCostumes {
 public:
  // Takes a snapshot: a costume gained later is not seen, so a new object is needed for each fresh
  // list. Ids for which IsDyeUsedCostume holds are left out and so count as not owned.
  explicit OwnedCostumes(const core::View& core) {
    for (const auto& [id, status] : core.Get<core::Me>().GetHoldCostume()) {
      if (!core.Get<core::Me>().IsDyeUsedCostume(id)) ids_.push_back(id);
    }
    // Emptiness is tested first because front and back need an element. The span is taken in 64
    // bits so that distant ids cannot overflow. Returning here leaves marks_ empty, which tells
    // Has to search instead.
    if (ids_.empty() || std::int64_t{ids_.back()} - ids_.front() >= MARKED_RANGE) return;
    first_ = ids_.front();
    marks_.resize(ids_.back() - first_ + 1);
    for (const int id : ids_) marks_[id - first_] = true;
  }

  bool Has(int id) const {
    // An empty marks_ means either no ids or a range too wide to mark. The search relies on ids_
    // being in order, and it finds nothing when there are no ids.
    if (marks_.empty()) return std::binary_search(ids_.begin(), ids_.end(), id);
    // The offset must be checked on both sides before it is used as an index. With first_ at 100
    // and five marks, id 99 gives -1 and id 105 gives 5, and both are refused.
    const std::int64_t mark = std::int64_t{id} - first_;
    return mark >= 0 && mark < std::ssize(marks_) && marks_[mark];
  }

 private:
  // At most 4,194,304 marks, which is about 512 KiB where vector<bool> packs them as bits.
  static constexpr std::int64_t MARKED_RANGE = 1 << 22;

  std::vector<int> ids_;  // in id order
  int first_ = 0;
  std::vector<bool> marks_;
};

}  // namespace

// Entries with no grid and a trailing number are doors between the two pagers: OnPageActive takes
// that number as switchTo. Page 6 of pager 0 leads to pager 1, where ActivatePage picks page 1,
// the first with a grid; page 0 of pager 1 leads back. The classes decide which goods GridOf sends
// to a tab.
std::vector<DressUpTab> WardrobeTabs() {
  return {
      {0, 0, "GrdSuit", {core::CLASS_DRESS, core::CLASS_WIDE_DRESS}, "ImgBtnSuit"},
      {0, 1, "GrdOutCoat", {core::CLASS_OUTER_TOP}, "ImgBtnOutCoat"},
      {0, 2, "GrdCoat", {core::CLASS_INNER_TOP, core::CLASS_WIDE_INNER_TOP}, "ImgBtnCoat"},
      {0, 3, "GrdPants", {core::CLASS_TROUSERS, core::CLASS_SKIRT, core::CLASS_JUMPSUIT}, "ImgBtnPants"},
      {0, 4, "GrdShoes", {core::CLASS_SHOES, core::CLASS_SOCKS}, "ImgBtnShoes"},
      {0, 5, "GrdBag", {core::CLASS_SHOULDER_BAG, core::CLASS_CLUTCH_BAG}, "ImgBtnBag"},
      {0, 6, "", {}, "ImgBtnAccessory", 1},
      {1, 0, "", {}, "ImgBtnOther", 0},
      {1, 1, "GrdNeck", {core::CLASS_NECKLACE}, "ImgBtnNeck"},
      {1, 2, "GrdHand", {core::CLASS_BRACELET, core::CLASS_RING}, "ImgBtnHand"},
      {1, 3, "GrdFace", {core::CLASS_GLASSES, core::CLASS_EARRINGS}, "ImgBtnHand"},
      {1, 4, "GrdHead", {core::CLASS_HAIR_ACCESSORY, core::CLASS_HAT}, "ImgBtnHead"},
      {1, 5, "GrdBack", {core::CLASS_WINGS, core::CLASS_TATTOO}, "ImgBtnBack"},
  };
}

// Builds the list of buyable costumes the player doesn't own, lowest level first. Ids without a
// costume setting are dropped.
std::vector<DressUpGoods> WardrobeOnSale(const core::View& core) {
  const OwnedCostumes owned(core);
  const std::vector<int>& buyable = core.Get<core::Avatar>().GetBuyableList();
  std::vector<DressUpGoods> onSale;
  onSale.reserve(buyable.size());
  // The index stored with each piece is its one-based position in the buyable list, not in the
  // result. It is taken before owned pieces are skipped and before sorting, so with the first of
  // three owned the others still carry 2 and 3. ChangeAvatarCostume passes it on with the piece.
  for (int i = 0; i < Count(buyable); ++i) {
    if (owned.Has(buyable[i])) continue;
    if (const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(buyable[i]))
      onSale.push_back({costume, i + 1});
  }
  SortByLevel(onSale);
  return onSale;
}

DressUp::DressUp(Game& owner, std::shared_ptr<Frame> frame) : CostumeSearch(owner, std::move(frame)) {}
DressUp::~DressUp() = default;

// Sets the window up, in an order that matters: the outfit is made before anything is drawn or
// listed, and the pager controls are collected before the first page is activated. At least one
// pager is needed, since the last line and RefreshTab read pagerControls_[0].
void DressUp::Start(DressUpOptions options, const core::WornList& outfit) {
  options_ = std::move(options);
  game.Get<Scene>().HideAllNpc();
  if (core.Get<core::Me>().IsAuditor()) Hide("BtnShowPart");

  Wearing_ = game.Get<Avatar>().MakeTryOn(outfit);
  // A separate copy of the opening outfit, which later changes to Wearing_ leave alone.
  OriginalWearing_ = Wearing_;
  DisplayAvatar();

  OnClick("BtnShowPart", [this] { ChangeShowPart(); });
  OnClick("BtnInputName", [this] { AskForWord(); });
  OnClick("BtnCancel", [this] { CancelSearch(); });
  OnClick("BtnTakeOff", [this] { TakeOff(); });
  for (int tab = 0; tab < Count(options_.tabs); ++tab) {
    for (int filter = 0; filter < Count(options_.tabs[tab].filters); ++filter) {
      OnClick(options_.tabs[tab].filters[filter].button, [this, tab, filter] { PickFilter(tab, filter); });
    }
  }
  for (const DressUpTab& tab : options_.tabs) {
    // Entries that only switch pagers have no grid to bind.
    if (tab.grid.empty()) continue;
    const auto grid = Bind<Grid>(tab.grid);
    grid.OnTouch([this, name = tab.grid](int cell) { OnTouch(name, cell); });
    grid.OnCellButton([this, name = tab.grid](int cell, int tag) { OnCellButton(name, cell, tag); });
  }
  SearchGrid().OnTouch([this](int cell) { OnTouch(SearchGrid().name(), cell); });
  SearchGrid().OnCellButton([this](int cell, int tag) { OnCellButton(SearchGrid().name(), cell, tag); });

  for (int pager = 0; pager < Count(options_.pagers); ++pager) {
    const auto control = Bind<Pages>(options_.pagers[pager]);
    pagerControls_.push_back(control);
    // The place must be read before the control is moved out of view, because ActivatePage uses it
    // to bring the pager back.
    pagerPlaces_.push_back(control.GetPosition());
    if (pager > 0) control.SetPosition(OutOfView(pagerPlaces_[pager]));
    control.OnPageActive([this, pager](int page) { OnPageActive(pager, page); });
  }
  PutSearchGridAway();
  // With listsAtOpening the lists are built once here. Otherwise OnPageActive and PickFilter
  // rebuild them each time. Either way they exist before SizeGrid counts them.
  if (options_.listsAtOpening) UpdateCostumeList();
  OnPageActive(0, pagerControls_[0].GetActivePageIdx());
}

// Tabs and lists.

void DressUp::OnPageActive(int pager, int page) {
  SetTxt(options_.nameLabel, "");
  NowSelectedCellPos.reset();
  const auto found = std::find_if(options_.tabs.begin(), options_.tabs.end(),
                                  [&](const DressUpTab& tab) { return tab.pager == pager && tab.page == page; });
  if (found == options_.tabs.end()) return;
  // Returns before NowTab_ is set, so an entry that only switches pagers does not become the
  // current tab.
  if (found->switchTo) return ActivatePage(*found->switchTo, -1);

  CurPageAvatar = pager;
  NowTab_ = static_cast<int>(found - options_.tabs.begin());
  // The tab and its filter have to be set before the list is built and the grid sized, since
  // ClassesOf and ListKey both read them.
  filter_ = 0;
  ShowFilters();
  if (!options_.listsAtOpening) UpdateCostumeList();
  SizeGrid(*found);
  AfterTabActivated(NowTab_);
}

// Brings one pager into view by giving it its remembered place and moving the others away. A
// negative page asks for the pager's first tab that has a grid, or page 0 if there is none.
void DressUp::ActivatePage(int pager, int page) {
  for (int other = 0; other < Count(pagerControls_); ++other) {
    pagerControls_[other].SetPosition(other == pager ? pagerPlaces_[other] : OutOfView(pagerPlaces_[other]));
  }
  if (page < 0) {
    const auto first = std::find_if(options_.tabs.begin(), options_.tabs.end(),
                                    [&](const DressUpTab& tab) { return tab.pager == pager && !tab.grid.empty(); });
    page = first == options_.tabs.end() ? 0 : first->page;
  }
  pagerControls_[pager].SetActivePageIdx(page);
}

const std::vector<int>& DressUp::ClassesOf(const DressUpTab& tab) const {
  if (tab.filters.empty()) return tab.classes;
  // The comparison is by address, so the caller must pass an element of options_.tabs itself; a
  // copy would be answered with the first filter's classes. Tabs other than the current one also
  // answer with their first filter.
  const bool current = &tab == CurrentTab();
  return tab.filters[current ? filter_ : 0].classes;
}

void DressUp::ShowFilters() {
  for (int tab = 0; tab < Count(options_.tabs); ++tab) {
    const std::vector<DressUpFilter>& filters = options_.tabs[tab].filters;
    for (int filter = 0; filter < Count(filters); ++filter) {
      const bool chosen = tab == NowTab_ && filter == filter_;
      const auto button = Bind<Button>(filters[filter].button);
      button.SetChecked(chosen);
      button.SetVisible(tab == NowTab_);
      SetVisible(filters[filter].arrow, chosen);
    }
  }
}

void DressUp::PickFilter(int tab, int filter) {
  // A filter of another tab, or the one already chosen, changes nothing, so the selection survives
  // a repeated press.
  if (tab != NowTab_ || filter == filter_) return;
  filter_ = filter;
  ClearSelection();
  ShowFilters();
  if (!options_.listsAtOpening) UpdateCostumeList();
  SizeGrid(options_.tabs[tab]);
}

// Nth counts from one, hence the + 1. Callers check the result for null.
const DressUpTab* DressUp::CurrentTab() const { return Nth(options_.tabs, NowTab_ + 1); }

// Runs the active page of pager 0 through OnPageActive again, which clears the selection and goes
// back to the first filter. If that page is a switching entry, its switchTo leads on to the other
// pager.
void DressUp::RefreshTab() { OnPageActive(0, pagerControls_[0].GetActivePageIdx()); }

void DressUp::RefreshLists() {
  RefreshTab();
  if (SearchList()) SearchGrid().ReloadData();
}

// The first tab that takes the costume's class wins, so tab order matters where classes overlap. A
// tab with filters counts only the classes ClassesOf gives for it. An empty result means that no
// tab takes the costume.
std::string_view DressUp::GridOf(const core::CostumeSetting& costume) const {
  for (const DressUpTab& tab : options_.tabs) {
    if (Contains(ClassesOf(tab), costume.classid)) return tab.grid;
  }
  return "";
}

// A tab with filters keeps a list for each of them, so that choosing another filter needs no new list.
void DressUp::UpdateCostumeList() {
  CostumeList.clear();
  // Gives each tab an entry even when no goods fall into it, so that a lookup finds an empty list
  // rather than none.
  for (const DressUpTab& tab : options_.tabs) CostumeList[tab.grid];
  const std::vector<DressUpGoods> all = ListGoods();
  for (const DressUpGoods& goods : all) {
    const std::string_view grid = GridOf(*goods.tbSetting);
    if (grid.empty() || !IsCanDress(*goods.tbSetting)) continue;
    auto list = CostumeList.find(grid);
    if (list == CostumeList.end()) list = CostumeList.emplace(grid, std::vector<DressUpGoods>()).first;
    list->second.push_back(goods);
  }
  for (const DressUpTab& tab : options_.tabs) {
    for (const DressUpFilter& filter : tab.filters) {
      // The key joins grid and button: grid G with button B is kept under "G/B", the same form
      // ListKey builds. These lists are filled from all goods, not from the tab's own list, which
      // holds one filter's classes only.
      std::vector<DressUpGoods>& list = CostumeList[Text(tab.grid, "/", filter.button)];
      for (const DressUpGoods& goods : all) {
        if (Contains(filter.classes, goods.tbSetting->classid) && IsCanDress(*goods.tbSetting)) list.push_back(goods);
      }
    }
  }
  // The positions point into the lists just rebuilt, so they have to be made anew as well.
  UpdateShopGoods();
}

// Names the list a grid shows now: the plain grid name, or for a tab with filters the name joined
// with the chosen button. A filtered tab that isn't current gives its first filter.
std::string DressUp::ListKey(std::string_view grid) const {
  const auto tab = std::ranges::find(options_.tabs, grid, &DressUpTab::grid);
  if (tab == options_.tabs.end() || tab->filters.empty()) return std::string(grid);
  return Text(grid, "/", tab->filters[&*tab == CurrentTab() ? filter_ : 0].button);
}

// Only a list of the goods not owned asks for their positions.
void DressUp::UpdateShopGoods() {
  CostumeIndex.clear();
  if (bIsShowAll) return;
  for (const auto& [grid, list] : CostumeList) {
    // Positions count from one, to suit Nth. In a list of four whose first and third pieces are
    // owned they are {2, 4}, so the grid shows two cells.
    std::vector<int>& positions = CostumeIndex[grid];
    for (int i = 0; i < Count(list); ++i) {
      if (!Owns(list[i].tbSetting->id)) positions.push_back(i + 1);
    }
  }
}

std::vector<DressUpGoods> DressUp::AllListed() const {
  std::vector<DressUpGoods> all;
  for (const DressUpTab& tab : options_.tabs) {
    // Switching entries share the empty grid name and are passed over. From a tab with filters
    // only the list named by ListKey is taken.
    if (const auto* list = ListOf(tab.grid); list && !tab.grid.empty()) Append(all, *list);
  }
  return all;
}

// The pointer leads into CostumeList or the search list and must not be kept across a rebuild. It
// is null for the search grid while no search result is held.
const std::vector<DressUpGoods>* DressUp::ListOf(std::string_view grid) const {
  if (grid == SearchGrid().name()) return SearchList() ? &*SearchList() : nullptr;
  return Find(CostumeList, ListKey(grid));
}

int DressUp::ShownCount(std::string_view grid) const {
  const std::vector<DressUpGoods>* list = ListOf(grid);
  if (!list) return 0;
  // Search results are counted whole whether or not owned goods are shown; GoodsAt makes the same
  // exception, and the two must agree.
  if (bIsShowAll || grid == SearchGrid().name()) return Count(*list);
  const std::vector<int>* index = Find(CostumeIndex, ListKey(grid));
  return index ? Count(*index) : 0;
}

// Turns a zero-based cell into goods. When owned goods are hidden, the cell first goes through
// CostumeIndex: with positions {2, 4}, cell 1 reads the second entry, 4, and returns the fourth
// piece. The result is a copy, so it outlives a rebuild of the list, and a cell beyond the end
// gives nullopt.
std::optional<DressUpGoods> DressUp::GoodsAt(std::string_view grid, int cell) const {
  const std::vector<DressUpGoods>* list = ListOf(grid);
  if (!list) return std::nullopt;
  int position = cell + 1;
  if (!bIsShowAll && grid != SearchGrid().name()) {
    const std::vector<int>* index = Find(CostumeIndex, ListKey(grid));
    const int* at = index ? Nth(*index, position) : nullptr;
    if (!at) return std::nullopt;
    position = *at;
  }
  const DressUpGoods* goods = Nth(*list, position);
  return goods ? std::optional(*goods) : std::nullopt;
}

void DressUp::SizeGrid(const DressUpTab& tab) {
  const int count = ShownCount(tab.grid);
  Bind<Grid>(tab.grid).Fill(count, 3,
                            [this, name = tab.grid](const Cell& cell, int index) { RefreshCell(name, cell, index); });
  SetVisible("TxtNoAvatar", count == 0);
}

// The search grid comes first while a search list exists, since it stands in for the tab's grid.
// It is also the answer when there is no current tab.
Grid DressUp::ShownGrid() const {
  if (SearchList()) return SearchGrid();
  const DressUpTab* tab = CurrentTab();
  return tab ? Bind<Grid>(tab->grid) : SearchGrid();
}

void DressUp::ReloadShown() { ShownGrid().ReloadData(); }

void DressUp::ClearSelection() {
  SetTxt(options_.nameLabel, "");
  NowSelectedCellPos.reset();
}

// Cells.

void DressUp::RefreshCell(std::string_view grid, const Cell& cell, int index) {
  const std::optional<DressUpGoods> goods = GoodsAt(grid, index);
  if (!goods) return;
  const core::CostumeSetting& costume = *goods->tbSetting;

  cell.SetImageObj(0, "image/ui/avatar/costume_bg_9sprite");
  cell.SetImageObj(1, IconOf(costume));
  cell.SetImageObj(10, "image/ui/avatar/costume_outline_9sprite");
  if (options_.perlanMark && costume.perlan_style == 1)
    cell.SetImageObj(12, "image/ui/avatar/avatar_perlan_icon", {.x = 0.85, .y = 0.85});
  const bool liked = core.Get<core::Me>().GetLikeCostume(costume.id);
  if (options_.likeFromGuideStep && liked)
    cell.SetImageObj(18, "image/ui/avatar/avatar_like_icon", {.x = 0.15, .y = 0.85});
  cell.SetImageObj(options_.frameOrder, "image/ui/avatar/costume_base_outline_9sprite");

  const TryOnEntry* worn = Find(Wearing_, costume.classid);
  // One piece is worn for each class, so the lookup is by class and the id then tells whether it
  // is this very costume.
  const bool wearing = worn && worn->tbSetting->id == costume.id;
  const bool selected = NowSelectedCellPos && NowSelectedCellPos->first == grid && NowSelectedCellPos->second == index;
  if (wearing && selected) {
    const Placement upper{.y = 0.65};
    const Placement lower{.y = 0.35};
    // The like button needs its option, a configured guide step, and a player who has reached that
    // step.
    const bool likes = options_.likeButton && options_.likeFromGuideStep &&
                       core.Get<core::Me>().GetGuideInfo() >= *options_.likeFromGuideStep;
    // Without a strip button, only a piece not yet owned gets a button. With one, stripping shares
    // the cell with buying or liking, and the two sit at heights 0.65 and 0.35 so that they don't
    // cover each other.
    if (!options_.stripButton) {
      if (!Owns(costume.id))
        cell.SetBtnObj(BTN_BUY_TAG_IN_CELL, WithHighlight("image/ui/avatar/buy_costume_btn"), "购买");
    } else if (!Owns(costume.id)) {
      cell.SetBtnObj(BTN_BUY_TAG_IN_CELL, WithHighlight("image/ui/avatar/buy_costume_btn"), "购买", {}, upper);
      cell.SetBtnObj(BTN_STRIP_TAG_IN_CELL, WithHighlight("image/ui/avatar/strip_btn"), "脱下", {}, lower);
    } else if (!likes) {
      cell.SetBtnObj(BTN_STRIP_TAG_IN_CELL, WithHighlight("image/ui/avatar/strip_btn"), "脱下");
    } else {
      cell.SetBtnObj(BTN_LIKE_TAG_IN_CELL, WithHighlight("image/ui/avatar/like_costume_btn"), liked ? "取消" : "收藏",
                     {}, upper);
      cell.SetBtnObj(BTN_STRIP_TAG_IN_CELL, WithHighlight("image/ui/avatar/strip_btn"), "脱下", {}, lower);
    }
    cell.SetImageObj(options_.frameOrder + 1, "image/ui/avatar/click_outline");
  } else if (wearing) {
    cell.SetImageObj(options_.frameOrder + 1, "image/ui/avatar/wear_outline");
  }

  DrawStatus(cell, *goods, index);
}

// In the starter edition, an unowned costume from UPGRADE_LEVEL up shows the placeholder. An owned
// one keeps its own icon whatever its level.
ImageStack DressUp::IconOf(const core::CostumeSetting& costume) const {
  if (game.Get<Client>().IsStarterEdition() && !Owns(costume.id) && costume.req_lv >= Update::UPGRADE_LEVEL) {
    return StarterPlaceholder();
  }
  return game.Get<Avatar>().GetCostumeIcon(costume, ICON_BOX);
}

ImageStack DressUp::StarterPlaceholder() const {
  // Takes the icon stack made for the crop id and swaps only the pictures, so the rest of the
  // stack stays as GetCostumeIcon set it.
  ImageStack placeholder = game.Get<Avatar>().GetCostumeIcon(STARTER_PLACEHOLDER_CROP, ICON_BOX);
  placeholder.images = {STARTER_PLACEHOLDER};
  return placeholder;
}

// Returns true when the cell is finished, which tells the caller to draw no price. Ownership is
// tested before level, so an owned piece shows no lock. For a required level of 10, a player at 9
// sees the lock and one at 10 gets false.
bool DrawOwnedOrLocked(const Cell& cell, const core::CostumeSetting& costume, bool owned, int level) {
  if (owned) {
    cell.SetImageObj(3, "image/ui/common/complete_label");
    return true;
  }
  if (level >= costume.req_lv) return false;
  cell.SetImageObj(13, "image/ui/avatar/costume_shade_9sprite");
  cell.SetImageObj(14, "image/ui/avatar/avatar_lock");
  cell.SetTextObj(15, Text(costume.req_lv, "级"));
  return true;
}

void DrawCostumePrice(const Cell& cell, const core::CostumeSetting& costume, bool discounted,
                      const std::function<Number(Number)>& priceOf, const TextStyle& struck) {
  cell.SetImageObj(6, "image/ui/common/shade_base_9sprite", {.y = 0.1});
  // A positive price2 decides both the icon and the amount; price1 is shown otherwise.
  const bool diamonds = costume.price2 > 0;
  cell.SetImageObj(7, diamonds ? "image/ui/player/money2_size_2" : "image/ui/player/money1_size_2",
                   {.x = 0.2, .y = 0.1});
  const Number price = diamonds ? costume.price2 : costume.price1;
  if (!discounted) return cell.SetTextObj(8, price, {}, {.x = 0.6, .y = 0.1});
  cell.SetTextObj(8, price, struck, {.x = 0.6, .y = 0.15});
  // The line is one digit wider than the price. For 1200, four digits give 5 * 0.0107421875 =
  // 0.0537109375. It shares the old price's position so that it crosses it, with the price to pay
  // below.
  cell.SetImageObj(9, "image/ui/common/red_line", {.x = 0.6, .y = 0.15, .width = RED_LINE_DIGIT * (Digits(price) + 1)});
  cell.SetTextObj(10, priceOf(price), {}, {.x = 0.6, .y = 0.05});
}

void DressUp::DrawStatus(const Cell& cell, const DressUpGoods& goods, int index) {
  const core::CostumeSetting& costume = *goods.tbSetting;
  if (DrawOwnedOrLocked(cell, costume, Owns(costume.id), core.Get<core::Me>().GetBaseAttrib().nLevel)) return;
  DrawPrice(cell, costume);
  DrawExtras(cell, goods, index);
}

void DressUp::DrawPrice(const Cell& cell, const core::CostumeSetting& costume) const {
  // A discount of 1 leaves the price unchanged, so nothing is struck through then.
  DrawCostumePrice(cell, costume, options_.vipPrices && Discount() != 1,
                   [this](Number price) { return PriceOf(price); }, {.color = "#F0D019"});
}

Number DressUp::Discount() const { return core.Get<core::Vip>().GetOwnVipSetting().avatar_discounts; }

Number DressUp::PriceOf(Number listPrice) const {
  return options_.vipPrices ? game.Get<Avatar>().vip_sale(listPrice) : listPrice;
}

bool DressUp::Owns(int costumeId) const { return core.Get<core::Me>().GetCostumeStatus(costumeId).has_value(); }

// Touches.

void DressUp::TouchCell(std::string_view grid, int cell) { OnTouch(grid, cell); }
void DressUp::PressCellButton(std::string_view grid, int cell, int tag) { OnCellButton(grid, cell, tag); }

// Handles a touch on a cell in stages, any of which may end it: the BeforeTouch hook, leaving a
// special suit, the pose question and the level check. Only then is the cell selected and the
// piece tried on.
void DressUp::OnTouch(std::string_view grid, int cell) {
  const std::optional<DressUpGoods> goods = GoodsAt(grid, cell);
  if (!goods) return;
  const core::CostumeSetting& costume = *goods->tbSetting;
  if (!BeforeTouch(*goods)) return;
  if (LeavesSpecialSuit() && game.Get<Avatar>().CheckSpecialAvatar(Wearing_)) {
    Wearing_ = game.Get<Avatar>().WearingLastWearing();
    Redraw();
    ShownGrid().ReloadData();
    // The touch is repeated once the special suit is gone. The check keeps this from recursing for
    // ever if the earlier outfit is itself a special one.
    if (!game.Get<Avatar>().CheckSpecialAvatar(Wearing_)) OnTouch(grid, cell);
    return;
  }

  // NewBoby carries the player's consent between two passes. The first pass finds a pose that
  // clashes and asks; a yes stores the new body and repeats the touch, which then takes the else
  // branch, puts that body on, clears the mark and goes on to the piece.
  if (!NewBoby) {
    const TryOnEntry* body = Find(Wearing_, core::CLASS_BODY);
    const std::optional<int> pose =
        body ? game.Get<Avatar>().IsWearGoof(costume.id, body->tbSetting->id) : std::nullopt;
    if (pose) {
      game.Get<Ui>().Confirm("换装信息",
                             Text("“", costume.name, "”与您当前姿势不匹配，穿着将会替换您的姿势，是否穿着？"),
                             Keep([this, pose, name = std::string(grid), cell] {
                               NewBoby = pose;
                               OnTouch(name, cell);
                             }));
      return;
    }
  } else {
    if (const core::CostumeSetting* body = core.Get<core::Avatar>().GetCostumeSetting(*NewBoby))
      game.Get<Avatar>().ModifyCostume(Wearing_, {body});
    NewBoby.reset();
    Redraw();
  }

  // Stands before the selection is set, so a locked piece is neither selected nor tried on. An
  // owned piece passes whatever its level.
  if (!Owns(costume.id) && core.Get<core::Me>().GetBaseAttrib().nLevel < costume.req_lv) return;
  NowSelectedCellPos = {std::string(grid), cell};
  SetTxt(options_.nameLabel, costume.name);
  const TryOnEntry* worn = Find(Wearing_, costume.classid);
  // Touching the worn piece again changes no clothes, but it still selects the cell, which brings
  // up its buttons.
  if (!worn || worn->tbSetting->id != costume.id) {
    ChangeAvatarCostume(*goods);
    AfterTryOn(grid, cell);
  }
  AfterTouch(grid, cell);
  // The hooks have run by now, so the window is checked again before its grid is bound.
  if (IsOpen()) Bind<Grid>(grid).ReloadData();
}

void DressUp::OnCellButton(std::string_view grid, int cell, int tag) {
  const std::optional<DressUpGoods> goods = GoodsAt(grid, cell);
  if (!goods) return;
  if (!BeforeTouch(*goods)) return;
  if (tag == BTN_BUY_TAG_IN_CELL) return AskToBuy(*goods, cell);
  if (tag == BTN_STRIP_TAG_IN_CELL) return Strip(*goods);
  if (tag == BTN_LIKE_TAG_IN_CELL) return Like(*goods);
}

void DressUp::ChangeAvatarCostume(const DressUpGoods& goods) {
  game.Get<Avatar>().ModifyCostume(Wearing_, {goods.tbSetting, goods.nGoodsIndex});
  Redraw();
}

void DressUp::TryOnAgain(const std::vector<DressUpGoods>& goods) {
  for (const DressUpGoods& piece : goods) ChangeAvatarCostume(piece);
}

// Takes the piece off if stripTakesOff is set and its class is removable. A class that cannot be
// removed stays worn and only loses its selection, which hides the button.
void DressUp::Strip(const DressUpGoods& goods) {
  if (!options_.stripTakesOff) return ReloadShown();
  const int classId = goods.tbSetting->classid;
  if (Avatar::IsRemovable(classId)) {
    Wearing_.erase(classId);
    Redraw();
    SetTxt(options_.nameLabel, "");
  }
  NowSelectedCellPos.reset();
  ReloadShown();
}

void DressUp::Like(const DressUpGoods& goods) {
  const int id = goods.tbSetting->id;
  game.Get<Client>().PostSync(core::action::MARK_LIKE_COSTUME,
                              {.costume = id, .like = !core.Get<core::Me>().GetLikeCostume(id)});
  ReloadShown();
}

// Cash is asked for when price1 is positive, otherwise diamonds. A piece with neither price has
// nothing to confirm, so the cells are just reloaded. The callbacks copy the goods because they
// run after this method has returned.
void DressUp::AskToBuy(const DressUpGoods& goods, int cell) {
  const core::CostumeSetting& costume = *goods.tbSetting;
  const bool cash = costume.price1 > 0;
  if (!cash && costume.price2 <= 0) return ReloadShown();
  const Number listPrice = cash ? costume.price1 : costume.price2;
  const core::MoneyType money = cash ? core::MONEY_TYPE_MONEY1 : core::MONEY_TYPE_MONEY2;
  AskWithTickets(*this,
                 {.money = money,
                  .listPrice = listPrice,
                  .text = Text("是否愿意花费", PriceOf(listPrice), cash ? "现金" : "钻石",
                               "购买此件服饰，也可使用贵宾券享受更多折扣"),
                  .guideIndex = BuyGuideIndex(cell),
                  .buy = [this, goods, money](std::optional<int> ticket) { return BuyGoods({goods}, ticket, money); },
                  .after =
                      [this, goods, cell] {
                        ChangeAvatarCostume(goods);
                        ReloadShown();
                        AfterBuyOne(goods, cell);
                      }});
}

// Checks the money for the whole lot before any order goes out. A ticket counts only with its
// money type and a row found for it; its discount then replaces the VIP price instead of adding to
// it. Without a row, PriceOf sets the price.
bool DressUp::BuyGoods(const std::vector<DressUpGoods>& goods, std::optional<int> ticket,
                       std::optional<core::MoneyType> money) {
  const core::SaleTicketInfo* row = ticket && money ? core.Get<core::Shop>().GetSaleTicket(*money, *ticket) : nullptr;
  core::Price total;
  for (const DressUpGoods& piece : goods) {
    const core::CostumeSetting& costume = *piece.tbSetting;
    total.cash += row ? core::SalePrice(costume.price1, row->discount) : PriceOf(costume.price1);
    total.diamonds += row ? core::SalePrice(costume.price2, row->discount) : PriceOf(costume.price2);
  }
  if (!game.Get<Player>().CheckMoney(total.cash, total.diamonds, Keep([this] {
                                       if (IsOpen()) AfterMall();
                                     })))
    return false;
  for (const DressUpGoods& piece : goods) {
    const core::CostumeOrder order{.id = piece.tbSetting->id, .sale_item = row ? ticket : std::nullopt};
    // Orders are posted one by one, and the first that fails ends the purchase with false; pieces
    // before it have already been ordered.
    if (!game.Get<Client>().PostSync(core::action::COSTUME_BUY, order)) return false;
  }
  return true;
}

void DressUp::AfterMall() { RefreshLists(); }

// The figure.

core::Sex DressUp::sex() const { return core.Get<core::Me>().GetPlayerSex(); }

UiPaintNpc& DressUp::painter(int view) { return figures_[FigureView(view)]; }

void DressUp::DisplayAvatar() {
  painter(0).Show(sex(), game.Get<Avatar>().WithUnderwear(WornNow(), sex()), Shadow::None);
}

void DressUp::Redraw() {
  if (IsOpen()) DisplayAvatar();
}

// Puts another outfit on. Without a search the tab is activated afresh, which drops the selection;
// during one only the result cells are redrawn.
void DressUp::ResetOutfit(const core::WornList& outfit) {
  Wearing_ = game.Get<Avatar>().MakeTryOn(outfit);
  Redraw();
  if (!SearchList()) return RefreshTab();
  SearchGrid().ReloadData();
}

void DressUp::WearOutfit(const core::WornList& outfit) {
  Wearing_ = game.Get<Avatar>().MakeTryOn(outfit);
  Redraw();
  RefreshLists();
}

void DressUp::Undress(const core::WornList& outfit) {
  Wearing_ = game.Get<Avatar>().MakeTryOn(outfit);
  Redraw();
  ClearSelection();
  ReloadShown();
}

void DressUp::TakeOff() {
  // Pieces of classes that cannot be removed stay on, so the figure keeps them.
  std::erase_if(Wearing_, [](const auto& piece) { return Avatar::IsRemovable(piece.first); });
  Redraw();
  ReloadShown();
}

// Show-all and search.

void DressUp::ChangeShowPart() {
  bIsShowAll = !bIsShowAll;
  Bind<Button>("BtnShowPart")
      .SetImages(WithHighlight(bIsShowAll ? "image/ui/player/icon_all_btn" : "image/ui/player/icon_havent_btn"));
  // The positions must follow the new mode before SizeGrid counts the cells. The lists themselves
  // hold owned and unowned goods alike and need no rebuild.
  UpdateShopGoods();
  if (const DressUpTab* tab = CurrentTab()) SizeGrid(*tab);
}

std::pair<Control, Point> DressUp::TabsInView() const {
  return {pagerControls_[CurPageAvatar], pagerPlaces_[CurPageAvatar]};
}

// A tab without an image of its own has nothing to hide: an empty name stands for the whole window.
void DressUp::OnSearchStarted() {
  if (!options_.searchHidesMarkers) return;
  for (const DressUpTab& tab : options_.tabs) {
    if (!tab.marker.empty()) Hide(tab.marker);
  }
}

void DressUp::BackToTabs() {
  if (const DressUpTab* tab = CurrentTab()) SizeGrid(*tab);
  PlaceSearchGrid(false);
}

// Leaving.

DressUpBill DressUp::Bill() const {
  DressUpBill bill;
  for (const auto& [classId, entry] : Wearing_) {
    if (Owns(entry.tbSetting->id)) continue;
    bill.goods.push_back({entry.tbSetting, entry.nGoodsIndex});
    const core::Price price = PriceToPay(*entry.tbSetting);
    bill.price.cash += price.cash;
    bill.price.diamonds += price.diamonds;
  }
  return bill;
}

core::Price DressUp::PriceToPay(const core::CostumeSetting& costume) const {
  return {.cash = PriceOf(costume.price1), .diamonds = PriceOf(costume.price2)};
}

std::string DressUp::PaymentText(const core::Price& price) const { return PayText(price, options_.payTail); }

// Names both currencies only when both are due. With no cash the diamond form is used, even for an
// amount of zero.
std::string PayText(const core::Price& price, std::string_view tail) {
  if (price.cash > 0 && price.diamonds > 0) return Text("你需要支付", price.cash, "现金", price.diamonds, "钻石", tail);
  if (price.cash > 0) return Text("你需要支付", price.cash, "现金", tail);
  return Text("你需要支付", price.diamonds, "钻石", tail);
}

// Settles the outfit before the window is left. With nothing unowned it goes straight to Check;
// otherwise the box offers buying (1), leaving undressed (2) or staying (3). Answer 2 does nothing
// when no undressed callback was given.
void DressUp::Leave(DressUpLeave leave) {
  const DressUpBill bill = Bill();
  if (bill.goods.empty()) return Check(leave);
  // Pieces that cost nothing need no box.
  if (bill.price.cash <= 0 && bill.price.diamonds <= 0) return options_.freePiecesPass ? Check(leave) : void();
  game.Get<Ui>().MsgBox("支付信息", PaymentText(bill.price),
                        {.nType = MB_YESNOCANCEL,
                         .tbLabel = {"立即购买", "宽衣离开", "继续挑选"},
                         .bNoSfx = true,
                         .fnCallback = Keep([this, leave, goods = bill.goods](int button) {
                           if (button == 2 && leave.undressed) return leave.undressed();
                           // The goods are those captured when the box opened. If buying fails the
                           // window stays as it is, and a purchased outfit still has to pass
                           // Check.
                           if (button != 1 || !BuyGoods(goods)) return;
                           TryOnAgain(goods);
                           RefreshLists();
                           Check(leave);
                         })});
}

// Lets the player go when CheckWearing finds no fault. Otherwise it asks, in words chosen by the
// fault, and only the first answer calls restored; the second keeps the window open.
void DressUp::Check(const DressUpLeave& leave) {
  const std::optional<WearingFault> fault = game.Get<Avatar>().CheckWearing(WornNow());
  if (!fault) return leave.dressed ? leave.dressed() : void();
  game.Get<Ui>().Ask(leave.check.title, fault == WEARING_NO_SHOES ? leave.check.noShoes : leave.check.naked,
                     {"恢复原装", "继续挑选"}, Keep([leave](int button) {
                       if (button == 1 && leave.restored) leave.restored();
                     }));
}

// Undoes the HideAllNpc of Start, then hides the figures before the derived window's own closing
// hook runs.
void DressUp::OnClose() {
  game.Get<Scene>().ShowAllNpc();
  figures_.HideAll();
  OnDressUpClose();
}

// Sale tickets.

namespace {

// Paid diamonds are named as such: bound ones don't pay where they are asked for.
std::string_view MoneyWord(core::MoneyType money) {
  if (money == core::MONEY_TYPE_MONEY1) return "现金";
  return money == core::MONEY_TYPE_MONEY3 ? "付费钻石" : "钻石";
}

}  // namespace

// Asks before a purchase and offers tickets only if the player owns one that beats the VIP
// discount. Without such a ticket it is a plain OK and cancel box. With one, the middle button
// opens the item window, and the ticket picked there leads to a second question with the new
// price. The question is copied into the callbacks because they outlive this call.
void AskWithTickets(Window& window, TicketQuestion question) {
  Game& game = window.owner();
  const core::View& core = game.core;
  const Number discount = core.Get<core::Vip>().GetOwnVipSetting().avatar_discounts;
  const bool tickets =
      !core.Get<core::Shop>().GetSaleTicket({.money = question.money, .owned = true, .betterThan = discount}).empty();
  const auto buy = [question](std::optional<int> ticket) {
    question.buy(ticket);
    // The step after buying is optional: the make-up window leaves it out and does that work
    // inside its own buy function.
    if (question.after) question.after();
  };
  if (!tickets) {
    return game.Get<Ui>().MsgBox(
        "购买信息", question.text,
        {.nType = MB_OKCANCEL, .nGuideIndex = question.guideIndex, .fnCallback = window.Keep([buy](int button) {
           if (button == 1) buy(std::nullopt);
         })});
  }
  const auto picked = window.Keep([&game, question, buy](int itemId) {
    const core::SaleTicketInfo* row = game.core.Get<core::Shop>().GetSaleTicket(question.money, itemId);
    // The ticket is looked up again by its item id when picked, and an id without a ticket row
    // ends the purchase quietly.
    if (!row) return;
    const std::string_view word = MoneyWord(question.money);
    // Ten times the discount is the way Chinese shops write it: a factor of 0.8 reads as 8折,
    // eighty percent of the list price.
    const std::string text = Text("是否愿意花费", core::SalePrice(question.listPrice, row->discount), word,
                                  "购买此件服饰（原价", question.listPrice, word, "，打", row->discount * 10, "折）");
    game.Get<Ui>().MsgBox(
        "购买信息", text,
        {.nType = MB_OKCANCEL, .nGuideIndex = question.guideIndex, .fnCallback = [&game, buy, itemId](int button) {
           // Cancelling leaves the item window open, so another ticket can be picked. It is closed
           // only after the purchase call.
           if (button != 1) return;
           buy(itemId);
           game.Get<Ui>().CloseWindow(UI_ITEM);
         }});
  });
  game.Get<Ui>().MsgBox("购买信息", question.text,
                        {.nType = MB_YESNOCANCEL,
                         .tbLabel = {"购买", "贵宾券", "取消"},
                         .nGuideIndex = question.guideIndex,
                         .fnCallback = window.Keep([&game, buy, picked, money = question.money](int button) {
                           if (button == 1) return buy(std::nullopt);
                           if (button != 2) return;
                           game.Get<Ui>().OpenWindow(
                               UI_ITEM, {.pick = PickSaleTicket{.money_type = money, .fnCallback = picked}});
                         })});
}

}  // namespace perlan::client
