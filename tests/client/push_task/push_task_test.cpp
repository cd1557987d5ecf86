#include <map>
#include <set>

#include "client/push_task/push_task.h"
#include "client/push_task/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/star/windows.h"
#include "client/task/task.h"
#include "client/task/windows.h"
#include "client/ui/windows.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/task/task.h"
#include "support/client/journey.h"
#include "support/rules/checks.h"

namespace perlan::client {
namespace {

constexpr int STREET_AD = 77101;
constexpr int CAMEO = 77102;

class PushOffers : public Journey {
 protected:
  void Enter() {
    Login(PastGuideSave());
    Wait({.seconds = 3});
    OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_push", game().Now()); });
    game().Get<Task>().TaskRefresh();
  }
  const core::PushTaskStatus& Status() { return core().Get<core::Task>().GetPushTaskStatus(core::TASK_PUSH_JOB); }
  std::string Said() { return TextOf(UI_PUSHTELDIALOG, "TxtDialog"); }
  PushTask& push() { return game().Get<PushTask>(); }

  // An offer file of the type, at most one offer a call, with a push task of one sub-task for each offer.
  void AddOffers(core::PushType type, std::string_view file, const std::vector<std::pair<int, std::string>>& offers) {
    Value conditions = Json(*files.GetSetting("/common/task/task_condition.json"));
    std::string cases;
    for (const auto& [taskId, subtask] : offers) {
      files.AppendTo("/common/task/tasklist_f.csv", Text(taskId, ",1,sample/pushed.json,\n"));
      files.Override(Text("/common/task/task_content/", taskId % 100 + 1, ".json"),
                     Text(R"([{"id": )", taskId, R"(, "content": {"name": "推送", "subtask": [)", subtask, "]}}]"));
      conditions.AsList()->push_back(Json(Text(R"({"id": )", taskId, R"(, "tasktype": 3, "randomtask": )", int(type),
                                               R"(, "condition": {"accept_property": "sample_push"}})")));
      cases += Text(cases.empty() ? "" : ", ", R"({"task": )", taskId,
                    R"(, "talk": "一个", "answer": {"accept": "好", "reject": "不"}})");
    }
    files.Override("/common/task/task_condition.json", host.world.services.codecs.WriteJson(conditions));
    files.AppendTo("/common/pushtask/pushtasklist_f.csv", Text(file, "\n"));
    files.Override(Text("/common/pushtask/female/", file),
                   Text(R"({"randomtask": )", int(type), R"(, "maxround": 1, "case": [)", cases, "]}"));
  }
};

// A job's time is told in whole hours and whole minutes, the minute that has begun not counted.
TEST_F(PushOffers, AnOfferTellsItsJobsTimeInWholeHoursAndMinutes) {
  const std::string stage(*files.GetSetting("/common/job/summer_ad/stage.json"));
  files.Override("/common/job/summer_ad/stage.json", ReplaceAll(stage, R"("timeout": 3600)", R"("timeout": 3719)"));
  Enter();
  push().Refresh();
  Settle();
  Tap("BtnPortrait");
  Tap("说来听听");
  std::map<std::string, std::string> offered{{Said(), TextOf(UI_PUSHTELDIALOG, "TxtTime")}};
  Tap("BtnOption2");
  offered.emplace(Said(), TextOf(UI_PUSHTELDIALOG, "TxtTime"));
  EXPECT_EQ(offered["有个街头广告，拍一个小时就好。"], "1小时1分");
}

// A booked job without a time limit reads "不限时间" only until a later booked job of the task gives one.
TEST_F(PushOffers, ALaterBookedJobsTimeReplacesAnUnlimitedOnes) {
  files.Override("/common/pushtask/pushtasklist_f.csv", "");
  AddOffers(core::TASK_PUSH_JOB, "timed_jobs.json",
            {{9860, R"({"type": "orderjob", "cond": 1}, {"type": "orderjob", "cond": 3})"},
             {9861, R"({"type": "orderjob", "cond": 1})"}});
  Enter();
  std::map<int, std::optional<std::string>> times;
  for (int call = 0; call < 20 && times.size() < 2; ++call) {
    const auto info = push().RandomTalkInfo(PUSHTASK_TYPE_CALLAGAIN, core::TASK_PUSH_JOB);
    ASSERT_TRUE(info);
    for (const PushCallInfo::Offer& offer : info->tbTasks) times[offer.nTaskId] = offer.sTime;
  }
  EXPECT_EQ(times, (std::map<int, std::optional<std::string>>{{9860, "1小时"}, {9861, "不限时间"}}));
}

// Heard to the end, the offers can be heard again; an offer without lines of its own for the acceptance is accepted
// with the file's lines.
TEST_F(PushOffers, TheOffersAreHeardAgainAndAcceptedWithTheFilesLines) {
  Enter();
  push().Refresh();
  Settle();
  Tap("BtnPortrait");
  Tap("说来听听");
  Tap("BtnOption2");
  Tap("BtnOption2");
  ASSERT_EQ(Said(), "就这些了，要再听一遍吗？");
  EXPECT_EQ(At(UI_PUSHTELDIALOG, "BtnOption1").Content(), "再听一遍");
  EXPECT_EQ(At(UI_PUSHTELDIALOG, "BtnOption2").Content(), "都不要");
  Tap("再听一遍");
  if (Said() != "有个街头广告，拍一个小时就好。") Tap("BtnOption2");
  ASSERT_EQ(Said(), "有个街头广告，拍一个小时就好。");
  EXPECT_EQ(At(UI_PUSHTELDIALOG, "BtnOption1").Content(), "我来拍");
  EXPECT_EQ(At(UI_PUSHTELDIALOG, "BtnOption2").Content(), "下一个");
  Tap("我来拍");
  EXPECT_EQ(Said(), "好，我去安排。");
  EXPECT_EQ(At(UI_PUSHTELDIALOG, "BtnReply").Content(), "谢谢");
  Tap("谢谢");
  EXPECT_FALSE(IsOpen(UI_PUSHTELDIALOG));
  ASSERT_TRUE(core().Get<core::Me>().GetTaskInfo(STREET_AD));
  EXPECT_TRUE(core().Get<core::Me>().GetTaskInfo(STREET_AD)->bActive);
}

TEST_F(PushOffers, DeclinedCooledDownCalledAgainForDiamondsAndAccepted) {
  Enter();
  push().Refresh();
  Settle();
  ASSERT_TRUE(IsOpen(UI_TELNOTIFY));
  EXPECT_TRUE(ui().IsExclusiveWindowShowed());
  Tap("BtnPortrait");
  EXPECT_EQ(Said(), "最近有几个通告，想听听吗？");
  // The opening line is answered by its one reply.
  EXPECT_TRUE(At(UI_PUSHTELDIALOG, "BtnReply").IsVisible());
  EXPECT_FALSE(At(UI_PUSHTELDIALOG, "BtnOption1").IsVisible());
  EXPECT_FALSE(At(UI_PUSHTELDIALOG, "BtnOption2").IsVisible());
  Tap("说来听听");
  // Each offer with the time its job takes.
  std::map<std::string, std::string> offered{{Said(), TextOf(UI_PUSHTELDIALOG, "TxtTime")}};
  EXPECT_TRUE(At(UI_PUSHTELDIALOG, "TxtTime").IsVisible());
  Tap("BtnOption2");
  offered.emplace(Said(), TextOf(UI_PUSHTELDIALOG, "TxtTime"));
  EXPECT_EQ(offered, (std::map<std::string, std::string>{{"有个街头广告，拍一个小时就好。", "1小时"},
                                                         {"有部戏想请你去客串，不限时间。", "不限时间"}}));
  Tap("BtnOption2");
  EXPECT_EQ(Said(), "就这些了，要再听一遍吗？");
  EXPECT_FALSE(At(UI_PUSHTELDIALOG, "TxtTime").IsVisible());
  Tap("都不要");
  EXPECT_EQ(Said(), "那下次再说吧。");
  Tap("再见");
  EXPECT_FALSE(IsOpen(UI_TELNOTIFY));
  EXPECT_FALSE(ui().IsExclusiveWindowShowed());
  EXPECT_EQ(Sent("enter_task_cd"), List{core::TASK_PUSH_JOB});
  // The tracker shows the type's cooldown in its first slot.
  EXPECT_EQ(At(UI_TASKNAVIGATE, "BtnTask1").Images().normal, "image/ui/task/task_cd_icon");
  EXPECT_FALSE(push().GetCDRefreshed());
  EXPECT_NEAR(*game().Get<Task>().GetPushTaskCdTime().at(core::TASK_PUSH_JOB).nTime, core::TASK_PUSH_TASK_CD_TIME, 2);

  // No agent rings for a declined type.
  push().Refresh();
  Settle();
  EXPECT_FALSE(IsOpen(UI_TELNOTIFY));

  Wait({.seconds = 60});
  // Calling again, she is greeted with one of the agent's lines; not ready yet, she hangs up and pays nothing.
  push().PushAgain(core::TASK_PUSH_JOB);
  Settle();
  Tap("BtnPortrait");
  EXPECT_THAT(Said(), testing::AnyOf("终于等到你的电话了，准备好开工了吗？", "来得正好，手上刚好有几个通告。",
                                     "休息够了吗？我们该去工作啦。", "你能主动找我真是太好了，最近机会不少。",
                                     "随时待命？好，我这就给你安排。"));
  EXPECT_EQ(At(UI_PUSHTELDIALOG, "BtnOption1").Content(), "有没有新的通告？");
  EXPECT_EQ(At(UI_PUSHTELDIALOG, "BtnOption2").Content(), "还没准备好");
  const Number before = base().nMoney2 + base().nMoney3;
  Tap("还没准备好");
  EXPECT_FALSE(IsOpen(UI_PUSHTELDIALOG));
  EXPECT_EQ(base().nMoney2 + base().nMoney3, before);
  EXPECT_TRUE(Status().tbCdTime);
  Settle();
  push().PushAgain(core::TASK_PUSH_JOB);
  Settle();
  Tap("BtnPortrait");
  const Number cost =
      core().Get<core::Task>().CalcTaskMoney2OfTime(game().Now(), Status().tbCdTime, core::TASK_PUSH_TASK_CD_TIME);
  ASSERT_GT(cost, 0);
  EXPECT_EQ(TextOf(UI_PUSHTELDIALOG, "TxtCost"), Text(cost));
  EXPECT_TRUE(At(UI_PUSHTELDIALOG, "TxtCost").IsVisible());
  EXPECT_TRUE(At(UI_PUSHTELDIALOG, "ImgDiamond").IsVisible());
  const Number diamonds = base().nMoney2 + base().nMoney3;
  Tap("有没有新的通告？");
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds - cost);
  EXPECT_FALSE(Status().tbCdTime);
  const int points = Status().nCount;
  const bool cameoFirst = Said() == "有部戏想请你去客串，不限时间。";
  if (!cameoFirst) Tap("BtnOption2");
  Tap("好啊");
  EXPECT_EQ(Said(), "导演一定会喜欢你的。");
  Tap("我这就去");
  ASSERT_TRUE(core().Get<core::Me>().GetTaskInfo(CAMEO));
  EXPECT_TRUE(core().Get<core::Me>().GetTaskInfo(CAMEO)->bActive);
  EXPECT_EQ(Status().nCount, points - 1);
  EXPECT_FALSE(core().Get<core::Me>().GetTaskInfo(STREET_AD));

