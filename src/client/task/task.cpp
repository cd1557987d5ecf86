/*
 * Keeps the player's tasks moving: works out which can be accepted, ends the sub-tasks that are
 * done, rings for phone offers and shows what a finished task pays. TaskRefresh rebuilds the lists
 * of new offers, from which RingForNewTask and GetAutoTalkTaskInfo work. The task actions go
 * through PostSync, and an accepted one rebuilds those lists, so nothing may walk them or the
 * records across such a call. FinishSubTask goes on to FinishTask when nothing is left open and
 * the task has no reward settings. The revision numbers let readers notice a change.
 */
#include "client/task/task.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/text.h"
#include "client/game.h"
#include "client/lbs/lbs.h"
#include "client/lbs/windows.h"
#include "client/msg/windows.h"
#include "client/player/player.h"
#include "client/relation/relation.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/star/windows.h"
#include "client/task/scene/task_talks.h"
#include "client/task/ui/screens.h"
#include "client/task/windows.h"
#include "client/ui/ui.h"
#include "core/activity/activity.h"
#include "core/guild/constants.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/task/task.h"
#include "core/view.h"
#include "core/whisper/protocol.h"
#include "host/sound.h"

namespace perlan::client {

void AddTaskBubbles(Game& game);
namespace {

// From this level on a finished task keeps the outdoor calls away for a while.
constexpr int OUTDOOR_BLOCK_LEVEL = 15;
constexpr char SOUND_COMPLETE[] = "audio/sound/sound_complete";

// The friends and photos of these two are counted here, while their windows are closed.
constexpr std::array<WindowKey, 1> FRIEND_WINDOWS{UI_MSG};
constexpr std::array<WindowKey, 3> PHOTO_WINDOWS{UI_PERSONALINFO, UI_MODIFYINFO, UI_PHOTOVIEW};

// Both markers in one pass, so that the names go in as they are: a name that reads like a marker stays as it is.
std::string FillNames(std::string_view text, std::string_view player, std::string_view npc) {
  constexpr std::string_view PLAYER_MARKER = "#PLAYER1#";
  constexpr std::string_view NPC_MARKER = "#NPC#";
  std::string filled;
  // Each round takes one marker or one byte off the front, and what was filled in isn't read
  // again. With a player named "#NPC#", "#PLAYER1#" becomes "#NPC#" and not the NPC's name.
  while (!text.empty()) {
    if (text.starts_with(PLAYER_MARKER)) {
      filled += player;
      text.remove_prefix(PLAYER_MARKER.size());
    } else if (text.starts_with(NPC_MARKER)) {
      filled += npc;
      text.remove_prefix(NPC_MARKER.size());
    } else {
      filled += text.front();
      text.remove_prefix(1);
    }
  }
  return filled;
}

}  // namespace

// The callbacks hold this, so the Task must outlive the windows and scene steps that they are
// given to.
void Task::Register() {
  game.Get<Ui>().AddMainUiStep(MainUiStep::TaskNavigator, [this](int) {
    if (!game.Get<Scene>().IsBeeScene() && !game.Get<Scene>().IsDressScene() && !game.Get<Scene>().IsBestieScene())
      game.Get<Ui>().OpenWindow(UI_TASKNAVIGATE);
  });
  game.Get<Scene>().SetTaskTalks(
      [this](int npcId, bool hasOwnDialogue) { return GatherTaskTalks(game, npcId, hasOwnDialogue); });
  AddTaskBubbles(game);
  PassSources& pass = game.Get<Scene>().pass;
  pass.GetNewTaskRevision = [this] { return GetNewTaskRevision(); };
  // The return type is spelled out so that the lambda returns a reference; a deduced one would
  // make it return a copy of the table.
  pass.GetNewTaskTable = [this]() -> const std::vector<int>& { return GetNewTaskTable(); };
  pass.GetAutoTalkTaskInfo = [this] { return GetAutoTalkTaskInfo(); };
  pass.taskInfo = UI_TASKINFO;
  pass.autoTalkHolds.push_back(UI_TELNOTIFY);
  game.Get<Scene>().AddStep(ChangeArrived::TASK, [this](const SceneSetting& target) {
    // The count goes down first, so that the refresh already sees a permit that this very arrival
    // has earned.
    if (target.outdoor) SubtractOutdoorCount();
    TaskRefresh();
  });
  RegisterPhone(game.Get<Ui>());
  RegisterTaskGoods(game.Get<Ui>());
  RegisterTaskPrompt(game.Get<Ui>());
  RegisterTaskInfo(game.Get<Ui>());
  RegisterTaskNavigate(game.Get<Ui>());
}

void Task::Init() {
  state_ = {};
  // Raised while everything else is reset: a reader that kept an older number must still see a
  // change.
  ++newTaskRevision_;
  noneCanEnd_ = {};
  noPopsHere_ = {};
}

// True while neither the record revision nor the scene has changed since Keep. A caller whose
// answer doesn't depend on the scene passes an empty one both times, as Refresh does.
bool Task::Kept::Holds(const Game& game, std::string_view here) const {
  return recordRevision == game.GetRecordRevision() && scene == here;
}

void Task::Kept::Keep(const Game& game, std::string_view here) {
  recordRevision = game.GetRecordRevision();
  scene = here;
}

void Task::OnEnterGame() {
  Init();
  inGame_ = true;
}

void Task::OnLeaveGame() {
  ++newTaskRevision_;
  state_.NewTaskTable.clear();
  state_.AutoTalkOffers.clear();
  state_.PhoneOffers.clear();
  state_.ShowTaskInfoNowId.reset();
  state_.OpenNewPuzzleMap.clear();
  inGame_ = false;
}

void Task::RaiseRefreshed() {
  state_.IsTaskRefreshed = true;
  ++revision_;
}

// Does nothing outside the game. Inside it, a refresh is raised even when the mark was already as
// asked.
void Task::SetOpenNewPuzzleFlag(int taskId, bool revealed) {
  if (!inGame_) return;
  if (revealed) {
    state_.OpenNewPuzzleMap.insert(taskId);
  } else {
    state_.OpenNewPuzzleMap.erase(taskId);
  }
  RaiseRefreshed();
}

std::optional<std::string_view> Task::GetTaskTypeImg(int taskId) const {
  switch (core.Get<core::Task>().GetTaskType(taskId).value_or(core::TaskCategory{})) {
    case core::TASK_TYPE_DAILY:
      return "image/ui/task/task_meiri_icon";
    case core::TASK_TYPE_MASTER:
      return "image/ui/task/task_zhuxian_icon";
    case core::TASK_TYPE_BRANCH:
      return "image/ui/task/task_zhixian_icon";
  }
  return {};
}

// Stops at the first open sub-task for which test is true. A test that returns false every time
// makes it a plain walk over them all, which is how Refresh collects its ids. The test must not
// change the records being walked.
template <class Test>
bool Task::AnyOpenSubTask(Test test) const {
  for (const int taskId : core.Get<core::Me>().GetActiveTaskSet()) {
    const core::TaskRecord* record = core.Get<core::Me>().GetTaskInfo(taskId);
    if (!record) continue;
    for (const core::SubTaskRecord& subTask : record->tbSubTask) {
      if (test({taskId, subTask.id})) return true;
    }
  }
  return false;
}

void Task::Refresh() {
  if (!game.Get<Player>().IsInGame() || game.Get<Scene>().IsAutoTalkTaskShow()) return;
  // The loading screen closes what is open and the new scene's main screen comes after: a call waits for both, as
  // the other notices at the right-hand edge do.
  if (!game.Get<Ui>().WindowVisible(UI_TELNOTIFY) && !game.Get<Scene>().IsLoading()) RingForNewTask();
  // Only a sub-task that its rule lets end is tried: the action of any other would be refused. The rules' answer
  // changes with the record; the friends, the photos and the windows that a sub-task may wait on, in any frame.
  if (noneCanEnd_.Holds(game, {})) return;
  const TimeStamp now = game.Now();
  bool waits = false;
  // Besides answering, this notes in waits whether a sub-task that its rule lets end is held back
  // by MustWait.
  const auto canEnd = [&](const core::SubTaskRef& ref) {
    if (!core.Get<core::Task>().IsSubTaskFinished(ref.task, ref.subTask, now)) return false;
    const core::SubTaskSetting* setting = core.Get<core::Task>().GetSubTaskSetting(ref.task, ref.subTask);
    const bool wait = setting && MustWait(*setting);
    waits = waits || wait;
    return !wait;
  };
  if (!AnyOpenSubTask(canEnd)) {
    // Kept only if none is held back. Otherwise the next call would return early and miss the
    // moment when the window closes.
    if (!waits) noneCanEnd_.Keep(game, {});
    return;
  }
  // Finishing a sub-task changes the records and the list of active tasks, so the walk is over a copy of the ids.
  std::vector<core::SubTaskRef> open;
  AnyOpenSubTask([&](const core::SubTaskRef& ref) {
    open.push_back(ref);
    return false;
  });
  for (const core::SubTaskRef& ref : open) {
    const core::TaskRecord* record = core.Get<core::Me>().GetTaskInfo(ref.task);
    // Everything is asked again for each id, because finishing an earlier one may have closed this
    // sub-task or its whole task.
    if (record && record->bActive && record->FindOpen(ref.subTask) && canEnd(ref)) FinishSubTask(ref.task, ref.subTask);
  }
}

void Task::RingForNewTask() {
  // The offers are in ascending order of id, so the lowest one with settings rings, and the others
  // are left for a later call.
  for (const int taskId : state_.PhoneOffers) {
    if (const core::TaskSetting* task = core.Get<core::Task>().GetTaskSetting(taskId)) return NotifyTask(*task);
  }
}

bool Task::IsOutdoors() const {
  const SceneSetting* scene = game.Get<Scene>().GetSceneSetting(core.Get<core::Me>().GetCurrentScene());
  return scene && scene->outdoor;
}

void Task::TaskRefresh() {
  ++newTaskRevision_;
  state_.NewTaskTable.clear();
  const TimeStamp now = game.Now();
  const std::string& here = core.Get<core::Me>().GetCurrentScene();
  for (const int taskId : core.Get<core::Task>().GetTaskList()) {
    if (!CanAcceptTask(taskId, now).accepted) continue;
    const core::TaskCondition* condition = core.Get<core::Task>().GetTaskCondition(taskId);
    if (condition && condition->forbid_scene == here) continue;
    // An outdoor task needs both the permit and the player outdoors at this moment, so a refresh
    // after going inside takes it off the table.
    if (condition && condition->outdoor && !(state_.OutdoorTaskRefreshPermit && IsOutdoors())) continue;
    state_.NewTaskTable.push_back(taskId);
  }
  // Both lists below are filled in this order, which decides the phone offer that rings first.
  std::ranges::sort(state_.NewTaskTable);
  // The offers that start their talk by themselves, kept aside so that a frame need not look through every new task.
  state_.AutoTalkOffers.clear();
  state_.PhoneOffers.clear();
  for (const int taskId : state_.NewTaskTable) {
    const core::TaskSetting* task = core.Get<core::Task>().GetTaskSetting(taskId);
    if (task && task->npctalk && task->autotalk) {
      state_.AutoTalkOffers.push_back({task->npctalk->scene, task->npctalk->npcid, taskId});
    }
    if (task && task->getmethod == core::TASK_GET_BY_PHONE && task->npctel) state_.PhoneOffers.push_back(taskId);
  }
  // Raised only when there are offers. Callers that need it in any case, such as StartTask, call
  // RaiseRefreshed themselves.
  if (!state_.NewTaskTable.empty()) RaiseRefreshed();
}

// Counts arrivals at outdoor scenes while the permit is withheld. With 2 to go, the first arrival
// leaves 1; the second grants the permit and sets the count up for the next time.
void Task::SubtractOutdoorCount() {
  if (state_.OutdoorTaskRefreshPermit) return;
  if (--state_.OutDoorSceneCount > 0) return;
  state_.OutdoorTaskRefreshPermit = true;
  state_.OutDoorSceneCount = ALLOW_TASK_REFRESH_OUTDOOR_COUNT;
}

// In the starter edition a task for which TaskStarterEditionStatus is true gets a default
// acceptance, without the rules being asked. Offers and prompts both go through here, so the
// edition limits them alike.
core::TaskAcceptance Task::CanAcceptTask(int taskId, TimeStamp now) const {
  if (game.Get<Client>().IsStarterEdition() && core.Get<core::Task>().TaskStarterEditionStatus(taskId)) return {};
  return core.Get<core::Task>().CanAcceptTask(taskId, now);
}

std::vector<PromptTaskEntry> Task::GetPromptTask() const {
  std::vector<PromptTaskEntry> entries;
  const TimeStamp now = game.Now();
  for (const int taskId : core.Get<core::Task>().GetTaskList()) {
    if (!CanAcceptTask(taskId, now).prompt) continue;
    const core::TaskSetting* task = core.Get<core::Task>().GetTaskSetting(taskId);
    if (!task || task->tasktype == core::TASK_KIND_PUSH) continue;
    PromptTaskEntry entry{.id = taskId, .rcvtype = core.Get<core::Task>().GetTaskType(taskId)};
    // The condition's scene goes before the NPC's. Without either, only an outdoor task is listed,
    // with no scene, and only while the permit is missing or the player is indoors.
    if (task->condition.scene) {
      entry.scene = task->condition.scene;
    } else if (task->getmethod == core::TASK_GET_BY_TALK && task->npctalk && !task->npctalk->scene.empty()) {
      entry.scene = task->npctalk->scene;
    } else if (!task->condition.outdoor || (state_.OutdoorTaskRefreshPermit && IsOutdoors())) {
      continue;
    }
    entries.push_back(std::move(entry));
  }
  // The sort is stable, so tasks of one category keep the order of GetTaskList. A task without a
  // category sorts as TaskCategory{}.
  std::ranges::stable_sort(entries, {},
                           [](const PromptTaskEntry& entry) { return entry.rcvtype.value_or(core::TaskCategory{}); });
  return entries;
}

std::vector<AutoTalkEntry> Task::GetAutoTalkTaskInfo() const {
  std::vector<AutoTalkEntry> talks = state_.AutoTalkOffers;
  const TimeStamp now = game.Now();
  for (const int taskId : core.Get<core::Me>().GetActiveTaskSet()) {
    const core::TaskRecord* record = core.Get<core::Me>().GetTaskInfo(taskId);
    if (!record) continue;
    for (const core::SubTaskRecord& open : record->tbSubTask) {
      const core::SubTaskSetting* setting = core.Get<core::Task>().GetSubTaskSetting(taskId, open.id);
      if (!setting || setting->type != core::SubTaskType::DialogNpc ||
          core.Get<core::Task>().IsSubTaskFinished(taskId, open.id, now)) {
        continue;
      }
      if (setting->autotalk) {
        const core::TaskNpcPos& npc = setting->As<core::DialogGoal>().npcpos;
        talks.push_back({npc.scene, npc.npcid, taskId, open.id});
      }
      // The first unfinished DialogNpc sub-task decides for its task, with autotalk or not: one
      // without it holds back an autotalk one behind it.
      break;
    }
  }
  return talks;
}

bool Task::StartTask(int taskId) {
  state_.ShowTaskInfoNowId = taskId;
  if (!game.Get<Client>().PostSync(core::action::START_TASK, taskId)) return false;
  TaskRefresh();
  RaiseRefreshed();
  return true;
}

bool Task::FinishTask(int taskId) {
  // Taken before the action is posted, so the event items below are looked up for this moment,
  // however long the action takes.
  const TimeStamp now = game.Now();
  if (!game.Get<Client>().PostSync(core::action::FINISH_TASK, taskId)) return false;
  const core::TaskSetting* task = core.Get<core::Task>().GetTaskSetting(taskId);
  std::vector<core::ItemStack> eventItems;
  if (task && task->PushedAs() == core::TASK_PUSH_ESTIMATE) {
    for (const auto& [item, count] : core.Get<core::Activity>().GetTaskEventItemDrop(now))
      eventItems.push_back({item, count});
  }
  // The permit is withdrawn before TaskRefresh, so that outdoor offers leave the table at once.
  // SubtractOutdoorCount gives it back after enough arrivals outdoors.
  if (core.Get<core::Me>().GetBaseAttrib().nLevel > OUTDOOR_BLOCK_LEVEL) {
    state_.OutdoorTaskRefreshPermit = false;
    state_.OutDoorSceneCount = ALLOW_TASK_REFRESH_OUTDOOR_COUNT;
  }
  TaskRefresh();
  RaiseRefreshed();
  ShowReward(taskId, std::move(eventItems));
  return true;
}

// Without reward settings only the event items are shown, and no window opens if there are none.
void Task::ShowReward(int taskId, std::vector<core::ItemStack> eventItems) {
  const core::TaskReward* reward = core.Get<core::Task>().GetTaskRewardSetting(taskId);
  if (!reward) {
    if (!eventItems.empty())
      game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.tbItemList = std::move(eventItems)}});
    return;
  }
  RewardRecord record{.nCostumeId = reward->costume_id,
                      .nItemId = reward->item_id,
                      .nItemCount = reward->item_count,
                      .nBabyCostumeId = reward->baby_costume_id,
                      .tbItemList = std::move(eventItems)};
  if (reward->adviser_favor > 0) {
    switch (core.Get<core::Task>().GetAdviserTaskType(taskId).value_or(core::AdviserType{})) {
      case core::ADVISER_REWARD_ESTIMATE:
        record.nAdviserFavor1 = reward->adviser_favor;
        break;
      case core::ADVISER_REWARD_STUDIO:
        record.nAdviserFavor2 = reward->adviser_favor;
        break;
      case core::ADVISER_REWARD_DATE:
        record.nAdviserFavor3 = reward->adviser_favor;
        break;
    }
  }
  game.Get<Scene>().DropObj(core::PLAYER_DROP_EXP, reward->exp);
  game.Get<Scene>().DropObj(core::PLAYER_DROP_FAME, reward->fame);
  game.Get<Scene>().DropObj(core::PLAYER_DROP_MONEY1, reward->reward_money1);
  game.Get<Scene>().DropObj(core::PLAYER_DROP_MONEY2, reward->reward_money2);
  game.Get<Scene>().DropObj(core::PLAYER_DROP_ENERGY, reward->reward_energy);
  // Each child that exists gets the full amount: with baby_exp 5 and both children, two drops of 5
  // are made.
  if (core.Get<core::Me>().GetBabyBaseAttrib(core::PLAYER_MALE))
    game.Get<Scene>().DropObj(core::PLAYER_DROP_BABYEXP_BOY, reward->baby_exp);
  if (core.Get<core::Me>().GetBabyBaseAttrib(core::PLAYER_FEMALE))
    game.Get<Scene>().DropObj(core::PLAYER_DROP_BABYEXP_GIRL, reward->baby_exp);
  game.Get<Scene>().DropObj(core::PLAYER_DROP_BABYSKILL_DANCE, reward->skill_dance);
  game.Get<Scene>().DropObj(core::PLAYER_DROP_BABYSKILL_CHARM, reward->skill_charm);
  game.Get<Scene>().DropObj(core::PLAYER_DROP_BABYSKILL_MUSIC, reward->skill_music);
  game.Get<Scene>().DropObj(core::PLAYER_DROP_BABYSKILL_ACTING, reward->skill_acting);
  game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = std::move(record)});
}

