// Checking and masking what players write against lists of banned words.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/codecs.h"

namespace perlan {

class SettingsReader;

// Patterns, which are tried one by one, and plain words, which are all found in one pass.
class FilterDictionary {
 public:
  // CreateAutomaton must follow the last insertion.
  void InsertDictionary(std::string_view entry, bool caseSensitive = false);
  void CreateAutomaton();

  // The pattern form of the first banned entry in a text that has no ignored characters left.
  const std::string* FindBanned(std::string_view text) const;

 private:
  static constexpr int ROOT = 0;
  static constexpr int NO_WORD = -1;

  struct Node {
    std::string bytes;  // of the children
    std::vector<int> children;
    int fail = ROOT;
    int word = NO_WORD;
    int longestWord = NO_WORD;  // of those that end here, also as a suffix
  };

  int Child(int node, char byte) const;
  int Advance(int node, char byte) const;

  std::vector<std::string> patterns_;
  // Of each pattern, the bytes that its matches start with, if they can be told: a text without one is not searched.
  std::vector<std::optional<std::bitset<256>>> patternStarts_;
  std::vector<std::string> words_;
  std::vector<Node> trie_{1};
  // The root's child by each byte, where every search starts again: the root has the most children.
  std::array<int, 256> rootChildren_{};
  // The word put in last, in lower case, and the nodes along it from the root.
  std::string lastWord_;
  std::vector<int> lastPath_{ROOT};
};

// The older filter, whose entries are all patterns.
using PatternList = std::vector<std::string>;

namespace Filter {

// A missing file bans nothing.
FilterDictionary CreateDictionary(const SettingsReader& files, std::string_view path);
// The pattern form of the first banned entry, or nothing when the text passes. Spaces and "&" are ignored.
std::optional<std::string> CheckDictionary(const FilterDictionary& dictionary, std::string_view text);
// One mask for each banned character. A text that gets masked also loses its spaces and "&".
std::string MaskDictionary(const host::Codecs& codecs, const FilterDictionary& dictionary, std::string_view text,
                           std::string_view mask = "*");

PatternList CreateFilter(const SettingsReader& files, std::string_view path);
// True when the text passes.
bool CheckFilter(const PatternList& filter, std::string_view text);
std::string MaskFilter(const host::Codecs& codecs, const PatternList& filter, std::string_view text,
                       std::string_view mask = "*");

// Whether an entry is a pattern and not a plain word.
bool ExistModel(std::string_view entry);
std::string DelIgnoreChars(std::string_view text);

// Cuts at each match of a pattern, dropping the whole match.
std::vector<std::string> split(std::string_view text, std::string_view separator, bool dropEmpty = false);

}  // namespace Filter
}  // namespace perlan
