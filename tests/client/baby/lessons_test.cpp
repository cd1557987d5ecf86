#include "client/baby/baby.h"
#include "client/baby/windows.h"
#include "client/ibshop/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "core/activity/constants.h"
#include "core/baby/baby.h"
#include "core/me/babies.h"
#include "core/me/me.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

// Star 4 teaches dance in the week of the first day; her NPC stands in the classroom.
constexpr int DANCE_TEACHER_NPC = 4004;

class Lessons : public SceneJourney {
 protected:
  void AtHome(std::string_view more = "") {
    Value save = PastGuideSave();
    save.AsRecord()->Set("baby", test::Json(Text(R"({"list": [
      {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}}])",
                                                 more, "}")));
    Enter(save);
    GoTo("sh_home");
    // With a child at home the agency calls about a second one.
    TakeTheCall();
  }
  void OpenClassroom() {
    Tap("npc/283");
    Tap("明星课堂");
    Settle();
  }
  const core::RunningLesson* Running() const { return core().Get<core::Baby>().GetCurrentLesson(); }
  Number Skill(core::ArtSkill skill) const {
    return core().Get<core::Me>().GetBabyBaseAttrib(core::PLAYER_FEMALE)->tbSkill[skill].nExp;
  }
  // Taps every bubble of the group that is open.
  void PlayGroup() {
    const int group = Running()->nGroup;
    while (Running() && Running()->nGroup == group && !Running()->bDialog && !Running()->OpenPops().empty()) {
      const int id = *Running()->OpenPops().begin();
      ASSERT_TRUE(CanTap(Text("pop/", id))) << Screen();
      Tap(Text("pop/", id));
      Tap(Text("bar/", id));
      Wait({.seconds = 2});
    }
  }
};

