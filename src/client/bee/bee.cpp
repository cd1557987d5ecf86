/*
 * Keeps the client's view of bee parties: the player's own party, others by id, brief records of
 * their members, and the mailbox of applications and invitations. A scene step asks the server for
 * the player's party until an answer dated today is held, and CacheMyParty stores a reply under
 * both the player and the party's id. UpdateMsg then turns the lists in that cache into messages,
 * which the mail methods read, mark and remove. The game methods work from the cached party, and
 * most take the player's own part in it from the account. A cache from an earlier day counts as
 * unknown and is emptied when read.
 */
#include "client/bee/bee.h"

#include <algorithm>

#include "base/lists.h"
#include "client/bee/scene/hold_party.h"
#include "client/bee/ui/screens.h"
#include "client/game.h"
#include "client/main_screen/windows.h"
#include "client/msg/msg.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// A cache that was never filled counts as outdated too. A time of today, or one ahead of the
// client's clock, does not.
bool OnLaterDay(TimeStamp now, const std::optional<TimeStamp>& asked) {
  return !asked || Time::CompareDay(now, *asked) > 0;
}

// Gives null both for no party and for a party without a game of this type, so callers need a
// single test.
const core::BeeGameState* GameOf(const core::BeeRecord* party, core::BeeGameType type) {
  return party ? Find(party->game, type) : nullptr;
}

}  // namespace

void Bee::Register() {
  // The step passes true, which travels in the request as `first`. LoginQueryBeeInfo itself
  // decides in each frame whether a request is due.
  game.Get<Scene>().AddStep(SceneFrame::BEE, [this] { LoginQueryBeeInfo(true); });
  game.Get<Protocol>().Add(core::message::CREATE_BEE, this, &Bee::OnCreatBee);
  game.Get<Protocol>().Add(core::message::BEE_CHANGE_INFO, this, &Bee::OnBeeChangeInfo);
  game.Get<Protocol>().Add(core::message::BEE_INFO, this, &Bee::OnBeeInfo);
  game.Get<Protocol>().Add(core::message::BEE_LIST, this, &Bee::OnBeeList);
  game.Get<Protocol>().Add(core::message::BEE_APPLY, this, &Bee::OnBeeApply);
  game.Get<Protocol>().Add(core::message::BEE_INVITE, this, &Bee::OnBeeInvite);
  game.Get<Protocol>().Add(core::message::BEE_ACCEPT_INVITE, this, &Bee::OnBeeAcceptInvite);
  game.Get<Protocol>().Add(core::message::BEE_AGREE_APPLY, this, &Bee::OnBeeAgreeApply);
  game.Get<Protocol>().Add(core::message::BEE_QUIT, this, &Bee::OnBeeQuit);
  game.Get<Protocol>().Add(core::message::BEE_ENTER, this, &Bee::OnBeeEnter);
  game.Get<Protocol>().Add(core::message::BEE_SEND_CHAT, this, &Bee::OnBeeSendChat);
  game.Get<Protocol>().Add(core::message::BEE_PRAISE, this, &Bee::OnBeePraise);
  game.Get<Protocol>().Add(core::message::BEE_SEND_GIFT, this, &Bee::OnBeeSendGift);
  game.Get<Protocol>().Add(core::message::BEE_REMARK, this, &Bee::OnBeeRemark);
  game.Get<Protocol>().Add(core::message::BEE_BUY_GAME, this, &Bee::OnBeeBuyGame);
  game.Get<Protocol>().Add(core::message::BEE_START_GAME, this, &Bee::OnBeeStartGame);
  game.Get<Protocol>().Add(core::message::BEE_ANSWER, this, &Bee::OnBeeAnswer);
  game.Get<Protocol>().Add(core::message::BEE_GET_GAME_REWARD, this, &Bee::OnBeeGetGameReward);
  game.Get<Protocol>().Add(core::message::BEE_GET_ALL_REWARD, this, &Bee::OnBeeGetAllReward);
  game.Get<Protocol>().Add(core::message::NOTIFY_BEE_INFO, this, &Bee::OnNotifyBeeInfo);
  RegisterBeeScreens(game.Get<Ui>());
  game.Get<Scene>().AddClass<HoldParty>("hold_party");
}

