#include <map>
#include <tuple>

#include "client/item/item.h"
#include "client/msg/msg.h"
#include "client/msg/windows.h"
#include "client/reward/windows.h"
#include "client/star/star.h"
#include "client/star/windows.h"
#include "client/ui/ui.h"
#include "client/ui/windows.h"
#include "core/me/me.h"
#include "core/player/constants.h"
#include "core/task/record.h"
#include "core/whisper/whisper.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int GU = 1;
constexpr int AFTER_WORK = 1;  // 收工以后: a line of Gu, two replies, and his good night after a minute
constexpr int LATE_DINNER = 2;
constexpr int KISS_ITEM = 4003;

class Whispers : public Journey {
 protected:
  void Enter(std::string_view message, int kisses = 0) {
    Value save = PastGuideSave(
        Text(R"({"message": )", message, R"(, "item": {"inventory": [{"id": 4003, "count": )", kisses, "}]}}"));
    save.AsRecord()->Set("star", TestJson("saves/star.json"));
    EnterGame(save);
  }

  // From the contact book, on Gu.
  void OpenFromBook() {
    Open(UI_STARCONTACT, {.nSelectedStarId = GU});
    Tap("BtnStarMsg");
    ASSERT_TRUE(IsOpen(UI_MESSAGE));
    EXPECT_FALSE(IsOpen(UI_STARCONTACT));
  }

  std::vector<std::string> Lines() const { return At(UI_MESSAGE, "TbvChatList").Cells(true); }
  const core::MessageThread* Thread(int id) { return core().Get<core::Me>().GetStarMsg(id); }
  // The mark on the history button, empty while none shows.
  std::string ListMark() const {
    const standin::Control& mark = At(UI_MESSAGE, "ImgBtnListNotify");
    return mark.IsVisible() ? mark.Content() : "";
  }
};

// Gu's line comes by itself once its wait is over; the player picks a reply and sends it; his good night ends the
// whisper with its reward; closing reopens the book on him.
TEST_F(Whispers, AConversationFromTheContactBook) {
  Enter(R"({"msg_list": [{"msg_id": 1, "label": "", "last_time": {"week": 2922, "msec": 266000000}}],
            "cur_msg": [{"star_id": 1, "msg_id": 1}]})");
  OpenFromBook();
  Wait({.seconds = 3});
  ASSERT_EQ(Thread(AFTER_WORK)->tbLabel, (std::vector<std::string>{"a"}));
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_THAT(Lines()[0], HasSubstr("刚收工，你睡了吗？"));
  EXPECT_EQ(TextOf(UI_MESSAGE, "TxtInput"), "");
  EXPECT_EQ(At(UI_MESSAGE, "BtnInput").Images().normal, "image/ui/common/input_frame_size_3_9sprite");
  Tap("BtnInput");
  EXPECT_TRUE(At(UI_MESSAGE, "PnlSelect").IsVisible());
  EXPECT_EQ(At(UI_MESSAGE, "BtnSlt1").Content(), "在等你");
  EXPECT_EQ(At(UI_MESSAGE, "BtnSlt2").Content(), "要睡了");
  EXPECT_FALSE(At(UI_MESSAGE, "BtnSlt3").IsVisible());
  Tap("BtnSlt1");
  EXPECT_EQ(TextOf(UI_MESSAGE, "TxtInput"), "还没有，在等你的消息。");
  Tap("BtnSend");
  EXPECT_EQ(Thread(AFTER_WORK)->tbLabel, (std::vector<std::string>{"a", "b1"}));
  EXPECT_EQ(TextOf(UI_MESSAGE, "TxtInput"), "等待他的信息...");
  EXPECT_EQ(At(UI_MESSAGE, "BtnInput").Images().normal, "image/ui/msg/grey_base") << "greyed while he writes";
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));

  Wait({.seconds = 61});
  EXPECT_EQ(Thread(AFTER_WORK)->tbLabel.size(), 3u);
  EXPECT_THAT(Lines()[0], HasSubstr("那就早点休息，晚安。"));
  EXPECT_EQ(TextOf(UI_MESSAGE, "TxtInput"), "对话结束");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << "the whisper's reward";
  Tap("BtnOk");
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_MESSAGE));
  EXPECT_TRUE(IsOpen(UI_STARCONTACT));
}