  // A type whose push task runs is not offered again, not even when the player calls.
  push().PushAgain(core::TASK_PUSH_JOB);
  Settle();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "通告行程");
  EXPECT_EQ(BoxText(), "您暂时没有可领取的通告，请稍后再尝试致电。");
  Tap("确定");

  Wait({.seconds = core::TASK_PUSH_TASK_RECOVER_INTERVAL[0] + 5});
  EXPECT_EQ(Status().nCount, points);
}

// Without the diamonds to end a cooldown, calling again offers the mall's diamonds and ends the call; the cooldown
// stays.
TEST_F(PushOffers, ACallAgainWithoutTheDiamondsOffersTheMall) {
  Login(PastGuideSave(R"({"base": {"money2": 0, "money3": 0}})"));
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_push", game().Now()); });
  game().Get<Task>().TaskRefresh();
  push().Refresh();
  Settle();
  Tap("BtnPortrait");
  Tap("说来听听");
  Tap("BtnOption2");
  Tap("BtnOption2");
  Tap("都不要");
  Tap("再见");
  ASSERT_TRUE(Status().tbCdTime);
  push().PushAgain(core::TASK_PUSH_JOB);
  Settle();
  Tap("BtnPortrait");
  ASSERT_TRUE(At(UI_PUSHTELDIALOG, "TxtCost").IsVisible());
  Tap("有没有新的通告？");
  EXPECT_EQ(BoxText(), "您的钻石不足，无法完成本次支付！");
  EXPECT_FALSE(IsOpen(UI_PUSHTELDIALOG));
  EXPECT_FALSE(IsOpen(UI_TELNOTIFY));
  EXPECT_TRUE(Status().tbCdTime);
  EXPECT_TRUE(Sent("cancel_task_cd").empty());
}

