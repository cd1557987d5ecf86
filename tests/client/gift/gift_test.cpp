#include "client/gift/gift.h"
#include "client/gift/windows.h"
#include "client/ibshop/windows.h"
#include "client/lbs/windows.h"
#include "client/lottery/windows.h"
#include "client/present/windows.h"
#include "client/relation/relation.h"
#include "client/relation/windows.h"
#include "client/reward/windows.h"
#include "core/gift/protocol.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/player/mail.h"
#include "standin/server/population.h"
#include "support/client/journey.h"
#include "support/client/two_players.h"

namespace perlan::client {
namespace {

constexpr char KEEN[] = "200001";  // 林小鹿, who takes every friend request
constexpr int ENERGY_BOX = 1;      // free, 2 energy and a friendship point, offers a return gift
constexpr int DIAMOND_BOX = 3;     // 30 paid diamonds
constexpr char VIP_LEVELS[] = "/common/activity/vip_level.csv";

// Changes a column of the first VIP row, before the app starts.
void SetVipColumn(standin::FolderSettings& files, std::string_view column, int value) {
  const std::string text = files.GetSetting(VIP_LEVELS).value();
  std::vector<std::string> lines;
  for (const std::string_view line : Split(text, '\n')) lines.emplace_back(line);
  std::vector<std::string> head;
  for (const std::string_view cell : Split(lines.at(0), ',')) head.emplace_back(cell);
  const std::optional<int> at = PositionOf(head, std::string(column));
  std::vector<std::string> row;
  for (const std::string_view cell : Split(lines.at(1), ',')) row.emplace_back(cell);
  row.at(at.value() - 1) = Text(value);
  lines.at(1) = Join(row, ",");
  files.Override(VIP_LEVELS, Join(lines, "\n"));
}

// Until the chat is there, the crowd's thanks and the present's line in the public channel reach no handler.
class SocialJourney : public Journey {
 protected:
  explicit SocialJourney(const standin::HostOptions& options = {.now = START_TIME}) : Journey(options) {
    Tolerate("\"recv_chat\"");
    Tolerate("\"sync_channel_msg\"");
  }

