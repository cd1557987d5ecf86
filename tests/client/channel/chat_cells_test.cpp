// The lines of public chat, each drawn whole: another's line, the player's own, a horn and a present; and a new line
// brings the list back to the newest.
#include "client/channel/windows.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "host/widgets.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class ChatCells : public Journey {};

// In report mode, newest first: her own line on the right (a plain portrait, the right frame, no report button); a
// present's line in blue with its play button and no report button; a horn with the horn picture and "世界", of rank 1
// since the push gave none; another's line in the bubble style and photo frame she wears.
TEST_F(ChatCells, EachLineIsDrawnByItsKindAndSide) {
  Login(PastGuideSave());
  ui().SaveGuideRecord("scene_effect");
  Wait({.seconds = 2});
  Open(UI_CHANNELCHAT);
  Wait({.seconds = 1});
  const auto push = [this](core::ChannelPush line) {
    Receive(core::message::SYNC_CHANNEL_MSG, core::ChannelFeedItem(std::move(line)));
  };
  push({.account = "200010", .name = "路人", .rank = 6, .msg = "闲聊", .photo_frame = 2, .chat_pop = 2});
  push({.account = "200011", .name = "喊话", .msg = "大家好", .horn = true});
  push({.account = "200012", .name = "送花", .rank = 3, .present_id = 1, .recv_account = ACCOUNT, .recv_name = "我"});
  Tap("BtnChatInput");
  Type("我的话");
  Tap("BtnChatSend");
  Tap("BtnReport");
  const std::string portrait = "2 button \"\" image/ui/player/base_pic_size_3||| at 0.08,0.5";
  const std::string report =
      "15 button \"举报\" image/ui/common/btn_corner_purple_9sprite|image/ui/common/btn_corner_purple_hl_9sprite|| "
      "at 0.92,0.5";
  const auto left = [&](int rank) {
    return Text("1 image image/ui/chat/pic_shade at 0.08,0.5 | ", portrait, " | 4 image image/ui/player/round_rank_",
                rank, "_size_3 at 0.08,0.5 | ");
  };
  const auto badge = [](int rank, std::string_view pop) {
    return Text("6 image image/ui/player/player_rank_", rank, "_size_2 at 0.14,0.8 | 7 image image/ui/chat/pop_", pop,
                " at 0.45,0.45 | 8 image image/ui/chat/pop_", pop == "plain_left" ? "plain" : pop,
                "_arrow at 0.18,0.5 | ");
  };
  EXPECT_THAT(
      At(UI_CHANNELCHAT, "TbvPublicChatList").CellDetails(),
      testing::ElementsAre(
          // On the right only the bubble's arrow is mirrored: the pictures and the words are drawn as they are.
          "TbvPublicChatList/0 0x0.1225: 1 image image/ui/chat/pic_shade at 0.92,0.5 | "
          "2 image image/ui/player/base_pic_size_3 at 0.92,0.5 | "
          "4 image image/ui/player/round_rank_1_size_3 at 0.92,0.5 | "
          "6 image image/ui/player/player_rank_1_size_2 at 0.86,0.8 | "
          "7 image image/ui/chat/pop_plain_right at 0.55,0.45 | "
          "8 image image/ui/chat/pop_plain_arrow at 0.82,0.5 scale -1 | "
          "10 text \"小星\" #87442B font 1 right at 0.8,0.2 | "
          "12 text \"我的话\" #87442B font 1 right at 0.55,0.6",
          Text("TbvPublicChatList/1 0x0.1225: ", left(3), badge(3, "plain_left"),
               "10 text \"送花\" #87442B font 1 left at 0.2,0.2 | "
               "12 text \"送花送给我一束玫瑰，满屋都是花香！\" #1E90FF font 1 left at 0.45,0.6 | "
               "13 button \"点击播放\" image/ui/common/btn_size_1_9sprite|image/ui/common/btn_size_1_hl_9sprite|"
               "image/ui/common/btn_size_1_hl_9sprite| at 0.8,0.6"),
          Text(
              "TbvPublicChatList/2 0x0.16125: ", left(1), badge(1, "plain_left"),
              "10 text \"喊话\" #87442B font 1 left at 0.2,0.2 | 12 text \"大家好\" #87442B font 1 left at 0.45,0.6 | ",
              report,
              " | 16 image image/ui/item/collect_stuff_icon_46_size_1 at 0.5,0.2 scale 0.7 | "
              "17 text \"世界\" #87442B font 1 left at 0.55,0.2"),
          Text("TbvPublicChatList/3 0x0.1225: ", left(6), "5 image frame_starlight_size_3 at 0.08,0.5 | ",
               badge(6, "daisy"), "9 image image/ui/chat/pop_daisy_adorn at 0.7,0.2 | ",
               "10 text \"路人\" #87442B font 1 left at 0.2,0.2 | 12 text \"闲聊\" #87442B font 1 left at 0.45,0.6 | ",
               report)));
}

// She has scrolled down the list; a line that comes brings it back to the top, where the newest stands.
TEST_F(ChatCells, ANewLineBringsTheListBackToTheNewest) {
  Login(PastGuideSave());
  ui().SaveGuideRecord("scene_effect");
  Wait({.seconds = 2});
  Open(UI_CHANNELCHAT);
  Wait({.seconds = 1});
  const auto push = [this](std::string msg) {
    Receive(core::message::SYNC_CHANNEL_MSG,
            core::ChannelFeedItem(core::ChannelPush{.account = "200010", .name = "路人", .msg = std::move(msg)}));
  };
  for (int line = 1; line <= 6; ++line) push(Text("第", line, "句"));
  const standin::Control& list = At(UI_CHANNELCHAT, "TbvPublicChatList");
  auto* scrolled = dynamic_cast<host::CellsWidget*>(const_cast<standin::Control*>(&list));
  ASSERT_TRUE(scrolled);
  scrolled->ScrollTo(4);
  ASSERT_EQ(list.Content(), "4");
  push("最新的一句");
  EXPECT_EQ(list.Content(), "0");
  EXPECT_THAT(list.Cells().at(0), HasSubstr("最新的一句"));
}

}  // namespace
}  // namespace perlan::client
