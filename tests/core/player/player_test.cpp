/*
 * Drives the player's rules from login to logout: saves, scenes, ranks, levels, energy, renaming,
 * rewards, requests and the channel. A test logs in with a save from NewSave or RichSave, acts or
 * receives a server message, and then reads the record, the written save or the log. Relogin
 * passes through a logout and a new login, so it shows both what the save keeps and what waiting
 * rewards pay out. Time stands still unless a test moves it, and a test that logs in again for
 * each case logs out first.
 */
#include "core/player/player.h"

#include "core/money_history/money_history.h"
#include "core/news/record.h"
#include "core/player/chat_protocol.h"
#include "core/player/profile_protocol.h"
#include "core/player/protocol.h"
#include "core/vip/vip.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using PlayerTest = RulesTest;
using testing::ElementsAre;
using testing::HasSubstr;

// A core keeps many players but works for one current player at a time. A login makes its player
// current and is refused while another is, so the current one has to be put aside with an empty
// account first.
TEST_F(PlayerTest, OneCoreHoldsSeveralPlayers) {
  Start();
  ASSERT_TRUE(server.Login("a", now, NewSave()));
  EXPECT_FALSE(server.Login("b", now, NewSave())) << "another is current";
  EXPECT_TRUE(server.SetCurrentPlayer({})) << "none asked for, none current";
  // An action without a current player is refused, even though "a" is still logged in.
  EXPECT_FALSE(server.Sync2Server(now, "levelup_reward", {}));
  EXPECT_FALSE(server.Login("a", now, NewSave())) << "logged in already";
  ASSERT_TRUE(server.Login("b", now, NewSave()));

  const std::map<std::string, std::string> places{{"a", "sh_home"}, {"b", "sh_shop"}};
  for (const auto& [account, place] : places) {
    ASSERT_TRUE(server.SetCurrentPlayer(account));
    EXPECT_TRUE(server.Sync2Server(now, "goto_scene", place));
  }
  // A second pass, made after both players have moved, shows that neither move touched the other's
  // record.
  for (const auto& [account, place] : places) {
    ASSERT_TRUE(server.SetCurrentPlayer(account));
    EXPECT_EQ(server.Logout(now).value()["scene"], place);
    EXPECT_FALSE(server.SetCurrentPlayer(account));
  }
  ASSERT_TRUE(server.Login("a", now, NewSave()));
  // A failed switch doesn't fall back to "a", who was current until now: afterwards nobody is.
  EXPECT_FALSE(server.SetCurrentPlayer("c")) << "not logged in";
  EXPECT_FALSE(server.Get<Me>().GetPlayer());
}

// A logout that fails on the way, here picking up experience for a record already past its level's, still lets the
// player go: the account is free for the next login.
TEST_F(PlayerTest, ALogoutThatFailsStillFreesTheAccount) {
  Start();
  ASSERT_TRUE(core.Login("a", now, NewSave()));
  // This reference must not be used after the logout, which removes the record.
  PlayerInfo& player = *core.Get<Me>().GetPlayer();
  player.tbDropReward[PLAYER_DROP_EXP].amount = 5;
  // Experience normally stays below the level's maximum. Standing right at it makes the pickup of
  // the 5 waiting points fail inside the logout.
  player.tbBaseAttrib.nExp = player.tbBaseAttrib.nMaxExp;
  EXPECT_ANY_THROW(core.Logout(now));
  EXPECT_FALSE(core.Get<Me>().GetPlayer());
  EXPECT_FALSE(core.SetCurrentPlayer("a"));
  EXPECT_TRUE(core.Login("a", now, NewSave()));
}

