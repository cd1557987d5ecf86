// The checks of single settings rows: each refusal names its column and its problem, and the value at the edge
// passes.
#include <gmock/gmock.h>

#include "core/achievement/settings.h"
#include "core/bee/settings.h"
#include "core/bestie/settings.h"
#include "core/date/settings.h"
#include "core/estimate/settings.h"
#include "core/home/settings.h"
#include "core/ibshop/settings.h"
#include "core/lottery/settings.h"
#include "core/party/settings.h"
#include "core/pet/settings.h"
#include "core/red_envelope/settings.h"
#include "core/stage/settings.h"
#include "core/star/settings.h"
#include "core/whisper/settings.h"
#include "support/rules/checks.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

// What stops the row, or empty when it reads.
template <class Row>
std::string Refusal(const Value& row) {
  try {
    Decode<Row>(row, Place("row"));
    return "";
  } catch (const DecodeError& error) {
    return error.what();
  }
}

struct RowCase {
  std::string (*read)(const Value&);
  const char* file;    // whose row the case changes
  const char* change;  // the members that replace its cells
  const char* refusal;
  int row = 1;  // of the file, from 1
};

class SettingsRowChecks : public RulesTest {
 protected:
  // A row of a sample settings file, as a record of its cells.
  Value SampleRow(std::string_view path, int number) {
    Record row;
    core.settings.ForEachRecord(path, [&](const TableRow& cells, const Place&) {
      if (--number != 0) return;
      for (const std::string& column : test::SettingsColumns(core.settings, path)) {
        if (!cells[column].IsNull()) row.Set(column, cells[column]);
      }
    });
    return row;
  }
};

