// The rules of costume shops, the random shop and the dye workshop.
#pragma once

#include "core/group.h"

namespace perlan::core {

class Shop final : public Group {
 public:
  using Group::Group;

  void OnRanSeLoad(const Saved&) {}
  Value OnRanSeSave(std::optional<TimeStamp>) const { return {}; }
  void OnRanSeCaiLiaoLoad(const Saved&) {}
  Value OnRanSeCaiLiaoSave(std::optional<TimeStamp>) const { return {}; }
};

}  // namespace perlan::core