// Calling again, each type's agent greets with one of the lines of its type, and offers its own two answers.
TEST_F(PushOffers, EachTypesAgentGreetsACallAgainWithItsOwnLines) {
  AddOffers(core::TASK_PUSH_ESTIMATE, "covers.json", {{9842, R"({"type": "levelup", "cond": 1})"}});
  AddOffers(core::TASK_PUSH_BABY_JOB, "child_jobs.json", {{9843, R"({"type": "levelup", "cond": 1})"}});
  Enter();
  const struct {
    core::PushType type;
    int caller;
    std::string accept;
    std::string reject;
    std::set<std::string> greetings;
  } types[] = {
      {core::TASK_PUSH_JOB,
       22,
       "有没有新的通告？",
       "还没准备好",
       {"终于等到你的电话了，准备好开工了吗？", "来得正好，手上刚好有几个通告。", "休息够了吗？我们该去工作啦。",
        "你能主动找我真是太好了，最近机会不少。", "随时待命？好，我这就给你安排。"}},
      {core::TASK_PUSH_ESTIMATE,
       7,
       "我想拍些封面照",
       "不好意思请稍等",
       {"最近有空吗？杂志正缺一位封面女郎。", "你的电话来得刚好，编辑部在找人。", "想上封面？我这里有几个选择。",
        "封面拍摄排得很满，不过总能为你挤出时间。", "又想拍封面啦？我看看还有哪些。"}},
      {core::TASK_PUSH_BABY_JOB,
       22,
       "想给我孩子找些通告",
       "暂时还没准备好",
       {"你和孩子都准备好了吗？", "小家伙最近状态怎么样？有几个通告很适合。", "带孩子一起来工作吧，我来安排。"}},
  };
  for (const auto& [type, caller, accept, reject, greetings] : types) {
    EXPECT_EQ(PushTask::CallerOf(type), caller) << type;
    std::set<std::string> heard;
    for (int call = 0; call < 40; ++call) {
      const std::optional<PushCallInfo> info = push().RandomTalkInfo(PUSHTASK_TYPE_CALLAGAIN, type);
      ASSERT_TRUE(info) << type;
      EXPECT_EQ(info->tbOpening.nType, PUSHTASK_TYPE_CALLAGAIN);
      EXPECT_EQ(info->tbOpening.sAccept, accept) << type;
      EXPECT_EQ(info->tbOpening.sReject, reject) << type;
      heard.insert(info->tbOpening.sTalkMsg);
    }
    EXPECT_EQ(heard, greetings) << type;
  }
}

