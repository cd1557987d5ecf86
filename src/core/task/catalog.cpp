#include "core/task/catalog.h"

#include "base/text.h"
#include "core/core.h"
#include "core/player/player.h"
#include "core/task/loose.h"

namespace perlan::core {
namespace {

constexpr int BUCKETS = 100;
constexpr std::string_view TASK_FOLDER = "/common/task/female/";
constexpr std::string_view JSON_ENDING = ".json";

struct BucketElement {
  int id = 0;
  Record content;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Required("content", content);
  }
};

// A task's bubble files lie in the folder that is named like its content file.
void LoadBubbles(const Core& core, std::string_view taskpath, SubTaskSetting& subTask) {
  const std::string folder = Text(TASK_FOLDER, taskpath.substr(0, taskpath.size() - JSON_ENDING.size()));
  const int number = subTask.As<TouchPopGoal>().pop;
  subTask.pop = core.settings.RowsBy(Text(folder, "/pop", number, ".csv"), &TouchPopSetting::id);
  for (auto& [id, bubble] : subTask.pop) bubble.desc = core.player.TransformString(bubble.desc);

  const std::string groupFile = Text(folder, "/group", number, ".csv");
  if (!core.settings.Exists(groupFile)) return;
  core.settings.ForEachPlainRow(groupFile, [&](const Value& cells, const Place& place) {
    std::vector<int> round;
    for (const std::optional<int> id : Decode<std::vector<std::optional<int>>>(cells, place)) {
      if (!id) continue;
      if (!subTask.pop.contains(*id)) place.Fail("no such bubble");
      round.push_back(*id);
    }
    if (!round.empty()) subTask.group.push_back(std::move(round));
  });
}

}  // namespace

void TaskCatalog::Listing::Describe(Fields& io) {
  io.Required("taskid", taskid);
  io.Optional("type", type);
  io.Optional("taskpath", taskpath);
  no_starter_edition = IsSwitchedOn(io.Raw("no_starter_edition"));
}

void TaskCatalog::LoadSetting(const SettingsReader& files) {
  if (loaded_) return;
  TaskRewardList = LoadTaskRewards(files);
  listings_ = files.RowsBy("/common/task/tasklist_f.csv", &Listing::taskid);

  constexpr std::string_view CONDITIONS = "/common/task/task_condition.json";
  const Place file = Place::InSettings(CONDITIONS);
  for (size_t position = 1; Record & listed : files.Json<std::vector<Record>>(CONDITIONS)) {
    auto setting = Decode<TaskSetting>(listed, file.Element(position++));
    Entry& entry = TaskList[setting.id];
    entry = {std::move(setting), std::move(listed)};
  }
  ids_ = Keys(TaskList);
  loaded_ = true;
}

const TaskSetting* TaskCatalog::FindEntry(int taskId) const {
  const Entry* entry = Find(TaskList, taskId);
  return entry ? &entry->setting : nullptr;
}

const TaskSetting* TaskCatalog::FindWhole(const Core& core, int taskId) {
  Entry* entry = Find(TaskList, taskId);
  if (!entry) return nullptr;
  if (entry->unmerged) Merge(core, *entry);
  return &entry->setting;
}

std::string TaskCatalog::ContentPath(int taskId) const {
  if (!TEST_TASK_DEBUG) return Text("/common/task/task_content/", taskId % BUCKETS + 1, JSON_ENDING);
  return Text(TASK_FOLDER, Require(FindListing(taskId), Text("task ", taskId, " has no path")).taskpath);
}

Record TaskCatalog::GetTaskJson(const SettingsReader& files, int taskId) {
  const std::string path = ContentPath(taskId);
  if (TEST_TASK_DEBUG) return files.Json<Record>(path);
  if (!TaskJson.contains(taskId) && files.Exists(path)) {
    for (BucketElement& element : files.Json<std::vector<BucketElement>>(path)) {
      TaskJson[element.id] = std::move(element.content);
    }
  }
  return Require(Find(TaskJson, taskId), Text("未找到任务 ", taskId, " 的配置!"));
}

void TaskCatalog::Merge(const Core& core, Entry& entry) {
  const int taskId = entry.setting.id;
  Record merged = *entry.unmerged;
  merged.Merge(Decode<Record>(core.player.TransformStringInTable(GetTaskJson(core.settings, taskId))));
  merged.Set("id", taskId);

  const std::string source = Text(ContentPath(taskId), ", task ", taskId);
  auto setting = Decode<TaskSetting>(std::move(merged), Place::InSettings(source));
  if (const Listing* listing = FindListing(taskId)) setting.taskpath = listing->taskpath;
  for (SubTaskSetting& subTask : setting.subtask) {
    if (subTask.type != SubTaskType::TouchPop) continue;
    Ensure(setting.taskpath.ends_with(JSON_ENDING), Text(source, ": bubbles need a path in tasklist_f.csv"));
    LoadBubbles(core, setting.taskpath, subTask);
  }
  entry = {std::move(setting), std::nullopt};
}

}  // namespace perlan::core
