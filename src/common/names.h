// What a name that other players see may hold: the rule that the phone which chose it and the server both apply,
// before the length and the banned words that each kind of name adds.
#pragma once

#include <string_view>

namespace perlan {

// Why a name can't stand, if it can't.
enum class NameFault {
  None,
  // Not UTF-8, or holding a control character, a line break or an invisible format character (zero-width spaces,
  // joiners, bidirectional marks, the byte order mark): other phones would show it garbled, broken over lines,
  // reordered, or as another name that looks the same.
  Unshowable,
  // Nothing but spaces and invisible characters, or nothing at all.
  Blank,
};

namespace Names {

NameFault Judge(std::string_view name);
inline bool IsShowable(std::string_view name) { return Judge(name) == NameFault::None; }

}  // namespace Names
}  // namespace perlan
