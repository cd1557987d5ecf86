#include "client/npc/npc.h"
#include "client/garden/garden.h"
#include "client/npc/npc_object.h"
#include "client/scene/scene.h"
#include "client/scene/windows.h"
#include "client/shop/windows.h"
#include "client/task/task.h"
#include "client/task/windows.h"
#include "core/bee/bee.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class Talks : public SceneJourney {
 protected:
  static constexpr int CARTOONIST = 4306;  // in the street where the player starts

  std::string Said() const { return TextOf(UI_CHAT, "TxtChat"); }
  bool BubbleShows() const {
    const auto& thing = host.scenes.things.at(game().Get<Scene>().GetNpc(CARTOONIST)->figure());
    return thing.bubble && thing.bubbleVisible;
  }
};

TEST_F(Talks, TheEmceeSpeaksPageByPageAndThenOffersItsRows) {
  Enter();
  GoTo("wedding_island");
  Tap("npc/136");
  ASSERT_TRUE(IsOpen(UI_CHAT)) << Screen();
  const std::string firstPage = Said();
  EXPECT_THAT(firstPage, HasSubstr("你愿意嫁给你身边的这个男人"));
  // The rows wait for the last page.
  while (At(UI_CHAT, "ImgNext").IsVisible()) {
    EXPECT_FALSE(CanTap("我愿意"));
    Tap("BtnChatBg");
  }
  EXPECT_THAT(firstPage + Said(), HasSubstr("直到永远吗？"));
  Tap("我愿意");
  ASSERT_TRUE(IsOpen(UI_CHAT));
  EXPECT_THAT(Said(), HasSubstr("我宣布"));
  EXPECT_TRUE(CanTap("（害羞）"));
  Tap("取消");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_TRUE(CanTap("npc/136"));
}

// Each row answers by what its callbacks say: stay as it is, stay with the update, close and bring the bubble back, or
// close and leave the figure to whoever took it over. Each row shows its style's pictures and its price.
TEST_F(Talks, EachRowAnswersByItsCallbacksAndShowsItsStyleAndPrice) {
  Enter();
  const auto open = [this] {
    game().Get<Scene>().Dialog(
        *game().Get<Scene>().GetNpc(CARTOONIST),
        {.message = "你好",
         .rows = {{.label = "留下", .select = [] { return AfterRow::Stay; }},
                  {.label = "换话",
                   .update = [] { return Dialogue{.message = "换了话", .rows = {CancelRow("再见")}}; },
                   .style = CHAT_LOCK,
                   .icon = CHAT_MONEY2_URL,
                   .iconText = "30"},
                  {.label = "走开", .select = [] { return AfterRow::Close; }, .style = CHAT_SCENE},
                  {.label = "交给别人", .select = [] { return AfterRow::CloseNoBubble; }},
                  CancelRow("取消")}});
    Settle();
  };
  open();
  ASSERT_TRUE(IsOpen(UI_CHAT));
  EXPECT_FALSE(BubbleShows());
  const std::pair<const char*, const char*> pictures[] = {
      {"image/ui/common/dialog_btn_size_1_9sprite", "image/ui/common/dialog_btn_size_1_hl_9sprite"},
      {"image/ui/common/dialog_btn_size_1_gray_9sprite", "image/ui/common/dialog_btn_size_1_gray_9sprite"},
      {"image/ui/common/dialog_btn_size_1_green_9sprite", "image/ui/common/dialog_btn_size_1_green_hl_9sprite"},
      {"image/ui/common/dialog_btn_size_1_9sprite", "image/ui/common/dialog_btn_size_1_hl_9sprite"},
      {"image/ui/common/dialog_btn_size_1_red_9sprite", "image/ui/common/dialog_btn_size_1_red_hl_9sprite"}};
  for (int slot = 1; slot <= 5; ++slot) {
    const host::ButtonImages images = At(UI_CHAT, Text("BtnSelect", slot)).Images();
    EXPECT_EQ(images.normal, pictures[slot - 1].first) << slot;
    EXPECT_EQ(images.down, pictures[slot - 1].second) << slot;
    EXPECT_EQ(At(UI_CHAT, Text("ImgSelect", slot)).IsVisible(), slot == 2) << slot;
  }
  EXPECT_EQ(TextOf(UI_CHAT, "ImgSelect2"), CHAT_MONEY2_URL);
  EXPECT_EQ(TextOf(UI_CHAT, "TxtSelect2"), "30");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtSelect3"), "");

  Tap("留下");
  EXPECT_TRUE(IsOpen(UI_CHAT));
  EXPECT_EQ(Said(), "你好");
  EXPECT_TRUE(CanTap("走开"));
  Tap("换话");
  EXPECT_EQ(Said(), "换了话");
  EXPECT_FALSE(CanTap("走开"));
  Tap("再见");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_TRUE(BubbleShows());

  const std::pair<const char*, bool> closing[] = {{"走开", true}, {"交给别人", false}, {"取消", true}};
  for (const auto& [row, bubble] : closing) {
    open();
    Tap(row);
    EXPECT_FALSE(IsOpen(UI_CHAT)) << row;
    EXPECT_EQ(BubbleShows(), bubble) << row;
    game().host.scenes.SetNpcStatusVisible(game().Get<Scene>().GetNpc(CARTOONIST)->figure(), true);
  }
}

