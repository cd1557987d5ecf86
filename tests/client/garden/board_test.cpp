#include "client/garden/garden.h"
#include "client/garden/windows.h"
#include "client/item/exchange_window.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "core/garden/constants.h"
#include "core/garden/social_protocol.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::EndsWith;
using testing::StartsWith;

class GardenBoard : public Journey {
 protected:
  void Enter(std::string_view changes = "{}") {
    host.population().Befriend("veteran", ACCOUNT);
    Login(Patched(PastGuideSave(), Json(changes)));
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
    Settle();
    game().Get<Scene>().LoadScene("sh_home_garden");
    Wait({.seconds = 2});
  }

  std::vector<std::string> Rows() { return At(UI_GARDENCHAT, "TbvChatList").Cells(); }
};

// A message's bubble is its writer's style, whose pictures the settings give with their folder.
TEST_F(GardenBoard, EachMessageShowsItsWritersBubblePictures) {
  Enter();
  host.web.ScriptOnce("/album/200002-1-", {.status = 404});
  Tap("BtnGardenChat");
  Settle();
  const std::vector<std::string> rows = At(UI_GARDENCHAT, "TbvChatList").Cells(true);
  ASSERT_EQ(rows.size(), 2u);
  for (const std::string& row : rows) {
    EXPECT_THAT(row, HasSubstr(" image/ui/chat/pop_plain_left "));
    EXPECT_THAT(row, HasSubstr(" image/ui/chat/pop_plain_arrow "));
    EXPECT_THAT(row, Not(HasSubstr("chat/image/")));
  }
  // A writer whose portrait didn't come stands on the left in the placeholder under the connecting overlay, which it
  // keeps, a button to her details; the owner may delete and reply.
  const standin::Control& table = At(UI_GARDENCHAT, "TbvChatList");
  EXPECT_THAT(table.Layer(0, 1).Picture(), HasSubstr("/album/200001-1-"));
  EXPECT_EQ(table.Layer(1, 1).Picture(), "image/ui/player/base_pic_size_3");
  EXPECT_EQ(table.Layer(1, 11).Picture(), "image/ui/common/network_connect_size_3");
  EXPECT_EQ(table.Layer(0, 11).Picture(), "") << "the portrait that came has none";
  EXPECT_EQ(table.Layer(0, 10).Picture(), "image/ui/chat/pic_shade");
  EXPECT_EQ(table.Layer(0, 2).Picture(), "image/ui/garden/btn_delete");
  EXPECT_EQ(table.Layer(0, 2).Words(), "删除");
  EXPECT_EQ(table.Layer(0, 3).Picture(), "image/ui/garden/btn_reply");
  EXPECT_EQ(table.Layer(0, 3).Words(), "回复");
  // Each writer's portrait wears the ring of her rank and, beside it, the badge of the same rank.
  for (int row = 0; row < 2; ++row) {
    SCOPED_TRACE(row);
    const std::string ring = table.Layer(row, 12).Picture();
    ASSERT_THAT(ring, StartsWith("image/ui/player/round_rank_"));
    ASSERT_THAT(ring, EndsWith("_size_3"));
    const std::string rank = ring.substr(27, ring.size() - 27 - 7);
    EXPECT_EQ(table.Layer(row, 14).Picture(), Text("image/ui/player/player_rank_", rank, "_size_2"));
    EXPECT_THAT(table.Layer(row, 13).Picture(), Not(HasSubstr("round_rank_"))) << "the frame's place";
  }
}

// A portrait on its way wears the connecting overlay; once it has come the row is drawn afresh, without it.
TEST_F(GardenBoard, APortraitThatArrivesTakesTheConnectingOverlayAway) {
  constexpr int CONNECTING = 11;
  Enter();
  host.web.ScriptOnce("/album/200001-1-", {.body = "portrait", .delay = 5});
  Tap("BtnGardenChat");
  Settle();
  const standin::Control& table = At(UI_GARDENCHAT, "TbvChatList");
  EXPECT_EQ(table.Layer(0, 1).Picture(), "image/ui/player/base_pic_size_3");
  EXPECT_EQ(table.Layer(0, CONNECTING).Picture(), "image/ui/common/network_connect_size_3");
  Wait({.seconds = 6});
  EXPECT_THAT(table.Layer(0, 1).Picture(), HasSubstr("/album/200001-1-"));
  EXPECT_FALSE(table.Layer(0, CONNECTING).object);
}

