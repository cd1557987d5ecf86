/*
 * Follows stars from stranger to contact, spouse and divorce, and checks what each step asks,
 * costs and leaves behind in the status and the log. Favour drives much of it: gains climb through
 * the levels, hours without a gain wear it down within a level, and certain levels open proposals
 * and costumes. Helpers bring both cores to a starting point directly, then actions try the step
 * in question. Decay is settled against the test's clock, so the order of waiting, logging in and
 * gaining decides the numbers. Some of the last tests look at the settings alone.
 */
#include "core/star/star.h"

#include "core/achievement/record.h"
#include "core/garden/protocol.h"
#include "core/home/home.h"
#include "core/money_history/money_history.h"
#include "core/player/player.h"
#include "core/player/protocol.h"
#include "core/star/constants.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each threshold is used up by climbing, so level 5 starts at a total of 100 + 200 + 300 + 500 =
// 1100, level 6 at 2100 and the top, level 7, at 3350. The amounts gained in the tests are built
// on these sums.
constexpr int ACTOR = 1;  // thresholds 100, 200, 300, 500, 1000, 1250
constexpr int SINGER = 2;
constexpr int CELEBRITY = 5;
constexpr int ROLE = 7;
constexpr int TURTLENECK = 510003;
constexpr int JACKET = 545002;   // from favour level 5
constexpr int GLASSES = 551001;  // only for the actor
constexpr int MARRIED_ACHIEVEMENT = 19;

class StarTest : public RulesTest {
 protected:
  // An entry comes from the save, from a first gain of favour or from unlocking, so one of these
  // has to happen before the call.
  const StarStatus& Status(int id = ACTOR) const { return Require(core.Get<Me>().GetStarStatus(id), "no such status"); }

  // Adds favour directly instead of through an action. It works for a star who is no contact yet,
  // whose entry then stays bLocked.
  void Gain(Number favor, int id = ACTOR) {
    OnBoth([&](Core& side) { side.Get<Me>().AddStarFavor(id, favor, now); });
  }
  // Unlocks first, so that the favour is gained by a contact and can decay. The result of
  // UnlockStar isn't looked at, so a test that cares about it calls UnlockStar itself.
  void Meet(Number favor, int id = ACTOR) {
    OnBoth([&](Core& side) { side.Get<Star>().UnlockStar(id, now); });
    Gain(favor, id);
  }
  // MARRY_STAR is refused without a home, hence the one in the save. The fame of 1000 is the base
  // of later sums, such as the 1250 after the wedding candy.
  void LoginAtHome() { Login(RichSave(R"({"base": {"fame": 1000}, "home": [{"id": 1}]})")); }
  // A wedding under way leaves two marks: the dated task property and the Provence record, which
  // names star 1. They can part: clearing the property leaves the record in place, and then there
  // is no candy.
  void OpenWedding() {
    OnBoth([&](Core& side) {
      side.Get<Me>().SetTaskProperty("married_1", now);
      side.Get<Me>().SetWeddingProvence();
    });
  }
};

TEST_F(StarTest, FavourClimbsSeveralLevelsAndStopsAtTheTop) {
  Login();
  Gain(90);
  Gain(250);
  EXPECT_TRUE(Status().bLocked);
  // 90 + 250 = 340; levels 1 and 2 use up 100 and 200, which leaves 40 of level 3's 300.
  EXPECT_EQ(std::tuple(Status().nFavorLevel, Status().nFavor, Status().nMaxFavor), std::tuple(3, 40, 300));
  Gain(1e9);
  // At the top nothing is kept: favour and target are both 0, however much was gained.
  EXPECT_EQ(std::tuple(Status().nFavorLevel, Status().nFavor, Status().nMaxFavor), std::tuple(7, 0, 0));
  EXPECT_FALSE(core.Get<Me>().AddStarFavor(ROLE, 10, now));
}

// The celebrity whose last trouble once failed to give its costume gives it at the top favour level, once.
TEST_F(StarTest, TheTopFavourWithTheCelebrityGivesHerLostCostumeOnce) {
  // This local constant hides the CELEBRITY of the whole file, which is star 5.
  constexpr int CELEBRITY = 78;
  constexpr int LOST_COSTUME = 100114;
  Login(RichSave(R"({"star": [{"id": 78, "favor_lv": 6}]})"));
  Gain(1, CELEBRITY);
  EXPECT_FALSE(core.Get<Me>().GetCostumeStatus(LOST_COSTUME)) << "below the top";
  Gain(1e9, CELEBRITY);
  ASSERT_EQ(Status(CELEBRITY).nFavorLevel, STAR_MAX_FAVOR_LEVEL);
  EXPECT_TRUE(core.Get<Me>().GetCostumeStatus(LOST_COSTUME));
  // A further gain at the top must not add the costume to the list a second time.
  Gain(1, CELEBRITY);
  EXPECT_THAT(core.Get<Me>().GetPlayer()->star->tbTroubleLostCostume, ElementsAre(LOST_COSTUME));
}

