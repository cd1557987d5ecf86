#include "client/achievement/achievement.h"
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

void BubbleKind::OnEvent(const host::SceneEvent& event) {
  const int id = event.target.id;
  if (event.message == host::SCENE_DRAGGING_BEGIN) CloseBar();
  if (event.message == host::SCENE_POP_PROGRESS_TOUCHED && hit_ == id) OnBarTouched(id);
  if (event.message == host::SCENE_PROCESS_SCROLL_OVER && hit_ == id) EndFill();
  if (event.message == host::SCENE_POP_TOUCHED && hit_ != id && bubbles_.contains(id)) {
    CloseBar();
    if (bubbles_.contains(id)) ShowBar(*(hit_ = id));
  }
}

// A fill that is cut short still counts, since its tap did.
void BubbleKind::CloseBar() {
  EndFill();
  if (!hit_) return;
  stage.DelProgress(IdOf(*std::exchange(hit_, std::nullopt)));
  ShowBubbles();
}

void BubbleKind::EndFill() {
  if (std::exchange(filling_, false)) OnFillEnd(*hit_);
}

void BubbleKind::Fill(int id, Number value, Number seconds) {
  filling_ = true;
  stage.SetProgress(IdOf(id), value, seconds);
}

void BubbleKind::Add(int id, Bubble bubble) {
  stage.AddPop(id, bubble.place.spot, {bubble.picture});
  bubbles_.insert_or_assign(id, std::move(bubble));
}

void BubbleKind::Remove(int id) {
  if (hit_ == id) hit_.reset();
  stage.DelProgress(IdOf(id));
  bubbles_.erase(id);
}

void BubbleKind::ShowBubbles() {
  for (const auto& [id, bubble] : bubbles_) {
    if (id != hit_) stage.AddPop(id, bubble.place.spot, {bubble.picture});
  }
}

void BubbleKind::HideBubbles() {
  for (const auto& [id, bubble] : bubbles_) stage.DelPop(IdOf(id));
}

void BubbleKind::Clear() {
  filling_ = false;
  HideBubbles();
  while (!empty()) Remove(bubbles_.begin()->first);
}

SceneBubbles::SceneBubbles(Game& owner, Scene& whole)
    : SceneComponent(owner, whole),
      search_(std::make_unique<SearchBubbles>(owner, whole)),
      task_(std::make_unique<TaskBubbles>(owner, whole)),
      festival_(std::make_unique<FestivalBubbles>(owner, whole)) {}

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
  const core::AchievementRecord* record = core.me.GetAchievement(achievementId);
  if (!record) return;
  Spot spot = bubble.spot;
  spot.x += bubble.progress_dir ? 0.05 : -0.05;
  const SceneId badge = stage.AddObj(game.achievement.GetAchievePictures(achievementId, record->nLevel), spot);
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

void SceneBubbles::LoadScenePop() {
  if (!task_->empty()) return;
  TaskPops pops = game.task.LoadTaskPop();
  if (pops.pops.empty()) return search_->LoadSearch();
  search_->Clear();
  task_->Load(std::move(pops));
}

void SceneBubbles::ClearScenePop() {
  task_->Clear();
  search_->Clear();
}

void SceneBubbles::LoadFestivalPop() { festival_->Load(); }

void SceneBubbles::OnBubbleEvent(const host::SceneEvent& event) {
  if (event.message == host::SCENE_OBJ_ACTION_OVER) return OnBadgeActionOver(event.target, event.detail);
  if (event.message == host::SCENE_IMG_ACTION_OVER) return festival_->OnImgActionOver(event.target);
  search_->OnEvent(event);
  task_->OnEvent(event);
  festival_->OnEvent(event);
}

void SceneBubbles::ClearBubbles() {
  ClearScenePop();
  search_->ForgetSpots();
  festival_->Clear();
}

void SceneBubbles::ForgetSearchTimes() { search_->ForgetTimes(); }

}  // namespace perlan::client
