#include <map>
#include <set>

#include "client/job/job.h"
#include "client/job/windows.h"
#include "client/ui/windows.h"
#include "core/job/job.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class JobController : public Journey {
 protected:
  std::vector<int> Order() {
    std::vector<int> ids;
    for (const core::JobEntry& job : game().Get<Job>().GetOrderList()) ids.push_back(job.id);
    return ids;
  }
};

// Held first; then those that tasks opened, children's first and newest first; then those always open.
TEST_F(JobController, TheBookingListOrder) {
  Login(PastGuideSave(R"({"task": {"property": {"job_5": {"week": 2922, "msec": 0},
                                                 "job_53": {"week": 2922, "msec": 1000}}}})"));
  EXPECT_EQ(Order(), (std::vector<int>{101, 53, 2, 3, 5, 1, 4}));
  ASSERT_TRUE(game().Get<Job>().OrderJob(2));
  EXPECT_EQ(Order(), (std::vector<int>{2, 101, 53, 3, 5, 1, 4}));
}

// The script sheet stands where it is asked to, a little to the right on a screen twice as wide as high or wider.
TEST_F(JobController, TheScriptSheetShiftsRightOnlyOnAWideScreen) {
  const struct {
    host::Size resolution;
    Number x;
  } cases[] = {{{1136, 640}, 0.26}, {{1999, 1000}, 0.26}, {{2000, 1000}, 0.29}};
  Login(PastGuideSave());
  for (const auto& [resolution, x] : cases) {
    host.windows.SetResolution(resolution);
    Open(UI_JOBREADSCRIPT, {.sTopic = "校园题材", .sFirst = "第一句", .sSecond = "第二句", .fX = 0.26, .fY = 0.48});
    const host::Point at = At(UI_JOBREADSCRIPT, "BtnBackground").GetPosition();
    EXPECT_DOUBLE_EQ(at.x, x) << resolution.width;
    EXPECT_DOUBLE_EQ(at.y, 0.48) << resolution.width;
    ui().CloseWindow(UI_JOBREADSCRIPT);
  }
}

TEST_F(JobController, TheScriptIsDrawnOnce) {
  Login(PastGuideSave());
  EXPECT_FALSE(game().Get<Job>().ReadScript());
  ASSERT_TRUE(game().Get<Job>().OrderJob(1));
  const std::optional<JobScriptTexts> first = game().Get<Job>().ReadScript();
  const std::optional<JobScriptTexts> again = game().Get<Job>().ReadScript();
  ASSERT_TRUE(first && again);
  EXPECT_EQ(first->topic, "校园题材《无法说出口》");
  EXPECT_NE(first->first, first->second);
  EXPECT_EQ(again->first, first->first);
  EXPECT_EQ(again->second, first->second);
  EXPECT_EQ(Sent("read_job_script").size(), 1u);
}

TEST_F(JobController, AStarsFirstChatIsOneOfItsVoicedLines) {
  Login(PastGuideSave());
  const InviteChat first = game().Get<Job>().GetInviteChat(4007);
  EXPECT_EQ(first.msg, "末将领命，这一仗必胜！");
  EXPECT_TRUE(first.voice);
  const InviteChat other = game().Get<Job>().GetInviteChat(4001);
  EXPECT_FALSE(other.voice);
  // Later chats mix the lines that any star may say with the star's own, voiced as they are.
  std::map<std::string, bool> later;
  for (int chat = 0; chat < 60; ++chat) {
    const InviteChat line = game().Get<Job>().GetInviteChat(4007);
    later[line.msg] = line.voice.has_value();
  }
  EXPECT_EQ(later, (std::map<std::string, bool>{{"和你合作真愉快，我们继续加油！", false},
                                                {"这场戏你演得真自然。", false},
                                                {"休息一下，喝口水吧。", false},
                                                {"末将领命，这一仗必胜！", true},
                                                {"穿上这身铠甲，我就是将军。", false}}));
  EXPECT_EQ(game().Get<Job>().GetCostumeSetting(1)->size(), 2u);
  EXPECT_FALSE(game().Get<Job>().GetCostumeSetting(std::nullopt));
}

// A surprise bubble is captioned with one of its kind's lines, drawn afresh each time; a kind without lines has none.
TEST_F(JobController, ASurpriseIsCaptionedWithOneOfItsKindsLines) {
  Login(PastGuideSave());
  std::set<std::string> drawn;
  for (int draw = 0; draw < 60; ++draw) drawn.insert(game().Get<Job>().RandomSurpriseDesc(1).value_or(""));
  EXPECT_EQ(drawn, (std::set<std::string>{"现场来了神秘嘉宾", "导演临时加了一场戏", "粉丝送来了应援礼物"}));
  for (const int kind : {0, 2}) EXPECT_EQ(game().Get<Job>().RandomSurpriseDesc(kind), std::nullopt) << kind;
}

