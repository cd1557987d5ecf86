// Rewards that lie in the scene, and those that the server sends.
#include "base/error.h"
#include "client/activity/windows.h"
#include "client/game.h"
#include "client/login/login.h"
#include "client/msg/msg.h"
#include "client/player/player.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/ui/ui.h"
#include "core/ibshop/ibshop.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/player/protocol.h"
#include "core/view.h"
#include "host/scenes.h"

namespace perlan::client {
namespace {

struct DropName {
  core::DropType type;
  std::string_view name;
};

// The words behind the number in a reward text. Items are not listed, as RewardText names them
// from their setting; any other drop type that is to be shown needs a row here.
constexpr DropName DROP_NAMES[] = {
    {core::PLAYER_DROP_EXP, "经验"},
    {core::PLAYER_DROP_ENERGY, "体力"},
    {core::PLAYER_DROP_MONEY1, "现金"},
    {core::PLAYER_DROP_MONEY2, "钻石"},
    {core::PLAYER_DROP_FAME, "名望"},
    {core::PLAYER_DROP_FAVOR, "好感"},
    {core::PLAYER_DROP_JOBSTAR, "进度"},
    {core::PLAYER_DROP_PARTYSTAR, "进度"},
    {core::PLAYER_DROP_DATESTAR, "进度"},
    {core::PLAYER_DROP_DECORATE, "装修"},
    {core::PLAYER_DROP_BABYEXP_BOY, "宝宝经验(男)"},
    {core::PLAYER_DROP_BABYEXP_GIRL, "宝宝经验(女)"},
    {core::PLAYER_DROP_BABYSKILL_DANCE, "舞蹈"},
    {core::PLAYER_DROP_BABYSKILL_CHARM, "魅力"},
    {core::PLAYER_DROP_BABYSKILL_MUSIC, "音乐"},
    {core::PLAYER_DROP_BABYSKILL_ACTING, "表演"},
    {core::PLAYER_DROP_BABYCLOSE_BOY, "亲密度"},
    {core::PLAYER_DROP_BABYCLOSE_GIRL, "亲密度"},
    {core::GARDEN_DROP_EXP, "花园经验"},
    {core::GARDEN_DROP_SWEAT, "辛勤值"},
};

// Gives an item as name×count and everything else as a signed amount with its word: 50 fame
// becomes "+50名望". An unknown item id or a type without a row fails through Require with the id or
// type in the message.
std::string RewardText(const core::View& core, const core::DropRecord& drop) {
  if (drop.type == core::PLAYER_DROP_ITEM) {
    return Format("%s×%d", Require(core.Get<core::Item>().GetItemSetting(drop.id), Text("unknown item ", drop.id)).name,
                  drop.num);
  }
  const DropName& row = Require(FindBy(DROP_NAMES, &DropName::type, drop.type), Text("未处理的奖励类型：", drop.type));
  return Format("+%d%s", drop.num, row.name);
}

// An empty list opens no window, so callers need not test for it.
void ShowBonus(Ui& ui, const std::vector<BonusEntry>& bonus) {
  if (!bonus.empty()) ui.OpenWindow(UI_BONUS, {bonus});
}

}  // namespace

// Picks at random among the kinds of search that have points left, posts the search and returns
// what it yields. The caller puts the drop into the scene; nothing is returned when no kind
// qualifies or the post is refused.
std::optional<SearchDrop> Player::SearchObj() {
  // Indexed by search type, so the entries must keep the order of those types.
  constexpr core::PerSearch<core::DropType> FINDS{
      {core::PLAYER_DROP_ENERGY, core::PLAYER_DROP_MONEY1, core::PLAYER_DROP_FAME}};
  const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
  std::vector<core::SearchType> candidates;
  for (const core::SearchType type : core::SEARCH_TYPES) {
    // Energy is searched for only below its limit. With full energy, 2 energy searches, 0 money
    // and 1 fame, fame is the sole candidate. SearchBubbles::CountUsablePoints applies the same
    // rule; if the two differed, a bubble could be offered for which no search is left.
    const bool wanted =
        type != core::PLAYER_SEARCH_ENERGY || base.nEnergy < core.Get<core::Me>().GetEnergyLimit(game.Now());
    if (wanted && base.tbSearch[type] > 0) candidates.push_back(type);
  }
  if (candidates.empty()) return std::nullopt;
  // Each candidate has one entry whatever its points, so remaining points do not weight the draw.
  const core::SearchType type = candidates[game.random.Random(Count(candidates)) - 1];
  if (!game.Get<Client>().PostSync(core::action::SEARCH_OBJ, type)) return std::nullopt;
  return SearchDrop{FINDS[type], core::PLAYER_SEARCH_DROP[type]};
}

std::string Player::RewardWords(const core::DropRecord& drop) const { return RewardText(core, drop); }

void Player::ShowAnimateRewardText(int layer, Number x, Number y, const core::DropRecord& drop) {
  game.host.scenes.ShowFloatingText(RewardText(core, drop), {layer, x, y});
}

// A reward is claimed in one of two ways: picked directly, with post and text together, or by
// flight, with the text at the start and the post on landing.
void Player::OnRewardMessage(const host::RewardEvent& event) {
  // Handled before the spot and data are read, as this message concerns all rewards and not one
  // drop.
  if (event.message == host::REWARD_ALL_PICKED) return OnPickAllRewards();
  const auto [layer, x, y] = event.spot;
  const auto drop = Decode<core::DropRecord>(event.data);
  if (event.message == host::REWARD_PICKED) OnPickReward(layer, x, y, drop);
  if (event.message == host::REWARD_START_FLY) OnObjStartFly(layer, x, y, drop);
  if (event.message == host::REWARD_FLY_OVER) OnObjFlyOver(drop);
}

void Player::OnPickReward(int layer, Number x, Number y, const core::DropRecord& drop) {
  // The post comes first, so the words float up only for a reward whose claim was accepted.
  if (game.Get<Client>().PostSync(core::action::PICK_REWARD, drop)) ShowAnimateRewardText(layer, x, y, drop);
}

void Player::OnObjStartFly(int layer, Number x, Number y, const core::DropRecord& drop) {
  ShowAnimateRewardText(layer, x, y, drop);
}

// The claim for a flying reward is made here; OnObjStartFly only shows the words.
void Player::OnObjFlyOver(const core::DropRecord& drop) {
  game.Get<Client>().PostSync(core::action::PICK_REWARD, drop);
}

void Player::OnPickAllRewards() { game.Get<Client>().PostSync(core::action::PICK_ALL_REWARDS); }

// Claims the paid drop, then shows what the bills and gifts brought. A message without a drop id
// has nothing to claim and is ignored.
void Player::OnPickAsyncDrop(const core::PaidNotice& paid, std::optional<core::AsyncDropId> drop) {
  if (!drop) return;
  game.Get<Client>().PostSync(core::action::PICK_ASYNC_DROP, {*drop, "recharge"}, Send::Now);

  std::vector<BonusEntry> bonus;
  std::optional<Number> freeDiamonds;
  for (const core::PaidBill& bill : paid.list) {
    const core::RechargeGoods* goods = core.Get<core::IbShop>().GetRechargeSetting(bill.id);
    // A bill for goods without a setting adds nothing to the list; the remaining bills are still
    // shown.
    if (!goods) continue;
    if (goods->reward_item) bonus.push_back(ItemBonus(*goods->reward_item, bill.amount));
    if (bill.is_free) freeDiamonds = goods->reward_money3;
  }
  for (const core::ItemStack& item : paid.gifts) bonus.push_back(ItemBonus(item.id, item.count));
  // Without a free bill the bonus window opens directly; otherwise it waits until the image and
  // the notice are done.
  if (!freeDiamonds) return ShowBonus(game.Get<Ui>(), bonus);

  // Runs after this method has returned, when `paid` may be gone, so the list and the diamonds are
  // captured by value. The order is event image, notice, then bonus window.
  const auto congratulate = [this, bonus, diamonds = *freeDiamonds] {
    game.Get<Ui>().Notice("免单信息", Text("恭喜你获得", diamonds, "钻石的免单！再接再厉！"), [this, bonus] {
      game.Get<Ui>().CloseWaiting();
      ShowBonus(game.Get<Ui>(), bonus);
    });
  };
  game.Get<Ui>().OpenWindow(UI_EVENT_IMAGE2, {.fnCallback = congratulate});
}

// Turns the server's reward into a record for the message service and then claims the drop.
// Amounts that the server left out count as 0.
void Player::OnSystemReward(const core::SystemReward& reward, std::optional<core::AsyncDropId> drop) {
  if (!drop) return;
  RewardRecord shown{.nMoney1 = reward.money1.value_or(0),
                     .nMoney2 = reward.money2.value_or(0),
                     .nEnergy = reward.energy.value_or(0),
                     .nCostumeId = reward.costume};
  // Without an item, the record keeps its default item fields.
  if (reward.item) {
    shown.nItemId = reward.item->id;
    shown.nItemCount = reward.item->count;
  }
  game.Get<Msg>().SignReward(shown);
  game.Get<Client>().PostSync(core::action::PICK_ASYNC_DROP, {*drop, "system_reward"});
}

void Player::OnCheckAuditor(const Value& /*answer*/, std::optional<core::AsyncDropId> drop) {
  if (!drop) return;
  game.Get<Client>().PostSync(core::action::PICK_ASYNC_DROP, {*drop, "check_auditor"});
  // Read after the post, so a change that the action makes to the record on this side is seen. An
  // auditor is let in only if entering the game has not already been noted.
  if (core.Get<core::Me>().IsAuditor() && !game.Get<Login>().GetEnterGameStatus()) game.Get<Login>().EnterGame();
}

}  // namespace perlan::client
