/*
 * Edits its own copy of a save, with `now` as the yardstick: first the friend requests, then the
 * activity part, where one lambda trims two lists of dated days. Sections that are missing or are
 * not records are passed over, and a save that is no record comes back unchanged.
 */
#include "standin/rules/settled.h"

#include "core/core.h"

namespace perlan::standin {

Value WithoutWhatALoadDrops(const core::Core& core, Value save, TimeStamp now) {
  Record* record = save.AsRecord();
  if (!record) return save;
  if (Value* relation = record->Find("relation"); relation && relation->AsRecord()) {
    const std::optional<TimeStamp> asked = TryDecode<TimeStamp>((*relation)["add_frd_time"]);
    if (asked && Time::CompareDay(now, *asked) != 0) {
      relation->AsRecord()->Set("add_frd_time", Value());
      relation->AsRecord()->Set("add_frd_record", Value());
    }
  }
  const auto trimDays = [&](Record& parent, std::string_view key) {
    const List* days = parent[key].AsList();
    if (!days) return;
    List kept;
    for (const Value& day : *days) {
      const std::string* text = day["day"].AsText();
      const std::optional<TimeStamp> time = text ? Time::MakeTime(core.calendar, *text) : std::nullopt;
      // A day without a readable date stays. With `now` on the 20th, the 6th (14 days) is kept and
      // the 5th (15 days) goes.
      if (!time || Time::CompareDay(now, *time) < 15) kept.push_back(day);
    }
    parent.Set(key, kept.empty() ? Value() : Value(std::move(kept)));
  };
  if (Value* activity = record->Find("activity"); activity && activity->AsRecord()) {
    const std::optional<TimeStamp> backEnd = TryDecode<TimeStamp>((*activity)["back_reward"]["end_time"]);
    if (backEnd && Time::CompareDay(now, *backEnd) > 0) activity->AsRecord()->Set("back_reward", Value());
    trimDays(*activity->AsRecord(), "spending");
    if (Value* recharge = activity->AsRecord()->Find("recharge"); recharge && recharge->AsRecord()) {
      trimDays(*recharge->AsRecord(), "recharge_daily");
      // Tested after the trim, which can take the record's last content.
      if (recharge->AsRecord()->empty()) activity->AsRecord()->Set("recharge", Value());
    }
  }
  return save;
}

}  // namespace perlan::standin
