// The garden.
#pragma once

#include "client/group.h"
#include "core/garden/constants.h"
#include "core/garden/social_protocol.h"

namespace perlan::client {

// Whether the player's place in a ranking earns a reward, as the server last said.
struct GardenRankCheck {
  TimeStamp tbTime;
  std::optional<int> nRank;
};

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
  // New entries in the garden log.
  bool GetGardenRecordTimeStatus() const;
  // The cached ranking check, and the request for a new one, which goes out at most once a day.
  const GardenRankCheck* GetGardenRankReward(GardenRankType type) const;
  void CheckGardenRank(GardenRankType type);
  // The owner of the board whose message was pushed last, and the time of the own board's last message.
  std::optional<std::string> GetGardenNewChatAccount() const;
  std::optional<TimeStamp> GetLastGardenChatTime() const;
};

}  // namespace perlan::client
