#include "client/achievement/achievement.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "core/achievement/achievement.h"
#include "core/me/me.h"
#include "core/player/protocol.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int CHORES = 10;  // three chores reach its first level

class Achievements : public Journey {
 protected:
  void DoChores(Number count) {
    OnBoth([count](core::Core& side) {
      side.Get<core::Achievement>().AddAchieve(core::ACHIEVE_POP, {.subject = CHORES, .value = count});
    });
    Settle();
  }
  Achievement& achievement() { return game().Get<Achievement>(); }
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
  EXPECT_EQ(core().Get<core::Me>().GetAchievement(CHORES)->nLevel, 2);
  EXPECT_NE(achievement().CanGetAchieveReward(), std::nullopt);  // forced by the claim
  // The level's rewards are shown one by one, then the screen closes by its button.
  for (const char* reward : {"<fame_reward_size_2>\n  名望×5", "<money1_reward_size_2>\n  现金×200"}) {
    EXPECT_THAT(Screen(), HasSubstr(reward));
    Tap("UI_RECVREWARD.BtnOk");
  }
  Tap("UI_ACHIEVEMENT.BtnClose");
  EXPECT_FALSE(IsOpen(UI_ACHIEVEMENT));
}

// A banner of progress shows its name, its bar and its share in whole percents; a completed one its button instead.
TEST_F(Achievements, TheBannerShowsTheProgressOrTheButtonByItsPoints) {
  Enter();
  struct Case {
    Number point, max;
    std::string notify;
    std::optional<std::string> share;  // none where the button shows instead
  };
  const Case cases[] = {
      {2, 3, "勤劳的双手", "66%"},
      {0, 3, "勤劳的双手", "0%"},
      {3, 3, "勤劳的双手 完成", std::nullopt},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.point);
    Open(UI_ACHIEVENOTIFY, {.nId = CHORES, .nPoint = one.point, .nLevel = 1, .nMaxPoint = one.max});
    EXPECT_EQ(TextOf(UI_ACHIEVENOTIFY, "TxtNotify"), one.notify);
    EXPECT_EQ(TextOf(UI_ACHIEVENOTIFY, "ImgAchieve"), "image/ui/achievement/achieve_pop");
    EXPECT_EQ(At(UI_ACHIEVENOTIFY, "BtnAchieve").IsVisible(), !one.share);
    for (const std::string_view control : {"ImgPrgBg", "PrgAchieve", "TxtPrg"}) {
      EXPECT_EQ(At(UI_ACHIEVENOTIFY, control).IsVisible(), one.share.has_value()) << control;
    }
    if (one.share) {
      EXPECT_EQ(TextOf(UI_ACHIEVENOTIFY, "TxtPrg"), *one.share);
      EXPECT_NEAR(std::stod(TextOf(UI_ACHIEVENOTIFY, "PrgAchieve")), one.point / one.max, 1e-9);
    }
    ui().CloseWindow(UI_ACHIEVENOTIFY);
  }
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

// Stars of a film job that jump past the level's target of 3 without landing on it announce nothing, yet the level can
// be claimed and is listed first.
TEST_F(Achievements, StarsThatJumpPastTheTargetAreNotAnnouncedButClaimable) {
  Enter();
  const auto stars = [this](Number total) {
    OnBoth([total](core::Core& side) {
      side.Get<core::Achievement>().AddAchieve(core::ACHIEVE_JOB, {.subject = 3, .value = total});
    });
    Settle();
  };
  stars(1);
  stars(5);
  Wait({.seconds = 1});
  EXPECT_FALSE(IsOpen(UI_ACHIEVENOTIFY));
  const auto list = achievement().GetLifeAchieveList();
  const auto job = std::ranges::find(list, 11, &AchievementListEntry::nId);
  ASSERT_NE(job, list.end());
  EXPECT_TRUE(job->IsClaimable());
  EXPECT_TRUE(std::ranges::all_of(list.begin(), job, &AchievementListEntry::IsClaimable));
}

