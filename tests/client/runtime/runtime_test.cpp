#include <limits>

#include "client/login/login.h"
#include "client/runtime/protocol.h"
#include "client/runtime/rule_entries.h"
#include "client/runtime/timer.h"
#include "client/runtime/voice.h"
#include "client/runtime/web.h"
#include "core/lottery/protocol.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Action<> WAVE{"wave"};

class RuntimeTest : public Journey {
 protected:
  // The names in each batch since the last call.
  std::vector<std::string> TakeBatches() {
    std::vector<std::string> batches;
    for (const ProtocolMessage& message : std::exchange(server.received, {})) {
      if (message.name != "sync") continue;
      std::vector<std::string> names;
      for (const SyncRecord& record : Decode<std::vector<SyncRecord>>(message.data)) names.push_back(record.name);
      batches.push_back(Join(names, " "));
    }
    return batches;
  }

  void LoginAtRest() {
    Login();
    OnBoth([](core::Core& side) { side.Get<core::Sync>().Accept(WAVE); });
    game().Get<Client>().DoSync();
    TakeBatches();
  }

  bool Post(Send send = Send::Later) { return game().Get<Client>().PostSync(WAVE, send); }
};

TEST_F(RuntimeTest, QueuedActionsLeaveAsOneBatchAfterAMinute) {
  LoginAtRest();
  ASSERT_TRUE(Post());
  host.Wait(30);
  ASSERT_TRUE(Post());
  host.Wait(29.9);
  EXPECT_THAT(TakeBatches(), IsEmpty());

  host.Wait(0.1);
  ASSERT_EQ(Count(server.received), 1);
  const auto batch = Decode<std::vector<SyncRecord>>(server.received[0].data);
  ASSERT_EQ(Count(batch), 2);
  EXPECT_EQ(Time::CalcTimeStampDiff(batch[1].timestamp, batch[0].timestamp), 30);
}

// The minute comes round again and again: what is queued in each leaves at its end.
TEST_F(RuntimeTest, EachMinuteSendsWhatWasQueuedInIt) {
  LoginAtRest();
  for (int minute = 1; minute <= 3; ++minute) {
    SCOPED_TRACE(minute);
    ASSERT_TRUE(Post());
    host.Wait(59.9);
    EXPECT_THAT(TakeBatches(), IsEmpty());
    host.Wait(0.1);
    EXPECT_THAT(TakeBatches(), ElementsAre("wave"));
  }
}

TEST_F(RuntimeTest, APauseOrAnUrgentActionSendsTheQueueAndRestartsTheMinute) {
  LoginAtRest();
  Post();
  Post();
  host.Pause();
  EXPECT_THAT(TakeBatches(), ElementsAre("wave wave"));

  host.Wait(50);
  Post();
  Post(Send::Now);
  EXPECT_THAT(TakeBatches(), ElementsAre("wave wave"));
  Post();
  host.Wait(59);
  EXPECT_THAT(TakeBatches(), IsEmpty());
}

// What was queued was applied to the record already: a start of the minute keeps it for the next batch.
TEST_F(RuntimeTest, AStartKeepsWhatWasQueuedAndAnEmptySendStillRestartsTheMinute) {
  LoginAtRest();
  const LinkEntry link(game(), host.writer());
  Post();
  link.StartSync();
  host.Wait(30);
  game().Get<Client>().DoSync();
  EXPECT_THAT(TakeBatches(), ElementsAre("wave"));
  Post();
  host.Wait(59);
  EXPECT_THAT(TakeBatches(), IsEmpty());
  host.Wait(1);
  EXPECT_THAT(TakeBatches(), ElementsAre("wave"));
}

// The rules start once: a second start would drop the queue and load their settings again over the running game.
TEST_F(RuntimeTest, ASecondStartIsRefusedAndLeavesTheQueue) {
  LoginAtRest();
  Post();
  EXPECT_THAT([&] { StartupEntry(game(), host.writer()).Startup(); },
              testing::ThrowsMessage<std::exception>(HasSubstr("the client has started already")));
  host.Wait(60);
  EXPECT_THAT(TakeBatches(), ElementsAre("wave"));
}

