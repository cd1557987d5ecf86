/*
 * Follows a news from its making to its dismissal: records are added directly, received from the
 * server, loaded from a save or made by a costume, then checked in the list, the saved JSON or the
 * player's totals. A news is reached by its number in the list, which a login deals out afresh
 * from 1, so a number from before a login may name another news after it.
 */
#include "core/news/news.h"
#include "core/player/protocol.h"

#include "support/rules/checks.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

class NewsTest : public RulesTest {
 protected:
  void Add(const NewsRecord& news) {
    // Both sides get the record, so that the number a later dismissal names exists on each.
    OnBoth([&](Core& side) { side.Get<Me>().AddNews(news); });
  }
};

// The three news get numbers 1 to 3, so 4 is refused, and so is 1 once it is gone. After the login
// the two left are 1 and 2, and the totals cover a dismissal on either side of it: fame 10 + 1 =
// 11.
TEST_F(NewsTest, ANewsPaysWhenDismissedAndIsRenumberedAtLogin) {
  Login();
  Add({.nType = NEWS_JOB, .nExp = 50, .nRecruitExp = 20, .nFame = 10});
  Add({.nType = NEWS_ESTIMATE, .nRecruitExp = 20, .nFame = 1, .nMoney1 = 300});
  EXPECT_TRUE(Receive(message::NEWS_FROM_WORLD_SERVER, {.now_belong = "星光", .adviser_type = 2, .time = now}));
  EXPECT_FALSE(Act(action::DEL_NEWS, 4));
  EXPECT_TRUE(Act(action::DEL_NEWS, 1));
  EXPECT_FALSE(Act(action::DEL_NEWS, 1));

  Relogin();
  EXPECT_EQ(core.Get<Me>().GetNews().at(2).sNowBelong, "星光");
  EXPECT_TRUE(Act(action::DEL_NEWS, 1));
  EXPECT_EQ(base().nExp, 70);
  EXPECT_EQ(base().nFame, 11);
  EXPECT_EQ(base().nMoney1, 100000);
}

// A news is placed where the player stands when it is added, whatever its maker gave; an empty scene it must or must
// not air in is none.
TEST_F(NewsTest, ANewsTakesThePlayersSceneAndDropsAnEmptyCondition) {
  Login(RichSave(R"({"news": [{"type": 10, "newsid": 2, "require_scene": "", "forbid_scene": ""}]})"));
  ASSERT_TRUE(Act(action::GOTO_SCENE, "sh_home"));
  Add({.nType = NEWS_TASK, .nNewsId = 3, .sRequireScene = "", .sForbidScene = "sh_shop", .sScene = "sh_beach"});
  const NewsRecord& saved = core.Get<Me>().GetNews().at(1);
  EXPECT_FALSE(saved.sRequireScene || saved.sForbidScene);
  const NewsRecord& news = core.Get<Me>().GetNews().at(2);
  EXPECT_EQ(std::tuple(news.sScene, news.sRequireScene, news.sForbidScene),
            std::tuple("sh_home", std::nullopt, std::optional<std::string>("sh_shop")));
  // The list numbers 1 and 2 aren't saved; "newsid" is a field of the record itself.
  EXPECT_EQ(Save()["news"], Json(R"([{"type": 10, "newsid": 2},
      {"type": 10, "scene": "sh_home", "forbid_scene": "sh_shop", "newsid": 3}])"));
}

// A news record that comes from a save or the server pays nothing below zero.
TEST(NewsRecordTest, ANegativeRewardIsRefused) {
  for (const char* reward : {"exp", "fame", "fans", "recruit_exp"}) {
    EXPECT_EQ(test::RowError<NewsRecord>(Json(Text(R"({"type": 1, ")", reward, R"(": -1})"))), "row: a negative reward")
        << reward;
    EXPECT_EQ(test::RowError<NewsRecord>(Json(Text(R"({"type": 1, ")", reward, R"(": 0})"))), "") << reward;
  }
}

// The conversion happens when the news is added, not when it is dismissed: the first keeps its 120
// experience, while the same record added at full experience holds 120 + 30 + 10 = 160 fame.
TEST_F(NewsTest, WithFullExperienceItBecomesFame) {
  Login(RichSave(R"({"base": {"level": 60}})"));
  const NewsRecord news{.nType = NEWS_JOB, .nExp = 120, .nRecruitExp = 30, .nFame = 10};
  Add(news);
  OnBoth([&](Core& side) { side.Get<Me>().AddExp(1e9, now); });
  Add(news);
  EXPECT_EQ(core.Get<Me>().GetNews().at(1).nExp, 120);
  EXPECT_EQ(core.Get<Me>().GetNews().at(2).nFame, 160);
  EXPECT_FALSE(core.Get<Me>().GetNews().at(2).nExp || core.Get<Me>().GetNews().at(2).nRecruitExp);
}

TEST_F(NewsTest, OnlyANotableCostumeMakesNews) {
  Login();
  OnBoth([](Core& side) {
    side.Get<Me>().AddCostumeNews(190004, NEWS_COSTUME);
    side.Get<Me>().AddCostumeNews(190005, NEWS_COSTUME);
  });
  // These 12 points are hers at once, while the 49 wait in the record of the one costume that made
  // news.
  EXPECT_EQ(base().nFame, 12);
  EXPECT_EQ(Save()["news"], Json(R"([{"type": 4, "costume_id": 190005, "fame": 49}])"));
}

// A costume that its catalogue doesn't hold, of any of the three catalogues, makes no news and gives no fame.
TEST_F(NewsTest, ACostumeMissingFromItsCatalogueMakesNothing) {
  Login();
  const Number fame = base().nFame;
  for (const std::pair<bool, bool>& catalogue : {std::pair{false, false}, {true, false}, {false, true}}) {
    OnBoth([&](Core& side) { side.Get<Me>().AddCostumeNews(999999, NEWS_COSTUME, catalogue.first, catalogue.second); });
  }
  EXPECT_EQ(base().nFame, fame);
  EXPECT_TRUE(core.Get<Me>().GetNews().empty());
}

}  // namespace
}  // namespace perlan::core
