// The magazine studios and their art director. Once the outfit is rated the studio takes the photograph: the player
// and the child at the theme's places, the photographers, two bursts of flickers and the flashes; then it asks for the
// end, and returns to normal when the result was shown.
#include "client/avatar/windows.h"
#include "client/baby/baby.h"
#include "client/estimate/estimate.h"
#include "client/estimate/ui/screens.h"
#include "client/guide/guide.h"
#include "client/guide/windows.h"
#include "client/job/job.h"
#include "client/job/scene/guidance.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/scene/script.h"
#include "client/task/task.h"
#include "client/task_guide/task_guide.h"
#include "core/baby/constants.h"
#include "core/estimate/estimate.h"
#include "core/estimate/record.h"
#include "core/task/record.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

constexpr int SHOW_LAYER = 4;
constexpr Point SHOW_POINT{0.10543, 0};
constexpr char CAMERAMAN[] = "image/scene/anim/cameraman";
constexpr char FLICKER[] = "image/scene/anim/flicker";
constexpr char PHOTOGRAPH_SOUND[] = "audio/sound/sound_photograph";
constexpr char FLASH_LIGHT[] = "image/ui/common/ani_flash_light";
constexpr Number START_SECONDS = 1.4;
constexpr Number CAMERA_SECONDS = 0.4;
constexpr Number CAMERA_ZOOM = 1.2;
constexpr Number FLICKER_PAUSE = 1.6;
constexpr int VIEW_LAYER = 3;
constexpr Number VIEW_SHOOTING = 0.3;
constexpr Number VIEW_AFTER = 0.15;
constexpr char BUBBLE_SHOOT[] = "image/scene/obj/img_npctask_green";
constexpr int GUIDE_TASK = 100057;

struct FlashPoint {
  Number scale;
  Point at;
};
constexpr std::array<FlashPoint, 7> FLASH_POINTS{{
    {0.8, {0.696024941, 0.424479166}},
    {0.8, {0.565601454, 0.107421875}},
    {0.8, {0.389191, 0.140625}},
    {0.8, {0.25071447, 0.22265625}},
    {1, {0.277734476, 0.622395833}},
    {0.8, {0.382956612, 0.930989583}},
    {0.8, {0.5378020, 0.8808593}},
}};
// Differs from SHOW_LAYER, so that OnImgActionOver does not take the end of a flash for that of a
// cameraman or a flicker.
constexpr int FLASH_LAYER = 5;

// Empty for a male player. An empty optional equals no number, so each comparison with a guide
// step fails for him.
std::optional<int> FemaleStep(const core::View& core) {
  if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE) return std::nullopt;
  return core.Get<core::Me>().GetGuideInfo();
}

// Runs the photograph as a chain of events. OnRefresh calls StartShow once a reward is there; the
// end of a cameraman's animation starts the first Burst, the end of its flickers starts a pause
// and the second Burst, and the end of that calls EndShow, which asks for the end of the shoot.
// running_ stays true from StartShow to OnEndEstimateSucess, so the refreshes in between do not
// start a second show.
class ShootStudio final : public SceneClass {
 public:
  using SceneClass::SceneClass;

  void OnSpecialize(SceneSetting& setting) override {
    const StudioSetting* studio = game.Get<Estimate>().GetSceneSetting(setting.name);
    if (!studio) return;
    setting.npc.push_back(studio->director);
    setting.trigger.push_back(studio->trigger);
    game.Get<TaskGuide>().AddTrigger(setting.name, studio->trigger);
  }

  void OnEnter() override {
    // Flags and image ids of an earlier visit must not carry over: a guideFrame_ left set would
    // keep RefreshGuide from drawing the frame again.
    running_ = secondBurst_ = false;
    cameramen_.clear();
    flickers_.clear();
    flashes_ = {};
    guideFrame_ = guideText_ = guideArrow_ = std::nullopt;
    child_.reset();
    shownBubble_.reset();
    studio_ = game.Get<Estimate>().GetSceneSetting(scene.GetCurrentScene());
    director_ = studio_ ? scene.GetNpc(studio_->director.npcid) : nullptr;
    // A reward at entry means that the outfit was already rated and its shoot not yet ended. The
    // bubble and the door are put in the state that DoEstimate leaves, and OnRefresh then starts
    // the show.
    if (core.Get<core::Estimate>().GetEstimateReward() && studio_) {
      if (director_) director_->ClearBubble();
      scene.LockSceneTrigger(studio_->entry);
    }
    ShowChildModel();
  }

