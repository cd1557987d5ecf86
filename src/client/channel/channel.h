// Chat channels and the marquee.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/group.h"
#include "common/filter.h"

namespace perlan::client {

class Channel final : public Group {
 public:
  using Group::Group;

  void Init() override;

  // The first banned entry in a name, or nothing when it passes.
  std::optional<std::string> CheckNameFilter(std::string_view name) const;
  // The name with one "*" for each banned character.
  std::string MaskNameFilter(std::string_view name) const;
  // Without its line breaks.
  static std::string FilterReturn(std::string_view text);

  void CheckFixedTimeWelfare();

 private:
  FilterDictionary nameDictionary_;
};

}  // namespace perlan::client
