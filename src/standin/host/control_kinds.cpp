/*
 * Gives the controls of a window their behaviour and builds the right one for a layout entry. The
 * host's setters change what a control holds, and Show later writes that out as words on a Sheet,
 * with a touch to offer where there is one. Whatever takes time goes through Finish or Later of
 * the base, so it is an event of the scheduler that ends in a report to the host. A newer order
 * must outlive an older event: texts and bars compare a serial number when the event comes, while
 * bubbles, figures and paged texts cancel it.
 */
#include <cmath>

#include "base/error.h"
#include "base/text.h"
#include "standin/host/control.h"

namespace perlan::standin {
namespace {

// Stands in for the length of whatever the host gives no time for: an image played once, a burst,
// a star's flight, the motion of a figure's part.
constexpr Number ANIMATION_SECONDS = 0.5;
constexpr int LINES_A_PAGE = 3;

class TextControl final : public Control, public host::TextWidget {
 public:
  // Kept apart because SetTxt overwrites the label. With the label "现金", a later "400" shows as
  // "现金 400"; a label that is itself a figure, such as "0", names nothing, so the control's own
  // name takes its place.
  TextControl(LoadedFrame& frame, const LayoutControl& layout)
      : Control(frame, layout), caption_(IsFigure(layout.label) ? "" : layout.label) {}

  // A figure alone is shown after the name that the layout gives it, "现金 400", or else after the control's own
  // name, "TxtMemberCount 5/30". Blanks show nothing. A text that lies on a picture, as a prize's count lies on the
  // prize's cell, ends the line of what that picture holds, with the pictures that lie on it after the text, and a
  // figure stands on it beside the prize.
  void Show(Sheet& sheet) override {
    const std::string content = Content();
    // Only the direct parent counts: a text in a panel on a picture starts a line of its own.
    const Control* picture = Parent() && Parent()->kind() == ControlKind::Image ? Parent() : nullptr;
    if (!Trim(content).empty()) {
      const bool bare = !IsFigure(content) || content == caption_;
      const std::string shown = bare ? content : Text(caption_.empty() ? layout_.name : caption_, " ", content);
      if (picture && !bare) {
        sheet.Piece(shown);
      } else {
        sheet.Line(shown);
      }
    }
    // Done for a blank text too, since the picture may hold more that belongs on the line.
    if (picture) sheet.EndLineAfter(*picture);
  }

  void SetTxt(std::string_view text) override {
    layout_.label = text;
    runs_.clear();
    // Makes a roll that is still running out of date, so its end does not overwrite this text.
    ++serial_;
  }

  void SetRuns(std::span<const host::TextRun> runs) override {
    std::string text;
    for (const host::TextRun& run : runs) text += Text(run.content, run.enter ? "\n" : "");
    SetTxt(text);
    // Must follow SetTxt, which clears the runs. The label holds the same words joined, with a
    // line break after a run that has `enter`, so Content and GetTxtWidth work for rich texts as
    // well.
    runs_.assign(runs.begin(), runs.end());
  }

  // The colour stays with the control whatever text it shows next; a run's own colour goes before it.
  void SetColor(std::string_view color) override { color_ = color; }

  // What is set while the number rolls stays.
  void RollTo(int id, Number target, Number seconds) override {
    // The old text stays until the time is up. If the roll takes serial 5 and a SetTxt then makes
    // it 6, the number is dropped but the end is still reported; a second roll outdates the first
    // in the same way.
    Finish(seconds, host::HOST_MSG_TXT_ADDNUM_OVER, id, [this, target, serial = ++serial_] {
      if (serial != serial_) return;
      layout_.label = Text(target);
      runs_.clear();
    });
  }

  void SetPagedTxt(std::string_view text) override {
    // The page has to be a beginning of the text, because the rest is found by its length.
    const std::string_view page = FitText(text, LINES_A_PAGE, layout_.size.width);
    std::string_view rest = text.substr(page.size());
    // The break between two pages belongs to neither; left in, it would open the next page with an
    // empty line.
    if (rest.starts_with('\n')) rest.remove_prefix(1);
    host::WidgetEvent turned{.message = host::HOST_MSG_TXT_PAGE_NEXT};
    if (!rest.empty()) turned.rest = rest;
    SetTxt(page);
    // Of two texts set in quick succession, just the later one reports its rest.
    Cancel(turn_);
    turn_ = Later(0, [this, turned] { Report(turned); });
  }

  Number GetTxtWidth() const override { return MeasureText(layout_.label, 0).width; }

  std::string Colour() const override { return color_; }

