// The visit list: friends, followed players and recommended players, each with the garden's level and a watering
// mark where the player may help now, the selected one on the stage, and the way to the log and to a visit.
#include <algorithm>

#include "client/garden/garden.h"
#include "client/garden/ui/screens.h"
#include "client/garden/windows.h"
#include "client/lbs/windows.h"
#include "client/player/player.h"
#include "client/relation/relation.h"
#include "client/scene/scene.h"
#include "client/shared/podium.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/screen.h"
#include "core/garden/garden.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Shows three lists of players whose gardens can be visited, with the selected player on a podium.
// Activating a page shows its rows if they were built before; otherwise GetCareList builds them
// from the Garden's cache or posts a query. OnRefresh polls until the awaited list is there. The
// rows are sorted copies of the cached entries, and rowOf_ maps accounts to row numbers, so it has
// to be rebuilt whenever rows_ changes. The selection is a single index for all pages and is
// cleared on each page change.
constexpr int OPER_PROFILE = 1;
// The button ids double as the tags of their cell objects, and Press tells the buttons apart by
// them.
constexpr int OPER_CARE = 12;

enum Tag : int {
  // Starts at 20 to stay clear of the button ids 1 and 12, which are set as objects in the same
  // cell.
  TAG_FRAME = 20,
  TAG_CONNECTING,
  TAG_RING,
  TAG_PHOTO_FRAME,
  TAG_SEX,
  TAG_NAME,
  TAG_LEVEL_ICON,
  TAG_LEVEL,
  TAG_WATER,
  TAG_GARDEN_LEVEL
};

struct CarePage {
  core::GardenCareListType type;
  const char* list;
  const char* hint;
  const char* empty;
};
// The position in this table is the page index of PageFriend and also the index into rows_ and
// rowOf_, so the order here must match the order of the pages.
constexpr CarePage PAGES[] = {
    {core::GARDEN_CARE_LIST_TYPE_FRIEND, "TbvFriendList", "点击刷新可刷新当前好友列表", "寂寞如雪，您现在还没有好友哦"},
    {core::GARDEN_CARE_LIST_TYPE_FOLLOW, "TbvFollowList", "点击刷新可刷新当前关注列表", "在意的人还没出现"},
    {core::GARDEN_CARE_LIST_TYPE_RECOMMEND, "TbvNearList", "点击刷新可刷新当前推荐列表", ""},
};
// Must equal the number of entries in PAGES: it bounds the loops and sizes the per-page arrays.
constexpr int PAGE_COUNT = 3;

// Holds copies and no pointers into the Garden's list, so a row can still be drawn after that list
// has been replaced or erased.
struct CareRow {
  std::string sAccount;
  std::string sName;
  core::Sex nSex = core::PLAYER_FEMALE;
  int nLevel = 0;
  int nVip = 0;
  std::optional<int> nPhotoFrame;
  int nRank = 1;
  core::WornList tbWearing;
  std::optional<std::string> sPortrait;
  std::optional<core::GardenCareEntry::Plot> tbGarden;  // absent without an open garden
  int nGardenLevel = 0;
};

class GardenCare final : public Window, public GardenCareApi {
 public:
  using Window::Window;

  void OnOpen() {
    SetVisible("ImgTips", game.Get<Garden>().GetGardenRecordTimeStatus());
    // Gives back at closing what this opening hid, also in a scene without a player figure (the contest stage).
    npcHidden_ = !game.Get<Scene>().AreAllNpcHidden();
    game.Get<Scene>().HideAllNpc();
    CloseOn("BtnClose");
    OnClick("BtnRefresh", [this] { Refresh(); });
    OnClick("BtnLog", [this] { game.Get<Ui>().OpenWindow(UI_GARDEN_LOG); });
    for (int page = 0; page < PAGE_COUNT; ++page) {
      const Table list = Bind<Table>(PAGES[page].list);
      list.OnTouch([this, page](int row) { Select(page, row); });
      list.OnCellButton([this, page](int row, int tag) { Press(page, row, tag); });
    }
    pages_.OnPageActive([this](int page) { Activate(page); });
    // The handler above reports later page changes; the page that is already active at opening has
    // to be started by hand.
    Activate(pages_.GetActivePageIdx());
  }

