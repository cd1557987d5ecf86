#include "client/avatar/dressing.h"
#include "client/avatar/windows.h"
#include "client/guide/windows.h"
#include "client/guild/windows.h"
#include "client/ibshop/windows.h"
#include "client/scene/scene.h"
#include "client/share/windows.h"
#include "core/avatar/avatar.h"
#include "core/avatar/record.h"
#include "standin/host/control.h"
#include "support/client/cell_parts.h"

namespace perlan::client {
namespace {

constexpr int LONG_CURLS = 340002;  // a hair of 100 cash
constexpr int SHORT_HAIR = 340001;  // a hair that costs nothing
// The new player's costumes but her shoes.
constexpr char BAREFOOT[] =
    R"("costume": {"list": [{"id": 150001, "wear": true}, {"id": 130001, "wear": true}, {"id": 290001, "wear": true},)"
    R"( {"id": 300001, "wear": true}, {"id": 310001, "wear": true}, {"id": 330017, "wear": true},)"
    R"( {"id": 348012, "wear": true}]})";

class OutfitSlots : public Dressing {
 protected:
  void BuyASlotAndEditItsMakeUp() {
    Open(UI_SUIT);
    Tap("GrdSuit/0/4");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "扩充套装");
    EXPECT_EQ(BoxText(), "确定要花费30钻石扩充套装栏？");
    Tap("确定");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "扩充套装");
    EXPECT_EQ(BoxText(), "扩充成功！");
    Tap("确定");
    EXPECT_EQ(core().Get<core::Me>().GetBuyCostumeSet(), 1);
    Tap("GrdSuit/0");
    ASSERT_TRUE(IsOpen(UI_SUIT_AVATAR));
    Tap("BtnMakeup");
    ASSERT_TRUE(IsOpen(UI_SUIT_AVATARDIY));
  }
};

TEST_F(OutfitSlots, ABoughtSlotIsEditedWithMakeUpNamedAndWorn) {
  Enter(PastGuideSave());
  const Number diamonds = base().nMoney2 + base().nMoney3;
  BuyASlotAndEditItsMakeUp();
  Tap("GrdHairStyle/2");
  EXPECT_EQ(TextOf(UI_SUIT_AVATARDIY, "TxtName"), "温柔长卷发");
  Tap("BtnSave");
  EXPECT_EQ(BoxText(), "你需要支付100现金购买身上的装扮，或者卸妆离开。");
  Tap("立即购买");
  EXPECT_TRUE(core().Get<core::Me>().GetCostumeStatus(LONG_CURLS));
  ASSERT_TRUE(IsOpen(UI_SUIT));
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds - 30);
  ASSERT_EQ(core().Get<core::Me>().GetCostumeSet().size(), 1u);
  EXPECT_THAT(core().Get<core::Me>().GetCostumeSet()[0].tbCostume, testing::Contains(LONG_CURLS));

  Tap("BtnChangeName");
  ASSERT_TRUE(IsOpen(UI_GUILD_CHANGENAME));
  Tap("BtnSure");
  EXPECT_EQ(BoxText(), "请输入套装名");
  Tap("确定");
  Tap("BtnInputName");
  Type(" 晚宴 ");
  Tap("BtnSure");
  EXPECT_EQ(BoxText(), "确定修改套装名为 晚宴 吗？");
  Tap("确定");
  EXPECT_EQ(core().Get<core::Me>().GetCostumeSet()[0].sName, "晚宴");
  EXPECT_EQ(TextOf(UI_SUIT, "TxtName"), "晚宴");
  EXPECT_EQ(At(UI_SUIT, "GrdSuit").Layer(0, 8).Words(), "晚宴") << "the slot's own label";

  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "你是否要穿上这套服饰离开");
  Tap("换上套装");
  EXPECT_FALSE(IsOpen(UI_SUIT));
  // Her figure in the scene wears it at once.
  const auto player = game().Get<Scene>().GetPlayerNpc();
  ASSERT_TRUE(player);
  EXPECT_THAT(standin::FigureText(host.scenes.things.at(player->figure()).parts), HasSubstr("hairstyle_common_3"));
  Relogin();
  EXPECT_THAT(core().Get<core::Me>().GetWearing(), testing::Contains(LONG_CURLS));
}

// The camera shares the chosen outfit as worn: it is put on first.
TEST_F(OutfitSlots, TheCameraPutsTheChosenOutfitOnAndOpensTheShare) {
  Enter(PastGuideSave());
  BuyASlotAndEditItsMakeUp();
  Tap("GrdHairStyle/2");
  Tap("BtnSave");
  Tap("立即购买");
  ASSERT_TRUE(IsOpen(UI_SUIT));
  ASSERT_THAT(core().Get<core::Me>().GetWearing(), Not(testing::Contains(LONG_CURLS)));
  Tap("BtnCamera");
  EXPECT_FALSE(IsOpen(UI_SUIT));
  EXPECT_TRUE(IsOpen(UI_SHARE));
  EXPECT_THAT(core().Get<core::Me>().GetWearing(), testing::Contains(LONG_CURLS));
}

// A piece that costs nothing goes on unasked, and the rule's refusal to save what isn't owned is told.
TEST_F(OutfitSlots, ARefusedSaveIsToldAndTheEditorStaysOpen) {
  Enter(PastGuideSave());
  BuyASlotAndEditItsMakeUp();
  Tap("GrdHairStyle/1");
  Tap("BtnSave");
  EXPECT_EQ(BoxText(), "无法保存这套搭配，请检查身上的服饰");
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_SUIT_AVATARDIY));
  EXPECT_TRUE(core().Get<core::Me>().GetCostumeSet().empty());
  EXPECT_FALSE(core().Get<core::Me>().GetCostumeStatus(SHORT_HAIR));
}

