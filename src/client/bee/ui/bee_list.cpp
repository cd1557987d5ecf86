// The party list: this period's parties, the player's own party or applications, and the way to create one.
#include <algorithm>

#include "client/bee/bee.h"
#include "client/bee/ui/screens.h"
#include "client/bee/windows.h"
#include "client/chat/chat.h"
#include "client/relation/windows.h"
#include "client/scene/scene.h"
#include "client/shared/input_box.h"
#include "client/ui/screen.h"
#include "common/time.h"
#include "core/bee/bee.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Shows parties on two tabs, each with its own rows and its own flag for a query already sent; the
// third tab only opens the creation window. Switching tabs drops both sets of rows, and UpdateList
// then either sends a query and returns or builds rows from the cache Bee keeps. While the shown
// tab has no rows, OnRefresh calls UpdateList again, which is how an answer that came later gets
// drawn. Drawing and buttons both find their party through RowAt.
enum Tab { TAB_ALL = 0, TAB_MINE = 1, TAB_CREATE = 2 };
// A button's tag comes back to OnCellButton, so a new button needs a value of its own here and a
// case there.
enum CellTag {
  TAG_BG = 0,
  TAG_SCENE,
  TAG_TYPE,
  TAG_TIME,
  TAG_DECORATE_BG,
  TAG_DECORATE,
  TAG_HOST,
  TAG_THEME,
  TAG_NOTICE,
  TAG_COUNT,
  TAG_VIEW,
  TAG_APPLY,
  TAG_EDIT,
  TAG_INVITE,
  TAG_CANCEL,
  TAG_ENTER,
  TAG_QUIT,
};

// A list older than this is not shown.
constexpr Number LIST_FRESH_SECONDS = 60;
constexpr char BUTTON[] = "image/ui/common/btn_small_9sprite";
constexpr char BUTTON_OFF[] = "image/ui/common/btn_small_grey_9sprite";

// Settings, host name and decoration are looked up once when the row is made, so drawing a cell
// needs none of those lookups.
struct PartyRow {
  core::BeeSummary party;
  std::string typeIcon;
  int capacity = 0;
  bool full = false;
  std::string sceneIcon;
  std::string host;
  std::string decorate;
};

class BeeList final : public Window, public BeeListApi {
 public:
  using Window::Window;

  bool OnOpen(std::optional<int> page) {
    game.Get<Bee>().CleanBeeList();
    Hide("ImgChangeNoticeBg");
    // The player's own party decides the default tab, so this must run before CleanBeeInfo below.
    if (!page) page = game.Get<Bee>().GetBeeInfo() ? TAB_MINE : TAB_ALL;
    game.Get<Bee>().CleanBeeInfo();
    // Another value, TAB_CREATE included, opens the list of all parties, so tab_ can index the
    // two-element arrays.
    tab_ = *page == TAB_MINE ? TAB_MINE : TAB_ALL;
    CloseOn("BtnClose");
    OnClick("BtnInputNotice", [this] { AskNotice(); });
    OnClick("BtnNoticeSave", [this] { SaveNotice(); });
    OnClick("BtnNoticeClose", [this] { Hide("ImgChangeNoticeBg"); });
    for (const int tab : {TAB_ALL, TAB_MINE}) {
      // The tab is captured so that an index is looked up in the rows of the table it came from.
      TableOf(tab).OnCellButton([this, tab](int index, int tag) { OnCellButton(tab, index, tag); });
    }
    const Pages pages = Bind<Pages>("PageBee");
    // The handler is set before the page is activated, so it is in place for the first switch too.
    pages.OnPageActive([this](int shown) { OnPageActive(shown); });
    pages.SetActivePageIdx(tab_);
    return true;
  }

  // update matters only for the player's own tab; the list of all parties is rebuilt on each call.
  void UpdateList(bool update) override { tab_ == TAB_ALL ? BuildAll() : BuildMine(update); }

 protected:
  void OnRefresh() override {
    if (!rows_[tab_]) UpdateList(false);
  }

 private:
  Table TableOf(int tab) const { return Bind<Table>(tab == TAB_ALL ? "TbvBeeList" : "TbvMyBeeList"); }