  std::vector<host::TextRun> Runs() const override {
    if (runs_.empty()) return {{layout_.label}};
    return runs_;
  }

 private:
  const std::string caption_;
  std::string color_;
  std::vector<host::TextRun> runs_;  // of a rich text
  int serial_ = 0;
  EventId turn_ = 0;
};

class ImageControl final : public Control, public host::ImageWidget {
 public:
  using Control::Control;

  void SetImage(std::string_view image) override { image_ = image; }
  void PlayOnce(int id) override { Finish(ANIMATION_SECONDS, host::HOST_MSG_IMG_ANIMATE_OVER, id); }
  // A loop has no end to report, so nothing is scheduled.
  void PlayLooped() override {}
  void SetCover(host::Rect cutOut) override { cutOut_ = cutOut; }

  std::string Content() const override { return image_; }
  std::optional<host::Rect> CutOut() const override { return cutOut_; }
  void Press() override {
    if (cutOut_) Report(host::HOST_MSG_GUIDE_TOUCH);
  }

  void Show(Sheet& sheet) override {
    if (cutOut_) {
      Page& page = sheet.page();
      const std::optional<GuideCut>& cut = page.cut;
      const std::string label = cut && !cut->name.empty()
                                    ? Text("the guide's cut-out over ", cut->owner, ".", cut->name)
                                    : "the guide's cut-out";
      // The touch of the page's cut takes the place of Press, which is then not called from here.
      const auto touch = cut ? cut->touch : std::function<void()>([this] { Press(); });
      sheet.Piece(sheet.Offer(layout_.name, label, true, touch));
      // Read after the Offer, so that a choice it adds is the last one. A number already there
      // stays.
      if (cut && page.cut->number == 0 && !page.choices.empty()) page.cut->number = page.choices.back().number;
    } else if (!image_.empty() || !layout_.label.empty()) {
      sheet.Piece(image_.empty() ? Text("<", layout_.label, ">") : Pictured(ImageName(image_)));
    }
  }

 private:
  std::string image_;
  std::optional<host::Rect> cutOut_;
};

class ButtonControl : public Control, public host::ButtonWidget {
 public:
  using Control::Control;

  void SetLabel(std::string_view label) override { layout_.label = label; }
  void SetChecked(bool checked) override { checked_ = checked; }

  void SetImages(const host::ButtonImages& images) override {
    using host::ButtonImages;
    for (const auto state :
         {&ButtonImages::normal, &ButtonImages::down, &ButtonImages::selected, &ButtonImages::disabled}) {
      // An empty name leaves the image of that state as it was, so giving a new normal image alone
      // keeps the other three.
      if (!(images.*state).empty()) images_.*state = images.*state;
    }
  }

  std::string Content() const override { return Text(checked_ ? "*" : "", layout_.label); }
  host::ButtonImages Images() const override { return images_; }
  bool Checked() const override { return checked_; }

  void Press() override { Report(host::HOST_MSG_BTN_CLICK); }

  void Show(Sheet& sheet) override {
    // Tests the label and not Content, which is "*" for a checked button without a label; such a
    // button still gets its picture's name after the star.
    const std::string label = Text(Content(), layout_.label.empty() ? Pictured(ImageName(images_.normal), true) : "");
    sheet.Piece(sheet.Offer(layout_.name, label, IsEnabled(), [this] { Press(); }));
  }

 private:
  host::ButtonImages images_;
  bool checked_ = false;
};

// A flight is a timer and no movement: left_ holds the seconds still to fly, and flight_ the event
// that ends them. Hold stops the timer and keeps the rest, Fly sets it going again.
class BubbleControl final : public ButtonControl, public host::BubbleWidget {
 public:
  using ButtonControl::ButtonControl;

  void SetDeadLine(Number height) override { deadLine_ = height; }

  void SpawnBubble(const host::BubbleFlight& flight) override {
    Hold();
    look_.clear();
    left_ = FlightTime(flight);
    Fly();
  }

  void BoomBubble(int id, std::string_view burst, std::string_view mark) override {
    Hold();
    // Without this, a SetPause(false) after the burst would send the bubble flying again.
    left_.reset();
    look_ = mark.empty() ? std::string(burst) : Text(burst, " ", mark);
    Finish(ANIMATION_SECONDS, host::HOST_MSG_IMG_ANIMATE_OVER, id);
  }

  void SetFrozze(bool frozen, std::string_view image) override {
    look_ = frozen ? std::string(image) : "";
    SetPause(frozen);
  }

