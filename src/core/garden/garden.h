// The rules of the garden: flowerpots, help in other players' gardens, orders, guardian stars, and the requests for
// visits, the log, the ranks and the message boards. What is left to chance the server decides in its answers.
#pragma once

#include <memory>
#include <span>

#include "core/garden/protocol.h"
#include "core/garden/record.h"
#include "core/garden/settings.h"
#include "core/group.h"
#include "core/item/constants.h"
#include "core/shared/level_progress.h"

namespace perlan::core {

struct ItemSetting;

class Garden final : public Rules<Garden> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 37;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  const std::vector<FlowerpotSetting>& GetFlowerpotSetting() const { return settings_.flowerpots; }
  const FlowerpotSetting* GetFlowerpotSetting(int pos) const;
  std::optional<Number> GetGardenMaxExp(int level) const;
  LevelProgress GetGardenLevelByExp(Number exp) const;
  const std::map<int, GardenOrderSetting>& GetGardenOrderSetting() const { return settings_.orders; }
  const GardenOrderSetting* GetGardenOrderSetting(int id) const;
  const std::map<int, GardenExchangeSetting>& GetGardenExchangeSetting() const { return settings_.GardenExchangeList; }
  const GardenExchangeSetting* GetGardenExchangeSetting(int itemId) const;
  const std::map<int, GardenStarSetting>& GetGardenStarSetting() const { return settings_.stars; }
  const GardenStarSetting* GetGardenStarSetting(int starId) const;
  const std::vector<StarExchangeSetting>& GetStarExchangeList() const { return settings_.StarExchangeList; }
  // The first row that matches any of the order's ids.
  const StarExchangeSetting* GetStarExchangeList(const StarExchangeOrder& order) const;
  std::span<const HelpWaterRewardSetting> GetHelpWaterRewardSetting() const { return settings_.helpWaterRewards; }
  std::span<const SeedExtraRewardSetting> GetSeedExtraRewardSetting(int seedId) const;

  // The seconds of growth that a plant still lacks; it is ripe once they are below 0.
  Number GetGrowTimeLeft(const PlantRecord& plant, TimeStamp now) const;
  bool CheckFlowerIsRipe(const PlantRecord& plant, TimeStamp now) const;
  bool CheckNeedTakeCare(const PlantRecord& plant, TimeStamp now) const;

  bool CheckCanHelpWater(const VisitedPlant& plant, TimeStamp now) const;
  // The whole seconds until the player may water that pot again. A replanting ends the wait.
  Number GetHelpWaterCD(std::string_view account, int tub, TimeStamp now,
                        std::optional<TimeStamp> plantTime = {}) const;
  int GetGardenHelpWaterCount(TimeStamp now) const;
  int GetGardenPickUpCount(TimeStamp now) const;

  // Whether the type has no order, or its order has run out.
  bool IsOrderDue(const GardenOrderType& type, TimeStamp now) const;
  // What the server rolls against, for the previous order's draw counter.
  Number GetOrderTotalChance(int type, int times) const;

  // The guardian star, until the guardian week turns.
  std::optional<int> GetFollowStar(TimeStamp now) const;
  Number GetSendFlowerPoint(int starId, int flowerId, int count) const;

 private:
  bool c2sPlantFlower(TimeStamp now, const PlantOrder& order);
  bool c2sPlantAllFlower(TimeStamp now, const PlantAllOrder& order);
  bool c2sTakeCareFlower(TimeStamp now, int tub);
  bool c2sFeedFlower(TimeStamp now, const FertilizeOrder& order);
  bool c2sHarvestFlower(TimeStamp now, int tub);
  bool c2sHarvestAllFlower(TimeStamp now);
  AsyncDropId s2cHarvestFlower(std::shared_ptr<Harvest> harvest);
  std::optional<AsyncDropId> s2cHarvestAllFlower(const std::vector<Harvest>& harvests);
  bool DoneHarvest(Harvest& harvest);
  bool DoneHarvestAll(const std::vector<Harvest>& harvests);
  void Reap(int tub, const Harvest& harvest, TimeStamp requestTime);
  bool MayUseTub(int tub) const;
  PlantRecord* PlantIn(int tub);

  bool c2sHelpWaterFlower(TimeStamp now, const VisitedPot& pot);
  bool c2sSurpriseFlower(TimeStamp now);
  bool c2sSynchronizeFlower();
  AsyncDropId s2cHelpWaterFlower(const VisitReward& reward);
  AsyncDropId s2cSurpriseFlower(const VisitReward& reward);
  AsyncDropId s2cSynchronizeFlower(const WateredPlants& plants);
  bool DoneHelpWater(const VisitReward& reward);
  bool DoneSurprise(const VisitReward& reward);
  bool DoneSynchronize(const WateredPlants& plants);
  bool GiveBackPick();

  bool c2sRefreshGardenOrder(TimeStamp now, const OrderRefresh& request);
  bool s2cRefreshGardenOrder(const OrderRoll& roll);
  bool c2sFinishGardenOrder(TimeStamp now, const FinishedOrder& request);
  std::optional<Record> PayForRefresh(const GardenOrderType& type, TimeStamp time);
  GardenOrderRecord DrawOrder(int type, int times, Number roll) const;
  std::vector<const GardenOrderSetting*> OpenOrders(int type) const;
  bool CanFinishOrder(const GardenOrderSetting& setting, TimeStamp now) const;

  bool c2sSendFlower(TimeStamp now, const FlowerGift& gift);
  bool c2sGardenStar(const GardenStarQuery& query);
  bool s2cGardenStar();
  bool c2sStarFollow(TimeStamp now, int starId);
  bool s2cStarFollow(const StarFollowAnswer& answer);
  bool c2sStarUnfollow(TimeStamp now);
  bool c2sGardenStarExchange(const StarExchangeOrder& order);

  bool c2sVisitGarden();
  bool s2cVisitGarden();
  bool c2sQueryGardenCareList(TimeStamp now, GardenCareListType type);
  bool s2cQueryGardenCareList();
  bool c2sGetGardenLog(TimeStamp now, const std::string& type);
  bool s2cGetGardenLog(const GardenLog& log);
  bool c2sGetGardenRank(TimeStamp now, const GardenRankQuery& query);
  AsyncDropId s2cGetGardenRank(const GardenRank& rank);
  bool c2sSendGardenChat(TimeStamp now, const GardenChatPost& post);
  bool s2cSendGardenChat(const GardenChatReceipt& receipt);
  bool c2sClearGardenChat(const GardenChatRemoval& removal);
  bool s2cQueryGardenChat(const GardenChatBoard& board);

  void RegisterFlowerpots(Sync& sync);
  void RegisterHelp(Sync& sync);
  void RegisterOrders(Sync& sync);
  void RegisterStars(Sync& sync);
  void RegisterVisits(Sync& sync);

  bool IsUnlocked() const;
  const ItemSetting* ItemOfType(int itemId, ItemType type) const;
  // Moves a daily count on to the day of `now`, when that is a later one.
  static void TurnDay(int& count, std::optional<TimeStamp>& day, TimeStamp now);
  GardenState& state();
  const GardenState& state() const;
  GardenRecord& garden() { return state().tbGardenInfo; }
  const GardenRecord& garden() const { return state().tbGardenInfo; }

  GardenSettings settings_;
};

}  // namespace perlan::core
