/*
 * Fetches the players met in scenes and keeps the daily greetings given and received. A request
 * passes through c2sEncounterList and ReqEncounterList, its answer through s2cEncounterList and
 * RecvEncounterList, with one busy flag held in between. A greeting takes a copy of the day's
 * counts from GreetingsOn, changes it and puts it back through StoreGreetings, so a refused one
 * leaves the record as it was. Counts of another day are not cleared at midnight; they read as
 * empty until the next store replaces them.
 */
#include "core/player/player.h"
#include "core/relation/relation.h"
#include "core/rules.h"
#include "core/shared/cool_down.h"
#include "core/shared/daily_count.h"

namespace perlan::core {
namespace {

// With the count behind it, this stands for the celebrity in the list of those respected.
constexpr std::string_view CELEBRITY_ACCOUNT = "00000000";

bool CheckGreetType(host::Log& log, GreetType type) {
  if (type == ENCOUNTER_GREET_PRAISE || type == ENCOUNTER_GREET_RESPECT) return true;
  log.Warning(Text("无效的偶遇打招呼类型：", type));
  return false;
}

}  // namespace

Greetings EncounterRecord::GreetingsOn(TimeStamp now) const {
  if (IsNewDay(tbGreetTime, now, Resets::OnOtherDay)) return {};
  return static_cast<const Greetings&>(*this);
}

bool Relation::c2sEncounterList(TimeStamp now) {
  // The order matters: ReqEncounterList may clear the lists and moves the refresh time, so it must
  // not run while an answer is awaited, and the flag is taken only once the request is accepted.
  return !state().bEncounterListBusy && ReqEncounterList(now) && state().bEncounterListBusy.Take();
}

bool Relation::s2cEncounterList(const EncounterAnswer& answer) {
  // A status instead of rows changes no list, but the flag is still released so that the player
  // can ask again.
  if (const auto* rows = std::get_if<std::vector<EncounterRow>>(&answer)) RecvEncounterList(*rows);
  return state().bEncounterListBusy.Release();
}

bool Relation::ReqEncounterList(TimeStamp now) {
  EncounterRecord& record = state().tbEncounter;
  // Once the interval is over the old entries go and a full list is due. Before that, a request
  // passes only to fill up a short list, and it too restarts the interval. Accounts in tbSaveList
  // do not count towards the amount.
  if (HasPassed(ENCOUNTER_REFRESH_TIME, record.tbRefreshTime, now)) {
    record.tbAvailable.clear();
    record.tbSaveList.clear();
  } else if (Count(record.tbAvailable) >= ENCOUNTER_AMOUNT) {
    return false;
  }
  record.tbRefreshTime = now;
  return true;
}

void Relation::RecvEncounterList(const std::vector<EncounterRow>& rows) {
  EncounterRecord& record = state().tbEncounter;
  // OnSave writes tbSaveList behind the entries met, so the carried-over accounts must go once new
  // rows replace them.
  record.tbSaveList.clear();
  for (const EncounterRow& row : rows) {
    // Rows go to the end, which keeps the positions of the entries already there.
    record.tbAvailable.push_back({.sAccount = row.account,
                                  .sName = row.name,
                                  .nSex = row.sex,
                                  .nRank = core().Get<Player>().FameToRank(row.fame).rank,
                                  .tbWearing = row.wearing,
                                  .nPet = row.pet,
                                  .tbFollowStar = row.follow_star});
  }
}

bool Relation::c2sSendGreet(TimeStamp now, const Greeting& greeting) {
  if (!FindBy(state().tbEncounter.tbAvailable, &EncounterEntry::sAccount, greeting.account)) return false;
  if (!CheckGreetType(core().log, greeting.type)) return false;
  if (greeting.type == ENCOUNTER_GREET_PRAISE) return Praise(now, greeting.account);
  // Respect does not refuse a repeated account itself, so it is done here; Praise finds repeats by
  // its own insert.
  if (state().tbEncounter.GreetingsOn(now).tbRespect.contains(greeting.account)) return false;
  return Respect(now, greeting.account, ENCOUNTER_RESPECT_REWARD_ENERGY);
}

bool Relation::Praise(TimeStamp now, const std::string& account) {
  Greetings today = state().tbEncounter.GreetingsOn(now);
  // The insert changes only the copy, so returning here stores nothing.
  if (today.nPraiseNum >= ENCOUNTER_DAILY_PRAISE_MAX || !today.tbPraise.insert(account).second) return false;
  ++today.nPraiseNum;
  StoreGreetings(now, today);
  core().Get<Me>().DropReward(PLAYER_DROP_MONEY1, ENCOUNTER_PRAISE_REWARD_MONEY1);
  core().Get<Me>().RecordMoney1Change("赞美", 0, ENCOUNTER_PRAISE_REWARD_MONEY1,
                                      {{"已赞美次数", today.nPraiseNum}, {"赞美对象帐号", account}});
  return true;
}

bool Relation::Respect(TimeStamp now, const std::string& account, Number energy) {
  Greetings today = state().tbEncounter.GreetingsOn(now);
  // Respects to players and to the celebrity share this one daily limit.
  if (today.nRespectNum >= ENCOUNTER_DAILY_RESPECT_MAX) return false;
  ++today.nRespectNum;
  today.tbRespect.insert(account);
  StoreGreetings(now, today);
  core().Get<Me>().DropReward(PLAYER_DROP_ENERGY, energy);
  return true;
}

bool Relation::c2sRecvGreetReward(TimeStamp now, GreetType type) {
  if (!CheckGreetType(core().log, type)) return false;
  Greetings today = state().tbEncounter.GreetingsOn(now);
  // CheckGreetType has let only two types through, so the else branch is respect.
  if (type == ENCOUNTER_GREET_PRAISE) {
    if (today.nPraisedNum >= ENCOUNTER_DAILY_PRAISED_MAX) return false;
    ++today.nPraisedNum;
    core().Get<Me>().AddMoney1(ENCOUNTER_PRAISED_REWARD_MONEY1);
    core().Get<Me>().RecordMoney1Change("被赞美", 0, ENCOUNTER_PRAISED_REWARD_MONEY1,
                                        {{"已被赞美次数", today.nPraisedNum}});
  } else {
    if (today.nRespectedNum >= ENCOUNTER_DAILY_RESPECTED_MAX) return false;
    ++today.nRespectedNum;
    core().Get<Me>().AddEnergy(ENCOUNTER_RESPECTED_REWARD_ENERGY, true, now);
  }
  StoreGreetings(now, today);
  return true;
}

Number Relation::GetRespectPerlanWait(TimeStamp now) const {
  const EncounterRecord& record = state().tbEncounter;
  if (IsNewDay(record.tbGreetTime, now, Resets::OnOtherDay)) return 0;
  if (IsNewDay(record.tbRespect2R, now, Resets::OnOtherDay)) return 0;
  // Both checks above must come first: the time is dereferenced here. Were the interval 100
  // seconds, 30 passed would leave 70, and 130 passed would give 0 rather than -30.
  return std::max<Number>(0, RESPECT_PERLAN_INTERVAL - Time::CalcTimeStampDiff(now, *record.tbRespect2R));
}

Number Relation::GetRespectPerlanEnergy(TimeStamp now) const {
  const bool first = IsNewDay(state().tbEncounter.tbRespect2R, now, Resets::OnOtherDay);
  return ENCOUNTER_RESPECT_REWARD_ENERGY + (first ? 1 : 0);
}

bool Relation::c2sRespectPerlan(TimeStamp now) {
  if (GetRespectPerlanWait(now) > 0) return false;
  // Each respect needs an account of its own, since OnLoad recounts nRespectNum from the set. With
  // two respects counted today, the third gets the number 3 behind the celebrity's account.
  const std::string account = Text(CELEBRITY_ACCOUNT, state().tbEncounter.GreetingsOn(now).nRespectNum + 1);
  if (!Respect(now, account, GetRespectPerlanEnergy(now))) return false;
  // Set only after the energy was worked out from the previous time, and only if the respect was
  // counted; otherwise the first respect of a day would lose its extra point.
  state().tbEncounter.tbRespect2R = now;
  return true;
}

void Relation::StoreGreetings(TimeStamp now, const Greetings& today) {
  // Assigns the base part alone, leaving the lists and other times untouched. The caller must have
  // started from GreetingsOn(now), or counts of another day would be stamped as today's.
  static_cast<Greetings&>(state().tbEncounter) = today;
  state().tbEncounter.tbGreetTime = now;
}

}  // namespace perlan::core