TEST_F(StarTest, OnlyContactsWhoAreNoCelebritiesLoseFavourByTheHour) {
  Login();
  // The 1100 lift the actor to level 5, and 500.5 are left over within it.
  Meet(1100 + 500.5);
  Gain(50, SINGER);
  Meet(50, CELEBRITY);
  Relogin({.minutes = 59});
  EXPECT_EQ(Status().nFavor, 500.5);
  EXPECT_FALSE(Act(action::DECFAVOR_STAR, ACTOR));
  // Together with the 59 minutes before, 3 hours and 59 minutes have passed since the gain. The
  // favour comes out as a whole number although it started at 500.5.
  Wait({.hours = 3});
  EXPECT_TRUE(Act(action::DECFAVOR_STAR, ACTOR));
  EXPECT_EQ(Status().nFavor, 494);
  EXPECT_FALSE(Act(action::DECFAVOR_STAR, SINGER));
  EXPECT_FALSE(Act(action::DECFAVOR_STAR, CELEBRITY));

  Wait({.weeks = 2});
  // The gain settles the two weeks of decay first: the 494 run down to 0, the level holds at 5,
  // and the 7 are added to that. Adding before settling would lose them too.
  Gain(7);
  EXPECT_EQ(std::tuple(Status().nFavorLevel, Status().nFavor), std::tuple(5, 7));
}

// An entry whose star has left the settings since it was read keeps its favour: nothing tells whether it decays.
TEST_F(StarTest, AStarGoneFromTheSettingsLosesNoFavour) {
  Login();
  OnBoth([&](Core& side) {
    // The entry is written straight into the map, since a star without settings can't be met in
    // the usual way. Both its times are now, so the three hours that follow are long enough for a
    // known contact to lose favour.
    side.Get<Me>().GetPlayer()->star->tbStarStatus[999] = {
        .nStarId = 999, .nFavor = 50, .tbActiveTime = now, .tbCheck = now};
  });
  Wait({.hours = 3});
  EXPECT_FALSE(Act(action::DECFAVOR_STAR, 999));
  EXPECT_EQ(Status(999).nFavor, 50);
  // The next loading drops the entry.
  OnBoth([](Core& side) { side.Get<Me>().GetPlayer()->star->tbStarStatus.erase(999); });
}

// Favour gathered before she became a contact stays, and it decays from the last gain, not from the unlocking.
TEST_F(StarTest, UnlockingKeepsTheFavourGatheredAndItsClock) {
  Login();
  Gain(150);
  Wait({.hours = 2});
  // The 150 gained stand at level 2 with 50 by now. If unlocking restarted the clock, no hour
  // would have passed and the decay below would be refused.
  OnBoth([&](Core& side) { EXPECT_TRUE(side.Get<Star>().UnlockStar(ACTOR, now)); });
  EXPECT_EQ(std::tuple(Status().bLocked, Status().nFavorLevel, Status().nFavor), std::tuple(false, 2, 50));
  EXPECT_THAT(Status().tbWearing, ElementsAre(510002, 520001, 534001));
  EXPECT_TRUE(Act(action::DECFAVOR_STAR, ACTOR)) << "two hours since the gain";
  EXPECT_EQ(Status().nFavor, 48);
}

TEST_F(StarTest, OnlyCelebritiesAreUnlockedForDiamonds) {
  Login(RichSave(R"({"base": {"level": 10, "money2": 30}})"));
  for (int id : {ACTOR, ROLE, 6, 999}) EXPECT_FALSE(Act(action::UNLOCK_STAR, id)) << id;
  EXPECT_TRUE(Act(action::UNLOCK_STAR, CELEBRITY));
  EXPECT_FALSE(Act(action::UNLOCK_STAR, CELEBRITY));
  // The price of 100 takes all 30 of money2 first and the other 70 from money3, and both parts
  // count as diamonds spent.
  EXPECT_EQ(LoggedFields("unlock_special_star", 0), Json(R"({"cost_money2": 30, "cost_money3": 70, "star": 5})"));
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 100) << "the day's diamonds spent";
  EXPECT_EQ(core.Get<Me>().GetOwnStarCostumeList(), Status(CELEBRITY).tbWearing);
  // Even the empty outfit is refused for her, though the actor takes one in a later test.
  EXPECT_FALSE(Act(action::DRESS_UP_STAR, {CELEBRITY, {}}));
}

