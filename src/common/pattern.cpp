/*
 * Matches byte patterns by backtracking. A Matcher tries one start after another; Walk follows the
 * pattern in a loop as long as there is one way to go on, and hands captures and quantified items
 * to methods that call Try for the rest of the pattern, so that a branch that fails can be undone
 * and another taken. The step count and gaveUp_ last as long as the Matcher, so the searches of
 * one FindAll share one budget. Replace builds on FindAll.
 */
#include "common/pattern.h"

namespace perlan::Pattern {
namespace {

// Bounds the nested Try calls, and with them the stack. Nesting grows with the captures and
// quantifiers of the pattern, not with the length of the text.
constexpr int MAX_DEPTH = 200;
constexpr int MAX_STEPS = 2'000'000;
constexpr size_t MAX_CAPTURES = 32;
constexpr size_t NONE = std::string_view::npos;

bool Between(unsigned char c, unsigned char first, unsigned char last) { return c >= first && c <= last; }

// ASCII only, whatever the locale.
std::optional<bool> InLowerClass(unsigned char c, char name) {
  // Setting bit 0x20 folds capitals onto small letters. Bytes from 0x80 up keep their high bit and
  // so are never letters.
  const bool letter = Between(c | 0x20, 'a', 'z');
  const bool digit = Between(c, '0', '9');
  switch (name) {
    case 'a':
      return letter;
    case 'c':
      return c < ' ' || c == 0x7f;
    case 'd':
      return digit;
    case 'g':
      return Between(c, '!', '~');
    case 'l':
      return Between(c, 'a', 'z');
    case 'p':
      return Between(c, '!', '~') && !letter && !digit;
    case 's':
      return c == ' ' || Between(c, '\t', '\r');
    case 'u':
      return Between(c, 'A', 'Z');
    case 'w':
      return letter || digit;
    case 'x':
      return digit || Between(c | 0x20, 'a', 'f');
    default:
      return std::nullopt;
  }
}

bool InClass(char c, char name) {
  const bool opposite = Between(name, 'A', 'Z');
  const std::optional<bool> inside = InLowerClass(c, opposite ? static_cast<char>(name | 0x20) : name);
  // A name that is no class stands for itself, capitals too: "%Z" accepts just "Z", while "%D"
  // accepts what "%d" refuses.
  return inside ? *inside != opposite : c == name;
}

// `set` is what stands between the brackets.
bool InSet(char c, std::string_view set) {
  const bool opposite = set.starts_with('^');
  for (size_t i = opposite ? 1 : 0; i < set.size(); ++i) {
    bool inside = set[i] == c;
    if (set[i] == '%') {
      // A range may end on the "%" of an escape, as in [1-%%]; the "%" left over then escapes the closing bracket.
      inside = ++i < set.size() ? InClass(c, set[i]) : c == ']';
    } else if (i + 2 < set.size() && set[i + 1] == '-') {
      // A range takes three bytes, the last of them passed by the loop's own step. The "-" in [-a]
      // or [a-] lacks a neighbour and stands for itself.
      inside = Between(c, set[i], set[i + 2]);
      i += 2;
    }
    if (inside) return !opposite;
  }
  return opposite;
}

// The single-byte item that a pattern starts with; empty when it is cut short.
std::string_view FirstItem(std::string_view pattern) {
  if (pattern[0] == '%') return pattern.substr(0, pattern.size() < 2 ? 0 : 2);
  if (pattern[0] != '[') return pattern.substr(0, 1);
  const size_t first = pattern.starts_with("[^") ? 2 : 1;
  for (size_t i = first; i < pattern.size(); i += pattern[i] == '%' ? 2 : 1) {
    // A "]" right after the opening belongs to the set, so "[]]" is a whole item that accepts "]".
    if (pattern[i] == ']' && i > first) return pattern.substr(0, i + 1);
  }
  return {};
}

bool Accepts(std::string_view item, char c) {
  if (item[0] == '%') return InClass(c, item[1]);
  if (item[0] == '[') return InSet(c, item.substr(1, item.size() - 2));
  return item[0] == '.' || item[0] == c;
}

// The single-byte item that every match of a pattern without its "^" starts with, or empty when a match may start
// otherwise: with a capture, a special item, or an item that may be taken no times.
std::string_view LeadItem(std::string_view pattern) {
  if (pattern.empty() || pattern[0] == '(' || pattern[0] == ')' || pattern == "$") return {};
  if (pattern[0] == '%' && pattern.size() > 1 &&
      (pattern[1] == 'b' || pattern[1] == 'f' || Between(pattern[1], '0', '9')))
    return {};
  const std::string_view item = FirstItem(pattern);
  // "." accepts any byte, so it would rule out no start but the end of the text.
  if (item.empty() || item == ".") return {};
  // "+" is not among these, as it takes at least one: "%d+" leads with "%d", but "%d*" has no
  // lead.
  const bool optional = pattern.size() > item.size() && std::string_view("*-?").find(pattern[item.size()]) != NONE;
  return optional ? std::string_view() : item;
}

// Each step takes a position and the rest of the pattern, and gives the end of the match or NONE.
class Matcher {
 public:
  Matcher(std::string_view text, std::string_view pattern)
      : text_(text), anchored_(pattern.starts_with('^')), pattern_(pattern.substr(anchored_ ? 1 : 0)) {}