// The ringing phone names the magazine's manager: as the one who calls when she rings by herself, and alone when the
// player is the one who calls her.
TEST_F(PushOffers, TheRingingPhoneSaysWhoCalls) {
  AddOffers(core::TASK_PUSH_ESTIMATE, "covers.json", {{9842, R"({"type": "levelup", "cond": 1})"}});
  Enter();
  push().Refresh();
  Settle();
  ASSERT_TRUE(IsOpen(UI_TELNOTIFY));
  EXPECT_EQ(TextOf(UI_TELNOTIFY, "TxtCaption"), "viz来电");
  ui().CloseWindow(UI_TELNOTIFY);
  push().PushAgain(core::TASK_PUSH_ESTIMATE);
  Settle();
  ASSERT_TRUE(IsOpen(UI_TELNOTIFY));
  EXPECT_EQ(TextOf(UI_TELNOTIFY, "TxtCaption"), "viz");
}

// The shoot of a magazine push task goes first in the shoot list, before that of any other running task.
TEST_F(PushOffers, APushTasksShootComesBeforeAnotherTasks) {
  constexpr int COVER = 9842;
  constexpr int EVERY_KIND = 77002;  // among its many sub-tasks, a three-star shoot of theme 1
  AddOffers(core::TASK_PUSH_ESTIMATE, "covers.json",
            {{COVER, R"({"type": "estimatestar", "cond": {"estimateid": 2, "star": 3}})"}});
  Login(PastGuideSave(Text(R"({"task": {"list": [{"id": )", COVER, R"(, "active": true, "sub": [{"id": 1}]}, {"id": )",
                           EVERY_KIND, R"(, "active": true, "sub": []}]}})")));
  EXPECT_EQ(game().Get<Task>().GetTaskEstimateId(), 2);
}

// While the collection event runs, a magazine task brings one of its lucky stars, and the pop-up of a task without a
// reward shows that alone; a job's task brings none and shows nothing.
TEST_F(PushOffers, AMagazineTaskShowsTheEventItemsItBrought) {
  constexpr int COVER = 9842;
  constexpr int JOB = 9843;
  constexpr int LUCKY_STAR = 1001;
  AddOffers(core::TASK_PUSH_ESTIMATE, "covers.json", {{COVER, R"({"type": "levelup", "cond": 1})"}});
  AddOffers(core::TASK_PUSH_JOB, "jobs.json", {{JOB, R"({"type": "levelup", "cond": 1})"}});
  Login(PastGuideSave(Text(R"({"task": {"list": [{"id": )", COVER, R"(, "active": true, "sub": []}, {"id": )", JOB,
                           R"(, "active": true, "sub": []}]}})")));
  Wait({.seconds = 3});
  ui().CloseOtherWindow();
  Settle();
  const std::string star = core().Get<core::Item>().GetItemSetting(LUCKY_STAR)->name;
  for (const auto& [taskId, lines] :
       {std::pair{COVER, std::vector<std::string>{star + "×1"}}, std::pair{JOB, std::vector<std::string>{}}}) {
    const int held = core().Get<core::Me>().GetItemCount(LUCKY_STAR);
    ASSERT_TRUE(game().Get<Task>().FinishTask(taskId)) << taskId;
    std::vector<std::string> shown;
    for (int step = 0; step < 4 && IsOpen(UI_RECVREWARD); ++step) {
      shown.push_back(TextOf(UI_RECVREWARD, "TxtDesc"));
      Tap("BtnOk");
    }
    EXPECT_EQ(shown, lines) << taskId;
    EXPECT_EQ(core().Get<core::Me>().GetItemCount(LUCKY_STAR), held + Count(lines)) << taskId;
  }
}

// A magazine call offers first the covers whose shoot has not yet reached three stars.
TEST_F(PushOffers, AMagazineCallOffersFirstTheCoversBelowThreeStars) {
  AddOffers(core::TASK_PUSH_ESTIMATE, "covers.json",
            {{9846, R"({"type": "estimatestar", "cond": {"estimateid": 1, "star": 3}})"},
             {9847, R"({"type": "estimatestar", "cond": {"estimateid": 2, "star": 3}})"}});
  Login(PastGuideSave(R"({"estimate": {"history": [{"id": 1, "star": 3}, {"id": 2, "star": 2}]}})"));
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_push", game().Now()); });
  game().Get<Task>().TaskRefresh();
  std::set<int> offered;
  for (int call = 0; call < 20; ++call) {
    const std::optional<PushCallInfo> info = push().RandomTalkInfo(PUSHTASK_TYPE_CALLAGAIN, core::TASK_PUSH_ESTIMATE);
    ASSERT_TRUE(info);
    for (const PushCallInfo::Offer& offer : info->tbTasks) offered.insert(offer.nTaskId);
  }
  EXPECT_EQ(offered, std::set<int>{9847});
}

