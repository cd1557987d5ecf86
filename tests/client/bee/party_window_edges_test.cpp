// The party's list windows at their edges: portraits that fail, empty pages, touches on rows that change under them.
#include <algorithm>

#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/relation/windows.h"
#include "client/scene/scene.h"
#include "common/time.h"
#include "core/bee/bee.h"
#include "party_support.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr TimeStamp EVENING{party::WEDNESDAY.week, party::WEDNESDAY.msec + (party::TO_EVENING + 300) * 1000};

class PartyWindowEdges : public Journey {
 protected:
  PartyWindowEdges() : Journey({.now = EVENING}) {}

  // The player hosts a party of today that `party::STAYS` has joined, and both are in it.
  core::BeeRecord& Hosting() {
    held_ = party::Held("BEE40", ACCOUNT, EVENING, {party::STAYS});
    return held_;
  }
  void Enter(std::string_view name = "派对主人") {
    party::PutParties(host, {held_});
    Login(party::HostSave(name));
    ui().CloseOtherWindow();
    Settle();
  }
  // How many times a portrait of `account` was asked for.
  int PortraitAsks(const std::string& account) const {
    return static_cast<int>(std::ranges::count_if(host.web.requested, [&](const std::string& url) {
      return url.find(Text("/album/", account, "-1")) != std::string::npos;
    }));
  }

  core::BeeRecord held_;
};

// A buyer's portrait that could not be had keeps the loading mark over the placeholder and is not asked for again
// while the log stays open; the next opening asks anew.
TEST_F(PartyWindowEdges, APurchaseLogKeepsTheMarkOfAPortraitThatFailed) {
  Hosting().game[core::BEE_GAME_TYPE_FASHION].buy_list = {
      {.account = party::STAYS, .type = core::BEE_GAME_TYPE_FASHION}};
  Enter();
  host.web.ScriptOnce(Text(party::STAYS, "-1"), {.status = 404});
  Open(UI_BEE_BUY_GAME_LOG, core::BEE_GAME_TYPE_FASHION);
  Wait({.seconds = 3});
  const auto row = [this] { return At(UI_BEE_BUY_GAME_LOG, "TbvLog").Cells(true).at(0); };
  EXPECT_THAT(row(), AllOf(HasSubstr("base_pic_size_3"), HasSubstr("network_connect_size_3")));
  Tap("TbvLog/0");
  Wait({.seconds = 3});
  EXPECT_THAT(row(), AllOf(HasSubstr("frame_size_21_sl_9sprite"), HasSubstr("network_connect_size_3")));
  EXPECT_EQ(PortraitAsks(party::STAYS), 1);

  ui().CloseWindow(UI_BEE_BUY_GAME_LOG);
  Open(UI_BEE_BUY_GAME_LOG, core::BEE_GAME_TYPE_FASHION);
  Wait({.seconds = 3});
  EXPECT_EQ(PortraitAsks(party::STAYS), 2);
  EXPECT_THAT(row(), AllOf(HasSubstr("/album/200003-1-"), Not(HasSubstr("network_connect"))));
}

// A member's portrait that could not be had keeps the loading mark over the placeholder through the table's redraws,
// and is not asked for again; the host, who has no portrait, shows the placeholder alone.
TEST_F(PartyWindowEdges, TheMemberListKeepsTheMarkOfAPortraitThatFailed) {
  Hosting();
  Enter();
  host.web.ScriptOnce(Text(party::STAYS, "-1"), {.status = 404});
  Open(UI_BEE_MEMBER, {});
  Wait({.seconds = 3});
  const auto rows = [this] { return At(UI_BEE_MEMBER, "TbvMemberList").Cells(true); };
  ASSERT_EQ(rows().size(), 2u);
  EXPECT_THAT(rows()[0], AllOf(HasSubstr("base_pic_size_3"), Not(HasSubstr("network_connect"))));
  EXPECT_THAT(rows()[1], AllOf(HasSubstr("base_pic_size_3"), HasSubstr("network_connect_size_3")));
  Tap("TbvMemberList/1");
  Wait({.seconds = 3});
  EXPECT_THAT(rows()[1], AllOf(HasSubstr("frame_size_21_sl_9sprite"), HasSubstr("network_connect_size_3")));
  EXPECT_EQ(PortraitAsks(party::STAYS), 1);
}

// The host may show one member more than a guest may: as many as the venue has places, seven here, where a guest
// shows six.
TEST_F(PartyWindowEdges, TheHostShowsOneMemberMoreThanAGuest) {
  constexpr int SHOW = 8;
  const std::vector<std::string> guests{"200001", "200002", "200004", "200006", "200701", "200702", "200703", "200704"};
  held_ = party::Held("BEE41", ACCOUNT, EVENING, guests);
  Enter();
  Open(UI_BEE_MEMBER, {});
  Settle();
  ASSERT_EQ(At(UI_BEE_MEMBER, "TbvMemberList").Cells().size(), guests.size() + 1);
  for (int row = 1; row <= 7; ++row) {
    Tap(Text("TbvMemberList/", row, "/", SHOW));
    EXPECT_EQ(BoxText(), "") << row;
  }
  Tap(Text("TbvMemberList/", 8, "/", SHOW));
  EXPECT_THAT(CloseBox(), testing::StartsWith("当前场景显示人数已经到达上限，想要显示"));
  EXPECT_EQ(Sent("bee_set_show").size(), 7u);
}

