/*
 * Models a window's controls without drawing them: it estimates the size of texts, describes a
 * control on one line, writes controls to a page of text through Sheet, and plays animations by
 * setting their final state when their time is up. A LoadedFrame owns its controls, which find one
 * another through it. Timed changes go through Later to the toolkit's scheduler, and Report passes
 * events on to the game. After Unload, Later schedules nothing and Report sends nothing.
 */
#include "standin/host/control.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/error.h"
#include "base/text.h"

namespace perlan::standin {
namespace {

constexpr Number CHARACTER_WIDTH = 1.0 / 48;
constexpr Number LINE_HEIGHT = 1.0 / 32;
constexpr size_t LINE_BYTES = 100;

// Screens put a control out of the way by moving it a screen or so aside.
bool IsOnScreen(host::Point position) { return std::abs(position.x - 0.5) < 1 && std::abs(position.y - 0.5) < 1; }

bool TakesTime(host::Act action) {
  using enum host::Act;
  return action == SCALE_TO || action == FADE_TO || action == ROTATE_TO || action == MOVE_TO || action == SKEW_TO;
}

struct Wrapped {
  size_t bytes = 0;
  int lines = 1;
  Number width = 0;
};

// A width of 0 wraps nothing.
Wrapped Wrap(std::string_view text, Number width, std::optional<int> mostLines) {
  // Breaks fall between any two characters, not at words. At a width of 0.05, "abcdef" advances
  // 1/96 a letter: four letters reach 0.042 and a fifth would pass 0.05, so the result is 2 lines
  // and a width of 0.042.
  Wrapped wrapped;
  Number x = 0;
  for (; wrapped.bytes < text.size(); ++wrapped.bytes) {
    const auto byte = static_cast<unsigned char>(text[wrapped.bytes]);
    // The later bytes of a UTF-8 character are passed over with its first, so a cut does not fall
    // inside a character.
    if ((byte & 0xC0) == 0x80) continue;
    const Number advance = byte == '\n' ? 0 : byte < 0x80 ? CHARACTER_WIDTH / 2 : CHARACTER_WIDTH;
    if (byte == '\n' || (width > 0 && x > 0 && x + advance > width)) {
      if (wrapped.lines == mostLines) break;
      ++wrapped.lines;
      x = 0;
    }
    x += advance;
    wrapped.width = std::max(wrapped.width, x);
  }
  return wrapped;
}

}  // namespace

host::Size MeasureText(std::string_view text, Number width) {
  const Wrapped wrapped = Wrap(text, width, {});
  return {wrapped.width, wrapped.lines * LINE_HEIGHT};
}

std::string_view FitText(std::string_view text, int lines, Number width) {
  return text.substr(0, Wrap(text, width, lines).bytes);
}

namespace {

// Indexed by the value of ControlKind, so the names have to keep the order of that enum.
constexpr std::array<std::string_view, 10> KIND_NAMES{"panel", "text",  "image", "button", "bar",
                                                      "pages", "table", "grid",  "figure", "bubble"};

// On one line, as a record holds it.
std::string Quoted(std::string_view text) { return Text("\"", ReplaceAll(std::string(text), "\n", "\\n"), "\""); }

std::string PointText(host::Point point) { return Text(point.x, ",", point.y); }

}  // namespace

// After the name and kind, a property is written only when it is not empty, not at its default, or
// not as the layout laid it, so an untouched control gives a short line.
std::string Details(const Control& control) {
  std::string line = Text(control.name(), " ", KIND_NAMES.at(static_cast<size_t>(control.kind())));
  const auto add = [&line](const auto&... pieces) { line += Text(" ", pieces...); };
  if (const std::string content = control.Content(); !content.empty()) add(Quoted(content));
  if (const std::string colour = control.Colour(); !colour.empty()) add("colour ", colour);
  if (const std::vector<host::TextRun> runs = control.Runs();
      runs.size() > 1 || (runs.size() == 1 && !runs.front().color.empty())) {
    std::vector<std::string> pieces;
    for (const host::TextRun& run : runs) {
      pieces.push_back(Text(Quoted(run.content), run.color.empty() ? "" : " ", run.color, run.enter ? " enter" : ""));
    }
    add("runs [", Join(pieces, ", "), "]");
  }
  if (const host::ButtonImages images = control.Images(); !images.normal.empty() || !images.disabled.empty()) {
    add("images ",
        Join(std::vector<std::string_view>{images.normal, images.down, images.selected, images.disabled}, "|"));
  }
  if (control.Checked()) add("checked");
  if (!control.IsEnabled()) add("disabled");
  if (control.GetPosition() != control.laidAt()) add("at ", PointText(control.GetPosition()));
  if (const host::Size size = control.GetSize(); size != control.laidSize()) add("size ", size.width, "x", size.height);
  if (control.anchor() != host::Point{0.5, 0.5}) add("anchor ", PointText(control.anchor()));
  if (control.scale() != host::Point{1, 1}) add("scale ", PointText(control.scale()));
  if (control.rotation() != 0) add("turned ", control.rotation());
  if (control.opacity() != 1) add("opacity ", control.opacity());
  if (const auto [place, scale] = control.FigurePlace(); place != host::Point{} || scale != host::Point{1, 1}) {
    add("figure at ", PointText(place), " scale ", PointText(scale));
  }
  if (const auto [rows, columns] = control.GridSize(); rows != 0 || columns != 0) add("cells ", rows, "x", columns);
  return line;
}

// A digit is required: "-" alone is no figure, while "×3" and "12/20" are. The search goes byte by
// byte, and both UTF-8 bytes of "×" are in the set.
bool IsFigure(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789./+-%×") == std::string_view::npos &&
         text.find_first_of("0123456789") != std::string_view::npos;
}

// A URL loses its query first, as that may hold slashes of its own. A path without a slash comes
// back whole, because npos + 1 is 0.
std::string_view ImageName(std::string_view path) {
  if (HasText(path, "://")) {
    path = path.substr(0, path.find('?'));
    while (path.ends_with('-')) path.remove_suffix(1);
  }
  return path.substr(path.rfind('/') + 1);
}

std::string FigureText(const host::AvatarPartList& parts) {
  std::vector<std::string_view> images;
  for (const host::ActionPart& part : parts) images.push_back(part.sStaticImg);
  return Join(images, " ");
}

// Gives the folder that holds the image, if it lies below one of the roots:
// "image/avatar/hat/3.png" gives "hat", while "image/avatar/3.png" gives nothing, as its folder is
// the root itself.
std::string_view PieceName(std::string_view path) {
  for (const std::string_view root : {"image/avatar/", "image/npc/"}) {
    if (!path.starts_with(root)) continue;
    const std::string_view folder = path.substr(0, path.rfind('/'));
    if (folder.size() > root.size()) return ImageName(folder);
  }
  return {};
}

namespace {

// Names each piece once, in the order of first appearance, or the last image when none has a
// piece. `path` has to return a view into the image itself, because `pieces` holds such views
// until the join.
template <class Images, class Path>
std::string PiecesOf(const Images& images, Path path) {
  std::vector<std::string_view> pieces;
  for (const auto& image : images) {
    const std::string_view piece = PieceName(path(image));
    if (!piece.empty() && !Contains(pieces, piece)) pieces.push_back(piece);
  }
  if (pieces.empty() && !images.empty()) return std::string(ImageName(path(images.back())));
  return Join(pieces, " ");
}

}  // namespace

std::string FigurePieces(std::span<const std::string> images) {
  return PiecesOf(images, [](const std::string& image) -> std::string_view { return image; });
}

std::string FigurePieces(const host::AvatarPartList& parts) {
  return PiecesOf(parts, [](const host::ActionPart& part) -> std::string_view { return part.sStaticImg; });
}

std::string CellLayer::Words() const {
  if (!object) return {};
  if (const auto* text = std::get_if<host::CellText>(object.get())) return text->text;
  if (const auto* button = std::get_if<host::CellButton>(object.get())) return button->label;
  return {};
}

std::string CellLayer::Colour() const {
  const auto* text = object ? std::get_if<host::CellText>(object.get()) : nullptr;
  return text ? text->style.color : "";
}

std::string CellLayer::Picture() const {
  if (!object) return {};
  const Overloaded picture{
      [](const host::CellImage& image) { return image.image; },
      [](const host::ImageStack& stack) { return Join(stack.images, " "); },
      [](const host::AvatarPartList& parts) { return FigureText(parts); },
      [](const host::CellText& /*text*/) { return std::string(); },
      [](const host::CellProgress& bar) { return bar.image; },
      [](const host::CellButton& button) { return button.images.normal; },
  };
  return std::visit(picture, *object);
}

// The load number in `holder` tells two loads of the same window apart, as in "shop#3" and
// "shop#4".
LoadedFrame::LoadedFrame(Toolkit& kit, std::string_view window, const Layout& layout)
    : toolkit(kit), id(window), holder(Text(window, "#", ++kit.loads)), modal(layout.modal) {
  for (const LayoutControl& control : layout.controls) {
    // No shared_ptr holds the frame yet, so a control's constructor must not reach
    // shared_from_this, as Later and Report do. The order of the layout is kept, since Parent
    // looks controls up by index.
    controls.push_back(MakeControl(*this, control));
    byName[control.name] = controls.back().get();
  }
}

LoadedFrame::~LoadedFrame() = default;

void LoadedFrame::Unload() {
  loaded = false;
  for (const auto& control : controls) control->StopActions();
}

void Sheet::Line(std::string_view text) {
  EndLine();
  for (const std::string_view line : Lines(text)) page_.Line(Text("  ", line));
}

// The length is tested without the three spaces between pieces: after 95 bytes a piece of 6 starts
// a new line, while one of 5 still joins and makes 103.
void Sheet::Piece(std::string_view text) {
  if (line_.size() + text.size() > LINE_BYTES) EndLine();
  line_ += Text(line_.empty() ? "" : "   ", text);
}

void Sheet::EndLine() {
  if (!line_.empty()) page_.Line(Text("  ", std::exchange(line_, {})));
}

void Sheet::EndLineAfter(const Control& picture) {
  if (!picture_) picture_ = &picture;
}

void Sheet::Reach(const Control& control) {
  if (!picture_ || (control.kind() == ControlKind::Text && Trim(control.Content()).empty())) return;
  if (!control.Within(*picture_)) picture_ = nullptr;
  // A text ends the line itself, unless it is a figure that stands on it.
  if (!picture_ || (control.kind() != ControlKind::Image && control.kind() != ControlKind::Text)) EndLine();
}

std::string Sheet::Offer(std::string name, std::string label, bool enabled, std::function<void()> touch) {
  if (!enabled || covered_) {
    std::string why =
        !enabled ? "it is disabled" : Text(page_.cover.empty() ? "a window" : page_.cover, " lies over it");
    return page_.Withhold({frame_.id, std::move(name), std::move(label), std::move(why)});
  }
  // The weak pointer makes a touch do nothing once the frame is destroyed, and the lock keeps the
  // frame alive while the touch runs, even if that unloads the window.
  const auto whileLoaded = [weak = frame_.weak_from_this(), touch = std::move(touch)] {
    if (const auto frame = weak.lock()) touch();
  };
  return page_.Offer({frame_.id, std::move(name), std::move(label), whileLoaded, frame_.holder});
}

// The stages are added up, not played one by one: with stages of 0.2 and 0.3 seconds the control
// stays where it is and jumps to the last point after 0.5.
void Control::MoveTo(int id, std::span<const host::MoveStage> stages) {
  Number seconds = 0;
  for (const host::MoveStage& stage : stages) seconds += stage.seconds;
  const host::Point to = stages.empty() ? GetPosition() : stages.back().to;
  if (seconds <= 0) {
    SetPosition(to);
    Finish(0, host::HOST_MSG_WND_MOVETO_END, id);
    return;
  }
  Finish(seconds, host::HOST_MSG_WND_MOVETO_END, id, [this, to] { SetPosition(to); });
}

void Control::ScaleTo(int id, Number seconds, Number x, Number y) {
  Finish(seconds, host::HOST_MSG_WND_SCALETO_END, id, [this, x, y] { SetScale(x, y); });
}

void Control::RotateTo(int id, Number seconds, Number degrees) {
  Finish(seconds, host::HOST_MSG_WND_ROTATETO_END, id, [this, degrees] { SetRotation(degrees); });
}

void Control::FadeTo(int id, Number seconds, Number opacity) {
  // The message depends on the target alone: fading from 1 to 0.5 also reports a fade-in.
  const auto message = opacity == 0 ? host::HOST_MSG_IMG_FADEOUT_OVER : host::HOST_MSG_IMG_FADEIN_OVER;
  Finish(seconds, message, id, [this, opacity] { SetOpacity(opacity); });
}

void Control::SpawnActions(int id, const host::ActionList& steps) {
  Number length = 0;
  for (const host::ActionStep& step : steps) {
    Control* target =
        &Require(frame_.Find(step.control), Text(frame_.id, ": the layout has no control ", step.control));
    // With a delay of 0.5 and a time of 0.3, MOVE_TO takes effect at 0.8 and HIDE at 0.5, yet both
    // count 0.8 towards the length.
    const Number due = step.delay + (TakesTime(step.action) ? step.time : 0);
    if (due > 0) {
      Later(due, [target, step] { target->Apply(step); });
    } else {
      target->Apply(step);
    }
    length = std::max(length, step.delay + step.time);
  }
  Finish(length, host::HOST_MSG_WND_SPAWN_END, id);
}

// Timed and immediate forms do the same here, as SpawnActions has already waited. Without a second
// parameter, a move keeps the current y and a scale uses the first for both axes.
void Control::Apply(const host::ActionStep& step) {
  switch (step.action) {
    using enum host::Act;
    case SHOW:
    case HIDE:
      return SetVisible(step.action == SHOW);
    case POS:
    case MOVE_TO:
      return SetPosition({step.param1, step.param2.value_or(GetPosition().y)});
    case SCALE:
    case SCALE_TO:
      return SetScale(step.param1, step.param2.value_or(step.param1));
    case OPACITY:
    case FADE_TO:
      return SetOpacity(step.param1);
    case ROTATE:
    case ROTATE_TO:
      return SetRotation(step.param1);
    case SKEW_TO:
      return;
  }
}

void Control::StopActions() {
  for (EventId event : std::exchange(running_, {})) frame_.toolkit.scheduler.Cancel(event);
}

const Control* Control::Parent() const {
  return layout_.name.empty() ? nullptr : frame_.controls[layout_.parent].get();
}

// The position of a control inside another is relative to that one's, so only the outermost is placed on the screen.
bool Control::InView() const {
  if (!layout_.visible) return false;
  const Control* parent = Parent();
  if (!parent || parent->layout_.name.empty()) {
    if (!IsOnScreen(layout_.position)) return false;
    if (!parent) return true;
  }
  return parent->InView() && (!layout_.tab || parent->ShowsTab(*layout_.tab));
}

// Records the file name, then the visible controls inside this one. The walk upwards stops at a
// hidden control, so nothing below one is caught, and nothing at all when this control is hidden.
void Control::Snapshot(std::string_view file) {
  std::vector<std::string> caught{std::string(file)};
  for (const auto& control : frame_.controls) {
    if (control.get() == this || !control->layout_.visible) continue;
    for (const Control* up = control->Parent(); up && up->layout_.visible; up = up->Parent()) {
      if (up != this) continue;
      caught.push_back(control->name());
      break;
    }
  }
  frame_.toolkit.snapshots.push_back(Join(caught, " "));
}

bool Control::Within(const Control& outer) const {
  for (const Control* up = Parent(); up; up = up->Parent()) {
    if (up == &outer) return true;
  }
  return false;
}

bool Control::IsEnabled() const { return enabled_ && (!Parent() || Parent()->IsEnabled()); }

std::string Control::Pictured(std::string_view picture, bool bare) const {
  const std::string words = frame_.toolkit.pictureWords ? frame_.toolkit.pictureWords(picture) : "";
  if (words.empty()) return bare ? std::string(picture) : Text("<", picture, ">");
  return Text(words, " <", picture, ">");
}

std::string Control::Called() const {
  const std::string label = layout_.label.empty() ? Pictured(ImageName(Images().normal), true) : layout_.label;
  return label.empty() ? name() : Text(label, " (", name(), ")");
}

void Control::Show(Sheet& sheet) {
  if (const std::string content = Content(); !content.empty()) sheet.Line(content);
}

EventId Control::Later(Number seconds, std::function<void()> event, Pace pace, int led) {
  if (!frame_.loaded) return 0;
  // The event needs its own id, which After returns only once it has been handed the event, so a
  // shared cell carries it in. The captured frame keeps this control alive as long as the event
  // exists.
  const auto id = std::make_shared<EventId>();
  *id = frame_.toolkit.scheduler.After(
      seconds, pace,
      [this, id, frame = frame_.shared_from_this(), event = std::move(event)] {
        // Taken out before the event runs, so that an event that stops this control's actions does
        // not cancel itself.
        running_.erase(*id);
        event();
      },
      led);
  running_.insert(*id);
  return *id;
}

void Control::Cancel(EventId& event) {
  running_.erase(event);
  frame_.toolkit.scheduler.Cancel(event);
}

// A control that the game sets off again and again, such as a button sent back and forth at every frame, holds the
// player up no longer than any other endless chain of animations.
void Control::Finish(Number seconds, host::WidgetMessage message, int id, std::function<void()> change) {
  const Scheduler& clock = frame_.toolkit.scheduler;
  // An effect continues the last one's chain if that one is still running or ended at this very
  // moment. After an end at 2.0 seconds, an effect started at 2.0 continues the chain, and one
  // started at 2.5 does not.
  const bool goesOn = running_.contains(effect_.event) || effect_.ended == clock.elapsed();
  effect_.event = Later(
      seconds,
      [this, message, id, change = std::move(change), &clock] {
        // Set before the report, because the game may answer it by starting the next effect at
        // once, and `goesOn` compares this time. The change also comes first, so the game finds
        // the control in its final state.
        effect_.ended = clock.elapsed();
        if (change) change();
        Report(message, id);
      },
      Pace::Animation, goesOn ? effect_.chain : 0);
  effect_.chain = clock.ChainOf(effect_.event);
}

void Control::Report(host::WidgetEvent event) {
  if (!frame_.loaded) return;
  // The game may unload the window in answer, and without this reference the control could be
  // destroyed in the middle of its own call.
  const auto pinned = frame_.shared_from_this();
  event.window = frame_.id;
  event.control = layout_.name;
  frame_.toolkit.report(event);
}

}  // namespace perlan::standin
