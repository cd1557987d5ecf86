#include "client/date/date.h"
#include "client/guide/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/scene/windows.h"
#include "client/star/contact.h"
#include "client/star/star.h"
#include "client/star/windows.h"
#include "client/task/windows.h"
#include "client/ui/ui.h"
#include "core/achievement/constants.h"
#include "core/date/date.h"
#include "core/date/record.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "support/client/probe.h"

#include <regex>

namespace perlan::client {
namespace {

constexpr int GU = 1;  // gu_yanzhou, whose first stage has no time limit
constexpr int GU_NPC = 4001;

class DateJourney : public Journey {
 protected:
  // At a spot with the sample stars, and energy and cash to spare.
  void Enter(std::string_view scene = "bj_restaurant", std::string_view changes = "{}") {
    Value save = Patched(PastGuideSave(Text(R"({"scene": ")", scene, R"(", "base": {"energy": 200, "money1": 5000}})")),
                         Json(changes));
    if (!save["star"].IsSet()) save.AsRecord()->Set("star", TestJson("saves/star.json"));
    EnterGame(save);
  }

  const core::DateRecord* Held() { return core().Get<core::Me>().GetCurrentDate(); }

  // The bubble over an NPC of the scene, empty when it has none.
  std::string BubbleOf(int npc) {
    const auto object = game().Get<Scene>().GetNpc(npc);
    return object && object->figure() ? host.scenes.things.at(object->figure()).bubble.value_or("") : "";
  }

  // Where the player's figure stands: its layer and x.
  std::optional<std::pair<int, Number>> PlayerAt() const {
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.kind == standin::Scenes::Kind::Figure && thing.caption.name == "player" && thing.enabled)
        return std::pair{thing.spot.layer, thing.spot.x};
    }
    return std::nullopt;
  }

  // Through the invite bubble and the contact book to the star at the spot, and the date begun.
  void Invite(int row = 0) {
    Tap("pop/0");
    ASSERT_TRUE(IsOpen(UI_STARCONTACT));
    Tap(Text("TbvStarList/", row, "/20"));
    EXPECT_FALSE(IsOpen(UI_STARCONTACT));
  }

  void Begin(int npc = GU_NPC) {
    Tap(Text("npc/", npc));
    Tap("开始约会");
    Settle();
  }

  // Every bubble to its end, every event answered, until the progress on the ground completes the date.
  int Play(int npc = GU_NPC) {
    int events = 0;
    while (Held() && Held()->tbStartTime && !core().Get<core::Date>().CanFinishDate()) {
      if (!Held()->tbPop) {
        Tap(Text("npc/", npc));
        Tap("BtnSelect1");
        ++events;
        continue;
      }
      const int id = Held()->tbPop->begin()->first;
      Tap(Text("pop/", id));
      while (Held()->tbPop && Held()->tbPop->contains(id)) {
        Tap(Text("bar/", id));
        Wait({.seconds = 2});
      }
    }
    return events;
  }
};

TEST_F(DateJourney, FromTheInviteBubbleToTheReward) {
  Enter();
  const auto standing = PlayerAt();
  const Number favor = core().Get<core::Me>().GetStarStatus(GU)->nFavor;
  ASSERT_TRUE(CanTap("pop/0"));
  Invite();
  ASSERT_TRUE(Held());
  EXPECT_FALSE(Held()->tbStartTime);
  EXPECT_THAT(Screen(), HasSubstr("<invite> (npc/4001)"));
  // The star offers to begin, to call the date off or to wait; waiting leaves the date as it is.
  Tap("npc/4001");
  EXPECT_TRUE(CanTap("开始约会") && CanTap("取消约会"));
  Tap("稍等片刻");
  EXPECT_FALSE(CanTap("开始约会"));
  ASSERT_TRUE(Held());
  EXPECT_FALSE(Held()->tbStartTime);
  const int fades = host.scenes.overlayFades;
  Begin();
  EXPECT_EQ(host.scenes.overlayFades, fades) << "the invitation has set the scene already";
  ASSERT_TRUE(Held()->tbStartTime);
  EXPECT_EQ(Held()->nStarId, GU);
  EXPECT_EQ(PlayerAt(), (std::pair{3, 0.45})) << "the date's own place";
  EXPECT_FALSE(CanTap("pop/0"));
  // The star is put in the scene once: the refreshes of the date leave her figure as it was dressed.
  const auto star = [this] {
    const standin::Scenes::Thing& figure = host.scenes.things.at(game().Get<Scene>().GetNpc(GU_NPC)->figure());
    return std::tuple(standin::FigureText(figure.parts), figure.delay, figure.spot.x);
  };
  const auto dressed = star();
  Wait({.seconds = 3});
  EXPECT_EQ(star(), dressed);

  const int events = Play();
  EXPECT_GE(events, 1);
  // The end goes out at once, and the waiting window covers the screen until its answer comes; a second end waits
  // for the first.
  server.DelayOnce("end_date", 3);
  Tap("drops");
  EXPECT_TRUE(IsOpen(UI_WAITING)) << Screen();
  EXPECT_FALSE(game().Get<Date>().EndDate());
  Wait({.seconds = 4});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_FALSE(Held());
  ASSERT_TRUE(IsOpen(UI_REWARD)) << Screen();
  EXPECT_THAT(host.sound.effects, testing::Contains("audio/sound/sound_complete"));
  Tap("BtnOk");
  Tap("drops");
  Settle();
  EXPECT_EQ(PlayerAt(), standing) << "the date over, she stands where she stood before it";
  EXPECT_GT(core().Get<core::Me>().GetStarStatus(GU)->nFavor, favor);
  const core::DateHistory* history = core().Get<core::Me>().GetDateHistory(GU);
  ASSERT_TRUE(history);
  EXPECT_EQ(history->nBestStar, 5);
  // The spot stays over until it is left.
  EXPECT_FALSE(CanTap("pop/0"));
}

