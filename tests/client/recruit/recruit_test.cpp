// A junior finds a senior by his number, he takes her up in his mailbox, and claims the reward that her level brings.
#include "client/recruit/recruit.h"
#include "client/msg/windows.h"
#include "client/recruit/windows.h"
#include "client/reward/windows.h"
#include "client/ui/windows.h"
#include "core/me/me.h"
#include "support/client/journey.h"
#include "support/client/two_players.h"

namespace perlan::client {
namespace {

using testing::HasSubstr;

class Recruitment : public TwoPlayers {
 protected:
  static bool IsOpen(PlayerPhone& phone, WindowKey window) { return phone.host.windows.IsFrameOpen(window.name); }
  static std::string Box(PlayerPhone& phone) {
    return IsOpen(phone, UI_MSGBOX) ? phone.host.windows.At(UI_MSGBOX.name, "TxtMsg").Content() : "";
  }
  static std::string TextOf(PlayerPhone& phone, WindowKey window, std::string_view control) {
    return phone.host.windows.At(window.name, control).Content();
  }
};

TEST_F(Recruitment, AJuniorFoundByNumberIsTakenUpInTheMailboxAndTheSeniorClaimsHisReward) {
  a.Login(test::PastGuideSave(R"({"name": "小星", "base": {"level": 12}})"));
  b.Login(test::PastGuideSave(R"({"name": "学姐", "base": {"level": 40}})"));
  a.host.lobby().ChangeSocial(a.account, [](standin::SocialRecord& record) {
    record.album = {{.url = "https://gone.perlan.test/portrait-?.jpg", .portrait = true, .audit = true}};
  });
  for (PlayerPhone* phone : {&a, &b}) phone->game().Get<Ui>().CloseWindow(UI_MSGBOX);
  a.game().Get<Ui>().OpenWindow(UI_RECRUIT);
  SettleBoth();
  EXPECT_THAT(a.Screen(), HasSubstr("还没有前辈"));
  a.Tap("BtnRecruit");
  ASSERT_TRUE(IsOpen(a, UI_RECRUITED));
  a.Tap("BtnAccount");
  ASSERT_EQ(a.driver.Type("12345"), std::nullopt);
  a.Tap("BtnAction");
  EXPECT_EQ(Box(a), "玩家编号是6位数字，请重新输入。");
  a.Tap("确定");
  a.Tap("BtnAccount");
  ASSERT_EQ(a.driver.Type(b.account), std::nullopt);
  a.Tap("BtnAction");
  SettleBoth();
  EXPECT_THAT(a.Screen(), HasSubstr("学姐"));
  a.Tap("TbvList/0/18");
  SettleBoth();
  EXPECT_EQ(Box(a), "成功申请接受学姐的招募，请耐心等待他的回应！");
  EXPECT_FALSE(IsOpen(a, UI_RECRUITED));
  a.Tap("确定");

  // The senior takes her up in his mailbox, which waits for the deal behind the waiting screen.
  b.Tap("BtnMsgNotify");
  SettleBoth();
  EXPECT_THAT(b.Screen(), HasSubstr("小星想要接受您的招募"));
  b.Tap("TbvGamMsgList/0");
  b.Tap("招募");
  SettleBoth();
  EXPECT_EQ(Box(b), "成功招募小星！");
  b.Tap("确定");
  EXPECT_THAT(b.Screen(), Not(HasSubstr("小星想要接受您的招募")));
  b.Tap("BtnClose");

  // His screen lists her with his allowance, and the first reward can be claimed. Her portrait can't be fetched, so
  // her row keeps the placeholder under the loading mark.
  b.game().Get<Ui>().OpenWindow(UI_RECRUIT);
  SettleBoth();
  EXPECT_THAT(b.Screen(), HasSubstr("-----我招募的玩家（1/3）-----"));
  const std::vector<std::string> juniors = b.host.windows.At(UI_RECRUIT.name, "TbvRecruit1").Cells(true);
  ASSERT_EQ(juniors.size(), 1u);
  EXPECT_THAT(juniors[0], HasSubstr("base_pic_size_3"));
  EXPECT_THAT(juniors[0], HasSubstr("network_connect_size_3"));
  // Touching her row shows her figure and name.
  EXPECT_FALSE(b.host.windows.At(UI_RECRUIT.name, "TxtName").IsVisible());
  b.Tap("TbvRecruit1/0");
  EXPECT_TRUE(b.host.windows.At(UI_RECRUIT.name, "AvtLeader").IsVisible());
  EXPECT_EQ(TextOf(b, UI_RECRUIT, "TxtName"), "小星");
  EXPECT_EQ(b.game().Get<Recruit>().GetRewardCount(), 1);
  EXPECT_EQ(TextOf(b, UI_RECRUIT, "TxtRewardUnread"), "1");
  b.Tap("BtnReward");
  ASSERT_TRUE(IsOpen(b, UI_RECRUIT_REWARD));
  const Number money1 = b.core().Get<core::Me>().GetBaseAttrib().nMoney1;
  b.Tap("TbvBase/0/10");
  SettleBoth();
  EXPECT_TRUE(IsOpen(b, UI_BONUS));
  EXPECT_EQ(b.host.windows.At(UI_BONUS.name, "ImgBonus_Icon").Content(), "image/ui/common/money1_reward_size_2");
  EXPECT_EQ(TextOf(b, UI_BONUS, "TxtBonus"), "现金 ×1000");
  EXPECT_EQ(b.core().Get<core::Me>().GetBaseAttrib().nMoney1, money1 + 1000);
  EXPECT_EQ(b.game().Get<Recruit>().CheckReward(1), false);
  EXPECT_EQ(b.game().Get<Recruit>().GetRewardCount(), 0);

  // Her own screen shows her senior; she can apply to nobody else.
  a.game().Get<Ui>().CloseOtherWindow();
  a.game().Get<Ui>().OpenWindow(UI_RECRUIT);
  a.host.Wait(61);
  SettleBoth();
  EXPECT_THAT(a.Screen(), HasSubstr("学姐"));
  a.Tap("BtnRecruit");
  EXPECT_EQ(Box(a), "您已经接受了学姐的招募，无法再接受招募！");
}

}  // namespace
}  // namespace perlan::client
