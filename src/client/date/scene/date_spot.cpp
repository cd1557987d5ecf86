/*
 * Drives a visit to a date spot as a state machine over DateStatus, which RefreshAll moves on by
 * comparing it with the player's date record. An invitation runs from the invite bubble through
 * ShowStarContact and OnInvite to RefreshInvite, which stands the star at the spot. Once the
 * record has a start time, RecoverDate stages the running date, and enough date stars or the timer
 * lead to FinishDate. HideStar clears the star's npc, id and remembered bubble together, so a
 * later star starts afresh. After STATUS_OVER, RefreshAll does nothing until OnEnter sets the
 * status back.
 */
#include "client/date/scene/date_spot.h"

#include "client/date/date.h"
#include "client/npc/npc_object.h"
#include "client/runtime/client.h"
#include "client/scene/script.h"
#include "client/scene/windows.h"
#include "client/star/windows.h"
#include "client/task/windows.h"
#include "core/date/date.h"
#include "core/npc/npc.h"
#include "core/star/star.h"

namespace perlan::client {
namespace {

constexpr char INVITE_POP[] = "image/scene/obj/img_date";
constexpr char STAR_INVITE_ICON[] = "image/scene/obj/img_npc_invite";
constexpr char CHAT_ICON[] = "image/scene/obj/chatpop";
constexpr char TITLE[] = "提示";

}  // namespace

DateSpot::DateSpot(Game& owner) : SceneClass(owner), bubbles_(stage, *this) {}

// Puts the receptionist among the scene's npcs; OnEnter later asks the scene for the same npc by
// its id.
void DateSpot::OnSpecialize(SceneSetting& setting) {
  if (const NpcRow* receptionist = game.Get<Date>().GetReceptionist(setting.name)) setting.npc.push_back(*receptionist);
}

void DateSpot::OnEnter() {
  // What a former visit left is cleared before the first RefreshAll, which decides by the status,
  // the star and the receptionist.
  DateStatus = STATUS_NONE;
  SpotSetting.reset();
  DateSetting.reset();
  EndTimer(DateOverTimer);
  StarId.reset();
  StarNpc.reset();
  Receptionist.reset();
  SceneMoved = ChatShow = false;
  guide_ = {};
  bubbles_.Forget();

  const std::string& name = scene.GetCurrentScene();
  // The setting is copied. In a scene without a known spot SpotSetting stays empty, and RefreshAll
  // then returns at once.
  if (const std::optional<int> spot = game.Get<Date>().GetSceneSpot(name)) {
    if (const core::SpotSetting* setting = core.Get<core::Date>().GetSpotSetting(*spot)) SpotSetting = *setting;
  }
  if (const NpcRow* row = game.Get<Date>().GetReceptionist(name)) Receptionist = scene.GetNpc(row->npcid);
  RefreshAll();
  ShowMixBarArrow();
}

void DateSpot::OnRefresh() {
  RefreshGuideArrow();
  RefreshAll();
}

void DateSpot::OnLeave() {
  game.Get<Date>().QuitDate();
  EndTimer(DateOverTimer);
  SpotSetting.reset();
  HideStar();
  bubbles_.Forget();
}

const DatePositions* DateSpot::Positions() const {
  const SceneSetting* setting = scene.GetCurrentSetting();
  return setting && setting->date ? &*setting->date : nullptr;
}

// Null until both a DateSetting and a date record exist, so callers must check it. The favour
// level comes from the record of the date, not from the star's present status.
const core::DateStage* DateSpot::Stage() const {
  const core::DateRecord* date = core.Get<core::Me>().GetCurrentDate();
  if (!DateSetting || !date) return nullptr;
  return core.Get<core::Date>().GetDateStage(date->nStarId, date->nFavorLevel);
}

// The progress at which the date can end early: what the highest grade requires, or the record's
// own maximum where the stage has no such grade.
Number DateSpot::TopProgress(const core::DateRecord& date) const {
  const core::DateStage* stage = core.Get<core::Date>().GetDateStage(date.nStarId, date.nFavorLevel);
  const core::DateGrade* top = stage ? Nth(stage->star_reward, core::DATE_STAR_MAX) : nullptr;
  return top ? top->req_star : date.nMaxStar;
}

void DateSpot::RefreshAll() {
  if (DateStatus == STATUS_OVER || !SpotSetting) return;
  const core::DateRecord* date = core.Get<core::Me>().GetCurrentDate();
  // No date, or one at another spot: this spot only offers its invite bubble, and only where
  // neither a star nor a receptionist stands. With a date elsewhere the status stays at
  // STATUS_NONE.
  if (!date || date->nSpotId != SpotSetting->id) {
    AddInviteGuide(false);
    if (DateStatus == STATUS_NONE && !StarNpc && !Receptionist) {
      ShowInvitePop();
      if (!date) DateStatus = STATUS_ENTER;
    }
    return;
  }
  // The spot is entered but the date has not begun. RefreshSpot leaves STATUS_NONE, so it runs
  // once and not at every refresh.
  if (!date->tbStartTime) {
    AddInviteGuide(false);
    if (DateStatus == STATUS_NONE) RefreshSpot();
    return;
  }
  if (DateStatus != STATUS_DOING) return RecoverDate(*date);
  // When the time is over nothing is refreshed here; the timer's OnDateOver ends the date.
  if (!game.Get<Date>().GetLeftTime()) return;
  if (date->nStar >= TopProgress(*date)) {
    FinishDate();
    // The timer has to go too: if the record still held the begun date when it fired, OnDateOver
    // would finish the date a second time.
    return EndTimer(DateOverTimer);
  }
  RefreshStar();
}

void DateSpot::RefreshSpot() {
  DateStatus = STATUS_ENTER;
  scene.HideNeighbor();
  scene.HideTaskNpc();
  HideReceptionistChat();
  MoveScene();
  ShowInvitePop();
}

void DateSpot::MoveScene() {
  if (SceneMoved) return;
  stage.OverlayFadeOut();
  if (const DatePositions* positions = Positions()) {
    if (positions->player_position) scene.MovePlayer(*positions->player_position);
    if (positions->scene_offset) scene.MoveOffset(*positions->scene_offset);
  }
  // Set even where the scene has no positions, so that the move is not tried again and
  // RecoverScene has its counterpart.
  SceneMoved = true;
}

void DateSpot::RecoverScene() {
  if (!SceneMoved) return;
  stage.OverlayFadeOut();
  scene.RecoverPlayer();
  SceneMoved = false;
}

void DateSpot::ShowInvitePop() {
  if (const DatePositions* positions = Positions()) bubbles_.ShowInvite(positions->invite_position, INVITE_POP);
}

void DateSpot::ShowReceptionistChat() {
  if (Receptionist) Receptionist->SetBubble(CHAT_ICON);
}

void DateSpot::HideReceptionistChat() {
  if (Receptionist) Receptionist->ClearBubble();
}

void DateSpot::HideStar() {
  if (!StarNpc) return;
  // StarNpc is emptied before Hide runs, so it no longer points at the star while the npc is being
  // hidden.
  std::exchange(StarNpc, nullptr)->Hide();
  StarId.reset();
  starBubble_.reset();
}

void DateSpot::ShowStarContact() {
  // A date at another spot blocks the invitation. Its star is named only if that date has begun;
  // otherwise the notice speaks of somebody else. SpotSetting is set here because RefreshAll
  // checks it before any invite bubble is shown.
  if (const core::DateRecord* date = core.Get<core::Me>().GetCurrentDate(); date && date->nSpotId != SpotSetting->id) {
    const SceneSetting* there = scene.GetSceneSetting(game.Get<Date>().GetSpotScene(date->nSpotId));
    const core::StarSetting* star = date->tbStartTime ? core.Get<core::Star>().GetStarSetting(date->nStarId) : nullptr;
    const core::NpcSetting* npc = star ? core.Get<core::Npc>().GetNpcSetting(star->npcid) : nullptr;
    return game.Get<Ui>().Notice(
        "约会信息", Text("您此时在", there ? there->citydesc : "", "的", there ? there->scenedesc : "", "与",
                         npc ? npc->name : "他人", "有约，不能同时和两人约会"));
  }
  if (TaskRunning()) RemoveGuide();
  game.Get<Ui>().OpenWindow(UI_STARCONTACT,
                            {.fnBtnCallback = Keep([this](const StarContact& contact) { return OnInvite(contact); })});
}

// True keeps the contact book open.
bool DateSpot::OnInvite(const StarContact& contact) {
  const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(contact.nStarId);
  if (!star) {
    game.Get<Ui>().Notice(TITLE, "名人信息获取失败。");
    return true;
  }
  const core::StarStatus* status = core.Get<core::Me>().GetStarStatus(contact.nStarId);
  // A star without a status counts as favour level 1.
  const int favorLevel = status ? status->nFavorLevel : 1;
  if (star->special) {
    // With max_level 3, favour level 3 goes on to the level check and 4 is turned away.
    if (favorLevel > star->special->max_level) {
      game.Get<Ui>().Notice(TITLE, "当前版本暂时未开放，敬请期待后续开放！");
      return true;
    }
    const int level = star->special->RequiredLevel(favorLevel);
    if (core.Get<core::Me>().GetBaseAttrib().nLevel < level) {
      game.Get<Ui>().Notice(TITLE, Text("您的等级未达到", level, "级不能与该名人约会"));
      return true;
    }
    // A star in trouble phones instead of coming. The server is told as well, and the contact book
    // stays open for another choice.
    if (const std::optional<core::DueTrouble> trouble = core.Get<core::Date>().CheckNowTrouble(contact.nStarId)) {
      game.Get<Client>().PostSync(core::action::REFRESH_TROUBLE, contact.nStarId);
      game.Get<Ui>().OpenWindow(
          UI_TELNOTIFY, {.nNpcId = star->npcid,
                         .tbDialogInfo = std::vector<PhoneLine>{
                             {.sTalkMsg = trouble->setting->date_call, .sReply = trouble->setting->date_reply}}});
      return true;
    }
  }
  // A star who does not take this spot declines by phone, and the book closes.
  if (!core.Get<core::Date>().CheckDateSpot(contact.nStarId, SpotSetting->id)) {
    game.Get<Ui>().OpenWindow(
        UI_TELNOTIFY, {.nNpcId = star->npcid,
                       .tbDialogInfo = std::vector<PhoneLine>{
                           {.sTalkMsg = star->date_call.value_or(""), .sReply = star->date_reply.value_or("")}}});
    return false;
  }
  game.Get<Date>().EnterSpot(SpotSetting->id);
  RefreshInvite(contact.nStarId);
  return false;
}

void DateSpot::RefreshInvite(int starId) {
  if (DateStatus == STATUS_INVITE) return;
  if (const core::DateSetting* setting = core.Get<core::Date>().GetDateSetting(starId)) DateSetting = *setting;
  // The status and StarId must be set before RefreshStar, which returns at once in other states
  // and needs the id to find the npc.
  DateStatus = STATUS_INVITE;
  StarId = starId;
  HideInvitePop();
  HideReceptionistChat();
  scene.HideNeighbor();
  scene.HideTaskNpc();
  MoveScene();
  RefreshStar();
}

void DateSpot::RefreshStar() {
  if (DateStatus != STATUS_INVITE && DateStatus != STATUS_DOING) return;
  // The star is placed once. If the npc or the positions are lacking, StarNpc stays empty and the
  // next refresh of a running date tries again.
  if (!StarNpc && StarId) {
    const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(*StarId);
    const DatePositions* positions = Positions();
    std::shared_ptr<NpcObject> npc = star && positions ? scene.GetNpc(star->npcid) : nullptr;
    if (npc) {
      npc->Show(positions->star_position);
      scene.SetLayerNpc(npc->figure(), star->npcid);
      StarNpc = std::move(npc);
      // Forgets what the bubble last showed, so that SetStarBubble does not skip the first image
      // of this npc.
      starBubble_.reset();
      HideReceptionistChat();
    }
  }
  if (!StarNpc) return;
  if (DateStatus == STATUS_INVITE) {
    SetStarBubble(STAR_INVITE_ICON);
    return AddInviteGuide(true);
  }
  const core::DateRecord* date = core.Get<core::Me>().GetCurrentDate();
  const bool open = date && !core.Get<core::Date>().CanFinishDate() && !ChatShow;
  // The bubble is empty while a talk is open or the date can be finished. Otherwise a waiting
  // event shows the invite icon, and the quick date the chat icon.
  SetStarBubble(open ? (date->nEvent ? STAR_INVITE_ICON : CHAT_ICON) : "");
}

// The star's bubble is set only when it changes, since every frame asks for it.
void DateSpot::SetStarBubble(std::string_view image) {
  // An absent starBubble_ means that the state is unknown, which differs from an empty string, a
  // bubble known to be cleared.
  if (!StarNpc || (starBubble_ && *starBubble_ == image)) return;
  starBubble_ = std::string(image);
  if (image.empty()) return StarNpc->ClearBubble();
  StarNpc->SetBubble(image);
}

// After the server began the date, or on entering the scene while it runs.
void DateSpot::RecoverDate(const core::DateRecord& date) {
  if (const core::DateSetting* setting = core.Get<core::Date>().GetDateSetting(date.nStarId)) DateSetting = *setting;
  DateStatus = STATUS_DOING;
  StarId = date.nStarId;
  const std::optional<Number> left = game.Get<Date>().GetLeftTime();
  // No value means that the time ran out, perhaps while the player was away; 0 means no limit. So
  // 0 stages the date without a timer, and 90 sets one for 90.
  if (!left || date.nStar >= TopProgress(date)) return FinishDate();
  if (*left > 0) DateOverTimer = SetTimer(*left, [this] { OnDateOver(); });
  scene.HideNeighbor();
  scene.HideTaskNpc();
  HideReceptionistChat();
  MoveScene();
  RefreshStar();
  RefreshPop(core.Get<core::Me>().GetCurrentDate());
}

void DateSpot::OnDateOver() {
  DateOverTimer = {};
  const core::DateRecord* date = core.Get<core::Me>().GetCurrentDate();
  if (date && date->tbStartTime) FinishDate();
}

// The date stars that lie about count for the grade, so they are picked up first.
void DateSpot::FinishDate() {
  stage.PickAllObj();
  // With this status RefreshAll does not stage the date again while the record still holds it, and
  // an OnFillEnd that arrives now returns before it brings bubbles back.
  DateStatus = STATUS_OVER;
  HideAllPop();
  HideProgress();
  HideInvitePop();
  HideStar();
  RecoverScene();
  DateSetting.reset();
  game.Get<Date>().EndDate();
  game.Get<Ui>().CloseWindow(UI_CHAT);
}

void DateSpot::OnObjActionOver(SceneId object, int action) { bubbles_.OnObjActionOver(object, action); }

void RegisterDateSpot(Scene& scene) { scene.AddClass<DateSpot>("date"); }

}  // namespace perlan::client