  void OnRefresh() override {
    // Comes before StartShow, which moves the child to the theme's place only if child_ is already
    // set.
    ShowChildModel();
    RefreshGuide();
    RefreshDirectorBubble();
    if (running_ || !core.Get<core::Estimate>().GetEstimateReward()) return;
    // The guide has to pass this step before the show; if GuideNext refuses, a later refresh tries
    // again.
    if (FemaleStep(core) == 39 && !game.Get<Guide>().GuideNext()) return;
    StartShow();
  }

  // An ending counts just for the image at the back of its list, where StartShow and Burst put
  // take _1. The other images in the list do not move the show on.
  void OnImgActionOver(SceneId image) override {
    if (image.layer != SHOW_LAYER) return;
    if (!cameramen_.empty() && image == cameramen_.back()) {
      stage.DelImage(image);
      cameramen_.pop_back();
      Burst();
    } else if (!flickers_.empty() && image == flickers_.back()) {
      if (!secondBurst_) {
        flickerTimer_ = SetTimer(FLICKER_PAUSE, [this] {
          // The flag turns before the second Burst, so that the end of its flickers leads to
          // EndShow and not to a third burst.
          secondBurst_ = true;
          Burst();
        });
      } else {
        EndShow();
      }
    }
  }

  // The timers' callbacks work on this scene's stage and must not fire after it is left.
  void OnLeave() override { EndTimers(); }

  // Undoes what the accepted outfit and StartShow changed: the door, the camera, the player's
  // pose, the child and the view layer. With running_ false a later reward can start a new show.
  void OnEndEstimateSucess() override {
    running_ = false;
    game.Get<Estimate>().SetAgainFlag(false);
    if (studio_) scene.RecoverSceneTrigger(studio_->entry);
    scene.CameraRecoverPlayer();
    scene.RecoverPlayer();
    // Leaves child_ empty, so ShowChildModel can place a child anew for the next booking.
    if (child_) std::exchange(child_, nullptr)->Hide();
    stage.OffsetLayer(VIEW_LAYER, VIEW_AFTER);
    // Set here directly, because DoEstimate clears the bubble without touching shownBubble_:
    // RefreshDirectorBubble could then find the wanted bubble equal to the remembered one and
    // leave the director without any.
    if (director_) director_->SetBubble(BUBBLE_SHOOT);
    shownBubble_ = BUBBLE_SHOOT;
    game.Get<Task>().TaskRefresh();
  }

 private:
  struct FlashState {
    TimerId timer;
    std::optional<SceneId> image;
  };

  const core::EstimateTheme* CurrentTheme() const {
    const core::EstimateShoot* shoot = core.Get<core::Me>().GetCurrentEstimate();
    return shoot ? Find(core.Get<core::Estimate>().GetEstimateList(), shoot->nId) : nullptr;
  }

  // Places the child when the booked theme wants one, the scene has a place for it and the player
  // has that child. The check of child_ makes it happen once, although OnEnter and OnRefresh both
  // call this.
  void ShowChildModel() {
    const core::EstimateTheme* theme = CurrentTheme();
    const SceneSetting* setting = scene.GetCurrentSetting();
    if (child_ || !theme || !theme->baby_sex || !setting || !setting->child1_position) return;
    if (!core.Get<core::Me>().GetBabyBaseAttrib(*theme->baby_sex)) return;
    child_ = scene.GetNpc(core::GROWUP_BABY[*theme->baby_sex]);
    if (!child_) return;
    child_->tbWearing = game.Get<Baby>().GetBabyWearing(*theme->baby_sex);
    child_->Show(*setting->child1_position);
    scene.SetLayerNpc(child_->figure(), core::GROWUP_BABY[*theme->baby_sex]);
  }

