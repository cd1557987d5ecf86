#include "client/avatar/dress_up.h"
#include "client/avatar/dressing.h"
#include "client/avatar/windows.h"
#include "client/guide/windows.h"
#include "client/item/windows.h"
#include "client/scene/scene.h"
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
    const auto player = game().scene.GetPlayerNpc();
    return player ? standin::FigureText(host.scenes.things.at(player->figure()).parts) : "";
  }

  void PickTicketsInTheBackpack() { client::PickTicketsInTheBackpack<core::MONEY_TYPE_MONEY1, CASH_TICKET>(host); }
};

TEST_F(Wardrobe, WhatIsTriedOnIsBoughtAndWornAfterTheNextLogin) {
  Enter(PastGuideSave(R"({"item": {"inventory": [{"id": 112, "count": 1}]}})"));
  Open(UI_AVATAR);
  Search("碎花");
  Tap("GrdSearch/0");
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtName"), "碎花连衣裙");
  Tap("GrdSearch/0/2");
  EXPECT_EQ(BoxText(), "是否愿意花费100现金购买此件服饰，也可使用贵宾券享受更多折扣");
  const Number before = Cash();
  PickTicketsInTheBackpack();
  Tap("贵宾券");
  EXPECT_EQ(BoxText(), "是否愿意花费70现金购买此件服饰（原价100现金，打7折）");
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_ITEM));
  EXPECT_TRUE(core().me.GetCostumeStatus(FLORAL_DRESS));
  EXPECT_EQ(before - Cash(), 70);
  EXPECT_EQ(core().me.GetItemCount(CASH_TICKET), 0);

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
  const std::vector<int> worn = core().me.GetWearing();
  EXPECT_THAT(worn, testing::IsSupersetOf({FLORAL_DRESS, CANVAS_BAG}));
}

TEST_F(Wardrobe, ASecondSearchKeepsItsWordAndABlankOneEndsIt) {
  Enter(PastGuideSave());
  Open(UI_AVATAR);
  Search("碎花");
  Search("帆布");
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtInputName"), "帆布");
  Tap("GrdSearch/0");
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtName"), "帆布单肩包");
  Search(" ");
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtInputName"), "");
  EXPECT_FALSE(CanTap("GrdSearch/0"));
  EXPECT_TRUE(At(UI_AVATAR, "BtnShowPart").IsVisible());
}

TEST_F(Wardrobe, GivingUpPutsBackTheOutfitOfTheOpeningAndAnIndecentOneIsNotLeftIn) {
  Enter(PastGuideSave());
  const std::vector<int> worn = core().me.GetWearing();
  Open(UI_AVATAR);
  Search("碎花");
  Tap("GrdSearch/0");
  Tap("BtnClose");
  Tap("宽衣离开");
  EXPECT_FALSE(IsOpen(UI_AVATAR));
  EXPECT_EQ(core().me.GetWearing(), worn);

  Open(UI_AVATAR);
  Tap("BtnTakeOff");
  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "你不能光着脚丫出去，这会毁了你的名声");
  Tap("恢复原装");
  EXPECT_FALSE(IsOpen(UI_AVATAR));
  EXPECT_EQ(core().me.GetWearing(), worn);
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
      for (const int dress : {190004, 190006, 190008}) side.me.AddCostume(dress);
      if (far) side.me.AddCostume(FAR_DRESS);
      side.me.MarkLikeCostume(190006, true);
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
    EXPECT_EQ(names(Count(onSale)), onSale) << far;
  }
}

TEST_F(Wardrobe, TheGuideLeadsFromTheDressToTheShoesAndOut) {
  Enter();
  OnBoth([](core::Core& side) {
    side.me.SetGuideInfo(4);
    side.me.AddCostume(410002);  // the high heels, which the first shoes cell offers
  });
  Open(UI_AVATAR);
  EXPECT_THAT(Screen(), HasSubstr("点击换上这件衣服"));
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_EQ(TextOf(UI_AVATAR, "TxtName"), "碎花连衣裙");
  EXPECT_THAT(Screen(), HasSubstr("就是这件了，点击购买"));
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_EQ(BoxText(), "是否愿意花费100现金购买此件服饰，也可使用贵宾券享受更多折扣");
  Tap("确定");
  EXPECT_TRUE(core().me.GetCostumeStatus(FLORAL_DRESS));
  EXPECT_THAT(Screen(), HasSubstr("换上我的高跟鞋"));
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_THAT(Screen(), HasSubstr("点击换上这双鞋子"));
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_EQ(core().me.GetGuideInfo(), 5);
  EXPECT_THAT(Screen(), HasSubstr("打扮好啦，去采访杰吧"));
  Tap("UI_GUIDECOVER.ImgCover");
  EXPECT_FALSE(IsOpen(UI_AVATAR));
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER));
}

TEST_F(Wardrobe, DressingForAShootNeverChangesWhatIsWorn) {
  Enter();
  const std::vector<int> worn = core().me.GetWearing();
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
  EXPECT_EQ(core().me.GetWearing(), worn);
  EXPECT_TRUE(core().me.GetCostumeStatus(FLORAL_DRESS));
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
  EXPECT_EQ(BoxText(), "暂时没有新服饰解锁，您可以提升等级解锁更多服饰。");
}

// Each cell says what its costume is to the player: owned and liked, a star's style, locked by level, or its price in
// the currency it is sold for; the one tried on is outlined, and selected it offers its buttons. In shoot mode a
// liked costume keeps its mark but offers no like button.
TEST_F(Wardrobe, ACellShowsWhatItsCostumeIsToThePlayer) {
  files.AppendTo("/common/avatar/costume.csv",
                 "199997,19,1,星范纱裙,suit_common_7,,50,,1,,,,,,,,,,,,,,1,,,,,,\n"
                 "199998,19,1,高阶纱裙,suit_common_7,300,,,1,40,,,,,,,,,,,,,,,,,,,\n");
  files.AppendTo("/common/avatar/buyable.csv", "199997\n199998\n");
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
      side.me.AddCostume(190004);
      side.me.MarkLikeCostume(190004, true);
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
    if (!shoot) {
      Tap(Text("GrdSearch/0/", BTN_LIKE_TAG_IN_CELL));
      EXPECT_EQ(layer(BTN_LIKE_TAG_IN_CELL), "image/ui/avatar/like_costume_btn收藏");
      EXPECT_EQ(layer(18), "");
    }
  }
}

// A dress that costs nothing needs no pay box: leaving goes on, and the outfit rule then refuses what isn't owned.
TEST_F(Wardrobe, AFreePieceNotOwnedDoesNotHoldUpLeaving) {
  files.AppendTo("/common/avatar/costume.csv", "199999,19,1,体验纱裙,suit_common_7,,,,1,,,,,,,,,,1,,,,,,,,,,\n");
  files.AppendTo("/common/avatar/buyable.csv", "199999\n");
  Enter();
  const std::vector<int> worn = core().me.GetWearing();
  Open(UI_AVATAR);
  Search("体验");
  Tap("GrdSearch/0");
  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "");
  EXPECT_FALSE(IsOpen(UI_AVATAR));
  EXPECT_EQ(core().me.GetWearing(), worn);

  Open(UI_SUIT_AVATAR, {.tbWearing = worn, .nSelectedPos = 1});
  Search("体验");
  Tap("GrdSearch/0");
  Tap("BtnSave");
  EXPECT_EQ(BoxText(), "无法保存这套搭配，请检查身上的服饰");
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_SUIT_AVATAR));
}

}  // namespace
}  // namespace perlan::client