// A drag while the last tap's bar fills closes the bar, yet the bubble's drops land and the other bubbles come back.
TEST_F(DateJourney, ADragDuringTheLastFillKeepsTheDropsAndTheBubbles) {
  Enter();
  Invite();
  Begin();
  ASSERT_TRUE(Held()->tbPop);
  const auto [id, state] = *Held()->tbPop->begin();
  Tap(Text("pop/", id));
  for (int tap = 1; tap < state.nHitMax; ++tap) {
    Tap(Text("bar/", id));
    Wait({.seconds = 2});
  }
  const Number lying = core().Get<core::Me>().GetPlayerDropReward(core::PLAYER_DROP_DATESTAR).amount;
  DragDuringFill({2, id});
  EXPECT_FALSE(CanTap(Text("bar/", id)));
  EXPECT_GT(core().Get<core::Me>().GetPlayerDropReward(core::PLAYER_DROP_DATESTAR).amount, lying);
  if (Held()->tbPop) {
    for (const auto& [other, left] : *Held()->tbPop) EXPECT_TRUE(CanTap(Text("pop/", other))) << other;
  }
  Tap("drops");
  EXPECT_GT(Held()->nStar, 0);
}

// At favour level 6 (the sixth stage) a tap costs 2 energy and, paid at a bubble's first tap, 60 cash for each of its
// taps, and drops 7 experience where the bubble stands; the last tap's fill drops there 1 date star, 6 fame and 12
// favour for each of the bubble's taps. Between groups the star poses an event with its four answers in some order and
// a way out; a right answer drops its 24 experience, 12 fame and 60 favour in the frame, a wrong one its 6 experience,
// and either shows the answer's emoji over the star (a wrong one's is 4 where the row names none) and brings the next
// group.
TEST_F(DateJourney, TheBubblesTheirDropsAndTheEventBetweenGroups) {
  using core::PLAYER_DROP_DATESTAR, core::PLAYER_DROP_EXP, core::PLAYER_DROP_FAME, core::PLAYER_DROP_FAVOR;
  const auto at = [](core::DropType type, std::string_view amount) {
    return Text(type, " ", amount, " at 2 0.2 0.55");
  };
  const auto inFrame = [](core::DropType type, std::string_view amount) {
    return Text(type, " ", amount, " at 0 0.5 0.5");
  };
  const struct {
    const char* answer;
    std::vector<std::string> drops;
    const char* emoji;
  } cases[] = {
      {"别担心，有我在",
       {inFrame(PLAYER_DROP_FAME, "10"), inFrame(PLAYER_DROP_FAME, "2"), inFrame(PLAYER_DROP_EXP, "20"),
        inFrame(PLAYER_DROP_EXP, "4"), inFrame(PLAYER_DROP_FAVOR, "1:50"), inFrame(PLAYER_DROP_FAVOR, "1:10")},
       "image/scene/obj/emoji_1"},
      {"正好上个头条", {inFrame(PLAYER_DROP_EXP, "5"), inFrame(PLAYER_DROP_EXP, "1")}, "image/scene/obj/emoji_4"},
  };
  // Every event is the reporters' one, whose first wrong answer has no emoji of its own.
  const char* reporters = "刚才好像有记者跟着我们。,别担心，有我在,我们从后门走,正好上个头条,那我先走了,1,1,,2";
  files.Override("/common/date/gu_yanzhou/event.csv",
                 Text("id,dialog,right1,right2,wrong1,wrong2,right1_emoji,right2_emoji,wrong1_emoji,wrong2_emoji\n",
                      "1,", reporters, "\n2,", reporters, "\n3,", reporters, "\n"));
  for (const auto& [answer, drops, emoji] : cases) {
    SCOPED_TRACE(answer);
    Enter();
    Invite();
    Begin();
    ASSERT_EQ(Held()->nFavorLevel, 6);
    if (answer == cases[0].answer) {
      ASSERT_EQ(Held()->tbPop->at(1).nHitMax, 3);
      EXPECT_EQ(host.scenes.pops.at({2, 1}).images, std::vector<std::string>{"image/scene/obj/img_date_pop_up"});
      EXPECT_EQ(host.scenes.pops.at({2, 4}).images, std::vector<std::string>{"image/scene/obj/img_date_pop_down"});
      const int before = LastDrop();
      Tap("pop/1");
      EXPECT_THAT(Screen(), HasSubstr("点一份招牌菜 0% <energy_icon 6> <money1_icon 180> (bar/1)"));
      EXPECT_EQ(host.scenes.bars.at({2, 1}).look.barImage, "image/scene/obj/img_date_progress");
      Tap("bar/1");
      EXPECT_EQ(base().nMoney1, 5000 - 180);
      EXPECT_THAT(Screen(), HasSubstr("点一份招牌菜 33% <energy_icon 4> (bar/1)")) << "the cash is paid";
      EXPECT_THAT(Drops(before), testing::ElementsAre(at(PLAYER_DROP_EXP, "5"), at(PLAYER_DROP_EXP, "2")));
      Tap("bar/1");
      Tap("bar/1");
      EXPECT_THAT(Drops(before),
                  testing::ElementsAre(
                      at(PLAYER_DROP_EXP, "5"), at(PLAYER_DROP_EXP, "2"), at(PLAYER_DROP_EXP, "5"),
                      at(PLAYER_DROP_EXP, "2"), at(PLAYER_DROP_EXP, "5"), at(PLAYER_DROP_EXP, "2"),
                      at(PLAYER_DROP_DATESTAR, "1"), at(PLAYER_DROP_DATESTAR, "1"), at(PLAYER_DROP_DATESTAR, "1"),
                      at(PLAYER_DROP_FAME, "10"), at(PLAYER_DROP_FAME, "5"), at(PLAYER_DROP_FAME, "3"),
                      at(PLAYER_DROP_FAVOR, "1:30"), at(PLAYER_DROP_FAVOR, "1:5"), at(PLAYER_DROP_FAVOR, "1:1")));
    }

    while (Held()->tbPop) {
      const int id = Held()->tbPop->begin()->first;
      Tap(Text("pop/", id));
      while (Held()->tbPop && Held()->tbPop->contains(id)) Tap(Text("bar/", id));
    }
    ASSERT_TRUE(Held()->nEvent);
    EXPECT_THAT(Screen(), HasSubstr("<invite> (npc/4001)"));
    Tap("npc/4001");
    EXPECT_THAT(Screen(), HasSubstr("刚才好像有记者跟着我们。"));
    std::vector<std::string> answers;
    for (int row = 1; row <= 4; ++row) answers.push_back(TextOf(UI_CHAT, Text("BtnSelect", row)));
    EXPECT_THAT(answers, testing::UnorderedElementsAre("别担心，有我在", "我们从后门走", "正好上个头条", "那我先走了"));
    EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect5"), "稍后再聊");
    const int beforeAnswer = LastDrop();
    Tap(Text("BtnSelect", 1 + (std::ranges::find(answers, answer) - answers.begin())));
    EXPECT_EQ(Drops(beforeAnswer), drops);
    EXPECT_TRUE(std::ranges::any_of(host.scenes.things,
                                    [emoji = emoji](const auto& thing) { return thing.second.remark == emoji; }));
    ASSERT_TRUE(Held()->tbPop);
    EXPECT_TRUE(CanTap(Text("pop/", Held()->tbPop->begin()->first)));
    // The answer ends the event's talk: the star's next chat offers the quick date.
    Tap("npc/4001");
    EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect1"), "快速完成约会");
    ui().CloseWindow(UI_CHAT);
  }
}

