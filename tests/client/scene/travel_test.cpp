#include "client/activity/windows.h"
#include "client/casual_game/windows.h"
#include "client/guide/guide.h"
#include "client/login/login.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "core/bestie/constants.h"
#include "core/guide/constants.h"
#include "core/me/me.h"
#include "standin/server/addresses.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class Travel : public SceneJourney {
 protected:
  using SceneJourney::SceneJourney;

  std::string Here() const { return game().Get<Scene>().GetCurrentScene(); }

  // A touch after which nothing runs yet, to see what comes up at once.
  void TouchOnly(std::string_view label) {
    const standin::Page page = host.Look();
    const auto choice = std::ranges::find_if(
        page.choices, [label](const standin::Choice& c) { return c.label == label || c.name == label; });
    ASSERT_NE(choice, page.choices.end()) << page.text;
    choice->touch();
    host.Frame();
  }
};

TEST_F(Travel, ADoorAPlaneAndATrainEachHaveTheirLoadingScreen) {
  Enter();
  ASSERT_EQ(Here(), "sh_new_world");

  const host::SceneId door = std::ranges::find_if(host.scenes.things, [](const auto& thing) {
                               return thing.second.caption.name == "door/sh_shop";
                             })->first;
  const auto beforeTouch = host.sound.effects.size();
  TouchOnly("door/sh_shop");
  EXPECT_EQ(Here(), "") << "until the new scene's pictures are loaded the player is in neither scene";
  ASSERT_EQ(host.sound.effects.size(), beforeTouch + 1);
  EXPECT_EQ(host.sound.effects.back(), "audio/sound/sound_btn_on");
  const auto sounds = host.sound.effects.size();
  game().Get<Scene>().OnMessage({host::SCENE_TRIGGER_TOUCHED, door});
  EXPECT_EQ(host.sound.effects.size(), sounds) << "a touch during the change is dropped";
  Settle();
  EXPECT_TRUE(IsOpen(UI_LOADING));
  EXPECT_TRUE(game().Get<Scene>().IsLoading());
  EXPECT_EQ(Here(), "sh_shop") << "its pictures are there while the loading screen stays its second and a half";
  Arrive();
  EXPECT_EQ(Here(), "sh_shop");
  EXPECT_FALSE(IsOpen(UI_LOADING));
  EXPECT_FALSE(game().Get<Scene>().IsLoading());
  Tap("door/sh_new_world");
  Arrive();

  Tap("plane");
  TouchOnly("北京·王府井");
  ASSERT_TRUE(IsOpen(UI_LOADINGFLIGHT)) << Screen();
  EXPECT_FALSE(IsOpen(UI_LOADING));
  Arrive();
  EXPECT_EQ(Here(), "bj_wangfujing");
  EXPECT_FALSE(IsOpen(UI_LOADINGFLIGHT));

  Tap("train");
  TouchOnly("北京·五道口");
  ASSERT_TRUE(IsOpen(UI_LOADINGFLIGHT)) << Screen();
  EXPECT_EQ(At(UI_LOADINGFLIGHT, "ImgLoadingAirline").Content(), "image/ui/loading/img_loading_trainline");
  Arrive();
  EXPECT_EQ(Here(), "bj_wudaokou");

  List visited;
  for (const Value& scene : Sent("goto_scene")) visited.push_back(scene);
  EXPECT_EQ(Value(visited), Json(R"(["sh_new_world", "sh_shop", "sh_new_world", "bj_wangfujing", "bj_wudaokou"])"));
}

// A full package whose download was paused is offered again at the second scene of the run, to a player at the
// guide's last step, and only once.
TEST_F(Travel, APausedFullPackageIsOfferedAgainAtTheSecondSceneOnce) {
  Enter();
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(core::GUIDE_FINISHED); });
  game().Get<Client>().GetSystemSetting().downloading_upgrade_package = true;
  Tap("door/sh_shop");
  Arrive();
  EXPECT_EQ(BoxText(), "您之前下载的完整包已暂停，您确定要继续下载完整包体验完整的游戏内容吗？");
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_ACTIVITY));
  ui().CloseWindow(UI_ACTIVITY);
  Tap("door/sh_new_world");
  Arrive();
  EXPECT_EQ(BoxText(), "");
}

TEST_F(Travel, APaidSceneIsBoughtOnceAndTheNextLoginStartsWhereThePlayerLeft) {
  Enter();
  const Number diamonds = base().nMoney2 + base().nMoney3;
  Tap("plane");
  Tap("其他城市");
  EXPECT_THAT(Screen(), HasSubstr("马尔代夫·海滩 <money2_size_2 60>"));
  Tap("list/2");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "场景购买");
  EXPECT_EQ(BoxText(), "是否花费60钻石购买该场景？");
  EXPECT_FALSE(game().Get<Scene>().IsLoading());
  EXPECT_FALSE(IsOpen(UI_LOADINGFLIGHT));
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "场景购买");
  EXPECT_EQ(BoxText(), "恭喜你获得“海滩”场景");
  Tap("确定");
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds - 60);
  EXPECT_EQ(Here(), "sh_new_world");

  Tap("plane");
  Tap("其他城市");
  TouchOnly("list/2");
  EXPECT_TRUE(IsOpen(UI_LOADINGFLIGHT));
  Arrive();
  EXPECT_EQ(Here(), "maldives_beach");

  Relogin();
  Arrive();
  EXPECT_EQ(Here(), "maldives_beach");
}

// Bound and paid diamonds together pay for a scene; one short of its price, the shortage box comes and nothing is
// bought.
TEST_F(Travel, APaidSceneOneDiamondShortOfItsPriceIsNotBought) {
  Enter(PastGuideSave(R"({"base": {"money2": 30, "money3": 29}})"));
  Tap("plane");
  Tap("其他城市");
  Tap("list/2");
  Tap("确定");
  EXPECT_EQ(BoxText(), "您的钻石不足，无法完成本次支付！");
  EXPECT_TRUE(core().Get<core::Me>().IsUnboughtScene("maldives_beach"));
  EXPECT_EQ(base().nMoney2 + base().nMoney3, 59);
  EXPECT_EQ(Here(), "sh_new_world");
}

