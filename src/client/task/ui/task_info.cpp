// The detail of one task, and the list of all running tasks.
#include <array>

#include "client/item/item.h"
#include "client/task/task.h"
#include "client/task/ui/screens.h"
#include "client/task/windows.h"
#include "client/task_guide/task_guide.h"
#include "client/ui/rich_text.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/task/task.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Draws the detail of one task and the list of running tasks from which it can be opened. The
// detail is drawn on opening and again when the task revision moves on, while its navigation
// buttons follow the guide on each refresh. Its close and reward buttons tell the caller whether
// the reward was asked for; neither window grants it. The list answers such a request by closing
// itself and passing the task id to its own caller.
constexpr int SLOTS = 3;
constexpr Number GUIDE_HINT_DELAY = 2;
constexpr int GUIDE_DINNER_TASK = 100003;
constexpr char HIDDEN_TEXT[] =
    "?????"
    "(完成前面的子任务才能显示)";

// No name here begins with another, so the order does not matter; a longer name added later must
// stand before its own beginning. The array size must match the number of names: a spare element
// would be an empty name, which matches everywhere and takes nothing off the line, and
// HighlightPlaces would never end.
constexpr std::array<std::string_view, 13> PLACE_NAMES{"北京", "王府井", "五道口", "上海",   "新天地", "南京路", "香港",
                                                       "中环", "九龙",   "洛杉矶", "好莱坞", "巴黎",   "第六区"};

// Beside the tracker's buttons 1 to 4.
constexpr std::array<Number, 4> FRAME_Y{516.0 / 768, 436.0 / 768, 356.0 / 768, 276.0 / 768};
constexpr std::array<Number, 4> ARROW_Y{578.0 / 768, 478.0 / 768, 378.0 / 768, 278.0 / 768};
// X is divided by 1024 and Y by 768, so positions are shares of the width and height: 410 becomes
// about 0.40.
constexpr Number FRAME_X = 410.0 / 1024;
constexpr Number ARROW_X = 86.0 / 1024;

std::string_view CategoryLabel(std::optional<core::TaskCategory> category) {
  // A missing category is read as the zero value. A value without a case below gets an empty
  // label.
  switch (category.value_or(core::TaskCategory{})) {
    case core::TASK_TYPE_DAILY:
      return "[div color=#FFF710](每日)[/div]";
    case core::TASK_TYPE_MASTER:
      return "[div color=#F15D84](主线)[/div]";
    case core::TASK_TYPE_BRANCH:
      return "[div color=#34E7D8](支线)[/div]";
  }
  return "";
}

// Each place name is marked where it stands; the rest of the line stays a plain run, whatever brackets it holds.
RichText HighlightPlaces(std::string_view line) {
  RichText marked;
  std::string plain;
  const auto append = [&](const RichPiece& piece) {
    marked.insert(marked.end(), piece.runs().begin(), piece.runs().end());
  };
  while (!line.empty()) {
    const auto* place =
        std::ranges::find_if(PLACE_NAMES, [&](std::string_view name) { return line.starts_with(name); });
    if (place == PLACE_NAMES.end()) {
      // Moves one byte at a time. The bytes of a longer character meet again in plain, since the
      // run is cut only where a place name starts.
      plain += line.front();
      line.remove_prefix(1);
      continue;
    }
    // The plain run goes out before the name to keep the order, and the exchange empties it for
    // the next run. "去上海购物" gives three pieces: 去, the coloured 上海, and 购物.
    if (!plain.empty()) append(RichPiece(std::exchange(plain, {})));
    append(RichPiece(*place, "#F456A4"));
    line.remove_prefix(place->size());
  }
  if (!plain.empty()) append(RichPiece(plain));
  return marked;
}

struct RewardEntry {
  std::string icon;
  std::string text;
};

