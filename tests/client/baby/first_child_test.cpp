/*
 * Plays the way from a married player's first prayer at the temple to a child living at home,
 * through the same taps a player makes. Each test builds a save with Family, enters it, goes to
 * the temple and presses controls, then compares the prayer screen and the message boxes with the
 * state the core holds. The order matters: a wish filled to 200 has to be fulfilled before the
 * baby appears, and the baby has to be there before it can be adopted. Several tests set the clock
 * by waiting relative to the last free prayer, because the cooldown runs in game time.
 */
#include "client/baby/baby.h"
#include "client/baby/windows.h"
#include "client/ibshop/windows.h"
#include "client/pray/windows.h"
#include "client/reward/windows.h"
#include "client/scene/windows.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/baby/baby.h"
#include "core/me/babies.h"
#include "core/me/me.h"
#include "core/pray/pray.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

// Married to star 1; home 4 is the Los Angeles home.
std::string Family(int favorLevel, std::string_view more = "") {
  // The extra text lands right after the home list and before the closing brace, so it has to
  // start with a comma and hold whole JSON members, such as a "pray" or "base" record.
  return Text(R"({"star": {"list": [{"id": 1, "favor": 1300, "favor_lv": )", favorLevel,
              R"(, "married": true, "active_time": {"week": 2922, "msec": 266400000},
                  "check": {"week": 2922, "msec": 266400000}}]},
       "home": [{"id": 1}, {"id": 4}, {"id": 5}, {"id": 14}, {"id": 23}])",
              more, "}");
}

// Gives the tests two views of the same prayer: the state in the core and what the window shows.
// They can differ on purpose, since the window may lag behind the core.
class FirstChild : public SceneJourney {
 protected:
  const core::PrayStatus& Prayer() const { return core().Get<core::Pray>().GetPrayStatus(); }
  // The tests assert this pointer before reading through it, as it is null while there is no child
  // of that sex.
  const core::BabyAttrib* Child(core::Sex sex = core::PLAYER_FEMALE) const {
    return core().Get<core::Me>().GetBabyBaseAttrib(sex);
  }
  std::string Pray(std::string_view control) const { return TextOf(UI_PRAY, control); }
  // Greyness is read from the button's normal picture, because a greyed prayer button can still be
  // tapped and answers with a box.
  std::string Look(std::string_view button) const { return At(UI_PRAY, button).Images().normal; }
};

// A stored favor_lv of 6 still falls short of the six hearts the message asks for; the tests that
// get in use 7.
TEST_F(FirstChild, TheFirstPrayerWaitsForSixHearts) {
  Enter(PastGuideSave(Family(6)));
  GoTo("thailand_temple");
  Tap("pop/1");
  EXPECT_EQ(CloseBox(), "您需要和您的配偶达成6心，才能解锁此功能。");
  EXPECT_FALSE(IsOpen(UI_PRAY));
  // Figure 287 is the baby girl, who stands in the temple only after a fulfilled prayer.
  EXPECT_FALSE(CanTap("npc/287"));
  // The window holds the same gate.
  ui().OpenWindow(UI_PRAY);
  Settle();
  Tap("BtnPray1");
  EXPECT_EQ(CloseBox(), "您需要和您的配偶达成6心，才能解锁此功能。");
  EXPECT_EQ(Prayer().nAspiration, 0);
}

