/*
 * Runs one star party at a time as a small state machine over the player's current record.
 * Beginning opens the first bubble group; tapping a group empty either makes an NPC's talk due or
 * leaves the party waiting for its end; a talk opens the next group. Init must have loaded the
 * settings before a save is read, since Hold derives the host and the full progress from them. A
 * handler returns false when its action does not fit the current state.
 */
#include "core/party/party.h"

#include "core/news/record.h"
#include "core/rules.h"
#include "core/star/star.h"

namespace perlan::core {
namespace {

struct SavedParty {
  std::optional<PartyRecord> current;

  void Describe(Fields& io) { io.Optional("current", current); }
};

}  // namespace

// The host and the full progress are left out because Hold works them out again after loading.
void PartyRecord::Describe(Fields& io) {
  io.Required("id", nPartyId);
  io.Optional("star", nStar);
  io.Optional("group", nGroup);
  io.Optional("event", nEvent);
  // RefreshPop uses the number as an index and tests only its upper end; a record without a group
  // passes.
  io.Check(nGroup.value_or(0) >= 0, "group", "negative");
  DescribePops(io, tbPop);
}

void Party::Register(Sync& sync) {
  sync.Add(action::BEGIN_PARTY, this, &Party::c2sBeginParty);
  sync.Add(action::DO_PARTY, this, &Party::c2sDoParty);
  sync.Add(action::CHAT_PARTY_NPC, this, &Party::c2sChatPartyNpc);
  sync.Add(action::END_PARTY, this, &Party::c2sEndParty);
}

void Party::Init() {
  entries_ = core().settings.RowsBy("/common/party/party.csv", &PartyEntry::id);
  // Cleared first because emplace keeps an entry whose key already exists, so a second Init would
  // go on using old content.
  contents_.clear();
  for (const auto& [partyId, party] : entries_) contents_.emplace(partyId, PartySetting::Load(core(), party));
}

// A party that has left the settings is forgotten.
void Party::OnLoad(const Saved& saved) {
  const std::map<int, PartyEntry>& parties = GetPartyList();
  const std::optional<PartyRecord> party = saved.ReadOrEmpty<SavedParty>().current;
  // Tested before Hold, whose calls to ContentOf demand a known party.
  if (party && parties.contains(party->nPartyId)) Hold(*party);
}

Value Party::OnSave(std::optional<TimeStamp>) const {
  return state().tbCurrentParty ? Encode(SavedParty{state().tbCurrentParty}) : Value();
}

const PartyEntry* Party::GetPartyList(int partyId) const { return Find(GetPartyList(), partyId); }

const PartySetting* Party::GetPartySetting(int partyId) const { return Find(contents_, partyId); }

bool Party::CanJoinParty(int partyId) const {
  const PartyEntry* party = GetPartyList(partyId);
  return party && (!party->property || core().Get<Me>().JudgeTaskProperty(*party->property));
}

Number Party::CalcMaxStar(int partyId) const {
  const PartySetting& content = ContentOf(partyId);
  return CountGroupStars(content.group, content.pop, content.stage.pop.star);
}

bool Party::c2sBeginParty(int partyId) {
  if (state().tbCurrentParty || !CanJoinParty(partyId)) return false;
  RefreshPop(Hold({.nPartyId = partyId, .nGroup = 0, .nEvent = 0}));
  return true;
}

bool Party::c2sDoParty(TimeStamp now, int popId) {
  std::optional<PartyRecord>& party = state().tbCurrentParty;
  if (!party || !party->tbPop) return false;
  const PartySetting& content = ContentOf(party->nPartyId);
  const PopSetting* pop = Find(content.pop, popId);
  StarCompany company(core(), party->nStarId, now);
  if (!pop || !company.Tap(*party->tbPop, *pop, content.stage.pop, PLAYER_DROP_PARTYSTAR)) return false;

  if (!party->tbPop->empty()) return true;
  // c2sChatPartyNpc refuses as long as the optional holds a map, even an empty one.
  party->tbPop.reset();
  // With two groups and one talk, the first emptied group finds nEvent 0 below 1 and raises it to
  // 1; the second finds 1, so both numbers are cleared and only the end remains.
  if (party->nEvent && *party->nEvent < Count(content.event)) {
    ++*party->nEvent;
  } else {
    party->nGroup = party->nEvent = std::nullopt;
  }
  return true;
}

bool Party::c2sChatPartyNpc(TimeStamp now, bool right) {
  std::optional<PartyRecord>& party = state().tbCurrentParty;
  if (!party || party->tbPop || !party->nGroup) return false;
  const PartyStage& stage = ContentOf(party->nPartyId).stage;
  StarCompany(core(), party->nStarId, now).DropReward(right ? stage.event_right : stage.event_wrong);
  RefreshPop(*party);
  return true;
}

// At full progress, or once nothing is left to tap even though some progress was never picked up.
bool Party::c2sEndParty(TimeStamp now) {
  std::optional<PartyRecord>& running = state().tbCurrentParty;
  if (!running || (running->nStar < running->nMaxStar && (running->nGroup || running->nEvent))) return false;
  // Taken out of the state first, so the steps below work on a copy while no party is running.
  const PartyRecord party = *std::exchange(running, std::nullopt);
  state().tbPartyHistory.insert({party.nPartyId, ANY_PARTY});

  const CompanyEndReward& reward = ContentOf(party.nPartyId).stage.reward;
  StarCompany(core(), party.nStarId, now).DropReward(reward);
  if (party.nStarId) core().Get<Star>().UnlockStar(*party.nStarId, now);
  core().Get<Me>().AddNews({.nType = NEWS_PARTY, .nPartyId = party.nPartyId, .nFame = reward.news_fame});
  return true;
}

// Makes it the running party, with what follows from the settings.
PartyRecord& Party::Hold(PartyRecord party) {
  party.nMaxStar = CalcMaxStar(party.nPartyId);
  party.nStarId = ContentOf(party.nPartyId).Host();
  return state().tbCurrentParty.emplace(std::move(party));
}

void Party::RefreshPop(PartyRecord& party) const {
  const PartySetting& content = ContentOf(party.nPartyId);
  if (*party.nGroup < Count(content.group)) {
    // The index moves on after its use: a new party opens group 0 and is left with nGroup at 1.
    party.tbPop = OpenPopGroup(content.group[(*party.nGroup)++], content.pop);
  } else {
    // The party has been shortened since it was saved.
    party.nGroup = party.nEvent = std::nullopt;
  }
}

const PartySetting& Party::ContentOf(int partyId) const { return Require(GetPartySetting(partyId), "no such party"); }

PartyState& Party::state() { return *player().party; }
const PartyState& Party::state() const { return *player().party; }

}  // namespace perlan::core
