#include "common/filter.h"

#include <algorithm>
#include <bitset>

#include "base/lists.h"
#include "base/text.h"
#include "common/pattern.h"
#include "common/settings.h"

namespace perlan {
namespace {

struct Entry {
  std::string expr;
  bool sensitive = false;

  void Describe(auto& io) {
    io.Optional("expr", expr);
    const Value& cell = io.Raw("sensitive");
    sensitive = !cell.IsNull() && cell != 0;
  }
};

// Each entry that has an expression, in file order, as it is read: a dictionary of many thousand words needs no list
// of them first.
template <class Visit>
void ForEachEntry(const SettingsReader& files, std::string_view path, Visit visit) {
  if (!files.Exists(path)) return;
  files.ForEachRow<Entry>(path, [&](const Entry& entry, const Place&) {
    if (!entry.expr.empty()) visit(entry);
  });
}

// The words are kept in lower case, and match in either.
char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

bool IsLetter(char c) {
  const char lower = static_cast<char>(c | 0x20);
  return lower >= 'a' && lower <= 'z';
}

// What a byte is to an entry: a character that makes it a pattern, or a Latin letter. Told by a table, since a
// dictionary of many thousand words looks at each of their bytes.
constexpr uint8_t SPECIAL = 1;
constexpr uint8_t LETTER = 2;
constexpr std::array<uint8_t, 256> ENTRY_BYTES = [] {
  std::array<uint8_t, 256> kinds{};
  for (const char c : std::string_view(".*?%$^[(")) kinds[static_cast<unsigned char>(c)] = SPECIAL;
  for (int c = 'a'; c <= 'z'; ++c) kinds[c] = kinds[c - 'a' + 'A'] = LETTER;
  return kinds;
}();

// Of all the bytes of an entry.
uint8_t KindsOf(std::string_view entry) {
  uint8_t kinds = 0;
  for (const char c : entry) kinds |= ENTRY_BYTES[static_cast<unsigned char>(c)];
  return kinds;
}

// Makes each bare letter match in either case.
std::string PatternForm(std::string_view entry, bool caseSensitive, uint8_t kinds) {
  // Most banned words have no Latin letter at all.
  if (caseSensitive || !(kinds & LETTER)) return std::string(entry);
  std::string form;
  form.reserve(entry.size() * 2);
  bool escaped = false;
  for (const char c : entry) {
    const char lower = static_cast<char>(c | 0x20);
    if (!escaped && lower >= 'a' && lower <= 'z') {
      form += {'[', lower, static_cast<char>(c & ~0x20), ']'};
    } else {
      form += c;
    }
    escaped = !escaped && c == '%';
  }
  return form;
}

std::string MaskMatches(const host::Codecs& codecs, std::string_view text, std::string_view pattern,
                        std::string_view mask) {
  return Pattern::Replace(text, pattern, [&](const Pattern::Match& match) {
    std::string masks;
    for (int left = codecs.CharNum(match.captures.empty() ? match.text : match.captures[0]); left > 0; --left) {
      masks += mask;
    }
    return masks;
  });
}

}  // namespace

FilterDictionary::FilterDictionary() {
  byteMarks_[' '] = IGNORED;
  byteMarks_['&'] = IGNORED;
}

void FilterDictionary::InsertDictionary(std::string_view entry, bool caseSensitive) {
  if (entry.empty()) return;
  moves_.clear();
  const uint8_t kinds = KindsOf(entry);
  if (kinds & SPECIAL) {
    const int bit = std::min(Count(patterns_), LAST_PATTERN_BIT);
    patterns_.push_back(PatternForm(entry, caseSensitive, kinds));
    const std::optional<std::bitset<256>> starts = Pattern::FirstBytes(patterns_.back());
    for (int byte = 0; byte < 256; ++byte) {
      if (!starts || (*starts)[byte]) byteMarks_[byte] |= uint64_t{1} << bit;
    }
    if (!starts) patternsAlwaysTried_ |= uint64_t{1} << bit;
    return;
  }

  // Settings list their words in order, so that a word mostly goes on from the beginning it shares with the last.
  const size_t most = std::min(entry.size(), lastWord_.size());
  size_t shared = 0;
  while (shared < most && LowerCase(entry[shared]) == lastWord_[shared]) ++shared;
  lastWord_.resize(shared);
  lastPath_.resize(shared + 1);
  int node = lastPath_.back();
  for (const char letter : entry.substr(shared)) {
    const char byte = LowerCase(letter);
    int child = Child(node, byte);
    if (child == ROOT) {
      child = Count(trie_);
      trie_.emplace_back();
      AddChild(node, byte, child);
      uint8_t& number = wordBytes_[static_cast<unsigned char>(byte)];
      if (number == 0) {
        number = static_cast<uint8_t>(++wordByteCount_);
        if (IsLetter(byte)) wordBytes_[static_cast<unsigned char>(byte & ~0x20)] = number;
      }
    }
    node = child;
    lastWord_ += byte;
    lastPath_.push_back(node);
  }
  trie_[node].word = Count(words_);
  words_.push_back(PatternForm(entry, caseSensitive, kinds));
}

void FilterDictionary::CreateAutomaton() {
  rootChildren_.fill(ROOT);
  const Node& root = trie_[ROOT];
  for (uint32_t at = root.first; at < root.first + root.count; ++at) {
    rootChildren_[static_cast<unsigned char>(childBytes_[at])] = childNodes_[at];
  }
  std::vector<int> byDepth{ROOT};
  byDepth.reserve(trie_.size());
  for (size_t visited = 0; visited < byDepth.size(); ++visited) {
    const int parent = byDepth[visited];
    const uint32_t first = trie_[parent].first;
    for (uint32_t at = first; at < first + trie_[parent].count; ++at) {
      Node& child = trie_[byDepth.emplace_back(childNodes_[at])];
      child.fail = parent == ROOT ? ROOT : Advance(trie_[parent].fail, childBytes_[at]);
      child.longestWord = child.word != NO_WORD ? child.word : trie_[child.fail].longestWord;
    }
  }

  // A node moves by a byte to its child, else where its failure link moves, whose row is made before its own.
  const size_t row = wordByteCount_ + 1;
  moves_.clear();
  if (trie_.size() * row > MOST_MOVES) return;
  moves_.resize(trie_.size() * row, 0);
  for (const int node : byDepth) {
    uint32_t* const moves = moves_.data() + node * row;
    if (node != ROOT) std::copy_n(moves_.data() + trie_[node].fail * row, row, moves);
    const uint32_t first = trie_[node].first;
    for (uint32_t at = first; at < first + trie_[node].count; ++at) {
      const int child = childNodes_[at];
      moves[wordBytes_[static_cast<unsigned char>(childBytes_[at])]] =
          trie_[child].longestWord == NO_WORD ? static_cast<uint32_t>(child * row) : WORD_ENDS;
    }
  }
}

// One pass over the text finds the word that ends first in it and notes the patterns that one of its bytes can start,
// so that the others are passed over without a search of their own. Patterns come first, in their order.
const std::string* FilterDictionary::FindBanned(std::string_view text) const {
  const Walk walk = moves_.empty() ? WalkTrie(text) : WalkTable(text);
  // Words may stand across the ignored characters, and patterns are matched without them.
  if (walk.marks & IGNORED) return FindBanned(Filter::DelIgnoreChars(text));
  for (size_t n = 0; n < patterns_.size(); ++n) {
    if (!(walk.marks & uint64_t{1} << std::min<size_t>(n, LAST_PATTERN_BIT))) continue;
    if (Pattern::Find(text, patterns_[n])) return &patterns_[n];
  }
  return walk.word == NO_WORD ? nullptr : &words_[walk.word];
}

FilterDictionary::Walk FilterDictionary::WalkTable(std::string_view text) const {
  Walk walk{.marks = patternsAlwaysTried_};
  size_t at = 0;
  size_t row = 0;
  for (; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    walk.marks |= byteMarks_[byte];
    const uint32_t next = moves_[row + wordBytes_[byte]];
    if (next == WORD_ENDS) break;
    row = next;
  }
  if (at == text.size()) return walk;
  // The trie tells which word, once.
  walk.word = trie_[Advance(static_cast<int>(row / (wordByteCount_ + 1)), LowerCase(text[at]))].longestWord;
  for (; at < text.size(); ++at) walk.marks |= byteMarks_[static_cast<unsigned char>(text[at])];
  return walk;
}

FilterDictionary::Walk FilterDictionary::WalkTrie(std::string_view text) const {
  Walk walk{.marks = patternsAlwaysTried_};
  size_t at = 0;
  for (int node = ROOT; at < text.size(); ++at) {
    const char letter = text[at];
    walk.marks |= byteMarks_[static_cast<unsigned char>(letter)];
    node = wordBytes_[static_cast<unsigned char>(letter)] != 0 ? Advance(node, LowerCase(letter)) : ROOT;
    if (trie_[node].longestWord != NO_WORD) {
      walk.word = trie_[node].longestWord;
      break;
    }
  }
  for (; at < text.size(); ++at) walk.marks |= byteMarks_[static_cast<unsigned char>(text[at])];
  return walk;
}

// The root when there is none.
int FilterDictionary::Child(int node, char byte) const {
  const Node& parent = trie_[node];
  const char* bytes = childBytes_.data() + parent.first;
  // Below the first few bytes a node has a child or two, which are quicker looked at than searched for.
  if (parent.count <= 4) {
    for (uint32_t index = 0; index < parent.count; ++index) {
      if (bytes[index] == byte) return childNodes_[parent.first + index];
    }
    return ROOT;
  }
  const size_t index = std::string_view(bytes, parent.count).find(byte);
  return index == std::string_view::npos ? ROOT : childNodes_[parent.first + index];
}

void FilterDictionary::AddChild(int node, char byte, int child) {
  Node& parent = trie_[node];
  if (parent.count == parent.room) {
    const uint32_t room = std::max<uint32_t>(2, parent.room * 2);
    const auto end = static_cast<uint32_t>(childBytes_.size());
    // The children at the end grow where they are; others move there.
    const uint32_t first = parent.room > 0 && parent.first + parent.room == end ? parent.first : end;
    childBytes_.resize(first + room);
    childNodes_.resize(first + room);
    if (first != parent.first) {
      std::copy_n(childBytes_.begin() + parent.first, parent.count, childBytes_.begin() + first);
      std::copy_n(childNodes_.begin() + parent.first, parent.count, childNodes_.begin() + first);
    }
    parent.first = first;
    parent.room = room;
  }
  childBytes_[parent.first + parent.count] = byte;
  childNodes_[parent.first + parent.count] = child;
  ++parent.count;
}

int FilterDictionary::Advance(int node, char byte) const {
  while (node != ROOT) {
    if (const int child = Child(node, byte); child != ROOT) return child;
    node = trie_[node].fail;
  }
  return rootChildren_[static_cast<unsigned char>(byte)];
}

namespace Filter {

FilterDictionary CreateDictionary(const SettingsReader& files, std::string_view path) {
  FilterDictionary dictionary;
  ForEachEntry(files, path, [&](const Entry& entry) { dictionary.InsertDictionary(entry.expr, entry.sensitive); });
  dictionary.CreateAutomaton();
  return dictionary;
}

std::optional<std::string> CheckDictionary(const FilterDictionary& dictionary, std::string_view text) {
  const std::string* banned = dictionary.FindBanned(text);
  return banned ? std::optional(*banned) : std::nullopt;
}

namespace {

// The masked form of a text, or nothing when it passes as it stands: most texts do, and are then not copied.
std::optional<std::string> Masked(const host::Codecs& codecs, const FilterDictionary& dictionary, std::string_view text,
                                  std::string_view mask) {
  const std::string* banned = dictionary.FindBanned(text);
  if (!banned) return std::nullopt;
  const std::string cleaned = DelIgnoreChars(text);
  std::string current = cleaned;
  // Each round hides at least one byte, unless the mask is itself banned.
  for (size_t round = 0; banned && round <= cleaned.size(); ++round) {
    std::string masked = MaskMatches(codecs, current, *banned, mask);
    if (masked == current) break;
    current = std::move(masked);
    banned = dictionary.FindBanned(current);
  }
  if (current == cleaned) return std::nullopt;
  return current;
}

}  // namespace

std::string MaskDictionary(const host::Codecs& codecs, const FilterDictionary& dictionary, std::string_view text,
                           std::string_view mask) {
  std::optional<std::string> masked = Masked(codecs, dictionary, text, mask);
  return masked ? std::move(*masked) : std::string(text);
}

void MaskDictionaryInPlace(const host::Codecs& codecs, const FilterDictionary& dictionary, std::string& text,
                           std::string_view mask) {
  if (std::optional<std::string> masked = Masked(codecs, dictionary, text, mask)) text = std::move(*masked);
}

PatternList CreateFilter(const SettingsReader& files, std::string_view path) {
  PatternList filter;
  ForEachEntry(files, path, [&](const Entry& entry) {
    filter.push_back(PatternForm(entry.expr, entry.sensitive, KindsOf(entry.expr)));
  });
  return filter;
}

bool CheckFilter(const PatternList& filter, std::string_view text) {
  return !FindIf(filter, [text](const std::string& pattern) { return Pattern::Find(text, pattern).has_value(); });
}

std::string MaskFilter(const host::Codecs& codecs, const PatternList& filter, std::string_view text,
                       std::string_view mask) {
  std::string masked(text);
  for (const std::string& pattern : filter) masked = MaskMatches(codecs, masked, pattern, mask);
  return masked;
}

bool ExistModel(std::string_view entry) { return KindsOf(entry) & SPECIAL; }

std::string DelIgnoreChars(std::string_view text) {
  std::string cleaned(text);
  std::erase_if(cleaned, [](char c) { return c == ' ' || c == '&'; });
  return cleaned;
}

std::vector<std::string> split(std::string_view text, std::string_view separator, bool dropEmpty) {
  Ensure(!separator.empty(), "split needs a separator");
  std::vector<std::string> pieces;
  size_t begin = 0;
  for (const Pattern::Match& match : Pattern::FindAll(text, separator)) {
    if (match.text.empty()) continue;
    pieces.emplace_back(text.substr(begin, match.begin - begin));
    begin = match.end;
  }
  pieces.emplace_back(text.substr(begin));
  if (dropEmpty) std::erase(pieces, "");
  return pieces;
}

}  // namespace Filter
}  // namespace perlan
