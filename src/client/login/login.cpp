#include "client/login/login.h"

#include "client/game.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/ui/ui.h"
#include "core/core.h"
#include "host/clock.h"
#include "host/link.h"

namespace perlan::client {

void Login::Register() {
  game.protocol.Add(message::LOGIN, this, &Login::OnLogin);
  game.protocol.Add(message::LOGOUT, this, &Login::Logout);
  game.protocol.AddRuleOnly(message::SYNC_SERVER_TIME);
}

void Login::EnterGame() {
  EnterGameStatus = true;
  for (Group* group : game.EnterOrder()) group->OnEnterGame();
}

void Login::LeaveGame() {
  for (Group* group : game.LeaveOrder()) group->OnLeaveGame();
  EnterGameStatus = false;
}

void Login::Logout() {
  if (!Logged) return;
  LeaveGame();
  game.client.EndSync();
  game.client.PostToServer("logout");
  core.Logout(game.Now());
  game.host.clock.StopServerTime();
  game.host.link.Disconnect();
  Logged = false;
}

void Login::OnDrop() {
  if (Logged) game.ui.Notice("离线恢复", "您的角色进入了离线恢复状态，点击确定后重新进入。", [this] { Logout(); });
}

}  // namespace perlan::client
