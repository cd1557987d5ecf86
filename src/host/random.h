// The source of all chance in the game.
#pragma once

#include <cstdint>

#include "base/number.h"

namespace perlan::host {

class Random {
 public:
  virtual ~Random() = default;

  // A fresh seed, for draws that nobody else has to repeat.
  virtual Seed MakeSeed() = 0;

  // The next draw of the sequence that `seed` stands for, which is moved on to continue it.
  // Client and game server must use the same generator.
  virtual std::uint32_t Rand(Seed& seed) const = 0;
};

}  // namespace perlan::host
