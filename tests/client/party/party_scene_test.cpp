#include "client/guide/windows.h"
#include "client/party/party.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/scene/windows.h"
#include "common/math.h"
#include "core/me/me.h"
#include "core/party/party.h"
#include "core/party/record.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int HOST_NPC = 4001;
constexpr int WAITRESS_NPC = 74001;
constexpr int EVENT_NPC = 3001;

class PartyHall : public Journey {
 protected:
  void Enter(std::string_view scene = "sh_waldorf", int guide = 55) {
    Login(
        PastGuideSave(Text(R"({"scene": ")", scene, R"(", "guide": {"status": )", guide, R"(}, "base": {"energy": 100},
                              "task": {"property": {"party_1": {"week": 2922, "msec": 0}}}})")));
    Wait({.seconds = 5});
    ui().CloseOtherWindow();
    Settle();
  }

  // With none of the guide's tasks behind her, the step she logs in at holds; the windows are left as they are.
  void LoginHeldAt(std::string_view scene, int step, int sex = core::PLAYER_FEMALE) {
    Login(PastGuideSave(Text(R"({"scene": ")", scene, R"(", "sex": )", sex, R"(, "guide": {"status": )", step,
                             R"(}, "task": {"list": [], "property": {"party_1": {"week": 2922, "msec": 0}}}})")));
    Wait({.seconds = 5});
    ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), step);
  }

  void EnterHeldAt(std::string_view scene, int step, int sex = core::PLAYER_FEMALE) {
    LoginHeldAt(scene, step, sex);
    ui().CloseOtherWindow();
    Settle();
  }

  const core::PartyRecord* Running() { return core().Get<core::Me>().GetCurrentParty(); }

  void Begin() {
    Tap(Text("npc/", HOST_NPC));
    Tap("进入派对");
    Settle();
  }

  // Taps every bubble of the open group to its end.
  void PlayGroup() {
    while (Running() && Running()->tbPop) {
      const int id = Running()->tbPop->begin()->first;
      Tap(Text("pop/", id));
      while (Running()->tbPop && Running()->tbPop->contains(id)) {
        Tap(Text("bar/", id));
        Wait({.seconds = 2});
      }
    }
  }

  // The rows the dialogue offers, from the top.
  std::vector<std::string> ChatRows() const {
    std::vector<std::string> labels;
    for (int i = 1; i <= 4; ++i) {
      const standin::Control& row = At(UI_CHAT, Text("BtnSelect", i));
      if (row.InView()) labels.push_back(row.Content());
    }
    return labels;
  }

  void Answer() {
    Tap(Text("npc/", EVENT_NPC));
    Tap("是的，请多指教。");
    Tap("我喜欢体验不同的人生");
    Tap("关闭");
    Settle();
  }
};

TEST_F(PartyHall, AHostedPartyFromTheGreetingToTheReward) {
  Enter();
  ASSERT_FALSE(Running());
  // The host stands in the hall with the party bubble; the receptionist has none.
  EXPECT_THAT(Screen(), HasSubstr(Text("<party> (npc/", HOST_NPC, ")")));
  EXPECT_THAT(Screen(), Not(HasSubstr(Text("> (npc/", WAITRESS_NPC, ")"))));
  EXPECT_TRUE(CanTap(Text("npc/", HOST_NPC)));
  Tap(Text("npc/", HOST_NPC));
  Tap("稍后再来");
  EXPECT_FALSE(Running());
  Begin();
  ASSERT_TRUE(Running());
  EXPECT_EQ(Sent("begin_party"), List{1});
  EXPECT_TRUE(CanTap("pop/1") && CanTap("pop/2"));
  EXPECT_FALSE(CanTap(Text("npc/", HOST_NPC)));
  // A tap drops its experience; a drag folds the bar back into its bubble.
  Tap("pop/1");
  Tap("bar/1");
  EXPECT_THAT(Screen(), HasSubstr("+2经验"));
  Tap("pop/2");
  game().Get<Scene>().OnMessage({.message = host::SCENE_DRAGGING_BEGIN});
  Settle();
  EXPECT_FALSE(CanTap("bar/2"));
  EXPECT_TRUE(CanTap("pop/2"));

  PlayGroup();
  ASSERT_TRUE(Running());
  EXPECT_EQ(Running()->nEvent, 1);
  Tap("drops");
  // The last question's options come in an order drawn each time.
  Tap(Text("npc/", EVENT_NPC));
  EXPECT_THAT(ChatRows(), testing::ElementsAre("是的，请多指教。"));
  std::vector<std::string> options{"我喜欢体验不同的人生", "想讲好每一个故事", "听说来钱快", "我也不知道"};
  RandomBase draw = game().random;
  Math::Shuffle(draw, options);
  Tap("是的，请多指教。");
  EXPECT_EQ(ChatRows(), options);
  Tap("我喜欢体验不同的人生");
  Tap("关闭");
  Settle();
  EXPECT_THAT(Screen(), HasSubstr("+4名望"));
  ASSERT_TRUE(Running()->tbPop);
  EXPECT_TRUE(CanTap("pop/3"));
  PlayGroup();
  // Waiting for its end, the party finishes after ten seconds; what lay about was picked up first.
  EXPECT_FALSE(IsOpen(UI_REWARD));
  Wait({.seconds = 11});
  Settle();
  ASSERT_TRUE(IsOpen(UI_REWARD)) << Screen();
  EXPECT_THAT(Screen(), Not(HasSubstr("on the ground")));
  EXPECT_EQ(Sent("pick_all_rewards").size(), 1);
  EXPECT_TRUE(Sent("end_party").empty());
  EXPECT_FALSE(CanTap("pop/3"));
  Tap("BtnOk");
  Settle();
  EXPECT_FALSE(Sent("end_party").empty());
  EXPECT_FALSE(Running());
}