// The box stands by the mouth that the camera moved near (the middle of the stand-in's screen), offset by the figure's
// chat point (0.1, 0.1) times the scene's zoom, and no lower than its own height from the bottom; the window hangs
// from its right edge at 57.5 % of its height, and the box grows to its full size.
TEST_F(Talks, TheBoxHangsByItsRightEdgeBesideTheMouth) {
  const struct {
    const char* zoom;  // the street's, in the scene list
    host::Point at;
  } cases[] = {{"", {0.64, 0.64}}, {"2", {0.7, 0.7}}, {"5", {1, 0.9}}};
  const std::string scenes(*files.GetSetting("/client/scene/scenelist.csv"));
  const std::string street = "sh_new_world,sh_new_world,上海,新天地,,,1,1,1,1,bgm_shanghai,,,";
  ASSERT_THAT(scenes, HasSubstr(street + "\n"));
  for (const auto& [zoom, at] : cases) {
    SCOPED_TRACE(zoom);
    files.Override("/client/scene/scenelist.csv", ReplaceAll(scenes, street + "\n", Text(street, zoom, "\n")));
    Do("restart");  // the scene list is read as the app starts
    Enter();
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_new_world");
    game().Get<Scene>().Dialog(*game().Get<Scene>().GetNpc(CARTOONIST), {.message = "你好", .rows = {CancelRow("好")}});
    Settle();
    ASSERT_TRUE(IsOpen(UI_CHAT));
    ASSERT_EQ(At(UI_CHAT, "BtnChatBg").GetSize(), (host::Size{0.3, 0.1}));
    const standin::Control& whole = At(UI_CHAT, "");
    EXPECT_EQ(whole.anchor(), (host::Point{1, 0.575}));
    EXPECT_EQ(At(UI_CHAT, "BtnChatBg").scale(), (host::Point{1, 1})) << "grown to its full size";
    EXPECT_NEAR(whole.GetPosition().x, at.x, 1e-9);
    EXPECT_NEAR(whole.GetPosition().y, at.y, 1e-9);
    Tap("好");
    Logout();
  }
}

// The player's own words stand in the second part, and the rows sink below it; a message without them takes the part
// away again. Of more than five rows five show, and the log says so.
TEST_F(Talks, ThePlayersLineSinksTheRowsAndASixthRowIsLogged) {
  Enter();
  std::vector<DialogMenuRow> six;
  for (int row = 1; row <= 6; ++row) six.push_back(CancelRow(Text("选项", row)));
  game().Get<Scene>().Dialog(
      *game().Get<Scene>().GetNpc(CARTOONIST),
      {.message = "你是谁？",
       .rows = {{.label = "说话", .update = [six] { return Dialogue{.message = "好吧。", .rows = six}; }},
                CancelRow("取消")},
       .playerLine = "我是新人。"});
  Settle();
  ASSERT_TRUE(IsOpen(UI_CHAT));
  EXPECT_TRUE(At(UI_CHAT, "ImgSecondBg").IsVisible());
  EXPECT_EQ(TextOf(UI_CHAT, "TxtPlayerChat"), "我是新人。");
  Wait({.seconds = 1});
  EXPECT_EQ(At(UI_CHAT, "ImgSecondBg").scale(), (host::Point{1, 1})) << "grown to its full size";
  const Number sunk = At(UI_CHAT, "BtnBgSelect1").GetPosition().y;
  Tap("说话");
  EXPECT_FALSE(At(UI_CHAT, "ImgSecondBg").IsVisible());
  EXPECT_NEAR(sunk + At(UI_CHAT, "ImgSecondBg").GetSize().height / At(UI_CHAT, "").GetSize().height,
              At(UI_CHAT, "BtnBgSelect1").GetPosition().y, 1e-9);
  EXPECT_TRUE(At(UI_CHAT, "BtnBgSelect5").IsVisible());
  EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("对话选项数目超过5个！为6个。")));
  Tap("选项1");
}

