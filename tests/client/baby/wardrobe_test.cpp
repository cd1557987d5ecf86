#include "client/avatar/windows.h"
#include "client/baby/ui/baby_dress_up.h"
#include "client/baby/windows.h"
#include "client/ui/windows.h"
#include "core/baby/baby.h"
#include "core/me/babies.h"
#include "core/me/me.h"
#include "support/client/cell_parts.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

constexpr std::array SAVED{719601, 714601, 729601, 704601, 706601};

class BabyWardrobe : public SceneJourney {
 protected:
  void SetUp() override {
    SceneJourney::SetUp();
    // A piece that costs nothing but must still be unlocked.
    files.AppendTo("/common/avatar/costume.csv", "737601,137,1,女童草帽,child_hat_737601,,,,1,,,,,,,,,,,,,,,,,,,,\n");
    files.AppendTo("/common/baby/baby_costume.csv", "737601,1,,,,\n");
    // One that asks for the child at 30, the player at 20 and her rank at 3.
    files.AppendTo("/common/avatar/costume.csv",
                   "737602,137,1,女童发箍,child_hat_737602,,15,,1,20,3,,,,,,,,,,,,,,,,,,\n");
    files.AppendTo("/common/baby/baby_costume.csv", "737602,30,,15,,\n");
    AddSettings();
    Value save = PastGuideSave();
    save.AsRecord()->Set("baby", test::Json(R"({"costume": [729601, 704601, 706601, 719601, 714601], "list": [
      {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1,
                "wearing": [719601, 714601, 729601, 704601, 706601]}},
      {"base": {"name": "小豆", "sex": 2, "level": 22, "growup": true, "sort": 2}}]})"));
    Enter(save);
  }

  virtual void AddSettings() {}

  std::vector<int> Wearing(core::Sex sex = core::PLAYER_FEMALE) const {
    return core().Get<core::Me>().GetBabyBaseAttrib(sex)->tbWearing;
  }
  bool Unlocked(int id) const { return core().Get<core::Me>().GetBabyCostumeStatus(id); }
};

TEST_F(BabyWardrobe, APieceIsBoughtFromItsCellAnotherOnLeavingAndTheOutfitIsSaved) {
  Open(UI_BABYAVATAR, {.nSex = core::PLAYER_FEMALE});
  ASSERT_TRUE(IsOpen(UI_BABYAVATAR));
  EXPECT_FALSE(At(UI_BABYAVATAR, "PageAvatarMale").IsVisible());
  EXPECT_TRUE(At(UI_BABYAVATAR, "BtnChangeBaby").IsVisible());
  EXPECT_EQ(TextOf(UI_BABYAVATAR, "ImgChangeSex"), "image/ui/player/male_icon_size_2") << "the other child, a boy";
  EXPECT_FALSE(At(UI_BABYAVATAR, "BtnReady").IsVisible());
  // The owned dress first, then those for sale by the level they need.
  Tap("GrdSuitFemale/1");
  EXPECT_EQ(TextOf(UI_BABYAVATAR, "TxtName"), "女童蓬蓬裙");
  Tap("GrdSuitFemale/1/2");
  EXPECT_EQ(BoxText(), "是否愿意花费30钻石购买此件服饰");
  const Number diamonds = base().nMoney2 + base().nMoney3;
  Tap("确定");
  Settle();
  EXPECT_TRUE(Unlocked(719001));
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds - 30);

  // Shoes tried on and paid for on the way out.
  Tap("鞋袜");
  Tap("GrdShoesFemale/1");
  Tap("GrdShoesFemale/1/2");
  EXPECT_EQ(BoxText(), "是否愿意花费600现金购买此件服饰");
  Tap("取消");
  const Number cash = base().nMoney1;
  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "你需要支付600现金购买服饰，或者离开。");
  Tap("立即购买");
  Settle();
  EXPECT_FALSE(IsOpen(UI_BABYAVATAR));
  EXPECT_EQ(base().nMoney1, cash - 600);
  EXPECT_THAT(Wearing(), testing::UnorderedElementsAre(719001, 714001, 729601, 704601, 706601));
  EXPECT_EQ(Sent("dress_up_baby").size(), 1);

  // Unchanged, leaving posts nothing.
  Open(UI_BABYAVATAR, {.nSex = core::PLAYER_FEMALE});
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_BABYAVATAR));
  EXPECT_EQ(Sent("dress_up_baby").size(), 1);
}

