/*
 * Keeps the client's copy of the dress contest and carries the player's requests to the server.
 * Apart from ExchangeItem, a request goes out through Post, and its answer comes back to a handler
 * bound in Register, which closes the waiting screen and then stores or reports the result. The
 * shared state is the contest record in DressInfo: the checks before an entry or a vote and the
 * results notice read it, and answers replace it through UpdateDressInfo. Since those checks see
 * only this copy, the handlers also turn the server's refusals into messages.
 */
#include "client/dress/dress.h"

#include <set>

#include "base/text.h"
#include "client/channel/channel.h"
#include "client/dress/ui/screens.h"
#include "client/dress/windows.h"
#include "client/game.h"
#include "client/player/player.h"
#include "client/relation/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/dress/dress.h"
#include "core/item/constants.h"
#include "core/player/protocol.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr char TITLE[] = "提示";
constexpr char CLOSED[] = "操作失败，当前不在比赛时间！";
constexpr char NONE_LEFT[] = "操作失败，今天的投票次数已用完！";
constexpr char VOTED[] = "操作失败，今天已经对该玩家投过票！";
// In seconds, the unit in which the record's age is compared.
constexpr Number INFO_MAX_AGE = 60;
// A failed "dress_info" isn't asked again before this.
constexpr Number INFO_RETRY = 60;
// In seconds, so 50 minutes: longer than the two-minute window at the top of an hour, so one
// window gives one notice, and shorter than the gap to the next. After a notice at 20:01:59, the
// check at 21:00:00 is 3481 seconds later and passes.
constexpr Number NOTICE_PAUSE = 3000;
constexpr int NOTICE_LAST_MINUTE = 1;

// A missing stamp counts as not this week, so callers can pass an optional time unchecked.
bool InThisWeek(std::optional<TimeStamp> stamp, TimeStamp now) {
  return stamp && Time::CompareLogicWeek(*stamp, now) == 0;
}

}  // namespace

void Dress::Register() {
  game.Get<Scene>().AddIdleCheck(IdleCheck::DRESS_RANK, [this] { CheckDressRank(); });
  game.Get<Protocol>().Add(core::message::DRESS_INFO, this, &Dress::OnDressInfo);
  game.Get<Protocol>().Add(core::message::CHANGE_DRESS, this, &Dress::OnChangeDress);
  game.Get<Protocol>().Add(core::message::DRESS_VOTE, this, &Dress::OnDressVote);
  game.Get<Protocol>().Add(core::message::DRESS_VOTE_RECORD, this, &Dress::OnDressVoteRecord);
  game.Get<Protocol>().Add(core::message::GET_DRESS_RANK, this, &Dress::OnGetDressRank);
  game.Get<Protocol>().Add(core::message::GET_VOTED_PLAYER, this, &Dress::OnGetVotedPlayer);
  game.Get<Protocol>().Add(core::message::DRESS_FRIEND, this, &Dress::OnDressFriend);
  RegisterDressScreens(game);
}

// Runs on entering and on leaving the game, so nothing cached for one session shows in the next.
// NpcInfo is left alone on purpose: it comes from the settings, and only Init fills it.
void Dress::Clear() {
  DressInfo.reset();
  DressRank.reset();
  DressVoteRecord.reset();
  DressVotedRecord.reset();
  DressVoteTarget.clear();
  DressFriend.clear();
  infoWaiting_ = false;
  LastNotice.reset();
  infoRetry_.reset();
}

// The host's row is read once; only the last row counts.
void Dress::Init() {
  Clear();
  const std::vector<NpcRow> rows = core.settings.Rows<NpcRow>("/client/dress/npc.csv");
  if (!rows.empty()) NpcInfo = DressHost{rows.back(), nullptr};
}

// The waiting screen opens only once the request is accepted for sending; after a failed post no
// answer would come to close it. Callers drop their old data only when this returns true, so a
// failed post leaves the cache as it was.
bool Dress::Post(auto action, const auto& data, bool waiting) {
  if (!game.Get<Client>().PostSync(action, data, Send::Now)) return false;
  if (waiting) game.Get<Ui>().ShowWaiting();
  return true;
}