TEST_F(OutfitSlots, ChoosingASkinMovesTheFaceToTheBodysOwnTone) {
  Enter(PastGuideSave());
  BuyASlotAndEditItsMakeUp();
  Tap("PageAvatarDiy/2");
  Tap("GrdSkin/1");
  EXPECT_EQ(TextOf(UI_SUIT_AVATARDIY, "TxtName"), "自然肤色");
  Tap("BtnSave");
  ASSERT_EQ(core().Get<core::Me>().GetCostumeSet().size(), 1u);
  const core::WornList& saved = core().Get<core::Me>().GetCostumeSet()[0].tbCostume;
  EXPECT_THAT(saved, testing::IsSupersetOf({290002, 300002}));
}

TEST_F(OutfitSlots, SpecialSuitsComeFirstAndCountInTheDefaultNames) {
  Enter(FullSave());
  Open(UI_SUIT, {.nSlot = 0, .nSpecialId = 1});
  EXPECT_EQ(TextOf(UI_SUIT, "TxtName"), "花仙子");
  EXPECT_FALSE(At(UI_SUIT, "BtnChangeName").IsVisible());
  Tap("GrdSuit/1");
  EXPECT_EQ(TextOf(UI_SUIT, "TxtName"), "约会");
  EXPECT_TRUE(At(UI_SUIT, "BtnChangeName").IsVisible());
  Tap("GrdSuit/3");
  EXPECT_EQ(BoxText(), "会员等级不足，请充值提升会员等级！");
  Tap("取消");
  EXPECT_TRUE(IsOpen(UI_SUIT));

  // The suit lets only face, eyes and mouth be changed, which the clothes tabs don't hold.
  Tap("GrdSuit/0");
  Tap("GrdSuit/0/3");
  ASSERT_TRUE(IsOpen(UI_SUIT_AVATAR));
  EXPECT_TRUE(At(UI_SUIT_AVATAR, "TxtNoAvatar").IsVisible());
  Tap("BtnClose");
  ASSERT_TRUE(IsOpen(UI_SUIT));
  EXPECT_EQ(TextOf(UI_SUIT, "TxtName"), "花仙子");

  // Asked for a slot and the special suit, the slots open on the suit.
  ui().CloseWindow(UI_SUIT);
  Open(UI_SUIT, {.nSlot = 1, .nSpecialId = 1});
  EXPECT_EQ(TextOf(UI_SUIT, "TxtName"), "花仙子");
}

// A special suit's pieces are worn only as that suit: an ordinary outfit's editor lists none of them, owned or not.
TEST_F(OutfitSlots, AnOrdinaryOutfitsEditorListsNoPieceOfASpecialSuit) {
  Enter(PastGuideSave());
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddCostume(190019); });
  Open(UI_SUIT_AVATAR, {.tbWearing = core().Get<core::Me>().GetWearing(), .nSelectedPos = 1});
  for (const bool all : {true, false}) {
    if (!all) Tap("BtnShowPart");
    ASSERT_FALSE(At(UI_SUIT_AVATAR, "GrdSuit").Cells().empty());
    EXPECT_THAT(Screen(), Not(HasSubstr("花仙子长裙"))) << all;
  }
}

// A special suit that lets no class be changed is not edited: the box says so, and the slots close.
TEST_F(OutfitSlots, ASpecialSuitThatLetsNothingChangeIsNotEdited) {
  files.Override("/common/avatar/special_suit.csv",
                 "id,name,suit_1,suit_2,suit_3,suit_4,extra_1,extra_2,extra_3,can_dress_class_1,can_dress_class_2,"
                 "can_dress_class_3\n"
                 "1,花仙子,190019,390003,340007,410007,290028,290029,290030,,,\n");
  Enter(FullSave());
  Open(UI_SUIT, {.nSlot = 0, .nSpecialId = 1});
  Tap("GrdSuit/0");
  Tap("GrdSuit/0/3");
  EXPECT_FALSE(IsOpen(UI_SUIT_AVATAR));
  EXPECT_FALSE(IsOpen(UI_SUIT));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "套装");
  EXPECT_EQ(CloseBox(), "该套装暂不支持搭配其他部件哦！");
}