// A whisper whose reward names an item but no count of it ends with no reward to show.
TEST_F(Whispers, AWhisperRewardOfNoneShowsNoReward) {
  const std::string file = "/common/message/msg_list.csv";
  files.Override(file, ReplaceAll(*files.GetSetting(file), "1,收工以后,1,,1,gu_yanzhou,,,,4003,1,1,2,,",
                                  "1,收工以后,1,,1,gu_yanzhou,,,,4003,1,1,0,,"));
  Enter(R"({"msg_list": [{"msg_id": 1, "label": "", "last_time": {"week": 2922, "msec": 266000000}}],
            "cur_msg": [{"star_id": 1, "msg_id": 1}]})");
  OpenFromBook();
  Wait({.seconds = 3});
  Tap("BtnInput");
  Tap("BtnSlt1");
  Tap("BtnSend");
  Wait({.seconds = 61});
  ASSERT_EQ(TextOf(UI_MESSAGE, "TxtInput"), "对话结束");
  EXPECT_FALSE(IsOpen(UI_RECVREWARD)) << Screen();
}

// The table is drawn anew only when its newest line reads otherwise: a reply that repeats his line leaves the table as
// it was, and his next line brings the whole thread.
TEST_F(Whispers, ANewestLineThatReadsTheSameKeepsTheTable) {
  const std::string file = "/common/message/message_content/gu_yanzhou.csv";
  files.Override(file, ReplaceAll(*files.GetSetting(file), "还没有，在等你的消息。", "刚收工，你睡了吗？"));
  Enter(R"({"msg_list": [{"msg_id": 1, "label": "", "last_time": {"week": 2922, "msec": 266000000}}],
            "cur_msg": [{"star_id": 1, "msg_id": 1}]})");
  OpenFromBook();
  Wait({.seconds = 3});
  ASSERT_EQ(Lines().size(), 1u);
  Tap("BtnInput");
  Tap("BtnSlt1");
  Tap("BtnSend");
  EXPECT_EQ(Thread(AFTER_WORK)->tbLabel, (std::vector<std::string>{"a", "b1"}));
  EXPECT_EQ(Lines().size(), 1u);
  Wait({.seconds = 61});
  ASSERT_EQ(Lines().size(), 3u);
  EXPECT_THAT(Lines()[0], HasSubstr("那就早点休息，晚安。"));
  EXPECT_THAT(Lines()[1], HasSubstr("刚收工，你睡了吗？"));
  EXPECT_THAT(Lines()[2], HasSubstr("刚收工，你睡了吗？"));
}

// The player's own lines show her portrait once it is in. While the download runs, and for good once the host refused
// to start it, the placeholder shows under the network badge, through every later drawing of the table; a download that
// failed leaves the placeholder alone.
TEST_F(Whispers, ThePlayersLinesShowHerPortraitOrThePlaceholder) {
  constexpr char PORTRAIT[] = "https://pictures.perlan.test/own-portrait-?.jpg";
  constexpr char PLACEHOLDER[] = "image/ui/player/base_pic_size_3";
  constexpr char LOADING[] = "image/ui/common/network_connect_size_3";
  const struct {
    const char* download;
    std::optional<standin::WebAnswer> answer;  // none: the host refuses to start it
    std::vector<const char*> shown, hidden;
  } cases[] = {
      {"refused", std::nullopt, {PLACEHOLDER, LOADING}, {"own-portrait"}},
      {"failed", standin::WebAnswer{.status = 404}, {PLACEHOLDER}, {"network_connect", "own-portrait"}},
      {"came in", standin::WebAnswer{}, {"own-portrait-"}, {"network_connect", "base_pic_size_3"}},
  };
  for (const auto& [download, answer, shown, hidden] : cases) {
    SCOPED_TRACE(download);
    Enter(R"({"msg_list": [{"msg_id": 1, "label": "", "last_time": {"week": 2922, "msec": 266000000}}],
              "cur_msg": [{"star_id": 1, "msg_id": 1}]})");
    host.lobby().ChangeSocial(core().Get<core::Me>().GetAccount(), [&](standin::SocialRecord& record) {
      record.album = {{.url = PORTRAIT, .portrait = true, .audit = true}};
    });
    if (answer) host.web.ScriptOnce("own-portrait-", *answer);
    host.http.refusesToStart = !answer;
    OpenFromBook();
    Wait({.seconds = 3});
    Tap("BtnInput");
    Tap("BtnSlt1");
    Tap("BtnSend");
    ASSERT_THAT(Lines().at(0), HasSubstr("还没有，在等你的消息。"));
    // Gu's good night is drawn a minute later, with the whole table.
    Wait({.seconds = 61});
    ASSERT_THAT(Lines().at(1), HasSubstr("还没有，在等你的消息。"));
    for (const char* picture : shown) EXPECT_THAT(Lines()[1], HasSubstr(picture));
    for (const char* picture : hidden) EXPECT_THAT(Lines()[1], Not(HasSubstr(picture)));
    EXPECT_THAT(Lines()[0], Not(HasSubstr("network_connect"))) << "Gu's line";
    host.http.refusesToStart = false;
    host.Quit();
  }
}

