#include "client/avatar/dressing.h"
#include "client/avatar/windows.h"
#include "client/guide/windows.h"
#include "client/ibshop/windows.h"
#include "client/scene/scene.h"
#include "core/avatar/avatar.h"
#include "core/estimate/record.h"
#include "core/me/me.h"

namespace perlan::client {
namespace {

constexpr int LONG_CURLS = 340002;   // a hair of 100 cash, and the guide's
constexpr int SHORT_HAIR = 340001;   // a hair that costs nothing
constexpr int TANGO_DRESS = 190016;  // for the dancing pose only
constexpr int DANCING_BODY = 290031;

class MakeUpRoom : public Dressing {
 protected:
  void Search(std::string_view word) {
    Tap("BtnInputName");
    Type(word);
  }

  bool Shows(std::string_view control) const { return At(UI_AVATARDIY, control).IsVisible(); }
  std::string Name() const { return TextOf(UI_AVATARDIY, "TxtName"); }
  std::string Figure() const { return At(UI_AVATARDIY, "AvtTry").Content(); }
};

TEST_F(MakeUpRoom, AHairIsPaidForOnLeavingAndWorn) {
  Enter(PastGuideSave());
  const Number cash = base().nMoney1;
  Open(UI_AVATARDIY);
  Tap("GrdHairStyle/2");
  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "你需要支付100现金购买身上的装扮，或者卸妆离开。");
  Tap("立即购买");
  EXPECT_FALSE(IsOpen(UI_AVATARDIY));
  EXPECT_EQ(cash - base().nMoney1, 100);
  Sync();
  EXPECT_THAT(core().Get<core::Me>().GetWearing(), testing::Contains(LONG_CURLS));
}

// A hair not owned that the room opens with is sold at its row's price on leaving.
// Leaving with the hair paid for, the player's figure in the scene wears it at once.
TEST_F(MakeUpRoom, TheFigureInTheSceneWearsTheHairPaidForAtOnce) {
  Enter(PastGuideSave());
  const auto sceneFigure = [this] {
    const auto player = game().Get<Scene>().GetPlayerNpc();
    return player ? standin::FigureText(host.scenes.things.at(player->figure()).parts) : "";
  };
  ASSERT_THAT(sceneFigure(), Not(HasSubstr("hairstyle_common_3/")));
  Open(UI_AVATARDIY);
  Tap("GrdHairStyle/2");
  Tap("BtnClose");
  Tap("立即购买");
  EXPECT_THAT(sceneFigure(), HasSubstr("hairstyle_common_3/"));
}

TEST_F(MakeUpRoom, AnUnownedHairItOpensWithIsPaidForOnLeaving) {
  Enter(PastGuideSave());
  const Number cash = base().nMoney1;
  Open(UI_AVATARDIY, {.tbWearing = core::WornList{290001, 300001, 310001, 330017, LONG_CURLS}});
  ASSERT_FALSE(core().Get<core::Me>().GetCostumeStatus(LONG_CURLS));
  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "你需要支付100现金购买身上的装扮，或者卸妆离开。");
  Tap("立即购买");
  EXPECT_FALSE(IsOpen(UI_AVATARDIY));
  EXPECT_EQ(cash - base().nMoney1, 100);
  EXPECT_TRUE(core().Get<core::Me>().GetCostumeStatus(LONG_CURLS));
}

