// The like button of the make-up room comes with the guide's fifty-fifth step: before it, a piece she owns and wears,
// selected, has no button; from it on, the button likes or unlikes the piece. Shoot mode never offers it.
#include "client/avatar/dressing.h"
#include "client/avatar/windows.h"
#include "core/me/me.h"

namespace perlan::client {
namespace {

constexpr int BUNS = 340003;  // 俏皮丸子头, a hair of the room
constexpr int LIKE_BUTTON = 19;

class MakeUpLike : public Dressing {
 protected:
  std::string Layer(int tag) const {
    const standin::CellLayer shown = At(UI_AVATARDIY, "GrdSearch").Layer(0, tag);
    return shown.object ? shown.Picture() + shown.Words() : "";
  }
};

TEST_F(MakeUpLike, TheLikeButtonComesWithTheGuidesFiftyFifthStep) {
  const struct {
    int step;
    bool shoot;
    std::string button;
  } cases[] = {
      {54, false, ""},
      {55, false, "image/ui/avatar/like_costume_btn收藏"},
      {56, false, "image/ui/avatar/like_costume_btn收藏"},
      {55, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << (c.shoot ? ", for a shoot" : ""));
    Enter(PastGuideSave());
    OnBoth([step = c.step](core::Core& side) {
      side.Get<core::Me>().AddCostume(BUNS);
      side.Get<core::Me>().SetGuideInfo(step);
    });
    Open(UI_AVATARDIY, {.bEstimate = c.shoot});
    ASSERT_TRUE(IsOpen(UI_AVATARDIY));
    Tap("BtnInputName");
    Type("俏皮丸子头");
    Tap("GrdSearch/0");
    EXPECT_EQ(Layer(17), "image/ui/avatar/click_outline");
    EXPECT_EQ(Layer(LIKE_BUTTON), c.button);
    if (!c.button.empty()) {
      Tap(Text("GrdSearch/0/", LIKE_BUTTON));
      EXPECT_TRUE(core().Get<core::Me>().GetLikeCostume(BUNS));
      EXPECT_EQ(Layer(LIKE_BUTTON), "image/ui/avatar/like_costume_btn取消");
      EXPECT_EQ(Layer(18), "image/ui/avatar/avatar_like_icon");
    }
    ui().CloseWindow(UI_AVATARDIY);
    Settle();
    if (IsOpen(UI_MSGBOX)) Tap("卸妆离开");
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
