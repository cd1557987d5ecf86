// The themes of magazine shoots, their rules and their rewards.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/codec.h"
#include "core/constants.h"
#include "core/estimate/record.h"
#include "core/shared/bubbles.h"

namespace perlan {
class SettingsReader;
}

namespace perlan::core {

inline constexpr int ESTIMATE_GROUP_MIN = 2;
inline constexpr int ESTIMATE_GROUP_MAX = 14;
inline constexpr Number ESTIMATE_DEPOSIT = 10;    // diamonds for an extra shoot
inline constexpr Number ESTIMATE_ADVANCED = 500;  // cash for the advanced tip
inline constexpr Number ESTIMATE_SUPER = 5;       // diamonds for the super tip

struct EstimateTheme {
  int id = 0;
  std::string name;  // its folder
  int req_lv = 0;
  std::optional<Sex> baby_sex;  // of the child that takes part
  Number baby_close = 0;
  int baby_level = 0;
  std::optional<std::string> property;

  void Describe(Fields& io);
};

// A matching set of pieces.
struct EstimateGroup {
  std::vector<int> id;

  void Describe(Fields& io);
};

struct EstimateRule {
  std::vector<std::string> tips;  // the free, the advanced and the super tip
  std::set<int> forbid_id;
  std::vector<int> forbid_class;
  std::vector<EstimateGroup> cond_5;
  std::vector<EstimateGroup> cond_4;

  void Describe(Fields& io);
};

struct EstimateRewardRow {
  int star = 0;
  Number reward_energy = 0;
  Number reward_money1 = 0;
  Number reward_money2 = 0;
  Number fame = 0;

  void Describe(Fields& io);
};
// By star, less one.
using EstimateRewardRows = std::array<EstimateRewardRow, ESTIMATE_STAR_MAX>;

struct EstimateSetting {
  EstimateRule rule;
  EstimateRewardRows clear_reward;  // what reaching each star for the first time adds
  std::optional<FigurePosition> player_position;
  std::optional<FigurePosition> child1_position;

  static EstimateSetting Load(const SettingsReader& files, const EstimateTheme& theme);
};

EstimateRewardRows LoadEstimateRewards(const SettingsReader& files, std::string_view path);

}  // namespace perlan::core