// A cell says what its make-up is to the player: owned and liked, locked by level, or its price; selected and tried
// on, a piece not owned offers to be bought, any other the like button, which shoot mode leaves out. Face shapes show
// no price and are never bought from their cell.
TEST_F(MakeUpRoom, ACellShowsWhatItsMakeUpIsToThePlayer) {
  files.AppendTo("/common/avatar/costume.csv",
                 "340099,29,1,高阶卷发,hairstyle_common_3,300,,,1,40,,,,,,,,,,,,,,,,,,,\n");
  files.AppendTo("/common/avatar/diy.csv", "22,340099,,\n");
  struct Case {
    std::string word;
    int tag;
    std::string shown;  // its picture, or its words
  };
  const std::vector<Case> cases{
      {"俏皮丸子头", 0, "image/ui/avatar/costume_bg_9sprite"},
      {"俏皮丸子头", 10, "image/ui/avatar/costume_outline_9sprite"},
      {"俏皮丸子头", 16, "image/ui/avatar/costume_base_outline_9sprite"},
      {"俏皮丸子头", 3, "image/ui/common/complete_label"},
      {"俏皮丸子头", 18, "image/ui/avatar/avatar_like_icon"},
      {"俏皮丸子头", 6, ""},
      {"高阶卷发", 13, "image/ui/avatar/costume_shade_9sprite"},
      {"高阶卷发", 14, "image/ui/avatar/avatar_lock"},
      {"高阶卷发", 15, "40级"},
      {"高阶卷发", 7, ""},
      {"复古大波浪", 7, "image/ui/player/money2_size_2"},
      {"复古大波浪", 8, "50"},
      {"温柔长卷发", 7, "image/ui/player/money1_size_2"},
      {"温柔长卷发", 8, "100"},
      {"温柔长卷发", 18, ""},
  };
  for (const bool shoot : {false, true}) {
    Enter(PastGuideSave());
    OnBoth([](core::Core& side) {
      side.Get<core::Me>().AddCostume(340003);
      side.Get<core::Me>().MarkLikeCostume(340003, true);
    });
    Open(UI_AVATARDIY, {.bEstimate = shoot});
    const auto layer = [this](std::string_view grid, int cell, int tag) {
      const standin::CellLayer shown = At(UI_AVATARDIY, grid).Layer(cell, tag);
      return shown.object ? shown.Picture() + shown.Words() : "";
    };
    for (const Case& one : cases) {
      Search(one.word);
      EXPECT_EQ(layer("GrdSearch", 0, one.tag), one.shown) << one.word << " " << one.tag << " " << shoot;
    }
    Search("温柔长卷发");
    Tap("GrdSearch/0");
    EXPECT_EQ(layer("GrdSearch", 0, 2), "image/ui/avatar/buy_costume_btn购买") << shoot;
    EXPECT_EQ(layer("GrdSearch", 0, 19), "") << shoot;
    EXPECT_EQ(layer("GrdSearch", 0, 17), "image/ui/avatar/click_outline") << shoot;
    Search("俏皮丸子头");
    Tap("GrdSearch/0");
    EXPECT_EQ(layer("GrdSearch", 0, 19), shoot ? "" : "image/ui/avatar/like_costume_btn取消");
    if (!shoot) {
      Tap("GrdSearch/0/19");
      EXPECT_EQ(layer("GrdSearch", 0, 19), "image/ui/avatar/like_costume_btn收藏");
      EXPECT_EQ(layer("GrdSearch", 0, 18), "");
    }
    Tap("BtnCancel");

    Tap("PageAvatarDiy/1");
    Tap("GrdFaces/2");
    EXPECT_EQ(Name(), "娃娃脸（白皙）");
    // Outside the skins a cell shows the piece's own icon, not a figure wearing it.
    EXPECT_THAT(layer("GrdFaces", 2, 1), AllOf(HasSubstr("face"), Not(HasSubstr("image/avatar/body/")))) << shoot;
    EXPECT_EQ(layer("GrdFaces", 2, 2), "") << shoot;
    EXPECT_EQ(layer("GrdFaces", 2, 6), "") << shoot;
    EXPECT_EQ(layer("GrdFaces", 2, 19), shoot ? "" : "image/ui/avatar/like_costume_btn收藏");
    Tap("BtnEyes");
    EXPECT_EQ(layer("GrdFaces", 0, 3), "image/ui/common/complete_label") << "the eyes worn, not a face shape" << shoot;
    ui().CloseWindow(UI_AVATARDIY);
    Settle();
    if (IsOpen(UI_MSGBOX)) Tap("卸妆离开");
  }
}

// Giving back the worn look drops the choice: no piece is named or framed any more.
TEST_F(MakeUpRoom, RecoveringTheWornLookDropsTheChoice) {
  Enter(PastGuideSave());
  Open(UI_AVATARDIY);
  Tap("GrdHairStyle/2");
  ASSERT_NE(Name(), "");
  ASSERT_EQ(At(UI_AVATARDIY, "GrdHairStyle").Layer(2, 17).Picture(), "image/ui/avatar/click_outline");
  Tap("BtnUndress");
  EXPECT_EQ(Name(), "");
  EXPECT_FALSE(At(UI_AVATARDIY, "GrdHairStyle").Layer(2, 17).object);
  EXPECT_THAT(Figure(), Not(HasSubstr("hairstyle_common_3")));
}

// A piece not owned is tried on from the player's own level, and stays locked one level above it.
TEST_F(MakeUpRoom, APieceIsTriedOnFromThePlayersLevel) {
  files.AppendTo("/common/avatar/costume.csv",
                 "340098,29,1,同级卷发,hairstyle_common_3,300,,,1,30,,,,,,,,,,,,,,,,,,,\n"
                 "340097,29,1,高级卷发,hairstyle_common_3,300,,,1,31,,,,,,,,,,,,,,,,,,,\n");
  files.AppendTo("/common/avatar/diy.csv", "22,340098,,\n23,340097,,\n");
  Enter(PastGuideSave());
  ASSERT_EQ(base().nLevel, 30);
  Open(UI_AVATARDIY);
  for (const auto& [word, tried] : {std::pair{"同级卷发", true}, {"高级卷发", false}}) {
    Search(word);
    Tap("GrdSearch/0");
    EXPECT_EQ(Name(), tried ? word : "") << word;
    Tap("BtnCancel");
  }
}