// Each line shows the ring and the rank badge of its speaker's rank over the frame she wears: the player's own, Gu's
// from his card.
TEST_F(Whispers, EachLineShowsItsSpeakersRankAndFrame) {
  Value save = PastGuideSave(R"({"message": {"msg_list": [{"msg_id": 1, "label": "",
                                   "last_time": {"week": 2922, "msec": 266000000}}], "cur_msg": [{"star_id": 1, "msg_id": 1}]},
                                 "photo_frame": {"list": [2], "wear": 2}})");
  save.AsRecord()->Set("star", TestJson("saves/star.json"));
  EnterGame(save);
  OpenFromBook();
  Wait({.seconds = 3});
  Tap("BtnInput");
  Tap("BtnSlt1");
  Tap("BtnSend");
  // The player is of rank 2, Gu of rank 4.
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{
                "image/ui/player/base_pic_size_3 image/ui/chat/pic_shade image/ui/player/round_rank_2_size_3 "
                "frame_starlight_size_3 image/ui/player/player_rank_2_size_2 image/ui/chat/pop_plain_right "
                "image/ui/chat/pop_plain_arrow 还没有，在等你的消息。",
                "image/ui/star/gu_yanzhou image/ui/chat/pic_shade image/ui/player/round_rank_4_size_3 "
                "image/ui/player/player_rank_4_size_2 image/ui/chat/pop_plain_left image/ui/chat/pop_plain_arrow "
                "刚收工，你睡了吗？",
            }));
  // Each picture stands under the portrait's tag, with no loading mark over it; the star's is drawn smaller.
  const standin::Control& list = At(UI_MESSAGE, "TbvChatList");
  for (const auto& [row, picture, scale] :
       {std::tuple{0, "image/ui/player/base_pic_size_3", 1.0}, {1, "image/ui/star/gu_yanzhou", 0.7}}) {
    const std::map<int, std::string> parts = CellParts(list, row);
    EXPECT_EQ(parts.at(1), picture) << row;
    EXPECT_FALSE(parts.contains(2)) << row;
    EXPECT_EQ(list.Layer(row, 1).placement.scale, scale) << row;
  }
}

// The menu's mark for a due line is looked at again as the conversation closes: the reply that was due went out.
TEST_F(Whispers, ClosingLooksAgainAtTheDueLines) {
  Enter(R"({"msg_list": [{"msg_id": 1, "label": "", "last_time": {"week": 2922, "msec": 266000000}}],
            "cur_msg": [{"star_id": 1, "msg_id": 1}]})");
  OpenFromBook();
  Wait({.seconds = 3});
  ASSERT_EQ(game().Get<Star>().CheckStarMsg(true), GU) << "as a scene load finds it: the player's reply is due";
  Tap("BtnInput");
  Tap("BtnSlt1");
  Tap("BtnSend");
  Tap("BtnClose");
  EXPECT_EQ(game().Get<Star>().CheckStarMsg(), std::nullopt);
}

// A finished whisper opens from the list for reading again, though another of the star's whispers runs.
TEST_F(Whispers, AFinishedWhisperIsReadAgainWhileAnotherRuns) {
  Enter(R"({"msg_list": [{"msg_id": 1, "label": "a|b1|c"}, {"msg_id": 2, "label": "a"}],
            "cur_msg": [{"star_id": 1, "msg_id": 2}]})");
  OpenFromBook();
  Tap("BtnList");
  Tap("GridList/0");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  ASSERT_TRUE(IsOpen(UI_MESSAGE));
  EXPECT_THAT(Lines()[0], HasSubstr("那就早点休息，晚安。"));
  EXPECT_EQ(TextOf(UI_MESSAGE, "TxtInput"), "对话结束");
}

