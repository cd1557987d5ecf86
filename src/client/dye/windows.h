// The windows of the dye workshop.
#pragma once

#include <functional>

#include "client/runtime/callbacks.h"
#include "client/ui/window_id.h"
#include "core/shop/settings.h"

namespace perlan::core {
struct DyeOrder;
struct RandomShopAnswer;
struct RandomShopRequest;
}  // namespace perlan::core

namespace perlan::client {

class RandomShopApi {
 public:
  virtual ~RandomShopApi() = default;

  virtual void OnRandomShop(const core::RandomShopAnswer& answer) = 0;
  // Sends a request behind the waiting screen; a refusal is told.
  virtual bool RandomShop(const core::RandomShopRequest& request) = 0;
};
inline constexpr WindowId<NoArgs, RandomShopApi> UI_RANDOM_SHOP{"UI_RANDOM_SHOP"};

class RanSeApi {
 public:
  virtual ~RanSeApi() = default;

  virtual void OnRanSe(const core::DyeOrder& answer) = 0;
};
// With the NPC whose intimacy it shows.
inline constexpr WindowId<int, RanSeApi> UI_RANSE{"UI_RANSE"};

// A sample of the dye schemes, with the copies held as the bag counted them.
struct DyeSample {
  int id = 0;
  int copies = 0;
};
struct RanseBagArgs {
  std::function<void(const DyeSample&)> fnCallback;
};
inline constexpr WindowId<RanseBagArgs> UI_RANSE_BAG{"UI_RANSE_BAG"};

class RanliaoVimApi {
 public:
  virtual ~RanliaoVimApi() = default;
  virtual void UpdateVim() = 0;
};
struct RanliaoVimArgs {
  Callback fnAdd;
};
inline constexpr WindowId<RanliaoVimArgs, RanliaoVimApi> UI_RANLIAO_VIM{"UI_RANLIAO_VIM"};

struct RanliaoBagArgs {
  std::function<void(const core::DyePowder&)> fnChoose;
};
inline constexpr WindowId<RanliaoBagArgs> UI_RANLIAO_BAG{"UI_RANLIAO_BAG"};

inline constexpr WindowId<> UI_RANSE_TUJIAN{"UI_RANSE_TUJIAN"};
inline constexpr WindowId<core::IllutrateSet> UI_DYE_REWARD{"UI_DYE_REWARD"};

}  // namespace perlan::client
