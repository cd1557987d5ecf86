/*
 * Runs a make-up window for hair, facial features and skin. BuildLists gathers make-up rows into
 * DiyList once, UpdateFilterList picks the cells of a page from them by class and skin tone, and a
 * touch changes TryOnList_ and redraws the figure. Cells and tried-on pieces point at costumes
 * inside DiyList, so its rows must stay put while the window is in use. ColorIndex, the one-based
 * skin tone, ties the pages together, since choosing a body also changes the face and the tone
 * listed. Leaving sells whatever is worn but not owned.
 */
#include "client/avatar/make_up.h"

#include "client/avatar/dress_up.h"
#include "client/npc/painters.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "client/update/update.h"
#include "core/avatar/avatar.h"
#include "core/guide/constants.h"
#include "core/me/me.h"
#include "core/shop/shop.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

constexpr Size ICON_BOX{0.13671875, 0.26041666666666666};
constexpr std::string_view PAGE_GRIDS[] = {"GrdHairStyle", "GrdFaces", "GrdSkin"};
constexpr int FIXED_SUIT_SKINS[] = {290028, 290029, 290030};
constexpr int GUIDE_LAST_STEP = 40;
constexpr char HAIR_PLACEHOLDER[] = "image/avatar/hairstyle/hairstyle_common_14/outline";
constexpr int HAIR_PLACEHOLDER_CROP = 340034;
constexpr int SKIN_FACE = 300001;
constexpr int SKIN_EYES = 310001;
constexpr int SKIN_MOUTH = 330017;

const std::vector<std::tuple<std::string, std::string, int>>& Filters() {
  static const std::vector<std::tuple<std::string, std::string, int>> filters{
      {"BtnFace", "ImgArrowFace", core::CLASS_FACE},
      {"BtnEyes", "ImgArrowEye", core::CLASS_EYES},
      {"BtnMouth", "ImgArrowMouth", core::CLASS_MOUTH}};
  return filters;
}

std::vector<int> ClassesOf(int page) {
  if (page == PAGE_HAIRSTYLE) return {core::CLASS_HAIR};
  if (page == PAGE_FACES) return {core::CLASS_FACE, core::CLASS_EYES, core::CLASS_MOUTH};
  return {core::CLASS_BODY};
}

// Sends each class other than hair and body to the faces page, clothing included, so a caller with
// an arbitrary class must check it against ClassesOf, as BuildLists does.
int PageOf(int classId) {
  if (classId == core::CLASS_HAIR) return PAGE_HAIRSTYLE;
  return classId == core::CLASS_BODY ? PAGE_SKIN : PAGE_FACES;
}

}  // namespace

MakeUp::MakeUp(Game& owner, std::shared_ptr<Frame> frame) : CostumeSearch(owner, std::move(frame)) {}
MakeUp::~MakeUp() = default;

// Binds the controls, then makes the outfit, then finds the tone, then builds the lists. The first
// page comes after all of these because its cells are chosen by tone from the built lists.
void MakeUp::Start(MakeUpOptions options, const core::WornList& outfit) {
  options_ = options;
  game.Get<Scene>().HideAllNpc();
  if (core.Get<core::Me>().IsAuditor()) Hide("BtnShowPart");
  for (const auto& [button, arrow, classId] : Filters()) {
    Hide(button);
    OnClick(button, [this, filter = Filter{button, arrow, classId}] { PickFilter(filter); });
  }
  OnClick("BtnShowPart", [this] { ChangeShowPart(); });
  OnClick("BtnInputName", [this] { AskForWord(); });
  OnClick("BtnCancel", [this] { CancelSearch(); });
  for (const std::string_view name : PAGE_GRIDS) {
    const auto grid = Bind<Grid>(name);
    grid.OnTouch([this, name](int cell) { OnTouch(name, cell); });
    grid.OnCellButton([this, name](int cell, int tag) { OnCellButton(name, cell, tag); });
  }
  SearchGrid().OnTouch([this](int cell) { OnTouch(SearchGrid().name(), cell); });
  SearchGrid().OnCellButton([this](int cell, int tag) { OnCellButton(SearchGrid().name(), cell, tag); });

  TryOnList_ = game.Get<Avatar>().MakeTryOn(outfit);
  Redraw();
  if (const TryOnEntry* body = Find(TryOnList_, core::CLASS_BODY)) {
    for (const auto& [rowId, row] : core.Get<core::Avatar>().GetDiyList(core::CLASS_BODY)) {
      const auto at = std::find(row.costume.begin(), row.costume.end(), body->tbSetting->id);
      // The tone is the body's place in its row, counted from one: the third body of a row gives
      // 3. If no row holds the body, ColorIndex stays empty.
      if (at != row.costume.end()) ColorIndex = static_cast<int>(at - row.costume.begin()) + 1;
      if (ColorIndex) break;
    }
  }
  BuildLists();

  // The place is noted before PutSearchGridAway starts arranging the grids.
  PagePos = pages_.GetPosition();
  pages_.OnPageActive([this](int page) { OnPageActive(page); });
  OnPageActive(pages_.GetActivePageIdx());
  PutSearchGridAway();
}

