// The party that a sample role holds: set up when the role starts on a party day, with the other players who joined it,
// the hot they gathered and the openings they bought; the evening's windows open from the venue's party menu.
#include "client/activity/windows.h"
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/ui/window_list.h"
#include "core/bee/bee.h"
#include "core/me/me.h"
#include "party_support.h"
#include "standin/server/answers/social.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr TimeStamp SATURDAY_NIGHT{2923, 126'300'000};  // 2026-01-10 19:05 in UTC+8
constexpr char HELD[] = R"({"stay": ["200003"], "holds": {"veteran": {"type": 2, "scene": "party_villa",
  "theme": "星光夜话", "notice": "来玩吧", "members": ["200003", "200005"], "hot": {"200003": 3000},
  "bought": [{"account": "200003", "type": 2}, {"account": "299999", "type": 3}]}}})";

class SampleParty : public Journey {
 protected:
  explicit SampleParty(TimeStamp now = SATURDAY_NIGHT) : Journey({.now = now}) {
    host.world.services.settings.Override("/server/parties.json", HELD);
  }

  void Enter() {
    host.AddSampleRole("veteran");
    Start();
    Tap("BtnOk");
    Tap("BtnEnterGame");
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
    Settle();
  }
};

TEST_F(SampleParty, TheRoleHostsItsPartyWhenItStartsOnAPartyDay) {
  Enter();
  const std::vector<core::BeeRecord> parties = party::Parties(host);
  ASSERT_EQ(parties.size(), 1u);
  const core::BeeRecord& held = parties.front();
  const std::string& self = core().Get<core::Me>().GetAccount();
  EXPECT_EQ(held.holder.account, self);
  EXPECT_EQ(held.holder.theme, "星光夜话");
  EXPECT_EQ(held.member_list.size(), 3u);
  ASSERT_TRUE(held.member_list.contains(party::STAYS));
  // Both entered with the evening and said hello; one had gathered more before.
  EXPECT_EQ(held.member_list.at(party::STAYS).hot - held.member_list.at(party::LEAVES).hot, 3000);
  // Only a member's purchase counts.
  EXPECT_EQ(held.game.at(core::BEE_GAME_TYPE_QUICKSPOT).buy_list.size(), 1u);
  EXPECT_EQ(held.game.at(core::BEE_GAME_TYPE_QUICKSPOT).buy_count, 1);
  EXPECT_TRUE(held.game.at(core::BEE_GAME_TYPE_FASHION).buy_list.empty());

  // The login's daily query knew it.
  const core::BeeRecord* mine = game().Get<Bee>().GetBeeInfo();
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->id, held.id);
}

// A host who answered every call: the party button of the notification bar leads into the venue, where the other
// player has entered with the evening, and its menu to the game menu and the purchase log.
TEST_F(SampleParty, ItsWindowsOpenFromTheNotificationBarAndTheVenuesMenu) {
  Login(party::HostSave());
  standin::HoldPartyToday(host.server, "veteran", ACCOUNT);
  Relogin();
  Settle();
  Tap("BtnBee");
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE) << Screen();
  ASSERT_NE(game().Get<Bee>().GetBeeInfo(), nullptr);
  EXPECT_TRUE(game().Get<Bee>().GetBeeInfo()->member_list.at(party::STAYS).wearing);
  const std::pair<const char*, WindowKey> menu[] = {{"BtnBeeChat", UI_BEE_CHAT},
                                                    {"BtnBeeRecord", UI_BEE_RECORD},
                                                    {"BtnBeeList", UI_BEE_MEMBER},
                                                    {"BtnBeeRank", UI_BEE_RANK}};
  for (const auto& [button, window] : menu) {
    Tap(button);
    EXPECT_TRUE(IsOpen(window)) << button << "\n" << Screen();
    ui().CloseWindow(window);
    Settle();
  }
  Tap("BtnBeeGame");
  ASSERT_TRUE(IsOpen(UI_BEE_QUESTION)) << Screen();
  Tap("BtnGameQuickSpot");
  Tap("BtnBuyRecord");
  EXPECT_TRUE(IsOpen(UI_BEE_BUY_GAME_LOG)) << Screen();
}

