#include "client/baby/baby.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "core/baby/baby.h"
#include "core/me/babies.h"
#include "core/me/me.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

// The park's lines, by the child's sex and the turn's ride: what the child says and the answer offered.
const std::map<std::pair<int, int>, std::pair<std::string_view, std::string_view>> PARK_LINES{
    {{1, 1}, {"妈妈，旋转木马好漂亮，我想坐那匹小白马！", "好呀，妈妈陪你一起去～"}},
    {{1, 2}, {"过山车好高呀，我有点害怕……", "别怕，妈妈握着你的手。"}},
    {{1, 3}, {"花车游行开始啦，快看快看！", "我们去前面看得更清楚～"}},
    {{1, 4}, {"烟花什么时候放呀？", "天黑了就放，我们先找个好位置。"}},
    {{2, 1}, {"我要骑最快的那匹马！", "坐稳了，小骑士！"}},
    {{2, 2}, {"过山车！我要坐第一排！", "真勇敢，系好安全带哦。"}},
    {{2, 3}, {"那个大玩偶在跟我招手！", "我们去和它合个影吧。"}},
    {{2, 4}, {"烟花会有多少种颜色呀？", "等一会儿我们一起数一数。"}},
};

// The picture that a finished bubble shows, by the turn's ride.
const std::map<int, std::string_view> RIDES{{1, "image/scene/obj/disney_carousel"},
                                            {2, "image/scene/obj/disney_roller_coaster"},
                                            {3, "image/scene/obj/disney_parade"},
                                            {4, "image/scene/obj/disney_fireworks"}};

class Park : public SceneJourney {
 protected:
  // park: more fields of the children's record, such as the day's outings.
  void AtHome(std::string_view base = "{}", bool withBoy = false, std::string_view park = "") {
    Value save = PastGuideSave(Text(R"({"base": )", base, "}"));
    constexpr std::string_view girl = R"({"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}})";
    constexpr std::string_view boy = R"({"base": {"name": "小豆", "sex": 2, "level": 30, "growup": true, "sort": 2}})";
    save.AsRecord()->Set("baby",
                         test::Json(Text(R"({"list": [)", girl, withBoy ? Text(", ", boy) : "", "]", park, "}")));
    Enter(save);
    GoTo("sh_home");
    // The grown child's story rings first.
    TakeTheCall();
  }
  void AskForThePark() {
    Tap("npc/283");
    Tap("前往迪士尼乐园");
    Tap("当然可以～");
  }
  const core::RunningOuting* Outing() const { return core().Get<core::Me>().GetDisneyCurInfo(); }
  Number Close(core::Sex child = core::PLAYER_FEMALE) const {
    return core().Get<core::Me>().GetBabyBaseAttrib(child)->nClose;
  }
  // Whether the child's status shows over her again, as it does once her dialogue has closed for good.
  bool StatusShows() const { return host.scenes.things.at(game().Get<Scene>().GetNpc(283)->figure()).bubbleVisible; }

  // Talks with the turn's child, then hits every bubble of the turn to its end.
  void PlayTurn() {
    ASSERT_TRUE(Outing() && Outing()->bDialog);
    ASSERT_THAT(Screen(), HasSubstr("<invite> (npc/283)"));
    Tap("npc/283");
    Tap("BtnSelect1");
    Settle();
    ASSERT_FALSE(Outing()->bDialog);
    const int turn = Outing()->nDialog;
    while (Outing() && Outing()->nDialog == turn && !Outing()->bDialog) {
      const core::DisneyPop pop = Outing()->tbPop.front();
      Tap(Text("pop/", pop.nPopId));
      for (int hit = pop.nHitNum; hit < pop.nHitMax; ++hit) {
        Tap(Text("bar/", pop.nPopId));
        Wait({.seconds = 2});
      }
    }
  }
};

