/*
 * Loads the agents' offers from the settings and turns them into phone calls. Refresh rings for an
 * offer by itself, while PushAgain answers a player who rings the agent of a given type; both let
 * RandomTalkInfo draw the call and Ring open the phone window. The player's answer comes back
 * through DialogCallback, which starts the chosen task or puts the type on cooldown. Init must
 * have filled PushTaskList before a call can be drawn.
 */
#include "client/push_task/push_task.h"

#include <algorithm>
#include <array>

#include "client/game.h"
#include "client/player/player.h"
#include "client/push_task/ui/screens.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/task/task.h"
#include "client/task/windows.h"
#include "client/ui/ui.h"
#include "common/math.h"
#include "common/settings.h"
#include "core/estimate/record.h"
#include "core/job/job.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/task/task.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

constexpr std::string_view OFFER_LIST = "/common/pushtask/pushtasklist_f.csv";
constexpr std::string_view OFFER_FOLDER = "/common/pushtask/female/";
constexpr int THREE_STARS = 3;

// What the player says when she rings the agent of a type, and what the agent may answer.
struct CallAgainDialog {
  int npcId;
  std::string_view accept;
  std::string_view reject;
  std::vector<std::string_view> greetings;
};

// The table is built once, so the returned reference stays valid.
const CallAgainDialog& CallAgain(core::PushType type) {
  static const std::array<CallAgainDialog, core::TASK_PUSH_TYPE_MAX> CALLAGAIN_DIALOG{{
      {22,
       "有没有新的通告？",
       "还没准备好",
       {"终于等到你的电话了，准备好开工了吗？", "来得正好，手上刚好有几个通告。", "休息够了吗？我们该去工作啦。",
        "你能主动找我真是太好了，最近机会不少。", "随时待命？好，我这就给你安排。"}},
      {7,
       "我想拍些封面照",
       "不好意思请稍等",
       {"最近有空吗？杂志正缺一位封面女郎。", "你的电话来得刚好，编辑部在找人。", "想上封面？我这里有几个选择。",
        "封面拍摄排得很满，不过总能为你挤出时间。", "又想拍封面啦？我看看还有哪些。"}},
      {22,
       "想给我孩子找些通告",
       "暂时还没准备好",
       {"你和孩子都准备好了吗？", "小家伙最近状态怎么样？有几个通告很适合。", "带孩子一起来工作吧，我来安排。"}},
  }};
  // Types count from 1 and the table from 0, so its entries must stand in the order of the types,
  // and the type must be a valid one: nothing here checks the range.
  return CALLAGAIN_DIALOG[type - 1];
}

// An empty list gives an empty text, so a file may leave out its optional lines.
std::string DrawLine(RandomBase& rand, const std::vector<std::string>& lines) {
  return lines.empty() ? std::string() : Math::Pick(rand, lines);
}

// Parts that are zero are left out: 5400 seconds give "1小时30分" and 3600 give "1小时". Less than a
// minute gives an empty text.
std::string HoursAndMinutes(Number seconds) {
  const int hours = FloorToInt(seconds / 3600);
  const int minutes = FloorToInt((seconds - hours * 3600) / 60);
  std::string text;
  if (hours >= 1) text += Text(hours, "小时");
  if (minutes >= 1) text += Text(minutes, "分");
  return text;
}

}  // namespace

void PushOfferCase::Describe(Fields& io) {
  io.Required("task", task);
  io.Optional("talk", talk);
  io.Optional("answer", answer);
  io.Optional("accept_talk", accept_talk);
  io.Optional("accept_answer", accept_answer);
}

