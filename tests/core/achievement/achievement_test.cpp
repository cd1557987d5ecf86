/*
 * Plays achievements through a whole player: a test logs in with a save, reports progress or
 * changes the player, claims with the ACHIEVE_UP action and reads the record back. Changes made
 * outside an action go through OnBoth, so that both sides hold the same state, while the
 * expectations read the records of core. The tests at the end need no player and check the
 * settings' side: costume classes, flag cells and class names.
 */
#include "core/achievement/achievement.h"

#include "core/achievement/settings.h"
#include "core/avatar/constants.h"
#include "core/player/protocol.h"
#include "core/star/record.h"
#include "support/rules/checks.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

class AchievementTest : public RulesTest {
 protected:
  template <class... Report>
  void Add(AchieveClass achieveClass, const Report&... report) {
    // The reports are passed on as they are, not moved, since the same lambda serves both sides
    // and the second must see the same values.
    OnBoth([&](Core& side) { side.Get<Me>().AddAchieve(achieveClass, report...); });
  }
  // For ids the player is known to have; where a record may be absent, the tests call
  // GetAchievement(id) and compare it with nullptr.
  const AchievementRecord& record(int id) const { return core.Get<Me>().GetAchievement().at(id); }
};

TEST_F(AchievementTest, AClaimPaysAndMovesOnUntilTheLastLevel) {
  Login(RichSave(R"({"base": {"level": 40, "reward_lv": 40}})"));
  const Number energy = base().nEnergy;
  // The totals below are the sums of the three levels' rewards: money1 200 + 400 + 600 = 1200 on
  // top of 100000, money2 50 on top of 5000, fame 5 + 10 + 15 = 30, and energy 30 from the second
  // level alone.
  for (int level = 1; level <= 3; ++level) EXPECT_TRUE(Act(action::ACHIEVE_UP, 2));
  EXPECT_TRUE(record(2).bDone);
  EXPECT_EQ(base().nEnergy, energy + 30);
  EXPECT_EQ(base().nMoney1, 101200);
  EXPECT_EQ(base().nMoney2, 5050);
  EXPECT_EQ(base().nFame, 30);
  EXPECT_TRUE(Contains(core.Get<Me>().GetPhotoFrame().tbList, 4));
  // Each level's reward amounts, its energy among them where the row has none.
  const Value logged[] = {
      Value(Record{{"achieve_id", 2}, {"achieve_lv", 1}, {"money1", 200}, {"money2", 0}, {"energy", 0}, {"fame", 5}}),
      Value(Record{{"achieve_id", 2}, {"achieve_lv", 2}, {"money1", 400}, {"money2", 0}, {"energy", 30}, {"fame", 10}}),
      Value(
          Record{{"achieve_id", 2}, {"achieve_lv", 3}, {"money1", 600}, {"money2", 50}, {"energy", 0}, {"fame", 15}})};
  for (int index = 0; index < 3; ++index) EXPECT_EQ(LoggedFields("achievement", index), logged[index]) << index;
  // Achievement 2 has had its last level claimed, so a fourth claim is refused rather than paid
  // again.
  for (const int id : {2, 12, 999}) EXPECT_FALSE(Act(action::ACHIEVE_UP, id));
}

TEST_F(AchievementTest, TheLevelUpAchievementStartsAtThePlayersLevel) {
  Login();
  // Level 5 of this achievement asks for player level 6. The new record already asks for 31, so
  // the levels the player has passed aren't left to be claimed one by one.
  EXPECT_EQ(core.Get<Achievement>().GetAchievementSetting(1, 5)->desc, "角色等级提升到6级");
  EXPECT_EQ(record(1).nMaxPoint, 31);
  EXPECT_FALSE(Act(action::ACHIEVE_UP, 1));
  // A full bar of experience lifts the player by the one level that was lacking, and the claim
  // refused just before goes through. Each side reads its own nMaxExp.
  OnBoth([&](Core& side) { side.Get<Me>().AddExp(side.Get<Me>().GetBaseAttrib().nMaxExp, now); });
  EXPECT_TRUE(Act(action::ACHIEVE_UP, 1));
  Logout();
  Login(RichSave(R"({"base": {"level": 60}})"));
  // At level 60 nothing is left to reach, so the record is done at login, without a claim.
  EXPECT_TRUE(record(1).bDone);
}