// Each login has to throw and also leave nobody current, or the next case would be refused for
// that reason instead of its own. Places count from one, so task.list[2] is the second entry. A
// null counts as missing, and of several faults in one entry the first one read is named: an item
// with count -1 and deadline 7 is refused for its count.
TEST_F(PlayerTest, ABrokenSaveNamesItsFieldAndLeavesTheAccountFree) {
  Start();
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": ""})", "帐号\"a\"角色名异常：\"\""},
      {R"({"sex": 3})", "帐号\"a\"性别异常：3"},
      {R"({"base": {"money1": "much"}})", "base.money1: not a number"},
      {R"({"base": {"level": 1000}})", "base.level: out of range"},
      {R"({"lottery": [{"type": 1, "time": {"week": 1}}]})", "lottery[1].time.msec: missing"},
      {R"({"lottery": [{"type": 1, "time": {"week": null, "msec": 0}}]})", "lottery[1].time.week: missing"},
      {R"({"lottery": [{"type": 1, "time": {"week": 1, "msec": -1}}]})", "lottery[1].time.msec: out of range"},
      {R"({"task": {"list": {"id": 100001}}})", "task.list: not a list"},
      {R"({"task": {"list": [{"id": 100001}, 7]}})", "task.list[2]: not a record"},
      {R"({"task": {"list": [{"id": 100001}, {"count": 1}]}})", "task.list[2].id: missing"},
      {R"({"task": {"list": [{"id": 100001, "last_time": {"week": 1}}]}})", "task.list[1].last_time.msec: missing"},
      {R"({"costume": {"list": "all"}})", "costume.list: not a list"},
      {R"({"costume": {"list": [{"id": 190001}, {"wear": true}]}})", "costume.list[2].id: missing"},
      {R"({"costume": {"list": [{"id": 190001}, 7]}})", "costume.list[2]: not a record"},
      {R"({"costume": {"list": [null]}})", "costume.list[1]: missing"},
      {R"({"costume": {"list": [{"id": 190001.5}]}})", "costume.list[1].id: not a whole number"},
      {R"({"costume": [{"id": "190001"}]})", "costume[1].id: not a whole number"},
      {R"({"item": {"inventory": [{"id": 77, "count": 1}]}})", "玩家存档中道具ID 77 配置中不存在！"},
      {R"({"item": {"inventory": [{"id": -2147483648, "count": 1}]}})", "玩家存档中道具ID -2147483648 配置中不存在！"},
      {R"({"item": {"inventory": [{"id": 1, "count": 1}, [1, 1]]}})", "item.inventory[2]: not a record"},
      {R"({"relation": {"friendship": [{"account": "10000001"}, 3]}})", "relation.friendship[2]: not a record"},
      {R"({"relation": {"friendship": [{"account": 7, "point": "x"}]}})", "relation.friendship[1].account: not a text"},
      {R"({"relation": {"friendship": [{"point": "x"}]}})", "relation.friendship[1].point: not a number"},
      {R"({"item": {"inventory": [{"count": -1}]}})", "item.inventory[1].id: missing"},
      {R"({"item": {"inventory": [{"id": 1}]}})", "item.inventory[1].count: missing"},
      {R"({"item": {"inventory": [{"id": 1, "count": -1, "deadline": 7}]}})", "item.inventory[1].count: negative"},
      {R"({"item": {"inventory": [{"id": 1, "count": 1, "deadline": {"week": 1}}]}})",
       "item.inventory[1].deadline.msec: missing"},
      {R"({"task": {"list": [{"id": 100001, "count": 1.5, "jobstar": "a"}]}})",
       "task.list[1].count: not a whole number"},
      {R"({"task": {"list": [{"id": 100001, "active": 1, "sub": [{"id": 1}, {}]}]}})",
       "task.list[1].sub[2].id: missing"},
  };
  for (const auto& [change, error] : cases) {
    const Value save = NewSave(change);
    // The save is built outside the lambda, so the expected error can only come from the login.
    EXPECT_THAT([&] { core.Login("a", now, save); }, testing::ThrowsMessage<Error>(HasSubstr(error)));
    EXPECT_FALSE(core.Get<Me>().GetPlayer());
  }
  EXPECT_TRUE(core.Login("a", now, NewSave()));
}

TEST_F(PlayerTest, OldFormsAreConvertedOnce) {
  Login(NewSave(
      R"({"name": "我是客服", "rename": true, "photo_frame": {"list": [1, 2]}, "config": {"disable_add_frd": false}})"));
  // The first login has converted the save already; the second must find nothing left to convert.
  Relogin();
  // Frame 2 costs 20 diamonds and brings ten fame for each, 200 in all. Converting twice would
  // give 400.
  EXPECT_EQ(base().nFame, 200);
  EXPECT_EQ(Save()["name"], "我是**");
  // The old yes or no becomes a count of renames.
  EXPECT_EQ(Save()["rename"], 1);
  EXPECT_EQ(Save()["photo_frame"], Json(R"({"frame_list": [1, 2]})"));
  // A switch that is off is not written, so the record comes back empty.
  EXPECT_EQ(Save()["config"], Json("{}"));
}

// The scenes bought and the running speed-ups are kept under the names that stored saves give them.
TEST_F(PlayerTest, BoughtScenesAndSpeedUpsComeFromTheSave) {
  Login(RichSave(R"({"cost_money_scene": ["maldives_beach"], "recover": {"acceleration": [
      {"type": 1, "src": 2, "acc": 0.5, "time": {"week": 2923, "msec": 0}}]}})"));
  EXPECT_TRUE(core.Get<Me>().GetCostMoneyScene("maldives_beach"));
  EXPECT_FALSE(Act(action::BUY_SCENE, {"maldives_beach"}));
  // Type 1 and source 2 in the save are these two constants. Their numbers are part of the stored
  // form and can't be changed without changing what old saves mean.
  EXPECT_EQ(
      core.Get<Me>().CheckAcceleration(PLAYER_ACCELERATION_RECOVER_ENERGY, PLAYER_ACCELERATION_SOURCE_ACTIVITY, now),
      0.5);
  EXPECT_EQ(Save()["cost_money_scene"], Json(R"(["maldives_beach"])"));
  EXPECT_EQ(Save()["recover"]["acceleration"],
            Json(R"([{"type": 1, "src": 2, "acc": 0.5, "time": {"week": 2923, "msec": 0}}])"));
}

