// What the player is told of each answer to an application, to a senior's acceptance and to a removal.
#include <functional>

#include "client/msg/msg.h"
#include "client/recruit/recruit.h"
#include "client/recruit/windows.h"
#include "client/ui/windows.h"
#include "core/player/chat_protocol.h"
#include "core/recruit/protocol.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// Drives the recruit answers through a logged-in client and checks the box, the waiting window and
// the requests that follow. Most tests feed an answer straight in with Receive, so each flag
// combination can be tried without a server that produces it. Where the client sends a request
// first, a handler that does nothing takes it, and the test supplies the answer itself. CloseBox
// returns the box's text as well as closing it, so a check on other parts of the box has to come
// before it.
constexpr char SENIOR[] = "001002";

class RecruitAnswers : public Journey {
 protected:
  // Logs in with a save past the guide at the given level, then clears the window left open by
  // login, so later window checks see only what the test causes.
  void Enter(int level) {
    Login(PastGuideSave(Text(R"({"base": {"level": )", level, "}}")));
    ui().CloseOtherWindow();
    Settle();
  }
};

TEST_F(RecruitAnswers, EachRefusalOfAnApplicationHasItsBox) {
  server.On(core::action::RECRUITED, [](const core::RecruitTarget&) {});
  Enter(20);
  // Rows with several flags set pin down which reason wins: level before count, count before an
  // earlier recruitment, and that before a repeated application. The second row sets both
  // count_limit and recruited and expects the count text. An answer with no flag gets the general
  // failure text.
  const std::vector<std::pair<core::RecruitedAnswer, std::string>> cases{
      {{{.level_limit = true, .count_limit = true}}, "对方等级过低，无法招募您！"},
      {{{.count_limit = true, .recruited = true}}, "对方招募人数已经达到上限，无法再招募！"},
      {{{.recruited = true}, false, true}, "您已经接受其他玩家的招募，无法再接受招募！"},
      {{{}, false, true}, "您已经向该玩家申请接受招募信息，无需重复申请！"},
      {{}, "接受招募失败！"},
  };
  for (const auto& [answer, box] : cases) {
    ASSERT_TRUE(game().Get<Recruit>().Recruited(SENIOR));
    EXPECT_TRUE(IsOpen(UI_WAITING));
    Receive(core::message::RECRUITED, answer);
    EXPECT_FALSE(IsOpen(UI_WAITING)) << box;
    EXPECT_EQ(CloseBox(), box);
  }
}

TEST_F(RecruitAnswers, AboveTheLevelNoApplicationGoesOut) {
  // One above the last level that may apply, 30. The refusal comes from the client itself: a box,
  // no waiting window and nothing sent.
  Enter(31);
  EXPECT_FALSE(game().Get<Recruit>().Recruited(SENIOR));
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(CloseBox(), "您的等级过高，已经无法再接受招募！");
  EXPECT_TRUE(Sent("recruited").empty());
}

// At the level limit itself an application still goes out.
TEST_F(RecruitAnswers, AtTheLevelLimitAnApplicationGoesOut) {
  server.On(core::action::RECRUITED, [](const core::RecruitTarget&) {});
  Enter(30);
  EXPECT_TRUE(game().Get<Recruit>().Recruited(SENIOR));
  EXPECT_EQ(Sent("recruited"), (List{Record{{"account", SENIOR}}}));
  EXPECT_EQ(BoxText(), "");
}

