// The two sides of a conversation: the peer's line has her portrait as a button to her card and its bubble from the
// left, the own line a plain portrait and its bubble from the right, the arrow and the adornment turned to match.
#include "client/chat/chat.h"
#include "client/chat/windows.h"
#include "client/lbs/windows.h"
#include "client/msg/windows.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/player/profile_protocol.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr char PEER[] = "001002";
constexpr int PORTRAIT = 1, SHADE = 3, BUBBLE = 7, ARROW = 8, ADORN = 9;

class MessageChatSides : public Journey {
 protected:
  void SetUp() override { server.AddPlayer(PEER, RichSave(R"({"name": "陈安娜"})")); }
};

TEST_F(MessageChatSides, EachSideHasItsPortraitAndItsBubbleTurnedItsWay) {
  Login(PastGuideSave());
  server.On(core::action::ACCOUNT_PROFILE, [this](const std::string&) {
    server.Send(core::message::ACCOUNT_PROFILE, core::PlayerProfile{.photo_frame = 2, .chat_pop = 2});
  });
  Receive(core::message::RECV_CHAT, {{PEER, {.name = "陈安娜", .list = {{.msg = "你好", .time = game().Now()}}}}});
  Open(UI_MESSAGECHAT, {.sAccount = PEER, .sName = "陈安娜"});
  Tap("BtnInput");
  Type("你也好");
  Tap("BtnSend");
  const standin::Control& list = At(UI_MESSAGECHAT, "TbvChatList");
  ASSERT_EQ(list.Cells().size(), 2u);
  // Row 0 is the own line, row 1 the peer's.
  EXPECT_TRUE(std::holds_alternative<host::CellImage>(*list.Layer(0, PORTRAIT).object));
  EXPECT_TRUE(std::holds_alternative<host::CellButton>(*list.Layer(1, PORTRAIT).object));
  for (const int row : {0, 1}) EXPECT_EQ(list.Layer(row, SHADE).Picture(), "image/ui/chat/pic_shade") << row;
  const host::Placement own = list.Layer(0, BUBBLE).placement, peer = list.Layer(1, BUBBLE).placement;
  EXPECT_EQ(own.x, 0.8);
  EXPECT_EQ(own.anchorX, 1.0);
  EXPECT_EQ(peer.x, 0.2);
  EXPECT_EQ(peer.anchorX, 0.0);
  EXPECT_GT(peer.width, 0);
  EXPECT_GT(peer.height, 0);
  // The peer's daisy bubble: its arrow and adornment on her side, unturned; the adornment past the bubble's width.
  EXPECT_EQ(list.Layer(1, ARROW).placement.x, 0.2);
  EXPECT_EQ(list.Layer(1, ARROW).placement.scale, 1);
  EXPECT_THAT(list.Layer(1, ADORN).Picture(), HasSubstr("pop_daisy_adorn"));
  EXPECT_EQ(list.Layer(1, ADORN).placement.x, 0.2 + peer.width);
  EXPECT_EQ(list.Layer(1, ADORN).placement.scale, 1);

  // Only the peer's portrait opens her card; the own one is no button.
  ui().CloseWindow(UI_MESSAGECHAT);
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddChatPop(2, false); });
  Open(UI_MESSAGECHAT, {.sAccount = PEER, .sName = "陈安娜"});
  const standin::Control& again = At(UI_MESSAGECHAT, "TbvChatList");
  // The own daisy bubble: its arrow and adornment turned to the right, the adornment before the bubble's width.
  const host::Placement mine = again.Layer(0, BUBBLE).placement;
  EXPECT_EQ(again.Layer(0, ARROW).placement.x, 0.8);
  EXPECT_EQ(again.Layer(0, ARROW).placement.scale, -1);
  EXPECT_EQ(again.Layer(0, ADORN).placement.x, 0.8 - mine.width);
  EXPECT_EQ(again.Layer(0, ADORN).placement.scale, -1);
  EXPECT_FALSE(CanTap("TbvChatList/0/1"));
  Tap("TbvChatList/1/1");
  ASSERT_TRUE(IsOpen(UI_LBSDETAILINFO));
  EXPECT_TRUE(IsOpen(UI_MESSAGECHAT));
}

// A chat opened from another window closes that one.
TEST_F(MessageChatSides, TheWindowItCameFromCloses) {
  Login(PastGuideSave());
  ui().CloseOtherWindow();
  Open(UI_MSG);
  ASSERT_TRUE(IsOpen(UI_MSG));
  Open(UI_MESSAGECHAT, {.sAccount = PEER, .sName = "陈安娜", .sLastUI = UI_MSG});
  EXPECT_FALSE(IsOpen(UI_MSG));
  EXPECT_TRUE(IsOpen(UI_MESSAGECHAT));
}

}  // namespace
}  // namespace perlan::client
