// The pointers that the new-player guide draws over the game.
#pragma once

#include <optional>
#include <string>

#include "client/ui/window_id.h"
#include "host/motion.h"

namespace perlan::client {

// Tells the player to drag the scene while the view begins right of the left offset, or ends left of the right one.
struct GuideArrowArgs {
  int nLayerId = 0;
  std::optional<Number> nLeftOffset;
  std::optional<Number> nRightOffset;
};
inline constexpr WindowId<GuideArrowArgs> UI_GUIDEARROW{"UI_GUIDEARROW"};

enum GuideCoverFrame {
  GUIDECOVER_LEFT,
  GUIDECOVER_RIGHT,
  GUIDECOVER_LEFTTOP,
  GUIDECOVER_RIGHTTOP,
  GUIDECOVER_LEFTBOTTOM,
  GUIDECOVER_RIGHTBOTTOM,
};

// In fractions of the screen. The cover stays open until its caller closes it.
struct GuideCoverArgs {
  GuideCoverFrame nFrameType = GUIDECOVER_LEFT;
  std::string sTip;
  host::Rect tbCutOut;  // by its centre
  host::Point tbFramePos;
  Callback fnCallback;
};
// The first takes a touch of the cut-out ("ImgCover"), the second a tap anywhere ("BtnCover").
inline constexpr WindowId<GuideCoverArgs> UI_GUIDECOVER{"UI_GUIDECOVER"};
inline constexpr WindowId<GuideCoverArgs> UI_GUIDECOVER2{"UI_GUIDECOVER2"};

}  // namespace perlan::client
