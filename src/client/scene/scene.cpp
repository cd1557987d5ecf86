/*
 * Joins the scene components into one object and drives them: it enters and leaves the game, runs
 * each frame and routes the host's events. Some events go straight to a component or to the
 * current script, others to one of them when the other has declined. Frames and events hold their
 * own shared pointer to the script, as a hook may change the scene halfway. Calls from other
 * features reach the script only if there is one.
 */
#include "client/runtime/client.h"
#include "client/scene/script.h"
#include "core/bee/bee.h"
#include "core/bestie/constants.h"
#include "core/dress/constants.h"
#include "host/config.h"
#include "host/sound.h"

namespace perlan::client {
namespace {

// The starter edition lacks the higher badges.
constexpr int STARTER_TOP_RANK_BADGE = 34;
constexpr int STARTER_TOP_VIP_BADGE = 11;

}  // namespace

// Each component is handed a Scene that is still being built. Its constructor may keep the
// reference but must not call through it, since the later bases and Scene's own members do not
// exist yet.
Scene::Scene(Game& owner)
    : Group(owner),
      SceneRegistry(owner, *this),
      SceneLoader(owner, *this),
      SceneFigures(owner, *this),
      SceneTriggers(owner, *this),
      SceneTravel(owner, *this),
      SceneBubbles(owner, *this),
      SceneDrops(owner, *this),
      SceneDialogs(owner, *this),
      SceneDecor(owner, *this),
      ScenePass(owner, *this) {}

void Scene::Register() {
  game.Get<Ui>().shared.GetRankImg = [this](std::optional<int> rank, int size) { return GetRankImg(rank, size); };
  game.Get<Ui>().shared.GetVipImg = [this](std::optional<int> level, int size) { return GetVipImg(level, size); };
}

void Scene::Init() { LoadWorld(); }

void Scene::OnEnterGame() {
  StartLoading();
  if (game.host.config.debugBuild && game.host.config.debug.bTestNpc) return LoadScene("testnpc");
  const std::string& saved = core.Get<core::Me>().GetCurrentScene();
  LoadScene(saved.empty() ? DEFAULT_SCENE : saved);
}

void Scene::OnLeaveGame() {
  // The script leaves first, so its OnLeave still finds the figures and the stage that ClearScene
  // removes.
  LeaveCurrentClass();
  ClearScene();
  StopLoading();
  ForgetEncounterPool();
  ForgetBubbles();
  game.host.sound.PlayMusic("audio/music/bgm_login_scene", true);
}

void Scene::Refresh() {
  // A frame in which encounters arrive does only this; the script and the steps after it wait for
  // the next one.
  if (EncountersArrived()) {
    OnEncounterListUpdated();
    return OnEncounterDownloadOver();
  }
  const std::shared_ptr<SceneClass> script = GetCurrentClass();
  if (!script) return;
  script->OnRefresh();
  // OnRefresh may have changed the scene. Without this check the rest of the frame would run
  // against the new scene on behalf of the old script. SceneRefresh is followed by the same check
  // for the same reason.
  if (script->HasLeft()) return;
  SceneRefresh();
  if (script->HasLeft()) return;
  RefreshEffect();
  frame_.Run();
}

void Scene::OnMessage(const host::SceneEvent& event) {
  game.Guard("Scene.OnMessage", [&] {
    // Taken before the script is looked up, so it gets through even while no script is current;
    // other events are dropped then.
    if (event.message == host::SCENE_PRELOAD_IMAGE_OVER) return OnPreloadImageOver();
    if (const std::shared_ptr<SceneClass> script = GetCurrentClass()) Dispatch(event, *script);
  });
}

void Scene::OnRewardMessage(const host::RewardEvent& event) {
  game.Guard("Scene.OnRewardMessage", [&] {
    if (rewards_) rewards_(event);
  });
}

void Scene::Dispatch(const host::SceneEvent& event, SceneClass& script) {
  // Bubbles see every event that gets here, even one that the switch ignores or hands to another
  // component.
  OnBubbleEvent(event);
  const SceneId target = event.target;
  // clang-format off
  switch (event.message) {
    case host::SCENE_TRIGGER_TOUCHED:      return OnAnyTriggerTouched(target);
    case host::SCENE_POP_TOUCHED:          return script.OnPopTouched(target);
    case host::SCENE_POP_PROGRESS_TOUCHED: return script.OnPopProgressTouched(target);
    case host::SCENE_DRAGGING_BEGIN:       return script.OnSceneDraggingBegin();
    case host::SCENE_DRAGGING_END:         return script.OnSceneDraggingEnd();
    case host::SCENE_PROCESS_SCROLL_OVER:  return script.OnSceneProgressScrollOver(target);
    case host::SCENE_CHAT_POP_TOUCHED:     return OnNpcChatTouched(target, script);
    case host::SCENE_ITEM_ICON_TOUCHED:    return script.OnItemIconTouched(target);
    case host::SCENE_SELECT_IDX_TOUCHED:   return OnSceneListTouched(target, event.detail, script);
    case host::SCENE_NPC_ACTION_OVER:      return OnNpcActionOver(target, event.detail, script);
    case host::SCENE_IMG_ACTION_OVER:      return script.OnImgActionOver(target);
    case host::SCENE_OBJ_ACTION_OVER:      return script.OnObjActionOver(target, event.detail);
    case host::SCENE_AUTO_MOVE_OVER:       return OnAutoMoveToPosOver();
    case host::SCENE_PRELOAD_IMAGE_OVER:
    case host::SCENE_OVERLAY_FADE_OVER:    return;
  }
  // clang-format on
}

void Scene::OnAnyTriggerTouched(SceneId trigger) {
  game.host.sound.PlaySfx("audio/sound/sound_btn_on");
  if (!OnTrafficTrigger(trigger)) OnTriggerTouched(trigger);
}

void Scene::OnNpcChatTouched(SceneId figure, SceneClass& script) {
  game.host.sound.PlaySfx("audio/sound/sound_btn_on");
  // The script has the first say. The ordinary dialogue opens only when it returns false, which is
  // what the base class answers.
  if (!script.OnNpcChatTouched(figure)) OpenFigureDialog(figure);
}

void Scene::OnSceneListTouched(SceneId list, int row, SceneClass& script) {
  game.host.sound.PlaySfx("audio/sound/sound_btn_on");
  // The arrow goes whichever row was touched and whoever takes the touch. The touch is then
  // offered to traffic, to the special lists and last to the script, and stops at the first taker.
  if (delGuideArrow_) delGuideArrow_();
  if (!OnTrafficListTouched(list, row) && !OnSpecialListTouched(list, row)) script.OnSceneListTouched(list, row);
}

void Scene::OnNpcActionOver(SceneId figure, int part, SceneClass& script) {
  if (!ReplayExpression(figure, part)) script.OnNpcActionOver(figure, part);
}

void Scene::ClearScene() {
  ForgetScene();
  ClearPass();
  ClearFigures();
  ClearTriggers();
  ClearTravel();
  ClearBubbles();
  ClearEffect();
  RemoveWeddingPhoto();
  game.host.scenes.Reset(false);
}

std::string Scene::GetRankImg(std::optional<int> rank, int size) const {
  // An auditor is shown badge 1 whatever the rank, and a missing rank gives 1 too. In the starter
  // edition rank 40 is cut to 34, so size 1 yields "image/ui/player/player_rank_34_size_1".
  int shown = core.Get<core::Me>().GetPlayer() && core.Get<core::Me>().IsAuditor() ? 1 : rank.value_or(1);
  if (game.Get<Client>().IsStarterEdition()) shown = std::min(shown, STARTER_TOP_RANK_BADGE);
  return Text("image/ui/player/player_rank_", shown, "_size_", size);
}

std::string Scene::GetVipImg(std::optional<int> level, int size) const {
  // A missing level counts as 0. Level 15 is shown as 11 in the starter edition and as 15
  // elsewhere.
  int shown = level.value_or(0);
  if (game.Get<Client>().IsStarterEdition()) shown = std::min(shown, STARTER_TOP_VIP_BADGE);
  return Text("image/ui/player/vip_icon_", shown, "_size_", size);
}

bool Scene::IsHomeBeeScene() const {
  return core.Get<core::Bee>().GetBeeSceneSetting(GetCurrentScene(), {}) != nullptr;
}

bool Scene::IsHoldBeeScene() const {
  return core.Get<core::Bee>().GetBeeSceneSetting({}, GetCurrentScene()) != nullptr;
}

// False for every scene until a feature has set the predicate.
bool Scene::IsDateScene() const { return dateScene_ && dateScene_(GetCurrentScene()); }

bool Scene::IsDressScene() const { return GetCurrentScene() == core::DRESS_SCENE; }

bool Scene::IsBestieScene() const { return GetCurrentScene() == core::BESTIE_SCENE; }

bool Scene::IsBestieHome() const { return GetCurrentScene() == core::BESTIE_HOME_SCENE; }

void Scene::RefreshBeeMember() {
  if (const auto script = GetCurrentClass()) script->MemberShow();
}

void Scene::RefreshDressNpc() {
  if (IsDressScene()) RefreshBeeMember();
}

void Scene::BestieAnimation(int kind, std::function<void()> done) {
  // Outside the bestie scene `done` is dropped without being called, so nothing vital may depend
  // on it.
  if (const auto script = GetCurrentClass(); script && IsBestieScene())
    script->CareTreeAnimation(kind, std::move(done));
}

void Scene::EndJob() {
  if (const auto script = GetCurrentClass()) script->OnFinishJobSucess();
}

void Scene::EndEstimate() {
  if (const auto script = GetCurrentClass()) script->OnEndEstimateSucess();
}

void Scene::RefreshJobPop() {
  if (const auto script = GetCurrentClass()) script->RefreshJobPop();
}

void Scene::CareStarReward(const core::CareStarItem& item) {
  if (const auto script = GetCurrentClass()) script->CareStarReward(item);
}

void Scene::OnRanSeCaiLiao(const core::RanliaoAnswer& answer) {
  // Closed before the script is looked up, so a player who has left the workshop is not kept
  // behind the waiting screen.
  game.Get<Ui>().CloseWaiting();
  if (const auto script = GetCurrentClass()) script->OnRanSeCaiLiao(answer);
}

std::optional<FuncPos> Scene::GetLuckyCatFuncPos() const {
  return GetCurrentClass() ? GetCurrentClass()->FUNC_POS : std::nullopt;
}

}  // namespace perlan::client
