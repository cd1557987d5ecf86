// The task tracker at the left of the main screen: push types in cooldown, then the running tasks, and More.
#include <array>

#include "client/guide/guide.h"
#include "client/push_task/push_task.h"
#include "client/push_task/windows.h"
#include "client/scene/scene.h"
#include "client/task/task.h"
#include "client/task/ui/screens.h"
#include "client/task/windows.h"
#include "client/ui/screen.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Fills four buttons on the main screen, push types in cooldown first and running tasks after
// them, and opens a detail window for the button clicked. UpdateButtons rebuilds the slot table
// from the game's data, and the click handlers, the automatic opening and the bobbing labels then
// read that table. OnRefresh polls the change flags and decides when a rebuild may run. Slots are
// numbered from 1 in the widgets and in current_, but from 0 in the arrays. A task's slot is its
// place in the ordered list plus cooldowns_, so that count must be fresh before a slot is worked
// out.
constexpr int TASK_SLOTS = 4;
constexpr int MORE_SLOT = 5;
constexpr Number BOB_SECONDS = 0.3;
constexpr int GUIDE_FINISHED = 55;
constexpr int GUIDE_DINNER_TASK = 100003;

// The two ends of one bob, as fractions of a 1024 by 768 screen. A button goes from y 572 to 578,
// so it rises 6 units, while its label goes sideways from x 146 to 152.
struct BobPositions {
  Point rest;
  Point moved;
};

constexpr std::array<BobPositions, TASK_SLOTS> MOVE_BTN_POS{{
    {{46.0 / 1024, 572.0 / 768}, {46.0 / 1024, 578.0 / 768}},
    {{46.0 / 1024, 472.0 / 768}, {46.0 / 1024, 478.0 / 768}},
    {{46.0 / 1024, 372.0 / 768}, {46.0 / 1024, 378.0 / 768}},
    {{46.0 / 1024, 272.0 / 768}, {46.0 / 1024, 278.0 / 768}},
}};
constexpr std::array<BobPositions, TASK_SLOTS> MOVE_BTNINFO_POS{{
    {{146.0 / 1024, 578.0 / 768}, {152.0 / 1024, 578.0 / 768}},
    {{146.0 / 1024, 478.0 / 768}, {152.0 / 1024, 478.0 / 768}},
    {{146.0 / 1024, 378.0 / 768}, {152.0 / 1024, 378.0 / 768}},
    {{146.0 / 1024, 278.0 / 768}, {152.0 / 1024, 278.0 / 768}},
}};

// What one button stands for: a push type, a task, or nothing when both optionals are empty.
// bAnimation means the slot carries a label and so takes part in the bob.
struct Slot {
  bool bAnimation = false;
  bool bAnimaStoped = true;
  bool bTaskDone = false;
  std::optional<int> nTaskId;
  std::optional<core::PushType> nPTaskType;
};

