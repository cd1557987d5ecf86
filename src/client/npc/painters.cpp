/*
 * Turns worn lists or plain image names into figure parts and hands them to a figure view or a
 * scene layer. In both painters Show, StaticShow and ShowStaticNpc build a part list and end in
 * ShowActionNpc, which does the drawing. The scene painter keeps the id and place of its one
 * figure and moves that figure until the layer changes or it is hidden. The sex that Dress stores
 * is read again when ShowCallback draws the next delay for a part.
 */
#include "client/game.h"
#include "client/npc/npc.h"
#include "core/view.h"

namespace perlan::client {
namespace {

AvatarPartList StillParts(const std::vector<std::string>& images) {
  AvatarPartList parts;
  for (const std::string& image : images) parts.push_back({image});
  return parts;
}

Pose PoseAt(const ScenePosition& place) { return {place.flip, place.zoomsize}; }

}  // namespace

AvatarPartList PaintNpcBase::Dress(core::Sex sex, const std::vector<int>& worn, Shadow shadow) {
  nSex = sex;
  Dresser& dresser = game_->Get<Npc>().GetDresser();
  AvatarPartList parts = dresser.GetExpressionImageList(worn, dresser.GetRandomExpression(), shadow == Shadow::None);
  for (host::ActionPart& part : parts) {
    // Each moving part draws its own delay, so the parts don't all start together; still parts
    // keep what the dresser gave them.
    if (part.Moves()) part.fDalay = game_->Get<Npc>().DrawExpressionDelay(sex);
  }
  return parts;
}

AvatarPartList PaintNpcBase::DressStill(core::Sex sex, const std::vector<int>& worn, Shadow shadow) {
  AvatarPartList parts = Dress(sex, worn, shadow);
  // Rebuilding a part from its still image alone drops its animation and the delay that Dress has
  // just set.
  for (host::ActionPart& part : parts) part = {part.sStaticImg};
  return parts;
}

void UiPaintNpc::Show(core::Sex sex, const std::vector<int>& worn, Shadow shadow) {
  // The callback captures the game and the view, not `this`, so replaying doesn't depend on the
  // painter staying alive.
  view_.OnAvatarActionOver(
      [game = game_, view = view_, sex](int part) { view.ResetPart(part, game->Get<Npc>().DrawExpressionDelay(sex)); });
  ShowActionNpc(Dress(sex, worn, shadow));
}

void UiPaintNpc::StaticShow(core::Sex sex, const std::vector<int>& worn, Shadow shadow) {
  ShowActionNpc(DressStill(sex, worn, shadow));
}

void UiPaintNpc::ShowStaticNpc(const std::vector<std::string>& images) { ShowActionNpc(StillParts(images)); }

void UiPaintNpc::ShowActionNpc(const AvatarPartList& parts) { view_.SetParts(parts); }

void UiPaintNpc::Hide() { view_.Clear(); }

SceneId ScenePaintNpc::Show(core::Sex sex, std::vector<int> worn, const ScenePosition& place, Shadow shadow,
                            std::optional<int> wingApart) {
  // Without a wing, or with one that isn't worn, the search ends at end() and nothing is removed.
  // The list is a copy, so the caller's outfit keeps the wing.
  if (const auto wing = wingApart ? std::ranges::find(worn, *wingApart) : worn.end(); wing != worn.end())
    worn.erase(wing);
  const AvatarPartList parts = Dress(sex, worn, shadow);
  return ShowActionNpc(parts, place, game_->Get<Npc>().DrawExpressionDelay(sex));
}

SceneId ScenePaintNpc::StaticShow(core::Sex sex, const std::vector<int>& worn, const ScenePosition& place,
                                  Shadow shadow) {
  return ShowActionNpc(DressStill(sex, worn, shadow), place);
}

SceneId ScenePaintNpc::ShowStaticNpc(const std::vector<std::string>& images, const ScenePosition& place, Number delay) {
  return ShowActionNpc(StillParts(images), place, delay);
}

SceneId ScenePaintNpc::ShowActionNpc(const AvatarPartList& parts, const ScenePosition& place, Number delay) {
  host::Scenes& stage = game_->host.scenes;
  // A figure is moved only within its layer. On a change of layer the old one is deleted and the
  // id emptied, so the branch below adds a new one.
  if (figure_.layer != place.layer) stage.DelFigure(std::exchange(figure_, {}));
  if (figure_) {
    stage.MoveFigure(figure_, {place.x, place.y});
  } else {
    figure_ = stage.AddFigure(place);
  }
  place_ = place;
  stage.SetFigureParts(figure_, parts, PoseAt(place), delay);
  return figure_;
}

SceneId ScenePaintNpc::ShowBeside(SceneId owner, Number offset, const std::vector<std::string>& images, Pose pose,
                                  Number delay) {
  // The old figure goes first because a pet figure is added anew each time. Hide also clears the
  // sex, so ShowCallback ignores this picture figure.
  Hide();
  // x and y stay at their defaults, since the offset from the owner sets the position; flip is
  // kept for placing bubbles.
  place_ = {{.layer = owner.layer}, pose.flip, pose.scale};
  figure_ = game_->host.scenes.AddPetFigure(owner, offset);
  game_->host.scenes.SetFigureParts(figure_, StillParts(images), pose, delay);
  return figure_;
}

void ScenePaintNpc::Hide() {
  game_->host.scenes.DelFigure(std::exchange(figure_, {}));
  // A part's report that arrives after this draws no new delay.
  nSex.reset();
}

void ScenePaintNpc::Appear() { game_->host.scenes.SetFigureVisible(figure_, true); }

void ScenePaintNpc::Disappear() { game_->host.scenes.SetFigureVisible(figure_, false); }

void ScenePaintNpc::ShowCallback(int part) {
  if (nSex) game_->host.scenes.ResetFigurePart(figure_, part, game_->Get<Npc>().DrawExpressionDelay(*nSex));
}

}  // namespace perlan::client
