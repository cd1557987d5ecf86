/*
 * Plays the dye workshop and the dyeing of costumes as pairs of requests and answers. A request is
 * checked when it is made and spends vim, petals or money at once, while the petals, powder and
 * dye gained come with the answer. The tests deliver the answers themselves, so they decide how
 * long a request stays open. Vim, bottles, stock and clock carry over from one step of a test to
 * the next, so the order of steps matters and later numbers build on earlier ones.
 */
#include "core/shop/shop.h"
#include "support/rules/goods_test.h"

namespace perlan::core {
namespace {

constexpr int PETAL = 1010462;
constexpr int DONUT = 1010491;
constexpr int PICK_TICKET = 1010500;
constexpr int QUICK_POWDER = 2001;  // 5 vim, half an hour
constexpr int SLOW_POWDER = 2009;   // 15 vim, three hours
constexpr int RED_DYE = 2101;
constexpr int SAMPLE = 190011;
// An item that counts as a spare copy of SAMPLE: dyeing uses it up before the costume, but can't
// do without the costume.
constexpr int SAMPLE_DUPLICATE = 801;
constexpr int RED_DRESS = 190012;

// All workshop requests go out as one action, told apart by their ntype, and all answers come as
// one message that repeats the request. Leaving out Answer in a test leaves the request open,
// which some checks rely on.
class WorkshopTest : public GoodsTest {
 protected:
  bool Ask(const RanliaoRequest& request) { return Act(action::RANSE_CAILIAO, request); }
  void Answer(const RanliaoAnswer& answer) { EXPECT_TRUE(Receive(message::RANSE_CAILIAO, answer)); }

  // Asks and answers in one go: a granted pick brings 5 petals, a refused one gets no answer and
  // returns nullopt. The result is what the pick cost, so Cash(0) is a free pick and not a failed
  // one.
  std::optional<Spent> PickPetals() {
    const std::optional<Spent> spent = Pay(action::RANSE_CAILIAO, {TYPE_RANLIAO_GETT1});
    if (spent) Answer({{TYPE_RANLIAO_GETT1}, 5});
    return spent;
  }

  // The lambda must work on side and not on core, or only one of the two cores would change.
  // ASSERT_TRUE returns from the lambda alone, so a test goes on after a failure here.
  void UseVim(int amount) {
    OnBoth([&](Core& side) { ASSERT_TRUE(side.Get<Me>().UseVim(now, amount)); });
  }

