/*
 * Reads the settings files of dates into one DateSettings and checks the rows on the way in.
 * DateSettings::Load takes the star table first and reads a folder for each star it keeps, then
 * the spot list with a bubble table for each spot, and last the grid that says which star may go
 * to which spot. The grid must come after the spots, because its columns are named after their
 * ids. The Describe methods name the columns of a row and the limits its values must keep.
 */
#include "core/date/settings.h"

#include <tuple>

#include "base/text.h"
#include "core/shared/text_rows.h"
#include "core/star/star.h"

namespace perlan::core {
namespace {

constexpr int MAX_TROUBLE_MATERIALS = 4;

// One numbered pair of material columns. The count starts at 1, so a row that gives only an id
// asks for one piece.
struct TroubleMaterial {
  ItemStack stack{.count = 1};
  int slot = 0;

  void Describe(Fields& io) {
    slot = io.number();
    io.Required("require_item#_id", stack.id);
    io.Optional("require_item#_count", stack.count);
  }
};

DateSetting LoadStar(const Core& core, const std::string& folder) {
  DateSetting setting;
  const std::string events = folder + "event.csv";
  setting.event = TextRows<DateEvent>(core, events);
  if (setting.event.empty()) Place::InSettings(events).Fail("no events");
  setting.stage = core.settings.Json<std::vector<DateStage>>(folder + "stage.json");
  return setting;
}

std::vector<DateTroubleSetting> LoadTroubles(const SettingsReader& files, const std::string& path) {
  // The file may be absent; the star then has an empty list and no trouble comes up.
  if (!files.Exists(path)) return {};
  auto rows = files.Rows<DateTroubleSetting>(path);
  // Date::CheckNowTrouble tests only the next trouble in this order, so a row out of place would
  // hold back those behind it. Rows at (2, 0) and (1, 50) become (1, 50), (2, 0). Equal rows keep
  // their file order, and so their numbers, which the players' records refer to.
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return std::tuple(row.favor_level, row.favor); });
  return rows;
}

}  // namespace

void DateEvent::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("dialog", dialog);
  DescribeChatOptions(io, options);
}

void DateGrade::Describe(Fields& io) {
  CompanyEndReward::Describe(io);
  io.Required("req_star", req_star);
  io.Check(req_star > 0, "req_star", "not above 0");
}

void DateStage::Describe(Fields& io) {
  io.Required("pop", pop);
  io.Required("star_reward", star_reward);
  // Four grades are refused, five or more pass.
  io.Check(Count(star_reward) >= DATE_STAR_MAX, "star_reward", "too few grades");
  io.Optional("event_right", event_right);
  io.Optional("event_wrong", event_wrong);
  io.Required("timeout", timeout);
  io.Check(timeout >= 0, "timeout", "negative");
}

void DateTroubleSetting::Describe(Fields& io) {
  io.Required("display_id", display_id);
  std::vector<TroubleMaterial> columns;
  io.Numbered("require_item#_id", columns, MAX_TROUBLE_MATERIALS);
  // The two lists run in parallel: material_slots[i] is the column of materials[i], so they must
  // grow together.
  for (const TroubleMaterial& column : columns) {
    materials.push_back(column.stack);
    material_slots.push_back(column.slot);
  }
  DescribeAmount(io, "reward_money1", reward_money1);
  DescribeAmount(io, "reward_money2", reward_money2);
  DescribeAmount(io, "reward_energy", reward_energy);
  io.Optional("reward_costume", reward_costume);
  io.Optional("reward_item_id", reward_item_id);
  io.Optional("reward_item_count", reward_item_count);
  io.Check(reward_item_count >= 0, "reward_item_count", "negative");
  io.Optional("favor_level", favor_level);
  io.Optional("favor", favor);
  io.Optional("date_call", date_call);
  io.Optional("date_reply", date_reply);
}

void SpotSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("req_rank", req_rank);
}

DateSettings DateSettings::Load(const Core& core) {
  const SettingsReader& files = core.settings;
  DateSettings all;
  for (const auto& [id, star] : core.Get<Star>().GetStarSetting()) {
    // These stars get no entry at all, neither in stars nor in troubles.
    if (star.belong) continue;
    const std::string folder = Text("/common/date/", *star.name, "/");
    all.stars[id] = LoadStar(core, folder);
    if (star.special) all.troubles[id] = LoadTroubles(files, folder + "help.csv");
  }

  all.spots = files.RowsBy("/common/date/spotlist.csv", &SpotSetting::id);
  for (auto& [id, spot] : all.spots) {
    const std::string path = Text("/common/date/spot_", id, ".csv");
    spot.pop = PopsByPosition(TextRows<PopSetting>(core, path));
    if (spot.pop.empty()) Place::InSettings(path).Fail("no bubbles");
  }

  files.ForEachRecord("/common/date/starspot.csv", [&](const Value& cells, const Place& place) {
    std::map<int, bool>& allowed = all.starSpots[Decode<int>(cells["starid"], place.Member("starid"))];
    // Every known spot gets an entry, true or false. What counts is whether the cell is null, not
    // what it says: spot 3 is looked up in column spot_3.
    for (const auto& [id, spot] : all.spots) allowed[id] = !cells[Text("spot_", id)].IsNull();
  });
  return all;
}

}  // namespace perlan::core
