#include "client/garden/windows.h"
#include "common/time.h"
#include "core/garden/social_protocol.h"
#include "standin/server/answers/garden.h"
#include "support/client/window_rows.h"

namespace perlan::client {

namespace {

// The orders of a player with refresh tickets and daisies enough for any order.
WindowCase StockedOrdersRow() {
  return RowOpenedBy(UI_GARDEN_ORDER, "Stocked", [](EveryWindow& test) {
    test.Login(RichSave(R"({"item": {"inventory": [{"id": 6261, "count": 2}, {"id": 6221, "count": 50}]}})"));
    test.game().Get<Ui>().CloseOtherWindow();
    test.Open(UI_GARDEN_ORDER);
  });
}

// The orders of a new player, without a diamond to refresh one.
WindowCase PoorOrdersRow() {
  return RowOpenedBy(UI_GARDEN_ORDER, "NoMoney", [](EveryWindow& test) {
    test.Login(NewSave());
    test.game().Get<Ui>().CloseOtherWindow();
    test.Open(UI_GARDEN_ORDER);
  });
}

// The shop opened on one of its later pages.
WindowCase ShopPageRow(std::string state, int page) {
  return RowOpenedBy(UI_GARDEN_SHOP, std::move(state), [page](EveryWindow& test) {
    test.Login();
    test.game().Get<Ui>().CloseOtherWindow();
    test.Open(UI_GARDEN_SHOP, {.nPage = page});
  });
}

// The log of a player whose flowers were watered by three, one with a seed the settings don't know, and whom two liked.
WindowCase VisitedLogRow() {
  return RowOpenedBy(UI_GARDEN_LOG, "Visited", [](EveryWindow& test) {
    test.Login();
    test.game().Get<Ui>().CloseOtherWindow();
    standin::GameServer& server = test.host.server;
    const TimeStamp now = test.game().Now();
    standin::GardenTable table = standin::ReadGardenTable(server);
    table.logs["001001"] = {
        {.account = "200001", .name = "林小鹿", .garden_seed = 6202, .time = Time::AddTime(now, {.hours = -2})},
        {.account = "300009", .name = "路人", .garden_seed = 6999, .time = Time::AddTime(now, {.minutes = -5})},
        {.account = "300010", .name = "晨跑者", .garden_seed = 6201, .time = Time::AddTime(now, {.hours = -3})}};
    standin::WriteGardenTable(server, table);
    test.Receive(core::message::GET_GARDEN_LOG,
                 {.type = std::string(core::GARDEN_LOG_LIKE),
                  .list = std::vector<core::GardenLogEntry>{
                      {.account = "200001", .name = "林小鹿", .time = Time::AddTime(now, {.hours = -1})},
                      {.account = "300009", .name = "路人", .time = Time::AddTime(now, {.minutes = -9})}}});
    test.Open(UI_GARDEN_LOG);
  });
}

}  // namespace

WINDOW_ROWS(Garden, Row(UI_GARDEN_ORDER), Row(UI_GARDEN_SHOP), Row(UI_GARDEN_CARE), Row(UI_GARDEN_LOG),
            Row(UI_GARDENCHAT, {.sAccount = "001001"}), Row(UI_GARDENWHISPER, {.sAccount = "200001"}),
            Row(UI_GARDEN_RANK, {.bLastDay = true}), Row(UI_GARDEN_STAR), Row(UI_GARDEN_EXCHANGE),
            Row(UI_GARDEN_STAR_RANK, {.tbStar = {.nStarId = 1, .sName = "顾言洲"}}),
            RowOpenedBy(UI_GARDEN_RANK, "ThisDay",
                        [](EveryWindow& test) {
                          test.Login();
                          test.game().Get<Ui>().CloseOtherWindow();
                          test.Open(UI_GARDEN_RANK);
                        }),
            StockedOrdersRow(), PoorOrdersRow(), ShopPageRow("GardenItems", 1), ShopPageRow("Flowerpots", 2),
            ShopPageRow("SpecialGoods", 3), VisitedLogRow());

}  // namespace perlan::client
