// The star contact book: the stars, the celebrities and a door to the garden's guardian stars. The selected contact
// stands on a lit stage; from here a star is invited to a job or a date, proposed to, unlocked, dressed, and written
// to.
#include "client/garden/windows.h"
#include "client/guide/windows.h"
#include "client/npc/npc.h"
#include "client/npc/painters.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/runtime/voice.h"
#include "client/scene/scene.h"
#include "client/star/star.h"
#include "client/star/ui/screens.h"
#include "client/star/windows.h"
#include "client/task/task.h"
#include "client/task/windows.h"
#include "client/ui/screen.h"
#include "common/math.h"
#include "core/date/record.h"
#include "core/job/record.h"
#include "core/me/me.h"
#include "core/star/star.h"
#include "core/task/record.h"
#include "core/view.h"
#include "core/whisper/record.h"
#include "core/whisper/whisper.h"

namespace perlan::client {
namespace {

// The values are the page numbers of PageStar, handed to SetActivePageIdx and received by
// BuildTab, so their order must follow the pages.
enum Tab { TAB_STAR, TAB_CELEBRITY, TAB_GARDEN };

// The host reports the touches of the buttons by these.
enum Tag : int {
  // Numbers of the objects in a cell. They must not overlap, since both the drawing and the touch
  // handling go by them.
  TAG_BG = 1,
  TAG_PICTURE,
  TAG_FRAME,
  TAG_RANK_RING,
  TAG_RANK,
  TAG_NAME_BG,
  TAG_NAME,
  TAG_SPOUSE_RING,
  TAG_NOTE,
  TAG_UNLOCK = 10,
  // Takes 11 to 16, as DrawFavor adds the heart's place to it. The next tag therefore starts at
  // 17.
  TAG_HEART = 11,  // six of them
  TAG_BAR_OUTLINE = 17,
  TAG_BAR_BASE,
  TAG_BAR_FILL,
  TAG_INVITE = 20,
  TAG_FLICKER = 21,
  TAG_PROPOSE = 22,
  TAG_FAVOR_TEXT,
  TAG_DIVIDER,
  TAG_UNLOCK_TEXT,
  TAG_PRICE,
  TAG_DIAMOND,
};

constexpr int HEARTS = 6;
constexpr char RED_DOT[] = "image/ui/common/notify_icon_style_2";
constexpr char NEW_MARK[] = "image/ui/common/remind_new_icon";
constexpr char UNLOCK_TITLE[] = "解锁名人";
constexpr char PROPOSE_TITLE[] = "求婚信息";
// The places and ids for which IsGuidedInvite points the player at the invite button of the first
// row.
constexpr std::string_view GUIDED_STUDIO = "studio_the_empress";
constexpr int GUIDED_JOB = 53;
constexpr std::string_view GUIDED_RESTAURANT = "bj_restaurant";
constexpr int GUIDED_DATE_TASK = 139;

// A star for a red dot, and one for the "new" mark.
struct Marks {
  std::optional<int> red;
  std::optional<int> fresh;
};

// One window with two tables that share their handlers: tab_ decides through List and TableOf
// which of them a touch, a redraw or a selection means. Opening and tab changes run through
// BuildTab, which loads the contacts, fills the table and picks a row. An action that leaves the
// book first copies what it needs, then closes, then opens the next window.
class StarContactBook final : public Window {
 public:
  using Window::Window;

  void OnOpen(const StarContactArgs& args) {
    args_ = args;
    toSelect_ = args.nSelectedStarId;
    // Everything kept from an earlier opening is cleared before a page becomes active, because
    // BuildTab and the cells read it.
    lists_ = {};
    selected_.reset();
    helpShown_ = guideShown_ = false;
    full_ = !game.Get<Client>().IsStarterEdition();
    // Gives back at closing what this opening hid, also in a scene without a player figure (the contest stage).
    npcHidden_ = !game.Get<Scene>().AreAllNpcHidden();
    game.Get<Scene>().HideAllNpc();
    if (!GardenOpen()) Hide("BtnGardenNpc");
    Hide("BtnStarMsg");

    CloseOn("BtnClose");
    OnClick("BtnAvatar", [this] { OpenDressUp(); });
    OnClick("BtnLoveRecord", [this] { OpenLoveRecord(); });
    OnClick("BtnStarMsg", [this] { OpenWhispers(); });
    OnClick("BtnGardenNpc", [this] { pages_.SetActivePageIdx(TAB_GARDEN); });  // the guardian stars' tab button
    for (const Table& table : {starTable_, npcTable_}) {
      table.OnTouch([this](int index) { Touch(index); });
      table.OnCellButton([this](int index, int tag) { OnCellButton(index, tag); });
    }
    // Connected before the first SetActivePageIdx below, because nothing else here builds the
    // opening tab.
    pages_.OnPageActive([this](int tab) { BuildTab(tab); });
    // The asked-for star decides the tab: a special one opens the celebrities. No star, or an id
    // without a setting, opens the stars.
    const core::StarSetting* selected = toSelect_ ? core.Get<core::Star>().GetStarSetting(*toSelect_) : nullptr;
    pages_.SetActivePageIdx(selected && selected->special ? TAB_CELEBRITY : TAB_STAR);
  }

