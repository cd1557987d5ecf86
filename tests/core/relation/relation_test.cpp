/*
 * Tests a player's ties to others: friendship points, the black and follow lists, friend requests,
 * encounters with their greetings, respects to the celebrity, and invitations. Most of it is
 * limited per day or by a waiting time, so the tests move the clock to just before and just onto a
 * limit. The encounter tests first meet players through a request and its answer, since a greeting
 * needs a player who is on the list. Several tests compare the save itself, as some records are
 * hidden or dropped by day while the save still holds them.
 */
#include "core/relation/relation.h"

#include "core/activity/duty.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using testing::ElementsAre;

// Gives the tests encounters with players of known accounts, and short ways to greet them and to
// read what came of it.
class RelationTest : public RulesTest {
 protected:
  // Meets the players "p1", "p2" and so on.
  void Meet(int count) {
    // The request must be allowed at this point: the list is short of players, or its refresh is
    // due. A failed check leaves only this helper, and the test that called it runs on.
    ASSERT_TRUE(Act(action::ENCOUNTER_LIST));
    std::vector<EncounterRow> rows;
    for (int i = 1; i <= count; ++i) rows.push_back({.account = Text("p", i), .name = "路人"});
    ASSERT_TRUE(Receive(message::ENCOUNTER_LIST, rows));
  }

  bool Greet(int number, GreetType type) { return Act(action::SEND_GREET, {Text("p", number), type}); }
  const EncounterRecord& record() const { return core.Get<Me>().GetEncounterList(); }
  // Reads the reward that lies as a drop. What a player earns by greeting others shows up here and
  // not in base().
  Number Dropped(DropType type) const { return core.Get<Me>().GetPlayerDropReward(type).amount; }
};

TEST_F(RelationTest, FriendshipPointsStopAtTheTopLevel) {
  Login();
  // A threshold belongs to the level it opens: 0 points look ahead to 100, and at exactly 100 the
  // player is on level 2 and looks ahead to 300.
  EXPECT_EQ(core.Get<Relation>().GetFriendshipByPoint(0).threshold, 100);
  EXPECT_EQ(core.Get<Relation>().GetFriendshipByPoint(100).reached->level, 2);
  EXPECT_EQ(core.Get<Relation>().GetFriendshipByPoint(100).threshold, 300);
  OnBoth([](Core& side) {
    side.Get<Me>().AddFriendPoint("a", 150);
    side.Get<Me>().AddFriendPoint("b", 9000);
  });
  EXPECT_EQ(core.Get<Me>().GetFriendshipPoint("a"), 150);
  EXPECT_EQ(core.Get<Me>().GetFriendshipPoint("b"), 5000);
  // The argument is a level, and higher levels count as well. With 150 points "a" has reached
  // level 2 but not the 300 of level 3, while "b", cut from 9000 to 5000, counts for both.
  EXPECT_EQ(core.Get<Me>().GetReachFriendPointCount(2), 2);
  EXPECT_EQ(core.Get<Me>().GetReachFriendPointCount(3), 1);
  EXPECT_EQ(core.Get<Me>().GetReachFriendPointCount(9), 0);
}