// A scene is bought once for its diamonds, bound ones first; its fame waits in the news.
TEST_F(PlayerTest, AFamousSceneIsBoughtOnceForItsDiamonds) {
  // The scene costs 60 diamonds and both kinds together make 59.
  Login(RichSave(R"({"base": {"money2": 50, "money3": 9}})"));
  EXPECT_FALSE(Act(action::BUY_SCENE, {"maldives_beach"})) << "one diamond short";
  EXPECT_FALSE(Act(action::BUY_SCENE, {"sh_home"})) << "not for sale";
  OnBoth([](Core& side) { side.Get<Me>().AddMoney3(1); });
  const Number fame = base().nFame;
  ASSERT_TRUE(Act(action::BUY_SCENE, {"maldives_beach"}));
  EXPECT_FALSE(Act(action::BUY_SCENE, {"maldives_beach"}));
  EXPECT_TRUE(core.Get<Me>().GetCostMoneyScene("maldives_beach"));
  // The purchase leaves the fame alone; the 120 it brings are carried by the news item checked
  // below.
  EXPECT_EQ(std::tuple(base().nMoney2, base().nMoney3, base().nFame), std::tuple(0, 0, fame));
  ASSERT_EQ(core.Get<Me>().GetNews().size(), 1u);
  const NewsRecord& news = core.Get<Me>().GetNews().begin()->second;
  EXPECT_EQ(std::tuple(news.nType, news.nSceneId, news.nFame), std::tuple(NEWS_SCENE, "maldives_beach", 120));
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 60);
  // The 50 bound diamonds go first and paid ones cover the remaining 10.
  EXPECT_EQ(LoggedFields("buy_scene"), Json(R"({"money2": 50, "money3": 10, "scene": "maldives_beach"})"));
}

TEST_F(PlayerTest, PlaceholdersAndRanks) {
  Start();
  // A placeholder runs from & to @ around a known name. "&x" is left as text and the next & starts
  // afresh, while the unknown "&none@" and the single & at the end stay as they are.
  EXPECT_EQ(core.Get<Player>().TransformString("&x&game@ &game@ &none@ &"), "&x星途 星途 &none@ &");
  // The second number is the fame gained within the rank: rank 2 starts at 100, so 399 is 299 into
  // it, and one more point opens rank 3 at 0.
  EXPECT_EQ(core.Get<Player>().FameToRank(399), (Rank{2, 299}));
  EXPECT_EQ(core.Get<Player>().FameToRank(400), (Rank{3, 0}));
  // Fame beyond the last rank is capped there and doesn't count on.
  EXPECT_EQ(core.Get<Player>().FameToRank(1e9), (Rank{PLAYER_RANK_MAX, 81999}));
}

TEST_F(PlayerTest, ARankWithoutItsRowStopsTheStart) {
  // Ranks 1 and 3 are there, so the gap is in the middle of the table.
  files.Override("/common/player/rank.csv", "rank,fame,name\n1,100,无名小卒\n3,300,龙套演员\n");
  EXPECT_THAT(StartError(), testing::HasSubstr("no row for 2"));
}

// Every rank and every level from the first to the last needs its row.
TEST_F(PlayerTest, EachStepOfTheRanksAndLevelsNeedsItsRow) {
  const std::pair<const char*, int> steps[] = {{"/common/player/rank.csv", 1},
                                               {"/common/player/rank.csv", PLAYER_RANK_MAX},
                                               {"/common/player/level.csv", 1},
                                               {"/common/player/level.csv", PLAYER_LEVEL_MAX}};
  for (const auto& [path, missing] : steps) {
    const std::string table = *files.GetSetting(path);
    std::string kept = table;
    // The newline in the search ties the number to the start of a row, so that 1 can't match
    // inside 11. The added 1 steps past that newline, which belongs to the row before.
    const std::size_t at = kept.find(Text("\n", missing, ",")) + 1;
    // Removes the row together with its own newline, so no blank line is left behind.
    kept.erase(at, kept.find('\n', at) + 1 - at);
    files.Override(path, kept);
    EXPECT_EQ(StartError(), Text(path, ": no row for ", missing));
    // Put back before the next step; otherwise the search for a missing last row would stop at the
    // missing first one.
    files.Override(path, table);
  }
}

TEST_F(PlayerTest, SearchingDropsRewardsThatArePickedInPartsOrAtLogout) {
  Login(NewSave());
  ASSERT_TRUE(Act(action::SEARCH_OBJ, PLAYER_SEARCH_MONEY1));
  // One more than the 10 that lie there, nothing, less than nothing, and a kind that was never
  // dropped.
  for (const DropRecord& drop :
       {DropRecord{PLAYER_DROP_MONEY1, 11}, {PLAYER_DROP_MONEY1, 0}, {PLAYER_DROP_MONEY1, -1}, {PLAYER_DROP_FAME, 1}}) {
    EXPECT_FALSE(Act(action::PICK_REWARD, drop)) << drop.type << " " << drop.num;
  }
  EXPECT_TRUE(Act(action::PICK_REWARD, {PLAYER_DROP_MONEY1, 4}));
  EXPECT_EQ(base().nMoney1, 4);
  // Searches until no points are left; the loop needs no body because the action itself is the
  // condition.
  while (Act(action::SEARCH_OBJ, PLAYER_SEARCH_MONEY1)) {
  }
  EXPECT_FALSE(Act(action::RECOVER_SEARCH, PLAYER_SEARCH_MONEY1));

  // The logout picks up what still lies there: five searches at 10 cash make 50, including the 4
  // taken by hand.
  Relogin({.minutes = 25});
  EXPECT_EQ(base().nMoney1, 50);
  // In 25 minutes two points come back at ten minutes each. The 5 minutes left over count towards
  // the third, which is therefore 300 seconds away.
  EXPECT_EQ(base().tbSearch[PLAYER_SEARCH_MONEY1], 2);
  EXPECT_EQ(core.Get<Me>().CalcRecoverTime(now).tbSearchTime[PLAYER_SEARCH_MONEY1], 300);
}

