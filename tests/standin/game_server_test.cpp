#include "base/text.h"
#include "core/lottery/protocol.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// The server by itself, with the test in the client's place.
class GameServerTest : public Journey {
 protected:
  GameServerTest() {
    server.Connect([this](const ProtocolMessage& message) { heard.push_back(message); });
    EndsUncompared("the test speaks for the client, which holds no save");
  }

  Value Ask(std::string name, Value data) {
    heard.clear();
    server.Receive({std::move(name), std::move(data)});
    return heard.empty() ? Value() : heard.front().data;
  }

  std::vector<ProtocolMessage> heard;
};

// Settings that its rule core can't read keep the server down: it says why, and answers nothing.
TEST(GameServerStart, ACoreThatCannotStartAnswersNothing) {
  standin::Host host({.now = test::START_TIME});
  // A task listed and given its conditions, whose content is nowhere.
  standin::FolderSettings& files = host.world.services.settings;
  files.AppendTo("/common/task/tasklist_f.csv", "77999,3,sample/missing.json,\n");
  std::string conditions = *files.GetSetting("/common/task/task_condition.json");
  conditions.insert(conditions.find('[') + 1, R"({"id": 77999, "tasktype": 1, "condition": {}},)");
  files.Override("/common/task/task_condition.json", conditions);
  std::vector<ProtocolMessage> heard;
  host.server.Connect([&](const ProtocolMessage& message) { heard.push_back(message); });
  host.server.Receive({"login", Encode(core::LoginRequest{{"001001", "x"}})});
  EXPECT_TRUE(heard.empty());
  ASSERT_EQ(Count(host.server.problems), 2);
  EXPECT_THAT(host.server.problems[0], HasSubstr("server, start: "));
  EXPECT_EQ(host.server.problems[1], "server, login: its rule core did not start");
}

TEST_F(GameServerTest, ARoleRegistersBehindTheCaptchaAndLogsInWithItsPassword) {
  EXPECT_TRUE(Ask("register", Encode(core::RegisterRequest{"小星", core::PLAYER_FEMALE, 2, 2})).AsText());
  EXPECT_TRUE(Ask("answer_captcha", "0000").AsText());
  const auto role = Decode<core::GameAccount>(Ask("answer_captcha", standin::GameServer::CAPTCHA));

  EXPECT_EQ(Ask("login", Encode(core::LoginRequest{{role.account, "wrong"}})), Value(core::LOGIN_AUTH_ERROR));
  server.saveParts = 3;
  Ask("login", Encode(core::LoginRequest{role}));
  Record save;
  for (int part = 0; part < 3; ++part) {
    const auto reply = Decode<core::LoginReply>(heard.at(part).data);
    EXPECT_EQ(reply.nofinish, part < 2);
    save.Merge(*reply.save.get().AsRecord());
  }
  EXPECT_EQ(Value(save), server.StoredSave(role.account));
  EXPECT_EQ(server.core.Get<core::Me>().GetPlayerName(), "小星");
  // Her story opens at the awards ceremony, where the newbie guide begins.
  EXPECT_EQ(server.core.Get<core::Me>().GetCurrentScene(), "los_angeles_awards");
}

// What is sent to a role that is away waits for her in the order it was sent, in one JSON list, and comes with her
// next login once.
TEST_F(GameServerTest, WhatIsSentToARoleAwayWaitsInOrderForHerNextLogin) {
  const core::GameAccount role = server.AddPlayer(RichSave());
  standin::Lobby& lobby = host.lobby();
  for (int n = 1; n <= 3; ++n) lobby.SendTo(role.account, "recv_new_msg", n);
  const Value waiting = host.world.ReadJson(Text("server/waiting/", role.account, ".json"));
  ASSERT_TRUE(waiting.AsList());
  EXPECT_EQ(Count(*waiting.AsList()), 3);
  Ask("login", Encode(core::LoginRequest{role}));
  std::vector<Value> pushed;
  for (const ProtocolMessage& message : heard) {
    if (message.name == "recv_new_msg") pushed.push_back(message.data);
  }
  EXPECT_THAT(pushed, testing::ElementsAre(Value(1), Value(2), Value(3)));
  EXPECT_TRUE(lobby.TakeWaiting(role.account).empty());
}

