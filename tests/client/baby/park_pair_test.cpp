/*
 * Plays two saves, one with a grown son alone and one with a grown daughter and a son still small,
 * and asks the grown child for an outing of both, which must end in the refusal with no entry
 * sent.
 */
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class ParkPair : public SceneJourney {};

// Both children go to the park together only when both have grown up, whichever of them is asked.
TEST_F(ParkPair, BothGoOnlyWhenDaughterAndSonHaveGrownUp) {
  const struct {
    std::string children;
    std::string asked;
  } cases[] = {
      {R"({"base": {"name": "小豆", "sex": 2, "level": 30, "growup": true}})", "npc/284"},
      {R"({"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}},
         {"base": {"name": "小豆", "sex": 2, "level": 12, "sort": 2}})",
       "npc/283"},
  };
  for (const auto& [children, asked] : cases) {
    SCOPED_TRACE(asked);
    // With this recharge an outing that may start first brings the offer to finish at once; here
    // the refusal must come instead.
    Value save = PastGuideSave(R"({"base": {"recharge": 5000}})");
    save.AsRecord()->Set("baby", test::Json(Text(R"({"list": [)", children, "]}")));
    Enter(save);
    GoTo("sh_home");
    TakeTheCall();
    Tap(asked);
    Tap("前往迪士尼乐园");
    Tap("带你们一起去～");
    EXPECT_EQ(CloseBox(), "需要宝宝长大之后才能去迪士尼乐园，要好好照顾宝宝哦。");
    EXPECT_TRUE(Sent("enter_disney").empty());
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
