#include "client/casual_game/windows.h"
#include "client/guide/guide.h"
#include "client/guide/windows.h"
#include "client/guild/guild.h"
#include "client/ibshop/windows.h"
#include "client/job/job.h"
#include "client/job/windows.h"
#include "client/main_screen/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/star/contact.h"
#include "client/star/windows.h"
#include "client/task_guide/task_guide.h"
#include "core/baby/constants.h"
#include "core/job/job.h"
#include "core/star/star.h"
#include "support/client/job_journey.h"
#include "support/client/probe.h"

namespace perlan::client {
namespace {

constexpr int EMPRESS = 53;

// The guide's frames and texts on the stage, each with its spot, sorted.
std::vector<std::string> GuideOverlays(const standin::Scenes& scenes) {
  std::vector<std::string> overlays;
  for (const auto& [id, thing] : scenes.things) {
    const bool frame = thing.kind == standin::Scenes::Kind::Image && HasText(thing.content, "image/ui/guide/");
    if (frame || thing.kind == standin::Scenes::Kind::Text) {
      overlays.push_back(Text(thing.content, " at ", thing.spot.layer, " ", thing.spot.x, " ", thing.spot.y));
    }
  }
  std::ranges::sort(overlays);
  return overlays;
}

// The pages the mall is opened at.
class MallPages final : public Window {
 public:
  using Window::Window;
  void OnOpen(const IbShopArgs& args) { opened.push_back(args.nPage); }
  static inline std::vector<IbShopPage> opened;
};

// Each opening of the guide's arrow over the scene: its layer and its two offsets.
struct ArrowRecorder final : public Window {
  using Window::Window;
  static inline std::vector<std::string> opened;
  void OnOpen(const GuideArrowArgs& args) {
    opened.push_back(Text(args.nLayerId, " ", args.nLeftOffset ? Text(*args.nLeftOffset) : "-", " ",
                          args.nRightOffset ? Text(*args.nRightOffset) : "-"));
  }
};

class FilmJob : public JobJourney {
 protected:
  const core::JobRecord* Held() { return core().Get<core::Me>().GetCurrentJob(); }

  // Through the street's studio door, which opens while a job of that studio is held; a studio of another city is
  // reached at once.
  void GoToStudio() {
    const std::string& studio = game().Get<Job>().GetJobDesc(Held()->nJobId)->scene;
    if (game().Get<Job>().GetSceneSetting(studio)->entry == "bj_wangfujing") {
      Tap("door/bj_wangfujing");
      Wait({.seconds = 5});
      Tap(Text("door/", studio));
    } else {
      game().Get<Scene>().LoadScene(studio);
    }
    Wait({.seconds = 5});
  }

  // Books the job, puts its script away and goes to its studio.
  void BookAndGo(std::string_view title) {
    Book(title);
    Tap("pop/0");
    Tap("BtnClose");
    GoToStudio();
  }

  // Both lines read right, the praise taken, and the shoot begun.
  void StartShooting() {
    Quiz(true, true);
    Tap("谢谢夸奖");
    Tap("开始工作");
    Settle();
  }

  // Reads the right candidate of each line, or the wrong one.
  void Quiz(bool firstRight, bool secondRight) {
    Tap("npc/78001");
    Tap("开始台词");
    const core::JobSetting& setting = *core().Get<core::Job>().GetJobSetting(Held()->nJobId);
    for (const bool right : {firstRight, secondRight}) {
      for (int tries = 0; tries < 3; ++tries) {
        const bool shown = HasRight(setting);
        if (shown == right) break;
        Tap("不是这句台词");
      }
      Tap("读出此台词");
    }
  }

  // With the children of the save's own, to the shoot of the children's job.
  // `more` adds members to the save, each after a comma.
  void StartChildsJob(Value baby, Number energy, std::string_view more = "") {
    Value save = PastGuideSave(Text(R"({"scene": "agent_office", "base": {"energy": )", energy, "}", more, "}"));
    save.AsRecord()->Set("baby", std::move(baby));
    Login(save);
    Wait({.seconds = 5});
    Book("萌宝牛奶广告");
    ASSERT_TRUE(Held());
    Tap("pop/0");
    Tap("BtnClose");
    GoToStudio();
    Quiz(true, true);
    if (IsOpen(UI_MSGBOX)) Tap("确定");
    Tap("谢谢夸奖");
    Tap("开始工作");
    Settle();
  }

