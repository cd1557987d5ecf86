#include "client/player/player.h"

#include "client/activity/windows.h"
#include "client/guild/guild.h"
#include "client/ibshop/windows.h"
#include "client/item/item.h"
#include "client/reward/windows.h"
#include "client/sdk/windows.h"
#include "client/share/windows.h"
#include "client/stage/stage.h"
#include "client/update/windows.h"
#include "core/activity/activity.h"
#include "core/guild/record.h"
#include "core/ibshop/ibshop.h"
#include "core/item/item.h"
#include "core/item/protocol.h"
#include "core/player/protocol.h"
#include "core/red_envelope/protocol.h"
#include "core/task/protocol.h"
#include "core/task/task.h"
#include "support/client/probe.h"

namespace perlan::client {
namespace {

class PlayerController : public Journey {
 protected:
  using Journey::Journey;

  Player& player() { return game().Get<Player>(); }
};

class MallPage final : public Window {
 public:
  using Window::Window;

  void OnOpen(const IbShopArgs& args) { opened.push_back(args.nPage); }

  static inline std::vector<IbShopPage> opened;
};

// Cash is checked before diamonds, and each shortfall offers its own page of the mall; paid diamonds alone pay where
// only they may.
TEST_F(PlayerController, AShortfallLeadsToTheMall) {
  Login(RichSave(R"({"base": {"money1": 10, "money2": 100, "money3": 1}})"));
  Replace<MallPage>(host, UI_IBSHOP);
  MallPage::opened.clear();
  EXPECT_TRUE(player().CheckMoney(10, 101));
  EXPECT_TRUE(player().CheckMoney3(1));
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_FALSE(player().CheckMoney(11, 102));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付失败");
  EXPECT_EQ(BoxText(), "您的现金不足，无法完成本次支付！");
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_IBSHOP));
  EXPECT_FALSE(player().CheckMoney(11, 0));
  Tap("获取现金");
  EXPECT_FALSE(player().CheckMoney(0, 102));
  EXPECT_EQ(BoxText(), "您的钻石不足，无法完成本次支付！");
  Tap("获取钻石");
  EXPECT_FALSE(player().CheckMoney3(2));
  EXPECT_EQ(BoxText(), "您的付费钻石不足，无法完成本次支付！");
  Tap("获取钻石");
  EXPECT_EQ(MallPage::opened, (std::vector{IBSHOP_MONEY1, IBSHOP_MONEY2, IBSHOP_MONEY2}));
}

TEST_F(PlayerController, EnergyComesBackByItselfUntilItIsFull) {
  Login();
  OnBoth([&](core::Core& side) { side.Get<core::Me>().AddEnergy(999, false, game().Now()); });
  const Number full = base().nEnergy;
  EXPECT_FALSE(player().CheckEnergy(full + 1));
  EXPECT_EQ(BoxText(), "体力点不足无法完成此次操作。");

  OnBoth([&](core::Core& side) { side.Get<core::Me>().CostEnergy(2, game().Now()); });
  EXPECT_NEAR(player().CalcEnergyFullTime().value_or(0), 600, 1);
  EXPECT_FALSE(player().CheckEnergy(full));
  EXPECT_EQ(BoxText(), "体力点不足无法完成此次操作，5分0秒后将自动恢复1点体力。");
  Wait({.seconds = 305});
  EXPECT_EQ(base().nEnergy, full - 1);
  Wait({.seconds = 300});
  EXPECT_EQ(base().nEnergy, full);
  const size_t sent = Sent("recover_energy").size();
  Wait({.seconds = 700});
  EXPECT_EQ(Sent("recover_energy").size(), sent);
}

// Too little energy: the box's first button opens the mall on its energy page, its second only closes it.
TEST_F(PlayerController, AnEnergyShortageLeadsToTheMallsEnergyPage) {
  Login();
  Replace<MallPage>(host, UI_IBSHOP);
  MallPage::opened.clear();
  OnBoth([&](core::Core& side) { side.Get<core::Me>().CostEnergy(2, game().Now()); });
  const std::pair<const char*, std::vector<IbShopPage>> presses[] = {{"确定", {}}, {"获取体力", {IBSHOP_ENERGY}}};
  for (const auto& [button, opened] : presses) {
    EXPECT_FALSE(player().CheckEnergy(base().nEnergy + 1));
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "体力不足");
    EXPECT_THAT(BoxText(), testing::StartsWith("体力点不足无法完成此次操作，"));
    Tap(button);
    EXPECT_EQ(MallPage::opened, opened) << button;
  }
}

// While the day's next share would bring energy, even a single point, the box says so and its second button leads to
// the share; a share that brings none leaves the box as it is.
class ShareForEnergy : public PlayerController, public testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(ShareForEnergy, LeadsTheShortageToTheShareOnlyWhileItPays) {
  const auto& [energy, helps] = GetParam();
  files.Override("/common/share/share_daily_reward.csv",
                 Text("reward_money1,reward_money2,reward_energy\n,,", energy, "\n"));
  Login();
  Replace<MallPage>(host, UI_IBSHOP);
  MallPage::opened.clear();
  OnBoth([&](core::Core& side) { side.Get<core::Me>().CostEnergy(2, game().Now()); });
  EXPECT_FALSE(player().CheckEnergy(base().nEnergy + 1));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "体力不足");
  if (!helps) {
    EXPECT_EQ(BoxText(), "体力点不足无法完成此次操作，5分0秒后将自动恢复1点体力。");
    EXPECT_FALSE(CanTap("去分享"));
    return;
  }
  EXPECT_EQ(BoxText(), "体力点不足无法完成此次操作，5分0秒后将自动恢复1点体力。提示：每日分享能获得体力奖励。");
  Tap("去分享");
  EXPECT_TRUE(IsOpen(UI_SHARE));
  EXPECT_TRUE(MallPage::opened.empty());
}

