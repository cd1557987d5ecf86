// The wedding.
#pragma once

#include "client/group.h"

namespace perlan::client {

class Wedding final : public Group {
 public:
  using Group::Group;

  bool GetSceneChange() const;
  // Clears the mark that the wedding set while taking the couple home.
  void SceneEndChange();
  // The emcee hands out the candy once the vows are said.
  bool CanRewardCandy() const;
  void StarSpeak();
  void SetWeddingFinal(bool final);
  void SetCandyCount(int count);
};

}  // namespace perlan::client
