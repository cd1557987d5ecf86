#include "client/estimate/estimate.h"
#include "client/estimate/windows.h"
#include "client/guild/guild.h"
#include "client/guild/windows.h"
#include "client/main_screen/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/scene/windows.h"
#include "client/star/windows.h"
#include "client/task/task.h"
#include "client/task/windows.h"
#include "client/task_guide/task_guide.h"
#include "core/guild/guild.h"
#include "core/job/record.h"
#include "core/me/me.h"
#include "core/task/record.h"
#include "support/client/job_journey.h"

namespace perlan::client {
namespace {

constexpr int PHONE_TASK = 77001;

class Navigation : public Journey {
 protected:
  void Enter() {
    Login(PastGuideSave());
    Wait({.seconds = 3});
    OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_phone_call", game().Now()); });
    ASSERT_TRUE(game().Get<Task>().StartTask(PHONE_TASK));
    Settle();
  }
  TaskGuide& guide() { return game().Get<TaskGuide>(); }
  std::string Here() { return game().Get<Scene>().GetCurrentScene(); }
};

TEST_F(Navigation, LeadsAcrossTwoCitiesToTheNpc) {
  Enter();
  ASSERT_EQ(Here(), "sh_new_world");
  // The tracker has opened the detail of the task just started; pressing its button again closes it.
  ASSERT_TRUE(IsOpen(UI_TASKINFO));
  Tap("BtnTask1");
  EXPECT_FALSE(IsOpen(UI_TASKINFO));
  Tap("BtnTask1");
  Tap("BtnTaskGuide");
  EXPECT_FALSE(IsOpen(UI_TASKINFO));
  EXPECT_EQ(guide().GetCurGuideTask(), PHONE_TASK);
  EXPECT_EQ(guide().GetGuideNextScene(false), "bj_wangfujing");
  EXPECT_THAT(Screen(), HasSubstr("marks: guide_down_arrows"));
  // A load of the same scene clears the arrow, and the next step places it anew.
  game().Get<Scene>().LoadScene("sh_new_world");
  Wait({.seconds = 4});
  EXPECT_THAT(Screen(), HasSubstr("marks: guide_down_arrows"));
  // A talk pauses it: no arrow while the dialogue is open, and it is back once the dialogue closes.
  Tap("npc/4306");
  ASSERT_TRUE(IsOpen(UI_CHAT));
  Settle();
  EXPECT_THAT(Screen(), Not(HasSubstr("guide_down_arrows")));
  ui().CloseWindow(UI_CHAT);
  Settle();
  EXPECT_THAT(Screen(), HasSubstr("marks: guide_down_arrows"));
  // The pause that an order list makes keeps it away in every frame, until it is lifted.
  guide().ClearGuide(true);
  Settle();
  EXPECT_THAT(Screen(), Not(HasSubstr("guide_down_arrows")));
  guide().RemoveIntermit();
  Settle();
  EXPECT_THAT(Screen(), HasSubstr("marks: guide_down_arrows"));
  Tap("机场");
  EXPECT_THAT(Screen(), HasSubstr("北京·王府井 <guide_left_arrows>"));
  Tap("list/2");
  Wait({.seconds = 10});
  ASSERT_EQ(Here(), "bj_wangfujing");

  // The talk has a price.
  Tap("npc/3");
  EXPECT_THAT(Screen(), HasSubstr("想打听消息？这可不便宜。"));
  const Number diamonds = base().nMoney2;
  Tap("请你喝杯咖啡");
  Settle();
  EXPECT_EQ(base().nMoney2, diamonds - 5);
  EXPECT_FALSE(core().Get<core::Me>().GetTaskInfo(PHONE_TASK)->FindOpen(1));

  // Navigation goes on with the bubbles back in Shanghai, and says nothing of the change.
  Wait({.seconds = 2});
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(guide().GetCurGuideInfo().nSubTaskId, 2);
  EXPECT_EQ(guide().GetGuideNextScene(false), "sh_new_world");
  guide().StopGuide();
  EXPECT_FALSE(guide().GetCurGuideTask());
  EXPECT_THAT(Screen(), Not(HasSubstr("guide_down_arrows")));
}

TEST_F(Navigation, AKindItCannotLeadToEndsItOnTheFirstStep) {
  Enter();
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_every_kind", game().Now()); });
  ASSERT_TRUE(game().Get<Task>().StartTask(77002));
  EXPECT_FALSE(guide().StartGuide(77002));
  EXPECT_EQ(BoxText(), "当前任务尚未开启引导功能，敬请期待！");
  EXPECT_FALSE(guide().GetCurGuideTask());
}

// A guided talk names no shoot to estimate. A task not under way, or over, is not led to, and whatever guide ran ends.
TEST_F(Navigation, ATaskNotUnderWayIsNotLedTo) {
  Enter();
  ASSERT_TRUE(guide().StartGuide(PHONE_TASK));
  EXPECT_EQ(guide().GetGuideEstimateId(), std::nullopt) << "its talk is no shoot";
  ASSERT_FALSE(core().Get<core::Me>().GetTaskInfo(77002));
  EXPECT_FALSE(guide().StartGuide(77002));
  EXPECT_FALSE(guide().GetCurGuideTask());
  // Nor is one that is over.
  ASSERT_TRUE(guide().StartGuide(PHONE_TASK));
  ASSERT_TRUE(core().Get<core::Me>().GetTaskInfo(100001));
  ASSERT_FALSE(core().Get<core::Me>().GetTaskInfo(100001)->bActive);
  EXPECT_FALSE(guide().StartGuide(100001));
  EXPECT_FALSE(guide().GetCurGuideTask());
  EXPECT_EQ(BoxText(), "");
}

TEST_F(Navigation, AlreadyThereAtTheBubbles) {
  Enter();
  ASSERT_TRUE(game().Get<Task>().SelectDialogTask(PHONE_TASK, 1, 1));
  Settle();
  ASSERT_TRUE(guide().StartGuide(PHONE_TASK));
  EXPECT_EQ(BoxText(), "点击当前场景中的气泡完成子任务！");
}

TEST_F(Navigation, SwitchedOffInThePreferences) {
  Enter();
  ASSERT_TRUE(guide().StartGuide(PHONE_TASK));
  game().Get<Client>().GetSystemSetting().task_guide = false;
  Settle();
  EXPECT_FALSE(guide().GetCurGuideTask());
}

// Tasks of one sub-task each, to be guided to: each kind leads to its own place, or says why it can't.
class GuidedKinds : public JobJourney {
 protected:
  // A task of the player's own, accepted under the property "guided_<id>", with that one sub-task. Before the start.
  void AddTask(int id, std::string_view subtask) {
    files.AppendTo("/common/task/tasklist_f.csv", Text(id, ",3,sample/guided.json,\n"));
    const auto append = [this](std::string_view path, const Value& entry) {
      Value list = Json(*files.GetSetting(path));
      list.AsList()->push_back(entry);
      files.Override(path, host.world.services.codecs.WriteJson(list));
    };
    append("/common/task/task_condition.json",
           Json(Text(R"({"id": )", id, R"(, "tasktype": 1, "condition": {"accept_property": "guided_)", id, R"("}})")));
    // A task's content lies in the file of its id's bucket.
    append(
        Text("/common/task/task_content/", id % 100 + 1, ".json"),
        Json(Text(R"({"id": )", id, R"(, "content": {"name": "引导", "getmethod": 1, "subtask": [)", subtask, "]}}")));
  }