// With a goal of 5 friends, 4 must wait, 5 must wait while UI_MSG is open, and 5 with it closed
// may end. Photos go the same way with their three windows; other types don't wait.
bool Task::MustWait(const core::SubTaskSetting& subTask) const {
  const auto anyOpen = [this](std::span<const WindowKey> windows) {
    return std::ranges::any_of(windows, [this](WindowKey window) { return game.Get<Ui>().WindowVisible(window); });
  };
  if (subTask.type == core::SubTaskType::MakeFriend) {
    return game.Get<Relation>().GetFriendNum() < subTask.As<int>() || anyOpen(FRIEND_WINDOWS);
  }
  if (subTask.type == core::SubTaskType::UploadPhoto) {
    return game.Get<Lbs>().GetPhotoNum() < subTask.As<int>() || anyOpen(PHOTO_WINDOWS);
  }
  return false;
}

bool Task::FinishSubTask(int taskId, int subTaskId) {
  const core::SubTaskSetting* setting = core.Get<core::Task>().GetSubTaskSetting(taskId, subTaskId);
  // Asked here as well, since the task talks call this method without going through Refresh.
  if (setting && MustWait(*setting)) return false;
  const bool accepted = game.Get<Client>().PostSync(core::action::FINISH_SUBTASK, {taskId, subTaskId});
  const core::TaskRecord* record = core.Get<core::Me>().GetTaskInfo(taskId);
  const int left = record ? static_cast<int>(record->tbSubTask.size()) : 0;
  if (accepted) {
    const core::TaskSetting* task = core.Get<core::Task>().GetTaskSetting(taskId);
    // With puzzle 2 the mark is set when 2 or 1 sub-tasks are left, with 3 when 1 is left, and
    // with 4 not at all, as left must be above 0.
    if (left > 0 && task && task->puzzle >= 2 && left <= 4 - task->puzzle) SetOpenNewPuzzleFlag(taskId, true);
    TaskRefresh();
    RaiseRefreshed();
  }
  if (left > 0 || !accepted) return accepted;
  game.host.sound.PlaySfx(SOUND_COMPLETE);
  // With reward settings the task itself is not finished here and stays so until FinishTask is
  // called. Without them there is nothing to wait for, and it is finished at once.
  if (core.Get<core::Task>().GetTaskRewardSetting(taskId)) return true;
  return FinishTask(taskId);
}