// The special suit in yellow with its badge, the slots in white and by position when unnamed, the slot on sale with
// its price, and the slots of higher VIP levels with the lowest level that opens each. A touch on those moves the
// choice there and nothing more: there is nothing to rename or to put on.
TEST_F(OutfitSlots, EachCellShowsWhatItHoldsAndAChoiceWithoutAnOutfitIsNotWorn) {
  Enter(Patched(FullSave(), Json(R"({"base": {"recharge": 300}})")));  // one slot, and one bought
  Open(UI_SUIT);
  const auto layer = [this](int cell, int tag) {
    const standin::CellLayer shown = At(UI_SUIT, "GrdSuit").Layer(cell, tag);
    return shown.object ? shown.Picture() + shown.Words() : "";
  };
  const auto colour = [this](int cell) { return At(UI_SUIT, "GrdSuit").Layer(cell, 8).Colour(); };
  EXPECT_EQ(layer(0, 8), "花仙子");
  EXPECT_EQ(colour(0), "#FFFF00");
  EXPECT_EQ(layer(0, 9), "image/ui/avatar/avatar_text_limit");
  EXPECT_EQ(layer(1, 8), "约会");
  EXPECT_EQ(colour(1), "#FFFFFF");
  EXPECT_EQ(layer(1, 9), "");
  EXPECT_EQ(layer(2, 8), "套装 3");
  EXPECT_EQ(layer(3, 4), "image/ui/common/btn_size_6_9sprite扩充");
  EXPECT_EQ(layer(3, 6), "30");
  EXPECT_EQ(layer(4, 4), "image/ui/share/share_vip_icon_4");
  EXPECT_EQ(layer(4, 5), "解锁");
  EXPECT_EQ(layer(5, 4), "image/ui/share/share_vip_icon_6");
  using Parts = std::map<int, std::string>;
  EXPECT_EQ(CellParts(At(UI_SUIT, "GrdSuit"), 3), (Parts{{0, "image/ui/avatar/costume_bg_9sprite"},
                                                         {1, "image/ui/avatar/avatar_bg_base"},
                                                         {2, "image/ui/avatar/costume_shade_9sprite"},
                                                         {4, "image/ui/common/btn_size_6_9sprite 扩充"},
                                                         {5, "image/ui/player/money2_size_2"},
                                                         {6, " 30"},
                                                         {10, "image/ui/common/line_btn"}}));
  // A cell with an outfit draws its figure on the base, under the name strip.
  EXPECT_EQ(CellParts(At(UI_SUIT, "GrdSuit"), 0),
            (Parts{{0, "image/ui/avatar/costume_bg_9sprite"},
                   {1,
                    "image/avatar/hairstyle/hairstyle_common_9/back image/avatar/wings/wings_common_3/back "
                    "image/avatar/body/body_common_28/main image/avatar/face/face_common_1/main "
                    "image/avatar/eyes/eyes_common_1/main image/avatar/mouth/mouth_common_1/main "
                    "image/avatar/shoes/shoes_common_9/main image/avatar/suit/suit_common_25/main "
                    "image/avatar/hairstyle/hairstyle_common_9/main"},
                   {7, "image/ui/common/shade_base_9sprite"},
                   {8, " 花仙子"},
                   {9, "image/ui/avatar/avatar_text_limit"},
                   {10, "image/ui/avatar/costume_outline_9sprite"},
                   {16, "image/ui/avatar/costume_base_outline_9sprite"}}));
  EXPECT_EQ(CellParts(At(UI_SUIT, "GrdSuit"), 2),
            (Parts{{0, "image/ui/avatar/costume_bg_9sprite"},
                   {1,
                    "image/avatar/hairstyle/hairstyle_common_1/back image/avatar/body/body_common_1/main "
                    "image/avatar/face/face_common_1/main image/avatar/eyes/eyes_common_1/main "
                    "image/avatar/mouth/mouth_common_1/main image/avatar/trousers/trousers_common_2/main "
                    "image/avatar/shoes/shoes_common_3/main image/avatar/top/top_common_2/main "
                    "image/avatar/hairstyle/hairstyle_common_1/main"},
                   {7, "image/ui/common/shade_base_9sprite"},
                   {8, " 套装 3"},
                   {10, "image/ui/avatar/costume_outline_9sprite"},
                   {16, "image/ui/avatar/costume_base_outline_9sprite"}}));
  EXPECT_EQ(CellParts(At(UI_SUIT, "GrdSuit"), 4), (Parts{{0, "image/ui/avatar/costume_bg_9sprite"},
                                                         {1, "image/ui/avatar/avatar_bg_base"},
                                                         {2, "image/ui/avatar/costume_shade_9sprite"},
                                                         {3, "image/ui/avatar/avatar_text_bg_pink"},
                                                         {4, "image/ui/share/share_vip_icon_4"},
                                                         {5, " 解锁"},
                                                         {10, "image/ui/avatar/costume_outline_9sprite"},
                                                         {16, "image/ui/avatar/costume_base_outline_9sprite"}}));

  Tap("GrdSuit/2");
  EXPECT_EQ(TextOf(UI_SUIT, "TxtName"), "套装 3");
  EXPECT_EQ(layer(2, 3), "image/ui/common/btn_size_6_9sprite搭配");
  EXPECT_EQ(layer(2, 17), "image/ui/avatar/click_outline");
  Tap("GrdSuit/3");
  Tap("BtnChangeName");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "套装名修改");
  EXPECT_EQ(CloseBox(), "该套装没有任何服饰，请先搭配服饰!");
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_SUIT));
}

// A slot bought while an outfit is chosen keeps that outfit chosen in the list built again.
TEST_F(OutfitSlots, BuyingASlotKeepsTheChosenOutfit) {
  Enter(Patched(FullSave(), Json(R"({"base": {"recharge": 300}})")));
  Open(UI_SUIT);
  const auto layer = [this](int cell, int tag) {
    const standin::CellLayer shown = At(UI_SUIT, "GrdSuit").Layer(cell, tag);
    return shown.object ? shown.Picture() + shown.Words() : "";
  };
  Tap("GrdSuit/1");
  ASSERT_EQ(layer(1, 17), "image/ui/avatar/click_outline");
  Tap("GrdSuit/3/4");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "扩充成功！");
  EXPECT_EQ(layer(4, 4), "image/ui/common/btn_size_6_9sprite扩充") << "the slot on sale moves on by one";
  EXPECT_EQ(layer(1, 17), "image/ui/avatar/click_outline");
  EXPECT_EQ(layer(1, 3), "image/ui/common/btn_size_6_9sprite搭配");
}