// The lists, built once an opening.

void MakeUp::BuildLists() {
  const bool guiding = core.Get<core::Me>().GetGuideInfo() < GUIDE_LAST_STEP;
  // By page, oldest first: each is put in front of the page's rows in turn, so the last acquired comes first, and
  // during the guide its hair before all.
  std::map<int, std::vector<int>> owned;
  bool guideHair = false;
  for (const int id : core.Get<core::Me>().GetCostumeList()) {
    const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(id);
    // PageOf puts clothing on the faces page, so the class is compared with the page's real
    // classes here to keep clothes out.
    if (!costume || core.Get<core::Avatar>().GetSpecialAvatar2Suit(id) ||
        !Contains(ClassesOf(PageOf(costume->classid)), costume->classid)) {
      continue;
    }
    if (guiding && id == core::GUIDE_HAIR_ID) {
      guideHair = true;
    } else {
      owned[PageOf(costume->classid)].push_back(id);
    }
  }
  if (guideHair) owned[PAGE_HAIRSTYLE].push_back(core::GUIDE_HAIR_ID);

  for (const int page : {PAGE_HAIRSTYLE, PAGE_FACES, PAGE_SKIN}) {
    std::vector<DiyEntry>& entries = DiyList[page];
    for (const int classId : ClassesOf(page)) {
      for (const auto& [rowId, row] : core.Get<core::Avatar>().GetDiyList(classId)) {
        DiyEntry entry{.nDiyId = rowId, .bBuyable = !row.non_buyable, .toned = row.toned};
        if (row.toned) {
          // A toned row is sold as a whole, so each tone carries the price of the full row. Tones
          // at 40, 30 and 30 cash each become a copy priced 100. The sum has to be complete before
          // the copies are made, hence two loops.
          core::Price sum;
          for (const int id : row.costume) {
            const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(id);
            if (!costume) continue;
            sum.cash += costume->price1;
            sum.diamonds += costume->price2;
            // Maps each tone's id to the full row, so that any one tone leads to its siblings in
            // ChooseSkin, BuildSkinFigures and RowOf.
            CostumeId2Color[id] = row.costume;
          }
          for (const int id : row.costume) {
            if (const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(id)) {
              core::CostumeSetting copy = *costume;
              copy.price1 = sum.cash;
              copy.price2 = sum.diamonds;
              entry.tbCostume.push_back(std::move(copy));
            }
          }
        } else {
          const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(row.costume.front());
          if (!costume || core.Get<core::Me>().GetCostumeStatus(costume->id)) continue;
          // The single costume is repeated for each tone, so that a lookup by tone finds it
          // whichever tone is set.
          entry.tbCostume.assign(COLOR_NUMBER, *costume);
        }
        if (!entry.tbCostume.empty()) entries.push_back(std::move(entry));
      }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const DiyEntry& a, const DiyEntry& b) {
      // Level comes first and the row id settles ties, so the order doesn't depend on the order of
      // the classes.
      return std::pair(a.tbCostume.front().req_lv, a.nDiyId) < std::pair(b.tbCostume.front().req_lv, b.nDiyId);
    });
    for (const int id : owned[page]) {
      const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(id);
      if (costume->classid == core::CLASS_BODY || costume->classid == core::CLASS_FACE) continue;
      std::vector<const core::DiySetting*> rows;
      // One owned hair can belong to several rows, and each of them gets an entry. Other classes
      // match a row by its first costume.
      if (costume->classid == core::CLASS_HAIR) {
        for (const core::DiySetting* row : game.Get<Avatar>().GetHairDiy(id)) rows.push_back(row);
      } else {
        for (const auto& [rowId, row] : core.Get<core::Avatar>().GetDiyList(costume->classid)) {
          if (row.costume.front() == id) rows.push_back(&row);
        }
      }
      for (const core::DiySetting* row : rows) {
        entries.insert(entries.begin(), {.nDiyId = row->id,
                                         .bBuyable = !row->non_buyable,
                                         .tbCostume = std::vector<core::CostumeSetting>(COLOR_NUMBER, *costume)});
      }
    }
  }
}