 private:
  void OnClose() override {
    painter_.Hide();
    if (npcHidden_) game.Get<Scene>().ShowAllNpc();
  }

  // Only the presence of the property counts, not its value.
  bool GardenOpen() const { return core.Get<core::Me>().JudgeTaskProperty("unlock_sh_home_garden").has_value(); }
  // The comparison serves as index: 0 for the stars, 1 for the celebrities. References into the
  // list do not survive a rebuild of the tab.
  std::vector<StarContact>& List() { return lists_[tab_ == TAB_CELEBRITY]; }
  const Table& TableOf() const { return tab_ == TAB_CELEBRITY ? npcTable_ : starTable_; }
  // Reopens the book as it was opened, with this star to select.
  Callback Reopen(std::optional<int> select) const {
    // The callback holds a copy of the arguments and the Ui, not this window, so it can be called
    // after the book has closed.
    StarContactArgs args = args_;
    args.nSelectedStarId = select;
    return [&ui = game.Get<Ui>(), args] { ui.OpenWindow(UI_STARCONTACT, args); };
  }

  void BuildTab(int tab) {
    Hide("ImgStarMsgNotify", "ImgNpcMsgNotify", "BtnStarMsg");
    // The starter edition has the stars alone. Both refused tabs fall back on the stars at once: falling back on the
    // celebrities would put their prompt in place of the angels' own.
    if (!full_ && tab != TAB_STAR) {
      game.Get<Ui>().ShowUpgradeMsg(tab == TAB_CELEBRITY ? "名人" : "守护天使");
      return pages_.SetActivePageIdx(TAB_STAR);
    }
    if (tab == TAB_GARDEN) {
      // Its tab button is hidden until the garden opens.
      if (!GardenOpen()) return pages_.SetActivePageIdx(tab_);
      // Made before Close, while args_ is at hand. No star is passed, so the book that reopens
      // chooses its row itself.
      Callback back = Reopen(std::nullopt);
      Close();
      game.Get<Ui>().OpenWindow(UI_GARDEN_STAR, {.fnCallback = std::move(back)});
      return;
    }
    // Set only after the refusals above, which is why tab_ never holds the garden.
    tab_ = static_cast<Tab>(tab);
    // A row number means nothing in another list. If it were kept, SelectStar would take the same
    // number for the row already shown and leave the old contact on the stage.
    selected_.reset();
    helpShown_ = false;
    Hide("TxtNoStar", "BtnLoveRecord", "ImgHelpNotify");
    if (tab_ == TAB_STAR) {
      // The choice of invitable stars narrows this list alone; the celebrities are loaded without
      // it.
      List() = game.Get<Star>().GetStarContact(args_.nInvitable);
    } else {
      Show("BtnLoveRecord");
      List() = game.Get<Star>().GetNpcContact();
    }
    // No row will be touched in an empty list, and it is Touch that sets BtnAvatar, so the button
    // has to be hidden here.
    if (List().empty()) {
      Show("TxtNoStar");
      Hide("BtnAvatar");
    }
    TableOf().Fill(Count(List()), [this](const Cell& cell, int index) { DrawCell(cell, index); });
    // The table is filled before a row is scrolled to and touched. toSelect_ is cleared last, so
    // the asked-for star counts for the first build only and later tab changes choose by whispers.
    SelectFirst();
    ShowOtherTabMark();
    toSelect_.reset();
  }