// The social veteran as she is played: her party of the night, with the openings her friends bought, and its windows
// from the notification bar and the venue's menu. Each game opens for her by "开始游戏" then "开始", one at a time;
// once the night is over the party button leads to the list and from there to a new party.
class SocialVeteransNight : public Journey {
 protected:
  explicit SocialVeteransNight(TimeStamp now = SATURDAY_NIGHT) : Journey({.now = now}) {}

  void Start() {
    host.AddSampleRole("social");
    Journey::Start();
    Tap("BtnOk");
    Tap("BtnEnterGame");
    // The day's windows come one after the other.
    for (int round = 0; round < 4; ++round) {
      Wait({.seconds = 2});
      for (const WindowKey window : {WindowKey(UI_DAILY_SIGNIN), WindowKey(UI_DAILYREWARD), WindowKey(UI_ACTIVITY)}) {
        ui().CloseWindow(window);
      }
      Settle();
    }
  }
};

TEST_F(SocialVeteransNight, EveryPartyWindowOpensFromWhereSheWouldTapIt) {
  Start();
  Tap("BtnBee");
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE) << Screen();
  Tap("BtnBeeList");
  EXPECT_TRUE(IsOpen(UI_BEE_MEMBER)) << Screen();
  Tap("BtnClose");
  Tap("BtnBeeGame");
  Tap("BtnGameQuickSpot");
  Tap("BtnBuyRecord");
  EXPECT_TRUE(IsOpen(UI_BEE_BUY_GAME_LOG)) << Screen();
  Tap("UI_BEE_BUY_GAME_LOG.BtnClose");
  Tap("UI_BEE_QUESTION.BtnClose");

  const std::pair<const char*, WindowKey> games[] = {
      {nullptr, UI_BEE_ANSWER}, {"BtnGameQuickSpot", UI_BEE_QUICKSPOT}, {"BtnGameFashion", UI_BEE_FASHION}};
  for (const auto& [tab, window] : games) {
    SCOPED_TRACE(window.name);
    // The menu opens on the quiz.
    Tap("BtnBeeGame");
    if (tab) Tap(tab);
    Tap("BtnStartGame");
    Tap("开始");
    EXPECT_TRUE(IsOpen(window)) << Screen();
    Tap("BtnClose");
    // The round runs out before the next may start.
    Wait({.minutes = 3});
  }

  Wait({.hours = 2});
  Tap("BtnBee");
  Tap("参加派对");
  ASSERT_TRUE(IsOpen(UI_BEE)) << Screen();
  Tap("PageBee/2");
  EXPECT_TRUE(IsOpen(UI_BEE_CREATE)) << Screen();
}

// On a Sunday and a Wednesday night she is a guest at a friend's party, whose host runs the three games one after
// another, in an order of its own, from the moment she enters: the side unit's game button leads into each while its
// round runs, and the game menu to the openings that the other guests bought.
struct FriendsNight {
  TimeStamp now;
  std::string_view host;
  std::array<core::BeeGameType, 3> games;
  size_t fashionBuyers = 0;
};

class SocialVeteransFriendsParty : public SocialVeteransNight, public testing::WithParamInterface<FriendsNight> {
 protected:
  SocialVeteransFriendsParty() : SocialVeteransNight(GetParam().now) {}
};

