// The dyeing screen opens with an empty sample frame that offers "添加服饰"; a sample chosen from the bag takes the
// frame's place with its icon, its name, its stars and its copies, and the first of its styles is the target.
#include "client/dye/windows.h"
#include "core/avatar/avatar.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

class DyeSample : public SceneJourney {
 protected:
  std::vector<std::string> Shown(const std::vector<std::string>& controls) const {
    std::vector<std::string> shown;
    for (const std::string& control : controls) {
      if (At(UI_RANSE, control).IsVisible()) shown.push_back(control);
    }
    return shown;
  }
};

TEST_F(DyeSample, AChosenSampleTakesThePlaceOfTheEmptyFrame) {
  Enter();
  GoTo("dye_factory");
  Tap("pop/310");
  ASSERT_TRUE(IsOpen(UI_RANSE));
  const std::vector<std::string> frame = {
      "imgCostumeBefore",     "imgCostumeBefore2",         "avtCostumeBefore", "btnAddCostume",
      "txtCostumeBeforeName", "ImgCostumeNameBeforeShade", "imgCostumeAfter",  "avtCostumeAfter",
      "txtCostumeAfterName",  "ImgCostumeNameAfterShade",  "txtNoCostume"};
  const std::vector<std::string> stars = {"ImgCostumeStar1", "ImgCostumeStar2", "ImgCostumeStar3", "ImgCostumeStar4",
                                          "ImgCostumeStar5", "ImgCostumeStar6", "ImgCostumeStar7"};
  EXPECT_EQ(Shown(frame),
            (std::vector<std::string>{"imgCostumeBefore", "btnAddCostume", "imgCostumeAfter", "txtNoCostume"}));
  EXPECT_EQ(Shown(stars), (std::vector<std::string>{"ImgCostumeStar1"}));
  EXPECT_EQ(TextOf(UI_RANSE, "txtCostumeCount"), "拥有0件");
  EXPECT_EQ(TextOf(UI_RANSE, "txtRanSeCost"), "未染色");

  Tap("btnAddCostume");
  ASSERT_TRUE(IsOpen(UI_RANSE_BAG));
  Tap("GrdItems/0");
  Tap("BtnFunc");
  ASSERT_FALSE(IsOpen(UI_RANSE_BAG));
  // Three stars for the sample of level 3; the target is its first style, the red one.
  EXPECT_EQ(Shown(frame),
            (std::vector<std::string>{"imgCostumeBefore", "imgCostumeBefore2", "avtCostumeBefore",
                                      "txtCostumeBeforeName", "ImgCostumeNameBeforeShade", "imgCostumeAfter",
                                      "avtCostumeAfter", "txtCostumeAfterName", "ImgCostumeNameAfterShade"}));
  EXPECT_EQ(Shown(stars), (std::vector<std::string>{"ImgCostumeStar1", "ImgCostumeStar2", "ImgCostumeStar3"}));
  EXPECT_EQ(TextOf(UI_RANSE, "txtCostumeBeforeName"), "样品纱裙");
  EXPECT_EQ(TextOf(UI_RANSE, "txtCostumeName"), "样品纱裙");
  EXPECT_EQ(TextOf(UI_RANSE, "txtCostumeAfterName"), "绯红纱裙");
  EXPECT_EQ(TextOf(UI_RANSE, "txtCostumeCount"), "拥有0件");
}

}  // namespace
}  // namespace perlan::client
