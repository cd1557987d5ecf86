#include "client/channel/channel.h"
#include "client/channel/windows.h"
#include "client/login/login.h"
#include "client/lottery/windows.h"
#include "client/msg/msg.h"
#include "client/msg/windows.h"
#include "client/runtime/client.h"
#include "client/scene/windows.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "standin/server/addresses.h"
#include "standin/server/lobby.h"
#include "support/client/journey.h"
#include "support/client/probe.h"

namespace perlan::client {
namespace {

constexpr char OTHER[] = "200001";

// What the marquee was opened with, in order. Each showing lasts half a second.
std::vector<MarqueeEntry> played;

class Recorder final : public Window {
 public:
  using Window::Window;
  void OnOpen(const MarqueeEntry& entry) {
    played.push_back(entry);
    SetTimer(0.5, [this] { Close(); });
  }
};

// Forbids brags while `drawing`.
bool drawing = false;
class LuckyCard final : public Window, public LuckyCardApi {
 public:
  using Window::Window;
  void OnOpen(const LuckyCardArgs&) {}
  bool GetShowLotteryNoticeStatus() const override { return !drawing; }
  void DoShuffleCards(const core::LotteryReward&) override {}
  void DoCircleTenCard(const std::vector<core::LotteryReward>&) override {}
};

// The NPC dialogue, standing still until it is closed.
class Dialogue final : public Window {
 public:
  using Window::Window;
  void OnOpen(const ChatArgs&) {}
};

std::string Said(const MarqueeEntry& entry) {
  if (const auto* notice = std::get_if<SystemNotice>(&entry)) return "notice:" + notice->sMsg;
  if (const auto* line = std::get_if<ChannelMessage>(&entry)) return line->sMsg.empty() ? line->sName : line->sMsg;
  return "contest";
}

core::ChannelPush Line(std::string msg, std::string account = OTHER) {
  return {.account = std::move(account), .name = "林小鹿", .rank = 3, .msg = std::move(msg)};
}

class Marquee : public Journey {
 protected:
  void SetUp() override {
    played.clear();
    drawing = false;
  }

  void Enter() {
    Login(PastGuideSave());
    Replace<Recorder>(host, UI_SYSTEMMSG);
    Wait({.seconds = 2});
    played.clear();
  }

  std::vector<std::string> Order() {
    std::vector<std::string> said;
    for (const MarqueeEntry& entry : played) said.push_back(Said(entry));
    return said;
  }

  void Push(const core::ChannelFeedItem& item) { Receive(core::message::SYNC_CHANNEL_MSG, item); }

