#include "client/baby/windows.h"
#include "core/baby/baby.h"
#include "core/me/me.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class LessonCardButtons : public SceneJourney {
 protected:
  void AtHome() {
    Value save = PastGuideSave();
    save.AsRecord()->Set("baby", test::Json(R"({"list": [
      {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}}]})"));
    Enter(save);
    GoTo("sh_home");
    TakeTheCall();
  }
  void OpenClassroom() {
    Tap("npc/283");
    Tap("明星课堂");
    Settle();
  }
};

// Every card draws its start button with the same face, whether it starts a lesson or continues the one under way,
// and its speed-up button beside it; a line parts each card from the one before.
TEST_F(LessonCardButtons, EachCardsStartButtonHasItsFaceAndItsWords) {
  AtHome();
  OpenClassroom();
  Tap("TbvLesson/2/27");
  Arrive();
  ASSERT_TRUE(core().Get<core::Baby>().GetCurrentLesson());
  GoTo("sh_home");
  OpenClassroom();
  const standin::Control& cards = At(UI_STARLESSON, "TbvLesson");
  ASSERT_EQ(cards.Cells().size(), 4u);
  for (int card = 0; card < 4; ++card) {
    SCOPED_TRACE(card);
    const bool running = card == 2;
    EXPECT_EQ(cards.Layer(card, 27).Picture(), "image/ui/common/btn_size_6_9sprite");
    EXPECT_EQ(cards.Layer(card, 27).Words(), running ? "继续上课" : "开  课");
    EXPECT_EQ(cards.Layer(card, 14).Picture(), running ? "image/ui/common/label_continue_study" : "");
    EXPECT_FALSE(cards.Layer(card, 15).object) << "a free lesson is left today";
    EXPECT_EQ(cards.Layer(card, 32).Picture(), "image/ui/common/btn_size_4_9sprite");
    EXPECT_EQ(cards.Layer(card, 17).Picture(), card > 0 ? "image/ui/common/line_upright_divide" : "");
  }
}

}  // namespace
}  // namespace perlan::client
