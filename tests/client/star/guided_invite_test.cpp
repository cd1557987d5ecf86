// The guide's flicker on the contact book's first invite button: for a woman shooting the empress's film in its
// studio, or at the restaurant while the first date's task is open.
#include "client/star/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using GuidedInvite = Journey;

// Tags of the layers in a contact cell: the flicker is a layer of its own beside the button, so
// each can be checked without the other.
constexpr int INVITE = 20;
constexpr int FLICKER = 21;
constexpr std::string_view FLICKER_IMAGE = "image/ui/guide/icon_flicker";
// Two stars she has met.
constexpr std::string_view STARS =
    R"("star": [{"id": 1, "favor_lv": 4, "favor": 90}, {"id": 2, "favor_lv": 2, "favor": 10}])";

TEST_F(GuidedInvite, TheFirstInviteButtonFlickersOnlyWhereTheGuideLeadsAWoman) {
  // This and FIRST_DATE are bare JSON members without outer braces, because the loop pastes them
  // into a larger object.
  constexpr std::string_view EMPRESS_JOB = R"("job": {"current": {"id": 53, "script": [1, 2]}})";
  constexpr std::string_view FIRST_DATE = R"("task": {"list": [{"id": 139, "active": true, "sub": [{"id": 1}]}]})";
  // Each case that shows no flicker departs in one condition from a case that does: the sex (1 is
  // a woman, 2 a man), the scene, the job, or the state of task 139, which must be active with a
  // step left.
  const struct {
    std::string_view name;
    std::string_view scene;
    int sex;
    // Must hold at least one member, since a comma is written before it; the case without a job
    // therefore passes an energy value.
    std::string save;
    bool flickers;
  } cases[] = {
      {"the empress's shoot", "studio_the_empress", 1, std::string(EMPRESS_JOB), true},
      {"a man at the empress's shoot", "studio_the_empress", 2, std::string(EMPRESS_JOB), false},
      {"the empress's studio without a job", "studio_the_empress", 1, R"("base": {"energy": 100})", false},
      {"the first film's job in the empress's studio", "studio_the_empress", 1,
       R"("job": {"current": {"id": 1, "script": [1, 2]}})", false},
      {"the empress's job held in the office", "agent_office", 1, std::string(EMPRESS_JOB), false},
      {"the first date at the restaurant", "bj_restaurant", 1, std::string(FIRST_DATE), true},
      {"a man at the first date", "bj_restaurant", 2, std::string(FIRST_DATE), false},
      {"the first date with no step left", "bj_restaurant", 1,
       R"("task": {"list": [{"id": 139, "active": true, "sub": []}]})", false},
      {"the first date not yet begun", "bj_restaurant", 1,
       R"("task": {"list": [{"id": 139, "count": 1, "sub": [{"id": 1}]}]})", false},
      {"the first date's task held in the office", "agent_office", 1, std::string(FIRST_DATE), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // For the first date this gives {"scene": "bj_restaurant", "sex": 1, "star": [...], "task":
    // {...}}.
    Login(PastGuideSave(Text(R"({"scene": ")", c.scene, R"(", "sex": )", c.sex, ", ", STARS, ", ", c.save, "}")));
    Wait({.seconds = 5});
    ui().CloseOtherWindow();
    // The callback makes this a book to invite from. Without one the cells have no invite button,
    // as the next test shows.
    Open(UI_STARCONTACT, {.fnBtnCallback = [](const StarContact&) { return true; }});
    ASSERT_TRUE(IsOpen(UI_STARCONTACT));
    const standin::Control& rows = At(UI_STARCONTACT, "TbvStarList");
    ASSERT_GE(Count(rows.Cells()), 2) << Screen();
    EXPECT_EQ(rows.Layer(0, INVITE).Words(), "邀请");
    EXPECT_EQ(rows.Layer(1, INVITE).Words(), "邀请");
    EXPECT_EQ(rows.Layer(0, FLICKER).Picture(), c.flickers ? FLICKER_IMAGE : "");
    EXPECT_EQ(rows.Layer(1, FLICKER).Picture(), "") << "the first button alone";
    // Ends this case's session, as the next pass logs in with a save of its own.
    Logout();
  }
}

// Opened to browse, not to invite, the book shows no invite button and so no flicker, even at the shoot.
TEST_F(GuidedInvite, ABookOpenedToBrowseHasNoInviteToFlicker) {
  // Scene and job are those of the first case above, but Open gets no callback here.
  Login(PastGuideSave(
      Text(R"({"scene": "studio_the_empress", )", STARS, R"(, "job": {"current": {"id": 53, "script": [1, 2]}}})")));
  Wait({.seconds = 5});
  ui().CloseOtherWindow();
  Open(UI_STARCONTACT);
  ASSERT_TRUE(IsOpen(UI_STARCONTACT));
  const standin::Control& rows = At(UI_STARCONTACT, "TbvStarList");
  // The empty texts expected below would prove nothing in a book without rows, so the rows are
  // counted first.
  ASSERT_GE(Count(rows.Cells()), 2);
  EXPECT_EQ(rows.Layer(0, INVITE).Words(), "");
  EXPECT_EQ(rows.Layer(0, FLICKER).Picture(), "");
}

}  // namespace
}  // namespace perlan::client