  // The open box's title; empty when there is none.
  std::string BoxTitle() const { return IsOpen(UI_MSGBOX) ? TextOf(UI_MSGBOX, "TxtTitle") : ""; }
};

class Gifts : public SocialJourney {
 protected:
  using SocialJourney::SocialJourney;
  void OpenGifts() { Open(UI_GIFT, {.sAccount = KEEN, .sName = "林小鹿"}); }
  std::string Row(int row) const { return At(UI_GIFT, "TbvGift").Cells(true).at(row); }
  // The first VIP row's daily limits of boxes sent and opened.
  void LimitBoxes(int sent, int opened) {
    SetVipColumn(files, "max_send_gift", sent);
    SetVipColumn(files, "max_open_gift", opened);
  }
  void AnswerSendsWith(core::GiftStatus status) {
    server.On(core::action::SEND_GIFT, [this, status](const core::GiftOrder& order) {
      server.Send(core::message::SEND_GIFT,
                  {.id = order.id, .status = status, .account = order.account, .recv_name = "林小鹿"});
    });
  }
};

// The player asks a friend, who takes the request a moment later; a free box raises the friendship, which the friend
// list shows and which stays the server's.
TEST_F(Gifts, AFriendMadeAndAFreeBoxSentRaiseTheFriendship) {
  Login();
  game().Get<Relation>().AddFriend(KEEN);
  EXPECT_EQ(BoxText(), "好友申请已发送！");
  Tap("确定");
  Wait({.seconds = 5});
  ASSERT_TRUE(game().Get<Relation>().IsFriend(KEEN));
  game().Get<Relation>().AddFriend(KEEN);
  EXPECT_EQ(BoxText(), "你们已经是好友关系，不需要再发送好友申请");
  Tap("确定");

  OpenGifts();
  EXPECT_THAT(Row(0), HasSubstr("梦幻意境"));
  EXPECT_THAT(Row(1), HasSubstr("赠送礼物"));
  EXPECT_THAT(Row(2), HasSubstr("元气礼盒 今日可免费赠送个数：10 image/ui/player/energy_size_2 2"));
  EXPECT_THAT(Row(4), HasSubstr("星钻礼盒 装着钻石和一匹丝绸。 image/ui/player/money2_size_2 20"));
  EXPECT_EQ(TextOf(UI_GIFT, "TxtMoney"), "10000（5000付费钻石，5000免费钻石）");
  Tap("TbvGift/2/9");
  EXPECT_EQ(BoxTitle(), "赠送信息");
  EXPECT_EQ(BoxText(), "你要赠送元气礼盒给林小鹿吗？");
  Tap("确定");
  EXPECT_EQ(BoxTitle(), "赠送信息");
  EXPECT_EQ(BoxText(), "成功赠送元气礼盒");
  Tap("确定");
  EXPECT_EQ(BoxTitle(), "提示");
  EXPECT_EQ(BoxText(), "增加了与“林小鹿”的亲密度1点");
  Tap("确定");
  EXPECT_EQ(core().Get<core::Me>().GetFriendshipPoint(KEEN), 1);
  EXPECT_THAT(Row(2), HasSubstr("今日可免费赠送个数：9"));
  EXPECT_TRUE(Sent("pick_async_drop").empty()) << "a delivered box has no refund to pick";

  ui().CloseWindow(UI_GIFT);
  Open(UI_FRIEND);
  EXPECT_THAT(At(UI_FRIEND, "TbvFriendList").Cells(true).at(0), HasSubstr("林小鹿"));
  EXPECT_THAT(At(UI_FRIEND, "TbvFriendList").Cells(true).at(0), HasSubstr("1/100"));

  Relogin();
  EXPECT_TRUE(game().Get<Relation>().IsFriend(KEEN));
  EXPECT_EQ(core().Get<core::Me>().GetFriendshipPoint(KEEN), 1);
  EXPECT_EQ(game().Get<Gift>().GetGiftTodayInfo(ENERGY_BOX).nSent, 1);
}

TEST_F(Gifts, ABoxThatCantBeDeliveredIsPaidBack) {
  Login();
  OpenGifts();
  AnswerSendsWith(core::GIFT_RECV_LIMIT_OVER);
  Tap("TbvGift/4/9");
  EXPECT_EQ(BoxText(), "你要赠送星钻礼盒给林小鹿吗？");
  Tap("确定");
  EXPECT_EQ(BoxTitle(), "赠送信息");
  EXPECT_EQ(BoxText(), "林小鹿今日星钻礼盒已经收满了，无法再收取，您可以选择其他礼盒赠送");
  Tap("确定");
  EXPECT_EQ(base().nMoney3, 5000);
  EXPECT_EQ(Sent("pick_async_drop").size(), 1u);
  EXPECT_EQ(Sent("pick_async_drop").at(0)["name"], Value("send_gift"));

  AnswerSendsWith(core::GIFT_ERROR);
  Tap("TbvGift/4/9");
  Tap("确定");
  EXPECT_EQ(BoxTitle(), "赠送信息");
  EXPECT_EQ(BoxText(), "赠送失败，请稍后重试！");
  Tap("确定");
  EXPECT_EQ(base().nMoney3, 5000);
  EXPECT_EQ(game().Get<Gift>().GetGiftTodayInfo(DIAMOND_BOX).nSent, 0);
}

// The boxes keep the file's order; a box shows the first of its energy, cash and diamonds, and a paid box without a
// description says how it is paid.
TEST_F(Gifts, TheRowsKeepTheFilesOrderAndShowWhatEachBoxGives) {
  files.Override("/common/gift/giftlist.csv",
                 "id,name,desc,picture,thumb,price3,reward_energy,reward_money1,reward_money2,reward_item_id,"
                 "reward_item_count,max_recv,friend_point,is_show,is_return\n"
                 "7,晚到礼盒,,gift_7,gift_7_small,15,,300,40,,,,1,1,\n"
                 "2,零钱礼盒,,gift_2,gift_2_small,,,100,,,,20,1,1,1\n"
                 "5,丝绸礼盒,,gift_5,gift_5_small,,,,,2,1,20,1,1,\n");
  Login();
  OpenGifts();
  const std::string frame = "image/ui/common/frame_size_6_9sprite ";
  const std::string button = " image/ui/common/btn_size_4_9sprite ";
  EXPECT_EQ(Row(0),
            frame + "image/ui/chat/img_scene_ani_1_size_2 梦幻意境 可以购买梦幻意境赠送给好友" + button + "赠送");
  EXPECT_EQ(Row(1), frame + "image/ui/item/portion_gift_icon_8_size_1 赠送礼物 可以购买礼物送给好友" + button + "赠送");
  EXPECT_EQ(Row(2), frame +
                        "image/ui/gift/gift_7 晚到礼盒 只能用付费钻石购买 image/ui/player/money1_size_2 300 "
                        "image/ui/player/money2_size_2 15" +
                        button + "赠送");
  EXPECT_EQ(Row(3), frame + "image/ui/gift/gift_2 零钱礼盒 今日可免费赠送个数：10 image/ui/player/money1_size_2 100" +
                        button + "免费赠送");
  EXPECT_EQ(Row(4), frame + "image/ui/gift/gift_5 丝绸礼盒 今日可免费赠送个数：10" + button + "免费赠送");
}

// A single point of energy, a single cash or a single diamond is a reward like any other: the box shows it, the energy
// first.
TEST_F(Gifts, ABoxOfASingleUnitShowsIt) {
  files.Override("/common/gift/giftlist.csv",
                 "id,name,desc,picture,thumb,price3,reward_energy,reward_money1,reward_money2,reward_item_id,"
                 "reward_item_count,max_recv,friend_point,is_show,is_return\n"
                 "1,元气礼盒,,gift_1,gift_1_small,,1,100,,,,20,1,1,\n"
                 "2,零钱礼盒,,gift_2,gift_2_small,,,1,5,,,20,1,1,\n"
                 "3,星钻礼盒,,gift_3,gift_3_small,,,,1,,,20,1,1,\n");
  Login();
  OpenGifts();
  const std::string frame = "image/ui/common/frame_size_6_9sprite ";
  const std::string button = " image/ui/common/btn_size_4_9sprite 免费赠送";
  EXPECT_EQ(Row(2),
            frame + "image/ui/gift/gift_1 元气礼盒 今日可免费赠送个数：10 image/ui/player/energy_size_2 1" + button);
  EXPECT_EQ(Row(3),
            frame + "image/ui/gift/gift_2 零钱礼盒 今日可免费赠送个数：10 image/ui/player/money1_size_2 1" + button);
  EXPECT_EQ(Row(4),
            frame + "image/ui/gift/gift_3 星钻礼盒 今日可免费赠送个数：10 image/ui/player/money2_size_2 1" + button);
}

// The scene effects and the presents are the full game's: the starter edition offers the download instead.
TEST_F(Gifts, TheStarterEditionOffersTheDownloadForSceneEffectsAndPresents) {
  host.app.data.bStarterEdition = true;
  Login();
  OpenGifts();
  Tap("TbvGift/0/9");
  EXPECT_EQ(BoxText(), "当前新手包不能使用赠送场景功能，想体验完整功能请下载完整版游戏。");
  Tap("取消");
  Tap("TbvGift/1/9");
  EXPECT_EQ(BoxText(), "当前新手包不能使用赠送特殊礼物功能，想体验完整功能请下载完整版游戏。");
  Tap("取消");
  EXPECT_FALSE(IsOpen(UI_PRESENT));
  EXPECT_FALSE(IsOpen(UI_SCENE_EFFECT));
}

// Only the close button runs the opener's callback; the present screen closes the gift screen without it. The
// diamond line follows the purse while the screen is open.
TEST_F(Gifts, TheCloseButtonRunsTheOpenersCallbackAndTheDiamondsFollowThePurse) {
  Login();
  int closed = 0;
  Open(UI_GIFT, {.sAccount = KEEN, .sName = "林小鹿", .fnCallback = [&closed] { ++closed; }});
  Tap("TbvGift/1/9");
  EXPECT_TRUE(IsOpen(UI_PRESENT));
  EXPECT_FALSE(IsOpen(UI_GIFT));
  EXPECT_EQ(closed, 0);
  ui().CloseWindow(UI_PRESENT);

  Open(UI_GIFT, {.sAccount = KEEN, .sName = "林小鹿", .fnCallback = [&closed] { ++closed; }});
  Tap("TbvGift/4/9");
  Tap("确定");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_GIFT, "TxtMoney"), "9970（4970付费钻石，5000免费钻石）");
  Tap("BtnClose");
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(IsOpen(UI_GIFT));
}

