/*
 * Drives the world chat and the windows around it (horns, chat bubbles, the scene effect shop) by
 * taps and typed text, and checks both what they show and which messages reach the server. Most
 * tests go through Enter, open a window, speak with Say and read the list back. The list holds the
 * newest line first, so row 0 is the line that came last, and later lines push earlier ones down.
 * Replaced data files are put in place before the login. The server refuses lines that follow too
 * fast, so tests that speak again let about ten seconds pass first. The last test plays the horn
 * between two phones.
 */
#include <algorithm>

#include "client/channel/channel.h"
#include "client/channel/windows.h"
#include "client/guide/windows.h"
#include "client/ibshop/windows.h"
#include "client/item/exchange_window.h"
#include "client/red_envelope/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "core/activity/constants.h"
#include "core/item/constants.h"
#include "core/item/protocol.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/red_envelope/envelope.h"
#include "standin/server/population.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"
#include "support/client/two_players.h"

namespace perlan::client {
namespace {

// The player whose horns, notices and envelopes fill the chat. The report test relies on it too:
// the horn line she blows must belong to this account for the filter check to hold.
constexpr char KEEN[] = "200001";

// Steps shared by the one-phone tests. The tests add their own waits and pushes, as the order of
// lines in the list matters to them.
class ChannelScreen : public Journey {
 protected:
  // The scene effect guide is recorded as done before a test opens the chat. Without that record
  // the chat opens under a guide cover with its other function buttons hidden, and taps meant for
  // the chat would not get through as these tests expect.
  void Enter(const Value& save = PastGuideSave()) {
    Login(save);
    ui().SaveGuideRecord("scene_effect");
    Wait({.seconds = 2});
  }

  // Joins the rows into one text, so a check finds words in whichever row they stand. It can't
  // tell rows apart; tests that care about the row read Cells or Layer instead.
  std::string Lines() {
    std::string all;
    for (const std::string& cell : At(UI_CHANNELCHAT, "TbvPublicChatList").Cells()) all += cell + "\n";
    return all;
  }

  // Names no window, and the chat and the horn window share these three control names, so the same
  // steps speak in whichever of them is open. Nothing is checked here: the line may be sent, shown
  // locally or answered by a box, and the caller must look.
  void Say(std::string_view text) {
    Tap("BtnChatInput");
    Type(text);
    Tap("BtnChatSend");
  }
};

// One long walk whose steps depend on each other: the horn bought in the middle is the one blown
// at the end, and the chat closed on the way is the one that comes back.
TEST_F(ChannelScreen, TheListALineAndItsPushAndAHornBoughtAndSentThatTheMarqueePlays) {
  Enter();
  // The horn is blown before the chat opens, so the list must already hold its line when the
  // window first shows.
  ASSERT_TRUE(host.population().Act(KEEN, standin::Doing::Horn, ACCOUNT));
  Wait({.seconds = 10});
  Open(UI_CHANNELCHAT);
  // Opening the window tells the server that the player is reading the chat; leaving it sends the
  // matching close, and coming back a second open.
  EXPECT_EQ(Sent("open_channel_msg").size(), 1u);
  EXPECT_FALSE(At(UI_CHANNELCHAT, "ImgLoading").IsVisible());
  EXPECT_THAT(Lines(), HasSubstr("林小鹿"));
  EXPECT_THAT(Lines(), HasSubstr("世界")) << "a horn line";

  Say("大家好呀");
  EXPECT_EQ(Sent("send_channel_msg"), List{Json(R"({"msg": "大家好呀"})")});
  EXPECT_THAT(Lines(), HasSubstr("大家好呀"));
  EXPECT_EQ(TextOf(UI_CHANNELCHAT, "TxtMsg"), "");
  // This line follows the last one without a wait, so it passes the input field but is answered by
  // the box about speaking too fast.
  Tap("BtnChatInput");
  EXPECT_EQ(host.phone.Room(), 40) << "a line takes up to 40 characters";
  Type("太快了");
  Tap("BtnChatSend");
  EXPECT_EQ(CloseBox(), "您发送消息的速度过快，请稍后再试");

  // The horn window takes the chat's place instead of lying over it, hence the close message here
  // and the chat's return when the horn window closes.
  Tap("BtnHorn");
  EXPECT_FALSE(IsOpen(UI_CHANNELCHAT));
  EXPECT_EQ(Sent("close_channel_msg").size(), 1u);
  ASSERT_TRUE(IsOpen(UI_CHANNELHORN));
  EXPECT_EQ(TextOf(UI_CHANNELHORN, "TxtHornCount"), "当前拥有0个大喇叭");
  EXPECT_EQ(TextOf(UI_CHANNELHORN, "TxtTips"),
            "使用大喇叭，把想说的内容告诉大家，会迅速显示在主屏幕。成为会员能享受每日免费喇叭的福利。");
  EXPECT_FALSE(At(UI_CHANNELHORN, "TxtVipTips").IsVisible()) << "no free horn below VIP";
  // Time passes since the last line, so the box that follows is about the missing horn and not
  // about speed.
  Wait({.seconds = 10});
  Say("买个喇叭");
  EXPECT_EQ(BoxText(), "喇叭数量不足，是否需要购买?");
  Tap("确定");
  ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  Tap("BtnExchange");
  // A question may stand between the exchange and its result. It is accepted if it is there, so
  // that CloseBox reads the result.
  if (IsOpen(UI_MSGBOX)) Tap("确定");
  EXPECT_EQ(CloseBox(), "成功购买个了1个喇叭！");
  EXPECT_EQ(TextOf(UI_CHANNELHORN, "TxtHornCount"), "当前拥有1个大喇叭");

  // Taken after the purchase, so the later comparison shows that blowing a horn she holds costs
  // the horn and no diamonds. Both balances are added, as a cost could come out of either.
  const Number diamonds = base().nMoney2 + base().nMoney3;
  Say("喇叭响起来");
  EXPECT_EQ(TextOf(UI_CHANNELHORN, "TxtHornCount"), "当前拥有0个大喇叭");
  // The marquee opens by itself a moment after the horn is sent; no tap leads to it.
  Wait({.seconds = 1.5});
  ASSERT_TRUE(IsOpen(UI_SYSTEMMSG));
  EXPECT_THAT(TextOf(UI_SYSTEMMSG, "TxtHornMsg"), HasSubstr("说:喇叭响起来"));
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds);