// The starter edition hides the hairs of the full game behind an outline until they are owned: those the player may
// wear from the upgrade's level on, not the one just below it.
TEST_F(MakeUpRoom, TheStarterEditionOutlinesTheHairsOfTheFullGame) {
  files.AppendTo("/common/avatar/costume.csv",
                 "340098,29,1,进阶卷发,hairstyle_common_3,300,,,1,15,,,,,,,,,,,,,,,,,,,\n"
                 "340097,29,1,入门卷发,hairstyle_common_3,300,,,1,14,,,,,,,,,,,,,,,,,,,\n");
  files.AppendTo("/common/avatar/diy.csv", "22,340098,,\n23,340097,,\n");
  host.app.data.bStarterEdition = true;
  Enter(PastGuideSave());
  ASSERT_TRUE(game().Get<Client>().IsStarterEdition());
  Open(UI_AVATARDIY);
  const auto icon = [this](std::string_view word) {
    Search(word);
    return At(UI_AVATARDIY, "GrdSearch").Layer(0, 1).Picture();
  };
  EXPECT_THAT(icon("进阶卷发"), HasSubstr("image/avatar/hairstyle/hairstyle_common_14/outline"));
  EXPECT_THAT(icon("入门卷发"), AllOf(HasSubstr("hairstyle_common_3"), Not(HasSubstr("outline"))));
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddCostume(340098); });
  EXPECT_THAT(icon("进阶卷发"), AllOf(HasSubstr("hairstyle_common_3"), Not(HasSubstr("outline"))));
}

// During a shoot that was shot before, the room offers the best outfit of the last time and puts it on, hair and all.
TEST_F(MakeUpRoom, DuringAShootShotBeforeTheBestOutfitIsPutOnAgain) {
  Enter(PastGuideSave(R"({"estimate": {"current": {"id": 1},
                                       "history": [{"id": 1, "star": 3, "costume": [290001, 190004, 340002]}]}})"));
  Open(UI_AVATARDIY, {.bEstimate = true});
  ASSERT_TRUE(Shows("BtnLastBest"));
  const auto outline = [this] { return At(UI_AVATARDIY, "GrdHairStyle").Layer(2, 17).Picture(); };
  EXPECT_THAT(Figure(), Not(HasSubstr("hairstyle_common_3/")));
  EXPECT_EQ(outline(), "");
  Tap("BtnLastBest");
  EXPECT_THAT(Figure(), AllOf(HasSubstr("hairstyle_common_3/"), HasSubstr("suit_common_10")));
  EXPECT_EQ(outline(), "image/ui/avatar/wear_outline") << "the page marks the hair worn";
}

// In the special suit, a touch on a piece first takes the player back to what she wore before the suit, then tries the
// piece on that.
TEST_F(MakeUpRoom, ATouchInTheSpecialSuitGoesBackToTheLastOutfitFirst) {
  Enter(FullSave());
  const core::WornList before = core().Get<core::Me>().GetWearing();
  const core::WornList suit = core().Get<core::Me>().GetCostumeSpecialSet(1)->tbCostume;
  OnBoth([&suit](core::Core& side) { side.Get<core::Me>().SetWearing(suit); });
  const auto picture = [this](int id) { return core().Get<core::Avatar>().GetCostumeSetting(id)->picture; };
  Open(UI_AVATARDIY);
  ASSERT_THAT(Figure(), HasSubstr(picture(190019)));
  Tap("GrdHairStyle/2");
  EXPECT_EQ(Name(), "温柔长卷发");
  EXPECT_THAT(Figure(), AllOf(Not(HasSubstr(picture(190019))), HasSubstr(picture(before.front())),
                              HasSubstr("hairstyle_common_3/")));
}

