// The bubble game launches each bubble just beside the screen: from the left edge, or from the right one.
#include "client/casual_game/casual_game.h"
#include "client/casual_game/windows.h"
#include "host/config.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// A generator whose every draw is the same number: 0 sends every bubble of a wave to both sides from the right.
class SameDraw final : public host::Random {
 public:
  explicit SameDraw(std::uint32_t draw) : draw_(draw) {}
  Seed MakeSeed() override { return 0; }
  std::uint32_t Rand(Seed& /*seed*/) const override { return draw_; }

 private:
  std::uint32_t draw_;
};

// Lesson 3 with one kind of bubble a second, flying level at 160 pixels a second: on the stand-in's screen of 1280
// pixels, one launched from the left edge (s / 2 - 0.5 of the width) or the right (s / 2 + 0.5) is well clear of the
// far side ten seconds later, when it bursts with its miss mark.
class BubbleSides : public Journey {
 protected:
  void Play(std::string_view direction) {
    std::string waves =
        "diffcult,type,timeMin,timeMax,countMin,countMax,direction,speedXMin,speedXMax,speedYMin,"
        "speedYMax,aX,aY,score\n";
    waves += Text("1,normal,1,1,1,1,", direction, ",160,160,0,0,0,0,5\n");
    for (const char* kind : {"good", "bad"}) waves += Text("1,", kind, ",100,100,1,1,none,0,0,0,0,0,0,5\n");
    files.Override("/client/casualgame/game5.csv", waves);
    Login();
    game().random = RandomBase(draws_, 0);
    game().Get<CasualGame>().enterGame(3);
  }

  // The first bubble launched and the seconds from its launch to its burst.
  std::pair<std::string, Number> FirstFlight() {
    std::string bubble;
    for (Number waited = 0; bubble.empty() && waited < 10; waited += 0.05) {
      host.Wait(0.05);
      for (int n = 1; n <= 30 && bubble.empty(); ++n) {
        if (At(UI_GAME5_TICK_BUBBLES, Text("Bubble_", n)).IsVisible()) bubble = Text("Bubble_", n);
      }
    }
    if (bubble.empty()) return {};
    Number flight = 0;
    while (flight < 20 && !HasText(TextOf(UI_GAME5_TICK_BUBBLES, bubble), "stage_miss_text")) {
      host.Wait(0.05);
      flight += 0.05;
    }
    return {bubble, flight};
  }

 private:
  SameDraw draws_{0};
};

TEST_F(BubbleSides, ABubbleStartsJustBesideItsEdge) {
  for (const char* direction : {"left", "both"}) {
    SCOPED_TRACE(direction);
    Play(direction);
    const auto [bubble, flight] = FirstFlight();
    ASSERT_FALSE(bubble.empty()) << Screen();
    EXPECT_NEAR(flight, 10, 0.2);
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
