/*
 * Drives the client's mailbox through a hosted game session and checks what the player would see
 * and what the server hears. Mails are put into the test lobby, the client asks for its list, and
 * the checks then read the pages, the recorded client messages and the open windows. A mail is
 * known by its position, counted from 1 in the order in which it was mailed, so the order of the
 * Mail calls fixes the numbers expected later. The list reaches the pages only after a refresh has
 * been asked for and has settled. The last part covers when the notification bar is shown.
 */
#include <algorithm>

#include "base/text.h"
#include "client/chat/chat.h"
#include "client/date/date.h"
#include "client/main_screen/windows.h"
#include "client/msg/msg.h"
#include "client/relation/relation.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/activity/constants.h"
#include "core/bee/constants.h"
#include "core/date/date.h"
#include "core/gift/gift.h"
#include "core/guild/constants.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/player/player.h"
#include "core/present/present.h"
#include "core/scene_effect/protocol.h"
#include "core/scene_effect/scene_effect.h"
#include "core/star/constants.h"
#include "core/vip/vip.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class Mailbox : public Journey {
 protected:
  Msg& msg() { return game().msg; }
  // Puts a mail into the lobby for the test's own account and lets the session settle. The pages
  // don't take it from here: a test has to call Refresh before it looks for the entry.
  void Mail(core::MailRecord mail) {
    host.lobby().Mail(ACCOUNT, std::move(mail));
    Settle();
  }
  // Asks for the list, as the notification bar does, and lets it come.
  void Refresh() {
    msg().RefreshMsg();
    Settle();
  }
  // Hands out a reference into the client's own page, so its contents change with a refresh or a
  // reply. Copy an entry that has to outlive either. The at() throws for a page that the client
  // doesn't hold.
  const std::vector<MailboxMessage>& Page(core::MsgPage page) { return msg().GetPageInfo().at(page).mails; }
};

// Six mails of different types spread over three pages. Within a page the entries keep the order
// of their positions: 1, 4 and 5 are social, 2 is a gift, 3 and 6 are system mails.
TEST_F(Mailbox, EachTypeHasItsTitleAndTextAndAPlayersNameStaysWhole) {
  Login();
  // The names hold %s and #r on purpose. They must come out unchanged inside the finished
  // sentence, which fails if a name is ever used as part of a format string.
  Mail({.type = core::MSG_TYPE_FRIEND_APPLY, .account = "200005", .name = "夜空%s旅人", .fame = 300});
  Mail({.type = core::MSG_TYPE_GIFT, .account = "200004", .name = "糖果#r少女", .giftid = 1});
  Mail({.type = core::MSG_TYPE_SYSTEM_NOTICE,
        .title = "维护补偿",
        .content = "感谢耐心等待",
        .reward = core::SystemReward{.money1 = 100, .item = core::ItemStack{.id = 1001, .count = 2}}});
  Mail({.type = core::MSG_TYPE_RECRUIT_DEAL, .account = "200001", .name = "林小鹿", .status = 2});
  // Status 7 has no words of its own. The entry still takes its place on the page with an empty
  // title, which is why three social entries are expected and not two.
  Mail({.type = core::MSG_TYPE_BESTIE_SEPARATE_REPLY, .account = "200001", .name = "林小鹿", .status = 7});
  Mail({.type = core::MSG_TYPE_SET_POS_GUILD, .name = "星光学院", .member_type = core::GUILD_MEMBER_TYPE_ELDERS});
  // Mailing alone doesn't count as having the list: the flag turns true only once the refresh
  // below has been answered.
  EXPECT_FALSE(msg().GetFreshMsgDone());
  Refresh();
  ASSERT_TRUE(msg().GetFreshMsgDone());

  const std::vector<MailboxMessage>& social = Page(core::MSG_PAGE_TYPE_GAM);
  // The sizes are asserted, not just expected, because the lines after them index into the page.
  ASSERT_EQ(social.size(), 3u);
  EXPECT_EQ(social[0].sTitle, "好友申请");
  EXPECT_EQ(social[0].sMsg, "夜空%s旅人申请成为你的好友");
  EXPECT_EQ(social[0].nMsgIdx, MsgIndex(1));
  EXPECT_EQ(social[1].sTitle, "招募信息");
  EXPECT_EQ(social[1].sMsg, "林小鹿与您解除了招募关系！");
  EXPECT_EQ(social[2].sTitle, "") << "an outcome without words";
  const MailboxMessage& gift = Page(core::MSG_PAGE_TYPE_GIFT).at(0);
  EXPECT_EQ(gift.nMsgIdx, MsgIndex(2));
  // The gift's name is read from the settings, so a renamed gift doesn't break the test, while the
  // words around it are fixed here.
  EXPECT_EQ(gift.sMsg, Text("糖果#r少女对你一见如故,送给了你", core().gift.GetGiftSetting(1)->name, ",快打开看看吧！"));
  const std::vector<MailboxMessage>& system = Page(core::MSG_PAGE_TYPE_SYSTEM);
  ASSERT_EQ(system.size(), 2u);
  EXPECT_EQ(system[0].sTitle, "维护补偿");
  EXPECT_EQ(system[0].sMsg, "感谢耐心等待");
  ASSERT_TRUE(system[0].tbReward);
  EXPECT_EQ(system[0].tbReward->nMoney1, 100);
  EXPECT_EQ(system[0].tbReward->nItemCount, 2);
  EXPECT_EQ(system[1].sMsg, "您在“星光学院”学院中的职务已经被提升为辅导员~学院的未来就靠你了！");

  // The page with the most unread opens first; reading it tells the server which positions were read.
  EXPECT_EQ(msg().GetOpenFirstPageNo(), core::MSG_PAGE_TYPE_GAM);
  // The unread mails stand at three social, two system and one gift, so the social page opens
  // first; once it is read, the system page leads with two.
  EXPECT_EQ(msg().GetUnreadPageCount().at(core::MSG_PAGE_TYPE_SYSTEM), 2);
  EXPECT_EQ(msg().ReadMsg(core::MSG_PAGE_TYPE_GAM), true);
  EXPECT_EQ(msg().GetOpenFirstPageNo(), core::MSG_PAGE_TYPE_SYSTEM);
  // One message carries all the positions of the page as an array, rather than one message for
  // each mail.
  EXPECT_EQ(Sent("read_msg"), List{Json("[1, 4, 5]")});
  // Six mails less the three just read leaves three: positions 2, 3 and 6.
  EXPECT_EQ(core().me.GetUnreadMsgCnt(), 3);
  EXPECT_EQ(msg().ReadMsg(core::MSG_PAGE_TYPE_GAM), true) << "nothing left to read";
  msg().ReadMsg(core::MSG_PAGE_TYPE_GIFT);
  msg().ReadMsg(core::MSG_PAGE_TYPE_SYSTEM);
  // With nothing unread on the mail pages, the choice falls back to the chat page.
  EXPECT_EQ(msg().GetOpenFirstPageNo(), core::MSG_PAGE_TYPE_CHAT);
}

