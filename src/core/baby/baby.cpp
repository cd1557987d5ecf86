/*
 * Turns the children's saved data into live state and back, connects their actions and messages to
 * handlers, and counts child jobs by day. OnLoad reads a SavedBaby, unlocks its costumes and
 * passes each child to MakeBabyData, which rebuilds the derived values; OnSave writes the same
 * shape. The live data belongs to the player and is reached through state(), so the handlers
 * registered here all work on one shared record.
 */
#include "core/baby/baby.h"

#include "core/home/home.h"
#include "core/rules.h"
#include "core/shared/daily_count.h"

namespace perlan::core {
namespace {

struct SavedChild {
  BabyStatus child;
  // Never written to the save. It tells a child whose save lacks a "wearing" entry from one whose
  // entry is there.
  bool wearingSaved = true;

  void Describe(Fields& io) {
    io.Required("base", child.tbBaseAttrib);
    io.Optional("feed", child.tbFeed);
    if (io.reading()) wearingSaved = !io.Raw("base")["wearing"].IsNull();
  }
};

struct SavedBaby {
  std::vector<int> costumes;
  std::vector<SavedChild> children;
  std::optional<BabyLessonRecord> lesson;
  std::optional<BabyJobRecord> job;
  std::optional<DisneyParkRecord> park;