TEST_F(GameServerTest, ABrokenSaveIsRefusedAndLeftAsItIs) {
  const Value broken = NewSave(R"({"base": {"level": "high"}})");
  EXPECT_EQ(Ask("login", Encode(core::LoginRequest{server.AddPlayer(broken)})), Value(core::LOGIN_DATA_ERROR));
  server.Disconnect();
  EXPECT_EQ(server.StoredSave(ACCOUNT), broken);
  Tolerate("base.level");
}

TEST_F(GameServerTest, AnAcceptedRequestIsAnsweredAndARefusedOneReported) {
  Ask("login", Encode(core::LoginRequest{server.AddPlayer(RichSave())}));
  const auto draw = [&](int type) {
    return Encode(std::vector<SyncRecord>{{"lottery", Encode(core::LotteryOrder{type, 1}), server.Now()}});
  };
  EXPECT_TRUE(Ask("sync", draw(999)).IsNull());
  EXPECT_EQ(Count(std::exchange(server.problems, {})), 1);

  server.DelayOnce("lottery", 30);
  Ask("sync", draw(1));
  host.Wait(29);
  EXPECT_TRUE(heard.empty());
  host.Wait(1);
  ASSERT_EQ(Count(heard), 1);
  EXPECT_EQ(heard[0].name, "lottery");
}

// The save is written when it is read, or when the terminal waits for the next command, and not after every batch;
// a read from another session finds what the batches of a role online have brought.
TEST_F(GameServerTest, AReadOfTheSaveFindsWhatTheBatchesBrought) {
  const core::GameAccount role = server.AddPlayer(RichSave());
  Ask("login", Encode(core::LoginRequest{role}));
  Ask("sync", Encode(std::vector{SyncRecord{"goto_scene", "bj_wangfujing", server.Now()}}));
  standin::Host other(host, {.seed = 2, .now = test::START_TIME});
  EXPECT_EQ(other.server.StoredSave(role.account)["scene"], Value("bj_wangfujing"));
  EXPECT_EQ(host.world.ReadJson(Text("server/saves/", role.account, ".json"))["scene"], Value("bj_wangfujing"));
}

// A rule with a fault may have changed a part of the record before it threw.
TEST_F(GameServerTest, ARuleThatFailsEndsTheLoginAndLeavesTheSaveAsItWas) {
  struct Faulty {
    core::Core& core;
    bool PayAndFail() {
      core.Get<core::Me>().CostMoney(100, 0);
      Fail("planted");
    }
  } faulty{server.core};
  const core::GameAccount role = server.AddPlayer(RichSave());
  Ask("login", Encode(core::LoginRequest{role}));
  server.core.Get<core::Sync>().Add(Action<>{"faulty"}, &faulty, &Faulty::PayAndFail);
  const Value before = server.StoredSave(role.account);

  const auto action = [&](std::string name, Value data) { return SyncRecord{std::move(name), data, server.Now()}; };
  Ask("sync", Encode(std::vector{action("goto_scene", "bj_wangfujing"), action("faulty", {}),
                                 action("goto_scene", "sh_nanjing_road")}));
  ASSERT_EQ(Count(heard), 1);
  EXPECT_EQ(heard[0].name, "logout");
  EXPECT_TRUE(server.account().empty());
  EXPECT_EQ(server.StoredSave(role.account), before);
  EXPECT_EQ(Count(std::exchange(server.problems, {})), 1);
  EXPECT_EQ(server.log.CountFaults(host::WarningKind::FailedRule), 1);
  server.log.faults.clear();
}

}  // namespace
}  // namespace perlan::client