// Reading a page tells the server only of the mails it had not read yet, and a page read once sends nothing again.
TEST_F(Mailbox, ReadingAPageSendsOnlyTheMailsNotYetRead) {
  Login();
  // The first and third mails arrive already read and only the second is new, so the page counts
  // one unread and the client must send [2], not [1, 2, 3].
  Mail({.read = true, .type = core::MSG_TYPE_GIFT, .account = "200004", .name = "糖果少女", .giftid = 1});
  Mail({.type = core::MSG_TYPE_GIFT, .account = "200005", .name = "夜空旅人", .giftid = 1});
  Mail({.read = true, .type = core::MSG_TYPE_GIFT, .account = "200001", .name = "林小鹿", .giftid = 1});
  Refresh();
  EXPECT_EQ(msg().GetUnreadPageCount().at(core::MSG_PAGE_TYPE_GIFT), 1);
  EXPECT_EQ(msg().ReadMsg(core::MSG_PAGE_TYPE_GIFT), true);
  EXPECT_EQ(Sent("read_msg"), List{Json("[2]")});
  EXPECT_EQ(msg().GetUnreadPageCount().at(core::MSG_PAGE_TYPE_GIFT), 0);
  EXPECT_EQ(msg().ReadMsg(core::MSG_PAGE_TYPE_GIFT), true);
  // Sent gives the whole record so far, so an unchanged list of one message proves that the second
  // reading added none.
  EXPECT_EQ(Sent("read_msg"), List{Json("[2]")}) << "a page read sends nothing again";
}

// A task's text message is due once its next line's wait has passed since the last line, to the second.
TEST_F(Mailbox, ATextMessageIsDueOnceItsNextLinesWaitHasPassed) {
  // The script has three lines: a, then b, then c, each naming the one before it. Only c carries a
  // wait, of 60 seconds.
  files.AppendTo("/common/message/msg_list.csv", "9810,片场的消息,,4304,,assistant,,,,,,,,,\n");
  files.AppendTo("/common/message/message_content/assistant.csv",
                 "9810,a,,4304,,到片场了吗？,,,,\n9810,b,,,,到了。,到了,a,,\n9810,c,,4304,60,那开工吧。,,b,,\n");
  // The save has already shown a and b, which leaves c as the next line. Its last_time has to be
  // the same instant as START_TIME, as the waits below are counted from there; change one and the
  // other must follow.
  Login(PastGuideSave(R"({"message": {"msg_list": [{"msg_id": 9810, "label": "a|b",
                                                    "last_time": {"week": 2922, "msec": 266400000}}]},
                          "task": {"message_list": [{"id": 9810}]}})"));
  // Logging in takes game time of its own, so that is measured and taken off. If 3 seconds had
  // gone by, the test would wait 56 more to stand at 59. The assertion keeps the remaining wait
  // above zero.
  const Number waited = Time::CalcTimeStampDiff(game().Now(), START_TIME);
  ASSERT_LT(waited, 59);
  host.Wait(59 - waited);
  EXPECT_FALSE(msg().IsTaskMessageUnread(9810)) << "a second before the wait is over";
  host.Wait(1);
  EXPECT_TRUE(msg().IsTaskMessageUnread(9810)) << "the wait is over";
  // One second past the limit the message must still be due, so the check can't be a match on the
  // exact second.
  host.Wait(1);
  EXPECT_TRUE(msg().IsTaskMessageUnread(9810));
}

