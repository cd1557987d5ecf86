#include "client/task/task.h"

#include <array>
#include <set>

#include "client/item/item.h"
#include "client/main_screen/windows.h"
#include "client/msg/windows.h"
#include "client/npc/dialogue.h"
#include "client/relation/relation.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/task/scene/task_talks.h"
#include "client/task/windows.h"
#include "client/task_guide/task_guide.h"
#include "core/me/me.h"
#include "core/task/task.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int PHONE_TASK = 77001;
constexpr int SECOND_CALL = 77003;

class Tasks : public Journey {
 protected:
  void Unlock(std::string_view property) {
    const std::string name(property);
    OnBoth([this, name](core::Core& side) { side.Get<core::Me>().SetTaskProperty(name, game().Now()); });
    game().Get<Task>().TaskRefresh();
    Settle();
  }

  const core::TaskRecord* Record(int taskId) { return core().Get<core::Me>().GetTaskInfo(taskId); }
  Task& task() { return game().Get<Task>(); }

  // A branch task of the player's own, with these conditions and one sub-task, by default one that is done at once.
  // Before the start.
  // `more` goes into the content before its sub-tasks, each field followed by a comma.
  void AddTask(int id, std::string_view condition, std::string_view subtask = R"({"type": "levelup", "cond": 1})",
               std::string_view more = "", int getmethod = core::TASK_GET_BY_PHONE) {
    files.AppendTo("/common/task/tasklist_f.csv", Text(id, ",3,sample/added.json,\n"));
    const auto append = [this](std::string_view path, const Value& entry) {
      Value list = Json(*files.GetSetting(path));
      list.AsList()->push_back(entry);
      files.Override(path, host.world.services.codecs.WriteJson(list));
    };
    append("/common/task/task_condition.json",
           Json(Text(R"({"id": )", id, R"(, "tasktype": 1, "condition": {)", condition, "}}")));
    append(Text("/common/task/task_content/", id % 100 + 1, ".json"),
           Json(Text(R"({"id": )", id, R"(, "content": {"name": "添加", "getmethod": )", getmethod, ", ", more,
                     R"("subtask": [)", subtask, "]}}")));
  }

  void GoTo(std::string_view scene) {
    game().Get<Scene>().LoadScene(scene);
    Wait({.seconds = 4});
  }
};

TEST_F(Tasks, ThePhoneRingsAndTheLastReplyStartsTheTask) {
  Login(PastGuideSave());
  EXPECT_FALSE(task().StartTask(PHONE_TASK)) << "not to be taken yet";
  Unlock("sample_phone_call");
  ASSERT_TRUE(IsOpen(UI_TELNOTIFY));
  EXPECT_EQ(TextOf(UI_TELNOTIFY, "TxtCaption"), "主编苏珊来电");
  // The caller's portrait in every state of its button.
  const host::ButtonImages portrait = At(UI_TELNOTIFY, "BtnPortrait").Images();
  EXPECT_EQ(portrait.normal, "image/npc/susan/phoneicon");
  EXPECT_EQ(portrait.down, "image/npc/susan/phoneicon");
  EXPECT_EQ(portrait.selected, "image/npc/susan/phoneicon");
  EXPECT_TRUE(ui().IsExclusiveWindowShowed());
  const auto rings = std::ranges::find(host.sound.effects, "audio/sound/sound_phone");
  ASSERT_NE(rings, host.sound.effects.end());
  const int ring = static_cast<int>(rings - host.sound.effects.begin()) + 1;
  EXPECT_FALSE(Contains(host.sound.stopped, ring));
  Wait({.seconds = 5});
  ASSERT_TRUE(IsOpen(UI_TELDIALOG));
  EXPECT_TRUE(Contains(host.sound.stopped, ring)) << "the ring stops once the call is answered";
  EXPECT_EQ(TextOf(UI_TELDIALOG, "TxtDialog"), Text(core().Get<core::Me>().GetPlayerName(), "，我是主编苏珊。"));
  Tap("BtnReply");
  EXPECT_FALSE(Record(PHONE_TASK));
  EXPECT_EQ(TextOf(UI_TELDIALOG, "TxtDialog"),
            Text("来王府井找小艾聊聊吧，", core().Get<core::Me>().GetPlayerName(), "。"));
  Tap("BtnReply");
  EXPECT_FALSE(IsOpen(UI_TELNOTIFY));
  ASSERT_TRUE(Record(PHONE_TASK));
  EXPECT_TRUE(Record(PHONE_TASK)->bActive);
  EXPECT_EQ(Sent("start_task"), List{PHONE_TASK});
  // The tracker opens the detail of the task just started, beside its button.
  EXPECT_EQ(task().GetShowTaskInfoNow(), std::nullopt);
  ASSERT_TRUE(IsOpen(UI_TASKINFO));
  EXPECT_EQ(TextOf(UI_TASKINFO, "TxtTitle"), "(主线)一通电话");
  Tap("BtnClose");
  EXPECT_FALSE(ui().IsExclusiveWindowShowed());
}

// The call's guide hints are for a woman on the guide's first steps, each two seconds after what brings it: at steps 9
// and 10 a frame once the call opens, which only at step 10 gives way to the flicker when the page is turned; at step 1
// the flicker over the reply of each line, hidden when the next line comes. No task is held, so the guide stays on its
// step throughout.
TEST_F(Tasks, TheCallsGuideHintsFollowTheGuidesStep) {
  struct Case {
    int step;
    int sex;
    bool frame;        // two seconds after the call opens
    bool flicker;      // two seconds after each line
    bool pageFlicker;  // two seconds after the page is turned
  };
  const Case cases[] = {
      {1, core::PLAYER_FEMALE, false, true, false}, {9, core::PLAYER_FEMALE, true, false, false},
      {10, core::PLAYER_FEMALE, true, false, true}, {11, core::PLAYER_FEMALE, false, false, false},
      {1, core::PLAYER_MALE, false, false, false},  {9, core::PLAYER_MALE, false, false, false},
      {10, core::PLAYER_MALE, false, false, false},
  };
  std::string longLine;
  for (int i = 0; i < 40; ++i) longLine += "今天的新闻很长，";
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.step, " ", c.sex));
    Login(
        PastGuideSave(Text(R"({"sex": )", c.sex, R"(, "guide": {"status": )", c.step, R"(}, "task": {"list": []}})")));
    ui().CloseOtherWindow({});
    const auto shows = [this](std::string_view name) { return At(UI_TELDIALOG, name).IsVisible(); };
    // A page turned before a hint came puts off what it waited for.
    Open(UI_TELDIALOG, {.tbDialogInfo = {{longLine, "好的"}, {"明天见。", "再见"}}});
    ASSERT_TRUE(IsOpen(UI_TELDIALOG));
    host.Wait(1);
    Tap("BtnDialog");
    host.Wait(1.5);
    EXPECT_FALSE(shows("ImgGuideFrame"));
    EXPECT_FALSE(shows("ImgGuideFlicker"));
    host.Wait(0.6);
    EXPECT_EQ(shows("ImgGuideFlicker"), c.pageFlicker);
    ui().CloseWindow(UI_TELDIALOG);
    ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), c.step);

    Open(UI_TELDIALOG, {.tbDialogInfo = {{longLine, "好的"}, {"明天见。", "再见"}}});
    ASSERT_TRUE(IsOpen(UI_TELDIALOG));
    host.Wait(1.9);
    EXPECT_FALSE(shows("ImgGuideFrame"));
    EXPECT_FALSE(shows("ImgGuideFlicker"));
    host.Wait(0.2);
    EXPECT_EQ(shows("ImgGuideFrame"), c.frame);
    EXPECT_EQ(shows("ImgGuideFlicker"), c.flicker);
    Tap("BtnDialog");
    EXPECT_EQ(shows("ImgGuideFrame"), c.frame && !c.pageFlicker) << "only at step 10 the turned page takes it away";
    for (int page = 0; page < 8 && !shows("BtnReply"); ++page) Tap("BtnDialog");
    ASSERT_TRUE(shows("BtnReply")) << "the last page offers the reply";
    host.Wait(2.1);
    EXPECT_EQ(shows("ImgGuideFlicker"), c.flicker || c.pageFlicker);
    Tap("BtnReply");
    EXPECT_EQ(TextOf(UI_TELDIALOG, "TxtDialog"), "明天见。");
    EXPECT_FALSE(shows("ImgGuideFlicker")) << "the next line hides it";
    host.Wait(2.1);
    EXPECT_EQ(shows("ImgGuideFlicker"), c.flicker);
    Logout();
  }
}

// At the guide's steps 2 and 3 the tracker's marks point at the first task. At step 2 a tap hides them and moves the
// guide on; at step 3 opening the detail hides them, and the second tap, with the detail open, moves the guide on and
// brings the main screen back.
TEST_F(Tasks, AtGuideStepsTwoAndThreeTheTrackersMarksLeadIntoTheDetail) {
  const auto marks = [this] {
    return std::vector{At(UI_TASKNAVIGATE, "ImgGuideFlicker").IsVisible(),
                       At(UI_TASKNAVIGATE, "ImgReadSchedule").IsVisible(),
                       At(UI_TASKNAVIGATE, "TxtReadSchedule").IsVisible()};
  };
  Login(
      PastGuideSave(R"({"guide": {"status": 2}, "task": {"list": [{"id": 1, "active": true, "sub": [{"id": 1}]}]}})"));
  Wait({.seconds = 3});
  EXPECT_EQ(marks(), std::vector({true, true, true}));
  Tap("BtnTask1");
  EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), 3);
  EXPECT_EQ(marks(), std::vector({false, false, false}));
  Logout();

  Login(
      PastGuideSave(R"({"guide": {"status": 3}, "task": {"list": [{"id": 1, "active": true, "sub": [{"id": 1}]}]}})"));
  Wait({.seconds = 3});
  EXPECT_EQ(marks(), std::vector({true, true, true}));
  ui().CloseWindow(UI_MAIN);
  Tap("BtnTask1");
  ASSERT_TRUE(IsOpen(UI_TASKINFO));
  EXPECT_EQ(marks(), std::vector({false, false, false}));
  EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), 3);
  EXPECT_FALSE(IsOpen(UI_MAIN));
  Tap("BtnTask1");
  EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), 4);
  EXPECT_TRUE(IsOpen(UI_MAIN));
}