// Only a star with a marriage property can be proposed to, and only once the task it depends on is done.
TEST_F(StarTest, AProposalNeedsTheStarsPropertyAndItsTask) {
  constexpr std::string_view STARS = "/common/star/star_list.csv";
  // Gives the row whose task is accept_2 a property as well, so that the undone task is the only
  // thing left to refuse it.
  files.Override(STARS, ReplaceAll(std::string(*files.GetSetting(STARS)), ",accept_2,,", ",accept_2,20,"));
  LoginAtHome();
  const std::pair<int, bool> stars[] = {{ACTOR, true}, {SINGER, false}, {6, false}};
  for (const auto& [star, open] : stars) {
    // So much favour reaches the top for each star, which rules out favour as the reason for a
    // refusal.
    Meet(1e6, star);
    EXPECT_EQ(core.Get<Star>().CanMarryStar(star), open) << star;
  }
}

// Five hearts are enough for the proposal even before the star is a contact.
TEST_F(StarTest, AStarNotYetAContactCanBeProposedToAtFiveHearts) {
  LoginAtHome();
  // 2099 is one short of the 2100 at which level 6 begins, and level 6 is the fifth heart.
  Gain(2099);
  EXPECT_FALSE(core.Get<Star>().CanMarryStar(ACTOR)) << "four hearts";
  Gain(1);
  ASSERT_TRUE(Status().bLocked);
  EXPECT_TRUE(Act(action::SET_MARRY_PROPERTY, ACTOR));
}

TEST_F(StarTest, FromTheProposalToAHarshDivorce) {
  LoginAtHome();
  Meet(2099);
  Meet(1e6, SINGER);
  EXPECT_FALSE(Act(action::SET_MARRY_PROPERTY, ACTOR));
  // The total is now 2200, which is level 6 with 100 left over; that 100 is the favour the
  // marriage below has to keep.
  Gain(101);
  OnBoth([&](Core& side) { side.Get<Me>().SetTaskProperty("propose", now); });
  EXPECT_FALSE(core.Get<Star>().CanMarryStar(ACTOR)) << "while a star proposes of its own accord";
  OnBoth([](Core& side) { side.Get<Me>().ClearTaskProperty("propose"); });
  EXPECT_TRUE(core.Get<Star>().CanMarryStar(ACTOR));
  EXPECT_TRUE(Act(action::SET_MARRY_PROPERTY, ACTOR));
  EXPECT_FALSE(core.Get<Star>().CanMarryStar(SINGER));

  OpenWedding();
  // Three days pass with the decay not yet settled, so the favour checked after the wedding shows
  // whether marrying applied it.
  Relogin({.days = 3});
  EXPECT_EQ(core.Get<Me>().GetAchievement(MARRIED_ACHIEVEMENT), nullptr);
  ASSERT_TRUE(Act(action::MARRY_STAR, ACTOR));
  ASSERT_TRUE(core.Get<Me>().GetAchievement(MARRIED_ACHIEVEMENT));
  EXPECT_EQ(core.Get<Me>().GetAchievement(MARRIED_ACHIEVEMENT)->nPoint, 1);
  EXPECT_EQ(Status().nFavor, 100) << "marriage forgives the decay";
  EXPECT_EQ(core.Get<Me>().GetCurrentScene(), "sh_home");
  EXPECT_EQ(core.Get<Me>().GetWeddingProvenceInfo().tbStarCostume, Status().tbWearing);
  EXPECT_FALSE(Act(action::MARRY_STAR, SINGER)) << "one spouse at a time";

  Relogin({.hours = 1});
  ASSERT_TRUE(Act(action::DIVORCE_STAR));
  EXPECT_TRUE(core.Get<Me>().IsUpdatePublic()) << "the wedding photo leaves the garden wall";
  // A harsh divorce takes level 6 down to 4 and empties the favour; the target changes with the
  // level, to 500.
  EXPECT_EQ(std::tuple(Status().nFavorLevel, Status().nFavor, Status().nMaxFavor), std::tuple(4, 0, 500));
  EXPECT_EQ(Status().tbActiveTime, now) << "the favour fades from the divorce on";
  // The star's id is all that stays in the record; the looks kept from the wedding are reset.
  EXPECT_EQ(core.Get<Me>().GetWeddingProvenceInfo(), WeddingProvenceInfo{.nStarId = ACTOR});
  EXPECT_FALSE(Act(action::DIVORCE_STAR));
  EXPECT_EQ(LoggedFields("divorce_star", 0), Json(R"({"star": 1})"));
  EXPECT_EQ(LoggedFields("marry_star", 0), Json(R"({"star": 1})"));
}

