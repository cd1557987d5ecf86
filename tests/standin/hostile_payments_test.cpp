// What a lying client or a forged payment can't make the stand-in game server pay or say: a bill pays the role that
// opened it, whoever plays on the phone when its payment comes, once, and only for what it was opened for; a gift
// goes to a player the server knows who hasn't black-listed the buyer, and its answer names her as the server has her;
// a registration makes a role only in a zone that the server serves.
#include "client/ibshop/windows.h"
#include "core/ibshop/protocol.h"
#include "core/me/me.h"
#include "core/player/session.h"
#include "core/scene_effect/protocol.h"
#include "host/channel.h"
#include "support/client/journey.h"
#include "support/standin/sessions.h"

namespace perlan::client {
namespace {

using core::LoginRequest;
using core::RegisterRequest;
using test::Session;

// Goods 3 costs 6 and pays 60 paid diamonds, with 5 bound ones and 60 more the first time.
constexpr int GOODS = 3;
constexpr Number PRICE = 6;
constexpr Number PAID_DIAMONDS = 60;

class HostilePayments : public Journey {
 protected:
  // Most cases speak for the clients, which then hold no saves to compare.
  explicit HostilePayments(bool throughTheClient = false) {
    if (!throughTheClient) EndsUncompared("the test speaks for the clients, which hold no saves");
  }

  void SetUp() override {
    buyer = server.AddPlayer(PastGuideSave(R"({"name": "小星", "base": {"money3": 500}})"));
    other = server.AddPlayer(PastGuideSave(R"({"name": "阿月"})"));
  }

  standin::Host& OtherPhone() { return phones_.emplace_back(host, standin::HostOptions{.seed = 2}); }

  static void LogIn(Session& session, const core::GameAccount& role) {
    session.Ask("login", Encode(LoginRequest{role}));
    ASSERT_EQ(session.server.account(), role.account);
  }

  // The number of the bill that the role's request opens.
  static std::string OpenBill(Session& session) {
    session.Act("recharge", Encode(core::RechargeOrder{GOODS}));
    const Value answer = session.Heard("recharge");
    const std::string* bill = answer["bill"].AsText();
    EXPECT_TRUE(bill) << "no bill";
    return bill ? *bill : "";
  }

  host::Payment PaymentOf(const std::string& bill) const {
    return {.bill = bill, .account = buyer.account, .goodsId = GOODS, .quantity = 1, .price = PRICE};
  }

  // What the server holds of her, with what her client has confirmed: here, everything it was sent.
  Number Diamonds(const core::GameAccount& role) const {
    if (standin::GameServer* session = host.lobby().Online(role.account)) {
      session->core.Get<core::Me>().PickAllAsyncDrop();
      return session->core.Get<core::Me>().GetBaseAttrib().nMoney3;
    }
    const Value paid = server.StoredSave(role.account)["base"]["money3"];
    return paid.AsNumber() ? *paid.AsNumber() : 0;
  }

  // The bills that the "paid" notices that the session heard since its last request pay.
  static std::vector<std::string> PaidBills(const Session& session) {
    std::vector<std::string> bills;
    for (const ProtocolMessage& message : session.heard) {
      if (message.name != "paid") continue;
      for (const Value& paid : message.data["list"].AsList() ? *message.data["list"].AsList() : List())
        bills.push_back(paid["bill"].AsText() ? *paid["bill"].AsText() : "?");
    }
    return bills;
  }

  // The server's notes that a payment paid nothing.
  int Refusals() const {
    return static_cast<int>(std::ranges::count_if(
        server.log.warnings, [](const std::string& line) { return HasText(line, "pays nothing"); }));
  }