  // The way back: closing the horn window opens the chat again, which makes the second open
  // message.
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_CHANNELHORN));
  EXPECT_TRUE(IsOpen(UI_CHANNELCHAT));
  EXPECT_EQ(Sent("open_channel_msg").size(), 2u);
}

// A portrait that can't be had stays the default picture under the connecting mark while the screen is open.
TEST_F(ChannelScreen, APortraitThatCantBeHadKeepsTheConnectingMark) {
  Enter();
  // Set before the line arrives, so the very first request for its portrait fails.
  host.http.refusesToStart = true;
  Open(UI_CHANNELCHAT);
  Receive(core::message::SYNC_CHANNEL_MSG,
          core::ChannelFeedItem{core::ChannelPush{.account = KEEN,
                                                  .name = "林小鹿",
                                                  .rank = 3,
                                                  .portrait = "https://pictures.perlan.test/album/200001-1-?.jpg",
                                                  .msg = "看得到我吗"}});
  Settle();
  ASSERT_THAT(Lines(), HasSubstr("看得到我吗"));
  // The parts of row 0 by their tag: 2 is the portrait, 3 the connecting mark over it.
  const std::map<int, std::string> parts = CellParts(At(UI_CHANNELCHAT, "TbvPublicChatList"), 0);
  EXPECT_THAT(parts, testing::Contains(testing::Pair(2, "image/ui/player/base_pic_size_3")));
  EXPECT_THAT(parts, testing::Contains(testing::Pair(3, "image/ui/common/network_connect_size_3")));
  // Requests work again from here. The next line comes from another account with another picture,
  // so the earlier failure has no part in its result.
  host.http.refusesToStart = false;
  Receive(core::message::SYNC_CHANNEL_MSG,
          core::ChannelFeedItem{core::ChannelPush{.account = "200002",
                                                  .name = "街角的阿杰",
                                                  .rank = 3,
                                                  .portrait = "https://pictures.perlan.test/album/200002-1-?.jpg",
                                                  .msg = "我的能看到"}});
  Settle();
  ASSERT_THAT(Lines(), HasSubstr("我的能看到"));
  // Row 0 is now the second player's line, since the newer one stands on top.
  const std::map<int, std::string> loaded = CellParts(At(UI_CHANNELCHAT, "TbvPublicChatList"), 0);
  EXPECT_THAT(loaded.at(2), HasSubstr("200002-1-"));
  EXPECT_FALSE(loaded.contains(3)) << "no mark once the portrait is in";
}

// An envelope's line shows the envelope in the chat's bubble, with the picture of what it holds: cash, energy or
// diamonds; a system envelope comes from the system's portrait.
TEST_F(ChannelScreen, AnEnvelopesLineShowsWhatItHolds) {
  // Tags of the layers within a row, as Layer takes them. The envelope's tag also ends the path of
  // the tap that grabs it.
  enum Tag { PORTRAIT = 2, RING = 4, FRAME = 5, BUBBLE = 7, ARROW = 8, NAME = 10, ENVELOPE = 11, CONTENT = 14 };
  Enter();
  const core::RedEnvelopeSender sender{
      {.sName = "林小鹿", .sPortrait = "http://photo/?/1.jpg", .nRank = 6, .nPhotoFrame = 2}};
  // Handed out in this order, the three stand reversed in the list: the system's 50 diamonds in
  // row 0, envelope 2 with energy in row 1, envelope 1 with cash in row 2.
  host.lobby().HandOut({.sAccount = KEEN, .nId = 1, .nNumber = 10, .tbSender = sender});
  host.lobby().HandOut({.sAccount = KEEN, .nId = 2, .nNumber = 10, .tbSender = sender});
  host.lobby().HandOut({.bSystem = true, .nMoney2 = 50, .nNumber = 10});
  Wait({.seconds = 2});
  Open(UI_CHANNELCHAT);
  const standin::Control& rows = At(UI_CHANNELCHAT, "TbvPublicChatList");
  // Stops the test here if a line is missing, as the checks below read rows 0 to 2 by number.
  ASSERT_EQ(rows.Cells().size(), 3u) << Lines();
  // Newest first.
  const std::string held[] = {"image/ui/player/money2_size_1", "image/ui/player/energy_size_1",
                              "image/ui/player/money1_size_1"};
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(rows.Layer(row, CONTENT).Picture(), held[row]) << row;
    EXPECT_EQ(rows.Layer(row, BUBBLE).Picture(), "image/ui/chat/chat_content_frame_9sprite") << row;
    EXPECT_EQ(rows.Layer(row, ARROW).Picture(), "image/ui/chat/chat_arrows_left") << row;
    EXPECT_EQ(rows.Layer(row, ENVELOPE).Picture(), "image/ui/guild/img_red_packets") << row;
  }
  EXPECT_EQ(rows.Layer(0, NAME).Words(), "系统红包");
  EXPECT_EQ(rows.Layer(0, PORTRAIT).Picture(), "image/ui/msg/system_portrait");
  EXPECT_EQ(rows.Layer(2, NAME).Words(), "林小鹿");
  // A player's envelope comes from her rank ring with the photo frame she wears over it; the system's wears none.
  EXPECT_EQ(rows.Layer(2, RING).Picture(), "image/ui/player/round_rank_6_size_3");
  EXPECT_EQ(rows.Layer(2, FRAME).Picture(), "frame_starlight_size_3");
  // A layer that was not drawn has no object, which is how a missing frame differs from one with a
  // wrong picture.
  EXPECT_FALSE(rows.Layer(0, FRAME).object);

  // Once grabbed, the envelope shows open.
  Tap(Text("TbvPublicChatList/2/", ENVELOPE));
  // The tap went to row 2, the player's cash envelope. The windows of the grab are closed before
  // the row is read again.
  Settle();
  ui().CloseWindow(UI_RECVREWARD);
  ui().CloseWindow(UI_RED_INFO);
  Settle();
  EXPECT_EQ(At(UI_CHANNELCHAT, "TbvPublicChatList").Layer(2, ENVELOPE).Picture(), "image/ui/guild/img_red_packetson")
      << Screen();
}

