// Finding other players: nearby, page after page, or by player number. Any player found opens on the card.
#include <algorithm>

#include "client/lbs/lbs.h"
#include "client/lbs/ui/screens.h"
#include "client/lbs/windows.h"
#include "client/player/player.h"
#include "client/relation/relation.h"
#include "client/scene/scene.h"
#include "client/shared/input_box.h"
#include "client/shared/player_row.h"
#include "client/shared/portrait_loader.h"
#include "client/shared/social_texts.h"
#include "client/ui/screen.h"
#include "core/me/me.h"
#include "core/player/constants.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Shows players in two tables, one per page, drawn by the same DrawRow. Lbs owns both result
// lists; this screen keeps no copy and looks a row up again whenever it is drawn or tapped.
// Opening the nearby page, touching its "more" cell or pressing the search button sends a request,
// and OnRefresh collects the result for the page in page_. The flags searching_, nearbyStarted_
// and pendingMore_ record what this screen has asked for and still has to handle.
enum SearchPage { PAGE_NEARBY = 0, PAGE_SEARCH = 1 };

constexpr std::string_view BACKGROUND = "image/ui/common/frame_size_12_9sprite";

// The table's layers of a row.
enum RowLayer {
  LAYER_PORTRAIT = 1,
  LAYER_LOADING = 2,
  LAYER_FRAME = 3,
  LAYER_RANK_RING = 4,
  LAYER_PLACE_BG = 6,
  LAYER_LEVEL_BG = 7,
  LAYER_NAME_BG = 8,
  LAYER_PLACE_ICON = 9,
  LAYER_DISTANCE = 10,
  LAYER_TIME_ICON = 11,
  LAYER_TIME = 12,
  LAYER_SEX = 13,
  LAYER_NAME = 14,
  LAYER_LEVEL_ICON = 15,
  LAYER_LEVEL = 16,
  LAYER_MESSAGE = 18,
  LAYER_PHOTO_FRAME = 21,
  LAYER_RANK = 22,
};

// Names the layers that the shared row drawing fills. DrawRow fills the frame, the backgrounds,
// the place, the time and the message button itself.
constexpr PlayerRowLook ROW_LOOK{.portrait = LAYER_PORTRAIT,
                                 .loading = LAYER_LOADING,
                                 .rankRing = LAYER_RANK_RING,
                                 .photoFrame = LAYER_PHOTO_FRAME,
                                 .rank = LAYER_RANK,
                                 .sex = LAYER_SEX,
                                 .name = LAYER_NAME,
                                 .levelIcon = LAYER_LEVEL_ICON,
                                 .level = LAYER_LEVEL,
                                 .large = false};

