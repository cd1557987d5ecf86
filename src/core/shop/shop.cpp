/*
 * Connects the shop to the rest of the game: it routes requests and answers to their handlers,
 * loads the settings and converts the player's records to and from saves. The random shop, the
 * dyeing marks and the workshop are saved separately, each with its own pair of load and save
 * methods. They all work on the ShopState that belongs to the player.
 */
#include "core/shop/shop.h"

#include "core/rules.h"

namespace perlan::core {
namespace {

// Wraps the record to give it the save's field names, such as dailyMoneyRefresh without the final
// s. Changing one would lose that field from existing saves.
struct SavedRandomShop {
  RandomShopRecord shop;

  void Describe(auto& io) {
    io.Optional("dailyMoneyRefresh", shop.nDailyMoneyRefreshs);
    io.Optional("sellItems", shop.tbSellItems);
    io.Optional("timeSpan", shop.tbTimeSpan);
    io.Optional("selfRefreshTime", shop.tbSelfRefreshTime);
  }
};

// Marks are saved as objects with an id, not as bare numbers.
struct SavedMark {
  int id = 0;

  void Describe(auto& io) { io.Required("id", id); }
};

struct SavedDyeing {
  std::vector<SavedMark> biaojilist;
  std::vector<SavedMark> tujianlist;

  void Describe(auto& io) {
    io.Optional("biaojilist", biaojilist);
    io.Optional("tujianlist", tujianlist);
  }
};

}  // namespace

void Shop::Register(Sync& sync) {
  sync.Add(action::SHOP_BUY, this, &Shop::c2sBuyGoods);
  sync.Add(action::RANSE_CAILIAO, this, &Shop::c2sRanSeCaiLiao);
  sync.Add(action::RANSE, this, &Shop::c2sRanSe);
  sync.Add(action::RANSE_TUJIAN, this, &Shop::c2sRanSeTuJian);
  sync.Add(action::RANDOM_SHOP, this, &Shop::c2sRandomShop);
  // An answer that can't be read doesn't tell which request it was for.
  sync.Add(message::RANSE_CAILIAO, this, &Shop::s2cRanSeCaiLiao, [this] { state().dyeRequests = {}; });
  // Clears all five flags, or the unanswered request would stay blocked.
  sync.Add(message::RANDOM_SHOP, this, &Shop::s2cRandomShop, [this] { state().randomShopRequests = {}; });
  // Needs no such reset, since dyeing has no busy flag in ShopState.
  sync.Add(message::RANSE, this, &Shop::s2cRanSe);
}

void Shop::Init() { settings_ = ShopSettings::Load(core()); }

void Shop::OnLoad(const Saved& saved) {
  // If nothing can be read, the state stays as it was.
  if (const auto read = saved.Read<SavedRandomShop>()) state().tbRandomShop = read->shop;
}

Value Shop::OnSave(std::optional<TimeStamp>) const {
  const RandomShopRecord* shop = GetRandomShopInfo();
  return shop ? Encode(SavedRandomShop{*shop}) : Value();
}

void Shop::OnRanSeLoad(const Saved& saved) {
  const SavedDyeing marks = saved.ReadOrEmpty<SavedDyeing>();
  // Inserting into a set drops repeated ids, but marks already in the state remain.
  for (const SavedMark& mark : marks.biaojilist) state().tbRanSe.tbCostCostume.insert(mark.id);
  for (const SavedMark& mark : marks.tujianlist) state().tbRanSe.tbRanseTuJian.insert(mark.id);
}

Value Shop::OnRanSeSave() const {
  SavedDyeing marks;
  for (const int id : state().tbRanSe.tbCostCostume) marks.biaojilist.push_back({id});
  for (const int id : state().tbRanSe.tbRanseTuJian) marks.tujianlist.push_back({id});
  return Encode(marks);
}

void Shop::OnRanSeCaiLiaoLoad(const Saved& saved) { state().tbRanseCailiao = saved.ReadOrEmpty<DyeWorkshopRecord>(); }

Value Shop::OnRanSeCaiLiaoSave() const { return Encode(GetRanSeCaiLiao()); }

ShopState& Shop::state() { return *player().shop; }
const ShopState& Shop::state() const { return *player().shop; }

}  // namespace perlan::core