TEST_F(Gifts, FreeBoxesStopAtTheDailyLimitAndWithoutOneShowNoCount) {
  LimitBoxes(1, 10);
  Login();
  OpenGifts();
  Tap("TbvGift/2/9");
  Tap("确定");
  Tap("确定");
  EXPECT_THAT(Row(2), HasSubstr("今日可免费赠送个数：0"));
  Tap("TbvGift/2/9");
  EXPECT_EQ(BoxTitle(), "赠送信息");
  EXPECT_EQ(BoxText(), "您今天已经赠送1个元气礼盒，无法再次赠予，请选择其他礼盒赠予！");
  Tap("确定");
}

TEST_F(Gifts, WithoutADailyLimitFreeBoxesShowNoCount) {
  LimitBoxes(0, 10);
  Login();
  OpenGifts();
  EXPECT_THAT(Row(2), Not(HasSubstr("今日可免费赠送个数")));
  EXPECT_THAT(Row(3), Not(HasSubstr("今日可免费赠送个数")));
}

// While the store reviews an update of the social edition, only free boxes are offered and no diamonds are shown.
class GiftsUnderReview : public Gifts {
 protected:
  GiftsUnderReview() : Gifts({.now = START_TIME, .platform = "nixa"}) {
    host.app.device.sOemString = "nixa";
    host.config.pending = true;
  }
};

TEST_F(GiftsUnderReview, OfferOnlyTheFreeBoxes) {
  Login();
  OpenGifts();
  const std::vector<std::string> rows = At(UI_GIFT, "TbvGift").Cells(true);
  EXPECT_TRUE(FindIf(rows, [](const std::string& row) { return HasText(row, "元气礼盒"); }));
  EXPECT_TRUE(FindIf(rows, [](const std::string& row) { return HasText(row, "零钱礼盒"); }));
  EXPECT_FALSE(FindIf(rows, [](const std::string& row) { return HasText(row, "星钻礼盒"); }));
  EXPECT_TRUE(At(UI_GIFT, "TxtDesc").IsVisible());
  EXPECT_FALSE(At(UI_GIFT, "TxtMoney").IsVisible());
}

// A pending update of another edition is no review: every box is offered, with the diamonds held.
class GiftsOfAnotherEditionPending : public Gifts {
 protected:
  GiftsOfAnotherEditionPending() : Gifts({.now = START_TIME, .platform = "nixa"}) { host.config.pending = true; }
};

TEST_F(GiftsOfAnotherEditionPending, OfferEveryBoxAndShowTheDiamonds) {
  Login();
  ASSERT_FALSE(game().Get<Client>().IsNixaOem());
  ASSERT_TRUE(game().Get<Client>().IsNixaAudit());
  OpenGifts();
  const std::vector<std::string> rows = At(UI_GIFT, "TbvGift").Cells(true);
  EXPECT_TRUE(FindIf(rows, [](const std::string& row) { return HasText(row, "星钻礼盒"); }));
  EXPECT_FALSE(At(UI_GIFT, "TxtDesc").IsVisible());
  for (const char* control : {"TxtDesc1", "ImgMoney", "TxtMoney", "TxtDesc3"}) {
    EXPECT_TRUE(At(UI_GIFT, control).IsVisible()) << control;
  }
  const core::BaseAttrib& held = base();
  EXPECT_EQ(TextOf(UI_GIFT, "TxtMoney"),
            Text(held.nMoney2 + held.nMoney3, "（", held.nMoney3, "付费钻石，", held.nMoney2, "免费钻石）"));
}