void Bee::Init() { Reset(); }

void Bee::Reset() {
  mine_ = {};
  last_ = {};
  byId_.clear();
  list_ = {};
  lastList_ = {};
  briefs_.clear();
  messages_.clear();
  showBeeCoin_ = false;
  // Starting from the current time instead would make CheckAnswer hold back answers for the first
  // interval after a reset.
  lastRefusedAnswer_ = Time::GetInitTime();
}

// Reading may empty the cache: on the first call of a later day the party, the invitations and the
// query time go together. The reference is to the member itself, so it shows later changes; copy
// what has to outlast them.
const BeeInfoCache& Bee::GetBeeCache(bool last) const {
  BeeInfoCache& cache = last ? last_ : mine_;
  if (OnLaterDay(game.Now(), cache.tbQueryTime)) cache = {};
  return cache;
}

const BeeInfoCache* Bee::GetBeeCache(const std::string& id) const {
  GetBeeCache();
  const auto found = byId_.find(id);
  return found == byId_.end() ? nullptr : &found->second;
}

// With an id only that entry goes, and the player's own cache stays even if it holds the same
// party.
void Bee::CleanBeeInfo(const std::optional<std::string>& id) {
  if (id) {
    byId_.erase(*id);
    return;
  }
  // The entry by id goes first, because its id is read from the cache that the next line empties.
  if (mine_.tbBeeInfo) byId_.erase(mine_.tbBeeInfo->id);
  mine_ = {};
}

const BeePlayerInfo* Bee::GetPlayerInfo(std::string_view account) const {
  return account.empty() ? nullptr : Find(briefs_, account);
}

void Bee::SetPlayerInfo(const TextMap<core::BeePlayerBrief>& briefs) {
  // Briefs are merged: a newer one replaces the old, and accounts that the reply leaves out keep
  // theirs.
  for (const auto& [account, brief] : briefs) briefs_[account] = brief;
}

// The reply's party becomes the player's, whole: the mail lists come only with the player's own query.
void Bee::CacheMyParty(const core::BeeReply& reply) {
  SetPlayerInfo(reply.player_info);
  // The time is kept even when the reply holds no party. That marks "asked, and there is none"
  // apart from "not asked yet", and stops the scene step from asking again today. The assignment
  // also drops the former party and invitations.
  mine_ = {.tbQueryTime = reply.time};
  if (!reply.bee) return;
  mine_.tbBeeInfo = std::make_shared<core::BeeRecord>(*reply.bee);
  // Both caches share one record, so an application erased through one is gone from the other as
  // well.
  byId_[reply.bee->id] = {.tbQueryTime = reply.time, .tbBeeInfo = mine_.tbBeeInfo};
}

// An account without a brief is shown by the account itself, so the result is empty only if one of
// the two is.
std::string Bee::NameOf(const std::string& account) const {
  const BeePlayerInfo* brief = GetPlayerInfo(account);
  return brief ? brief->name : account;
}

// Each scene frame: one day comparison while the party of today is known, and the rule's busy flag keeps one query
// on its way. A record that the server dated ahead of this client's clock, which may lag behind the server's, is
// today's too.
void Bee::LoginQueryBeeInfo(bool oncePerDay) {
  if (mine_.tbQueryTime && Time::CompareDay(game.Now(), *mine_.tbQueryTime) <= 0) return;
  game.Get<Client>().PostSync(core::action::BEE_INFO, {.first = oncePerDay}, Send::Now);
}