INSTANTIATE_TEST_SUITE_P(PlayerController, ShareForEnergy,
                         testing::Values(std::pair{"5", true}, std::pair{"1", true}, std::pair{"0", false}));

// Requests whose answers bring energy, given past the limit as the server sends them: a grab, which the server answers
// with a share of a red envelope, the end of a stage and an opened box.
class RecoveryOnTheLink : public PlayerController {
 protected:
  static constexpr int SURPRISE_BOX = 601;

  void SetUp() override {
    Login(PastGuideSave());
    server.On(core::action::GRAB_RED_ENVELOPE, [this] {
      core::RedEnvelopeRecord envelope{.sRedEnvelopeNo = "N1"};
      envelope.tbGrab.push_back({.account = ACCOUNT, .reward = {.energy = 2}});
      server.Send(core::message::GRAB_RED_ENVELOPE,
                  {.status = core::RED_ENVELOPE_SUCESS, .info = envelope, .time = server.Now()});
    });
    server.On(core::action::OPEN_RANDOM_BOX,
              [this] { server.Send(core::message::OPEN_RANDOM_BOX, {.energy = 2, .time = server.Now()}); });
  }

  // On a link of that lag.
  void Grab(Number lag) {
    host.link.lag = lag;
    ASSERT_TRUE(game().Get<Client>().PostSync(core::action::GRAB_RED_ENVELOPE, {"N1"}, Send::Now));
  }

  // Full, and then short of one or more points, whose first comes in `due` seconds.
  Number SpendEnergy(Number points, Number due) {
    OnBoth([&](core::Core& side) { side.Get<core::Me>().AddEnergy(999, false, game().Now()); });
    const Number full = base().nEnergy;
    OnBoth([&](core::Core& side) { side.Get<core::Me>().CostEnergy(points, game().Now()); });
    Wait({.seconds = core::PLAYER_ENERGY_RECOVER_INTERVAL - due});
    return full;
  }
};