  bool anchored() const { return anchored_; }

  std::optional<Match> Search(size_t from) {
    const std::string_view lead = LeadItem(pattern_);
    // The end of the text is a start too, where a pattern such as "x*" still matches empty.
    for (size_t begin = from; begin <= text_.size() && !gaveUp_; ++begin) {
      // A start whose byte the first item refuses fails in the one step that trying it would take.
      if (!lead.empty() && !Takes(begin, lead)) {
        // Called just to count the step; the loop's condition sees it if that was one too many.
        OutOfSteps();
      } else if (const size_t end = Try(begin, pattern_); end != NONE && !gaveUp_) {
        return Found(begin, end);
      }
      // "^" ties the match to `from`, which need not be the start of the text.
      if (anchored_) break;
    }
    return std::nullopt;
  }

 private:
  struct Capture {
    size_t begin;
    size_t end;
  };

  std::optional<Match> Found(size_t begin, size_t end) {
    Match match{begin, end, text_.substr(begin, end - begin), {}};
    for (const Capture& capture : captures_) {
      // A "(" that is never closed, as in "(a", makes the pattern malformed, so the search ends
      // here without trying later starts.
      if (capture.end == NONE) return std::nullopt;
      match.captures.push_back(TextOf(capture));
    }
    // A successful match leaves its captures in place to be read above. The next Search must start
    // with none, or "%1" would mean a capture of the match before.
    captures_.clear();
    return match;
  }

  std::string_view TextOf(const Capture& capture) const {
    return text_.substr(capture.begin, capture.end - capture.begin);
  }

  size_t GiveUp() {
    gaveUp_ = true;
    return NONE;
  }

  // Once true it stays true, whichever limit was hit, so the loops that ask it unwind without
  // trying more.
  bool OutOfSteps() { return gaveUp_ |= ++steps_ > MAX_STEPS; }

  size_t Try(size_t at, std::string_view rest) {
    if (depth_ == MAX_DEPTH) return GiveUp();
    ++depth_;
    const size_t end = Walk(at, rest);
    --depth_;
    return end;
  }

  size_t Walk(size_t at, std::string_view rest) {
    while (at != NONE && !rest.empty()) {
      if (OutOfSteps()) return NONE;
      if (rest[0] == '(') return OpenCapture(at, rest.substr(1));
      if (rest[0] == ')') return CloseCapture(at, rest.substr(1));
      // As the last byte "$" means the end of the text. Elsewhere, as in "a$b", it falls through
      // and stands for itself.
      if (rest == "$") return at == text_.size() ? at : NONE;
      // These special items come before FirstItem, which would read "%b" as an escaped "b". Their
      // methods cut what they have read off `rest`, so the loop can go on behind it.
      if (rest.starts_with("%b")) {
        at = SkipBalanced(at, rest);
      } else if (rest.starts_with("%f")) {
        at = AtFrontier(at, rest);
      } else if (rest.size() > 1 && rest[0] == '%' && Between(rest[1], '0', '9')) {
        at = SkipCaptured(at, rest);
      } else {
        const std::string_view item = FirstItem(rest);
        if (item.empty()) return GiveUp();
        rest.remove_prefix(item.size());
        // A quantifier binds to a single-byte item only. After ")" or "%1", a "*" comes up as an
        // item of its own and stands for itself.
        if (!rest.empty() && std::string_view("*+-?").find(rest[0]) != NONE) {
          return Repeat(at, item, rest[0], rest.substr(1));
        }
        at = Takes(at, item) ? at + 1 : NONE;
      }
    }
    return at;
  }

  bool Takes(size_t at, std::string_view item) const { return at < text_.size() && Accepts(item, text_[at]); }

  size_t Repeat(size_t at, std::string_view item, char quantifier, std::string_view rest) {
    if (quantifier == '-') {
      // The rest is tried before another byte is taken, so the shortest run wins: in "<a><b>",
      // "<.->" finds "<a>", where "<.*>" finds the whole text.
      for (; !OutOfSteps(); ++at) {
        if (const size_t end = Try(at, rest); end != NONE || !Takes(at, item)) return end;
      }
      return NONE;
    }
    const size_t least = quantifier == '+' ? 1 : 0;
    const size_t most = quantifier == '?' ? 1 : NONE;
    size_t count = 0;
    while (count < most && Takes(at + count, item) && !OutOfSteps()) ++count;
    // Tries the longest run first. Starting one higher lets the unsigned count go down to 0 safely
    // in the test: "a+" on "aa" has taken 2, goes to 3, then tries 2 and 1.
    for (++count; count-- > least && !gaveUp_;) {
      if (const size_t end = Try(at + count, rest); end != NONE) return end;
    }
    return NONE;
  }