// The last question's answer drops the stage's reward of its kind: a right one fame, experience and the star's
// favour, a wrong one its experience alone; the questioner shows the face that the event gives the answer.
TEST_F(PartyHall, TheEventsAnswerDropsTheRewardOfItsKind) {
  const struct {
    std::string option, ground, face;
  } cases[] = {
      {"我喜欢体验不同的人生", "+4名望 <fame1> (drop/1)   [11] +5经验 <exp1> (drop/2)   [12] +5好感 <love1> (drop/3)",
       "image/scene/obj/emoji_1"},
      {"听说来钱快", "+1经验 <exp1> (drop/1)   [11] pick up all", "image/scene/obj/emoji_2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    Enter();
    Begin();
    PlayGroup();
    Tap("drops");
    Tap(Text("npc/", EVENT_NPC));
    Tap("是的，请多指教。");
    Tap(c.option);
    Tap("关闭");
    Settle();
    EXPECT_THAT(Screen(), HasSubstr(Text("on the ground: [10] ", c.ground)));
    EXPECT_EQ(host.scenes.Named(Text("npc/", EVENT_NPC))->remark, c.face);
    Logout();
  }
}

// In the hall of the party under way the scene's own bubbles go, but a level reached is still announced.
TEST_F(PartyHall, InTheHallOfThePartyItsBubblesGoButALevelIsAnnounced) {
  files.Override("client/scene/sh_waldorf/search.csv", "layer,x,y,pop_dir,progress_dir,desc\n3,0.2,0.4,1,1,看看\n");
  Enter();
  ASSERT_TRUE(CanTap("pop/10001")) << Screen();
  Begin();
  ASSERT_TRUE(Running());
  EXPECT_FALSE(CanTap("pop/10001"));
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddExp(100000); });
  Settle();
  EXPECT_EQ(BoxText(), "恭喜您升至38级了，您的体力恢复了！");
}

// The tap that finishes a bubble counts even when a drag closes its bar during the fill: its drops appear and the
// bubbles hidden for it come back.
TEST_F(PartyHall, ADragDuringTheLastFillKeepsItsDropsAndBringsTheBubblesBack) {
  Enter();
  Begin();
  ASSERT_TRUE(CanTap("pop/1") && CanTap("pop/2"));
  Tap("pop/1");
  const host::SceneId bar{core().Get<core::Party>().GetPartySetting(1)->pop.at(1).layer, 1};
  DragDuringFill(bar);
  EXPECT_FALSE(CanTap("bar/1"));
  EXPECT_FALSE(CanTap("pop/1"));
  EXPECT_TRUE(CanTap("pop/2"));
  EXPECT_THAT(Screen(), HasSubstr("party_star"));
  Tap("drops");
  EXPECT_EQ(Running()->nStar, 5);
}