// Each page of the wardrobe lists the child's pieces of its own classes, for a girl as for a boy.
class BabyWardrobePages : public BabyWardrobe {
 protected:
  struct Page {
    std::string tab;
    std::string grid;
    std::vector<int> classes;
  };
  inline static const std::vector<Page> PAGES{
      {"裙装", "Suit", {19, 119, 32, 132}},
      {"外套", "OutCoat", {22, 122}},
      {"上衣", "Coat", {15, 115, 34, 134}},
      {"下装", "Pants", {13, 113, 20, 120, 35, 135}},
      {"鞋袜", "Shoes", {14, 114, 12, 112}},
      {"包包", "Bag", {26, 126, 33, 133}},
      {"饰品", "Accessory", {3, 103, 24, 124, 23, 123, 28, 128, 25, 125, 30, 130, 18, 118, 36, 136, 37, 137}},
  };

  // A piece of each class, for a girl and for a boy in turn, priced at its class and its sex in diamonds.
  void AddSettings() override {
    int id = 9880;
    for (const Page& page : PAGES) {
      for (const int kind : page.classes) {
        files.AppendTo("/common/avatar/costume.csv",
                       Text(id, ",", kind, ",", SexOf(id), ",样衣,child_sample,,,,1,,,,,,,,,,,,,,,,,,,,\n"));
        files.AppendTo("/common/baby/baby_costume.csv", Text(id, ",1,,", Price(kind, SexOf(id)), ",,\n"));
        ++id;
      }
    }
    ASSERT_LE(id, 9922);
  }

  static int SexOf(int id) { return id % 2 == 0 ? core::PLAYER_FEMALE : core::PLAYER_MALE; }
  static int Price(int kind, int sex) { return kind * 10 + sex; }
};

TEST_F(BabyWardrobePages, EachPageListsItsOwnClasses) {
  for (const auto& [sex, suffix] : {std::pair{core::PLAYER_FEMALE, "Female"}, std::pair{core::PLAYER_MALE, "Male"}}) {
    Open(UI_BABYAVATAR, {.nSex = sex});
    ASSERT_TRUE(IsOpen(UI_BABYAVATAR));
    for (const Page& page : PAGES) {
      Tap(page.tab);
      std::string cells;
      for (const std::string& cell : At(UI_BABYAVATAR, Text("Grd", page.grid, suffix)).Cells(true)) {
        cells += cell + "\n";
      }
      int id = 9880;
      for (const Page& other : PAGES) {
        for (const int kind : other.classes) {
          const int pieceSex = SexOf(id++);
          const bool listed = cells.find(Text("money2_size_2 ", Price(kind, pieceSex), " ")) != std::string::npos;
          EXPECT_EQ(listed, other.grid == page.grid && pieceSex == sex) << page.grid << suffix << " " << kind;
        }
      }
    }
    ui().CloseWindow(UI_BABYAVATAR);
  }
}