TEST_F(FirstChild, FreeAndDreamPrayersFillTheWishDayByDay) {
  Enter(PastGuideSave(Family(7)));
  GoTo("thailand_temple");
  Tap("pop/1");
  ASSERT_TRUE(IsOpen(UI_PRAY));
  EXPECT_EQ(Pray("TxtLeft1"), "3/3");
  EXPECT_EQ(Pray("TxtLeft2"), "3/3");
  EXPECT_EQ(Pray("TxtMoney2"), "10");
  EXPECT_EQ(Pray("TxtTotal"), "/200");
  EXPECT_TRUE(At(UI_PRAY, "ImgPrgBg").IsVisible());
  EXPECT_FALSE(At(UI_PRAY, "BtnAdopt").IsVisible());

  Tap("BtnPray1");
  EXPECT_EQ(Prayer().nAspiration, 10);
  EXPECT_EQ(Pray("TxtPrg"), "10");
  // The bar is a fraction of the full wish: 10 of 200 gives 0.05.
  EXPECT_EQ(Pray("PrgAspiration"), "0.05");
  EXPECT_EQ(Pray("TxtLeft1"), "2/3");
  // Only the leading digits are compared, so a few seconds spent settling after the tap, from
  // 09:59 down to 09:50, don't matter.
  EXPECT_THAT(Pray("TxtRefreshTime"), HasSubstr("09:5"));
  EXPECT_TRUE(At(UI_PRAY, "TxtRefreshTime").IsVisible());
  EXPECT_FALSE(At(UI_PRAY, "TxtLeftTitle1").IsVisible());
  EXPECT_EQ(Look("BtnPray1"), "image/ui/common/btn_size_6_uu_9sprite") << "grey while it cools down";
  // To 90 seconds before the next free prayer.
  Wait({.seconds = 509.5 - Time::CalcTimeStampDiff(game().Now(), *Prayer().tbMoney1LastTime)});
  // The wait ended 509.5 seconds after the prayer, so 90.5 of the 600 seconds remain. The spare
  // half second keeps the reading on 01:30 instead of on the edge of 01:29.
  EXPECT_EQ(Pray("TxtRefreshTime"), "01:30");
  EXPECT_EQ(Pray("PrgAspiration"), "0.05") << "the bar follows the stars";
  Tap("BtnPray1");
  EXPECT_EQ(CloseBox(), "免费祈愿还未准备好，还需要等待1分30秒才能再次免费祈愿");
  EXPECT_EQ(Prayer().nAspiration, 10);

  // Both diamond balances are added up, so the check holds whichever of them pays.
  const Number diamonds = base().nMoney2 + base().nMoney3;
  Tap("BtnPray2");
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds - 10);
  EXPECT_EQ(Prayer().nAspiration, 30);
  EXPECT_EQ(Pray("TxtMoney2"), "20");
  EXPECT_EQ(Pray("TxtLeft2"), "2/3");
  Tap("BtnPray2");
  Tap("BtnPray2");
  // At the cap the price stays that of the last allowed prayer, and a player without VIP is offered more.
  EXPECT_EQ(Pray("TxtLeft2"), "0/3");
  EXPECT_EQ(Pray("TxtMoney2"), "30");
  EXPECT_EQ(Look("BtnPray2"), "image/ui/common/btn_size_4_uu_9sprite");
  Tap("BtnPray2");
  EXPECT_EQ(BoxText(), "您今日梦之祈愿次数已经用完，是否提升会员等级增加梦之祈愿次数？");
  Tap("去提升");
  Settle();
  EXPECT_TRUE(IsOpen(UI_IBSHOP));
  ui().CloseWindow(UI_IBSHOP);
  Settle();

  // Once the cooldown is over the countdown ends by itself; the last free prayer of the day shows none.
  Wait({.seconds = 91});
  // The 91 seconds just waited outlast the 90.5 that were left.
  EXPECT_FALSE(At(UI_PRAY, "TxtRefreshTime").IsVisible());
  EXPECT_TRUE(At(UI_PRAY, "TxtLeftTitle1").IsVisible());
  EXPECT_EQ(Look("BtnPray1"), "image/ui/common/btn_size_6_9sprite");
  EXPECT_EQ(At(UI_PRAY, "BtnPray1").Images().down, "image/ui/common/btn_size_6_hl_9sprite");
  Tap("BtnPray1");
  // One second more than the 600-second cooldown, so that the third free prayer is accepted.
  Wait({.seconds = 601});
  Tap("BtnPray1");
  EXPECT_EQ(Pray("TxtLeft1"), "0/3");
  EXPECT_FALSE(At(UI_PRAY, "TxtRefreshTime").IsVisible());
  EXPECT_EQ(Look("BtnPray1"), "image/ui/common/btn_size_6_uu_9sprite");
  Tap("BtnPray1");
  EXPECT_EQ(CloseBox(), "您今日祈愿次数已经用完，请明日再来祈愿。");
  // The two later dream prayers and two later free ones took the wish from 30 to 105. At the first
  // gains of 20 and 10 they would have reached only 90, so the gain of a prayer is not fixed.
  EXPECT_EQ(Prayer().nAspiration, 105);
}