// Leaving the hall doesn't end the party: back in it, the player stands at the party place, the host is gone and
// the open group's bubbles keep their taps.
TEST_F(PartyHall, APartyLeftHalfwayIsTakenUpAgainWhereItStopped) {
  Enter();
  Begin();
  Tap("pop/2");
  Tap("bar/2");
  Wait({.seconds = 2});
  ASSERT_EQ(Running()->tbPop->at(2).nHitNum, 1);
  Tap("door/sh_nanjing_road");
  Wait({.seconds = 5});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_nanjing_road");
  ASSERT_TRUE(Running());
  game().Get<Scene>().LoadScene("sh_waldorf");
  Wait({.seconds = 5});
  EXPECT_FALSE(CanTap(Text("npc/", HOST_NPC)));
  EXPECT_TRUE(CanTap("pop/1"));
  Tap("pop/2");
  EXPECT_THAT(Screen(), HasSubstr("端一杯香槟 50% <energy_icon 1> (bar/2)"));
  Tap("bar/2");
  Wait({.seconds = 2});
  EXPECT_FALSE(Running()->tbPop->contains(2));
}

// The hall's sounds: its music looped from the entry to the leaving, a click at every bubble touch, a bubble
// vanishing at the end of every fill, and the fanfare of the finish.
TEST_F(PartyHall, EachMomentOfThePartyHasItsSound) {
  const std::vector<std::string>& played = host.sound.effects;
  const auto since = [&played](std::size_t mark) { return std::vector(played.begin() + mark, played.end()); };
  using Sounds = std::vector<std::string>;
  Enter();
  const auto music = std::ranges::find(played, "audio/sound/sound_party_env");
  ASSERT_NE(music, played.end());
  const int musicId = static_cast<int>(music - played.begin()) + 1;
  Begin();
  std::size_t mark = played.size();
  Tap("pop/1");
  EXPECT_EQ(since(mark), Sounds{"audio/sound/sound_btn_on"});
  mark = played.size();
  Tap("pop/2");
  EXPECT_EQ(since(mark), Sounds{"audio/sound/sound_btn_on"}) << "another bubble, touched while a bar is open";
  mark = played.size();
  Tap("bar/2");
  Wait({.seconds = 2});
  EXPECT_EQ(since(mark), Sounds{"audio/sound/sound_bubble_vanish"}) << "a fill that leaves the bubble a tap to go";
  PlayGroup();
  Tap("drops");
  Answer();
  PlayGroup();
  // The finish rates the party with all five stars.
  mark = played.size();
  Wait({.seconds = 11});
  Settle();
  ASSERT_TRUE(IsOpen(UI_REWARD));
  EXPECT_THAT(since(mark), testing::Contains("audio/sound/sound_complete"));
  EXPECT_EQ(std::ranges::count(played, "audio/sound/sound_reward_star"), 5);
  EXPECT_TRUE(At(UI_REWARD, "ImgStar5").IsVisible());
  EXPECT_THAT(host.sound.stopped, Not(testing::Contains(musicId))) << "the music plays on in the hall";
  Tap("BtnOk");
  Tap("door/sh_nanjing_road");
  Wait({.seconds = 5});
  EXPECT_THAT(host.sound.stopped, testing::Contains(musicId));
}

// A saved bubble that the party's settings no longer hold is left out; the others show as they were.
TEST_F(PartyHall, ASavedBubbleThatLeftTheSettingsIsLeftOut) {
  Login(PastGuideSave(R"({"scene": "sh_waldorf", "base": {"energy": 100},
                          "task": {"property": {"party_1": {"week": 2922, "msec": 0}}},
                          "party": {"current": {"id": 1, "group": 1,
                                                "pop": [{"id": 2, "hit": 1, "max": 2}, {"id": 99, "max": 1}]}}})"));
  Wait({.seconds = 5});
  ui().CloseOtherWindow();
  Settle();
  ASSERT_TRUE(Running());
  EXPECT_FALSE(CanTap("pop/99"));
  Tap("pop/2");
  EXPECT_THAT(Screen(), HasSubstr("端一杯香槟 50% <energy_icon 1> (bar/2)"));
}

// At the guide's party step the hall points at the host, then at a bubble, then beside the bubble that was touched.