// Dressing for a shoot, the room hands its outfit to the wardrobe: paid for, with what was bought; given up, without
// it. Nothing of it is worn.
TEST_F(MakeUpRoom, ForAShootTheOutfitGoesOnToTheWardrobeAndIsNeverWorn) {
  Enter(PastGuideSave());
  const std::vector<int> worn = core().Get<core::Me>().GetWearing();
  const auto tryCurls = [this] {
    Open(UI_AVATARDIY, {.bEstimate = true});
    EXPECT_TRUE(Shows("BtnRecover"));
    EXPECT_FALSE(Shows("BtnUndress"));
    Search("温柔长卷发");
    Tap("GrdSearch/0");
    Tap("BtnDressUp");
    EXPECT_EQ(BoxText(), "你需要支付100现金购买身上的装扮，或者卸妆离开。");
  };
  tryCurls();
  Tap("继续打扮");
  EXPECT_TRUE(IsOpen(UI_AVATARDIY));
  Tap("BtnDressUp");
  Tap("卸妆离开");
  EXPECT_FALSE(IsOpen(UI_AVATARDIY));
  ASSERT_TRUE(IsOpen(UI_AVATAR));
  EXPECT_TRUE(At(UI_AVATAR, "BtnReady").IsVisible());
  EXPECT_THAT(At(UI_AVATAR, "AvtTry").Content(), Not(HasSubstr("hairstyle_common_3/")));
  EXPECT_FALSE(core().Get<core::Me>().GetCostumeStatus(LONG_CURLS));
  ui().CloseWindow(UI_AVATAR);
  Settle();

  tryCurls();
  Tap("立即购买");
  EXPECT_TRUE(core().Get<core::Me>().GetCostumeStatus(LONG_CURLS));
  ASSERT_TRUE(IsOpen(UI_AVATAR));
  EXPECT_THAT(At(UI_AVATAR, "AvtTry").Content(), HasSubstr("hairstyle_common_3/"));
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_AVATAR));
  Sync();
  EXPECT_EQ(core().Get<core::Me>().GetWearing(), worn);
}

// Ready for the shoot, the make-up paid for is the one shot, and the scene's figure wears it at once; given up, the
// shoot takes the worn look.
TEST_F(MakeUpRoom, TheShootTakesTheMakeUpPaidForOrTheWornLook) {
  const Value shooting = PastGuideSave(R"({"estimate": {"current": {"id": 1}}})");
  const auto sceneFigure = [this] {
    const auto player = game().Get<Scene>().GetPlayerNpc();
    return player ? standin::FigureText(host.scenes.things.at(player->figure()).parts) : "";
  };
  const auto shot = [this] {
    const core::EstimateShoot* shoot = core().Get<core::Me>().GetCurrentEstimate();
    return shoot && shoot->tbWearing ? *shoot->tbWearing : core::WornList{};
  };
  for (const bool pay : {true, false}) {
    SCOPED_TRACE(pay ? "paid" : "given up");
    Enter(shooting);
    const core::WornList worn = core().Get<core::Me>().GetWearing();
    Open(UI_AVATARDIY, {.bEstimate = true});
    Search("温柔长卷发");
    Tap("GrdSearch/0");
    Tap("BtnReady");
    Tap(pay ? "立即购买" : "卸妆离开");
    EXPECT_FALSE(IsOpen(UI_AVATARDIY));
    EXPECT_EQ(Contains(shot(), LONG_CURLS), pay);
    if (!pay) EXPECT_TRUE(core::Avatar::CompareCostumeList(shot(), worn));
    EXPECT_EQ(sceneFigure().find("hairstyle_common_3/") != std::string::npos, pay);
  }
}

// The hair page lists the liked first, then the owned, the last acquired first, then the rest by level and row; a new
// piece is marked until touched, one above the player's level can't be tried on, and the face shape's own filter
// pressed again changes nothing.
TEST_F(MakeUpRoom, TheHairPageListsTheOwnedFirstThenByLevel) {
  files.AppendTo("/common/avatar/costume.csv",
                 "340099,29,1,高阶卷发,hairstyle_common_3,300,,,1,40,,,,,,,,,,,,,,,,,,,\n");
  files.AppendTo("/common/avatar/diy.csv", "22,340099,,\n");
  Enter(PastGuideSave());
  OnBoth([](core::Core& side) {
    side.Get<core::Me>().AddCostume(340003);
    side.Get<core::Me>().MarkLikeCostume(348012, true);
  });
  ui().SaveNewCostume({}, {.avatar_level = 30, .diy_level = 2});
  Open(UI_AVATARDIY);
  const std::vector<std::string> order{"清爽马尾", "俏皮丸子头", "齐肩短发", "温柔长卷发", "空气刘海", "复古大波浪"};
  const standin::Control& hair = At(UI_AVATARDIY, "GrdHairStyle");
  EXPECT_EQ(hair.Layer(5, 21).Picture(), "image/ui/common/remind_new_icon");
  std::vector<std::string> names;
  for (int cell = 0; cell < Count(order); ++cell) {
    Tap(Text("GrdHairStyle/", cell));
    names.push_back(Name());
  }
  EXPECT_EQ(names, order);
  EXPECT_FALSE(hair.Layer(5, 21).object) << "seen once touched";
  Tap("GrdHairStyle/6");
  EXPECT_EQ(Name(), "复古大波浪") << "高阶卷发 is above her level";
  EXPECT_FALSE(ui().CheckNewCostume(340099)) << "nor is it seen: it is new when she reaches its level";
  EXPECT_THAT(Figure(), AllOf(HasSubstr("hairstyle_common_5/"), Not(HasSubstr("hairstyle_common_3/"))));

  Tap("PageAvatarDiy/1");
  Tap("GrdFaces/1");
  const std::string face = Name();
  ASSERT_NE(face, "");
  Tap("BtnFace");
  EXPECT_EQ(Name(), face);
}

