/*
 * Loads and saves a player's academy record, keeps her academy money and answers lookups on
 * levels, member limits and the welfare window. Register attaches the handlers of each group of
 * requests, and Init loads the settings that the level lookups read. OnLoad and OnSave translate
 * between the player's GuildState and SavedGuild. AddGuildMoney reaches the record through
 * membership(), which creates it at need, so a record can exist for a player who belongs to no
 * academy.
 */
#include "core/guild/guild.h"

#include "core/rules.h"
#include "core/shared/clock_value.h"
#include "core/shared/cool_down.h"
#include "core/shared/stack_counts.h"

namespace perlan::core {
namespace {

struct SavedExchanges {
  std::optional<TimeStamp> time;
  std::vector<ItemStack> list;

  void Describe(auto& io) {
    io.Optional("time", time);
    io.Optional("list", list);
  }
};

// The academy's id, name, experience and the player's post are not saved, so a loaded player
// counts as no member until s2cRefreshGuildInfo brings them.
struct SavedGuild {
  GuildMembership membership;
  std::optional<InterviewInfo> interview;
  std::optional<SavedExchanges> exchange_his;

  void Describe(auto& io) {
    io.Optional("money", membership.nMoney);
    io.Optional("join_time", membership.tbJoinTime);
    io.Optional("quit_time", membership.tbQuitTime);
    io.Optional("reward_time", membership.tbRewardTime);
    io.Optional("view_announcement_time", membership.tbViewAnnouncementTime);
    io.Optional("interview", interview);
    io.Optional("exchange_his", exchange_his);
  }
};

// A bound before CLOCK_DAY_START belongs to the end of the previous day and is raised by 24 hours,
// so that a window running past midnight can still have its start below its end.
constexpr int WindowBound(int hhmm) { return hhmm < CLOCK_DAY_START ? hhmm + 24 * CLOCK_HOUR : hhmm; }

}  // namespace

void Guild::Register(Sync& sync) {
  RegisterMembership(sync);
  RegisterQueries(sync);
  RegisterInterviews(sync);
  RegisterAdvisers(sync);
  sync.Add(action::GUILD_EXCHANGE_ITEM, this, &Guild::c2sExchangeItem);
}

void Guild::Init() { settings_ = GuildSettings::Load(core()); }

void Guild::OnLoad(const Saved& saved) {
  const std::optional<SavedGuild> save = saved.Read<SavedGuild>();
  if (!save) return;
  state().tbGuildInfo = save->membership;
  state().tbInterview = save->interview;
  if (const std::optional<SavedExchanges>& history = save->exchange_his) {
    state().tbGuildExchangeHis = {history->time, CountsById(history->list)};
  }
}

Value Guild::OnSave(std::optional<TimeStamp>) const {
  if (!state().tbGuildInfo) return {};
  SavedGuild save{.membership = *state().tbGuildInfo, .interview = state().tbInterview};
  const GuildExchangeHistory& history = state().tbGuildExchangeHis;
  // The counts by id are written as a list of stacks, which OnLoad turns back into counts. Without
  // tbTime the history is left out.
  if (history.tbTime) save.exchange_his = {history.tbTime, StacksOf(history.tbExchangeTable)};
  return Encode(save);
}

std::optional<Number> Guild::GetGuildMaxExp(int level) const {
  const Number* exp = Nth(settings_.levelExp, level);
  return exp ? std::optional(*exp) : std::nullopt;
}

LevelProgress Guild::GetLevelByExp(std::optional<Number> exp) const {
  return exp ? WalkLevels(settings_.levelExp, *exp) : LevelProgress{};
}

int Guild::GetMemberMaxByExp(std::optional<Number> exp) const {
  const int* most = Nth(settings_.memberMax, GetLevelByExp(exp).level);
  return most ? *most : 0;
}

bool Guild::InGuildSelfareTime(TimeStamp time) {
  const int clock = ClockValue(time);
  return WindowBound(GUILD_WELFARE_SEND_START_TIME) <= clock && clock < WindowBound(GUILD_WELFARE_SEND_END_TIME);
}

Number Guild::GetGuildMoney() const { return state().tbGuildInfo ? state().tbGuildInfo->nMoney : 0; }

bool Guild::AddGuildMoney(Number amount) {
  Ensure(amount >= 0, "academy money to add is negative");
  if (amount == 0) return false;
  membership().nMoney += amount;
  return true;
}

// Takes the whole amount or nothing: with 50 in hand, 50 leaves 0 and 51 is refused. A price of 0
// succeeds without creating a record.
bool Guild::CostGuildMoney(Number amount) {
  Ensure(amount >= 0, "academy money to take is negative");
  if (GetGuildMoney() < amount) return false;
  if (amount > 0) membership().nMoney -= amount;
  return true;
}

bool Guild::TakePaced(BusyFlag& busy, std::optional<TimeStamp>& last, Number interval, TimeStamp now) {
  // The interval is tested before the flag is taken. The other way round, a request that came too
  // early would leave the flag taken with no answer on its way to release it.
  if (!HasPassed(interval, last, now) || !busy.Take()) return false;
  last = now;
  return true;
}

Record Guild::CostFields(const std::optional<Spent>& spent) {
  if (!spent) return {};
  return {{"cost_money2", spent->money2}, {"cost_money3", spent->money3}};
}

std::optional<std::string> Guild::OwnGuildId() const {
  return state().tbGuildInfo ? state().tbGuildInfo->sGuildId : std::nullopt;
}

GuildMembership& Guild::membership() {
  std::optional<GuildMembership>& record = state().tbGuildInfo;
  return record ? *record : record.emplace();
}

GuildState& Guild::state() { return *player().guild; }
const GuildState& Guild::state() const { return *player().guild; }

}  // namespace perlan::core
