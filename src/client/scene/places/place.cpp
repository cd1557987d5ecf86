/*
 * Gives the place scripts their common tools: reading the player's guide step and tasks, editing
 * the trigger rows of a scene's setting, and putting guide marks and moving scenery on the stage.
 * The scenery runs on timers that rearm themselves: OnAnimTimer and OnLightTimer show something
 * and set their own next call, finding their state by index. StopScenery ends these timers and
 * stops the sounds gathered in sounds_, so a script that starts scenery has to call it on leaving.
 * The guide marks are kept apart from this, in slot_, guideFrame_ and guideText_.
 */
#include "client/scene/places/place.h"

#include "client/guide/windows.h"
#include "client/job/job.h"
#include "client/party/party.h"
#include "core/job/record.h"
#include "host/sound.h"

namespace perlan::client {
namespace {

constexpr Number RANDOM_LIGHT_SPEED = 3.0;
constexpr Size GUIDE_TEXT_BOX{0.229063, 0.184896};
constexpr char GUIDE_TEXT_COLOR[] = "#995617";
constexpr char PARTY_ICON[] = "image/scene/trigger/party_icon";

}  // namespace

// An empty result equals no step, so a test such as step == 7 simply fails for other players. With
// < an empty optional ranks below any number, so callers must check for a value first.
std::optional<int> PlaceScript::FemaleStep() const {
  if (core.Get<core::Me>().GetPlayerSex() != core::PLAYER_FEMALE) return std::nullopt;
  return core.Get<core::Me>().GetGuideInfo();
}

bool PlaceScript::FemaleAt(std::initializer_list<int> steps) const {
  const std::optional<int> step = FemaleStep();
  return step && Contains(steps, *step);
}

bool PlaceScript::TaskActive(int taskId) const {
  const core::TaskRecord* task = core.Get<core::Me>().GetTaskInfo(taskId);
  return task && task->bActive;
}

// Zero can mean that no subtask is left or that the task has no record; HasTask tells the two
// apart.
int PlaceScript::OpenSubTasks(int taskId) const {
  const core::TaskRecord* task = core.Get<core::Me>().GetTaskInfo(taskId);
  return task ? Count(task->tbSubTask) : 0;
}

void PlaceScript::Hint(int layer, std::optional<Number> left, std::optional<Number> right, bool tested) {
  if (tested && (!game.Get<Ui>().CheckGuideArrowOpenable() || game.Get<Ui>().WindowVisible(UI_GUIDEARROW))) return;
  game.Get<Ui>().OpenWindow(UI_GUIDEARROW, {.nLayerId = layer, .nLeftOffset = left, .nRightOffset = right});
}

SceneId PlaceScript::AddArrow(const char* image, Spot spot) { return stage.AddImage(image, spot); }

void PlaceScript::FillSlot(const char* image, Spot spot) {
  // OnRefresh may ask for the arrow again and again; while the slot is filled, nothing is added.
  if (!slot_) slot_ = AddArrow(image, spot);
}

void PlaceScript::EmptySlot() { stage.DelImage(std::exchange(slot_, {})); }

void PlaceScript::ShowGuideText(const GuideText& text) {
  // Call this only while no guide text is shown. A second call would overwrite both ids, and
  // DeleteGuideText could no longer remove the first pair.
  guideFrame_ = stage.AddImage(text.frame, text.framePoint, {.anchor = text.frameAnchor});
  guideText_ = stage.AddText(text.text, {text.framePoint.layer, text.textPoint.x, text.textPoint.y}, GUIDE_TEXT_BOX,
                             GUIDE_TEXT_COLOR);
}

void PlaceScript::DeleteGuideText() {
  stage.DelImage(std::exchange(guideFrame_, {}));
  stage.DelText(std::exchange(guideText_, {}));
}

TriggerRow* PlaceScript::FirstOfType(SceneSetting& setting, std::string_view type) {
  // The pointer leads into setting.trigger and is null when no row fits; adding or erasing rows
  // can invalidate it.
  return FindIf(setting.trigger, [type](const TriggerRow& row) { return row.type == type; });
}

TriggerRow* PlaceScript::LastOfType(SceneSetting& setting, std::string_view type) {
  TriggerRow* last = nullptr;
  for (TriggerRow& row : setting.trigger) {
    if (row.type == type) last = &row;
  }
  return last;
}

void PlaceScript::LockFirstTo(SceneSetting& setting, std::string_view destination) {
  if (TriggerRow* row = FindIf(setting.trigger, [&](const TriggerRow& door) { return door.scene == destination; }))
    row->lock = true;
}

void PlaceScript::LockAllTo(SceneSetting& setting, std::string_view destination) {
  for (TriggerRow& row : setting.trigger) {
    if (row.scene == destination) row.lock = true;
  }
}

void PlaceScript::MarkPartyVenue(SceneSetting& setting) const {
  TriggerRow* row = FirstOfType(setting, SCENE_TYPE_PARTY);
  const std::optional<int> party = game.Get<Party>().GetOrderedParty();
  // Only the first party row is looked at, and it keeps its own image when no party is ordered or
  // the party is held in another scene.
  if (row && party && row->scene == game.Get<Party>().GetPartyScene(*party)) row->image = PARTY_ICON;
}

void PlaceScript::OpenJobEntry(TriggerRow* row, std::string_view street) const {
  if (!row) return;
  // The door is locked first and opened only when a studio is found, so a player without a fitting
  // job finds it shut with its destination unchanged.
  row->lock = true;
  if (const std::optional<std::string> studio = JobStudioScene(street)) {
    row->scene = *studio;
    row->lock = false;
  }
}

std::optional<std::string> PlaceScript::JobStudioScene(std::string_view street) const {
  const core::JobRecord* job = core.Get<core::Me>().GetCurrentJob();
  // Each lookup may come back empty, and the next is made only if the one before succeeded. No
  // job, no description, no studio or a studio entered from another street all end in an empty
  // result.
  const JobDesc* desc = job ? game.Get<Job>().GetJobDesc(job->nJobId) : nullptr;
  const StudioSetting* studio = desc ? game.Get<Job>().GetStudioSetting(desc->studio) : nullptr;
  if (!studio || studio->entry != street) return std::nullopt;
  return desc->scene;
}

void PlaceScript::StartPassing(std::vector<PassingRow> rows, std::array<int, 2> waitRange) {
  ANIM_SETTING = std::move(rows);
  waitRange_ = waitRange;
  // The timers carry an index into passing_ and ANIM_SETTING, so both must have their full size
  // before the first timer is set and keep it while the timers run.
  passing_.assign(ANIM_SETTING.size(), {});
  for (int i = 0; i < Count(ANIM_SETTING); ++i) {
    passing_[i].timer = SetTimer(Wait() + ANIM_SETTING[i].nDuration, [this, i] { OnAnimTimer(i); });
  }
}

Number PlaceScript::Wait() const { return game.random.Random(waitRange_[0], waitRange_[1]); }

void PlaceScript::OnAnimTimer(int index) {
  const PassingRow& row = ANIM_SETTING[index];
  Passing& pass = passing_[index];
  // The object of the last pass is still on the stage at the end of its path and goes before the
  // new one is added.
  stage.DelObj(pass.object);
  pass.object = stage.AddObj(row.sImage, {row.nLayer, row.tbFrom.x, row.tbFrom.y}, {row.bFlip, row.nScale});
  stage.MoveObj(pass.object, row.tbTo, row.nDuration);
  // The move's time is added so that the pause counts from the end of the pass: a duration of 2.5
  // and a wait of 10 put the next start 12.5 after this one.
  pass.timer = SetTimer(Wait() + row.nDuration, [this, index] { OnAnimTimer(index); });
  if (row.sSound) sounds_.push_back(game.host.sound.PlaySfx(*row.sSound));
}

void PlaceScript::StartLights(std::vector<std::vector<LightRow>> groups) {
  lightGroups_ = std::move(groups);
  lights_.assign(lightGroups_.size(), {});
  for (int group = 0; group < Count(lightGroups_); ++group) ShowLight(group);
}

void PlaceScript::ShowLight(int group) {
  // A group must have at least one row to pick from. The same row may come up twice running.
  const LightRow& row = Math::Pick(game.random, lightGroups_[group]);
  lights_[group].image = stage.AddImage(row.sImage, {row.nLayer, row.nPosX, row.nPosY},
                                        {.anchor = Point{0.5, 0.5}, .scaleX = row.nScale, .scaleY = row.nScale});
  // A light stays for 1 plus a random share of 3: a draw of 0.5 gives 2.5. OnLightTimer then
  // removes it and shows the group's next one.
  lights_[group].timer =
      SetTimer(1 + game.random.Random() * RANDOM_LIGHT_SPEED, [this, group] { OnLightTimer(group); });
}

void PlaceScript::OnLightTimer(int group) {
  stage.DelImage(std::exchange(lights_[group].image, {}));
  ShowLight(group);
}

void PlaceScript::PlayAmbience(std::string_view sound) { sounds_.push_back(game.host.sound.PlaySfx(sound, true)); }

void PlaceScript::StopScenery() {
  for (Passing& pass : passing_) EndTimer(pass.timer);
  for (Light& light : lights_) EndTimer(light.timer);
  // The exchange empties the list first, so a second call finds no sounds to stop. A negative id
  // is skipped.
  for (const int sound : std::exchange(sounds_, {})) {
    if (sound >= 0) game.host.sound.StopSfx(sound);
  }
  passing_.clear();
  lights_.clear();
}

}  // namespace perlan::client
