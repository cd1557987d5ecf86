#include "client/chat/chat.h"
#include "client/msg/msg.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "support/client/journey.h"
#include "support/client/two_players.h"

namespace perlan::client {
namespace {

// The batch test relies on this account sorting between 073001 and 073003.
constexpr char PEER[] = "073002";  // nobody who would answer

// Every helper works on the fixture's own player except File and Saved, which take a whole key and
// so can read another account's folder too.
class PrivateChat : public Journey {
 protected:
  // Looked up at each call, so that no test has to hold a Chat across a relogin.
  Chat& chat() { return game().Get<Chat>(); }
  std::optional<std::string> File(std::string_view key) const { return host.files.GetSave(key); }
  // A missing file gives a null Value, so a caller that goes straight on to AsList() needs the
  // file to be there.
  Value Saved(std::string_view key) const {
    const std::optional<std::string> text = File(key);
    return text ? Json(*text) : Value();
  }
  // Lines from one sender, a second apart, ending now.
  void Hear(const std::string& account, const std::string& name, const std::vector<std::string>& lines) {
    core::ChatLines sent{.name = name};
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // For two lines the offsets are -2 and -1 seconds, so times rise in list order. The unsigned
      // difference is at least 1 and becomes a Number before the minus sign, as negating it
      // unsigned would wrap round.
      sent.list.push_back(
          {.msg = lines[i], .time = Time::AddTime(game().Now(), {.seconds = -Number(lines.size() - i)})});
    }
    Receive(core::message::RECV_CHAT, {{account, sent}});
  }
};

TEST_F(PrivateChat, LinesSentAndHeardAreKeptOnThePhoneAcrossALogin) {
  Login();
  EXPECT_TRUE(chat().SendChat(PEER, "陈安娜", "你是笨蛋吗"));
  // The line is masked before it leaves the phone, with one asterisk for each character, not each
  // byte: two characters become "**".
  EXPECT_EQ(Sent("send_chat"), List{Json(R"({"account": "073002", "msg": "你是**吗"})")});
  EXPECT_TRUE(chat().GetChatFreshFlag(PEER));
  EXPECT_FALSE(chat().GetChatFreshFlag(PEER)) << "handed out once";
  Hear(PEER, "陈安娜", {"不是", "你好"});
  // The history holds three lines but the player's own is not counted as unread.
  EXPECT_EQ(chat().GetUnreadChatCount(), 2);
  ASSERT_EQ(chat().GetChatInfoByAccount(PEER).size(), 3u);
  EXPECT_TRUE(chat().GetChatInfoByAccount(PEER).front().post);
  EXPECT_EQ(chat().GetChatInfoByAccount(PEER).back().msg, "你好");
  const ChatUserEntry& entry = chat().GetChatUserList().at(PEER);
  EXPECT_EQ(entry.msg, "你好");
  EXPECT_EQ(entry.unread, 2);
  // The mailbox's chat page follows the list.
  ASSERT_EQ(game().Get<Msg>().GetPageInfo().at(core::MSG_PAGE_TYPE_CHAT).chats.size(), 1u);
  EXPECT_EQ(game().Get<Msg>().GetPageInfo().at(core::MSG_PAGE_TYPE_CHAT).chats[0].nUnread, 2);
  EXPECT_EQ(Saved(Text(ACCOUNT, "/chat/", PEER, ".json")).AsList()->size(), 3u);

  // From here the counts and lines come from the files, so this checks reading as well as writing.
  Relogin();
  EXPECT_EQ(chat().GetUnreadChatCount(), 2);
  EXPECT_EQ(chat().GetChatInfoByAccount(PEER).size(), 3u);
  // Besides clearing the count, this makes PEER the conversation being read, which is why the next
  // heard line leaves the count at 0.
  chat().ReadChat(PEER);
  EXPECT_EQ(chat().GetUnreadChatCount(), 0);
  // The peer being read adds no unread lines, though the window learns of them.
  Hear(PEER, "陈安娜", {"在吗"});
  EXPECT_EQ(chat().GetUnreadChatCount(), 0);
  EXPECT_TRUE(chat().GetChatFreshFlag(PEER));
  // Nobody is being read any more; without this the next line would not count either.
  chat().SetCurrentChatUser({});
  Hear(PEER, "陈安娜", {"人呢"});
  // One and not two: the line heard while the conversation was open is not counted afterwards.
  EXPECT_EQ(chat().GetUnreadChatCount(), 1);
  // A heard line is masked as it comes: in the history, its file and the mailbox's chat page.
  Hear(PEER, "陈安娜", {"你才笨蛋"});
  EXPECT_EQ(chat().GetChatInfoByAccount(PEER).back().msg, "你才**");
  EXPECT_EQ(Saved(Text(ACCOUNT, "/chat/", PEER, ".json")).AsList()->back()["msg"], Value("你才**"));
  EXPECT_EQ(game().Get<Msg>().GetPageInfo().at(core::MSG_PAGE_TYPE_CHAT).chats.at(0).sMsg, "你才**");
}

TEST_F(PrivateChat, ARefusedLineChangesNothing) {
  Login();
  EXPECT_FALSE(chat().SendChat(PEER, "陈安娜", "   "));
  // One character over the limit. The letter takes a single byte, so the length is the same
  // counted in bytes or in characters.
  EXPECT_FALSE(chat().SendChat(PEER, "陈安娜", std::string(core::CHANNEL_MSG_MAX_CHARS + 1, 'a')));
  EXPECT_TRUE(chat().GetChatInfoByAccount(PEER).empty());
  EXPECT_TRUE(chat().GetChatUserList().empty());
  // A refusal must not even create the list's file, which a write of an empty list would do.
  EXPECT_FALSE(File(Text(ACCOUNT, "/chat/chatuser.lst")));
  EXPECT_TRUE(Sent("send_chat").empty());
}

TEST_F(PrivateChat, AHistoryFileKeepsTheNewestFiveHundredLines) {
  Login();
  std::vector<std::string> lines;
  for (int i = 1; i <= 500; ++i) lines.push_back(Text("第", i, "句"));
  // Exactly the limit, so nothing is dropped yet; the one line that follows is what pushes the
  // oldest out.
  Hear(PEER, "陈安娜", lines);
  EXPECT_EQ(Saved(Text(ACCOUNT, "/chat/", PEER, ".json")).AsList()->size(), 500u);
  Hear(PEER, "陈安娜", {"第501句"});
  const Value saved = Saved(Text(ACCOUNT, "/chat/", PEER, ".json"));
  ASSERT_EQ(saved.AsList()->size(), 500u);
  EXPECT_EQ(saved.AsList()->front()["msg"], Value("第2句"));
  EXPECT_EQ(chat().GetChatInfoByAccount(PEER).size(), 501u) << "the screen shows all until logout";
  Relogin();
  // The longer live history is gone with the logout, and the new one is what the file held.
  EXPECT_EQ(chat().GetChatInfoByAccount(PEER).size(), 500u);
}

// The file is what the newest lines of the live history encode to, whatever way they came: heard, sent, read from the
// file at a login, or emptied for a muted peer.
TEST_F(PrivateChat, AHistoryFileFollowsTheNewestLinesAtEveryStep) {
  Login();
  const std::string key = Text(ACCOUNT, "/chat/", PEER, ".json");
  // Reads the file anew at each call. It dereferences without a check, so the file must exist and
  // each line must have a text.
  const auto savedMsgs = [&] {
    const Value saved = Saved(key);
    std::vector<std::string> msgs;
    for (const Value& line : *saved.AsList()) msgs.push_back(*line["msg"].AsText());
    return msgs;
  };
  // Builds the expected file from the live history without using the encoder for whole lines, so a
  // fault there can't hide on both sides of the comparison.
  const auto fileMatchesTheNewestLines = [&] {
    const std::vector<ChatLine>& lines = chat().GetChatInfoByAccount(PEER);
    List newest;
    // The test also avoids unsigned wrap here: a history of 500 or fewer starts at 0, while one of
    // 603 starts at index 103.
    for (std::size_t n = lines.size() > 500 ? lines.size() - 500 : 0; n < lines.size(); ++n) {
      // A heard line is saved without a "post" field, not with false, and the null stands for
      // that.
      newest.push_back(Record{
          {"msg", lines[n].msg}, {"post", lines[n].post ? Value(true) : Value()}, {"time", Encode(lines[n].time)}});
    }
    return Saved(key) == Value(newest);
  };
  Hear(PEER, "陈安娜", {"早", "你是笨蛋"});
  EXPECT_EQ(savedMsgs(), (std::vector<std::string>{"早", "你是**"}));
  ASSERT_TRUE(chat().SendChat(PEER, "陈安娜", "不是"));
  EXPECT_EQ(savedMsgs(), (std::vector<std::string>{"早", "你是**", "不是"}));
  EXPECT_TRUE(fileMatchesTheNewestLines());

  std::vector<std::string> many;
  for (int i = 1; i <= 600; ++i) many.push_back(Text("第", i, "句"));
  Hear(PEER, "陈安娜", many);
  EXPECT_EQ(savedMsgs().size(), 500u);
  // Three earlier lines and these 600 make 603, so the first 103 fall out: the three and numbers 1
  // to 100.
  EXPECT_EQ(savedMsgs().front(), "第101句");
  EXPECT_TRUE(fileMatchesTheNewestLines());
  ASSERT_TRUE(chat().SendChat(PEER, "陈安娜", "好多"));
  EXPECT_EQ(savedMsgs().front(), "第102句");
  EXPECT_EQ(savedMsgs().back(), "好多");
  EXPECT_TRUE(fileMatchesTheNewestLines());

  Relogin();
  Hear(PEER, "陈安娜", {"在吗"});
  // The login left 500 live lines, from number 102 to the sent one. The new line makes 501, so
  // number 102 falls out although the live history is now far shorter than before.
  EXPECT_EQ(savedMsgs().front(), "第103句");
  EXPECT_EQ(savedMsgs().back(), "在吗");
  EXPECT_TRUE(fileMatchesTheNewestLines());

  // A black-listed peer's history is emptied as it is opened; what comes once she is off the list starts the file
  // again.
  OnBoth([](core::Core& rules) { rules.Get<core::Me>().AddBlack(PEER); });
  // Opening the conversation is what empties it, so this call is a step as well as a check and
  // must come before the peer leaves the black list.
  EXPECT_TRUE(chat().GetChatInfoByAccount(PEER).empty());
  OnBoth([](core::Core& rules) { rules.Get<core::Me>().DelBlack(PEER); });
  Hear(PEER, "陈安娜", {"又是我"});
  EXPECT_EQ(savedMsgs(), std::vector<std::string>{"又是我"});
  EXPECT_TRUE(fileMatchesTheNewestLines());
}

// The list's file holds every conversation as the list shows it, whatever changed it: lines heard and sent, a
// conversation read or deleted, a login that read the file, a peer black-listed.
TEST_F(PrivateChat, TheConversationListFileFollowsTheListAtEveryStep) {
  Login();
  const std::string key = Text(ACCOUNT, "/chat/chatuser.lst");
  // Compares the whole file, so an entry left over or lost shows up as well as a wrong field.
  const auto fileMatchesTheList = [&] { return Saved(key) == Encode(chat().GetChatUserList()); };
  Hear(PEER, "陈安娜", {"早", "你是笨蛋"});
  EXPECT_EQ(Saved(key)[PEER]["msg"], Value("你是**"));
  EXPECT_EQ(Saved(key)[PEER]["unread"], Value(2));
  // The frame is set before 073001 has a conversation; it must wait and reach the file with the
  // entry that the next line creates.
  chat().SetPhotoFrame("073001", 7, game().Now());
  Hear("073001", "林小鹿", {"嗨"});
  EXPECT_EQ(Saved(key)["073001"]["photo_frame"], Value(7));
  EXPECT_TRUE(fileMatchesTheList());
  chat().ReadChat(PEER);
  EXPECT_EQ(Saved(key)[PEER]["unread"], Value(0));
  EXPECT_TRUE(fileMatchesTheList());
  ASSERT_TRUE(chat().SendChat("073003", "前辈", "你好"));
  EXPECT_EQ(Saved(key)["073003"]["msg"], Value("你好"));
  EXPECT_TRUE(fileMatchesTheList());
  chat().DeleteChat("073001");
  EXPECT_TRUE(Saved(key)["073001"].IsNull());
  EXPECT_TRUE(fileMatchesTheList());

  Relogin();
  // Makes sure PEER is not the one being read, so that the next line counts as unread.
  chat().SetCurrentChatUser({});
  Hear(PEER, "陈安娜", {"又来了"});
  EXPECT_EQ(Saved(key)[PEER]["msg"], Value("又来了"));
  EXPECT_EQ(Saved(key)[PEER]["unread"], Value(1));
  // An entry that came from the file and was not touched since must survive the write caused by
  // another peer's line.
  EXPECT_EQ(Saved(key)["073003"]["msg"], Value("你好"));
  EXPECT_TRUE(fileMatchesTheList());
  OnBoth([](core::Core& rules) { rules.Get<core::Me>().AddBlack("073003"); });
  // PEER alone is left, 073001 having been deleted before the relogin.
  EXPECT_EQ(chat().GetChatUserList().size(), 1u);
  EXPECT_TRUE(Saved(key)["073003"].IsNull());
  EXPECT_TRUE(fileMatchesTheList());
}

// Lines that waited come in one message from many senders: each conversation ends as if its sender's lines had come
// alone, and the list's file holds them all.
TEST_F(PrivateChat, ABatchOfSendersIsKeptAsEachWouldBeAlone) {
  Login();
  Hear(PEER, "陈安娜", {"早", "在吗"});
  ASSERT_TRUE(chat().SendChat("073003", "前辈", "你好"));
  // Makes 073003 the conversation being read, so its line in the batch adds nothing to the unread
  // count.
  chat().ReadChat("073003");
  const TimeStamp now = game().Now();
  const TimeStamp before = Time::AddTime(now, {.minutes = -5});
  // Each sender tries a different case: a new peer with two lines, a known one under a changed
  // name, the one being read, and one with no lines, who must get no entry, file or fresh flag.
  Receive(core::message::RECV_CHAT, {{"073001", {.name = "林小鹿", .list = {{"嗨", before}, {"你是笨蛋", now}}}},
                                     {PEER, {.name = "安娜", .list = {{"人呢", before}}}},
                                     {"073003", {.name = "前辈", .list = {{"收到", now}}}},
                                     {"073004", {.name = "路人", .list = {}}}});
  const auto stamp = [](TimeStamp time) { return Text(R"({"msec": )", time.msec, R"(, "week": )", time.week, "}"); };
  EXPECT_EQ(Saved(Text(ACCOUNT, "/chat/chatuser.lst")),
            Json(Text(R"({"073001": {"msg": "你是**", "name": "林小鹿", "time": )", stamp(now), R"(, "unread": 2},
                          "073002": {"msg": "人呢", "name": "安娜", "time": )",
                      stamp(before), R"(, "unread": 3},
                          "073003": {"msg": "收到", "name": "前辈", "time": )",
                      stamp(now), R"(, "unread": 0}})")));
  // Two from 073001, three from PEER (two earlier and one in the batch) and none from 073003.
  EXPECT_EQ(chat().GetUnreadChatCount(), 5);
  const auto msgs = [&](const std::string& account) {
    const Value saved = Saved(Text(ACCOUNT, "/chat/", account, ".json"));
    std::vector<std::string> kept;
    for (const Value& line : *saved.AsList()) kept.push_back(*line["msg"].AsText());
    return kept;
  };
  EXPECT_EQ(msgs("073001"), (std::vector<std::string>{"嗨", "你是**"}));
  EXPECT_EQ(msgs(PEER), (std::vector<std::string>{"早", "在吗", "人呢"}));
  EXPECT_EQ(msgs("073003"), (std::vector<std::string>{"你好", "收到"}));
  EXPECT_FALSE(File(Text(ACCOUNT, "/chat/073004.json")));
  for (const std::string account : {"073001", "073002", "073003"})
    EXPECT_TRUE(chat().GetChatFreshFlag(account)) << account;
  EXPECT_FALSE(chat().GetChatFreshFlag("073004"));
  // The newest first, and of equal times in the list's order.
  std::vector<std::string> page;
  for (const ChatPageEntry& entry : game().Get<Msg>().GetPageInfo().at(core::MSG_PAGE_TYPE_CHAT).chats) {
    page.push_back(entry.sAccount);
  }
  // 073001 and 073003 share the time `now`, so the order of accounts decides between them; PEER's
  // last line is five minutes older.
  EXPECT_EQ(page, (std::vector<std::string>{"073001", "073003", "073002"}));

  Relogin();
  EXPECT_EQ(chat().GetUnreadChatCount(), 5);
  EXPECT_EQ(chat().GetChatInfoByAccount("073001").size(), 2u);
}

// A sender's account becomes part of a file's name.
TEST_F(PrivateChat, ASenderWhoseAccountCouldLeaveTheChatFolderIsDropped) {
  Login();
  for (const std::string account : {"../../system", "a/b", "", "x y"}) {
    Hear(account, "坏人", {"你好"});
  }
  EXPECT_TRUE(chat().GetChatUserList().empty());
  EXPECT_EQ(chat().GetUnreadChatCount(), 0);
  // Joined to the chat folder's path, "../../system" would climb out of both folders and end at
  // this key.
  EXPECT_FALSE(File("system.json"));
  // Letters and an underscore are fine, so an account need not be digits.
  Hear("abc_123", "好人", {"你好"});
  EXPECT_EQ(chat().GetChatUserList().size(), 1u);
}

TEST_F(PrivateChat, ABlackListedPeerIsHiddenAndTheConversationDeletedForGood) {
  Login();
  Hear(PEER, "陈安娜", {"你好"});
  Hear("200001", "林小鹿", {"嗨"});
  OnBoth([](core::Core& rules) { rules.Get<core::Me>().AddBlack(PEER); });
  EXPECT_TRUE(chat().GetChatInfoByAccount(PEER).empty());
  EXPECT_EQ(chat().GetChatUserList().size(), 1u);
  EXPECT_EQ(chat().GetUnreadChatCount(), 1);
  // The history's file is removed, not left as an empty list.
  EXPECT_FALSE(File(Text(ACCOUNT, "/chat/", PEER, ".json")));
  game().Get<Msg>().UpdateMsgChatPage();
  ASSERT_EQ(game().Get<Msg>().GetPageInfo().at(core::MSG_PAGE_TYPE_CHAT).chats.size(), 1u);
  EXPECT_EQ(game().Get<Msg>().GetPageInfo().at(core::MSG_PAGE_TYPE_CHAT).chats[0].sAccount, "200001");

  // Deleted and opened again, a conversation starts empty.
  chat().DeleteChat("200001");
  EXPECT_TRUE(chat().GetChatInfoByAccount("200001").empty());
  // Deleting takes the conversation's unread line out of the total.
  EXPECT_EQ(chat().GetUnreadChatCount(), 0);
}

TEST_F(PrivateChat, AnOlderFrameKeepsTheNewerOne) {
  Login();
  const TimeStamp now = game().Now();
  chat().SetPhotoFrame(PEER, 3, now);
  chat().SetPhotoFrame(PEER, 4, Time::AddTime(now, {.seconds = -1}));
  EXPECT_EQ(chat().GetPhotoFrame(PEER), 3);
  // A frame of the same time replaces the held one; a strictly older one, as a second earlier
  // above, is ignored.
  chat().SetPhotoFrame(PEER, 5, now);
  EXPECT_EQ(chat().GetPhotoFrame(PEER), 5);
  // No frame at all leaves the held one alone, even when its time is not older.
  chat().SetPhotoFrame(PEER, std::nullopt, now);
  EXPECT_EQ(chat().GetPhotoFrame(PEER), 5);
  // The frame goes with the conversation's entry.
  Hear(PEER, "陈安娜", {"你好"});
  EXPECT_EQ(chat().GetChatUserList().at(PEER).photo_frame, 5);
}

// After a server merge the account carries two characters in front of the one it had.
TEST_F(PrivateChat, TheOldConversationsOfTheLast175DaysComeAlong) {
  // Without its first two characters, "s1", this account is 01001001, the folder where the old
  // files are put below.
  PlayerPhone phone{host, "s101001001"};
  host.Start();
  const TimeStamp now = START_TIME;
  const auto daysAgo = [&](int days) { return Encode(Time::AddTime(now, {.days = -Number(days)})); };
  // One entry on each side of the limit: 175 days old still comes along, 176 does not.
  Record list{{"200002", Record{{"name", "陈安娜"}, {"msg", "笨蛋"}, {"time", daysAgo(175)}, {"unread", 2}}},
              {"200003", Record{{"name", "前辈"}, {"msg", "早"}, {"time", daysAgo(176)}}}};
  // The old files must be in place before the login, which is when they are taken over.
  host.files.PutSave("01001001/chat/chatuser.lst", host.world.services.codecs.WriteJson(Value(list)));
  host.files.PutSave("01001001/chat/200002.json",
                     host.world.services.codecs.WriteJson(Json(Text(
                         R"([{"msg": "笨蛋", "time": )", host.world.services.codecs.WriteJson(daysAgo(175)), "}]"))));
  phone.Login();
  Chat& merged = phone.game().Get<Chat>();
  const TextMap<ChatUserEntry>& users = merged.GetChatUserList();
  ASSERT_EQ(users.size(), 1u);
  // The peer's account gets the same two characters as the player's own.
  EXPECT_EQ(users.begin()->first, "s1200002");
  // Old text was saved unmasked and is masked on the way in.
  EXPECT_EQ(users.begin()->second.msg, "**");
  EXPECT_EQ(merged.GetUnreadChatCount(), 2);
  EXPECT_EQ(Saved("s101001001/chat/chatuser.lst")["s1200002"]["msg"], Value("**")) << "written as shown";
  ASSERT_EQ(merged.GetChatInfoByAccount("s1200002").size(), 1u);
  EXPECT_TRUE(File("s101001001/chat/s1200002.json"));

  // A deleted conversation stays deleted: the old history goes with the new.
  merged.DeleteChat("s1200002");
  // Were the old file left, a later login could bring the history back, which the second login
  // below checks.
  EXPECT_FALSE(File("01001001/chat/200002.json"));
  phone.Logout();
  phone.Login();
  EXPECT_TRUE(phone.game().Get<Chat>().GetChatInfoByAccount("s1200002").empty());
  phone.Logout();
}

TEST_F(PrivateChat, AnAccountOfAnotherLengthCopiesNothing) {
  host.Start();
  // Put there before the login, so that a takeover would find it.
  host.files.PutSave("1001/chat/chatuser.lst", R"({"200002": {"name": "陈安娜", "msg": "早", "time": 0}})");
  Login();
  EXPECT_TRUE(chat().GetChatUserList().empty());
}

}  // namespace
}  // namespace perlan::client
