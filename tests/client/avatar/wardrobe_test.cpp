#include "client/avatar/dress_up.h"
#include "client/avatar/dressing.h"
#include "client/avatar/windows.h"
#include "client/baby/windows.h"
#include "client/guide/windows.h"
#include "client/ibshop/windows.h"
#include "client/item/windows.h"
#include "client/scene/scene.h"
#include "client/share/windows.h"
#include "core/avatar/avatar.h"
#include "core/estimate/record.h"
#include "core/me/me.h"
#include "standin/host/control.h"
#include "support/client/ticket_picker.h"

namespace perlan::client {
namespace {

constexpr int FLORAL_DRESS = 190002;  // 100 cash
constexpr int CANVAS_BAG = 260001;    // 200 cash
constexpr int CASH_TICKET = 112;      // 30% off cash prices

class Wardrobe : public Dressing {
 protected:
  void Search(std::string_view word) {
    Tap("BtnInputName");
    Type(word);
  }

  Number Cash() const { return base().nMoney1; }
  std::string SceneFigure() const {
    const auto player = game().Get<Scene>().GetPlayerNpc();
    return player ? standin::FigureText(host.scenes.things.at(player->figure()).parts) : "";
  }

  void PickTicketsInTheBackpack() { client::PickTicketsInTheBackpack<core::MONEY_TYPE_MONEY1, CASH_TICKET>(host); }
};

// A piece on sale at neither price asks nothing and buys nothing.
TEST_F(Wardrobe, APieceWithoutAPriceAsksNothing) {
  const std::string costumes = "/common/avatar/costume.csv";
  files.Override(costumes,
                 ReplaceAll(*files.GetSetting(costumes), "牛仔外套,coat_common_1,500,", "牛仔外套,coat_common_1,,"));
  Enter();
  const Number before = Cash();
  Open(UI_AVATAR);
  Search("牛仔外套");
  Tap("GrdSearch/0");
  Tap("GrdSearch/0/2");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  EXPECT_FALSE(core().Get<core::Me>().GetCostumeStatus(220001));
  EXPECT_EQ(Cash(), before);
}

TEST_F(Wardrobe, WhatIsTriedOnIsBoughtAndWornAfterTheNextLogin) {
  Enter(PastGuideSave(R"({"item": {"inventory": [{"id": 112, "count": 1}]}})"));
  Open(UI_AVATAR);
  Search("碎花");
  Tap("GrdSearch/0");
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtName"), "碎花连衣裙");
  Tap("GrdSearch/0/2");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(BoxText(), "是否愿意花费100现金购买此件服饰，也可使用贵宾券享受更多折扣");
  const Number before = Cash();
  PickTicketsInTheBackpack();
  Tap("贵宾券");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(BoxText(), "是否愿意花费70现金购买此件服饰（原价100现金，打7折）");
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_ITEM));
  EXPECT_TRUE(core().Get<core::Me>().GetCostumeStatus(FLORAL_DRESS));
  EXPECT_EQ(before - Cash(), 70);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(CASH_TICKET), 0);

  Tap("BtnCancel");
  Search("帆布");
  Tap("GrdSearch/0");
  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "你需要支付200现金购买身上的服饰，或者宽衣离开。");
  Tap("立即购买");
  EXPECT_FALSE(IsOpen(UI_AVATAR));
  EXPECT_EQ(before - Cash(), 270);
  // Her figure in the scene wears them at once.
  EXPECT_THAT(SceneFigure(), testing::AllOf(HasSubstr("suit_common_8"), HasSubstr("bag_common_1")));

  Relogin();
  const std::vector<int> worn = core().Get<core::Me>().GetWearing();
  EXPECT_THAT(worn, testing::IsSupersetOf({FLORAL_DRESS, CANVAS_BAG}));
}

TEST_F(Wardrobe, ASecondSearchKeepsItsWordAndABlankOneEndsIt) {
  Enter(PastGuideSave());
  Open(UI_AVATAR);
  Search("碎花");
  Search("帆布");
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtInputName"), "帆布");
  EXPECT_FALSE(At(UI_AVATAR, "ImgBtnSuit").IsVisible()) << "a search hides the tabs' marks";
  Tap("GrdSearch/0");
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtName"), "帆布单肩包");
  Search(" ");
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtInputName"), "");
  EXPECT_FALSE(CanTap("GrdSearch/0"));
  EXPECT_TRUE(At(UI_AVATAR, "BtnShowPart").IsVisible());
}

TEST_F(Wardrobe, GivingUpPutsBackTheOutfitOfTheOpeningAndAnIndecentOneIsNotLeftIn) {
  Enter(PastGuideSave());
  const std::vector<int> worn = core().Get<core::Me>().GetWearing();
  Open(UI_AVATAR);
  Search("碎花");
  Tap("GrdSearch/0");
  Tap("BtnClose");
  Tap("宽衣离开");
  EXPECT_FALSE(IsOpen(UI_AVATAR));
  EXPECT_FALSE(IsOpen(UI_SHARE)) << "closing goes nowhere";
  EXPECT_EQ(core().Get<core::Me>().GetWearing(), worn);

  // Given up on the way to the camera, the photo is taken in the opening outfit.
  Open(UI_AVATAR);
  Search("碎花");
  Tap("GrdSearch/0");
  Tap("BtnCamera");
  EXPECT_EQ(BoxText(), "你需要支付100现金购买身上的服饰，或者宽衣离开。");
  Tap("宽衣离开");
  EXPECT_FALSE(IsOpen(UI_AVATAR));
  ASSERT_TRUE(IsOpen(UI_SHARE));
  EXPECT_THAT(TextOf(UI_SHARE, "avtPlayer"), Not(HasSubstr("suit_common_8")));
  ui().CloseWindow(UI_SHARE);
  Settle();
  EXPECT_EQ(core().Get<core::Me>().GetWearing(), worn);

  Open(UI_AVATAR);
  Tap("BtnTakeOff");
  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "你不能光着脚丫出去，这会毁了你的名声");
  Tap("恢复原装");
  EXPECT_FALSE(IsOpen(UI_AVATAR));
  EXPECT_EQ(core().Get<core::Me>().GetWearing(), worn);

  // Dressed as she came, the camera takes her straight to the share, without the wardrobe behind it.
  Open(UI_AVATAR);
  Tap("BtnCamera");
  EXPECT_EQ(BoxText(), "");
  EXPECT_FALSE(IsOpen(UI_AVATAR));
  EXPECT_TRUE(IsOpen(UI_SHARE));
}

TEST_F(Wardrobe, PiecesAreShownAndChargedAtTheVipPrice) {
  Enter(PastGuideSave(R"({"base": {"recharge": 30000}})"));
  const Number diamonds = base().nMoney2 + base().nMoney3;
  const Number cash = Cash();
  Open(UI_AVATAR);
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtVipSale"), "9");
  Search("牛仔外套");
  EXPECT_THAT(Screen(), HasSubstr("<money1_size_2> 500 <red_line> 450"));
  Tap("GrdSearch/0");
  Search("钻石戒指");
  Tap("GrdSearch/0");
  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "你需要支付450现金18钻石购买身上的服饰，或者宽衣离开。");
  Tap("立即购买");
  EXPECT_FALSE(IsOpen(UI_AVATAR));
  EXPECT_EQ(cash - Cash(), 450);
  EXPECT_EQ(diamonds - base().nMoney2 - base().nMoney3, 18);
}

