// The bonus pop-up: each kind of entry with its picture, its words and its marks, and the list shown one at a time.
#include "client/reward/windows.h"
#include "core/avatar/avatar.h"
#include "core/item/item.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class Bonuses : public Journey {
 protected:
  void SetUp() override {
    Login(PastGuideSave());
    ui().CloseOtherWindow();
  }
  bool Shows(std::string_view control) const { return At(UI_BONUS, control).IsVisible(); }
  // The stars on show, of the row of seven and of the row of six.
  std::pair<int, int> Stars(std::string_view single = "ImgStarSingle", std::string_view twin = "ImgStarDouble") const {
    int singles = 0, twins = 0;
    for (int star = 1; star <= 7; ++star) singles += Shows(Text(single, star));
    for (int star = 1; star <= 6; ++star) twins += Shows(Text(twin, star));
    return {singles, twins};
  }
};

TEST_F(Bonuses, EachAmountHasItsPictureAndItsWord) {
  struct Case {
    BonusType type;
    std::string icon, text;
  };
  for (const Case& c : std::vector<Case>{{BonusType::Money1, "money1", "现金 ×120"},
                                         {BonusType::Money2, "money2", "钻石 ×120"},
                                         {BonusType::Energy, "energy", "体力 ×120"},
                                         {BonusType::Fame, "fame", "名望 ×120"},
                                         {BonusType::Exp, "exp", "经验 ×120"},
                                         {BonusType::Fans, "fans", "粉丝 ×120"}}) {
    SCOPED_TRACE(c.text);
    Open(UI_BONUS, {{AmountBonus(c.type, 120)}});
    ASSERT_TRUE(IsOpen(UI_BONUS));
    EXPECT_EQ(At(UI_BONUS, "ImgBonus_Icon").Content(), Text("image/ui/common/", c.icon, "_reward_size_2"));
    EXPECT_EQ(TextOf(UI_BONUS, "TxtBonus"), c.text);
    EXPECT_FALSE(Shows("AvtBonus_Avatar"));
    EXPECT_FALSE(Shows("ImgNewCostume"));
    ui().CloseWindow(UI_BONUS);
  }
  Open(UI_BONUS, {{{.type = BonusType::Custom, .image = "image/ui/guild/img_red_packets_hl", .title = "学院红包"}}});
  EXPECT_EQ(At(UI_BONUS, "ImgBonus_Icon").Content(), "image/ui/guild/img_red_packets_hl");
  EXPECT_EQ(TextOf(UI_BONUS, "TxtBonus"), "学院红包");
  EXPECT_FALSE(Shows("AvtBonus_Avatar"));
}

// A costume shows as a figure with the new-costume tip; its grade lights the background above 3 (pink) and above 5
// (gold), and its stars stand on the row of seven when odd, of six when even.
TEST_F(Bonuses, ACostumeShowsItsFigureItsTipItsLightAndItsStars) {
  struct Case {
    int costume;
    std::string name;
    std::string light;  // empty: none
    std::pair<int, int> stars;
  };
  for (const Case& c :
       std::vector<Case>{{310004, "星空眼妆", "", {3, 0}},
                         {100015, "经典小黑裙", "image/ui/item/item_reward_light_pink_white", {0, 4}},
                         {100114, "心动之约礼服", "image/ui/item/item_reward_light_pink_white", {5, 0}},
                         {190010, "高定水晶礼服", "image/ui/item/item_reward_light_gold_white", {0, 6}}}) {
    SCOPED_TRACE(c.name);
    Open(UI_BONUS, {{CostumeBonus(c.costume)}});
    EXPECT_EQ(TextOf(UI_BONUS, "TxtBonus"), c.name);
    EXPECT_TRUE(Shows("AvtBonus_Avatar"));
    EXPECT_FALSE(Shows("ImgBonus_Icon"));
    EXPECT_TRUE(Shows("ImgNewCostume"));
    EXPECT_EQ(At(UI_BONUS, "ImgNewCostume").Content(), "image/ui/item/new_costume_tips");
    EXPECT_EQ(Shows("ImgBonus_Bg"), !c.light.empty());
    if (!c.light.empty()) EXPECT_EQ(At(UI_BONUS, "ImgBonus_Bg").Content(), c.light);
    EXPECT_EQ(Stars(), c.stars);
    EXPECT_FALSE(Shows("ImgLimit"));
    ui().CloseWindow(UI_BONUS);
  }
  BonusEntry limited = CostumeBonus(310004);
  limited.limit = true;
  Open(UI_BONUS, {{limited}});
  EXPECT_TRUE(Shows("ImgLimit"));
}

