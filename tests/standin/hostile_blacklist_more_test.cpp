// A player on another's black list reaches her by nothing else either: no gift from the bestie shop, no answer to
// what she asked of the player before she listed her (a bestie application, a junior's application, a party
// invitation or application), no letter that lets her go as a junior, and no praise, remark or gift in a party that
// both belong to. The player hears each as a refusal and pays nothing for it; nothing of it is kept for the other,
// away or online.
#include "base/text.h"
#include "client/bee/party_support.h"
#include "common/time.h"
#include "core/bee/protocol.h"
#include "core/bestie/bestie.h"
#include "core/bestie/constants.h"
#include "core/bestie/protocol.h"
#include "core/item/constants.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/player/mail.h"
#include "core/recruit/protocol.h"
#include "standin/server/answers.h"
#include "standin/server/answers/bestie_pairs.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr const char* ME = "001001";
constexpr const char* HER = "001002";
constexpr int NUTRIENT = 6112;  // a bestie gift for 2 diamonds and 10 bestie coins
constexpr int KEEPSAKE = 6104;  // bestie goods that can't be given
constexpr const char* RECRUITS = "server/recruit.json";

class ThroughTheList;

// One form: what is done first, what the player sends, the answer that tells her of the refusal (a message of that
// name whose data holds these fields; none when the action has no answer), the server's file that the refusal may
// change, since what waited for an answer ends or the table is tidied, and what must hold after it.
struct Blocked {
  std::string what;
  std::function<void(ThroughTheList&)> before;
  std::string action;
  Value data;
  std::string answer;
  Record says;
  std::string ends;
  std::function<void(ThroughTheList&)> after;
  bool stands = false;  // the player's own step stands, and costs what it costs
};

// The test speaks for the player's phone. She is a senior of level 35 with bestie coins; the other, of level 25, has
// the player on her black list.
class ThroughTheList : public Journey {
 protected:
  explicit ThroughTheList(TimeStamp now = party::WEDNESDAY) : Journey({.now = now}) {
    server.Connect([this](const ProtocolMessage& message) { heard.push_back(message); });
    EndsUncompared("the test speaks for the client, which holds no save");
    Tolerate("the server refused");
    server.AddPlayer(ME, test::RichSave(Text(R"({"base": {"level": 35}, "item": {"inventory": [{"id": )",
                                             core::BESTIE_COIN_ITEM, R"(, "count": 50}]}})")));
    server.AddPlayer(HER, Patched(test::RichSave(R"({"base": {"level": 25}})"),
                                  Record{{"name", "小月"}, {"relation", Record{{"black", List{ME}}}}}));
    standin::AddAnswers({her, host.web, host.config, host.channel});
    her.Connect([this](const ProtocolMessage& message) { herHeard.push_back(message); });
    server.Receive({"login", Encode(core::LoginRequest{*server.FindAccount(ME)})});
  }
  ~ThroughTheList() override { her.Disconnect(); }

 public:
  void Act(std::string name, Value data) {
    heard.clear();
    server.Receive({"sync", Encode(std::vector{SyncRecord{std::move(name), std::move(data), server.Now()}})});
    server.core.Get<core::Me>().PickAllAsyncDrop();
  }
  // The player's mailbox holds just this letter of hers, at position 1.
  void Letter(core::MsgType type) {
    host.lobby().ChangeSocial(ME, [](standin::SocialRecord& record) { record = {}; });
    host.lobby().Mail(ME, {.type = type, .account = HER, .name = "小月"});
  }
  void Recruits(const Value& table) { host.world.WriteJson(RECRUITS, table); }
  Value Recruits() const { return host.world.ReadJson(RECRUITS); }
  // Her application to be the player's junior, with its letter.
  void Apply(const Value& table) {
    Recruits(table);
    Letter(core::MSG_TYPE_RECRUIT);
  }
  // Her application to be the player's bestie, and no pair yet.
  void BestieApplication() { standin::WritePairs(host.world, {.applications = {{.from = HER, .to = ME}}}); }
  void Pair(const std::string& partner) { standin::PairUp(host.world, ME, partner); }
  standin::BestiePairs Pairs() const { return standin::ReadPairs(host.world); }
  void Hold(const core::BeeRecord& party) { party::PutParties(host, {party}); }
  core::BeeRecord PartyOfDay() const { return party::Parties(host).at(0); }
  // A bestie gift of these goods.
  static Value Gift(int goods) {
    return Encode(core::BestiePurchase{{.type = core::ITEM_TYPE_STUFF_ITEM, .id = goods, .count = 1}, true});
  }

 protected:
  void LoginHer() {
    her.Receive({"login", Encode(core::LoginRequest{*server.FindAccount(HER)})});
    ASSERT_TRUE(her.core.Get<core::Me>().GetBlackList(ME));
  }

  // Every file of the server but the player's own and, when named, the one that the refusal may change.
  TextMap<std::string> OthersFiles(std::string_view ends) {
    server.KeepSave();
    her.KeepSave();
    TextMap<std::string> files;
    for (const std::string& path : host.world.disk.List("server")) {
      if (path.find(ME) != std::string::npos || (!ends.empty() && path.find(ends) != std::string::npos)) continue;
      files.emplace(path, *host.world.disk.Read(path));
    }
    return files;
  }

