// The garden's ranks, the answer to an order refresh, and the guardian stars on the client.
#include "client/game.h"
#include "client/garden/garden.h"
#include "client/garden/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/garden/garden.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/pet/record.h"
#include "core/star/star.h"
#include "core/view.h"

namespace perlan::client {

// Keeps the client's copies of the garden ranks and guardian star standings, and runs the flower
// and star-follow dialogs. A query posts its request and, once that is accepted, drops the cached
// entry it will replace. The handlers registered here fill the entry again when the answer comes,
// and the getters read what is there. Rank lists are cached by rank type, star lists and fans by
// week. Following a star takes a further step: the answer raises a flag, and CallStarFollow uses
// it up once.
void Garden::RegisterSocial() {
  game.Get<Protocol>().Add(core::message::GET_GARDEN_RANK, this, &Garden::OnGetGardenRank);
  game.Get<Protocol>().Add(core::message::CHECK_GARDEN_RANK, this, &Garden::OnCheckGardenRank);
  game.Get<Protocol>().Add(core::message::REFRESH_GARDEN_ORDER, this, &Garden::OnRefreshGardenOrder);
  game.Get<Protocol>().Add(core::message::SEND_FLOWER, this, &Garden::OnSendFlower);
  game.Get<Protocol>().Add(core::message::GARDEN_STAR, this, &Garden::OnGardenStar);
  game.Get<Protocol>().Add(core::message::STAR_FOLLOW, this, &Garden::OnStarFollow);
  game.Get<Protocol>().Add(core::message::QUERY_GARDEN_CHAT, this, &Garden::OnQueryGardenChat);
  game.Get<Protocol>().Add(core::message::SEND_GARDEN_CHAT, this, &Garden::OnSendGardenChat);
  game.Get<Protocol>().Add(core::message::SYNC_GARDEN_CHAT, this, &Garden::OnSyncGardenChat);
  game.Get<Protocol>().Add(core::message::QUERY_GARDEN_CHAT_TIME, this, &Garden::OnQueryGardenChatTime);
}

// The answer carries no period, so the query remembers which it asked for.
bool Garden::QueryGardenRank(core::GardenRankType type, bool lastDay) {
  // A refused post returns before anything is touched, so the old list and its period stay.
  // GetGardenRank counts on this to fall back on the stale list.
  if (!game.Get<Client>().PostSync(core::action::GET_GARDEN_RANK, {.type = type, .last_day = lastDay}, Send::Now)) {
    return false;
  }
  ranks_.erase(type);
  rankPeriods_[type] = lastDay;
  return true;
}

// Null means nothing to show yet. A type without an entry yields null and is not asked for here;
// the caller has to use QueryGardenRank. A fresh list of the wanted period is handed out once and
// loses its mark, so the next call posts a new query. The pointer leads into ranks_ and dies with
// the next query, answer or clear for that type.
const GardenRankList* Garden::GetGardenRank(core::GardenRankType type, bool lastDay) {
  auto found = ranks_.find(type);
  if (found == ranks_.end()) return nullptr;
  Cached<GardenRankList>& cached = found->second;
  if (cached.fresh && cached.list.bLastDay == lastDay) {
    cached.fresh = false;
    return &cached.list;
  }
  // A successful query has erased the entry that cached refers to, so the function must return
  // here without reading it again. Only a failed query leaves it usable.
  if (QueryGardenRank(type, lastDay)) return nullptr;
  return cached.list.bLastDay == lastDay ? &cached.list : nullptr;
}

// Without a type every list goes. The remembered periods and the reward checks stay.
void Garden::ClearGardenRank(std::optional<core::GardenRankType> type) {
  if (type) {
    ranks_.erase(*type);
  } else {
    ranks_.clear();
  }
}

void Garden::CheckGardenRank(core::GardenRankType type) {
  const TimeStamp now = game.Now();
  // One check per type and day: a record from the same day stops the call, and a type without a
  // record goes on to post.
  if (const GardenRankCheck* check = Find(rankChecks_, type); check && Time::CompareDay(now, check->tbTime) < 1) {
    return;
  }
  if (game.Get<Client>().PostSync(core::action::CHECK_GARDEN_RANK, {.type = type}, Send::Now)) {
    // Recorded when posted and not when answered, so a second call on the same day does not post
    // again. A failed post records nothing and may be repeated.
    rankChecks_.insert_or_assign(type, GardenRankCheck{.tbTime = now});
  }
}

const GardenRankCheck* Garden::GetGardenRankReward(core::GardenRankType type) const { return Find(rankChecks_, type); }

void Garden::OnGetGardenRank(const core::GardenRank& rank, std::optional<core::AsyncDropId> drop) {
  if (rank.list) {
    ranks_.insert_or_assign(
        rank.type, Cached<GardenRankList>{
                       {.tbList = *rank.list, .nMySweat = rank.my_sweat, .bLastDay = FindOr(rankPeriods_, rank.type)}});
  }
  // Confirm stands before the reward test, so a drop is confirmed even when the answer brings no
  // item. If it returns false, no prize is announced.
  if (drop && Confirm(*drop, core::message::GET_GARDEN_RANK.name) && rank.reward_item) {
    game.Get<Ui>().Notice(
        "辛勤排行", Text("恭喜您在昨日的辛勤排行榜中排行第", rank.reward_rank.value_or(0), "，点击确定领取奖品!"),
        [&owner = game, item = *rank.reward_item] {
          // The item is captured by value because rank is only a reference and the notice may be
          // answered after this handler has returned.
          owner.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nItemId = item.id, .nItemCount = item.count}});
        });
  }
  // A received rank counts as today's check too, so CheckGardenRank stays quiet until the next
  // day. The new record carries no nRank and replaces one set by OnCheckGardenRank.
  rankChecks_.insert_or_assign(rank.type, GardenRankCheck{.tbTime = game.Now()});
}