  void OnPageActive(int page) {
    Hide("TxtNoBee");
    // Without this BuildMine(false) would show its old rows again instead of reading the cache.
    rows_[TAB_ALL].reset();
    rows_[TAB_MINE].reset();
    if (page == TAB_CREATE) {
      // tab_ isn't changed here, so the creation window receives the tab the player was on and can
      // return to it.
      game.Get<Ui>().OpenWindow(UI_BEE_CREATE, tab_);
      return;
    }
    tab_ = page == TAB_MINE ? TAB_MINE : TAB_ALL;
    UpdateList(false);
  }

  PartyRow MakeRow(const core::BeeSummary& party) const {
    PartyRow row{.party = party};
    if (const core::BeeTypeSetting* type = core.Get<core::Bee>().GetBeeTypeSetting(party.type)) {
      row.typeIcon = type->icon;
      row.capacity = type->hold_count;
    }
    // A type without a setting leaves the capacity at 0, so its party counts as full. With a
    // capacity of 10, nine members leave room and ten don't.
    row.full = party.num >= row.capacity;
    if (const core::BeeSceneSetting* scene = core.Get<core::Bee>().GetBeeSceneSetting(party.scene))
      row.sceneIcon = scene->icon;
    if (const BeePlayerInfo* host = game.Get<Bee>().GetPlayerInfo(party.account)) row.host = host->name;
    std::vector<FurnishedPosition> furniture;
    for (const core::BeeFurniture& entry : party.furniture) furniture.push_back({entry.pos, entry.style});
    // Without a scene there is no level to ask for; the empty text makes DrawRow leave out the
    // bubble.
    row.decorate = party.scene.empty() ? "" : game.Get<Scene>().GetDecorateLevel(party.scene, furniture);
    return row;
  }

  // Asks for the list while none was asked in this opening, or the one there is has grown stale: a list asked once
  // would leave the tab blank after a minute. The busy flag keeps one request on its way.
  void BuildAll() {
    rows_[TAB_ALL].reset();
    const BeeListCache& cache = game.Get<Bee>().GetBeeList();
    // A cache that has no query time is never fresh; an age of exactly 60 seconds still is, 61 is
    // not.
    const bool fresh =
        cache.tbQueryTime && Time::CalcTimeStampDiff(game.Now(), *cache.tbQueryTime) <= LIST_FRESH_SECONDS;
    if (!asked_[TAB_ALL] || !fresh) {
      // When the query goes out, the build stops here and a later call reads the answer. When it
      // doesn't, asked_ stays as it was and a cache that is still fresh is shown meanwhile.
      if (game.Get<Bee>().QueryBeeList()) {
        asked_[TAB_ALL] = true;
        return;
      }
    }
    // The rows stay unset, so OnRefresh comes back here.
    if (!fresh) return;
    std::vector<PartyRow> rows;
    for (const core::BeeSummary& party : cache.tbBeeList) rows.push_back(MakeRow(party));
    std::ranges::stable_sort(rows, [](const PartyRow& a, const PartyRow& b) {
      // Parties with room come first, then the larger ones, then the older ones: an open party for
      // 20 stands before an open one for 10, and both before a full one for 50.
      if (a.full != b.full) return !a.full;
      if (a.capacity != b.capacity) return a.capacity > b.capacity;
      return a.party.create_time.value_or(TimeStamp{}) < b.party.create_time.value_or(TimeStamp{});
    });
    ShowRows(TAB_ALL, std::move(rows), "当前没有人举办派对！");
  }

