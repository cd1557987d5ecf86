// The controls of a screen, as cheap handles that `Bind` of `Window` makes. Those of a closed window do nothing.
// A callback given to a control lasts no longer than the window is open, so it may capture `this` as it is.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/ui/rich_text.h"
#include "client/ui/window_id.h"
#include "host/cells.h"

namespace perlan::host {
struct BubbleFlight;
}

namespace perlan::client {

using host::Act;
using host::ActionList;
using host::ActionStep;
using host::AvatarPartList;
using host::ButtonImages;
using host::ImageStack;
using host::Point;
using host::Rect;
using host::Size;

class Frame;

// The usual pair: "a/btn" with "a/btn_hl" when pressed or selected, and "a/btn_9sprite" with "a/btn_hl_9sprite".
ButtonImages WithHighlight(std::string_view normal);

// The action that settings name "show", "scaleto" and so on.
std::optional<Act> ActNamed(std::string_view name);

// Any control, and all there is to a panel.
class Control {
 public:
  Control(std::shared_ptr<Frame> frame, std::string name);

  const std::string& name() const { return name_; }

  void Show() const { SetVisible(true); }
  void Hide() const { SetVisible(false); }
  void SetVisible(bool visible) const;
  bool IsVisible() const;
  void SetEnabled(bool enabled) const;

  void SetPosition(Point position) const;
  Point GetPosition() const;
  void SetSize(Size size) const;
  Size GetSize() const;
  void SetAnchor(Point anchor) const;
  void SetScale(Number scale) const { SetScale(scale, scale); }
  // A negative factor mirrors.
  void SetScale(Number x, Number y) const;
  void SetRotation(Number degrees) const;
  void SetOpacity(Number opacity) const;

  // `done` is called in a later frame, also after 0 seconds.
  void MoveTo(Point position, Number seconds, Callback done = {}) const;
  void MoveAlong(const std::vector<host::MoveStage>& stages, Callback done = {}) const;
  void ScaleTo(Number x, Number y, Number seconds, Callback done = {}) const;
  void RotateTo(Number degrees, Number seconds, Callback done = {}) const;
  void FadeIn(Number seconds, Callback done = {}) const { FadeTo(1, seconds, std::move(done)); }
  void FadeOut(Number seconds, Callback done = {}) const { FadeTo(0, seconds, std::move(done)); }
  void FadeTo(Number opacity, Number seconds, Callback done = {}) const;
  void SpawnActions(const ActionList& steps, Callback done = {}) const;
  // Ends all that was started on this control, and drops the callbacks.
  void StopActions() const;

  void Snapshot(std::string_view file) const;

 protected:
  std::shared_ptr<Frame> frame_;
  std::string name_;
};

// A plain, rich or paged text.
class Label : public Control {
 public:
  Label(std::shared_ptr<Frame> frame, std::string name);

  void SetTxt(TextPiece text) const;
  void SetColor(std::string_view color) const;
  // Markup is for the game's own texts; what a player wrote goes through MakeRichText.
  void RichTextSetText(std::string_view markup) const;
  void RichTextSetText(const RichText& text) const;
  void RollTo(Number target, Number seconds, Callback done = {}) const;
  // Shows what fits, and then hands over the rest: nothing on the last page.
  void SetPagedTxt(std::string_view text, std::function<void(std::optional<std::string> rest)> turned) const;
  Number GetTxtWidth() const;
};

class Image : public Control {
 public:
  Image(std::shared_ptr<Frame> frame, std::string name);

  void SetImage(std::string_view image) const;
  // These play the animation of the image that is set.
  void PlayOnce(Callback done = {}) const;
  void PlayLooped() const;
  // Dims the screen but for a cut-out, given by its centre.
  void SetCover(Rect cutOut, Callback touched = {}) const;
};

class Button : public Control {
 public:
  Button(std::shared_ptr<Frame> frame, std::string name);

  void OnClick(Callback click) const;
  void SetLabel(TextPiece label) const;
  void SetImages(const ButtonImages& images) const;
  void SetChecked(bool checked) const;
};

class Progress : public Control {
 public:
  Progress(std::shared_ptr<Frame> frame, std::string name);

  void SetImage(std::string_view image) const;
  void SetProgress(Number fraction) const;
  // Fills up `turns` times before it settles.
  void RunTo(Number fraction, Number seconds, int turns = 0, Callback done = {}) const;
  // From a control of any window. An empty image is the toolkit's own star.
  void FlyStar(WindowKey window, std::string_view control, std::string_view image, Callback arrived) const;
};

// A row of tabs. Pages count from 0.
class Pages : public Control {
 public:
  Pages(std::shared_ptr<Frame> frame, std::string name);

  void OnPageActive(std::function<void(int page)> activated) const;
  // Calls the handler before it returns, also for the page that is active already.
  void SetActivePageIdx(int page) const;
  int GetActivePageIdx() const;
};

// A figure, or a costume's icon. Each setter replaces what the view showed.
class AvatarView : public Control {
 public:
  AvatarView(std::shared_ptr<Frame> frame, std::string name);

  void SetParts(const AvatarPartList& parts) const;
  void SetClipped(const ImageStack& stack) const;
  void Clear() const { SetParts({}); }
  void PlaceFigure(Point position, Number scaleX, Number scaleY) const;
  void OnAvatarActionOver(std::function<void(int part)> played) const;
  void ResetPart(int part, Number delay) const;
};

// A button that flies by itself.
class FlyingBubble : public Button {
 public:
  FlyingBubble(std::shared_ptr<Frame> frame, std::string name);

  void OnOutOfScreen(Callback gone) const;
  void SetDeadLine(Number height) const;
  void SpawnBubble(const host::BubbleFlight& flight) const;
  void BoomBubble(std::string_view burst, std::string_view mark, Callback done) const;
  void SetFrozze(bool frozen, std::string_view image = "") const;
  void SetPause(bool paused) const;
};

}  // namespace perlan::client