// Only the login's messages leave outside the queue: a batch made up beside it would run on the server alone.
TEST_F(RuntimeTest, ARawPostTakesOnlyTheLoginsMessages) {
  LoginAtRest();
  const LinkEntry link(game(), host.writer());
  for (const char* name : {"sync", "costume_buy", "LOGOUT", ""}) {
    const Value batch = Encode(std::vector<SyncRecord>{{"wave", {}, game().Now()}});
    EXPECT_THAT([&] { link.PostToServer(name, batch); },
                testing::ThrowsMessage<std::exception>(
                    HasSubstr(Text("the message ", name, " doesn't go to the server outside the queue"))));
  }
  Sync();
  EXPECT_THAT(server.received, IsEmpty());
}

TEST_F(RuntimeTest, ARefusedActionIsNotQueued) {
  Start();
  EXPECT_FALSE(Post()) << "nobody is logged in";
  LoginAtRest();
  EXPECT_FALSE(game().Get<Client>().PostSync(core::action::LOTTERY, {.type = 999, .astro = 1}, Send::Now));
  Sync();
  EXPECT_THAT(TakeBatches(), IsEmpty());
}

TEST_F(RuntimeTest, ABatchForABrokenLinkIsLostAndNotSentAgain) {
  LoginAtRest();
  Post();
  Do("drop");
  EXPECT_THAT(Screen(), HasSubstr("离线恢复"));
  Tap("确定");
  EXPECT_GE(host.link.lostActions, 1);
  LoginAgain();
  EXPECT_THAT(Sent("wave"), IsEmpty());
}

// A request that waits for its answer can't wait for one that will never come: the player is asked to log in again.
TEST_F(RuntimeTest, ABatchThatCannotLeaveEndsTheWaitForItsAnswer) {
  LoginAtRest();
  Do("drop");
  ui().CloseWindow(UI_MSGBOX);
  ASSERT_TRUE(Post(Send::Now));
  ui().ShowWaiting();
  Settle();
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_THAT(BoxText(), HasSubstr("离线恢复"));
  Tap("确定");
  EXPECT_FALSE(core().Get<core::Me>().GetPlayer());
  LoginAgain();
  EXPECT_THAT(Sent("wave"), IsEmpty());
}

// A batch lost at a logout leaves the title screen's own waits alone: what it asked for can no longer be answered, but
// the screen that follows waits for something else.
TEST_F(RuntimeTest, ABatchLostAtALogoutLeavesTheTitleScreensWaitAlone) {
  LoginAtRest();
  Do("drop");
  ui().CloseWindow(UI_MSGBOX);
  ASSERT_TRUE(Post());
  game().Get<client::Login>().Logout();
  ASSERT_GE(host.link.lostActions, 1);
  ui().ShowWaiting();
  Settle();
  EXPECT_TRUE(IsOpen(UI_WAITING));
  ui().CloseWaiting();
  LoginAgain();
  EXPECT_THAT(Sent("wave"), IsEmpty());
}

TEST_F(RuntimeTest, AHandlerGetsItsDataAndTheRulesResult) {
  constexpr Message<int> KNOWN{"known"};
  Start();
  std::vector<std::pair<int, bool>> heard;
  for (core::Core* side : {&host.rules(), &server.core}) side->Get<core::Sync>().Accept(KNOWN);
  game().Get<Protocol>().Add(KNOWN, [&](int data, bool accepted) { heard.emplace_back(data, accepted); });

  host.world.client->OnProtocol({"known", 1});
  Login();
  Receive(KNOWN, 2);
  host.world.client->OnProtocol({"known", "not a number"});
  host.world.client->OnProtocol({"strange", 3});

  EXPECT_THAT(heard, ElementsAre(std::pair(1, false), std::pair(2, true)));
  EXPECT_THAT(log.warnings, testing::Contains("服务器协议\"strange\"无法识别！！！可能会导致不一致。"));
  Tolerate("strange");
  Tolerate("unreadable message: known");
}

// A handler that takes its data as an rvalue moves the record itself, unless a rule keeps the record for an async drop:
// then it moves a copy of its own, and the drop's record stays as the rule left it.
TEST_F(RuntimeTest, AHandlerMovesOnlyARecordThatNothingElseHolds) {
  struct Rules {
    bool Look(const std::string& text) {
      seen = text.data();
      return true;
    }
    bool Keep(std::shared_ptr<std::string> text) {
      kept = std::move(text);
      return true;
    }
    const void* seen = nullptr;
    std::shared_ptr<std::string> kept;
  };
  constexpr Message<std::string> LOOKED{"looked"};
  constexpr Message<std::string> KEPT{"kept"};
  Start();
  Rules rules;
  host.rules().Get<core::Sync>().Add(LOOKED, &rules, &Rules::Look);
  host.rules().Get<core::Sync>().Add(KEPT, &rules, &Rules::Keep);
  std::vector<std::pair<std::string, const void*>> moved;  // each text, and where its characters were
  const auto move = [&](std::string&& text) {
    std::string own = std::move(text);
    moved.emplace_back(own, own.data());
  };
  game().Get<Protocol>().Add(LOOKED, move);
  game().Get<Protocol>().Add(KEPT, move);
  Login();

  const std::string line(100, 'x');  // too long to be kept inside the text, so a move leaves its characters in place
  host.world.client->OnProtocol({"looked", line});
  host.world.client->OnProtocol({"kept", line});
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(moved[0], std::pair(line, rules.seen));
  EXPECT_EQ(moved[1].first, line);
  ASSERT_TRUE(rules.kept);
  EXPECT_EQ(*rules.kept, line);
  EXPECT_NE(moved[1].second, static_cast<const void*>(rules.kept->data()));
}

