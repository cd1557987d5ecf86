// The actions of the prayer. None is answered.
#pragma once

#include "base/protocol.h"

namespace perlan::core {

// Every type but the free one is a diamond prayer.
enum PrayType : int { PRAY_TYPE_FREE = 1, PRAY_TYPE_MONEY2 = 2 };

namespace action {
inline constexpr Action<PrayType> PRAY{"pray"};
inline constexpr Action<> PRAY_FINISH{"pray_finish"};
inline constexpr Action<> CHANGE_BABY_SEX{"change_baby_sex"};
}  // namespace action

}  // namespace perlan::core
