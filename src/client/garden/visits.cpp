// Other players' gardens on the client: the visit with its help-waterings and surprise flowers, the visit lists and
// the own garden's log.
#include "client/game.h"
#include "client/garden/garden.h"
#include "client/garden/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "core/garden/garden.h"
#include "core/item/item.h"
#include "core/player/protocol.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// A reward without an item id, or with a missing or non-positive count, gives an empty list, which
// the callers take as a sign not to open the bonus window.
std::vector<BonusEntry> ItemOf(const core::VisitReward& reward) {
  if (!reward.item_id || reward.item_count.value_or(0) <= 0) return {};
  return {ItemBonus(*reward.item_id, *reward.item_count)};
}

}  // namespace

bool Garden::VisitGarden() {
  // The old record goes before the request, so GetVisitGardenInfo does not show the previous
  // garden while the answer is awaited.
  visitInfo_.reset();
  if (!visitAccount_) return false;
  return game.Get<Client>().PostSync(core::action::VISIT_GARDEN, *visitAccount_, Send::Now);
}

const core::GardenVisitRecord* Garden::GetVisitGardenInfo() const { return Peek(visitInfo_); }

// An answer for a garden that is no longer the one visited is dropped, and the visited one asked for again.
void Garden::OnVisitGarden(const core::GardenVisitRecord& record) {
  // A record without an account cannot be compared and is stored as it comes. If no garden is
  // being visited any more, VisitGarden only clears the record and asks for nothing.
  if (!record.account.empty() && record.account != visitAccount_) {
    VisitGarden();
    return;
  }
  visitInfo_ = record;
}

// The daily limit is tested before anything is posted. True means only that the request went out;
// what came of it is told in OnHelpWaterFlower.
bool Garden::HelpWaterFlower(const std::string& account, int tub) {
  if (core.Get<core::Garden>().GetGardenHelpWaterCount(game.Now()) >= core::GARGEN_MAX_HELP_WATER_COUNT) {
    game.Get<Ui>().Notice("帮助信息", "今日浇水次数已经用完，请明天再来吧！");
    return false;
  }
  return game.Get<Client>().PostSync(core::action::HELP_WATER_FLOWER, {.account = account, .tub = tub}, Send::Now);
}

void Garden::GetSurpriseFlower(const std::string& account, int tub, int flowerId) {
  if (core.Get<core::Garden>().GetGardenPickUpCount(game.Now()) >= core::GARGEN_MAX_PICK_UP_FLOWER_COUNT) {
    return game.Get<Ui>().Notice("提示", "今天采摘朋友花朵的次数已达上限，就明天再来吧！");
  }
  game.Get<Client>().PostSync(core::action::SURPRISE_FLOWER, {.account = account, .tub = tub, .flower_id = flowerId},
                              Send::Now);
}

// The quiet counterpart of the limit test in HelpWaterFlower: it shows no notice, takes a null
// plant as not waterable and leaves the plant's own state to the core.
bool Garden::CheckCanHelpWarerFlower(const core::VisitedPlant* plant, TimeStamp now) const {
  if (!plant || core.Get<core::Garden>().GetGardenHelpWaterCount(now) >= core::GARGEN_MAX_HELP_WATER_COUNT)
    return false;
  return core.Get<core::Garden>().CheckCanHelpWater(*plant, now);
}

void Garden::OnHelpWaterFlower(const core::VisitReward& reward, std::optional<core::AsyncDropId> drop) {
  // The drop is confirmed before the status is read, so an answer that reports a failure is
  // confirmed too. Without a drop, or when confirming fails, the player is told nothing.
  if (!drop || !Confirm(*drop, core::message::HELP_WATER_FLOWER.name)) return;
  if (reward.status != core::GARDEN_COMMON_SUCESS) return game.Get<Ui>().Notice("帮助信息", "这盆花暂时不需要浇水");
  if (reward.money1) game.Get<Scene>().DropObj(core::PLAYER_DROP_MONEY1, *reward.money1);
  const int left = core::GARGEN_MAX_HELP_WATER_COUNT - core.Get<core::Garden>().GetGardenHelpWaterCount(game.Now());
  game.Get<Ui>().Notice("提示",
                        Text("成功为", reward.friend_name, "浇水，赠人玫瑰，手有余香！（今日第剩余", left, "/",
                             core::GARGEN_MAX_HELP_WATER_COUNT, "次）"),
                        [&owner = game, items = ItemOf(reward)] {
                          if (!items.empty()) owner.Get<Ui>().OpenWindow(UI_BONUS, {.tbList = items});
                        });
}

