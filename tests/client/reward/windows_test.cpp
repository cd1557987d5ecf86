/*
 * Lists the reward, bonus, sign-in and daily-reward windows as rows for the shared window test,
 * one plain row for each window and then more for its other states. A row of plain data gives the
 * window and the argument to open it with. Where the state needs more than fixed data, the row
 * carries a function that receives the test, logs in, closes other windows and opens the window
 * itself, in that order.
 */
#include "client/reward/windows.h"

#include "common/time.h"
#include "support/rules/samples.h"

#include "support/client/window_rows.h"

namespace perlan::client {
// A state's name may recur under another window, as EveryKind does, but no window here uses one
// twice. The fixed days hold in whichever month the game stands: day 1 can't lie ahead and day 31
// can't have passed. In the UI_REWARD rows nRewardType goes with the fields filled in: the party
// row gives nBoyExp and nGirlExp, the job row a tbInvite.
WINDOW_ROWS(
    Reward, Row(UI_RECVREWARD, {.tbReward = {.nExp = 20, .tbCostumeList = {150001}}}),
    Row(UI_BONUS, {.tbList = {AmountBonus(BonusType::Fame, 30), CostumeBonus(150001)}}), Row(UI_DAILY_SIGNIN),
    Row(UI_SIGNIN_RULE), Row(UI_SIGNIN_DETAIL, {.tbReward = {.day = 28, .energy = 10, .status = STATUS_CAN_REPLENISH}}),
    Row(UI_DAILYREWARD, {.nDay = 3}),
    Row(UI_REWARD, {.nRewardType = REWARD_DATE, .tbReward = {.nStar = 3, .nMoney1 = 500, .nExp = 40}}),
    Row(UI_REWARD_SHOW, {.tbList = {{.costume_id = 150001}, {.item_id = 301, .item_count = 2}}}),
    RowOpenedBy(UI_RECVREWARD, "EveryKind",
                [](EveryWindow& test) {
                  test.Login();
                  // This has to follow the login, so that no window opened by it is left beside
                  // the one under test.
                  test.game().Get<Ui>().CloseOtherWindow();
                  // The pop-up shows one reward at a time, so with no nExp given it opens on fame
                  // ×15, and a tap on BtnOk leads to the adviser's 6 at 20%. Designated
                  // initialisers must keep the order in which the struct declares its fields, so a
                  // new one can't simply go at the end.
                  test.Open(UI_RECVREWARD, {.tbReward = {.nFame = 15,
                                                         .nAdviserFame = 6,
                                                         .dAdviserRate = "20%",
                                                         .nMoney1 = 300,
                                                         .nGardenCoin = 5,
                                                         .nGuildMoney = 8,
                                                         .nItemId = 301,
                                                         .nItemCount = 2,
                                                         .tbItemList = {{.id = 301, .count = 0}},
                                                         .nBabySkillExp = 4,
                                                         .nBabyType = 1,
                                                         .nAdviserFavor1 = 7}});
                }),
    RowOpenedBy(UI_BONUS, "EveryKind",
                [](EveryWindow& test) {
                  test.Login();
                  test.game().Get<Ui>().CloseOtherWindow();
                  // The entries fill different fields according to their type: ExistItem adds
                  // gem_id and gem_count to the item's id, while Custom has no id and brings its
                  // own image and title.
                  test.Open(
                      UI_BONUS,
                      {.tbList = {AmountBonus(BonusType::Money2, 20),
                                  {.type = BonusType::Item, .id = 301, .count = 2, .limit = true},
                                  {.type = BonusType::ExistItem, .id = 301, .gem_id = 301, .gem_count = 3},
                                  {.type = BonusType::ExistCostume, .id = 150001},
                                  {.type = BonusType::Custom, .image = "image/ui/common/gift_icon", .title = "礼包"}}});
                }),
    RowOpenedBy(UI_SIGNIN_DETAIL, "CanSignin",
                [](EveryWindow& test) {
                  test.Login();
                  test.game().Get<Ui>().CloseOtherWindow();
                  // The day is known only once there is a game to ask, which is why this row needs
                  // a function. Taking it from the game's calendar and clock keeps it in step with
                  // STATUS_CAN_SIGNIN below.
                  const int today = Time::BuildTime(test.game().core.calendar, test.game().Now()).nDay;
                  test.Open(UI_SIGNIN_DETAIL,
                            {.tbReward = {.day = today, .money2 = 20, .vip_double = 2, .status = STATUS_CAN_SIGNIN}});
                }),
    StateRow(UI_SIGNIN_DETAIL, "Signed", {.tbReward = {.day = 1, .fame = 10, .status = STATUS_ALREADYSIGNIN}}),
    StateRow(UI_SIGNIN_DETAIL, "ToCome", {.tbReward = {.day = 31, .item_id = 301, .item_count = 2, .costume = 150001}}),
    StateRow(UI_SIGNIN_DETAIL, "VipWelfare", {.tbReward = {.day = 5, .energy = 20, .status = STATUS_VIP_WELFARE}}),
    RowOpenedBy(UI_SIGNIN_DETAIL, "ReplenishTooPoor",
                [](EveryWindow& test) {
                  // The balance sets this row apart from the plain one, which also has
                  // STATUS_CAN_REPLENISH. The save holds just 3 money2 and 2 money3, and larger
                  // sums could lose the state the row is named for.
                  test.Login(PastGuideSave(R"({"base": {"money2": 3, "money3": 2}})"));
                  test.game().Get<Ui>().CloseOtherWindow();
                  test.Open(UI_SIGNIN_DETAIL, {.tbReward = {.day = 1, .money1 = 500, .status = STATUS_CAN_REPLENISH}});
                }),
    RowOpenedBy(UI_DAILY_SIGNIN, "SecondDaySigned",
                [](EveryWindow& test) {
                  // The window is opened without an argument, so the signed day has to come from
                  // the save: day_record already lists day 2, and no sign-in is made here. The
                  // msec part, 180000000, is 50 hours, or two days and two hours.
                  test.Login(PastGuideSave(
                      R"({"activity": {"signin": {"time": {"week": 2922, "msec": 180000000}, "day_record": [2]}}})"));
                  test.game().Get<Ui>().CloseOtherWindow();
                  test.Open(UI_DAILY_SIGNIN);
                }),
    StateRow(UI_DAILYREWARD, "GiftDay", {.nDay = 7}), StateRow(UI_DAILYREWARD, "DiamondDay", {.nDay = 2}),
    StateRow(UI_REWARD, "JobWithStar",
             {.nRewardType = REWARD_JOB,
              .tbReward = {.nStar = 5, .nMoney1 = 300, .nExp = 50, .nFame = 20, .nAdviserReward = 0.2},
              .tbInvite = RewardInvite{.nStarId = 5, .nRank = 2, .nFame = 10, .nFavor = 5},
              .nAcceleration = 1}),
    StateRow(UI_REWARD, "PartyNoStar",
             {.nRewardType = REWARD_PARTY,
              .tbReward = {.nStar = 0,
                           .tbFavor = core::FavorGain{.id = 5, .num = 30},
                           .nBoyExp = 4,
                           .nGirlExp = 6,
                           .nAdviserReward = 0.1}}),
    StateRow(UI_REWARD, "DateAdviserSpeedUp",
             {.nRewardType = REWARD_DATE,
              .tbReward = {.nStar = 1,
                           .nMoney1 = 200,
                           .nExp = 30,
                           .tbFavor = core::FavorGain{.id = 5, .num = 30},
                           .nAdviserReward = 0.5},
              .nAcceleration = 1}));

}  // namespace perlan::client
