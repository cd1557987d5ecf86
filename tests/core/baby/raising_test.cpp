/*
 * Follows children from adoption through feeding, growing up, costumes, names, jobs and fans, and
 * checks which saves and setting tables are refused. Tests act through Act and Receive as a player
 * would, or change the state directly with OnBoth, which runs the same change on the game's sides
 * to keep them alike. Price tests start one unit short, expect a refusal, add that unit and expect
 * success with nothing left over. A child is a baby up to level 20 and grown from 21, and most
 * rules here depend on that border.
 */
#include "baby_fixture.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/vip/vip.h"

namespace perlan::core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// The dress costs 40 diamonds and gives 120 fame. It can't be worn together with the shirt below.
constexpr int GIRL_DRESS = 719602;
constexpr int GIRL_SHIRT = 715601;
// Costs 800 cash and can be unlocked when the boy has reached level 5.
constexpr int BOY_SHIRT = 815602;

TEST_F(BabyTest, ABabyIsAdoptedFedAndGrowsUpAndThenGetsABrother) {
  // The sex stored with the prayer decides the child: 1 makes the adopted baby a girl.
  Login(RichSave(R"({"pray": {"baby_sex": 1, "money1_time": {"week": 2900, "msec": 0}}})"));
  // An order that names no currency buys nothing.
  EXPECT_FALSE(Act(action::ADOPT_BABY, {}));
  ASSERT_TRUE(Act(action::ADOPT_BABY, {.money2 = true}));
  EXPECT_FALSE(Act(action::ADOPT_BABY, {.money1 = true}));
  // The action and its argument share a name here. The argument says what is adopted:
  // ADOPT_SECOND_BABY a baby, ADOPT_SECOND_CHILD one already grown up.
  EXPECT_FALSE(Act(action::ADOPT_SECOND_BABY, ADOPT_SECOND_BABY)) << "not before the first has grown up";
  EXPECT_EQ(Logged("adopt_baby").at(0)["money2"], BABY_ADOPT_PRICE_MONEY2);

  EXPECT_TRUE(Act(action::FEED_BABY, {.sex = GIRL, .money1 = true}));
  EXPECT_EQ(child(GIRL).nExp, 0) << "the experience lies on the ground";
  // The new login picks up what lies on the ground, and the experience of the meal reaches the
  // child with it.
  Relogin();
  EXPECT_EQ(child(GIRL).nExp, BABY_FEED_MONEY1_EXP);
  EXPECT_FALSE(Act(action::DIRECT_GROW_UP, GIRL)) << "level 1 has no price";

  OnBoth([](Core& side) { side.Get<Baby>().AddExp(GIRL, 1000); });
  // Read before the purchase, because the price depends on the level and the purchase raises it.
  // At level 11 it is 273, which makes 2730 fame.
  const Number price = *core.Get<Baby>().GetBabyGrowUpCost(child(GIRL).nLevel);
  const Number fame = base().nFame;
  EXPECT_FALSE(Act(action::GROW_UP, GIRL));
  ASSERT_TRUE(Act(action::DIRECT_GROW_UP, GIRL));
  EXPECT_EQ(base().nFame - fame, price * 10) << "and no fame for the levels";
  // The purchase fills level 20 exactly: the logged 1880 is what was missing after the meal and
  // the 1000 points, and nothing spills over into item experience.
  EXPECT_EQ(child(GIRL).nItemExp, 0);
  // She is still a baby at this point, but with her experience full there is nothing left to buy.
  // GROW_UP is a step of its own.
  EXPECT_FALSE(Act(action::DIRECT_GROW_UP, GIRL));

  ASSERT_TRUE(Act(action::GROW_UP, GIRL));
  EXPECT_EQ(child(GIRL).nLevel, 21);
  EXPECT_EQ(child(GIRL).tbSkill[ART_SKILL_MUSIC].nMax, 35);
  EXPECT_THAT(child(GIRL).tbWearing, ElementsAre(719601, 714601, 729601, 704601, 706601));

  ASSERT_TRUE(Act(action::ADOPT_SECOND_BABY, ADOPT_SECOND_CHILD));
  EXPECT_EQ(child(BOY).nLevel, 21);
  EXPECT_EQ(child(BOY).nSort, 2);
  // The costumes a grown second child arrives in count as unlocked, so he can put them on again
  // later.
  EXPECT_TRUE(core.Get<Me>().GetBabyCostumeStatus(child(BOY).tbWearing.at(5)));
  // With two children there is no place for a third.
  EXPECT_FALSE(Act(action::ADOPT_SECOND_BABY, ADOPT_SECOND_BABY));
  // Without an index LoggedFields reads the latest entry: 800 diamonds is the price of the second
  // child, and the first one's entry came before it.
  EXPECT_EQ(LoggedFields("adopt_baby"), Json(R"({"money1": 0, "money2": 800, "money3": 0})"));
  EXPECT_EQ(LoggedFields("direct_grow_up"), Json(R"({"add_exp": 1880, "money2": 273, "money3": 0, "ori_level": 11})"));
}