// At its steps the guide marks a row of the dialogue once the box has stood for the step's wait; in the scenes of other
// steps nothing is marked.
TEST_F(Talks, AtItsStepsTheGuideMarksARowAfterItsWait) {
  Enter();
  struct Case {
    int step;
    const char* scene;
    const char* secondRow;
    Number wait;
    std::vector<std::string> marks;
  };
  const Case cases[] = {
      {12, "sh_shop", "好", 1.2, {"ImgGuideFlicker"}},    {13, "sh_waldorf", "好", 1, {"ImgGuideFlicker"}},
      {28, "agent_office", "好", 2, {"ImgGuideFlicker"}}, {41, "agent_office", "好", 2, {"ImgGuideFlicker"}},
      {49, "agent_office", "好", 2, {"ImgGuideFlicker"}}, {31, "studio_secret", "好", 1.5, {"ImgGuideFlicker"}},
      {35, "sh_magazine", "好", 1, {"ImgGuideFlicker"}},  {39, "sh_magazine_studio", "好", 1, {"ImgGuideFlicker"}},
      {12, "sh_sinan_mansions", "好", 1.2, {}},           {28, "sh_shop", "好", 2, {}}};
  const std::vector<std::string> all = {"ImgGuideFlicker", "ImgGuideFlicker2", "ImgGuideTxtBg1", "ImgGuideTxtBg2"};
  for (const auto& [step, scene, secondRow, wait, marks] : cases) {
    OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(55); });
    GoTo(scene);
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), scene);
    OnBoth([step = step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(step); });
    game().Get<Scene>().Dialog(*game().Get<Scene>().GetPlayerNpc(),
                               {.message = "你好", .rows = {CancelRow("好"), CancelRow(secondRow)}});
    // The wait begins once the box has grown, which takes the camera's time. Nothing else is let run meanwhile.
    host.Wait(0.3 + wait - 0.15);
    ASSERT_TRUE(IsOpen(UI_CHAT)) << step;
    for (const std::string& mark : all) EXPECT_FALSE(At(UI_CHAT, mark).IsVisible()) << step << " " << mark;
    host.Wait(0.3);
    std::vector<std::string> shown;
    for (const std::string& mark : all) {
      if (At(UI_CHAT, mark).IsVisible()) shown.push_back(mark);
    }
    EXPECT_EQ(shown, marks) << step << " in " << scene;
    ui().CloseWindow(UI_CHAT);
    Settle();
  }
}

// At the awards of the guide's first step the mark waits 3 s while the first task is on, without the text beside it.
TEST_F(Talks, AtTheAwardsTheMarkWaitsForTheFirstTask) {
  Enter(PastGuideSave(R"({"task": {"list": [{"id": 100001, "active": true}]}})"));
  GoTo("los_angeles_awards");
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "los_angeles_awards");
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(0); });
  game().Get<Scene>().Dialog(*game().Get<Scene>().GetPlayerNpc(), {.message = "你好", .rows = {CancelRow("好")}});
  const std::vector<std::string> all = {"ImgGuideFlicker", "ImgGuideFlicker2", "ImgGuideTxtBg1", "ImgGuideTxtBg2"};
  const auto shown = [&] {
    std::vector<std::string> marks;
    for (const std::string& mark : all) {
      if (At(UI_CHAT, mark).IsVisible()) marks.push_back(mark);
    }
    return marks;
  };
  // The box grows for 0.3 s, then the mark waits its 3 s.
  host.Wait(0.3 + 3 - 0.15);
  ASSERT_TRUE(IsOpen(UI_CHAT)) << Screen();
  EXPECT_EQ(shown(), std::vector<std::string>());
  host.Wait(0.3);
  EXPECT_EQ(shown(), std::vector<std::string>{"ImgGuideFlicker"});
}