// The server has nothing left to recover after the answer; the point that falls due while the answer is on its way is
// credited after it on both sides, or on neither.
TEST_F(RecoveryOnTheLink, APointDueWhileAnAnswerIsOnItsWayWaitsForIt) {
  struct Row {
    std::string_view request;
    std::function<void()> prepare;
    std::function<bool()> send;  // two points of energy come with its answer
  };
  const std::vector<Row> rows{
      {"grab_red_envelope", [] {},
       [this] { return game().Get<Client>().PostSync(core::action::GRAB_RED_ENVELOPE, {"N1"}, Send::Now); }},
      {"leave_stage", [this] { ASSERT_TRUE(game().Get<Stage>().EnterStage(1)); },
       [this] { return game().Get<Stage>().LeaveStage(false, 300, 0); }},
      {"open_random_box", [this] { OnBoth([](core::Core& side) { side.Get<core::Me>().AddItem(SURPRISE_BOX, 1); }); },
       [this] { return game().Get<Item>().OpenRandomBox(SURPRISE_BOX, 1); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.request);
    row.prepare();
    const Number full = SpendEnergy(1, 10);
    host.link.lag = 75;
    ASSERT_TRUE(row.send());
    host.Wait(20);
    EXPECT_EQ(base().nEnergy, full - 1) << "nothing is credited before the answer";
    host.Wait(70);
    EXPECT_EQ(base().nEnergy, full + 1);
    host.link.lag = 0;
    Sync();
    EXPECT_THAT(server.problems, testing::IsEmpty());
    EXPECT_EQ(server.core.Get<core::Me>().GetBaseAttrib().nEnergy, full + 1);
  }
  Logout();
  EXPECT_THAT(host.audit.differences, testing::IsEmpty());
}

// Each recovery that falls due while an answer is on its way is sent once that has come.
TEST_F(RecoveryOnTheLink, EachRecoveryDueWhileAnAnswerIsOnItsWayIsSentAfterIt) {
  struct Row {
    std::string_view action;
    std::function<void()> spend;
    std::function<std::optional<Number>()> due;  // the seconds to the next point
  };
  constexpr int CAMEO = 77102;  // a job that the agent offers
  const auto recover = [this] { return core().Get<core::Me>().CalcRecoverTime(game().Now()); };
  const std::vector<Row> rows{
      {"recover_energy", [&] { OnBoth([&](core::Core& side) { side.Get<core::Me>().CostEnergy(5, game().Now()); }); },
       [&] { return recover().nEnergyTime; }},
      {"recover_search",
       [&] {
         OnBoth([&](core::Core& side) { side.Get<core::Me>().CostSearch(core::PLAYER_SEARCH_MONEY1, game().Now()); });
       },
       [&] { return recover().tbSearchTime[core::PLAYER_SEARCH_MONEY1]; }},
      {"recover_push_task", [&] { ASSERT_TRUE(game().Get<Client>().PostSync(core::action::START_TASK, CAMEO)); },
       [&]() -> std::optional<Number> {
         const auto next = core().Get<core::Task>().CalcPushTaskRecoverTime(game().Now());
         return next.contains(core::TASK_PUSH_JOB) ? std::optional(next.at(core::TASK_PUSH_JOB)) : std::nullopt;
       }},
  };
  OnBoth([this](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_push", game().Now()); });
  for (const Row& row : rows) {
    SCOPED_TRACE(row.action);
    row.spend();
    const std::optional<Number> due = row.due();
    ASSERT_TRUE(due);
    if (*due > 10) host.Wait(*due - 10);
    const size_t sent = Sent(row.action).size();
    Grab(75);
    host.Wait(20);
    EXPECT_EQ(Sent(row.action).size(), sent);
    host.Wait(120);
    EXPECT_EQ(Sent(row.action).size(), sent + 1);
    host.link.lag = 0;
  }
}

// On a slow link answers may follow each other without a break, and a point that falls due meanwhile waits for the
// last of them, however long that takes: the server had run each answer's rule before the point could reach it, and
// the last answer fills the stock there.
TEST_F(RecoveryOnTheLink, APointWaitsForEveryAnswerThatFollowsWithoutABreak) {
  server.On(core::action::GRAB_RED_ENVELOPE, [this] {
    server.Send(core::message::GRAB_RED_ENVELOPE, {.status = core::RED_ENVELOPE_SUCESS,
                                                   .info = core::RedEnvelopeRecord{.sRedEnvelopeNo = "N1"},
                                                   .time = server.Now()});
  });
  server.On(core::action::OPEN_RANDOM_BOX,
            [this] { server.Send(core::message::OPEN_RANDOM_BOX, {.time = server.Now()}); });
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddItem(SURPRISE_BOX, 1); });
  ASSERT_TRUE(game().Get<Stage>().EnterStage(1));
  const Number full = SpendEnergy(1, 10);
  host.link.lag = 75;
  // Each is sent before the last one's answer has come; only the stage's end brings energy, two points.
  ASSERT_TRUE(game().Get<Client>().PostSync(core::action::GRAB_RED_ENVELOPE, {"N1"}, Send::Now));
  host.Wait(60);
  ASSERT_TRUE(game().Get<Item>().OpenRandomBox(SURPRISE_BOX, 1));
  host.Wait(40);
  ASSERT_TRUE(game().Get<Stage>().LeaveStage(false, 300, 0));
  host.Wait(40);
  EXPECT_EQ(base().nEnergy, full - 1) << "over two minutes after the point fell due, an answer is still on its way";
  host.Wait(60);
  EXPECT_EQ(base().nEnergy, full + 1);
  host.link.lag = 0;
  Sync();
  EXPECT_THAT(server.problems, testing::IsEmpty());
  EXPECT_EQ(server.core.Get<core::Me>().GetBaseAttrib().nEnergy, full + 1);
}

// The wait for an answer that never comes ends, and the point is credited late but whole.
TEST_F(RecoveryOnTheLink, APointWaitsNoLongerThanTheLimitForAnAnswerThatNeverComes) {
  const Number full = SpendEnergy(2, 10);
  server.On(core::action::GRAB_RED_ENVELOPE, [] {});
  Grab(0);
  host.Wait(Client::ANSWER_WAIT_LIMIT - 5);
  EXPECT_EQ(base().nEnergy, full - 2);
  host.Wait(10);
  EXPECT_EQ(base().nEnergy, full - 1);
  Sync();
  EXPECT_EQ(server.core.Get<core::Me>().GetBaseAttrib().nEnergy, full - 1);
}

// A lost link ends every wait: no answer will come over it, so a point that falls due once it is lost is credited at
// once, while the box about the lost link waits to be closed.
TEST_F(RecoveryOnTheLink, ALostLinkEndsTheWaitForAnAnswer) {
  const Number full = SpendEnergy(1, 2);
  server.On(core::action::GRAB_RED_ENVELOPE, [] {});
  Grab(0);
  ASSERT_TRUE(host.link.Drop());
  host.Wait(5);
  EXPECT_EQ(BoxText(), "您的角色进入了离线恢复状态，点击确定后重新进入。");
  EXPECT_EQ(base().nEnergy, full);
  Tap("确定");
  Tap("BtnEnterGame");
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  Logout();
}

// A fresh app knows the server's events only after its login, so the login's own recovery takes up no speed-up
// event: on a Saturday of doubled recovery the two sides' records agree after a login to a server that knows them.
class SpeedUpDay : public Journey {
 protected:
  static TimeStamp Saturday() { return Time::AddTime(START_TIME, {.days = 5, .hours = 3}); }  // 05:00 UTC
  SpeedUpDay() : Journey({.now = Saturday()}) {}
};

TEST_F(SpeedUpDay, AFreshAppLoggingInRecoversEnergyAsTheServerDoes) {
  const Record low{{"base", Record{{"energy", 10}}}, {"recover", Record{{"energy_time", Encode(Saturday())}}}};
  Login(Patched(RichSave(), low));
  ASSERT_FALSE(core().Get<core::Activity>().GetEventSetting("double_accelerate").empty());
  Logout();
  Wait({.minutes = 30});
  Do("restart");  // a fresh app, which has heard of no event yet
  LoginAgain();
  EXPECT_GT(base().nEnergy, 10);
  EXPECT_EQ(base().nEnergy, server.core.Get<core::Me>().GetBaseAttrib().nEnergy);
}

TEST_F(PlayerController, SearchesSkipEnergyAtItsLimitAndRecover) {
  Login();
  const core::BaseAttrib before = base();
  Number cash = 0;
  while (const auto found = player().SearchObj()) {
    ASSERT_NE(found->nType, core::PLAYER_DROP_ENERGY);
    if (found->nType == core::PLAYER_DROP_MONEY1) cash += found->nCount;
  }
  EXPECT_EQ(cash, before.tbSearch[core::PLAYER_SEARCH_MONEY1] * core::PLAYER_SEARCH_DROP[core::PLAYER_SEARCH_MONEY1]);
  player().OnPickReward(1, 0, 0, {core::PLAYER_DROP_MONEY1, cash});
  EXPECT_EQ(base().nMoney1, before.nMoney1 + cash);

  Wait({.seconds = 650});
  EXPECT_EQ(base().tbSearch[core::PLAYER_SEARCH_MONEY1], 1);
  EXPECT_EQ(base().tbSearch[core::PLAYER_SEARCH_FAME], 0);
}

TEST_F(PlayerController, SeveralLevelsGiveOneBox) {
  Login(RichSave(R"({"base": {"level": 24, "reward_lv": 22}})"));
  player().CheckLevelup();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "角色升级");
  EXPECT_EQ(BoxText(), "恭喜您升至24级了，您的体力已恢复满！（等级达到25级后，升级体力值可以累加）");
  EXPECT_THAT(host.sound.effects, testing::Contains("audio/sound/sound_lv_up"));
  EXPECT_TRUE(ui().IsExclusiveWindowShowed());
  EXPECT_THAT(host.channel.calls, testing::Not(testing::Contains(testing::StartsWith("SubmitData levelUp "))))
      << "only the Nixa app tells the channel";
  Tap("确定");
  player().CheckLevelup();
  EXPECT_EQ(BoxText(), "");
  EXPECT_FALSE(ui().IsExclusiveWindowShowed());
}