// Between the guide's steps 12 and 30, and again from 48 to 52, an arrow in the other hall points the way out; from
// 41 to 46 and at 53 it points there from the start. Each of those steps, and 41 to 52 in the party's own hall, also
// keeps the guide's drag arrow over the scene.
TEST_F(PartyHall, TheOtherHallPointsTheWayOutDuringTheGuidesPartySteps) {
  struct Case {
    const char* scene;
    int step;
    bool pointed;
    bool dragArrow;
  };
  const Case cases[] = {
      {"sh_sinan_mansions", 11, false, false},
      {"sh_sinan_mansions", 12, true, true},
      {"sh_sinan_mansions", 30, true, true},
      {"sh_sinan_mansions", 31, false, false},
      {"sh_sinan_mansions", 40, false, false},
      {"sh_sinan_mansions", 41, true, true},
      {"sh_sinan_mansions", 46, true, true},
      {"sh_sinan_mansions", 47, false, false},
      {"sh_sinan_mansions", 48, true, true},
      {"sh_sinan_mansions", 52, true, true},
      {"sh_sinan_mansions", 53, true, true},
      {"sh_sinan_mansions", 54, false, false},
      // In the party's own hall the arrow comes once the party is behind the player.
      {"sh_waldorf", 14, false, false},
      {"sh_waldorf", 15, true, true},
      {"sh_waldorf", 30, true, true},
      {"sh_waldorf", 31, false, false},
      {"sh_waldorf", 34, true, false},
      {"sh_waldorf", 40, false, false},
      {"sh_waldorf", 41, true, true},
      {"sh_waldorf", 52, true, true},
      {"sh_waldorf", 53, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.scene, " ", c.step));
    EnterHeldAt(c.scene, c.step);
    EXPECT_EQ(HasText(Screen(), "guide_down_arrows"), c.pointed);
    EXPECT_EQ(IsOpen(UI_GUIDEARROW), c.dragArrow);
    Logout();
  }
}

// The guide's frames and texts on the scene, each with its layer, sorted.
std::vector<std::string> GuideOverlays(const standin::Scenes& scenes) {
  std::vector<std::string> overlays;
  for (const auto& [id, thing] : scenes.things) {
    const bool frame = thing.kind == standin::Scenes::Kind::Image && HasText(thing.content, "guide_frame");
    if (frame || thing.kind == standin::Scenes::Kind::Text) {
      overlays.push_back(Text(thing.content, " @", thing.spot.layer));
    }
  }
  std::ranges::sort(overlays);
  return overlays;
}

TEST_F(PartyHall, TheGuidePointsTheWayThroughTheFirstBubbles) {
  using Overlays = std::vector<std::string>;
  const Overlays tapBubble{"image/ui/guide/guide_frame_top_right @6", "点击气泡 @6"};
  Enter("sh_waldorf", 13);
  EXPECT_EQ(GuideOverlays(host.scenes), (Overlays{"image/ui/guide/guide_frame_top_left @5", "点击进入派对 @5"}));
  Begin();
  ASSERT_TRUE(Running());
  EXPECT_EQ(GuideOverlays(host.scenes), tapBubble);
  // Each of the first bubbles has its own frame; a drag that folds the bar brings back the first hint.
  const std::pair<int, Overlays> pointers[] = {
      {2, {"image/ui/guide/guide_frame_bottom_right @6", "再次点击，消耗一点体力 @6"}},
      {1, {"image/ui/guide/guide_frame_top_right @6", "再次点击，消耗一点体力 @6"}},
  };
  for (const auto& [bubble, overlays] : pointers) {
    SCOPED_TRACE(bubble);
    Tap(Text("pop/", bubble));
    EXPECT_EQ(GuideOverlays(host.scenes), overlays);
    if (bubble == 1) break;
    game().Get<Scene>().OnMessage({.message = host::SCENE_DRAGGING_BEGIN});
    Settle();
    EXPECT_EQ(GuideOverlays(host.scenes), tapBubble);
  }
  Tap("bar/1");
  EXPECT_EQ(GuideOverlays(host.scenes), Overlays{});
  // When the first group is done the guide moves on and points at the talk.
  PlayGroup();
  EXPECT_EQ(GuideOverlays(host.scenes),
            (Overlays{"image/ui/guide/guide_frame_top_right @4", "点击浮动的假面气泡，与珀岚对话。 @4"}));
  Tap(Text("npc/", EVENT_NPC));
  EXPECT_EQ(GuideOverlays(host.scenes), Overlays{});
}

// The frames the guide puts up on entering and on the refresh, by its step and the hall; a man sees none of them.
// Only the first three bubbles have a frame of their own: touching another takes the guide's hint away.
TEST_F(PartyHall, ABubbleBeyondTheFirstThreeTakesTheGuidesHintAway) {
  Login(PastGuideSave(R"({"scene": "sh_waldorf", "guide": {"status": 13}, "base": {"energy": 100},
                          "task": {"property": {"party_1": {"week": 2922, "msec": 0}}},
                          "party": {"current": {"id": 1, "group": 2,
                                                "pop": [{"id": 3, "max": 2}, {"id": 4, "max": 1}]}}})"));
  Wait({.seconds = 5});
  ui().CloseOtherWindow();
  Settle();
  ASSERT_EQ(GuideOverlays(host.scenes),
            (std::vector<std::string>{"image/ui/guide/guide_frame_top_right @6", "点击气泡 @6"}));
  Tap("pop/4");
  EXPECT_EQ(GuideOverlays(host.scenes), std::vector<std::string>{});
}