// The costumes owned come first, the liked ones ahead and otherwise the last acquired first; then those on sale by
// level, the guide's dress leading its level. Showing only what is not owned leaves the owned out. Also when the ids
// of what the player owns lie far apart.
TEST_F(Wardrobe, TheOwnedComeFirstThenWhatIsOnSaleByLevel) {
  constexpr int FAR_DRESS = 9000001;
  files.AppendTo("/common/avatar/costume.csv",
                 Text(FAR_DRESS, ",19,1,远方纱裙,suit_common_7,,,,1,,,,,,,,,,1,,,,,,,,,,\n"));
  for (const bool far : {false, true}) {
    Enter();
    OnBoth([far](core::Core& side) {
      for (const int dress : {190004, 190006, 190008}) side.Get<core::Me>().AddCostume(dress);
      if (far) side.Get<core::Me>().AddCostume(FAR_DRESS);
      side.Get<core::Me>().MarkLikeCostume(190006, true);
    });
    Open(UI_AVATAR);
    const auto names = [this](int count) {
      std::vector<std::string> shown;
      for (int cell = 0; cell < count; ++cell) {
        Tap(Text("GrdSuit/", cell));
        shown.push_back(TextOf(UI_AVATAR, "TxtName"));
      }
      return shown;
    };
    std::vector<std::string> owned{"酒红丝绒裙", "旗袍·青花", "海风度假裙"};
    if (far) owned.insert(owned.begin() + 1, "远方纱裙");
    const std::vector<std::string> onSale{"碎花连衣裙", "经典小黑裙", "抹胸鱼尾裙",
                                          "蓬蓬公主裙", "宫廷大摆裙", "星光晚礼服"};
    std::vector<std::string> all = owned;
    Append(all, onSale);
    EXPECT_EQ(names(Count(all)), all) << far;
    EXPECT_FALSE(CanTap(Text("GrdSuit/", Count(all))));
    Tap("BtnShowPart");
    EXPECT_EQ(At(UI_AVATAR, "BtnShowPart").Images().normal, "image/ui/player/icon_havent_btn");
    EXPECT_EQ(names(Count(onSale)), onSale) << far;
    EXPECT_FALSE(CanTap(Text("GrdSuit/", Count(onSale))));
    Tap("BtnShowPart");
    EXPECT_EQ(At(UI_AVATAR, "BtnShowPart").Images().normal, "image/ui/player/icon_all_btn");
  }
}

// Until the guide's shoot is over its dress leads the owned ones after the liked; the strip button takes a piece
// off and leaves nothing chosen.
TEST_F(Wardrobe, DuringTheGuideItsShootDressLeadsAndAStrippedPieceComesOff) {
  Enter();
  OnBoth([](core::Core& side) {
    for (const int dress : {190003, 190004, 190008}) side.Get<core::Me>().AddCostume(dress);
    side.Get<core::Me>().MarkLikeCostume(190008, true);
  });
  const auto firstThree = [this] {
    std::vector<std::string> names;
    for (int cell = 0; cell < 3; ++cell) {
      Tap(Text("GrdSuit/", cell));
      names.push_back(TextOf(UI_AVATAR, "TxtName"));
    }
    ui().CloseWindow(UI_AVATAR);
    Settle();
    if (IsOpen(UI_MSGBOX)) Tap("宽衣离开");
    return names;
  };
  Open(UI_AVATAR);
  EXPECT_EQ(firstThree(), (std::vector<std::string>{"旗袍·青花", "海风度假裙", "复古的校服"}));
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(30); });
  Open(UI_AVATAR);
  EXPECT_EQ(firstThree(), (std::vector<std::string>{"旗袍·青花", "复古的校服", "海风度假裙"}));

  Open(UI_AVATAR);
  Tap("GrdSuit/0");
  EXPECT_THAT(TextOf(UI_AVATAR, "AvtTry"), AllOf(HasSubstr("suit_common_14/"), Not(HasSubstr("img_player_shadow"))));
  Tap(Text("GrdSuit/0/", BTN_STRIP_TAG_IN_CELL));
  EXPECT_THAT(TextOf(UI_AVATAR, "AvtTry"), Not(HasSubstr("suit_common_14/")));
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtName"), "");
  const standin::CellLayer outline = At(UI_AVATAR, "GrdSuit").Layer(0, 17);
  EXPECT_FALSE(outline.object) << outline.Picture();
}

TEST_F(Wardrobe, TheGuideLeadsFromTheDressToTheShoesAndOut) {
  Enter();
  OnBoth([](core::Core& side) {
    side.Get<core::Me>().SetGuideInfo(4);
    side.Get<core::Me>().AddCostume(410002);  // the high heels, which the first shoes cell offers
  });
  Open(UI_AVATAR);
  EXPECT_THAT(Screen(), HasSubstr("点击换上这件衣服"));
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtName"), "碎花连衣裙");
  EXPECT_THAT(Screen(), HasSubstr("就是这件了，点击购买"));
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_EQ(BoxText(), "是否愿意花费100现金购买此件服饰，也可使用贵宾券享受更多折扣");
  Tap("确定");
  EXPECT_TRUE(core().Get<core::Me>().GetCostumeStatus(FLORAL_DRESS));
  EXPECT_THAT(Screen(), HasSubstr("换上我的高跟鞋"));
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_THAT(Screen(), HasSubstr("点击换上这双鞋子"));
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), 5);
  EXPECT_THAT(Screen(), HasSubstr("打扮好啦，去采访杰吧"));
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_FALSE(IsOpen(UI_AVATAR));
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER));
}

// At the dress step the box that buys her first dress flickers on its first button; another step, another cell or
// a hero's box has no flicker.
TEST_F(Wardrobe, OnlyTheDressStepsFirstDressFlickersInItsBox) {
  for (const auto& [step, sex, cell, flickers] : std::vector<std::tuple<int, int, int, bool>>{
           {4, 1, 0, true}, {3, 1, 0, false}, {5, 1, 0, false}, {4, 1, 1, false}, {4, 2, 0, false}}) {
    SCOPED_TRACE(Text(step, " ", sex, " ", cell));
    Enter(PastGuideSave(Text(R"({"sex": )", sex, R"(, "guide": {"status": )", step, "}}")));
    Open(UI_AVATAR);
    ui().CloseWindow(UI_GUIDECOVER);
    Tap(Text("GrdSuit/", cell));
    Tap(Text("GrdSuit/", cell, "/2"));
    ASSERT_TRUE(IsOpen(UI_MSGBOX)) << Screen();
    Wait({.seconds = 1});
    EXPECT_EQ(At(UI_MSGBOX, "ImgGuideFlicker2").IsVisible(), flickers);
    EXPECT_FALSE(At(UI_MSGBOX, "ImgGuideFlicker3").IsVisible());
    Logout();
  }
}

