/*
 * Turns the settings of return events into typed goods and login rewards. The series-login loader
 * gathers its rows in nested maps first, so the file may list events and days in any order and the
 * result is still sorted.
 */
#include "core/return_back/settings.h"

#include "base/text.h"
#include "common/settings.h"
#include "core/activity/event_terms.h"

namespace perlan::core {

void ReturnSale::Describe(Fields& io) {
  for (const GoodsKind kind : GOODS_KINDS) {
    std::vector<int> ids;
    io.Optional(Text(GoodsColumn(kind), "_list"), ids);
    for (const int id : ids) goods.emplace_back().goods = {kind, id};
  }
}

void SeriesLoginRow::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("day", day);
  // Read from the numbered columns of the settings, written as a list: a row that is sent keeps its rewards.
  if (!io.reading()) return io.Required("rewards", rewards);
  rewards = ReadSeriesRewards(io);
}

SeriesLoginSettings LoadSeriesLoginSettings(const SettingsReader& files) {
  constexpr std::string_view PATH = "/common/activity/series_login.csv";
  std::map<int, std::map<int, SeriesLoginRow>> byDay;
  files.ForEachRecord(PATH, [&](const Value& cells, const Place& place) {
    if (!cells["id"].AsNumber()) return;
    const Number* day = cells["day"].AsNumber();
    Ensure(day && *day > 0, Text(PATH, ":day必须为大于0的数字"));
    const auto row = Decode<SeriesLoginRow>(cells, place);
    byDay[row.id][row.day] = row;
  });

  SeriesLoginSettings series;
  for (const auto& [id, days] : byDay) {
    // Days are distinct and above 0, so the count equals the last day only when none is missing:
    // 1, 2, 4 gives 3 against 4 and fails. Day n therefore sits at index n - 1.
    Ensure(Count(days) == days.rbegin()->first, Text(PATH, ":id为", id, "的连续登录活动day配置有问题"));
    for (const auto& [day, row] : days) series[id].push_back(row);
  }
  return series;
}

}  // namespace perlan::core