TEST_F(Lessons, AStarLessonRunsThroughBothGroupsAndTheTeachersQuestion) {
  AtHome();
  OpenClassroom();
  ASSERT_TRUE(IsOpen(UI_STARLESSON));
  EXPECT_EQ(TextOf(UI_STARLESSON, "TxtTimes"), "2/2");
  EXPECT_EQ(TextOf(UI_STARLESSON, "TxtBabySex"), "女宝");
  EXPECT_EQ(TextOf(UI_STARLESSON, "TxtDanceLevel"), "1级");
  EXPECT_EQ(TextOf(UI_STARLESSON, "TxtDancePrg"), "0/30");
  // The other child isn't there.
  Tap("BtnChangeBaby");
  EXPECT_EQ(CloseBox(), "您还没有男宝宝，请先领养宝宝！");

  Tap("TbvLesson/0/27");
  EXPECT_EQ(Sent("start_lesson"), List{core::ART_SKILL_DANCE});
  Arrive();
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "child_study");
  ASSERT_TRUE(Running());
  EXPECT_EQ(Running()->OpenPops().size(), 3);
  // The child and her teacher stand in the classroom.
  EXPECT_THAT(Screen(), HasSubstr("people: 女儿   温若岚"));

  // Each bubble costs the teacher's rank price and teaches by the favour with her.
  const int first = *Running()->OpenPops().begin();
  // The bubbles of each group point the way their rows give, and an open one fills the lesson's bar.
  std::set<bool> ways;
  const auto pointTheirWays = [&] {
    for (const int id : Running()->OpenPops()) {
      const auto shown = std::ranges::find_if(host.scenes.pops, [&](const auto& each) { return each.first.id == id; });
      ASSERT_NE(shown, host.scenes.pops.end()) << id;
      const bool down = core().Get<core::Baby>().GetLessonPopSetting(core::ART_SKILL_DANCE, id)->pop_dir;
      ways.insert(down);
      EXPECT_EQ(shown->second.images, std::vector<std::string>{down ? "image/scene/obj/img_babylesson_pop_down"
                                                                    : "image/scene/obj/img_babylesson_pop_up"})
          << id;
    }
  };
  pointTheirWays();
  const Number cash = base().nMoney1;
  host.sound.effects.clear();
  Tap(Text("pop/", first));
  EXPECT_EQ(host.sound.effects, std::vector<std::string>{"audio/sound/sound_btn_on"}) << "the bubble's touch";
  ASSERT_EQ(host.scenes.bars.size(), 1u);
  EXPECT_EQ(host.scenes.bars.begin()->second.look.barImage, "image/scene/obj/img_babylesson_progress");
  // The bar's touch hides the other bubbles while it fills; a drag during the fill brings them back, and not the one
  // paid for.
  const std::set<int> others = [&] {
    std::set<int> open(Running()->OpenPops().begin(), Running()->OpenPops().end());
    open.erase(first);
    return open;
  }();
  ASSERT_EQ(others.size(), 2u);
  game().Get<Scene>().OnMessage({.message = host::SCENE_POP_PROGRESS_TOUCHED, .target = {1, first}});
  for (const int id : others) EXPECT_FALSE(CanTap(Text("pop/", id))) << id;
  game().Get<Scene>().OnMessage({.message = host::SCENE_POP_PROGRESS_TOUCHED, .target = {1, first}});
  EXPECT_EQ(Sent("do_lesson").size(), 1) << "a touch during the fill pays nothing more";
  EXPECT_THAT(log.lines, testing::Not(testing::Contains(HasSubstr("refused: the action do_lesson")))) << "nor tries to";
  game().Get<Scene>().OnMessage({.message = host::SCENE_DRAGGING_BEGIN});
  Settle();
  EXPECT_EQ(Running()->OpenPops().size(), 2);
  EXPECT_TRUE(CanTap(Text("pop/", *Running()->OpenPops().begin())));
  EXPECT_FALSE(CanTap(Text("pop/", first)));
  EXPECT_FALSE(CanTap(Text("bar/", first)));
  EXPECT_LT(base().nMoney1, cash);
  const Number dance = Skill(core::ART_SKILL_DANCE);
  Tap("drops");
  EXPECT_GT(Skill(core::ART_SKILL_DANCE), dance);

  PlayGroup();
  ASSERT_TRUE(Running());
  ASSERT_TRUE(Running()->bDialog);
  EXPECT_THAT(Screen(), HasSubstr(Text("温若岚 <study> (npc/", DANCE_TEACHER_NPC, ")")));
  EXPECT_EQ(
      std::ranges::count_if(host.scenes.things,
                            [](const auto& each) { return each.second.bubble == "image/scene/obj/img_npc_study"; }),
      1);
  // Later keeps the question due.
  Tap(Text("npc/", DANCE_TEACHER_NPC));
  Tap("稍后再聊");
  Settle();
  EXPECT_TRUE(Running()->bDialog);
  Tap(Text("npc/", DANCE_TEACHER_NPC));
  const bool right = Screen().find("先热身拉伸") != std::string::npos;
  EXPECT_THAT(Screen(), HasSubstr(right ? "跳舞之前要先做什么？" : "转圈的时候眼睛看哪里？"));
  Tap(right ? "先热身拉伸" : "盯住一个点");
  // The teacher smiles on the right answer.
  EXPECT_TRUE(std::ranges::any_of(host.scenes.things,
                                  [](const auto& thing) { return thing.second.remark == "image/scene/obj/emoji_2"; }));
  Settle();
  EXPECT_FALSE(Running()->bDialog);
  EXPECT_EQ(Running()->nGroup, 2);
  EXPECT_EQ(Sent("chat_lesson"), List{true});
  pointTheirWays();
  EXPECT_EQ(ways.size(), 2u) << "bubbles of both ways";

  PlayGroup();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Sent("do_lesson").size(), 6);

  // Until the lesson task's reward is taken no lesson starts.
  GoTo("sh_home");
  OpenClassroom();
  Tap("TbvLesson/1/27");
  EXPECT_EQ(CloseBox(), "您需要先领取上次课程的任务奖励，才能开启新的课程。");
}

