/*
 * Fills the two settings maps, keyed by id, when RedEnvelope::Init calls Load. Envelope rows go
 * through the general loader and their Describe. Welfare rows are walked one at a time by
 * ReadWelfare, which parses their times and names the line and id in its errors.
 */
#include "core/red_envelope/settings.h"

#include "base/text.h"
#include "common/time.h"
#include "core/core.h"

namespace perlan::core {
namespace {

constexpr std::string_view WELFARE_FILE = "/common/red_envelope/fixed_time_welfare.csv";

FixedTimeWelfareSetting ReadWelfare(const host::Calendar& calendar, Fields io, int line) {
  FixedTimeWelfareSetting welfare;
  // Read before the checks below, since their messages quote it.
  io.Required("id", welfare.id);
  io.Optional("min_money2", welfare.min_money2);
  io.Optional("max_money2", welfare.max_money2);
  io.Optional("notice_times", welfare.notice_times);
  io.Optional("desc", welfare.desc);

  const auto check = [&](bool sound, std::string_view columns) {
    if (!sound) Fail(Text("\n配置文件", WELFARE_FILE, "第", line, "行,id为", welfare.id, ".请检查字段", columns));
  };
  // Relies on Fail not returning: after a missing or unreadable time, the last line would
  // dereference an empty optional.
  const auto readTime = [&](std::string_view column) {
    const std::string* text = io.Raw(column).AsText();
    const std::optional<TimeStamp> time = text ? Time::MakeTimeFrom8Zone(calendar, *text) : std::nullopt;
    check(time.has_value(), column);
    return *time;
  };
  welfare.notice_time = readTime("notice_time");
  welfare.start_time = readTime("start_time");
  welfare.end_time = readTime("end_time");
  check(welfare.min_money2 <= welfare.max_money2, "min_money2和max_money2");
  return welfare;
}

}  // namespace

void RedEnvelopeSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("name", name);
  io.Optional("desc", desc);
  io.Optional("item_desc", item_desc);
  io.Optional("need_guild_point", need_guild_point);
  io.Optional("price3", price3);
  io.Optional("content_money1", content_money1);
  io.Optional("content_energy", content_energy);
  io.Optional("content_money2", content_money2);
  io.Required("limit", limit);
  io.Optional("reward_energy", reward_energy);
  io.Optional("reward_money1", reward_money1);
  io.Optional("reward_item_id", reward_item_id);
  io.Optional("reward_item_count", reward_item_count);
  io.Optional("type", type);
  io.Optional("fame", fame);
  // CanSend wants a share number from 1 to limit, which a limit of 0 could never satisfy.
  io.Check(limit > 0, "limit", "not above 0");
}

RedEnvelopeSettings RedEnvelopeSettings::Load(const Core& core) {
  RedEnvelopeSettings all;
  all.envelopes = core.settings.RowsBy("/common/red_envelope/red_envelope.csv", &RedEnvelopeSetting::id);
  int line = 1;
  core.settings.ForEachRecord(WELFARE_FILE, [&](const Value& cells, const Place& place) {
    ++line;
    const Number* id = cells["id"].AsNumber();
    // A row without a positive numeric id is passed over silently, before its other cells could
    // raise an error.
    if (!id || *id <= 0) return;
    const FixedTimeWelfareSetting welfare = ReadWelfare(core.calendar, Fields(cells, place), line);
    all.welfares[welfare.id] = welfare;
  });
  return all;
}

}  // namespace perlan::core
