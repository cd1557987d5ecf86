/*
 * Decides in each pass which NPCs stand in the scene for tasks, which bubbles they carry and
 * whether a talk starts by itself. Running tasks place their talks before the new tasks place
 * their offers, and both claim positions in visit_.TaskPosList, so the first to claim one keeps
 * it. Talks that start by themselves come next, because they look for their NPC among the figures
 * already standing. The full round of idle checks runs only when no such talk shows. What belongs
 * to one visit sits in visit_, which ClearPass resets, while offers_ is kept apart and checks its
 * own age.
 */
#include "client/scene/script.h"
#include "core/task/task.h"

namespace perlan::client {
namespace {

// Both steps are inclusive, and ranges may overlap: step 12 opens sh_nanjing_road and sh_waldorf,
// step 13 only the former.
struct GuideDoor {
  int firstStep;
  int lastStep;
  std::string_view destination;
};
constexpr std::array<GuideDoor, 4> GUIDE_DOORS{
    {{5, 5, "sh_new_world"}, {12, 14, "sh_nanjing_road"}, {12, 12, "sh_waldorf"}, {18, 18, "sh_magazine"}}};

constexpr int GUIDE_READ_FIRST_TASK = 3;

// A row of "tasknpc.csv". Unless it gives both a flip and a zoom, the NPC stands mirrored in its own size.
struct TaskNpcPlace : ScenePosition {
  void Describe(Fields& io) {
    ScenePosition::Describe(io);
    // A row with just one of the two fields loses that one as well, since both are then
    // overwritten.
    if (io.Has("flip") && io.Has("zoomsize")) return;
    flip = true;
    zoomsize = 1;
  }
};

// Gives the places of the talks that no started round of bubbles stands before, in order, until `visit` says true.
template <class Visit>
bool AnyReachableTalk(const core::Task& rules, const core::TaskRecord& task, Visit visit) {
  for (const core::SubTaskRecord& open : task.tbSubTask) {
    const core::SubTaskSetting* setting = rules.GetSubTaskSetting(task.nTaskId, open.id);
    if (!setting) continue;
    // This ends the walk instead of skipping one entry, so the subtasks after a started round stay
    // out of reach too. A round whose count is still 0 does not block.
    if (!setting->pop.empty() && open.count) break;
    const auto* goal = std::get_if<core::DialogGoal>(&setting->cond);
    if (goal && visit(goal->npcpos)) return true;
  }
  return false;
}

}  // namespace

void ScenePass::SceneRefresh() {
  if (!scene.GetCurrentClass()) return;
  scene.RefreshPet();
  // The doors come before the branch for parties and dates, so the guide can open them there as
  // well.
  UnlockGuideDoors();
  if (IsPartyOrDateScene()) {
    if (!IsAutoTalkTaskShow()) idleChecks_.Run(IdleCheck::PLAYER_LEVELUP);
    return scene.ClearScenePop();
  }

  if (pass.OpenShootDoor) pass.OpenShootDoor();
  // Placing the talks changes no record.
  for (const int taskId : core.Get<core::Me>().GetActiveTaskSet()) {
    // Leaving here also skips the offers, the automatic talks, the idle checks and the scene's
    // bubbles for this pass.
    if (!PlaceTaskTalks(*core.Get<core::Me>().GetTaskInfo(taskId))) return;
  }
  PlaceOffers();
  SteerAutoTalk();
  if (!IsAutoTalkTaskShow()) idleChecks_.Run();
  if (!scene.IsLoading()) scene.LoadScenePop();
}

void ScenePass::UnlockGuideDoors() {
  const std::optional<int> step = FemaleGuideStep();
  for (const GuideDoor& door : GUIDE_DOORS) {
    // Without a guide step the optional is empty and compares less than any number, so no door
    // opens.
    if (step >= door.firstStep && step <= door.lastStep) scene.RecoverSceneTrigger(door.destination);
  }
}

bool ScenePass::IsPartyOrDateScene() const {
  return (pass.IsPartyScene && pass.IsPartyScene(scene.GetCurrentScene())) || scene.IsDateScene();
}

// False ends the whole pass: the guide has the player read her first task before anyone calls her over.
bool ScenePass::PlaceTaskTalks(const core::TaskRecord& task) {
  const core::TaskNpcPos* first = nullptr;
  // The visitor accepts at once, which leaves `first` at the first reachable talk, whatever scene
  // that is in.
  AnyReachableTalk(core.Get<core::Task>(), task, [&](const core::TaskNpcPos& talk) {
    first = &talk;
    return true;
  });
  if (!first) return true;
  // The places are this scene's: a talk in another scene only shares the number of one.
  const auto takenByAnother = [&](const core::TaskNpcPos& talk) {
    // An unclaimed position falls back to the task's own id and so counts as free.
    return talk.scene == scene.GetCurrentScene() &&
           FindOr(visit_.TaskPosList, talk.posid, task.nTaskId) != task.nTaskId;
  };
  // One position in other hands holds back the whole task. If its talks are at positions 2 and 5
  // and another task owns 5, nothing is placed at 2 either.
  if (AnyReachableTalk(core.Get<core::Task>(), task, takenByAnother)) return true;

  // True ends the walk and the pass.
  return !AnyReachableTalk(core.Get<core::Task>(), task, [&](const core::TaskNpcPos& talk) {
    const auto npc = talk.scene == scene.GetCurrentScene() ? scene.GetNpc(talk.npcid) : nullptr;
    if (!npc) return false;
    // The noted position lets RestoreTaskNpc free it after the talk.
    if (npc->HasDialog()) visit_.RestoreNpcList[talk.npcid] = talk.posid;
    // Only the first reachable talk shows its bubble, and only while the player is not already
    // with an NPC. The addresses are compared, so both walks must yield the same setting objects.
    const bool prompt = &talk == first && !game.Get<Ui>().GetCurrentNpc();
    if (HoldsPosition(task.nTaskId, talk, *npc)) {
      if (core.Get<core::Me>().GetGuideInfo() == GUIDE_READ_FIRST_TASK && game.Get<Ui>().WindowVisible(pass.taskInfo))
        return true;
      KeepTaskBubble(*npc, prompt);
    } else if (!visit_.TaskPosList.contains(talk.posid) && talk.scene == first->scene) {
      // The NPC was found only if its talk is in the current scene, so the first talk must be here
      // as well before a later one may take a position.
      TakePosition(task.nTaskId, talk, npc, prompt);
    }
    return false;
  });
}

void ScenePass::PlaceOffers() {
  // A copy, when there are any: placing an NPC may lead to another pass.
  if (OffersHere().empty()) return;
  const std::vector<int> offers = OffersHere();
  for (const int taskId : offers) {
    // OffersHere lists only tasks with a setting and a talk to offer them, which is why neither
    // pointer is checked again.
    const core::TaskOffer* offer = Peek(core.Get<core::Task>().GetTaskSetting(taskId)->npctalk);
    const auto npc = scene.GetNpc(offer->npcid);
    if (!npc) continue;
    // An entry without a position: after the talk the NPC gets its everyday bubble back, but the
    // position stays claimed.
    visit_.RestoreNpcList[offer->npcid].reset();
    if (HoldsPosition(taskId, *offer, *npc)) {
      KeepTaskBubble(*npc, !game.Get<Ui>().GetCurrentNpc());
    } else if (!visit_.TaskPosList.contains(offer->posid)) {
      TakePosition(taskId, *offer, npc, !game.Get<Ui>().GetCurrentNpc());
    }
  }
}

const std::vector<int>& ScenePass::OffersHere() {
  const int revision = pass.GetNewTaskRevision();
  // The reference returned points into offers_, and a later rebuild overwrites that list. Callers
  // that may set off another pass have to copy it first.
  if (offers_.newTasks == revision && offers_.scene == scene.GetCurrentScene()) return offers_.here;
  offers_ = {.newTasks = revision, .scene = scene.GetCurrentScene()};
  for (const int taskId : pass.GetNewTaskTable()) {
    const core::TaskSetting* task = core.Get<core::Task>().GetTaskSetting(taskId);
    const core::TaskOffer* offer = task && task->getmethod == core::TASK_GET_BY_TALK ? Peek(task->npctalk) : nullptr;
    if (offer && offer->scene == offers_.scene) offers_.here.push_back(taskId);
  }
  return offers_.here;
}

bool ScenePass::OwnsTaskPos(int taskId, const core::TaskNpcPos& place) const {
  return place.scene == scene.GetCurrentScene() && FindOr(visit_.TaskPosList, place.posid) == taskId;
}

bool ScenePass::HoldsPosition(int taskId, const core::TaskNpcPos& place, const NpcObject& npc) const {
  // A claim alone is not enough, because the NPC may have no figure at the moment; TakePosition
  // then has to show it.
  return npc.figure() && OwnsTaskPos(taskId, place);
}

void ScenePass::TakePosition(int taskId, const core::TaskNpcPos& place, const std::shared_ptr<NpcObject>& npc,
                             bool prompt) {
  visit_.TaskPosList[place.posid] = taskId;
  // An NPC that already stands in the scene stays where it is. Only those shown here enter
  // TaskNpcList, so HideTaskNpc leaves the scene's own figures alone.
  if (!npc->figure()) {
    const std::string path = scene.GetCurrentSetting()->File("tasknpc.csv");
    const auto rows = core.settings.Rows<TaskNpcPlace>(path);
    ScenePosition position = Require(Nth(rows, place.posid), Text(path, ": no row ", place.posid));
    // The talk overrides the row only when it gives both values; a flip without a zoom is ignored.
    if (place.flip && place.zoomsize) position = {position, *place.flip, *place.zoomsize};
    npc->Show(position);
    visit_.TaskNpcList.push_back(npc);
  }
  visit_.NpcPosList[place.posid] = npc;
  scene.SetLayerNpc(npc->figure(), place.npcid);
  npc->bTaskStatus = true;
  npc->SetBubble(BUBBLE_TASK);
  npc->SetBubbleVisible(prompt);
}

void ScenePass::KeepTaskBubble(NpcObject& npc, bool prompt) {
  // The picture is set once, on entering the task state. Later passes only bring the bubble into
  // view when it is prompted.
  if (!std::exchange(npc.bTaskStatus, true)) {
    npc.SetBubble(BUBBLE_TASK);
  } else if (prompt) {
    npc.SetBubbleVisible(true);
  }
}

void ScenePass::RestoreTaskNpc(int npcId) {
  const std::optional<int>* position = Find(visit_.RestoreNpcList, npcId);
  const auto npc = position ? scene.GetNpc(npcId) : nullptr;
  if (!npc) return;
  const bool leadsShoot = npc->sClass == "manager" && core.Get<core::Me>().GetCurrentEstimate();
  // The shop's bubble wins over the manager's, and every other class gets the plain talk bubble.
  npc->SetBubble(npc->sClass == "shop" ? BUBBLE_SHOP : leadsShoot ? "image/scene/obj/img_npctask_green" : BUBBLE_TALK);
  npc->bTaskStatus = false;
  // Only a running task's talk noted a position, so an offer's claim survives this.
  if (*position) visit_.TaskPosList.erase(**position);
}

void ScenePass::HideTaskNpc() {
  for (const auto& npc : std::exchange(visit_.TaskNpcList, {})) npc->Hide();
}

void ScenePass::SteerAutoTalk() {
  // Cleared before the windows are checked, so an open one also lets the idle checks run.
  visit_.AutoTalkTaskShow = false;
  for (const WindowKey hold : pass.autoTalkHolds) {
    if (game.Get<Ui>().WindowVisible(hold)) return;
  }

  std::vector<std::pair<AutoTalkEntry, SceneId>> candidates;
  for (const AutoTalkEntry& talk : pass.GetAutoTalkTaskInfo()) {
    if (talk.scene != scene.GetCurrentScene()) continue;
    for (const auto* standing : {&scene.GetSceneNpcList(), &std::as_const(visit_.TaskNpcList)}) {
      for (const auto& npc : *standing) {
        if (npc->nNpcId == talk.npcId) candidates.emplace_back(talk, npc->figure());
      }
    }
  }

  auto& pending = visit_.AutoTalkTaskInfo;
  // A talk already under way is kept as long as its NPC still stands here, which avoids sending
  // the player off again in each pass. An entry without a subtask matches whatever subtask is
  // pending.
  visit_.AutoTalkTaskShow =
      pending && FindIf(candidates, [&](const auto& candidate) {
        const AutoTalkEntry& talk = candidate.first;
        return talk.taskId == pending->first && (!talk.subtaskId || talk.subtaskId == pending->second);
      });
  if (visit_.AutoTalkTaskShow) return;

  pending.reset();
  for (const auto& [talk, figure] : candidates) {
    // Until a task is chosen value_or lets any candidate through; after the first one, only talks
    // of that same task pass for the rest of the visit.
    if (visit_.AutoTalkTaskId.value_or(talk.taskId) != talk.taskId) continue;
    // Noted before the walk begins, since OnAutoMoveToPosOver reads it on arrival.
    visit_.AutoTalkNpcId = talk.npcId;
    stage.AutoMoveToPos(scene.GetFacePoint(figure));
    pending = {talk.taskId, talk.subtaskId};
    visit_.AutoTalkTaskShow = true;
    visit_.AutoTalkTaskId = talk.taskId;
    game.Get<Ui>().CloseWindow(pass.taskInfo);
  }
}

void ScenePass::OnAutoMoveToPosOver() {
  // The exchange uses up the id, so one arrival opens one dialog, and a walk that no talk started
  // opens none.
  if (const std::optional<int> npcId = std::exchange(visit_.AutoTalkNpcId, std::nullopt))
    scene.DisplayNpcDialog(*npcId);
}

}  // namespace perlan::client
