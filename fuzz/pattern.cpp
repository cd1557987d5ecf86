// A banned-word pattern and a text a player wrote: the input is the pattern, a zero byte, and the text. Matching
// finishes in bounded time, every match lies inside the text, and masking keeps what it does not hide. A plain word
// has an obvious meaning, a search for the text, and the matcher, the dictionary and its masking must all agree with
// it.
#include "common/pattern.h"
#include "base/text.h"
#include "common/filter.h"
#include "harness.h"

namespace perlan::fuzz {
namespace {

void ExpectInside(std::string_view text, const Pattern::Match& match) {
  if (match.begin > match.end || match.end > text.size() ||
      match.text != text.substr(match.begin, match.end - match.begin)) {
    Fault("a match outside the text");
  }
  for (const std::string_view capture : match.captures) {
    if (capture.data() < text.data() || capture.data() + capture.size() > text.data() + text.size()) {
      Fault("a capture outside the text");
    }
  }
}

bool Contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

// In the way the dictionary looks: without the characters that it ignores, and in either case.
bool HoldsWord(std::string_view text, std::string_view word) {
  return Contains(ToLower(Filter::DelIgnoreChars(text)), ToLower(word));
}

void ExpectPlainWordMeaning(const standin::LibraryCodecs& codecs, std::string_view word, std::string_view text) {
  if (Pattern::IsPlain(word) && Pattern::Find(text, word).has_value() != Contains(text, word)) {
    Fault("a plain pattern found what a search does not, or missed what it finds");
  }
  if (word.empty() || Filter::ExistModel(word)) return;
  FilterDictionary dictionary;
  dictionary.InsertDictionary(word);
  dictionary.CreateAutomaton();
  if (Filter::CheckDictionary(dictionary, text).has_value() != HoldsWord(text, word)) {
    Fault("the dictionary disagrees with a search for its one word");
  }
  // A word with "+", "-" or ")" has a pattern form that misses its own text, and stays unmasked by design.
  if (Pattern::IsPlain(word) && HoldsWord(Filter::MaskDictionary(codecs, dictionary, text), word)) {
    Fault("a banned word was left unmasked");
  }
}

void Run(const standin::LibraryCodecs& codecs, std::string_view input) {
  const size_t cut = input.find('\0');
  const std::string_view pattern = input.substr(0, cut);
  const std::string_view text = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);

  if (const std::optional<Pattern::Match> match = Pattern::Find(text, pattern)) ExpectInside(text, *match);
  size_t last = 0;
  for (const Pattern::Match& match : Pattern::FindAll(text, pattern)) {
    ExpectInside(text, match);
    if (match.begin < last) Fault("matches overlap");
    last = match.end;
  }
  Pattern::Replace(text, pattern, "*");
  Pattern::IsPlain(pattern);

  const PatternList filter{std::string(pattern)};
  const bool passes = Filter::CheckFilter(filter, text);
  if (passes && Filter::MaskFilter(codecs, filter, text) != text) Fault("a text that passes was masked");

  FilterDictionary dictionary;
  dictionary.InsertDictionary(pattern);
  dictionary.CreateAutomaton();
  const bool clean = !Filter::CheckDictionary(dictionary, text);
  if (clean && Filter::MaskDictionary(codecs, dictionary, text) != text) Fault("a clean text was masked");
  Filter::split(text, pattern.empty() ? std::string_view(",") : pattern);
  ExpectPlainWordMeaning(codecs, pattern, text);
}

}  // namespace
}  // namespace perlan::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static const perlan::standin::LibraryCodecs codecs;
  perlan::fuzz::Run(codecs, perlan::fuzz::Bytes(data, size));
  return 0;
}