// Showing only what is not owned, a heroine who owns every pair has an empty shoes tab: the guide's cover over its
// first cell touches nothing, and goes all the same, with no other cover to take its place.
TEST_F(Wardrobe, TheShoesCoverOverAnEmptyTabTouchesNothingAndGoes) {
  std::vector<int> feet;
  std::istringstream rows(files.GetSetting("/common/avatar/costume.csv").value_or(""));
  for (std::string row; std::getline(rows, row);) {
    int id = 0;
    int kind = 0;
    int sex = 0;
    if (std::sscanf(row.c_str(), "%d,%d,%d,", &id, &kind, &sex) != 3 || sex != 1) continue;
    if (kind == core::CLASS_SHOES || kind == core::CLASS_SOCKS) feet.push_back(id);
  }
  Enter();
  OnBoth([&feet](core::Core& side) {
    side.Get<core::Me>().SetGuideInfo(4);
    side.Get<core::Me>().AddCostume(FLORAL_DRESS);
    for (const int id : feet) side.Get<core::Me>().AddCostume(id);
  });
  Open(UI_AVATAR);
  ui().CloseWindow(UI_GUIDECOVER);
  Tap("BtnShowPart");
  Tap("PageAvatar/4");
  ASSERT_EQ(TextOf(UI_GUIDECOVER, "TxtTipLeft"), "点击换上这双鞋子") << Screen();
  EXPECT_TRUE(At(UI_AVATAR, "TxtNoAvatar").IsVisible()) << Screen();
  const std::string worn = TextOf(UI_AVATAR, "AvtTry");
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER)) << Screen();
  EXPECT_EQ(TextOf(UI_AVATAR, "AvtTry"), worn);
  EXPECT_EQ(core().Get<core::Me>().GetGuideInfo(), 4);
}

// At the school step the guide leads to the school uniform, then to the shoes tab and its first pair, and on to the
// make-up room and its hair; each cover says its own words. The player owns all three, which the owned first put
// first.
TEST_F(Wardrobe, AtTheSchoolStepTheGuideLeadsFromTheUniformToTheShoesAndOnToTheMakeUp) {
  Enter();
  OnBoth([](core::Core& side) {
    side.Get<core::Me>().SetGuideInfo(39);
    for (const int piece : {190003, 410003, 340002}) side.Get<core::Me>().AddCostume(piece);
  });
  Open(UI_AVATAR);
  ASSERT_TRUE(IsOpen(UI_GUIDECOVER)) << Screen();
  EXPECT_EQ(TextOf(UI_GUIDECOVER, "TxtTipLeft"), "换上“复古的校服”");
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtName"), "复古的校服");
  ASSERT_TRUE(IsOpen(UI_GUIDECOVER)) << Screen();
  EXPECT_EQ(TextOf(UI_GUIDECOVER, "TxtTipLeft"), "再换双鞋子");
  Tap("UI_GUIDECOVER.ImgCover");
  ASSERT_TRUE(IsOpen(UI_GUIDECOVER)) << Screen();
  EXPECT_EQ(TextOf(UI_GUIDECOVER, "TxtTipLeft"), "换上“复古学生鞋”");
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtName"), "复古学生鞋");
  ASSERT_TRUE(IsOpen(UI_GUIDECOVER)) << Screen();
  EXPECT_THAT(Screen(), HasSubstr("换个发型就更完美了"));
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_FALSE(IsOpen(UI_AVATAR));
  ASSERT_TRUE(IsOpen(UI_AVATARDIY)) << Screen();
  // There the guide goes on with the hair, and then out.
  EXPECT_EQ(TextOf(UI_GUIDECOVER, "TxtTipLeft"), "点击换上这个发型");
  Tap("UI_GUIDECOVER.ImgCover");
  ASSERT_TRUE(IsOpen(UI_GUIDECOVER)) << Screen();
  EXPECT_THAT(Screen(), HasSubstr("准备就绪，有点小期待"));
}

// At the dress step a heroine who has the dress already is led straight to the shoes; at the flicker step the shoes'
// first pair flickers in place of its price icon, for her alone and on that tab alone.
TEST_F(Wardrobe, TheGuideSkipsAnOwnedDressAndFlickersOnTheFirstShoes) {
  Enter(PastGuideSave(R"({"guide": {"status": 4}})"));
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddCostume(FLORAL_DRESS); });
  Open(UI_AVATAR);
  ASSERT_TRUE(IsOpen(UI_GUIDECOVER)) << Screen();
  EXPECT_EQ(TextOf(UI_GUIDECOVER, "TxtTipLeft"), "换上我的高跟鞋");
  Logout();

  // Barefoot, with no shoes of her own: the first pair is on sale.
  const std::string barefoot =
      R"("costume": {"list": [{"id": 150001, "wear": true}, {"id": 130001, "wear": true}, {"id": 290001, "wear": true},)"
      R"( {"id": 300001, "wear": true}, {"id": 310001, "wear": true}, {"id": 330017, "wear": true},)"
      R"( {"id": 348012, "wear": true}]})";
  for (const auto& [step, sex, flickers] :
       std::vector<std::tuple<int, int, bool>>{{13, 1, true}, {12, 1, false}, {14, 1, false}, {13, 2, false}}) {
    SCOPED_TRACE(Text(step, " ", sex));
    Enter(PastGuideSave(Text(R"({"sex": )", sex, R"(, "guide": {"status": )", step, "}, ", barefoot, "}")));
    Open(UI_AVATAR);
    ui().CloseWindow(UI_GUIDECOVER);
    EXPECT_NE(At(UI_AVATAR, "GrdSuit").Layer(0, 7).Picture(), "image/ui/guide/icon_flicker") << "the dresses";
    Tap("PageAvatar/4");
    const auto icon = [this](int cell) { return At(UI_AVATAR, "GrdShoes").Layer(cell, 7); };
    EXPECT_EQ(icon(0).Picture() == "image/ui/guide/icon_flicker", flickers) << icon(0).Picture();
    if (flickers) EXPECT_EQ(std::pair(icon(0).placement.x, icon(0).placement.y), std::pair(0.2, 0.1));
    EXPECT_NE(icon(1).Picture(), "image/ui/guide/icon_flicker");
    Logout();
  }
}

// At the dress step the buy box of any grid's first cell highlights its first button, for a heroine alone.
TEST_F(Wardrobe, AtTheDressStepEveryFirstCellsBuyBoxHighlightsItsFirstButton) {
  const std::string barefoot =
      R"("costume": {"list": [{"id": 150001, "wear": true}, {"id": 130001, "wear": true}, {"id": 290001, "wear": true},)"
      R"( {"id": 300001, "wear": true}, {"id": 310001, "wear": true}, {"id": 330017, "wear": true},)"
      R"( {"id": 348012, "wear": true}]})";
  for (const auto& [step, sex, cell, highlighted] : std::vector<std::tuple<int, int, int, bool>>{
           {4, 1, 0, true}, {4, 1, 1, false}, {5, 1, 0, false}, {4, 2, 0, false}}) {
    SCOPED_TRACE(Text(step, " ", sex, " ", cell));
    Enter(PastGuideSave(Text(R"({"sex": )", sex, R"(, "guide": {"status": )", step, "}, ", barefoot, "}")));
    OnBoth([](core::Core& side) { side.Get<core::Me>().AddCostume(FLORAL_DRESS); });
    Open(UI_AVATAR);
    ui().CloseWindow(UI_GUIDECOVER);
    Tap("PageAvatar/5");
    Tap(Text("GrdBag/", cell));
    Tap(Text("GrdBag/", cell, "/2"));
    ASSERT_TRUE(IsOpen(UI_MSGBOX)) << Screen();
    Wait({.seconds = 2});
    EXPECT_EQ(At(UI_MSGBOX, "ImgGuideFlicker2").IsVisible(), highlighted) << Screen();
    Logout();
  }
}

