// The windows of the wardrobe, the make-up room and the saved outfits.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "client/group.h"
#include "client/ui/window_id.h"
#include "core/avatar/constants.h"

namespace perlan::client {

// The grown child that joins a magazine shoot.
struct ShootChild {
  std::optional<core::Sex> nSex;            // absent: no child takes part
  std::optional<core::WornList> tbWearing;  // absent: what the child wears now
};

struct AvatarArgs {
  bool bEstimate = false;                   // dressing for the shoot in progress, which never changes what is worn
  std::optional<core::WornList> tbWearing;  // absent: what the player wears now
  ShootChild tbBaby;
};
inline constexpr WindowId<AvatarArgs> UI_AVATAR{"UI_AVATAR"};
inline constexpr WindowId<AvatarArgs> UI_AVATARDIY{"UI_AVATARDIY"};

// What is selected at first. Slots count from 1; the special suits before them have the numbers 0 and below.
struct SuitArgs {
  std::optional<int> nSlot;
  std::optional<int> nSpecialId;
};
inline constexpr WindowId<SuitArgs> UI_SUIT{"UI_SUIT"};

// In place of an outfit slot: what else the editor can work on.
inline constexpr int SUIT_POS_SPECIAL = 0;
inline constexpr int SUIT_POS_DRESS_CONTEST = -1;
inline constexpr int SUIT_POS_CALLBACK = -2;

struct SuitEditArgs {
  core::WornList tbWearing;
  int nSelectedPos = SUIT_POS_CALLBACK;
  std::optional<int> nSpecialId;
  // Gets the outfit when it is saved, and nothing whenever one of the two screens closes before that.
  std::function<void(const std::optional<core::WornList>&)> fnCallback;
};
inline constexpr WindowId<SuitEditArgs> UI_SUIT_AVATAR{"UI_SUIT_AVATAR"};
inline constexpr WindowId<SuitEditArgs> UI_SUIT_AVATARDIY{"UI_SUIT_AVATARDIY"};

struct WearingBaby {
  core::Sex sex = core::PLAYER_FEMALE;
  core::WornList wearing;
};

// Another player's outfit.
struct WearingArgs {
  core::WornList wearing;
  std::vector<WearingBaby> baby;
  std::optional<WindowKey> sLastUI;  // closed while the viewer shows
  Callback fnReopen;                 // opens it again
};
inline constexpr WindowId<WearingArgs> UI_WEARING{"UI_WEARING"};

}  // namespace perlan::client
