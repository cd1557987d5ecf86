// A horn that the server could not broadcast: its reason in a box, and the horn given back on the horn's screen.
#include "client/channel/windows.h"
#include "core/item/constants.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class HornFailure : public Journey {
 protected:
  void Say(std::string_view text) {
    Tap("BtnChatInput");
    Type(text);
    Tap("BtnChatSend");
  }
};

TEST_F(HornFailure, TheReasonShowsAndTheHornComesBackOnItsScreen) {
  Login(PastGuideSave());
  ui().SaveGuideRecord("scene_effect");
  OnBoth([](core::Core& core) { core.me.AddItem(core::ITEM_ID_CHANNEL_HORN, 1); });
  server.On(core::action::SEND_CHANNEL_MSG, [this](const core::ChannelPost& post) {
    server.Send(core::message::SEND_CHANNEL_MSG, {.account = server.account(),
                                                  .msg = "喇叭暂时无法使用",
                                                  .horn = post.horn,
                                                  .send_fail = true,
                                                  .time = server.Now()});
  });
  Open(UI_CHANNELHORN);
  EXPECT_EQ(TextOf(UI_CHANNELHORN, "TxtHornCount"), "当前拥有1个大喇叭");
  Say("没人听得见");
  EXPECT_EQ(TitledBox(host), (Titled{"提示", "喇叭暂时无法使用"}));
  CloseBox();
  EXPECT_EQ(core().me.GetChannelHornCount(), 1);
  EXPECT_EQ(TextOf(UI_CHANNELHORN, "TxtHornCount"), "当前拥有1个大喇叭");
}

}  // namespace
}  // namespace perlan::client
