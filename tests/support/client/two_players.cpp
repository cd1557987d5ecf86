/*
 * Plays two roles side by side: each phone logs in, taps and syncs by itself, and the teardown
 * quits both apps before it looks at logs and saves. Login, logout and sync settle the phone
 * before they return.
 */
#include "support/client/two_players.h"

#include "client/activity/windows.h"
#include "client/login/login.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/ui/ui.h"
#include "core/me/me.h"
#include "standin/server/addresses.h"
#include "support/client/journey.h"
#include "support/rules/checks.h"

namespace perlan::client {

// The role goes to the server first, since the login looks the account up there. A failed login
// ends only this method, not the test that called it.
void PlayerPhone::Login(const Value& save) {
  standin::GameServer& server = host.server;
  server.AddPlayer(account, save);
  if (!host.IsRunning()) host.Start();
  host.Settle();
  game().Get<client::Login>().LoginWith(standin::GAME_SERVER_HOST, standin::GAME_SERVER_PORT,
                                        server.FindAccount(account).value());
  host.Settle();
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << "the login of " << account << " failed\n" << Screen();
  // Waits second by second and stops once the loading window is gone; still loading after ten
  // waits is not reported here.
  for (int second = 0; second < 10 && host.windows.IsFrameOpen(UI_LOADING.name); ++second) host.Wait(1);
  // The daily windows, and the event hub that waits behind them.
  for (int round = 0; round < 3; ++round) {
    game().Get<Ui>().CloseWindow(UI_DAILY_SIGNIN);
    game().Get<Ui>().CloseWindow(UI_DAILYREWARD);
    game().Get<Ui>().CloseWindow(UI_ACTIVITY);
    host.Settle();
  }
}

void PlayerPhone::Logout() {
  // Queued actions go out while the player is still logged in.
  Sync();
  game().Get<client::Login>().Logout();
  host.Settle();
}

void PlayerPhone::Tap(std::string_view target) {
  if (const standin::Driver::Complaint complaint = driver.Tap(target)) FAIL() << *complaint << "\n" << Screen();
}

void PlayerPhone::Sync() {
  game().Get<Client>().DoSync();
  host.Settle();
}

// The second phone has its own channel user, so that the login server tells the two apart.
TwoPlayers::TwoPlayers(TimeStamp now) : firstHost({.now = now}), secondHost(firstHost, {.seed = 2, .now = now}) {
  secondHost.channel.auth = "second player";
}

void TwoPlayers::SettleBoth() {
  // What the second phone sends in round one can reach the first only in round two, as the first
  // settles before it.
  for (int round = 0; round < 2; ++round) {
    firstHost.Settle();
    secondHost.Settle();
  }
}

void TwoPlayers::TearDown() {
  secondHost.Quit();
  firstHost.Quit();
  for (const standin::Host* host : {&firstHost, &secondHost}) {
    for (const std::string& fault : FindFaults(*host)) ADD_FAILURE() << fault;
  }
  for (standin::Host* host : {&firstHost, &secondHost}) {
    if (const std::optional<std::string> missing = host->Uncompared())
      ADD_FAILURE() << "the saves of " << (host == &firstHost ? "a" : "b")
                    << " were not compared at the end: " << *missing;
    standin::GameServer& server = host->server;
    // Checked at the time of that save, not at the present one.
    if (server.lastSaved)
      test::ExpectSaveSettled(server.core, server.StoredSave(server.lastSavedAccount), *server.lastSaved);
  }
}

}  // namespace perlan::client