// Whatever a baby's save says of fans, she has none as she grows up; a grown boy's second child is his sister.
TEST_F(BabyTest, AGrownBoyStartsWithoutFansAndGetsASister) {
  // 239 is as far as experience goes in level 20, so the boy is ready to grow up at once.
  LoginWith({Child(BOY, 20, {{"exp", 239}, {"fans", 7}, {"sort", 1}})});
  ASSERT_TRUE(Act(action::GROW_UP, BOY));
  EXPECT_EQ(child(BOY).nFans, 0);
  ASSERT_TRUE(Act(action::ADOPT_SECOND_BABY, ADOPT_SECOND_BABY));
  // Asserted first, since the next check reads the sister's fields.
  ASSERT_NE(core.Get<Me>().GetBabyBaseAttrib(GIRL), nullptr);
  EXPECT_EQ(std::tuple(child(GIRL).nLevel, child(GIRL).bGrowup, child(GIRL).nSort), std::tuple(1, false, 2));
  EXPECT_EQ(std::tuple(child(BOY).nLevel, child(BOY).nSort), std::tuple(21, 1));
}

// A child is adopted for 20000 cash or 200 diamonds, and a second for 50000 cash as a baby or 800 diamonds grown up:
// one short buys none.
TEST_F(BabyTest, AChildIsAdoptedOnlyForItsWholePrice) {
  // One short in each currency, with money3 at 0 so that it can't make up for the missing diamond.
  Login(RichSave(R"({"base": {"money1": 19999, "money2": 199, "money3": 0}})"));
  EXPECT_FALSE(Act(action::ADOPT_BABY, {.money1 = true}));
  EXPECT_FALSE(Act(action::ADOPT_BABY, {.money2 = true}));
  OnBoth([](Core& side) { side.Get<Me>().AddMoney1(1); });
  ASSERT_TRUE(Act(action::ADOPT_BABY, {.money1 = true}));
  // The cash price is taken whole and the diamonds aren't touched.
  EXPECT_EQ(std::tuple(base().nMoney1, base().nMoney2), std::tuple(0, 199));
}

TEST_F(BabyTest, ASecondChildIsAdoptedOnlyForItsWholePrice) {
  // The girl is at level 21 because a second child needs a grown first one.
  Login(Patched(RichSave(R"({"base": {"money1": 49999, "money2": 799, "money3": 0}})"),
                Record{{"baby", Record{{"list", List{Child(GIRL, 21)}}}}}));
  EXPECT_FALSE(Act(action::ADOPT_SECOND_BABY, ADOPT_SECOND_BABY));
  EXPECT_FALSE(Act(action::ADOPT_SECOND_BABY, ADOPT_SECOND_CHILD));
  // One diamond completes the 800 for a grown child. The 49999 cash stays one short of a baby's
  // price and is left alone.
  OnBoth([](Core& side) { side.Get<Me>().AddMoney2(1); });
  ASSERT_TRUE(Act(action::ADOPT_SECOND_BABY, ADOPT_SECOND_CHILD));
  EXPECT_TRUE(core.Get<Me>().IsUpdatePublic()) << "a grown child is seen at once";
  EXPECT_EQ(std::tuple(base().nMoney1, base().nMoney2), std::tuple(49999, 0));
}