TEST_F(Travel, TheTravelScreenNamesBothEndsAndReportsItsEndOnce) {
  Enter();
  int arrived = 0;
  ui().OpenWindow(UI_LOADINGFLIGHT, {{"上海·新天地", "北京·王府井", BY_PLANE}, [&] { ++arrived; }});
  host.Frame();
  EXPECT_EQ(TextOf(UI_LOADINGFLIGHT, "TextStart"), "");
  EXPECT_NE(At(UI_LOADINGFLIGHT, "ImgLoadingAirline").Content(), "image/ui/loading/img_loading_trainline");
  ui().CloseWindow(UI_LOADINGFLIGHT);
  Wait({.seconds = 2});
  EXPECT_EQ(arrived, 1);
}

// The origin comes up half a second after the opening and the destination a second later, over a background as
// wide as the screen; the end of the travel line reports the journey's end, and the closing after it nothing more.
TEST_F(Travel, TheTravelScreenWritesTheOriginThenTheDestination) {
  Enter();
  host.windows.SetResolution({2272, 640});  // twice the design's width
  int arrived = 0;
  ui().Notice("提示", "一个挡在前面的窗口");
  host.Frame();
  ASSERT_NE(BoxText(), "");
  const int fades = host.scenes.overlayFades;
  ui().OpenWindow(UI_LOADINGFLIGHT, {{"上海·新天地", "北京·王府井", BY_PLANE}, [&] { ++arrived; }});
  host.Frame();
  EXPECT_EQ(BoxText(), "") << "the travel screen closes every other window";
  EXPECT_EQ(host.scenes.overlayFades, fades + 1) << "and fades the scene's overlay out";
  EXPECT_NEAR(At(UI_LOADINGFLIGHT, "ImgLoadingBg").GetSize().width, 2, 1e-9);
  EXPECT_EQ(At(UI_LOADINGFLIGHT, "ImgLoadingBg").GetSize().height, 1);
  EXPECT_EQ(host.sound.effects.back(), "audio/sound/sound_fly");
  host.Wait(0.6);
  EXPECT_EQ(TextOf(UI_LOADINGFLIGHT, "TextStart"), "上海·新天地");
  EXPECT_EQ(TextOf(UI_LOADINGFLIGHT, "TextEnd"), "");
  host.Wait(1);
  EXPECT_EQ(TextOf(UI_LOADINGFLIGHT, "TextEnd"), "北京·王府井");
  Wait({.seconds = 10});
  EXPECT_EQ(arrived, 1);
  ui().CloseWindow(UI_LOADINGFLIGHT);
  host.Frame();
  EXPECT_EQ(arrived, 1);
}

// The black screen stands alone over the faded scene and writes its one line; while a child grows up it shows the verse
// and the cover in its place, the cover moving up out of the screen for 25 seconds.
TEST_F(Travel, TheBlackScreenShowsItsLineOrTheGrowUpVerse) {
  Enter();
  ui().Notice("提示", "一个挡在前面的窗口");
  host.Frame();
  const int fades = host.scenes.overlayFades;
  ui().OpenWindow(UI_LOADINGRECALL, {.text = ""});
  host.Frame();
  EXPECT_EQ(BoxText(), "") << "the black screen closes every other window";
  EXPECT_EQ(host.scenes.overlayFades, fades + 1) << "and fades the scene's overlay out";
  EXPECT_TRUE(At(UI_LOADINGRECALL, "TextDesc").IsVisible());
  EXPECT_EQ(TextOf(UI_LOADINGRECALL, "TextDesc"), "");
  EXPECT_EQ(TextOf(UI_LOADINGRECALL, "TextDesc2"), "");
  EXPECT_FALSE(At(UI_LOADINGRECALL, "ImgCoverBg").IsVisible());
  ui().CloseWindow(UI_LOADINGRECALL);

  ui().OpenWindow(UI_LOADINGRECALL, {.growUp = true});
  host.Frame();
  EXPECT_FALSE(At(UI_LOADINGRECALL, "TextDesc").IsVisible());
  const std::string verse = TextOf(UI_LOADINGRECALL, "TextDesc2");
  EXPECT_EQ(std::ranges::count(verse, '\n'), 11);
  EXPECT_EQ(verse,
            "还记得初见的那一天\n你那么小，那么软\n睡在我的臂弯里\n第一次对我笑\n第一次叫妈妈\n第一次扶着墙站起来\n"
            "摇摇晃晃迈出第一步\n时光悄悄溜走\n一转眼你已经长大\n笑着向我跑来\n张开双手说：妈妈，抱抱\n");
  EXPECT_TRUE(At(UI_LOADINGRECALL, "ImgCoverBg").IsVisible());
  host.Wait(24);
  EXPECT_NE(At(UI_LOADINGRECALL, "ImgCoverBg").GetPosition().y, -0.5);
  host.Wait(2);
  EXPECT_EQ(At(UI_LOADINGRECALL, "ImgCoverBg").GetPosition().x, 0.5);
  EXPECT_EQ(At(UI_LOADINGRECALL, "ImgCoverBg").GetPosition().y, -0.5);
}

TEST_F(Travel, AChangeAskedForWhileAnotherLoadsIsRefused) {
  Enter();
  Tap("door/sh_shop");
  ASSERT_TRUE(game().Get<Scene>().IsLoading());
  game().Get<Scene>().LoadScene("bj_wangfujing");
  Arrive();
  EXPECT_EQ(Here(), "sh_shop");
  EXPECT_FALSE(game().Get<Scene>().IsLoading());
  EXPECT_EQ(Sent("goto_scene"), Json(R"(["sh_new_world", "sh_shop"])"));
}

