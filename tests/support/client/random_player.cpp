#include "support/client/random_player.h"

#include <algorithm>

#include "base/text.h"
#include "client/game.h"
#include "client/scene/scene.h"

namespace perlan::test {
namespace {

constexpr std::array<std::string_view, 16> ODD_TEXTS{"",
                                                     "小星",
                                                     "Mia",
                                                     "1",
                                                     "999",
                                                     "-1",
                                                     "0.5",
                                                     "1e99",
                                                     "001002",
                                                     "%s%d%time",
                                                     "[div color=#F00000]",
                                                     "\"'\\&=?",
                                                     "../..",
                                                     "😀 😀",
                                                     "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十",
                                                     standin::GameServer::CAPTCHA};
constexpr std::array<std::string_view, 3> DATES{"1995-3-8", "2000-2-29", "2099-12-31"};
constexpr std::array<std::string_view, 10> WAITS{"1s", "1s", "2s", "3s", "5s", "15s", "61s", "10m", "3h", "2d"};
// Mostly none, so that a lag comes and goes; the longest outlasts the batch interval.
constexpr std::array<std::string_view, 7> LAGS{"0s", "0s", "0s", "1s", "3s", "10s", "75s"};

// How far a promise carries: each touch on the way to an untouched thing makes it worth less, and what lies further
// than a few touches away counts for nothing.
constexpr Number FARTHER = 0.5;
constexpr int FARTHEST = 4;
// A list that was touched already promises less for its other cells, which often lead where the first did.
constexpr Number OTHER_CELLS = FARTHER * FARTHER;

// What a thing is of: the cells of a list are one kind ("TbvList/*/BtnBuy"), each other thing is its own.
std::string KindOf(std::string_view name) {
  for (size_t slash = name.find('/'); slash != std::string_view::npos; slash = name.find('/', slash + 1)) {
    const size_t end = std::min(name.find('/', slash + 1), name.size());
    const std::string_view part = name.substr(slash + 1, end - slash - 1);
    if (!part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; })) {
      return Text(name.substr(0, slash + 1), "*", name.substr(end));
    }
  }
  return std::string(name);
}

}  // namespace

std::string RandomPlayer::NextCommand() {
  if (!host_.IsRunning()) {
    lastKind_.reset();
    return "restart";
  }
  const standin::Page page = host_.Look();
  const std::vector<Thing> things = ThingsOn(page);
  Learn(things);
  const int roll = rand_.Random(1000);
  if (host_.phone.WantsText() && roll <= 850) {
    if (host_.phone.WantsDate()) return Text("type ", Math::Pick(rand_, DATES));
    if (!words_.empty() && roll <= 425) return Text("type ", Math::Pick(rand_, words_));
    return Text("type ", Math::Pick(rand_, ODD_TEXTS));
  }
  if (!things.empty() && roll <= 920) return Touch(things);
  if (roll > 997) return "restart";
  if (roll > 993 && host_.link.GetConnectStatus() == host::LinkStatus::Connected) return "drop";
  if (roll > 989) return Text("pause ", Math::Pick(rand_, WAITS));
  if (roll > 983) return Text("lag ", Math::Pick(rand_, LAGS));
  return Text("wait ", Math::Pick(rand_, WAITS));
}

int Explored::Numbered(const std::string& kind) {
  const auto [place, added] = numbers.emplace(kind, Count(kinds));
  if (added) kinds.emplace_back();
  return place->second;
}

std::vector<RandomPlayer::Thing> RandomPlayer::ThingsOn(const standin::Page& page) {
  // The same name in two scenes is two things: the door of one street is not the other's. A thing is also known by
  // what it reads, without its figures, for one name may stand for many: the buttons of every box, the rows of every
  // selection list of a scene.
  const std::string scene = Text("scene@", host_.game().scene.GetCurrentScene());
  std::vector<Thing> things;
  for (const standin::Choice& choice : page.choices) {
    std::string label = choice.label;
    std::erase_if(label, [](char c) { return c >= '0' && c <= '9'; });
    const std::string name = Text(choice.owner, ".", choice.name);
    const std::string kind = KindOf(choice.name);
    const std::string owner = choice.owner == "scene" ? scene : choice.owner;
    things.push_back({.name = name,
                      .known = Text(name, "|", label),
                      .kind = explored_.Numbered(kind == choice.name ? Text(owner, ".", kind, "|", label)
                                                                     : Text(owner, ".", kind))});
  }
  return things;
}

