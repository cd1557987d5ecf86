// The name search of the dress-up screens, and the search grid that shows what it finds, or another list such as the
// new pieces, in the place of the tabs. The wardrobe and the shops search their goods tab by tab, the make-up rooms
// their hair and features at the tone in use.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/lists.h"
#include "base/text.h"
#include "client/avatar/avatar.h"
#include "client/shared/input_box.h"
#include "client/ui/window.h"

namespace perlan::client {

// Where the tabs and the search grid wait while the other is in view: 1.5 screen heights below their places.
Point OutOfView(Point place);

// The search grid in the place of the tabs, or the tabs back in theirs; the show-all button only goes with the tabs.
void ShowSearchGrid(const Window& window, const Control& tabs, Point tabsPlace, const Control& search,
                    Point searchPlace, bool searching);

// A screen derives from it with `Shown`, what one of its cells stands for (the costume it shows in `tbSetting`), and
// gives what differs: what a search looks through, the tab bar that the search grid takes the place of, how that
// comes back, and how a cell is drawn.
template <class Shown>
class CostumeSearch : public Window {
 public:
  using Window::Window;

 protected:
  // What a search looks through, in the order it lists what it finds.
  virtual std::vector<Shown> Searched() const = 0;
  // The tab bar in view, and its place.
  virtual std::pair<Control, Point> TabsInView() const = 0;
  // The tabs back in place of the search grid (with PlaceSearchGrid(false)), and their grid drawn again.
  virtual void BackToTabs() = 0;
  // The name shown and the cell chosen let go.
  virtual void ClearSelection() = 0;
  virtual void RefreshCell(std::string_view grid, const Cell& cell, int index) = 0;
  // After a search has started, and after another list has left the search grid.
  virtual void OnSearchStarted() {}
  virtual void OnListHidden() {}
  // The cancel button ends a search and does nothing while none is shown; elsewhere it also clears the word and the
  // piece chosen.
  virtual bool CancelEndsSearchOnly() const { return false; }

  // At opening: the search grid's place noted, and the grid moved out of view.
  void PutSearchGridAway() {
    searchPlace_ = search_.GetPosition();
    search_.SetPosition(OutOfView(searchPlace_));
  }

  void PlaceSearchGrid(bool searching) const {
    const auto [tabs, place] = TabsInView();
    ShowSearchGrid(*this, tabs, place, search_, searchPlace_, searching);
  }

  // "BtnInputName": the word typed, trimmed; a new one starts a search, an empty one ends it.
  void AskForWord() {
    input_.Ask(SearchWord, COSTUME_NAME_MAX_CHARS, [this](const std::string& text) { TakeWord(text); });
  }

  // "BtnCancel", or an empty word. Nothing while another list is shown.
  void CancelSearch() {
    if (shownList_ || (CancelEndsSearchOnly() && !searchList_)) return;
    searchList_.reset();
    SetTxt("TxtInputName", "");
    SearchWord.clear();
    LeaveSearchGrid();
  }

  // Another list in the search grid, in place of a search, which it ends first.
  void ShowList(std::vector<Shown> shown) {
    if (searchList_ && !shownList_) CancelSearch();
    shownList_ = true;
    ShowInSearchGrid(std::move(shown));
  }

  void HideList() {
    searchList_.reset();
    shownList_ = false;
    OnListHidden();
    LeaveSearchGrid();
  }

  bool ListShown() const { return shownList_; }
  // What the search grid shows: a search's finds, or another list; nothing while the tabs are in view.
  const std::optional<std::vector<Shown>>& SearchList() const { return searchList_; }
  const Grid& SearchGrid() const { return search_; }

 private:
  void TakeWord(const std::string& text) {
    const std::string word(Trim(text));
    if (word == SearchWord) return;
    SetTxt("TxtInputName", word);
    SearchWord = word;
    if (word.empty()) return CancelSearch();
    DoSearch();
    OnSearchStarted();
  }

  // The word as plain text in the name, not a pattern.
  void DoSearch() {
    if (shownList_) HideList();
    std::vector<Shown> found;
    for (Shown& shown : Searched()) {
      if (shown.tbSetting->name.find(SearchWord) != std::string::npos) found.push_back(std::move(shown));
    }
    ShowInSearchGrid(std::move(found));
  }

  void ShowInSearchGrid(std::vector<Shown> shown) {
    searchList_ = std::move(shown);
    ClearSelection();
    PlaceSearchGrid(true);
    search_.Fill(Count(*searchList_), 3,
                 [this](const Cell& cell, int index) { RefreshCell(search_.name(), cell, index); });
  }

  void LeaveSearchGrid() {
    ClearSelection();
    BackToTabs();
  }

  std::string SearchWord;
  std::optional<std::vector<Shown>> searchList_;
  bool shownList_ = false;  // a list other than a search is in the search grid
  Point searchPlace_;
  Grid search_ = Bind<Grid>("GrdSearch");
  InputBox input_{*this};
};

}  // namespace perlan::client