  void BuildMine(bool update) {
    // The rows are moved out and ShowRows stores them again, so nothing may read them in between.
    if (!update && rows_[TAB_MINE]) return ShowRows(TAB_MINE, std::move(*rows_[TAB_MINE]), "您还没有加入或申请派对！");
    rows_[TAB_MINE].reset();
    // Asked once, with no age limit as in BuildAll. If the query isn't sent, the flag stays false
    // and the cache is used as it is.
    if (!asked_[TAB_MINE] && game.Get<Bee>().QueryBeeInfo()) {
      asked_[TAB_MINE] = true;
      return;
    }
    const BeeInfoCache& cache = game.Get<Bee>().GetBeeCache();
    if (!cache.tbQueryTime) return;
    std::vector<PartyRow> rows;
    // A party the player belongs to hides the applications: it gives one row, made from its
    // holder's summary.
    if (cache.tbBeeInfo) {
      rows.push_back(MakeRow(cache.tbBeeInfo->holder));
    } else {
      for (const core::BeeSummary& party : cache.tbApplyBeeList.value_or(std::vector<core::BeeSummary>())) {
        rows.push_back(MakeRow(party));
      }
    }
    std::ranges::stable_sort(rows, [](const PartyRow& a, const PartyRow& b) {
      // The oldest application comes first; one without a time is compared as a default TimeStamp.
      return a.party.apply_time.value_or(TimeStamp{}) < b.party.apply_time.value_or(TimeStamp{});
    });
    ShowRows(TAB_MINE, std::move(rows), "您还没有加入或申请派对！");
  }

  void ShowRows(int tab, std::vector<PartyRow> rows, std::string_view empty) {
    // Stored before Fill, because DrawRow reads its row back through RowAt.
    rows_[tab] = std::move(rows);
    const int count = Count(*rows_[tab]);
    TableOf(tab).Fill(count, [this, tab](const Cell& cell, int index) { DrawRow(tab, cell, index); });
    TableOf(tab).ReloadData();
    SetTxt("TxtNoBee", empty);
    SetVisible("TxtNoBee", count == 0);
  }

  // Null when the tab has no rows as well as for an index out of range. Switching tabs drops the
  // rows but not the cells, so a touch on an old cell ends here.
  const PartyRow* RowAt(int tab, int index) const { return rows_[tab] ? Nth(*rows_[tab], index + 1) : nullptr; }

  void DrawRow(int tab, const Cell& cell, int index) {
    cell.ClearObj();
    const PartyRow* row = RowAt(tab, index);
    if (!row) return;
    const core::BeeSummary& party = row->party;
    cell.SetImageObj(TAG_BG, "image/ui/common/frame_size_21_9sprite");
    cell.SetImageObj(TAG_SCENE, row->sceneIcon);
    cell.SetImageObj(TAG_TYPE, row->typeIcon);
    // Fixed text, not derived from IsBeeGameTime, which decides below whether the party can be
    // entered; the two have to be kept in step.
    cell.SetTextObj(TAG_TIME, "19:00-21:00");
    if (!row->decorate.empty()) {
      cell.SetImageObj(TAG_DECORATE_BG, "image/ui/party/decorate_bubble");
      cell.SetTextObj(TAG_DECORATE, row->decorate);
    }
    cell.SetTextObj(TAG_HOST, row->host);
    cell.SetTextObj(TAG_THEME, game.Get<Chat>().FilterText(party.theme));
    cell.SetTextObj(TAG_NOTICE, game.Get<Chat>().FilterText(party.notice));
    cell.SetTextObj(TAG_COUNT, Text("当前人数：", party.num, "/", row->capacity));
    if (tab == TAB_ALL) {
      cell.SetBtnObj(TAG_VIEW, {BUTTON}, "查看");
      const bool off = party.my_bee || row->full || party.is_apply;
      cell.SetBtnObj(TAG_APPLY, {off ? BUTTON_OFF : BUTTON}, "申请加入");
      return;
    }
    // In the application hours the host gets edit and invite, a member gets quit, and an applicant
    // only cancel. In the party hours host and member get enter. Viewing the names is there in
    // each case.
    const TimeStamp now = game.Now();
    const bool hosting = party.account == core.Get<core::Me>().GetAccount();
    const bool applying = core::Bee::CanManageBee(now) != nullptr;
    const bool running = core::Bee::IsBeeGameTime(now) != nullptr;
    if (hosting) cell.SetBtnObj(TAG_EDIT, {BUTTON}, "修改目标");
    if (hosting && applying) cell.SetBtnObj(TAG_INVITE, {BUTTON}, "邀请好友");
    if (party.apply) {
      cell.SetBtnObj(TAG_CANCEL, {BUTTON}, "取消申请");
    } else if (running) {
      cell.SetBtnObj(TAG_ENTER, {BUTTON}, "进入派对");
    } else if (!hosting && applying) {
      cell.SetBtnObj(TAG_QUIT, {BUTTON}, "退出派对");
    }
    cell.SetBtnObj(TAG_VIEW, {BUTTON}, "查看名单");
  }