// A save from the days of one child holds her fields in place of the list; she is the first.
TEST_F(BabyTest, TheChildOfAnOldSaveIsTheFirst) {
  Value save = RichSave();
  // Set replaces the whole entry, so no list is left beside the old fields.
  save.AsRecord()->Set("baby", Child(GIRL, 3));
  Login(save);
  EXPECT_EQ(child(GIRL).nLevel, 3);
  EXPECT_EQ(child(GIRL).nSort, 1);
  // The next save is written in the list form, with her place filled in.
  EXPECT_EQ(Save()["baby"]["list"].AsList()->at(0)["base"]["sort"], 1);
}

TEST_F(BabyTest, ExperienceBeyondACapBecomesItemExperience) {
  struct Case {
    int level;
    Record more;
    Number gain;
    // From level 19, 230 points go to the step up. A gain of 469 leaves 239, the most that level
    // 20 shows, and 470 shows 239 as well.
    Number exp;
    // Counted from the full size of the level and not from the 239 shown: 471 - 230 - 240 = 1. So
    // the point that would complete the level appears neither here nor in the experience.
    Number itemExp;
    Number fame;
    bool seen = true;  // by other players, in her public profile
  };
  // Level 19 takes 230, level 20 takes 240, level 21 takes 300 and the last level 870. A baby waiting to grow up keeps
  // it all aside, unseen; a grown child takes her item experience back first.
  const Case cases[] = {
      {19, {}, 469, 239, 0, 95},
      {19, {}, 470, 239, 0, 95},
      {19, {}, 471, 239, 1, 95},
      {20, {{"exp", 239}, {"itemexp", 3}}, 5, 239, 8, 0, false},
      {21, {{"itemexp", 100}}, 1, 101, 0, 0},
      {40, {}, 900, 869, 30, 0},
      {40, {{"exp", 869}, {"itemexp", 30}}, 5, 869, 34, 0},
  };
  // In the last two rows level 40 takes 870. A gain of 900 shows 869 and puts 30 aside; 5 more
  // make 869 + 30 + 5 = 904, of which 34 lie beyond the 870.
  for (const Case& each : cases) {
    LoginWith({Child(GIRL, each.level, each.more)});
    const Number fame = base().nFame;
    OnBoth([&](Core& side) {
      // Cleared right before the gain, so that the flag tells whether this gain is seen by others.
      side.Get<Me>().ResetUpdatePublic();
      side.Get<Baby>().AddExp(GIRL, each.gain);
    });
    EXPECT_EQ(child(GIRL).nExp, each.exp) << each.level << " " << each.gain;
    EXPECT_EQ(child(GIRL).nItemExp, each.itemExp) << each.level << " " << each.gain;
    EXPECT_EQ(base().nFame - fame, each.fame) << each.level << " " << each.gain;
    EXPECT_EQ(core.Get<Me>().IsUpdatePublic(), each.seen) << each.level << " " << each.gain;
    Logout();
  }
}

// Experience counts only for a child the player has, and only above nothing.
TEST_F(BabyTest, ExperienceIsAddedOnlyToAChildSheHasAndOnlyAbove0) {
  LoginWith({Child(GIRL, 19)});
  const Number exp = child(GIRL).nExp;
  // Returns what the side that ran last answered.
  const auto add = [&](Sex sex, Number amount) {
    bool added = false;
    OnBoth([&](Core& side) { added = side.Get<Baby>().AddExp(sex, amount); });
    return added;
  };
  EXPECT_FALSE(add(BOY, 5)) << "no boy";
  EXPECT_FALSE(add(GIRL, 0));
  EXPECT_EQ(child(GIRL).nExp, exp);
  EXPECT_TRUE(add(GIRL, 1));
  EXPECT_EQ(child(GIRL).nExp, exp + 1);
}

