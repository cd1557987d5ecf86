// The horn's screen: the checks before a horn goes, and a horn that the server could not broadcast, whose reason shows
// in a box and whose horn comes back.
#include "client/channel/windows.h"
#include "core/item/constants.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class HornSend : public Journey {
 protected:
  void Say(std::string_view text) {
    Tap("BtnChatInput");
    Type(text);
    Tap("BtnChatSend");
  }
};

// An item horn comes back as an item, a VIP's free horn of the day as one more free horn left.
TEST_F(HornSend, TheReasonShowsAndTheHornComesBackOnItsScreen) {
  const struct {
    const char* save;
    const char* vip;
  } cases[] = {{"{}", nullptr}, {R"({"base": {"recharge": 2000}})", "会员福利，今日剩余次数2/2"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.save);
    Login(PastGuideSave(each.save));
    ui().SaveGuideRecord("scene_effect");
    OnBoth([](core::Core& core) { core.Get<core::Me>().AddItem(core::ITEM_ID_CHANNEL_HORN, 1); });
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
    EXPECT_EQ(core().Get<core::Me>().GetChannelHornCount(), 1);
    EXPECT_EQ(TextOf(UI_CHANNELHORN, "TxtHornCount"), "当前拥有1个大喇叭");
    if (each.vip) EXPECT_EQ(TextOf(UI_CHANNELHORN, "TxtVipTips"), each.vip);
    Logout();
  }
}

// A horn keeps the public chat's pace and level: a second one within the interval, or one from a player below the level
// who is no VIP, gets its box, goes nowhere and leaves the typed line as it was.
TEST_F(HornSend, TheHornKeepsThePaceAndTheLevelOfTheChat) {
  const struct {
    int level;
    const char* first;  // a horn sent just before, if any
    std::string box;
  } cases[] = {
      {core::CHANNEL_REQUIRE_LEVEL, "先来一个", "您发送消息的速度过快，请稍后再试"},
      {core::CHANNEL_REQUIRE_LEVEL - 1, nullptr, Text(core::CHANNEL_REQUIRE_LEVEL, "级以上才能在公聊中发言。")},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.level);
    Login(PastGuideSave(Text(R"({"base": {"level": )", each.level, "}}")));
    OnBoth([](core::Core& core) { core.Get<core::Me>().AddItem(core::ITEM_ID_CHANNEL_HORN, 2); });
    Open(UI_CHANNELHORN);
    if (each.first) Say(each.first);
    const size_t sent = Sent("send_channel_msg").size();
    Say("还想再说");
    EXPECT_EQ(TitledBox(host), (Titled{"提示", each.box}));
    CloseBox();
    EXPECT_EQ(Sent("send_channel_msg").size(), sent);
    EXPECT_EQ(TextOf(UI_CHANNELHORN, "TxtMsg"), "还想再说");
    EXPECT_EQ(core().Get<core::Me>().GetChannelHornCount(), each.first ? 1 : 2);
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