// The types whose words depend on a setting: the item, the VIP level, the present or the effect they bring.
TEST_F(Mailbox, WordsThatHangOnWhatTheMailBrings) {
  Login();
  const std::string gift = core().gift.GetGiftSetting(1)->name;
  // Takes the first present in the settings, whatever its id, so the test doesn't depend on a
  // particular one.
  const int present = core().present.GetPresentSetting().begin()->first;
  const core::SceneEffectSetting* effect = core().scene_effect.GetSceneEffectSetting(1);
  ASSERT_NE(effect, nullptr);
  const auto from = [](core::MsgType type) {
    return core::MailRecord{.type = type, .account = "200009", .name = "苏小晴", .fame = 10};
  };
  // The same mail type is used for three different items below. Its title follows the item id: one
  // for the party's coin, one for the wedding candy and one for item 301, so the type alone
  // doesn't settle the words.
  const auto item = [&](int id) {
    core::MailRecord mail = from(core::MSG_TYPE_RECV_WEDDING_CANDY);
    mail.item_id = id;
    mail.item_count = 1;
    return mail;
  };
  // The daily limit mail has no sender. Its text depends on the VIP level: below the top level it
  // suggests raising the level, at the top level it only says that no more can be received.
  const auto limit = [&](int vip) {
    return core::MailRecord{.type = core::MSG_TYPE_RECV_GIFT_DAILY_LIMIT, .vip = vip, .giftid = 1};
  };
  // The number of gifts allowed is taken from the VIP settings as text, so the expected sentences
  // follow the table.
  const auto maxOpen = [&](int vip) { return Text(core().vip.GetVipLevelSetting(vip)->max_open_gift); };
  core::MailRecord sent = from(core::MSG_TYPE_SEND_PRESENT);
  sent.present_id = present;
  core::MailRecord scene = from(core::MSG_TYPE_SCENE_EFFECT);
  scene.scene_effect = 1;
  core::MailRecord helped = from(core::MSG_TYPE_ENTER_DATESPOT_HELP);
  helped.spotid = 1;
  const core::SpotSetting* spot = core().date.GetSpotSetting(1);
  ASSERT_NE(spot, nullptr);
  // The table is built after the assertions on effect and spot, because its rows read through both
  // pointers. A new row that needs another setting should have it asserted above in the same way.
  const struct {
    core::MailRecord mail;
    std::string title, text;
  } cases[] = {
      {item(core::BEE_COIN_ITEM_ID), "派对心意盒",
       "收到来自苏小晴的" + core().item.GetItemSetting(core::BEE_COIN_ITEM_ID)->name},
      {item(core::WEDDING_CANDY_RCV_ITEM_ID), "新婚喜糖", "收到来自苏小晴的新婚喜糖!"},
      {item(301), "友谊之礼", "收到来自苏小晴的" + core().item.GetItemSetting(301)->name},
      {limit(1), "礼物信息",
       Text("今天已收到", maxOpen(1), "个", gift, "，已达到次数上限，您可以通过提升会员等级来增加次数。")},
      {limit(core::ACT_MAX_VIP_LV), "礼物信息",
       Text("今天已收到", maxOpen(core::ACT_MAX_VIP_LV), "个", gift, "，已达到次数上限，无法再收取", gift, "。")},
      {sent, "苏小晴", "收到来自苏小晴的" + core().present.GetPresentSetting(present)->name},
      {scene, "梦幻意境",
       Text("苏小晴与您相见恨晚，送给了您", effect->name, "，使用后前往“",
            game().scene.GetSceneSetting(effect->scene)->scenedesc, "”看看吧！")},
      {from(core::MSG_TYPE_FRIEND_NOT_EXIST), "加好友失败", "你申请的好友帐号不存在或帐号异常"},
      {helped, "声名远扬",
       Text("苏小晴借助与你的好友关系，依靠你的名望顺利进入有", core().player.GetRankSetting(spot->req_rank)->name,
            "级名望要求的", game().scene.GetSceneSetting(game().date.GetSpotScene(1))->scenedesc)},
      {{.type = core::MSG_TYPE_KICK_OUT_GUILD, .name = "星光学院"},
       "学院信息",
       "您已被学院“星光学院”开除，您可以重新申请加入其他学院。"},
  };
  // Mailed in table order into a fresh mailbox, so the first row gets position 1, the second
  // position 2, and so on. The loop below relies on this to pair each row with its entry.
  for (const auto& row : cases) Mail(row.mail);
  Refresh();
  // Gathers the entries of all pages by position, since the rows end up on different pages. The
  // pointers lead into the client's own lists, so no refresh or reply may come before the last
  // comparison.
  std::map<MsgIndex, const MailboxMessage*> shown;
  for (const auto& [page, held] : msg().GetPageInfo()) {
    for (const MailboxMessage& entry : held.mails) shown[entry.nMsgIdx] = &entry;
  }
  for (int position = 1; position <= Count(cases); ++position) {
    const auto& row = cases[position - 1];
    SCOPED_TRACE(row.text);
    // A position that no page lists gives a null pointer here, as the map's operator adds an empty
    // slot. The assertion turns that into a failure before the entry is read.
    const MailboxMessage* entry = shown[MsgIndex(position)];
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->sTitle, row.title);
    EXPECT_EQ(entry->sMsg, row.text);
  }
}

