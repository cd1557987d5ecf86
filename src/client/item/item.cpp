/*
 * Loads where each item comes from and which design maps each designer's shop makes, answers
 * lookups on that data and carries out the item actions. Register hooks up the picture callbacks
 * and message handlers; Init fills the tables and checks them against item and lesson settings,
 * which must be loaded by then. Selling, buying, using, manufacturing and exchanging post an
 * action and, once it is accepted, tell the player the result straight from the settings. Opening
 * random boxes and splitting costumes only send a request: what they yield arrives as a message,
 * whose handler refreshes an open backpack and then lists the gains in the bonus window.
 */
#include "client/item/item.h"

#include "base/error.h"
#include "client/casual_game/casual_game.h"
#include "client/game.h"
#include "client/item/ui/screens.h"
#include "client/item/windows.h"
#include "client/player/player.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "core/item/item.h"
#include "core/lottery/lottery.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr char PROVENANCE_FILE[] = "/client/item/item_provenance.csv";
constexpr char SHOP_LIST_FILE[] = "/client/manufacture_shop/manufacturelist.csv";
constexpr char SHOP_FOLDER[] = "/client/manufacture_shop/";
constexpr char PICTURE_FOLDER[] = "image/ui/item/";
constexpr int STAGE_COLUMNS = 4;
constexpr int TASK_COLUMNS = 3;

// A cell other than 1 or 2 gets the title that names both kinds of starlight, so an unexpected
// code is not reported.
std::string DivineTitle(const Value& value) {
  if (value == Value(1)) return "通过星愿获取（朦胧星光）";
  if (value == Value(2)) return "通过星愿获取（神秘星光）";
  return "星愿获取（朦胧星光和神秘星光）";
}

// An unlisted value gives an empty title, yet LoadProvenance still adds the source, so the entry
// exists without words.
std::string SplitTitle(const Value& value) {
  if (value == Value(1)) return "裁剪服饰获得。";
  if (value == Value(2)) return "裁剪5星服饰获得。";
  if (value == Value(3)) return "裁剪5至6星服饰有几率获得。";
  if (value == Value(4)) return "裁剪6至7星服饰有几率获得。";
  return "";
}

// The potion's gains for so many units, in the order the pop-up shows them.
void AddAmounts(std::vector<BonusEntry>& bonus, const core::ItemSetting& item, int count) {
  // The two fields reward_money2 and reward_money3 are shown as one Money2 entry: 5 and 3 used
  // twice give a single entry of 16.
  const std::pair<BonusType, Number> amounts[] = {
      {BonusType::Money1, item.reward_money1}, {BonusType::Money2, item.reward_money2 + item.reward_money3},
      {BonusType::Energy, item.reward_energy}, {BonusType::Fame, item.fame},
      {BonusType::Exp, item.reward_exp},       {BonusType::Fans, item.reward_fans},
  };
  for (const auto& [type, each] : amounts) {
    // A gain of zero gets no entry, so a potion that gives only energy lists only energy.
    if (each * count > 0) bonus.push_back(AmountBonus(type, each * count));
  }
}

}  // namespace

// The designs are not read here, since LoadManufactureShops fills them from the shop's own file. A
// row without a scene still loads.
void ManufactureShopRow::Describe(Fields& io) {
  io.Required("npcid", npcid);
  io.Required("name", name);
  io.Required("designer_portrait", designer_portrait);
  io.Optional("scene", scene);
}

// The callbacks capture this object, so it has to outlive the Ui, Scene and Protocol groups that
// keep them. The base version is called by name because this override replaces it; without that
// call the lottery messages would have no handler.
void Item::Register() {
  game.Get<Ui>().shared.GetItemIcon = [this](int itemId, int size) { return GetItemIcon(itemId, size); };
  game.Get<Scene>().SetItemDropPicture([this](int itemId) { return GetItemShowPic(itemId, SHOW_TYPE_DROP); });
  LotterySupport::Register();
  game.Get<Protocol>().Add(core::message::OPEN_RANDOM_BOX, [this](const core::RandomBoxReward& reward, bool accepted) {
    if (accepted) OnOpenRandomBox(reward);
  });
  game.Get<Protocol>().Add(core::message::SPLIT_COSTUME_ITEM,
                           [this](const std::vector<core::ItemStack>& pieces, bool accepted) {
                             if (accepted) OnSplitCostumeItem(pieces);
                           });
  RegisterItemScreens(game.Get<Ui>());
}

// Each loader clears or replaces its own data first, so a second Init does not double the lists.
void Item::Init() {
  LoadProvenance();
  LotterySupport::Init();
  LoadManufactureShops();
}