// A wrong answer teaches nothing, and the second group comes all the same.
// A son who isn't grown up yet can't take a lesson: the screen stays with the daughter.
// A drag while a bubble's bar is offered, before it is touched, takes the bar away and brings every bubble back;
// nothing is paid.
TEST_F(Lessons, ADragBeforeTheBarIsTouchedBringsEveryBubbleBack) {
  AtHome();
  OpenClassroom();
  Tap("TbvLesson/0/27");
  Arrive();
  ASSERT_TRUE(Running());
  const std::vector<int> pops(Running()->OpenPops().begin(), Running()->OpenPops().end());
  ASSERT_EQ(pops.size(), 3u);
  const Number cash = base().nMoney1;
  Tap(Text("pop/", pops.front()));
  ASSERT_TRUE(CanTap(Text("bar/", pops.front())));
  // At once, before the next frame redraws the bubbles.
  game().Get<Scene>().OnMessage({.message = host::SCENE_DRAGGING_BEGIN});
  EXPECT_FALSE(CanTap(Text("bar/", pops.front())));
  for (const int id : pops) EXPECT_TRUE(CanTap(Text("pop/", id))) << id;
  Settle();
  EXPECT_FALSE(CanTap(Text("bar/", pops.front())));
  for (const int id : pops) EXPECT_TRUE(CanTap(Text("pop/", id))) << id;
  EXPECT_TRUE(Sent("do_lesson").empty());
  EXPECT_EQ(base().nMoney1, cash);
}

// A paid bubble's bar fills for a second: until then the other bubbles stay hidden, and then the bar vanishes with
// its sound and they come back.
TEST_F(Lessons, APaidBubblesBarFillsForASecond) {
  AtHome();
  OpenClassroom();
  Tap("TbvLesson/0/27");
  Arrive();
  ASSERT_TRUE(Running());
  const std::vector<int> pops(Running()->OpenPops().begin(), Running()->OpenPops().end());
  ASSERT_EQ(pops.size(), 3u);
  Tap(Text("pop/", pops.front()));
  host.sound.effects.clear();
  game().Get<Scene>().OnMessage({.message = host::SCENE_POP_PROGRESS_TOUCHED, .target = {1, pops.front()}});
  host.Wait(0.9);
  EXPECT_EQ(host.scenes.bars.size(), 1u) << "still filling";
  for (const int id : {pops[1], pops[2]}) EXPECT_FALSE(CanTap(Text("pop/", id))) << id;
  EXPECT_THAT(host.sound.effects, testing::Not(testing::Contains("audio/sound/sound_bubble_vanish")));
  host.Wait(0.2);
  EXPECT_TRUE(host.scenes.bars.empty());
  EXPECT_THAT(host.sound.effects, testing::Contains("audio/sound/sound_bubble_vanish"));
  for (const int id : {pops[1], pops[2]}) EXPECT_TRUE(CanTap(Text("pop/", id))) << id;
}

TEST_F(Lessons, TheOtherChildMustBeGrownUpToBeChosen) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("baby", test::Json(R"({"list": [
      {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}},
      {"base": {"name": "小豆", "sex": 2, "level": 3, "sort": 2}}]})"));
  Enter(save);
  GoTo("sh_home");
  TakeTheCall();
  OpenClassroom();
  ASSERT_TRUE(IsOpen(UI_STARLESSON));
  Tap("BtnChangeBaby");
  EXPECT_EQ(CloseBox(), "您的男宝宝还没有长大，请先培养宝宝长大！");
  EXPECT_TRUE(IsOpen(UI_STARLESSON));
  EXPECT_EQ(TextOf(UI_STARLESSON, "TxtBabySex"), "女宝");
  EXPECT_EQ(TextOf(UI_STARLESSON, "ImgChangeSex"), "image/ui/player/male_icon_size_2") << "the other child, a boy";
  EXPECT_THAT(Screen(), HasSubstr("开  课")) << "a free lesson is left";
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_STARLESSON));
}