  void RefreshGuide() {
    const std::optional<int> step = FemaleStep(core);
    if (step == 38) {
      // The frame and the text are added once, guarded by the id, while the arrow is asked for at
      // each refresh.
      if (!guideFrame_) {
        guideFrame_ = stage.AddImage("image/ui/guide/guide_frame_right", {2, 0.6, 0.6});
        guideText_ = stage.AddText("和吉米对话拍摄杂志封面", {2, 0.48, 0.56}, {0.229063, 0.184896}, "#995617");
      }
      OpenArrow(std::nullopt, 0.704943);
    } else if (step == 39 && guideFrame_) {
      stage.DelImage(*std::exchange(guideFrame_, std::nullopt));
      if (guideText_) stage.DelText(*std::exchange(guideText_, std::nullopt));
      game.Get<Ui>().CloseWindow(UI_GUIDEARROW);
    } else if (step == 40) {
      const core::TaskRecord* task = core.Get<core::Me>().GetTaskInfo(GUIDE_TASK);
      // The arrow waits until the guide task has no sub-tasks left or is not active; without a
      // task record nothing is drawn.
      if (task && (task->tbSubTask.empty() || !task->bActive)) {
        if (!guideArrow_) guideArrow_ = stage.AddImage("image/ui/guide/guide_down_arrows", {3, 0.95, 0.5});
        OpenArrow(std::nullopt, 0.98);
      }
    }
  }

  void OpenArrow(std::optional<Number> left, std::optional<Number> right) { HoldGuideArrow(game, 3, left, right); }

  void RefreshDirectorBubble() {
    if (!director_) return;
    // The shoot bubble is the default. The talk bubble replaces it when nothing is booked and the
    // last theme has the highest rating; at guide step 40 there is no bubble.
    std::optional<std::string> wanted = BUBBLE_SHOOT;
    const std::optional<int> last = core.Get<core::Me>().GetLastEstimateId();
    const core::EstimateHistory* history = last ? core.Get<core::Me>().GetEstimateHistory(*last) : nullptr;
    if (!core.Get<core::Me>().GetCurrentEstimate() && history && history->nStar == core::ESTIMATE_STAR_MAX)
      wanted = BUBBLE_TALK;
    if (FemaleStep(core) == 40) {
      wanted.reset();
      director_->ClearBubble();
    }
    if (wanted == shownBubble_ || core.Get<core::Estimate>().GetEstimateReward()) return;
    shownBubble_ = wanted;
    if (wanted) director_->SetBubble(*wanted);
  }

  // Expects a booked shoot, whose id and outfits it reads at once. After it returns, the images'
  // endings and the timers carry the show on.
  void StartShow() {
    const core::EstimateShoot* shoot = core.Get<core::Me>().GetCurrentEstimate();
    const core::EstimateSetting* setting = core.Get<core::Estimate>().GetEstimateSetting(shoot->nId);
    if (setting && setting->player_position) scene.MovePlayer(*setting->player_position, shoot->tbWearing);
    const core::EstimateTheme* theme = CurrentTheme();
    if (setting && setting->child1_position && child_ && theme && theme->baby_sex) {
      // The child standing at the scene's place is hidden and fetched again, then shown at the
      // theme's place, in the submitted clothes if there are any.
      child_->Hide();
      child_ = scene.GetNpc(core::GROWUP_BABY[*theme->baby_sex]);
      if (child_) {
        if (shoot->tbBabyWearing) child_->tbWearing = *shoot->tbBabyWearing;
        child_->Show(*setting->child1_position);
        scene.SetLayerNpc(child_->figure(), core::GROWUP_BABY[*theme->baby_sex]);
      }
    }
    stage.OffsetLayer(VIEW_LAYER, VIEW_SHOOTING);
    for (const char* take : {"_3", "_2", "_1"}) {
      cameramen_.push_back(
          stage.AddImage(Text(CAMERAMAN, take), {SHOW_LAYER, SHOW_POINT.x, SHOW_POINT.y}, {.playOnce = true}));
    }
    startTimer_ = SetTimer(START_SECONDS, [this] { StartFlashes(); });
    cameraTimer_ = SetTimer(CAMERA_SECONDS, [this] { scene.CameraNearPlayer(CAMERA_ZOOM); });
    running_ = true;
  }