// Fame gained, and a rank reached, sound the renown; fame that stays sounds nothing.
TEST_F(PlayerController, FameGainedSoundsTheRenown) {
  Login();
  Settle();
  const auto renowns = [this] { return std::ranges::count(host.sound.effects, "audio/sound/sound_renown_up"); };
  const auto before = renowns();
  Settle();
  EXPECT_EQ(renowns(), before);
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddFame(1); });
  Settle();
  EXPECT_EQ(renowns(), before + 1);
  const int rank = base().nRank;
  const Number fame = base().nCurFame;
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddFame(side.Get<core::Me>().GetBaseAttrib().nMaxFame); });
  Settle();
  ASSERT_GT(base().nRank, rank);
  // Once for the rank, once more when the current fame rose too.
  EXPECT_EQ(renowns(), before + 2 + (base().nCurFame > fame ? 1 : 0)) << base().nCurFame << " from " << fame;
}

// In the starter edition a rank that outgrows it asks for the full game first: the rank's renown sounds, what was
// played is sent, and the new rank is taken in only at the next refresh, which sounds it once more.
TEST_F(PlayerController, ARankThatOutgrowsTheStarterEditionAsksForTheFullGameFirst) {
  host.app.data.bStarterEdition = true;
  Login(NewSave(R"({"base": {"level": 10, "reward_lv": 10, "fame": 3400}})"));
  Settle();
  ASSERT_TRUE(game().Get<Client>().IsStarterEdition());
  ASSERT_EQ(base().nRank, 5);
  ASSERT_FALSE(IsOpen(UI_UPGRADE_CONFIRM));
  const auto renowns = [this] { return std::ranges::count(host.sound.effects, "audio/sound/sound_renown_up"); };
  const auto before = renowns();
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddFame(200); });
  Settle();
  ASSERT_EQ(base().nRank, 6);
  EXPECT_TRUE(IsOpen(UI_UPGRADE_CONFIRM));
  EXPECT_EQ(renowns(), before + 2);
}

// The words that float up from a reward, by its kind: the number of most, the count of an item after its name.
TEST_F(PlayerController, EachRewardSaysWhatItGave) {
  Login();
  const std::string item = core().Get<core::Item>().GetItemSetting(301)->name;
  const struct {
    core::DropRecord drop;
    std::string words;
  } cases[] = {
      {{core::PLAYER_DROP_EXP, 3}, "+3经验"},
      {{core::PLAYER_DROP_ENERGY, 4}, "+4体力"},
      {{core::PLAYER_DROP_MONEY1, 500}, "+500现金"},
      {{core::PLAYER_DROP_MONEY2, 6}, "+6钻石"},
      {{core::PLAYER_DROP_FAME, 7}, "+7名望"},
      {{core::PLAYER_DROP_FAVOR, 8, 2}, "+8好感"},
      {{core::PLAYER_DROP_JOBSTAR, 1}, "+1进度"},
      {{core::PLAYER_DROP_PARTYSTAR, 2}, "+2进度"},
      {{core::PLAYER_DROP_DATESTAR, 3}, "+3进度"},
      {{core::PLAYER_DROP_DECORATE, 9, 1}, "+9装修"},
      {{core::PLAYER_DROP_ITEM, 2, 301}, item + "×2"},
      {{core::PLAYER_DROP_BABYEXP_BOY, 5}, "+5宝宝经验(男)"},
      {{core::PLAYER_DROP_BABYEXP_GIRL, 5}, "+5宝宝经验(女)"},
      {{core::PLAYER_DROP_BABYSKILL_DANCE, 1}, "+1舞蹈"},
      {{core::PLAYER_DROP_BABYSKILL_CHARM, 1}, "+1魅力"},
      {{core::PLAYER_DROP_BABYSKILL_MUSIC, 1}, "+1音乐"},
      {{core::PLAYER_DROP_BABYSKILL_ACTING, 1}, "+1表演"},
      {{core::PLAYER_DROP_BABYCLOSE_BOY, 2}, "+2亲密度"},
      {{core::PLAYER_DROP_BABYCLOSE_GIRL, 2}, "+2亲密度"},
      {{core::GARDEN_DROP_EXP, 10}, "+10花园经验"},
      {{core::GARDEN_DROP_SWEAT, 11}, "+11辛勤值"},
  };
  for (const auto& [drop, words] : cases) {
    player().ShowAnimateRewardText(1, 0, 0, drop);
    EXPECT_EQ(host.scenes.floatingTexts.back(), words) << drop.type;
  }
}