// A skill stops one short of passing the child's level: a child of level 1 learns dance at 28 of its 30 and not at 29,
// and the box names the skill.
TEST_F(Lessons, ASkillOneShortOfPassingTheChildsLevelIsTaughtNoMore) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("baby", test::Json(R"({"list": [{"base": {"name": "小米", "sex": 1, "level": 1, "growup": true,
      "sort": 1, "skill": [{"exp": 29}, {"exp": 28}, {"exp": 0}, {"exp": 0}]}}]})"));
  Enter(save);
  GoTo("sh_home");
  TakeTheCall();
  OpenClassroom();
  ASSERT_TRUE(IsOpen(UI_STARLESSON));
  EXPECT_EQ(TextOf(UI_STARLESSON, "TxtDancePrg"), "29/30");
  Tap("TbvLesson/0/27");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "明星课堂");
  EXPECT_EQ(CloseBox(), "宝宝的舞蹈等级不能超过宝宝的等级，请先提升宝宝的等级。");
  EXPECT_THAT(Sent("start_lesson"), testing::IsEmpty());

  Tap("TbvLesson/1/27");
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(Sent("start_lesson"), List{core::ART_SKILL_CHARM});
}

// At the top VIP level there is no level to go to for more lessons: the box says that today's are used up.
// A speed-up costs diamonds below VIP level 5, and nothing from there on while a free lesson is left.
TEST_F(Lessons, TheSpeedUpIsFreeFromVipLevelFive) {
  const std::tuple<int, std::string, std::string> levels[] = {
      {2000, "10加速", "image/ui/player/money2_size_2"},
      {5000, "加  速", ""},
  };
  for (const auto& [recharge, label, icon] : levels) {
    Value save = PastGuideSave(Text(R"({"base": {"recharge": )", recharge, "}}"));
    save.AsRecord()->Set("baby", test::Json(R"({"list": [
        {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}}]})"));
    Enter(save);
    GoTo("sh_home");
    TakeTheCall();
    OpenClassroom();
    ASSERT_TRUE(IsOpen(UI_STARLESSON)) << Screen();
    const standin::Control& cards = At(UI_STARLESSON, "TbvLesson");
    EXPECT_EQ(cards.Layer(0, 32).Words(), label) << recharge;
    EXPECT_EQ(cards.Layer(0, 16).Picture(), icon) << recharge;
    // The box names the diamonds only when some are asked.
    Tap("TbvLesson/1/32");
    const std::string diamonds = recharge < 5000 ? "和10钻石" : "";
    EXPECT_THAT(BoxText(), testing::MatchesRegex("本次课程加速需要消耗[0-9]+现金" + diamonds)) << recharge;
    Tap("取消");
    ui().CloseWindow(UI_STARLESSON);
  }
}

TEST_F(Lessons, AtTheTopVipLevelTheLessonsOfTheDayAreUsedUp) {
  // Two free lessons and the top level's six bought ones.
  Value save = PastGuideSave(R"({"base": {"recharge": 100000}})");
  save.AsRecord()->Set("baby", test::Json(R"({"list": [
      {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}}],
      "lesson": {"num": 8, "time": {"week": 2922, "msec": 260000000}}})"));
  Enter(save);
  ASSERT_EQ(base().nVipLevel, core::PLAYER_VIP_MAX);
  GoTo("sh_home");
  TakeTheCall();
  OpenClassroom();
  ASSERT_TRUE(IsOpen(UI_STARLESSON)) << Screen();
  Tap("TbvLesson/0/27");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "今日开课次数已经用完，请明日再来开课。");
  EXPECT_FALSE(IsOpen(UI_IBSHOP));
  EXPECT_THAT(Sent("start_lesson"), testing::IsEmpty());
}