  // In the first job's studio at the guide's job step (or another), its first group of bubbles open as given, each
  // opening of the guide's arrow recorded.
  void EnterShootAtStep(std::string_view pops, int step = 32) {
    Start();
    Replace<ArrowRecorder>(host, UI_GUIDEARROW);
    ArrowRecorder::opened.clear();
    Login(PastGuideSave(Text(R"({"scene": "studio_secret", "guide": {"status": )", step, R"(}, "base": {"energy": 100},
        "task": {"list": [{"id": 1, "active": true, "sub": [{"id": 1}]}]},
        "job": {"current": {"id": 1, "star": 0, "readstar": 0, "time": {"week": 2922, "msec": 266000000},
                            "group": 1, "pop": )",
                             pops, "}}}")));
    Wait({.seconds = 5});
  }

  bool HasRight(const core::JobSetting& setting) {
    for (const auto& [id, line] : setting.script) {
      if (Screen().find(line.correct) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(FilmJob, QuizInvitedStarAndReward) {
  Enter();

  Book("凤仪天下");
  EXPECT_FALSE(IsOpen(UI_ORDERJOB));
  ASSERT_TRUE(Held());
  EXPECT_EQ(Held()->nJobId, EMPRESS);

  Tap("pop/0");
  ASSERT_TRUE(IsOpen(UI_JOBREADSCRIPT));
  EXPECT_EQ(TextOf(UI_JOBREADSCRIPT, "TxtTopic"), "宫廷题材《凤仪天下》");
  EXPECT_TRUE(At(UI_JOBREADSCRIPT, "TxtTopic").IsVisible());
  Tap("BtnBackground");
  EXPECT_FALSE(At(UI_JOBREADSCRIPT, "ImgCloseBg").IsVisible()) << "a line is left";
  EXPECT_FALSE(At(UI_JOBREADSCRIPT, "TxtTopic").IsVisible()) << "the first line takes the topic's place";
  EXPECT_TRUE(At(UI_JOBREADSCRIPT, "TxtScript").IsVisible());
  const std::string first = TextOf(UI_JOBREADSCRIPT, "TxtScript");
  Tap("BtnBackground");
  EXPECT_TRUE(At(UI_JOBREADSCRIPT, "ImgCloseBg").IsVisible());
  EXPECT_FALSE(At(UI_JOBREADSCRIPT, "ImgNext").IsVisible());
  const std::string second = TextOf(UI_JOBREADSCRIPT, "TxtScript");
  EXPECT_NE(second, first);
  Tap("BtnBackground");
  EXPECT_EQ(TextOf(UI_JOBREADSCRIPT, "TxtScript"), second) << "a further tap changes nothing";
  Tap("BtnClose");
  ASSERT_TRUE(Held()->tbScript);

  GoToStudio();
  Quiz(true, false);
  EXPECT_THAT(Screen(), HasSubstr("下次我会做的更完美"));
  ASSERT_TRUE(Held()->nStar);
  Tap("下次我会做的更完美");
  Tap("开始工作");
  ASSERT_TRUE(Held()->tbStartTime);
  Settle();
  const auto standsAt = [this](Number x, Number y) {
    const standin::Scenes::Thing* me = host.scenes.Named("player");
    return me && me->spot.layer == 2 && me->spot.x == x && me->spot.y == y;
  };
  EXPECT_TRUE(standsAt(0.4, 0.25)) << "at the job's place";
  EXPECT_THAT(Screen(), HasSubstr("拍摄过程中点击星星标记可邀请明星助阵，额外获得好感和现金。"));
  EXPECT_EQ(host.scenes.pops.at({2, 0}).images,
            (std::vector<std::string>{"image/scene/obj/img_invite_star", "image/scene/obj/img_invite_star_hl"}));
  // While a hit's bar fills, no other bubble shows, nor the invite bubble.
  const int hit = Held()->tbPop->begin()->first;
  Tap(Text("pop/", hit));
  game().Get<Scene>().OnMessage({.message = host::SCENE_POP_PROGRESS_TOUCHED,
                                 .target = {core().Get<core::Job>().GetJobSetting(EMPRESS)->pop.at(hit).layer, hit}});
  EXPECT_FALSE(CanTap("pop/0"));
  Settle();
  EXPECT_TRUE(CanTap("pop/0"));
  while (Held()->tbPop->contains(hit)) Tap(Text("bar/", hit));

  Tap("pop/0");
  ASSERT_TRUE(IsOpen(UI_STARCONTACT));
  Tap("TbvStarList/0/20");
  EXPECT_FALSE(IsOpen(UI_STARCONTACT));
  EXPECT_EQ(Held()->nStarId, 7);
  Settle();
  EXPECT_FALSE(CanTap("pop/0"));
  EXPECT_THAT(Screen(), Not(HasSubstr("拍摄过程中点击星星标记"))) << "the invite bubble's hint goes with it";

  int chats = 0;
  while (!core().Get<core::Job>().CanFinishJob()) {
    if (!Held()->tbPop) {
      EXPECT_THAT(Screen(), HasSubstr("<invite> (npc/4007)"));
      const int before = LastDrop();
      Tap("npc/4007");
      Tap("谢谢");
      // The cash of the star's rank 4, over the whole view.
      EXPECT_THAT(Drops(before), testing::ElementsAre(Text(core::PLAYER_DROP_MONEY1, " 50 at 0 0.5 0.5")));
      EXPECT_THAT(Screen(), Not(HasSubstr("<invite> (npc/4007)")));
      ++chats;
      continue;
    }
    const int id = Held()->tbPop->begin()->first;
    Tap(Text("pop/", id));
    while (Held()->tbPop && Held()->tbPop->contains(id)) Tap(Text("bar/", id));
  }
  EXPECT_EQ(chats, 1);
  EXPECT_FALSE(CanTap("pop/1"));
  // A favour speed-up of a half, running as the job ends, raises the invited star's favour.
  OnBoth([this](core::Core& side) {
    side.Get<core::Me>().AddAcceleration(core::PLAYER_ACCELERATION_REWARD_FAVOR,
                                         core::PLAYER_ACCELERATION_SOURCE_PORTION, 0.5,
                                         Time::AddTime(game().Now(), {.seconds = 3600}), game().Now());
  });
  Tap("drops");
  Settle();
  EXPECT_FALSE(Held());
  // The completion reward rates the job, and closing it lets the studio go on.
  ASSERT_TRUE(IsOpen(UI_REWARD)) << Screen();
  EXPECT_TRUE(standsAt(0.25, 0.2)) << "back at the studio's own place";
  EXPECT_EQ(game().Get<Job>().GetJobInvitStar(), 7) << "the star that the job's news shows";
  // The invited star's share of the fame.
  const std::string inviteFame = TextOf(UI_REWARD, "TxtFame");
  EXPECT_NE(inviteFame, "0");
  EXPECT_THAT(TextOf(UI_REWARD, "TxtFavor"), testing::MatchesRegex("[1-9][0-9]*×1.5"));
  Wait({.seconds = 10});
  const Number fame = core().Get<core::Me>().GetBaseAttrib().nFame;
  Tap("BtnOk");
  EXPECT_THAT(Screen(), HasSubstr("<chatpop> (npc/78001)"));
  Tap("drops");
  EXPECT_GE(core().Get<core::Me>().GetBaseAttrib().nFame - fame, std::stod(inviteFame));
  const core::JobHistory* history = core().Get<core::Me>().GetJobHistory(EMPRESS);
  ASSERT_TRUE(history);
  EXPECT_EQ(history->nBestStar, 5);
}

// An end-of-job answer whose invitation carries no rank shows the star at rank 1, and no fame or favour as nothing.
TEST_F(FilmJob, AnInvitationWithoutARankShowsRankOne) {
  Enter();
  Receive(core::message::END_JOB, {.invite = core::JobInviteReward{.nStarId = 7}});
  ASSERT_TRUE(IsOpen(UI_REWARD)) << Screen();
  EXPECT_EQ(At(UI_REWARD, "ImgRankRound").Content(), "image/ui/player/round_rank_1_size_1");
  EXPECT_EQ(At(UI_REWARD, "ImgRank").Content(), game().Get<Scene>().GetRankImg(1));
  EXPECT_EQ(TextOf(UI_REWARD, "TxtFame"), "0");
  EXPECT_EQ(TextOf(UI_REWARD, "TxtFavor"), "0");
}

class InviteBook final : public Window {
 public:
  using Window::Window;

  void OnOpen(const StarContactArgs& args) { invite = args.fnBtnCallback; }

  static inline StarInviteCallback invite;
};

// The star's book says why a star can't be invited: a celebrity, too little favour, or the day's invitations used up,
// of the star or of the player, with the way to a higher VIP level while there is one.
// A chat that the rule no longer takes, because one already brought the next group, pays nothing.
TEST_F(FilmJob, AStarsChatThatTheRuleRefusesPaysNothing) {
  Enter();
  BookAndGo("凤仪天下");
  StartShooting();
  const int hit = Held()->tbPop->begin()->first;
  Tap(Text("pop/", hit));
  while (Held()->tbPop->contains(hit)) Tap(Text("bar/", hit));
  Tap("pop/0");
  Tap("TbvStarList/0/20");
  ASSERT_EQ(Held()->nStarId, 7);
  while (Held()->tbPop) {
    const int id = Held()->tbPop->begin()->first;
    Tap(Text("pop/", id));
    while (Held()->tbPop && Held()->tbPop->contains(id)) Tap(Text("bar/", id));
  }
  Tap("npc/4007");
  ASSERT_TRUE(game().Get<Job>().ChatWithStar());
  Settle();
  const int before = LastDrop();
  const Number cash = Held()->nRewardMoney1;
  Tap("谢谢");
  EXPECT_THAT(Drops(before), testing::IsEmpty());
  EXPECT_EQ(Held()->nRewardMoney1, cash);
}

TEST_F(FilmJob, AStarThatCantBeInvitedSaysWhy) {
  const struct {
    const char* save;
    int star;
    std::string text;
    bool offersVip;
    bool thenOthers = false;  // and then a star of too little favour, and a celebrity
  } cases[] = {
      // The empress's star, the general's part of star 1, was invited this morning: her day is used up, and so is the
      // player's one invitation.
      {R"({"job": {"invite": [{"starid": 1, "num": 1, "time": {"week": 2922, "msec": 266000000}}]}})", 7,
       "该明星今天的邀请次数已经用完并且您今天的明星邀请次数也已用尽，是否提升会员等级增加邀请上限来邀请其他明星？",
       true},
      {R"({"job": {"invite": [{"starid": 1, "num": 1, "time": {"week": 2922, "msec": 266000000}}]}})", 2,
       "您今天的明星邀请次数已用尽，是否提升会员等级增加邀请上限？", true},
      // At VIP 2 she may invite two stars a day, but each star only once.
      {R"({"base": {"recharge": 300}, "job": {"invite": [{"starid": 1, "num": 1, "time": {"week": 2922, "msec": 266000000}}]}})",
       7, "该明星今天已被邀请参与了1次拍摄，无法再次邀请。请邀请其他明星或者明天再邀请此明星。", false, true},
      // At the highest VIP level, six a day: nothing is left to rise to.
      {R"({"base": {"recharge": 100000}, "job": {"invite": [{"starid": 1, "num": 6, "time": {"week": 2922, "msec": 266000000}}]}})",
       7, "该明星今天的邀请次数已经用完并且您今天的明星邀请次数也已用尽，请明天再邀请明星参加。", false},
      {R"({"base": {"recharge": 100000}, "job": {"invite": [{"starid": 1, "num": 6, "time": {"week": 2922, "msec": 266000000}}]}})",
       2, "您今天的明星邀请次数已用尽，无法再次邀请。请明天再邀请明星参加。", false},
  };
  for (const auto& [save, star, text, offersVip, thenOthers] : cases) {
    Login(Patched(PastGuideSave(R"({"scene": "agent_office", "base": {"energy": 100},
                                    "task": {"property": {"job_53": {"week": 2922, "msec": 0}}}})"),
                  Json(save)));
    Wait({.seconds = 5});
    ui().CloseOtherWindow();
    Replace<InviteBook>(host, UI_STARCONTACT);
    InviteBook::invite = nullptr;
    BookAndGo("凤仪天下");
    Quiz(true, false);
    Tap("下次我会做的更完美");
    Tap("开始工作");
    Settle();
    Tap("pop/0");
    ASSERT_TRUE(InviteBook::invite) << Screen();
    const auto contact = [&](int id, int favorLevel) {
      const core::StarSetting* setting = core().Get<core::Star>().GetStarSetting(id);
      return StarContact{.nStarId = id, .sName = setting ? setting->name.value_or("") : "", .nFavorLevel = favorLevel};
    };
    EXPECT_TRUE(InviteBook::invite(contact(star, 5))) << "the book stays open";
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
    EXPECT_EQ(BoxText(), text);
    EXPECT_EQ(CanTap("去提升"), offersVip);
    if (offersVip) {
      // The way up leads to the mall's diamonds; the other button goes nowhere.
      Replace<MallPages>(host, UI_IBSHOP);
      MallPages::opened.clear();
      const bool rise = star == 7;
      Tap(rise ? "去提升" : "不了");
      EXPECT_EQ(MallPages::opened, rise ? std::vector{IBSHOP_MONEY2} : std::vector<IbShopPage>{});
    }
    ui().CloseWindow(UI_MSGBOX);
    if (!thenOthers) continue;
    // A star of too little favour, and a celebrity.
    EXPECT_TRUE(InviteBook::invite(contact(7, 2)));
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "好感度不足");
    EXPECT_EQ(CloseBox(), Text("与", contact(7, 2).sName, "的好感度需要达到2颗心才能邀请拍摄，可以和",
                               contact(7, 2).sName, "约会培养好感度。"));
    EXPECT_TRUE(InviteBook::invite(contact(9999, 5)));
    EXPECT_EQ(CloseBox(), "暂时不能邀请名人参加。");
    EXPECT_TRUE(InviteBook::invite(contact(6, 5))) << "a celebrity";
    EXPECT_EQ(CloseBox(), "暂时不能邀请名人参加。");
    EXPECT_TRUE(Sent("invite_job_star").empty());
  }
}

TEST_F(FilmJob, AQuickJobFinishesTheShoot) {
  Login(PastGuideSave(R"({"scene": "agent_office", "base": {"energy": 100},
                          "job": {"history": [{"id": 1, "best_star": 5, "last_star": 5, "total_star": 5,
                                               "total_finish": 1, "last_time": {"week": 2922, "msec": 0}}]},
                          "item": {"inventory": [{"id": 4004, "count": 1}]}})"));
  Wait({.seconds = 5});
  BookAndGo("无法说出口");
  StartShooting();
  ASSERT_TRUE(CanTap("pop/1"));

  Tap("npc/78001");
  Tap("快速完成拍摄");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "拍摄信息");
  EXPECT_EQ(BoxText(), "您是否使用“快速拍摄券”快速拍摄这部影片。（影片拍摄完成预计需要消耗5点体力）");
  Tap("确定");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(4004), 0);
  EXPECT_FALSE(CanTap("pop/1"));
  // The quick job's piles, in their order: experience, the progress, and cash.
  EXPECT_THAT(Screen(), HasSubstr("+10经验 <exp2> (drop/1)"));
  EXPECT_THAT(Screen(), HasSubstr("+1进度 <job_star> (drop/6)"));
  EXPECT_THAT(Screen(), HasSubstr("+50现金 <money1_2> (drop/7)"));
  Tap("drops");
  Settle();
  EXPECT_FALSE(Held());
  EXPECT_EQ(core().Get<core::Me>().GetJobHistory(1)->nTotalFinish, 2);
}

TEST_F(FilmJob, QuickJobNeedsFiveStarsAndATicket) {
  Enter();
  BookAndGo("无法说出口");
  Quiz(false, false);
  Tap("很抱歉，我会继续努力");
  Tap("开始工作");
  Settle();
  Tap("npc/78001");
  Tap("快速完成拍摄");
  EXPECT_EQ(BoxText(), "快速拍摄这部影片需要该影片拍摄累计达到五星才能使用（目前累计0星）。");
}

// Past five stars the quick job still wants its ticket, with the way to a higher VIP level, and the energy of a hit.
// Without a ticket a member below the top VIP level is offered the mall, one at the top is not; with a ticket the
// energy of one tap is enough to be asked.
TEST_F(FilmJob, AQuickJobWithoutATicketOrEnergySaysWhy) {
  const struct {
    const char* inventory;
    int recharge;
    std::optional<Number> energyLeft;
    std::string text;
    bool mall;
    std::vector<std::string> buttons;
  } cases[] = {
      {"[]",
       0,
       {},
       "您没有“快速拍摄券”无法使用快速拍摄，是否提升会员等级，每日获取更多的“快速拍摄券”。",
       true,
       {"去提升", "不了"}},
      {"[]", 100000, {}, "您没有“快速拍摄券”不能快速拍摄啦。", false, {"确定"}},
      {R"([{"id": 4004, "count": 1}])", 0, 0, "您的体力不足，无法使用快速拍摄。先努力积攒体力哦。", false, {"确定"}},
      {R"([{"id": 4004, "count": 1}])", 0, 1, "您是否使用“快速拍摄券”快速拍摄这部影片。", false, {"确定", "取消"}},
  };
  for (const auto& [inventory, recharge, energyLeft, text, mall, buttons] : cases) {
    Login(PastGuideSave(Text(R"({"scene": "agent_office", "base": {"energy": 100, "recharge": )", recharge, R"(},
                                 "job": {"history": [{"id": 1, "best_star": 5, "last_star": 5, "total_star": 5,
                                                      "total_finish": 1, "last_time": {"week": 2922, "msec": 0}}]},
                                 "item": {"inventory": )",
                             inventory, "}}")));
    Wait({.seconds = 5});
    ui().CloseOtherWindow();
    BookAndGo("无法说出口");
    StartShooting();
    // The top level's daily tickets are spent elsewhere.
    const int tickets = core().Get<core::Me>().GetItemCount(core::QUICK_JOB_TICKET);
    if (std::string_view(inventory) == "[]" && tickets > 0) {
      OnBoth([&](core::Core& side) { side.Get<core::Me>().RemoveItem(core::QUICK_JOB_TICKET, tickets); });
    }
    if (energyLeft) {
      const Number left = *energyLeft;
      OnBoth([&](core::Core& side) {
        side.Get<core::Me>().CostEnergy(side.Get<core::Me>().GetBaseAttrib().nEnergy - left, game().Now());
      });
    }
    Tap("npc/78001");
    Tap("快速完成拍摄");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "拍摄信息");
    EXPECT_THAT(BoxText(), testing::StartsWith(text));
    EXPECT_EQ(CanTap("去提升"), mall);
    for (const std::string& button : buttons) EXPECT_TRUE(CanTap(button)) << button;
    if (mall) {
      EXPECT_TRUE(CanTap("不了"));
      Replace<MallPages>(host, UI_IBSHOP);
      MallPages::opened.clear();
      Tap("去提升");
      EXPECT_EQ(MallPages::opened, std::vector{IBSHOP_MONEY2});
    }
    ui().CloseWindow(UI_MSGBOX);
    EXPECT_TRUE(Sent("quick_job").empty());
  }
}

// Women still in the guide keep their first film jobs; others may give a job up.
TEST_F(FilmJob, WhoMayGiveUp) {
  struct Case {
    int sex;
    int step;
    bool offered;
  };
  for (const Case& test : {Case{1, 40, false}, Case{1, 51, false}, Case{1, 52, true}, Case{2, 40, true}}) {
    SCOPED_TRACE(Text("sex ", test.sex, ", step ", test.step));
    Login(PastGuideSave(Text(R"({"scene": "studio_secret", "sex": )", test.sex, R"(, "guide": {"status": )", test.step,
                             R"(}, "job": {"current": {"id": 1, "script": [1, 2]}}})")));
    Wait({.seconds = 5});
    Tap("npc/78001");
    EXPECT_THAT(Screen(), HasSubstr("开始台词"));
    EXPECT_EQ(Screen().find("放弃工作") != std::string::npos, test.offered) << Screen();
    Logout();
  }
}

// In the guide the studio tells a woman what the director wants next: first the lines, then the start.
TEST_F(FilmJob, TheGuideHintBeforeTheShoot) {
  Login(PastGuideSave(R"({"scene": "studio_secret", "guide": {"status": 31},
                          "job": {"current": {"id": 1, "script": [1, 2]}}})"));
  Wait({.seconds = 5});
  EXPECT_THAT(Screen(), HasSubstr("正式开拍前，先要和场记对台词，别紧张！"));
  EXPECT_TRUE(IsOpen(UI_GUIDEARROW));
  Quiz(true, true);
  Tap("谢谢夸奖");
  Tap("稍后再来");
  Wait({.seconds = 1});
  EXPECT_THAT(Screen(), HasSubstr("对完台词，和场记开始节目的拍摄。"));
  EXPECT_THAT(Screen(), Not(HasSubstr("正式开拍前")));
  EXPECT_EQ(std::ranges::count_if(GuideOverlays(host.scenes),
                                  [](const std::string& overlay) { return HasText(overlay, "guide_frame_right"); }),
            1)
      << "redraws keep the one frame";
}

// The hint belongs to the guide's two talk steps and to a held job: past the guide, or at the step with no job, the
// studio frames nothing.
TEST_F(FilmJob, TheStudioHintsAtTheLinesOnlyAtTheTalkStepsWithAJob) {
  for (const std::string_view save : {
           R"({"scene": "studio_secret", "job": {"current": {"id": 1, "script": [1, 2]}}})",
           R"({"scene": "studio_secret", "guide": {"status": 31}})",
       }) {
    Login(PastGuideSave(save));
    Wait({.seconds = 5});
    EXPECT_THAT(GuideOverlays(host.scenes), testing::Each(Not(HasSubstr("guide_frame_right")))) << save;
    EXPECT_THAT(Screen(), Not(HasSubstr("正式开拍前"))) << save;
    Logout();
  }
}

// Leaving the office with a booked job whose lines were never read asks first; once they are read it asks no more.
TEST_F(FilmJob, LeavingTheOfficeBeforeTheScriptIsReadAsksFirst) {
  constexpr char QUESTION[] = "您还没有查看凤仪天下的台词，是否先读完台词后离开？";
  Enter();
  Book("凤仪天下");
  EXPECT_FALSE(game().Get<Job>().CheckJob([] {})) << "unread: it asks first";
  EXPECT_EQ(BoxText(), QUESTION);
  Tap("直接离开");
  Tap("door/bj_wangfujing");
  EXPECT_EQ(BoxText(), QUESTION);
  Tap("直接离开");
  Wait({.seconds = 5});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "bj_wangfujing");
  EXPECT_FALSE(Held()->tbScript);