// A box that the open limit refuses grants nothing, and then neither the rewards nor the return gift are offered.
TEST_F(Gifts, OnlyABoxReallyOpenedOffersTheReturnGift) {
  files.AppendTo("/common/gift/giftlist.csv", "901001,空礼盒,,gift_9,gift_9_small,,,,,,,20,1,1,1\n");
  LimitBoxes(10, 1);
  host.population().Befriend("veteran", ACCOUNT);
  Login();
  ASSERT_TRUE(game().Get<Gift>().OpenGift(901001, "林小鹿"));
  Receive(core::message::OPEN_GIFT, {.id = 901001, .account = KEEN, .time = game().Now()});
  EXPECT_EQ(BoxTitle(), "礼盒回赠");
  EXPECT_EQ(BoxText(), "对方给您赠送了空礼盒是否需要回赠给对方？");
  Tap("回赠");
  EXPECT_EQ(BoxText(), "成功赠送空礼盒");
  Tap("确定");
  Tap("确定");
  EXPECT_EQ(game().Get<Gift>().GetGiftTodayInfo(901001).nOpened, 1);

  EXPECT_FALSE(game().Get<Gift>().OpenGift(901001, "林小鹿"));
  EXPECT_EQ(BoxTitle(), "提示");
  EXPECT_EQ(BoxText(), "今天您开启空礼盒的个数已达最大上限1个，请明天再继续开启！");
  Tap("确定");
  // The server opens it all the same: the rule refuses the drop, and nothing is shown.
  Receive(core::message::OPEN_GIFT, {.id = 901001, .account = KEEN, .time = game().Now()});
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(game().Get<Gift>().GetGiftTodayInfo(901001).nOpened, 1);
}

// A box to one who is not a friend is sent all the same, but raises no friendship; a send the rule refuses says so
// and goes nowhere.
TEST_F(Gifts, ABoxToAStrangerRaisesNoFriendshipAndARefusedSendGoesNowhere) {
  Login();
  OpenGifts();
  Tap("TbvGift/2/9");
  Tap("确定");
  EXPECT_EQ(CloseBox(), "成功赠送元气礼盒");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_EQ(core().Get<core::Me>().GetFriendshipPoint(KEEN), 0);

  EXPECT_FALSE(game().Get<Gift>().SendGift(ACCOUNT, "我", ENERGY_BOX));
  EXPECT_EQ(BoxTitle(), "赠送信息");
  EXPECT_EQ(CloseBox(), "赠送失败，请稍后重试！");
  EXPECT_EQ(Sent("send_gift").size(), 1u);
}

// A box that grants any one of energy, cash, diamonds or an item shows what it grants before the return offer, a
// single unit as well.
TEST_F(Gifts, EachKindOfRewardIsShownBeforeTheReturnOffer) {
  files.AppendTo("/common/gift/giftlist.csv",
                 "9990,钻石礼盒,,gift_3,gift_3_small,,,,20,,,20,1,1,1\n"
                 "9991,丝绸礼盒,,gift_3,gift_3_small,,,,,2,1,20,1,1,1\n"
                 "9992,一点体力,,gift_3,gift_3_small,,1,,,,,20,1,1,1\n"
                 "9993,一点现金,,gift_3,gift_3_small,,,1,,,,20,1,1,1\n"
                 "9994,一颗钻石,,gift_3,gift_3_small,,,,1,,,20,1,1,1\n");
  LimitBoxes(10, 10);
  Login();
  for (const int box : {ENERGY_BOX, 2, 9990, 9991, 9992, 9993, 9994}) {
    ASSERT_TRUE(game().Get<Gift>().OpenGift(box, "林小鹿")) << box;
    Receive(core::message::OPEN_GIFT, {.id = box, .account = KEEN, .time = game().Now()});
    ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << box;
    Tap("UI_RECVREWARD.BtnOk");
    Settle();
    EXPECT_EQ(BoxTitle(), "礼盒回赠") << box;
    Tap("不了");
  }
}

// The return gift is offered once the rewards are taken; it is checked against today's sends again, and "不了" sends
// nothing.
TEST_F(Gifts, TheReturnOfferComesAfterTheRewardsAndChecksTodaysSendsAgain) {
  LimitBoxes(1, 10);
  Login();
  ASSERT_TRUE(game().Get<Gift>().OpenGift(ENERGY_BOX, "林小鹿"));
  Receive(core::message::OPEN_GIFT, {.id = ENERGY_BOX, .account = KEEN, .time = game().Now()});
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "the rewards come first";
  Tap("UI_RECVREWARD.BtnOk");
  Settle();
  EXPECT_EQ(BoxText(), "对方给您赠送了元气礼盒是否需要回赠给对方？");
  Tap("不了");
  EXPECT_TRUE(Sent("send_gift").empty());

  ASSERT_TRUE(game().Get<Gift>().SendGift(KEEN, "林小鹿", ENERGY_BOX));
  Settle();
  while (IsOpen(UI_MSGBOX)) Tap("确定");
  ASSERT_TRUE(game().Get<Gift>().OpenGift(ENERGY_BOX, "林小鹿"));
  Receive(core::message::OPEN_GIFT, {.id = ENERGY_BOX, .account = KEEN, .time = game().Now()});
  Tap("UI_RECVREWARD.BtnOk");
  Settle();
  Tap("回赠");
  EXPECT_EQ(BoxTitle(), "赠送信息");
  EXPECT_EQ(CloseBox(), "您今天已经赠送1个元气礼盒，无法再次赠予，请选择其他礼盒赠予！");
  EXPECT_EQ(Sent("send_gift").size(), 1u);
}

// A paid box is returned only with the paid diamonds for it.
TEST_F(Gifts, APaidReturnGiftNeedsThePaidDiamonds) {
  files.AppendTo("/common/gift/giftlist.csv", "901002,回礼礼盒,,gift_9,gift_9_small,30,,,,,,20,1,1,1\n");
  Login(RichSave(R"({"base": {"money3": 20}})"));
  ASSERT_TRUE(game().Get<Gift>().OpenGift(901002, "林小鹿"));
  Receive(core::message::OPEN_GIFT, {.id = 901002, .account = KEEN, .time = game().Now()});
  Tap("回赠");
  EXPECT_EQ(BoxText(), "您的付费钻石不足，无法完成本次支付！");
  EXPECT_TRUE(Sent("send_gift").empty());
}

