// The party's talk lists: the chat shows its twenty newest lines, the quiz and the quick-spot game their fifteen newest
// answers, newest first.
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/lbs/windows.h"
#include "common/time.h"
#include "party_support.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr TimeStamp EVENING{party::WEDNESDAY.week, party::WEDNESDAY.msec + (party::TO_EVENING + 1800) * 1000};

class PartyTalk : public Journey {
 protected:
  PartyTalk() : Journey({.now = EVENING}) {}
};

TEST_F(PartyTalk, TheChatAndTheGamesShowOnlyTheirNewestLines) {
  core::BeeRecord party = party::Held("T", party::STAYS, Time::AddTime(EVENING, {.seconds = -1200}), {ACCOUNT});
  for (int n = 1; n <= 25; ++n) {
    const TimeStamp at = Time::AddTime(EVENING, {.seconds = n - 100.0});
    party.msg_list.push_back({.account = party::STAYS, .msg = Text("第", n, "句"), .time = at});
    party.game[core::BEE_GAME_TYPE_ANSWER].msg.push_back({.account = party::STAYS, .msg = Text("答", n), .time = at});
    party.game[core::BEE_GAME_TYPE_QUICKSPOT].msg.push_back(
        {.account = party::STAYS, .msg = Text("找", n), .time = at});
  }
  party::PutParties(host, {party});
  Login(party::HostSave());
  ui().CloseOtherWindow();

  // Her portrait comes two seconds late: the mark of its loading is on her lines until it comes.
  host.web.ScriptOnce(Text(party::STAYS, "-1"), {.delay = 2});
  Open(UI_BEE_CHAT);
  Settle();
  const std::vector<std::string> lines = At(UI_BEE_CHAT, "TbvChatList").Cells();
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_TRUE(HasText(lines.front(), "第25句"));
  EXPECT_TRUE(HasText(lines.back(), "第6句"));
  EXPECT_THAT(At(UI_BEE_CHAT, "TbvChatList").Cells(true).front(), HasSubstr("network_connect_size_3"));
  Wait({.seconds = 3});
  for (const std::string& line : At(UI_BEE_CHAT, "TbvChatList").Cells(true)) {
    EXPECT_THAT(line, Not(HasSubstr("network_connect")));
  }
  // Another's line: her portrait on the left under its shade and the ring of her rank.
  const standin::Control& chat = At(UI_BEE_CHAT, "TbvChatList");
  EXPECT_EQ(chat.Layer(0, 3).Picture(), "image/ui/chat/pic_shade");
  EXPECT_THAT(chat.Layer(0, 4).Picture(), testing::MatchesRegex("image/ui/player/round_rank_[0-9]+_size_3"));
  EXPECT_DOUBLE_EQ(chat.Layer(0, 4).placement.x, 0.08);
  ui().CloseOtherWindow();

  Open(UI_BEE_ANSWER);
  Settle();
  const std::vector<std::string> answers = At(UI_BEE_ANSWER, "TbvChatList").Cells();
  ASSERT_EQ(answers.size(), 15u);
  EXPECT_TRUE(HasText(answers.front(), "答25"));
  EXPECT_TRUE(HasText(answers.back(), "答11"));
  ui().CloseOtherWindow();

  Open(UI_BEE_QUICKSPOT);
  Settle();
  const std::vector<std::string> spotted = At(UI_BEE_QUICKSPOT, "TbvChatList").Cells();
  ASSERT_EQ(spotted.size(), 15u);
  EXPECT_TRUE(HasText(spotted.front(), "找25"));
  EXPECT_TRUE(HasText(spotted.back(), "找11"));
}

// A portrait whose download failed keeps the loading mark over the placeholder in the chat and the quiz until the
// window is opened again. (The quick-spot game downloads no portraits.)
TEST_F(PartyTalk, AFailedPortraitKeepsItsLoadingMark) {
  core::BeeRecord party = party::Held("T", party::STAYS, Time::AddTime(EVENING, {.seconds = -1200}), {ACCOUNT});
  const TimeStamp at = Time::AddTime(EVENING, {.seconds = -60});
  party.msg_list.push_back({.account = party::STAYS, .msg = "晚上好", .time = at});
  party.game[core::BEE_GAME_TYPE_ANSWER].msg.push_back({.account = party::STAYS, .msg = "答", .time = at});
  party::PutParties(host, {party});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  const auto failed = [this](const auto& window) {
    host.web.ScriptOnce(Text(party::STAYS, "-1"), {.status = 404});
    Open(window);
    Wait({.seconds = 3});
    EXPECT_THAT(At(window, "TbvChatList").Cells(true),
                ElementsAre(AllOf(HasSubstr("base_pic_size_3"), HasSubstr("network_connect_size_3"))))
        << window.name;
    ui().CloseOtherWindow();
  };
  failed(UI_BEE_CHAT);
  failed(UI_BEE_ANSWER);
}

