#include <algorithm>
#include <map>

#include "client/bee/bee.h"
#include "client/bee/party_support.h"
#include "client/chat/chat.h"
#include "client/chat/windows.h"
#include "client/lbs/windows.h"
#include "client/msg/msg.h"
#include "client/msg/windows.h"
#include "client/player/player.h"
#include "client/relation/relation.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/star/windows.h"
#include "client/ui/windows.h"
#include "core/baby/baby.h"
#include "core/guild/constants.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/relation/constants.h"
#include "core/vip/vip.h"
#include "standin/server/answers/social.h"
#include "standin/server/population.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::ElementsAre;

constexpr char KEEN[] = "200001";

class MailboxScreen : public Journey {
 protected:
  void Mail(core::MailRecord mail) {
    host.lobby().Mail(ACCOUNT, std::move(mail));
    Settle();
  }
  void OpenMailbox() {
    Tap("BtnMsgNotify");
    ASSERT_TRUE(IsOpen(UI_MSG)) << Screen();
  }
};

// A sender's row, piece by piece under its tags: portrait, background, photo frame, rank, ring, title and text.
TEST_F(MailboxScreen, ASendersRowHasEachPieceUnderItsTag) {
  Login(PastGuideSave());
  Mail({.type = core::MSG_TYPE_FRIEND_APPLY, .photo_frame = 1, .account = "200002", .name = "陈安娜", .fame = 120});
  Wait({.seconds = 5});
  OpenMailbox();
  Tap("PageMsg/2");
  const standin::Control& table = At(UI_MSG, "TbvGamMsgList");
  ASSERT_EQ(table.Cells().size(), 1u) << Screen();
  const std::optional<std::string> frame = game().Get<Player>().GetPhotoFramePic(1, 1);
  ASSERT_TRUE(frame);
  EXPECT_EQ(table.Layer(0, 3).Picture(), "image/ui/msg/msg_cell_bg_9sprite");
  EXPECT_EQ(table.Layer(0, 4).Picture(), *frame);
  EXPECT_EQ(table.Layer(0, 5).Picture(), game().Get<Scene>().GetRankImg(2));
  EXPECT_EQ(table.Layer(0, 6).Picture(), "image/ui/player/round_rank_2_size_1");
  EXPECT_EQ(table.Layer(0, 8).Words(), "陈安娜申请成为你的好友");
  EXPECT_EQ(table.Layer(0, 9).Words(), "好友申请");
}

// A partner's chat row: the unread lines counted on its badge, the partner's name, the last line and the delete
// button, each under its tag.
TEST_F(MailboxScreen, AChatRowCountsItsUnreadLinesOnItsBadge) {
  Login(PastGuideSave());
  Receive(core::message::RECV_CHAT,
          {{"200003",
            {.name = "闪耀的前辈",
             .list = {{.msg = "你好", .time = game().Now()}, {.msg = "在吗", .time = game().Now()}}}}});
  OpenMailbox();
  Tap("PageMsg/0");
  const standin::Control& table = At(UI_MSG, "TbvChatMsgList");
  ASSERT_EQ(table.Cells().size(), 1u) << Screen();
  EXPECT_EQ(table.Layer(0, 3).Picture(), "image/ui/msg/msg_cell_bg_9sprite");
  EXPECT_EQ(table.Layer(0, 6).Picture(), "image/ui/player/round_rank_1_size_1");
  EXPECT_EQ(table.Layer(0, 8).Words(), "在吗");
  EXPECT_EQ(table.Layer(0, 9).Words(), "闪耀的前辈");
  EXPECT_EQ(table.Layer(0, 11).Words(), "删除");
  EXPECT_EQ(table.Layer(0, 12).Picture(), "image/ui/common/notify_icon_style_1");
  EXPECT_EQ(table.Layer(0, 13).Words(), "2");
}

// Each page's tab counts its unread mails on its own badge; a page with none has no badge, and so has the page that
// opens first, the one with the most unread, since opening reads it.
TEST_F(MailboxScreen, EachTabCountsItsUnreadMailsOnItsBadge) {
  Login(PastGuideSave());
  const core::MailRecord notice{.type = core::MSG_TYPE_SYSTEM_NOTICE, .title = "通知", .content = "请收下"};
  for (int i = 0; i < 3; ++i) Mail(notice);
  Mail({.type = core::MSG_TYPE_GIFT, .account = "200004", .name = "糖果少女", .giftid = 1});
  Mail({.type = core::MSG_TYPE_GIFT, .account = "200004", .name = "糖果少女", .giftid = 1});
  Mail({.type = core::MSG_TYPE_PRAISE, .account = "200005", .name = "夜空旅人", .fame = 300});
  Wait({.seconds = 5});
  OpenMailbox();
  Settle();
  const struct {
    std::string mark, count, shown;  // empty: no badge
  } tabs[] = {
      {"ImgChatUnread", "TxtChatUnread", ""},
      {"ImgGamUnread", "TxtGamUnread", "1"},
      {"ImgGiftUnread", "TxtGiftUnread", "2"},
      {"ImgSystemUnread", "TxtSystemUnread", ""},
  };
  EXPECT_EQ(At(UI_MSG, "PageMsg").Content(), "3");
  for (const auto& tab : tabs) {
    SCOPED_TRACE(tab.mark);
    EXPECT_EQ(At(UI_MSG, tab.mark).IsVisible(), !tab.shown.empty());
    EXPECT_EQ(At(UI_MSG, tab.count).IsVisible(), !tab.shown.empty());
    if (!tab.shown.empty()) EXPECT_EQ(TextOf(UI_MSG, tab.count), tab.shown);
  }
  Tap("PageMsg/2");
  EXPECT_FALSE(At(UI_MSG, "ImgGiftUnread").IsVisible());
  EXPECT_FALSE(At(UI_MSG, "TxtGiftUnread").IsVisible());
  EXPECT_EQ(TextOf(UI_MSG, "TxtGamUnread"), "1");
}

// The text messages' badge counts the threads whose next line is due, and stays while they are, also once their page
// is read; a thread that has ended brings none.
TEST_F(MailboxScreen, TheTextMessagesBadgeCountsTheThreadsWithALineDue) {
  for (const auto& [label, shown] : {std::pair{"", "1"}, std::pair{"c", ""}}) {
    SCOPED_TRACE(label);
    Login(PastGuideSave(Text(R"({"message": {"msg_list": [{"msg_id": 101, "label": ")", label,
                             R"("}]}, "task": {"message_list": [{"id": 101}]}})")));
    Wait({.seconds = 5});
    OpenMailbox();
    Settle();
    const auto badge = [this] {
      EXPECT_EQ(At(UI_MSG, "ImgMessageUnread").IsVisible(), At(UI_MSG, "TxtMessageUnread").IsVisible());
      return At(UI_MSG, "TxtMessageUnread").IsVisible() ? TextOf(UI_MSG, "TxtMessageUnread") : "";
    };
    EXPECT_EQ(badge(), shown);
    Tap("PageMsg/4");
    ASSERT_EQ(At(UI_MSG, "TbvMessageMsgList").Cells().size(), 1u);
    EXPECT_EQ(badge(), shown) << "the page read";
    Logout();
  }
}

