/*
 * Pins down the two lookups that decide how a costume's icon is framed: FindCropGroup, keyed by
 * sex and class, and FindShowcaseGroup, keyed by class alone. Each test holds a table of expected
 * rows, walks every class id of every row and compares the group found with the row. Each also
 * puts the same class to the other lookup and expects null, so a listed class is either cut out of
 * a figure or stood in a showcase, not both. The lookups are called directly, with no game or
 * login behind them.
 */
#include "client/avatar/icon_groups.h"

#include <gtest/gtest.h>

#include <vector>

namespace perlan::client {
namespace {

using core::PLAYER_FEMALE;
using core::PLAYER_MALE;

// One expected group: the classes of one sex that share a rectangle, given as x, y, width and
// height, and the same head models. A y below zero is valid, as in the rows of class 14.
struct Crop {
  core::Sex sex;
  std::vector<int> classes;
  host::Rect rect;
  // A row that leaves this out expects two zeros, and one that names a single model expects a zero
  // after it: {305001} stands for {305001, 0}. The order counts, since arrays compare element by
  // element.
  std::array<int, 2> models{};
};

// Every class of a sex's list is cut out of a figure by its group's rectangle, over the group's head models.
TEST(IconGroups, EachClassIsCutOutByItsGroupsRectangleOverItsHeadModels) {
  // Ids above 100 are the child's classes, a hundred above the adult's: 4, 6 and 29 become 104,
  // 106 and 129, with a rectangle and models of their own.
  const std::vector<Crop> crops = {
      {PLAYER_FEMALE, {22}, {0.245033113, 0.379790941, 0.170898438, 0.325520833}},
      {PLAYER_FEMALE, {15, 34}, {0.245033113, 0.403310105, 0.170898438, 0.325520833}},
      {PLAYER_FEMALE, {19, 32, 35}, {0.261589404, 0.364111498, 0.170898438, 0.325520833}},
      {PLAYER_FEMALE, {12, 13, 20}, {0.195364238, 0.094947735, 0.205078125, 0.390625}},
      {PLAYER_FEMALE, {14}, {0.283112583, -0.053135889, 0.13671875, 0.260416667}},
      {PLAYER_FEMALE, {25, 30, 37}, {0.399006623, 0.668118467, 0.102539063, 0.1953125}, {305001, 345001}},
      {PLAYER_FEMALE, {4, 6, 29}, {0.389072848, 0.658536585, 0.102539063, 0.1953125}, {305001}},
      {PLAYER_FEMALE, {26}, {0.215231788, 0.433797909, 0.13671875, 0.260416667}},
      {PLAYER_FEMALE, {33}, {0.546357616, 0.302264808, 0.13671875, 0.260416667}},
      {PLAYER_FEMALE, {1, 36}, {0.221854305, 0.47728223, 0.187988281, 0.358072917}},
      {PLAYER_FEMALE, {2}, {0.36589404, 0.664634146, 0.102539063, 0.1953125}},
      {PLAYER_FEMALE, {122}, {0.245033113, 0.379790941, 0.170898438, 0.325520833}},
      {PLAYER_FEMALE, {115, 134}, {0.322847682119205, 0.227351916376307, 0.1025390625, 0.1953125}},
      {PLAYER_FEMALE, {119, 132, 135}, {0.322847682119205, 0.227351916376307, 0.1025390625, 0.1953125}},
      {PLAYER_FEMALE, {112, 113, 120}, {0.332781456953642, 0.130662020905923, 0.1025390625, 0.1953125}},
      {PLAYER_FEMALE, {114}, {0.355960264900662, -0.0618466898954704, 0.1025390625, 0.1953125}},
      {PLAYER_FEMALE,
       {125, 130, 137},
       {0.314569536423841, 0.390243902439024, 0.1025390625, 0.1953125},
       {345002, 305002}},
      {PLAYER_FEMALE, {104, 106, 129}, {0.324503311258278, 0.326655052264808, 0.1025390625, 0.1953125}, {345002}},
      {PLAYER_FEMALE, {126}, {0.198675496688742, 0.0879790940766551, 0.1025390625, 0.1953125}},
      {PLAYER_FEMALE, {133}, {0.198675496688742, 0.0879790940766551, 0.1025390625, 0.1953125}},
      {PLAYER_FEMALE, {136}, {0.221854305, 0.47728223, 0.187988281, 0.358072917}},
      {PLAYER_MALE, {22}, {0.125, 0.42578125, 0.1640625, 0.3125}},
      {PLAYER_MALE, {15, 34}, {0.2109489051094891, 0.4169921875, 0.18798828125, 0.358072916666667}},
      {PLAYER_MALE, {19, 32, 35}, {0.23912408759124088, 0.33984375, 0.205078125, 0.390625}},
      {PLAYER_MALE, {12, 13, 20}, {0.229017857, 0.12109375, 0.205078125, 0.390625}},
      {PLAYER_MALE, {14}, {0.362946429, -0.05, 0.125488281, 0.240885417}},
      {PLAYER_MALE, {29}, {0.389072848, 0.658536585, 0.102539063, 0.1953125}, {541501}},
      {PLAYER_MALE, {26}, {0.215231788, 0.433797909, 0.13671875, 0.260416667}},
      {PLAYER_MALE, {33}, {0.546357616, 0.302264808, 0.13671875, 0.260416667}},
      {PLAYER_MALE, {1, 36}, {0.244755245, 0.465517241, 0.187988281, 0.358072917}},
      {PLAYER_MALE, {25, 30, 37}, {0.460268, 0.702695, 0.083008, 0.158203}, {541501}},
      {PLAYER_MALE, {122}, {0.125, 0.42578125, 0.1640625, 0.3125}},
      {PLAYER_MALE, {115, 134}, {0.372516556291391, 0.21602787456446, 0.1025390625, 0.1953125}},
      {PLAYER_MALE, {119, 132, 135}, {0.379139072847682, 0.205574912891986, 0.1025390625, 0.1953125}},
      {PLAYER_MALE, {112, 113, 120}, {0.365894039735099, 0.0940766550522648, 0.1025390625, 0.1953125}},
      {PLAYER_MALE, {114}, {0.355960264900662, -0.0618466898954704, 0.1025390625, 0.1953125}},
      {PLAYER_MALE, {125, 130, 137}, {0.380794701986755, 0.381533101045296, 0.1025390625, 0.1953125}, {345003, 541502}},
      {PLAYER_MALE, {104, 106, 129}, {0.380794701986755, 0.381533101045296, 0.1025390625, 0.1953125}, {345003}},
      {PLAYER_MALE, {126}, {0.198675496688742, 0.0879790940766551, 0.1025390625, 0.1953125}},
      {PLAYER_MALE, {133}, {0.55794701986755, 0.0853658536585366, 0.1025390625, 0.1953125}},
      {PLAYER_MALE, {136}, {0.244755245, 0.465517241, 0.187988281, 0.358072917}},
  };
  for (const Crop& crop : crops) {
    for (const int classId : crop.classes) {
      // Names the sex and class in a failure, which the line number alone can't tell inside the
      // loops.
      SCOPED_TRACE(testing::Message() << "sex " << crop.sex << ", class " << classId);
      const CropGroup* group = FindCropGroup(crop.sex, classId);
      // The lines below dereference the group, so a null one has to end the test here; the classes
      // after it then go unchecked.
      ASSERT_NE(group, nullptr);
      EXPECT_EQ(group->tbRect, crop.rect);
      EXPECT_EQ(group->tbCostume, crop.models);
      EXPECT_EQ(FindShowcaseGroup(classId), nullptr) << "a cut-out class has no showcase";
    }
  }
  // A man has no group for these classes, nor anyone for a class no list holds.
  for (const int classId : {2, 4, 6}) EXPECT_EQ(FindCropGroup(PLAYER_MALE, classId), nullptr) << classId;
  EXPECT_EQ(FindCropGroup(PLAYER_FEMALE, 999), nullptr);
}

// The rings, bracelets and earrings of either age stand in the ordinary showcase, the necklaces in the other, and a
// tattoo has its picture alone.
TEST(IconGroups, JewelleryStandsInItsShowcase) {
  // For a tattoo both the image and the rectangle are absent.
  struct Showcase {
    std::vector<int> classes;
    const char* image;
    std::optional<host::Rect> rect;
  };
  // Adult and child classes share a row here, 18 with 118, unlike most crops. Classes 3 and 103
  // still expect a group, only an empty one, which differs from the null that an unlisted class
  // gets.
  const std::vector<Showcase> showcases = {
      {{18, 23, 28, 118, 123, 128},
       "image/ui/common/showcase1",
       host::Rect{0.014160156250, 0.03906250, 0.136718750, 0.2604166666666667}},
      {{24, 124}, "image/ui/common/showcase2", host::Rect{0.011718750, 0.0253906250, 0.136718750, 0.2604166666666667}},
      {{3, 103}, nullptr, std::nullopt},
  };
  for (const Showcase& showcase : showcases) {
    for (const int classId : showcase.classes) {
      SCOPED_TRACE(classId);
      const ShowcaseGroup* group = FindShowcaseGroup(classId);
      ASSERT_NE(group, nullptr);
      // A std::string can't be built from a null pointer, so null becomes empty text on both
      // sides; comparing the bare pointers would compare addresses, not paths.
      EXPECT_EQ(group->sImage ? std::string(group->sImage) : "", showcase.image ? showcase.image : "");
      // An empty optional equals only another empty one, so a tattoo's group must have no
      // rectangle at all.
      EXPECT_EQ(group->tbRectS, showcase.rect);
      // The crop lookup depends on sex while the showcase one doesn't, so both sexes are asked.
      EXPECT_EQ(FindCropGroup(PLAYER_FEMALE, classId), nullptr);
      EXPECT_EQ(FindCropGroup(PLAYER_MALE, classId), nullptr);
    }
  }
  // Class 22 has a crop row for either sex, so it must find no showcase.
  EXPECT_EQ(FindShowcaseGroup(22), nullptr);
}

}  // namespace
}  // namespace perlan::client