  Channel& channel() { return game().Get<Channel>(); }
};

TEST_F(Marquee, ANoticeShowsAtOnceThenEveryThirtySecondsUntilItsCount) {
  Enter();
  Receive(core::message::BROADCAST, {.msg = "维护通知", .time = 3});
  Wait({.seconds = 2});
  EXPECT_EQ(played.size(), 1u);
  Wait({.seconds = 26});
  EXPECT_EQ(played.size(), 1u);
  Wait({.seconds = 4});
  EXPECT_EQ(played.size(), 2u);
  Wait({.seconds = 30});
  EXPECT_EQ(played.size(), 3u);
  Wait({.seconds = 120});
  EXPECT_EQ(Order(), (std::vector<std::string>(3, "notice:维护通知")));
}

// Each showing of a notice comes with the first check after its thirty seconds, checks coming every second.
TEST_F(Marquee, ANoticeComesBackWithinASecondOfEachThirty) {
  Enter();
  Receive(core::message::BROADCAST, {.msg = "维护通知", .time = 3});
  ASSERT_EQ(played.size(), 1u);
  const TimeStamp start = std::get<SystemNotice>(played[0]).tbStartTime;
  std::vector<Number> after;
  for (int shown = 1; shown < 3; ++shown) {
    while (played.size() == static_cast<size_t>(shown) && Time::CalcTimeStampDiff(game().Now(), start) < 90) {
      host.Wait(0.01);
    }
    after.push_back(Time::CalcTimeStampDiff(game().Now(), start));
  }
  ASSERT_EQ(after.size(), 2u);
  EXPECT_GE(after[0], 30);
  EXPECT_LT(after[0], 31);
  EXPECT_GE(after[1], 60);
  EXPECT_LT(after[1], 61);
}

TEST_F(Marquee, ANoticeComesBackBeforeTheNextEntryAndNothingPlaysUnderABox) {
  Enter();
  ui().Notice("提示", "稍等");
  channel().AddHorn(ChannelMessage{.sMsg = "A", .bHorn = true});
  channel().AddHorn(ChannelMessage{.sMsg = "B", .bHorn = true}, -1);
  Receive(core::message::BROADCAST, {.msg = "N", .time = 2});
  Wait({.seconds = 5});
  EXPECT_TRUE(played.empty()) << "the box holds the queue";
  CloseBox();
  Wait({.seconds = 10});
  EXPECT_EQ(Order(), (std::vector<std::string>{"B", "notice:N", "A"}));
  Wait({.seconds = 30});
  EXPECT_EQ(Order(), (std::vector<std::string>{"B", "notice:N", "A", "notice:N"}));
}

// The queue plays from its tail: a negative place puts an entry there, and a place of 0 or past the tail at the head.
TEST_F(Marquee, APlaceOfNoughtOrPastTheTailQueuesAtTheHead) {
  Enter();
  ui().Notice("提示", "稍等");
  channel().AddHorn(ChannelMessage{.sMsg = "A", .bHorn = true});
  channel().AddHorn(ChannelMessage{.sMsg = "B", .bHorn = true}, -1);
  channel().AddHorn(ChannelMessage{.sMsg = "C", .bHorn = true}, 0);
  channel().AddHorn(ChannelMessage{.sMsg = "D", .bHorn = true}, 5);
  CloseBox();
  Wait({.seconds = 20});
  EXPECT_EQ(Order(), (std::vector<std::string>{"B", "A", "C", "D"}));
}

TEST_F(Marquee, AnEnvelopePlaysFirstAndEffectsPresentsAndHornsAfterWhatWaits) {
  Enter();
  ui().Notice("提示", "稍等");
  core::ChannelPush horn = Line("喇叭");
  horn.horn = true;
  Push(horn);
  core::ChannelPush present = Line("");
  present.present_id = 1;
  present.recv_account = ACCOUNT;
  present.recv_name = "我";
  Push(present);
  Push(core::RedEnvelopeRecord{.sRedEnvelopeNo = "R1", .sAccount = "", .bSystem = true, .sMsg = "恭喜发财"});
  CloseBox();
  Wait({.seconds = 10});
  ASSERT_EQ(played.size(), 3u);
  const auto& envelope = std::get<ChannelMessage>(played[0]);
  EXPECT_EQ(envelope.sName, "系统红包");
  EXPECT_EQ(envelope.nRank, 21);
  EXPECT_EQ(envelope.nVip, 0);
  EXPECT_EQ(Said(played[1]), "喇叭");
  EXPECT_EQ(Said(played[2]), "林小鹿送给我一束玫瑰，满屋都是花香！");
}

// An effect's line names who bought it, or who gave it to whom; an effect without settings has no line.
TEST_F(Marquee, AnEffectsLineNamesItsBuyerOrItsGiverAndReceiver) {
  Enter();
  EXPECT_EQ(channel().GetEffectMsg({.account = OTHER, .name = "林小鹿", .scene_effect = 1}),
            "林小鹿购买了落樱，花瓣正轻轻飘落。");
  EXPECT_EQ(
      channel().GetEffectMsg(
          {.account = OTHER, .name = "林小鹿", .scene_effect = 1, .recv_account = "200002", .recv_name = "陈安娜"}),
      "林小鹿 送给 陈安娜 落樱，花瓣正轻轻飘落。");
  EXPECT_EQ(channel().GetEffectMsg({.account = OTHER, .name = "林小鹿", .scene_effect = 999}), std::nullopt);
}

TEST_F(Marquee, WhatWaitsIsDroppedAtLogout) {
  Enter();
  ui().Notice("提示", "稍等");
  channel().AddHorn(ChannelMessage{.sMsg = "上一位的喇叭", .bHorn = true});
  Relogin();
  Replace<Recorder>(host, UI_SYSTEMMSG);
  channel().AddHorn(ChannelMessage{.sMsg = "新的喇叭", .bHorn = true});
  Wait({.seconds = 5});
  EXPECT_EQ(Order(), std::vector<std::string>{"新的喇叭"});
}

TEST_F(Marquee, PresentsWaitForTheSwitchButAReplayPlaysAnyway) {
  Enter();
  game().Get<Client>().GetSystemSetting().present = false;
  core::ChannelPush present = Line("");
  present.present_id = 2;
  Push(present);
  channel().AddHorn(ChannelMessage{.nPresentId = 3, .bRightNow = true}, -1);
  Wait({.seconds = 5});
  ASSERT_EQ(played.size(), 1u);
  EXPECT_TRUE(std::get<ChannelMessage>(played[0]).bRightNow);
}

// A present's line in the chat offers to play it again; the replay plays at once, with presents switched off too, and
// plays the present alone, without the brag's names.
TEST_F(Marquee, APresentsLineInTheChatPlaysItAgain) {
  Enter();
  game().Get<Client>().GetSystemSetting().present = false;
  ui().SaveGuideRecord("scene_effect");
  Open(UI_CHANNELCHAT);
  core::ChannelPush present = Line("");
  present.present_id = 2;
  Push(present);
  Wait({.seconds = 2});
  ASSERT_TRUE(played.empty()) << "presents are switched off";
  const standin::Control& table = At(UI_CHANNELCHAT, "TbvPublicChatList");
  ASSERT_EQ(table.Cells().size(), 1u);
  EXPECT_EQ(table.Layer(0, 13).Words(), "点击播放");
  Tap("TbvPublicChatList/0/13");
  Wait({.seconds = 2});
  ASSERT_EQ(played.size(), 1u);
  const ChannelMessage& replay = std::get<ChannelMessage>(played[0]);
  EXPECT_EQ(replay.nPresentId, 2);
  EXPECT_TRUE(replay.bRightNow);
  EXPECT_EQ(replay.sName, "");
}

// A present answered in the mailbox plays next in the marquee, with the player as its receiver, unless presents are
// switched off there.
TEST_F(Marquee, AnAnsweredPresentMailPlaysUnlessPresentsAreSwitchedOff) {
  Enter();
  for (const bool shown : {false, true}) {
    host.lobby().Mail(ACCOUNT,
                      {.type = core::MSG_TYPE_SEND_PRESENT, .account = OTHER, .name = "林小鹿", .present_id = 1});
    game().Get<Client>().GetSystemSetting().present = shown;
    game().Get<Msg>().RefreshMsg();
    Settle();
    Open(UI_MSG);
    Tap("PageMsg/2");
    Tap("TbvGiftMsgList/0");
    Tap("确定");
    ui().CloseWindow(UI_MSG);
    Wait({.seconds = 3});
    ASSERT_EQ(played.size(), shown ? 1u : 0u) << shown;
  }
  const auto& line = std::get<ChannelMessage>(played[0]);
  EXPECT_EQ(line.nPresentId, 1);
  EXPECT_EQ(line.sRecvName, core().Get<core::Me>().GetPlayerName());
  EXPECT_EQ(Said(played[0]), "林小鹿");
}

TEST_F(Marquee, ALotteryBragWaitsWhileADrawIsShown) {
  Enter();
  Replace<LuckyCard>(host, UI_LUCKYCARD);
  Open(UI_LUCKYCARD);
  drawing = true;
  Push(core::ChannelPush{.account = OTHER, .name = "林小鹿", .lottery_type = 1, .costume = 1});
  channel().AddHorn(ChannelMessage{.sMsg = "A", .bHorn = true});
  Wait({.seconds = 5});
  EXPECT_EQ(Order(), std::vector<std::string>{"A"});
  drawing = false;
  Wait({.seconds = 3});
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(std::get<ChannelMessage>(played[1]).nLotteryType, 1);
}

// A brag held back by a draw goes behind everything that waits, and plays after it once the draw allows.
TEST_F(Marquee, AHeldBackLotteryBragPlaysAfterEveryEntryThatWaited) {
  Enter();
  Replace<LuckyCard>(host, UI_LUCKYCARD);
  Open(UI_LUCKYCARD);
  drawing = true;
  Push(core::ChannelPush{.account = OTHER, .name = "林小鹿", .lottery_type = 1, .costume = 1});
  for (const char* said : {"A", "B", "C"}) channel().AddHorn(ChannelMessage{.sMsg = said, .bHorn = true});
  Wait({.seconds = 1.5});
  EXPECT_TRUE(played.empty());
  drawing = false;
  Wait({.seconds = 6});
  EXPECT_EQ(Order(), (std::vector<std::string>{"A", "B", "C", "林小鹿"}));
}

TEST_F(Marquee, AdvertsHideFromTheListAndTheMarqueeButEffectsStillPlay) {
  Enter();
  ASSERT_TRUE(channel().QueryChannelList());
  Settle();
  ASSERT_NE(channel().GetChannelMsgList(), nullptr);
  core::ChannelPush spam = Line("加微信领钻石");
  spam.horn = true;
  Push(spam);
  core::ChannelPush effect = Line("");
  effect.scene_effect = 1;
  effect.account = "200002";
  Push(effect);
  core::ChannelPush own = Line("加微信聊聊", ACCOUNT);
  Push(own);
  Wait({.seconds = 10});
  EXPECT_EQ(Order(), std::vector<std::string>{"林小鹿购买了落樱，花瓣正轻轻飘落。"});
  const std::vector<ChannelMessage>* list = channel().GetChannelMsgList();
  ASSERT_NE(list, nullptr);
  ASSERT_GE(list->size(), 2u);
  EXPECT_EQ(list->at(0).sMsg, "加微信聊聊") << "the player's own line is never an advert";
  EXPECT_EQ(list->at(1).nSceneEffect, 1);
  // The watcher's fame from the effect was confirmed.
  EXPECT_EQ(Sent("pick_async_drop").size(), 1u);
}

TEST_F(Marquee, PushesFillTheSlotAndTheMarkWhileTheFeedIsClosedAndTheListKeepsTwenty) {
  Enter();
  Push(Line("你好"));
  EXPECT_TRUE(channel().IsChannelUnread());
  EXPECT_EQ(channel().GetChannelMsgList(), nullptr);
  EXPECT_FALSE(channel().IsChannelUnread());
  // The player's own line is no news to her.
  Push(Line("我自己说的", ACCOUNT));
  EXPECT_FALSE(channel().IsChannelUnread());
  EXPECT_TRUE(channel().GetChannelNewMsg());
  Push(Line("在吗"));
  ASSERT_TRUE(channel().GetChannelNewMsg());
  EXPECT_FALSE(channel().GetChannelNewMsg()) << "handed out once";

  std::vector<core::ChannelFeedItem> many;
  for (int i = 0; i < 25; ++i) many.push_back(Line(Text("第", i, "句")));
  server.On(core::action::OPEN_CHANNEL_MSG, [&] { server.Send(core::message::SYNC_OPEN_CHANNEL_MSG, many); });
  ASSERT_TRUE(channel().QueryChannelList());
  EXPECT_FALSE(channel().QueryChannelList()) << "open already";
  Settle();
  const std::vector<ChannelMessage>* list = channel().GetChannelMsgList();
  ASSERT_EQ(list->size(), 25u);
  // A list of twenty keeps twenty as a line comes.
  EXPECT_TRUE(channel().CloseChannel());
  many.resize(20);
  ASSERT_TRUE(channel().QueryChannelList());
  Settle();
  Push(Line("第二十一句"));
  list = channel().GetChannelMsgList();
  ASSERT_EQ(list->size(), 20u);
  EXPECT_EQ(list->front().sMsg, "第二十一句");
  // A list of nineteen grows to twenty and keeps its oldest line.
  EXPECT_TRUE(channel().CloseChannel());
  many.resize(19);
  ASSERT_TRUE(channel().QueryChannelList());
  Settle();
  Push(Line("第二十句"));
  list = channel().GetChannelMsgList();
  ASSERT_EQ(list->size(), 20u);
  EXPECT_EQ(list->front().sMsg, "第二十句");
  EXPECT_EQ(list->back().sMsg, "第0句");
  EXPECT_TRUE(channel().CloseChannel());
  many.clear();
  for (int i = 0; i < 25; ++i) many.push_back(Line(Text("第", i, "句")));
  ASSERT_TRUE(channel().QueryChannelList());
  Settle();
  list = channel().GetChannelMsgList();
  ASSERT_EQ(list->size(), 25u);
  EXPECT_EQ(list->front().sMsg, "第24句");
  Push(Line("新的一句"));
  list = channel().GetChannelMsgList();
  ASSERT_EQ(list->size(), 25u) << "a push drops one line past twenty";
  EXPECT_EQ(list->front().sMsg, "新的一句");

  core::ChannelPush failed = Line("没送出的喇叭");
  failed.horn = true;
  failed.send_fail = true;
  Push(failed);
  EXPECT_EQ(channel().GetChannelMsgList()->front().sMsg, "没送出的喇叭");
  Wait({.seconds = 5});
  EXPECT_TRUE(played.empty()) << "a failed horn doesn't play";
  EXPECT_TRUE(channel().CloseChannel());
  EXPECT_EQ(channel().GetChannelMsgList(), nullptr);
}

TEST_F(Marquee, BlockedAndBlackListedSendersAreHidden) {
  Enter();
  channel().AddFilterAccount(OTHER);
  channel().AddFilterAccount(OTHER);
  EXPECT_EQ(channel().GetFilterAccount(), std::vector<std::string>{OTHER});
  Push(Line("看不见"));
  EXPECT_FALSE(channel().GetChannelNewMsg());
  core::ChannelPush present = Line("");
  present.present_id = 1;
  Push(present);
  EXPECT_TRUE(channel().GetChannelNewMsg()) << "a blocked sender's present still shows";
  channel().RemoveFilterAccount(OTHER);
  EXPECT_FALSE(channel().IsFilterAccount(OTHER));

  OnBoth([](core::Core& core) { core.Get<core::Me>().AddBlack("200002"); });
  core::ChannelPush effect = Line("");
  effect.account = "200002";
  effect.scene_effect = 1;
  Push(effect);
  EXPECT_FALSE(channel().GetChannelNewMsg());
  EXPECT_TRUE(Sent("pick_async_drop").empty()) << "its drop waits for the logout";

  Relogin();
  EXPECT_TRUE(channel().GetFilterAccount().empty());
}

// The feed as it opens leaves out what a blocked sender said, but not the envelopes that sender gave.
TEST_F(Marquee, TheOpenedFeedKeepsABlockedSendersEnvelopes) {
  Enter();
  channel().AddFilterAccount(OTHER);
  core::ChannelPush present = Line("");
  present.present_id = 1;
  const std::vector<core::ChannelFeedItem> feed{
      Line("看不见"),
      core::RedEnvelopeRecord{
          .sRedEnvelopeNo = "R1", .sAccount = OTHER, .sMsg = "恭喜发财", .tbSender = core::RedEnvelopeSender{}},
      present, Line("看得见", "200002")};
  server.On(core::action::OPEN_CHANNEL_MSG, [&] { server.Send(core::message::SYNC_OPEN_CHANNEL_MSG, feed); });
  ASSERT_TRUE(channel().QueryChannelList());
  Settle();
  const std::vector<ChannelMessage>* list = channel().GetChannelMsgList();
  ASSERT_TRUE(list);
  std::vector<std::string> said;
  for (const ChannelMessage& line : *list) said.push_back(line.sMsg);
  EXPECT_EQ(said, (std::vector<std::string>{"看得见", "恭喜发财"}));
}

// A notice goes back just before the entry that plays next, so that it comes again right after that one and before
// the others, here once a box has held the queue past its thirty seconds.
TEST_F(Marquee, ANoticeGoesBackRightBehindTheNextEntry) {
  Enter();
  ui().Notice("提示", "稍等");
  channel().AddHorn(ChannelMessage{.sMsg = "A", .bHorn = true});
  channel().AddHorn(ChannelMessage{.sMsg = "B", .bHorn = true}, -1);
  channel().AddHorn(ChannelMessage{.sMsg = "C", .bHorn = true});
  Receive(core::message::BROADCAST, {.msg = "N", .time = 2});
  CloseBox();
  for (int step = 0; step < 100 && played.size() < 2; ++step) Wait({.seconds = 0.1});
  ASSERT_EQ(Order(), (std::vector<std::string>{"B", "notice:N"}));
  ui().Notice("提示", "稍等");
  Wait({.seconds = 31});
  CloseBox();
  Wait({.seconds = 10});
  EXPECT_EQ(Order(), (std::vector<std::string>{"B", "notice:N", "A", "notice:N", "C"}));
}

// The NPC dialogue holds the queue as a box does; a contest notice and a free-recharge brag play, and a plain line is
// dropped.
TEST_F(Marquee, TheDialogueHoldsTheQueueAndEachKindPlaysOrIsDropped) {
  Enter();
  Replace<Dialogue>(host, UI_CHAT);
  Open(UI_CHAT, {});
  channel().AddHorn(ContestNotice{.sMsg = "搭配赛结果"});
  channel().AddHorn(ChannelMessage{.sMsg = "充值送", .nRechargeFree = 1});
  channel().AddHorn(ChannelMessage{.sMsg = "闲聊"});
  Wait({.seconds = 5});
  EXPECT_TRUE(played.empty()) << "the dialogue holds the queue";
  ui().CloseWindow(UI_CHAT);
  Wait({.seconds = 10});
  EXPECT_EQ(Order(), (std::vector<std::string>{"contest", "充值送"}));
}

// A message's bubble is its own, or the default one without an id; the starter edition draws every message with the
// default bubble.
TEST_F(Marquee, ABubbleIsTheMessagesOwnExceptInTheStarterEdition) {
  Enter();
  EXPECT_EQ(channel().GetChatPopSetting(3).name, "藤蔓气泡");
  EXPECT_EQ(channel().GetChatPopSetting(std::nullopt).name, "默认气泡");
  Logout();
  host.app.data.bStarterEdition = true;
  Do("restart");
  LoginAgain();
  ASSERT_TRUE(game().Get<Client>().IsStarterEdition());
  EXPECT_EQ(channel().GetChatPopSetting(3).name, "默认气泡");
}

// On a link so slow that the client gave up on the login, the server's session is logged in all the same, and hears
// what others say; the client has no role to show it to.
TEST_F(Marquee, ALineForALoginThatTheClientGaveUpOnIsDropped) {
  server.AddPlayer(ACCOUNT, PastGuideSave());
  Start();
  host.link.lag = 40;
  game().Get<client::Login>().LoginWith(standin::GAME_SERVER_HOST, standin::GAME_SERVER_PORT,
                                        server.FindAccount(ACCOUNT).value());
  Wait({.seconds = 30});
  ASSERT_FALSE(core().Get<core::Me>().GetPlayer());
  server.Send(core::message::SYNC_CHANNEL_MSG, Line("你好"));
  Wait({.seconds = 90});
  EXPECT_TRUE(played.empty());
  EndsUncompared("the client gave up on the login that the server let in");
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class MarqueeWindow : public Journey {
 protected:
  void Enter() {
    Login(PastGuideSave());
    Wait({.seconds = 2});
  }
  void Play(MarqueeEntry entry) {
    game().Get<Channel>().AddHorn(std::move(entry));
    Wait({.seconds = 1.5});
  }
  bool Playing() const { return IsOpen(UI_SYSTEMMSG); }
};

TEST_F(MarqueeWindow, AHornStandsSixSeconds) {
  Enter();
  Play(ChannelMessage{.sName = "林小鹿", .nVip = 3, .sMsg = "大家好", .bHorn = true});
  ASSERT_TRUE(Playing());
  EXPECT_THAT(TextOf(UI_SYSTEMMSG, "TxtHornMsg"), HasSubstr("林小鹿说:大家好"));
  EXPECT_TRUE(At(UI_SYSTEMMSG, "ImgVip2").IsVisible()) << "one line";
  EXPECT_FALSE(At(UI_SYSTEMMSG, "ImgVip1").IsVisible());
  Wait({.seconds = 4});
  EXPECT_TRUE(Playing());
  Wait({.seconds = 2});
  EXPECT_FALSE(Playing());
}

// A horn and a given scene effect say their own words in the horn bar and stand 6 seconds. A VIP's badge goes beside a
// text of more than one line; no VIP, no badge.
TEST_F(MarqueeWindow, EachHornBarEntrySaysItsWordsAndStandsItsTime) {
  const struct {
    ChannelMessage line;
    std::string says;
    Number stands;
    std::string badge;  // empty for none
  } cases[] = {
      {{.sName = "林小鹿", .sMsg = "大家好", .bHorn = true}, "   林小鹿说:大家好", 6, ""},
      {{.sName = "林小鹿", .nVip = 3, .sMsg = std::string(60, 'a'), .bHorn = true},
       "   林小鹿说:" + std::string(60, 'a'),
       6,
       "ImgVip1"},
      {{.sAccount = "200001", .sName = "林小鹿", .nSceneEffect = 1, .sRecvAccount = "200002", .sRecvName = "陈安娜"},
       "   林小鹿送给陈安娜 落樱，花瓣正轻轻飘落。",
       6,
       ""},
  };
  Enter();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.says);
    Play(each.line);
    ASSERT_TRUE(Playing());
    EXPECT_EQ(TextOf(UI_SYSTEMMSG, "TxtHornMsg"), each.says);
    for (const char* badge : {"ImgVip1", "ImgVip2"}) {
      EXPECT_EQ(At(UI_SYSTEMMSG, badge).IsVisible(), each.badge == badge) << badge;
    }
    // It opened within the last second and a half.
    Wait({.seconds = each.stands - 2});
    EXPECT_TRUE(Playing());
    Wait({.seconds = 2});
    EXPECT_FALSE(Playing());
  }
}

// A lottery win and a free recharge are bragged of in the horn bar, in their own words, for 3 seconds.
TEST_F(MarqueeWindow, ALotteryWinAndAFreeRechargeStandThreeSeconds) {
  const std::pair<ChannelMessage, std::vector<host::TextRun>> brags[] = {
      {{.sName = "林小鹿", .nLotteryType = 2, .nCostumeId = 150001},
       {{"   "},
        {"林小鹿", "#1E90FF"},
        {"通过“"},
        {"钻石许愿", "#F8405F"},
        {"”获得了"},
        {"白色T恤", "#C71585"},
        {"！唯有最炫丽的巨星，才配拥有最顶级的战袍！"}}},
      {{.sName = "林小鹿", .nRechargeFree = 2},
       {{"   "},
        {"林小鹿", "#1E90FF"},
        {"被幸运女神的随机礼物砸中啦，惊喜获得“随便花”"},
        {"68元免单！", "#F8405F"},
        {"不愧是天选之子，幸运的宠儿！"}}},
  };
  Enter();
  for (const auto& [line, runs] : brags) {
    ASSERT_EQ(ui().OpenWindow(UI_SYSTEMMSG, MarqueeEntry{line}), Opening::Opened);
    EXPECT_EQ(At(UI_SYSTEMMSG, "TxtHornMsg").Runs(), runs);
    host.Wait(2.9);
    EXPECT_TRUE(Playing());
    host.Wait(0.2);
    EXPECT_FALSE(Playing());
  }
  // A brag whose recharge goods or whose prize the settings don't know opens no bar.
  for (const ChannelMessage& unknown : {ChannelMessage{.sName = "林小鹿", .nRechargeFree = 999},
                                        ChannelMessage{.sName = "林小鹿", .nLotteryType = 2, .nCostumeId = 999999}}) {
    EXPECT_NE(ui().OpenWindow(UI_SYSTEMMSG, MarqueeEntry{unknown}), Opening::Opened);
    EXPECT_FALSE(Playing());
  }
}

TEST_F(MarqueeWindow, AnEnvelopeEndsWithTheRedTipAndWordsAreMasked) {
  Enter();
  Play(ChannelMessage{.sName = "林小鹿", .sMsg = "笨蛋红包", .sRedEnvelopeNo = "R9"});
  ASSERT_TRUE(Playing());
  const std::string text = TextOf(UI_SYSTEMMSG, "TxtHornMsg");
  EXPECT_THAT(text, HasSubstr("(快去领取红包)"));
  EXPECT_THAT(text, HasSubstr("**红包"));
}

TEST_F(MarqueeWindow, ANoticeScrollsAcrossTheBarAndTheQueueGoesOn) {
  Enter();
  Play(SystemNotice{.sMsg = "", .tbStartTime = game().Now()});
  ASSERT_TRUE(Playing());
  EXPECT_TRUE(At(UI_SYSTEMMSG, "ImgSystemFrame").IsVisible());
  Wait({.seconds = 5});
  EXPECT_TRUE(Playing()) << "an empty text still takes 6.6 seconds";
  Wait({.seconds = 2});
  EXPECT_FALSE(Playing());
}

TEST_F(MarqueeWindow, AnEffectWithoutSettingsIsRefusedButItsFameStillLies) {
  Enter();
  Play(ChannelMessage{.sName = "林小鹿", .nSceneEffect = 999});
  EXPECT_FALSE(Playing());
  EXPECT_THAT(Screen(), HasSubstr("+10名望")) << "the fame on the ground still shows";
  Play(ChannelMessage{.sName = "林小鹿", .nLotteryType = 999, .nCostumeId = 1});
  EXPECT_FALSE(Playing());
  Play(ChannelMessage{.sName = "林小鹿", .nSceneEffect = 1});
  EXPECT_TRUE(Playing());
  EXPECT_THAT(TextOf(UI_SYSTEMMSG, "TxtHornMsg"), HasSubstr("购买了落樱"));
}

// The starter edition has no presents to play: their brags don't open the bar.
TEST_F(MarqueeWindow, TheStarterEditionPlaysNoPresent) {
  host.app.data.bStarterEdition = true;
  Enter();
  ASSERT_TRUE(game().Get<Client>().IsStarterEdition());
  Play(ChannelMessage{.sName = "糖果", .nPresentId = 2, .sRecvName = "我"});
  EXPECT_FALSE(Playing());
  Play(ChannelMessage{.sName = "林小鹿", .sMsg = "大家好", .bHorn = true});
  EXPECT_TRUE(Playing()) << "a horn plays all the same";
}

TEST_F(MarqueeWindow, APresentWithoutAnimationStillCloses) {
  Enter();
  Play(ChannelMessage{.nPresentId = 3, .bRightNow = true});
  EXPECT_FALSE(Playing()) << "no rows: the empty list ends at once";
  // Without animations a brag's text stands as long as its animation would run.
  Play(ChannelMessage{.sName = "糖果#r少女", .nPresentId = 2, .sRecvName = "我"});
  ASSERT_TRUE(Playing());
  EXPECT_THAT(TextOf(UI_SYSTEMMSG, "TxtHornMsg"), HasSubstr("糖果#r少女邀请我乘热气球"));
  EXPECT_TRUE(At(UI_SYSTEMMSG, "WndAni").IsVisible());
  EXPECT_FALSE(At(UI_SYSTEMMSG, "ImgAni1").IsVisible());
  // Each picture of the present is put in its place, hidden until its animation shows it.
  EXPECT_EQ(At(UI_SYSTEMMSG, "ImgAni1").Content(), "image/ui/present/balloon_1");
  EXPECT_EQ(At(UI_SYSTEMMSG, "ImgAni2").Content(), "image/ui/present/balloon_2");
  Wait({.seconds = 1});
  EXPECT_TRUE(Playing()) << "three seconds of animation";
  Wait({.seconds = 2});
  EXPECT_FALSE(Playing());
  Play(ChannelMessage{.nPresentId = 404});
  EXPECT_FALSE(Playing());
}

}  // namespace
}  // namespace perlan::client
