#include "client/chat/chat.h"
#include "client/chat/windows.h"
#include "client/msg/windows.h"
#include "core/player/chat_protocol.h"
#include "core/player/player.h"
#include "core/player/profile_protocol.h"
#include "support/client/journey.h"
#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

constexpr char PEER[] = "001002";  // a player who doesn't answer by herself

class MessageChatWindow : public Journey {
 protected:
  void SetUp() override { server.AddPlayer(PEER, RichSave(R"({"name": "陈安娜"})")); }
  void Hear(const std::string& line) {
    Receive(core::message::RECV_CHAT, {{PEER, {.name = "陈安娜", .list = {{.msg = line, .time = game().Now()}}}}});
  }
  void Say(std::string_view text) {
    Tap("BtnInput");
    Type(text);
    Tap("BtnSend");
  }
  std::string Row(int row) { return At(UI_MESSAGECHAT, "TbvChatList").Cells().at(row); }
};

TEST_F(MessageChatWindow, ShowsTheNewestLineFirstAndSendsWhatWasTypedWithoutLineBreaks) {
  Login(PastGuideSave());
  Hear("第一句");
  Hear("第二句");
  Open(UI_MESSAGECHAT, {.sAccount = PEER, .sName = "陈安娜"});
  EXPECT_EQ(TextOf(UI_MESSAGECHAT, "TxtName"), "陈安娜");
  EXPECT_THAT(Row(0), HasSubstr("第二句"));
  EXPECT_THAT(Row(1), HasSubstr("第一句"));

  Say("你好\n呀");
  EXPECT_EQ(Sent("send_chat"), List{Json(R"({"account": "001002", "msg": "你好呀"})")});
  EXPECT_THAT(Row(0), HasSubstr("你好呀"));
  EXPECT_EQ(TextOf(UI_MESSAGECHAT, "TxtInput"), "");

  // Blanks send nothing; the box takes no more than a line may hold.
  Say("   ");
  Say(std::string(core::CHANNEL_MSG_MAX_CHARS + 1, 'a'));
  const List sent = Sent("send_chat");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1]["msg"], Value(std::string(core::CHANNEL_MSG_MAX_CHARS, 'a')));
  EXPECT_EQ(game().Get<Chat>().GetChatInfoByAccount(PEER).size(), 4u);
}

TEST_F(MessageChatWindow, FromTheMailboxALineThatComesIsShownAtOnceAndCountsAsRead) {
  Login(PastGuideSave());
  Hear("在吗");
  Tap("BtnMsgNotify");
  Tap("TbvChatMsgList/0");
  ASSERT_TRUE(IsOpen(UI_MESSAGECHAT));
  EXPECT_FALSE(IsOpen(UI_MSG));
  Hear("人呢");
  EXPECT_THAT(Row(0), HasSubstr("人呢"));
  EXPECT_EQ(At(UI_MESSAGECHAT, "TbvChatList").Content(), "0") << "the list shows the newest line";
  EXPECT_EQ(game().Get<Chat>().GetUnreadChatCount(), 0);
  Tap("BtnClose");
  EXPECT_TRUE(IsOpen(UI_MSG)) << "the mailbox comes back";
  Hear("好吧");
  EXPECT_EQ(game().Get<Chat>().GetUnreadChatCount(), 1) << "no longer the current peer";
}

// Until the peer's profile is in, her lines show rank 1 and the default bubble without a frame; then they are drawn
// again with her rank, frame and bubble style. The player's own lines keep the player's own style.
TEST_F(MessageChatWindow, ThePeersLinesTakeHerRankFrameAndBubbleOnceHerProfileIsIn) {
  Login(PastGuideSave());
  bool asked = false;
  server.On(core::action::ACCOUNT_PROFILE, [&](const std::string&) { asked = true; });
  Hear("你好");
  Open(UI_MESSAGECHAT, {.sAccount = PEER, .sName = "陈安娜"});
  ASSERT_TRUE(asked);
  const auto drawn = [&](int row) { return At(UI_MESSAGECHAT, "TbvChatList").Cells(true).at(row); };
  EXPECT_THAT(drawn(0), AllOf(HasSubstr("round_rank_1_size_3"), HasSubstr("player_rank_1_size_2"),
                              HasSubstr("pop_plain_left"), Not(HasSubstr("frame_starlight"))));

  constexpr Number FAME = 700;
  const int rank = core().Get<core::Player>().FameToRank(FAME).rank;
  ASSERT_GT(rank, 1);
  server.Send(core::message::ACCOUNT_PROFILE, core::PlayerProfile{.fame = FAME, .photo_frame = 2, .chat_pop = 2});
  Settle();
  EXPECT_THAT(drawn(0), AllOf(HasSubstr(Text("round_rank_", rank, "_size_3")), HasSubstr(Text("player_rank_", rank)),
                              HasSubstr("pop_daisy "), HasSubstr("pop_daisy_adorn"), HasSubstr("frame_starlight")));
  Say("你好呀");
  EXPECT_THAT(drawn(0), AllOf(HasSubstr("pop_plain_right"), Not(HasSubstr("pop_daisy"))));
}