// Turns each filled column of a row into one source, pushed in rising priority. A row with a known
// lesson in stage_1, a divine cell of 2 and a filled dress column yields priorities 1, 3 and 7.
void Item::LoadProvenance() {
  provenance_.clear();
  core.settings.ForEachRecord(PROVENANCE_FILE, [&](const Value& cells, const Place& place) {
    const int id = Decode<int>(cells["id"], place.Member("id"));
    // The id is checked before the map is touched, so that a mistyped id is reported at its own
    // cell.
    if (!core.Get<core::Item>().GetItemSetting(id)) place.Member("id").Fail("not an item");
    // Rows that repeat an id add to the same list. A row with no filled column still creates an
    // empty list, which GetProvenance treats like a missing one.
    std::vector<ItemSource>& sources = provenance_[id];
    const auto has = [&](std::string_view column) { return !cells[column].IsNull(); };
    for (int i = 1; i <= STAGE_COLUMNS; ++i) {
      const std::string column = Text("stage_", i);
      if (!has(column)) continue;
      const int stage = Decode<int>(cells[column], place.Member(column));
      // A stage without a lesson setting is passed over silently, unlike an unknown item id. For a
      // known one the stage number is kept in the source's id, which stays 0 for the other kinds.
      const GameSetting* lesson = game.Get<CasualGame>().getGameSettings(stage);
      if (lesson) sources.push_back({SourceType::Stage, 1, Text("通过", lesson->name, "获取"), stage});
    }
    if (has("exchange")) sources.push_back({SourceType::Exchange, 2, "通过星愿兑换获取"});
    if (has("divine")) sources.push_back({SourceType::Divine, 3, DivineTitle(cells["divine"])});
    for (int i = 1; i <= TASK_COLUMNS; ++i) {
      const std::string column = Text("task_", i);
      if (has(column))
        sources.push_back({SourceType::Task, 4, Decode<std::string>(cells[column], place.Member(column))});
    }
    if (has("split")) sources.push_back({SourceType::Split, 5, SplitTitle(cells["split"])});
    if (has("random_shop")) sources.push_back({SourceType::RandomShop, 6, "通过随机商店获得。"});
    if (has("dress")) sources.push_back({SourceType::Dress, 7, "通过搭配赛获得。"});
  });
}

// Works in two steps: the list file gives the shops, then each shop's name picks the file of its
// designs. A shop named abc reads abc.csv in the shop folder.
void Item::LoadManufactureShops() {
  shops_ = core.settings.Rows<ManufactureShopRow>(SHOP_LIST_FILE);
  for (ManufactureShopRow& shop : shops_) {
    shop.designer_portrait = PICTURE_FOLDER + shop.designer_portrait;
    core.settings.ForEachPlainRow(Text(SHOP_FOLDER, shop.name, ".csv"), [&](const Value& cells, const Place& place) {
      // Only the first cell of a row is used, as the design map's id; empty rows are skipped.
      const List& row = *cells.AsList();
      if (!row.empty()) shop.designs.push_back(Decode<int>(row.front(), place));
    });
  }
}

const core::ItemSetting* Item::GetItemSetting(int itemId) const {
  return core.Get<core::Item>().GetItemSetting(itemId);
}

// Returns a copy, and puts in a stand-alone Task source when nothing is known, so a caller can
// take the first entry without a check.
std::vector<ItemSource> Item::GetProvenance(int itemId) const {
  const auto* sources = Find(provenance_, itemId);
  if (sources && !sources->empty()) return *sources;
  return {{SourceType::Task, 1, "暂时无法通过明星课堂获得"}};
}

// A photo frame takes its picture from the player's frame settings; if its frame is not set or not
// found, the item's own picture stays. The size becomes a suffix, so picture p at size 2 gives
// p_size_2.
std::string Item::GetItemIcon(int itemId, int size) const {
  const core::ItemSetting* item = GetItemSetting(itemId);
  if (!item) return "";
  std::string picture = item->pic;
  if (item->type == core::ITEM_TYPE_PHOTO_FRAME && item->photo_frame) {
    if (const core::PhotoFrameSetting* frame = core.Get<core::Player>().GetPhotoFrameSetting(*item->photo_frame))
      picture = frame->picture;
  }
  return Text(picture, "_size_", size);
}

// Sizes 1 and 2 and the drop picture are a common box, or a drawing for design maps, whatever the
// item looks like. Only SHOW_TYPE_SIZE3 shows the item's own picture, and it uses the suffix for
// size 2.
std::string Item::GetItemShowPic(int itemId, ShowType type) const {
  const core::ItemSetting* item = GetItemSetting(itemId);
  if (!item) return "";
  const bool design = item->type == core::ITEM_TYPE_DESIGN_MAP;
  switch (type) {
    case SHOW_TYPE_SIZE1:
      return design ? "image/ui/common/reward_drawing_icon_size_1" : "image/ui/common/item_box_size_1";
    case SHOW_TYPE_SIZE2:
      return design ? "image/ui/common/reward_drawing_icon_size_2" : "image/ui/common/item_box_size_2";
    case SHOW_TYPE_SIZE3:
      return item->pic + "_size_2";
    case SHOW_TYPE_DROP:
      return design ? "image/scene/obj/reward_drawing_icon_size_2" : "image/scene/obj/item_box_size_2";
  }
  return "";
}