// A wedding in Provence keeps what the couple wore, and its frame is the bride's for nothing, once.
TEST_F(StarTest, AProvenceWeddingKeepsTheLookAndGivesItsFrameOnce) {
  LoginAtHome();
  Meet(1e6);
  OpenWedding();
  ASSERT_TRUE(Act(action::MARRY_STAR, ACTOR));
  EXPECT_EQ(core.Get<Me>().GetWeddingProvenceInfo().tbPlayerCostume, core.Get<Me>().GetWearing());
  EXPECT_FALSE(core.Get<Me>().GetWeddingProvenceInfo().bPhotoFrame);
  // Taken before the purchase, so that one comparison shows both that nothing was paid and that
  // the worn frame didn't change.
  const auto holdings = std::tuple(base().nMoney3, base().nFame, core.Get<Me>().GetPhotoFrame().nWear);
  ASSERT_TRUE(Act(action::BUY_PHOTO_FRAME, STAR_WEDDING_PROVENCE_PHOTO_FRAME));
  EXPECT_TRUE(Contains(core.Get<Me>().GetPhotoFrame().tbList, STAR_WEDDING_PROVENCE_PHOTO_FRAME));
  EXPECT_EQ(std::tuple(base().nMoney3, base().nFame, core.Get<Me>().GetPhotoFrame().nWear), holdings)
      << "free, and not worn";
  EXPECT_TRUE(core.Get<Me>().GetWeddingProvenceInfo().bPhotoFrame);
  EXPECT_FALSE(Act(action::BUY_PHOTO_FRAME, STAR_WEDDING_PROVENCE_PHOTO_FRAME));
  EXPECT_EQ(LoggedFields("buy_photo_frame"), Json(R"({"money3": 0, "photo_frame": 3})"));
}

// A bride who holds the frame already, from an earlier wedding, has it marked as taken; another frame doesn't count.
TEST_F(StarTest, AFrameHeldAtTheWeddingIsMarkedTaken) {
  // Frame 3 is the wedding's own, as the log in the test above shows. Each round logs in with a
  // save of its own, so it has to end with Logout.
  for (const auto& [frames, taken] : {std::pair("[3]", true), {"[1, 4001]", false}}) {
    Login(RichSave(std::string(R"({"base": {"fame": 1000}, "home": [{"id": 1}], "photo_frame": {"frame_list": )") +
                   frames + "}}"));
    Meet(1e6);
    OpenWedding();
    ASSERT_TRUE(Act(action::MARRY_STAR, ACTOR));
    EXPECT_EQ(core.Get<Me>().GetWeddingProvenceInfo().bPhotoFrame, taken) << frames;
    EXPECT_TRUE(core.Get<Me>().IsUpdatePublic()) << "others see the couple's wedding look";
    Logout();
  }
}

TEST_F(StarTest, TheSpouseIsCaredForOnceAnIntervalAndLeavesFriendlyForDiamonds) {
  LoginAtHome();
  Meet(1e6);
  EXPECT_FALSE(core.Get<Star>().CanCareStar(now)) << "no spouse to care for";
  EXPECT_FALSE(Act(action::CARE_STAR));
  ASSERT_TRUE(Act(action::MARRY_STAR, ACTOR));
  // The interval is 14400 seconds, or four hours, and for the first care it runs from the wedding.
  Wait({.seconds = 14399});
  EXPECT_FALSE(Act(action::CARE_STAR));
  Wait({.seconds = 1});
  EXPECT_EQ(Act(action::CARE_STAR), 5);
  // A day is longer than the interval, so it is the open request that refuses. Once the answer is
  // in, a second answer finds nothing open and is refused too.
  Wait({.days = 1});
  EXPECT_FALSE(Act(action::CARE_STAR)) << "the answer is still out";
  EXPECT_TRUE(Receive(message::CARE_STAR, CareStarItem{2, 3}));
  EXPECT_FALSE(Receive(message::CARE_STAR, CareStarItem{2, 3}));
  EXPECT_EQ(core.Get<Me>().GetItemCount(2), 3);

  // The friendly divorce costs 200 diamonds and keeps the star at the top level, where the harsh
  // one lowers it.
  ASSERT_TRUE(Act(action::DIVORCE_STAR, true));
  EXPECT_EQ(Status().nFavorLevel, STAR_MAX_FAVOR_LEVEL);
  EXPECT_FALSE(Status().bMarried);
  EXPECT_EQ(Status().tbCareTime, std::nullopt) << "the last care went with the marriage";
  EXPECT_EQ(base().nMoney2, 5000 - STAR_FRIENDLY_DIVORCE_COST_MONEY2);
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), STAR_FRIENDLY_DIVORCE_COST_MONEY2);
  // The fame is given as a drop reward of the player, which is why it is looked up there and not
  // in the base values.
  EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_FAME).amount, STAR_FRIENDLY_DIVORCE_FAME);
  EXPECT_EQ(LoggedFields("divorce_star"), Json(R"({"money2": 200, "money3": 0, "star": 1})"));
}

