/*
 * Checks the small marks a player leaves on the device: guide steps, friend remarks, message and
 * costume flags, reports, and the bind list. The tests write through ui(), then ask ui() again
 * after a restart or a change of account, or read the stored file through the client's ReadSave.
 * Apart from the bind list, the saves lie under the account's name, which keeps two accounts apart
 * and makes that name part of a path. Tests of older saves put the file in place before Login or
 * Start, so that the client meets it as a returning player's would be met.
 */
#include "client/login/login.h"
#include "standin/server/addresses.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class LocalRecordsTest : public Journey {
 protected:
  // Reads from ACCOUNT's folder only; a test that looks at another account's save has to spell out
  // the path itself.
  Value Saved(std::string_view file) { return game().Get<Client>().ReadSave(Text(ACCOUNT, "/", file)); }
};

TEST_F(LocalRecordsTest, MarksOutliveARestart) {
  Login();
  ui().SaveGuideRecord("date_trouble");
  ui().SaveFriendRemark("002", "阿花");
  ui().SaveFriendRemark("003", "阿草");
  // An empty remark removes the entry: the file checked below lists 002 alone, with no blank row
  // for 003.
  ui().SaveFriendRemark("003", "");
  ui().SaveNewStarMsgList({4});
  // There is no logout before this, so the marks can't depend on one to reach the disk.
  host.Quit();

  LoginAgain();
  EXPECT_TRUE(ui().CheckGuideRecord("date_trouble"));
  EXPECT_FALSE(ui().CheckGuideRecord("charge_one"));
  EXPECT_EQ(ui().GetFriendRemark("002"), "阿花");
  EXPECT_EQ(Saved("friend_remark.json"), Json(R"([{"account": "002", "remark": "阿花"}])"));
  EXPECT_TRUE(ui().GetNewMsgStatus(4));
  EXPECT_FALSE(ui().GetNewMsgStatus(5));
  // Each mark keeps its own file, which earlier versions of the game wrote too.
  EXPECT_EQ(Saved("new_star_message.json"), Json(R"({"list": [4]})"));
  EXPECT_EQ(Saved("guide_record"), Json(R"(["date_trouble"])"));
}

// Another account on the same phone starts from its own marks, and the first one's are there again when it comes back.
TEST_F(LocalRecordsTest, EachAccountKeepsItsOwnMarks) {
  constexpr char OTHER[] = "002002";
  Login();
  ui().SaveGuideRecord("date_trouble");
  ui().SaveFriendRemark("002", "阿花");
  ui().SaveNewStarMsgList({4});
  ui().AddReportMsg("002", "spam");
  ui().SaveNewCostume({9}, {});
  Logout();

  server.AddPlayer(OTHER, RichSave());
  LoginAgain(OTHER);
  EXPECT_FALSE(ui().CheckGuideRecord("date_trouble"));
  EXPECT_EQ(ui().GetFriendRemark("002"), std::nullopt);
  EXPECT_FALSE(ui().GetNewMsgStatus(4));
  EXPECT_FALSE(ui().IsReportMsg("002", "spam"));
  EXPECT_FALSE(ui().CheckNewCostume(9));
  // The second account writes a list of its own. When the first comes back, 4 is set and 5 is not,
  // so the lists were neither merged nor overwritten.
  ui().SaveNewStarMsgList({5});
  EXPECT_EQ(game().Get<Client>().ReadSave(Text(OTHER, "/new_star_message.json")), Json(R"({"list": [5]})"));
  Logout();

  LoginAgain();
  EXPECT_TRUE(ui().CheckGuideRecord("date_trouble"));
  EXPECT_EQ(ui().GetFriendRemark("002"), "阿花");
  EXPECT_TRUE(ui().GetNewMsgStatus(4));
  EXPECT_FALSE(ui().GetNewMsgStatus(5));
  EXPECT_TRUE(ui().IsReportMsg("002", "spam"));
  EXPECT_TRUE(ui().CheckNewCostume(9));
}

TEST_F(LocalRecordsTest, TheOlderCostumeSaveHasOneLevelForBothScreens) {
  // The single level, 12, counts for both screens, and the list entry that is no number is
  // dropped. Storing 20 for one screen then splits them: avatar_level stays 12, diy_level becomes
  // 20, and 9 joins 7 in the list.
  host.files.PutSave(Text(ACCOUNT, "/new_costume.json"), R"({"level": 12, "list": [7, "damaged"]})");
  Login();
  EXPECT_TRUE(ui().CheckNewCostume(7));
  ui().SaveNewCostume({9}, {.diy_level = 20});
  EXPECT_EQ(Saved("new_costume.json"), Json(R"({"avatar_level": 12, "diy_level": 20, "list": [7, 9]})"));
}