// The first shop with the NPC wins. The pointer leads into shops_ and is void once the shops are
// loaded again.
const ManufactureShopRow* Item::GetManufactureShopInfo(int npcId) const {
  for (const ManufactureShopRow& shop : shops_) {
    if (shop.npcid == npcId) return &shop;
  }
  return nullptr;
}

// The span views the shop's own list, so it has the same lifetime as the shop row; an unknown NPC
// gives an empty span.
std::span<const int> Item::GetManufactureShopSetting(int npcId) const {
  const ManufactureShopRow* shop = GetManufactureShopInfo(npcId);
  return shop ? std::span<const int>(shop->designs) : std::span<const int>();
}

// Searches the shops in table order, so a design map listed in two shops belongs to the earlier
// one.
std::optional<int> Item::GetDesigner(int designId) const {
  for (const ManufactureShopRow& shop : shops_) {
    if (std::find(shop.designs.begin(), shop.designs.end(), designId) != shop.designs.end()) return shop.npcid;
  }
  return std::nullopt;
}

// An empty answer has two meanings: the NPC has no shop, or its row names no scene.
std::optional<std::string> Item::GetDesignerScene(int npcId) const {
  const ManufactureShopRow* shop = GetManufactureShopInfo(npcId);
  return shop ? shop->scene : std::nullopt;
}

// The setting is looked up before posting, so an unknown item is never sent, and the notice below
// can rely on it.
bool Item::SellItem(int itemId, int count) {
  const core::ItemSetting* item = GetItemSetting(itemId);
  if (!item || !game.Get<Client>().PostSync(core::action::SELL_ITEM, {.id = itemId, .count = count})) return false;
  // The cash price goes first, and diamonds are named only when sell1 is not positive. With sell1
  // at 20, selling 3 reports 60 cash.
  game.Get<Ui>().Notice("出售信息", item->sell1 > 0 ? Text("获得", "现金", item->sell1 * count)
                                                    : Text("获得", "钻石", item->sell2 * count));
  return true;
}

bool Item::BuyItem(int itemId, int count) {
  const core::ItemSetting* item = GetItemSetting(itemId);
  if (!item || !game.Get<Client>().PostSync(core::action::BUY_ITEM, {.id = itemId, .count = count})) return false;
  game.Get<Ui>().Notice("购买信息", Text("获得", item->name, "×", count));
  return true;
}

// Works out the gains on the client from the item's settings and what was owned before. Potions
// and material packs fill the bonus list; for other types it stays empty and only the notice
// appears.
bool Item::UseItem(int itemId, int count) {
  const core::ItemSetting* item = GetItemSetting(itemId);
  if (!item) return false;
  // Which reward costumes were new decides between the costume and its exchange item.
  struct Owned {
    bool adult = false;
    bool baby = false;
    bool star = false;
  };
  // Ownership has to be read before the post: afterwards a costume that was just granted would
  // look like one owned all along.
  std::vector<Owned> before;
  for (const core::PortionReward& reward : item->rewards) {
    // One entry is added per reward, even for a reward without costumes, so that before[n] matches
    // item->rewards[n] below.
    before.push_back(
        {reward.reward_costume && core.Get<core::Me>().GetCostumeStatus(*reward.reward_costume).has_value(),
         reward.reward_baby_costume && core.Get<core::Me>().GetBabyCostumeStatus(*reward.reward_baby_costume),
         reward.reward_star_costume && core.Get<core::Me>().GetStarCostumeStatus(*reward.reward_star_costume)});
  }
  if (!game.Get<Client>().PostSync(core::action::USE_ITEM, {.item_id = itemId, .item_count = count})) return false;

  std::vector<BonusEntry> bonus;
  if (item->type == core::ITEM_TYPE_PORTION) {
    AddAmounts(bonus, *item, count);
    for (int n = 0; n < Count(item->rewards); ++n) {
      const core::PortionReward& reward = item->rewards[n];
      const std::pair<std::optional<int>, bool> costumes[] = {{reward.reward_costume, before[n].adult},
                                                              {reward.reward_baby_costume, before[n].baby},
                                                              {reward.reward_star_costume, before[n].star}};
      for (const auto& [costume, owned] : costumes) {
        if (!costume) continue;
        // A costume is granted once and every further unit turns into its exchange item. Using 3
        // with an exchange count of 5 gives the costume and 10 items if it was new, or 15 items if
        // it was owned.
        int left = count;
        if (!owned) {
          bonus.push_back(CostumeBonus(*costume));
          --left;
        }
        const core::ExistExchange* exchange = core.Get<core::Lottery>().GetExistCostumeExchange(*costume);
        if (left > 0 && exchange) bonus.push_back(ItemBonus(exchange->item, exchange->count * left));
      }
      if (reward.reward_item_id) bonus.push_back(ItemBonus(*reward.reward_item_id, reward.reward_item_count * count));
    }
  } else if (item->type == core::ITEM_TYPE_STUFF_PACKGE) {
    for (const core::ItemStack& material : item->material)
      bonus.push_back(ItemBonus(material.id, material.count * count));
  }
  Ui& ui = game.Get<Ui>();
  // The callback can run after this method has returned, so it holds its own copy of the bonus
  // list. The bonus window thus follows the notice.
  game.Get<Ui>().Notice("使用信息", Text("成功使用", item->name), [&ui, bonus] {
    if (!bonus.empty()) ui.OpenWindow(UI_BONUS, {bonus});
  });
  return true;
}

