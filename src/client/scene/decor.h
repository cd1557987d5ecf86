// What players add to a scene: a bought effect, and the wedding photo in the garden.
#pragma once

#include "client/npc/painters.h"
#include "client/runtime/handles.h"
#include "client/scene/component.h"

namespace perlan::core {
struct GardenVisitRecord;
}

namespace perlan::client {

class SceneDecor : public SceneComponent {
 public:
  using SceneComponent::SceneComponent;

  // A visited garden's photo hangs only once the visit has been answered, which gives it.
  void LoadWeddingPhoto(const core::GardenVisitRecord* visit = nullptr);
  void RemoveWeddingPhoto();

 protected:
  void RefreshEffect();
  void ClearEffect();

 private:
  struct Animation {
    TimerId nTimer;
    SceneId nObjId;
  };

  void ShowSceneEffect();
  void HangPhoto(int starId, const std::vector<int>& playerOutfit, const std::vector<int>& starOutfit);

  std::optional<int> NowEffectId;
  std::vector<Animation> AnimList;
  ScenePaintNpc PaintWeddingPlayer{game};
  ScenePaintNpc PaintWeddingStar{game};
  SceneId WeddingPhotoImgId;
};

}  // namespace perlan::client