// A celebrity's whisper opened by its id alone, as the mailbox opens it, is hers: her name heads it and her lines carry
// her portrait; it offers no list and no rules of its own.
TEST_F(Whispers, ACelebritysWhisperOpenedByItsIdIsHerOwn) {
  constexpr int PEI = 5;
  files.AppendTo("/common/message/msg_list.csv", "9900,片场趣事,5,,1,assistant,,,,,,,,,\n");
  files.AppendTo("/common/message/message_content/assistant.csv", "9900,a,5,,,今天片场好热闹。,,,,\n");
  Enter(R"({"msg_list": [{"msg_id": 9900, "label": "a"}], "cur_msg": [{"star_id": 5, "msg_id": 9900}]})");
  const std::optional<StarContact> pei = game().Get<Star>().GetNpcContact(PEI);
  ASSERT_TRUE(pei);
  Open(UI_MESSAGE, {.nMsgId = 9900});
  ASSERT_TRUE(IsOpen(UI_MESSAGE));
  EXPECT_EQ(TextOf(UI_MESSAGE, "TxtName"), "裴景行");
  EXPECT_FALSE(At(UI_MESSAGE, "BtnList").IsVisible());
  EXPECT_FALSE(At(UI_MESSAGE, "BtnGuide").IsVisible());
  Wait({.seconds = 3});
  ASSERT_EQ(Lines().size(), 1u) << Screen();
  EXPECT_THAT(Lines()[0], HasSubstr("今天片场好热闹。"));
  EXPECT_THAT(Lines()[0], HasSubstr(pei->sPicture));
}

// Without a whisper of its own the star has nothing to say.
TEST_F(Whispers, AStarWithoutAWhisper) {
  Enter("{}");
  OpenFromBook();
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(TextOf(UI_MESSAGE, "TxtInput"), "对话结束");
}

// A greeting: the player's line at once, the star's reply once more than two seconds have passed since the opening,
// the reward once more than three have; until the reply the screen waits for it, and a close after it brings the
// reward at once.
TEST_F(Whispers, AGreetingIsAnsweredAfterTwoSecondsAndRewardedAfterThree) {
  files.Override("/common/message/gree_list.csv", "id,player_msg,star_msg\n1,早安，今天也要开心哦！,早安，想你了。\n");
  Enter("{}");
  const StarContact gu{
      .nStarId = GU, .sName = "顾言舟", .tbGreetReward = GreetReward{.nItemId = 4003, .nItemCount = 2}};
  // Opened on a whole second, so that the seconds since are exact.
  host.Wait(std::ceil(game().host.clock.GetProcessTime()) - game().host.clock.GetProcessTime());
  const auto since = [this, opened = game().host.clock.GetProcessTime()] {
    return game().host.clock.GetProcessTime() - opened;
  };
  ui().OpenWindow(UI_MESSAGE, {.tbStar = gu});
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_THAT(Lines()[0], HasSubstr("早安，今天也要开心哦！"));
  Tap("BtnInput");
  EXPECT_FALSE(At(UI_MESSAGE, "PnlSelect").IsVisible()) << "nothing to pick";
  Tap("BtnClose");
  EXPECT_EQ(TitledBox(host), Titled("提示", "请您耐心等待顾言舟的回话！"));
  CloseBox();
  ASSERT_TRUE(IsOpen(UI_MESSAGE));

  host.Wait(2 - since());
  EXPECT_EQ(Lines().size(), 1u) << "two seconds are not more than two";
  host.Wait(0.02);
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_THAT(Lines()[0], HasSubstr("早安，想你了。"));
  EXPECT_THAT(Lines()[1], HasSubstr("早安，今天也要开心哦！"));
  host.Wait(3 - since());
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  host.Wait(0.02);
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
  Tap("BtnOk");
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_MESSAGE));
  EXPECT_FALSE(IsOpen(UI_RECVREWARD)) << "given once";

  Open(UI_MESSAGE, {.tbStar = gu});
  Wait({.seconds = 2.5});
  EXPECT_EQ(Lines().size(), 2u);
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_MESSAGE));
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
}

// A star without a whisper of its own says so when its list is asked for, and no list opens.
TEST_F(Whispers, AStarWithoutWhispersHasNoList) {
  Enter("{}");
  Open(UI_MESSAGE, {.tbStar = StarContact{.nStarId = 5, .sName = "裴景行"}});
  ASSERT_TRUE(IsOpen(UI_MESSAGE)) << Screen();
  Tap("BtnList");
  EXPECT_FALSE(IsOpen(UI_MESSAGE_LIST));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(), "裴景行没有悄悄话跟您说！");
}

