// Los Angeles: Hollywood, the avenue where the celebrity offers a second child, and the awards hall where the guide
// begins.
#include "client/avatar/avatar.h"
#include "client/baby/baby.h"
#include "client/scene/places/place.h"
#include "core/baby/constants.h"
#include "core/baby/protocol.h"
#include "host/sound.h"

namespace perlan::client {
namespace {

constexpr int CELEBRITY_NPC = 217;
constexpr std::array GUIDE_SPECIAL_COSTUME{418012, 160056, 340047};
constexpr int FIRST_GUIDE_TASK = 100001;
constexpr Number APPLAUSE_END = 3;
constexpr int APPLAUSE_MAX_TIMES = 2;

class Hollywood final : public PlaceScript {
 public:
  using PlaceScript::PlaceScript;

  void OnSpecialize(SceneSetting& setting) override {
    MarkPartyVenue(setting);
    // The awards door stays locked until the player has the awards_state flag. A setting without
    // such a door gives null and is left as it is.
    if (TriggerRow* awards = FirstOfType(setting, SCENE_TYPE_AWARDS); awards && !HasFlag("awards_state")) {
      awards->lock = true;
    }
    OpenJobEntry(FirstOfType(setting, SCENE_TYPE_JOB), setting.name);
  }

  void OnEnter() override { PlayAmbience(OUTDOOR_SOUND); }
  void OnLeave() override { StopScenery(); }
};

class LosAngeles final : public PlaceScript {
 public:
  using PlaceScript::PlaceScript;

  void OnEnter() override {
    StartPassing({{.nLayer = 4,
                   .tbFrom = {1.5, -0.1},
                   .tbTo = {-0.5, -0.1},
                   .nDuration = 3,
                   .nScale = 3,
                   .sImage = "image/scene/anim/los_taxi",
                   .sSound = CAR_SOUND}},
                 {10, 30});
    PlayAmbience(OUTDOOR_SOUND);
    // The offer is decided once, on entering: a player who comes to qualify during the visit meets
    // the celebrity at the next entry. Traffic and ambience are started before this test because
    // they don't depend on it.
    if (!OffersAdoption()) return;
    celebrity_ = scene.GetNpc(CELEBRITY_NPC);
    // Without the NPC celebrity_ stays null, which OnRefresh and OnNpcChatTouched both test.
    if (!celebrity_) return;
    scene.SetLayerNpc(celebrity_->Show({{4, 0.367382, 0.034922}, true, 1.2}), CELEBRITY_NPC);
    celebrity_->SetBubble("image/scene/obj/img_baby_feeding");
  }

  void OnRefresh() override {
    // Entry required exactly one child, so a count of 2 means that the second was adopted during
    // this visit. The flag makes the bubble's removal happen once, however often the scene
    // refreshes.
    if (celebrity_ && !bubbleHidden_ && core.Get<core::Me>().GetBabyCount() >= 2) {
      stage.SetNpcStatusVisible(celebrity_->figure(), false);
      bubbleHidden_ = true;
    }
  }

  bool OnNpcChatTouched(SceneId figure) override {
    // A touch on another figure is answered with false before any dialog opens.
    if (!celebrity_ || !celebrity_->IsSameNpc(figure)) return false;
    scene.DisplayNpcDialog(CELEBRITY_NPC, {"你是更想照顾一个小宝宝，还是和一个大一点的孩子一起玩呢？",
                                           {{.label = "宝宝",
                                             .select = Keep([this] { return OnAdopt(core::ADOPT_SECOND_BABY); }),
                                             .icon = "image/ui/player/money1_size_2",
                                             .iconText = Text(core::SECOND_BABY_ADOPT_PRICE_MONEY1)},
                                            {.label = "孩子",
                                             .select = Keep([this] { return OnAdopt(core::ADOPT_SECOND_CHILD); }),
                                             .icon = "image/ui/player/money2_size_2",
                                             .iconText = Text(core::SECOND_CHILD_ADOPT_PRICE_MONEY2)},
                                            CancelRow("取消")}});
    return true;
  }

  void OnLeave() override { StopScenery(); }

 private:
  // Once the first adoption's story is over, and while the player has one child.
  bool OffersAdoption() const {
    // Task 100320 is looked up first and 100322 stands in when it has no record. With neither
    // there is no offer. The story counts as over when the task is inactive or has no subtask
    // left: an active task with one open subtask still blocks the offer, and so does a child count
    // of 0 or 2.
    const core::TaskRecord* task = core.Get<core::Me>().GetTaskInfo(100320);
    if (!task) task = core.Get<core::Me>().GetTaskInfo(100322);
    return task && (!task->bActive || task->tbSubTask.empty()) && core.Get<core::Me>().GetBabyCount() == 1;
  }