// The words that each type and each outcome of a reply give, with the sender in front or in their place.
TEST_F(Mailbox, EachSendersTypeAndEachOutcomeOfAReplyHasItsWords) {
  Login();
  // A type without an outcome leaves the status unset. That is not the same as 0, which stands for
  // a refusal in the reply types below.
  const auto from = [](core::MsgType type, std::optional<int> status = std::nullopt) {
    return core::MailRecord{.type = type, .account = "200009", .name = "苏小晴", .fame = 10, .status = status};
  };
  // The reply types are run through their known outcomes and, for two of them, one outcome beyond:
  // recruit status 3 and bestie application status 2 must give an entry with empty title and text.
  // Recruit status 2 is checked in the first test.
  const struct {
    core::MailRecord mail;
    std::string title, text;
  } cases[] = {
      {from(core::MSG_TYPE_FRIEND_APPLY_OK), "加好友成功", "苏小晴接受了你的好友申请，你们正式成为好友"},
      {from(core::MSG_TYPE_PRAISE), "时尚达人", "苏小晴觉得你的着装打扮很有品味，由衷的赞了你一下。"},
      {from(core::MSG_TYPE_RESPECT), "顶礼膜拜", "苏小晴有幸与你在附近邂逅，并向你的事业和名望表示膜拜"},
      {from(core::MSG_TYPE_FRIEND_LIST_FULL), "加好友失败", "苏小晴的好友数目已达到最大上限"},
      {from(core::MSG_TYPE_CANNOT_BE_FRIEND), "加好友失败", "你的名望等级过低，不满足加苏小晴为好友的条件"},
      {from(core::MSG_TYPE_RECRUIT_SUCCESS), "招募成功", "苏小晴接受了你的招募!"},
      {from(core::MSG_TYPE_RECRUIT), "招募申请", "苏小晴想要接受您的招募，您是否要招募他？"},
      {from(core::MSG_TYPE_BESTIE_SEPARATE), "闺蜜解除", "苏小晴想与你解除闺蜜关系，您是否愿意？"},
      {from(core::MSG_TYPE_BESTIE_APPLY), "闺蜜申请",
       "苏小晴想与你建立闺蜜关系，您是否愿意？PS:建立关系需购买回礼，同意后可获得对方赠送的礼物。"},
      {from(core::MSG_TYPE_BESTIE_GIFT), "闺蜜小礼", "收到来自闺蜜“苏小晴”的一份礼物"},
      {{.type = core::MSG_TYPE_JOIN_GUILD, .name = "星光学院"},
       "学院信息",
       "您已被学院“星光学院”批准入学，快去学院看看吧。"},
      {{.type = core::MSG_TYPE_REMOVE_POS_GUILD, .name = "星光学院"},
       "学院信息",
       "您在“星光学院”学院中的职务已经被免除了……不要气馁再接再厉！"},
      {from(core::MSG_TYPE_RECRUIT_DEAL, 1), "接受招募成功", "苏小晴成功招募了您！"},
      {from(core::MSG_TYPE_RECRUIT_DEAL, 0), "接受招募失败", "苏小晴拒绝了您的招募申请！"},
      {from(core::MSG_TYPE_RECRUIT_DEAL, 3), "", ""},
      {from(core::MSG_TYPE_BESTIE_APPLY_REPLY, 1), "闺蜜信息", "苏小晴与您已经成为闺蜜！"},
      {from(core::MSG_TYPE_BESTIE_APPLY_REPLY, 0), "闺蜜信息", "苏小晴拒绝了您的闺蜜申请！"},
      {from(core::MSG_TYPE_BESTIE_APPLY_REPLY, 2), "", ""},
      {from(core::MSG_TYPE_BESTIE_SEPARATE_REPLY, 1), "闺蜜解除", "苏小晴与您解除闺蜜！"},
      {from(core::MSG_TYPE_BESTIE_SEPARATE_REPLY, 0), "闺蜜解除", "苏小晴拒绝了你解除闺蜜关系的请求！"},
      {from(core::MSG_TYPE_BESTIE_SEPARATE_REPLY, 2), "闺蜜解除", "苏小晴强制与您解除了闺蜜关系！"},
      {from(core::MSG_TYPE_BESTIE_SEPARATE_REPLY, 3), "闺蜜解除", "苏小晴与您解除了闺蜜关系！"},
  };
  for (const auto& row : cases) Mail(row.mail);
  Refresh();
  // Looks entries up by position across the pages. The rows with empty words must be found too: an
  // outcome without words still keeps its entry.
  std::map<MsgIndex, const MailboxMessage*> shown;
  for (const auto& [page, held] : msg().GetPageInfo()) {
    for (const MailboxMessage& entry : held.mails) shown[entry.nMsgIdx] = &entry;
  }
  for (int position = 1; position <= Count(cases); ++position) {
    const auto& row = cases[position - 1];
    // The trace names type and status, not the text, because some rows have no text. A mail
    // without a status shows as -1, so a friend's acceptance and a refusal with status 0 can be
    // told apart.
    SCOPED_TRACE(Text(static_cast<int>(row.mail.type), " ", row.mail.status.value_or(-1)));
    const MailboxMessage* entry = shown[MsgIndex(position)];
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->sTitle, row.title);
    EXPECT_EQ(entry->sMsg, row.text);
  }
}