  void Describe(Fields& io) {
    io.Sparse("costume", costumes);
    // From the days of one child, whose fields stood right here.
    if (io.reading() && io.Has("base")) {
      children.emplace_back().Describe(io);
      // The lone child gets nSort 1 whatever was read. Writing uses "list" in any case, so an old
      // save takes the new shape the next time it is stored.
      children.front().child.tbBaseAttrib.nSort = 1;
    } else {
      io.Sparse("list", children);
    }
    io.Optional("lesson", lesson);
    io.Optional("job", job);
    io.Optional("disney", park);
  }
};

}  // namespace

void Baby::Register(Sync& sync) {
  sync.Add(action::ADOPT_BABY, this, &Baby::c2sAdoptBaby);
  sync.Add(action::ADOPT_SECOND_BABY, this, &Baby::c2sAdoptSecondBaby);
  sync.Add(action::FEED_BABY, this, &Baby::c2sFeedBaby);
  sync.Add(action::EXCHANGE_EXP, this, &Baby::c2sExchangeExp);
  sync.Add(action::GROW_UP, this, &Baby::c2sGrowUp);
  sync.Add(action::DIRECT_GROW_UP, this, &Baby::c2sDirectGrowUp);
  sync.Add(action::START_LESSON, this, &Baby::c2sStartLesson);
  sync.Add(action::DO_LESSON, this, &Baby::c2sDoLesson);
  sync.Add(action::CHAT_LESSON, this, &Baby::c2sChatLesson);
  sync.Add(action::QUICK_LESSON, this, &Baby::c2sQuickLesson);
  sync.Add(action::ENTER_DISNEY, this, &Baby::c2sEnterDisney);
  sync.Add(action::DISNEY_CHAT, this, &Baby::c2sDisneyChat);
  sync.Add(action::DISNEY_HIT_POP, this, &Baby::c2sDisneyHitPop);
  sync.Add(action::QUICK_DISNEY, this, &Baby::c2sQuickDisney);
  sync.Add(action::UNLOCK_BABY_COSTUME, this, &Baby::c2sUnlockBabyCostume);
  sync.Add(action::DRESS_UP_BABY, this, &Baby::c2sDressUpBaby);
  sync.Add(action::RENAME_BABY, this, &Baby::c2sRenameBaby);

  sync.Add(message::START_LESSON, this, &Baby::s2cStartLesson);
  sync.Add(message::ENTER_DISNEY, this, &Baby::s2cEnterDisney);
  // The extra callback sends MSG_STATUS_ERROR through the same handler, so a rename's failure and
  // its answer share one path.
  sync.Add(message::RENAME_BABY, this, &Baby::s2cRenameBaby, [this] { s2cRenameBaby(MSG_STATUS_ERROR); });
}

void Baby::Init() { settings_ = BabySettings::Load(core()); }

void Baby::OnLoad(const Saved& saved) {
  auto save = saved.ReadOrEmpty<SavedBaby>();
  // Costumes must come before the children: MakeBabyData puts on the default pieces that
  // AddBabyCostume reports as new. With the list still empty, all of them would look new and be
  // added to the chosen outfit.
  for (const int costumeId : save.costumes) AddBabyCostume(costumeId);
  for (SavedChild& entry : save.children) MakeBabyData(std::move(entry.child), entry.wearingSaved);
  state().tbBabyLesson = std::move(save.lesson);
  state().tbBabyJob = save.job;
  state().tbDisneyPark = std::move(save.park);
}

void Baby::MakeBabyData(BabyStatus status, bool wearingSaved) {
  // Read before the move below empties the status. The sex is also the map key, so a second child
  // of the same sex would replace the first.
  const Sex sex = status.tbBaseAttrib.nSex;
  BabyAttrib& loaded = (state().tbBabyStatus[sex] = std::move(status)).tbBaseAttrib;
  loaded.nMaxExp = GetBabyMaxExp(loaded.nLevel);
  // A child that isn't grown needs neither skill levels nor an outfit.
  if (!loaded.bGrowup) return;

  for (const ArtSkill skill : ART_SKILLS) UpdateSkill(loaded, skill);
  // Older saves have no outfit, and the default look may have gained pieces since the child grew up.
  if (!wearingSaved) PutOn(loaded, DefaultCostume(sex));
  for (const int piece : DefaultAppearance(sex)) {
    if (AddBabyCostume(piece)) loaded.tbWearing.push_back(piece);
  }
  std::set<int> seen;
  // Keeps the first of each piece in its place: {3, 7, 3} becomes {3, 7}. PutOn and the loop above
  // may name the same piece.
  std::erase_if(loaded.tbWearing, [&seen](int piece) { return !seen.insert(piece).second; });
}

Value Baby::OnSave(std::optional<TimeStamp>) const {
  SavedBaby save;
  save.costumes = state().tbBabyCostumeList;
  for (const auto& [sex, status] : GetBabyStatus()) save.children.push_back({status});
  // Without a child, the lesson, job and outing are left out of the save; unlocked costumes are
  // kept regardless.
  if (!save.children.empty()) {
    save.lesson = state().tbBabyLesson;
    save.job = state().tbBabyJob;
    save.park = state().tbDisneyPark;
  }
  return Encode(save);
}

const BabyStatus* Baby::GetBabyStatus(Sex sex) const { return Find(state().tbBabyStatus, sex); }

bool Baby::CanOrderBabyJob(TimeStamp time) const {
  if (!core().Get<Me>().IsBabyGrowUp()) return false;
  const std::optional<BabyJobRecord>& job = state().tbBabyJob;
  // Without a record no job has been ordered yet. With 2 jobs on the day of time another is
  // allowed, with 3 it is refused.
  return !job || DailyCount<Resets::OnOtherDay>::On(job->nCount, job->tbTime, time) < BABY_ORDERJOB_TIMES_MAX;
}

bool Baby::OrderJob(TimeStamp time) {
  if (!CanOrderBabyJob(time)) return false;
  std::optional<BabyJobRecord>& job = state().tbBabyJob;
  // Worked out against the old time stamp, which the next line overwrites. Two jobs earlier the
  // same day give 2, so the new record holds 3.
  const int today = job ? DailyCount<Resets::OnOtherDay>::On(job->nCount, job->tbTime, time) : 0;
  job = {today + 1, time};
  return true;
}

BabyAttrib* Baby::child(Sex sex) {
  BabyStatus* status = Find(state().tbBabyStatus, sex);
  return status ? &status->tbBaseAttrib : nullptr;
}

bool Baby::IsAtHome() const {
  // A scene that is no home has no setting, which ends the test before GetHomeInfo is asked.
  const HomeSetting* home = core().Get<Home>().GetHomeSetting(core().Get<Me>().GetCurrentScene());
  return home && core().Get<Me>().GetHomeInfo(home->id);
}

BabyState& Baby::state() { return *player().baby; }
const BabyState& Baby::state() const { return *player().baby; }

}  // namespace perlan::core