TEST_F(RelationTest, ListsRefuseStrangeAccountsAndEndAtTheirLimits) {
  constexpr const char* NEWCOMER = "96000001";
  Login();
  // With nobody on the lists there is nothing to ask for. The same request for the black list is
  // accepted at the end, when it is filled.
  EXPECT_FALSE(Act(action::BLACK_LIST));
  EXPECT_FALSE(Act(action::FOLLOW_LIST));
  for (const auto& add : {action::ADD_BLACK, action::FOLLOW, action::ADD_FRIEND}) {
    // The player's own account, one a character too long, an empty one, and three whose text is
    // not accepted as an account.
    for (const std::string& account : {std::string(ACCOUNT), std::string(MAX_ACCOUNT_SIZE + 1, '7'), std::string(),
                                       std::string("ghost"), Text(ACCOUNT, "\n"), std::string("../saves/001002")}) {
      EXPECT_FALSE(Act(add, account)) << add.name << " " << Lex(account);
    }
  }
  // Fills both lists to their limits with the accounts "0", "1", "2" and so on, which is why "1"
  // and "2" below are already on them.
  OnBoth([](Core& side) {
    for (int i = 0; i < FOLLOW_MAX; ++i) side.Get<Me>().Follow(Text(i));
    for (int i = 0; i < BLACKLIST_MAX_NUM; ++i) side.Get<Me>().AddBlack(Text(i));
  });
  // Others see the black list, not the followed players.
  for (const auto& [add, remove, seen] :
       {std::tuple{action::FOLLOW, action::UNFOLLOW, false}, {action::ADD_BLACK, action::DEL_BLACK, true}}) {
    EXPECT_FALSE(Act(add, NEWCOMER));
    EXPECT_FALSE(Act(remove, NEWCOMER));
    // Taking "1" off makes room for one. The refusal of "2" after it therefore comes from its
    // being on the list already, and NEWCOMER can take the free place.
    EXPECT_TRUE(Act(remove, "1"));
    EXPECT_EQ(core.Get<Me>().IsUpdatePublic(), seen) << remove.name;
    EXPECT_FALSE(Act(add, "2"));
    EXPECT_TRUE(Act(add, NEWCOMER));
    EXPECT_EQ(core.Get<Me>().IsUpdatePublic(), seen) << add.name;
  }
  // The loop has left NEWCOMER on both the follow list and the black list by now.
  EXPECT_FALSE(Act(action::ADD_FRIEND, NEWCOMER));
  EXPECT_TRUE(Act(action::DEL_FRIEND, NEWCOMER)) << "accepted as it is: the server keeps the friends";

  EXPECT_TRUE(Act(action::BLACK_LIST));
  EXPECT_FALSE(Act(action::BLACK_LIST));
  Receive(message::BLACK_LIST);
  EXPECT_TRUE(Act(action::BLACK_LIST));
}

// An account of the longest length allowed is still a player's.
TEST_F(RelationTest, TheLongestAccountCanBeBlackedAndFollowed) {
  const std::string longest(MAX_ACCOUNT_SIZE, '7');
  Login();
  EXPECT_TRUE(Act(action::ADD_BLACK, longest));
  EXPECT_TRUE(Act(action::FOLLOW, longest));
  EXPECT_TRUE(core.Get<Me>().GetBlackList(longest) && core.Get<Me>().GetFollowList(longest));
}

TEST_F(RelationTest, FriendRequestsAreCountedByPlayerAndByDay) {
  Login();
  // Two limits are at work: how many different players may be asked in a day, and how often one of
  // them may be.
  for (int i = 0; i < ADD_FRIEND_DAILY_PLAYER_LIMIT; ++i) EXPECT_TRUE(Act(action::ADD_FRIEND, Text(i)));
  EXPECT_FALSE(Act(action::ADD_FRIEND, Text(ADD_FRIEND_DAILY_PLAYER_LIMIT))) << "one more player";
  // Starts at 1 because the loop above has already asked "0" once. A player asked before can be
  // asked again even when no further player may be.
  for (int i = 1; i < ADD_FRIEND_DAILY_TIME_LIMIT; ++i) EXPECT_TRUE(Act(action::ADD_FRIEND, "0"));
  Relogin();
  EXPECT_FALSE(Act(action::ADD_FRIEND, "0"));
  Wait({.days = 1});
  EXPECT_FALSE(core.Get<Me>().GetAddFriendRecord(now));
  EXPECT_TRUE(Act(action::ADD_FRIEND, "0"));
  // The first request of the new day starts a new record, so the players of the day before are
  // gone from it.
  EXPECT_EQ(core.Get<Me>().GetAddFriendRecord(now)->size(), 1u);
}

// The save holds the requests whatever their day; a login on a later day drops them.
TEST_F(RelationTest, ASaveOnALaterDayKeepsTheFriendRequests) {
  Login();
  ASSERT_TRUE(Act(action::ADD_FRIEND, "00000002"));
  const Value asked = Encode(now);
  Wait({.days = 1});
  // Asked for by day, the record would be empty by now. The save writes what is stored, with the
  // time of the request and not of the saving.
  const Value saved = Save()["relation"];
  EXPECT_EQ(saved["add_frd_time"], asked);
  EXPECT_EQ(saved["add_frd_record"], Json(R"({"00000002": 1})"));
  Relogin();
  EXPECT_TRUE(Save()["relation"]["add_frd_time"].IsNull());
}