  // Spreads the flashes at random, at most 4.9 seconds and never under 0.6: a draw of 30 gives 0.3
  // and is raised to 0.6, a draw of 250 gives 2.5.
  Number FlashDelay() { return std::max(0.6, game.random.Random(1, 490) / 100.0); }

  void StartFlashes() {
    for (size_t point = 0; point < FLASH_POINTS.size(); ++point) ScheduleFlash(point);
  }

  // Each flash point runs its own chain without an end: the timer replaces the point's former
  // image and sets the next timer. Storing that timer in flashes_ lets EndTimers break the chain.
  void ScheduleFlash(size_t point) {
    flashes_[point].timer = SetTimer(FlashDelay(), [this, point] {
      FlashState& flash = flashes_[point];
      if (flash.image) stage.DelImage(*flash.image);
      const FlashPoint& where = FLASH_POINTS[point];
      flash.image = stage.AddImage(FLASH_LIGHT, {FLASH_LAYER, where.at.x, where.at.y},
                                   {.playOnce = true, .scaleX = where.scale, .scaleY = where.scale});
      ScheduleFlash(point);
    });
  }

  void Burst() {
    for (const SceneId image : flickers_) stage.DelImage(image);
    flickers_.clear();
    for (const char* take : {"_2", "_1"}) {
      flickers_.push_back(
          stage.AddImage(Text(FLICKER, take), {SHOW_LAYER, SHOW_POINT.x, SHOW_POINT.y}, {.playOnce = true}));
    }
    PlaySfx(PHOTOGRAPH_SOUND);
  }

  void EndShow() {
    for (const SceneId image : flickers_) stage.DelImage(image);
    flickers_.clear();
    for (FlashState& flash : flashes_) {
      if (flash.image) stage.DelImage(*std::exchange(flash.image, std::nullopt));
    }
    for (const SceneId image : cameramen_) stage.DelImage(image);
    cameramen_.clear();
    // Without this the flash timers would go on adding images after the stage was cleared.
    EndTimers();
    game.Get<Estimate>().EndEstimate();
  }

  void EndTimers() {
    EndTimer(startTimer_);
    EndTimer(cameraTimer_);
    EndTimer(flickerTimer_);
    for (FlashState& flash : flashes_) EndTimer(flash.timer);
  }

  const StudioSetting* studio_ = nullptr;
  std::shared_ptr<NpcObject> director_;
  std::shared_ptr<NpcObject> child_;
  std::optional<std::string> shownBubble_;
  bool running_ = false;
  bool secondBurst_ = false;
  TimerId startTimer_, cameraTimer_, flickerTimer_;
  std::array<FlashState, FLASH_POINTS.size()> flashes_;
  std::vector<SceneId> cameramen_;
  std::vector<SceneId> flickers_;
  std::optional<SceneId> guideFrame_, guideText_, guideArrow_;
};

// With no shoot booked the director offers to shoot the last theme again; with one he sends the player to dress.
class ArtDirector final : public NpcClass {
 public:
  using NpcClass::NpcClass;