// Own lines take the style's right-hand frame and others' lines the left-hand one, so the test
// needs one of both kinds.
TEST_F(ChannelScreen, LinesAndTheStyleListShowEachStylesOwnPictures) {
  Enter();
  ASSERT_TRUE(host.population().Act(KEEN, standin::Doing::Horn, ACCOUNT));
  Wait({.seconds = 10});
  Open(UI_CHANNELCHAT);
  Say("大家好呀");
  // With true the cells also give the names of their pictures, not just their words.
  const std::vector<std::string> lines = At(UI_CHANNELCHAT, "TbvPublicChatList").Cells(true);
  ASSERT_GE(lines.size(), 2u);
  // The spaces around the name make it match whole: without them a search for pop_daisy below
  // would also be met by pop_daisy_adorn.
  EXPECT_THAT(lines[0], HasSubstr(" image/ui/chat/pop_plain_right ")) << "the own line";
  EXPECT_THAT(lines[0], HasSubstr(" image/ui/chat/pop_plain_arrow "));
  EXPECT_THAT(lines[1], HasSubstr(" image/ui/chat/pop_plain_left ")) << "another's line";

  Open(UI_CHAT_POP);
  const std::vector<std::string> styles = At(UI_CHAT_POP, "GridList").Cells(true);
  ASSERT_GE(styles.size(), 2u);
  EXPECT_THAT(styles[1], HasSubstr(" image/ui/chat/pop_daisy "));
  EXPECT_THAT(styles[1], HasSubstr(" image/ui/chat/pop_daisy_adorn "));
  for (const std::string& cell : styles) EXPECT_THAT(cell, Not(HasSubstr("chat/image/")));
}

// Two kinds of silence. The plain one keeps the line on the phone and shows the reason in the
// list; the relative one with a price offers to send the line for diamonds.
TEST_F(ChannelScreen, SilenceShowsAsTheOwnLineOrCostsDiamondsToSpeakThrough) {
  Enter();
  Open(UI_CHANNELCHAT);
  Receive(core::message::GET_SILENCE, core::Silence{.deadline = Time::AddTime(game().Now(), {.seconds = 3600})});
  Say("我被禁言了吗");
  EXPECT_TRUE(Sent("send_channel_msg").empty());
  // The silence lasts 3600 seconds, but a little has passed by the time she speaks. What is left
  // is cut to whole minutes, so 59 show and not 60.
  EXPECT_THAT(Lines(), HasSubstr("您的发言涉及内容违规，发言已被屏蔽，请在59分钟之后再尝试发言。"));

  // Keeps the second attempt clear of the limit on speaking too fast, so the box is the one about
  // the price.
  Wait({.seconds = 10});
  Receive(
      core::message::GET_SILENCE,
      core::Silence{.deadline = Time::AddTime(game().Now(), {.seconds = 3600}), .relative = true, .pass_money2 = 10});
  Say("花钱说话");
  EXPECT_EQ(BoxText(),
            "您的公聊信息存在违规行为，对您限制公聊还剩59分钟。每次公聊需要花费10钻石，是否花费钻石发送消息？");
  Tap("发送");
  // The list holds just this message, which also shows that the first attempt stayed unsent. The
  // punish mark tells the server that she chose to pay.
  EXPECT_EQ(Sent("send_channel_msg"), List{Json(R"({"msg": "花钱说话", "punish": true})")});
}

// The world page shows the horns she holds on their badge, and no badge without any.
TEST_F(ChannelScreen, TheWorldPageShowsTheHornsHeldOnTheirBadge) {
  for (const int horns : {0, 1}) {
    SCOPED_TRACE(horns);
    Enter();
    // The round without horns skips the gift and checks that badge and count are both hidden, not
    // that a 0 shows.
    if (horns > 0)
      OnBoth([horns](core::Core& core) { core.Get<core::Me>().AddItem(core::ITEM_ID_CHANNEL_HORN, horns); });
    Open(UI_CHANNELCHAT);
    EXPECT_EQ(At(UI_CHANNELCHAT, "ImgHornCountBg").IsVisible(), horns > 0);
    EXPECT_EQ(At(UI_CHANNELCHAT, "TxtHornCount").IsVisible(), horns > 0);
    if (horns > 0) EXPECT_EQ(TextOf(UI_CHANNELCHAT, "TxtHornCount"), "1");
    Logout();
  }
}

// What is typed in the chat or for the horn shows in three lines of its field at most: nine characters a line in a
// field this wide.
TEST_F(ChannelScreen, TheTypedMessageShowsInThreeLinesAtMost) {
  // Both windows get a message field of the same small size, because its width decides where the
  // text breaks. The layouts are replaced before the login, ahead of the first opening.
  files.Override("/client/ui/channelchat.json", R"([
    ["PageChat", ["世界", "TbvPublicChatList"], ["学院", "TbvGuildChatList"]],
    "BtnClose 关闭", "BtnChatInput 输入", "TxtMsg@0.1,0.1,0.2,0.2", "BtnChatSend 发送", "BtnGuildChat 学院",
    "-ImgChatNotify", "BtnHorn 喇叭", "-ImgHornCountBg", "-TxtHornCount", "BtnReport 举报模式", "-ImgLoading",
    "-ImgFuncListBg", "-BtnSceneEffect 场景特效", "-BtnChatPop 聊天气泡", "-BtnFuncOpen 展开", "-BtnFuncClose 收起"])");
  files.Override("/client/ui/channelhorn.json", R"([
    "TxtHornCount", "TxtTips", "-TxtVipTips", "BtnChatInput 输入", "TxtMsg@0.1,0.1,0.2,0.2", "BtnChatSend 发送",
    "BtnBuyHorn 购买", "BtnClose 关闭"])");
  Enter();
  // Fills one line of the field exactly, so three of them make 27 characters and the 28th has no
  // room.
  const std::string line = "一二三四五六七八九";
  // Takes the window's id as auto, so the same steps serve both windows whatever the types of
  // their ids.
  const auto typeIn = [&](auto screen) {
    Open(screen);
    Tap("BtnChatInput");
    Type(line + line + line + "十");
    EXPECT_EQ(TextOf(screen, "TxtMsg"), line + line + line) << screen.name;
    // The edge from the other side: 27 characters just fit, and the last of them must not be cut
    // off.
    Tap("BtnChatInput");
    Type(line + line + line);
    EXPECT_EQ(TextOf(screen, "TxtMsg"), line + line + line) << screen.name;
    ui().CloseWindow(screen);
  };
  typeIn(UI_CHANNELCHAT);
  typeIn(UI_CHANNELHORN);
}

