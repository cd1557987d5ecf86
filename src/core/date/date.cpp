/*
 * Connects the actions and messages of dates to their handlers, loads and saves the date state and
 * looks up its settings. The state keeps histories and troubles in maps by star id, while the save
 * holds them as plain lists. Loading drops a running date that the settings can no longer resolve.
 * The playing rules depend on that, because StageOf dereferences the stage without a check.
 */
#include "core/date/date.h"

#include "core/rules.h"

namespace perlan::core {
namespace {

// The shape of the save. The lists need no keys, as each history and trouble carries its star's
// id.
struct SavedDates {
  std::vector<DateHistory> history;
  DateSeekHelpRecord seekHelp;
  std::vector<DateTroubleRecord> trouble;
  std::optional<DateRecord> current;

  void Describe(Fields& io) {
    io.Sparse("history", history);
    io.Sparse("seek_help", seekHelp);
    io.Sparse("trouble", trouble);
    io.Optional("current", current);
  }
};

}  // namespace

void Date::Register(Sync& sync) {
  sync.Add(action::ENTER_DATE_SPOT, this, &Date::c2sEnterDateSpot);
  sync.Add(action::BEGIN_DATE, this, &Date::c2sBeginDate);
  sync.Add(action::DO_DATE, this, &Date::c2sDoDate);
  sync.Add(action::CHAT_DATE, this, &Date::c2sChatDate);
  sync.Add(action::END_DATE, this, &Date::c2sEndDate);
  sync.Add(action::QUIT_DATE, this, &Date::c2sQuitDate);
  sync.Add(action::QUICK_DATE, this, &Date::c2sQuickDate);
  sync.Add(action::REFRESH_TROUBLE, this, &Date::c2sRefreshTrouble);
  sync.Add(action::HELP_STAR, this, &Date::c2sHelpStar);
  sync.Add(action::REWARD_HONORARIUM, this, &Date::c2sRewardHonorarium);
  sync.Add(message::ENTER_DATE_SPOT, this, &Date::s2cEnterDateSpot);
  // The extra callbacks of these two clear the mark of a waiting answer. c2sEndDate refuses while
  // tbEndDateTime is set, so a mark left behind would block every later end.
  sync.Add(message::BEGIN_DATE, this, &Date::s2cBeginDate, [this] { state().bBeginDateBusy.Release(); });
  sync.Add(message::END_DATE, this, &Date::s2cEndDate, [this] { state().tbEndDateTime.reset(); });
}

void Date::Init() { settings_ = DateSettings::Load(core()); }

void Date::OnLoad(const Saved& saved) {
  auto dates = saved.ReadOrEmpty<SavedDates>();
  // If a star is listed twice, the later entry wins.
  for (const DateHistory& history : dates.history) state().tbDateHistory[history.nStarId] = history;
  for (const DateTroubleRecord& trouble : dates.trouble) state().tbDateTrouble[trouble.nStarId] = trouble;
  state().tbDateSeekHelp = dates.seekHelp;
  // The loaded record gives way to the one that holds for the login time. OnSave asks the same
  // question for its own moment.
  state().tbDateSeekHelp = core().Get<Me>().GetDateSeekHelpRecord(player().tbLoginTime);

  // A date whose spot or stage has left the settings is forgotten.
  std::optional<DateRecord>& date = dates.current;
  if (!date || !GetSpotSetting(date->nSpotId)) return;
  // A date that hasn't begun has no star or level yet, so its spot is all that must exist.
  if (date->tbStartTime) {
    if (!GetDateStage(date->nStarId, date->nFavorLevel)) return;
    // The full progress isn't saved and is worked out again here. The stage check has to come
    // first, as CalcMaxStar dereferences the stage.
    date->nMaxStar = CalcMaxStar(date->nStarId, date->nFavorLevel);
  }
  state().tbCurrentDate = std::move(date);
}

Value Date::OnSave(std::optional<TimeStamp> now) const {
  // As a login at `now` would find it, so that the save settles.
  const DateSeekHelpRecord& seekHelp = now ? core().Get<Me>().GetDateSeekHelpRecord(*now) : state().tbDateSeekHelp;
  SavedDates dates{.seekHelp = seekHelp, .current = state().tbCurrentDate};
  for (const auto& [id, history] : state().tbDateHistory) dates.history.push_back(history);
  for (const auto& [id, trouble] : state().tbDateTrouble) dates.trouble.push_back(trouble);
  Value saved = Encode(dates);
  // With nothing to keep, an empty Value is returned instead of an empty table.
  return saved.IsEmptyTable() ? Value() : std::move(saved);
}

const DateSetting* Date::GetDateSetting(int starId) const { return Find(settings().stars, starId); }

const DateStage* Date::GetDateStage(int starId, int favorLevel) const {
  const DateSetting* setting = GetDateSetting(starId);
  return setting ? Nth(setting->stage, favorLevel) : nullptr;
}

const SpotSetting* Date::GetSpotSetting(int spotId) const { return Find(settings().spots, spotId); }

const std::map<int, bool>* Date::GetDateSpotByStarId(int starId) const { return Find(settings().starSpots, starId); }

bool Date::CheckDateSpot(int starId, int spotId) const {
  const std::map<int, bool>* allowed = GetDateSpotByStarId(starId);
  // An unknown star allows no spot. For a known one the stored bool decides, so a spot listed as
  // false is refused too.
  return allowed && FindOr(*allowed, spotId);
}

Number Date::CalcMaxStar(int starId, int favorLevel) const {
  // The full progress is what the row of the highest grade requires. The caller must know that the
  // stage exists and has DATE_STAR_MAX rows.
  return GetDateStage(starId, favorLevel)->star_reward[DATE_STAR_MAX - 1].req_star;
}

// Only for a date that has begun, as its star and level must lead to a stage.
const DateStage& Date::StageOf(const DateRecord& date) const { return *GetDateStage(date.nStarId, date.nFavorLevel); }

DateState& Date::state() { return *player().date; }
const DateState& Date::state() const { return *player().date; }

}  // namespace perlan::core