// Leaving with another outfit chosen asks whether to put it on; "恢复原装" leaves the outfit as it was, and one with a
// piece used up in dyeing can't be put on.
TEST_F(OutfitSlots, LeavingAsksBeforeAnotherOutfitIsPutOn) {
  Enter(Patched(FullSave(), Json(R"({"ranse": {"biaojilist": [{"id": 190001}]}})")));
  const core::WornList worn = core().Get<core::Me>().GetWearing();
  Open(UI_SUIT);
  Tap("GrdSuit/2");  // the outfit worn
  Tap("BtnClose");
  EXPECT_EQ(BoxText(), "");
  EXPECT_FALSE(IsOpen(UI_SUIT));

  Open(UI_SUIT);
  Tap("GrdSuit/1");
  Tap("BtnClose");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "换装信息");
  EXPECT_EQ(BoxText(), "你是否要穿上这套服饰离开");
  Tap("继续挑选");
  EXPECT_TRUE(IsOpen(UI_SUIT));
  Tap("BtnClose");
  Tap("换上套装");
  EXPECT_EQ(CloseBox(), "无法更换，需要脱下被染色的服装白色连衣裙");
  EXPECT_TRUE(IsOpen(UI_SUIT));
  Tap("BtnClose");
  Tap("恢复原装");
  EXPECT_FALSE(IsOpen(UI_SUIT));
  Sync();
  EXPECT_EQ(core().Get<core::Me>().GetWearing(), worn);
}

// Without the diamonds for a slot the money check says so, and nothing is bought.
TEST_F(OutfitSlots, ASlotNeedsItsDiamonds) {
  Enter(PastGuideSave(R"({"base": {"money2": 10, "money3": 0}})"));
  Open(UI_SUIT);
  Tap("GrdSuit/0/4");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付失败");
  EXPECT_EQ(BoxText(), "您的钻石不足，无法完成本次支付！");
  Tap("确定");
  EXPECT_EQ(core().Get<core::Me>().GetBuyCostumeSet(), 0);
}

// Slots are bought until there are twenty; then the slot on sale only says so.
TEST_F(OutfitSlots, NoSlotIsSoldPastTheMost) {
  Enter(Patched(FullSave(), Json(R"({"costume": {"buy_set": 20}})")));
  const Number diamonds = base().nMoney2 + base().nMoney3;
  Open(UI_SUIT);
  const int sale = 1 + 0 + 20;  // after the special suit, the slots of VIP 0 and those bought
  EXPECT_EQ(At(UI_SUIT, "GrdSuit").Layer(sale, 6).Words(), "30");
  Tap(Text("GrdSuit/", sale, "/4"));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "扩充套装");
  EXPECT_EQ(CloseBox(), "您的套装已经扩充到了最大数量，暂时无法继续扩充，敬请期待！");
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds);
  EXPECT_EQ(core().Get<core::Me>().GetBuyCostumeSet(), 20);
}

// A slot that takes the last place while the box asks is refused by the rule: the box says so, and nothing is paid.
TEST_F(OutfitSlots, TheLastSlotTakenWhileTheBoxAsksIsRefused) {
  Enter(Patched(FullSave(), Json(R"({"costume": {"buy_set": 19}})")));
  const Number diamonds = base().nMoney2 + base().nMoney3;
  Open(UI_SUIT);
  Tap(Text("GrdSuit/", 1 + 0 + 19, "/4"));
  EXPECT_EQ(BoxText(), "确定要花费30钻石扩充套装栏？");
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddBuyCostumeSet(); });
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "扩充套装");
  EXPECT_EQ(CloseBox(), "操作失败！");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds);
  EXPECT_EQ(core().Get<core::Me>().GetBuyCostumeSet(), 20);
  EXPECT_TRUE(Sent("extend_costume_set").empty());
}

// The editor shows and asks list prices, though the rule charges the VIP price; its search leaves the tabs' marks.
TEST_F(OutfitSlots, TheEditorAsksListPricesAndItsSearchLeavesTheTabsMarked) {
  Enter(PastGuideSave(R"({"base": {"recharge": 30000}})"));  // 10% off
  const Number cash = base().nMoney1;
  Open(UI_SUIT_AVATAR, {.tbWearing = core().Get<core::Me>().GetWearing(), .nSelectedPos = 1});
  Tap("BtnInputName");
  Type("牛仔外套");
  EXPECT_TRUE(At(UI_SUIT_AVATAR, "ImgBtnSuit").IsVisible());
  EXPECT_FALSE(At(UI_SUIT_AVATAR, "BtnShowPart").IsVisible());
  const standin::Control& found = At(UI_SUIT_AVATAR, "GrdSearch");
  EXPECT_EQ(found.Layer(0, 8).Words(), "500");
  EXPECT_FALSE(found.Layer(0, 9).object) << "nothing struck through";
  Tap("GrdSearch/0");
  EXPECT_EQ(TextOf(UI_SUIT_AVATAR, "TxtClothesName"), "牛仔外套");
  Tap("GrdSearch/0/2");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(BoxText(), "是否愿意花费500现金购买此件服饰");
  Tap("确定");
  EXPECT_EQ(cash - base().nMoney1, 450);
  Tap("BtnCancel");
  EXPECT_TRUE(At(UI_SUIT_AVATAR, "BtnShowPart").IsVisible());
  EXPECT_TRUE(CanTap("GrdSuit/0"));
}

// A piece on sale at neither price is put on without a box, and nothing is bought or paid.
TEST_F(OutfitSlots, TheEditorAsksNothingForAPieceWithoutAPrice) {
  const std::string costumes = "/common/avatar/costume.csv";
  files.Override(costumes,
                 ReplaceAll(*files.GetSetting(costumes), "牛仔外套,coat_common_1,500,", "牛仔外套,coat_common_1,,"));
  Enter();
  const Number cash = base().nMoney1, diamonds = base().nMoney2 + base().nMoney3;
  Open(UI_SUIT_AVATAR, {.tbWearing = core().Get<core::Me>().GetWearing(), .nSelectedPos = 1});
  Tap("BtnInputName");
  Type("牛仔外套");
  Tap("GrdSearch/0");
  Tap("GrdSearch/0/2");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  EXPECT_FALSE(core().Get<core::Me>().GetCostumeStatus(220001));
  EXPECT_EQ(base().nMoney1, cash);
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds);
}