  game().Get<Scene>().LoadScene("agent_office");
  Wait({.seconds = 5});
  EXPECT_TRUE(CanTap("pop/0")) << "the script waits on the desk";
  Tap("door/bj_wangfujing");
  EXPECT_EQ(BoxText(), QUESTION);
  Tap("先读台词");
  ASSERT_TRUE(IsOpen(UI_JOBREADSCRIPT));
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "agent_office");
  EXPECT_TRUE(Held()->tbScript);
  Tap("BtnClose");
  bool left = false;
  EXPECT_TRUE(game().Get<Job>().CheckJob([&left] { left = true; })) << "read: she leaves at once";
  EXPECT_TRUE(left);
  Tap("door/bj_wangfujing");
  EXPECT_EQ(BoxText(), "");
  Wait({.seconds = 5});
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "bj_wangfujing");
}

// From the end of her first job on, the guide points her the way out of the studio, once a visit; at step 44 only
// until she has greeted the celebrity. At steps 44 and 45 the arrow waits for the view to reach 0.99 of the layer's
// width, at the others 0.97.
struct WayOutCase {
  int step;
  bool greeted;
  bool pointed;
  Number rightEdge = 0;
};

class StudioWayOut : public JobJourney, public testing::WithParamInterface<WayOutCase> {};

TEST_P(StudioWayOut, TheGuidePointsTheWayOutOfTheStudio) {
  const WayOutCase& way = GetParam();
  const std::string greeted =
      way.greeted ? R"(, "task": {"property": {"RespectPerlan": {"week": 2922, "msec": 0}}})" : "";
  Login(RichSave(Text(R"({"scene": "studio_secret", "guide": {"status": )", way.step, "}", greeted, "}")));
  Wait({.seconds = 5});
  ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), way.step);
  const auto pointsOut = [this] {
    return std::ranges::count_if(host.scenes.things, [](const auto& thing) {
      const auto& [id, shown] = thing;
      return shown.content == "image/ui/guide/guide_down_arrows" && shown.spot.layer == 1 && shown.spot.x == 0.927835 &&
             shown.spot.y == 0.494169;
    });
  };
  EXPECT_EQ(pointsOut(), way.pointed ? 1 : 0);
  EXPECT_EQ(IsOpen(UI_GUIDEARROW), way.pointed);
  Wait({.seconds = 2});
  EXPECT_EQ(pointsOut(), way.pointed ? 1 : 0) << "once a visit";
  if (!way.pointed) return;

  // The view's right edge just short of the arrow's offset, then just past it.
  const auto arrowAfterDragTo = [this](Number edge) {
    host.scenes.Drag(1, edge - host.scenes.GetLayerView(1).visible.width);
    host.Wait(4);
    return At(UI_GUIDEARROW, "ImgRightArrow").IsVisible();
  };
  EXPECT_TRUE(arrowAfterDragTo(way.rightEdge - 0.005));
  EXPECT_FALSE(arrowAfterDragTo(way.rightEdge + 0.005));
}

INSTANTIATE_TEST_SUITE_P(Steps, StudioWayOut,
                         testing::Values(WayOutCase{33, false, true, 0.97}, WayOutCase{34, false, true, 0.97},
                                         WayOutCase{44, false, true, 0.99}, WayOutCase{44, true, false},
                                         WayOutCase{45, true, true, 0.99}, WayOutCase{50, false, false},
                                         WayOutCase{51, false, true, 0.97}),
                         [](const auto& info) { return Text("step", info.param.step, "_", info.index); });

// The guide's hints in the agent's office, by step: whom to talk to, and why.
struct OfficeHintCase {
  int step;
  const char* hint;  // empty: none
  bool arrow;
};

class OfficeHints : public JobJourney, public testing::WithParamInterface<OfficeHintCase> {};

TEST_P(OfficeHints, TheGuideSaysWhomToTalkTo) {
  const OfficeHintCase& hint = GetParam();
  Login(RichSave(Text(R"({"scene": "agent_office", "guide": {"status": )", hint.step, "}}")));
  Wait({.seconds = 5});
  ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), hint.step);
  for (const char* text : {"点击气泡和vud对话", "和vud对话可以预约节目"}) {
    EXPECT_EQ(HasText(Screen(), text), text == std::string_view(hint.hint)) << text;
  }
  EXPECT_EQ(host.scenes.ShowsImage("guide_down_arrows"), hint.arrow);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, OfficeHints,
    testing::Values(OfficeHintCase{27, "点击气泡和vud对话", false}, OfficeHintCase{28, "和vud对话可以预约节目", false},
                    OfficeHintCase{41, "和vud对话可以预约节目", false}, OfficeHintCase{29, "", false},
                    OfficeHintCase{30, "", true}, OfficeHintCase{42, "", true}, OfficeHintCase{43, "", true},
                    OfficeHintCase{44, "", true}, OfficeHintCase{47, "", true}, OfficeHintCase{48, "", false},
                    OfficeHintCase{50, "", true}, OfficeHintCase{53, "", true}),
    [](const auto& info) { return Text("step", info.param.step); });

// Before the guide's step 27 a woman's touch on the agent's bubble opens no dialogue; from it on, and for a man, it
// does. (Her step 26 has gone on to 27 in the office.)
TEST_F(FilmJob, TheAgentTalksFromTheGuidesStep27) {
  const struct {
    int sex, step;
    bool talks;
  } cases[] = {{1, 25, false}, {1, 27, true}, {2, 25, true}};
  for (const auto& [sex, step, talks] : cases) {
    SCOPED_TRACE(Text("sex ", sex, ", step ", step));
    Login(RichSave(Text(R"({"scene": "agent_office", "sex": )", sex, R"(, "guide": {"status": )", step, "}}")));
    Wait({.seconds = 5});
    ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), step);
    ui().CloseOtherWindow();
    Tap("npc/78002");
    EXPECT_EQ(IsOpen(UI_CHAT), talks);
    Logout();
  }
}

// At the guide's reading steps the script on the agent's desk comes with the hint to learn its lines, which a touch on
// the script takes away; past them it comes alone. A touch sounds the button and opens the script.
TEST_F(FilmJob, TheScriptOnTheDeskAndItsHint) {
  for (const auto& [step, hinted] : {std::pair{29, true}, std::pair{41, true}, std::pair{30, false}}) {
    Login(RichSave(
        Text(R"({"scene": "agent_office", "guide": {"status": )", step, R"(}, "job": {"current": {"id": 1}}})")));
    Wait({.seconds = 5});
    const auto script = std::ranges::find_if(host.scenes.pops, [](const auto& pop) { return pop.first.id == 0; });
    ASSERT_NE(script, host.scenes.pops.end()) << step;
    EXPECT_EQ(script->second.images,
              (std::vector<std::string>{"image/scene/obj/img_job_script", "image/scene/obj/img_job_script_hl"}));
    EXPECT_EQ(HasText(Screen(), "拍摄前熟记台词，等下场记会考你哦~"), hinted) << step;
    EXPECT_EQ(host.scenes.ShowsImage("image/ui/guide/guide_frame_bottom_left"), hinted) << step;
    host.sound.effects.clear();
    Tap("pop/0");
    EXPECT_EQ(host.sound.effects, std::vector<std::string>{"audio/sound/sound_btn_on"}) << step;
    EXPECT_TRUE(IsOpen(UI_JOBREADSCRIPT)) << step;
    EXPECT_FALSE(HasText(Screen(), "拍摄前熟记台词，等下场记会考你哦~")) << step;
    EXPECT_FALSE(host.scenes.ShowsImage("image/ui/guide/guide_frame_bottom_left")) << step;
    Logout();
  }
}

TEST_F(FilmJob, GivingUp) {
  Enter();
  BookAndGo("无法说出口");
  Tap("npc/78001");
  EXPECT_THAT(Screen(), HasSubstr("开始台词"));
  Tap("放弃工作");
  EXPECT_FALSE(Held());
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), "真可惜，下次有机会我们再合作吧。");
  EXPECT_THAT(Screen(), HasSubstr("退出"));
  Tap("退出");
  Tap("npc/78001");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), "你还没有接到工作呢，先去经纪人那里预约一份工作吧！");
  EXPECT_THAT(Screen(), HasSubstr("知道了"));
}

// Giving the job up also ends the navigation of the task that led to it.
TEST_F(FilmJob, GivingUpEndsTheTasksNavigation) {
  Login(PastGuideSave(R"({"scene": "studio_secret", "base": {"energy": 100},
      "task": {"list": [{"id": 1, "active": true, "sub": [{"id": 1}]}]},
      "job": {"current": {"id": 1, "script": [1, 2]}}})"));
  Wait({.seconds = 5});
  ui().CloseOtherWindow();
  Settle();
  game().Get<TaskGuide>().StartGuide(1);
  Settle();
  if (IsOpen(UI_MSGBOX)) CloseBox();
  ASSERT_EQ(game().Get<TaskGuide>().GetCurGuideTask(), 1);
  Tap("npc/78001");
  Tap("放弃工作");
  EXPECT_FALSE(Held());
  EXPECT_EQ(Sent("quit_job").size(), 1u);
  EXPECT_FALSE(game().Get<TaskGuide>().GetCurGuideTask());
}

