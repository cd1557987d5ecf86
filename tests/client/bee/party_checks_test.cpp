// The party controller's checks and the windows' edges, on one phone against a party set up on the server.
#include <functional>

#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/msg/msg.h"
#include "client/scene/scene.h"
#include "client/scene/windows.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/avatar/avatar.h"
#include "core/avatar/constants.h"
#include "core/bee/bee.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "party_support.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr TimeStamp EVENING{party::WEDNESDAY.week, party::WEDNESDAY.msec + (party::TO_EVENING + 300) * 1000};

class PartyChecks : public Journey {
 protected:
  PartyChecks() : Journey({.now = EVENING}) {}

  // The player is at a party whose game of `type` is in its second round, its first question live for 5 seconds.
  void InARound(core::BeeGameType type, const std::vector<core::BeeAnswerMessage>& answers, Number elapsed = 15) {
    core::BeeRecord held = party::Held("BEE3", ACCOUNT, EVENING, {party::STAYS});
    held.member_list.at(party::STAYS).wearing = std::vector<int>{500001, 501002};
    core::BeeGameState& state = held.game[type];
    state.round = 2;
    state.begin_time = Time::AddTime(EVENING, {.seconds = -elapsed});
    state.question_list = {{.index = 1, .count = 3, .costume = 500001}};
    state.msg = answers;
    party::PutParties(host, {held});
    Login(party::HostSave());
    ui().CloseOtherWindow();
    Settle();
  }

  core::BeeAnswerMessage Wrong(int round, std::optional<std::string> msg, std::optional<std::string> picked = {}) {
    return {.account = party::STAYS,
            .msg = std::move(msg),
            .time = Time::AddTime(EVENING, {.seconds = -10}),
            .round = round,
            .num = 1,
            .answer = std::move(picked)};
  }
};

// Every round's answers stay in the list, so the round counts too: last round's wrong answer is no answer of this one.
TEST_F(PartyChecks, AWrongQuickSpotAnswerOfAnEarlierRoundDoesNotHoldBackThisRoundsAnswer) {
  InARound(core::BEE_GAME_TYPE_QUICKSPOT, {Wrong(1, "3"), Wrong(2, "4")});
  Bee& bee = game().Get<Bee>();
  EXPECT_FALSE(bee.CheckAnswer({.type = core::BEE_GAME_TYPE_QUICKSPOT, .msg = "3"}));
  EXPECT_EQ(BoxText(), "");
  EXPECT_TRUE(bee.CheckAnswer({.type = core::BEE_GAME_TYPE_QUICKSPOT, .msg = "4"}));
  const TimeStamp refused = game().Now();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "游戏信息");
  EXPECT_EQ(CloseBox(), "答错啦！这个答案已经被答过了，可以看看别人的答案再次选择。");
  // For the interval after that refusal, its last moment included, every answer of these two games waits, but the
  // quiz's don't.
  EXPECT_TRUE(bee.CheckAnswer({.type = core::BEE_GAME_TYPE_QUICKSPOT, .msg = "3"}));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "发送过于频繁！");
  EXPECT_TRUE(bee.CheckAnswer({.type = core::BEE_GAME_TYPE_FASHION, .account = party::STAYS}));
  CloseBox();
  EXPECT_FALSE(bee.CheckAnswer({.type = core::BEE_GAME_TYPE_ANSWER, .msg = "3"}));
  host.Wait(3 - Time::CalcTimeStampDiff(game().Now(), refused));
  ASSERT_EQ(Time::CalcTimeStampDiff(game().Now(), refused), 3);
  EXPECT_TRUE(bee.CheckAnswer({.type = core::BEE_GAME_TYPE_QUICKSPOT, .msg = "3"}));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "发送过于频繁！");
  Wait({.seconds = 0.5});
  EXPECT_FALSE(bee.CheckAnswer({.type = core::BEE_GAME_TYPE_QUICKSPOT, .msg = "3"}));
}

TEST_F(PartyChecks, AFashionPickIsHeldBackOnlyForTheSameMemberOfThisRoundAndTextsPass) {
  InARound(core::BEE_GAME_TYPE_FASHION, {Wrong(1, {}, ACCOUNT), Wrong(2, {}, party::STAYS), Wrong(2, "在我这")});
  Bee& bee = game().Get<Bee>();
  EXPECT_FALSE(bee.CheckAnswer({.type = core::BEE_GAME_TYPE_FASHION, .account = ACCOUNT}));
  EXPECT_FALSE(bee.CheckAnswer({.type = core::BEE_GAME_TYPE_FASHION, .msg = "在我这"}));
  EXPECT_TRUE(bee.CheckAnswer({.type = core::BEE_GAME_TYPE_FASHION, .account = party::STAYS}));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "游戏信息");
}

