/*
 * Reads the CSV files about children into one BabySettings, which Load fills table by table and
 * returns. Small row types map the columns where a file's layout differs from the stored setting,
 * and the loaders then move their values into maps and lists. Lesson teachers and costumes are
 * looked up in Star, Npc and Avatar, so those need their settings first. A missing level, an
 * unknown star or costume, or an unreadable date is reported as a failure with its file or cell.
 */
#include "core/baby/settings.h"

#include "base/text.h"
#include "common/time.h"
#include "core/avatar/avatar.h"
#include "core/core.h"
#include "core/npc/npc.h"
#include "core/shared/columns.h"
#include "core/star/star.h"

namespace perlan::core {
namespace {

struct SkillLevelRow {
  int level = 0;
  PerSkill<Number> needs;

  void Describe(Fields& io) {
    io.Required("level", level);
    for (const ArtSkill skill : ART_SKILLS) io.Optional(ART_SKILL_WORDS[skill], needs[skill]);
  }
};

// The row fills the fields of BabyPopSetting itself, so a finished row can be assigned to one and
// loses nothing, as it adds no fields.
struct PopRow : BabyPopSetting {
  void Describe(Fields& io) {
    io.Required("id", id);
    io.Required("type", type);
    io.Optional("hit_num", hit_num);
    io.Optional("layer", layer);
    io.Optional("x", x);
    io.Optional("y", y);
    io.Optional("desc", desc);
  }
};

struct LessonPopRow : PopRow {
  void Describe(Fields& io) {
    PopRow::Describe(io);
    DescribeSwitch(io, "pop_dir", pop_dir);
    DescribeSwitch(io, "progress_dir", progress_dir);
    // LoadLessons casts the type and uses it as an index, so a bad one has to be caught here.
    io.Check(IsValid(static_cast<ArtSkill>(type)), "type", "no art skill");
  }
};

// The type is a dialog type here, so it isn't checked as a skill. The switches are on for a raw
// value of 1 alone.
struct ParkPopRow : PopRow {
  void Describe(Fields& io) {
    PopRow::Describe(io);
    pop_dir = io.Raw("pop_dir") == 1;
    progress_dir = io.Raw("progress_dir") == 1;
  }
};

struct ExtraLessonRow {
  Number cost_money2 = 0;

  void Describe(Fields& io) { DescribeAmount(io, "cost_money2", cost_money2); }
};

struct GrowUpRow {
  int level = 0;
  Number cost_money2 = 0;