// Unlike in the chat, where the refusal appears as a line in the list, the horn window answers a
// silenced player with a box.
TEST_F(ChannelScreen, TheServersSilenceAtLoginStopsTheHornWithABoxAndItsNoticesScroll) {
  // The server's own record of the silence, written before the login so that it is in force from
  // the start. No push is made in this test.
  files.Override("/server/silences.json", R"({"001001": {"seconds": 600}})");
  Enter();
  Open(UI_CHANNELHORN);
  // With horns in hand the refusal can't come from a lack of them.
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddItem(core::ITEM_ID_CHANNEL_HORN, 2); });
  Say("禁言中的喇叭");
  // Of the 600 seconds a few are gone, so 9 whole minutes are left.
  EXPECT_EQ(CloseBox(), "您的发言涉及内容违规，发言已被屏蔽，请在9分钟之后再尝试发言。");
  EXPECT_TRUE(Sent("send_channel_msg").empty());
  Tap("BtnClose");

  // A notice from the server opens the marquee in its system frame, with no action by the player.
  ASSERT_TRUE(host.population().Act(KEEN, standin::Doing::Notice, ACCOUNT));
  Wait({.seconds = 5});
  EXPECT_TRUE(IsOpen(UI_SYSTEMMSG));
  EXPECT_TRUE(At(UI_SYSTEMMSG, "ImgSystemFrame").IsVisible());
  EXPECT_FALSE(TextOf(UI_SYSTEMMSG, "TxtSysMsg").empty());
}

// A report counts as soon as the button is touched; the box then asks merely whether to hide the
// player as well.
TEST_F(ChannelScreen, AReportCountsTheDayAndMayHideThePlayer) {
  Enter();
  ASSERT_TRUE(host.population().Act(KEEN, standin::Doing::Horn, ACCOUNT));
  Wait({.seconds = 10});
  Open(UI_CHANNELCHAT);
  Tap("BtnReport");
  EXPECT_EQ(At(UI_CHANNELCHAT, "BtnReport").Content(), "普通模式");
  // Part 15 of a row is its report button. Row 0 is the horn line blown above.
  Tap("TbvPublicChatList/0/15");
  // The first report is already taken off: with a daily count of N the box reads N-1 of N.
  EXPECT_EQ(BoxText(), Text("举报成功（今天还可以举报", core::REPORT_DAILY_COUNT - 1, "/", core::REPORT_DAILY_COUNT,
                            "次）,是否暂时屏蔽该玩家的信息？"));
  Tap("屏蔽");
  EXPECT_TRUE(game().Get<Channel>().IsFilterAccount(KEEN));
  EXPECT_EQ(Sent("report").size(), 1u);
  // Hiding the player leaves this row in place, so the same button can be touched again. The
  // repeat is refused because the line was reported before, not because the day's count is used
  // up.
  Tap("TbvPublicChatList/0/15");
  EXPECT_EQ(CloseBox(), "举报失败，您已经举报过此信息！");
}

// Outside a guild the guild chat's button is gone and the report button stands in its place.
TEST_F(ChannelScreen, OutsideAGuildTheReportButtonTakesTheGuildChatsPlace) {
  Enter();
  Open(UI_CHANNELCHAT);
  Wait({.seconds = 1});
  // The hidden button keeps its position, which makes it the measure for where the report button
  // must have moved.
  const standin::Control& guildChat = At(UI_CHANNELCHAT, "BtnGuildChat");
  EXPECT_FALSE(guildChat.IsVisible());
  EXPECT_TRUE(At(UI_CHANNELCHAT, "BtnReport").IsVisible());
  const host::Point report = At(UI_CHANNELCHAT, "BtnReport").GetPosition();
  EXPECT_EQ(std::tuple(report.x, report.y), std::tuple(guildChat.GetPosition().x, guildChat.GetPosition().y));
}

