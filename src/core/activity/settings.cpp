/*
 * Reads the activity tables into maps and lists, and checks them on the way so that a bad row is
 * reported with its path and column. LoadChecked insists on a positive id in every row, while
 * ForEachNumberedRow passes over rows without a numeric one and feeds the loaders that join parent
 * and child tables. Parents have to be loaded before their children, since a child is attached by
 * the id it shares with its parent. The static Load functions at the end put each group together.
 */
#include "core/activity/settings.h"

#include <climits>

#include "base/text.h"
#include "common/time.h"
#include "core/activity/constants.h"
#include "core/core.h"
#include "core/player/player.h"

namespace perlan::core {
namespace {

// Works on the raw cells, so it has to run before Decode to get its own message in first. An empty
// or text cell fails as 0 does, because AsNumber gives null for it.
void EnsurePositive(std::string_view path, const Value& cells, std::initializer_list<std::string_view> columns) {
  for (const std::string_view column : columns) {
    const Number* number = cells[column].AsNumber();
    if (!number || *number <= 0) Fail(Text(path, ":", column, "必须为大于0的数字"));
  }
}

// The checks go id, present, positive, and the first that fails names the column. A repeated id is
// no error: the later row replaces the earlier.
template <class Row>
std::map<int, Row> LoadChecked(const SettingsReader& files, std::string_view path, std::string_view positive,
                               std::string_view present = "id") {
  std::map<int, Row> rows;
  files.ForEachRecord(path, [&](const Value& cells, const Place& place) {
    EnsurePositive(path, cells, {"id"});
    if (cells[present].IsNull()) Fail(Text(path, ":", present, "不能为空！"));
    EnsurePositive(path, cells, {positive});
    const Row row = Decode<Row>(cells, place);
    rows[row.id] = row;
  });
  return rows;
}

// In these files a row without a numeric id is a remark.
template <class Visit>
void ForEachNumberedRow(const SettingsReader& files, std::string_view path, Visit visit) {
  files.ForEachRecord(path, [&](const Value& cells, const Place& place) {
    if (cells["id"].AsNumber()) visit(Decode<int>(cells["id"], place.Member("id")), cells, place);
  });
}

template <class Row>
std::map<int, Row> LoadParents(const SettingsReader& files, std::string_view path) {
  std::map<int, Row> rows;
  ForEachNumberedRow(files, path,
                     [&](int id, const Value& cells, const Place& place) { rows[id] = Decode<Row>(cells, place); });
  return rows;
}

// The id of a child row names its parent, so several rows may share one. A row whose parent is not
// in the map is skipped without a message, and the rest keep the order of the file.
template <class Parent, class Child>
void LoadChildren(const SettingsReader& files, std::string_view path, std::map<int, Parent>& parents,
                  std::vector<Child> Parent::*list) {
  ForEachNumberedRow(files, path, [&](int id, const Value& cells, const Place& place) {
    if (Parent* parent = Find(parents, id)) (parent->*list).push_back(Decode<Child>(cells, place));
  });
}

template <class Draw>
std::map<int, Draw> LoadDraws(const SettingsReader& files, std::string_view path, std::string_view prizesPath) {
  std::map<int, Draw> draws = LoadParents<Draw>(files, path);
  LoadChildren(files, prizesPath, draws, &Draw::reward_list);
  // Prizes without a place above 0 go last and are not dropped, and the stable sort keeps their
  // file order. Places 3, 0, 1, 0 come out as 1, 3 and then the two zeros as they stood.
  const auto place = [](const DrawPrizeSetting& prize) { return prize.pos > 0 ? prize.pos : INT_MAX; };
  for (auto& [id, draw] : draws) {
    std::stable_sort(draw.reward_list.begin(), draw.reward_list.end(),
                     [&](const auto& a, const auto& b) { return place(a) < place(b); });
  }
  return draws;
}

TimeStamp ReadDate(const Core& core, const Value& cells, const Place& place, std::string_view column) {
  const Place at = place.Member(column);
  const std::optional<TimeStamp> date = Time::MakeTime(core.calendar, Decode<std::string>(cells[column], at));
  // The return below relies on Fail not coming back, as date is empty in this case.
  if (!date) at.Fail("not a date");
  return *date;
}

void LoadVipLevels(const Core& core, VipSettings& all) {
  constexpr std::string_view PATH = "/common/activity/vip_level.csv";
  core.settings.ForEachRecord(PATH, [&](const Value& cells, const Place& place) {
    VipLevelSetting row = Decode<VipLevelSetting>(cells, place);
    // Starting from the raw cells keeps the columns that Describe does not name. The encoded row
    // then brings in defaults and flags as bools, which the loop below looks for.
    row.columns = *cells.AsRecord();
    row.columns.Merge(*Encode(row).AsRecord());
    for (const auto& [name, value] : row.columns) {
      // emplace leaves an existing key alone, so the first row in the file that has the right
      // decides. Set in the rows for levels 3 and 4, in that order, it starts at 3.
      if (value == true) all.vipRightStarts.emplace(name, row.vip);
    }
    all.vipLevels[row.vip] = row;
  });
  // Tested once the whole file is read, as a level may be missing only then. Both 0 and
  // ACT_MAX_VIP_LV need a row.
  for (int level = 0; level <= ACT_MAX_VIP_LV; ++level) {
    if (!all.vipLevels.contains(level)) Place::InSettings(PATH).Fail(Text("no row for level ", level));
  }
}

void LoadSigninMonths(const Core& core, DailyRewardSettings& all) {
  core.settings.ForEachRecord("/common/activity/daily_signin.csv", [&](const Value& cells, const Place& place) {
    DailySigninSetting row = Decode<DailySigninSetting>(cells, place);
    const CalendarTime date = Time::BuildTime(core.calendar, ReadDate(core, cells, place, "date"));
    row.day = date.nDay;
    all.signinMonths[{date.nYear, date.nMon}][date.nDay] = std::move(row);
  });
}

void LoadFestivals(const Core& core, DailyRewardSettings& all) {
  core.settings.ForEachRecord("/common/activity/festival_activity.csv", [&](const Value& cells, const Place& place) {
    FestivalActivitySetting row = Decode<FestivalActivitySetting>(cells, place);
    row.start_date = ReadDate(core, cells, place, "start_date");
    row.end_date = ReadDate(core, cells, place, "end_date");
    // Equal days pass, so a festival may last a single day.
    if (Time::CompareDay(row.start_date, row.end_date) > 0) place.Member("start_date").Fail("after the end");
    all.festivals.push_back(std::move(row));
  });
}

std::map<int, JigsawSetting> LoadJigsaws(const SettingsReader& files) {
  auto jigsaws = LoadParents<JigsawSetting>(files, "/common/activity/jigsaw.csv");
  LoadChildren(files, "/common/activity/jigsaw_fragment.csv", jigsaws, &JigsawSetting::item_list);
  for (auto& [id, jigsaw] : jigsaws) {
    std::map<int, JigsawFragment> byPlace;
    // The exchange empties item_list while the loop walks the old one, so it can be refilled in
    // the order of pos. Places 2, 0, 1, 2 leave two fragments: 1 and the later 2.
    for (const JigsawFragment& fragment : std::exchange(jigsaw.item_list, {})) {
      if (fragment.pos > 0) byPlace[fragment.pos] = fragment;
    }
    for (const auto& [pos, fragment] : byPlace) jigsaw.item_list.push_back(fragment);
  }
  return jigsaws;
}

std::map<int, CostLuckySetting> LoadCostLuckies(const SettingsReader& files) {
  auto draws =
      LoadDraws<CostLuckySetting>(files, "/common/activity/cost_lucky.csv", "/common/activity/cost_lucky_reward.csv");
  LoadChildren(files, "/common/activity/cost_lucky_acc_reward.csv", draws, &CostLuckySetting::acc_list);
  for (auto& [id, draw] : draws) {
    // acc_list keeps repeated rows in file order, while in the table a repeated index leaves only
    // the later one.
    for (const CostLuckyAccReward& reward : draw.acc_list) draw.acc_table[reward.index] = reward;
  }
  return draws;
}

void LoadSeriesRecharges(const SettingsReader& files, ActivitySettings& all) {
  constexpr std::string_view PATH = "/common/activity/series_recharge.csv";
  ForEachNumberedRow(files, PATH, [&](int id, const Value& cells, const Place& place) {
    EnsurePositive(PATH, cells, {"day", "need_recharge"});
    const auto row = Decode<SeriesRechargeSetting>(cells, place);
    all.seriesRecharges[id][row.day] = row;
  });
  for (const auto& [id, days] : all.seriesRecharges) {
    // Days are above 0 and distinct as keys, so the last equals their number only when they run
    // from 1 without a gap. Days 1, 2, 3 pass with 3 against 3, and 1, 2, 4 fail with 4 against 3.
    if (days.rbegin()->first != Count(days)) Fail(Text(PATH, ":id为", id, "的连续充值活动day配置有问题"));
  }
}

}  // namespace

ActivitySettings ActivitySettings::Load(const Core& core) {
  const SettingsReader& files = core.settings;
  ActivitySettings all;
  all.boutiqueItems = files.Rows<BoutiqueItemSetting>("/common/activity/boutique_item.csv");
  LoadSeriesRecharges(files, all);
  return all;
}

VipSettings VipSettings::Load(const Core& core) {
  const SettingsReader& files = core.settings;
  VipSettings all;
  LoadVipLevels(core, all);
  all.vipPacks = files.RowsBy("/common/activity/vip_packs_female.csv", &VipPackSetting::vip);
  // Describe has no way to the player, so the text is transformed here, and Player has to be ready
  // for that by the time this runs.
  for (auto& [level, pack] : all.vipPacks) pack.desc = core.Get<Player>().TransformString(pack.desc);
  all.vipWelfares = LoadChecked<VipWelfareSetting>(files, "/common/activity/vip_welfare.csv", "req_vip");
  return all;
}

DailyRewardSettings DailyRewardSettings::Load(const Core& core) {
  const SettingsReader& files = core.settings;
  DailyRewardSettings all;
  all.loginRewards = files.RowsBy("/common/activity/login_reward.csv", &LoginRewardSetting::day);
  files.ForEachRecord("/common/activity/readbook.csv", [&](const Value& cells, const Place& place) {
    all.books.push_back(Decode<std::string>(cells["name"], place.Member("name")));
  });
  LoadSigninMonths(core, all);
  LoadFestivals(core, all);
  all.dailyActives = LoadChecked<DailyActiveSetting>(files, "/common/activity/daily_active.csv", "point", "type");
  all.dailyActiveRewards =
      LoadChecked<DailyActiveReward>(files, "/common/activity/daily_active_reward.csv", "need_point");
  return all;
}

DrawSettings DrawSettings::Load(const Core& core) {
  const SettingsReader& files = core.settings;
  DrawSettings all;
  all.circleDraws = LoadDraws<CircleDrawSetting>(files, "/common/activity/circle_draw.csv",
                                                 "/common/activity/circle_draw_reward.csv");
  all.costLuckies = LoadCostLuckies(files);
  ForEachNumberedRow(files, "/common/activity/lucky_cat.csv", [&](int id, const Value& cells, const Place&) {
    // Rows that share an id gather in file order, each kept as its raw record instead of a typed
    // row.
    all.luckyCatChances[id].push_back(*cells.AsRecord());
  });
  return all;
}

std::map<int, JigsawSetting> LoadJigsawSettings(const Core& core) { return LoadJigsaws(core.settings); }

std::vector<SceneEffectSetting> LoadSceneEffectSettings(const Core& core) {
  auto effects = core.settings.Rows<SceneEffectSetting>("/common/activity/scene_effect.csv");
  for (SceneEffectSetting& effect : effects) effect.desc = core.Get<Player>().TransformString(effect.desc);
  return effects;
}

std::vector<ChatPopSetting> LoadChatPopSettings(const Core& core) {
  return core.settings.Rows<ChatPopSetting>("/common/activity/chat_pop.csv");
}

}  // namespace perlan::core