TEST_F(Park, AnOutingWithOneChildIsTwoTurnsOfTalkAndPaidHits) {
  AtHome();
  const Number cash = base().nMoney1;
  AskForThePark();
  EXPECT_EQ(Sent("enter_disney").size(), 1);
  Arrive();
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "disney");
  EXPECT_EQ(base().nMoney1, cash - core::ONE_BABY_ENTER_DISNEY_COST_MONEY1);
  ASSERT_TRUE(Outing());
  ASSERT_EQ(Outing()->tbDialog.size(), 2);

  // A bubble of three hits: the bar's cash falls with each, and the other bubbles wait until it is finished.
  Tap("npc/283");
  Tap("BtnSelect1");
  Settle();
  const core::DisneyPop three = Outing()->tbPop.front();
  ASSERT_EQ(three.nHitMax, 3);
  const int other = Outing()->tbPop.back().nPopId;
  // Mickey's bubbles point the way their rows give, and an open one fills Mickey's bar.
  for (const core::DisneyPop& pop : Outing()->tbPop) {
    const auto shown =
        std::ranges::find_if(host.scenes.pops, [&](const auto& each) { return each.first.id == pop.nPopId; });
    ASSERT_NE(shown, host.scenes.pops.end()) << pop.nPopId;
    const bool down = core().Get<core::Baby>().GetDisneySetting(pop.nPopId)->pop_dir;
    EXPECT_EQ(shown->second.images, std::vector<std::string>{down ? "image/scene/obj/disney_mickey_down"
                                                                  : "image/scene/obj/disney_mickey_up"});
  }
  Tap(Text("pop/", three.nPopId));
  ASSERT_EQ(host.scenes.bars.size(), 1u);
  EXPECT_EQ(host.scenes.bars.begin()->second.look.barImage, "image/scene/obj/disney_mickey_progress");
  EXPECT_THAT(Screen(), HasSubstr("<money1_icon 90>"));
  const Number before = base().nMoney1;
  Tap(Text("bar/", three.nPopId));
  Wait({.seconds = 2});
  EXPECT_EQ(base().nMoney1, before - core::DISNEY_POP_COST_MONEY1);
  EXPECT_THAT(Screen(), HasSubstr("<money1_icon 60>"));
  EXPECT_FALSE(CanTap(Text("pop/", other)));
  const Number close = Close();
  Tap("drops");
  EXPECT_EQ(Close(), close + core::DISNEY_POP_REWARD_CLOSE);
  Tap(Text("bar/", three.nPopId));
  Wait({.seconds = 2});
  // Finished, it shows the picture of the turn's ride beside where it stood, with the star, both sinking a little.
  const int ride = Outing()->tbDialog.at(Outing()->nDialog - 1);
  const core::BabyPopSetting& row = *core().Get<core::Baby>().GetDisneySetting(three.nPopId);
  const auto beside = [&](std::string_view image) {
    return Text(image, " at ", row.layer, " ", row.x + (row.progress_dir ? 0.05 : -0.05), " ", row.y - 0.01171875);
  };
  game().Get<Scene>().OnMessage({.message = host::SCENE_POP_PROGRESS_TOUCHED, .target = {row.layer, three.nPopId}});
  host.Wait(1.3);
  EXPECT_THAT(SceneObjects(), testing::IsSupersetOf({beside(RIDES.at(ride)),
                                                     beside("image/scene/achievement/show_achievement_star_ani")}));
  Wait({.seconds = 2});
  EXPECT_TRUE(CanTap(Text("pop/", other)));
  while (Outing() && !Outing()->bDialog) {
    const core::DisneyPop pop = Outing()->tbPop.front();
    Tap(Text("pop/", pop.nPopId));
    for (int hit = pop.nHitNum; hit < pop.nHitMax; ++hit) {
      Tap(Text("bar/", pop.nPopId));
      Wait({.seconds = 2});
    }
  }
  ASSERT_TRUE(Outing());
  EXPECT_EQ(Outing()->nDialog, 2);
  PlayTurn();
  EXPECT_FALSE(Outing());
  EXPECT_FALSE(CanTap("npc/283"));

  // Back home the day's count shows, and the task that runs alongside keeps the next outing waiting.
  GoTo("sh_home");
  Tap("npc/283");
  Tap("前往迪士尼乐园");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), "妈咪，迪士尼乐园已经开了～，可以带我去吗？(今天已经进入1/2次)");
  EXPECT_THAT(Screen(), HasSubstr(Text("当然可以～ (BtnSelect1)   现金 <money1_size_2>\n  TxtSelect1 ",
                                       core::ONE_BABY_ENTER_DISNEY_COST_MONEY1)));
  EXPECT_THAT(Screen(), HasSubstr(Text("带你们一起去～ (BtnSelect2)   钻石 <money2_size_2>\n  TxtSelect2 ",
                                       core::TWO_BABY_ENTER_DISNEY_COST_MONEY2)));
  Tap("当然可以～");
  EXPECT_EQ(CloseBox(), "请先完成“迪斯尼乐园”任务才能前往");
}