  // Starts the task and its navigation: whether the start took, and the box it showed.
  std::pair<bool, std::string> Guide(int id) {
    if (!core().Get<core::Me>().GetTaskInfo(id)) {
      OnBoth([&](core::Core& side) { side.Get<core::Me>().SetTaskProperty(Text("guided_", id), game().Now()); });
      EXPECT_TRUE(game().Get<Task>().StartTask(id));
    }
    Settle();
    ui().CloseOtherWindow();
    const bool started = game().Get<TaskGuide>().StartGuide(id);
    const std::string box = BoxText();
    if (!box.empty()) CloseBox();
    return {started, box};
  }

  // The navigation's arrows in the scene: layer, x and y.
  std::vector<std::tuple<int, Number, Number>> Arrows() const {
    std::vector<std::tuple<int, Number, Number>> arrows;
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.content == "image/ui/guide/guide_down_arrows")
        arrows.emplace_back(thing.spot.layer, thing.spot.x, thing.spot.y);
    }
    return arrows;
  }
};

TEST_F(GuidedKinds, EachKindLeadsToItsPlaceOrSaysWhy) {
  AddTask(77901, R"({"type": "second_baby", "cond": 1})");
  AddTask(77902, R"({"type": "interview", "cond": 1})");
  AddTask(77903, R"({"type": "stardate", "cond": {"starid": 0}})");
  AddTask(77904, R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 3, "scene": "bj_wangfujing", "posid": 1},
                                                  "talkstep": [{"talkmsg": "你好", "answer": [{"txt": "你好"}]}]}})");
  AddTask(77905, R"({"type": "stardate", "cond": {"starid": 99}})");
  AddTask(77913, "");
  Login(PastGuideSave());
  Wait({.seconds = 3});
  EXPECT_EQ(Guide(77913), (std::pair<bool, std::string>{false, "没有找到未完成的子任务！"}));
  EXPECT_FALSE(game().Get<TaskGuide>().GetCurGuideTask());
  // A star with no place to date.
  EXPECT_EQ(Guide(77905), (std::pair<bool, std::string>{false, "没有找到可以约会的场景！"}));
  EXPECT_EQ(Guide(77901), (std::pair<bool, std::string>{false, "当前任务类型尚未开放任务引导，敬请期待！"}));
  EXPECT_EQ(Guide(77902), (std::pair<bool, std::string>{false, "您需要加入学院才能参加星访谈（通过菜单-学院加入）"}));
  // A date with any star leads to the restaurant, by way of Wangfujing, where it is done by dating.
  EXPECT_EQ(Guide(77903), (std::pair<bool, std::string>{true, ""}));
  EXPECT_EQ(game().Get<TaskGuide>().GetGuideNextScene(false), "bj_wangfujing");
  game().Get<TaskGuide>().StopGuide();
  game().Get<Scene>().LoadScene("bj_restaurant");
  Wait({.seconds = 5});
  EXPECT_EQ(Guide(77903), (std::pair<bool, std::string>{true, "您已经在约会场景中，约会完成即可！"}));
  game().Get<TaskGuide>().StopGuide();
  game().Get<Scene>().LoadScene("bj_wangfujing");
  Wait({.seconds = 5});
  const std::size_t pans = host.scenes.pans.size();
  EXPECT_EQ(Guide(77904), (std::pair<bool, std::string>{true, "您已经在北京·王府井，与角色对话即可完成任务。"}));
  // At the next steps the camera pans once to the NPC's task position, the first of the street's (4, 0.6, 0.1); no
  // arrow is placed.
  Wait({.seconds = 2});
  ASSERT_EQ(host.scenes.pans.size(), pans + 1);
  EXPECT_NEAR(host.scenes.pans.back().x, 0.6, 1e-9);
  EXPECT_NEAR(host.scenes.pans.back().y, 0.1 + 0.6182 * 0.6, 1e-9) << "its mouth, of a figure 0.6 high";
  EXPECT_TRUE(Arrows().empty());
}