// A plain item shows its picture and its count; the entries come one at a time, and the callback after the last.
TEST_F(Bonuses, AnItemShowsItsPictureAndCountAndTheListGoesOnToItsEnd) {
  const core::ItemSetting& drink = *core().Get<core::Item>().GetItemSetting(301);
  int ended = 0;
  Open(UI_BONUS, {{ItemBonus(301, 2), AmountBonus(BonusType::Money2, 5)}, [&ended] { ++ended; }});
  EXPECT_EQ(At(UI_BONUS, "ImgBonus_Icon").Content(), drink.pic + "_size_2");
  EXPECT_EQ(TextOf(UI_BONUS, "TxtBonus"), Text(drink.name, " ×2"));
  EXPECT_FALSE(Shows("AvtBonus_Avatar"));
  EXPECT_FALSE(Shows("ImgNewCostume"));
  Tap("BtnContinue");
  ASSERT_TRUE(IsOpen(UI_BONUS));
  EXPECT_EQ(TextOf(UI_BONUS, "TxtBonus"), "钻石 ×5");
  EXPECT_EQ(ended, 0);
  Tap("BtnContinue");
  EXPECT_FALSE(IsOpen(UI_BONUS));
  EXPECT_EQ(ended, 1);
}

// An item that packs a costume shows the costume's figure and name, with the count only past one, the backpack tip,
// and the marks of the item's own grade.
TEST_F(Bonuses, APackedCostumeShowsTheCostumeAndItsCountPastOne) {
  const std::string name = core().Get<core::Avatar>().GetCostumeSetting(190011)->name;
  for (const auto& [count, text] : {std::pair{1, name}, std::pair{3, name + "×3"}}) {
    SCOPED_TRACE(count);
    Open(UI_BONUS, {{ItemBonus(801, count)}});
    EXPECT_EQ(TextOf(UI_BONUS, "TxtBonus"), text);
    EXPECT_TRUE(Shows("AvtBonus_Avatar"));
    EXPECT_FALSE(Shows("ImgBonus_Icon"));
    EXPECT_EQ(At(UI_BONUS, "ImgNewCostume").Content(), "image/ui/item/deposit_knapsack_tips");
    EXPECT_EQ(Stars(), std::pair(3, 0));
    ui().CloseWindow(UI_BONUS);
  }
}

// A photo frame shows the player's rank badge with the frame laid over it, under the frame's own name.
TEST_F(Bonuses, APhotoFrameShowsTheRankBadgeUnderTheFrame) {
  Open(UI_BONUS, {{ItemBonus(909001, 1)}});
  ASSERT_TRUE(IsOpen(UI_BONUS));
  EXPECT_EQ(At(UI_BONUS, "ImgBonus_Icon").Content(),
            Text("image/ui/player/round_rank_", core().Get<core::Me>().GetBaseAttrib().nRank, "_size_1"));
  EXPECT_TRUE(Shows("ImgBonusExtra"));
  EXPECT_EQ(At(UI_BONUS, "ImgBonusExtra").Content(), "frame_starlight_size_1");
  EXPECT_EQ(TextOf(UI_BONUS, "TxtBonus"), "星光相框");
  EXPECT_FALSE(Shows("AvtBonus_Avatar"));
  EXPECT_FALSE(Shows("ImgNewCostume"));
  EXPECT_EQ(Stars(), std::pair(1, 0));
}

