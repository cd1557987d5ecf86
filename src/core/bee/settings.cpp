/*
 * Reads the party club's tables into one BeeSettings. Load walks the files, and the Describe
 * methods name each row's columns, fill in defaults and check values. The games are read before
 * the openings, because an opening must belong to a known game and the game's max_open_count sets
 * how far its list is filled out.
 */
#include "core/bee/settings.h"

#include "base/text.h"
#include "core/core.h"
#include "core/player/player.h"

namespace perlan::core {
namespace {

// More than any party gets.
constexpr Number UNREACHABLE_HOT = 100000000;

// An opening without a row of its own repeats the one before it.
std::vector<BeeOpening> ExpandOpenings(const BeeGameSetting& game, const std::map<int, BeeOpening>& rows) {
  std::vector<BeeOpening> openings;
  // Stands in for openings before the first row: they exist, but at a hot that no party reaches.
  BeeOpening last{.type = game.type, .count = 1, .need_hot = UNREACHABLE_HOT};
  int paid = 0;
  for (int count = 1; count <= game.max_open_count; ++count) {
    // With max_open_count 4, a free row for 1 and a row for 3 at price 20, opening 2 repeats 1 and
    // opening 4 repeats 3. Openings 3 and 4 get buy_count 1 and 2, and the count of the fourth
    // stays 3.
    last = FindOr(rows, count, last);
    if (last.cost_money2 > 0) last.buy_count = ++paid;
    openings.push_back(last);
  }
  return openings;
}

}  // namespace

void BeeSceneSetting::Describe(Fields& io) {
  io.Optional("scene", scene);
  io.Required("hold_scene", hold_scene);
  io.Optional("desc", desc);
  io.Optional("icon", icon);
  io.Optional("pic", pic);
  // The column may be missing, but the value may not be empty, so a missing one fails here with
  // its own message.
  io.Check(!scene.empty(), "scene", "派对场景配置-场景名格式错误");
  io.Check(!icon.empty(), "icon", "派对场景配置-图标格式错误");
  io.Check(!pic.empty(), "pic", "派对场景配置-示意图格式错误");
}

void BeeTypeSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("cost_money1", cost_money1);
  io.Optional("cost_money2", cost_money2);
  io.Optional("need_hot", need_hot);
  io.Required("hold_count", hold_count);
  io.Optional("reward_fame", reward_fame);
  io.Required("icon", icon);
  // Set after icon is read and before icon_hl is, so a row without a highlighted icon shows the
  // plain one.
  icon_hl = icon;
  io.Optional("icon_hl", icon_hl);
  io.Check(id > 0, "id", "not above 0");
  io.Check(hold_count > 0, "hold_count", "not above 0");
}

void BeeGameSetting::Describe(Fields& io) {
  io.Required("type", type);
  io.Optional("name", name);
  io.Optional("desc", desc);
  io.Optional("reward_exp", reward_exp);
  io.Optional("reward_hot", reward_hot);
  io.Optional("reward_fame", reward_fame);
  io.Optional("reward_high_level_exp", reward_high_level_exp);
  io.Optional("max_open_count", max_open_count);
  io.Required("prepare_second", prepare_second);
  io.Required("interval_second", interval_second);
  io.Required("question_count", question_count);
  io.Required("ui", ui);
  io.Required("img", img);
  io.Check(interval_second > 0, "interval_second", "not above 0");
}

void BeeOpening::Describe(Fields& io) {
  io.Required("type", type);
  io.Optional("count", count);
  io.Optional("cost_money2", cost_money2);
  io.Required("need_hot", need_hot);
}

void BeeGameQuestionSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("desc", desc);
  io.Flag("equal", equal);
  io.Check(id > 0, "id", "not above 0");
  for (const auto& [column, cell] : codec::RecordAt(io.source(), io.place())) {
    // Every column whose name starts with "right" adds one answer, so a question may have any
    // number. Lower case lets them be compared without regard to case.
    if (column.starts_with("right")) answers.push_back(ToLower(Decode<std::string>(cell, io.place().Member(column))));
  }
}

BeeSettings BeeSettings::Load(const Core& core) {
  const SettingsReader& files = core.settings;
  BeeSettings all;
  all.scenes = files.Rows<BeeSceneSetting>("/common/bee/bee_scene.csv");
  all.types = files.Rows<BeeTypeSetting>("/common/bee/bee_type.csv");
  all.games = files.RowsBy("/common/bee/bee_game_type.csv", &BeeGameSetting::type);

  std::map<BeeGameType, std::map<int, BeeOpening>> filed;
  files.ForEachRow<BeeOpening>("/common/bee/bee_game_buy.csv", [&](const BeeOpening& row, const Place& place) {
    if (!all.games.contains(row.type)) place.Member("type").Fail("no such game");
    // Of two rows with the same game and count, the later one wins.
    filed[row.type][row.count] = row;
  });
  // A game without any row gets no entry in openings at all.
  for (const auto& [type, rows] : filed) all.openings[type] = ExpandOpenings(all.games[type], rows);

  files.ForEachRecord("/common/bee/bee_game_1_problem.csv", [&](const Value& cells, const Place& place) {
    // The strings are transformed before decoding, so the answers are put in lower case in their
    // final wording.
    all.questions.push_back(Decode<BeeGameQuestionSetting>(core.Get<Player>().TransformStringInTable(cells), place));
  });
  return all;
}

}  // namespace perlan::core
