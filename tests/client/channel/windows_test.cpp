#include "client/channel/windows.h"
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
    StateRow(UI_CHANNELCHAT, "Academy", 1));

}  // namespace perlan::client
