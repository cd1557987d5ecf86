// Leaving the game lets go of the game server's connection, whoever ended the login.
#include "client/login/login.h"
#include "client/login/windows.h"
#include "core/me/me.h"
#include "core/player/session.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class LogoutLink : public Journey {
 protected:
  host::LinkStatus Link() const { return host.link.GetConnectStatus(); }
};

// The player's own logout, and the server's logout that names no reason and so shows no box.
TEST_F(LogoutLink, EachLogoutDropsTheConnection) {
  Login();
  ASSERT_EQ(Link(), host::LinkStatus::Connected);
  Logout();
  EXPECT_FALSE(core().Get<core::Me>().GetPlayer());
  EXPECT_EQ(Link(), host::LinkStatus::Closed);

  LoginAgain();
  ASSERT_EQ(Link(), host::LinkStatus::Connected);
  Sync();
  server.Send(core::message::LOGOUT, std::nullopt);
  Settle();
  EXPECT_FALSE(core().Get<core::Me>().GetPlayer());
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(Link(), host::LinkStatus::Closed);
}

}  // namespace
}  // namespace perlan::client
