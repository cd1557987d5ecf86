/*
 * Plays lessons and outings with one or two children and compares bubbles, money, skills,
 * closeness and log entries with worked-out numbers. A played lesson or outing starts with Act,
 * waits for an answer passed in through Receive that lays out its bubbles or turns, and then moves
 * on by taps and chats in a fixed order, while the quick forms settle everything in one action.
 * What the taps earn has to be picked before it counts, so those tests call PickAllRewards before
 * they read a skill or closeness. Changes to the setting tables are made before the login.
 */
#include "baby_fixture.h"
#include "core/task/task.h"

namespace perlan::core {
namespace {

using testing::ElementsAre;

// Adds to the baby fixture one helper for playing a lesson by hand.
class LessonTest : public BabyTest {
 protected:
  // Taps the open group to its end. The ids are copied into a set first, because the taps change
  // the lesson while the loop runs. GetCurrentLesson is dereferenced unchecked, so a lesson must
  // be under way when this is called.
  void TapOpenGroup() {
    for (const int pop : std::set(core.Get<Baby>().GetCurrentLesson()->OpenPops()))
      EXPECT_TRUE(Act(action::DO_LESSON, pop));
  }
};

// Follows one lesson from start to end: start, seed, first group, question, second group, rewards.
// Each stage also tries a step that comes too early and expects it to be refused.
TEST_F(LessonTest, ALessonIsTwoSeededGroupsWithAQuestionBetween) {
  LoginWith({Child(GIRL, 21), Child(BOY, 3)});
  ASSERT_TRUE(Act(action::START_LESSON, ART_SKILL_DANCE));
  EXPECT_TRUE(core.Get<Baby>().IsLessonTaskActive());
  EXPECT_FALSE(Act(action::DO_LESSON, 1)) << "no bubbles before the seed";
  ASSERT_TRUE(Receive(message::START_LESSON, {ART_SKILL_DANCE, 7}));
  // The same seed has to give the same groups, since the bubbles come from the number received and
  // not from a fresh draw. With 7 they are 1, 2, 7 and then 4, 5, 6.
  EXPECT_THAT(core.Get<Baby>().GetCurrentLesson()->tbPop, ElementsAre(ElementsAre(1, 2, 7), ElementsAre(4, 5, 6)));

  const LessonCostAndSkill pop = *core.Get<Baby>().GetLessonPopCostAndSkill();
  // The second group is closed while the first is open, so its first bubble, 4, can't be tapped
  // yet; nor can the question be answered.
  EXPECT_FALSE(Act(action::DO_LESSON, *core.Get<Baby>().GetCurrentLesson()->tbPop[1].begin()));
  EXPECT_FALSE(Act(action::CHAT_LESSON, true));
  TapOpenGroup();
  EXPECT_EQ(Save()["baby"]["lesson"]["cur"]["dialog"], true) << "the teacher's question waits in the save";
  Relogin({.days = 1});
  EXPECT_EQ(core.Get<Baby>().GetLessonPopCostAndSkill()->cash, pop.cash) << "the teacher stays that of the first day";
  EXPECT_TRUE(Act(action::CHAT_LESSON, true));
  TapOpenGroup();
  PickAllRewards();

  EXPECT_FALSE(core.Get<Baby>().GetCurrentLesson());
  // Six bubbles give one share of skill each and the right answer gives a seventh. The task's own
  // reward is still unclaimed and isn't in this sum.
  EXPECT_EQ(child(GIRL).tbSkill[ART_SKILL_DANCE].nExp, 7 * pop.skill);
  // The boy is at level 3, still a baby, and learns nothing from the lesson.
  EXPECT_EQ(child(BOY).tbSkill[ART_SKILL_DANCE].nExp, 0);
  // The answer costs nothing, so the cost is six shares and not seven. The first entry already
  // holds the whole sum, so the taps aren't logged one by one.
  EXPECT_EQ(Logged("money1_change").at(0)["cost_money1"], 6 * pop.cash);
  EXPECT_EQ(LoggedFields("money1_change", 0), Json(Text(R"({"type": "进行宝宝课程", "cost_money1": )", 6 * pop.cash,
                                                        R"(, "get_money1": 0, "key1": "课程类型", "value1": "1"})")));
  EXPECT_FALSE(Act(action::QUICK_LESSON, ART_SKILL_CHARM)) << "the task's reward comes first";
  EXPECT_EQ(LoggedFields("task_start"), Json(R"({"task": 6001})"));
}

// A wrong answer is still an answer: it uses up the question and opens the second group, and just
// the seventh share of skill is lost.
TEST_F(LessonTest, AWrongAnswerBetweenTheGroupsEarnsNothing) {
  LoginWith({Child(GIRL, 21)});
  ASSERT_TRUE(Act(action::START_LESSON, ART_SKILL_DANCE));
  ASSERT_TRUE(Receive(message::START_LESSON, {ART_SKILL_DANCE, 7}));
  const LessonCostAndSkill pop = *core.Get<Baby>().GetLessonPopCostAndSkill();
  TapOpenGroup();
  EXPECT_TRUE(Act(action::CHAT_LESSON, false));
  EXPECT_FALSE(Act(action::CHAT_LESSON, true)) << "one question";
  TapOpenGroup();
  PickAllRewards();
  EXPECT_EQ(child(GIRL).tbSkill[ART_SKILL_DANCE].nExp, 6 * pop.skill);
}

// A skill whose task has no reward row earns from the lesson's bubbles and question alone.
TEST_F(LessonTest, ALessonWithoutItsTasksRewardEarnsTheBubblesAlone) {
  const std::string rewards = *files.GetSetting("/common/task/task_reward_f.csv");
  // Taking the row out removes the 10 points it gives, so the music lesson's usual 80 becomes 70.
  files.Override("/common/task/task_reward_f.csv", ReplaceAll(rewards, "6003,,,,,,10,,,10,,,,,,\n", ""));
  LoginWith({Child(GIRL, 30)});
  EXPECT_EQ(core.Get<Baby>().GetLessonTotalCostAndSkill(ART_SKILL_MUSIC, now)->skill, 70);
  EXPECT_TRUE(Act(action::QUICK_LESSON, ART_SKILL_MUSIC));
  EXPECT_EQ(child(GIRL).tbSkill[ART_SKILL_MUSIC].nExp, 70);
}

TEST_F(LessonTest, QuickLessonsCountAgainstTheDayAndCostMoreBeyondTheFreeOnes) {
  LoginWith({Child(GIRL, 30)});
  // The whole lesson's figures, unlike those of GetLessonPopCostAndSkill, cover everything one
  // quick lesson takes and gives.
  const LessonCostAndSkill whole = *core.Get<Baby>().GetLessonTotalCostAndSkill(ART_SKILL_MUSIC, now);
  // The sums below are written for two free lessons a day, so they have to change together with
  // DAILY_LESSON_NUM.
  for (int i = 0; i < DAILY_LESSON_NUM; ++i) EXPECT_TRUE(Act(action::QUICK_LESSON, ART_SKILL_MUSIC));
  EXPECT_EQ(child(GIRL).tbSkill[ART_SKILL_MUSIC].nExp, 2 * whole.skill);
  EXPECT_EQ(base().nMoney1, 100000 - 2 * whole.cash);
  // A quick lesson within the free ones still costs its fee in diamonds; free means there is no
  // price for the lesson itself.
  EXPECT_EQ(base().nMoney2, 5000 - 2 * BABY_QUICK_LESSON_COST);
  EXPECT_EQ(Logged("quick_lesson").at(0)["level_femal"], 30);

  EXPECT_TRUE(Act(action::QUICK_LESSON, ART_SKILL_MUSIC));
  // The third lesson of the day is the first bought one: the fee of 10 plus the price of 15 makes
  // 25.
  EXPECT_EQ(Logged("quick_lesson").back()["cost_money2"], BABY_QUICK_LESSON_COST + 15);
  EXPECT_FALSE(Act(action::START_LESSON, ART_SKILL_MUSIC)) << "without VIP only one can be bought";
  BecomeTopVip();
  // At the top VIP level the quick fee falls away, so 25 here is the second bought lesson's price
  // alone. It equals the sum charged just before by chance of the numbers.
  EXPECT_EQ(core.Get<Baby>().GetNextLessonPrice(now, true), 25) << "and a quick one costs no more";
  EXPECT_TRUE(Act(action::START_LESSON, ART_SKILL_MUSIC));
  EXPECT_EQ(Logged("start_lesson").back()["money2"], 25);
  EXPECT_EQ(
      LoggedFields("quick_lesson", 0),
      Json(
          R"({"acting_female": 0, "add_exp": 80, "charm_female": 0, "cost_money1": 600, "cost_money2": 10, "cost_money3": 0, "dance_female": 0, "level_femal": 30, "music_female": 80, "type": 3})"));
  // The started lesson is logged with the skills she has at that moment: 240 is three quick
  // lessons of 80, with nothing yet from this one.
  EXPECT_EQ(
      LoggedFields("start_lesson"),
      Json(
          R"({"acting_female": 0, "charm_female": 0, "dance_female": 0, "money2": 25, "money3": 0, "music_female": 240, "type": 3})"));
  EXPECT_EQ(core.Get<Me>().GetSignalDailyCount(now, DAILY_TYPE_BABY_CLASS).progress, 1);
}

// A free lesson logs no diamonds. Bought ones take the prices of buy_extra_lesson.csv in turn, and the last one again
// beyond it, up to what the VIP level allows.
TEST_F(LessonTest, BoughtLessonsBeyondTheLastPriceCostTheLastOne) {
  LoginWith({Child(GIRL, 30)});
  ASSERT_TRUE(Act(action::START_LESSON, ART_SKILL_MUSIC));
  // A free started lesson leaves the diamond fields null, whereas a free quick lesson logs a cost
  // of 0.
  EXPECT_TRUE(Logged("start_lesson").at(0)["money2"].IsNull());
  EXPECT_TRUE(Logged("start_lesson").at(0)["money3"].IsNull());
  Logout();

  LoginWith({Child(GIRL, 30)});
  BecomeTopVip();
  // Read after the VIP level is set, so that just the lessons lie between this balance and the one
  // at the end.
  const Number money2 = base().nMoney2;
  // Two free lessons, then 15, 25 and four times 40. The sum is 15 + 25 + 160 = 200, which the
  // balance is checked against below.
  for (const Number price : {0, 0, 15, 25, 40, 40, 40, 40}) {
    ASSERT_TRUE(Act(action::QUICK_LESSON, ART_SKILL_MUSIC));
    EXPECT_EQ(Logged("quick_lesson").back()["cost_money2"], price);
  }
  EXPECT_FALSE(Act(action::QUICK_LESSON, ART_SKILL_MUSIC)) << "six bought lessons at the top VIP level";
  EXPECT_EQ(money2 - base().nMoney2, 200);
}

// A grown boy's lesson is logged under the keys of his sex.
TEST_F(LessonTest, ABoysQuickLessonIsLoggedUnderHisOwnKeys) {
  LoginWith({Child(BOY, 30)});
  ASSERT_TRUE(Act(action::QUICK_LESSON, ART_SKILL_MUSIC));
  EXPECT_EQ(LoggedFields("quick_lesson"),
            Json(R"({"acting_male": 0, "add_exp": 80, "charm_male": 0, "cost_money1": 600, "cost_money2": 10,
                "cost_money3": 0, "dance_male": 0, "level_male": 30, "music_male": 80, "type": 3})"));
}

// Only the grown children's skills are logged: a younger one still a baby adds no columns.
TEST_F(LessonTest, ABabysSkillsStayOutOfTheLessonLog) {
  LoginWith({Child(GIRL, 30), Child(BOY, 3)});
  ASSERT_TRUE(Act(action::QUICK_LESSON, ART_SKILL_MUSIC));
  // The entry is the same as for a girl alone: there is no level_male and none of the boy's skill
  // columns.
  EXPECT_EQ(LoggedFields("quick_lesson"),
            Json(R"({"acting_female": 0, "add_exp": 80, "charm_female": 0, "cost_money1": 600, "cost_money2": 10,
                "cost_money3": 0, "dance_female": 0, "level_femal": 30, "music_female": 80, "type": 3})"));
}

// Skill may run past the cap once, and what lies beyond it waits until the child's own level
// rises.
TEST_F(LessonTest, ASkillStopsAtTheChildsLevelAndKeepsItsSurplus) {
  LoginWith({Child(GIRL, 21)});
  OnBoth([](Core& side) {
    side.Get<Baby>().AddSkill(ART_SKILL_DANCE, 2800);
    // The first call already brought the skill to the child's level 21 with points to spare, so
    // these 500 are dropped and the total stays at 2800.
    side.Get<Baby>().AddSkill(ART_SKILL_DANCE, 500);
  });
  // A reference into the child's record, so the checks at the end read the skill as it stands
  // after she has gained a level.
  const SkillStatus& dance = child(GIRL).tbSkill[ART_SKILL_DANCE];
  EXPECT_EQ(dance.nExp, 2800);
  EXPECT_EQ(dance.nLevel, 21);
  EXPECT_EQ(dance.nCur, 229);
  EXPECT_FALSE(Act(action::START_LESSON, ART_SKILL_DANCE));

  // The flag is cleared before each single change, so that the check after it speaks for that
  // change alone.
  OnBoth([](Core& side) { side.Get<Me>().ResetUpdatePublic(); });
  OnBoth([](Core& side) { side.Get<Baby>().AddSkill(ART_SKILL_MUSIC, 1); });
  EXPECT_TRUE(core.Get<Me>().IsUpdatePublic()) << "others see her skills";

  OnBoth([](Core& side) {
    side.Get<Me>().ResetUpdatePublic();
    side.Get<Baby>().AddExp(GIRL, 1);
  });
  EXPECT_TRUE(core.Get<Me>().IsUpdatePublic()) << "and her experience";

  // With the 1 point added before, this makes the 300 that level 21 takes. At level 22 the skill
  // may move on too: of the 229 waiting points 159 pay for the step and 70 remain.
  OnBoth([](Core& side) { side.Get<Baby>().AddExp(GIRL, 299); });
  EXPECT_EQ(dance.nLevel, 22);
  EXPECT_EQ(dance.nCur, 70);
}

TEST_F(LessonTest, NothingStartsOrIsPaidWhenTheTaskWouldRefuse) {
  constexpr std::string_view CONDITIONS = "/common/task/task_condition.json";
  Value tasks = Json(*files.GetSetting(CONDITIONS));
  // Each task gets a condition on a scene the player isn't in, so that the tasks behind the lesson
  // and the outing can't start.
  for (Value& task : *tasks.AsList()) task.AsRecord()->Set("condition", Record{{"scene", "nowhere"}});
  files.Override(CONDITIONS, core.codecs.WriteJson(tasks));
  LoginWith({Child(GIRL, 21)});
  EXPECT_FALSE(Act(action::START_LESSON, ART_SKILL_DANCE));
  EXPECT_FALSE(Act(action::ENTER_DISNEY, GIRL));
  // A refused start must leave no record behind, or the player would be held in a lesson or outing
  // without its task.
  EXPECT_FALSE(core.Get<Me>().GetBabyLessonInfo());
  EXPECT_FALSE(core.Get<Me>().GetDisneyInfo());
}

TEST_F(LessonTest, NoLessonStartsOnADayWithoutTeachers) {
  // The one row ends before the day of the test, so there is no teacher to take a price from, and
  // the played and the quick lesson are refused alike.
  files.Override("/common/baby/lessonlist.csv",
                 "begin_date,end_date,dance_star,charm_star,music_star,acting_star\n2026-01-01,2026-01-04,1,2,3,4\n");
  LoginWith({Child(GIRL, 21)});
  EXPECT_FALSE(Act(action::START_LESSON, ART_SKILL_DANCE));
  EXPECT_FALSE(Act(action::QUICK_LESSON, ART_SKILL_DANCE));
}

// A teacher whose figure has no rank has none, and so no price.
TEST_F(LessonTest, ATeacherWithoutARankGivesNoLesson) {
  files.AppendTo("/common/star/star_list.csv", "9980,,4401,,,p,1,,,,,,,,,\n");
  files.Override(
      "/common/baby/lessonlist.csv",
      "begin_date,end_date,dance_star,charm_star,music_star,acting_star\n2025-01-01,2099-12-31,9980,3,2,1\n");
  LoginWith({Child(GIRL, 21)});
  // The setting is found although the rank is missing: it comes back with rank 0, and it is the
  // price that can't be worked out. The other skills keep their teachers, so charm still starts.
  ASSERT_TRUE(core.Get<Baby>().GetLessonSetting(now, ART_SKILL_DANCE));
  EXPECT_EQ(core.Get<Baby>().GetLessonSetting(now, ART_SKILL_DANCE)->rank, 0);
  EXPECT_FALSE(Act(action::START_LESSON, ART_SKILL_DANCE));
  EXPECT_TRUE(Act(action::START_LESSON, ART_SKILL_CHARM));
}

// Plays the four turns of an outing with both children, girl first, and checks after each turn
// whose closeness has grown.
TEST_F(BabyTest, OnAnOutingWithBothTheChildrenTakeTurns) {
  LoginWith({Child(GIRL, 21), Child(BOY, 21)});
  ASSERT_TRUE(Act(action::ENTER_DISNEY));
  EXPECT_FALSE(Act(action::DISNEY_CHAT)) << "the turns aren't known yet";
  // Two turns for each child need at least two rows, so an answer of one row is refused and the
  // outing goes on waiting.
  EXPECT_FALSE(Receive(message::ENTER_DISNEY, {{1, 5, 5}}));
  ASSERT_TRUE(Receive(message::ENTER_DISNEY, {{1, 10, 40}, {2, 40, 10}, {3, 30, 20}, {4, 20, 20}}));
  const std::vector<int> turns = core.Get<Me>().GetDisneyCurInfo()->tbDialog;
  // The girl's turns follow the first number of a row and the boy's the second, highest first, and
  // the two lists alternate. She gets rows 2 (40) and 3 (30); he gets 1 (40) and then 3, which
  // ties with 4 at 20 and comes earlier.
  EXPECT_THAT(turns, ElementsAre(2, 1, 3, 3));

  for (int turn = 1; turn <= 4; ++turn) {
    ASSERT_TRUE(Act(action::DISNEY_CHAT));
    // Row n owns the bubbles 2n - 1 and 2n, so row 2 has 3 and 4. The first of the pair takes
    // three taps and the second two, five in a turn.
    const int first = 2 * turns[turn - 1] - 1;
    for (const int pop : {first, first + 1, first, first}) EXPECT_TRUE(Act(action::DISNEY_HIT_POP, pop));
    EXPECT_FALSE(Act(action::DISNEY_HIT_POP, first)) << "it took its three taps";
    // The taps made so far have to outlast a new login, since one more on the second bubble must
    // finish the turn.
    Relogin();
    EXPECT_TRUE(Act(action::DISNEY_HIT_POP, first + 1));
    PickAllRewards();
    // Integer division tells whose turns are over. After turn 3 the girl has had (3 + 1) / 2 = 2
    // and the boy 3 / 2 = 1.
    EXPECT_EQ(child(GIRL).nClose, (turn + 1) / 2 * 5 * DISNEY_POP_REWARD_CLOSE);
    EXPECT_EQ(child(BOY).nClose, turn / 2 * 5 * DISNEY_POP_REWARD_CLOSE);
  }
  EXPECT_FALSE(core.Get<Me>().GetDisneyCurInfo());
  EXPECT_EQ(base().nMoney1, 100000 - 20 * DISNEY_POP_COST_MONEY1);
  EXPECT_FALSE(Act(action::ENTER_DISNEY, GIRL)) << "the task's reward comes first";
  EXPECT_EQ(core.Get<Me>().GetSignalDailyCount(now, DAILY_TYPE_DISNEY).progress, 1);
}

// A turn's chat lays out its own bubbles only: any that a save still holds from before are gone.
TEST_F(BabyTest, AnOutingsChatReplacesTheBubblesLeftOver) {
  const Value park = Json(R"({"cur": {"is_dialog": true, "dialog_num": 1, "dialog_list": [1, 2],
      "pop_list": [{"id": 3, "hit_max": 3}]}})");
  Login(
      Patched(RichSave(), Record{{"baby", Record{{"list", List{Child(GIRL, 21), Child(BOY, 21)}}, {"disney", park}}}}));
  // The turn's row is 1, which owns bubbles 1 and 2, so the 3 from the save must not be tappable
  // any more.
  ASSERT_TRUE(Act(action::DISNEY_CHAT));
  EXPECT_FALSE(Act(action::DISNEY_HIT_POP, 3));
  EXPECT_TRUE(Act(action::DISNEY_HIT_POP, 1));
}