// A row pressed before the guide's wait is over calls the mark off for the rest of the dialogue, though the row keeps
// the box open with its next line.
TEST_F(Talks, ARowPressedBeforeTheGuidesWaitCallsOffItsMark) {
  Enter();
  GoTo("sh_shop");
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(12); });
  game().Get<Scene>().Dialog(
      *game().Get<Scene>().GetPlayerNpc(),
      {.message = "你好",
       .rows = {{.label = "然后呢",
                 .update =
                     [] {
                       return Dialogue{.message = "没有然后了", .rows = {CancelRow("好"), CancelRow("走")}};
                     }},
                CancelRow("好")}});
  host.Wait(0.3 + 0.6);  // the box has grown and half the wait of 1.2 s has run
  const standin::Page page = host.Look();
  const auto row = std::ranges::find_if(page.choices, [](const standin::Choice& c) { return c.label == "然后呢"; });
  ASSERT_NE(row, page.choices.end()) << page.text;
  row->touch();
  host.Wait(0.3);
  ASSERT_EQ(Said(), "没有然后了");
  host.Wait(3);
  ASSERT_TRUE(IsOpen(UI_CHAT));
  for (const char* mark : {"ImgGuideFlicker", "ImgGuideFlicker2", "ImgGuideTxtBg1", "ImgGuideTxtBg2"})
    EXPECT_FALSE(At(UI_CHAT, mark).IsVisible()) << mark;
}

// A mark that has come up goes with the rows it marked: a row that keeps the box open with its next line draws the
// new rows without it, and the mark, armed once an opening, does not come back.
TEST_F(Talks, TheNextLinesRowsComeWithoutTheMarkThatHadComeUp) {
  Enter();
  GoTo("sh_shop");
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(12); });
  game().Get<Scene>().Dialog(
      *game().Get<Scene>().GetPlayerNpc(),
      {.message = "你好",
       .rows = {{.label = "然后呢",
                 .update =
                     [] {
                       return Dialogue{.message = "没有然后了", .rows = {CancelRow("好"), CancelRow("走")}};
                     }},
                CancelRow("好")}});
  host.Wait(0.3 + 1.2 + 0.15);  // the box has grown and the wait of 1.2 s is over
  ASSERT_TRUE(At(UI_CHAT, "ImgGuideFlicker").IsVisible());
  const standin::Page page = host.Look();
  const auto row = std::ranges::find_if(page.choices, [](const standin::Choice& c) { return c.label == "然后呢"; });
  ASSERT_NE(row, page.choices.end()) << page.text;
  row->touch();
  host.Wait(0.3);
  ASSERT_EQ(Said(), "没有然后了");
  EXPECT_TRUE(CanTap("走"));
  for (const char* mark : {"ImgGuideFlicker", "ImgGuideFlicker2", "ImgGuideTxtBg1", "ImgGuideTxtBg2"})
    EXPECT_FALSE(At(UI_CHAT, mark).IsVisible()) << mark;
  host.Wait(3);
  EXPECT_FALSE(At(UI_CHAT, "ImgGuideFlicker").IsVisible()) << "armed once an opening";
}

// Arriving in the mansions for the first interview brings the guide to its eighth step, where it stays until the
// interview is held. There it marks the apology, when the second row is one, once the box has stood for its wait.
TEST_F(Talks, InTheMansionsTheGuideMarksOnlyTheApology) {
  Enter(PastGuideSave(R"({"scene": "sh_home", "guide": {"status": 7},
                          "task": {"list": [{"id": 100002, "active": true, "sub": [{"id": 1, "dialog": 0}]}]}})"));
  ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), 7);
  GoTo("sh_sinan_mansions");
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_sinan_mansions");
  const std::vector<std::string> all = {"ImgGuideFlicker", "ImgGuideFlicker2", "ImgGuideTxtBg1", "ImgGuideTxtBg2"};
  const auto shown = [&] {
    std::vector<std::string> marks;
    for (const std::string& mark : all) {
      if (At(UI_CHAT, mark).IsVisible()) marks.push_back(mark);
    }
    return marks;
  };
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"非常抱歉来晚了", {"ImgGuideFlicker2", "ImgGuideTxtBg2"}}, {"好", {}}, {"非常抱歉", {}}};
  for (const auto& [secondRow, marks] : cases) {
    SCOPED_TRACE(secondRow);
    ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), 8);
    ASSERT_NE(game().Get<Scene>().GetNpc(4303), nullptr);
    game().Get<Scene>().Dialog(*game().Get<Scene>().GetNpc(4303),
                               {.message = "你好", .rows = {CancelRow("好"), CancelRow(secondRow)}});
    // The wait of 1.2 s begins once the box has grown, which takes the camera's time.
    host.Wait(0.3 + 1.2 - 0.15);
    ASSERT_TRUE(IsOpen(UI_CHAT));
    EXPECT_EQ(shown(), std::vector<std::string>{});
    host.Wait(0.3);
    EXPECT_EQ(shown(), marks);
    EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), 8);
    ui().CloseWindow(UI_CHAT);
    Settle();
  }

  // The interview itself, as its NPC holds it, asks no apology and has no mark.
  ASSERT_TRUE(CanTap("npc/4303")) << Screen();
  Tap("npc/4303");
  ASSERT_EQ(Said(), "你为什么想当演员？");
  host.Wait(2);
  EXPECT_EQ(shown(), std::vector<std::string>{});
}

