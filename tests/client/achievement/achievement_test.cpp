#include "client/achievement/achievement.h"
#include "client/reward/windows.h"
#include "core/achievement/achievement.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int CHORES = 10;  // three chores reach its first level

class Achievements : public Journey {
 protected:
  void DoChores(Number count) {
    OnBoth([count](core::Core& side) {
      side.achievement.AddAchieve(core::ACHIEVE_POP, {.subject = CHORES, .value = count});
    });
    Settle();
  }
  Achievement& achievement() { return game().achievement; }
  // No banner shows while the first scene is still loading.
  void Enter() {
    Login(PastGuideSave());
    Wait({.seconds = 3});
  }
};

TEST_F(Achievements, TheBannerLeadsToTheScreenWhereTheLevelIsClaimed) {
  Enter();
  DoChores(2);
  EXPECT_FALSE(IsOpen(UI_ACHIEVENOTIFY));
  DoChores(1);
  ASSERT_TRUE(IsOpen(UI_ACHIEVENOTIFY));
  EXPECT_TRUE(achievement().Showing());
  EXPECT_EQ(TextOf(UI_ACHIEVENOTIFY, "TxtNotify"), "勤劳的双手 完成");
  EXPECT_EQ(achievement().CanGetAchieveReward(), std::nullopt);
  Tap("BtnAchieve");
  EXPECT_FALSE(IsOpen(UI_ACHIEVENOTIFY));
  EXPECT_FALSE(achievement().Showing());
  ASSERT_TRUE(IsOpen(UI_ACHIEVEMENT));
  const std::vector<AchievementListEntry> list = achievement().GetNormalAchieveList();
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.front().nId, CHORES);

  const Number cash = base().nMoney1;
  Tap("领取");
  EXPECT_EQ(base().nMoney1, cash + 200);
  EXPECT_EQ(Sent("achieve_up"), List{CHORES});
  EXPECT_EQ(core().me.GetAchievement(CHORES)->nLevel, 2);
  EXPECT_NE(achievement().CanGetAchieveReward(), std::nullopt);  // forced by the claim
}

TEST_F(Achievements, TheBannerGoesByItselfAndOnlyAnExactHitIsAnnounced) {
  Enter();
  DoChores(3);
  ASSERT_TRUE(IsOpen(UI_ACHIEVENOTIFY));
  Wait({.seconds = 5});
  EXPECT_FALSE(IsOpen(UI_ACHIEVENOTIFY));
  EXPECT_FALSE(achievement().Showing());
  DoChores(30);  // past the target of the next level without landing on it
  EXPECT_FALSE(IsOpen(UI_ACHIEVENOTIFY));
}

TEST_F(Achievements, WhatCanBeClaimedComesFirstOnEachPage) {
  Enter();
  DoChores(3);
  const auto list = achievement().GetNormalAchieveList();
  ASSERT_GE(list.size(), 2u);
  EXPECT_TRUE(list.front().IsClaimable());
  EXPECT_TRUE(std::ranges::none_of(list.begin() + 1, list.end(), &AchievementListEntry::IsClaimable));
  for (const AchievementListEntry& entry : achievement().GetLifeAchieveList()) {
    EXPECT_NE(entry.row->achieveClass, core::ACHIEVE_POP);
  }
  EXPECT_EQ(achievement().CanGetAchieveReward(true), true);
}

// A level that pays in two or three kinds draws an icon and an amount for each beside its claim button.
TEST_F(Achievements, ALevelPayingInSeveralKindsCanBeClaimed) {
  constexpr int LEVELS = 2;  // its second level pays 400 cash and 30 energy
  Enter();
  OnBoth([](core::Core& side) { side.achievement.AddAchieve(core::ACHIEVE_LEVEL, {.value = 25}); });
  Settle();
  Open(UI_ACHIEVEMENT, {.nPageNo = ACHIEVE_PAGE_LIFE, .nAchieveId = LEVELS});
  Tap("TbvLifeAchieveList/0/10");
  Tap("BtnOk");
  Tap("BtnOk");
  ASSERT_EQ(core().me.GetAchievement(LEVELS)->nLevel, 2);
  const Number cash = base().nMoney1;
  Tap("TbvLifeAchieveList/0/10");
  EXPECT_EQ(core().me.GetAchievement(LEVELS)->nLevel, 3);
  EXPECT_EQ(base().nMoney1, cash + 400);
}

}  // namespace
}  // namespace perlan::client
