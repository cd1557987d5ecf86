#include "support/client/random_player.h"

#include <algorithm>
#include <cmath>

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
// The waits and pauses of a spell of play: the longest outlasts a timer or two, not a party.
constexpr std::array<std::string_view, 8> WAITS{"1s", "1s", "2s", "3s", "5s", "15s", "61s", "10m"};
// Mostly none, so that a lag comes and goes; the longest outlasts the batch interval.
constexpr std::array<std::string_view, 7> LAGS{"0s", "0s", "0s", "1s", "3s", "10s", "75s"};

// A spell of play lasts from one to twice this many commands, and ends with a break: the player leaves the phone for
// hours or days, or sends the app away as long, loses the link or starts the app again. Each three breaks hold one of
// each, in an order of chance, so that every sitting long enough meets them all. The first spell of a sitting is one
// of the longer half, so that a sitting taken to a place plays there for a while.
constexpr int SPELL = 100;
constexpr std::array<std::string_view, 2> LONG_WAITS{"3h", "2d"};

// How far a promise carries: each touch on the way to an untouched thing makes it worth less, and what lies further
// than a few touches away counts for nothing.
constexpr Number FARTHER = 0.5;
constexpr int FARTHEST = 4;
// A list that was touched already promises less for its other cells, which often lead where the first did; unless
// its cells, touched, have each led to something new, as the rows of the event hub lead each to its own page, when the
// untouched ones promise as much as those did, beyond the first.
constexpr Number OTHER_CELLS = FARTHER * FARTHER;
// The chance of a kind that one page offered, in the draw of kinds to touch.
constexpr Number RARE = 1'000'000;

// What a thing is of: the cells of a list are one kind ("TbvList/*/BtnBuy"), each other thing is its own. In a scene
// the number of a person, a bubble or a bar is who or what it is ("npc/4306", "pop/10001"); only the rows of a
// selection list and the rewards on the ground are counted ("list/2", "drop/3").
std::string KindOf(std::string_view owner, std::string_view name) {
  if (owner == "scene" && !name.starts_with("list/") && !name.starts_with("drop/")) return std::string(name);
  for (size_t slash = name.find('/'); slash != std::string_view::npos; slash = name.find('/', slash + 1)) {
    const size_t end = std::min(name.find('/', slash + 1), name.size());
    const std::string_view part = name.substr(slash + 1, end - slash - 1);
    if (!part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; })) {
      return Text(name.substr(0, slash + 1), "*", name.substr(end));
    }
  }
  return std::string(name);
}

// The row of a list that a thing lies in, "TbvList/2" for "TbvList/2/BtnBuy"; empty for a thing that lies in none.
std::string_view RowOf(std::string_view name) {
  for (size_t slash = name.find('/'); slash != std::string_view::npos; slash = name.find('/', slash + 1)) {
    const size_t end = name.find('/', slash + 1);
    if (end == std::string_view::npos) return {};
    const std::string_view part = name.substr(slash + 1, end - slash - 1);
    if (!part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; }))
      return name.substr(0, end);
  }
  return {};
}

// What tells a row apart: its words, without the figures and the marks ("<remind_new_icon>") that come and go with its
// state; a row of pictures alone, its pictures.
std::string RowWords(std::string_view label) {
  std::string words;
  std::string pictures;
  bool inMark = false;
  for (const char c : label) {
    if (c == '<' || c == '>') {
      inMark = c == '<';
      if (!inMark) pictures += ' ';
      continue;
    }
    std::string& into = inMark ? pictures : words;
    if (!inMark && c >= '0' && c <= '9') continue;
    if (c == ' ' && (into.empty() || into.back() == ' ')) continue;
    into += c;
  }
  std::string& row = words.find_first_not_of(' ') == std::string::npos ? pictures : words;
  while (!row.empty() && row.back() == ' ') row.pop_back();
  return row;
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
  if (spell_ < 0) spell_ = rand_.Random(SPELL, 2 * SPELL);
  if (--spell_ <= 0) return TakeABreak();
  const int roll = rand_.Random(1000);
  if (host_.phone.WantsText() && roll <= 850) {
    if (host_.phone.WantsDate()) return Text("type ", Math::Pick(rand_, DATES));
    // She knows the code that her phone was texted last too.
    std::vector<std::string> words = words_;
    if (!host_.phone.smsCode.empty()) words.push_back(host_.phone.smsCode);
    if (!words.empty() && roll <= 425) return Text("type ", Math::Pick(rand_, words));
    return Text("type ", Math::Pick(rand_, ODD_TEXTS));
  }
  if (!things.empty() && roll <= 920) return Touch(things);
  if (roll > 993) return Text("pause ", Math::Pick(rand_, WAITS));
  if (roll > 983) return Text("lag ", Math::Pick(rand_, LAGS));
  return Text("wait ", Math::Pick(rand_, WAITS));
}