  // The star asked for; else one whose whisper waits; else one with a new whisper; else the first.
  void SelectFirst() {
    // whisper keeps the first row found and fresh the last: with new whispers in rows 2 and 5 and
    // none waiting, row 5 is chosen. The asked-for star ends the search at once, even if an
    // earlier row has a whisper waiting.
    std::optional<int> whisper, fresh;
    const std::vector<StarContact>& list = List();
    for (int index = 0; index < Count(list); ++index) {
      const int star = list[index].nStarId;
      if (toSelect_ == star) return ScrollAndTouch(index);
      const bool due = game.Get<Star>().CheckStarMsg(true, star).has_value();
      const bool start = game.Get<Star>().CheckCanStartMsg(true, star).has_value();
      if (!whisper && (due || start)) whisper = index;
      if (game.Get<Star>().CheckNewMsg(star)) fresh = index;
    }
    if (whisper) return ScrollAndTouch(*whisper);
    if (fresh) return ScrollAndTouch(*fresh);
    // An asked-for star that is not on this list does not fall back on the first row; without a
    // whisper, nothing is selected.
    if (!toSelect_ && !list.empty()) ScrollAndTouch(0);
  }

  void ScrollAndTouch(int index) {
    TableOf().ScrollTo(index);
    Touch(index);
  }

  void ShowOtherTabMark() {
    // The starter edition cannot open the other tab, so it gets no mark for it.
    if (!full_) return;
    const Marks marks = CheckAnotherLabel(List());
    const std::string_view mark = tab_ == TAB_STAR ? "ImgNpcMsgNotify" : "ImgStarMsgNotify";
    if (!marks.red && !marks.fresh) return Hide(mark);
    SetImage(mark, marks.red ? RED_DOT : NEW_MARK);
    Show(mark);
  }

  // Looks for stars that are not on the given list, which stand for the other tab. Waiting
  // whispers, threads that can start and activity whispers are tried in turn for the red dot; only
  // when none is found does a new whisper give the lesser mark. The first hit ends the search.
  Marks CheckAnotherLabel(const std::vector<StarContact>& list) {
    const auto onList = [&](int star) { return std::ranges::find(list, star, &StarContact::nStarId) != list.end(); };
    const core::MessageRecord& record = core.Get<core::Me>().GetStarMsg();
    for (const auto& [star, msgId] : record.tbCurMsg) {
      if (!onList(star) && game.Get<Star>().CheckStarMsg(true, star)) return {.red = star};
    }
    // Several threads can belong to one star; the set lets each star be checked once.
    std::set<int> tried;
    for (const auto& [msgId, thread] : record.tbMsgList) {
      const core::WhisperSetting* whisper = core.Get<core::Whisper>().GetStarMsgSetting(msgId);
      // The order of the tests matters: the setting must exist before its star_id is read, and
      // star_id must be set before it is dereferenced. The star is noted as tried only when all
      // other tests let it through.
      if (!whisper || !whisper->star_id || onList(*whisper->star_id) || !tried.insert(*whisper->star_id).second)
        continue;
      if (game.Get<Star>().CheckCanStartMsg(true, *whisper->star_id)) return {.red = *whisper->star_id};
    }
    if (const auto waiting = game.Get<Star>().CheckActivityStarMsg()) {
      for (const int star : waiting->stars) {
        if (!onList(star)) return {.red = star};
      }
    }
    for (const core::WhisperSetting* whisper : core.Get<core::Whisper>().GetNewMsgList()) {
      if (whisper->star_id && !onList(*whisper->star_id) && game.Get<Star>().CheckNewMsg(std::nullopt, whisper->msg_id))
        return {.fresh = *whisper->star_id};
    }
    return {};
  }

  // Holds only for a female player, in one of two situations: in the guided studio while on the
  // guided job, or in the guided restaurant while the guided date task is active and has subtasks.
  bool IsGuidedInvite() const {
    if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE) return false;
    const std::string& here = game.Get<Scene>().GetCurrentScene();
    const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
    if (here == GUIDED_STUDIO && job && job->nJobId == GUIDED_JOB) return true;
    const core::TaskRecord* task = core.Get<core::Me>().GetTaskInfo(GUIDED_DATE_TASK);
    return here == GUIDED_RESTAURANT && task && task->bActive && !task->tbSubTask.empty();
  }

  void DrawCell(const Cell& cell, int index) {
    tab_ == TAB_CELEBRITY ? RefreshNpcCell(cell, index) : RefreshStarCell(cell, index);
  }

