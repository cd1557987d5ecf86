// Star interviews and star advisers on the client.
#include "base/lists.h"
#include "base/text.h"
#include "client/game.h"
#include "client/guild/guild.h"
#include "client/guild/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/task/task.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/guild/guild.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/task/task.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Title of the boxes that OnGetInterviewReward shows, for refusals and success alike.
constexpr char REWARD_TITLE[] = "星访谈奖励";
constexpr char RAISE_TITLE[] = "拉拢信息";
constexpr char LOWER_TITLE[] = "抹黑信息";
// Shared by AddAdviserFavor and StartAdviserTask, so a newcomer is refused in the same words on
// both ways to raise favour.
constexpr char RAISE_JOIN_DAY[] = "当天加入学院的新童鞋，需要第二天才能为学院拉拢顾问哦";

}  // namespace

// Membership is tested first, so a player in no academy posts nothing. True says that PostSync
// took the request, not that the server has answered it.
bool Guild::StartInterview(int theme) {
  return core.Get<core::Guild>().IsMember() &&
         game.Get<Client>().PostSync(core::action::BEGIN_INTERVIEW, theme, Send::Now);
}

bool Guild::SelectDialog(int selected, int nextIndex) {
  if (!game.Get<Client>().PostSync(core::action::DO_INTERVIEW, {.selected = selected, .next_index = nextIndex},
                                   Send::Now)) {
    return false;
  }
  // An index above the limit lies beyond the last talk, so the finishing answer is awaited and
  // OnFinishInterview takes the waiting screen down. An index equal to the limit shows no wait
  // yet.
  if (nextIndex > core::MAX_TALK_IN_INTERVIEW) game.Get<Ui>().ShowWaiting();
  return true;
}

// One request may be out at a time. The flag is set after the post has gone, because no answer
// would come to clear it after a refused post.
bool Guild::GetInterviewReward() {
  if (rewardBusy_ || !core.Get<core::Guild>().IsMember()) return false;
  if (!game.Get<Client>().PostSync(core::action::INTERVIEW_REWARD, Send::Now)) return false;
  rewardBusy_ = true;
  return true;
}

bool Guild::CancelInterviewCd() {
  return core.Get<core::Guild>().IsMember() && game.Get<Client>().PostSync(core::action::CANCEL_INTERVIEW_CD);
}

// The item is shown only when the rule gave it.
void Guild::OnFinishInterview(const core::InterviewFinish& finish, Outcome<bool> applied) {
  // Closed before the outcome is looked at, or a finish that was not applied would leave the
  // waiting screen up.
  game.Get<Ui>().CloseWaiting();
  if (!applied) return;
  RewardRecord reward{.nGuildMoney = core::INTERVIEW_REWARD_GUILDMONEY};
  // The id and the count must both be present and not zero; otherwise the window shows the money
  // without an item.
  if (finish.reward_item && finish.reward_item->id && finish.reward_item->count) {
    reward.nItemId = finish.reward_item->id;
    reward.nItemCount = finish.reward_item->count;
  }
  const Number rate =
      core.Get<core::Me>().CheckAcceleration(core::PLAYER_ACCELERATION_REWARD_GUILD_MONEY, std::nullopt, game.Now());
  // The bonus is kept apart from the base amount. With a base of 100 and a rate of 0.5 the record
  // holds 100 and an extra 50; a rate of zero leaves the extra unset.
  if (rate > 0) reward.nExtraGuildMoney = core::INTERVIEW_REWARD_GUILDMONEY * rate;
  game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = reward});
}