// 200 points of item experience make one item. The boy exchanges his by hand, and the girl's are
// exchanged as she grows up.
TEST_F(BabyTest, ItemExperienceIsExchangedAndItsRestGrowsUpWithTheChild) {
  LoginWith({Child(GIRL, 20, {{"exp", 239}, {"itemexp", 500}}), Child(BOY, 20, {{"exp", 239}, {"itemexp", 200}})});
  EXPECT_TRUE(Act(action::EXCHANGE_EXP, BOY));
  // His 200 are spent, and less than one item's worth is refused.
  EXPECT_FALSE(Act(action::EXCHANGE_EXP, BOY));
  EXPECT_TRUE(Act(action::GROW_UP, GIRL));
  // Of her 500 points 400 become two items, and the remaining 100 are her first experience at
  // level 21.
  EXPECT_EQ(child(GIRL).nExp, 100);
  PickAllRewards();
  // One item from the boy's exchange and two from the girl's growing up.
  EXPECT_EQ(core.Get<Me>().GetItemCount(BABY_EXCHANGE_ITEM_ID), 3);
  EXPECT_EQ(LoggedFields("exchange_exp"), Json(R"({"count": 1})"));
}

TEST_F(BabyTest, CashFeedingCoolsDownAcrossMidnightAndIsCheaperForTwo) {
  // One second before midnight, so that the first meal belongs to one day and the wait after it
  // ends on the next.
  now = Time::AddTime(Time::GetDayStartTime(now), {.days = 1, .seconds = -1});
  LoginWith({Child(GIRL, 21), Child(BOY, 3)});
  const FeedBabyOrder meal{.sex = BOY, .money1 = true};
  EXPECT_TRUE(Act(action::FEED_BABY, meal));
  // With two children in the family a cash meal costs 62.5, so cash isn't always a whole number.
  EXPECT_EQ(base().nMoney1, 100000 - 62.5);
  // A wait of exactly the cooldown isn't enough; it takes one second more. The new day doesn't
  // shorten it either.
  Wait({.seconds = BABY_FEED_CD});
  EXPECT_FALSE(Act(action::FEED_BABY, meal));
  for (int i = 0; i < BABY_DAILY_FEED_TIMES; ++i) {
    Wait({.seconds = BABY_FEED_CD + 1});
    EXPECT_TRUE(Act(action::FEED_BABY, meal));
  }
  // Long after the cooldown the meal is still refused, because this day's meals are used up.
  Wait({.hours = 1});
  EXPECT_FALSE(Act(action::FEED_BABY, meal));
  // Five meals of the new day and the one before midnight, which didn't count against them.
  EXPECT_EQ(OnGround(PLAYER_DROP_BABYEXP_BOY), 6 * BABY_FEED_MONEY1_EXP);
}

TEST_F(BabyTest, AMealIsPaidInFullOrNotServed) {
  // Half a coin and one diamond short of a meal, so both currencies are refused before they are
  // topped up.
  Login(Patched(RichSave(R"({"base": {"money1": 62, "money2": 4, "money3": 0}})"),
                Record{{"baby", Record{{"list", List{Child(GIRL, 21), Child(BOY, 3)}}}}}));
  EXPECT_FALSE(Act(action::FEED_BABY, {.sex = BOY, .money1 = true})) << "62.5 for each of two";
  EXPECT_FALSE(Act(action::FEED_BABY, {.sex = BOY, .money2 = true})) << "5 diamonds";
  OnBoth([](Core& side) {
    side.Get<Me>().AddMoney1(0.5);
    side.Get<Me>().AddMoney2(1);
  });
  EXPECT_TRUE(Act(action::FEED_BABY, {.sex = BOY, .money1 = true}));
  EXPECT_TRUE(Act(action::FEED_BABY, {.sex = BOY, .money2 = true}));
  EXPECT_EQ(std::tuple(base().nMoney1, base().nMoney2), std::tuple(0, 0));
  // The entry has the level of the boy who was fed and not that of his grown sister.
  EXPECT_EQ(Logged("feed_baby").at(0)["level"], 3) << "the child's level";
}

TEST_F(BabyTest, GrowingUpAtOnceTakesTheWholePrice) {
  Login(Patched(RichSave(R"({"base": {"money2": 272, "money3": 0}})"),
                Record{{"baby", Record{{"list", List{Child(GIRL, 11)}}}}}));
  // Pins the price that the 272 diamonds above are one short of. If the table changes, the test
  // stops here and not at a puzzling balance.
  ASSERT_EQ(core.Get<Baby>().GetBabyGrowUpCost(11), 273);
  EXPECT_FALSE(Act(action::DIRECT_GROW_UP, GIRL));
  OnBoth([](Core& side) { side.Get<Me>().AddMoney2(1); });
  EXPECT_TRUE(Act(action::DIRECT_GROW_UP, GIRL));
  EXPECT_EQ(base().nMoney2, 0);
}