// Two levels reached at once are announced one after the other; one still waiting at the logout is not announced at
// the next login.
TEST_F(Achievements, ALevelStillWaitingAtTheLogoutIsNotAnnouncedAfterIt) {
  Enter();
  OnBoth([](core::Core& side) {
    side.Get<core::Achievement>().AddAchieve(core::ACHIEVE_POP, {.subject = CHORES, .value = 3});
    side.Get<core::Achievement>().AddAchieve(core::ACHIEVE_SCENE, {.subject = std::string("hollywood"), .value = 1});
  });
  Settle();
  ASSERT_TRUE(IsOpen(UI_ACHIEVENOTIFY));
  const std::string first = TextOf(UI_ACHIEVENOTIFY, "TxtNotify");
  Wait({.seconds = 5});
  ASSERT_TRUE(IsOpen(UI_ACHIEVENOTIFY)) << "the second";
  EXPECT_NE(TextOf(UI_ACHIEVENOTIFY, "TxtNotify"), first);
  Wait({.seconds = 5});
  EXPECT_FALSE(IsOpen(UI_ACHIEVENOTIFY));

  OnBoth([](core::Core& side) {
    side.Get<core::Achievement>().AddAchieve(core::ACHIEVE_JOB, {.subject = 3, .value = 3});
    side.Get<core::Achievement>().AddAchieve(core::ACHIEVE_GIFT, {.subject = 1, .value = 5});
  });
  Settle();
  ASSERT_TRUE(IsOpen(UI_ACHIEVENOTIFY));
  Logout();
  LoginAgain();
  for (int second = 0; second < 8; ++second) {
    Wait({.seconds = 1});
    EXPECT_FALSE(IsOpen(UI_ACHIEVENOTIFY)) << second;
  }
}

TEST_F(Achievements, WhatCanBeClaimedComesFirstOnEachPage) {
  Enter();
  // A page counts as claimable by its first entry only: the normal page lists entries but none is reached yet.
  ASSERT_FALSE(achievement().GetNormalAchieveList().empty());
  EXPECT_FALSE(achievement().HasClaimable(ACHIEVE_PAGE_NORMAL));
  EXPECT_TRUE(achievement().HasClaimable(ACHIEVE_PAGE_LIFE));
  DoChores(3);
  const auto list = achievement().GetNormalAchieveList();
  ASSERT_GE(list.size(), 2u);
  EXPECT_TRUE(list.front().IsClaimable());
  EXPECT_TRUE(std::ranges::none_of(list.begin() + 1, list.end(), &AchievementListEntry::IsClaimable));
  for (const AchievementListEntry& entry : achievement().GetLifeAchieveList()) {
    EXPECT_NE(entry.row->achieveClass, core::ACHIEVE_POP);
  }
  EXPECT_TRUE(achievement().HasClaimable(ACHIEVE_PAGE_NORMAL));
  EXPECT_EQ(achievement().CanGetAchieveReward(true), true);
}

// No banner shows while a scene loads: a level reached then is announced once the scene is there.
TEST_F(Achievements, ALevelReachedWhileASceneLoadsIsAnnouncedOnArrival) {
  Enter();
  game().Get<Scene>().LoadScene("sh_home");
  host.Wait(0.2);
  OnBoth([](core::Core& side) {
    side.Get<core::Achievement>().AddAchieve(core::ACHIEVE_POP, {.subject = CHORES, .value = 3});
  });
  host.Wait(0.5);
  EXPECT_FALSE(IsOpen(UI_ACHIEVENOTIFY));
  Wait({.seconds = 4});
  EXPECT_TRUE(IsOpen(UI_ACHIEVENOTIFY));
}

// A level that waits for another achievement is not announced before that one is done.
TEST_F(Achievements, ALockedLevelIsNotAnnounced) {
  constexpr int DECORATED = 15;  // after the Shanghai home's achievement
  Enter();
  const core::AchievementRecord* home = core().Get<core::Me>().GetAchievement(14);
  ASSERT_FALSE(home && home->bDone);
  OnBoth([](core::Core& side) {
    side.Get<core::Achievement>().AddAchieve(core::ACHIEVE_DECORATE, {.subject = 1, .value = 2});
  });
  Settle();
  ASSERT_TRUE(core().Get<core::Me>().GetAchievement(DECORATED));
  EXPECT_EQ(core().Get<core::Me>().GetAchievement(DECORATED)->nPoint, 2);
  EXPECT_FALSE(IsOpen(UI_ACHIEVENOTIFY));
}