// Report mode offers the report on others' plain and horn lines, not on a present nor on the player's own line; a line
// reported shows it, and the day's reports run out at their count.
TEST_F(ChannelScreen, ReportModeMarksWhatMayBeReportedAndTheDaysReportsRunOut) {
  Enter();
  Open(UI_CHANNELCHAT);
  Wait({.seconds = 1});
  // Gives the pushed lines a rank and sends them as the server would, so the test controls their
  // senders and order.
  const auto push = [&](core::ChannelPush line) {
    line.rank = 1;
    Receive(core::message::SYNC_CHANNEL_MSG, core::ChannelFeedItem(std::move(line)));
  };
  // Exactly as many plain lines as a day's reports, from different accounts, so the loop below can
  // use the count up without reporting a line twice.
  for (int n = 0; n < core::REPORT_DAILY_COUNT; ++n) {
    push({.account = Text(200010 + n), .name = Text("路人", n), .msg = Text("闲聊", n)});
  }
  push({.account = "200020", .name = "吹喇叭的", .msg = "全服喊话", .horn = true});
  // A present's row shows words made from the present and not the text sent with it, so the checks
  // look for 一束玫瑰 and not for 送出玫瑰.
  push({.account = "200021", .name = "送花的", .msg = "送出玫瑰", .present_id = 1});
  Say("我自己说的");
  // The button names the mode it leads to, and is lit while report mode is on.
  EXPECT_EQ(TextOf(UI_CHANNELCHAT, "BtnReport"), "举报模式");
  EXPECT_EQ(At(UI_CHANNELCHAT, "BtnReport").Images().normal, "image/ui/common/btn_size_1_9sprite");
  Tap("BtnReport");
  EXPECT_EQ(TextOf(UI_CHANNELCHAT, "BtnReport"), "普通模式");
  EXPECT_EQ(At(UI_CHANNELCHAT, "BtnReport").Images().normal, "image/ui/common/btn_size_2_9sprite");
  const standin::Control& table = At(UI_CHANNELCHAT, "TbvPublicChatList");
  // Finds a row by its words, since row numbers shift with new lines. When nothing matches it
  // records a failure and returns the number of rows, one past the last.
  const auto rowOf = [&](std::string_view said) {
    const std::vector<std::string> rows = table.Cells();
    const auto found = std::ranges::find_if(rows, [&](const std::string& row) { return HasText(row, said); });
    EXPECT_NE(found, rows.end()) << said << Screen();
    return static_cast<int>(found - rows.begin());
  };
  const auto line = [&](std::string_view said) { return table.Cells().at(rowOf(said)); };
  EXPECT_THAT(line("全服喊话"), AllOf(HasSubstr("世界"), HasSubstr("举报")));
  EXPECT_THAT(line("一束玫瑰"), AllOf(HasSubstr("点击播放"), Not(HasSubstr("举报"))));
  EXPECT_THAT(line("我自己说的"), Not(HasSubstr("举报")));
  // A present's line is blue, a chat line brown.
  const auto colourOf = [&](std::string_view said) {
    // Goes through the row's layers until one holds the words, so the test needs no tag for the
    // text. If none does, the answer is the word none, which equals no colour.
    const int row = rowOf(said);
    for (int tag = 1; tag < 30; ++tag) {
      const standin::CellLayer layer = table.Layer(row, tag);
      if (HasText(layer.Words(), said)) return layer.Colour();
    }
    return std::string("none");
  };
  EXPECT_EQ(colourOf("一束玫瑰"), "#1E90FF");
  EXPECT_EQ(colourOf("闲聊0"), "#87442B");

  // The number left falls with n: the first report leaves the daily count less 1, the last leaves
  // 0.
  for (int n = 0; n < core::REPORT_DAILY_COUNT; ++n) {
    Tap(Text("TbvPublicChatList/", rowOf(Text("闲聊", n)), "/15"));
    EXPECT_EQ(BoxText(), Text("举报成功（今天还可以举报", core::REPORT_DAILY_COUNT - 1 - n, "/",
                              core::REPORT_DAILY_COUNT, "次）,是否暂时屏蔽该玩家的信息？"));
    // Declining to hide the player keeps the row as it was, so its new mark can be read.
    Tap("取消");
    EXPECT_THAT(line(Text("闲聊", n)), HasSubstr("已举报"));
  }
  // This line has not been reported yet, so the refusal is due to the day's count and not to a
  // repeat.
  Tap(Text("TbvPublicChatList/", rowOf("全服喊话"), "/15"));
  EXPECT_EQ(CloseBox(), "举报失败，当天举报次数已用完！");
  // The refused report was not sent: the messages match the daily count exactly.
  EXPECT_EQ(Sent("report").size(), static_cast<std::size_t>(core::REPORT_DAILY_COUNT));
}

// Public chat asks for its level, which any VIP level passes.
TEST_F(ChannelScreen, SpeakingAsksForTheLevelUnlessThePlayerIsAVip) {
  // One level short without VIP is refused, the same level with VIP passes, and the required level
  // itself is already enough.
  const struct {
    int level;
    int recharge;  // 60 makes a VIP of the first level
    bool spoken;
  } cases[] = {
      {core::CHANNEL_REQUIRE_LEVEL - 1, 0, false},
      {core::CHANNEL_REQUIRE_LEVEL - 1, 60, true},
      {core::CHANNEL_REQUIRE_LEVEL, 0, true},
  };
  // Messages add up over the cases although each logs in anew, so the expected totals run 0, 1, 2.
  std::size_t sent = 0;
  for (const auto& each : cases) {
    SCOPED_TRACE(Text(each.level, " recharge ", each.recharge));
    Enter(PastGuideSave(Text(R"({"base": {"level": )", each.level, R"(, "recharge": )", each.recharge, "}}")));
    // Make sure that the save gave the level and VIP level the case is about, before the chat is
    // judged by them.
    ASSERT_EQ(base().nLevel, each.level);
    ASSERT_EQ(base().nVipLevel, each.recharge > 0 ? 1 : 0);
    Open(UI_CHANNELCHAT);
    Say("大家好呀");
    if (each.spoken) {
      ++sent;
    } else {
      EXPECT_EQ(CloseBox(), Text(core::CHANNEL_REQUIRE_LEVEL, "级以上才能在公聊中发言。"));
    }
    EXPECT_EQ(Sent("send_channel_msg").size(), sent);
  }
}

