#include "client/reward/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(Reward, Row(UI_RECVREWARD, {.tbReward = {.nExp = 20, .tbCostumeList = {150001}}}),
            Row(UI_BONUS, {.tbList = {AmountBonus(BonusType::Fame, 30), CostumeBonus(150001)}}), Row(UI_DAILY_SIGNIN),
            Row(UI_SIGNIN_RULE),
            Row(UI_SIGNIN_DETAIL, {.tbReward = {.day = 28, .energy = 10, .status = STATUS_CAN_REPLENISH}}),
            Row(UI_DAILYREWARD, {.nDay = 3}),
            Row(UI_REWARD, {.nRewardType = REWARD_DATE, .tbReward = {.nStar = 3, .nMoney1 = 500, .nExp = 40}}),
            Row(UI_REWARD_SHOW, {.tbList = {{.costume_id = 150001}, {.item_id = 301, .item_count = 2}}}));

}  // namespace perlan::client