void Dress::Notice(std::string text) { game.Get<Ui>().Notice(TITLE, std::move(text)); }

// The two roundings differ only when the pause isn't a whole number of minutes: 1.5 gives 2
// rounded up and 1 rounded down. Refusals round up, so a player who waits as long as told has
// waited long enough.
std::string Dress::PauseMinutes(bool roundUp) const {
  const Number minutes = core::DRESS_CHANGE_MIN_TIME / 60;
  return Text(roundUp ? std::ceil(minutes) : std::floor(minutes));
}

bool Dress::QueryDressInfo(bool waiting) {
  if (!Post(core::action::DRESS_INFO, core::DressInfoQuery{}, waiting)) return false;
  infoWaiting_ = waiting;
  return true;
}

// A failed answer leaves DressInfo untouched and only sets the time before which MayAskForInfo
// refuses. The scene loads after the record is stored, so its first look at the contest already
// finds it.
void Dress::OnDressInfo(const core::DressAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  if (!answer.Succeeded() || !answer.info) {
    infoRetry_ = Time::AddTime(game.Now(), {.seconds = INFO_RETRY});
    return;
  }
  infoRetry_.reset();
  UpdateDressInfo(*answer.info);
  if (infoWaiting_) game.Get<Scene>().LoadScene(core::DRESS_SCENE);
}

// Replaces the whole record and restarts its age, so an answer to a change or a vote also puts off
// the next refresh in GetDressInfo by a minute.
void Dress::UpdateDressInfo(const core::DressContestRecord& record) {
  DressInfo = CachedDressInfo{record, game.Now()};
  game.Get<Scene>().RefreshDressNpc();
}

// After a failed answer the old record stays, and the next request waits out the pause.
const CachedDressInfo* Dress::GetDressInfo() {
  const TimeStamp now = game.Now();
  if (DressInfo && Time::CalcTimeStampDiff(now, DressInfo->refresh_time) > INFO_MAX_AGE && MayAskForInfo(now)) {
    QueryDressInfo(false);
  }
  return Peek(DressInfo);
}

bool Dress::MayAskForInfo(TimeStamp now) const { return !infoRetry_ || Time::CompareTimeStamp(now, *infoRetry_) >= 0; }

// The pause holds only within the logic week of the last change, so a change made just before the
// week turns doesn't block an entry just after it. Without an outfit, the check ends at the money.
bool Dress::CheckChangeDress(const std::optional<std::vector<int>>& outfit) {
  const TimeStamp now = game.Now();
  if (!DressInfo ||
      (DressInfo->change_time && Time::CalcTimeStampDiff(now, *DressInfo->change_time) < core::DRESS_CHANGE_MIN_TIME &&
       InThisWeek(DressInfo->change_time, now))) {
    Notice(Text(PauseMinutes(true), "分钟内只能更换一次搭配，请稍后再试！"));
    return false;
  }
  const core::DressChangePrice price =
      core::Dress::GetChangeDressMoney(now, DressInfo->change_time, DressInfo->change_count);
  if (!game.Get<Player>().CheckMoney(price.cost.cost_money1, price.cost.cost_money2)) return false;
  if (!outfit || DressInfo->wearing.empty()) return true;
  // Compared as sets, so order and repeats don't matter: {3, 5, 5} equals {5, 3} and is refused.
  // This refusal shows no message.
  return std::set<int>(outfit->begin(), outfit->end()) !=
         std::set<int>(DressInfo->wearing.begin(), DressInfo->wearing.end());
}