bool Task::SelectDialogTask(int taskId, int subTaskId, int answer) {
  if (!game.Get<Client>().PostSync(core::action::DIALOG_TASK, {taskId, subTaskId, answer})) return false;
  TaskRefresh();
  return true;
}

void Task::TaskWaitTimeCheck() {
  struct Waiting {
    core::SubTaskRef ref;
    std::vector<int> answers;
  };
  std::vector<Waiting> over;
  const TimeStamp now = game.Now();
  for (const int taskId : core.Get<core::Me>().GetActiveTaskList()) {
    const core::TaskRecord* record = core.Get<core::Me>().GetTaskInfo(taskId);
    // With a record the loop runs over a copy of its sub-tasks, because the other arm is a
    // temporary; without one it runs over nothing.
    for (const core::SubTaskRecord& open : record ? record->tbSubTask : std::vector<core::SubTaskRecord>{}) {
      if (!open.dialog || !open.time) continue;
      const core::TalkStep* step = core.Get<core::Task>().GetTalkStep(taskId, open.id);
      // A wait counts as over when skipping the rest of it would cost no diamonds.
      if (!step || !step->delaytime ||
          core.Get<core::Task>().CalcTaskMoney2OfTime(now, open.time, *step->delaytime) != 0)
        continue;
      Waiting waiting{{taskId, open.id}, {}};
      for (int i = 0; i < static_cast<int>(step->answer.size()); ++i) {
        // Speed-up answers cut a wait short, so only the others are sent once it is over. Answers
        // are numbered from 1: index 0 is answer 1.
        if (!step->answer[i].speedup) waiting.answers.push_back(i + 1);
      }
      over.push_back(std::move(waiting));
    }
  }
  // Sent only after the walk, because an accepted answer may change the records that the loops
  // above go through.
  for (const Waiting& waiting : over) {
    for (const int answer : waiting.answers) SelectDialogTask(waiting.ref.task, waiting.ref.subTask, answer);
  }
}

