#include "core/activity/activity.h"

#include "core/rules.h"

namespace perlan::core {

void Activity::Register(Sync& sync) {
  sync.Add(action::EVENT_ACTION, this, &Activity::c2sEventAction);
  sync.Add(action::REWARD_VIP_PACK, this, &Activity::c2sRewardVipPack);
  sync.Add(action::GET_VIP_RIGHT_TICKET, this, &Activity::c2sGetVipRightTicket);
  sync.Add(action::GET_VIP_WELFARE, this, &Activity::c2sGetVipWelfare);
  sync.Add(action::REWARD_LOGIN, this, &Activity::c2sRewardLogin);
  sync.Add(action::REWARD_SIGNIN, this, &Activity::c2sRewardSignin);
  sync.Add(action::REWARD_REPLENISH, this, &Activity::c2sRewardReplenish);
  sync.Add(action::READ_BOOK, this, &Activity::c2sReadBook);
  sync.Add(action::GET_DAILY_ACTIVE_REWARD, this, &Activity::c2sGetDailyActiveReward);
  sync.Add(action::GET_STARTER_REWARD, this, &Activity::c2sGetStarterReward);
  sync.Add(action::BUY_CHAT_POP, this, &Activity::c2sBuyChatPop);
  sync.Add(action::USE_CHAT_POP, this, &Activity::c2sUseChatPop);
  sync.Add(action::GET_BOUTIQUE_ITEM, this, &Activity::c2sGetBoutiqueItem);
  sync.Add(action::REFRESH_BOUTIQUE_ITEM, this, &Activity::c2sRefreshBoutiqueItem);
  sync.Add(action::LOTTERY_QUERY_LADDER, this, &Activity::c2sLotteryQueryLadder);
  sync.Add(action::BUY_SCENE_EFFECT, this, &Activity::c2sBuySceneEffect);
  sync.Add(action::WEAR_SCENE_EFFECT, this, &Activity::c2sWearSceneEffect);
  sync.Add(action::FESTIVAL_POP, this, &Activity::c2sDoFestivalPop);
  sync.Add(action::PRESENT_CODE, this, &Activity::c2sPresentCode);
  sync.Add(action::GET_DISCOUNT_BUY, this, &Activity::c2sGetDiscountBuy);
  sync.Add(action::RANDOM_BUY, this, &Activity::c2sRandomBuy);
  sync.Add(action::JIGSAW_TABLE_CHANGE, this, &Activity::c2sJigsawTableChange);
  sync.Add(action::JIGSAW_UPDATE_PUZZLE, this, &Activity::c2sJigsawUpdatePuzzle);
  sync.Add(action::JIGSAW, this, &Activity::c2sJigsaw);
  sync.Add(action::CIRCLE_DRAW, this, &Activity::c2sCircleDraw);
  sync.Add(action::COST_LUCKY, this, &Activity::c2sCostLucky);
  sync.Add(action::GET_COST_LUCKY_ACC, this, &Activity::c2sGetCostLuckyAcc);
  sync.Add(action::LUCKY_CAT, this, &Activity::c2sLuckyCat);
  sync.Add(action::SET_BIND_TIME, this, &Activity::c2sSetBindTime);
  sync.Add(action::REPORT, this, &Activity::c2sReport);

  const auto forget = [this](auto pending) { return [this, pending] { (state().*pending).reset(); }; };
  sync.Add(message::GET_BOUTIQUE_ITEM, this, &Activity::s2cGetBoutiqueItem);
  sync.Add(message::REFRESH_BOUTIQUE_ITEM, this, &Activity::s2cGetBoutiqueItem);
  sync.Add(message::BUY_SCENE_EFFECT, this, &Activity::s2cBuySceneEffect);
  sync.Add(message::RECV_SCENE_EFFECT, this, &Activity::s2cRecvSceneEffect);
  sync.Add(message::JIGSAW, this, &Activity::s2cJigsaw);
  sync.Add(message::LOTTERY_QUERY_LADDER, this, &Activity::s2cLotteryQueryLadder, [this] { s2cLotteryQueryLadder(); });
  sync.Add(message::PRESENT_CODE, this, &Activity::s2cPresentCode, [this] { s2cPresentCode(); });
  sync.Add(message::GET_DISCOUNT_BUY, this, &Activity::s2cGetDiscountBuy, forget(&ActivityState::tbGetDiscountBuyTime));
  sync.Add(message::RANDOM_BUY, this, &Activity::s2cRandomBuy, forget(&ActivityState::tbRandomBuyRcd));
  sync.Add(message::CIRCLE_DRAW, this, &Activity::s2cCircleDraw, forget(&ActivityState::tbCircleDrawRcd));
  sync.Add(message::COST_LUCKY, this, &Activity::s2cCostLucky, forget(&ActivityState::tbCostLuckyRcd));
  sync.Add(message::LUCKY_CAT, this, &Activity::s2cLuckyCat, forget(&ActivityState::tbLuckyCatRcd));
}

void Activity::Init() {
  InitTypeProcTable();
  events_.SetEventOrder(core.settings.Rows<EventTypeRow>("/common/activity/event_type.csv"));
  settings_ = ActivitySettings::Load(core);
}

const LoginRewardSetting* Activity::GetLoginRewardSetting(int day) const { return Find(settings_.loginRewards, day); }

const VipLevelSetting* Activity::GetVipLevelSetting(int level) const { return Find(settings_.vipLevels, level); }

const VipPackSetting* Activity::GetVipPackSetting(int level) const { return Find(settings_.vipPacks, level); }

const VipWelfareSetting* Activity::GetVipWelfareSetting(int id) const { return Find(settings_.vipWelfares, id); }

const DailyActiveSetting* Activity::GetDailyActiveSetting(int id) const { return Find(settings_.dailyActives, id); }

const DailyActiveSetting* Activity::GetDailyActiveSetting(std::string_view dailyType) const {
  const auto* entry = FindIf(settings_.dailyActives, [&](const auto& row) { return row.second.type == dailyType; });
  return entry ? &entry->second : nullptr;
}

const DailyActiveReward* Activity::GetDailyActiveReward(int id) const { return Find(settings_.dailyActiveRewards, id); }

const ChatPopSetting* Activity::GetChatPopSetting(int id) const {
  return FindBy(settings_.chatPops, &ChatPopSetting::id, id);
}

const SceneEffectSetting* Activity::GetSceneEffectSetting(int id) const {
  return FindBy(settings_.sceneEffects, &SceneEffectSetting::id, id);
}

const BoutiqueItemSetting* Activity::GetBoutiqueItemSetting(int itemId) const {
  return FindBy(settings_.boutiqueItems, &BoutiqueItemSetting::item_id, itemId);
}

const FestivalActivitySetting* Activity::GetFestivalActivitySetting(TimeStamp now) const {
  return FindIf(settings_.festivals,
                [&](const auto& row) { return Time::InDuringDate(now, row.start_date, row.end_date); });
}

const JigsawSetting* Activity::GetJigsawSetting(int id) const { return Find(settings_.jigsaws, id); }

const CircleDrawSetting* Activity::GetCircleDrawSetting(int id) const { return Find(settings_.circleDraws, id); }

const CostLuckySetting* Activity::GetCostLuckySetting(int id) const { return Find(settings_.costLuckies, id); }

const std::map<int, SeriesRechargeSetting>* Activity::GetSeriesRechargeSetting(int id) const {
  return Find(settings_.seriesRecharges, id);
}

const SeriesRechargeSetting* Activity::GetSeriesRechargeSetting(int id, int day) const {
  return FindWithin(settings_.seriesRecharges, id, day);
}

std::span<const Record> Activity::GetLuckyCatChanceSetting(int id) const {
  const std::vector<Record>* rows = Find(settings_.luckyCatChances, id);
  return rows ? *rows : std::span<const Record>();
}

ActivityState& Activity::state() { return *player().activity; }
const ActivityState& Activity::state() const { return *player().activity; }

}  // namespace perlan::core
