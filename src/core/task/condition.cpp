/*
 * Reads a task's condition from its record into typed fields. TaskCondition::Describe goes through
 * the names and hands nested records to the Describe of their own struct. Most conditions are
 * optional and stay unset when the record doesn't have them, while a nested record that is present
 * must bring its required fields. The loosely written values pass through the helpers of loose.h.
 */
#include "core/task/condition.h"

#include "common/time.h"
#include "core/task/loose.h"

namespace perlan::core {
namespace {

// The dereference at the end relies on Check not returning when the text couldn't be parsed.
CalendarTime ReadDate(Fields& io, std::string_view name) {
  std::string text;
  io.Required(name, text);
  const std::optional<CalendarTime> date = Time::ParseTimeStr(text);
  io.Check(date.has_value(), name, "not a date");
  return *date;
}

}  // namespace

// A plain 12 gives taskid 12 with nextday false and nextsecond unset. Any other value is read as a
// record, in which taskid is required.
TaskDependency TaskDependency::FromValue(const Value& value, const Place& place) {
  if (value.AsNumber()) return {.taskid = Decode<int>(value, place)};
  TaskDependency dependency{.nextday = IsSwitchedOn(value["nextday"])};
  Fields io(value, place);
  io.Required("taskid", dependency.taskid);
  io.Optional("nextsecond", dependency.nextsecond);
  return dependency;
}

void TaskCondition::LevelRange::Describe(Fields& io) {
  io.Required("levelbegin", levelbegin);
  io.Required("levelend", levelend);
}

void TaskCondition::BabyLevelRange::Describe(Fields& io) {
  LevelRange::Describe(io);
  io.Optional("sex", sex);
  io.Optional("babycount", babycount);
}

void TaskCondition::BabyClose::Describe(Fields& io) {
  io.Required("sex", sex);
  io.Required("close_count", close_count);
}

void TaskCondition::TimeRange::Describe(Fields& io) {
  begin = ReadDate(io, "begin");
  end = ReadDate(io, "end");
}

void TaskCondition::StarFavor::Describe(Fields& io) {
  io.Required("starid", starid);
  io.Required("favorlevel", favorlevel);
  io.Optional("favor", favor);
}

void TaskCondition::ShootGrade::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("star", star);
}

void TaskCondition::HomeDecorate::Describe(Fields& io) {
  io.Required("homeid", homeid);
  io.Required("decoratelevel", decoratelevel);
}

void TaskCondition::Describe(Fields& io) {
  io.Optional("rank", rank);
  io.Optional("levelrange", levelrange);
  io.Optional("babylevelrange", babylevelrange);
  io.Optional("babyclose", babyclose);
  io.Optional("timerange", timerange);
  io.Optional("starfavor", starfavor);
  io.Optional("accept_property", accept_property);
  io.Optional("reject_property", reject_property);
  io.Optional("estimate", estimate);
  io.Optional("homedecorate", homedecorate);
  io.Optional("item", item);
  io.Optional("forbid_scene", forbid_scene);
  io.Optional("scene", scene);
  ReadOneOrMany(io, "costume", costume);
  // A dependency written without a list becomes a list of one, so the front() below is that same
  // dependency.
  ReadOneOrMany(io, "dependtask", dependtask);
  // Outside a list, a dependency that mentions the day has no delay in seconds.
  if (io.Raw("dependtask")["nextday"].IsSet()) dependtask.front().nextsecond.reset();
  if (io.Has("dayofweek")) ReadOneOrMany(io, "dayofweek", dayofweek.emplace());
  // Only a real boolean is taken. Anything else leaves the field unset, which keeps "must be
  // unmarried" (false) apart from "doesn't matter".
  if (const bool* flag = io.Raw("married").AsBool()) married = *flag;
  outdoor = IsSwitchedOn(io.Raw("outdoor"));
}

}  // namespace perlan::core