// The letters held for whispers are counted on another's board only, and only while there are some.
TEST_F(GardenBoard, TheWhisperLettersHeldAreCountedOnAnothersBoard) {
  Enter(R"({"item": {"inventory": [{"id": 6262, "count": 2}]}})");
  Tap("BtnGardenChat");
  ASSERT_EQ(TextOf(UI_GARDENCHAT, "TxtTitle"), "我的留言板");
  for (const char* count : {"ImgWhisperCountBg", "TxtWhisperCount"})
    EXPECT_FALSE(At(UI_GARDENCHAT, count).IsVisible()) << count << " on her own board";
  Tap("TbvChatList/0/3");
  ASSERT_EQ(TextOf(UI_GARDENCHAT, "TxtTitle"), "林小鹿的留言板");
  for (const char* count : {"ImgWhisperCountBg", "TxtWhisperCount"})
    EXPECT_TRUE(At(UI_GARDENCHAT, count).IsVisible()) << count;
  EXPECT_EQ(TextOf(UI_GARDENCHAT, "TxtWhisperCount"), "2");

  // Without any, another's board shows no count.
  OnBoth([](core::Core& side) { side.Get<core::Me>().RemoveItem(core::ITEM_ID_GARDEN_WHISPER, 2); });
  Tap("BtnClose");
  Tap("TbvChatList/0/3");
  ASSERT_EQ(TextOf(UI_GARDENCHAT, "TxtTitle"), "林小鹿的留言板");
  for (const char* count : {"ImgWhisperCountBg", "TxtWhisperCount"})
    EXPECT_FALSE(At(UI_GARDENCHAT, count).IsVisible()) << count;
}

TEST_F(GardenBoard, TheOwnBoardIsReadAndRepliedToAndAMessageWrittenAndDeletedOnAFriendsBoard) {
  Enter();
  Tap("BtnGardenChat");
  EXPECT_EQ(TextOf(UI_GARDENCHAT, "TxtTitle"), "我的留言板");
  EXPECT_FALSE(At(UI_GARDENCHAT, "BtnWhisper").IsVisible());
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_THAT(Rows()[0], HasSubstr("你的花园真漂亮！"));
  EXPECT_TRUE(CanTap("TbvChatList/1/3")) << "the owner replies to every writer";

  // The reply opens the writer's own board, where the player writes and takes her message back.
  Tap("TbvChatList/0/3");
  EXPECT_EQ(TextOf(UI_GARDENCHAT, "TxtTitle"), "林小鹿的留言板");
  EXPECT_TRUE(At(UI_GARDENCHAT, "BtnWhisper").IsVisible());
  EXPECT_TRUE(Rows().empty());
  Tap("BtnChatInput");
  Type("来串门啦");
  Tap("BtnChatSend");
  Settle();
  EXPECT_EQ(Sent("send_garden_chat"), List{Json(R"({"account": "200001", "msg": "来串门啦"})")});
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_THAT(Rows()[0], HasSubstr("来串门啦"));
  EXPECT_FALSE(CanTap("TbvChatList/0/3")) << "a visitor never replies";
  Tap("TbvChatList/0/2");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "删除留言");
  EXPECT_EQ(BoxText(), "你确定删除这条留言么，删除后你和好友均无法再看到");
  Tap("确定");
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Sent("clear_garden_chat").size(), 1u);

  // A whisper takes an item, which is bought here.
  Tap("BtnWhisper");
  ASSERT_TRUE(IsOpen(UI_GARDENWHISPER));
  EXPECT_FALSE(IsOpen(UI_GARDENCHAT)) << "the whisper takes the board's place";
  EXPECT_EQ(TextOf(UI_GARDENWHISPER, "TxtTitle"), "与林小鹿的悄悄话");
  EXPECT_FALSE(At(UI_GARDENWHISPER, "TxtVipTips").IsVisible()) << "no free whisper without VIP";
  Tap("BtnChatInput");
  Type("悄悄告诉你");
  Tap("BtnChatSend");
  EXPECT_EQ(BoxText(), "悄悄话信笺数量不足，是否需要购买?");
  Tap("确定");
  ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  Tap("BtnExchange");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "成功购买个了1个悄悄话信笺！");
  EXPECT_EQ(TextOf(UI_GARDENWHISPER, "TxtWhisperCount"), "当前拥有1个悄悄话信笺");
  Tap("BtnChatInput");
  Type("悄悄告诉你");
  Tap("BtnChatSend");
  Settle();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "悄悄话");
  EXPECT_EQ(CloseBox(), "悄悄话发送成功！");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(core::ITEM_ID_GARDEN_WHISPER), 0);

  // Back through the friend's board to the own one, which the owner clears.
  Tap("BtnClose");
  EXPECT_EQ(TextOf(UI_GARDENCHAT, "TxtTitle"), "林小鹿的留言板");
  EXPECT_THAT(Rows().at(0), HasSubstr("悄悄告诉你"));
  Tap("BtnClose");
  EXPECT_EQ(TextOf(UI_GARDENCHAT, "TxtTitle"), "我的留言板");
  Tap("BtnClear");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "清空留言板");
  EXPECT_EQ(BoxText(), "清空留言板后将无法恢复，是否确定清空？");
  Tap("清空");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "清空留言板");
  EXPECT_EQ(CloseBox(), "留言板已清空!");
  EXPECT_TRUE(Rows().empty());
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_GARDENCHAT));
}