// A piece not owned that costs nothing in either money is no outfit to save or to make up: both buttons do nothing.
TEST_F(OutfitSlots, AFreePieceNotOwnedKeepsTheEditorFromSavingAndMakingUp) {
  const std::string costumes = "/common/avatar/costume.csv";
  files.Override(costumes,
                 ReplaceAll(*files.GetSetting(costumes), "牛仔外套,coat_common_1,500,", "牛仔外套,coat_common_1,,"));
  Enter();
  Open(UI_SUIT_AVATAR, {.tbWearing = core().Get<core::Me>().GetWearing(), .nSelectedPos = 1});
  Tap("BtnInputName");
  Type("牛仔外套");
  Tap("GrdSearch/0");
  ASSERT_THAT(At(UI_SUIT_AVATAR, "AvtTry").Content(), HasSubstr("coat_common_1/"));
  for (const char* button : {"BtnSave", "BtnMakeup"}) {
    SCOPED_TRACE(button);
    Tap(button);
    EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
    if (IsOpen(UI_MSGBOX)) CloseBox();
    EXPECT_TRUE(IsOpen(UI_SUIT_AVATAR));
    EXPECT_FALSE(IsOpen(UI_SUIT_AVATARDIY));
    if (!IsOpen(UI_SUIT_AVATAR)) return;
  }
  EXPECT_TRUE(core().Get<core::Me>().GetCostumeSet().empty());
  EXPECT_TRUE(Sent("change_costume_set").empty());
}

// Both halves of the editor leave an unchanged outfit at once and ask before a changed one is left unsaved; giving up
// the make-up on the way to the clothes takes the opening outfit there.
TEST_F(OutfitSlots, TheEditorAsksBeforeAChangedOutfitIsLeftUnsaved) {
  // The three buttons of the box, from the left.
  const auto buttons = [this] {
    return std::vector<std::string>{TextOf(UI_MSGBOX, "BtnButton4"), TextOf(UI_MSGBOX, "BtnButton1"),
                                    TextOf(UI_MSGBOX, "BtnButton5")};
  };
  Enter(PastGuideSave());
  const core::WornList worn = core().Get<core::Me>().GetWearing();
  Open(UI_SUIT_AVATAR, {.tbWearing = worn, .nSelectedPos = 1});
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_SUIT_AVATAR));
  EXPECT_TRUE(IsOpen(UI_SUIT));

  Open(UI_SUIT_AVATAR, {.tbWearing = worn, .nSelectedPos = 1});
  Tap("BtnInputName");
  Type("碎花");
  Tap("GrdSearch/0");
  Tap("BtnClose");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "搭配信息");
  EXPECT_EQ(BoxText(), "当前搭配已经改变，是否保存当前搭配");
  EXPECT_EQ(buttons(), (std::vector<std::string>{"保存套装", "宽衣离开", "继续挑选"}));
  Tap("继续挑选");
  EXPECT_TRUE(IsOpen(UI_SUIT_AVATAR));
  Tap("BtnClose");
  Tap("宽衣离开");
  EXPECT_FALSE(IsOpen(UI_SUIT_AVATAR));
  EXPECT_TRUE(IsOpen(UI_SUIT));
  EXPECT_TRUE(core().Get<core::Me>().GetCostumeSet().empty());

  Open(UI_SUIT_AVATARDIY, {.tbWearing = worn, .nSelectedPos = 1});
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_SUIT_AVATARDIY));
  Open(UI_SUIT_AVATARDIY, {.tbWearing = worn, .nSelectedPos = 1});
  Tap("GrdHairStyle/2");
  Tap("BtnClose");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "搭配信息");
  EXPECT_EQ(BoxText(), "当前搭配已经改变，是否保存当前搭配");
  EXPECT_EQ(buttons(), (std::vector<std::string>{"保存套装", "卸妆离开", "继续打扮"}));
  Tap("继续打扮");
  Tap("BtnDressUp");
  EXPECT_EQ(BoxText(), "你需要支付100现金购买身上的装扮，或者卸妆离开。");
  Tap("卸妆离开");
  ASSERT_TRUE(IsOpen(UI_SUIT_AVATAR));
  // The editor's figure stands without a shadow.
  EXPECT_THAT(At(UI_SUIT_AVATAR, "AvtTry").Content(),
              AllOf(Not(HasSubstr("hairstyle_common_3/")), Not(HasSubstr("img_player_shadow"))));
  EXPECT_FALSE(core().Get<core::Me>().GetCostumeStatus(LONG_CURLS));

  // Saving from the box asks first for the make-up to be paid for; given up, the editor leaves without it.
  Open(UI_SUIT_AVATARDIY, {.tbWearing = worn, .nSelectedPos = 1});
  Tap("GrdHairStyle/2");
  Tap("BtnClose");
  Tap("保存套装");
  EXPECT_EQ(BoxText(), "你需要支付100现金购买身上的装扮，或者卸妆离开。");
  Tap("卸妆离开");
  EXPECT_FALSE(IsOpen(UI_SUIT_AVATARDIY));
  EXPECT_FALSE(core().Get<core::Me>().GetCostumeStatus(LONG_CURLS));
}