// The gift page and the system page hold one unread mail each. With equal counts the gift page has
// to win, although nothing but the order of the pages sets them apart.
TEST_F(Mailbox, TiesOpenOnTheFirstPageInTabOrder) {
  Login();
  Mail({.type = core::MSG_TYPE_GIFT, .account = "200001", .name = "林小鹿", .giftid = 1});
  Mail({.type = core::MSG_TYPE_SYSTEM_NOTICE, .title = "公告", .content = "内容"});
  Refresh();
  EXPECT_EQ(msg().GetOpenFirstPageNo(), core::MSG_PAGE_TYPE_GIFT);
  // Asking for the flag also clears it, so the second call gives false with nothing else having
  // changed. Code that needs the answer twice has to keep it.
  EXPECT_TRUE(msg().GetPageUnreadFreshFlag());
  EXPECT_FALSE(msg().GetPageUnreadFreshFlag());
}

// Two friend applications, one refused and one accepted. Both leave the page at once, but the
// refusal is held back on the client while the acceptance is not.
TEST_F(Mailbox, RepliesGoAtOnceOrWithTheBatchAndTakeTheEntryOff) {
  Login();
  Mail({.type = core::MSG_TYPE_FRIEND_APPLY, .account = "200003", .name = "闪耀的前辈"});
  Mail({.type = core::MSG_TYPE_FRIEND_APPLY, .account = "200001", .name = "林小鹿"});
  // Before the list is back, a reply does nothing.
  msg().ReplyMsg(core::MSG_PAGE_TYPE_GAM, {}, core::MSG_REPLY_FRIEND_APPLY_REFUSE);
  Refresh();
  // Both are copied before the first reply. Answering removes the first entry and moves the second
  // to index 0, so a reference into the page would no longer mean the same mail.
  const MailboxMessage refused = Page(core::MSG_PAGE_TYPE_GAM).at(0);
  const MailboxMessage accepted = Page(core::MSG_PAGE_TYPE_GAM).at(1);
  msg().ReplyMsg(core::MSG_PAGE_TYPE_GAM, refused, core::MSG_REPLY_FRIEND_APPLY_REFUSE);
  EXPECT_EQ(Page(core::MSG_PAGE_TYPE_GAM).size(), 1u);
  Settle();
  EXPECT_FALSE(host.lobby().ReadSocial(ACCOUNT).answered.contains(1)) << "a refusal waits for the batch";
  msg().ReplyMsg(core::MSG_PAGE_TYPE_GAM, accepted, core::MSG_REPLY_FRIEND_APPLY_ACCEPT);
  EXPECT_TRUE(Page(core::MSG_PAGE_TYPE_GAM).empty());
  Settle();
  EXPECT_TRUE(game().relation.IsFriend("200001"));
  // Both replies have gone by now, the held refusal ahead of the acceptance: mail 1 with reply 3,
  // then mail 2 with reply 2. The refusal isn't lost or overtaken.
  EXPECT_EQ(Sent("reply_msg"), (List{Json(R"({"msgidx": 1, "reply": 3})"), Json(R"({"msgidx": 2, "reply": 2})")}));
}