// Goods held already show on the draw's background with the gems they turn into instead.
TEST_F(Bonuses, GoodsHeldAlreadyShowTheGemsTheyTurnInto) {
  const core::ItemSetting& drink = *core().Get<core::Item>().GetItemSetting(301);
  const core::ItemSetting& gem = *core().Get<core::Item>().GetItemSetting(1001);
  Open(UI_BONUS, {{{.type = BonusType::ExistCostume, .id = 190010, .gem_id = 1001, .gem_count = 3}}});
  EXPECT_FALSE(Shows("ImgBg"));
  EXPECT_TRUE(Shows("ImgLotteryBg"));
  EXPECT_TRUE(Shows("AvtCostume"));
  EXPECT_FALSE(Shows("ImgItem"));
  EXPECT_EQ(TextOf(UI_BONUS, "TxtExist"), "高定水晶礼服");
  EXPECT_EQ(At(UI_BONUS, "ImgGem").Content(), gem.pic + "_size_2");
  EXPECT_EQ(TextOf(UI_BONUS, "TxtGem"), Text(gem.name, " ×3"));
  EXPECT_TRUE(Shows("ImgExistBg"));
  EXPECT_EQ(At(UI_BONUS, "ImgExistBg").Content(), "image/ui/item/item_reward_light_gold_white");
  EXPECT_EQ(Stars("ImgStarS", "ImgStarD"), std::pair(0, 6));
  ui().CloseWindow(UI_BONUS);

  Open(UI_BONUS, {{{.type = BonusType::ExistItem, .id = 301, .limit = true, .gem_id = 1001, .gem_count = 1}}});
  EXPECT_FALSE(Shows("AvtCostume"));
  EXPECT_TRUE(Shows("ImgItem"));
  EXPECT_EQ(At(UI_BONUS, "ImgItem").Content(), drink.pic + "_size_2");
  EXPECT_EQ(TextOf(UI_BONUS, "TxtExist"), drink.name);
  EXPECT_EQ(TextOf(UI_BONUS, "TxtGem"), Text(gem.name, " ×1"));
  EXPECT_TRUE(Shows("ImgLimitExist"));
}

// The opening: the background springs up, and three bursts of light turn a fifth of a round as they grow and fade, and
// then go.
TEST_F(Bonuses, TheOpeningSpringsTheBackgroundAndBurstsThreeLights) {
  struct Burst {
    std::string light;
    Number scale, opacity, grown, faded;
  };
  const Burst bursts[] = {{"ImgLight1", 0.3, 0.6, 9, 0}, {"ImgLight2", 0.2, 1, 8, 0.1}, {"ImgLight3", 0.1, 0.6, 6, 0}};
  const auto scale = [this](std::string_view control) {
    const host::Point scale = At(UI_BONUS, control).scale();
    return std::pair{scale.x, scale.y};
  };
  ui().OpenWindow(UI_BONUS, {{AmountBonus(BonusType::Money1, 120)}});
  EXPECT_EQ(scale("ImgBg"), std::pair(0.72, 0.36));
  for (const Burst& burst : bursts) {
    SCOPED_TRACE(burst.light);
    EXPECT_EQ(scale(burst.light), std::pair(burst.scale, burst.scale));
    EXPECT_EQ(At(UI_BONUS, burst.light).opacity(), burst.opacity);
    EXPECT_EQ(At(UI_BONUS, burst.light).rotation(), 0);
  }
  host.Wait(0.5);
  EXPECT_EQ(scale("ImgBg"), std::pair(1.08, 1.1));
  host.Wait(0.3);
  EXPECT_EQ(scale("ImgBg"), std::pair(1.0, 1.0));
  for (const Burst& burst : bursts) {
    SCOPED_TRACE(burst.light);
    EXPECT_EQ(scale(burst.light), std::pair(burst.grown, burst.grown));
    EXPECT_EQ(At(UI_BONUS, burst.light).opacity(), burst.faded);
    EXPECT_EQ(At(UI_BONUS, burst.light).rotation(), 72);
    EXPECT_FALSE(Shows(burst.light));
  }
}

TEST_F(Bonuses, AnEmptyListOpensNothing) {
  int ended = 0;
  Open(UI_BONUS, {{}, [&ended] { ++ended; }});
  EXPECT_FALSE(IsOpen(UI_BONUS));
  EXPECT_EQ(ended, 0);
}

}  // namespace
}  // namespace perlan::client