// A VIP's free horns of the day go before the horn items, and their count shows; with neither the screen offers to buy,
// which asks for its level first. A VIP level that grants no free horn shows no VIP line.
TEST_F(ChannelScreen, FreeHornsGoFirstThenHornItemsThenTheOfferToBuy) {
  // This recharge gives a VIP level with two free horns a day; the single horn item comes on top.
  Enter(PastGuideSave(R"({"base": {"recharge": 2000}})"));
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddItem(core::ITEM_ID_CHANNEL_HORN, 1); });
  Open(UI_CHANNELHORN);
  EXPECT_EQ(TextOf(UI_CHANNELHORN, "TxtVipTips"), "会员福利，今日剩余次数2/2");
  // The free count falls from 2 to 0 while the item count stays at 1, and just the third horn
  // takes the item.
  const struct {
    std::string said;
    bool free;
    std::string vip;
    std::string horns;
  } sends[] = {
      {"一", true, "1/2", "当前拥有1个大喇叭"},
      {"二", true, "0/2", "当前拥有1个大喇叭"},
      {"三", false, "0/2", "当前拥有0个大喇叭"},
  };
  for (const auto& each : sends) {
    // Longer than the limit on speaking too fast, so each horn is really sent.
    Wait({.seconds = 11});
    Say(each.said);
    const List sent = Sent("send_channel_msg");
    ASSERT_FALSE(sent.empty()) << Screen();
    EXPECT_EQ(sent.back()["msg"], Value(each.said));
    // The mark may be missing from the message altogether, which counts as not free, as for the
    // horn paid with the item.
    EXPECT_EQ(sent.back()["horn_free"].IsNull() ? false : sent.back()["horn_free"] == Value(true), each.free)
        << each.said;
    EXPECT_EQ(TextOf(UI_CHANNELHORN, "TxtVipTips"), Text("会员福利，今日剩余次数", each.vip));
    EXPECT_EQ(TextOf(UI_CHANNELHORN, "TxtHornCount"), each.horns);
  }
  Wait({.seconds = 11});
  // Free horns and item are both used up, so this one is not sent and the total stays at three.
  Say("四");
  EXPECT_EQ(BoxText(), "喇叭数量不足，是否需要购买?");
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  EXPECT_EQ(Sent("send_channel_msg").size(), 3u);

  // A new player one level short of buying. A recharge of 60 makes her a VIP, yet without free
  // horns, so the VIP line must be hidden.
  Enter(PastGuideSave(Text(R"({"base": {"level": )", core::CHANNEL_HORN_BUY_LEVEL - 1, R"(, "recharge": 60}})")));
  Open(UI_CHANNELHORN);
  EXPECT_FALSE(At(UI_CHANNELHORN, "TxtVipTips").IsVisible());
  Tap("BtnBuyHorn");
  EXPECT_EQ(CloseBox(), Text("需要将等级提升到", core::CHANNEL_HORN_BUY_LEVEL, "级才能购买!"));
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
}

TEST_F(ChannelScreen, TheSceneEffectShopClosesBackToItsChatPage) {
  Enter();
  Open(UI_CHANNELCHAT);
  // The effect button is folded away, so its group is opened first.
  Tap("BtnFuncOpen");
  Tap("BtnSceneEffect");
  // The shop replaces the chat, and closing the shop must bring the chat back.
  EXPECT_FALSE(IsOpen(UI_CHANNELCHAT));
  ASSERT_TRUE(IsOpen(UI_SCENE_EFFECT));
  Tap("BtnClose");
  EXPECT_TRUE(IsOpen(UI_CHANNELCHAT));
}

// Logs in directly, because Enter would record the very guide step under test.
TEST_F(ChannelScreen, BeforeTheGuideOnlyTheEffectButtonShowsAndItsCoverLeadsToTheShop) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  Open(UI_CHANNELCHAT);
  ASSERT_TRUE(IsOpen(UI_GUIDECOVER));
  EXPECT_EQ(TextOf(UI_GUIDECOVER, "TxtTipRight"), "点击进入梦幻意境给场景增加特殊效果");
  EXPECT_TRUE(At(UI_CHANNELCHAT, "BtnSceneEffect").IsVisible());
  EXPECT_FALSE(At(UI_CHANNELCHAT, "BtnFuncOpen").IsVisible());
  EXPECT_FALSE(At(UI_CHANNELCHAT, "BtnChatPop").IsVisible());
  // The tap on the cover counts as the tap on the button beneath: it opens the shop and records
  // the step, which is what Enter otherwise does by hand.
  Tap("ImgCover");
  EXPECT_TRUE(IsOpen(UI_SCENE_EFFECT));
  EXPECT_TRUE(ui().CheckGuideRecord("scene_effect"));
}

// The starter edition offers neither the scene effects nor the chat bubbles: each button asks for the full game.
TEST_F(ChannelScreen, TheStarterEditionAsksForTheFullGameForEffectsAndBubbles) {
  // The first login leaves a player past the guide, who logs in again after the restart with the
  // edition changed.
  Enter();
  Logout();
  host.app.data.bStarterEdition = true;
  Do("restart");
  LoginAgain();
  ASSERT_TRUE(game().Get<Client>().IsStarterEdition());
  Open(UI_CHANNELCHAT);
  for (const auto& [button, feature] : {std::pair{"BtnSceneEffect", "场景特效"}, std::pair{"BtnChatPop", "聊天气泡"}}) {
    // Opens the group of buttons if it is folded; a tap is spared when the button is already in
    // view.
    if (!At(UI_CHANNELCHAT, button).IsVisible()) Tap("BtnFuncOpen");
    Tap(button);
    EXPECT_EQ(BoxText(), Text("当前新手包不能使用", feature, "功能，想体验完整功能请下载完整版游戏。")) << button;
    Tap("取消");
  }
  EXPECT_FALSE(IsOpen(UI_SCENE_EFFECT));
  EXPECT_FALSE(IsOpen(UI_CHAT_POP));
}