void Dress::ChangeDress(const std::vector<int>& outfit) {
  // A pass also guarantees that DressInfo is set, which the lines below rely on when they read it
  // without a test.
  if (!CheckChangeDress(outfit)) return;
  const core::DressChangeCost cost =
      core::Dress::GetChangeDressMoney(game.Now(), DressInfo->change_time, DressInfo->change_count).cost;
  std::string text;
  // An empty outfit in the record means no entry yet, so the text warns about the pause. Otherwise
  // it warns that the votes gathered so far are lost, and names the price if there is one;
  // cost_money1 wins when both costs are set.
  if (!DressInfo->wearing.empty()) {
    std::string price;
    if (cost.cost_money1 > 0) {
      price = Text("花费", cost.cost_money1, "现金");
    } else if (cost.cost_money2 > 0) {
      price = Text("花费", cost.cost_money2, "钻石");
    }
    text = Text("您确定", price, "更换参与比赛的装扮为当前装扮？（本次操作会将当前积累的投票清零，请慎重操作）");
  } else {
    text = Text("您确定以当前装扮参与比赛？（确定操作后，下次更换只能在", PauseMinutes(false), "分钟后操作）");
  }
  // The outfit is captured by value because the callback runs after this method has returned and
  // the caller's list may be gone.
  game.Get<Ui>().Confirm(
      TITLE, text, [this, outfit] { Post(core::action::CHANGE_DRESS, core::DressEntry{.wearing = outfit}, true); });
}

void Dress::OnChangeDress(const core::DressAnswer& answer, Outcome<core::AsyncDropId> drop) {
  game.Get<Ui>().CloseWaiting();
  if (!drop) return;
  if (!game.Get<Client>().PostSync(core::action::PICK_ASYNC_DROP, {.id = *drop, .name = "change_dress"}, Send::Now))
    return;
  switch (answer.status) {
    case core::MSG_STATUS_SUCCESS:
      if (answer.info) UpdateDressInfo(*answer.info);
      return;
    case core::MSG_STATUS_NOT_IN_RANGE:
      return Notice(CLOSED);
    case core::MSG_STATUS_SPACE_TIME_NOT_ENOUGH:
      return Notice(Text("操作失败，", PauseMinutes(true), "分钟内只能更换一次搭配，请稍后再试！"));
    case core::MSG_STATUS_INVALID_PARAM:
      return Notice("操作失败，搭配服饰未发生变化！");
    default:
      return;
  }
}

// The order decides which reason the player sees: a closed contest comes first, then a used-up
// day, then a repeated vote. Without a record the answer is no with no reason, which
// CheckDressVote passes on silently.
DressVoteCheck Dress::CanDressVote(const std::string& account) const {
  const TimeStamp now = game.Now();
  if (!core::Dress::InDressRange(now)) return {false, DRESS_VOTE_CLOSED};
  if (!DressInfo) return {};
  // The count and the list of voted players belong to the day of the last vote. If that was
  // yesterday, both are out of date, so a player who used every vote then may vote again now, even
  // for the same account.
  if (!DressInfo->vote_time || Time::CompareDay(*DressInfo->vote_time, now) != 0) return {true, std::nullopt};
  if (DressInfo->vote_count >= core::DRESS_VOTE_DAILY_MAX_COUNT) return {false, DRESS_VOTE_NONE_LEFT};
  if (DressInfo->vote_list.contains(account)) return {false, DRESS_VOTE_VOTED};
  return {true, std::nullopt};
}

bool Dress::CheckDressVote(const std::string& account) {
  const DressVoteCheck check = CanDressVote(account);
  if (check.bCanVote || !check.nReason) return check.bCanVote;
  switch (*check.nReason) {
    case DRESS_VOTE_CLOSED:
      Notice(CLOSED);
      break;
    case DRESS_VOTE_NONE_LEFT:
      Notice(NONE_LEFT);
      break;
    case DRESS_VOTE_VOTED:
      Notice(VOTED);
      break;
  }
  return false;
}

bool Dress::DressVote(const std::string& account, bool waiting) {
  return CheckDressVote(account) && Post(core::action::DRESS_VOTE, core::DressVote{.account = account}, waiting);
}