TEST_F(RuntimeTest, EveryHandledMessageHasARule) {
  Start();
  const std::vector<ProtocolMessage> rules = core().Get<core::Sync>().ListMessages();
  for (const std::string& name : game().Get<Protocol>().ListMessages())
    EXPECT_TRUE(FindBy(rules, &ProtocolMessage::name, name)) << name;
}

// Tools and the hostile-data shards walk these lists by position, so each is in name order, every name once.
TEST_F(RuntimeTest, RowsAreListedOnceEachInNameOrder) {
  Start();
  const auto names = [](const std::vector<ProtocolMessage>& rows) {
    std::vector<std::string> list;
    for (const ProtocolMessage& row : rows) list.push_back(row.name);
    return list;
  };
  const auto ordered = [](const std::vector<std::string>& list) {
    return std::adjacent_find(list.begin(), list.end(), std::greater_equal<>()) == list.end();
  };
  for (const std::vector<std::string>& list :
       {names(core().Get<core::Sync>().ListActions()), names(core().Get<core::Sync>().ListMessages()),
        game().Get<Protocol>().ListMessages()}) {
    EXPECT_GT(list.size(), 100u);
    EXPECT_TRUE(ordered(list)) << Join(list, " ");
  }
}

TEST_F(RuntimeTest, TimersRunOnceRepeatAndEndThemselves) {
  Start();
  Timer& timer = game().Get<Timer>();
  int once = 0, repeats = 0, selfEnding = 0;
  timer.SetTimer(2, [&] { ++once; });
  timer.SetTimer(1, [&] { return ++repeats < 3; });
  TimerId own;
  own = timer.SetTimer(1, [&, alive = std::make_shared<int>(1)] {
    timer.EndTimer(own);
    selfEnding += *alive;
    return true;
  });
  host.Wait(10);
  EXPECT_THAT((std::array{once, repeats, selfEnding}), ElementsAre(1, 3, 1));
  EXPECT_FALSE(own);

  const TimerId postponed = timer.SetTimer(2, [&] { ++once; });
  host.Wait(1);
  timer.ResetTimer(postponed, 5);
  host.Wait(4.9);
  EXPECT_EQ(once, 1);
  host.Wait(0.1);
  EXPECT_EQ(once, 2);
}

// An interval that is no number of seconds reaches no host timer: the call is refused with a warning and takes no id.
TEST_F(RuntimeTest, ATimerWithoutAFiniteIntervalIsRefused) {
  Start();
  int ran = 0;
  for (const Number interval : {std::numeric_limits<Number>::quiet_NaN(), std::numeric_limits<Number>::infinity()}) {
    EXPECT_FALSE(game().Get<Timer>().SetTimer(interval, [&] { ++ran; })) << interval;
  }
  host.Wait(10);
  EXPECT_EQ(ran, 0);
  EXPECT_THAT(log.warnings, ElementsAre("尝试注册无效计时器！忽略。", "尝试注册无效计时器！忽略。"));
  Tolerate("尝试注册无效计时器！忽略。");
}

TEST_F(RuntimeTest, WhatATimerThrowsIsReportedAndEndsIt) {
  Start();
  game().Get<Timer>().SetTimer(1, []() -> bool { Fail("broken"); });
  host.Wait(5);
  EXPECT_THAT(std::exchange(host.app.errors, {}), ElementsAre("OnTimer: broken"));
}