TEST_F(RelationTest, EncountersAreToppedUpAndThenRefreshed) {
  Login();
  // One player short of a full list, which is what allows the next request before the refresh is
  // due.
  Meet(ENCOUNTER_AMOUNT - 1);
  Wait({.seconds = 100});
  Meet(1);
  // Counted from the first answer, 100 + ENCOUNTER_REFRESH_TIME - 1 seconds have passed, which
  // would be enough. Counted from the top-up, one second is missing.
  Wait({.seconds = ENCOUNTER_REFRESH_TIME - 1});
  EXPECT_FALSE(Act(action::ENCOUNTER_LIST)) << "the top-up restarted the clock";
  Wait({.seconds = 1});
  Meet(2);
  // A refresh replaces the list instead of adding to it, so only the two new players are left.
  EXPECT_EQ(record().tbAvailable.size(), 2u);

  Relogin();
  // After a login the players met earlier are only in tbSaveList. They can't be greeted until an
  // answer has shown them again.
  EXPECT_FALSE(Greet(1, ENCOUNTER_GREET_PRAISE));
  EXPECT_TRUE(Act(action::ENCOUNTER_LIST));
  EXPECT_FALSE(Act(action::ENCOUNTER_LIST));
  EXPECT_TRUE(ReceiveRaw("encounter_list", 100).verdict);
  EXPECT_THAT(record().tbSaveList, ElementsAre("p1", "p2")) << "a status is no list of players";
  // An empty list is still a proper answer, so it clears the saved players, which the status
  // before it did not.
  Meet(0);
  EXPECT_TRUE(record().tbSaveList.empty());
}

// The players met before the save are sent again until a full refresh, which forgets them before its answer comes.
TEST_F(RelationTest, AFullRefreshForgetsThePlayersMetBeforeTheSave) {
  Login(RichSave(R"({"relation": {"encounter": {"available": ["p7"], "refresh_time": {"week": 2922, "msec": 0}}}})"));
  EXPECT_THAT(record().tbSaveList, ElementsAre("p7"));
  // The saved refresh time is long past, so this request is a full refresh and clears the list by
  // itself. The status that answers it can't bring the players back.
  ASSERT_TRUE(Act(action::ENCOUNTER_LIST));
  EXPECT_TRUE(record().tbSaveList.empty());
  EXPECT_EQ(Save()["relation"]["encounter"]["available"], Value());
  EXPECT_TRUE(ReceiveRaw("encounter_list", 100).verdict);
  EXPECT_TRUE(record().tbSaveList.empty());
}

// Each row of an answer is shown as it came, behind those shown already, with its rank reckoned from its fame.
TEST_F(RelationTest, AnEncounterAnswerIsShownRowByRowBehindTheEarlierOnes) {
  Login();
  Meet(1);
  Wait({.seconds = 1});
  // The list has only one player, so this request tops it up, and the two rows of the answer are
  // added behind the first.
  ASSERT_TRUE(Act(action::ENCOUNTER_LIST));
  ASSERT_TRUE(ReceiveRaw("encounter_list", Json(R"([
    {"account": "p1", "name": "小雪", "sex": 1, "fame": 450, "wearing": [101, 102], "pet": 7,
     "follow_star": {"star_id": 3, "time": {"week": 2922, "msec": 5000}, "wearing": [901]}},
    {"account": "p9", "name": "阿澈", "sex": 2, "fame": 399, "wearing": []}])"))
                  .verdict);
  const std::vector<EncounterEntry>& met = record().tbAvailable;
  ASSERT_EQ(met.size(), 3u);
  EXPECT_EQ(met[0].sName, "路人");
  const EncounterEntry& again = met[1];
  EXPECT_EQ(again.sAccount, "p1") << "the same player may come twice";
  EXPECT_EQ(again.sName, "小雪");
  EXPECT_EQ(again.nSex, PLAYER_FEMALE);
  // The answer carries fame, not rank: 450 gives rank 3 here, and 399 gives rank 2 for the last
  // row.
  EXPECT_EQ(again.nRank, 3);
  EXPECT_THAT(again.tbWearing, ElementsAre(101, 102));
  EXPECT_EQ(again.nPet, 7);
  ASSERT_TRUE(again.tbFollowStar);
  EXPECT_EQ(again.tbFollowStar->nStarId, 3);
  EXPECT_EQ(Encode(again.tbFollowStar->tbTime), Json(R"({"week": 2922, "msec": 5000})"));
  EXPECT_THAT(again.tbFollowStar->tbWearing, ElementsAre(901));
  EXPECT_EQ(met[2].nSex, PLAYER_MALE);
  EXPECT_EQ(met[2].nRank, 2);
  EXPECT_EQ(met[2].nPet, std::nullopt);
  EXPECT_FALSE(met[2].tbFollowStar);
}

