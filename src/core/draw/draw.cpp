/*
 * Ties the requests and answers of the draws to their handlers, loads the settings and looks them
 * up by id. The two halves of a draw meet in a pending field of the player's activity state, which
 * the request fills and the answer empties.
 */
#include "core/draw/draw.h"

#include "core/rules.h"

namespace perlan::core {

void Draw::Register(Sync& sync) {
  sync.Add(action::GET_DISCOUNT_BUY, this, &Draw::c2sGetDiscountBuy);
  sync.Add(action::RANDOM_BUY, this, &Draw::c2sRandomBuy);
  sync.Add(action::CIRCLE_DRAW, this, &Draw::c2sCircleDraw);
  sync.Add(action::COST_LUCKY, this, &Draw::c2sCostLucky);
  // This one has no answer to register, since the handler hands the reward over itself.
  sync.Add(action::GET_COST_LUCKY_ACC, this, &Draw::c2sGetCostLuckyAcc);
  sync.Add(action::LUCKY_CAT, this, &Draw::c2sLuckyCat);

  // Builds a callback that empties one pending field. While that field is set, the matching
  // request is refused, so a booking that stayed behind would block the draw.
  const auto forget = [this](auto pending) { return [this, pending] { (state().*pending).reset(); }; };
  sync.Add(message::GET_DISCOUNT_BUY, this, &Draw::s2cGetDiscountBuy, forget(&ActivityState::tbGetDiscountBuyTime));
  sync.Add(message::RANDOM_BUY, this, &Draw::s2cRandomBuy, forget(&ActivityState::tbRandomBuyRcd));
  sync.Add(message::CIRCLE_DRAW, this, &Draw::s2cCircleDraw, forget(&ActivityState::tbCircleDrawRcd));
  sync.Add(message::COST_LUCKY, this, &Draw::s2cCostLucky, forget(&ActivityState::tbCostLuckyRcd));
  sync.Add(message::LUCKY_CAT, this, &Draw::s2cLuckyCat, forget(&ActivityState::tbLuckyCatRcd));
}

void Draw::Init() { settings_ = DrawSettings::Load(core()); }

const CircleDrawSetting* Draw::GetCircleDrawSetting(int id) const { return Find(settings_.circleDraws, id); }

const CostLuckySetting* Draw::GetCostLuckySetting(int id) const { return Find(settings_.costLuckies, id); }

std::span<const Record> Draw::GetLuckyCatChanceSetting(int id) const {
  const std::vector<Record>* rows = Find(settings_.luckyCatChances, id);
  // An id without rows gives an empty span, so callers need no null test.
  return rows ? *rows : std::span<const Record>();
}

ActivityState& Draw::state() { return *player().activity; }
const ActivityState& Draw::state() const { return *player().activity; }

}  // namespace perlan::core
