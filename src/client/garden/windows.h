// The windows of the garden.
#pragma once

#include <optional>
#include <string>

#include "client/ui/window_id.h"

namespace perlan::client {

struct GardenChatArgs {
  std::string sAccount;  // the board's owner
};
inline constexpr WindowId<GardenChatArgs> UI_GARDENCHAT{"UI_GARDENCHAT"};
inline constexpr WindowId<> UI_GARDENWHISPER{"UI_GARDENWHISPER"};
inline constexpr WindowId<> UI_GARDEN_CARE{"UI_GARDEN_CARE"};
inline constexpr WindowId<> UI_GARDEN_EXCHANGE{"UI_GARDEN_EXCHANGE"};
inline constexpr WindowId<> UI_GARDEN_LOG{"UI_GARDEN_LOG"};
inline constexpr WindowId<> UI_GARDEN_ORDER{"UI_GARDEN_ORDER"};
inline constexpr WindowId<> UI_GARDEN_RANK{"UI_GARDEN_RANK"};
inline constexpr WindowId<> UI_GARDEN_SHOP{"UI_GARDEN_SHOP"};
// This week's guardian stars, or last week's; the callback runs when the player closes the screen.
struct GardenStarArgs {
  std::optional<bool> bLastWeek;
  std::optional<int> nStarId;  // selected once the list is built
  Callback fnCallback;
};
inline constexpr WindowId<GardenStarArgs> UI_GARDEN_STAR{"UI_GARDEN_STAR"};
inline constexpr WindowId<> UI_GARDEN_STAR_RANK{"UI_GARDEN_STAR_RANK"};

}  // namespace perlan::client
