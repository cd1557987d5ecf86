#include "client/avatar/avatar.h"
#include "client/avatar/windows.h"
#include "client/estimate/estimate.h"
#include "client/estimate/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/share/windows.h"
#include "core/estimate/estimate.h"
#include "core/estimate/record.h"
#include "core/share/share.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int CAMPUS = 1;
constexpr int ORDER_BUTTON = 21;  // the tag of a row's order button

class Shoot : public Journey {
 protected:
  void Enter(std::string_view changes = "{}") {
    Value save = Patched(PastGuideSave(R"({"scene": "sh_magazine", "base": {"energy": 100}})"), Json(changes));
    save.AsRecord()->Set("costume", SampleJson("server/saves/veteran.json")["costume"]);
    Login(save);
    Wait({.seconds = 5});
  }

  int RowOf(int themeId) {
    int row = 0;
    for (const EstimateListEntry& entry : game().estimate.GetEstimateList()) {
      if (entry.nBabySex) continue;
      if (entry.nEstimateId == themeId) return row;
      ++row;
    }
    return -1;
  }

  const core::EstimateShoot* Booked() { return core().me.GetCurrentEstimate(); }
};

TEST_F(Shoot, ThenAQuickShoot) {
  Enter(R"({"item": {"inventory": [{"id": 701, "count": 1}]}})");
  Tap("npc/7");
  Tap("拍摄杂志封面");
  ASSERT_TRUE(IsOpen(UI_ORDERESTIMATE)) << Screen();
  Tap(Text("TbvRoleList/", RowOf(CAMPUS), "/", ORDER_BUTTON));
  EXPECT_EQ(BoxText(), "确认要预定这期拍摄吗？");
  Tap("确定");
  ASSERT_TRUE(Booked());
  EXPECT_THAT(BoxText(), HasSubstr("您已经成功预约复古校园"));
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_ORDERESTIMATE));
  EXPECT_FALSE(CanTap("door/sh_magazine_studio"));

  Tap("npc/7");
  EXPECT_THAT(Screen(), HasSubstr("复古校园"));
  Tap("知道了");
  ASSERT_TRUE(Booked()->bTips);
  // Once briefed, the manager also offers to give the shoot up.
  Tap("npc/7");
  EXPECT_TRUE(CanTap("放弃本次拍摄")) << Screen();
  Tap("知道了");
  Wait({.seconds = 1});
  Tap("door/sh_magazine_studio");
  Wait({.seconds = 5});
  ASSERT_EQ(game().scene.GetCurrentScene(), "sh_magazine_studio") << Screen();

  Tap("npc/138");
  Tap("准备好了，去换衣");
  ASSERT_TRUE(IsOpen(UI_AVATAR));
  ui().CloseWindow(UI_AVATAR);
  // What the wardrobe submits in shoot mode.
  core::WornList outfit = core().me.GetWearing();
  for (const int piece : {190003, 410003}) outfit = game().avatar.ApplyCostume(outfit, piece);
  ASSERT_TRUE(game().estimate.DoEstimate(outfit, std::nullopt));
  EXPECT_FALSE(CanTap("door/sh_magazine"));
  Wait({.seconds = 30});
  ASSERT_TRUE(IsOpen(UI_ESTIMATE)) << Screen();
  Tap("BtnOk");
  EXPECT_FALSE(Booked());
  const core::EstimateHistory* history = core().me.GetEstimateHistory(CAMPUS);
  ASSERT_TRUE(history);
  EXPECT_EQ(history->nMaxStar, core::ESTIMATE_STAR_MAX);
  EXPECT_TRUE(CanTap("door/sh_magazine"));
  Tap("drops");

  Tap("door/sh_magazine");
  Wait({.seconds = 5});
  game().estimate.QuickEstimate(CAMPUS);
  Settle();
  EXPECT_FALSE(Booked());
  EXPECT_EQ(core().me.GetItemCount(701), 0);
  EXPECT_EQ(core().me.GetEstimateHistory(CAMPUS)->nMaxStar, core::ESTIMATE_STAR_MAX);
}