TEST_F(BabyWardrobe, GivingUpAnUnpaidPieceOrABareFootedOutfitSavesNothing) {
  Open(UI_BABYAVATAR, {.nSex = core::PLAYER_FEMALE});
  Tap("GrdSuitFemale/2");
  Tap("BtnClose");
  Tap("宽衣离开");
  Settle();
  EXPECT_FALSE(IsOpen(UI_BABYAVATAR));
  EXPECT_TRUE(Sent("dress_up_baby").empty());
  EXPECT_TRUE(Sent("unlock_baby_costume").empty());

  Open(UI_BABYAVATAR, {.nSex = core::PLAYER_FEMALE});
  Tap("鞋袜");
  Tap("GrdShoesFemale/0");
  Tap("GrdShoesFemale/0/4");
  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "你不能让小米光着脚丫出去，这会毁了他的名声");
  Tap("继续挑选");
  EXPECT_TRUE(IsOpen(UI_BABYAVATAR));
  Tap("BtnClose");
  Tap("恢复原装");
  Settle();
  EXPECT_FALSE(IsOpen(UI_BABYAVATAR));
  EXPECT_TRUE(Sent("dress_up_baby").empty());
  EXPECT_THAT(Wearing(), testing::UnorderedElementsAreArray(SAVED));

  // In shoes and underwear alone the child is in its nightclothes.
  Open(UI_BABYAVATAR, {.nSex = core::PLAYER_FEMALE});
  Tap("全部脱下");
  Tap("鞋袜");
  Tap("GrdShoesFemale/0");
  Tap("BtnClose");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "换装信息");
  EXPECT_EQ(BoxText(), "你不能让小米穿着睡衣出去，这会毁了他的名声");
  Tap("恢复原装");
  Settle();
  EXPECT_FALSE(IsOpen(UI_BABYAVATAR));
  EXPECT_TRUE(Sent("dress_up_baby").empty());
  EXPECT_THAT(Wearing(), testing::UnorderedElementsAreArray(SAVED));
}

// A piece that costs nothing is unlocked for nothing on the way out; the underwear, which has no child row, is never
// taken for an unpaid piece.
TEST_F(BabyWardrobe, AFreePieceIsUnlockedOnLeavingAndTheOutfitSaved) {
  Open(UI_BABYAVATAR, {.nSex = core::PLAYER_FEMALE});
  Tap("饰品");
  // Its cell names no price.
  const auto& cell = At(UI_BABYAVATAR, "GrdAccessoryFemale");
  EXPECT_EQ(cell.Layer(0, 6).Picture(), "image/ui/common/shade_base_9sprite");
  EXPECT_FALSE(cell.Layer(0, 7).object);
  EXPECT_FALSE(cell.Layer(0, 8).object);
  Tap("GrdAccessoryFemale/0");
  Tap("GrdAccessoryFemale/0/2");
  EXPECT_EQ(BoxText(), "") << "nothing to ask for it";
  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "");
  Settle();
  EXPECT_FALSE(IsOpen(UI_BABYAVATAR));
  EXPECT_EQ(Sent("unlock_baby_costume"), List{737601});
  EXPECT_TRUE(Unlocked(737601));
  EXPECT_THAT(Wearing(), testing::Contains(737601));
}

TEST_F(BabyWardrobe, InAShootTheChildIsDressedBesideThePlayerAndHandedBackUnsaved) {
  const core::WornList player{290001, 300001, 190002, 410001};
  Open(UI_BABYAVATAR,
       {.nSex = core::PLAYER_FEMALE, .bEstimate = true, .tbPlayerWearing = player, .sUi = WindowKey{UI_AVATAR.name}});
  EXPECT_FALSE(At(UI_BABYAVATAR, "AvtTry").IsVisible());
  EXPECT_TRUE(At(UI_BABYAVATAR, "AvtTryLeft").IsVisible());
  EXPECT_TRUE(At(UI_BABYAVATAR, "AvtTryRight").IsVisible());
  EXPECT_FALSE(At(UI_BABYAVATAR, "BtnChangeBaby").IsVisible());
  EXPECT_TRUE(At(UI_BABYAVATAR, "BtnReady").IsVisible());

  // Through the make-up room and back, the outfit travels along.
  Tap("GrdSuitFemale/2");
  Tap("BtnMakeup");
  Tap("立即购买");
  Settle();
  ASSERT_TRUE(IsOpen(UI_BABYAVATARDIY));
  EXPECT_TRUE(Unlocked(719602));
  EXPECT_THAT(TextOf(UI_BABYAVATARDIY, "AvtTryRight"), HasSubstr("child_suit_719602")) << "the child beside her";
  Tap("五官");
  EXPECT_TRUE(At(UI_BABYAVATARDIY, "BtnEyes").IsVisible()) << Screen();
  EXPECT_TRUE(At(UI_BABYAVATARDIY, "ImgArrowEye").IsVisible());
  EXPECT_FALSE(At(UI_BABYAVATARDIY, "ImgArrowMouth").IsVisible());
  Tap("BtnMouth");
  EXPECT_TRUE(At(UI_BABYAVATARDIY, "ImgArrowMouth").IsVisible());
  Tap("BtnDressUp");
  Settle();
  ASSERT_TRUE(IsOpen(UI_BABYAVATAR));

  Tap("BtnChangeBody");
  Settle();
  EXPECT_FALSE(IsOpen(UI_BABYAVATAR));
  EXPECT_TRUE(IsOpen(UI_AVATAR)) << Screen() << log.warnings.size();
  EXPECT_TRUE(Sent("dress_up_baby").empty());
  EXPECT_THAT(Wearing(), testing::UnorderedElementsAreArray(SAVED));
}