// One kind of prayer used up points to the other, and a VIP who has used her dream prayers is pointed to the free ones.
TEST_F(FirstChild, APrayerUsedUpPointsToTheOtherKind) {
  const auto prayed = [](int free, int dream) {
    return Text(R"(, "pray": {"baby_sex": 1, "aspiration_value": 50, "money1_time": {"week": 2922, "msec": 265000000},
                  "money2_time": {"week": 2922, "msec": 265000000}, "money1_day_count": )",
                free, R"(, "money2_day_count": )", dream, "}");
  };
  // With a recharge of 60 or 300, the box points to the free prayers while some are left. The
  // player without VIP in the test before also had free prayers left, yet was offered a higher
  // level instead. Only when both kinds are used up does the box put her off until tomorrow.
  const struct {
    std::string more;
    const char* button;
    std::string box;
  } cases[] = {
      {prayed(3, 0), "BtnPray1", "您今日免费祈愿次数已经用完，可以梦之祈愿"},
      {prayed(3, 2), "BtnPray1", "您今日免费祈愿次数已经用完，可以梦之祈愿"},
      {Text(prayed(1, 6), R"(, "base": {"recharge": 60})"), "BtnPray2", "您今日梦之祈愿次数已经用完，可以免费祈愿。"},
      {Text(prayed(0, 6), R"(, "base": {"recharge": 300})"), "BtnPray2", "您今日梦之祈愿次数已经用完，可以免费祈愿。"},
      {Text(prayed(0, 6), R"(, "base": {"recharge": 60})"), "BtnPray2", "您今日梦之祈愿次数已经用完，可以免费祈愿。"},
      {Text(prayed(3, 6), R"(, "base": {"recharge": 300})"), "BtnPray2", "您今日祈愿次数已经用完，请明日再来祈愿。"},
  };
  for (const auto& [more, button, box] : cases) {
    Enter(PastGuideSave(Family(7, more)));
    GoTo("thailand_temple");
    Tap("pop/1");
    ASSERT_TRUE(IsOpen(UI_PRAY)) << more;
    Tap(button);
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "祈愿信息");
    EXPECT_EQ(CloseBox(), box) << more;
    EXPECT_EQ(Prayer().nAspiration, 50);
  }
}