  size_t OpenCapture(size_t at, std::string_view rest) {
    if (captures_.size() == MAX_CAPTURES) return GiveUp();
    captures_.push_back({at, NONE});
    const size_t end = Try(at, rest);
    // A failed branch must leave captures_ as it was, because a caller may try another length with
    // the same list.
    if (end == NONE) captures_.pop_back();
    return end;
  }

  size_t CloseCapture(size_t at, std::string_view rest) {
    // Goes backwards to the capture opened last and still open: in "((a)b)" the first ")" closes
    // the second capture.
    for (size_t i = captures_.size(); i-- > 0;) {
      if (captures_[i].end != NONE) continue;
      captures_[i].end = at;
      const size_t end = Try(at, rest);
      if (end == NONE) captures_[i].end = NONE;
      return end;
    }
    return GiveUp();
  }

  size_t SkipBalanced(size_t at, std::string_view& rest) {
    if (rest.size() < 4) return GiveUp();
    const char open = rest[2];
    const char close = rest[3];
    rest.remove_prefix(4);
    if (at == text_.size() || text_[at] != open) return NONE;
    for (int depth = 1; ++at < text_.size() && !OutOfSteps();) {
      // The closing byte is tested first, so that a pair of equal bytes, as in "%b''", ends at the
      // second one. For "%b()" on "(a(b)c)d" the depth runs 2, 1, 0 and the match ends at 7.
      depth += text_[at] == close ? -1 : text_[at] == open ? 1 : 0;
      if (depth == 0) return at + 1;
    }
    return NONE;
  }

  size_t AtFrontier(size_t at, std::string_view& rest) {
    rest.remove_prefix(2);
    const std::string_view set = rest.starts_with('[') ? FirstItem(rest) : "";
    if (set.empty()) return GiveUp();
    rest.remove_prefix(set.size());
    // Both edges of the text count as a zero byte, so "%f[%w]" holds before a word that opens the
    // text and "%f[%W]" after one that closes it. No byte is taken.
    const char before = at == 0 ? '\0' : text_[at - 1];
    const char after = at == text_.size() ? '\0' : text_[at];
    return !Accepts(set, before) && Accepts(set, after) ? at : NONE;
  }

  size_t SkipCaptured(size_t at, std::string_view& rest) {
    const size_t number = rest[1] - '0';
    rest.remove_prefix(2);
    // "%0", a number without a capture, and a capture still open, as in "(%1)", count as
    // malformed.
    if (number < 1 || number > captures_.size() || captures_[number - 1].end == NONE) return GiveUp();
    const std::string_view captured = TextOf(captures_[number - 1]);
    return text_.substr(at).starts_with(captured) ? at + captured.size() : NONE;
  }

  std::string_view text_;
  bool anchored_;
  std::string_view pattern_;
  std::vector<Capture> captures_;
  int depth_ = 0;
  int steps_ = 0;
  bool gaveUp_ = false;
};

}  // namespace

std::optional<Match> Find(std::string_view text, std::string_view pattern, size_t from) {
  return Matcher(text, pattern).Search(from);
}

std::vector<Match> FindAll(std::string_view text, std::string_view pattern) {
  Matcher matcher(text, pattern);
  std::vector<Match> matches;
  for (size_t from = 0; std::optional<Match> match = matcher.Search(from);) {
    // An empty match moves on by one byte, or it would be found again forever: "x*" on "ab"
    // matches at 0, 1 and 2. If the matcher gives up, the matches so far stand.
    from = match->end + (match->text.empty() ? 1 : 0);
    matches.push_back(std::move(*match));
    if (matcher.anchored()) break;
  }
  return matches;
}

std::string Replace(std::string_view text, std::string_view pattern, std::string_view replacement) {
  return Replace(text, pattern, [replacement](const Match&) { return std::string(replacement); });
}

std::string Replace(std::string_view text, std::string_view pattern,
                    const std::function<std::string(const Match&)>& replacement) {
  std::string out;
  size_t copied = 0;
  for (const Match& match : FindAll(text, pattern)) {
    // The byte that FindAll steps over after an empty match is copied here in the next round:
    // replacing "x*" by "-" turns "ab" into "-a-b-".
    out.append(text.substr(copied, match.begin - copied)).append(replacement(match));
    copied = match.end;
  }
  return out += text.substr(copied);
}

std::optional<std::bitset<256>> FirstBytes(std::string_view pattern) {
  const std::string_view lead = LeadItem(pattern.starts_with('^') ? pattern.substr(1) : pattern);
  if (lead.empty()) return std::nullopt;
  std::bitset<256> bytes;
  for (int byte = 0; byte < 256; ++byte) bytes[byte] = Accepts(lead, static_cast<char>(byte));
  return bytes;
}

// "]" is not listed, since without a "[" before it it stands for itself.
bool IsPlain(std::string_view pattern) { return pattern.find_first_of("^$*+?.()[%-") == NONE; }

}  // namespace perlan::Pattern