void Guild::OnGetInterviewReward(const core::GuildAnswer<core::InterviewRewardAnswer>& answer, Outcome<bool> applied) {
  // Cleared ahead of the branches, so that a refusal also lets the player ask again.
  rewardBusy_ = false;
  // The answer holds either a bare status, which is told as a refusal, or a reward record that
  // carries a status of its own.
  if (const core::GuildStatus* status = std::get_if<core::GuildStatus>(&answer)) {
    if (*status == core::INTERVIEW_NO_REWARD)
      return game.Get<Ui>().Notice(REWARD_TITLE, "领取奖励失败，学院昨日次数未达标");
    if (*status == core::INTERVIEW_REWARD_JOINDAY_LIMIT) {
      return game.Get<Ui>().Notice(REWARD_TITLE, "新加入学院的次日才能领取星访谈奖励");
    }
    return game.Get<Ui>().Notice(REWARD_TITLE, "领取奖励失败");
  }
  const auto& granted = std::get<core::InterviewRewardAnswer>(answer);
  if (!applied || granted.status != core::GUILD_COMMON_SUCESS || !granted.reward) return;
  const core::InterviewDailyReward& prize = *granted.reward;
  RewardRecord reward;
  if (prize.guildmoney > 0) reward.nGuildMoney = prize.guildmoney;
  if (prize.energy > 0) reward.nEnergy = prize.energy;
  if (prize.item_id && prize.item_count > 0) {
    reward.nItemId = prize.item_id;
    reward.nItemCount = prize.item_count;
  }
  // Judged on the copied values: money 0, energy 0 and an item with count 0 leave the record
  // blank. The box is still shown then, but its click opens no reward window.
  const bool empty = reward.nGuildMoney <= 0 && reward.nEnergy <= 0 && !reward.nItemId;
  // The reward is captured by value, because the callback runs after this method's locals are
  // gone.
  game.Get<Ui>().MsgBox(REWARD_TITLE, Text("恭喜达成", prize.star, "星目标，点击领取奖励"),
                        {.bNoSfx = true, .fnCallback = [this, reward, empty](int) {
                           if (!empty) game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = reward});
                         }});
  // An open guild view is refreshed right away, without waiting for the click on the box.
  if (const auto view = game.Get<Ui>().FindOpenWindow(UI_GUILD_VIEW)) view->UpdateData();
}

// The setting is copied into talks_ on first use and found there afterwards. An unknown id is not
// remembered, so it is looked up again next time. The pointer leads into talks_, which Reset
// clears, so don't keep it beyond that.
const core::InterviewTalk* Guild::GetTalkSetting(int talkId) {
  if (const core::InterviewTalk* cached = Find(talks_, talkId)) return cached;
  const core::InterviewTalk* setting = core.Get<core::Guild>().GetInterviewTalkSetting(talkId);
  if (!setting) return nullptr;
  return &talks_.emplace(talkId, *setting).first->second;
}

// The same walk as the rules take.
const core::InterviewStep* Guild::GetTalkStep(int talkId, const core::TalkPosition& dialog) {
  const core::InterviewTalk* talk = GetTalkSetting(talkId);
  return talk ? core::FindTalkStep(talk->talkstep, dialog) : nullptr;
}

// With an id, this returns that theme and drops the random offer, so the next call without an id
// draws afresh. An unknown id gives nothing and leaves the offer as it was.
std::optional<core::InterviewTheme> Guild::GetCurThemeInfo(std::optional<int> themeId) {
  const std::vector<core::InterviewTheme>& themes = core.Get<core::Guild>().GetThemeSetting();
  if (themeId) {
    const core::InterviewTheme* booked = FindBy(themes, &core::InterviewTheme::id, *themeId);
    if (!booked) return std::nullopt;
    offered_.reset();
    return *booked;
  }
  // The draw is kept in offered_, so repeated calls show the same theme. Random's result is
  // lowered by one to make an index: with 5 themes, a draw of 5 takes the one at index 4. An empty
  // list draws nothing.
  if (!offered_ && !themes.empty()) offered_ = themes[game.random.Random(Count(themes)) - 1];
  return offered_;
}

// The answer doesn't name its type, so one query is out at a time and ladderType_ remembers what
// it was for. While it is pending, a query for another type is refused too.
bool Guild::QueryAdviserLadder(core::AdviserType type) {
  if (ladderType_ || !core.Get<core::Guild>().IsMember() ||
      !game.Get<Client>().PostSync(core::action::QUERY_ADVISER_LADDER, type, Send::Now))
    return false;
  // Erased after the post has gone, so a refused query keeps the old ladder on show.
  adviserLadder_.erase(type);
  ladderType_ = type;
  return true;
}