// A reviewer is not shown the gift boxes' achievement, which the others see.
TEST_F(Achievements, AReviewerIsNotShownTheAchievementsUnderReview) {
  constexpr int GIFT_BOXES = 13;
  const auto listed = [this] {
    return std::ranges::any_of(achievement().GetNormalAchieveList(),
                               [](const AchievementListEntry& entry) { return entry.nId == GIFT_BOXES; });
  };
  Enter();
  EXPECT_TRUE(listed());
  Receive(core::message::CHECK_AUDITOR, Value(true));
  Sync();
  ASSERT_TRUE(core().Get<core::Me>().IsAuditor());
  EXPECT_FALSE(listed());
}

// Whether a level can be claimed is first worked out on the way to the second scene, for the menu's mark.
TEST_F(Achievements, TheClaimableMarkIsWorkedOutOnTheSecondScene) {
  Enter();
  EXPECT_EQ(achievement().CanGetAchieveReward(), std::nullopt);
  game().Get<Scene>().LoadScene("sh_home");
  Wait({.seconds = 4});
  EXPECT_EQ(achievement().CanGetAchieveReward(), true) << "a life achievement is reached";
  // The next login works it out afresh.
  Relogin();
  Wait({.seconds = 3});
  EXPECT_EQ(achievement().CanGetAchieveReward(), std::nullopt);
}

