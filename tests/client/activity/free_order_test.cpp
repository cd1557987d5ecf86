#include "client/activity/windows.h"
#include "client/ibshop/windows.h"
#include "client/reward/windows.h"
#include "client/share/windows.h"
#include "core/recharge_bonus/recharge_bonus.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::Not;

// The sample free-order event makes one of the third to fifth orders of goods 4 free, and then one in every four to
// six. The server draws which, and tells the client with the bill before.
class FreeOrder : public Journey {
 protected:
  static constexpr int GOODS = 4;
  static constexpr int EVENT = 1;

  const core::RechargeFreeRecord* Record() const {
    const std::optional<core::RechargeFreeInfo> info = core().recharge_bonus.GetRechargeFreeInfo(GOODS, game().Now());
    EXPECT_TRUE(info && info->event && info->event->id == EVENT);
    return info ? info->record : nullptr;
  }

  // Goods 4 in the mall's diamond page; its first recharge, with a bonus, is asked about first.
  std::string BuyGoods4() {
    Open(UI_IBSHOP, {.nPage = IBSHOP_MONEY2});
    const std::string cell = Text("GridMoney2/", Goods4Cell());
    const std::string shown = Cells()[Goods4Cell()];
    Tap(cell);
    if (IsOpen(UI_MSGBOX)) Tap("充值");
    return shown;
  }

  std::vector<std::string> Cells() const { return At(UI_IBSHOP, "GridMoney2").Cells(true); }
  // The cell that shows goods 4's picture.
  int Goods4Cell() const {
    const std::vector<std::string> cells = Cells();
    for (int index = 0; index < Count(cells); ++index) {
      if (cells[index].find("goods_4") != std::string::npos) return index;
    }
    ADD_FAILURE() << "no cell of goods 4: " << Join(cells, " | ");
    return 0;
  }
};

TEST_F(FreeOrder, AFirstOrderLearnsFromTheBillWhichOrderWillBeFree) {
  Login();
  EXPECT_EQ(Record(), nullptr);
  const std::string shown = BuyGoods4();
  EXPECT_THAT(shown, HasSubstr("￥30"));
  EXPECT_EQ(host.channel.payments.size(), 1u) << "paid on the platform";
  const core::RechargeFreeRecord* record = Record();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->nBuyCount, 1);
  EXPECT_THAT(record->nNextFreeCount, AllOf(Ge(3), Le(5)));
  EXPECT_FALSE(IsOpen(UI_EVENT_IMAGE2));
}

TEST_F(FreeOrder, TheDrawnOrderNeedsNoPaymentAndIsCelebrated) {
  Login(RichSave(R"({"activity": {"recharge_free": [{"active_id": 1, "recharge_id": 4, "buy_count": 2,
                                                      "next_free_count": 3}]}})"));
  const Number paid = base().nMoney3;
  const std::string shown = BuyGoods4();
  EXPECT_THAT(shown, AllOf(HasSubstr("luckyfree"), Not(HasSubstr("￥30"))));
  EXPECT_TRUE(host.channel.payments.empty()) << "a free order opens no bill";
  ASSERT_TRUE(IsOpen(UI_EVENT_IMAGE2)) << Screen();
  // The new VIP level's pop-up comes over it.
  while (IsOpen(UI_RECVREWARD)) Tap("UI_RECVREWARD.BtnOk");
  Tap("UI_EVENT_IMAGE2.BtnContinue");
  EXPECT_EQ(CloseBox(), "恭喜你获得300钻石的免单！再接再厉！");
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(base().nMoney3, paid + 300);
  // The next free one is the ninth to eleventh order, and the next order is paid again.
  const core::RechargeFreeRecord* record = Record();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->nBuyCount, 3);
  EXPECT_THAT(record->nNextFreeCount, AllOf(Ge(9), Le(11)));
  ui().CloseWindow(UI_IBSHOP);
  EXPECT_THAT(BuyGoods4(), HasSubstr("￥30"));
  EXPECT_EQ(host.channel.payments.size(), 1u);
  EXPECT_EQ(Record()->nBuyCount, 4);
  EXPECT_FALSE(IsOpen(UI_EVENT_IMAGE2));
}

// On the maker's own edition a press on a share target claims the next share reward at once, and the picture's badge
// then shows the kind of the reward after it.
class FreeOrderOnTheOwnEdition : public Journey {
 protected:
  FreeOrderOnTheOwnEdition() : Journey({.now = START_TIME, .platform = "nixa"}) {
    host.app.device.sOemString = "makerinner";
  }
};

TEST_F(FreeOrderOnTheOwnEdition, AClaimAtThePressShowsTheNextRewardOnThePicture) {
  Login();
  Open(UI_EVENT_IMAGE2, {});
  EXPECT_EQ(At(UI_EVENT_IMAGE2, "ImgReward").Content(), "image/ui/player/money2_size_2");
  Tap("UI_EVENT_IMAGE2.BtnCamera");
  ASSERT_TRUE(IsOpen(UI_SHARE_PLATFORM)) << Screen();
  Tap("BtnWeibo");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  EXPECT_EQ(At(UI_EVENT_IMAGE2, "ImgReward").Content(), "image/ui/player/energy_size_2");
}

}  // namespace
}  // namespace perlan::client
