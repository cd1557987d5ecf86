// The settings of the lesson mini-games.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "base/codec.h"

namespace perlan {
class SettingsReader;
}

namespace perlan::core {

// So many plays of a stage each day cost cash; the later ones cost diamonds.
inline constexpr int STAGE_DAILY_TIME_LIMIT = 3;
inline constexpr Number STAGE_ENTER_COST_MONEY1 = 100;
inline constexpr Number STAGE_FINISH_COST_MONEY2 = 5;
inline constexpr int STAGE_RANK_MAX = 3;

// What one rank at one difficulty takes and gives.
struct StageRankSetting {
  int difficulty = 0;
  int rank = 0;
  Number score = 0;
  int wisdom = 0;
  int beauty = 0;
  int elegance = 0;
  int acting = 0;
  Number reward_energy = 0;

  void Describe(Fields& io);
};

struct StageSetting {
  int id = 0;
  int req_lv = 1;
  int daily_tip = 0;
  std::array<int, 2> unlock{};                           // the finishes that open difficulties 2 and 3
  std::map<int, std::map<int, StageRankSetting>> stage;  // by difficulty and rank

  const StageRankSetting* FindRank(int difficulty, int rank) const;

  void Describe(Fields& io);
};

struct StageSettings {
  std::map<int, StageSetting> stages;
  std::vector<Number> diamondPrices;  // of a day's first diamond-priced play, its second ...; the last repeats

  static StageSettings Load(const SettingsReader& files);
};

}  // namespace perlan::core