class TaskInfo final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const TaskInfoArgs& args) {
    args_ = args;
    // Draw dereferences this setting without a check and relies on the refusal here. It also comes
    // before the exclusive flag is raised, so an unknown task does not raise it.
    if (!core.Get<core::Task>().GetTaskSetting(args.nTaskId)) return false;
    game.Get<Ui>().SetExclusiveWindowShowed(true);
    // Without an index from 1 to 4 the window keeps its own place and loses the arrow.
    if (args.nIndex && *args.nIndex >= 1 && *args.nIndex <= Count(FRAME_Y)) {
      // Beside the tracker's button, hanging by its left middle.
      Bind("").SetAnchor({0, 0.5});
      game.Get<Ui>().MoveTo(UI_TASKINFO, {game.Get<Ui>().IsWideScreen() ? 0.03 : 0.0, 0.5}, 0);
      Bind("ImgFrame").SetPosition({FRAME_X, FRAME_Y[*args.nIndex - 1]});
      Bind("ImgArrow").SetPosition({ARROW_X, ARROW_Y[*args.nIndex - 1]});
    } else {
      Hide("ImgArrow");
    }
    Draw();
    const std::optional<int> step = FemaleStep();
    if (step == 3 && args.nIndex) {
      guideTimer_ = SetTimer(GUIDE_HINT_DELAY, [this] {
        SetTxt("TxtGuideTip1", "准备好就出发吧！");
        Show("ImgGuideFlicker1");
      });
    } else if (step == 9) {
      guideTimer_ = SetTimer(GUIDE_HINT_DELAY, [this] { Show("ImgGuideFlicker2"); });
    }
    OnClick("BtnClose", [this] { Leave(false); });
    OnClick("BtnTakeReward", [this] { Leave(true); });
    OnClick("BtnTaskGuide", [this] { StartNavigation(); });
    OnClick("BtnCancelTaskGuide", [this] { game.Get<TaskGuide>().StopGuide(); });
    return true;
  }

 private:
  void OnClose() override {
    EndTimer(guideTimer_);
    game.Get<Ui>().SetExclusiveWindowShowed(false);
  }

  void OnRefresh() override {
    SetVisible("ImgGuideFlicker3", core.Get<core::Me>().GetGuideInfo() == 12 && args_.nTaskId == GUIDE_DINNER_TASK);
    const bool guided = game.Get<TaskGuide>().GetCurGuideTask() == args_.nTaskId;
    // navigationButtons_ is what the last drawn reward decided. While it holds and the guide
    // allows navigation, exactly one of the two buttons shows: cancel if this task is being
    // guided, start if not.
    const bool buttons = navigationButtons_ && game.Get<TaskGuide>().IsGuide();
    SetVisible("BtnCancelTaskGuide", buttons && guided);
    SetVisible("BtnTaskGuide", buttons && !guided);
    // Redraws once for each change of the tasks, not on every refresh.
    if (game.Get<Task>().GetRevision() != drawn_) Draw();
  }

  std::optional<int> FemaleStep() const {
    if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE) return {};
    return core.Get<core::Me>().GetGuideInfo();
  }

  void Draw() {
    drawn_ = game.Get<Task>().GetRevision();
    const core::TaskSetting& task = *core.Get<core::Task>().GetTaskSetting(args_.nTaskId);
    Bind<Label>("TxtTitle")
        .RichTextSetText(
            MakeRichText({RichTextParse(CategoryLabel(core.Get<core::Task>().GetTaskType(args_.nTaskId))), task.name}));
    DrawSubTasks(task);
    ShowReward();
  }

  void DrawSubTasks(const core::TaskSetting& task) {
    const core::TaskRecord* record = core.Get<core::Me>().GetTaskInfo(args_.nTaskId);
    bool hiding = false;
    for (int i = 1; i <= std::min(SLOTS, Count(task.subtask)); ++i) {
      Show(Text("ImgSubTask", i));
      const std::string line = hiding ? HIDDEN_TEXT : game.Get<Task>().GetSubTaskDesc(args_.nTaskId, i);
      Bind<Label>("TxtSubTask", i).RichTextSetText(HighlightPlaces(line));
      // Open means that the record is active and still holds this sub-task. Without such a record
      // no sub-task counts as open, so nothing is hidden and each check box shows.
      const bool open = record && record->bActive && record->FindOpen(i);
      SetVisible(Text("ImgCheckBox", i), !open);
      // The first open sub-task far enough down hides all after it.
      const int reveal = task.puzzle - 1;
      // Set after the line is drawn, so the open sub-task itself stays readable. With puzzle 3,
      // reveal is 2: an open sub-task 2 hides the third, while an open sub-task 1 alone hides
      // nothing. A puzzle of 0 or 1 hides nothing at all.
      if (open && reveal > 0 && reveal <= i) hiding = true;
    }
  }

  // The order matters, because ShowReward has room for the first three entries only. Amounts of
  // zero are left out.
  std::vector<RewardEntry> RewardEntries(const core::TaskReward& reward) const {
    std::vector<RewardEntry> entries;
    const auto amount = [&](std::string_view icon, Number value) {
      if (value != 0) entries.push_back({std::string(icon), Text(value)});
    };
    amount("image/ui/player/exp_size_2", reward.exp);
    amount("image/ui/player/fame_size_2", reward.fame);
    amount("image/ui/player/money2_size_2", reward.reward_money2);
    amount("image/ui/player/energy_size_2", reward.reward_energy);
    amount("image/ui/player/money1_size_2", reward.reward_money1);
    // The one baby_exp value is listed once for each baby the player has, so with both it takes up
    // two entries.
    if (core.Get<core::Me>().GetBabyBaseAttrib(core::PLAYER_MALE))
      amount("image/ui/player/boy_exp_size_2", reward.baby_exp);
    if (core.Get<core::Me>().GetBabyBaseAttrib(core::PLAYER_FEMALE))
      amount("image/ui/player/girl_exp_size_2", reward.baby_exp);
    amount("image/ui/player/baby_dance_size_2", reward.skill_dance);
    amount("image/ui/player/baby_charm_size_2", reward.skill_charm);
    amount("image/ui/player/baby_music_size_2", reward.skill_music);
    amount("image/ui/player/baby_show_size_2", reward.skill_acting);
    amount("image/ui/player/friendly_size_2", reward.adviser_favor);
    // The player's costume goes before the baby's; if both are set, only the first is listed.
    if (const std::optional<int> costumeId = reward.costume_id ? reward.costume_id : reward.baby_costume_id) {
      const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(*costumeId);
      entries.push_back({"image/ui/common/reward_avatar_icon_size_1", costume ? costume->name : ""});
    }
    if (reward.item_id) {
      const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(*reward.item_id);
      // A reward without a count reads as one piece, "×1" after the name.
      entries.push_back({game.Get<Item>().GetItemShowPic(*reward.item_id, SHOW_TYPE_SIZE1),
                         Text(item ? item->name : "", "×", reward.item_count.value_or(1))});
    }
    return entries;
  }

  void ShowReward() {
    const core::TaskReward* reward = core.Get<core::Task>().GetTaskRewardSetting(args_.nTaskId);
    if (!reward) return;
    const std::vector<RewardEntry> entries = RewardEntries(*reward);
    // With nothing to show, the buttons and navigationButtons_ stay as they were.
    if (entries.empty()) return;
    Show("TxtRewardText", "ImgRewardBg");
    // All three are hidden first, since a redraw may find the task done and must replace
    // navigation with the reward button.
    Hide("BtnTaskGuide", "BtnCancelTaskGuide", "BtnTakeReward");
    const core::TaskRecord* record = core.Get<core::Me>().GetTaskInfo(args_.nTaskId);
    if (record && record->IsDone()) {
      Show("BtnTakeReward");
      navigationButtons_ = false;
    } else {
      Show(game.Get<TaskGuide>().GetCurGuideTask() == args_.nTaskId ? "BtnCancelTaskGuide" : "BtnTaskGuide");
      navigationButtons_ = true;
    }
    // Three slots; a reward of more kinds shows its first three.
    for (int slot = 1; slot <= SLOTS; ++slot) {
      const bool used = slot <= Count(entries);
      SetVisible(Text("ImgReward", slot), used);
      SetVisible(Text("TxtReward", slot), used);
      if (!used) continue;
      SetImage(Text("ImgReward", slot), entries[slot - 1].icon);
      SetTxt(Text("TxtReward", slot), entries[slot - 1].text);
    }
  }

  void Leave(bool taken) {
    // Copied before Close, so that the callback can run once the window is gone.
    const auto callback = args_.fnCallback;
    Close();
    if (callback) callback(taken);
  }

  void StartNavigation() {
    // A successful start clears both the detail and the list off the screen. The guide's flag
    // below does not depend on it: a failed try counts too.
    const bool started = game.Get<TaskGuide>().StartGuide(args_.nTaskId);
    if (started) {
      Leave(false);
      game.Get<Ui>().CloseWindow(UI_TASKLIST);
    }
    if (core.Get<core::Me>().GetGuideInfo() == 12 && args_.nTaskId == GUIDE_DINNER_TASK)
      game.Get<Task>().SetTaskGuide100003(true);
  }

  TaskInfoArgs args_;
  TimerId guideTimer_;
  bool navigationButtons_ = false;
  int drawn_ = -1;
};