TEST_P(SocialVeteransFriendsParty, ItsGamesOpenOneAfterAnotherAndSheJoinsEachFromTheGameButton) {
  Start();
  Tap("BtnBee");
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE) << Screen();
  const core::BeeRecord* party = game().Get<Bee>().GetBeeInfo();
  ASSERT_NE(party, nullptr);
  EXPECT_EQ(party->holder.account, GetParam().host);
  // The host opens the first game as she comes in.
  EXPECT_TRUE(CanTap("UI_LEFTUNIT.BtnGameStart")) << Screen();

  for (const core::BeeGameType type : GetParam().games) {
    const WindowKey window = WindowNamed(core().Get<core::Bee>().GetBeeGameSetting(type)->ui);
    SCOPED_TRACE(window.name);
    for (int wait = 0; wait < 60 && !CanTap("UI_LEFTUNIT.BtnGameStart"); ++wait) Wait({.seconds = 5});
    Tap("UI_LEFTUNIT.BtnGameStart");
    EXPECT_TRUE(IsOpen(window)) << Screen();
    Tap(Text(window.name, ".BtnClose"));
    for (int wait = 0; wait < 60 && game().Get<Bee>().GetBeeRunGame(type); ++wait) Wait({.seconds = 5});
    EXPECT_FALSE(CanTap("UI_LEFTUNIT.BtnGameStart")) << "no game runs between two rounds";
  }

  Tap("BtnBeeGame");
  Tap("BtnGameFashion");
  Tap("BtnBuyRecord");
  ASSERT_TRUE(IsOpen(UI_BEE_BUY_GAME_LOG)) << Screen();
  EXPECT_EQ(At(UI_BEE_BUY_GAME_LOG, "TbvLog").Cells().size(), GetParam().fashionBuyers);
}

// Her app restarted on a slow link, and gave up her login before its answer came, while the server let her in: the
// party's news that follows, the next game's opening among it, finds nobody logged in there, and goes no further.
TEST_P(SocialVeteransFriendsParty, ItsNewsAfterALoginThatTimedOutFindsNobodyAndIsLeftAlone) {
  Start();
  Tap("BtnBee");
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE) << Screen();
  Do("lag 75s");
  Do("restart");
  Tap("UI_NOTICE.BtnClose");
  Tap("BtnEnterGame");
  Wait({.minutes = 10});
  EXPECT_EQ(core().Get<core::Me>().GetPlayer(), nullptr);
  EXPECT_EQ(BoxText(), "连接服务器超时！");
  EndsUncompared("the login timed out");
}

INSTANTIATE_TEST_SUITE_P(
    Nights, SocialVeteransFriendsParty,
    testing::Values(
        FriendsNight{.now = {2923, 212'460'000},  // Sunday 2026-01-11 19:01 in UTC+8
                     .host = "200101",
                     .games = {core::BEE_GAME_TYPE_FASHION, core::BEE_GAME_TYPE_QUICKSPOT, core::BEE_GAME_TYPE_ANSWER},
                     .fashionBuyers = 2},
        FriendsNight{.now = {2922, 471'660'000},  // Wednesday 2026-01-07 19:01 in UTC+8
                     .host = "200102",
                     .games = {core::BEE_GAME_TYPE_ANSWER, core::BEE_GAME_TYPE_QUICKSPOT, core::BEE_GAME_TYPE_FASHION},
                     .fashionBuyers = 1}));

// Her friends hold their parties every week, and she is at the next one as at the first: three days after Sunday's,
// Wednesday's, whose host opens its first game, the quiz, as she comes in.
class SocialVeteransSundayNight : public SocialVeteransNight {
 protected:
  SocialVeteransSundayNight() : SocialVeteransNight({2923, 212'460'000}) {}  // 2026-01-11 19:01 in UTC+8
};

TEST_F(SocialVeteransSundayNight, HerFriendsNextPartyIsHeldOnItsDay) {
  Start();
  Wait({.days = 3});
  Tap("BtnBee");
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE) << Screen();
  const core::BeeRecord* party = game().Get<Bee>().GetBeeInfo();
  ASSERT_NE(party, nullptr);
  EXPECT_EQ(party->holder.account, "200102");
  EXPECT_TRUE(game().Get<Bee>().GetBeeRunGame(core::BEE_GAME_TYPE_ANSWER));
}

class SamplePartyOnAMonday : public SampleParty {
 protected:
  SamplePartyOnAMonday() : SampleParty(START_TIME) {}
};

TEST_F(SamplePartyOnAMonday, NoPartyIsHeldOnADayWithoutParties) {
  Enter();
  EXPECT_THAT(party::Parties(host), testing::IsEmpty());
  EXPECT_EQ(game().Get<Bee>().GetBeeInfo(), nullptr);
}

}  // namespace
}  // namespace perlan::client
