/*
 * Keeps the server's last recruitment answer and derives reward progress and a count of claimable
 * rewards from it. Requests go out through PostSync, and answers return to the handlers that
 * Register binds to their messages. Requests that change something raise the waiting screen once
 * the post succeeds, and their handlers take it down before anything else. cache_ feeds the
 * queries and the open recruit screen; claimable_ is derived from it and has to be dropped
 * whenever the relation or the claimed rewards change.
 */
#include "client/recruit/recruit.h"

#include "base/text.h"
#include "client/game.h"
#include "client/msg/msg.h"
#include "client/recruit/ui/screens.h"
#include "client/recruit/windows.h"
#include "client/relation/relation.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/player/protocol.h"
#include "core/recruit/recruit.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// A relation answered is fresh for a minute of server time, the minute itself included.
constexpr Number FRESH_SECONDS = 60;

}  // namespace

void Recruit::Register() {
  Protocol& protocol = game.Get<Protocol>();
  protocol.Add(core::message::QUERY_RECRUIT, this, &Recruit::OnQueryRecruit);
  protocol.Add(core::message::RECRUIT_REWARD, this, &Recruit::OnRecruitReward);
  protocol.Add(core::message::RECRUITED, this, &Recruit::OnRecruited);
  protocol.Add(core::message::REMOVE_RECRUIT, this, &Recruit::OnRemoveRecruit);
  protocol.Add(core::message::RECRUIT_DEAL, this, &Recruit::OnRecruitDeal);
  RegisterRecruitScreens(game.Get<Ui>());
}

// Both go together, since the count is worthless without its relation. Running it on entering and
// on leaving keeps one login's relation from showing in the next.
void Recruit::Forget() {
  cache_.reset();
  claimable_.reset();
}

void Recruit::Init() { Forget(); }
void Recruit::OnEnterGame() { Forget(); }
void Recruit::OnLeaveGame() { Forget(); }

bool Recruit::QueryRecruit() { return game.Get<Client>().PostSync(core::action::QUERY_RECRUIT, {}, Send::Now); }

void Recruit::OnQueryRecruit(const core::RecruitRelation& relation) {
  // Stored before the screen is told, because UpdateInfo reads it back through GetRecruitInfo.
  cache_ = relation;
  claimable_.reset();
  if (const std::shared_ptr<RecruitApi> screen = game.Get<Ui>().FindOpenWindow(UI_RECRUIT)) screen->UpdateInfo();
}

std::optional<RecruitProgress> Recruit::GetRewardProgress(int rewardId) const {
  if (!cache_) return std::nullopt;
  const core::RecruitRewardSetting* reward = core.Get<core::Recruit>().GetRecruitRewardSetting(rewardId);
  // A claimed reward has no progress any more, so callers can't tell it from a missing row here;
  // CheckReward makes that distinction.
  if (!reward || core.Get<core::Me>().GetRecruitInfo().tbReward.contains(rewardId)) return std::nullopt;
  int count = 0;
  for (const core::RecruitMember& member : cache_->info) {
    // The member list can hold the player's own recruiter, who must not count as a junior. With
    // req_lv 20, juniors at 19, 20 and 35 give a count of 2.
    if (!member.account.empty() && member.account != cache_->recruiter && member.level >= reward->req_lv) ++count;
  }
  return RecruitProgress{count, reward->req_count};
}

std::optional<bool> Recruit::CheckReward(int rewardId) const {
  if (!cache_ || !core.Get<core::Recruit>().GetRecruitRewardSetting(rewardId)) return std::nullopt;
  // Must come before the progress, which is empty for a claimed reward and would turn the answer
  // false into nothing.
  if (core.Get<core::Me>().GetRecruitInfo().tbReward.contains(rewardId)) return false;
  const std::optional<RecruitProgress> progress = GetRewardProgress(rewardId);
  if (progress && progress->count >= progress->needed) return true;
  // Not reached yet is nothing rather than false, which is kept for claimed rewards.
  return std::nullopt;
}

int Recruit::GetRewardCount() {
  // An answer without a time counts as stale. At 60 seconds it is still fresh; beyond that it is
  // asked for again.
  const bool stale = !cache_ || !cache_->time || Time::CalcTimeStampDiff(game.Now(), *cache_->time) > FRESH_SECONDS;
  // The rule's busy flag keeps it to one at a time, and an answer that never decodes frees it for the next.
  if (stale) QueryRecruit();
  // An old relation still serves while the new one is on its way; zero is returned only when there
  // is none at all.
  if (!cache_) return 0;
  if (!claimable_) {
    int count = 0;
    for (const core::RecruitRewardSetting& reward : core.Get<core::Recruit>().GetRecruitRewardSetting()) {
      // The comparison is with an optional: both false and nothing fail it, so claimed and
      // unreached rewards are left out.
      if (CheckReward(reward.id) == true) ++count;
    }
    claimable_ = count;
  }
  return *claimable_;
}

