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

// An item horn comes back as an item, a VIP's free horn of the day as one more free horn left.
TEST_F(HornFailure, TheReasonShowsAndTheHornComesBackOnItsScreen) {
  const struct {
    const char* save;
    const char* vip;
  } cases[] = {{"{}", nullptr}, {R"({"base": {"recharge": 2000}})", "会员福利，今日剩余次数2/2"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.save);
    Login(PastGuideSave(each.save));
    ui().SaveGuideRecord("scene_effect");
    OnBoth([](core::Core& core) { core.me.AddItem(core::ITEM_ID_CHANNEL_HORN, 1); });
    server.On(core::action::SEND_CHANNEL_MSG, [this](const core::ChannelPost& post) {
      server.Send(core::message::SEND_CHANNEL_MSG, {.account = server.account(),
                                                    .msg = "喇叭暂时无法使用",
                                                    .horn = post.horn,
                                                    .send_fail = true,
                                                    .horn_free = post.horn_free,
                                                    .time = server.Now()});
    });
    Open(UI_CHANNELHORN);
    EXPECT_EQ(TextOf(UI_CHANNELHORN, "TxtHornCount"), "当前拥有1个大喇叭");
    Say("没人听得见");
    EXPECT_EQ(TitledBox(host), (Titled{"提示", "喇叭暂时无法使用"}));
    CloseBox();
    EXPECT_EQ(core().me.GetChannelHornCount(), 1);
    EXPECT_EQ(TextOf(UI_CHANNELHORN, "TxtHornCount"), "当前拥有1个大喇叭");
    if (each.vip) EXPECT_EQ(TextOf(UI_CHANNELHORN, "TxtVipTips"), each.vip);
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