// A member of VIP 4 and up is first asked whether to work or to date; a choice that finds nothing to offer says so and
// asks again, with only its first answer left, and one that finds offers goes on as a plain call.
TEST_F(PushOffers, AVipChoosesBetweenWorkAndDatesFirst) {
  // The cameo's job brings its star, which makes it work to a member's liking.
  files.AppendTo("/common/job/secret/misc.ini", "\n[star_position]\nlayer=2\nx=0.65\ny=0.25\nstarid=1\n");
  Login(PastGuideSave(R"({"base": {"recharge": 2000}})"));
  Wait({.seconds = 3});
  // The members' daily gifts and the events they open.
  for (int gifts = 0; IsOpen(UI_RECVREWARD) && gifts < 5; ++gifts) Tap("确定");
  ui().CloseOtherWindow();
  Settle();
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_push", game().Now()); });
  game().Get<Task>().TaskRefresh();
  push().Refresh();
  Settle();
  Tap("BtnPortrait");
  EXPECT_EQ(Said(), "HI，我觉得你最近的曝光度不够，你需要增加一些曝光度。");
  EXPECT_EQ(At(UI_PUSHTELDIALOG, "BtnOption1").Content(), "我要去工作");
  EXPECT_EQ(At(UI_PUSHTELDIALOG, "BtnOption2").Content(), "我要去约会");
  EXPECT_FALSE(At(UI_PUSHTELDIALOG, "TxtCost").IsVisible());
  Tap("我要去约会");
  EXPECT_EQ(Said(), "大家都在为电影节做准备，没有空闲，我觉得你也应该去接一些通告");
  EXPECT_TRUE(At(UI_PUSHTELDIALOG, "BtnOption1").IsVisible());
  EXPECT_FALSE(At(UI_PUSHTELDIALOG, "BtnOption2").IsVisible());
  Tap("我要去工作");
  EXPECT_EQ(Said(), "最近有几个通告，想听听吗？");
  EXPECT_TRUE(At(UI_PUSHTELDIALOG, "BtnReply").IsVisible());
  Tap("说来听听");
  EXPECT_EQ(Said(), "有部戏想请你去客串，不限时间。");
}

// A member who works with a star is offered only the jobs that bring one, a goal to finish the job included; with none
// such, the call offers nothing.
TEST_F(PushOffers, AVipsWorkCallOffersOnlyTheJobsThatBringAStar) {
  files.AppendTo("/common/job/secret/misc.ini", "\n[star_position]\nlayer=2\nx=0.65\ny=0.25\nstarid=1\n");
  files.Override("/common/pushtask/pushtasklist_f.csv", "");
  AddOffers(core::TASK_PUSH_JOB, "star_jobs.json",
            {{9850, R"({"type": "finishjob", "cond": 1})"},
             {9851, R"({"type": "finishjob", "cond": 3})"},
             {9852, R"({"type": "levelup", "cond": 1})"}});
  Login(PastGuideSave(R"({"base": {"recharge": 2000}})"));
  Wait({.seconds = 3});
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_push", game().Now()); });
  game().Get<Task>().TaskRefresh();
  std::set<int> offered;
  for (int call = 0; call < 20; ++call) {
    const auto info = push().RandomTalkInfo(PUSHTASK_TYPE_CALLAGAIN, core::TASK_PUSH_JOB, PUSH_CHOICE_WORK);
    ASSERT_TRUE(info);
    for (const PushCallInfo::Offer& offer : info->tbTasks) offered.insert(offer.nTaskId);
  }
  EXPECT_EQ(offered, std::set<int>{9850});
}

// Beside each of the tracker's four slots the panel, hung by its left middle, puts its frame and its arrow; without a
// slot, or with one the tracker lacks, it hides the arrow. Each kind of push has its own title and lines.
TEST_F(PushOffers, ThePanelStandsBesideItsSlotAndTellsItsKind) {
  Login(PastGuideSave());
  Wait({.seconds = 3});
  const struct {
    int slot;
    Number frame, arrow;  // heights, in 768ths
  } slots[] = {{1, 516, 578}, {2, 436, 478}, {3, 356, 378}, {4, 276, 278}};
  for (const auto& [slot, frame, arrow] : slots) {
    SCOPED_TRACE(slot);
    Open(UI_PUSHTASKINFO, {.nIndex = slot});
    EXPECT_EQ(At(UI_PUSHTASKINFO, "").GetPosition(), (host::Point{0, 0.5}));
    EXPECT_EQ(At(UI_PUSHTASKINFO, "").anchor(), (host::Point{0, 0.5})) << "by its left middle";
    const host::Point framed = At(UI_PUSHTASKINFO, "ImgFrame").GetPosition();
    const host::Point pointed = At(UI_PUSHTASKINFO, "ImgArrow").GetPosition();
    EXPECT_DOUBLE_EQ(framed.x, 410.0 / 1024);
    EXPECT_DOUBLE_EQ(framed.y, frame / 768);
    EXPECT_DOUBLE_EQ(pointed.x, 86.0 / 1024);
    EXPECT_DOUBLE_EQ(pointed.y, arrow / 768);
    EXPECT_TRUE(At(UI_PUSHTASKINFO, "ImgArrow").IsVisible());
    ui().CloseWindow(UI_PUSHTASKINFO);
  }
  for (const std::optional<int> slot : {std::optional<int>(), std::optional(0), std::optional(5)}) {
    Open(UI_PUSHTASKINFO, {.nIndex = slot});
    EXPECT_FALSE(At(UI_PUSHTASKINFO, "ImgArrow").IsVisible()) << slot.value_or(-1);
    ui().CloseWindow(UI_PUSHTASKINFO);
  }
  const struct {
    core::PushType type;
    std::string_view title, first, second;
  } kinds[] = {
      {core::TASK_PUSH_JOB, "星星冉冉", "vud会为你准备一些通告活动，增加曝光率。", "致电vud询问是否有新的行程安排。"},
      {core::TASK_PUSH_ESTIMATE, "封面女郎", "viz会给你安排一些杂志拍摄的工作，增加知名度。",
       "致电viz询问杂志拍摄工作。"},
      {core::TASK_PUSH_BABY_JOB, "天天向上", "vud会为你孩子准备一些适合他的通告，增加他的粉丝。",
       "致电vud询问是否有新的通告。"},
  };
  for (const auto& [type, title, first, second] : kinds) {
    SCOPED_TRACE(title);
    Open(UI_PUSHTASKINFO, {.nIndex = 1, .nType = type});
    EXPECT_EQ(At(UI_PUSHTASKINFO, "TxtTitle").Runs(),
              (std::vector<host::TextRun>{{.content = "(每日)", .color = "#FFF710"}, {.content = std::string(title)}}));
    EXPECT_EQ(TextOf(UI_PUSHTASKINFO, "TxtDesc1"), first);
    EXPECT_EQ(TextOf(UI_PUSHTASKINFO, "TxtDesc2"), second);
    ui().CloseWindow(UI_PUSHTASKINFO);
  }
}