void Garden::OnGetSurpriseFlower(const core::VisitReward& reward, std::optional<core::AsyncDropId> drop) {
  // As with watering, confirming comes first, then the status, then the notice with the bonus
  // window behind it.
  if (!drop || !Confirm(*drop, core::message::SURPRISE_FLOWER.name)) return;
  if (reward.status != core::GARDEN_COMMON_SUCESS) {
    return game.Get<Ui>().Notice("花园信息", "您采摘的花朵已经枯萎了，可以选择其他花朵采摘。");
  }
  const core::ItemSetting* item = reward.item_id ? core.Get<core::Item>().GetItemSetting(*reward.item_id) : nullptr;
  const int left = core::GARGEN_MAX_PICK_UP_FLOWER_COUNT - core.Get<core::Garden>().GetGardenPickUpCount(game.Now());
  game.Get<Ui>().Notice(
      "提示",
      Text("获得", reward.item_count.value_or(0), "朵", reward.friend_name, "种的", item ? item->name : std::string(),
           "\n（今日剩余", left, "/", core::GARGEN_MAX_PICK_UP_FLOWER_COUNT, "次）"),
      [&owner = game, items = ItemOf(reward)] {
        if (!items.empty()) owner.Get<Ui>().OpenWindow(UI_BONUS, {.tbList = items});
      });
}

bool Garden::QueryGardenCareList(core::GardenCareListType type) {
  return game.Get<Client>().PostSync(core::action::GARDEN_CARE_LIST, type, Send::Now);
}

const TextMap<core::GardenCareEntry>* Garden::GetGardenCareList(core::GardenCareListType type) const {
  return Find(careLists_, type);
}

// Without a type the lists of all types are dropped.
void Garden::EraseGardenCareList(std::optional<core::GardenCareListType> type) {
  if (type) {
    careLists_.erase(*type);
  } else {
    careLists_.clear();
  }
}

void Garden::OnQueryGardenCareList(const core::GardenCareList& list) {
  // An answer lacking its type or its list leaves the stored lists alone. Otherwise the new list
  // replaces the old one whole, before the open window is told to read it.
  if (!list.type || !list.list) return;
  careLists_.insert_or_assign(*list.type, *list.list);
  if (auto window = game.Get<Ui>().FindOpenWindow(UI_GARDEN_CARE)) window->GetCareList();
}

bool Garden::QueryGardenLog(const std::string& type) {
  // The cached log is dropped only once the request is out. GetGardenLog relies on this: after a
  // failed request its entry still exists.
  if (!game.Get<Client>().PostSync(core::action::GET_GARDEN_LOG, type, Send::Now)) return false;
  logs_.erase(type);
  recordTimeStatus_ = false;
  return true;
}

// A fresh log is handed out once and marked as read. The next call asks for a new one and returns
// null, so the caller has to wait for the answer and ask again. A type that was never loaded gives
// null without a request; QueryGardenLog has to be called for it.
const std::vector<core::GardenLogEntry>* Garden::GetGardenLog(const std::string& type) {
  auto found = logs_.find(type);
  if (found == logs_.end()) return nullptr;
  if (found->second.fresh) {
    found->second.fresh = false;
    return &found->second.list;
  }
  if (QueryGardenLog(type)) return nullptr;
  // Reached only when the request failed, so found still points to its entry and the old list is
  // better than none.
  return &found->second.list;
}

void Garden::OnGetGardenLog(const core::GardenLog& log) {
  if (!log.list) return;
  logs_.insert_or_assign(log.type, Cached<std::vector<core::GardenLogEntry>>{*log.list});
}

}  // namespace perlan::client
