/*
 * Guards each request with a busy mark and pays out when the server's answer arrives. A c2s method
 * sets the mark, after any checks, and its s2c partner clears it. The partners for creating,
 * grabbing and welfare also add rewards and write a log entry on success, and they refuse an
 * answer that finds no mark set. For creating, the mark is a record of what was paid, because a
 * failed send has to give that back. Of all this state, only the welfare received is saved.
 */
#include "core/red_envelope/red_envelope.h"

#include "common/texts.h"
#include "core/guild/record.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

struct SavedEnvelopes {
  std::vector<FixedTimeWelfareGrant> fixed_time_welfare;

  void Describe(auto& io) { io.Sparse("fixed_time_welfare", fixed_time_welfare); }
};

}  // namespace

void RedEnvelope::Register(Sync& sync) {
  sync.Add(action::CREATE_RED_ENVELOPE, this, &RedEnvelope::c2sCreateRedEnvelope);
  sync.Add(action::GRAB_RED_ENVELOPE, this, &RedEnvelope::c2sGrabRedEnvelope);
  sync.Add(action::QUERY_RED_ENVELOPE, this, &RedEnvelope::c2sQueryRedEnvelopeList);
  sync.Add(action::QUERY_MY_RED_ENVELOPE, this, &RedEnvelope::c2sQueryMyRedEnvelopeList);
  sync.Add(action::FIXED_TIME_WELFARE, this, &RedEnvelope::c2sFixedTimeWelfare);
  // Each message is added with a second callback that gets no answer and clears the mark its c2s
  // method set. A mark left standing would refuse the next request.
  sync.Add(message::CREATE_RED_ENVELOPE, this, &RedEnvelope::s2cCreateRedEnvelope,
           [this] { state().tbCreateRedEnvelopeRecord.reset(); });
  sync.Add(message::GRAB_RED_ENVELOPE, this, &RedEnvelope::s2cGrabRedEnvelope,
           [this] { state().bGrabRedEnvelopeBusy.Release(); });
  // The callback is not told a channel, so it drops the marks of all of them.
  sync.Add(message::QUERY_RED_ENVELOPE, this, &RedEnvelope::s2cQueryRedEnvelope,
           [this] { state().tbQueryRedEnvelopeListBusy.clear(); });
  sync.Add(message::QUERY_MY_RED_ENVELOPE, this, &RedEnvelope::s2cQueryMyRedEnvelope,
           [this] { s2cQueryMyRedEnvelope(); });
  sync.Add(message::FIXED_TIME_WELFARE, this, &RedEnvelope::s2cFixedTimeWelfare,
           [this] { state().bc2sFixedTimeWelfare.Release(); });
}

void RedEnvelope::Init() { settings_ = RedEnvelopeSettings::Load(core()); }

void RedEnvelope::OnLoad(const Saved& saved) {
  const auto save = saved.ReadOrEmpty<SavedEnvelopes>();
  for (const FixedTimeWelfareGrant& grant : save.fixed_time_welfare)
    state().tbFixedTimeWelfare[grant.id] = grant.money2;
}

// Reads the player directly because state() is not const.
Value RedEnvelope::OnSave(std::optional<TimeStamp>) const {
  SavedEnvelopes save;
  for (const auto& [id, diamonds] : player().red_envelope->tbFixedTimeWelfare)
    save.fixed_time_welfare.push_back({id, diamonds});
  return Encode(save);
}

const RedEnvelopeSetting* RedEnvelope::GetRedEnvelopeSetting(int id) const { return Find(settings_.envelopes, id); }

const FixedTimeWelfareSetting* RedEnvelope::GetFixedTimeWelfareSetting(int id) const {
  return Find(settings_.welfares, id);
}