// Follows the coins through the shop: too few, just enough, spent behind the open question, and
// enough again.
TEST_F(ChannelScreen, ChatBubblesAreLockedByGardenLevelBoughtWithCoinsAndWorn) {
  Enter();
  // The level 3 style must still be locked for the checks below to mean anything.
  ASSERT_LT(core().Get<core::Me>().GetGardenLevel().level, 3);
  Open(UI_CHAT_POP);
  // The event style isn't owned, so it isn't listed; the rest by garden level.
  EXPECT_EQ(At(UI_CHAT_POP, "GridList").Cells().size(), 3u);
  EXPECT_THAT(At(UI_CHAT_POP, "GridList").Cells().at(2), HasSubstr("3级"));
  Tap("GridList/2");
  EXPECT_EQ(CloseBox(), "您的花园等级不足，赶快提升花园等级吧！");

  // A tap on the cell selects a priced style; part 5 of the cell is its buy button, tapped next.
  Tap("GridList/1");
  EXPECT_TRUE(Sent("buy_chat_pop").empty()) << "a priced style is only selected";
  Tap("GridList/1/5");
  EXPECT_EQ(CloseBox(), "花园币不足!");
  // Coins spent while the question stands make the purchase fail.
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddGardenCoin(30); });
  Tap("GridList/1/5");
  EXPECT_EQ(TitledBox(host), Titled("提示", "确定要花费30花园币购买吗？"));
  // The price is checked again when she agrees, so coins that were there when the question came
  // don't count, and nothing is sent.
  OnBoth([](core::Core& core) { ASSERT_TRUE(core.Get<core::Me>().CostGardenCoin(30)); });
  Tap("确定");
  EXPECT_EQ(TitledBox(host), Titled("提示", "购买失败！"));
  CloseBox();
  EXPECT_TRUE(Sent("buy_chat_pop").empty());
  // From here on 100 coins less the price of 30 leave the 70 expected below.
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddGardenCoin(100); });
  Tap("GridList/1/5");
  EXPECT_EQ(BoxText(), "确定要花费30花园币购买吗？");
  Tap("确定");
  EXPECT_EQ(TitledBox(host), Titled("提示", "购买成功！"));
  CloseBox();
  // A bought style is worn at once, without a separate use message.
  EXPECT_EQ(core().Get<core::Me>().GetCurChatPop(), 2);
  EXPECT_EQ(core().Get<core::Me>().GetGardenCoin(), 70);
  Wait({.seconds = 1});
  EXPECT_EQ(TextOf(UI_CHAT_POP, "TxtCount"), "70") << "the coin count follows the purchase";
  EXPECT_EQ(Sent("buy_chat_pop"), List{Value(2)});

  // A style she already has is put on at a touch, which sends the use message and not a purchase.
  Tap("GridList/0");
  EXPECT_EQ(Sent("use_chat_pop"), List{Value(1)});
  EXPECT_EQ(core().Get<core::Me>().GetCurChatPop(), 1);
  bool reopened = false;
  Tap("BtnClose");
  // The callback given at opening runs when the window closes; this is how a caller gets its own
  // window back.
  Open(UI_CHAT_POP, {.fnReopen = [&] { reopened = true; }});
  EXPECT_EQ(TextOf(UI_CHAT_POP, "TxtCount"), "70");
  Tap("BtnClose");
  EXPECT_TRUE(reopened);
}

// The styles are listed by garden level; only the selected priced style shows its buy button, a free one is taken at a
// touch, and the mark of the one in use follows the style worn.
TEST_F(ChannelScreen, ChatBubblesListByLevelAndMarkTheOneInUse) {
  files.Override("/common/activity/chat_pop.csv",
                 "id,name,price_garden_money,garden_level,img_frame_left,img_frame_right,img_arrow,img_adorn,event\n"
                 "1,默认气泡,,,pop_plain_left,pop_plain_right,,,\n"
                 "2,高处气泡,,5,pop_high_a,,,,\n"
                 "3,又一高处,,5,pop_high_b,,,,\n"
                 "4,中间气泡,,3,pop_middle,,,,\n"
                 "5,免费气泡,,,pop_free,,,,\n"
                 "6,雏菊气泡,30,,pop_daisy,,,,\n");
  Enter();
  ASSERT_LT(core().Get<core::Me>().GetGardenLevel().level, 3);
  Open(UI_CHAT_POP);
  const auto cells = [&] { return At(UI_CHAT_POP, "GridList").Cells(true); };
  // Styles without a level come first, then level 3, then level 5. Equal levels keep the order of
  // the table: 1, 5, 6, then 4, then 2, 3.
  const std::vector<std::string> order{"pop_plain_left", "pop_free",   "pop_daisy",
                                       "pop_middle",     "pop_high_a", "pop_high_b"};
  ASSERT_EQ(cells().size(), order.size());
  for (std::size_t n = 0; n < order.size(); ++n) EXPECT_THAT(cells()[n], HasSubstr(order[n])) << n;
  // Gives the places that carry the mark, read anew at each call, so a mark left behind on the old
  // style would show as a second entry.
  const auto inUse = [&] {
    std::vector<int> marked;
    for (int n = 0; n < Count(cells()); ++n) {
      if (HasText(cells()[n], "exchange_acquired_icon")) marked.push_back(n);
    }
    return marked;
  };
  EXPECT_EQ(inUse(), std::vector<int>{0});
  EXPECT_THAT(cells()[2], AllOf(HasSubstr("30"), Not(HasSubstr("购买"))));

  Tap("GridList/2");
  EXPECT_THAT(cells()[2], HasSubstr("购买"));
  // Place 1 in the grid is the free style with id 5, so the message carries 5. A free style goes
  // through the same purchase message as a priced one, but without a question.
  Tap("GridList/1");
  EXPECT_EQ(Sent("buy_chat_pop"), List{Value(5)});
  EXPECT_EQ(inUse(), std::vector<int>{1});
  // Touching another style moves the selection, so the daisy style loses its buy button again.
  EXPECT_THAT(cells()[2], Not(HasSubstr("购买")));
}

// A style opens at its own garden level: at level 3 the free style of level 3 is taken at a touch, and the one of
// level 4 stays locked.
TEST_F(ChannelScreen, AChatBubbleOpensAtItsOwnGardenLevel) {
  files.Override("/common/activity/chat_pop.csv",
                 "id,name,price_garden_money,garden_level,img_frame_left,img_frame_right,img_arrow,img_adorn,event\n"
                 "1,默认气泡,,,pop_plain_left,pop_plain_right,,,\n"
                 "2,三级气泡,,3,pop_three,,,,\n"
                 "3,四级气泡,,4,pop_four,,,,\n");
  // This much experience gives exactly garden level 3, the edge between the two styles; the
  // assertion below keeps that true.
  Enter(PastGuideSave(R"({"garden": {"exp": 300}})"));
  ASSERT_EQ(core().Get<core::Me>().GetGardenLevel().level, 3);
  Open(UI_CHAT_POP);
  const standin::Control& grid = At(UI_CHAT_POP, "GridList");
  // Layer 7 is the lock. No picture there means that a level equal to the needed one is enough.
  EXPECT_EQ(grid.Layer(1, 7).Picture(), "") << "no lock at the style's own level";
  EXPECT_EQ(grid.Layer(2, 7).Picture(), "image/ui/avatar/avatar_lock");
  Tap("GridList/1");
  EXPECT_EQ(Sent("buy_chat_pop"), List{Value(2)});
  EXPECT_EQ(core().Get<core::Me>().GetCurChatPop(), 2);
  Tap("GridList/2");
  EXPECT_EQ(CloseBox(), "您的花园等级不足，赶快提升花园等级吧！");
  // The list is unchanged, so touching the locked style sent nothing.
  EXPECT_EQ(Sent("buy_chat_pop"), List{Value(2)});
}

