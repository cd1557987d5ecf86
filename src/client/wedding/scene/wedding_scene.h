// The class of the wedding scenes: the wedding star stands at its place, answers the emcee's vows with three lines,
// and the last one marries the couple and takes them to the highest home, after the candy in the third wedding.
#pragma once

#include <memory>

#include "client/npc/dialogue.h"
#include "client/scene/scene_class.h"

namespace perlan::client {

class NpcObject;
class Scene;

class WeddingScene final : public SceneClass {
 public:
  using SceneClass::SceneClass;

  void OnSpecialize(SceneSetting& setting) override;
  void OnEnter() override;
  void OnRefresh() override;
  bool OnNpcChatTouched(SceneId figure) override;

 private:
  Dialogue StarLine(int page);
  // The last step: the candy first in the third wedding, then the marriage and the way home.
  AfterRow OnEndDialog();

  std::shared_ptr<NpcObject> StarNpc;
};

void RegisterWeddingScene(Scene& scene);

}  // namespace perlan::client