// An answer dated ahead of the phone's clock waits in each game's list and shows within about a second of the clock
// reaching it, not two.
TEST_F(PartyChecks, AnAnswerAheadOfTheClockShowsWithinASecondOfItsTime) {
  struct Case {
    core::BeeGameType type;
    WindowId<NoArgs, BeeMsgListApi> window;
  };
  const Case cases[] = {{core::BEE_GAME_TYPE_ANSWER, UI_BEE_ANSWER},
                        {core::BEE_GAME_TYPE_QUICKSPOT, UI_BEE_QUICKSPOT},
                        {core::BEE_GAME_TYPE_FASHION, UI_BEE_FASHION}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window.name);
    const TimeStamp start = server.Now();
    const TimeStamp ahead = Time::AddTime(start, {.seconds = 20});
    core::BeeAnswerMessage later = Wrong(2, "稍后到达");
    later.time = ahead;
    InARound(c.type, {later}, Time::CalcTimeStampDiff(EVENING, start));
    ASSERT_LT(Time::CalcTimeStampDiff(game().Now(), ahead), -1) << "the login took too long";
    host.Wait(-Time::CalcTimeStampDiff(game().Now(), ahead) - 0.5);
    ui().OpenWindow(c.window);
    host.Frame();
    ASSERT_TRUE(IsOpen(c.window)) << Screen();
    EXPECT_THAT(At(c.window, "TbvChatList").Cells(true), testing::IsEmpty()) << "its time has not come";
    host.Wait(1.5);
    EXPECT_THAT(At(c.window, "TbvChatList").Cells(true), testing::ElementsAre(HasSubstr("稍后到达")));
    Logout();
  }
}

// A quick-spot list still waiting for an answer dated ahead keeps looking for it when the party's cache goes stale at
// midnight: it asks for the party once and, finding none held any more, closes.
TEST_F(PartyChecks, AQuickSpotListStillWaitingAtMidnightClosesOnceThePartyIsGone) {
  core::BeeAnswerMessage later = Wrong(2, "两天后到达");
  later.time = Time::AddTime(EVENING, {.hours = 48});
  InARound(core::BEE_GAME_TYPE_QUICKSPOT, {later});
  ui().OpenWindow(UI_BEE_QUICKSPOT);
  Settle();
  ASSERT_TRUE(IsOpen(UI_BEE_QUICKSPOT)) << Screen();
  party::PutParties(host, {});
  Wait({.hours = 16});
  EXPECT_FALSE(IsOpen(UI_BEE_QUICKSPOT)) << Screen();
}

// The chat and the quiz take twenty-two characters a line in the phone's input box, the games that also answer by
// touch as many as a chat line of the channels.
TEST_F(PartyChecks, EachTalkWindowsInputBoxTakesItsLength) {
  struct Case {
    core::BeeGameType type;
    WindowId<NoArgs, BeeMsgListApi> window;
    int room;
  };
  const Case cases[] = {{core::BEE_GAME_TYPE_ANSWER, UI_BEE_CHAT, 22},
                        {core::BEE_GAME_TYPE_ANSWER, UI_BEE_ANSWER, 22},
                        {core::BEE_GAME_TYPE_QUICKSPOT, UI_BEE_QUICKSPOT, core::CHANNEL_MSG_MAX_CHARS},
                        {core::BEE_GAME_TYPE_FASHION, UI_BEE_FASHION, core::CHANNEL_MSG_MAX_CHARS}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window.name);
    InARound(c.type, {}, Time::CalcTimeStampDiff(EVENING, server.Now()));
    ui().OpenWindow(c.window);
    Settle();
    ASSERT_TRUE(IsOpen(c.window)) << Screen();
    Tap("BtnChatInput");
    EXPECT_EQ(host.phone.Room(), c.room);
    Tap("Cancel");
    Logout();
  }
}

// A clock that turned red goes back to purple for the line that says the round is over.
TEST_F(PartyChecks, TheRoundOverLineIsPurpleAfterARedClock) {
  struct Case {
    core::BeeGameType type;
    WindowId<NoArgs, BeeMsgListApi> window;
    const char* clock;
    const char* over;
    const char* says;
  };
  const Case cases[] = {
      {core::BEE_GAME_TYPE_QUICKSPOT, UI_BEE_QUICKSPOT, "TxtLeftTime", "TxtDesc", "本轮游戏已经结束，您答对了0道题"},
      {core::BEE_GAME_TYPE_FASHION, UI_BEE_FASHION, "TxtTitle", "TxtTitle", "此轮已结束！您回答正确了0道题。"}};
  Number late = 0;  // the time that the cases before took
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    InARound(c.type, {}, 20.5 - late);
    ui().OpenWindow(c.window);
    host.Frame();
    ASSERT_THAT(TextOf(c.window, c.clock), HasSubstr("剩余时间："));
    EXPECT_EQ(At(c.window, c.clock).Colour(), "#FF0000");
    Wait({.seconds = 10});
    ASSERT_EQ(TextOf(c.window, c.over), c.says);
    EXPECT_EQ(At(c.window, c.clock).Colour(), "#8C36AF");
    late = Time::CalcTimeStampDiff(game().Now(), EVENING);
    Logout();
  }
}