  // Builds the current page from the cached list, or asks for it.
  void GetCareList() override {
    // An awaited page goes before the current one, which keeps a single query under way. Say page
    // 0 is awaited and the player turns to page 1: this call still looks for list 0. When that
    // arrives, its rows are stored unseen, awaited_ is cleared, and the next OnRefresh finds page
    // 1 unbuilt and asks for it.
    const int page = awaited_.value_or(current_);
    const TextMap<core::GardenCareEntry>* list = game.Get<Garden>().GetGardenCareList(PAGES[page].type);
    if (!list) {
      // awaited_ is set only if the query was accepted, so after a refusal the next refresh tries
      // again.
      if (awaited_ != page && game.Get<Garden>().QueryGardenCareList(PAGES[page].type)) awaited_ = page;
      return;
    }
    awaited_.reset();
    std::vector<CareRow> rows;
    for (const auto& [account, entry] : *list) rows.push_back(RowOf(account, entry));
    // One time for the whole sort: were the clock read in each comparison, a plant could become
    // ready midway and the order would contradict itself.
    const TimeStamp now = game.Now();
    // Group 0 can be watered now, 1 has a garden but nothing to water, 2 has no garden. The stable
    // sort keeps the list's order inside a group: A without garden, B ready, C not ready, D ready
    // become B, D, C, A.
    const auto group = [&](const CareRow& row) { return !row.tbGarden ? 2 : MayWater(*row.tbGarden, now) ? 0 : 1; };
    std::stable_sort(rows.begin(), rows.end(), [&](const CareRow& a, const CareRow& b) { return group(a) < group(b); });
    rows_[page] = std::move(rows);
    // Must follow the sort, since it records the final row numbers.
    IndexRows(page);
    if (page != current_) return;
    ShowRows();
  }

 private:
  void OnClose() override {
    if (npcHidden_) game.Get<Scene>().ShowAllNpc();
    podium_.Hide();
    game.Get<Garden>().EraseGardenCareList();
  }

  void OnRefresh() override {
    const bool built = rows_[current_].has_value();
    // loadingHidden_ and news_ remember what was last set, so the images are touched only on a
    // change. With rows built, loadingHidden_ becomes true and the loading image is hidden.
    if (built != loadingHidden_) SetVisible("ImgLoading", !(loadingHidden_ = built));
    const bool news = game.Get<Garden>().GetGardenRecordTimeStatus();
    if (news != news_) SetVisible("ImgTips", news_ = news);
    // Keeps asking while a list is awaited, even for another page, or while the current page has
    // no rows.
    if (awaited_ || !built) GetCareList();
  }

  CareRow RowOf(const std::string& account, const core::GardenCareEntry& entry) const {
    CareRow row{.sAccount = account,
                .sName = entry.name,
                .nSex = entry.sex,
                .nLevel = entry.level,
                .nVip = entry.vip,
                .nPhotoFrame = entry.photo_frame,
                .nRank = core.Get<core::Player>().FameToRank(entry.fame).rank,
                .tbWearing = entry.wearing,
                .sPortrait = entry.portrait};
    // An empty garden is no garden.
    if (entry.garden.account || entry.garden.exp || !entry.garden.plant.empty()) row.tbGarden = entry.garden;
    // A row without a garden gets the level of 0 exp, so the field is always filled; DrawRow shows
    // it only beside a garden.
    row.nGardenLevel =
        core.Get<core::Garden>().GetGardenLevelByExp(row.tbGarden ? row.tbGarden->exp.value_or(0) : 0).level;
    return row;
  }

  bool MayWater(const core::GardenCareEntry::Plot& garden, TimeStamp now) const {
    // This limit belongs to the player and not to the garden: once it is reached, no garden may be
    // watered and every row with one falls into group 1.
    if (core.Get<core::Garden>().GetGardenHelpWaterCount(now) >= core::GARGEN_MAX_HELP_WATER_COUNT) return false;
    const std::string account = garden.account.value_or("");
    // One plant is enough, but the same plant must both accept help and have no waiting time left.
    return std::ranges::any_of(garden.plant, [&](const core::VisitedPlant& plant) {
      return core.Get<core::Garden>().CheckCanHelpWater(plant, now) &&
             core.Get<core::Garden>().GetHelpWaterCD(account, plant.tub, now, plant.time) <= 0;
    });
  }

  void Activate(int page) {
    // Has to come before current_ changes hands: the selected index belongs to the page being left
    // and would mean another player on the new one.
    Unselect();
    Hide("TxtNoMsg");
    // An index outside the table, such as -1, stops here, so current_ is always usable as an array
    // index.
    if (page < 0 || page >= PAGE_COUNT) return;
    current_ = page;
    SetTxt("TxtRefreshTips", PAGES[page].hint);
    if (rows_[page]) return ShowRows();
    GetCareList();
  }