// A call plays the voice of its first line as it opens, and no other line's.
TEST_F(Tasks, ACallPlaysItsFirstLinesVoiceOnly) {
  Login(PastGuideSave(R"({"task": {"list": []}})"));
  ui().CloseOtherWindow({});
  const int before = Count(host.sound.effects);
  Open(UI_TELDIALOG, {.tbDialogInfo = {{"你好。", "好的", "call_hello"}, {"明天见。", "再见", "call_bye"}}});
  ASSERT_TRUE(IsOpen(UI_TELDIALOG));
  Tap("BtnReply");
  EXPECT_EQ(TextOf(UI_TELDIALOG, "TxtDialog"), "明天见。");
  EXPECT_EQ(std::vector(host.sound.effects.begin() + before, host.sound.effects.end()),
            std::vector<std::string>{"audio/voice/call_hello"});
}

// Every place name of the cities stands out in its colour wherever it is in a sub-task's line; the rest stays plain.
TEST_F(Tasks, TheDetailMarksEveryPlaceName) {
  constexpr int PLACES = 9880;
  // Its content has a file of its own.
  files.Override("/common/task/task_content/81.json", "[]");
  AddTask(PLACES, R"("accept_property": "places")",
          R"({"type": "levelup", "cond": 99,
              "desc": "从北京王府井五道口到上海新天地南京路，香港中环九龙，洛杉矶好莱坞和巴黎第六区"})");
  Login(PastGuideSave());
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("places", game().Now()); });
  ASSERT_TRUE(task().StartTask(PLACES));
  Open(UI_TASKINFO, {.nTaskId = PLACES});
  const auto place = [](std::string_view name) { return host::TextRun{std::string(name), "#F456A4"}; };
  const std::vector<host::TextRun> marked{
      {"从"},          place("北京"),   place("王府井"), place("五道口"), {"到"},        place("上海"),
      place("新天地"), place("南京路"), {"，"},          place("香港"),   place("中环"), place("九龙"),
      {"，"},          place("洛杉矶"), place("好莱坞"), {"和"},          place("巴黎"), place("第六区"),
  };
  EXPECT_EQ(At(UI_TASKINFO, "TxtSubTask1").Runs(), marked);
}

// An offer's last line takes the task or turns it down, but the guide's awards night can't be turned down.
TEST_F(Tasks, AnOfferCanBeTurnedDownButNotTheAwardsNight) {
  struct Case {
    std::string scene, unlock;
    int npc, task;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"bj_wangfujing", "sample_prompt", 3, 77005, {"当然", "取消"}},
      {"los_angeles_awards", "", 5, 100001, {"谢谢大家！"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.task);
    Login(PastGuideSave(R"({"task": {"list": []}})"));
    GoTo(c.scene);
    if (!c.unlock.empty()) Unlock(c.unlock);
    ASSERT_THAT(task().GetNewTaskTable(), testing::Contains(c.task));
    const Dialogue offer = GatherTaskTalks(game(), c.npc, false);
    std::vector<std::string> labels;
    for (const DialogMenuRow& row : offer.rows) labels.push_back(row.label);
    EXPECT_EQ(labels, c.rows);
    Logout();
  }
}

// One NPC offers at most four tasks at once, the last one's words over the rows of all four.
TEST_F(Tasks, AnNpcOffersAtMostFourTasks) {
  files.AppendTo("/client/scene/bj_wangfujing/tasknpc.csv", "4,0.3,0.1\n4,0.4,0.1\n4,0.5,0.1\n");
  for (int i = 1; i <= 5; ++i) {
    // Each content has a file of its own.
    files.Override(Text("/common/task/task_content/", 80 + i, ".json"), "[]");
    AddTask(9979 + i, R"("accept_property": "crowd")", R"({"type": "levelup", "cond": 99})",
            Text(R"("npctalk": {"npcid": 3, "scene": "bj_wangfujing", "posid": )", i,
                 R"(, "talkstep": [{"talkmsg": "第)", i, R"(件事", "reply": "好)", i, R"("}]},)"),
            core::TASK_GET_BY_TALK);
  }
  Login(PastGuideSave(R"({"task": {"list": []}})"));
  GoTo("bj_wangfujing");
  Unlock("crowd");
  ASSERT_THAT(task().GetNewTaskTable(), testing::IsSupersetOf({9980, 9981, 9982, 9983, 9984}));
  const Dialogue offer = GatherTaskTalks(game(), 3, false);
  std::vector<std::string> labels;
  for (const DialogMenuRow& row : offer.rows) labels.push_back(row.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"好1", "取消", "好2", "取消", "好3", "取消", "好4", "取消"}));
  EXPECT_EQ(offer.message, "第4件事");
}

