// The current player's side of the bestie tree and album.
#pragma once

#include <limits>

#include "core/group.h"

namespace perlan::core {

enum BestieCareType : int;
struct BestieRecord;

struct BestieCaresLeft {
  int left = std::numeric_limits<int>::max();
  std::optional<int> daily;  // absent when there is no limit
};

class MeBestie : public Rules<MeBestie, CorePart> {
 public:
  using Rules::Rules;

  BestieCaresLeft BestieCareTreeLeftCount(TimeStamp now, BestieCareType type) const;
  // A negative amount takes back a care that the server refused.
  void BestieCareTreeAddCount(TimeStamp now, BestieCareType type, int amount);

  // Whether the background is free, or bought by the pair, if there is one.
  bool GetBestiePhotoBg(int backgroundId, const BestieRecord* pair) const;
};

}  // namespace perlan::core
