/*
 * Fetches the ladder lists one at a time and keeps them for this login. QueryLadder sends at once
 * when the queue is empty and otherwise lines the ladder up; OnQueryLadder credits an answer to
 * the head of the queue by position alone, then sends the next. Readers poll GetLadderInfo to
 * notice an arrival, as nothing here calls them back.
 */
#include "client/ladder/ladder.h"

#include <algorithm>

#include "client/game.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/ui/ui.h"
#include "core/view.h"

namespace perlan::client {

void Ladder::Register() {
  game.Get<Protocol>().Add(core::message::QUERY_LADDER, this, &Ladder::OnQueryLadder);
  RegisterLadderScreens(game.Get<Ui>());
}

void Ladder::OnEnterGame() {
  cached_.clear();
  saved_.clear();
  queue_.clear();
}

bool Ladder::SendQuery(core::LadderId ladder) {
  return static_cast<bool>(game.Get<Client>().PostSync(core::action::QUERY_LADDER, ladder, Send::Now));
}

// One request is in flight at a time; the rest wait in order, each keeping the list it had so that a refusal when its
// turn comes gives that back.
bool Ladder::QueryLadder(core::LadderId ladder) {
  if (queue_.empty()) {
    if (!SendQuery(ladder)) return false;
  } else {
    if (std::find(queue_.begin(), queue_.end(), ladder) != queue_.end()) return false;
    const auto cached = cached_.find(ladder);
    saved_[ladder] = cached == cached_.end() ? std::nullopt : std::optional(cached->second);
  }
  cached_.erase(ladder);
  queue_.push_back(ladder);
  return true;
}

const std::vector<core::LadderEntry>* Ladder::GetLadderInfo(core::LadderId ladder) const {
  const auto found = cached_.find(ladder);
  return found == cached_.end() ? nullptr : &found->second;
}

void Ladder::OnQueryLadder(const core::KvAnswer<std::optional<std::vector<core::LadderEntry>>>& answer) {
  if (queue_.empty()) return;
  const core::LadderId answered = queue_.front();
  queue_.erase(queue_.begin());
  // A waiting request refused at its turn is settled here with its saved list, or an empty one
  // when it had none, so that readers do not wait on it. The first one that goes out becomes the
  // new head.
  while (!queue_.empty()) {
    const core::LadderId next = queue_.front();
    if (SendQuery(next)) break;
    queue_.erase(queue_.begin());
    const auto saved = saved_.find(next);
    cached_[next] = saved != saved_.end() && saved->second ? *saved->second : std::vector<core::LadderEntry>{};
  }
  const auto* list = std::get_if<std::optional<std::vector<core::LadderEntry>>>(&answer);
  if (!list || !*list) return;
  cached_[answered] = **list;
}

}  // namespace perlan::client