TEST_F(BabyTest, DiamondFeedingRepeatsTheLastFoodUpToTheVipLimit) {
  LoginWith({Child(GIRL, 3)});
  BecomeTopVip();
  const int limit = core.Get<Vip>().GetOwnVipSetting().max_feed_times;
  // The sum below needs a limit above 3, so that the last price is charged more than once.
  ASSERT_GT(limit, 3);
  for (int i = 0; i < limit; ++i) EXPECT_TRUE(Act(action::FEED_BABY, {.sex = GIRL, .money2 = true}));
  EXPECT_FALSE(Act(action::FEED_BABY, {.sex = GIRL, .money2 = true}));
  EXPECT_FALSE(Act(action::FEED_BABY, {.sex = BOY, .money2 = true}));
  // The first meal costs 5, the second 10 and each later one 20, which leaves limit - 2 meals at
  // 20.
  EXPECT_EQ(base().nMoney2, 5000 - 5 - 10 - 20 * (limit - 2));
  EXPECT_EQ(LoggedFields("feed_baby", 0), Json(R"({"money2": 5, "money3": 0})"));
  // The daily progress reads 2, although she has been fed more often than that.
  EXPECT_EQ(core.Get<Me>().GetSignalDailyCount(now, DAILY_TYPE_FEED_BABY).progress, 2);
}

// The old form has one child's fields straight under baby, without a name or any worn costumes.
// Loading must fill these in and move her into the list.
TEST_F(BabyTest, TheOldSingleChildFormLoadsAndGetsItsOutfit) {
  Login(RichSave(R"({"baby": {"costume": [704601], "feed": {"money1": 2},
      "base": {"sex": 1, "level": 22, "exp": 5, "growup": true, "skill": [{"exp": 75}, {"exp": 0}, {"exp": 0}, {"exp": 0}]}}})"));
  EXPECT_EQ(child(GIRL).sName, "宝宝");
  // The save holds just the skill's experience, and the level is worked out from it: 75 points
  // make level 3.
  EXPECT_EQ(child(GIRL).tbSkill[ART_SKILL_DANCE].nLevel, 3);
  // 704601, which the save already lists as a costume, isn't among the pieces put on.
  EXPECT_THAT(child(GIRL).tbWearing, UnorderedElementsAre(719601, 714601, 729601, 706601));
  EXPECT_TRUE(Save()["baby"]["base"].IsNull());
  // The meals already eaten move along with her, so a save in the old form doesn't give her fresh
  // ones.
  EXPECT_EQ(Save()["baby"]["list"].AsList()->at(0)["feed"]["money1"], 2);
}