// Existing messages are kept and only new ones added, because rebuilding them would lose their
// read marks. Having a party and being invited exclude each other: with a party the invitations
// are cleared, without one the applications are.
void Bee::UpdateMsg(bool noRecount) {
  const TimeStamp now = game.Now();
  // When parties can't be managed the whole mailbox is emptied, read marks included.
  if (!core::Bee::CanManageBee(now)) {
    messages_.clear();
    return;
  }
  // Before the first answer an empty cache doesn't mean that there is no party, so the messages
  // are left alone.
  if (!mine_.tbQueryTime) return;
  const BeeInfoCache& cache = GetBeeCache();
  std::map<std::string, BeeMessage>& applications = messages_[core::MSG_TYPE_BEE_APPLY];
  std::map<std::string, BeeMessage>& invitations = messages_[core::MSG_TYPE_BEE_INVITE];
  if (const core::BeeRecord* party = cache.tbBeeInfo.get()) {
    invitations.clear();
    // Applications become messages only for the party's holder; other members get none.
    if (party->holder.account == core.Get<core::Me>().GetAccount()) {
      for (const auto& [account, time] : party->apply_list) {
        const BeePlayerInfo* brief = GetPlayerInfo(account);
        // An applicant without a brief is passed over for now, and a later call adds the message
        // once the brief is there. One already listed is skipped to keep its read mark.
        if (!brief || applications.contains(account)) continue;
        applications[account] = {.nType = core::MSG_TYPE_BEE_APPLY,
                                 .tbTime = time,
                                 .photo_frame = brief->photo_frame,
                                 .sAccount = account,
                                 .sName = brief->name,
                                 .nFame = brief->fame,
                                 .sPortrait = brief->portrait,
                                 .sBeeId = party->id,
                                 .sBeeTheme = party->holder.theme};
      }
    }
  } else {
    applications.clear();
    for (const core::BeeInviteEntry& invitation : cache.tbInviteBeeList.value_or(std::vector<core::BeeInviteEntry>())) {
      const BeePlayerInfo* brief = GetPlayerInfo(invitation.account);
      // Messages are keyed by the inviting account, so of two invitations from one account only
      // the first becomes a message.
      if (!brief || invitations.contains(invitation.account)) continue;
      invitations[invitation.account] = {.nType = core::MSG_TYPE_BEE_INVITE,
                                         .tbTime = invitation.invite_time,
                                         .photo_frame = brief->photo_frame,
                                         .sAccount = invitation.account,
                                         .sName = brief->name,
                                         .nFame = brief->fame,
                                         .sPortrait = brief->portrait,
                                         .sBeeId = invitation.id,
                                         .sBeeTheme = invitation.theme};
    }
  }
  // The messages are handed over before the unread pages are counted, so that the count can take
  // them in. With `noRecount` the count is left as it was.
  game.Get<Msg>().AddBeeMsg();
  if (!noRecount) game.Get<Msg>().UpdateUnreadPageCount();
}

void Bee::RefreshMailbox() { UpdateMsg(false); }

// The entry has to leave the cached list as well as the messages; otherwise the next UpdateMsg
// would build the message again, unread.
void Bee::RemoveMsg(core::MsgType type, const std::string& account) {
  if (type == core::MSG_TYPE_BEE_APPLY) {
    if (mine_.tbBeeInfo) mine_.tbBeeInfo->apply_list.erase(account);
  } else if (mine_.tbInviteBeeList) {
    std::vector<core::BeeInviteEntry>& invitations = *mine_.tbInviteBeeList;
    const auto found = std::ranges::find(invitations, account, &core::BeeInviteEntry::account);
    if (found != invitations.end()) invitations.erase(found);
  }
  if (const auto kind = messages_.find(type); kind != messages_.end()) kind->second.erase(account);
}

// Within a kind the messages come in the order of their accounts, not of their times.
std::vector<BeeMessage> Bee::GetBeeMsg() const {
  std::vector<BeeMessage> all;
  for (const auto& [type, entries] : messages_) {
    for (const auto& [account, entry] : entries) all.push_back(entry);
  }
  return all;
}