TEST_F(AchievementTest, EachClassMeasuresInItsOwnWay) {
  Login(RichSave(R"({"base": {"fame": 100}})"));  // of the rank that Hollywood asks
  Add(ACHIEVE_POP, 10, 2);
  Add(ACHIEVE_POP, 10, 2);
  // Two reports of 2 make 4, but the record stands at 3; the claim then starts the next level from
  // 0, with nothing carried over.
  EXPECT_EQ(record(10).nPoint, 3);
  Act(action::ACHIEVE_UP, 10);
  EXPECT_EQ(record(10).nPoint, 0);
  // A report that names no subject, or an unknown one, is refused. It changes nothing, so it can
  // go to core alone without setting the two sides apart.
  EXPECT_FALSE(core.Get<Me>().AddAchieve(ACHIEVE_POP, std::nullopt, 1));
  EXPECT_FALSE(core.Get<Me>().AddAchieve(ACHIEVE_POP, 999, 1));

  Add(ACHIEVE_JOB, 3, 9);
  Add(ACHIEVE_JOB, 2, 20);
  Add(ACHIEVE_BEE_HOT, 70);
  Add(ACHIEVE_BEE_HOT, 30);
  Add(ACHIEVE_MARRIED, 3, 1);
  OnBoth([](Core& side) { side.Get<Me>().MoveToScene("los_angeles"); });  // the train to Hollywood leaves there
  Act(action::GOTO_SCENE, "hollywood");
  OnBoth([](Core& side) {
    side.Get<Me>().AddFriendPoint("2", 100);
    side.Get<Me>().AddFriendPoint("3", 300);
  });
  // Record 11 takes the 9 reported for job 3 and ignores the 20 for job 2. Record 21 keeps the
  // best value, 70, neither the sum of 100 nor the later 30. Record 22 counts friends, not their
  // points: two friends make 2.
  for (const auto& [id, point] : std::map<int, int>{{11, 9}, {21, 70}, {19, 1}, {16, 1}, {22, 2}, {12, 0}}) {
    EXPECT_EQ(record(id).nPoint, point) << id;
  }
  Act(action::ACHIEVE_UP, 22);
  // The claim counts the friends anew for the next level, and only one of the two, at 100 and 300
  // points, still qualifies.
  EXPECT_EQ(record(22).nPoint, 1);
}

TEST_F(AchievementTest, CostumesAndShootsAreCounted) {
  Login(Patched(RichSave(), Record{{"estimate", TestJson("saves/estimate.json")}}));
  EXPECT_EQ(record(20).nPoint, 1);
  EXPECT_EQ(core.Get<Me>().GetAchievement(36), nullptr);
  // The save may already own shoes, so the test compares with the count before the new pair.
  const Number shoes = record(35).nPoint;
  OnBoth([](Core& side) { side.Get<Me>().AddCostume(410005); });
  EXPECT_EQ(record(35).nPoint, shoes + 1);
  Relogin();
  // Loading the save again must not count the new pair a second time.
  EXPECT_EQ(record(35).nPoint, shoes + 1);
}

// "封面女郎" counts the issues whose best shoot reached its four stars, up to the five a shoot can have.
TEST_F(AchievementTest, AShootCountsFromTheAchievementsStars) {
  // The shoot's "star" stays 3 in every case and only "maxstar" changes, so a count of 1 from 4 on
  // shows that the best result decides. A 6 is more than a shoot can have and counts for nothing.
  for (const auto& [best, counted] : {std::pair{3, 0}, {4, 1}, {5, 1}, {6, 0}}) {
    const Value estimate =
        Patched(TestJson("saves/estimate.json"), Json(Text(R"({"history": [{"id": 1, "star": 3, "maxstar": )", best,
                                                           R"(, "time": {"week": 2922, "msec": 262000000}}]})")));
    Login(Patched(RichSave(), Record{{"estimate", estimate}}));
    EXPECT_EQ(record(20).nPoint, counted) << best;
    Logout();
  }
}