// A bubble of the outing that the settings no longer know is left out; the others show as they stand.
// The entry waits under the waiting mark for the park's answer, which takes the mark away and the family into the park.
TEST_F(Park, TheEntryWaitsForTheParksAnswer) {
  AtHome();
  server.DelayOnce("enter_disney", 3);
  AskForThePark();
  EXPECT_EQ(Sent("enter_disney").size(), 1);
  EXPECT_TRUE(IsOpen(UI_WAITING));
  EXPECT_NE(game().Get<Scene>().GetCurrentScene(), "disney");
  Wait({.seconds = 4});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  Arrive();
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "disney");
}

TEST_F(Park, AnOutingsBubbleWithoutASettingIsLeftOut) {
  AtHome("{}", false,
         R"(, "disney": {"num": 1, "time": {"week": 2922, "msec": 266000000}, "cur": {"baby_sex": 1,
             "dialog_num": 1, "dialog_list": [1, 2],
             "pop_list": [{"id": 1, "hit_num": 1, "hit_max": 3}, {"id": 99, "hit_max": 1}]}})");
  ASSERT_TRUE(Outing());
  Tap("npc/283");
  Tap("前往迪士尼乐园");
  Arrive();
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "disney");
  EXPECT_TRUE(CanTap("pop/1"));
  EXPECT_FALSE(CanTap("pop/99"));
  EXPECT_EQ(Sent("enter_disney").size(), 0u);
}

// While the turn's talk is due, only the children answer a touch: another figure of the park stays silent.
TEST_F(Park, WhileTheTalkIsDueAnotherFigureSaysNothing) {
  files.Override("/client/scene/disney/npc.csv", "npcid,layer,x,y,flip\n4301,3,0.6,0.25,1\n");
  AtHome();
  AskForThePark();
  Arrive();
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "disney");
  ASSERT_TRUE(Outing() && Outing()->bDialog);
  ASSERT_TRUE(CanTap("npc/4301")) << Screen();
  Tap("npc/4301");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_TRUE(CanTap("npc/4301")) << "no dialogue took its bubble";
  EXPECT_THAT(Screen(), HasSubstr("<invite> (npc/283)"));
}

// The day's tickets belong to the day of the last outing: used up today they keep the child home, from yesterday not.
// An outing left unfinished waits in the park: from home the child leads straight back to it, with nothing asked or
// sent for it.
TEST_F(Park, AnOutingLeftUnfinishedIsTakenUpAgainFromHome) {
  AtHome();
  AskForThePark();
  Arrive();
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "disney");
  GoTo("sh_home");
  ASSERT_TRUE(Outing());
  const Number cash = base().nMoney1;
  Tap("npc/283");
  Tap("前往迪士尼乐园");
  Arrive();
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "disney");
  EXPECT_EQ(Sent("enter_disney").size(), 1);
  EXPECT_EQ(base().nMoney1, cash);
}

TEST_F(Park, TheTicketsOfADayRunOutOnThatDayOnly) {
  const struct {
    const char* park;
    bool enters;
  } cases[] = {
      {R"(, "disney": {"num": 2, "time": {"week": 2922, "msec": 266000000}})", false},
      {R"(, "disney": {"num": 1, "time": {"week": 2922, "msec": 266000000}})", true},
      {R"(, "disney": {"num": 2, "time": {"week": 2922, "msec": 180000000}})", true},
  };
  for (const auto& [park, enters] : cases) {
    AtHome("{}", false, park);
    const size_t before = Sent("enter_disney").size();
    AskForThePark();
    if (!enters) EXPECT_EQ(CloseBox(), "今天的门票已经用完了，请明天再来！") << park;
    EXPECT_EQ(Sent("enter_disney").size() - before, enters ? 1u : 0u) << park;
    Logout();
  }
}

