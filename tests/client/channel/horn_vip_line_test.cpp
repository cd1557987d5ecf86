#include "client/channel/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class HornVipLine : public Journey {};

// The horn window's line of free VIP horns shows only to a player whose VIP level grants some a day: none below VIP 2,
// one from it, two from VIP 4.
TEST_F(HornVipLine, TheFreeHornsLineShowsOnlyToAVipWhoHasThem) {
  const struct {
    const char* save;
    const char* line;  // none where it is hidden
  } cases[] = {{"{}", nullptr},
               {R"({"base": {"recharge": 60}})", nullptr},
               {R"({"base": {"recharge": 300}})", "会员福利，今日剩余次数1/1"},
               {R"({"base": {"recharge": 2000}})", "会员福利，今日剩余次数2/2"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.save);
    Login(PastGuideSave(each.save));
    ui().SaveGuideRecord("scene_effect");
    Open(UI_CHANNELHORN);
    EXPECT_EQ(At(UI_CHANNELHORN, "TxtVipTips").IsVisible(), each.line != nullptr);
    if (each.line) EXPECT_EQ(TextOf(UI_CHANNELHORN, "TxtVipTips"), each.line);
    EXPECT_EQ(TextOf(UI_CHANNELHORN, "TxtHornCount"), "当前拥有0个大喇叭");
    EXPECT_EQ(TextOf(UI_CHANNELHORN, "TxtTips"),
              "使用大喇叭，把想说的内容告诉大家，会迅速显示在主屏幕。成为会员能享受每日免费喇叭的福利。");
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
