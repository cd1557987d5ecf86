// Beijing: the shopping street where the celebrity waits to be respected, the university quarter with its press
// conference and interview studio, and the celebrity's home.
#include "client/guide/guide.h"
#include "client/guide/windows.h"
#include "client/main_screen/windows.h"
#include "client/scene/places/place.h"
#include "core/guild/guild.h"
#include "core/relation/constants.h"
#include "core/task/task.h"

namespace perlan::client {
namespace {

constexpr int CELEBRITY_NPC = 217;
constexpr int CELEBRITY_AT_HOME_NPC = 339;
constexpr char BUBBLE_ENCOUNTER[] = "image/scene/obj/img_npc_encounter";
// While this flag is missing, the celebrity waits on the street from step 44 on; once it is set,
// the guide moves on to the next arrow.
constexpr char RESPECT_FLAG[] = "RespectPerlan";

// Leads the player through the guide's steps on this street and lets her respect the celebrity.
// OnEnter sets up what lasts for the visit, and OnRefresh follows the step and the tasks as they
// change. WaitsForRespect decides both whether the celebrity is placed and whether the guide
// points to her.
class BjWangfujing final : public PlaceScript {
 public:
  using PlaceScript::PlaceScript;

  void OnSpecialize(SceneSetting& setting) override {
    const std::optional<int> step = FemaleStep();
    // Step 30 still locks the other ways, step 31 no longer does, and a player without a guide
    // step is never held back.
    if (step && *step < 31) LockAllTo(setting, "bj_restaurant");
    OpenJobEntry(FirstOfType(setting, SCENE_TYPE_JOB), setting.name);
  }

  void OnEnter() override {
    if (FemaleAt({30, 42, 43, 50})) FillSlot(GUIDE_DOWN_ARROW, {3, 0.144333, 0.61849});
    StartPassing({{.nLayer = 2,
                   .tbFrom = {0, 0.291667},
                   .tbTo = {1, 0.291667},
                   .nDuration = 4,
                   .nScale = 1.2,
                   .sImage = "image/scene/anim/bj_wangfujing_car",
                   .sSound = CAR_SOUND}},
                 {10, 30});
    OfferPlaneGuide();
    // Checked only on entering: if the wait begins during a visit, the celebrity appears on the
    // next one.
    if (!WaitsForRespect()) return;
    celebrity_ = scene.GetNpc(CELEBRITY_NPC);
    if (!celebrity_) return;
    const SceneId figure = celebrity_->Show({{4, 0.200219, 0.029063}, true, 1.25});
    // Ties the figure to the NPC's id, so that a touch on it can be traced back to her.
    scene.SetLayerNpc(figure, CELEBRITY_NPC);
    celebrity_->SetBubble(BUBBLE_ENCOUNTER);
  }

  void OnRefresh() override {
    const std::optional<int> step = FemaleStep();
    if (FemaleAt({26, 41, 49, 52})) {
      FillSlot(GUIDE_DOWN_ARROW, STUDIO_ARROW);
      Hint(3, 0.3111, 0.4011);
    }
    if (FemaleAt({30, 42, 43, 50})) Hint(3, 0.116089, 0.189429);
    if (step == 34 && TaskActive(100057)) {
      Hint(4, 0.395624, 0.467347);
      FollowAirportList();
    }
    // At step 44 either this or the next block applies: the guide points to the celebrity until
    // the flag is set, and to the arrow afterwards.
    if (WaitsForRespect()) GuideToCelebrity();
    if (step == 44 && HasFlag(RESPECT_FLAG)) {
      FillSlot(GUIDE_DOWN_ARROW, {3, 0.144333, 0.61849});
      Hint(3, 0.116089, 0.189429);
    }
    if (step == 46 && HasTask(3) && OpenSubTasks(3) == 3) {
      FillSlot(GUIDE_DOWN_ARROW, STUDIO_ARROW);
      Hint(3, 0.3111, 0.4011);
    }
    if (FemaleAt({47, 53})) {
      FollowAirportList();
      Hint(4, 0.395624, 0.467347);
    }
    if (step && TaskActive(13) && OpenSubTasks(13) == 1) {
      FillSlot(GUIDE_DOWN_ARROW, {3, 0.843882, 0.613281});
      Hint(3, 0.814922, 0.882217);
    }
  }

