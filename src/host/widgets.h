// The controls of a loaded window. Every control is a Widget, and its object also implements the interface of its
// kind. Whatever is started under an id reports its end once, in a later entry call, also when it takes no time.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/cells.h"

namespace perlan::host {

class Widget {
 public:
  virtual ~Widget() = default;

  // Hiding a control hides those inside it.
  virtual void SetVisible(bool visible) = 0;
  virtual bool IsVisible() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetPosition(Point position) = 0;
  virtual Point GetPosition() const = 0;
  virtual void SetSize(Size size) = 0;
  virtual Size GetSize() const = 0;
  virtual void SetAnchor(Point anchor) = 0;
  // A negative factor mirrors.
  virtual void SetScale(Number x, Number y) = 0;
  virtual void SetRotation(Number degrees) = 0;
  virtual void SetOpacity(Number opacity) = 0;

  virtual void MoveTo(int id, std::span<const MoveStage> stages) = 0;
  virtual void ScaleTo(int id, Number seconds, Number x, Number y) = 0;
  virtual void RotateTo(int id, Number seconds, Number degrees) = 0;
  // Reported as a fade-out when the opacity is 0, else as a fade-in.
  virtual void FadeTo(int id, Number seconds, Number opacity) = 0;
  // The steps name controls of the same window. Several lists may run at once.
  virtual void SpawnActions(int id, const ActionList& steps) = 0;
  // Ends all that was started on this control, unreported.
  virtual void StopActions() = 0;

  // Saves the control's look, with everything inside it, as a picture file.
  virtual void Snapshot(std::string_view file) = 0;
};

struct TextRun {
  std::string content;
  std::string color = {};  // "#RRGGBB", or empty for the control's own
  bool enter = false;      // a line break follows

  bool operator==(const TextRun&) const = default;
};

class TextWidget {
 public:
  virtual ~TextWidget() = default;

  virtual void SetTxt(std::string_view text) = 0;
  virtual void SetRuns(std::span<const TextRun> runs) = 0;
  virtual void SetColor(std::string_view color) = 0;
  // Counts from the number shown to the target.
  virtual void RollTo(int id, Number target, Number seconds) = 0;
  // Shows what fits and then reports the page turn, also when all of it fits.
  virtual void SetPagedTxt(std::string_view text) = 0;
  virtual Number GetTxtWidth() const = 0;
};

// An image is named by its path, or by the address it was downloaded from.
class ImageWidget {
 public:
  virtual ~ImageWidget() = default;

  virtual void SetImage(std::string_view image) = 0;
  // These play the animation of the image that is set.
  virtual void PlayOnce(int id) = 0;
  virtual void PlayLooped() = 0;
  // Dims the screen but for a cut-out, given by its centre, and reports touches of that alone.
  virtual void SetCover(Rect cutOut) = 0;
};

class ButtonWidget {
 public:
  virtual ~ButtonWidget() = default;

  virtual void SetLabel(std::string_view label) = 0;
  virtual void SetImages(const ButtonImages& images) = 0;
  virtual void SetChecked(bool checked) = 0;
};

class ProgressWidget {
 public:
  virtual ~ProgressWidget() = default;

  virtual void SetImage(std::string_view image) = 0;
  virtual void SetProgress(Number fraction) = 0;
  // Fills up `turns` times before it settles.
  virtual void RunTo(int id, Number fraction, Number seconds, int turns) = 0;
  // Flies a star to this bar from a control of any window. An empty image is the toolkit's own star.
  virtual void FlyStar(int id, std::string_view window, std::string_view control, std::string_view image) = 0;
};

// Pages count from 0.
class PageWidget {
 public:
  virtual ~PageWidget() = default;

  // Reports the page before it returns, also the one that is active already.
  virtual void SetActivePageIdx(int page) = 0;
  virtual int GetActivePageIdx() const = 0;
};

// Cells count from 0; in a grid row by row, so that a cell is column + row * columns. Setting the size and reloading
// ask for each visible cell's content before they return. A cell with no objects reports no touch.
class CellsWidget {
 public:
  virtual ~CellsWidget() = default;

  virtual void ReloadData() = 0;
  virtual void ScrollTo(int cell) = 0;
  // Objects are drawn in the order of their tags. A tag that is set again replaces its object.
  virtual void SetObj(int cell, int tag, const CellObject& object, const Placement& placement) = 0;
  virtual void RemoveObj(int cell, int tag) = 0;
  virtual void ClearObj(int cell) = 0;
};

// Asks for a cell's size before its content; a cell that is given none has the layout's.
class TableWidget : public CellsWidget {
 public:
  virtual void SetDynCellCount(int count) = 0;
  // A width of 0 is the table's.
  virtual void SetCellSize(int cell, Size size) = 0;
  // The load-more cell after the last row.
  virtual void ShowMoreCell(bool shown) = 0;
};

class GridWidget : public CellsWidget {
 public:
  virtual void SetGridSize(int rows, int columns) = 0;
};

// Each setter replaces what the view showed.
class AvatarWidget {
 public:
  virtual ~AvatarWidget() = default;

  virtual void SetParts(const AvatarPartList& parts) = 0;
  virtual void SetClipped(const ImageStack& stack) = 0;
  // Lets a moving part play once more.
  virtual void ResetPart(int part, Number delay) = 0;
  // Where the figure stands inside the view, and its scale.
  virtual void PlaceFigure(Point position, Number scaleX, Number scaleY) = 0;
};

// In screen pixels.
struct BubbleFlight {
  Number x = 0;
  Number y = 0;
  Number vx = 0;
  Number vy = 0;
  Number ax = 0;
  Number ay = 0;
  Number scale = 1;  // the seconds of one wobble
  Number scaleXMin = 1;
  Number scaleXMax = 1;
  Number scaleYMin = 1;
  Number scaleYMax = 1;
};

// A button that flies by itself, and reports when it leaves the screen or rises past its dead line.
class BubbleWidget {
 public:
  virtual ~BubbleWidget() = default;

  virtual void SetDeadLine(Number height) = 0;
  virtual void SpawnBubble(const BubbleFlight& flight) = 0;
  // Ends the flight. The end of the burst is reported as that of an image animation. The mark may be empty.
  virtual void BoomBubble(int id, std::string_view burst, std::string_view mark) = 0;
  // Holds the bubble under that image, or lets it go on.
  virtual void SetFrozze(bool frozen, std::string_view image) = 0;
  virtual void SetPause(bool paused) = 0;
};

}  // namespace perlan::host
