/*
 * Builds the dialogue that tasks hold through one NPC and carries out the player's answers.
 * GatherTaskTalks first settles the waits that are over, then collects the rows of running talks
 * and after them those of new offers. A running talk keeps only ids and looks its step up afresh
 * on each call, so its rows follow the record. An offer keeps a pointer to its task's settings and
 * goes through the lines by number.
 */
#include "client/task/scene/task_talks.h"

#include "client/item/item.h"
#include "client/player/player.h"
#include "client/scene/script.h"
#include "client/task/task.h"
#include "common/time.h"
#include "core/item/item.h"
#include "core/star/star.h"
#include "core/task/task.h"

namespace perlan::client {
namespace {

// Of tasks at one NPC, not of rows.
constexpr int DIALOG_MENU_MAX = 4;
// The guide's two flashbacks can't be turned down.
constexpr std::array UNREFUSABLE_TASKS{100001, 100005};

// Both talks are small values, which every row's callbacks copy.
class RunningTalk {
 public:
  RunningTalk(Game& game, int taskId, int subTaskId, int npcId, AfterRow end)
      : game_(&game), taskId_(taskId), subTaskId_(subTaskId), npcId_(npcId), end_(end) {}

  // The step that the talk has reached.
  Dialogue Current() const {
    const core::TalkStep* step = Step();
    if (!step) return {};
    Dialogue dialogue{.message = Message(*step), .voice = step->voice};
    // Answers are numbered from 1, as SelectDialogTask expects them.
    for (int number = 1; number <= Count(step->answer); ++number) dialogue.rows.push_back(MakeRow(*step, number));
    return dialogue;
  }

 private:
  const core::TalkStep* Step() const { return game_->core.Get<core::Task>().GetTalkStep(taskId_, subTaskId_); }
  std::optional<TimeStamp> WaitStart() const {
    return game_->core.Get<core::Me>().GetTaskInfo(taskId_)->FindOpen(subTaskId_)->time;
  }

  Number Diamonds(const core::TalkStep& step, const core::TalkAnswer& answer) const {
    return game_->core.Get<core::Task>().GetAnswerMoney2(step, answer, WaitStart(), game_->Now());
  }

  // The wait goes in before the player's name does, so that nothing in the name is taken for its marker.
  std::string Message(core::TalkStep step) const {
    // The step comes by value because its text is changed here. With a delaytime of 300 and 40
    // waited, the text gets GetTimeText(260); without a start time, the whole 300.
    if (step.delaytime) {
      const Number waited = WaitStart() ? Time::CalcTimeStampDiff(game_->Now(), *WaitStart()) : 0;
      step.talkmsg = ReplaceFirst(step.talkmsg, "%s", game_->Get<Task>().GetTimeText(*step.delaytime - waited));
    }
    return game_->core.Get<core::Task>().GetTalkMessage(step);
  }

  DialogMenuRow MakeRow(const core::TalkStep& step, int number) const {
    const core::TalkAnswer& answer = *Nth(step.answer, number);
    DialogMenuRow row{answer.txt, [*this, number] { return Choose(number); }, [*this] { return Current(); }};
    // A row shows one icon, so the last positive cost in this order wins: with energy 2 and
    // diamonds 10 it shows the 10. An item whose settings are found replaces either.
    const std::pair<const char*, Number> costs[] = {{CHAT_ENERGY_URL, answer.constenergy},
                                                    {CHAT_MONEY1_URL, answer.costmoney1},
                                                    {CHAT_MONEY2_URL, Diamonds(step, answer)}};
    for (const auto& [icon, amount] : costs) {
      if (amount <= 0) continue;
      row.icon = icon;
      row.iconText = Text(amount);
    }
    if (const core::ItemSetting* item =
            answer.costitem ? game_->core.Get<core::Item>().GetItemSetting(*answer.costitem) : nullptr) {
      row.icon = game_->Get<Item>().GetItemShowPic(item->id, SHOW_TYPE_SIZE1);
      row.iconText = Text(item->name, "×", answer.costitem_count);
    }
    return row;
  }

  // The step is looked up when the row is pressed, not when it was drawn. If it is gone by then,
  // or has no such answer, the talk just ends.
  AfterRow Choose(int number) const {
    Game& game = *game_;
    const core::TalkStep* step = Step();
    const core::TalkAnswer* answer = step ? Nth(step->answer, number) : nullptr;
    if (!answer) return end_;
    // An answer that only waits is sent without a check of its costs, and the dialogue closes
    // whether or not it was accepted. TaskWaitTimeCheck sends it again once the wait is over.
    if (step->delaytime && !answer->speedup) {
      game.Get<Task>().SelectDialogTask(taskId_, subTaskId_, number);
      return AfterRow::CloseNoBubble;
    }
    // The checks stop a choice that can't be paid before the action is sent, and rewards drop only
    // after it was accepted.
    if (!game.Get<Player>().CheckMoney(answer->costmoney1, Diamonds(*step, *answer)) ||
        !game.Get<Player>().CheckEnergy(answer->constenergy) ||
        !game.Get<Task>().SelectDialogTask(taskId_, subTaskId_, number)) {
      return end_;
    }
    if (answer->emoji) game.Get<Scene>().SetNpcEmoji(npcId_, *answer->emoji);
    DropRewards(*answer);
    // Step now gives the step that the answer led to. Without one the talk is over, and the
    // sub-task can be finished.
    if (Step()) return AfterRow::Stay;
    game.Get<Task>().FinishSubTask(taskId_, subTaskId_);
    return end_;
  }

