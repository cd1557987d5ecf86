/*
 * Builds the task table by joining each record of the conditions file with the content of the same
 * id. LoadSetting reads the rewards, the listings and the content buckets first, because Merge
 * draws on them for each task. Merge transforms the content's strings, decodes the joined record
 * and adds the bubbles of its touch-pop sub-tasks. With TEST_TASK_DEBUG on, the content comes from
 * a file per task, found through its listing, and the buckets stay empty.
 */
#include "core/task/catalog.h"

#include <algorithm>

#include "base/text.h"
#include "core/core.h"
#include "core/player/player.h"
#include "core/task/loose.h"

namespace perlan::core {
namespace {

// Task 250 lies in bucket 250 % 100 + 1 = 51, and task 199 in bucket 100. Another number here
// would look for the content in other files, so the two must change together.
constexpr int BUCKETS = 100;
constexpr std::string_view TASK_FOLDER = "/common/task/female/";
constexpr std::string_view JSON_ENDING = ".json";

// A task's content lies in the bucket of its id.
int BucketOf(int taskId) { return taskId % BUCKETS + 1; }
constexpr std::string_view BUCKET_FOLDER = "/common/task/task_content/";
void AppendBucketPath(std::string& path, int bucket) {
  path.append(BUCKET_FOLDER).append(std::to_string(bucket)).append(JSON_ENDING);
}
std::string BucketPath(int bucket) {
  std::string path;
  // The 3 leaves room for the digits of the largest bucket, 100.
  path.reserve(BUCKET_FOLDER.size() + 3 + JSON_ENDING.size());
  AppendBucketPath(path, bucket);
  return path;
}

// A task's bubble files lie in the folder that is named like its content file.
void LoadBubbles(const Core& core, std::string_view taskpath, SubTaskSetting& subTask) {
  // Cuts the ending off by length alone, so the path must end in it; Merge makes sure of that
  // before the call. A path of a/12.json gives the folder a/12, and pop 3 then reads pop3.csv and
  // group3.csv in it.
  const std::string folder = Text(TASK_FOLDER, taskpath.substr(0, taskpath.size() - JSON_ENDING.size()));
  const int number = subTask.As<TouchPopGoal>().pop;
  subTask.pop = core.settings.RowsBy(Text(folder, "/pop", number, ".csv"), &TouchPopSetting::id);
  for (auto& [id, bubble] : subTask.pop) bubble.desc = core.Get<Player>().TransformString(bubble.desc);

  const std::string groupFile = Text(folder, "/group", number, ".csv");
  // Groups are optional: without the file, the bubbles stand alone.
  if (!core.settings.Exists(groupFile)) return;
  core.settings.ForEachPlainRow(groupFile, [&](const Value& cells, const Place& place) {
    std::vector<int> round;
    for (const std::optional<int> id : Decode<std::vector<std::optional<int>>>(cells, place)) {
      if (!id) continue;
      // The bubbles must be loaded before the groups, since each id is checked against them. Empty
      // cells are skipped, and a row with nothing else adds no round.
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

void TaskCatalog::LoadSetting(const Core& core) {
  const SettingsReader& files = core.settings;
  TaskRewardList = LoadTaskRewards(files);
  listings_ = files.RowsBy("/common/task/tasklist_f.csv", &Listing::taskid);

  constexpr std::string_view CONDITIONS = "/common/task/task_condition.json";
  const Place file = Place::InSettings(CONDITIONS);
  Buckets buckets = TEST_TASK_DEBUG ? Buckets() : ReadBuckets(files);
  // Thousands of records, taken from the parsed file rather than copied.
  Value parsed = files.ParsedJson(CONDITIONS);
  codec::ListAt(parsed, file);
  std::vector<Record> conditions;
  if (List* list = parsed.AsList()) {
    conditions.reserve(list->size());
    // Positions count from 1 in error places, here and in the loops below, which add 1 to their
    // index.
    for (size_t position = 1; Value & element : *list) {
      conditions.push_back(codec::TakeRecord(element, file.Element(position++)));
    }
  }
  // Each task's last listing takes its content, which those before it copy. An id that doesn't read fails below.
  std::vector<std::pair<int, size_t>> listings;  // the id and the position, in that order
  listings.reserve(conditions.size());
  for (size_t position = 0; position < conditions.size(); ++position) {
    const Place place = file.Element(position + 1);
    const std::optional<int> taskId = TryDecode<int>(conditions[position]["id"], place.Member("id"));
    if (taskId) listings.emplace_back(*taskId, position);
  }
  // Sorting by id and then position puts the last listing of an id at the end of its run. From
  // (5,0), (5,3), (7,1) the loop marks positions 3 and 1 and collects the ids 5 and 7.
  std::ranges::sort(listings);
  std::vector<bool> lastReadings(conditions.size());
  // The same ids as the table's, without a walk over thousands of its large nodes.
  std::vector<int> ids;
  for (size_t n = 0; n < listings.size(); ++n) {
    if (n + 1 < listings.size() && listings[n + 1].first == listings[n].first) continue;
    lastReadings[listings[n].second] = true;
    ids.push_back(listings[n].first);
  }
  TaskList.clear();
  for (size_t position = 0; position < conditions.size(); ++position) {
    const Place place = file.Element(position + 1);
    Record& listed = conditions[position];
    const int taskId = Decode<int>(listed["id"], place.Member("id"));
    // A later record with the same id replaces the earlier one whole; the two are not joined. The
    // id is read before this, as Merge consumes the record.
    TaskList.insert_or_assign(taskId, Merge(core, taskId, std::move(listed), buckets, lastReadings[position]));
  }
  // In ascending order and without duplicates, thanks to the sort above.
  ids_ = std::move(ids);
}

std::string TaskCatalog::ContentPath(int taskId) const {
  if (!TEST_TASK_DEBUG) return BucketPath(BucketOf(taskId));
  // Unlike a bucket, which follows from the id, this path needs a listing, and a task without one
  // fails.
  return Text(TASK_FOLDER, Require(FindListing(taskId), Text("task ", taskId, " has no path")).taskpath);
}

TaskCatalog::Buckets TaskCatalog::ReadBuckets(const SettingsReader& files) const {
  Buckets buckets;
  for (int bucket = 1; bucket <= BUCKETS; ++bucket) {
    const std::string path = BucketPath(bucket);
    // A missing bucket file is no error by itself; a task that needs it fails in Merge.
    if (!files.Exists(path)) continue;
    // Each task's content is taken from the parsed file rather than copied.
    Value parsed = files.ParsedJson(path);
    const Place file = Place::InSettings(path);
    codec::ListAt(parsed, file);
    List* elements = parsed.AsList();
    if (!elements) continue;
    for (size_t position = 1; Value & element : *elements) {
      const Place place = file.Element(position++);
      int id = 0;
      Fields io(element, place);
      io.Required("id", id);
      Value* content = element.AsRecord()->Find("content");
      if (!content) place.Member("content").Fail("missing");
      // Filed under the number of the file, not under BucketOf(id). Task 250 in file 7 would not
      // be found, because Merge looks in bucket 51.
      buckets[bucket][id] = codec::TakeRecord(*content, place.Member("content"));
    }
  }
  return buckets;
}

TaskSetting TaskCatalog::Merge(const Core& core, int taskId, Record listed, Buckets& buckets, bool lastReading) const {
  std::map<int, Record>* bucket = TEST_TASK_DEBUG ? nullptr : Find(buckets, BucketOf(taskId));
  Record* inBucket = bucket ? Find(*bucket, taskId) : nullptr;
  Record read;
  if (TEST_TASK_DEBUG) read = core.settings.Json<Record>(ContentPath(taskId));
  // The message is made only for a task that has no content.
  if (!TEST_TASK_DEBUG && !inBucket) Fail(Text("未找到任务 ", taskId, " 的配置!"));
  Record& content = TEST_TASK_DEBUG ? read : *inBucket;
  // Only the last reading may move the content out, since an earlier one would leave nothing for
  // the next. The copy also keeps the transformed strings out of the bucket, so each reading
  // starts from the raw text.
  Value transformed = TEST_TASK_DEBUG || lastReading ? Value(std::move(content)) : Value(content);
  core.Get<Player>().TransformStringsIn(transformed);
  Record* fields = transformed.AsRecord();
  listed.Merge(fields ? std::move(*fields) : Decode<Record>(transformed));
  // Set after the merge, so that an id within the content can't displace the one from the
  // conditions file.
  listed.Set("id", taskId);

  // What the task's errors name: its content's file and the task, made in one go.
  constexpr std::string_view TASK = ", task ";
  const std::string number = std::to_string(taskId);
  std::string source;
  if (TEST_TASK_DEBUG) {
    source = ContentPath(taskId);
  } else {
    source.reserve(BUCKET_FOLDER.size() + 3 + JSON_ENDING.size() + TASK.size() + number.size());
    AppendBucketPath(source, BucketOf(taskId));
  }
  source.append(TASK).append(number);
  auto setting = Decode<TaskSetting>(std::move(listed), Place::InSettings(source));
  // The listing's path wins over one that was decoded; a task without a listing keeps what it has.
  if (const Listing* listing = FindListing(taskId)) setting.taskpath = listing->taskpath;
  for (SubTaskSetting& subTask : setting.subtask) {
    if (subTask.type != SubTaskType::TouchPop) continue;
    // Checked only for touch-pop sub-tasks, so other tasks need no path outside of
    // TEST_TASK_DEBUG.
    Ensure(setting.taskpath.ends_with(JSON_ENDING), Text(source, ": bubbles need a path in tasklist_f.csv"));
    LoadBubbles(core, setting.taskpath, subTask);
  }
  return setting;
}

}  // namespace perlan::core
