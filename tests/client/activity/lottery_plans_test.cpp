// The plans of the draw promotions close the hub and open the fortune cards on the lottery that their event names,
// from either page: a limited draw on its own page, the chance-up and the discount on the diamond draw's.
#include "client/activity/windows.h"
#include "client/lottery/windows.h"
#include "event_pages.h"

namespace perlan::client {
namespace {

constexpr char LIMITED_PAGE[] = "image/ui/item/item_908002_size_3";
constexpr char DIAMOND_PAGE[] = "image/ui/item/item_9004_size_3";

class LotteryPlans : public EventPages {};

TEST_F(LotteryPlans, EachPromotionOpensTheCardsOnItsLottery) {
  const struct {
    std::string label;
    std::vector<std::string> taps;
    std::string page;  // the stuff that the page of the cards shows
  } cases[] = {
      {"限时星愿", {"UI_EVENTVIEW8.BtnAction"}, LIMITED_PAGE},
      {"限时星愿", {"UI_EVENTPAGER.BtnRight", "UI_EVENTVIEW1.BtnAction"}, LIMITED_PAGE},
      {"星愿概率提升", {"UI_EVENTVIEW8.BtnAction"}, DIAMOND_PAGE},
      {"星愿概率提升", {"UI_EVENTPAGER.BtnRight", "UI_EVENTVIEW1.BtnAction"}, DIAMOND_PAGE},
      {"钻石许愿八折", {"UI_EVENTVIEW1.BtnAction"}, DIAMOND_PAGE},
  };
  Enter();
  for (const auto& row : cases) {
    SCOPED_TRACE(row.label + " " + row.taps.back());
    Select(row.label);
    for (const std::string& tap : row.taps) Tap(tap);
    ASSERT_TRUE(IsOpen(UI_LUCKYCARD)) << Screen();
    EXPECT_FALSE(IsOpen(UI_ACTIVITY));
    Wait({.seconds = 1});
    EXPECT_EQ(TextOf(UI_LUCKYCARD, "ImgCostItem"), row.page);
    ui().CloseOtherWindow();
  }
}

}  // namespace
}  // namespace perlan::client