// From level 25 on, a level no longer fills the energy; the box stays until the player confirms it.
TEST_F(PlayerController, AtLevelTwentyFiveTheBoxSaysTheEnergyRecovered) {
  Login(RichSave(R"({"base": {"level": 25, "reward_lv": 24}})"));
  EXPECT_EQ(BoxText(), "恭喜您升至25级了，您的体力恢复了！");
  EXPECT_TRUE(Sent("levelup_reward").empty());
  CloseBox();
  EXPECT_EQ(Sent("levelup_reward").size(), 1u);
  EXPECT_FALSE(ui().IsExclusiveWindowShowed());
}

TEST_F(PlayerController, NotificationsAreForWhileTheGameIsAway) {
  Login();
  player().PushNotification();
  EXPECT_THAT(Keys(host.phone.notifications),
              testing::ElementsAre("comeback", "readbook1", "readbook2", "recover_energy"));
  EXPECT_EQ(host.phone.notifications["readbook1"].when, Time::AddTime(START_TIME, {.hours = 2}));
  EXPECT_EQ(host.phone.notifications["readbook1"].text, "最新一期的时尚杂志到货啦，阅读杂志恢复体力，还不快来看看？。");
  EXPECT_EQ(host.phone.notifications["comeback"].when, Time::AddTime(game().Now(), {.days = 2}));
  EXPECT_EQ(host.phone.notifications["comeback"].text, "明星的世界不能没有你，快回来看看新加入的朋友吧~");
  // Energy already full: the notice comes half an hour later.
  EXPECT_EQ(host.phone.notifications["recover_energy"].when, Time::AddTime(game().Now(), {.minutes = 30}));
  EXPECT_EQ(host.phone.notifications["recover_energy"].text, "hey~，体力已经恢复满了，更多精彩的大片和绯闻在等着你！");
  // A point short, the notice comes with the next point; each further point short adds one interval of recovery.
  for (const Number missing : {1, 2}) {
    OnBoth([&](core::Core& side) { side.Get<core::Me>().CostEnergy(1, game().Now()); });
    player().PushNotification();
    EXPECT_NEAR(player().CalcEnergyFullTime().value_or(0), missing * core::PLAYER_ENERGY_RECOVER_INTERVAL, 1)
        << missing;
    EXPECT_EQ(host.phone.notifications["recover_energy"].when,
              Time::AddTime(game().Now(), {.seconds = player().CalcEnergyFullTime().value_or(0)}));
  }
  player().CancelNotification();
  EXPECT_THAT(Keys(host.phone.notifications), testing::ElementsAre("readbook1", "readbook2"));

  // With notifications turned off in the settings nothing is scheduled, and nothing is taken back.
  host.phone.notifications.clear();
  game().Get<Client>().GetSystemSetting().push = false;
  player().PushNotification();
  EXPECT_TRUE(host.phone.notifications.empty());
  host.phone.LocalNotificationAfter("comeback", 5, "已有");
  player().CancelNotification();
  EXPECT_THAT(Keys(host.phone.notifications), testing::ElementsAre("comeback"));
}

// On the Nixa app a level up is told to the channel: account, name, level, zone, zone name, diamonds, VIP level and
// the academy, or "无帮派" without one.
class LevelUpOnNixa : public PlayerController {
 protected:
  LevelUpOnNixa() : PlayerController({.now = START_TIME, .platform = "nixa"}) { host.app.device.sOemString = "nixa"; }

  std::vector<std::string> Submitted() const {
    std::vector<std::string> submitted;
    for (const std::string& call : host.channel.calls) {
      if (call.starts_with("SubmitData levelUp ")) submitted.push_back(call);
    }
    return submitted;
  }
};

TEST_F(LevelUpOnNixa, TheChannelIsToldOfTheLevelAndTheAcademy) {
  Login(PastGuideSave(R"({"base": {"level": 24, "reward_lv": 23}})"));
  const std::string account = core().Get<core::Me>().GetAccount();
  EXPECT_EQ(Submitted(), std::vector{Text("SubmitData levelUp ", account, ",小星,24,0,单服,10000,0,无帮派")});
  Tap("继续游戏");
  Settle();
  EXPECT_EQ(CloseBox(), "恭喜您升至24级了，您的体力已恢复满！（等级达到25级后，升级体力值可以累加）");
  ASSERT_TRUE(game().Get<Guild>().RequestJoinGuild("903001"));
  Settle();
  CloseBox();
  ASSERT_TRUE(core().Get<core::Me>().GetPlayerGuildInfo());
  const Number toNextLevel = base().nMaxExp - base().nExp;
  OnBoth([&](core::Core& side) { side.Get<core::Me>().AddExp(toNextLevel, game().Now()); });
  Settle();
  player().CheckLevelup();
  ASSERT_EQ(Submitted().size(), 2u) << Screen();
  EXPECT_EQ(Submitted()[1], Text("SubmitData levelUp ", account, ",小星,25,0,单服,10000,0,",
                                 *core().Get<core::Me>().GetPlayerGuildInfo()->sGuildName));
}

