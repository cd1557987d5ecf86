#include "client/dye/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class DyeingIntimacyBar : public Journey {
 protected:
  void OpenWith(int level, int intimate) {
    Login(Patched(PastGuideSave(), Json(Text(R"({"npc": {"relation": [{"id": 222, "level": )", level,
                                             R"(, "intimate": )", intimate, "}]}}"))));
    ui().CloseOtherWindow();
    Open(UI_RANSE, 222);
  }
};

// The dyeing window shows the intimacy with its NPC: the relation's level, a bar filled to the intimacy over the
// level's maximum, and both numbers; a level without a maximum leaves the bar empty.
TEST_F(DyeingIntimacyBar, TheBarIsFilledToTheIntimacyOverItsLevelsMaximum) {
  struct Case {
    int level, intimate;
    const char* fill;
    const char* numbers;
  };
  for (const Case& c : {Case{2, 150, "0.5", "150/300"}, Case{1, 100, "1", "100/100"}, Case{5, 40, "0", "40/0"}}) {
    SCOPED_TRACE(c.level);
    OpenWith(c.level, c.intimate);
    EXPECT_EQ(TextOf(UI_RANSE, "txtHeart"), Text(c.level));
    EXPECT_EQ(TextOf(UI_RANSE, "PrgRelation"), c.fill);
    EXPECT_EQ(TextOf(UI_RANSE, "TxtRelation"), c.numbers);
    Logout();
  }
}

// A relation table whose level allows only one point of intimacy fills the bar with that point.
TEST_F(DyeingIntimacyBar, AMaximumOfOneIsFilledByItsPoint) {
  files.Override("/common/npc/relation.csv", "level,intimate\n1,1\n2,300\n");
  OpenWith(1, 1);
  EXPECT_EQ(TextOf(UI_RANSE, "PrgRelation"), "1");
  EXPECT_EQ(TextOf(UI_RANSE, "TxtRelation"), "1/1");
}

}  // namespace
}  // namespace perlan::client
