#include "core/rules.h"
#include "core/task/task.h"

namespace perlan::core {
namespace {

// These once shipped with a first sub-task that could not be finished.
constexpr std::array STUCK_TASKS{610006, 610007, 630007, 610001};
// Players who had finished the task before it set the flag.
constexpr int BRIDGE_TASK = 100003;
constexpr std::string_view BRIDGE_PROPERTY = "bridge_old_task";

struct SavedBubble {
  int id = 0;
  TouchPopStatus status;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Optional("hit", status.nHitNum);
    io.Required("max", status.nHitMax);
  }
};

// A task as it is written. It is read by ReadSavedTask, which takes the same members in the same order.
struct SavedTask {
  TaskRecord record;
  std::optional<TimeStamp> last_time;

  void Describe(auto& io) {
    io.Required("id", record.nTaskId);
    io.Optional("last_time", last_time);
    io.Sparse("count", record.nCount);
    io.Flag("active", record.bActive);
    if (record.bActive) io.Sparse("sub", record.tbSubTask);
    io.Sparse("jobstar", record.nJobStar);
    io.Sparse("datestar", record.nDateStar);
  }
};

// A saved task, read as the field list of SavedTask reads it: a veteran has done thousands, so each row's members are
// found in one walk of the record, then read in the list's order, which names the first of several faults.
TaskRecord ReadSavedTask(const Value& row, const Place& place) {
  const Value* id = nullptr;
  const Value* lastTime = nullptr;
  const Value* count = nullptr;
  const Value* sub = nullptr;
  const Value* jobStar = nullptr;
  const Value* dateStar = nullptr;
  bool active = false;
  const Record* record = row.AsRecord();
  for (const auto& [key, member] : record ? *record : codec::RecordAt(row, place)) {
    if (IsKey(key, "id")) {
      id = &member;
    } else if (IsKey(key, "last_time")) {
      lastTime = &member;
    } else if (IsKey(key, "count")) {
      count = &member;
    } else if (IsKey(key, "active")) {
      active = member.IsSet();
    } else if (IsKey(key, "sub")) {
      sub = &member;
    } else if (IsKey(key, "jobstar")) {
      jobStar = &member;
    } else if (IsKey(key, "datestar")) {
      dateStar = &member;
    }
  }
  const auto read = [&place]<class T>(const Value* member, std::string_view name, T& field) {
    if (member) Codec<T>::Read(*member, field, place.Member(name));
  };
  TaskRecord task{.bActive = active};
  if (!id) place.Member("id").Fail("missing");
  read(id, "id", task.nTaskId);
  read(lastTime, "last_time", task.tbLastTime);
  read(count, "count", task.nCount);
  if (active) read(sub, "sub", task.tbSubTask);
  read(jobStar, "jobstar", task.nJobStar);
  read(dateStar, "datestar", task.nDateStar);
  return task;
}

// A task finished long ago loads with the zero stamp, which is long past for every comparison.
bool KeepsItsTime(const TaskRecord& record, std::optional<TimeStamp> now) {
  if (record.bActive) return true;
  return now ? Time::CompareDay(*now, record.tbLastTime) <= TASK_TIME_MAX_SAVE_DAY : record.tbLastTime != TimeStamp{};
}

// The saved list of tasks, in id order. A veteran has thousands: read, they go straight into the records of the table
// by id, which takes them as they come when they are in order; written, each live record is encoded where it lies.
class SavedTaskList {
 public:
  SavedTaskList() = default;
  SavedTaskList(const TaskList& live, std::optional<TimeStamp> now) : live_(&live), now_(now) {}

  // Of rows with one id the later holds.
  static SavedTaskList FromValue(const Value& value, const Place& place) {
    const List& rows = codec::ListAt(value, place);
    codec::CheckCount(rows.size(), place);
    std::vector<TaskList::value_type> read;
    read.reserve(rows.size());
    for (size_t position = 1; const Value& row : rows) {
      TaskRecord task = ReadSavedTask(row, place.Element(position++));
      read.emplace_back(task.nTaskId, std::move(task));
    }
    SavedTaskList list;
    list.read = TaskList(std::move(read));
    for (const auto& [taskId, record] : list.read) {
      if (record.bActive) list.running.insert(list.running.end(), taskId);
    }
    return list;
  }

  Value ToValue() const {
    List rows;
    if (!live_) return rows;
    rows.reserve(live_->size());
    for (const auto& [id, record] : *live_) {
      rows.push_back(
          Encode(SavedTask{record, KeepsItsTime(record, now_) ? std::optional(record.tbLastTime) : std::nullopt}));
    }
    return rows;
  }

  TaskList read;
  std::set<int> running;  // the ids of the active ones among them

 private:
  const TaskList* live_ = nullptr;
  std::optional<TimeStamp> now_;
};

struct SavedPush {
  int type = 0;
  PushTaskStatus status;