// Each game's clock is purple, and red for its last nine seconds.
TEST_F(PartyChecks, EachGamesClockTurnsRedBelowTenSeconds) {
  core::BeeRecord held = party::Held("BEE3", ACCOUNT, EVENING, {party::STAYS});
  for (const core::BeeGameType type :
       {core::BEE_GAME_TYPE_ANSWER, core::BEE_GAME_TYPE_QUICKSPOT, core::BEE_GAME_TYPE_FASHION}) {
    core::BeeGameState& state = held.game[type];
    state.round = 1;
    state.begin_time = EVENING;
    state.question_list = {{.index = 1, .id = 1, .count = 3, .costume = 500001}};
  }
  party::PutParties(host, {held});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  struct Case {
    core::BeeGameType type;
    WindowId<NoArgs, BeeMsgListApi> window;
    const char* clock;
    Number left;
    const char* colour;
  };
  // In the order of time: the quiz asks for 30 seconds, the others for 20, after 10 to prepare.
  constexpr char PURPLE[] = "#8C36AF", RED[] = "#FF0000";
  const Case cases[] = {{core::BEE_GAME_TYPE_QUICKSPOT, UI_BEE_QUICKSPOT, "TxtLeftTime", 10.5, PURPLE},
                        {core::BEE_GAME_TYPE_FASHION, UI_BEE_FASHION, "TxtTitle", 10.5, PURPLE},
                        {core::BEE_GAME_TYPE_QUICKSPOT, UI_BEE_QUICKSPOT, "TxtLeftTime", 9.5, RED},
                        {core::BEE_GAME_TYPE_FASHION, UI_BEE_FASHION, "TxtTitle", 9.5, RED},
                        {core::BEE_GAME_TYPE_ANSWER, UI_BEE_ANSWER, "TxtLeftTime", 10.5, PURPLE},
                        {core::BEE_GAME_TYPE_ANSWER, UI_BEE_ANSWER, "TxtLeftTime", 9.5, RED}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.clock, " ", c.left));
    const Number asked = c.type == core::BEE_GAME_TYPE_ANSWER ? 30 : 20;
    const Number until = 10 + asked - c.left - Time::CalcTimeStampDiff(game().Now(), EVENING);
    if (until > 0) Wait({.seconds = until});
    ASSERT_TRUE(game().Get<Bee>().GetBeeRunGame(c.type));
    ASSERT_NEAR(game().Get<Bee>().GetBeeRunGame(c.type)->secondsLeft, c.left, 0.2);
    ui().OpenWindow(c.window);
    host.Frame();
    EXPECT_THAT(TextOf(c.window, c.clock), HasSubstr("剩余时间："));
    EXPECT_EQ(At(c.window, c.clock).Colour(), c.colour);
    ui().CloseWindow(c.window);
    host.Frame();
  }
}

// A style that the home does not offer, and a position without any, are left out of the venue.
TEST_F(PartyChecks, TheVenueDrawsTheHostsFurnitureAndSkipsStylesWithoutARow) {
  core::BeeRecord held = party::Held("BEE4", party::STAYS, EVENING, {ACCOUNT});
  held.holder.furniture = {{.pos = 1, .style = {2, 1}}, {.pos = 2, .style = {99}}, {.pos = 3}};
  party::PutParties(host, {held});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  game().Get<Bee>().BeeEnter();
  Settle();
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE);
  EXPECT_TRUE(host.scenes.ShowsImage("style_2"));
  EXPECT_FALSE(host.scenes.ShowsImage("style_1"));
  // The host stands on the first position; nobody else is shown yet.
  EXPECT_THAT(Screen(), HasSubstr(Text("member/", party::STAYS)));
  // Entering again from the venue goes nowhere.
  game().Get<Bee>().BeeEnter();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "当前已是举办派对的场景！");
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE);
}