TEST_F(BabyTest, CostumesAreUnlockedForAChildOfTheirSexAndWornOnceGrown) {
  LoginWith({Child(GIRL, 21), Child(BOY, 4)});
  EXPECT_FALSE(Act(action::UNLOCK_BABY_COSTUME, BOY_SHIRT)) << "needs level 5";
  // 80 points take the boy from level 4 to the level 5 that the shirt needs.
  OnBoth([](Core& side) { side.Get<Baby>().AddExp(BOY, 80); });
  EXPECT_TRUE(Act(action::UNLOCK_BABY_COSTUME, BOY_SHIRT));
  // Unlocking and wearing have different conditions: the shirt is his at level 5, but he has to
  // grow up before he can be dressed.
  EXPECT_FALSE(Act(action::DRESS_UP_BABY, {BOY, {BOY_SHIRT}}));
  EXPECT_FALSE(Act(action::UNLOCK_BABY_COSTUME, 814601)) << "not for sale";

  EXPECT_FALSE(Act(action::DRESS_UP_BABY, {GIRL, {GIRL_DRESS}}));
  EXPECT_TRUE(Act(action::UNLOCK_BABY_COSTUME, GIRL_DRESS));
  EXPECT_FALSE(Act(action::UNLOCK_BABY_COSTUME, GIRL_DRESS));
  EXPECT_TRUE(Act(action::UNLOCK_BABY_COSTUME, GIRL_SHIRT));
  const char* const unlocked[] = {
      R"({"costume": 815602, "fame": 10, "money1": 800, "money2": 0, "money3": 0})",
      R"({"costume": 719602, "fame": 120, "money1": 0, "money2": 40, "money3": 0})",
      R"({"costume": 715601, "fame": 10, "money1": 800, "money2": 0, "money3": 0})",
  };
  // The three entries follow the order of the purchases, and the refused attempts between them
  // left none.
  for (int index = 0; index < 3; ++index) EXPECT_EQ(LoggedFields("unlock_baby_costume", index), Json(unlocked[index]));
  // A boy's shirt on a girl, the same dress twice, and a dress with a shirt over it. The first
  // outfit spells out std::vector because the loop takes its element type from it; bare braces
  // alone have none.
  for (const std::vector<int>& outfit : {std::vector{BOY_SHIRT}, {GIRL_DRESS, GIRL_DRESS}, {GIRL_DRESS, GIRL_SHIRT}}) {
    EXPECT_FALSE(Act(action::DRESS_UP_BABY, {GIRL, outfit}));
  }
  EXPECT_TRUE(Act(action::DRESS_UP_BABY, {GIRL, {GIRL_DRESS, 714601}}));
  EXPECT_TRUE(core.Get<Me>().IsUpdatePublic()) << "others see what she wears";
  // The same two pieces in another order count as the same outfit, so nothing is published again.
  EXPECT_FALSE(Act(action::DRESS_UP_BABY, {GIRL, {714601, GIRL_DRESS}})) << "no change";
  EXPECT_FALSE(core.Get<Me>().IsUpdatePublic());
}

// A grown child whose figure names no costume set wears her looks alone.
TEST_F(BabyTest, AGrownChildsFigureWithoutACostumeSetGivesNoDefaultCostume) {
  files.AppendTo("/common/npc/npclist.csv", "283,女儿,1,,,,601,,,,,,,,,,,,,,\n");
  LoginWith({Child(GIRL, 21)});
  // Asserted first, because the next check indexes the list.
  ASSERT_EQ(core.Get<Me>().GetBabyBaseAttrib().size(), 1u);
  EXPECT_THAT(core.Get<Me>().GetBabyBaseAttrib()[0]->tbWearing,
              testing::ElementsAreArray(core.Get<Npc>().GetNpcAppearance(601, GIRL)))
      << "her looks alone";
}

// The boy's shirt costs 800 cash and a rename after the first 50 diamonds: one short buys neither.
TEST_F(BabyTest, ACostumeAndAPaidRenameTakeTheirWholePrice) {
  // The boy has level 5, as the shirt needs, and his free rename is marked as used, so the next
  // one has its price.
  Login(Patched(RichSave(R"({"base": {"money1": 799, "money2": 49, "money3": 0}})"),
                Record{{"baby", Record{{"list", List{Child(BOY, 5, {{"rename", true}})}}}}}));
  EXPECT_FALSE(Act(action::UNLOCK_BABY_COSTUME, BOY_SHIRT));
  EXPECT_FALSE(Act(action::RENAME_BABY, {BOY, "朵朵"}));
  OnBoth([](Core& side) {
    side.Get<Me>().AddMoney1(1);
    side.Get<Me>().AddMoney2(1);
  });
  EXPECT_TRUE(Act(action::UNLOCK_BABY_COSTUME, BOY_SHIRT));
  EXPECT_TRUE(Act(action::RENAME_BABY, {BOY, "朵朵"}));
  EXPECT_EQ(std::tuple(base().nMoney1, base().nMoney2), std::tuple(0, 0));
}

