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
  FilterDictionary();

  // CreateAutomaton must follow the last insertion.
  void InsertDictionary(std::string_view entry, bool caseSensitive = false);
  void CreateAutomaton();

  // The pattern form of the first banned entry in a text, once its ignored characters are taken out.
  const std::string* FindBanned(std::string_view text) const;

 private:
  static constexpr int ROOT = 0;
  static constexpr int NO_WORD = -1;
  // A dictionary whose table of moves would hold more than this many, a quarter of a megabyte, walks its trie instead.
  static constexpr size_t MOST_MOVES = size_t{1} << 16;
  // Of what a text's bytes tell: the patterns have a bit each up to the last, which stands for all from there on, and
  // the bit after it tells that the text holds an ignored character.
  static constexpr int LAST_PATTERN_BIT = 62;
  static constexpr uint64_t IGNORED = uint64_t{1} << 63;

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

  // The word that ends first in a text, if any, and what its bytes tell.
  struct Walk {
    int word = NO_WORD;
    uint64_t marks = 0;
  };
  Walk WalkTable(std::string_view text) const;
  Walk WalkTrie(std::string_view text) const;

  int Child(int node, char byte) const;
  void AddChild(int node, char byte, int child);
  int Advance(int node, char byte) const;

  std::vector<std::string> patterns_;
  // What each byte tells of a text that holds it: the patterns whose matches can start with it, which a text without
  // such a byte can't match, and for a space or "&" that the text has to be searched without them. The patterns whose
  // starts can't be told are tried on every text.
  std::array<uint64_t, 256> byteMarks_{};
  uint64_t patternsAlwaysTried_ = 0;
  std::vector<std::string> words_;
  std::vector<Node> trie_{1};
  std::string childBytes_;
  std::vector<int> childNodes_;
  // The root's child by each byte, where every search starts again: the root has the most children.
  std::array<int, 256> rootChildren_{};
  // Each byte of a word, in either case, numbered from 1; 0 for a byte in no word, which leads back to the root from
  // anywhere.
  std::array<uint8_t, 256> wordBytes_{};
  int wordByteCount_ = 0;
  // Where each node moves by each byte's number, in a row of `wordByteCount_ + 1` for each node: the start of the row
  // of the node it moves to, or WORD_ENDS where that node ends a word, at which the walk stops. So a walk takes one
  // look at each byte of a text. Empty when the dictionary is too large, or a word went in after it.
  static constexpr uint32_t WORD_ENDS = UINT32_MAX;
  std::vector<uint32_t> moves_;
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