  bool OnNpcChatTouched(SceneId figure) override {
    // False says that the touch was not meant for the celebrity, which includes visits where she
    // was never placed.
    if (!celebrity_ || !celebrity_->IsSameNpc(figure)) return false;
    // The first callback handles the choice and the second supplies what she says next. Choice 1
    // pays the respect and returns Stay, so the window remains for the thanks of OnUpdateDialog.
    // The button there passes 2, which closes the talk without a bubble.
    scene.DisplayNpcDialog(
        CELEBRITY_NPC,
        {"听说你在这里拍戏，我特地过来看看你。",
         {{"膜拜前辈", Keep([this] { return OnEncounterDialog(1); }), Keep([this] { return OnUpdateDialog(); })}}});
    return true;
  }

  void OnLeave() override { StopScenery(); }

 private:
  static constexpr Spot STUDIO_ARROW{3, 0.354788, 0.619141};

  // For either sex, once the player is well past the rank that boards the private plane.
  void OfferPlaneGuide() {
    // If PLANE_OPEN_RANK were 10, rank 12 would still get nothing and rank 13 the guide. A record
    // of the guide having been shown also ends it.
    if (core.Get<core::Me>().GetBaseAttrib().nRank < PLANE_OPEN_RANK + 3 ||
        game.Get<Ui>().CheckGuideRecord(PRIVATE_PLANE))
      return;
    // With the left bar closed nothing is offered this time, and the next visit tries again.
    if (const auto bar = game.Get<Ui>().FindOpenWindow(UI_LEFTBAR)) bar->SetPlaneGuide();
  }

  bool WaitsForRespect() const {
    const std::optional<int> step = FemaleStep();
    // A player without a guide step never waits, whatever the flag says.
    return step && *step >= 44 && !HasFlag(RESPECT_FLAG);
  }

  // While the airport list is open, the travel code points at the destination instead.
  void FollowAirportList() {
    // This runs on every refresh, so each branch also looks at the slot and acts only when the
    // list has just opened or closed.
    if (scene.IsAirportListOpen() && SlotFilled()) {
      EmptySlot();
    } else if (!scene.IsAirportListOpen() && !SlotFilled()) {
      FillSlot(GUIDE_DOWN_ARROW, {4, 0.432217, 0.822917});
    }
  }

  void GuideToCelebrity() {
    // The hint gives only an x and leaves the other coordinate open. It needs task 2 to be active
    // with at least one subtask open.
    if (TaskActive(2) && OpenSubTasks(2) >= 1) Hint(4, 0.200219, std::nullopt);
    const bool talking = game.Get<Ui>().WindowVisible(UI_CHAT);
    // The text makes way for the chat window and returns when that closes. Checking GuideTextShown
    // keeps it from being added or deleted twice.
    if (!talking && !GuideTextShown()) {
      ShowGuideText({"image/ui/guide/guide_frame_bottom_right",
                     {4, 0.080219, 0.77362},
                     {0, 0},
                     "膜拜皇冠气泡的角色,可以获得体力奖励。",
                     {0.086219, 0.71862}});
    } else if (talking && GuideTextShown()) {
      DeleteGuideText();
    }
  }

  // The respect is paid once; the thanks leave her without a bubble for the rest of the visit.
  AfterRow OnEncounterDialog(int choice) {
    if (choice != 1) return AfterRow::CloseNoBubble;
    // The energy drops only when RespectPerlan reports success, but the talk goes on to the thanks
    // in either case.
    if (game.Get<Guide>().RespectPerlan())
      scene.DropObj(core::PLAYER_DROP_ENERGY, core::ENCOUNTER_RESPECT_REWARD_ENERGY);
    return AfterRow::Stay;
  }

  Dialogue OnUpdateDialog() {
    return {"每天膜拜名望比你高的前辈，都可以获得体力奖励哦。",
            {{"多谢珀岚姐", Keep([this] { return OnEncounterDialog(2); })}}};
  }

  std::shared_ptr<NpcObject> celebrity_;
};

// Ties the door of the interview studio to the guild's current interview. OnSpecialize sets the
// door for the moment of loading, and OnRefresh follows later changes through heldLocked_.
class BjWudaokou final : public PlaceScript {
 public:
  using PlaceScript::PlaceScript;

  void OnSpecialize(SceneSetting& setting) override {
    TriggerRow* row = FirstOfType(setting, SCENE_TYPE_INTERVIEW);
    if (!row) return;
    // Locked by default and opened only for an interview under way. The destination is set as
    // well, because OnRefresh later finds the door by that name.
    row->lock = true;
    row->scene = std::string(INTERVIEW_SCENE);
    if (core.Get<core::Guild>().GetCurInterview()) row->lock = false;
  }

