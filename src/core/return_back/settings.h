// The events of a return period, and the rewards for its login days.
#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "core/activity/event_goods.h"
#include "core/activity/settings.h"

namespace perlan {
class SettingsReader;
}

namespace perlan::core {

enum ReturnEventType : int {
  RETURN_EVENT_NOTICE = 1,
  RETURN_EVENT_SERIES_LOGIN,
  RETURN_EVENT_PAY_REWARD,
  RETURN_EVENT_RETURN_BUY,
};

struct ReturnEventName {
  ReturnEventType type{};
  std::string_view name;
};

// In display order.
inline constexpr std::array<ReturnEventName, 4> EVENT_TYPE_LIST{{
    {RETURN_EVENT_NOTICE, "notice"},
    {RETURN_EVENT_SERIES_LOGIN, "series_login"},
    {RETURN_EVENT_PAY_REWARD, "pay_reward"},
    {RETURN_EVENT_RETURN_BUY, "return_buy"},
}};

// The events by type name, in the form in which the server pushes timed events. Dates are days after the period's
// start day, both ends included.
inline constexpr std::string_view RETURN_ACTIVITY_LIST = R"({
  "notice": [{
    "id": 1, "label": "欢迎回来", "icon": "return_notice", "begin_date": 0, "end_date": 6,
    "content": "亲爱的#playername#，一别#leaveday#天，大家都很想你！回归后的七天里，登录就有好礼相送。"
  }],
  "series_login": [{
    "id": 1, "label": "回归登录礼", "icon": "return_login", "hot": true, "begin_date": 0, "end_date": 6,
    "picture": "return_login_banner", "content": "回归期间每累计登录一天，就可以按顺序领取一天的奖励。"
  }],
  "pay_reward": [{
    "id": 1, "label": "回归充值礼", "icon": "return_pay", "begin_date": 0, "end_date": 6,
    "picture": "return_pay_banner", "show_big_img": 1, "desc": "回归期间累计充值60钻石，即可领取酒红丝绒裙。",
    "require_recharge": 60, "costume_id": 190006
  }],
  "return_buy": [{
    "id": 1, "label": "回归特卖", "icon": "return_buy", "begin_date": 0, "end_date": 2,
    "picture": "", "desc": "为#playername#留着的几件好物，只卖三天。",
    "costume_list": [190004, 190005], "item_list": [301], "star_costume_list": [], "baby_costume_list": [719602]
  }]
})";

// The terms of a "return_buy" event. Those of a "pay_reward" event are a RechargePrize.
struct ReturnSale {
  std::vector<EventGoods> goods;  // costumes, items, star costumes, children's costumes

  void Describe(Fields& io);
};

struct SeriesLoginRow {
  int id = 0;  // the event
  int day = 0;
  std::vector<RewardEntry> rewards;  // items, costumes, star costumes

  void Describe(Fields& io);
};

// By event, each from day 1 on.
using SeriesLoginSettings = std::map<int, std::vector<SeriesLoginRow>>;

SeriesLoginSettings LoadSeriesLoginSettings(const SettingsReader& files);

}  // namespace perlan::core
