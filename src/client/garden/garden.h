// The garden.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/codec.h"
#include "client/group.h"
#include "core/garden/constants.h"
#include "core/garden/protocol.h"
#include "core/garden/record.h"
#include "core/garden/social_protocol.h"

namespace perlan::client {

// Where a flowerpot of the home garden stands, with its countdown and its watering or ripe mark.
struct TubPosSetting {
  int id = 0;
  int tub_layer = 0;
  Number tub_posx = 0;
  Number tub_posy = 0;
  int countdown_layer = 0;
  Number countdown_posx = 0;
  Number countdown_posy = 0;
  int status_layer = 0;
  Number status_posx = 0;
  Number status_posy = 0;

  void Describe(Fields& io);
};

// How a flower looks now. Only an unripe flower has a countdown and may want water.
struct FlowerLook {
  core::FlowerStatus status = core::GARDEN_FLOWER_WAIT_PLANT_STATUS;
  std::string image;
  std::optional<std::string> countdown;
  std::optional<bool> needCare;  // unknown in another player's garden
};

// Whether the player's place in a ranking earns a reward, as the server last said.
struct GardenRankCheck {
  TimeStamp tbTime;
  std::optional<int> nRank;
};

class Garden final : public Group {
 public:
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;

  void CheckLevelup();
  void QueryGardenChatTime();
  std::optional<std::string> GetVisitAccount() const;
  const core::GardenVisitRecord* GetVisitGardenInfo() const;

  // Each posts at once and answers whether the rule accepted; those for all the tubs, whether any was.
  bool PlantFlower(int tub, int seedId);
  bool PlantAllFlower(int seedId);
  bool FeedFlower(int tub, int itemId);
  bool FeedAllFlower(int itemId);
  bool SendFlower(int starId, Number myPoint, int flowerId, int count);
  // New entries in the garden log.
  bool GetGardenRecordTimeStatus() const;
  // The cached ranking check, and the request for a new one, which goes out at most once a day.
  const GardenRankCheck* GetGardenRankReward(core::GardenRankType type) const;
  void CheckGardenRank(core::GardenRankType type);
  // The owner of the board whose message was pushed last, and the time of the own board's last message.
  std::optional<std::string> GetGardenNewChatAccount() const;
  std::optional<TimeStamp> GetLastGardenChatTime() const;

  // The own flowerpots. The sync and both harvests post at once; waterings wait in the queue.
  const TubPosSetting* GetTubPosSetting(int tub) const;
  FlowerLook GetFlowerStatus(const core::PlantRecord* plant, TimeStamp now, bool others) const;
  void SynchronizeFlower();
  void HarvestFlower(int tub);
  void HarvestAllFlower();
  // False when the rule refused; the watering's garden experience drops on the scene.
  bool TakeCareFlower(int tub);
  // Every planted pot that wants water; says so when none does.
  bool TakeCareAllFlower();
  // Asks whether the garden log has new entries, at most once a minute.
  void CheckGardenRecordTime();

 private:
  void OnSynchronizeFlower(const core::WateredPlants& plants, std::optional<core::AsyncDropId> drop);
  void OnHarvestFlower(const core::Harvest& harvest, std::optional<core::AsyncDropId> drop);
  void OnHarvestAllFlower(const std::vector<core::Harvest>& harvests, std::optional<core::AsyncDropId> drop);
  void OnGardenRecordTime(const std::optional<bool>& news);
  // Drops what the harvests brought and lists it in the bonus pop-up.
  void ShowHarvest(const std::vector<const core::Harvest*>& harvests);

  std::map<int, TubPosSetting> tubs_;
  std::optional<bool> recordTimeStatus_;    // the garden log has entries not seen yet
  std::optional<Number> recordCheckClock_;  // of the last question, on the local clock
};

}  // namespace perlan::client