// Which replies the server hears at once, and which wait for the next batch.
TEST_F(Mailbox, EachReplyGoesAtOnceOrWithTheBatchAsItsTypeSays) {
  const struct {
    core::MailRecord mail;
    core::MsgReply reply;
    // Whether the lobby has the answer after a Settle alone, before the Sync that ends the row.
    // Four rows say no: leaving a guild, praise, the notice of an accepted friendship and the
    // refusal of a friend.
    bool atOnce;
  } cases[] = {
      {{.type = core::MSG_TYPE_SYSTEM_NOTICE, .title = "公告", .content = "内容"},
       core::MSG_REPLY_SYSTEM_NOTICE_OK,
       true},
      {{.type = core::MSG_TYPE_QUIT_GUILD, .title = "学院", .content = "退出"}, core::MSG_REPLY_GUILD_OK, false},
      {{.type = core::MSG_TYPE_PRAISE, .account = "200001", .name = "林小鹿"}, core::MSG_REPLY_PRISE_OK, false},
      {{.type = core::MSG_TYPE_FRIEND_APPLY_OK, .account = "200001", .name = "林小鹿"},
       core::MSG_REPLY_FRIEND_APPLY_OK_OK,
       false},
      {{.type = core::MSG_TYPE_SCENE_EFFECT, .account = "200001", .name = "林小鹿", .scene_effect = 1},
       core::MSG_REPLY_SCENE_EFFECT,
       true},
      {{.type = core::MSG_TYPE_RECV_WEDDING_CANDY,
        .account = "200001",
        .name = "林小鹿",
        .item_id = 3,
        .item_count = 1},
       core::MSG_REPLY_RECV_WEDDING_CANDY,
       true},
      {{.type = core::MSG_TYPE_BESTIE_SEPARATE_REPLY, .account = "200001", .name = "林小鹿", .status = 1},
       core::MSG_REPLY_BESTIE_SEPARATE_REPLY_OK,
       true},
      // Of the requests that wait for an answer, a yes and a no both go at once, but for a friend's.
      {{.type = core::MSG_TYPE_BESTIE_SEPARATE, .account = "200001", .name = "林小鹿"},
       core::MSG_REPLY_BESTIE_SEPARATE_ACCEPT,
       true},
      {{.type = core::MSG_TYPE_BESTIE_SEPARATE, .account = "200002", .name = "苏小晴"},
       core::MSG_REPLY_BESTIE_SEPARATE_REFUSE,
       true},
      {{.type = core::MSG_TYPE_BESTIE_APPLY, .account = "200001", .name = "林小鹿"},
       core::MSG_REPLY_BESTIE_APPLY_ACCEPT,
       true},
      {{.type = core::MSG_TYPE_BESTIE_APPLY, .account = "200002", .name = "苏小晴"},
       core::MSG_REPLY_BESTIE_APPLY_REFUSE,
       true},
      {{.type = core::MSG_TYPE_RECRUIT, .account = "200001", .name = "林小鹿"},
       core::MSG_REPLY_RECRUIT_APPLY_REFUSE,
       true},
      {{.type = core::MSG_TYPE_FRIEND_APPLY, .account = "200003", .name = "闪耀的前辈"},
       core::MSG_REPLY_FRIEND_APPLY_REFUSE,
       false},
      {{.type = core::MSG_TYPE_BESTIE_APPLY_REPLY, .account = "200001", .name = "林小鹿", .status = 1},
       core::MSG_REPLY_BESTIE_APPLY_REPLY_OK,
       true},
      {{.type = core::MSG_TYPE_BESTIE_GIFT, .account = "200001", .name = "林小鹿"},
       core::MSG_REPLY_BESTIE_GIFT_OK,
       true},
  };
  Login();
  // The rows share one login, so positions keep counting up from row to row. That is why the
  // position is taken from the entry found and not from the row number.
  for (const auto& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.mail.type));
    Mail(each.mail);
    Refresh();
    // A new row needs a type that belongs to a page, because the result is dereferenced here.
    const core::MsgPage page = *core().me.GetPageByMsgType(each.mail.type);
    const auto found =
        std::ranges::find_if(Page(page), [&](const MailboxMessage& entry) { return entry.nType == each.mail.type; });
    ASSERT_NE(found, Page(page).end());
    // Copied, since the position is still needed after the reply, which can take the entry out of
    // the page.
    const MailboxMessage entry = *found;
    msg().ReplyMsg(page, entry, each.reply);
    Settle();
    EXPECT_EQ(host.lobby().ReadSocial(ACCOUNT).answered.contains(std::get<int>(entry.nMsgIdx)), each.atOnce);
    Sync();
  }
}

// The chat page lists each conversation once, the one with the newest line first; of equal times, the list keeps its
// order.
TEST_F(Mailbox, TheChatPageListsTheNewestConversationFirst) {
  Login();
  // Taken once for all peers, so that the three conversations of 30 minutes ago carry exactly the
  // same time and really are a tie.
  const TimeStamp now = game().Now();
  // Listed neither by time nor by account. The three that tie arrive as 200002, 200004, 200000 and
  // must come out as 200000, 200002, 200004, so the order of arrival can't pass for the right one.
  const struct {
    const char* account;
    Number minutesAgo;
  } peers[] = {{"200002", 30}, {"200001", 5}, {"200003", 60}, {"200004", 30}, {"200000", 30}};
  for (const auto& peer : peers) {
    Receive(
        core::message::RECV_CHAT,
        {{peer.account, {.name = "某人", .list = {{"你好", Time::AddTime(now, {.seconds = -60 * peer.minutesAgo})}}}}});
  }
  msg().UpdateMsgChatPage();
  std::vector<std::string> order;
  for (const ChatPageEntry& entry : msg().GetPageInfo().at(core::MSG_PAGE_TYPE_CHAT).chats) {
    order.push_back(entry.sAccount);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"200001", "200000", "200002", "200004", "200003"}))
      << "of equal times, in the order of the accounts";
}

// The party's invitations and applications and the task messages are the client's own: the same types in the server's
// list take no place in the pages.
TEST_F(Mailbox, TheServersListLeavesOutTheTypesThatTheClientKeeps) {
  Login();
  Mail({.type = core::MSG_TYPE_BEE_APPLY, .account = "200001", .name = "林小鹿"});
  Mail({.type = core::MSG_TYPE_TASK_MESSAGE, .title = "任务", .content = "去看看"});
  Mail({.type = core::MSG_TYPE_FRIEND_APPLY, .account = "200005", .name = "夜空旅人"});
  Refresh();
  // Gathers the positions from all pages, not just the likely one, so a left out mail can't hide
  // elsewhere.
  std::vector<MsgIndex> listed;
  for (const auto& [page, entries] : msg().GetPageInfo()) {
    for (const MailboxMessage& mail : entries.mails) listed.push_back(mail.nMsgIdx);
  }
  EXPECT_EQ(std::ranges::count(listed, MsgIndex(1)), 0);
  EXPECT_EQ(std::ranges::count(listed, MsgIndex(2)), 0);
  // The friend's application keeps position 3 though the two before it are left out. Positions are
  // the server's numbering and must not be closed up, or a reply would name the wrong mail.
  EXPECT_EQ(std::ranges::count(listed, MsgIndex(3)), 1);
}