void Garden::OnCheckGardenRank(const core::GardenRankCheck& check) {
  // The answer's own time wins over the local clock; it is what CheckGardenRank compares on its
  // next call.
  rankChecks_.insert_or_assign(check.type,
                               GardenRankCheck{.tbTime = check.time.value_or(game.Now()), .nRank = check.reward_rank});
}

// Only a refresh that was paid for is news: one that could not be paid kept the old order.
void Garden::OnRefreshGardenOrder(const core::OrderRoll& roll, bool done) {
  if (!roll.automatic && done) game.Get<Ui>().Notice("花园订单", "刷新成功！");
  // The open window reads its list again after any answer, also an automatic or unpaid one that
  // gave no notice.
  if (auto window = game.Get<Ui>().FindOpenWindow(UI_GARDEN_ORDER)) window->GetOrderList();
}

// The notice follows the accepted post and does not wait for OnSendFlower. Its points are worked
// out locally; myPoint just travels with the request.
bool Garden::SendFlower(int starId, Number myPoint, int flowerId, int count) {
  if (!game.Get<Client>().PostSync(core::action::SEND_FLOWER,
                                   {.star_id = starId, .item_id = flowerId, .item_count = count, .my_point = myPoint},
                                   Send::Now)) {
    return false;
  }
  const Number points = core.Get<core::Garden>().GetSendFlowerPoint(starId, flowerId, count);
  const core::ItemSetting* flower = core.Get<core::Item>().GetItemSetting(flowerId);
  // Fame is per flower: a send_fame of 2 and a count of 3 give 6. An unknown flower gives 0, and
  // then no reward window follows the notice.
  const Number fame = flower ? flower->send_fame * count : 0;
  game.Get<Ui>().Notice("送花信息", Text("送花成功，获得该明星的专属友好度", points), [&owner = game, fame] {
    if (fame > 0) owner.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nFame = fame}});
  });
  return true;
}

void Garden::OnSendFlower(const core::FlowerGiftAnswer& answer) {
  if (!answer.status) return;
  if (auto window = game.Get<Ui>().FindOpenWindow(UI_GARDEN_STAR)) window->RefreshStarList();
}