TEST_F(BabyWardrobe, ForTheBestiePhotoTheOutfitIsHandedBackAndNotSaved) {
  std::vector<std::optional<std::vector<int>>> handed;
  Open(UI_BABYAVATAR, {.nSex = core::PLAYER_FEMALE,
                       .nType = USE_TYPE_BESTIE_PHOTO,
                       .fnCallback = [&](const std::optional<std::vector<int>>& outfit) { handed.push_back(outfit); }});
  EXPECT_FALSE(At(UI_BABYAVATAR, "BtnChangeBody").IsVisible());
  EXPECT_FALSE(At(UI_BABYAVATAR, "BtnChangeBaby").IsVisible());
  Tap("鞋袜");
  Tap("GrdShoesFemale/1");
  Tap("BtnReady");
  Tap("立即购买");
  Settle();
  EXPECT_FALSE(IsOpen(UI_BABYAVATAR));
  ASSERT_EQ(handed.size(), 2);
  EXPECT_FALSE(handed[0]);
  ASSERT_TRUE(handed[1]);
  EXPECT_THAT(*handed[1], testing::Contains(714001));
  EXPECT_TRUE(Unlocked(714001));
  EXPECT_TRUE(Sent("dress_up_baby").empty());
}

// The make-up room opens on the hair styles, with the face's tabs put away.
TEST_F(BabyWardrobe, TheMakeUpRoomOpensOnTheHairStyles) {
  Open(UI_BABYAVATARDIY, {.nSex = core::PLAYER_FEMALE});
  ASSERT_TRUE(IsOpen(UI_BABYAVATARDIY));
  EXPECT_FALSE(At(UI_BABYAVATARDIY, "GrdHairStyle").Cells().empty());
  EXPECT_FALSE(At(UI_BABYAVATARDIY, "TxtNoAvatar").IsVisible());
  for (const char* hidden : {"BtnEyes", "BtnMouth", "ImgArrowEye", "ImgArrowMouth"}) {
    EXPECT_FALSE(At(UI_BABYAVATARDIY, hidden).IsVisible()) << hidden;
  }
  Tap("BtnClose");
  Settle();
  // Asked for, it opens on the face, eyes first.
  Open(UI_BABYAVATARDIY, {.nSex = core::PLAYER_FEMALE, .nPage = 1});
  EXPECT_TRUE(At(UI_BABYAVATARDIY, "ImgArrowEye").IsVisible());
  EXPECT_FALSE(At(UI_BABYAVATARDIY, "ImgArrowMouth").IsVisible());
  Tap("GrdFaces/0");
  EXPECT_EQ(TextOf(UI_BABYAVATARDIY, "TxtName"), "女童圆圆眼");
  Tap("BtnMouth");
  EXPECT_EQ(TextOf(UI_BABYAVATARDIY, "TxtName"), "");
  Tap("GrdFaces/0");
  EXPECT_EQ(TextOf(UI_BABYAVATARDIY, "TxtName"), "女童笑脸");
  // Every activation of the face page, also of the one shown, begins on the eyes.
  const auto eyesChosen = [this] {
    return At(UI_BABYAVATARDIY, "ImgArrowEye").IsVisible() && !At(UI_BABYAVATARDIY, "ImgArrowMouth").IsVisible();
  };
  Tap("PageAvatarDiy/1");
  EXPECT_TRUE(eyesChosen());
  Tap("BtnMouth");
  Tap("PageAvatarDiy/0");
  Tap("PageAvatarDiy/1");
  EXPECT_TRUE(eyesChosen());
  Tap("GrdFaces/0");
  EXPECT_EQ(TextOf(UI_BABYAVATARDIY, "TxtName"), "女童圆圆眼");
}