// The skin cells of the editor's make-up pages show the outfit's own eyes; the make-up room's show the default ones.
TEST_F(OutfitSlots, TheSkinCellsOfTheEditorKeepTheOutfitsFeatures) {
  Enter(PastGuideSave());
  core::WornList smiling = core().Get<core::Me>().GetWearing();
  std::replace(smiling.begin(), smiling.end(), 310001, 310002);
  ASSERT_THAT(smiling, testing::Contains(310002));
  Open(UI_SUIT_AVATARDIY, {.tbWearing = smiling, .nSelectedPos = 1});
  Tap("PageAvatarDiy/2");
  EXPECT_THAT(At(UI_SUIT_AVATARDIY, "GrdSkin").Layer(0, 1).Picture(),
              AllOf(HasSubstr("eyes_common_2/"), Not(HasSubstr("eyes_common_1/"))));
  // Each tone's cell wears the face of that tone.
  for (int tone = 1; tone <= 3; ++tone) {
    EXPECT_THAT(At(UI_SUIT_AVATARDIY, "GrdSkin").Layer(tone - 1, 1).Picture(),
                AllOf(HasSubstr(Text("body_common_", tone, "/")), HasSubstr(Text("face_common_", tone, "/"))))
        << tone;
  }
  ui().CloseWindow(UI_SUIT_AVATARDIY);
  Settle();
  ui().CloseWindow(UI_SUIT);
  Settle();
  Open(UI_AVATARDIY, {.tbWearing = smiling});
  Tap("PageAvatarDiy/2");
  EXPECT_THAT(At(UI_AVATARDIY, "GrdSkin").Layer(0, 1).Picture(),
              AllOf(HasSubstr("eyes_common_1/"), Not(HasSubstr("eyes_common_2/"))));
}

// An outfit with a piece used up in dyeing isn't saved; an indecent one refused on the way to the make-up pages takes
// the opening outfit there.
TEST_F(OutfitSlots, TheEditorRefusesADyedPieceAndTakesTheOpeningOutfitToMakeUp) {
  Enter(Patched(FullSave(), Json(R"({"ranse": {"biaojilist": [{"id": 190001}]}})")));
  const core::WornList date = core().Get<core::Me>().GetCostumeSet()[0].tbCostume;
  Open(UI_SUIT_AVATAR, {.tbWearing = date, .nSelectedPos = 1});
  Tap("BtnSave");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "换装信息");
  EXPECT_EQ(CloseBox(), "无法保存，需要更换被染色的服装白色连衣裙");
  EXPECT_TRUE(IsOpen(UI_SUIT_AVATAR));

  Tap("BtnTakeOff");
  Tap("BtnMakeup");
  EXPECT_EQ(BoxText(), "开始化妆前，必须穿好鞋子");
  Tap("恢复原装");
  ASSERT_TRUE(IsOpen(UI_SUIT_AVATARDIY));
  // The make-up room's figure, like the editor's, stands without a shadow.
  EXPECT_THAT(At(UI_SUIT_AVATARDIY, "AvtTry").Content(),
              AllOf(HasSubstr("shoes_common_4/"), Not(HasSubstr("img_player_shadow"))));
}

// Editing a special suit keeps its pieces on at a touch.
TEST_F(OutfitSlots, TheMakeUpOfASpecialSuitKeepsItsPieces) {
  Enter(FullSave());
  Open(UI_SUIT_AVATARDIY, {.tbWearing = core::WornList{290028, 300001, 310001, 330017, 190019, 390003, 340007, 410007},
                           .nSelectedPos = SUIT_POS_SPECIAL,
                           .nSpecialId = 1});
  Tap("PageAvatarDiy/1");
  Tap("BtnEyes");
  Tap("GrdFaces/1");
  EXPECT_NE(TextOf(UI_SUIT_AVATARDIY, "TxtName"), "");
  EXPECT_THAT(At(UI_SUIT_AVATARDIY, "AvtTry").Content(),
              AllOf(HasSubstr("body_common_28/"), HasSubstr("suit_common_25/")));
}

TEST_F(OutfitSlots, ACallerGetsTheSavedOutfitOnceAndHearsOfEveryOtherClose) {
  Enter();
  const core::WornList worn = core().Get<core::Me>().GetWearing();
  std::vector<std::optional<core::WornList>> heard;
  Open(UI_SUIT_AVATAR,
       {.tbWearing = worn,
        .nSelectedPos = SUIT_POS_CALLBACK,
        .fnCallback = [&heard](const std::optional<core::WornList>& outfit) { heard.push_back(outfit); }});
  Tap("BtnMakeup");
  ASSERT_TRUE(IsOpen(UI_SUIT_AVATARDIY));
  Tap("BtnSave");
  EXPECT_FALSE(IsOpen(UI_SUIT_AVATARDIY));
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_FALSE(heard[0]);
  EXPECT_TRUE(heard[1] && core::Avatar::CompareCostumeList(*heard[1], worn));

  // Giving up a piece not paid for tells the caller first that nothing was saved, then hands it the opening outfit.
  heard.clear();
  Open(UI_SUIT_AVATAR,
       {.tbWearing = worn,
        .nSelectedPos = SUIT_POS_CALLBACK,
        .fnCallback = [&heard](const std::optional<core::WornList>& outfit) { heard.push_back(outfit); }});
  Tap("GrdSuit/1");
  Tap("BtnSave");
  Tap("宽衣离开");
  EXPECT_FALSE(IsOpen(UI_SUIT_AVATAR));
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_FALSE(heard[0]);
  EXPECT_TRUE(heard[1] && core::Avatar::CompareCostumeList(*heard[1], worn));
}

