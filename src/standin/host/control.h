// A loaded window of the stand-in, and what all its controls have in common. Nothing is drawn: a timed change jumps to
// its end when its virtual time is up.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/lists.h"
#include "host/widget_event.h"
#include "host/widgets.h"
#include "standin/host/layout.h"
#include "standin/host/scheduler.h"
#include "standin/host/view.h"

namespace perlan::standin {

class Control;

// One object of a table's or a grid's cell, as the screen set it.
struct CellLayer {
  int tag = 0;
  std::shared_ptr<const host::CellObject> object;  // none where the tag holds nothing
  host::Placement placement;

  // The text of a text, or the label of a button; empty for anything else.
  std::string Words() const;
  // Of a text, its colour; empty for anything else.
  std::string Colour() const;
  // The image of an image, a bar or a button (its normal one); of a stack or a figure its images, bottom first, each
  // after a space.
  std::string Picture() const;
};

// What the controls need of the stand-in around them.
struct Toolkit {
  Scheduler& scheduler;
  std::function<void(const host::WidgetEvent&)> report;
  host::Size resolution;                    // in pixels
  bool raised = false;                      // the scene's rewards lie above the windows
  std::vector<std::string> snapshots = {};  // each the file, then the controls that showed inside
  int loads = 0;
  // The game's words for a picture, by its name; empty when it names nothing.
  std::function<std::string(std::string_view)> pictureWords = {};
};

// Shared, because a report may unload the window whose control is still at work.
struct LoadedFrame : std::enable_shared_from_this<LoadedFrame> {
  LoadedFrame(Toolkit& kit, std::string_view window, const Layout& layout);
  ~LoadedFrame();

  void Unload();
  Control* Find(std::string_view name) const { return FindOr(byName, name); }

  Toolkit& toolkit;
  const std::string id;
  const std::string holder;  // of the numbers of its controls: this loading of the window
  const bool modal;
  bool showBg = false;
  bool loaded = true;
  std::vector<std::unique_ptr<Control>> controls;  // in the order of the layout
  TextMap<Control*> byName;
};

// Puts the controls of one window on a page.
class Sheet {
 public:
  Sheet(Page& page, LoadedFrame& frame, bool covered) : page_(page), frame_(frame), covered_(covered) {}

  void Line(std::string_view text);
  // Goes on the line that is being written.
  void Piece(std::string_view text);
  // The text that stands for something to touch; unless `enabled` it is only named.
  std::string Offer(std::string name, std::string label, bool enabled, std::function<void()> touch);
  void EndLine();
  // Of a text that lies on a picture: the pictures and figures that lie on it after the text go on the text's line,
  // as the marks of a day's prize that come after its amount in the layout, and a button or anything else that lies
  // on it starts a line. The line ends where the picture's ends, so nothing of it runs on into the next.
  void EndLineAfter(const Control& picture);
  // Before each control that is shown, in the layout's order.
  void Reach(const Control& control);
  Page& page() { return page_; }

 private:
  Page& page_;
  LoadedFrame& frame_;
  const bool covered_;
  std::string line_;
  const Control* picture_ = nullptr;  // on which a text lies, while the walk is inside it
};

// By itself a panel.
class Control : public host::Widget {
 public:
  Control(LoadedFrame& frame, LayoutControl layout)
      : frame_(frame), layout_(std::move(layout)), laidAt_(layout_.position), laidSize_(layout_.size) {}