// The screen opens on the day's counts: yesterday's prayers count for nothing, a used-up kind greys its button, a VIP
// has six dream prayers, and a cooldown that runs at opening counts down by itself.
TEST_F(FirstChild, TheScreenOpensOnTheDaysCounts) {
  // The time decides what the counts mean. 265,000,000 is today but past the cooldown; 266,300,000
  // is 1,300 seconds later and still within it; 200,000,000 is about 18 hours before the first and
  // belongs to the day before, so its counts are dropped.
  const auto prayed = [](int free, int dream, int msec, std::string_view more = "") {
    return Text(R"(, "pray": {"baby_sex": 1, "aspiration_value": 50, "money1_time": {"week": 2922, "msec": )", msec,
                R"(}, "money2_time": {"week": 2922, "msec": )", msec, R"(}, "money1_day_count": )", free,
                R"(, "money2_day_count": )", dream, "}", more);
  };
  constexpr const char* FREE_GREY = "image/ui/common/btn_size_6_uu_9sprite";
  constexpr const char* DIAMOND_GREY = "image/ui/common/btn_size_4_uu_9sprite";
  // The price follows the dream prayers already said today: two said makes the next cost 30. At
  // the cap it stays at the last one's price, 30 after three of three and 60 after six of six. The
  // free button is grey both when used up and while cooling down, so the third row is grey with
  // 2/3 left.
  const struct {
    std::string more;
    const char *left1, *left2, *price;
    bool freeGrey, diamondGrey;
    bool countdown;
  } cases[] = {
      {prayed(3, 3, 200'000'000), "3/3", "3/3", "10", false, false, false},
      {prayed(3, 3, 265'000'000), "0/3", "0/3", "30", true, true, false},
      {prayed(1, 2, 266'300'000), "2/3", "1/3", "30", true, false, true},
      {prayed(2, 2, 265'000'000, R"(, "base": {"recharge": 300})"), "1/3", "4/6", "30", false, false, false},
      {prayed(0, 6, 265'000'000, R"(, "base": {"recharge": 300})"), "3/3", "0/6", "60", false, true, false},
  };
  for (const auto& [more, left1, left2, price, freeGrey, diamondGrey, countdown] : cases) {
    Enter(PastGuideSave(Family(7, more)));
    GoTo("thailand_temple");
    Tap("pop/1");
    ASSERT_TRUE(IsOpen(UI_PRAY)) << more;
    EXPECT_EQ(Pray("TxtPrg"), "50") << more;
    EXPECT_EQ(Pray("PrgAspiration"), "0.25") << more;
    EXPECT_EQ(Pray("TxtLeft1"), left1) << more;
    EXPECT_EQ(Pray("TxtLeft2"), left2) << more;
    EXPECT_EQ(Pray("TxtMoney2"), price) << more;
    EXPECT_EQ(At(UI_PRAY, "BtnPray1").Images().normal == FREE_GREY, freeGrey) << more;
    EXPECT_EQ(At(UI_PRAY, "BtnPray2").Images().normal == DIAMOND_GREY, diamondGrey) << more;
    EXPECT_EQ(At(UI_PRAY, "TxtRefreshTime").IsVisible(), countdown) << more;
    EXPECT_EQ(At(UI_PRAY, "TxtLeftTitle1").IsVisible(), !countdown) << more;
    if (!countdown) continue;
    // To 30 seconds before the next free prayer.
    Wait({.seconds = 569.5 - Time::CalcTimeStampDiff(game().Now(), *Prayer().tbMoney1LastTime)});
    // 600 less 569.5 leaves 30.5 seconds, shown as 00:30; the 31 seconds that follow run it out.
    EXPECT_EQ(Pray("TxtRefreshTime"), "00:30");
    Wait({.seconds = 31});
    EXPECT_FALSE(At(UI_PRAY, "TxtRefreshTime").IsVisible());
    EXPECT_TRUE(At(UI_PRAY, "TxtLeftTitle1").IsVisible());
    EXPECT_EQ(At(UI_PRAY, "BtnPray1").Images().normal, "image/ui/common/btn_size_6_9sprite");
    EXPECT_EQ(At(UI_PRAY, "BtnPray1").Images().down, "image/ui/common/btn_size_6_hl_9sprite");
  }
}

// A dream prayer the player cannot pay for shows the payment box and leaves the wish and the counts as they were.
TEST_F(FirstChild, ADreamPrayerWithoutTheDiamondsChangesNothing) {
  Enter(PastGuideSave(Family(7, R"(, "base": {"money2": 5, "money3": 0})")));
  GoTo("thailand_temple");
  Tap("pop/1");
  ASSERT_TRUE(IsOpen(UI_PRAY));
  Tap("BtnPray2");
  EXPECT_THAT(BoxText(), HasSubstr("钻石不足"));
  // The purse holds 5 diamonds and the first dream prayer costs 10, so the refusal comes before
  // any request goes out.
  EXPECT_TRUE(Sent("pray").empty());
  EXPECT_EQ(Prayer().nAspiration, 0);
  EXPECT_EQ(Pray("TxtLeft2"), "3/3");
}