// A cell's buy button asks the piece's cash price, else its diamond price, and buys that one piece and puts it on; a
// piece priced nothing asks nothing. Saving an outfit not paid for and leaving without the make-up saves nothing.
TEST_F(OutfitSlots, TheEditorsBuyButtonAsksThePiecesOwnPriceAndPutsItOn) {
  Enter();
  const Number cash = base().nMoney1, diamonds = base().nMoney2 + base().nMoney3;
  Open(UI_SUIT_AVATARDIY, {.tbWearing = core().Get<core::Me>().GetWearing(), .nSelectedPos = 1});
  Tap("GrdHairStyle/1");
  Tap("GrdHairStyle/1/2");  // free
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  Tap("GrdHairStyle/2");
  Tap("GrdHairStyle/2/2");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(BoxText(), "是否愿意花费100现金购买此件外形装扮");
  Tap("取消");
  EXPECT_FALSE(core().Get<core::Me>().GetCostumeStatus(LONG_CURLS));
  Tap("GrdHairStyle/2/2");
  Tap("确定");
  EXPECT_TRUE(core().Get<core::Me>().GetCostumeStatus(LONG_CURLS));
  EXPECT_EQ(cash - base().nMoney1, 100);
  EXPECT_THAT(TextOf(UI_SUIT_AVATARDIY, "AvtTry"), HasSubstr("hairstyle_common_3"));
  EXPECT_EQ(CellParts(At(UI_SUIT_AVATARDIY, "GrdHairStyle"), 2).at(3), "image/ui/common/complete_label");

  Tap("GrdHairStyle/4");
  Tap("GrdHairStyle/4/2");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(BoxText(), "是否愿意花费30钻石购买此件外形装扮");
  Tap("确定");
  EXPECT_EQ(diamonds - base().nMoney2 - base().nMoney3, 30);
  EXPECT_THAT(TextOf(UI_SUIT_AVATARDIY, "AvtTry"), HasSubstr("hairstyle_common_6"));

  Tap("GrdHairStyle/3");
  Tap("BtnSave");
  EXPECT_EQ(BoxText(), "你需要支付800现金购买身上的装扮，或者卸妆离开。");
  Tap("卸妆离开");
  EXPECT_FALSE(IsOpen(UI_SUIT_AVATARDIY));
  EXPECT_TRUE(IsOpen(UI_SUIT));
  EXPECT_TRUE(core().Get<core::Me>().GetCostumeSet().empty());
  EXPECT_EQ(cash - base().nMoney1, 100);
}

// At the party and the school steps a heroine's editor covers its first hair; the cover's touch puts that hair on and
// goes. Other steps, and a hero, get no cover.
TEST_F(OutfitSlots, AtTheGuidesHairStepsTheEditorCoversTheFirstHair) {
  const core::WornList worn{190001, 340002, 300001, 310001, 320001, 330001};
  Enter();
  for (const auto& [guide, covered] :
       std::vector<std::pair<int, bool>>{{11, true}, {39, true}, {10, false}, {12, false}}) {
    const int step = guide;
    SCOPED_TRACE(step);
    OnBoth([step](core::Core& side) { side.Get<core::Me>().SetGuideInfo(step); });
    Open(UI_SUIT_AVATARDIY, {.tbWearing = worn, .nSelectedPos = 1});
    ASSERT_EQ(IsOpen(UI_GUIDECOVER), covered);
    if (covered) {
      EXPECT_EQ(TextOf(UI_GUIDECOVER, "TxtTipLeft"), "点击换上这个发型");
      EXPECT_TRUE(At(UI_GUIDECOVER, "ImgFrameLeft").IsVisible());
      EXPECT_EQ(At(UI_GUIDECOVER, "ImgFrameLeft").GetPosition(), (host::Point{0.671386719, 0.627604167}));
      EXPECT_EQ(At(UI_GUIDECOVER, "ImgCover").CutOut(),
                (host::Rect{0.603027344, 0.627604167, 0.13671875, 0.260416667}));
      EXPECT_THAT(TextOf(UI_SUIT_AVATARDIY, "AvtTry"), HasSubstr("hairstyle_common_3"));
      Tap("UI_GUIDECOVER.ImgCover");
      EXPECT_FALSE(IsOpen(UI_GUIDECOVER));
      EXPECT_EQ(TextOf(UI_SUIT_AVATARDIY, "TxtName"), "清爽马尾");
      EXPECT_THAT(TextOf(UI_SUIT_AVATARDIY, "AvtTry"), HasSubstr("hairstyle_common_1"));
    }
    ui().CloseWindow(UI_SUIT_AVATARDIY);
  }
  Logout();
  Enter(PastGuideSave(R"({"sex": 2})"));
  OnBoth([](core::Core& side) { side.Get<core::Me>().SetGuideInfo(11); });
  Open(UI_SUIT_AVATARDIY, {.tbWearing = core().Get<core::Me>().GetWearing(), .nSelectedPos = 1});
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER)) << "a hero";
}

