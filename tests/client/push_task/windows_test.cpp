#include "client/push_task/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// A call of the agent's: two offers, the second with its hours, and his lines for each way it can go.
PushCallInfo TwoOffers() {
  return {.nPushType = core::TASK_PUSH_JOB,
          .tbOpening = {{"有几个通告", "说来听听", ""}},
          .tbTasks = {{{"广告", "接", "不接"}, 77101}, {{"电影", "好", "不好"}, 77102, {}, {}, "2小时"}},
          .tbAccept = {"那就说定了", "好的", ""},
          .tbLoopover = {"都不要吗", "再听一遍", "不要了"},
          .tbReject = {"那下次吧", "再见", ""}};
}

// The window as a player who has this save sees it, with these args.
WindowCase CallRow(std::string state, std::string_view changes, PushTelDialogArgs args) {
  return RowOpenedBy(UI_PUSHTELDIALOG, std::move(state), [changes, args](EveryWindow& test) {
    test.Login(PastGuideSave(changes));
    test.game().Get<Ui>().CloseOtherWindow();
    test.game().Get<Ui>().OpenWindow(UI_PUSHTELDIALOG, args);
  });
}

}  // namespace

WINDOW_ROWS(PushTask,
            Row(UI_PUSHTELDIALOG, {.tbDialogInfo = PushCallInfo{.tbOpening = {{"有几个通告", "说来听听", ""}},
                                                                .tbTasks = {{{"广告", "接", "不接"}, 77101}}}}),
            CallRow("TwoOffers", "{}", {.tbDialogInfo = TwoOffers()}),
            // Calling again before the cooldown ends costs diamonds.
            CallRow("CallAgain", "{}",
                    {.tbDialogInfo =
                         [] {
                           PushCallInfo call = TwoOffers();
                           call.tbOpening = {{"还在等吗", "马上要", "再等等"}, PUSHTASK_TYPE_CALLAGAIN, 5};
                           return call;
                         }()}),
            // A VIP who may work with a star chooses first between work and a date.
            CallRow("Vip", R"({"base": {"recharge": 10000}})", {.tbDialogInfo = TwoOffers()}),
            CallRow("Message", "{}", {.tbDialogInfo = MessageCallInfo{.dialog_info = {{"有人给你发了短信", "", {}}}}}),
            Row(UI_PUSHTASKINFO, {.nIndex = 2, .nType = core::TASK_PUSH_ESTIMATE}));

}  // namespace perlan::client