TEST_F(Travel, EnablingAllDoorsLeavesTheLockedOnesLocked) {
  Enter();
  Tap("plane");
  Tap("北京·王府井");
  Arrive();
  // Without a film job the studio door stands locked: it shows the lock, the three others their door and its halo.
  const auto pictured = [this](std::string_view name) {
    return std::ranges::count_if(host.scenes.things, [name](const auto& thing) {
      return thing.second.kind == standin::Scenes::Kind::Image && thing.second.content.ends_with(name);
    });
  };
  EXPECT_EQ(pictured("/lock_icon"), 1);
  EXPECT_EQ(pictured("/door"), 3);
  EXPECT_EQ(pictured("/door_halo"), 3);
  const std::string before = Screen();
  game().Get<Scene>().DisableAllTrigger();
  Settle();
  EXPECT_FALSE(CanTap("door/perlan_home"));
  EXPECT_TRUE(CanTap("train"));
  game().Get<Scene>().EnableAllTrigger();
  Settle();
  EXPECT_EQ(Screen(), before);
  EXPECT_TRUE(CanTap("door/perlan_home"));

  // The next scene's doors are its own: those left behind are neither disabled nor enabled with them.
  Tap("train");
  Tap("北京·五道口");
  Arrive();
  ASSERT_EQ(Here(), "bj_wudaokou");
  const std::string there = Screen();
  game().Get<Scene>().DisableAllTrigger();
  Settle();
  game().Get<Scene>().EnableAllTrigger();
  Settle();
  EXPECT_EQ(Screen(), there);
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// At the guide's steps 1 and 22 a woman goes home behind the black screen, at 22 with its words; at another step, or
// going elsewhere, the plain loading screen covers the change.
TEST_F(Travel, TheGuideTakesThePlayerHomeBehindTheBlackScreen) {
  const struct {
    int step;
    std::string scene;
    bool black;
    std::string text;
  } cases[] = {
      {22, "sh_home", true, "带珀岚摆脱狗仔"},
      {1, "sh_home", true, ""},
      {23, "sh_home", false, ""},
      {22, "sh_shop", false, ""},
  };
  for (const auto& [step, scene, black, text] : cases) {
    Enter(PastGuideSave(Text(R"({"guide": {"status": )", step, "}}")));
    game().Get<Scene>().LoadScene(scene);
    Settle();
    ASSERT_EQ(IsOpen(UI_LOADINGRECALL), black) << step << " " << scene << "\n" << Screen();
    EXPECT_EQ(IsOpen(UI_LOADING), !black) << step << " " << scene;
    if (black) EXPECT_EQ(TextOf(UI_LOADINGRECALL, "TextDesc"), text) << step;
    Arrive();
    EXPECT_FALSE(IsOpen(UI_LOADINGRECALL)) << step << " " << scene;
    EXPECT_FALSE(IsOpen(UI_LOADING)) << step << " " << scene;
    EXPECT_EQ(Here(), scene) << step;
  }
}

// A woman in the newbie guide may not leave a scene before the guide's step there is done; each step says why.
TEST_F(Travel, TheGuideKeepsHerInTheSceneUntilItsStepIsDone) {
  const struct {
    int step;
    std::string scene;
    std::string door;
    std::string text;
    std::string more = "";
  } cases[] = {
      {3, "sh_nanjing_road", "sh_waldorf", "出门前要先关闭电视机"},
      {8, "sh_nanjing_road", "sh_waldorf", "你要先完成专访，才能离开"},
      {9, "sh_nanjing_road", "sh_waldorf", "请先领取任务奖励！"},
      {10, "sh_nanjing_road", "sh_waldorf", "先接听viz小姐的电话"},
      {11, "sh_nanjing_road", "sh_waldorf", "先换个发型，才能离开"},
      {14, "sh_nanjing_road", "sh_waldorf", "参加完晚宴才能离开"},
      {19, "sh_nanjing_road", "sh_waldorf", "无法离开，vud和viz有事找你"},
      {23, "sh_nanjing_road", "sh_waldorf", "先和珀岚聊聊"},
      {27, "sh_nanjing_road", "sh_waldorf", "你需要先预约《无法说出口》节目"},
      {29, "sh_nanjing_road", "sh_waldorf", "别着急，看下剧本"},
      {32, "sh_nanjing_road", "sh_waldorf", "新手引导阶段，拍摄完节目才能离开"},
      {37, "sh_magazine", "sh_nanjing_road", "先要完成杂志拍摄，才能离开"},
      {37, "sh_nanjing_road", "sh_waldorf", "你还没有获得“复古的校服”和“复古学生鞋”请先领取任务奖励哦！"},
      {37, "sh_nanjing_road", "sh_waldorf", "你还没有获得“复古学生鞋”请先领取任务奖励哦！",
       R"(, "costume": {"list": [{"id": 190003}]})"},
      {39, "sh_nanjing_road", "sh_waldorf", "先要完成杂志拍摄，才能离开"},
      {6, "sh_nanjing_road", "sh_waldorf", "出门前要先关闭电视机"},
      {13, "sh_nanjing_road", "sh_waldorf", "参加完晚宴才能离开"},
      {20, "sh_nanjing_road", "sh_waldorf", "无法离开，vud和viz有事找你"},
      {28, "sh_nanjing_road", "sh_waldorf", "你需要先预约《无法说出口》节目"},
      {31, "sh_nanjing_road", "sh_waldorf", "新手引导阶段，拍摄完节目才能离开"},
      {38, "sh_nanjing_road", "sh_waldorf", "先要完成杂志拍摄，才能离开"},
      {35, "sh_magazine", "sh_nanjing_road", "先要完成杂志拍摄，才能离开"},
      {37, "sh_nanjing_road", "sh_waldorf", "你还没有获得“复古的校服”请先领取任务奖励哦！",
       R"(, "costume": {"list": [{"id": 410003}]})"},
      // A task that holds her back: its reward is waiting while it is active.
      {24, "sh_nanjing_road", "sh_waldorf", "请先领取任务奖励！",
       R"(, "task": {"list": [{"id": 100004, "active": true}]})"},
      {40, "sh_nanjing_road", "sh_waldorf", "请先领取任务奖励！",
       R"(, "task": {"list": [{"id": 100057, "active": true}]})"},
      {45, "sh_nanjing_road", "sh_waldorf", "请先领取任务奖励！", R"(, "task": {"list": [{"id": 2, "active": true}]})"},
      {51, "sh_nanjing_road", "sh_waldorf", "请先领取任务奖励！", R"(, "task": {"list": [{"id": 5, "active": true}]})"},
      {46, "sh_nanjing_road", "sh_waldorf", "先要提升“气质”才行哦",
       R"(, "task": {"list": [{"id": 3, "active": true, "sub": [{"id": 1}, {"id": 2}]}]})"},
      // Holding the task is enough in Beijing, active or not.
      {36, "bj_wangfujing", "agent_office", "viz有事找你，要先去上海杂志社", R"(, "task": {"list": [{"id": 100057}]})"},
      // Where the step's condition does not hold, the door leads away.
      {24, "sh_nanjing_road", "sh_waldorf", "", R"(, "task": {"list": [{"id": 100004}]})"},
      {46, "sh_nanjing_road", "sh_waldorf", "",
       R"(, "task": {"list": [{"id": 3, "active": true, "sub": [{"id": 1}, {"id": 2}, {"id": 3}]}]})"},
  };
  for (const auto& [step, scene, door, text, more] : cases) {
    Enter(PastGuideSave(Text(R"({"scene": ")", scene, R"(", "guide": {"status": )", step, "}", more, "}")));
    ui().CloseOtherWindow();
    ASSERT_EQ(Here(), scene) << step;
    // Where the guide has put the door out of reach, it is offered again: the refusal stands behind it.
    const std::string name = Text("door/", door);
    const auto found = std::ranges::find_if(host.scenes.things,
                                            [&name](const auto& thing) { return thing.second.caption.name == name; });
    ASSERT_NE(found, host.scenes.things.end()) << step << " " << name;
    host.scenes.EnableTrigger(found->first, true);
    // The guide moves on by itself where it can; the touch comes at the step.
    OnBoth([at = step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(at); });
    Tap(name);
    if (text.empty()) {
      EXPECT_FALSE(IsOpen(UI_MSGBOX)) << step << " " << BoxText();
      EXPECT_TRUE(game().Get<Scene>().IsLoading()) << step;
      Arrive();
      EXPECT_EQ(Here(), door) << step;
      continue;
    }
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示") << step;
    EXPECT_EQ(BoxText(), text) << step;
    EXPECT_EQ(Here(), scene) << step;
  }
}

// Other players are asked for on the way into a street from the guide's step 45 on; before it the street fills without
// them.
TEST_F(Travel, OtherPlayersAreAskedForFromTheGuidesStep45) {
  for (const int step : {44, 45}) {
    if (host.IsRunning()) Logout();
    Enter(PastGuideSave(Text(R"({"guide": {"status": )", step, R"(}, "task": {"list": []}})")));
    const std::size_t asked = Sent("encounter_list").size();
    GoTo("sh_nanjing_road");
    ASSERT_EQ(Here(), "sh_nanjing_road") << step;
    EXPECT_EQ(Sent("encounter_list").size() - asked, step == 45 ? 1u : 0u) << step;
  }
}

// At its steps the guide's arrow points into a station's list at the row to take, by the scene; at the steps around
// them there is none.
TEST_F(Travel, TheGuidesArrowPointsAtTheRowOfItsStep) {
  const struct {
    int step;
    std::string scene, arrow;
  } cases[] = {
      {11, "sh_new_world", ""},
      {12, "sh_new_world", "4 0.30921875 0.65963541666667"},
      {18, "sh_new_world", "4 0.30921875 0.65963541666667"},
      {19, "sh_new_world", ""},
      {25, "sh_new_world", "4 0.30921875 0.55963541666667"},
      {25, "bj_wangfujing", "4 0.30921875 0.55963541666667"},
      {26, "sh_new_world", "4 0.30921875 0.55963541666667"},
      {32, "sh_new_world", "4 0.30921875 0.55963541666667"},
      {33, "sh_new_world", ""},
      {34, "bj_wangfujing", "4 0.400678 0.65963541666667"},
      {41, "sh_new_world", "4 0.30921875 0.55963541666667"},
      {41, "sh_nanjing_road", "3 0.26121875 0.631984"},
      {47, "bj_wangfujing", "4 0.400678 0.56963541666667"},
      {47, "sh_nanjing_road", "3 0.26121875 0.731984"},
      {48, "sh_new_world", ""},
      {49, "sh_new_world", "4 0.30921875 0.55963541666667"},
      {48, "sh_nanjing_road", ""},
      {49, "sh_nanjing_road", "3 0.26121875 0.631984"},
      {52, "sh_nanjing_road", "3 0.26121875 0.631984"},
      {53, "sh_new_world", "4 0.30921875 0.65963541666667"},
      {53, "bj_wangfujing", "4 0.400678 0.65963541666667"},
      {54, "sh_new_world", ""},
      // One step beyond each row's steps, in its scene.
      {52, "sh_new_world", "4 0.30921875 0.55963541666667"},
      {53, "sh_nanjing_road", ""},
      {40, "sh_nanjing_road", ""},
      {42, "sh_nanjing_road", ""},
      {46, "sh_nanjing_road", ""},
      {33, "bj_wangfujing", ""},
      {35, "bj_wangfujing", ""},
      {46, "bj_wangfujing", ""},
      {48, "bj_wangfujing", ""},
      {52, "bj_wangfujing", ""},
      {54, "bj_wangfujing", ""},
  };
  for (const auto& [step, scene, arrow] : cases) {
    SCOPED_TRACE(Text(step, " ", scene));
    Enter(PastGuideSave(Text(R"({"scene": ")", scene, R"(", "guide": {"status": )", step, "}}")));
    ui().CloseOtherWindow();
    ASSERT_EQ(Here(), scene);
    OnBoth([at = step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(at); });
    Tap("plane");
    std::vector<std::string> arrows;
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.content == "image/ui/guide/guide_right_arrows")
        arrows.push_back(Text(thing.spot.layer, " ", thing.spot.x, " ", thing.spot.y));
    }
    EXPECT_EQ(arrows, arrow.empty() ? std::vector<std::string>{} : std::vector<std::string>{arrow}) << Screen();
  }
}

