// What the newbie guide shows a woman at her first date spots.
#include "client/date/scene/date_spot.h"
#include "client/game.h"
#include "client/guide/windows.h"
#include "client/job/scene/guidance.h"
#include "client/scene/script.h"
#include "client/star/windows.h"
#include "core/task/record.h"

namespace perlan::client {
namespace {

constexpr int DATE_GUIDE_TASK = 139;
constexpr std::string_view GUIDE_SPOT = "bj_restaurant";
constexpr int GUIDE_LAYER = 4;
constexpr char GUIDE_FRAME[] = "image/ui/guide/guide_frame_right";

}  // namespace

// Asked in every frame at the spot; the answer holds for as long as the record does.
bool DateSpot::TaskRunning() const {
  // The record's revision is the cache key, so the task is looked up again only after the revision
  // moves. A change that leaves the revision alone would not be seen here.
  if (taskRunning_.first == game.GetRecordRevision()) return taskRunning_.second;
  const core::TaskRecord* task = core.Get<core::Me>().GetTaskInfo(DATE_GUIDE_TASK);
  const bool running =
      core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE && task && task->bActive && !task->IsDone();
  taskRunning_ = {game.GetRecordRevision(), running};
  return running;
}

// "Tap the heart", and then "tap the star's bubble" once a star is invited.
void DateSpot::AddInviteGuide(bool starInvited) {
  // A frame already on the stage ends the call, so repeated refreshes do not pile up images. It
  // also means that the heart hint must be removed, as ShowStarContact does, before the bubble
  // hint can take its place.
  if (scene.GetCurrentScene() != GUIDE_SPOT || !TaskRunning() || guide_.frame) return;
  if (starInvited) {
    guide_.frame = stage.AddImage(GUIDE_FRAME, {GUIDE_LAYER, 0.477701, 0.537708}, {.anchor = Point{0.5, 0}});
    guide_.text = stage.AddText("点击爱心气泡开始约会吧~", {GUIDE_LAYER, 0.444701, 0.507708}, HINT_SIZE, HINT_COLOR);
    return;
  }
  // The heart hint fits only while no star is invited, and it stays away while the contact book is
  // open.
  if (DateStatus != STATUS_NONE && DateStatus != STATUS_ENTER) return;
  if (game.Get<Ui>().WindowVisible(UI_STARCONTACT)) return;
  guide_.frame = stage.AddImage(GUIDE_FRAME, {GUIDE_LAYER, 0.447701, 0.537708}, {.anchor = Point{0.5, 0}});
  guide_.text = stage.AddText("点击爱心图标可邀请你喜欢的明星约会，增加与他的好感值。",
                              {GUIDE_LAYER, 0.414701, 0.507708}, HINT_SIZE, HINT_COLOR);
}

void DateSpot::RemoveGuide() { guide_.Remove(stage); }

void DateSpot::ShowMixBarArrow() {
  if (scene.GetCurrentScene() != "bj_mix_bar" || core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE) return;
  const int step = core.Get<core::Me>().GetGuideInfo();
  // Steps 41 to 53 show the arrow, except 45: 44 and 46 do, 45 and 54 do not.
  if (step >= 41 && step <= 53 && step != 45)
    stage.AddImage("image/ui/guide/guide_down_arrows", {2, 0.044137, 0.576984});
}

void DateSpot::RefreshGuideArrow() {
  if (scene.GetCurrentScene() != GUIDE_SPOT || !TaskRunning()) return;
  const core::DateRecord* date = core.Get<core::Me>().GetCurrentDate();
  // A start time in the record means that the date has begun, so the arrow has done its work and
  // is closed; until then each refresh holds it in place.
  if (date && date->tbStartTime) return game.Get<Ui>().CloseWindow(UI_GUIDEARROW);
  HoldGuideArrow(game, GUIDE_LAYER, 0.438232, 0.550143);
}

}  // namespace perlan::client