// Over an hour left, as when the cooldown's start lies ahead of the clock, the wait is told in hours first.
TEST_F(PushOffers, AWaitOfOverAnHourIsToldInHoursFirst) {
  Login(PastGuideSave(R"({"task": {"push": [{"type": 1, "cd_time": {"week": 2922, "msec": 273600000}}]}})"));
  Wait({.seconds = 3});
  Open(UI_PUSHTASKINFO, {.nIndex = 1, .nType = core::TASK_PUSH_JOB});
  EXPECT_THAT(TextOf(UI_PUSHTASKINFO, "TxtWaiting"), testing::MatchesRegex("等候时间：2小时9分5[0-9]秒"));
}

// The agent's lines fill in the game's placeholders; an unknown one and a lone "&" stay as they are.
TEST_F(PushOffers, TheAgentsLinesFillInThePlaceholders) {
  std::string calls(*files.GetSetting("/common/pushtask/female/agent_jobs.json"));
  files.Override("/common/pushtask/female/agent_jobs.json",
                 ReplaceAll(calls, "最近有几个通告，想听听吗？", "&game@的通告&none@来了 & &game@"));
  Enter();
  push().Refresh();
  Settle();
  Tap("BtnPortrait");
  EXPECT_EQ(Said(), "星途的通告&none@来了 & 星途");
}

// A line too long for the box is shown page by page, each tap on it turning one; its answer waits for the last page.
TEST_F(PushOffers, ALongLineIsShownPageByPage) {
  std::string calls(*files.GetSetting("/common/pushtask/female/agent_jobs.json"));
  std::string line;
  for (int i = 0; i < 12; ++i) line += "最近有几个通告，想听听吗？";
  files.Override("/common/pushtask/female/agent_jobs.json", ReplaceAll(calls, "最近有几个通告，想听听吗？", line));
  Enter();
  push().Refresh();
  Settle();
  Tap("BtnPortrait");
  std::string shown = Said();
  ASSERT_NE(shown, line);
  int pages = 1;
  for (; At(UI_PUSHTELDIALOG, "ImgNext").IsVisible() && pages < 20; ++pages) {
    EXPECT_FALSE(At(UI_PUSHTELDIALOG, "BtnReply").IsVisible());
    Tap("BtnDialog");
    shown += Said();
  }
  EXPECT_GT(pages, 1);
  EXPECT_EQ(shown, line);
  EXPECT_TRUE(At(UI_PUSHTELDIALOG, "BtnReply").IsVisible());
  EXPECT_TRUE(At(UI_PUSHTELDIALOG, "ImgReplyBg").IsVisible());
}

// A star's message comes as a call that shows its first line alone and asks whether to read it: either answer starts
// the task and opens the message once, and only reading opens the message window.
TEST_F(PushOffers, AMessageCallShowsItsFirstLineAndAsksWhetherToReadIt) {
  constexpr int READ = 77921;
  constexpr int IGNORED = 77922;
  for (const int id : {READ, IGNORED}) {
    files.AppendTo("/common/task/tasklist_f.csv", Text(id, ",3,sample/message.json,\n"));
    const auto append = [this](std::string_view path, const Value& entry) {
      Value list = Json(*files.GetSetting(path));
      list.AsList()->push_back(entry);
      files.Override(path, host.world.services.codecs.WriteJson(list));
    };
    append(
        "/common/task/task_condition.json",
        Json(Text(R"({"id": )", id, R"(, "tasktype": 1, "condition": {"accept_property": "message_)", id, R"("}})")));
    append(Text("/common/task/task_content/", id % 100 + 1, ".json"),
           Json(Text(R"({"id": )", id, R"(, "content": {"name": "短信", "getmethod": 1,
                "npctel": {"npcid": 4304, "talkstep": [{"talkmsg": "我给你发了条短信。", "reply": "我看看。"},
                                                       {"talkmsg": "记得回复。", "reply": "好。"}]},
                "subtask": [{"type": "push_message", "desc": "回复助理的短信", "cond": {"msg_id": 101}}]}})")));
  }
  Login(PastGuideSave());
  Wait({.seconds = 3});
  for (const auto& [id, answer] : {std::pair{READ, "查看短信"}, std::pair{IGNORED, "忽略短信"}}) {
    const std::string property = Text("message_", id);
    OnBoth([this, property](core::Core& side) { side.Get<core::Me>().SetTaskProperty(property, game().Now()); });
    game().Get<Task>().TaskRefresh();
    Settle();
    ASSERT_TRUE(IsOpen(UI_TELNOTIFY)) << id;
    Tap("BtnPortrait");
    EXPECT_EQ(Said(), "我给你发了条短信。");
    EXPECT_EQ(At(UI_PUSHTELDIALOG, "BtnOption1").Content(), "查看短信");
    EXPECT_EQ(At(UI_PUSHTELDIALOG, "BtnOption2").Content(), "忽略短信");
    EXPECT_FALSE(At(UI_PUSHTELDIALOG, "TxtCost").IsVisible());
    Tap(answer);
    EXPECT_FALSE(IsOpen(UI_PUSHTELDIALOG));
    ASSERT_TRUE(core().Get<core::Me>().GetTaskInfo(id)) << id;
    EXPECT_EQ(IsOpen(UI_MESSAGE), id == READ) << id;
    ui().CloseOtherWindow();
    Settle();
  }
  EXPECT_EQ(Sent("start_star_msg").size(), 2u) << "once for each call";
}

