// The windows of the garden.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/time_stamp.h"
#include "client/ui/window_id.h"

namespace perlan::client {

// A guardian star as its screen lists it, handed on to the fan ranking and to the gift of flowers.
struct GardenStarInfo {
  int nStarId = 0;
  int nNpcId = 0;
  std::string sName;
  int nRank = 1;
  std::string sDesc;
  std::string sPicture;
  std::vector<std::string> tbVoice;
  Number nMyPoint = 0;
  Number nTotalPoint = 0;
  int nIndex = 0;  // in the order of the settings
  bool bEvent = false;
  std::optional<std::string> nTopAccount;  // the best fan
  Number nTopPoint = 0;
  std::string sTopName;
  std::optional<std::string> sOwnerAccount;  // whom the star guards
  std::string sOwnerName;
  std::optional<TimeStamp> tbTime;
};

struct GardenChatArgs {
  std::string sAccount;                     // the board's owner
  std::optional<std::string> sLastAccount;  // the board to go back to
};
class GardenChatApi {
 public:
  virtual ~GardenChatApi() = default;
  virtual void UpdateMsgList() = 0;
};
inline constexpr WindowId<GardenChatArgs, GardenChatApi> UI_GARDENCHAT{"UI_GARDENCHAT"};

struct GardenWhisperArgs {
  std::string sAccount;
  std::string sHostName;
  std::optional<std::string> sLastAccount;
};
inline constexpr WindowId<GardenWhisperArgs> UI_GARDENWHISPER{"UI_GARDENWHISPER"};

class GardenCareApi {
 public:
  virtual ~GardenCareApi() = default;
  virtual void GetCareList() = 0;
};
inline constexpr WindowId<NoArgs, GardenCareApi> UI_GARDEN_CARE{"UI_GARDEN_CARE"};
inline constexpr WindowId<> UI_GARDEN_EXCHANGE{"UI_GARDEN_EXCHANGE"};
inline constexpr WindowId<> UI_GARDEN_LOG{"UI_GARDEN_LOG"};

class GardenOrderApi {
 public:
  virtual ~GardenOrderApi() = default;
  virtual void GetOrderList() = 0;
};
inline constexpr WindowId<NoArgs, GardenOrderApi> UI_GARDEN_ORDER{"UI_GARDEN_ORDER"};

struct GardenRankArgs {
  std::optional<int> nPage;  // 1 for the popularity
  bool bLastDay = false;
};
inline constexpr WindowId<GardenRankArgs> UI_GARDEN_RANK{"UI_GARDEN_RANK"};

struct GardenShopArgs {
  std::optional<int> nPage;  // from 0: seeds, garden items, flowerpots, special goods, chat bubbles
};
inline constexpr WindowId<GardenShopArgs> UI_GARDEN_SHOP{"UI_GARDEN_SHOP"};

// This week's guardian stars, or last week's; the callback runs when the player closes the screen.
struct GardenStarArgs {
  std::optional<bool> bLastWeek;
  std::optional<int> nStarId;  // selected once the list is built
  Callback fnCallback;
};
class GardenStarApi {
 public:
  virtual ~GardenStarApi() = default;
  virtual void RefreshStarList() = 0;
};
inline constexpr WindowId<GardenStarArgs, GardenStarApi> UI_GARDEN_STAR{"UI_GARDEN_STAR"};

struct GardenStarRankArgs {
  GardenStarInfo tbStar;
  bool bLastWeek = false;
  Callback fnCallback;
};
inline constexpr WindowId<GardenStarRankArgs> UI_GARDEN_STAR_RANK{"UI_GARDEN_STAR_RANK"};

}  // namespace perlan::client