void Task::NotifyTask(const core::TaskSetting& task) {
  // The offer stays in PhoneOffers, so a later Refresh can ring for it again.
  if (game.Get<Ui>().IsExclusiveWindowShowed()) return;
  const int npcId = task.npctel->npcid;
  const core::NpcSetting* npc = core.Get<core::Npc>().GetNpcSetting(npcId);
  const std::string npcName = npc ? npc->name : "";
  std::vector<PhoneLine> lines;
  for (const core::TaskTalkLine& line : task.npctel->talkstep) {
    lines.push_back({FillNames(line.talkmsg, core.Get<core::Me>().GetPlayerName(), npcName), line.reply, line.voice});
  }
  const int taskId = task.id;
  // Holds the id and not the task, as it runs when the call is answered, after this method has
  // returned.
  const auto answered = [this, taskId] {
    StartTask(taskId);
    SetTelStatus(false);
    game.Get<Ui>().SetExclusiveWindowShowed(false);
  };
  const core::SubTaskSetting* first = task.subtask.empty() ? nullptr : &task.subtask.front();
  TelNotifyArgs args{.nType = TELNOTIFY_TASK, .nNpcId = npcId, .tbDialogInfo = std::move(lines)};
  args.fnRefused = [this] {
    SetTelStatus(false);
    game.Get<Ui>().SetExclusiveWindowShowed(false);
  };
  if (first && first->type == core::TASk_TYPE_MESSAGE) {
    const int messageId = first->As<core::MessageGoal>().msg_id;
    args.nType = TELNOTIFY_PUSHTASK;
    // The lines are copied out of the variant before the assignment replaces its content.
    args.tbDialogInfo = MessageCallInfo{std::get<std::vector<PhoneLine>>(args.tbDialogInfo)};
    args.fnCallback = [this, answered, messageId](const CallResult& result) {
      answered();
      // The message is started after its task, whichever choice was made. Its window opens only
      // for MESSAGE_VIEW, and only if this action was accepted.
      if (!game.Get<Client>().PostSync(core::action::START_STAR_MSG, {.msg_id = messageId})) return;
      if (result.nChoice == MESSAGE_VIEW) game.Get<Ui>().OpenWindow(UI_MESSAGE, {.nMsgId = messageId});
    };
  } else {
    args.fnCallback = [answered](const CallResult&) { answered(); };
  }
  SetTelStatus(true);
  // A refusal takes the status back. The exclusive flag is set only once the window was let open,
  // so a refused call doesn't block the next one.
  if (game.Get<Ui>().OpenWindow(UI_TELNOTIFY, std::move(args)) == Opening::Refused) return SetTelStatus(false);
  game.Get<Ui>().SetExclusiveWindowShowed(true);
}

}  // namespace perlan::client
