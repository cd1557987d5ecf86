/*
 * Reads the CSV settings of tasks into typed records. Each Describe names the columns of one
 * record, and some also convert units or check values as they read. TaskTables::Load builds the
 * small tables and the indexes that lookups by shop, property, type and level rely on.
 * LoadTaskRewards reads the base rewards first and then merges the rows of a second file into them
 * through Expand.
 */
#include "core/task/settings.h"

#include "base/text.h"
#include "common/settings.h"
#include "common/time.h"
#include "core/task/loose.h"

namespace perlan::core {
namespace {

// Pointers to members let Expand add and count these amounts in one loop. A new amount has to be
// listed here to be merged; adviser_favor is not listed and so does not count as a kind.
constexpr std::array REWARD_AMOUNTS{&TaskReward::exp,           &TaskReward::fame,          &TaskReward::reward_money1,
                                    &TaskReward::reward_money2, &TaskReward::reward_energy, &TaskReward::baby_exp,
                                    &TaskReward::skill_dance,   &TaskReward::skill_charm,   &TaskReward::skill_music,
                                    &TaskReward::skill_acting};
// As many as a task's window has room for.
constexpr int MAX_REWARD_KINDS = 3;

struct PushLimitRow {
  int level = 0;
  std::map<PushType, PushTaskLimit> limits;

  void Describe(Fields& io) {
    io.Required("level", level);
    // Each type has its own pair of columns in the row. Indexing limits creates the entry even
    // where the cells are empty, so each listed level gets a limit for every type in PUSH_TYPES.
    for (const PushType type : PUSH_TYPES) {
      io.Optional(Text("type", type, "_count"), limits[type].count);
      io.Optional(Text("type", type, "_times"), limits[type].times);
    }
  }
};

void Expand(TaskReward& reward, const TaskReward& more, const Place& place) {
  int kinds = 0;
  for (const auto amount : REWARD_AMOUNTS) {
    reward.*amount += more.*amount;
    // Counted after the addition, so a kind found in both rows counts once: exp and fame joined by
    // fame and energy make three, which still passes.
    if (reward.*amount > 0) ++kinds;
  }
  if (kinds > MAX_REWARD_KINDS) place.Fail("more than three kinds of reward");

  // From here values are replaced, not added. The id must be set because the reward may have just
  // been created for a task that the base file lacks.
  reward.task_id = more.task_id;
  reward.costume_id = more.costume_id;
  reward.baby_costume_id = more.baby_costume_id;
  reward.adviser_favor = more.adviser_favor;
  // An item without a count means one of it. A count of 0 leaves the item of the earlier row in
  // place.
  if (more.item_id && more.item_count.value_or(1) > 0) {
    reward.item_id = more.item_id;
    reward.item_count = more.item_count.value_or(1);
  }
}

TextMap<TextSet> LoadMissedProperties(const SettingsReader& files) {
  // Read as text, since an account's leading zeros matter.
  const std::string text = files.Text("/common/task/miss_property.csv");
  // The lines and cells are views into text, which must therefore outlive them.
  const std::vector<std::string_view> lines = Lines(text);
  const auto unquoted = [](std::string_view cell) { return ReplaceAll(Trim(cell), "\"", ""); };
  TextMap<TextSet> missed;
  // Starts at 1 to pass over the header line.
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> cells = Split(lines[i], ',');
    // Rows without a property are skipped. An account may have several rows, whose properties
    // gather in one set, so a repeated row adds nothing.
    if (cells.size() >= 2 && !Trim(cells[1]).empty()) missed[unquoted(cells[0])].insert(unquoted(cells[1]));
  }
  return missed;
}

}  // namespace

void TaskTalkLine::Describe(Fields& io) {
  io.Optional("talkmsg", talkmsg);
  io.Optional("reply", reply);
  io.Optional("voice", voice);
}

void TaskOffer::Describe(Fields& io) {
  // The place columns belong to the base, whose Describe this one hides, so it has to be called by
  // name.
  TaskNpcPos::Describe(io);
  ReadOneOrMany(io, "talkstep", talkstep);
}

void TaskRepeat::Describe(Fields& io) {
  io.Optional("timetype", daily);
  io.Required("count", count);
}

void TaskSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("tasktype", tasktype);
  io.Optional("condition", condition);
  // These two columns depend on tasktype, which must be read before them. Other kinds of task keep
  // the defaults.
  if (tasktype == TASK_KIND_REPEATABLE) io.Required("repeattype", repeattype);
  if (tasktype == TASK_KIND_PUSH) io.Optional("randomtask", randomtask);

  io.Optional("name", name);
  io.Optional("getmethod", getmethod);
  io.Optional("npctel", npctel);
  io.Optional("npctalk", npctalk);
  io.Flag("autotalk", autotalk);
  io.Optional("puzzle", puzzle);
  onStart = ReadPropertyChange(io, "setpropertyonstart", "clearpropertyonstart");
  onFinish = ReadPropertyChange(io, "setpropertyonfinish", "clearpropertyonfinish");
  ReadOneOrMany(io, "subtask", subtask);
}

void TaskReward::Describe(Fields& io) {
  io.Required("task_id", task_id);
  io.Optional("exp", exp);
  io.Optional("fame", fame);
  io.Optional("reward_money1", reward_money1);
  io.Optional("reward_money2", reward_money2);
  io.Optional("reward_energy", reward_energy);
  io.Optional("baby_exp", baby_exp);
  io.Optional("skill_dance", skill_dance);
  io.Optional("skill_charm", skill_charm);
  io.Optional("skill_music", skill_music);
  io.Optional("skill_acting", skill_acting);
  io.Optional("costume_id", costume_id);
  io.Optional("baby_costume_id", baby_costume_id);
  io.Optional("item_id", item_id);
  io.Optional("item_count", item_count);
  io.Optional("adviser_favor", adviser_favor);
}

void TaskGoods::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("title", title);
  io.Required("duration", duration);
  io.Required("property", property);
  io.Optional("miss_task_id", miss_task_id);
  io.Check(duration > 0, "duration", "not above 0");
  // The file gives minutes and the rest of the code uses seconds, so 30 becomes 1800. Describing
  // the same record twice would multiply it twice.
  duration *= Time::SEC_PER_MIN;

  for (int number = 1; Goods & offer : goods) {
    // The columns are numbered from 1: item1_id, item1_money3 and item1_pic, then the same for
    // item2.
    const std::string item = Text("item", number++);
    io.Required(item + "_id", offer.id);
    io.Required(item + "_money3", offer.money3);
    io.Required(item + "_pic", offer.pic);
    io.Check(offer.money3 > 0, item + "_money3", "not above 0");
    offer.pic.insert(0, "image/ui/activity/");
  }
}

void TaskWaitCost::Describe(Fields& io) {
  io.Required("remaining_time", remaining_time);
  io.Optional("cost_money2", cost_money2);
  remaining_time *= Time::SEC_PER_MIN;
}

TaskTables TaskTables::Load(const SettingsReader& files) {
  TaskTables tables;
  files.ForEachRecord("/common/task/task_goods.csv", [&](const Value& cells, const Place& place) {
    // Rows whose id is no number are passed over before Decode, which requires one.
    if (!cells["id"].AsNumber()) return;
    const auto shop = Decode<TaskGoods>(cells, place);
    tables.TaskGoodsSetting[shop.id] = shop;
    // If two shops name the same property, the later row is the one it opens.
    tables.TaskGoodsIndex[shop.property] = shop.id;
  });

  tables.TaskTimeToMoney2 = files.Rows<TaskWaitCost>("/common/task/time2money2.csv");
  // CalcTaskMoney2OfTime falls back on the last row, so an empty table has to be caught here.
  Ensure(!tables.TaskTimeToMoney2.empty(), "/common/task/time2money2.csv: no rows");

  for (const PushLimitRow& row : files.Rows<PushLimitRow>("/common/task/push_task.csv")) {
    // The file is laid out by level, but GetPushTaskLimit looks up the type first and then the
    // level, so the nesting is turned round.
    for (const auto& [type, limit] : row.limits) tables.PushTaskSetting[type][row.level] = limit;
  }
  tables.MissPropertyTable = LoadMissedProperties(files);
  return tables;
}

std::map<int, TaskReward> LoadTaskRewards(const SettingsReader& files) {
  auto rewards = files.RowsBy("/common/task/task_reward_f.csv", &TaskReward::task_id);
  files.ForEachRow<TaskReward>(
      "/common/task/task_reward_f_expand.csv",
      [&](const TaskReward& more, const Place& place) { Expand(rewards[more.task_id], more, place); });
  return rewards;
}

}  // namespace perlan::core
