// The windows of draws and gift codes.
#pragma once

#include <optional>
#include <vector>

#include "client/ui/window_id.h"
#include "core/activity/event.h"
#include "core/activity/protocol.h"
#include "core/draw/protocol.h"
#include "core/lottery/protocol.h"
#include "core/shared/goods.h"

namespace perlan::client {

// A draw screen shows what the server rolled.
class DrawApi {
 public:
  virtual ~DrawApi() = default;
  virtual void ShowReward(const std::vector<core::DrawPrize>& reward) = 0;
};

// The wheel and the recharge lottery of an event, with its copy of the event.
struct EventDrawArgs {
  core::EventSetting tbSetting;
};
inline constexpr WindowId<EventDrawArgs, DrawApi> UI_CIRCLE_DRAW{"UI_CIRCLE_DRAW"};
inline constexpr WindowId<EventDrawArgs, DrawApi> UI_COST_LUCKY{"UI_COST_LUCKY"};
// One prize or ware shown large: a costume of any kind or an item, or else a present of the gift screen.
struct ExhibitionGoods {
  core::Goods goods;
  std::optional<int> nPresentId;
};
inline constexpr WindowId<ExhibitionGoods> UI_EXHIBITION_DETAIL{"UI_EXHIBITION_DETAIL"};

struct LotteryExhibitionArgs {
  std::optional<int> nLottery;  // the diamond lottery when left out
};
inline constexpr WindowId<LotteryExhibitionArgs> UI_LOTTERY_EXHIBITION{"UI_LOTTERY_EXHIBITION"};
// False while a draw runs, when the marquee must hold its lottery brags back. The draws' answers come to the screen.
class LuckyCardApi {
 public:
  virtual ~LuckyCardApi() = default;
  virtual bool GetShowLotteryNoticeStatus() const = 0;
  virtual void DoShuffleCards(const core::LotteryReward& card) = 0;
  virtual void DoCircleTenCard(const std::vector<core::LotteryReward>& cards) = 0;
};
// On the page that holds that lottery type, or on the last; `fnCallback` runs when the screen closes.
struct LuckyCardArgs {
  std::optional<int> nLotteryType;
  Callback fnCallback;
};
inline constexpr WindowId<LuckyCardArgs, LuckyCardApi> UI_LUCKYCARD{"UI_LUCKYCARD"};
class LuckyCatApi {
 public:
  virtual ~LuckyCatApi() = default;
  virtual void UpdateMoneyShow() = 0;
};
inline constexpr WindowId<NoArgs, LuckyCatApi> UI_LUCKY_CAT{"UI_LUCKY_CAT"};
inline constexpr WindowId<> UI_PRESENTCODE{"UI_PRESENTCODE"};

}  // namespace perlan::client