// The greeting day and its counts are saved whole and read back as they were, so the day goes on after a reload.
TEST_F(RelationTest, TheGreetingDayIsSavedWhole) {
  constexpr std::string_view ENCOUNTER = R"({"greet_time": {"week": 2922, "msec": 1000}, "refresh_time": {"week": 2922,
    "msec": 2000}, "perlan_time": {"week": 2922, "msec": 3000}, "praised": 4, "respected": 2,
    "available": ["p3"], "praise": ["p1", "p2"], "respect": ["000000001", "p5"]})";
  Login(RichSave(Text(R"({"relation": {"encounter": )", ENCOUNTER, "}}")));
  // The same text is loaded and expected back, so a field lost or changed on either way shows up
  // here.
  EXPECT_EQ(Save()["relation"]["encounter"], Json(ENCOUNTER));
  // The greetings given are not saved as numbers: the two counts follow from the lengths of the
  // "praise" and "respect" lists. The greetings received, 4 and 2, are saved as counts.
  EXPECT_EQ(record().nPraiseNum, 2);
  EXPECT_EQ(record().nRespectNum, 2);
  EXPECT_EQ(record().nPraisedNum, 4);
  EXPECT_EQ(record().nRespectedNum, 2);
}

TEST_F(RelationTest, AllGreetingsShareOneDay) {
  Login();
  // Meets one player more than may be praised in a day, so that the last praise is refused by the
  // limit and not because the player is unknown.
  Meet(ENCOUNTER_DAILY_PRAISE_MAX + 1);
  EXPECT_TRUE(Greet(1, ENCOUNTER_GREET_PRAISE));
  EXPECT_FALSE(Greet(1, ENCOUNTER_GREET_PRAISE));
  for (int i = 2; i <= ENCOUNTER_DAILY_PRAISE_MAX; ++i) EXPECT_TRUE(Greet(i, ENCOUNTER_GREET_PRAISE));
  EXPECT_FALSE(Greet(ENCOUNTER_DAILY_PRAISE_MAX + 1, ENCOUNTER_GREET_PRAISE));
  EXPECT_EQ(Dropped(PLAYER_DROP_MONEY1), ENCOUNTER_DAILY_PRAISE_MAX * ENCOUNTER_PRAISE_REWARD_MONEY1);
  EXPECT_EQ(
      LoggedFields("money1_change", 1),
      Json(
          R"({"cost_money1": 0, "get_money1": 20, "key1": "已赞美次数", "key2": "赞美对象帐号", "type": "赞美", "value1": "2", "value2": "p2"})"));
  // Praise and respect keep separate lists, so a player who was praised can still be respected,
  // once.
  EXPECT_TRUE(Greet(1, ENCOUNTER_GREET_RESPECT));
  EXPECT_FALSE(Greet(1, ENCOUNTER_GREET_RESPECT));
  // The refused second respect must not count towards the daily duty.
  EXPECT_EQ(core.Get<Me>().GetSignalDailyCount(now, DAILY_TYPE_RESPECT).progress, 1);
  EXPECT_FALSE(Greet(2, GreetType{3}));
  // Earlier steps may have left warnings, and the check below expects exactly one.
  services.log.warnings.clear();
  EXPECT_FALSE(Act(action::RECV_GREET_REWARD, GreetType{3}));
  EXPECT_THAT(services.log.warnings, ElementsAre("无效的偶遇打招呼类型：3"));

  const Number energy = base().nEnergy;
  for (int i = 0; i < ENCOUNTER_DAILY_RESPECTED_MAX; ++i)
    EXPECT_TRUE(Act(action::RECV_GREET_REWARD, ENCOUNTER_GREET_RESPECT));
  EXPECT_FALSE(Act(action::RECV_GREET_REWARD, ENCOUNTER_GREET_RESPECT));
  EXPECT_EQ(base().nEnergy, energy + ENCOUNTER_DAILY_RESPECTED_MAX * ENCOUNTER_RESPECTED_REWARD_ENERGY);

  Wait({.days = 1});
  EXPECT_TRUE(Act(action::RECV_GREET_REWARD, ENCOUNTER_GREET_PRAISE));
  // The money for praising others is not in this balance; it went to the drops. Only the 10 for
  // the first praise received is added to the 100000.
  EXPECT_EQ(base().nMoney1, 100000 + ENCOUNTER_PRAISED_REWARD_MONEY1);
  EXPECT_EQ(LoggedFields("money1_change"),
            Json(R"({"cost_money1": 0, "get_money1": 10, "key1": "已被赞美次数", "type": "被赞美", "value1": "1"})"));
  for (int i = 1; i < ENCOUNTER_DAILY_PRAISED_MAX; ++i)
    EXPECT_TRUE(Act(action::RECV_GREET_REWARD, ENCOUNTER_GREET_PRAISE));
  EXPECT_FALSE(Act(action::RECV_GREET_REWARD, ENCOUNTER_GREET_PRAISE)) << "the day's praises are rewarded";
  EXPECT_EQ(base().nMoney1, 100000 + ENCOUNTER_DAILY_PRAISED_MAX * ENCOUNTER_PRAISED_REWARD_MONEY1);
  // Only a praise has been received on the new day, yet the respects are back at 0 too: the first
  // greeting of a day resets all the counts together.
  EXPECT_EQ(record().nRespectedNum, 0);
  EXPECT_TRUE(Greet(1, ENCOUNTER_GREET_PRAISE));
}

