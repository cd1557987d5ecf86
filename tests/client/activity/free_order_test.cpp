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

// The zoom's three presets, by the kind that the page gives: the picture turned and its frame sized.
class EventImageZoom : public Journey {};

TEST_F(EventImageZoom, EachPresetTurnsThePictureAndSizesItsFrame) {
  struct Case {
    int kind;
    Number degrees, width, height;
  };
  Login();
  for (const Case& c : {Case{1, 90, 0.97900390625, 0.96549479166666663},
                        Case{2, 90, 1.071857884987, 0.9790933098591549}, Case{3, 0, 0.98, 0.93}}) {
    Open(UI_EVENT_IMAGE, {.sImage = "image/ui/activity/recharge", .nKind = c.kind});
    const standin::Control& picture = At(UI_EVENT_IMAGE, "ImgShow");
    EXPECT_EQ(picture.Content(), "image/ui/activity/recharge") << c.kind;
    EXPECT_EQ(picture.rotation(), c.degrees) << c.kind;
    EXPECT_EQ(At(UI_EVENT_IMAGE, "ImgFrame").GetSize(), (host::Size{c.width, c.height})) << c.kind;
    Tap("UI_EVENT_IMAGE.BtnContinue");
    EXPECT_FALSE(IsOpen(UI_EVENT_IMAGE));
  }
}

// The celebration picture shares a screenshot of itself; each success claims the day's next share reward, whose pop-up
// shows only its first amount, though the claim gives them all.
class FreeOrderPicture : public Journey {
 protected:
  static constexpr char SENTENCE[] = "我正在#珀岚学院#享受免费买买买的活动，快来和我一起享受肆意购物的快乐吧~ ";

  void Enter() {
    files.Override("/common/share/share_daily_reward.csv", "reward_money1,reward_money2,reward_energy\n100,5,\n,,5\n");
    Login();
    Open(UI_EVENT_IMAGE2, {});
  }
  int Claims() { return Count(Sent("share_daily_reward")); }
};

TEST_F(FreeOrderPicture, EachSuccessClaimsTheNextRewardAndTheBadgeFollowsTheRows) {
  Enter();
  // The decoration and the code show only on the saved picture.
  for (const char* shared : {"ImgHint", "ImgShareDeco", "Img2DCode"}) {
    EXPECT_FALSE(At(UI_EVENT_IMAGE2, shared).IsVisible()) << shared;
  }
  EXPECT_TRUE(At(UI_EVENT_IMAGE2, "ImgShareRewardBg").IsVisible());
  EXPECT_EQ(TextOf(UI_EVENT_IMAGE2, "ImgReward"), "image/ui/player/money1_size_2") << "cash before diamonds";

  const Number cash = base().nMoney1, diamonds = base().nMoney2;
  Tap("UI_EVENT_IMAGE2.BtnCamera");
  Tap("BtnFriend");
  ASSERT_EQ(Count(host.phone.shares), 1);
  EXPECT_EQ(host.phone.shares[0].imageFile, "share_snapshot.jpg");
  EXPECT_THAT(host.phone.shares[0].text, AllOf(testing::StartsWith(Text(SENTENCE, " 安卓手机下载链接：https://")),
                                               HasSubstr(" 苹果手机下载链接：https://apps.apple.com/")));
  EXPECT_THAT(host.windows.snapshots().back(), HasSubstr("ImgHint")) << "moments carry the long-press hint";
  EXPECT_THAT(host.windows.snapshots().back(), testing::StartsWith("share_snapshot.jpg "))
      << "saved where it is shared";
  EXPECT_THAT(host.windows.snapshots().back(), AllOf(HasSubstr("ImgShareDeco"), HasSubstr("Img2DCode")));
  for (const char* shared : {"ImgHint", "ImgShareDeco", "Img2DCode"}) {
    EXPECT_FALSE(At(UI_EVENT_IMAGE2, shared).IsVisible()) << "only the saved picture shows " << shared;
  }
  EXPECT_EQ(BoxText(), "分享成功");
  CloseBox();
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "现金×100") << "the first amount alone";
  ui().CloseWindow(UI_RECVREWARD);
  EXPECT_EQ(base().nMoney1, cash + 100);
  EXPECT_EQ(base().nMoney2, diamonds + 5);
  EXPECT_EQ(TextOf(UI_EVENT_IMAGE2, "ImgReward"), "image/ui/player/energy_size_2");

  // A failed share claims nothing, and a screenshot for another target has no hint.
  host.phone.shareOutcome = host::ShareStatus::Failed;
  Tap("UI_EVENT_IMAGE2.BtnCamera");
  Tap("BtnWeibo");
  EXPECT_THAT(host.windows.snapshots().back(), Not(HasSubstr("ImgHint")));
  EXPECT_THAT(host.windows.snapshots().back(), AllOf(HasSubstr("ImgShareDeco"), HasSubstr("Img2DCode")));
  EXPECT_EQ(BoxText(), "分享失败");
  CloseBox();
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(Claims(), 1);

  // The last row claimed, the badge goes, and a success says so with no pop-up.
  host.phone.shareOutcome = host::ShareStatus::Shared;
  Tap("UI_EVENT_IMAGE2.BtnCamera");
  Tap("BtnWeibo");
  CloseBox();
  ui().CloseWindow(UI_RECVREWARD);
  EXPECT_FALSE(At(UI_EVENT_IMAGE2, "ImgShareRewardBg").IsVisible());
  Tap("UI_EVENT_IMAGE2.BtnCamera");
  Tap("BtnWeibo");
  EXPECT_EQ(BoxText(), "分享成功");
  CloseBox();
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(Claims(), 2) << "no row is left to claim";

  // Without a continuation the button only closes.
  Tap("UI_EVENT_IMAGE2.BtnContinue");
  EXPECT_FALSE(IsOpen(UI_EVENT_IMAGE2));
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
}