  core::GameAccount buyer;
  core::GameAccount other;
  std::deque<standin::Host> phones_;
};

// She opens a bill and leaves; another role logs in on the phone, and then the platform reports the payment. The
// other role gets nothing, and the buyer gets her diamonds when she is back.
TEST_F(HostilePayments, APaymentPaysTheRoleThatOpenedTheBillAtHerNextLoginAndNotWhoeverIsOnThePhone) {
  Session phone(server, buyer.account);
  const std::string bill = OpenBill(phone);
  phone.Ask("logout");
  LogIn(phone, other);
  const Number hers = Diamonds(buyer);
  const Number others = Diamonds(other);
  phone.heard.clear();
  host.channel.onPaid(PaymentOf(bill));
  EXPECT_THAT(PaidBills(phone), testing::IsEmpty()) << "the other role on the phone is paid nothing";
  EXPECT_EQ(Diamonds(other), others);
  EXPECT_EQ(Diamonds(buyer), hers) << "not before she is back";

  phone.Ask("logout");
  LogIn(phone, buyer);
  EXPECT_THAT(PaidBills(phone), testing::ElementsAre(bill));
  EXPECT_EQ(Diamonds(buyer), hers + PAID_DIAMONDS);
  EXPECT_EQ(Refusals(), 0);
}

// As the player meets it: she buys on the phone and logs out before the platform reports her payment, by when another
// role plays there. That role sees nothing of it, and the buyer finds her diamonds at her next login.
class PaymentOnThePhone : public HostilePayments {
 protected:
  PaymentOnThePhone() : HostilePayments(true) {}
};

TEST_F(PaymentOnThePhone, ABuyerWhoLeftBeforeHerPaymentCameFindsItAtHerNextLogin) {
  host.app.device.sOemString = "standin";
  const auto pay = host.channel.onPaid;
  std::vector<host::Payment> reported;
  host.channel.onPaid = [&reported](const host::Payment& payment) { reported.push_back(payment); };
  LoginAgain(buyer.account);
  const Number hers = base().nMoney3;
  Open(UI_IBSHOP, {.nPage = IBSHOP_MONEY2});
  Tap("GridMoney2/1");
  Tap("充值");
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(base().nMoney3, hers);
  Logout();

  LoginAgain(other.account);
  const Number others = base().nMoney3;
  pay(reported[0]);
  Settle();
  EXPECT_EQ(base().nMoney3, others);
  Logout();

  LoginAgain(buyer.account);
  EXPECT_EQ(base().nMoney3, hers + PAID_DIAMONDS);
  EXPECT_EQ(Refusals(), 0);
  Logout();
}

// Where she plays on another phone by then, she is paid there at once.
TEST_F(HostilePayments, APaymentReachesTheRoleThatOpenedTheBillOnAnotherPhone) {
  Session phone(server, buyer.account);
  const std::string bill = OpenBill(phone);
  phone.Ask("logout");
  LogIn(phone, other);
  Session second(OtherPhone().server, buyer.account);
  second.heard.clear();
  phone.heard.clear();
  host.channel.onPaid(PaymentOf(bill));
  EXPECT_THAT(PaidBills(second), testing::ElementsAre(bill));
  EXPECT_THAT(PaidBills(phone), testing::IsEmpty());
}

// A report of a bill that nobody opened, of another role's bill, or of other goods, units or a price than the bill's
// pays nothing and is logged, and leaves the bill to its own payment, which pays once.
TEST_F(HostilePayments, APaymentThatItsBillDoesNotBearOutOrThatCameBeforePaysNothingAndIsLogged) {
  Session phone(server, buyer.account);
  const std::string bill = OpenBill(phone);
  Session second(OtherPhone().server, other.account);
  struct Case {
    std::string what;
    host::Payment payment;
  };
  const auto changed = [&](const std::function<void(host::Payment&)>& change) {
    host::Payment payment = PaymentOf(bill);
    change(payment);
    return payment;
  };
  const Case cases[] = {
      {"a bill nobody opened", changed([](host::Payment& forged) { forged.bill = "B99"; })},
      {"no bill", changed([](host::Payment& forged) { forged.bill = ""; })},
      {"another role", changed([&](host::Payment& forged) { forged.account = other.account; })},
      {"other goods", changed([](host::Payment& forged) { forged.goodsId = 8; })},
      {"two units", changed([](host::Payment& forged) { forged.quantity = 2; })},
      {"a lower price", changed([](host::Payment& forged) { forged.price = 0.01; })},
      {"a higher price", changed([](host::Payment& forged) { forged.price = PRICE + 1; })},
  };
  const Number hers = Diamonds(buyer);
  const Number others = Diamonds(other);
  int refusals = 0;
  for (const Case& forged : cases) {
    SCOPED_TRACE(forged.what);
    phone.heard.clear();
    second.heard.clear();
    host.channel.onPaid(forged.payment);
    EXPECT_THAT(PaidBills(phone), testing::IsEmpty());
    EXPECT_THAT(PaidBills(second), testing::IsEmpty());
    EXPECT_EQ(Diamonds(buyer), hers);
    EXPECT_EQ(Diamonds(other), others);
    EXPECT_EQ(Refusals(), ++refusals);
  }

  phone.heard.clear();
  host.channel.onPaid(PaymentOf(bill));
  EXPECT_THAT(PaidBills(phone), testing::ElementsAre(bill));
  EXPECT_EQ(Diamonds(buyer), hers + PAID_DIAMONDS);
  EXPECT_EQ(Refusals(), refusals);

  phone.heard.clear();
  host.channel.onPaid(PaymentOf(bill));
  EXPECT_THAT(PaidBills(phone), testing::IsEmpty()) << "paid twice";
  EXPECT_EQ(Diamonds(buyer), hers + PAID_DIAMONDS);
  EXPECT_EQ(Refusals(), refusals + 1);
}

// The maker's page takes the fee that the order names: one below the goods' price, a bill nobody opened or one paid
// already is no order; the right one pays the bill's role, whoever asked for the page.
TEST_F(HostilePayments, TheMakersPagePaysOnlyAnOpenBillAtItsPriceAndPaysItsOwnRole) {
  Session phone(server, buyer.account);
  const std::string bill = OpenBill(phone);
  phone.Ask("logout");
  LogIn(phone, other);
  const auto order = [&](std::string_view number, Number fee) {
    const standin::WebAnswer answer = host.web.Get(
        Text(host.config.edition.MAKER_PAY_URL, "?api=order&channel_bill=", number, "&fee=", fee, "&gameId=1"));
    return host.world.services.codecs.ParseJson(answer.body).value_or(Value());
  };
  const Value refused = Record{{"ret", 1}, {"msg", "订单不存在"}};
  const Number hers = Diamonds(buyer);
  const Number others = Diamonds(other);
  phone.heard.clear();
  EXPECT_EQ(order(bill, 0.01), refused);
  EXPECT_EQ(order("B99", PRICE), refused);
  EXPECT_THAT(PaidBills(phone), testing::IsEmpty());
  EXPECT_EQ(Refusals(), 2);

  EXPECT_EQ(order(bill, PRICE)["ret"], Value(0));
  EXPECT_EQ(order(bill, PRICE), refused) << "paid already";
  EXPECT_THAT(PaidBills(phone), testing::IsEmpty()) << "the role on the phone did not open it";
  EXPECT_EQ(Diamonds(other), others);
  phone.Ask("logout");
  LogIn(phone, buyer);
  EXPECT_THAT(PaidBills(phone), testing::ElementsAre(bill));
  EXPECT_EQ(Diamonds(buyer), hers + PAID_DIAMONDS);
}

// A gift of a scene effect goes to a player the server knows, and the answer names her by the name she has there, not
// by what the order says of her.
TEST_F(HostilePayments, AGiftGoesToAKnownPlayerAndItsAnswerNamesHerAsTheServerHasHer) {
  Session phone(server, buyer.account);
  Tolerate("the server refused buy_scene_effect");
  const Number hers = Diamonds(buyer);
  phone.Act("buy_scene_effect", Encode(core::SceneEffectOrder{.id = 1, .account = "999999", .name = "阿月"}));
  EXPECT_TRUE(phone.Heard("buy_scene_effect").IsNull());
  EXPECT_EQ(Diamonds(buyer), hers) << "a gift to nobody is not sold";

  phone.Act("buy_scene_effect", Encode(core::SceneEffectOrder{.id = 1, .account = other.account, .name = "管理员"}));
  const Value answer = phone.Heard("buy_scene_effect");
  EXPECT_EQ(answer["recv_name"], Value("阿月"));
  EXPECT_EQ(answer["account"], Value(other.account));
  EXPECT_LT(Diamonds(buyer), hers);
}

// A gift for a player who has the buyer on her black list is refused unsold: the buyer keeps her diamonds and hears
// no answer, and nothing reaches the receiver.
TEST_F(HostilePayments, AGiftForAPlayerWhoBlackListedTheBuyerIsRefusedUnsold) {
  const core::GameAccount blocking =
      server.AddPlayer(PastGuideSave(Text(R"({"name": "阿花", "relation": {"black": [")", buyer.account, R"("]}})")));
  Session phone(server, buyer.account);
  Tolerate("the server refused buy_scene_effect");
  const Number hers = Diamonds(buyer);
  phone.Act("buy_scene_effect", Encode(core::SceneEffectOrder{.id = 1, .account = blocking.account}));
  EXPECT_TRUE(phone.Heard("buy_scene_effect").IsNull());
  EXPECT_EQ(Diamonds(buyer), hers) << "a gift that can't reach her is not sold";
  EXPECT_FALSE(host.world.disk.Read(Text("server/waiting/", blocking.account, ".json"))) << "nothing waits for her";
}

// A registration names the server's own zone (by false or by nothing) or one of the merged zones it serves. Any
// other number, or what isn't a whole number in range, makes no role and leaves no file.
TEST_F(HostilePayments, ARegistrationMakesARoleOnlyInAZoneThatTheServerServes) {
  Session client(server);
  server.asksCaptcha = false;
  const auto registered = [&](const Value& zone) {
    Value request = Encode(RegisterRequest{"小星", core::PLAYER_FEMALE, 1, 1});
    if (!zone.IsNull()) request.AsRecord()->Set("zone", zone);
    return client.Ask("register", request);
  };
  const auto refusesEach = [&](std::initializer_list<Value> zones) {
    for (const Value& zone : zones) {
      SCOPED_TRACE(Text("zone ", Content(zone)));
      const std::vector<std::string> files = host.world.disk.List("server");
      const Value accounts = server.ReadTable("accounts");
      EXPECT_EQ(registered(zone), Value(core::LOGIN_DATA_ERROR));
      EXPECT_EQ(host.world.disk.List("server"), files);
      EXPECT_EQ(server.ReadTable("accounts"), accounts);
    }
  };
  refusesEach({99, -1, 1.5, 0, 1e10, -1e10, 5, "5", true, List{5}, Record{{"zone", 5}}});
  EXPECT_EQ(registered(Value())["account"], Value("001003"));
  EXPECT_EQ(registered(false)["account"], Value("001004"));

  server.MergeZone(5, "合二区");
  refusesEach({3, 99, 5.5, 1e10, "5"});
  EXPECT_EQ(registered(5)["account"], Value("0500001001"));
  EXPECT_EQ(registered(false)["account"], Value("001005"));
}

}  // namespace
}  // namespace perlan::client
