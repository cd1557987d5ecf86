// Each column of the garden settings is read under its own name.
#include "core/garden/settings.h"
#include "support/rules/checks.h"
#include "support/rules/rules_test.h"
#include "support/rules/samples.h"

namespace perlan::core {
namespace {

using test::ColumnsLost;
using test::Json;
using test::RowError;
using testing::ElementsAre;
using testing::IsEmpty;

// Every block hands ColumnsLost a row of one setting and expects nothing back, so a column that is
// no longer read under its file name makes its block fail. A column added to a setting has to be
// added to its row here too, or nothing in this test covers it.
TEST(GardenColumnsTest, EveryColumnIsReadUnderItsName) {
  EXPECT_THAT(ColumnsLost<FlowerpotSetting>(Json(R"({"pos": 1, "name": "n", "price1": 2, "price_garden_money": 3,
      "garden_level": 4, "fame": 5, "no_buy": true})")),
              IsEmpty());
  // price2 needs a row of its own: a pot with both prices above 0 is refused, so it can't join the
  // price1 of the row above.
  EXPECT_THAT(ColumnsLost<FlowerpotSetting>(Json(R"({"pos": 1, "price2": 2})")), IsEmpty());
  // The two cost columns are handed over by name as a second argument because they have no field
  // of their own: the pair ends up as one entry of cost_item_list. They can't be dropped from the
  // row, since an order that asks for nothing is refused.
  EXPECT_THAT(ColumnsLost<GardenOrderSetting>(Json(R"({"id": 101, "type": 1, "garden_level": 2, "times": 3,
      "chance": 4, "reward_money1": 5, "reward_money2": 6, "reward_garden_coin": 7, "reward_garden_exp": 8,
      "cost_item_id_1": 6221, "cost_item_count_1": 1})"),
                                              {"cost_item_id_1", "cost_item_count_1"}),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<GardenExchangeSetting>(Json(R"({"id": 1, "price_garden_money": 2, "garden_level": 3,
      "name": "n", "req_rank": 4})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<GardenStarSetting>(Json(R"({"star_id": 1, "event": true, "picture": "p"})")), IsEmpty());
  EXPECT_THAT(ColumnsLost<HelpWaterRewardSetting>(Json(R"({"money1": 1, "item_id": 2, "item_count": 3,
      "chance": 4})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<StarExchangeSetting>(Json(R"({"item_id": 1, "costume_id": 2, "star_costume_id": 3,
      "cost_item": 4, "cost_count": 5})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<HarvestExtra>(Json(R"({"money1": 1, "money2": 2, "energy": 3, "exp": 4, "fame": 5,
      "item_id": 6, "item_count": 7})")),
              IsEmpty());
}

// An order's goods are the pairs of its three numbered columns whose id and count are both above 0.
TEST(GardenColumnsTest, AnOrdersGoodsAreItsFilledPairs) {
  // Each half of the rule has its own gap: the second cost has an id but a count of 0, the second
  // reward a count but an id of 0.
  const auto order = Decode<GardenOrderSetting>(Json(R"({"id": 101, "type": 1, "cost_item_id_1": 11,
      "cost_item_count_1": 1, "cost_item_id_2": 12, "cost_item_count_2": 0, "cost_item_id_3": 13,
      "cost_item_count_3": 3, "reward_item_id_1": 21, "reward_item_count_1": 4, "reward_item_id_2": 0,
      "reward_item_count_2": 5, "reward_item_id_3": 23, "reward_item_count_3": 6})"));
  // ElementsAre also fixes the order and the length, so the third pair moves up to second place
  // and no empty stack is left between them.
  EXPECT_THAT(order.cost_item_list, ElementsAre(ItemStack{11, 1}, ItemStack{13, 3}));
  EXPECT_THAT(order.reward_item_list, ElementsAre(ItemStack{21, 4}, ItemStack{23, 6}));
}

// A row that breaks a rule of its file is refused by the column and the rule; one on the right side of it passes.
TEST(GardenColumnsTest, BrokenRowsAreRefusedByName) {
  // An empty string means that the row was accepted; otherwise the text names the column first and
  // then the broken rule.
  const auto pot = [](std::string_view row) { return RowError<FlowerpotSetting>(Json(row)); };
  EXPECT_EQ(pot(R"({"pos": 0})"), "row: pos: not above 0");
  EXPECT_EQ(pot(R"({"pos": 1, "price1": 1, "price2": 1})"), "row: price2: a pot costs cash or diamonds, never both");
  EXPECT_EQ(pot(R"({"pos": 1, "price1": -1})"), "row: price1: negative");
  // A price of 0 counts as no price, so a row may spell out both columns as long as one of them is
  // 0. The next row shows the same with the prices swapped.
  EXPECT_EQ(pot(R"({"pos": 1, "price2": 0, "price1": 1, "fame": 0})"), "");
  EXPECT_EQ(pot(R"({"pos": 1, "price2": 1, "price1": 0})"), "");

  // The changes are laid over a row that is valid by itself, one item asked for and 1 cash paid,
  // so a refusal comes from the change alone.
  const auto order = [](std::string_view changes) {
    return RowError<GardenOrderSetting>(test::Patched(
        Json(R"({"id": 101, "type": 1, "cost_item_id_1": 11, "cost_item_count_1": 1, "reward_money1": 1})"),
        Json(changes)));
  };
  // No change at all: this proves the base row valid, which the cases below rely on.
  EXPECT_EQ(order("{}"), "");
  EXPECT_EQ(order(R"({"type": 99})"), "row: type: no such order type");
  // A count of 0 empties the row's only cost pair. The error names the first id column although
  // the count was changed, because the rule is about the whole list.
  EXPECT_EQ(order(R"({"cost_item_count_1": 0})"), "row: cost_item_id_1: an order must ask for something");
  EXPECT_EQ(order(R"({"reward_money1": 0})"), "row: reward_money1: an order must reward something");
  // With the cash gone, garden experience alone is reward enough, and so is an item pair in the
  // third columns alone.
  EXPECT_EQ(order(R"({"reward_money1": 0, "reward_garden_exp": 1})"), "");
  EXPECT_EQ(order(R"({"reward_money1": 0, "reward_item_id_3": 5, "reward_item_count_3": 1})"), "");

  EXPECT_EQ(RowError<GardenExchangeSetting>(Json(R"({"id": 1, "price_garden_money": 0})")),
            "row: price_garden_money: not above 0");
  EXPECT_EQ(RowError<GardenExchangeSetting>(Json(R"({"id": 1, "price_garden_money": 1})")), "");
  EXPECT_EQ(RowError<HelpWaterRewardSetting>(Json(R"({"money1": 0})")), "row: money1: not above 0");
  EXPECT_EQ(RowError<HelpWaterRewardSetting>(Json(R"({"money1": 1})")), "");
  // The cost is filled in, so the missing goods are the only thing left to refuse. The two rows
  // below name a star costume or a costume instead of an item, and either counts as goods.
  EXPECT_EQ(RowError<StarExchangeSetting>(Json(R"({"cost_item": 1, "cost_count": 1})")),
            "row: item_id: the row names no goods");
  EXPECT_EQ(RowError<StarExchangeSetting>(Json(R"({"star_costume_id": 3, "cost_item": 1, "cost_count": 0})")),
            "row: cost_count: not above 0");
  EXPECT_EQ(RowError<StarExchangeSetting>(Json(R"({"costume_id": 3, "cost_item": 1, "cost_count": 1})")), "");
  EXPECT_EQ(RowError<HarvestExtra>(Json(R"({"fame": -1})")), "row: fame: negative");
  EXPECT_EQ(RowError<HarvestExtra>(Json(R"({"fame": 0})")), "");
}

}  // namespace
}  // namespace perlan::core

