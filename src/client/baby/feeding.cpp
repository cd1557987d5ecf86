// Feeding a child for cash or for diamonds, with the boxes that say why it can't be fed now.
#include "base/text.h"
#include "client/baby/baby.h"
#include "client/game.h"
#include "client/ibshop/windows.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/activity/constants.h"
#include "core/baby/baby.h"
#include "core/me/babies.h"
#include "core/me/me.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

constexpr char FEED_TITLE[] = "喂养信息";

}  // namespace

// The record is asked for at the current game time on each call, so its counts belong to that
// moment. An empty result means there is no record to feed from.
std::optional<core::BabyFeed> Baby::FeedInfo(core::Sex sex) const {
  return core.Get<core::Me>().GetBabyFeedInfo(sex, game.Now());
}

bool Baby::IsBabyHungry(core::Sex sex) const { return core.Get<core::Baby>().IsBabyHungry(sex, game.Now()); }

// Takes the seconds since the last cash feed off the cooldown and splits the rest: 125 seconds
// left become 2 minutes and 5 seconds, while 40 leave out the minute part. With no earlier cash
// feed the whole cooldown is given.
std::string Baby::GetWaitingText(core::Sex sex) const {
  const std::optional<core::BabyFeed> feed = FeedInfo(sex);
  if (!feed) return {};
  Number left = core::BABY_FEED_CD;
  if (feed->tbMoney1Time) left -= Time::CalcTimeStampDiff(game.Now(), *feed->tbMoney1Time);
  std::string text;
  if (const int minutes = FloorToInt(left / 60); minutes > 0) {
    text = Text(minutes, "分");
    left = std::fmod(left, 60);
  }
  return text + Text(FloorToInt(left), "秒");
}

// Diamond food goes by the number of the coming feed, so two feeds taken today ask for row 3. A
// missing record counts as none taken and asks for row 1.
const core::BabyFoodSetting* Baby::GetBabyFoodSetting(core::Sex sex) const {
  const std::optional<core::BabyFeed> feed = FeedInfo(sex);
  return core.Get<core::Baby>().GetBabyFoodSetting(sex, (feed ? feed->nMoney2Count : 0) + 1);
}

// The checks in FeedForCash or FeedForDiamonds show their own boxes; only when they pass is the
// order posted, and the energy drops after the post is accepted.
bool Baby::FeedBaby(const core::FeedBabyOrder& order) {
  const std::optional<core::BabyFeed> feed = FeedInfo(order.sex);
  const core::BabyAttrib* child = core.Get<core::Me>().GetBabyBaseAttrib(order.sex);
  if (!feed || !child) return false;
  // Stays empty on the cash path, which is why a cash feed drops no energy.
  std::optional<Number> energy;
  if (order.money1 ? !FeedForCash(order.sex, *feed, child->sName)
                   : !FeedForDiamonds(order.sex, *feed, child->sName, energy))
    return false;
  if (!game.Get<Client>().PostSync(core::action::FEED_BABY, order)) return false;
  if (energy) game.Get<Scene>().DropObj(core::PLAYER_DROP_ENERGY, *energy);
  CheckLevelup();
  return true;
}

bool Baby::FeedForCash(core::Sex sex, const core::BabyFeed& feed, const std::string& name) {
  const int limit = core.Get<core::Vip>().GetOwnVipSetting().max_feed_times;
  const bool vipMax = core.Get<core::Me>().GetBaseAttrib().nVipLevel >= core::PLAYER_VIP_MAX;
  // Tomorrow is named only when the diamond feeds are spent too and no higher VIP level could add
  // more. Below the top level the text still points to diamonds, where FeedForDiamonds offers the
  // upgrade.
  if (feed.nMoney1Count >= core::BABY_DAILY_FEED_TIMES) {
    game.Get<Ui>().Notice(FEED_TITLE, feed.nMoney2Count >= limit && vipMax
                                          ? Text("今日的喂养次数都用完了，请明天再给", name, "进行喂养。")
                                          : Text("现金喂养次数已经用完，可以给", name, "钻石喂养。"));
    return false;
  }
  // The bound is inclusive: a feed exactly one cooldown after the last is still refused, so the
  // waiting text never counts below zero here.
  if (feed.tbMoney1Time && Time::CalcTimeStampDiff(game.Now(), *feed.tbMoney1Time) <= core::BABY_FEED_CD) {
    const int left = core::BABY_DAILY_FEED_TIMES - feed.nMoney1Count;
    const std::string wait = GetWaitingText(sex);
    game.Get<Ui>().Notice(
        FEED_TITLE, core.Get<core::Me>().IsBabyGrowUp(sex)
                        ? Text("妈妈~我吃得饱饱的吃不下了，", wait, "后再给我准备好吃的东西吧~（今日剩余次数", left,
                               "/", core::BABY_DAILY_FEED_TIMES, "）")
                        : Text("你喂的太快了，这样对", name, "消化不好，", wait, "后才能再次喂养。（今日剩余次数", left,
                               "/", core::BABY_DAILY_FEED_TIMES, "）"));
    return false;
  }
  if (!game.Get<Player>().CheckMoney(core.Get<core::Baby>().GetCashFeedPrice(), 0)) {
    game.Get<Ui>().Notice(FEED_TITLE, "金钱不足");
    return false;
  }
  return true;
}

bool Baby::FeedForDiamonds(core::Sex sex, const core::BabyFeed& feed, const std::string& name,
                           std::optional<Number>& energy) {
  const int limit = core.Get<core::Vip>().GetOwnVipSetting().max_feed_times;
  const bool vipMax = core.Get<core::Me>().GetBaseAttrib().nVipLevel >= core::PLAYER_VIP_MAX;
  if (feed.nMoney2Count >= limit) {
    if (!vipMax) {
      // Reached only below the top VIP level, where a higher one can still raise the limit.
      // Agreeing opens the shop and feeds nothing.
      game.Get<Ui>().Confirm(FEED_TITLE, "您今日喂养次数已经用完，是否提升会员等级增加喂养次数？", {"去提升", "不了"},
                             [this] { game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2}); });
    } else {
      game.Get<Ui>().Notice(FEED_TITLE, feed.nMoney1Count < core::BABY_DAILY_FEED_TIMES
                                            ? Text("钻石喂养次数已经用完，可以给", name, "现金喂养。")
                                            : Text("今日的喂养次数都用完了，请明天再给", name, "进行喂养。"));
    }
    return false;
  }
  const core::BabyFoodSetting* food = GetBabyFoodSetting(sex);
  if (!food) return false;
  if (!game.Get<Player>().CheckMoney(0, food->price)) {
    game.Get<Ui>().Notice(FEED_TITLE, "钻石不足");
    return false;
  }
  // Set after the last check, so a refusal leaves the caller's value empty.
  energy = food->energy;
  return true;
}

}  // namespace perlan::client