  // What the cells of both tabs show of a contact.
  void DrawContact(const Cell& cell, const StarContact& contact, int index, std::string_view rankRing) const {
    cell.SetImageObj(TAG_BG, "image/ui/activity/vip_bg");
    cell.SetImageObj(TAG_PICTURE, contact.sPicture);
    // With nothing selected the comparison is false for every row. The highlight is thus part of
    // the drawing, and a new selection needs a redraw of the table.
    cell.SetImageObj(TAG_FRAME, selected_ == index ? "image/ui/common/frame_size_4_sl_9sprite"
                                                   : "image/ui/common/frame_size_4_9sprite");
    cell.SetImageObj(TAG_RANK_RING, rankRing);
    cell.SetImageObj(TAG_NAME_BG, "image/ui/common/frame_size_12_9sprite");
    cell.SetTextObj(TAG_NAME, contact.sName);
    if (contact.bMarried) cell.SetImageObj(TAG_SPOUSE_RING, "image/ui/star/star_ring_icon");
  }

  void RefreshStarCell(const Cell& cell, int index) {
    const StarContact& contact = List()[index];
    // Rank 5 gives "image/ui/player/round_rank_5_size_1". The celebrities' cells use one fixed
    // ring instead.
    DrawContact(cell, contact, index, Text("image/ui/player/round_rank_", contact.nRank, "_size_1"));
    cell.SetImageObj(TAG_RANK, game.Get<Scene>().GetRankImg(contact.nRank));
    // For these stars the note takes the place of hearts and bar, but the buttons are still drawn.
    if (contact.nBelong) {
      cell.SetTextObj(TAG_NOTE, "非攻略明星，无法培养好感。");
    } else {
      DrawFavor(cell, contact, false);
    }
    DrawButtons(cell, contact, index);
  }

  void RefreshNpcCell(const Cell& cell, int index) {
    const StarContact& contact = List()[index];
    DrawContact(cell, contact, index, "image/ui/player/round_rank_21_size_1");
    // A locked celebrity shows the level it needs, the price and the unlock button. The early
    // return keeps favour, invitation and proposal off the cell until it is unlocked.
    if (contact.bLocked) {
      cell.SetTextObj(TAG_NOTE, Text("等级达到", contact.nUnLockLevel, "级可以解锁"));
      cell.SetBtnObj(TAG_UNLOCK, WithHighlight("image/ui/common/btn_size_4_9sprite"));
      cell.SetImageObj(TAG_DIAMOND, "image/ui/player/money2_size_1");
      cell.SetTextObj(TAG_PRICE, contact.nUnLockCostMoney2);
      cell.SetImageObj(TAG_DIVIDER, "image/ui/common/line_btn");
      cell.SetTextObj(TAG_UNLOCK_TEXT, "解锁");
      return;
    }
    DrawFavor(cell, contact, true);
    DrawButtons(cell, contact, index);
  }

  // Level 1 is the start with no heart, and each further level fills one: level 4 fills hearts 1
  // to 3, level 7 all six. A contact without a level is drawn as level 1.
  void DrawFavor(const Cell& cell, const StarContact& contact, bool celebrity) const {
    const int level = contact.nFavorLevel.value_or(1);
    for (int heart = 1; heart <= HEARTS; ++heart) {
      cell.SetImageObj(TAG_HEART + heart - 1,
                       level > heart ? "image/ui/star/favor_size_1" : "image/ui/star/favor_size_1_null");
    }
    // A missing maximum counts as 0, and then the bar is drawn full instead of dividing by zero.
    const Number favor = contact.nFavor.value_or(0);
    const Number max = contact.nMaxFavor.value_or(0);
    cell.SetImageObj(TAG_BAR_OUTLINE, "image/ui/common/prg_outline_size_1_9sprite");
    cell.SetImageObj(TAG_BAR_BASE, "image/ui/common/prg_base_size_1_9sprite");
    cell.SetProgressObj(TAG_BAR_FILL, "image/ui/common/prg_red_size_1_9sprite", max > 0 ? favor / max : 1);
    // Below the top level the text gives the numbers; at the top it is a fixed phrase, worded
    // differently for celebrities and stars.
    cell.SetTextObj(TAG_FAVOR_TEXT, level < core::STAR_MAX_FAVOR_LEVEL ? Text(favor, "/", max)
                                    : celebrity                        ? "好感值最大"
                                                                       : "好感值已满");
  }