// The open threads come newest first, and those that have ended after them; threads of the same time keep the order
// of their ids.
TEST_F(MailboxScreen, TextMessageThreadsComeNewestFirstAndThoseOfOneTimeByTheirIds) {
  files.AppendTo("/common/message/msg_list.csv",
                 "9800,今晚的派对,,4101,,assistant,,,,,,,,,\n9801,周末的约定,,4101,,assistant,,,,,,,,,\n"
                 "9802,晚安,,4101,,assistant,,,,,,,,,\n");
  files.AppendTo("/common/message/message_content/assistant.csv",
                 "9800,a,,4101,,今晚有空吗？,,,,\n9800,b,,,,有空。,有空,a,,\n"
                 "9801,a,,4101,,周末一起去看展吧。,,,,\n9801,b,,,,好呀。,好呀,a,,\n9802,a,,4101,,晚安，好梦。,,,,\n");
  Login(PastGuideSave(
      R"({"message": {"msg_list": [{"msg_id": 9802, "label": "a"}, {"msg_id": 9801, "label": "a"},)"
      R"( {"msg_id": 9800, "label": "a"}, {"msg_id": 101, "label": "a"}]}, "task": {"message_list": [)"
      R"({"id": 9802, "time": {"week": 2922, "msec": 2000}}, {"id": 9801, "time": {"week": 2922, "msec": 1000}},)"
      R"( {"id": 9800}, {"id": 101}]}})"));
  Wait({.seconds = 5});
  OpenMailbox();
  Tap("PageMsg/4");
  EXPECT_THAT(At(UI_MSG, "TbvMessageMsgList").Cells(),
              ElementsAre(HasSubstr("周末一起去看展吧。"), HasSubstr("明早八点的通告，别迟到哦。"),
                          HasSubstr("今晚有空吗？"), HasSubstr("晚安，好梦。")));
  // An ended thread asks whether to delete it: it may be read again, or left.
  for (const char* button : {"查看", "取消"}) {
    SCOPED_TRACE(button);
    Tap("TbvMessageMsgList/3");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
    EXPECT_EQ(BoxText(), "该条短信已经没有内容了，你是否要删除该条消息？");
    Tap(button);
    EXPECT_EQ(IsOpen(UI_MESSAGE), button == std::string_view("查看"));
    ui().CloseWindow(UI_MESSAGE);
    Settle();
    EXPECT_EQ(At(UI_MSG, "TbvMessageMsgList").Cells().size(), 4u);
  }
}

// A thread's time is that of its newest line, the time the task started it only while it has none.
TEST_F(MailboxScreen, ATextMessageThreadGoesByTheTimeOfItsNewestLine) {
  files.AppendTo("/common/message/msg_list.csv",
                 "9800,今晚的派对,,4101,,assistant,,,,,,,,,\n9801,周末的约定,,4101,,assistant,,,,,,,,,\n");
  files.AppendTo("/common/message/message_content/assistant.csv",
                 "9800,a,,4101,,今晚有空吗？,,,,\n9800,b,,,,有空。,有空,a,,\n"
                 "9801,a,,4101,,周末一起去看展吧。,,,,\n9801,b,,,,好呀。,好呀,a,,\n");
  Login(PastGuideSave(
      R"({"message": {"msg_list": [{"msg_id": 9800, "label": "a", "last_time": {"week": 2922, "msec": 5000}},)"
      R"( {"msg_id": 9801, "label": "a"}]}, "task": {"message_list": [)"
      R"({"id": 9800, "time": {"week": 2922, "msec": 1000}}, {"id": 9801, "time": {"week": 2922, "msec": 3000}}]}})"));
  Wait({.seconds = 5});
  OpenMailbox();
  Tap("PageMsg/4");
  EXPECT_THAT(At(UI_MSG, "TbvMessageMsgList").Cells(),
              ElementsAre(HasSubstr("今晚有空吗？"), HasSubstr("周末一起去看展吧。")));
}

// While the list is on its way the loading mark stays, on every page the player turns to.
TEST_F(MailboxScreen, TheLoadingMarkStaysOnEveryPageUntilTheListComes) {
  Login(PastGuideSave());
  Wait({.seconds = 5});
  server.On(core::action::REFRESH_MSG, [] {});
  OpenMailbox();
  EXPECT_FALSE(game().Get<Msg>().GetFreshMsgDone());
  EXPECT_TRUE(At(UI_MSG, "ImgLoading").IsVisible());
  for (const char* page : {"PageMsg/2", "PageMsg/3", "PageMsg/1"}) {
    Tap(page);
    EXPECT_TRUE(At(UI_MSG, "ImgLoading").IsVisible()) << page;
  }
}

TEST_F(MailboxScreen, ReadsOpensAGiftAndTakesUpAFriendRequest) {
  Login(PastGuideSave());
  ASSERT_TRUE(host.population().Act(KEEN, standin::Doing::Gift, ACCOUNT));
  Mail({.type = core::MSG_TYPE_FRIEND_APPLY, .account = "200002", .name = "陈安娜", .fame = 120});
  Wait({.seconds = 5});
  const Number cash = base().nMoney1;
  OpenMailbox();
  EXPECT_FALSE(At(UI_MSG, "ImgLoading").IsVisible());
  // Pages 2 and 3 have one each: the first of them opens and is read.
  EXPECT_THAT(Screen(), HasSubstr("陈安娜申请成为你的好友"));
  EXPECT_EQ(core().Get<core::Me>().GetUnreadMsgCnt(), 1);

  Tap("TbvGamMsgList/0");
  EXPECT_EQ(BoxText(), "陈安娜申请成为你的好友");
  Tap("接受");
  Settle();
  EXPECT_TRUE(game().Get<Relation>().IsFriend("200002"));
  EXPECT_TRUE(At(UI_MSG, "ImgNoMsg").IsVisible());

  Tap("PageMsg/2");
  EXPECT_EQ(core().Get<core::Me>().GetUnreadMsgCnt(), 0);
  EXPECT_THAT(Screen(), HasSubstr("林小鹿对你一见如故"));
  EXPECT_EQ(base().nMoney1, cash);
}

