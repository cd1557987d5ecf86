// Texts of several colours: the bracket markup, and runs put together from pieces.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "base/value.h"

namespace perlan::client {

// The text between two tags, with the name and the attributes of the first.
struct RichRun {
  std::string content;
  std::string labelname = {};  // empty after a tag without a name
  Record attributes = {};
};

using RichText = std::vector<RichRun>;

// "[div color=#55AD31 enter=true]text[/div]". Tags neither nest nor inherit, and empty runs are dropped.
RichText RichTextParse(std::string_view markup);

// A text or number, taken literally whatever brackets it holds; or runs that were parsed before.
class RichPiece {
 public:
  template <class T>
  requires std::is_constructible_v<TextPiece, const T&> RichPiece(const T& text) : RichPiece(TextPiece(text), "") {}
  // An empty text is dropped with its line break; a blank keeps it.
  RichPiece(TextPiece text, std::string_view color, bool enter = false);
  RichPiece(RichText runs) : runs_(std::move(runs)) {}

  const RichText& runs() const { return runs_; }

 private:
  RichText runs_;
};

// MakeRichText({"最多邀请", {5, "#F1FF57", true}, "位玩家"}). This is the way in for anything a player wrote.
RichText MakeRichText(std::initializer_list<RichPiece> pieces);

}  // namespace perlan::client
