/*
 * Sells, receives and expires scene effects, held in the player's activity state as two maps: end
 * time by effect id, and worn effect id by scene. A purchase for oneself and a received gift both
 * run through AddSceneEffect and then WearSceneEffect, in that order, since wearing needs an end
 * time on record. A purchase for someone else only charges and rewards the buyer here.
 */
#include "core/scene_effect/scene_effect.h"
#include "core/rules.h"
#include "core/shared/goods.h"

namespace perlan::core {

void SceneEffect::Register(Sync& sync) {
  sync.Add(action::BUY_SCENE_EFFECT, this, &SceneEffect::c2sBuySceneEffect);
  sync.Add(action::WEAR_SCENE_EFFECT, this, &SceneEffect::c2sWearSceneEffect);
  sync.Add(message::BUY_SCENE_EFFECT, this, &SceneEffect::s2cBuySceneEffect);
  sync.Add(message::RECV_SCENE_EFFECT, this, &SceneEffect::s2cRecvSceneEffect);
}

void SceneEffect::Init() { settings_ = LoadSceneEffectSettings(core()); }

const SceneEffectSetting* SceneEffect::GetSceneEffectSetting(int id) const {
  return FindBy(settings_, &SceneEffectSetting::id, id);
}

// Works on a copy, so the stored state stays as it is until DropExpiredSceneEffects writes the
// result back. The ended effects must go first, because a worn entry is kept only if its id is
// still in the list.
SceneEffects SceneEffect::GetSceneEffect(TimeStamp now) const {
  SceneEffects effects = state().tbSceneEffect;
  std::erase_if(effects.tbList, [&](const auto& owned) { return owned.second < now; });
  std::erase_if(effects.tbWear, [&](const auto& worn) { return !effects.tbList.contains(worn.second); });
  return effects;
}

void SceneEffect::DropExpiredSceneEffects(TimeStamp now) { state().tbSceneEffect = GetSceneEffect(now); }

// Checks the end time itself, so a stale worn entry gives no effect even before it is dropped.
std::optional<int> SceneEffect::GetWearSceneEffect(std::string_view scene, TimeStamp now) const {
  const int* id = Find(state().tbSceneEffect.tbWear, scene);
  const TimeStamp* end = id ? Find(state().tbSceneEffect.tbList, *id) : nullptr;
  return end && *end > now ? std::optional(*id) : std::nullopt;
}

bool SceneEffect::c2sBuySceneEffect(TimeStamp now, const SceneEffectOrder& order) {
  const SceneEffectSetting* effect = GetSceneEffectSetting(order.id);
  const BaseAttrib& base = core().Get<Me>().GetBaseAttrib();
  if (!effect || base.nLevel < effect->need_level || base.nRank < effect->need_rank) return false;
  // PayMoney3 comes last because it takes the money: an order to the player's own account is
  // turned down before it.
  if (order.account == core().Get<Me>().GetAccount() || !PayMoney3(core(), effect->money3, now)) return false;

  if (order.account) {
    core().Get<Me>().AddDailyActive(now, DAILY_TYPE_SEND_GIFT);
  } else {
    AddSceneEffect(order.id, now);
    WearSceneEffect(order.id, now);
  }
  core().Get<Me>().AddFame(effect->reward_fame);
  core().RecordLog("add_scene_effect",
                   {{"scene_effect", order.id}, {"recv_account", order.account}, {"money3", effect->money3}});
  return true;
}

bool SceneEffect::c2sWearSceneEffect(TimeStamp now, int id) { return WearSceneEffect(id, now); }

bool SceneEffect::s2cBuySceneEffect(const SceneEffectAnswer& answer) {
  const SceneEffectSetting* effect = GetSceneEffectSetting(answer.id);
  if (answer.is_friend && !answer.account.empty())
    core().Get<Me>().AddFriendPoint(answer.account, effect ? effect->friend_point : 0);
  return true;
}

// A gift runs from when it was given.
bool SceneEffect::s2cRecvSceneEffect(const SceneEffectGift& gift) {
  if (!AddSceneEffect(gift.id, gift.time)) return true;
  WearSceneEffect(gift.id, gift.time);
  core().RecordLog("add_scene_effect", {{"scene_effect", gift.id}, {"send_account", gift.account}, {"money3", 0}});
  return true;
}

bool SceneEffect::AddSceneEffect(int id, TimeStamp now) {
  const SceneEffectSetting* effect = GetSceneEffectSetting(id);
  if (!effect) return false;
  // A new entry starts at now, a running one at its end, a lapsed one at now again. With show_hour
  // 24, 5 hours left become 29, and an effect that ended yesterday gets 24.
  TimeStamp& end = state().tbSceneEffect.tbList.try_emplace(id, now).first->second;
  end = Time::AddTime(std::max(end, now), {.hours = effect->show_hour});
  return true;
}

bool SceneEffect::WearSceneEffect(int id, TimeStamp now) {
  const SceneEffectSetting* effect = GetSceneEffectSetting(id);
  const TimeStamp* end = Find(state().tbSceneEffect.tbList, id);
  if (!effect || !end || *end < now) return false;
  // The key is the scene, so this takes the place of what was worn there.
  state().tbSceneEffect.tbWear[effect->scene] = id;
  return true;
}

ActivityState& SceneEffect::state() { return *player().activity; }
const ActivityState& SceneEffect::state() const { return *player().activity; }

}  // namespace perlan::core