// A present's mail asks only its ok; answered, it leaves the gift page at once and the page says it is empty.
TEST_F(MailboxScreen, AnAnsweredPresentLeavesItsPage) {
  Login(PastGuideSave());
  Mail({.type = core::MSG_TYPE_SEND_PRESENT, .account = KEEN, .name = "林小鹿", .present_id = 1});
  Wait({.seconds = 5});
  OpenMailbox();
  Tap("PageMsg/2");
  ASSERT_EQ(At(UI_MSG, "TbvGiftMsgList").Cells().size(), 1u) << Screen();
  EXPECT_FALSE(At(UI_MSG, "ImgNoMsg").IsVisible());
  Tap("TbvGiftMsgList/0");
  EXPECT_THAT(BoxText(), HasSubstr("收到来自林小鹿的"));
  Tap("确定");
  EXPECT_TRUE(At(UI_MSG, "TbvGiftMsgList").Cells().empty()) << Screen();
  EXPECT_TRUE(At(UI_MSG, "ImgNoMsg").IsVisible());
  Settle();
  EXPECT_EQ(Sent("reply_msg"), List{Json(Text(R"({"msgidx": 1, "reply": )", core::MSG_REPLY_SEND_PRESENT_OK, "}"))});
}

TEST_F(MailboxScreen, AFriendRequestBoxHasThreeButtonsAndBlackListingAsksFirst) {
  Login(PastGuideSave());
  Mail({.type = core::MSG_TYPE_FRIEND_APPLY, .account = "200003", .name = "闪耀的前辈"});
  OpenMailbox();
  Tap("TbvGamMsgList/0");
  EXPECT_THAT(Screen(), HasSubstr("接受"));
  EXPECT_THAT(Screen(), HasSubstr("拒绝"));
  Tap("拉黑");
  EXPECT_EQ(BoxText(), "是否将对方加入黑名单？进入黑名单后不能再和该玩家发生任何互动。");
  Tap("取消");
  Sync();
  EXPECT_TRUE(Sent("reply_msg").empty());
  EXPECT_EQ(game().Get<Msg>().GetPageInfo().at(core::MSG_PAGE_TYPE_GAM).mails.size(), 1u);
}

// Each friend's and recruit's box answers with its own buttons: a failed friend request offers to follow where she
// still can be followed.
TEST_F(MailboxScreen, EachFriendAndRecruitBoxOffersItsOwnButtons) {
  Login(PastGuideSave());
  const auto from = [](core::MsgType type) {
    return core::MailRecord{.type = type, .account = "200009", .name = "苏小晴", .fame = 10};
  };
  Mail(from(core::MSG_TYPE_FRIEND_LIST_FULL));
  Mail(from(core::MSG_TYPE_CANNOT_BE_FRIEND));
  Mail(from(core::MSG_TYPE_FRIEND_NOT_EXIST));
  Mail(from(core::MSG_TYPE_FRIEND_APPLY_OK));
  Mail(from(core::MSG_TYPE_RECRUIT));
  Mail(from(core::MSG_TYPE_RECRUIT_SUCCESS));
  OpenMailbox();
  std::map<std::string, std::vector<std::string>> buttons;
  for (int row = 0; row < 6; ++row) {
    Tap(Text("TbvGamMsgList/", row));
    ASSERT_TRUE(IsOpen(UI_MSGBOX)) << Screen();
    std::vector<std::string>& labels = buttons[TextOf(UI_MSGBOX, "TxtMsg")];
    for (int button = 1; button <= 3; ++button) {
      const std::string name = Text("BtnButton", button);
      if (At(UI_MSGBOX, name).IsVisible()) labels.push_back(TextOf(UI_MSGBOX, name));
    }
    Tap("UI_MSGBOX.BtnClose");
  }
  EXPECT_EQ(buttons, (std::map<std::string, std::vector<std::string>>{
                         {"苏小晴的好友数目已达到最大上限", {"确定", "关注"}},
                         {"你的名望等级过低，不满足加苏小晴为好友的条件", {"确定", "关注"}},
                         {"你申请的好友帐号不存在或帐号异常", {"确定"}},
                         {"苏小晴接受了你的好友申请，你们正式成为好友", {"确定"}},
                         {"苏小晴想要接受您的招募，您是否要招募他？", {"招募", "拒绝"}},
                         {"苏小晴接受了你的招募!", {"确定"}},
                     }));
}

// Each of the academy's notices is only read: its box offers the one button "确定".
TEST_F(MailboxScreen, EachAcademyNoticeOffersOnlyItsOk) {
  Login(PastGuideSave());
  const core::MsgType types[] = {core::MSG_TYPE_JOIN_GUILD, core::MSG_TYPE_KICK_OUT_GUILD, core::MSG_TYPE_SET_POS_GUILD,
                                 core::MSG_TYPE_REMOVE_POS_GUILD, core::MSG_TYPE_QUIT_GUILD};
  for (const core::MsgType type : types) {
    Mail({.type = type, .name = "星光学院", .member_type = core::GUILD_MEMBER_TYPE_ELDERS});
  }
  OpenMailbox();
  for (int row = 0; row < static_cast<int>(std::size(types)); ++row) {
    SCOPED_TRACE(row);
    Tap(Text("TbvSystemMsgList/", row));
    ASSERT_TRUE(IsOpen(UI_MSGBOX)) << Screen();
    std::vector<std::string> labels;
    for (int button = 1; button <= 3; ++button) {
      const std::string name = Text("BtnButton", button);
      if (At(UI_MSGBOX, name).IsVisible()) labels.push_back(TextOf(UI_MSGBOX, name));
    }
    EXPECT_EQ(labels, std::vector<std::string>{"确定"}) << TextOf(UI_MSGBOX, "TxtMsg");
    Tap("UI_MSGBOX.BtnClose");
  }
}

TEST_F(MailboxScreen, OneKeyReceiveAnswersTheLaterRowFirstAndOneKeyDeleteTakesWhatHasNoReward) {
  Login(PastGuideSave());
  for (const Number cash : {10, 20}) {
    Mail({.type = core::MSG_TYPE_SYSTEM_NOTICE,
          .title = "补偿",
          .content = "请收下",
          .reward = core::SystemReward{.money1 = cash}});
  }
  OpenMailbox();
  Tap("PageMsg/2");
  Tap("BtnAllDelete");
  EXPECT_EQ(BoxText(), "没有可一键删除的消息！");
  CloseBox();
  Tap("PageMsg/3");
  Tap("BtnAllDelete");
  EXPECT_EQ(BoxText(), "没有可一键删除的消息！");
  CloseBox();
  const Number cash = base().nMoney1;
  Tap("BtnAllRecv");
  EXPECT_EQ(BoxText(), "当前有2信息符合条件，你确定一键领取吗？");
  Tap("确定");
  const List replies = Sent("reply_msg");
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0]["msgidx"], Value(2));
  EXPECT_EQ(replies[1]["msgidx"], Value(1));
  EXPECT_TRUE(At(UI_MSG, "ImgNoMsg").IsVisible());
  // What the notices bring is granted, and pops up newest first.
  Wait({.seconds = 1});
  EXPECT_EQ(base().nMoney1, cash + 30);
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "现金×10");
}

