// A potion with any timed effect is used one at a time, even at the lowest rate: the backpack takes one at once and
// offers no count, however many are held.
#include <string>

#include "client/item/exchange_window.h"
#include "client/item/windows.h"
#include "client/reward/windows.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class TimedPotionUse : public Journey {};

TEST_F(TimedPotionUse, EachTimedEffectAtRateOneUsesOneAtOnce) {
  // Columns 21 to 24 hold the timed rates, in the order energy recovery, favour, energy limit and flower count.
  const std::string rows[] = {
      "391,4,慢速咖啡,,item_302,,,,,,,,,,,,,,,,1,,,,3600,,,,,,,,\n",
      "392,4,淡香氛,,item_303,,,,,,,,,,,,,,,,,1,,,3600,,,,,,,,\n",
      "393,4,小健身卡,,item_304,,,,,,,,,,,,,,,,,,1,,3600,,,,,,,,\n",
      "394,4,小花肥,,item_305,,,,,,,,,,,,,,,,,,,1,3600,,,,,,,,\n",
  };
  std::string appended;
  for (const std::string& row : rows) appended += row;
  files.AppendTo("/common/item/portion.csv", appended);
  for (int id = 391; id <= 394; ++id) {
    SCOPED_TRACE(id);
    Login(RichSave(Text(R"({"item": {"inventory": [{"id": )", id, R"(, "count": 2}]}})")));
    Open(UI_ITEM);
    Tap("GrdItems/0");
    Tap("BtnFunc");
    EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
    EXPECT_EQ(core().Get<core::Me>().GetItemCount(id), 1);
    ASSERT_FALSE(Sent("use_item").empty());
    EXPECT_EQ(Sent("use_item").back()["item_id"], Value(id));
    EXPECT_EQ(Sent("use_item").back()["item_count"], Value(1));
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