class TaskNavigate final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    for (int slot = 1; slot <= TASK_SLOTS; ++slot) {
      OnClick(Text("BtnTask", slot), [this, slot] { WidgetClick(slot); });
    }
    OnClick("BtnMore", [this] { WidgetClick(MORE_SLOT); });
    OnClick("BtnTaskShow", [this] { Fold(true); });
    OnClick("BtnTaskHide", [this] { Fold(false); });
    game.Get<Ui>().MoveTo(UI_TASKNAVIGATE, {game.Get<Ui>().IsWideScreen() ? 0.03 : 0.0, 0}, 0);
    UpdateButtons();
    // Nothing is popped up over an exclusive window or an automatic talk. Done tasks are then not
    // entered in doneTask_, so WalkTasks can still bring them up later.
    if (game.Get<Ui>().IsExclusiveWindowShowed() || game.Get<Scene>().IsAutoTalkTaskShow()) return;
    const std::vector<ActiveTaskEntry> tasks = game.Get<Task>().GetOrderedActiveTask();
    std::optional<int> firstDone;
    for (int i = 0; i < Count(tasks); ++i) {
      if (!tasks[i].bDone) continue;
      // Each done task counts as shown, though only the first is opened, so WalkTasks does not pop
      // the others up one after another.
      doneTask_.insert(tasks[i].nTaskId);
      if (!firstDone) firstDone = i + 1;
    }
    // The tasks share the four slots with the cooldowns. With one cooldown, the third task sits in
    // slot 4 and is opened, while a fourth has no button and is left alone.
    if (firstDone && *firstDone <= TASK_SLOTS - cooldowns_) ButtonClick(*firstDone + cooldowns_);
    UpdateTaskShowStatus();
  }

 private:
  void OnClose() override { ButtonUnClick(); }

  // Empty for any player who is not female, so comparing the result with a step number is then
  // false and those guide steps are skipped.
  std::optional<int> FemaleStep() const {
    if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE) return {};
    return core.Get<core::Me>().GetGuideInfo();
  }
  bool DetailOpen() const { return game.Get<Ui>().WindowVisible(UI_TASKINFO); }
  void ShowGuideMarks(bool shown) const {
    SetVisible("ImgGuideFlicker", shown);
    SetVisible("ImgReadSchedule", shown);
    SetVisible("TxtReadSchedule", shown);
  }

  void UpdateButtons() {
    const int step = core.Get<core::Me>().GetGuideInfo();
    if (step == 2 || (FemaleStep() == 3 && !DetailOpen())) ShowGuideMarks(true);
    for (int slot = 1; slot <= TASK_SLOTS; ++slot) {
      // Everything is reset but bAnimaStoped, because a move may still be running. Were it set
      // back to true here, BtnMoveTo would start a second chain of moves beside the first.
      slots_[slot - 1] = {.bAnimaStoped = slots_[slot - 1].bAnimaStoped};
      Hide(Text("BtnTask", slot), Text("ImgTaskInfo", slot), Text("ImgType", slot));
    }
    Hide("BtnMore");
    const auto cooldowns = game.Get<Task>().GetPushTaskCdTime();
    int slot = 0;
    for (const auto& [type, cooldown] : cooldowns) {
      if (slot >= TASK_SLOTS) break;
      // The index is taken before the increment, so the entry is zero-based and slot then holds
      // the one-based number that the widget names need.
      Slot& entry = slots_[slot++];
      entry.nPTaskType = type;
      const Button button = Bind<Button>("BtnTask", slot);
      button.SetImages(
          {"image/ui/task/task_cd_icon", "image/ui/task/task_cd_icon_hl", "image/ui/task/task_cd_icon_hl"});
      button.Show();
    }
    // The number of buttons taken by cooldowns, from 0 to 4. It is stored before the tasks are
    // placed and is the offset from a task's place to its slot.
    cooldowns_ = slot;
    const std::vector<ActiveTaskEntry> tasks = game.Get<Task>().GetOrderedActiveTask();
    bool labelled = false;
    for (const ActiveTaskEntry& task : tasks) {
      if (slot >= TASK_SLOTS) break;
      Slot& entry = slots_[slot++];
      entry.nTaskId = task.nTaskId;
      entry.bTaskDone = task.bDone;
      const Button button = Bind<Button>("BtnTask", slot);
      std::optional<std::string_view> label;
      if (task.bDone) {
        button.SetImages({"image/ui/task/task_complete_icon", "image/ui/task/task_complete_icon_hl",
                          "image/ui/task/task_complete_icon_hl"});
        label = "image/ui/task/task_award_label";
      } else {
        button.SetImages({"image/ui/task/task_icon", "image/ui/task/task_icon_hl", "image/ui/task/task_icon_hl"});
        if (game.Get<Task>().GetOpenNewPuzzleFlag(task.nTaskId)) label = "image/ui/task/new_task_label";
      }
      // Only a labelled slot bobs: a done task, or one whose new puzzle flag is still set.
      entry.bAnimation = label.has_value();
      button.Show();
      if (label) {
        SetImage(Text("ImgTaskInfo", slot), *label);
        Show(Text("ImgTaskInfo", slot));
        labelled = true;
      }
      if (const auto icon = game.Get<Task>().GetTaskTypeImg(task.nTaskId)) {
        SetImage(Text("ImgType", slot), *icon);
        Show(Text("ImgType", slot));
      }
    }
    // Two cooldowns and three tasks make five, one more than the buttons hold, so More appears.
    if (Count(tasks) + cooldowns_ > TASK_SLOTS) Show("BtnMore");
    if (labelled) BtnMoveTo();
  }

  // Handles two flags with different urgency. A cooldown change redraws the buttons at once, while
  // a task change may also pop up a window and so waits until nothing else has the player's
  // attention.
  void OnRefresh() override {
    if (FemaleStep() == 9) SetVisible("ImgGuideFlicker", !DetailOpen());
    // The first button must hold this very task. If a cooldown has taken slot 1, its nTaskId is
    // empty and the mark stays hidden.
    SetVisible("ImgGuideFlicker1", core.Get<core::Me>().GetGuideInfo() == 12 &&
                                       slots_[0].nTaskId == GUIDE_DINNER_TASK &&
                                       !game.Get<Task>().GetTaskGuide100003() && !DetailOpen());
    if (game.Get<PushTask>().GetCDRefreshed()) {
      UpdateButtons();
      game.Get<PushTask>().ClearCDRefreshed();
    }
    // Returning here leaves the refreshed flag set, so the change is picked up by a later refresh
    // once the other windows are gone.
    if (game.Get<Ui>().WindowVisible(UI_WAITING) || game.Get<Ui>().WindowVisible(UI_MSGBOX) ||
        game.Get<Ui>().IsExclusiveWindowShowed() || !game.Get<Task>().GetRefreshed() ||
        game.Get<Scene>().IsAutoTalkTaskShow()) {
      return;
    }
    UpdateButtons();
    WalkTasks();
    // WalkTasks may just have opened the detail window, after the mark was set at the top of this
    // method, so it is checked again.
    if (FemaleStep() == 9 && DetailOpen()) Hide("ImgGuideFlicker");
    game.Get<Task>().ClearRefreshed();
  }

  // Brings up at most one task per refresh: the one asked for by GetShowTaskInfoNow, or a done
  // task not yet in doneTask_, whichever comes first in the list. Further done tasks wait for
  // later refreshes.
  void WalkTasks() {
    const std::vector<ActiveTaskEntry> tasks = game.Get<Task>().GetOrderedActiveTask();
    const std::optional<int> showNow = game.Get<Task>().GetShowTaskInfoNow();
    for (int i = 0; i < Count(tasks); ++i) {
      // With two cooldowns the third task gets slot 5, which ButtonClick treats as More and
      // answers with the task list.
      const int slot = i + 1 + cooldowns_;
      if (tasks[i].nTaskId == showNow) {
        game.Get<Task>().ClearShowTaskInfoNow();
        // During the first guide steps the request is dropped, not postponed, as it has already
        // been cleared.
        if (core.Get<core::Me>().GetGuideInfo() <= 2) continue;
        // Closing first empties current_. Otherwise ButtonClick would take a slot that is already
        // open for a second click and only close it.
        ButtonUnClick();
        ButtonClick(slot);
        if (tasks[i].bDone) doneTask_.insert(tasks[i].nTaskId);
        return;
      }
      if (tasks[i].bDone && !doneTask_.contains(tasks[i].nTaskId)) {
        doneTask_.insert(tasks[i].nTaskId);
        ButtonClick(slot);
        return;
      }
    }
  }

  // The path for the player's own clicks, which may also move the beginner's guide on. Automatic
  // openings call ButtonClick directly and skip these steps.
  void WidgetClick(int slot) {
    if (core.Get<core::Me>().GetGuideInfo() == 2) {
      ShowGuideMarks(false);
      game.Get<Guide>().GuideNext();
    }
    // The step is read afresh, so if GuideNext has just moved it from 2 to 3, this block runs
    // within the same click.
    if (core.Get<core::Me>().GetGuideInfo() == 3) {
      if (DetailOpen()) {
        game.Get<Guide>().GuideNext();
        game.Get<Ui>().ShowMainUi();
      } else {
        ShowGuideMarks(false);
      }
    }
    ButtonClick(slot);
  }

  void ButtonUnClick() {
    if (current_ && *current_ <= TASK_SLOTS) {
      game.Get<Ui>().CloseWindow(UI_PUSHTASKINFO);
      game.Get<Ui>().CloseWindow(UI_TASKINFO);
    }
    current_.reset();
  }

  // Works as a toggle: whatever is open is closed first, and clicking the same slot again stops
  // there. With slot 2 open, a click on 3 swaps the windows, and a click on 2 just closes. A slot
  // above 5 also only closes.
  void ButtonClick(int slot) {
    // Saved first, because ButtonUnClick empties current_ and the comparison below needs the old
    // value.
    const std::optional<int> was = current_;
    ButtonUnClick();
    if (was == slot || slot > MORE_SLOT) return;
    current_ = slot;
    if (slot == MORE_SLOT) {
      // More is not remembered as the current slot, so clicking it again opens the list again
      // instead of toggling.
      current_.reset();
      return OpenTaskList();
    }
    const Slot& entry = slots_[slot - 1];
    if (entry.nPTaskType) {
      game.Get<Ui>().OpenWindow(
          UI_PUSHTASKINFO,
          {.nIndex = slot, .nType = *entry.nPTaskType, .fnCallback = Keep([this] { current_.reset(); })});
      return;
    }
    if (!entry.nTaskId) return;
    OpenTaskInfo(*entry.nTaskId, slot);
    // Once looked at, the task is no longer new. Its label goes when UpdateButtons next runs.
    if (game.Get<Task>().GetOpenNewPuzzleFlag(*entry.nTaskId))
      game.Get<Task>().SetOpenNewPuzzleFlag(*entry.nTaskId, false);
    const std::optional<int> step = FemaleStep();
    if (step == 10 || step == 20 || step == 23 || step == 32 || step == 33) game.Get<Guide>().GuideNext();
  }

  // The callback holds the task id rather than relying on the slot, since the slots can be
  // refilled while the window is open.
  void OpenTaskInfo(int taskId, int slot) {
    game.Get<Ui>().OpenWindow(UI_TASKINFO,
                              {.nIndex = slot, .nTaskId = taskId, .fnCallback = Keep([this, taskId](bool taken) {
                                                                    if (FemaleStep() == 3) {
                                                                      game.Get<Guide>().GuideNext();
                                                                      game.Get<Ui>().ShowMainUi();
                                                                    }
                                                                    if (!taken) {
                                                                      current_.reset();
                                                                      game.Get<Task>().ClearShowTaskInfoNow();
                                                                      return;
                                                                    }
                                                                    if (!game.Get<Task>().FinishTask(taskId)) return;
                                                                    // The order matters. current_ is emptied so that a
                                                                    // done task moving into the same slot is opened, not
                                                                    // toggled shut, and the buttons are rebuilt so that
                                                                    // AutoOpenTaskInfo reads the new slots.
                                                                    current_.reset();
                                                                    UpdateButtons();
                                                                    AutoOpenTaskInfo();
                                                                  })});
  }

  void AutoOpenTaskInfo() {
    if (game.Get<Ui>().WindowVisible(UI_MSGBOX) || game.Get<Ui>().IsExclusiveWindowShowed()) return;
    for (int slot = 1; slot <= TASK_SLOTS; ++slot) {
      if (slots_[slot - 1].nTaskId && slots_[slot - 1].bTaskDone) return ButtonClick(slot);
    }
  }

  void OpenTaskList() {
    game.Get<Ui>().CloseWindow(UI_TASKINFO);
    game.Get<Ui>().OpenWindow(UI_TASKLIST, {.fnCallback = Keep([this](int taskId) {
                                              if (game.Get<Task>().FinishTask(taskId)) UpdateButtons();
                                            })});
  }

  void Fold(bool shown) {
    game.Get<Task>().TaskShowStatus = shown;
    UpdateTaskShowStatus();
  }

  // Before the guide reaches step 55 neither fold button is offered and the list stays where it
  // is. After that, folding moves the list away by a whole screen and closes the open detail. The
  // choice is kept in Task, so it outlasts this window.
  void UpdateTaskShowStatus() {
    if (core.Get<core::Me>().GetGuideInfo() < GUIDE_FINISHED) return Hide("BtnTaskShow", "BtnTaskHide");
    const bool shown = game.Get<Task>().TaskShowStatus;
    SetVisible("BtnTaskShow", !shown);
    SetVisible("BtnTaskHide", shown);
    Bind("WndTaskList").MoveTo(shown ? Point{0, 0} : Point{-1, -1}, 0);
    if (!shown) ButtonUnClick();
  }

  // One slot leads the bob; the others that carry a label follow it, half a bob at a time.
  void BtnMoveTo() {
    // A slot that is not stopped means a chain is already running. It will pick up new labels by
    // itself in OnMoveToEnd.
    if (std::ranges::any_of(slots_, [](const Slot& slot) { return !slot.bAnimaStoped; })) return;
    const auto leader = std::ranges::find_if(slots_, &Slot::bAnimation);
    if (leader == slots_.end()) return;
    MoveStartId = static_cast<int>(leader - slots_.begin()) + 1;
    leader->bAnimaStoped = false;
    const int id = MoveStartId;
    Bind("BtnTask", id).MoveTo(MOVE_BTN_POS[id - 1].moved, BOB_SECONDS, Keep([this, id] { OnMoveToEnd(id); }));
    // The next move goes back to rest. Only the leader makes this first move, and the others join
    // from OnMoveToEnd.
    BtnMoveDirectionFlag = true;
  }

  // Runs each time the leader's move ends and starts the next one, turning the direction round, so
  // a full bob takes twice 0.3 seconds. A call from a slot that no longer leads is ignored.
  void OnMoveToEnd(int id) {
    if (!IsOpen() || id != MoveStartId) return;
    const auto leader = std::ranges::find_if(slots_, &Slot::bAnimation);
    if (leader == slots_.end()) {
      // With no label left the chain ends, and marking each slot as stopped lets BtnMoveTo start a
      // new one later.
      for (Slot& slot : slots_) slot.bAnimaStoped = true;
      return;
    }
    // Chosen again at each turn, because UpdateButtons may have changed which slots carry labels.
    MoveStartId = static_cast<int>(leader - slots_.begin()) + 1;
    const bool back = BtnMoveDirectionFlag;
    for (int slot = 1; slot <= TASK_SLOTS; ++slot) {
      Slot& entry = slots_[slot - 1];
      if (!entry.bAnimation) {
        entry.bAnimaStoped = true;
        continue;
      }
      entry.bAnimaStoped = false;
      const int lead = MoveStartId;
      // Only the leader reports back. If each labelled slot did, four labels would start four
      // rounds of moves.
      Callback done = slot == lead ? Callback(Keep([this, lead] { OnMoveToEnd(lead); })) : Callback();
      Bind("BtnTask", slot)
          .MoveTo(back ? MOVE_BTN_POS[slot - 1].rest : MOVE_BTN_POS[slot - 1].moved, BOB_SECONDS, std::move(done));
      Bind("ImgTaskInfo", slot)
          .MoveTo(back ? MOVE_BTNINFO_POS[slot - 1].rest : MOVE_BTNINFO_POS[slot - 1].moved, BOB_SECONDS);
    }
    BtnMoveDirectionFlag = !back;
  }

  std::array<Slot, TASK_SLOTS> slots_;
  // The one-based slot that was last clicked open, emptied when its window is closed.
  std::optional<int> current_;
  // Ids of done tasks that have had their turn to pop up. Nothing here removes them, so each pops
  // up by itself once while this object lives.
  std::set<int> doneTask_;
  int cooldowns_ = 0;
  int MoveStartId = 0;
  // True when the next move leads back to the rest position.
  bool BtnMoveDirectionFlag = false;
};

}  // namespace

void RegisterTaskNavigate(Ui& ui) { ui.AddClass<TaskNavigate>(UI_TASKNAVIGATE); }

}  // namespace perlan::client
