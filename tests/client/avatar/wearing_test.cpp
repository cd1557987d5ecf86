#include "client/avatar/dressing.h"
#include "client/avatar/windows.h"
#include "client/scene/scene.h"

namespace perlan::client {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class OutfitViewer : public Dressing {};

TEST_F(OutfitViewer, ShowsThePiecesButNotTheFaceAndSaysWhereTheyCanBeHad) {
  Enter(PastGuideSave());
  bool reopened = false;
  Open(UI_SUIT);
  Open(UI_WEARING, {.wearing = {290001, 300001, 310001, 330017, 348012, 190002, 191000},
                    .sLastUI = UI_SUIT,
                    .fnReopen = [&reopened] { reopened = true; }});
  EXPECT_FALSE(IsOpen(UI_SUIT)) << "the viewer takes the place of its opener";
  EXPECT_TRUE(game().Get<Scene>().AreAllNpcHidden()) << "the scene's figures give way to the outfit";
  EXPECT_TRUE(At(UI_WEARING, "AvtMiddle").IsVisible());
  EXPECT_FALSE(At(UI_WEARING, "AvtLeft").IsVisible());
  EXPECT_TRUE(CanTap("GrdWearing/2"));
  EXPECT_FALSE(CanTap("GrdWearing/3"));

  const std::vector<std::pair<int, std::string>> sources{
      {0, "可以在化妆间购买"}, {1, "可以在衣帽间购买"}, {2, "可以通过会员大礼包获得"}};
  for (const auto& [cell, source] : sources) {
    Tap(Text("GrdWearing/", cell));
    Tap(Text("GrdWearing/", cell, "/6"));
    EXPECT_EQ(BoxText(), source) << cell;
    Tap("确定");
  }
  EXPECT_EQ(TextOf(UI_WEARING, "TxtName"), "跃动的红");
  Tap("BtnClose");
  EXPECT_TRUE(reopened);
  EXPECT_FALSE(game().Get<Scene>().AreAllNpcHidden());
}

// Each piece says the first place that has it, in a fixed order of places; a child's pieces carry the child's mark,
// an adult's of a star's style its mark. With one child the adult stands left of it.
TEST_F(OutfitViewer, EachPieceSaysTheFirstPlaceThatHasIt) {
  files.AppendTo("/common/avatar/costume.csv", "199994,19,1,学院纱裙,suit_common_7,,,,1,,,,,,,,,,,,,,,,,,,,\n");
  files.AppendTo("/common/guild/item_exchange.csv", ",199994,,10,,,,,\n");
  Enter(PastGuideSave());
  Open(UI_WEARING,
       {.wearing = {190020, 100114, 190017, 199994, 191002, 190009}, .baby = {{core::PLAYER_MALE, {815602, 814601}}}});
  EXPECT_TRUE(At(UI_WEARING, "AvtLeft").IsVisible());
  EXPECT_TRUE(At(UI_WEARING, "AvtRight").IsVisible());
  EXPECT_FALSE(At(UI_WEARING, "AvtMiddle").IsVisible());
  const std::vector<std::string> sources{"可以在上海·精品店的商店购买",
                                         "可以通过名人攻略（霍云深）获得",
                                         "可以在星愿兑换获得（钻石许愿）",
                                         "可以在学院商店购买",
                                         "可以通过活动获得",
                                         "可以在台北·高级定制店的商店购买",
                                         "可以在宝宝的衣帽间购买",
                                         "可以通过活动获得"};
  for (int cell = 0; cell < Count(sources); ++cell) {
    Tap(Text("GrdWearing/", cell));
    EXPECT_EQ(At(UI_WEARING, "GrdWearing").Layer(cell, 6).Words(), "出处") << cell;
    Tap(Text("GrdWearing/", cell, "/6"));
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), TextOf(UI_WEARING, "TxtName")) << cell;
    EXPECT_EQ(CloseBox(), sources[cell]) << cell;
  }
  const auto mark = [this](int cell) { return At(UI_WEARING, "GrdWearing").Layer(cell, 7).Picture(); };
  EXPECT_EQ(mark(5), "image/ui/avatar/avatar_perlan_icon");
  EXPECT_EQ(mark(6), "image/ui/avatar/avatar_boy_baby_icon");
  EXPECT_EQ(mark(0), "");
}

// Whichever of two children comes first, the girl stands left and the boy right, each in her or his own clothes.
TEST_F(OutfitViewer, TwoChildrenStandGirlLeftAndBoyRight) {
  Enter(PastGuideSave());
  const WearingBaby boy{core::PLAYER_MALE, {814601}}, girl{core::PLAYER_FEMALE, {719602}};
  for (const std::vector<WearingBaby>& babies : {std::vector{boy, girl}, std::vector{girl, boy}}) {
    SCOPED_TRACE(babies[0].sex);
    Open(UI_WEARING, {.wearing = {290001, 190002}, .baby = babies});
    for (const char* view : {"AvtLeft", "AvtMiddle", "AvtRight"}) {
      EXPECT_TRUE(At(UI_WEARING, view).IsVisible()) << view;
    }
    EXPECT_THAT(TextOf(UI_WEARING, "AvtLeft"),
                AllOf(HasSubstr("child_suit_719602"), Not(HasSubstr("child_shoes_814601"))));
    EXPECT_THAT(TextOf(UI_WEARING, "AvtRight"),
                AllOf(HasSubstr("child_shoes_814601"), Not(HasSubstr("child_suit_719602"))));
    EXPECT_TRUE(CanTap("GrdWearing/1"));
    ui().CloseWindow(UI_WEARING);
  }
}

