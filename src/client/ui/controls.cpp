/*
 * Turns calls on a control handle into calls on the host's widget, which is looked up by name
 * through the shared Frame at each use. Constructors do that lookup once, so a wrong name or kind
 * fails while binding and not at first use. Setters do nothing when the lookup gives null, which
 * is the case once the frame is released; getters test IsOpen first and answer with a default.
 * Listeners are stored with Frame::On by control and message, while timed work takes an id from
 * Frame::Await, and the event that brings this id back leads to the callback.
 */
#include "client/ui/controls.h"

#include "base/lists.h"
#include "client/ui/frame.h"
#include "host/widgets.h"

namespace perlan::client {
namespace {

using host::AvatarWidget;
using host::BubbleWidget;
using host::ButtonWidget;
using host::ImageWidget;
using host::PageWidget;
using host::ProgressWidget;
using host::TextWidget;
using host::WidgetEvent;

// An empty callback has to stay an empty handler, because Frame::Dispatch tests the handler before
// it calls it. A lambda around an empty callback would pass that test and then fail when called.
Frame::Handler Plain(Callback callback) {
  if (!callback) return {};
  return [callback = std::move(callback)](const WidgetEvent&) { callback(); };
}

// What the id means depends on the message: OnPageActive receives a page in it, OnAvatarActionOver
// a part.
Frame::Handler WithId(std::function<void(int)> callback) {
  if (!callback) return {};
  return [callback = std::move(callback)](const WidgetEvent& event) { callback(event.id); };
}

}  // namespace

// The "_9sprite" ending has to stay last, so "_hl" goes in before it: BTN_SIZE_4 gives exactly
// BTN_SIZE_4_HL. No image is checked for existence, and the remaining fields of ButtonImages keep
// their defaults.
ButtonImages WithHighlight(std::string_view normal) {
  const std::string_view suffix = normal.ends_with("_9sprite") ? "_9sprite" : "";
  const std::string lit = Text(normal.substr(0, normal.size() - suffix.size()), "_hl", suffix);
  return {.normal = std::string(normal), .down = lit, .selected = lit};
}

std::optional<Act> ActNamed(std::string_view name) {
  // The order must match the enumerators of Act, as the position in this list is cast to one.
  constexpr std::string_view NAMES[] = {"show",   "hide",   "pos",      "scale",  "scaleto", "opacity",
                                        "fadeto", "rotate", "rotateto", "moveto", "skewto"};
  const auto position = PositionOf(NAMES, name);
  if (!position) return std::nullopt;
  // PositionOf counts from 1, so "show" at position 1 becomes the Act of value 0.
  return static_cast<Act>(*position - 1);
}

// The result is dropped on purpose: the lookup fails here if the layout lacks the control, and
// otherwise leaves the widget in the frame's cache.
Control::Control(std::shared_ptr<Frame> frame, std::string name) : frame_(std::move(frame)), name_(std::move(name)) {
  frame_->Find(name_);
}

void Control::SetVisible(bool visible) const {
  if (auto* widget = frame_->Find(name_)) widget->SetVisible(visible);
}

// IsOpen must be tested first, since Find gives null for a released frame. While the frame is open
// Find either returns a widget or fails, so the result can be used directly.
bool Control::IsVisible() const { return frame_->IsOpen() && frame_->Find(name_)->IsVisible(); }

void Control::SetEnabled(bool enabled) const {
  if (auto* widget = frame_->Find(name_)) widget->SetEnabled(enabled);
}

void Control::SetPosition(Point position) const {
  if (auto* widget = frame_->Find(name_)) widget->SetPosition(position);
}

// A closed window answers with the origin, which a caller can't tell from a control that really is
// there.
Point Control::GetPosition() const { return frame_->IsOpen() ? frame_->Find(name_)->GetPosition() : Point{}; }

void Control::SetSize(Size size) const {
  if (auto* widget = frame_->Find(name_)) widget->SetSize(size);
}

Size Control::GetSize() const { return frame_->IsOpen() ? frame_->Find(name_)->GetSize() : Size{}; }

void Control::SetAnchor(Point anchor) const {
  if (auto* widget = frame_->Find(name_)) widget->SetAnchor(anchor);
}

void Control::SetScale(Number x, Number y) const {
  if (auto* widget = frame_->Find(name_)) widget->SetScale(x, y);
}

void Control::SetRotation(Number degrees) const {
  if (auto* widget = frame_->Find(name_)) widget->SetRotation(degrees);
}

void Control::SetOpacity(Number opacity) const {
  if (auto* widget = frame_->Find(name_)) widget->SetOpacity(opacity);
}

void Control::MoveTo(Point position, Number seconds, Callback done) const {
  MoveAlong({host::MoveStage{position, seconds}}, std::move(done));
}

// Await is called only when there is a widget, so no id or callback is stored for an animation
// that can't start. Each call gets its own id, and so two animations on one control report their
// ends separately.
void Control::MoveAlong(const std::vector<host::MoveStage>& stages, Callback done) const {
  if (auto* widget = frame_->Find(name_)) widget->MoveTo(frame_->Await(name_, std::move(done)), stages);
}

void Control::ScaleTo(Number x, Number y, Number seconds, Callback done) const {
  if (auto* widget = frame_->Find(name_)) widget->ScaleTo(frame_->Await(name_, std::move(done)), seconds, x, y);
}

void Control::RotateTo(Number degrees, Number seconds, Callback done) const {
  if (auto* widget = frame_->Find(name_)) widget->RotateTo(frame_->Await(name_, std::move(done)), seconds, degrees);
}

void Control::FadeTo(Number opacity, Number seconds, Callback done) const {
  if (auto* widget = frame_->Find(name_)) widget->FadeTo(frame_->Await(name_, std::move(done)), seconds, opacity);
}

void Control::SpawnActions(const ActionList& steps, Callback done) const {
  if (auto* widget = frame_->Find(name_)) widget->SpawnActions(frame_->Await(name_, std::move(done)), steps);
}

// Callbacks are dropped by control name, so this also covers what another handle to the same
// control has started, and stars that are flying to a Progress. A late end event then finds no
// entry under its id.
void Control::StopActions() const {
  if (auto* widget = frame_->Find(name_)) widget->StopActions();
  frame_->StopAwaiting(name_);
}

void Control::Snapshot(std::string_view file) const {
  if (auto* widget = frame_->Find(name_)) widget->Snapshot(file);
}

// The base constructor has already found the widget; this second lookup checks that it is a text.
// The other kinds of control do the same with their own widget type.
Label::Label(std::shared_ptr<Frame> frame, std::string name) : Control(std::move(frame), std::move(name)) {
  frame_->As<TextWidget>(name_);
}

void Label::SetTxt(TextPiece text) const {
  if (auto* widget = frame_->As<TextWidget>(name_)) widget->SetTxt(Text(text));
}

void Label::SetColor(std::string_view color) const {
  if (auto* widget = frame_->As<TextWidget>(name_)) widget->SetColor(color);
}

void Label::RichTextSetText(std::string_view markup) const { RichTextSetText(RichTextParse(markup)); }

void Label::RichTextSetText(const RichText& text) const {
  auto* widget = frame_->As<TextWidget>(name_);
  if (!widget) return;
  std::vector<host::TextRun> runs;
  for (const RichRun& run : text) {
    // A run without a name is only reported; it is still shown.
    if (run.labelname.empty()) frame_->Warn("labelparser # error: label name not found");
    // A run whose colour is missing or is not text gets an empty colour string.
    const std::string* color = run.attributes["color"].AsText();
    runs.push_back({run.content, color ? *color : "", run.attributes["enter"].IsSet()});
  }
  widget->SetRuns(runs);
}

void Label::RollTo(Number target, Number seconds, Callback done) const {
  if (auto* text = frame_->As<TextWidget>(name_)) text->RollTo(frame_->Await(name_, std::move(done)), target, seconds);
}

// The handler is set before the text, so that a report made while the text is being laid out
// already reaches the new listener and not that of the text before.
void Label::SetPagedTxt(std::string_view text, std::function<void(std::optional<std::string>)> turned) const {
  frame_->On(name_, host::HOST_MSG_TXT_PAGE_NEXT, [turned = std::move(turned)](const WidgetEvent& event) {
    // The wrapper is stored even for an empty `turned`, hence the test at each event.
    if (turned) turned(event.rest);
  });
  if (auto* widget = frame_->As<TextWidget>(name_)) widget->SetPagedTxt(text);
}

Number Label::GetTxtWidth() const { return frame_->IsOpen() ? frame_->As<TextWidget>(name_)->GetTxtWidth() : 0; }

Image::Image(std::shared_ptr<Frame> frame, std::string name) : Control(std::move(frame), std::move(name)) {
  frame_->As<ImageWidget>(name_);
}

void Image::SetImage(std::string_view image) const {
  if (auto* widget = frame_->As<ImageWidget>(name_)) widget->SetImage(image);
}

void Image::PlayOnce(Callback done) const {
  if (auto* widget = frame_->As<ImageWidget>(name_)) widget->PlayOnce(frame_->Await(name_, std::move(done)));
}

void Image::PlayLooped() const {
  if (auto* widget = frame_->As<ImageWidget>(name_)) widget->PlayLooped();
}

// Leaving out `touched` stores an empty handler, so the listener of an earlier cover is gone as
// well.
void Image::SetCover(Rect cutOut, Callback touched) const {
  frame_->On(name_, host::HOST_MSG_GUIDE_TOUCH, Plain(std::move(touched)));
  if (auto* widget = frame_->As<ImageWidget>(name_)) widget->SetCover(cutOut);
}

Button::Button(std::shared_ptr<Frame> frame, std::string name) : Control(std::move(frame), std::move(name)) {
  frame_->As<ButtonWidget>(name_);
}

// Only one click listener exists for a control: a second call replaces the first, even through
// another handle, and an empty callback removes it.
void Button::OnClick(Callback click) const { frame_->On(name_, host::HOST_MSG_BTN_CLICK, Plain(std::move(click))); }

void Button::SetLabel(TextPiece label) const {
  if (auto* widget = frame_->As<ButtonWidget>(name_)) widget->SetLabel(Text(label));
}

void Button::SetImages(const ButtonImages& images) const {
  if (auto* widget = frame_->As<ButtonWidget>(name_)) widget->SetImages(images);
}

void Button::SetChecked(bool checked) const {
  if (auto* widget = frame_->As<ButtonWidget>(name_)) widget->SetChecked(checked);
}

Progress::Progress(std::shared_ptr<Frame> frame, std::string name) : Control(std::move(frame), std::move(name)) {
  frame_->As<ProgressWidget>(name_);
}

void Progress::SetImage(std::string_view image) const {
  if (auto* bar = frame_->As<ProgressWidget>(name_)) bar->SetImage(image);
}

void Progress::SetProgress(Number fraction) const {
  if (auto* bar = frame_->As<ProgressWidget>(name_)) bar->SetProgress(fraction);
}

void Progress::RunTo(Number fraction, Number seconds, int turns, Callback done) const {
  auto* bar = frame_->As<ProgressWidget>(name_);
  if (bar) bar->RunTo(frame_->Await(name_, std::move(done)), fraction, seconds, turns);
}

// The callback is kept under the name of this bar and in its frame, not under the control the star
// starts from. Closing the bar's window therefore drops it, whatever happens to `window`.
void Progress::FlyStar(WindowKey window, std::string_view control, std::string_view image, Callback arrived) const {
  auto* bar = frame_->As<ProgressWidget>(name_);
  if (bar) bar->FlyStar(frame_->Await(name_, std::move(arrived)), window.name, control, image);
}

Pages::Pages(std::shared_ptr<Frame> frame, std::string name) : Control(std::move(frame), std::move(name)) {
  frame_->As<PageWidget>(name_);
}

// Has to come before SetActivePageIdx if that first activation is to be reported, because the
// event is sent during that call.
void Pages::OnPageActive(std::function<void(int)> activated) const {
  frame_->On(name_, host::HOST_MSG_PAGE_ACTIVE, WithId(std::move(activated)));
}

void Pages::SetActivePageIdx(int page) const {
  if (auto* widget = frame_->As<PageWidget>(name_)) widget->SetActivePageIdx(page);
}

// Page 0 is also the answer for a closed window.
int Pages::GetActivePageIdx() const { return frame_->IsOpen() ? frame_->As<PageWidget>(name_)->GetActivePageIdx() : 0; }

AvatarView::AvatarView(std::shared_ptr<Frame> frame, std::string name) : Control(std::move(frame), std::move(name)) {
  frame_->As<AvatarWidget>(name_);
}

void AvatarView::SetParts(const AvatarPartList& parts) const {
  if (auto* view = frame_->As<AvatarWidget>(name_)) view->SetParts(parts);
}

void AvatarView::SetClipped(const ImageStack& stack) const {
  if (auto* view = frame_->As<AvatarWidget>(name_)) view->SetClipped(stack);
}

void AvatarView::PlaceFigure(Point position, Number scaleX, Number scaleY) const {
  if (auto* view = frame_->As<AvatarWidget>(name_)) view->PlaceFigure(position, scaleX, scaleY);
}

void AvatarView::OnAvatarActionOver(std::function<void(int)> played) const {
  frame_->On(name_, host::HOST_MSG_AVT_ACTION_OVER, WithId(std::move(played)));
}

void AvatarView::ResetPart(int part, Number delay) const {
  if (auto* view = frame_->As<AvatarWidget>(name_)) view->ResetPart(part, delay);
}

// The widget must pass both casts: the Button constructor requires a ButtonWidget, and this one a
// BubbleWidget. OnClick and the other methods of Button therefore work on a bubble too.
FlyingBubble::FlyingBubble(std::shared_ptr<Frame> frame, std::string name) : Button(std::move(frame), std::move(name)) {
  frame_->As<BubbleWidget>(name_);
}

// Stored under a message of its own, so it stands beside the click listener and does not replace
// it.
void FlyingBubble::OnOutOfScreen(Callback gone) const {
  frame_->On(name_, host::HOST_MSG_WND_OUT_OF_SCREEN, Plain(std::move(gone)));
}

void FlyingBubble::SetDeadLine(Number height) const {
  if (auto* bubble = frame_->As<BubbleWidget>(name_)) bubble->SetDeadLine(height);
}

void FlyingBubble::SpawnBubble(const host::BubbleFlight& flight) const {
  if (auto* bubble = frame_->As<BubbleWidget>(name_)) bubble->SpawnBubble(flight);
}

// Nothing here waits for the burst: the call returns at once, and `done` runs when the end event
// with its id is dispatched.
void FlyingBubble::BoomBubble(std::string_view burst, std::string_view mark, Callback done) const {
  auto* bubble = frame_->As<BubbleWidget>(name_);
  if (bubble) bubble->BoomBubble(frame_->Await(name_, std::move(done)), burst, mark);
}

void FlyingBubble::SetFrozze(bool frozen, std::string_view image) const {
  if (auto* bubble = frame_->As<BubbleWidget>(name_)) bubble->SetFrozze(frozen, image);
}

void FlyingBubble::SetPause(bool paused) const {
  if (auto* bubble = frame_->As<BubbleWidget>(name_)) bubble->SetPause(paused);
}

}  // namespace perlan::client
