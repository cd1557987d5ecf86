/*
 * Runs the client's side of jobs: it loads the job tables, answers lookups on them, sends the
 * player's job actions and shows the results. Register connects the messages and the scene's door
 * to their handlers, and Init fills the tables that the lookups and random picks read. byScene_
 * points into studios_, so the two are rebuilt together. Ending a job takes two steps: EndJob
 * posts the action and shows the waiting sign, then OnEndJob removes it and opens the reward
 * window, whose callback ends the job in the scene.
 */
#include "client/job/job.h"

#include <algorithm>

#include "base/error.h"
#include "client/game.h"
#include "client/job/ui/screens.h"
#include "client/job/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "common/settings.h"
#include "core/job/job.h"
#include "core/job/record.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/player/protocol.h"
#include "core/view.h"
#include "host/sound.h"

namespace perlan::client {
namespace {

constexpr char JOB_ICON_FOLDER[] = "image/ui/job/";

// A row of the costume sets: its id, then any number of costume ids.
std::map<int, std::vector<int>> ReadCostumeSets(const SettingsReader& files, std::string_view path) {
  std::map<int, std::vector<int>> sets;
  files.ForEachRecord(path, [&](const Value& cells, const Place& place) {
    const Record& row = *cells.AsRecord();
    const int id = Decode<int>(cells["id"], place.Member("id"));
    // Creates the set even when no costume follows, and a repeated id adds to the same set. A row
    // with id 7 and the cells 101, empty, 103 gives 7 the costumes 101 and 103.
    std::vector<int>& costumes = sets[id];
    for (const auto& [column, cell] : row) {
      if (column != "id" && !cell.IsNull()) costumes.push_back(Decode<int>(cell, place.Member(column)));
    }
  });
  return sets;
}

struct OfficialLinks {
  std::string weibo;