// Pages and filters.

void MakeUp::OnPageActive(int page) {
  ClearSelection();
  for (const auto& [button, arrow, classId] : Filters()) {
    Bind<Button>(button).SetChecked(false);
    Hide(button);
  }
  // CurrentPage_ still holds the old page during this call, which is how RefresPage tells an
  // arrival on the faces page from a refresh. It must be set before SizePage, which fills the grid
  // of the current page.
  RefresPage(page);
  CurrentPage_ = page;
  SizePage();
}

void MakeUp::RefresPage(int page) {
  if (page == PAGE_FACES) {
    for (const auto& [button, arrow, classId] : Filters()) {
      Show(button);
      Hide(arrow);
    }
  }
  Show("BtnInputName");
  if (page == PAGE_HAIRSTYLE) {
    DiyFilterList = UpdateFilterList(page, core::CLASS_HAIR, ColorIndex);
  } else if (page == PAGE_FACES) {
    // Arriving from another page starts at the first filter, while a refresh of the faces page
    // keeps the chosen one.
    if (CurrentPage_ != PAGE_FACES || !CurrentFilterBtn) {
      const auto& [button, arrow, classId] = Filters().front();
      CurrentFilterBtn = Filter{button, arrow, classId};
    }
    Bind<Button>(CurrentFilterBtn->button).SetChecked(true);
    Show(CurrentFilterBtn->arrow);
    Hide("BtnInputName");
    DiyFilterList = UpdateFilterList(page, CurrentFilterBtn->classId, ColorIndex);
  } else {
    BuildSkinFigures();
    Hide("BtnInputName");
    // The skin page passes no tone, since its cells are the tones themselves.
    DiyFilterList = UpdateFilterList(page, core::CLASS_BODY, std::nullopt);
  }
}

// Rebuilds the cells of the page while keeping its filter and the selection, unlike
// ActivatePageAgain, which drops the selection.
void MakeUp::RefreshActivePage() {
  RefresPage(CurrentPage_);
  SizePage();
}

void MakeUp::ActivatePageAgain() {
  OnPageActive(CurrentPage_);
  SearchGrid().ReloadData();
}

// Picks the cells of one class. A tone selects a single slot of each row: tone 2 looks at slot 1
// only, and a row with fewer tones gives no cell. The cells hold pointers into DiyList, not
// copies.
std::vector<DiyCell> MakeUp::UpdateFilterList(int page, int classId, std::optional<int> tone) const {
  std::vector<DiyCell> cells;
  if (!IsCanDress(classId)) return cells;
  for (const DiyEntry& entry : DiyList.at(page)) {
    // Without a tone a row of one costume is listed once, not in each of its copies.
    const int first = tone ? *tone - 1 : 0;
    const int last = tone ? *tone : entry.toned ? Count(entry.tbCostume) : 1;
    for (int slot = first; slot < last && slot < Count(entry.tbCostume); ++slot) {
      const core::CostumeSetting& costume = entry.tbCostume[slot];
      const bool owned = core.Get<core::Me>().GetCostumeStatus(costume.id).has_value();
      // A piece that cannot be bought is still listed if owned, and owned pieces drop out when
      // only missing ones are wanted.
      if (core.Get<core::Me>().IsDyeUsedCostume(costume.id) || (!entry.bBuyable && !owned) ||
          costume.classid != classId || (!bIsShowAll && owned) ||
          core.Get<core::Avatar>().GetSpecialAvatar2Suit(costume.id) || Contains(FIXED_SUIT_SKINS, costume.id)) {
        continue;
      }
      cells.push_back({entry.nDiyId, &costume, Count(cells)});
    }
  }
  if (page != PAGE_SKIN) {
    // Liked pieces move to the front, and the stable sort keeps the row order within both groups.
    // The skin page keeps its tones in order instead.
    std::stable_sort(cells.begin(), cells.end(), [this](const DiyCell& a, const DiyCell& b) {
      return core.Get<core::Me>().GetLikeCostume(a.tbSetting->id) &&
             !core.Get<core::Me>().GetLikeCostume(b.tbSetting->id);
    });
  }
  return cells;
}

