#include "client/avatar/windows.h"
#include "client/dress/dress.h"
#include "client/ui/windows.h"
#include "core/dress/constants.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

constexpr char HOST[] = "npc/907001";

class ChangeMoney : public SceneJourney {
 protected:
  void ToTheContest() {
    ui().ShowMainUi();
    Settle();
    if (!CanTap("BtnDress")) Tap("BtnOpen");
    Tap("BtnDress");
    Arrive();
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), core::DRESS_SCENE);
  }
  void AskHost(std::string_view row) {
    Tap(HOST);
    for (int page = 0; page < 3 && !CanTap(row); ++page) Tap("BtnChatBg");
    Tap(row);
  }
  void EnterThenChangeWith(int cash);
};

// The week's second change of the outfit costs 1000 cash: a player short of it is offered the mall and goes no
// further, neither into the wardrobe nor, on saving another outfit, to the question; one who has it goes on.
void ChangeMoney::EnterThenChangeWith(int cash) {
  const bool enough = cash >= 1000;
  Enter(Patched(PastGuideSave(), Json(Text(R"({"base": {"money1": )", cash, "}}"))));
  ToTheContest();
  AskHost("我要参赛");
  ASSERT_TRUE(IsOpen(UI_SUIT_AVATAR));
  Tap("BtnSave");
  Tap("确定");
  Settle();
  const CachedDressInfo* info = game().Get<Dress>().PeekDressInfo();
  ASSERT_TRUE(info && !info->wearing.empty());
  const size_t sent = Sent("change_dress").size();
  ui().CloseOtherWindow();
  Wait({.minutes = 10});

  AskHost("更换搭配");
  EXPECT_EQ(IsOpen(UI_SUIT_AVATAR), enough);
  if (!enough) {
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付失败");
    EXPECT_EQ(CloseBox(), "您的现金不足，无法完成本次支付！");
  }
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  ui().CloseOtherWindow();

  std::vector<int> fewer = info->wearing;
  fewer.pop_back();
  game().Get<Dress>().ChangeDress(fewer);
  if (enough) {
    EXPECT_EQ(BoxText(),
              "您确定花费1000现金更换参与比赛的装扮为当前装扮？（本次操作会将当前积累的投票清零，请慎重操作）");
    Tap("取消");
  } else {
    EXPECT_EQ(CloseBox(), "您的现金不足，无法完成本次支付！");
  }
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "no second box after the first";
  EXPECT_EQ(Sent("change_dress").size(), sent);
}

TEST_F(ChangeMoney, ASecondChangeShortOfItsCashIsRefusedAndTheMallOffered) { EnterThenChangeWith(999); }
TEST_F(ChangeMoney, ASecondChangeWithItsCashGoesOn) { EnterThenChangeWith(1000); }

}  // namespace
}  // namespace perlan::client