// A member already praised is offered the praise in grey; the praise she gave back doesn't count.
TEST_F(PartyChecks, TheMenuGreysThePraiseOfAMemberAlreadyPraised) {
  core::BeeRecord held = party::Held("BEE4", party::STAYS, EVENING, {ACCOUNT});
  held.praise_list[ACCOUNT][party::STAYS] = {};
  held.praise_list[party::STAYS][ACCOUNT] = {};
  party::PutParties(host, {held});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  game().Get<Bee>().BeeEnter();
  Settle();
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE);
  Tap(Text("member/", party::STAYS));
  EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect2"), "赞美");
  const std::string grey = "image/ui/common/dialog_btn_size_1_gray_9sprite";
  EXPECT_EQ(At(UI_CHAT, "BtnSelect2").Images().normal, grey);
  EXPECT_EQ(At(UI_CHAT, "BtnSelect1").Images().normal, "image/ui/common/dialog_btn_size_1_9sprite");
  EXPECT_EQ(At(UI_CHAT, "BtnSelect3").Images().normal, "image/ui/common/dialog_btn_size_1_9sprite");
}

// Three gifts are free; the question says how many are left, and once none is, what the next one costs.
TEST_F(PartyChecks, TheLastFreeGiftIsCountedAndTheNextIsPaid) {
  core::BeeRecord held = party::Held("BEE4", party::STAYS, EVENING, {ACCOUNT});
  held.member_list.at(ACCOUNT).send_gift_count = 2;
  party::PutParties(host, {held});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  game().Get<Bee>().BeeEnter();
  Settle();
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE);
  // The last free one: the menu shows no price; leaving is the red row at the foot.
  Tap(Text("member/", party::STAYS));
  const std::string labels[] = {"个人资料", "赞美", "送礼", "离开"};
  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_EQ(TextOf(UI_CHAT, Text("BtnSelect", slot)), labels[slot - 1]) << slot;
    EXPECT_EQ(At(UI_CHAT, Text("BtnSelect", slot)).Images().normal,
              slot == 4 ? "image/ui/common/dialog_btn_size_1_red_9sprite" : "image/ui/common/dialog_btn_size_1_9sprite")
        << slot;
  }
  Tap("离开");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_EQ(BoxText(), "");
  Tap(Text("member/", party::STAYS));
  EXPECT_FALSE(At(UI_CHAT, "ImgSelect3").IsVisible());
  EXPECT_EQ(TextOf(UI_CHAT, "TxtSelect3"), "");
  Tap("送礼");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(), "是否赠送礼物给闪耀的前辈?（剩余免费1次）");
  Tap("赠送");
  Settle();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "送礼成功！");
  // The next is paid: the menu and the question say its price in diamonds.
  Tap(Text("member/", party::STAYS));
  EXPECT_TRUE(At(UI_CHAT, "ImgSelect3").IsVisible());
  EXPECT_EQ(TextOf(UI_CHAT, "ImgSelect3"), "image/ui/player/money2_size_2");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtSelect3"), "10");
  Tap("送礼");
  EXPECT_EQ(BoxText(), "是否赠送礼物给闪耀的前辈?(本次需花费10钻石)");
  Tap("赠送");
  Settle();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "送礼成功！");
  EXPECT_EQ(Sent("bee_send_gift").size(), 2u);
}

// On entering, the guests who entered before are set shown in the order they entered, neither the host nor the
// player herself nor one who has not entered.
TEST_F(PartyChecks, EnteringShowsTheGuestsWhoEnteredBeforeInTheirOrder) {
  core::BeeRecord held = party::Held("BEE5", party::STAYS, EVENING, {ACCOUNT, "200801", "200802", "200803", "200804"});
  held.member_list.at("200801").enter_time = Time::AddTime(EVENING, {.seconds = -60});
  held.member_list.at("200802").enter_time = Time::AddTime(EVENING, {.seconds = -180});
  held.member_list.at("200803").enter_time = Time::AddTime(EVENING, {.seconds = -120});
  held.member_list.at("200804").enter_time.reset();
  held.member_list.at(ACCOUNT).enter_time.reset();
  party::PutParties(host, {held});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  game().Get<Bee>().BeeEnter();
  Settle();
  // While she is asked, the party's record comes again already holding her own entry, the earliest.
  core::BeeNotify refreshed;
  refreshed.notify_type = "bee_apply";
  refreshed.time = server.Now();
  refreshed.bee = held;
  refreshed.bee->member_list.at(ACCOUNT).enter_time = Time::AddTime(EVENING, {.seconds = -240});
  Receive(core::message::NOTIFY_BEE_INFO, refreshed);
  Tap("进入");
  Settle();
  ASSERT_EQ(Sent("bee_enter").size(), 1u);
  std::vector<std::string> shown;
  for (const Value& order : Sent("bee_set_show")) {
    EXPECT_EQ(order["show"], Value(true));
    shown.push_back(std::string(*order["account"].AsText()));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"200802", "200803", "200801"}));

  // A guest set hidden in the member window leaves the venue as it closes; the others keep standing, and shown again
  // she comes back.
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE);
  const auto standing = [this] {
    std::vector<std::string> guests;
    for (const char* guest : {"200801", "200802", "200803", "200804"}) {
      if (HasText(Screen(), Text("member/", guest))) guests.push_back(guest);
    }
    return guests;
  };
  EXPECT_EQ(standing(), (std::vector<std::string>{"200801", "200802", "200803"}));
  Open(UI_BEE_MEMBER, {});
  EXPECT_TRUE(game().Get<Bee>().BeeSetShow({.account = "200803", .show = false}));
  Settle();
  Tap("UI_BEE_MEMBER.BtnClose");
  Settle();
  EXPECT_EQ(standing(), (std::vector<std::string>{"200801", "200802"}));
  Open(UI_BEE_MEMBER, {});
  EXPECT_TRUE(game().Get<Bee>().BeeSetShow({.account = "200803", .show = true}));
  Settle();
  Tap("UI_BEE_MEMBER.BtnClose");
  Settle();
  EXPECT_EQ(standing(), (std::vector<std::string>{"200801", "200802", "200803"}));
}