  void ShowRows() {
    // Needs built rows and does not test for them. Activate checks before calling, and GetCareList
    // has just stored them.
    const std::vector<CareRow>& rows = *rows_[current_];
    const int page = current_;
    // The page is captured by value, because the table may draw a cell again after current_ has
    // moved on.
    Bind<Table>(PAGES[page].list).Fill(Count(rows), [this, page](const Cell& cell, int row) {
      DrawRow(page, cell, row);
    });
    // Without this, Select would return early when row 0 was selected already, and the podium
    // would keep showing the player of the old list.
    Unselect();
    if (!rows.empty()) return Select(page, 0);
    SetTxt("TxtNoMsg", PAGES[page].empty);
    Show("TxtNoMsg");
  }

  // Null for a page without rows or an index out of range. The pointer leads into the vector and
  // must not be kept across a rebuild or an erase.
  const CareRow* RowAt(int page, int row) const {
    return rows_[page] && row >= 0 && row < Count(*rows_[page]) ? &(*rows_[page])[row] : nullptr;
  }

  void DrawRow(int page, const Cell& cell, int index) {
    const CareRow* row = RowAt(page, index);
    if (!row) return;
    cell.ClearObj();
    DrawPortrait(cell, *row);
    cell.SetImageObj(TAG_FRAME, selected_ == index ? "image/ui/common/frame_size_21_sl_9sprite"
                                                   : "image/ui/common/frame_size_21_9sprite");
    cell.SetImageObj(TAG_RING, Text("image/ui/player/round_rank_", row->nRank, "_size_3"), {.x = 0.1});
    if (const auto frame = game.Get<Player>().GetPhotoFramePic(row->nPhotoFrame, 3)) {
      cell.SetImageObj(TAG_PHOTO_FRAME, *frame, {.x = 0.1});
    }
    cell.SetImageObj(TAG_SEX, row->nSex == core::PLAYER_FEMALE ? "image/ui/player/female_icon_size_2"
                                                               : "image/ui/player/male_icon_size_2");
    cell.SetTextObj(TAG_NAME, game.Get<Relation>().GetFriendRemark(row->sAccount, row->sName));
    cell.SetImageObj(TAG_LEVEL_ICON, "image/ui/player/level_icon");
    cell.SetTextObj(TAG_LEVEL, row->nLevel);
    cell.SetBtnObj(OPER_CARE, {.normal = row->tbGarden ? "image/ui/garden/btn_visit" : "image/ui/garden/btn_visit_dis"},
                   "串门", {}, {.x = 0.85});
    // Judged at the moment of drawing, while the order dates from the building of the rows, so the
    // mark can appear or vanish without the row moving.
    if (row->tbGarden && MayWater(*row->tbGarden, game.Now())) {
      cell.SetImageObj(TAG_WATER, "image/ui/garden/garden_water_ani", {.x = 0.75});
    }
    if (row->tbGarden) cell.SetTextObj(TAG_GARDEN_LEVEL, Text("花园等级LV", row->nGardenLevel));
  }

  // The player's portrait, or the placeholder under the loading mark while it comes. A failed download keeps its
  // loading mark: that portrait is not asked for again.
  void DrawPortrait(const Cell& cell, const CareRow& row) {
    const std::optional<std::string> picture =
        row.sPortrait ? portraits_.Get(row.sAccount, *row.sPortrait, true) : std::nullopt;
    cell.SetBtnObj(OPER_PROFILE, {.normal = picture.value_or("image/ui/player/base_pic_size_3")}, "", {}, {.x = 0.1});
    if (const PortraitState state = portraits_.State(row.sAccount);
        state == PORTRAIT_DOWNLOADING || state == PORTRAIT_FAILED) {
      cell.SetImageObj(TAG_CONNECTING, "image/ui/common/network_connect_size_3", {.x = 0.1});
    }
  }

  void Select(int page, int index) {
    if (page != current_ || selected_ == index) return;
    const CareRow* row = RowAt(page, index);
    if (!row) return;
    // Set before the reload, since DrawRow picks the highlighted frame by comparing with
    // selected_.
    selected_ = index;
    Bind<Table>(PAGES[page].list).ReloadData();
    podium_.Show(row->sName, row->nVip, {core.Get<core::Me>().GetPlayerSex(), row->tbWearing});
  }

  void Unselect() {
    if (!selected_) return;
    selected_.reset();
    podium_.Hide();
  }

  void Refresh() {
    game.Get<Garden>().QueryGardenCareList(PAGES[current_].type);
    Bind<Table>(PAGES[current_].list).ReloadData();
    game.Get<Ui>().Notice("刷新", "刷新成功!");
  }

