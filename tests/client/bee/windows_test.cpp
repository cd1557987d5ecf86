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

}  // namespace

WINDOW_ROWS(Bee, Row(UI_BEE), Row(UI_BEE_CREATE, 0), Row(UI_BEE_SCENE), Seat(UI_BEE_MEMBER), Seat(UI_BEE_CHAT),
            Seat(UI_BEE_QUESTION, 2), Seat(UI_BEE_BUY_GAME_LOG, core::BEE_GAME_TYPE_QUICKSPOT), Seat(UI_BEE_ANSWER),
            Seat(UI_BEE_QUICKSPOT), Seat(UI_BEE_FASHION), Row(UI_BEE_RANK, {.nPage = 1}), Seat(UI_BEE_RECORD));

}  // namespace perlan::client
