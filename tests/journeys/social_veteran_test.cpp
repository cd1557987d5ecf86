// The sample social veteran: what the other players made of her life before she logs in.
#include "client/bee/bee.h"
#include "client/bestie/bestie.h"
#include "client/chat/chat.h"
#include "client/guild/guild.h"
#include "client/lbs/lbs.h"
#include "client/push_task/windows.h"
#include "client/relation/relation.h"
#include "client/task/windows.h"
#include "core/guild/record.h"
#include "core/me/guild.h"
#include "core/me/me.h"
#include "core/player/mail.h"
#include "core/player/player.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr char BESTIE[] = "200101";

class SocialVeteran : public Journey {
 protected:
  // Her Saturday night, an hour after her last login.
  SocialVeteran() : Journey({.now = {2923, 126'300'000}}) {}

  void Enter() {
    host.AddSampleRole("social");
    Start();
    Tap("BtnOk");
    Tap("BtnEnterGame");
    Wait({.seconds = 3});
  }
};

TEST_F(SocialVeteran, FindsHerFriendsMailChatsAcademyAndBestieAtLogin) {
  Enter();
  const std::string& self = core().Get<core::Me>().GetAccount();
  for (const char* member : {"200101", "200102", "200103", "200104"}) {
    EXPECT_TRUE(game().Get<Relation>().IsFriend(member)) << member;
  }
  EXPECT_FALSE(game().Get<Relation>().IsFriend("200105")) << "a stranger who asked to be her friend";

  // Two gifts, two presents, a greeting and a friend request wait in the mailbox, in the order they came.
  std::vector<core::MsgType> types;
  for (const core::MailRecord& mail : host.lobby().ReadSocial(self).mail) types.push_back(mail.type);
  EXPECT_THAT(types,
              testing::ElementsAre(core::MSG_TYPE_GIFT, core::MSG_TYPE_SEND_PRESENT, core::MSG_TYPE_PRAISE,
                                   core::MSG_TYPE_GIFT, core::MSG_TYPE_SEND_PRESENT, core::MSG_TYPE_FRIEND_APPLY));
  EXPECT_EQ(core().Get<core::Me>().GetUnreadMsgCnt(), 6);
  // The lines they wrote while she was away arrived with the login, and their histories outlive it.
  const TextMap<ChatUserEntry>& chats = game().Get<Chat>().GetChatUserList();
  for (const char* member : {"200101", "200102", "200103", "200104"}) EXPECT_TRUE(chats.contains(member)) << member;
  EXPECT_EQ(chats.at(BESTIE).unread, 2);
  EXPECT_FALSE(host.lobby().Envelopes().empty()) << "an envelope handed out in public chat";

  // She heads her academy; its head until then stays on as an elder.
  const core::GuildMembership* academy = core().Get<core::Me>().GetPlayerGuildInfo();
  ASSERT_NE(academy, nullptr);
  EXPECT_EQ(academy->sGuildId, "901001");
  EXPECT_EQ(academy->nMemberType, core::GUILD_MEMBER_TYPE_MASTER);
  EXPECT_EQ(game().Get<Bestie>().GetBestieAccount(), BESTIE);
  // Tonight's party is hers, with four friends in it.
  ASSERT_TRUE(game().Get<Bee>().QueryBeeInfo());
  Settle();
  const core::BeeRecord* party = game().Get<Bee>().GetBeeInfo();
  ASSERT_NE(party, nullptr);
  EXPECT_EQ(party->holder.account, self);
  EXPECT_EQ(party->member_list.size(), 5u);
  // No phone call waits for her: every call was answered, and the agents' offers cool down.
  EXPECT_FALSE(IsOpen(UI_TELNOTIFY)) << Screen();

  Relogin();
  EXPECT_EQ(game().Get<Chat>().GetChatUserList().at(BESTIE).unread, 2);
  EXPECT_TRUE(game().Get<Relation>().IsFriend(BESTIE));
}