  // While it bursts, the burst and its mark; while frozen, the frozen look.
  std::string Content() const override { return look_.empty() ? ButtonControl::Content() : look_; }

  void SetPause(bool paused) override {
    // Needed before resuming too: a bubble already in flight would otherwise get a second timer.
    // With 8 seconds left at second 10, a resume at second 13 takes off 3 and starts anew with 5.
    Hold();
    if (!paused) Fly();
  }

 private:
  // Bubbles start just beside the screen, so one is out only when it is well clear of it.
  Number FlightTime(const host::BubbleFlight& flight) const {
    constexpr Number STEP = 0.05;
    constexpr Number LONGEST = 60;
    const host::Size screen = frame_.toolkit.resolution;
    // Starting at one step keeps a flight longer than zero, even for a bubble that is out from the
    // start.
    Number t = STEP;
    // Ends the search for a bubble that never leaves, which then counts as out after about a
    // minute.
    for (; t < LONGEST; t += STEP) {
      const Number x = (flight.x + flight.vx * t + flight.ax * t * t / 2) / screen.width;
      const Number y = (flight.y + flight.vy * t + flight.ay * t * t / 2) / screen.height;
      // Both are fractions of the screen; sideways a quarter of its width is allowed beyond either
      // edge. On a screen 1000 wide, a bubble from x 500 at a steady 100 a second is out just past
      // 1250, after some 7.5 seconds, if its height does not end the flight sooner.
      if (y > deadLine_ || y < 0 || std::abs(x - 0.5) > 0.75) break;
    }
    return t;
  }

  void Fly() {
    // Not yet sent off, burst or already out: there is nothing to resume.
    if (!left_) return;
    started_ = frame_.toolkit.scheduler.Seconds();
    const auto out = [this] {
      flight_ = 0;
      // Cleared before the report, so that a bubble sent off in answer to it keeps its new flight.
      left_.reset();
      Report(host::HOST_MSG_WND_OUT_OF_SCREEN);
    };
    flight_ = Later(*left_, out, Pace::Background);
  }

  void Hold() {
    // Takes off the time flown since Fly. It must not be taken twice for one flight, which rests
    // on Cancel leaving flight_ at 0.
    if (flight_ && left_) *left_ -= frame_.toolkit.scheduler.Seconds() - started_;
    Cancel(flight_);
  }

  Number deadLine_ = 1;
  std::string look_;            // the images it shows in place of its own, if any
  std::optional<Number> left_;  // seconds of flight
  Number started_ = 0;
  EventId flight_ = 0;
};

class ProgressControl final : public Control, public host::ProgressWidget {
 public:
  using Control::Control;

  void SetImage(std::string_view image) override { image_ = image; }

  void SetProgress(Number fraction) override {
    fraction_ = fraction;
    ++serial_;
  }

  void RunTo(int id, Number fraction, Number seconds, int /*turns*/) override {
    // The bar keeps its old fraction until the end, and a SetProgress or another run in between
    // wins, as with a text's roll.
    Finish(seconds, host::HOST_MSG_PRG_SCROLL_OVER, id, [this, fraction, serial = ++serial_] {
      if (serial == serial_) fraction_ = fraction;
    });
  }

  void FlyStar(int id, std::string_view /*window*/, std::string_view /*control*/, std::string_view /*image*/) override {
    Finish(ANIMATION_SECONDS, host::HOST_MSG_STAR_OVER, id);
  }

  std::string Content() const override { return Text(fraction_); }
  host::ButtonImages Images() const override { return {image_}; }

  void Show(Sheet& sheet) override {
    sheet.Piece(Text(layout_.label.empty() ? layout_.name : layout_.label, " ", Round(fraction_ * 100), "%"));
  }

 private:
  std::string image_;
  Number fraction_ = 0;
  int serial_ = 0;
};

class PageControl final : public Control, public host::PageWidget {
 public:
  using Control::Control;

  void SetActivePageIdx(int page) override {
    // Pages count from 0 and Nth from 1, so page 2 asks for the third tab.
    Ensure(Nth(layout_.tabs, page + 1), Text(frame_.id, ": ", layout_.name, " has no page ", page));
    active_ = page;
    // Sent for a touch and for a call of the host alike, even when the page was active already.
    Report(host::HOST_MSG_PAGE_ACTIVE, page);
  }

  int GetActivePageIdx() const override { return active_; }

  std::string Content() const override { return Text(active_); }

