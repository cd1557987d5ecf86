/*
 * Keeps each tapped bubble in one of two states: shown, as an entry of PopTable, or open as a bar,
 * as the copy in HitPop. Expand takes it from the first to the second and Collapse brings it back,
 * while Fill, Animate and CountHit work on the open copy. A running fill reaches the script
 * through EndFill, either on the host's report or because Collapse closes the bar early. The
 * invite and the badges keep their own state beside this.
 */
#include "client/scene/tap_bubbles.h"

#include "client/game.h"
#include "client/scene/scene.h"
#include "core/achievement/record.h"
#include "core/me/me.h"
#include "core/view.h"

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
  PopTable.insert_or_assign(bubble.id, std::move(bubble));
}

void TapBubbles::Hide(int id) {
  const TapBubble* bubble = Find(id);
  if (!bubble) return;
  stage_.DelPop({bubble->place.spot.layer, id});
  PopTable.erase(id);
}

void TapBubbles::HideAll() {
  while (!PopTable.empty()) Hide(PopTable.begin()->first);
}

void TapBubbles::Expand(int id) {
  if (!Find(id)) return;
  Collapse();
  // Looked up again because Collapse can run the script's OnFillEnd, which may redraw or remove
  // bubbles and leave an earlier pointer dangling.
  const TapBubble* bubble = Find(id);
  if (!bubble) return;
  HitPop = *bubble;
  script_.DrawBar(*HitPop);
  Hide(id);
}

void TapBubbles::Reopen() {
  if (!HitPop) return;
  // An entry that a redraw put in the table replaces the held copy, count included; without one
  // the old copy is drawn again.
  if (const TapBubble* fresh = Find(HitPop->id)) HitPop = *fresh;
  script_.DrawBar(*HitPop);
  Hide(HitPop->id);
}

void TapBubbles::HideProgress() {
  if (!HitPop) return;
  stage_.DelProgress(BarId());
  HitPop.reset();
  filling_ = false;
}

void TapBubbles::Collapse() {
  if (!HitPop) return;
  if (filling_) EndFill(true);
  if (!HitPop) return;
  const TapBubble bubble = *HitPop;
  HideProgress();
  Show(bubble);
}

void TapBubbles::Fill(Number seconds) {
  if (!HitPop) return;
  // The count rises first, so the second of four taps runs the bar to 2 / 4 = 0.5.
  ++HitPop->nHitNum;
  filling_ = true;
  stage_.SetProgress(BarId(), HitPop->Fill(), seconds);
}

void TapBubbles::Animate(Number fraction, Number seconds) {
  if (!HitPop) return;
  filling_ = true;
  stage_.SetProgress(BarId(), fraction, seconds);
}

void TapBubbles::CountHit() {
  if (!HitPop) return;
  ++HitPop->nHitNum;
  // A redraw may have put the bubble back in the table; counting there too keeps Reopen from
  // restoring the old count.
  if (const auto shown = PopTable.find(HitPop->id); shown != PopTable.end()) ++shown->second.nHitNum;
}

bool TapBubbles::OnFillOver(SceneId bar) {
  // A late report of a fill that Collapse has already ended finds filling_ false and is not taken.
  if (!filling_ || !IsOpen(bar)) return false;
  EndFill(false);
  return true;
}

void TapBubbles::EndFill(bool barClosing) {
  // Cleared before the callback, so that a Collapse from inside it doesn't end the same fill
  // twice. The script gets a copy, since it may cause HitPop to be reset. Callers must have
  // checked that a bar is open.
  filling_ = false;
  const TapBubble bubble = *HitPop;
  script_.OnFillEnd(bubble, barClosing);
}

std::optional<Number> TapBubbles::FirstTapCash(Number cashPerTap) const {
  if (!FirstTap() || cashPerTap <= 0) return std::nullopt;
  return cashPerTap * HitPop->nHitMax;
}

void TapBubbles::ShowInvite(const core::FigurePosition& place, std::string_view picture) {
  if (invite_) return;
  stage_.AddPop(INVITE_POP_ID, place, {std::string(picture), Text(picture, "_hl")}, {place.flip, place.zoomsize});
  invite_ = place;
}

void TapBubbles::HideInvite() {
  if (!invite_) return;
  stage_.DelPop({invite_->layer, INVITE_POP_ID});
  invite_.reset();
}

void TapBubbles::ShowBadgeOf(const Game& game, const core::PopSetting* row, const BubbleSpot& place) {
  const core::AchievementRecord* record =
      row && row->achievement ? game.core.Get<core::Me>().GetAchievement(*row->achievement) : nullptr;
  if (record) ShowBadge(game.Get<Scene>().GetAchievementBadge(*row->achievement, record->nLevel), place);
}

void TapBubbles::ShowBadge(std::string_view picture, const BubbleSpot& place) {
  Spot spot = place.spot;
  spot.x += place.progress_dir ? BADGE_BESIDE : -BADGE_BESIDE;
  const SceneId badge = stage_.AddObj(picture, spot);
  stage_.ScaleByObj(badge, BADGE_SQUASH, BADGE_SECONDS, NORMAL_ACTION_ID, 2);
  stage_.MoveByObj(badge, BADGE_SINK, BADGE_SECONDS, NORMAL_ACTION_ID, 2);
  const SceneId stars = stage_.AddObj("image/scene/achievement/show_achievement_star_ani", spot);
  stage_.MoveByObj(stars, BADGE_SINK, BADGE_SECONDS, END_ACTION_ID, 3);
  AchievementObjs.insert(badge);
  AchievementObjs.insert(stars);
}

bool TapBubbles::OnObjActionOver(SceneId object, int action) {
  if (!AchievementObjs.contains(object)) return false;
  // The badge starts with NORMAL_ACTION_ID and gets its closing stage here; the stars start with
  // END_ACTION_ID, so their first report deletes them.
  if (action == NORMAL_ACTION_ID) {
    stage_.ScaleByObj(object, BADGE_SQUASH, BADGE_SECONDS, END_ACTION_ID, 1);
    stage_.MoveByObj(object, BADGE_SINK, BADGE_SECONDS, END_ACTION_ID, 1);
    stage_.FadeToObj(object, 1, 0, 2 * BADGE_SECONDS, END_ACTION_ID);
  } else {
    stage_.DelObj(object);
    AchievementObjs.erase(object);
  }
  return true;
}

// Makes no stage calls, unlike HideAll and HideProgress: it only drops the records.
void TapBubbles::Forget() {
  PopTable.clear();
  HitPop.reset();
  filling_ = false;
  AchievementObjs.clear();
  invite_.reset();
}

}  // namespace perlan::client