// The agent greets with one of his four sayings; from guide step 50 on he also offers the news on the microblog, whose
// row says where to follow it and opens its page. (A man: a woman's guide moves on from step 50 in the office.)
TEST_F(FilmJob, TheAgentsSayingsAndTheMicroblogFromStepFifty) {
  for (const int step : {49, 50}) {
    Login(PastGuideSave(Text(R"({"scene": "agent_office", "sex": 2, "guide": {"status": )", step, "}}")));
    Wait({.seconds = 5});
    Tap("npc/78002");
    ASSERT_TRUE(IsOpen(UI_CHAT)) << step;
    ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), step);
    EXPECT_EQ(HasText(Screen(), "关注微博最新资讯"), step >= 50) << step;
    Tap("取消");
    Logout();
  }
  Login(PastGuideSave(R"({"scene": "agent_office"})"));
  Wait({.seconds = 5});
  const std::set<std::string> sayings{
      "好久不来办公室，剧本都要落灰啦！",
      "比起拍杂志封面，拍戏可有意思多了。",
      "想让更多人认识你，接拍影视剧是最好的办法。",
      "多演些正面角色，对你的形象大有好处。",
  };
  std::set<std::string> said;
  for (int touch = 0; touch < 80 && said.size() < sayings.size(); ++touch) {
    Tap("npc/78002");
    ASSERT_TRUE(IsOpen(UI_CHAT)) << touch;
    said.insert(TextOf(UI_CHAT, "TxtChat"));
    Tap("取消");
    Settle();
  }
  EXPECT_EQ(said, sayings);
  Tap("npc/78002");
  Tap("关注微博最新资讯");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), "关注我们的官方微博，就能第一时间知道新剧本的消息哦！");
  EXPECT_THAT(Screen(), HasSubstr("下次再说吧"));
  Tap("这就去关注");
  EXPECT_THAT(host.phone.openedUrls, testing::ElementsAre(game().Get<Job>().GetWeiboUrl()));
  EXPECT_FALSE(IsOpen(UI_CHAT));
}

// While an academy holds the agent as its adviser of the studio, he opens with one of the adviser's two lines, naming
// the academy.
TEST_F(FilmJob, TheAgentHeldByAnAcademySpeaksAsItsAdviser) {
  Login(PastGuideSave(R"({"scene": "agent_office"})"));
  Wait({.seconds = 5});
  game().Get<Guild>().UpdateAdviserBelong(core::ADVISER_REWARD_STUDIO, game().Now(), "星辰学院");
  std::set<std::string> said;
  for (int touch = 0; touch < 40 && said.size() < 2; ++touch) {
    Tap("npc/78002");
    ASSERT_TRUE(IsOpen(UI_CHAT)) << touch;
    said.insert(TextOf(UI_CHAT, "TxtChat"));
    Tap("取消");
    Settle();
  }
  EXPECT_EQ(said, (std::set<std::string>{"我是星辰学院的明星顾问，有我在，好剧本少不了你的！",
                                         "作为星辰学院的明星顾问，我会为你挑选最合适的角色。"}));
}

// The two lines of a script that was never read are drawn from the job's lines and come in either order.
TEST_F(FilmJob, AScriptsTwoLinesComeInEitherOrder) {
  files.Override("/common/job/total_script.csv",
                 "job,id,correct,false1,false2\n"
                 "secret,1,有些话，我只想说给你听。,今天天气真不错。,我忘词了。\n"
                 "secret,2,放学后，老地方见。,请问洗手间在哪里？,导演，可以重来吗？\n");
  std::set<std::pair<Number, Number>> orders;
  for (int reading = 0; reading < 24 && orders.size() < 2; ++reading) {
    Login(PastGuideSave(R"({"scene": "agent_office", "job": {"current": {"id": 1}}})"));
    const std::optional<JobScriptTexts> texts = game().Get<Job>().ReadScript();
    ASSERT_TRUE(texts);
    ASSERT_FALSE(Sent("read_job_script").empty());
    const Value sent = Sent("read_job_script").back();
    ASSERT_TRUE(sent.AsList() && sent.AsList()->size() == 2) << reading;
    orders.insert({*(*sent.AsList())[0].AsNumber(), *(*sent.AsList())[1].AsNumber()});
    Logout();
  }
  EXPECT_EQ(orders, (std::set<std::pair<Number, Number>>{{1, 2}, {2, 1}}));
}

// Before the lines the director says one of his four sayings; a job booked but whose script was put away unread sends
// the player back to the office desk.
TEST_F(FilmJob, TheDirectorsSayingsAndTheUnreadScript) {
  Login(PastGuideSave(R"({"scene": "studio_secret", "job": {"current": {"id": 1, "script": [1, 2]}}})"));
  Wait({.seconds = 5});
  const std::set<std::string> sayings{
      "邀请明星好友来参加拍摄能提高收视率，片酬更高，名气也涨得更快哦！",
      "各部门准备，三、二、一，开拍！",
      "演戏最重要的是投入感情，把自己当成角色本人。",
      "有空多读读《演员的自我修养》，对演技大有帮助。",
  };
  std::set<std::string> said;
  for (int touch = 0; touch < 80 && said.size() < sayings.size(); ++touch) {
    Tap("npc/78001");
    ASSERT_TRUE(IsOpen(UI_CHAT)) << touch;
    said.insert(TextOf(UI_CHAT, "TxtChat"));
    Tap("退出");
    Settle();
  }
  EXPECT_EQ(said, sayings);
  Logout();

  Login(PastGuideSave(R"({"scene": "studio_secret", "job": {"current": {"id": 1}}})"));
  Wait({.seconds = 5});
  Tap("npc/78001");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), "先去经纪人的办公桌上把剧本读熟，再来找我对台词吧。");
  EXPECT_THAT(Screen(), HasSubstr("知道了"));
  Logout();

  // A shoot whose last star lies on the ground has nothing left to hurry: the director only sends her off.
  const auto Shoot = [](Number star) {
    return Text(R"({"scene": "studio_secret", "job": {"current": {"id": 1, "star": )", star,
                R"(, "readstar": 0, "time": {"week": 2922, "msec": 266000000}, "group": 1}}})");
  };
  Login(PastGuideSave(Shoot(0)));
  ASSERT_TRUE(Held());
  const Number full = Held()->nMaxStar;
  Logout();
  Login(PastGuideSave(Shoot(full - 1)));
  Wait({.seconds = 5});
  OnBoth([](core::Core& side) { side.Get<core::Me>().DropReward(core::PLAYER_DROP_JOBSTAR, 1); });
  ASSERT_TRUE(core().Get<core::Job>().CanFinishJob());
  Tap("npc/78001");
  ASSERT_TRUE(IsOpen(UI_CHAT)) << Screen();
  EXPECT_TRUE(sayings.contains(TextOf(UI_CHAT, "TxtChat"))) << TextOf(UI_CHAT, "TxtChat");
  EXPECT_THAT(Screen(), AllOf(HasSubstr("稍后再来"), Not(HasSubstr("快速完成拍摄"))));
}

// A drag during the fill of a bubble's last tap still shows what the tap dropped, and brings the other bubbles back.
TEST_F(FilmJob, ADragDuringTheLastFillKeepsItsRewards) {
  Enter();
  BookAndGo("无法说出口");
  StartShooting();
  ASSERT_TRUE(CanTap("pop/1") && CanTap("pop/2"));
  Tap("pop/1");
  const host::SceneId bar{core().Get<core::Job>().GetJobSetting(1)->pop.at(1).layer, 1};
  DragDuringFill(bar);
  EXPECT_FALSE(CanTap("bar/1"));
  EXPECT_FALSE(CanTap("pop/1"));
  EXPECT_TRUE(CanTap("pop/2"));
  EXPECT_THAT(Screen(), HasSubstr("job_star"));
  Tap("drops");
  EXPECT_EQ(Held()->nStar, 1);
}

// A studio entered from Kowloon hangs a curtain on the studio's second layer until the shoot begins, and opens it
// before the first bubbles, bringing that layer back to its start; once the shoot has begun, coming back finds no
// curtain.
TEST_F(FilmJob, TheKowloonCurtain) {
  static constexpr int CURTAIN_LAYER = 2;
  const auto curtain = [this] {
    std::vector<Number> heights;
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.content != "image/scene/anim/curtain") continue;
      EXPECT_EQ(thing.spot.layer, CURTAIN_LAYER);
      heights.push_back(thing.spot.y);
    }
    return heights;
  };
  Enter();
  BookAndGo("凤仪天下");
  EXPECT_EQ(curtain(), std::vector<Number>(7, 0.12192));
  host.scenes.Drag(CURTAIN_LAYER, 0.3);
  StartShooting();
  EXPECT_EQ(curtain(), std::vector<Number>(7, 0.9));
  EXPECT_EQ(host.scenes.layerOffsets.at(CURTAIN_LAYER), 0);
  EXPECT_TRUE(CanTap("pop/1"));

  game().Get<Scene>().LoadScene("hk_kowloon");
  Wait({.seconds = 5});
  GoToStudio();
  EXPECT_TRUE(curtain().empty());
  EXPECT_TRUE(CanTap("pop/1"));
}

// A job with a view shift of its own shows the stage shifted while it is shot.
TEST_F(FilmJob, TheShootShiftsTheViewByTheJobsOffset) {
  const std::string misc(*files.GetSetting("/common/job/the_empress/misc.ini"));
  files.Override("/common/job/the_empress/misc.ini", Text(misc, "\n[scene_offset]\nlayer=3\noffset=0.2\n"));
  Enter();
  BookAndGo("凤仪天下");
  const Number before = host.scenes.layerOffsets[3];
  StartShooting();
  EXPECT_DOUBLE_EQ(host.scenes.layerOffsets[3] - before, 0.2);
}

// A drag that closes a bar during the fill of a tap that isn't its last: the tap counts, the bubble comes back with it,
// and so do the bubbles that the fill hid.
TEST_F(FilmJob, ADragDuringAFillKeepsItsTap) {
  Enter();
  BookAndGo("无法说出口");
  StartShooting();
  Tap("pop/2");
  // Bubble 2 takes two taps of one energy each.
  EXPECT_THAT(Screen(), HasSubstr("换戏服 0% <energy_icon 2> (bar/2)"));
  const host::SceneId bar{core().Get<core::Job>().GetJobSetting(1)->pop.at(2).layer, 2};
  game().Get<Scene>().OnMessage({.message = host::SCENE_POP_PROGRESS_TOUCHED, .target = bar});
  EXPECT_FALSE(CanTap("pop/1"));
  game().Get<Scene>().OnMessage({.message = host::SCENE_DRAGGING_BEGIN});
  Settle();
  EXPECT_EQ(Held()->tbPop->at(2).nHitNum, 1);
  EXPECT_TRUE(CanTap("pop/1"));
  EXPECT_FALSE(CanTap("bar/2"));
  Tap("pop/2");
  EXPECT_THAT(Screen(), HasSubstr("换戏服 50% <energy_icon 1> (bar/2)"));
}