  void Describe(auto& io) {
    io.Required("type", type);
    io.Optional("count", status.nCount);
    io.Optional("num", status.nTimes);
    io.Optional("last_time", status.tbLastTime);
    io.Optional("cd_time", status.tbCdTime);
    io.Optional("activity", status.nActivity);
  }
};

struct SavedTasks {
  std::optional<int> last;
  std::optional<TimeStamp> task_prompt_time;
  SavedTaskList list;
  TextMap<TimeStamp> property;
  std::vector<SavedPush> push;
  std::vector<TaskGoodsRecord> goods;
  std::vector<TaskMessageEntry> message_list;

  void Describe(auto& io) {
    io.Optional("last", last);
    io.Optional("task_prompt_time", task_prompt_time);
    io.Sparse("list", list);
    io.Sparse("property", property);
    io.Sparse("push", push);
    io.Sparse("goods", goods);
    io.Sparse("message_list", message_list);
  }
};

}  // namespace

void SubTaskRecord::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("dialog", dialog);
  io.Optional("count", count);
  io.Optional("group", nGroup);
  io.Optional("scene", scene);
  io.Optional("time", time);

  std::vector<SavedBubble> bubbles;
  for (const auto& [popId, status] : tbPop) bubbles.push_back({popId, status});
  io.Sparse("pop", bubbles);
  if (!io.reading()) return;
  for (const SavedBubble& bubble : bubbles) tbPop[bubble.id] = bubble.status;
}

void Task::OnLoad(const Saved& saved) {
  auto save = saved.ReadOrEmpty<SavedTasks>();
  TaskState& tasks = state();

  for (const PushType type : PUSH_TYPES) {
    PushTaskStatus& status = tasks.tbPushTaskStatus[type];
    if (const SavedPush* row = FindBy(save.push, &SavedPush::type, type)) status = row->status;
    const PushTaskLimit& limit = GetPushTaskLimit(type, core().Get<Me>().GetBaseAttrib().nLevel);
    status.nMaxCount = limit.count;
    status.nMaxTimes = limit.times;
  }
  if (saved.value.IsNull()) return;

  tasks.nLastTaskId = save.last;
  tasks.tbTaskPromptTime = save.task_prompt_time;
  LoadRecords(std::move(save.list.read), std::move(save.list.running));
  tasks.tbTaskProperty = std::move(save.property);
  GrantMissedProperties();
  // A saved shop wins over one that a missed property has just opened.
  for (const TaskGoodsRecord& shop : save.goods) tasks.tbTaskGoods[shop.nId] = shop;
  OpenMissedShops();
  for (const TaskMessageEntry& entry : save.message_list) tasks.tbTaskMsgList[entry.id] = entry;
}

// Into a player who has no tasks yet. Only a running task has sub-tasks.
void Task::LoadRecords(TaskList records, std::set<int> running) {
  for (const int taskId : running) {
    TaskRecord& record = records[taskId];
    if (Contains(STUCK_TASKS, taskId) && record.tbSubTask.size() == 1 && record.FindOpen(1)) record.tbSubTask.clear();
  }
  state().tbTaskList = std::move(records);
  state().activeTasks = std::move(running);
}

void Task::GrantMissedProperties() {
  const auto grant = [this](std::string_view property) {
    if (!core().Get<Me>().JudgeTaskProperty(property)) core().Get<Me>().SetTaskProperty(property, player().tbLoginTime);
  };
  for (const std::string& property : FindOr(tables_.MissPropertyTable, core().Get<Me>().GetAccount())) grant(property);
  if (core().Get<Me>().GetTaskStatus(BRIDGE_TASK) == true) grant(BRIDGE_PROPERTY);
}

void Task::OpenMissedShops() {
  for (const auto& [id, shop] : tables_.TaskGoodsSetting) {
    if (shop.miss_task_id && core().Get<Me>().GetTaskStatus(*shop.miss_task_id) == true) {
      core().Get<Me>().CheckTaskUnlockGoods(shop.property, player().tbLoginTime);
    }
  }
}

Value Task::OnSave(std::optional<TimeStamp> now) const {
  const TaskState& tasks = state();
  SavedTasks save{.last = tasks.nLastTaskId,
                  .task_prompt_time = tasks.tbTaskPromptTime,
                  .list = {tasks.tbTaskList, now},
                  .property = tasks.tbTaskProperty};
  for (const auto& [type, status] : tasks.tbPushTaskStatus) save.push.push_back({type, status});
  for (const auto& [id, shop] : tasks.tbTaskGoods) save.goods.push_back(shop);
  for (const auto& [id, entry] : tasks.tbTaskMsgList) save.message_list.push_back(entry);
  return Encode(save);
}

}  // namespace perlan::core