// A favour speed-up of a half raises the favour that a finished bubble drops by a half: 54 for bubble 1's three taps.
TEST_F(DateJourney, AFavourSpeedUpRaisesABubblesFavour) {
  Enter();
  Invite();
  Begin();
  ASSERT_EQ(Held()->tbPop->at(1).nHitMax, 3);
  OnBoth([this](core::Core& side) {
    side.Get<core::Me>().AddAcceleration(core::PLAYER_ACCELERATION_REWARD_FAVOR,
                                         core::PLAYER_ACCELERATION_SOURCE_PORTION, 0.5,
                                         Time::AddTime(game().Now(), {.seconds = 3600}), game().Now());
  });
  const int before = LastDrop();
  Tap("pop/1");
  for (int tap = 0; tap < 3; ++tap) Tap("bar/1");
  Number favour = 0;
  const std::string favourAt = Text(core::PLAYER_DROP_FAVOR, " ", GU, ":");
  for (const std::string& drop : Drops(before)) {
    if (drop.starts_with(favourAt)) favour += std::stod(drop.substr(favourAt.size()));
  }
  EXPECT_EQ(favour, 54);
}

// A finished bubble whose row names an achievement that the player holds raises its badge just right of the bubble,
// whose bar points left; the badge fades and goes.
TEST_F(DateJourney, AFinishedBubbleRaisesTheBadgeOfItsAchievement) {
  const std::string spot = "/common/date/spot_1.csv";
  files.Override(spot, ReplaceAll(*files.GetSetting(spot), "点一份招牌菜,0,1,\n", "点一份招牌菜,0,1,82\n"));
  Enter();
  Invite();
  Begin();
  ASSERT_EQ(Held()->tbPop->at(1).nHitMax, 3);
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddAchieve(core::ACHIEVE_POP, 82, 1); });
  Tap("pop/1");
  Tap("bar/1");
  Tap("bar/1");
  game().Get<Scene>().OnMessage({.message = host::SCENE_POP_PROGRESS_TOUCHED, .target = {2, 1}});
  host.Wait(1.3);
  EXPECT_THAT(SceneObjects(), testing::UnorderedElementsAre(
                                  "image/scene/achievement/image/ui/achievement/ani_clapper at 2 0.25 0.53828125",
                                  "image/scene/achievement/show_achievement_star_ani at 2 0.25 0.53828125"));
  // Once raised, the badge sinks a little further and fades out, and goes when its fade is over; its stars stay a
  // while.
  host.Wait(2.3);
  EXPECT_THAT(SceneObjects(), testing::UnorderedElementsAre(
                                  "image/scene/achievement/image/ui/achievement/ani_clapper at 2 0.25 0.51484375",
                                  "image/scene/achievement/show_achievement_star_ani at 2 0.25 0.53828125"));
  host.Wait(0.3);
  EXPECT_EQ(SceneObjects().size(), 2) << "still fading";
  host.Wait(0.3);
  EXPECT_THAT(SceneObjects(),
              testing::ElementsAre("image/scene/achievement/show_achievement_star_ani at 2 0.25 0.53828125"));
  // Three seconds after they rose the stars sink for as long as the badge did, and go.
  host.Wait(0.5);
  EXPECT_THAT(SceneObjects(), testing::IsEmpty());
  EXPECT_EQ(host.scenes.CountImages("show_achievement_star_ani"), 0);
}