// A login saved in the besties' home starts in the street outside it, at every login and not only the first.
TEST_F(Travel, EachLoginSavedInTheBestiesHomeStartsInTheStreet) {
  for (int login = 1; login <= 2; ++login) {
    Enter(PastGuideSave(Text(R"({"scene": ")", core::BESTIE_SCENE, R"("})")));
    EXPECT_EQ(Here(), core::BESTIE_SEPARATE_GOTO_SCENE) << login;
    Logout();
  }
}

// In Beijing the guide keeps her from the planes until the show is shot and its rewards taken; later it keeps her from
// flying back to Shanghai too soon. A refused bubble opens no list; a refused
// destination leaves the list open, and its bubble rests while it shows.
TEST_F(Travel, TheGuideKeepsHerFromTheWrongFlight) {
  const struct {
    int step;
    std::string row;
    std::string title;
    std::string text;
    std::string more = "";
  } cases[] = {
      {42, "", "提示", "先要完成《欢笑一刻》的拍摄"},
      {44, "", "提示", "先要完成《欢笑一刻》的拍摄"},
      {45, "", "提示", "先要领取任务奖励哦"},
      {46, "", "提示", "vud在工作室等你呢，先去找他吧",
       R"(, "task": {"list": [{"id": 3, "active": true, "sub": [{"id": 1}, {"id": 2}, {"id": 3}]}]})"},
      {46, "", "", ""},
      {26, "list/1", "新手提示", "此刻还是先去北京·王府井找vud吧！"},
      {29, "list/2", "新手提示", "此刻还是先去北京·王府井找vud吧！"},
      {30, "list/1", "新手提示", "此刻还是先去北京·华纳摄影棚拍摄节目！"},
      {31, "list/2", "新手提示", "此刻还是先去北京·华纳摄影棚拍摄节目！"},
      {34, "list/2", "新手提示", "此刻还是先去上海·南京路找viz吧！"},
  };
  for (const auto& [step, row, title, text, more] : cases) {
    Enter(PastGuideSave(Text(R"({"scene": "bj_wangfujing", "guide": {"status": )", step, "}", more, "}")));
    ui().CloseOtherWindow();
    ASSERT_EQ(Here(), "bj_wangfujing") << step;
    OnBoth([at = step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(at); });
    Tap("plane");
    // The guide's arrow points into the list at the step it waits at.
    EXPECT_EQ(HasText(Screen(), "guide_right_arrows"), step == 34) << step;
    if (!row.empty()) Tap(row);
    ASSERT_EQ(IsOpen(UI_MSGBOX), !text.empty()) << step << " " << Screen();
    if (!text.empty()) EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), title) << step;
    EXPECT_EQ(CloseBox(), text) << step;
    EXPECT_EQ(CanTap("list/1"), !row.empty()) << step << " " << Screen();
    EXPECT_EQ(CanTap("plane"), row.empty()) << step;
    EXPECT_FALSE(game().Get<Scene>().IsLoading()) << step;
  }
  // The step before and the step after the planes' run, the list opens.
  for (const int step : {41, 47}) {
    Enter(PastGuideSave(Text(R"({"scene": "bj_wangfujing", "guide": {"status": )", step, "}}")));
    ui().CloseOtherWindow();
    OnBoth([step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(step); });
    Tap("plane");
    EXPECT_EQ(BoxText(), "") << step;
    EXPECT_TRUE(CanTap("list/1")) << step << " " << Screen();
  }
}