// During the guide its hair stands before the other owned pieces, once; past it the last acquired comes first.
TEST_F(MakeUpRoom, DuringTheGuideItsHairComesFirst) {
  Enter(PastGuideSave());
  OnBoth([](core::Core& side) {
    side.Get<core::Me>().AddCostume(LONG_CURLS);
    side.Get<core::Me>().AddCostume(SHORT_HAIR);
  });
  const auto firstTwo = [this] {
    std::vector<std::string> names;
    for (const char* cell : {"GrdHairStyle/0", "GrdHairStyle/1"}) {
      Tap(cell);
      names.push_back(Name());
    }
    return names;
  };
  for (const int step : {30, 55}) {
    OnBoth([step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(step); });
    Open(UI_AVATARDIY);
    const std::vector<std::string> names = firstTwo();
    if (step < 40) {
      EXPECT_EQ(names[0], "温柔长卷发");
      EXPECT_NE(names[1], "温柔长卷发");
    } else {
      EXPECT_NE(names[0], "温柔长卷发");
    }
    Tap("BtnClose");
    if (IsOpen(UI_MSGBOX)) Tap("卸妆离开");
  }
}

// At the party step the guide's hair, once put on, is followed by a cover over the close button saying she is ready;
// its touch closes the room and takes the guide a step on.
TEST_F(MakeUpRoom, AtThePartyStepTheGuidesHairLeadsToTheClose) {
  Enter(PastGuideSave());
  OnBoth([](core::Core& side) {
    side.Get<core::Me>().SetGuideInfo(11);
    side.Get<core::Me>().AddCostume(LONG_CURLS);
  });
  Open(UI_AVATARDIY);
  ASSERT_TRUE(IsOpen(UI_GUIDECOVER));
  EXPECT_EQ(TextOf(UI_GUIDECOVER, "TxtTipLeft"), "点击换上这个发型");
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_EQ(Name(), "温柔长卷发");
  ASSERT_TRUE(IsOpen(UI_GUIDECOVER));
  EXPECT_EQ(TextOf(UI_GUIDECOVER, "TxtTipTopRight"), "完美，可以去参加晚宴了");
  EXPECT_EQ(At(UI_GUIDECOVER, "ImgCover").CutOut(), (host::Rect{0.934570313, 0.82421875, 0.076171875, 0.1015625}));
  EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), 11);
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER));
  EXPECT_FALSE(IsOpen(UI_AVATARDIY));
  EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), 12);
}

TEST_F(MakeUpRoom, GivingUpTheMakeUpLeavesTheOutfitAlone) {
  Enter(PastGuideSave());
  const std::vector<int> worn = core().Get<core::Me>().GetWearing();
  Open(UI_AVATARDIY);
  Tap("GrdHairStyle/2");
  Tap("BtnClose");
  Tap("卸妆离开");
  EXPECT_FALSE(IsOpen(UI_AVATARDIY));
  EXPECT_EQ(core().Get<core::Me>().GetWearing(), worn);
  EXPECT_FALSE(core().Get<core::Me>().GetCostumeStatus(LONG_CURLS));
}

TEST_F(MakeUpRoom, FiltersAndTheShowAllButtonChooseWhatIsListed) {
  Enter();
  Open(UI_AVATARDIY);
  EXPECT_FALSE(At(UI_AVATARDIY, "BtnFace").IsVisible());
  Tap("GrdHairStyle/0");
  EXPECT_EQ(TextOf(UI_AVATARDIY, "TxtName"), "清爽马尾");
  Tap("BtnShowPart");
  Tap("GrdHairStyle/0");
  EXPECT_EQ(TextOf(UI_AVATARDIY, "TxtName"), "齐肩短发");
  Tap("BtnShowPart");

  Tap("PageAvatarDiy/1");
  EXPECT_TRUE(At(UI_AVATARDIY, "ImgArrowFace").IsVisible());
  EXPECT_FALSE(At(UI_AVATARDIY, "BtnInputName").IsVisible());
  Tap("BtnEyes");
  EXPECT_TRUE(At(UI_AVATARDIY, "ImgArrowEye").IsVisible());
  EXPECT_FALSE(At(UI_AVATARDIY, "ImgArrowFace").IsVisible());
  Tap("GrdFaces/0");
  EXPECT_THAT(TextOf(UI_AVATARDIY, "TxtName"), Not(testing::IsEmpty()));
  Tap("PageAvatarDiy/2");
  EXPECT_FALSE(At(UI_AVATARDIY, "BtnEyes").IsVisible());
  EXPECT_FALSE(CanTap("GrdSkin/30"));  // the skins of fixed suits are left out
}