void Dress::OnDressVote(const core::DressAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  switch (answer.status) {
    case core::MSG_STATUS_SUCCESS:
      break;
    case core::MSG_STATUS_NOT_IN_RANGE:
      return Notice(CLOSED);
    case core::MSG_STATUS_HAVE_DONE:
      return Notice(VOTED);
    case core::MSG_STATUS_COUNT_NOT_ENOUGH:
      return Notice(NONE_LEFT);
    case core::MSG_STATUS_INVALID_PARAM:
      return Notice("操作失败，该玩家还未参与比赛！");
    default:
      return;
  }
  if (!answer.info) return;
  // Must come before the lines below, which read the new vote_count from DressInfo and refresh
  // windows that show the votes.
  UpdateDressInfo(*answer.info);
  Notice("投票成功！");
  if (const auto vote = game.Get<Ui>().FindOpenWindow(UI_DRESS_VOTE)) {
    vote->NextPair();
  } else if (const auto friends = game.Get<Ui>().FindOpenWindow(UI_FRIEND)) {
    friends->RefeshTableView("TbvFriendList");
  }
  // Tested for equality so that the reward shows with the vote that reaches the limit;
  // CanDressVote then refuses further votes that day.
  if (DressInfo->vote_count == core::DRESS_VOTE_DAILY_MAX_COUNT) {
    constexpr core::ItemStack reward = core::DRESS_DAILY_VOTE_FINISH_REWARD;
    game.Get<Ui>().OpenWindow(UI_BONUS, {.tbList = {ItemBonus(reward.id, reward.count)}});
  }
}

bool Dress::QueryDressVoteRecord(bool waiting) {
  if (!Post(core::action::DRESS_VOTE_RECORD, NoData{}, waiting)) return false;
  DressVoteRecord.reset();
  DressVotedRecord.reset();
  return true;
}

void Dress::OnDressVoteRecord(const core::DressVoteRecords& answer) {
  game.Get<Ui>().CloseWaiting();
  if (answer.status != core::MSG_STATUS_SUCCESS) return;
  DressVoteRecord = answer.vote_list;
  DressVotedRecord = answer.voted_list;
}

// The old ranking goes as soon as the request is sent, so last week's and this week's lists can't
// be mistaken for each other while the answer is on its way.
bool Dress::QueryDressRank(bool lastRank, bool waiting) {
  if (!Post(core::action::GET_DRESS_RANK, core::DressRankQuery{.last = lastRank}, waiting)) return false;
  DressRank.reset();
  return true;
}

void Dress::OnGetDressRank(const core::DressRanking& answer) {
  game.Get<Ui>().CloseWaiting();
  if (answer.status != core::MSG_STATUS_SUCCESS) return;
  // Filled in place through the reference, in the order of the answer. An answer without
  // contestants leaves an empty list, which differs from no value: that means no successful answer
  // has come since the ranking was dropped.
  std::vector<DressRankEntry>& ranking = DressRank.emplace();
  for (const core::DressScore& score : answer.rank)
    ranking.push_back({score, FindOr(answer.player_info, score.account)});
  if (const auto screen = game.Get<Ui>().FindOpenWindow(UI_DRESS_RANK)) screen->GetDressRank();
}

bool Dress::GetVotedPlayer(bool waiting) {
  if (!Post(core::action::GET_VOTED_PLAYER, NoData{}, waiting)) return false;
  DressVoteTarget.clear();
  return true;
}

void Dress::OnGetVotedPlayer(const core::DressList<core::DressContestant>& answer) {
  game.Get<Ui>().CloseWaiting();
  if (answer.status == core::MSG_STATUS_SUCCESS) {
    DressVoteTarget = answer.list;
  } else if (answer.status == core::MSG_STATUS_NOT_IN_RANGE) {
    Notice(CLOSED);
  } else if (answer.status == core::MSG_STATUS_PLAYER_NOT_ENOUGH) {
    Notice("操作失败，参赛玩家数较少，请稍后再来！");
  }
}

// Drawn on the client's own generator: the server only offers the pool.
std::optional<std::array<core::DressContestant, 2>> Dress::GetVotedTarget() {
  if (DressVoteTarget.size() < 2) return std::nullopt;
  std::array<core::DressContestant, 2> pair;
  for (core::DressContestant& contestant : pair) {
    // Random counts from 1, hence the subtraction: with three in the pool, a draw of 3 takes index
    // 2. An empty pool would have nothing to draw, which the size test above rules out.
    const auto drawn = DressVoteTarget.begin() + (game.random.Random(Count(DressVoteTarget)) - 1);
    contestant = std::move(*drawn);
    DressVoteTarget.erase(drawn);
  }
  return pair;
}

