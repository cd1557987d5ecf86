// The bubbles that pay small rewards in any scene. Their kinds are the features': the search, the task and the
// festival bubbles.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "client/scene/component.h"

namespace perlan::client {

inline constexpr char ICON_ENERGY[] = "image/scene/obj/img_energy_icon";
inline constexpr char ICON_MONEY1[] = "image/scene/obj/img_money1_icon";
inline constexpr char ICON_MONEY2[] = "image/scene/obj/img_money2_icon";

class BubbleKind;

// The kinds of bubble, in the order in which they take turns at a round and hear the scene's events.
enum class BubbleSlot { TASK, SEARCH, FESTIVAL };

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
  // Empty until the achievements give their badges' pictures.
  std::string GetAchievementBadge(int achievementId, int level) const;

  // The round of the kinds that take turns: task bubbles, or else search bubbles.
  void LoadScenePop();
  void ClearScenePop();

  // In a feature's Register. A slot holds one kind.
  void AddBubbleKind(BubbleSlot slot, std::unique_ptr<BubbleKind> kind);
  void SetAchievementBadge(std::function<std::string(int achievementId, int level)> picture) {
    badge_ = std::move(picture);
  }

 protected:
  void OnBubbleEvent(const host::SceneEvent& event);
  void ClearBubbles();
  void ForgetBubbles();

 private:
  void OnBadgeActionOver(SceneId object, int action);

  std::map<BubbleSlot, std::unique_ptr<BubbleKind>> kinds_;
  std::function<std::string(int, int)> badge_;
};

}  // namespace perlan::client
