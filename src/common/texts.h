// What a text that a player writes for others may hold: her signature, a notice, a chat line, a blessing. Every phone
// that shows it, and the server that keeps it or passes it on, hold it to this, as they hold a name to that of names.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/codecs.h"

namespace perlan {

class FilterDictionary;

// Whether the field that shows a text breaks it into lines of its writer's.
enum class TextLines { One, Several };

namespace Texts {

// UTF-8 with no control character (but a line feed where the field takes several lines), no bidirectional control
// and no invisible format character, save the joiners and tags that make one emoji of several.
bool IsShowable(std::string_view text, TextLines lines = TextLines::One);

// What may be kept and handed on of a text that a player sent: nothing when no phone could show it, else the text with
// every banned word masked, as each phone that shows it would mask it.
std::optional<std::string> Pass(const host::Codecs& codecs, const FilterDictionary& words, std::string_view text,
                                TextLines lines = TextLines::One);

// The characters that these rules and those of names go by.

// The next character of a text, which it takes off; nothing where the text doesn't go on in UTF-8: a stray or missing
// continuation byte, an overlong form, a surrogate, or a code past U+10FFFF.
std::optional<char32_t> TakeCharacter(std::string_view& text);
// The controls of C0 and C1, and DEL between them.
bool IsControl(char32_t c);
// Changes how a text is laid out rather than showing anything: the format characters, and the line and paragraph
// separators.
bool IsLayout(char32_t c);
// Takes room or none but shows nothing: the spaces, the fillers, the variation selectors.
bool IsInvisible(char32_t c);

}  // namespace Texts
}  // namespace perlan