  void Describe(Fields& io) {
    io.Required("level", level);
    io.Required("cost_money2", cost_money2);
    io.Check(level <= BABY_LEVEL_MAX_BABY, "level", "no level of a baby");
    io.Check(cost_money2 > 0, "cost_money2", "not above 0");
  }
};

// A gap up to BABY_LEVEL_MAX is refused at loading, because children rise one level at a time and
// need a row for each. Rows above that level are kept unchecked.
template <class Row>
std::map<int, Row> LoadLevels(const SettingsReader& files, std::string_view path) {
  std::map<int, Row> rows = files.RowsBy(path, &Row::level);
  for (int level = 1; level <= BABY_LEVEL_MAX; ++level) {
    Ensure(rows.contains(level), Text(path, ": no row for level ", level));
  }
  return rows;
}

TimeStamp ReadDate(const Core& core, const Value& cell, const Place& place) {
  const std::optional<TimeStamp> date = Time::MakeTime(core.calendar, Decode<std::string>(cell, place));
  if (!date) place.Fail("no date");
  return *date;
}

// The cell holds a star's id; the name and rank come from that star's NPC, and a missing star or
// NPC fails alike. Star 12 gets the picture image/ui/share/share_star_12, and an NPC without a
// rank gets 0.
LessonTeacher ReadTeacher(const Core& core, ArtSkill skill, const Value& cell, const Place& place) {
  const int starId = Decode<int>(cell, place);
  const StarSetting* star = core.Get<Star>().GetStarSetting(starId);
  const NpcSetting* npc = star ? core.Get<Npc>().GetNpcSetting(star->npcid) : nullptr;
  if (!npc) place.Fail("no such star");
  return {skill, starId, npc->name, npc->rank.value_or(0), Text("image/ui/share/share_star_", starId)};
}

void LoadLessons(const Core& core, BabySettings& all) {
  const SettingsReader& files = core.settings;
  files.ForEachRecord("/common/baby/lessonlist.csv", [&](const Value& cells, const Place& place) {
    LessonPeriod& period = all.lessonPeriods.emplace_back();
    period.begin_date = ReadDate(core, cells["begin_date"], place.Member("begin_date"));
    period.end_date = ReadDate(core, cells["end_date"], place.Member("end_date"));
    for (const ArtSkill skill : ART_SKILLS) {
      const std::string column = Text(ART_SKILL_WORDS[skill], "_star");
      period.teachers[skill] = ReadTeacher(core, skill, cells[column], place.Member(column));
    }
  });
  all.lessonRanks = files.RowsBy("/common/baby/lesson_rank_setting.csv", &LessonRankSetting::rank);

  constexpr std::string_view POPS = "/common/baby/lesson_pop.csv";
  for (const LessonPopRow& row : files.Rows<LessonPopRow>(POPS)) {
    // A repeated id replaces the earlier bubble of that skill, so the check below counts distinct
    // ids.
    all.lessonPops[static_cast<ArtSkill>(row.type)][row.id] = row;
  }
  for (const ArtSkill skill : ART_SKILLS) {
    Ensure(Count(all.lessonPops[skill]) >= BABY_LESSION_POP_COUNT, Text(POPS, ": too few bubbles of type ", skill));
  }

  for (const ExtraLessonRow& row : files.Rows<ExtraLessonRow>("/common/baby/buy_extra_lesson.csv")) {
    // The rows have no key, so their order in the file is the order of the prices.
    all.extraLessonPrices.push_back(row.cost_money2);
  }
}

void LoadCostumes(const Core& core, BabySettings& all) {
  core.settings.ForEachRow<BabyCostumeSetting>(
      "/common/baby/baby_costume.csv", [&](const BabyCostumeSetting& row, const Place& place) {
        const CostumeSetting* common = core.Get<Avatar>().GetCostumeSetting(row.id);
        if (!common) place.Member("id").Fail("no such costume");
        all.costumeRows[row.id] = row;
        // This copies the common costume, so the child's prices, level and fame don't touch the
        // Avatar's own settings.
        CostumeSetting& costume = all.costumes[row.id] = *common;
        costume.price1 = row.price1;
        costume.price2 = row.price2;
        costume.req_baby_lv = row.req_baby_lv;
        costume.fame = row.fame;
        costume.non_buy = row.non_buy;
      });
  // This waits until the rows are in, so that a repeated id is listed once. A costume without a
  // sex gets into no list.
  for (const auto& [id, costume] : all.costumes) {
    if (costume.sex) all.costumesBySex[*costume.sex].push_back(id);
  }
  const auto level = [&all](int id) { return all.costumeRows.at(id).req_baby_lv; };
  // The ids come in ascending order and the sort is stable, so they stay that way within a level:
  // 7 at level 3, 9 at level 1 and 12 at level 3 become 9, 7, 12.
  for (auto& [sex, ids] : all.costumesBySex) std::ranges::stable_sort(ids, {}, level);
}

}  // namespace

void BabyLevelSetting::Describe(Fields& io) {
  io.Required("level", level);
  DescribeAmount(io, "exp", exp);
  DescribeAmount(io, "reward_fame", reward_fame);
}

void BabyFoodSetting::Describe(Fields& io) {
  io.Required("count", count);
  io.Optional("name", name);
  DescribeAmount(io, "price", price);
  DescribeAmount(io, "exp", exp);
  DescribeAmount(io, "energy", energy);
}

void LessonRankSetting::Describe(Fields& io) {
  io.Required("rank", rank);
  DescribeAmount(io, "cost_money1", cost_money1);
  io.Numbered("favor#", favor);
}

void BabyCostumeSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("req_baby_lv", req_baby_lv);
  DescribeAmount(io, "price1", price1);
  DescribeAmount(io, "price2", price2);
  DescribeAmount(io, "fame", fame);
  DescribeSwitch(io, "non_buy", non_buy);
}

BabySettings BabySettings::Load(const Core& core) {
  const SettingsReader& files = core.settings;
  BabySettings all;
  all.levels = LoadLevels<BabyLevelSetting>(files, "/common/baby/level.csv");
  for (const auto& [level, row] : LoadLevels<SkillLevelRow>(files, "/common/baby/skill_level.csv")) {
    all.skillLevels[level] = row.needs;
  }
  all.babyFood = files.RowsBy("/common/baby/food.csv", &BabyFoodSetting::count);
  all.childFood = files.RowsBy("/common/baby/childfood.csv", &BabyFoodSetting::count);
  LoadLessons(core, all);
  for (const ParkPopRow& row : files.Rows<ParkPopRow>("/common/disney/pop.csv")) all.parkPops.push_back(row);
  for (const GrowUpRow& row : files.Rows<GrowUpRow>("/common/baby/baby_grow_up_cost.csv")) {
    all.growUpCosts[row.level] = row.cost_money2;
  }
  LoadCostumes(core, all);
  return all;
}

}  // namespace perlan::core
