// Checking and masking what players write against lists of banned words.
#pragma once

#include <array>
#include <cstdint>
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
  // A set of bytes, a bit for each.
  using ByteSet = std::array<uint64_t, 4>;

  // A node's children lie side by side in `childBytes_` and `childNodes_`, from `first`, with room for `room`: a node
  // that outgrows it moves them to the end with twice the room, so that no node has an allocation of its own and
  // thousands of words go in without one each.
  struct Node {
    uint32_t first = 0;
    uint32_t count = 0;
    uint32_t room = 0;
    int fail = ROOT;
    int word = NO_WORD;
    int longestWord = NO_WORD;  // of those that end here, also as a suffix
  };

  int Child(int node, char byte) const;
  void AddChild(int node, char byte, int child);
  int Advance(int node, char byte) const;

  std::vector<std::string> patterns_;
  // Of each pattern, the bytes that its matches start with, if they can be told: a text without one is not searched.
  std::vector<std::optional<ByteSet>> patternStarts_;
  std::vector<std::string> words_;
  std::vector<Node> trie_{1};
  std::string childBytes_;
  std::vector<int> childNodes_;
  // The root's child by each byte, where every search starts again: the root has the most children.
  std::array<int, 256> rootChildren_{};
  // What each byte of a text may be: a byte of a word in either case, which the search walks with, and a byte that a
  // pattern's match starts with, which it notes. A byte of neither leads back to the root from anywhere.
  static constexpr uint8_t IN_WORDS = 1;
  static constexpr uint8_t STARTS_PATTERN = 2;
  std::array<uint8_t, 256> byteKinds_{};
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
// The same, where the text is kept: a text that passes is left as it is, without a copy.
void MaskDictionaryInPlace(const host::Codecs& codecs, const FilterDictionary& dictionary, std::string& text,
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