// A notice is received by the one-key receive when it brings anything, a costume, an item, cash, diamonds or energy,
// and is deleted by the one-key delete when it brings nothing.
TEST_F(MailboxScreen, EachKindOfRewardMakesANoticeOneToReceive) {
  Login(PastGuideSave());
  const core::SystemReward rewards[] = {{.costume = 191013},
                                        {.item = core::ItemStack{.id = 3, .count = 5}},
                                        {.money1 = 10},
                                        {.money2 = 2},
                                        {.energy = 5}};
  for (const core::SystemReward& reward : rewards) {
    Mail({.type = core::MSG_TYPE_SYSTEM_NOTICE, .title = "补偿", .content = "请收下", .reward = reward});
  }
  Mail({.type = core::MSG_TYPE_SYSTEM_NOTICE, .title = "通知", .content = "维护结束"});
  OpenMailbox();
  Tap("PageMsg/3");
  Tap("BtnAllRecv");
  EXPECT_EQ(BoxText(), "当前有5信息符合条件，你确定一键领取吗？");
  Tap("取消");
  Tap("BtnAllDelete");
  EXPECT_EQ(BoxText(), "当前有1信息符合条件，你确定一键删除吗？");
  Tap("取消");
}

// Several praise mails received at once each offer their reward; one box waits for the other.
TEST_F(MailboxScreen, EachPraiseRewardBoxWaitsForTheOneBefore) {
  Login(PastGuideSave());
  ASSERT_TRUE(host.population().Act(KEEN, standin::Doing::Greet, ACCOUNT));
  ASSERT_TRUE(host.population().Act("200002", standin::Doing::Greet, ACCOUNT));
  Wait({.seconds = 5});
  OpenMailbox();
  const Number cash = base().nMoney1;
  Tap("BtnAllRecv");
  Tap("确定");
  int boxes = 0;
  for (int round = 0; round < 4 && IsOpen(UI_MSGBOX); ++round) {
    if (BoxText().starts_with("每天被赞美的前")) ++boxes;
    Tap(TextOf(UI_MSGBOX, "BtnButton1"));
    for (int taps = 0; taps < 3 && IsOpen(UI_RECVREWARD); ++taps) Tap("BtnOk");
    Settle();
  }
  EXPECT_EQ(boxes, 2);
  EXPECT_EQ(base().nMoney1, cash + 2 * core::ENCOUNTER_PRAISED_REWARD_MONEY1);
  EXPECT_TRUE(game().Get<Msg>().GetPageInfo().at(core::MSG_PAGE_TYPE_GAM).mails.empty());
}

// A praise or respect received brings a reward while today's count of that kind is below its day's limit, or when the
// last one counted lies on another day: its box names the limit and offers only "领取", which pays the reward of its
// kind. At the limit no box shows, and the mail still leaves the page at once.
TEST_F(MailboxScreen, AGreetingsRewardBoxShowsBelowTheDaysLimitWithItsTitleTextAndReward) {
  const struct {
    core::MsgType type;
    const char* counter;
    int counted;
    bool today;
    const char* title;
    std::string text;
    std::string reward;
  } cases[] = {
      {core::MSG_TYPE_PRAISE, "praised", core::ENCOUNTER_DAILY_PRAISED_MAX - 1, true, "时尚达人",
       Text("每天被赞美的前", core::ENCOUNTER_DAILY_PRAISED_MAX, "次可以获得现金奖励哦，赶快领取吧！"), "现金×10"},
      {core::MSG_TYPE_PRAISE, "praised", core::ENCOUNTER_DAILY_PRAISED_MAX, true, "", "", ""},
      {core::MSG_TYPE_PRAISE, "praised", core::ENCOUNTER_DAILY_PRAISED_MAX, false, "时尚达人",
       Text("每天被赞美的前", core::ENCOUNTER_DAILY_PRAISED_MAX, "次可以获得现金奖励哦，赶快领取吧！"), "现金×10"},
      {core::MSG_TYPE_RESPECT, "respected", core::ENCOUNTER_DAILY_RESPECTED_MAX - 1, true, "顶礼膜拜",
       Text("每天被膜拜的前", core::ENCOUNTER_DAILY_RESPECTED_MAX, "次可以获得体力奖励哦，赶快领取吧！"), "体力×1"},
      {core::MSG_TYPE_RESPECT, "respected", core::ENCOUNTER_DAILY_RESPECTED_MAX, true, "", "", ""},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(Text(each.counter, " ", each.counted, each.today ? " today" : " yesterday"));
    // The virtual clock starts at week 2922, 266400000 ms: the greeting time is that moment or a day before it.
    Login(PastGuideSave(Text(R"({"relation": {"encounter": {"greet_time": {"week": 2922, "msec": )",
                             each.today ? 266000000 : 266000000 - 86400000, R"(}, ")", each.counter, R"(": )",
                             each.counted, "}}}")));
    Mail({.type = each.type, .account = KEEN, .name = "林小鹿"});
    OpenMailbox();
    const Number cash = base().nMoney1;
    const Number energy = base().nEnergy;
    Tap("BtnAllRecv");
    Tap("确定");
    Settle();
    EXPECT_TRUE(game().Get<Msg>().GetPageInfo().at(core::MSG_PAGE_TYPE_GAM).mails.empty());
    if (each.text.empty()) {
      EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
      EXPECT_EQ(base().nMoney1, cash);
      EXPECT_EQ(base().nEnergy, energy);
      Logout();
      continue;
    }
    ASSERT_TRUE(IsOpen(UI_MSGBOX)) << Screen();
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), each.title);
    EXPECT_EQ(BoxText(), each.text);
    EXPECT_EQ(TextOf(UI_MSGBOX, "BtnButton1"), "领取");
    EXPECT_FALSE(At(UI_MSGBOX, "BtnButton2").IsVisible());
    Tap("领取");
    Settle();
    ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
    EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), each.reward);
    Tap("BtnOk");
    Settle();
    if (each.type == core::MSG_TYPE_PRAISE) {
      EXPECT_EQ(base().nMoney1, cash + 10);
    } else {
      EXPECT_EQ(base().nEnergy, energy + 1);
    }
    Logout();
  }
}

