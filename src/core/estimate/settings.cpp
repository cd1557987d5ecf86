/*
 * Reads the settings of the shoots into typed rows and refuses data that breaks their rules. The
 * Describe methods tie fields to their keys and add the checks that a type alone can't express.
 * EstimateSetting::Load builds a folder path from the theme's name and joins three files from it:
 * the rule, the rewards and the positions of the figures.
 */
#include "core/estimate/settings.h"

#include "base/lists.h"
#include "base/text.h"
#include "common/settings.h"
#include "core/shared/columns.h"

namespace perlan::core {
namespace {

struct Positions {
  std::optional<FigurePosition> player;
  std::optional<FigurePosition> child;

  void Describe(auto& io) {
    io.Optional("player_position", player);
    io.Optional("child1_position", child);
  }
};

}  // namespace

void EstimateTheme::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("name", name);
  io.Optional("req_lv", req_lv);
  // Where this ends up empty, IsThemeOpen ignores baby_close and baby_level as well.
  baby_sex = TryDecode<Sex>(io.Raw("baby_sex"));
  io.Optional("baby_close", baby_close);
  io.Optional("baby_level", baby_level);
  io.Optional("property", property);
}

void EstimateGroup::Describe(Fields& io) {
  io.Required("id", id);
  io.Check(Count(id) >= ESTIMATE_GROUP_MIN && Count(id) <= ESTIMATE_GROUP_MAX, "id", "not 2 to 14 pieces");
}

void EstimateRule::Describe(Fields& io) {
  io.Required("tips", tips);
  io.Check(tips.size() == 3, "tips", "not three texts");
  io.Optional("forbid_id", forbid_id);
  io.Optional("forbid_class", forbid_class);
  io.Required("cond_5", cond_5);
  io.Required("cond_4", cond_4);
}

void EstimateRewardRow::Describe(Fields& io) {
  io.Required("star", star);
  DescribeAmount(io, "reward_energy", reward_energy);
  DescribeAmount(io, "reward_money1", reward_money1);
  DescribeAmount(io, "reward_money2", reward_money2);
  DescribeAmount(io, "fame", fame);
}

EstimateRewardRows LoadEstimateRewards(const SettingsReader& files, std::string_view path) {
  const auto byStar = files.RowsBy(path, &EstimateRewardRow::star);
  EstimateRewardRows rows;
  // Rows are found by their star, so their order in the file doesn't matter: star 1 lands in
  // rows[0]. A gap is reported here, before at() could meet a missing key.
  for (int star = 1; star <= ESTIMATE_STAR_MAX; ++star) {
    if (!byStar.contains(star)) Place::InSettings(path).Fail(Text("no row for star ", star));
    rows[star - 1] = byStar.at(star);
  }
  return rows;
}

EstimateSetting EstimateSetting::Load(const SettingsReader& files, const EstimateTheme& theme) {
  const std::string folder = Text("/common/estimate/", theme.name, "/");
  const Positions positions = files.Ini<Positions>(folder + "misc.ini");
  return {files.Json<EstimateRule>(folder + "rule.json"), LoadEstimateRewards(files, folder + "clear_reward.csv"),
          positions.player, positions.child};
}

}  // namespace perlan::core