// An entry asks its own money alone: one child's cash from a player without a diamond, both children's diamonds from
// one without cash; one short of it is refused and nothing is sent.
TEST_F(Park, AnEntryAsksItsOwnMoneyAloneToTheLastCoin) {
  const struct {
    bool both;
    Number money1, money2;
    bool enters;
  } cases[] = {
      {false, core::ONE_BABY_ENTER_DISNEY_COST_MONEY1, 0, true},
      {false, core::ONE_BABY_ENTER_DISNEY_COST_MONEY1 - 1, 0, false},
      {true, 0, core::TWO_BABY_ENTER_DISNEY_COST_MONEY2, true},
      {true, 0, core::TWO_BABY_ENTER_DISNEY_COST_MONEY2 - 1, false},
  };
  for (const auto& [both, money1, money2, enters] : cases) {
    SCOPED_TRACE(Text(both ? "both " : "one ", money1, " ", money2));
    AtHome(Text(R"({"money1": )", money1, R"(, "money2": )", money2, R"(, "money3": 0})"), both);
    const size_t before = Sent("enter_disney").size();
    Tap("npc/283");
    Tap("前往迪士尼乐园");
    Tap(both ? "带你们一起去～" : "当然可以～");
    if (!enters) {
      EXPECT_THAT(CloseBox(), HasSubstr("不足"));
      EXPECT_FALSE(IsOpen(UI_MSGBOX));
    }
    EXPECT_EQ(Sent("enter_disney").size() - before, enters ? 1u : 0u);
    Logout();
  }
}

// With both children the girl has the odd turns and the boy the even ones: the invite is on the turn's child, and the
// closeness of its hits goes to that child alone.
// A hit is paid before it is posted: short of cash, the box says so and the bar stays.
TEST_F(Park, AHitShortOfCashIsNotPosted) {
  AtHome(Text(R"({"money1": )", core::ONE_BABY_ENTER_DISNEY_COST_MONEY1 + core::DISNEY_POP_COST_MONEY1 - 1, "}"));
  AskForThePark();
  Arrive();
  ASSERT_TRUE(Outing());
  Tap("npc/283");
  Tap("BtnSelect1");
  Settle();
  const int pop = Outing()->tbPop.front().nPopId;
  Tap(Text("pop/", pop));
  Tap(Text("bar/", pop));
  EXPECT_EQ(CloseBox(), "您的现金不足，无法完成本次支付！");
  EXPECT_TRUE(Sent("disney_hit_pop").empty());
  EXPECT_TRUE(CanTap(Text("bar/", pop)));
}

// A child the park has no place for stays away from it; the other child stands at hers.
TEST_F(Park, AChildWithoutAPlaceInTheParkStaysAway) {
  files.Override("/client/scene/disney/misc.ini",
                 "[player_position]\nlayer=4\nx=0.45\ny=0.1\n\n[child1_position]\nlayer=3\nx=0.3\ny=0.15\n");
  AtHome("{}", true);
  Tap("npc/283");
  Tap("前往迪士尼乐园");
  Tap("带你们一起去～");
  Arrive();
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "disney");
  EXPECT_TRUE(CanTap("npc/283"));
  EXPECT_FALSE(CanTap("npc/284"));
}