TEST_F(Gifts, AnOpenedBoxGrantsItsRewardsOnce) {
  Login();
  const Number energy = base().nEnergy;
  EXPECT_EQ(game().Get<Gift>().GetGiftTodayInfo(ENERGY_BOX).nOpened, 0);
  ASSERT_TRUE(game().Get<Gift>().OpenGift(ENERGY_BOX, "林小鹿"));
  Receive(core::message::OPEN_GIFT, {.id = ENERGY_BOX, .account = KEEN, .time = game().Now()});
  EXPECT_EQ(base().nEnergy, energy + 2);
  EXPECT_EQ(game().Get<Gift>().GetGiftTodayInfo(ENERGY_BOX).nOpened, 1);
}

// A box that carries no friendship points tells a friend's sender of none.
TEST_F(Gifts, ABoxWithoutFriendshipPointsRaisesNoneForAFriend) {
  files.AppendTo("/common/gift/giftlist.csv", "901003,无情礼盒,,gift_9,gift_9_small,,1,,,,,20,,1,\n");
  Login();
  server.On(core::action::SEND_GIFT, [this](const core::GiftOrder& order) {
    server.Send(
        core::message::SEND_GIFT,
        {.id = order.id, .status = core::GIFT_OK, .account = order.account, .recv_name = "林小鹿", .is_friend = true});
  });
  ASSERT_TRUE(game().Get<Gift>().SendGift(KEEN, "林小鹿", 901003));
  Settle();
  EXPECT_EQ(CloseBox(), "成功赠送无情礼盒");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
}

// The server stamps an open with its own clock: one stamped just past midnight, ahead of the phone's, is today's all
// the same, while one of yesterday is not.
TEST_F(Gifts, TodaysCountsTakeAnOpenStampedLaterAndForgetOneOfYesterday) {
  Login();
  ASSERT_TRUE(game().Get<Gift>().OpenGift(ENERGY_BOX, "林小鹿"));
  Receive(core::message::OPEN_GIFT,
          {.id = ENERGY_BOX, .account = KEEN, .time = Time::AddTime(game().Now(), {.days = 1})});
  Tap("UI_RECVREWARD.BtnOk");
  Settle();
  EXPECT_EQ(game().Get<Gift>().GetGiftTodayInfo(ENERGY_BOX).nOpened, 1);
  ASSERT_TRUE(game().Get<Gift>().OpenGift(2, "林小鹿"));
  Receive(core::message::OPEN_GIFT, {.id = 2, .account = KEEN, .time = Time::AddTime(game().Now(), {.days = -1})});
  EXPECT_EQ(game().Get<Gift>().GetGiftTodayInfo(2).nOpened, 0);
}

class Presents : public SocialJourney {
 protected:
  void OpenPresents() { Open(UI_PRESENT, {.account = KEEN, .name = "林小鹿"}); }
  std::vector<std::string> Cells() const { return At(UI_PRESENT, "GrdStuff").Cells(true); }
  bool Shows(std::string_view control) const { return At(UI_PRESENT, control).IsVisible(); }
};

TEST_F(Presents, EachKindShowsItsStockOrPriceAndTheSelectedCellItsButtons) {
  Login(RichSave(R"({"present": {"list": [{"id": 3, "count": 2}]}})"));
  OpenPresents();
  EXPECT_EQ(TextOf(UI_PRESENT, "TxtPage"), "1/1");
  EXPECT_FALSE(Shows("BtnLeft"));
  EXPECT_FALSE(Shows("BtnRight"));
  EXPECT_FALSE(Shows("WndAni"));
  ASSERT_EQ(Cells().size(), 5u);
  EXPECT_THAT(Cells()[0], HasSubstr("image/ui/present/rose image/ui/common/shade_base_9sprite "
                                    "image/ui/player/money2_size_2 10"));
  EXPECT_THAT(Cells()[1], HasSubstr("money2_size_2 60"));
  EXPECT_THAT(Cells()[2], HasSubstr("拥有×2"));
  EXPECT_THAT(Cells()[3], HasSubstr("免费抽"));
  EXPECT_THAT(Cells()[4], HasSubstr("money2_size_2 20"));
  // Each on its own layer: the frame, the present's icon over it and the strip; the price's icon and amount, the
  // stock's caption.
  constexpr int FRAME = 1, ICON = 2, STRIP = 3, CAPTION = 4, PRICE_ICON = 6, PRICE = 7;
  const standin::Control& grid = At(UI_PRESENT, "GrdStuff");
  for (int cell = 0; cell < 5; ++cell) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(grid.Layer(cell, FRAME).Picture(), "image/ui/common/frame_size_6_9sprite");
    EXPECT_EQ(grid.Layer(cell, STRIP).Picture(), "image/ui/common/shade_base_9sprite");
  }
  EXPECT_EQ(grid.Layer(0, ICON).Picture(), "image/ui/present/rose");
  for (const auto& [cell, amount] : {std::pair{0, "10"}, {1, "60"}, {4, "20"}}) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(grid.Layer(cell, PRICE_ICON).Picture(), "image/ui/player/money2_size_2");
    EXPECT_EQ(grid.Layer(cell, PRICE).Words(), amount);
    EXPECT_FALSE(grid.Layer(cell, CAPTION).object);
  }
  EXPECT_EQ(grid.Layer(2, CAPTION).Words(), "拥有×2");
  EXPECT_FALSE(grid.Layer(2, PRICE).object);
  EXPECT_THAT(grid.Layer(3, CAPTION).Words(), testing::MatchesRegex("免费抽[0-9]+次"));
  EXPECT_FALSE(CanTap("GrdStuff/0/8"));

  Tap("GrdStuff/2");
  EXPECT_THAT(Cells()[2], HasSubstr("赠送"));
  EXPECT_THAT(Cells()[2], HasSubstr("查看"));
  Tap("GrdStuff/2/9");
  EXPECT_TRUE(IsOpen(UI_EXHIBITION_DETAIL));
  ui().CloseWindow(UI_EXHIBITION_DETAIL);
  Tap("GrdStuff/2/8");
  EXPECT_EQ(BoxText(), "你确定要将千纸鹤赠送给林小鹿吗？（当前拥有千纸鹤2个）");
  Tap("赠送");
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_THAT(Cells()[2], HasSubstr("拥有×1"));

  // The selection outlives the screen.
  ui().CloseWindow(UI_PRESENT);
  OpenPresents();
  EXPECT_THAT(Cells()[2], HasSubstr("查看"));
  Tap("GrdStuff/0");
  Tap("GrdStuff/0/8");
  EXPECT_EQ(BoxText(), "你确定要花费10钻石将一束玫瑰赠送给林小鹿吗？");
  Tap("赠送");
  EXPECT_EQ(base().nMoney2, 4990);
}

