// The wedding: who leads the vows in each wedding scene, and the steps that the emcee, the wedding scene, the scene
// loader and the home scene hand to each other. The steps last for the app's run, across logins and scenes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/number.h"
#include "client/group.h"
#include "client/scene/settings.h"

namespace perlan::client {

class Wedding final : public Group {
 public:
  static constexpr int SLOT = 28;
  using Group::Group;

  void Register() override;
  void Init() override;

  const NpcRow* GetEmcee(std::string_view scene) const;

  // After the vows the star is to show its bubble.
  void StarSpeak() { StarSpeak_ = true; }
  void ResetStarSpeak() { StarSpeak_ = false; }
  bool CanStarSpeak() const { return StarSpeak_; }

  // The couple is on the way home.
  void SceneBeginChange() { SceneChange = true; }
  // Clears the mark that the wedding set while taking the couple home.
  void SceneEndChange() { SceneChange = false; }
  bool GetSceneChange() const { return SceneChange; }

  // The emcee hands out the candy once the vows are said.
  void SetRewardCandy(bool able) { AbleRewardCandy = able; }
  bool CanRewardCandy() const { return AbleRewardCandy; }
  void SetWeddingFinal(bool final) { WeddingFinal = final; }
  bool GetWeddingFinal() const { return WeddingFinal; }
  void SetCandyCount(std::optional<int> count) { CandyCount = count; }
  std::optional<int> GetCandyCount() const { return CandyCount; }

  // The candy for free (0) or more of it for diamonds; the rule's answer.
  bool RewardCandy(Number price);

 private:
  std::map<std::string, NpcRow, std::less<>> emcees_;
  bool StarSpeak_ = false;
  bool SceneChange = false;
  bool AbleRewardCandy = false;
  bool WeddingFinal = false;
  std::optional<int> CandyCount;
};

}  // namespace perlan::client