// Prepares an outfit for each tone of the worn body: the worn pieces, with body and face swapped
// for those of that tone. They are keyed by body id, which is how DrawIcon finds them. A body in
// no toned row leaves the table empty.
void MakeUp::BuildSkinFigures() {
  BodyMixAvatarTable.clear();
  const TryOnEntry* face = Find(TryOnList_, core::CLASS_FACE);
  const TryOnEntry* body = Find(TryOnList_, core::CLASS_BODY);
  const std::vector<int>* faces = face ? Find(CostumeId2Color, face->tbSetting->id) : nullptr;
  const std::vector<int>* bodies = body ? Find(CostumeId2Color, body->tbSetting->id) : nullptr;
  if (!bodies) return;
  for (int i = 0; i < COLOR_NUMBER && i < Count(*bodies); ++i) {
    core::WornList figure;
    for (const auto& [classId, entry] : TryOnList_) {
      if (classId != core::CLASS_BODY && classId != core::CLASS_FACE) figure.push_back(entry.tbSetting->id);
    }
    // A face row with fewer tones than the body's leaves the later figures without a face.
    if (faces && i < Count(*faces)) figure.push_back((*faces)[i]);
    figure.push_back((*bodies)[i]);
    BodyMixAvatarTable[(*bodies)[i]] = figure;
  }
}

Grid MakeUp::PageGrid() const { return Bind<Grid>(PAGE_GRIDS[CurrentPage_]); }

Grid MakeUp::ShownGrid() const { return SearchList() ? SearchGrid() : PageGrid(); }

void MakeUp::SizePage() {
  PageGrid().Fill(Count(DiyFilterList), 3, [this, name = PAGE_GRIDS[CurrentPage_]](const Cell& cell, int index) {
    RefreshCell(name, cell, index);
  });
  SetVisible("TxtNoAvatar", DiyFilterList.empty());
}

void MakeUp::PickFilter(const Filter& filter) {
  // Pressing the chosen filter again does nothing, so the selection stays.
  if (CurrentFilterBtn && CurrentFilterBtn->button == filter.button) return;
  ClearSelection();
  if (CurrentFilterBtn) {
    Bind<Button>(CurrentFilterBtn->button).SetChecked(false);
    Hide(CurrentFilterBtn->arrow);
  }
  Bind<Button>(filter.button).SetChecked(true);
  Show(filter.arrow);
  CurrentFilterBtn = filter;
  RefreshActivePage();
  // The search cells are redrawn too, because RefreshCell leaves out price and ownership marks
  // while the face filter is chosen.
  SearchGrid().ReloadData();
}

void MakeUp::ClearSelection() {
  SetTxt("TxtName", "");
  NowSelectedCellPos.reset();
}

// Cells.

const std::vector<DiyCell>& MakeUp::CellsOf(std::string_view grid) const {
  static const std::vector<DiyCell> none;
  if (grid == SearchGrid().name()) return SearchList() ? *SearchList() : none;
  // Only the current page's grid has cells. A call for another page's grid gets the empty list, so
  // it cannot read cells that belong to a different page.
  return grid == PAGE_GRIDS[CurrentPage_] ? DiyFilterList : none;
}

const DiyCell* MakeUp::CellAt(std::string_view grid, int cell) const { return Nth(CellsOf(grid), cell + 1); }

