#include "client/scene/tap_bubbles.h"

namespace perlan::client {
namespace {

// The badge's two stages; the scene's own closing animations use other ids.
constexpr int NORMAL_ACTION_ID = 1;
constexpr int END_ACTION_ID = 2;
constexpr Point BADGE_SQUASH{1, 0.9466666666666667};
constexpr Point BADGE_SINK{0, -0.01171875};
constexpr Number BADGE_SECONDS = 0.3;
constexpr Number BADGE_BESIDE = 0.05;

}  // namespace

void TapBubbles::Show(TapBubble bubble) {
  if (bubble.Done()) return;
  stage_.AddPop(bubble.id, bubble.place.spot, {bubble.picture});
  shown_.insert_or_assign(bubble.id, std::move(bubble));
}

void TapBubbles::Hide(int id) {
  const TapBubble* bubble = Find(id);
  if (!bubble) return;
  stage_.DelPop({bubble->place.spot.layer, id});
  shown_.erase(id);
}

void TapBubbles::HideAll() {
  while (!shown_.empty()) Hide(shown_.begin()->first);
}

void TapBubbles::Expand(int id) {
  if (!Find(id)) return;
  Collapse();
  const TapBubble* bubble = Find(id);
  if (!bubble) return;
  open_ = *bubble;
  script_.DrawBar(*open_);
  Hide(id);
}

void TapBubbles::Reopen() {
  if (!open_) return;
  if (const TapBubble* fresh = Find(open_->id)) open_ = *fresh;
  script_.DrawBar(*open_);
  Hide(open_->id);
}

void TapBubbles::CloseBar() {
  if (!open_) return;
  stage_.DelProgress(BarId());
  open_.reset();
  filling_ = false;
}

void TapBubbles::Collapse() {
  if (!open_) return;
  if (filling_) EndFill(true);
  if (!open_) return;
  const TapBubble bubble = *open_;
  CloseBar();
  Show(bubble);
}

void TapBubbles::Fill(Number seconds) {
  if (!open_) return;
  ++open_->nHitNum;
  filling_ = true;
  stage_.SetProgress(BarId(), open_->Fill(), seconds);
}

bool TapBubbles::OnFillOver(SceneId bar) {
  if (!filling_ || !IsOpen(bar)) return false;
  EndFill(false);
  return true;
}

void TapBubbles::EndFill(bool barClosing) {
  filling_ = false;
  const TapBubble bubble = *open_;
  script_.OnFillEnd(bubble, barClosing);
}

void TapBubbles::ShowBadge(std::string_view picture, const BubbleSpot& place) {
  Spot spot = place.spot;
  spot.x += place.progress_dir ? BADGE_BESIDE : -BADGE_BESIDE;
  const SceneId badge = stage_.AddObj(picture, spot);
  stage_.ScaleByObj(badge, BADGE_SQUASH, BADGE_SECONDS, NORMAL_ACTION_ID, 2);
  stage_.MoveByObj(badge, BADGE_SINK, BADGE_SECONDS, NORMAL_ACTION_ID, 2);
  const SceneId stars = stage_.AddObj("image/scene/achievement/show_achievement_star_ani", spot);
  stage_.MoveByObj(stars, BADGE_SINK, BADGE_SECONDS, END_ACTION_ID, 3);
  badges_.insert(badge);
  badges_.insert(stars);
}

bool TapBubbles::OnObjActionOver(SceneId object, int action) {
  if (!badges_.contains(object)) return false;
  if (action == NORMAL_ACTION_ID) {
    stage_.ScaleByObj(object, BADGE_SQUASH, BADGE_SECONDS, END_ACTION_ID);
    stage_.MoveByObj(object, BADGE_SINK, BADGE_SECONDS, END_ACTION_ID);
    stage_.FadeToObj(object, 1, 0, 2 * BADGE_SECONDS, END_ACTION_ID);
  } else {
    stage_.DelObj(object);
    badges_.erase(object);
  }
  return true;
}

void TapBubbles::Forget() {
  shown_.clear();
  open_.reset();
  filling_ = false;
  badges_.clear();
}

}  // namespace perlan::client