// These tell the objects within one cell apart. Both kinds of row use TAG_STATE, with different
// pictures; TAG_LABEL belongs to finished tasks, the bar and progress tags to running ones.
enum ListTag {
  TAG_BG = 1,
  TAG_BUTTON,
  TAG_NAME,
  TAG_STATE,
  TAG_LABEL,
  TAG_BAR_OUTLINE,
  TAG_BAR_BASE,
  TAG_BAR,
  TAG_PROGRESS,
  TAG_TYPE
};

class TaskList final : public Window {
 public:
  using Window::Window;

  void OnOpen(const TaskListArgs& args) {
    args_ = args;
    CloseOn("BtnClose");
    ShowList(game.Get<Task>().GetOrderedActiveTask());
  }

 private:
  void OnRefresh() override {
    std::vector<ActiveTaskEntry> now = game.Get<Task>().GetOrderedActiveTask();
    // Compares ids in their order and leaves bDone out, so the table is filled again when a task
    // comes, goes or changes place.
    const auto sameTask = [](const ActiveTaskEntry& a, const ActiveTaskEntry& b) { return a.nTaskId == b.nTaskId; };
    if (!std::ranges::equal(now, shown_, sameTask)) ShowList(std::move(now));
  }

  void ShowList(std::vector<ActiveTaskEntry> entries) {
    // Stored before Fill, because the cells are drawn from shown_ by index.
    shown_ = std::move(entries);
    table_.Fill(Count(shown_), [this](const Cell& cell, int index) { Draw(cell, shown_[index]); });
  }