void PushOfferSetting::Describe(Fields& io) {
  io.Required("randomtask", randomtask);
  io.Optional("maxround", maxround);
  io.Optional("case", cases);
  io.Optional("call_talk", call_talk);
  io.Optional("call_answer", call_answer);
  io.Optional("accept_talk", accept_talk);
  io.Optional("accept_answer", accept_answer);
  io.Optional("loop_over", loop_over);
  io.Optional("loop_over_answer", loop_over_answer);
  io.Optional("reject_talk", reject_talk);
  io.Optional("reject_answer", reject_answer);
  // Checked on reading only. The type later indexes the table in CallAgain, so a wrong one must be
  // stopped here.
  if (io.reading() && !IsValid(randomtask)) io.place().Member("randomtask").Fail("not a push type");
  // maxround is the number of offers a call draws, so a call needs at least one.
  if (io.reading() && maxround < 1) io.place().Member("maxround").Fail("below 1");
}

int PushTask::CallerOf(core::PushType type) { return CallAgain(type).npcId; }

void PushTask::Register() {
  RegisterPushTaskScreens(game.Get<Ui>());
  // Refresh runs as a step of the scene, which is how a call comes without the player asking.
  game.Get<Scene>().AddStep(ChangeSettled::PUSH_TASK, [this] { Refresh(); });
}

void PushTask::Init() {
  if (loaded_) return;
  // Set before the work, so a missing list is not looked for again on a later call.
  loaded_ = true;
  const SettingsReader& files = core.settings;
  if (!files.Exists(OFFER_LIST)) return;
  std::vector<std::string> names;
  files.ForEachPlainRow(OFFER_LIST, [&](const Value& cells, const Place&) {
    const List* row = cells.AsList();
    // The first cell is the file name; rows that are empty or hold no text there are passed over.
    if (row && !row->empty() && (*row)[0].AsText()) names.push_back(*(*row)[0].AsText());
  });
  for (const std::string& name : names) {
    const std::string path = Text(OFFER_FOLDER, name);
    // The parsed file is wanted only with its placeholders filled in, so they are filled in where they stand.
    Value file = files.ParsedJson(path);
    // The placeholders are filled before decoding, so the decoded offer already holds the finished
    // texts.
    core.Get<core::Player>().TransformStringsIn(file);
    PushOfferSetting offer = Decode<PushOfferSetting>(file, Place::InSettings(path));
    // The id is the file's name and not a field of its contents.
    offer.id = name;
    PushTaskList.push_back(std::move(offer));
  }
}

// The offers of one file that can be made now. The pointers lead into PushTaskList and serve
// within a single RandomTalkInfo call. The other two lists take their offers from full.
struct PushTask::Candidates {
  const PushOfferSetting* file = nullptr;
  std::vector<const PushOfferCase*> full;
  std::vector<const PushOfferCase*> belowThreeStars;
  std::vector<const PushOfferCase*> preferred;
};

