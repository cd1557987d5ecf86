// The rules of homes: buying one with its rooms, furnishing it, and how decorated it is. What concerns the besties'
// shared home is paid at once and then completed or refunded by the server's answer.
#pragma once

#include <span>

#include "core/group.h"
#include "core/home/protocol.h"
#include "core/home/record.h"
#include "core/home/settings.h"

namespace perlan::core {

// Of a home together with its rooms.
struct HomeDecoration {
  Number points = 0;
  int level = 0;
};

class Home final : public Rules<Home> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 6;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  // HOOKS

  // Homes and rooms alike.
  std::vector<int> GetHomeList() const;
  const HomeSetting* GetHomeSetting(int homeId) const;
  const HomeSetting* GetHomeSetting(std::string_view scene) const;
  const FurnitureSetting* GetFurnitureSetting(int homeId, int furnitureId) const;
  std::span<const DecorateLevel> GetDecorateLevel(int homeId) const;
  // The home and the rooms that pool their decoration points with it.
  std::vector<int> GetRelationList(int homeId) const;

  HomeDecoration GetDecoration(int homeId) const;
  // The points of all the styles that were bought for it.
  Number CountDecorate(const HomeInfo& home) const;
  std::optional<int> GetHighestHome() const;

 private:
  bool c2sBuyHome(TimeStamp now, const HomeOrder& order);
  bool c2sBuyFurniture(TimeStamp now, const FurnitureChoice& choice);
  bool c2sChangeFurniture(const FurnitureChoice& choice);
  AsyncDropId s2cBuyHome(const SharedHomeAnswer& answer);
  AsyncDropId s2cBuyFurniture(const SharedHomeAnswer& answer);
  AsyncDropId s2cChangeFurniture(const SharedHomeAnswer& answer);

  void BuyHome(const HomePurchase& purchase, TimeStamp now);
  void BuyFurniture(FurniturePurchase purchase, TimeStamp now);
  void SettleHome(const SharedHomeAnswer& answer);
  void SettleFurniture(const SharedHomeAnswer& answer);
  void TakeSharedHome(const SharedHomeAnswer& answer);
  void NoteNewLook(int homeId);
  const FurnitureSetting* FindStyle(int homeId, int pos, int style) const;

  HomeState& state();
  const HomeState& state() const;

  std::map<int, HomeSetting> settings_;
};

}  // namespace perlan::core
