// The windows of the children.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/ui/window_id.h"
#include "core/constants.h"

namespace perlan::client {

// The use type of the member list of the bestie photo, which dresses the player's own child and gets the outfit back.
inline constexpr int USE_TYPE_BESTIE_PHOTO = 1;

// The child's wardrobe and make-up room. In a magazine shoot they dress the child beside the player's outfit, and
// hand both back to the player's screen that opened them.
struct BabyAvatarArgs {
  core::Sex nSex = core::PLAYER_FEMALE;
  std::optional<int> nPage;  // the make-up room's
  bool bEstimate = false;
  std::optional<std::vector<int>> tbBabyWearing;
  std::optional<std::vector<int>> tbPlayerWearing;
  std::optional<WindowKey> sUi;
  std::optional<int> nType;
  std::function<void(const std::optional<std::vector<int>>&)> fnCallback;
};
inline constexpr WindowId<BabyAvatarArgs> UI_BABYAVATAR{"UI_BABYAVATAR"};
inline constexpr WindowId<BabyAvatarArgs> UI_BABYAVATARDIY{"UI_BABYAVATARDIY"};
struct ChangeBabyNameArgs {
  core::Sex nSex = core::PLAYER_FEMALE;
  std::function<void(const std::string& name)> fnCallback;  // with the name that was sent
};
inline constexpr WindowId<ChangeBabyNameArgs> UI_CHANGE_BABYNAME{"UI_CHANGE_BABYNAME"};
// The star classroom, on one grown child's skills.
struct StarLessonArgs {
  core::Sex nSex = core::PLAYER_FEMALE;
};
inline constexpr WindowId<StarLessonArgs> UI_STARLESSON{"UI_STARLESSON"};

}  // namespace perlan::client