TEST_F(Park, TwoChildrenTakeTurns) {
  AtHome("{}", true);
  Tap("npc/283");
  Tap("前往迪士尼乐园");
  Tap("带你们一起去～");
  Arrive();
  ASSERT_TRUE(Outing());
  ASSERT_EQ(Outing()->tbDialog.size(), 4);
  for (int turn = 1; turn <= 4; ++turn) {
    const bool girls = turn % 2 == 1;
    const int child = girls ? 283 : 284;
    ASSERT_THAT(Screen(), HasSubstr(Text("<invite> (npc/", child, ")"))) << turn;
    EXPECT_THAT(Screen(), Not(HasSubstr(Text("<invite> (npc/", girls ? 284 : 283, ")"))));
    Tap(Text("npc/", child));
    // The child whose turn it is says its own line of the turn's ride.
    const auto& [line, answer] = PARK_LINES.at({girls ? 1 : 2, Outing()->tbDialog[turn - 1]});
    EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), line) << turn;
    EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect1"), answer) << turn;
    Tap("BtnSelect1");
    Settle();
    if (CanTap("drops")) Tap("drops");
    const Number girl = Close(core::PLAYER_FEMALE);
    const Number boy = Close(core::PLAYER_MALE);
    const core::DisneyPop pop = Outing()->tbPop.front();
    Tap(Text("pop/", pop.nPopId));
    Tap(Text("bar/", pop.nPopId));
    Wait({.seconds = 2});
    Tap("drops");
    EXPECT_EQ(Close(core::PLAYER_FEMALE), girls ? girl + core::DISNEY_POP_REWARD_CLOSE : girl) << turn;
    EXPECT_EQ(Close(core::PLAYER_MALE), girls ? boy : boy + core::DISNEY_POP_REWARD_CLOSE) << turn;
    while (Outing() && Outing()->nDialog == turn && !Outing()->bDialog) {
      const int next = Outing()->tbPop.front().nPopId;
      if (!CanTap(Text("bar/", next))) Tap(Text("pop/", next));
      Tap(Text("bar/", next));
      Wait({.seconds = 2});
    }
  }
  EXPECT_FALSE(Outing());
}

// A drag while a hit fills its bar brings back every bubble of the turn, the hit one with its count.
TEST_F(Park, ADragDuringAHitBringsTheBubblesBack) {
  AtHome();
  AskForThePark();
  Arrive();
  Tap("npc/283");
  Tap("BtnSelect1");
  Settle();
  const core::DisneyPop three = Outing()->tbPop.front();
  ASSERT_EQ(three.nHitMax, 3);
  Tap(Text("pop/", three.nPopId));
  host.sound.effects.clear();
  DragDuringFill({core().Get<core::Baby>().GetDisneySetting(three.nPopId)->layer, three.nPopId});
  EXPECT_THAT(host.sound.effects, testing::Contains("audio/sound/sound_bubble_vanish")) << "the bar ends as it goes";
  EXPECT_FALSE(CanTap(Text("bar/", three.nPopId)));
  for (const core::DisneyPop& pop : Outing()->tbPop) EXPECT_TRUE(CanTap(Text("pop/", pop.nPopId))) << pop.nPopId;
  EXPECT_EQ(Outing()->tbPop.front().nHitNum, 1);
}

TEST_F(Park, AVipMayFinishTheOutingAtOnce) {
  AtHome(R"({"recharge": 5000})");
  const Number cash = base().nMoney1;
  AskForThePark();
  EXPECT_EQ(BoxText(), "会员3特权您可以选择“快速完成”使宝宝快速完成迪斯尼游玩，需要消耗300现金");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_TRUE(StatusShows()) << "the ask leaves the child to herself";
  Tap("快速完成");
  EXPECT_EQ(Sent("quick_disney").size(), 1);
  EXPECT_EQ(base().nMoney1, cash - 300 - core::ONE_BABY_ENTER_DISNEY_COST_MONEY1);
  EXPECT_EQ(CloseBox(), "已完成迪士尼游玩！");
  Settle();
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_THAT(Screen(), HasSubstr("乐园纪念章×1"));
  ui().CloseWindow(UI_RECVREWARD);
  Settle();
  const Number close = Close();
  const Number fame = base().nFame;
  Tap("drops");
  EXPECT_EQ(Close(), close + 20);
  EXPECT_EQ(base().nFame, fame + 200);
  EXPECT_FALSE(Outing());
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_home");
}

