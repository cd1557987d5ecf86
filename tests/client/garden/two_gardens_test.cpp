#include "client/garden/garden.h"
#include "client/garden/windows.h"
#include "client/scene/scene.h"
#include "client/ui/ui.h"
#include "core/me/me.h"
#include "support/client/two_players.h"

namespace perlan::client {
namespace {

// A's daisy, planted an hour before the start and not yet watered by anyone.
constexpr const char* GARDEN = R"({"garden": {"exp": 350, "plants": [
    {"tub": 1, "plant_time": {"week": 2922, "msec": 264600000}, "garden_seed": 6201}]}})";

using TwoGardens = TwoPlayers;

// B waters A's daisy; A's log tells of it and leads back to B's garden, and A's next sync counts the watering.
TEST_F(TwoGardens, AHelpWateringIsLoggedAndCreditedAtTheOwnersSync) {
  a.Login(test::PastGuideSave(GARDEN));
  b.Login(test::PastGuideSave(R"({"name": "第二位玩家"})"));
  b.game().Get<Garden>().SetVisitAccount(a.account);
  b.game().Get<Scene>().LoadScene("sh_others_garden");
  SettleBoth();
  secondHost.Wait(3);
  ASSERT_EQ(b.game().Get<Scene>().GetCurrentScene(), "sh_others_garden");
  b.Tap("pop/401");
  SettleBoth();
  EXPECT_THAT(b.Screen(), testing::HasSubstr("成功为"));

  a.game().Get<Ui>().OpenWindow(UI_GARDEN_LOG);
  SettleBoth();
  const std::vector<std::string> rows = firstHost.windows.At(UI_GARDEN_LOG.name, "TbvCare").Cells();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_THAT(rows[0], testing::HasSubstr("第二位玩家给您的雏菊浇了水，您的雏菊加速成长了5分钟!"));
  a.Tap("TbvCare/0/3");
  SettleBoth();
  firstHost.Wait(3);
  EXPECT_EQ(a.game().Get<Scene>().GetCurrentScene(), "sh_others_garden");
  ASSERT_NE(a.game().Get<Garden>().GetVisitGardenInfo(), nullptr);
  EXPECT_EQ(a.game().Get<Garden>().GetVisitGardenInfo()->account, b.account);

  a.game().Get<Garden>().SynchronizeFlower();
  SettleBoth();
  EXPECT_EQ(a.core().Get<core::Me>().GetPlantTable().at(1).nWaterTimes, 1);
  a.Logout();
  b.Logout();
}

}  // namespace
}  // namespace perlan::client