  void SetVisible(bool visible) override { layout_.visible = visible; }
  bool IsVisible() const override { return layout_.visible; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  void SetPosition(host::Point position) override { layout_.position = position; }
  host::Point GetPosition() const override { return layout_.position; }
  void SetSize(host::Size size) override { layout_.size = size; }
  host::Size GetSize() const override { return layout_.size; }
  void SetAnchor(host::Point anchor) override { anchor_ = anchor; }
  void SetScale(Number x, Number y) override { scale_ = {x, y}; }
  void SetRotation(Number degrees) override { rotation_ = degrees; }
  void SetOpacity(Number opacity) override { opacity_ = opacity; }
  void MoveTo(int id, std::span<const host::MoveStage> stages) override;
  void ScaleTo(int id, Number seconds, Number x, Number y) override;
  void RotateTo(int id, Number seconds, Number degrees) override;
  void FadeTo(int id, Number seconds, Number opacity) override;
  void SpawnActions(int id, const host::ActionList& steps) override;
  void StopActions() override;
  void Snapshot(std::string_view file) override;

  // Visible, on the screen and on the active page, and so is everything that it lies in.
  bool InView() const;
  bool IsEnabled() const;
  // Whether it lies inside that control, however deep.
  bool Within(const Control& outer) const;
  // Where the layout put it and the size it gave it, before the screen moved or sized it.
  host::Point laidAt() const { return laidAt_; }
  host::Size laidSize() const { return laidSize_; }
  host::Point anchor() const { return anchor_; }
  host::Point scale() const { return scale_; }
  Number rotation() const { return rotation_; }
  Number opacity() const { return opacity_; }

  const std::string& name() const { return layout_.name; }
  ControlKind kind() const { return layout_.kind; }
  // Of a guide's pointer, ring or tip: the controls that it marks.
  const std::vector<std::string>& marks() const { return layout_.marks; }
  // "菜单 (BtnRightMenu)": its label, or else the picture that it shows, and its name.
  std::string Called() const;
  // A picture by its name: "现金 <money1_size_1>" after the game's words for it, else "<money1_size_1>", or the bare
  // name when it is `bare`.
  std::string Pictured(std::string_view picture, bool bare = false) const;
  // Where it lies on the screen, by its centre.
  host::Rect Area() const { return {layout_.position.x, layout_.position.y, layout_.size.width, layout_.size.height}; }
  // Of the guide's cover, the part of the screen that takes touches.
  virtual std::optional<host::Rect> CutOut() const { return std::nullopt; }
  // A touch of a button, or of the cut-out of a cover.
  virtual void Press() {}
  // Of a table: brings every row into view in turn, so that each is drawn as it stands now.
  virtual void ScrollThrough() {}

  // What it shows: a text, a label ("*" first when checked), an image, a figure's images, a bar's fraction, the active
  // page, or the cell that a list was scrolled to.
  virtual std::string Content() const { return layout_.label; }
  // The images that a button or a bar was given.
  virtual host::ButtonImages Images() const { return {}; }
  // Of a button, whether it was checked.
  virtual bool Checked() const { return false; }
  // Of a text: the colour it was given, empty while it has the layout's own; and its runs as they were set, a plain
  // text being one run without a colour of its own.
  virtual std::string Colour() const { return {}; }
  virtual std::vector<host::TextRun> Runs() const { return {}; }
  // Of a figure view: where the figure stands inside it, and its scale.
  virtual std::pair<host::Point, host::Point> FigurePlace() const { return {{}, {1, 1}}; }
  // Of a table or a grid: the object that a cell holds under that tag.
  virtual CellLayer Layer(int /*cell*/, int /*tag*/) const { return {}; }
  // Of a table or a grid: the texts and labels of each cell that holds anything, and on request its images too.
  virtual std::vector<std::string> Cells(bool /*withImages*/ = false) const { return {}; }
  // Of a grid: its rows and its columns, empty cells included.
  virtual std::pair<int, int> GridSize() const { return {0, 0}; }
  // Of a table or a grid: each cell that holds anything, as "TbvList/2:" and then each object that it holds, in the
  // order of the tags, with all that it was given: its kind, what it shows, its style and its place in the cell.
  virtual std::vector<std::string> CellDetails() const { return {}; }

  virtual void Show(Sheet& sheet);

 protected:
  virtual bool ShowsTab(int /*tab*/) const { return true; }

  // Nothing is left to run once the window is unloaded. `led` is as for Scheduler::After.
  EventId Later(Number seconds, std::function<void()> event, Pace pace = Pace::Animation, int led = 0);
  void Cancel(EventId& event);
  // After that time, makes the change and reports the end.
  void Finish(Number seconds, host::WidgetMessage message, int id, std::function<void()> change = {});
  void Report(host::WidgetEvent event);
  void Report(host::WidgetMessage message, int id = 0) { Report({.message = message, .id = id}); }

  // The control that it lies in; none for the window itself.
  const Control* Parent() const;

  LoadedFrame& frame_;
  LayoutControl layout_;

 private:
  void Apply(const host::ActionStep& step);

  const host::Point laidAt_;
  const host::Size laidSize_;
  bool enabled_ = true;
  host::Point anchor_{0.5, 0.5};
  host::Point scale_{1, 1};
  Number rotation_ = 0;
  Number opacity_ = 1;
  std::set<EventId> running_;
  // The timed move, scale, rotation, fade or action list set off last: a new one given before it ends, or in the frame
  // that it ends in, goes on with its animation.
  struct Effect {
    EventId event = 0;
    int chain = 0;
    std::optional<Milliseconds> ended;
  } effect_;
};

// The last piece of an image's path; of a downloaded picture's address, before the size that it asks for after a "?"
// ("https://pictures.perlan.test/album/200101-1-?thumbnail/188x188" is "200101-1").
std::string_view ImageName(std::string_view path);
std::string FigureText(const host::AvatarPartList& parts);
// The piece that an image of a figure belongs to: the folder of a costume's or a character's images
// ("image/avatar/top/top_001/main" is of "top_001"); empty for any other image.
std::string_view PieceName(std::string_view path);
// What a figure shows, briefly: its pieces, each once and bottom first, or else the name of its top image.
std::string FigurePieces(std::span<const std::string> images);
std::string FigurePieces(const host::AvatarPartList& parts);

// All that a control was given, on one line: its name and kind, what it shows, and each of its looks that differs
// from a control's own (a colour, images, where it lies and its size where they differ from the layout's, anchor,
// scale, turn and opacity, a disabled or checked state). Its cells are apart, in CellDetails.
std::string Details(const Control& control);

// A text without words of its own: a figure such as "400", "25/28", "+5" or "×3".
bool IsFigure(std::string_view text);

// All characters are of one size, but those of ASCII are half as wide.
host::Size MeasureText(std::string_view text, Number width);
std::string_view FitText(std::string_view text, int lines, Number width);

std::unique_ptr<Control> MakeControl(LoadedFrame& frame, const LayoutControl& layout);
std::unique_ptr<Control> MakeTable(LoadedFrame& frame, const LayoutControl& layout);
std::unique_ptr<Control> MakeGrid(LoadedFrame& frame, const LayoutControl& layout);

}  // namespace perlan::standin