// The name is put in as it is, however it reads.
TEST_F(Tasks, ANameThatLooksLikeAMarkerIsPutInAsItIs) {
  Login(PastGuideSave(R"({"name": "#NPC#%s"})"));
  Unlock("sample_phone_call");
  Tap("BtnPortrait");
  EXPECT_EQ(TextOf(UI_TELDIALOG, "TxtDialog"), "#NPC#%s，我是主编苏珊。");
}

TEST_F(Tasks, TheSecondCallWaitsForTheFirst) {
  Login(PastGuideSave());
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_second_call", game().Now()); });
  Unlock("sample_phone_call");
  EXPECT_THAT(task().GetNewTaskTable(), testing::IsSupersetOf({PHONE_TASK, SECOND_CALL}));
  Tap("BtnPortrait");
  ASSERT_TRUE(IsOpen(UI_TELDIALOG)) << Screen();
  for (int line = 0; line < 2; ++line) Tap("BtnReply");
  EXPECT_TRUE(Record(PHONE_TASK) && Record(PHONE_TASK)->bActive);
  Settle();
  ASSERT_TRUE(IsOpen(UI_TELNOTIFY));
  Tap("BtnPortrait");
  Tap("BtnReply");
  // Its one sub-task is done at once, and without a reward it ends at once too.
  ASSERT_TRUE(Record(SECOND_CALL));
  EXPECT_FALSE(Record(SECOND_CALL)->bActive);
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
}

// A call that can't ring while a message box is open is offered again at every frame, and each offer moves the right
// menu's button out of view and back. That holds nobody up: a second's wait, or a touch, passes in about a second.
TEST_F(Tasks, ACallWaitingUnderAMessageBoxHoldsNobodyUp) {
  Login(PastGuideSave());
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_second_call", game().Now()); });
  Unlock("sample_phone_call");
  ui().Confirm("问题", "好吗？", {});
  // The box covers the ringing phone, which answers by itself.
  Wait({.seconds = 5});
  ASSERT_TRUE(IsOpen(UI_TELDIALOG)) << Screen();
  for (int line = 0; line < 2; ++line) Tap("BtnReply");
  ASSERT_TRUE(IsOpen(UI_MSGBOX));
  EXPECT_FALSE(IsOpen(UI_TELNOTIFY)) << "the second call waits for the box";
  for (const char* command : {"wait 1s", "wait 1s", "tap BtnButton3"}) {
    const Number before = host.clock.GetProcessTime();
    Do(command);
    EXPECT_GE(host.clock.GetProcessTime() - before, command[0] == 'w' ? 1 : 0) << command;
    EXPECT_LT(host.clock.GetProcessTime() - before, command[0] == 'w' ? 1.5 : 0.5) << command;
  }
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_TRUE(IsOpen(UI_TELNOTIFY)) << "it rings once the box is gone";
}

// The loading screen closes what is open, and the new scene's main screen is built when the load is over: a call
// waits for it, so that it lies above the main screen, and one that the load broke off before it was answered rings
// again afterwards.
TEST_F(Tasks, ACallRingsAboveTheMainScreenOfTheSceneThatLoadsAndOneBrokenOffRingsAgain) {
  Login(PastGuideSave());
  const auto above = [this](WindowKey call) {
    const std::vector<std::string> open = host.windows.OpenWindows();
    const auto at = [&open](WindowKey window) { return std::ranges::find(open, window.name) - open.begin(); };
    return at(call) > at(UI_MAIN);
  };
  game().Get<Scene>().LoadScene("sh_new_world");
  Unlock("sample_phone_call");
  EXPECT_FALSE(IsOpen(UI_TELNOTIFY)) << "due during the load";
  Wait({.seconds = 4});
  ASSERT_FALSE(game().Get<Scene>().IsLoading());
  ASSERT_TRUE(IsOpen(UI_TELNOTIFY)) << Screen();
  EXPECT_TRUE(above(UI_TELNOTIFY));

  // The loading screen closes the call before it is answered.
  game().Get<Scene>().LoadScene("bj_wangfujing");
  Settle();
  EXPECT_FALSE(IsOpen(UI_TELNOTIFY));
  Wait({.seconds = 4});
  ASSERT_TRUE(IsOpen(UI_TELNOTIFY)) << Screen();
  EXPECT_TRUE(above(UI_TELNOTIFY));
  Tap("BtnPortrait");
  ASSERT_TRUE(IsOpen(UI_TELDIALOG));
  EXPECT_TRUE(above(UI_TELDIALOG));
  EXPECT_FALSE(CanTap("BtnMsgNotify")) << "the call covers the main screen";
  for (int line = 0; line < 2; ++line) Tap("BtnReply");
  EXPECT_TRUE(Record(PHONE_TASK) && Record(PHONE_TASK)->bActive);
}

TEST_F(Tasks, APricedAnswerABubbleRoundAndTheReward) {
  const std::string rewards(*files.GetSetting("/common/task/task_reward_f.csv"));
  files.Override("/common/task/task_reward_f.csv",
                 ReplaceAll(rewards, "\n77001,30,,100,,,,,,,,,,,,", "\n77001,30,2,100,3,4,,5,6,7,8,,,,,"));
  Login(PastGuideSave());
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_phone_call", START_TIME); });
  ASSERT_TRUE(task().StartTask(PHONE_TASK));
  Wait({.seconds = 3});
  ui().CloseWindow(UI_TASKINFO);
  const Number diamonds = base().nMoney2;
  ASSERT_TRUE(task().SelectDialogTask(PHONE_TASK, 1, 1));
  EXPECT_EQ(base().nMoney2, diamonds - 5);
  Settle();
  ASSERT_FALSE(Record(PHONE_TASK)->FindOpen(1));
  EXPECT_TRUE(task().GetOpenNewPuzzleFlag(PHONE_TASK));

  game().Get<Scene>().LoadScene("sh_new_world");
  Wait({.seconds = 3});
  TaskPops pops = task().LoadTaskPop();
  ASSERT_EQ(pops.pops.size(), 2u);
  // The round's bubbles stand in the street, each pointing the way its row gives.
  for (const auto& [popId, pop] : pops.pops) {
    const int id = popId;
    const auto shown =
        std::ranges::find_if(host.scenes.pops, [id](const auto& each) { return each.first.id == 20000 + id; });
    ASSERT_NE(shown, host.scenes.pops.end()) << id;
    EXPECT_EQ(shown->second.images, std::vector<std::string>{pop.pop_dir ? "image/scene/obj/img_task_pop_down"
                                                                         : "image/scene/obj/img_task_pop_up"});
  }
  for (const auto& [id, pop] : pops.pops) {
    for (int tap = 0; tap < pop.nHitMax; ++tap) EXPECT_TRUE(task().DoTouchPop(id));
  }
  pops = task().LoadTaskPop();
  ASSERT_EQ(pops.pops.size(), 1u);
  for (const auto& [id, pop] : pops.pops) {
    for (int tap = 0; tap < pop.nHitMax; ++tap) EXPECT_TRUE(task().DoTouchPop(id));
  }
  Settle();
  ASSERT_TRUE(Record(PHONE_TASK)->bActive);
  EXPECT_TRUE(Record(PHONE_TASK)->IsDone());
  EXPECT_EQ(task().GetOrderedActiveTask().front(), (ActiveTaskEntry{PHONE_TASK, true}));

  // The tracker opens the detail of the task that has become done, and its reward is taken there.
  const Number cash = core().Get<core::Me>().GetPlayerDropReward(core::PLAYER_DROP_MONEY1).amount;
  ASSERT_TRUE(IsOpen(UI_TASKINFO)) << Screen();
  const host::ButtonImages done = At(UI_TASKNAVIGATE, "BtnTask1").Images();
  EXPECT_EQ(done.normal, "image/ui/task/task_complete_icon");
  EXPECT_EQ(done.down, "image/ui/task/task_complete_icon_hl");
  EXPECT_EQ(done.selected, "image/ui/task/task_complete_icon_hl");
  EXPECT_EQ(TextOf(UI_TASKNAVIGATE, "ImgTaskInfo1"), "image/ui/task/task_award_label");
  Tap("BtnTakeReward");
  EXPECT_FALSE(Record(PHONE_TASK)->bActive);
  EXPECT_EQ(Sent("finish_task"), List{PHONE_TASK});
  EXPECT_EQ(core().Get<core::Me>().GetPlayerDropReward(core::PLAYER_DROP_MONEY1).amount, cash + 100);
  // The piles lie in the scene in their order: experience, fame, cash, diamonds, energy and the skills.
  EXPECT_THAT(Screen(), HasSubstr("on the ground: [33] +30经验 <exp2> (drop/1)   [34] +2名望"));
  EXPECT_THAT(Screen(), HasSubstr("+100现金 <money1_3> (drop/3)   [36] +3钻石 <money2> (drop/4)   [37] +1体力"));
  EXPECT_THAT(Screen(), HasSubstr("+1体力 <energy> (drop/8)   [41] +5舞蹈 <baby_dance1> (drop/9)   [42] +5魅力"));
  EXPECT_THAT(Screen(), HasSubstr("+1魅力 <baby_charm1> (drop/11)   [44] +5音乐"));
  EXPECT_THAT(Screen(), HasSubstr("+2音乐 <baby_music1> (drop/13)   [46] +5表演 <baby_show1> (drop/14)   [47] +3表演"));
}

// Tapped through in the street, a round's bubbles go one by one; the last one gone, the next round stands there at
// once, without the scene being entered again.
TEST_F(Tasks, TheNextRoundOfBubblesStandsInTheStreetOnceTheLastOneGoes) {
  Login(PastGuideSave());
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_phone_call", START_TIME); });
  ASSERT_TRUE(task().StartTask(PHONE_TASK));
  Wait({.seconds = 3});
  ui().CloseWindow(UI_TASKINFO);
  ASSERT_TRUE(task().SelectDialogTask(PHONE_TASK, 1, 1));
  Settle();
  game().Get<Scene>().LoadScene("sh_new_world");
  Wait({.seconds = 3});
  const auto round = [this] {
    std::vector<std::pair<std::string, int>> pops;
    for (const auto& [id, pop] : task().LoadTaskPop().pops) pops.emplace_back(Text(20000 + id), pop.nHitMax);
    return pops;
  };
  const auto first = round();
  ASSERT_EQ(first.size(), 2u);
  for (std::size_t done = 0; done < first.size(); ++done) {
    const auto& [pop, taps] = first[done];
    Tap(Text("pop/", pop));
    for (int tap = 0; tap < taps; ++tap) {
      Tap(Text("bar/", pop));
      Wait({.seconds = 2});
    }
    EXPECT_FALSE(CanTap(Text("pop/", pop))) << pop;
    if (done + 1 < first.size()) EXPECT_TRUE(CanTap(Text("pop/", first.back().first))) << "the other stays";
  }
  const auto next = round();
  ASSERT_EQ(next.size(), 1u);
  EXPECT_TRUE(CanTap(Text("pop/", next.front().first))) << Screen();
}

// On the screen each tracker button is followed by its own marks: its label and the category of its task.
TEST_F(Tasks, TheTrackerShowsEachTaskWithItsOwnMarks) {
  Login(PastGuideSave());
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) {
    side.Get<core::Me>().SetTaskProperty("sample_phone_call", game().Now());
    side.Get<core::Me>().SetTaskProperty("sample_every_kind", game().Now());
  });
  ASSERT_TRUE(task().StartTask(PHONE_TASK));
  ASSERT_TRUE(task().StartTask(77002));
  Settle();
  ui().CloseWindow(UI_TASKINFO);
  Settle();
  ASSERT_EQ(task().GetOrderedActiveTask().size(), 2u);
  EXPECT_THAT(Screen(), HasSubstr("(BtnTask1)   <task_zhixian_icon>   ["));
  EXPECT_THAT(Screen(), HasSubstr("(BtnTask2)   <new_task_label>"));
  // Open tasks show the open task's icon, and only the one with a revealed line its label.
  for (const char* button : {"BtnTask1", "BtnTask2"}) {
    const host::ButtonImages open = At(UI_TASKNAVIGATE, button).Images();
    EXPECT_EQ(open.normal, "image/ui/task/task_icon") << button;
    EXPECT_EQ(open.down, "image/ui/task/task_icon_hl") << button;
    EXPECT_EQ(open.selected, "image/ui/task/task_icon_hl") << button;
  }
  EXPECT_FALSE(At(UI_TASKNAVIGATE, "ImgTaskInfo1").IsVisible());
  EXPECT_EQ(TextOf(UI_TASKNAVIGATE, "ImgTaskInfo2"), "image/ui/task/new_task_label");

  // The labelled button bobs between its two places, its label beside it; the other stays where it is. Alone, in the
  // next login, the labelled task takes the first slot, and bobs at that slot's places.
  using Places = std::set<std::pair<Number, Number>>;
  const auto bobs = [this](int slot, const Places& buttonPlaces, const Places& labelPlaces) {
    const std::string other = Text("BtnTask", 3 - slot);
    const host::Point still = At(UI_TASKNAVIGATE, other).GetPosition();
    Places button, label;
    for (int tick = 0; tick < 30; ++tick) {
      Wait({.msec = 100});
      const host::Point at = At(UI_TASKNAVIGATE, Text("BtnTask", slot)).GetPosition();
      const host::Point beside = At(UI_TASKNAVIGATE, Text("ImgTaskInfo", slot)).GetPosition();
      button.insert({at.x, at.y});
      label.insert({beside.x, beside.y});
      EXPECT_EQ(At(UI_TASKNAVIGATE, other).GetPosition(), still) << slot << " " << tick;
    }
    EXPECT_EQ(button, buttonPlaces) << slot;
    EXPECT_EQ(label, labelPlaces) << slot;
  };
  bobs(2, {{46.0 / 1024, 472.0 / 768}, {46.0 / 1024, 478.0 / 768}},
       {{146.0 / 1024, 478.0 / 768}, {152.0 / 1024, 478.0 / 768}});
  Logout();
  Login(PastGuideSave());
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_every_kind", game().Now()); });
  ASSERT_TRUE(task().StartTask(77002));
  task().SetOpenNewPuzzleFlag(77002, true);
  Settle();
  ui().CloseWindow(UI_TASKINFO);
  Settle();
  ASSERT_EQ(task().GetOrderedActiveTask().size(), 1u);
  ASSERT_EQ(TextOf(UI_TASKNAVIGATE, "ImgTaskInfo1"), "image/ui/task/new_task_label");
  bobs(1, {{46.0 / 1024, 572.0 / 768}, {46.0 / 1024, 578.0 / 768}},
       {{146.0 / 1024, 578.0 / 768}, {152.0 / 1024, 578.0 / 768}});
}