// The rule may refuse an entry that was asked for: the cash went while the member chose.
TEST_F(Park, AnEntryThatTheRuleRefusesAfterTheAskSaysSo) {
  AtHome(R"({"recharge": 5000})");
  AskForThePark();
  ASSERT_EQ(BoxText(), "会员3特权您可以选择“快速完成”使宝宝快速完成迪斯尼游玩，需要消耗300现金");
  OnBoth([](core::Core& side) { side.Get<core::Me>().CostMoney(side.Get<core::Me>().GetBaseAttrib().nMoney1, 0); });
  Tap("进入");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "迪士尼乐园");
  EXPECT_EQ(CloseBox(), "进入迪士尼乐园失败！");
  EXPECT_TRUE(Sent("enter_disney").empty());
  EXPECT_FALSE(Outing());
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_home");
}

// Both children finish at once for twice the cash of one, and the diamonds of their entry; both get the closeness.
TEST_F(Park, AVipFinishesAnOutingOfBothChildrenForTwiceTheCash) {
  AtHome(R"({"recharge": 5000})", true);
  const Number cash = base().nMoney1;
  const Number diamonds = base().Diamonds();
  Tap("npc/283");
  Tap("前往迪士尼乐园");
  Tap("带你们一起去～");
  EXPECT_EQ(BoxText(), "会员3特权您可以选择“快速完成”使宝宝快速完成迪斯尼游玩，需要消耗600现金");
  Tap("快速完成");
  EXPECT_EQ(base().nMoney1, cash - 600);
  EXPECT_EQ(base().Diamonds(), diamonds - core::TWO_BABY_ENTER_DISNEY_COST_MONEY2);
  EXPECT_EQ(CloseBox(), "已完成迪士尼游玩！");
  Settle();
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_THAT(Screen(), HasSubstr("乐园纪念章×3"));
  ui().CloseWindow(UI_RECVREWARD);
  Settle();
  const Number girl = Close(core::PLAYER_FEMALE);
  const Number boy = Close(core::PLAYER_MALE);
  const Number fame = base().nFame;
  Tap("drops");
  EXPECT_EQ(Close(core::PLAYER_FEMALE), girl + 20);
  EXPECT_EQ(Close(core::PLAYER_MALE), boy + 20);
  EXPECT_EQ(base().nFame, fame + 400);
}

// The quick outing of one child costs its cash and the entry's; short of both together, nothing is posted.
TEST_F(Park, AQuickOutingShortOfCashIsNotPosted) {
  AtHome(Text(R"({"recharge": 5000, "money1": )", core::ONE_BABY_ENTER_DISNEY_COST_MONEY1 + 300 - 1, "}"));
  AskForThePark();
  Tap("快速完成");
  EXPECT_EQ(CloseBox(), "您的现金不足，无法完成本次支付！");
  EXPECT_TRUE(Sent("quick_disney").empty());
}

// With exactly the cash of both, the quick outing goes and leaves none.
TEST_F(Park, AQuickOutingWithExactlyItsCashIsPosted) {
  AtHome(Text(R"({"recharge": 5000, "money1": )", core::ONE_BABY_ENTER_DISNEY_COST_MONEY1 + 300, "}"));
  AskForThePark();
  Tap("快速完成");
  EXPECT_EQ(Sent("quick_disney").size(), 1u);
  EXPECT_EQ(base().nMoney1, 0);
  EXPECT_EQ(CloseBox(), "已完成迪士尼游玩！");
}

TEST_F(Park, TheVipMayStillEnterButBothChildrenGoOnlyWhenBothAreGrown) {
  AtHome(R"({"recharge": 5000})");
  Tap("npc/283");
  Tap("前往迪士尼乐园");
  Tap("带你们一起去～");
  EXPECT_EQ(CloseBox(), "需要宝宝长大之后才能去迪士尼乐园，要好好照顾宝宝哦。");
  EXPECT_TRUE(StatusShows());
  AskForThePark();
  Tap("进入");
  Arrive();
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "disney");
  ASSERT_TRUE(Outing());
  EXPECT_TRUE(Sent("quick_disney").empty());
}

}  // namespace
}  // namespace perlan::client