TEST_F(PushOffers, TheWaitBesideTheTracker) {
  Enter();
  ASSERT_TRUE(game().Get<Client>().PostSync(core::action::ENTER_TASK_CD, core::TASK_PUSH_JOB));
  Open(UI_PUSHTASKINFO, {.nIndex = 1, .nType = core::TASK_PUSH_JOB});
  // Under a minute the minutes still show, as 0.
  EXPECT_THAT(TextOf(UI_PUSHTASKINFO, "TxtWaiting"), testing::StartsWith("等候时间：9分5"));
  EXPECT_TRUE(At(UI_PUSHTASKINFO, "TxtWaiting").IsVisible());
  Wait({.seconds = 555});
  EXPECT_THAT(TextOf(UI_PUSHTASKINFO, "TxtWaiting"), testing::StartsWith("等候时间：0分4"));
  EXPECT_THAT(TextOf(UI_PUSHTASKINFO, "TxtWaiting"), testing::EndsWith("秒"));
  Wait({.seconds = 60});
  EXPECT_FALSE(At(UI_PUSHTASKINFO, "TxtWaiting").IsVisible());
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_PUSHTASKINFO));
  EXPECT_FALSE(ui().IsExclusiveWindowShowed());
}

// The wait is told to the second, a begun second not counted: the minutes show, 0 included, while any whole second
// is left, and in the last second only the seconds; the text goes when the cooldown is over.
TEST_F(PushOffers, TheWaitIsToldInMinutesAndSecondsToTheLastSecond) {
  // Logging in and opening the panel take a second and a little more.
  const std::pair<Number, const char*> waits[] = {
      {0, "等候时间：9分58秒"},  {57, "等候时间：9分1秒"},  {58, "等候时间：9分0秒"},
      {59, "等候时间：8分59秒"}, {538, "等候时间：1分0秒"}, {539, "等候时间：0分59秒"},
      {597, "等候时间：0分1秒"}, {598, "等候时间：0秒"},    {599, nullptr}};
  for (const auto& [seconds, text] : waits) {
    SCOPED_TRACE(seconds);
    Enter();
    ASSERT_TRUE(game().Get<Client>().PostSync(core::action::ENTER_TASK_CD, core::TASK_PUSH_JOB));
    Wait({.seconds = seconds});
    Open(UI_PUSHTASKINFO, {.nIndex = 1, .nType = core::TASK_PUSH_JOB});
    EXPECT_EQ(At(UI_PUSHTASKINFO, "TxtWaiting").IsVisible(), text != nullptr);
    if (text) EXPECT_EQ(TextOf(UI_PUSHTASKINFO, "TxtWaiting"), text);
  }
}

// Beside the tracker's button of its type, frame and arrow alike; opened from elsewhere, without the arrow.
TEST_F(PushOffers, ThePanelStandsBesideTheTrackerButton) {
  Enter();
  const std::pair<Number, Number> places[] = {{516, 578}, {436, 478}, {356, 378}, {276, 278}};
  for (int slot = 1; slot <= 4; ++slot) {
    Open(UI_PUSHTASKINFO, {.nIndex = slot, .nType = core::TASK_PUSH_JOB});
    const auto [frame, arrow] = places[slot - 1];
    EXPECT_EQ(At(UI_PUSHTASKINFO, "ImgFrame").GetPosition(), (host::Point{410.0 / 1024, frame / 768})) << slot;
    EXPECT_EQ(At(UI_PUSHTASKINFO, "ImgArrow").GetPosition(), (host::Point{86.0 / 1024, arrow / 768})) << slot;
    EXPECT_TRUE(At(UI_PUSHTASKINFO, "ImgArrow").IsVisible()) << slot;
    Tap("BtnClose");
  }
  Open(UI_PUSHTASKINFO, {.nType = core::TASK_PUSH_JOB});
  EXPECT_FALSE(At(UI_PUSHTASKINFO, "ImgArrow").IsVisible());
}

