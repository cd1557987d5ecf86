// The create party window: what the chosen type shows, and the refusals before the request, in their order.
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "party_support.h"
#include "support/client/journey.h"
#include "support/rules/samples.h"

namespace perlan::client {
namespace {

using testing::ElementsAre;
using Said = std::pair<std::string, std::string>;  // a box's title and text

class PartyCreate : public Journey {
 protected:
  PartyCreate() : Journey({.now = party::WEDNESDAY}) {}

  void Enter(const Value& save) {
    Login(save);
    ui().CloseOtherWindow();
    Open(UI_BEE_CREATE, 0);
  }

  // The title and the text of the box that the start button brings.
  Said Refusal() {
    Tap("BtnStart");
    const std::string title = IsOpen(UI_MSGBOX) ? TextOf(UI_MSGBOX, "TxtTitle") : "";
    return {title, CloseBox()};
  }
};

// A type is asked for before a theme; a theme of blanks is a theme, and an empty notice gets the host's default.
TEST_F(PartyCreate, ATypeAndAThemeAreNeededAndThePriceIsTheTypes) {
  Enter(party::HostSave());
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "TxtFuncTips"), "点击选择派对类型");
  EXPECT_FALSE(At(UI_BEE_CREATE, "TxtCost").IsVisible());
  EXPECT_EQ(Refusal(), Said("提示", "请先选择派对类型"));

  Tap("BtnFuncOpen");
  Tap("BtnSelect1");
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "TxtFuncTips"), "最多邀请6位玩家");
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "TxtCost"), "5000");
  EXPECT_THAT(TextOf(UI_BEE_CREATE, "ImgCost"), testing::HasSubstr("money1_size_1"));
  EXPECT_TRUE(At(UI_BEE_CREATE, "ImgSelected").IsVisible());
  Tap("BtnSelect2");
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "TxtFuncTips"), "最多邀请10位玩家");
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "TxtCost"), "50");
  EXPECT_THAT(TextOf(UI_BEE_CREATE, "ImgCost"), testing::HasSubstr("money2_size_1"));
  // Folded, the list keeps the type and its price, without the mark.
  Tap("BtnFuncClose");
  EXPECT_FALSE(At(UI_BEE_CREATE, "ImgSelected").IsVisible());
  EXPECT_EQ(TextOf(UI_BEE_CREATE, "TxtCost"), "50");
  EXPECT_EQ(Refusal(), Said("提示", "请先填写派对主题"));
  EXPECT_EQ(Sent("create_bee").size(), 0u);

  Tap("BtnThemeInput");
  Type("  ");
  Tap("BtnStart");
  Settle();
  EXPECT_THAT(
      Sent("create_bee"),
      ElementsAre(Json(R"({"scene": "party_villa", "type": 2, "theme": "  ", "notice": "主人很懒，什么都没留下"})")));
  ui().CloseOtherWindow();

  Open(UI_BEE_CREATE, 0);
  EXPECT_EQ(Refusal(), Said("创建派对", "您已经有派对了，无法举办新的派对"));
}

TEST_F(PartyCreate, ALevelBelowTheLimitIsRefused) {
  Enter(test::Patched(party::HostSave(), Json(R"({"base": {"level": 34, "reward_lv": 34}})")));
  EXPECT_EQ(Refusal(), Said("创建派对", "您的等级未达到35级，还不能创建派对！"));
}

// Without the home the window offers to go and buy it; after the apply window it refuses first for the hour.
TEST_F(PartyCreate, AHomeNotOwnedIsOfferedForSaleAndLateIsTooLate) {
  Enter(test::Patched(party::HostSave(), Json(R"({"home": [{"id": 1}, {"id": 23}]})")));
  Tap("BtnFuncOpen");
  Tap("BtnSelect2");
  Tap("BtnThemeInput");
  Type("星光夜");
  Tap("BtnStart");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "创建派对");
  EXPECT_EQ(BoxText(), "您还没有购买此场景，不能在此场景中举行派对！");
  Tap("去购买");
  Wait({.seconds = 4});
  EXPECT_EQ(game().scene.GetCurrentScene(), party::HOME);

  Wait({.seconds = 8 * 3600 + 40 * 60});
  ui().CloseOtherWindow();
  Open(UI_BEE_CREATE, 0);
  EXPECT_EQ(Refusal(), Said("创建派对", "目前不在举办时间内，无法举办派对"));
  EXPECT_EQ(Sent("create_bee").size(), 0u);
}

// The scene browser lets anybody look, and only a player of the party level go.
TEST_F(PartyCreate, TheSceneBrowserTakesOnlyAPlayerOfThePartyLevelToAScene) {
  Login(test::Patched(party::HostSave(), Json(R"({"base": {"level": 34, "reward_lv": 34}})")));
  ui().CloseOtherWindow();
  Open(UI_BEE_SCENE);
  EXPECT_THAT(At(UI_BEE_SCENE, "TbvList").Cells(), ElementsAre("进入"));
  EXPECT_EQ(TextOf(UI_BEE_SCENE, "TxtDesc"), "灯光、舞池和点心都已备好，只等客人到来。");
  Tap("TbvList/0/2");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "派对场景");
  EXPECT_EQ(CloseBox(), "您的等级未达到35级，不能进入派对场景！");
  EXPECT_NE(game().scene.GetCurrentScene(), party::HOME);
}

}  // namespace
}  // namespace perlan::client