// Each cell draws, bottom first, the background, the style's frame, arrow and adornment; a locked one then only its
// shade, lock, needed level in white and frame; a priced one its plate, coin and price (the buy button only when
// selected); the one in use its mark; and last the outline, lit when selected.
TEST_F(ChannelScreen, EachBubbleCellDrawsItsStyleAndThenItsLockPriceOrMark) {
  // The third style has both a price and a level she lacks, to show that the lock wins over the
  // price.
  files.Override("/common/activity/chat_pop.csv",
                 "id,name,price_garden_money,garden_level,img_frame_left,img_frame_right,img_arrow,img_adorn,event\n"
                 "1,默认气泡,,,pop_plain_left,pop_plain_right,,,\n"
                 "2,雏菊气泡,30,,pop_daisy,,pop_daisy_arrow,pop_daisy_adorn,\n"
                 "3,高处气泡,40,3,pop_high,,pop_high_arrow,pop_high_adorn,\n");
  Enter();
  ASSERT_LT(core().Get<core::Me>().GetGardenLevel().level, 3);
  Open(UI_CHAT_POP);
  // Lists a cell's layers by rising tag, leaving out those not drawn. A layer with words gives the
  // words and their colour, another its picture, so one comparison covers content and order.
  const auto drawn = [this](int index) {
    std::vector<std::string> layers;
    for (int tag = 1; tag <= 20; ++tag) {
      const standin::CellLayer layer = At(UI_CHAT_POP, "GridList").Layer(index, tag);
      if (!layer.object) continue;
      const std::string words = layer.Words();
      layers.push_back(words.empty() ? layer.Picture() : Text(words, " ", layer.Colour()));
    }
    return layers;
  };
  const std::string BG = "image/ui/avatar/costume_bg_9sprite", FRAME = "image/ui/common/frame_size_6_9sprite",
                    PLATE = "image/ui/common/shade_base_9sprite", COIN = "image/ui/garden/garden_money_icon_1_size_3",
                    LIT = "image/ui/share/share_click_outline_9sprit";
  const std::vector<std::string> daisy{BG,
                                       "image/ui/chat/pop_daisy",
                                       "image/ui/chat/pop_daisy_arrow",
                                       "image/ui/chat/pop_daisy_adorn",
                                       PLATE,
                                       COIN,
                                       "30 #FFFFFF",
                                       FRAME};
  const std::vector<std::string> high{BG,
                                      "image/ui/chat/pop_high",
                                      "image/ui/chat/pop_high_arrow",
                                      "image/ui/chat/pop_high_adorn",
                                      "image/ui/avatar/costume_shade_9sprite",
                                      "image/ui/avatar/avatar_lock",
                                      "3级 #FFFFFF",
                                      FRAME};
  EXPECT_EQ(drawn(0), (std::vector<std::string>{BG, "image/ui/chat/pop_plain_left",
                                                "image/ui/item/exchange_acquired_icon", FRAME}));
  EXPECT_EQ(drawn(1), daisy);
  EXPECT_EQ(drawn(2), high);
  // Layer 11 holds the price.
  EXPECT_EQ(At(UI_CHAT_POP, "GridList").Layer(2, 11).object ? 1 : 0, 0) << "no price under a lock";

  Tap("GridList/1");
  std::vector<std::string> selected = daisy;
  // The buy button comes in after the first four layers, before the price plate. Its entry ends in
  // a space because it has words but no colour.
  selected.insert(selected.begin() + 4, "购买 ");
  selected.back() = LIT;
  EXPECT_EQ(drawn(1), selected);
  EXPECT_EQ(At(UI_CHAT_POP, "GridList").Layer(1, 5).Words(), "购买");
  // Selecting one cell leaves the outline of the others as it was.
  EXPECT_EQ(drawn(0).back(), FRAME);
  EXPECT_EQ(At(UI_CHAT_POP, "GridList").Layer(1, 10).placement.scale, 0.75);
}

using HornBetweenPhones = TwoPlayers;

// Plays the horn through the real exchange between two clients, without windows on the sender's
// side.
TEST_F(HornBetweenPhones, OneBlowsTheHornAndTheOthersMarqueePlaysIt) {
  a.Login();
  b.Login(test::RichSave(R"({"name": "第二位玩家"})"));
  // Buys the horn by posting the action directly. Both phones settle before it is blown, so the
  // purchase has been answered by then.
  ASSERT_TRUE(a.game().Get<Client>().PostSync(core::action::BUY_CHANNEL_HORN, 1, Send::Now));
  SettleBoth();
  ASSERT_TRUE(a.game().Get<Channel>().SendChannelMsg("两部手机都听得见", true));
  SettleBoth();
  // Just the second phone's time runs on, as its marquee is the one to open.
  secondHost.Wait(1.5);
  ASSERT_TRUE(secondHost.windows.IsFrameOpen("UI_SYSTEMMSG"));
  EXPECT_THAT(secondHost.windows.At("UI_SYSTEMMSG", "TxtHornMsg").Content(), HasSubstr("两部手机都听得见"));
  EXPECT_EQ(a.core().Get<core::Me>().GetChannelHornCount(), 0);
  // The second player has not opened the chat, so the horn leaves it marked unread.
  EXPECT_TRUE(b.game().Get<Channel>().IsChannelUnread());
}

}  // namespace
}  // namespace perlan::client
