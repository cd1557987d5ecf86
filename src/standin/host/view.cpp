/*
 * Turns what the views offer into numbered choices on a text page, and keeps each number steady
 * from page to page. Page::Offer asks Numbers::For for a number while the page is being written,
 * and EndNumbers closes the page, which is when the numbers of vanished holders come free.
 */
#include "standin/host/view.h"

#include "base/text.h"

namespace perlan::standin {

int Numbers::For(const std::string& holder, const std::string& name, int repeat) {
  // A first lookup creates the entry with 0, which stands for not yet numbered.
  int& number = given_[{holder, name, repeat}];
  if (number > 0) return number;
  number = 1;
  while (used_.contains(number) || shown_.contains(number)) ++number;
  used_.insert(number);
  return number;
}

void Numbers::EndPage(const TextSet& holders, std::set<int> shown) {
  std::erase_if(given_, [&](const auto& entry) {
    const bool gone = !holders.contains(std::get<0>(entry.first));
    // Freed only once the page is done: if the holder of 2 vanishes while 1 and 3 stay, a newcomer
    // on that page gets 4, and 2 can be given on the next.
    if (gone) used_.erase(entry.second);
    return gone;
  });
  shown_ = std::move(shown);
}

void Page::Line(std::string_view line) { text.append(line).push_back('\n'); }

std::string Page::Offer(Choice choice) {
  const bool cutOut = cut && choice.owner == cut->owner && choice.name == cut->name;
  // Returns before Hold and the repeat count, so a blocked thing takes no number.
  if (underCover && !cutOut) {
    const Choice& kept = blocked.emplace_back(std::move(choice));
    return Text("[-] ", kept.label, kept.label.empty() ? "(" : " (", kept.name, ")");
  }
  if (cutOut) choice.touch = cut->touch;
  if (choice.holder.empty()) choice.holder = choice.owner;
  Hold(choice.holder);
  // Tells apart things of the same name in one holder: the first is repeat 0, the second repeat 1.
  const int repeat = repeats_[{choice.holder, choice.name}]++;
  choice.number = numbers ? numbers->For(choice.holder, choice.name, repeat) : Count(choices) + 1;
  if (cutOut) cut->number = choice.number;
  const Choice& offered = choices.emplace_back(std::move(choice));
  if (offered.label.empty()) return Text("[", offered.number, "] ", offered.name);
  return Text("[", offered.number, "] ", offered.label, " (", offered.name, ")");
}

std::string Page::Withhold(Untouchable thing) {
  const Untouchable& kept = withheld.emplace_back(std::move(thing));
  return Text("[-] ", kept.label, kept.label.empty() ? "(" : " (", kept.name, ")");
}

void Page::EndNumbers() {
  std::set<int> shown;
  for (const Choice& choice : choices) shown.insert(choice.number);
  if (numbers) numbers->EndPage(holders, std::move(shown));
}

const Choice* Page::Numbered(int number) const {
  return FindIf(choices, [number](const Choice& choice) { return choice.number == number; });
}

}  // namespace perlan::standin
