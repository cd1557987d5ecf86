// How a part of the stand-in shows itself to a player: as lines of text with numbered things to touch.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/lists.h"

namespace perlan::standin {

struct Choice {
  std::string owner;  // the window id, or "scene"
  std::string name;   // without blanks: "BtnOk", or "TbvList/2/BtnBuy" inside a cell
  std::string label;
  std::function<void()> touch;
  std::string holder = {};  // what it lies in for as long as it keeps its number; the owner when empty
  int number = 0;
};

// A thing keeps its number for as long as what it lies in stays: a window while it is open, a scene until the next.
// What comes later takes the lowest number that is neither given nor was shown on the page before, so a number typed
// from what was shown never touches something else.
class Numbers {
 public:
  int For(const std::string& holder, const std::string& name, int repeat);
  // Forgets what lay in holders that are gone, and notes the numbers that the page showed.
  void EndPage(const TextSet& holders, std::set<int> shown);

 private:
  std::map<std::tuple<std::string, std::string, int>, int> given_;
  std::set<int> used_;
  std::set<int> shown_;
};

// A thing that takes no touch now, and why: one shown as "[-] 已领取 (BtnSignin)", or one in a window that another
// hides.
struct Untouchable {
  std::string owner;
  std::string name;
  std::string label;
  std::string why;  // "it is disabled", "the phone's camera lies over it"
};

// The guide's cover, which dims the screen but for its cut-out and lets no touch through but there.
struct GuideCut {
  std::string owner;  // of what the cut-out holds, if anything
  std::string name;
  std::function<void()> touch;  // what a touch of the cut-out does
  int number = 0;               // the number that takes that touch
};

struct Page {
  void Line(std::string_view line);
  // Numbers the choice, and gives the text that stands for it: "[1] 确定 (BtnOk)". Under the guide's cover it is
  // only named, "[-] 确定 (BtnOk)", unless the cut-out holds it.
  std::string Offer(Choice choice);
  // Names what takes no touch, "[-] 已领取 (BtnSignin)", and keeps why.
  std::string Withhold(Untouchable thing);
  // What lies in it keeps its numbers.
  void Hold(std::string holder) { holders.insert(std::move(holder)); }
  // Ends a page, for the next one to number the same way.
  void EndNumbers();
  const Choice* Numbered(int number) const;

  std::string text;
  std::vector<Choice> choices;
  size_t statusBytes = 0;  // the line at the top that gives the player's figures and the time
  Numbers* numbers = nullptr;
  TextSet holders;

  std::optional<GuideCut> cut;
  bool underCover = false;      // while the views that lie under the cover offer their things
  std::vector<Choice> blocked;  // what the cover keeps from being touched
  // Of the view being shown, what lies over it and keeps its touches, as a player names it: "the phone's camera".
  std::string cover;
  std::vector<Untouchable> withheld;  // what is shown as "[-]" for another reason than the guide's cover

 private:
  std::map<std::pair<std::string, std::string>, int> repeats_;
};

class View {
 public:
  virtual ~View() = default;

  // Whether it keeps touches from the views below it.
  virtual bool Covers() const = 0;
  // What then lies over them, as a player names it.
  virtual std::string Cover() const { return ""; }
  // While `covered` by a view above, it offers nothing.
  virtual void Show(Page& page, bool covered) = 0;
};

}  // namespace perlan::standin