bool Dress::QueryDressFriend(bool waiting) {
  if (!Post(core::action::DRESS_FRIEND, NoData{}, waiting)) return false;
  // A quiet request keeps the old entries, so GetFriendVote still has scores to show until
  // OnDressFriend replaces them.
  if (waiting) DressFriend.clear();
  return true;
}

void Dress::OnDressFriend(const core::DressList<core::DressScore>& answer) {
  game.Get<Ui>().CloseWaiting();
  if (answer.status != core::MSG_STATUS_SUCCESS) return;
  DressFriend.clear();
  for (const core::DressScore& entry : answer.list) DressFriend[entry.account] = entry;
  game.Get<Ui>().OpenWindow(UI_FRIEND, FriendPickerOption{.sLabel = "投票",
                                                          .fnBtnCallback =
                                                              [this](const FriendEntry& chosen) {
                                                                DressVote(chosen.sAccount, true);
                                                                return true;
                                                              },
                                                          .sType = "dress_vote"});
}

// An account without an entry gives a score of -1 and no outfit. An entry scored in an earlier
// logic week also gets -1, but keeps its outfit.
FriendVote Dress::GetFriendVote(const std::string& account) const {
  const core::DressScore* entry = Find(DressFriend, account);
  if (!entry) return {};
  FriendVote vote{entry->score, entry->wearing};
  if (!InThisWeek(entry->score_time, game.Now())) vote.nScore = -1;
  return vote;
}

bool Dress::ExchangeItem(core::ItemType category, int goodsId, int count) {
  if (!game.Get<Client>().PostSync(core::action::DRESS_EXCHANGE_ITEM,
                                   {.type = category, .id = goodsId, .count = count})) {
    return false;
  }
  // A costume's bonus is built from its id alone; for other goods the count is shown too.
  const BonusEntry bonus = category == core::ITEM_EXCHANGE_COSTUME ? CostumeBonus(goodsId) : ItemBonus(goodsId, count);
  game.Get<Ui>().OpenWindow(UI_BONUS, {.tbList = {bonus}});
  return true;
}

std::string Dress::GetTheme() const {
  const int week = Time::GetLogicWeekNum(game.Now());
  const core::DressWeekTheme* theme = FindBy(core::DRESS_WEEK_THEME, &core::DressWeekTheme::week, week);
  return theme ? std::string(theme->theme) : "搭配赛主题";
}

// Runs as an idle check, so it is called again and again and must leave early. It speaks only
// while the contest is closed, with a record that has a ranking, and in minutes 0 and 1 of an
// hour.
void Dress::CheckDressRank() {
  const TimeStamp now = game.Now();
  if (core::Dress::InDressRange(now)) return;
  if (!DressInfo) {
    if (MayAskForInfo(now)) QueryDressInfo(false);
    return;
  }
  if (DressInfo->rank.empty()) return;
  if (LastNotice && Time::CalcTimeStampDiff(now, *LastNotice) < NOTICE_PAUSE) return;
  if (Time::BuildTime(core.calendar, now).nMin > NOTICE_LAST_MINUTE) return;

  // Set before the text is built; from here on the pause above silences the checks that follow in
  // the same window.
  LastNotice = now;
  const auto nameOf = [](const core::DressContestant& entry) {
    return entry.name.empty() ? entry.account : entry.name;
  };
  std::string text = Text("本届搭配赛圆满结束，恭喜“", nameOf(DressInfo->rank[0]), "”获得最美女神称号！");
  if (DressInfo->rank.size() > 1) text += Text("“", nameOf(DressInfo->rank[1]), "”获得亚军！");
  if (DressInfo->rank.size() > 2) text += Text("“", nameOf(DressInfo->rank[2]), "”获得季军！");
  game.Get<Channel>().AddHorn(ContestNotice{text});
}

}  // namespace perlan::client
