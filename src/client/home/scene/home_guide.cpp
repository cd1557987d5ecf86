// What the newbie guide shows at home: switching off the TV in the first home, and the way out.
#include "client/game.h"
#include "client/guide/guide.h"
#include "client/guide/windows.h"
#include "client/home/scene/home_scene.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "core/guide/constants.h"
#include "core/me/me.h"
#include "core/task/record.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// The TV's bubble and progress bar are deleted by layer and id together, so they must be placed on
// this same layer.
constexpr int GUIDE_LAYER = 5;
constexpr Spot TV_SPOT{GUIDE_LAYER, 0.58, 0.3};
constexpr Spot FRAME_SPOT{GUIDE_LAYER, 0.45, 0.7};
constexpr Spot TEXT_SPOT{GUIDE_LAYER, 0.45, 0.7};
constexpr char FRAME[] = "image/ui/guide/guide_frame_top_left";
constexpr char DOWN_ARROWS[] = "image/ui/guide/guide_down_arrows";
constexpr char LEAVE_HINT[] = "点击方向气泡离开当前场景";
constexpr int GARDEN_TASK = 300395;

}  // namespace

// Clears the old hint first, so there is one at a time. guide_.frame also serves as the sign that
// a hint is up, which RefreshGuide and OnSceneDraggingBegin test.
void HomeScene::ShowHint(const char* text) {
  RemoveHint();
  guide_.frame = stage.AddImage(FRAME, FRAME_SPOT);
  guide_.text = stage.AddText(text, TEXT_SPOT, HINT_SIZE, HINT_COLOR);
}

void HomeScene::RemoveHint() { guide_.Remove(stage); }

void HomeScene::ShowDownArrow(int layer, Spot spot) {
  // The layer passed in wins over the one in the spot; the spot is a copy, so the caller's stays
  // as it was.
  spot.layer = layer;
  guide_.arrow = stage.AddImage(DOWN_ARROWS, spot);
}

// Callers give one offset and leave the other empty. Calling this on every refresh is fine, as a
// window already visible isn't opened again.
void HomeScene::OpenGuideArrow(int layer, std::optional<Number> left, std::optional<Number> right) {
  if (!game.Get<Ui>().CheckGuideArrowOpenable() || game.Get<Ui>().WindowVisible(UI_GUIDEARROW)) return;
  game.Get<Ui>().OpenWindow(UI_GUIDEARROW, {.nLayerId = layer, .nLeftOffset = left, .nRightOffset = right});
}

// Gives false only in the call that puts up the TV bubble, and true otherwise.
bool HomeScene::RefreshGuide() {
  const int step = core.Get<core::Me>().GetGuideInfo();
  // The hint stays up while the TV is being switched off, so the bubble isn't added again beside
  // the progress bar.
  if (step == 5 && !guide_.frame) {
    stage.AddPop(GUIDE_TV_ID, TV_SPOT, {"image/scene/obj/img_job_pop_down"});
    ShowHint("点击气泡关闭电视机");
    return false;
  }
  const bool female = core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE;
  // Both ranges include their ends: steps 21 and 24 show the way out, 22 and 23 don't.
  if (female && ((step >= 7 && step <= 21) || (step >= 24 && step <= 30))) {
    if (!guide_.arrow) {
      ShowDownArrow(3, {3, 0.024902, 0.5});
      ShowHint(LEAVE_HINT);
    }
    OpenGuideArrow(3, 0.024902, std::nullopt);
  }
  const core::TaskRecord* gardenTask = core.Get<core::Me>().GetTaskInfo(GARDEN_TASK);
  if (female && scene.GetCurrentScene() == "sh_home" && gardenTask && gardenTask->bActive &&
      Count(gardenTask->tbSubTask) == 1) {
    // An arrow already set by the block above is kept, so the two arrows don't both appear.
    if (!guide_.arrow) ShowDownArrow(4, {4, 0.95, 0.5});
    OpenGuideArrow(3, std::nullopt, 0.94);
  }
  return true;
}

// Trades the bubble for a progress bar on the same spot, to be touched in turn.
void HomeScene::OnTvTouched() {
  stage.DelPop({GUIDE_LAYER, GUIDE_TV_ID});
  ShowHint("再次点击");
  stage.AddProgress(PROGRESS_ID, TV_SPOT, {.text = "关闭电视机", .arrowDown = true, .barImage = "img_job_progress"});
}

void HomeScene::OnTvProgressTouched() {
  stage.SetProgress({GUIDE_LAYER, PROGRESS_ID}, 1, 0);
  RemoveHint();
  // The reward drops from the TV only if the guide really moved on; layer 6 puts it on a different
  // layer from the bar.
  if (game.Get<Guide>().GuideNext())
    game.Get<Scene>().DropObj(core::PLAYER_DROP_MONEY2, core::GUIDE_TRUN_OFF_TV_REWARD, Spot{6, TV_SPOT.x, TV_SPOT.y});
}

// Shows the TV going off, removes the bar and points the way out. It advances the guide once more,
// after the advance in OnTvProgressTouched.
void HomeScene::OnTvOff() {
  stage.AddImage("image/scene/anim/close_tv", {6, TV_SPOT.x, TV_SPOT.y});
  stage.DelProgress({GUIDE_LAYER, PROGRESS_ID});
  ShowDownArrow(3, {3, 0.044902, 0.5});
  OpenGuideArrow(3, 0.044902, std::nullopt);
  ShowHint(LEAVE_HINT);
  game.Get<Guide>().GuideNext();
}

// Dragging away at step 5 starts the TV over.
void HomeScene::OnSceneDraggingBegin() {
  // Once the bar has been touched and the guide has moved past step 5, dragging undoes nothing.
  // Before that, removing the hint lets the next RefreshGuide put the TV bubble back.
  if (core.Get<core::Me>().GetGuideInfo() != 5 || !guide_.frame) return;
  stage.DelProgress({GUIDE_LAYER, PROGRESS_ID});
  RemoveHint();
}

}  // namespace perlan::client
