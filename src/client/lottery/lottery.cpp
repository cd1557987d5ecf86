#include "client/lottery/lottery.h"

#include "base/error.h"
#include "base/text.h"
#include "client/game.h"
#include "client/lottery/ui/screens.h"
#include "client/ui/ui.h"
#include "core/avatar/avatar.h"
#include "core/draw/draw.h"
#include "core/item/item.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int LEAST_RING = 3;
constexpr int BOARD_CELLS = 12;

void CheckPrizes(const core::View& core, const std::vector<core::DrawPrizeSetting>& prizes, std::string_view unknown) {
  for (const core::DrawPrizeSetting& prize : prizes) {
    const bool known = prize.costume_id
                           ? core.Get<core::Avatar>().GetCostumeSetting(*prize.costume_id) != nullptr
                           : prize.item_id && core.Get<core::Item>().GetItemSetting(*prize.item_id) != nullptr;
    Ensure(known, Text(unknown, prize.costume_id ? *prize.costume_id : prize.item_id.value_or(0)));
  }
}

}  // namespace

void Lottery::Register() { RegisterLotteryScreens(game.Get<Ui>()); }

void Lottery::Init() {
  for (const auto& [id, wheel] : core.Get<core::Draw>().GetCircleDrawSettings()) {
    CheckPrizes(core, wheel.reward_list, "环形抽奖 不存在ID：");
    Ensure(Count(wheel.reward_list) >= LEAST_RING, "抽奖列表必须大于2");
  }
  for (const auto& [id, board] : core.Get<core::Draw>().GetCostLuckySettings()) {
    CheckPrizes(core, board.reward_list, "充值抽奖 不存在ID：");
    Ensure(Count(board.reward_list) == BOARD_CELLS, "抽奖列表必须为12");
  }
}

}  // namespace perlan::client
