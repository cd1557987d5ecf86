#include "client/star/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(
    Star, Row(UI_STARCONTACT, {.nInvitable = 7, .fnBtnCallback = [](const StarContact&) { return true; }}),
    Row(UI_STARNOTIFY, {.tbStatus = {.nStarId = 1}}),
    Row(UI_MESSAGE, {.tbStar = StarContact{.nStarId = 1, .sName = "顾言舟", .nNpcId = 4001}}),
    Row(UI_MESSAGE_LIST, {.tbStar = {.nStarId = 1, .sName = "顾言舟", .nNpcId = 4001}}),
    Row(UI_STAR_LOVE_RECORD, {.nStarId = 5}), Row(UI_STAR_ITEM, {.nStarId = 5}),
    Row(UI_STAR_LOVE_COSTUME, {.nStarId = 5}),
    Row(UI_STARAVATAR,
        {.tbStar = {.nStarId = 1, .sName = "顾言舟", .nNpcId = 4001, .nSex = core::PLAYER_MALE, .nFavorLevel = 6}}),
    Row(UI_STARAVATARDIY,
        {.tbStar = {.nStarId = 1, .sName = "顾言舟", .nNpcId = 4001, .nSex = core::PLAYER_MALE, .nFavorLevel = 6}}));

}  // namespace perlan::client