// Once an island wedding is unlocked, the island stands first in the flight list, on the plain buttons that mark a
// wedding; the cities follow on the blue ones.
TEST_F(Travel, AnUnlockedWeddingFliesFirst) {
  Enter(PastGuideSave(R"({"task": {"property": {"unlock_island": {"week": 2922, "msec": 0}}}})"));
  Tap("plane");
  const auto list = std::ranges::find_if(
      host.scenes.things, [](const auto& thing) { return thing.second.kind == standin::Scenes::Kind::List; });
  ASSERT_NE(list, host.scenes.things.end());
  const std::vector<host::SelectionRow>& rows = list->second.rows;
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0].text, "马尔代夫·海岛婚礼");
  EXPECT_EQ(rows[0].normal, "image/ui/common/dialog_btn_size_1_9sprite");
  EXPECT_EQ(rows[0].highlighted, "image/ui/common/dialog_btn_size_1_hl_9sprite");
  EXPECT_EQ(rows[1].normal, "image/ui/common/dialog_btn_size_1_blue_9sprite");
}

// The Los Angeles home's inner door asks which room: the bedroom or the baby's room, each leading to its own scene.
TEST_F(Travel, TheLosAngelesHomesDoorAsksForTheRoom) {
  files.AppendTo("/client/scene/scenelist.csv",
                 "la_home,home,洛杉矶,别墅,,,1,1,,,,,,\n"
                 "la_home_bedroom,home,洛杉矶,卧室,,,1,1,,,,,,\n"
                 "la_home_babyroom,home,洛杉矶,宝宝房,,,1,1,,,,,,\n");
  for (const char* room : {"la_home", "la_home_bedroom", "la_home_babyroom"}) {
    files.Override(Text("client/scene/", room, "/layout.json"), R"([{"layer": 2, "ar": 2}])");
    files.Override(Text("client/scene/", room, "/misc.ini"), "[player_position]\nlayer=2\nx=0.5\ny=0.1\n");
  }
  files.Override("client/scene/la_home/trigger.csv",
                 "scene,layer,x,y,image,halo,type\nla_home_bedroom,2,0.5,0.5,door,door_halo,\n");
  struct Case {
    std::string room, scene;
  };
  for (const Case& c : {Case{"卧室", "la_home_bedroom"}, Case{"宝宝房", "la_home_babyroom"}}) {
    SCOPED_TRACE(c.room);
    if (host.IsRunning()) Logout();
    Enter();
    GoTo("la_home");
    ASSERT_EQ(Here(), "la_home");
    Tap("door/la_home_bedroom");
    const auto list = std::ranges::find_if(
        host.scenes.things, [](const auto& thing) { return thing.second.kind == standin::Scenes::Kind::List; });
    ASSERT_NE(list, host.scenes.things.end());
    std::vector<std::string> labels;
    for (const host::SelectionRow& row : list->second.rows) labels.push_back(row.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"卧室", "宝宝房", "取消"}));
    EXPECT_EQ(Here(), "la_home") << "the door itself goes nowhere";
    Tap(c.room);
    Arrive();
    EXPECT_EQ(Here(), c.scene);
  }
}

