/*
 * Loads the levels, shop goods and interview talks into one GuildSettings. Table rows are decoded
 * one by one and spread over lists and lookups, while each talk is a JSON tree of steps and
 * answers whose Describe methods call one another down to the last branch. Load needs the settings
 * reader and the Player to be ready in core, since the talks pass through the Player before they
 * are decoded.
 */
#include "core/guild/settings.h"

#include "base/text.h"
#include "core/core.h"
#include "core/player/player.h"

namespace perlan::core {
namespace {

struct LevelRow {
  int level = 0;
  Number exp = 0;
  int member_max = 0;

  void Describe(auto& io) {
    io.Required("level", level);
    io.Optional("exp", exp);
    io.Optional("member_max", member_max);
  }
};

struct ExtraInterviewRow {
  Number cost_money2 = 0;

  void Describe(auto& io) { io.Required("cost_money2", cost_money2); }
};

struct TalkRow {
  int id = 0;
  int theme = 0;
  std::string talkpath;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Required("theme", theme);
    io.Required("talkpath", talkpath);
  }
};

struct ThemeRow {
  int id = 0;
  std::string name;

  void Describe(auto& io) {
    // A row whose id is not a number keeps id 0, and LoadInterviews then leaves it out.
    if (io.Raw("id").AsNumber()) io.Required("id", id);
    io.Optional("name", name);
  }
};

// In a talk file a list of one may be written without its brackets.
template <class T>
void OneOrSeveral(Fields& io, std::string_view name, std::vector<T>& list) {
  // A table with fields becomes a list of one. An empty table goes the list way, as it would
  // otherwise add a blank element and slip past the checks for empty lists below.
  if (io.Raw(name).AsRecord() && !io.Raw(name).IsEmptyTable()) {
    io.Required(name, list.emplace_back());
  } else {
    io.Optional(name, list);
  }
}

void LoadLevels(const SettingsReader& files, GuildSettings& all) {
  constexpr std::string_view PATH = "/common/guild/level.csv";
  for (const auto& [level, row] : files.RowsBy(PATH, &LevelRow::level)) {
    // Levels must run 1, 2, 3 without a gap, because level n stands at index n - 1 of both lists.
    // With rows 1, 2 and 4, the third row finds two entries, expects level 3 and is refused.
    Ensure(level == Count(all.levelExp) + 1, Text(PATH, ": no level ", all.levelExp.size() + 1));
    all.levelExp.push_back(row.exp);
    all.memberMax.push_back(row.member_max);
  }
}

void LoadGoods(const Core& core, GuildSettings& all) {
  all.goodsByType = EmptyGoodsLists<GuildGoods>();
  core.settings.ForEachRecord("/common/guild/item_exchange.csv", [&](const Value& cells, const Place& place) {
    auto row = Decode<GuildGoods>(cells, place);
    // GuildGoods::Describe leaves out the base fields, so they are read apart. Assigning to the
    // base part alone keeps the costs and limits decoded above.
    static_cast<ShopGoods&>(row) = ShopGoods::Read(core, cells, place);
    all.goods[{row.goods_type, row.id}] = row;
    if (row.HasCostItem()) {
      all.goodsByCostItem[*row.cost_item_id].push_back(row);
    } else {
      // Goods without an item go to the costume page whatever their goods_type is.
      all.goodsByType[row.item ? row.goods_type : ITEM_EXCHANGE_COSTUME].push_back(row);
    }
  });
}

void LoadInterviews(const Core& core, GuildSettings& all) {
  const SettingsReader& files = core.settings;
  constexpr std::string_view PRICES = "/common/guild/buy_extra_interview.csv";
  for (const auto& row : files.Rows<ExtraInterviewRow>(PRICES)) all.extraInterviewPrices.push_back(row.cost_money2);
  Ensure(!all.extraInterviewPrices.empty(), Text(PRICES, ": no rows"));

  for (const TalkRow& row : files.Rows<TalkRow>("/common/guild/talklist.csv")) {
    const std::string path = Text("/common/guild/interview/", row.talkpath);
    all.talks[row.id] =
        Decode<InterviewTalk>(core.Get<Player>().TransformStringInTable(files.Json(path)), Place::InSettings(path));
    // Filled in the same pass as talks, so an id listed under a theme has its talk.
    all.talksByTheme[row.theme].push_back(row.id);
  }
  for (const ThemeRow& row : files.Rows<ThemeRow>("/common/guild/themelist.csv")) {
    if (row.id > 0 && !row.name.empty()) all.themes.push_back({row.id, row.name});
  }
}

}  // namespace

void GuildGoods::Describe(Fields& io) {
  io.Optional("cost_count", cost_count);
  io.Optional("cost_money2", cost_money2);
  io.Optional("cost_item_id", cost_item_id);
  io.Optional("cost_item_count", cost_item_count);
  io.Optional("guild_level", guild_level);
  io.Optional("daily", daily);
  // With a negative price, CanExchange would find any balance from 0 up sufficient.
  io.Check(cost_count >= 0, "cost_count", "negative");
  io.Check(cost_money2 >= 0, "cost_money2", "negative");
}

void InterviewAnswer::Describe(Fields& io) {
  io.Optional("txt", txt);
  io.Optional("emoji", emoji);
  io.Optional("exp", exp);
  io.Optional("rewardmoney1", rewardmoney1);
  io.Optional("rewardmoney2", rewardmoney2);
  io.Optional("rewardenergy", rewardenergy);
  io.Optional("rewardfame", rewardfame);
  // The count starts at 1, so a rewarditem without a rewarditem_count gives one piece, while a
  // count of 0 gives no reward at all.
  ItemStack item{.count = 1};
  io.Optional("rewarditem", item.id);
  io.Optional("rewarditem_count", item.count);
  if (io.Has("rewarditem") && item.count > 0) rewarditem = item;
  // An answer may have no further steps, which ends its branch. A step, in contrast, must offer an
  // answer.
  OneOrSeveral(io, "talkstep", talkstep);
}

void InterviewStep::Describe(Fields& io) {
  io.Optional("talkmsg", talkmsg);
  OneOrSeveral(io, "answer", answer);
  io.Check(!answer.empty(), "answer", "missing");
}

void InterviewTalk::Describe(Fields& io) {
  OneOrSeveral(io, "talkstep", talkstep);
  io.Check(!talkstep.empty(), "talkstep", "missing");
}

GuildSettings GuildSettings::Load(const Core& core) {
  GuildSettings all;
  LoadLevels(core.settings, all);
  LoadGoods(core, all);
  LoadInterviews(core, all);
  return all;
}

}  // namespace perlan::core
