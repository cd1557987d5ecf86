/*
 * Lists the task windows to be opened for testing, each with the state it needs beforehand. Plain
 * rows give only a window and its parameters, while the others bring a function that logs in,
 * prepares the player or the tasks, and opens the window last. That order matters, because the
 * preparation works on the game the login started. Rows that need a crowded tracker share one
 * helper for their login.
 */
#include "client/task/windows.h"

#include "client/task/task.h"
#include "client/task_guide/task_guide.h"
#include "core/me/me.h"

#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// More than the tracker holds: a call of the magazine cooling down, three tasks done and one under way.
void LoginWithFullTracker(EveryWindow& test) {
  // The three tasks with an empty "sub" are the done ones; task 1 still has a step in its list, so
  // it is the one under way and the one a guide can be started for.
  test.Login(PastGuideSave(R"({"task": {"push": [{"type": 2, "cd_time": {"week": 2922, "msec": 266400000}}],
                                        "list": [{"id": 5001, "active": true, "sub": []},
                                                 {"id": 5002, "active": true, "sub": []},
                                                 {"id": 5003, "active": true, "sub": []},
                                                 {"id": 1, "active": true, "sub": [{"id": 1}]}]}})"));
  // Closes what the login left open, so that a row begins with its own window.
  test.game().Get<Ui>().CloseOtherWindow();
}

}  // namespace

// A window listed more than once carries a label on its later rows, such as "Full", which tells
// them apart.
WINDOW_ROWS(Task,
            Row(UI_TELNOTIFY,
                {.nType = TELNOTIFY_TASK, .nNpcId = 7, .tbDialogInfo = std::vector<PhoneLine>{{"你好", "好"}}}),
            Row(UI_TELDIALOG, {.tbDialogInfo = {{"你好", "好"}, {"再见", "再见"}}}),
            RowOpenedBy(UI_TASK_GOODS,
                        [](EveryWindow& test) {
                          test.Login();
                          // The property is set on both cores, with the time read from the same
                          // game clock, so that neither side lacks it when the window opens.
                          test.OnBoth([&](core::Core& side) {
                            side.Get<core::Me>().SetTaskProperty("perlan_gift_shop", test.game().Now());
                          });
                          test.Open(UI_TASK_GOODS);
                        }),
            RowOpenedBy(UI_TASKINFO,
                        [](EveryWindow& test) {
                          test.Login();
                          test.OnBoth([&](core::Core& side) {
                            side.Get<core::Me>().SetTaskProperty("sample_phone_call", test.game().Now());
                          });
                          // Starts only after both cores hold the property, and before the window
                          // that is asked to show this same task.
                          test.game().Get<Task>().StartTask(77001);
                          test.Open(UI_TASKINFO, {.nIndex = 2, .nTaskId = 77001});
                        }),
            Row(UI_TASKLIST), Row(UI_TASKNAVIGATE),
            // The detail of the task that the navigation leads to offers to stop it.
            RowOpenedBy(UI_TASKINFO, "Navigated",
                        [](EveryWindow& test) {
                          LoginWithFullTracker(test);
                          test.game().Get<TaskGuide>().StartGuide(1);
                          // The helper closed windows before the guide began, so this second call
                          // clears what starting the guide may have opened.
                          test.game().Get<Ui>().CloseOtherWindow();
                          test.Open(UI_TASKINFO, {.nTaskId = 1});
                        }),
            RowOpenedBy(UI_TASKLIST, "Full",
                        [](EveryWindow& test) {
                          LoginWithFullTracker(test);
                          test.Open(UI_TASKLIST);
                        }),
            // A main task, a branch task and one whose setting is gone, which shows its bar empty.
            RowOpenedBy(UI_TASKLIST, "OfEveryCategory",
                        [](EveryWindow& test) {
                          // In the order named above: 1 is the main task, 4 the branch task and
                          // 9840 the one without a setting.
                          test.Login(PastGuideSave(R"({"task": {"list": [
                              {"id": 1, "active": true, "sub": [{"id": 1}]},
                              {"id": 4, "active": true, "sub": [{"id": 1}]},
                              {"id": 9840, "active": true, "sub": [{"id": 1}]}]}})"));
                          test.game().Get<Ui>().CloseOtherWindow();
                          test.Open(UI_TASKLIST);
                        }),
            RowOpenedBy(UI_TASKNAVIGATE, "Full",
                        [](EveryWindow& test) {
                          LoginWithFullTracker(test);
                          test.Open(UI_TASKNAVIGATE);
                        }),
            RowOpenedBy(UI_TASK_PROMPT, [](EveryWindow& test) {
              test.Login();
              test.OnBoth(
                  [&](core::Core& side) { side.Get<core::Me>().SetTaskProperty("sample_prompt", test.game().Now()); });
              test.Open(UI_TASK_PROMPT);
            }));

}  // namespace perlan::client