  void Draw(const Cell& cell, const ActiveTaskEntry& entry) {
    const core::TaskSetting* task = core.Get<core::Task>().GetTaskSetting(entry.nTaskId);
    cell.SetImageObj(TAG_BG, "image/ui/common/frame_size_14_9sprite");
    const int taskId = entry.nTaskId;
    // Captures the id by value, since entry refers into shown_, which the next ShowList replaces.
    const auto open = Keep([this, taskId] { OpenDetail(taskId); });
    if (entry.bDone) {
      cell.SetBtnObj(TAG_BUTTON, {"image/ui/common/frame_size_7_sl_9sprite", "image/ui/common/frame_size_7_hl_9sprite"},
                     "", open);
      cell.SetImageObj(TAG_STATE, "image/ui/task/task_complete_label", {.x = 0.9});
      cell.SetImageObj(TAG_LABEL, "image/ui/task/task_award_text");
    } else {
      cell.SetBtnObj(TAG_BUTTON, {"image/ui/common/frame_size_7_9sprite", "image/ui/common/frame_size_7_hl_9sprite"},
                     "", open);
      cell.SetImageObj(TAG_STATE, "image/ui/task/task_list_right_arrows", {.x = 0.9});
      const core::TaskRecord* record = core.Get<core::Me>().GetTaskInfo(taskId);
      const int total = task ? Count(task->subtask) : 0;
      // The record holds the sub-tasks still open, so the rest are done: 3 in the setting and 2 in
      // the record give 1/3 and a bar a third full. A total of 0 leaves the bar empty instead of
      // dividing by it.
      const int done = total - (record ? Count(record->tbSubTask) : 0);
      cell.SetImageObj(TAG_BAR_OUTLINE, "image/ui/common/prg_outline_size_1_9sprite");
      cell.SetImageObj(TAG_BAR_BASE, "image/ui/common/prg_base_size_1_9sprite");
      cell.SetProgressObj(TAG_BAR, "image/ui/common/prg_orange_size_1_9sprite", total > 0 ? Number(done) / total : 0);
      cell.SetTextObj(TAG_PROGRESS, Text(done, "/", total));
    }
    cell.SetTextObj(TAG_NAME, task ? task->name : "");
    if (const auto icon = game.Get<Task>().GetTaskTypeImg(taskId))
      cell.SetImageObj(TAG_TYPE, *icon, {.x = 0.05, .y = 0.9});
  }

  void OpenDetail(int taskId) {
    game.Get<Ui>().SetShowBg(UI_TASKINFO, true);
    // Closing the detail without asking for the reward leaves the list open. Otherwise the list
    // closes first and then passes the task id on, through a callback copied out beforehand.
    game.Get<Ui>().OpenWindow(UI_TASKINFO, {.nTaskId = taskId, .fnCallback = Keep([this, taskId](bool taken) {
                                                                 if (!taken) return;
                                                                 const auto callback = args_.fnCallback;
                                                                 Close();
                                                                 if (callback) callback(taskId);
                                                               })});
  }

  Table table_ = Bind<Table>("TbvTaskList");
  TaskListArgs args_;
  std::vector<ActiveTaskEntry> shown_;
};

}  // namespace

void RegisterTaskInfo(Ui& ui) {
  ui.AddClass<TaskInfo>(UI_TASKINFO);
  ui.AddClass<TaskList>(UI_TASKLIST);
}

}  // namespace perlan::client
