/*
 * Downloads pictures and remembers the state of each by key. With a known address, Get starts the
 * download itself; with only an account, GetByAccount puts it in a queue that PollAccounts works
 * through frame by frame, handing the address it finds to Fetch. Both ways end in the same map,
 * and the callback tells the window to draw again. A generation number, raised by Reset, separates
 * current answers from outdated ones.
 */
#include "client/shared/portrait_loader.h"

#include <algorithm>

#include "base/text.h"
#include "client/game.h"
#include "client/runtime/client.h"
#include "client/ui/ui.h"
#include "client/ui/window.h"

namespace perlan::client {

PortraitLoader::PortraitLoader(Window& window, std::string size, Loaded loaded, SettledPictures* settled)
    : window_(window), size_(std::move(size)), loaded_(std::move(loaded)), settled_(settled) {
  window.EachFrame([this] { PollAccounts(); });
  if (!settled_) return;
  // Copied in with their final state, so Get and GetByAccount find them finished and start
  // nothing.
  for (const auto& [key, picture] : *settled_) pictures_[key] = {.state = picture.state, .image = picture.image};
}

void PortraitLoader::Settle(const std::string& key, const Picture& picture) {
  if (settled_) (*settled_)[key] = {.state = picture.state, .image = picture.image};
}

std::optional<std::string> PortraitLoader::Get(const std::string& key, std::string_view address, bool kept) {
  // An unknown key gets an idle entry here, which Fetch then moves on.
  const Picture& picture = pictures_[key];
  if (picture.state == PORTRAIT_SUCCEEDED) return picture.image;
  if (picture.state == PORTRAIT_IDLE) Fetch(key, address, kept);
  return std::nullopt;
}

void PortraitLoader::Fetch(const std::string& key, std::string_view address, bool kept) {
  Picture& picture = pictures_[key];
  const std::string url = ReplaceAll(address, "?", size_);
  // The state is set before the request goes out, because the answer is taken only for an entry
  // that is downloading. The address itself serves as the image name later.
  picture = {.state = PORTRAIT_DOWNLOADING, .image = url, .generation = generation_};
  const int generation = generation_;
  const bool started = window_.owner().Get<Client>().RequestGet(
      url, window_.Keep([this, key, generation, kept](const HttpAnswer& answer) {
        const auto found = pictures_.find(key);
        // After a Reset the same key may be downloading anew, and the number tells the old answer
        // from the new one. A forgotten key has no entry left to settle.
        if (generation != generation_ || found == pictures_.end() || found->second.state != PORTRAIT_DOWNLOADING) {
          return;
        }
        found->second.state = answer.ok() ? PORTRAIT_SUCCEEDED : PORTRAIT_FAILED;
        if (kept) Settle(key, found->second);
        if (loaded_) loaded_(key);
      }),
      {.owner = window_.UIGROUP.name});
  // The callback isn't run for a refusal, so a caller has to look at StartRefused or State.
  if (!started) {
    picture.state = PORTRAIT_FAILED;
    picture.refused = true;
  }
}

std::optional<std::string> PortraitLoader::GetByAccount(const std::string& account) {
  // Any entry, even a failed one, keeps the account out of the queue.
  if (const auto found = pictures_.find(account); found != pictures_.end()) {
    return found->second.state == PORTRAIT_SUCCEEDED ? std::optional(found->second.image) : std::nullopt;
  }
  // Cells may be drawn many times while the account waits; it is queued once.
  if (std::find(waitingAccounts_.begin(), waitingAccounts_.end(), account) == waitingAccounts_.end()) {
    waitingAccounts_.push_back(account);
  }
  return std::nullopt;
}

PortraitState PortraitLoader::State(const std::string& key) const {
  // A lookup with [] would add an idle entry, and GetByAccount would then never queue that
  // account.
  const auto found = pictures_.find(key);
  return found == pictures_.end() ? PORTRAIT_IDLE : found->second.state;
}

bool PortraitLoader::IsSettled(const std::string& key) const {
  const PortraitState state = State(key);
  return state == PORTRAIT_SUCCEEDED || state == PORTRAIT_FAILED || state == PORTRAIT_NONE;
}

bool PortraitLoader::StartRefused(const std::string& key) const {
  const auto found = pictures_.find(key);
  return found != pictures_.end() && found->second.refused;
}

// Accounts still waiting for their address count as loading too.
bool PortraitLoader::IsLoading() const {
  return asking_ || !waitingAccounts_.empty() || std::any_of(pictures_.begin(), pictures_.end(), [](const auto& entry) {
           return entry.second.state == PORTRAIT_DOWNLOADING;
         });
}

void PortraitLoader::Reset() {
  pictures_.clear();
  waitingAccounts_.clear();
  asking_ = false;
  // Downloads begun before now carry the old number and are dropped when they answer.
  ++generation_;
}

// One address is asked for at a time. The player's turn ends with the answer, a refusal or the time-out, whichever
// comes first; an account without a picture or without an answer has none, and is not asked for again.
void PortraitLoader::PollAccounts() {
  if (waitingAccounts_.empty()) return;
  PortraitQuery& lbs = *window_.owner().Get<Ui>().shared.portraits;
  // A copy, since the queue's entry is erased before the name is last used.
  const std::string account = waitingAccounts_.front();
  if (!asking_) {
    // A refusal goes on below with `asking_` false, so the account ends as PORTRAIT_NONE in this
    // same frame.
    asking_ = lbs.QueryPortrait(account);
    if (asking_) return;
  } else if (lbs.IsGettingQueryPortrait()) {
    return;
  }
  const std::optional<std::string> address = asking_ ? lbs.GetQueryPortrait() : std::nullopt;
  asking_ = false;
  waitingAccounts_.erase(waitingAccounts_.begin());
  if (address && !address->empty()) {
    // Get may have started this account's picture during the query; that entry then stands.
    if (pictures_[account].state == PORTRAIT_IDLE) Fetch(account, *address, true);
    return;
  }
  const Picture& none = pictures_[account] = {.state = PORTRAIT_NONE, .generation = generation_};
  Settle(account, none);
  if (loaded_) loaded_(account);
}

}  // namespace perlan::client