// Draws a call in four steps: find the types allowed, gather the offers whose tasks can be
// accepted, draw up to maxround of them from one file, and fill in the texts. It returns nothing
// when a step leaves nothing to offer. PUSHTASK_TYPE_CALLAGAIN needs a pushType, which is
// dereferenced for that kind of call.
std::optional<PushCallInfo> PushTask::RandomTalkInfo(PushCallType callType, std::optional<core::PushType> pushType,
                                                     std::optional<PushChoice> choice) {
  Task& task = game.Get<Task>();
  std::map<core::PushType, bool> allowed;
  for (const core::PushType type : core::PUSH_TYPES) allowed[type] = true;
  // A type is barred while a task pushed as that type is still active.
  for (const int taskId : core.Get<core::Me>().GetActiveTaskList()) {
    const core::TaskSetting* setting = core.Get<core::Task>().GetTaskSetting(taskId);
    if (const std::optional<core::PushType> type = setting ? setting->PushedAs() : std::nullopt) allowed[*type] = false;
  }
  for (const core::PushType type : core::PUSH_TYPES) {
    if (!task.CanPushTask(type, callType == PUSHTASK_TYPE_CALLAGAIN) || (pushType && type != *pushType)) {
      allowed[type] = false;
    }
  }
  // Done before the table of new tasks is fetched below, so the table is read after the refresh.
  if (allowed[core::TASK_PUSH_ESTIMATE]) {
    task.SubtractOutdoorCount();
    task.TaskRefresh();
  }
  const std::vector<int>& acceptable = task.GetNewTaskTable();
  const auto isAcceptable = [&](int taskId) { return std::ranges::find(acceptable, taskId) != acceptable.end(); };

  std::optional<core::PushType> chosen;
  // With no type asked for, PUSH_TYPES is searched from its end, and the first allowed type with
  // an acceptable task is chosen.
  if (!pushType) {
    for (auto type = core::PUSH_TYPES.rbegin(); type != core::PUSH_TYPES.rend() && !chosen; ++type) {
      if (!allowed[*type]) continue;
      const bool offered = std::ranges::any_of(acceptable, [&](int taskId) {
        const core::TaskSetting* setting = core.Get<core::Task>().GetTaskSetting(taskId);
        return setting && setting->PushedAs() == *type;
      });
      if (offered) chosen = *type;
    }
    if (chosen) {
      // Types below the chosen one are dropped, so a lower type cannot win the draw against it.
      // When nothing was chosen, the allowed types stay as they are.
      for (const core::PushType type : core::PUSH_TYPES) {
        if (type < *chosen) allowed[type] = false;
      }
    }
  }
  if (std::ranges::none_of(core::PUSH_TYPES, [&](core::PushType type) { return allowed[type]; })) return {};
  // Empty when no type was asked for and none was chosen; the comparisons with callFor below are
  // then false.
  const std::optional<core::PushType> callFor = pushType ? pushType : chosen;

  const core::VipLevelSetting* vip =
      core.Get<core::Vip>().GetVipLevelSetting(core.Get<core::Me>().GetBaseAttrib().nVipLevel);
  // Holds for a job call when the player's VIP level has push_jobwithstar.
  const bool prefersStars = vip && vip->push_jobwithstar && callFor == core::TASK_PUSH_JOB;
  std::vector<Candidates> files;
  for (const PushOfferSetting& file : PushTaskList) {
    if (!allowed[file.randomtask]) continue;
    Candidates candidates{.file = &file};
    for (const PushOfferCase& offer : file.cases) {
      if (!isAcceptable(offer.task)) continue;
      candidates.full.push_back(&offer);
      const core::TaskSetting* setting = core.Get<core::Task>().GetTaskSetting(offer.task);
      // The conditional makes a temporary copy of the subtasks that lives as long as the loop, so
      // no reference to a subTask may be kept after it. A task without a setting has no subtasks
      // to go through.
      for (const core::SubTaskSetting& subTask : setting ? setting->subtask : std::vector<core::SubTaskSetting>{}) {
        if (callFor == core::TASK_PUSH_ESTIMATE && subTask.type == core::SubTaskType::EstimateStar) {
          const core::EstimateHistory* history =
              core.Get<core::Me>().GetEstimateHistory(subTask.As<core::ShootGoal>().estimateid);
          // A shoot with no history counts as below three stars.
          if (!history || history->nMaxStar < THREE_STARS) candidates.belowThreeStars.push_back(&offer);
        }
        if (!prefersStars) continue;
        // A player who chose a date gets star dates alone; the job test below is skipped.
        if (choice == PUSH_CHOICE_DATE) {
          if (subTask.type == core::SubTaskType::StarDate) candidates.preferred.push_back(&offer);
          continue;
        }
        // The goal's type decides how it is read: the star goals hold a JobGoal, while FinishJob
        // holds the bare job id. The offer is preferred if that job brought a star.
        std::optional<int> jobId;
        if (subTask.type == core::SubTaskType::JobStar || subTask.type == core::SubTaskType::StarFinishJob ||
            subTask.type == core::SubTaskType::StarJob) {
          jobId = subTask.As<core::JobGoal>().jobid;
        } else if (subTask.type == core::SubTaskType::FinishJob) {
          jobId = subTask.As<int>();
        }
        const core::JobSetting* job = jobId ? core.Get<core::Job>().GetJobSetting(*jobId) : nullptr;
        if (job && job->BroughtStar()) candidates.preferred.push_back(&offer);
      }
    }
    // Files without an acceptable offer are left out, so the pick from full further down finds a
    // file.
    if (!candidates.full.empty()) files.push_back(std::move(candidates));
  }
  if (files.empty()) return {};

  RandomBase& rand = game.random;
  // The member pointer names which list counts. A file is drawn among those where that list is not
  // empty, so the draw is between files and not between single offers.
  const auto pickFile = [&](auto list) -> const Candidates* {
    std::vector<const Candidates*> having;
    for (const Candidates& file : files) {
      if (!(file.*list).empty()) having.push_back(&file);
    }
    return having.empty() ? nullptr : Math::Pick(rand, having);
  };
  const Candidates* picked = nullptr;
  std::vector<const PushOfferCase*> drawn;
  if (const Candidates* file = pickFile(&Candidates::belowThreeStars)) {
    picked = file;
    drawn = Math::LotList(rand, file->file->maxround, file->belowThreeStars);
  }
  // The two special lists do not meet: belowThreeStars is filled for estimate calls and preferred
  // for job calls.
  if (const Candidates* file = pickFile(&Candidates::preferred)) {
    picked = file;
    drawn = Math::LotList(rand, file->file->maxround, file->preferred);
  } else if (prefersStars) {
    // A player with the star preference gets no call at all when no preferred offer exists, even
    // if ordinary ones could be made.
    return {};
  }
  if (!picked) picked = pickFile(&Candidates::full);
  const int maxround = picked->file->maxround;
  // Tops the call up from the same file, leaving out tasks already drawn. With a maxround of 3 and
  // one special offer drawn, 2 more are asked for. When no special list applied, the whole draw
  // happens here.
  if (Count(drawn) < maxround) {
    std::vector<const PushOfferCase*> rest;
    for (const PushOfferCase* offer : picked->full) {
      if (std::ranges::none_of(drawn, [&](const PushOfferCase* taken) { return taken->task == offer->task; })) {
        rest.push_back(offer);
      }
    }
    for (const PushOfferCase* offer : Math::LotList(rand, maxround - Count(drawn), rest)) drawn.push_back(offer);
  }

  const PushOfferSetting& file = *picked->file;
  // nRandom is the type of the file drawn, nPushType the type the call was made for, which may be
  // empty.
  PushCallInfo call{.nRandom = file.randomtask, .nPushType = callFor};
  call.tbOpening.nType = callType;
  if (callType == PUSHTASK_TYPE_CALLAGAIN) {
    const CallAgainDialog& dialog = CallAgain(*pushType);
    call.tbOpening.sTalkMsg = std::string(Math::Pick(rand, dialog.greetings));
    call.tbOpening.sAccept = dialog.accept;
    call.tbOpening.sReject = dialog.reject;
    // The price is worked out from the type's cooldown as it stands now.
    call.tbOpening.nCost = core.Get<core::Task>().CalcTaskMoney2OfTime(
        game.Now(), core.Get<core::Task>().GetPushTaskStatus(*pushType).tbCdTime, core::TASK_PUSH_TASK_CD_TIME);
  } else {
    // An ordinary call takes its opening from the file and sets no text for rejecting it.
    call.tbOpening.sTalkMsg = DrawLine(rand, file.call_talk.txt);
    call.tbOpening.sAccept = DrawLine(rand, file.call_answer.txt);
  }
  for (const PushOfferCase* offer : drawn) {
    PushCallInfo::Offer entry{{offer->talk, offer->answer.accept, offer->answer.reject},
                              offer->task,
                              offer->accept_talk,
                              offer->accept_answer,
                              DurationOf(offer->task)};
    call.tbTasks.push_back(std::move(entry));
  }
  call.tbAccept = {DrawLine(rand, file.accept_talk.txt), DrawLine(rand, file.accept_answer.txt), ""};
  call.tbLoopover = {DrawLine(rand, file.loop_over.txt), file.loop_over_answer.accept, file.loop_over_answer.reject};
  call.tbReject = {DrawLine(rand, file.reject_talk.txt), DrawLine(rand, file.reject_answer.txt), ""};
  return call;
}

