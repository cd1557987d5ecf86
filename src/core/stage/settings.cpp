/*
 * Reads the lesson games' tables into one structure. The stage list comes first, because its ids
 * name the rank files, whose rows are then filed under their stage by difficulty and rank. The
 * diamond prices are a plain list in which the order of the rows carries the meaning.
 */
#include "core/stage/settings.h"

#include "base/lists.h"
#include "base/text.h"
#include "common/settings.h"

namespace perlan::core {

void StageRankSetting::Describe(Fields& io) {
  io.Required("difficulty", difficulty);
  io.Required("rank", rank);
  io.Optional("score", score);
  io.Optional("wisdom", wisdom);
  io.Optional("beauty", beauty);
  io.Optional("elegance", elegance);
  io.Optional("acting", acting);
  io.Optional("reward_energy", reward_energy);
  // A row that leaves the score out keeps 0 and fails here, so a score of 0 never reaches a rank.
  io.Check(score > 0, "score", "not above 0");
}

const StageRankSetting* StageSetting::FindRank(int difficulty, int rank) const {
  const auto* ranks = Find(stage, difficulty);
  return ranks ? Find(*ranks, rank) : nullptr;
}

void StageSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("req_lv", req_lv);
  io.Optional("daily_tip", daily_tip);
  io.Optional("unlock1", unlock[0]);
  io.Optional("unlock2", unlock[1]);
}

StageSettings StageSettings::Load(const SettingsReader& files) {
  StageSettings all;
  all.stages = files.RowsBy("/common/stage/stagelist.csv", &StageSetting::id);
  for (auto& [id, setting] : all.stages) {
    for (const StageRankSetting& row : files.Rows<StageRankSetting>(Text("/common/stage/stage_", id, ".csv"))) {
      setting.stage[row.difficulty][row.rank] = row;
    }
  }

  constexpr std::string_view PRICES = "/common/stage/cost_money2.csv";
  files.ForEachPlainRow(PRICES, [&](const Value& cells, const Place& place) {
    const Value* first = Nth(*cells.AsList(), 1);
    // An empty cell becomes a price of 0 and isn't skipped, so that the later rows keep their
    // places.
    all.diamondPrices.push_back(first && !first->IsNull() ? Decode<Number>(*first, place) : 0);
  });
  // GetStageCost reads the last price without a test, so there has to be at least one.
  Ensure(!all.diamondPrices.empty(), Text(PRICES, ": no rows"));
  return all;
}

}  // namespace perlan::core
