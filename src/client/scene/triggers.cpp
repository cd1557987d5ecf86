/*
 * Draws the doors of a scene, keeps their locks and decides what a touch on one does. LayerTrigger
 * ties each trigger to a row of the current setting, where the lock and the destination live, and
 * to the pictures drawn for it; a lock change goes through SetLock, which redraws the door. A
 * touch passes the guide's refusals first, then either opens the room list or leaves for the
 * destination, by way of doorCheck_ if one is set.
 */
#include "client/scene/script.h"
#include "client/scene/selection_rows.h"
#include "core/guide/constants.h"

namespace perlan::client {
namespace {

constexpr std::string_view TAKE_REWARD_FIRST = "请先领取任务奖励！";
constexpr std::string_view FINISH_SHOOT_FIRST = "先要完成杂志拍摄，才能离开";

// The guide steps at which no door may be used at all.
struct GuideHold {
  // Both ends count: {13, 14} holds at steps 13 and 14.
  int first;
  int last;
  std::string_view text;
};
constexpr std::array<GuideHold, 11> GUIDE_HOLDS{{
    {0, 6, "出门前要先关闭电视机"},
    {8, 8, "你要先完成专访，才能离开"},
    {9, 9, TAKE_REWARD_FIRST},
    {10, 10, "先接听viz小姐的电话"},
    {11, 11, "先换个发型，才能离开"},
    {13, 14, "参加完晚宴才能离开"},
    {19, 20, "无法离开，vud和viz有事找你"},
    {23, 23, "先和珀岚聊聊"},
    {27, 28, "你需要先预约《无法说出口》节目"},
    {29, 29, "别着急，看下剧本"},
    {31, 32, "新手引导阶段，拍摄完节目才能离开"},
}};

// The steps at which a task's reward is waiting while it is active.
constexpr std::array<std::pair<int, int>, 6> GUIDE_REWARD_TASKS{
    {{24, 1}, {24, 100005}, {24, 100004}, {40, 100057}, {45, 2}, {51, 5}}};

struct Room {
  std::string_view label;
  std::string_view scene;
};
// One door of the Los Angeles home leads to both.
constexpr std::array<Room, 2> LA_ROOMS{{{"卧室", "la_home_bedroom"}, {"宝宝房", "la_home_babyroom"}}};

}  // namespace

TriggerRow& SceneTriggers::RowOf(const Door& door) { return scene.GetCurrentSetting()->trigger.at(door.row); }

void SceneTriggers::LoadTrigger() {
  std::vector<TriggerRow>& rows = scene.GetCurrentSetting()->trigger;
  for (size_t index = 0; index < rows.size(); ++index) {
    TriggerRow& row = rows[index];
    // A door stays open only if the file doesn't lock it, it has a scene and that scene is
    // unlocked. The result is written back to the row, which Draw and EnableAllTrigger read.
    row.lock = row.lock || !row.scene || !core.Get<core::Me>().IsSceneUnlocked(*row.scene);
    row.id = stage.AddTrigger(row.image, row);
    // Draw needs both the row's id and the stored index, so it comes last; it gets the map's own
    // entry, where it keeps the picture ids.
    Draw(LayerTrigger[row.id] = {.row = index});
  }
}

void SceneTriggers::Draw(Door& door) {
  const TriggerRow& row = RowOf(door);
  // The old pictures go first, so Draw can be repeated after every change without stacking images.
  stage.DelImage(std::exchange(door.picture, {}));
  stage.DelImage(std::exchange(door.halo, {}));
  stage.EnableTrigger(row.id, !row.lock);
  if (row.scene) stage.SetCaption(row.id, {"door/" + *row.scene, scene.GetSceneDesc(*row.scene)});
  if (!row.lock) {
    if (row.halo) door.halo = stage.AddImage(*row.halo, row);
    door.picture = stage.AddImage(row.image, row);
  } else if (!core.Get<core::Me>().IsAuditor()) {
    door.picture = stage.AddImage("image/scene/trigger/lock_icon", row);
  }
}

void SceneTriggers::SetLock(SceneId trigger, bool lock) {
  if (Door* door = Find(LayerTrigger, trigger)) {
    RowOf(*door).lock = lock;
    Draw(*door);
  }
}

void SceneTriggers::SetSceneLock(std::string_view destination, bool lock) {
  for (auto& [trigger, door] : LayerTrigger) {
    // Doors already in the wanted state are skipped and not redrawn. SetLock neither adds nor
    // removes entries, so the loop's iterators stay valid.
    if (RowOf(door).scene == destination && RowOf(door).lock != lock) SetLock(trigger, lock);
  }
}

void SceneTriggers::RedirectLockedTriggers(const std::string& destination) {
  for (auto& [trigger, door] : LayerTrigger) {
    if (!RowOf(door).lock) continue;
    RowOf(door).scene = destination;
    RecoverTrigger(trigger);
  }
}

void SceneTriggers::DisableAllTrigger() {
  for (const auto& [trigger, door] : LayerTrigger) stage.EnableTrigger(trigger, false);
}

void SceneTriggers::EnableAllTrigger() {
  // Goes back to each row's own lock, which DisableAllTrigger left alone, so locked doors stay
  // disabled.
  for (const auto& [trigger, door] : LayerTrigger) stage.EnableTrigger(trigger, !RowOf(door).lock);
}

void SceneTriggers::OnTriggerTouched(SceneId trigger) {
  const Door* door = Find(LayerTrigger, trigger);
  if (!door || !RowOf(*door).scene) return;
  const std::string destination = *RowOf(*door).scene;
  if (const std::optional<std::string_view> refusal = GuideRefusal(destination)) {
    return game.Get<Ui>().Notice("提示", std::string(*refusal));
  }
  // The bedroom door stands for both rooms, so it opens a list instead of leaving directly.
  if (scene.GetCurrentScene() == "la_home" && destination == LA_ROOMS.front().scene) return OpenRoomList(trigger);
  const auto leave = [this, destination] { scene.LoadScene(destination); };
  // A set doorCheck_ receives the departure as a callback and takes over running it. The lambda
  // holds its own copy of the destination, so it doesn't depend on the row.
  doorCheck_ ? doorCheck_(leave) : leave();
}

// Gives the text of the first rule that forbids leaving, or nullopt when the door may be used. The
// order matters only within a step: at step 24, for instance, any one of three active tasks is
// enough to refuse.
std::optional<std::string_view> SceneTriggers::GuideRefusal(std::string_view destination) const {
  const int step = FemaleGuideStep().value_or(core::GUIDE_FINISHED);
  for (const GuideHold& hold : GUIDE_HOLDS) {
    if (step >= hold.first && step <= hold.last) return hold.text;
  }
  for (const auto& [atStep, taskId] : GUIDE_REWARD_TASKS) {
    if (step == atStep && IsTaskActive(taskId)) return TAKE_REWARD_FIRST;
  }
  if (step == 46 && CountOpenSubTasks(3) == 2) return "先要提升“气质”才行哦";
  return step >= 34 && step <= 39 ? ShootGuideRefusal(step, destination) : std::nullopt;
}

std::optional<std::string_view> SceneTriggers::ShootGuideRefusal(int step, std::string_view destination) const {
  const std::string& here = scene.GetCurrentScene();
  if (here == "bj_wangfujing" && core.Get<core::Me>().GetTaskInfo(100057)) return "viz有事找你，要先去上海杂志社";
  // At steps 34 to 36 only the way from sh_magazine to sh_nanjing_road is barred by this; at step
  // 37 sh_nanjing_road is barred from everywhere, and from step 38 every destination is. What is
  // left of step 37 goes on to the costume checks.
  const bool walksOut = destination == "sh_nanjing_road" && (step == 37 || here == "sh_magazine");
  if (step >= 38 || walksOut) return FINISH_SHOOT_FIRST;
  if (step != 37) return std::nullopt;

  const bool hasUniform = core.Get<core::Me>().GetCostumeStatus(core::GUIDE_ESTIMATE_COSTUME_ID).has_value();
  const bool hasShoes = core.Get<core::Me>().GetCostumeStatus(core::GUIDE_ESTIMATE_SHOES_ID).has_value();
  if (!hasUniform && !hasShoes) return "你还没有获得“复古的校服”和“复古学生鞋”请先领取任务奖励哦！";
  if (!hasUniform) return "你还没有获得“复古的校服”请先领取任务奖励哦！";
  if (!hasShoes) return "你还没有获得“复古学生鞋”请先领取任务奖励哦！";
  return std::nullopt;
}

void SceneTriggers::OpenRoomList(SceneId trigger) {
  // Disabled while its list is open; CloseSpecialSceneList finds the trigger through the map and
  // enables it again.
  stage.EnableTrigger(trigger, false);
  const std::optional<std::string> guided = scene.GetGuideNextScene();
  std::vector<host::SelectionRow> rows;
  for (const Room& room : LA_ROOMS) {
    rows.push_back(BlueRow(std::string(room.label)));
    if (guided == room.scene) PointAt(rows.back());
  }
  rows.push_back(RedRow("取消"));
  SpecialSceneList[stage.AddSelectList(SELECT_LIST_BACKGROUND, {trigger.layer, 0.832887, 0.511068}, rows,
                                       host::Unfold::Downward)] = trigger;
}

bool SceneTriggers::OnSpecialListTouched(SceneId list, int row) {
  if (!SpecialSceneList.contains(list)) return false;
  CloseSpecialSceneList();
  // Rows count from 1, so 1 and 2 are the rooms and 3, the cancel row, finds none and just leaves
  // the list closed.
  if (const Room* room = Nth(LA_ROOMS, row)) scene.LoadScene(room->scene);
  return true;
}

void SceneTriggers::CloseSpecialSceneList() {
  // The exchange empties the map first, and the loop runs over the entries taken out of it.
  for (const auto& [list, trigger] : std::exchange(SpecialSceneList, {})) {
    stage.EnableTrigger(trigger, true);
    stage.DelSelectList(list);
  }
}

void SceneTriggers::ClearTriggers() {
  LayerTrigger.clear();
  SpecialSceneList.clear();
}

}  // namespace perlan::client
