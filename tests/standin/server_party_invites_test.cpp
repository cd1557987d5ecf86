// The party server answers an invitation: the guest who takes it up joins, and the members already there are told;
// one who turns it down joins nobody, and they hear nothing of it.
#include "client/bee/party_support.h"
#include "core/bee/protocol.h"
#include "core/player/session.h"
#include "standin/server/answers.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// Two server sessions share one world and one lobby: the fixture's own server speaks for the
// invited guest, and a second one speaks for a member who is already in the party. Each session
// pushes into its own vector, so a test can tell what the guest was answered from what the member
// was told. The saves are stored before the logins, which look the accounts up, and the party
// itself is written straight to the store for each case.
constexpr const char* ME = "001001";
constexpr const char* MEMBER = "001002";
constexpr const char* HOLDER = "001003";

class PartyInvites : public Journey {
 protected:
  PartyInvites() : Journey({.now = party::WEDNESDAY}) {
    server.Connect([this](const ProtocolMessage& message) { heard.push_back(message); });
    EndsUncompared("the test speaks for the client, which holds no save");
    server.AddPlayer(ME, party::HostSave("受邀者"));
    server.AddPlayer(MEMBER, party::HostSave("先到的客人"));
    server.AddPlayer(HOLDER, party::HostSave());
    standin::AddAnswers({member, host.web, host.config, host.channel});
    member.Connect([this](const ProtocolMessage& message) { memberHeard.push_back(message); });
    server.Receive({"login", Encode(core::LoginRequest{*server.FindAccount(ME)})});
    member.Receive({"login", Encode(core::LoginRequest{*server.FindAccount(MEMBER)})});
  }
  // The vector that the member's callback fills is declared after the session and so is destroyed
  // before it. Disconnecting here ends the session while the vector still exists.
  ~PartyInvites() override { member.Disconnect(); }

  void Act(std::string name, Value data) {
    server.Receive({"sync", Encode(std::vector{SyncRecord{std::move(name), std::move(data), server.Now()}})});
  }

  // The party pushes that the member heard, by their kinds.
  std::vector<std::string> MemberTold() const {
    std::vector<std::string> kinds;
    for (const ProtocolMessage& message : memberHeard) {
      // A push without a textual kind gives null here and is skipped.
      const std::string* kind = message.data["notify_type"].AsText();
      if (message.name == core::message::NOTIFY_BEE_INFO.name && kind) kinds.push_back(*kind);
    }
    return kinds;
  }

  standin::GameServer member{host.world, 7, "", host.lobby()};
  std::vector<ProtocolMessage> heard;
  std::vector<ProtocolMessage> memberHeard;
};

TEST_F(PartyInvites, TheMembersAreToldOfAGuestWhoTookUpHerInvitationAndOfNoneWhoTurnedItDown) {
  for (const bool refuse : {true, false}) {
    SCOPED_TRACE(refuse ? "turned down" : "taken up");
    core::BeeRecord held = party::Held("BEE900001", HOLDER, server.Now(), {MEMBER});
    held.invite_list.Set(ME, Encode(server.Now()));
    // The party is written afresh in each round, so the second starts with the invitation open
    // again, whatever the first did to it.
    party::PutParties(host, {held});
    // The logins and the round before have left messages in both vectors; without the clearing
    // they would count as answers to this decision.
    memberHeard.clear();
    heard.clear();
    Act("bee_accept_invite", Encode(core::BeeDecision{.account = HOLDER, .bee_id = "BEE900001", .refuse = refuse}));
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().data["success"], Value(true));
    const core::BeeRecord party = party::Parties(host).at(0);
    EXPECT_FALSE(party.invite_list.Has(ME));
    EXPECT_EQ(party.member_list.contains(ME), !refuse);
    EXPECT_EQ(MemberTold(), refuse ? std::vector<std::string>{} : std::vector<std::string>{"bee_member_join"});
  }
}

}  // namespace
}  // namespace perlan::client
