// The party requests, their answers and the party push.
#include <algorithm>

#include "base/lists.h"
#include "base/text.h"
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/game.h"
#include "client/main_screen/windows.h"
#include "client/relation/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "client/ui/window_list.h"
#include "core/me/me.h"
#include "core/player/protocol.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Texts shown from more than one place, such as a check before posting and the server's refusal
// after it, so that both read alike.
constexpr char TITLE[] = "提示";
constexpr char BUSY[] = "操作繁忙，请重试！";
constexpr char OVER[] = "派对已经结束！";
constexpr char NO_PARTY[] = "您还没有加入派对，请先加入一个派对！";
constexpr char MISSED[] = "很遗憾，您已经错过加入派对的时间！";
constexpr char IN_PARTY[] = "您已经加入派对了，不能再申请其他派对！";
constexpr char APPLIED[] = "您已经申请了此派对，无需重复申请！";
constexpr char FULL_INVITE[] = "您的派对已满，无法邀请他人！";
constexpr char FULL_JOIN[] = "派对已满，无法加入派对！";

// Empty when the reply carries no party; a notice built from it then simply lacks the theme.
std::string ThemeOf(const core::BeeReply& reply) { return reply.bee ? reply.bee->holder.theme : ""; }

}  // namespace

// Second half of an answer that comes with a drop: the answer holds the drop's id, and this posts
// a further request to pick it up under the message's name. False when there is no id or the pick
// fails; the callers then stop before any notice or cache change.
bool Bee::PickDrop(Outcome<core::AsyncDropId> drop, std::string_view name) {
  if (!drop) return false;
  return static_cast<bool>(
      game.Get<Client>().PostSync(core::action::PICK_ASYNC_DROP, {.id = *drop, .name = std::string(name)}));
}

bool Bee::CreatBee(const core::BeeCreateOrder& order) {
  if (!game.Get<Client>().PostSync(core::action::CREATE_BEE, order, Send::Now)) {
    game.Get<Ui>().Notice(TITLE, BUSY);
    return false;
  }
  // Opened after the post went through, because OnCreatBee is what closes it; after a failed post
  // it would stay up.
  game.Get<Ui>().ShowWaiting();
  return true;
}

// The fame of the creation was granted by the drop; the pop-up shows it, and ends at once without any.
void Bee::OnCreatBee(const core::BeeCreateAnswer& answer, Outcome<core::AsyncDropId> drop) {
  // Closed before anything else, since the paths below return early and would leave the box
  // standing.
  game.Get<Ui>().CloseWaiting();
  if (!PickDrop(drop, core::message::CREATE_BEE.name)) return;
  if (answer.success) {
    // Stored before the boxes below, so that the party is in the cache by the time the last
    // callback opens UI_BEE.
    CacheMyParty(answer);
    // The type is optional in the answer and may have no setting row; either way the fame shown is
    // 0. A row with a reward_fame of 50 gives a pop-up with nFame 50.
    const core::BeeTypeSetting* type = answer.type ? core.Get<core::Bee>().GetBeeTypeSetting(*answer.type) : nullptr;
    const Number fame = type ? type->reward_fame : 0;
    // Three steps chained by callbacks: closing the message opens the reward pop-up, and the end
    // of that closes the creation window and opens the party window. The fame is captured by
    // value, because the answer is a reference that need not outlive this call.
    game.Get<Ui>().MsgBox(TITLE, "派对创建成功！", {.fnCallback = [this, fame](int) {
                            game.Get<Ui>().OpenWindow(UI_RECVREWARD,
                                                      {.tbReward = {.nFame = fame}, .fnCallback = [this] {
                                                         game.Get<Ui>().CloseWindow(UI_BEE_CREATE);
                                                         game.Get<Ui>().OpenWindow(UI_BEE, 1);
                                                       }});
                          }});
  } else if (answer.in_bee) {
    game.Get<Ui>().Notice(TITLE, "您已经有派对了，无法举办新的派对！");
  } else if (answer.not_bee_day) {
    game.Get<Ui>().Notice(TITLE, "目前不在举办时间内，无法举办派对！");
  }
}