// A conversation of two steps runs in one opening: the first answer is sent, drops its reward and shows the next step;
// the last finishes the sub-task and closes the window.
TEST_F(Talks, AConversationRunsStepByStepInOneOpening) {
  Enter(PastGuideSave(R"({"task": {"list": [{"id": 100002, "active": true, "sub": [{"id": 1, "dialog": 0}]}]}})"));
  GoTo("sh_sinan_mansions");
  ASSERT_TRUE(CanTap("npc/4303")) << Screen();
  Tap("npc/4303");
  EXPECT_EQ(Said(), "你为什么想当演员？");
  EXPECT_TRUE(CanTap("想被更多人看见。"));
  const Number exp = base().nExp;
  Tap("因为热爱表演。");
  ASSERT_TRUE(IsOpen(UI_CHAT));
  EXPECT_EQ(Said(), "期待你的第一部作品！");
  EXPECT_EQ(Sent("dialog_task").size(), 1);
  EXPECT_TRUE(Sent("finish_subtask").empty());
  Tap("一定不负期待。");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_EQ(Sent("dialog_task").size(), 2);
  EXPECT_EQ(Sent("finish_subtask").size(), 1);
  Tap("drops");
  EXPECT_EQ(base().nExp, exp + 5);
}

// A talk that starts by itself brings the camera to its NPC once and opens there; the reminders wait until it is over.
TEST_F(Talks, ATalkThatStartsByItselfOpensOnceAndTheRemindersWait) {
  Login(PastGuideSave(R"({"scene": "sh_magazine", "base": {"level": 30, "reward_lv": 29},
                          "task": {"list": [{"id": 100004, "active": true, "sub": [{"id": 2, "dialog": 0}]}]}})"));
  Arrive();
  ASSERT_TRUE(IsOpen(UI_CHAT)) << Screen();
  EXPECT_EQ(Said(), "愿意加入星途经纪吗？");
  EXPECT_EQ(host.scenes.pans.size(), 1);
  EXPECT_EQ(BoxText(), "");
  Tap("我愿意！");
  Settle();
  EXPECT_EQ(BoxText(), "恭喜您升至30级了，您的体力恢复了！");
  EXPECT_EQ(host.scenes.pans.size(), 1);
}

// A task offered in one step shows its reply and a red cancel row, which closes the window and sends nothing; the reply
// takes the task.
TEST_F(Talks, AnOfferOfOneStepCanBeTurnedDown) {
  Enter();
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_prompt", game().Now()); });
  GoTo("bj_wangfujing");
  ASSERT_TRUE(CanTap("npc/3")) << Screen();
  Tap("npc/3");
  ASSERT_EQ(Said(), "能帮我个忙吗？");
  EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect1"), "当然");
  EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect2"), "取消");
  EXPECT_EQ(At(UI_CHAT, "BtnSelect2").Images().normal, "image/ui/common/dialog_btn_size_1_red_9sprite");
  EXPECT_FALSE(At(UI_CHAT, "BtnBgSelect3").IsVisible());
  Tap("取消");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_TRUE(Sent("start_task").empty());
  Tap("npc/3");
  Tap("当然");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_EQ(Sent("start_task"), List{Value(77005)});
}

// A task offered by the shop assistant in one street calls only her over there: in her own shop she keeps the shop's
// bubble.
TEST_F(Talks, AnOfferInOneSceneLeavesTheSameNpcElsewhereAlone) {
  Enter();
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_prompt", game().Now()); });
  const auto bubble = [this] {
    const auto npc = game().Get<Scene>().GetNpc(3);
    return npc && npc->figure() ? host.scenes.things.at(npc->figure()).bubble.value_or("") : "";
  };
  GoTo("bj_wangfujing");
  EXPECT_EQ(bubble(), "image/scene/obj/img_npctask");
  GoTo("sh_shop");
  EXPECT_EQ(bubble(), "image/scene/obj/img_npc_buy");
  Tap("npc/3");
  EXPECT_TRUE(CanTap("购物"));
}

