/*
 * Reads the lottery tables into one LotterySettings value. Load takes the types first, because the
 * rare lists are checked against them, then turns the roll-table names into paths, and reads the
 * exchange table last. The row structs in the unnamed namespace only carry parsed rows to Load,
 * while LotterySetting is stored as it is and checks itself in Describe.
 */
#include "core/lottery/settings.h"

#include "base/lists.h"
#include "base/text.h"
#include "common/settings.h"

namespace perlan::core {
namespace {

struct RareRow {
  int type = 0;
  int id = 0;

  void Describe(auto& io) {
    io.Required("type", type);
    io.Required("id", id);
  }
};

// A row names a costume or an item. If both are set, Load files it under the costume alone; if
// neither is set, the row adds nothing.
struct ExchangeRow {
  std::optional<int> costume;
  std::optional<int> item;
  ExistExchange exchange;

  void Describe(auto& io) {
    io.Optional("costume", costume);
    io.Optional("item", item);
    io.Required("exchange_item", exchange.item);
    io.Required("exchange_count", exchange.count);
    io.Check(exchange.count >= 0, "exchange_count", "negative");
  }
};

// A type without rows gets no entry in the result, and a repeated row is kept twice.
std::map<int, std::vector<int>> LoadRareGoods(const SettingsReader& files, std::string_view path,
                                              const std::map<int, LotterySetting>& types) {
  std::map<int, std::vector<int>> rare;
  files.ForEachRow<RareRow>(path, [&](const RareRow& row, const Place& place) {
    if (!types.contains(row.type)) place.Member("type").Fail("no such lottery");
    rare[row.type].push_back(row.id);
  });
  return rare;
}

// A name "abc" becomes "/gameserver/lottery/abc.csv". An absent name stays absent, so it never
// turns into a path to no table.
void ToRollTablePath(std::optional<std::string>& name) {
  if (name) name = Text("/gameserver/lottery/", *name, ".csv");
}

}  // namespace

void LotterySetting::Describe(Fields& io) {
  io.Required("type", type);
  io.Optional("cost_money1", cost_money1);
  io.Optional("cost_money2", cost_money2);
  io.Optional("times_free", times_free);
  io.Optional("reward_fame", reward_fame);
  io.Optional("belong", belong);
  io.Optional("lottery_times", lottery_times);
  io.Optional("free_card", free_card);
  io.Optional("title", title);
  io.Optional("item_id", item_id);
  io.Optional("btn_img", btn_img);
  io.Optional("times_force1", times_force1);
  io.Optional("times_force2", times_force2);
  io.Optional("drop_rate", drop_rate);
  io.Optional("drop_reward", drop_reward);
  io.Optional("guarantee_start", guarantee_start);
  io.Optional("guarantee_interval", guarantee_interval);
  io.Optional("guarantee_level", guarantee_level);
  // Any number but 0 switches it on, not just 1; an unset cell counts as off.
  daily_free = io.Raw("daily_free").IsSet() && io.Raw("daily_free") != 0;

  // Interval and level default to 0, so a row that sets guarantee_start has to set both as well,
  // or these checks catch it.
  if (guarantee_start) {
    io.Check(*guarantee_start > 0, "guarantee_start", "not above 0");
    io.Check(guarantee_interval > 0, "guarantee_interval", "not above 0");
    io.Check(guarantee_level > 0, "guarantee_level", "not above 0");
  }
  if (belong) {
    io.Check(lottery_times > 0, "lottery_times", "not above 0");
    io.Check(!drop_rate && !drop_reward, "belong", "a ten-draw type has no roll tables of its own");
  }
}

LotterySettings LotterySettings::Load(const SettingsReader& files) {
  LotterySettings all;
  all.types = files.RowsBy("/common/lottery/lottery.csv", &LotterySetting::type);
  for (auto& [type, row] : all.types) {
    ToRollTablePath(row.drop_rate);
    ToRollTablePath(row.drop_reward);
  }
  all.rareCostumes = LoadRareGoods(files, "/common/lottery/rare_costume.csv", all.types);
  all.rareItems = LoadRareGoods(files, "/common/lottery/rare_item.csv", all.types);

  constexpr std::string_view EXCHANGES = "/common/lottery/exist_exchange.csv";
  // The exchange table may be absent: both exchange maps then stay empty and the rest is still
  // returned.
  if (!files.Exists(EXCHANGES)) return all;
  for (const ExchangeRow& row : files.Rows<ExchangeRow>(EXCHANGES)) {
    if (row.costume) {
      // A later row for the same id replaces an earlier one.
      all.costumeExchanges[*row.costume] = row.exchange;
    } else if (row.item) {
      all.itemExchanges[*row.item] = row.exchange;
    }
  }
  return all;
}

}  // namespace perlan::core