// What a handler throws is reported under the name of the entry the host called. The handlers are set in a game of
// the test's own before its start, whose groups then find theirs taken: a second handler stops the start.
TEST_F(RuntimeTest, WhatAnEntrysHandlerThrowsIsReportedUnderTheEntrysName) {
  const host::RuleHost rules{host.world.services.settings, host.codecs, host.world.services.calendar,
                             host.world.services.random, host.world.services.log};
  Game::Made made =
      Game::Make(host::ClientHost{rules, host.config, host.app, host.clock, host.link, host.http, host.files,
                                  host.sound, host.phone, host.channel, host.windows, host.scenes});
  host::Entries& client = made.entries;
  EntryHandlers& on = made.game->Get<Client>().entries;
  const auto broken = [] { Fail("broken"); };
  on.SetOnDrop(broken);
  on.SetOnUnzipCallback([&](std::string_view, int) { broken(); });
  on.SetOnChannelLogin([&](const std::optional<std::string>&) { broken(); });
  on.SetOnChannelLogout(broken);
  on.SetOnDeveloperLogin(broken);
  on.SetOnRechargeCallback(broken);
  on.SetOnGetSmsCode([&](int, std::string_view) { broken(); });
  const std::pair<std::string_view, std::function<void()>> calls[] = {
      {"OnDrop", [&] { client.OnDrop(); }},
      {"OnUnzipCallback", [&] { client.OnUnzipCallback("a.zip", 0); }},
      {"OnChannelLogin", [&] { client.OnChannelLogin("auth"); }},
      {"OnChannelLogout", [&] { client.OnChannelLogout(); }},
      {"OnDeveloperLogin", [&] { client.OnDeveloperLogin(); }},
      {"OnRechargeCallback", [&] { client.OnRechargeCallback(); }},
      {"OnGetSmsCode", [&] { client.OnGetSmsCode(0, "ok"); }},
  };
  for (const auto& [entry, call] : calls) {
    host.app.errors.clear();
    call();
    EXPECT_THAT(host.app.errors, ElementsAre(Text(entry, ": broken")));
  }
  host.app.errors.clear();
  client.Init();
  EXPECT_THAT(std::exchange(host.app.errors, {}),
              ElementsAre("Init: two handlers for the host's entry OnUnzipCallback"));
}

// Each entry's handler is its owner's: another set later is refused, and the owner's answers still.
TEST_F(RuntimeTest, AnEntrysHandlerIsSetOnce) {
  LoginAtRest();
  int replaced = 0;
  EXPECT_THAT([&] { game().Get<Client>().entries.SetOnDrop([&] { ++replaced; }); },
              testing::ThrowsMessage<std::exception>(HasSubstr("two handlers for the host's entry OnDrop")));
  Do("drop");
  EXPECT_EQ(replaced, 0);
  EXPECT_THAT(BoxText(), HasSubstr("离线恢复"));
  EXPECT_TRUE(game().Get<client::Login>().IsOffline());
  Tap("确定");
  LoginAgain();
}

TEST_F(RuntimeTest, RefreshCallbacksMayChangeTheTableWhileItIsWalked) {
  Start();
  Client& client = game().Get<Client>();
  std::string ran;
  RefreshId first, second, third;
  first = client.RegisterRefresh([&] {
    client.UnregisterRefresh(first);
    client.UnregisterRefresh(second);
    third = client.RegisterRefresh([&] { ran += "3"; });
    ran += "1";
  });
  second = client.RegisterRefresh([&] { ran += "2"; });
  host.Frame();
  host.Frame();
  client.UnregisterRefresh(third);
  host.Frame();
  EXPECT_EQ(ran, "13");

  // An empty callback is refused with a warning and takes no id.
  EXPECT_EQ(client.RegisterRefresh({}).id, RefreshId{}.id);
  EXPECT_THAT(log.warnings, ElementsAre("the refresh callback must be a function"));
  host.Frame();
  Tolerate("the refresh callback must be a function");
}

TEST_F(RuntimeTest, AnAnswerForAClosedWindowIsDropped) {
  Start();
  host.web.Route("https://x.test/", "", [](const auto&) { return standin::WebAnswer{.body = "hello"}; });
  std::vector<std::string> bodies;
  const auto note = [&](const HttpAnswer& answer) { bodies.push_back(Text(answer.status, answer.body)); };
  ui().Notice("a", "b");
  game().Get<Client>().RequestGet("https://x.test/1", note, {.owner = UI_MSGBOX.name});
  Settle();
  game().Get<Client>().RequestGet("https://x.test/2", note, {.owner = UI_MSGBOX.name});
  game().Get<Client>().RequestGet("https://nowhere.test/", note);
  Tap("确定");
  EXPECT_THAT(bodies, ElementsAre("200hello", "404"));

  host.http.refusesToStart = true;
  EXPECT_FALSE(game().Get<Client>().RequestGet("https://x.test/", note));
}