// A skill level that asks for nothing has no fraction to show: its bar stays empty. One that asks for a single point
// shows the fraction of it learnt.
TEST_F(Lessons, ASkillLevelThatAsksForNothingLeavesItsBarEmpty) {
  std::string levels = *files.GetSetting("/common/baby/skill_level.csv");
  const size_t first = levels.find("\n1,30,30,");
  ASSERT_NE(first, std::string::npos);
  levels.replace(first, 9, "\n1,0,1,");
  files.Override("/common/baby/skill_level.csv", levels);
  Value save = PastGuideSave();
  save.AsRecord()->Set("baby", test::Json(R"({"list": [{"base": {"name": "小米", "sex": 1, "level": 1, "growup": true,
      "sort": 1, "skill": [{"exp": 0}, {"exp": 0.5}, {"exp": 0}, {"exp": 0}]}}]})"));
  Enter(save);
  GoTo("sh_home");
  TakeTheCall();
  OpenClassroom();
  ASSERT_TRUE(IsOpen(UI_STARLESSON));
  ASSERT_EQ(core().Get<core::Me>().GetBabyBaseAttrib(core::PLAYER_FEMALE)->tbSkill[core::ART_SKILL_DANCE].nMax, 0);
  EXPECT_EQ(At(UI_STARLESSON, "PrgDance").Content(), "0");
  EXPECT_EQ(At(UI_STARLESSON, "PrgCharm").Content(), "0.5");
  EXPECT_EQ(TextOf(UI_STARLESSON, "TxtCharmPrg"), "0.5/1");
}

TEST_F(Lessons, AWrongAnswerTeachesNothingAndTheLessonGoesOn) {
  AtHome();
  OpenClassroom();
  Tap("TbvLesson/0/27");
  Arrive();
  host.sound.effects.clear();
  PlayGroup();
  EXPECT_THAT(host.sound.effects, testing::Contains("audio/sound/sound_bubble_vanish")) << "a bubble's bar ends";
  ASSERT_TRUE(Running() && Running()->bDialog);
  Tap("drops");
  const auto question = [this] {
    const standin::Scenes::Thing* teacher = host.scenes.Named(Text("npc/", DANCE_TEACHER_NPC));
    return teacher && teacher->bubble ? *teacher->bubble : std::string("none");
  };
  EXPECT_NE(question(), "none") << "the teacher asks";
  const Number dance = Skill(core::ART_SKILL_DANCE);
  Tap(Text("npc/", DANCE_TEACHER_NPC));
  Tap(Screen().find("直接开跳") != std::string::npos ? "直接开跳" : "闭上眼睛");
  Settle();
  EXPECT_EQ(question(), "none") << "and, answered, asks no more";
  EXPECT_EQ(Sent("chat_lesson"), List{false});
  EXPECT_FALSE(CanTap("drops"));
  EXPECT_EQ(Skill(core::ART_SKILL_DANCE), dance);
  ASSERT_FALSE(Running()->bDialog);
  EXPECT_EQ(Running()->nGroup, 2);
  EXPECT_TRUE(CanTap(Text("pop/", *Running()->OpenPops().begin())));
}

TEST_F(Lessons, ALessonLeftHalfwayIsContinuedAndTheOthersWait) {
  AtHome();
  OpenClassroom();
  Tap("TbvLesson/2/27");
  Arrive();
  ASSERT_TRUE(Running());
  GoTo("sh_home");
  OpenClassroom();
  // The running lesson's card says it goes on; the others offer a start.
  const standin::Control& cards = At(UI_STARLESSON, "TbvLesson");
  EXPECT_EQ(cards.Layer(2, 14).Picture(), "image/ui/common/label_continue_study");
  EXPECT_EQ(cards.Layer(2, 27).Words(), "继续上课");
  EXPECT_FALSE(cards.Layer(0, 14).object);
  EXPECT_EQ(cards.Layer(0, 27).Words(), "开  课");
  Tap("TbvLesson/0/27");
  EXPECT_EQ(CloseBox(), "您的课程还未结束，请先完成进行中的课程。");
  Tap("TbvLesson/2/32");
  EXPECT_EQ(CloseBox(), "您的课程还未结束，请先完成进行中的课程。");
  Tap("TbvLesson/2/27");
  Arrive();
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "child_study");
  EXPECT_EQ(Sent("start_lesson").size(), 1);
  EXPECT_TRUE(CanTap(Text("pop/", *Running()->OpenPops().begin())));
}

