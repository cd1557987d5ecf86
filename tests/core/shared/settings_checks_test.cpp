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
  // The place given here starts each message, so a bad id reads "row.id: not above 0". Only a
  // DecodeError becomes text; any other exception leaves the function and fails the test.
  try {
    Decode<Row>(row, Place("row"));
    return "";
  } catch (const DecodeError& error) {
    return error.what();
  }
}

// One table can hold rows of many types because each case carries a pointer to its own
// Refusal<Row>, and all of these share one signature. An empty refusal means that the row must
// read.
struct RowCase {
  std::string (*read)(const Value&);
  const char* file;    // whose row the case changes
  const char* change;  // the members that replace its cells
  const char* refusal;
  int row = 1;  // of the file, from 1
};

// Rows are taken from the sample files and then changed in a few cells, so a case need not spell
// out the columns it doesn't test.
class SettingsRowChecks : public RulesTest {
 protected:
  // A row of a sample settings file, as a record of its cells.
  Value SampleRow(std::string_view path, int number) {
    Record row;
    core.settings.ForEachRecord(path, [&](const TableRow& cells, const Place&) {
      // The number counts down to the wanted row: for 3, the first two rows bring it to 2 and 1,
      // the third to 0 and is copied, and later ones go below 0 and are passed over. A number
      // beyond the last row leaves the record empty.
      if (--number != 0) return;
      for (const std::string& column : test::SettingsColumns(core.settings, path)) {
        // Empty cells are left out instead of being stored as null, so the record holds just what
        // the file gives. The difference matters to the rules: a dependent room passes with no
        // price2 but is refused with a price2 of 0.
        if (!cells[column].IsNull()) row.Set(column, cells[column]);
      }
    });
    return row;
  }
};

TEST_F(SettingsRowChecks, EachBoundHasBothSides) {
  // SampleRow reads through the core's settings, so the start has to come before the first case.
  Start();
  // Cases mostly come in groups: the last value that is allowed, then the first that is not, such
  // as a hold_count of 1 and of 0. Some bounds depend on another cell: health_upper must lie above
  // health_lower, so 0 and 1 pass while 1 and 1 do not. The number at the end of a case picks a
  // row of a special sort: row 3 of lottery.csv is a ten-draw type, whose lottery_times can't be
  // 0, while row 1 passes with the same 0.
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
      {Refusal<BeeGameQuestionSetting>, "/common/bee/bee_game_1_problem.csv", R"({"id": 1, "right1": "12"})", ""},
      {Refusal<BeeGameQuestionSetting>, "/common/bee/bee_game_1_problem.csv", R"({"id": 0, "right1": "12"})",
       "row.id: not above 0"},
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
  // The cases don't touch the files, since each changes its own copy of a row, so their order
  // doesn't matter.
  for (const RowCase& row : cases) {
    // The change is laid over the sample's cells and the others stay as they are, so a refusal
    // comes from the changed members. A change of {} tests the sample row itself, as for the
    // dependent room in row 4 of homelist.csv.
    EXPECT_EQ(row.read(Patched(SampleRow(row.file, row.row), Json(row.change))), row.refusal)
        << row.file << " " << row.change;
  }
}