TEST_F(StarTest, WeddingCandyIsTakenOnceAndSharedUpToEachFriendsLimit) {
  LoginAtHome();
  EXPECT_FALSE(Act(action::REWARD_CANDY, 0));
  OpenWedding();
  // The amount has to be one of the prices on offer; 1 is none of them.
  EXPECT_FALSE(Act(action::REWARD_CANDY, 1));
  // The 25 diamonds buy 5 candies on top of the 10 free ones, which makes 15. Taking any candy
  // closes the offer, so the free one is refused afterwards.
  ASSERT_TRUE(Act(action::REWARD_CANDY, WEDDING_CANDY_5_MONEY2));
  EXPECT_FALSE(Act(action::REWARD_CANDY, 0));
  EXPECT_EQ(core.Get<Me>().GetItemCount(WEDDING_CANDY_ITEM_ID), 15);
  EXPECT_EQ(core.Get<Me>().GetItemCount(WEDDING_CANDY_RCV_ITEM_ID), 6);
  EXPECT_EQ(base().nFame, 1250);
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), WEDDING_CANDY_5_MONEY2);

  const auto send = [&](int count, const char* to) {
    return Act(action::SEND_WEDDING_CANDY, {WEDDING_CANDY_ITEM_ID, count, to});
  };
  EXPECT_TRUE(send(2, "002"));
  Relogin();
  // The amount sent is saved per friend: after the login 2 + 2 is over this friend's limit, while
  // 2 + 1 is not. The limit is the friend's own, as 003 takes 5 at once.
  EXPECT_FALSE(send(2, "002"));
  EXPECT_TRUE(send(1, "002"));
  EXPECT_TRUE(send(5, "003"));
  // 15 - 2 - 1 - 5 leaves 7 candies, so 8 is one too many, and a count has to be at least 1.
  for (int count : {0, -1, 8}) EXPECT_FALSE(send(count, "004"));
  // An account is 1 to 16 characters long.
  for (const char* to : {"", "00000000000000005"}) EXPECT_FALSE(send(1, to)) << to;
  // Sixteen characters, the longest account taken; the refused one above has seventeen. This candy
  // brings the 7 down to 6.
  EXPECT_TRUE(send(1, "0000000000000005"));
  EXPECT_EQ(core.Get<Me>().GetItemCount(WEDDING_CANDY_ITEM_ID), 6);
  EXPECT_EQ(LoggedFields("buy_item", 0),
            Json(R"({"count": 5, "item": 4001, "money2": 25, "money3": 0, "total_count": 15})"));
}

// The candy belongs to the wedding under way: a record left from a wedding whose signal is gone gives none.
TEST_F(StarTest, NoCandyOnceTheWeddingIsNoLongerUnderWay) {
  LoginAtHome();
  OpenWedding();
  OnBoth([](Core& side) { side.Get<Me>().ClearTaskProperty("married_1"); });
  ASSERT_EQ(core.Get<Me>().GetWeddingProvenceInfo().nStarId, ACTOR);
  EXPECT_FALSE(Act(action::REWARD_CANDY, 0));
  EXPECT_EQ(core.Get<Me>().GetItemCount(WEDDING_CANDY_ITEM_ID), 0);
}

TEST_F(StarTest, TheFreeCandyIsLoggedWithNothingPaid) {
  LoginAtHome();
  OpenWedding();
  ASSERT_TRUE(Act(action::REWARD_CANDY, 0));
  EXPECT_EQ(core.Get<Me>().GetItemCount(WEDDING_CANDY_ITEM_ID), WEDDING_CANDY_DEFAULT);
  EXPECT_EQ(core.Get<Me>().GetItemCount(WEDDING_CANDY_RCV_ITEM_ID), WEDDING_CANDY_USE_DEFAULT);
  EXPECT_EQ(LoggedFields("buy_item", 0),
            Json(R"({"count": 0, "item": 4001, "money2": 0, "money3": 0, "total_count": 10})"));
}