// What the academy hall and a member's card draw is what the server knows of each member: her fame rank, her children,
// yesterday's activity and the academy that she belongs to.
TEST_F(SocialVeteran, SeesHerAcademysMembersWithTheirRanksChildrenAndAcademy) {
  Enter();
  ASSERT_TRUE(game().Get<Guild>().QueryMemberDetail());
  Settle();
  const std::vector<core::GuildMember>& members = Require(game().Get<Guild>().GetMemberDetail(), "no members");
  const auto member = [&](std::string_view account) -> const core::GuildMember& {
    return Require(FindBy(members, &core::GuildMember::account, account), "no such member");
  };
  // 苏念 has the fame of 236000, 陈一鸣 of 88000.
  EXPECT_EQ(member(BESTIE).rank, core().Get<core::Player>().FameToRank(236000).rank);
  EXPECT_GT(member(BESTIE).rank, member("200102").rank);
  EXPECT_GT(member("200102").rank, 1);
  ASSERT_EQ(member(BESTIE).baby.size(), 1u);
  EXPECT_EQ(member(BESTIE).baby[0].sex, core::PLAYER_FEMALE);
  EXPECT_FALSE(member(BESTIE).baby[0].wearing.empty());
  ASSERT_EQ(member("200102").baby.size(), 2u);
  EXPECT_EQ(member("200102").baby[0].sex, core::PLAYER_MALE);
  EXPECT_EQ(member("200102").baby[1].sex, core::PLAYER_FEMALE);
  EXPECT_TRUE(member("200103").baby.empty());
  EXPECT_EQ(member(BESTIE).yesterday_active, 30);
  ASSERT_TRUE(game().Get<Guild>().QueryMemberRequest());
  Settle();
  const std::vector<core::GuildApplicant>& applicants =
      Require(game().Get<Guild>().GetMemberRequest(), "no applicants");
  ASSERT_EQ(applicants.size(), 1u);
  EXPECT_EQ(applicants[0].rank, core().Get<core::Player>().FameToRank(10500).rank);
  EXPECT_GT(applicants[0].rank, 1);

  // Her bestie, who is not online, shows with her grown child.
  const core::BestieRecord& bestie = Require(game().Get<Bestie>().GetBestieRecord(), "no bestie");
  ASSERT_TRUE(bestie.player_info.has_value());
  ASSERT_EQ(bestie.player_info->baby.size(), 1u);
  EXPECT_EQ(bestie.player_info->baby[0].name, "小糯米");

  ASSERT_TRUE(game().Get<Lbs>().AccountProfile("200102"));
  Settle();
  EXPECT_EQ(Require(game().Get<Lbs>().GetAccountProfile("200102"), "no card").guild_name, "晚风剧社");
  ASSERT_TRUE(game().Get<Lbs>().AccountProfile("200004"));
  Settle();
  EXPECT_EQ(Require(game().Get<Lbs>().GetAccountProfile("200004"), "no card").guild_name, "初心社");
  ASSERT_TRUE(game().Get<Lbs>().QueryProfile());
  Settle();
  EXPECT_EQ(Require(game().Get<Lbs>().GetQueryProfile(), "no card").guild_name, "晚风剧社");
}

using SampleVeteran = Journey;

// The sample veteran answered most of her calls yesterday: at her login her two phone tasks and an agent still ring,
// one after another as the game has them, and then the right menu's button is back.
TEST_F(SampleVeteran, HasAFewCallsToAnswerAndThenTheRightMenu) {
  host.AddSampleRole("veteran");
  Start();
  Tap("BtnOk");
  Tap("BtnEnterGame");
  int calls = 0;
  for (int turn = 0; turn < 20 && (IsOpen(UI_TELNOTIFY) || turn < 3); ++turn) {
    Wait({.seconds = 6});
    for (const char* answer : {"UI_DAILY_SIGNIN.BtnClose", "UI_DAILYREWARD.BtnClose", "UI_ACTIVITY.BtnClose",
                               "UI_TELDIALOG.BtnReply", "UI_PUSHTELDIALOG.BtnReply", "UI_PUSHTELDIALOG.BtnOption2"}) {
      if (!CanTap(answer)) continue;
      calls += answer == std::string_view("UI_TELDIALOG.BtnReply");
      Tap(answer);
    }
  }
  EXPECT_LE(calls, 2);
  EXPECT_FALSE(IsOpen(UI_TELNOTIFY)) << Screen();
  EXPECT_TRUE(CanTap("UI_RIGHTMENU.BtnRightMenu")) << Screen();
}

}  // namespace
}  // namespace perlan::client