// The starter edition has no children: the adult stands alone in the middle, and only her pieces are listed.
TEST_F(OutfitViewer, TheStarterEditionShowsNoChild) {
  host.app.data.bStarterEdition = true;
  Enter(PastGuideSave());
  ASSERT_TRUE(game().Get<Client>().IsStarterEdition());
  Open(UI_WEARING, {.wearing = {290001, 190002}, .baby = {{core::PLAYER_FEMALE, {719602}}}});
  EXPECT_TRUE(At(UI_WEARING, "AvtMiddle").IsVisible());
  EXPECT_FALSE(At(UI_WEARING, "AvtLeft").IsVisible());
  EXPECT_FALSE(At(UI_WEARING, "AvtRight").IsVisible());
  EXPECT_TRUE(CanTap("GrdWearing/0"));
  EXPECT_FALSE(CanTap("GrdWearing/1")) << "the child's dress is not listed";
}

// A piece that only an achievement gives says so; one that nothing gives comes from an event, as does a make-up that
// the make-up room lists but doesn't sell.
TEST_F(OutfitViewer, APieceOfAnAchievementSaysSoAndOneThatNothingGivesComesFromAnEvent) {
  files.AppendTo("/common/avatar/costume.csv",
                 "199991,19,1,荣誉纱裙,suit_common_7,,,,1,,,,,,,,,,,,,,,,,,,,\n"
                 "199992,19,1,无名纱裙,suit_common_7,,,,1,,,,,,,,,,,,,,,,,,,,\n"
                 "340096,34,1,非卖卷发,hairstyle_common_3,300,,,1,,,,,,,,,,,,,,,,,,,,\n");
  files.AppendTo("/common/avatar/diy.csv", "24,340096,,1\n");
  files.AppendTo("/common/achievement/achievement.csv",
                 "3,9,level,10,,,,荣誉之路,角色等级达到90级,achieve_level,,,,,,,,199991,,\n");
  Enter(PastGuideSave());
  Open(UI_WEARING, {.wearing = {199991, 199992, 340096}});
  const std::pair<std::string, std::string> sources[] = {
      {"荣誉纱裙", "可以通过成就获得"}, {"无名纱裙", "可以通过活动获得"}, {"非卖卷发", "可以通过活动获得"}};
  for (int cell = 0; cell < 3; ++cell) {
    Tap(Text("GrdWearing/", cell));
    const std::string name = TextOf(UI_WEARING, "TxtName");
    const auto found = std::ranges::find(sources, name, &std::pair<std::string, std::string>::first);
    ASSERT_NE(found, std::end(sources)) << name;
    Tap(Text("GrdWearing/", cell, "/6"));
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), name);
    EXPECT_EQ(CloseBox(), found->second) << name;
  }
}

// The academy shop's goods paid with an item, on a page of their own, are had in the academy shop as well.
TEST_F(OutfitViewer, APieceTheAcademySellsForABadgeIsHadInItsShop) {
  files.AppendTo("/common/avatar/costume.csv", "199990,19,1,徽章纱裙,suit_common_7,,,,1,,,,,,,,,,,,,,,,,,,,\n");
  files.AppendTo("/common/guild/item_exchange.csv", ",199990,,10,,,,5006,2\n");
  Enter(PastGuideSave());
  Open(UI_WEARING, {.wearing = {199990}});
  Tap("GrdWearing/0");
  Tap("GrdWearing/0/6");
  EXPECT_EQ(CloseBox(), "可以在学院商店购买");
}