// The server pays once for each greeting received. A reply is dropped while a new mail list is on its way, or when
// it answers an entry of the list before, and the praise stays on its page: its reward is offered only once it is
// answered on the list that holds it, and then once.
TEST_F(MailboxScreen, APraiseAnsweredOffTheListThatHoldsItPaysOnlyWhenAnsweredOnIt) {
  for (const bool backBeforeTheAnswer : {false, true}) {
    SCOPED_TRACE(backBeforeTheAnswer ? "the list came while the one-key box was open" : "the list is on its way");
    Login(PastGuideSave());
    Mail({.type = core::MSG_TYPE_PRAISE, .account = KEEN, .name = "林小鹿"});
    OpenMailbox();
    const Number cash = base().nMoney1;
    const std::vector<MailboxMessage>& social = game().Get<Msg>().GetPageInfo().at(core::MSG_PAGE_TYPE_GAM).mails;
    const auto listComes = [&] {
      host.Wait(10);
      host.link.lag = 0;
    };
    // Whatever reward box the answer brings is taken.
    const auto answer = [&](bool listComesFirst) {
      Tap("PageMsg/1");
      Tap("BtnAllRecv");
      if (listComesFirst) listComes();
      Tap("确定");
      Settle();
      const bool offered = IsOpen(UI_MSGBOX);
      if (offered) {
        Tap("领取");
        Settle();
        Tap("UI_RECVREWARD.BtnOk");
        Settle();
      }
      return offered;
    };
    host.link.lag = 5;
    ASSERT_TRUE(game().Get<Msg>().RefreshMsg());
    EXPECT_FALSE(answer(backBeforeTheAnswer));
    if (!backBeforeTheAnswer) listComes();
    ASSERT_EQ(social.size(), 1u);
    EXPECT_TRUE(answer(false));
    EXPECT_TRUE(social.empty());
    EXPECT_EQ(base().nMoney1, cash + core::ENCOUNTER_PRAISED_REWARD_MONEY1);
    Logout();
  }
}

TEST_F(MailboxScreen, BlackListingFromAFriendRequestHidesThePlayersPrivateLines) {
  Login(PastGuideSave());
  constexpr char PROUD[] = "200003";
  Receive(core::message::RECV_CHAT, {{PROUD, {.name = "闪耀的前辈", .list = {{.msg = "你好", .time = game().Now()}}}}});
  Mail({.type = core::MSG_TYPE_FRIEND_APPLY, .account = PROUD, .name = "闪耀的前辈"});
  OpenMailbox();
  Tap("PageMsg/1");
  Tap("TbvGamMsgList/0");
  Tap("拉黑");
  Tap("确定");
  Settle();
  EXPECT_EQ(CloseBox(), "拉黑成功");
  EXPECT_TRUE(core().Get<core::Me>().GetBlackList(PROUD));
  EXPECT_EQ(Sent("reply_msg"), List{Json(R"({"msgidx": 1, "reply": 4})")});
  EXPECT_TRUE(game().Get<Msg>().GetPageInfo().at(core::MSG_PAGE_TYPE_CHAT).chats.empty());
  EXPECT_EQ(game().Get<Chat>().GetUnreadChatCount(), 0);
  // What the player writes from now on shows nowhere.
  Receive(core::message::RECV_CHAT, {{PROUD, {.name = "闪耀的前辈", .list = {{.msg = "在吗", .time = game().Now()}}}}});
  EXPECT_EQ(game().Get<Chat>().GetUnreadChatCount(), 0);
  EXPECT_TRUE(game().Get<Chat>().GetChatInfoByAccount(PROUD).empty());
  Tap("PageMsg/0");
  EXPECT_TRUE(At(UI_MSG, "ImgNoMsg").IsVisible());
}

// A sender's portrait and rank ring open her card on the social and gift pages; on the system page they open nothing,
// though the notice names an account.
TEST_F(MailboxScreen, APortraitOpensTheSendersCardExceptOnTheSystemPage) {
  Login(PastGuideSave());
  Mail({.type = core::MSG_TYPE_FRIEND_APPLY, .account = KEEN, .name = "林小鹿"});
  Mail({.type = core::MSG_TYPE_GIFT, .account = KEEN, .name = "林小鹿", .giftid = 1});
  Mail({.type = core::MSG_TYPE_SYSTEM_NOTICE, .account = KEEN, .name = "林小鹿", .title = "通知", .content = "你好"});
  OpenMailbox();
  const struct {
    const char* page;
    const char* table;
    bool opens;
  } cases[] = {{"PageMsg/1", "TbvGamMsgList", true},
               {"PageMsg/2", "TbvGiftMsgList", true},
               {"PageMsg/3", "TbvSystemMsgList", false}};
  for (const auto& [page, table, opens] : cases) {
    for (const int tag : {1, 6}) {
      SCOPED_TRACE(testing::Message() << table << " " << tag);
      Tap(page);
      ASSERT_EQ(At(UI_MSG, table).Cells().size(), 1u) << Screen();
      Tap(Text(table, "/0/", tag));
      EXPECT_EQ(IsOpen(UI_LBSDETAILINFO), opens);
      ui().CloseWindow(UI_LBSDETAILINFO);
      Settle();
    }
  }
}

TEST_F(MailboxScreen, AConversationOpensTheChatAndItsDeletionAsksFirst) {
  Login(PastGuideSave());
  Receive(core::message::RECV_CHAT, {{KEEN, {.name = "林小鹿", .list = {{.msg = "你好呀", .time = game().Now()}}}}});
  OpenMailbox();
  EXPECT_THAT(Screen(), HasSubstr("你好呀"));
  // The partner's portrait opens her card.
  Tap("TbvChatMsgList/0/1");
  EXPECT_TRUE(IsOpen(UI_LBSDETAILINFO)) << Screen();
  ui().CloseWindow(UI_LBSDETAILINFO);
  Settle();
  Tap("TbvChatMsgList/0/11");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "删除聊天记录");
  EXPECT_EQ(BoxText(), "你确定要删除与林小鹿的聊天记录吗？");
  Tap("取消");
  Tap("TbvChatMsgList/0");
  EXPECT_TRUE(IsOpen(UI_MESSAGECHAT)) << Screen();
  EXPECT_EQ(game().Get<Chat>().GetUnreadChatCount(), 0);
}

// On the chat page a partner whom the server knows no portrait for keeps the placeholder without the loading mark,
// and one whose picture can't be fetched shows the other placeholder.
TEST_F(MailboxScreen, AChatPartnerWithoutAPortraitAndOneWhosePictureFailedShowTheirPlaceholders) {
  Login(PastGuideSave());
  constexpr char PROUD[] = "200003";
  server.On(core::action::QUERY_PORTRAIT, [&](const std::string& account) {
    server.Send(core::message::QUERY_PORTRAIT,
                account == KEEN ? std::nullopt : std::optional<std::string>("http://nowhere.test/200003-?.jpg"));
  });
  const TimeStamp now = game().Now();
  Receive(core::message::RECV_CHAT, {{KEEN, {.name = "林小鹿", .list = {{"你好呀", now}}}},
                                     {PROUD, {.name = "闪耀的前辈", .list = {{"你好", now}}}}});
  OpenMailbox();
  Settle();
  const std::vector<std::string> rows = At(UI_MSG, "TbvChatMsgList").Cells(true);
  ASSERT_EQ(rows.size(), 2u) << Screen();
  const bool keenFirst = rows[0].find("林小鹿") != std::string::npos;
  const std::string& keen = rows[keenFirst ? 0 : 1];
  const std::string& proud = rows[keenFirst ? 1 : 0];
  EXPECT_THAT(keen, HasSubstr("base_pic_size_1"));
  EXPECT_THAT(keen, Not(HasSubstr("network_connect_size_2")));
  EXPECT_THAT(proud, HasSubstr("base_pic_size_3"));
  EXPECT_THAT(proud, Not(HasSubstr("network_connect_size_2")));
  EXPECT_TRUE(std::ranges::any_of(host.web.requested, [](const std::string& url) { return HasText(url, "nowhere"); }));
}