// A place in a city above the player's level or fame is not led to: the first step says which she lacks and where,
// and the guide stops.
TEST_F(GuidedKinds, APlaceAboveHerLevelOrFameSaysWhichSheLacksAndStops) {
  files.AppendTo("/client/traffic/scene.csv", "sh_nanjing_road,40,\nbj_wangfujing,,20\n");
  AddTask(77905, R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 4307, "scene": "sh_nanjing_road", "posid": 1},
                                                  "talkstep": [{"talkmsg": "你好", "answer": [{"txt": "你好"}]}]}})");
  AddTask(77906, R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 3, "scene": "bj_wangfujing", "posid": 1},
                                                  "talkstep": [{"talkmsg": "你好", "answer": [{"txt": "你好"}]}]}})");
  Login(PastGuideSave());
  Wait({.seconds = 3});
  ASSERT_NE(game().Get<Scene>().GetCurrentScene(), "sh_nanjing_road");
  ASSERT_NE(game().Get<Scene>().GetCurrentScene(), "bj_wangfujing");
  EXPECT_EQ(Guide(77905), (std::pair<bool, std::string>{false, "您当前的等级不足，无法到达上海·南京路"}));
  EXPECT_FALSE(game().Get<TaskGuide>().GetCurGuideTask()) << "the guide stops";
  EXPECT_EQ(Guide(77906), (std::pair<bool, std::string>{false, "您当前的名望不足，无法到达北京·王府井"}));
  EXPECT_FALSE(game().Get<TaskGuide>().GetCurGuideTask()) << "the guide stops";
}

// Nobody stands at the task position of a talk in this very street: each step loads the street again, which places
// its task NPCs anew, and says nothing.
TEST_F(GuidedKinds, ATalkWithNobodyAtItsPlaceLoadsTheStreetAgain) {
  AddTask(77802, R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 99999, "scene": "bj_wangfujing", "posid": 1},
                                                  "talkstep": [{"talkmsg": "你好", "answer": [{"txt": "你好"}]}]}})");
  Login(PastGuideSave());
  game().Get<Scene>().LoadScene("bj_wangfujing");
  Wait({.seconds = 5});
  const int loads = game().Get<Scene>().GetLoadSceneCount();
  EXPECT_EQ(Guide(77802), (std::pair<bool, std::string>{true, ""}));
  const int reloaded = game().Get<Scene>().GetLoadSceneCount();
  EXPECT_GT(reloaded, loads);
  Wait({.seconds = 5});
  EXPECT_GT(game().Get<Scene>().GetLoadSceneCount(), reloaded) << "and again once that load is over";
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "bj_wangfujing");
  EXPECT_EQ(game().Get<TaskGuide>().GetCurGuideTask(), 77802);
}

// A member's star interview is booked on the academy's screens, which navigation marks; it leads nowhere.
TEST_F(GuidedKinds, AMembersInterviewIsBookedOnTheAcademysScreens) {
  AddTask(77912, R"({"type": "interview", "cond": 1})");
  Login(PastGuideSave(R"({"base": {"level": 20}})"));
  Wait({.seconds = 3});
  ASSERT_TRUE(game().Get<Guild>().RequestJoinGuild("903001"));
  Settle();
  EXPECT_EQ(Guide(77912), (std::pair<bool, std::string>{true, ""}));
  EXPECT_TRUE(game().Get<TaskGuide>().GetGuideInterviewStatus());
  EXPECT_FALSE(game().Get<TaskGuide>().GetGuideNextScene(false));

  // Once booked, the interview is held in the studio in Wudaokou, where navigation leads, but not while the academy's
  // screens are open. The studio's door takes its destination only as the street is loaded, so no way there is known:
  // each step that looks for one says so in the log.
  game().Get<Scene>().LoadScene("bj_wudaokou");
  Wait({.seconds = 5});
  const auto lookedFor = [this] {
    return std::ranges::count(log.warnings, "任务引导：从bj_wudaokou未找到去studio_live的路线");
  };
  const std::optional<core::InterviewTheme> theme = game().Get<Guild>().GetCurThemeInfo();
  ASSERT_TRUE(theme);
  Open(UI_GUILD_VIEW, {.nCount = 12, .nYesterdayCount = 26});
  ASSERT_TRUE(game().Get<Guild>().StartInterview(theme->id));
  Settle();
  CloseBox();
  Wait({.seconds = 2});
  ASSERT_TRUE(IsOpen(UI_GUILD_VIEW));
  EXPECT_TRUE(game().Get<TaskGuide>().GetGuideInterviewStatus());
  EXPECT_EQ(lookedFor(), 0);
  ui().CloseOtherWindow();
  Open(UI_GUILD_HOME);
  Wait({.seconds = 2});
  ASSERT_TRUE(IsOpen(UI_GUILD_HOME));
  EXPECT_TRUE(game().Get<TaskGuide>().GetGuideInterviewStatus());
  EXPECT_EQ(lookedFor(), 0);
  ui().CloseOtherWindow();
  Wait({.seconds = 2});
  EXPECT_FALSE(game().Get<TaskGuide>().GetGuideInterviewStatus());
  EXPECT_GE(lookedFor(), 1);
  EXPECT_EQ(game().Get<TaskGuide>().GetCurGuideTask(), 77912);
}

// A held job whose studio is entered from no known scene holds up no other: the agent books the job led to.
TEST_F(GuidedKinds, AHeldJobWithoutAWayToItsStudioLeavesTheAgentToBook) {
  constexpr int ORDER = 77911;
  const std::string studios = "/client/job/studio.json";
  files.Override(studios, ReplaceAll(*files.GetSetting(studios), R"("hk_kowloon")", R"("hk_nowhere")"));
  AddTask(ORDER, R"({"type": "orderjob", "cond": 4})");
  Enter();
  Book("凤仪天下");
  EXPECT_EQ(Guide(ORDER), (std::pair<bool, std::string>{true, ""}));
  EXPECT_EQ(game().Get<TaskGuide>().GetCurGuideInfo().nJobId, 4);
}