// An offer that comes while an NPC is chosen calls its NPC over with the bubble hidden, and shows it once she is let
// go.
TEST_F(Talks, AnOfferMadeWhileAnNpcIsChosenShowsItsBubbleOnceSheIsLetGo) {
  Enter();
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_prompt", game().Now()); });
  ui().SelectNpc("漫画家小鹿", 20, 7);
  GoTo("bj_wangfujing");
  ASSERT_TRUE(ui().GetCurrentNpc());
  const auto assistant = game().Get<Scene>().GetNpc(3);
  ASSERT_TRUE(assistant && assistant->figure()) << Screen();
  const auto& thing = host.scenes.things.at(assistant->figure());
  EXPECT_EQ(thing.bubble.value_or(""), "image/scene/obj/img_npctask");
  EXPECT_FALSE(thing.bubbleVisible);
  ui().ReleaseNpc();
  Settle();
  EXPECT_TRUE(host.scenes.things.at(assistant->figure()).bubbleVisible);
}

TEST_F(Talks, AShopAssistantOpensTheShopAndASellerSellsTheHome) {
  Enter();
  Tap("door/sh_shop");
  Arrive();
  Tap("npc/3");
  EXPECT_TRUE(CanTap("购物"));
  // Away from Taipei she is a boutique's assistant, of four lines.
  const std::vector<std::string> lines = game().Get<Scene>().GetNpc(3)->GetNpcChatList();
  EXPECT_EQ(lines.size(), 4u);
  EXPECT_THAT(lines, testing::Contains(Said()));
  Tap("默默离开");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  Tap("npc/3");
  Tap("购物");
  EXPECT_TRUE(IsOpen(UI_SHOP));
  EXPECT_FALSE(IsOpen(UI_CHAT));

  // A male player is turned away whatever his rank.
  Logout();
  Enter(Patched(PastGuideSave(), Json(R"({"sex": 2})")));
  Tap("door/sh_shop");
  Arrive();
  Tap("npc/3");
  EXPECT_EQ(Said(), "本店暂时只出售女士服装哦。");
  EXPECT_FALSE(CanTap("购物"));
  Tap("再见");
}

// The wait goes into the "%s" of the line as it stands, even when the player's name holds one.
TEST_F(Talks, AWaitingTaskTalkShowsTheTimeLeftBesideTheNameAsItIs) {
  const char* tasks = "/common/task/task_content/14.json";
  files.Override(tasks, ReplaceAll(*files.GetSetting(tasks), "茶还要等", "#PLAYER1#，茶还要等"));
  Enter(PastGuideSave(R"({"name": "百分%s号", "task": {"list": [{"id": 13, "active": true,
                          "last_time": {"week": 2922, "msec": 262800000}, "sub": [{"id": 2, "dialog": 0}]}]}})"));
  GoTo("perlan_home");
  ASSERT_TRUE(CanTap("npc/3001")) << Screen();
  Tap("npc/3001");
  EXPECT_EQ(Said(), "百分%s号，茶还要等11分钟才好。");
  EXPECT_TRUE(CanTap("现在就喝吧。"));
  Tap("那就等一等。");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_EQ(Sent("dialog_task").size(), 1);

  // The next talk shows the time left.
  Wait({.minutes = 4, .seconds = 30});
  Tap("npc/3001");
  EXPECT_EQ(Said(), "百分%s号，茶还要等6分钟才好。");
}

// A task calls over the NPCs of the talks that no started round of bubbles stands before, in the scene of its first
// such talk only: a later talk waits while an earlier one is elsewhere.
TEST_F(Talks, ATaskCallsOverOnlyTheTalksItCanReachInItsTalkScene) {
  struct Case {
    const char* task;
    const char* scene;
    int npc;
    bool called;
  };
  const Case cases[] = {
      {R"({"id": 77001, "active": true, "sub": [{"id": 1, "dialog": 0}]})", "bj_wangfujing", 3, true},
      {R"({"id": 77001, "active": true, "sub": [{"id": 2}, {"id": 1, "dialog": 0}]})", "bj_wangfujing", 3, true},
      {R"({"id": 77001, "active": true, "sub": [{"id": 2, "count": 0}, {"id": 1, "dialog": 0}]})", "bj_wangfujing", 3,
       false},
      {R"({"id": 100005, "active": true, "sub": [{"id": 2, "dialog": 0}]})", "sh_home", 3001, true},
      {R"({"id": 100005, "active": true, "sub": [{"id": 1, "dialog": 0}, {"id": 2, "dialog": 0}]})", "sh_home", 3001,
       false},
      {R"({"id": 100005, "active": true, "sub": [{"id": 1, "dialog": 0}, {"id": 2, "dialog": 0}]})", "sh_magazine", 7,
       true},
  };
  for (const auto& [task, scene, npc, called] : cases) {
    if (host.IsRunning()) Logout();
    Enter(PastGuideSave(Text(R"({"scene": ")", scene, R"(", "task": {"list": [)", task, "]}}")));
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), scene);
    const SceneId figure = game().Get<Scene>().GetNpc(npc)->figure();
    EXPECT_EQ(figure && host.scenes.things.at(figure).enabled, called) << task << " in " << scene;
    EXPECT_EQ(CanTap(Text("npc/", npc)), called) << task << " in " << scene;
  }
}

