// The windows of the dye workshop.
#pragma once

#include "client/ui/window_id.h"

namespace perlan::core {
struct DyeOrder;
struct RandomShopAnswer;
}  // namespace perlan::core

namespace perlan::client {

class RandomShopApi {
 public:
  virtual ~RandomShopApi() = default;

  virtual void OnRandomShop(const core::RandomShopAnswer& answer) = 0;
};
inline constexpr WindowId<NoArgs, RandomShopApi> UI_RANDOM_SHOP{"UI_RANDOM_SHOP"};

class RanSeApi {
 public:
  virtual ~RanSeApi() = default;

  virtual void OnRanSe(const core::DyeOrder& answer) = 0;
};
inline constexpr WindowId<NoArgs, RanSeApi> UI_RANSE{"UI_RANSE"};

inline constexpr WindowId<> UI_DYE_REWARD{"UI_DYE_REWARD"};
inline constexpr WindowId<> UI_RANLIAO_BAG{"UI_RANLIAO_BAG"};
inline constexpr WindowId<> UI_RANLIAO_VIM{"UI_RANLIAO_VIM"};
inline constexpr WindowId<> UI_RANSE_BAG{"UI_RANSE_BAG"};
inline constexpr WindowId<> UI_RANSE_TUJIAN{"UI_RANSE_TUJIAN"};

}  // namespace perlan::client