// A sub-task that comes to light on a task already in the tracker labels its slot at the next frame; the label goes
// once the flag is cleared.
TEST_F(Tasks, ARevealedSubTaskLabelsItsSlotAtOnce) {
  Login(PastGuideSave());
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_every_kind", game().Now()); });
  ASSERT_TRUE(task().StartTask(77002));
  Settle();
  ui().CloseWindow(UI_TASKINFO);
  Settle();
  ASSERT_FALSE(At(UI_TASKNAVIGATE, "ImgTaskInfo1").IsVisible());
  for (const bool revealed : {true, false}) {
    SCOPED_TRACE(revealed);
    task().SetOpenNewPuzzleFlag(77002, revealed);
    host.Frame();
    EXPECT_EQ(At(UI_TASKNAVIGATE, "ImgTaskInfo1").IsVisible(), revealed);
    if (revealed) EXPECT_EQ(TextOf(UI_TASKNAVIGATE, "ImgTaskInfo1"), "image/ui/task/new_task_label");
  }
}

// The task started last comes first, and the other open ones follow by category, main before branch, whenever they
// were started.
TEST_F(Tasks, TheTrackerPutsTheLastStartedFirstAndTheRestByCategory) {
  constexpr int BRANCH = 77002;
  constexpr int LAST = 77921;  // a branch task too
  AddTask(LAST, R"("accept_property": "branch_last")", R"({"type": "levelup", "cond": 99})");
  Login(PastGuideSave());
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) {
    for (const char* property : {"sample_phone_call", "sample_every_kind", "branch_last"}) {
      side.Get<core::Me>().SetTaskProperty(property, game().Now());
    }
  });
  for (const int taskId : {PHONE_TASK, BRANCH, LAST}) {
    ASSERT_TRUE(task().StartTask(taskId));
    Wait({.seconds = 1});
  }
  EXPECT_EQ(task().GetOrderedActiveTask(),
            (std::vector<ActiveTaskEntry>{{LAST, false}, {PHONE_TASK, false}, {BRANCH, false}}));
}

// The tracker shows four entries, and More once there are more.
TEST_F(Tasks, TheTrackerShowsMoreBeyondFourTasks) {
  constexpr std::array<int, 3> OPEN{77921, 77922, 77923};
  for (const int taskId : OPEN)
    AddTask(taskId, R"("accept_property": "branch_last")", R"({"type": "levelup", "cond": 99})");
  Login(PastGuideSave());
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) {
    for (const char* property : {"sample_phone_call", "sample_every_kind", "branch_last"}) {
      side.Get<core::Me>().SetTaskProperty(property, game().Now());
    }
  });
  for (const int taskId : {PHONE_TASK, 77002, OPEN[0], OPEN[1]}) ASSERT_TRUE(task().StartTask(taskId));
  Settle();
  ui().CloseWindow(UI_TASKINFO);
  Settle();
  EXPECT_TRUE(At(UI_TASKNAVIGATE, "BtnTask4").IsVisible());
  EXPECT_FALSE(At(UI_TASKNAVIGATE, "BtnMore").IsVisible()) << "four fit";
  // The last of them opens its detail like the others.
  Tap("BtnTask4");
  EXPECT_TRUE(IsOpen(UI_TASKINFO));
  ui().CloseWindow(UI_TASKINFO);
  Settle();
  ASSERT_TRUE(task().StartTask(OPEN[2]));
  Settle();
  EXPECT_TRUE(At(UI_TASKNAVIGATE, "BtnMore").IsVisible());
}

// Past the guide the task panel folds away, closing the detail it had open, and unfolds again; the fold is kept when
// the tracker opens again with the next scene.
TEST_F(Tasks, TheTrackersPanelFoldsAwayWithTheDetailItHadOpen) {
  Login(PastGuideSave());
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_phone_call", game().Now()); });
  ASSERT_TRUE(task().StartTask(PHONE_TASK));
  Settle();
  Tap("UI_TASKINFO.BtnClose");  // the task just started shows its detail
  Settle();
  const auto panelAt = [this] { return At(UI_TASKNAVIGATE, "WndTaskList").GetPosition(); };
  EXPECT_TRUE(At(UI_TASKNAVIGATE, "BtnTaskHide").IsVisible());
  EXPECT_FALSE(At(UI_TASKNAVIGATE, "BtnTaskShow").IsVisible());
  Tap("BtnTask1");
  ASSERT_TRUE(IsOpen(UI_TASKINFO));
  Tap("BtnTaskHide");
  EXPECT_FALSE(IsOpen(UI_TASKINFO));
  EXPECT_TRUE(At(UI_TASKNAVIGATE, "BtnTaskShow").IsVisible());
  EXPECT_FALSE(At(UI_TASKNAVIGATE, "BtnTaskHide").IsVisible());
  EXPECT_EQ(panelAt(), (host::Point{-1, -1}));
  GoTo("bj_wangfujing");
  ASSERT_TRUE(IsOpen(UI_TASKNAVIGATE));
  EXPECT_TRUE(At(UI_TASKNAVIGATE, "BtnTaskShow").IsVisible());
  EXPECT_EQ(panelAt(), (host::Point{-1, -1}));
  Tap("BtnTaskShow");
  EXPECT_TRUE(At(UI_TASKNAVIGATE, "BtnTaskHide").IsVisible());
  EXPECT_EQ(panelAt(), (host::Point{0, 0}));
}

// After a reward is taken the tracker opens the next task whose reward waits, though it had seen it waiting before.
TEST_F(Tasks, TakingARewardOpensTheNextOneThatWaits) {
  constexpr std::array<int, 2> DONE{77931, 77932};
  for (const int taskId : DONE) AddTask(taskId, R"("accept_property": "rewarded")");
  files.AppendTo("/common/task/task_reward_f.csv", "77931,10,,,,,,,,,,,,,,\n77932,20,,,,,,,,,,,,,,\n");
  Login(PastGuideSave());
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("rewarded", game().Now()); });
  for (const int taskId : DONE) ASSERT_TRUE(task().StartTask(taskId));
  Settle();
  ASSERT_TRUE(Record(DONE[0])->IsDone() && Record(DONE[1])->IsDone());
  // The tracker of the new scene finds both waiting and opens the first; the other is no news to it.
  GoTo("sh_new_world");
  ASSERT_TRUE(IsOpen(UI_TASKINFO)) << Screen();
  Tap("BtnTakeReward");
  const int left = Record(DONE[0])->bActive ? DONE[0] : DONE[1];
  ASSERT_TRUE(Record(left)->bActive) << "one reward taken";
  EXPECT_TRUE(IsOpen(UI_TASKINFO)) << "the other's detail";
}

// The detail lists each kind of reward with its picture, in its order, leaving out the kinds of 0 and showing three at
// most; a child's experience shows only with a child to gain it.
TEST_F(Tasks, TheDetailListsTheRewardsInOrderWithTheirPictures) {
  using Slots = std::vector<std::pair<std::string, std::string>>;
  const std::pair<const char*, Slots> cases[] = {
      {"77901,0,5,100,7,9,,,,,,,,,,",
       {{"image/ui/player/fame_size_2", "5"},
        {"image/ui/player/money2_size_2", "7"},
        {"image/ui/player/energy_size_2", "9"}}},
      {"77902,,,100,,,,2,3,,,,,,,",
       {{"image/ui/player/money1_size_2", "100"},
        {"image/ui/player/baby_dance_size_2", "2"},
        {"image/ui/player/baby_charm_size_2", "3"}}},
      {"77903,,,,,,,,,4,5,,,,,6",
       {{"image/ui/player/baby_music_size_2", "4"},
        {"image/ui/player/baby_show_size_2", "5"},
        {"image/ui/player/friendly_size_2", "6"}}},
      {"77904,,,,,,,,,,,150001,,701,2,",
       {{"image/ui/common/reward_avatar_icon_size_1", "白色T恤"}, {"image/ui/common/item_box_size_1", "通用快速卡×2"}}},
      {"77905,,,,,,,,,,,,150001,,,", {{"image/ui/common/reward_avatar_icon_size_1", "白色T恤"}}},
      {"77906,8,,,,,8,,,,,,,,,", {{"image/ui/player/exp_size_2", "8"}}},
  };
  for (const auto& [row, slots] : cases) {
    const std::string id(row, 5);
    AddTask(std::stoi(id), R"("accept_property": "rewarded")", R"({"type": "levelup", "cond": 99})");
    files.AppendTo("/common/task/task_reward_f.csv", Text(row, "\n"));
  }
  Login(PastGuideSave());
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("rewarded", game().Now()); });
  for (const auto& [row, slots] : cases) {
    const int taskId = std::stoi(std::string(row, 5));
    ASSERT_TRUE(task().StartTask(taskId));
    Settle();
    ui().CloseWindow(UI_TASKINFO);
    Open(UI_TASKINFO, {.nTaskId = taskId, .fnCallback = [](bool) {}});
    Slots shown;
    for (int slot = 1; slot <= 3; ++slot) {
      if (!At(UI_TASKINFO, Text("ImgReward", slot)).IsVisible()) continue;
      shown.emplace_back(TextOf(UI_TASKINFO, Text("ImgReward", slot)), TextOf(UI_TASKINFO, Text("TxtReward", slot)));
    }
    EXPECT_EQ(shown, slots) << row;
    EXPECT_TRUE(At(UI_TASKINFO, "BtnTaskGuide").IsVisible()) << row;
    EXPECT_FALSE(At(UI_TASKINFO, "BtnTakeReward").IsVisible()) << row;
  }

  // With a son and a daughter the children's experience follows, once for each.
  Value parents = PastGuideSave();
  parents.AsRecord()->Set("baby", TestJson("saves/baby.json"));
  Login(parents);
  Wait({.seconds = 3});
  ui().CloseOtherWindow();
  Open(UI_TASKINFO, {.nTaskId = 77906, .fnCallback = [](bool) {}});
  for (const auto& [slot, icon] :
       {std::pair{1, "image/ui/player/exp_size_2"}, std::pair{2, "image/ui/player/boy_exp_size_2"},
        std::pair{3, "image/ui/player/girl_exp_size_2"}}) {
    EXPECT_EQ(TextOf(UI_TASKINFO, Text("ImgReward", slot)), icon);
    EXPECT_EQ(TextOf(UI_TASKINFO, Text("TxtReward", slot)), "8");
  }
}