TEST_F(SettingsRowChecks, EachBoundHasBothSides) {
  Start();
  const RowCase cases[] = {
      {Refusal<BeeSceneSetting>, "/common/bee/bee_scene.csv", R"({"scene": "a", "icon": "i", "pic": "p"})", ""},
      {Refusal<BeeSceneSetting>, "/common/bee/bee_scene.csv", R"({"scene": ""})",
       "row.scene: 派对场景配置-场景名格式错误"},
      {Refusal<BeeSceneSetting>, "/common/bee/bee_scene.csv", R"({"icon": ""})", "row.icon: 派对场景配置-图标格式错误"},
      {Refusal<BeeSceneSetting>, "/common/bee/bee_scene.csv", R"({"pic": ""})", "row.pic: 派对场景配置-示意图格式错误"},
      {Refusal<BeeTypeSetting>, "/common/bee/bee_type.csv", R"({"id": 1, "hold_count": 1})", ""},
      {Refusal<BeeTypeSetting>, "/common/bee/bee_type.csv", R"({"id": 0, "hold_count": 1})", "row.id: not above 0"},
      {Refusal<BeeTypeSetting>, "/common/bee/bee_type.csv", R"({"id": 1, "hold_count": 0})",
       "row.hold_count: not above 0"},
      {Refusal<BeeGameSetting>, "/common/bee/bee_game_type.csv", R"({"type": 1, "interval_second": 1})", ""},
      {Refusal<BeeGameSetting>, "/common/bee/bee_game_type.csv", R"({"type": 1, "interval_second": 0})",
       "row.interval_second: not above 0"},
      {Refusal<BestieCareSetting>, "/common/bestie/care_tree.csv",
       R"({"type": 1, "health_lower": 0, "health_upper": 1})", ""},
      {Refusal<BestieCareSetting>, "/common/bestie/care_tree.csv",
       R"({"type": 0, "health_lower": 0, "health_upper": 1})", "row.type: not above 0"},
      {Refusal<BestieCareSetting>, "/common/bestie/care_tree.csv",
       R"({"type": 1, "health_lower": -1, "health_upper": 1})", "row.health_lower: out of range"},
      {Refusal<BestieCareSetting>, "/common/bestie/care_tree.csv",
       R"({"type": 1, "health_lower": 1, "health_upper": 1})", "row.health_upper: out of range"},
      {Refusal<DateTroubleSetting>, "/common/date/huo_yunshen/help.csv", R"({"reward_item_count": 0})", ""},
      {Refusal<DateTroubleSetting>, "/common/date/huo_yunshen/help.csv", R"({"reward_item_count": -1})",
       "row.reward_item_count: negative"},
      {Refusal<FurnitureSetting>, "/common/home/hk_home_1/furniture.csv",
       R"({"id": 1, "price_bee_coin": 0, "price_bestie_coin": 0})", ""},
      {Refusal<FurnitureSetting>, "/common/home/hk_home_1/furniture.csv", R"({"id": 1, "price_bee_coin": -1})",
       "row.price_bee_coin: negative"},
      {Refusal<FurnitureSetting>, "/common/home/hk_home_1/furniture.csv", R"({"id": 1, "price_bestie_coin": -1})",
       "row.price_bestie_coin: negative"},
      {Refusal<HomeSetting>, "/common/home/homelist.csv", R"({})", "", 4},
      {Refusal<HomeSetting>, "/common/home/homelist.csv", R"({"rank": 2})",
       "row.belong: a dependent room has neither price nor rank", 4},
      {Refusal<HomeSetting>, "/common/home/homelist.csv", R"({"price1": 1})",
       "row.belong: a dependent room has neither price nor rank", 4},
      {Refusal<HomeSetting>, "/common/home/homelist.csv", R"({"price2": 0})",
       "row.belong: a dependent room has neither price nor rank", 4},
      {Refusal<PetSetting>, "/common/pet/pet.csv", R"({"id": 1, "recover_interval": 1})", ""},
      {Refusal<PetSetting>, "/common/pet/pet.csv", R"({"id": 1, "recover_interval": 0})",
       "row.recover_interval: not above 0"},
      {Refusal<PetFoodSetting>, "/common/pet/food.csv", R"({"id": 1, "keep_times": 0})", ""},
      {Refusal<PetFoodSetting>, "/common/pet/food.csv", R"({"id": 1, "keep_times": -1})", "row.keep_times: negative"},
      {Refusal<RechargeGoods>, "/common/ibshop/recharge.csv", R"({"id": 1, "reward_money3": 0})", ""},
      {Refusal<RechargeGoods>, "/common/ibshop/recharge.csv", R"({"id": 1, "reward_money3": -1})",
       "row.reward_money3: negative"},
      {Refusal<RedEnvelopeSetting>, "/common/red_envelope/red_envelope.csv", R"({"id": 1, "limit": 1})", ""},
      {Refusal<RedEnvelopeSetting>, "/common/red_envelope/red_envelope.csv", R"({"id": 1, "limit": 0})",
       "row.limit: not above 0"},
      {Refusal<StageRankSetting>, "/common/stage/stage_1.csv", R"({"score": 1})", ""},
      {Refusal<StageRankSetting>, "/common/stage/stage_1.csv", R"({"score": 0})", "row.score: not above 0"},
      {Refusal<WhisperSetting>, "/common/message/msg_list.csv", R"({"cost_count": 0})", ""},
      {Refusal<WhisperSetting>, "/common/message/msg_list.csv", R"({"cost_count": -1})", "row.cost_count: negative"},
      {Refusal<LotterySetting>, "/common/lottery/lottery.csv",
       R"({"type": 1, "guarantee_start": 1, "guarantee_interval": 1, "guarantee_level": 1})", ""},
      {Refusal<LotterySetting>, "/common/lottery/lottery.csv",
       R"({"type": 1, "guarantee_start": 0, "guarantee_interval": 1, "guarantee_level": 1})",
       "row.guarantee_start: not above 0"},
      {Refusal<LotterySetting>, "/common/lottery/lottery.csv",
       R"({"type": 1, "guarantee_start": 1, "guarantee_interval": 0, "guarantee_level": 1})",
       "row.guarantee_interval: not above 0"},
      {Refusal<LotterySetting>, "/common/lottery/lottery.csv",
       R"({"type": 1, "guarantee_start": 1, "guarantee_interval": 1, "guarantee_level": 0})",
       "row.guarantee_level: not above 0"},
      {Refusal<LotterySetting>, "/common/lottery/lottery.csv", R"({"lottery_times": 1})", "", 3},
      {Refusal<LotterySetting>, "/common/lottery/lottery.csv", R"({"lottery_times": 0})",
       "row.lottery_times: not above 0", 3},
      {Refusal<LotterySetting>, "/common/lottery/lottery.csv", R"({"drop_rate": "cash_rate"})",
       "row.belong: a ten-draw type has no roll tables of its own", 3},
      {Refusal<LotterySetting>, "/common/lottery/lottery.csv", R"({"drop_reward": "cash_reward"})",
       "row.belong: a ten-draw type has no roll tables of its own", 3},
      {Refusal<LotterySetting>, "/common/lottery/lottery.csv", R"({"lottery_times": 0})", "", 1},
      {Refusal<BestieGoods>, "/common/bestie/item_exchange.csv", R"({"cost_item_count": 1})", ""},
      {Refusal<BestieGoods>, "/common/bestie/item_exchange.csv", R"({"cost_item_count": 0})",
       "row.cost_item_count: not above 0"},
      {Refusal<WhisperLine>, "/common/message/message_content/assistant.csv", R"({"label": "a|b"})",
       "row.label: holds the separator"},
      {Refusal<AchievementLevel>, "/common/achievement/achievement.csv", R"({"class": "no_such_class"})",
       "row.class: no such class"},
  };
  for (const RowCase& row : cases) {
    EXPECT_EQ(row.read(Patched(SampleRow(row.file, row.row), Json(row.change))), row.refusal)
        << row.file << " " << row.change;
  }
}