TEST_F(MakeUpRoom, EachSearchKeepsItsWordAndABlankOneEndsIt) {
  Enter(PastGuideSave());
  game().Get<Client>().GetSystemSetting().new_costume = false;
  Open(UI_AVATARDIY);
  ASSERT_TRUE(Shows("ImgBtnHairStyles"));
  Tap("BtnShowPart");  // only what isn't owned
  Search("卷");
  EXPECT_EQ(TextOf(UI_AVATARDIY, "TxtInputName"), "卷");
  EXPECT_FALSE(Shows("ImgBtnHairStyles")) << "a search hides the tabs' new marks";
  EXPECT_FALSE(Shows("BtnShowPart"));
  Tap("GrdSearch/0");
  EXPECT_EQ(Name(), "温柔长卷发");

  Search(" 马尾 ");
  EXPECT_EQ(TextOf(UI_AVATARDIY, "TxtInputName"), "马尾");
  EXPECT_EQ(Name(), "");
  Tap("GrdSearch/0");
  EXPECT_EQ(Name(), "清爽马尾") << "owned make-up is found";
  EXPECT_FALSE(CanTap("GrdSearch/1"));

  Search("没有这种发型");
  EXPECT_FALSE(CanTap("GrdSearch/0"));
  EXPECT_FALSE(Shows("BtnShowPart"));

  Search("  ");
  EXPECT_EQ(TextOf(UI_AVATARDIY, "TxtInputName"), "");
  EXPECT_FALSE(CanTap("GrdSearch/0"));
  EXPECT_TRUE(Shows("BtnShowPart"));
  Tap("GrdHairStyle/1");
  EXPECT_EQ(Name(), "温柔长卷发");
}

// Cancelling a search forgets its word: the same word typed again searches again.
TEST_F(MakeUpRoom, TheSameWordSearchesAgainAfterACancel) {
  Enter(PastGuideSave());
  Open(UI_AVATARDIY);
  for (int search = 0; search < 2; ++search) {
    Search("卷");
    EXPECT_TRUE(CanTap("GrdSearch/0")) << search;
    Tap("BtnCancel");
    EXPECT_FALSE(CanTap("GrdSearch/0")) << search;
    EXPECT_EQ(TextOf(UI_AVATARDIY, "TxtInputName"), "");
  }
}

TEST_F(MakeUpRoom, APieceBoughtFromTheSearchIsMarkedOwnedThere) {
  Enter(PastGuideSave());
  Open(UI_AVATARDIY);
  Search("卷");
  Tap("GrdSearch/0");
  Tap("GrdSearch/0/2");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(BoxText(), "是否愿意花费100现金购买此件外形装扮，也可使用贵宾券享受更多折扣");
  Tap("确定");
  EXPECT_TRUE(core().Get<core::Me>().GetCostumeStatus(LONG_CURLS));
  EXPECT_THAT(Screen(), HasSubstr("<complete_label> <click_outline> (GrdSearch/0)"));
  EXPECT_FALSE(CanTap("GrdSearch/0/2"));
}

// Once the new view is closed the page is what shows: a piece bought there is marked owned on it at once.
TEST_F(MakeUpRoom, APieceBoughtFromThePageAfterTheNewViewIsMarkedOwnedThere) {
  Enter(PastGuideSave());
  ui().SaveNewCostume({}, {.avatar_level = 30, .diy_level = 4});
  Open(UI_AVATARDIY);
  Tap("BtnNewCostume");
  ASSERT_TRUE(CanTap("GrdSearch/0"));
  Tap("BtnNewCostume");
  ASSERT_FALSE(CanTap("GrdSearch/0"));
  int cell = 0;
  for (; cell < 8; ++cell) {
    Tap(Text("GrdHairStyle/", cell));
    if (Name() == "温柔长卷发") break;
  }
  ASSERT_EQ(Name(), "温柔长卷发");
  Tap(Text("GrdHairStyle/", cell, "/2"));
  Tap("确定");
  ASSERT_TRUE(core().Get<core::Me>().GetCostumeStatus(LONG_CURLS));
  EXPECT_THAT(Screen(), HasSubstr(Text("<complete_label> <click_outline> (GrdHairStyle/", cell, ")")));
  EXPECT_FALSE(CanTap(Text("GrdHairStyle/", cell, "/2")));
}

// The buy button of a free piece asks nothing and buys nothing.
TEST_F(MakeUpRoom, AFreePieceAsksNothing) {
  Enter(PastGuideSave());
  const Number cash = base().nMoney1;
  Open(UI_AVATARDIY);
  Tap("GrdHairStyle/1");
  Tap("GrdHairStyle/1/2");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  EXPECT_EQ(base().nMoney1, cash);
}