// Viz holds the first place for one task; the other, whose talk at home has a place of the same number, still calls
// vud over to the second, where he stands mirrored at his own size: a place's row says how its NPC stands only with
// both a flip and a zoom.
TEST_F(Talks, ATalkInAnotherSceneHoldsNoPlaceHere) {
  files.Override("client/scene/sh_magazine/tasknpc.csv",
                 "layer,x,y,flip,zoomsize\n3,0.6,0.12,,\n3,0.75,0.12,0,\n3,0.6,0.12,,\n");
  const char* tasks = "/common/task/task_content/6.json";
  files.Override(tasks, ReplaceAll(*files.GetSetting(tasks), R"("npcid": 7, "scene": "sh_magazine", "posid": 3)",
                                   R"("npcid": 5002, "scene": "sh_magazine", "posid": 2)"));
  Enter(PastGuideSave(R"({"scene": "sh_magazine", "task": {"list": [{"id": 100004, "active": true, "sub": [{"id": 1}]},
                          {"id": 100005, "active": true, "sub": [{"id": 1}, {"id": 2}]}]}})"));
  EXPECT_TRUE(CanTap("npc/7")) << Screen();
  EXPECT_TRUE(CanTap("npc/5002")) << Screen();
  const auto* vud = host.scenes.Named("npc/5002");
  ASSERT_TRUE(vud);
  EXPECT_TRUE(vud->pose.flip);
  EXPECT_EQ(vud->pose.scale, 1);
}

// How a task's NPC stands at its place: as the talk or the offer says when it gives both a flip and a zoom, else as
// the place's row says when that gives both, else mirrored at its own size. A flip of 0 is no flip.
struct Stance {
  std::string name;
  std::string given;  // the flip and zoom of the talk and of the offer, as the task file writes them
  std::string row;    // those of the place's row
  bool flip;
  Number scale;

  friend void PrintTo(const Stance& stance, std::ostream* out) { *out << stance.name; }
};

class TaskNpcStance : public SceneJourney, public testing::WithParamInterface<Stance> {
 protected:
  static constexpr int VUD = 5002;

  void PlaceRows(std::string_view scene, int layer) {
    files.Override(Text("client/scene/", scene, "/tasknpc.csv"),
                   Text("layer,x,y,flip,zoomsize\n", layer, ",0.6,0.1,,\n", layer, ",0.7,0.1,", GetParam().row, "\n"));
  }

  void ExpectStance(std::string_view where) {
    const auto* vud = host.scenes.Named(Text("npc/", VUD));
    ASSERT_TRUE(vud) << where << "\n" << Screen();
    EXPECT_EQ(vud->pose.flip, GetParam().flip) << where;
    EXPECT_EQ(vud->pose.scale, GetParam().scale) << where;
  }
};

TEST_P(TaskNpcStance, ATalksAndAnOffersNpcStandsAsTheyOrItsPlaceSay) {
  PlaceRows("sh_magazine", 3);
  PlaceRows("bj_wangfujing", 4);
  const char* path = "/common/task/task_content/6.json";
  const std::string talk = Text(R"("npcid": 5002, "scene": "sh_magazine", "posid": 2)", GetParam().given);
  const std::string offer =
      Text(R"("npctalk": {"npcid": 5002, "scene": "bj_wangfujing", "posid": 2)", GetParam().given);
  std::string tasks = ReplaceAll(*files.GetSetting(path), R"("npcid": 7, "scene": "sh_magazine", "posid": 3)", talk);
  tasks = ReplaceAll(tasks, R"("npctalk": {"npcid": 3, "scene": "bj_wangfujing", "posid": 1)", offer);
  ASSERT_TRUE(HasText(tasks, talk) && HasText(tasks, offer));
  files.Override(path, tasks);
  Enter(PastGuideSave(
      R"({"scene": "sh_magazine", "task": {"list": [{"id": 100005, "active": true, "sub": [{"id": 1}]}]}})"));
  ExpectStance("at the talk");
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_prompt", game().Now()); });
  GoTo("bj_wangfujing");
  ExpectStance("at the offer");
}