// Entering shows as many guests as the venue has places besides the host's, and the host one more.
TEST_F(PartyChecks, EnteringShowsTheVenuesPlacesOfGuestsAndTheHostOneMore) {
  std::vector<std::string> guests;
  for (int guest = 0; guest < 8; ++guest) guests.push_back(Text(200801 + guest));
  for (const bool hosting : {true, false}) {
    std::vector<std::string> members = guests;
    if (!hosting) members.push_back(ACCOUNT);
    core::BeeRecord held = party::Held("BEE7", hosting ? ACCOUNT : party::STAYS, EVENING, members);
    held.member_list.at(ACCOUNT).enter_time.reset();
    party::PutParties(host, {held});
    Login(party::HostSave());
    ui().CloseOtherWindow();
    const size_t before = Sent("bee_set_show").size();
    game().Get<Bee>().BeeEnter();
    Settle();
    Tap("进入");
    Settle();
    EXPECT_EQ(Sent("bee_set_show").size() - before, hosting ? 7u : 6u) << hosting;
  }
}

// A venue has at most ten places, the host's the first, whatever more its settings name: of ten guests chosen to be
// shown, nine find one.
TEST_F(PartyChecks, AVenueOfTenPlacesShowsNineGuestsBesideTheHost) {
  std::string places;
  for (int place = 8; place <= 11; ++place) {
    places += Text("\n[member", place, "_position]\nlayer=4\nx=0.", place, "\ny=0.3\n");
  }
  files.AppendTo("/client/scene/party_villa_hold/misc.ini", places);
  std::vector<std::string> guests;
  for (int guest = 0; guest < 10; ++guest) guests.push_back(Text(200801 + guest));
  std::vector<std::string> members = guests;
  members.push_back(ACCOUNT);
  party::PutParties(host, {party::Held("BEE9", party::STAYS, EVENING, members)});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  OnBoth([&guests](core::Core& side) {
    for (const std::string& guest : guests) side.Get<core::Me>().SetBeeShow(EVENING, guest);
  });
  game().Get<Bee>().BeeEnter();
  Settle();
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE);
  const std::string screen = Screen();
  EXPECT_THAT(screen, HasSubstr(Text("member/", party::STAYS)));
  EXPECT_EQ(std::ranges::count_if(guests,
                                  [&screen](const std::string& guest) {
                                    return screen.find(Text("member/", guest)) != std::string::npos;
                                  }),
            9);
}

// A list older than a minute is asked for again when the tab comes back, instead of leaving it blank.
TEST_F(PartyChecks, TheListTabAsksAgainWhenItsListHasGoneStale) {
  party::PutParties(host, {party::Held("BEE5", party::STAYS, EVENING)});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE, 0);
  EXPECT_EQ(At(UI_BEE, "TbvBeeList").Cells().size(), 1u);
  Tap("PageBee/1");
  Wait({.seconds = 61});
  Tap("PageBee/0");
  EXPECT_EQ(At(UI_BEE, "TbvBeeList").Cells().size(), 1u);
  EXPECT_EQ(Sent("bee_list").size(), 2u);
}