// The QR code stands higher on a screenshot for WeChat moments, which keeps the long-press hint under it.
TEST_F(FreeOrderPicture, TheCodeStandsWhereEachTargetWantsIt) {
  const struct {
    std::string target;
    host::Point code;
  } cases[] = {{"BtnFriend", {0.1571969696969697, 0.1875}}, {"BtnWeibo", {0.14015151515151514, 0.14015151515151514}}};
  Enter();
  for (const auto& row : cases) {
    SCOPED_TRACE(row.target);
    Tap("UI_EVENT_IMAGE2.BtnCamera");
    Tap(row.target);
    EXPECT_EQ(At(UI_EVENT_IMAGE2, "Img2DCode").GetPosition(), row.code);
    EXPECT_EQ(CloseBox(), "分享成功");
    ui().CloseWindow(UI_RECVREWARD);
  }
}

// A row without cash shows bound diamonds before energy, on the badge and alone in the pop-up; the claim adds both.
TEST_F(FreeOrderPicture, DiamondsComeBeforeEnergyWhereThereIsNoCash) {
  files.Override("/common/share/share_daily_reward.csv", "reward_money1,reward_money2,reward_energy\n,7,3\n");
  Login();
  Open(UI_EVENT_IMAGE2, {});
  EXPECT_EQ(TextOf(UI_EVENT_IMAGE2, "ImgReward"), "image/ui/player/money2_size_2");
  const Number diamonds = base().nMoney2, energy = base().nEnergy;
  Tap("UI_EVENT_IMAGE2.BtnCamera");
  Tap("BtnWeibo");
  EXPECT_EQ(CloseBox(), "分享成功");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "钻石×7") << "the diamonds alone";
  EXPECT_EQ(base().nMoney2, diamonds + 7);
  EXPECT_EQ(base().nEnergy, energy + 3);
}

// On the Nixa app the text is the sentence alone.
class FreeOrderPictureOnNixa : public Journey {
 protected:
  FreeOrderPictureOnNixa() : Journey({.now = START_TIME, .platform = "nixa"}) { host.app.device.sOemString = "nixa"; }
};

TEST_F(FreeOrderPictureOnNixa, TheAppGetsTheSentenceAlone) {
  Login();
  Open(UI_EVENT_IMAGE2, {});
  Tap("UI_EVENT_IMAGE2.BtnCamera");
  Tap("BtnNixa");
  ASSERT_EQ(Count(host.phone.shares), 1) << Screen();
  EXPECT_EQ(host.phone.shares[0].text, "我正在#珀岚学院#享受免费买买买的活动，快来和我一起享受肆意购物的快乐吧~ ");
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
