// The wardrobe's like button comes with the guide's fifty-fifth step: before it, a dress she owns and wears, selected,
// only offers to be taken off; from it on, the like button stands above the one that takes it off.
#include "client/avatar/dress_up.h"
#include "client/avatar/dressing.h"
#include "client/avatar/windows.h"
#include "core/me/me.h"

namespace perlan::client {
namespace {

constexpr int SEASIDE_DRESS = 190004;  // 海风度假裙

class WardrobeLike : public Dressing {
 protected:
  standin::CellLayer LayerOf(int tag) const { return At(UI_AVATAR, "GrdSearch").Layer(0, tag); }
  std::string Layer(int tag) const {
    const standin::CellLayer shown = LayerOf(tag);
    return shown.object ? shown.Picture() + shown.Words() : "";
  }
};

TEST_F(WardrobeLike, TheLikeButtonComesWithTheGuidesFiftyFifthStep) {
  for (const int step : {54, 55, 56}) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    const bool likes = step >= 55;
    Enter(PastGuideSave());
    OnBoth([step](core::Core& side) {
      side.Get<core::Me>().AddCostume(SEASIDE_DRESS);
      side.Get<core::Me>().SetGuideInfo(step);
    });
    Open(UI_AVATAR);
    ASSERT_TRUE(IsOpen(UI_AVATAR));
    Tap("BtnInputName");
    Type("海风度假裙");
    Tap("GrdSearch/0");
    EXPECT_EQ(Layer(BTN_LIKE_TAG_IN_CELL), likes ? "image/ui/avatar/like_costume_btn收藏" : "");
    EXPECT_EQ(Layer(BTN_STRIP_TAG_IN_CELL), "image/ui/avatar/strip_btn脱下");
    EXPECT_DOUBLE_EQ(LayerOf(BTN_STRIP_TAG_IN_CELL).placement.y, likes ? 0.35 : 0.5);
    if (likes) {
      EXPECT_DOUBLE_EQ(LayerOf(BTN_LIKE_TAG_IN_CELL).placement.y, 0.65);
      Tap(Text("GrdSearch/0/", BTN_LIKE_TAG_IN_CELL));
      EXPECT_TRUE(core().Get<core::Me>().GetLikeCostume(SEASIDE_DRESS));
      EXPECT_EQ(Layer(BTN_LIKE_TAG_IN_CELL), "image/ui/avatar/like_costume_btn取消");
      EXPECT_EQ(Layer(18), "image/ui/avatar/avatar_like_icon");
    }
    ui().CloseWindow(UI_AVATAR);
    Settle();
    while (IsOpen(UI_MSGBOX)) CloseBox();
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