// A chat partner's portrait is asked for once while the app runs, and shows at once when the mailbox opens again; a
// mail sender's picture is fetched anew at each opening.
TEST_F(MailboxScreen, AChatPartnersPortraitIsAskedForOnceARunAndAMailSendersAtEachOpening) {
  Login(PastGuideSave());
  standin::Lobby& lobby = host.lobby();
  const std::optional<std::string> keenPortrait = standin::PortraitOf(lobby, KEEN);
  ASSERT_TRUE(keenPortrait.has_value());
  int asked = 0;
  server.On(core::action::QUERY_PORTRAIT, [&](const std::string& account) {
    ++asked;
    server.Send(core::message::QUERY_PORTRAIT, standin::PortraitOf(lobby, account));
  });
  Mail(standin::MailFrom(lobby, *lobby.Face("200003"), core::MSG_TYPE_PRAISE));
  Receive(core::message::RECV_CHAT, {{KEEN, {.name = "林小鹿", .list = {{"你好呀", game().Now()}}}}});
  const auto fetched = [&](std::string_view account) {
    return std::ranges::count_if(host.web.requested, [&](const std::string& url) { return HasText(url, account); });
  };
  const std::string keenPicture = ReplaceAll(*keenPortrait, "?", game().Get<Ui>().PHOTO_SIZE_MIDDLE);
  for (int opening = 1; opening <= 3; ++opening) {
    // As the message button does, and looked at in the first frame, before any answer comes.
    game().Get<Msg>().RefreshMsg();
    game().Get<Ui>().OpenWindow(UI_MSG);
    host.Frame();
    const std::vector<std::string> chats = At(UI_MSG, "TbvChatMsgList").Cells(true);
    ASSERT_EQ(chats.size(), 1u) << Screen();
    if (opening > 1) {
      EXPECT_THAT(chats[0], HasSubstr(keenPicture)) << opening;
      EXPECT_THAT(chats[0], Not(HasSubstr("network_connect_size_2"))) << opening;
    }
    At(UI_MSG, "TbvGamMsgList").Cells(true);
    Settle();
    EXPECT_THAT(At(UI_MSG, "TbvChatMsgList").Cells(true).at(0), HasSubstr(keenPicture)) << opening;
    EXPECT_EQ(asked, 1) << opening;
    EXPECT_EQ(fetched(KEEN), 1) << opening;
    EXPECT_EQ(fetched("200003"), opening);
    Tap("UI_MSG.BtnClose");
    Settle();
  }
}

// Back from a conversation the mailbox opens on the page with the most unread entries and stays there: a page is
// read only while it shows.
TEST_F(MailboxScreen, BackFromAConversationItStaysOnThePageItOpenedOnAndRead) {
  Login(PastGuideSave());
  standin::Lobby& lobby = host.lobby();
  for (int n = 0; n < 2; ++n) Mail(standin::MailFrom(lobby, *lobby.Face("200002"), core::MSG_TYPE_PRAISE));
  const TimeStamp now = game().Now();
  Receive(core::message::RECV_CHAT, {{KEEN, {.name = "林小鹿", .list = {{"一", now}, {"二", now}, {"三", now}}}},
                                     {"200003", {.name = "闪耀的前辈", .list = {{"你好", now}}}}});
  OpenMailbox();
  Settle();
  ASSERT_EQ(At(UI_MSG, "PageMsg").Content(), "0") << Screen();
  const int row = At(UI_MSG, "TbvChatMsgList").Cells().at(0).find("林小鹿") != std::string::npos ? 0 : 1;
  Tap(Text("TbvChatMsgList/", row));
  ASSERT_TRUE(IsOpen(UI_MESSAGECHAT));
  Tap("BtnClose");
  Settle();

  ASSERT_TRUE(IsOpen(UI_MSG));
  EXPECT_EQ(At(UI_MSG, "PageMsg").Content(), "1") << Screen();
  EXPECT_THAT(Screen(), HasSubstr("赞了你一下"));
  EXPECT_EQ(TextOf(UI_MSG, "TxtChatUnread"), "1");
  EXPECT_TRUE(At(UI_MSG, "TxtChatUnread").IsVisible());

  // Back on the chat page, with the list long there.
  Tap("PageMsg/0");
  Tap(Text("TbvChatMsgList/", 1 - row));
  Tap("BtnClose");
  Settle();
  EXPECT_EQ(At(UI_MSG, "PageMsg").Content(), "0") << Screen();
  EXPECT_FALSE(At(UI_MSG, "ImgLoading").IsVisible());
}

// The rows in view are drawn as the mailbox opens; a row further down is drawn as it comes into view, from the mail
// as it is then, and its sender's portrait follows.
TEST_F(MailboxScreen, ARowBelowTheViewIsDrawnAsItComesIntoViewAndGetsItsPortrait) {
  Login(PastGuideSave());
  standin::Lobby& lobby = host.lobby();
  for (int n = 0; n < 11; ++n) Mail(standin::MailFrom(lobby, *lobby.Face("200002"), core::MSG_TYPE_PRAISE));
  Mail(standin::MailFrom(lobby, *lobby.Face("200003"), core::MSG_TYPE_PRAISE));
  // As the message button does, and without a look at the screen.
  game().Get<Msg>().RefreshMsg();
  Open(UI_MSG);
  const auto farPortrait = [&] {
    return std::ranges::count_if(host.web.requested, [](const std::string& url) { return HasText(url, "200003"); });
  };
  EXPECT_EQ(farPortrait(), 0);

  std::vector<std::string> rows = At(UI_MSG, "TbvGamMsgList").Cells(true);
  ASSERT_EQ(rows.size(), 12u) << Screen();
  EXPECT_THAT(rows[11], HasSubstr("闪耀的前辈"));
  EXPECT_THAT(rows[11], HasSubstr("image/ui/common/network_connect_size_2"));
  EXPECT_EQ(farPortrait(), 1);
  Settle();
  rows = At(UI_MSG, "TbvGamMsgList").Cells(true);
  EXPECT_THAT(rows[11], HasSubstr("200003"));
  EXPECT_THAT(rows[11], Not(HasSubstr("network_connect_size_2")));
}