TEST_F(MakeUpRoom, TheNewViewListsWhatCameWithTheLevelsUntilItIsClosed) {
  Enter(PastGuideSave());
  ui().SaveNewCostume({}, {.avatar_level = 30, .diy_level = 4});
  Open(UI_AVATARDIY);
  Wait({.seconds = 1});
  EXPECT_TRUE(Shows("ImgNewCostume"));
  Tap("PageAvatarDiy/1");
  Tap("BtnEyes");
  EXPECT_THAT(Screen(), HasSubstr("<remind_new_icon> (GrdFaces/"));

  Tap("PageAvatarDiy/0");
  Search("卷");
  Tap("BtnNewCostume");
  EXPECT_EQ(TextOf(UI_AVATARDIY, "TxtInputName"), "") << "the search gave way";
  Wait({.seconds = 1});
  EXPECT_FALSE(Shows("ImgNewCostume"));
  EXPECT_THAT(Screen(), Not(HasSubstr("remind_new_icon")));
  Tap("GrdSearch/0");
  EXPECT_EQ(Name(), "星空眼妆");
  EXPECT_FALSE(CanTap("GrdSearch/1"));
  // The search's cancel button leaves the new view as it is.
  Tap("BtnCancel");
  EXPECT_TRUE(CanTap("GrdSearch/0"));
  EXPECT_EQ(Name(), "星空眼妆");
  EXPECT_FALSE(Shows("BtnShowPart"));

  Tap("BtnNewCostume");
  EXPECT_FALSE(CanTap("GrdSearch/0"));
  EXPECT_EQ(ui().GetNewCostumeLevel().diy_level, 30);
  Tap("BtnNewCostume");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "服饰信息");
  EXPECT_EQ(CloseBox(), "暂时没有新服饰解锁，您可以提升等级解锁更多服饰。");
  EXPECT_TRUE(Shows("BtnShowPart"));
}

TEST_F(MakeUpRoom, ASkinChangesTheFaceToItsToneAndResettingKeepsTheTone) {
  Enter(PastGuideSave());
  Open(UI_AVATARDIY);
  Tap("PageAvatarDiy/2");
  Tap("GrdSkin/1");
  EXPECT_EQ(Name(), "自然肤色");
  EXPECT_THAT(Figure(), testing::AllOf(HasSubstr("body_common_2/"), HasSubstr("face_common_2/")));
  // The figure of the make-up room stands without a shadow.
  EXPECT_THAT(Figure(), Not(HasSubstr("img_player_shadow")));
  Tap("PageAvatarDiy/1");
  EXPECT_THAT(Screen(), HasSubstr("<wear_outline> (GrdFaces/0)"));
  Tap("GrdFaces/1");
  EXPECT_EQ(Name(), "瓜子脸（自然）");
  // A face of the second row keeps its shape through every tone.
  Tap("PageAvatarDiy/2");
  for (const auto& [skin, face] : {std::pair{2, "face_common_6/"}, {0, "face_common_4/"}, {1, "face_common_5/"}}) {
    Tap(Text("GrdSkin/", skin));
    EXPECT_THAT(Figure(), HasSubstr(face)) << skin;
  }
  Tap("PageAvatarDiy/1");

  Tap("BtnUndress");
  EXPECT_EQ(Name(), "");
  EXPECT_THAT(Figure(), testing::AllOf(HasSubstr("body_common_1/"), HasSubstr("face_common_1/")));
  EXPECT_THAT(Screen(), Not(HasSubstr("wear_outline")));
  Tap("GrdFaces/0");
  EXPECT_EQ(Name(), "鹅蛋脸（自然）") << "the faces stay in the tone chosen last";
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_AVATARDIY));
  Sync();
  EXPECT_THAT(core().Get<core::Me>().GetWearing(), testing::IsSupersetOf({290001, 300002}));
}

TEST_F(MakeUpRoom, ASkinOfAnotherBodyStyleIsRefusedWhileAPieceNeedsItsOwn) {
  Enter(PastGuideSave());
  OnBoth([](core::Core& side) {
    side.Get<core::Me>().AddCostume(TANGO_DRESS);
    side.Get<core::Me>().AddCostume(DANCING_BODY);
  });
  const core::WornList dancing{DANCING_BODY, 300001, 310001, 330017, 348012, TANGO_DRESS, 410001};
  Open(UI_AVATARDIY, {.tbWearing = dancing});
  Tap("PageAvatarDiy/2");
  Tap("GrdSkin/1");
  EXPECT_EQ(CloseBox(), "您当前的穿着(探戈舞裙)不可以使用“自然肤色”，请前往衣帽间切换服装。");
  EXPECT_EQ(Name(), "");
  EXPECT_THAT(Figure(), HasSubstr("body_common_31/"));
  Tap("GrdSkin/3");
  EXPECT_EQ(Name(), "白皙肤色·起舞");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
}

