#include "journeys/starting_points.h"

#include <array>

namespace perlan::client {

namespace {

// Each block is one place, with the windows that begin there named in its comment.
constexpr std::array STARTING_POINTS{
    // The social veteran on a Monday morning, when no party runs and the academy's and the events' daytime offers
    // stand: her main screen, after the calls that the login brings.
    StartingPoint{.name = "the social veteran on a Monday morning",
                  .role = "social",
                  .now = "2026-01-05 10:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"},

    // The social veteran in the venue of her party on a Saturday night, early in its two hours: the party's menu, the
    // game menu with its purchase log, and the three games that she as the host may start (UI_BEE_ANSWER,
    // UI_BEE_QUICKSPOT, UI_BEE_FASHION, UI_BEE_BUY_GAME_LOG).
    StartingPoint{.name = "the social veteran in her party's venue on Saturday night",
                  .role = "social",
                  .now = "2026-01-10 19:01:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 2s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "wait 2s\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "wait 2s\n"
                              "tap UI_RECVREWARD.BtnOk\n"
                              "wait 2s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 2s\n"
                              "tap UI_MSGNOTIFY.BtnBee\n"
                              "tap UI_MSGBOX.BtnButton2\n"
                              "wait 4s\n"
                              "# the notification bar folded\n"
                              "tap UI_MSGNOTIFY.BtnClose\n"},

    // The social veteran as a guest in a friend's venue on a Sunday night, where the host opens the three games one
    // after another, the fashion game first: the game button of the side unit, the chat's and the game menu's lead into
    // the running one (UI_BEE_FASHION, UI_BEE_QUICKSPOT, UI_BEE_ANSWER, UI_BEE_BUY_GAME_LOG).
    StartingPoint{.name = "the social veteran at a friend's party on Sunday night",
                  .role = "social",
                  .now = "2026-01-11 19:01:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 2s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "wait 2s\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "wait 2s\n"
                              "tap UI_RECVREWARD.BtnOk\n"
                              "wait 2s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 2s\n"
                              "tap UI_MSGNOTIFY.BtnBee\n"
                              "tap UI_MSGBOX.BtnButton2\n"
                              "wait 4s\n"
                              "# the notification bar folded\n"
                              "tap UI_MSGNOTIFY.BtnClose\n"},

    // The same at another friend's party on a Wednesday night, whose host opens the quiz first (UI_BEE_ANSWER,
    // UI_BEE_QUICKSPOT, UI_BEE_FASHION, UI_BEE_BUY_GAME_LOG).
    StartingPoint{.name = "the social veteran at a friend's party on Wednesday night",
                  .role = "social",
                  .now = "2026-01-07 19:01:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 2s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "wait 2s\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "wait 2s\n"
                              "tap UI_RECVREWARD.BtnOk\n"
                              "wait 2s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 2s\n"
                              "tap UI_MSGNOTIFY.BtnBee\n"
                              "tap UI_MSGBOX.BtnButton2\n"
                              "wait 4s\n"
                              "# the notification bar folded\n"
                              "tap UI_MSGNOTIFY.BtnClose\n"},

    // The same when the quiz's round there is over and the host opens the quick spot (UI_BEE_QUICKSPOT), which a
    // sitting seldom lives to see: the party's two hours end at its first long wait or pause.
    StartingPoint{.name = "the social veteran at a friend's party on Wednesday night, as its second game opens",
                  .role = "social",
                  .now = "2026-01-07 19:01:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 2s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "wait 2s\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "wait 2s\n"
                              "tap UI_RECVREWARD.BtnOk\n"
                              "wait 2s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 2s\n"
                              "tap UI_MSGNOTIFY.BtnBee\n"
                              "tap UI_MSGBOX.BtnButton2\n"
                              "wait 4s\n"
                              "# the notification bar folded\n"
                              "tap UI_MSGNOTIFY.BtnClose\n"
                              "# while the quiz runs its round\n"
                              "wait 60s\n"
                              "wait 60s\n"
                              "wait 60s\n"
                              "wait 20s\n"},

    // The social veteran on a Monday evening, inside the welfare hours and with no party running, at the home of
    // the academy that she heads: its activities, the welfare among them (UI_GUILD_WELFARE).
    StartingPoint{.name = "the social veteran at her academy's home on a Monday evening",
                  .role = "social",
                  .now = "2026-01-05 20:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "wait 1s\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "wait 1s\n"
                              "tap UI_RECVREWARD.BtnOk\n"
                              "wait 1s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 1s\n"
                              "tap UI_RIGHTMENU.BtnRightMenu\n"
                              "# the academy's button\n"
                              "tap UI_RIGHTMENU.BtnVertical5\n"
                              "wait 1s\n"},
    // The same evening at the screen of her academy's star advisers: their ladders, the last period's among them
    // (UI_GUILD_ADVISER_HISTORY).
    StartingPoint{.name = "the social veteran at her academy's star advisers on a Monday evening",
                  .role = "social",
                  .now = "2026-01-05 20:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "wait 1s\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "wait 1s\n"
                              "tap UI_RECVREWARD.BtnOk\n"
                              "wait 1s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 1s\n"
                              "tap UI_RIGHTMENU.BtnRightMenu\n"
                              "tap UI_RIGHTMENU.BtnVertical5\n"
                              "wait 1s\n"
                              "# the star advisers\n"
                              "tap UI_GUILD_HOME.GrdActList/3\n"
                              "wait 1s\n"},
    // The social veteran on a Monday morning in the dye workshop, by plane to Nanjing Road and the designer's
    // "服饰染色", with the notification and task bars folded: its random shop, its catalogue with the set rewards,
    // and the dyeing with its sample bag (UI_RANDOM_SHOP, UI_RANSE_TUJIAN, UI_DYE_REWARD, UI_RANSE_BAG).
    StartingPoint{.name = "the social veteran in the dye workshop on a Monday morning",
                  .role = "social",
                  .now = "2026-01-05 10:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "wait 1s\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "wait 1s\n"
                              "tap UI_RECVREWARD.BtnOk\n"
                              "wait 1s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 1s\n"
                              "tap scene.plane\n"
                              "tap 上海·南京路\n"
                              "wait 5s\n"
                              "# the designer\n"
                              "tap scene.npc/4307\n"
                              "tap UI_CHAT.BtnSelect2\n"
                              "wait 5s\n"
                              "# the bars folded\n"
                              "tap UI_MSGNOTIFY.BtnClose\n"
                              "tap UI_TASKNAVIGATE.BtnTaskHide\n"},

    // The social veteran's bestie album, in the bestie's garden, on a Monday morning, at the photo preview of its first
    // open slot: it leads to the members, their places and the backgrounds (UI_BESTIE_MEMBER, UI_BESTIE_PHOTO_EDIT,
    // UI_BESTIE_PHOTO_BG), and back to the album, whose photos show (UI_BESTIE_VIEW) and whose open slots lead to the
    // preview again (UI_BESTIE_PREVIEW).
    StartingPoint{.name = "the social veteran's bestie album, at a photo's preview",
                  .role = "social",
                  .now = "2026-01-05 10:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"
                              "# the sign-in, the day's reward and the event hub greet her\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "tap UI_RECVREWARD.BtnOk\n"
                              "wait 2s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 2s\n"
                              "tap BtnRightMenu\n"
                              "tap 闺蜜\n"
                              "wait 3s\n"
                              "tap BtnBestiePhoto\n"
                              "# the frame of the first open slot, whose lock the server grants\n"
                              "tap GridList/3/10\n"
                              "wait 1s\n"},
    // The social veteran's love diary of her celebrity, on a Monday morning, opened from the star contact book once
    // the book's and the diary's first guides have led her to the star's trouble: its gallery of love costumes is a
    // button of the diary (UI_STAR_LOVE_COSTUME).
    StartingPoint{.name = "the social veteran's love diary",
                  .role = "social",
                  .now = "2026-01-05 10:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "tap UI_RECVREWARD.BtnOk\n"
                              "wait 2s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 2s\n"
                              "tap BtnRightMenu\n"
                              "tap 明星\n"
                              "tap PageStar/1\n"
                              "# the book's guide opens the diary, whose guide opens the star's trouble\n"
                              "tap ImgCover\n"
                              "tap ImgCover\n"
                              "tap UI_STAR_ITEM.BtnClose\n"
                              "tap BtnRightMenu\n"
                              "tap 明星\n"
                              "tap PageStar/1\n"
                              "tap BtnLoveRecord\n"},

    // The event hub, which a login opens once its letters are read. The returning player's has her returning reward
    // among its entries (UI_EVENTVIEW13); once it is closed, the news of the film she made before she left waits to be
    // shown off (UI_OTHERSHARE).
    StartingPoint{.name = "the returning player at the event hub after her login's letters",
                  .role = "returning",
                  .now = "2026-01-05 10:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"
                              "tap UI_RETURN_MAIL.BtnReturn\n"
                              "tap UI_RETURN.BtnClose\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "tap UI_DAILYREWARD.BtnClose\n"},
    // The same hub on the evening after, in the reading hours, when the letters of her return come no more.
    StartingPoint{.name = "the returning player at the event hub on the evening after her return",
                  .role = "returning",
                  .now = "2026-01-06 19:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "tap UI_DAILYREWARD.BtnClose\n"},
    // The veteran at the monthly cards' page of the hub, whose pager leads to their rules (UI_EVENTVIEW3); the mall
    // marks her next order of goods 4 as free (UI_EVENT_IMAGE2).
    StartingPoint{.name = "the veteran at the monthly cards' page of the event hub",
                  .role = "veteran",
                  .now = "2026-01-05 10:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "tap TbvEvent/2/1\n"},
    // The veteran in the couture house of Taipei, which serves only players of some fame, talking to its couturier: her
    // made-to-measure shop, UI_SHOP_ADVANCE, is one of the two answers.
    StartingPoint{.name = "the veteran at the couturier's of Taipei",
                  .role = "veteran",
                  .now = "2026-01-05 10:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "wait 1s\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "wait 1s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 1s\n"
                              // Her two calls: her agent's, answered, and her assistant's text, let be.
                              "tap UI_TELNOTIFY.BtnPortrait\n"
                              "tap 好的。\n"
                              "tap UI_TELNOTIFY.BtnPortrait\n"
                              "tap 忽略短信\n"
                              "tap UI_TASKINFO.BtnClose\n"
                              "tap door/bj_wangfujing\n"
                              "wait 3s\n"
                              "tap 机场\n"
                              "tap 其他城市\n"
                              "tap 台北·西门町\n"
                              "wait 5s\n"
                              "tap door/taiwan_shop\n"
                              "wait 3s\n"
                              // The next batch takes her there on the server too: a broken link or a restart
                              // brings her back.
                              "wait 1m\n"
                              "# the couturier\n"
                              "tap npc/4308\n"},
    // The veteran in the magazine's cover studio, with a seaside cover booked and briefed: the art director dresses
    // her for it, and the shoot's result is UI_ESTIMATE.
    StartingPoint{.name = "the veteran in the cover studio with a shoot booked",
                  .role = "veteran",
                  .now = "2026-01-05 10:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "wait 1s\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "wait 1s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 1s\n"
                              // Her two calls: her agent's, answered, and her assistant's text, let be.
                              "tap UI_TELNOTIFY.BtnPortrait\n"
                              "tap 好的。\n"
                              "tap UI_TELNOTIFY.BtnPortrait\n"
                              "tap 忽略短信\n"
                              "tap UI_TASKINFO.BtnClose\n"
                              "tap door/bj_wangfujing\n"
                              "wait 3s\n"
                              "tap 机场\n"
                              "tap 上海·南京路\n"
                              "wait 5s\n"
                              "tap door/sh_magazine\n"
                              "wait 3s\n"
                              // Booked with the magazine's agent, who briefs her and opens the studio's door.
                              "tap npc/7\n"
                              "tap 拍摄杂志封面\n"
                              "tap TbvRoleList/0/21\n"
                              "tap 确定\n"
                              "tap 确定\n"
                              "tap npc/7\n"
                              "tap 知道了\n"
                              "wait 1s\n"
                              "tap door/sh_magazine_studio\n"
                              "wait 5s\n"
                              "wait 1m\n"},

    // The social veteran at the game menu of a friend's party, opened from the venue's party menu while the host's
    // game runs, on that game's page: it leads into the game and to the game's purchases, and its other pages to the
    // other games' purchases. On Sunday night the fashion game runs first (UI_BEE_FASHION, UI_BEE_BUY_GAME_LOG).
    StartingPoint{
        .name = "the social veteran at the game menu of a friend's party on Sunday night, as its fashion game runs",
        .role = "social",
        .now = "2026-01-11 19:01:00",
        .commands = "tap BtnOk\n"
                    "tap BtnEnterGame\n"
                    "wait 2s\n"
                    "tap UI_DAILY_SIGNIN.BtnClose\n"
                    "wait 2s\n"
                    "tap UI_DAILYREWARD.BtnClose\n"
                    "wait 2s\n"
                    "tap UI_RECVREWARD.BtnOk\n"
                    "wait 2s\n"
                    "tap UI_ACTIVITY.BtnClose\n"
                    "wait 2s\n"
                    "tap UI_MSGNOTIFY.BtnBee\n"
                    "tap UI_MSGBOX.BtnButton2\n"
                    "wait 4s\n"
                    "# the notification bar folded\n"
                    "tap UI_MSGNOTIFY.BtnClose\n"
                    "tap UI_RIGHTMENU.BtnBeeGame\n"
                    "tap UI_BEE_QUESTION.BtnGameFashion\n"
                    "expect 进入游戏\n"},
    // On Wednesday night the quiz runs first, on the menu's first page (UI_BEE_ANSWER, UI_BEE_BUY_GAME_LOG).
    StartingPoint{
        .name = "the social veteran at the game menu of a friend's party on Wednesday night, as its quiz runs",
        .role = "social",
        .now = "2026-01-07 19:01:00",
        .commands = "tap BtnOk\n"
                    "tap BtnEnterGame\n"
                    "wait 2s\n"
                    "tap UI_DAILY_SIGNIN.BtnClose\n"
                    "wait 2s\n"
                    "tap UI_DAILYREWARD.BtnClose\n"
                    "wait 2s\n"
                    "tap UI_RECVREWARD.BtnOk\n"
                    "wait 2s\n"
                    "tap UI_ACTIVITY.BtnClose\n"
                    "wait 2s\n"
                    "tap UI_MSGNOTIFY.BtnBee\n"
                    "tap UI_MSGBOX.BtnButton2\n"
                    "wait 4s\n"
                    "# the notification bar folded\n"
                    "tap UI_MSGNOTIFY.BtnClose\n"
                    "tap UI_RIGHTMENU.BtnBeeGame\n"
                    "expect 进入游戏\n"},
    // The same once the quiz's round is over and the host has opened the quick spot, on its page (UI_BEE_QUICKSPOT,
    // UI_BEE_BUY_GAME_LOG).
    StartingPoint{
        .name = "the social veteran at the game menu of a friend's party on Wednesday night, as its quick spot runs",
        .role = "social",
        .now = "2026-01-07 19:01:00",
        .commands = "tap BtnOk\n"
                    "tap BtnEnterGame\n"
                    "wait 2s\n"
                    "tap UI_DAILY_SIGNIN.BtnClose\n"
                    "wait 2s\n"
                    "tap UI_DAILYREWARD.BtnClose\n"
                    "wait 2s\n"
                    "tap UI_RECVREWARD.BtnOk\n"
                    "wait 2s\n"
                    "tap UI_ACTIVITY.BtnClose\n"
                    "wait 2s\n"
                    "tap UI_MSGNOTIFY.BtnBee\n"
                    "tap UI_MSGBOX.BtnButton2\n"
                    "wait 4s\n"
                    "# the notification bar folded\n"
                    "tap UI_MSGNOTIFY.BtnClose\n"
                    "# while the quiz runs its round\n"
                    "wait 60s\n"
                    "wait 60s\n"
                    "wait 60s\n"
                    "wait 5s\n"
                    "tap UI_RIGHTMENU.BtnBeeGame\n"
                    "tap UI_BEE_QUESTION.BtnGameQuickSpot\n"
                    "expect 进入游戏\n"},

    // The social veteran's star contact book on its celebrities' page, on a Monday morning, once the book's and the
    // diary's first guides are done, asked whether she buys the first celebrity still locked: bought, her new relation
    // slides in as a banner (UI_STARNOTIFY); and each celebrity's diary leads to the gallery of her love costumes
    // (UI_STAR_LOVE_COSTUME).
    StartingPoint{.name = "the social veteran buying a celebrity in her star contact book",
                  .role = "social",
                  .now = "2026-01-05 10:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "tap UI_RECVREWARD.BtnOk\n"
                              "wait 2s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 2s\n"
                              "tap BtnRightMenu\n"
                              "tap 明星\n"
                              "tap PageStar/1\n"
                              "# the book's guide opens the diary, whose guide opens the star's trouble\n"
                              "tap ImgCover\n"
                              "tap ImgCover\n"
                              "tap UI_STAR_ITEM.BtnClose\n"
                              "tap BtnRightMenu\n"
                              "tap 明星\n"
                              "tap PageStar/1\n"
                              "# 苏晚晴's unlocking\n"
                              "tap TbvNpcList/1/10\n"},
    // The same book on the Monday evening, for a second try at the few touches to a new celebrity (UI_STARNOTIFY)
    // and at a diary's gallery (UI_STAR_LOVE_COSTUME).
    StartingPoint{.name = "the social veteran's celebrities in her star contact book on a Monday evening",
                  .role = "social",
                  .now = "2026-01-05 20:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "tap UI_RECVREWARD.BtnOk\n"
                              "wait 2s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 2s\n"
                              "tap BtnRightMenu\n"
                              "tap 明星\n"
                              "tap PageStar/1\n"
                              "# the book's guide opens the diary, whose guide opens the star's trouble\n"
                              "tap ImgCover\n"
                              "tap ImgCover\n"
                              "tap UI_STAR_ITEM.BtnClose\n"
                              "tap BtnRightMenu\n"
                              "tap 明星\n"
                              "tap PageStar/1\n"},
    // The veteran in the agency of Wangfujing on a Monday morning, with a film job just booked at her agent's: its
    // script lies on the desk, to be read there or on the way out (UI_JOBREADSCRIPT).
    StartingPoint{.name = "the veteran at her agent's desk with a film job booked",
                  .role = "veteran",
                  .now = "2026-01-05 10:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "wait 2s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 2s\n"
                              "tap door/bj_wangfujing\n"
                              "wait 5s\n"
                              "tap door/agent_office\n"
                              "wait 3s\n"
                              "# the agent\n"
                              "tap npc/78002\n"
                              "tap 接拍影视剧\n"
                              "# 无法说出口\n"
                              "tap TbvJobList/2/26\n"
                              "tap 确定\n"
                              "wait 1s\n"
                              "expect job_script\n"},

    // The veteran at the jigsaw's board, from its page of the event hub, with two slots dark and their pieces in her
    // bag: the board leads to its rewards (UI_JIGSAW_REWARD), and back to the page, whose button opens the board again
    // (UI_JIGSAW).
    StartingPoint{.name = "the veteran at the jigsaw's board",
                  .role = "veteran",
                  .now = "2026-01-05 10:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "# 海边的午后\n"
                              "tap TbvEvent/29/1\n"
                              "tap UI_EVENTVIEW8.BtnAction\n"},

    // The social veteran at the current ladder of her academy's star advisers, on the Monday evening: it leads to the
    // last period's (UI_GUILD_ADVISER_HISTORY), which leads back to it (UI_GUILD_ADVISER_LADDER), and it to the
    // advisers with their records, their lowering and their raising (UI_GUILD_ADVISER_RECORD, UI_GUILD_ADVISER_BAD,
    // UI_GUILD_ADVISER_ITEM).
    StartingPoint{.name = "the social veteran at her academy's advisers' ladder on a Monday evening",
                  .role = "social",
                  .now = "2026-01-05 20:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "wait 1s\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "wait 1s\n"
                              "tap UI_RECVREWARD.BtnOk\n"
                              "wait 1s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 1s\n"
                              "tap UI_RIGHTMENU.BtnRightMenu\n"
                              "tap UI_RIGHTMENU.BtnVertical5\n"
                              "wait 1s\n"
                              "tap UI_GUILD_HOME.GrdActList/3\n"
                              "wait 1s\n"
                              "tap UI_GUILD_ADVISER.BtnRank\n"
                              "wait 1s\n"},
    // The members of a photo in the social veteran's bestie album, on a Monday morning: each one's place and size
    // (UI_BESTIE_PHOTO_EDIT); back at the preview, its backgrounds (UI_BESTIE_PHOTO_BG).
    StartingPoint{.name = "the social veteran choosing who stands in a bestie photo",
                  .role = "social",
                  .now = "2026-01-05 10:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "tap UI_RECVREWARD.BtnOk\n"
                              "wait 2s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 2s\n"
                              "tap BtnRightMenu\n"
                              "tap 闺蜜\n"
                              "wait 3s\n"
                              "tap BtnBestiePhoto\n"
                              "tap GridList/3/10\n"
                              "wait 1s\n"
                              "tap UI_BESTIE_PREVIEW.BtnPause\n"},
    // The veteran at the couturier's of Taipei again, on the Tuesday morning: one of the two answers is her
    // made-to-measure shop (UI_SHOP_ADVANCE), which nothing but this talk opens.
    StartingPoint{.name = "the veteran at the couturier's of Taipei on a Tuesday morning",
                  .role = "veteran",
                  .now = "2026-01-06 10:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "wait 1s\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "wait 1s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 1s\n"
                              // Her two calls: her agent's, answered, and her assistant's text, let be.
                              "tap UI_TELNOTIFY.BtnPortrait\n"
                              "tap 好的。\n"
                              "tap UI_TELNOTIFY.BtnPortrait\n"
                              "tap 忽略短信\n"
                              "tap UI_TASKINFO.BtnClose\n"
                              "tap door/bj_wangfujing\n"
                              "wait 3s\n"
                              "tap 机场\n"
                              "tap 其他城市\n"
                              "tap 台北·西门町\n"
                              "wait 5s\n"
                              "tap door/taiwan_shop\n"
                              "wait 3s\n"
                              "wait 1m\n"
                              "tap npc/4308\n"},
    // The social veteran at her backpack on a Wednesday morning, the day on which the month's sign-in gives her a bag
    // of fabrics: opened, it leaves fabric in the backpack, which can be sold (UI_ITEM_SELL), or now and then cash.
    StartingPoint{.name = "the social veteran at her backpack with the fabrics of her sign-in",
                  .role = "social",
                  .now = "2026-01-07 10:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"
                              "# the seventh day's reward, a bag of fabrics\n"
                              "tap UI_DAILY_SIGNIN.GrdShowList/6\n"
                              "wait 1s\n"
                              "tap UI_SIGNIN_DETAIL.BtnSignin\n"
                              "wait 1s\n"
                              "tap UI_RECVREWARD.BtnOk\n"
                              "wait 1s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "wait 1s\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "tap UI_RECVREWARD.BtnOk\n"
                              "wait 2s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 2s\n"
                              "tap BtnRightMenu\n"
                              "tap 背包\n"
                              "wait 1s\n"
                              "tap UI_ITEM.GrdItems/0\n"
                              "tap UI_ITEM.BtnFunc\n"
                              "tap UI_BONUS.BtnContinue\n"
                              "wait 1s\n"
                              "# the backpack opened again, its first item chosen\n"
                              "tap UI_ITEM.BtnClose\n"
                              "tap BtnRightMenu\n"
                              "tap 背包\n"
                              "wait 1s\n"
                              "tap UI_ITEM.GrdItems/0\n"},
    // The veteran in the cover studio with a shoot booked again, on the Tuesday morning: the shoot's result
    // (UI_ESTIMATE).
    StartingPoint{.name = "the veteran in the cover studio with a shoot booked on a Tuesday morning",
                  .role = "veteran",
                  .now = "2026-01-06 10:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "wait 1s\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "wait 1s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 1s\n"
                              // Her two calls: her agent's, answered, and her assistant's text, let be.
                              "tap UI_TELNOTIFY.BtnPortrait\n"
                              "tap 好的。\n"
                              "tap UI_TELNOTIFY.BtnPortrait\n"
                              "tap 忽略短信\n"
                              "tap UI_TASKINFO.BtnClose\n"
                              "tap door/bj_wangfujing\n"
                              "wait 3s\n"
                              "tap 机场\n"
                              "tap 上海·南京路\n"
                              "wait 5s\n"
                              "tap door/sh_magazine\n"
                              "wait 3s\n"
                              // Booked with the magazine's agent, who briefs her and opens the studio's door.
                              "tap npc/7\n"
                              "tap 拍摄杂志封面\n"
                              "tap TbvRoleList/0/21\n"
                              "tap 确定\n"
                              "tap 确定\n"
                              "tap npc/7\n"
                              "tap 知道了\n"
                              "wait 1s\n"
                              "tap door/sh_magazine_studio\n"
                              "wait 5s\n"
                              "wait 1m\n"},
    // The social veteran's love diary again, on the Monday evening: the gallery of her celebrity's love costumes is a
    // button of the diary (UI_STAR_LOVE_COSTUME).
    StartingPoint{.name = "the social veteran's love diary on a Monday evening",
                  .role = "social",
                  .now = "2026-01-05 20:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "tap UI_RECVREWARD.BtnOk\n"
                              "wait 2s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 2s\n"
                              "tap BtnRightMenu\n"
                              "tap 明星\n"
                              "tap PageStar/1\n"
                              "# the book's guide opens the diary, whose guide opens the star's trouble\n"
                              "tap ImgCover\n"
                              "tap ImgCover\n"
                              "tap UI_STAR_ITEM.BtnClose\n"
                              "tap BtnRightMenu\n"
                              "tap 明星\n"
                              "tap PageStar/1\n"
                              "tap BtnLoveRecord\n"},
};

}  // namespace

std::span<const StartingPoint> StartingPoints() { return STARTING_POINTS; }

}  // namespace perlan::client
