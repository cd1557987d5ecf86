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

// The opening draws its own empty frame whatever the layout shows: with every control of the layout in view, the sample
// and target sides show their base pictures only, each style slot its blank board and its button, no finished mark and
// no material; one star, no copies, and the dye button disabled with its label and price icon hidden.
TEST_F(DyeSample, TheOpeningDrawsTheEmptyFrameWhateverTheLayoutShows) {
  std::string layout = files.GetSetting("/client/ui/ranse.json").value_or("");
  ASSERT_FALSE(layout.empty());
  std::erase(layout, '-');
  files.Override("/client/ui/ranse.json", layout);
  Enter();
  GoTo("dye_factory");
  Tap("pop/310");
  ASSERT_TRUE(IsOpen(UI_RANSE));
  const std::vector<std::string> hidden = {"imgCostumeBefore2",
                                           "avtCostumeBefore",
                                           "avtCostumeAfter",
                                           "ImgCostumeNameBeforeShade",
                                           "txtCostumeBeforeName",
                                           "ImgCostumeNameAfterShade",
                                           "txtCostumeAfterName",
                                           "txtRanSe",
                                           "ImgCost"};
  EXPECT_EQ(Shown(hidden), std::vector<std::string>{});
  for (int n = 1; n <= 3; ++n) {
    EXPECT_TRUE(At(UI_RANSE, Text("imgRanSeStyle", n)).IsVisible()) << n;
    EXPECT_EQ(At(UI_RANSE, Text("imgRanSeStyle", n)).Content(), "image/ui/dye/dye_board") << n;
    EXPECT_TRUE(At(UI_RANSE, Text("btnRanSeStyle", n)).IsVisible()) << n;
    EXPECT_FALSE(At(UI_RANSE, Text("imgRanSeFinish", n)).IsVisible()) << n;
  }
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(
        Shown({Text("txtCaiLiaoName", k), Text("ImgCaiLiao", k), Text("ImgCaiLiaoKuang", k), Text("txtCaiLiao", k)}),
        std::vector<std::string>{})
        << k;
  }
  EXPECT_EQ(Shown({"ImgCostumeStar1", "ImgCostumeStar2", "ImgCostumeStar3", "ImgCostumeStar4", "ImgCostumeStar5",
                   "ImgCostumeStar6", "ImgCostumeStar7"}),
            std::vector<std::string>{"ImgCostumeStar1"});
  EXPECT_EQ(Shown({"imgCostumeBefore", "imgCostumeAfter", "btnAddCostume", "txtNoCostume"}),
            (std::vector<std::string>{"imgCostumeBefore", "imgCostumeAfter", "btnAddCostume", "txtNoCostume"}));
  EXPECT_EQ(TextOf(UI_RANSE, "txtNoCostume"), "点击上方【添加服饰】，可以进行服装染色！");
  EXPECT_EQ(TextOf(UI_RANSE, "txtCostumeCount"), "拥有0件");
  EXPECT_EQ(TextOf(UI_RANSE, "txtRanSeCost"), "未染色");
  EXPECT_THAT(Details(At(UI_RANSE, "BtnRanSe")), testing::HasSubstr("image/ui/common/btn_size_4_disable_9sprite"));
  // The designer's intimacy: level 1, none of its hundred yet.
  EXPECT_EQ(TextOf(UI_RANSE, "txtHeart"), "1");
  EXPECT_EQ(TextOf(UI_RANSE, "TxtRelation"), "0/100");
}

}  // namespace
}  // namespace perlan::client
