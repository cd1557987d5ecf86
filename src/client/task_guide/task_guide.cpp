/*
 * Runs the guide as a step repeated from the scene's idle check: GuideTask picks the first open
 * sub-task, hands it to the handler for its kind, and counts the step. GuideToScene searches the
 * way afresh and PointAtHop marks just its first hop, so the route follows the player wherever she
 * goes. CurGuideInfo carries the state between steps, and its nStatus keeps a hop that is already
 * marked from being marked again. Whatever removes the arrow therefore clears the status too.
 */
#include "client/task_guide/task_guide.h"

#include "client/game.h"
#include "client/main_screen/windows.h"
#include "client/npc/npc_object.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/task/sub_task_kinds.h"
#include "client/task_guide/guidance.h"
#include "client/ui/ui.h"
#include "common/settings.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/task/task.h"
#include "core/view.h"
#include "host/log.h"
#include "host/scenes.h"

namespace perlan::client {
namespace {

constexpr char ARROW[] = "image/ui/guide/guide_down_arrows";
constexpr Number ARROW_Y_SPACE_1 = 0.12;  // over a transport icon
constexpr Number ARROW_Y_SPACE_3 = 0.14;  // over an NPC's talk bubble
constexpr Number POP_WIHTH = 0.1;
// A fraction of the figure's box, not a length.
constexpr Number MOUTH_HEIGHT = 0.6182;
// While GetGuideInfo is below this, ShowGuideArrow pans the camera but draws no arrow.
constexpr int GUIDE_FINISHED = 55;

struct ModelSize {
  Number width;
  Number height;
};

// The default figure sizes, women's and men's.
ModelSize MODEL_SIZE(core::Sex sex) {
  return sex == core::PLAYER_FEMALE ? ModelSize{0.255254, 0.712109} : ModelSize{0.245254, 0.722109};
}

}  // namespace

void TaskGuide::Register() {
  // Uses the default argument, so a change of scene also ends a pause and lets the camera pan
  // again.
  game.Get<Scene>().AddStep(ChangeAsked::TASK_GUIDE, [this] { ClearGuide(); });
  game.Get<Scene>().SetSceneGuide([this] { DelGuideArrow(); }, [this] { return GetGuideNextScene(true); });
  game.Get<Scene>().AddStep(WorldRead::TASK_GUIDE, [this](const WorldSettings& world) { ReadWorld(world); });
  game.Get<Scene>().AddIdleCheck(IdleCheck::TASK_GUIDE, [this] { OnRefresh(); });
}

void TaskGuide::OnEnterGame() { CurGuideInfo = {}; }

void TaskGuide::OnRefresh() {
  if (game.Get<Scene>().GetLoadingSceneCartoon()) return;
  GuideTask();
}

bool TaskGuide::IsGuide() const { return game.Get<Client>().GetSystemSetting().task_guide; }

bool TaskGuide::StartGuide(int taskId) {
  ClearGuide();
  // A fresh record puts nGuideCount back to 0, so the step below counts as the first and may show
  // messages.
  CurGuideInfo = {.nTaskId = taskId};
  return GuideTask();
}

void TaskGuide::StopGuide() {
  ClearGuide();
  CurGuideInfo = {};
}

void TaskGuide::ClearGuide(bool intermit) {
  DelGuideArrow();
  // Forgets the pan, so the next step that points at something moves the camera again even in the
  // same scene.
  SceneMove.clear();
  Intermit = intermit;
}

void TaskGuide::DelGuideArrow() {
  // The image is deleted only while its own scene is current; an arrow left in another scene is
  // just forgotten.
  if (GuideArrow && GuideArrow->sScene == game.Get<Scene>().GetCurrentScene())
    game.host.scenes.DelImage(GuideArrow->wnd);
  GuideArrow.reset();
  CurGuideInfo.nStatus.reset();
}

std::optional<std::string> TaskGuide::GetGuideNextScene(bool closeArrow) {
  if (CurGuideInfo.sDstScene.empty()) return {};
  if (closeArrow) {
    DelGuideArrow();
    // Must follow DelGuideArrow, which clears the status. With it set, PointAtHop takes the hop as
    // marked and does not draw the arrow again.
    CurGuideInfo.nStatus = GUIDE_STATUS_CLICK_TRAGGER;
  }
  return CurGuideInfo.sDstScene;
}

std::optional<int> TaskGuide::GetGuideEstimateId() const {
  if (!CurGuideInfo.nTaskId || !CurGuideInfo.nSubTaskId) return {};
  const core::SubTaskSetting* setting =
      core.Get<core::Task>().GetSubTaskSetting(*CurGuideInfo.nTaskId, *CurGuideInfo.nSubTaskId);
  // Only a sub-task with a ShootGoal has an estimate, and the As below relies on this check.
  if (!setting || !std::holds_alternative<core::ShootGoal>(setting->cond)) return {};
  return setting->As<core::ShootGoal>().estimateid;
}

void TaskGuide::Tell(std::string text) { game.Get<Ui>().Notice("提示", std::move(text)); }

bool TaskGuide::GuideTask() {
  if (!IsGuide()) {
    if (CurGuideInfo.nTaskId) StopGuide();
    return false;
  }
  if (!CurGuideInfo.nTaskId || Intermit) return false;
  const core::TaskRecord* record = core.Get<core::Me>().GetTaskInfo(*CurGuideInfo.nTaskId);
  if (!record || !record->bActive) {
    StopGuide();
    return false;
  }
  if (record->tbSubTask.empty()) {
    // IsFirstStep has to be asked before StopGuide, which resets the count to 0 and would make any
    // step look like the first.
    if (IsFirstStep()) Tell("没有找到未完成的子任务！");
    StopGuide();
    return false;
  }
  const int chosen = record->tbSubTask.front().id;
  const core::SubTaskSetting* setting = core.Get<core::Task>().GetSubTaskSetting(*CurGuideInfo.nTaskId, chosen);
  if (!setting) {
    StopGuide();
    return false;
  }
  if (!CurGuideInfo.nSubTaskId) {
    CurGuideInfo.nSubTaskId = chosen;
  } else if (*CurGuideInfo.nSubTaskId != chosen) {
    // The guided sub-task is done: go on with the next, quietly.
    const GuideInfo carried{
        .nTaskId = CurGuideInfo.nTaskId, .nSubTaskId = chosen, .nGuideCount = CurGuideInfo.nGuideCount};
    StopGuide();
    CurGuideInfo = carried;
    return GuideTask();
  }
  const GuideHandler handler = KindOf(setting->type).guide;
  if (!handler) {
    // Told at any step, since a later sub-task may be of a kind without a handler. Stopping right
    // after keeps it from being repeated.
    Tell("当前任务类型尚未开放任务引导，敬请期待！");
    StopGuide();
    return false;
  }
  const std::optional<GuideResult> result = handler(*this, *setting);
  if (IsFirstStep() && result && !result->msg.empty()) Tell(result->msg);
  // Only the first step ends the guide on a break. Later ones return false but keep the task, so
  // the next idle check tries again.
  if (IsFirstStep() && result && result->res == GUIDE_STATUS_BREAK) {
    StopGuide();
    return false;
  }
  // The handler may have stopped the guide, as GuideToScene does on a shortfall. Counting on would
  // leave an empty guide with a count of 1.
  if (!CurGuideInfo.nTaskId) return false;
  ++CurGuideInfo.nGuideCount;
  return !result || result->res == GUIDE_STATUS_SUCCESS;
}

SceneStatus TaskGuide::GuideToScene(const std::string& target) {
  const std::string here = game.Get<Scene>().GetCurrentScene();
  if (here == target) return SCENE_STATUS_IS_CUR_SCENE;
  // Checked before the search so that she hears the reason: SearchWay refuses such cities too, but
  // only returns an empty route.
  if (const std::optional<std::string> city = FindCity(target)) {
    if (const std::optional<std::string_view> lacking = FindShortfall(*city)) {
      if (IsFirstStep()) {
        const SceneSetting* scene = game.Get<Scene>().GetSceneSetting(target);
        Tell(Text("您当前的", *lacking, "不足，无法到达", scene ? scene->citydesc : "", "·",
                  scene ? scene->scenedesc : ""));
      }
      StopGuide();
      return SCENE_STATUS_NOT_FIND_WAY;
    }
  }
  const std::vector<std::string> route = SearchWay(here, target);
  // A usable route has at least two scenes, the one she is in and the next. The guide is not
  // stopped here, so a later step searches again.
  if (route.size() < 2) {
    game.host.log.Warning(Text("任务引导：从", here, "未找到去", target, "的路线"));
    return SCENE_STATUS_NOT_FIND_WAY;
  }
  PointAtHop(route[0], route[1]);
  return SCENE_STATUS_ON_THE_WAY;
}

void TaskGuide::PointAtHop(const std::string& from, const std::string& to) {
  const bool same = CurGuideInfo.sSrcScene == from && CurGuideInfo.sDstScene == to;
  // A status of CLICK_CITY holds back every hop, not just the same one, until something clears it.
  if ((same && CurGuideInfo.nStatus == GUIDE_STATUS_CLICK_TRAGGER) || CurGuideInfo.nStatus == GUIDE_STATUS_CLICK_CITY) {
    return;
  }
  CurGuideInfo.sSrcScene = from;
  CurGuideInfo.sDstScene = to;
  // Comes before the status is set, since MoveToNpc sets CLICK_NPC itself and uses it to tell
  // whether its arrow is in place.
  if (const std::optional<int> npcId = FindDoorkeeper(from, to)) return MoveToNpc(*npcId);
  CurGuideInfo.nStatus = GUIDE_STATUS_CLICK_TRAGGER;
  if (const core::LayerPoint* door = FindDoor(from, to)) return ShowGuideArrow(*door, ARROW_Y_SPACE_2);
  if (const core::LayerPoint* traffic = FindTraffic(from, to)) return ShowGuideArrow(*traffic, ARROW_Y_SPACE_1);
  // Reached when neither table has a position for the hop. The scene is then loaded for her, but
  // only at the first step, so that the guide does not carry her off later.
  if (to == "airplane_home" && IsFirstStep() && IsPlaneButtonShown()) game.Get<Scene>().LoadScene(to);
}

bool RouteGraph::IsPlaneButtonShown() const {
  const auto leftBar = game.Get<Ui>().FindOpenWindow(UI_LEFTBAR);
  return leftBar && leftBar->GetShowPlaneStatus();
}

void TaskGuide::ShowGuideArrow(Spot spot, Number rise) {
  if (GuideArrow && GuideArrow->sScene == game.Get<Scene>().GetCurrentScene()) {
    if (GuideArrow->spot.layer == spot.layer && GuideArrow->spot.x == spot.x && GuideArrow->spot.y == spot.y) return;
    // The removal clears the status too: the next step points at the hop, and sets it, again.
    DelGuideArrow();
  }
  MoveScene(spot);
  // Comes after MoveScene, so the camera pans even when no arrow may be drawn.
  if (core.Get<core::Me>().GetGuideInfo() < GUIDE_FINISHED) return;
  PlaceArrow(spot, rise);
}

void TaskGuide::PlaceArrow(Spot spot, Number rise, std::optional<int> npcId) {
  if (GuideArrow && GuideArrow->sScene == game.Get<Scene>().GetCurrentScene())
    game.host.scenes.DelImage(GuideArrow->wnd);
  const SceneId image = game.host.scenes.AddImage(ARROW, {spot.layer, spot.x, spot.y + rise});
  // Stores the spot without the rise, because ShowGuideArrow compares spots. With y at 0.3 and a
  // rise of 0.12 the image sits at 0.42, but 0.3 is remembered.
  GuideArrow = Arrow{spot, game.Get<Scene>().GetCurrentScene(), image, npcId};
}

void TaskGuide::MoveScene(Spot spot) {
  const std::string& here = game.Get<Scene>().GetCurrentScene();
  // Pans once per scene; otherwise repeated steps would keep pulling the camera back while she
  // scrolls.
  if (SceneMove == here) return;
  SceneMove = here;
  // The layer tells screen positions only of figures, so one stands there for a moment.
  const SceneId figure = game.host.scenes.AddFigure(spot);
  const host::Rect box = game.host.scenes.GetNpcSceenPos(figure);
  game.host.scenes.DelFigure(figure);
  game.host.scenes.AutoMoveToPos({box.x, box.y + MOUTH_HEIGHT * box.height});
}

Number TaskGuide::GetLayerAr(int layer) {
  const std::string& here = game.Get<Scene>().GetCurrentScene();
  if (!SceneLayerAr.contains(here)) {
    // Creates the entry before the file is looked for, so a scene without a layout is not looked
    // up at every call.
    std::map<int, Number>& ratios = SceneLayerAr[here];
    const SceneSetting* setting = game.Get<Scene>().GetSceneSetting(here);
    const std::string path = setting ? setting->File("layout.json") : "";
    if (setting && core.settings.Exists(path)) {
      for (const SceneLayout& row : core.settings.Json<std::vector<SceneLayout>>(path)) ratios[row.layer] = row.ar;
    }
  }
  const Number* ratio = Find(SceneLayerAr[here], layer);
  // The result is used as a divisor, so a missing or non-positive ratio becomes 1.
  return ratio && *ratio > 0 ? *ratio : 1;
}

void TaskGuide::MoveToNpc(int npcId) {
  const NpcRow* row = FindNpcPos(npcId);
  if (!row) return;
  MoveScene(*row);
  if (CurGuideInfo.nStatus == GUIDE_STATUS_CLICK_NPC && GuideArrow && GuideArrow->nNpcId == npcId) return;
  // The talk point is the figure's as it stands here, which another scene's row may place otherwise.
  const auto npc = game.Get<Scene>().GetNpc(npcId);
  const core::BubbleAnchor talk = npc ? npc->tbTalkPos : core::BubbleAnchor{};
  const bool flipped = npc ? npc->place().flip : row->flip;
  const Number tx = flipped ? -talk.flip_x : talk.x;
  const Number flipSign = flipped ? -1 : 1;
  const core::NpcSetting* setting = core.Get<core::Npc>().GetNpcSetting(npcId);
  ModelSize size = MODEL_SIZE(setting ? setting->sex : core::PLAYER_MALE);
  // The setting's size counts only if both sides are given; otherwise the default for the sex
  // stays, the men's if there is no setting.
  if (setting && setting->width && setting->height) size = {*setting->width, *setting->height};
  const Number zoom = row->zoomsize;
  const Number ar = GetLayerAr(row->layer);
  // Widths are divided by the layer's ratio, heights are not. With x 0.5, y 0.2, size 0.25 by 0.7,
  // zoom 1, ratio 2 and a talk point of 0.4, 0.9, px is 0.55 and py 0.83. The arrow then goes to
  // 0.58, 0.97. Flipped with flip_x 0.4, px is 0.45 and the arrow's x 0.42.
  const Number px = row->x + tx * (size.width * zoom / ar);
  const Number py = row->y + talk.y * size.height * zoom;
  PlaceArrow({row->layer, px + POP_WIHTH / ar * 0.6 * flipSign, py}, ARROW_Y_SPACE_3, npcId);
  CurGuideInfo.nStatus = GUIDE_STATUS_CLICK_NPC;
}

}  // namespace perlan::client
