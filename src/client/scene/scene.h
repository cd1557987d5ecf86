// The world. `Scene` is one face over components that each own their state; what stands in a scene is in them.
#pragma once

#include "client/scene/bubbles.h"
#include "client/scene/decor.h"
#include "client/scene/dialogs.h"
#include "client/scene/drops.h"
#include "client/scene/figures.h"
#include "client/scene/loader.h"
#include "client/scene/pass.h"
#include "client/scene/registry.h"
#include "client/scene/travel.h"
#include "client/scene/triggers.h"

namespace perlan::client {

// What features do in every frame of a scene, once its script, its pass and its effect have had theirs.
enum class SceneFrame { BEE };

class Scene final : public Group,
                    public SceneRegistry,
                    public SceneLoader,
                    public SceneFigures,
                    public SceneTriggers,
                    public SceneTravel,
                    public SceneBubbles,
                    public SceneDrops,
                    public SceneDialogs,
                    public SceneDecor,
                    public ScenePass {
 public:
  static constexpr int SLOT = 11;
  explicit Scene(Game& owner);
  using SceneDialogs::AddStep;
  using SceneLoader::AddStep;
  using SceneRegistry::AddStep;
  using SceneTravel::AddStep;

  void Register() override;
  // In a feature's Register.
  void AddStep(SceneFrame slot, std::function<void()> step) { frame_.Add(slot, std::move(step)); }
  // Who answers the host's reward messages: the pick of a reward, its flight, and the pick of them all.
  void SetRewardHandler(std::function<void(const host::RewardEvent& event)> handler) { rewards_ = std::move(handler); }
  // Whether the scene is that of the date under way.
  void SetDateScene(std::function<bool(std::string_view scene)> isDate) { dateScene_ = std::move(isDate); }
  // Who points at the scene that the guide leads to: the arrow that the lists take away, and the scene.
  void SetSceneGuide(std::function<void()> delArrow, std::function<std::optional<std::string>()> nextScene) {
    delGuideArrow_ = std::move(delArrow);
    guideNextScene_ = std::move(nextScene);
  }
  // Empty unless the guide leads somewhere; asking takes the guide's arrow away.
  std::optional<std::string> GetGuideNextScene() { return guideNextScene_ ? guideNextScene_() : std::nullopt; }
  void Init() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;
  void Refresh() override;

  // The host's entries.
  void OnMessage(const host::SceneEvent& event);
  void OnRewardMessage(const host::RewardEvent& event);

  // Forgets and removes everything of the current scene.
  void ClearScene();

  std::string GetRankImg(std::optional<int> rank, int size = 1) const;
  std::string GetVipImg(std::optional<int> level, int size = 2) const;

  // Party-club scenes: a host's home, its venue, or either.
  bool IsHomeBeeScene() const;
  bool IsHoldBeeScene() const;
  bool IsBeeScene() const { return IsHomeBeeScene() || IsHoldBeeScene(); }
  // That of the date under way.
  bool IsDateScene() const;
  bool IsDressScene() const;
  bool IsBestieScene() const;
  bool IsBestieHome() const;

  // These go to the current scene's script.
  void RefreshBeeMember();
  void RefreshDressNpc();
  void BestieAnimation(int kind, std::function<void()> done);
  void EndJob();
  void EndEstimate();
  void RefreshJobPop();
  void CareStarReward(const core::CareStarItem& item);
  std::optional<FuncPos> GetLuckyCatFuncPos() const;
  // The answer to the dye workshop's materials, which waited behind the waiting screen.
  void OnRanSeCaiLiao(const core::RanliaoAnswer& answer);

 private:
  void Dispatch(const host::SceneEvent& event, SceneClass& script);
  void OnAnyTriggerTouched(SceneId trigger);
  void OnNpcActionOver(SceneId figure, int part, SceneClass& script);
  void OnNpcChatTouched(SceneId figure, SceneClass& script);
  void OnSceneListTouched(SceneId list, int row, SceneClass& script);

  SceneSteps<SceneFrame> frame_;
  std::function<void(const host::RewardEvent&)> rewards_;
  std::function<bool(std::string_view)> dateScene_;
  std::function<void()> delGuideArrow_;
  std::function<std::optional<std::string>()> guideNextScene_;

  // Each base has these two of its own.
  Game& game = Group::game;
  const core::View& core = Group::core;
};

}  // namespace perlan::client