  void DropRewards(const core::TalkAnswer& answer) const {
    Scene& scene = game_->Get<Scene>();
    scene.DropObj(core::PLAYER_DROP_EXP, answer.exp);
    scene.DropObj(core::PLAYER_DROP_MONEY1, answer.rewardmoney1);
    scene.DropObj(core::PLAYER_DROP_MONEY2, answer.rewardmoney2);
    scene.DropObj(core::PLAYER_DROP_ENERGY, answer.rewardenergy);
    scene.DropObj(core::PLAYER_DROP_FAME, answer.rewardfame);
    if (answer.rewarditem) scene.DropObj(core::PLAYER_DROP_ITEM, *answer.rewarditem, answer.rewarditem_count);
    // Favor goes to the star that belongs to this NPC; without such a star it is left out.
    if (const core::StarSetting* star = game_->core.Get<core::Star>().GetStarSettingByNpc(npcId_)) {
      scene.DropObj(core::PLAYER_DROP_FAVOR, star->id, answer.rewardfavor);
    }
  }

  Game* game_;
  int taskId_;
  int subTaskId_;
  int npcId_;
  AfterRow end_;
};

// Needs a task with npctalk, which GatherTaskTalks checks. The settings are held by pointer and
// must outlive the rows.
class OfferTalk {
 public:
  OfferTalk(Game& game, const core::TaskSetting& task, AfterRow end) : game_(&game), task_(&task), end_(end) {}

  // Replying to the last line takes the task.
  Dialogue Line(int number) const {
    const std::vector<core::TaskTalkLine>& lines = task_->npctalk->talkstep;
    const core::TaskTalkLine* line = Nth(lines, number);
    if (!line) return {};
    Dialogue dialogue{.message = game_->Get<Scene>().ReplacePlayerName(line->talkmsg), .voice = line->voice};
    // In a talk of three lines, 1 and 2 offer only their reply, which leads to the next line; 3
    // has the reply that accepts and a cancel.
    if (number < Count(lines)) {
      dialogue.rows.push_back({.label = line->reply, .update = [*this, number] { return Line(number + 1); }});
      return dialogue;
    }
    dialogue.rows.push_back({line->reply, [*this] { return Accept(); }});
    if (number > 1) {
      dialogue.rows.push_back({"取消", [end = end_] { return end; }});
    } else if (!Contains(UNREFUSABLE_TASKS, task_->id)) {
      dialogue.rows.push_back(CancelRow("取消"));
    }
    return dialogue;
  }

 private:
  AfterRow Accept() const {
    game_->Get<Task>().StartTask(task_->id);
    return end_;
  }

  Game* game_;
  const core::TaskSetting* task_;
  AfterRow end_;
};

}  // namespace

// Every task's rows are shown, under the words of the last.
Dialogue GatherTaskTalks(Game& game, int npcId, bool hasOwnDialogue) {
  // This may answer steps whose wait is over, so it has to run before any talk is read.
  game.Get<Task>().TaskWaitTimeCheck();
  const AfterRow end = hasOwnDialogue ? AfterRow::Close : AfterRow::CloseNoBubble;
  Dialogue gathered;
  int tasks = 0;
  // Rows of earlier tasks stay on top. With five tasks the fifth is dropped, and the words are
  // those of the fourth.
  const auto take = [&](Dialogue talk) {
    if (++tasks > DIALOG_MENU_MAX) return;
    talk.rows.insert(talk.rows.begin(), gathered.rows.begin(), gathered.rows.end());
    gathered = std::move(talk);
  };
  const auto waitsHere = [&](int taskId, const core::TaskNpcPos& place) {
    return place.npcid == npcId && game.Get<Scene>().OwnsTaskPos(taskId, place);
  };

  for (const int taskId : game.core.Get<core::Me>().GetActiveTaskList()) {
    // Takes at most one talk from a task: the first open sub-task with its dialog flag set and a
    // DialogGoal that waits at this NPC.
    const core::SubTaskRecord* talk =
        FindIf(game.core.Get<core::Me>().GetTaskInfo(taskId)->tbSubTask, [&](const core::SubTaskRecord& open) {
          const core::SubTaskSetting* setting =
              open.dialog ? game.core.Get<core::Task>().GetSubTaskSetting(taskId, open.id) : nullptr;
          const auto* goal = setting ? std::get_if<core::DialogGoal>(&setting->cond) : nullptr;
          return goal && waitsHere(taskId, goal->npcpos);
        });
    if (talk) take(RunningTalk(game, taskId, talk->id, npcId, end).Current());
  }
  for (const int taskId : game.Get<Task>().GetNewTaskTable()) {
    const core::TaskSetting* task = game.core.Get<core::Task>().GetTaskSetting(taskId);
    if (task && task->npctalk && waitsHere(taskId, *task->npctalk)) take(OfferTalk(game, *task, end).Line(1));
  }
  return gathered;
}

}  // namespace perlan::client