// The free candy asks nothing of the purse, even of one in debt.
TEST_F(StarTest, TheFreeCandyIsFreeEvenInDebt) {
  Login(RichSave(R"({"base": {"fame": 1000, "money1": -5, "money2": -3, "money3": 7}, "home": [{"id": 1}]})"));
  OpenWedding();
  // A price of 0 compared with a purse below zero would look too dear, so being free has to hold
  // without such a comparison.
  ASSERT_TRUE(Act(action::REWARD_CANDY, 0));
  EXPECT_EQ(std::tuple(base().nMoney1, base().nMoney2, base().nMoney3), std::tuple(-5.0, -3.0, 7.0));
  EXPECT_EQ(core.Get<Me>().GetItemCount(WEDDING_CANDY_ITEM_ID), WEDDING_CANDY_DEFAULT);
}

TEST_F(StarTest, WithoutItsPriceNothingOfAStarIsBought) {
  // Level 10 unlocks the celebrity and fame 1000 buys the turtleneck in other tests, so here it is
  // the empty purse that refuses.
  Login(RichSave(R"({"base": {"level": 10, "fame": 1000, "money1": 0, "money2": 0, "money3": 0},
                     "home": [{"id": 1}]})"));
  EXPECT_FALSE(Act(action::UNLOCK_STAR, CELEBRITY));
  Meet(1e6);
  EXPECT_FALSE(Act(action::UNLOCK_STAR_COSTUME, TURTLENECK));
  // Marrying costs nothing, so it works even now and gives the friendly divorce below a marriage
  // that it must leave standing.
  ASSERT_TRUE(Act(action::MARRY_STAR, ACTOR));
  OpenWedding();
  EXPECT_FALSE(Act(action::REWARD_CANDY, WEDDING_CANDY_5_MONEY2));
  EXPECT_FALSE(Act(action::DIVORCE_STAR, true));
  EXPECT_TRUE(Status().bMarried);
  Meet(1e6, SINGER);
  EXPECT_FALSE(Act(action::MARRY_STAR, SINGER)) << "one spouse at a time";
  EXPECT_FALSE(Status(SINGER).bMarried);
}

TEST_F(StarTest, NoStarIsMarriedWithoutAHome) {
  Login();
  // Makes sure that a plain login brings no home; with one, the refusal below would have another
  // cause.
  ASSERT_FALSE(core.Get<Home>().GetHighestHome());
  Meet(1e6);
  EXPECT_FALSE(Act(action::MARRY_STAR, ACTOR));
  EXPECT_FALSE(Status().bMarried);
}

TEST_F(StarTest, AnOutfitNeedsOwnedFittingPiecesAndTheFavourToPutThemOn) {
  LoginAtHome();
  // The actor is a contact without any favour. That is enough to buy his costumes, the jacket too;
  // the level counts only when he puts them on.
  Meet(0);
  Meet(1e6, SINGER);
  for (int id : {TURTLENECK, JACKET, GLASSES, 190002}) ASSERT_TRUE(Act(action::UNLOCK_STAR_COSTUME, id)) << id;
  for (int id : {TURTLENECK, 510025, 190001}) EXPECT_FALSE(Act(action::UNLOCK_STAR_COSTUME, id)) << id;

  EXPECT_FALSE(Act(action::DRESS_UP_STAR, {ACTOR, {JACKET}}));
  Gain(1e6);
  // The first outfit is what he already wears in another order, the third names one piece twice,
  // and the last puts the actor's glasses on the singer.
  const std::vector<StarOutfit> refused{{ACTOR, {534001, 520001, 510002}},
                                        {ACTOR, {TURTLENECK, 510002}},
                                        {ACTOR, {JACKET, JACKET}},
                                        {ACTOR, {564001}},
                                        {ACTOR, {190002}},
                                        {SINGER, {GLASSES}}};
  for (const StarOutfit& outfit : refused) EXPECT_FALSE(Act(action::DRESS_UP_STAR, outfit)) << Encode(outfit);
  ASSERT_TRUE(Act(action::DRESS_UP_STAR, {ACTOR, {JACKET, GLASSES}}));

  ASSERT_TRUE(Act(action::MARRY_STAR, ACTOR));
  // The harsh divorce drops his favour below the jacket's level 5. The jacket may stay as long as
  // it is worn, but once he has taken it off, the last dressing below is refused.
  ASSERT_TRUE(Act(action::DIVORCE_STAR));
  EXPECT_TRUE(Act(action::DRESS_UP_STAR, {ACTOR, {JACKET}})) << "what is worn may stay";
  EXPECT_FALSE(core.Get<Me>().IsUpdatePublic()) << "nobody sees a star that stays at home";
  // From here on he follows the player, so a change of his clothes is also one that others can
  // see.
  ASSERT_TRUE(Receive(message::STAR_FOLLOW, {true, ACTOR, now}));
  EXPECT_TRUE(Act(action::DRESS_UP_STAR, {ACTOR, {}}));
  EXPECT_TRUE(core.Get<Me>().IsUpdatePublic()) << "others see the guardian's new look";
  Relogin();
  EXPECT_THAT(Status().tbWearing, testing::IsEmpty());
  EXPECT_FALSE(Act(action::DRESS_UP_STAR, {ACTOR, {JACKET}}));
  EXPECT_EQ(LoggedFields("unlock_star_costume", 0),
            Json(R"({"costume": 510003, "fame": 8, "money1": 800, "money2": 0, "money3": 0})"));
  EXPECT_EQ(LoggedFields("unlock_star_costume", 1),
            Json(R"({"costume": 545002, "fame": 60, "money1": 0, "money2": 30, "money3": 0})"));
  // The jacket's 30 diamonds, and 10 for the glasses and 190002 together; the turtleneck was paid
  // in cash and fame.
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 30 + 10) << "the diamonds, not the cash";
}