// A rename is paid when ordered and takes effect when the answer arrives. Until then it is
// pending, and a refusal or a new login gives the diamonds back.
TEST_F(BabyTest, OnlyTheFirstRenameIsFreeAndARefusedOneIsRefunded) {
  LoginWith({Child(GIRL, 3)});
  // Seven characters are one too many; six are accepted just below.
  EXPECT_FALSE(Act(action::RENAME_BABY, {GIRL, "一二三四五六七"}));
  EXPECT_TRUE(Act(action::RENAME_BABY, {GIRL, "一二三四五六"}));
  EXPECT_FALSE(Act(action::RENAME_BABY, {GIRL, "朵朵"})) << "one at a time";
  EXPECT_TRUE(Receive(message::RENAME_BABY));
  // The first answer closed the pending rename, so a second has nothing to apply to.
  EXPECT_FALSE(Receive(message::RENAME_BABY));

  EXPECT_TRUE(Act(action::RENAME_BABY, {GIRL, "朵朵"}));
  // The answer carries a refusal. Receive still returns true, because the refusal was handled and
  // the refund made.
  EXPECT_TRUE(Receive(message::RENAME_BABY, 406));
  EXPECT_THAT(services.log.warnings, testing::IsEmpty()) << "the refund is picked under the name it was made by";
  EXPECT_TRUE(Act(action::RENAME_BABY, {GIRL, "朵朵"}));
  // No answer came for this rename. The login settles it: the old name stays and the balance is
  // back at 5000.
  Relogin();
  EXPECT_EQ(child(GIRL).sName, "一二三四五六");
  EXPECT_EQ(base().nMoney2, 5000);

  // A success that comes after the refund was taken is refused: she keeps her diamonds and the old name.
  EXPECT_TRUE(Act(action::RENAME_BABY, {GIRL, "朵朵"}));
  // Picks the refund by hand while the answer is still due. The late success must then fail, or
  // she would have the new name and her diamonds too.
  EXPECT_TRUE(Pick(PendingDrop(core, "baby_rename"), "baby_rename"));
  EXPECT_FALSE(Receive(message::RENAME_BABY));
  EXPECT_EQ(child(GIRL).sName, "一二三四五六");
  EXPECT_EQ(base().nMoney2, 5000);

  EXPECT_TRUE(Act(action::RENAME_BABY, {GIRL, "朵朵"}));
  EXPECT_TRUE(Receive(message::RENAME_BABY));
  Relogin();
  EXPECT_EQ(child(GIRL).sName, "朵朵");
  EXPECT_EQ(base().nMoney2, 5000 - BABY_RENAME_COST_MONEY2);
  EXPECT_EQ(LoggedFields("rename_baby"),
            Json(R"({"money2": 50, "money3": 0, "name": "一二三四五六", "rename": "朵朵"})"));
}

// The checks inside the lambda run on each side, since both have to keep the same count.
TEST_F(BabyTest, ChildJobsAreLimitedByTheDay) {
  LoginWith({Child(BOY, 21)});
  OnBoth([&](Core& side) {
    for (int i = 0; i < BABY_ORDERJOB_TIMES_MAX; ++i) EXPECT_TRUE(side.Get<Baby>().OrderJob(now));
    EXPECT_FALSE(side.Get<Baby>().OrderJob(now));
    const TimeStamp tomorrow = Time::AddTime(now, {.days = 1});
    EXPECT_TRUE(side.Get<Baby>().OrderJob(tomorrow));
    // Starts at 1 because the first job of the new day has been ordered just above.
    for (int i = 1; i < BABY_ORDERJOB_TIMES_MAX; ++i) EXPECT_TRUE(side.Get<Baby>().OrderJob(tomorrow));
    EXPECT_FALSE(side.Get<Baby>().CanOrderBabyJob(tomorrow));
    // The count belongs to one day and starts anew on any other, earlier or later.
    EXPECT_TRUE(side.Get<Baby>().OrderJob(now)) << "a clock set back is another day";
  });
  // Just the last job is counted; the full count of the other day was dropped with the change of
  // day.
  EXPECT_EQ(core.Get<Me>().GetBabyOrderJob()->nCount, 1);
}

TEST_F(BabyTest, AGrowUpPriceForAGrownChildStopsTheStart) {
  // Prices are for babies, whose levels end at 20. A row for 21 has to stop the start with an
  // error that names the file, the row and the column.
  files.Override("/common/baby/baby_grow_up_cost.csv", "level,cost_money2\n21,10\n");
  EXPECT_THAT(StartError(), HasSubstr("baby_grow_up_cost.csv:2: level"));
}

}  // namespace
}  // namespace perlan::core