namespace perlan::core {
namespace {

using GardenFilesTest = RulesTest;

// A seed's extra reward gives something, with a chance above 0: one of anything is something.
TEST_F(GardenFilesTest, BrokenFilesStopTheStart) {
  constexpr std::string_view HEADER = "seed_id,money1,money2,energy,exp,fame,item_id,item_count,chance\n";
  // The row supplies the seven columns from money1 to item_count; the seed id before it and a
  // chance of 1 after it are fixed.
  const auto extra = [&](std::string_view row) { return Text(HEADER, "6201,", row, ",1\n"); };
  // One row for each kind of reward: cash, diamonds, energy, experience, fame and an item with its
  // count.
  for (const std::string_view reward : {"1,,,,,,", ",1,,,,,", ",,1,,,,", ",,,1,,,", ",,,,1,,", ",,,,,6204,1"}) {
    files.Override("/common/garden/garden_seed_extra_reward.csv", extra(reward));
    EXPECT_EQ(StartError(), "") << reward;
  }
  files.Override("/common/garden/garden_seed_extra_reward.csv", extra(",,,,,6204,"));
  EXPECT_EQ(StartError(), "/common/garden/garden_seed_extra_reward.csv第2行至少有一种奖励") << "an item but no count";
  const std::array<std::array<std::string_view, 3>, 3> cases{{
      {"garden_seed_extra_reward.csv", "seed_id,money1,chance\n6201,50,0\n",
       "/common/garden/garden_seed_extra_reward.csv第2行概率值必须大于0"},
      {"garden_seed_extra_reward.csv", "seed_id,money1,chance\n6201,50,1\n6202,0,1\n",
       "/common/garden/garden_seed_extra_reward.csv第3行至少有一种奖励"},
      {"garden_seed_extra_reward.csv", "seed_id,money1,chance\nx,0,0\n6201,1,1\n", ""},
  }};
  for (const auto& [file, text, error] : cases) {
    const std::string path = Text("/common/garden/", file);
    // The text has to be fetched before the override, so that the file can be put back as this
    // case found it.
    const std::optional<std::string> before = files.GetSetting(path);
    files.Override(path, std::string(text));
    EXPECT_EQ(StartError(), error) << file;
    files.Override(path, before);
  }
}

}  // namespace
}  // namespace perlan::core