// The guide tells in five rules how kisses are had and spent on whispers.
TEST_F(Whispers, TheGuideTellsTheRules) {
  Enter("{}");
  OpenFromBook();
  Tap("BtnGuide");
  ASSERT_TRUE(IsOpen(UI_LESSONRULE));
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "悄悄话");
  EXPECT_THAT(At(UI_LESSONRULE, "TbvContent").Cells(),
              testing::ElementsAre("1. 每天在家中与老公“亲吻”，可获得道具“浓情之恋”（每天一次）。",
                                   "2. 在家中与老公“甜言蜜语”，也可获得道具“浓情之恋”（每天最多八次，次日8点刷新）。",
                                   "3. “浓情之恋”可以在历史记录中兑换专属悄悄话。",
                                   "4. 已经完成的悄悄话可以在历史记录中再次查看。",
                                   "5. 开始的悄悄话需要完成后才能开始下一个悄悄话。"));
}

// The list unlocks a whisper with kisses once the favour is high enough, and starts it after the running one ends.
TEST_F(Whispers, TheListUnlocksAndStarts) {
  Enter(R"({"msg_list": [{"msg_id": 1, "label": "a"}], "cur_msg": [{"star_id": 1, "msg_id": 1}]})", 3);
  OpenFromBook();
  Tap("BtnList");
  ASSERT_TRUE(IsOpen(UI_MESSAGE_LIST));
  EXPECT_TRUE(IsOpen(UI_MESSAGE)) << "the conversation stays beneath";
  EXPECT_EQ(TextOf(UI_MESSAGE_LIST, "TxtName"), "顾言舟的悄悄话");
  EXPECT_EQ(TextOf(UI_MESSAGE_LIST, "TxtItemCount"), "3");
  EXPECT_EQ(TextOf(UI_MESSAGE_LIST, "ImgItemImg"), game().Get<Item>().GetItemIcon(KISS_ITEM, 1));
  const std::vector<std::string> cells = At(UI_MESSAGE_LIST, "GridList").Cells(true);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_THAT(cells[0], HasSubstr("image/ui/msg/icon_msg_base_hl "));
  EXPECT_THAT(cells[1], HasSubstr("image/ui/msg/icon_msg_base ")) << "not yet owned";
  EXPECT_THAT(cells[1], testing::ContainsRegex("深夜食堂 .* 3( |$)")) << "its price in kisses";
  // The cost item's icon and the count under tags 4 and 5, for a whisper not owned alone.
  const auto priced = [this](int cell) {
    const std::map<int, std::string> parts = CellParts(At(UI_MESSAGE_LIST, "GridList"), cell);
    return parts.contains(4) || parts.contains(5);
  };
  EXPECT_FALSE(priced(0)) << "owned";
  EXPECT_TRUE(priced(1));
  for (const std::string& cell : cells) EXPECT_THAT(cell, Not(HasSubstr("notify_icon_style_2"))) << "none can start";
  // A touch that the host reports past the last cell asks nothing.
  ui().OnMessage({.message = host::HOST_MSG_GRD_TOUCHED,
                  .window = std::string(UI_MESSAGE_LIST.name),
                  .control = "GridList",
                  .id = Count(cells)});
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << Screen();

  Tap("GridList/1");
  EXPECT_EQ(TitledBox(host), Titled("提示", "确定用3个心语卡解锁“深夜食堂”吗？"));
  Tap("确定");
  ASSERT_TRUE(Thread(LATE_DINNER));
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(KISS_ITEM), 0);
  Wait({.seconds = 1});
  EXPECT_EQ(TextOf(UI_MESSAGE_LIST, "TxtItemCount"), "0") << "the kisses left count down in a second";
  EXPECT_EQ(TitledBox(host), Titled("提示", "您要现在开始“深夜食堂”吗？"));
  EXPECT_TRUE(CanTap("取消"));
  EXPECT_THAT(At(UI_MESSAGE_LIST, "GridList").Cells(true).at(1), HasSubstr("image/ui/msg/icon_msg_base_hl "))
      << "owned at once";
  EXPECT_FALSE(priced(1)) << "its price goes with the purchase";
  Tap("开始");
  EXPECT_EQ(TitledBox(host), Titled("提示", "请先完成“收工以后”!"));
  Tap("确定");
  Tap("GridList/1");
  EXPECT_EQ(BoxText(), "请先完成“收工以后”!") << "the bought one waits for the running one";
  Tap("确定");

  // Reading the running one again.
  Tap("GridList/0");
  EXPECT_TRUE(IsOpen(UI_MESSAGE));
  EXPECT_THAT(Lines()[0], HasSubstr("刚收工，你睡了吗？"));
}

