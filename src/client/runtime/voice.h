// The voiced lines of stars and NPCs, one at a time.
#pragma once

#include <optional>
#include <string_view>

#include "client/group.h"

namespace perlan::client {

class Voice final : public Group {
 public:
  static constexpr int SLOT = 2;
  using Group::Group;

  // A line without a clip leaves the last one playing.
  void Play(std::optional<std::string_view> clip);
  void Stop();

 private:
  std::optional<int> playing_;
};

}  // namespace perlan::client
