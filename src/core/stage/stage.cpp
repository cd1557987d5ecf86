/*
 * Connects the lesson games to the server messages and the save, and answers questions about
 * prices and ranks. Loading gives every stage in the settings a history, which the price and hint
 * rules then read without a test. A play that was saved before its rewards came isn't resumed: its
 * price is paid back and the player starts with no current play.
 */
#include "core/stage/stage.h"

#include "core/rules.h"

namespace perlan::core {
namespace {

struct SavedHistory {
  int id = 0;
  StageHistory history;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Optional("score", history.nTopScore);
    io.Optional("difficulty", history.nDifficulty);
    io.Optional("finish", history.nTotalFinish);
    io.Optional("daily", history.nDailyNum);
    io.Optional("tip", history.nDailyTip);
    io.Optional("time", history.tbLastTime);
  }
};

// All that is kept of a game in progress is what to give back.
struct SavedPlay {
  Spent cost;

  void Describe(auto& io) {
    io.Optional("cost_money1", cost.money1);
    io.Optional("cost_money2", cost.money2);
    io.Optional("cost_money3", cost.money3);
  }
};

struct SavedStages {
  StageAttrib attrib;
  std::vector<SavedHistory> history;
  std::optional<SavedPlay> cur_stage;

  // The attributes are written straight into the outer table, next to the history and the play.
  void Describe(auto& io) {
    attrib.Describe(io);
    io.Sparse("history", history);
    io.Optional("cur_stage", cur_stage);
  }
};

}  // namespace

void Stage::Register(Sync& sync) {
  // Goes with both answers as their stand-by: it ends the finished game with its usual rewards but
  // without a rolled item.
  const auto finishWithoutItem = [this] { DoneLeaveStage({}); };
  sync.Add(action::ENTER_STAGE, this, &Stage::c2sEnterStage);
  sync.Add(action::LEAVE_STAGE, this, &Stage::c2sLeaveStage);
  sync.Add(action::QUIT_STAGE, this, &Stage::c2sQuitStage);
  sync.Add(action::QUICK_STAGE, this, &Stage::c2sQuickStage);
  sync.Add(message::LEAVE_STAGE, this, &Stage::s2cLeaveStage, finishWithoutItem);
  sync.Add(message::QUICK_STAGE, this, &Stage::s2cQuickStage, finishWithoutItem);
}

void Stage::Init() { settings_ = StageSettings::Load(core().settings); }

void Stage::OnLoad(const Saved& saved) {
  const auto save = saved.ReadOrEmpty<SavedStages>();
  state().tbStageAttrib = save.attrib;
  // Fresh histories come first and the saved rows replace them, so a stage that was never played
  // still has one.
  for (const auto& [id, setting] : settings_.stages) state().tbStageHistory[id] = {};
  for (const SavedHistory& row : save.history) state().tbStageHistory[row.id] = row.history;
  if (!save.cur_stage) return;

  const Spent& cost = save.cur_stage->cost;
  // Negative amounts in a save are raised to 0, so a refund never takes money away.
  core().Get<Me>().Refund({std::max(cost.money1, 0.0), std::max(cost.money2, 0.0), std::max(cost.money3, 0.0)});
  if (cost.money1 > 0) core().Get<Me>().RecordMoney1Change("小游戏失败返还", 0, cost.money1);
}

Value Stage::OnSave(std::optional<TimeStamp>) const {
  SavedStages save{.attrib = state().tbStageAttrib};
  for (const auto& [id, history] : state().tbStageHistory) {
    // A stage that was never entered has no time and is left out; OnLoad makes its history anew.
    if (history.tbLastTime) save.history.push_back({id, history});
  }
  if (state().tbCurrentStage) save.cur_stage = SavedPlay{state().tbCurrentStage->cost};
  Value written = Encode(save);
  return written.IsEmptyTable() ? Value() : std::move(written);
}

const StageSetting* Stage::GetStageSetting(int stageId) const { return Find(settings_.stages, stageId); }

const StageRankSetting* Stage::GetStageRewardSetting(const CurrentStage& play) const {
  const StageSetting* setting = GetStageSetting(play.nStageId);
  return setting && play.result ? setting->FindRank(play.result->nDifficulty, play.result->nRank) : nullptr;
}

std::optional<StageCost> Stage::GetStageCost(int stageId, TimeStamp now) const {
  if (!GetStageSetting(stageId)) return std::nullopt;
  // Counts the play about to start. After 2 plays today this gives 0, and the third still costs
  // 100 cash; after 3 it gives 1, the first diamond price. With 4 prices in the list, the ninth
  // play gives 6 and pays the fourth.
  const int beyondLimit = core().Get<Me>().GetStageHistory(stageId)->PlaysOn(now) + 1 - STAGE_DAILY_TIME_LIMIT;
  if (beyondLimit <= 0) return StageCost{.cash = STAGE_ENTER_COST_MONEY1};
  return StageCost{.diamonds = *Nth(settings_.diamondPrices, std::min(beyondLimit, Count(settings_.diamondPrices)))};
}

std::optional<int> Stage::CalcStageRank(int stageId, int difficulty, bool quick, Number score) const {
  const StageSetting* setting = GetStageSetting(stageId);
  if (!setting) return std::nullopt;
  // Tested before the quick pass, so a difficulty without any rows gives rank 0 even then.
  if (!setting->stage.contains(difficulty)) return 0;
  if (quick) return STAGE_RANK_MAX;

  int reached = 0;
  // Goes up from rank 1 and stops at the first rank without a row, so the ranks have to be
  // numbered without gaps. With scores of 10, 20 and 30, a score of 25 gives rank 2, and one of 9
  // gives 0.
  for (int rank = 1; const StageRankSetting* row = setting->FindRank(difficulty, rank); ++rank) {
    if (score >= row->score) reached = rank;
  }
  return reached;
}

StageState& Stage::state() { return *player().stage; }
const StageState& Stage::state() const { return *player().stage; }

}  // namespace perlan::core