// Without the energy of a tap the bar says so, sends nothing and keeps the other bubbles.
TEST_F(DateJourney, TooLittleEnergyForATap) {
  Enter();
  Invite();
  Begin();
  OnBoth([&](core::Core& side) {
    side.Get<core::Me>().CostEnergy(side.Get<core::Me>().GetBaseAttrib().nEnergy - 1, game().Now());
  });
  const int id = Held()->tbPop->begin()->first;
  const int other = std::next(Held()->tbPop->begin())->first;
  Tap(Text("pop/", id));
  Tap(Text("bar/", id));
  EXPECT_EQ(CloseBox(), "体力点不足无法完成此次操作，4分59秒后将自动恢复1点体力。");
  EXPECT_TRUE(Sent("do_date").empty());
  EXPECT_TRUE(CanTap(Text("pop/", other)));
}

// The star's invitation can be declined: a line of regret, and the way out gives the spot up, the star goes and the
// player stands where she stood before.
TEST_F(DateJourney, GivingTheSpotUp) {
  Enter();
  const auto where = PlayerAt();
  Invite();
  Tap("npc/4001");
  Tap("取消约会");
  EXPECT_THAT(Screen(), HasSubstr("真遗憾，顾言舟期待下次和你约会。"));
  Tap("退出");
  Settle();
  EXPECT_FALSE(Held());
  EXPECT_EQ(PlayerAt(), where);
  EXPECT_THAT(Screen(), Not(HasSubstr("npc/4001")));
  EXPECT_TRUE(CanTap("pop/0")) << "the spot invites again";
}

// The first tap of a bubble pays the cash of all its taps; without it the shop is offered and nothing is sent.
TEST_F(DateJourney, TooLittleCashForABubble) {
  Enter("bj_restaurant", R"({"base": {"money1": 0}})");
  Invite();
  Begin();
  const core::DateStage* stage = core().Get<core::Date>().GetDateStage(GU, Held()->nFavorLevel);
  ASSERT_TRUE(stage);
  if (stage->pop.cost_money1 <= 0) GTEST_SKIP() << "this stage costs no cash";
  const int id = Held()->tbPop->begin()->first;
  Tap(Text("pop/", id));
  EXPECT_THAT(Screen(), HasSubstr("money1_icon"));
  Tap(Text("bar/", id));
  EXPECT_EQ(BoxText(), "您的现金不足，无法完成本次支付！");
  EXPECT_EQ(Held()->tbPop->at(id).nHitNum, 0);
}

// A spot given up before the date begins, and a running date that the player leaves and comes back to.
TEST_F(DateJourney, LeftHalfway) {
  Enter();
  Invite();
  ASSERT_TRUE(Held());
  Tap("door/bj_wudaokou");
  Wait({.seconds = 5});
  EXPECT_FALSE(Held());
  Tap("door/bj_restaurant");
  Wait({.seconds = 5});
  ASSERT_TRUE(CanTap("pop/0"));
  Invite();
  Begin();
  ASSERT_TRUE(Held()->tbStartTime);
  const int id = Held()->tbPop->begin()->first;
  Tap(Text("pop/", id));
  EXPECT_FALSE(CanTap(Text("pop/", id))) << "the bubble gives its place to its bar";
  Tap(Text("bar/", id));
  Wait({.seconds = 2});
  Tap("door/bj_wudaokou");
  Wait({.seconds = 5});
  ASSERT_TRUE(Held() && Held()->tbStartTime) << "a begun date goes on";
  Tap("door/bj_restaurant");
  Wait({.seconds = 5});
  EXPECT_FALSE(CanTap("pop/0"));
  EXPECT_THAT(Screen(), HasSubstr("(npc/4001)"));
  EXPECT_EQ(PlayerAt(), (std::pair{3, 0.45})) << "back at the date's own place";
  ASSERT_TRUE(Held()->tbPop);
  EXPECT_TRUE(CanTap(Text("pop/", Held()->tbPop->begin()->first)));
  Play();
  Tap("drops");
  Settle();
  EXPECT_TRUE(IsOpen(UI_REWARD));
}

// The first date's task guides a woman at the restaurant: the heart, then the star's bubble, which offers only the
// start, and the drag arrow until the date has begun.
TEST_F(DateJourney, TheFirstDatesTaskGuidesItsSteps) {
  // Where the scene holds a thing of this content: its layer, its spot and its look.
  const auto placed = [this](std::string_view content) {
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.content == content) return Text(thing.spot.layer, " ", thing.spot.x, ",", thing.spot.y, thing.look);
    }
    return std::string();
  };
  constexpr std::string_view FRAME = "image/ui/guide/guide_frame_right";
  Enter("bj_restaurant", R"({"task": {"list": [{"id": 139, "active": true, "sub": [{"id": 1}]}]}})");
  EXPECT_THAT(Screen(), HasSubstr("点击爱心图标可邀请你喜欢的明星约会，增加与他的好感值。"));
  EXPECT_EQ(placed(FRAME), "4 0.447701,0.537708 anchor 0.5,0");
  EXPECT_EQ(placed("点击爱心图标可邀请你喜欢的明星约会，增加与他的好感值。"),
            "4 0.414701,0.507708 size 0.229063x0.184896 #995617");
  EXPECT_TRUE(IsOpen(UI_GUIDEARROW));
  Tap("pop/0");
  EXPECT_THAT(Screen(), Not(HasSubstr("点击爱心图标")));
  EXPECT_EQ(placed(FRAME), "");
  EXPECT_THAT(At(UI_STARCONTACT, "TbvStarList").Cells(true).at(0), HasSubstr("icon_flicker"));
  Tap("TbvStarList/0/20");
  EXPECT_THAT(Screen(), HasSubstr("点击爱心气泡开始约会吧~"));
  EXPECT_EQ(placed(FRAME), "4 0.477701,0.537708 anchor 0.5,0");
  EXPECT_EQ(placed("点击爱心气泡开始约会吧~"), "4 0.444701,0.507708 size 0.229063x0.184896 #995617");
  Tap("npc/4001");
  EXPECT_THAT(Screen(), Not(HasSubstr("点击爱心气泡")));
  EXPECT_THAT(Screen(), HasSubstr("开始约会"));
  EXPECT_THAT(Screen(), Not(HasSubstr("取消约会")));
  EXPECT_THAT(Screen(), Not(HasSubstr("稍等片刻")));
  Tap("开始约会");
  Settle();
  ASSERT_TRUE(Held()->tbStartTime);
  EXPECT_FALSE(IsOpen(UI_GUIDEARROW));

  // A man's book shows no ring.
  Enter("bj_restaurant", R"({"sex": 2, "task": {"list": [{"id": 139, "active": true, "sub": [{"id": 1}]}]}})");
  Tap("pop/0");
  EXPECT_THAT(At(UI_STARCONTACT, "TbvStarList").Cells(true).at(0), Not(HasSubstr("icon_flicker")));
}

