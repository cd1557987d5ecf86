/*
 * Draws the bars and achievement badges that bubbles use, and passes the scene's events to the
 * registered kinds. kinds_ is a map sorted by BubbleSlot, so walking it gives the order of turns.
 * LoadScenePop picks the one kind that holds the round, while events and clean-up go through the
 * whole map. The badge animation is driven by its action ids: the end of one stage starts the next
 * or deletes the object.
 */
#include "client/scene/bubble_kinds.h"
#include "client/scene/script.h"
#include "core/achievement/record.h"

namespace perlan::client {
namespace {

// The two stages of the achievement badge.
constexpr int NORMAL_ACTION_ID = 10001;
constexpr int END_ACTION_ID = 10002;
constexpr Point BADGE_SQUASH{1, 0.9466666666666667};
constexpr Point BADGE_SINK{0, -0.01171875};
constexpr Number BADGE_SECONDS = 0.3;

}  // namespace

SceneBubbles::SceneBubbles(Game& owner, Scene& whole) : SceneComponent(owner, whole) {}

SceneBubbles::~SceneBubbles() = default;

void SceneBubbles::AddProgress(int id, const BubbleSpot& bubble, std::string_view barPicture, Number value,
                               std::vector<host::IconText> icons) {
  stage.AddProgress(id, bubble.spot,
                    {
                        .text = bubble.desc,
                        .arrowDown = bubble.pop_dir,
                        .arrowLeft = bubble.progress_dir,
                        .arrowImage = Text("image/scene/obj/img_progress_", bubble.pop_dir ? "down" : "up"),
                        .barImage = Text("image/scene/obj/", barPicture),
                        .emptyImage = "image/scene/obj/img_progress_bg_black",
                        .backgroundImage = "image/scene/obj/img_progress_bg_white",
                        .value = value,
                        .icons = std::move(icons),
                    });
}

void SceneBubbles::ShowAchievement(int achievementId, const BubbleSpot& bubble) {
  const core::AchievementRecord* record = core.Get<core::Me>().GetAchievement(achievementId);
  if (!record) return;
  Spot spot = bubble.spot;
  spot.x += bubble.progress_dir ? 0.05 : -0.05;
  const SceneId badge = stage.AddObj(GetAchievementBadge(achievementId, record->nLevel), spot);
  // The badge starts under NORMAL_ACTION_ID, whose end makes OnBadgeActionOver start the fading
  // stage. The stars below start under END_ACTION_ID and are deleted when that ends.
  stage.ScaleByObj(badge, BADGE_SQUASH, BADGE_SECONDS, NORMAL_ACTION_ID, 2);
  stage.MoveByObj(badge, BADGE_SINK, BADGE_SECONDS, NORMAL_ACTION_ID, 2);
  const SceneId stars = stage.AddObj("image/scene/achievement/show_achievement_star_ani", spot);
  stage.MoveByObj(stars, BADGE_SINK, BADGE_SECONDS, END_ACTION_ID, 3);
}

void SceneBubbles::OnBadgeActionOver(SceneId object, int action) {
  if (action == END_ACTION_ID) stage.DelObj(object);
  if (action != NORMAL_ACTION_ID) return;
  stage.ScaleByObj(object, BADGE_SQUASH, BADGE_SECONDS, END_ACTION_ID);
  stage.MoveByObj(object, BADGE_SINK, BADGE_SECONDS, END_ACTION_ID);
  stage.FadeToObj(object, 1, 0, 2 * BADGE_SECONDS, END_ACTION_ID);
}

std::string SceneBubbles::GetAchievementBadge(int achievementId, int level) const {
  return badge_ ? badge_(achievementId, level) : "";
}

void SceneBubbles::AddBubbleKind(BubbleSlot slot, std::unique_ptr<BubbleKind> kind) {
  // emplace doesn't replace a kind that is already there, and its false result is what shows that
  // the slot was taken.
  Ensure(kinds_.emplace(slot, std::move(kind)).second, "a kind of bubble was added twice");
}

// Earlier slots are asked first, even while a later kind shows bubbles. If SEARCH has bubbles and
// TASK is empty, TASK may still offer a round: SEARCH is then cleared and TASK loads. If TASK
// offers nothing, the walk reaches SEARCH and leaves its round as it is.
void SceneBubbles::LoadScenePop() {
  for (auto kind = kinds_.begin(); kind != kinds_.end(); ++kind) {
    if (!kind->second->TakesRound()) continue;
    if (!kind->second->empty()) return;
    if (!kind->second->OffersRound()) continue;
    // Only later kinds need clearing, since the earlier ones that take turns were found empty on
    // the way here.
    for (auto later = std::next(kind); later != kinds_.end(); ++later) {
      if (later->second->TakesRound()) later->second->Clear();
    }
    return kind->second->LoadRound();
  }
}

void SceneBubbles::ClearScenePop() {
  for (const auto& [slot, kind] : kinds_) {
    // Kinds that don't take turns keep their bubbles, unlike in ClearBubbles.
    if (kind->TakesRound()) kind->Clear();
  }
}

void SceneBubbles::OnBubbleEvent(const host::SceneEvent& event) {
  // The kinds don't hear of finished object actions; these drive the badges and stars alone.
  if (event.message == host::SCENE_OBJ_ACTION_OVER) return OnBadgeActionOver(event.target, event.detail);
  if (event.message == host::SCENE_IMG_ACTION_OVER) {
    for (const auto& [slot, kind] : kinds_) kind->OnImgActionOver(event.target);
    return;
  }
  // Every kind gets the event and compares the id with its own bubbles. A drag has to reach them
  // all, since each may have a bar to close.
  for (const auto& [slot, kind] : kinds_) kind->OnEvent(event);
}

void SceneBubbles::ClearBubbles() {
  for (const auto& [slot, kind] : kinds_) kind->Leave();
}

void SceneBubbles::ForgetBubbles() {
  for (const auto& [slot, kind] : kinds_) kind->Forget();
}

}  // namespace perlan::client