// For a welfare envelope membership alone decides; its message, channel and number are not looked
// at.
bool RedEnvelope::CanSend(const RedEnvelopeSetting& kind, const RedEnvelopeOrder& order) const {
  const GuildMembership* membership = core().Get<Me>().GetPlayerGuildInfo();
  const bool isMember = membership && membership->sGuildId;
  if (kind.IsWelfare()) return isMember;

  // Either the chosen channel or the row's own type can demand membership: a row of type 2 needs
  // an academy even when the order names channel 1.
  const bool needsAcademy =
      order.type == RED_ENVELOPE_CHANNEL_TYPE_GUILD || kind.type == RED_ENVELOPE_CHANNEL_TYPE_GUILD;
  // An order without a number fails at >= 1; the upper bound alone would let it through, as an
  // empty optional compares below any value. With a limit of 10, 1 and 10 pass, 0 and 11 do not.
  return (isMember || !needsAcademy) && Count(order.msg) <= RED_MSG_MAX_BYTES && order.number >= 1 &&
         order.number <= kind.limit;
}

// The price does not count as spending for events.
bool RedEnvelope::c2sCreateRedEnvelope(TimeStamp now, const RedEnvelopeOrder& order) {
  const RedEnvelopeSetting* kind = GetRedEnvelopeSetting(order.id);
  // Its blessing goes to everyone who sees it handed out.
  if (state().tbCreateRedEnvelopeRecord || !kind || !CanSend(*kind, order) || !Texts::IsShowable(order.msg))
    return false;
  // Charged after the other checks, so an order they refuse costs nothing, and before the record
  // is made, so a failed charge leaves nothing pending.
  if (!kind->IsWelfare() && !core().Get<Me>().CostMoney3(kind->price3)) return false;

  // The log entry is prepared now, while the order and its time are at hand; s2cCreateRedEnvelope
  // completes and writes it.
  state().tbCreateRedEnvelopeRecord = {.id = order.id,
                                       .paid = kind->IsWelfare() ? 0 : kind->price3,
                                       .logEntry = core().MakeLog({{"type", order.type},
                                                                   {"money3", kind->price3},
                                                                   {"msg", order.msg},
                                                                   {"number", order.number},
                                                                   {"money1", kind->reward_money1},
                                                                   {"energy", kind->reward_energy},
                                                                   {"item", kind->reward_item_id},
                                                                   {"item_count", kind->reward_item_count},
                                                                   {"time", Encode(now)}})};
  return true;
}

std::optional<RedEnvelopeSettled> RedEnvelope::s2cCreateRedEnvelope(const RedEnvelopeCreated& answer) {
  std::optional<PendingEnvelope>& pending = state().tbCreateRedEnvelopeRecord;
  if (!pending) return std::nullopt;
  // The answer names the envelope sent; only a welfare envelope is answered with the tier that the academy's points
  // really gave. An answer for another envelope still ends the send, as a failure whose price comes back, so that
  // the player may send again.
  const RedEnvelopeSetting* answered = GetRedEnvelopeSetting(answer.id);
  // If rows 5 and 7 are both welfare, a send of 5 answered with 7 matches; a priced row 1 answered
  // with 2 does not. The pending row needs no null check, as c2sCreateRedEnvelope has found it
  // before.
  const bool matches = answer.id == pending->id ||
                       (GetRedEnvelopeSetting(pending->id)->IsWelfare() && answered && answered->IsWelfare());
  // Empties the slot before anything is paid, so a repeated answer stops at the check above. The
  // content is moved out because pending refers to the slot itself.
  PendingEnvelope sent = *std::exchange(pending, std::nullopt);

  if (answer.status != RED_ENVELOPE_SUCESS || !matches) {
    // The price is not added here but when the drop is picked. The amount is captured by value,
    // since sent is gone by then; for a welfare envelope it is 0.
    return RedEnvelopeSettled{core().Get<Me>().AddAsyncDrop("create_red_envelope", [this, paid = sent.paid] {
      core().Get<Me>().AddMoney3(paid);
      return true;
    })};
  }
  if (answered) RewardSender(*answered, answer.time);
  sent.logEntry.Set("id", answer.id);
  if (answer.info) sent.logEntry.Set("red_envelope", answer.info->sRedEnvelopeNo);
  core().log.RecordLog("create_red_packet", sent.logEntry);
  return RedEnvelopeSettled{};
}