void RandomPlayer::Learn(const std::vector<Thing>& things) {
  ++look_;
  std::vector<int> kinds;
  for (const Thing& thing : things) kinds.push_back(thing.kind);
  std::ranges::sort(kinds);
  kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
  for (const int kind : kinds) explored_.kinds[kind].untouched = 0;
  for (const Thing& thing : things)
    explored_.kinds[thing.kind].untouched += explored_.touched.contains(thing.known) ? 0 : 1;
  if (lastKind_) {
    std::vector<int> came;
    std::ranges::set_difference(kinds, lastKinds_, std::back_inserter(came));
    std::erase(came, *lastKind_);
    std::vector<int>& leads = explored_.kinds[*lastKind_].leads;
    std::vector<int> joined;
    std::ranges::set_union(leads, came, std::back_inserter(joined));
    leads = std::move(joined);
    // A kind sought for where it led, that now leads nowhere new, is sought less; one that does is sought as before.
    if (sought_) {
      const bool anew = std::ranges::any_of(came, [&](int kind) { return Promise(kind, FARTHEST - 1) > 0; });
      int& disappointed = explored_.kinds[*lastKind_].disappointed;
      disappointed = anew ? 0 : disappointed + 1;
    }
  }
  lastKind_.reset();
  lastKinds_ = std::move(kinds);
}

Number RandomPlayer::Promise(int kind, int depth) {
  const Explored::Kind& known = explored_.kinds[kind];
  if (known.touches == 0) return 1;
  const Number own = known.untouched > 0 ? OTHER_CELLS : 0;
  if (depth == 0 || known.leads.empty()) return own;
  if (Count(promises_) <= depth) promises_.resize(depth + 1);
  std::vector<std::pair<int, Number>>& promises = promises_[depth];
  if (Count(promises) < Count(explored_.kinds)) promises.resize(explored_.kinds.size(), {0, 0});
  if (promises[kind].first == look_) return promises[kind].second;
  promises[kind] = {look_, own};  // a way round in a circle leads nowhere
  Number best = 0;
  for (const int next : known.leads) {
    best = std::max(best, Promise(next, depth - 1));
    if (best == 1) break;
  }
  return promises[kind].second = std::max(own, FARTHER * best / (1 + known.disappointed));
}

// Half of the touches go the shortest way to something that nobody touched yet, as far as what the touches so far
// showed of where each kind of thing leads. The others take, of a few kinds of thing on the page, the one touched
// least so far, and of that kind any one: so a long list holds the player no longer than a button does. One time in
// four that is something that nobody touched, where the page offers it.
std::string RandomPlayer::Touch(const std::vector<Thing>& things) {
  std::vector<int> kinds;
  std::map<int, std::vector<int>> members;
  for (int index = 0; index < Count(things); ++index) {
    std::vector<int>& same = members[things[index].kind];
    if (same.empty()) kinds.push_back(things[index].kind);
    same.push_back(index);
  }
  std::optional<int> kind;
  if (rand_.Random(2) == 1) {
    // Of the most promising, those that this player touched least.
    std::vector<int> best;
    std::pair<Number, int> most{0, 0};
    for (const int candidate : kinds) {
      const std::pair<Number, int> promise{Promise(candidate, FARTHEST), -touches_[candidate]};
      if (promise.first == 0 || promise < most) continue;
      if (promise > most) best.clear();
      most = promise;
      best.push_back(candidate);
    }
    if (!best.empty()) kind = Math::Pick(rand_, best);
  }
  sought_ = kind && explored_.kinds[*kind].touches > 0;
  if (!kind) {
    kind = Math::Pick(rand_, kinds);
    for (int draw = 0; draw < 2; ++draw) {
      const int other = Math::Pick(rand_, kinds);
      if (touches_[other] < touches_[*kind]) kind = other;
    }
  }
  std::vector<int> fresh;
  for (const int index : members.at(*kind)) {
    if (!explored_.touched.contains(things[index].known)) fresh.push_back(index);
  }
  int best = fresh.empty() ? Math::Pick(rand_, members.at(*kind)) : Math::Pick(rand_, fresh);
  if (!sought_ && rand_.Random(4) == 1) {
    const int start = rand_.Random(Count(things));
    for (int step = 0; step < Count(things); ++step) {
      const int index = (start - 1 + step) % Count(things);
      if (!explored_.touched.contains(things[index].known)) {
        best = index;
        break;
      }
    }
  }
  const Thing& thing = things[best];
  ++touches_[thing.kind];
  ++explored_.kinds[thing.kind].touches;
  explored_.touched.insert(thing.known);
  lastKind_ = thing.kind;
  return Text("tap ", thing.name);
}

}  // namespace perlan::test