TEST_F(FirstChild, AFulfilledPrayerBringsTheBabyWhichIsAdoptedForCashAndLivesAtHome) {
  Enter(PastGuideSave(Family(7, R"(, "pray": {"baby_sex": 1, "aspiration_value": 190,
      "money1_time": {"week": 2922, "msec": 100000000}, "money1_day_count": 3})")));
  GoTo("thailand_temple");
  Tap("pop/1");
  Tap("BtnPray2");
  // The prayer that fills the wish flies no stars: the fulfil button is there at once.
  EXPECT_GE(Prayer().nAspiration, core::MAX_ASPIRATION_VALUE);
  EXPECT_TRUE(At(UI_PRAY, "BtnAdopt").IsVisible());
  EXPECT_TRUE(At(UI_PRAY, "BtnAdopt").IsEnabled());
  EXPECT_FALSE(At(UI_PRAY, "ImgPrgBg").IsVisible());
  Wait({.seconds = 3});
  EXPECT_EQ(Pray("TxtPrg"), "190") << "no stars flew to count it up";
  EXPECT_FALSE(At(UI_PRAY, "BtnPray1").IsEnabled());
  EXPECT_FALSE(At(UI_PRAY, "BtnPray2").IsEnabled());
  EXPECT_TRUE(At(UI_PRAY, "BtnAdopt").IsEnabled());
  Settle();
  EXPECT_EQ(Pray("PrgAspiration"), "0.95") << "no stars flew";
  // Taken before the fulfilment, so that the later checks count exactly one fade for the baby's
  // arrival and one more for the sex change.
  const int fades = host.scenes.overlayFades;
  Tap("BtnAdopt");
  EXPECT_EQ(CloseBox(), "您的心愿已经达成，小天使已经出现在你的身边。");
  EXPECT_FALSE(IsOpen(UI_PRAY));
  EXPECT_TRUE(Prayer().bFinished);
  Open(UI_PRAY);
  EXPECT_FALSE(At(UI_PRAY, "BtnAdopt").IsEnabled()) << "the prayer is fulfilled";
  ui().CloseWindow(UI_PRAY);
  // The baby fades in without leaving the temple.
  Settle();
  ASSERT_TRUE(CanTap("npc/287"));
  EXPECT_EQ(host.scenes.overlayFades, fades + 1) << "once";

  // A sex change swaps the figure, and the dialogue names the new sex.
  Tap("npc/287");
  EXPECT_THAT(Screen(), HasSubstr("赐福可爱的女宝宝于你"));
  Tap("更换性别");
  EXPECT_EQ(BoxText(), "您确定花费60钻石改变宝宝的性别？");
  Tap("改变性别");
  Settle();
  EXPECT_EQ(Prayer().nBabySex, core::PLAYER_MALE);
  EXPECT_EQ(host.scenes.overlayFades, fades + 2) << "the other baby fades in too";
  EXPECT_FALSE(CanTap("npc/287"));
  ASSERT_TRUE(CanTap("npc/288"));

  const Number cash = base().nMoney1;
  Tap("npc/288");
  EXPECT_THAT(Screen(), HasSubstr("赐福可爱的男宝宝于你"));
  Tap("现金领养");
  EXPECT_EQ(BoxText(), "您确定花费20000现金领养宝宝吗？");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "成功领养宝宝，可以前往洛杉矶家中查看您的宝宝。");
  EXPECT_EQ(base().nMoney1, cash - 20000);
  ASSERT_TRUE(Child(core::PLAYER_MALE));
  EXPECT_FALSE(CanTap("npc/288"));
  // Read after the adoption but before the drops are collected, which shows that the fame comes
  // with the drops.
  const Number fame = base().nFame;
  Tap("drops");
  EXPECT_EQ(base().nFame, fame + core::BABY_ADOPT_REWARD_FAME);
  Tap("pop/1");
  EXPECT_EQ(CloseBox(), "上天已赐福小天使于你，无法再次祈愿。");

  GoTo("sh_home");
  EXPECT_TRUE(CanTap("npc/282"));
  // His first level is announced at once, not only after the next login.
  ui().CloseOtherWindow();
  for (const char* food : {"儿童营养粥", "果泥"}) {
    Tap("npc/282");
    Tap("喂养");
    Tap(food);
    Settle();
    Tap("drops");
  }
  // Two meals are enough to bring him from level 1 to 2. The assertion stops the test here if they
  // aren't, since the announcement below depends on it.
  ASSERT_EQ(Child(core::PLAYER_MALE)->nLevel, 2);
  Settle();
  EXPECT_EQ(CloseBox(), Text(Child(core::PLAYER_MALE)->sName, "的等级提升到了2级"));
  // The child and the fulfilled prayer come back with the next login.
  Relogin();
  ASSERT_TRUE(Child(core::PLAYER_MALE));
  EXPECT_TRUE(Prayer().bFinished);
}