// From the list, a task whose sub-tasks are all done reads as done; its detail offers the reward and no navigation,
// and taking it closes the list and tells the list's opener which task it was. A task without a reward row shows no
// reward area and no navigation button.
TEST_F(Tasks, TheListHandsOnTheTaskWhoseRewardIsTaken) {
  constexpr int DONE = 77933;
  constexpr int OPEN = 77934;
  constexpr int BARE = 77935;
  AddTask(DONE, R"("accept_property": "rewarded")");
  AddTask(OPEN, R"("accept_property": "rewarded")",
          R"({"type": "levelup", "cond": 1}, {"type": "levelup", "cond": 99}, {"type": "levelup", "cond": 98})");
  AddTask(BARE, R"("accept_property": "rewarded")", R"({"type": "stardate", "cond": {"starid": 0}})");
  files.AppendTo("/common/task/task_reward_f.csv", "77933,10,,,,,,,,,,,,,,\n77934,20,,,,,,,,,,,,,,\n");
  Login(PastGuideSave());
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("rewarded", game().Now()); });
  for (const int taskId : {DONE, OPEN, BARE}) ASSERT_TRUE(task().StartTask(taskId));
  Settle();
  ui().CloseWindow(UI_TASKINFO);
  std::vector<int> taken;
  Open(UI_TASKLIST, {.fnCallback = [&](int taskId) { taken.push_back(taskId); }});
  const std::vector<ActiveTaskEntry> order = task().GetOrderedActiveTask();
  const auto row = [&](int taskId) {
    return static_cast<int>(std::ranges::find(order, taskId, &ActiveTaskEntry::nTaskId) - order.begin());
  };
  const auto& list = At(UI_TASKLIST, "TbvTaskList");
  EXPECT_EQ(list.Layer(row(DONE), 5).Picture(), "image/ui/task/task_award_text");
  EXPECT_EQ(list.Layer(row(DONE), 4).Picture(), "image/ui/task/task_complete_label");
  EXPECT_EQ(list.Layer(row(DONE), 2).Picture(), "image/ui/common/frame_size_7_sl_9sprite");
  EXPECT_FALSE(list.Layer(row(DONE), 8).object) << "no bar";
  EXPECT_EQ(list.Layer(row(OPEN), 4).Picture(), "image/ui/task/task_list_right_arrows");
  EXPECT_EQ(list.Layer(row(OPEN), 2).Picture(), "image/ui/common/frame_size_7_9sprite");
  EXPECT_EQ(list.Layer(row(OPEN), 9).Words(), "1/3");
  // Its bar filled a third, over its outline and base.
  EXPECT_EQ(list.Layer(row(OPEN), 6).Picture(), "image/ui/common/prg_outline_size_1_9sprite");
  EXPECT_EQ(list.Layer(row(OPEN), 7).Picture(), "image/ui/common/prg_base_size_1_9sprite");
  const auto* bar = std::get_if<host::CellProgress>(list.Layer(row(OPEN), 8).object.get());
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->image, "image/ui/common/prg_orange_size_1_9sprite");
  EXPECT_DOUBLE_EQ(bar->fraction, 1.0 / 3);

  // Even while it is navigated to, the detail then offers no navigation button.
  ASSERT_TRUE(game().Get<TaskGuide>().StartGuide(BARE));
  Tap(Text("TbvTaskList/", row(BARE), "/2"));
  ASSERT_TRUE(IsOpen(UI_TASKINFO));
  Settle();
  EXPECT_FALSE(At(UI_TASKINFO, "BtnTakeReward").IsVisible());
  EXPECT_FALSE(At(UI_TASKINFO, "TxtRewardText").IsVisible());
  EXPECT_FALSE(At(UI_TASKINFO, "BtnCancelTaskGuide").IsVisible());
  EXPECT_FALSE(At(UI_TASKINFO, "BtnTaskGuide").IsVisible());
  Tap("BtnClose");

  Tap(Text("TbvTaskList/", row(DONE), "/2"));
  ASSERT_TRUE(IsOpen(UI_TASKINFO));
  EXPECT_FALSE(At(UI_TASKINFO, "BtnTaskGuide").IsVisible());
  EXPECT_FALSE(At(UI_TASKINFO, "BtnCancelTaskGuide").IsVisible());
  Tap("BtnTakeReward");
  EXPECT_FALSE(IsOpen(UI_TASKINFO));
  EXPECT_FALSE(IsOpen(UI_TASKLIST));
  EXPECT_EQ(taken, std::vector<int>{DONE});
}

// With a puzzle of 3 the lines after the first open sub-task from the second on are hidden: a later line comes to light
// once the sub-task before it is done, though an earlier one is still open.
TEST_F(Tasks, TheDetailHidesTheLinesBeyondThePuzzlesReach) {
  constexpr int PUZZLE = 77939;
  const char hidden[] =
      "?????"
      "(完成前面的子任务才能显示)";
  AddTask(PUZZLE, R"("accept_property": "puzzled")",
          R"({"type": "levelup", "cond": 99}, {"type": "gotoscene", "cond": "agent_office"},
             {"type": "levelup", "cond": 98})",
          R"("puzzle": 3, )");
  Login(PastGuideSave());
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("puzzled", game().Now()); });
  ASSERT_TRUE(task().StartTask(PUZZLE));
  Settle();
  ui().CloseWindow(UI_TASKINFO);
  const auto lines = [this] {
    std::vector<std::string> shown;
    for (int line = 1; line <= 3; ++line) shown.push_back(TextOf(UI_TASKINFO, Text("TxtSubTask", line)));
    return shown;
  };
  Open(UI_TASKINFO, {.nTaskId = PUZZLE, .fnCallback = [](bool) {}});
  EXPECT_EQ(lines(), (std::vector<std::string>{"提升角色等级至99级", "前往经纪公司", hidden}));
  ui().CloseWindow(UI_TASKINFO);
  GoTo("agent_office");
  ui().CloseOtherWindow();
  Open(UI_TASKINFO, {.nTaskId = PUZZLE, .fnCallback = [](bool) {}});
  EXPECT_EQ(lines(), (std::vector<std::string>{"提升角色等级至99级", "前往经纪公司", "提升角色等级至98级"}));
  EXPECT_FALSE(At(UI_TASKINFO, "ImgCheckBox1").IsVisible());
  EXPECT_TRUE(At(UI_TASKINFO, "ImgCheckBox2").IsVisible());
}

// A done sub-task of a puzzle task of p from 2 on reveals a new line when at most 4 - p sub-tasks are left open.
TEST_F(Tasks, ADoneSubTaskRevealsANewLineWhereThePuzzleReachesTheOpenOnes) {
  struct Case {
    int id;
    int puzzle;
    int subTasks;  // one is done, the rest stay open
    bool revealed;
  };
  const Case cases[] = {
      {77931, 2, 3, true},  {77932, 2, 4, false}, {77933, 3, 2, true},
      {77934, 3, 3, false}, {77935, 1, 2, false}, {77921, 2, 1, false},
  };
  for (const Case& c : cases) {
    std::string subTasks;
    for (int n = 0; n < c.subTasks; ++n) subTasks += Text(n ? ", " : "", R"({"type": "levelup", "cond": 1})");
    AddTask(c.id, R"("accept_property": "puzzled")", subTasks, Text(R"("puzzle": )", c.puzzle, ", "));
  }
  Login(PastGuideSave());
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("puzzled", game().Now()); });
  for (const Case& c : cases) {
    ASSERT_TRUE(task().StartTask(c.id)) << c.id;
    ASSERT_TRUE(task().FinishSubTask(c.id, 1)) << c.id;
    EXPECT_EQ(task().GetOpenNewPuzzleFlag(c.id), c.revealed) << c.id;
  }
}

// A sub-task of making friends or of uploading photos isn't finished while the player has fewer than it asks for:
// nothing is sent, and it stays open.
TEST_F(Tasks, AFriendOrPhotoSubTaskWaitsForItsCount) {
  const std::pair<int, const char*> tasks[] = {{9980, "makefriend"}, {9981, "uploadphoto"}};
  for (const auto& [id, kind] : tasks) {
    files.Override(Text("/common/task/task_content/", id % 100 + 1, ".json"), "[]");
    AddTask(id, R"("accept_property": "waiting")",
            Text(R"({"type": ")", kind, R"(", "cond": 1}, {"type": "levelup", "cond": 99})"));
  }
  Login(PastGuideSave());
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("waiting", game().Now()); });
  for (const auto& [id, kind] : tasks) {
    ASSERT_TRUE(task().StartTask(id)) << id;
    EXPECT_FALSE(task().FinishSubTask(id, 1)) << id;
    EXPECT_TRUE(core().Get<core::Me>().GetTaskInfo(id)->FindOpen(1)) << id;
  }
  EXPECT_TRUE(Sent("finish_subtask").empty());
}

// The shoot that a running task asks for, which the shoot list puts first; none without such a task.
TEST_F(Tasks, ARunningTaskNamesTheShootItAsksFor) {
  Login(PastGuideSave());
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) {
    side.Get<core::Me>().SetTaskProperty("sample_phone_call", game().Now());
    side.Get<core::Me>().SetTaskProperty("sample_every_kind", game().Now());
  });
  ASSERT_TRUE(task().StartTask(PHONE_TASK));
  EXPECT_EQ(task().GetTaskEstimateId(), std::nullopt);
  ASSERT_TRUE(task().StartTask(77002));  // among its many sub-tasks, a three-star shoot of theme 1
  EXPECT_EQ(task().GetTaskEstimateId(), 1);
}