// A costume tapped in one screen, or the level of one screen stored, leaves the other screen's level as it was.
TEST_F(LocalRecordsTest, ALevelNotGivenKeepsTheStoredOne) {
  host.files.PutSave(Text(ACCOUNT, "/new_costume.json"), R"({"avatar_level": 12, "diy_level": 15, "list": []})");
  Login();
  // Avatar and diy levels go from 12/15 through the four calls as 12/15, 20/15, 20/22 and 25/22,
  // while the list grows to 9 and then 10.
  ui().SaveNewCostume({9});
  ui().SaveNewCostume({}, {.avatar_level = 20});
  ui().SaveNewCostume({}, {.diy_level = 22});
  ui().SaveNewCostume({10}, {.avatar_level = 25});
  const NewCostumeLevel levels = ui().GetNewCostumeLevel();
  EXPECT_EQ(levels.avatar_level, 25);
  EXPECT_EQ(levels.diy_level, 22);
  EXPECT_EQ(Saved("new_costume.json"), Json(R"({"avatar_level": 25, "diy_level": 22, "list": [9, 10]})"));
}

TEST_F(LocalRecordsTest, AReportIsKnownForSevenDays) {
  Login();
  ui().AddReportMsg("002", "spam");
  // The same report made twice is stored as one row.
  ui().AddReportMsg("002", "spam");
  EXPECT_EQ(Saved("report_msg.json").AsList()->size(), 1u);
  // The days add up over the two calls: at 6 the report is still known, at 6 + 1 = 7 it is gone.
  Relogin({.days = 6});
  EXPECT_TRUE(ui().IsReportMsg("002", "spam"));
  EXPECT_FALSE(ui().IsReportMsg("002", "other"));
  Relogin({.days = 1});
  EXPECT_FALSE(ui().IsReportMsg("002", "spam"));
}

TEST_F(LocalRecordsTest, TheEarliestBindListIsConvertedOnceAndLeavesThePlainSave) {
  host.files.PutSave("brivane_bind.json", R"({"list": [{"zone": 3, "account": "007", "sign": "secret"}]})");
  // The second round starts from what the first left. The plain file is gone by then, so the entry
  // must come from the converted save, and its sign must not be converted a second time.
  for (int start = 0; start < 2; ++start) {
    Start();
    EXPECT_EQ(ui().GetBrivaneBindInfo(3, "007").value().sign, "c2VjcmV0");
    // The zone is part of the key: the same account in another zone finds nothing.
    EXPECT_FALSE(ui().GetBrivaneBindInfo(4, "007"));
    EXPECT_FALSE(host.files.GetSave("brivane_bind.json"));
  }
}

TEST_F(LocalRecordsTest, AKeyCannotLeaveTheSaveFolder) {
  Start();
  // This file lies outside the save folder, where two of the keys below would lead. It must still
  // hold 1 at the end, since a null read alone wouldn't show that the write of 2 was refused.
  host.files.Write({host::KV_FS_CONFIGURATION, "x"}, "1");
  for (const char* key : {"../conf/x", "/guide_record", "a/../../conf/x", "..\\conf\\x"}) {
    game().Get<Client>().WriteSave(key, 2);
    EXPECT_TRUE(game().Get<Client>().ReadSave(key).IsNull()) << key;
  }
  EXPECT_EQ(host.files.Read({host::KV_FS_CONFIGURATION, "x"}), "1");
}

TEST_F(LocalRecordsTest, AnAccountNameCannotLeadTheMarksOutOfTheSaveFolder) {
  // As a folder name this would put the marks one level above the save folder.
  constexpr const char* CLIMBER = "..";
  Start();
  server.AddPlayer(CLIMBER, RichSave());
  game().Get<client::Login>().LoginWith(standin::GAME_SERVER_HOST, standin::GAME_SERVER_PORT,
                                        server.FindAccount(CLIMBER).value());
  Settle();
  // If the login had failed, the marks would be saved under no such name and the checks below
  // would prove nothing.
  ASSERT_EQ(core().Get<core::Me>().GetAccount(), CLIMBER);
  ui().SaveGuideRecord("date_trouble");
  ui().SaveFriendRemark("002", "阿花");
  // The stand-in's files throw, and the test fails, at any path that leaves its folder.
  EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("leaves the save folder")));
  EXPECT_TRUE(ui().CheckGuideRecord("date_trouble")) << "kept for this sitting";
}

}  // namespace
}  // namespace perlan::client