  AfterRow OnAdopt(core::SecondAdoption type) {
    const std::string text = type == core::ADOPT_SECOND_BABY
                                 ? Text("您确定花费", core::SECOND_BABY_ADOPT_PRICE_MONEY1, "现金领养宝宝吗？")
                                 : Text("您确定花费", core::SECOND_CHILD_ADOPT_PRICE_MONEY2, "钻石领养孩子吗？");
    // Nothing is paid or adopted until the player confirms. The fame drops only if AdoptSecondBaby
    // reports success, while the NPC dialog is told to close at once, whatever the answer will be.
    game.Get<Ui>().Confirm("宝宝信息", text, Keep([this, type] {
                             if (game.Get<Baby>().AdoptSecondBaby(type))
                               scene.DropObj(core::PLAYER_DROP_FAME, core::SECOND_BABY_ADOPT_REWARD_FAME);
                           }));
    return AfterRow::Close;
  }

  std::shared_ptr<NpcObject> celebrity_;
  bool bubbleHidden_ = false;
};

class LosAngelesAwards final : public PlaceScript {
 public:
  using PlaceScript::PlaceScript;

  // At the guide's first step the hall has no way out to Hollywood, for either sex.
  void OnSpecialize(SceneSetting& setting) override {
    if (Step() != 0) return;
    // The row's scene is optional, so the search value is an optional too and a row without a
    // destination doesn't match. One row is removed, the first that leads to Hollywood; the check
    // against end() is needed because erasing end() is undefined.
    const auto exit = std::ranges::find(setting.trigger, std::optional<std::string>("hollywood"), &TriggerRow::scene);
    if (exit != setting.trigger.end()) setting.trigger.erase(exit);
  }

  void OnEnter() override {
    applause_ = game.host.sound.PlaySfx("audio/sound/sound_applause_env");
    played_ = 1;
    timer_ = SetTimer(APPLAUSE_END, [this] { OnApplauseTimer(); });
    // FemaleStep is empty for other players, and an empty optional doesn't equal 0, so they keep
    // their clothes.
    if (FemaleStep() == 0) DressForTheCeremony();
  }

  void OnRefresh() override {
    // This tests whether there is a step at all, not whether it is zero: a female player at step 0
    // goes on.
    if (!FemaleStep()) return;
    // An open chat window takes the text away. Once the window is closed, a later refresh brings
    // it back unless the task has been accepted by then.
    if (game.Get<Ui>().WindowVisible(UI_CHAT)) {
      if (GuideTextShown()) DeleteGuideText();
      return;
    }
    const bool accepted = HasTask(FIRST_GUIDE_TASK);
    if (FemaleStep() == 0 && !GuideTextShown() && !accepted) {
      ShowGuideText({"image/ui/guide/guide_frame_top_right",
                     {3, 0.505266, 0.783073},
                     {0.5, 1},
                     "与主持人对话（点击感叹号气泡)",
                     {0.442405, 0.566328}});
    } else if (GuideTextShown() && accepted) {
      DeleteGuideText();
    }
  }

  void OnLeave() override {
    // Ending the timer keeps a visit cut short from starting the second round of applause.
    EndTimer(timer_);
    if (applause_ >= 0) game.host.sound.StopSfx(applause_);
  }

 private:
  // Only the figure wears them; the player's own outfit stays in the record.
  void DressForTheCeremony() {
    // The costumes go on one after another, each on the result of the one before, starting from an
    // outfit already stripped. The list must be passed to RefreshPlayer: without one it reads the
    // outfit in the record.
    core::WornList worn = game.Get<Avatar>().UnwearAll(core.Get<core::Me>().GetWearing());
    for (const int costume : GUIDE_SPECIAL_COSTUME) worn = game.Get<Avatar>().ApplyCostume(worn, costume);
    scene.RefreshPlayer(worn);
  }

  void OnApplauseTimer() {
    if (applause_ >= 0) game.host.sound.StopSfx(applause_);
    // OnEnter counted the first round. The first timer makes played_ 2 and starts the sound again;
    // the second makes it 3, which is over the limit of 2, so the sound ends after about 6 in all.
    if (++played_ > APPLAUSE_MAX_TIMES) return;
    applause_ = game.host.sound.PlaySfx("audio/sound/sound_applause_env");
    timer_ = SetTimer(APPLAUSE_END, [this] { OnApplauseTimer(); });
  }

  int applause_ = -1;
  int played_ = 0;
  TimerId timer_;
};

}  // namespace

void RegisterLosAngeles(Scene& scene) {
  scene.AddClass<Hollywood>("hollywood");
  scene.AddClass<LosAngeles>("los_angeles");
  scene.AddClass<LosAngelesAwards>("los_angeles_awards");
}

}  // namespace perlan::client
