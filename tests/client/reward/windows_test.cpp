#include "client/reward/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Reward, Row(UI_RECVREWARD, {.tbReward = {.nExp = 20, .tbCostumeList = {150001}}}),
            Row(UI_BONUS, {.tbList = {AmountBonus(BonusType::Fame, 30), CostumeBonus(150001)}}), Row(UI_DAILY_SIGNIN),
            Row(UI_SIGNIN_RULE),
            Row(UI_SIGNIN_DETAIL, {.tbReward = {.day = 28, .energy = 10, .status = STATUS_CAN_REPLENISH}}),
            Row(UI_DAILYREWARD, {.nDay = 3}));

}  // namespace perlan::client