// The figures on the stages wear what they are given, with the underwear that it leaves room for: the two outfits
// of a quick-spot question, told apart by what the second lacks, and the party outfit of the member selected.
TEST_F(PartyChecks, TheStagesDrawTheOutfitsTheyAreGiven) {
  core::BeeRecord held = party::Held("BEE8", ACCOUNT, EVENING, {party::STAYS});
  held.member_list.at(party::STAYS).wearing = std::vector<int>{150002, 200001};  // a striped top and a pleated skirt
  core::BeeGameState& state = held.game[core::BEE_GAME_TYPE_QUICKSPOT];
  state.round = 1;
  state.begin_time = Time::AddTime(EVENING, {.seconds = -15});
  state.question_list = {{.index = 1, .count = 1, .wearing = {150002, 200001}, .cmp_wearing = {200001}}};
  party::PutParties(host, {held});
  Login(party::HostSave());
  ui().CloseOtherWindow();

  Open(UI_BEE_QUICKSPOT);
  EXPECT_THAT(At(UI_BEE_QUICKSPOT, "AvtLeft").Content(), AllOf(HasSubstr("top_common_3"), HasSubstr("skirt_common_1")));
  EXPECT_THAT(At(UI_BEE_QUICKSPOT, "AvtRight").Content(), HasSubstr("skirt_common_1"));
  EXPECT_THAT(At(UI_BEE_QUICKSPOT, "AvtRight").Content(), Not(HasSubstr("top_common_3")));
  Tap("UI_BEE_QUICKSPOT.BtnClose");

  Open(UI_BEE_MEMBER, {});
  Tap("TbvMemberList/1");
  EXPECT_EQ(TextOf(UI_BEE_MEMBER, "TxtName"), game().Get<Bee>().GetPlayerInfo(party::STAYS)->name);
  EXPECT_THAT(At(UI_BEE_MEMBER, "AvtStar").Content(), AllOf(HasSubstr("top_common_3"), HasSubstr("skirt_common_1")));
}

// The fashion game pictures the piece that its live question asks for.
TEST_F(PartyChecks, TheFashionGamePicturesThePieceToFind) {
  core::BeeRecord held = party::Held("BEE6", ACCOUNT, EVENING, {party::STAYS});
  held.member_list.at(party::STAYS).wearing = std::vector<int>{150002, 200001};
  core::BeeGameState& state = held.game[core::BEE_GAME_TYPE_FASHION];
  state.round = 1;
  state.begin_time = Time::AddTime(EVENING, {.seconds = -15});
  state.question_list = {{.index = 1, .costume = 150002}};  // the striped top
  party::PutParties(host, {held});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE_FASHION);
  EXPECT_TRUE(At(UI_BEE_FASHION, "AvtCostume").IsVisible());
  EXPECT_THAT(At(UI_BEE_FASHION, "AvtCostume").Content(), HasSubstr("top_common_3"));
}

// A member whose portrait is still on its way shows the loading mark over the placeholder in the fashion grid; it goes
// once the portrait is in, and stays on one that failed.
TEST_F(PartyChecks, TheFashionGridMarksAPortraitOnItsWay) {
  core::BeeRecord held = party::Held("BEE6", ACCOUNT, EVENING, {party::STAYS});
  held.member_list.at(party::STAYS).wearing = std::vector<int>{150002, 200001};
  core::BeeGameState& state = held.game[core::BEE_GAME_TYPE_FASHION];
  state.round = 1;
  state.begin_time = Time::AddTime(EVENING, {.seconds = -15});
  state.question_list = {{.index = 1, .costume = 150002}};
  party::PutParties(host, {held});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  host.web.ScriptOnce(Text(party::STAYS, "-1"), {.delay = 5});  // her portrait comes five seconds late
  Open(UI_BEE_FASHION);
  const auto cells = [this] { return At(UI_BEE_FASHION, "GrdSelectList").Cells(true); };
  // Hers first, selected; then the host's own, who has no portrait at all.
  const std::string own = "image/ui/player/base_pic_size_3 image/ui/chat/pic_shade image/ui/player/round_rank_1_size_3";
  EXPECT_EQ(cells(), (std::vector<std::string>{"image/ui/player/base_pic_size_3 image/ui/common/network_connect_size_3 "
                                               "image/ui/chat/pic_shade image/ui/player/round_rank_37_size_3 "
                                               "image/ui/common/btn_small_9sprite 确定",
                                               own}));
  Wait({.seconds = 6});
  ASSERT_EQ(cells().size(), 2u);
  EXPECT_THAT(cells()[0], AllOf(HasSubstr("/album/200003-1-"), Not(HasSubstr("network_connect"))));
  EXPECT_EQ(cells()[1], own);

  // Opened again, it asks for her portrait again; one that fails keeps the mark over the placeholder.
  ui().CloseWindow(UI_BEE_FASHION);
  host.web.ScriptOnce(Text(party::STAYS, "-1"), {.status = 404});
  Open(UI_BEE_FASHION);
  Wait({.seconds = 3});
  ASSERT_EQ(cells().size(), 2u);
  EXPECT_THAT(cells()[0], AllOf(HasSubstr("base_pic_size_3"), HasSubstr("network_connect_size_3")));
}