TEST_F(Lessons, TheBubblesAndTheTeacherComeWithTheServersSeedAndTheTeacherStaysWhenTheWeekTurns) {
  AtHome();
  server.DelayOnce("start_lesson", 8);
  OpenClassroom();
  Tap("TbvLesson/0/27");
  Arrive();
  ASSERT_TRUE(Running());
  EXPECT_TRUE(Running()->OpenPops().empty());
  EXPECT_THAT(Screen(), Not(HasSubstr("温若岚")));
  Wait({.seconds = 6});
  ASSERT_EQ(Running()->OpenPops().size(), 3);
  EXPECT_TRUE(CanTap(Text("pop/", *Running()->OpenPops().begin())));
  EXPECT_THAT(Screen(), HasSubstr("温若岚"));

  // A week later another star teaches dance, but the lesson under way keeps its own.
  GoTo("sh_home");
  Wait({.days = 1});
  game().Get<Scene>().LoadScene("child_study");
  Arrive();
  EXPECT_THAT(Screen(), HasSubstr("温若岚"));
  EXPECT_TRUE(CanTap(Text("pop/", *Running()->OpenPops().begin())));
}

TEST_F(Lessons, QuickAndExtraLessonsAreBoughtWithDiamonds) {
  AtHome(R"(, "lesson": {"num": 2, "time": {"week": 2922, "msec": 260000000}})");
  OpenClassroom();
  EXPECT_EQ(TextOf(UI_STARLESSON, "TxtTimes"), "0/2");
  // No free lesson is left: each start button names the price of the next one, in diamonds.
  EXPECT_THAT(Screen(), HasSubstr("15 | 开课"));
  EXPECT_THAT(Screen(), Not(HasSubstr("开  课")));

  // A quick lesson pays all its bubbles, the bought lesson and the speed-up, and teaches at once.
  const Number cash = base().nMoney1;
  const Number diamonds = base().nMoney2 + base().nMoney3;
  Tap("TbvLesson/1/32");
  EXPECT_EQ(TitledBox(host).first, "提示");
  EXPECT_THAT(BoxText(), HasSubstr("本次课程加速需要消耗"));
  EXPECT_THAT(BoxText(), HasSubstr("现金和25钻石(其中购买次数花费15钻石)"));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(TextOf(UI_MSGBOX, "BtnButton2"), "确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "BtnButton3"), "取消");
  Tap("确定");
  Settle();
  EXPECT_EQ(Sent("quick_lesson"), List{core::ART_SKILL_CHARM});
  EXPECT_LT(base().nMoney1, cash);
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds - 25);
  EXPECT_GT(Skill(core::ART_SKILL_CHARM), 0);
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_TRUE(IsOpen(UI_STARLESSON));
  ui().CloseWindow(UI_RECVREWARD);
  Settle();

  // The only extra lesson of the VIP level is used: a player below the top level is offered more.
  Tap("TbvLesson/0/27");
  EXPECT_EQ(TitledBox(host), Titled("提示", "您今日的开课次数不足，是否提升会员等级来增加开课次数？"));
  Tap("去提升");
  Settle();
  EXPECT_TRUE(IsOpen(UI_IBSHOP));
}