  Dialogue OnDialog() override {
    if (const core::EstimateShoot* shoot = core.Get<core::Me>().GetCurrentEstimate()) {
      const bool hasHistory = core.Get<core::Me>().GetEstimateHistory(shoot->nId);
      // OnDress closes the dialogue when it opens the wardrobe; when it stays, the row's update
      // answers with NotBriefed.
      std::vector<DialogMenuRow> rows{{.label = "准备好了，去换衣",
                                       .select = Keep([this] { return OnDress(); }),
                                       .update = Keep([this] { return NotBriefed(); })}};
      if (hasHistory) rows.push_back(TipRow());
      rows.push_back(CancelRow("取消"));
      return {.message = hasHistory ? "衣服准备好了吗？拿不准的话，先看看我的提示，再点“准备好了，去换衣”。"
                                    : "把衣服准备好，就点“准备好了，去换衣”吧。",
              .rows = std::move(rows)};
    }
    const bool free = game.Get<Estimate>().HasShootLeft();
    const std::optional<int> last = core.Get<core::Me>().GetLastEstimateId();
    const core::EstimateHistory* history = last ? core.Get<core::Me>().GetEstimateHistory(*last) : nullptr;
    std::optional<std::string> line;
    std::vector<DialogMenuRow> rows;
    // Without a history of a last shoot there is no rating to speak of, so neither tips nor
    // another try is offered.
    if (!history) {
      rows = {WeiboRow(), CancelRow("取消")};
    } else if (history->nStar >= core::ESTIMATE_STAR_MAX) {
      line = "完美！这就是我想要的封面。";
      rows = {TipRow(), CancelRow("确定")};
    } else {
      line = history->nStar == 4 ? "很不错，不过还能更好。" : "还差点意思，看看我的提示找找灵感吧。";
      rows = {TipRow(), AgainRow(free), WeiboRow(), CancelRow("取消")};
    }
    // Replaces whatever line was chosen above, the perfect one included, while the rows stay; an
    // AgainRow then carries the price.
    if (!free) line = "今天的免费拍摄次数用完了，会员等级越高次数越多。先看看我的提示吧。";
    return {.message = line.value_or(""), .rows = std::move(rows)};
  }

 private:
  // The theme of the tips: the current one, or the last finished one.
  std::optional<int> TipTheme() const {
    const core::EstimateShoot* shoot = core.Get<core::Me>().GetCurrentEstimate();
    return shoot ? std::optional<int>(shoot->nId) : core.Get<core::Me>().GetLastEstimateId();
  }

  AfterRow OnDress() {
    const core::EstimateShoot* shoot = core.Get<core::Me>().GetCurrentEstimate();
    // Either the manager's briefing was read, or the shoot was booked again with the director and
    // the flag stands in for the briefing.
    if (!shoot || (!shoot->bTips && !game.Get<Estimate>().GetAgainFlag())) return AfterRow::Stay;
    const core::EstimateTheme* theme = Find(core.Get<core::Estimate>().GetEstimateList(), shoot->nId);
    game.Get<Ui>().OpenWindow(UI_AVATAR,
                              {.bEstimate = true, .tbBaby = {.nSex = theme ? theme->baby_sex : std::nullopt}});
    return AfterRow::Close;
  }

  Dialogue NotBriefed() {
    return {.message = "先去找主编听听这期的拍摄要求，换好衣服再来找我吧。", .rows = {CancelRow("知道了")}};
  }

  DialogMenuRow TipRow() {
    return {.label = "形象总监的提示", .update = Keep([this] { return TipMenu(); })};
  }

  // Takes the first level that grants the right, which is the lowest as long as the settings
  // iterate in rising order. If no level grants it, the label shows 10000.
  int LowestFreeLevel(bool core::VipLevelSetting::*right) const {
    for (const auto& [level, row] : core.Get<core::Vip>().GetVipLevelSetting()) {
      if (row.*right) return level;
    }
    return 10000;
  }

  Dialogue TipMenu() {
    const std::optional<int> theme = TipTheme();
    const core::EstimateHistory* history = theme ? core.Get<core::Me>().GetEstimateHistory(*theme) : nullptr;
    std::vector<DialogMenuRow> rows{{.label = "免费提示", .update = Keep([this] { return TipPage(0); })}};
    rows.push_back(BoughtTipRow("高级提示", history && history->bMoreTips,
                                &core::VipLevelSetting::open_estimate_tips_free, core::ESTIMATE_MORE_TIPS, 1));
    rows.push_back(BoughtTipRow("超级提示", history && history->bMostTips,
                                &core::VipLevelSetting::open_estimate_super_tips_free, core::ESTIMATE_MOST_TIPS, 2));
    rows.push_back(CancelRow("取消"));
    return {.message = "免费提示人人可看；高级提示和超级提示说得更细，会员还能免费查看。", .rows = std::move(rows)};
  }

