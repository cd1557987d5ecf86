// What the place scripts of the city streets, halls and shops share: the passing vehicles and flash lights of their
// scenery, and the marks with which the newbie guide points the player on.
#pragma once

#include <array>

#include "client/scene/script.h"
#include "core/task/record.h"

namespace perlan::client {

inline constexpr char GUIDE_DOWN_ARROW[] = "image/ui/guide/guide_down_arrows";
inline constexpr char GUIDE_RIGHT_ARROW[] = "image/ui/guide/guide_right_arrows";
inline constexpr char GUIDE_ARROW_AIRPLANE[] = "image/ui/guide/guide_down_arrows";
inline constexpr char CAR_SOUND[] = "audio/sound/sound_outdoors_car_env";
inline constexpr char OUTDOOR_SOUND[] = "audio/sound/sound_outdoors_env";

// An object that crosses a layer again and again, with a pause between the passes.
struct PassingRow {
  int nLayer = 0;
  Point tbFrom;
  Point tbTo;
  Number nDuration = 0;  // of the move
  bool bFlip = false;
  Number nScale = 1;
  std::string sImage;
  std::optional<std::string> sSound;  // once at the start of each pass
};

// One of the places where a group's flash light may go off.
struct LightRow {
  int nLayer = 3;
  Number nScale = 1;
  Number nPosX = 0;
  Number nPosY = 0;
  std::string sImage = "image/ui/common/ani_flash_light";
};

// A frame and a text that tell the player what to do.
struct GuideText {
  std::string frame;
  Spot framePoint;
  Point frameAnchor;
  std::string text;
  Point textPoint;
};

class PlaceScript : public SceneClass {
 public:
  using SceneClass::SceneClass;

 protected:
  // The guide's step; only for a female player, unless a rule holds for either sex.
  std::optional<int> FemaleStep() const;
  int Step() const { return core.Get<core::Me>().GetGuideInfo(); }
  bool FemaleAt(std::initializer_list<int> steps) const;
  bool TaskActive(int taskId) const;
  bool HasTask(int taskId) const { return core.Get<core::Me>().GetTaskInfo(taskId) != nullptr; }
  int OpenSubTasks(int taskId) const;
  bool HasFlag(std::string_view flag) const { return core.Get<core::Me>().JudgeTaskProperty(flag).has_value(); }

  // The scroll hint. `tested`: only while no window of the feature list is open, and not twice.
  void Hint(int layer, std::optional<Number> left, std::optional<Number> right, bool tested = true);
  SceneId AddArrow(const char* image, Spot spot);
  // The one arrow of a visit that the airport list takes away while it is open.
  void FillSlot(const char* image, Spot spot);
  void EmptySlot();
  bool SlotFilled() const { return bool(slot_); }
  void ShowGuideText(const GuideText& text);
  void DeleteGuideText();
  bool GuideTextShown() const { return bool(guideFrame_); }

  // The first and the last trigger row of that kind, and all that lead to a scene.
  static TriggerRow* FirstOfType(SceneSetting& setting, std::string_view type);
  static TriggerRow* LastOfType(SceneSetting& setting, std::string_view type);
  static void LockFirstTo(SceneSetting& setting, std::string_view destination);
  static void LockAllTo(SceneSetting& setting, std::string_view destination);
  // The party trigger shows the party icon while the party ordered is held there.
  void MarkPartyVenue(SceneSetting& setting) const;
  // The job trigger leads into the studio of the job under way, when that studio is entered from here.
  void OpenJobEntry(TriggerRow* row, std::string_view street) const;
  std::optional<std::string> JobStudioScene(std::string_view street) const;

  // The scenery, started by OnEnter and ended by OnLeave.
  void StartPassing(std::vector<PassingRow> rows, std::array<int, 2> waitRange);
  void StartLights(std::vector<std::vector<LightRow>> groups);
  void StopScenery();
  void PlayAmbience(std::string_view sound);

  std::vector<PassingRow> ANIM_SETTING;

 private:
  void OnAnimTimer(int index);
  void OnLightTimer(int group);
  void ShowLight(int group);
  Number Wait() const;

  struct Passing {
    TimerId timer;
    SceneId object;
  };
  struct Light {
    TimerId timer;
    SceneId image;
  };
  std::array<int, 2> waitRange_{};
  std::vector<Passing> passing_;
  std::vector<std::vector<LightRow>> lightGroups_;
  std::vector<Light> lights_;
  std::vector<int> sounds_;
  SceneId slot_;
  SceneId guideFrame_;
  SceneId guideText_;
};

}  // namespace perlan::client