// Cancelling the Los Angeles home's room list leaves the door working: touched again, it asks again.
TEST_F(Travel, TheLosAngelesHomesDoorAsksAgainAfterTheListIsCancelled) {
  files.AppendTo("/client/scene/scenelist.csv",
                 "la_home,home,洛杉矶,别墅,,,1,1,,,,,,\n"
                 "la_home_bedroom,home,洛杉矶,卧室,,,1,1,,,,,,\n"
                 "la_home_babyroom,home,洛杉矶,宝宝房,,,1,1,,,,,,\n");
  files.Override("client/scene/la_home/layout.json", R"([{"layer": 2, "ar": 2}])");
  files.Override("client/scene/la_home/misc.ini", "[player_position]\nlayer=2\nx=0.5\ny=0.1\n");
  files.Override("client/scene/la_home/trigger.csv",
                 "scene,layer,x,y,image,halo,type\nla_home_bedroom,2,0.5,0.5,door,door_halo,\n");
  Enter();
  GoTo("la_home");
  ASSERT_EQ(Here(), "la_home");
  auto lists = [&] {
    return std::ranges::count_if(host.scenes.things,
                                 [](const auto& thing) { return thing.second.kind == standin::Scenes::Kind::List; });
  };
  auto door = [&] {
    return std::ranges::find_if(host.scenes.things,
                                [](const auto& thing) { return thing.second.kind == standin::Scenes::Kind::Trigger; })
        ->second.enabled;
  };
  Tap("door/la_home_bedroom");
  ASSERT_EQ(lists(), 1);
  EXPECT_FALSE(door()) << "the door rests while its list shows";
  Tap("取消");
  EXPECT_EQ(lists(), 0);
  EXPECT_TRUE(door());
  Tap("door/la_home_bedroom");
  EXPECT_EQ(lists(), 1);
  EXPECT_EQ(Here(), "la_home");
}

// The weddings are looked at island, church, Provence: the first one unlocked that has a scene flies first, and only
// it.
TEST_F(Travel, OnlyTheFirstUnlockedWeddingFlies) {
  files.AppendTo("/client/scene/wedding.csv", "unlock_church,japan_osaka\nunlock_provence,paris_restaurant_vefour\n");
  struct Case {
    std::vector<std::string> unlocked;
    std::string first;
  };
  const Case cases[] = {
      {{"unlock_island", "unlock_church", "unlock_provence"}, "马尔代夫·海岛婚礼"},
      {{"unlock_church", "unlock_provence"}, "大阪·道顿堀"},
      {{"unlock_provence"}, "巴黎·花园餐厅"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    std::string properties;
    for (const std::string& flag : c.unlocked) {
      properties += Text(properties.empty() ? "" : ", ", "\"", flag, R"(": {"week": 2922, "msec": 0})");
    }
    if (host.IsRunning()) Logout();
    Enter(PastGuideSave(Text(R"({"task": {"property": {)", properties, "}}}")));
    Tap("plane");
    const auto list = std::ranges::find_if(
        host.scenes.things, [](const auto& thing) { return thing.second.kind == standin::Scenes::Kind::List; });
    ASSERT_NE(list, host.scenes.things.end());
    const std::vector<host::SelectionRow>& rows = list->second.rows;
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, c.first);
    EXPECT_EQ(rows[0].normal, "image/ui/common/dialog_btn_size_1_9sprite");
    EXPECT_EQ(rows[1].normal, "image/ui/common/dialog_btn_size_1_blue_9sprite") << rows[1].text;
  }
}

// Nanjing Road flies to as many cities as a test gives its row of the network: the point's own list first, then the
// row's, in the order of their names.
class LongFlightList : public Travel {
 protected:
  using Page = std::vector<std::string>;

  void OpenThePlanes(int count) {
    constexpr std::string_view NETWORK = "/client/traffic/network.csv";
    std::string network = *files.GetSetting(NETWORK);
    const std::size_t start = network.find("\nsh_nanjing_road,") + 1;
    std::string row = "sh_nanjing_road,";
    for (int city = 1; city <= 13; ++city) row += city <= count ? ",2" : ",";
    network.replace(start, network.find('\n', start) - start, row);
    files.Override(NETWORK, network);
    Enter(PastGuideSave(R"({"scene": "sh_nanjing_road"})"));
    ASSERT_EQ(Here(), "sh_nanjing_road");
    Tap("plane");
  }

  Page Rows() const {
    Page found;
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.kind != standin::Scenes::Kind::List) continue;
      for (const host::SelectionRow& row : thing.rows) found.push_back(row.text);
    }
    return found;
  }
};

// Six destinations fit on one page with "取消".
TEST_F(LongFlightList, SixCitiesFitOnOnePage) {
  OpenThePlanes(6);
  EXPECT_EQ(Rows(),
            (Page{"上海·新天地", "北京·王府井", "香港·中环", "大阪·道顿堀", "洛杉矶·比弗利山", "台北·西门町", "取消"}));
  Tap("取消");
  EXPECT_EQ(Rows(), Page{}) << "the last row closes the list";
  EXPECT_TRUE(CanTap("plane"));
}