// The conversations kept from the last visit are on the chat page as soon as she is back, each with its unread lines.
TEST_F(Mailbox, TheChatPageListsTheKeptConversationsAtLogin) {
  Login();
  const TimeStamp now = game().Now();
  // Two lines in the first conversation and one in the second give the unread counts 2 and 1. The
  // second is a minute older, which settles the order of the two.
  Receive(core::message::RECV_CHAT,
          {{"200001", {.name = "林小鹿", .list = {{"你好", now}, {"在吗", now}}}},
           {"200002", {.name = "某人", .list = {{"早", Time::AddTime(now, {.seconds = -60})}}}}});
  Relogin();
  EXPECT_TRUE(msg().GetFreshChatPage());
  std::vector<std::pair<std::string, int>> listed;
  for (const ChatPageEntry& entry : msg().GetPageInfo().at(core::MSG_PAGE_TYPE_CHAT).chats) {
    listed.emplace_back(entry.sAccount, entry.nUnread);
  }
  EXPECT_EQ(listed, (std::vector<std::pair<std::string, int>>{{"200001", 2}, {"200002", 1}}));
}

// A position means that mail only in the list that gave it.
TEST_F(Mailbox, AReplyToAnEntryOfAReplacedListIsDropped) {
  Login();
  Mail({.type = core::MSG_TYPE_FRIEND_APPLY, .account = "200003", .name = "闪耀的前辈"});
  Refresh();
  // A copy from the first list. After the next refresh the same mail stands at the same position
  // again, so type and position aren't enough to tell the old entry from the current one.
  const MailboxMessage old = Page(core::MSG_PAGE_TYPE_GAM).at(0);
  Refresh();
  msg().ReplyMsg(core::MSG_PAGE_TYPE_GAM, old, core::MSG_REPLY_FRIEND_APPLY_ACCEPT);
  // The reply is dropped altogether: nothing is sent, and the entry in the new list stays open for
  // an answer.
  EXPECT_TRUE(Sent("reply_msg").empty());
  EXPECT_EQ(Page(core::MSG_PAGE_TYPE_GAM).size(), 1u);
}

// An answer that brings no list ends the wait all the same: the pages keep what they held, and they can be read and
// answered.
TEST_F(Mailbox, AnAnswerWithoutAListEndsTheWaitAndKeepsThePages) {
  Login();
  Mail({.type = core::MSG_TYPE_FRIEND_APPLY, .account = "200003", .name = "闪耀的前辈"});
  Mail({.type = core::MSG_TYPE_PRAISE, .account = "200001", .name = "林小鹿"});
  Refresh();
  ASSERT_EQ(Page(core::MSG_PAGE_TYPE_GAM).size(), 2u);
  // From here on the server answers a refresh without any list, so the second Refresh gets its
  // answer but nothing to fill the pages with.
  server.On(core::action::REFRESH_MSG, [this] { server.Send(core::message::REFRESH_MSG, std::nullopt); });
  Refresh();
  // If the wait didn't end here, replies would go on being ignored, as they are until a list is
  // back.
  EXPECT_TRUE(msg().GetFreshMsgDone());
  ASSERT_EQ(Page(core::MSG_PAGE_TYPE_GAM).size(), 2u);
  // The kept mails also stay unread, so reading the page afterwards still reports both positions,
  // 1 and 2.
  EXPECT_EQ(msg().GetUnreadPageCount().at(core::MSG_PAGE_TYPE_GAM), 2);
  EXPECT_EQ(msg().ReadMsg(core::MSG_PAGE_TYPE_GAM), true);
  EXPECT_EQ(Sent("read_msg"), List{Json("[1, 2]")});
  msg().ReplyMsg(core::MSG_PAGE_TYPE_GAM, Page(core::MSG_PAGE_TYPE_GAM).at(1), core::MSG_REPLY_PRISE_OK);
  EXPECT_EQ(Page(core::MSG_PAGE_TYPE_GAM).size(), 1u) << "an entry kept from the list before still takes its reply";
}

// Accepting a recruit application differs from the other replies: the entry stays on the page
// behind a waiting window until the verdict is in. The praise beside it shows that only the
// application is removed then.
TEST_F(Mailbox, AnAcceptedRecruitApplicationWaitsForTheVerdict) {
  Login();
  Mail({.type = core::MSG_TYPE_RECRUIT, .account = "200001", .name = "林小鹿"});
  Mail({.type = core::MSG_TYPE_PRAISE, .account = "200001", .name = "林小鹿"});
  Refresh();
  const MailboxMessage application = Page(core::MSG_PAGE_TYPE_GAM).at(0);
  msg().ReplyMsg(core::MSG_PAGE_TYPE_GAM, application, core::MSG_REPLY_RECRUIT_APPLY_ACCEPT);
  EXPECT_EQ(Page(core::MSG_PAGE_TYPE_GAM).size(), 2u);
  EXPECT_TRUE(IsOpen(UI_WAITING));
  // The test plays the verdict by hand: it closes the waiting window and calls DelDealMsg, which
  // takes off the entry remembered from the acceptance. That memory is used up by the first call.
  ui().CloseWaiting();
  msg().DelDealMsg();
  ASSERT_EQ(Page(core::MSG_PAGE_TYPE_GAM).size(), 1u);
  EXPECT_EQ(Page(core::MSG_PAGE_TYPE_GAM)[0].nType, core::MSG_TYPE_PRAISE);
  msg().DelDealMsg();
  EXPECT_EQ(Page(core::MSG_PAGE_TYPE_GAM).size(), 1u) << "a second verdict removes nothing";
}