  // Three cases: a bought tip opens its page at once; one that is free by membership does too, but
  // keeps the hint in its label; otherwise the row shows a price and buys on selection. The
  // advanced tips are paid in the first currency, the super tips in the second.
  DialogMenuRow BoughtTipRow(std::string label, bool bought, bool core::VipLevelSetting::*right, core::EstimateTip tip,
                             int page) {
    if (bought) return {.label = std::move(label), .update = Keep([this, page] { return TipPage(page); })};
    DialogMenuRow row{.label = Text(label, "（会员", LowestFreeLevel(right), "免费）")};
    if (core.Get<core::Vip>().GetOwnVipSetting().*right) {
      row.update = Keep([this, page] { return TipPage(page); });
      return row;
    }
    const bool advanced = tip == core::ESTIMATE_MORE_TIPS;
    row.icon = advanced ? CHAT_MONEY1_URL : CHAT_MONEY2_URL;
    row.iconText = Text(advanced ? core::ESTIMATE_ADVANCED : core::ESTIMATE_SUPER);
    row.select = Keep([this, tip, advanced] {
      failed_ = false;
      const bool paid = advanced ? game.Get<Player>().CheckMoney(core::ESTIMATE_ADVANCED, 0)
                                 : game.Get<Player>().CheckMoney(0, core::ESTIMATE_SUPER);
      // A failed money check skips the purchase. failed_ carries the result to update, which
      // returns to the menu on failure and opens the page otherwise, so select has to run first.
      failed_ = !paid || !game.Get<Estimate>().BuyTips(tip);
      return AfterRow::Stay;
    });
    row.update = Keep([this, page] { return failed_ ? TipMenu() : TipPage(page); });
    return row;
  }

  Dialogue TipPage(int page) {
    const std::optional<int> theme = TipTheme();
    const core::EstimateSetting* setting = theme ? core.Get<core::Estimate>().GetEstimateSetting(*theme) : nullptr;
    // Page 0 is the first tip, as Nth counts from 1. A missing tip gives an empty message.
    const std::string* tip = setting ? Nth(setting->rule.tips, page + 1) : nullptr;
    return {.message = tip ? *tip : "", .rows = {CancelRow("知道了")}};
  }

  DialogMenuRow AgainRow(bool free) {
    DialogMenuRow row{.label = "再拍摄一次", .select = Keep([this, free] {
                                               free ? ShootAgain() : AskToPay();
                                               return AfterRow::Close;
                                             })};
    if (!free) {
      row.icon = CHAT_MONEY2_URL;
      row.iconText = Text(core::ESTIMATE_DEPOSIT);
    }
    return row;
  }

  void ShootAgain() {
    const std::optional<int> last = core.Get<core::Me>().GetLastEstimateId();
    if (!last) return;
    // ReadTips names no theme, so the booking has to come first. The flag lets OnDress open the
    // wardrobe without a visit to the manager.
    game.Get<Estimate>().OrderEstimate(*last);
    game.Get<Estimate>().ReadTips();
    game.Get<Estimate>().SetAgainFlag(true);
  }

  void AskToPay() {
    game.Get<Ui>().MsgBox("杂志拍摄", Text("你确定花费", core::ESTIMATE_DEPOSIT, "钻石拍摄杂志封面吗？"),
                          {.nType = MB_OKCANCEL, .fnCallback = Keep([this](int button) {
                                                   // Stops at the first condition that fails, so
                                                   // nothing is booked unless the deposit was accepted.
                                                   if (button == 1 &&
                                                       game.Get<Player>().CheckMoney(0, core::ESTIMATE_DEPOSIT) &&
                                                       game.Get<Estimate>().DepositEstimate())
                                                     ShootAgain();
                                                 })});
  }

  DialogMenuRow WeiboRow() {
    return {
        .label = "关注微博最新搭配",
        .update = Keep([this] { return FollowWeibo(game, "关注官方微博，看看大家的搭配秀，还有不定期的搭配大赛！"); })};
  }

  bool failed_ = false;
};

}  // namespace

void RegisterShootStudio(Game& game) {
  game.Get<Scene>().AddClass<ShootStudio>("estimate");
  game.Get<Npc>().AddClass<ArtDirector>("artdirector");
}

}  // namespace perlan::client
