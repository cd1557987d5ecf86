// The marks of the magazine office by the guide's step. The manager asks for a talk, and turns green once a shoot is
// booked; before the guide brings a woman to book her first cover, and while it sends her on at its fortieth step, the
// manager shows no bubble at all. While the guide leads her to the manager, the office points down at her.
#include "client/estimate/estimate.h"
#include "client/scene/scene.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int CAMPUS = 1;
constexpr int MANAGER = 7;
constexpr std::string_view TALK = "image/scene/obj/chatpop";
constexpr std::string_view BOOKED = "image/scene/obj/img_npctask_green";

class MagazineGuideMarks : public Journey {
 protected:
  void EnterAt(int step, bool male) {
    // Without the story's tasks done, the guide waits at the step for them.
    Value save = PastGuideSave(Text(R"({"guide": {"status": )", step, R"(}, "task": {"list": []},
                                        "base": {"energy": 100}})"));
    if (male) save = Patched(save, Json(R"({"sex": 2})"));
    Login(save);
    Wait({.seconds = 4});
    // The login moves the guide on by what the story has done: the step is set again here.
    OnBoth([step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(step); });
    game().Get<Scene>().LoadScene("sh_magazine");
    Wait({.seconds = 4});
  }

  std::optional<std::string> Bubble() const {
    const auto manager = game().Get<Scene>().GetNpc(MANAGER);
    if (!manager || !manager->figure()) return "no manager";
    const auto& thing = host.scenes.things.at(manager->figure());
    return thing.bubbleVisible ? std::optional(thing.bubble) : std::nullopt;
  }
};

TEST_F(MagazineGuideMarks, TheGuideHoldsTheManagersBubbleBackBeforeTheFirstCoverAndAtItsFortiethStep) {
  const struct {
    int step;
    bool male;
    bool held;
  } cases[] = {
      {33, false, true}, {34, false, false}, {35, false, false}, {39, false, false},
      {40, false, true}, {41, false, false}, {33, true, false},  {40, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << (c.male ? ", a man" : ", a woman"));
    EnterAt(c.step, c.male);
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_magazine");
    const std::optional<std::string> none;
    EXPECT_EQ(Bubble(), c.held ? none : std::string(TALK));
    // Magazine shoots are for women only: a man's manager only ever asks for a talk.
    if (c.male) {
      Logout();
      continue;
    }
    ASSERT_TRUE(game().Get<Estimate>().OrderEstimate(CAMPUS));
    Settle();
    CloseBox();
    Wait({.seconds = 1});
    EXPECT_EQ(Bubble(), c.held ? none : std::string(BOOKED));
    Logout();
  }
}

// The office points down at the manager while the guide leads a woman to her: before her first cover, after it and
// through the later shoots.
TEST_F(MagazineGuideMarks, TheOfficePointsAtTheManagerAtTheGuidesStepsForHer) {
  using Arrows = std::vector<std::tuple<int, Number, Number>>;
  const Arrows one{{4, 0.85, 0.62}};
  const struct {
    int step;
    bool male;
    Arrows arrows;
  } cases[] = {
      {20, false, {}},  {21, false, one}, {22, false, one}, {30, false, one}, {31, false, {}}, {39, false, {}},
      {40, false, one}, {41, false, one}, {43, false, one}, {44, false, {}},  {46, false, {}}, {47, false, one},
      {53, false, one}, {54, false, {}},  {22, true, {}},   {47, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << (c.male ? ", a man" : ", a woman"));
    EnterAt(c.step, c.male);
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_magazine");
    Wait({.seconds = 1});
    Arrows arrows;
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.content == "image/ui/guide/guide_down_arrows") {
        arrows.emplace_back(thing.spot.layer, thing.spot.x, thing.spot.y);
      }
    }
    EXPECT_EQ(arrows, c.arrows);
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