// A seventh gives the sixth row to "其他城市", which turns to the next page and, from the last, back to the first.
TEST_F(LongFlightList, ASeventhCityTurnsThePage) {
  OpenThePlanes(7);
  const Page first{"上海·新天地", "北京·王府井", "香港·中环", "大阪·道顿堀", "洛杉矶·比弗利山", "其他城市", "取消"};
  EXPECT_EQ(Rows(), first);
  Tap("其他城市");
  EXPECT_EQ(Rows(), (Page{"巴黎·第八区", "台北·西门町", "其他城市", "取消"}));
  Tap("其他城市");
  EXPECT_EQ(Rows(), first);
  Tap("取消");
  EXPECT_EQ(Rows(), Page{});
}

// A destination above the player's level or fame is shown locked, and a touch on it says which she lacks.
TEST_F(Travel, ADestinationAboveHerLevelOrFameSaysWhichSheLacks) {
  files.AppendTo("/client/traffic/scene.csv", "sh_nanjing_road,40,\nbj_wangfujing,,20\n");
  Enter();
  ASSERT_EQ(Here(), "sh_new_world");
  Tap("plane");
  EXPECT_EQ(host.sound.effects.back(), "audio/sound/sound_downlist") << "the list unfolds";
  // Each locked row is grey, with the lock and what it asks: rank 20 is the legendary star.
  std::vector<std::string> rows;
  for (const auto& [id, thing] : host.scenes.things) {
    if (thing.kind != standin::Scenes::Kind::List) continue;
    for (const host::SelectionRow& row : thing.rows) {
      std::string line = Text(row.text, " ", row.normal);
      for (const host::IconText& icon : row.icons) line += Text(" ", icon.image, " ", icon.text);
      rows.push_back(line);
    }
  }
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], "上海·南京路 image/ui/common/dialog_btn_size_1_gray_9sprite image/scene/obj/lock_mini 等级40级");
  EXPECT_EQ(rows[1],
            "北京·王府井 image/ui/common/dialog_btn_size_1_gray_9sprite image/scene/obj/lock_mini 名望传奇巨星级");
  Tap("list/1");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "等级不足");
  EXPECT_EQ(CloseBox(), "您的角色等级不足！");
  Tap("plane");
  Tap("list/2");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "名望不足");
  EXPECT_EQ(CloseBox(), "您的角色名望不足！");
  EXPECT_EQ(Here(), "sh_new_world");
}

// Where a change really leads: a scene the list lacks is the default one, another's garden without a visit the own,
// a party venue without a valid entry the scene behind its first door, and the guide's two flashbacks, once their
// tasks are done, her home.
TEST_F(Travel, AChangeLeadsWhereItsRedirectsSay) {
  const struct {
    int step;
    std::string asked;
    std::string reached;
  } cases[] = {
      {core::GUIDE_FINISHED, "no_such_place", "sh_new_world"},
      {core::GUIDE_FINISHED, "sh_others_garden", "sh_home_garden"},
      {core::GUIDE_FINISHED, "party_villa_hold", "sh_nanjing_road"},
      {0, "los_angeles_awards", "sh_home"},
      {40, "los_angeles_awards", "los_angeles_awards"},
      {22, "sh_downtowm", "sh_home"},
      {21, "sh_downtowm", "sh_new_world"},
  };
  Enter();
  for (const auto& [step, asked, reached] : cases) {
    GoTo("sh_shop");
    OnBoth([at = step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(at); });
    GoTo(asked);
    EXPECT_EQ(Here(), reached) << step << " " << asked;
    EXPECT_EQ(Sent("goto_scene").back(), Value(reached)) << step << " " << asked;
    OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(core::GUIDE_FINISHED); });
  }
}

// The guide's two flashbacks lead home only a woman whose tasks of them are done: a man goes where he asked (the street
// of the second lacks a row of the list, which leads to the default scene).
TEST_F(Travel, OnlyAWomansFlashbacksLeadHome) {
  const struct {
    int step;
    const char* asked;
    const char* reached;  // by a man
  } cases[] = {{0, "los_angeles_awards", "los_angeles_awards"}, {22, "sh_downtowm", "sh_new_world"}};
  for (const auto& [sex, home] : {std::pair{core::PLAYER_FEMALE, true}, {core::PLAYER_MALE, false}}) {
    Enter(PastGuideSave(Text(R"({"sex": )", static_cast<int>(sex), "}")));
    for (const auto& [step, asked, reached] : cases) {
      GoTo("sh_shop");
      OnBoth([at = step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(at); });
      GoTo(asked);
      EXPECT_EQ(Here(), home ? "sh_home" : reached) << sex << " " << step;
      OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(core::GUIDE_FINISHED); });
    }
    Logout();
  }
}

// From 19:00 to 07:00 in UTC+8, both included, a scene with a night layout shows it; its settings stay its own.
TEST_F(Travel, AtNightASceneShowsItsNightLayout) {
  const struct {
    Time::Span after;  // 10:00 in UTC+8
    bool night;
  } cases[] = {{{.hours = 8, .minutes = 59}, false},
               {{.hours = 9}, true},
               {{.hours = 21}, true},
               {{.hours = 21, .minutes = 1}, false},
               {{.hours = 22}, false}};
  Enter();
  for (const auto& [after, night] : cases) {
    EXPECT_EQ(game().Get<Scene>().isReplaceTime(Time::AddTime(START_TIME, after)), night)
        << after.hours << ":" << after.minutes;
  }
  GoTo("harry_potter");
  EXPECT_TRUE(host.scenes.ShowsImage("image/scene/harry_potter/background"));
  EXPECT_FALSE(host.scenes.ShowsImage("harry_potter_dark"));
  Wait({.hours = 9});
  GoTo("sh_new_world");
  GoTo("harry_potter");
  EXPECT_EQ(Here(), "harry_potter");
  EXPECT_TRUE(host.scenes.ShowsImage("image/scene/harry_potter_dark/background"));
  EXPECT_FALSE(host.scenes.ShowsImage("harry_potter/background"));
}