// Each costume class counts towards one achievement class at most; a child's piece, the body and the wings towards
// none.
TEST(AchievementClasses, EachCostumeClassCountsTowardsItsAchievement) {
  // Socks and class 0 have no achievement either. A child's dress has the number of a dress plus
  // CHILD_CLASS_OFFSET, so it must not be taken for a plain dress.
  const std::pair<int, std::optional<AchieveClass>> cases[] = {
      {CLASS_DRESS, ACHIEVE_SUIT},
      {CLASS_WIDE_DRESS, ACHIEVE_SUIT},
      {CLASS_JUMPSUIT, ACHIEVE_SUIT},
      {CLASS_OUTER_TOP, ACHIEVE_OUTERWEAR},
      {CLASS_INNER_TOP, ACHIEVE_BLOUSE},
      {CLASS_WIDE_INNER_TOP, ACHIEVE_BLOUSE},
      {CLASS_SKIRT, ACHIEVE_SKIRT},
      {CLASS_TROUSERS, ACHIEVE_SKIRT},
      {CLASS_SHOES, ACHIEVE_SHOES},
      {CLASS_SHOULDER_BAG, ACHIEVE_BAG},
      {CLASS_CLUTCH_BAG, ACHIEVE_BAG},
      {CLASS_RING, ACHIEVE_ACCESSORY},
      {CLASS_BRACELET, ACHIEVE_ACCESSORY},
      {CLASS_NECKLACE, ACHIEVE_ACCESSORY},
      {CLASS_GLASSES, ACHIEVE_ACCESSORY},
      {CLASS_EARRINGS, ACHIEVE_ACCESSORY},
      {CLASS_HAIR_ACCESSORY, ACHIEVE_ACCESSORY},
      {CLASS_HAT, ACHIEVE_ACCESSORY},
      {CLASS_HAIR, ACHIEVE_HAIRSTYLE},
      {CLASS_BODY, std::nullopt},
      {CLASS_SOCKS, std::nullopt},
      {CLASS_WINGS, std::nullopt},
      {CLASS_DRESS + CHILD_CLASS_OFFSET, std::nullopt},
      {0, std::nullopt},
  };
  for (const auto& [costumeClass, achieveClass] : cases) {
    EXPECT_EQ(AchieveClassOfCostume(costumeClass), achieveClass) << costumeClass;
  }
}

TEST_F(AchievementTest, AFavourClaimLooksAtTheStarsAgain) {
  Login();
  OnBoth([&](Core& side) {
    // The status is written straight into the player, before the reports, because the claim below
    // measures the next level from it.
    side.Get<Me>().GetPlayer()->star->tbStarStatus[1] = {
        .nStarId = 1, .nFavorLevel = 6, .tbActiveTime = now, .tbCheck = now};
  });
  Add(ACHIEVE_FAVOR, 1, 6);
  Add(ACHIEVE_FAVOR, 2, 1);
  EXPECT_TRUE(Act(action::ACHIEVE_UP, 17));
  // No report follows the claim: star 1 at favour level 6 is enough to make the next level
  // claimable at once.
  EXPECT_TRUE(record(17).IsClaimable());
}

// An owned costume without a catalogue row counts for no class and is reported.
TEST_F(AchievementTest, ACostumeWithoutARowIsReported) {
  Login(RichSave(R"({"costume": {"list": [{"id": 999999}]}})"));
  // This report carries no number, so the suits are counted from the costumes the player owns,
  // among them the one without a row.
  Add(ACHIEVE_SUIT);
  EXPECT_THAT(services.log.warnings, testing::Contains("conf/setting/common/avatar/costume.csv中不存在服饰：999999"));
}

TEST_F(AchievementTest, OldSavesFollowTheSettings) {
  Login(RichSave(R"({"achievement": [{"id": 89, "level": 2, "point": 7}, {"id": 82, "level": 3, "point": 100},
      {"id": 10, "level": 1, "point": 3, "done": true}, {"id": 500, "level": 2, "point": 9}]})"));
  // Achievement 89 is merged into 82: the 7 points are those saved under 89, the level is no
  // longer the 3 saved under 82, and 89 itself is gone.
  EXPECT_EQ(Encode(record(82)), Json(R"({"id": 82, "level": 5, "point": 7})"));
  EXPECT_EQ(record(82).nMaxPoint, 1000);
  EXPECT_EQ(core.Get<Me>().GetAchievement(89), nullptr);
  // A saved "done" doesn't hold by itself: this record was saved as done at level 1 and is open
  // again after the login.
  EXPECT_FALSE(record(10).bDone);
  // A record with an id such as 500 keeps its saved points through the login, though it can't be
  // claimed.
  EXPECT_EQ(record(500).nPoint, 9);
  EXPECT_FALSE(Act(action::ACHIEVE_UP, 500));
}