// A held job that the job descriptions lack has no studio to lead to: a sub-task of another job is refused without a
// word, a sub-task of any job leads to the agent's desk, or to the agent once its script is read, and a booking isn't
// held up.
TEST_F(GuidedKinds, AHeldJobThatTheDescriptionsLackHasNoStudioToLeadTo) {
  constexpr int ORDER = 77911;
  constexpr int ANY_JOB = 77912;
  constexpr int CITY_LIGHTS = 77913;
  const std::string descs = "/common/job/jobdesc.csv";
  std::string rows = *files.GetSetting(descs);
  const std::size_t secret = rows.find("\n1,secret,") + 1;
  rows.erase(secret, rows.find('\n', secret) + 1 - secret);
  files.Override(descs, rows);
  AddTask(ORDER, R"({"type": "orderjob", "cond": 4})");
  AddTask(ANY_JOB, R"({"type": "finishjob", "cond": 0})");
  AddTask(CITY_LIGHTS, R"({"type": "finishjob", "cond": 4})");
  const struct {
    std::string held;  // the saved job
    int task;
    bool started;
    std::optional<GuideStatus> status;  // absent where the guide doesn't start
  } cases[] = {
      {R"({"id": 1})", CITY_LIGHTS, false, std::nullopt},
      {R"({"id": 1})", ANY_JOB, true, GUIDE_STATUS_CLICK_READ_TEXT},
      {R"({"id": 1, "star": 1})", ANY_JOB, true, GUIDE_STATUS_CLICK_AGENT_POP},
      {R"({"id": 1})", ORDER, true, GUIDE_STATUS_CLICK_AGENT_POP},
  };
  for (const auto& [held, task, started, status] : cases) {
    SCOPED_TRACE(Text(held, " ", task));
    Login(PastGuideSave(Text(R"({"scene": "agent_office", "job": {"current": )", held, "}}")));
    Wait({.seconds = 5});
    ASSERT_TRUE(core().Get<core::Me>().GetCurrentJob());
    ASSERT_EQ(game().Get<Job>().GetJobName(1), "");
    EXPECT_EQ(Guide(task), (std::pair<bool, std::string>{started, ""}));
    EXPECT_EQ(game().Get<TaskGuide>().GetCurGuideInfo().nStatus, status);
    Logout();
  }
}

// A job is led to by way of the agent, who books it, and the script on his desk, which the player reads before the
// shoot; while one job is held a sub-task of another is refused with the way to the held one's studio.
TEST_F(GuidedKinds, AJobIsLedToByTheAgentAndTheScriptOnHisDesk) {
  constexpr int ORDER = 77911;
  constexpr int ANY_JOB = 77912;
  constexpr int CITY_LIGHTS = 77913;
  AddTask(ORDER, R"({"type": "orderjob", "cond": 4})");
  AddTask(ANY_JOB, R"({"type": "finishjob", "cond": 0})");
  AddTask(CITY_LIGHTS, R"({"type": "finishjob", "cond": 4})");
  Enter();
  const auto status = [this] { return game().Get<TaskGuide>().GetCurGuideInfo().nStatus; };
  EXPECT_EQ(Guide(ORDER), (std::pair<bool, std::string>{true, ""}));
  EXPECT_EQ(status(), GUIDE_STATUS_CLICK_AGENT_POP);
  EXPECT_EQ(Arrows(), (std::vector<std::tuple<int, Number, Number>>{{2, 0.39799, 0.68039}}));
  EXPECT_EQ(game().Get<TaskGuide>().GetCurGuideInfo().nJobId, 4);
  // The agent's list puts the job led to first, its button flickering, and the others after it in their order.
  const std::vector<core::JobEntry> plain = game().Get<Job>().GetOrderList();
  ASSERT_NE(RowOf("城市之光"), 0);
  Tap("npc/78002");
  Tap("接拍影视剧");
  ASSERT_TRUE(IsOpen(UI_ORDERJOB));
  constexpr int TITLE = 3, FLICKER = 27;
  const standin::Control& rows = At(UI_ORDERJOB, "TbvJobList");
  ASSERT_EQ(rows.Cells().size(), plain.size());
  EXPECT_EQ(rows.Layer(0, TITLE).Words(), "城市之光");
  EXPECT_EQ(rows.Layer(0, FLICKER).Picture(), "image/ui/guide/icon_flicker");
  EXPECT_EQ(rows.Layer(1, TITLE).Words(), game().Get<Job>().GetJobName(plain[0].id));
  EXPECT_EQ(rows.Layer(1, FLICKER).Picture(), "");
  ui().CloseWindow(UI_ORDERJOB);
  game().Get<TaskGuide>().StopGuide();

  Book("凤仪天下");
  const std::string refused = "请先前往“香港·九龙”完成拍摄凤仪天下";  // the way into its studio
  EXPECT_EQ(Guide(ORDER), (std::pair<bool, std::string>{false, refused}));
  EXPECT_EQ(Guide(CITY_LIGHTS), (std::pair<bool, std::string>{false, refused}));
  // The script not yet read: the arrow stands over the desk, and the camera stays where it is.
  const std::size_t pans = host.scenes.pans.size();
  EXPECT_EQ(Guide(ANY_JOB), (std::pair<bool, std::string>{true, ""}));
  EXPECT_EQ(status(), GUIDE_STATUS_CLICK_READ_TEXT);
  EXPECT_EQ(Arrows(), (std::vector<std::tuple<int, Number, Number>>{{3, 0.26015, 0.619531}}));
  EXPECT_EQ(host.scenes.pans.size(), pans);
  game().Get<TaskGuide>().StopGuide();

  Tap("pop/0");
  Tap("BtnClose");
  EXPECT_EQ(Guide(ANY_JOB), (std::pair<bool, std::string>{true, ""}));
  EXPECT_EQ(game().Get<TaskGuide>().GetGuideNextScene(false), "bj_wangfujing");
  EXPECT_THAT(Arrows(), testing::Not(testing::Contains(std::tuple<int, Number, Number>{3, 0.26015, 0.619531})));
  // The job given up, the way out gives place to the agent's arrow.
  ASSERT_EQ(Arrows().size(), 1u);
  ASSERT_TRUE(game().Get<Job>().QuitJob());
  Settle();
  EXPECT_EQ(status(), GUIDE_STATUS_CLICK_AGENT_POP);
  EXPECT_EQ(Arrows(), (std::vector<std::tuple<int, Number, Number>>{{2, 0.39799, 0.68039}}));
}