void MakeUp::RefreshCell(std::string_view grid, const Cell& cell, int index) {
  const DiyCell* shown = CellAt(grid, index);
  if (!shown) return;
  const core::CostumeSetting& costume = *shown->tbSetting;
  const bool owned = core.Get<core::Me>().GetCostumeStatus(costume.id).has_value();
  const bool liked = core.Get<core::Me>().GetLikeCostume(costume.id);

  cell.SetImageObj(0, "image/ui/avatar/costume_bg_9sprite");
  DrawIcon(cell, costume);
  cell.SetImageObj(10, "image/ui/avatar/costume_outline_9sprite");
  if (costume.perlan_style == 1) cell.SetImageObj(12, "image/ui/avatar/avatar_perlan_icon", {.x = 0.85, .y = 0.85});
  if (liked) cell.SetImageObj(18, "image/ui/avatar/avatar_like_icon", {.x = 0.15, .y = 0.85});
  cell.SetImageObj(16, "image/ui/avatar/costume_base_outline_9sprite");

  const TryOnEntry* worn = Find(TryOnList_, costume.classid);
  const bool wearing = worn && worn->tbSetting->id == costume.id;
  const bool selected = NowSelectedCellPos && NowSelectedCellPos->first == grid && NowSelectedCellPos->second == index;
  // Skin cells, and all cells under the face filter, show no price, lock or ownership mark and
  // offer no buy button. They can still be liked, since that branch doesn't ask for ownership.
  const bool plain = CurrentPage_ == PAGE_SKIN ||
                     (CurrentPage_ == PAGE_FACES && CurrentFilterBtn && CurrentFilterBtn->classId == core::CLASS_FACE);
  if (wearing && selected) {
    if (!owned && !plain) {
      cell.SetBtnObj(BTN_BUY_TAG_IN_CELL, WithHighlight("image/ui/avatar/buy_costume_btn"), "购买");
    } else if (options_.likeFromGuideStep && core.Get<core::Me>().GetGuideInfo() >= *options_.likeFromGuideStep) {
      cell.SetBtnObj(BTN_LIKE_TAG_IN_CELL, WithHighlight("image/ui/avatar/like_costume_btn"), liked ? "取消" : "收藏");
    }
    cell.SetImageObj(17, "image/ui/avatar/click_outline");
  } else if (wearing) {
    cell.SetImageObj(17, "image/ui/avatar/wear_outline");
  }
  if (plain) return;

  if (DrawOwnedOrLocked(cell, costume, owned, core.Get<core::Me>().GetBaseAttrib().nLevel)) return;
  DrawCostumePrice(cell, costume, options_.vipPrices && core.Get<core::Vip>().GetOwnVipSetting().avatar_discounts != 1,
                   [this](Number price) { return PriceOf(price); });
  DrawExtras(cell, *shown);
}

void MakeUp::DrawIcon(const Cell& cell, const core::CostumeSetting& costume) const {
  const bool owned = core.Get<core::Me>().GetCostumeStatus(costume.id).has_value();
  if (game.Get<Client>().IsStarterEdition() && costume.classid == core::CLASS_HAIR && !owned &&
      costume.req_lv >= Update::UPGRADE_LEVEL) {
    ImageStack placeholder = game.Get<Avatar>().GetCostumeIcon(HAIR_PLACEHOLDER_CROP, ICON_BOX);
    placeholder.images = {HAIR_PLACEHOLDER};
    return cell.SetImageObj(1, placeholder);
  }
  ImageStack icon = game.Get<Avatar>().GetCostumeIcon(costume.id, ICON_BOX);
  // On the skin page the icon is a small figure instead of one picture, so that the tone shows on
  // a body. A search result keeps the plain icon.
  if (CurrentPage_ == PAGE_SKIN && !ListShown()) {
    core::WornList figure;
    const core::WornList* mixed = Find(BodyMixAvatarTable, costume.id);
    for (const int id : mixed ? *mixed : core::WornList{}) {
      const core::CostumeSetting* piece = core.Get<core::Avatar>().GetCostumeSetting(id);
      if (!piece) continue;
      // Hair becomes the default, and with defaultFeatures the face, eyes and mouth become fixed
      // ones. Clothes are dropped as removable, while the body falls through to the last branch
      // and is kept. WithUnderwear then completes the figure.
      if (piece->classid == core::CLASS_HAIR) {
        figure.push_back(core::DEFAULT_HAIR);
      } else if (options_.defaultFeatures && piece->classid == core::CLASS_FACE) {
        figure.push_back(SKIN_FACE);
      } else if (options_.defaultFeatures && piece->classid == core::CLASS_EYES) {
        figure.push_back(SKIN_EYES);
      } else if (options_.defaultFeatures && piece->classid == core::CLASS_MOUTH) {
        figure.push_back(SKIN_MOUTH);
      } else if (!Avatar::IsRemovable(piece->classid)) {
        figure.push_back(id);
      }
    }
    icon.images = game.Get<Avatar>().GetFigureImages(game.Get<Avatar>().WithUnderwear(figure, sex()));
  }
  cell.SetImageObj(1, icon);
}

// Touches.

void MakeUp::TouchCell(std::string_view grid, int cell) { OnTouch(grid, cell); }

