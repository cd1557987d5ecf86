// The photo viewer opens at the photo asked for, held within the album: the counter, the photo in view and the arrows
// that lead on from it; the arrows page through the album.
#include "client/lbs/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// Each test hands the viewer its three photos through the open parameters, without filling the
// account's album first, and then reads the result from the window's controls. The counter counts
// photos from one, while the picture list's content and the index sent to the server count from
// zero.
class PhotoViewer : public Journey {};

TEST_F(PhotoViewer, OpensAtTheAskedPhotoWithinTheAlbum) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  const struct {
    int asked;
    // The asked index held to 1 through 3: 0 is raised to 1, and 5 is lowered to 3.
    int shown;
  } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {5, 3}};
  for (const auto& [asked, shown] : cases) {
    SCOPED_TRACE(asked);
    Open(UI_PHOTOVIEW, {.nIndex = asked,
                        .tbList = {{"https://pictures.perlan.test/album/200001-1-?.jpg"},
                                   {"https://pictures.perlan.test/album/200001-2-?.jpg"},
                                   {"https://pictures.perlan.test/album/200001-3-?.jpg"}}});
    EXPECT_EQ(TextOf(UI_PHOTOVIEW, "TxtNum"), Text(shown, "/3"));
    // Zero-based, so asking for 5 gives the counter "3/3", the content "2" and only the arrow
    // back.
    EXPECT_EQ(At(UI_PHOTOVIEW, "TbvPictureList").Content(), Text(shown - 1)) << "the photo in view";
    EXPECT_EQ(At(UI_PHOTOVIEW, "BtnPreView").IsVisible(), shown > 1);
    EXPECT_EQ(At(UI_PHOTOVIEW, "BtnNext").IsVisible(), shown < 3);
    // Closed so that the next case opens the viewer afresh at its own index.
    ui().CloseWindow(UI_PHOTOVIEW);
  }
}

TEST_F(PhotoViewer, TheArrowsPageThroughTheAlbum) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  Open(UI_PHOTOVIEW, {.tbList = {{"https://pictures.perlan.test/album/200001-1-?.jpg"},
                                 {"https://pictures.perlan.test/album/200001-2-?.jpg"},
                                 {"https://pictures.perlan.test/album/200001-3-?.jpg"}}});
  // Joins counter, position and arrows so that one comparison catches any of them falling out of
  // step; the controls are read anew at each call.
  const auto shown = [this] {
    return Text(TextOf(UI_PHOTOVIEW, "TxtNum"), " at ", At(UI_PHOTOVIEW, "TbvPictureList").Content(),
                At(UI_PHOTOVIEW, "BtnPreView").IsVisible() ? " <" : "",
                At(UI_PHOTOVIEW, "BtnNext").IsVisible() ? " >" : "");
  };
  EXPECT_EQ(shown(), "1/3 at 0 >");
  Tap("BtnNext");
  EXPECT_EQ(shown(), "2/3 at 1 < >");
  Tap("BtnNext");
  EXPECT_EQ(shown(), "3/3 at 2 <");
  Tap("BtnPreView");
  EXPECT_EQ(shown(), "2/3 at 1 < >");
}

// The portrait mark moves to the photo taken: the photo that was the portrait may be taken again.
TEST_F(PhotoViewer, ANewPortraitTakesTheMarkFromTheOldOne) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  // The first flag after an address marks the portrait: photo 1 has it, and the viewer opens at
  // the unmarked photo 2.
  Open(UI_PHOTOVIEW, {.bEdit = true,
                      .nIndex = 2,
                      .tbList = {{"https://pictures.perlan.test/album/200001-1-?.jpg", true, true},
                                 {"https://pictures.perlan.test/album/200001-2-?.jpg", false, true},
                                 {"https://pictures.perlan.test/album/200001-3-?.jpg", false, true}}});
  const auto button = [this] {
    return Text(At(UI_PHOTOVIEW, "BtnSetPortrait").Content(),
                At(UI_PHOTOVIEW, "BtnSetPortrait").IsEnabled() ? "" : " (disabled)");
  };
  EXPECT_EQ(button(), "设为头像");
  Tap("BtnSetPortrait");
  EXPECT_EQ(CloseBox(), "设置头像成功");
  // Photo 2 goes out as index 1, in a single request.
  EXPECT_EQ(Sent("post_portrait"), List{Value(1)});
  EXPECT_EQ(button(), "当前头像 (disabled)");
  Tap("BtnPreView");
  EXPECT_EQ(button(), "设为头像") << "the old portrait lost its mark";
  Tap("BtnNext");
  // The second step passes photo 2 and reaches photo 3, which never had the mark.
  Tap("BtnNext");
  EXPECT_EQ(button(), "设为头像");
}

}  // namespace
}  // namespace perlan::client
