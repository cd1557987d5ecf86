// How a part of the stand-in shows itself to a player: as lines of text with numbered things to touch.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace perlan::standin {

struct Choice {
  std::string owner;  // the window id, or "scene"
  std::string name;   // without blanks: "BtnOk", or "TbvList/2/BtnBuy" inside a cell
  std::string label;
  std::function<void()> touch;
};

struct Page {
  void Line(std::string_view line);
  // Numbers the choice, and gives the text that stands for it: "[1] 确定 (BtnOk)".
  std::string Offer(Choice choice);

  std::string text;
  std::vector<Choice> choices;
  size_t statusBytes = 0;  // the line at the top that gives the player's figures and the time
};

class View {
 public:
  virtual ~View() = default;

  // Whether it keeps touches from the views below it.
  virtual bool Covers() const = 0;
  // While `covered` by a view above, it offers nothing.
  virtual void Show(Page& page, bool covered) = 0;
};

}  // namespace perlan::standin