  // A book opened with fnBtnCallback offers the invitation and no proposal. Otherwise a contact
  // with sAcceptProperty who is not married gets the proposal button. While marriage is not yet
  // possible it only looks disabled: a touch still arrives, and AskToPropose explains what is
  // lacking.
  void DrawButtons(const Cell& cell, const StarContact& contact, int index) const {
    const ButtonImages normal{"image/ui/common/btn_size_4_9sprite", "image/ui/common/btn_size_4_hl_9sprite"};
    if (args_.fnBtnCallback) {
      cell.SetBtnObj(TAG_INVITE, normal, "邀请");
      if (index == 0 && IsGuidedInvite()) cell.SetImageObj(TAG_FLICKER, "image/ui/guide/icon_flicker");
    } else if (contact.sAcceptProperty && !contact.bMarried) {
      const bool may = core.Get<core::Star>().CanMarryStar(contact.nStarId);
      cell.SetBtnObj(TAG_PROPOSE, may ? normal : ButtonImages{"image/ui/common/btn_size_4_disable_9sprite"}, "求婚");
    } else {
      cell.RemoveObj(TAG_INVITE);
      cell.RemoveObj(TAG_PROPOSE);
    }
  }

  // The range is checked because the row can come from before a rebuild, as in AskToUnlock.
  // BtnAvatar is set even when the row was already selected, and shows only for a star the player
  // has a status with.
  void Touch(int index) {
    if (index < 0 || index >= Count(List())) return;
    SelectStar(index);
    const StarContact& contact = List()[index];
    SetVisible("BtnAvatar", tab_ == TAB_STAR && core.Get<core::Me>().GetStarStatus(contact.nStarId));
  }

  void SelectStar(int index) {
    // Touching the selected row again, also through one of its buttons, neither redraws the table
    // nor plays another voice clip.
    if (selected_ == index) return;
    helpShown_ = false;
    selected_ = index;
    // Redraws the cells after selected_ has changed, so that the highlight moves to the new row.
    TableOf().ReloadData();
    const StarContact& contact = List()[index];
    Show("ImgLight", "ImgNameBase", "TxtName", "ImgDesc", "TxtDesc", "ImgStep");
    SetTxt("TxtName", contact.sName);
    SetTxt("TxtDesc", contact.sDesc);
    if (NeedsHelp(contact.nStarId)) {
      Show("ImgHelpNotify");
      helpShown_ = true;
    }
    if (const std::shared_ptr<NpcObject> npc = game.Get<Scene>().GetNpc(contact.nNpcId); npc && npc->tbPictures) {
      painter_.ShowStaticNpc(*npc->tbPictures);
    } else if (npc) {
      painter_.Show(npc->nSex, npc->tbWearing, Shadow::None);
    }
    if (contact.tbVoice && !contact.tbVoice->empty()) game.Get<Voice>().Play(Math::Pick(game.random, *contact.tbVoice));
    ShowWhisperButton(contact.nStarId);
  }

  // A star without a trouble record needs no help, and a record in any other status does not count
  // either.
  bool NeedsHelp(int starId) const {
    const core::DateTroubleRecord* trouble = core.Get<core::Me>().GetDateTrouble(starId);
    return trouble && trouble->nStatus == core::DATE_TROUBLE_STATUS_REQUIRE;
  }

  // The button appears if any whisper setting names this star or an activity whisper waits for it,
  // whether or not there is something new to read. Its mark is a matter of its own: the red dot
  // for what waits or can start, the lesser one for new whispers.
  void ShowWhisperButton(int starId) {
    const auto& whispers = core.Get<core::Whisper>().GetStarMsgSetting();
    const bool has =
        std::ranges::any_of(whispers, [starId](const auto& entry) { return entry.second.star_id == starId; });
    const bool activity = game.Get<Star>().CheckActivityStarMsg(starId);
    SetVisible("BtnStarMsg", has || activity);
    // In the starter edition the button stays without a mark; touching it brings the upgrade
    // prompt of OpenWhispers.
    if (!full_) return;
    const bool red =
        game.Get<Star>().CheckStarMsg(true, starId) || game.Get<Star>().CheckCanStartMsg(true, starId) || activity;
    if (!red && !game.Get<Star>().CheckNewMsg(starId)) return Hide("ImgBtnStarMsgNotify");
    SetImage("ImgBtnStarMsgNotify", red ? RED_DOT : NEW_MARK);
    Show("ImgBtnStarMsgNotify");
  }

