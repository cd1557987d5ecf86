#include "client/bee/windows.h"
#include "client/bee/bee.h"
#include "party_support.h"
#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// The player hosts a party of today that she has entered.
void Seated(EveryWindow& test, const std::function<void(core::BeeRecord&)>& change = {}) {
  test.Login(party::HostSave());
  test.game().Get<Ui>().CloseOtherWindow();
  core::BeeRecord held = party::Held("BEE1", "001001", test.game().Now(), {"200003"});
  held.game[core::BEE_GAME_TYPE_QUICKSPOT].buy_list = {{.account = "200003", .type = core::BEE_GAME_TYPE_QUICKSPOT}};
  if (change) change(held);
  party::PutParties(test.host, {held});
  test.game().Get<Bee>().QueryBeeInfo();
  test.Wait({.seconds = 1});
}

template <class Args, class Api>
WindowCase Seat(WindowId<Args, Api> id, std::type_identity_t<Args> args = {}) {
  return RowOpenedBy(id, [id, args](EveryWindow& test) {
    Seated(test);
    test.Open(id, args);
  });
}

// Two parties of others on the server, the first one full, for a player in neither: the full one goes last.
void OthersHold(EveryWindow& test) {
  test.Login();
  test.game().Get<Ui>().CloseOtherWindow();
  const TimeStamp now = test.game().Now();
  std::vector<std::string> guests;
  for (int guest = 1; guest <= 9; ++guest) guests.push_back(Text(300000 + guest));
  party::PutParties(test.host,
                    {party::Held("BEE1", party::STAYS, now, guests), party::Held("BEE2", party::LEAVES, now)});
  test.Open(UI_BEE);
}

// Every game of the party has been played as often as it may be opened.
void GamesUsedUp(core::BeeRecord& party) {
  for (auto& [type, game] : party.game) game.round = 99;
}

// The guest has bought the game twice and the host once: the guest comes first.
void BoughtByBoth(core::BeeRecord& party) {
  const core::BeeGamePurchase guest{.account = "200003", .type = core::BEE_GAME_TYPE_QUICKSPOT};
  const core::BeeGamePurchase host{.account = "001001", .type = core::BEE_GAME_TYPE_QUICKSPOT};
  party.game[core::BEE_GAME_TYPE_QUICKSPOT].buy_list = {host, guest, guest};
}

}  // namespace

WINDOW_ROWS(Bee, Row(UI_BEE), RowOpenedBy(UI_BEE, "OthersHold", OthersHold),
            RowOpenedBy(UI_BEE, "Hosting",
                        [](EveryWindow& test) {
                          Seated(test);
                          test.Open(UI_BEE);
                        }),
            Row(UI_BEE_CREATE, 0), Row(UI_BEE_SCENE), Seat(UI_BEE_MEMBER), Seat(UI_BEE_CHAT), Seat(UI_BEE_QUESTION, 2),
            RowOpenedBy(UI_BEE_QUESTION, "GamesUsedUp",
                        [](EveryWindow& test) {
                          Seated(test, GamesUsedUp);
                          test.Open(UI_BEE_QUESTION, 2);
                        }),
            Seat(UI_BEE_BUY_GAME_LOG, core::BEE_GAME_TYPE_QUICKSPOT),
            RowOpenedBy(UI_BEE_BUY_GAME_LOG, "BoughtByBoth",
                        [](EveryWindow& test) {
                          Seated(test, BoughtByBoth);
                          test.Open(UI_BEE_BUY_GAME_LOG, core::BEE_GAME_TYPE_QUICKSPOT);
                        }),
            Seat(UI_BEE_ANSWER), Seat(UI_BEE_QUICKSPOT), Seat(UI_BEE_FASHION), Row(UI_BEE_RANK, {.nPage = 1}),
            RowOpenedBy(UI_BEE_RANK, "Seated",
                        [](EveryWindow& test) {
                          Seated(test);
                          test.Open(UI_BEE_RANK, {.nPage = 1});
                        }),
            Seat(UI_BEE_RECORD));

}  // namespace perlan::client