// At the bar the guide points down at the door from its 41st step to its 53rd; the steps that go on by themselves there
// are left out.
TEST_F(DateJourney, TheBarPointsTheGuideAtItsDoor) {
  const auto pointed = [this] {
    return std::ranges::any_of(host.scenes.things, [](const auto& thing) {
      const auto& [id, what] = thing;
      return what.content == "image/ui/guide/guide_down_arrows" && what.spot.layer == 2 && what.spot.x == 0.044137;
    });
  };
  Enter("bj_mix_bar", R"({"guide": {"status": 39}})");
  for (const auto& [step, points] : {std::pair{39, false}, {41, true}, {46, true}, {53, true}, {54, false}}) {
    OnBoth([step = step](core::Core& rules) { rules.Get<core::Me>().SetGuideInfo(step); });
    game().Get<Scene>().LoadScene("bj_mix_bar");
    Wait({.seconds = 5});
    ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), step);
    EXPECT_EQ(pointed(), points) << step;
  }
}

// At a spot with a receptionist the invite bubble waits until she lets a player of the spot's rank in.
TEST_F(DateJourney, TheReceptionistLetsAFamousPlayerIn) {
  Enter("paris_restaurant_vefour", R"({"base": {"fame": 9000}})");
  EXPECT_FALSE(CanTap("pop/0"));
  EXPECT_EQ(BubbleOf(4309), "image/scene/obj/chatpop");
  Tap("npc/4309");
  EXPECT_THAT(Screen(), HasSubstr("很高兴为您服务，请进。"));
  Tap("进入");
  ASSERT_TRUE(Held());
  EXPECT_EQ(Held()->nSpotId, 3);
  // Let in, the player has no more to say to her: her chat bubble goes.
  EXPECT_EQ(BubbleOf(4309), "");
  Invite();
  Begin();
  EXPECT_TRUE(Held()->tbStartTime);
}

// A date with a time limit ends when its time is up: at the spot when the timer fires, and at once, without a
// bubble, on coming back after it.
class TimedDate : public DateJourney, public testing::WithParamInterface<bool> {};

TEST_P(TimedDate, EndsWhenItsTimeIsUp) {
  const bool away = GetParam();
  Enter();
  Invite();
  Begin();
  const std::optional<Number> left = game().Get<Date>().GetLeftTime();
  ASSERT_TRUE(left && *left > 0) << "this stage has a time limit";
  if (away) {
    Tap("door/bj_wudaokou");
    Wait({.seconds = *left + 5});
    Tap("door/bj_restaurant");
    Wait({.seconds = 3});
  } else {
    Wait({.seconds = *left - 5});
    EXPECT_TRUE(Held()) << "the date runs until its time is up";
    Wait({.seconds = 10});
  }
  EXPECT_FALSE(Held());
  EXPECT_TRUE(IsOpen(UI_REWARD)) << Screen();
  EXPECT_THAT(Screen(), Not(HasSubstr("date_pop")));
}

INSTANTIATE_TEST_SUITE_P(AtTheSpotOrAway, TimedDate, testing::Bool());

// With a five-star date behind them and a ticket, the star's chat bubble offers to finish the rest at once.
TEST_F(DateJourney, AQuickDateWithItsTicket) {
  Enter("bj_restaurant", R"({"item": {"inventory": [{"id": 4005, "count": 1}]},
                            "date": {"history": [{"id": 1, "best_star": 5, "last_star": 5, "total_star": 5,
                                                  "total_finish": 1}]}})");
  Invite();
  Begin();
  ASSERT_TRUE(Held()->tbStartTime);
  Tap("npc/4001");
  Tap("快速完成约会");
  // The rest of the date's 18 stars at the sixth stage's 2 energy and 60 cash a tap.
  EXPECT_EQ(BoxText(), "您是否使用“快速约会券”与顾言舟快速约会。（完成约会预计需要消耗36点体力和1080现金）");
  const int before = LastDrop();
  Tap("确定");
  Settle();
  for (const core::DropType type :
       {core::PLAYER_DROP_EXP, core::PLAYER_DROP_DATESTAR, core::PLAYER_DROP_FAME, core::PLAYER_DROP_FAVOR})
    EXPECT_THAT(Drops(before), testing::Contains(testing::StartsWith(Text(type, " ")))) << type;
  // The taps' experience and fame, and those of the rounds of chat reached, each land on the ground in full.
  ASSERT_TRUE(Held() && Held()->QuickDateReward);
  const core::QuickDateResult& reward = *Held()->QuickDateReward;
  ASSERT_GT(reward.chat_reward_fame, 0);
  ASSERT_GT(reward.chat_reward_exp, 0);
  const auto dropped = [&](core::DropType type) {
    Number sum = 0;
    for (const std::string& drop : Drops(before)) {
      if (drop.starts_with(Text(type, " "))) sum += std::stod(drop.substr(Text(type, " ").size()));
    }
    return sum;
  };
  EXPECT_EQ(dropped(core::PLAYER_DROP_FAME), reward.fame + reward.chat_reward_fame);
  EXPECT_EQ(dropped(core::PLAYER_DROP_EXP), reward.exp + reward.chat_reward_exp);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(4005), 0);
  EXPECT_TRUE(core().Get<core::Date>().CanFinishDate());
  EXPECT_FALSE(CanTap(Text("pop/", 1)));
  Tap("drops");
  Settle();
  EXPECT_TRUE(IsOpen(UI_REWARD));
}

