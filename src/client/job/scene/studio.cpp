/*
 * Runs the shoot in a studio scene, driven by the job record. OnEnter clears the last visit and
 * loads the setting only when the held job is shot in this scene; without that setting RefreshAll
 * does nothing. Once the record has a start time, a refresh moves JobStatus from none to doing
 * through RecoverJob, which prepares the set. Full progress or the end of the time leads to
 * FinishJob, which clears the set and asks for the end.
 */
#include "client/job/scene/studio.h"

#include "client/avatar/avatar.h"
#include "client/scene/script.h"
#include "client/scene/windows.h"
#include "client/star/windows.h"
#include "client/task_guide/task_guide.h"
#include "core/job/job.h"

namespace perlan::client {
namespace {

// Seven pieces side by side at one height, each 0.08146 to the right of the last: 0.03, 0.11146,
// 0.19292 and so on.
constexpr std::array<Point, 7> CURTAIN_POS{{{0.03, 0.12192},
                                            {0.11146, 0.12192},
                                            {0.19292, 0.12192},
                                            {0.27438, 0.12192},
                                            {0.35584, 0.12192},
                                            {0.4373, 0.12192},
                                            {0.51876, 0.12192}}};
constexpr int CURTAIN_LAYER = 2;
constexpr char CURTAIN_URL[] = "image/scene/anim/curtain";
constexpr Number CURTAIN_Y = 0.9;
constexpr Number CURTAIN_DURATION = 3.5;
// The city whose studios open with a curtain.
constexpr std::string_view CURTAIN_ENTRY = "hk_kowloon";
constexpr int GUIDE_DIRECTOR_ICON = 55;
constexpr char DIRECTOR_JOB_ICON[] = "image/scene/obj/img_job_icon";

}  // namespace

Studio::Studio(Game& owner) : SceneClass(owner), bubbles_(stage, *this) {}

// Adds the studio's director and trigger to the scene's own setting, and replaces position and
// offset only where the studio gives them. A scene that belongs to no studio is left as it is.
void Studio::OnSpecialize(SceneSetting& setting) {
  const StudioSetting* studio = game.Get<Job>().GetSceneSetting(setting.name);
  if (!studio) return;
  if (studio->player) setting.player_position = studio->player;
  if (studio->scene_offset) setting.scene_offset = studio->scene_offset;
  setting.npc.push_back(studio->director);
  setting.trigger.push_back(studio->trigger);
  game.Get<TaskGuide>().AddTrigger(setting.name, studio->trigger);
}

void Studio::OnEnter() {
  JobStatus = STATUS_NONE;
  JobDesc_ = nullptr;
  JobSetting_.reset();
  EndTimer(JobOverTimer);
  bubbles_.Forget();
  surprises_.clear();
  SurpriseDesc.clear();
  StarNpc.reset();
  BabyNpc.clear();
  chattingChild_.reset();
  Curtain = CurtainMoving = SceneMoved = false;
  CurtainList.clear();
  talkHint_ = bubbleHint_ = chatHint_ = inviteHint_ = {};
  hintedBubble_.reset();
  downArrow_.reset();

  const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
  const JobDesc* desc = job ? game.Get<Job>().GetJobDesc(job->nJobId) : nullptr;
  // A job shot elsewhere leaves JobDesc_ and JobSetting_ empty, so this visit runs no shoot.
  if (desc && desc->scene == scene.GetCurrentScene()) {
    JobDesc_ = desc;
    if (const core::JobSetting* setting = core.Get<core::Job>().GetJobSetting(job->nJobId)) JobSetting_ = *setting;
    const StudioSetting* studio = game.Get<Job>().GetStudioSetting(desc->studio);
    // The curtain hangs only before the start; a player who returns to a running shoot finds the
    // set open.
    if (!job->tbStartTime && studio && studio->entry == CURTAIN_ENTRY) {
      Curtain = true;
      for (const Point& piece : CURTAIN_POS) {
        // The list follows the order of CURTAIN_POS, on which MoveCurtain and OnObjActionOver
        // rely.
        CurtainList.push_back(stage.AddObj(CURTAIN_URL, {CURTAIN_LAYER, piece.x, piece.y}));
      }
    }
  }
  RefreshAll();
}

void Studio::OnRefresh() {
  RefreshGuide();
  RefreshAll();
}

void Studio::RefreshAll() {
  // Once over, refreshes do nothing until OnFinishJobSucess sets the status back, so the end is
  // not asked for again meanwhile.
  if (JobStatus == STATUS_OVER || !JobSetting_) return;
  const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
  if (!job || !job->tbStartTime) return;
  if (JobStatus == STATUS_NONE) {
    stage.OffsetLayer(CURTAIN_LAYER, 0);
    return RecoverJob(*job);
  }
  // When the time is over, the finish is left to JobOverTimer.
  if (!game.Get<Job>().GetLeftTime()) return;
  if (job->nStar.value_or(0) >= job->nMaxStar) {
    FinishJob();
    return EndTimer(JobOverTimer);
  }
  RefreshStar(*job);
}

// Whether the job began a moment ago or before the player came in.
void Studio::RecoverJob(const core::JobRecord& job) {
  JobStatus = STATUS_DOING;
  const std::optional<Number> left = game.Get<Job>().GetLeftTime();
  // A job that ran out or filled up while the player was away ends at once, before the set is
  // touched. RecoverScene then has nothing to undo, as SceneMoved is still false.
  if (!left || job.nStar.value_or(0) >= job.nMaxStar) return FinishJob();
  // A value of 0 means no limit, so no timer is set.
  if (*left > 0) JobOverTimer = SetTimer(*left, [this] { OnJobOver(); });
  scene.HideNeighbor();
  scene.HideTaskNpc();
  if (const std::shared_ptr<NpcObject> director = Director()) {
    core.Get<core::Me>().GetGuideInfo() >= GUIDE_DIRECTOR_ICON ? director->SetBubble(DIRECTOR_JOB_ICON)
                                                               : director->ClearBubble();
  }
  MoveScene();
  ShowBaby();
  RefreshStar(job);
  RefreshPop(job);
  ShowBubbleGuide();
  WearJobCostume();
}

// Only the figure in the studio wears the set; the player's own outfit stays as it is.
void Studio::WearJobCostume() {
  if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE) return;
  const std::vector<int>* set = game.Get<Job>().GetCostumeSetting(JobDesc_->costume);
  // Without a costume set for the job the player keeps her own clothes.
  if (!set) return;
  core::WornList worn = game.Get<Avatar>().UnwearAll(core.Get<core::Me>().GetWearing());
  for (const int costume : *set) worn = game.Get<Avatar>().ApplyCostume(std::move(worn), costume);
  scene.RefreshPlayer(std::move(worn));
}