// A line is drawn in its speaker's chat style, the first for one who chose none: its frame, and the arrow and the
// adornment where the style has them, each in its place on her side.
TEST_F(PartyTalk, AChatLineWearsItsStylesFrameArrowAndAdornment) {
  files.Override("/common/activity/chat_pop.csv",
                 "id,name,price_garden_money,garden_level,img_frame_left,img_frame_right,img_arrow,img_adorn,event\n"
                 "1,默认气泡,,,pop_daisy,pop_daisy_right,pop_daisy_arrow,pop_daisy_adorn,\n");
  core::BeeRecord party = party::Held("T", party::STAYS, Time::AddTime(EVENING, {.seconds = -1200}), {ACCOUNT});
  party.msg_list.push_back(
      {.account = party::STAYS, .msg = "晚上好", .time = Time::AddTime(EVENING, {.seconds = -60})});
  party::PutParties(host, {party});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE_CHAT);
  Settle();
  const standin::Control& chat = At(UI_BEE_CHAT, "TbvChatList");
  ASSERT_THAT(chat.Cells(), ElementsAre(HasSubstr("晚上好")));
  const struct {
    int tag;
    std::string picture;
    Number x, y;
  } parts[] = {
      {7, "image/ui/chat/pop_daisy", 0.45, 0.45},
      {8, "image/ui/chat/pop_daisy_arrow", 0.18, 0.5},
      {9, "image/ui/chat/pop_daisy_adorn", 0.7, 0.2},
  };
  for (const auto& part : parts) {
    SCOPED_TRACE(part.picture);
    EXPECT_EQ(chat.Layer(0, part.tag).Picture(), part.picture);
    EXPECT_DOUBLE_EQ(chat.Layer(0, part.tag).placement.x, part.x);
    EXPECT_DOUBLE_EQ(chat.Layer(0, part.tag).placement.y, part.y);
  }
}

// An answer stamped a moment ahead joins the quiz's and the quick-spot game's open lists when its moment comes, on
// top, and the rows are drawn afresh: the mark of a right answer stays with the row that earned it.
TEST_F(PartyTalk, AnAnswerOfALaterMomentJoinsTheOpenListWhenItComes) {
  Login(party::HostSave());
  ui().CloseOtherWindow();
  const TimeStamp now = game().Now();
  core::BeeRecord party = party::Held("T", party::STAYS, Time::AddTime(now, {.seconds = -1200}), {ACCOUNT});
  const auto answers = [&](core::BeeGameType type, Number later) {
    party.game[type].msg = {
        {.account = party::STAYS, .msg = "早", .time = Time::AddTime(now, {.seconds = -5}), .reward = true},
        {.account = party::STAYS, .msg = "迟", .time = Time::AddTime(now, {.seconds = later})}};
  };
  answers(core::BEE_GAME_TYPE_ANSWER, 5);
  answers(core::BEE_GAME_TYPE_QUICKSPOT, 14);
  party::PutParties(host, {party});
  game().Get<Bee>().QueryBeeInfo();
  Settle();
  const auto follow = [this](const auto& window) {
    Open(window);
    Settle();
    EXPECT_THAT(At(window, "TbvChatList").Cells(true),
                ElementsAre(AllOf(HasSubstr("早"), HasSubstr("complete_label"))));
    Wait({.seconds = 6.5});
    EXPECT_THAT(At(window, "TbvChatList").Cells(true),
                ElementsAre(AllOf(HasSubstr("迟"), Not(HasSubstr("complete_label"))),
                            AllOf(HasSubstr("早"), HasSubstr("complete_label"))));
    ui().CloseOtherWindow();
  };
  follow(UI_BEE_ANSWER);
  follow(UI_BEE_QUICKSPOT);
}