TEST_F(RelationTest, RespectsToTheCelebrityAreSpacedAndShareTheDailyLimit) {
  Login();
  EXPECT_TRUE(Act(action::RESPECT_PERLAN));
  EXPECT_EQ(Dropped(PLAYER_DROP_ENERGY), ENCOUNTER_RESPECT_REWARD_ENERGY + 1);
  Wait({.seconds = RESPECT_PERLAN_INTERVAL - 1});
  EXPECT_FALSE(Act(action::RESPECT_PERLAN));
  Wait({.seconds = 1});
  EXPECT_TRUE(Act(action::RESPECT_PERLAN));
  // The second respect adds just its reward; the extra 1 seen after the first does not come again.
  EXPECT_EQ(Dropped(PLAYER_DROP_ENERGY), 2 * ENCOUNTER_RESPECT_REWARD_ENERGY + 1);

  Relogin({.hours = 1});
  Meet(ENCOUNTER_DAILY_RESPECT_MAX);
  // Starts at 3 because the two respects to the celebrity already count towards the day's limit.
  for (int i = 3; i <= ENCOUNTER_DAILY_RESPECT_MAX; ++i) EXPECT_TRUE(Greet(i, ENCOUNTER_GREET_RESPECT));
  EXPECT_FALSE(Act(action::RESPECT_PERLAN));

  // Goes to 23:59:59 of the next day, where the counts are fresh. One second later it is midnight,
  // far too soon by the interval, but a new day.
  now = Time::AddTime(Time::GetDayStartTime(now), {.days = 2, .seconds = -1});
  EXPECT_TRUE(Act(action::RESPECT_PERLAN));
  Wait({.seconds = 1});
  EXPECT_TRUE(Act(action::RESPECT_PERLAN)) << "the spacing doesn't hold across midnight";
}