// The time limit shown with an offer. The first OrderJob subtask with a timeout decides; if there
// are such subtasks but none has a timeout, the text says there is no limit. A task without an
// OrderJob subtask gives nothing. A job without a setting counts as having no timeout.
std::optional<std::string> PushTask::DurationOf(int taskId) const {
  const core::TaskSetting* setting = core.Get<core::Task>().GetTaskSetting(taskId);
  std::optional<std::string> duration;
  for (const core::SubTaskSetting& subTask : setting ? setting->subtask : std::vector<core::SubTaskSetting>{}) {
    if (subTask.type != core::SubTaskType::OrderJob) continue;
    const core::JobSetting* job = core.Get<core::Job>().GetJobSetting(subTask.As<int>());
    const Number timeout = job ? job->stage.timeout : 0;
    if (timeout > 0) return HoursAndMinutes(timeout);
    duration = "不限时间";
  }
  return duration;
}

void PushTask::Ring(const PushCallInfo& call, core::PushType caller) {
  // Remembered before the flag is overwritten below, so that fnRefused can put back what was
  // there. If the window is refused at once, the flag has not been touched.
  const bool before = game.Get<Ui>().IsExclusiveWindowShowed();
  TelNotifyArgs args{.nType = TELNOTIFY_PUSHTASK, .nNpcId = CallerOf(caller), .tbDialogInfo = call};
  args.fnCallback = [this](const CallResult& result) { DialogCallback(result); };
  args.fnRefused = [this, before] { game.Get<Ui>().SetExclusiveWindowShowed(before); };
  if (game.Get<Ui>().OpenWindow(UI_TELNOTIFY, std::move(args)) == Opening::Refused) return;
  game.Get<Ui>().SetExclusiveWindowShowed(true);
}