// All by taps: booked at the manager, briefed, dressed in the wardrobe and rated five stars; then shot again at once
// with a quick card from the booking screen's quick mode.
TEST_F(Shoot, ByTapsThenAQuickShoot) {
  constexpr int SEASIDE = 2;
  constexpr int QUICK_CARD = 701;
  Enter(R"({"item": {"inventory": [{"id": 701, "count": 1}]}})");
  Tap("npc/7");
  Tap("拍摄杂志封面");
  Tap(Text("TbvRoleList/", RowOf(SEASIDE), "/", ORDER_BUTTON));
  Tap("确定");
  EXPECT_THAT(BoxText(), HasSubstr("您已经成功预约海边假日"));
  Tap("确定");
  Tap("npc/7");
  Tap("知道了");
  Wait({.seconds = 1});
  Tap("door/sh_magazine_studio");
  Wait({.seconds = 5});

  Tap("npc/138");
  Tap("准备好了，去换衣");
  ASSERT_TRUE(IsOpen(UI_AVATAR));
  for (const std::string_view piece : {"海风", "绑带", "草编"}) {
    Tap("BtnInputName");
    Type(piece);
    Tap("GrdSearch/0");
    Tap("BtnCancel");
  }
  const Number cash = core().me.GetBaseAttrib().nMoney1;
  Tap("BtnReady");
  Tap("立即购买");
  EXPECT_EQ(cash - core().me.GetBaseAttrib().nMoney1, 1700);
  EXPECT_FALSE(CanTap("door/sh_magazine"));
  Wait({.seconds = 30});
  ASSERT_TRUE(IsOpen(UI_ESTIMATE)) << Screen();
  EXPECT_EQ(core().me.GetEstimateHistory(SEASIDE)->nMaxStar, core::ESTIMATE_STAR_MAX);
  Tap("BtnOk");
  Tap("drops");
  EXPECT_TRUE(CanTap("door/sh_magazine"));
  // After five stars the director only chats.
  EXPECT_THAT(Screen(), HasSubstr("<chatpop> (npc/138)"));

  Tap("door/sh_magazine");
  Wait({.seconds = 5});
  Tap("npc/7");
  Tap("闪拍");
  Tap(Text("TbvRoleList/", RowOf(SEASIDE), "/", ORDER_BUTTON));
  EXPECT_EQ(BoxText(), "发现有未使用的通用快速卡,请选择是否使用？(拥有1张)");
  const Number fame = core().me.GetBaseAttrib().nFame;
  Tap("使用");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();

  EXPECT_TRUE(IsOpen(UI_ORDERESTIMATE));
  EXPECT_EQ(core().me.GetItemCount(QUICK_CARD), 0);
  // One reward at a time.
  for (int shown = 0; IsOpen(UI_RECVREWARD) && shown < 5; ++shown) Tap("BtnOk");
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  // Its rewards are picked up as soon as they were shown.
  EXPECT_GT(core().me.GetBaseAttrib().nFame, fame);
  EXPECT_FALSE(Booked());
}

TEST_F(Shoot, ARefusedOutfitLeavesTheWayOut) {
  Enter(R"({"scene": "sh_magazine_studio"})");
  ASSERT_EQ(game().scene.GetCurrentScene(), "sh_magazine_studio");
  EXPECT_FALSE(game().estimate.DoEstimate(std::nullopt, std::nullopt));
  EXPECT_TRUE(CanTap("door/sh_magazine"));
  EXPECT_THAT(Screen(), HasSubstr("(npc/138)"));
}

TEST_F(Shoot, ASharedCoverEarnsTheDaysShareReward) {
  Enter();
  host.phone.shareOutcome = host::ShareStatus::Shared;
  Open(UI_ESTIMATESHARE, {.tbNewsInfo = core::NewsRecord{.nType = core::NEWS_ESTIMATE, .nEstimateId = CAMPUS}});
  ASSERT_TRUE(At(UI_ESTIMATESHARE, "ImgBonus").IsVisible());
  EXPECT_EQ(TextOf(UI_ESTIMATESHARE, "TxtBonusCount"), "3");
  Tap("BtnWeibo");
  EXPECT_EQ(BoxText(), "分享成功");
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_ESTIMATESHARE));
  EXPECT_EQ(core().share.GetNextDailyReward(core::SHARE_DAILY_REWARD_JOB, game().Now())->reward_money1, 100);
  ASSERT_EQ(host.phone.shares.size(), 1u);
  EXPECT_EQ(host.phone.shares[0].platform, 3);
}