TEST(TaskTimeText, TheMinuteThatHasBegunCounts) {
  const std::vector<std::pair<Number, std::string>> cases{{0, "1分钟"},     {59, "1分钟"},   {60, "2分钟"},
                                                          {3539, "59分钟"}, {3540, "1小时"}, {3600, "1小时1分钟"},
                                                          {7199, "2小时"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Task::GetTimeText(seconds), text) << seconds;
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

TEST_F(Tasks, AWaitingTalkMovesOnOnceTheWaitIsOver) {
  Login(PastGuideSave());
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_wait", START_TIME); });
  constexpr int WAITING = 77006;
  ASSERT_TRUE(task().StartTask(WAITING));
  ASSERT_TRUE(task().SelectDialogTask(WAITING, 1, 1));  // the wait begins
  ASSERT_TRUE(Record(WAITING)->FindOpen(1)->time);
  Wait({.seconds = 30});
  task().TaskWaitTimeCheck();
  EXPECT_TRUE(Record(WAITING)->FindOpen(1));
  Wait({.seconds = 31});
  task().TaskWaitTimeCheck();
  Settle();
  EXPECT_FALSE(Record(WAITING)->FindOpen(1));
  EXPECT_EQ(Sent("dialog_task").size(), 2u);
}

// A task that is taken only outdoors is new in an outdoor scene; a task finished above level 15 keeps it away until
// two more outdoor scenes have loaded.
TEST_F(Tasks, AFinishAboveLevelFifteenKeepsOutdoorTasksAwayForTwoOutdoorScenes) {
  static constexpr int OUTDOOR = 77911;
  constexpr int AT_FIFTEEN = 77912;
  constexpr int AT_SIXTEEN = 77913;
  AddTask(OUTDOOR, R"("accept_property": "outdoor_call", "outdoor": 1)");
  AddTask(AT_FIFTEEN, R"("accept_property": "at_fifteen")");
  AddTask(AT_SIXTEEN, R"("accept_property": "at_sixteen")");
  // The magazine's calls count as outdoor scenes too: they keep away for now.
  Login(PastGuideSave(
      R"({"base": {"level": 15}, "task": {"push": [{"type": 2, "cd_time": {"week": 2922, "msec": 266400000}}]}})"));
  Wait({.seconds = 3});
  const auto isNew = [this] { return std::ranges::count(task().GetNewTaskTable(), OUTDOOR) == 1; };
  const auto finish = [this](int taskId) {
    ASSERT_TRUE(task().StartTask(taskId));
    Settle();
    ui().CloseOtherWindow();
    ASSERT_TRUE(Record(taskId));
    ASSERT_FALSE(Record(taskId)->bActive);
  };
  Unlock("outdoor_call");
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_new_world");
  EXPECT_TRUE(isNew());
  GoTo("agent_office");
  EXPECT_FALSE(isNew()) << "indoors";
  GoTo("sh_new_world");
  EXPECT_TRUE(isNew());

  Unlock("at_fifteen");
  finish(AT_FIFTEEN);
  EXPECT_TRUE(isNew()) << "a finish at level 15 keeps nothing away";

  OnBoth([this](core::Core& side) {
    side.Get<core::Me>().AddExp(side.Get<core::Me>().GetBaseAttrib().nMaxExp, game().Now());
  });
  ASSERT_EQ(base().nLevel, 16);
  Unlock("at_sixteen");
  finish(AT_SIXTEEN);
  EXPECT_FALSE(isNew());
  GoTo("bj_wangfujing");
  EXPECT_FALSE(isNew()) << "one outdoor scene";
  GoTo("agent_office");
  GoTo("sh_new_world");
  EXPECT_TRUE(isNew()) << "the second outdoor scene";
}

// The shop assistant on Wangfujing offers her task by a talk at her place.
// Of a task's open talks only the first may come by itself: a talk that comes by itself behind a plain one waits for
// the plain one to be answered.
TEST_F(Tasks, OnlyATasksFirstOpenTalkComesByItself) {
  constexpr int TWO_TALKS = 9841;
  files.Override("/common/task/task_content/42.json", "[]");
  AddTask(TWO_TALKS, R"("accept_property": "sample_two_talks")",
          R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 3, "scene": "bj_wangfujing", "posid": 1},
              "talkstep": [{"talkmsg": "你好", "answer": [{"txt": "你好"}]}]}},
             {"type": "dialognpc", "autotalk": true, "cond": {"npcpos": {"npcid": 4, "scene": "sh_nanjing_road",
              "posid": 1}, "talkstep": [{"talkmsg": "再见", "answer": [{"txt": "再见"}]}]}})");
  Login(PastGuideSave());
  Unlock("sample_two_talks");
  ASSERT_TRUE(task().StartTask(TWO_TALKS));
  Settle();
  const auto talksOf = [this] {
    std::vector<std::string> talks;
    for (const AutoTalkEntry& talk : task().GetAutoTalkTaskInfo()) {
      if (talk.taskId == TWO_TALKS) talks.push_back(Text(talk.scene, " ", talk.npcId, " ", talk.subtaskId.value_or(0)));
    }
    return talks;
  };
  EXPECT_THAT(talksOf(), testing::IsEmpty());
  ASSERT_TRUE(task().SelectDialogTask(TWO_TALKS, 1, 1));
  Settle();
  EXPECT_THAT(talksOf(), testing::ElementsAre("sh_nanjing_road 4 2"));
}

TEST_F(Tasks, AnOfferedTaskCallsItsNpcOverOnceItIsNewAndWheneverThePlayerIsThere) {
  constexpr int OFFERED = 77005;
  const auto callsOver = [this] {
    const auto* npc = Find(game().Get<Scene>().GetTaskPosList(), 1);  // her place
    return npc && (*npc)->bTaskStatus;
  };
  const auto goTo = [this](std::string_view scene) {
    game().Get<Scene>().LoadScene(scene);
    Wait({.seconds = 4});
  };

  Login(PastGuideSave());
  goTo("bj_wangfujing");
  EXPECT_FALSE(callsOver());
  // It becomes new while the player stands in the street.
  Unlock("sample_prompt");
  ASSERT_THAT(task().GetNewTaskTable(), testing::Contains(OFFERED));
  Wait({.seconds = 1});
  EXPECT_TRUE(callsOver());
  goTo("sh_nanjing_road");
  EXPECT_FALSE(callsOver());
  goTo("bj_wangfujing");
  EXPECT_TRUE(callsOver());
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// A frame tries to end the open sub-tasks only after something changed that could let one end: the record, by an
// action, a message or by hand; or what a sub-task waits on beside it, such as a window.
TEST_F(Tasks, ASubTaskEndsInTheFrameAfterTheChangeThatLetsItEnd) {
  constexpr int EVERY_KIND = 77002;
  constexpr int GO_TO_WANGFUJING = 15;
  constexpr int GET_MONEY = 3;  // 5,000 cash
  Login(PastGuideSave(R"({"base": {"money1": 100}})"));
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_every_kind", START_TIME); });
  ASSERT_TRUE(task().StartTask(EVERY_KIND));
  Wait({.seconds = 2});
  ASSERT_TRUE(Record(EVERY_KIND)->FindOpen(GO_TO_WANGFUJING));
  ASSERT_TRUE(Record(EVERY_KIND)->FindOpen(GET_MONEY));
  // By an action.
  game().Get<Scene>().LoadScene("bj_wangfujing");
  Wait({.seconds = 4});
  EXPECT_FALSE(Record(EVERY_KIND)->FindOpen(GO_TO_WANGFUJING));
  // By hand, behind the client's back.
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddMoney1(5000); });
  host.Frame();
  EXPECT_FALSE(Record(EVERY_KIND)->FindOpen(GET_MONEY));
  EXPECT_THAT(Sent("finish_subtask"), testing::IsSupersetOf({Json("[77002, 15]"), Json("[77002, 3]")}));
}

// A talk's answer drops each of its rewards into the scene as it is chosen: experience, cash, diamonds, energy, fame
// and its item.
TEST_F(Tasks, ATalksAnswerDropsEachOfItsRewards) {
  constexpr int TALK_TASK = 9580;
  files.Override("/common/task/task_content/81.json", "[]");
  AddTask(TALK_TASK, R"("accept_property": "rewarded")",
          R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 3, "scene": "bj_wangfujing", "posid": 1},
              "talkstep": [{"talkmsg": "辛苦了。", "answer": [{"txt": "收下", "exp": 5, "rewardmoney1": 6,
              "rewardmoney2": 7, "rewardenergy": 8, "rewardfame": 9, "rewarditem": 701, "rewarditem_count": 2}]}]}})");
  Login(PastGuideSave());
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("rewarded", game().Now()); });
  ASSERT_TRUE(task().StartTask(TALK_TASK));
  Settle();
  ui().CloseOtherWindow();
  GoTo("bj_wangfujing");
  ui().CloseOtherWindow();
  Settle();
  const int before = LastDrop();
  Tap("npc/3");
  ASSERT_THAT(Screen(), HasSubstr("辛苦了。"));
  Tap("收下");
  Settle();
  // A drop may fall in several pieces: what each kind brings in all.
  std::map<std::string, Number> dropped;
  for (const std::string& drop : Drops(before)) {
    const std::size_t space = drop.find(' '), at = drop.find(" at ");
    const std::string amount = drop.substr(space + 1, at - space - 1);
    if (HasText(amount, ":")) {
      dropped[Text(drop.substr(0, space), " ", amount)] += 1;
    } else {
      dropped[drop.substr(0, space)] += std::stod(amount);
    }
  }
  EXPECT_EQ(dropped, (std::map<std::string, Number>{{Text(core::PLAYER_DROP_EXP), 5},
                                                    {Text(core::PLAYER_DROP_MONEY1), 6},
                                                    {Text(core::PLAYER_DROP_MONEY2), 7},
                                                    {Text(core::PLAYER_DROP_ENERGY), 8},
                                                    {Text(core::PLAYER_DROP_FAME), 9},
                                                    {Text(core::PLAYER_DROP_ITEM, " 701:2"), 1}}));
}