void PushTask::Refresh() {
  // No call comes outside the game or while an automatic task talk is on screen.
  if (!game.Get<Player>().IsInGame() || game.Get<Scene>().IsAutoTalkTaskShow()) return;
  const std::optional<PushCallInfo> call = RandomTalkInfo(PUSHTASK_TYPE_PUSHTASK);
  if (!call) return;
  CDRefreshed = true;
  // The agent who rings belongs to the type of the file drawn, as no type was asked for here.
  Ring(*call, call->nRandom);
}

void PushTask::PushAgain(core::PushType type) {
  const std::optional<PushCallInfo> call = RandomTalkInfo(PUSHTASK_TYPE_CALLAGAIN, type);
  // The player rang herself, so a failed draw is told to her, where Refresh stays silent.
  if (!call) return game.Get<Ui>().Notice("通告行程", "您暂时没有可领取的通告，请稍后再尝试致电。");
  Ring(*call, type);
}

// The result has three outcomes. Without nRandom nothing follows; with nRandom and no task the
// type goes on cooldown; with a task, the task starts. The exclusive flag set by Ring is cleared
// first, so it falls in each of them.
void PushTask::DialogCallback(const CallResult& result) {
  game.Get<Ui>().SetExclusiveWindowShowed(false);
  if (!result.nRandom) return;
  if (!result.nTaskId) {
    game.Get<Client>().PostSync(core::action::ENTER_TASK_CD, *result.nRandom);
    CDRefreshed = true;
    return;
  }
  game.Get<Task>().StartTask(*result.nTaskId);
}

}  // namespace perlan::client