// The VIP level gives two free whispers a day, which go before any item; a blank whisper sends nothing, and once the
// free ones are used up and no item is held, the purchase is offered instead.
TEST_F(GardenBoard, FreeWhispersOfTheDayGoFirstAndThenAnItemIsWanted) {
  Enter(R"({"base": {"recharge": 1000}})");
  Tap("BtnGardenChat");
  Tap("TbvChatList/0/3");
  Tap("BtnWhisper");
  ASSERT_TRUE(IsOpen(UI_GARDENWHISPER));
  EXPECT_TRUE(At(UI_GARDENWHISPER, "TxtVipTips").IsVisible());
  EXPECT_EQ(TextOf(UI_GARDENWHISPER, "TxtVipTips"), "会员福利，今日剩余次数2/2");

  Tap("BtnChatInput");
  Type("   ");
  Tap("BtnChatSend");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_EQ(TextOf(UI_GARDENWHISPER, "TxtMsg"), "");
  for (const char* left : {"会员福利，今日剩余次数1/2", "会员福利，今日剩余次数0/2"}) {
    Tap("BtnChatInput");
    Type("悄悄告诉你");
    Tap("BtnChatSend");
    EXPECT_EQ(TextOf(UI_GARDENWHISPER, "TxtVipTips"), left);
    EXPECT_EQ(TextOf(UI_GARDENWHISPER, "TxtMsg"), "");
    Settle();
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "悄悄话");
    EXPECT_EQ(CloseBox(), "悄悄话发送成功！");
  }
  EXPECT_EQ(Sent("send_garden_chat"), (List{Json(R"({"account": "200001", "msg": "悄悄告诉你", "whisper": true})"),
                                            Json(R"({"account": "200001", "msg": "悄悄告诉你", "whisper": true})")}));
  Tap("BtnChatInput");
  Type("再说一句");
  Tap("BtnChatSend");
  EXPECT_EQ(BoxText(), "悄悄话信笺数量不足，是否需要购买?");
  ui().CloseWindow(UI_MSGBOX);
  Tap("BtnChatInput");
  Type("  ");
  Tap("BtnChatSend");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "a blank whisper wants no item either";
  EXPECT_EQ(Sent("send_garden_chat").size(), 2u);
}

// More free whispers used today than the VIP level now gives leaves none, never fewer.
TEST_F(GardenBoard, FreeWhispersUsedBeyondTheDaysShareLeaveNone) {
  Enter(R"({"base": {"recharge": 60},
      "activity": {"garden_whisper": {"count": 2, "time": {"week": 2922, "msec": 266400000}}}})");
  Tap("BtnGardenChat");
  Tap("TbvChatList/0/3");
  Tap("BtnWhisper");
  ASSERT_TRUE(IsOpen(UI_GARDENWHISPER));
  EXPECT_EQ(TextOf(UI_GARDENWHISPER, "TxtVipTips"), "会员福利，今日剩余次数0/1");
}

