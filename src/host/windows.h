// The widget toolkit's windows. Their controls are in widgets.h, and what they report in widget_event.h.
#pragma once

#include <string>
#include <string_view>

#include "host/motion.h"

namespace perlan::host {

class Widget;

class Windows {
 public:
  virtual ~Windows() = default;

  // Builds a window from the text of its layout, above those that are open. The background covers what lies under it.
  virtual void LoadFrame(std::string_view window, std::string_view layout, bool showBg) = 0;
  virtual void UnLoadFrame(std::string_view window) = 0;
  virtual bool IsFrameOpen(std::string_view window) const = 0;
  virtual void SetShowBg(std::string_view window, bool shown) = 0;

  // Null when the layout has no such control; the empty name is the window as a whole. Valid until the unload.
  virtual Widget* FindWidget(std::string_view window, std::string_view control) = 0;

  // Gives the rewards lying in the scene priority over the windows, or takes it back.
  virtual void UpPriority(bool raised) = 0;

  // In pixels.
  virtual Size GetResolution() const = 0;
  // The size of a text wrapped at a width.
  virtual Size CalcTextSize(int font, std::string_view text, Number width) const = 0;
  // As much of a text as fits that many lines.
  virtual std::string CalcTextInSizeWithLines(int lines, std::string_view text, Number width) const = 0;
};

}  // namespace perlan::host