// Each kind of search drops its own reward and gets its point back at its own pace: energy 1 every half hour, cash 10
// every ten minutes, fame 2 every quarter hour.
TEST_F(PlayerTest, EachSearchDropsItsRewardAndRecoversAtItsPace) {
  const std::tuple<SearchType, DropType, Number, Number> kinds[] = {{PLAYER_SEARCH_ENERGY, PLAYER_DROP_ENERGY, 1, 1800},
                                                                    {PLAYER_SEARCH_MONEY1, PLAYER_DROP_MONEY1, 10, 600},
                                                                    {PLAYER_SEARCH_FAME, PLAYER_DROP_FAME, 2, 900}};
  for (const auto& [kind, drop, found, interval] : kinds) {
    Login(NewSave());
    const Number points = base().tbSearch[kind];
    ASSERT_TRUE(Act(action::SEARCH_OBJ, kind)) << kind;
    EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(drop).amount, found) << kind;
    // The first minute only starts the clock. The point must not come back early, and it must be
    // there exactly when the interval is full.
    Wait({.seconds = 60});
    EXPECT_EQ(core.Get<Me>().CalcRecoverTime(now).tbSearchTime[kind], interval - 60) << kind;
    EXPECT_FALSE(Act(action::RECOVER_SEARCH, kind)) << kind;
    Wait({.seconds = interval - 60});
    EXPECT_TRUE(Act(action::RECOVER_SEARCH, kind)) << kind;
    EXPECT_EQ(base().tbSearch[kind], points) << kind;
    PickAllRewards();
    Logout();
  }
}

TEST_F(PlayerTest, LevelsRefillEnergyAndStopAtTheTop) {
  Login(NewSave());
  // 85 points cross two levels: 20 finish level 1, 60 finish level 2, and 5 remain at level 3.
  // Energy is spent first, so that the refill can be seen.
  OnBoth([&](Core& side) {
    side.Get<Me>().CostEnergy(20, now) && side.Get<Me>().DropReward(PLAYER_DROP_EXP, 20 + 60 + 5);
  });
  ASSERT_TRUE(PickAllRewards());
  EXPECT_EQ(std::tie(base().nLevel, base().nExp, base().nEnergy), std::tuple(3, 5, 30));
  EXPECT_FALSE(core.Get<Me>().CalcRecoverTime(now).nEnergyTime);
  // Each level passed has its own entry, so the second entry is the one for level 3.
  EXPECT_EQ(Logged("levelup").at(1)["level"], 3);
  Logout();

  Login(NewSave(R"({"base": {"level": 59, "energy": 200}})"));
  // The first gain overshoots the top by far and the second comes when no level is left.
  // Experience then stops one below its maximum, and the 50 dropped points turn into 50 fame.
  OnBoth([](Core& side) { side.Get<Me>().AddExp(1e6) && side.Get<Me>().DropReward(PLAYER_DROP_EXP, 50); });
  EXPECT_EQ(std::tie(base().nLevel, base().nExp, base().nEnergy), std::tuple(60, base().nMaxExp - 1, 200 + 144));
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_FAME).amount, 50);
}

// Below level 25 a level-up fills energy up to the new level's maximum; from 25 on it adds a whole maximum on top.
// Either way the clock stops, at or above the limit.
TEST_F(PlayerTest, FromLevel25ALevelUpAddsAFullEnergy) {
  struct Case {
    int level;
    Number energy;
    Number after;  // at the next level, whose maximum is 72 for 24 and 74 for 25
  };
  // From 23 to 24 energy is filled up to 72, but 100 is already above that and isn't cut down.
  // From 24 to 25 the whole 74 is added, even to 100, which gives 174.
  for (const Case& c : {Case{23, 10, 72}, {23, 100, 100}, {24, 10, 10 + 74}, {24, 100, 100 + 74}}) {
    Login(NewSave(Text(R"({"base": {"level": )", c.level, R"(, "energy": 100}})")));
    OnBoth([&](Core& side) { side.Get<Me>().CostEnergy(100 - c.energy, now); });
    // Exactly the level's maximum, so one level is gained and no more.
    OnBoth([&](Core& side) { side.Get<Me>().AddExp(side.Get<Me>().GetBaseAttrib().nMaxExp, now); });
    EXPECT_EQ(std::tie(base().nLevel, base().nEnergy), std::tuple(c.level + 1, c.after)) << c.level << " " << c.energy;
    EXPECT_FALSE(core.Get<Me>().CalcRecoverTime(now).nEnergyTime) << c.level << " " << c.energy;
    Logout();
  }
}

