/*
 * Keeps two decorations in step with the player's data: the worn scene effect and the wedding
 * photo. RefreshEffect compares the worn effect with NowEffectId and rebuilds only on a change,
 * with one timer per animation that later places its image. LoadWeddingPhoto picks the couple by
 * the kind of garden, and HangPhoto paints both figures and the frame.
 */
#include "client/runtime/client.h"
#include "client/runtime/timer.h"
#include "client/scene/script.h"
#include "core/garden/social_protocol.h"
#include "core/scene_effect/scene_effect.h"
#include "core/star/star.h"

namespace perlan::client {

void SceneDecor::RefreshEffect() {
  if (game.Get<Client>().IsStarterEdition()) return;
  const std::optional<int> worn = core.Get<core::SceneEffect>().GetWearSceneEffect(scene.GetCurrentScene(), game.Now());
  if (worn == NowEffectId) return;
  // ClearEffect also resets NowEffectId, so the new id can only be set after it. ShowSceneEffect
  // then reads it from there.
  ClearEffect();
  NowEffectId = worn;
  if (worn) ShowSceneEffect();
}

void SceneDecor::ShowSceneEffect() {
  const core::SceneEffectSetting* effect = core.Get<core::SceneEffect>().GetSceneEffectSetting(*NowEffectId);
  const std::vector<EffectAnimation>* rows = Find(scene.GetWorld().effectAnimations, *NowEffectId);
  if (!effect || !rows) return;
  for (const EffectAnimation& row : *rows) {
    // The index is where the push_back below will put this entry: the third row captures 2. An
    // index stays valid when the vector grows, where a reference to the entry might not.
    const auto place = [this, effect, row, index = AnimList.size()] {
      // The whole entry is replaced, so the timer that has just fired gives way to the image it
      // placed.
      AnimList[index] = {.nObjId = stage.AddImage(effect->show_effect, row)};
    };
    AnimList.push_back({.nTimer = game.Get<Timer>().SetTimer(row.delay, place)});
  }
}

void SceneDecor::ClearEffect() {
  // Timers end along with the list, because a late `place` would write through an index that no
  // longer exists. An entry still waiting for its timer has no image yet.
  for (Animation& animation : std::exchange(AnimList, {})) {
    game.Get<Timer>().EndTimer(animation.nTimer);
    stage.DelImage(animation.nObjId);
  }
  NowEffectId.reset();
}

void SceneDecor::LoadWeddingPhoto(const core::GardenVisitRecord* visit) {
  if (scene.GetCurrentScene() == OWN_GARDEN) {
    const core::WeddingProvenceInfo& wedding = core.Get<core::Me>().GetWeddingProvenceInfo();
    // The own photo needs a star who is still the married one and a kept outfit of the player. The
    // star's outfit may be missing and then counts as empty.
    if (!wedding.nStarId || wedding.nStarId != core.Get<core::Me>().GetMarriedStar() || !wedding.tbPlayerCostume)
      return;
    HangPhoto(*wedding.nStarId, *wedding.tbPlayerCostume, wedding.tbStarCostume.value_or(std::vector<int>()));
  } else if (scene.GetCurrentScene() == OTHERS_GARDEN) {
    const auto* wedding = visit ? Peek(visit->wedding_provence) : nullptr;
    if (!wedding || !wedding->star_id || wedding->player_costume.empty()) return;
    HangPhoto(*wedding->star_id, wedding->player_costume, wedding->star_costume);
  }
}

void SceneDecor::HangPhoto(int starId, const std::vector<int>& playerOutfit, const std::vector<int>& starOutfit) {
  const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(starId);
  const core::NpcSetting* npc = star ? core.Get<core::Npc>().GetNpcSetting(star->npcid) : nullptr;
  if (!npc) return;
  // The old photo goes only after the star and its NPC were found, so an unknown star leaves it
  // hanging.
  RemoveWeddingPhoto();
  const WeddingPhotoPositions& positions = scene.GetWorld().weddingPhoto;
  PaintWeddingPlayer.StaticShow(core.Get<core::Me>().GetPlayerSex(), playerOutfit, positions.player_position);
  if (star->static_npcid) {
    PaintWeddingStar.ShowStaticNpc(game.Get<Npc>().GetNpcPictures(*star->static_npcid), positions.star_position);
  } else {
    PaintWeddingStar.StaticShow(npc->sex, game.Get<Npc>().CompleteStarOutfit(*npc, starOutfit),
                                positions.star_position);
  }
  WeddingPhotoImgId = stage.AddImage("image/scene/sh_home_garden/wall_photo_frame", {1, -0.04910714285714286, 0},
                                     {.anchor = Point{0, 0}});
}

void SceneDecor::RemoveWeddingPhoto() {
  PaintWeddingPlayer.Hide();
  PaintWeddingStar.Hide();
  // The handle is emptied as it is used, so a repeated call doesn't delete the same image id
  // again.
  stage.DelImage(std::exchange(WeddingPhotoImgId, {}));
}

}  // namespace perlan::client