TEST_F(PartyHall, TheGuidesFramesFollowItsStepAndTheHall) {
  const std::string right = "image/ui/guide/guide_frame_right @3";
  struct Case {
    std::string scene;
    int step;
    std::vector<std::string> overlays;
  };
  const Case cases[] = {
      {"sh_waldorf", 6, {}},
      {"sh_waldorf", 7, {right, "点击开始采访杰 @3"}},
      {"sh_waldorf", 9, {}},
      {"sh_waldorf", 11, {}},
      // Arriving in the hall at step 12 moves the guide on to 13.
      {"sh_waldorf", 13, {"image/ui/guide/guide_frame_top_left @5", "点击进入派对 @5"}},
      {"sh_sinan_mansions", 13, {}},
      {"sh_waldorf", 14, {}},
      {"sh_waldorf", 33, {}},
      {"sh_waldorf", 40, {}},
      {"sh_waldorf", 41, {}},
      {"sh_waldorf", 52, {}},
      {"sh_sinan_mansions", 40, {}},
      {"sh_sinan_mansions", 41, {}},
      {"sh_sinan_mansions", 46, {}},
      {"sh_sinan_mansions", 47, {}},
      {"sh_sinan_mansions", 53, {}},
      {"sh_waldorf", 53, {right, "和杰对话进入发布会 @3"}},
      {"sh_waldorf", 54, {}},
  };
  // The windows are left as they are: the guide's own close with the frames they bring.
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.scene, " ", c.step));
    LoginHeldAt(c.scene, c.step);
    EXPECT_EQ(GuideOverlays(host.scenes), c.overlays);
  }
  for (const int step : {7, 12, 53}) {
    SCOPED_TRACE(step);
    LoginHeldAt("sh_waldorf", step, core::PLAYER_MALE);
    EXPECT_EQ(GuideOverlays(host.scenes), std::vector<std::string>{});
  }
}

TEST_F(PartyHall, TheLosAngelesHallIsAPartyHallWithItsReceptionist) {
  Enter("los_angeles_party");
  EXPECT_TRUE(CanTap("npc/74001"));
  EXPECT_TRUE(CanTap("door/los_angeles"));
  Wait({.seconds = 40});
  EXPECT_FALSE(Running());
}

TEST_F(PartyHall, AnotherHallOfTheSameCityHoldsNoParty) {
  Enter("sh_sinan_mansions");
  EXPECT_FALSE(CanTap(Text("npc/", HOST_NPC)));
  ASSERT_TRUE(CanTap(Text("npc/", WAITRESS_NPC)));
  EXPECT_THAT(Screen(), Not(HasSubstr("img_npc_party")));
  // Its waitress names the hall where the party is held, and only says goodbye.
  Tap(Text("npc/", WAITRESS_NPC));
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), "今天的派对在上海·华尔道夫举行。");
  EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect1"), "再见");
  EXPECT_FALSE(At(UI_CHAT, "BtnSelect2").InView());
}

// The waitress of a hall whose party has no host asks in; without a party to go to she tells how to be invited.
TEST_F(PartyHall, TheWaitressAsksInOrTellsHowToBeInvited) {
  Login(
      PastGuideSave(R"({"scene": "sh_sinan_mansions", "task": {"property": {"party_3": {"week": 2922, "msec": 0}}}})"));
  Wait({.seconds = 5});
  ui().CloseOtherWindow();
  Settle();
  Tap(Text("npc/", WAITRESS_NPC));
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), "派对马上就要开始了，快进去吧！");
  EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect1"), "进入派对");
  EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect2"), "稍后再来");
  Tap("稍后再来");
  EXPECT_FALSE(Running());
  Logout();

  Login(PastGuideSave(R"({"scene": "sh_waldorf"})"));
  Wait({.seconds = 5});
  ui().CloseOtherWindow();
  Settle();
  Tap(Text("npc/", WAITRESS_NPC));
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), "明星朋友们时常会举办派对，不过要先让自己出名才能受到邀请哦。");
  EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect1"), "我会努力的！");
  EXPECT_FALSE(At(UI_CHAT, "BtnSelect2").InView());
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// The charity dinner has no host: the receptionist begins it. Its bubbles cost cash on their first tap.
class HostlessParty : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    Login(PastGuideSave(R"({"scene": "sh_sinan_mansions", "base": {"money1": 30},
                            "task": {"property": {"party_3": {"week": 2922, "msec": 0}}}})"));
    Wait({.seconds = 5});
    ui().CloseOtherWindow();
    Settle();
    const TimeStamp now = game().Now();
    OnBoth([now](core::Core& side) {
      side.Get<core::Me>().CostEnergy(side.Get<core::Me>().GetBaseAttrib().nEnergy - 1, now);
    });
  }

  const core::PartyRecord* Running() { return core().Get<core::Me>().GetCurrentParty(); }
};