// The make-up room asks in its own words, lets the player stay to make up on, and leaving without paying takes the
// unpaid hair style off; its child switch leads to the other child's make-up room.
TEST_F(BabyWardrobe, TheMakeUpRoomAsksForItsLooksAndGivingUpSavesNothing) {
  Open(UI_BABYAVATARDIY, {.nSex = core::PLAYER_FEMALE});
  Tap("GrdHairStyle/1");
  EXPECT_EQ(TextOf(UI_BABYAVATARDIY, "TxtName"), "女童丸子头");
  Tap("GrdHairStyle/1/2");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(BoxText(), "是否愿意花费20钻石购买此件外形装扮");
  Tap("取消");
  Tap("BtnClose");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付信息");
  EXPECT_EQ(BoxText(), "你需要支付20钻石购买身上的装扮，或者卸妆离开。");
  Tap("继续打扮");
  Settle();
  EXPECT_TRUE(IsOpen(UI_BABYAVATARDIY));
  Tap("BtnClose");
  Tap("卸妆离开");
  Settle();
  EXPECT_FALSE(IsOpen(UI_BABYAVATARDIY));
  EXPECT_TRUE(Sent("unlock_baby_costume").empty());
  EXPECT_TRUE(Sent("dress_up_baby").empty());
  EXPECT_THAT(Wearing(), testing::UnorderedElementsAreArray(SAVED));

  Open(UI_BABYAVATARDIY, {.nSex = core::PLAYER_FEMALE});
  Tap("BtnChangeBaby");
  Settle();
  ASSERT_TRUE(IsOpen(UI_BABYAVATARDIY));
  Tap("GrdHairStyle/0");
  EXPECT_EQ(TextOf(UI_BABYAVATARDIY, "TxtName"), "男童西瓜头");
}

// Unlike the wardrobe, the make-up room saves the outfit it hands back for the bestie photo.
TEST_F(BabyWardrobe, ForTheBestiePhotoTheMakeUpRoomSavesTheOutfit) {
  std::vector<std::optional<std::vector<int>>> handed;
  Open(UI_BABYAVATARDIY,
       {.nSex = core::PLAYER_FEMALE,
        .nType = USE_TYPE_BESTIE_PHOTO,
        .fnCallback = [&](const std::optional<std::vector<int>>& outfit) { handed.push_back(outfit); }});
  Tap("GrdHairStyle/1");
  Tap("BtnReady");
  Tap("立即购买");
  Settle();
  EXPECT_FALSE(IsOpen(UI_BABYAVATARDIY));
  ASSERT_EQ(handed.size(), 2);
  ASSERT_TRUE(handed[1]);
  EXPECT_THAT(*handed[1], testing::Contains(729602));
  EXPECT_EQ(Sent("unlock_baby_costume"), List{729602});
  EXPECT_EQ(Sent("dress_up_baby").size(), 1);
  EXPECT_THAT(Wearing(), testing::UnorderedElementsAre(719601, 714601, 729602, 704601, 706601));
}

// The lists are made at opening: a piece bought from its cell keeps its place, marked owned, through page changes,
// the face's tabs and "BtnRecover", which also brings the face page back to the eyes.
class BabyWardrobeLists : public BabyWardrobe {
 protected:
  void AddSettings() override {
    files.AppendTo("/common/avatar/costume.csv",
                   "769001,104,1,女童星星眼,child_eyes_769001,,,,1,,,,,,,,,,,,,,,,,,,,\n");
    files.AppendTo("/common/baby/baby_costume.csv", "769001,1,,10,,\n");
  }

  void Buy(std::string_view cell) {
    Tap(cell);
    Tap(Text(cell, "/2"));
    Tap("确定");
    Settle();
  }
  std::string NameAt(WindowKey window, std::string_view grid, int cell) {
    Tap(Text(grid, "/", cell));
    return TextOf(window, "TxtName");
  }
};

