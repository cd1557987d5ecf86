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

  // Each posts at once and answers whether the rule accepted; those for all the tubs, whether any was.
  bool PlantFlower(int tub, int seedId);
  bool PlantAllFlower(int seedId);
  bool FeedFlower(int tub, int itemId);
  bool FeedAllFlower(int itemId);
  bool SendFlower(int starId, Number myPoint, int flowerId, int count);
};

}  // namespace perlan::client
