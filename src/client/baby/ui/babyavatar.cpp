// The child's wardrobe, for clothes, shoes, bags and accessories, and its make-up room, for hair, eyes and mouth.
#include "client/baby/ui/baby_dress_up.h"
#include "client/baby/ui/screens.h"
#include "client/ui/screen.h"

namespace perlan::client {
namespace {

// Both sexes have the same pages and classes; only the grids' names differ.
constexpr std::array<std::array<const char*, 7>, 2> GRIDS{{
    {"GrdSuitFemale", "GrdOutCoatFemale", "GrdCoatFemale", "GrdPantsFemale", "GrdShoesFemale", "GrdBagFemale",
     "GrdAccessoryFemale"},
    {"GrdSuitMale", "GrdOutCoatMale", "GrdCoatMale", "GrdPantsMale", "GrdShoesMale", "GrdBagMale", "GrdAccessoryMale"},
}};

// The seven names in a GRIDS row stand in page order, so a name's index there is also its tab's
// page number: grid[4], the shoes, goes with page 4. Moving a name within its row would put one
// page's classes into another page's grid.
std::vector<DressUpTab> WardrobeTabs(core::Sex sex) {
  const std::array<const char*, 7>& grid = GRIDS[sex == core::PLAYER_FEMALE ? 0 : 1];
  return {
      {0, 0, grid[0], {19, 119, 32, 132}, ""},
      {0, 1, grid[1], {22, 122}, ""},
      {0, 2, grid[2], {15, 115, 34, 134}, ""},
      {0, 3, grid[3], {13, 113, 20, 120, 35, 135}, ""},
      {0, 4, grid[4], {14, 114, 12, 112}, ""},
      {0, 5, grid[5], {26, 126, 33, 133}, ""},
      {0, 6, grid[6], {3, 103, 24, 124, 23, 123, 28, 128, 25, 125, 30, 130, 18, 118, 36, 136, 37, 137}, ""},
  };
}

// The second page lists classes 104 and 106 in one grid, and its two buttons each stand for one of
// them, the eyes for 104 and the mouth for 106.
std::vector<DressUpTab> MakeUpTabs() {
  return {
      {0, 0, "GrdHairStyle", {129}, ""},
      {0,
       1,
       "GrdFaces",
       {104, 106},
       "",
       std::nullopt,
       {{"BtnEyes", "ImgArrowEye", {104}}, {"BtnMouth", "ImgArrowMouth", {106}}}},
  };
}

class BabyAvatar final : public BabyDressUp {
 public:
  using BabyDressUp::BabyDressUp;

  void OnOpen(const BabyAvatarArgs& args) {
    // When this is false nothing was set up, so the pages and tabs below must stay untouched.
    if (!OpenFor(args, {.buyTitle = "支付信息",
                        .buyTail = "此件服饰",
                        .payTail = "购买服饰，或者离开。",
                        .giveUp = "宽衣离开",
                        .goOn = "继续挑选",
                        .decency = true,
                        .self = UI_BABYAVATAR,
                        .twin = UI_BABYAVATARDIY}))
      return;
    SetUpButtons("BtnMakeup");
    const bool girl = BabySex() == core::PLAYER_FEMALE;
    // The layout has a pager for either sex. The one shown must also be the one given to
    // StartWith, because WardrobeTabs names only that pager's grids.
    Hide(girl ? "PageAvatarMale" : "PageAvatarFemale");
    Show(girl ? "PageAvatarFemale" : "PageAvatarMale");
    // The saved outfit is used only when the opener gave none. An empty list counts as given and
    // opens with nothing worn.
    StartWith({.pagers = {girl ? "PageAvatarFemale" : "PageAvatarMale"}, .tabs = WardrobeTabs(BabySex())},
              args.tbBabyWearing.value_or(SavedWearing()));
    ActivatePage(0, 0);
  }
};

class BabyAvatarDiy final : public BabyDressUp {
 public:
  using BabyDressUp::BabyDressUp;

  void OnOpen(const BabyAvatarArgs& args) {
    if (!OpenFor(args, {.buyTitle = "购买信息",
                        .buyTail = "此件外形装扮",
                        .payTail = "购买身上的装扮，或者卸妆离开。",
                        .giveUp = "卸妆离开",
                        .goOn = "继续打扮",
                        .savesInPhoto = true,
                        .self = UI_BABYAVATARDIY,
                        .twin = UI_BABYAVATAR}))
      return;
    SetUpButtons("BtnDressUp");
    StartWith({.pagers = {"PageAvatarDiy"}, .tabs = MakeUpTabs(), .stripButton = false},
              args.tbBabyWearing.value_or(SavedWearing()));
    // Page 0 is hair and page 1 the face; an opener that names no page gets hair.
    ActivatePage(0, args.nPage.value_or(0));
  }
};

}  // namespace

// Each class is registered under the id that its OnOpen passes as `self`, and names the other's as
// `twin`, so an id changed here must change in both.
void RegisterBabyWardrobes(Ui& ui) {
  ui.AddClass<BabyAvatar>(UI_BABYAVATAR);
  ui.AddClass<BabyAvatarDiy>(UI_BABYAVATARDIY);
}

}  // namespace perlan::client