// Pays at most one reward: with energy 5 and money1 100, only the energy. An unset optional is not
// above 0, so nothing empty is dereferenced.
void RedEnvelope::RewardSender(const RedEnvelopeSetting& kind, std::optional<TimeStamp> now) {
  if (kind.reward_energy > 0) {
    core().Get<Me>().AddEnergy(*kind.reward_energy, true, now);
  } else if (kind.reward_money1 > 0) {
    core().Get<Me>().AddMoney1(*kind.reward_money1);
  } else if (kind.reward_item_id && kind.reward_item_count > 0) {
    core().Get<Me>().AddItem(*kind.reward_item_id, *kind.reward_item_count);
  }
}

bool RedEnvelope::c2sGrabRedEnvelope() { return state().bGrabRedEnvelopeBusy.Take(); }

bool RedEnvelope::s2cGrabRedEnvelope(const RedEnvelopeAnswer& answer) {
  if (!state().bGrabRedEnvelopeBusy) return false;
  // Released before the outcome is examined, so that a failed or empty answer does not block the
  // next grab.
  state().bGrabRedEnvelopeBusy.Release();
  if (answer.status != RED_ENVELOPE_SUCESS || !answer.info) return true;
  const RedEnvelopeGrab* own = FindBy(answer.info->tbGrab, &RedEnvelopeGrab::account, core().Get<Me>().GetAccount());
  if (!own) return true;

  const RedEnvelopeShare& share = own->reward;
  // Tests whether a share is present, not its size: an energy of 0 would still keep money1 from
  // being looked at.
  if (share.energy) {
    core().Get<Me>().AddEnergy(*share.energy, true, answer.time);
  } else if (share.money1) {
    core().Get<Me>().AddMoney1(*share.money1);
  } else if (share.money2) {
    core().Get<Me>().AddMoney2(*share.money2);
  }
  core().RecordLog("grab_redenvelope", {{"red_envelope", answer.info->sRedEnvelopeNo},
                                        {"energy", share.energy},
                                        {"money1", share.money1},
                                        {"money2", share.money2}});
  return true;
}

// Each channel has its own mark, created on first use, so a query of one does not hold up the
// other.
bool RedEnvelope::c2sQueryRedEnvelopeList(RedEnvelopeChannel channel) {
  return state().tbQueryRedEnvelopeListBusy[channel].Take();
}

bool RedEnvelope::s2cQueryRedEnvelope(const RedEnvelopeList& answer) {
  return state().tbQueryRedEnvelopeListBusy[answer.type].Release();
}

bool RedEnvelope::c2sQueryMyRedEnvelopeList() { return state().tbQueryMyRedEnvelopeListBusy.Take(); }

bool RedEnvelope::s2cQueryMyRedEnvelope() { return state().tbQueryMyRedEnvelopeListBusy.Release(); }

// With notice at 9:00, start at 10:00 and end at 11:00, the result is true at 9:30 only with
// notice and at 10:30 only without it.
bool RedEnvelope::CanGetFixedTimeWelfare(int id, TimeStamp now, bool notice) const {
  const FixedTimeWelfareSetting* welfare = GetFixedTimeWelfareSetting(id);
  if (!welfare || core().Get<Me>().GetFixedTimeWelfareInfo(id)) return false;
  return notice ? Time::InDuringTime(now, welfare->notice_time, welfare->start_time)
                : Time::InDuringTime(now, welfare->start_time, welfare->end_time);
}

bool RedEnvelope::c2sFixedTimeWelfare(TimeStamp now, const FixedTimeWelfareClaim& claim) {
  // The order matters: Take runs only for a claim that is allowed, so a refused one leaves the
  // flag free.
  return CanGetFixedTimeWelfare(claim.id, now) && state().bc2sFixedTimeWelfare.Take();
}

bool RedEnvelope::s2cFixedTimeWelfare(const FixedTimeWelfareGrant& grant) {
  if (!state().bc2sFixedTimeWelfare) return false;
  state().bc2sFixedTimeWelfare.Release();
  core().Get<Me>().AddMoney2(grant.money2);
  state().tbFixedTimeWelfare[grant.id] = grant.money2;
  core().RecordLog("fixed_time_welfare", {{"id", grant.id}, {"money2", grant.money2}});
  return true;
}

RedEnvelopeState& RedEnvelope::state() { return *player().red_envelope; }

}  // namespace perlan::core