// With the last whisper over, a bought one starts at once, or later from its own cell; either way it opens.
TEST_F(Whispers, ABoughtWhisperStartsWhenNoneRuns) {
  for (const char* answer : {"开始", "取消"}) {
    SCOPED_TRACE(answer);
    Enter(R"({"msg_list": [{"msg_id": 1, "label": "a|b1|c"}], "cur_msg": [{"star_id": 1, "msg_id": 1}]})", 3);
    OpenFromBook();
    Tap("BtnList");
    Tap("GridList/1");
    Tap("确定");
    EXPECT_EQ(TitledBox(host), Titled("提示", "您要现在开始“深夜食堂”吗？"));
    Tap(answer);
    if (std::string_view(answer) == "取消") {
      EXPECT_EQ(core().Get<core::Whisper>().GetCurMsg(GU)->msgId, AFTER_WORK);
      EXPECT_FALSE(IsOpen(UI_MSGBOX));
      Tap("GridList/1");
    }
    EXPECT_EQ(core().Get<core::Whisper>().GetCurMsg(GU)->msgId, LATE_DINNER);
    ASSERT_TRUE(IsOpen(UI_MESSAGE)) << Screen();
    EXPECT_FALSE(IsOpen(UI_MSGBOX)) << Screen();
    Settle();
    Wait({.seconds = 10});
    EXPECT_THAT(Lines()[0], HasSubstr("我新学了一道菜，想请你第一个尝。"));
  }
}

// A debug build can list, for the writers, every line that ends a touched whisper, each once.
TEST_F(Whispers, ADebugBuildLogsTheLinesThatEndATouchedWhisper) {
  host.config.debugBuild = true;
  host.config.debug.bCheckMsgEnd = true;
  Enter(R"({"msg_list": [{"msg_id": 1, "label": "a"}], "cur_msg": [{"star_id": 1, "msg_id": 1}]})", 3);
  OpenFromBook();
  Tap("BtnList");
  log.lines.clear();
  Tap("GridList/0");
  EXPECT_EQ(log.lines, std::vector<std::string>{"短信msg_id:1的所有可能结束语句如下：\nc 那就早点休息，晚安。\n"});
  log.lines.clear();
  Tap("BtnList");
  Tap("GridList/1");
  EXPECT_EQ(log.lines, std::vector<std::string>{"短信msg_id:2的所有可能结束语句如下：\nc 一言为定。\n"});
}

// The history button tells of what waits in the list, as the book's whisper button does: a new whisper not yet seen,
// until the list has shown it, or a whisper that can be started now.
TEST_F(Whispers, TheHistoryButtonMarksANewWhisperUntilTheListShowsIt) {
  Enter(R"({"msg_list": [{"msg_id": 1, "label": "a"}], "cur_msg": [{"star_id": 1, "msg_id": 1}]})");
  OpenFromBook();
  EXPECT_EQ(ListMark(), "image/ui/common/remind_new_icon") << "深夜食堂 is new";
  Tap("BtnList");
  Tap("BtnClose");
  ASSERT_FALSE(IsOpen(UI_MESSAGE_LIST));
  Settle();
  EXPECT_EQ(ListMark(), "");
}

TEST_F(Whispers, TheHistoryButtonMarksAWhisperThatCanStart) {
  Enter(R"({"msg_list": [{"msg_id": 1, "label": "a|b1|c"}, {"msg_id": 2, "label": ""}],
            "cur_msg": [{"star_id": 1, "msg_id": 1}]})");
  OpenFromBook();
  EXPECT_EQ(ListMark(), "image/ui/common/notify_icon_style_2") << "收工以后 is over and 深夜食堂 waits to start";
}

// A greeting has no list: neither its button nor a mark shows, though a whisper of the star waits to start.
TEST_F(Whispers, AGreetingMarksNoList) {
  Enter(R"({"msg_list": [{"msg_id": 1, "label": "a|b1|c"}, {"msg_id": 2, "label": ""}],
            "cur_msg": [{"star_id": 1, "msg_id": 1}]})");
  Open(UI_MESSAGE, {.tbStar = StarContact{.nStarId = GU, .sName = "顾言舟", .tbGreetReward = GreetReward{}}});
  EXPECT_FALSE(At(UI_MESSAGE, "BtnList").IsVisible());
  EXPECT_EQ(ListMark(), "");
  Wait({.seconds = 4});
  EXPECT_EQ(ListMark(), "") << "nor later";
}