TEST_F(FirstChild, AdoptionNeedsTheLosAngelesHomeBeforeAnyMoney) {
  Value save = PastGuideSave(Family(7, R"(, "pray": {"baby_sex": 1, "aspiration_value": 200, "finished": 1,
      "money1_time": {"week": 2922, "msec": 100000000}})"));
  // Replaces the whole home list from Family, which leaves out home 4. The refusal then comes in
  // place of the question about the price.
  save.AsRecord()->Set("home", test::Json(R"([{"id": 1}, {"id": 23}])"));
  Enter(save);
  GoTo("thailand_temple");
  // A fulfilled prayer leaves nothing to press.
  ui().OpenWindow(UI_PRAY);
  Settle();
  EXPECT_FALSE(At(UI_PRAY, "BtnAdopt").IsEnabled());
  ui().CloseWindow(UI_PRAY);
  Settle();
  Tap("npc/287");
  Tap("钻石领养");
  EXPECT_EQ(CloseBox(), "您还没有拥有洛杉矶的家。");
  EXPECT_EQ(core().Get<core::Me>().GetBabyCount(), 0);
}

// Cash adoption asks for cash alone: a player without a single diamond adopts for cash.
TEST_F(FirstChild, AdoptionForCashNeedsNoDiamonds) {
  Enter(PastGuideSave(Family(7, R"(, "pray": {"baby_sex": 1, "aspiration_value": 200, "finished": 1,
      "money1_time": {"week": 2922, "msec": 100000000}}, "base": {"money2": 0, "money3": 0})")));
  ASSERT_EQ(base().Diamonds(), 0);
  const Number cash = base().nMoney1;
  // Makes sure the cash suffices, so that a failure further down can only concern the missing
  // diamonds.
  ASSERT_GE(cash, core::BABY_ADOPT_PRICE_MONEY1);
  GoTo("thailand_temple");
  Tap("npc/287");
  Tap("现金领养");
  EXPECT_EQ(BoxText(), Text("您确定花费", core::BABY_ADOPT_PRICE_MONEY1, "现金领养宝宝吗？"));
  Tap("确定");
  EXPECT_EQ(CloseBox(), "成功领养宝宝，可以前往洛杉矶家中查看您的宝宝。");
  EXPECT_EQ(base().nMoney1, cash - core::BABY_ADOPT_PRICE_MONEY1);
  EXPECT_TRUE(Child(core::PLAYER_FEMALE));
}

}  // namespace
}  // namespace perlan::client
