#include "core/job/job.h"

#include "core/achievement/record.h"
#include "core/activity/duty.h"
#include "core/news/record.h"
#include "core/task/task_fixture.h"

namespace perlan::core {
namespace {

constexpr int FIRST_JOB = 1;  // fixed groups
constexpr int ADVERT = 3;     // a graded serial
constexpr int DRAMA = 4;      // with surprises, and conditions from its third booking
constexpr int GENERAL = 5;    // brings its own star
constexpr int EMPRESS = 53;   // fixed groups, and a star of its own to invite
constexpr int BABY_JOB = 101;
constexpr int ACTOR = 1;
constexpr int ACTORS_ROLE = 7;

class JobTest : public TaskTest {
 protected:
  void LoginAsActress(std::string_view changes = "{}") {
    Login(Patched(RichSave(R"({"base": {"energy": 200, "fame": 200},
        "star": [{"id": 1, "favor_lv": 3}, {"id": 2, "favor_lv": 2}, {"id": 5, "favor_lv": 7}]})"),
                  Json(changes)));
    OnBoth([&](Core& side) {
      for (const char* property : {"story_1", "story_3", "job_5", "job_53", "job_101"}) {
        side.Get<Me>().SetTaskProperty(property, now);
      }
    });
  }

  const JobRecord& Current() const { return Require(core.Get<Me>().GetCurrentJob(), "no job"); }
  const GroundPile& Lying(DropType type) const { return core.Get<Me>().GetPlayerDropReward(type); }

