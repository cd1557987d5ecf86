// The stand-in server's red envelopes, driven directly with the test in the clients' place: who may send, grab and
// look at what, and what a client that breaks the rules gets.
#include "base/text.h"
#include "core/guild/protocol.h"
#include "core/me/me.h"
#include "core/red_envelope/protocol.h"
#include "support/client/journey.h"
#include "support/standin/sessions.h"

namespace perlan::client {
namespace {

using core::RedEnvelopeGrabOrder;
using core::RedEnvelopeOrder;
using test::Session;

constexpr core::RedEnvelopeChannel PUBLIC = core::RED_ENVELOPE_CHANNEL_TYPE_ALL;
constexpr core::RedEnvelopeChannel ACADEMY = core::RED_ENVELOPE_CHANNEL_TYPE_GUILD;
constexpr int CASH = 1;      // 5000 cash in at most 10 shares, for 30 paid diamonds
constexpr int WELFARE = 11;  // the academy's first tier: 50 diamonds in 10 shares, from 100 welfare points
// Of the social veteran's academy, which has 150 welfare points today: a counsellor with 20 of her own, and a
// student without any. And the head of another academy.
constexpr char COUNSELLOR[] = "200102";
constexpr char STUDENT[] = "200103";
constexpr char STRANGER[] = "200005";

// Saturday night, inside the welfare window.
class ServerEnvelopes : public Journey {
 protected:
  ServerEnvelopes() : Journey({.now = {2923, 126'300'000}}) {
    host.AddSampleRole("social");
    EndsUncompared("the test speaks for the clients, which hold no saves");
  }

  // The social veteran, who heads the academy, and each other player on a phone of her own.
  Session& On(const std::string& account) {
    if (const auto found = sessions_.find(account); found != sessions_.end()) return found->second;
    standin::GameServer& server = account == ACCOUNT ? host.server : phones_.emplace_back(host, OtherPhone()).server;
    return sessions_.try_emplace(account, server, account).first->second;
  }

  standin::HostOptions OtherPhone() const {
    return {.seed = static_cast<Seed>(phones_.size() + 2), .now = host.world.Now()};
  }

  core::RedEnvelopeCreated Send(const std::string& account, const RedEnvelopeOrder& order) {
    On(account).Act("create_red_envelope", Encode(order));
    return Decode<core::RedEnvelopeCreated>(On(account).Heard("create_red_envelope"));
  }
  core::RedEnvelopeAnswer Grab(const std::string& account, const std::string& number, bool look = false) {
    On(account).Act("grab_red_envelope", Encode(RedEnvelopeGrabOrder{number, look}));
    return Decode<core::RedEnvelopeAnswer>(On(account).Heard("grab_red_envelope"));
  }

