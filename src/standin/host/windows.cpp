/*
 * Keeps the open windows as a stack of frames, the last one on top, and shows them to the player
 * as text. What is visible starts at the topmost frame that is shaded or modal; a guide's cut-out
 * narrows further what can be touched below it. Show writes the visible frames to a page, Hidden
 * and Describe account for the others as well, and all of them work out the first visible frame
 * afresh from the stack.
 */
#include "standin/host/windows.h"

#include <cmath>

#include "base/error.h"
#include "base/text.h"

namespace perlan::standin {
namespace {

constexpr host::Size RESOLUTION{1280, 720};

bool CoversOthers(const std::shared_ptr<LoadedFrame>& frame) { return frame->showBg || frame->modal; }

constexpr Number SAME_PLACE = 1e-6;

// An area's x and y are its centre, so x 0.5 with width 0.2 holds 0.4 to 0.6, edges included.
bool Holds(const host::Rect& area, Number x, Number y) {
  return std::abs(x - area.x) <= area.width / 2 && std::abs(y - area.y) <= area.height / 2;
}

// On the second cover any tap is one of the button that spans the whole screen.
Control* WholeScreenButton(const LoadedFrame& frame) {
  for (const auto& control : frame.controls) {
    const host::Rect area = control->Area();
    if (control->kind() == ControlKind::Button && control->InView() && area.width >= 1 && area.height >= 1) {
      return control.get();
    }
  }
  return nullptr;
}

// "guide → 菜单 (BtnRightMenu): tap 19": of all that a guide's mark may point at, what is in view, and its number when
// it has one.
std::string MarkText(const Page& page, const LoadedFrame& frame, const Control& mark) {
  // Finds numbers among the choices already on the page, so it must run after the frame's other
  // controls have been offered. A control in view without a choice is named without a number.
  std::vector<std::string> marked;
  for (const std::string& name : mark.marks()) {
    const Control* control = frame.Find(name);
    if (!control || !control->InView()) continue;
    const Choice* choice = FindIf(
        page.choices, [&](const Choice& offered) { return offered.holder == frame.holder && offered.name == name; });
    marked.push_back(choice ? Text(control->Called(), ": tap ", choice->number) : control->Called());
  }
  return Text("guide → ", marked.empty() ? "nothing in view" : Join(marked, ", "));
}

}  // namespace

Windows::Windows(Scheduler& scheduler, const host::Codecs& codecs, std::function<void(const host::WidgetEvent&)> report)
    : codecs_(codecs), toolkit_{scheduler, std::move(report), RESOLUTION} {}

void Windows::LoadFrame(std::string_view window, std::string_view layout, bool showBg) {
  Ensure(!IsFrameOpen(window), Text(window, " is loaded already"));
  // Goes up for each load and for each unload of an open window, so a change in it tells that the
  // stack may differ. It counts a load even if the layout then fails to parse.
  ++loadings_;
  // Parsed layouts are kept by their full text, so reopening a window skips the parsing. One that
  // fails is not stored and would be parsed again next time.
  if (!layouts_.contains(layout)) {
    try {
      layouts_.emplace(layout, ParseLayout(codecs_.ParseJson(layout).value_or(Value())));
    } catch (const Error& error) {
      Fail(Text("the layout of ", window, ": ", error.what()));
    }
  }
  frames_.push_back(std::make_shared<LoadedFrame>(toolkit_, window, *Find(layouts_, layout)));
  frames_.back()->showBg = showBg;
  everLoaded_.emplace(window);
}

void Windows::UnLoadFrame(std::string_view window) {
  if (LoadedFrame* frame = FindFrame(window)) {
    frame->Unload();
    ++loadings_;
  }
  // Goes by the loaded flag rather than the name, so it also drops other frames that were unloaded
  // by now.
  std::erase_if(frames_, [](const auto& frame) { return !frame->loaded; });
}

void Windows::Clear() {
  // The list is emptied before the first Unload, so anything that this sets off finds no window
  // open, and the loop runs over frames that nothing else can remove.
  for (const auto& frame : std::exchange(frames_, {})) frame->Unload();
  toolkit_.raised = false;
}

LoadedFrame* Windows::FindFrame(std::string_view window) const {
  const auto* found = FindIf(frames_, [&](const auto& frame) { return frame->id == window; });
  return found ? found->get() : nullptr;
}

void Windows::SetShowBg(std::string_view window, bool shown) {
  if (LoadedFrame* frame = FindFrame(window)) frame->showBg = shown;
}

host::Widget* Windows::FindWidget(std::string_view window, std::string_view control) {
  const LoadedFrame* frame = FindFrame(window);
  return frame ? frame->Find(control) : nullptr;
}

const Control& Windows::At(std::string_view window, std::string_view control) const {
  const LoadedFrame& frame = Require(FindFrame(window), Text(window, " is not open"));
  Control& found = Require(frame.Find(control), Text(window, " has no control ", control));
  found.ScrollThrough();
  return found;
}

std::vector<std::string> Windows::OpenWindows() const {
  std::vector<std::string> ids;
  for (const auto& frame : frames_) ids.push_back(frame->id);
  return ids;
}

host::Size Windows::CalcTextSize(int /*font*/, std::string_view text, Number width) const {
  return MeasureText(text, width);
}

std::string Windows::CalcTextInSizeWithLines(int lines, std::string_view text, Number width) const {
  return std::string(FitText(text, lines, width));
}

bool Windows::Covers() const { return FindIf(frames_, CoversOthers) != nullptr; }

// Searches from the top frame down. The -1 for no cover makes the test for lying under it in Show
// false for every frame.
std::pair<int, Control*> Windows::TopCover() const {
  for (int i = Count(frames_) - 1; i >= 0; --i) {
    for (const auto& control : frames_[i]->controls) {
      if (control->CutOut() && control->InView()) return {i, control.get()};
    }
  }
  return {-1, nullptr};
}

std::optional<GuideCut> Windows::FindGuideCut() const {
  const auto [at, cover] = TopCover();
  if (!cover) return std::nullopt;
  const LoadedFrame& frame = *frames_[at];
  Control* pressed = WholeScreenButton(frame);
  if (!pressed) pressed = cover;
  // The button belongs to its frame, so the raw pointer is good only while the frame lives. The
  // weak pointer turns a late touch into nothing, and the lock keeps the frame alive through Press
  // even if that unloads the window.
  GuideCut cut{.touch = [weak = frame.weak_from_this(), pressed] {
    if (const auto alive = weak.lock()) pressed->Press();
  }};
  const host::Rect hole = *cover->CutOut();
  const Control* best = nullptr;
  const LoadedFrame* bestFrame = nullptr;
  bool exact = false;
  // Looks below the cover, top frame first, and goes no deeper once a frame holds a control
  // centred on the hole.
  for (int i = at - 1; i >= 0 && !exact; --i) {
    for (const auto& control : frames_[i]->controls) {
      const host::Rect area = control->Area();
      if (control->kind() == ControlKind::Panel || !control->InView() || !Holds(area, hole.x, hole.y)) continue;
      const bool same = std::abs(area.x - hole.x) < SAME_PLACE && std::abs(area.y - hole.y) < SAME_PLACE;
      // Without an exact centre the smallest area wins: a 0.4 by 0.2 button (0.08) replaces a 0.8
      // by 0.6 list (0.48) around it. On a tie the one found first stays, which favours the higher
      // frame.
      const bool smaller = !best || area.width * area.height < best->Area().width * best->Area().height;
      if (same || (!exact && smaller)) {
        best = control.get();
        bestFrame = frames_[i].get();
        exact = same;
      }
    }
  }
  // With nothing under the hole, owner and name stay empty but the touch still works.
  if (!best) return cut;
  cut.owner = bestFrame->id;
  // A hole over a list stands for its first cell, as in "TbvList/0", because Page::Offer compares
  // whole names.
  const bool list = best->kind() == ControlKind::Grid || best->kind() == ControlKind::Table;
  cut.name = list ? Text(best->name(), "/0") : best->name();
  return cut;
}

// The last covering frame counts: with four frames of which 1 and 2 cover, the result is 2, so 0
// and 1 are hidden while 3 shows on top. With none it is 0 and everything shows.
int Windows::FirstShown() const {
  int first = 0;
  for (int i = 0; i < Count(frames_); ++i) {
    if (CoversOthers(frames_[i])) first = i;
  }
  return first;
}

void Windows::ScrollThroughLists() {
  // Scrolling may open or close windows, so this walks its own copy of the list, which also keeps
  // the frames alive. The inner loop goes by index and checks the frame and its size at every
  // step, as both may change under it.
  const std::vector<std::shared_ptr<LoadedFrame>> shown(frames_.begin() + FirstShown(), frames_.end());
  for (const auto& frame : shown) {
    for (size_t i = 0; frame->loaded && i < frame->controls.size(); ++i) {
      Control& control = *frame->controls[i];
      const bool list = control.kind() == ControlKind::Table || control.kind() == ControlKind::Grid;
      if (list && control.InView()) control.ScrollThrough();
    }
  }
}

std::vector<std::string> Windows::Describe(bool scrolled) {
  // Comes before FirstShown, since scrolling may change which windows are open.
  if (scrolled) ScrollThroughLists();
  std::vector<std::string> lines;
  const int first = FirstShown();
  for (int i = 0; i < Count(frames_); ++i) {
    const LoadedFrame& frame = *frames_[i];
    lines.push_back(
        Text(frame.id, frame.modal ? " modal" : "", frame.showBg ? " shaded" : "", i < first ? " hidden" : ""));
    for (const auto& control : frame.controls) {
      if (!control->InView() || control->name().empty()) continue;
      lines.push_back(Text(frame.id, "/", Details(*control)));
      for (const std::string& cell : control->CellDetails()) lines.push_back(Text(frame.id, "/", cell));
    }
  }
  return lines;
}

std::vector<Untouchable> Windows::Hidden() {
  const int first = FirstShown();
  // The hidden frames are shown as covered on a scratch page, whose text is thrown away; only the
  // list of what it withheld is returned.
  Page unseen;
  if (first > 0) unseen.cover = frames_[first]->id;
  for (int i = 0; i < first; ++i) {
    Sheet sheet(unseen, *frames_[i], true);
    for (const auto& control : frames_[i]->controls) {
      if (!control->InView()) continue;
      sheet.Reach(*control);
      control->Show(sheet);
    }
    sheet.EndLine();
  }
  return unseen.withheld;
}

void Windows::Show(Page& page, bool covered) {
  const int first = FirstShown();
  // Hidden frames are held too, so their things have the same numbers when they come back into
  // view.
  for (const auto& frame : frames_) page.Hold(frame->holder);
  const int coverAt = TopCover().first;
  for (int i = first; i < Count(frames_); ++i) {
    // Only frames below the one with the cover are blocked; that frame itself and those above it
    // stay open to touch.
    page.underCover = i < coverAt;
    page.Line("");
    page.Line(frames_[i]->id);
    Sheet sheet(page, *frames_[i], covered);
    // Marks wait until the rest of the frame is written, because their text quotes numbers that
    // those controls get only when shown.
    std::vector<const Control*> marks;
    for (const auto& control : frames_[i]->controls) {
      if (!control->InView()) continue;
      sheet.Reach(*control);
      if (control->marks().empty()) {
        control->Show(sheet);
      } else {
        marks.push_back(control.get());
      }
    }
    sheet.EndLine();
    for (const Control* mark : marks) sheet.Piece(MarkText(page, *frames_[i], *mark));
    sheet.EndLine();
  }
  // Cleared so that whatever is offered on this page afterwards is not blocked as well.
  page.underCover = false;
}

}  // namespace perlan::standin
