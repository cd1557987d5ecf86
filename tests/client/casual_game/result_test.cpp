// The celebration of a first pass: how the wings turn in, beat and come to rest.
#include "client/casual_game/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class LessonResult : public Journey {};

// The left wing turns in at 60 degrees against the clock, beats to 18 and back to -10, and rests upright; the right
// one does the mirror of it.
TEST_F(LessonResult, TheWingsTurnInBeatAndRest) {
  Login();
  ui().OpenWindow(UI_CASUALGAME_RESULT,
                  {.result = {.id = 4, .score = 200, .highScore = 300, .stars = 2}, .first = true});
  std::map<std::string, std::vector<Number>> turns;
  for (int frame = 0; frame < 120; ++frame, host.Frame()) {
    for (const char* wing : {"ImgLWing", "ImgRWing"}) {
      std::vector<Number>& seen = turns[wing];
      const Number now = At(UI_CASUALGAME_RESULT, wing).rotation();
      if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
  }
  EXPECT_EQ(turns["ImgLWing"], (std::vector<Number>{0, -60, 18, -10, 0}));
  EXPECT_EQ(turns["ImgRWing"], (std::vector<Number>{0, 60, -18, 10, 0}));
}

}  // namespace
}  // namespace perlan::client
