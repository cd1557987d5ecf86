// Public chat keeps a pace: a line within ten seconds of the last one is refused with a box and sent nowhere.
#include "client/channel/windows.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class ChatPace : public Journey {};

TEST_F(ChatPace, ALineWaitsTenSecondsAfterTheLast) {
  Login(PastGuideSave());
  ui().SaveGuideRecord("scene_effect");
  Wait({.seconds = 2});
  Open(UI_CHANNELCHAT);
  const auto type = [this](std::string_view text) {
    Tap("BtnChatInput");
    Type(text);
  };
  type("第一句");
  Tap("BtnChatSend");
  ASSERT_EQ(Sent("send_channel_msg").size(), 1u);
  const auto waitUntil = [this](Number seconds) {
    const std::optional<TimeStamp> last = core().Get<core::Me>().GetLastChannelMsgTime();
    ASSERT_TRUE(last);
    host.Wait(seconds - Time::CalcTimeStampDiff(game().Now(), *last));
    ASSERT_EQ(Time::CalcTimeStampDiff(game().Now(), *last), seconds);
  };
  // A thousandth of a second early the line stays typed; once the box is closed it goes.
  type("第二句");
  waitUntil(core::CHANNEL_INTERVAL_LIMIT - 0.001);
  Tap("BtnChatSend");
  EXPECT_EQ(TitledBox(host), Titled("提示", "您发送消息的速度过快，请稍后再试"));
  CloseBox();
  EXPECT_EQ(Sent("send_channel_msg").size(), 1u);
  EXPECT_EQ(TextOf(UI_CHANNELCHAT, "TxtMsg"), "第二句");
  Tap("BtnChatSend");
  EXPECT_EQ(Sent("send_channel_msg").size(), 2u);
  // At the tenth second to the thousandth it goes at once.
  type("第三句");
  waitUntil(core::CHANNEL_INTERVAL_LIMIT);
  Tap("BtnChatSend");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_EQ(Sent("send_channel_msg").size(), 3u);
}

}  // namespace
}  // namespace perlan::client