// The rows of JSON and INI files: a date's stage has a reward for each of the five grades, a party's host stands in
// the place of a star, a theme gives three tips, and a group of pieces has 2 to 14.
TEST(SettingsDocumentChecks, EachBoundHasBothSides) {
  using test::RowError;
  // The first stage of a sample date serves as the row that passes; the one to be refused is made
  // from it.
  const Value stage = test::SampleJson("common/date/gu_yanzhou/stage.json").AsList()->front();
  // This is a copy of the list, so taking the last grade off leaves the stage itself with all
  // five.
  List grades = *stage["star_reward"].AsList();
  grades.pop_back();
  const Value fourGrades = Patched(stage, Record{{"star_reward", grades}});
  EXPECT_EQ(RowError<DateStage>(stage), "");
  EXPECT_EQ(RowError<DateStage>(fourGrades), "row: star_reward: too few grades");

  // The same position serves for the player and for the host. A host may be left out altogether,
  // but one that is given needs a starid, which the player's position doesn't have.
  const Value player = Json(R"({"layer": 2, "x": 0.45, "y": 0.25})");
  EXPECT_EQ(RowError<PartySetting>(Record{{"player_position", player}}), "");
  EXPECT_EQ(RowError<PartySetting>(
                Record{{"player_position", player}, {"host_position", Patched(player, Json(R"({"starid": 3})"))}}),
            "");
  EXPECT_EQ(RowError<PartySetting>(Record{{"player_position", player}, {"host_position", player}}),
            "row: host_position: no starid");

  // Both condition lists are given, though empty, so that the tips are all that differs between
  // the calls. Two and four tips are refused alike, so three is an exact count and not a lower
  // bound.
  const auto rule = [](std::string_view tips) {
    return RowError<EstimateRule>(Patched(Json(R"({"cond_5": [], "cond_4": []})"), Json(tips)));
  };
  EXPECT_EQ(rule(R"({"tips": ["a", "b", "c"]})"), "");
  EXPECT_EQ(rule(R"({"tips": ["a", "b"]})"), "row: tips: not three texts");
  EXPECT_EQ(rule(R"({"tips": ["a", "b", "c", "d"]})"), "row: tips: not three texts");

  // Both edges are tried from each side: 2 and 14 pieces pass, while 1 and 15 are refused with the
  // same text.
  for (const auto& [pieces, refusal] : std::vector<std::pair<int, std::string>>{
           {1, "row: id: not 2 to 14 pieces"}, {2, ""}, {14, ""}, {15, "row: id: not 2 to 14 pieces"}}) {
    List ids;
    // The ids run on from 190001 and never repeat, so a group of 14 ends at 190014 and only the
    // number of pieces can be the reason for a refusal.
    for (int piece = 0; piece < pieces; ++piece) ids.push_back(190001 + piece);
    EXPECT_EQ(RowError<EstimateGroup>(Record{{"id", ids}}), refusal) << pieces;
  }
}

using SettingsFileChecks = RulesTest;