// The peer's portrait shows the placeholder under the loading mark while it is on its way; then the picture alone,
// or after a failed download the placeholder alone.
TEST_F(MessageChatWindow, ThePeersPortraitShowsItsLoadingThenThePictureOrThePlaceholder) {
  constexpr char KEEN[] = "200001";  // a sample player with a portrait in her album
  constexpr int PORTRAIT = 1;
  constexpr int LOADING = 2;
  Login(PastGuideSave());
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails);
    Receive(core::message::RECV_CHAT, {{KEEN, {.name = "林小鹿", .list = {{.msg = "嗨", .time = game().Now()}}}}});
    host.web.ScriptOnce(Text(KEEN, "-1-"), {.status = fails ? host::KV_HTTP_NOT_FOUND : host::KV_HTTP_OK, .delay = 20});
    Open(UI_MESSAGECHAT, {.sAccount = KEEN, .sName = "林小鹿"});
    Settle();
    const standin::Control& list = At(UI_MESSAGECHAT, "TbvChatList");
    EXPECT_EQ(list.Layer(0, PORTRAIT).Picture(), "image/ui/player/base_pic_size_3");
    EXPECT_EQ(list.Layer(0, LOADING).Picture(), "image/ui/common/network_connect_size_3");
    Wait({.seconds = 21});
    if (fails) {
      EXPECT_EQ(list.Layer(0, PORTRAIT).Picture(), "image/ui/player/base_pic_size_3");
    } else {
      EXPECT_THAT(list.Layer(0, PORTRAIT).Picture(), HasSubstr(Text("/album/", KEEN, "-1-")));
    }
    EXPECT_EQ(list.Layer(0, LOADING).Picture(), "");
    ui().CloseWindow(UI_MESSAGECHAT);
  }
}

// A line that comes while the player looks at older ones brings the list back to the top, where it shows.
TEST_F(MessageChatWindow, ALineThatComesScrollsBackToTheNewest) {
  Login(PastGuideSave());
  for (int line = 1; line <= 6; ++line) Hear(Text("第", line, "句"));
  Open(UI_MESSAGECHAT, {.sAccount = PEER, .sName = "陈安娜"});
  const standin::Control& list = At(UI_MESSAGECHAT, "TbvChatList");
  auto* scrolled = dynamic_cast<host::CellsWidget*>(const_cast<standin::Control*>(&list));
  ASSERT_TRUE(scrolled);
  scrolled->ScrollTo(4);
  ASSERT_EQ(list.Content(), "4");
  Hear("最新的一句");
  Settle();
  EXPECT_EQ(list.Content(), "0");
  EXPECT_THAT(Row(0), HasSubstr("最新的一句"));
}

// The two portraits are asked for one after the other, the player's own first, whoever said the newest line.
TEST_F(MessageChatWindow, TheOwnPortraitIsAskedForBeforeThePeers) {
  Login(PastGuideSave());
  Hear("在吗");
  Settle();
  const size_t before = Sent("query_portrait").size();
  Open(UI_MESSAGECHAT, {.sAccount = PEER, .sName = "陈安娜"});
  Settle();
  const List asked = Sent("query_portrait");
  ASSERT_EQ(asked.size(), before + 2) << Screen();
  EXPECT_EQ(asked[before], Value(ACCOUNT));
  EXPECT_EQ(asked[before + 1], Value(PEER));
}

// Each line shows how long ago it came above its words, which are drawn in the chat's brown; the player's own lines
// keep to the right, the peer's to the left.
TEST_F(MessageChatWindow, EachLineShowsItsTimeAboveItsWords) {
  constexpr int TIME = 10;
  constexpr int WORDS = 11;
  Login(PastGuideSave());
  Hear("第一句");
  Wait({.seconds = 120});
  Open(UI_MESSAGECHAT, {.sAccount = PEER, .sName = "陈安娜"});
  Say("你好");
  const standin::Control& list = At(UI_MESSAGECHAT, "TbvChatList");
  const auto align = [&](int row, int tag) {
    const auto* text = std::get_if<host::CellText>(list.Layer(row, tag).object.get());
    return text ? std::optional(text->style.align) : std::nullopt;
  };
  for (const auto& [row, time, words, side] :
       {std::tuple{0, "1秒前", "你好", host::Align::RIGHT}, {1, "2分钟前", "第一句", host::Align::LEFT}}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(list.Layer(row, TIME).Words(), time);
    EXPECT_EQ(list.Layer(row, WORDS).Words(), words);
    EXPECT_EQ(list.Layer(row, WORDS).Colour(), "#87442B");
    EXPECT_EQ(align(row, TIME), side);
    EXPECT_EQ(align(row, WORDS), side);
  }
}

TEST_F(MessageChatWindow, TheHistoryIsThereAfterALogin) {
  Login(PastGuideSave());
  Open(UI_MESSAGECHAT, {.sAccount = PEER, .sName = "陈安娜"});
  Say("明天见");
  Relogin();
  Open(UI_MESSAGECHAT, {.sAccount = PEER, .sName = "陈安娜"});
  EXPECT_THAT(Row(0), HasSubstr("明天见"));
}

}  // namespace

WINDOW_ROWS(PrivateChat, Row(UI_MESSAGECHAT, {.sAccount = "200001", .sName = "林小鹿"}),
            // Two lines heard before the screen opens, the newest first.
            RowOpenedBy(UI_MESSAGECHAT, "Heard", [](EveryWindow& test) {
              test.Login(PastGuideSave());
              for (const char* line : {"在吗", "明天一起去外滩吧"}) {
                test.Receive(core::message::RECV_CHAT,
                             {{"200001", {.name = "林小鹿", .list = {{.msg = line, .time = test.game().Now()}}}}});
              }
              test.game().Get<Ui>().CloseOtherWindow();
              test.Open(UI_MESSAGECHAT, {.sAccount = "200001", .sName = "林小鹿"});
            }));

}  // namespace perlan::client
