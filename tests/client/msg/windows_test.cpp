#include "client/msg/windows.h"
#include "core/player/chat_protocol.h"
#include "standin/server/answers/social.h"
#include "standin/server/population.h"
#include "support/client/window_rows.h"
#include "support/rules/samples.h"

namespace perlan::client {
namespace {

constexpr char PLAYER[] = "001001";  // the account that the table logs in

// A mailbox with a row of each kind: a chat with lines unread; a sender's request with a portrait and one without; a
// gift that the settings know and one they don't; notices that bring money of each kind, an item, a costume, and
// nothing.
void OpenFullMailbox(EveryWindow& test) {
  test.Login(test::PastGuideSave());
  test.Receive(core::message::RECV_CHAT,
               {{"200003",
                 {.name = "闪耀的前辈",
                  .list = {{.msg = "你好", .time = test.game().Now()}, {.msg = "在吗", .time = test.game().Now()}}}}});
  const std::vector<core::MailRecord> mails = {
      {.type = core::MSG_TYPE_FRIEND_APPLY, .photo_frame = 1, .account = "200002", .name = "陈安娜", .fame = 120},
      {.type = core::MSG_TYPE_PRAISE, .account = "200005", .name = "夜空旅人", .fame = 3000, .portrait = "1"},
      {.type = core::MSG_TYPE_GIFT, .account = "200004", .name = "糖果少女", .giftid = 1},
      {.type = core::MSG_TYPE_GIFT, .account = "200004", .name = "糖果少女", .giftid = 999999},
      {.type = core::MSG_TYPE_SYSTEM_NOTICE,
       .title = "补偿",
       .content = "请收下",
       .reward = core::SystemReward{.money1 = 100, .money2 = 20, .energy = 5}},
      {.type = core::MSG_TYPE_SYSTEM_NOTICE,
       .title = "道具",
       .content = "一件道具",
       .reward = core::SystemReward{.item = core::ItemStack{.id = 3, .count = 2}}},
      {.type = core::MSG_TYPE_SYSTEM_NOTICE,
       .title = "服装",
       .content = "一件服装",
       .reward = core::SystemReward{.costume = 191012}},
      {.type = core::MSG_TYPE_SYSTEM_NOTICE, .title = "通知", .content = "只是通知"},
  };
  for (const core::MailRecord& mail : mails) test.host.lobby().Mail(PLAYER, mail);
  test.Wait({.seconds = 5});
  test.Tap("BtnMsgNotify");
  test.Wait({.seconds = 3});
}

// A mailbox whose only news is an NPC's text message with its next line due.
void OpenWithATextMessageDue(EveryWindow& test) {
  test.Login(test::PastGuideSave(
      R"({"message": {"msg_list": [{"msg_id": 101, "label": ""}]}, "task": {"message_list": [{"id": 101}]}})"));
  test.Wait({.seconds = 5});
  test.Tap("BtnMsgNotify");
  test.Wait({.seconds = 3});
}

}  // namespace

WINDOW_ROWS(Mailbox, Row(UI_MSG), RowOpenedBy(UI_MSG, "EveryKindOfRow", OpenFullMailbox),
            RowOpenedBy(UI_MSG, "TextMessageDue", OpenWithATextMessageDue));

}  // namespace perlan::client