// The costume given back at the load, for the star at the top of her favour, is shown once in the bonus pop-up; a
// later idle moment shows it no more.
TEST_F(PlayerController, TheCostumeGivenBackAtTheLoadIsShownOnce) {
  Login(PastGuideSave(R"({"star": {"list": [{"id": 78, "favor": 10, "favor_lv": 7,
                                             "active_time": {"week": 2922, "msec": 266400000},
                                             "check": {"week": 2922, "msec": 266400000}}]}})"));
  Settle();
  ASSERT_THAT(core().Get<core::Me>().GetTroubleLostCostume(), testing::ElementsAre(100114));
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  EXPECT_EQ(TextOf(UI_BONUS, "TxtBonus"), "心动之约礼服");
  ui().CloseWindow(UI_BONUS);
  Settle();
  player().CheckTroubleLostCostume();
  EXPECT_FALSE(IsOpen(UI_BONUS));
}

TEST_F(PlayerController, APhotoFrameIsBoughtOnceAndThenWorn) {
  Login();
  EXPECT_FALSE(player().WearPhotoFrame(1));
  EXPECT_EQ(player().BuyPhotoFrame(1), true);
  EXPECT_EQ(player().BuyPhotoFrame(1), std::nullopt);
  EXPECT_EQ(BoxText(), "要购买的挂件已拥有，无需再次购买！");
  EXPECT_TRUE(player().WearPhotoFrame(1));
  EXPECT_THAT(player().GetPhotoFramePic(1, 2), testing::Optional(testing::EndsWith("_size_2")));
  EXPECT_FALSE(player().GetPhotoFramePic(1, 4));
  EXPECT_FALSE(player().GetPhotoFramePic(1, 0));
  // The picture comes in three sizes, the first and the last of them included.
  for (const int size : {1, 3}) {
    EXPECT_THAT(player().GetPhotoFramePic(1, size), testing::Optional(testing::EndsWith(Text("_size_", size))));
  }
  EXPECT_FALSE(player().GetPhotoFramePic(std::nullopt, 1));
  EXPECT_FALSE(player().GetPhotoFramePic(9999, 1));
  EXPECT_TRUE(player().WearPhotoFrame(std::nullopt));
  EXPECT_EQ(Sent("wear_photo_frame").back(), Value());
}

// The checks before a frame is bought, in their order: the frame must exist, be paid for in paid diamonds, and not
// be owned yet; one not bought can't be worn.
TEST_F(PlayerController, APhotoFrameThatCantBeBoughtOrWornSaysWhy) {
  Login(RichSave(R"({"base": {"money2": 1000, "money3": 0}})"));
  EXPECT_EQ(player().BuyPhotoFrame(9999), std::nullopt);
  EXPECT_EQ(CloseBox(), "要购买的挂件不存在！");
  EXPECT_FALSE(player().WearPhotoFrame(2));
  EXPECT_EQ(CloseBox(), "请先购买此挂件！");
  EXPECT_TRUE(Sent("wear_photo_frame").empty());
  // Bound diamonds don't pay for a frame.
  EXPECT_EQ(player().BuyPhotoFrame(2), std::nullopt);
  EXPECT_EQ(CloseBox(), "您的付费钻石不足，无法完成本次支付！");
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddMoney3(20); });
  ASSERT_EQ(player().BuyPhotoFrame(2), true);
  EXPECT_EQ(base().nMoney3, 0);
  EXPECT_EQ(player().BuyPhotoFrame(2), std::nullopt);
  EXPECT_EQ(BoxText(), "您的付费钻石不足，无法完成本次支付！");
}

class FreeOrderPicture final : public Window {
 public:
  using Window::Window;

  void OnOpen(const FreeOrderArgs& args) { Close(args.fnCallback); }
};

TEST_F(PlayerController, TheServersRewardsAreConfirmed) {
  Login();
  Replace<FreeOrderPicture>(host, UI_EVENT_IMAGE2);
  const core::BaseAttrib before = base();
  Receive(core::message::SYSTEM_REWARD, {.money1 = 7});
  EXPECT_EQ(base().nMoney1, before.nMoney1 + 7);
  const List picks = Sent("pick_async_drop");
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0]["name"], Value("system_reward"));

  const core::RechargeGoods& goods = core().Get<core::IbShop>().GetRechargeSetting().begin()->second;
  Receive(core::message::PAID, {.list = {{.id = goods.id, .bill = "1", .is_free = true}}, .time = game().Now()});
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "免单信息");
  EXPECT_EQ(BoxText(), Text("恭喜你获得", goods.reward_money3, "钻石的免单！再接再厉！"));
  EXPECT_GT(base().Diamonds(), before.Diamonds());

  Receive(core::message::CHECK_AUDITOR, Value(true));
  EXPECT_EQ(Sent("pick_async_drop").back()["name"], Value("check_auditor"));
}