// This query has its own pending type and map, so it can be out at the same time as the one from
// QueryAdviserLadder.
bool Guild::QueryAdviserLadderHis(core::AdviserType type) {
  if (ladderHisType_ || !core.Get<core::Guild>().IsMember() ||
      !game.Get<Client>().PostSync(core::action::QUERY_ADVISER_LADDER_HIS, type, Send::Now))
    return false;
  adviserLadderHis_.erase(type);
  ladderHisType_ = type;
  return true;
}

// There is no pending mark here, so a second query may go out before the first is answered; the
// later answer replaces the earlier one.
bool Guild::QueryAdviserFavor() {
  if (!core.Get<core::Guild>().IsMember() || !game.Get<Client>().PostSync(core::action::QUERY_ADVISER_FAVOR, Send::Now))
    return false;
  favor_.reset();
  return true;
}

bool Guild::QueryAdviserEvent() {
  if (!core.Get<core::Guild>().IsMember() || !game.Get<Client>().PostSync(core::action::QUERY_ADVISER_EVENT, Send::Now))
    return false;
  events_.reset();
  return true;
}

// Asks without a membership test, and OnEnterGame calls it for a player with or without an
// academy. Held entries stay, since the answer is merged into them by UpdateAdviserBelong.
bool Guild::QueryAdviserBelong() { return game.Get<Client>().PostSync(core::action::QUERY_ADVISER_BELONG, Send::Now); }

const std::vector<core::AdviserLadderEntry>* Guild::GetAdviserLadder(core::AdviserType type) const {
  return Find(adviserLadder_, type);
}

const std::vector<core::AdviserLadderEntry>* Guild::GetAdviserLadderHis(core::AdviserType type) const {
  return Find(adviserLadderHis_, type);
}

// True means that the player was refused and has already been told why, so callers just return.
// They test membership first, which keeps this notice from players in no academy.
bool Guild::JoinedToday(std::string_view title, std::string_view text) const {
  if (!core.Get<core::Guild>().IsJoinDayLimited(game.Now())) return false;
  game.Get<Ui>().Notice(std::string(title), std::string(text));
  return true;
}

bool Guild::AddAdviserFavor(const core::AdviserRaise& raise) {
  if (!core.Get<core::Guild>().IsMember() || JoinedToday(RAISE_TITLE, RAISE_JOIN_DAY)) return false;
  if (!game.Get<Client>().PostSync(core::action::ADD_ADVISER_FAVOR, raise, Send::Now)) return false;
  // Tells OnAddAdviserFavor that the next answer belongs to the player's own raise. It is set
  // after the post, so that a refused one can't lend the badge reward to a later task's answer.
  raiseSent_ = true;
  game.Get<Ui>().ShowWaiting();
  return true;
}

