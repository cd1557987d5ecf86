// The stand-in's widget toolkit: windows built from layout files, shown as text.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/codecs.h"
#include "host/windows.h"
#include "standin/host/control.h"

namespace perlan::standin {

class Windows final : public host::Windows, public View {
 public:
  // `report` is the way to `OnMessage` of `Ui`.
  Windows(Scheduler& scheduler, const host::Codecs& codecs, std::function<void(const host::WidgetEvent&)> report);

  void LoadFrame(std::string_view window, std::string_view layout, bool showBg) override;
  void UnLoadFrame(std::string_view window) override;
  bool IsFrameOpen(std::string_view window) const override { return FindFrame(window) != nullptr; }
  void SetShowBg(std::string_view window, bool shown) override;
  host::Widget* FindWidget(std::string_view window, std::string_view control) override;
  void UpPriority(bool raised) override { toolkit_.raised = raised; }
  host::Size GetResolution() const override { return toolkit_.resolution; }
  host::Size CalcTextSize(int font, std::string_view text, Number width) const override;
  std::string CalcTextInSizeWithLines(int lines, std::string_view text, Number width) const override;

  // The topmost window with a background or a modal layout hides all that is under it.
  bool Covers() const override;
  // The topmost guide's cover in view, and what its cut-out holds: the control below it that lies where the cut-out
  // is, or else the smallest that the cut-out's centre falls on. A list is held by its first cell.
  std::optional<GuideCut> FindGuideCut() const;
  // Brings each row of the tables that the player sees into view, as she would to read them through, before a look.
  void ScrollThroughLists();
  void Show(Page& page, bool covered) override;
  // What the windows that the topmost with a background or a modal layout hides hold, each with the window that lies
  // over it, or why else it takes no touch. The page doesn't show them; a touch of one is told why it can't be made.
  std::vector<Untouchable> Hidden();
  // All that the open windows were given, bottom first: a line for each window (which says whether one above hides
  // it), for each control that would be in view, and for each cell of such a list that holds anything, each line
  // starting with the window and the control or cell that it is of. The lists are scrolled through first, as for a
  // look, unless `scrolled` is false, which leaves the rows not yet asked for out.
  std::vector<std::string> Describe(bool scrolled = true);

  // For a restart.
  void Clear();
  void SetResolution(host::Size pixels) { toolkit_.resolution = pixels; }
  void SetPictureWords(std::function<std::string(std::string_view)> words) { toolkit_.pictureWords = std::move(words); }

  // Bottom first.
  std::vector<std::string> OpenWindows() const;
  // A control of an open window; anything else is an error. A table is scrolled through, so that all its rows show.
  const Control& At(std::string_view window, std::string_view control) const;
  bool RewardsRaised() const { return toolkit_.raised; }
  const std::vector<std::string>& snapshots() const { return toolkit_.snapshots; }
  // Every window that was ever loaded, also before a restart, or since the last ForgetLoaded.
  const TextSet& everLoaded() const { return everLoaded_; }
  // From here on, everLoaded counts only the windows loaded anew: those open now stay open and are not among them.
  void ForgetLoaded() { everLoaded_.clear(); }
  // How many times a window was loaded or unloaded: a window closed and opened again as it was shows here alone.
  int loadings() const { return loadings_; }

 private:
  LoadedFrame* FindFrame(std::string_view window) const;
  // The topmost window that hides those under it, or the first.
  int FirstShown() const;
  // Of the frames, that with the guide's cover in view and the cover, if any.
  std::pair<int, Control*> TopCover() const;

  const host::Codecs& codecs_;
  Toolkit toolkit_;
  TextMap<Layout> layouts_;  // by their text
  std::vector<std::shared_ptr<LoadedFrame>> frames_;
  TextSet everLoaded_;
  int loadings_ = 0;
};

}  // namespace perlan::standin