// The jacket asks level 10 and fame rank 2 of the buyer; the star's favour plays no part in buying.
TEST_F(StarTest, AStarCostumeIsBoughtFromItsLevelAndRank) {
  struct Buyer {
    int level;
    int fame;  // 100 reaches rank 2
    bool buys;
  };
  // Each refused buyer misses one limit by one and meets the other, so neither check can hide
  // behind the other.
  for (const Buyer& buyer : {Buyer{9, 100, false}, Buyer{10, 99, false}, Buyer{10, 100, true}}) {
    Login(RichSave(Text(R"({"base": {"level": )", buyer.level, R"(, "fame": )", buyer.fame, "}}")));
    ASSERT_EQ(base().nRank, buyer.fame >= 100 ? 2 : 1);
    EXPECT_EQ(bool(Act(action::UNLOCK_STAR_COSTUME, JACKET)), buyer.buys) << buyer.level << " " << buyer.fame;
    EXPECT_EQ(bool(core.Get<Me>().GetStarCostumeStatus(JACKET)), buyer.buys);
    EXPECT_EQ(base().nMoney2, buyer.buys ? 5000 - 30 : 5000);
    Logout();
  }
}

// Rows of stars that can't be dated (a role of a star, or one gone from the settings) are dropped.
TEST_F(StarTest, TheOldestSavesHoldOnlyTheList) {
  Login(RichSave(R"({"star": [{"id": 1, "favor": 999, "favor_lv": 2}, {"id": 7, "favor": 5, "favor_lv": 2},
      {"id": 78, "favor": 5, "favor_lv": 7, "locked": true}, {"id": 999, "favor": 5, "favor_lv": 2}]})"));
  EXPECT_THAT(Keys(core.Get<Me>().GetStarStatus()), ElementsAre(ACTOR, 78));
  // The 999 are cut to level 2's target of 200 and not spent on climbing, which would have left
  // 499 at level 4.
  EXPECT_EQ(Status().nFavor, 200);
  EXPECT_THAT(Status().tbWearing, ElementsAre(510002, 520001, 534001));
  EXPECT_TRUE(core.Get<Me>().GetStarCostumeStatus(510002));
  // Star 78 is already at the top in the save, so loading gives the costume without a new gain,
  // even though she is locked.
  EXPECT_TRUE(core.Get<Me>().GetCostumeStatus(100114)) << "the lost love costume";
}

