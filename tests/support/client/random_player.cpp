#include "support/client/random_player.h"

#include <algorithm>

#include "base/text.h"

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
  if (!host_.IsRunning()) return "restart";
  const standin::Page page = host_.Look();
  const int roll = rand_.Random(1000);
  if (host_.phone.WantsText() && roll <= 850) {
    if (host_.phone.WantsDate()) return Text("type ", Math::Pick(rand_, DATES));
    if (!words_.empty() && roll <= 425) return Text("type ", Math::Pick(rand_, words_));
    return Text("type ", Math::Pick(rand_, ODD_TEXTS));
  }
  if (!page.choices.empty() && roll <= 920) return Touch(page);
  if (roll > 997) return "restart";
  if (roll > 993 && host_.link.GetConnectStatus() == host::LinkStatus::Connected) return "drop";
  if (roll > 989) return Text("pause ", Math::Pick(rand_, WAITS));
  if (roll > 983) return Text("lag ", Math::Pick(rand_, LAGS));
  return Text("wait ", Math::Pick(rand_, WAITS));
}

// Of a few kinds of thing on the page the one touched least so far, which leads further into the game than pure
// chance would, and of that kind any one: so a long list holds the player no longer than a button does. One time in
// four, something that no earlier player touched, where the page offers it.
std::string RandomPlayer::Touch(const standin::Page& page) {
  const auto name = [&](int number) {
    return Text(page.choices[number - 1].owner, ".", page.choices[number - 1].name);
  };
  std::vector<std::string> kinds;
  TextMap<std::vector<int>> members;
  for (int number = 1; number <= Count(page.choices); ++number) {
    std::vector<int>& same = members[KindOf(name(number))];
    if (same.empty()) kinds.push_back(KindOf(name(number)));
    same.push_back(number);
  }
  std::string kind = Math::Pick(rand_, kinds);
  for (int draw = 0; draw < 2; ++draw) {
    const std::string& other = Math::Pick(rand_, kinds);
    if (touches_[other] < touches_[kind]) kind = other;
  }
  int best = Math::Pick(rand_, members.at(kind));
  if (rand_.Random(4) == 1) {
    const int start = rand_.Random(Count(page.choices));
    for (int step = 0; step < Count(page.choices); ++step) {
      const int number = (start - 1 + step) % Count(page.choices) + 1;
      if (!everTouched_.contains(name(number))) {
        best = number;
        break;
      }
    }
  }
  ++touches_[KindOf(name(best))];
  everTouched_.insert(name(best));
  return Text("tap ", name(best));
}

}  // namespace perlan::test