void MakeUp::OnTouch(std::string_view grid, int cell) {
  const DiyCell* found = CellAt(grid, cell);
  if (!found) return;
  // Copied because the pointer leads into the cell list, which the hooks and calls below may
  // replace. The costume it refers to lives in DiyList and stays valid.
  const DiyCell shown = *found;
  const core::CostumeSetting& costume = *shown.tbSetting;
  BeforeTouch(shown);
  if (LeavesSpecialSuit() && game.Get<Avatar>().CheckSpecialAvatar(TryOnList_)) {
    TryOnList_ = game.Get<Avatar>().WearingLastWearing();
    Redraw();
    Bind<Grid>(grid).ReloadData();
    // Repeats the touch on the restored outfit, but only if that is no special suit, which keeps
    // the recursion to one step.
    if (!game.Get<Avatar>().CheckSpecialAvatar(TryOnList_)) OnTouch(grid, cell);
    return;
  }
  if (costume.classid == core::CLASS_BODY) {
    for (const auto& [classId, entry] : TryOnList_) {
      // A worn piece may be made for one body style. If it differs from the new body's, the touch
      // ends with a notice naming the piece. Pieces without a style fit any body.
      const std::optional<int>& style = entry.tbSetting->body_style;
      if (classId == core::CLASS_BODY || !style || style == costume.body_style) continue;
      return game.Get<Ui>().Notice("换装信息", Text("您当前的穿着(", entry.tbSetting->name, ")不可以使用“",
                                                    costume.name, "”，请前往衣帽间切换服装。"));
    }
  }
  const bool owned = core.Get<core::Me>().GetCostumeStatus(costume.id).has_value();
  if (!owned && core.Get<core::Me>().GetBaseAttrib().nLevel < costume.req_lv) return;
  NowSelectedCellPos = {std::string(grid), cell};
  SetTxt("TxtName", costume.name);
  // The face and the tone are adjusted before the body itself is put on below.
  if (costume.classid == core::CLASS_BODY) ChooseSkin(costume);
  const TryOnEntry* worn = Find(TryOnList_, costume.classid);
  if (!worn || worn->tbSetting->id != costume.id) {
    ChangeAvatarCostume({&costume, 0, shown.nDiyId});
    AfterTryOn(grid, cell);
  }
  AfterTouch(grid, cell);
  if (IsOpen()) Bind<Grid>(grid).ReloadData();
}

// The tone is the body's own, and the face follows it in its own make-up row, so that it is priced and bought as
// that row.
void MakeUp::ChooseSkin(const core::CostumeSetting& body) {
  const std::vector<int>* tones = Find(CostumeId2Color, body.id);
  const auto at = tones ? std::find(tones->begin(), tones->end(), body.id) : std::vector<int>::const_iterator{};
  if (!tones || at == tones->end()) return;
  const int tone = static_cast<int>(at - tones->begin()) + 1;
  if (const TryOnEntry* face = Find(TryOnList_, core::CLASS_FACE)) {
    if (const DiyEntry* row = RowOf(core::CLASS_FACE, face->tbSetting->id); row && tone <= Count(row->tbCostume)) {
      ChangeAvatarCostume({&row->tbCostume[tone - 1], 0, row->nDiyId});
    }
  }
  ColorIndex = tone;
}

// The listed row of a piece: for a toned class, the row whose tones hold it.
const DiyEntry* MakeUp::RowOf(int classId, int costumeId) const {
  const auto* entries = Find(DiyList, PageOf(classId));
  if (!entries) return nullptr;
  const std::vector<int>* tones = Find(CostumeId2Color, costumeId);
  for (const DiyEntry& entry : *entries) {
    if (entry.tbCostume.empty() || entry.tbCostume.front().classid != classId) continue;
    const bool holds =
        std::any_of(entry.tbCostume.begin(), entry.tbCostume.end(), [&](const core::CostumeSetting& piece) {
          return piece.id == costumeId || (tones && piece.id == tones->front());
        });
    if (holds) return &entry;
  }
  return nullptr;
}

std::optional<int> MakeUp::RowIdOf(const TryOnEntry& entry) const {
  // A piece tried on here carries its row id. One from the opening outfit does not and is looked
  // up instead.
  if (entry.nDiyId) return entry.nDiyId;
  const DiyEntry* row = RowOf(entry.tbSetting->classid, entry.tbSetting->id);
  return row ? std::optional(row->nDiyId) : std::nullopt;
}