// The sheet's last line clears the navigation's arrow: the next step places it anew at the way out, and pans the
// camera to it again.
TEST_F(GuidedKinds, TheScriptsLastLineStartsTheWayOutAfresh) {
  constexpr int ANY_JOB = 77912;
  AddTask(ANY_JOB, R"({"type": "finishjob", "cond": 0})");
  Enter();
  Book("凤仪天下");
  ASSERT_EQ(Guide(ANY_JOB), (std::pair<bool, std::string>{true, ""}));
  Tap("pop/0");
  Tap("BtnBackground");
  const std::vector<std::tuple<int, Number, Number>> wayOut = Arrows();
  ASSERT_EQ(wayOut.size(), 1u);
  const std::size_t pans = host.scenes.pans.size();
  Tap("BtnBackground");
  Settle();
  EXPECT_EQ(Arrows(), wayOut);
  EXPECT_EQ(host.scenes.pans.size(), pans + 1);
  Tap("BtnBackground");
  Settle();
  EXPECT_EQ(host.scenes.pans.size(), pans + 1) << "a tap past the last line changes nothing";
}

// With the script of the job held read and the player in its studio, the guide tells her to shoot it there.
TEST_F(GuidedKinds, AJobWhoseStudioSheIsInIsShotThere) {
  constexpr int ANY_JOB = 77912;
  AddTask(ANY_JOB, R"({"type": "finishjob", "cond": 0})");
  Enter();
  Book("凤仪天下");
  Tap("pop/0");
  Tap("BtnClose");
  const core::JobRecord* job = core().Get<core::Me>().GetCurrentJob();
  ASSERT_TRUE(job && job->tbScript);
  const std::optional<std::string> studio = game().Get<Job>().GetJobScene(job->nJobId);
  ASSERT_TRUE(studio);
  game().Get<Scene>().LoadScene(*studio);
  Wait({.seconds = 5});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), *studio);
  EXPECT_EQ(Guide(ANY_JOB), (std::pair<bool, std::string>{true, "您已经在凤仪天下片场，拍摄完成即可。"}));
}

// A date or a party held elsewhere is to be finished first; in their own scene the player is told to go on there.
TEST_F(GuidedKinds, ADateOrAPartyHeldElsewhereComesFirst) {
  AddTask(77931, R"({"type": "stardate", "cond": {"starid": 1}})");
  AddTask(77932, R"({"type": "stardate", "cond": {"starid": 2}})");
  AddTask(77933, R"({"type": "finishparty", "cond": 1})");
  AddTask(77934, R"({"type": "finishparty", "cond": 3})");
  AddTask(77935, R"({"type": "stardate", "cond": {"starid": 0}})");
  // A date with the second star runs in the bar.
  Login(PastGuideSave(R"({"scene": "bj_restaurant", "date": {"current": {"spot": 2, "id": 2, "favor_lv": 1,
                                                                          "time": {"week": 2922, "msec": 266000000}}}})"));
  Wait({.seconds = 5});
  EXPECT_EQ(Guide(77931), (std::pair<bool, std::string>{false, "请先前往“北京·夜色酒吧”完成约会！"}));
  // Her own first spot is the restaurant; a date with any star takes the one that runs.
  EXPECT_EQ(Guide(77932), (std::pair<bool, std::string>{true, "您已经在和陆星河的约会场景中，约会完成即可！"}));
  game().Get<TaskGuide>().StopGuide();
  EXPECT_EQ(Guide(77935), (std::pair<bool, std::string>{true, "您已经在约会场景中，约会完成即可！"}));
  game().Get<TaskGuide>().StopGuide();

  EXPECT_EQ(Guide(77933), (std::pair<bool, std::string>{true, ""})) << "no party held: on the way to the Waldorf";
  game().Get<TaskGuide>().StopGuide();
  game().Get<Scene>().LoadScene("sh_waldorf");
  Wait({.seconds = 5});
  EXPECT_EQ(Guide(77933), (std::pair<bool, std::string>{true, "您已经在派对场景中，参加完成即可！"}));
  game().Get<TaskGuide>().StopGuide();
  // The charity dinner becomes the first party the player may join.
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("party_3", game().Now()); });
  EXPECT_EQ(Guide(77933), (std::pair<bool, std::string>{false, "请先前往“上海·思南公馆”完成派对！"}));
  game().Get<Scene>().LoadScene("sh_sinan_mansions");
  Wait({.seconds = 5});
  EXPECT_EQ(Guide(77934), (std::pair<bool, std::string>{true, "您已经在慈善晚宴内，参加完成即可！"}));
}

// Two places have an arrow of their own, the magazine's manager once the guide is over and Osaka's lucky cat; a
// message sub-task opens its message and ends the navigation.
TEST_F(GuidedKinds, TheManagerTheLuckyCatAndAMessage) {
  AddTask(77921, R"({"type": "estimate", "cond": 3})");
  AddTask(77922, R"({"type": "lucky_cat", "cond": 1})");
  AddTask(77923, R"({"type": "push_message", "desc": "回复助理的短信", "cond": {"msg_id": 101}})");
  Login(PastGuideSave(R"({"scene": "sh_magazine"})"));
  Wait({.seconds = 5});
  const auto status = [this] { return game().Get<TaskGuide>().GetCurGuideInfo().nStatus; };
  const std::size_t pans = host.scenes.pans.size();
  EXPECT_EQ(Guide(77921), (std::pair<bool, std::string>{true, ""}));
  EXPECT_EQ(status(), GUIDE_STATUS_CLICK_MANAGER_POP);
  ASSERT_EQ(host.scenes.pans.size(), pans + 1);
  EXPECT_NEAR(host.scenes.pans.back().x, 0.789098, 1e-9);
  EXPECT_NEAR(host.scenes.pans.back().y, 0.044922 + 0.6182 * 0.6, 1e-9) << "the manager's mouth";
  EXPECT_EQ(Arrows(), (std::vector<std::tuple<int, Number, Number>>{{5, 0.75709, 0.81039}}));
  const auto arrowId = [this] {
    std::vector<host::SceneId> ids;
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.content == "image/ui/guide/guide_down_arrows") ids.push_back(id);
    }
    return ids;
  };
  const std::vector<host::SceneId> arrow = arrowId();
  Wait({.seconds = 2});
  EXPECT_EQ(host.scenes.pans.size(), pans + 1) << "the camera is taken there once, and left to the player then";
  EXPECT_EQ(arrowId(), arrow) << "the arrow stays as it was put";
  game().Get<TaskGuide>().StopGuide();

  game().Get<Scene>().LoadScene("japan_osaka");
  Wait({.seconds = 5});
  EXPECT_EQ(Guide(77922), (std::pair<bool, std::string>{true, ""}));
  EXPECT_EQ(status(), GUIDE_STATUS_CLICK_LUCKY_CAT);
  ASSERT_EQ(Arrows().size(), 1u);
  const auto [layer, x, y] = Arrows()[0];
  EXPECT_EQ(layer, 4);
  EXPECT_NEAR(x, 0.34, 1e-9);
  EXPECT_NEAR(y, 0.56 + 0.05, 1e-9) << "just above the cat";
  game().Get<TaskGuide>().StopGuide();

  Guide(77923);
  EXPECT_TRUE(IsOpen(UI_MESSAGE));
  EXPECT_FALSE(game().Get<TaskGuide>().GetCurGuideTask());
}