  // The row is selected first, so the stage shows the star the button is about. The contact is
  // copied because the actions below can close the book or load the list anew.
  void OnCellButton(int index, int tag) {
    if (index < 0 || index >= Count(List())) return;
    Touch(index);
    const StarContact contact = List()[index];
    if (tag == TAG_INVITE && args_.fnBtnCallback) {
      // The callback decides whether the book stays: true keeps it open, false closes it.
      if (!args_.fnBtnCallback(contact)) Close();
    } else if (tag == TAG_UNLOCK) {
      AskToUnlock(contact, index);
    } else if (tag == TAG_PROPOSE) {
      AskToPropose(contact);
    }
  }

  // Level and money are checked before the question, so the player is not asked to confirm what
  // cannot go through.
  void AskToUnlock(const StarContact& contact, int index) {
    if (core.Get<core::Me>().GetBaseAttrib().nLevel < contact.nUnLockLevel) {
      return game.Get<Ui>().Notice(UNLOCK_TITLE, "您等级不足,无法解锁此名人!");
    }
    if (!game.Get<Player>().CheckMoney(0, contact.nUnLockCostMoney2)) return;
    game.Get<Ui>().Confirm(UNLOCK_TITLE,
                           Text("您是否确定要花费", contact.nUnLockCostMoney2, "钻石解锁名人“", contact.sName, "”吗？"),
                           Keep([this, contact, index] {
                             // The contact is held by value, since BuildTab replaces the list it
                             // came from. The rebuild draws the cell as unlocked but selects a row
                             // by its own rules; Touch then goes back to the row the button was
                             // in.
                             if (!game.Get<Star>().UnlockStar(contact.nStarId))
                               return game.Get<Ui>().Notice(UNLOCK_TITLE, "解锁名人失败!");
                             game.Get<Ui>().Notice(UNLOCK_TITLE, Text("您已经成功解锁名人 ", contact.sName));
                             BuildTab(TAB_CELEBRITY);
                             Touch(index);
                           }));
  }

  void AskToPropose(const StarContact& contact) {
    // Tested again here because the button also reports touches while it looks disabled. The
    // star's own explanation is preferred, with the general sentence as fallback.
    if (!core.Get<core::Star>().CanMarryStar(contact.nStarId)) {
      const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(contact.nStarId);
      return game.Get<Ui>().Notice(PROPOSE_TITLE, star && star->marrydesc ? *star->marrydesc
                                                                          : Text("您当前不满足条件，暂时无法触发“",
                                                                                 contact.sName, "”的求婚剧情"));
    }
    game.Get<Ui>().Confirm(PROPOSE_TITLE,
                           Text("您确定要触发“", contact.sName, "”的求婚剧情么？（一旦触发，则必须和该明星结婚）"),
                           Keep([this, id = contact.nStarId] {
                             // The book closes only if the proposal was accepted; otherwise it
                             // stays as it is.
                             if (game.Get<Star>().SetMarryProperty(id)) Close();
                           }));
  }

  // Null if no row is selected or the row lies beyond the list. The pointer leads into List(), so
  // callers copy what they need before closing.
  const StarContact* Selected() { return selected_ && *selected_ < Count(List()) ? &List()[*selected_] : nullptr; }

  void OpenDressUp() {
    if (!full_) return game.Get<Ui>().ShowUpgradeMsg("明星换装");
    // Only the stars can be dressed; on the celebrities' tab this gives null and nothing opens.
    const StarContact* contact = tab_ == TAB_STAR ? Selected() : nullptr;
    if (!contact) return;
    StarAvatarArgs args{.tbStar = *contact, .nInvitable = args_.nInvitable};
    Close();
    game.Get<Ui>().OpenWindow(UI_STARAVATAR, std::move(args));
  }

  void OpenLoveRecord() {
    // The love record is for celebrities alone, the counterpart of the dressing of the stars.
    const StarContact* contact = tab_ == TAB_CELEBRITY ? Selected() : nullptr;
    if (!contact) return;
    const int star = contact->nStarId;
    // The callback and the star's id are taken before Close. Coming back from the record reopens
    // the book with this star selected.
    Callback back = Reopen(star);
    Close();
    game.Get<Ui>().OpenWindow(UI_STAR_LOVE_RECORD, {.nStarId = star, .fnCallback = std::move(back)});
  }