// The rows of JSON and INI files: a date's stage has a reward for each of the five grades, a party's host stands in
// the place of a star, a theme gives three tips, and a group of pieces has 2 to 14.
TEST(SettingsDocumentChecks, EachBoundHasBothSides) {
  using test::RowError;
  const Value stage = test::SampleJson("common/date/gu_yanzhou/stage.json").AsList()->front();
  List grades = *stage["star_reward"].AsList();
  grades.pop_back();
  const Value fourGrades = Patched(stage, Record{{"star_reward", grades}});
  EXPECT_EQ(RowError<DateStage>(stage), "");
  EXPECT_EQ(RowError<DateStage>(fourGrades), "row: star_reward: too few grades");

  const Value player = Json(R"({"layer": 2, "x": 0.45, "y": 0.25})");
  EXPECT_EQ(RowError<PartySetting>(Record{{"player_position", player}}), "");
  EXPECT_EQ(RowError<PartySetting>(
                Record{{"player_position", player}, {"host_position", Patched(player, Json(R"({"starid": 3})"))}}),
            "");
  EXPECT_EQ(RowError<PartySetting>(Record{{"player_position", player}, {"host_position", player}}),
            "row: host_position: no starid");

  const auto rule = [](std::string_view tips) {
    return RowError<EstimateRule>(Patched(Json(R"({"cond_5": [], "cond_4": []})"), Json(tips)));
  };
  EXPECT_EQ(rule(R"({"tips": ["a", "b", "c"]})"), "");
  EXPECT_EQ(rule(R"({"tips": ["a", "b"]})"), "row: tips: not three texts");
  EXPECT_EQ(rule(R"({"tips": ["a", "b", "c", "d"]})"), "row: tips: not three texts");

  for (const auto& [pieces, refusal] : std::vector<std::pair<int, std::string>>{
           {1, "row: id: not 2 to 14 pieces"}, {2, ""}, {14, ""}, {15, "row: id: not 2 to 14 pieces"}}) {
    List ids;
    for (int piece = 0; piece < pieces; ++piece) ids.push_back(190001 + piece);
    EXPECT_EQ(RowError<EstimateGroup>(Record{{"id", ids}}), refusal) << pieces;
  }
}

}  // namespace
}  // namespace perlan::core