// A job's news is read by its grade, from the first to the last it has.
TEST_F(JobController, AJobsNewsIsReadByGradeWithinItsRows) {
  Login(PastGuideSave());
  const JobDesc* desc = game().Get<Job>().GetJobDesc(1);
  ASSERT_TRUE(desc);
  const int grades = static_cast<int>(desc->news.size());
  ASSERT_GE(grades, 2);
  EXPECT_EQ(game().Get<Job>().GetJobNews(1, 0), &desc->news[0]);
  EXPECT_EQ(game().Get<Job>().GetJobNews(1, grades - 1), &desc->news[grades - 1]);
  for (const int grade : {-1, grades}) EXPECT_EQ(game().Get<Job>().GetJobNews(1, grade), nullptr) << grade;
  EXPECT_EQ(game().Get<Job>().GetJobNews(0, 0), nullptr);
}

// A job's news offers the share button only when its row says 1; an empty cell leaves it unshared.
TEST_F(JobController, AJobIsShareableOnlyWhenItsRowSaysSo) {
  const struct {
    int job;
    const char* cell;
    bool shareable;
  } cases[] = {{1, "", false}, {2, "1", true}, {4, "0", false}, {5, "1", true}};
  std::string descs = *files.GetSetting("/common/job/jobdesc.csv");
  for (const auto& [job, cell, shareable] : cases) {
    // The ninth cell of the job's row.
    std::size_t at = descs.find(Text("\n", job, ","));
    ASSERT_NE(at, std::string::npos) << job;
    for (int cells = 0; cells < 8; ++cells) at = descs.find(',', at + 1);
    descs.replace(at + 1, descs.find(',', at + 1) - at - 1, cell);
  }
  files.Override("/common/job/jobdesc.csv", descs);
  Login(PastGuideSave());
  for (const auto& [job, cell, shareable] : cases) {
    const JobDesc* desc = game().Get<Job>().GetJobDesc(job);
    ASSERT_TRUE(desc) << job;
    EXPECT_EQ(desc->can_share, shareable) << job;
  }
}

// The stars heard and the star of the last job are forgotten on entering the game and on leaving it, so that each
// login starts with both empty.
TEST_F(JobController, ItsMemoriesLastFromEnteringTheGameToLeavingIt) {
  const auto voicedFirst = [this] { return game().Get<Job>().GetInviteChat(4007).voice.has_value(); };
  Start();
  ASSERT_TRUE(voicedFirst());
  ASSERT_FALSE(voicedFirst()) << "the star's voiced line is heard once";
  Login(PastGuideSave(R"({"job": {"current": {"id": 1, "star": 0, "readstar": 0, "seed": 2024, "starid": 7,
                                              "time": {"week": 2922, "msec": 266000000}}}})"));
  EXPECT_TRUE(voicedFirst()) << "entering the game forgets what was heard before";
  const std::optional<int> star = core().Get<core::Me>().GetCurrentJob()->nStarId;
  ASSERT_TRUE(star);
  ASSERT_TRUE(game().Get<Job>().EndJob());
  EXPECT_TRUE(IsOpen(UI_WAITING)) << "the end of the job waits for its answer";
  Settle();
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(game().Get<Job>().GetJobInvitStar(), star);

  Logout();
  EXPECT_FALSE(game().Get<Job>().GetJobInvitStar()) << "leaving the game forgets the last job's star";
  EXPECT_TRUE(voicedFirst()) << "and what was heard in it";
  LoginAgain();
  EXPECT_TRUE(voicedFirst()) << "the second entry forgets as the first did";
  EXPECT_FALSE(game().Get<Job>().GetJobInvitStar());
}

// An end that the rule refuses (here a job not yet begun) opens no waiting window and keeps the star of the job that
// ended before.
TEST_F(JobController, ARefusedEndWaitsForNothingAndKeepsTheLastStar) {
  Login(PastGuideSave(R"({"job": {"current": {"id": 1, "star": 0, "readstar": 0, "seed": 2024, "starid": 7,
                                              "time": {"week": 2922, "msec": 266000000}}}})"));
  ASSERT_TRUE(game().Get<Job>().EndJob());
  Settle();
  ASSERT_EQ(game().Get<Job>().GetJobInvitStar(), 7);
  ASSERT_TRUE(game().Get<Job>().OrderJob(1));
  EXPECT_FALSE(game().Get<Job>().EndJob());
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(game().Get<Job>().GetJobInvitStar(), 7);
  EXPECT_EQ(Sent("end_job").size(), 1u);
}

}  // namespace
}  // namespace perlan::client