// A talk of two steps goes on to its second line in the same talk after the first answer, and only the last answer
// finishes the sub-task.
TEST_F(Tasks, ATalkOfTwoStepsStaysOpenUntilItsLastAnswer) {
  constexpr int TALK_TASK = 9981;
  files.Override("/common/task/task_content/82.json", "[]");
  AddTask(TALK_TASK, R"("accept_property": "two_steps")",
          R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 3, "scene": "bj_wangfujing", "posid": 1},
              "talkstep": [{"talkmsg": "先听我说。", "answer": [{"txt": "你说"}]},
                           {"talkmsg": "说完了。", "answer": [{"txt": "明白"}]}]}})");
  Login(PastGuideSave());
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("two_steps", game().Now()); });
  ASSERT_TRUE(task().StartTask(TALK_TASK));
  Settle();
  ui().CloseOtherWindow();
  GoTo("bj_wangfujing");
  ui().CloseOtherWindow();
  Settle();
  Tap("npc/3");
  ASSERT_THAT(Screen(), HasSubstr("先听我说。"));
  Tap("你说");
  EXPECT_THAT(Screen(), HasSubstr("说完了。"));
  EXPECT_TRUE(CanTap("明白"));
  EXPECT_TRUE(Sent("finish_subtask").empty());
  Tap("明白");
  EXPECT_EQ(Sent("finish_subtask"), List{Json(Text("[", TALK_TASK, ", 1]"))});
  EXPECT_THAT(Screen(), Not(HasSubstr("说完了。")));
}

// A star's talk drops the favour of its answer for that star; an answer that costs an item shows the item's picture,
// name and count.
TEST_F(Tasks, AStarsTalkDropsItsFavourAndAnAnswerThatCostsAnItemShowsIt) {
  constexpr int STAR_TALK = 9844;
  files.Override("/common/task/task_content/45.json", "[]");
  AddTask(STAR_TALK, R"("accept_property": "star_talk")",
          R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 4001, "scene": "bj_wangfujing", "posid": 1},
              "talkstep": [{"talkmsg": "好久不见。", "answer": [{"txt": "送你", "costitem": 701, "costitem_count": 2},
              {"txt": "是啊", "rewardfavor": 3}]}]}})");
  Login(PastGuideSave());
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("star_talk", game().Now()); });
  ASSERT_TRUE(task().StartTask(STAR_TALK));
  Settle();
  ui().CloseOtherWindow();
  GoTo("bj_wangfujing");
  ui().CloseOtherWindow();
  Settle();
  const int before = LastDrop();
  Tap("npc/4001");
  ASSERT_THAT(Screen(), HasSubstr("好久不见。"));
  EXPECT_EQ(TextOf(UI_CHAT, "TxtSelect1"), "通用快速卡×2");
  EXPECT_EQ(TextOf(UI_CHAT, "ImgSelect1"), game().Get<Item>().GetItemShowPic(701, SHOW_TYPE_SIZE1));
  EXPECT_EQ(TextOf(UI_CHAT, "ImgSelect1"), "image/ui/common/item_box_size_1");
  Tap("是啊");
  Settle();
  EXPECT_THAT(Drops(before), testing::Contains(testing::StartsWith(Text(core::PLAYER_DROP_FAVOR, " 1:3 at "))));
}

// Each answer of a talk shows what it costs, from one point up: energy, cash or diamonds, the last of them when it
// costs more than one; an answer that costs nothing shows no price.
TEST_F(Tasks, EachAnswerOfATalkShowsItsPriceFromOnePointUp) {
  constexpr int PRICED_TALK = 9844;
  files.Override("/common/task/task_content/45.json", "[]");
  AddTask(PRICED_TALK, R"("accept_property": "priced_talk")",
          R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 4001, "scene": "bj_wangfujing", "posid": 1},
              "talkstep": [{"talkmsg": "帮个忙？", "answer": [{"txt": "出力", "constenergy": 1},
              {"txt": "出钱", "costmoney1": 1}, {"txt": "出钻", "costmoney2": 1},
              {"txt": "都出", "constenergy": 2, "costmoney1": 3}, {"txt": "不出"}]}]}})");
  Login(PastGuideSave());
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("priced_talk", game().Now()); });
  ASSERT_TRUE(task().StartTask(PRICED_TALK));
  Settle();
  ui().CloseOtherWindow();
  GoTo("bj_wangfujing");
  ui().CloseOtherWindow();
  Settle();
  Tap("npc/4001");
  ASSERT_THAT(Screen(), HasSubstr("帮个忙？"));
  const std::pair<std::string, std::string> prices[] = {
      {CHAT_ENERGY_URL, "1"}, {CHAT_MONEY1_URL, "1"}, {CHAT_MONEY2_URL, "1"}, {CHAT_MONEY1_URL, "3"}, {"", ""}};
  for (int slot = 1; slot <= 5; ++slot) {
    const auto& [icon, price] = prices[slot - 1];
    EXPECT_EQ(At(UI_CHAT, Text("ImgSelect", slot)).IsVisible(), !icon.empty()) << slot;
    if (!icon.empty()) EXPECT_EQ(TextOf(UI_CHAT, Text("ImgSelect", slot)), icon) << slot;
    EXPECT_EQ(TextOf(UI_CHAT, Text("TxtSelect", slot)), price) << slot;
  }
}

// An offer told in several lines is replied to line by line; only its last line can be declined, and declining it
// leaves the task untaken.
TEST_F(Tasks, AnOfferOfSeveralLinesIsRepliedToLineByLineAndDeclinedOnlyAtItsLast) {
  constexpr int TWO_LINES = 9845;
  files.AppendTo("/common/task/tasklist_f.csv", Text(TWO_LINES, ",3,sample/two_lines.json,\n"));
  files.Override(
      "/common/task/task_content/46.json",
      Text(R"([{"id": )", TWO_LINES, R"(, "content": {"name": "两句话", "getmethod": 2, "npctalk": {"npcid": 3,
                      "scene": "bj_wangfujing", "posid": 1, "talkstep": [{"talkmsg": "第一句", "reply": "嗯"},
                      {"talkmsg": "第二句", "reply": "好的"}]}, "subtask": [{"type": "levelup", "cond": 99}]}}])"));
  Value conditions = Json(*files.GetSetting("/common/task/task_condition.json"));
  conditions.AsList()->push_back(
      Json(Text(R"({"id": )", TWO_LINES, R"(, "tasktype": 1, "condition": {"accept_property": "two_lines"}})")));
  files.Override("/common/task/task_condition.json", host.world.services.codecs.WriteJson(conditions));
  Login(PastGuideSave());
  Unlock("two_lines");
  GoTo("bj_wangfujing");
  ui().CloseOtherWindow();
  Settle();
  const auto rows = [this] {
    std::vector<std::string> shown;
    for (const char* row : {"BtnSelect1", "BtnSelect2", "BtnSelect3"}) {
      if (At(UI_CHAT, row).IsVisible() && !TextOf(UI_CHAT, row).empty()) shown.push_back(TextOf(UI_CHAT, row));
    }
    return shown;
  };
  Tap("npc/3");
  ASSERT_EQ(TextOf(UI_CHAT, "TxtChat"), "第一句");
  EXPECT_EQ(rows(), std::vector<std::string>{"嗯"});
  Tap("嗯");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), "第二句");
  EXPECT_EQ(rows(), (std::vector<std::string>{"好的", "取消"}));
  Tap("取消");
  Settle();
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_FALSE(Record(TWO_LINES));
  Tap("npc/3");
  Tap("嗯");
  Tap("好的");
  Settle();
  ASSERT_TRUE(Record(TWO_LINES));
  EXPECT_TRUE(Record(TWO_LINES)->bActive);
}

// A task's baby experience drops once for each child the player has, in the child's own kind.
TEST_F(Tasks, ATasksBabyExperienceDropsForEachChild) {
  const std::string rewards(*files.GetSetting("/common/task/task_reward_f.csv"));
  files.Override("/common/task/task_reward_f.csv",
                 ReplaceAll(rewards, "\n77001,30,,100,,,,,,,,,,,,", "\n77001,,,,,,7,,,,,,,,,"));
  const struct {
    const char* children;
    std::vector<core::DropType> kinds;
  } cases[] = {
      {R"({"base": {"name": "小米", "sex": 1, "level": 3, "sort": 1}})", {core::PLAYER_DROP_BABYEXP_GIRL}},
      {R"({"base": {"name": "小豆", "sex": 2, "level": 3, "sort": 1}})", {core::PLAYER_DROP_BABYEXP_BOY}},
      {R"({"base": {"name": "小米", "sex": 1, "level": 3, "sort": 1}},
          {"base": {"name": "小豆", "sex": 2, "level": 3, "sort": 2}})",
       {core::PLAYER_DROP_BABYEXP_BOY, core::PLAYER_DROP_BABYEXP_GIRL}},
  };
  for (const auto& [children, kinds] : cases) {
    Login(PastGuideSave(Text(R"({"baby": {"list": [)", children, R"(]},
        "task": {"list": [{"id": 77001, "active": true, "sub": []}]}})")));
    Wait({.seconds = 3});
    ui().CloseOtherWindow();
    Settle();
    const int before = LastDrop();
    ASSERT_TRUE(task().FinishTask(PHONE_TASK)) << children;
    // A drop may fall in several pieces: what each kind brings in all.
    std::map<std::string, Number> expected, dropped;
    for (const core::DropType kind : kinds) expected[Text(kind)] = 7;
    for (const std::string& drop : Drops(before)) {
      const std::size_t space = drop.find(' ');
      dropped[drop.substr(0, space)] += std::stod(drop.substr(space + 1, drop.find(" at ") - space - 1));
    }
    EXPECT_EQ(dropped, expected) << children;
    Logout();
  }
}