TEST_F(StarTest, OldCandyCountsAndMisplacedCostumesMoveToTheirPlaces) {
  // Costumes of stars that sit in the player's own wardrobe. The save below has the opposite
  // mistake as well, five of the player's costumes in the star list, and loading has to put both
  // right.
  const std::vector<int> strays{510025, 520054, 534054, 545059, 551015, 564011, 594015};
  Login();
  OnBoth([&](Core& side) {
    for (int id : strays) side.Get<Me>().AddCostume(id);
    side.Get<Me>().MarkLikeCostume(strays[0], true);
  });
  // Taken after the strays were added. Both cores are then unloaded, so that the next login reads
  // the patched save afresh.
  const Value wardrobe = Save();
  OnBoth([](Core& side) { side.Get<Player>().Unload(); });
  Login(Patched(wardrobe, Json(R"({"star": {"costume": [190482, 160582, 340732, 420356, 410481],
      "wedding_provence": {"star_id": 1, "send_candy_list": [{"account": "002", "count": 2}]}}})")));
  EXPECT_EQ(core.Get<Me>().GetOwnStarCostumeList(), strays);
  for (int id : strays) EXPECT_FALSE(core.Get<Me>().GetCostumeStatus(id)) << id;
  for (int id : strays) EXPECT_FALSE(Contains(core.Get<Me>().GetCostumeList(), id)) << id;
  // The mark of a liked costume leaves the wardrobe together with the costume; the first stray was
  // marked above.
  EXPECT_FALSE(core.Get<Me>().GetLikeCostume(strays[0]));
  for (int id : {190482, 160582, 340732, 420356, 410481}) EXPECT_TRUE(core.Get<Me>().GetCostumeStatus(id)) << id;
  // The old entry names no item, and its 2 are counted as candies of WEDDING_CANDY_ITEM_ID.
  EXPECT_EQ(core.Get<Me>().GetSendCandyInfo(WEDDING_CANDY_ITEM_ID).at("002"), 2);
}

// A star is found by the NPC that stands for it, by the one that follows the player and by its wedding figure.
TEST_F(StarTest, AStarIsFoundByEachOfItsNpcs) {
  Start();
  // 4001 and 4101 both lead to the actor, yet 4201 leads to nobody, although 4205 is the
  // celebrity's: a number that fits the pattern isn't enough.
  const std::pair<int, std::optional<int>> cases[] = {{4001, ACTOR}, {4101, ACTOR}, {4205, CELEBRITY},
                                                      {4278, 78},    {4007, ROLE},  {4201, std::nullopt}};
  for (const auto& [npc, star] : cases) {
    // The result is null when no star has the NPC, which the comparison below turns into nullopt.
    const StarSetting* found = core.Get<Star>().GetStarSettingByNpc(npc);
    EXPECT_EQ(found ? std::optional(found->id) : std::nullopt, star) << npc;
  }
}

// The send list is always saved, so that even a player without stars has the key.
TEST_F(StarTest, APlayerWithoutStarsStillSavesHerSendList) {
  Login(NewSave());
  EXPECT_EQ(Save()["star"], Json(R"({"send_candy_list": []})"));
}

TEST_F(StarTest, TheCareRouletteFollowsItsWeights) {
  // The chances 3, 0 and 1 add up to 4, so item 1 is due in 750 of 1000 draws and item 2 in none.
  // The standard deviation is about 14, so a tolerance of 50 leaves chance little room to fail the
  // test.
  files.Override("/common/star/drop_reward.csv", "item_id,count,chance\n1,2,3\n2,1,0\n3,1,1\n");
  Start();
  std::map<int, int> draws;
  for (int i = 0; i < 1000; ++i) ++draws[core.Get<Star>().LotLuckCareStar()->id];
  EXPECT_THAT(Keys(draws), ElementsAre(1, 3));
  EXPECT_NEAR(draws[1], 750, 50);
}

TEST_F(StarTest, ACelebrityMustBeAStar) {
  files.AppendTo("/common/star/special_star_list.csv", "999");
  // The error names the line of the appended row, so this number changes when rows are added to
  // the sample list.
  EXPECT_THAT(StartError(), HasSubstr("special_star_list.csv:5: id"));
}

TEST_F(StarTest, AStarCostumeMustBeACostume) {
  // The first row is a valid one, so the error has to point at the third line, counting the
  // header.
  files.Override("/common/star/star_costume.csv", "id,req_favor_lv\n510003,2\n999999,1\n");
  EXPECT_THAT(StartError(), HasSubstr("star_costume.csv:3: id"));
}

// A level's favour target comes from its star's rank; the top level has none, and a star that can't be dated none.
TEST_F(StarTest, EachFavourLevelHasTheTargetOfItsRank) {
  Start();
  // Level 7 is the top and 8 lies beyond it; both give 0, the same value that the status shows as
  // its target at the top.
  const std::pair<int, Number> targets[] = {{1, 100}, {2, 200}, {5, 1000}, {6, 1250}, {7, 0}, {8, 0}};
  for (const auto& [level, target] : targets)
    EXPECT_EQ(core.Get<Star>().GetMaxFavorByLevel(ACTOR, level), target) << level;
  EXPECT_EQ(core.Get<Star>().GetMaxFavorByLevel(ROLE, 1), 0);
  EXPECT_EQ(core.Get<Star>().GetMaxFavorByLevel(999, 1), 0);
}

}  // namespace
}  // namespace perlan::core
