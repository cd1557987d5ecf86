// Role creation opens with its intro: a second in, the main panel grows; a second later the look buttons grow from
// nothing and the button bar slides up into its place.
#include "client/login/windows.h"
#include "core/player/constants.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class RoleIntro : public Journey {
 protected:
  void StartAtTitle() {
    Start();
    if (IsOpen(UI_NOTICE_CONFIRM)) Tap("BtnOk");
    if (IsOpen(UI_NOTICE)) Tap("BtnClose");
  }
};

// A generator whose every draw is the same number.
class SameDraw final : public host::Random {
 public:
  explicit SameDraw(std::uint32_t draw) : draw_(draw) {}
  Seed MakeSeed() override { return 0; }
  std::uint32_t Rand(Seed& /*seed*/) const override { return draw_; }

 private:
  std::uint32_t draw_;
};

// The moments just before and after each step ends, from the opening: the stand-in shows a scale or a move once it is
// over.
TEST_F(RoleIntro, ThePanelGrowsThenTheButtonsAndTheBarComeIn) {
  StartAtTitle();
  ui().OpenWindow(UI_CREATEROLE, {.nSex = core::PLAYER_FEMALE});
  ASSERT_TRUE(IsOpen(UI_CREATEROLE));
  const auto look = [this] {
    const standin::Control& main = At(UI_CREATEROLE, "WndMain");
    const standin::Control& bar = At(UI_CREATEROLE, "WndButton");
    std::string shown =
        Text("panel ", main.scale().x, "x", main.scale().y, ", bar at ", bar.GetPosition().x, ",", bar.GetPosition().y);
    for (const char* button : {"BtnRandomAppearance", "BtnRandomCostume"}) {
      const standin::Control& control = At(UI_CREATEROLE, button);
      shown += Text(", ", button, " ", control.scale().x, "x", control.scale().y);
    }
    return shown;
  };
  // The bar's place in the layout is at 0.7, 0.2; it starts 0.2 below.
  const auto expected = [](Number panel, Number barY, Number buttons) {
    return Text("panel ", panel, "x", panel, ", bar at 0.7,", barY, ", BtnRandomAppearance ", buttons, "x", buttons,
                ", BtnRandomCostume ", buttons, "x", buttons);
  };
  const struct {
    Number at;
    std::string shown;
  } moments[] = {
      {0, expected(1, 0, 0)},       {1.65, expected(1, 0, 0)},      {1.75, expected(1.15, 0, 0)},
      {2.45, expected(1.15, 0, 0)}, {2.55, expected(1.15, 0.2, 1)}, {6, expected(1.15, 0.2, 1)},
  };
  Number now = 0;
  for (const auto& [at, shown] : moments) {
    host.Wait(at - now);
    now = at;
    EXPECT_EQ(look(), shown) << at;
  }
}

// Each of the seven sparkles waits a second and a drawn part of three more, here none, before it flashes: none has
// flashed just before the first second, every one just after.
TEST_F(RoleIntro, EachSparkleWaitsASecondAndItsDrawnPartOfThreeMore) {
  StartAtTitle();
  // The draws outlive the test: the sparkles keep drawing until the game has quit.
  static const SameDraw none(0);
  game().random = RandomBase(none, 0);
  ui().OpenWindow(UI_CREATEROLE, {.nSex = core::PLAYER_FEMALE});
  const auto flashed = [this] {
    int lit = 0;
    for (int light = 1; light <= 7; ++light) {
      const standin::Control& sparkle = At(UI_CREATEROLE, Text("ImgLight", light));
      if (sparkle.IsVisible() && sparkle.Content() == "image/ui/common/ani_flash_light") ++lit;
    }
    return lit;
  };
  host.Wait(0.95);
  EXPECT_EQ(flashed(), 0);
  host.Wait(0.1);
  EXPECT_EQ(flashed(), 7);
}

}  // namespace
}  // namespace perlan::client