// Every cell of both pages: icon, name and description, then the stamp of a done entry, the claim button of a
// claimable one or the progress of any other (one lower for a star's favour, empty for the rank), and the reward's
// amounts in the order of diamonds, energy and cash.
TEST_F(Achievements, EachCellShowsItsStateAndItsReward) {
  enum { ICON = 1, NAME, DESC, STAMP, BAR, PROGRESS, CLAIM = 10, REWARD_ICON };
  // A level that pays a single diamond and a single point of energy shows both.
  files.AppendTo("/common/achievement/achievement.csv",
                 "9991,1,level,40,,,,小小心意,角色等级达到40级,achieve_level,,,,,1,1,,,,\n");
  Enter();
  DoChores(1);
  // The level's first level claimed, its second pays in two kinds.
  OnBoth([](core::Core& side) { side.Get<core::Achievement>().AddAchieve(core::ACHIEVE_LEVEL, {.value = 25}); });
  Settle();
  Open(UI_ACHIEVEMENT, {.nPageNo = ACHIEVE_PAGE_LIFE, .nAchieveId = 2});
  Tap("TbvLifeAchieveList/0/10");
  ui().CloseWindow(UI_RECVREWARD);
  ui().CloseWindow(UI_ACHIEVEMENT);
  std::map<std::string, int> kinds;
  for (const AchievePage page : {ACHIEVE_PAGE_NORMAL, ACHIEVE_PAGE_LIFE}) {
    Open(UI_ACHIEVEMENT, {.nPageNo = page});
    const standin::Control& table =
        At(UI_ACHIEVEMENT, page == ACHIEVE_PAGE_LIFE ? "TbvLifeAchieveList" : "TbvAchieveList");
    const Achievement::Entries entries = achievement().GetAchieveList(page);
    ASSERT_FALSE(entries.empty());
    for (int index = 0; index < Count(entries); ++index) {
      const AchievementListEntry& entry = entries[index];
      const core::AchievementLevel& row = *entry.row;
      SCOPED_TRACE(Text(page, " ", index, " ", row.name));
      EXPECT_EQ(table.Layer(index, ICON).Picture(), row.pic);
      EXPECT_EQ(table.Layer(index, NAME).Words(), row.name);
      EXPECT_EQ(table.Layer(index, DESC).Words(), row.desc);
      if (entry.bDone) {
        ++kinds["done"];
        EXPECT_EQ(table.Layer(index, STAMP).Picture(), "image/ui/achievement/achievement_reach");
        EXPECT_EQ(table.Layer(index, PROGRESS).Words(), "");
        EXPECT_EQ(table.Layer(index, REWARD_ICON).Picture(), "");
        continue;
      }
      EXPECT_EQ(table.Layer(index, STAMP).Picture(), "");
      if (entry.IsClaimable()) {
        ++kinds["claimable"];
        EXPECT_EQ(table.Layer(index, CLAIM).Words(), "领取");
        EXPECT_EQ(table.Layer(index, PROGRESS).Words(), "");
      } else {
        EXPECT_EQ(table.Layer(index, CLAIM).Words(), "");
        EXPECT_EQ(table.Layer(index, BAR).Picture(), "image/ui/common/prg_orange_size_1_9sprite");
        std::string progress = Text(entry.nPoint, "/", entry.nMaxPoint);
        if (row.achieveClass == core::ACHIEVE_STARFAVOR) {
          ++kinds["starfavor"];
          progress = Text(entry.nPoint > 0 ? entry.nPoint - 1 : 0, "/", entry.nMaxPoint - 1);
        } else if (row.achieveClass == core::ACHIEVE_RANK) {
          ++kinds["rank"];
          progress = "0/1";
        } else if (entry.nPoint > 0) {
          ++kinds["begun"];
        }
        EXPECT_EQ(table.Layer(index, PROGRESS).Words(), progress);
      }
      if (row.costumeid || row.reward_chat_pop || row.reward_photo_frame) {
        ++kinds["named reward"];
        continue;
      }
      // Each amount with its icon above it, the amounts spread evenly over the cell's width.
      std::vector<std::string> shown, expected;
      for (int tag = REWARD_ICON; tag < REWARD_ICON + 6; tag += 2) {
        if (!table.Layer(index, tag).Picture().empty())
          shown.push_back(Text(table.Layer(index, tag).Picture(), " ", table.Layer(index, tag + 1).Words(), " at ",
                               table.Layer(index, tag).placement.x, " ", table.Layer(index, tag + 1).placement.x));
      }
      std::vector<std::pair<std::string_view, Number>> amounts;
      for (const auto& [icon, amount] :
           {std::pair{"money2", row.reward_money2}, {"energy", row.reward_energy}, {"money1", row.reward_money1}}) {
        if (amount > 0) amounts.emplace_back(icon, amount);
      }
      for (int slot = 0; slot < Count(amounts); ++slot) {
        const Number x = (slot + 0.5) / Count(amounts);
        expected.push_back(
            Text("image/ui/player/", amounts[slot].first, "_size_2 ", amounts[slot].second, " at ", x, " ", x));
      }
      EXPECT_EQ(shown, expected);
      if (expected.size() > 1) ++kinds["several amounts"];
    }
    ui().CloseWindow(UI_ACHIEVEMENT);
  }
  for (const char* kind : {"claimable", "starfavor", "rank", "begun", "several amounts"}) {
    EXPECT_GT(kinds[kind], 0) << kind;
  }
}

// A level that pays in two or three kinds draws an icon and an amount for each beside its claim button.
TEST_F(Achievements, ALevelPayingInSeveralKindsCanBeClaimed) {
  constexpr int LEVELS = 2;  // its second level pays 400 cash and 30 energy
  Enter();
  OnBoth([](core::Core& side) { side.Get<core::Achievement>().AddAchieve(core::ACHIEVE_LEVEL, {.value = 25}); });
  Settle();
  Open(UI_ACHIEVEMENT, {.nPageNo = ACHIEVE_PAGE_LIFE, .nAchieveId = LEVELS});
  Tap("TbvLifeAchieveList/0/10");
  Tap("BtnOk");
  Tap("BtnOk");
  ASSERT_EQ(core().Get<core::Me>().GetAchievement(LEVELS)->nLevel, 2);
  const Number cash = base().nMoney1;
  Tap("TbvLifeAchieveList/0/10");
  EXPECT_EQ(core().Get<core::Me>().GetAchievement(LEVELS)->nLevel, 3);
  EXPECT_EQ(base().nMoney1, cash + 400);
}

