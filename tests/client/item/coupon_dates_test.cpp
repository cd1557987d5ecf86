#include "client/item/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// The backpack opens on the coupon two seconds after the clock starts, so a start at 21:59:57 on the coupon's last
// day looks at it in its last second, and one a second later at midnight, when it has run out. Under a minute the
// time left has no words.
struct CouponLook {
  Number startSecond;
  std::string left, colour;
};

void PrintTo(const CouponLook& look, std::ostream* out) { *out << "at 21:59:" << look.startSecond; }

class LastDayOfACoupon : public Journey, public testing::WithParamInterface<CouponLook> {
 protected:
  LastDayOfACoupon()
      : Journey({.now = Time::AddTime(START_TIME, {.hours = 21, .minutes = 59, .seconds = GetParam().startSecond})}) {}
};

TEST_P(LastDayOfACoupon, IsGoodToItsLastSecond) {
  files.Override("/common/item/activity_coupon.csv",
                 "id,type,name,desc,pic,level,sell1,sell2,buy1,buy2,sellable,buyable,unique,begin_date,end_date,"
                 "deadline,support_money1,support_money2,support_money3,time_limited_buy,daily_buy,money3_buy,"
                 "discount\n"
                 "901,15,活动八折券,活动中的钻石商品打八折。,item_901,3,,,,,,,,2025-01-01,2026-01-05,2026-01-05,,1,1,1,"
                 "1,1,8\n");
  Login(RichSave(R"({"item": {"inventory": [{"id": 901, "count": 1}]}})"));
  Open(UI_ITEM);
  Tap("GrdItems/0");
  ASSERT_EQ(TextOf(UI_ITEM, "TxtName"), "活动八折券");
  EXPECT_EQ(TextOf(UI_ITEM, "TxtPortionDesc"), Text("使用期限：\n2025-01-01到2026-01-05\n \n", GetParam().left));
  EXPECT_EQ(At(UI_ITEM, "TxtPortionDesc").Runs().back().color, GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(Backpack, LastDayOfACoupon,
                         testing::Values(CouponLook{56, "还有过期", "#008000"}, CouponLook{57, "还有过期", "#008000"},
                                         CouponLook{58, "已经过期", "#F8405F"}));

}  // namespace
}  // namespace perlan::client