TEST_F(BabyWardrobeLists, APieceBoughtKeepsItsPlaceUntilTheScreenOpensAgain) {
  Open(UI_BABYAVATAR, {.nSex = core::PLAYER_FEMALE});
  Buy("GrdSuitFemale/1");
  ASSERT_TRUE(Unlocked(719001));
  Tap("鞋袜");
  Tap("裙装");
  const auto& suits = At(UI_BABYAVATAR, "GrdSuitFemale");
  EXPECT_EQ(suits.Layer(1, 3).Picture(), "image/ui/common/complete_label");
  EXPECT_EQ(NameAt(UI_BABYAVATAR, "GrdSuitFemale", 1), "女童蓬蓬裙");
  Tap("BtnRecover");
  EXPECT_EQ(NameAt(UI_BABYAVATAR, "GrdSuitFemale", 1), "女童蓬蓬裙");
  Tap("BtnClose");
  Settle();
  // Opened again, the piece is listed among those owned, the last unlocked first.
  Open(UI_BABYAVATAR, {.nSex = core::PLAYER_FEMALE});
  EXPECT_EQ(NameAt(UI_BABYAVATAR, "GrdSuitFemale", 0), "女童蓬蓬裙");
  ui().CloseWindow(UI_BABYAVATAR);

  Open(UI_BABYAVATARDIY, {.nSex = core::PLAYER_FEMALE, .nPage = 1});
  Buy("GrdFaces/1");
  ASSERT_TRUE(Unlocked(769001));
  Tap("BtnMouth");
  Tap("BtnEyes");
  EXPECT_EQ(NameAt(UI_BABYAVATARDIY, "GrdFaces", 1), "女童星星眼");
  Tap("PageAvatarDiy/0");
  Tap("PageAvatarDiy/1");
  EXPECT_EQ(NameAt(UI_BABYAVATARDIY, "GrdFaces", 1), "女童星星眼");
  Tap("BtnMouth");
  Tap("BtnRecover");
  EXPECT_TRUE(At(UI_BABYAVATARDIY, "ImgArrowEye").IsVisible());
  EXPECT_FALSE(At(UI_BABYAVATARDIY, "ImgArrowMouth").IsVisible());
  EXPECT_EQ(NameAt(UI_BABYAVATARDIY, "GrdFaces", 0), "女童圆圆眼");
}

// Giving up in the make-up room leads to the wardrobe in the outfit the make-up room opened with, not the saved one:
// here barefoot, which the wardrobe then will not let out.
TEST_F(BabyWardrobe, GivingUpInTheMakeUpRoomCarriesTheOutfitAtOpeningToTheWardrobe) {
  Open(UI_BABYAVATARDIY,
       {.nSex = core::PLAYER_FEMALE, .tbBabyWearing = core::WornList{719601, 729601, 704601, 706601}});
  Tap("GrdHairStyle/1");
  Tap("BtnDressUp");
  Tap("卸妆离开");
  Settle();
  ASSERT_TRUE(IsOpen(UI_BABYAVATAR));
  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "你不能让小米光着脚丫出去，这会毁了他的名声");
  Tap("恢复原装");
  Settle();
  EXPECT_FALSE(IsOpen(UI_BABYAVATAR));
  EXPECT_TRUE(Sent("dress_up_baby").empty());

  // The make-up room itself lets the child out barefoot.
  Open(UI_BABYAVATARDIY,
       {.nSex = core::PLAYER_FEMALE, .tbBabyWearing = core::WornList{719601, 729601, 704601, 706601}});
  Tap("BtnClose");
  Settle();
  EXPECT_FALSE(IsOpen(UI_BABYAVATARDIY));
  EXPECT_THAT(Wearing(), testing::UnorderedElementsAre(719601, 729601, 704601, 706601));
}

