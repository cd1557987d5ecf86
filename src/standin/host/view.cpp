#include "standin/host/view.h"

#include "base/text.h"

namespace perlan::standin {

void Page::Line(std::string_view line) { text.append(line).push_back('\n'); }

std::string Page::Offer(Choice choice) {
  const Choice& offered = choices.emplace_back(std::move(choice));
  if (offered.label.empty()) return Text("[", choices.size(), "] ", offered.name);
  return Text("[", choices.size(), "] ", offered.label, " (", offered.name, ")");
}

}  // namespace perlan::standin