// Too little favour for a whisper is told before anything is spent.
TEST_F(Whispers, FavourAndKissesAreCheckedFirst) {
  // 深夜食堂 needs three hearts and three kisses.
  const struct {
    int favor;
    int kisses;
    const char* box;
  } cases[] = {
      {2, 5, "您与顾言舟好感等级未达到2星，无法解锁“深夜食堂”！"},
      {3, 2, "心语卡数量不足，无法解锁“深夜食堂”！"},
  };
  for (const auto& [favor, kisses, box] : cases) {
    SCOPED_TRACE(box);
    Value save = PastGuideSave(Text(R"({"item": {"inventory": [{"id": 4003, "count": )", kisses, "}]}}"));
    save.AsRecord()->Set("star", Json(Text(R"({"list": [{"id": 1, "favor": 20, "favor_lv": )", favor, R"(,
                                                    "active_time": {"week": 2922, "msec": 266400000},
                                                    "check": {"week": 2922, "msec": 266400000}}]})")));
    Login(save);
    Wait({.seconds = 5});
    ui().CloseOtherWindow();
    Open(UI_MESSAGE_LIST, {.tbStar = {.nStarId = GU, .sName = "顾言舟"}});
    Tap("GridList/1");
    Tap("确定");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
    EXPECT_EQ(BoxText(), box);
    EXPECT_EQ(core().Get<core::Me>().GetItemCount(KISS_ITEM), kisses);
    EXPECT_FALSE(Thread(LATE_DINNER));
  }
}

// A whisper that a task delivered, from an NPC: no list, no help.
TEST_F(Whispers, ATaskWhisperFromAnNpc) {
  Enter(R"({"msg_list": [{"msg_id": 101, "label": ""}]})");
  Open(UI_MESSAGE, {.nMsgId = 101});
  EXPECT_EQ(TextOf(UI_MESSAGE, "TxtName"), "助理阿乐");
  EXPECT_FALSE(At(UI_MESSAGE, "BtnList").IsVisible());
  EXPECT_FALSE(At(UI_MESSAGE, "BtnGuide").IsVisible());
  Wait({.seconds = 10});
  EXPECT_EQ(Thread(101)->tbLabel, (std::vector<std::string>{"a"}));
}

