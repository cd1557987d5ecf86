#include "client/job/windows.h"
#include "client/job/job.h"
#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// The booking list as the player who has this save sees it.
WindowCase OrderRow(std::string state, std::string_view changes) {
  return RowOpenedBy(UI_ORDERJOB, std::move(state), [changes](EveryWindow& test) {
    test.Login(PastGuideSave(changes));
    test.game().Get<Ui>().CloseOtherWindow();
    test.game().Get<Ui>().OpenWindow(UI_ORDERJOB, {.tbOrderList = test.game().Get<Job>().GetOrderList()});
  });
}

}  // namespace

WINDOW_ROWS(
    Job, Row(UI_JOBREADSCRIPT, {.sTopic = "校园题材", .sFirst = "第一句", .sSecond = "第二句", .fX = 0.26, .fY = 0.48}),
    RowOpenedBy(UI_ORDERJOB,
                [](EveryWindow& test) {
                  test.Login(PastGuideSave());
                  test.game().Get<Ui>().CloseOtherWindow();
                  test.game().Get<Ui>().OpenWindow(UI_ORDERJOB, {.tbOrderList = test.game().Get<Job>().GetOrderList()});
                }),
    // A job already booked: its row says so and every other one's button is greyed and does nothing.
    OrderRow("Booked", R"({"job": {"current": {"id": 2, "star": 0, "readstar": 0, "seed": 2024, "starid": 7,
                                                     "time": {"week": 2922, "msec": 266000000}}}})"),
    // At the guide's step that books the first job: its button flickers and the box is the guide's.
    OrderRow("GuideStep28", R"({"guide": {"status": 28}})"),
    // A child grown up can be booked for the baby's shoot; one short of it is refused.
    OrderRow("GrownChild", R"({"baby": {"list": [
                {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}}]}})"),
    OrderRow("YoungChild", R"({"baby": {"list": [
                {"base": {"name": "小米", "sex": 1, "level": 20, "growup": false, "sort": 1}}]}})"));

}  // namespace perlan::client