// A row shows what its message brings: a costume by its name, an item with its count, amounts as icons with their
// numbers from right to left in a frame sized for them, and else the message button beside the system's portrait.
TEST_F(MailboxScreen, EachRowShowsWhatItsMessageBrings) {
  Login(PastGuideSave());
  const core::MailRecord notice{.type = core::MSG_TYPE_SYSTEM_NOTICE, .content = "请收下"};
  const struct {
    std::string title;
    core::SystemReward reward;
    std::vector<std::string> shows;
  } cases[] = {
      {"衣服",
       {.costume = 191013},
       {"夜莺长裙", "image/ui/common/reward_avatar_icon_size_2", "image/ui/msg/msg_tips_9sprite"}},
      {"道具", {.item = core::ItemStack{.id = 3, .count = 5}}, {"蕾丝×5", "image/ui/msg/msg_tips_9sprite"}},
      {"现金",
       {.money1 = 100, .energy = 5},
       {"image/ui/common/item_box_size_2", "image/ui/player/money1_size_2", "image/ui/player/energy_size_2",
        "image/ui/msg/msg_tips_2_9sprite"}},
      {"三样",
       {.money1 = 1, .money2 = 2, .energy = 3},
       {"image/ui/common/item_box_size_2", "image/ui/player/money2_size_2", "image/ui/msg/msg_tips_3_9sprite"}},
      {"钻石", {.money2 = 7}, {"image/ui/player/money2_size_2", "image/ui/msg/msg_tips_1_9sprite"}},
  };
  for (const auto& each : cases) {
    core::MailRecord mail = notice;
    mail.title = each.title;
    mail.reward = each.reward;
    Mail(mail);
  }
  core::MailRecord plain = notice;
  plain.title = "通知";
  Mail(plain);
  OpenMailbox();
  Tap("PageMsg/3");
  const standin::Control& table = At(UI_MSG, "TbvSystemMsgList");
  const std::vector<std::string> rows = table.Cells(true);
  ASSERT_EQ(rows.size(), Count(cases) + 1) << Screen();
  const auto rowOf = [&](std::string_view title) {
    const auto found = std::ranges::find_if(rows, [&](const std::string& row) { return HasText(row, title); });
    return static_cast<int>(found - rows.begin());
  };
  for (const auto& each : cases) {
    const std::string& row = rows.at(rowOf(each.title));
    for (const std::string& shown : each.shows) EXPECT_THAT(row, HasSubstr(shown)) << each.title;
    EXPECT_THAT(row, Not(HasSubstr("msg_btn"))) << each.title;
  }
  const std::string& bare = rows.at(rowOf("通知"));
  EXPECT_THAT(bare, AllOf(HasSubstr("image/ui/msg/msg_btn"), HasSubstr("image/ui/msg/system_portrait"),
                          Not(HasSubstr("msg_tips"))));

  // Cash lies rightmost, the energy beside it.
  const int cashRow = rowOf("现金");
  std::map<std::string, Number> across;
  for (int tag = 1; tag < 40; ++tag) {
    const standin::CellLayer layer = table.Layer(cashRow, tag);
    for (const char* icon : {"money1_size_2", "energy_size_2"}) {
      if (HasText(layer.Picture(), icon)) across[icon] = layer.placement.x;
    }
  }
  ASSERT_EQ(across.size(), 2u);
  EXPECT_GT(across["money1_size_2"], across["energy_size_2"]);
}

// A bestie's gift shows what it brings as a notice does: a child's costume by its name, and an item whose count the
// mail leaves out as one.
TEST_F(MailboxScreen, ABestiesGiftShowsAChildsCostumeAndOneOfAnItemWithoutACount) {
  Login(PastGuideSave());
  const core::MailRecord gift{.type = core::MSG_TYPE_BESTIE_GIFT, .account = "200009", .name = "苏小晴", .fame = 10};
  core::MailRecord lace = gift;
  lace.item_id = 3;
  Mail(lace);
  core::MailRecord dress = gift;
  dress.baby_costume = 729601;
  Mail(dress);
  const core::CostumeSetting* costume = core().Get<core::Baby>().GetBabyCostumeSetting(729601);
  ASSERT_NE(costume, nullptr);
  OpenMailbox();
  Tap("PageMsg/2");
  const std::vector<std::string> rows = At(UI_MSG, "TbvGiftMsgList").Cells(true);
  ASSERT_EQ(rows.size(), 2u) << Screen();
  const auto shows = [&](std::string_view text) {
    return std::ranges::count_if(rows, [&](const std::string& row) { return HasText(row, text); });
  };
  EXPECT_EQ(shows("蕾丝×1"), 1);
  EXPECT_EQ(shows(costume->name), 1);
  EXPECT_EQ(shows("image/ui/common/reward_avatar_icon_size_2"), 1);
}