// Each type's panel names its daily task and what its agent does, and offers to call only outdoors.
TEST_F(PushOffers, EachTypesPanelSaysWhatItsCallIsFor) {
  Enter();
  const struct {
    core::PushType type;
    std::string title;
    std::string first;
    std::string second;
  } types[] = {
      {core::TASK_PUSH_JOB, "星星冉冉", "vud会为你准备一些通告活动，增加曝光率。", "致电vud询问是否有新的行程安排。"},
      {core::TASK_PUSH_ESTIMATE, "封面女郎", "viz会给你安排一些杂志拍摄的工作，增加知名度。",
       "致电viz询问杂志拍摄工作。"},
      {core::TASK_PUSH_BABY_JOB, "天天向上", "vud会为你孩子准备一些适合他的通告，增加他的粉丝。",
       "致电vud询问是否有新的通告。"},
  };
  for (const auto& [type, title, first, second] : types) {
    Open(UI_PUSHTASKINFO, {.nIndex = 1, .nType = type});
    EXPECT_EQ(At(UI_PUSHTASKINFO, "TxtTitle").Runs(), (std::vector<host::TextRun>{{"(每日)", "#FFF710"}, {title}}));
    EXPECT_EQ(TextOf(UI_PUSHTASKINFO, "TxtDesc1"), first);
    EXPECT_EQ(TextOf(UI_PUSHTASKINFO, "TxtDesc2"), second);
    // The new world is outdoors.
    EXPECT_TRUE(At(UI_PUSHTASKINFO, "BtnCallAgain").IsVisible());
    EXPECT_FALSE(At(UI_PUSHTASKINFO, "TxtIndoor").IsVisible());
    Tap("BtnClose");
  }
  game().Get<Scene>().LoadScene("agent_office");
  Wait({.seconds = 5});
  ui().CloseOtherWindow();
  Open(UI_PUSHTASKINFO, {.nIndex = 1, .nType = core::TASK_PUSH_JOB});
  EXPECT_FALSE(At(UI_PUSHTASKINFO, "BtnCallAgain").IsVisible());
  EXPECT_TRUE(At(UI_PUSHTASKINFO, "TxtIndoor").IsVisible());
}

// Each column of an offer file is read under its name; a type that is no push type, or no round to offer, is refused.
TEST(PushOfferFiles, EveryColumnIsReadUnderItsNameAndBrokenFilesAreRefused) {
  using test::ColumnsLost;
  using test::RowError;
  EXPECT_THAT(ColumnsLost<PushOfferCase>(Json(R"({"task": 5, "talk": "t", "answer": {"accept": "a", "reject": "r"},
      "accept_talk": "at", "accept_answer": "aa"})")),
              testing::IsEmpty());
  const std::string lines = R"({"txt": ["一", "二"]})";
  const std::string file =
      Text(R"({"randomtask": 2, "maxround": 3, "case": [{"task": 5}], "call_talk": )", lines, R"(, "call_answer": )",
           lines, R"(, "accept_talk": )", lines, R"(, "accept_answer": )", lines, R"(, "loop_over": )", lines,
           R"(, "loop_over_answer": {"accept": "a", "reject": "r"}, "reject_talk": )", lines, R"(, "reject_answer": )",
           lines, "}");
  EXPECT_THAT(ColumnsLost<PushOfferSetting>(Json(file), {"case"}), testing::IsEmpty()) << "the case is read above";
  EXPECT_EQ(RowError<PushOfferSetting>(Json(R"({"randomtask": 3})")), "");
  EXPECT_EQ(RowError<PushOfferSetting>(Json(R"({"randomtask": 4})")), "row: randomtask: not one of the known values");
  EXPECT_EQ(RowError<PushOfferSetting>(Json(R"({"randomtask": 1, "maxround": 1})")), "");
  EXPECT_EQ(RowError<PushOfferSetting>(Json(R"({"randomtask": 1, "maxround": 0})")), "row: maxround: below 1");
}

// A call that brings no offer hangs up at the player's answer, with no task taken; calling again, once the wait is
// paid for.
TEST_F(PushOffers, ACallWithoutOffersHangsUpAtTheAnswer) {
  Enter();
  ui().CloseOtherWindow();
  struct Case {
    PushCallInfo::Opening opening;
    std::string_view answer;
    size_t paid;
  };
  const Case cases[] = {
      {{{"有几个通告", "说来听听", ""}}, "说来听听", 0},
      {{{"还在等吗", "马上要", "再等等"}, PUSHTASK_TYPE_CALLAGAIN, 0}, "马上要", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    std::optional<CallResult> ended;
    const size_t paid = Sent("cancel_task_cd").size();
    const PushCallInfo call{.nRandom = core::TASK_PUSH_JOB, .nPushType = core::TASK_PUSH_JOB, .tbOpening = c.opening};
    Open(UI_PUSHTELDIALOG,
         {.tbDialogInfo = call, .fnCallback = [&ended](const CallResult& result) { ended = result; }});
    ASSERT_EQ(Said(), c.opening.sTalkMsg);
    Tap(c.answer);
    EXPECT_EQ(Sent("cancel_task_cd").size(), paid + c.paid);
    EXPECT_FALSE(IsOpen(UI_PUSHTELDIALOG));
    ASSERT_TRUE(ended);
    EXPECT_FALSE(ended->nTaskId);
    EXPECT_FALSE(ended->nChoice);
  }
}

}  // namespace
}  // namespace perlan::client
