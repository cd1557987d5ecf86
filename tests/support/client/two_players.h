// The fixture of two phones against one game server: each plays a role of its own, in the same virtual time, and what
// one sends reaches the other through the rules of both sides. The same checks as a journey's hold for both.
#pragma once

#include <gmock/gmock.h>

#include "client/game.h"
#include "core/view.h"
#include "standin/host/host.h"
#include "standin/terminal/driver.h"
#include "support/rules/samples.h"

namespace perlan::client {

// One of the two: its phone, its taps and its role.
class PlayerPhone {
 public:
  PlayerPhone(standin::Host& host, std::string account) : host(host), account(std::move(account)) {}

  // Gives the server this role with the save, and plays it.
  void Login(const Value& save = test::RichSave());
  void Logout();
  void Tap(std::string_view target);
  // Sends the queued actions and lets the answers arrive.
  void Sync();
  void Settle() { host.Settle(); }

  Game& game() const { return host.game(); }
  const core::View& core() const { return game().core; }
  std::string Screen() { return host.Look().text; }

  standin::Host& host;
  standin::Driver driver{host};
  const std::string account;
};

class TwoPlayers : public testing::Test {
 protected:
  explicit TwoPlayers(TimeStamp now = test::START_TIME);
  void TearDown() override;

  // Lets both phones take in what came, in turn.
  void SettleBoth();

  standin::Host firstHost;
  standin::Host secondHost;
  PlayerPhone a{firstHost, "001001"};
  PlayerPhone b{secondHost, "001002"};
};

}  // namespace perlan::client