// Bubble 2 of the first job points down and takes two hits of one energy each. Each hit drops the stage's 2 experience
// where the bubble stands; the last one's fill drops job stars and cash for both hits (1 and 10 each) and raises the
// badge of the row's achievement just right of the bubble, whose bar points left.
TEST_F(FilmJob, EachHitDropsAtItsBubbleAndTheLastOneRaisesTheBadge) {
  const auto at = [](core::DropType type, std::string_view amount) {
    return Text(type, " ", amount, " at 2 0.35 0.7");
  };
  Enter();
  BookAndGo("无法说出口");
  StartShooting();
  EXPECT_EQ(host.scenes.pops.at({2, 1}).images, std::vector<std::string>{"image/scene/obj/img_job_pop_up"});
  EXPECT_EQ(host.scenes.pops.at({2, 2}).images, std::vector<std::string>{"image/scene/obj/img_job_pop_down"});
  const int before = LastDrop();
  Tap("pop/2");
  EXPECT_EQ(host.scenes.bars.at({2, 2}).look.barImage, "image/scene/obj/img_job_progress");
  Tap("bar/2");
  EXPECT_THAT(Drops(before), testing::ElementsAre(at(core::PLAYER_DROP_EXP, "2")));
  EXPECT_THAT(Screen(), HasSubstr("换戏服 50% <energy_icon 1> (bar/2)"));
  host.sound.effects.clear();
  game().Get<Scene>().OnMessage({.message = host::SCENE_POP_PROGRESS_TOUCHED, .target = {2, 2}});
  host.Wait(1.3);
  EXPECT_THAT(Drops(before),
              testing::ElementsAre(at(core::PLAYER_DROP_EXP, "2"), at(core::PLAYER_DROP_EXP, "2"),
                                   at(core::PLAYER_DROP_JOBSTAR, "1"), at(core::PLAYER_DROP_JOBSTAR, "1"),
                                   at(core::PLAYER_DROP_MONEY1, "20")));
  EXPECT_THAT(host.sound.effects, testing::Contains("audio/sound/sound_bubble_vanish"));
  EXPECT_THAT(SceneObjects(), testing::UnorderedElementsAre(
                                  "image/scene/achievement/image/ui/achievement/ani_clapper at 2 0.4 0.68828125",
                                  "image/scene/achievement/show_achievement_star_ani at 2 0.4 0.68828125"));
  Settle();
  EXPECT_EQ(host.scenes.CountImages("show_achievement_star_ani"), 0) << "the badge fades and goes";
  EXPECT_FALSE(CanTap("pop/2"));
}

// Where a bubble was used up the rules may leave a rainbow surprise: one hit that asks for the energy without spending
// it and drops no experience, a bar with one of the job's surprise texts, the same at each opening, and at its end the
// surprise row's item where it stood.
TEST_F(FilmJob, ASurpriseBubbleDropsItsItem) {
  files.Override("/common/job/job.csv",
                 ReplaceAll(*files.GetSetting("/common/job/job.csv"), "1,secret,,,,", "1,secret,,,1,"));
  files.Override("/common/job/secret/surprise.csv", "item_id,item_count,channce\n1,2,1\n");
  Enter();
  BookAndGo("无法说出口");
  StartShooting();
  Tap("pop/1");
  Tap("bar/1");
  ASSERT_TRUE(Held()->tbPop->at(1).nSurpriseIdx);
  EXPECT_EQ(host.scenes.pops.at({2, 1}).images, std::vector<std::string>{"image/scene/obj/img_rainbow_pop_up"});
  Tap("pop/1");
  const std::string text = host.scenes.bars.at({2, 1}).look.text;
  EXPECT_THAT((std::vector<std::string>{"现场来了神秘嘉宾", "导演临时加了一场戏", "粉丝送来了应援礼物"}),
              testing::Contains(text));
  EXPECT_EQ(host.scenes.bars.at({2, 1}).look.barImage, "image/scene/obj/img_rainbow_progress");
  EXPECT_THAT(host.scenes.bars.at({2, 1}).look.icons, testing::IsEmpty());
  // Each hit of bubble 2 draws the bubbles again.
  for (int hit = 0; hit < 2; ++hit) {
    Tap("pop/2");
    Tap("bar/2");
    Tap("pop/1");
    EXPECT_EQ(host.scenes.bars.at({2, 1}).look.text, text) << "drawn once";
  }
  const Number energy = base().nEnergy;
  const int before = LastDrop();
  Tap("bar/1");
  EXPECT_EQ(base().nEnergy, energy);
  EXPECT_THAT(Drops(before), testing::ElementsAre(Text(core::PLAYER_DROP_ITEM, " 1:2 at 2 0.2 0.55")));
  EXPECT_FALSE(CanTap("pop/1"));
  EXPECT_FALSE(CanTap("bar/1"));
}

// A job's set is worn by her figure in the studio only: the player's own outfit stays as it was, and a man keeps his.
TEST_F(FilmJob, TheJobsSetIsWornInTheStudioOnlyAndByAWoman) {
  const std::string descs(*files.GetSetting("/common/job/jobdesc.csv"));
  files.Override("/common/job/jobdesc.csv", ReplaceAll(descs, "53,the_empress,studio_the_empress,3,凤仪天下,,",
                                                       "53,the_empress,studio_the_empress,3,凤仪天下,1,"));
  for (const core::Sex sex : {core::PLAYER_FEMALE, core::PLAYER_MALE}) {
    Login(PastGuideSave(Text(R"({"scene": "agent_office", "sex": )", sex, R"(, "base": {"energy": 100},
                                 "task": {"property": {"job_53": {"week": 2922, "msec": 0}}}})")));
    Wait({.seconds = 5});
    const std::vector<int> wearing = core().Get<core::Me>().GetWearing();
    BookAndGo("凤仪天下");
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "studio_the_empress") << sex;
    Quiz(true, true);
    if (IsOpen(UI_MSGBOX)) Tap("确定");
    Tap("谢谢夸奖");
    Tap("开始工作");
    Settle();
    const auto player = game().Get<Scene>().GetPlayerNpc();
    ASSERT_TRUE(player && player->figure()) << sex;
    const std::string drawn = standin::FigureText(host.scenes.things.at(player->figure()).parts);
    EXPECT_EQ(HasText(drawn, "top_common_7") && HasText(drawn, "trousers_common_8"), sex == core::PLAYER_FEMALE) << sex;
    EXPECT_EQ(core().Get<core::Me>().GetWearing(), wearing) << sex;
    Logout();
  }
}

// A row's button that the host reports past either end of the list, as after the list shrank beneath it, books
// nothing and says nothing.
TEST_F(FilmJob, AButtonPastEitherEndOfTheOrderListDoesNothing) {
  Enter();
  Tap("npc/78002");
  Tap("接拍影视剧");
  ASSERT_TRUE(IsOpen(UI_ORDERJOB));
  const int rows = Count(At(UI_ORDERJOB, "TbvJobList").Cells());
  ASSERT_GT(rows, 0);
  const std::string shown = Screen();
  for (const int row : {rows, -1}) {
    ui().OnMessage({.message = host::HOST_MSG_TBV_CELL_BTN_TOUCHED,
                    .window = std::string(UI_ORDERJOB.name),
                    .control = "TbvJobList",
                    .id = row,
                    .tag = ORDER_BUTTON});
    Settle();
    EXPECT_EQ(Screen(), shown) << row;
  }
  EXPECT_FALSE(Held());
}

// With no job open to her, the agent says that there is no work and the dialogue stays up; no order list opens.
TEST_F(FilmJob, WithNoJobOpenTheAgentSaysThereIsNoWork) {
  files.Override("/common/job/job.csv", "id,name,req_lv,req_rank,surprise_rate,property\n1,secret,,,,story_9\n");
  files.Override("/common/baby_job/baby_job.csv", "id,name,req_lv,req_rank,surprise_rate,property,bonus_type\n");
  Login(PastGuideSave(R"({"scene": "agent_office"})"));
  Wait({.seconds = 5});
  ASSERT_TRUE(game().Get<Job>().GetOrderList().empty());
  Tap("npc/78002");
  Tap("接拍影视剧");
  EXPECT_FALSE(IsOpen(UI_ORDERJOB));
  ASSERT_TRUE(IsOpen(UI_CHAT));
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), "我这里还没接到工作通知，试着去完成任务再来找我吧！");
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_FALSE(IsOpen(UI_ORDERJOB));
}

// The requirements of the next booking; what is lacking is named in their order, and the lessons that raise it wait.
TEST_F(FilmJob, ABookingThatLacksAttributesOffersTheLessons) {
  Login(PastGuideSave(R"({"scene": "agent_office", "base": {"fame": 1000},
                          "job": {"history": [{"id": 4, "best_star": 3, "last_star": 3, "total_star": 6,
                                               "total_finish": 2, "last_time": {"week": 2922, "msec": 0}}]}})"));
  Wait({.seconds = 5});
  Tap("npc/78002");
  Tap("接拍影视剧");
  EXPECT_THAT(
      Screen(),
      HasSubstr("城市之光 <city_lights> 1小时 要求： <stage_acting_icon> 10 <stage_wisdom_icon> 5 <job_title> 第3集"));
  Tap(Text("TbvJobList/", RowOf("城市之光"), "/", ORDER_BUTTON));
  EXPECT_EQ(BoxText(), "您的演技和智慧没达到要求，不能参演此次拍摄！");
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_ORDERJOB));
  EXPECT_FALSE(Held());
  Tap(Text("TbvJobList/", RowOf("城市之光"), "/", ORDER_BUTTON));
  Tap("去提升");
  EXPECT_FALSE(IsOpen(UI_ORDERJOB));
}

// A row tells the time limit in whole hours and minutes; the first requirement takes the first slot and the last of the
// others the second, red while the player lacks it.
TEST_F(FilmJob, TheRowsTimeLimitAndItsTwoRequirementSlots) {
  constexpr int TIME = 7, ICON1 = 10, TEXT1 = 11, ICON2 = 12, TEXT2 = 13;
  const auto timeout = [this](std::string_view job, int seconds) {
    const std::string path = Text("/common/job/", job, "/stage.json");
    const std::string stage(*files.GetSetting(path));
    files.Override(path, ReplaceAll(stage, R"("timeout": 3600)", Text(R"("timeout": )", seconds)));
  };
  timeout("summer_ad", 90);
  timeout("city_lights", 30);
  const std::string conditions(*files.GetSetting("/common/job/total_condition.csv"));
  files.Override(
      "/common/job/total_condition.csv",
      ReplaceAll(ReplaceAll(conditions, "city_lights,5,5,,,10", "city_lights,5,5,8,4,10"), "secret,1,,,,\n", ""));
  Login(PastGuideSave(R"({"scene": "agent_office", "base": {"fame": 1000},
      "stage": {"acting": 10, "wisdom": 6, "elegance": 2, "beauty": 1},
      "job": {"history": [{"id": 4, "best_star": 3, "last_star": 3, "total_star": 6, "total_finish": 2,
                           "last_time": {"week": 2922, "msec": 0}},
                          {"id": 2, "best_star": 3, "last_star": 3, "total_star": 3, "total_finish": 1,
                           "last_time": {"week": 2922, "msec": 0}}]}})"));
  Wait({.seconds = 5});
  Tap("npc/78002");
  Tap("接拍影视剧");
  ASSERT_TRUE(IsOpen(UI_ORDERJOB));
  const standin::Control& list = At(UI_ORDERJOB, "TbvJobList");
  // Without episodes, five stars, as many lit as were won; with episodes, the sum, and the place of the studio.
  constexpr int TIME_SHADE = 6, EPISODE_BG = 15, PLACE_CAPTION = 17, PLACE = 18, STAR_CAPTION = 19, STAR = 20,
                STAR_COUNT = 25;
  EXPECT_EQ(list.Layer(RowOf("欢笑一刻"), STAR_CAPTION).Words(), "拍摄进度：");
  EXPECT_EQ(list.Layer(RowOf("欢笑一刻"), STAR + 2).Picture(), "image/ui/job/order_job_star");
  EXPECT_EQ(list.Layer(RowOf("欢笑一刻"), STAR + 3).Picture(), "image/ui/job/order_job_star_dull");
  EXPECT_FALSE(list.Layer(RowOf("欢笑一刻"), EPISODE_BG).object);
  EXPECT_EQ(list.Layer(RowOf("城市之光"), STAR_CAPTION).Words(), "获得总星数：");
  EXPECT_EQ(list.Layer(RowOf("城市之光"), STAR).Picture(), "image/ui/job/order_job_star");
  EXPECT_EQ(list.Layer(RowOf("城市之光"), STAR_COUNT).Words(), "6");
  EXPECT_EQ(list.Layer(RowOf("城市之光"), EPISODE_BG).Picture(), "image/ui/job/job_title");
  EXPECT_EQ(list.Layer(RowOf("城市之光"), PLACE_CAPTION).Words(), "地点：");
  EXPECT_EQ(list.Layer(RowOf("城市之光"), PLACE).Words(), "北京·喜剧影棚");
  EXPECT_EQ(list.Layer(RowOf("城市之光"), TIME_SHADE).Picture(), "image/ui/job/job_time_shade");
  const std::pair<const char*, const char*> limits[] = {
      {"夏日汽水广告", "1分钟"}, {"城市之光", "即将结束"}, {"无法说出口", "不限时间"}};
  for (const auto& [title, shown] : limits) {
    ASSERT_LT(RowOf(title), Count(game().Get<Job>().GetOrderList())) << title;
    EXPECT_EQ(list.Layer(RowOf(title), TIME).Words(), shown) << title;
  }
  // A job without a condition row, and one whose row asks for nothing.
  for (const char* title : {"无法说出口", "欢笑一刻"}) {
    const int none = RowOf(title);
    EXPECT_EQ(list.Layer(none, TEXT1).Words(), "无") << title;
    EXPECT_FALSE(list.Layer(none, ICON1).object || list.Layer(none, ICON2).object || list.Layer(none, TEXT2).object)
        << title;
  }
  const int row = RowOf("城市之光");
  EXPECT_EQ(list.Layer(row, ICON1).Picture(), "image/ui/player/stage_acting_icon");
  EXPECT_EQ(list.Layer(row, TEXT1).Words(), "10");
  EXPECT_EQ(list.Layer(row, TEXT1).Colour(), "#87442B") << "the player has just enough";
  EXPECT_EQ(list.Layer(row, ICON2).Picture(), "image/ui/player/stage_beauty_icon");
  EXPECT_EQ(list.Layer(row, TEXT2).Words(), "8");
  EXPECT_EQ(list.Layer(row, TEXT2).Colour(), "#F8405F");

  // What is lacking is named in the order of the row, and the lessons that raise it come first in the lesson list,
  // which gives the booking screen back when it closes.
  Tap(Text("TbvJobList/", row, "/", ORDER_BUTTON));
  EXPECT_EQ(BoxText(), "您的气质和颜值没达到要求，不能参演此次拍摄！");
  Tap("去提升");
  Settle();
  EXPECT_FALSE(IsOpen(UI_ORDERJOB));
  ASSERT_TRUE(IsOpen(UI_CASUALGAME_LIST));
  const std::vector<std::string> lessons = At(UI_CASUALGAME_LIST, "TbvGameList").Cells();
  ASSERT_GE(lessons.size(), 2u);
  EXPECT_THAT(lessons[0], HasSubstr("气质常识课"));
  EXPECT_THAT(lessons[1], HasSubstr("形象常识课"));
  Tap("BtnClose");
  Settle();
  EXPECT_TRUE(IsOpen(UI_ORDERJOB));
}

