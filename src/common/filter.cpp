#include "common/filter.h"

#include <algorithm>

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

// Makes each bare letter match in either case.
std::string PatternForm(std::string_view entry, bool caseSensitive) {
  // Most banned words have no Latin letter at all.
  if (caseSensitive || std::ranges::none_of(entry, IsLetter)) return std::string(entry);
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

void FilterDictionary::InsertDictionary(std::string_view entry, bool caseSensitive) {
  if (entry.empty()) return;
  if (Filter::ExistModel(entry)) {
    patterns_.push_back(PatternForm(entry, caseSensitive));
    patternStarts_.push_back(Pattern::FirstBytes(patterns_.back()));
    return;
  }

  // Settings list their words in order, so that a word mostly goes on from the beginning it shares with the last.
  size_t shared = 0;
  while (shared < entry.size() && shared < lastWord_.size() && LowerCase(entry[shared]) == lastWord_[shared]) ++shared;
  lastWord_.resize(shared);
  lastPath_.resize(shared + 1);
  int node = lastPath_.back();
  for (const char letter : entry.substr(shared)) {
    const char byte = LowerCase(letter);
    int child = Child(node, byte);
    if (child == ROOT) {
      child = Count(trie_);
      trie_[node].bytes += byte;
      trie_[node].children.push_back(child);
      trie_.emplace_back();
    }
    node = child;
    lastWord_ += byte;
    lastPath_.push_back(node);
  }
  trie_[node].word = Count(words_);
  words_.push_back(PatternForm(entry, caseSensitive));
}

void FilterDictionary::CreateAutomaton() {
  for (int byte = 0; byte < 256; ++byte) rootChildren_[byte] = Child(ROOT, static_cast<char>(byte));
  std::vector<int> byDepth{ROOT};
  for (size_t visited = 0; visited < byDepth.size(); ++visited) {
    const int parent = byDepth[visited];
    for (size_t i = 0; i < trie_[parent].children.size(); ++i) {
      Node& child = trie_[byDepth.emplace_back(trie_[parent].children[i])];
      child.fail = parent == ROOT ? ROOT : Advance(trie_[parent].fail, trie_[parent].bytes[i]);
      child.longestWord = child.word != NO_WORD ? child.word : trie_[child.fail].longestWord;
    }
  }
}

const std::string* FilterDictionary::FindBanned(std::string_view text) const {
  for (size_t n = 0; n < patterns_.size(); ++n) {
    const std::optional<std::bitset<256>>& starts = patternStarts_[n];
    const auto startsHere = [&](char byte) { return (*starts)[static_cast<unsigned char>(byte)]; };
    if (starts && std::ranges::none_of(text, startsHere)) continue;
    if (Pattern::Find(text, patterns_[n])) return &patterns_[n];
  }
  int node = ROOT;
  for (const char letter : text) {
    node = Advance(node, LowerCase(letter));
    if (trie_[node].longestWord != NO_WORD) return &words_[trie_[node].longestWord];
  }
  return nullptr;
}

// The root when there is none.
int FilterDictionary::Child(int node, char byte) const {
  const Node& parent = trie_[node];
  // Below the first few bytes a node has a child or two, which are quicker looked at than searched for.
  if (parent.bytes.size() <= 4) {
    for (size_t index = 0; index < parent.bytes.size(); ++index) {
      if (parent.bytes[index] == byte) return parent.children[index];
    }
    return ROOT;
  }
  const size_t index = parent.bytes.find(byte);
  return index == std::string::npos ? ROOT : parent.children[index];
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
  const std::string* banned = dictionary.FindBanned(DelIgnoreChars(text));
  return banned ? std::optional(*banned) : std::nullopt;
}

std::string MaskDictionary(const host::Codecs& codecs, const FilterDictionary& dictionary, std::string_view text,
                           std::string_view mask) {
  // Most texts pass as they are: they are not copied to be looked through.
  const bool ignoring = std::ranges::any_of(text, [](char c) { return c == ' ' || c == '&'; });
  const std::string withoutIgnored = ignoring ? DelIgnoreChars(text) : std::string();
  const std::string_view cleaned = ignoring ? std::string_view(withoutIgnored) : text;
  const std::string* banned = dictionary.FindBanned(cleaned);
  if (!banned) return std::string(text);
  std::string current(cleaned);
  // Each round hides at least one byte, unless the mask is itself banned.
  for (size_t round = 0; banned && round <= cleaned.size(); ++round) {
    std::string masked = MaskMatches(codecs, current, *banned, mask);
    if (masked == current) break;
    current = std::move(masked);
    banned = dictionary.FindBanned(current);
  }
  return current == cleaned ? std::string(text) : current;
}

PatternList CreateFilter(const SettingsReader& files, std::string_view path) {
  PatternList filter;
  ForEachEntry(files, path, [&](const Entry& entry) { filter.push_back(PatternForm(entry.expr, entry.sensitive)); });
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

bool ExistModel(std::string_view entry) {
  return std::ranges::any_of(entry, [](char c) {
    switch (c) {
      case '.':
      case '*':
      case '?':
      case '%':
      case '$':
      case '^':
      case '[':
      case '(':
        return true;
      default:
        return false;
    }
  });
}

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
