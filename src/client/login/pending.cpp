// Without channels, zones and accounts: only a role whose account is known can log in, and only with a whole save.
#include "client/game.h"
#include "client/login/login.h"
#include "client/runtime/client.h"
#include "client/update/update.h"
#include "core/core.h"
#include "host/clock.h"
#include "host/link.h"

namespace perlan::client {

// Logs a known role in at a given address. LoginWith connects and registers a refresh that waits
// until the link is no longer connecting, then posts the request; OnLogin passes the reply to the
// core and starts the clock, the sync and the game. Zone and token queries answer with nothing.
std::optional<host::SystemInfo> Login::GetSystemInfo() { return game.host.app.GetSystemInfo(); }

const ZoneInfo* Login::GetZoneInfo() const { return nullptr; }

std::optional<int> Login::GetNixa2BrivaneZone() const { return std::nullopt; }

std::optional<std::string> Login::GetBrivaneToken(bool) const { return std::nullopt; }

void Login::OnChannelLogin(const std::optional<std::string>&) {}

void Login::OnChannelLogout() { Logout(); }

void Login::LoginWith(std::string_view address, int port, const GameAccount& role) {
  if (!game.host.link.Connect(address, port)) return;
  CurrentAccount = role.account;
  // The role is captured by copy, since the refresh runs after the caller's reference may be gone.
  GameRefreshId = game.client.RegisterRefresh([this, role] {
    if (game.host.link.GetConnectStatus() == host::LinkStatus::Connecting) return;
    game.client.UnregisterRefresh(GameRefreshId);
    game.client.PostToServer("login", Encode(LoginRequest{role}));
  });
}

void Login::OnLogin(const LoginAnswer& answer) {
  const auto* reply = std::get_if<LoginReply>(&answer);
  if (Logged || !reply || !reply->login_time) return;
  Logged = core.Login(CurrentAccount, *reply->login_time, reply->save, reply->back_reward);
  // A refused save or a pending upgrade stops here, before clock, sync and game start.
  if (!Logged || game.update.CheckUpgrade()) return;
  game.host.clock.StartServerTime(*reply->login_time);
  game.client.StartSync();
  if (!EnterGameStatus) EnterGame();
}

void Login::CheckMakerInfo() {}

}  // namespace perlan::client