// A second line within three seconds of the first is not sent, and the field is emptied all the same, without a word.
TEST_F(PartyWindowEdges, AChatLineTooSoonAfterTheLastIsDroppedAndItsFieldEmptied) {
  Hosting();
  Enter();
  Open(UI_BEE_CHAT);
  Settle();
  Tap("BtnChatInput");
  Type("第一句");
  Tap("BtnChatSend");
  Tap("BtnChatInput");
  Type("第二句");
  EXPECT_EQ(TextOf(UI_BEE_CHAT, "TxtMsg"), "第二句");
  Tap("BtnChatSend");
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(TextOf(UI_BEE_CHAT, "TxtMsg"), "");
  Tap("BtnChatSend");
  EXPECT_EQ(CloseBox(), "消息内容不能为空！") << "nothing is left to send";
  Settle();
  EXPECT_THAT(Sent("bee_send_chat"), testing::ElementsAre(Json(R"({"msg": "第一句", "bee_id": "BEE40"})")));
}

// The chat leads into a running game only in the venue: in another scene its game button stays hidden.
TEST_F(PartyWindowEdges, TheChatLeadsIntoARunningGameOnlyInTheVenue) {
  core::BeeGameState& state = Hosting().game[core::BEE_GAME_TYPE_QUICKSPOT];
  state.round = 1;
  state.begin_time = EVENING;
  for (int index = 1; index <= 10; ++index) {
    state.question_list.push_back({.index = index, .count = 1, .wearing = {150002, 200001}, .cmp_wearing = {200001}});
  }
  Enter();
  ASSERT_NE(game().Get<Scene>().GetCurrentScene(), party::VENUE);
  Open(UI_BEE_CHAT);
  Settle();
  EXPECT_FALSE(At(UI_BEE_CHAT, "BtnGameStart").IsVisible());
  ui().CloseWindow(UI_BEE_CHAT);

  game().Get<Bee>().BeeEnter();
  Settle();
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE);
  ui().CloseOtherWindow();
  Open(UI_BEE_CHAT);
  Settle();
  EXPECT_TRUE(At(UI_BEE_CHAT, "BtnGameStart").IsVisible()) << Screen();
  Tap("BtnGameStart");
  EXPECT_TRUE(IsOpen(UI_BEE_QUICKSPOT));
  EXPECT_FALSE(IsOpen(UI_BEE_CHAT));
}

// Every line of the chat is masked by the word filter, the player's own too; her own name is shown as it is.
TEST_F(PartyWindowEdges, TheChatMasksEveryLineButNotThePlayersOwnName) {
  Hosting().msg_list = {
      {.account = party::STAYS, .msg = "你这个笨蛋", .time = Time::AddTime(EVENING, {.seconds = -20})},
      {.account = ACCOUNT, .msg = "你这个笨蛋", .time = Time::AddTime(EVENING, {.seconds = -10})}};
  Enter("笨蛋主人");
  Open(UI_BEE_CHAT);
  Settle();
  const std::vector<std::string> rows = At(UI_BEE_CHAT, "TbvChatList").Cells(true);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_THAT(rows[0], AllOf(HasSubstr("笨蛋主人 你这个**"), Not(HasSubstr("你这个笨蛋"))));
  EXPECT_THAT(rows[1], AllOf(HasSubstr("闪耀的前辈 你这个**"), Not(HasSubstr("笨蛋"))));
}

// A member shown from the member list stands in the venue once the list is closed.
TEST_F(PartyWindowEdges, AMemberShownFromTheListStandsInTheVenueOnceItCloses) {
  constexpr int SHOW = 8;
  Hosting();
  Enter();
  game().Get<Bee>().BeeEnter();
  Settle();
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE);
  ui().CloseOtherWindow();
  const std::string her = Text("member/", party::STAYS);
  ASSERT_THAT(Screen(), Not(HasSubstr(her)));
  Open(UI_BEE_MEMBER, {});
  Settle();
  Tap(Text("TbvMemberList/1/", SHOW));
  EXPECT_EQ(BoxText(), "");
  Tap("BtnClose");
  Settle();
  EXPECT_FALSE(IsOpen(UI_BEE_MEMBER));
  EXPECT_THAT(Screen(), HasSubstr(her));
}

class PartyWindowMorning : public Journey {
 protected:
  PartyWindowMorning() : Journey({.now = party::WEDNESDAY}) {}
};

// The invite picker's button of a friend already invited sends nothing, and the picker stays open.
TEST_F(PartyWindowMorning, TheInvitePickerPassesOverAFriendAlreadyInvited) {
  host.lobby().MakeFriends(ACCOUNT, party::STAYS);
  core::BeeRecord held = party::Held("BEE42", ACCOUNT, party::WEDNESDAY);
  for (auto& [account, member] : held.member_list) member.enter_time.reset();
  held.invite_list.Set(party::STAYS, Encode(party::WEDNESDAY));
  party::PutParties(host, {held});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE, 1);
  Settle();
  Tap("TbvMyBeeList/0/13");
  ASSERT_TRUE(IsOpen(UI_FRIEND));
  const std::vector<std::string> friends = At(UI_FRIEND, "TbvFriendList").Cells(true);
  const auto her = std::ranges::find_if(friends, [](const std::string& row) { return HasText(row, "闪耀的前辈"); });
  ASSERT_NE(her, friends.end());
  Tap(Text("TbvFriendList/", her - friends.begin(), "/18"));
  Settle();
  EXPECT_EQ(BoxText(), "");
  EXPECT_TRUE(Sent("bee_invite").empty());
  EXPECT_TRUE(IsOpen(UI_FRIEND));
}

}  // namespace
}  // namespace perlan::client
