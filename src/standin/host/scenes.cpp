/*
 * Keeps a scene as plain data and plays its animations as waits: a call changes the state at once,
 * and the event that would end the animation is put on the scheduler. Things, bubbles, bars and
 * rewards lie in maps by id, and most pending events are kept with the entry they belong to, so
 * that removing or replacing the entry cancels them. ReportLater carries the scene's generation as
 * a second guard, which silences events left over from before a Reset. Layers must be added before
 * anything that checks its layer is put on them.
 */
#include "standin/host/scenes.h"

#include <algorithm>

#include "base/error.h"
#include "base/lists.h"
#include "base/text.h"

namespace perlan::standin {
namespace {

// Nothing is drawn or loaded in these times; they only put the report after the call that asked
// for it, as a real animation would.
constexpr Number PRELOAD_SECONDS = 0.2;
constexpr Number FADE_SECONDS = 0.5;
constexpr Number PAN_SECONDS = 0.5;
constexpr Number PLAY_SECONDS = 1;
constexpr Number FLIGHT_SECONDS = 0.5;
constexpr host::Size FIGURE_SIZE{0.2, 0.6};

}  // namespace

// Empties the scene for the next one. The raised generation silences reports that no entry holds,
// such as those of a preload or a fade. The counts of fades and stray figures and the list of pans
// run on.
void Scenes::Reset(bool) {
  ++generation_;
  // Ids are not counted anew, so an id up to this one belongs to an earlier scene and can never
  // name a thing of the new one.
  lastIdBeforeFrame_ = lastId_;
  while (!things.empty()) Remove(things.begin()->first, things.begin()->second.kind);
  while (!bars.empty()) DelProgress(bars.begin()->first);
  // A flight must be cancelled here: its action does not look at the generation and would take a
  // reward out of the map that is no longer there.
  for (auto& [id, reward] : std::exchange(rewards, {})) scheduler_.Cancel(reward.flight);
  layerOffsets.clear();
  layerRatios.clear();
  pops.clear();
  floatingTexts.clear();
  zoom = 1;
}

void Scenes::AddLayer(int layer, Number ratio, bool) {
  // Adding a layer again sets its offset back to 0.
  layerOffsets[layer] = 0;
  layerRatios[layer] = ratio;
}

void Scenes::OffsetLayer(int layer, Number offset) {
  if (Number* current = Find(layerOffsets, layer)) *current = offset;
}

host::LayerView Scenes::GetLayerView(int layer) const {
  const Number* offset = Find(layerOffsets, layer);
  const Number* ratio = Find(layerRatios, layer);
  // An unknown layer, or one whose ratio cannot be divided by, is answered as unmoved and visible
  // in full.
  if (!offset || !ratio || *ratio <= 0) return {.visible = {1, 1}};
  const host::Size screen = screen_.GetResolution();
  // The visible width is the screen's width in heights, divided by the layer's ratio and never
  // more than the whole layer. At 1920x1080 a ratio of 2 gives 1.78 / 2 = 0.89, and a ratio of 1
  // gives 1.
  return {.offset = *offset, .visible = {std::min(1.0, screen.width / screen.height / *ratio), 1}};
}

void Scenes::Drag(int layer, Number offset) {
  CheckLayer(layer);
  report_({host::SCENE_DRAGGING_BEGIN});
  // The offset changes between the two reports, so whoever hears of the end reads the new one.
  OffsetLayer(layer, offset);
  report_({host::SCENE_DRAGGING_END});
}

bool Scenes::PreloadImages(const std::vector<std::string>&) {
  ReportLater(PRELOAD_SECONDS, Pace::Answer, {host::SCENE_PRELOAD_IMAGE_OVER});
  return true;
}

void Scenes::OverlayFadeOut() {
  ++overlayFades;
  ReportLater(FADE_SECONDS, Pace::Animation, {host::SCENE_OVERLAY_FADE_OVER});
}

// The zoom is kept, the point is not: the answer is the middle of the screen whatever was asked
// for.
host::Point Scenes::MoveCameraNear(Point, Number factor) {
  zoom = factor;
  return {0.5, 0.5};
}

void Scenes::AutoMoveToPos(Point target) {
  pans.push_back(target);
  // A new move replaces the one under way, so only the last of several quick moves reports its
  // end.
  scheduler_.Cancel(pan_);
  pan_ = ReportLater(PAN_SECONDS, Pace::Animation, {host::SCENE_AUTO_MOVE_OVER});
}

EventId Scenes::ReportLater(Number seconds, Pace pace, host::SceneEvent event) {
  // The generation is copied now and compared when the time is up: an event asked for in
  // generation 3 is dropped if a Reset has made it 4.
  return scheduler_.After(seconds, pace, [this, event, generation = generation_] {
    if (generation == generation_) report_(event);
  });
}

void Scenes::CheckLayer(int layer) const {
  if (!layerOffsets.contains(layer)) Fail(Text("the scene has no layer ", layer));
}

// All things take their numbers from one counter, which AddReward shares, so no number is given
// twice. The layer is checked before a number is used.
host::SceneId Scenes::Add(Kind kind, Spot spot, std::string_view content) {
  CheckLayer(spot.layer);
  const SceneId id{spot.layer, ++lastId_};
  things[id] = {.kind = kind, .spot = spot, .content = std::string(content)};
  return id;
}

// An id of another kind is treated like an unknown one, so callers that pass the wrong id change
// nothing.
Scenes::Thing* Scenes::FindThing(SceneId id, Kind kind) {
  Thing* thing = Find(things, id);
  return thing && thing->kind == kind ? thing : nullptr;
}

void Scenes::Remove(SceneId id, Kind kind) {
  Thing* thing = FindThing(id, kind);
  if (!thing) return;
  // Without this an animation would report its end for an id that is gone.
  for (auto& [key, event] : thing->playing) scheduler_.Cancel(event);
  things.erase(id);
}

host::SceneId Scenes::AddImage(std::string_view image, Spot spot, const host::ImageLook& look) {
  const SceneId id = Add(Kind::Image, spot, image);
  if (look.anchor) things[id].look += Text(" anchor ", look.anchor->x, ",", look.anchor->y);
  if (look.playOnce) things[id].look += " once";
  if (look.scaleX != 1 || look.scaleY != 1) things[id].look += Text(" scale ", look.scaleX, ",", look.scaleY);
  if (look.playOnce)
    things[id].playing[0] = ReportLater(PLAY_SECONDS, Pace::Animation, {host::SCENE_IMG_ACTION_OVER, id});
  return id;
}

host::SceneId Scenes::AddText(std::string_view text, Spot spot, host::Size size, std::string_view color) {
  const SceneId id = Add(Kind::Text, spot, text);
  things[id].look = Text(" size ", size.width, "x", size.height, " ", color);
  return id;
}

host::SceneId Scenes::AddObj(std::string_view image, Spot spot, host::Pose pose) {
  const SceneId id = Add(Kind::Object, spot, image);
  things[id].pose = pose;
  return id;
}

void Scenes::Act(SceneId object, Number seconds, int action) {
  Thing* thing = FindThing(object, Kind::Object);
  if (!thing) return;
  // The count serves as a fresh key, since an object's entries are only ever added. Several
  // actions thus run side by side, each reporting its own action number, and Remove finds them
  // all.
  thing->playing[Count(thing->playing)] =
      ReportLater(seconds, Pace::Animation, {host::SCENE_OBJ_ACTION_OVER, object, action});
}

void Scenes::MoveObj(SceneId object, Point to, Number seconds, int action) {
  // The object stands at its goal at once; only the report waits for the seconds to pass.
  if (Thing* thing = FindThing(object, Kind::Object)) thing->spot = {object.layer, to.x, to.y};
  Act(object, seconds, action);
}

void Scenes::MoveByObj(SceneId object, Point by, Number seconds, int action, Number delay) {
  if (const Thing* thing = FindThing(object, Kind::Object)) {
    // The delay only lengthens the wait. An object at x 0.3 moved by 0.2 with a delay of 0.5 over
    // 1 second is at 0.5 at once and reports after 1.5 seconds.
    MoveObj(object, {thing->spot.x + by.x, thing->spot.y + by.y}, delay + seconds, action);
  }
}

// The new scale is not kept, as with the fade below; the caller only gets the report that it is
// over.
void Scenes::ScaleByObj(SceneId object, Point, Number seconds, int action, Number delay) {
  Act(object, delay + seconds, action);
}

void Scenes::FadeToObj(SceneId object, Number, Number, Number seconds, int action) { Act(object, seconds, action); }

void Scenes::EnableTrigger(SceneId trigger, bool enabled) {
  if (Thing* thing = FindThing(trigger, Kind::Trigger)) thing->enabled = enabled;
}

host::SceneId Scenes::AddSelectList(std::string_view background, Spot spot, const std::vector<host::SelectionRow>& rows,
                                    host::Unfold unfold) {
  const SceneId id = Add(Kind::List, spot, background);
  things[id].rows = rows;
  things[id].unfold = unfold;
  return id;
}

void Scenes::SetCaption(SceneId target, const host::Caption& caption) {
  // Looks the thing up without its kind, as things of every kind can have a caption.
  if (Thing* thing = Find(things, target)) thing->caption = caption;
}

void Scenes::AddPop(int id, Spot spot, const std::vector<std::string>& images, host::Pose pose) {
  CheckLayer(spot.layer);
  // The key is the layer and the caller's number: the same pair replaces the bubble, while the
  // same number on another layer is a second one.
  pops[{spot.layer, id}] = {spot, images, pose};
}

void Scenes::AddProgress(int id, Spot spot, const host::ProgressBar& bar) {
  CheckLayer(spot.layer);
  // The old bar goes first, with its pending fill, which would otherwise report its end for the
  // new bar of the same id.
  DelProgress({spot.layer, id});
  bars[{spot.layer, id}] = {.look = bar, .spot = spot};
}

void Scenes::SetProgress(SceneId id, Number value, Number seconds) {
  Bar* bar = Find(bars, id);
  if (!bar) return;
  bar->look.value = value;
  // Only the last of several fills reports its end, while the value shown is already the new one.
  scheduler_.Cancel(bar->fill);
  bar->fill = ReportLater(seconds, Pace::Animation, {host::SCENE_PROCESS_SCROLL_OVER, id});
}

void Scenes::DelProgress(SceneId id) {
  if (auto removed = bars.extract(id)) scheduler_.Cancel(removed.mapped().fill);
}

// The pet stands beside its owner, on the same layer and at the same height. If the owner is not a
// figure of this scene, none is added and the id is empty.
host::SceneId Scenes::AddPetFigure(SceneId owner, Number offset) {
  const Thing* beside = FindThing(owner, Kind::Figure);
  return beside ? AddFigure({owner.layer, beside->spot.x + offset, beside->spot.y}) : SceneId();
}

void Scenes::MoveFigure(SceneId figure, Point to) {
  if (Thing* thing = FindThing(figure, Kind::Figure)) thing->spot = {figure.layer, to.x, to.y};
}

void Scenes::SetFigureParts(SceneId figure, const host::AvatarPartList& parts, host::Pose pose, Number delay) {
  Thing* thing = FindThing(figure, Kind::Figure);
  if (!thing) return;
  // The events of the former parts go first, since their numbers may mean other parts in the new
  // list.
  for (auto& [part, event] : std::exchange(thing->playing, {})) scheduler_.Cancel(event);
  thing->parts = parts;
  thing->pose = pose;
  thing->delay = delay;
  for (int part = 0; part < Count(parts); ++part) {
    // Only a part that moves reports. With a delay of 0.5 and a part's own 0.2, its end comes
    // after 0.5 + 0.2 + 1 = 1.7 seconds.
    if (parts[part].Moves()) ResetFigurePart(figure, part, delay + parts[part].fDalay);
  }
}

void Scenes::ResetFigurePart(SceneId figure, int part, Number delay) {
  Thing* thing = FindThing(figure, Kind::Figure);
  if (!thing) return;
  // A part has at most one pending event, so starting it again puts the end off and does not add a
  // second.
  scheduler_.Cancel(thing->playing[part]);
  thing->playing[part] =
      ReportLater(delay + PLAY_SECONDS, Pace::Background, {host::SCENE_NPC_ACTION_OVER, figure, part});
}

void Scenes::SetFigureVisible(SceneId figure, bool visible) {
  // Counts calls that still use a figure from before the last Reset. If that came at id 40, figure
  // 38 counts and 41 does not. An empty id is no stray.
  if (figure && figure.id <= lastIdBeforeFrame_) ++strayFigures;
  if (Thing* thing = FindThing(figure, Kind::Figure)) thing->enabled = visible;
}

host::Rect Scenes::GetNpcSceenPos(SceneId figure) const {
  const Thing* thing = Find(things, figure);
  if (!thing) return {};
  // The size follows the scale: at 0.5 a figure is 0.1 wide and 0.3 high.
  return {thing->spot.x, thing->spot.y, FIGURE_SIZE.width * thing->pose.scale, FIGURE_SIZE.height * thing->pose.scale};
}

void Scenes::SetNpcStatus(SceneId figure, Point offset, std::string_view image) {
  if (Thing* thing = FindThing(figure, Kind::Figure)) {
    thing->bubble = image;
    thing->bubbleAt = offset;
  }
  // A new bubble always shows, even where the one before it had been hidden.
  SetNpcStatusVisible(figure, true);
}

void Scenes::ClearNpcStatus(SceneId figure) {
  if (Thing* thing = FindThing(figure, Kind::Figure)) thing->bubble.reset();
}

void Scenes::SetNpcStatusVisible(SceneId figure, bool visible) {
  if (Thing* thing = FindThing(figure, Kind::Figure)) thing->bubbleVisible = visible;
}

void Scenes::ShowPetTip(SceneId figure, std::string_view text) {
  if (Thing* thing = FindThing(figure, Kind::Figure)) {
    // Holds the latest words only, while the list below keeps all of them in order.
    thing->remark = text;
    thing->remarks.emplace_back(text);
  }
}

void Scenes::AddReward(std::string_view image, std::optional<Spot> spot, Value data, std::optional<Point> flyTo) {
  // A reward without a spot lies in the middle of layer 0. Of the goal only its presence is kept,
  // which decides in Pick whether the reward flies.
  rewards[++lastId_] = {std::string(image), spot.value_or(Spot(0, 0.5, 0.5)), std::move(data), flyTo.has_value()};
}

void Scenes::Pick(int rewardId) {
  Reward* reward = Find(rewards, rewardId);
  // A second pick during the flight does nothing, so each reward is reported as arrived only once.
  if (!reward || reward->flight) return;
  const auto arrive = [this, rewardId](host::RewardMessage message) {
    // The reward leaves the map before the report, so a listener that looks or picks again does
    // not find it. Its spot and data live on in the extracted entry until the report returns.
    const auto picked = rewards.extract(rewardId);
    reportReward_({message, picked.mapped().spot, picked.mapped().data});
  };
  if (!reward->flies) return arrive(host::REWARD_PICKED);
  // The flight is noted before its start is reported, so a listener that picks the same reward
  // again is turned away by the check above.
  reward->flight = scheduler_.After(FLIGHT_SECONDS, Pace::Animation, [arrive] { arrive(host::REWARD_FLY_OVER); });
  reportReward_({host::REWARD_START_FLY, reward->spot, reward->data});
}

void Scenes::PickAllObj() {
  // Flights are cut short and no reward is reported by itself; one message stands for all, even if
  // nothing was lying there.
  for (auto& [id, reward] : std::exchange(rewards, {})) scheduler_.Cancel(reward.flight);
  reportReward_({host::REWARD_ALL_PICKED});
}

void Scenes::ShowFloatingText(std::string_view text, Spot) { floatingTexts.emplace_back(text); }

const Scenes::Thing* Scenes::Named(std::string_view name) const {
  const auto* found = FindIf(things, [name](const auto& entry) { return entry.second.caption.name == name; });
  return found ? &found->second : nullptr;
}

bool Scenes::ShowsImage(std::string_view part) const {
  return FindIf(things, [part](const auto& entry) {
    return entry.second.kind == Kind::Image && HasText(entry.second.content, part);
  });
}

int Scenes::CountImages(std::string_view part) const {
  // Counts things and not different pictures: the same image added twice counts as two.
  return static_cast<int>(std::ranges::count_if(things, [part](const auto& entry) {
    return entry.second.kind == Kind::Image && HasText(entry.second.content, part);
  }));
}

int Scenes::CountFigures() const {
  // Hidden figures do not count, though they are still in the scene.
  return static_cast<int>(std::ranges::count_if(
      things, [](const auto& entry) { return entry.second.kind == Kind::Figure && entry.second.enabled; }));
}

}  // namespace perlan::standin
