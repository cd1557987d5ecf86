// The stand-in server's crowd of other players, as a sample role meets them.
#include "core/player/mail.h"
#include "standin/server/population.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using Crowd = Journey;

// A member asks her to be friends only while it is not her friend: her bestie and her other friends ask no more, and
// one who asked and was taken stops asking.
TEST_F(Crowd, OnlyThoseWhoAreNotYetHerFriendsAskToBeFriends) {
  server.AddPlayer(ACCOUNT, RichSave());
  standin::Population& crowd = host.population();
  standin::Lobby& lobby = host.lobby();
  crowd.Befriend("social", ACCOUNT);
  const TextSet friends = lobby.ReadSocial(ACCOUNT).friends;
  ASSERT_TRUE(friends.contains("200101")) << "her bestie";
  TextSet asked;
  for (const standin::PlayerFace& member : crowd.faces()) {
    if (crowd.Act(member.account, standin::Doing::Mail, ACCOUNT)) asked.insert(member.account);
  }
  for (const core::MailRecord& mail : lobby.ReadSocial(ACCOUNT).mail) {
    if (mail.type == core::MSG_TYPE_FRIEND_APPLY) EXPECT_TRUE(asked.contains(mail.account)) << mail.account;
  }
  for (const standin::PlayerFace& member : crowd.faces()) {
    EXPECT_NE(asked.contains(member.account), friends.contains(member.account)) << member.account;
  }

  const std::string taken = *asked.begin();
  lobby.MakeFriends(ACCOUNT, taken);
  EXPECT_FALSE(crowd.Act(taken, standin::Doing::Mail, ACCOUNT));
}

}  // namespace
}  // namespace perlan::client
