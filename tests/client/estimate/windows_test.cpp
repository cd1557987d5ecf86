/*
 * Lists the order, result and share windows of an estimate as rows, each with the parameters it
 * opens with, except one that needs its own login.
 */
#include "client/estimate/windows.h"
#include "client/share/windows.h"
#include "support/client/window_rows.h"
#include "support/rules/samples.h"

namespace perlan::client {

// Beside nStar, the result rows set from one amount (nEnergy alone) to four, so short and full
// reward lists both occur.
WINDOW_ROWS(Estimate, Row(UI_ORDERESTIMATE), Row(UI_ESTIMATE, {.tbReward = {.nStar = 3, .nMoney1 = 300, .nFame = 20}}),
            Row(UI_ESTIMATESHARE, {.tbNewsInfo = core::NewsRecord{.nType = core::NEWS_ESTIMATE, .nEstimateId = 1}}),
            StateRow(UI_ESTIMATE, "FiveStarsFirstDiamonds",
                     {.tbReward = {.nStar = 5, .nMoney1 = 500, .nMoney2 = 10, .nFame = 30, .nAdviserReward = 0.1}}),
            StateRow(UI_ESTIMATE, "OneStarEnergyOnly", {.tbReward = {.nStar = 1, .nEnergy = 5}}),
            StateRow(UI_ESTIMATE, "FourKinds",
                     {.tbReward = {.nStar = 4, .nEnergy = 5, .nMoney1 = 400, .nMoney2 = 5, .nFame = 20}}),
            StateRow(UI_ORDERESTIMATE, "Quick", {.bQuick = true}),

            RowOpenedBy(UI_ORDERESTIMATE, "LowLevel", [](EveryWindow& test) {
              // The low level is part of the save, so it is patched in before the window opens.
              test.Login(PastGuideSave(R"({"base": {"level": 1, "reward_lv": 1}})"));
              // Closes what the login left open before the order window comes up.
              test.game().Get<Ui>().CloseOtherWindow();
              test.Open(UI_ORDERESTIMATE);
            }));

}  // namespace perlan::client