bool Bee::BeeChangeInfo(const core::BeeNoticeChange& change) {
  if (!game.Get<Client>().PostSync(core::action::BEE_CHANGE_INFO, change, Send::Now)) {
    game.Get<Ui>().Notice(TITLE, BUSY);
    return false;
  }
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Bee::OnBeeChangeInfo(const core::BeeReply& answer) {
  game.Get<Ui>().CloseWaiting();
  // Any failure is told as a missing right; no other flag is read here.
  if (!answer.success) return game.Get<Ui>().Notice(TITLE, "您没有权限修改派对目标！");
  CacheMyParty(answer);
  game.Get<Ui>().Notice(TITLE, "成功修改派对目标！");
  if (const auto list = game.Get<Ui>().FindOpenWindow(UI_BEE)) list->UpdateList(true);
  // The list cache holds summaries of its own, apart from the player's party, so it is asked for
  // again.
  QueryBeeList();
}

// Posts without a waiting box or a notice, so the push handler can call it in the background. A
// box that a caller has opened is closed by OnBeeInfo.
bool Bee::QueryBeeInfo(const core::BeeInfoQuery& query) {
  return static_cast<bool>(game.Get<Client>().PostSync(core::action::BEE_INFO, query, Send::Now));
}

// Sorts the answer into one of three caches: by party id if it names one, else the last party,
// else the player's own. The id is tested first, so an answer with an id leaves mine_ and last_ as
// they were.
void Bee::OnBeeInfo(const core::BeeInfoAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  SetPlayerInfo(answer.player_info);
  // A new record is made instead of writing over the old one, so a screen that still holds the
  // earlier pointer keeps the earlier data. Null is stored too: with the query time set it means
  // asked and no party, which differs from never asked.
  const BeeRecordPtr record = answer.bee ? std::make_shared<core::BeeRecord>(*answer.bee) : nullptr;
  if (answer.bee_id) {
    byId_[*answer.bee_id] = {.tbQueryTime = answer.time, .tbBeeInfo = record};
  } else if (answer.last) {
    last_ = {.tbQueryTime = answer.time,
             .tbBeeInfo = answer.last_bee ? std::make_shared<core::BeeRecord>(*answer.last_bee) : nullptr};
  } else {
    // The whole entry is replaced, both lists included; no rows of the earlier answer survive.
    mine_ = {.tbQueryTime = answer.time,
             .tbBeeInfo = record,
             .tbApplyBeeList = answer.apply_bee_list,
             .tbInviteBeeList = answer.invite_bee_list};
  }
  // Comes after the caches are set, as the party mail depends on the party being known.
  RefreshMailbox();
}

bool Bee::QueryBeeList(const core::BeeListQuery& query) {
  return static_cast<bool>(game.Get<Client>().PostSync(core::action::BEE_LIST, query, Send::Now));
}

// The answer itself says whether it is the current list or the last one; the other keeps its rows
// and its query time.
void Bee::OnBeeList(const core::BeeListAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  SetPlayerInfo(answer.player_info);
  (answer.last ? lastList_ : list_) = {.tbBeeList = answer.list, .tbQueryTime = answer.time};
}

// The first check that fails gives the notice: the apply window, the level, a party of one's own,
// a repeated application. The level text needs a number, so that branch shows its own notice
// instead of setting `refusal`.
bool Bee::BeeApply(const core::BeeApplication& application) {
  const char* refusal = nullptr;
  const BeeInfoCache& mine = GetBeeCache();
  // Null while no list of applications is known; the repeat check is then skipped and left to the
  // server, which has bee_applied for it.
  const std::vector<core::BeeSummary>* applied = Peek(mine.tbApplyBeeList);
  if (!core::Bee::CanManageBee(game.Now())) {
    refusal = MISSED;
  } else if (core.Get<core::Me>().GetBaseAttrib().nLevel < core::BEE_JOIN_MIN_LEVEL) {
    // The minimum itself is enough: if it were 20, level 19 would stop here and level 20 would go
    // on.
    game.Get<Ui>().Notice(TITLE, Text("您的等级未达到", core::BEE_JOIN_MIN_LEVEL, "级，还不能加入派对！"));
    return false;
  } else if (mine.tbBeeInfo) {
    refusal = IN_PARTY;
  } else if (!application.cancel && applied &&
             std::ranges::find(*applied, application.bee_id, &core::BeeSummary::id) != applied->end()) {
    // Reached by new applications alone: a cancel is about a party already applied to and has to
    // pass. The three checks above hold for a cancel too.
    refusal = APPLIED;
  }
  if (refusal) {
    game.Get<Ui>().Notice(TITLE, refusal);
    return false;
  }
  // No waiting box goes with this request, which is why OnBeeApply closes none.
  if (!game.Get<Client>().PostSync(core::action::BEE_APPLY, application, Send::Now)) {
    game.Get<Ui>().Notice(TITLE, BUSY);
    return false;
  }
  return true;
}

void Bee::OnBeeApply(const core::BeeApplyAnswer& answer) {
  if (answer.success) {
    // Points at the matching row, to be copied into the player's applications once its fields are
    // set. It stays null on a cancel, and when the party is not in the loaded list; in that last
    // case no application is added here.
    core::BeeSummary* marked = nullptr;
    for (core::BeeSummary& row : list_.tbBeeList) {
      if (row.id != answer.bee_id) continue;
      row.is_apply = !answer.cancel;
      if (answer.cancel) continue;
      row.apply = true;
      row.apply_time = answer.time;
      marked = &row;
    }
    if (answer.cancel) {
      if (mine_.tbApplyBeeList)
        std::erase_if(*mine_.tbApplyBeeList, [&](const core::BeeSummary& row) { return row.id == answer.bee_id; });
    } else if (marked) {
      // An unset optional has no vector to push into, so an empty one is made first. The row is
      // copied, so later changes to list_ do not reach it.
      if (!mine_.tbApplyBeeList) mine_.tbApplyBeeList.emplace();
      mine_.tbApplyBeeList->push_back(*marked);
    }
    if (const auto list = game.Get<Ui>().FindOpenWindow(UI_BEE)) list->UpdateList(true);
    if (!answer.cancel) game.Get<Ui>().Notice(TITLE, "申请成功！");
    return;
  }
  // The first flag set decides the notice, so the order counts if an answer carries several; the
  // last line catches a failure without any of these flags.
  if (answer.not_bee_day) return game.Get<Ui>().Notice(TITLE, MISSED);
  if (answer.in_bee) return game.Get<Ui>().Notice(TITLE, IN_PARTY);
  if (answer.no_bee) return game.Get<Ui>().Notice(TITLE, "您所申请的派对不存在 ！");
  if (answer.bee_applied) return game.Get<Ui>().Notice(TITLE, APPLIED);
  if (answer.bee_full) return game.Get<Ui>().Notice(TITLE, "您所申请的派对已满，无法申请加入！");
  if (answer.apply_full) return game.Get<Ui>().Notice(TITLE, "您所申请的派对申请列表已满，无法申请加入！");
  game.Get<Ui>().Notice(TITLE, "操作失败！");
}

bool Bee::BeeInvite(const core::BeeInvitation& invitation) {
  const core::BeeRecord* party = GetBeeInfo();
  // Needed for the member limit alone. Without a setting row the limit is not checked here, and
  // the server's bee_full decides.
  const core::BeeTypeSetting* type = party ? core.Get<core::Bee>().GetBeeTypeSetting(party->holder.type) : nullptr;
  if (!core::Bee::CanManageBee(game.Now())) {
    game.Get<Ui>().Notice(TITLE, "派对邀请时间已结束，无法邀请好友！");
    return false;
  }
  if (!party) {
    game.Get<Ui>().Notice(TITLE, "您还没有派对或派对信息未同步！");
    return false;
  }
  // There must be room for one more: with a hold_count of 10, ten members refuse and nine pass.
  // Invitations still open are not counted.
  if (type && Count(party->member_list) >= type->hold_count) {
    game.Get<Ui>().Notice(TITLE, FULL_INVITE);
    return false;
  }
  if (!game.Get<Client>().PostSync(core::action::BEE_INVITE, invitation, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Bee::OnBeeInvite(const core::BeeMembershipAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  if (answer.success) {
    // Stored before the friend table is redrawn, so that the redraw finds the new state of the
    // party.
    CacheMyParty(answer);
    game.Get<Ui>().Notice(TITLE, "邀请成功！");
    if (const auto friends = game.Get<Ui>().FindOpenWindow(UI_FRIEND)) friends->RefeshTableView("TbvFriendList");
    return;
  }
  if (answer.not_bee_day) return game.Get<Ui>().Notice(TITLE, "当前时间无法邀请好友！");
  if (answer.in_bee) return game.Get<Ui>().Notice(TITLE, "您的好友已经加入派对了，无法邀请！");
  if (answer.level_not_enough) return game.Get<Ui>().Notice(TITLE, "您的好友等级不足，无法邀请！");
  if (answer.bee_full) return game.Get<Ui>().Notice(TITLE, FULL_INVITE);
  if (answer.not_bee_holder) return game.Get<Ui>().Notice(TITLE, "您不是举办者，无权邀请好友！");
  if (answer.bee_invited) return game.Get<Ui>().Notice(TITLE, "您已经邀请过她了，请不要重复邀请！");
  game.Get<Ui>().Notice(TITLE, "邀请失败！");
}

bool Bee::BeeAcceptInvite(const core::BeeDecision& decision) {
  // The entry leaves the mail before the post, for a refusal as for a consent, so the answer
  // handler has no mail to clear.
  RemoveMsg(core::MSG_TYPE_BEE_INVITE, decision.account);
  if (!game.Get<Client>().PostSync(core::action::BEE_ACCEPT_INVITE, decision, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Bee::OnBeeAcceptInvite(const core::BeeMembershipAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  if (answer.success) {
    // Returns before CacheMyParty: the party of a refused invitation is another's, and caching it
    // would make the player look like a member.
    if (answer.refuse) return game.Get<Ui>().Notice(TITLE, Text("您拒绝了", ThemeOf(answer), "派对的邀请！"));
    game.Get<Ui>().Notice(TITLE, Text("您成功加入", ThemeOf(answer), "派对！"));
    return CacheMyParty(answer);
  }
  if (answer.not_bee_day) return game.Get<Ui>().Notice(TITLE, "您已经错过了加入派对的时间！");
  if (answer.in_bee) return game.Get<Ui>().Notice(TITLE, "您已经加入派对了，无法再加入其他派对！");
  if (answer.bee_full) return game.Get<Ui>().Notice(TITLE, FULL_JOIN);
  game.Get<Ui>().Notice(TITLE, "邀请失败！");
}

bool Bee::BeeAgreeApply(const core::BeeDecision& decision) {
  RemoveMsg(core::MSG_TYPE_BEE_APPLY, decision.account);
  if (!game.Get<Client>().PostSync(core::action::BEE_AGREE_APPLY, decision, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

// The applicant is named as known before this answer.
void Bee::OnBeeAgreeApply(const core::BeeMembershipAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  const std::string name = NameOf(answer.account.value_or(""));
  if (answer.success) {
    if (answer.refuse) {
      game.Get<Ui>().Notice(TITLE, Text("您拒绝了", name, "加入您的派对"));
    } else {
      game.Get<Ui>().Notice("派对信息", Text("您同意", name, "加入了您的派对"));
    }
    // Both outcomes are cached, since the reply concerns the player's own party, unlike a refused
    // invitation in OnBeeAcceptInvite.
    return CacheMyParty(answer);
  }
  if (answer.in_bee) {
    // A failed consent still stores the reply here and under bee_full, just as a success does.
    CacheMyParty(answer);
    return game.Get<Ui>().Notice(TITLE, "对方已经加入派对了，无法再加入您的派对！");
  }
  if (answer.bee_full) {
    CacheMyParty(answer);
    return game.Get<Ui>().Notice(TITLE, FULL_JOIN);
  }
  if (answer.not_bee_day) return game.Get<Ui>().Notice(TITLE, "当前时间无法让对方加入派对！");
  game.Get<Ui>().Notice(TITLE, "操作失败！");
}

bool Bee::BeeQuit(const core::BeeQuitOrder& order) {
  if (!game.Get<Client>().PostSync(core::action::BEE_QUIT, order, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Bee::OnBeeQuit(const core::BeeMembershipAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  // One request serves two deeds: an account in the answer means that this member was put out,
  // none means that the player left.
  if (answer.success && answer.account) {
    game.Get<Ui>().Notice(TITLE, Text("您成功将", NameOf(*answer.account), "踢出派对！"));
    CacheMyParty(answer);
    if (const auto members = game.Get<Ui>().FindOpenWindow(UI_BEE_MEMBER)) members->UpdateList();
    return;
  }
  if (answer.success) {
    game.Get<Ui>().Notice(TITLE, "您成功将退出派对！");
    // The id is read from the record, so this has to come before the reset.
    if (mine_.tbBeeInfo) byId_.erase(mine_.tbBeeInfo->id);
    // Just the record goes. The query time stays, so the cache reads as asked with no party, not
    // as never asked.
    mine_.tbBeeInfo.reset();
    game.Get<Ui>().CloseWindow(UI_BEE_MEMBER);
    game.Get<Ui>().CloseWindow(UI_BEE);
    return;
  }
  if (answer.not_bee_day) return game.Get<Ui>().Notice(TITLE, "当前时间无法退出派对！");
  // The same split as on success: with an account the text speaks of the other player, without one
  // of the player.
  if (answer.not_in_bee) return game.Get<Ui>().Notice(TITLE, Text(answer.account ? "对方" : "您", "已经退出派对 ！"));
  if (answer.not_bee_holder) return game.Get<Ui>().Notice(TITLE, "您不是举办者，无法踢出他人！");
  game.Get<Ui>().Notice(TITLE, "退出失败！");
}

bool Bee::BeeSendChat(const core::BeeChatOrder& order) {
  return static_cast<bool>(game.Get<Client>().PostSync(core::action::BEE_SEND_CHAT, order, Send::Now));
}

// Success shows nothing: the message comes back with the bee_send_chat push, which the sender
// receives too.
void Bee::OnBeeSendChat(const core::BeeReply& answer) {
  if (!answer.success) game.Get<Ui>().Notice(TITLE, "消息发送失败，没有找到对应您的派对，可能派对已结束！");
}

bool Bee::BeePraise(const core::BeePraiseOrder& order) {
  const core::BeeRecord* party = GetBeeInfo();
  // praise_list is keyed by who praised, then by who was praised. Null without a party or before
  // the player's first praise; the request then goes out and the server judges.
  const TextMap<core::BeePraiseEntry>* mine =
      party ? Find(party->praise_list, core.Get<core::Me>().GetAccount()) : nullptr;
  if (mine && mine->contains(order.account)) {
    game.Get<Ui>().Notice(TITLE, "您已经赞了他，无需多次操作！");
    return false;
  }
  if (!game.Get<Client>().PostSync(core::action::BEE_PRAISE, order, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

// Leaves the cached party alone; the bee_praise push brings the praise in through DealBeePraise.
void Bee::OnBeePraise(const core::BeeDeedAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  if (answer.success) return game.Get<Ui>().Notice(TITLE, Text("您赞了", NameOf(answer.account), "一下。"));
  if (answer.praised) return game.Get<Ui>().Notice(TITLE, "您已经赞过他了。");
  if (answer.no_bee_time) return game.Get<Ui>().Notice(TITLE, OVER);
  game.Get<Ui>().Notice(TITLE, "赞失败，没有找到对应您的派对，可能派对已结束！");
}

bool Bee::BeeSendGift(const core::BeeGiftOrder& order) {
  if (!game.Get<Client>().PostSync(core::action::BEE_SEND_GIFT, order, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Bee::OnBeeSendGift(const core::BeeDeedAnswer& answer, Outcome<core::AsyncDropId> drop) {
  game.Get<Ui>().CloseWaiting();
  // The drop is picked before any flag is read, so success is not announced for a gift whose drop
  // could not be picked.
  if (!PickDrop(drop, core::message::BEE_SEND_GIFT.name)) return;
  if (answer.success) return game.Get<Ui>().Notice(TITLE, "送礼成功！");
  if (answer.no_bee_time) return game.Get<Ui>().Notice(TITLE, OVER);
  if (answer.max_rcv_count) return game.Get<Ui>().Notice(TITLE, "对方收到的礼物已经达到最大限度，无法再接收礼物。");
  game.Get<Ui>().Notice(TITLE, "送礼失败！");
}

bool Bee::BeeRemark(const core::BeeRemarkOrder& order) {
  if (!game.Get<Client>().PostSync(core::action::BEE_REMARK, order, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Bee::OnBeeRemark(const core::BeeDeedAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  const std::string name = NameOf(answer.account);
  if (answer.success) return game.Get<Ui>().Notice(TITLE, Text("您成功对", name, "评语！"));
  if (answer.no_bee_time) return game.Get<Ui>().Notice(TITLE, OVER);
  if (answer.rewark_too_many) return game.Get<Ui>().Notice(TITLE, "对同一玩家最大评语2次，您可对其他玩家进行评语。");
  game.Get<Ui>().Notice(TITLE, Text("您对", name, "的评语发送失败！"));
}

void Bee::BeeEnter() {
  const core::BeeRecord* party = GetBeeInfo();
  // A player who has already entered needs no request, just the scene.
  if (IsJoinBee() && party) {
    const core::BeeSceneSetting* row = core.Get<core::Bee>().GetBeeSceneSetting(party->holder.scene);
    if (!row) return;
    if (game.Get<Scene>().GetCurrentScene() == row->hold_scene)
      return game.Get<Ui>().Notice(TITLE, "当前已是举办派对的场景！");
    // The scene is copied into the callback, so what happens on consent does not depend on the
    // party still being cached.
    game.Get<Ui>().Confirm(TITLE, "您确认要进入派对吗？", {"进入", "稍后再来"},
                           [this, venue = row->hold_scene] { game.Get<Scene>().LoadScene(venue); });
    return;
  }
  game.Get<Ui>().Confirm(
      TITLE, "进入派对后，系统将获取当前服饰作为您的派对服饰，派对进行中无法改变派对服饰，确认要进入派对吗？",
      {"进入", "稍后再来"}, [this] {
        // Tested when the player confirms, not when the box opens, as the party may have gone in
        // between.
        if (!GetBeeInfo()) return game.Get<Ui>().Notice(TITLE, NO_PARTY);
        if (game.Get<Client>().PostSync(core::action::BEE_ENTER, Send::Now)) game.Get<Ui>().ShowWaiting();
      });
}

// The members to show at first: those who entered before, up to what the venue holds, and always one.
void Bee::OnBeeEnter(const core::BeeEnterAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  if (!answer.success) return game.Get<Ui>().Notice(TITLE, answer.not_bee_game_time ? OVER : "加入失败！");
  SetPlayerInfo(answer.player_info);
  const core::BeeRecord* party = GetBeeInfo();
  if (!party) return;
  const std::string& self = core.Get<core::Me>().GetAccount();
  // The holder gets one place more than a guest: if GetMaxShowCount gives 4, a guest has 4 places
  // to fill and the holder 5.
  const int capacity = GetMaxShowCount() + (party->holder.account == self ? 1 : 0);
  std::vector<std::pair<TimeStamp, std::string>> shown;
  for (const auto& [account, member] : party->member_list) {
    // The holder and the player take none of these places. The enter_time test also guards the
    // dereference below.
    if (account == party->holder.account || account == self || !member.enter_time) continue;
    shown.emplace_back(*member.enter_time, account);
    // Tested after the push, so one member is taken even at a capacity of 0 or -1; at 4, the
    // fourth push ends the loop. Who makes the cut follows the order of member_list; the sort
    // below sets just the order of posting.
    if (Count(shown) >= capacity) break;
  }
  std::ranges::stable_sort(shown,
                           [](const auto& a, const auto& b) { return Time::CompareTimeStamp(a.first, b.first) < 0; });
  // Posted without going through BeeSetShow, whose check is for membership: these accounts come
  // from the member list itself. The results are ignored, so a failed one does not keep the player
  // out of the venue.
  for (const auto& [time, account] : shown)
    game.Get<Client>().PostSync(core::action::BEE_SET_SHOW, {.account = account, .show = true});
  if (const core::BeeSceneSetting* row = core.Get<core::Bee>().GetBeeSceneSetting(party->holder.scene)) {
    game.Get<Scene>().LoadScene(row->hold_scene);
  }
}

bool Bee::BeeBuyGame(const core::BeeBuyOrder& order) {
  if (!game.Get<Client>().PostSync(core::action::BEE_BUY_GAME, order, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

// Changes no record on success: the purchase reaches the cached party through the bee_buy_game
// push, which also refreshes the open menu.
void Bee::OnBeeBuyGame(const core::BeeGameAnswer& answer, Outcome<core::AsyncDropId> drop) {
  game.Get<Ui>().CloseWaiting();
  if (!PickDrop(drop, core::message::BEE_BUY_GAME.name)) return;
  if (answer.success) return game.Get<Ui>().Notice(TITLE, "购买成功！");
  if (answer.no_bee_game_time) return game.Get<Ui>().Notice(TITLE, OVER);
  if (answer.need_update) {
    if (const auto menu = game.Get<Ui>().FindOpenWindow(UI_BEE_QUESTION)) menu->ReFreshPage();
    return game.Get<Ui>().Notice(TITLE, "购买失败，派对信息未同步！");
  }
  if (answer.hot_not_enough) return game.Get<Ui>().Notice(TITLE, "派对热力不足！");
  game.Get<Ui>().Notice(TITLE, "购买失败！");
}

bool Bee::BeeStartGame(const core::BeeStartOrder& order) {
  const core::BeeRecord* party = GetBeeInfo();
  if (!party) {
    game.Get<Ui>().Notice(TITLE, NO_PARTY);
    return false;
  }
  // Compared with the cached holder, so a guest is told at once without a request; the server's
  // not_bee_holder covers the same case.
  if (party->holder.account != core.Get<core::Me>().GetAccount()) {
    game.Get<Ui>().Notice(TITLE, "只有派对举办者才能开始游戏！");
    return false;
  }
  if (!game.Get<Client>().PostSync(core::action::BEE_START_GAME, order, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Bee::OnBeeStartGame(const core::BeeGameAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  // Nothing to show: the bee_start_game push stores the run and opens the game window for the
  // holder.
  if (answer.success) return;
  if (answer.not_bee_game_time) return game.Get<Ui>().Notice(TITLE, OVER);
  if (answer.no_enter_bee) return game.Get<Ui>().Notice(TITLE, "您还没有进入派对，请先进入派对！");
  if (answer.not_bee_holder) return game.Get<Ui>().Notice(TITLE, "只有举办者才能开始游戏！");
  if (answer.count_not_enough) {
    // This game type ends with a notice, the others offer to buy. The menu is looked up at the
    // click, because it may have been closed while the box was open; then the click does nothing.
    if (answer.type == core::BEE_GAME_TYPE_ANSWER) return game.Get<Ui>().Notice(TITLE, "当前次数不足！");
    game.Get<Ui>().Confirm(TITLE, "当前次数不足，需购买次数！", {"去购买", "取消"}, [this] {
      if (const auto menu = game.Get<Ui>().FindOpenWindow(UI_BEE_QUESTION)) menu->BuyGame();
    });
    return;
  }
  if (answer.hot_not_enough) return game.Get<Ui>().Notice(TITLE, "当前热力不足！");
  if (answer.other_game_run) return game.Get<Ui>().Notice(TITLE, "目前正在游戏中，无法同时开启2个游戏。");
  game.Get<Ui>().Notice(TITLE, "操作失败！");
}

// No waiting box is opened. An answer that goes through comes back with the bee_answer push, so
// OnBeeAnswer has words for trouble alone.
bool Bee::BeeAnswer(const BeeAnswerData& answer) {
  if (CheckAnswer(answer)) return true;
  return static_cast<bool>(game.Get<Client>().PostSync(
      core::action::BEE_ANSWER, {.type = answer.type, .msg = answer.msg, .account = answer.account}, Send::Now));
}

void Bee::OnBeeAnswer(const core::BeeGameAnswer& answer) {
  if (answer.too_quick) return game.Get<Ui>().Notice(TITLE, "发送过去频繁！");
  if (answer.game_over) game.Get<Ui>().Notice(TITLE, "游戏尚未开始或已经结束！");
}

bool Bee::BeeGetGameReward(const core::BeeClaim& claim) {
  if (!game.Get<Client>().PostSync(core::action::BEE_GET_GAME_REWARD, claim, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

bool Bee::BeeGetAllReward(const core::BeeClaimAll& claim) {
  if (!game.Get<Client>().PostSync(core::action::BEE_GET_ALL_REWARD, claim, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

void Bee::ShowGameReward(const core::BeeClaimAnswer& answer) {
  // Nothing opens without a reward, or with one that has neither experience nor fame. One of the
  // two is enough: exp 100 without fame gives nExp 100 and nFame 0.
  if (!answer.reward || (!answer.reward->exp && !answer.reward->fame)) return;
  game.Get<Ui>().OpenWindow(
      UI_RECVREWARD, {.tbReward = {.nExp = answer.reward->exp.value_or(0), .nFame = answer.reward->fame.value_or(0)}});
}

// Writes the claim time into the player's own entry of the cached record, in place, so whoever
// shares the record sees it. Without a party, a membership or an entry for that round, nothing
// happens.
void Bee::MarkClaimed(core::BeeGameType type, int round, TimeStamp time) {
  if (!mine_.tbBeeInfo) return;
  core::BeeMember* self = Find(mine_.tbBeeInfo->member_list, core.Get<core::Me>().GetAccount());
  if (!self) return;
  // Type and round together name an entry: round 2 of one game is not round 2 of another.
  const auto found = std::ranges::find_if(self->right_list, [&](const core::BeeRightRecord& record) {
    return record.type == type && record.round == round;
  });
  if (found != self->right_list.end()) found->reward_time = time;
}

void Bee::OnBeeGetGameReward(const core::BeeClaimAnswer& answer, Outcome<core::AsyncDropId> drop) {
  game.Get<Ui>().CloseWaiting();
  if (!PickDrop(drop, core::message::BEE_GET_GAME_REWARD.name)) return;
  if (!answer.success) {
    // The one failure with a text of its own; others end without a notice.
    if (answer.already_get) game.Get<Ui>().Notice(TITLE, "领取失败，奖励已领过！");
    return;
  }
  ShowGameReward(answer);
  // All three are needed to find the round and stamp it. The record window is updated after this,
  // so it draws the round as claimed.
  if (answer.type && answer.round && answer.time) MarkClaimed(*answer.type, *answer.round, *answer.time);
  if (const auto record = game.Get<Ui>().FindOpenWindow(UI_BEE_RECORD)) record->UpdateList();
}

void Bee::OnBeeGetAllReward(const core::BeeClaimAnswer& answer, Outcome<core::AsyncDropId> drop) {
  game.Get<Ui>().CloseWaiting();
  if (!PickDrop(drop, core::message::BEE_GET_ALL_REWARD.name)) return;
  if (!answer.success) {
    if (answer.already_get) game.Get<Ui>().Notice(TITLE, "领取失败，奖励已领过！");
    return;
  }
  ShowGameReward(answer);
  if (answer.time) {
    // The listed rounds share one time: with rounds 1 and 3 in get_list both are stamped, and
    // round 2 is left alone.
    for (const core::BeeRound& round : answer.get_list) MarkClaimed(round.type, round.round, *answer.time);
  }
  if (const auto record = game.Get<Ui>().FindOpenWindow(UI_BEE_RECORD)) record->UpdateList();
}

bool Bee::BeeSetShow(const core::BeeShowOrder& order) {
  const core::BeeRecord* party = GetBeeInfo();
  // An empty account, no cached party and a player outside it share one notice. The party is
  // tested before its member list is read.
  if (order.account.empty() || !party || !party->member_list.contains(order.account)) {
    game.Get<Ui>().Notice(TITLE, "没有对应派对或派对中没有找到此玩家！");
    return false;
  }
  return static_cast<bool>(game.Get<Client>().PostSync(core::action::BEE_SET_SHOW, order));
}

// The news of a party can reach an app where nobody is logged in, as after a login given up on a slow link that the
// server had let in: it is nobody's there.
void Bee::OnNotifyBeeInfo(const core::BeeNotify& notify) {
  if (!core.Get<core::Me>().GetPlayer()) return;
  const std::string& type = notify.notify_type;
  const std::string& self = core.Get<core::Me>().GetAccount();
  // Read through GetBeeCache, so a record from an earlier day counts as none. This is a plain
  // pointer into the record mine_ holds: a branch that replaces or drops that record has to set
  // `party` anew, or the lines after the branches would use a dead one.
  core::BeeRecord* party = GetBeeCache().tbBeeInfo.get();
  // For pushes that carry the whole party. mine_ is replaced entirely, so both of its lists become
  // unset, and a push without a party leaves it as asked with none.
  const auto update = [&] {
    SetPlayerInfo(notify.player_info);
    mine_ = {.tbQueryTime = notify.time};
    if (notify.bee) {
      mine_.tbBeeInfo = std::make_shared<core::BeeRecord>(*notify.bee);
      // Both caches share one record, so the changes made in place by later pushes show in either.
      byId_[notify.bee->id] = {.tbQueryTime = notify.time, .tbBeeInfo = mine_.tbBeeInfo};
    }
    party = mine_.tbBeeInfo.get();
  };
  // Empty when the push names no game or the game has no setting row; the branches below then
  // leave the game windows alone.
  const std::optional<core::BeeGameSetting> gameRow = [&]() -> std::optional<core::BeeGameSetting> {
    const core::BeeGameSetting* row = notify.type ? core.Get<core::Bee>().GetBeeGameSetting(*notify.type) : nullptr;
    return row ? std::optional(*row) : std::nullopt;
  }();

  if (type == "bee_apply") {
    update();
    RefreshMailbox();
  } else if (type == "bee_invite") {
    // Invitations come with the info answer, not with this push, so they are asked for. OnBeeInfo
    // refreshes the mailbox again when they arrive.
    QueryBeeInfo();
    RefreshMailbox();
  } else if (type == "bee_accept_invite") {
    QueryBeeInfo();
    QueryBeeList();
  } else if (type == "bee_agree_apply") {
    QueryBeeInfo();
  } else if (type == "bee_quit") {
    // attach is the account that acted. If it is the player, the record goes from both caches, by
    // id first; if another, just the member entry is erased. The queries then bring the server's
    // view.
    if (notify.attach == self) {
      if (mine_.tbBeeInfo) byId_.erase(mine_.tbBeeInfo->id);
      mine_.tbBeeInfo.reset();
      party = nullptr;
    } else if (party) {
      party->member_list.erase(notify.attach);
    }
    QueryBeeInfo();
    QueryBeeList();
  } else if (type == "bee_send_chat") {
    // This and the following deeds are applied to the cached record in place by the core's rules,
    // and skipped when there is no party. The window learns whether the message is the player's
    // own.
    if (party) core::Bee::DealBeeSendChat(*party, notify.attach, notify);
    if (const auto chat = game.Get<Ui>().FindOpenWindow(UI_BEE_CHAT)) chat->UpdateMsgList(notify.attach == self);
  } else if (type == "bee_praise") {
    if (party) core::Bee::DealBeePraise(*party, notify.attach, notify);
  } else if (type == "bee_send_gift") {
    if (party) core::Bee::DealBeeSendGift(*party, notify.attach, notify);
  } else if (type == "bee_remark") {
    if (party) core::Bee::DealBeeRemark(*party, notify.attach, notify);
  } else if (type == "bee_enter") {
    if (party) core::Bee::DealBeeEnter(*party, notify.attach, notify);
  } else if (type == "bee_buy_game") {
    if (party) {
      core::Bee::DealBeeBuyGame(*party, notify.attach, notify);
      if (const auto menu = game.Get<Ui>().FindOpenWindow(UI_BEE_QUESTION)) menu->ReFreshPage();
    }
  } else if (type == "bee_start_game") {
    if (party && notify.type && notify.bee_game) {
      // Replaces the earlier run of the same game type; runs of other types stay.
      party->game[*notify.type] = *notify.bee_game;
      // Just the holder's client moves from the menu to the game window, whose name comes from the
      // game's setting row.
      if (party->holder.account == self && gameRow) {
        game.Get<Ui>().CloseWindow(UI_BEE_QUESTION);
        game.Get<Ui>().OpenWindow(WindowNamed<NoArgs, BeeMsgListApi>(gameRow->ui));
      }
    }
  } else if (type == "bee_answer") {
    if (party) core.Get<core::Bee>().DealBeeAnswer(*party, notify.attach, notify);
    if (gameRow) {
      if (const auto window = game.Get<Ui>().FindOpenWindow(WindowNamed<NoArgs, BeeMsgListApi>(gameRow->ui))) {
        window->UpdateMsgList(notify.attach == self);
      }
    }
  } else {
    // A kind not named above is taken as a whole party. A new push kind that carries no party
    // needs a branch of its own, or it would empty the player's cache here.
    update();
  }
  // Placed after the branches so that it writes to the record they left current; a player who has
  // just left has none, and nothing is written.
  if (party && notify.total_hot) party->total_hot = notify.total_hot;
  if (const auto unit = game.Get<Ui>().FindOpenWindow(UI_LEFTUNIT)) unit->UpdateMsgList();
}

}  // namespace perlan::client