// A requirement of a single point is shown as any other, in the first slot.
TEST_F(FilmJob, ARequirementOfASinglePointIsShown) {
  const std::string conditions(*files.GetSetting("/common/job/total_condition.csv"));
  ASSERT_NE(conditions.find("laugh,1,,,,\n"), std::string::npos);
  files.Override("/common/job/total_condition.csv", ReplaceAll(conditions, "laugh,1,,,,\n", "laugh,1,,,,1\n"));
  Login(PastGuideSave(R"({"scene": "agent_office", "base": {"fame": 1000}})"));
  Wait({.seconds = 5});
  Tap("npc/78002");
  Tap("接拍影视剧");
  ASSERT_TRUE(IsOpen(UI_ORDERJOB));
  const standin::Control& list = At(UI_ORDERJOB, "TbvJobList");
  const int row = RowOf("欢笑一刻");
  ASSERT_LT(row, Count(game().Get<Job>().GetOrderList()));
  EXPECT_EQ(list.Layer(row, 10).Picture(), "image/ui/player/stage_acting_icon");
  EXPECT_EQ(list.Layer(row, 11).Words(), "1");
}

// While a job is held its row is marked done and every other row's button is greyed and answers nothing; with no job
// held, a woman at a booking step of the guide sees the first row's button flicker.
TEST_F(FilmJob, TheHeldJobAndTheGuideMarkTheOrderButtons) {
  constexpr int FRAME = 1, FLICKER = 27;
  Login(PastGuideSave(R"({"scene": "agent_office", "job": {"current": {"id": 1, "script": [1, 2]}}})"));
  Wait({.seconds = 5});
  ui().CloseOtherWindow();
  Open(UI_ORDERJOB, {.tbOrderList = game().Get<Job>().GetOrderList()});
  const standin::Control& list = At(UI_ORDERJOB, "TbvJobList");
  const int held = RowOf("无法说出口");
  const int other = RowOf("欢笑一刻");
  EXPECT_EQ(list.Layer(held, FRAME).Picture(), "image/ui/common/order_complete_9sprite");
  EXPECT_EQ(list.Layer(held, ORDER_BUTTON).Picture(), "image/ui/common/order_complete_text");
  EXPECT_EQ(list.Layer(other, FRAME).Picture(), "image/ui/common/frame_size_16_9sprite");
  EXPECT_EQ(list.Layer(other, ORDER_BUTTON).Picture(), "image/ui/common/btn_size_1_disable_9sprite");
  Tap(Text("TbvJobList/", other, "/", ORDER_BUTTON));
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_TRUE(IsOpen(UI_ORDERJOB));
  EXPECT_TRUE(Sent("order_job").empty());

  // Her guide marks them at its steps 28, 41 and 49 alone.
  const struct {
    int sex, step;
    bool flickers;
  } cases[] = {{1, 28, true}, {2, 28, false}, {1, 41, true}, {1, 49, true}, {1, 42, false}};
  for (const auto& [sex, step, flickers] : cases) {
    SCOPED_TRACE(step);
    Login(PastGuideSave(Text(R"({"scene": "agent_office", "sex": )", sex, R"(, "guide": {"status": )", step, "}}")));
    Wait({.seconds = 5});
    ui().CloseOtherWindow();
    Open(UI_ORDERJOB, {.tbOrderList = game().Get<Job>().GetOrderList()});
    const standin::Control& rows = At(UI_ORDERJOB, "TbvJobList");
    EXPECT_EQ(rows.Layer(0, ORDER_BUTTON).Words(), "预约");
    EXPECT_EQ(rows.Layer(0, FLICKER).Picture(), flickers ? "image/ui/guide/icon_flicker" : "") << sex;
    EXPECT_EQ(rows.Layer(1, FLICKER).Picture(), "") << sex;
    // The confirmation marks its first button for her too.
    Tap(Text("TbvJobList/", RowOf("无法说出口"), "/", ORDER_BUTTON));
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "工作预定");
    EXPECT_EQ(BoxText(), "确认要预定这项工作吗？");
    Wait({.seconds = 1});
    EXPECT_EQ(At(UI_MSGBOX, "ImgGuideFlicker2").IsVisible(), flickers) << sex;
    Tap("取消");
    ui().CloseWindow(UI_ORDERJOB);
  }
}

// A children's job adds fans by its art skill instead of asking for attributes, and is refused without a child, with a
// child not grown up, and once the day's three are done.
TEST_F(FilmJob, AChildsJobNeedsAGrownChildAndADayNotYetDone) {
  constexpr int TIPS = 14;
  const Value baby = TestJson("saves/baby.json");
  Value boyOnly = baby;
  List& children = *boyOnly.AsRecord()->Find("list")->AsList();
  children.erase(children.begin());
  Value tired = baby;
  tired.AsRecord()->Set("job", Json(R"({"count": 3, "time": {"week": 2922, "msec": 266000000}})"));
  const std::pair<std::optional<Value>, std::string> cases[] = {
      {std::nullopt, "您没有宝宝，不能参演此次拍摄！"},
      {boyOnly, "您的宝宝需要达到21级，才能预约拍摄，请先提升宝宝等级。"},
      {tired, "您今日已经完成3次宝宝拍摄，次数已经用完，请明日再来预约拍摄。"},
  };
  for (const auto& [children, refusal] : cases) {
    Value save = PastGuideSave(R"({"scene": "agent_office", "base": {"energy": 100}})");
    if (children) save.AsRecord()->Set("baby", *children);
    Login(save);
    Wait({.seconds = 5});
    ui().CloseOtherWindow();
    Tap("npc/78002");
    Tap("接拍影视剧");
    ASSERT_TRUE(IsOpen(UI_ORDERJOB));
    const int row = RowOf("萌宝牛奶广告");
    ASSERT_LT(row, Count(game().Get<Job>().GetOrderList()));
    const standin::Control& list = At(UI_ORDERJOB, "TbvJobList");
    EXPECT_EQ(list.Layer(row, 9).Words(), "加粉：");
    EXPECT_EQ(list.Layer(row, 8).Picture(), "image/ui/job/label_baby_job");
    EXPECT_EQ(list.Layer(row, 10).Picture(), "image/ui/player/baby_show_icon") << "the acting skill";
    EXPECT_EQ(list.Layer(row, 12).Picture(), "image/ui/player/baby_show_text_icon");
    Tap(Text("TbvJobList/", row, "/", ORDER_BUTTON));
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "预约失败");
    EXPECT_EQ(CloseBox(), refusal);
    EXPECT_FALSE(Held());
    EXPECT_EQ(list.Layer(row, TIPS).Picture(), "image/ui/item/item_secret_icon");
    Tap(Text("TbvJobList/", row, "/", TIPS));
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "宝宝才艺");
    EXPECT_EQ(CloseBox(), "宝宝满足该工作要求的才艺等级越高，工作完成后获得粉丝数也会越多哦！");
    ui().CloseWindow(UI_ORDERJOB);
  }
}

// A child's job shows the art skill that decides its fans, by its icon and its name's picture.
struct ChildsSkillCase {
  int skill;
  const char* icon;
  const char* name;
};

class ChildsJobSkill : public FilmJob, public testing::WithParamInterface<ChildsSkillCase> {};

TEST_P(ChildsJobSkill, TheRowShowsTheSkillThatBringsFans) {
  const ChildsSkillCase& skill = GetParam();
  const std::string jobs(*files.GetSetting("/common/baby_job/baby_job.csv"));
  files.Override("/common/baby_job/baby_job.csv",
                 ReplaceAll(jobs, "101,milk_ad,,,,job_101,4", Text("101,milk_ad,,,,job_101,", skill.skill)));
  Value save = PastGuideSave(R"({"scene": "agent_office"})");
  save.AsRecord()->Set("baby", TestJson("saves/baby.json"));
  Login(save);
  Wait({.seconds = 5});
  ui().CloseOtherWindow();
  Tap("npc/78002");
  Tap("接拍影视剧");
  ASSERT_TRUE(IsOpen(UI_ORDERJOB));
  const int row = RowOf("萌宝牛奶广告");
  ASSERT_LT(row, Count(game().Get<Job>().GetOrderList()));
  const standin::Control& list = At(UI_ORDERJOB, "TbvJobList");
  EXPECT_EQ(list.Layer(row, 10).Picture(), skill.icon);
  EXPECT_EQ(list.Layer(row, 12).Picture(), skill.name);
}

INSTANTIATE_TEST_SUITE_P(Skills, ChildsJobSkill,
                         testing::Values(ChildsSkillCase{core::ART_SKILL_DANCE, "image/ui/player/baby_dance_icon",
                                                         "image/ui/player/baby_dance_text_icon"},
                                         ChildsSkillCase{core::ART_SKILL_CHARM, "image/ui/player/baby_charm_icon",
                                                         "image/ui/player/baby_charm_text_icon"},
                                         ChildsSkillCase{core::ART_SKILL_MUSIC, "image/ui/player/baby_music_icon",
                                                         "image/ui/player/baby_music_text_icon"},
                                         ChildsSkillCase{core::ART_SKILL_ACTING, "image/ui/player/baby_show_icon",
                                                         "image/ui/player/baby_show_text_icon"}),
                         [](const auto& info) { return Text("skill", info.param.skill); });