// A deliberate change: what one account had in its mailbox is not shown to the next.
TEST_F(Mailbox, ThePagesGoWithTheAccountAtLogout) {
  Login();
  Mail({.type = core::MSG_TYPE_PRAISE, .account = "200001", .name = "林小鹿"});
  Refresh();
  ASSERT_EQ(Page(core::MSG_PAGE_TYPE_GAM).size(), 1u);
  Logout();
  EXPECT_TRUE(Page(core::MSG_PAGE_TYPE_GAM).empty());
  // The flag falls back as well, so an empty page isn't taken for a list that has already come for
  // the next account.
  EXPECT_FALSE(msg().GetFreshMsgDone());
}

// Rewards wait in a pile and the latest comes off first. The delay starts afresh with each new
// request and again when a pop-up closes.
TEST_F(Mailbox, TheNewestRewardPopsUpFirstHalfASecondAfterTheLast) {
  Login();
  msg().SignReward({.nMoney1 = 10});
  host.Wait(0.2);
  msg().SignReward({.nMoney1 = 20});
  // This is 0.6 seconds after the first reward but only 0.4 after the second, so a delay counted
  // from the first would already have opened the window. Another 0.2 brings it to 0.6 after the
  // second, and the 20 appears.
  host.Wait(0.4);
  EXPECT_FALSE(IsOpen(UI_RECVREWARD)) << "each request restarts the wait";
  host.Wait(0.2);
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "现金×20");
  ui().CloseWindow(UI_RECVREWARD);
  // The older reward needs its own delay after the close: nothing shows at 0.3 seconds, and the 10
  // is there at 0.6.
  host.Wait(0.3);
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  host.Wait(0.3);
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "现金×10");
  // One that comes while a pop-up shows waits for it to close.
  msg().SignReward({.nMoney1 = 30});
  // Much longer than the delay, to show that an open pop-up holds the next reward back rather than
  // being replaced by it.
  host.Wait(1.2);
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "现金×10");
  ui().CloseWindow(UI_RECVREWARD);
  host.Wait(0.6);
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "现金×30");
}

// The message names the effect and the scene where it can be seen, both looked up by id in the
// settings.
TEST_F(Mailbox, AReceivedSceneEffectSaysWhereToSeeIt) {
  Login();
  Receive(core::message::RECV_SCENE_EFFECT, {.id = 1, .time = game().Now(), .account = "200001"});
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  const core::SceneEffectSetting* effect = core().scene_effect.GetSceneEffectSetting(1);
  ASSERT_NE(effect, nullptr);
  // CloseBox gives the text and closes the box. It has to be closed here, or the check after the
  // unknown effect would find this one still open.
  EXPECT_EQ(CloseBox(), Text("您成功使用了“", effect->name, "”前往“",
                             game().scene.GetSceneSetting(effect->scene)->scenedesc, "”查看"));
  // An effect that the settings don't know tells nothing.
  Receive(core::message::RECV_SCENE_EFFECT, {.id = 9999, .time = game().Now(), .account = "200001"});
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

class NotificationBar : public Journey {};

// The bar opens with the main screen, but a new girl meets it only from the guide's step that opens the mailbox; a
// boy meets it at once. The mailbox opens at step 34.
TEST_F(NotificationBar, OpensForAGirlFromTheMailboxStepOfTheGuide) {
  struct Case {
    core::Sex sex;
    int step;
    bool shown;
  };
  // Step 33 and 34 sit on either side of the limit for a girl, and the boy at 33 shows that it
  // doesn't bind him. The last row must be one where the bar is shown, because the checks after
  // the loop start with it open.
  const Case cases[] = {
      {core::PLAYER_FEMALE, 33, false},
      {core::PLAYER_FEMALE, 34, true},
      {core::PLAYER_MALE, 33, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sex " << c.sex << ", step " << c.step);
    // Each row needs a session started from its own save, so one still running from the row before
    // is ended first.
    if (host.IsRunning()) host.Kill();
    Login(RichSave(Text(R"({"sex": )", static_cast<int>(c.sex), R"(, "guide": {"status": )", c.step, "}}")));
    // Gives the bar time to come up. Without the wait, a row that expects no bar could pass merely
    // because it was checked too early.
    Wait({.seconds = 2});
    EXPECT_EQ(IsOpen(UI_MSGNOTIFY), c.shown) << Screen();
  }
  // Asked for again while it is open, the bar stays as it is rather than being opened anew.
  host.windows.ForgetLoaded();
  game().msg.OpenMsgNotifyUi();
  Settle();
  EXPECT_TRUE(IsOpen(UI_MSGNOTIFY));
  EXPECT_FALSE(host.windows.everLoaded().contains("UI_MSGNOTIFY"));
  ui().CloseWindow(UI_MSGNOTIFY);
  game().msg.OpenMsgNotifyUi();
  Settle();
  EXPECT_TRUE(host.windows.everLoaded().contains("UI_MSGNOTIFY")) << "once closed, it opens again";
}

}  // namespace
}  // namespace perlan::client