void Bee::MarkMsgRead(core::MsgType type, const std::string& account) {
  if (const auto kind = messages_.find(type); kind != messages_.end()) {
    if (const auto entry = kind->second.find(account); entry != kind->second.end()) entry->second.bRead = true;
  }
}

// Without a type the unread messages of both kinds are added up.
int Bee::GetUnreadMsgCount(std::optional<core::MsgType> type) const {
  int unread = 0;
  for (const auto& [kind, entries] : messages_) {
    if (type && kind != *type) continue;
    for (const auto& [account, entry] : entries) unread += entry.bRead ? 0 : 1;
  }
  return unread;
}

std::optional<core::BeeRunGame> Bee::GetBeeRunGame(core::BeeGameType type) const {
  const core::BeeRecord* party = GetBeeInfo();
  if (!party) return std::nullopt;
  return core.Get<core::Bee>().GetBeeRunGame(*party, game.Now(), type);
}

// At exactly the interval after the player's last message the answer goes through.
bool Bee::CanAnswerQuestion(core::BeeGameType type) const {
  const core::BeeGameState* running = GameOf(GetBeeInfo(), type);
  if (!running) return false;
  // The player's messages are all compared for the latest time, so their order in the list doesn't
  // matter. A player who hasn't written yet may answer at once.
  std::optional<TimeStamp> latest;
  for (const core::BeeAnswerMessage& message : running->msg) {
    if (message.account != core.Get<core::Me>().GetAccount()) continue;
    if (!latest || Time::CompareTimeStamp(message.time, *latest) > 0) latest = message.time;
  }
  return !latest || Time::CalcTimeStampDiff(game.Now(), *latest) >= core::ANSWER_QUESTION_TIME_INTERVAL;
}

// A pick or a quick-spot number that someone gave wrongly for this very question of this round is held back, and so
// is any answer of these two games for the interval after such a refusal, the limit itself included. Texts of the
// fashion game name no member and are never right, so they pass.
bool Bee::CheckAnswer(const BeeAnswerData& answer) {
  if (answer.type == core::BEE_GAME_TYPE_ANSWER) return false;
  const TimeStamp now = game.Now();
  if (Time::CalcTimeStampDiff(now, lastRefusedAnswer_) <= core::ANSWER_QUESTION_TIME_INTERVAL) {
    game.Get<Ui>().Notice("提示", "发送过于频繁！");
    return true;
  }
  if (answer.type != core::BEE_GAME_TYPE_FASHION && answer.type != core::BEE_GAME_TYPE_QUICKSPOT) return false;
  const std::optional<core::BeeRunGame> running = GetBeeRunGame(answer.type);
  if (!running || !running->question) return false;
  const bool fashion = answer.type == core::BEE_GAME_TYPE_FASHION;
  if (fashion && !answer.account) return false;
  const core::BeeQuestion& question = *running->question;
  const bool given = std::ranges::any_of(running->game->msg, [&](const core::BeeAnswerMessage& earlier) {
    // An earlier message counts only if it brought no reward and belongs to the same question and
    // the same round, so an answer that was wrong in round 1 may be given again in round 2.
    if (earlier.reward || earlier.num != question.index || earlier.round != running->game->round) return false;
    return fashion ? earlier.answer == answer.account : earlier.msg == answer.msg;
  });
  if (!given) return false;
  game.Get<Ui>().Notice("游戏信息", "答错啦！这个答案已经被答过了，可以看看别人的答案再次选择。");
  // Only this refusal starts the interval; the notice about sending too often doesn't extend it.
  // Were the interval 5 seconds, tries at 3 and 5 seconds would be held back and one at 6 judged
  // afresh.
  lastRefusedAnswer_ = now;
  return true;
}

Number Bee::BeeTotalHot() const {
  const core::BeeRecord* party = GetBeeInfo();
  return party ? party->TotalHot() : 0;
}