TEST_F(PlayerTest, EnergyComesBackFasterWhileASpeedUpRuns) {
  const auto after = [](Number intervals) {
    return Time::AddTime(START_TIME, {.seconds = intervals * PLAYER_ENERGY_RECOVER_INTERVAL});
  };
  struct Case {
    Number rate;
    std::optional<TimeStamp> start;
    TimeStamp end;
    Number points;
  };
  // After four and a half intervals four are complete, and each gives one point plus the rate
  // while the speed-up runs. Rate 0.5 over the first three gives 3 * 1.5 + 1 = 5.5, rounded down
  // to 5. Rate 2 between the first and the third gives 1 + 2 * 3 + 1 = 8.
  for (const Case& c : {Case{0, {}, after(9), 4}, Case{1, {}, after(9), 8}, Case{0.5, {}, after(3), 5},
                        Case{1, after(2), after(9), 6}, Case{2, after(1), after(3), 8}}) {
    // The previous case moved the clock on, while all the ends above are counted from the start
    // time.
    now = START_TIME;
    Login();
    OnBoth([&](Core& side) {
      side.Get<Me>().CostEnergy(base().nMaxEnergy, now);
      side.Get<Me>().AddAcceleration(PLAYER_ACCELERATION_RECOVER_ENERGY, PLAYER_ACCELERATION_SOURCE_ACTIVITY, c.rate,
                                     c.end, now, c.start);
    });
    EXPECT_FALSE(Act(action::RECOVER_ENERGY));
    now = after(4.5);
    EXPECT_TRUE(Act(action::RECOVER_ENERGY));
    EXPECT_EQ(base().nEnergy, c.points);
    // A speed-up adds points but doesn't shorten the interval: half of the fifth is still to go in
    // each case.
    EXPECT_EQ(core.Get<Me>().CalcRecoverTime(now).nEnergyTime, PLAYER_ENERGY_RECOVER_INTERVAL / 2);
    Logout();
  }
}

TEST_F(PlayerTest, APaidRenameIsRefundedUnlessTheServerAgrees) {
  // The first rename is used up, so the next costs 50 diamonds: the 30 bound ones and 20 paid
  // ones.
  Login(NewSave(R"({"rename": 1, "base": {"money2": 30, "money3": 100}})"));
  const auto diamonds = [&] { return std::pair(base().nMoney2, base().nMoney3); };
  // Seven characters are one too many; the six in the next line are accepted.
  EXPECT_FALSE(Act(action::RENAME, "七个字的长名字"));
  ASSERT_TRUE(Act(action::RENAME, "六个字的名字"));
  EXPECT_TRUE(PendingDrop(core, "rename")) << "the refund waits under the request's name";
  // One rename at a time: the first still waits for its answer.
  EXPECT_FALSE(Act(action::RENAME, "另一个"));
  EXPECT_EQ(diamonds(), std::pair(0.0, 80.0));
  // An answer of 0 is a refusal, and it returns each kind of diamond as it was paid.
  EXPECT_TRUE(Receive(message::RENAME, 0));
  EXPECT_EQ(diamonds(), std::pair(30.0, 100.0));
  EXPECT_THAT(services.log.warnings, testing::IsEmpty());

  ASSERT_TRUE(Act(action::RENAME, "没有回音"));
  // Without an answer the logout picks up the waiting refund, so the reply that comes afterwards
  // has no request to settle.
  Relogin();
  EXPECT_FALSE(Receive(message::RENAME));
  EXPECT_EQ(diamonds(), std::pair(30.0, 100.0));

  // This time the server agrees. The refund is dropped, and the login that follows must not pay it
  // out.
  ASSERT_TRUE(Act(action::RENAME, "新名字"));
  EXPECT_TRUE(Receive(message::RENAME));
  Relogin();
  EXPECT_EQ(core.Get<Me>().GetPlayerName(), "新名字");
  EXPECT_EQ(diamonds(), std::pair(0.0, 80.0));
  // The first entry is already the rename that succeeded: the two that were refunded left none.
  EXPECT_EQ(LoggedFields("rename", 0), Json(R"({"money2": 30, "money3": 20, "name": "小星", "rename": "新名字"})"));
}

// In the store's review the reviewer skips the guide and its first award and waits in the review scene.
TEST_F(PlayerTest, TheReviewersShortcutAndMark) {
  Login(NewSave());
  ASSERT_TRUE(Act(action::SET_NIXA_AUDIT));
  EXPECT_EQ(core.Get<Me>().GetGuideInfo(), 55);
  // The award is marked as taken at the present time.
  EXPECT_EQ(core.Get<Me>().JudgeTaskProperty("new_task_award"), now);
  EXPECT_EQ(core.Get<Me>().GetCurrentScene(), "hk_home_1");

  EXPECT_FALSE(core.Get<Me>().IsAuditor());
  EXPECT_TRUE(Pick(Receive(message::CHECK_AUDITOR, Value(true)), "check_auditor"));
  EXPECT_TRUE(core.Get<Me>().IsAuditor());
  // An empty answer takes the mark off again.
  EXPECT_TRUE(Pick(Receive(message::CHECK_AUDITOR, Value()), "check_auditor"));
  EXPECT_FALSE(core.Get<Me>().IsAuditor());
}