TEST_F(BabyTest, OnAnOutingWithOneChildSheHasBothTurns) {
  LoginWith({Child(GIRL, 21), Child(BOY, 21)});
  ASSERT_TRUE(Act(action::ENTER_DISNEY, GIRL));
  EXPECT_TRUE(Receive(message::ENTER_DISNEY, {{1, 10, 40}, {2, 40, 10}, {3, 30, 20}, {4, 20, 20}}));
  // Row 1 has 40 as its second number but is passed over, because the boy stays at home.
  EXPECT_THAT(core.Get<Me>().GetDisneyCurInfo()->tbDialog, ElementsAre(2, 3)) << "by the first number only";
}

// Two rows are enough for either outing: with both children each row gives the girl a turn and the boy a turn.
TEST_F(BabyTest, AnOutingsAnswerOfTwoRowsGivesEveryTurn) {
  const struct {
    std::optional<Sex> sex;
    std::vector<int> turns;
  } outings[] = {{GIRL, {2, 1}}, {std::nullopt, {2, 1, 1, 2}}};
  // Alone the girl takes row 2 (40) and then 1 (10). With the boy, who prefers them the other way
  // round, the turns alternate as 2, 1, 1, 2.
  for (const auto& [sex, turns] : outings) {
    LoginWith({Child(GIRL, 21), Child(BOY, 21)});
    ASSERT_TRUE(Act(action::ENTER_DISNEY, sex));
    ASSERT_TRUE(Receive(message::ENTER_DISNEY, {{1, 10, 40}, {2, 40, 10}})) << sex.has_value();
    EXPECT_EQ(core.Get<Me>().GetDisneyCurInfo()->tbDialog, turns) << sex.has_value();
    Logout();
  }
}