// A piece that a wish only shows for sale, or whose design map it shows, names the wish; a child's buyable hairstyle
// is had in the child's dressing room.
TEST_F(OutfitViewer, AWishesShowcaseAndAChildsHairstyleSayWhereTheyAreHad) {
  files.AppendTo("/common/avatar/costume.csv",
                 "9820,19,1,橱窗纱裙,suit_common_7,,,,1,,,,,,,,,,,,,,,,,,,,\n"
                 "9821,19,1,橱窗图纸裙,suit_common_7,,,,1,,,,,,,,,,,,,,,,,,,,\n");
  files.AppendTo("/common/item/design_map.csv",
                 "9822,2,橱窗图纸裙设计图,可以制作橱窗图纸裙。,item_201,5,200,,,,1,,,9821,500,10,,,,1,4,,,,,,\n");
  files.AppendTo("/client/item/items_exhibition.csv", "1,1,9820,\n1,2,,9822\n");
  Enter(PastGuideSave());
  Open(UI_WEARING, {.wearing = {9820, 9821}, .baby = {{core::PLAYER_FEMALE, {729602}}}});
  const std::pair<std::string, std::string> sources[] = {{"橱窗纱裙", "可以在星愿购买获得（金币许愿）"},
                                                         {"橱窗图纸裙", "可以在星愿购买获得图纸制作（金币许愿）"},
                                                         {"女童丸子头", "可以在宝宝的化妆间购买"}};
  std::vector<std::string> named;
  for (int cell = 0; CanTap(Text("GrdWearing/", cell)); ++cell) {
    Tap(Text("GrdWearing/", cell));
    const std::string name = TextOf(UI_WEARING, "TxtName");
    const auto found = std::ranges::find(sources, name, &std::pair<std::string, std::string>::first);
    if (found == std::end(sources)) continue;
    named.push_back(name);
    Tap(Text("GrdWearing/", cell, "/6"));
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), name);
    EXPECT_EQ(CloseBox(), found->second) << name;
  }
  EXPECT_EQ(named.size(), std::size(sources));
}

// A piece made from a design map that a celebrity's favour brings names her.
TEST_F(OutfitViewer, APieceFromACelebritysDesignMapNamesHer) {
  files.AppendTo("/common/avatar/costume.csv", "9824,19,1,名人图纸裙,suit_common_7,,,,1,,,,,,,,,,,,,,,,,,,,\n");
  files.AppendTo("/common/item/design_map.csv",
                 "9823,2,名人图纸裙设计图,可以制作名人图纸裙。,item_201,5,200,,,,1,,,9824,500,10,,,,1,4,,,,,,\n");
  files.AppendTo("/common/date/huo_yunshen/help.csv", "4007,7,0,2,3,4,2,,20,,,9823,1,还差一件外套。,我来做。\n");
  Enter(PastGuideSave());
  Open(UI_WEARING, {.wearing = {9824}});
  Tap("GrdWearing/0");
  ASSERT_EQ(TextOf(UI_WEARING, "TxtName"), "名人图纸裙");
  Tap("GrdWearing/0/6");
  EXPECT_EQ(CloseBox(), "可以通过名人攻略（霍云深）图纸制作");
}

// A piece made from a design map says where the map is had, after any place that has the piece itself. Each cell
// frames the piece's icon; only the one selected is outlined and offers its source.
TEST_F(OutfitViewer, APieceMadeFromADesignMapSaysWhereTheMapIsHad) {
  files.AppendTo("/common/avatar/costume.csv", "199993,19,1,图纸纱裙,suit_common_7,,,,1,,,,,,,,,,,,,,,,,,,,\n");
  files.AppendTo("/common/item/design_map.csv",
                 "9201,2,图纸纱裙设计图,可以制作图纸纱裙。,item_201,5,200,,,,1,,,199993,500,10,,,,1,4,,,,,,\n");
  files.AppendTo("/common/guild/item_exchange.csv", "9201,,,10,,,,,\n");
  Enter(PastGuideSave());
  Open(UI_WEARING, {.wearing = {190015, 199993, 220003}});
  const std::pair<std::string, std::string> sources[] = {{"云锦华服", "可以在星愿兑换获得图纸制作（钻石许愿）"},
                                                         {"图纸纱裙", "可以在学院商店购买图纸制作"},
                                                         {"针织开衫", "可以在上海·精品店的商店购买"}};
  const standin::Control& grid = At(UI_WEARING, "GrdWearing");
  for (int cell = 0; cell < 3; ++cell) {
    Tap(Text("GrdWearing/", cell));
    const std::string name = TextOf(UI_WEARING, "TxtName");
    SCOPED_TRACE(name);
    const auto found = std::ranges::find(sources, name, &std::pair<std::string, std::string>::first);
    ASSERT_NE(found, std::end(sources));
    for (int other = 0; other < 3; ++other) {
      EXPECT_EQ(grid.Layer(other, 1).Picture(), "image/ui/avatar/costume_bg_9sprite");
      EXPECT_THAT(grid.Layer(other, 2).Picture(), testing::StartsWith("image/avatar/"));
      EXPECT_EQ(grid.Layer(other, 3).Picture(), "image/ui/avatar/costume_outline_9sprite");
      EXPECT_EQ(grid.Layer(other, 4).Picture(), "image/ui/avatar/costume_base_outline_9sprite");
      EXPECT_EQ(grid.Layer(other, 5).Picture(), other == cell ? "image/ui/avatar/click_outline" : "") << other;
      EXPECT_EQ(grid.Layer(other, 6).Words(), other == cell ? "出处" : "") << other;
    }
    Tap(Text("GrdWearing/", cell, "/6"));
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), name);
    EXPECT_EQ(CloseBox(), found->second);
  }
}

}  // namespace
}  // namespace perlan::client