// The present screen takes the place of the screens that led to it: the friend list, the player's card and the gift
// screen all close.
TEST_F(Presents, OpeningClosesTheScreensThatLedToIt) {
  Login();
  Open(UI_FRIEND);
  Open(UI_LBSDETAILINFO, {.sAccount = KEEN});
  Open(UI_GIFT, {.sAccount = KEEN, .sName = "林小鹿"});
  Tap("TbvGift/1/9");
  ASSERT_TRUE(IsOpen(UI_PRESENT));
  for (const WindowKey led : {WindowKey(UI_FRIEND), WindowKey(UI_LBSDETAILINFO), WindowKey(UI_GIFT)}) {
    EXPECT_FALSE(IsOpen(led)) << led.name;
  }
}

TEST_F(Presents, AFriendsPresentRaisesTheFriendshipWhileTheScreenIsOpen) {
  host.population().Befriend("veteran", ACCOUNT);
  Login();
  OpenPresents();
  Tap("GrdStuff/0");
  Tap("GrdStuff/0/8");
  Tap("赠送");
  EXPECT_EQ(BoxTitle(), "提示");
  EXPECT_EQ(BoxText(), "增加了与“林小鹿”的亲密度10点");
  Tap("确定");
  EXPECT_EQ(core().Get<core::Me>().GetFriendshipPoint(KEEN), 10);
}

// A present worth a single point of friendship says so as well.
TEST_F(Presents, APresentOfASinglePointOfFriendshipSaysSo) {
  std::string presents = files.GetSetting("/common/present/present.csv").value();
  const std::string rose = "image/ui/present/rose,1,,10,,10,1,";
  const size_t at = presents.find(rose);
  ASSERT_NE(at, std::string::npos);
  presents.replace(at, rose.size(), "image/ui/present/rose,1,,10,,1,1,");
  files.Override("/common/present/present.csv", presents);
  host.population().Befriend("veteran", ACCOUNT);
  Login();
  OpenPresents();
  Tap("GrdStuff/0");
  Tap("GrdStuff/0/8");
  Tap("赠送");
  EXPECT_EQ(BoxText(), "增加了与“林小鹿”的亲密度1点");
}

TEST_F(Presents, DrawsAreFreeAFewTimesADayThenPaid) {
  SetVipColumn(files, "free_present", 2);
  Login();
  OpenPresents();
  const std::string before = Cells()[3];
  Tap("GrdStuff/3");
  Tap("GrdStuff/3/8");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "a free draw asks nothing";
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
  ui().CloseWindow(UI_RECVREWARD);
  EXPECT_NE(Cells()[3], before);
  EXPECT_THAT(Join(Cells(), "|"), HasSubstr("，今日过期"));
  while (!HasText(Cells()[3], "免费抽0次")) {
    Tap("GrdStuff/3/8");
    ui().CloseWindow(UI_RECVREWARD);
  }
  Tap("GrdStuff/3/8");
  EXPECT_EQ(BoxText(), "今日抽奖次数已用完！");
  Tap("确定");

  Tap("GrdStuff/4");
  Tap("GrdStuff/4/8");
  EXPECT_EQ(BoxText(), "你确定要花费20钻石抽奖一次吗？");
  Tap("抽奖");
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(base().nMoney2, 4980);
}

// A present held free for today and owned shows both and is sent from today's; without stock the price is asked in
// bound diamonds or in paid ones, and a draw's paid price names the purse. The catalogue keeps the file's order.
TEST_F(Presents, TheCaptionsAndQuestionsFollowTheStockAndThePrice) {
  files.AppendTo("/common/present/present.csv", "50,铜铃,image/ui/present/bell,1,300,,,,1,,,,,,,\n");
  files.AppendTo("/common/present/present.csv", "901002,付费抽礼物,image/ui/present/draw,3,,,25,,,,,,,,,\n");
  const std::string today = host.world.services.codecs.WriteJson(Encode(START_TIME));
  Login(RichSave(Text(R"({"present": {"list": [{"id": 3, "count": 2}], "free_list": [{"id": 3, "count": 1}], )",
                      R"("free_time": )", today, "}}")));
  OpenPresents();
  EXPECT_THAT(Cells()[2], HasSubstr("拥有×1，今日过期 拥有×2"));
  EXPECT_THAT(Cells()[5], HasSubstr("image/ui/player/money1_size_2 300"));
  Tap("GrdStuff/2");
  Tap("GrdStuff/2/8");
  EXPECT_EQ(BoxText(), "你确定要将千纸鹤赠送给林小鹿吗？（当前拥有限今日使用的千纸鹤1个）");
  Tap("赠送");
  EXPECT_THAT(Cells()[2], Not(HasSubstr("今日过期")));
  EXPECT_THAT(Cells()[2], HasSubstr("拥有×2"));

  Tap("GrdStuff/1");
  Tap("GrdStuff/1/8");
  EXPECT_EQ(BoxText(), "你确定要花费60付费钻石将热气球赠送给林小鹿吗？(当前拥有5000付费钻石和5000免费钻石)");
  Tap("取消");
  Tap("GrdStuff/6");
  EXPECT_THAT(Cells()[6], HasSubstr("抽奖 image/ui/common/btn_size_4_9sprite 查看"));
  Tap("GrdStuff/6/8");
  EXPECT_EQ(BoxText(), "你确定要花费25付费钻石抽奖一次吗？(当前拥有5000付费钻石和5000免费钻石)");
  Tap("取消");
  EXPECT_TRUE(Sent("random_present").empty());
}

