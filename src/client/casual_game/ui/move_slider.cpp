// The slider game, which has nothing to play yet: a lesson that names it runs down its clock with no score.
#include <array>
#include <optional>

#include "base/text.h"
#include "client/casual_game/casual_game.h"
#include "client/casual_game/ui/screens.h"
#include "client/ui/screen.h"

namespace perlan::client {
namespace {

constexpr int BALL_MAX = 30;

class MoveSlider final : public Window, public GameWindow {
 public:
  using Window::Window;

  void OnOpen() {}

  void onShow(CurGame& game) override {
    game_ = &game;
    for (int ball = 1; ball <= BALL_MAX; ++ball) {
      balls_[ball - 1] = Bind<Button>("Ball_", ball);
      balls_[ball - 1]->Hide();
    }
  }
  void onStart() override {}
  void onUseItem() override {}

 private:
  CurGame* game_ = nullptr;
  std::array<std::optional<Button>, BALL_MAX> balls_;
};

}  // namespace

void RegisterMoveSlider(Ui& ui) { ui.AddClass<MoveSlider>(UI_GAME6_MOVE_SLIDER); }

}  // namespace perlan::client