// Before the newbie guide is over (step 55) the manager, the art director and the lucky cat get no arrow: the camera
// pans to them alone, and the arrow is put up at the first step once the guide is over.
TEST_F(GuidedKinds, TheFixedArrowsWaitForTheNewbieGuideToEnd) {
  AddTask(77921, R"({"type": "estimate", "cond": 3})");
  AddTask(77922, R"({"type": "lucky_cat", "cond": 1})");
  const struct {
    const char* save;
    int task;
    GuideStatus status;
    std::tuple<int, Number, Number> arrow;
  } cases[] = {
      {R"({"scene": "sh_magazine"})", 77921, GUIDE_STATUS_CLICK_MANAGER_POP, {5, 0.75709, 0.81039}},
      {R"({"scene": "sh_magazine_studio", "estimate": {"current": {"id": 3, "tips": true}}})",
       77921,
       GUIDE_STATUS_CLICK_ART_DIRECTOR_POP,
       {2, 0.63497, 0.88039}},
      {R"({"scene": "japan_osaka"})", 77922, GUIDE_STATUS_CLICK_LUCKY_CAT, {4, 0.34, 0.56 + 0.05}},
  };
  for (const auto& [save, task, status, arrow] : cases) {
    SCOPED_TRACE(save);
    Login(PastGuideSave(save));
    Wait({.seconds = 5});
    OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(54); });
    const std::size_t pans = host.scenes.pans.size();
    EXPECT_EQ(Guide(task), (std::pair<bool, std::string>{true, ""}));
    EXPECT_EQ(host.scenes.pans.size(), pans + 1);
    EXPECT_TRUE(Arrows().empty());
    EXPECT_EQ(game().Get<TaskGuide>().GetCurGuideInfo().nStatus, std::nullopt);
    OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(55); });
    host.Frame();
    ASSERT_EQ(Arrows().size(), 1u);
    EXPECT_EQ(std::get<0>(Arrows()[0]), std::get<0>(arrow));
    EXPECT_NEAR(std::get<1>(Arrows()[0]), std::get<1>(arrow), 1e-9);
    EXPECT_NEAR(std::get<2>(Arrows()[0]), std::get<2>(arrow), 1e-9);
    EXPECT_EQ(game().Get<TaskGuide>().GetCurGuideInfo().nStatus, status);
    EXPECT_EQ(host.scenes.pans.size(), pans + 1) << "the camera is there already";
    Logout();
  }
}

// Once the shoot's briefing is heard, a shoot is led to the art director in the studio.
TEST_F(GuidedKinds, AShootBriefedIsLedToTheArtDirector) {
  AddTask(77924, R"({"type": "estimate", "cond": 3})");
  AddTask(77923, R"({"type": "estimatestar", "cond": {"estimateid": 1, "star": 3}})");
  Login(PastGuideSave(R"({"scene": "sh_magazine_studio", "estimate": {"current": {"id": 3, "tips": true}}})"));
  Wait({.seconds = 5});
  const std::size_t pans = host.scenes.pans.size();
  EXPECT_EQ(Guide(77924), (std::pair<bool, std::string>{true, ""}));
  EXPECT_EQ(game().Get<TaskGuide>().GetCurGuideInfo().nStatus, GUIDE_STATUS_CLICK_ART_DIRECTOR_POP);
  // The camera pans to the art director's mouth, the arrow stands above his head.
  ASSERT_EQ(host.scenes.pans.size(), pans + 1);
  EXPECT_NEAR(host.scenes.pans.back().x, 0.681966, 1e-9);
  EXPECT_NEAR(host.scenes.pans.back().y, 0.048177 + 0.6182 * 0.6, 1e-9);
  EXPECT_EQ(Arrows(), (std::vector<std::tuple<int, Number, Number>>{{2, 0.63497, 0.88039}}));
  game().Get<TaskGuide>().StopGuide();
  // Another theme waits for the one being shot.
  EXPECT_EQ(Guide(77923), (std::pair<bool, std::string>{false, "请先前往“上海·封面摄影棚”完成杂志《盛装晚宴》"}));
}

// While a shoot is led to, the booking list makes the order button of its theme flicker, and that alone; the guide
// stopped, the list opened again flickers nowhere.
TEST_F(GuidedKinds, TheBookingListFlickersOnTheShootLedToUntilTheGuideStops) {
  constexpr int THEME = 1;
  constexpr int FLICKER = 22;
  AddTask(77923, R"({"type": "estimatestar", "cond": {"estimateid": 1, "star": 3}})");
  Login(PastGuideSave(R"({"scene": "sh_magazine"})"));
  Wait({.seconds = 5});
  ASSERT_TRUE(Guide(77923).first);
  ASSERT_EQ(game().Get<TaskGuide>().GetGuideEstimateId(), THEME);
  const auto flickering = [this] {
    Open(UI_ORDERESTIMATE);
    std::vector<int> themes;
    int row = 0;
    for (const EstimateListEntry& entry : game().Get<Estimate>().GetEstimateList()) {
      if (entry.nBabySex) continue;
      if (At(UI_ORDERESTIMATE, "TbvRoleList").Layer(row++, FLICKER).Picture() == "image/ui/guide/icon_flicker") {
        themes.push_back(entry.nEstimateId);
      }
    }
    ui().CloseWindow(UI_ORDERESTIMATE);
    Settle();
    return themes;
  };
  EXPECT_EQ(flickering(), std::vector<int>{THEME});
  game().Get<TaskGuide>().StopGuide();
  EXPECT_EQ(game().Get<TaskGuide>().GetGuideEstimateId(), std::nullopt);
  EXPECT_EQ(flickering(), std::vector<int>{});
}