// A tap she can't pay for is refused and leaves the bubble as it was.
TEST_F(BabyTest, AnOutingsTapIsPaidOrRefused) {
  // 500 cash is just enough to enter with one child and leaves nothing for a tap.
  Login(Patched(RichSave(R"({"base": {"money1": 500}})"), Record{{"scene", "sh_home"},
                                                                 {"home", List{Record{{"id", 1}}}},
                                                                 {"baby", Record{{"list", List{Child(GIRL, 21)}}}}}));
  ASSERT_TRUE(Act(action::ENTER_DISNEY, GIRL));
  ASSERT_TRUE(Receive(message::ENTER_DISNEY, {{1, 10, 0}, {2, 5, 0}}));
  ASSERT_TRUE(Act(action::DISNEY_CHAT));
  EXPECT_EQ(base().nMoney1, 0);
  EXPECT_FALSE(Act(action::DISNEY_HIT_POP, 1));
  // The refusal has to come before the hit is counted and before closeness is dropped; otherwise a
  // tap would be had for nothing.
  EXPECT_EQ(core.Get<Me>().GetDisneyCurInfo()->tbPop.at(0).nHitNum, 0);
  EXPECT_EQ(OnGround(PLAYER_DROP_BABYCLOSE_GIRL), 0);
  OnBoth([](Core& side) { side.Get<Me>().AddMoney1(DISNEY_POP_COST_MONEY1); });
  EXPECT_TRUE(Act(action::DISNEY_HIT_POP, 1));
  EXPECT_EQ(core.Get<Me>().GetDisneyCurInfo()->tbPop.at(0).nHitNum, 1);
}