// A film job's level and fame are checked before anything else.
TEST_F(FilmJob, AJobAboveTheLevelOrTheFameIsRefused) {
  const std::pair<const char*, std::string> cases[] = {
      {R"({"scene": "agent_office", "base": {"level": 4, "fame": 1000}})", "您的角色等级不足，不能参演此次拍摄！"},
      {R"({"scene": "agent_office", "base": {"fame": 0}})", "您的名望等级不足，不能参演此次拍摄！"},
  };
  for (const auto& [save, refusal] : cases) {
    Login(PastGuideSave(save));
    Wait({.seconds = 5});
    ui().CloseOtherWindow();
    Tap("npc/78002");
    Tap("接拍影视剧");
    const size_t sounds = host.sound.effects.size();
    Tap(Text("TbvJobList/", RowOf("城市之光"), "/", ORDER_BUTTON));
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "预约失败");
    EXPECT_EQ(std::count(host.sound.effects.begin() + sounds, host.sound.effects.end(), "audio/sound/sound_false_hint"),
              0)
        << "a refusal plays no sound";
    EXPECT_EQ(CloseBox(), refusal) << save;
    ui().CloseWindow(UI_ORDERJOB);
  }
}

// A player of exactly the job's level and fame rank (level 5, rank 2: 100 fame) may book it.
TEST_F(FilmJob, AJobAtExactlyItsLevelAndFameIsOffered) {
  Login(PastGuideSave(R"({"scene": "agent_office", "base": {"level": 5, "fame": 100},
                          "stage": {"acting": 50, "wisdom": 50, "elegance": 50, "beauty": 50}})"));
  Wait({.seconds = 5});
  ASSERT_EQ(base().nRank, 2);
  ui().CloseOtherWindow();
  Tap("npc/78002");
  Tap("接拍影视剧");
  Tap(Text("TbvJobList/", RowOf("城市之光"), "/", ORDER_BUTTON));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "工作预定");
  EXPECT_EQ(BoxText(), "确认要预定这项工作吗？");
}

// A children's job finished quickly drops its child experience for the grown daughter alone, none for the son.
TEST_F(FilmJob, AChildsQuickJobDropsTheGrownChildsExperience) {
  StartChildsJob(TestJson("saves/baby.json"), 100,
                 R"(, "job": {"history": [{"id": 101, "best_star": 5, "last_star": 5, "total_star": 5,
                                           "total_finish": 1, "last_time": {"week": 2922, "msec": 0}}]},
                    "item": {"inventory": [{"id": 4004, "count": 1}]})");
  ASSERT_TRUE(Held());
  const int before = LastDrop();
  Tap("npc/78001");
  Tap("快速完成拍摄");
  Tap("确定");
  ASSERT_EQ(Sent("quick_job").size(), 1) << Screen();
  // The daughter's 54 first, over the whole view, in piles of 50 and 4; then the progress and the cash.
  const std::vector<std::string> drops = Drops(before);
  ASSERT_GE(drops.size(), 3);
  EXPECT_THAT(std::vector(drops.begin(), drops.begin() + 2),
              testing::ElementsAre(Text(core::PLAYER_DROP_BABYEXP_GIRL, " 50 at 0 0.5 0.5"),
                                   Text(core::PLAYER_DROP_BABYEXP_GIRL, " 4 at 0 0.5 0.5")));
  EXPECT_THAT(drops[2], testing::StartsWith(Text(core::PLAYER_DROP_JOBSTAR, " ")));
  EXPECT_THAT(drops, testing::Each(Not(testing::StartsWith(Text(core::PLAYER_DROP_BABYEXP_BOY, " ")))));
}

// Between the groups of a children's job the player chats with a grown child on stage.
TEST_F(FilmJob, AChildsJobWaitsForAChatWithTheChild) {
  StartChildsJob(TestJson("saves/baby.json"), 100);
  const int girl = core::GROWUP_BABY[core::PLAYER_FEMALE];
  EXPECT_THAT(Screen(), HasSubstr("女儿"));
  EXPECT_THAT(Screen(), Not(HasSubstr("儿子"))) << "the son is not grown up";
  const auto daughter = std::ranges::find_if(host.scenes.things, [](const auto& thing) {
    return thing.second.kind == standin::Scenes::Kind::Figure && thing.second.caption.text == "女儿";
  });
  ASSERT_NE(daughter, host.scenes.things.end());
  EXPECT_EQ(daughter->second.spot.x, 0.55) << "the first child's place";
  // Each hit drops the stage's 3 child experience for the grown daughter alone, and no experience of the player's.
  const int first = Held()->tbPop->begin()->first;
  const core::PopSetting& row = core().Get<core::Job>().GetJobSetting(101)->pop.at(first);
  const int beforeHit = LastDrop();
  Tap(Text("pop/", first));
  Tap(Text("bar/", first));
  EXPECT_THAT(Drops(beforeHit).front(),
              Text(core::PLAYER_DROP_BABYEXP_GIRL, " 3 at ", row.layer, " ", row.x, " ", row.y));
  EXPECT_THAT(Drops(beforeHit), testing::Each(Not(testing::StartsWith(Text(core::PLAYER_DROP_EXP, " ")))));
  EXPECT_THAT(Drops(beforeHit), testing::Each(Not(testing::StartsWith(Text(core::PLAYER_DROP_BABYEXP_BOY, " ")))));
  while (Held()->tbPop && Held()->tbPop->contains(first)) Tap(Text("bar/", first));
  while (Held()->tbPop) {
    const int id = Held()->tbPop->begin()->first;
    Tap(Text("pop/", id));
    while (Held()->tbPop && Held()->tbPop->contains(id)) Tap(Text("bar/", id));
  }
  EXPECT_THAT(Screen(), HasSubstr(Text("<invite> (npc/", girl, ")")));
  const int beforeChat = LastDrop();
  Tap(Text("npc/", girl));
  ASSERT_TRUE(IsOpen(UI_CHAT));
  Tap("BtnSelect1");
  // The stage's 15 cash, over the whole view, in piles of 10 and 5.
  EXPECT_THAT(Drops(beforeChat), testing::ElementsAre(Text(core::PLAYER_DROP_MONEY1, " 10 at 0 0.5 0.5"),
                                                      Text(core::PLAYER_DROP_MONEY1, " 5 at 0 0.5 0.5")));
  EXPECT_TRUE(Held()->tbPop);
  EXPECT_THAT(Screen(), HasSubstr("pop/"));
}

// With both children grown, each hit drops child experience for both, and between groups the chat icon stands over
// either of them, drawn anew for each wait; the chat of the one that carries it brings the next group. The job is made
// long enough for several waits.
TEST_F(FilmJob, WithBothChildrenGrownEitherCarriesTheChat) {
  const std::string stage = "/common/baby_job/milk_ad/stage.json";
  files.Override(stage, ReplaceAll(*files.GetSetting(stage), "\"req_star\": 20", "\"req_star\": 100"));
  Value baby = TestJson("saves/baby.json");
  (*baby.AsRecord()->Find("list")->AsList())[1].AsRecord()->Find("base")->AsRecord()->Set("growup", true);
  StartChildsJob(baby, 1000);
  const int girl = core::GROWUP_BABY[core::PLAYER_FEMALE];
  const int boy = core::GROWUP_BABY[core::PLAYER_MALE];
  const int first = Held()->tbPop->begin()->first;
  const core::PopSetting& row = core().Get<core::Job>().GetJobSetting(101)->pop.at(first);
  const std::string place = Text(" 3 at ", row.layer, " ", row.x, " ", row.y);
  const int beforeHit = LastDrop();
  Tap(Text("pop/", first));
  Tap(Text("bar/", first));
  EXPECT_THAT(Drops(beforeHit), testing::IsSupersetOf({Text(core::PLAYER_DROP_BABYEXP_BOY, place),
                                                       Text(core::PLAYER_DROP_BABYEXP_GIRL, place)}));
  std::set<int> carriers;
  int waits = 0;
  for (int wait = 0; wait < 8 && Held() && !core().Get<core::Job>().CanFinishJob(); ++wait) {
    while (Held()->tbPop) {
      const int id = Held()->tbPop->begin()->first;
      if (!CanTap(Text("bar/", id))) Tap(Text("pop/", id));
      while (Held()->tbPop && Held()->tbPop->contains(id)) Tap(Text("bar/", id));
    }
    if (core().Get<core::Job>().CanFinishJob()) break;
    const bool overGirl = Screen().find(Text("<invite> (npc/", girl, ")")) != std::string::npos;
    const bool overBoy = Screen().find(Text("<invite> (npc/", boy, ")")) != std::string::npos;
    ASSERT_NE(overGirl, overBoy) << Screen();
    const int carrier = overGirl ? girl : boy;
    carriers.insert(carrier);
    ++waits;
    Tap(Text("npc/", carrier));
    Tap("BtnSelect1");
    ASSERT_TRUE(Held()->tbPop) << "the chat brought the next group";
  }
  EXPECT_EQ(carriers, (std::set<int>{girl, boy})) << waits;
}

// Each line of the quiz shows its three candidates in turn, each once, and then again from the first; the first line
// read right and the second wrong gains the job's one point for a single right line, which the box names.
TEST_F(FilmJob, TheQuizGoesRoundALinesThreeCandidatesAndOneRightLineGainsItsPoint) {
  Enter();
  BookAndGo("夏日汽水广告");
  Tap("npc/78001");
  Tap("开始台词");
  const core::JobSetting& setting = *core().Get<core::Job>().GetJobSetting(Held()->nJobId);
  const core::JobScriptLine& first = setting.script.at((*Held()->tbScript)[0]);
  std::vector<std::string> shown;
  for (int turn = 0; turn < 6; ++turn) {
    shown.push_back(TextOf(UI_CHAT, "TxtPlayerChat"));
    Tap("不是这句台词");
  }
  EXPECT_THAT(std::vector(shown.begin(), shown.begin() + 3),
              testing::UnorderedElementsAre(first.correct, first.false1, first.false2));
  EXPECT_EQ(std::vector(shown.begin() + 3, shown.end()), std::vector(shown.begin(), shown.begin() + 3));
  for (const bool right : {true, false}) {
    for (int tries = 0; tries < 3 && HasRight(setting) != right; ++tries) Tap("不是这句台词");
    Tap("读出此台词");
  }
  EXPECT_EQ(host.scenes.Named("npc/78001")->remarks,
            (std::vector<std::string>{"image/scene/obj/emoji_2", "image/scene/obj/emoji_4"}))
      << "the director's face for a right line and for a wrong one";
  EXPECT_EQ(TitledBox(host), Titled("拍摄进度", "您答对了1句台词，恭喜您获得了1点拍摄进度。"));
  Tap("确定");
  EXPECT_EQ(Held()->nStar, 1);
  EXPECT_THAT(Screen(), HasSubstr("下次我会做的更完美"));
}

// A job with a time limit ends when its time is up, also while the player is elsewhere.
TEST_F(FilmJob, TheTimeLimitEndsTheJob) {
  Enter();
  BookAndGo("夏日汽水广告");
  Quiz(true, true);
  EXPECT_EQ(BoxText(), "您答对了2句台词，恭喜您获得了2点拍摄进度。");
  Tap("确定");
  Tap("谢谢夸奖");
  EXPECT_EQ(Held()->nStar, 2);
  Tap("开始工作");
  Settle();
  const int id = Held()->tbPop->begin()->first;
  Tap(Text("pop/", id));
  Tap(Text("bar/", id));
  EXPECT_EQ(Screen().find("<chatpop> (npc/78001)"), std::string::npos);

  Wait({.seconds = 3600});
  EXPECT_FALSE(Held());
  ASSERT_TRUE(IsOpen(UI_REWARD));
  Tap("BtnOk");
  EXPECT_THAT(Screen(), HasSubstr("<chatpop> (npc/78001)"));
  EXPECT_FALSE(CanTap(Text("pop/", id)));
  EXPECT_EQ(core().Get<core::Me>().GetJobHistory(3)->nTotalFinish, 1);
}