// Each tab fills its own grid on its own page, the jewellery's tabs on the second pager, which the last tab of the
// first opens.
TEST_F(Wardrobe, EachTabFillsItsGridOnItsPage) {
  Enter();
  Open(UI_AVATAR);
  for (const auto& [pager, page, grid] :
       std::vector<std::tuple<std::string, int, std::string>>{{"PageAvatar", 0, "GrdSuit"},
                                                              {"PageAvatar", 1, "GrdOutCoat"},
                                                              {"PageAvatar", 2, "GrdCoat"},
                                                              {"PageAvatar", 3, "GrdPants"},
                                                              {"PageAvatar", 4, "GrdShoes"},
                                                              {"PageAvatar", 5, "GrdBag"},
                                                              {"PageAvatar", 6, ""},
                                                              {"PageJewelry", 1, "GrdNeck"},
                                                              {"PageJewelry", 2, "GrdHand"},
                                                              {"PageJewelry", 3, "GrdFace"},
                                                              {"PageJewelry", 4, "GrdHead"},
                                                              {"PageJewelry", 5, "GrdBack"}}) {
    Tap(Text(pager, "/", page));
    if (grid.empty()) continue;
    EXPECT_FALSE(At(UI_AVATAR, grid).Cells().empty()) << grid;
  }
}

TEST_F(Wardrobe, DressingForAShootNeverChangesWhatIsWorn) {
  Enter();
  const std::vector<int> worn = core().Get<core::Me>().GetWearing();
  Open(UI_AVATAR, {.bEstimate = true});
  EXPECT_FALSE(At(UI_AVATAR, "BtnCamera").IsVisible());
  Search("碎花");
  Tap("GrdSearch/0");
  Tap("GrdSearch/0/2");
  Tap("确定");
  Tap("BtnMakeup");
  ASSERT_TRUE(IsOpen(UI_AVATARDIY));
  EXPECT_TRUE(At(UI_AVATARDIY, "BtnReady").IsVisible());
  Tap("BtnDressUp");
  ASSERT_TRUE(IsOpen(UI_AVATAR));
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_AVATAR));
  Sync();
  EXPECT_EQ(core().Get<core::Me>().GetWearing(), worn);
  EXPECT_TRUE(core().Get<core::Me>().GetCostumeStatus(FLORAL_DRESS));
}

// Once the new view is closed the tab is what shows: a piece bought there is marked owned on it at once.
TEST_F(Wardrobe, APieceBoughtFromATabAfterTheNewViewIsMarkedOwnedThere) {
  Enter();
  ui().SaveNewCostume({}, {.avatar_level = 3});
  Open(UI_AVATAR);
  Tap("BtnNewCostume");
  ASSERT_TRUE(CanTap("GrdSearch/0"));
  Tap("BtnNewCostume");
  ASSERT_FALSE(CanTap("GrdSearch/0"));
  Tap("PageAvatar/5");
  int cell = 0;
  for (; cell < 4; ++cell) {
    Tap(Text("GrdBag/", cell));
    if (TextOf(UI_AVATAR, "TxtName") == "帆布单肩包") break;
  }
  ASSERT_EQ(TextOf(UI_AVATAR, "TxtName"), "帆布单肩包");
  Tap(Text("GrdBag/", cell, "/2"));
  Tap("确定");
  ASSERT_TRUE(core().Get<core::Me>().GetCostumeStatus(CANVAS_BAG));
  EXPECT_THAT(Screen(), HasSubstr(Text("<complete_label> <click_outline> (GrdBag/", cell, ")")));
  EXPECT_FALSE(CanTap(Text("GrdBag/", cell, "/2")));
}

// Cancelling a search forgets its word: the same word typed again searches again.
TEST_F(Wardrobe, TheSameWordSearchesAgainAfterACancel) {
  Enter();
  Open(UI_AVATAR);
  for (int search = 0; search < 2; ++search) {
    Search("碎花");
    EXPECT_TRUE(CanTap("GrdSearch/0")) << search;
    EXPECT_EQ(TextOf(UI_AVATAR, "TxtInputName"), "碎花");
    Tap("BtnCancel");
    EXPECT_FALSE(CanTap("GrdSearch/0")) << search;
    EXPECT_EQ(TextOf(UI_AVATAR, "TxtInputName"), "");
  }
}

TEST_F(Wardrobe, ASearchTakesTheWordAsItStandsAndCancellingBringsTheTabBack) {
  Enter();
  Open(UI_AVATAR);
  Search("(");
  EXPECT_FALSE(CanTap("GrdSearch/0"));
  EXPECT_FALSE(At(UI_AVATAR, "BtnShowPart").IsVisible());
  Tap("BtnCancel");
  EXPECT_TRUE(At(UI_AVATAR, "BtnShowPart").IsVisible());
  EXPECT_TRUE(CanTap("GrdSuit/0"));
  Tap("BtnNewCostume");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "服饰信息");
  EXPECT_EQ(BoxText(), "暂时没有新服饰解锁，您可以提升等级解锁更多服饰。");
}