TEST_F(Shoot, ARecruitmentShareEarnsNothing) {
  Enter();
  host.phone.shareOutcome = host::ShareStatus::Shared;
  Open(UI_ESTIMATESHARE, {.sWnd = "UI_RECRUIT"});
  EXPECT_FALSE(At(UI_ESTIMATESHARE, "ImgBonus").IsVisible());
  EXPECT_EQ(TextOf(UI_ESTIMATESHARE, "TxtAccount"), Text("ID：", core().me.GetAccount()));
  Tap("BtnWeChat");
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_ESTIMATESHARE));
  EXPECT_THAT(host.phone.shares[0].text, HasSubstr("#珀岚学院#"));
}

TEST_F(Shoot, TheManagerSellsAnExtraShootOnceTheFreeOnesAreUsedUp) {
  Enter(R"({"estimate": {"count": 5, "time": {"week": 2922, "msec": 266400000}}})");
  Tap("npc/7");
  EXPECT_THAT(Screen(), HasSubstr("今天的免费拍摄次数已经用完了"));
  Tap("BtnChatBg");
  Tap("拍摄杂志封面");
  EXPECT_EQ(BoxText(), Text("你确定花费", core::ESTIMATE_DEPOSIT, "钻石拍摄杂志封面吗？"));
  Tap("取消");
  EXPECT_FALSE(IsOpen(UI_ORDERESTIMATE));
  EXPECT_FALSE(core().me.IsEstimateDeposit());
  Tap("npc/7");
  Tap("BtnChatBg");
  Tap("拍摄杂志封面");
  Tap("确定");
  EXPECT_TRUE(core().me.IsEstimateDeposit());
  EXPECT_TRUE(IsOpen(UI_ORDERESTIMATE));
}

TEST_F(Shoot, AManOnlyHearsFarewell) {
  Enter(R"({"sex": 2})");
  Tap("npc/7");
  EXPECT_THAT(Screen(), HasSubstr("再见"));
  EXPECT_THAT(Screen(), Not(HasSubstr("拍摄杂志封面")));
}

// The stars come one by one; two kinds of reward take the two-row controls, cash first.
TEST_F(Shoot, TheResultShowsItsStarsThenTheRewards) {
  Enter();
  bool ended = false;
  Open(UI_ESTIMATE, {.tbReward = {.nStar = 1, .nMoney1 = 300, .nFame = 25, .nAdviserReward = 0.1},
                     .fnCallback = [&ended] { ended = true; }});
  Wait({.seconds = 2});
  EXPECT_TRUE(At(UI_ESTIMATE, "ImgStar1").IsVisible());
  EXPECT_FALSE(At(UI_ESTIMATE, "ImgStar2").IsVisible());
  EXPECT_EQ(TextOf(UI_ESTIMATE, "TxtTwoReward1"), "300");
  EXPECT_THAT(TextOf(UI_ESTIMATE, "TxtTwoReward2"), HasSubstr("+3"));
  EXPECT_EQ(TextOf(UI_ESTIMATE, "TxtAdviserReward"), "10%");
  EXPECT_FALSE(At(UI_ESTIMATE, "TxtTips").IsVisible());
  Tap("BtnOk");
  EXPECT_TRUE(ended);
  // 25 and the bonus of 3, in piles.
  EXPECT_THAT(Screen(), HasSubstr("+20名望 <fame2>"));
  EXPECT_THAT(Screen(), HasSubstr("+3名望 <fame1>"));
}

// The free shoot again lets its player skip the briefing that she heard before; the next role on the device has heard
// none of hers.
TEST_F(Shoot, AShootAgainLeavesNoWayPastTheBriefingForTheNextRole) {
  Enter(R"({"scene": "sh_magazine_studio", "estimate": {"current": {"id": 1}}})");
  game().estimate.SetAgainFlag(true);
  Logout();
  Enter(R"({"scene": "sh_magazine_studio", "estimate": {"current": {"id": 1}}})");
  ASSERT_EQ(game().scene.GetCurrentScene(), "sh_magazine_studio") << Screen();
  Tap("npc/138");
  Tap("准备好了，去换衣");
  EXPECT_FALSE(IsOpen(UI_AVATAR));
  EXPECT_THAT(Screen(), HasSubstr("先去找主编听听这期的拍摄要求"));
}

}  // namespace
}  // namespace perlan::client