  void OnCellButton(int tab, int index, int tag) {
    const PartyRow* row = RowAt(tab, index);
    if (!row) return;
    // row points into rows_, which a rebuild replaces; the copy stays valid whatever the chosen
    // case sets off.
    const core::BeeSummary party = row->party;
    switch (tag) {
      case TAG_VIEW:
        game.Get<Ui>().OpenWindow(UI_BEE_MEMBER,
                                  {.sBeeId = party.id, .sLastUI = UI_BEE, .reopen = [&game = game, tab = tab_] {
                                     game.Get<Ui>().OpenWindow(UI_BEE, tab);
                                   }});
        return;
      case TAG_APPLY:
        game.Get<Bee>().BeeApply({.bee_id = party.id});
        return;
      case TAG_EDIT:
        return StartEdit(party);
      case TAG_INVITE:
        game.Get<Ui>().OpenWindow(
            UI_FRIEND,
            FriendPickerOption{.sLabel = "邀请",
                               .fnBtnCallback =
                                   [&game = game, id = party.id](const FriendEntry& friendly) {
                                     if (game.Get<Bee>().CanInvite(friendly.sAccount)) {
                                       game.Get<Bee>().BeeInvite({.account = friendly.sAccount, .bee_id = id});
                                     }
                                     return true;
                                   },
                               .sType = "invite_bee"});
        return;
      case TAG_CANCEL:
        game.Get<Ui>().Confirm(
            "提示", Text("您确定要取消申请", party.theme, "派对吗？"), {"确定", "不了"},
            Keep([this, id = party.id] { game.Get<Bee>().BeeApply({.bee_id = id, .cancel = true}); }));
        return;
      case TAG_ENTER:
        game.Get<Bee>().BeeEnter();
        return;
      case TAG_QUIT:
        game.Get<Ui>().MsgBox("提示", "您确定要退出派对吗？",
                              {.nType = MB_OKCANCEL,
                               .tbLabel = {"退出", "不了"},
                               .nBtnColor = BTN_COLOR_OO,
                               .fnCallback = Keep([this, id = party.id](int button) {
                                 if (button == 1) game.Get<Bee>().BeeQuit({.bee_id = id});
                               })});
        return;
      default:
        return;
    }
  }

  void StartEdit(const core::BeeSummary& party) {
    notice_ = party.notice;
    // The id is kept with the text, so saving still reaches this party after the rows have been
    // rebuilt.
    editId_ = party.id;
    SetTxt("TxtInputNotice", game.Get<Chat>().FilterText(notice_));
    Show("ImgChangeNoticeBg");
  }

  void AskNotice() {
    input_.Ask(notice_, core::BEE_NOTICE_MAX_CHARS, [this](const std::string& typed) {
      const std::string text(Trim(typed));
      // A blank or unchanged entry is dropped and the earlier text stays. A new one is held here
      // until SaveNotice sends it.
      if (text.empty() || text == notice_) return;
      notice_ = text;
      SetTxt("TxtInputNotice", game.Get<Chat>().FilterText(notice_));
    });
  }

  void SaveNotice() {
    // AskNotice never stores a blank text, so this catches a party whose own notice was blank when
    // editing began.
    if (Trim(notice_).empty()) return game.Get<Ui>().Notice("提示", "目标内容不能为空！");
    game.Get<Bee>().BeeChangeInfo({.bee_id = editId_, .notice = notice_});
    Hide("ImgChangeNoticeBg");
  }

  int tab_ = TAB_ALL;
  // An empty optional means not built yet, unlike a built list with no parties. There is no slot
  // for TAB_CREATE.
  std::array<std::optional<std::vector<PartyRow>>, 2> rows_;
  std::array<bool, 2> asked_{};
  std::string notice_;
  std::string editId_;
  InputBox input_{*this};
};

}  // namespace

// UI_BEE is also the id through which the creation and member windows lead back to this list.
void RegisterBeeList(Ui& ui) { ui.AddClass<BeeList>(UI_BEE); }

}  // namespace perlan::client