// The buy button goes to AskToBuy; the like button posts the opposite of the current mark and
// reloads the grid. Other tags are ignored after the hook has run.
void MakeUp::OnCellButton(std::string_view grid, int cell, int tag) {
  const DiyCell* shown = CellAt(grid, cell);
  if (!shown) return;
  BeforeTouch(*shown);
  if (tag == BTN_BUY_TAG_IN_CELL) return AskToBuy(*shown);
  if (tag != BTN_LIKE_TAG_IN_CELL) return;
  const int id = shown->tbSetting->id;
  game.Get<Client>().PostSync(core::action::MARK_LIKE_COSTUME,
                              {.costume = id, .like = !core.Get<core::Me>().GetLikeCostume(id)});
  Bind<Grid>(grid).ReloadData();
}

void MakeUp::ChangeAvatarCostume(const TryOnEntry& entry) {
  game.Get<Avatar>().ModifyCostume(TryOnList_, entry);
  Redraw();
}

void MakeUp::AskToBuy(const DiyCell& shown) {
  const core::CostumeSetting& costume = *shown.tbSetting;
  const bool cash = costume.price1 > 0;
  if (!cash && costume.price2 <= 0) return;
  const core::MoneyType money = cash ? core::MONEY_TYPE_MONEY1 : core::MONEY_TYPE_MONEY2;
  const Number listPrice = cash ? costume.price1 : costume.price2;
  // Points at the costume in DiyList, whose price for a toned piece is that of the whole row. The
  // callback keeps this entry until the player answers.
  const TryOnEntry entry{&costume, 0, shown.nDiyId};
  AskWithTickets(*this, {.money = money,
                         .listPrice = listPrice,
                         .text = Text("是否愿意花费", PriceOf(listPrice), cash ? "现金" : "钻石",
                                      "购买此件外形装扮，也可使用贵宾券享受更多折扣"),
                         .buy = [this, entry, money](std::optional<int> ticket) {
                           // A failed purchase stops here, so the figure and the cells stay as
                           // they were.
                           if (!BuyDiy({entry}, ticket, money)) return false;
                           ChangeAvatarCostume(entry);
                           ShownGrid().ReloadData();
                           return true;
                         }});
}

// Sums all pieces, checks the money once and sends a single order holding the row ids. A valid
// ticket's discount is used in place of the VIP price, as in the dress-up window's BuyGoods.
bool MakeUp::BuyDiy(const std::vector<TryOnEntry>& entries, std::optional<int> ticket,
                    std::optional<core::MoneyType> money) {
  const core::SaleTicketInfo* row = ticket && money ? core.Get<core::Shop>().GetSaleTicket(*money, *ticket) : nullptr;
  core::Price total;
  core::DiyOrder order{.sale_item = row ? ticket : std::nullopt};
  for (const TryOnEntry& entry : entries) {
    total.cash += row ? core::SalePrice(entry.tbSetting->price1, row->discount) : PriceOf(entry.tbSetting->price1);
    total.diamonds += row ? core::SalePrice(entry.tbSetting->price2, row->discount) : PriceOf(entry.tbSetting->price2);
    if (const std::optional<int> rowId = RowIdOf(entry)) order.diy.push_back(*rowId);
  }
  if (!game.Get<Player>().CheckMoney(total.cash, total.diamonds, Keep([this] {
                                       if (IsOpen()) AfterMall();
                                     })))
    return false;
  return game.Get<Client>().PostSync(core::action::DIY_BUY, order);
}

void MakeUp::AfterMall() {
  RefreshActivePage();
  SearchGrid().ReloadData();
}

Number MakeUp::PriceOf(Number listPrice) const {
  return options_.vipPrices ? game.Get<Avatar>().vip_sale(listPrice) : listPrice;
}

// Leaving.

std::vector<TryOnEntry> MakeUp::Unpaid() const {
  std::vector<TryOnEntry> unpaid;
  for (const auto& [classId, worn] : TryOnList_) {
    const TryOnEntry& entry = worn;
    if (core.Get<core::Me>().GetCostumeStatus(entry.tbSetting->id)) continue;
    TryOnEntry priced = entry;
    // A piece of the opening outfit carries its single tone's price: it is sold as its row.
    if (const DiyEntry* row = RowOf(classId, entry.tbSetting->id); row && !entry.nDiyId) {
      const auto same =
          std::find_if(row->tbCostume.begin(), row->tbCostume.end(),
                       [&](const core::CostumeSetting& piece) { return piece.id == entry.tbSetting->id; });
      if (same != row->tbCostume.end()) priced = {&*same, 0, row->nDiyId};
    }
    unpaid.push_back(priced);
  }
  return unpaid;
}

