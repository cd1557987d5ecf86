/*
 * Reads the tables of stars, favour thresholds, costumes, care rewards and celebrities into one
 * StarSettings. The stars must be loaded before the celebrities, whose rows are attached to a star
 * already in the map. Costume rows are checked against the avatar's catalogue, and replies go
 * through the player's text transformation, so both of those must be usable by then. A row that
 * points to an unknown costume or star is reported at its place in the table.
 */
#include "core/star/settings.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/avatar/avatar.h"
#include "core/shared/bubbles.h"
#include "core/shared/completion.h"
#include "core/shared/text_rows.h"

namespace perlan::core {
namespace {

constexpr int MAX_EXCLUSIVE_STARS = 10;

// A rank needs at least 6 thresholds, one for each level below the top 7. With only four given,
// the error names favor_lv_5, the first one missing.
struct RankFavorRow {
  int rank = 0;
  std::vector<Number> thresholds;

  void Describe(auto& io) {
    io.Required("rank", rank);
    io.Numbered("favor_lv_#", thresholds);
    io.Check(Count(thresholds) >= STAR_MAX_FAVOR_LEVEL - 1, Text("favor_lv_", thresholds.size() + 1), "missing");
  }
};

// The chance is read first, because a row without a positive one ends there and may leave its item
// columns empty.
struct CareRewardRow {
  ItemStack item;
  Number chance = 0;

  void Describe(auto& io) {
    io.Optional("chance", chance);
    if (chance <= 0) return;
    io.Required("item_id", item.id);
    io.Required("count", item.count);
  }
};

// A file that does not exist and one without rows both give nothing; rows after the first are
// ignored.
template <class Row>
std::optional<Row> FirstRowIfAny(const Core& core, const std::string& path) {
  if (!core.settings.Exists(path)) return std::nullopt;
  const std::vector<Row> rows = TextRows<Row>(core, path);
  if (rows.empty()) return std::nullopt;
  return rows.front();
}

// Needs a star with a name, since the name is part of the path. A star with belong set skips the
// party chat and date news but still gets its voices. Without a chat file the star has an empty
// StarPartyChat, while date_news stays unset.
void LoadFolder(const Core& core, StarSetting& star) {
  const std::string folder = Text("/common/star/", *star.name, "/");
  if (!star.belong) {
    star.party_chat = FirstRowIfAny<StarPartyChat>(core, folder + "party_chat.csv").value_or(StarPartyChat{});
    star.date_news = FirstRowIfAny<StarDateNews>(core, folder + "date_news.csv");
  }
  const std::string voices = folder + "voice_list.csv";
  if (!core.settings.Exists(voices)) return;
  core.settings.ForEachPlainRow(voices, [&](const Value& cells, const Place& place) {
    // Rows too short to hold a clip are passed over.
    if (const Value* clip = Nth(*cells.AsList(), 1)) star.voice_list.push_back(Decode<std::string>(*clip, place));
  });
}

void LoadStars(const Core& core, StarSettings& all) {
  for (StarSetting& star : core.settings.Rows<StarSetting>("/common/star/star_list.csv")) {
    if (star.date_reply) star.date_reply = core.Get<Player>().TransformString(*star.date_reply);
    if (star.name) LoadFolder(core, star);
    star.pic = "image/ui/star/" + star.pic;
    // Up to three NPCs lead back to the same star. If two stars name the same NPC, the later row
    // wins.
    for (std::optional<int> npc : {std::optional(star.npcid), star.follow_npcid, star.static_npcid}) {
      if (npc) all.starOfNpc[*npc] = star.id;
    }
    // Stored last, because the map takes a copy and changes made to the row afterwards would not
    // reach it.
    all.stars[star.id] = star;
  }
}

// A star costume takes its sex and class from the costume catalogue.
void LoadCostumes(const Core& core, StarSettings& all) {
  std::vector<StarCostumeSetting> rows;
  core.settings.ForEachRow<StarCostumeSetting>("/common/star/star_costume.csv",
                                               [&](const StarCostumeSetting& row, const Place& place) {
                                                 // Caught while loading, so that a costume without a
                                                 // catalogue entry, whose sex Fits could not compare,
                                                 // does not get into the list.
                                                 if (!core.Get<Avatar>().GetCostumeSetting(row.id)) {
                                                   place.Member("id").Fail("no such costume");
                                                 }
                                                 rows.push_back(row);
                                               });
  // The stable sort keeps the table's order among equal levels: rows needing 3, 1, 3 come out as
  // the second, the first, the third. costumeOrder carries this order on, as the map is sorted by
  // id.
  std::ranges::stable_sort(rows, {}, &StarCostumeSetting::req_favor_lv);
  for (const StarCostumeSetting& row : rows) {
    all.costumeOrder.push_back(row.id);
    all.costumes[row.id] = row;
  }
}

// Each bound is the sum of the chances so far: 5, 0 and 15 give the bounds 5 and 20, with the zero
// row left out. LotLuckCareStar needs them rising and takes the last as the total.
std::vector<CareRouletteEntry> LoadCareRoulette(const SettingsReader& files) {
  std::vector<CareRouletteEntry> roulette;
  Number total = 0;
  for (const CareRewardRow& row : files.Rows<CareRewardRow>("/common/star/drop_reward.csv")) {
    if (row.chance > 0) roulette.push_back({row.item, total += row.chance});
  }
  return roulette;
}

}  // namespace

void SpecialStarSetting::Describe(Fields& io) {
  io.Required("id", id);
  DescribeAmount(io, "unlock_money2", unlock_money2);
  // The slots are filled in turn from favor_1_level, favor_2_level and so on; a missing column
  // leaves its slot at the default.
  for (int level = 1; int& required : favor_level) io.Optional(Text("favor_", level++, "_level"), required);
  io.Optional("max_level", max_level);
}

void StarPartyChat::Describe(Fields& io) {
  io.Optional("first", first);
  io.Optional("normal", normal);
  io.Optional("unfamiliar", unfamiliar);
}

void StarDateNews::Describe(Fields& io) {
  io.Optional("news_title", news_title);
  // Grades start at 0, and a grade without a column keeps its default content.
  for (int grade = 0; grade <= GRADE_PERFECT; ++grade) {
    const std::string column = Text("news_star", grade, "_content");
    if (io.Has(column)) io.Required(column, content[grade]);
  }
}

void StarSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("name", name);
  io.Required("npcid", npcid);
  io.Optional("follow_npcid", follow_npcid);
  io.Optional("static_npcid", static_npcid);
  io.Required("pic", pic);
  io.Optional("belong", belong);
  io.Optional("desc", desc);
  io.Optional("date_call", date_call);
  io.Optional("date_reply", date_reply);
  io.Optional("care_interval", care_interval);
  io.Optional("care_energy", care_energy);
  io.Optional("married_signal", married_signal);
  io.Optional("accept_property", accept_property);
  io.Optional("dependtask", dependtask);
  io.Optional("marrydesc", marrydesc);
  // Only a star with belong set may go without a name. A care interval needs its energy column
  // too, because a care pays out that amount.
  io.Check(name || belong, "name", "missing");
  io.Check(!care_interval || io.Has("care_energy"), "care_energy", "missing");
}

void StarCostumeSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("req_favor_lv", req_favor_lv);
  io.Optional("req_lv", req_lv);
  io.Optional("req_rank", req_rank);
  DescribeAmount(io, "price1", price1);
  DescribeAmount(io, "price2", price2);
  DescribeAmount(io, "fame", fame);
  io.Optional("favor", favor);
  DescribeSwitch(io, "non_buy", non_buy);
  io.Optional("item_count", item_count);
  std::vector<int> stars;
  // Gathered in a vector first, as the columns are numbered; the set then drops repeats. With no
  // star named it stays empty, which Fits reads as no restriction.
  io.Numbered("star_exclusive_#", stars, MAX_EXCLUSIVE_STARS);
  star_exclusive.insert(stars.begin(), stars.end());
}

StarSettings StarSettings::Load(const Core& core) {
  const SettingsReader& files = core.settings;
  StarSettings all;
  for (const RankFavorRow& row : files.Rows<RankFavorRow>("/common/star/rank_favor.csv")) {
    all.rankFavor[row.rank] = row.thresholds;
  }
  LoadStars(core, all);
  LoadCostumes(core, all);
  all.careRoulette = LoadCareRoulette(files);
  // The celebrities keep the order of their table, and each star gets its special part here. That
  // part is what marks it as a celebrity elsewhere, for example to exempt it from decay.
  files.ForEachRow<SpecialStarSetting>("/common/star/special_star_list.csv", [&](const auto& row, const Place& place) {
    StarSetting* star = Find(all.stars, row.id);
    if (!star) place.Member("id").Fail("no such star");
    star->special = row;
    all.celebrities.push_back(row.id);
  });
  return all;
}

}  // namespace perlan::core