  void Press(int page, int index, int tag) {
    // Pressing a button also selects its row, so the player comes onto the podium first.
    Select(page, index);
    const CareRow* row = RowAt(page, index);
    if (!row) return;
    if (tag == OPER_CARE) {
      // Stricter than the test in RowOf: a garden with exp or plants but no account is drawn as
      // open, yet cannot be visited.
      if (!row->tbGarden || !row->tbGarden->account) return game.Get<Ui>().Notice("提示", "她还没有开放花园！");
      // Set before the load, so that the account is in place when the scene starts.
      game.Get<Garden>().SetVisitAccount(row->sAccount);
      return game.Get<Scene>().LoadScene("sh_others_garden");
    }
    if (tag != OPER_PROFILE) return;
    // Copied because the rows may be rebuilt or erased while the card is open. The callback takes
    // the account and not the row number for the same reason.
    const std::string account = row->sAccount;
    // Being recommended is no tie that could be ended on the card, so this page needs no callback.
    if (PAGES[page].type == core::GARDEN_CARE_LIST_TYPE_RECOMMEND) {
      game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = account});
      return;
    }
    game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = account, .fnChange = Keep([this, page, account] {
                                                                        if (IsOpen()) Dropped(page, account);
                                                                      })});
  }

  // A portrait that came in shows at once in the row of its player, in the placeholder's place and without the loading
  // mark; one that failed leaves the row as it is drawn. The rest of the row and the other rows stay as they are drawn:
  // a list of hundreds of players would otherwise be drawn again, texts and all, for each of their portraits.
  void PortraitLoaded(const std::string& account) {
    // Only the current page is updated; a row on another page gets its portrait when it is next
    // drawn.
    const auto index = rowOf_[current_].find(account);
    const CareRow* row = index == rowOf_[current_].end() ? nullptr : RowAt(current_, index->second);
    if (!row || portraits_.State(account) != PORTRAIT_SUCCEEDED) return;
    const Cell cell = Bind<Table>(PAGES[current_].list).At(index->second);
    DrawPortrait(cell, *row);
    // DrawPortrait adds no mark for a finished download but does not remove the one drawn earlier
    // either.
    cell.RemoveObj(TAG_CONNECTING);
  }

  // Each list holds a player once.
  void IndexRows(int page) {
    rowOf_[page].clear();
    if (!rows_[page]) return;
    for (int row = 0; row < Count(*rows_[page]); ++row) rowOf_[page].emplace((*rows_[page])[row].sAccount, row);
  }

  // A friend deleted or a follow ended on the card takes the row away at once.
  void Dropped(int page, const std::string& account) {
    const bool still = PAGES[page].type == core::GARDEN_CARE_LIST_TYPE_FRIEND
                           ? game.Get<Relation>().IsFriend(account)
                           : core.Get<core::Me>().GetFollowList(account);
    // The card reports a change without saying which; if the tie still exists, the row stays.
    if (still || !rows_[page]) return;
    std::vector<CareRow>& rows = *rows_[page];
    const auto found = std::ranges::find(rows, account, &CareRow::sAccount);
    if (found == rows.end()) return;
    const int index = static_cast<int>(found - rows.begin());
    if (page == current_ && selected_ == index) Unselect();
    // Rows below the removed one move up, and the selection moves with its player: with row 4
    // selected, removing row 2 makes it 3. The podium needs no change.
    if (page == current_ && selected_ && *selected_ > index) --*selected_;
    rows.erase(found);
    // Needed at once, because each account after the gap now has a number one too high.
    IndexRows(page);
    if (page == current_) {
      // Fills directly and not through ShowRows, which would throw away the selection and jump to
      // the first row.
      Bind<Table>(PAGES[page].list).Fill(Count(rows), [this, page](const Cell& cell, int row) {
        DrawRow(page, cell, row);
      });
    }
  }

  Pages pages_ = Bind<Pages>("PageFriend");
  Podium podium_{*this, {.middle = "AvtTry"}};
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_TINY,
                            [this](const std::string& account) { PortraitLoaded(account); },
                            &game.Get<Garden>().GetCarePortraits()};
  // No value means not built yet and keeps OnRefresh asking; an empty vector is a finished list
  // without players and brings up the page's message.
  std::optional<std::vector<CareRow>> rows_[PAGE_COUNT];
  TextMap<int> rowOf_[PAGE_COUNT];  // the row of each player of a page's list
  int current_ = 0;
  std::optional<int> selected_;
  std::optional<int> awaited_;
  bool npcHidden_ = false;
  bool loadingHidden_ = false;
  bool news_ = false;
};

}  // namespace

void RegisterGardenCare(Ui& ui) { ui.AddClass<GardenCare>(UI_GARDEN_CARE); }

}  // namespace perlan::client