// Each cell says what its costume is to the player: owned and liked, a star's style, locked by level, or its price in
// the currency it is sold for; the one tried on is outlined, and selected it offers its buttons. In shoot mode a
// liked costume keeps its mark but offers no like button.
TEST_F(Wardrobe, ACellShowsWhatItsCostumeIsToThePlayer) {
  files.AppendTo("/common/avatar/costume.csv",
                 "199997,19,1,星范纱裙,suit_common_7,,50,,1,,,,,,,,,,,,,,1,,,,,,\n"
                 "199998,19,1,高阶纱裙,suit_common_7,300,,,1,40,,,,,,,,,,,,,,,,,,,\n"
                 "199993,19,1,平级纱裙,suit_common_7,300,,,1,30,,,,,,,,,,,,,,,,,,,\n");
  files.AppendTo("/common/avatar/buyable.csv", "199997\n199998\n199993\n");
  struct Case {
    std::string word;
    int tag;
    std::string shown;  // its picture, or its words
  };
  const std::vector<Case> cases{
      {"海风度假裙", 3, "image/ui/common/complete_label"},
      {"海风度假裙", 18, "image/ui/avatar/avatar_like_icon"},
      {"海风度假裙", 6, ""},
      {"星范纱裙", 12, "image/ui/avatar/avatar_perlan_icon"},
      {"星范纱裙", 7, "image/ui/player/money2_size_2"},
      {"星范纱裙", 8, "50"},
      {"星范纱裙", 18, ""},
      {"高阶纱裙", 13, "image/ui/avatar/costume_shade_9sprite"},
      {"高阶纱裙", 14, "image/ui/avatar/avatar_lock"},
      {"高阶纱裙", 15, "40级"},
      {"高阶纱裙", 6, ""},
      {"平级纱裙", 7, "image/ui/player/money1_size_2"},
      {"平级纱裙", 14, ""},
      {"酒红丝绒裙", 7, "image/ui/player/money2_size_2"},
      {"酒红丝绒裙", 8, "20"},
      {"碎花连衣裙", 7, "image/ui/player/money1_size_2"},
      {"碎花连衣裙", 8, "100"},
      {"碎花连衣裙", 9, ""},
      {"碎花连衣裙", 12, ""},
  };
  for (const bool shoot : {false, true}) {
    Enter();
    OnBoth([](core::Core& side) {
      side.Get<core::Me>().AddCostume(190004);
      side.Get<core::Me>().MarkLikeCostume(190004, true);
    });
    Open(UI_AVATAR, {.bEstimate = shoot});
    const auto layer = [this](int tag) {
      const standin::CellLayer shown = At(UI_AVATAR, "GrdSearch").Layer(0, tag);
      return shown.object ? shown.Picture() + shown.Words() : "";
    };
    for (const Case& one : cases) {
      Search(one.word);
      EXPECT_EQ(layer(one.tag), one.shown) << one.word << " " << one.tag << " " << shoot;
    }

    Search("高阶纱裙");
    Tap("GrdSearch/0");
    EXPECT_EQ(TextOf(UI_AVATAR, "TxtName"), "") << "above her level";
    EXPECT_THAT(TextOf(UI_AVATAR, "AvtTry"), Not(HasSubstr("suit_common_7/")));
    Search("碎花连衣裙");
    Tap("GrdSearch/0");
    EXPECT_EQ(layer(BTN_BUY_TAG_IN_CELL), "image/ui/avatar/buy_costume_btn购买") << shoot;
    EXPECT_EQ(layer(BTN_STRIP_TAG_IN_CELL), "image/ui/avatar/strip_btn脱下") << shoot;
    EXPECT_EQ(layer(17), "image/ui/avatar/click_outline") << shoot;
    Search("碎花");
    EXPECT_EQ(layer(17), "image/ui/avatar/wear_outline") << shoot;
    EXPECT_EQ(layer(BTN_STRIP_TAG_IN_CELL), "") << shoot;
    Search("海风度假裙");
    Tap("GrdSearch/0");
    EXPECT_EQ(layer(BTN_LIKE_TAG_IN_CELL), shoot ? "" : "image/ui/avatar/like_costume_btn取消");
    EXPECT_EQ(layer(BTN_STRIP_TAG_IN_CELL), "image/ui/avatar/strip_btn脱下") << shoot;
    // Taking everything off clears the shown cell's mark at once; tapped again, it is worn again.
    Tap("BtnTakeOff");
    EXPECT_EQ(layer(BTN_STRIP_TAG_IN_CELL), "") << shoot;
    Tap("GrdSearch/0");
    EXPECT_EQ(layer(BTN_STRIP_TAG_IN_CELL), "image/ui/avatar/strip_btn脱下") << shoot;
    if (!shoot) {
      Tap(Text("GrdSearch/0/", BTN_LIKE_TAG_IN_CELL));
      EXPECT_EQ(layer(BTN_LIKE_TAG_IN_CELL), "image/ui/avatar/like_costume_btn收藏");
      EXPECT_EQ(layer(18), "");
    }
  }
}

// Short of cash, the wardrobe offers the mall; back from it with a recharge, the VIP discount shows at once, on the
// badge and in the prices of the search.
TEST_F(Wardrobe, BackFromTheMallTheWardrobeShowsTheNewVipDiscount) {
  Enter(PastGuideSave(R"({"base": {"money1": 50}})"));
  Open(UI_AVATAR);
  EXPECT_FALSE(At(UI_AVATAR, "ImgVipSale").IsVisible());
  Search("碎花");
  Tap("GrdSearch/0");
  Tap("GrdSearch/0/2");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付失败");
  EXPECT_EQ(BoxText(), "您的现金不足，无法完成本次支付！");
  Tap("获取现金");
  ASSERT_TRUE(IsOpen(UI_IBSHOP));
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddRecharge(5000); });
  Tap("UI_IBSHOP.BtnClose");
  ASSERT_TRUE(IsOpen(UI_AVATAR));
  EXPECT_TRUE(At(UI_AVATAR, "ImgVipSale").IsVisible());
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtVipSale"), "9.5");
  EXPECT_EQ(At(UI_AVATAR, "GrdSearch").Layer(0, 9).Picture(), "image/ui/common/red_line");
  EXPECT_FALSE(core().Get<core::Me>().GetCostumeStatus(FLORAL_DRESS));
}

// The share badge shows the next daily share reward outside shoot mode; the VIP badge and the struck prices show the
// discount, 0.95 as 9.5, and without one neither shows.
TEST_F(Wardrobe, TheBadgesShowTheNextShareRewardAndTheVipDiscount) {
  files.AppendTo("/common/avatar/costume.csv", "199996,19,1,千元纱裙,suit_common_7,999,,,1,,,,,,,,,,,,,,,,,,,,\n");
  files.AppendTo("/common/avatar/buyable.csv", "199996\n");
  const auto layer = [this](int tag) {
    const standin::CellLayer shown = At(UI_AVATAR, "GrdSearch").Layer(0, tag);
    return shown.object ? shown.Picture() + shown.Words() : "";
  };
  Enter(PastGuideSave(R"({"base": {"recharge": 5000}})"));
  Open(UI_AVATAR);
  EXPECT_TRUE(At(UI_AVATAR, "ImgShareRewardBg").IsVisible());
  EXPECT_EQ(TextOf(UI_AVATAR, "ImgReward"), "image/ui/player/money2_size_2");
  EXPECT_TRUE(At(UI_AVATAR, "ImgVipSale").IsVisible());
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtVipSale"), "9.5");
  Search("千元");
  EXPECT_EQ(layer(8), "999");
  EXPECT_EQ(At(UI_AVATAR, "GrdSearch").Layer(0, 8).Colour(), "#F0D019");
  EXPECT_EQ(layer(9), "image/ui/common/red_line");
  EXPECT_EQ(layer(10), "949");
  ui().CloseWindow(UI_AVATAR);
  Open(UI_AVATAR, {.bEstimate = true});
  EXPECT_FALSE(At(UI_AVATAR, "ImgShareRewardBg").IsVisible());

  Enter();
  Open(UI_AVATAR);
  EXPECT_FALSE(At(UI_AVATAR, "ImgVipSale").IsVisible());
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtVipSale"), "");
  Search("千元");
  EXPECT_EQ(layer(8), "999");
  EXPECT_EQ(layer(9), "");
  EXPECT_EQ(layer(10), "image/ui/avatar/costume_outline_9sprite");
}

