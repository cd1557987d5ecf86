// Items on the client: their pictures and sources, the designers' shops, and the item actions with what they show.
// What the fortune-card screens need comes with it.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/item/lottery_support.h"
#include "core/item/constants.h"

namespace perlan::core {
struct ItemSetting;
struct ItemStack;
struct RandomBoxReward;
}  // namespace perlan::core

namespace perlan::client {

enum ShowType { SHOW_TYPE_SIZE1 = 1, SHOW_TYPE_SIZE2, SHOW_TYPE_SIZE3, SHOW_TYPE_DROP };

enum class SourceType { Stage, Exchange, Divine, Task, Split, RandomShop, Dress };

// One way to get an item.
struct ItemSource {
  SourceType type = SourceType::Task;
  int priority = 1;
  std::string title;
  int id = 0;  // the lesson
};

struct ManufactureShopRow {
  int npcid = 0;
  std::string name;
  std::string designer_portrait;
  std::optional<std::string> scene;  // where the designer stands
  std::vector<int> designs;

  void Describe(Fields& io);
};

class Item final : public LotterySupport {
 public:
  static constexpr int SLOT = 35;
  using LotterySupport::LotterySupport;

  void Register() override;
  void Init() override;

  const core::ItemSetting* GetItemSetting(int itemId) const;
  // At least one.
  std::vector<ItemSource> GetProvenance(int itemId) const;
  // Both are empty for an unknown item.
  std::string GetItemIcon(int itemId, int size = 1) const;
  std::string GetItemShowPic(int itemId, ShowType type) const;

  const ManufactureShopRow* GetManufactureShopInfo(int npcId) const;
  // The design maps that the NPC makes.
  std::span<const int> GetManufactureShopSetting(int npcId) const;
  // The NPC whose shop makes a design map, and the scene that NPC stands in.
  std::optional<int> GetDesigner(int designId) const;
  std::optional<std::string> GetDesignerScene(int npcId) const;

  // Each gives the rule's answer, and shows nothing when that is no.
  bool SellItem(int itemId, int count);
  bool BuyItem(int itemId, int count);
  bool UseItem(int itemId, int count);
  bool Manufacture(int designId);
  bool ExchangeItem(core::ItemType type, int goodsId, int count);
  // What these two yield comes with the server's answer.
  bool OpenRandomBox(int itemId, int count);
  bool SplitCostumeItem(int itemId, int count);

 private:
  void LoadProvenance();
  void LoadManufactureShops();
  void OnOpenRandomBox(const core::RandomBoxReward& reward);
  void OnSplitCostumeItem(const std::vector<core::ItemStack>& pieces);
  void RefreshBackpack();

  std::map<int, std::vector<ItemSource>> provenance_;
  std::vector<ManufactureShopRow> shops_;
};

}  // namespace perlan::client