TEST_F(HostlessParty, TheReceptionistBeginsItAndEnergyIsAskedBeforeCash) {
  EXPECT_THAT(Screen(), HasSubstr("<party> (npc/74001)"));
  Tap("npc/74001");
  const int fades = host.scenes.overlayFades;
  Tap("进入派对");
  EXPECT_EQ(host.scenes.overlayFades, fades + 2) << "the hall's overlay fades, then the party's";
  Settle();
  ASSERT_TRUE(Running());
  EXPECT_EQ(Sent("begin_party"), List{3});
  EXPECT_THAT(Screen(), Not(HasSubstr("<party> (npc/74001)")));

  // Two taps at 20 each are paid at the first: more than the player has.
  Tap("pop/2");
  EXPECT_THAT(Screen(), HasSubstr("端一杯香槟 0% <energy_icon 2> <money1_icon 40> (bar/2)"));
  Tap("bar/2");
  EXPECT_EQ(BoxText(), "您的现金不足，无法完成本次支付！");
  Tap("确定");
  EXPECT_TRUE(CanTap("bar/2"));

  // The one-tap bubble is paid and done; the other comes back as a bubble.
  Tap("pop/1");
  EXPECT_TRUE(CanTap("pop/2"));
  EXPECT_THAT(Screen(), HasSubstr("<energy_icon 1> <money1_icon 20> (bar/1)"));
  Tap("bar/1");
  Wait({.seconds = 2});
  EXPECT_EQ(base().nMoney1, 10);
  EXPECT_EQ(base().nEnergy, 0);
  EXPECT_FALSE(CanTap("bar/1"));
  EXPECT_THAT(Screen(), HasSubstr("party_star"));

  // Short of both, only the energy is named.
  Tap("pop/2");
  Tap("bar/2");
  EXPECT_THAT(BoxText(), HasSubstr("体力点不足无法完成此次操作"));
  EXPECT_EQ(Sent("do_party").size(), 1);
  EXPECT_EQ(Running()->tbPop->at(2).nHitNum, 0);
}

// The first tap's price is cash alone: a player without a diamond pays it.
TEST_F(HostlessParty, TheFirstTapAsksNoDiamonds) {
  OnBoth([](core::Core& side) { side.Get<core::Me>().CostMoney(0, side.Get<core::Me>().GetBaseAttrib().Diamonds()); });
  ASSERT_EQ(base().Diamonds(), 0);
  Tap("npc/74001");
  Tap("进入派对");
  Settle();
  Tap("pop/1");
  Tap("bar/1");
  Wait({.seconds = 2});
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  EXPECT_EQ(Sent("do_party").size(), 1);
  EXPECT_EQ(base().nMoney1, 10);
}

// A bubble of one cash a tap still asks its cash at the first tap, and shows it on its bar.
class OneCashParty : public HostlessParty {
 protected:
  void SetUp() override {
    const std::string stage = "/common/party/charity/stage.json";
    files.Override(stage, ReplaceFirst(*files.GetSetting(stage), R"("cost_money1": 20)", R"("cost_money1": 1)"));
    HostlessParty::SetUp();
  }
};

TEST_F(OneCashParty, ABubbleOfOneCashATapShowsAndAsksItsCash) {
  Tap("npc/74001");
  Tap("进入派对");
  Settle();
  Tap("pop/2");
  EXPECT_THAT(Screen(), HasSubstr("端一杯香槟 0% <energy_icon 2> <money1_icon 2> (bar/2)"));
  Tap("bar/2");
  Wait({.seconds = 2});
  EXPECT_EQ(base().nMoney1, 28) << "both taps paid at the first";
}

}  // namespace
}  // namespace perlan::client