// With both children a quick outing costs diamonds on top of the cash of 20 taps, and gives each child ten taps'
// closeness, 400 fame and the second item reward.
TEST_F(BabyTest, AQuickOutingWithBothChildrenTakesTheSecondReward) {
  LoginWith({Child(GIRL, 21), Child(BOY, 21)});
  BecomeTopVip();
  // Both kinds of diamonds are added up, so the check holds whichever of them the price is taken
  // from.
  const Number diamonds = base().nMoney2 + base().nMoney3;
  const Number items = core.Get<Me>().GetItemCount(DISNEY_REWARD_ITEM[1].id);
  ASSERT_TRUE(Act(action::QUICK_DISNEY));
  EXPECT_EQ(base().nMoney1, 100000 - 20 * DISNEY_POP_COST_MONEY1);
  EXPECT_EQ(diamonds - base().nMoney2 - base().nMoney3, TWO_BABY_ENTER_DISNEY_COST_MONEY2);
  EXPECT_EQ(OnGround(PLAYER_DROP_BABYCLOSE_GIRL), 10 * DISNEY_POP_REWARD_CLOSE);
  EXPECT_EQ(OnGround(PLAYER_DROP_BABYCLOSE_BOY), 10 * DISNEY_POP_REWARD_CLOSE);
  EXPECT_EQ(OnGround(PLAYER_DROP_FAME), 400);
  EXPECT_EQ(core.Get<Me>().GetItemCount(DISNEY_REWARD_ITEM[1].id) - items, 3);
  const Record entry = Logged("enter_disney").at(0);
  // No sex in the log means that both children went.
  EXPECT_TRUE(entry["baby_sex"].IsNull());
  EXPECT_EQ(std::tuple(entry["quick_disney"], entry["item_id"], entry["item_count"]), std::tuple(1, 6002, 3));
}