// A reply that its check refuses shows why, sends nothing and leaves the message where it was: a notice that brings a
// costume or an item in the starter edition, and a friend request once the friend list is full. A notice that brings
// only cash is claimed in the starter edition too, and the request once a friend has gone.
TEST_F(MailboxScreen, ARefusedReplyShowsWhyAndTheMessageStays) {
  host.app.data.bStarterEdition = true;
  Login(PastGuideSave(R"({"base": {"level": 10}})"));
  core::FriendSyncRecord friends;
  // As many friends as the player's VIP level allows.
  const int most = core().Get<core::Vip>().GetOwnVipSetting().max_friend;
  for (int n = 0; n < most; ++n) friends.add.push_back(Text(300100 + n));
  Receive(core::message::SYNC_FRIEND, friends);
  ASSERT_EQ(game().Get<Relation>().GetFriendNum(), most);
  Mail({.type = core::MSG_TYPE_FRIEND_APPLY, .account = "200002", .name = "陈安娜"});
  const struct {
    std::string title;
    core::SystemReward reward;
    bool refused;
  } notices[] = {
      {"衣服", {.costume = 191013}, true},
      {"道具", {.item = core::ItemStack{.id = 3, .count = 1}}, true},
      {"现金", {.money1 = 10}, false},
  };
  for (const auto& each : notices) {
    Mail({.type = core::MSG_TYPE_SYSTEM_NOTICE, .title = each.title, .content = "请收下", .reward = each.reward});
  }
  OpenMailbox();
  const auto answer = [&](std::string_view table, std::string_view title, std::string_view button) {
    const std::vector<std::string> rows = At(UI_MSG, table).Cells();
    const auto row = std::ranges::find_if(rows, [&](const std::string& text) { return HasText(text, title); });
    ASSERT_NE(row, rows.end()) << title << Screen();
    Tap(Text(table, "/", row - rows.begin()));
    Tap(button);
  };
  const auto held = [&](core::MsgPage page) { return game().Get<Msg>().GetPageInfo().at(page).mails.size(); };

  Tap("PageMsg/3");
  std::size_t replies = Sent("reply_msg").size();
  for (const auto& each : notices) {
    SCOPED_TRACE(each.title);
    const std::size_t before = held(core::MSG_PAGE_TYPE_SYSTEM);
    answer("TbvSystemMsgList", each.title, "确定");
    if (each.refused) {
      EXPECT_EQ(BoxText(), "当前新手包不能使用领取系统奖励功能，想体验完整功能请下载完整版游戏。");
      Tap("取消");
      EXPECT_EQ(held(core::MSG_PAGE_TYPE_SYSTEM), before);
    } else {
      EXPECT_EQ(held(core::MSG_PAGE_TYPE_SYSTEM), before - 1);
      ++replies;
    }
    EXPECT_EQ(Sent("reply_msg").size(), replies);
  }

  Wait({.seconds = 1});
  Tap("BtnOk");
  Tap("PageMsg/1");
  answer("TbvGamMsgList", "陈安娜", "接受");
  EXPECT_EQ(CloseBox(), "你的好友数已经达到上限，无法再添加新的好友。");
  EXPECT_EQ(Sent("reply_msg").size(), replies);
  EXPECT_EQ(held(core::MSG_PAGE_TYPE_GAM), 1u);
  Receive(core::message::SYNC_FRIEND, {.del = {"300100"}});
  answer("TbvGamMsgList", "陈安娜", "接受");
  EXPECT_EQ(Sent("reply_msg").size(), replies + 1);
  EXPECT_EQ(held(core::MSG_PAGE_TYPE_GAM), 0u);
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class PartyMail : public Journey {
 protected:
  PartyMail() : Journey({.now = party::WEDNESDAY}) {}
};

// A party's applications are mail to its host: each is agreed or refused from its box, which answers the party club
// and takes the mail off the page at once.
TEST_F(PartyMail, AnApplicationIsAgreedOrRefusedFromItsBox) {
  core::BeeRecord held = party::Held("BEE3", ACCOUNT, party::WEDNESDAY);
  held.apply_list = {{party::STAYS, party::WEDNESDAY}, {party::LEAVES, party::WEDNESDAY}};
  party::PutParties(host, {held});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  game().Get<Bee>().UpdateMsg(true);
  Open(UI_MSG);
  Tap("PageMsg/1");
  ASSERT_EQ(At(UI_MSG, "TbvGamMsgList").Cells().size(), 2u) << Screen();
  const std::vector<MailboxMessage> mails = game().Get<Msg>().GetPageInfo().at(core::MSG_PAGE_TYPE_GAM).mails;
  const MailboxMessage& first = mails.at(0);
  Tap("TbvGamMsgList/0");
  Tap("同意");
  EXPECT_EQ(At(UI_MSG, "TbvGamMsgList").Cells().size(), 1u) << "off before the answer";
  Settle();
  EXPECT_EQ(CloseBox(), Text("您同意", first.sName, "加入了您的派对"));
  ASSERT_EQ(At(UI_MSG, "TbvGamMsgList").Cells().size(), 1u) << Screen();
  Tap("TbvGamMsgList/0");
  Tap("拒绝");
  EXPECT_THAT(At(UI_MSG, "TbvGamMsgList").Cells(), testing::IsEmpty()) << "off before the answer";
  Settle();
  EXPECT_EQ(CloseBox(), Text("您拒绝了", mails.at(1).sName, "加入您的派对"));
  EXPECT_THAT(At(UI_MSG, "TbvGamMsgList").Cells(), testing::IsEmpty());
  const List sent = Sent("bee_agree_apply");
  ASSERT_EQ(sent.size(), 2u) << Screen();
  EXPECT_EQ(sent[0]["account"], Value(first.sAccount));
  EXPECT_NE(sent[0]["refuse"], Value(true));
  EXPECT_EQ(sent[1]["account"], Value(mails.at(1).sAccount));
  EXPECT_EQ(sent[1]["refuse"], Value(true));
}

// The applications join the social page by their times, newest first among the server's mail as well.
TEST_F(PartyMail, ApplicationsStandAmongTheMailByTheirTimes) {
  const auto before = [](int minutes) {
    return TimeStamp{party::WEDNESDAY.week, party::WEDNESDAY.msec - minutes * 60'000};
  };
  core::BeeRecord held = party::Held("BEE3", ACCOUNT, party::WEDNESDAY);
  held.apply_list = {{party::STAYS, before(120)}, {party::LEAVES, before(60)}};
  party::PutParties(host, {held});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  host.lobby().Mail(ACCOUNT,
                    {.type = core::MSG_TYPE_PRAISE, .time = before(90), .account = "200002", .name = "陈安娜"});
  Settle();
  ASSERT_TRUE(game().Get<Bee>().GetBeeInfo());
  ASSERT_TRUE(game().Get<Msg>().RefreshMsg());
  Settle();
  std::vector<std::pair<core::MsgType, std::string>> order;
  for (const MailboxMessage& mail : game().Get<Msg>().GetPageInfo().at(core::MSG_PAGE_TYPE_GAM).mails)
    order.emplace_back(mail.nType, mail.sAccount);
  EXPECT_THAT(order, ElementsAre(std::pair{core::MSG_TYPE_BEE_APPLY, std::string(party::LEAVES)},
                                 std::pair{core::MSG_TYPE_PRAISE, std::string("200002")},
                                 std::pair{core::MSG_TYPE_BEE_APPLY, std::string(party::STAYS)}));
}

// An invitation to another's party is a mail of its own, with the host's name.
TEST_F(PartyMail, AnInvitationToAnothersPartyIsAMail) {
  core::BeeRecord held = party::Held("BEE5", party::STAYS, party::WEDNESDAY);
  held.invite_list.Set(ACCOUNT, Encode(party::WEDNESDAY));
  party::PutParties(host, {held});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Settle();
  game().Get<Bee>().UpdateMsg(true);
  Open(UI_MSG);
  Tap("PageMsg/1");
  const std::vector<MailboxMessage> mails = game().Get<Msg>().GetPageInfo().at(core::MSG_PAGE_TYPE_GAM).mails;
  ASSERT_EQ(mails.size(), 1u) << Screen();
  EXPECT_EQ(mails[0].sAccount, party::STAYS);
  EXPECT_EQ(mails[0].sTitle, "派对邀请函");
  EXPECT_EQ(mails[0].sMsg, Text(mails[0].sName, "邀请您加入派对!"));
  EXPECT_FALSE(mails[0].sName.empty());
  EXPECT_THAT(At(UI_MSG, "TbvGamMsgList").Cells(), ElementsAre(HasSubstr(mails[0].sMsg)));
}

}  // namespace
}  // namespace perlan::client
