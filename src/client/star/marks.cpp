// The marks that call attention to whispers: a line due, a whisper that can start, an unread new one, and a waiting
// activity whisper. The first two are kept from the last forced check, since the menu reads them every frame.
#include "client/game.h"
#include "client/star/star.h"
#include "client/ui/ui.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/star/star.h"
#include "core/view.h"
#include "core/whisper/record.h"
#include "core/whisper/whisper.h"

namespace perlan::client {
namespace {

// Who sends an activity whisper when the player has no spouse and its own star can't.
constexpr int ACTIVITY_WHISPER_STAR = 64;

// Stores a hit twice, under its star and as the overall answer, so a forced check of one star also
// updates what the question for all stars reads. An engaged outer optional means that a search was
// made, an engaged inner one that it found a star.
void Found(std::map<int, std::optional<std::optional<int>>>& byStar, std::optional<std::optional<int>>& overall,
           int starId) {
  byStar[starId] = std::optional<int>(starId);
  overall = std::optional<int>(starId);
}

}  // namespace

// A search that found nothing and a search not yet made both read as nullopt here.
std::optional<int> Star::MarkCache::Read(std::optional<int> starId) const {
  const CacheEntry* entry = starId ? Find(byStar, *starId) : &overall;
  return entry && *entry ? **entry : std::nullopt;
}

// A forced check first resets the entry it was asked about to "searched, nothing", then stops at
// the first star with a due line. Other stars keep the entries of earlier checks.
std::optional<int> Star::CheckStarMsg(bool force, std::optional<int> starId) {
  if (!force) return dueLines_.Read(starId);
  const core::MessageRecord record = core.Get<core::Me>().GetStarMsg();
  (starId ? dueLines_.byStar[*starId] : dueLines_.overall) = std::optional<int>();
  for (const auto& [star, msgId] : record.tbCurMsg) {
    if (starId && star != *starId) continue;
    const core::WhisperProgress progress = core.Get<core::Whisper>().StarMsgIsFinish(msgId);
    // Without a follow-up there is no line to wait for, and front() below needs at least one.
    if (progress.finished || progress.followUps.empty()) continue;
    const core::WhisperLine* next = core.Get<core::Whisper>().GetStarMsgSetting(msgId, progress.followUps.front());
    const core::MessageThread* thread = Find(record.tbMsgList, msgId);
    // A thread without a last time has nothing to count from, so its line is due at once.
    // Otherwise the first follow-up's wait_time decides: with 60, a difference of 45 is too early
    // and 60 is enough.
    const bool due = !thread || !thread->tbLastTime ||
                     Time::CalcTimeStampDiff(game.Now(), *thread->tbLastTime) >= (next ? next->wait_time : 0);
    if (!due) continue;
    Found(dueLines_.byStar, dueLines_.overall, star);
    return star;
  }
  return std::nullopt;
}

// An unfinished current whisper keeps its star from starting another.
std::optional<int> Star::CheckCanStartMsg(bool force, std::optional<int> starId) {
  if (!force) return canStart_.Read(starId);
  const core::MessageRecord record = core.Get<core::Me>().GetStarMsg();
  (starId ? canStart_.byStar[*starId] : canStart_.overall) = std::optional<int>();
  std::set<int> candidates;
  for (const auto& [msgId, thread] : record.tbMsgList) {
    const core::WhisperSetting* whisper = core.Get<core::Whisper>().GetStarMsgSetting(msgId);
    // A thread with labels has already been started, so the candidates are stars with a whisper
    // received but still without a line.
    if (!whisper || !whisper->star_id || !thread.tbLabel.empty()) continue;
    if (!starId || *whisper->star_id == *starId) candidates.insert(*whisper->star_id);
  }
  std::optional<int> found;
  for (const auto& [star, msgId] : record.tbCurMsg) {
    if (starId && star != *starId) continue;
    // A finished current whisper lets its star win at once; an unfinished one drops its star. With
    // candidates 3 and 5, where 3 is unfinished and 5 finished, 3 is erased and 5 is found.
    if (core.Get<core::Whisper>().StarMsgIsFinish(msgId).finished && candidates.contains(star)) {
      found = star;
      break;
    }
    candidates.erase(star);
  }
  // The candidates left here have no current whisper in the way; the set is ordered, so the lowest
  // star id wins.
  if (!found && !candidates.empty()) found = *candidates.begin();
  if (found) Found(canStart_.byStar, canStart_.overall, *found);
  return found;
}

// Reads the record itself, not canStart_. The whisper must have a thread without labels; msgId is
// not compared with starId, so the caller passes a matching pair.
bool Star::CheckSingleMsgCanStart(int starId, int msgId) const {
  const core::MessageRecord& record = core.Get<core::Me>().GetStarMsg();
  const int* current = Find(record.tbCurMsg, starId);
  if (current && !core.Get<core::Whisper>().StarMsgIsFinish(*current).finished) return false;
  const core::MessageThread* thread = Find(record.tbMsgList, msgId);
  return thread && thread->tbLabel.empty();
}

// A locked star counts if it is special; a star without a status does not count.
bool Star::CountsForNewMsg(int starId) const {
  const core::StarStatus* status = core.Get<core::Me>().GetStarStatus(starId);
  const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(starId);
  return status && (!status->bLocked || (star && star->special));
}

bool Star::CheckNewMsg(std::optional<int> starId, std::optional<int> msgId) const {
  for (const core::WhisperSetting* whisper : core.Get<core::Whisper>().GetNewMsgList()) {
    if (msgId && whisper->msg_id != *msgId) continue;
    // Compares two optionals, so a whisper without a star is also passed over when a star is asked
    // for.
    if (starId && whisper->star_id != starId) continue;
    if (game.Get<Ui>().GetNewMsgStatus(whisper->msg_id)) continue;
    if (whisper->star_id && CountsForNewMsg(*whisper->star_id)) return true;
  }
  return false;
}

// The spouse comes before the whisper's own star. Unmarried, with a whisper of star 12 that has no
// status, the answer is 64.
int Star::SenderOf(const core::ActivityWhisper& whisper) const {
  if (const std::optional<int> spouse = core.Get<core::Me>().GetMarriedStar()) return *spouse;
  if (whisper.star_id && CountsForNewMsg(*whisper.star_id)) return *whisper.star_id;
  return ACTIVITY_WHISPER_STAR;
}

bool Star::CheckActivityStarMsg(int starId) const {
  for (const core::ActivityWhisper* whisper : core.Get<core::Whisper>().GetActivityStarMsg(game.Now())) {
    if (SenderOf(*whisper) == starId) return true;
  }
  return false;
}

std::optional<WaitingActivityWhispers> Star::CheckActivityStarMsg() const {
  std::vector<const core::ActivityWhisper*> waiting = core.Get<core::Whisper>().GetActivityStarMsg(game.Now());
  if (waiting.empty()) return std::nullopt;
  const auto key = [](const core::ActivityWhisper* whisper) {
    // Orders by start, then by end; an absent time counts as a default TimeStamp.
    return std::pair(whisper->start_time.value_or(TimeStamp()), whisper->end_time.value_or(TimeStamp()));
  };
  std::stable_sort(waiting.begin(), waiting.end(),
                   [&](const core::ActivityWhisper* a, const core::ActivityWhisper* b) { return key(a) < key(b); });
  WaitingActivityWhispers result{.first = *waiting.front()};
  // The copy gets the resolved sender, so readers of first.star_id need not apply the rule of
  // SenderOf again.
  result.first.star_id = SenderOf(*waiting.front());
  for (const core::ActivityWhisper* whisper : waiting) result.stars.insert(SenderOf(*whisper));
  return result;
}

}  // namespace perlan::client