// A place that no way leads to is looked for again at every step, and each search that fails says so.
TEST_F(GuidedKinds, APlaceWithoutAWayIsLookedForAgainAtEveryStep) {
  AddTask(77907, R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 3, "scene": "nowhere", "posid": 1},
                                                  "talkstep": [{"talkmsg": "你好", "answer": [{"txt": "你好"}]}]}})");
  Login(PastGuideSave());
  Wait({.seconds = 3});
  const auto warned = [this] {
    return std::ranges::count(log.warnings, "任务引导：从sh_new_world未找到去nowhere的路线");
  };
  EXPECT_EQ(Guide(77907), (std::pair<bool, std::string>{true, ""}));
  const auto once = warned();
  EXPECT_GE(once, 1);
  host.Frame();
  EXPECT_EQ(warned(), once + 1);
  EXPECT_EQ(game().Get<TaskGuide>().GetCurGuideTask(), 77907);
}

// The bar is entered by talking to its doorman, so the arrow stands over his talk bubble: he is a man, mirrored, of
// the men's default figure size (0.245254 by 0.722109), at 0.55, 0.15 of a layer twice as wide as high.
TEST_F(GuidedKinds, TheWayIntoTheBarPointsAtTheDoormansBubble) {
  AddTask(77905, R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 3, "scene": "bj_mix_bar", "posid": 1},
                                                  "talkstep": [{"talkmsg": "你好", "answer": [{"txt": "你好"}]}]}})");
  AddTask(77906, R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 3, "scene": "bj_wangfujing", "posid": 1},
                                                  "talkstep": [{"talkmsg": "你好", "answer": [{"txt": "你好"}]}]}})");
  Login(PastGuideSave());
  game().Get<Scene>().LoadScene("bj_wudaokou");
  Wait({.seconds = 5});
  const std::size_t pans = host.scenes.pans.size();
  EXPECT_EQ(Guide(77905), (std::pair<bool, std::string>{true, ""}));
  EXPECT_EQ(game().Get<TaskGuide>().GetCurGuideInfo().nStatus, GUIDE_STATUS_CLICK_NPC);
  // The camera pans once to the doorman's mouth, of a figure 0.6 high.
  ASSERT_EQ(host.scenes.pans.size(), pans + 1);
  EXPECT_NEAR(host.scenes.pans.back().x, 0.55, 1e-9);
  EXPECT_NEAR(host.scenes.pans.back().y, 0.15 + 0.6182 * 0.6, 1e-9);
  std::vector<host::Spot> arrows;
  for (const auto& [id, thing] : host.scenes.things) {
    if (thing.content == "image/ui/guide/guide_down_arrows") arrows.push_back(thing.spot);
  }
  ASSERT_EQ(arrows.size(), 1u);
  // His bubble's mirrored talk point lies 0.36 of his width to the left and 0.96 of his height up.
  const Number x = 0.55 - 0.36 * 0.245254 / 2;
  const Number y = 0.15 + 0.96 * 0.722109;
  EXPECT_EQ(arrows[0].layer, 3);
  EXPECT_NEAR(arrows[0].x, x - 0.1 / 2 * 0.6, 1e-9);
  EXPECT_NEAR(arrows[0].y, y + 0.14, 1e-9);
  // The arrow already over his bubble is left as it stands at the next steps: not taken down and put up again.
  const auto arrowIds = [this] {
    std::vector<SceneId> ids;
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.content == "image/ui/guide/guide_down_arrows") ids.push_back(id);
    }
    return ids;
  };
  const std::vector<SceneId> placed = arrowIds();
  for (int frame = 0; frame < 3; ++frame) host.Frame();
  EXPECT_EQ(arrowIds(), placed);
  EXPECT_EQ(game().Get<TaskGuide>().GetCurGuideInfo().nStatus, GUIDE_STATUS_CLICK_NPC);

  // Any other way out of the street is a door or a transport, whoever stands there.
  game().Get<TaskGuide>().StopGuide();
  EXPECT_EQ(Guide(77906), (std::pair<bool, std::string>{true, ""}));
  EXPECT_EQ(game().Get<TaskGuide>().GetCurGuideInfo().nStatus, GUIDE_STATUS_CLICK_TRAGGER);
}

// The scenes place their NPCs in the order of the scene list, a later scene's row replacing an earlier one's: the
// doorman placed again in the shop (above the street in the list) stands in the street; placed again in the agent's
// office (below it), he is pointed at where the office puts him. The arrow over his bubble takes his talk point as he
// stands in the street, mirrored, whatever the office's row says.
TEST_F(GuidedKinds, TheDoormanPlacedTwiceStandsWhereTheLaterSceneOfTheListPutsHim) {
  // His mirrored talk point lies 0.36 of his width to the left and 0.96 of his height up, on a layer twice as wide.
  const auto arrowAt = [](Number x, Number y) {
    return std::pair{x - 0.36 * 0.245254 / 2 - 0.1 / 2 * 0.6, y + 0.96 * 0.722109 + 0.14};
  };
  const struct {
    const char* scene;
    int layer;
    Number x;
    std::pair<Number, Number> arrow;
  } cases[] = {{"sh_shop", 3, 0.55, arrowAt(0.55, 0.15)}, {"agent_office", 2, 0.3, arrowAt(0.3, 0.2)}};
  AddTask(77905, R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 3, "scene": "bj_mix_bar", "posid": 1},
                                                  "talkstep": [{"talkmsg": "你好", "answer": [{"txt": "你好"}]}]}})");
  std::map<std::string, std::string> lists;
  for (const auto& [scene, layer, x, arrow] : cases) {
    const std::string path = Text("/client/scene/", scene, "/npc.csv");
    lists[path] = *files.GetSetting(path);
  }
  for (const auto& [scene, layer, x, arrow] : cases) {
    SCOPED_TRACE(scene);
    for (const auto& [path, list] : lists) files.Override(path, list);
    files.AppendTo(Text("/client/scene/", scene, "/npc.csv"), "181,2,0.3,0.2,0\n");
    if (host.IsRunning()) Do("restart");  // the scenes are read as the app starts
    Login(PastGuideSave());
    game().Get<Scene>().LoadScene("bj_wudaokou");
    Wait({.seconds = 5});
    const std::size_t pans = host.scenes.pans.size();
    EXPECT_EQ(Guide(77905), (std::pair<bool, std::string>{true, ""}));
    ASSERT_EQ(host.scenes.pans.size(), pans + 1);
    EXPECT_NEAR(host.scenes.pans.back().x, x, 1e-9);
    ASSERT_EQ(Arrows().size(), 1u);
    EXPECT_EQ(std::get<0>(Arrows()[0]), layer);
    EXPECT_NEAR(std::get<1>(Arrows()[0]), arrow.first, 1e-9);
    EXPECT_NEAR(std::get<2>(Arrows()[0]), arrow.second, 1e-9);
  }
}