  void Show(Sheet& sheet) override {
    sheet.EndLine();
    for (int page = 0; page < Count(layout_.tabs); ++page) {
      if (!Offered(layout_.tabs[page])) continue;
      const std::string label = Text(page == active_ ? "*" : "", layout_.tabs[page]);
      sheet.Piece(
          sheet.Offer(Text(layout_.name, "/", page), label, IsEnabled(), [this, page] { SetActivePageIdx(page); }));
    }
    sheet.EndLine();
  }

 private:
  bool ShowsTab(int tab) const override { return tab == active_; }

  // Where the screen has a button for each tab, beside the pages, those buttons are the tabs' bar: the screen hides a
  // button to hide its tab, as the friends' screen does for a feature that its edition lacks.
  bool Offered(std::string_view tab) const {
    // The buttons count as a bar only when every tab has one. With tabs A, B and C and buttons for
    // A and B alone, all three are offered, even if the button of A is hidden.
    bool shown = true;
    for (const std::string& each : layout_.tabs) {
      const Control* button = TabButton(each);
      if (!button) return true;
      if (each == tab) shown = button->InView();
    }
    return shown;
  }

  const Control* TabButton(std::string_view tab) const {
    for (const auto& control : frame_.controls) {
      // A button inside the pages may bear a tab's words without being its tab.
      if (control->kind() != ControlKind::Button || control->Within(*this)) continue;
      const std::string label = control->Content();
      if (label == tab || label == Text("*", tab)) return control.get();
    }
    return nullptr;
  }

  int active_ = 0;
};

class AvatarControl final : public Control, public host::AvatarWidget {
 public:
  using Control::Control;

  void SetParts(const host::AvatarPartList& parts) override {
    // The old events would report part numbers that now mean other parts, and their ids are lost
    // once playing_ is refilled.
    for (EventId& playing : playing_) Cancel(playing);
    parts_ = parts;
    playing_.assign(parts.size(), 0);
    for (int part = 0; part < Count(parts); ++part) ResetPart(part, parts[part].fDalay);
  }

  void SetClipped(const host::ImageStack& stack) override {
    host::AvatarPartList parts;
    for (const std::string& image : stack.images) parts.push_back({image});
    SetParts(parts);
  }

  void ResetPart(int part, Number delay) override {
    // A part that does not exist or does not move is passed over without a report.
    if (!Nth(parts_, part + 1) || !parts_[part].Moves()) return;
    Cancel(playing_[part]);
    const auto played = [this, part] { Report(host::HOST_MSG_AVT_ACTION_OVER, part); };
    // With a delay of 1.5 the end is reported after 2 seconds, once; the next report needs another
    // ResetPart.
    playing_[part] = Later(delay + ANIMATION_SECONDS, played, Pace::Background);
  }

  void PlaceFigure(host::Point position, Number scaleX, Number scaleY) override {
    place_ = {position, {scaleX, scaleY}};
  }

  std::string Content() const override { return FigureText(parts_); }
  std::pair<host::Point, host::Point> FigurePlace() const override { return place_; }

  void Show(Sheet& sheet) override {
    if (!parts_.empty()) sheet.Piece(Text("<", layout_.name, ": ", FigurePieces(parts_), ">"));
  }

 private:
  host::AvatarPartList parts_;
  // As long as parts_, with 0 where nothing was scheduled; ResetPart indexes both with the same
  // number.
  std::vector<EventId> playing_;
  std::pair<host::Point, host::Point> place_{{}, {1, 1}};
};

}  // namespace

std::unique_ptr<Control> MakeControl(LoadedFrame& frame, const LayoutControl& layout) {
  // There is no default, so a compiler that checks switches over enums can point out a kind
  // without a case; at run time such a kind becomes a plain panel.
  switch (layout.kind) {
    case ControlKind::Text:
      return std::make_unique<TextControl>(frame, layout);
    case ControlKind::Image:
      return std::make_unique<ImageControl>(frame, layout);
    case ControlKind::Button:
      return std::make_unique<ButtonControl>(frame, layout);
    case ControlKind::Bubble:
      return std::make_unique<BubbleControl>(frame, layout);
    case ControlKind::Progress:
      return std::make_unique<ProgressControl>(frame, layout);
    case ControlKind::Page:
      return std::make_unique<PageControl>(frame, layout);
    case ControlKind::Avatar:
      return std::make_unique<AvatarControl>(frame, layout);
    case ControlKind::Table:
      return MakeTable(frame, layout);
    case ControlKind::Grid:
      return MakeGrid(frame, layout);
    case ControlKind::Panel:
      break;
  }
  return std::make_unique<Control>(frame, layout);
}

}  // namespace perlan::standin
