// Changes of scene. A change waits for its loading screen, its images and its encounter players, in any order.
#pragma once

#include <memory>

#include "client/scene/component.h"
#include "client/scene/scene_class.h"
#include "client/scene/windows.h"

namespace perlan::client {

inline constexpr std::string_view DEFAULT_SCENE = "sh_new_world";
inline constexpr std::string_view PRIVATE_PLANE = "airplane_home";
inline constexpr std::string_view OWN_GARDEN = "sh_home_garden";
inline constexpr std::string_view OTHERS_GARDEN = "sh_others_garden";

class SceneLoader : public SceneComponent {
 public:
  using SceneComponent::SceneComponent;

  // Refused while another change is under way. With a flight record the travel screen covers it.
  void LoadScene(std::string_view name, std::optional<FlightRecord> flight = {});
  bool IsLoading() const { return Loading; }
  // While the loading screen still has to stay up.
  bool GetLoadingSceneCartoon() const { return LoadingSceneCartoon; }
  int GetLoadSceneCount() const { return LoadSceneCount; }

  // Empty from the start of a change until the new scene's images are there.
  const std::string& GetCurrentScene() const { return current_; }
  // This visit's copy. Until the new scene's images are there it is still the last one's; null before the first.
  SceneSetting* GetCurrentSetting() { return CurrentSetting ? &*CurrentSetting : nullptr; }
  const SceneSetting* GetCurrentSetting() const { return Peek(CurrentSetting); }
  // Null during a change.
  std::shared_ptr<SceneClass> GetCurrentClass() const { return script_; }
  // The horizontal distance between the player and a star who follows.
  Number GetFollowStarOffset(int layer) const;

  // From 19:00 to 07:00 in UTC+8.
  bool isReplaceTime(TimeStamp time) const;

  // The home whose decoration is being edited.
  void SetDecorate(std::optional<int> homeId) { decorating_ = homeId; }
  std::optional<int> GetDecorate() const { return decorating_; }

 protected:
  void OnPreloadImageOver();
  void OnEncounterDownloadOver();
  void LeaveCurrentClass();
  void ForgetScene();
  void StopLoading();

 private:
  struct PendingScene {
    const SceneSetting* setting = nullptr;
    std::shared_ptr<SceneClass> tbScene;
    std::vector<SceneLayout> tbLayout;
  };

  const SceneSetting* Route(std::string_view name);
  bool IsTaskDone(int taskId) const;
  void LeaveFor(const SceneSetting& target);
  void ShowLoadingScreen(const std::string& target);
  void ShowTravelScreen(FlightRecord flight);
  void OnLoadingScreenDone();
  void RequestLoadScene(const SceneSetting& target, std::shared_ptr<SceneClass> script);
  std::vector<std::string> GetProLoadImgList() const;
  void LoadCurrentScene();
  void AddCount() { ++LoadingCounter; }
  void SubtractCount();
  void FinishChange();
  void PlayMusic(const std::optional<std::string>& music);

  std::string current_;
  std::shared_ptr<SceneClass> script_;
  std::optional<SceneSetting> CurrentSetting;
  std::optional<PendingScene> SceneInfo;
  WindowKey loadingScreen_;
  TimerId LoadingRecallTimer;
  int LoadingCounter = 0;
  int LoadSceneCount = 0;
  bool Loading = false;
  bool LoadingSceneCartoon = false;
  bool awaitsEncounters_ = false;
  bool awaitsImages_ = false;
  std::optional<std::string> music_;
  std::optional<int> decorating_;
};

}  // namespace perlan::client