// A message whose writer the board's answer doesn't describe is left off the board; the others are listed.
TEST_F(GardenBoard, AMessageOfAWriterTheAnswerLeavesOutIsNotListed) {
  Enter();
  core::GardenChatBoard board{.account = ACCOUNT,
                              .chat = {{.id = 1, .account = "200001", .msg = "来串门啦", .time = game().Now()},
                                       {.id = 2, .account = "999999", .msg = "无名来客", .time = game().Now()}}};
  board.info["200001"] = {{.account = "200001", .name = "林小鹿"}};
  server.On(core::action::QUERY_GARDEN_CHAT, [this, board] { server.Send(core::message::QUERY_GARDEN_CHAT, board); });
  Tap("BtnGardenChat");
  Settle();
  ASSERT_EQ(Rows().size(), 1u) << Screen();
  EXPECT_THAT(Rows()[0], HasSubstr("来串门啦"));
}

// The pushes of the server: a message of another player on the own board marks its time, the player's own does not;
// a board is forgotten while it is asked for again, and a clearing of the board held asks for it again.
TEST_F(GardenBoard, ThePushesMarkTheOwnBoardAndRenewTheOneHeld) {
  Enter();
  Garden& garden = game().Get<Garden>();
  const std::string own = core().Get<core::Me>().GetAccount();
  const TimeStamp early = game().Now();
  const auto push = [&](std::string_view writer, TimeStamp at) {
    Receive(
        core::message::SYNC_GARDEN_CHAT,
        {.garden_account = own, .chat = core::GardenChatMessage{.id = 7, .account = std::string(writer), .time = at}});
  };
  garden.QueryGardenChatTime();
  Settle();
  const std::optional<TimeStamp> before = garden.GetLastGardenChatTime();
  push(own, early);
  EXPECT_EQ(garden.GetLastGardenChatTime(), before) << "the player's own message";
  push("200001", early);
  EXPECT_EQ(garden.GetLastGardenChatTime(), early);
  EXPECT_EQ(garden.GetGardenNewChatAccount(), own);

  ASSERT_TRUE(garden.QueryGardenChat(own));
  Settle();
  ASSERT_TRUE(garden.GetGardenChat(own));
  EXPECT_EQ(garden.GetLastGardenChatTime(), std::nullopt) << "the own board read";
  EXPECT_EQ(garden.SendGardenChat("   ", own, false, false), std::nullopt) << "a message of blanks";
  EXPECT_TRUE(Sent("send_garden_chat").empty());
  EXPECT_EQ(garden.GetGardenNewChatAccount(), std::nullopt) << "a board read";
  // A message for another board leaves the one held as it was, and asking for another owner's board finds none.
  const size_t held = garden.GetGardenChat(own)->chat.size();
  Receive(core::message::SYNC_GARDEN_CHAT,
          {.garden_account = "200001", .chat = core::GardenChatMessage{.id = 8, .account = "200002", .time = early}});
  EXPECT_EQ(garden.GetGardenNewChatAccount(), "200001");
  EXPECT_EQ(garden.GetGardenChat("200001"), std::nullopt);
  EXPECT_EQ(garden.GetGardenNewChatAccount(), std::nullopt);
  EXPECT_EQ(garden.GetGardenChat(own)->chat.size(), held);
  server.DelayOnce("query_garden_chat", 3);
  ASSERT_TRUE(garden.QueryGardenChat(own));
  EXPECT_FALSE(garden.GetGardenChat(own)) << "while it is asked for again";
  Wait({.seconds = 4});
  ASSERT_TRUE(garden.GetGardenChat(own));
  const size_t asked = Sent("query_garden_chat").size();
  Receive(core::message::SYNC_GARDEN_CHAT, {.clear_msg = true, .account = "200001"});
  EXPECT_EQ(Sent("query_garden_chat").size(), asked) << "another board was cleared";
  Receive(core::message::SYNC_GARDEN_CHAT, {.clear_msg = true, .account = own});
  EXPECT_EQ(Sent("query_garden_chat").size(), asked + 1);
}

}  // namespace
}  // namespace perlan::client