  int Vim() const { return core.Get<Me>().GetVim(now); }
  // Positions count from 1, as in the requests, while the list starts at 0; position 0 would read
  // before its start.
  const DyeBottle& Bottle(int position) const { return core.Get<Shop>().GetRanSeCaiLiao().bottle_list[position - 1]; }
};

TEST_F(WorkshopTest, PicksAreFreeThenPaidUntilMidnightInZone8) {
  Login();
  EXPECT_EQ(PickPetals(), Cash(0));
  EXPECT_EQ(PickPetals(), Cash(0));
  EXPECT_EQ(PickPetals(), Cash(100));
  // The new day comes 14 hours after the login, so one second less still belongs to the old day,
  // whose two free picks and one paid pick are used up.
  Relogin({.hours = 14, .seconds = -1});
  EXPECT_FALSE(PickPetals());

  Give(PICK_TICKET, 2);
  // Asking for three tickets with two held is refused whole, not cut down to two.
  EXPECT_FALSE(Ask({.ntype = TYPE_RANLIAO_USECOLLECTITEM, .useCollectItem_count = 3}));
  const RanliaoRequest tickets{.ntype = TYPE_RANLIAO_USECOLLECTITEM, .useCollectItem_count = 2};
  ASSERT_TRUE(Ask(tickets));
  // Tickets are taken by the answer, so both are still held here; it is the open request that
  // stops the second one.
  EXPECT_FALSE(Ask(tickets));
  Answer({tickets, 20});
  EXPECT_EQ(Held(PICK_TICKET), 0);
  // Three picks of 5 and the 20 for the tickets make 35.
  EXPECT_EQ(Held(PETAL), 35);

  Wait({.seconds = 1});
  EXPECT_FALSE(Ask({TYPE_RANLIAO_ALLFIRE})) << "and the refusal doesn't store the new day";
  EXPECT_EQ(core.Get<Shop>().GetDyePicks(now).all, 0);
  EXPECT_EQ(PickPetals(), Cash(0));
  // costedVim holds the vim left, not the vim spent: 100 here, where picking takes none, and 85 in
  // the next test after a stirring that takes 15.
  EXPECT_EQ(LoggedFields("ranliao"),
            Json(R"({"collect": 1, "collect_count": 5, "costedVim": 100, "free_collect": 1, "use99_count": 0})"));
}

TEST_F(WorkshopTest, FromPetalsToDye) {
  Login();
  // A stirring takes 15 petals, so 29 is one short of two stirrings.
  Give(PETAL, 29);
  ASSERT_TRUE(Ask({TYPE_RANLIAO_GETT2}));
  // The fields by position are the request, the number of petals or powders, the powder, the dye
  // and the number of dyes.
  Answer({{TYPE_RANLIAO_GETT2}, 2, QUICK_POWDER});
  EXPECT_EQ(LoggedFields("ranliao"), Json(R"({"T2Id": 2001, "collect": 0, "collect_count": 2, "costedVim": 85,
      "free_collect": 0, "use99_count": 0})"));
  EXPECT_FALSE(Ask({TYPE_RANLIAO_GETT2})) << "14 petals";

  EXPECT_FALSE(Ask({TYPE_RANLIAO_ADDT2, 2, QUICK_POWDER})) << "not owned";
  ASSERT_TRUE(Ask({TYPE_RANLIAO_ADDT2, 1, QUICK_POWDER}));
  Answer({{TYPE_RANLIAO_ADDT2, 1, QUICK_POWDER}});
  EXPECT_EQ(LoggedFields("ranliao"), Json(R"({"bottle": 1, "collect": 0, "collect_count": 0, "costT2Id": 2001,
      "costedVim": 80, "free_collect": 0, "use99_count": 0})"));
  // The first filling is answered and a second powder is held, so it is the full bottle that
  // refuses. The refusal takes no vim.
  EXPECT_FALSE(Ask({TYPE_RANLIAO_ADDT2, 1, QUICK_POWDER}));
  EXPECT_EQ(Vim(), 80);
  // The powder needs 1800 seconds, and time alone doesn't release the dye: at 1800 GETT3 is still
  // refused until a TIMER request has been granted.
  Relogin({.seconds = 1799});
  EXPECT_FALSE(Ask({TYPE_RANLIAO_TIMER, 1}));
  Wait({.seconds = 1});
  EXPECT_FALSE(Ask({TYPE_RANLIAO_GETT3, 1}));
  ASSERT_TRUE(Ask({TYPE_RANLIAO_TIMER, 1}));
  ASSERT_TRUE(Ask({TYPE_RANLIAO_GETT3, 1}));
  Answer({{TYPE_RANLIAO_GETT3, 1}, {}, {}, RED_DYE, 3});
  EXPECT_EQ(Held(RED_DYE), 3);
  EXPECT_FALSE(Bottle(1).item || Bottle(1).time);
}

TEST_F(WorkshopTest, SpeedingUpTakesAnHourOffEveryBottle) {
  Login();
  Give(QUICK_POWDER, 2);
  Give(SLOW_POWDER);
  EXPECT_EQ(Pay(action::RANSE_CAILIAO, {TYPE_RANLIAO_BUYBOTTLE, 3}), Bound(200));
  EXPECT_FALSE(Ask({TYPE_RANLIAO_BUYBOTTLE, 3}));
  EXPECT_FALSE(Ask({TYPE_RANLIAO_BUYBOTTLE, 4}));
  ASSERT_TRUE(Ask({TYPE_RANLIAO_ADDT2, 1, QUICK_POWDER}));
  ASSERT_TRUE(Ask({TYPE_RANLIAO_ADDT2, 3, SLOW_POWDER}));
  // The fillings take 5 and 15 vim and the speeding up 15, which leaves 65 of 100. An hour covers
  // the quick powder's 1800 seconds, so bottle 1 is done, while bottle 3 goes from 10800 seconds
  // to 7200.
  ASSERT_TRUE(Ask({TYPE_RANLIAO_ALLFIRE}));
  EXPECT_EQ(Bottle(1).style, BOTTLE_DONE);
  EXPECT_EQ(core.Get<Shop>().GetBottleSecondsLeft(Bottle(3), now), 7200);
  EXPECT_EQ(Vim(), 65);

  ASSERT_TRUE(Ask({TYPE_RANLIAO_GETT3, 1}));
  // Collecting empties the bottle with the request, before the dye arrives, so it can be filled
  // again at once. The answer then has to add the dye without clearing the bottle a second time.
  ASSERT_TRUE(Ask({TYPE_RANLIAO_ADDT2, 1, QUICK_POWDER}));
  Answer({{TYPE_RANLIAO_GETT3, 1}, {}, {}, RED_DYE, 1});
  EXPECT_EQ(Bottle(1).item, QUICK_POWDER) << "a late answer leaves the new filling alone";
}

// Filling a bottle with the quick powder takes 5 vim and speeding the bottles up 15: one short of either is refused.
TEST_F(WorkshopTest, EachUseOfVimNeedsItWhole) {
  Login();
  Give(QUICK_POWDER);
  const auto addVim = [&](int amount) { OnBoth([&](Core& side) { side.Get<Me>().AddVim(now, amount, false); }); };
  // Leaves 4 vim, one short of the 5 needed. The refused filling takes nothing, so a single point
  // more makes it exactly enough.
  UseVim(96);
  EXPECT_FALSE(Ask({TYPE_RANLIAO_ADDT2, 1, QUICK_POWDER}));
  addVim(1);
  ASSERT_TRUE(Ask({TYPE_RANLIAO_ADDT2, 1, QUICK_POWDER}));
  EXPECT_EQ(Vim(), 0);

  addVim(14);
  EXPECT_FALSE(Ask({TYPE_RANLIAO_ALLFIRE}));
  EXPECT_EQ(Bottle(1).style, BOTTLE_PROCESSING);
  addVim(1);
  ASSERT_TRUE(Ask({TYPE_RANLIAO_ALLFIRE}));
  EXPECT_EQ(Bottle(1).style, BOTTLE_DONE);
  EXPECT_EQ(Vim(), 0);

  // Stirring petals into a powder takes 15.
  Give(PETAL, 15);
  addVim(14);
  EXPECT_FALSE(Ask({TYPE_RANLIAO_GETT2}));
  addVim(1);
  ASSERT_TRUE(Ask({TYPE_RANLIAO_GETT2}));
  EXPECT_EQ(Vim(), 0);
  EXPECT_EQ(Held(PETAL), 0);
}

TEST_F(WorkshopTest, ABottleOneDiamondShortIsNotBought) {
  // The bottle costs 200, and with money3 at 0 nothing else can fill the gap.
  Login(RichSave(R"({"base": {"money2": 199, "money3": 0}})"));
  EXPECT_FALSE(Ask({TYPE_RANLIAO_BUYBOTTLE, 3}));
  EXPECT_FALSE(Bottle(3).owner);
  OnBoth([](Core& side) { side.Get<Me>().AddMoney2(1); });
  EXPECT_TRUE(Ask({TYPE_RANLIAO_BUYBOTTLE, 3}));
}

TEST_F(WorkshopTest, VimComesBackByTheClockAndByDonuts) {
  Login();
  Give(DONUT, 9);
  const RanliaoRequest eatThree{.ntype = TYPE_RANLIAO_USE99, .use99_count = 3};
  EXPECT_FALSE(Ask(eatThree)) << "full";
  UseVim(90);
  Wait({.seconds = 50 * 900 + 899});
  UseVim(15);
  // nVim is the count the clock adds to, not the present vim: 100 - 90 - 15 = -5, and the 50
  // points regained at one per 900 seconds make it 45. Using vim leaves the clock alone, so the
  // 899 seconds already waited still count and one more second gives 46.
  EXPECT_EQ(core.Get<Shop>().GetRanSeCaiLiao().nVim, -5);
  Relogin({.seconds = 1});
  EXPECT_EQ(Vim(), 46);

  // Eating none is a valid request that changes nothing, while a negative count or a missing one
  // is refused; the field therefore has to tell 0 from absent.
  const RanliaoRequest eatNone{.ntype = TYPE_RANLIAO_USE99, .use99_count = 0};
  EXPECT_FALSE(Ask({.ntype = TYPE_RANLIAO_USE99, .use99_count = -1}));
  EXPECT_FALSE(Ask({.ntype = TYPE_RANLIAO_USE99})) << "no count";
  ASSERT_TRUE(Ask(eatNone));
  EXPECT_EQ(Vim(), 46);
  Answer({eatNone});
  // Each donut gives 10 vim, so three raise 46 to 76.
  ASSERT_TRUE(Ask(eatThree));
  EXPECT_FALSE(Ask(eatThree));
  Answer({eatThree});
  EXPECT_EQ(Vim(), 76);
  // Three donuts are enough to pass 100 from 76, so three of the six offered are eaten and the bar
  // stops at 100. The vim counts from the request on, as no answer has come yet.
  ASSERT_TRUE(Ask({.ntype = TYPE_RANLIAO_USE99, .use99_count = 6}));
  EXPECT_EQ(Vim(), 100);
  EXPECT_EQ(Held(DONUT), 3);
}

// One vim short of the full bar a donut is still eaten, and only one, however many are offered.
TEST_F(WorkshopTest, OneVimShortADonutIsStillEaten) {
  Login();
  Give(DONUT, 3);
  UseVim(1);
  ASSERT_TRUE(Ask({.ntype = TYPE_RANLIAO_USE99, .use99_count = 3}));
  EXPECT_EQ(Vim(), 100);
  EXPECT_EQ(Held(DONUT), 2);
}

TEST_F(WorkshopTest, TheGuideEndsAtStepSix) {
  Login();
  // ActRaw sends bare fields, so nGuide can be missing altogether; a 0 that is present is
  // accepted.
  EXPECT_FALSE(ActRaw(action::RANSE_CAILIAO.name, Record{{"ntype", TYPE_RANLIAO_GUDIE_NEXT}})) << "no step named";
  const RanliaoRequest next{.ntype = TYPE_RANLIAO_GUDIE_NEXT, .nGuide = 0};
  ASSERT_TRUE(ActRaw(action::RANSE_CAILIAO.name, Record{{"ntype", TYPE_RANLIAO_GUDIE_NEXT}, {"nGuide", 0}}));
  Answer({next});
  // One step is done above and five here. Each request carries nGuide 0, so the step reached is
  // counted by the core and not read from the request.
  for (int step = 1; step < 6; ++step) {
    ASSERT_TRUE(Ask(next));
    Answer({next});
  }
  EXPECT_FALSE(Ask(next));
}

TEST_F(WorkshopTest, DyeingUsesUpADuplicateFirstAndThenTheSample) {
  Login();
  Give(RED_DYE, 4);
  Give(2106, 2);
  Give(2111);
  Give(SAMPLE_DUPLICATE);
  EXPECT_FALSE(Act(action::RANSE, {SAMPLE, RED_DRESS})) << "only a duplicate";
  Own({SAMPLE});
  Wear({SAMPLE});
  EXPECT_FALSE(Act(action::RANSE, {SAMPLE, 340006})) << "not of its scheme";
  EXPECT_FALSE(Act(action::RANSE_TUJIAN, {2}));
  // The duplicate goes here and the worn costume stays owned. The next dyeing would have to use up
  // the costume itself, which is refused while it is worn.
  EXPECT_EQ(Pay(action::RANSE, {SAMPLE, RED_DRESS}), Cash(500));
  EXPECT_EQ(
      LoggedFields("ranse", 0),
      Json(
          R"({"costCostume": 190011, "material_1": 2101, "money1": 500, "money2": 0, "money3": 0, "quantity_1": 2, "tobeCostume": 190012})"));
  EXPECT_TRUE(Owns(SAMPLE));
  EXPECT_FALSE(Act(action::RANSE, {SAMPLE, 190013})) << "the last copy is worn";

  Wear({RED_DRESS});
  EXPECT_FALSE(Act(action::RANSE, {SAMPLE, RED_DRESS})) << "owned by now";
  // RED_DRESS is worn by now, so the sample is free to be used up: it leaves the wardrobe and
  // can't be put on again.
  EXPECT_EQ(Pay(action::RANSE, {SAMPLE, 190013}), Bound(10));
  Relogin();
  EXPECT_FALSE(Owns(SAMPLE));
  EXPECT_FALSE(core.Get<Me>().SetWearing({SAMPLE}));
  Own({SAMPLE});
  EXPECT_EQ(core.Get<Shop>().GetSampleCopies(SAMPLE), 1);

  // A cost below zero is a gain: the set pays out 1000 cash, and a second claim is refused.
  EXPECT_EQ(Pay(action::RANSE_TUJIAN, {2}), Cash(-1000));
  EXPECT_FALSE(Act(action::RANSE_TUJIAN, {2}));
}

TEST_F(WorkshopTest, DyeingNeedsEveryDyeOfTheRecipeAndItsPrice) {
  Login(RichSave(R"({"base": {"money1": 499}})"));
  // The sample is owned but not worn and a duplicate is at hand, so the refusals below come from
  // the dyes and the cash.
  Own({SAMPLE});
  Give(SAMPLE_DUPLICATE);
  EXPECT_FALSE(Act(action::RANSE, {SAMPLE, RED_DRESS})) << "no dyes";
  Give(RED_DYE, 4);
  Give(2106, 2);
  Give(2111);
  EXPECT_FALSE(Act(action::RANSE, {SAMPLE, RED_DRESS})) << "one short of its cash";
  OnBoth([](Core& side) { side.Get<Me>().AddMoney1(1); });
  EXPECT_TRUE(Act(action::RANSE, {SAMPLE, RED_DRESS}));
}

// A completed catalogue set pays one reward: cash before bound diamonds before fame before an item.
TEST_F(WorkshopTest, ACompletedSetPaysItsFirstRewardOnce) {
  // Each row leaves blank the rewards ahead of the one it should pay and fills those behind it:
  // 9801 offers 70 cash, 80 diamonds, 5 fame and a donut, yet pays the 70 alone. All four name
  // costume 190011, so owning it completes them all.
  files.AppendTo("/common/dye/costume_illutrate.csv",
                 "9801,甲,set_1,reward_cash,190011,70,80,5,1010491,1\n"
                 "9802,乙,set_1,reward_diamond,190011,,50,5,1010491,1\n"
                 "9803,丙,set_1,reward_fame,190011,,,30,1010491,1\n"
                 "9804,丁,set_1,reward_item,190011,,,,1010491,2\n");
  Login();
  Own({SAMPLE});
  const auto holdings = [&] { return std::tuple(base().nMoney1, base().nMoney2, base().nFame, Held(DONUT)); };
  for (const auto& [set, gain] :
       {std::pair(9801, std::tuple(70, 0, 0, 0)), {9802, {0, 50, 0, 0}}, {9803, {0, 0, 30, 0}}, {9804, {0, 0, 0, 2}}}) {
    const auto [money1, money2, fame, donuts] = holdings();
    ASSERT_TRUE(Act(action::RANSE_TUJIAN, {set})) << set;
    EXPECT_EQ(holdings(), std::tuple(money1 + std::get<0>(gain), money2 + std::get<1>(gain), fame + std::get<2>(gain),
                                     donuts + std::get<3>(gain)))
        << set;
    EXPECT_FALSE(Act(action::RANSE_TUJIAN, {set})) << set;
  }
}

// Each answer gives only what its own kind names: petals for a pick or for tickets (which it takes), the powder it
// made, the bottle's dye. An answer with every field filled shows one kind running into the next; a donut eaten and
// the guide's next step, whose requests wait here unanswered, are each freed by their own answer only.
TEST_F(WorkshopTest, EachAnswerGivesOnlyWhatItsKindNames) {
  struct Case {
    RanliaoType type;
    std::tuple<int, int, int, int> gain;  // petals, powder, dye, tickets
  };
  const Case cases[] = {
      {TYPE_RANLIAO_GETT1, {2, 0, 0, 0}},           {TYPE_RANLIAO_GETT2, {0, 2, 0, 0}},
      {TYPE_RANLIAO_GETT3, {0, 0, 3, 0}},           {TYPE_RANLIAO_USE99, {0, 0, 0, 0}},
      {TYPE_RANLIAO_USECOLLECTITEM, {2, 0, 0, -1}},
  };
  Login();
  OnBoth([](Core& side) { side.Get<Me>().AddItem(PICK_TICKET, 5); });
  Give(DONUT, 5);
  // Leaves 40 vim, so there is room for the donuts; at a full bar eatOne would be refused for that
  // reason and the check on open requests would prove nothing.
  UseVim(60);
  const RanliaoRequest eatOne{.ntype = TYPE_RANLIAO_USE99, .use99_count = 1};
  const RanliaoRequest guide{.ntype = TYPE_RANLIAO_GUDIE_NEXT, .nGuide = 0};
  ASSERT_TRUE(Ask(eatOne) && Ask(guide));
  const auto held = [&] { return std::tuple(Held(PETAL), Held(QUICK_POWDER), Held(RED_DYE), Held(PICK_TICKET)); };
  for (const Case& c : cases) {
    RanliaoAnswer answer{{.ntype = c.type, .useCollectItem_count = 1}, 2, QUICK_POWDER, RED_DYE, 3};
    const auto [petals, powder, dye, tickets] = held();
    Answer(answer);
    const auto [gainPetals, gainPowder, gainDye, gainTickets] = c.gain;
    EXPECT_EQ(held(), std::tuple(petals + gainPetals, powder + gainPowder, dye + gainDye, tickets + gainTickets))
        << c.type;
    // This check also acts: in the USE99 round it sends a new eatOne, which is then the open
    // request of the round after.
    EXPECT_EQ(Ask(eatOne), c.type == TYPE_RANLIAO_USE99) << c.type;
    EXPECT_FALSE(Ask(guide)) << c.type;
  }
  Answer({guide});
  EXPECT_TRUE(Ask(guide));
}

// The workshop's twelve bottles of powder each need a row; a file of eleven stops the start, and one of twelve starts.
TEST_F(WorkshopTest, TwelvePowdersAreNeeded) {
  const std::string powders = *files.GetSetting("/common/item/dye_power.csv");
  // Cuts off the last row. The search starts before the final line break, finds the break that
  // ends the row above and keeps it. With two rows of one letter each, 4 characters in all, it
  // starts at 2, finds the break at 1 and keeps 2 characters.
  const std::string eleven = powders.substr(0, powders.rfind('\n', powders.size() - 2) + 1);
  EXPECT_EQ(ErrorWith("/common/item/dye_power.csv", eleven), "/common/item/dye_power.csv: fewer than twelve powders");
  EXPECT_EQ(ErrorWith("/common/item/dye_power.csv", powders), "");
}

}  // namespace
}  // namespace perlan::core