// Energy for one tap buys a single tap of the quick date: a tap's one experience and one fame drop as such, and no
// round of chat was reached to drop its reward.
TEST_F(DateJourney, AQuickDateOfOneTapDropsEachRewardOfOne) {
  const std::string path = "/common/date/gu_yanzhou/stage.json";
  files.Override(path, std::regex_replace(*files.GetSetting(path), std::regex(R"("exp": \d+, "fame": \d+, "star")"),
                                          R"("exp": 1, "fame": 1, "star")"));
  Enter("bj_restaurant", R"({"item": {"inventory": [{"id": 4005, "count": 1}]},
                            "date": {"history": [{"id": 1, "best_star": 5, "last_star": 5, "total_star": 5,
                                                  "total_finish": 1}]}})");
  Invite();
  Begin();
  OnBoth([this](core::Core& side) {
    side.Get<core::Me>().CostEnergy(side.Get<core::Me>().GetBaseAttrib().nEnergy - 2, game().Now());
  });
  Tap("npc/4001");
  Tap("快速完成约会");
  const int before = LastDrop();
  Tap("确定");
  Settle();
  ASSERT_TRUE(Held() && Held()->QuickDateReward);
  const core::QuickDateResult& reward = *Held()->QuickDateReward;
  ASSERT_EQ(std::tuple(reward.exp, reward.fame, reward.star, reward.chat_reward_exp), std::tuple(1, 1, 1, 0));
  // The favour drops in piles of its own.
  std::vector<std::string> drops = Drops(before);
  const auto favour = std::partition(drops.begin(), drops.end(), [](const std::string& drop) {
    return !drop.starts_with(Text(core::PLAYER_DROP_FAVOR, " "));
  });
  EXPECT_NE(favour, drops.end());
  drops.erase(favour, drops.end());
  EXPECT_THAT(drops, testing::UnorderedElementsAre(Text(core::PLAYER_DROP_EXP, " 1 at 0 0.5 0.5"),
                                                   Text(core::PLAYER_DROP_DATESTAR, " 1 at 0 0.5 0.5"),
                                                   Text(core::PLAYER_DROP_FAME, " 1 at 0 0.5 0.5")));
}

// Energy for one round of nine taps reaches one round of chat, whose reward of one experience and one fame lands too.
TEST_F(DateJourney, AQuickDateThatReachesOneRoundOfChatDropsItsRewardOfOne) {
  const std::string path = "/common/date/gu_yanzhou/stage.json";
  files.Override(path, ReplaceAll(*files.GetSetting(path), R"("event_right": {"exp": 24, "fame": 12, "favor": 60})",
                                  R"("event_right": {"exp": 1, "fame": 1, "favor": 60})"));
  Enter("bj_restaurant", R"({"item": {"inventory": [{"id": 4005, "count": 1}]},
                            "date": {"history": [{"id": 1, "best_star": 5, "last_star": 5, "total_star": 5,
                                                  "total_finish": 1}]}})");
  Invite();
  Begin();
  // Nine taps of the sixth stage, at two energy each.
  OnBoth([this](core::Core& side) {
    side.Get<core::Me>().CostEnergy(side.Get<core::Me>().GetBaseAttrib().nEnergy - 18, game().Now());
  });
  Tap("npc/4001");
  Tap("快速完成约会");
  const int before = LastDrop();
  Tap("确定");
  Settle();
  ASSERT_TRUE(Held() && Held()->QuickDateReward);
  const core::QuickDateResult& reward = *Held()->QuickDateReward;
  ASSERT_EQ(std::tuple(reward.star, reward.chat_reward_fame, reward.chat_reward_exp), std::tuple(9, 1, 1));
  const auto dropped = [&](core::DropType type) {
    Number sum = 0;
    for (const std::string& drop : Drops(before)) {
      if (drop.starts_with(Text(type, " "))) sum += std::stod(drop.substr(Text(type, " ").size()));
    }
    return sum;
  };
  EXPECT_EQ(dropped(core::PLAYER_DROP_FAME), reward.fame + 1);
  EXPECT_EQ(dropped(core::PLAYER_DROP_EXP), reward.exp + 1);
}

// Past five stars the quick date still wants its ticket, the energy and the cash of a tap; each lack says so.
TEST_F(DateJourney, AQuickDateWithoutATicketEnergyOrCashSaysWhy) {
  const struct {
    const char* inventory;
    const char* spend;
    std::string text;
  } cases[] = {
      {"[]", "", "”不能快速约会啦。"},
      {R"([{"id": 4005, "count": 1}])", "energy", "您的体力不足，无法使用快速约会。先努力积攒体力哦。"},
      {R"([{"id": 4005, "count": 1}])", "cash", "您的现金不足，无法使用快速约会。先努力积攒现金哦。"},
  };
  for (const auto& [inventory, spend, text] : cases) {
    Enter("bj_restaurant", Text(R"({"item": {"inventory": )", inventory, R"(},
                                   "date": {"history": [{"id": 1, "best_star": 5, "last_star": 5, "total_star": 5,
                                                         "total_finish": 1}]}})"));
    Invite();
    Begin();
    const std::string_view what = spend;
    OnBoth([&](core::Core& side) {
      const core::BaseAttrib& held = side.Get<core::Me>().GetBaseAttrib();
      if (what == "energy") side.Get<core::Me>().CostEnergy(held.nEnergy, game().Now());
      if (what == "cash") side.Get<core::Me>().CostMoney(held.nMoney1, 0);
    });
    Tap("npc/4001");
    Tap("快速完成约会");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "约会信息");
    if (what.empty()) {
      EXPECT_EQ(BoxText(), Text("您没有“", core().Get<core::Item>().GetItemSetting(4005)->name, text));
    } else {
      EXPECT_EQ(BoxText(), text);
    }
    ui().CloseWindow(UI_MSGBOX);
    EXPECT_TRUE(Sent("quick_date").empty());
  }
}