  // What the player holds of worth, by the server's record.
  TextMap<Number> Holdings() {
    const core::BaseAttrib& base = server.core.Get<core::Me>().GetBaseAttrib();
    return {{"money1", base.nMoney1},
            {"money2", base.nMoney2},
            {"money3", base.nMoney3},
            {"coins", server.core.Get<core::Me>().GetItemCount(core::BESTIE_COIN_ITEM)},
            {"applications", server.core.Get<core::Me>().GetItemCount(core::BESTIE_APPLY_ITEM_ID)}};
  }

  Value Heard(std::string_view name) const {
    for (auto message = heard.rbegin(); message != heard.rend(); ++message) {
      if (message->name == name) return message->data;
    }
    return Value();
  }

  void Check(const Blocked& form) {
    SCOPED_TRACE(form.what);
    if (form.before) form.before(*this);
    const TextMap<std::string> files = OthersFiles(form.ends);
    const TextMap<Number> held = Holdings();
    herHeard.clear();
    Act(form.action, form.data);
    if (!form.answer.empty()) {
      const Value answer = Heard(form.answer);
      EXPECT_TRUE(answer.IsSet()) << "no " << form.answer << " came back";
      for (const auto& [field, value] : form.says) EXPECT_EQ(answer[field], value) << field;
    }
    for (const auto& [path, content] : OthersFiles(form.ends)) {
      const std::string* was = Find(files, path);
      EXPECT_TRUE(was) << "a new file " << path;
      if (was) EXPECT_EQ(content, *was) << path;
    }
    if (!form.stands) EXPECT_EQ(Holdings(), held) << "a refusal costs nothing";
    for (const ProtocolMessage& message : herHeard) ADD_FAILURE() << "she heard " << message.name;
    if (form.after) form.after(*this);
  }

  standin::GameServer her{host.world, 7, "", host.lobby()};
  std::vector<ProtocolMessage> heard;
  std::vector<ProtocolMessage> herHeard;
};

// The parties of the day: one that she holds and has invited the player to, or one that the player holds.
core::BeeRecord HerParty(TimeStamp now) {
  core::BeeRecord party = party::Held("BEE900001", HER, now);
  party.invite_list.Set(ME, Encode(now));
  return party;
}
core::BeeRecord OwnParty(TimeStamp now, bool herApplication) {
  core::BeeRecord party =
      party::Held("BEE900002", ME, now, herApplication ? std::vector<std::string>{} : std::vector<std::string>{HER});
  if (herApplication) party.apply_list[HER] = now;
  party.holder.num = Count(party.member_list);
  return party;
}

// What she asked of the player before she listed her, and what the player may still send her through their ties.
// The bestie applications come first: the gift needs the pair, which they would find made already.
std::vector<Blocked> Forms(TimeStamp now) {
  const Record applied{{"applied", List{Record{{"junior", HER}, {"senior", ME}}}}};
  const auto noPair = [](ThroughTheList& test) {
    const standin::BestiePairs pairs = test.Pairs();
    EXPECT_TRUE(pairs.pairs.empty());
    EXPECT_TRUE(pairs.applications.empty()) << "her application has ended";
  };
  const auto noJunior = [](ThroughTheList& test) { EXPECT_FALSE(test.Recruits()["recruiter"][HER].IsSet()); };
  const auto herPartyWithoutMe = [](ThroughTheList& test) {
    const core::BeeRecord party = test.PartyOfDay();
    EXPECT_FALSE(party.member_list.contains(ME));
    EXPECT_FALSE(party.invite_list.Has(ME)) << "she has taken the invitation back";
  };
  const auto ownPartyWithoutHer = [](ThroughTheList& test) {
    const core::BeeRecord party = test.PartyOfDay();
    EXPECT_FALSE(party.member_list.contains(HER));
    EXPECT_TRUE(party.apply_list.empty()) << "she has withdrawn";
  };
  return {
      {"an acceptance of her bestie application", [](ThroughTheList& test) { test.BestieApplication(); },
       "bestie_build", Encode(core::BestieAcceptance{HER}), "bestie_build",
       Record{{"nStatus", core::MSG_STATUS_INVALID_PARAM}}, "bestie.json", noPair},
      {"a refusal of her bestie application",
       [](ThroughTheList& test) { test.BestieApplication(); },
       "bestie_build",
       Encode(core::BestieAcceptance{HER, true}),
       "",
       {},
       "bestie.json",
       noPair},
      {"a gift from the bestie shop", [](ThroughTheList& test) { test.Pair(HER); }, "bestie_exchange",
       ThroughTheList::Gift(NUTRIENT), "bestie_exchange",
       Record{{"nStatus", core::MSG_STATUS_INVALID_PARAM}, {"account", Value()}}},
      {"an acceptance of her application to be a junior", [applied](ThroughTheList& test) { test.Apply(applied); },
       "reply_msg", Encode(core::MailReply{1, core::MSG_REPLY_RECRUIT_APPLY_ACCEPT}), "recruit_deal",
       Record{{"success", Value()}}, "recruit.json", noJunior},
      {"a refusal of her application to be a junior",
       [applied](ThroughTheList& test) { test.Apply(applied); },
       "reply_msg",
       Encode(core::MailReply{1, core::MSG_REPLY_RECRUIT_APPLY_REFUSE}),
       "",
       {},
       "recruit.json",
       noJunior},
      {"letting her go as a junior",
       [](ThroughTheList& test) {
         test.Recruits(Record{{"recruiter", Record{{HER, ME}}}});
       },
       "remove_recruit", Encode(core::RecruitTarget{HER}), "remove_recruit", Record{{"success", true}}, "recruit.json",
       noJunior, true},
      {"an acceptance of her party invitation", [now](ThroughTheList& test) { test.Hold(HerParty(now)); },
       "bee_accept_invite", Encode(core::BeeDecision{HER, "BEE900001"}), "bee_accept_invite",
       Record{{"success", Value()}}, "bee.json", herPartyWithoutMe},
      {"an agreement to her party application", [now](ThroughTheList& test) { test.Hold(OwnParty(now, true)); },
       "bee_agree_apply", Encode(core::BeeDecision{HER, "BEE900002"}), "bee_agree_apply", Record{{"success", Value()}},
       "bee.json", ownPartyWithoutHer},
  };
}