class PlayerSearch final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    numberLength_ = game.Get<Player>().GetIDLength();
    nearby_.Clear();
    nearby_.Hide();
    nearby_.OnTouch([this](int row) { OpenCard(NearbyRow(row)); });
    nearby_.OnCellButton([this](int row, int) { OpenCard(NearbyRow(row)); });
    // The index is noted only when the table says it is loading; the next page is requested in
    // both cases.
    nearby_.OnMoreTouched([this](int index, bool load) {
      if (load) pendingMore_ = index;
      lbs().NextAroundSearch();
    });
    found_.OnCellButton([this](int row, int) { OpenCard(FoundRow(row)); });
    pages_.OnPageActive([this](int page) { OnPageActive(page); });
    OnClick("BtnAccount", [this] { AskNumber(); });
    OnClick("BtnAction", [this] { Search(); });
    CloseOn("BtnClose");
    // Comes last, so that a page callback raised by it finds the handlers in place.
    pages_.SetActivePageIdx(PAGE_SEARCH);
  }

 private:
  Lbs& lbs() const { return game.Get<Lbs>(); }

  // A search that this screen started ends with it.
  void OnClose() override {
    if (nearbyStarted_) lbs().EndAroundSearch();
  }

  void OnRefresh() override {
    if (page_ == PAGE_NEARBY) return RefreshNearby();
    RefreshSearch();
  }

  // Without a running search one is started; it is refused without an own location.
  void OnPageActive(int page) {
    page_ = page;
    if (page == PAGE_NEARBY) {
      // The operators short-circuit: a running search is refreshed, and only if that fails is a
      // new one started and its first page requested. If the start fails, no page is requested.
      const bool started = lbs().RefreshAroundSearch() || (lbs().StartAroundSearch() && lbs().NextAroundSearch());
      // Once true it stays true, so a later visit to the page that starts nothing doesn't stop
      // OnClose from ending the earlier search.
      nearbyStarted_ = nearbyStarted_ || started;
      // Without a location no result is coming, so the loading picture would stay for good.
      if (!core.Get<core::Me>().GetBaseAttrib().tbLocation) nearbyLoading_.Hide();
      // The rows come back through RefreshNearby when Lbs reports fresh results.
      nearby_.Clear();
      return;
    }
    searchLoading_.Hide();
    Hide("TxtSearchFail");
    // number_ outlives a change of page, so the typed number is written back here.
    SetTxt("TxtAccount", number_);
  }

  // A refresh can come for other reasons, so the table is rebuilt only when Lbs has marked its
  // results as fresh. Clearing the mark keeps later refreshes from filling the table again with
  // the same rows.
  void RefreshNearby() {
    if (pendingMore_) {
      nearby_.ShowMoreCell(true);
      pendingMore_.reset();
    }
    if (!lbs().GetNearByFreshStatus()) return;
    nearbyLoading_.Hide();
    lbs().SetNearByFreshStatus(false);
    const NearbySearchState& state = lbs().GetNextAroundSearch();
    // The drawing callback goes through NearbyRow instead of holding on to state, so it reads the
    // list as it is at the moment of drawing.
    nearby_.Fill(Count(state.tbResult), [this](const Cell& cell, int row) { DrawRow(cell, NearbyRow(row)); });
    nearby_.ShowMoreCell(!state.bEnd);
    nearby_.Show();
  }

  // A second tap while the input is open does nothing. The typed text is kept unchecked; Search
  // checks it.
  void AskNumber() {
    if (input_.IsWaiting()) return;
    input_.Ask(number_, numberLength_, [this](const std::string& typed) {
      number_ = typed;
      SetTxt("TxtAccount", typed);
    });
  }

  // A player number has as many digits as the own account.
  std::optional<std::string> CheckAccount() const {
    // Tested first, because all_of is true for an empty text.
    if (number_.empty()) return "请输入玩家编号。";
    // Only ASCII digits get past this test, so the byte count compared below equals the number of
    // digits. With a length of 8, "12a45678" stops here and "1234567" stops at the length.
    if (!std::all_of(number_.begin(), number_.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return Text("您输错啦，玩家的编号由", numberLength_, "位数字组成，请重新输入");
    }
    if (static_cast<int>(number_.size()) != numberLength_) {
      return Text("玩家编号是", numberLength_, "位数字，请重新输入。");
    }
    return std::nullopt;
  }

  void Search() {
    if (const std::optional<std::string> wrong = CheckAccount()) return game.Get<Ui>().Notice("提示", *wrong);
    // The number that was searched last isn't sent again. When Lbs refuses the request,
    // lastNumber_ keeps its old value, so the same number can be tried once more.
    if (number_ == lastNumber_ || !lbs().SearchByAccount(number_)) return;
    searchLoading_.Show();
    found_.Hide();
    lastNumber_ = number_;
    searching_ = true;
  }

  // A null result means that the answer is still out, and searching_ stays set for the next
  // refresh. Once a result is there it is taken a single time; an empty one shows the failure text
  // and hides the table.
  void RefreshSearch() {
    if (!searching_) return;
    const std::vector<core::PlayerSearchEntry>* result = lbs().GetSearchResult();
    if (!result) return;
    searching_ = false;
    searchLoading_.Hide();
    SetVisible("TxtSearchFail", result->empty());
    found_.Fill(Count(*result), [this](const Cell& cell, int row) { DrawRow(cell, FoundRow(row)); });
    found_.SetVisible(!result->empty());
  }

  // Gives null for a row outside the current list, which DrawRow and OpenCard both accept. The
  // pointer leads into the vector held by Lbs, so use it at once and don't store it.
  const core::PlayerSearchEntry* NearbyRow(int row) const {
    const auto& rows = lbs().GetNextAroundSearch().tbResult;
    return row >= 0 && row < Count(rows) ? &rows[row] : nullptr;
  }

  // As NearbyRow, but the list itself can also be missing, for instance before the first search.
  const core::PlayerSearchEntry* FoundRow(int row) const {
    const auto* rows = lbs().GetSearchResult();
    return rows && row >= 0 && row < Count(*rows) ? &(*rows)[row] : nullptr;
  }

  void DrawRow(const Cell& cell, const core::PlayerSearchEntry* entry) {
    if (!entry) return;
    DrawPlayerRow(game, portraits_, cell, ROW_LOOK,
                  {.account = entry->account.value_or(""),
                   .portrait = &entry->portrait,
                   .rank = core.Get<core::Player>().FameToRank(entry->fame).rank,
                   .photoFrame = entry->photo_frame,
                   .sex = entry->sex.value_or(core::PLAYER_MALE),
                   .name = entry->name,
                   .level = entry->level});
    // The frame is a button layer, so a press on it can reach OnCellButton, which opens the same
    // card as a touch on the row.
    cell.SetBtnObj(LAYER_FRAME, {"image/ui/common/frame_size_4_9sprite", "image/ui/common/frame_size_4_hl_9sprite"});
    for (const int layer : {LAYER_PLACE_BG, LAYER_LEVEL_BG, LAYER_NAME_BG}) cell.SetImageObj(layer, BACKGROUND);
    cell.SetImageObj(LAYER_PLACE_ICON, "image/ui/lbs/lbs_icon");
    cell.SetTextObj(LAYER_DISTANCE, DistanceText(entry->distance));
    cell.SetImageObj(LAYER_TIME_ICON, "image/ui/lbs/time_icon");
    cell.SetTextObj(LAYER_TIME, entry->active_time ? TimePeriod(game.Now(), *entry->active_time) : "");
    cell.SetBtnObj(LAYER_MESSAGE, {"image/ui/msg/msg_btn", "image/ui/msg/msg_btn_hl"});
  }

  void OpenCard(const core::PlayerSearchEntry* entry) const {
    // An entry without an account can't be opened, and the own account is left out because the
    // card is for other players.
    if (!entry || !entry->account || *entry->account == core.Get<core::Me>().GetAccount()) return;
    game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = *entry->account});
  }

  // Both tables share one portrait loader. Just the table of the current page is reloaded when a
  // picture arrives.
  void Redraw() const { (page_ == PAGE_NEARBY ? nearby_ : found_).ReloadData(); }

  Pages pages_ = Bind<Pages>("PageLbs");
  Table nearby_ = Bind<Table>("TbvNearbyList");
  Table found_ = Bind<Table>("TbvSearchList");
  Image nearbyLoading_ = Bind<Image>("ImgNearbyLoading");
  Image searchLoading_ = Bind<Image>("ImgSearchLoading");
  InputBox input_{*this};
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_MIDDLE, [this](const std::string&) { Redraw(); }};

  int page_ = PAGE_SEARCH;
  // Read from Player in OnOpen; it limits the input and is the exact length that CheckAccount asks
  // for.
  int numberLength_ = 0;
  std::string number_;
  std::string lastNumber_;
  bool searching_ = false;
  bool nearbyStarted_ = false;
  std::optional<int> pendingMore_;
};

}  // namespace

void RegisterLbs(Ui& ui) { ui.AddClass<PlayerSearch>(UI_LBS); }

}  // namespace perlan::client