// A reward the server sends shows a card for each thing it gives, and none for what it leaves out.
TEST_F(PlayerController, TheServersRewardShowsACardForEachThingItGives) {
  Login();
  ui().CloseOtherWindow();
  Settle();
  const std::pair<core::SystemReward, std::vector<std::string>> cases[] = {
      {{.money1 = 7}, {"现金×7"}},
      {{.money2 = 5}, {"钻石×5"}},
      {{.energy = 3}, {"体力×3"}},
      {{.money1 = 1, .money2 = 2, .energy = 4}, {"钻石×2", "体力×4", "现金×1"}},
  };
  for (const auto& [reward, cards] : cases) {
    Receive(core::message::SYSTEM_REWARD, reward);
    Wait({.seconds = 3});
    std::vector<std::string> shown;
    for (int step = 0; step < 5 && IsOpen(UI_RECVREWARD); ++step) {
      shown.push_back(TextOf(UI_RECVREWARD, "TxtDesc"));
      Tap("BtnOk");
    }
    EXPECT_EQ(shown, cards);
  }
}

class BonusList final : public Window {
 public:
  using Window::Window;

  void OnOpen(const BonusArgs& args) { shown.push_back(args.tbList); }

  static inline std::vector<std::vector<BonusEntry>> shown;
};

// A recharge's bills bring their goods' items, as many as each bill's amount, and a free order shows its picture and
// its box before them.
TEST_F(PlayerController, APaymentShowsTheItemsOfItsBillsAfterAFreeOrder) {
  Login();
  Replace<FreeOrderPicture>(host, UI_EVENT_IMAGE2);
  Replace<BonusList>(host, UI_BONUS);
  BonusList::shown.clear();
  const auto items = [](const std::vector<BonusEntry>& list) {
    std::vector<std::pair<int, int>> pairs;
    for (const BonusEntry& entry : list) pairs.emplace_back(entry.id, entry.count);
    return pairs;
  };
  Receive(core::message::PAID,
          {.list = {{.id = 900, .amount = 2, .bill = "1"}, {.id = 1, .bill = "2"}}, .time = game().Now()});
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  ASSERT_EQ(BonusList::shown.size(), 1u);
  EXPECT_EQ(items(BonusList::shown[0]), (std::vector<std::pair<int, int>>{{301, 2}}));
  ui().CloseWindow(UI_BONUS);

  const core::RechargeGoods& free = *core().Get<core::IbShop>().GetRechargeSetting(1);
  Receive(core::message::PAID,
          {.list = {{.id = 901, .bill = "3"}, {.id = 1, .bill = "4", .is_free = true}}, .time = game().Now()});
  EXPECT_EQ(BonusList::shown.size(), 1u) << "the box comes first";
  // The recharge event's own reward shows over it.
  ui().CloseWindow(UI_RECVREWARD);
  EXPECT_EQ(CloseBox(), Text("恭喜你获得", free.reward_money3, "钻石的免单！再接再厉！"));
  ASSERT_EQ(BonusList::shown.size(), 2u);
  EXPECT_EQ(items(BonusList::shown[1]), (std::vector<std::pair<int, int>>{{501, 1}}));
  ui().CloseWindow(UI_BONUS);

  // A free order without items ends with its box, which takes the waiting screen away with it.
  ui().ShowWaiting();
  Receive(core::message::PAID, {.list = {{.id = 1, .bill = "5", .is_free = true}}, .time = game().Now()});
  EXPECT_TRUE(IsOpen(UI_WAITING));
  CloseBox();
  EXPECT_EQ(BonusList::shown.size(), 2u);
  EXPECT_FALSE(IsOpen(UI_WAITING));
}

TEST_F(PlayerController, ScrambledTextReadsBack) {
  Start();
  const std::string scrambled = player().PrimeEncodeString("nixa|1|001001 星|z@");
  EXPECT_THAT(scrambled, Not(HasSubstr("001001")));
  EXPECT_EQ(Player::PrimeDecodeString(scrambled), "nixa|1|001001|z@");
}

// A generator whose every draw is the same number.
class SameDraw final : public host::Random {
 public:
  explicit SameDraw(std::uint32_t draw) : draw_(draw) {}
  Seed MakeSeed() override { return 0; }
  std::uint32_t Rand(Seed& /*seed*/) const override { return draw_; }

 private:
  std::uint32_t draw_;
};

// The key is one of the four-digit numbers, written first; each character then moves along the 67 signs by the key and
// by one more for each character before it: '0' is the first sign, '|' the 63rd.
TEST_F(PlayerController, TheScrambleWritesItsFourDigitKeyAndShiftsEachCharacterFurther) {
  Start();
  struct Case {
    std::uint32_t draw;
    std::string scrambled;
  };
  const Case cases[] = {
      {0, "1000|._"},     // the lowest key: 1000 is 62 past a multiple of 67
      {8999, "9999GHI"},  // the highest: 9999 is 16 past one
      {9000, "1000|._"},  // and the draws go round
  };
  const RandomBase kept = game().random;
  for (const Case& one : cases) {
    const SameDraw draws(one.draw);
    game().random = RandomBase(draws, 0);
    EXPECT_EQ(player().PrimeEncodeString("000"), one.scrambled) << one.draw;
    EXPECT_EQ(Player::PrimeDecodeString(one.scrambled), "000") << one.draw;
  }
  game().random = kept;
}

class BindCheck : public Journey {
 protected:
  BindCheck() : Journey({.now = START_TIME, .platform = "nixa"}) {}

  void SetUp() override {
    Start();
    Replace(host, UI_BIND_PAGE);
  }
};