  void OpenWhispers() {
    if (!full_) return game.Get<Ui>().ShowUpgradeMsg("悄悄话功能");
    // Works on both tabs, unlike the two openings above.
    const StarContact* contact = Selected();
    if (!contact) return;
    StarMessageArgs args{.tbStar = *contact, .fnCallback = Reopen(contact->nStarId)};
    Close();
    game.Get<Ui>().OpenWindow(UI_MESSAGE, std::move(args));
  }

  // Brings the help mark in line with the trouble record while the book is open, since a celebrity
  // can come to need help, or stop needing it, after being selected. helpShown_ keeps a mark that
  // is already visible from being shown again.
  void OnRefresh() override {
    const StarContact* contact = tab_ == TAB_CELEBRITY ? Selected() : nullptr;
    if (!contact) return;
    const int star = contact->nStarId;
    if (NeedsHelp(star)) {
      if (!helpShown_) Show("ImgHelpNotify");
      helpShown_ = true;
    } else {
      Hide("ImgHelpNotify");
      helpShown_ = false;
    }
    ShowTroubleGuide(star);
  }

  // Once an opening, while the player has never read the love diary's story of a celebrity in need.
  void ShowTroubleGuide(int star) {
    if (guideShown_ || game.Get<Ui>().CheckGuideRecord("date_trouble") || game.Get<Ui>().WindowVisible(UI_TELNOTIFY))
      return;
    const auto& troubles = core.Get<core::Me>().GetDateTrouble();
    // The guide comes only if there is exactly one trouble record and it belongs to the selected
    // celebrity. With two records, or with another row selected, it does not appear.
    if (troubles.size() != 1 || troubles.begin()->first != star || !NeedsHelp(star)) return;
    guideShown_ = true;
    const Button diary = Bind<Button>("BtnLoveRecord");
    const Point at = diary.GetPosition();
    const Size size = diary.GetSize();
    // The opening in the cover is the place and size of the diary button, read at this moment, so
    // the guide points at the button wherever the layout puts it.
    game.Get<Ui>().OpenWindow(UI_GUIDECOVER, {.nFrameType = GUIDECOVER_LEFT,
                                              .sTip = "点击“恋爱日志”查看与他的恋爱情感史。",
                                              .tbCutOut = {at.x, at.y, size.width, size.height},
                                              .tbFramePos = at,
                                              .fnCallback = Keep([this, star] {
                                                // Closes the book and the cover before the record
                                                // opens. No callback is passed on, so this way,
                                                // unlike OpenLoveRecord, does not lead back to the
                                                // book.
                                                Close();
                                                game.Get<Ui>().CloseWindow(UI_GUIDECOVER);
                                                game.Get<Ui>().OpenWindow(UI_STAR_LOVE_RECORD, {.nStarId = star});
                                              })});
  }

  Pages pages_ = Bind<Pages>("PageStar");
  Table starTable_ = Bind<Table>("TbvStarList");
  Table npcTable_ = Bind<Table>("TbvNpcList");
  UiPaintNpc painter_{game, Bind<AvatarView>("AvtStar")};
  // Kept whole so that Reopen can open the book again with the same callback and choice of stars.
  StarContactArgs args_;
  std::optional<int> toSelect_;
  std::array<std::vector<StarContact>, 2> lists_;
  Tab tab_ = TAB_STAR;
  // A row of the current list, not a star's id.
  std::optional<int> selected_;
  bool full_ = true;
  bool npcHidden_ = false;
  bool helpShown_ = false;
  bool guideShown_ = false;
};

}  // namespace

// Ties each star window's id to its class; a further star screen needs its registration added
// here.
void RegisterStarScreens(Ui& ui) {
  RegisterStarContact(ui);
  RegisterStarNotify(ui);
  RegisterMessage(ui);
  RegisterMessageList(ui);
  RegisterStarLoveRecord(ui);
  RegisterStarItem(ui);
  RegisterStarLoveCostume(ui);
  RegisterStarAvatar(ui);
}

void RegisterStarContact(Ui& ui) { ui.AddClass<StarContactBook>(UI_STARCONTACT); }

}  // namespace perlan::client