// A row is written back with the class it was read by, for the first, a middle and the last of the class names.
TEST(AchievementColumnsTest, ARowKeepsTheNameOfItsClass) {
  for (const std::string_view name : {"level", "pet", "party"}) {
    EXPECT_THAT(test::ColumnsLost<AchievementLevel>(
                    test::Json(Text(R"({"class": ")", name, R"(", "id": 1, "level": 2, "point": 3})"))),
                testing::IsEmpty())
        << name;
  }
}

// A review account is kept from a row whose "audit" cell is set to anything but a 0; a row shows its banner unless
// "notify" is 0.
TEST(AchievementColumnsTest, AuditAndNotifyCellsReadAsFlags) {
  // Each text is appended to a row that already has its other columns, hence the leading comma.
  // The empty one is a row with neither cell: not kept from review accounts, and its banner shown.
  const std::tuple<std::string_view, bool, bool> cases[] = {
      {"", false, true},
      {R"(, "audit": 0, "notify": 0)", false, false},
      {R"(, "audit": 1, "notify": 1)", true, true},
      {R"(, "audit": "hidden")", true, true},
      {R"(, "audit": false)", false, true},
      {R"(, "audit": true)", true, true},
  };
  for (const auto& [cells, audit, notify] : cases) {
    const AchievementLevel row =
        Decode<AchievementLevel>(test::Json(Text(R"({"class": "level", "id": 1, "level": 1, "point": 3)", cells, "}")),
                                 Place::InSettings("row"));
    EXPECT_EQ(row.audit, audit) << cells;
    EXPECT_EQ(row.notify, notify) << cells;
  }
}

// The settings name each class of achievement; the name is read and written the same.
TEST(AchievementClassTest, EachClassGoesByItsName) {
  const std::pair<std::string_view, AchieveClass> names[] = {
      {"level", ACHIEVE_LEVEL},
      {"level_up", ACHIEVE_LEVEL_UP},
      {"rank", ACHIEVE_RANK},
      {"pop", ACHIEVE_POP},
      {"job", ACHIEVE_JOB},
      {"pet", ACHIEVE_PET},
      {"gift", ACHIEVE_GIFT},
      {"decorate", ACHIEVE_DECORATE},
      {"home", ACHIEVE_HOME},
      {"scene", ACHIEVE_SCENE},
      {"favor", ACHIEVE_FAVOR},
      {"starfavor", ACHIEVE_STARFAVOR},
      {"married", ACHIEVE_MARRIED},
      {"estimate", ACHIEVE_ESTIMATE},
      {"suit", ACHIEVE_SUIT},
      {"outerwear", ACHIEVE_OUTERWEAR},
      {"blouse", ACHIEVE_BLOUSE},
      {"skirt", ACHIEVE_SKIRT},
      {"shoes", ACHIEVE_SHOES},
      {"bag", ACHIEVE_BAG},
      {"accessory", ACHIEVE_ACCESSORY},
      {"hairstyle", ACHIEVE_HAIRSTYLE},
      {"bee_hot", ACHIEVE_BEE_HOT},
      {"friend_point", ACHIEVE_FRIEND_POINT},
      {"party", ACHIEVE_PARTY},
  };
  for (const auto& [name, achieveClass] : names) {
    EXPECT_EQ(AchieveClassNamed(name), achieveClass) << name;
    EXPECT_EQ(AchieveClassName(achieveClass), name) << name;
  }
  // A name has to match as a whole: "level" is a class and also the beginning of "level_up", but
  // "levels" is neither.
  EXPECT_EQ(AchieveClassNamed("levels"), std::nullopt);
}

}  // namespace
}  // namespace perlan::core
