/*
 * Registers the channel windows' rows, each giving a window and mostly the argument it opens with.
 * One window can have several rows: a state name such as "Lottery" tells them apart, and the
 * argument's type and filled fields make the difference. The last row takes a function instead,
 * which logs in, opens the chat itself and then feeds it lines, since its content comes from
 * messages and not from an argument.
 */
#include "client/channel/windows.h"
#include "core/player/chat_protocol.h"
#include "core/red_envelope/envelope.h"
#include "standin/server/lobby.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(
    Channel, Row(UI_SYSTEMMSG, SystemNotice{.sMsg = "服务器将于今晚维护"}), Row(UI_CHANNELCHAT, 0), Row(UI_CHANNELHORN),
    Row(UI_CHAT_POP), StateRow(UI_SYSTEMMSG, "Contest", ContestNotice{.sMsg = "选美大赛开始报名啦"}),
    StateRow(UI_SYSTEMMSG, "HornOfVip",
             ChannelMessage{.sAccount = "200001", .sName = "小雨", .nVip = 3, .sMsg = "大家好", .bHorn = true}),
    StateRow(UI_SYSTEMMSG, "LongHornOfVip",
             ChannelMessage{.sAccount = "200001",
                            .sName = "小雨",
                            .nVip = 5,
                            .sMsg = "今天的拍摄真顺利，明天一起去海边假日拍写真吧，谁来谁就是我最好的朋友哦哦哦哦",
                            .bHorn = true}),
    StateRow(UI_SYSTEMMSG, "RedEnvelope",
             ChannelMessage{.sAccount = "200001", .sName = "小雨", .sMsg = "快抢", .sRedEnvelopeNo = "RE1"}),
    StateRow(
        UI_SYSTEMMSG, "SceneEffectGiven",
        ChannelMessage{
            .sAccount = "200001", .sName = "小雨", .nSceneEffect = 1, .sRecvAccount = "200002", .sRecvName = "阿哲"}),
    StateRow(UI_SYSTEMMSG, "SceneEffectBought",
             ChannelMessage{.sAccount = "200001", .sName = "小雨", .nSceneEffect = 2}),
    StateRow(UI_SYSTEMMSG, "Lottery",
             ChannelMessage{.sAccount = "200001", .sName = "小雨", .nLotteryType = 2, .nCostumeId = 150001}),
    StateRow(UI_SYSTEMMSG, "RechargeFree", ChannelMessage{.sAccount = "200001", .sName = "小雨", .nRechargeFree = 2}),
    StateRow(UI_SYSTEMMSG, "Present",
             ChannelMessage{.sAccount = "200001",
                            .sName = "小雨",
                            .sMsg = "小雨邀请阿哲乘热气球去看日出！",
                            .nPresentId = 2,
                            .sRecvAccount = "200002",
                            .sRecvName = "阿哲",
                            .bRightNow = true}),
    StateRow(UI_CHANNELCHAT, "Academy", 1),
    // Newest first: an envelope, a present, a horn, another's plain line in her photo frame with no rank given, and the
    // player's own.
    RowOpenedBy(UI_CHANNELCHAT, "LinesOfEveryKind", [](EveryWindow& test) {
      test.Login(PastGuideSave());
      test.game().Get<Ui>().CloseOtherWindow();
      // Saved before the chat opens, so the record is already there when the window is first
      // drawn.
      test.game().Get<Ui>().SaveGuideRecord("scene_effect");
      test.Open(UI_CHANNELCHAT, 0);
      test.Wait({.seconds = 1});
      // Wraps one line as a feed item and delivers it under the channel's sync message. The calls
      // below run oldest first, so the list reads them from the bottom up.
      const auto push = [&test](core::ChannelPush line) {
        test.Receive(core::message::SYNC_CHANNEL_MSG, core::ChannelFeedItem(std::move(line)));
      };
      // The account is read from the logged-in player, which makes this line the player's own; a
      // fixed account like those below would make it another's.
      push({.account = test.game().core.Get<core::Me>().GetAccount(), .name = "小星", .rank = 5, .msg = "我说的"});
      push({.account = "200001", .name = "小雨", .msg = "闲聊一句", .photo_frame = 2});
      push({.account = "200002", .name = "阿哲", .rank = 3, .msg = "全服喊话", .horn = true});
      // The words are empty: the present's id and its receiver carry this line.
      push({.account = "200002",
            .name = "阿哲",
            .rank = 3,
            .msg = "",
            .present_id = 2,
            .recv_account = "200001",
            .recv_name = "小雨"});
      // The envelope is handed out through the lobby and not pushed as a line. It comes last,
      // which puts it at the top of the list.
      test.host.lobby().HandOut({.sAccount = "200001",
                                 .nId = 1,
                                 .sMsg = "快抢",
                                 .nNumber = 3,
                                 .tbSender = core::RedEnvelopeSender{{.sName = "小雨", .nRank = 6}}});
      test.Wait({.seconds = 1});
    }));

}  // namespace perlan::client
