// The garden.
#pragma once

#include "client/group.h"
#include "core/garden/social_protocol.h"

namespace perlan::client {

class Garden final : public Group {
 public:
  using Group::Group;

  void CheckLevelup();
  void QueryGardenChatTime();
  std::optional<std::string> GetVisitAccount() const;
  const GardenVisitRecord* GetVisitGardenInfo() const;
};

}  // namespace perlan::client
