// The limits, prices and items of favour, marriage and the wedding.
#pragma once

#include "base/number.h"

namespace perlan::core {

// A favour level shows as one heart less than its number.
inline constexpr int STAR_MAX_FAVOR_LEVEL = 7;
inline constexpr int STAR_PROPOSE_FAVOR_LEVEL = 6;
inline constexpr int STAR_MARRY_FAVOR_LEVEL = 6;
inline constexpr int STAR_DIVORCED_FAVOR_LEVEL = 4;

inline constexpr Number STAR_FRIENDLY_DIVORCE_COST_MONEY2 = 200;
inline constexpr Number STAR_FRIENDLY_DIVORCE_FAME = 2000;

inline constexpr int STAR_WEDDING_PROVENCE_PHOTO_FRAME = 3;

inline constexpr int WEDDING_CANDY_ITEM_ID = 4001;      // to give away
inline constexpr int WEDDING_CANDY_RCV_ITEM_ID = 4002;  // as a friend receives it
inline constexpr int WEDDING_CANDY_DEFAULT = 10;
inline constexpr int WEDDING_CANDY_USE_DEFAULT = 1;
inline constexpr Number WEDDING_CANDY_5_MONEY2 = 25;
inline constexpr Number WEDDING_CANDY_10_MONEY2 = 45;
inline constexpr Number WEDDING_CANDY_20_MONEY2 = 80;

}  // namespace perlan::core