// Costumes on sale above the level the wardrobe last saw are new: marked until touched, and listed until the list
// is closed, which makes the player's level the one seen.
TEST_F(Wardrobe, NewCostumesAreMarkedUntilSeenAndListedUntilTheListCloses) {
  const auto layer = [this](int tag) {
    const standin::CellLayer shown = At(UI_AVATAR, "GrdSearch").Layer(0, tag);
    return shown.object ? shown.Picture() : "";
  };
  Enter();
  // Closing while the list shows counts as having seen it.
  ui().SaveNewCostume({}, {.avatar_level = 3, .diy_level = 30});
  Open(UI_AVATAR);
  Tap("BtnNewCostume");
  ASSERT_TRUE(CanTap("GrdSearch/0"));
  ui().CloseWindow(UI_AVATAR);
  Settle();
  EXPECT_EQ(ui().GetNewCostumeLevel().avatar_level, 30);

  ui().SaveNewCostume({}, {.avatar_level = 3});
  Open(UI_AVATAR);
  Wait({.seconds = 1});
  EXPECT_TRUE(At(UI_AVATAR, "ImgNewCostume").IsVisible());
  Search("星光晚礼服");
  EXPECT_EQ(layer(21), "image/ui/common/remind_new_icon");
  Tap("GrdSearch/0");
  EXPECT_EQ(layer(21), "");
  Search("酒红丝绒裙");
  EXPECT_EQ(layer(21), "image/ui/common/remind_new_icon");

  Tap("BtnNewCostume");
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtInputName"), "") << "the search gave way";
  EXPECT_FALSE(At(UI_AVATAR, "BtnShowPart").IsVisible());
  EXPECT_EQ(layer(21), "") << "no marks in the list";
  Wait({.seconds = 1});
  EXPECT_FALSE(At(UI_AVATAR, "ImgNewCostume").IsVisible()) << "the list it points to is on show";
  Tap("BtnCancel");
  Tap("GrdSearch/0");
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtName"), "酒红丝绒裙") << "no search to cancel";
  EXPECT_FALSE(CanTap("GrdSearch/1"));
  Wait({.seconds = 1});
  EXPECT_FALSE(At(UI_AVATAR, "ImgNewCostume").IsVisible());

  Tap("BtnNewCostume");
  EXPECT_EQ(ui().GetNewCostumeLevel().avatar_level, 30);
  EXPECT_TRUE(At(UI_AVATAR, "BtnShowPart").IsVisible());
  Tap("BtnNewCostume");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "服饰信息");
  EXPECT_EQ(CloseBox(), "暂时没有新服饰解锁，您可以提升等级解锁更多服饰。");
}

// A level reached while the wardrobe is open gathers the new costumes again: the wine-red dress of level 10 is new at
// the next check.
TEST_F(Wardrobe, ALevelReachedWhileOpenBringsItsNewCostumes) {
  Enter(PastGuideSave(R"({"base": {"level": 7}})"));
  ui().SaveNewCostume({}, {.avatar_level = 7, .diy_level = 7});
  Open(UI_AVATAR);
  Wait({.seconds = 1});
  ASSERT_FALSE(At(UI_AVATAR, "ImgNewCostume").IsVisible());
  while (base().nLevel < 10) {
    const Number toNextLevel = base().nMaxExp - base().nExp;
    OnBoth([&](core::Core& side) { side.Get<core::Me>().AddExp(toNextLevel, game().Now()); });
  }
  Wait({.seconds = 1});
  EXPECT_TRUE(At(UI_AVATAR, "ImgNewCostume").IsVisible());
  Tap("BtnNewCostume");
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtName"), "");
  Tap("GrdSearch/0");
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtName"), "酒红丝绒裙");
}

// A costume of the base pose asks before it changes a posed body back; the shoot's best outfit is tried on at a touch.
TEST_F(Wardrobe, APoseIsChangedOnlyWhenAskedAndTheShootsBestOutfitIsTriedOn) {
  files.AppendTo("/common/avatar/costume.csv", "199995,19,1,基本姿势裙,suit_common_7,,,,1,,,,,,,,,,,1,,,,,,,,,\n");
  Enter();
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddCostume(199995); });
  std::vector<int> posed = core().Get<core::Me>().GetWearing();
  std::erase_if(posed, [](int id) { return id / 10000 == 29; });
  posed.push_back(290005);  // the natural tone, hands on hips
  Open(UI_AVATAR, {.tbWearing = posed});
  EXPECT_THAT(TextOf(UI_AVATAR, "AvtTry"), HasSubstr("body_common_5"));
  Search("基本姿势");
  Tap("GrdSearch/0");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "换装信息");
  EXPECT_EQ(BoxText(), "“基本姿势裙”与您当前姿势不匹配，穿着将会替换您的姿势，是否穿着？");
  Tap("取消");
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtName"), "");
  EXPECT_THAT(TextOf(UI_AVATAR, "AvtTry"), Not(HasSubstr("suit_common_7")));
  Tap("GrdSearch/0");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtName"), "基本姿势裙");
  EXPECT_THAT(TextOf(UI_AVATAR, "AvtTry"),
              AllOf(HasSubstr("body_common_2"), Not(HasSubstr("body_common_5")), HasSubstr("suit_common_7")));
  ui().CloseWindow(UI_AVATAR);
  Settle();

  Open(UI_AVATAR, {.bEstimate = true});
  EXPECT_FALSE(At(UI_AVATAR, "BtnLastBest").IsVisible()) << "no shoot in progress";
  ui().CloseWindow(UI_AVATAR);
  Enter(PastGuideSave(R"({"estimate": {"current": {"id": 1},
                                       "history": [{"id": 1, "star": 3, "costume": [290001, 190004]}]}})"));
  Open(UI_AVATAR, {.bEstimate = true});
  EXPECT_THAT(TextOf(UI_AVATAR, "AvtTry"), Not(HasSubstr("suit_common_10")));
  Tap("BtnLastBest");
  EXPECT_THAT(TextOf(UI_AVATAR, "AvtTry"), HasSubstr("suit_common_10"));
}

// The shoot's best outfit refreshes the tab before it draws the search list again: a piece of it that was chosen in
// the list is let go there, and its cell shows no buttons.
TEST_F(Wardrobe, TheShootsBestOutfitLetsGoOfThePieceChosenInTheSearchList) {
  Enter(PastGuideSave(R"({"estimate": {"current": {"id": 1},
                                       "history": [{"id": 1, "star": 3, "costume": [290001, 190002]}]}})"));
  Open(UI_AVATAR, {.bEstimate = true});
  Search("碎花");
  Tap("GrdSearch/0");
  ASSERT_TRUE(CanTap("GrdSearch/0/2"));
  Tap("BtnLastBest");
  EXPECT_THAT(TextOf(UI_AVATAR, "AvtTry"), HasSubstr("suit_common_8"));
  EXPECT_FALSE(CanTap("GrdSearch/0/2"));
}