void Studio::MoveScene() {
  if (SceneMoved) return;
  stage.OverlayFadeOut();
  if (JobSetting_->player_position) {
    scene.MovePlayer(*JobSetting_->player_position);
  } else {
    // A setting without a position means that the player is not in the shot, so her figure is
    // taken away instead of moved.
    scene.DelPlayerAndFollowStarWing();
    if (const auto player = scene.GetPlayerNpc()) player->Hide();
  }
  if (JobSetting_->scene_offset) scene.MoveOffset(*JobSetting_->scene_offset);
  SceneMoved = true;
}

void Studio::RecoverScene() {
  if (!SceneMoved) return;
  stage.OverlayFadeOut();
  scene.RecoverPlayer();
  SceneMoved = false;
}

// The rewards that lie about reach the player before the grade is counted.
void Studio::FinishJob() {
  stage.PickAllObj();
  // Set before the windows close and the end is asked for, so that a refresh in between stops at
  // its first test.
  JobStatus = STATUS_OVER;
  HideAllPop();
  bubbles_.HideProgress();
  HideStar();
  HideBaby();
  RecoverScene();
  game.Get<Ui>().CloseWindow(UI_CHAT);
  game.Get<Ui>().CloseWindow(UI_STARCONTACT);
  if (const std::shared_ptr<NpcObject> director = Director()) director->SetBubble(BUBBLE_TALK);
  game.Get<Job>().EndJob();
}

void Studio::OnJobOver() {
  JobOverTimer = {};
  const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
  // The job may have finished or been given up before the timer fires, so its state is tested
  // again.
  if (JobStatus == STATUS_DOING && job && job->tbStartTime) FinishJob();
}

void Studio::OnFinishJobSucess() { JobStatus = STATUS_NONE; }

void Studio::OnLeave() {
  EndTimer(JobOverTimer);
  HideStar();
  HideBaby();
  bubbles_.Forget();
  // Without the setting, a refresh that comes before the next OnEnter does nothing.
  JobSetting_.reset();
}

// Null when the held job is not shot here, since JobDesc_ is then empty; callers test the result.
std::shared_ptr<NpcObject> Studio::Director() {
  const StudioSetting* studio = JobDesc_ ? game.Get<Job>().GetStudioSetting(JobDesc_->studio) : nullptr;
  return studio ? scene.GetNpc(studio->director.npcid) : nullptr;
}

void Studio::MoveCurtain() {
  if (CurtainMoving) return;
  CurtainMoving = true;
  for (size_t piece = 0; piece < CurtainList.size(); ++piece) {
    // Each piece keeps its x and changes only its height, all over the same duration.
    stage.MoveObj(CurtainList[piece], {CURTAIN_POS[piece].x, CURTAIN_Y}, CURTAIN_DURATION);
  }
}

void Studio::OnObjActionOver(SceneId object, int action) {
  if (bubbles_.OnObjActionOver(object, action)) return;
  // All pieces take equally long, so the last one stands for the whole curtain. Only when it has
  // arrived are the pops of a started job refreshed.
  if (!Curtain || CurtainList.empty() || object != CurtainList.back()) return;
  Curtain = CurtainMoving = false;
  const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
  if (job && job->tbStartTime) RefreshPop(*job);
}

void RegisterStudio(Scene& scene) { scene.AddClass<Studio>("studio"); }

}  // namespace perlan::client