  void OnEnter() override {
    // This may differ from the door that OnSpecialize has already opened. The first refresh during
    // an interview then recovers the trigger once more and brings the flag into line.
    heldLocked_ = true;
    if (HasFlag("conference_state")) {
      stage.AddObj("image/scene/anim/bj_wudaokou_audience_1", {3, 0, 0}, {false, 2.0});
      stage.AddObj("image/scene/anim/bj_wudaokou_audience_2", {3, 0.6, 0}, {false, 2.0});
      StartLights({{{3, 0.5, 0.054885, 0.319661}, {3, 0.7, 0.131753, 0.208984}, {3, 0.6, 0.218103, 0.287109}},
                   {{3, 0.5, 0.357615, 0.177734}, {3, 0.7, 0.435776, 0.067057}, {3, 0.6, 0.522126, 0.138672}}});
    }
    if (FemaleStep() && TaskActive(139) && OpenSubTasks(139) >= 1) AddArrow(GUIDE_DOWN_ARROW, {1, 0.569, 0.563281});
  }

  // An interview that starts or ends while the player stands here opens or shuts the studio on the next frame.
  void OnRefresh() override {
    const bool interview = core.Get<core::Guild>().GetCurInterview() != nullptr;
    // Only a change reaches the trigger: an interview that goes on for many frames recovers the
    // door once, and its end locks it once.
    if (!interview && !heldLocked_) {
      scene.LockSceneTrigger(INTERVIEW_SCENE);
      heldLocked_ = true;
    } else if (interview && heldLocked_) {
      scene.RecoverSceneTrigger(INTERVIEW_SCENE);
      heldLocked_ = false;
    }
    if (FemaleStep() && TaskActive(139) && OpenSubTasks(139) >= 1) Hint(1, 0.55, 0.6);
  }

  void OnLeave() override { StopScenery(); }

 private:
  static constexpr std::string_view INTERVIEW_SCENE = "studio_live";

  bool heldLocked_ = false;
};

class PerlanHome final : public PlaceScript {
 public:
  using PlaceScript::PlaceScript;

  void OnEnter() override {
    celebrity_ = scene.GetNpc(CELEBRITY_AT_HOME_NPC);
    bubble_ = BUBBLE_TALK;
  }

  void OnRefresh() override {
    // The encounter bubble waits until no running task needs her for a talk, so it does not cover
    // the task's bubble. bubble_ remembers the change, so it is set once per visit.
    if (celebrity_ && bubble_ != BUBBLE_ENCOUNTER && !IsNeededByATask()) {
      celebrity_->SetBubble(BUBBLE_ENCOUNTER);
      bubble_ = BUBBLE_ENCOUNTER;
    }
    if (!FemaleStep()) return;
    if (TaskActive(13) && OpenSubTasks(13) == 1) {
      // Exactly one open subtask of an active task 13 brings the hint. The arrow closes when none
      // is open or the task is no longer active; with two open, neither branch runs.
      Hint(3, 0.13964, std::nullopt);
    } else if (HasTask(13) && (OpenSubTasks(13) == 0 || !TaskActive(13)) &&
               game.Get<Ui>().WindowVisible(UI_GUIDEARROW)) {
      game.Get<Ui>().CloseWindow(UI_GUIDEARROW);
    }
  }

 private:
  // Counts each open talk with her, even one behind a started round of bubbles, where the scene's
  // pass would stop looking.
  bool IsNeededByATask() const {
    for (const int taskId : core.Get<core::Me>().GetActiveTaskList()) {
      const core::TaskRecord* task = core.Get<core::Me>().GetTaskInfo(taskId);
      // A task without a record gives an empty list. The conditional yields a copy of the
      // subtasks, which the loop keeps alive until it ends.
      for (const core::SubTaskRecord& open : task ? task->tbSubTask : std::vector<core::SubTaskRecord>{}) {
        const core::SubTaskSetting* setting = core.Get<core::Task>().GetSubTaskSetting(taskId, open.id);
        const auto* talk = setting ? std::get_if<core::DialogGoal>(&setting->cond) : nullptr;
        if (talk && talk->npcpos.npcid == CELEBRITY_AT_HOME_NPC) return true;
      }
    }
    return false;
  }

  std::shared_ptr<NpcObject> celebrity_;
  std::string bubble_;
};

}  // namespace

void RegisterBeijing(Scene& scene) {
  scene.AddClass<BjWangfujing>("bj_wangfujing");
  scene.AddClass<BjWudaokou>("bj_wudaokou");
  scene.AddClass<PerlanHome>("perlan_home");
}

}  // namespace perlan::client
