/*
 * Cuts bracket markup into a flat list of runs, or builds such a list from literal pieces without
 * parsing them. RichTextParse makes sure that tags enclose the text, finds them with FindTags, and
 * turns what lies between two neighbours into a run described by the first.
 */
#include "client/ui/rich_text.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "base/lists.h"

namespace perlan::client {
namespace {

constexpr size_t NONE = std::string_view::npos;
// A value ends at the first of these even inside quotes, so it can't hold a blank.
constexpr std::string_view VALUE_ENDS = " \t\n\v\f\r]";

// ASCII only: no byte of a multi-byte UTF-8 character passes.
bool IsAlphanumeric(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameCharacter(char c) { return IsAlphanumeric(c) || c == '_'; }

// The balanced spans from left to right, brackets included.
std::vector<std::string_view> FindTags(std::string_view text) {
  // Stays disjoint and in order, since an outer tag replaces those inside it: "[a[b]c]" first adds
  // "[b]", then drops it for the whole. Unmatched brackets remain text.
  std::vector<std::string_view> tags;
  std::vector<size_t> opened;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '[') opened.push_back(at);
    if (text[at] != ']' || opened.empty()) continue;
    const std::string_view tag = text.substr(opened.back(), at + 1 - opened.back());
    opened.pop_back();
    while (!tags.empty() && tags.back().data() > tag.data()) tags.pop_back();
    tags.push_back(tag);
  }
  return tags;
}

// Text must also lie between the first and last tag, if only another tag; "[a][b]" is not wrapped.
bool IsWrapped(std::string_view text) {
  const auto tags = FindTags(text);
  return tags.size() >= 2 && tags.front().begin() == text.begin() && tags.back().end() == text.end() &&
         tags.front().end() != tags.back().begin();
}

// The slash is skipped, so "[/div]" is named "div" too, and "[]" has an empty name.
std::string TagName(std::string_view tag) {
  const auto first = std::find_if(tag.begin(), tag.end(), IsAlphanumeric);
  return ToLower(std::string_view(first, std::find_if_not(first, tag.end(), IsAlphanumeric)));
}

std::optional<Number> HexNumber(std::string_view lowered) {
  if (!lowered.starts_with("0x")) return std::nullopt;
  unsigned long long number = 0;
  // from_chars takes no "0x", hence the skip. "0x1f" gives 31, while "0x1g" or an overflow gives
  // nothing and stays text.
  const char* end = lowered.data() + lowered.size();
  const auto read = std::from_chars(lowered.data() + 2, end, number, 16);
  if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
  return static_cast<Number>(number);
}

Value AttributeValue(std::string_view text) {
  const size_t firstQuote = text.find_first_of("'\"");
  const size_t lastQuote = text.find_last_of("'\"");
  // Quotes come first so that '12' stays text while a bare 12 becomes a number. Empty quotes fail
  // the test and are kept as they stand.
  if (firstQuote != NONE && lastQuote > firstQuote + 1) return text.substr(firstQuote + 1, lastQuote - firstQuote - 1);
  const std::string lowered = ToLower(text);
  if (lowered == "true" || lowered == "false") return lowered == "true";
  if (const auto number = ToNumber(text)) return *number;
  if (const auto number = HexNumber(lowered)) return *number;
  return text;
}

Record Attributes(std::string_view tag) {
  Record attributes;
  for (size_t equals = tag.find('='); equals != NONE; equals = tag.find('=')) {
    size_t name = equals;
    while (name > 0 && IsNameCharacter(tag[name - 1])) --name;
    // A tag from FindTags ends with "]", so an end is found.
    const size_t end = tag.find_first_of(VALUE_ENDS, equals);
    const bool whole = name < equals && end > equals + 1;
    if (whole) {
      attributes.Set(ToLower(tag.substr(name, equals - name)),
                     AttributeValue(tag.substr(equals + 1, end - equals - 1)));
    }
    // Without a name or value only the "=" is passed, so a later attribute is still found: "[div
    // =a=1]" yields a = 1.
    tag.remove_prefix(whole ? end : equals + 1);
  }
  return attributes;
}

}  // namespace

RichText RichTextParse(std::string_view markup) {
  // Wrapping gives outer text a tag: "Hi [b]you[/b]" yields "Hi " under div and "you" under b.
  const std::string text = IsWrapped(markup) ? std::string(markup) : Text("[div]", markup, "[/div]");
  const auto tags = FindTags(text);
  RichText runs;
  for (size_t i = 1; i < tags.size(); ++i) {
    const std::string_view before = tags[i - 1];
    std::string content(before.end(), tags[i].begin());
    if (!content.empty()) runs.push_back({std::move(content), TagName(before), Attributes(before)});
  }
  return runs;
}

RichPiece::RichPiece(TextPiece text, std::string_view color, bool enter) {
  // The name keeps Label::RichTextSetText from warning about the run.
  RichRun run{.labelname = "div"};
  text.AppendTo(run.content);
  if (run.content.empty()) return;
  if (!color.empty()) run.attributes.Set("color", color);
  if (enter) run.attributes.Set("enter", true);
  runs_.push_back(std::move(run));
}

RichText MakeRichText(std::initializer_list<RichPiece> pieces) {
  RichText runs;
  for (const RichPiece& piece : pieces) Append(runs, piece.runs());
  return runs;
}

}  // namespace perlan::client