// A draw covers the screen with the wait until its answer comes, and so does a send.
TEST_F(Presents, ASendAndADrawWaitForTheirAnswers) {
  Login();
  OpenPresents();
  Tap("GrdStuff/4");
  Tap("GrdStuff/4/8");
  host.link.lag = 2;
  Tap("抽奖");
  EXPECT_TRUE(IsOpen(UI_WAITING));
  host.link.lag = 0;
  Wait({.seconds = 3});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  ui().CloseWindow(UI_RECVREWARD);

  std::optional<core::PresentOrder> held;
  server.On(core::action::SEND_PRESENT, [&held](const core::PresentOrder& order) { held = order; });
  Tap("GrdStuff/0");
  Tap("GrdStuff/0/8");
  Tap("赠送");
  ASSERT_TRUE(held);
  EXPECT_TRUE(IsOpen(UI_WAITING));
  server.Send(core::message::SEND_PRESENT, {.status = core::MSG_STATUS_ERROR,
                                            .present_id = held->present_id,
                                            .account = held->account,
                                            .time = game().Now()});
  Settle();
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(CloseBox(), "操作失败！");
}

// The question stays the player's once asked: with the screen closed under it and opened again, its send and its draw
// still go out.
TEST_F(Presents, TheQuestionsStillActOnceTheScreenHasClosed) {
  Login();
  for (const auto& [cell, button, action] :
       {std::tuple{"GrdStuff/0", "赠送", "send_present"}, std::tuple{"GrdStuff/4", "抽奖", "random_present"}}) {
    SCOPED_TRACE(action);
    OpenPresents();
    Tap(cell);
    Tap(Text(cell, "/8"));
    ASSERT_EQ(BoxTitle(), "提示");
    ui().CloseWindow(UI_PRESENT);
    OpenPresents();
    ui().CloseWindow(UI_PRESENT);
    const size_t sent = Sent(action).size();
    Tap(button);
    EXPECT_EQ(Sent(action).size(), sent + 1);
    ui().CloseOtherWindow();
  }
}

// A single present held free for today is the stock shown, without the price; the question sends it from today's.
TEST_F(Presents, ASinglePresentFreeForTodayHidesThePrice) {
  const std::string today = host.world.services.codecs.WriteJson(Encode(START_TIME));
  Login(RichSave(Text(R"({"present": {"free_list": [{"id": 1, "count": 1}], "free_time": )", today, "}}")));
  OpenPresents();
  constexpr int CAPTION = 4, CAPTION2 = 5, PRICE_ICON = 6, PRICE = 7;
  const standin::Control& grid = At(UI_PRESENT, "GrdStuff");
  EXPECT_EQ(grid.Layer(0, CAPTION).Words(), "拥有×1，今日过期");
  EXPECT_FALSE(grid.Layer(0, CAPTION2).object);
  EXPECT_FALSE(grid.Layer(0, PRICE_ICON).object);
  EXPECT_FALSE(grid.Layer(0, PRICE).object);
  Tap("GrdStuff/0");
  Tap("GrdStuff/0/8");
  EXPECT_EQ(BoxText(), "你确定要将一束玫瑰赠送给林小鹿吗？（当前拥有限今日使用的一束玫瑰1个）");
}

// A price of a single coin or diamond is a price: each of the three is shown from above 0, the cash before the
// bound diamonds before the paid ones.
TEST_F(Presents, APriceOfOneIsShown) {
  files.AppendTo("/common/present/present.csv", "51,铜铃,image/ui/present/bell,1,1,,,,1,,,,,,,\n");
  files.AppendTo("/common/present/present.csv", "52,银铃,image/ui/present/bell,1,,1,5,,1,,,,,,,\n");
  files.AppendTo("/common/present/present.csv", "53,金铃,image/ui/present/bell,1,,,1,,1,,,,,,,\n");
  Login();
  OpenPresents();
  constexpr int PRICE_ICON = 6, PRICE = 7;
  const standin::Control& grid = At(UI_PRESENT, "GrdStuff");
  const std::pair<int, std::string_view> prices[] = {
      {5, "image/ui/player/money1_size_2"},
      {6, "image/ui/player/money2_size_2"},
      {7, "image/ui/player/money2_size_2"},
  };
  for (const auto& [cell, icon] : prices) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(grid.Layer(cell, PRICE_ICON).Picture(), icon);
    EXPECT_EQ(grid.Layer(cell, PRICE).Words(), "1");
  }
}

// A draw or a present for one diamond asks for that diamond, not for the paid price beside it.
TEST_F(Presents, APriceOfOneDiamondIsAskedFor) {
  files.AppendTo("/common/present/present.csv",
                 "103,铜铃抽礼物,image/ui/present/draw,3,,1,,,,,抽一次只要一颗钻石。,,,,,\n");
  files.AppendTo("/common/present/present.csv", "52,银铃,image/ui/present/bell,1,,1,5,,1,,,,,,,\n");
  Login();
  OpenPresents();
  Tap("GrdStuff/5");
  Tap("GrdStuff/5/8");
  EXPECT_EQ(BoxText(), "你确定要花费1钻石抽奖一次吗？");
  Tap("取消");
  Tap("GrdStuff/6");
  Tap("GrdStuff/6/8");
  EXPECT_THAT(BoxText(), testing::StartsWith("你确定要花费1钻石将银铃赠送给"));
}

