// Changes of scene. A change waits for its loading screen, its images and its encounter players, in any order.
#pragma once

#include <memory>

#include "client/scene/component.h"
#include "client/scene/scene_class.h"
#include "client/scene/steps.h"
#include "client/scene/windows.h"

namespace perlan::client {

inline constexpr std::string_view DEFAULT_SCENE = "sh_new_world";
inline constexpr std::string_view PRIVATE_PLANE = "airplane_home";
inline constexpr std::string_view OWN_GARDEN = "sh_home_garden";
inline constexpr std::string_view OTHERS_GARDEN = "sh_others_garden";

// The moments of a change that features take part in. Each runs its steps in the order of its enum.
// Before the scripts may refuse the change.
enum class ChangeAsked { TASK_GUIDE };
// The change passed its checks and the old scene goes: the pop-ups hold back.
enum class ChangeLeaving { NEWS, STAR, ACHIEVEMENT };
// The layout was read and the encounter players asked for, before the images are.
enum class ChangeRequested { PLAYER };
// The change was counted: GetLoadSceneCount gives it.
enum class ChangeCounted { ACHIEVEMENT, STAR };
// The new scene's images are there and it is the current scene.
enum class ChangeNamed { GUIDE };
// The last piece of work reported back; the loading screen is still up.
enum class ChangeArrived { TASK };
// The new scene's script has entered and the main screen is up: the pop-ups may come again.
enum class ChangeShown { NEWS, ACHIEVEMENT, FESTIVAL };
// The change is over.
enum class ChangeSettled { PUSH_TASK };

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

  // In a feature's Register.
  void AddStep(ChangeAsked slot, std::function<void()> step) { asked_.Add(slot, std::move(step)); }
  void AddStep(ChangeLeaving slot, std::function<void()> step) { leaving_.Add(slot, std::move(step)); }
  void AddStep(ChangeRequested slot, std::function<void(const SceneSetting&)> step) {
    requested_.Add(slot, std::move(step));
  }
  void AddStep(ChangeCounted slot, std::function<void()> step) { counted_.Add(slot, std::move(step)); }
  void AddStep(ChangeNamed slot, std::function<void()> step) { named_.Add(slot, std::move(step)); }
  void AddStep(ChangeArrived slot, std::function<void(const SceneSetting&)> step) {
    arrived_.Add(slot, std::move(step));
  }
  void AddStep(ChangeShown slot, std::function<void()> step) { shown_.Add(slot, std::move(step)); }
  void AddStep(ChangeSettled slot, std::function<void()> step) { settled_.Add(slot, std::move(step)); }
  // A feature that owns a scene says where a change to it really leads: another scene, or empty to go there.
  void AddRoute(std::string_view scene, std::function<std::string()> route);
  // While one of these holds, a change without a travel record shows the black loading screen.
  void AddRecallScreen(std::function<bool()> wanted) { recallScreens_.push_back(std::move(wanted)); }
  // Who fetches the encounter players of a scene: `download` starts it and is false when nothing went out,
  // `arrived` is true once on the frame after it ended.
  void SetEncounterSource(std::function<bool()> download, std::function<bool()> arrived);

  // The home whose decoration is being edited.
  void SetDecorate(std::optional<int> homeId) { decorating_ = homeId; }
  std::optional<int> GetDecorate() const { return decorating_; }

 protected:
  void OnPreloadImageOver();
  bool EncountersArrived() const { return encountersArrived_ && encountersArrived_(); }
  void OnEncounterDownloadOver();
  void LeaveCurrentClass();
  void ForgetScene();
  // From the entry into the game to the logout.
  void StartLoading() { inGame_ = true; }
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
  bool inGame_ = false;

  SceneSteps<ChangeAsked> asked_;
  SceneSteps<ChangeLeaving> leaving_;
  SceneSteps<ChangeRequested, const SceneSetting&> requested_;
  SceneSteps<ChangeCounted> counted_;
  SceneSteps<ChangeNamed> named_;
  SceneSteps<ChangeArrived, const SceneSetting&> arrived_;
  SceneSteps<ChangeShown> shown_;
  SceneSteps<ChangeSettled> settled_;
  TextMap<std::function<std::string()>> routes_;
  std::vector<std::function<bool()>> recallScreens_;
  std::function<bool()> downloadEncounters_;
  std::function<bool()> encountersArrived_;
};

}  // namespace perlan::client
