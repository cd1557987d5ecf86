/*
 * Carries out the player's purchases and the server's grants. A purchase first checks everything
 * that can refuse it, then takes the payment, and only after that hands over the goods, updates
 * the spending record and writes the log, so a refusal leaves nothing half done. The server's
 * notices change nothing at once: they queue an asynchronous drop and return its id, and the
 * effect comes when the drop's function runs.
 */
#include "core/baby/baby.h"
#include "core/guide/constants.h"
#include "core/item/item.h"
#include "core/money_history/money_history.h"
#include "core/news/record.h"
#include "core/player/player.h"
#include "core/player/player_rules.h"
#include "core/rules.h"
#include "core/star/constants.h"

namespace perlan::core {

bool PlayerRules::c2sBuyPhotoFrame(TimeStamp now, int frameId) {
  const PhotoFrameSetting* frame = core().Get<Player>().GetPhotoFrameSetting(frameId);
  // An unknown frame or one already owned is refused before anything is paid.
  if (!frame || Contains(player().tbPhotoFrame.tbList, frameId)) return false;

  // This one frame is paid for through TakeWeddingPhotoFrame, not with money, so its price is 0
  // whatever its setting says.
  const bool fromWedding = frameId == STAR_WEDDING_PROVENCE_PHOTO_FRAME;
  const Number price = fromWedding ? 0 : frame->cost_money3;
  if (!(fromWedding ? core().Get<Me>().TakeWeddingPhotoFrame() : core().Get<Me>().CostMoney3(price))) return false;

  core().Get<Me>().AddPhotoFrame(frameId);
  // Only a frame paid for with money is put on at once, brings fame and counts as spending. One
  // with price 0 is just added.
  if (price > 0) {
    core().Get<Me>().WearPhotoFrame(frameId);
    core().Get<Me>().AddFame(frame->Fame());
    core().Get<MoneyHistory>().UpdateSpendingRecord({.money3 = price}, now);
  }
  core().RecordLog("buy_photo_frame", {{"photo_frame", frameId}, {"money3", price}});
  return true;
}

// Adds the frames that belong to items the player holds. The items are not used up here, and
// finding none is still a success.
bool PlayerRules::c2sSyncPhotoFrame() {
  for (const ItemSetting* item : core().Get<Item>().GetItemSettingByType(ITEM_TYPE_PHOTO_FRAME)) {
    if (item->photo_frame && core().Get<Me>().GetItemCount(item->id) > 0)
      core().Get<Me>().AddPhotoFrame(*item->photo_frame);
  }
  return true;
}

bool PlayerRules::c2sExtendAlbum(TimeStamp now) {
  // The limit is tested before the payment, so a player with a full album is not charged.
  if (core().Get<Me>().GetAlbumCount() >= PLAYER_ALBUM_MAX_PHOTO ||
      !core().Get<Me>().CostMoney3(ALBUM_EXTEND_COST_MONEY3))
    return false;
  core().Get<Me>().AddBuyAlbumCount();
  core().Get<MoneyHistory>().UpdateSpendingRecord({.money3 = ALBUM_EXTEND_COST_MONEY3}, now);
  core().RecordLog("extend_album", {{"album_extend_count", player().tbBaseAttrib.nAlbumExtendCount},
                                    {"money3", ALBUM_EXTEND_COST_MONEY3}});
  return true;
}

bool PlayerRules::c2sBuyScene(TimeStamp now, const SceneOrder& order) {
  const ScenePriceSetting* offer = core().Get<Player>().GetScenePriceSetting(order.scene);
  // Refuses a scene already bought, one without an offer, and one whose price or fame is not
  // positive. The null test must precede the reads of offer.
  if (core().Get<Me>().GetCostMoneyScene(order.scene) || !offer || offer->money2 <= 0 || offer->fame <= 0) return false;
  const std::optional<Spent> spent = core().Get<Me>().CostMoney(0, offer->money2, now);
  if (!spent) return false;

  // The fame comes when the player clears the news.
  core().Get<Me>().AddNews({.nType = NEWS_SCENE, .nSceneId = order.scene, .nFame = offer->fame});
  // The payment may be made up of money2 and money3, so the record and the log take the amounts
  // from spent, not from the offer.
  core().Get<MoneyHistory>().UpdateSpendingRecord(*spent, now);
  player().tbCostMoneyScene.insert(order.scene);
  core().RecordLog("buy_scene", {{"scene", order.scene}, {"money2", spent->money2}, {"money3", spent->money3}});
  return true;
}

bool PlayerRules::c2sSetNixaAudit(TimeStamp now) {
  core().Get<Me>().SetGuideInfo(GUIDE_FINISHED);
  core().Get<Me>().SetTaskProperty("new_task_award", now);
  core().Get<Me>().MoveToScene(std::string(NIXA_AUDIT_SCENE));
  return true;
}

AsyncDropId PlayerRules::s2cSystemReward(const SystemReward& reward) {
  // The reward is captured by value, because the function may run long after the message is gone.
  return core().Get<Me>().AddAsyncDrop("system_reward", [this, reward] {
    GrantSystemReward(reward);
    return true;
  });
}

void PlayerRules::GrantSystemReward(const SystemReward& reward) {
  if (reward.money1) core().Get<Me>().AddMoney1(*reward.money1);
  if (reward.money2) core().Get<Me>().AddMoney2(*reward.money2);
  if (reward.energy) core().Get<Me>().AddEnergy(*reward.energy, true, reward.cur_time);
  if (reward.costume) core().Get<Me>().AddCostume(*reward.costume);
  if (reward.item) core().Get<Me>().AddItem(reward.item->id, reward.item->count);
  if (reward.baby_costume) core().Get<Baby>().AddBabyCostume(*reward.baby_costume);

  // The six plain parts are listed whether present or not, while the item's two entries are merged
  // in only when there is an item to read them from.
  Record entry{{"name", reward.name},     {"money1", reward.money1},   {"money2", reward.money2},
               {"energy", reward.energy}, {"costume", reward.costume}, {"baby_costume", reward.baby_costume}};
  if (reward.item) entry.Merge({{"item_id", reward.item->id}, {"item_count", reward.item->count}});
  core().RecordLog("system_reward", std::move(entry));
}

AsyncDropId PlayerRules::s2cCheckAuditor(const Value& verdict) {
  // The verdict is reduced to a boolean now, but bAuditor changes only when the drop runs.
  return core().Get<Me>().AddAsyncDrop("check_auditor", [this, isAuditor = verdict.IsSet()] {
    player().bAuditor = isAuditor;
    return true;
  });
}

}  // namespace perlan::core
