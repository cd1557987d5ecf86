// Each column of the item settings is read under its own name, those of a type only for that type.
#include "core/item/settings.h"
#include "support/rules/checks.h"
#include "support/rules/samples.h"

namespace perlan::core {
namespace {

using test::ColumnsLost;
using test::Json;
using test::RowError;
using testing::ElementsAre;
using testing::IsEmpty;

// The columns that every item has, with those of its type.
Value ItemRow(int type, std::string_view own) {
  // The type is patched in last, so a row cannot change it by its own columns. Those do replace
  // common ones of the same name, which the price checks below rely on to set 14, 15 and 16 to 0.
  // The common numbers all differ, so a value taken from a neighbouring common column does not
  // match.
  return test::Patched(Json(R"({"id": 9700, "name": "n", "desc": "d", "level": 2, "req_lv": 3, "req_rank": 4,
      "costume": 5, "fame": 6, "sell1": 7, "sell2": 8, "buy1": 9, "buy2": 10, "sellable": true, "buyable": true,
      "unique": true, "send_item_id": 11, "send_limit_count": 12, "send_req_level": 13, "no_buy": true,
      "price1": 14, "price2": 15, "price_garden_money": 16, "garden_level": 17})"),
                       test::Patched(Json(own), Json(Text(R"({"type": )", type, "}"))));
}

// Each row carries the common columns and those of its type, and none of them may be lost in
// decoding. A column added to the settings is covered here only once it is put into the row of its
// type.
TEST(ItemColumnsTest, EveryColumnIsReadUnderItsName) {
  // This type adds no columns, so the row checks the common ones alone.
  EXPECT_THAT(ColumnsLost<ItemSetting>(ItemRow(ITEM_TYPE_STUFF_ITEM, "{}")), IsEmpty());
  EXPECT_THAT(ColumnsLost<ItemSetting>(ItemRow(ITEM_TYPE_DESIGN_MAP, R"({"material_price1": 1,
      "material_price2": 2, "favor_lv": 3, "cost_money1": 4, "cost_money2": 5})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<ItemSetting>(ItemRow(ITEM_TYPE_PRESENT, R"({"favor": 1})")), IsEmpty());
  // recover_energy and add_energy_limit are accepted only with second above 0, so second cannot be
  // dropped from this row.
  EXPECT_THAT(ColumnsLost<ItemSetting>(ItemRow(ITEM_TYPE_PORTION, R"({"reward_energy": 1, "reward_money1": 2,
      "reward_money2": 3, "reward_money3": 4, "reward_fans": 5, "reward_exp": 6, "recover_energy": 7,
      "reward_favor": 8, "add_energy_limit": 9, "add_flower_count": 10, "second": 11, "daily_use": 12})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<ItemSetting>(ItemRow(ITEM_TYPE_QUEST_KEY, R"({"property": "p", "req_star_id": 1,
      "req_star_favor": 2})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<ItemSetting>(ItemRow(ITEM_TYPE_RANDOM_ITEM, R"({"random_lib_src": "r"})")), IsEmpty());
  EXPECT_THAT(ColumnsLost<ItemSetting>(ItemRow(ITEM_TYPE_QUICKCARD_ITEM, R"({"quick_type": 1})")), IsEmpty());
  EXPECT_THAT(ColumnsLost<ItemSetting>(ItemRow(ITEM_TYPE_COSTUME_ITEM, R"({"splite_type": 1})")), IsEmpty());
  // The three pictures are named to the check apart, because they do not come back as written: s
  // is kept as image/ui/garden/s.
  EXPECT_THAT(ColumnsLost<ItemSetting>(ItemRow(ITEM_TYPE_FLOWER_SEED, R"({"chance": 1, "exp": 2, "acc": 3,
      "sweat": 4, "grow_time": 5, "water_count": 6, "water_up_time": 7, "flower_id": 8, "seedling_img": "s",
      "grow_img": "g", "ripe_img": "r"})"),
                                       {"seedling_img", "grow_img", "ripe_img"}),
              IsEmpty());
  // Garden items and seeds need at least one price above 0, which the common columns supply.
  EXPECT_THAT(ColumnsLost<ItemSetting>(ItemRow(ITEM_TYPE_GARDEN_ITEM, R"({"chance": 1, "exp": 2, "acc": 3})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<ItemSetting>(ItemRow(ITEM_TYPE_FLOWER, R"({"point": 1, "send_fame": 2})")), IsEmpty());
  EXPECT_THAT(ColumnsLost<ItemSetting>(ItemRow(ITEM_TYPE_PHOTO_FRAME, R"({"photo_frame": 1})")), IsEmpty());

  // Keys have to match the spelling the settings read, channce and splite_type included. The 0.5
  // would show a chance cut to a whole number.
  EXPECT_THAT(ColumnsLost<RandomBoxDropRow>(Json(R"({"item_id": 1, "item_count": 2, "costume_id": 3,
      "sure_count": 4, "rid": 5, "money1": 6, "money2": 7, "energy": 8, "channce": 0.5})")),
              IsEmpty());
  // splite_type, level and value_type cannot be given arbitrary distinct numbers like the other
  // columns: a combination without common stuff is refused. 1, 3 and 1 is one that has it.
  EXPECT_THAT(ColumnsLost<CostumeSplitRow>(Json(R"({"splite_type": 1, "level": 3, "value_type": 1, "item1_id": 1,
      "item1_count": 2, "item2_id": 3, "item2_count": 4, "money1": 5, "money2": 6, "energy": 7, "channce": 8})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<ItemMergeRow>(Json(R"({"id": 1, "count": 2, "merge_to_id": 3, "merge_to_count": 4})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<DyeRecipe>(Json(R"({"id": 1, "cost_money1": 2, "cost_money2": 3})")), IsEmpty());
  // A sample costume's styles are numbered, each with the buttons of its scheme.
  const auto scheme = Decode<DyeScheme>(Json(R"({"id": 1, "style1": 2, "scheme1_btn": "a",
      "scheme1_btn_selected": "b", "style2": 3, "scheme2_btn": "c", "scheme2_btn_selected": "d", "style3": 4})"));
  std::vector<std::tuple<int, std::string, std::string>> styles;
  for (const DyeStyle& style : scheme.styles) styles.emplace_back(style.style, style.btn, style.btn_selected);
  // The third style names no buttons and is still listed, with empty names.
  EXPECT_THAT(styles, ElementsAre(std::tuple(2, "a", "b"), std::tuple(3, "c", "d"), std::tuple(4, "", "")));
}

// An item's pictures are kept with their folders; a frame left empty is drawn by the item's level.
TEST(ItemColumnsTest, PicturesAndListedColumns) {
  const auto seed = Decode<ItemSetting>(ItemRow(ITEM_TYPE_FLOWER_SEED, R"({"pic": "p", "frame": "f",
      "seedling_img": "s", "grow_img": "g", "ripe_img": "r"})"));
  // Pictures of the item itself go to the item folder, the three of its growth to the garden
  // folder.
  EXPECT_EQ(seed.pic, "image/ui/item/p");
  EXPECT_EQ(seed.frame, "image/ui/item/f");
  EXPECT_EQ(seed.seedling_img, "image/ui/garden/s");
  EXPECT_EQ(seed.grow_img, "image/ui/garden/g");
  EXPECT_EQ(seed.ripe_img, "image/ui/garden/r");
  // Neither row has a frame, so the level picks one: level 3 still gets the gray frame and level 4
  // the next, which pins the border between them.
  EXPECT_EQ(Decode<ItemSetting>(Json(R"({"id": 1, "type": 1, "level": 3})")).frame,
            "image/ui/common/frame_outline_drawing_gray");
  EXPECT_EQ(Decode<ItemSetting>(Json(R"({"id": 1, "type": 1, "level": 4})")).frame,
            "image/ui/common/frame_outline_drawing_1");

  const auto map = Decode<ItemSetting>(ItemRow(ITEM_TYPE_DESIGN_MAP, R"({"material_1": 11, "quantity_1": 2,
      "material_2": 12, "material_3": 13, "quantity_3": 0, "material_4": 14, "quantity_4": 5})"));
  // A material without a quantity counts as 1, and one with a quantity of 0 is left out. So 12
  // comes once, 13 is missing, and 14 follows directly although it is numbered 4.
  EXPECT_THAT(map.material, ElementsAre(ItemStack{11, 2}, ItemStack{12, 1}, ItemStack{14, 5}));

  const auto portion = Decode<ItemSetting>(ItemRow(ITEM_TYPE_PORTION, R"({"reward_costume1": 1,
      "reward_baby_costume2": 2, "reward_star_costume3": 3, "reward_item_id10": 4, "reward_item_count10": 5,
      "reward_item_count4": 6, "reward_item_id11": 7})"));
  // Numbers 1, 2, 3 and 10 give a reward. Number 4 has a count but no item, and number 11 lies
  // past the last one read, so both are skipped. The size is asserted first because the lines
  // below index up to 3.
  ASSERT_EQ(portion.rewards.size(), 4) << "ten rewards at most";
  EXPECT_EQ(portion.rewards[0].reward_costume, 1);
  EXPECT_EQ(portion.rewards[1].reward_baby_costume, 2);
  EXPECT_EQ(portion.rewards[2].reward_star_costume, 3);
  // The rewards are packed without gaps, so number 10 of the row stands at index 3.
  EXPECT_EQ(portion.rewards[3].reward_item_id, 4);
  EXPECT_EQ(portion.rewards[3].reward_item_count, 5);

  const auto split = Decode<CostumeSplitRow>(Json(R"({"splite_type": 1, "level": 3, "value_type": 1, "channce": 1})"));
  // The row has no column for the common stuff: its item and count are worked out from
  // splite_type, level and value_type.
  EXPECT_GT(split.common_item, 0);
  EXPECT_GT(split.common_item_count, 0);

  const auto recipe = Decode<DyeRecipe>(Json(R"({"id": 1, "material_1": 11, "quantity_1": 2, "material_2": 12})"));
  // Unlike an item's material, a recipe's material without a quantity is kept with a count of 0,
  // and it makes the recipe incomplete.
  EXPECT_THAT(recipe.material, ElementsAre(ItemStack{11, 2}, ItemStack{12, 0}));
  EXPECT_FALSE(recipe.complete);
  EXPECT_TRUE(Decode<DyeRecipe>(Json(R"({"id": 1, "material_1": 11, "quantity_1": 2})")).complete);
}

// A row that breaks a rule of its file is refused by the column and the rule; one on the right side of it passes.
TEST(ItemColumnsTest, BrokenRowsAreRefusedByName) {
  // RowError gives an empty text for a row that is accepted, otherwise the column and the rule it
  // breaks.
  const auto item = [](int type, std::string_view row) { return RowError<ItemSetting>(ItemRow(type, row)); };
  EXPECT_EQ(item(ITEM_TYPE_PORTION, R"({"recover_energy": 1})"), "row: second: not above 0");
  EXPECT_EQ(item(ITEM_TYPE_PORTION, R"({"add_energy_limit": 1})"), "row: second: not above 0");
  // A second of 1 is the smallest that passes.
  EXPECT_EQ(item(ITEM_TYPE_PORTION, R"({"add_flower_count": 1, "second": 1})"), "");
  EXPECT_EQ(item(ITEM_TYPE_PORTION, R"({"reward_exp": -1})"), "row: reward_exp: negative");
  // Zero is allowed here; only the -1 above counts as negative.
  EXPECT_EQ(item(ITEM_TYPE_PORTION, R"({"reward_favor": 0})"), "");
  // All three prices must be set to 0, since any of the common ones would satisfy the rule. The
  // error stands under price1 though the rule spans all three.
  EXPECT_EQ(item(ITEM_TYPE_GARDEN_ITEM, R"({"price1": 0, "price2": 0, "price_garden_money": 0})"),
            "row: price1: no price is above 0");
  for (const std::string_view price : {R"({"price1": 1, "price2": 0, "price_garden_money": 0})",
                                       R"({"price1": 0, "price2": 1, "price_garden_money": 0})",
                                       R"({"price1": 0, "price2": 0, "price_garden_money": 1})"}) {
    EXPECT_EQ(item(ITEM_TYPE_GARDEN_ITEM, price), "") << "a price of one is a price: " << price;
  }
  EXPECT_EQ(item(ITEM_TYPE_FLOWER_SEED, R"({"price1": 0, "price2": 0, "price_garden_money": 0})"),
            "row: price1: no price is above 0");
  EXPECT_EQ(item(ITEM_TYPE_FLOWER, R"({"send_fame": -1})"), "row: send_fame: negative");
  EXPECT_EQ(item(ITEM_TYPE_PRESENT, R"({"favor": -1})"), "row: favor: negative");
  // The common columns are all there, so what is missed is the one this type requires.
  EXPECT_EQ(item(ITEM_TYPE_RANDOM_ITEM, "{}"), "row: random_lib_src: missing");

  // Each row below differs from the accepted one in a single value, so the refusal can only come
  // from that value.
  const auto split = [](std::string_view row) { return RowError<CostumeSplitRow>(Json(row)); };
  EXPECT_EQ(split(R"({"splite_type": 1, "level": 3, "value_type": 1, "channce": 1})"), "");
  EXPECT_EQ(split(R"({"splite_type": 99, "level": 3, "value_type": 1, "channce": 1})"),
            "row: splite_type: has no common stuff");
  // The count depends on level and value_type together, so a wrong level is reported under
  // value_type as well.
  EXPECT_EQ(split(R"({"splite_type": 1, "level": 99, "value_type": 1, "channce": 1})"),
            "row: value_type: has no count of common stuff at this level");
  EXPECT_EQ(split(R"({"splite_type": 1, "level": 3, "value_type": 99, "channce": 1})"),
            "row: value_type: has no count of common stuff at this level");
  EXPECT_EQ(split(R"({"splite_type": 1, "level": 3, "value_type": 1, "channce": 1, "money2": -1})"),
            "row: money2: negative");

  EXPECT_EQ(RowError<DyeRecipe>(Json(R"({"id": 1, "cost_money1": -1})")), "row: cost_money1: negative");
  EXPECT_EQ(RowError<DyeRecipe>(Json(R"({"id": 1, "cost_money2": -1})")), "row: cost_money2: negative");
  // Both costs may be 0: a recipe can be free, unlike a garden item, which needs a price.
  EXPECT_EQ(RowError<DyeRecipe>(Json(R"({"id": 1, "cost_money1": 0, "cost_money2": 0})")), "");
}

}  // namespace
}  // namespace perlan::core
