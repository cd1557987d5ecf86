#include "client/scene/windows.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class DoorKeepers : public SceneJourney {
 protected:
  std::string Said() const { return TextOf(UI_CHAT, "TxtChat"); }
};

// A door keeper lets in a guest of the rank that his date spot asks, and turns away one a point of fame below it with
// the words of his post, naming that rank; the bar's keeper picks his words from three. A rank is reached at the sum of
// the fame of the ranks below it.
TEST_F(DoorKeepers, LetInAGuestOfTheSpotsRankAndTurnAwayOneBelowIt) {
  const std::vector<std::string> barRefusals = {"抱歉，本店只接待特约演员以上的贵宾。",
                                                "您的名望还不够，特约演员以上的客人才能进去哦。",
                                                "今晚只招待特约演员及以上的名流，改天再来吧。"};
  const struct {
    const char* street;
    const char* keeper;
    const char* fame;
    bool enters;
    std::vector<std::string> said;
  } cases[] = {
      {"bj_wudaokou", "npc/181", "400", true, {"欢迎光临夜色酒吧，里面请！"}},
      {"bj_wudaokou", "npc/181", "399", false, barRefusals},
      {"paris_downtown_eight", "npc/175", "3500", true, {"很高兴再次为您服务，请进。"}},
      {"paris_downtown_eight", "npc/175", "3499", false, {"请不要在这里逗留，这里只对人气配角以上的名人开放。"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(Text(each.keeper, " ", each.fame));
    Enter(PastGuideSave(Text(R"({"base": {"fame": )", each.fame, "}}")));
    GoTo(each.street);
    Tap(each.keeper);
    ASSERT_TRUE(IsOpen(UI_CHAT)) << Screen();
    EXPECT_THAT(each.said, testing::Contains(Said()));
    EXPECT_EQ(CanTap("进入"), each.enters);
    EXPECT_EQ(CanTap("离开"), each.enters);
    EXPECT_EQ(CanTap("再见"), !each.enters);
    Logout();
  }
}

// On a date elsewhere, the restaurant's receptionist names its place and its star, and only lets the player leave.
TEST_F(DoorKeepers, OnADateElsewhereTheReceptionistNamesItAndOnlyLetsThePlayerLeave) {
  Enter(PastGuideSave(R"({"base": {"fame": 3500},
                          "date": {"current": {"spot": 2, "time": {"week": 2922, "msec": 266000000}, "id": 1,
                                               "favor_lv": 1}}})"));
  GoTo("paris_restaurant_vefour");
  Tap("npc/4309");
  ASSERT_TRUE(IsOpen(UI_CHAT)) << Screen();
  EXPECT_EQ(Said(), "您正在北京·夜色酒吧和顾言舟约会呢，可不能同时约两个人哦。");
  EXPECT_TRUE(CanTap("离开"));
  EXPECT_FALSE(CanTap("进入"));
}

// The cartoonist says one of her six lines; from the guide's step 50 she also offers her weibo, which opens it.
TEST_F(DoorKeepers, TheCartoonistTalksOfHerComicsAndFromStepFiftyOffersHerWeibo) {
  const std::vector<std::string> lines = {"我的新漫画连载啦，记得来微博看哦！",
                                          "今天又画到半夜，快来微博给我打气！",
                                          "主角的原型就是你哦，去微博找找看！",
                                          "下一话的剧情已经想好了，微博上先剧透一点点～",
                                          "画漫画最开心的就是收到大家的留言，来微博找我吧！",
                                          "我在微博上画了新的四格漫画，快去关注！"};
  for (const auto& [step, offered] : {std::pair{49, false}, {50, true}}) {
    SCOPED_TRACE(step);
    Enter(PastGuideSave(Text(R"({"guide": {"status": )", step, "}}")));
    GoTo("sh_new_world");
    Tap("npc/4306");
    ASSERT_TRUE(IsOpen(UI_CHAT)) << Screen();
    EXPECT_EQ(game().Get<Scene>().GetNpc(4306)->GetNpcChatList(), lines);
    EXPECT_THAT(lines, testing::Contains(Said()));
    EXPECT_EQ(CanTap("关注我的微博"), offered);
    if (offered) {
      Tap("关注我的微博");
      EXPECT_THAT(host.phone.openedUrls, testing::ElementsAre("https://weibo.com/perlan_cartoonist"));
      EXPECT_FALSE(IsOpen(UI_CHAT));
    }
    Logout();
  }
}

// A home sold for diamonds asks no cash of its buyer: with none in her purse she buys it, and the diamonds go.
TEST_F(DoorKeepers, AHomeBoughtWithDiamondsAsksNoCash) {
  files.Override("/common/home/homelist.csv",
                 "id,scene,rank,fame,price1,price2,belong,no_news,npcid,layer,x,y,flip,zoomsize,talk,news_title,"
                 "news_content,set_layer,set_x,set_y\n"
                 "1,sh_home,1,0,,300,,1,4301,2,0.6,0.25,1,1,这处上海公寓很适合您，要不要买下来？,,,2,0.1,0.6\n"
                 "23,sh_home_garden,,,,,1,,,,,,,,,,,2,0.1,0.6\n");
  Enter(PastGuideSave(R"({"home": [], "base": {"money1": 0, "money2": 400, "money3": 0}})"));
  GoTo("sh_home");
  Tap("npc/4301");
  ASSERT_TRUE(IsOpen(UI_CHAT)) << Screen();
  EXPECT_FALSE(CanTap("现金购买"));
  Tap("钻石购买");
  Wait({.seconds = 1});
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << Screen();
  EXPECT_TRUE(core().Get<core::Me>().GetHomeInfo(1));
  EXPECT_EQ(base().Diamonds(), 100);
}

}  // namespace
}  // namespace perlan::client