// The time limit closes the contact book that the invite bubble opened, the shoot it invited for being over, and the
// job's reward comes with its sound.
TEST_F(FilmJob, TheTimeLimitClosesTheContactBook) {
  Enter();
  BookAndGo("夏日汽水广告");
  Quiz(true, true);
  Tap("确定");
  Tap("谢谢夸奖");
  Tap("开始工作");
  Settle();
  ASSERT_TRUE(Held() && Held()->tbStartTime);
  Tap("pop/0");
  ASSERT_TRUE(IsOpen(UI_STARCONTACT));
  host.sound.effects.clear();
  Wait({.seconds = 3600});
  EXPECT_FALSE(Held());
  EXPECT_FALSE(IsOpen(UI_STARCONTACT));
  EXPECT_TRUE(IsOpen(UI_REWARD));
  EXPECT_THAT(host.sound.effects, testing::Contains("audio/sound/sound_complete")) << "the reward comes with its sound";
}

// The time limit closes the director's dialogue that is open when it comes.
TEST_F(FilmJob, TheTimeLimitClosesTheDirectorsDialogue) {
  Enter();
  BookAndGo("夏日汽水广告");
  Quiz(true, true);
  Tap("确定");
  Tap("谢谢夸奖");
  Tap("开始工作");
  Settle();
  ASSERT_TRUE(Held() && Held()->tbStartTime);
  Tap("npc/78001");
  ASSERT_TRUE(IsOpen(UI_CHAT));
  Wait({.seconds = 3600});
  EXPECT_FALSE(Held());
  EXPECT_FALSE(IsOpen(UI_CHAT));
  EXPECT_TRUE(IsOpen(UI_REWARD));
}

// The time limit ends the shoot only in its studio: away from it the job stays held past its time, and it ends on
// coming back.
TEST_F(FilmJob, AShootLeftBeforeItsTimeEndsOnlyBackInItsStudio) {
  Enter();
  BookAndGo("夏日汽水广告");
  Quiz(true, true);
  Tap("确定");
  Tap("谢谢夸奖");
  Tap("开始工作");
  Settle();
  ASSERT_TRUE(Held() && Held()->tbStartTime);
  const std::string studio = game().Get<Scene>().GetCurrentScene();
  game().Get<Scene>().LoadScene("sh_new_world");
  Wait({.seconds = 5});
  Wait({.seconds = 3600});
  EXPECT_TRUE(Sent("end_job").empty());
  EXPECT_TRUE(Held());
  EXPECT_FALSE(IsOpen(UI_REWARD));

  game().Get<Scene>().LoadScene(studio);
  Wait({.seconds = 5});
  EXPECT_EQ(Sent("end_job").size(), 1u);
  EXPECT_FALSE(Held());
  EXPECT_TRUE(IsOpen(UI_REWARD));
}

TEST_F(FilmJob, TheJobRunsOnlyInItsOwnStudio) {
  Enter();
  Book("夏日汽水广告");
  Tap("pop/0");
  Tap("BtnClose");
  game().Get<Scene>().LoadScene("studio_laugh");
  Wait({.seconds = 5});
  Quiz(true, true);
  Tap("确定");
  Tap("谢谢夸奖");
  Tap("开始工作");
  Settle();
  EXPECT_TRUE(Held()->tbStartTime);
  EXPECT_FALSE(CanTap("pop/1"));
  GoToStudio();
  EXPECT_TRUE(CanTap("pop/1") || CanTap("pop/2") || CanTap("pop/3"));
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// At the guide's job step a woman's shoot that reaches one to four stars shows the job hint on the panel, for five
// seconds; the script's stars, which come while talking, bring none.
TEST_F(FilmJob, TheGuidesJobStepHintsAtTheShootsFirstStars) {
  struct Case {
    int guide;
    int sex;
    bool hint;
  };
  for (const Case& c : {Case{32, 1, true}, Case{33, 1, false}, Case{32, 2, false}}) {
    // The guide holds its job step while the first film's task is open.
    Login(PastGuideSave(Text(R"({"sex": )", c.sex, R"(, "scene": "agent_office", "base": {"energy": 100},
                                 "task": {"list": [{"id": 1, "active": true, "sub": [{"id": 1}]}]}})")));
    Wait({.seconds = 5});
    BookAndGo("夏日汽水广告");
    OnBoth([&](core::Core& side) { side.Get<core::Me>().SetGuideInfo(c.guide); });
    Wait({.seconds = 1});
    ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), c.guide);
    ASSERT_FALSE(At(UI_LEFTBAR, "ImgGuideJob").IsVisible());
    Quiz(false, false);
    if (IsOpen(UI_MSGBOX)) Tap("确定");
    Tap("BtnSelect1");
    Tap("开始工作");
    Settle();
    ASSERT_FALSE(At(UI_LEFTBAR, "ImgGuideJob").IsVisible()) << "the script's stars came while talking";
    const int id = Held()->tbPop->begin()->first;
    Tap(Text("pop/", id));
    while (Held()->tbPop && Held()->tbPop->contains(id)) Tap(Text("bar/", id));
    Tap("drops");
    Wait({.seconds = 1});
    ASSERT_TRUE(Held()->nStar >= 1 && Held()->nStar <= 4) << *Held()->nStar;
    EXPECT_EQ(At(UI_LEFTBAR, "ImgGuideJob").IsVisible(), c.hint) << c.guide << " " << c.sex;
    Wait({.seconds = 5});
    EXPECT_FALSE(At(UI_LEFTBAR, "ImgGuideJob").IsVisible());
    Logout();
  }
}

// At the guide's job step a woman in the first group of the shoot is shown each bubble in turn: a frame over bubble
// 1 to tap it, one beside the bubble tapped to tap again, gone with the tap on its bar; a drag that folds the bar
// brings back the first, and a touch on a bubble that is gone changes nothing. When the group is used up she is told
// to chat with the star.
TEST_F(FilmJob, TheGuidePointsTheWayThroughTheShootsFirstBubbles) {
  using Overlays = std::vector<std::string>;
  const Overlays tapBubble{"image/ui/guide/guide_frame_top_left at 2 0.300064 0.465448",
                           "点击气泡（场景中的气泡位置是随机刷新的） at 2 0.316064 0.431448"};
  EnterShootAtStep(R"([{"id": 1, "hit": 0, "max": 1}, {"id": 2, "hit": 0, "max": 2}])");
  EXPECT_EQ(GuideOverlays(host.scenes), tapBubble);
  // A touch reported for a bubble that the shoot no longer holds leaves the hint as it was.
  game().Get<Scene>().OnMessage({.message = host::SCENE_POP_TOUCHED, .target = {2, 3}});
  Settle();
  EXPECT_EQ(GuideOverlays(host.scenes), tapBubble);
  const std::pair<int, Overlays> pointers[] = {
      {1,
       {"image/ui/guide/guide_frame_top_left at 2 0.297064 0.415448",
        "再次点击，消耗一点体力，获得现金。 at 2 0.316064 0.391448"}},
      {2,
       {"image/ui/guide/guide_frame_top_right at 2 0.278064 0.402448",
        "再次点击，消耗一点体力，获得现金。 at 2 0.288064 0.378448"}},
  };
  for (const auto& [bubble, overlays] : pointers) {
    SCOPED_TRACE(bubble);
    Tap(Text("pop/", bubble));
    EXPECT_EQ(GuideOverlays(host.scenes), overlays);
    game().Get<Scene>().OnMessage({.message = host::SCENE_DRAGGING_BEGIN});
    Settle();
    EXPECT_EQ(GuideOverlays(host.scenes), tapBubble);
  }
  Tap("pop/2");
  Tap("bar/2");
  EXPECT_EQ(GuideOverlays(host.scenes), Overlays{});
  game().Get<Scene>().OnMessage({.message = host::SCENE_DRAGGING_BEGIN});
  Settle();
  EXPECT_EQ(GuideOverlays(host.scenes), Overlays{}) << "a drag brings back only a hint that shows";
  Tap("pop/1");
  EXPECT_EQ(GuideOverlays(host.scenes), Overlays{}) << "a touch points again only while a hint shows";
  Logout();
  EnterShootAtStep("[]");
  EXPECT_EQ(GuideOverlays(host.scenes), (Overlays{"image/ui/guide/guide_frame_top_left at 2 0.330167 0.56262",
                                                  "和明星聊聊天，还能额外获得现金哦！ at 2 0.342167 0.54262"}));
  // Past the job's step she is told nothing. (Entered at step 31, the shoot moves the guide on to 32.)
  Logout();
  EnterShootAtStep("[]", 33);
  EXPECT_THAT(GuideOverlays(host.scenes),
              testing::Each(Not(testing::AnyOf(HasSubstr("和明星聊聊天"), HasSubstr("0.330167 0.56262")))));
  Logout();
  EnterShootAtStep(R"([{"id": 1, "hit": 0, "max": 1}, {"id": 2, "hit": 0, "max": 2}])", 33);
  Tap("pop/1");
  EXPECT_THAT(GuideOverlays(host.scenes), testing::Each(Not(HasSubstr("guide_frame_top_"))));
}

// A bubble of the shoot that the job's settings don't know is left out; the known ones show as they stand.
TEST_F(FilmJob, AShootsBubbleWithoutASettingIsLeftOut) {
  EnterShootAtStep(R"([{"id": 1, "hit": 0, "max": 1}, {"id": 999, "hit": 0, "max": 1}])", 60);
  ASSERT_TRUE(Held() && Held()->tbPop);
  EXPECT_TRUE(CanTap("pop/1")) << Screen();
  EXPECT_FALSE(CanTap("pop/999"));
  // The known one opens its bar at a touch, with the button's sound.
  host.sound.effects.clear();
  Tap("pop/1");
  EXPECT_TRUE(CanTap("bar/1"));
  EXPECT_EQ(host.sound.effects, std::vector<std::string>{"audio/sound/sound_btn_on"});
}

// During a shoot the director wears the job's mark from the guide's step 55 on, and none before.
TEST_F(FilmJob, TheDirectorWearsTheJobsMarkFromTheGuidesStep55) {
  for (const auto& [step, mark] : {std::pair{54, ""}, {55, "image/scene/obj/img_job_icon"}}) {
    SCOPED_TRACE(step);
    EnterShootAtStep("[]", step);
    ASSERT_EQ(core().Get<core::Me>().GetGuideInfo(), step);
    const standin::Scenes::Thing* director = host.scenes.Named("npc/78001");
    ASSERT_TRUE(director) << Screen();
    EXPECT_EQ(director->bubble.value_or(""), mark);
    Logout();
  }
}

// Until both of the group's first bubbles are used up the guide's arrow points the way to the one still there.
TEST_F(FilmJob, TheGuidesArrowPointsAtTheFirstGroupsBubbles) {
  struct Case {
    std::string pops;
    std::vector<std::string> arrows;
  };
  const Case cases[] = {
      {R"([{"id": 1, "hit": 0, "max": 1}, {"id": 2, "hit": 0, "max": 2}])", {}},
      {R"([{"id": 2, "hit": 0, "max": 2}])", {"1 - 0.48"}},
      {R"([{"id": 1, "hit": 0, "max": 1}])", {"2 0.245686 -"}},
      {"[]", {"2 0.275686 -"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pops);
    EnterShootAtStep(c.pops);
    EXPECT_EQ(ArrowRecorder::opened, c.arrows);
    Logout();
  }
  // Only the first shoot's step lets the two bubbles close the arrow: the second job's talk step keeps its own.
  EnterShootAtStep(R"([{"id": 1, "hit": 0, "max": 1}, {"id": 2, "hit": 0, "max": 2}])", 42);
  EXPECT_EQ(ArrowRecorder::opened, (std::vector<std::string>{"3 0.477909 0.654943"}));
  EXPECT_TRUE(IsOpen(UI_GUIDEARROW));
}

}  // namespace
}  // namespace perlan::client