TEST_F(PlayerTest, ASystemRewardWaitsForItsPickOrTheLogout) {
  Login(NewSave());
  const auto first = Receive(message::SYSTEM_REWARD, {.money1 = 7, .energy = 100, .item = ItemStack{9001, 2}});
  Receive(message::SYSTEM_REWARD, {.name = "补偿", .money2 = 9, .costume = 190005, .baby_costume = 729601});
  // Receiving adds nothing yet; the reward waits as a drop of its own.
  EXPECT_EQ(base().nMoney1, 0);
  EXPECT_TRUE(Act(action::PICK_ASYNC_DROP, {*first, "wrong key"}));
  EXPECT_THAT(services.log.warnings, ElementsAre(HasSubstr("要拾取的ID1内容不对")));
  // A drop can be taken once, and the action above has already taken it.
  EXPECT_FALSE(Pick(first));
  // Energy given as a reward goes on top of the maximum and isn't cut off at it.
  EXPECT_EQ(base().nEnergy, base().nMaxEnergy + 100);
  EXPECT_EQ(core.Get<Me>().GetItemCount(9001), 2);
  Relogin();
  // The second reward was never picked, so its diamonds and costumes come from the logout.
  EXPECT_EQ(std::tie(base().nMoney1, base().nMoney2), std::tuple(7, 9));
  EXPECT_TRUE(core.Get<Me>().GetCostumeStatus(190005));
  EXPECT_TRUE(core.Get<Me>().GetBabyCostumeStatus(729601));
  // The entry holds only what the reward contains, without zeros for the rest.
  EXPECT_EQ(LoggedFields("system_reward", 0),
            Json(R"({"energy": 100, "item_count": 2, "item_id": 9001, "money1": 7})"));
  EXPECT_EQ(LoggedFields("system_reward", 1),
            Json(R"({"baby_costume": 729601, "costume": 190005, "money2": 9, "name": "补偿"})"));
  EXPECT_TRUE(Pick(Receive(message::SYSTEM_REWARD, {.money1 = 1}), "system_reward"));
  EXPECT_EQ(base().nMoney1, 8);
}

// Every log entry names the player: her account, sex, level, rank and VIP level.
TEST_F(PlayerTest, EveryLogEntryNamesThePlayer) {
  Login(NewSave(R"({"base": {"level": 7, "recharge": 1000}})"));
  ASSERT_TRUE(Pick(Receive(message::SYSTEM_REWARD, {.money1 = 7}), "system_reward"));
  // Read whole here, whereas LoggedFields leaves out the five fields that name the player.
  EXPECT_EQ(Value(Logged("system_reward").at(0)),
            Json(R"({"account": "001001", "sex": 1, "level": 7, "rank": 1, "vip": 3, "money1": 7})"));
}

TEST_F(PlayerTest, FramesAndAlbumSlotsTakePaidDiamondsAndScenesAny) {
  Login(NewSave(R"({"base": {"money2": 100, "money3": 30}})"));
  EXPECT_FALSE(Act(action::BUY_PHOTO_FRAME, 4));
  EXPECT_FALSE(Act(action::BUY_PHOTO_FRAME, 3)) << "no wedding";
  EXPECT_FALSE(Act(action::EXTEND_ALBUM));
  EXPECT_TRUE(Act(action::BUY_PHOTO_FRAME, 2));
  EXPECT_EQ(core.Get<Me>().GetPhotoFrame().nWear, 2);
  EXPECT_FALSE(Act(action::WEAR_PHOTO_FRAME, 4)) << "a frame not owned";
  // A refused change keeps the frame worn before.
  EXPECT_EQ(core.Get<Me>().GetPhotoFrame().nWear, 2);
  EXPECT_EQ(base().nFame, 200);

  EXPECT_TRUE(Act(action::BUY_SCENE, {"maldives_beach"}));
  Relogin();
  EXPECT_FALSE(Act(action::BUY_SCENE, {"maldives_beach"}));
  // Of 130 diamonds the frame took 20 and the scene 60. The scene's price comes from the bound
  // ones alone, as they cover it.
  EXPECT_EQ(base().Diamonds(), 50);
  EXPECT_EQ(LoggedFields("buy_photo_frame", 0), Json(R"({"money3": 20, "photo_frame": 2})"));
  EXPECT_EQ(LoggedFields("buy_scene", 0), Json(R"({"money2": 60, "money3": 0, "scene": "maldives_beach"})"));
}

// A frame item in the bag puts its frame among hers when the profile syncs them, from the first one held.
TEST_F(PlayerTest, AFrameItemHeldGivesItsFrameAtTheSync) {
  constexpr int STARLIGHT_ITEM = 909001;  // gives frame 2
  // An entry with a count of 0 stands in the bag without being held, so it must not give the
  // frame.
  for (const auto& [held, framed] : {std::pair{0, false}, {1, true}, {2, true}}) {
    Login(NewSave(Text(R"({"item": {"inventory": [{"id": )", STARLIGHT_ITEM, R"(, "count": )", held, "}]}}")));
    ASSERT_EQ(core.Get<Me>().GetItemCount(STARLIGHT_ITEM), held);
    // The sync succeeds even when it has nothing to add.
    EXPECT_TRUE(Act(action::SYNC_PHOTO_FRAME));
    EXPECT_EQ(Contains(core.Get<Me>().GetPhotoFrame().tbList, 2), framed) << held;
    Logout();
  }
}