  void Begin(int jobId, Seed seed = 2024) {
    ASSERT_TRUE(Act(action::ORDER_JOB, jobId));
    ASSERT_TRUE(Act(action::READ_JOB_SCRIPT, {1, 2}) && Act(action::CHECK_JOB_SCRIPT, 2) && Act(action::BEGIN_JOB));
    ASSERT_TRUE(Receive(message::BEGIN_JOB, {seed, now}));
  }
  // Until the progress is full, a chat is due or the groups are used up.
  void Work() {
    while (!core.Get<Job>().CanFinishJob() && Current().tbPop && !Current().tbPop->empty()) {
      ASSERT_TRUE(Act(action::DO_JOB, Current().tbPop->begin()->first));
    }
  }
  void End(const JobInviteReward& invite = {}) {
    PickAllRewards();
    ASSERT_TRUE(Act(action::END_JOB));
    ASSERT_TRUE(Receive(message::END_JOB, {*core.Get<Job>().GetJobReward(), invite}));
  }
};

TEST_F(JobTest, EachStepBeforeTheStartHasItsTurnAndSurvivesALogout) {
  LoginAsActress();
  for (int id : {BABY_JOB, 999}) EXPECT_FALSE(Act(action::ORDER_JOB, id));
  ASSERT_TRUE(Act(action::ORDER_JOB, ADVERT));
  Relogin();
  EXPECT_FALSE(Act(action::ORDER_JOB, FIRST_JOB) || Act(action::QUIT_JOB) || Act(action::CHECK_JOB_SCRIPT, 2));
  ASSERT_TRUE(Act(action::BEGIN_JOB));
  EXPECT_FALSE(Receive(message::BEGIN_JOB, {1, now})) << "the quiz is not done";
  EXPECT_FALSE(Act(action::READ_JOB_SCRIPT, {1, 1}) || Act(action::READ_JOB_SCRIPT, {1, 9}));
  ASSERT_TRUE(Act(action::READ_JOB_SCRIPT, {3, 1}));
  Relogin();
  EXPECT_FALSE(Act(action::CHECK_JOB_SCRIPT, 3));
  ASSERT_TRUE(Act(action::CHECK_JOB_SCRIPT, 1));
  EXPECT_FALSE(Act(action::READ_JOB_SCRIPT, {1, 2})) << "the quiz is done";
  Relogin();
  EXPECT_EQ(std::tuple(*Current().nStar, Current().nMaxStar), std::tuple(1, 20));
  ASSERT_TRUE(Act(action::BEGIN_JOB));
  EXPECT_FALSE(Act(action::BEGIN_JOB) || Act(action::QUIT_JOB));
  Relogin();
  EXPECT_TRUE(Act(action::QUIT_JOB));
}

// The start is the answer to her asking for it: one that comes unasked starts nothing.
TEST_F(JobTest, AStartThatWasNotAskedForStartsNothing) {
  LoginAsActress();
  ASSERT_TRUE(Act(action::ORDER_JOB, DRAMA));
  ASSERT_TRUE(Act(action::READ_JOB_SCRIPT, {1, 2}) && Act(action::CHECK_JOB_SCRIPT, 2));
  EXPECT_FALSE(Receive(message::BEGIN_JOB, {2024, now}));
  EXPECT_FALSE(Current().tbStartTime);
  EXPECT_FALSE(Current().tbPop);
  ASSERT_TRUE(Act(action::BEGIN_JOB));
  EXPECT_TRUE(Receive(message::BEGIN_JOB, {2024, now}));
  EXPECT_TRUE(Current().tbStartTime);
}

TEST_F(JobTest, TheSeededSequenceOfGroupsAndSurprisesIsPinned) {
  LoginAsActress();
  Begin(DRAMA, 2);
  EXPECT_EQ(Current().tbPop, (PopMap{{1, {0, 2}}, {5, {0, 3}}, {6, {0, 3}}, {8, {0, 1}}}));
  ASSERT_TRUE(Act(action::DO_JOB, Current().tbPop->begin()->first));
  Relogin();
  Work();
  EXPECT_EQ(Current().nRandSeed, 591706518U);
  EXPECT_EQ(Lying(PLAYER_DROP_ITEM).byId, (std::map<int, Number>{{1, 2}, {4004, 1}}));
}

TEST_F(JobTest, AFinishedBubbleMovesTheSeedEvenWithoutSurprises) {
  LoginAsActress();
  Begin(FIRST_JOB);
  RandomBase expected = core.MakeRand(2024);
  expected.Random();
  ASSERT_TRUE(Act(action::DO_JOB, 1) && Act(action::DO_JOB, 2));
  EXPECT_EQ(Current().nRandSeed, expected.GetSeed());
  // Only the finished bubble counts, once, for its achievement.
  ASSERT_NE(core.Get<Me>().GetAchievement(82), nullptr);
  EXPECT_EQ(core.Get<Me>().GetAchievement(82)->nPoint, 1);
}

// A tap without the energy it costs is refused and leaves the bubble and the ground as they were.
TEST_F(JobTest, ATapWithoutEnergyIsRefused) {
  LoginAsActress();
  Begin(FIRST_JOB);
  OnBoth([&](Core& side) { side.Get<Me>().CostEnergy(side.Get<Me>().GetBaseAttrib().nEnergy, now); });
  const PopMap bubbles = *Current().tbPop;
  EXPECT_FALSE(Act(action::DO_JOB, bubbles.begin()->first));
  EXPECT_EQ(*Current().tbPop, bubbles);
  EXPECT_EQ(Lying(PLAYER_DROP_EXP).amount, 0);
}

TEST_F(JobTest, TheEndPaysTheServersSharesAndKeepsOnlySomeHistories) {
  LoginAsActress();
  Begin(FIRST_JOB);
  Work();
  PickAllRewards();
  EXPECT_FALSE(Receive(message::END_JOB, {{.nStar = 5}})) << "an end that was not asked for";
  ASSERT_TRUE(Act(action::END_JOB));
  EXPECT_FALSE(Act(action::END_JOB));
  EXPECT_EQ(core.Get<Job>().GetJobReward()->nStar, JOB_STAR_MAX);
  ASSERT_TRUE(Receive(message::END_JOB, {{.nStar = 5,
                                          .nMoney1 = 15,
                                          .nExp = 33,
                                          .nBoyExp = 7,
                                          .nGirlExp = 8,
                                          .nRecruitReward = 0.2,
                                          .nAdviserReward = 0.1}}));
  EXPECT_EQ(Lying(PLAYER_DROP_MONEY1).amount, 17);
  EXPECT_EQ(Lying(PLAYER_DROP_EXP).amount, 39);
  EXPECT_EQ(Lying(PLAYER_DROP_BABYEXP_BOY).amount, 7);
  EXPECT_EQ(Lying(PLAYER_DROP_BABYEXP_GIRL).amount, 8);
  EXPECT_EQ(core.Get<Me>().GetNews().rbegin()->second.nRecruitExp, 6);
  EXPECT_EQ(Logged("finish_job").at(0)["money1"], 50 + 17);

  for (int booking = 1; booking <= 2; ++booking) {
    Begin(DRAMA);
    Wait({.hours = 1});
    EXPECT_FALSE(Act(action::DO_JOB, Current().tbPop->begin()->first));
    End();
  }
  Relogin();
  EXPECT_THAT(Keys(core.Get<Me>().GetJobHistory()), testing::ElementsAre(DRAMA));
  EXPECT_EQ(core.Get<Me>().GetJobHistory(DRAMA)->nTotalStar, 0);
  EXPECT_FALSE(Act(action::ORDER_JOB, DRAMA)) << "the third booking needs attributes";
}

// A job that waits on the story is booked only once the story has opened it.
TEST_F(JobTest, AJobWaitsForItsStoryProperty) {
  Login(RichSave(R"({"base": {"energy": 200, "fame": 200}})"));
  for (const int id : {2, ADVERT, GENERAL, EMPRESS}) {
    EXPECT_FALSE(Act(action::ORDER_JOB, id)) << id;
    EXPECT_EQ(core.Get<Me>().GetCurrentJob(), nullptr);
  }
  OnBoth([&](Core& side) { side.Get<Me>().SetTaskProperty("story_3", now); });
  EXPECT_TRUE(Act(action::ORDER_JOB, ADVERT));
}

// Progress of nothing is no progress, and no fault; progress below nothing is a fault.
TEST_F(JobTest, NoProgressIsRefusedQuietly) {
  LoginAsActress();
  Begin(FIRST_JOB);
  const Number stars = *Current().nStar;
  OnBoth([](Core& side) {
    EXPECT_FALSE(side.Get<Me>().AddJobStar(0));
    EXPECT_THROW(side.Get<Me>().AddJobStar(-1), Error);
  });
  EXPECT_EQ(*Current().nStar, stars);
}

// A job can be booked from its level and its rank on, and a refused booking leaves no current job.
TEST_F(JobTest, ABookingNeedsTheJobsLevelAndRank) {
  const struct {
    int level;
    int fame;
    bool booked;
  } cases[] = {{5, 100, true}, {4, 100, false}, {5, 99, false}};
  for (const auto& [level, fame, booked] : cases) {
    LoginAsActress(Text(R"({"base": {"level": )", level, R"(, "reward_lv": )", level, R"(, "fame": )", fame, "}}"));
    ASSERT_EQ(std::pair(base().nLevel, base().nRank), std::pair(level, fame >= 100 ? 2 : 1));
    EXPECT_EQ(bool(Act(action::ORDER_JOB, DRAMA)), booked) << level << " " << fame;
    EXPECT_EQ(core.Get<Me>().GetCurrentJob() != nullptr, booked);
    Logout();
  }
}

// A job of one star or more counts toward the day's activity, and one of five stars as a finished job's deed.
TEST_F(JobTest, TheGradeDecidesWhatTheEndCountsFor) {
  const std::tuple<int, int, Number> grades[] = {{0, 0, 0}, {1, 1, 0}, {4, 1, 0}, {5, 1, 1}};
  for (const auto& [grade, active, deeds] : grades) {
    LoginAsActress();
    Begin(FIRST_JOB);
    Work();
    PickAllRewards();
    ASSERT_TRUE(Act(action::END_JOB));
    ASSERT_TRUE(Receive(message::END_JOB, {{.nStar = grade}}));
    EXPECT_EQ(core.Get<Me>().GetSignalDailyCount(now, DAILY_TYPE_JOB).progress, active) << grade;
    EXPECT_EQ(core.Get<Me>().GetDutyCount(now, now, DUTY_CLASS_FINISH_JOB), deeds) << grade;
    Logout();
  }
}

TEST_F(JobTest, AnInvitedStarChatsBetweenGroupsAndCountsForTheDay) {
  LoginAsActress();
  Begin(ADVERT);
  for (int star : {2, 3, 5, ACTORS_ROLE, 999}) EXPECT_FALSE(Act(action::INVITE_JOB_STAR, star)) << star;
  ASSERT_TRUE(Act(action::INVITE_JOB_STAR, ACTOR));
  EXPECT_FALSE(Act(action::CHAT_JOB_STAR));
  Work();
  Relogin();
  EXPECT_FALSE(Act(action::CHAT_JOB_BABY));
  ASSERT_TRUE(Act(action::CHAT_JOB_STAR));
  EXPECT_EQ(Lying(PLAYER_DROP_MONEY1).amount, 50);
  End({.nFame = 10, .nFavor = 20});
  EXPECT_EQ(Lying(PLAYER_DROP_FAVOR).byId.at(ACTOR), 20);

  Begin(EMPRESS);
  EXPECT_TRUE(core.Get<Me>().CanJobInviteStar(ACTORS_ROLE, now).starUsedUp);
  EXPECT_FALSE(Act(action::INVITE_JOB_STAR, ACTORS_ROLE));
  Wait({.days = 1});
  EXPECT_TRUE(Act(action::INVITE_JOB_STAR, ACTORS_ROLE));
  EXPECT_EQ(LoggedFields("finish_job"), Json(R"({"count": 1, "job": 3, "money1": 250, "star": 2, "starid": 1})"));
}

// A job whose scene has no place for an invited star takes none, not even a star who may be invited elsewhere.
TEST_F(JobTest, OnlyAJobWithAPlaceForAStarTakesAnInvitation) {
  LoginAsActress();
  Begin(FIRST_JOB);
  for (int star : {ACTOR, ACTORS_ROLE}) EXPECT_FALSE(Act(action::INVITE_JOB_STAR, star)) << star;
  EXPECT_FALSE(Current().nStarId);
}

// The job tasks count an ended job at once, not only when they start.
TEST_F(JobTest, TheEndAdvancesTheJobTasks) {
  const int total = DefineSteps(R"({"type": "jobstartotal", "cond": {"jobid": 3, "star": 4}})");
  const int withStar = DefineSteps(R"({"type": "starfinishjob", "cond": {"jobid": 3, "starid": 1}})");
  LoginAsActress();
  for (const int id : {total, withStar}) ASSERT_TRUE(Act(action::START_TASK, id));
  Begin(ADVERT);
  ASSERT_TRUE(Act(action::INVITE_JOB_STAR, ACTOR));
  EXPECT_FALSE(Reached(total) || Reached(withStar));
  PickAllRewards();
  ASSERT_TRUE(Act(action::END_JOB));
  ASSERT_TRUE(Receive(message::END_JOB, {{.nStar = 4}}));
  EXPECT_TRUE(Reached(total));
  EXPECT_TRUE(Reached(withStar));
}

TEST_F(JobTest, AStarThatTheJobBringsGivesFameButNoFavour) {
  LoginAsActress();
  Begin(GENERAL);
  EXPECT_EQ(Current().nStarId, ACTORS_ROLE);
  End({.nFame = 10, .nFavor = 20});
  EXPECT_EQ(Lying(PLAYER_DROP_FAME).amount, 10);
  EXPECT_TRUE(Lying(PLAYER_DROP_FAVOR).byId.empty());
}

TEST_F(JobTest, UsedUpGroupsStayUsedUpAfterALogout) {
  LoginAsActress();
  Begin(EMPRESS);
  ASSERT_TRUE(Act(action::INVITE_JOB_STAR, ACTORS_ROLE));
  for (int group = 1; group <= 2; ++group) {
    Work();
    ASSERT_TRUE(Act(action::CHAT_JOB_STAR));
  }
  Relogin();
  EXPECT_EQ(Current().tbPop, PopMap());
  EXPECT_FALSE(Act(action::CHAT_JOB_STAR));
}

// The load takes the star that the job brings over the saved one, and only the invitations of the login's day.
TEST_F(JobTest, ASavedJobReloadsWithItsOwnStarAndTodaysInvitations) {
  LoginAsActress();
  Begin(GENERAL);
  const Value yesterday = Encode(Time::AddTime(now, {.days = -1}));
  const Value save =
      Patched(Save(), Record{{"job", Record{{"current", Record{{"starid", ACTOR}, {"readstar", 1}}},
                                            {"invite", List{Record{{"starid", 1}, {"num", 2}, {"time", yesterday}},
                                                            Record{{"starid", 2}, {"num", 1}, {"time", Encode(now)}},
                                                            Record{{"starid", 5}, {"num", 1}}}}}}});
  Logout();
  Login(save);
  EXPECT_EQ(Current().nStarId, ACTORS_ROLE);
  EXPECT_EQ(std::tuple(*Current().nStar, Current().nReadStar), std::tuple(2, 1));
  const std::map<int, JobInviteRecord>& invites = core.Get<Me>().GetPlayer()->job->tbJobInvite;
  EXPECT_THAT(Keys(invites), testing::ElementsAre(2));
  EXPECT_EQ(invites.at(2).nCount, 1);
}

TEST_F(JobTest, ABabyJobRewardsTheGrownChildren) {
  LoginAsActress(
      R"({"baby": {"list": [{"base": {"sex": 1, "level": 12, "growup": true}}, {"base": {"sex": 2, "level": 1}}]}})");
  Begin(BABY_JOB);
  Work();
  EXPECT_EQ(Lying(PLAYER_DROP_BABYEXP_GIRL).amount, 9 * 3);
  EXPECT_EQ(Lying(PLAYER_DROP_BABYEXP_BOY).amount + Lying(PLAYER_DROP_EXP).amount, 0);
  const Number cash = Lying(PLAYER_DROP_MONEY1).amount;
  ASSERT_TRUE(Act(action::CHAT_JOB_BABY));
  EXPECT_EQ(Lying(PLAYER_DROP_MONEY1).amount - cash, 15) << "the chat pays the stage's tap cash";
  End();
  ASSERT_EQ(Count(core.Get<Me>().GetNews()), 1);
  const NewsRecord& news = core.Get<Me>().GetNews().begin()->second;
  EXPECT_EQ(std::tuple(news.nStar, news.nBabySex, news.nFans), std::tuple(2, PLAYER_FEMALE, 20));
}

// A grown boy gets the experience of the taps under his own drop, and his little sister none.
TEST_F(JobTest, AGrownBoyGetsTheTapsExperienceUnderHisOwnDrop) {
  LoginAsActress(
      R"({"baby": {"list": [{"base": {"sex": 1, "level": 1}}, {"base": {"sex": 2, "level": 12, "growup": true}}]}})");
  Begin(BABY_JOB);
  Work();
  EXPECT_EQ(Lying(PLAYER_DROP_BABYEXP_BOY).amount, 9 * 3);
  EXPECT_EQ(Lying(PLAYER_DROP_BABYEXP_GIRL).amount, 0);
}

// Five stars, as the next test has, are the least.
TEST_F(JobTest, AQuickJobNeedsAPerfectGradeBefore) {
  LoginAsActress(R"({"job": {"history": [{"id": 3, "total_star": 4}]}})");
  OnBoth([](Core& side) { side.Get<Me>().AddItem(QUICK_JOB_TICKET, 1); });
  Begin(ADVERT);
  EXPECT_FALSE(Act(action::QUICK_JOB));
  EXPECT_THAT(services.log.warnings, testing::ElementsAre("QuickJob not hist or hist.nTotalStar < 5"));
}

TEST_F(JobTest, AQuickJobTakesEffectWhenItsResultIsPicked) {
  LoginAsActress(R"({"job": {"history": [{"id": 3, "total_star": 5}]}})");
  Begin(ADVERT);
  EXPECT_FALSE(Act(action::QUICK_JOB));
  EXPECT_THAT(services.log.warnings, testing::Contains("QuickJob 没有快速券"));
  OnBoth([](Core& side) { side.Get<Me>().AddItem(QUICK_JOB_TICKET, 1); });

  ASSERT_TRUE(Act(action::QUICK_JOB));
  EXPECT_FALSE(Act(action::QUICK_JOB));
  Relogin();
  const QuickJobResult result{.cost_energy = 18,
                              .time = now,
                              .exp = 11,
                              .baby_exp_boy = 12,
                              .baby_exp_girl = 13,
                              .star = 18,
                              .reward_money1 = 270,
                              .item = {{1, 2}}};
  EXPECT_FALSE(Receive(message::QUICK_JOB, result));
  ASSERT_TRUE(Act(action::QUICK_JOB));
  ASSERT_TRUE(Pick(Receive(message::QUICK_JOB, result), "quick_job"));
  EXPECT_EQ(base().nEnergy, 182);
  EXPECT_EQ(std::tuple(Lying(PLAYER_DROP_EXP).amount, Lying(PLAYER_DROP_BABYEXP_BOY).amount,
                       Lying(PLAYER_DROP_BABYEXP_GIRL).amount, Lying(PLAYER_DROP_JOBSTAR).amount),
            std::tuple(11, 12, 13, 18));
  EXPECT_EQ(Lying(PLAYER_DROP_ITEM).byId, (std::map<int, Number>{{1, 2}}));
  EXPECT_EQ(core.Get<Me>().GetItemCount(QUICK_JOB_TICKET), 0);
  End();
  EXPECT_EQ(core.Get<Me>().GetJobHistory(ADVERT)->nTotalStar, 10);
  ASSERT_NE(core.Get<Me>().GetAchievement(11), nullptr);
  EXPECT_EQ(core.Get<Me>().GetAchievement(11)->nPoint, 10) << "the job's achievement counts all its stars";
  EXPECT_EQ(Logged("finish_job").at(0)["money1"], 270 + 500);
}

// A result that her energy or her tickets no longer cover when it is picked applies nothing, and ends the wait.
TEST_F(JobTest, AQuickJobResultThatCanNoLongerBePaidAppliesNothing) {
  const struct {
    Number extraCost;
    bool ticketKept;
  } cases[] = {{1, true}, {0, false}};
  for (const auto& [extraCost, ticketKept] : cases) {
    LoginAsActress(R"({"job": {"history": [{"id": 3, "total_star": 5}]}})");
    OnBoth([](Core& side) { side.Get<Me>().AddItem(QUICK_JOB_TICKET, 1); });
    Begin(ADVERT);
    ASSERT_TRUE(Act(action::QUICK_JOB));
    if (!ticketKept) OnBoth([](Core& side) { side.Get<Me>().RemoveItem(QUICK_JOB_TICKET, 1); });
    const Number energy = base().nEnergy;
    const QuickJobResult result{.cost_energy = energy + extraCost, .time = now, .exp = 11, .star = 18};
    EXPECT_FALSE(Pick(Receive(message::QUICK_JOB, result), "quick_job")) << extraCost;
    EXPECT_EQ(core.Get<Me>().GetItemCount(QUICK_JOB_TICKET), ticketKept ? 1 : 0);
    EXPECT_EQ(base().nEnergy, energy);
    EXPECT_EQ(Lying(PLAYER_DROP_EXP).amount + Lying(PLAYER_DROP_JOBSTAR).amount, 0);
    EXPECT_FALSE(core.Get<Me>().GetPlayer()->job->bQuickJobBusy) << "the wait is over all the same";
    Logout();
  }
}

// Each refused quick job tells the host's log why; a bubble tapped with nothing booked says so too.
TEST_F(JobTest, ARefusedQuickJobSaysWhy) {
  LoginAsActress(R"({"job": {"history": [{"id": 3, "total_star": 5}]}})");
  OnBoth([](Core& side) { side.Get<Me>().AddItem(QUICK_JOB_TICKET, 1); });
  const std::vector<std::string>& warnings = services.log.warnings;
  const auto refusal = [&] {
    const size_t before = warnings.size();
    EXPECT_FALSE(Act(action::QUICK_JOB));
    return warnings.size() == before + 1 ? warnings.back() : "no one warning";
  };
  EXPECT_EQ(refusal(), "还未预约工作");
  EXPECT_FALSE(Act(action::DO_JOB, 1));
  EXPECT_EQ(warnings.back(), "还未预约工作");
  OnBoth([](Core& side) { EXPECT_FALSE(side.Get<Me>().AddJobStar(1)); });
  EXPECT_EQ(warnings.back(), "AddJobStar 没有工作");

  ASSERT_TRUE(Act(action::ORDER_JOB, ADVERT));
  EXPECT_EQ(refusal(), "QuickJob not tbCurrentJob.tbStartTime");
  const size_t booked = warnings.size();
  EXPECT_FALSE(Act(action::DO_JOB, 1));
  EXPECT_EQ(warnings.size(), booked) << "a booked job is no cause for a warning";
  OnBoth([](Core& side) { EXPECT_FALSE(side.Get<Me>().AddJobStar(1)); });
  EXPECT_EQ(warnings.back(), "AddJobStar 工作没有开始");
  ASSERT_TRUE(Act(action::READ_JOB_SCRIPT, {1, 2}) && Act(action::CHECK_JOB_SCRIPT, 2) && Act(action::BEGIN_JOB));
  ASSERT_TRUE(Receive(message::BEGIN_JOB, {2024, now}));

  const Number energy = base().nEnergy;
  OnBoth([&](Core& side) { side.Get<Me>().CostEnergy(energy, now); });
  EXPECT_EQ(refusal(), "QuickJob 体力太少0");
  OnBoth([&](Core& side) { side.Get<Me>().AddEnergy(1, true, now); });
  ASSERT_TRUE(Act(action::QUICK_JOB)) << "one is all a bubble costs";
  EXPECT_EQ(refusal(), "QuickJob bQuickJobBusy");
  Relogin();
  OnBoth([&](Core& side) { side.Get<Me>().AddEnergy(energy, true, now); });
  Work();
  Wait({.seconds = 3599});
  EXPECT_EQ(refusal(), "QuickJob 工作已完成");
  Wait({.seconds = 1});
  EXPECT_EQ(refusal(), "QuickJob 工作已经结束则不能进行工作");
}

TEST_F(JobTest, TheSettingsAreTidiedAsTheyLoad) {
  files.AppendTo("/common/job/total_condition.csv", "summer_ad,1,7\nsummer_ad,4,9");
  files.AppendTo("/common/job/total_pop.csv",
                 "summer_ad,,,2,0.05,0.8\nsummer_ad,,,2,0.05,0.7\nsummer_ad,,,2,0.12,0.8\nsummer_ad,,,2,,0.8");
  files.AppendTo("/common/job/secret/misc.ini", "\n[star_position]\nlayer=2\nx=0.5\ny=0.5\n");
  Start();
  EXPECT_FALSE(core.Get<Job>().GetJobSetting(FIRST_JOB)->star_position) << "a place for nobody";
  const JobSetting& advert = *core.Get<Job>().GetJobSetting(ADVERT);
  for (const auto& [booking, wisdom] : {std::pair(1, 0), {2, 9}, {6, 9}})
    EXPECT_EQ(advert.GetCondition(booking)->wisdom, wisdom);
  EXPECT_DOUBLE_EQ(advert.pop.at(11).x, 0.15);
  EXPECT_EQ(advert.pop.at(12).x, 0.05);
  EXPECT_EQ(advert.pop.at(13).x, 0.12) << "right of the corner";
  EXPECT_EQ(advert.pop.at(14).x, 0) << "placed in part";
  EXPECT_EQ(core.Get<Job>().GetJobSetting(DRAMA)->surprise.at(1).channce, 0.5);
}

// A saved job that has started needs its star count; one that is only booked doesn't.
TEST_F(JobTest, ABrokenSavedJobStopsTheLoginAndNamesItsPlace) {
  LoginAsActress();
  Begin(FIRST_JOB);
  const Record started = *Save()["job"]["current"].AsRecord();
  Logout();
  const auto changed = [&](std::initializer_list<std::string_view> dropped, Record more = {}) {
    Record row;
    for (const auto& [key, value] : started) {
      if (std::ranges::find(dropped, key) == dropped.end()) row.Set(key, value);
    }
    row.Merge(std::move(more));
    return Patched(RichSave(), Record{{"job", Record{{"current", row}}}});
  };
  const std::pair<Value, std::string_view> saves[] = {
      {changed({"star"}), "job.current.star: missing"},
      {changed({"id"}), "job.current.id: missing"},
      {changed({}, {{"group", -1}}), "job.current.group: negative"},
  };
  for (const auto& [save, fault] : saves) {
    const Value& broken = save;
    EXPECT_THAT([&] { core.Login(ACCOUNT, now, broken); }, testing::ThrowsMessage<Error>(testing::StrEq(fault)));
  }
  ASSERT_TRUE(core.Login(ACCOUNT, now, changed({"star", "time"})));
  EXPECT_FALSE(core.Get<Me>().GetCurrentJob()->nStar);
  core.Logout(now);
}

// Every job's content is read at the start, so a broken one stops the server before any player books it.
TEST_F(JobTest, ABrokenJobStopsTheStart) {
  const std::string withoutPlayer =
      ReplaceAll(std::string(*files.GetSetting("/common/job/secret/misc.ini")), "[player_position]", "[unused]");
  const std::array<std::array<std::string_view, 3>, 4> cases{{
      {"/common/job/secret/misc.ini", withoutPlayer, "/common/job/secret/misc.ini: player_position: missing"},
      {"/common/job/laugh/stage.json", R"({"timeout": 5, "pop": {"cost_energy": 1}, "reward": {"exp": 1}})",
       "/common/job/laugh/stage.json: timeout: a job with fixed groups has no time limit"},
      {"/common/job/city_lights/surprise.csv", "item_id,item_count,channce\n1,2,0\n3,,0\n",
       "/common/job/city_lights/surprise.csv: no row has any weight"},
      {"/common/job/city_lights/surprise.csv", "item_id,item_count,channce\n1,2,0\n3,,0.5\n", ""},
  }};
  for (const auto& [path, text, error] : cases) {
    const std::optional<std::string> sample = files.GetSetting(path);
    files.Override(path, std::string(text));
    EXPECT_EQ(StartError(), error) << text;
    files.Override(path, sample);
  }
}

}  // namespace
}  // namespace perlan::core