// An adviser's task rewards her favour alone: the favour of the academy's adviser of its own kind, and no other.
TEST_F(Tasks, AnAdvisersTaskRewardsTheFavourOfHerKindAlone) {
  Login(PastGuideSave(R"({"task": {"list": [{"id": 5001, "active": true, "sub": []},
                                            {"id": 5002, "active": true, "sub": []},
                                            {"id": 5003, "active": true, "sub": []}]}})"));
  Wait({.seconds = 3});
  ui().CloseOtherWindow();
  Settle();
  const std::pair<int, std::vector<std::string>> cases[] = {
      {5001, {"viz友好度×100"}}, {5002, {"vud友好度×100"}}, {5003, {"珀岚友好度×100"}}};
  for (const auto& [taskId, lines] : cases) {
    ASSERT_TRUE(Record(taskId) && Record(taskId)->IsDone()) << taskId;
    ASSERT_TRUE(task().FinishTask(taskId)) << taskId;
    std::vector<std::string> shown;
    for (int step = 0; step < 4 && IsOpen(UI_RECVREWARD); ++step) {
      shown.push_back(TextOf(UI_RECVREWARD, "TxtDesc"));
      Tap("BtnOk");
    }
    EXPECT_EQ(shown, lines) << taskId;
  }
}

// An adviser's task whose reward row gives no favour, left empty or 0, shows no favour card; one point shows.
TEST_F(Tasks, AnAdvisersTaskWithoutFavourShowsNoFavourCard) {
  constexpr char REWARDS[] = "/common/task/task_reward_f_expand.csv";
  std::string rows = *files.GetSetting(REWARDS);
  rows = ReplaceAll(rows, "5001,50,,,,,,,,,,,,,,100", "5001,50,,,,,,,,,,,,,,");
  rows = ReplaceAll(rows, "5002,50,,,,,,,,,,,,,,100", "5002,50,,,,,,,,,,,,,,0");
  rows = ReplaceAll(rows, "5003,50,,,,,,,,,,,,,,100", "5003,50,,,,,,,,,,,,,,1");
  files.Override(REWARDS, rows);
  Login(PastGuideSave(R"({"task": {"list": [{"id": 5001, "active": true, "sub": []},
                                            {"id": 5002, "active": true, "sub": []},
                                            {"id": 5003, "active": true, "sub": []}]}})"));
  Wait({.seconds = 3});
  ui().CloseOtherWindow();
  Settle();
  const std::pair<int, std::vector<std::string>> cases[] = {{5001, {}}, {5002, {}}, {5003, {"珀岚友好度×1"}}};
  for (const auto& [taskId, lines] : cases) {
    ASSERT_TRUE(task().FinishTask(taskId)) << taskId;
    std::vector<std::string> shown;
    for (int step = 0; step < 4 && IsOpen(UI_RECVREWARD); ++step) {
      shown.push_back(TextOf(UI_RECVREWARD, "TxtDesc"));
      Tap("BtnOk");
    }
    EXPECT_EQ(shown, lines) << taskId;
  }
}

// A bubble priced in one money alone asks nothing of the other: a player with exactly none of it pays the price at the
// first tap, and one short of the price is refused before anything is sent. Once its fill has run, a paid bubble's bar
// comes back with one energy less to go and no price.
TEST_F(Tasks, ABubblePricedInOneMoneyAloneAsksNothingOfTheOther) {
  constexpr char POPS[] = "/common/task/female/side/tidy_home/pop1.csv";
  files.Override(POPS, ReplaceAll(std::string(*files.GetSetting(POPS)), "擦窗户,1,1,2,,,", "擦窗户,1,1,2,,2,"));
  struct Case {
    int pop;
    const char* base;
    const char* bar;
    std::optional<const char*> refusal;
    const char* again = "";
  };
  const Case cases[] = {
      {3, R"("money1": 5, "money2": 0, "money3": 0)", "摆上鲜花 0% <energy_icon 3> <money1_icon 5>", std::nullopt,
       "摆上鲜花 33% <energy_icon 2>"},
      {3, R"("money1": 4, "money2": 0, "money3": 0)", "摆上鲜花 0% <energy_icon 3> <money1_icon 5>",
       "您的现金不足，无法完成本次支付！"},
      {2, R"("money1": 0, "money2": 2, "money3": 0)", "擦窗户 0% <energy_icon 3> <money2_icon 2>", std::nullopt,
       "擦窗户 33% <energy_icon 2>"},
  };
  for (const Case& c : cases) {
    Login(Patched(PastGuideSave(Text(R"({"scene": "sh_home", "base": {)", c.base, "}}")),
                  Json(Text(R"({"task": {"list": [{"id": 20, "active": true,
      "last_time": {"week": 2922, "msec": 262800000}, "sub": [{"id": 1, "count": 0, "group": 1, "scene": "sh_home",
      "pop": [{"id": )",
                            c.pop, R"(, "hit": 0, "max": 3}]}]}]}})"))));
    Wait({.seconds = 4});
    ASSERT_EQ(core().Get<core::Me>().GetCurrentScene(), "sh_home");
    const std::string pop = Text(20000 + c.pop);
    Tap(Text("pop/", pop));
    EXPECT_THAT(Screen(), HasSubstr(Text(c.bar, " (bar/", pop, ")"))) << c.base;
    const std::size_t sent = Sent("do_touchpop").size();
    Tap(Text("bar/", pop));
    if (c.refusal) {
      EXPECT_EQ(CloseBox(), *c.refusal) << c.base;
      EXPECT_EQ(Sent("do_touchpop").size(), sent) << c.base;
    } else {
      EXPECT_EQ(Sent("do_touchpop").size(), sent + 1) << c.base;
      EXPECT_EQ(base().nMoney1 + base().Diamonds(), 0) << c.base;
      Wait({.seconds = 2});
      EXPECT_THAT(Screen(), HasSubstr(Text(c.again, " (bar/", pop, ")"))) << c.base;
    }
    Logout();
  }
}

// The rule refuses to start the bubbles of a sub-task while the one before it is open, and goes on refusing until the
// record changes: the start is tried once, not in every frame.
TEST_F(Tasks, BubblesThatMayNotStartYetAreNotAskedForInEveryFrame) {
  constexpr int EVERY_KIND = 77002;
  constexpr int TOUCH_POP = 26;  // in sh_new_world, after sub-task 25
  Login(PastGuideSave());
  ASSERT_EQ(core().Get<core::Me>().GetCurrentScene(), "sh_new_world");
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_every_kind", START_TIME); });
  ASSERT_TRUE(task().StartTask(EVERY_KIND));
  Wait({.seconds = 2});
  ASSERT_TRUE(Record(EVERY_KIND)->FindOpen(TOUCH_POP - 1));
  const auto tried = [this] { return std::ranges::count(log.lines, "refused: the action start_touchpop [77002, 26]"); };
  const auto once = tried();
  EXPECT_GE(once, 1);
  for (int frame = 0; frame < 20; ++frame) host.Frame();
  EXPECT_EQ(tried(), once);
}

// While a sub-task waits on a window, each frame looks at it again, though nothing else changes: closing the mailbox
// changes no record, and the frame after it ends the sub-task.
TEST_F(Tasks, ASubTaskThatWaitsOnAWindowEndsInTheFrameAfterTheWindowClosesThoughNoRecordChanged) {
  constexpr int EVERY_KIND = 77002;
  constexpr int MAKE_FRIENDS = 19;  // three of them
  host.AddSampleRole("social");
  Start();
  Tap("BtnOk");
  Tap("BtnEnterGame");
  Wait({.seconds = 3});
  ASSERT_GE(game().Get<Relation>().GetFriendNum(), 3);
  Open(UI_MSG);
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_every_kind", START_TIME); });
  ASSERT_TRUE(task().StartTask(EVERY_KIND));
  Wait({.seconds = 2});
  ASSERT_TRUE(Record(EVERY_KIND)->FindOpen(MAKE_FRIENDS)) << "the mailbox is open";
  const int revision = game().GetRecordRevision();
  for (int frame = 0; frame < 5; ++frame) host.Frame();
  ui().CloseWindow(UI_MSG);
  ASSERT_EQ(game().GetRecordRevision(), revision) << "the record changed while the mailbox was open or as it closed";
  host.Frame();
  EXPECT_FALSE(Record(EVERY_KIND)->FindOpen(MAKE_FRIENDS));
}

// An answer that sets a property offers at once the task that waits for it: the new tasks are looked through again as
// the answer is taken.
TEST_F(Tasks, AnAnswerThatSetsAPropertyOffersTheTaskItUnlocksAtOnce) {
  constexpr int ASKING = 9971;
  constexpr int UNLOCKED = 9972;
  files.Override("/common/task/task_content/72.json", "[]");
  files.Override("/common/task/task_content/73.json", "[]");
  AddTask(ASKING, R"("accept_property": "sample_asking")",
          R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 3, "scene": "bj_wangfujing", "posid": 1},
              "talkstep": [{"talkmsg": "你好", "answer": [{"txt": "好", "setproperty": "sample_answered"}]},
                           {"talkmsg": "再见", "answer": [{"txt": "再见"}]}]}})");
  AddTask(UNLOCKED, R"("accept_property": "sample_answered")");
  Login(PastGuideSave());
  Unlock("sample_asking");
  ASSERT_TRUE(task().StartTask(ASKING));
  Settle();
  ASSERT_THAT(task().GetNewTaskTable(), testing::Not(testing::Contains(UNLOCKED)));
  const int revision = task().GetNewTaskRevision();
  ASSERT_TRUE(task().SelectDialogTask(ASKING, 1, 1));
  EXPECT_TRUE(core().Get<core::Me>().JudgeTaskProperty("sample_answered"));
  EXPECT_THAT(task().GetNewTaskTable(), testing::Contains(UNLOCKED));
  EXPECT_GT(task().GetNewTaskRevision(), revision);
  ASSERT_TRUE(Record(ASKING));
  EXPECT_EQ(Record(ASKING)->tbSubTask.size(), 1u) << "the talk goes on to its next step";
}

}  // namespace
}  // namespace perlan::client