TEST_F(BabyWardrobe, TheOtherChildsWardrobeAndALevelLock) {
  Open(UI_BABYAVATAR, {.nSex = core::PLAYER_FEMALE});
  Tap("BtnChangeBaby");
  Settle();
  ASSERT_TRUE(IsOpen(UI_BABYAVATAR));
  EXPECT_TRUE(At(UI_BABYAVATAR, "PageAvatarMale").IsVisible());
  EXPECT_FALSE(At(UI_BABYAVATAR, "PageAvatarFemale").IsVisible());
  // The cap needs the boy at level 25.
  Tap("饰品");
  const auto& cell = At(UI_BABYAVATAR, "GrdAccessoryMale");
  EXPECT_EQ(cell.Layer(0, 13).Picture(), "image/ui/avatar/costume_shade_9sprite");
  EXPECT_EQ(cell.Layer(0, 14).Picture(), "image/ui/avatar/avatar_lock");
  EXPECT_EQ(cell.Layer(0, 15).Words(), "25级");
  EXPECT_FALSE(cell.Layer(0, 8).object) << "no price under a lock";
  Tap("GrdAccessoryMale/0");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "装扮信息");
  EXPECT_EQ(CloseBox(), "您需要培养小豆的等级达成25级以上才可以解锁。");
  EXPECT_EQ(TextOf(UI_BABYAVATAR, "TxtName"), "");
}