// A base-pose costume already on a posed body, touched, asks the same; given the base pose, the figure stands in it.
TEST_F(Wardrobe, ThePoseGivenUpForACostumeAlreadyOnShowsAtOnce) {
  files.AppendTo("/common/avatar/costume.csv", "199995,19,1,基本姿势裙,suit_common_7,,,,1,,,,,,,,,,,1,,,,,,,,,\n");
  Enter();
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddCostume(199995); });
  std::vector<int> posed = core().Get<core::Me>().GetWearing();
  std::erase_if(posed, [](int id) { return id / 10000 == 29 || id / 10000 == 15 || id / 10000 == 13; });
  posed.push_back(290005);
  posed.push_back(199995);
  Open(UI_AVATAR, {.tbWearing = posed});
  ASSERT_THAT(TextOf(UI_AVATAR, "AvtTry"), AllOf(HasSubstr("body_common_5"), HasSubstr("suit_common_7")));
  Search("基本姿势");
  Tap("GrdSearch/0");
  EXPECT_EQ(BoxText(), "“基本姿势裙”与您当前姿势不匹配，穿着将会替换您的姿势，是否穿着？");
  Tap("确定");
  EXPECT_THAT(TextOf(UI_AVATAR, "AvtTry"),
              AllOf(HasSubstr("body_common_2"), Not(HasSubstr("body_common_5")), HasSubstr("suit_common_7")));
}

// Ready for the shoot, the outfit paid for is the one shot and the scene's figure wears it; "恢复原装" shoots the worn
// outfit instead, and on the way to the make-up room takes the worn one there.
TEST_F(Wardrobe, TheShootTakesTheOutfitOrTheWornOneWhenTheOutfitIsGivenUp) {
  const Value shooting = PastGuideSave(R"({"scene": "sh_magazine_studio", "estimate": {"current": {"id": 1}}})");
  Enter(shooting);
  const std::vector<int> worn = core().Get<core::Me>().GetWearing();
  Open(UI_AVATAR, {.bEstimate = true});
  Search("碎花");
  Tap("GrdSearch/0");
  Tap("BtnReady");
  Tap("立即购买");
  EXPECT_FALSE(IsOpen(UI_AVATAR));
  ASSERT_TRUE(core().Get<core::Me>().GetCurrentEstimate());
  ASSERT_TRUE(core().Get<core::Me>().GetCurrentEstimate()->tbWearing);
  EXPECT_THAT(*core().Get<core::Me>().GetCurrentEstimate()->tbWearing, testing::Contains(FLORAL_DRESS));
  EXPECT_THAT(SceneFigure(), HasSubstr("suit_common_8"));

  Enter(shooting);
  Open(UI_AVATAR, {.bEstimate = true});
  Tap("BtnTakeOff");
  Tap("BtnReady");
  Tap("恢复原装");
  EXPECT_FALSE(IsOpen(UI_AVATAR));
  ASSERT_TRUE(core().Get<core::Me>().GetCurrentEstimate()->tbWearing);
  EXPECT_TRUE(core::Avatar::CompareCostumeList(*core().Get<core::Me>().GetCurrentEstimate()->tbWearing, worn));

  Enter(shooting);
  Open(UI_AVATAR, {.bEstimate = true});
  Tap("BtnTakeOff");
  Tap("BtnMakeup");
  EXPECT_EQ(BoxText(), "开始化妆前，必须穿好鞋子");
  Tap("恢复原装");
  ASSERT_TRUE(IsOpen(UI_AVATARDIY));
  EXPECT_THAT(At(UI_AVATARDIY, "AvtTry").Content(), HasSubstr("shoes_common_3/"));

  // On the way to the child's wardrobe the worn outfit goes there, on the player beside the child.
  Value withChild = shooting;
  withChild.AsRecord()->Set(
      "baby",
      test::Json(R"({"list": [{"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}}]})"));
  Enter(withChild);
  ui().SaveGuideRecord("baby_estimate");
  Open(UI_AVATAR, {.bEstimate = true, .tbBaby = {.nSex = core::PLAYER_FEMALE}});
  Tap("BtnTakeOff");
  Tap("BtnChangeBody");
  Tap("恢复原装");
  Settle();
  ASSERT_TRUE(IsOpen(UI_BABYAVATAR));
  EXPECT_THAT(At(UI_BABYAVATAR, "AvtTryLeft").Content(), HasSubstr("shoes_common_3/")) << Screen();
}

// Touching any cell while a special suit is tried on first puts back the outfit worn before it.
TEST_F(Wardrobe, ATouchLeavesASpecialSuitForTheLastOutfitWorn) {
  Enter(FullSave());
  Open(UI_AVATAR, {.tbWearing = core::WornList{290028, 300001, 310001, 330017, 190019, 390003, 340007, 410007}});
  EXPECT_THAT(TextOf(UI_AVATAR, "AvtTry"), HasSubstr("body_common_28/"));
  Search("碎花");
  // A touch that the host reports past the last goods, as after the list shrank beneath it, changes nothing.
  for (const int cell : {1, -1}) {
    ui().OnMessage({.message = host::HOST_MSG_GRD_TOUCHED,
                    .window = std::string(UI_AVATAR.name),
                    .control = "GrdSearch",
                    .id = cell});
    EXPECT_EQ(TextOf(UI_AVATAR, "TxtName"), "") << cell;
    EXPECT_THAT(TextOf(UI_AVATAR, "AvtTry"), HasSubstr("body_common_28/")) << cell;
  }
  Tap("GrdSearch/0");
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtName"), "碎花连衣裙");
  EXPECT_THAT(TextOf(UI_AVATAR, "AvtTry"), AllOf(Not(HasSubstr("body_common_28/")), HasSubstr("body_common_1/"),
                                                 HasSubstr("suit_common_8/"), HasSubstr("shoes_common_4/")));
}

// A purchase the rule refuses stops the rest: nothing more is bought and the wardrobe stays open.
TEST_F(Wardrobe, ARefusedPurchaseStopsTheOthersAndKeepsTheWardrobeOpen) {
  Enter(PastGuideSave(R"({"base": {"fame": 0}})"));
  const Number cash = Cash();
  Open(UI_AVATAR);
  Search("酒红丝绒裙");  // for the second fame rank
  Tap("GrdSearch/0");
  Search("帆布");
  Tap("GrdSearch/0");
  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "你需要支付3200现金20钻石购买身上的服饰，或者宽衣离开。");
  Tap("立即购买");
  EXPECT_TRUE(IsOpen(UI_AVATAR));
  EXPECT_FALSE(core().Get<core::Me>().GetCostumeStatus(CANVAS_BAG));
  EXPECT_EQ(Cash(), cash);
}