// A stage whose taps give no progress is estimated at no tap, where the division would have no end.
TEST_F(DateJourney, AQuickDateEstimateWithoutProgressPerTap) {
  const std::string path = "/common/date/gu_yanzhou/stage.json";
  files.Override(path, ReplaceAll(*files.GetSetting(path), "\"star\": 1,", "\"star\": 0,"));
  Enter("bj_restaurant", R"({"item": {"inventory": [{"id": 4005, "count": 1}]},
                            "date": {"history": [{"id": 1, "best_star": 5, "last_star": 5, "total_star": 5,
                                                  "total_finish": 1}]}})");
  Invite();
  Begin();
  Tap("npc/4001");
  Tap("快速完成约会");
  EXPECT_EQ(BoxText(), "您是否使用“快速约会券”与顾言舟快速约会。（完成约会预计需要消耗0点体力和0现金）");
}

// Without a five-star date the quick date is explained and nothing is spent.
TEST_F(DateJourney, AQuickDateNeedsAFiveStarDate) {
  Enter("bj_restaurant", R"({"item": {"inventory": [{"id": 4005, "count": 1}]}})");
  Invite();
  Begin();
  Tap("npc/4001");
  Tap("快速完成约会");
  EXPECT_EQ(BoxText(), "与顾言舟快速约会需要与顾言舟约会单次约会达到过五星（当前最高0星）。");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(4005), 1);
}

// A date held at another spot keeps the invitations of this one closed, and says where and with whom it is held.
TEST_F(DateJourney, ADateHeldElsewhereKeepsTheInvitationsClosed) {
  Enter("bj_restaurant", R"({"date": {"current": {"spot": 2, "time": {"week": 2922, "msec": 266000000}, "id": 1,
                                                  "favor_lv": 1}}})");
  Tap("pop/0");
  EXPECT_FALSE(IsOpen(UI_STARCONTACT));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "约会信息");
  EXPECT_EQ(CloseBox(), "您此时在北京的夜色酒吧与顾言舟有约，不能同时和两人约会");
  EXPECT_EQ(Held()->nSpotId, 2);
}

class DateInviteBook final : public Window {
 public:
  using Window::Window;

  void OnOpen(const StarContactArgs& args) { invite = args.fnBtnCallback; }

  static inline StarInviteCallback invite;
};

// A celebrity asked out says why she won't come: beyond what this version holds, or above the player's level for her
// favour; a star the game doesn't know is named as such. The book stays open for another choice.
TEST_F(DateJourney, ACelebrityWhoCantBeDatedSaysWhy) {
  // Celebrities 6 at favour 6 and 78 at favour 3, unlocked.
  Enter("bj_restaurant", R"({"base": {"level": 21}, "star": {"list": [
      {"id": 6, "favor": 10, "favor_lv": 6, "active_time": {"week": 2922, "msec": 266400000},
       "check": {"week": 2922, "msec": 266400000}},
      {"id": 78, "favor": 10, "favor_lv": 3, "active_time": {"week": 2922, "msec": 266400000},
       "check": {"week": 2922, "msec": 266400000}}]}})");
  Replace<DateInviteBook>(host, UI_STARCONTACT);
  DateInviteBook::invite = nullptr;
  Tap("pop/0");
  ASSERT_TRUE(DateInviteBook::invite) << Screen();
  const std::pair<StarContact, std::string> cases[] = {
      {{.nStarId = 9999}, "名人信息获取失败。"},
      // Star 6 dates up to favour 5 in this version.
      {{.nStarId = 6}, "当前版本暂时未开放，敬请期待后续开放！"},
      // At favour 3 star 78 wants level 25.
      {{.nStarId = 78}, "您的等级未达到25级不能与该名人约会"},
  };
  for (const auto& [contact, text] : cases) {
    EXPECT_TRUE(DateInviteBook::invite(contact)) << contact.nStarId;
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
    EXPECT_EQ(CloseBox(), text) << contact.nStarId;
  }
  EXPECT_FALSE(Held());
}

// A star that does not date at this spot calls to say so, and the book closes.
TEST_F(DateJourney, AStarThatRefusesTheSpotCalls) {
  Enter("bj_mix_bar", R"({"star": {"list": [{"id": 3, "favor": 10, "favor_lv": 2,
                                             "active_time": {"week": 2922, "msec": 266400000},
                                             "check": {"week": 2922, "msec": 266400000}}]}})");
  Invite();
  EXPECT_TRUE(IsOpen(UI_TELNOTIFY)) << Screen();
  EXPECT_FALSE(Held());
}

// A celebrity whose trouble is due calls about it instead of dating, and the trouble waits for the player's help;
// once helped, the invited celebrity thanks the player with the honorarium, and the date can begin.
// The honorarium's box lists what the row grants, each money once and in its order.
class HonorariumBox final : public Window {
 public:
  using Window::Window;

  void OnOpen(const BonusArgs& args) {
    granted.clear();
    for (const BonusEntry& entry : args.tbList) granted.emplace_back(entry.type, entry.value);
  }

  static inline std::vector<std::pair<BonusType, Number>> granted;
};