// A piece is locked first by the child's level, then by the player's level, then by her rank, each shown on its cell;
// at every boundary reached the cell shows the price instead.
TEST_F(BabyWardrobe, EachLockShowsOnTheCellUntilItsBoundaryIsReached) {
  constexpr const char* RANK_3 = "image/ui/player/player_rank_3_size_2";
  const struct {
    int child, level, fame;
    const char *lock, *rank;
  } cases[] = {
      {29, 20, 400, "30级", nullptr}, {29, 19, 399, "30级", nullptr}, {30, 19, 400, "20级", nullptr},
      {30, 19, 399, "20级", nullptr}, {30, 20, 399, nullptr, RANK_3}, {30, 20, 400, nullptr, nullptr},
  };
  for (const auto& [child, level, fame, lock, rank] : cases) {
    const std::string more = Text(R"({"base": {"level": )", level, R"(, "fame": )", fame, "}}");
    Value save = PastGuideSave(more);
    save.AsRecord()->Set("baby", test::Json(Text(R"({"costume": [729601, 704601, 706601, 719601, 714601], "list": [
      {"base": {"name": "小米", "sex": 1, "level": )",
                                                 child, R"(, "growup": true, "sort": 1}}]})")));
    Enter(save);
    const std::string label = Text(child, "/", more);
    Open(UI_BABYAVATAR, {.nSex = core::PLAYER_FEMALE});
    Tap("饰品");
    const auto& cell = At(UI_BABYAVATAR, "GrdAccessoryFemale");
    const bool locked = lock || rank;
    EXPECT_EQ(cell.Layer(1, 13).Picture(), locked ? "image/ui/avatar/costume_shade_9sprite" : "") << label;
    EXPECT_EQ(cell.Layer(1, 14).Picture(), locked ? "image/ui/avatar/avatar_lock" : "") << label;
    if (lock) EXPECT_EQ(cell.Layer(1, 15).Words(), lock) << label;
    if (rank) EXPECT_EQ(cell.Layer(1, 15).Picture(), rank) << label;
    if (!locked) EXPECT_FALSE(cell.Layer(1, 15).object) << label;
    EXPECT_EQ(cell.Layer(1, 7).Picture(), locked ? "" : "image/ui/player/money2_size_2") << label;
    EXPECT_EQ(cell.Layer(1, 8).Words(), locked ? "" : "15") << label;
    Tap("GrdAccessoryFemale/1");
    EXPECT_EQ(TextOf(UI_BABYAVATAR, "TxtName"), locked ? "" : "女童发箍") << label;
    if (child < 30) EXPECT_EQ(CloseBox(), "您需要培养小米的等级达成30级以上才可以解锁。") << label;
    EXPECT_EQ(BoxText(), "") << label;
  }
  // Owned, the piece is marked as had below every boundary, with no lock and no price.
  Value save = PastGuideSave(R"({"base": {"level": 19, "fame": 399}})");
  save.AsRecord()->Set("baby", test::Json(R"({"costume": [729601, 704601, 706601, 719601, 714601, 737602], "list": [
      {"base": {"name": "小米", "sex": 1, "level": 29, "growup": true, "sort": 1}}]})"));
  Enter(save);
  Open(UI_BABYAVATAR, {.nSex = core::PLAYER_FEMALE});
  Tap("饰品");
  // Owned pieces come first.
  const std::map<int, std::string> owned = CellParts(At(UI_BABYAVATAR, "GrdAccessoryFemale"), 0);
  Tap("GrdAccessoryFemale/0");
  EXPECT_EQ(TextOf(UI_BABYAVATAR, "TxtName"), "女童发箍");
  EXPECT_EQ(owned.at(3), "image/ui/common/complete_label");
  for (const int tag : {7, 8, 13, 14, 15}) EXPECT_FALSE(owned.contains(tag)) << tag;
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// A piece for a single diamond is still a piece to pay for: leaving with it on asks first.
class OneDiamondPiece : public BabyWardrobe {
 protected:
  void AddSettings() override {
    files.AppendTo("/common/avatar/costume.csv", "737603,137,1,女童发卡,child_hat_737603,,1,,1,,,,,,,,,,,,,,,,,,,,\n");
    files.AppendTo("/common/baby/baby_costume.csv", "737603,1,,1,,\n");
  }
};

TEST_F(OneDiamondPiece, IsAskedForOnLeaving) {
  Open(UI_BABYAVATAR, {.nSex = core::PLAYER_FEMALE});
  Tap("饰品");
  const int cells = Count(At(UI_BABYAVATAR, "GrdAccessoryFemale").Cells());
  for (int cell = 0; cell < cells && TextOf(UI_BABYAVATAR, "TxtName") != "女童发卡"; ++cell) {
    Tap(Text("GrdAccessoryFemale/", cell));
  }
  ASSERT_EQ(TextOf(UI_BABYAVATAR, "TxtName"), "女童发卡");
  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "你需要支付1钻石购买服饰，或者离开。");
  EXPECT_TRUE(IsOpen(UI_BABYAVATAR));
  EXPECT_TRUE(Sent("unlock_baby_costume").empty());
  EXPECT_TRUE(Sent("dress_up_baby").empty());
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

using ChildUnderwear = SceneJourney;

// The underwear that a saved outfit leaves room for has no child row: it is never a piece to unlock or pay for.
TEST_F(ChildUnderwear, IsNeverAPieceToPayFor) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("baby", test::Json(R"({"costume": [729601, 704601, 706601, 719601, 714601], "list": [
    {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1,
              "wearing": [714601, 729601, 704601, 706601]}}]})"));
  Enter(save);
  Open(UI_BABYAVATAR, {.nSex = core::PLAYER_FEMALE});
  Tap("BtnClose");
  Settle();
  EXPECT_EQ(BoxText(), "");
  EXPECT_FALSE(IsOpen(UI_BABYAVATAR));
  EXPECT_TRUE(Sent("unlock_baby_costume").empty());
  EXPECT_TRUE(Sent("dress_up_baby").empty());
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

using PoorWardrobe = SceneJourney;

// Without the diamonds, buying on the way out shows the shortage and stays, with nothing bought or saved.
TEST_F(PoorWardrobe, APieceThatCannotBePaidForKeepsTheWardrobeOpen) {
  Value save = PastGuideSave(R"({"base": {"money2": 0, "money3": 0}})");
  save.AsRecord()->Set("baby", test::Json(R"({"costume": [729601, 704601, 706601, 719601, 714601], "list": [
    {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1,
              "wearing": [719601, 714601, 729601, 704601, 706601]}}]})"));
  Enter(save);
  Open(UI_BABYAVATAR, {.nSex = core::PLAYER_FEMALE});
  Tap("GrdSuitFemale/1");
  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "你需要支付30钻石购买服饰，或者离开。");
  Tap("立即购买");
  EXPECT_EQ(BoxText(), "您的钻石不足，无法完成本次支付！");
  CloseBox();
  EXPECT_TRUE(IsOpen(UI_BABYAVATAR));
  EXPECT_TRUE(Sent("unlock_baby_costume").empty());
  EXPECT_TRUE(Sent("dress_up_baby").empty());
}

}  // namespace
}  // namespace perlan::client