// A single present held is named in the question, and a price in diamonds asks no cash.
TEST_F(Presents, OnePresentHeldAndADiamondPriceAskNothingMore) {
  Login(RichSave(R"({"base": {"money1": 0}, "present": {"list": [{"id": 3, "count": 1}]}})"));
  ASSERT_EQ(base().nMoney1, 0);
  OpenPresents();
  Tap("GrdStuff/2");
  Tap("GrdStuff/2/8");
  EXPECT_EQ(BoxText(), "你确定要将千纸鹤赠送给林小鹿吗？（当前拥有千纸鹤1个）");
  Tap("取消");
  Tap("GrdStuff/0");
  Tap("GrdStuff/0/8");
  EXPECT_EQ(BoxText(), "你确定要花费10钻石将一束玫瑰赠送给林小鹿吗？");
}

// A failed send or draw is paid back and says so.
TEST_F(Presents, AFailedAnswerSaysSoAfterThePaymentComesBack) {
  Login();
  OpenPresents();
  server.On(core::action::SEND_PRESENT, [this](const core::PresentOrder& order) {
    server.Send(core::message::SEND_PRESENT, {.status = core::MSG_STATUS_ERROR,
                                              .present_id = order.present_id,
                                              .account = order.account,
                                              .time = game().Now()});
  });
  Tap("GrdStuff/0");
  Tap("GrdStuff/0/8");
  Tap("赠送");
  EXPECT_EQ(CloseBox(), "操作失败！");
  EXPECT_EQ(base().nMoney2, 5000);
  EXPECT_FALSE(IsOpen(UI_WAITING));

  server.On(core::action::RANDOM_PRESENT, [this](const core::PresentDrawOrder& order) {
    server.Send(core::message::RANDOM_PRESENT,
                {.status = core::MSG_STATUS_ERROR, .present_id = order.present_id, .time = game().Now()});
  });
  Tap("GrdStuff/4");
  Tap("GrdStuff/4/8");
  Tap("抽奖");
  EXPECT_EQ(CloseBox(), "操作失败！");
  EXPECT_EQ(base().nMoney2, 5000);
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
}

TEST_F(Presents, ALongCatalogueHasPages) {
  for (int row = 1; row <= 18; ++row) {
    files.AppendTo("/common/present/present.csv",
                   Text(901000 + row, ",花", row, ",image/ui/present/rose,1,,5,,1,1,,,,,,,\n"));
  }
  Login();
  OpenPresents();
  EXPECT_EQ(TextOf(UI_PRESENT, "TxtPage"), "1/3");
  Tap("BtnRight");
  EXPECT_EQ(TextOf(UI_PRESENT, "TxtPage"), "2/3");
  EXPECT_TRUE(Shows("BtnLeft"));
  Tap("BtnRight");
  EXPECT_EQ(TextOf(UI_PRESENT, "TxtPage"), "3/3");
  EXPECT_FALSE(Shows("BtnRight"));
  EXPECT_EQ(Cells().size(), 3u);
  // And back to the first, where the left arrow goes.
  Tap("BtnLeft");
  EXPECT_EQ(TextOf(UI_PRESENT, "TxtPage"), "2/3");
  EXPECT_TRUE(Shows("BtnRight"));
  Tap("BtnLeft");
  EXPECT_EQ(TextOf(UI_PRESENT, "TxtPage"), "1/3");
  EXPECT_FALSE(Shows("BtnLeft"));
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

using TwoPhones = TwoPlayers;

// A box sent from one phone is mail to the other, which checks it, opens it by its reply and takes the rewards, while
// the sender's friendship grows.
TEST_F(TwoPhones, ABoxSentFromOnePhoneIsOpenedOnTheOther) {
  a.Login();
  b.Login(test::RichSave(R"({"name": "第二位玩家"})"));
  secondHost.lobby().MakeFriends(a.account, b.account);
  SettleBoth();
  ASSERT_TRUE(a.game().Get<Relation>().IsFriend(b.account));

  ASSERT_TRUE(a.game().Get<Gift>().SendGift(b.account, "第二位玩家", ENERGY_BOX));
  SettleBoth();
  a.Tap("确定");
  a.Tap("确定");
  EXPECT_EQ(a.core().Get<core::Me>().GetFriendshipPoint(b.account), 1);
  const std::vector<core::MailRecord>& mail = secondHost.lobby().ReadSocial(b.account).mail;
  const auto gift = std::ranges::find(mail, core::MSG_TYPE_GIFT, &core::MailRecord::type);
  ASSERT_NE(gift, mail.end());

  const Number energy = b.core().Get<core::Me>().GetBaseAttrib().nEnergy;
  ASSERT_TRUE(b.game().Get<Gift>().OpenGift(ENERGY_BOX, a.core().Get<core::Me>().GetPlayerName()));
  b.game().Get<Client>().PostSync(
      core::action::REPLY_MSG,
      {.msgidx = static_cast<int>(gift - mail.begin()) + 1, .reply = core::MSG_REPLY_GIFT_OPEN}, Send::Now);
  SettleBoth();
  EXPECT_EQ(b.core().Get<core::Me>().GetBaseAttrib().nEnergy, energy + 2);
  EXPECT_EQ(b.game().Get<Gift>().GetGiftTodayInfo(ENERGY_BOX).nOpened, 1);
  a.Logout();
  b.Logout();
}

}  // namespace
}  // namespace perlan::client