  void Describe(Fields& io) { io.Required("weibo", weibo); }
};

// Copies the invite field by field for the reward window; a missing rank is shown as 1.
RewardInvite ToRewardInvite(const core::JobInviteReward& invite) {
  return {.sFriend = invite.sFriend,
          .nStarId = invite.nStarId,
          .nRank = invite.nRank.value_or(1),
          .nFame = invite.nFame,
          .nFavor = invite.nFavor,
          .nExp = invite.nExp};
}

}  // namespace

void RegisterJobScreens(Ui& ui) {
  RegisterJobReadScript(ui);
  RegisterOrderJob(ui);
}

// BEGIN_JOB gets no handler here, unlike the other two messages. The door check gives CheckJob the
// scene's leave function, so CheckJob decides whether and when the player goes out.
void Job::Register() {
  game.Get<Protocol>().AddRuleOnly(core::message::BEGIN_JOB);
  game.Get<Protocol>().Add(core::message::END_JOB, this, &Job::OnEndJob);
  game.Get<Protocol>().Add(core::message::QUICK_JOB, this, &Job::OnQuickJob);
  RegisterJobScreens(game.Get<Ui>());
  RegisterJobScenes(game);
  game.Get<Scene>().SetDoorCheck([this](std::function<void()> leave) { CheckJob(std::move(leave)); });
}

void Job::Init() {
  const SettingsReader& files = core.settings;
  // Loaded before the job rows, because each row looks up its studio here. byScene_ keeps pointers
  // to these elements, so studios_ must not change without byScene_ being rebuilt.
  studios_ = LoadStudios(files, "/client/job/studio.json");

  descs_.clear();
  byScene_.clear();
  files.ForEachRow<JobDesc>("/common/job/jobdesc.csv", [&](JobDesc desc, const Place& place) {
    desc.icon.insert(0, JOB_ICON_FOLDER);
    for (JobNews& news : desc.news) news.content = core.Get<core::Player>().TransformString(news.content);
    const auto studio = std::ranges::find(studios_, desc.studio, &StudioSetting::id);
    // Fail must not return, since the next line dereferences studio.
    if (studio == studios_.end()) place.Member("studio").Fail("no such studio");
    // When several jobs share a scene, the studio of the last row wins. This reads desc.scene and
    // so has to come before desc is moved into descs_.
    byScene_.insert_or_assign(desc.scene, &*studio);
    descs_.insert_or_assign(desc.jobid, std::move(desc));
  });

  costumes_ = ReadCostumeSets(files, "/client/job/costume.csv");
  // The rows below are appended by type, so without clearing, a second Init would list each text
  // twice.
  surprises_.clear();
  for (SurpriseDesc& row : files.Rows<SurpriseDesc>("/client/job/surprisedesc.csv")) {
    surprises_[row.type].push_back(std::move(row.desc));
  }
  inviteChats_ = files.Json<std::vector<InviteChatLine>>("/client/job/invitechat.json");
  // GetInviteChat falls back on the lines without npcid, so one such line guarantees that it has
  // something to pick from for any star.
  Ensure(std::ranges::any_of(inviteChats_, [](const InviteChatLine& line) { return !line.npcid; }),
         "/client/job/invitechat.json: no line that any star may say");
  babyChats_ = files.Json<std::vector<BabyChatLine>>("/client/job/babychat.json");
  weiboUrl_ = files.Json<OfficialLinks>("/client/job/official.json").weibo;
  // GetBabyChat picks without a check of its own and relies on this one.
  Ensure(!babyChats_.empty(), "/client/job/babychat.json: no lines");
}

// Forgets which stars have been chatted with, so the next chat with each counts as a first one
// again, and drops the star of the last job.
void Job::OnEnterGame() {
  voiced_.clear();
  lastStar_.reset();
}

void Job::OnLeaveGame() { OnEnterGame(); }

// Gives null for an unknown id. The pointer leads into descs_ and holds only until Init fills the
// table again.
const JobDesc* Job::GetJobDesc(int jobId) const { return Find(descs_, jobId); }

const StudioSetting* Job::GetStudioSetting(int studioId) const {
  const auto studio = std::ranges::find(studios_, studioId, &StudioSetting::id);
  return studio == studios_.end() ? nullptr : &*studio;
}

// Gives null for a scene that no job row names.
const StudioSetting* Job::GetSceneSetting(std::string_view sceneName) const {
  const auto found = byScene_.find(sceneName);
  return found == byScene_.end() ? nullptr : found->second;
}

const std::vector<int>* Job::GetCostumeSetting(std::optional<int> setId) const {
  return setId ? Find(costumes_, *setId) : nullptr;
}

// Grades count from 0: with three news entries, 0 to 2 are valid, and -1 or 3 gives null, as does
// an unknown job.
const JobNews* Job::GetJobNews(int jobId, int grade) const {
  const JobDesc* desc = GetJobDesc(jobId);
  return desc && grade >= 0 && grade < Count(desc->news) ? &desc->news[grade] : nullptr;
}

// An unknown type and a type without texts both give nothing, so the pick never sees an empty
// list.
std::optional<std::string> Job::RandomSurpriseDesc(int type) {
  const std::vector<std::string>* texts = Find(surprises_, type);
  if (!texts || texts->empty()) return std::nullopt;
  return Math::Pick(game.random, *texts);
}

// The first chat with a star plays one of its own voiced lines, where it has any; later ones mix in the lines that any
// star may say.
InviteChat Job::GetInviteChat(int npcId) {
  const auto saysIt = [npcId](const InviteChatLine& line) { return line.npcid && Contains(*line.npcid, npcId); };
  // insert reports true only when npcId was not yet in voiced_, so this both tests for the first
  // chat and records it.
  const bool first = voiced_.insert(npcId).second;
  std::vector<InviteChat> candidates;
  if (first) {
    for (const InviteChatLine& line : inviteChats_) {
      if (saysIt(line) && line.voice) candidates.push_back({line.msg, line.voice});
    }
    // A star without a voiced line of its own falls through. Its first chat then comes from the
    // general lines alone, even if it has unvoiced ones.
    if (!candidates.empty()) return Math::Pick(game.random, candidates);
  }
  for (const InviteChatLine& line : inviteChats_) {
    // A general line is given without a voice, whatever its row holds.
    if (!line.npcid) candidates.push_back({line.msg, std::nullopt});
  }
  if (!first) {
    for (const InviteChatLine& line : inviteChats_) {
      // From the second chat on, the star's own lines join in, voiced or not: two general lines
      // and three of its own make five candidates.
      if (saysIt(line)) candidates.push_back({line.msg, line.voice});
    }
  }
  return Math::Pick(game.random, candidates);
}

const BabyChatLine& Job::GetBabyChat() { return Math::Pick(game.random, babyChats_); }

std::string Job::GetJobName(int jobId) const {
  const JobDesc* desc = GetJobDesc(jobId);
  return desc ? desc->desc : "";
}

// Gives the job's scene only when its studio is entered from the given street, and nothing for any
// other street or an unknown job.
std::optional<std::string> Job::GetJobStudioScene(int jobId, std::string_view street) const {
  const JobDesc* desc = GetJobDesc(jobId);
  const StudioSetting* studio = desc ? GetStudioSetting(desc->studio) : nullptr;
  if (!studio || studio->entry != street) return std::nullopt;
  return desc->scene;
}

std::optional<std::string> Job::GetJobScene(int jobId) const {
  const JobDesc* desc = GetJobDesc(jobId);
  if (!desc) return std::nullopt;
  return desc->scene;
}

// The argument is compared with the scene of each job, not with a studio id. The first job set in
// that scene whose studio is found supplies the entry.
std::optional<std::string> Job::GetStudioEntry(std::string_view studio) const {
  for (const auto& [id, desc] : descs_) {
    if (desc.scene != studio) continue;
    if (const StudioSetting* setting = GetStudioSetting(desc.studio)) return setting->entry;
  }
  return std::nullopt;
}

std::optional<Number> Job::GetLeftTime() const { return core.Get<core::Job>().GetLeftTime(game.Now()); }

// Puts the held job first, then the jobs whose property the player meets, then those without a
// property. A job whose property is not met is left out.
std::vector<core::JobEntry> Job::GetOrderList() const {
  const core::JobRecord* held = core.Get<core::Me>().GetCurrentJob();
  struct Unlocked {
    const core::JobEntry* job;
    TimeStamp since;
  };
  std::vector<Unlocked> unlocked;
  std::vector<const core::JobEntry*> open;
  std::vector<core::JobEntry> list;
  for (const auto& [id, job] : core.Get<core::Job>().GetJobList()) {
    if (held && held->nJobId == id) {
      // Goes straight into the list while the others wait in unlocked and open, which puts it
      // first wherever the loop meets it. Its property is not checked again.
      list.push_back(job);
    } else if (!job.property) {
      open.push_back(&job);
    } else if (const std::optional<TimeStamp> since = core.Get<core::Me>().JudgeTaskProperty(*job.property)) {
      unlocked.push_back({&job, *since});
    }
  }
  // Baby jobs lead, and within each kind the latest unlocked comes first. Baby jobs from times 10
  // and 20 and another job from 30 end up as baby 20, baby 10, other 30.
  std::stable_sort(unlocked.begin(), unlocked.end(), [](const Unlocked& a, const Unlocked& b) {
    if (a.job->job_type != b.job->job_type) return a.job->job_type == core::JOB_TYPE_BABY;
    return b.since < a.since;
  });
  std::stable_partition(open.begin(), open.end(),
                        [](const core::JobEntry* job) { return job->job_type == core::JOB_TYPE_BABY; });
  for (const Unlocked& job : unlocked) list.push_back(*job.job);
  for (const core::JobEntry* job : open) list.push_back(*job);
  return list;
}

bool Job::OrderJob(int jobId) { return game.Get<Client>().PostSync(core::action::ORDER_JOB, jobId); }

// Returns the topic and two lines of the current job's script, or nothing without a job. A pair
// already in the record is shown again; otherwise one is drawn and posted, so reading for the
// first time changes the job's state.
std::optional<JobScriptTexts> Job::ReadScript() {
  const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
  if (!job) return std::nullopt;
  const core::JobSetting* setting = core.Get<core::Job>().GetJobSetting(job->nJobId);
  // Two different lines are drawn below, so a script with fewer cannot be served.
  Ensure(setting && setting->script.size() >= 2, Text("job ", job->nJobId, ": fewer than two script lines"));
  core::JobScriptPair lines{};
  if (job->tbScript) {
    lines = *job->tbScript;
  } else {
    const std::vector<int> ids = Keys(setting->script);
    const std::vector<int> drawn = game.random.Lot(2, ids);
    lines = {drawn[0], drawn[1]};
    // Swaps the pair on one of the draw's results, so that the order of the lines does not depend
    // on the order in which Lot returns them.
    if (game.random.Random(2) == 2) std::swap(lines[0], lines[1]);
    game.Get<Client>().PostSync(core::action::READ_JOB_SCRIPT, lines);
  }
  const auto line = [&](int id) {
    const core::JobScriptLine* row = Find(setting->script, id);
    // An id that the script does not contain gives an empty line instead of a failure.
    return row ? row->correct : "";
  };
  return JobScriptTexts{setting->dialog.topic, line(lines[0]), line(lines[1])};
}

void Job::ShowScript(host::Point position) {
  std::optional<JobScriptTexts> texts = ReadScript();
  if (!texts) return;
  game.Get<Ui>().OpenWindow(UI_JOBREADSCRIPT, {.sTopic = std::move(texts->topic),
                                               .sFirst = std::move(texts->first),
                                               .sSecond = std::move(texts->second),
                                               .fX = position.x,
                                               .fY = position.y});
}

bool Job::CheckScript(int score) { return game.Get<Client>().PostSync(core::action::CHECK_JOB_SCRIPT, score); }

bool Job::InviteStar(int starId) { return game.Get<Client>().PostSync(core::action::INVITE_JOB_STAR, starId); }

bool Job::ChatWithStar() { return game.Get<Client>().PostSync(core::action::CHAT_JOB_STAR); }

bool Job::ChatWithBaby() { return game.Get<Client>().PostSync(core::action::CHAT_JOB_BABY); }

bool Job::BeginJob() {
  // Cleared before the post, so the star of the previous job is gone even if this job fails to
  // begin.
  lastStar_.reset();
  return game.Get<Client>().PostSync(core::action::BEGIN_JOB, Send::Now);
}

bool Job::DoJob(int popId) { return game.Get<Client>().PostSync(core::action::DO_JOB, popId); }

bool Job::QuitJob() { return game.Get<Client>().PostSync(core::action::QUIT_JOB); }

bool Job::QuickJob() { return game.Get<Client>().PostSync(core::action::QUICK_JOB, Send::Now); }

bool Job::EndJob() {
  const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
  if (!job) return false;
  // Copied before the post, so that nothing is read through job after the action has run. It
  // becomes lastStar_ only if the post succeeds; a refused one leaves the old value and shows no
  // waiting sign.
  const std::optional<int> star = job->nStarId;
  if (!game.Get<Client>().PostSync(core::action::END_JOB, Send::Now)) return false;
  lastStar_ = star;
  game.Get<Ui>().ShowWaiting();
  return true;
}

// Closes the waiting sign that EndJob opened, then shows the reward. The invite part is filled in
// only when the result has one.
void Job::OnEndJob(const core::JobEnd& end) {
  game.Get<Ui>().CloseWaiting();
  RewardArgs args{
      .nRewardType = REWARD_JOB,
      .tbReward = end.reward,
      .nAcceleration =
          core.Get<core::Me>().CheckAcceleration(core::PLAYER_ACCELERATION_REWARD_FAVOR, std::nullopt, game.Now()),
      .fnCallback = [&scene = game.Get<Scene>()] { scene.EndJob(); },
  };
  if (end.invite) args.tbInvite = ToRewardInvite(*end.invite);
  game.Get<Ui>().OpenWindow(UI_REWARD, std::move(args));
  game.host.sound.PlaySfx("audio/sound/sound_complete");
}

void Job::OnQuickJob(const core::QuickJobResult& result, std::optional<core::AsyncDropId> drop) {
  if (!drop) return;
  // The drop is claimed first, and its rewards fall into the scene only if that succeeds. A result
  // without a drop id shows nothing.
  if (!game.Get<Client>().PostSync(core::action::PICK_ASYNC_DROP, {.id = *drop, .name = "quick_job"}, Send::Now))
    return;
  Scene& scene = game.Get<Scene>();
  scene.RefreshJobPop();
  scene.DropObj(core::PLAYER_DROP_EXP, result.exp);
  scene.DropObj(core::PLAYER_DROP_BABYEXP_BOY, result.baby_exp_boy);
  scene.DropObj(core::PLAYER_DROP_BABYEXP_GIRL, result.baby_exp_girl);
  scene.DropObj(core::PLAYER_DROP_JOBSTAR, result.star);
  scene.DropObj(core::PLAYER_DROP_MONEY1, result.reward_money1);
  for (const core::QuickJobItem& item : result.item) scene.DropObj(core::PLAYER_DROP_ITEM, item.id, item.num);
}

// Returns true when leave has already run, and false when the question was opened and the answer
// decides. It asks only in agent_office, with a job held, nStar unset and the script not yet read;
// in any other case the player leaves at once.
bool Job::CheckJob(std::function<void()> leave) {
  const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
  if (game.Get<Scene>().GetCurrentScene() != "agent_office" || !job || job->nStar || job->tbScript) {
    leave();
    return true;
  }
  const auto answered = [this, leave = std::move(leave)](int button) {
    // Button 1 is the first label and leaves. Any other answer opens the script instead, and leave
    // is not run afterwards, so the player has to use the door again.
    button == 1 ? leave() : ShowScript({0.264087, 0.479818});
  };
  game.Get<Ui>().MsgBox(
      "提示", Text("您还没有查看", GetJobName(job->nJobId), "的台词，是否先读完台词后离开？"),
      {.nType = MB_OKCANCEL, .tbLabel = {"直接离开", "先读台词"}, .nBtnColor = BTN_COLOR_OC, .fnCallback = answered});
  return false;
}

}  // namespace perlan::client