// Of more members than the grid's six, every question's first wearer by account has a place and the rest are drawn;
// the grid stands in the order of entering. A cell tapped puts its member on the podium, and its button picks her.
TEST_F(PartyChecks, TheFashionGridHoldsEveryQuestionsFirstWearer) {
  const std::vector<std::string> guests{party::STAYS, "200001", "200002", "200004", "200006",
                                        "200701",     "200702", "200703", "200704", "200705"};
  core::BeeRecord held = party::Held("BEE7", ACCOUNT, EVENING, guests);
  // Each entered a minute before the one before her in the list: the grid's order is the list's, backwards.
  for (int guest = 0; guest < Count(guests); ++guest) {
    held.member_list.at(guests[guest]).enter_time = Time::AddTime(EVENING, {.seconds = -60.0 * (guest + 1)});
  }
  held.member_list.at("200704").wearing = std::vector<int>{150002, 200001};
  held.member_list.at("200705").wearing = std::vector<int>{150002, 200001};
  held.member_list.at("200702").wearing = std::vector<int>{190001};
  core::BeeGameState& state = held.game[core::BEE_GAME_TYPE_FASHION];
  state.round = 1;
  state.begin_time = Time::AddTime(EVENING, {.seconds = -15});
  state.question_list = {{.index = 1, .costume = 150002}, {.index = 2, .costume = 190001}};
  party::PutParties(host, {held});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  Open(UI_BEE_FASHION);
  Settle();

  std::map<std::string, std::string> accounts;
  for (const auto& [account, member] : held.member_list)
    accounts[game().Get<Bee>().GetPlayerInfo(account)->name] = account;
  std::vector<std::string> grid;
  const int cells = Count(At(UI_BEE_FASHION, "GrdSelectList").Cells());
  ASSERT_EQ(cells, 6);
  for (int cell = 0; cell < cells; ++cell) {
    Tap(Text("GrdSelectList/", cell));
    grid.push_back(accounts.at(TextOf(UI_BEE_FASHION, "TxtName")));
    EXPECT_EQ(At(UI_BEE_FASHION, "GrdSelectList").Layer(cell, 4).Words(), "确定") << "the selected cell confirms";
  }
  EXPECT_THAT(grid, testing::IsSupersetOf({"200704", "200702"}));
  const auto entered = [&held](const std::string& account) { return held.member_list.at(account).enter_time->msec; };
  EXPECT_TRUE(std::ranges::is_sorted(grid, {}, entered));

  const int wearer = static_cast<int>(std::ranges::find(grid, "200704") - grid.begin());
  Tap(Text("GrdSelectList/", wearer));
  Tap(Text("GrdSelectList/", wearer, "/4"));
  Settle();
  ASSERT_FALSE(Sent("bee_answer").empty());
  EXPECT_EQ(Sent("bee_answer").back(),
            Json(Text(R"({"type": )", int(core::BEE_GAME_TYPE_FASHION), R"(, "account": "200704"})")));
}

// A buyer whose portrait is still on its way shows the loading mark over the placeholder.
TEST_F(PartyChecks, ABuyerWhosePortraitIsOnItsWayShowsTheLoadingMark) {
  core::BeeRecord held = party::Held("BEE5", ACCOUNT, EVENING, {party::STAYS});
  held.game[core::BEE_GAME_TYPE_FASHION].buy_list = {{.account = party::STAYS, .type = core::BEE_GAME_TYPE_FASHION},
                                                     {.account = ACCOUNT, .type = core::BEE_GAME_TYPE_FASHION}};
  party::PutParties(host, {held});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  host.web.ScriptOnce(Text(party::STAYS, "-1"), {.delay = 5});  // her portrait comes five seconds late
  Open(UI_BEE_BUY_GAME_LOG, core::BEE_GAME_TYPE_FASHION);
  const auto rows = [this] { return At(UI_BEE_BUY_GAME_LOG, "TbvLog").Cells(true); };
  EXPECT_THAT(rows(), testing::ElementsAre(AllOf(HasSubstr("闪耀的前辈"), HasSubstr("network_connect_size_3")),
                                           AllOf(HasSubstr("base_pic_size_3"), Not(HasSubstr("network_connect")))));
  Wait({.seconds = 6});
  EXPECT_THAT(rows()[0], Not(HasSubstr("network_connect")));
  // Her own row is framed in blue until it is touched, which highlights it.
  EXPECT_THAT(rows()[1], AllOf(HasSubstr("frame_blue_9sprite"), Not(HasSubstr("frame_size_21_sl_9sprite"))));
  Tap("TbvLog/1");
  EXPECT_THAT(rows()[1], AllOf(HasSubstr("frame_size_21_sl_9sprite"), Not(HasSubstr("frame_blue_9sprite"))));
  EXPECT_THAT(rows()[0], AllOf(HasSubstr("frame_size_21_9sprite"), Not(HasSubstr("frame_size_21_sl_9sprite"))));
}