TEST_F(BabyTest, AQuickOutingIsAVipRightWithFixedRewards) {
  LoginWith({Child(GIRL, 3), Child(BOY, 21)});
  EXPECT_FALSE(Act(action::QUICK_DISNEY, BOY));
  BecomeTopVip();
  // Without a sex the order is for both children, so one who is still a baby stops it even though
  // the boy alone could go.
  EXPECT_FALSE(Act(action::QUICK_DISNEY)) << "the girl is still a baby";
  for (int i = 0; i < DISNEY_DAILY_ENTER_COUNT; ++i) EXPECT_TRUE(Act(action::QUICK_DISNEY, BOY));
  EXPECT_FALSE(Act(action::QUICK_DISNEY, BOY));
  // Two outings with one child cost 800 each: 500 to enter and 300 for the taps. No diamonds are
  // taken, unlike with both children.
  EXPECT_EQ(base().nMoney1, 100000 - 2 * (500 + 300));
  EXPECT_EQ(OnGround(PLAYER_DROP_BABYCLOSE_BOY), 40);
  EXPECT_EQ(OnGround(PLAYER_DROP_FAME), 400);
  EXPECT_EQ(core.Get<Me>().GetItemCount(DISNEY_REWARD_ITEM[0].id), 2);
  // The daily count starts again on the next day.
  Wait({.days = 1});
  EXPECT_TRUE(Act(action::QUICK_DISNEY, BOY));
  EXPECT_EQ(
      LoggedFields("enter_disney", 0),
      Json(
          R"({"baby_sex": 2, "item_count": 1, "item_id": 6002, "money1": 800, "money2": 0, "money3": 0, "quick_disney": 1})"));
}

}  // namespace
}  // namespace perlan::core