// With a star the query is for its fans, without one for the list of stars. lastWeek is also the
// array index, false for slot 0 and true for slot 1, so the two weeks never overwrite each other.
void Garden::QueryGardenStar(std::optional<int> starId, bool lastWeek) {
  if (!game.Get<Client>().PostSync(core::action::GARDEN_STAR, {.star_id = starId, .last_week = lastWeek}, Send::Now))
    return;
  if (starId) {
    fans_[lastWeek].erase(*starId);
  } else {
    stars_[lastWeek].reset();
  }
}

// Unlike GetGardenRank, the star getters do not post. The caller runs QueryGardenStar first and
// reads again after the answer.
const std::vector<core::GardenStarEntry>* Garden::GetGardenStar(bool lastWeek) const { return Peek(stars_[lastWeek]); }

const GardenStarFans* Garden::GetGardenStar(int starId, bool lastWeek) const { return Find(fans_[lastWeek], starId); }

// The answer names its own week, so nothing has to be remembered from the query. A star_id selects
// the fans' cache, its absence the star list; a missing total counts as 0.
void Garden::OnGardenStar(const core::GardenStarStandings& standings) {
  if (standings.star_id) {
    fans_[standings.last_week].insert_or_assign(
        *standings.star_id, GardenStarFans{.tbList = standings.fans, .nTotalPoint = standings.total_point.value_or(0)});
  } else {
    stars_[standings.last_week] = standings.stars;
  }
}

void Garden::PostStarFollow(int starId) { game.Get<Client>().PostSync(core::action::STAR_FOLLOW, starId, Send::Now); }

// A carried pet is asked about first; only without one is a star that already follows.
void Garden::StarFollow(int starId) {
  const auto post = [this, starId] { PostStarFollow(starId); };
  for (const int pet : core.Get<core::Me>().GetOwnPetList()) {
    const core::PetInfo* info = core.Get<core::Me>().GetPetInfo(pet);
    if (info && info->bBring) {
      // Returning at the first carried pet keeps it to a single question, however many pets are
      // owned.
      return game.Get<Ui>().Confirm("守护信息", "您当前有已经有宠物陪伴，当前操作会替换你的宠物", {"确认", "取消"},
                                    post);
    }
  }
  if (core.Get<core::Garden>().GetFollowStar(game.Now())) {
    return game.Get<Ui>().Confirm("守护信息", "您当前已经有明星相伴，继续操作会顶替掉现在的明星，是否继续？",
                                  {"确认", "取消"}, post);
  }
  post();
}

void Garden::StarUnfollow() {
  game.Get<Ui>().Confirm("守护信息", "当前操作将会是你的守护天使暂时离开你，确定继续么？", {"确认", "取消"},
                         [&owner = game] {
                           // The farewell and the change in the scene come only after the post has
                           // succeeded; on failure the star stays at the player's side.
                           if (!owner.Get<Client>().PostSync(core::action::STAR_UNFOLLOW)) return;
                           owner.Get<Ui>().Notice("守护信息", "该明星已经暂时离开你的身边");
                           owner.Get<Scene>().UnStarFollow();
                         });
}

void Garden::CallStarFollow() {
  // The flag makes this work once for each granted follow; further calls do nothing until
  // OnStarFollow raises it again.
  if (followNotice_) game.Get<Scene>().StarFollow();
  followNotice_ = false;
}

void Garden::OnStarFollow(const core::StarFollowAnswer& answer) {
  const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(answer.star_id);
  // The name hangs on two lookups, star and then npc. If either finds nothing, the notices appear
  // without a name.
  const core::NpcSetting* npc = star ? core.Get<core::Npc>().GetNpcSetting(star->npcid) : nullptr;
  const std::string name = npc ? npc->name : std::string();
  if (!answer.status) {
    return game.Get<Ui>().Notice(
        "守护天使", Text(name, "暂时无法守护您，想要", name, "成为你的守护天使，就快努力增加与他的友好值吧!"));
  }
  game.Get<Ui>().Notice("守护天使", Text(name, "成功守护，陪伴在你身边。"));
  // Raised before LoadPlayer, so that a CallStarFollow made during the loading already finds it. A
  // refusal has returned above and leaves the flag as it was.
  followNotice_ = true;
  game.Get<Scene>().LoadPlayer();
}

}  // namespace perlan::client