// Counts the player's right answers in the game's present round only. Without a party, membership,
// a started round or a matching record the result is 0.
int Bee::GetCurRoundRightCount(core::BeeGameType type) const {
  const core::BeeRecord* party = GetBeeInfo();
  const core::BeeGameState* running = GameOf(party, type);
  const core::BeeMember* self = party ? Find(party->member_list, core.Get<core::Me>().GetAccount()) : nullptr;
  if (!running || running->round <= 0 || !self) return 0;
  const auto found = std::ranges::find_if(self->right_list, [&](const core::BeeRightRecord& record) {
    return record.type == type && record.round == running->round;
  });
  return found == self->right_list.end() ? 0 : found->right_count;
}

// Counts rounds with a reward to claim, not right answers: three right answers in one round add 1.
int Bee::CanGetReward() const {
  const core::BeeRecord* party = GetBeeInfo();
  const core::BeeMember* self = party ? Find(party->member_list, core.Get<core::Me>().GetAccount()) : nullptr;
  if (!self) return 0;
  int claimable = 0;
  for (const core::BeeRightRecord& record : self->right_list) {
    if (record.right_count <= 0 || record.reward_time) continue;
    const std::optional<core::BeeRunGame> running = GetBeeRunGame(record.type);
    // A round pays only once it is over, which is when the game isn't running or has moved on. A
    // record of round 2 is left out while round 2 runs and counted from round 3.
    if (!running || running->game->round > record.round) ++claimable;
  }
  return claimable;
}

// Only the holder can start a game. The openings available are worked out from the party's total
// heat, the rounds already played and the openings bought.
bool Bee::CanStartGame(core::BeeGameType type) const {
  const core::BeeRecord* party = GetBeeInfo();
  const core::BeeGameState* state = GameOf(party, type);
  if (!state || party->holder.account != core.Get<core::Me>().GetAccount()) return false;
  const std::optional<core::BeeOpenCount> open =
      core.Get<core::Bee>().GameAbleOpenCount(type, BeeTotalHot(), state->round, state->buy_count);
  return open && open->available > 0;
}

bool Bee::IsJoinBee() const {
  const core::BeeRecord* party = GetBeeInfo();
  const core::BeeMember* self = party ? Find(party->member_list, core.Get<core::Me>().GetAccount()) : nullptr;
  // Being on the member list isn't enough: a member without an enter time hasn't joined yet.
  return self && self->enter_time;
}

// Counts which of the positions 1 to 10 the venue has, gaps allowed, and takes one off: six
// positions give 5. Without a party or a venue the result is -1, so callers must expect a negative
// number.
int Bee::GetMaxShowCount() const {
  const core::BeeRecord* party = GetBeeInfo();
  const core::BeeSceneSetting* row = party ? core.Get<core::Bee>().GetBeeSceneSetting(party->holder.scene) : nullptr;
  const SceneSetting* venue = row ? game.Get<Scene>().GetSceneSetting(row->hold_scene) : nullptr;
  if (!venue) return -1;
  int positions = 0;
  for (int n = 1; n <= 10; ++n) positions += venue->member_position.contains(n) ? 1 : 0;
  return positions - 1;
}

// Without a party there is nobody to rule out, so the answer is true. Otherwise the account must
// be neither invited nor a member already.
bool Bee::CanInvite(const std::string& account) const {
  const core::BeeRecord* party = GetBeeInfo();
  return !party || (!party->invite_list.Has(account) && !party->member_list.contains(account));
}

// The flag is stored even when the window isn't open; an open one is told to update at once, after
// the flag has changed.
void Bee::SetShowBeeCoin(bool shown) {
  showBeeCoin_ = shown;
  if (const auto unit = game.Get<Ui>().FindOpenWindow(UI_LEFTUNIT)) unit->UpdateBeeCoin();
}

}  // namespace perlan::client