TEST_F(RuntimeTest, QueryValuesCannotAddKeysAndOnlyWebAddressesAreOpened) {
  Start();
  EXPECT_EQ(MakeOrderedUrl(core().codecs, "u", {{"b", "x&y=\""}, {"none", {}}, {"a", 6}}),
            "u?b=%22x%26y%3D%5C%22%22&a=6");
  for (const char* url : {"file:///etc/passwd", "javascript:1", "", "HTTPS://pay.test/1"})
    game().Get<Client>().OpenURL(url);
  EXPECT_THAT(host.phone.openedUrls, ElementsAre("HTTPS://pay.test/1"));
}

TEST_F(RuntimeTest, ANewVoiceClipStopsTheLast) {
  Start();
  game().Get<Voice>().Play("one");
  const int first = Count(host.sound.effects);
  game().Get<Voice>().Play(std::nullopt);
  EXPECT_THAT(host.sound.stopped, IsEmpty());
  game().Get<Voice>().Play("two");
  EXPECT_THAT(host.sound.stopped, ElementsAre(first));
  EXPECT_EQ(host.sound.effects.back(), "audio/voice/two");
}

TEST_F(RuntimeTest, SettingsFillInWhatAnOlderSaveLacks) {
  host.files.PutSave("system", R"({"music": 0, "sfx": 7, "chat_tips": false})");
  host.files.PutSave("zone", "{broken");
  Start();
  const SystemSetting& setting = game().Get<Client>().GetSystemSetting();
  EXPECT_THAT((std::array{setting.present, setting.push, setting.chat_tips}), ElementsAre(true, false, false));
  EXPECT_THAT((std::array{host.sound.musicVolume, setting.sfx}), ElementsAre(0, 1));
  EXPECT_FALSE(host.sound.introSkippable);
  for (const int zone : {1, 2, 3, 2, 4}) game().Get<Client>().RecordLastLoginZone(zone);
  // A switch turned off is written as off, but the two of the full package only while they are on.
  game().Get<Client>().SaveSystemSetting();
  const Value saved = game().Get<Client>().ReadSave("system");
  EXPECT_EQ(saved["chat_tips"], Value(false));
  // The intro played to its end is skippable from the next start on.
  EXPECT_EQ(saved["skip_intro"], Value(true));
  EXPECT_EQ(host.sound.music, "audio/music/bgm_login_scene");
  EXPECT_TRUE(saved["RequireUpgrade"].IsNull());
  EXPECT_TRUE(saved["downloading_upgrade_package"].IsNull());

  Start();
  EXPECT_TRUE(host.sound.introSkippable);
  EXPECT_FALSE(game().Get<Client>().GetSystemSetting().chat_tips);
  EXPECT_THAT(game().Get<Client>().GetLastLoginZoneList(), ElementsAre(4, 2, 3));
}

// The zone of a social-app role entered through the maker account comes before the own accounts' default zone, which
// comes before the zones entered last; while either is set, a zone entered is not written to the list.
TEST_F(RuntimeTest, TheLastZonesGiveWayToTheAccountsZone) {
  Start();
  Client& client = game().Get<Client>();
  for (const int zone : {1, 2}) client.RecordLastLoginZone(zone);
  EXPECT_THAT(client.GetLastLoginZoneList(), ElementsAre(2, 1));
  client.GetSession().DefaultZone = 7;
  EXPECT_THAT(client.GetLastLoginZoneList(), ElementsAre(7));
  client.GetSession().Nixa2BrivaneZone = 5;
  EXPECT_THAT(client.GetLastLoginZoneList(), ElementsAre(5));
  client.RecordLastLoginZone(3);
  client.GetSession().Nixa2BrivaneZone.reset();
  client.GetSession().DefaultZone.reset();
  EXPECT_THAT(client.GetLastLoginZoneList(), ElementsAre(2, 1));
}

TEST_F(RuntimeTest, TheSocialEditionKeepsNoOperationLog) {
  for (const auto& [oem, entries] : {std::pair("nixa", 0), {"brivane.starter", 1}}) {
    host.app.device.sOemString = oem;
    Start();
    core().log.RecordLog("levelup", {});
    EXPECT_EQ(Count(log.entries), entries);
    EXPECT_EQ(game().Get<Client>().IsBrivaneOem(), entries == 1);
  }
}

}  // namespace
}  // namespace perlan::client