// A task whisper that has ended asks to be deleted from the mailbox, and goes from its page.
TEST_F(Whispers, AnEndedTaskWhisperIsDeletedFromTheMailbox) {
  Value save = PastGuideSave(
      R"({"message": {"msg_list": [{"msg_id": 101, "label": "gone"}]}, "task": {"message_list": [{"id": 101}]}})");
  save.AsRecord()->Set("star", TestJson("saves/star.json"));
  EnterGame(save);
  game().Get<Msg>().RefreshMsg();
  Settle();
  Open(UI_MSG);
  Tap("PageMsg/4");
  ASSERT_EQ(At(UI_MSG, "TbvMessageMsgList").Cells().size(), 1u);
  Tap("TbvMessageMsgList/0");
  EXPECT_EQ(TitledBox(host), Titled("提示", "该条短信已经没有内容了，你是否要删除该条消息？"));
  Tap("删除");
  EXPECT_FALSE(core().Get<core::Me>().GetTaskMessageMsg().contains(101));
  EXPECT_THAT(At(UI_MSG, "TbvMessageMsgList").Cells(), testing::IsEmpty());
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class HomeWhispers : public Whispers {
 protected:
  void EnterHome() {
    Value save = PastGuideSave(R"({"scene": "sh_home"})");
    Value stars = TestJson("saves/star.json");
    List list = *stars["list"].AsList();
    list[0].AsRecord()->Set("care", Json(R"({"week": 2921, "msec": 0})"));
    stars.AsRecord()->Set("list", list);
    save.AsRecord()->Set("star", stars);
    EnterGame(save);
  }
};

// The care goes to the server at once, and the waiting cover stands until its answer comes.
TEST_F(HomeWhispers, TheCareWaitsForItsAnswer) {
  EnterHome();
  host.link.lag = 3;
  Tap("npc/4001");
  EXPECT_TRUE(IsOpen(UI_WAITING)) << Screen();
  host.link.lag = 0;
  Wait({.seconds = 4});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_THAT(Sent("care_star"), testing::SizeIs(1));
}

// At home the spouse is cared for, kissed for the day's kiss item, sweet-talked in a greeting whisper, and divorced.
TEST_F(HomeWhispers, CareKissSweetTalkAndDivorce) {
  EnterHome();
  Tap("npc/4001");
  Settle();
  EXPECT_GT(core().Get<core::Me>().GetPlayerDropReward(core::PLAYER_DROP_ENERGY).amount, 0) << "the care drops energy";
  if (CanTap("确定")) Tap("确定");
  if (IsOpen(UI_RECVREWARD)) Tap("BtnOk");
  Tap("drops");

  Tap("npc/4001");
  Tap("亲吻");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << Screen();
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(KISS_ITEM), 1);
  Tap("BtnOk");

  Tap("npc/4001");
  Tap("甜言蜜语");
  ASSERT_TRUE(IsOpen(UI_MESSAGE)) << Screen();
  ASSERT_EQ(Lines().size(), 1u);
  // One of the greetings: her line at once, and the spouse's answer of the same row later.
  const std::map<std::string, std::string> greetings{{"早安，今天也要开心哦！", "早安，想你了。"},
                                                     {"晚上一起吃饭吧？", "好啊，我来订位子。"}};
  const auto* greeting = FindIf(greetings, [&](const auto& row) { return HasText(Lines()[0], row.first); });
  ASSERT_TRUE(greeting) << Lines()[0];
  EXPECT_FALSE(At(UI_MESSAGE, "BtnList").IsVisible());
  Tap("BtnClose");
  EXPECT_THAT(BoxText(), HasSubstr("请您耐心等待顾言舟的回话！"));
  Tap("确定");
  Wait({.seconds = 2.5});
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_THAT(Lines()[0], HasSubstr(greeting->second));
  EXPECT_THAT(Lines()[1], HasSubstr(greeting->first));
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  Wait({.seconds = 1});
  EXPECT_TRUE(IsOpen(UI_RECVREWARD)) << "the greeting's reward after three seconds";
  Tap("BtnOk");
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_MESSAGE));
  EXPECT_FALSE(IsOpen(UI_RECVREWARD)) << "never twice";

  Tap("npc/4001");
  Tap("离婚");
  Tap("离婚");
  Settle();
  EXPECT_FALSE(core().Get<core::Me>().GetMarriedStar());
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// In the weeks of an activity, the star's whisper button shows the activity's single line and starts its thread.
class ActivityWhispers : public Journey {
 protected:
  ActivityWhispers() : Journey({.now = TimeStamp{2927, 0}}) {}
};

TEST_F(ActivityWhispers, TheActivityLineComesFirst) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("star", TestJson("saves/star.json"));
  EnterGame(save);
  ASSERT_TRUE(game().Get<Star>().CheckActivityStarMsg());
  Open(UI_MESSAGE, {.tbStar = StarContact{.nStarId = 1, .sName = "顾言舟", .nNpcId = 4001}});
  const std::vector<std::string> lines = At(UI_MESSAGE, "TbvChatList").Cells(true);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], HasSubstr("情人节快乐！今晚我在老地方等你。"));
  EXPECT_TRUE(core().Get<core::Me>().GetStarMsg(901001)) << "the activity whisper's thread is started";
  EXPECT_FALSE(game().Get<Star>().CheckActivityStarMsg());
}

// Without a spouse the activity whisper comes from its own star while she is a contact, and from star 64 while she is
// locked.
TEST_F(ActivityWhispers, ItsSenderWithoutASpouse) {
  for (const auto& [locked, sender] : {std::pair{false, 1}, std::pair{true, 64}}) {
    Value save = PastGuideSave();
    save.AsRecord()->Set(
        "star", Json(Text(R"({"list": [{"id": 1, "favor": 30, "favor_lv": 2, "locked": )", locked ? "true" : "false",
                          R"(, "active_time": {"week": 2922, "msec": 266000000},
                                                "check": {"week": 2922, "msec": 266000000}}]})")));
    EnterGame(save);
    const std::optional<WaitingActivityWhispers> waiting = game().Get<Star>().CheckActivityStarMsg();
    ASSERT_TRUE(waiting) << locked;
    EXPECT_EQ(waiting->first.star_id, sender) << locked;
    EXPECT_EQ(waiting->stars, std::set<int>{sender}) << locked;
    // The whisper button of that sender alone tells of it.
    EXPECT_TRUE(game().Get<Star>().CheckActivityStarMsg(sender)) << locked;
    EXPECT_FALSE(game().Get<Star>().CheckActivityStarMsg(sender == 1 ? 64 : 1)) << locked;
  }
}

}  // namespace
}  // namespace perlan::client
