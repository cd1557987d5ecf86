#include "client/guide/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// Opened with `args` for a rich player who has no other window open.
template <class Args, class Api>
WindowCase OpenedWith(WindowId<Args, Api> id, std::string state, Args args) {
  return RowOpenedBy(id, std::move(state), [id, args](EveryWindow& test) {
    test.Login();
    test.game().Get<Ui>().CloseOtherWindow();
    test.game().Get<Ui>().OpenWindow(id, args);
  });
}

// The cover with its tip in `frame`, beside a cut-out at the centre.
WindowCase CoverFramed(std::string state, GuideCoverFrame frame) {
  return OpenedWith(
      UI_GUIDECOVER, std::move(state),
      GuideCoverArgs{
          .nFrameType = frame, .sTip = "点这里", .tbCutOut = {0.5, 0.5, 0.1, 0.1}, .tbFramePos = {0.3, 0.6}});
}

}  // namespace

WINDOW_ROWS(Guide, Row(UI_GUIDEARROW, {.nLayerId = 2, .nRightOffset = 0.98}),
            Row(UI_GUIDECOVER, {.nFrameType = GUIDECOVER_RIGHT, .sTip = "点这里", .tbCutOut = {0.5, 0.5, 0.1, 0.1}}),
            Row(UI_GUIDECOVER2, {.nFrameType = GUIDECOVER_LEFTTOP, .sTip = "点哪里都行"}),
            // Each other frame of the tip, each at its place.
            CoverFramed("Left", GUIDECOVER_LEFT), CoverFramed("RightTop", GUIDECOVER_RIGHTTOP),
            CoverFramed("LeftBottom", GUIDECOVER_LEFTBOTTOM), CoverFramed("RightBottom", GUIDECOVER_RIGHTBOTTOM));

}  // namespace perlan::client