// A level that pays a costume shows the costume's icon and name in place of the amounts, one that pays a photo frame
// its name alone; the rank's third level pays a costume and a bubble style, and the costume is the one shown.
TEST_F(Achievements, ALevelThatPaysACostumeOrAFrameNamesIt) {
  enum { REWARD = 7, REWARD_ICON = 11 };
  // A level that pays a chat bubble alone names it too.
  files.AppendTo("/common/achievement/achievement.csv",
                 "9990,1,level,40,,,,灵光一闪,角色等级达到40级,achieve_level,,,,,,,,,4,\n");
  Login(PastGuideSave(R"({"achievement": [{"id": 2, "level": 3}, {"id": 3, "level": 3}]})"));
  Wait({.seconds = 3});
  ui().CloseOtherWindow();
  Open(UI_ACHIEVEMENT, {.nPageNo = ACHIEVE_PAGE_LIFE});
  const standin::Control& table = At(UI_ACHIEVEMENT, "TbvLifeAchieveList");
  const Achievement::Entries entries = achievement().GetAchieveList(ACHIEVE_PAGE_LIFE);
  const struct {
    int id;
    const char* name;
    const char* icon;
  } cases[] = {
      {2, "金色年华", ""}, {3, "高定羽毛礼服", "image/ui/common/reward_avatar_icon_size_1"}, {9990, "星光气泡", ""}};
  for (const auto& c : cases) {
    const int id = c.id;
    SCOPED_TRACE(id);
    const auto at =
        std::ranges::find_if(entries, [id](const AchievementListEntry& entry) { return entry.row->id == id; });
    ASSERT_NE(at, entries.end());
    const int index = static_cast<int>(at - entries.begin());
    ASSERT_EQ(at->row->level, id == 9990 ? 1 : 3);
    EXPECT_EQ(table.Layer(index, REWARD).Words(), c.name);
    EXPECT_EQ(table.Layer(index, REWARD_ICON).Picture(), c.icon);
    EXPECT_EQ(table.Layer(index, REWARD_ICON + 1).Words(), "") << "no amount beside the name";
  }
}

// A star's favour counts from its first level: the cell shows the levels past it, so the first shows none yet.
TEST_F(Achievements, AStarsFavourShowsTheLevelsPastTheFirst) {
  enum { PROGRESS = 6 };
  constexpr int FAVOUR = 18;  // the first star's favour, its first level at 3
  Enter();
  for (const auto& [level, shown] : {std::pair<Number, const char*>{0, "0/2"}, {1, "0/2"}, {2, "1/2"}}) {
    SCOPED_TRACE(level);
    OnBoth([level = level](core::Core& side) {
      side.Get<core::Achievement>().AddAchieve(core::ACHIEVE_STARFAVOR, {.subject = 1, .value = level});
    });
    Settle();
    Open(UI_ACHIEVEMENT, {.nPageNo = ACHIEVE_PAGE_LIFE});
    const Achievement::Entries entries = achievement().GetAchieveList(ACHIEVE_PAGE_LIFE);
    const auto at =
        std::ranges::find_if(entries, [](const AchievementListEntry& entry) { return entry.row->id == FAVOUR; });
    ASSERT_NE(at, entries.end());
    EXPECT_EQ(at->nPoint, level);
    EXPECT_EQ(At(UI_ACHIEVEMENT, "TbvLifeAchieveList").Layer(static_cast<int>(at - entries.begin()), PROGRESS).Words(),
              shown);
    ui().CloseWindow(UI_ACHIEVEMENT);
  }
}

// A record of an achievement or a level that the settings lack slides in no banner.
TEST_F(Achievements, AnUnknownLevelHasNoBanner) {
  Enter();
  for (const core::AchievementRecord& record :
       {core::AchievementRecord{.nId = 99999, .nLevel = 1}, core::AchievementRecord{.nId = 1, .nLevel = 99}}) {
    SCOPED_TRACE(record.nId);
    EXPECT_EQ(ui().OpenWindow(UI_ACHIEVENOTIFY, record), Opening::Refused);
    Wait({.seconds = 1});
    EXPECT_FALSE(IsOpen(UI_ACHIEVENOTIFY));
  }
}

}  // namespace
}  // namespace perlan::client