// A greeting that comes before the day's first respect to the celebrity doesn't hold the respect up.
TEST_F(RelationTest, AGreetingBeforeTheDaysFirstRespectDoesNotHoldItUp) {
  Login();
  Meet(1);
  ASSERT_TRUE(Greet(1, ENCOUNTER_GREET_RESPECT));
  // The greeting uses the same day's record, but the wait is reckoned from the last respect to the
  // celebrity, and there has been none yet.
  EXPECT_EQ(core.Get<Relation>().GetRespectPerlanWait(now), 0);
  EXPECT_TRUE(Act(action::RESPECT_PERLAN));
  EXPECT_EQ(core.Get<Relation>().GetRespectPerlanWait(now), RESPECT_PERLAN_INTERVAL);
}

TEST_F(RelationTest, OnlyTheFirstHundredInvitationsBringEnergy) {
  // Starts one short of the limit. The first "a" is the hundredth invitation and brings 1 energy;
  // the one on the next day is accepted but brings none.
  Login(RichSave(R"({"relation": {"nixa": {"invite": {"num": 99}}}})"));
  const Number energy = base().nEnergy;
  EXPECT_FALSE(Act(action::NIXA_INVITE, ""));
  EXPECT_FALSE(Act(action::NIXA_INVITE, std::string(101, 'x')));
  EXPECT_TRUE(Act(action::NIXA_INVITE, "a"));
  // The same name is refused only within one day, while the total goes on counting across days.
  EXPECT_FALSE(Act(action::NIXA_INVITE, "a"));
  Wait({.days = 1});
  EXPECT_TRUE(Act(action::NIXA_INVITE, "a"));
  EXPECT_EQ(base().nEnergy, energy + 1);
}

TEST_F(RelationTest, AccountsSavedBeforeAZoneMergeGetThePlayersZone) {
  Start();
  // The player's account begins with "07", so "00000002" becomes "0700000002" and falls together
  // with the entry that already reads so. "0900000003" has a zone of its own and stays.
  ASSERT_TRUE(core.Login("0700000001", now, RichSave(R"({"relation": {
    "black": ["00000002"], "follow": ["00000002", "0700000002", "0900000003"],
    "add_frd_record": {"00000004": 2}, "add_frd_time": {"week": 2922, "msec": 260000000},
    "encounter": {"available": ["00000005"], "praise": ["00000005"]},
    "friendship": [{"account": "00000006", "point": 5}, {"point": 9}]}})")));
  // The "praise" list keeps "00000005" as it was, unlike "available". The friendship row without
  // an account is dropped.
  EXPECT_EQ((*core.Logout(now))["relation"], Json(R"({
    "black": ["0700000002"], "follow": ["0700000002", "0900000003"],
    "add_frd_record": {"0700000004": 2}, "add_frd_time": {"week": 2922, "msec": 260000000},
    "encounter": {"available": ["0700000005"], "praise": ["00000005"]},
    "friendship": [{"account": "0700000006", "point": 5}], "nixa": {"invite": {"num": 0, "list": []}}})"));

  Login();
  EXPECT_EQ(Save()["relation"], Json(R"({"nixa": {"invite": {"num": 0, "list": []}}})"));
}

// An old account given the zone may sort before accounts read ahead of it; it takes its place all the same, and of two
// rows with one account the later holds.
TEST_F(RelationTest, AnOldAccountGivenTheZoneTakesItsPlaceAndALaterRowHolds) {
  Start();
  // "00000009" is read first but becomes "0700000009", which belongs behind "0600000001". Account
  // "0900000001" comes with 2 and then with 4 points, and keeps the 4.
  ASSERT_TRUE(core.Login("0700000001", now, RichSave(R"({"relation": {
    "black": ["00000009", "0600000001"], "follow": ["00000003", "0500000001", "0800000001"],
    "friendship": [{"account": "0500000009", "point": 1}, {"account": "0900000001", "point": 2},
                   {"account": "00000002", "point": 3}, {"account": "0900000001", "point": 4}]}})")));
  EXPECT_EQ((*core.Logout(now))["relation"], Json(R"({
    "black": ["0600000001", "0700000009"], "follow": ["0500000001", "0700000003", "0800000001"],
    "friendship": [{"account": "0500000009", "point": 1}, {"account": "0700000002", "point": 3},
                   {"account": "0900000001", "point": 4}], "nixa": {"invite": {"num": 0, "list": []}}})"));
}

}  // namespace
}  // namespace perlan::core