TEST_F(ThroughTheList, NothingAnswersHerOrReachesHerThroughTheirTies) {
  for (const Blocked& form : Forms(server.Now())) Check(form);
  LoginHer();
  for (const Blocked& form : Forms(server.Now())) Check(form);
}

// Goods that can't be given don't become a gift either, and their price comes back; a gift that may be given reaches
// a bestie who hasn't black-listed the player.
TEST_F(ThroughTheList, OnlyGoodsThatMayBeGivenReachTheBestie) {
  constexpr const char* FRIEND = "001003";
  server.AddPlayer(FRIEND, test::RichSave(R"({"name": "小雪", "base": {"level": 25}})"));
  Pair(FRIEND);
  const core::BestieGoods* keepsake =
      server.core.Get<core::Bestie>().GetExchangeItemSetting(core::ITEM_TYPE_STUFF_ITEM, KEEPSAKE);
  ASSERT_TRUE(keepsake && keepsake->no_send);
  const TextMap<Number> held = Holdings();
  Act("bestie_exchange", Gift(KEEPSAKE));
  EXPECT_EQ(Heard("bestie_exchange")["nStatus"], Value(core::MSG_STATUS_INVALID_PARAM));
  EXPECT_EQ(Holdings(), held);
  EXPECT_TRUE(host.lobby().ReadSocial(FRIEND).mail.empty());
  Act("bestie_exchange", Gift(NUTRIENT));
  EXPECT_EQ(Heard("bestie_exchange")["nStatus"], Value(core::MSG_STATUS_SUCCESS));
  EXPECT_EQ(Heard("bestie_exchange")["account"], Value(FRIEND));
  EXPECT_LT(Holdings().at("coins"), held.at("coins"));
  ASSERT_EQ(Count(host.lobby().ReadSocial(FRIEND).mail), 1);
  EXPECT_EQ(host.lobby().ReadSocial(FRIEND).mail[0].type, core::MSG_TYPE_BESTIE_GIFT);
}

// In the party's hours, in a party that the player holds and she belongs to.
class ThroughTheListAtTheParty : public ThroughTheList {
 protected:
  ThroughTheListAtTheParty() : ThroughTheList(Time::AddTime(party::WEDNESDAY, {.seconds = party::TO_EVENING + 600})) {}
};

std::vector<Blocked> Deeds(TimeStamp now) {
  const auto hold = [now](ThroughTheList& test) { test.Hold(OwnParty(now, false)); };
  const auto untouched = [now](ThroughTheList& test) {
    EXPECT_EQ(Content(Encode(test.PartyOfDay())), Content(Encode(OwnParty(now, false))));
  };
  const Record refused{{"success", Value()}};
  return {
      {"a praise", hold, "bee_praise", Encode(core::BeePraiseOrder{HER}), "bee_praise", refused, "bee.json", untouched},
      {"a remark", hold, "bee_remark", Encode(core::BeeRemarkOrder{HER, "好漂亮"}), "bee_remark", refused, "bee.json",
       untouched},
      {"a gift", hold, "bee_send_gift", Encode(core::BeeGiftOrder{HER, 1}), "bee_send_gift", refused, "bee.json",
       untouched},
  };
}

TEST_F(ThroughTheListAtTheParty, NoPraiseRemarkOrGiftOfThePlayerReachesHer) {
  for (const Blocked& form : Deeds(server.Now())) Check(form);
  LoginHer();
  for (const Blocked& form : Deeds(server.Now())) Check(form);
}

}  // namespace
}  // namespace perlan::client