// The private plane's exit leads back to the scene it was boarded from where the plane can be boarded, for the rest of
// the run; boarding it from anywhere else leaves the exit as it was.
TEST_F(Travel, ThePlanesExitLeadsBackWhereItWasBoarded) {
  Enter(PastGuideSave(R"({"home": [{"id": 1}]})"));
  GoTo("sh_nanjing_road");
  GoTo("airplane_home");
  ASSERT_EQ(Here(), "airplane_home");
  EXPECT_TRUE(CanTap("door/sh_nanjing_road")) << Screen();
  GoTo("sh_shop");
  GoTo("airplane_home");
  Tap("door/sh_nanjing_road");
  Arrive();
  EXPECT_EQ(Here(), "sh_nanjing_road");
}

// At its steps the guide opens the doors that a woman's scene kept locked before them: the Waldorf's at step 12 and no
// other, the magazine's at 18.
TEST_F(Travel, TheGuideOpensHerLockedDoorsAtTheirSteps) {
  const struct {
    int before;
    int at;
    std::string door;
    bool opens;
  } cases[] = {
      {11, 12, "door/sh_waldorf", true},
      {11, 13, "door/sh_waldorf", false},
      {17, 18, "door/sh_magazine", true},
      {17, 19, "door/sh_magazine", false},
  };
  for (const auto& [before, at, door, opens] : cases) {
    Enter(PastGuideSave(Text(R"({"scene": "sh_nanjing_road", "guide": {"status": )", before, "}}")));
    ui().CloseOtherWindow();
    ASSERT_EQ(Here(), "sh_nanjing_road") << before;
    ASSERT_FALSE(CanTap(door)) << before << " " << door;
    OnBoth([step = at](core::Core& side) { side.Get<core::Me>().SetGuideInfo(step); });
    host.Frame();
    EXPECT_EQ(CanTap(door), opens) << at << " " << door;
  }
}

// The loading screen that the login put up stays as it is while the saved scene loads, and goes when it is there.
TEST_F(Travel, TheLoginsLoadingScreenStaysUntilTheSavedSceneIsThere) {
  server.AddPlayer(ACCOUNT, PastGuideSave());
  Start();
  game().Get<client::Login>().LoginWith(standin::GAME_SERVER_HOST, standin::GAME_SERVER_PORT,
                                        server.FindAccount(ACCOUNT).value());
  Settle();
  ASSERT_TRUE(game().Get<Scene>().IsLoading());
  ASSERT_TRUE(IsOpen(UI_LOADING));
  EXPECT_THAT(game().Get<Guide>().GetTips(), testing::Contains(TextOf(UI_LOADING, "TxtTips")));
  Arrive();
  EXPECT_EQ(Here(), "sh_new_world");
  EXPECT_FALSE(IsOpen(UI_LOADING));
}

// Other players stand in a street from the guide's step 45 on: only then does a change ask for them.
TEST_F(Travel, OtherPlayersAreAskedForLateInTheGuide) {
  const auto asked = [this] { return Sent("encounter_list").size(); };
  Enter();
  for (const auto& [step, asks] : {std::pair{30, false}, std::pair{45, true}}) {
    GoTo("sh_shop");
    OnBoth([at = step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(at); });
    const auto before = asked();
    GoTo("sh_nanjing_road");
    EXPECT_EQ(asked() > before, asks) << step;
  }
}

// A logout while the travel screen is up leaves the change unfinished; the next login starts where it led.
TEST_F(Travel, ALogoutDuringTheJourneyFinishesNothing) {
  Enter();
  Tap("plane");
  TouchOnly("北京·王府井");
  ASSERT_TRUE(IsOpen(UI_LOADINGFLIGHT));
  Relogin();
  Arrive();
  EXPECT_EQ(Here(), "bj_wangfujing");
  EXPECT_FALSE(game().Get<Scene>().IsLoading());
}

TEST_F(Travel, EachScenePlaysItsOwnMusic) {
  Enter();
  EXPECT_EQ(host.sound.music, "audio/music/bgm_shanghai");
  Tap("door/sh_shop");
  Arrive();
  EXPECT_EQ(host.sound.music, "audio/music/bgm_shop");
  Tap("door/sh_new_world");
  Arrive();
  EXPECT_EQ(host.sound.music, "audio/music/bgm_shanghai");
  const int starts = host.sound.musicStarts;
  GoTo("sh_nanjing_road");
  EXPECT_EQ(host.sound.musicStarts, starts) << "the same music goes on";
  Logout();
  EXPECT_EQ(host.sound.music, "audio/music/bgm_login_scene");
  LoginAgain();
  Arrive();
  EXPECT_EQ(host.sound.music, "audio/music/bgm_shanghai");
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// The nixa edition while the store reviews it.
class ReviewedTravel : public Travel {
 protected:
  ReviewedTravel() : Travel({.now = START_TIME, .platform = "nixa"}) {
    host.app.device.sOemString = "nixa";
    host.config.pending = true;
  }
};

// The reviewer is shown the mini-games once an account, and the awards at the guide's start lead to the reviewer's
// home, which the server is told.
TEST_F(ReviewedTravel, TheAwardsAtTheGuidesStartLeadToTheReviewersHome) {
  files.AppendTo("/client/scene/scenelist.csv", "hk_home_1,,香港,公寓,,,1,1,,,bgm_home,,,\n");
  files.Override("client/scene/hk_home_1/layout.json", R"([{"layer": 1, "ar": 2}, {"layer": 2, "ar": 2}])");
  Login(PastGuideSave());
  Arrive();
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_LIST));
  Relogin();
  Arrive();
  EXPECT_FALSE(IsOpen(UI_CASUALGAME_LIST));
  ui().CloseOtherWindow();

  for (const auto& [step, reached] :
       {std::pair{core::GUIDE_FINISHED, "los_angeles_awards"}, std::pair{1, "hk_home_1"}}) {
    GoTo("sh_shop");
    OnBoth([at = step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(at); });
    GoTo("los_angeles_awards");
    EXPECT_EQ(Here(), reached) << step;
  }
  EXPECT_EQ(Sent("set_nixa_audit").size(), 1);
}

}  // namespace
}  // namespace perlan::client
