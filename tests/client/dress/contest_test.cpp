#include "client/avatar/windows.h"
#include "client/dress/dress.h"
#include "client/dress/windows.h"
#include "client/reward/windows.h"
#include "core/dress/constants.h"
#include "core/me/me.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

constexpr char HOST[] = "npc/907001";

class Contest : public SceneJourney {
 protected:
  void ToTheContest() {
    ui().ShowMainUi();
    Settle();
    if (!CanTap("BtnDress")) Tap("BtnOpen");
    Tap("BtnDress");
    Arrive();
    ASSERT_EQ(game().scene.GetCurrentScene(), core::DRESS_SCENE);
  }

  // Touches the host, and pages through his words to the row.
  void AskHost(std::string_view row) {
    Tap(HOST);
    for (int page = 0; page < 3 && !CanTap(row); ++page) Tap("BtnChatBg");
    Tap(row);
  }

  int Tokens() const { return core().me.GetItemCount(core::DRESS_SHOP_COST_ITEM_ID); }
};

TEST_F(Contest, AnEntryTakesTheOutfitAndAChangeMustWait) {
  Enter();
  ToTheContest();
  EXPECT_TRUE(CanTap("stand/1"));
  EXPECT_TRUE(CanTap("stand/10"));

  AskHost("我要参赛");
  ASSERT_TRUE(IsOpen(UI_SUIT_AVATAR));
  Tap("BtnSave");
  EXPECT_EQ(BoxText(), "您确定以当前装扮参与比赛？（确定操作后，下次更换只能在10分钟后操作）");
  Tap("确定");
  const CachedDressInfo* info = game().dress.PeekDressInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->change_count, 1);
  EXPECT_FALSE(info->wearing.empty());

  AskHost("更换搭配");
  EXPECT_EQ(CloseBox(), "10分钟内只能更换一次搭配，请稍后再试！");
  EXPECT_FALSE(IsOpen(UI_SUIT_AVATAR));
}

}  // namespace
}  // namespace perlan::client
