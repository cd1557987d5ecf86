// The actions and messages of magazine shoots.
#pragma once

#include <cmath>
#include <optional>

#include "base/protocol.h"
#include "core/avatar/constants.h"

namespace perlan::core {

enum EstimateTip : int { ESTIMATE_MORE_TIPS = 1, ESTIMATE_MOST_TIPS };

// An enum over int can also hold numbers without a name, such as 0 or 3, so a tip has to be tested
// before use.
constexpr bool IsValid(EstimateTip tip) { return tip == ESTIMATE_MORE_TIPS || tip == ESTIMATE_MOST_TIPS; }

struct ShootOutfit {
  WornList wearing;
  // Unset means that no such outfit was sent, which is not the same as an empty one.
  std::optional<WornList> baby_wearing;

  void Describe(auto& io) {
    io.Required("wearing", wearing);
    io.Optional("baby_wearing", baby_wearing);
  }
};

struct EstimateReward {
  int nStar = 0;
  Number nEnergy = 0;
  Number nMoney1 = 0;
  Number nMoney2 = 0;
  Number nFame = 0;
  std::optional<Number> nAdviserReward;  // the fraction by which an academy adviser raises the fame

  // A raised fame is rounded up: 25 with a fraction of 0.1 makes 27.5 and gives 28. Without an
  // adviser the fame is returned as it is.
  Number FameWithBonus() const { return nAdviserReward ? std::ceil(nFame * (1 + *nAdviserReward)) : nFame; }

  void Describe(auto& io) {
    io.Required("nStar", nStar);
    io.Optional("nEnergy", nEnergy);
    io.Optional("nMoney1", nMoney1);
    io.Optional("nMoney2", nMoney2);
    io.Optional("nFame", nFame);
    io.Optional("nAdviserReward", nAdviserReward);
    io.Check(nEnergy >= 0, "nEnergy", "negative");
    io.Check(nMoney1 >= 0, "nMoney1", "negative");
    io.Check(nMoney2 >= 0, "nMoney2", "negative");
    // Tests the raised fame, so both of its parts must be read first; a fraction that drives it to
    // infinity is refused even when nFame itself is finite.
    io.Check(FameWithBonus() >= 0 && std::isfinite(FameWithBonus()), "nFame", "out of range");
  }
};

namespace action {
inline constexpr Action<> DEPOSIT_ESTIMATE{"deposit_estimate"};
// The int is the theme id, as it is for QUICK_ESTIMATE.
inline constexpr Action<int> ORDER_ESTIMATE{"order_estimate"};
inline constexpr Action<> READ_ESTIMATE_TIP{"read_estimate_tip"};
inline constexpr Action<> QUIT_ESTIMATE{"quit_estimate"};
inline constexpr Action<ShootOutfit> DO_ESTIMATE{"do_estimate"};
inline constexpr Action<> END_ESTIMATE{"end_estimate"};
inline constexpr Action<int> QUICK_ESTIMATE{"quick_estimate"};
inline constexpr Action<EstimateTip> BUY_ESTIMATE_TIP{"buy_estimate_tip"};
}  // namespace action

namespace message {
inline constexpr Message<EstimateReward> END_ESTIMATE{"end_estimate"};
inline constexpr Message<EstimateReward> QUICK_ESTIMATE{"quick_estimate"};
}  // namespace message

}  // namespace perlan::core