  std::deque<standin::Host> phones_;
  std::map<std::string, Session> sessions_;
};

// A welfare envelope is the academy's, sent by its master or a counsellor once a day from its points, into its own
// chat whatever the order names, and only members with welfare points of their own may take a share.
TEST_F(ServerEnvelopes, TheWelfareIsTheAcademysOnceADayForMembersWithWelfarePoints) {
  const int before = Count(host.lobby().Envelopes());
  EXPECT_EQ(Send(STUDENT, {WELFARE, PUBLIC, "", 500}).status, core::RED_ENVELOPE_ERROR) << "a student sends none";
  EXPECT_EQ(Count(host.lobby().Envelopes()), before);

  const core::RedEnvelopeCreated sent = Send(ACCOUNT, {WELFARE, PUBLIC, "", 500});
  ASSERT_EQ(sent.status, core::RED_ENVELOPE_SUCESS);
  ASSERT_TRUE(sent.info);
  EXPECT_EQ(sent.info->sGuildId, "901001");
  EXPECT_EQ(sent.info->nNumber, 10) << "the tier's shares, whatever the order asks";
  EXPECT_EQ(Send(COUNSELLOR, {WELFARE}).status, core::RED_ENVELOPE_ERROR) << "once a day";
  EXPECT_EQ(Count(host.lobby().Envelopes()), before + 1);

  const std::string& number = sent.info->sRedEnvelopeNo;
  EXPECT_EQ(Grab(STRANGER, number).status, core::RED_ENVELOPE_GUILD_MISMATCHING);
  EXPECT_EQ(Grab(STRANGER, number, true).status, core::RED_ENVELOPE_GUILD_MISMATCHING) << "nor a look";
  const core::RedEnvelopeAnswer refused = Grab(STUDENT, number);
  EXPECT_EQ(refused.status, core::RED_ENVELOPE_NEED_WELFARE_POINT);
  ASSERT_TRUE(refused.info);
  EXPECT_EQ(refused.info->nGrab, 0);
  const Number diamonds = On(COUNSELLOR).server.core.Get<core::Me>().GetBaseAttrib().nMoney2;
  EXPECT_EQ(Grab(COUNSELLOR, number).status, core::RED_ENVELOPE_SUCESS);
  EXPECT_GT(On(COUNSELLOR).server.core.Get<core::Me>().GetBaseAttrib().nMoney2, diamonds);
}

// The shares of an envelope pay out its content and no more, each at least one while the content lasts.
TEST_F(ServerEnvelopes, TheSharesPayOutTheContentAndNoMore) {
  for (const auto& [content, shares] : {std::pair(3, 3), std::pair(2, 4)}) {
    const core::RedEnvelopeRecord envelope =
        host.lobby().HandOut({.bSystem = true, .nMoney2 = Number(content), .nNumber = shares});
    Number paid = 0;
    for (const char* account : {COUNSELLOR, STUDENT, STRANGER, ACCOUNT}) {
      const core::RedEnvelopeAnswer grabbed = Grab(account, envelope.sRedEnvelopeNo);
      if (grabbed.status != core::RED_ENVELOPE_SUCESS) continue;
      const Number share = grabbed.info->tbGrab.back().reward.money2.value_or(0);
      EXPECT_GE(share, paid < content ? 1 : 0) << account;
      paid += share;
    }
    EXPECT_EQ(paid, content) << shares << " shares";
  }
}

// A player's own envelope to her academy is paid, rewarded and handed out there like a public one, and leaves the
// day's welfare alone; the other members hear it, and a stranger can't take a share.
TEST_F(ServerEnvelopes, APlayersOwnEnvelopeToTheAcademyIsHers) {
  On(COUNSELLOR);
  const core::RedEnvelopeCreated sent = Send(ACCOUNT, {CASH, ACADEMY, "大家好", 4});
  ASSERT_EQ(sent.status, core::RED_ENVELOPE_SUCESS);
  EXPECT_EQ(sent.id, CASH);
  EXPECT_EQ(sent.info->sGuildId, "901001");
  EXPECT_EQ(sent.info->nNumber, 4);
  EXPECT_TRUE(On(COUNSELLOR).Heard("sync_guild_msg").IsSet());
  EXPECT_TRUE(On(ACCOUNT).Heard("sync_guild_msg").IsSet()) << "the sender's own lists take it from her chat";
  EXPECT_EQ(Grab(STRANGER, sent.info->sRedEnvelopeNo).status, core::RED_ENVELOPE_GUILD_MISMATCHING);
  EXPECT_EQ(Grab(STUDENT, sent.info->sRedEnvelopeNo).status, core::RED_ENVELOPE_SUCESS) << "no welfare points needed";
  // The welfare of the day is still to be sent.
  EXPECT_EQ(Send(ACCOUNT, {WELFARE}).status, core::RED_ENVELOPE_SUCESS);
}

// Requests that no honest client sends: others' envelopes and made-up ones, repeats, the academy's welfare out of
// turn, huge and mistyped data. Each is refused or answered with nothing granted: no other player's record changes,
// the asker holds what she held, once her refunds have come back at her logout, and no file is left behind.
TEST_F(ServerEnvelopes, AHostileClientGetsNothingAndChangesNothingElse) {
  const std::string welfare = Send(ACCOUNT, {WELFARE}).info.value().sRedEnvelopeNo;
  const std::string mine = Send(ACCOUNT, {CASH, ACADEMY, "", 2}).info.value().sRedEnvelopeNo;
  ASSERT_EQ(Grab(COUNSELLOR, mine).status, core::RED_ENVELOPE_SUCESS);
  const std::string huge(1 << 20, '9');
  struct Case {
    const char* who;
    const char* action;
    Value data;
  };
  const Case cases[] = {
      {STUDENT, "create_red_envelope", Encode(RedEnvelopeOrder{WELFARE, PUBLIC, "", 500})},
      {ACCOUNT, "create_red_envelope", Encode(RedEnvelopeOrder{WELFARE})},
      {STRANGER, "create_red_envelope", Encode(RedEnvelopeOrder{12, PUBLIC, "", 1000})},
      {STUDENT, "create_red_envelope", Encode(RedEnvelopeOrder{999, PUBLIC, "", 1})},
      {STUDENT, "create_red_envelope", Encode(RedEnvelopeOrder{CASH, PUBLIC, "", -5})},
      {STUDENT, "create_red_envelope", Encode(RedEnvelopeOrder{CASH, PUBLIC, huge, 1})},
      {STUDENT, "create_red_envelope", Record{{"id", CASH}, {"type", 7}, {"number", 1}}},
      {STUDENT, "create_red_envelope", Record{{"id", "1"}, {"type", List{1}}, {"number", "many"}}},
      {STUDENT, "grab_red_envelope", Encode(RedEnvelopeGrabOrder{welfare})},
      {STRANGER, "grab_red_envelope", Encode(RedEnvelopeGrabOrder{mine})},
      {STRANGER, "grab_red_envelope", Encode(RedEnvelopeGrabOrder{mine, true})},
      {COUNSELLOR, "grab_red_envelope", Encode(RedEnvelopeGrabOrder{mine})},
      {STUDENT, "grab_red_envelope", Encode(RedEnvelopeGrabOrder{"RE999999"})},
      {STUDENT, "grab_red_envelope", Encode(RedEnvelopeGrabOrder{huge})},
      {STUDENT, "grab_red_envelope", Record{{"sRedEnvelopeNo", 100001}}},
      {STRANGER, "query_red_envelope", Encode(ACADEMY)},
      {STUDENT, "query_red_envelope", 9},
      {STUDENT, "query_my_red_envelope", Record{{"account", COUNSELLOR}}},
      {STUDENT, "fixed_time_welfare", Record{{"id", 999}}},
      {STUDENT, "fixed_time_welfare", Record{{"id", -1}, {"money2", 100000}}},
  };
  for (const Case& hostile : cases) {
    SCOPED_TRACE(Text(hostile.who, " ", hostile.action, " ", Content(hostile.data).substr(0, 80)));
    Session& session = On(hostile.who);
    session.Ask("login", Encode(core::LoginRequest{session.server.FindAccount(hostile.who).value()}));
    const test::Untouched before = test::Untouched::Of(host.world, session.server, hostile.who);
    session.Act(hostile.action, hostile.data);
    const Value answer = session.Heard(hostile.action);
    if (hostile.action == std::string_view("create_red_envelope") && answer.IsSet()) {
      EXPECT_NE(Decode<core::RedEnvelopeCreated>(answer).status, core::RED_ENVELOPE_SUCESS);
    }
    if (hostile.action == std::string_view("grab_red_envelope") && answer.IsSet()) {
      EXPECT_NE(Decode<core::RedEnvelopeAnswer>(answer).status, core::RED_ENVELOPE_SUCESS);
    }
    if (hostile.action == std::string_view("query_red_envelope") && answer.IsSet()) {
      for (const auto& envelope :
           Decode<core::RedEnvelopeList>(answer).list.value_or(std::vector<core::RedEnvelopeRecord>()))
        EXPECT_NE(envelope.sGuildId, "901001");
    }
    session.Ask("logout");
    EXPECT_EQ(test::Untouched::Of(host.world, session.server, hostile.who), before);
  }
  host.server.problems.clear();
}

}  // namespace
}  // namespace perlan::client