// The quiz opened before the party's record holds its game shows the answers once a later record brings them.
TEST_F(PartyTalk, TheQuizOpenedBeforeItsGameIsKnownShowsItsAnswersWhenTheyCome) {
  Login(party::HostSave());
  ui().CloseOtherWindow();
  const TimeStamp now = game().Now();
  core::BeeRecord party = party::Held("T", party::STAYS, Time::AddTime(now, {.seconds = -1200}), {ACCOUNT});
  party.game.erase(core::BEE_GAME_TYPE_ANSWER);
  party::PutParties(host, {party});
  game().Get<Bee>().QueryBeeInfo();
  Settle();
  Open(UI_BEE_ANSWER);
  Settle();
  ASSERT_TRUE(IsOpen(UI_BEE_ANSWER)) << Screen();
  EXPECT_THAT(At(UI_BEE_ANSWER, "TbvChatList").Cells(true), testing::IsEmpty());
  party.game[core::BEE_GAME_TYPE_ANSWER].msg = {
      {.account = party::STAYS, .msg = "早", .time = Time::AddTime(now, {.seconds = -5})}};
  party::PutParties(host, {party});
  game().Get<Bee>().QueryBeeInfo();
  Settle();
  EXPECT_THAT(At(UI_BEE_ANSWER, "TbvChatList").Cells(true), ElementsAre(HasSubstr("早")));
}

// A pick in the fashion game reads as the finder's cry with the picked member's name; a pick of someone the party
// doesn't know keeps the words sent with it.
TEST_F(PartyTalk, AFashionPickNamesThePickedMember) {
  Login(party::HostSave());
  ui().CloseOtherWindow();
  const TimeStamp now = game().Now();
  core::BeeRecord party = party::Held("T", party::STAYS, Time::AddTime(now, {.seconds = -1200}), {ACCOUNT});
  party.game[core::BEE_GAME_TYPE_FASHION].msg = {
      {.account = party::STAYS, .msg = "看这里", .time = Time::AddTime(now, {.seconds = -8}), .answer = "999999"},
      {.account = party::STAYS, .time = Time::AddTime(now, {.seconds = -5}), .answer = ACCOUNT}};
  party::PutParties(host, {party});
  game().Get<Bee>().QueryBeeInfo();
  Settle();
  Open(UI_BEE_FASHION);
  Settle();
  EXPECT_THAT(At(UI_BEE_FASHION, "TbvChatList").Cells(),
              ElementsAre(AllOf(HasSubstr("闪耀的前辈"), HasSubstr("我找到了，在派对主人身上！！")),
                          AllOf(HasSubstr("闪耀的前辈"), HasSubstr("看这里"), Not(HasSubstr("我找到了")))));
}

// In the chat and in each game's answers, a touch on another member's portrait opens her card.
TEST_F(PartyTalk, AnotherMembersPortraitOpensHerCardInEveryTalkList) {
  Login(party::HostSave());
  ui().CloseOtherWindow();
  const TimeStamp said = Time::AddTime(game().Now(), {.seconds = -5});
  core::BeeRecord party = party::Held("T", party::STAYS, Time::AddTime(said, {.seconds = -1200}), {ACCOUNT});
  party.msg_list.push_back({.account = party::STAYS, .msg = "晚上好", .time = said});
  for (const core::BeeGameType type :
       {core::BEE_GAME_TYPE_ANSWER, core::BEE_GAME_TYPE_QUICKSPOT, core::BEE_GAME_TYPE_FASHION}) {
    party.game[type].msg.push_back({.account = party::STAYS, .msg = "我来答", .time = said});
  }
  party::PutParties(host, {party});
  game().Get<Bee>().QueryBeeInfo();
  Settle();
  for (const auto& window : {UI_BEE_CHAT, UI_BEE_ANSWER, UI_BEE_QUICKSPOT, UI_BEE_FASHION}) {
    SCOPED_TRACE(window.name);
    Open(window);
    Settle();
    const size_t asked = Sent("account_profile").size();
    Tap("TbvChatList/0/1");
    ASSERT_TRUE(IsOpen(UI_LBSDETAILINFO));
    EXPECT_EQ(Sent("account_profile").size(), asked + 1);
    EXPECT_EQ(Sent("account_profile").back(), Value(party::STAYS));
    ui().CloseOtherWindow();
  }
}

}  // namespace
}  // namespace perlan::client