// The Paris restaurant is entered likewise, by talking to its doorman in the eighth district.
TEST_F(GuidedKinds, TheWayIntoTheParisRestaurantPointsAtItsDoorman) {
  AddTask(77905, R"({"type": "dialognpc", "cond": {"npcpos": {"npcid": 3, "scene": "paris_restaurant_vefour",
                                                  "posid": 1}, "talkstep": [{"talkmsg": "你好", "answer": [{"txt": "你好"}]}]}})");
  Login(PastGuideSave(R"({"base": {"level": 30, "fame": 1000000}})"));
  game().Get<Scene>().LoadScene("paris_downtown_eight");
  Wait({.seconds = 5});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "paris_downtown_eight");
  const std::size_t pans = host.scenes.pans.size();
  EXPECT_EQ(Guide(77905), (std::pair<bool, std::string>{true, ""}));
  EXPECT_EQ(game().Get<TaskGuide>().GetCurGuideInfo().nStatus, GUIDE_STATUS_CLICK_NPC);
  ASSERT_EQ(host.scenes.pans.size(), pans + 1);
  EXPECT_NEAR(host.scenes.pans.back().x, 0.55, 1e-9);
  EXPECT_NEAR(host.scenes.pans.back().y, 0.15 + 0.6182 * 0.6, 1e-9);
  std::vector<int> arrows;  // by their layers
  for (const auto& [id, thing] : host.scenes.things) {
    if (thing.content == "image/ui/guide/guide_down_arrows") arrows.push_back(thing.spot.layer);
  }
  EXPECT_EQ(arrows, std::vector{3});
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class Routes : public Journey {
 protected:
  void Line(const std::string& from, const std::string& to, int level = 1, int rank = 1) {
    game().Get<TaskGuide>().addTrafficWay(from, {.scene = to, .req_lv = level, .req_rank = rank}, {1, 0.5, 0.5});
  }
  TaskGuide& graph() { return game().Get<TaskGuide>(); }
};

TEST_F(Routes, TenHopsAtMostAndGatesOnTheWay) {
  Login(PastGuideSave());
  for (int i = 0; i < 11; ++i) Line(Text("r", i), Text("r", i + 1));
  EXPECT_EQ(graph().SearchWay("r0", "r10").size(), 11u);
  EXPECT_TRUE(graph().SearchWay("r0", "r11").empty());
  EXPECT_EQ(graph().SearchWay("r3", "r3"), std::vector<std::string>{"r3"});

  Line("g0", "gated", 99);
  Line("gated", "beyond");
  Line("g0", "famous", 1, 99);
  EXPECT_EQ(graph().FindShortfall("gated"), "等级");
  EXPECT_EQ(graph().FindShortfall("famous"), "名望");
  EXPECT_TRUE(graph().SearchWay("g0", "beyond").empty());  // a gated city also blocks the way through it
  EXPECT_EQ(graph().FindCity("gated"), "gated");
  // A room's city is the first city its doors lead to; rooms that only lead into each other have none.
  const auto door = [this](const std::string& from, const std::string& to) {
    TriggerRow row;
    row.scene = to;
    graph().AddTrigger(from, row);
  };
  door("room", "hall");
  door("hall", "room");
  EXPECT_EQ(graph().FindCity("room"), std::nullopt);
  door("hall", "g0");
  EXPECT_EQ(graph().FindCity("room"), "g0");
  // The door of the Los Angeles home to its bedroom leads to the baby's room as well.
  door("la_home", "la_home_bedroom");
  EXPECT_EQ(graph().SearchWay("la_home", "la_home_babyroom"),
            (std::vector<std::string>{"la_home", "la_home_babyroom"}));

  Line("taiwan_1", "r0");
  EXPECT_TRUE(graph().SearchWay("taiwan_1", "r0").empty());
  // Nor do its doors lead in or out.
  door("r5", "taiwan_1");
  door("taiwan_1", "room");
  EXPECT_TRUE(graph().SearchWay("r5", "taiwan_1").empty());
  EXPECT_TRUE(graph().SearchWay("taiwan_1", "room").empty());
}

// With the private plane owned, every plane scene boards it; the one the player stands in only while the left bar
// shows the plane's button.
TEST_F(Routes, ThePlaneBoardsEverywhereButHereOnlyByItsButton) {
  Login(PastGuideSave(R"({"home": [{"id": 1}, {"id": 22}]})"));
  Wait({.seconds = 3});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_new_world");
  const auto aboard = [this](const std::string& from) { return graph().SearchWay(from, "airplane_home").size(); };
  EXPECT_EQ(aboard("sh_new_world"), 2u);
  EXPECT_EQ(aboard("bj_wangfujing"), 2u);
  ui().CloseWindow(UI_LEFTBAR);
  EXPECT_GT(aboard("sh_new_world"), 2u);
  EXPECT_EQ(aboard("bj_wangfujing"), 2u);
}

}  // namespace
}  // namespace perlan::client