// A search by account waits for its answer and then for ten seconds after it was sent.
TEST_F(PlayerTest, ASearchByAccountWaitsForItsAnswerAndTenSeconds) {
  Login();
  ASSERT_TRUE(Act(action::SEARCH_BY_ACCOUNT, "001002"));
  Wait({.seconds = 10});
  EXPECT_FALSE(Act(action::SEARCH_BY_ACCOUNT, "001002")) << "the answer is still out";
  // Ten seconds have already gone by since the sending, so with the answer in, the next search may
  // follow at once.
  Receive(message::SEARCH_BY_ACCOUNT, {});
  ASSERT_TRUE(Act(action::SEARCH_BY_ACCOUNT, "001002"));
  Receive(message::SEARCH_BY_ACCOUNT, {});
  // Counted from the second search; its answer came at once, so the time alone refuses this one.
  Wait({.seconds = 9, .msec = 999});
  EXPECT_FALSE(Act(action::SEARCH_BY_ACCOUNT, "001003"));
  Wait({.msec = 1});
  EXPECT_TRUE(Act(action::SEARCH_BY_ACCOUNT, "001003"));
}

TEST_F(PlayerTest, ARequestWaitsForItsAnswerAndItsCoolDown) {
  Login();
  // Needed because this test sends a ladder that doesn't exist and receives an answer that can't
  // be read.
  AllowUnreadableData();
  EXPECT_FALSE(ActRaw("query_ladder", 77));
  EXPECT_FALSE(Act(action::QUERY_LADDER, LADDER_LOCAL_FAME)) << "no location";
  EXPECT_TRUE(Act(action::QUERY_LADDER, LADDER_TOP_LEVEL));
  // While one ladder is awaited, no other may be asked for.
  EXPECT_FALSE(Act(action::QUERY_LADDER, LADDER_TOP_BABYFANS));
  // Even an unreadable answer ends the waiting. What remains is the cool-down, which holds for the
  // ladder asked for and not for the others.
  ReceiveRaw("query_ladder", "garbled");
  EXPECT_FALSE(Act(action::QUERY_LADDER, LADDER_TOP_LEVEL));
  EXPECT_TRUE(Act(action::QUERY_LADDER, LADDER_TOP_BABYFANS));

  EXPECT_FALSE(Act(action::START_SEARCH));
  // Pi itself lies outside the range of the first coordinate, while 2 is inside.
  EXPECT_FALSE(Act(action::POST_LOCATION, {3.1415926535897932, 0}));
  EXPECT_TRUE(Act(action::POST_LOCATION, {2, 0.5}));
  EXPECT_FALSE(Act(action::NEXT_SEARCH));
  // The order matters: the next page and the end both follow a started search, and the chain stops
  // at the first refusal.
  EXPECT_TRUE(Act(action::START_SEARCH) && Act(action::NEXT_SEARCH) && Act(action::END_SEARCH));
  EXPECT_FALSE(Act(action::DELETE_PHOTO, {0, PLAYER_ALBUM_FREE_MAX_PHOTO}));

  EXPECT_FALSE(Act(action::UPDATE_PROFILE, {})) << "nothing to change";
  EXPECT_TRUE(Act(action::UPDATE_PROFILE, {.signature = "hi"}));
  EXPECT_FALSE(Act(action::UPDATE_PROFILE, {.signature = "hi"}));
  Receive(message::UPDATE_PROFILE, {});
  // Unlike a ladder query, a profile update has no cool-down: once answered, the same change may
  // be sent again.
  EXPECT_TRUE(Act(action::UPDATE_PROFILE, {.signature = "hi"}));
}

// The unread count grows by what each notice brings, up to the largest count, and reading takes off at most that.
TEST_F(PlayerTest, TheUnreadCountStaysBetweenNoneAndTheLargestCount) {
  Login();
  constexpr int LARGEST = std::numeric_limits<int>::max();
  EXPECT_FALSE(Receive(message::RECV_NEW_MSG, 0));
  EXPECT_FALSE(Receive(message::RECV_NEW_MSG, -1));
  EXPECT_TRUE(Receive(message::RECV_NEW_MSG, 2));
  // Refused as a whole: three read messages against two unread ones take nothing off.
  EXPECT_FALSE(Act(action::READ_MSG, {0, 1, 2})) << "more than are unread";
  EXPECT_FALSE(Act(action::READ_MSG, {}));
  EXPECT_TRUE(Act(action::READ_MSG, {0}));
  EXPECT_EQ(core.Get<Me>().GetUnreadMsgCnt(), 1);
  // With 1 unread the sum would pass the largest int. The notice is refused rather than cut to
  // fit, and the count stays at 1.
  EXPECT_FALSE(Receive(message::RECV_NEW_MSG, LARGEST));
  EXPECT_TRUE(Act(action::READ_MSG, {0})) << "the last unread";
  EXPECT_TRUE(Receive(message::RECV_NEW_MSG, LARGEST));
  EXPECT_EQ(core.Get<Me>().GetUnreadMsgCnt(), LARGEST);
  EXPECT_FALSE(Receive(message::RECV_NEW_MSG, 1));
}

TEST_F(PlayerTest, ChannelMessagesAreTenSecondsApartAtLeast) {
  Login();
  ASSERT_TRUE(Act(action::SEND_CHANNEL_MSG, {.msg = "早"}));
  Wait({.seconds = 9, .msec = 999});
  EXPECT_FALSE(Act(action::SEND_CHANNEL_MSG, {.msg = "太快"}));
  // Now it is exactly ten seconds since the first message: the refused attempt in between didn't
  // start the wait again.
  Wait({.msec = 1});
  EXPECT_TRUE(Act(action::SEND_CHANNEL_MSG, {.msg = "好了"}));
  EXPECT_FALSE(Act(action::SEND_CHANNEL_MSG, {.msg = "又快"}));
}