bool Guild::SubAdviserFavor(const core::AdviserLowering& lowering) {
  if (!core.Get<core::Guild>().IsMember() ||
      JoinedToday(LOWER_TITLE, "当天加入学院的新童鞋，需要第二天才能抹黑别的学院哦"))
    return false;
  if (!game.Get<Client>().PostSync(core::action::SUB_ADVISER_FAVOR, lowering, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

bool Guild::StartAdviserTask(core::AdviserType type) {
  if (!core.Get<core::Guild>().IsMember() || JoinedToday(RAISE_TITLE, RAISE_JOIN_DAY)) return false;
  // A ticket already used blocks another one, both while its task has yet to be picked up and
  // while that task is running.
  switch (core.Get<core::Guild>().GetAdviserTaskState(type)) {
    case core::Guild::AdviserTaskState::Waiting:
      game.Get<Ui>().Notice(RAISE_TITLE, "您已经使用了友好券，无法再次使用，请先切换场景接取“星援助”任务并完成。");
      return false;
    case core::Guild::AdviserTaskState::Running:
      game.Get<Ui>().Notice(RAISE_TITLE, "您需要先完成任务“星援助”后才能再次使用");
      return false;
    case core::Guild::AdviserTaskState::None:
      break;
  }
  if (!game.Get<Client>().PostSync(core::action::START_ADVISER_TASK, type, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  return true;
}

// Gives an empty name when the type has no star or the star has no NPC setting, so the callers'
// messages lose the name but still show.
std::string Guild::AdviserName(core::AdviserType type) const {
  const core::AdviserStar* star = Find(core::ADVISER_STAR, type);
  const core::NpcSetting* npc = star ? core.Get<core::Npc>().GetNpcSetting(star->id) : nullptr;
  return npc ? npc->name : "";
}

// Favour that an assistance task won comes without a raise of the player's, and so without the badge reward.
void Guild::OnAddAdviserFavor(const core::AdviserFavorAnswer& answer, Outcome<bool> applied) {
  game.Get<Ui>().CloseWaiting();
  // Taken and cleared before the status is read, so a failed raise doesn't leave the mark behind
  // for an answer that a task brings.
  const bool own = std::exchange(raiseSent_, false);
  if (answer.status != core::GUILD_COMMON_SUCESS) {
    return game.Get<Ui>().Notice(RAISE_TITLE, "拉拢失败，您目前不属于任何学院");
  }
  const std::string star = answer.type ? AdviserName(*answer.type) : "";
  // The badge count is the table's number for the item used times the items used: 2 badges for an
  // item and 3 items give 6. A missing item count is taken as 0, and then the callback opens
  // nothing.
  const bool given = own && applied && answer.item_id;
  const int count =
      given ? FindOr(core::ADVISER_REWARD_ITEM_COUNT, *answer.item_id) * answer.item_count.value_or(0) : 0;
  game.Get<Ui>().MsgBox(
      RAISE_TITLE, Text("拉拢成功，", star, "友好度增加了", answer.favor), {.fnCallback = [this, count](int) {
        if (count <= 0) return;
        game.Get<Ui>().OpenWindow(
            UI_BONUS, {.tbList = {{.type = BonusType::Item, .id = core::ADVISER_REWARD_ITEM, .count = count}}});
      }});
  // The favour held is now out of date, so it is asked for again while the box is still up.
  QueryAdviserFavor();
  if (const auto adviser = game.Get<Ui>().FindOpenWindow(UI_GUILD_ADVISER)) adviser->ReloadDate();
}

void Guild::OnSubAdviserFavor(const core::AdviserFavorAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  // An answer without a type falls back to this one, since both the message and the window opened
  // afterwards need a type.
  const core::AdviserType type = answer.type.value_or(core::ADVISER_REWARD_ESTIMATE);
  const std::string star = AdviserName(type);
  // The plain failure stands for any status that the branches below don't name.
  std::string text = "抹黑失败";
  if (answer.status == core::ADVISER_GUILD_NOT_EXIST) {
    text = "抹黑失败, 对方学院已解散";
  } else if (answer.status == core::ADVISER_FAVOR_LIMIT_ERROR) {
    text = Text("抹黑失败, 无法将", star, "与对方学院的友好度抹黑到", core::ADVISER_FAVOR_LIMIT, "以下");
  } else if (answer.status == core::GUILD_COMMON_SUCESS) {
    text = Text("抹黑成功，", star, "对“", answer.target_name.value_or(""), "”学院友好度降低了", answer.favor);
  }
  // The window is opened again for the same type after a failure as well as after a success.
  game.Get<Ui>().Notice(LOWER_TITLE, text, [this, type] { game.Get<Ui>().OpenWindow(UI_GUILD_ADVISER_BAD, type); });
}

void Guild::OnStartAdviserTask(const core::AdviserTaskAnswer& answer, Outcome<bool> applied) {
  game.Get<Ui>().CloseWaiting();
  // A missing task id and an id without a setting both end as null, and are told as the same
  // failure as an answer that was not applied.
  const core::TaskSetting* task = answer.task ? core.Get<core::Task>().GetTaskSetting(*answer.task) : nullptr;
  if (!task || !applied) return game.Get<Ui>().Notice(RAISE_TITLE, "拉拢失败");
  game.Get<Ui>().CloseWindow(UI_GUILD_ADVISER);
  const core::ItemSetting* ticket = core.Get<core::Item>().GetItemSetting(core::ADVISER_ITEM_ADD_FAVOR_TASK);
  // One ticket is spent per start, so the table's number is used as it is, without the
  // multiplication that OnAddAdviserFavor makes.
  const int count = FindOr(core::ADVISER_REWARD_ITEM_COUNT, core::ADVISER_ITEM_ADD_FAVOR_TASK);
  game.Get<Ui>().Notice(
      RAISE_TITLE, Text("成功使用“", ticket ? ticket->name : "", "”，完成“", task->name, "”后增加友好度"),
      [this, count] {
        game.Get<Ui>().OpenWindow(
            UI_BONUS, {.tbList = {{.type = BonusType::Item, .id = core::ADVISER_REWARD_ITEM, .count = count}}});
        game.Get<Task>().TaskRefresh();
        game.Get<Task>().Refresh();
      });
}

// An answer that comes with no query pending has no type to be stored under.
void Guild::OnQueryAdviserLadder(const core::GuildAnswer<std::vector<core::AdviserLadderEntry>>& answer) {
  // The pending type is cleared on a refusal too, which frees QueryAdviserLadder for the next
  // call. A refused type stays without an entry, because the query erased it.
  const std::optional<core::AdviserType> type = std::exchange(ladderType_, std::nullopt);
  const auto* list = std::get_if<std::vector<core::AdviserLadderEntry>>(&answer);
  if (type && list) adviserLadder_[*type] = *list;
}

void Guild::OnQueryAdviserLadderHis(const core::GuildAnswer<std::vector<core::AdviserLadderEntry>>& answer) {
  const std::optional<core::AdviserType> type = std::exchange(ladderHisType_, std::nullopt);
  const auto* list = std::get_if<std::vector<core::AdviserLadderEntry>>(&answer);
  if (type && list) adviserLadderHis_[*type] = *list;
}

void Guild::OnQueryAdviserFavor(const core::GuildAnswer<std::map<core::AdviserType, core::AdviserFavorEntry>>& answer) {
  // A bare status is passed over, so favor_ stays empty after a refused query.
  if (const auto* favor = std::get_if<std::map<core::AdviserType, core::AdviserFavorEntry>>(&answer)) favor_ = *favor;
}

void Guild::OnQueryAdviserEvent(const core::GuildAnswer<std::map<int, core::AdviserEventRecord>>& answer) {
  if (const auto* events = std::get_if<std::map<int, core::AdviserEventRecord>>(&answer)) events_ = *events;
}

void Guild::OnQueryAdviserBelong(const std::optional<core::GuildAnswer<std::vector<core::AdviserHolder>>>& answer) {
  // Two layers are opened here: the answer may be absent, and a present one may hold a status in
  // place of the list.
  const auto* holders = answer ? std::get_if<std::vector<core::AdviserHolder>>(&*answer) : nullptr;
  if (!holders) return;
  for (const core::AdviserHolder& holder : *holders) {
    if (holder.type) UpdateAdviserBelong(*holder.type, holder.time, holder.guild_name.value_or(""));
  }
}

// A holder counts just within the logic week of its stamp. The stored entry is not removed when
// the week turns; it is merely no longer returned.
std::optional<std::string> Guild::GetAdviserBelong(core::AdviserType type) const {
  const AdviserBelong* stored = Find(belong_, type);
  if (!stored || Time::CompareLogicWeek(stored->time, game.Now()) != 0) return std::nullopt;
  return stored->name;
}

void Guild::UpdateAdviserBelong(core::AdviserType type, std::optional<TimeStamp> time, const std::string& academy) {
  if (!time || Time::CompareLogicWeek(*time, game.Now()) != 0) return;
  AdviserBelong* stored = Find(belong_, type);
  // The newest stamp wins, whatever order the news arrives in. With 200 stored, 150 and 200 are
  // dropped and 201 replaces it. An entry from an earlier week gives way, as this week's stamp is
  // later.
  if (stored && Time::CompareTimeStamp(*time, stored->time) <= 0) return;
  belong_[type] = {academy, *time};
}

}  // namespace perlan::client