// A fashion question asks for a piece of clothing that some member wears, never for the body or a feature of the
// face, which everybody has and which has no icon to show.
TEST_F(PartyChecks, TheFashionGameAsksForClothesAndNotForFaces) {
  core::BeeRecord held = party::Held("BEE9", ACCOUNT, EVENING, {party::STAYS});
  held.member_list.at(ACCOUNT).hot = 7000;
  held.member_list.at(party::STAYS).wearing = std::vector<int>{500001, 501002, 502001, 150002};
  party::PutParties(host, {held});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  ASSERT_TRUE(game().Get<Bee>().BeeStartGame({.type = core::BEE_GAME_TYPE_FASHION}));
  Settle();
  const core::BeeGameState& state = game().Get<Bee>().GetBeeInfo()->game.at(core::BEE_GAME_TYPE_FASHION);
  ASSERT_EQ(state.round, 1);
  ASSERT_FALSE(state.question_list.empty());
  for (const core::BeeQuestion& question : state.question_list) {
    ASSERT_TRUE(question.costume);
    const core::CostumeSetting* costume = core().Get<core::Avatar>().GetCostumeSetting(*question.costume);
    ASSERT_NE(costume, nullptr);
    EXPECT_THAT(costume->classid,
                Not(testing::AnyOf(core::CLASS_BODY, core::CLASS_FACE, core::CLASS_EYES, core::CLASS_MOUTH)))
        << *question.costume;
  }
}

// Every answer of the party but those of applications, chat lines and game answers ends the waiting of whichever
// request opened it: the party's and the lists' answers too, whatever they were asked for.
TEST_F(PartyChecks, ThePartyAndListAnswersCloseTheWaitingWindow) {
  party::PutParties(host, {party::Held("BEE7", party::STAYS, EVENING)});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  const std::vector<std::pair<std::string, std::function<bool(Bee&)>>> queries{
      {"my party", [](Bee& bee) { return bee.QueryBeeInfo(); }},
      {"another party", [](Bee& bee) { return bee.QueryBeeInfo({.bee_id = "BEE7"}); }},
      {"the last day's party", [](Bee& bee) { return bee.QueryBeeInfo({.last = true}); }},
      {"this period's list", [](Bee& bee) { return bee.QueryBeeList(); }},
      {"the last period's list", [](Bee& bee) { return bee.QueryBeeList({.last = true}); }},
  };
  for (const auto& [asked, query] : queries) {
    ui().ShowWaiting();
    ASSERT_TRUE(query(game().Get<Bee>())) << asked;
    Settle();
    EXPECT_FALSE(IsOpen(UI_WAITING)) << asked;
  }
}

// An hour after the night's parties the day's two ranks bring their rewards by system message, one an item, and only
// once: the host of the top party gets the holder's share, and as the top member of her party the member's reward.
TEST_F(PartyChecks, AnHourAfterTheNightTheRanksBringTheirRewardsByMailOnce) {
  core::BeeRecord held = party::Held("BEE6", ACCOUNT, EVENING, {party::STAYS, party::LEAVES});
  held.member_list.at(ACCOUNT).hot = 2500;
  held.member_list.at(party::STAYS).hot = 600;
  held.member_list.at(party::LEAVES).hot = 150;
  party::PutParties(host, {held});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  const auto rankMails = [&] {
    game().Get<Msg>().RefreshMsg();
    Settle();
    std::vector<std::pair<int, int>> items;
    for (const MailboxMessage& mail : game().Get<Msg>().GetPageInfo().at(core::MSG_PAGE_TYPE_SYSTEM).mails) {
      if (mail.sTitle != "派对排行奖励") continue;
      EXPECT_EQ(mail.sMsg, "恭喜您在派对热力排行中获得第1名！");
      if (mail.tbReward && mail.tbReward->nItemId)
        items.emplace_back(*mail.tbReward->nItemId, *mail.tbReward->nItemCount);
    }
    std::ranges::sort(items);
    return items;
  };
  // Before then the ranks may still move.
  Wait({.seconds = 2 * 3600});
  game().Get<Bee>().QueryBeeInfo();
  Settle();
  EXPECT_THAT(rankMails(), testing::IsEmpty());

  Wait({.seconds = 3600});
  game().Get<Bee>().QueryBeeInfo();
  Settle();
  const std::vector<std::pair<int, int>> want = {
      {core::BEE_SURPRISE_ITEM_ID, 3}, {core::BEE_SURPRISE_ITEM_ID, 10}, {core::BEE_WISH_PEARL_ITEM_ID, 6}};
  EXPECT_EQ(rankMails(), want);
  game().Get<Bee>().QueryBeeInfo();
  Settle();
  EXPECT_EQ(rankMails(), want);
}

}  // namespace
}  // namespace perlan::client