// The outfit editor keeps two of the wardrobe's guide marks for a heroine: at the dress step the first cell's buy box
// marks its OK, and once bought a cover leads to the shoes; at the flicker step the shoes' first cell flickers in
// place of its price icon. Other steps, other cells, other tabs and a hero get neither.
TEST_F(OutfitSlots, TheEditorKeepsTheDressAndTheFlickerStepsForAHeroine) {
  struct Case {
    int step;
    int sex;
    bool guided;
  };
  for (const Case& c : {Case{4, 1, true}, Case{3, 1, false}, Case{5, 1, false}, Case{4, 2, false}}) {
    SCOPED_TRACE(Text(c.step, " ", c.sex));
    Enter(PastGuideSave(Text(R"({"sex": )", c.sex, R"(, "guide": {"status": )", c.step, "}}")));
    Open(UI_SUIT_AVATAR, {.tbWearing = core().Get<core::Me>().GetWearing(), .nSelectedPos = 1});
    Tap("GrdSuit/1");
    Tap("GrdSuit/1/2");
    EXPECT_EQ(BoxText(), "是否愿意花费100现金购买此件服饰");
    EXPECT_FALSE(At(UI_MSGBOX, "ImgGuideFlicker2").IsVisible()) << "not the first cell";
    Tap("取消");
    Tap("GrdSuit/0");
    Tap("GrdSuit/0/2");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
    EXPECT_EQ(BoxText(), "是否愿意花费60钻石购买此件服饰");
    EXPECT_EQ(At(UI_MSGBOX, "ImgGuideFlicker2").IsVisible(), c.guided);
    Tap("确定");
    EXPECT_TRUE(core().Get<core::Me>().GetCostumeStatus(100015));
    // Bought, the dress is put on and its cell drawn as owned.
    EXPECT_THAT(TextOf(UI_SUIT_AVATAR, "AvtTry"), HasSubstr("suit_common_4"));
    EXPECT_EQ(At(UI_SUIT_AVATAR, "GrdSuit").Layer(0, 3).Picture(), "image/ui/common/complete_label");
    ASSERT_EQ(IsOpen(UI_GUIDECOVER), c.guided);
    if (c.guided) {
      EXPECT_EQ(TextOf(UI_GUIDECOVER, "TxtTipLeft"), "换上我的高跟鞋");
      EXPECT_TRUE(At(UI_GUIDECOVER, "ImgFrameLeft").IsVisible());
      Tap("UI_GUIDECOVER.ImgCover");
      EXPECT_FALSE(IsOpen(UI_GUIDECOVER));
      EXPECT_THAT(Screen(), HasSubstr("*鞋袜 (PageAvatar/4)"));
    }
    Logout();
  }

  for (const auto& [step, sex, flickers] :
       std::vector<std::tuple<int, int, bool>>{{13, 1, true}, {12, 1, false}, {14, 1, false}, {13, 2, false}}) {
    SCOPED_TRACE(Text(step, " ", sex));
    // Barefoot, with no shoes of her own: the first pair is on sale.
    Enter(PastGuideSave(Text(R"({"sex": )", sex, R"(, "guide": {"status": )", step, "}, ", BAREFOOT, "}")));
    Open(UI_SUIT_AVATAR, {.tbWearing = core().Get<core::Me>().GetWearing(), .nSelectedPos = 1});
    EXPECT_NE(At(UI_SUIT_AVATAR, "GrdSuit").Layer(0, 7).Picture(), "image/ui/guide/icon_flicker") << "the dresses";
    Tap("PageAvatar/4");
    const auto icon = [this](int cell) { return At(UI_SUIT_AVATAR, "GrdShoes").Layer(cell, 7); };
    EXPECT_EQ(icon(0).Picture() == "image/ui/guide/icon_flicker", flickers) << icon(0).Picture();
    if (flickers) {
      EXPECT_EQ(icon(0).placement.x, 0.2);
      EXPECT_EQ(icon(0).placement.y, 0.1);
    }
    EXPECT_NE(icon(1).Picture(), "image/ui/guide/icon_flicker");
    Logout();
  }
}

// Giving up the pieces not paid for saves the opening outfit into the slot, and takes it to the make-up pages.
TEST_F(OutfitSlots, GivingUpWhatIsNotPaidForKeepsTheOpeningOutfit) {
  Enter(PastGuideSave(R"({"costume": {"buy_set": 1}})"));
  const Number cash = base().nMoney1;
  const core::WornList worn = core().Get<core::Me>().GetWearing();
  Open(UI_SUIT);
  Tap("GrdSuit/0");
  ASSERT_TRUE(IsOpen(UI_SUIT_AVATAR));
  Tap("GrdSuit/1");  // the floral dress, on sale
  Tap("BtnSave");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "支付信息");
  EXPECT_EQ(BoxText(), "你需要支付100现金购买身上的服饰，或者宽衣离开。");
  Tap("宽衣离开");
  EXPECT_FALSE(IsOpen(UI_SUIT_AVATAR));
  EXPECT_TRUE(IsOpen(UI_SUIT));
  ASSERT_EQ(core().Get<core::Me>().GetCostumeSet().size(), 1u);
  EXPECT_THAT(core().Get<core::Me>().GetCostumeSet()[0].tbCostume, testing::UnorderedElementsAreArray(worn));
  EXPECT_FALSE(core().Get<core::Me>().GetCostumeStatus(190002));
  EXPECT_EQ(base().nMoney1, cash);

  Tap("GrdSuit/0/3");
  ASSERT_TRUE(IsOpen(UI_SUIT_AVATAR));
  Tap("GrdSuit/1");
  Tap("BtnMakeup");
  EXPECT_EQ(BoxText(), "你需要支付100现金购买身上的服饰，或者宽衣离开。");
  Tap("宽衣离开");
  EXPECT_FALSE(IsOpen(UI_SUIT_AVATAR));
  ASSERT_TRUE(IsOpen(UI_SUIT_AVATARDIY));
  EXPECT_THAT(TextOf(UI_SUIT_AVATARDIY, "AvtTry"), Not(HasSubstr("suit_common_8")));
  EXPECT_THAT(TextOf(UI_SUIT_AVATARDIY, "AvtTry"), HasSubstr("shoes_common_3"));
  EXPECT_FALSE(core().Get<core::Me>().GetCostumeStatus(190002));
}

TEST_F(OutfitSlots, TheMallOpensThemAgainWhenItClosesButNotWhenThePlayerLeaves) {
  Enter();
  Open(UI_SUIT);
  Tap("GrdSuit/1");
  EXPECT_EQ(BoxText(), "会员等级不足，请充值提升会员等级！");
  Tap("充值");
  ASSERT_TRUE(IsOpen(UI_IBSHOP));
  ui().CloseWindow(UI_IBSHOP);
  Settle();
  EXPECT_TRUE(IsOpen(UI_SUIT));

  Tap("GrdSuit/1");
  Tap("充值");
  Logout();
  EXPECT_FALSE(IsOpen(UI_SUIT));
}

}  // namespace
}  // namespace perlan::client
