#include "client/bee/windows.h"
#include "client/bee/bee.h"
#include "party_support.h"
#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// The player hosts a party of today that she has entered.
void Seated(EveryWindow& test) {
  test.Login(party::HostSave());
  test.game().ui.CloseOtherWindow();
  core::BeeRecord held = party::Held("BEE1", "001001", test.game().Now(), {"200003"});
  held.game[core::BEE_GAME_TYPE_QUICKSPOT].buy_list = {{.account = "200003", .type = core::BEE_GAME_TYPE_QUICKSPOT}};
  party::PutParties(test.host, {held});
  test.game().bee.QueryBeeInfo();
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
  test.game().ui.CloseOtherWindow();
  const TimeStamp now = test.game().Now();
  std::vector<std::string> guests;
  for (int guest = 1; guest <= 9; ++guest) guests.push_back(Text(300000 + guest));
  party::PutParties(test.host,
                    {party::Held("BEE1", party::STAYS, now, guests), party::Held("BEE2", party::LEAVES, now)});
  test.Open(UI_BEE);
}

}  // namespace

WINDOW_ROWS(Bee, Row(UI_BEE), RowOpenedBy(UI_BEE, "OthersHold", OthersHold),
            RowOpenedBy(UI_BEE, "Hosting",
                        [](EveryWindow& test) {
                          Seated(test);
                          test.Open(UI_BEE);
                        }),
            Row(UI_BEE_CREATE, 0), Row(UI_BEE_SCENE), Seat(UI_BEE_MEMBER), Seat(UI_BEE_CHAT), Seat(UI_BEE_QUESTION, 2),
            Seat(UI_BEE_BUY_GAME_LOG, core::BEE_GAME_TYPE_QUICKSPOT), Seat(UI_BEE_ANSWER), Seat(UI_BEE_QUICKSPOT),
            Seat(UI_BEE_FASHION), Row(UI_BEE_RANK, {.nPage = 1}),
            RowOpenedBy(UI_BEE_RANK, "Seated",
                        [](EveryWindow& test) {
                          Seated(test);
                          test.Open(UI_BEE_RANK, {.nPage = 1});
                        }),
            Seat(UI_BEE_RECORD));

}  // namespace perlan::client