std::string RandomPlayer::TakeABreak() {
  spell_ = rand_.Random(2 * SPELL);
  using enum Break;
  if (breaks_.empty()) {
    breaks_ = {rand_.Random(3) == 1 ? Pause : Wait, Drop, Restart};
    Math::Shuffle(rand_, breaks_);
  }
  Break next = breaks_.back();
  breaks_.pop_back();
  // A link that is down already drops at the next break of the three, or is waited out.
  if (next == Drop && host_.link.GetConnectStatus() != host::LinkStatus::Connected) {
    if (breaks_.empty()) {
      next = Wait;
    } else {
      std::swap(next, breaks_.back());
    }
  }
  lastKind_.reset();
  switch (next) {
    case Wait:
      return Text("wait ", Math::Pick(rand_, LONG_WAITS));
    case Pause:
      return Text("pause ", Math::Pick(rand_, LONG_WAITS));
    case Drop:
      return "drop";
    case Restart:
      return "restart";
  }
  return "restart";
}

int Explored::Numbered(const std::string& kind) {
  const auto [place, added] = numbers.emplace(kind, Count(kinds));
  if (added) kinds.emplace_back();
  return place->second;
}

std::vector<Identity> Identify(const standin::Page& page, std::string_view scene) {
  TextMap<std::string_view> labels;
  for (const standin::Choice& choice : page.choices) labels.emplace(Text(choice.owner, ".", choice.name), choice.label);
  std::vector<Identity> identities;
  for (const standin::Choice& choice : page.choices) {
    std::string label = choice.label;
    std::erase_if(label, [](char c) { return c >= '0' && c <= '9'; });
    const std::string_view row = RowOf(choice.name);
    const std::string_view* rowLabel = row.empty() ? nullptr : Find(labels, Text(choice.owner, ".", row));
    if (rowLabel) label += Text("|", RowWords(*rowLabel));
    const std::string kind = KindOf(choice.owner, choice.name);
    const std::string owner = choice.owner == "scene" ? Text("scene@", scene) : choice.owner;
    identities.push_back({.known = Text(owner, ".", choice.name, "|", label),
                          .kind = kind == choice.name ? Text(owner, ".", kind, "|", label) : Text(owner, ".", kind)});
  }
  return identities;
}

std::vector<RandomPlayer::Thing> RandomPlayer::ThingsOn(const standin::Page& page) {
  const std::vector<Identity> identities = Identify(page, host_.game().Get<client::Scene>().GetCurrentScene());
  std::vector<Thing> things;
  for (int index = 0; index < Count(identities); ++index) {
    things.push_back({.name = Text(page.choices[index].owner, ".", page.choices[index].name),
                      .known = identities[index].known,
                      .kind = explored_.Numbered(identities[index].kind)});
  }
  return things;
}

void RandomPlayer::Learn(const std::vector<Thing>& things) {
  ++look_;
  std::vector<int> kinds;
  for (const Thing& thing : things) kinds.push_back(thing.kind);
  std::ranges::sort(kinds);
  kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
  for (const int kind : kinds) {
    explored_.kinds[kind].untouched = 0;
    ++explored_.kinds[kind].offered;
  }
  for (const Thing& thing : things)
    explored_.kinds[thing.kind].untouched += explored_.touched.contains(thing.known) ? 0 : 1;
  if (lastKind_) {
    std::vector<int> came;
    std::ranges::set_difference(kinds, lastKinds_, std::back_inserter(came));
    std::erase(came, *lastKind_);
    std::vector<int>& leads = explored_.kinds[*lastKind_].leads;
    std::vector<int> joined;
    std::ranges::set_union(leads, came, std::back_inserter(joined));
    if (joined.size() > leads.size()) ++explored_.kinds[*lastKind_].novel;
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
  const Number own = known.untouched > 0 ? std::max(OTHER_CELLS, Number(known.novel - 1) / known.touches) : 0;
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
// least so far, and of that kind any one: so a long list holds the player no longer than a button does. Those few are
// drawn with less chance for a kind the more pages offered it, so that the bars over every scene don't outweigh what
// is only here. One time in four that is something that nobody touched, where the
// page offers it.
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
    std::vector<std::pair<int, Number>> chances;
    for (const int candidate : kinds)
      chances.emplace_back(candidate, RARE / std::sqrt(std::max(explored_.kinds[candidate].offered, 1)));
    kind = Math::RandomFromList(rand_, chances, &std::pair<int, Number>::second).first;
    for (int draw = 0; draw < 2; ++draw) {
      const int other = Math::RandomFromList(rand_, chances, &std::pair<int, Number>::second).first;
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