// Speaking asks for no cash: a player without gold posts for free, and pays a silence's way out in diamonds.
TEST_F(PlayerTest, APlayerWithoutCashStillSpeaks) {
  Login(RichSave(R"({"base": {"money1": 0}})"));
  ASSERT_TRUE(Act(action::SEND_CHANNEL_MSG, {.msg = "早"}));
  // Lets the cool-down pass, so that the silence is the one thing in the way.
  Wait({.seconds = 10});
  Receive(message::GET_SILENCE, Silence{.deadline = Time::AddTime(now, {.hours = 1}), .relative = true});
  ASSERT_TRUE(Act(action::SEND_CHANNEL_MSG, {.msg = "你好", .punish = true}));
  // RichSave gives 5000 bound diamonds, and speaking through the silence costs 10.
  EXPECT_EQ(std::pair(base().nMoney1, base().nMoney2), std::pair(0.0, 4990.0));
}

TEST_F(PlayerTest, ASilencedPlayerPaysToSpeakAndIsRefundedForAFailedHorn) {
  Login();
  OnBoth([](Core& side) { side.Get<Me>().AddItem(101, 1); });
  Receive(message::GET_SILENCE, Silence{.deadline = Time::AddTime(now, {.hours = 1}), .relative = true});
  // A horn doesn't lift the silence; the fine has to be accepted with punish.
  EXPECT_FALSE(Act(action::SEND_CHANNEL_MSG, {.msg = "你好", .horn = true}));
  // Paying doesn't excuse a blank line, and nothing is charged for it, as the balance below shows.
  EXPECT_FALSE(Act(action::SEND_CHANNEL_MSG, {.msg = "  ", .punish = true}));
  ASSERT_TRUE(Act(action::SEND_CHANNEL_MSG, {.msg = "你好", .horn = true, .punish = true}));
  // The fine buys a way past the silence but not past the cool-down.
  EXPECT_FALSE(Act(action::SEND_CHANNEL_MSG, {.msg = "太快", .punish = true}));
  EXPECT_EQ(std::pair(base().nMoney2, core.Get<Me>().GetChannelHornCount()), std::pair(4990.0, 0));
  EXPECT_EQ(base().nMoney1, 100000) << "the fine is in diamonds alone";
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 10) << "the fine counts as spent";

  // The reply repeats that a horn and a fine were paid, and both are given back on its word.
  Receive(message::SEND_CHANNEL_MSG, {.account = ACCOUNT, .horn = true, .send_fail = true, .punish = true});
  EXPECT_EQ(std::pair(base().nMoney2, core.Get<Me>().GetChannelHornCount()), std::pair(5000.0, 1));
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 0) << "and no longer once it is refunded";
}

// A horn the server failed to broadcast comes back as it was paid: a bought horn as the item, a vip's free horn of
// the day as a free use again. A reply for another player's message, or one that went out, gives back nothing.
TEST_F(PlayerTest, AFailedHornComesBackAsItWasPaid) {
  struct Case {
    const char* what;
    ChannelPush reply;
    int hornsBack;
    int freeUsed;
  };
  const TimeStamp sent = now;
  // The last two numbers are the horns gained and the free uses counted afterwards. A free horn is
  // given back by the time in the reply, so the row without one returns neither an item nor a use.
  const Case cases[] = {
      {"a bought horn", {.account = ACCOUNT, .horn = true, .send_fail = true}, 1, 1},
      {"a free horn", {.account = ACCOUNT, .horn = true, .send_fail = true, .horn_free = true, .time = sent}, 0, 0},
      {"a free horn with no time", {.account = ACCOUNT, .horn = true, .send_fail = true, .horn_free = true}, 0, 1},
      {"a horn broadcast", {.account = ACCOUNT, .horn = true}, 0, 1},
      {"another's horn", {.account = "someone", .horn = true, .send_fail = true}, 0, 1},
      {"a message without a horn", {.account = ACCOUNT, .send_fail = true}, 0, 1},
  };
  // This recharge makes her a VIP with one free horn a day.
  Login(RichSave(R"({"base": {"recharge": 300}})"));
  for (const Case& c : cases) {
    // Each row starts with the free horn used. The row that gives it back would otherwise leave 0
    // uses, and the next would not find its 1.
    OnBoth([&](Core& side) {
      if (side.Get<Vip>().GetDailyHorn(now).used == 0) EXPECT_TRUE(side.Get<Vip>().UseDailyHorn(now));
    });
    // Taken for each row, because the horn returned in the first one stays in the bag.
    const int horns = core.Get<Me>().GetChannelHornCount();
    EXPECT_TRUE(Receive(message::SEND_CHANNEL_MSG, c.reply)) << "every reply is taken: " << c.what;
    EXPECT_EQ(core.Get<Me>().GetChannelHornCount() - horns, c.hornsBack) << c.what;
    EXPECT_EQ(core.Get<Vip>().GetDailyHorn(now), (FreeUses{c.freeUsed, 1})) << c.what;
  }
}

}  // namespace
}  // namespace perlan::core