TEST_F(Lessons, AnExtraLessonAsksForItsPriceAndStarts) {
  AtHome(R"(, "lesson": {"num": 2, "time": {"week": 2922, "msec": 260000000}})");
  OpenClassroom();
  const Number diamonds = base().nMoney2 + base().nMoney3;
  const size_t sounds = host.sound.effects.size();
  Tap("TbvLesson/3/27");
  EXPECT_EQ(TitledBox(host), Titled("明星课堂", "是否花费15钻石立即明星开课（今日已购买0次）"));
  EXPECT_EQ(host.sound.effects.size(), sounds) << "the price is asked without the box's sound";
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "明星课堂");
  EXPECT_EQ(TextOf(UI_MSGBOX, "BtnButton2"), "立即开课");
  EXPECT_EQ(TextOf(UI_MSGBOX, "BtnButton3"), "取消");
  Tap("立即开课");
  Arrive();
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds - 15);
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "child_study");
  ASSERT_TRUE(Running());
  EXPECT_EQ(Running()->nType, core::ART_SKILL_ACTING);
}

}  // namespace
}  // namespace perlan::client
namespace perlan::client {
namespace {

// Each lesson's card: the base, the teacher's picture, her name on its plate, the frame, her fame rank, six hearts,
// the skill's icon and the two buttons; every card after the first has its divider. The hearts are the favour level
// less one: six hearts show five, a level of one shows none.
TEST_F(Lessons, EachCardShowsItsTeacherHerRankAndTheFavourLessOneInHearts) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("star", TestJson("saves/star.json"));
  save.AsRecord()->Set("baby", test::Json(R"({"list": [
      {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}}]})"));
  Enter(save);
  GoTo("sh_home");
  TakeTheCall();
  OpenClassroom();
  ASSERT_TRUE(IsOpen(UI_STARLESSON));
  const std::vector<std::string> cards = At(UI_STARLESSON, "TbvLesson").Cells(true);
  ASSERT_EQ(cards.size(), 4u);
  const auto hearts = [](int full) {
    std::string shown;
    for (int heart = 1; heart <= 6; ++heart) {
      shown += heart <= full ? " image/ui/star/favor_size_1" : " image/ui/star/favor_size_1_null";
    }
    return shown;
  };
  const auto card = [&](int star, const char* name, int rank, int full, const char* skill, bool first) {
    return Text("image/ui/share/share_pic_base image/ui/share/share_star_", star, " image/ui/star/star_name_base ",
                name, " image/ui/star/star_pic_frame image/ui/player/player_rank_", rank, "_size_2", hearts(full),
                " image/ui/player/baby_", skill, "_icon image/ui/player/money2_size_2",
                first ? "" : " image/ui/common/line_upright_divide",
                " image/ui/common/btn_size_6_9sprite 开  课 image/ui/common/btn_size_4_9sprite 10加速");
  };
  EXPECT_EQ(cards[0], card(4, "温若岚", 6, 0, "dance", true));
  EXPECT_EQ(cards[1], card(3, "沈知夏", 4, 0, "charm", false));
  EXPECT_EQ(cards[2], card(2, "陆星河", 6, 0, "music", false)) << "a favour level of one";
  EXPECT_EQ(cards[3], card(1, "顾言舟", 4, 5, "show", false)) << "a favour level of six";

  Tap("BtnGuide");
  ASSERT_TRUE(IsOpen(UI_LESSONRULE));
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "明星课堂小规则");
  EXPECT_THAT(At(UI_LESSONRULE, "TbvContent").Cells(),
              testing::ElementsAre("1. 明星课堂可以培养孩子的四项才艺：音乐、舞蹈、表演和魅力。",
                                   "2. 每周一早上8点，四门课程都会换上一位新的明星老师，每位老师都有自己擅长的才艺。",
                                   "3. 好感度等级和名望等级不同的老师，每节课教给孩子的才艺值也不同。",
                                   "4. 孩子接拍通告时，指定的才艺可以获得额外加分；才艺等级越高，获得的粉丝越多。",
                                   "5. 一节课会同时教两个孩子，两个孩子的才艺都会提升（孩子的等级需要在21级以上）。",
                                   "小提示：会员等级越高，每天可以购买的额外课程次数越多。"));
}

}  // namespace
}  // namespace perlan::client