void MakeUp::Leave(std::function<void(bool bought)> paid, Callback gaveUp) {
  const std::vector<TryOnEntry> unpaid = Unpaid();
  core::Price sum;
  for (const TryOnEntry& entry : unpaid) {
    sum.cash += PriceOf(entry.tbSetting->price1);
    sum.diamonds += PriceOf(entry.tbSetting->price2);
  }
  // With nothing to pay the window passes at once, and the false tells the caller that nothing was
  // bought. Free pieces count as nothing to pay.
  if (unpaid.empty() || (sum.cash <= 0 && sum.diamonds <= 0)) return paid(false);
  game.Get<Ui>().MsgBox("支付信息", PayText(sum, "购买身上的装扮，或者卸妆离开。"),
                        {.nType = MB_YESNOCANCEL,
                         .tbLabel = {"立即购买", "卸妆离开", "继续打扮"},
                         .bNoSfx = true,
                         .fnCallback = Keep([this, unpaid, paid, gaveUp](int button) {
                           if (button == 2) return gaveUp();
                           // Anything but the first button, or a failed purchase, leaves the
                           // player in the window with the outfit unchanged.
                           if (button != 1 || !BuyDiy(unpaid)) return;
                           for (const TryOnEntry& entry : unpaid) ChangeAvatarCostume(entry);
                           paid(true);
                         })});
}

// The figure.

core::Sex MakeUp::sex() const { return core.Get<core::Me>().GetPlayerSex(); }

UiPaintNpc& MakeUp::painter(int view) { return figures_[FigureView(view)]; }

void MakeUp::DisplayAvatar() {
  painter(0).Show(sex(), game.Get<Avatar>().WithUnderwear(WornNow(), sex()), Shadow::None);
}

void MakeUp::Redraw() {
  if (IsOpen()) DisplayAvatar();
}

// Puts another outfit on and redraws the cells of both grids, since worn outlines depend on
// TryOnList_. The cell lists are not rebuilt.
void MakeUp::ResetOutfit(const core::WornList& outfit) {
  TryOnList_ = game.Get<Avatar>().MakeTryOn(outfit);
  Redraw();
  ClearSelection();
  PageGrid().ReloadData();
  SearchGrid().ReloadData();
}

// Show-all, search and the list of new make-up.

void MakeUp::ChangeShowPart() {
  bIsShowAll = !bIsShowAll;
  Bind<Button>("BtnShowPart")
      .SetImages(WithHighlight(bIsShowAll ? "image/ui/player/icon_all_btn" : "image/ui/player/icon_havent_btn"));
  // The cells were chosen by the old mode, so they have to be picked again and not merely redrawn.
  RefreshActivePage();
}

// Collects hair and facial features in the current tone, one cell for each row; skins are left
// out. With buyableOnly a row must be on sale, otherwise an owned piece is taken as well.
std::vector<DiyCell> MakeUp::FeatureCells(bool buyableOnly) const {
  // A body in no toned row reads as the first tone.
  const int tone = ColorIndex.value_or(1);
  std::vector<DiyCell> cells;
  for (const int page : {PAGE_HAIRSTYLE, PAGE_FACES}) {
    for (const DiyEntry& entry : DiyList.at(page)) {
      // A row with fewer tones has no slot to read, so it is skipped before indexing.
      if (tone > Count(entry.tbCostume)) continue;
      const core::CostumeSetting& costume = entry.tbCostume[tone - 1];
      const bool owned = core.Get<core::Me>().GetCostumeStatus(costume.id).has_value();
      if (entry.bBuyable || (!buyableOnly && owned)) cells.push_back({entry.nDiyId, &costume, Count(cells)});
    }
  }
  return cells;
}

void MakeUp::BackToTabs() {
  PlaceSearchGrid(false);
  RefreshActivePage();
}

// Brings back the characters hidden by Start and hides the figures before calling the derived
// window's hook.
void MakeUp::OnClose() {
  game.Get<Scene>().ShowAllNpc();
  figures_.HideAll();
  OnMakeUpClose();
}

}  // namespace perlan::client
