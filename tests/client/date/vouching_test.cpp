// A receptionist lets in a player of too low a rank once a friend of a higher rank vouches: the friend is picked on
// one phone, the server checks the friendship and the friend's rank, and the spot opens.
#include "client/date/date.h"
#include "client/relation/windows.h"
#include "client/scene/scene.h"
#include "client/scene/windows.h"
#include "client/ui/ui.h"
#include "core/date/date.h"
#include "core/me/me.h"
#include "support/client/two_players.h"

namespace perlan::client {
namespace {

using testing::HasSubstr;

constexpr char RESTAURANT[] = "paris_restaurant_vefour";
constexpr int RECEPTIONIST = 4309;

class Vouching : public TwoPlayers {
 protected:
  void Enter(std::string_view friendFame, std::string_view more = "") {
    firstHost.lobby().MakeFriends(a.account, b.account);
    b.Login(test::PastGuideSave(Text(R"({"name": "大明星", "base": {"fame": )", friendFame, "}}")));
    Value save = test::PastGuideSave(Text(R"({"scene": ")", RESTAURANT, R"(", "base": {"fame": 200})", more, "}"));
    save.AsRecord()->Set("star", test::TestJson("saves/star.json"));
    a.Login(save);
    a.host.Wait(5);
    a.game().Get<Ui>().CloseOtherWindow();
    SettleBoth();
  }

  void AskFriend() {
    a.Tap(Text("npc/", RECEPTIONIST));
    ASSERT_THAT(a.Screen(), HasSubstr("抱歉，这里只接待"));
    a.Tap("我的朋友是...");
    ASSERT_TRUE(a.host.windows.IsFrameOpen(UI_FRIEND.name)) << a.Screen();
    a.Tap("TbvFriendList/0/18");
    SettleBoth();
  }
};

TEST_F(Vouching, AFriendOfAHigherRankOpensTheSpot) {
  Enter("9000");
  AskFriend();
  EXPECT_FALSE(a.host.windows.IsFrameOpen(UI_FRIEND.name));
  ASSERT_TRUE(a.game().Get<Date>().GetHelperInfo());
  EXPECT_EQ(a.game().Get<Date>().GetHelperInfo()->name, "大明星");
  EXPECT_THAT(a.Screen(), HasSubstr("原来您是大明星的朋友"));
  const core::DateRecord* date = a.core().Get<core::Me>().GetCurrentDate();
  ASSERT_TRUE(date);
  EXPECT_EQ(date->nSpotId, 3);
  EXPECT_TRUE(a.core().Get<core::Me>().GetDateSeekHelpRecord(a.game().Now()).tbSeekHelpList.contains(b.account));
  a.Tap("进入");
  SettleBoth();
  // The spot is staged, with the invite bubble in place of the receptionist's welcome.
  EXPECT_TRUE(a.driver.CanTap("pop/0")) << a.Screen();
  a.Tap("pop/0");
  a.Tap("TbvStarList/0/20");
  a.Tap("npc/4001");
  a.Tap("开始约会");
  SettleBoth();
  EXPECT_TRUE(a.core().Get<core::Me>().GetCurrentDate()->tbStartTime);
  EXPECT_FALSE(a.game().Get<Date>().GetHelperInfo()) << "the helper is forgotten once the date begins";
}

// A friend of no higher rank than the spot asks, here of its very rank, is named, and nothing is sent.
TEST_F(Vouching, AFriendOfTooLowARankIsNamed) {
  Enter("4000");
  AskFriend();
  EXPECT_THAT(a.Screen(), HasSubstr("您的朋友大明星只是人气配角，需要金牌配角以上的名人担保才行。"));
  EXPECT_FALSE(a.core().Get<core::Me>().GetCurrentDate());
  EXPECT_FALSE(a.game().Get<Date>().GetHelperInfo());
}

// While the server checks the friend, the picker stays open under the waiting window.
TEST_F(Vouching, ThePickerWaitsForTheServer) {
  Enter("9000");
  a.host.server.DelayOnce("enter_date_spot", 3);
  AskFriend();
  EXPECT_TRUE(a.host.windows.IsFrameOpen(UI_FRIEND.name));
  EXPECT_TRUE(a.host.windows.IsFrameOpen("UI_WAITING"));
  a.host.Wait(4);
  SettleBoth();
  EXPECT_FALSE(a.host.windows.IsFrameOpen(UI_FRIEND.name));
  EXPECT_TRUE(a.game().Get<Date>().GetHelperInfo());
}

// A friend is asked once a day: after the spot was given up, the same friend is refused and the picker stays.
TEST_F(Vouching, AFriendIsAskedOnceADay) {
  Enter("9000");
  AskFriend();
  a.game().Get<Scene>().LoadScene("bj_restaurant");
  a.host.Wait(5);
  SettleBoth();
  EXPECT_FALSE(a.core().Get<core::Me>().GetCurrentDate()) << "leaving gives the spot up";
  EXPECT_FALSE(a.game().Get<Date>().GetHelperInfo()) << "and forgets the friend";
  a.game().Get<Scene>().LoadScene(RESTAURANT);
  a.host.Wait(5);
  SettleBoth();
  AskFriend();
  EXPECT_THAT(a.Screen(), HasSubstr("该玩家今天已被求助过，请求助其他玩家或者明天再求助此玩家。"));
  EXPECT_TRUE(a.host.windows.IsFrameOpen(UI_FRIEND.name));
  EXPECT_FALSE(a.core().Get<core::Me>().GetCurrentDate());
}

// Once the day's friends to ask are used up, the box names the limit, no picker opens and the receptionist stays.
TEST_F(Vouching, TheDaysRequestsForHelpAreLimited) {
  Enter("9000", R"(, "date": {"seek_help": {"time": {"week": 2922, "msec": 266000000}, "list": ["f1", "f2", "f3"]}})");
  a.Tap(Text("npc/", RECEPTIONIST));
  a.Tap("我的朋友是...");
  EXPECT_THAT(a.Screen(), HasSubstr(Text("今天求助好友的次数已达最大上限", core::DATE_SEEK_HELP_DAILY_MAX,
                                         "次，请明天再继续邀请。")));
  EXPECT_FALSE(a.host.windows.IsFrameOpen(UI_FRIEND.name));
  EXPECT_TRUE(a.host.windows.IsFrameOpen(UI_CHAT.name));
}

// A friendship that ended while the picker was open: the server finds no friend, and the player is told.
TEST_F(Vouching, AFriendshipEndedMeanwhile) {
  Enter("9000");
  a.Tap(Text("npc/", RECEPTIONIST));
  a.Tap("我的朋友是...");
  firstHost.lobby().EndFriendship(a.account, b.account);
  a.Tap("TbvFriendList/0/18");
  SettleBoth();
  EXPECT_FALSE(a.host.windows.IsFrameOpen(UI_FRIEND.name));
  EXPECT_THAT(a.Screen(), HasSubstr("好友数据异常，请重试。"));
  EXPECT_FALSE(a.core().Get<core::Me>().GetCurrentDate());
  EXPECT_FALSE(a.game().Get<Date>().GetHelperInfo());
}

}  // namespace
}  // namespace perlan::client
