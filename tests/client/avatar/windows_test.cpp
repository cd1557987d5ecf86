#include "client/avatar/windows.h"

#include "support/client/window_rows.h"
#include "support/rules/samples.h"

namespace perlan::client {

WINDOW_ROWS(
    Avatar, Row(UI_AVATAR, {.bEstimate = true, .tbBaby = {.nSex = core::PLAYER_FEMALE}}), Row(UI_AVATARDIY),
    // Her own clothes, outside a shoot: what she picks is put on and can be bought.
    RowOpenedBy(UI_AVATAR, "OwnClothes",
                [](EveryWindow& test) {
                  test.Login();
                  test.game().Get<Ui>().CloseOtherWindow();
                  test.Open(UI_AVATAR);
                }),
    // A VIP discount shows its tenths on the badge: 9.5 for 5% off in the wardrobe, 9 for 10% in the make-up
    // room.
    RowOpenedBy(UI_AVATAR, "VipSale",
                [](EveryWindow& test) {
                  test.Login(test::Patched(test::PastGuideSave(), test::Json(R"({"base": {"recharge": 5000}})")));
                  test.game().Get<Ui>().CloseOtherWindow();
                  test.Open(UI_AVATAR);
                }),
    RowOpenedBy(UI_AVATARDIY, "VipSale",
                [](EveryWindow& test) {
                  test.Login(test::Patched(test::PastGuideSave(), test::Json(R"({"base": {"recharge": 30000}})")));
                  test.game().Get<Ui>().CloseOtherWindow();
                  test.Open(UI_AVATARDIY);
                }),
    Row(UI_SUIT, {.nSlot = 1}),
    // A special suit, a named slot and an unnamed one, one on sale, and slots of higher VIP levels.
    RowOpenedBy(UI_SUIT, "EveryKindOfSlot",
                [](EveryWindow& test) {
                  test.Login(test::Patched(test::FullSave(), test::Json(R"({"base": {"recharge": 300}})")));
                  test.game().Get<Ui>().CloseOtherWindow();
                  test.Open(UI_SUIT);
                }),
    Row(UI_SUIT_AVATAR, {.tbWearing = {290001, 300001, 310001, 330017, 348012, 190001, 410002}, .nSelectedPos = 1}),
    Row(UI_SUIT_AVATARDIY,
        {.tbWearing = {290001, 300001, 310001, 330017, 348012, 190001, 410002}, .nSelectedPos = SUIT_POS_CALLBACK}),
    Row(UI_WEARING, {.wearing = {290001, 300001, 190002, 410001}, .baby = {{core::PLAYER_MALE, {814601}}}}),
    // A gown of her own style, then a boy listed before a girl: the girl still stands on the left.
    RowOpenedBy(UI_WEARING, "TwoChildren",
                [](EveryWindow& test) {
                  test.Login();
                  test.game().Get<Ui>().CloseOtherWindow();
                  test.Open(UI_WEARING,
                            {.wearing = {190009},
                             .baby = {{core::PLAYER_MALE, {814601}}, {core::PLAYER_FEMALE, {719602, 715601}}}});
                }),
    RowOpenedBy(UI_WEARING, "NoChild", [](EveryWindow& test) {
      test.Login();
      test.game().Get<Ui>().CloseOtherWindow();
      test.Open(UI_WEARING, {.wearing = {290001, 300001, 190009, 410001}});
    }));

}  // namespace perlan::client