// A child in the shoot stands beside the player, with the switch to the child's wardrobe in the child's picture, and
// the first time a cover shows the way there; without a child's sex the player stands alone.
TEST_F(Wardrobe, AChildInTheShootStandsBesideThePlayerWithItsSwitch) {
  Enter();
  for (const core::Sex sex : {core::PLAYER_FEMALE, core::PLAYER_MALE}) {
    Open(UI_AVATAR, {.bEstimate = true, .tbBaby = {.nSex = sex}});
    const std::string picture =
        sex == core::PLAYER_FEMALE ? "image/ui/player/icon_switchgirl_btn" : "image/ui/player/icon_switchboy_btn";
    const standin::Control& change = At(UI_AVATAR, "BtnChangeBody");
    EXPECT_TRUE(change.IsVisible());
    EXPECT_EQ(change.Images().normal, picture);
    EXPECT_EQ(change.Images().down, picture + "_hl");
    EXPECT_EQ(change.Images().selected, picture + "_hl");
    EXPECT_FALSE(At(UI_AVATAR, "AvtTry").IsVisible());
    EXPECT_TRUE(At(UI_AVATAR, "AvtTryLeft").IsVisible());
    EXPECT_TRUE(At(UI_AVATAR, "AvtTryRight").IsVisible());
    if (sex == core::PLAYER_FEMALE) {
      EXPECT_THAT(Screen(), HasSubstr("点击这里给宝宝换衣服"));
      Tap("UI_GUIDECOVER.ImgCover");
      EXPECT_FALSE(IsOpen(UI_AVATAR));
      EXPECT_TRUE(IsOpen(UI_BABYAVATAR));
      EXPECT_TRUE(ui().CheckGuideRecord("baby_estimate"));
      ui().CloseWindow(UI_BABYAVATAR);
      Settle();
    } else {
      EXPECT_FALSE(IsOpen(UI_GUIDECOVER)) << "shown once";
      ui().CloseWindow(UI_AVATAR);
      Settle();
    }
  }
  Open(UI_AVATAR, {.bEstimate = true, .tbBaby = {}});
  EXPECT_FALSE(At(UI_AVATAR, "BtnChangeBody").IsVisible());
  EXPECT_TRUE(At(UI_AVATAR, "AvtTry").IsVisible());
  EXPECT_FALSE(At(UI_AVATAR, "AvtTryLeft").IsVisible());
  ui().CloseWindow(UI_AVATAR);
  // The make-up room of the shoot stands them alike.
  Open(UI_AVATARDIY, {.bEstimate = true, .tbBaby = {.nSex = core::PLAYER_MALE}});
  EXPECT_FALSE(At(UI_AVATARDIY, "AvtTry").IsVisible());
  EXPECT_TRUE(At(UI_AVATARDIY, "AvtTryLeft").IsVisible());
  EXPECT_TRUE(At(UI_AVATARDIY, "AvtTryRight").IsVisible());
}

// Every way out checks the outfit in its own words, barefoot first; "继续挑选" stays.
TEST_F(Wardrobe, EachWayOutRefusesAnIndecentOutfitInItsOwnWords) {
  struct Case {
    bool shoot;
    std::string button;
    std::string title;
    std::string barefoot;
    std::string naked;
  };
  const std::vector<Case> cases{
      {false, "BtnClose", "换装信息", "你不能光着脚丫出去，这会毁了你的名声", "你不能穿着睡衣出去，这会毁了你的名声"},
      {false, "BtnCamera", "分享信息", "你不能光着脚丫去拍照，这会毁了你的名声",
       "你不能穿着睡衣去拍照，这会毁了你的名声"},
      {true, "BtnClose", "换装信息", "你不能光着脚丫出去，这会毁了你的名声", "你不能穿着睡衣出去，这会毁了你的名声"},
      {true, "BtnReady", "换装信息", "你不能光着脚丫去拍照，这会毁了你的名声",
       "你不能穿着睡衣去拍照，这会毁了你的名声"},
      {true, "BtnMakeup", "换装信息", "开始化妆前，必须穿好鞋子", "开始化妆前，不能穿着睡衣"},
  };
  Enter();
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddCostume(410004); });
  for (const Case& one : cases) {
    Open(UI_AVATAR, {.bEstimate = one.shoot});
    Tap("BtnTakeOff");
    Tap(one.button);
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), one.title) << one.button << one.shoot;
    EXPECT_EQ(BoxText(), one.barefoot) << one.button << one.shoot;
    Tap("继续挑选");
    Search("绑带凉鞋");
    Tap("GrdSearch/0");
    Tap(one.button);
    EXPECT_EQ(BoxText(), one.naked) << one.button << one.shoot;
    Tap("继续挑选");
    EXPECT_TRUE(IsOpen(UI_AVATAR)) << one.button << one.shoot;
    ui().CloseWindow(UI_AVATAR);
    Settle();
  }
}

// A dress that costs nothing needs no pay box: leaving the wardrobe goes on, and the outfit rule then refuses what
// isn't owned.
TEST_F(Wardrobe, AFreePieceNotOwnedDoesNotHoldUpLeaving) {
  files.AppendTo("/common/avatar/costume.csv", "199999,19,1,体验纱裙,suit_common_7,,,,1,,,,,,,,,,1,,,,,,,,,,\n");
  files.AppendTo("/common/avatar/buyable.csv", "199999\n");
  Enter();
  const std::vector<int> worn = core().Get<core::Me>().GetWearing();
  Open(UI_AVATAR);
  Search("体验");
  Tap("GrdSearch/0");
  Tap(Text("GrdSearch/0/", BTN_BUY_TAG_IN_CELL));
  EXPECT_EQ(BoxText(), "") << "nothing to pay";
  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "");
  EXPECT_FALSE(IsOpen(UI_AVATAR));
  EXPECT_EQ(core().Get<core::Me>().GetWearing(), worn);

  Open(UI_SUIT_AVATAR, {.tbWearing = worn, .nSelectedPos = 1});
  Search("体验");
  Tap("GrdSearch/0");
  // The outfit editor, though, does nothing with it: there is nothing to pay and no outfit to save.
  Tap("BtnSave");
  EXPECT_EQ(BoxText(), "");
  EXPECT_TRUE(IsOpen(UI_SUIT_AVATAR));
  EXPECT_TRUE(Sent("change_costume_set").empty());
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// A piece is sold from its first coin: one cash or one diamond is a price to ask about.
TEST_F(Wardrobe, APieceOfOneCoinIsAskedAbout) {
  files.AppendTo("/common/avatar/costume.csv",
                 "199991,19,1,一元纱裙,suit_common_7,1,,,1,,,,,,,,,,,,,,,,,,,,\n"
                 "199992,19,1,一钻纱裙,suit_common_7,,1,,1,,,,,,,,,,,,,,,,,,,,\n");
  files.AppendTo("/common/avatar/buyable.csv", "199991\n199992\n");
  struct Case {
    const char *name, *icon, *asked;
  };
  const Case cases[] = {
      {"一元纱裙", "image/ui/player/money1_size_2", "是否愿意花费1现金购买此件服饰，也可使用贵宾券享受更多折扣"},
      {"一钻纱裙", "image/ui/player/money2_size_2", "是否愿意花费1钻石购买此件服饰，也可使用贵宾券享受更多折扣"},
  };
  Enter();
  Open(UI_AVATAR);
  for (const auto& [name, icon, asked] : cases) {
    SCOPED_TRACE(name);
    Search(name);
    EXPECT_EQ(At(UI_AVATAR, "GrdSearch").Layer(0, 7).Picture(), icon);
    EXPECT_EQ(At(UI_AVATAR, "GrdSearch").Layer(0, 8).Words(), "1");
    Tap("GrdSearch/0");
    ASSERT_EQ(TextOf(UI_AVATAR, "TxtName"), name);
    Tap("GrdSearch/0/2");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
    EXPECT_EQ(BoxText(), asked);
    Tap("取消");
    Tap("BtnCancel");
  }
}

}  // namespace
}  // namespace perlan::client