bool Recruit::RecruitReward(int rewardId) {
  // The waiting screen opens only if the request went out, since it is the answer's handler that
  // closes it.
  if (!game.Get<Client>().PostSync(core::action::RECRUIT_REWARD, {.id = rewardId}, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

// The pick grants the reward; the pop-up shows what the row holds, in its order.
void Recruit::OnRecruitReward(const core::RecruitRewardAnswer& answer, std::optional<core::AsyncDropId> drop) {
  game.Get<Ui>().CloseWaiting();
  // Without a drop, or when the pick fails, nothing was granted: no pop-up appears and the count
  // stays.
  if (!drop || !game.Get<Client>().PostSync(core::action::PICK_ASYNC_DROP,
                                            {.id = *drop, .name = std::string(core::message::RECRUIT_REWARD.name)})) {
    return;
  }
  // The claimed reward no longer counts, so the next GetRewardCount has to count again, even if
  // the status below ends the handler.
  claimable_.reset();
  const core::RecruitRewardSetting* reward = core.Get<core::Recruit>().GetRecruitRewardSetting(answer.id);
  if (!answer.status || !reward) return;
  std::vector<BonusEntry> bonus;
  if (reward->reward_money1 > 0) bonus.push_back(AmountBonus(BonusType::Money1, reward->reward_money1));
  if (reward->reward_money2 > 0) bonus.push_back(AmountBonus(BonusType::Money2, reward->reward_money2));
  if (reward->reward_energy > 0) bonus.push_back(AmountBonus(BonusType::Energy, reward->reward_energy));
  if (reward->reward_item_id) bonus.push_back(ItemBonus(*reward->reward_item_id, reward->reward_item_count));
  if (!bonus.empty()) game.Get<Ui>().OpenWindow(UI_BONUS, {.tbList = std::move(bonus)});
  if (const std::shared_ptr<RecruitRewardApi> screen = game.Get<Ui>().FindOpenWindow(UI_RECRUIT_REWARD)) {
    screen->UpdateRewardList(false);
  }
}

bool Recruit::Recruited(const std::string& account) {
  if (core.Get<core::Me>().GetBaseAttrib().nLevel > core::RECRUITED_MAX_LEVEL) {
    game.Get<Ui>().Notice("接受招募", "您的等级过高，已经无法再接受招募！");
    return false;
  }
  if (!game.Get<Client>().PostSync(core::action::RECRUITED, {.account = account}, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Recruit::OnRecruited(const core::RecruitedAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  constexpr char TITLE[] = "接受招募";
  if (answer.status) {
    // Asks for the relation again, so that the cache does not wait for its minute to pass.
    QueryRecruit();
    game.Get<Ui>().Notice(TITLE, Text("成功申请接受", game.Get<Relation>().GetFriendRemark(answer.account, answer.name),
                                      "的招募，请耐心等待他的回应！"));
    game.Get<Ui>().CloseWindow(UI_RECRUITED);
    return;
  }
  // The reasons are tried in this order and the first one set gives the notice; with none set the
  // general failure is shown.
  if (answer.level_limit) return game.Get<Ui>().Notice(TITLE, "对方等级过低，无法招募您！");
  if (answer.count_limit) return game.Get<Ui>().Notice(TITLE, "对方招募人数已经达到上限，无法再招募！");
  if (answer.recruited) return game.Get<Ui>().Notice(TITLE, "您已经接受其他玩家的招募，无法再接受招募！");
  if (answer.repeated) return game.Get<Ui>().Notice(TITLE, "您已经向该玩家申请接受招募信息，无需重复申请！");
  game.Get<Ui>().Notice(TITLE, "接受招募失败！");
}

// The answer to the senior's acceptance in his mailbox, which waits behind the waiting screen.
void Recruit::OnRecruitDeal(const core::RecruitDeal& deal) {
  game.Get<Ui>().CloseWaiting();
  constexpr char TITLE[] = "招募";
  if (deal.success) {
    QueryRecruit();
    game.Get<Ui>().Notice(TITLE, Text("成功招募", game.Get<Relation>().GetFriendRemark(deal.account, deal.name), "！"));
    game.Get<Ui>().CloseWindow(UI_RECRUITED);
    // The mailbox entry is removed only for a successful deal that carries the agreement; after a
    // failure it stays.
    if (deal.agree) game.Get<Msg>().DelDealMsg();
    return;
  }
  if (deal.level_limit) return game.Get<Ui>().Notice(TITLE, "对方等级过高，无法招募对方！");
  if (deal.count_limit) return game.Get<Ui>().Notice(TITLE, "您的招募人数已经达到上限，无法再招募！");
  if (deal.recruited) return game.Get<Ui>().Notice(TITLE, "对方已经接受其他玩家的招募，无法再接受招募！");
  game.Get<Ui>().Notice(TITLE, "接受招募失败！");
}

bool Recruit::RemoveRecruit(const std::string& account) {
  if (!game.Get<Client>().PostSync(core::action::REMOVE_RECRUIT, {.account = account}, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Recruit::OnRemoveRecruit(const core::RecruitRemoval& answer) {
  game.Get<Ui>().CloseWaiting();
  constexpr char TITLE[] = "解除招募";
  if (answer.success) {
    QueryRecruit();
    // Once the notice is answered the screen is closed and opened anew, which also clears a
    // selection that may be the removed junior.
    game.Get<Ui>().Notice(TITLE, "成功解除招募！", [this] {
      game.Get<Ui>().CloseWindow(UI_RECRUIT);
      game.Get<Ui>().OpenWindow(UI_RECRUIT);
    });
    return;
  }
  if (answer.no_recruit) return game.Get<Ui>().Notice(TITLE, "操作失败，您没有招募对方！");
  game.Get<Ui>().Notice(TITLE, "操作失败！");
}

}  // namespace perlan::client