// A file that breaks a rule across its rows stops the start, and the report names the file, the row and the rule.
TEST_F(SettingsFileChecks, BrokenFilesStopTheStartByName) {
  // Here the text replaces a whole file, not single cells, because these rules compare rows with
  // each other or with other files. An empty error means that the start must succeed.
  struct FileCase {
    std::string_view path;
    std::string_view text;
    std::string_view error;
  };
  const FileCase cases[] = {
      {"/common/home/sh_home/pos.csv", "id,style1\n1,1\n3,2\n",
       "/common/home/sh_home/pos.csv:3: id: not the number of its row"},
      {"/common/home/sh_home/pos.csv", "id,style1\n1,1\n2,2\n", ""},
      {"/common/home/sh_home/pos.csv", "id,style1,style2\n1,1,999\n",
       "/common/home/sh_home/pos.csv:2: no furniture 999"},
      {"/common/home/homelist.csv", "id,scene,rank,belong\n1,sh_home,1,\n5,la_home_bedroom,1,77\n",
       "/common/home/homelist.csv: room 5 belongs to no home"},
      {"/common/date/gu_yanzhou/event.csv", "id,dialog\n", "/common/date/gu_yanzhou/event.csv: no events"},
      {"/common/estimate/campus/clear_reward.csv", "star,fame\n1,5\n2,5\n4,5\n5,5\n",
       "/common/estimate/campus/clear_reward.csv: no row for star 3"},
      {"/common/lottery/rare_costume.csv", "type,id\n1,190003\n99,340002\n",
       "/common/lottery/rare_costume.csv:3: type: no such lottery"},
      {"/common/party/premiere/group.csv", "1,2\n3,4\n",
       "/common/party/premiere/group.csv: no group after the last event"},
      {"/common/party/premiere/group.csv", "1,2\n3,4\n5,6\n", ""},
      {"/common/message/msg_list.csv", "msg_id,name,star_id,npc_id,msg_path\n1,n,,,gu_yanzhou\n",
       "/common/message/msg_list.csv:2:star_id或npc_id 不能同时为空"},
      {"/common/message/msg_list.csv", "msg_id,name,star_id,npc_id,msg_path\n1,n,1,,\n",
       "/common/message/msg_list.csv:2:msg_path 不能为空"},
      {"/common/message/message_content/assistant.csv", "msg_id,label,npc_id,content\n101,,4304,c\n",
       "/common/message/message_content/assistant.csv:2:label 不能为空"},
      {"/common/message/message_content/assistant.csv", "msg_id,label,npc_id,content\n101,a,4304,\n",
       "/common/message/message_content/assistant.csv:2:content 不能为空"},
      {"/common/red_envelope/fixed_time_welfare.csv",
       "id,notice_time,start_time,end_time,min_money2,max_money2\n1,2026-02-17 19:30:00,2026-02-17 20:00:00,2026-02-17 "
       "21:00:00,89,88\n",
       "\n配置文件/common/red_envelope/fixed_time_welfare.csv第2行,id为1.请检查字段min_money2和max_money2"},
      {"/common/bestie/item_exchange.csv", "item_id,costume_id,cost_count\n999999,,1\n",
       "/common/bestie/item_exchange.csv:2: item_id: no such goods"},
      {"/common/bestie/item_exchange.csv", "item_id,costume_id,cost_count\n,,1\n",
       "/common/bestie/item_exchange.csv:2: item_id: no goods are named"},
      {"/common/star/rank_favor.csv", "rank,favor_lv_1,favor_lv_2,favor_lv_3,favor_lv_4,favor_lv_5\n4,1,2,3,4,5\n",
       "/common/star/rank_favor.csv:2: favor_lv_6: missing"},
      {"/common/avatar/special_suit.csv", "id,name,suit_1\n1,花仙子,\n",
       "/common/avatar/special_suit.csv:2: id为 1 的套装至少要有一件服饰"},
      {"/common/avatar/matching.csv", "classid,1\n1,\n", "/common/avatar/matching.csv: no row for class 36"},
      {"/common/star/special_star_list.csv", "id,unlock_money2\n999,30\n",
       "/common/star/special_star_list.csv:2: id: no such star"},
      {"/common/pray/pray.csv", "num,cost_money2,aspiration\n1,10,20\n2,20,25\n4,30,30\n",
       "/common/pray/pray.csv: no row for prayer 3"},
      {"/common/activity/series_login.csv", "id,day,item1_id,item1_count\n1,0,301,2\n",
       "/common/activity/series_login.csv:day必须为大于0的数字"},
      {"/common/avatar/buyable.csv", "190002\n190004,x\nx,190004\n",
       "/common/avatar/buyable.csv:3: [1]: not a whole number"},
      {"/common/shop/sh_boutique.csv", "190020\n190007.5\n", "/common/shop/sh_boutique.csv:2: [1]: not a whole number"},
  };
  // One file is changed at a time and the rest keep their sample content. Cases that look
  // something up depend on that: lottery 99, furniture 999 and star 999 must stay unknown to the
  // other files.
  for (const FileCase& row : cases) {
    // The text is kept before it is replaced, because the same path comes back in later cases, as
    // group.csv does with two rows and then with three.
    const std::optional<std::string> before = files.GetSetting(row.path);
    files.Override(std::string(row.path), std::string(row.text));
    // The whole message is compared, so a start that stops for another reason fails the case too.
    // EXPECT_EQ carries on after a mismatch, which lets the next line restore the file and the
    // remaining cases run.
    EXPECT_EQ(StartError(), row.error) << row.path << " " << row.text;
    // Without this the next case would start with two changed files, and the error of the earlier
    // one could hide its own.
    files.Override(std::string(row.path), before);
  }
}

}  // namespace
}  // namespace perlan::core