// The money is checked before posting, so a player who is short never sends the request.
bool Item::Manufacture(int designId) {
  const core::ItemSetting* design = GetItemSetting(designId);
  if (!design) return false;
  if (!game.Get<Player>().CheckMoney(design->cost_money1, design->cost_money2)) return false;
  if (!game.Get<Client>().PostSync(core::action::MANUFACTURE, designId)) return false;
  Ui& ui = game.Get<Ui>();
  // The costume id is copied out so that the callback does not depend on the design pointer.
  const std::optional<int> costume = design->costume;
  game.Get<Ui>().Notice("制作", "制作成功", [&ui, costume] {
    if (costume) ui.OpenWindow(UI_BONUS, {{CostumeBonus(*costume)}});
  });
  return true;
}

// True means only that the request was accepted. The contents come to OnOpenRandomBox.
bool Item::OpenRandomBox(int itemId, int count) {
  return game.Get<Client>().PostSync(core::action::OPEN_RANDOM_BOX, {.item_id = itemId, .item_count = count},
                                     Send::Now);
}

bool Item::SplitCostumeItem(int itemId, int count) {
  return game.Get<Client>().PostSync(core::action::SPLIT_COSTUME_ITEM, {.item_id = itemId, .item_count = count},
                                     Send::Now);
}

bool Item::ExchangeItem(core::ItemType type, int goodsId, int count) {
  if (!game.Get<Client>().PostSync(core::action::EXCHANGE_ITEM, {.type = type, .id = goodsId, .count = count}))
    return false;
  const core::LotteryExchangeGoods* goods = core.Get<core::Item>().GetExchangeGoods(type, goodsId);
  // Goods without an item are a costume, shown once without the count; goods that are not found
  // are shown as an item.
  const bool costume = goods && !goods->item;
  game.Get<Ui>().OpenWindow(UI_BONUS, {{costume ? CostumeBonus(goodsId) : ItemBonus(goodsId, count)}});
  return true;
}

void Item::RefreshBackpack() {
  if (const auto backpack = game.Get<Ui>().FindOpenWindow(UI_ITEM)) backpack->RefreshCurSelItem();
}

// The backpack is refreshed first, so its counts are current beneath the bonus window. A reward
// with nothing in it opens no window.
void Item::OnOpenRandomBox(const core::RandomBoxReward& reward) {
  RefreshBackpack();
  std::vector<BonusEntry> bonus;
  if (reward.energy) bonus.push_back(AmountBonus(BonusType::Energy, *reward.energy));
  if (reward.money1) bonus.push_back(AmountBonus(BonusType::Money1, *reward.money1));
  if (reward.money2) bonus.push_back(AmountBonus(BonusType::Money2, *reward.money2));
  for (int costume : reward.costume) bonus.push_back(CostumeBonus(costume));
  for (const core::ItemStack& item : reward.item) bonus.push_back(ItemBonus(item.id, item.count));
  if (!bonus.empty()) game.Get<Ui>().OpenWindow(UI_BONUS, {bonus});
}

void Item::OnSplitCostumeItem(const std::vector<core::ItemStack>& pieces) {
  RefreshBackpack();
  std::vector<BonusEntry> bonus;
  for (const core::ItemStack& piece : pieces) bonus.push_back(ItemBonus(piece.id, piece.count));
  if (!bonus.empty()) game.Get<Ui>().OpenWindow(UI_BONUS, {bonus});
}

}  // namespace perlan::client