// An application filed, a deal made and a removal each change the relation, which is asked for again at once; a
// refusal asks nothing.
TEST_F(RecruitAnswers, EachAnswerThatChangesTheRelationAsksForItAgain) {
  Enter(20);
  const struct {
    std::string what;
    std::function<void()> receive;
    size_t asked;
  } cases[] = {
      {"application refused", [&] { Receive(core::message::RECRUITED, {}); }, 0},
      {"application filed",
       [&] {
         Receive(core::message::RECRUITED, {{.account = SENIOR, .name = "学姐"}, true});
       },
       1},
      {"deal refused", [&] { Receive(core::message::RECRUIT_DEAL, {}); }, 0},
      {"deal made",
       [&] {
         Receive(core::message::RECRUIT_DEAL, {{.account = "002004", .name = "小星"}, true});
       },
       1},
      {"removal refused", [&] { Receive(core::message::REMOVE_RECRUIT, {}); }, 0},
      {"removal made", [&] { Receive(core::message::REMOVE_RECRUIT, {.success = true}); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Wait({.seconds = 11});
    // Counted after the wait, so only requests caused by the answer itself are in the difference:
    // 1 for "deal made", 0 for "deal refused".
    const size_t before = Sent("query_recruit").size();
    c.receive();
    EXPECT_EQ(Sent("query_recruit").size() - before, c.asked);
    // Every answer, refusal or not, shows a box; closing it here keeps it out of the next row.
    EXPECT_NE(CloseBox(), "");
  }
}

TEST_F(RecruitAnswers, EachRefusalOfADealHasItsBox) {
  Enter(40);
  // Same precedence as for applications, but the texts are worded for the senior, whose junior's
  // level may be too high.
  const std::vector<std::pair<core::RecruitDeal, std::string>> cases{
      {{{.level_limit = true, .count_limit = true}}, "对方等级过高，无法招募对方！"},
      {{{.count_limit = true, .recruited = true}}, "您的招募人数已经达到上限，无法再招募！"},
      {{{.recruited = true}}, "对方已经接受其他玩家的招募，无法再接受招募！"},
      {{}, "接受招募失败！"},
  };
  for (const auto& [deal, box] : cases) {
    // No request is sent here, so the waiting window is put up by hand to show that the answer
    // takes it down.
    ui().ShowWaiting();
    Receive(core::message::RECRUIT_DEAL, deal);
    EXPECT_FALSE(IsOpen(UI_WAITING)) << box;
    EXPECT_EQ(CloseBox(), box);
  }
}

// A deal that went through is told by the junior's name, and takes the search for a junior away with it.
TEST_F(RecruitAnswers, ADealThatWentThroughClosesTheSearch) {
  Enter(40);
  Open(UI_RECRUITED);
  ui().ShowWaiting();
  Receive(core::message::RECRUIT_DEAL, {{.account = "002004", .name = "小星"}, true});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "招募");
  EXPECT_EQ(CloseBox(), "成功招募小星！");
  EXPECT_FALSE(IsOpen(UI_RECRUITED));
}

// The application's mail goes from the mailbox only with a deal that says so; until then it stays where it was.
TEST_F(RecruitAnswers, TheApplicationsMailGoesOnlyWithADealThatAgrees) {
  server.On(core::action::REPLY_MSG, [](const core::MailReply&) {});
  Login(PastGuideSave(R"({"base": {"level": 40}})"));
  host.lobby().Mail(ACCOUNT, {.type = core::MSG_TYPE_RECRUIT, .account = "200009", .name = "苏小晴", .fame = 10});
  Settle();
  while (IsOpen(UI_MSGBOX)) CloseBox();
  Tap("BtnMsgNotify");
  Tap("TbvGamMsgList/0");
  Tap("招募");
  ASSERT_TRUE(IsOpen(UI_WAITING));
  // Reads the mailbox afresh on each call, so the same check serves before and after the second
  // deal.
  const auto mails = [this] { return game().Get<Msg>().GetPageInfo().at(core::MSG_PAGE_TYPE_GAM).mails.size(); };
  Receive(core::message::RECRUIT_DEAL, {{.account = "200009", .name = "苏小晴"}, true});
  EXPECT_EQ(CloseBox(), "成功招募苏小晴！");
  EXPECT_EQ(mails(), 1u);
  // The third value is what removes the mail: left out above, the count stays 1; set here, it
  // drops to 0.
  Receive(core::message::RECRUIT_DEAL, {{.account = "200009", .name = "苏小晴"}, true, true});
  CloseBox();
  EXPECT_EQ(mails(), 0u);
}

TEST_F(RecruitAnswers, ARemovalSaysHowItWentAndASuccessRedrawsTheScreen) {
  server.On(core::action::REMOVE_RECRUIT, [](const core::RecruitTarget&) {});
  Enter(40);
  const std::vector<std::pair<core::RecruitRemoval, std::string>> refusals{
      {{.no_recruit = true}, "操作失败，您没有招募对方！"},
      {{}, "操作失败！"},
  };
  for (const auto& [answer, box] : refusals) {
    ASSERT_TRUE(game().Get<Recruit>().RemoveRecruit("002004"));
    EXPECT_TRUE(IsOpen(UI_WAITING));
    Receive(core::message::REMOVE_RECRUIT, answer);
    EXPECT_FALSE(IsOpen(UI_WAITING)) << box;
    EXPECT_EQ(CloseBox(), box);
  }
  // Opened only after the refusals, so that the success arrives with the screen showing and must
  // leave it open.
  Open(UI_RECRUIT);
  ASSERT_TRUE(game().Get<Recruit>().RemoveRecruit("002004"));
  Receive(core::message::REMOVE_RECRUIT, {.success = true});
  EXPECT_EQ(CloseBox(), "成功解除招募！");
  EXPECT_TRUE(IsOpen(UI_RECRUIT));
  EXPECT_FALSE(IsOpen(UI_WAITING));
}

}  // namespace
}  // namespace perlan::client