TEST_F(BindCheck, AnUnboundRoleIsInvitedOnceInARun) {
  Login();
  game().Get<Player>().CheckBind();
  Settle();
  EXPECT_TRUE(IsOpen(UI_BIND_PAGE));
  EXPECT_FALSE(IsOpen(UI_WAITING) || core().Get<core::Activity>().GetBindTime());
  ui().CloseWindow(UI_BIND_PAGE);
  game().Get<Player>().CheckBind();
  Settle();
  EXPECT_FALSE(IsOpen(UI_BIND_PAGE));
}

// The check asks with the role's place scrambled and in the clear, and its name, each value quoted and escaped whole.
TEST_F(BindCheck, TheCheckAsksWithTheScrambledAndTheClearPlaceAndTheName) {
  Login();
  Settle();
  const auto asked = std::ranges::find_if(
      host.web.requested, [](const std::string& url) { return url.find("game_check_bind") != std::string::npos; });
  ASSERT_NE(asked, host.web.requested.end());
  // The same key scrambles the same place alike.
  const std::string head = "https://maker.perlan.test/bind?api=%22game_check_bind%22&uin=%22";
  ASSERT_THAT(*asked, testing::StartsWith(head));
  const SameDraw draws(std::stoi(asked->substr(head.size(), 4)) - 1000);
  game().random = RandomBase(draws, 0);
  const std::string place = "standin|0|001001|nixa";
  EXPECT_EQ(*asked, Text("https://maker.perlan.test/bind?api=%22game_check_bind%22&uin=",
                         core().codecs.UrlEncode(Text("\"", game().Get<Player>().PrimeEncodeString(place), "\"")),
                         "&info=%22standin%7C0%7C001001%7Cnixa%22&name=%22%E5%B0%8F%E6%98%9F%22"));
}

TEST_F(BindCheck, ABoundRoleRecordsTheTime) {
  host.web.ScriptOnce("game_check_bind", {.body = "true"});
  Login();
  game().Get<Player>().CheckBind();
  Settle();
  EXPECT_TRUE(core().Get<core::Activity>().GetBindTime());
}

// The maker's answer is awaited five seconds; one that comes later is no answer, and the check ends without a word.
TEST_F(BindCheck, TheAnswerIsAwaitedFiveSeconds) {
  for (const auto& [delay, heard] : {std::pair{5.0, true}, {5.001, false}}) {
    SCOPED_TRACE(delay);
    if (host.IsRunning()) host.Kill();
    host.web.ScriptOnce("game_check_bind", {.body = "true", .delay = delay});
    SetUp();
    Login();
    Wait({.seconds = 7});
    EXPECT_EQ(core().Get<core::Activity>().GetBindTime().has_value(), heard);
    EXPECT_EQ(IsOpen(UI_BIND_PAGE), heard);
    EXPECT_FALSE(IsOpen(UI_WAITING));
  }
}

// The check leaves out a role below level 15 and a bound role that has seen the invitation, and ends without a word
// on a failed or empty answer; a bound role that has seen it is only recorded.
TEST_F(BindCheck, TheCheckAsksOnlyWhenAnInvitationMayBeDueAndEndsQuietly) {
  // The check runs once in a run of the app, when the scene is first idle: each case starts the app again. Without a
  // save the role plays on as it is.
  const auto check = [this](std::optional<Value> save, std::optional<standin::WebAnswer> answer = {}) {
    if (host.IsRunning()) {
      Sync();
      host.Kill();
    }
    if (answer) host.web.ScriptOnce("game_check_bind", *answer);
    Start();
    Replace(host, UI_BIND_PAGE);
    host.web.requested.clear();
    if (save) {
      Login(*save);
    } else {
      LoginAgain();
    }
    Wait({.seconds = 1});
    EXPECT_FALSE(IsOpen(UI_WAITING));
    return std::ranges::count_if(
        host.web.requested, [](const std::string& url) { return url.find("game_check_bind") != std::string::npos; });
  };
  EXPECT_EQ(check(RichSave(R"({"base": {"level": 14}})")), 0);
  EXPECT_EQ(check(RichSave(R"({"base": {"level": 15}})"), standin::WebAnswer{.status = 500, .body = "false"}), 1);
  EXPECT_FALSE(IsOpen(UI_BIND_PAGE));
  EXPECT_EQ(check(RichSave(), standin::WebAnswer{.body = "null"}), 1);
  EXPECT_FALSE(IsOpen(UI_BIND_PAGE));
  EXPECT_FALSE(core().Get<core::Activity>().GetBindTime());

  // Bound, but the invitation not yet seen: it is asked again, and shown.
  EXPECT_EQ(check(RichSave(), standin::WebAnswer{.body = "true"}), 1);
  ASSERT_TRUE(core().Get<core::Activity>().GetBindTime());
  EXPECT_EQ(check(std::nullopt, standin::WebAnswer{.body = "true"}), 1);
  EXPECT_TRUE(IsOpen(UI_BIND_PAGE));
  ui().SaveGuideRecord("bind_brivane");
  EXPECT_EQ(check(std::nullopt), 0);
  // Seen on this phone, and bound now: only the time is recorded.
  EXPECT_EQ(check(RichSave(), standin::WebAnswer{.body = "true"}), 1);
  EXPECT_FALSE(IsOpen(UI_BIND_PAGE));
  EXPECT_TRUE(core().Get<core::Activity>().GetBindTime());
}

}  // namespace
}  // namespace perlan::client