// A search finds each face in the tone of the player's skin: the first tone for the first body.
TEST_F(MakeUpRoom, ASearchFindsTheFacesInTheSkinsTone) {
  Enter(PastGuideSave());
  Open(UI_AVATARDIY);
  Search("鹅蛋脸");
  ASSERT_TRUE(CanTap("GrdSearch/0"));
  EXPECT_FALSE(CanTap("GrdSearch/1")) << "one cell a row";
  Tap("GrdSearch/0");
  EXPECT_EQ(Name(), "鹅蛋脸（白皙）");

  // A body of no toned row, here a boy's, reads as the first tone, and its skin page lists the skins.
  ui().CloseWindow(UI_AVATARDIY);
  Open(UI_AVATARDIY, {.tbWearing = core::WornList{500001}});
  Tap("PageAvatarDiy/2");
  EXPECT_TRUE(CanTap("GrdSkin/0"));
  Tap("PageAvatarDiy/0");
  Search("鹅蛋脸");
  ASSERT_TRUE(CanTap("GrdSearch/0"));
  EXPECT_FALSE(CanTap("GrdSearch/1"));
  Tap("GrdSearch/0");
  EXPECT_EQ(Name(), "鹅蛋脸（白皙）");
}

// A VIP's discount strikes the list price through beside the price she pays; the outfit editor's make-up pages show
// the list price alone.
TEST_F(MakeUpRoom, AVipsDiscountShowsBesideTheListPriceButNotInTheEditor) {
  Enter(PastGuideSave(R"({"base": {"recharge": 30000}})"));
  Open(UI_AVATARDIY);
  Search("温柔长卷发");
  EXPECT_THAT(Screen(), HasSubstr("<money1_size_2> 100 <red_line> 90"));
  ui().CloseWindow(UI_AVATARDIY);
  Settle();
  Open(UI_SUIT_AVATARDIY, {.tbWearing = core().Get<core::Me>().GetWearing(), .nSelectedPos = 1});
  Search("温柔长卷发");
  EXPECT_THAT(Screen(), HasSubstr("<money1_size_2> 100"));
  EXPECT_THAT(Screen(), Not(HasSubstr("red_line")));
}

// Short of cash, the player goes to the mall; back from it, the search shows the prices of what she now is, with
// nothing chosen.
TEST_F(MakeUpRoom, BackFromTheMallTheSearchShowsTheNewPrices) {
  Enter(PastGuideSave(R"({"base": {"money1": 50}})"));
  Open(UI_AVATARDIY);
  Search("温柔长卷发");
  EXPECT_THAT(Screen(), Not(HasSubstr("red_line")));
  Tap("GrdSearch/0");
  Tap("GrdSearch/0/2");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付失败");
  EXPECT_EQ(BoxText(), "您的现金不足，无法完成本次支付！");
  Tap("获取现金");
  ASSERT_TRUE(IsOpen(UI_IBSHOP));
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddRecharge(30000); });
  Tap("UI_IBSHOP.BtnClose");
  EXPECT_FALSE(IsOpen(UI_IBSHOP));
  while (CanTap("BtnOk")) Tap("BtnOk");  // what the new VIP level brings
  ASSERT_TRUE(IsOpen(UI_AVATARDIY));
  EXPECT_THAT(Screen(), HasSubstr("<money1_size_2> 100 <red_line> 90"));
  // The page is activated again: the hair chosen is let go, and its cell offers no purchase.
  EXPECT_EQ(Name(), "");
  EXPECT_FALSE(CanTap("GrdSearch/0/2"));
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// The skin page lists the tones that the player owns, a body of her own as much as any, but never the bodies of the
// fixed suits, though she owns them.
TEST_F(MakeUpRoom, TheSkinPageLeavesOutTheBodiesOfFixedSuits) {
  Enter();
  OnBoth([](core::Core& side) {
    for (const int body : {290028, 290029, 290030, 290004}) side.Get<core::Me>().AddCostume(body);
  });
  Open(UI_AVATARDIY);
  Tap("PageAvatarDiy/2");
  std::vector<std::string> bodies;
  for (const std::string& cell : At(UI_AVATARDIY, "GrdSkin").Cells(true)) {
    const std::size_t at = cell.find("/body/");
    bodies.push_back(at == std::string::npos ? cell : cell.substr(at + 6, cell.find('/', at + 6) - at - 6));
  }
  EXPECT_EQ(bodies, (std::vector<std::string>{"body_common_1", "body_common_2", "body_common_3", "body_common_4"}));
}

}  // namespace
}  // namespace perlan::client
