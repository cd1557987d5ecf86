// Which tasks could be taken now, and where.
#include "client/scene/scene.h"
#include "client/task/task.h"
#include "client/task/ui/screens.h"
#include "client/task/windows.h"
#include "client/ui/screen.h"
#include "core/task/task.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Builds one row for each task on offer, with its name and the place to take it, then draws the
// rows in a table by tagged cell parts. The rows are filled once on opening, and Draw reads them
// by index.
enum CellTag { TAG_DIVIDER = 1, TAG_ICON, TAG_TITLE, TAG_MESSAGE };

struct PromptRow {
  int taskId = 0;
  std::string title;
  std::string message;
};

class TaskPrompt final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const TaskPromptArgs& args) {
    for (const PromptTaskEntry& entry : game.Get<Task>().GetPromptTask()) {
      // A task without a setting still gets a row, with an empty title.
      const core::TaskSetting* task = core.Get<core::Task>().GetTaskSetting(entry.id);
      rows_.push_back({entry.id, task ? task->name : "", Where(entry)});
    }
    if (rows_.empty()) {
      // This leaves before the opener is closed, so the player stays in the window they came from.
      game.Get<Ui>().Notice("任务信息", "您暂时没有可领取的任务，可稍后再试或者提升角色等级。");
      return false;
    }
    CloseOn("BtnClose");
    Bind<Table>("TbvList").Fill(Count(rows_), [this](const Cell& cell, int index) { Draw(cell, index); });
    if (!args.sOpener.name.empty()) game.Get<Ui>().CloseWindow(args.sOpener);
    return true;
  }

 private:
  std::string Where(const PromptTaskEntry& entry) const {
    // No scene means the task comes by a phone call outdoors. A scene without a setting gives an
    // empty message.
    if (!entry.scene) return "户外电话触发";
    const SceneSetting* scene = game.Get<Scene>().GetSceneSetting(*entry.scene);
    return scene ? Text("前往“", scene->citydesc, "·", scene->scenedesc, "”接受任务") : "";
  }

  void Draw(const Cell& cell, int index) const {
    const PromptRow& row = rows_[index];
    if (index > 0) cell.SetImageObj(TAG_DIVIDER, "image/ui/common/line_divide", {.y = 1});
    if (const auto icon = game.Get<Task>().GetTaskTypeImg(row.taskId)) cell.SetImageObj(TAG_ICON, *icon, {.x = 0.05});
    cell.SetTextObj(TAG_TITLE, row.title, {}, {.y = 0.7});
    cell.SetTextObj(TAG_MESSAGE, row.message, {}, {.y = 0.3});
  }

  std::vector<PromptRow> rows_;
};

}  // namespace

void RegisterTaskPrompt(Ui& ui) { ui.AddClass<TaskPrompt>(UI_TASK_PROMPT); }

}  // namespace perlan::client