namespace perlan::core {
namespace {

// Fans go to the grown children, or to the one named when she has grown up; nothing comes of 0.
TEST_F(BabyTest, FansGoToTheGrownChildren) {
  const struct {
    int girlLevel;
    int boyLevel;
    std::optional<Sex> to;
    bool taken;
    Number girlFans;
    Number boyFans;
  } cases[] = {
      {21, 21, {}, true, 7, 7},  {21, 20, {}, true, 7, 0},    {21, 21, GIRL, true, 7, 0},
      {21, 21, BOY, true, 0, 7}, {20, 21, GIRL, false, 0, 0}, {20, 21, {}, true, 0, 7},
  };
  // The 7 fans aren't shared out: with two grown children each gets all 7. A named child who is
  // still a baby refuses them, and they don't pass to the other one.
  for (const auto& row : cases) {
    LoginWith({Child(GIRL, row.girlLevel), Child(BOY, row.boyLevel)});
    bool taken = false;
    OnBoth([&](Core& side) {
      side.Get<Me>().ResetUpdatePublic();
      taken = side.Get<Baby>().AddFans(7, row.to);
    });
    EXPECT_EQ(taken, row.taken) << row.girlLevel << " " << row.boyLevel;
    // The public profile changes just when somebody gained fans.
    EXPECT_EQ(core.Get<Me>().IsUpdatePublic(), row.girlFans + row.boyFans > 0) << row.girlLevel << " " << row.boyLevel;
    EXPECT_EQ(child(GIRL).nFans, row.girlFans) << row.girlLevel << " " << row.boyLevel;
    EXPECT_EQ(child(BOY).nFans, row.boyFans) << row.girlLevel << " " << row.boyLevel;
    // Starts as true, so that the check fails unless AddFans really answered false.
    bool none = true;
    OnBoth([&](Core& side) { none = side.Get<Baby>().AddFans(0); });
    EXPECT_FALSE(none);
    Logout();
  }
}

}  // namespace
}  // namespace perlan::core

namespace perlan::core {
namespace {

// A child's level lies within what her age allows, and her experiences are never negative.
TEST_F(BabyTest, ASaveWithABrokenChildDoesNotLoad) {
  Start();
  // The path counts children from 1, so list[1] is the one child in the save.
  const std::string_view level = "baby.list[1].base.level: out of range";
  const struct {
    int level;
    Record more;
    std::string_view error;
  } cases[] = {
      {1, {}, ""},
      {0, {}, level},
      {20, {{"growup", false}}, ""},
      {21, {{"growup", false}}, level},
      {40, {}, ""},
      {41, {}, level},
      {5, {{"exp", 0}, {"itemexp", 0}}, ""},
      {5, {{"exp", -1}}, "baby.list[1].base.exp: negative"},
      {5, {{"itemexp", -1}}, "baby.list[1].base.itemexp: negative"},
  };
  for (const auto& row : cases) {
    Record child = Child(GIRL, row.level);
    // Changes a copy of her base fields and puts it back, so that a row can override what Child
    // fills in, such as growup. A baby may then have levels 1 to 20 and a grown child 21 to 40.
    Record base = *child["base"].AsRecord();
    for (const auto& [key, value] : row.more) base.Set(key, value);
    child.Set("base", base);
    const Value save = Patched(RichSave(), Record{{"baby", Record{{"list", List{child}}}}});
    std::string error;
    try {
      // Loads straight through Player, so that the DecodeError reaches the test and its text can
      // be compared. When nothing is thrown, error stays empty, as the valid rows expect.
      EXPECT_TRUE(core.Get<Player>().Load(ACCOUNT, now, save));
      // Clears the loaded player away before the next row loads its own save.
      core.Get<Player>().Unload();
    } catch (const DecodeError& refused) {
      error = refused.what();
    }
    EXPECT_EQ(error, row.error) << row.level << " " << Value(row.more);
  }
}

}  // namespace
}  // namespace perlan::core
