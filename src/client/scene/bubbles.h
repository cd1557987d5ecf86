// The bubbles that pay small rewards in any scene: search, task and festival bubbles.
#pragma once

#include <memory>

#include "client/scene/component.h"

namespace perlan::client {

inline constexpr char ICON_ENERGY[] = "image/scene/obj/img_energy_icon";
inline constexpr char ICON_MONEY1[] = "image/scene/obj/img_money1_icon";
inline constexpr char ICON_MONEY2[] = "image/scene/obj/img_money2_icon";

class BubbleKind;
class FestivalBubbles;
class SearchBubbles;
class TaskBubbles;

// Where a bubble stands and what its bar says. Any bubble's settings row is one.
struct BubbleSpot {
  template <class Row>
  BubbleSpot(const Row& row) : spot(row), desc(row.desc), pop_dir(row.pop_dir), progress_dir(row.progress_dir) {}

  Spot spot;
  std::string desc;
  bool pop_dir;       // points down
  bool progress_dir;  // the bar's arrow is on its left
};

class SceneBubbles : public SceneComponent {
 public:
  SceneBubbles(Game& owner, Scene& whole);
  ~SceneBubbles();

  // For scripts' own bubbles too. `barPicture` is a name below "image/scene/obj/".
  void AddProgress(int id, const BubbleSpot& bubble, std::string_view barPicture, Number value,
                   std::vector<host::IconText> icons = {});
  // The badge that pops up beside a finished bubble, when the player has that achievement.
  void ShowAchievement(int achievementId, const BubbleSpot& bubble);

  // Task bubbles, or else search bubbles.
  void LoadScenePop();
  void ClearScenePop();
  void LoadFestivalPop();

 protected:
  void OnBubbleEvent(const host::SceneEvent& event);
  void ClearBubbles();
  void ForgetSearchTimes();

 private:
  void OnBadgeActionOver(SceneId object, int action);

  std::unique_ptr<SearchBubbles> search_;
  std::unique_ptr<TaskBubbles> task_;
  std::unique_ptr<FestivalBubbles> festival_;
};

}  // namespace perlan::client
