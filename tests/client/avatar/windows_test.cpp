#include "client/avatar/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Avatar, Row(UI_AVATAR, {.bEstimate = true, .tbBaby = {.nSex = core::PLAYER_FEMALE}}), Row(UI_AVATARDIY),
            Row(UI_SUIT, {.nSlot = 1}),
            Row(UI_SUIT_AVATAR,
                {.tbWearing = {290001, 300001, 310001, 330017, 348012, 190001, 410002}, .nSelectedPos = 1}),
            Row(UI_SUIT_AVATARDIY, {.tbWearing = {290001, 300001, 310001, 330017, 348012, 190001, 410002},
                                    .nSelectedPos = SUIT_POS_CALLBACK}),
            Row(UI_WEARING, {.wearing = {290001, 300001, 190002, 410001}, .baby = {{core::PLAYER_MALE, {814601}}}}));

}  // namespace perlan::client