// The due trouble played through, with the honorarium's row granting `cash`, `diamonds` and `energy`.
class DueTrouble : public DateJourney {
 protected:
  void Play(Number cash, Number diamonds, Number energy) {
    const std::string help = "/common/date/pei_jingxing/help.csv";
    files.Override(help, std::regex_replace(*files.GetSetting(help), std::regex(",500,,10,"),
                                            Text(",", cash, ",", diamonds, ",", energy, ",")));
    Enter();
    Replace<HonorariumBox>(host, UI_BONUS);
    Tap("pop/0");
    Tap("名人");
    Tap("TbvNpcList/0/20");
    EXPECT_TRUE(IsOpen(UI_TELNOTIFY)) << Screen();
    EXPECT_TRUE(IsOpen(UI_STARCONTACT)) << "the book stays open";
    ASSERT_TRUE(core().Get<core::Me>().GetDateTrouble(5));
    EXPECT_EQ(core().Get<core::Me>().GetDateTrouble(5)->nStatus, core::DATE_TROUBLE_STATUS_REQUIRE);
    EXPECT_FALSE(Held());

    OnBoth([](core::Core& rules) { rules.Get<core::Me>().AddItem(4006, 1); });
    ui().CloseOtherWindow();
    Settle();
    ASSERT_TRUE(game().Get<Star>().HelpStar(5));
    CloseBox();
    EXPECT_EQ(core().Get<core::Me>().GetDateTrouble(5)->nStatus, core::DATE_TROUBLE_STATUS_REQUIRE_DONE);

    const Number before = base().nMoney1;
    Tap("pop/0");
    Tap("名人");
    Tap("TbvNpcList/0/20");
    ASSERT_TRUE(Held());
    Tap("npc/4005");
    Tap("谢谢");
    EXPECT_TRUE(IsOpen(UI_BONUS)) << Screen();
    EXPECT_EQ(HonorariumBox::granted,
              (std::vector<std::pair<BonusType, Number>>{
                  {BonusType::Money1, cash}, {BonusType::Money2, diamonds}, {BonusType::Energy, energy}}));
    EXPECT_EQ(base().nMoney1 - before, cash);
    ui().CloseWindow(UI_BONUS);
    Settle();
    Begin(4005);
    EXPECT_TRUE(Held()->tbStartTime);
  }
};

TEST_F(DueTrouble, ADueTroubleWithHelpAndHonorarium) { Play(500, 20, 10); }

// Each of its three grants is of one: one is enough to be granted.
TEST_F(DueTrouble, AnHonorariumOfOneOfEachIsGranted) { Play(1, 1, 1); }

// A piece of a love outfit that is no costume stops the start, naming the file that lists it.
TEST_F(DateJourney, ALovePieceThatIsNoCostumeNamesItsFile) {
  for (const std::string file : {"/client/date/love_costume.csv", "/client/date/love_deafult_costume.csv"}) {
    SCOPED_TRACE(file);
    files.AppendTo(file, "99999\n");
    const std::string fault = Text(file, "中服饰ID：99999不存在于服饰列表中");
    Tolerate(fault);
    Start();
    EXPECT_THAT(FindFaults(host), testing::Contains(HasSubstr(fault)));
    files.Override(file, ReplaceAll(*files.GetSetting(file), "99999\n", ""));
  }
  EndsUncompared("nobody logs in");
}

// The love diary shows a costume in the last outfit that holds it: each row is the default outfit (a later default of
// a class winning) with the row's pieces in place of the defaults of their classes, a piece that is no number left
// out; a default that a row replaces is in no outfit of that row.
TEST_F(DateJourney, ALoveCostumeShowsInTheLastOutfitThatHoldsIt) {
  files.AppendTo("/client/date/love_deafult_costume.csv", "340001\n");  // hair, after 340002
  files.AppendTo("/client/date/love_costume.csv", "100114/x/340003\n");
  Enter();
  const struct {
    int costume;
    std::vector<int> outfit;  // empty for none
  } cases[] = {
      {100114, {100114, 340003, 418012}},  // the last row, not the first
      {340001, {964001, 340001, 418012}},  // the last row that kept the default
      {340002, {}},                        // a default replaced by a later one
      {190006, {190006, 340003, 418012}},
      {340003, {100114, 340003, 418012}},
      {150001, {}},
  };
  for (const auto& [costume, outfit] : cases) {
    SCOPED_TRACE(costume);
    const std::optional<std::vector<int>> shown = game().Get<Date>().GetLoveShowCostume(costume);
    if (outfit.empty()) {
      EXPECT_FALSE(shown);
    } else {
      ASSERT_TRUE(shown);
      EXPECT_THAT(*shown, testing::UnorderedElementsAreArray(outfit));
    }
  }
}

// The star's greetings must have a line for each sex of star and of player: a column without one stops the start,
// naming it.
TEST_F(DateJourney, AGreetingColumnWithoutALineNamesItself) {
  const std::string file = "/client/date/stardialog.csv";
  const std::string kept = *files.GetSetting(file);
  const std::pair<const char*, const char*> rows[] = {
      {"f2f", ",b,c,d\n"}, {"f2m", "a,,c,d\n"}, {"m2f", "a,b,,d\n"}, {"m2m", "a,b,c,\n"}};
  for (const auto& [column, row] : rows) {
    SCOPED_TRACE(column);
    files.Override(file, Text("f2f,f2m,m2f,m2m\n", row));
    const std::string fault = Text(file, ": no line in ", column);
    Tolerate(fault);
    Start();
    EXPECT_THAT(FindFaults(host), testing::Contains(HasSubstr(fault)));
  }
  files.Override(file, kept);
  EndsUncompared("nobody logs in");
}

}  // namespace
}  // namespace perlan::client
