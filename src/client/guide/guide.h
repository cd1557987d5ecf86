// The new-player guide.
#pragma once

#include <span>
#include <string>

#include "client/group.h"

namespace perlan::client {

class Guide final : public Group {
 public:
  using Group::Group;

  // The tips of the loading screen: at login, and between scenes.
  std::span<const std::string> GetTips() const;
  std::span<const std::string> GetFemaleTips() const;
  std::span<const std::string> GetMaleTips() const;

  void Refresh();

  bool GuideNext();
};

}  // namespace perlan::client