INSTANTIATE_TEST_SUITE_P(Scene, TaskNpcStance,
                         testing::Values(Stance{"BothGivenUnflipped", R"(, "flip": 0, "zoomsize": 1.5)", "1,2", false,
                                                1.5},
                                         Stance{"BothGiven", R"(, "flip": 1, "zoomsize": 0.8)", "0,2", true, 0.8},
                                         Stance{"ZoomAloneTakesTheRows", R"(, "zoomsize": 1.5)", "0,2", false, 2},
                                         Stance{"ZoomAloneWithoutARow", R"(, "zoomsize": 1.5)", ",", true, 1},
                                         Stance{"FlipAloneTakesTheRows", R"(, "flip": 1)", "0,2", false, 2},
                                         Stance{"NothingAnywhere", "", ",", true, 1}),
                         [](const auto& info) { return info.param.name; });

// While the guide has her read her first task, a talk's NPC leaves its bubble as it stands; once the window closes the
// bubble is called back.
TEST_F(Talks, AtTheGuidesFirstTaskTheOpenTaskWindowHoldsTheBubblesBack) {
  Enter(PastGuideSave(
      R"({"scene": "sh_magazine", "task": {"list": [{"id": 100004, "active": true, "sub": [{"id": 1}]}]}})"));
  ASSERT_TRUE(CanTap("npc/7")) << Screen();
  const SceneId figure = game().Get<Scene>().GetNpc(7)->figure();
  const auto bubbleShows = [&] { return host.scenes.things.at(figure).bubbleVisible; };
  for (const int step : {3, 4}) {
    OnBoth([step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(step); });
    Open(UI_TASKINFO, {.nTaskId = 100004});
    game().host.scenes.SetNpcStatusVisible(figure, false);
    Settle();
    EXPECT_EQ(bubbleShows(), step != 3) << step;
    ui().CloseWindow(UI_TASKINFO);
    Settle();
    EXPECT_TRUE(bubbleShows()) << step;
  }
}

// Every sample scene is entered and left, and every kind of NPC in it talks.
TEST_F(Talks, EverySceneOpensAndEveryKindOfNpcTalks) {
  // Without a home, so that its seller stands in it; of a fame that opens every city, past the story step that opens
  // the red carpet.
  Enter(PastGuideSave(
      R"({"base": {"rank": 40, "fame": 100000}, "home": [], "task": {"property": {"story_13": {"week": 2922, "msec": 0}}}})"));
  std::set<std::string> talked;
  std::set<std::string> placed;
  for (const auto& [name, setting] : game().Get<Scene>().GetWorld().scenes) {
    SCOPED_TRACE(name);
    if (setting.className) placed.insert(*setting.className);
    if (core().Get<core::Bee>().GetBeeSceneSetting({}, name)) continue;  // a party venue lets in only the day's party
    if (name == "sh_others_garden") game().Get<Garden>().SetVisitAccount("200001");  // a visit needs a garden to visit
    GoTo(name);
    if (HasText(BoxText(), "钻石购买该场景")) {
      Tap("确定");
      Tap("确定");
      GoTo(name);
    }
    ui().CloseOtherWindow();
    Settle();
    ASSERT_FALSE(game().Get<Scene>().IsLoading()) << Screen();
    const std::string here = game().Get<Scene>().GetCurrentScene();
    EXPECT_EQ(here, name);
    EXPECT_EQ(core().Get<core::Me>().GetCurrentScene(), name);
    for (const NpcRow& row : game().Get<Scene>().GetCurrentSetting()->npc) {
      const core::NpcSetting* npc = core().Get<core::Npc>().GetNpcSetting(row.npcid);
      const std::string figure = Text("npc/", row.npcid);
      if (!npc || !npc->className || !CanTap(figure)) continue;
      Tap(figure);
      if (IsOpen(UI_CHAT)) talked.insert(*npc->className);
      ui().CloseOtherWindow();
      Settle();
    }
  }
  for (const char* place : {"perlan_home", "bj_wangfujing", "bj_wudaokou", "cannes", "cannes_awards", "harry_potter",
                            "hk_central", "hk_kowloon", "hk_pets", "hollywood", "japan_osaka", "los_angeles",
                            "los_angeles_awards", "sh_nanjing_road", "sh_new_world", "sh_shop"}) {
    EXPECT_TRUE(game().Get<Scene>().HasClass(place)) << place;
    EXPECT_TRUE(placed.contains(place)) << place;
  }
  EXPECT_THAT(talked, testing::IsSupersetOf({"bartender", "bodyguard", "receptionist", "waitress", "shop", "owner",
                                             "designer", "butler", "emcee", "cartoonist", "perlan"}));
}

}  // namespace
}  // namespace perlan::client
