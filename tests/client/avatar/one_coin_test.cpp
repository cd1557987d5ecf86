/*
 * Adds four pieces to the settings, two dresses and two hairs, one of each priced at one cash and
 * one at one diamond, and checks the purchase question that three screens ask about them. Each
 * test opens its screen, then runs the same search, select and buy steps for both currencies and
 * compares title and text as one string.
 */
#include "client/avatar/dressing.h"
#include "client/avatar/windows.h"
#include "core/me/me.h"

namespace perlan::client {
namespace {

// A piece is sold from its first coin: each dressing screen asks about a piece of one cash or one diamond.
class OneCoin : public Dressing {
 protected:
  void SetUp() override {
    // The sixth field is the cash price and the seventh the diamond price, so 199991 costs 1 cash
    // and 199992, with the sixth left empty, 1 diamond.
    files.AppendTo("/common/avatar/costume.csv",
                   "199991,19,1,一元纱裙,suit_common_7,1,,,1,,,,,,,,,,,,,,,,,,,,\n"
                   "199992,19,1,一钻纱裙,suit_common_7,,1,,1,,,,,,,,,,,,,,,,,,,,\n"
                   "340091,29,1,一元卷发,hairstyle_common_3,1,,,1,,,,,,,,,,,,,,,,,,,,\n"
                   "340092,29,1,一钻卷发,hairstyle_common_3,,1,,1,,,,,,,,,,,,,,,,,,,,\n");
    files.AppendTo("/common/avatar/buyable.csv", "199991\n199992\n");
    files.AppendTo("/common/avatar/diy.csv", "23,340091,,\n24,340092,,\n");
    Enter();
  }

  // Searches the screen for the piece, selects it and presses its buy button: what the box then asks.
  std::string AskedFor(WindowKey screen, std::string_view name, std::string_view nameBox) {
    Tap("BtnInputName");
    Type(name);
    Tap("GrdSearch/0");
    EXPECT_EQ(TextOf(screen, nameBox), name);
    Tap("GrdSearch/0/2");
    // Title and text are joined by "|"; an empty string means that no box opened.
    const std::string asked = IsOpen(UI_MSGBOX) ? TextOf(UI_MSGBOX, "TxtTitle") + "|" + BoxText() : "";
    if (IsOpen(UI_MSGBOX)) Tap("取消");
    // Ends the search, so that the next call on the same screen can start its own.
    Tap("BtnCancel");
    return asked;
  }
};

TEST_F(OneCoin, TheOutfitEditorAsksAboutAPieceOfOneCoin) {
  Open(UI_SUIT_AVATAR, {.tbWearing = core().Get<core::Me>().GetWearing(), .nSelectedPos = 1});
  EXPECT_EQ(AskedFor(UI_SUIT_AVATAR, "一元纱裙", "TxtClothesName"), "购买信息|是否愿意花费1现金购买此件服饰");
  EXPECT_EQ(AskedFor(UI_SUIT_AVATAR, "一钻纱裙", "TxtClothesName"), "购买信息|是否愿意花费1钻石购买此件服饰");
}

TEST_F(OneCoin, TheMakeUpRoomAsksAboutAMakeUpOfOneCoin) {
  Open(UI_AVATARDIY);
  // Here the question also mentions the coupon, which the outfit's make-up pages leave out.
  EXPECT_EQ(AskedFor(UI_AVATARDIY, "一元卷发", "TxtName"),
            "购买信息|是否愿意花费1现金购买此件外形装扮，也可使用贵宾券享受更多折扣");
  EXPECT_EQ(AskedFor(UI_AVATARDIY, "一钻卷发", "TxtName"),
            "购买信息|是否愿意花费1钻石购买此件外形装扮，也可使用贵宾券享受更多折扣");
}

TEST_F(OneCoin, TheOutfitsMakeUpAsksAboutAMakeUpOfOneCoin) {
  Open(UI_SUIT_AVATARDIY, {.tbWearing = core().Get<core::Me>().GetWearing(), .nSelectedPos = 1});
  EXPECT_EQ(AskedFor(UI_SUIT_AVATARDIY, "一元卷发", "TxtName"), "购买信息|是否愿意花费1现金购买此件外形装扮");
  EXPECT_EQ(AskedFor(UI_SUIT_AVATARDIY, "一钻卷发", "TxtName"), "购买信息|是否愿意花费1钻石购买此件外形装扮");
}

}  // namespace
}  // namespace perlan::client
