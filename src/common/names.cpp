#include "common/names.h"

#include <optional>

#include "common/texts.h"

namespace perlan {

// Stricter than a text: one line, and no joiner even inside an emoji, since a name is also told apart from others.
NameFault Names::Judge(std::string_view name) {
  bool shows = false;
  while (!name.empty()) {
    const std::optional<char32_t> c = Texts::TakeCharacter(name);
    if (!c || Texts::IsControl(*c) || Texts::IsLayout(*c)) return NameFault::Unshowable;
    shows = shows || !Texts::IsInvisible(*c);
  }
  return shows ? NameFault::None : NameFault::Blank;
}

}  // namespace perlan
