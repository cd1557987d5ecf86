/*
 * Drives the party controller through a logged-in client and checks what it offers, starts and
 * says. Each test enters with a save that decides which parties are open, then compares the
 * controller's answers with the requests sent and the player's record in the core.
 */
#include "client/party/party.h"
#include "core/me/me.h"
#include "core/party/protocol.h"
#include "core/party/record.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class PartyJourney : public Journey {
 protected:
  // The save must hold the open parties already, since it is read at the login; windows that come
  // up in the four seconds after are closed before a test acts.
  void Enter(const Value& save) {
    Login(save);
    Wait({.seconds = 4});
    ui().CloseOtherWindow();
    Settle();
  }

  Party& party() const { return game().Get<Party>(); }
};

// Both parties are open from the same moment, so the expected offer of 1 rests on their order, not
// on their times.
constexpr char TWO_PARTIES[] = R"({"task": {"property": {"party_1": {"week": 2922, "msec": 0},
                                                          "party_2": {"week": 2922, "msec": 0}}}})";

TEST_F(PartyJourney, TheFirstOpenPartyIsOfferedBegunAndKeptWhileItRuns) {
  Enter(PastGuideSave(TWO_PARTIES));
  EXPECT_EQ(party().GetOrderedParty(), 1);
  EXPECT_EQ(party().GetPartyDesc(1), "欢迎派对");
  EXPECT_EQ(party().GetPartyScene(1), "sh_waldorf");
  // Asserted, not expected, because the next line dereferences the result.
  ASSERT_TRUE(party().GetWaitress("sh_waldorf"));
  EXPECT_EQ(party().GetWaitress("sh_waldorf")->npcid, 74001);
  EXPECT_FALSE(party().GetWaitress("sh_new_world"));

  // The handler holds its own share of the flag, as it stays registered on the server after this
  // body's locals are gone.
  const auto arrived = std::make_shared<bool>(false);
  server.On(core::action::BEGIN_PARTY, [arrived] { *arrived = true; });
  ASSERT_TRUE(party().BeginParty());
  // It went to the server at once, with no wait for the queue.
  Settle();
  EXPECT_TRUE(*arrived);
  // Exactly one request, carrying party id 1.
  EXPECT_EQ(Sent("begin_party"), List{1});
  ASSERT_TRUE(core().Get<core::Me>().GetCurrentParty());
  EXPECT_EQ(core().Get<core::Me>().GetCurrentParty()->nPartyId, 1);
  // A second party can't begin while one runs, and the running one stays offered.
  EXPECT_FALSE(party().BeginParty());
  EXPECT_EQ(party().GetOrderedParty(), 1);
}

TEST_F(PartyJourney, WithoutAnOpenPartyNothingIsOfferedOrPosted) {
  Enter(PastGuideSave());
  EXPECT_EQ(party().GetOrderedParty(), std::nullopt);
  EXPECT_FALSE(party().BeginParty());
  EXPECT_TRUE(Sent("begin_party").empty());
  // An unknown id gives empty text, not a failure.
  EXPECT_EQ(party().GetPartyDesc(99), "");
  EXPECT_EQ(party().GetPartyScene(99), "");
}

TEST_F(PartyJourney, AHostWithoutLinesOfItsOwnGreetsWithOneOfTheFallbackLines) {
  Enter(PastGuideSave());
  const std::set<std::string> first{"初次见面，欢迎来到我的派对！", "很高兴认识你，派对马上开始。"};
  // The pick is random, so each of eight draws may be either line; the test doesn't require both
  // to turn up.
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(first.contains(party().RandomStarChat(PARTY_CHAT_FIRST)));
  EXPECT_EQ(party().RandomStarChat(PARTY_CHAT_SAME_SEX), "姐妹，今晚一起闪耀吧！");
  EXPECT_EQ(party().RandomStarChat(PARTY_CHAT_DIFFERENT_SEX), "今晚你真迷人。");
}

}  // namespace
}  // namespace perlan::client
