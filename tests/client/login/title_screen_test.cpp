#include "client/login/login.h"
#include "client/login/windows.h"
#include "core/me/me.h"
#include "core/player/session.h"
#include "standin/server/addresses.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class TitleScreen : public Journey {
 protected:
  // Zones 1 and up with these statuses, all on the stand-in's servers.
  void OfferZones(const std::vector<int>& statuses, std::string_view openTime = "2021-9-3 10:00:00") {
    std::vector<std::pair<int, int>> numbered;
    for (int i = 0; i < Count(statuses); ++i) numbered.emplace_back(i + 1, statuses[i]);
    OfferNumberedZones(numbered, openTime);
  }
  // Zones by number, each with its status.
  void OfferNumberedZones(const std::vector<std::pair<int, int>>& statuses,
                          std::string_view openTime = "2021-9-3 10:00:00") {
    List zones;
    for (const auto& [number, status] : statuses) {
      zones.push_back(Record{{"zone", number},
                             {"name", Text("第", number, "区")},
                             {"status", status},
                             {"open_time", openTime},
                             {"gs_host", standin::GAME_SERVER_HOST},
                             {"gs_port", standin::GAME_SERVER_PORT},
                             {"ls_url", standin::LOGIN_SERVER_URL}});
    }
    host.web.Route(host.config.server.zone_server_url, "",
                   [this, zones](const standin::WebRequest&) { return host.web.Json(zones); });
  }

  void StartAtTitle() {
    Start();
    if (IsOpen(UI_NOTICE_CONFIRM)) Tap("BtnOk");
  }

  std::string Zone() { return TextOf(UI_MAINMENU, "TxtZone"); }

  // The registrations sent, which go to the server by themselves, outside the batches.
  std::vector<Value> Registrations() const {
    std::vector<Value> sent;
    for (const ProtocolMessage& message : server.received) {
      if (message.name == "register") sent.push_back(message.data);
    }
    return sent;
  }
};

// The privacy policy asks once and takes a refusal too, but not its close button; the day's notices keep their
// layout's title, and the agreements their own.
TEST_F(TitleScreen, TheNoticesCloseOnTheirOwnButtons) {
  Start();
  ASSERT_TRUE(IsOpen(UI_NOTICE_CONFIRM)) << Screen();
  EXPECT_EQ(TextOf(UI_NOTICE_CONFIRM, "TxtTitle"), "隐私政策");
  Tap("UI_NOTICE_CONFIRM.BtnClose");
  EXPECT_TRUE(IsOpen(UI_NOTICE_CONFIRM));
  Tap("BtnCancle");
  EXPECT_FALSE(IsOpen(UI_NOTICE_CONFIRM));
  // The mark that it was asked is kept on the phone.
  EXPECT_EQ(host.files.GetSave("secret"), "secret");
  host.Quit();
  Start();
  ASSERT_TRUE(IsOpen(UI_NOTICE)) << Screen();
  EXPECT_EQ(TextOf(UI_NOTICE, "TxtTitle"), "公告");
  EXPECT_THAT(At(UI_NOTICE, "TbvNoticeList").Cells(),
              testing::ElementsAre("欢迎来到珀岚学院 新学期开学啦，登录即可领取开学礼包！"));
  for (const int tag : {1, 2}) {
    const auto* text = std::get_if<host::CellText>(At(UI_NOTICE, "TbvNoticeList").Layer(0, tag).object.get());
    ASSERT_TRUE(text) << tag;
    EXPECT_EQ(text->style.color, "#6B4A3A") << tag;
  }
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_NOTICE));
  Tap("BtnUserRule");
  EXPECT_EQ(TextOf(UI_NOTICE, "TxtTitle"), "用户协议");
}

// Each notice stands on its own lines: its title at the top of the cell, a margin below the cell's edge, and its
// content below, the spacing under the title and a margin above the cell's foot. Places are fractions of the cell.
TEST_F(TitleScreen, EachNoticeShowsItsTitleAboveItsContent) {
  StartAtTitle();
  Tap("BtnUserRule");
  ASSERT_TRUE(IsOpen(UI_NOTICE));
  const auto& list = At(UI_NOTICE, "TbvNoticeList");
  for (int cell = 0; cell < 4; ++cell) {
    const host::Placement title = list.Layer(cell, 1).placement;
    const host::Placement content = list.Layer(cell, 2).placement;
    const Number height = title.height + content.height + 0.04;
    EXPECT_NEAR(title.y * height, height - 0.01, 1e-9) << cell;
    EXPECT_EQ(title.anchorY, 1) << cell;
    EXPECT_NEAR(content.y * height, 0.01, 1e-9) << cell;
    EXPECT_EQ(content.anchorY, 0) << cell;
    EXPECT_NEAR(title.y * height - title.height - (content.y * height + content.height), 0.02, 1e-9) << cell;
  }
}

TEST_F(TitleScreen, WithoutALastZoneTheBestOpenZoneIsShown) {
  const std::vector<std::pair<std::vector<int>, std::string>> cases{
      {{1, 2, 0}, "1区"}, {{3, 2, 0}, "3区"}, {{2, 3}, "1区"}, {{0}, "1区"}};
  for (const auto& [statuses, shown] : cases) {
    OfferZones(statuses);
    StartAtTitle();
    EXPECT_THAT(Zone(), testing::StartsWith(shown)) << Join(statuses, ",");
  }
}

TEST_F(TitleScreen, AZoneUnderMaintenanceTakesTheHiddenOrder) {
  OfferZones({3});
  StartAtTitle();
  Tap("BtnEnterGame");
  EXPECT_EQ(TitledBox(host), Titled("维护中", "游戏正在维护中\n\n预计09月03日 10:00完成维护"));
  Tap("确定");
  for (const char* button : {"BtnHidden3", "BtnHidden1", "BtnHidden2"}) {
    Tap(button);
    Tap("确定");
  }
  // The wrong third button started the order again.
  for (const char* button : {"BtnHidden3", "BtnHidden1", "BtnHidden4"}) {
    Tap(button);
    EXPECT_THAT(BoxText(), HasSubstr("游戏正在维护中"));
    Tap("确定");
  }
  // Looking at the zone list starts the order again too.
  Tap("BtnChangeZone");
  Tap("BtnClose");
  Tap("BtnHidden2");
  EXPECT_THAT(CloseBox(), HasSubstr("游戏正在维护中"));
  for (const char* button : {"BtnHidden3", "BtnHidden1", "BtnHidden4"}) {
    Tap(button);
    Tap("确定");
  }
  Tap("BtnHidden2");
  EXPECT_TRUE(IsOpen(UI_CREATEROLE)) << Screen();
  EXPECT_FALSE(IsOpen(UI_MAINMENU)) << "role creation takes the title's place";
  EXPECT_EQ(game().Get<Client>().GetLastLoginZoneList(), std::vector{1});
}

// Without a hidden order every button only tells of the maintenance.
TEST_F(TitleScreen, WithoutAHiddenOrderAZoneUnderMaintenanceStaysShut) {
  files.Override("/client/login/maintenance.json", std::nullopt);
  OfferZones({3});
  StartAtTitle();
  for (const char* button : {"BtnHidden3", "BtnHidden1", "BtnHidden2", "BtnEnterGame"}) {
    Tap(button);
    EXPECT_EQ(TitledBox(host), Titled("维护中", "游戏正在维护中\n\n预计09月03日 10:00完成维护")) << button;
    Tap("确定");
  }
  EXPECT_TRUE(IsOpen(UI_MAINMENU)) << Screen();
  EXPECT_FALSE(game().Get<client::Login>().GetZoneInfo());
}

TEST_F(TitleScreen, AZoneNotOpenYetTellsWhenItOpens) {
  OfferZones({0});
  StartAtTitle();
  Tap("BtnEnterGame");
  ASSERT_TRUE(IsOpen(UI_NOOPEN_MSG)) << Screen();
  EXPECT_EQ(TextOf(UI_NOOPEN_MSG, "TxtZone"), "1区-第1区服");
  EXPECT_EQ(TextOf(UI_NOOPEN_MSG, "TxtOpenTime"), "9月3日10时，《珀岚学院》准时开讲！");
  EXPECT_EQ(At(UI_NOOPEN_MSG, "TxtOpenTime").Runs(),
            (std::vector<host::TextRun>{{"9月3日10时", "#D95A2E"}, {"，《珀岚学院》准时开讲！"}}));
  EXPECT_FALSE(game().Get<client::Login>().GetZoneInfo());
}

// The server's own list: the zone that opens next week stands on the recommended page beside the open ones, and the
// title screen keeps the recommended open zone.
TEST_F(TitleScreen, AnAnnouncedZoneIsListedAndTellsWhenItOpens) {
  StartAtTitle();
  EXPECT_EQ(TextOf(UI_MAINMENU, "TxtVersion"), Text(host.app.GetAppVersion(), "-", host.app.data.nPackageVersion));
  EXPECT_THAT(Zone(), testing::StartsWith("2区 梦想剧场"));
  Tap("BtnChangeZone");
  ASSERT_TRUE(IsOpen(UI_ZONELIST)) << Screen();
  EXPECT_EQ(TextOf(UI_ZONELIST, "TxtZoneTitle"), "推荐");
  EXPECT_EQ(TextOf(UI_ZONELIST, "TxtZone3"), "6区 璀璨舞台");
  Tap("BtnZone3");
  ASSERT_TRUE(IsOpen(UI_NOOPEN_MSG)) << Screen();
  EXPECT_EQ(TextOf(UI_NOOPEN_MSG, "TxtZone"), "6区-璀璨舞台服");
  EXPECT_EQ(TextOf(UI_NOOPEN_MSG, "TxtOpenTime"), "1月12日10时，《珀岚学院》准时开讲！");
  Tap("UI_NOOPEN_MSG.BtnClose");
  EXPECT_TRUE(IsOpen(UI_ZONELIST));
}

TEST_F(TitleScreen, TheZoneListHasARecommendedPageAndOneForEveryTenZones) {
  OfferZones(std::vector<int>(25, 2));
  StartAtTitle();
  Tap("BtnChangeZone");
  ASSERT_TRUE(IsOpen(UI_ZONELIST)) << Screen();
  const std::string page = Screen();
  const size_t recommended = page.find("推荐"), last = page.find("21--30区"), middle = page.find("11--20区"),
               first = page.find("1--10区 ");
  EXPECT_TRUE(recommended < last && last < middle && middle < first) << page;
  EXPECT_EQ(TextOf(UI_ZONELIST, "TxtZone1"), "25区 第25区");
  Tap("TbvZoneGroup/2/3");
  EXPECT_EQ(TextOf(UI_ZONELIST, "TxtZone10"), "20区 第20区");
  // A shorter page leaves none of the last page's buttons behind.
  Tap("TbvZoneGroup/1/3");
  EXPECT_EQ(TextOf(UI_ZONELIST, "TxtZoneTitle"), "21--30区");
  EXPECT_TRUE(CanTap("BtnZone5"));
  for (const char* button : {"BtnZone6", "BtnZone10"}) EXPECT_FALSE(CanTap(button)) << button;
  Tap("BtnZone2");
  EXPECT_FALSE(IsOpen(UI_ZONELIST));
  EXPECT_THAT(Zone(), testing::StartsWith("22区 第22区"));
}

// The recommended page walks down from the highest zone: the open and new zones first, up to four, then the crowded,
// those under maintenance and those not open yet as fillers, each in its own order.
TEST_F(TitleScreen, TheRecommendedPageTakesTheOpenZonesFirstAndFillsUpByStatus) {
  const auto recommended = [this] {
    std::vector<std::string> shown;
    for (int i = 1; i <= 10; ++i) {
      if (At(UI_ZONELIST, Text("BtnZone", i)).IsVisible()) shown.push_back(TextOf(UI_ZONELIST, Text("TxtZone", i)));
    }
    return shown;
  };
  const struct {
    std::vector<std::pair<int, int>> zones;
    std::vector<std::string> page;
  } cases[] = {
      // Open (1) and new (5) zones lead; the crowded fill up.
      {{{1, 1}, {2, 2}, {3, 3}, {4, 0}, {5, 5}, {6, 2}, {7, 3}, {8, 0}},
       {"5区 第5区", "1区 第1区", "6区 第6区", "2区 第2区"}},
      // Crowded zones beyond the first four count as not open yet; the maintenance ones come after the crowded.
      {{{21, 2}, {22, 2}, {23, 2}, {24, 2}, {25, 2}, {26, 3}},
       {"25区 第25区", "24区 第24区", "23区 第23区", "22区 第22区"}},
      {{{1, 3}, {2, 0}, {3, 2}}, {"3区 第3区", "1区 第1区", "2区 第2区"}},
      // Past four open zones the page stops at the newest four.
      {{{1, 1}, {2, 5}, {3, 1}, {4, 1}, {5, 5}, {6, 1}}, {"6区 第6区", "5区 第5区", "4区 第4区", "3区 第3区"}},
      // Zone 0 first stands alone.
      {{{0, 1}, {1, 1}, {2, 1}}, {"0区 第0区"}},
  };
  for (const auto& [zones, page] : cases) {
    if (host.IsRunning()) host.Kill();
    OfferNumberedZones(zones);
    StartAtTitle();
    // The day's notices come at each start but the first.
    ui().CloseWindow(UI_NOTICE);
    Tap("BtnChangeZone");
    ASSERT_TRUE(IsOpen(UI_ZONELIST)) << Screen();
    EXPECT_EQ(recommended(), page) << Screen();
  }
}

// A zone's name and status are in its status's colour, and a number without a zone in that of a zone not yet open.
// The last zone entered that is still listed heads the list, and joins the recommended page after the open zones.
TEST_F(TitleScreen, ZonesShowInTheirStatusColoursAndTheLastEnteredIsAdded) {
  OfferNumberedZones({{1, 2}, {3, 5}, {5, 0}, {6, 1}, {7, 1}, {8, 1}, {9, 1}});
  StartAtTitle();
  EXPECT_EQ(Zone(), "9区 第9区   推荐");
  EXPECT_EQ(At(UI_MAINMENU, "TxtZone").Colour(), "#55AD31");
  Tap("BtnChangeZone");
  EXPECT_EQ(TextOf(UI_ZONELIST, "TxtLastZone"), "------   ---");
  EXPECT_EQ(At(UI_ZONELIST, "TxtLastZone").Colour(), "#9E9E9E");
  Tap("BtnClose");
  ASSERT_FALSE(IsOpen(UI_ZONELIST)) << Screen();

  game().Get<Client>().RecordLastLoginZone(3);
  game().Get<Client>().RecordLastLoginZone(2);  // no longer listed
  Tap("BtnChangeZone");
  EXPECT_EQ(TextOf(UI_ZONELIST, "TxtLastZone"), "3区 第3区   新区");
  EXPECT_EQ(At(UI_ZONELIST, "TxtLastZone").Colour(), "#F18D1B");
  EXPECT_EQ(TextOf(UI_ZONELIST, "TxtZone5"), "3区 第3区") << "after the four open zones";
  EXPECT_FALSE(At(UI_ZONELIST, "BtnZone6").IsVisible());

  Tap("TbvZoneGroup/1/3");
  ASSERT_EQ(TextOf(UI_ZONELIST, "TxtZoneTitle"), "1--10区");
  // The chosen page's button is marked as chosen; each page under its dividing line.
  EXPECT_EQ(CellParts(At(UI_ZONELIST, "TbvZoneGroup"), 0),
            (std::map<int, std::string>{
                {1, "image/ui/login/server_divide_line"}, {2, " 推荐"}, {3, "image/ui/common/btn_size_4_9sprite"}}));
  EXPECT_EQ(CellParts(At(UI_ZONELIST, "TbvZoneGroup"), 1),
            (std::map<int, std::string>{
                {1, "image/ui/login/server_divide_line"}, {2, " 1--10区"}, {3, "image/ui/login/login_sl_9sprite"}}));
  const struct {
    int button;
    std::string name, status, colour;
  } rows[] = {
      {1, "1区 第1区", "火爆", "#E8483B"},   {2, "2区 ----", "未开放", "#9E9E9E"}, {3, "3区 第3区", "新区", "#F18D1B"},
      {5, "5区 第5区", "未开放", "#9E9E9E"}, {6, "6区 第6区", "推荐", "#55AD31"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(TextOf(UI_ZONELIST, Text("TxtZone", row.button)), row.name);
    EXPECT_EQ(At(UI_ZONELIST, Text("TxtZone", row.button)).Colour(), row.colour);
    EXPECT_EQ(TextOf(UI_ZONELIST, Text("TxtZoneStatus", row.button)), row.status);
    EXPECT_EQ(At(UI_ZONELIST, Text("TxtZoneStatus", row.button)).Colour(), row.colour);
  }
  Tap("BtnZone1");
  EXPECT_EQ(Zone(), "1区 第1区   火爆");
  EXPECT_EQ(At(UI_MAINMENU, "TxtZone").Colour(), "#E8483B");
}

// A page of ten shows a missing zone number disabled, and stops after the highest zone.
TEST_F(TitleScreen, ARangePageShowsAMissingZoneDisabledAndEndsAtTheHighest) {
  OfferNumberedZones({{1, 1}, {2, 1}, {12, 1}});
  StartAtTitle();
  Tap("BtnChangeZone");
  ASSERT_TRUE(IsOpen(UI_ZONELIST)) << Screen();
  Tap("TbvZoneGroup/1/3");
  EXPECT_EQ(TextOf(UI_ZONELIST, "TxtZoneTitle"), "11--20区");
  EXPECT_EQ(TextOf(UI_ZONELIST, "TxtZone1"), "11区 ----");
  EXPECT_TRUE(At(UI_ZONELIST, "BtnZone1").IsVisible());
  EXPECT_FALSE(At(UI_ZONELIST, "BtnZone1").IsEnabled());
  EXPECT_EQ(TextOf(UI_ZONELIST, "TxtZone2"), "12区 第12区");
  EXPECT_FALSE(At(UI_ZONELIST, "BtnZone3").IsVisible());
  EXPECT_FALSE(CanTap("BtnZone1")) << "a missing zone can't be chosen";

  // Another page enables its buttons again.
  Tap("TbvZoneGroup/2/3");
  ASSERT_EQ(TextOf(UI_ZONELIST, "TxtZone1"), "1区 第1区");
  Tap("BtnZone1");
  EXPECT_FALSE(IsOpen(UI_ZONELIST));
  EXPECT_THAT(TextOf(UI_MAINMENU, "TxtZone"), HasSubstr("1区 第1区"));
}

// The title asks for the zone list again every ten seconds, and again ten seconds after each answer.
TEST_F(TitleScreen, TheTitleFetchesTheZonesAgainEveryTenSeconds) {
  OfferZones({ZONE_STATUS_NEW});
  StartAtTitle();
  int fetched = 0;
  host.web.Route(host.config.server.zone_server_url, "", [&fetched, this](const standin::WebRequest&) {
    ++fetched;
    return host.web.Json(List{Record{{"zone", 1},
                                     {"name", "第1区"},
                                     {"status", ZONE_STATUS_MAINTENANCE},
                                     {"open_time", "2021-9-3 10:00:00"},
                                     {"gs_host", standin::GAME_SERVER_HOST},
                                     {"gs_port", standin::GAME_SERVER_PORT},
                                     {"ls_url", standin::LOGIN_SERVER_URL}}});
  });
  Wait({.seconds = 9});
  EXPECT_EQ(fetched, 0);
  Wait({.seconds = 1});
  EXPECT_EQ(fetched, 1);
  Wait({.seconds = 10});
  EXPECT_EQ(fetched, 2);
}

// The zones' status is asked for again every ten seconds; an answer that fails after the title screen has closed
// belongs to no screen and asks nothing.
TEST_F(TitleScreen, AZoneListThatFailsOnceTheTitleHasClosedAsksNothing) {
  StartAtTitle();
  host.web.ScriptOnce(host.config.server.zone_server_url, {.status = 500, .delay = 5});
  Wait({.seconds = 11});
  Tap("BtnEnterGame");
  ASSERT_FALSE(IsOpen(UI_MAINMENU)) << Screen();
  Wait({.seconds = 6});
  EXPECT_EQ(TitledBox(host), Titled("", "")) << Screen();
}

// A zone list that can't be fetched offers to try again, or to leave.
TEST_F(TitleScreen, AFailedZoneListOffersToTryAgain) {
  StartAtTitle();
  host.web.ScriptOnce(host.config.server.zone_server_url, {.status = 500});
  Tap("BtnChangeZone");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "获取服务器列表");
  EXPECT_EQ(BoxText(), "网络错误，请稍后重试。错误码：500");
  EXPECT_TRUE(CanTap("退出"));
  Tap("重试");
  EXPECT_EQ(TextOf(UI_ZONELIST, "TxtZoneTitle"), "推荐");
  EXPECT_TRUE(At(UI_ZONELIST, "BtnZone1").IsVisible());
  EXPECT_TRUE(host.IsRunning());
  // Leaving ends the app at once, without fetching again.
  host.web.ScriptOnce(host.config.server.zone_server_url, {.status = 503});
  Tap("BtnClose");
  Tap("BtnChangeZone");
  EXPECT_EQ(TitledBox(host), Titled("获取服务器列表", "网络错误，请稍后重试。错误码：503"));
  const std::size_t fetched = host.web.requested.size();
  Tap("退出");
  EXPECT_FALSE(host.IsRunning());
  EXPECT_EQ(host.web.requested.size(), fetched);
}

// The title's own fetch of the zones asks the same when it fails, before any zone is shown.
TEST_F(TitleScreen, AFailedZoneListAtTheTitleOffersToTryAgainOrToLeave) {
  OfferZones({2});
  for (const char* button : {"重试", "退出"}) {
    SCOPED_TRACE(button);
    if (host.IsRunning()) host.Kill();
    host.web.ScriptOnce(host.config.server.zone_server_url, {.status = 502});
    Start();
    ASSERT_TRUE(IsOpen(UI_MSGBOX)) << Screen();
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "获取服务器列表");
    EXPECT_EQ(BoxText(), "网络错误，请稍后重试。错误码：502");
    EXPECT_FALSE(At(UI_MAINMENU, "BtnEnterGame").IsVisible());
    const std::size_t fetched = host.web.requested.size();
    Tap(button);
    if (std::string_view(button) == "退出") {
      EXPECT_FALSE(host.IsRunning());
      EXPECT_EQ(host.web.requested.size(), fetched);
      continue;
    }
    EXPECT_TRUE(host.IsRunning());
    if (IsOpen(UI_NOTICE_CONFIRM)) Tap("BtnOk");
    EXPECT_EQ(Zone(), "1区 第1区   火爆");
    EXPECT_TRUE(At(UI_MAINMENU, "BtnEnterGame").IsVisible());
  }
}

// The channel login waits, frame after frame, until the channel says it is ready.
TEST_F(TitleScreen, TheChannelLoginWaitsUntilTheChannelIsReady) {
  host.channel.ready = false;
  StartAtTitle();
  Wait({.seconds = 3});
  EXPECT_FALSE(game().Get<client::Login>().IsChannelLogeed());
  host.channel.ready = true;
  Wait({.seconds = 1});
  EXPECT_TRUE(game().Get<client::Login>().IsChannelLogeed());
}

// The logout button is the marlo edition's alone: it logs out of the channel, which logs in again.
TEST_F(TitleScreen, OnlyTheMarloEditionOffersToLogOutOfItsChannel) {
  for (const char* oem : {"marlo", "rendu"}) {
    SCOPED_TRACE(oem);
    if (host.IsRunning()) host.Kill();
    host.app.device.sOemString = oem;
    StartAtTitle();
    ASSERT_TRUE(IsOpen(UI_MAINMENU)) << Screen();
    EXPECT_EQ(At(UI_MAINMENU, "BtnLogout").IsVisible(), std::string_view(oem) == "marlo");
  }
  host.Kill();
  host.app.device.sOemString = "marlo";
  host.channel.auth = R"({"openid": "m-1"})";
  StartAtTitle();
  ASSERT_EQ(game().Get<client::Login>().GetUid(), "m-1");
  if (IsOpen(UI_NOTICE)) Tap("BtnClose");
  host.channel.auth = R"({"openid": "m-2"})";
  // The button goes as the logout is asked for.
  ui().OnMessage({.window = std::string(UI_MAINMENU.name), .control = "BtnLogout"});
  EXPECT_FALSE(At(UI_MAINMENU, "BtnLogout").IsVisible());
  Settle();
  EXPECT_EQ(game().Get<client::Login>().GetUid(), "m-2") << "logged in again";
  EXPECT_TRUE(IsOpen(UI_MAINMENU));
}

// The border and the enter button cover the screen, so a touch that no other button takes enters; the three small
// buttons keep to the right by the screen's width in design widths: 0.06 in from the edge up to one, in the middle of
// the margin up to two, and at 1.4 beyond.
TEST_F(TitleScreen, TheButtonsFollowTheWidthOfTheScreen) {
  struct Case {
    host::Size screen;  // the design is 1136 by 640
    Number width;
    Number x;
  };
  const Case cases[] = {
      {{852, 640}, 0.75, 0.69}, {{1136, 640}, 1, 0.94},  {{1704, 640}, 1.5, 1.19},
      {{2272, 640}, 2, 1.44},   {{2840, 640}, 2.5, 1.4},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.width);
    if (host.IsRunning()) host.Kill();
    host.windows.SetResolution(each.screen);
    StartAtTitle();
    for (const char* cover : {"ImgMainMenuBorder", "BtnEnterGame"}) {
      EXPECT_NEAR(At(UI_MAINMENU, cover).GetSize().width, each.width, 1e-9) << cover;
      EXPECT_EQ(At(UI_MAINMENU, cover).GetSize().height, 1) << cover;
    }
    const std::pair<const char*, Number> buttons[] = {
        {"BtnLogout", 0.9}, {"BtnUserRule", 0.8}, {"BtnSelfSaveRule", 0.7}};
    for (const auto& [button, y] : buttons) {
      EXPECT_NEAR(At(UI_MAINMENU, button).GetPosition().x, each.x, 1e-9) << button;
      EXPECT_EQ(At(UI_MAINMENU, button).GetPosition().y, y) << button;
    }
  }
}

TEST_F(TitleScreen, ANameIsCheckedBeforeTheRoleIsRegistered) {
  files.AppendTo("/common/player/namefilter.csv", "坏名\n");
  StartAtTitle();
  Tap("BtnEnterGame");
  const auto confirm = [&](std::string_view name) {
    Tap("BtnInputName");
    Type(name);
    Tap("BtnSure");
    if (IsOpen(UI_MSGBOX)) EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "新建角色") << name;
    return CloseBox();
  };
  EXPECT_EQ(confirm("   "), "请输入您的角色的名字。");
  EXPECT_EQ(confirm("星"), "角色名必须为2至6个字符。");
  EXPECT_EQ(confirm("坏 名字"), "您输入角色名中含有非法字词！");
  // A character that other phones would show garbled or not at all.
  EXPECT_EQ(confirm("小\x01星星"), "请输入有效的角色名。");
  EXPECT_TRUE(IsOpen(UI_CREATEROLE));
  EXPECT_TRUE(Registrations().empty());
  Tap("BtnBack");
  EXPECT_TRUE(IsOpen(UI_MAINMENU));
  EXPECT_TRUE(CanTap("BtnEnterGame"));
  // Six characters are counted as six, however many bytes they take.
  Tap("BtnEnterGame");
  EXPECT_EQ(confirm("一二三四五六"), "");
  EXPECT_FALSE(IsOpen(UI_CREATEROLE));
  ASSERT_EQ(Registrations().size(), 1u);
  EXPECT_EQ(Registrations()[0]["name"], Value("一二三四五六"));
}

// A registration names its zone only where the zone list says whether the zone runs merged: by the zone's number when
// it does, by false when it doesn't.
TEST_F(TitleScreen, ARegistrationNamesItsZoneAsTheZoneListMarksIt) {
  const struct {
    Value mix;
    std::optional<Value> sent;
  } cases[] = {
      {Value(), std::nullopt},
      {Value(false), Value(false)},
      {Value(true), Value(4)},
      {Record{{"zone", 9}}, Value(4)},
  };
  for (const auto& [mix, sent] : cases) {
    Record zone{{"zone", 4},
                {"name", "第4区"},
                {"status", ZONE_STATUS_RECOMMENDED},
                {"gs_host", standin::GAME_SERVER_HOST},
                {"gs_port", standin::GAME_SERVER_PORT},
                {"ls_url", standin::LOGIN_SERVER_URL}};
    if (!mix.IsNull()) zone.Set("mix", mix);
    host.web.Route(host.config.server.zone_server_url, "",
                   [this, zone](const standin::WebRequest&) { return host.web.Json(List{zone}); });
    if (host.IsRunning()) host.Kill();
    server.received.clear();
    StartAtTitle();
    if (IsOpen(UI_NOTICE)) Tap("BtnClose");
    Tap("BtnEnterGame");
    Tap("BtnInputName");
    Type("星光");
    Tap("BtnSure");
    ASSERT_EQ(Registrations().size(), 1u) << Content(mix) << Screen();
    const Record data = *Registrations()[0].AsRecord();
    EXPECT_EQ(data.Find("zone") ? std::optional(*data.Find("zone")) : std::nullopt, sent) << Content(mix);
  }
}

TEST_F(TitleScreen, ARefusedNameBringsBackRoleCreationWithIt) {
  server.scriptedRegisterReplies.push_back(core::REGISTER_ILLEGAL_NAME);
  StartAtTitle();
  Tap("BtnEnterGame");
  Tap("BtnInputName");
  Type("星光");
  Tap("BtnSure");
  EXPECT_EQ(TitledBox(host), Titled("错误", "您请求的角色名中含有非法字词！"));
  Tap("确定");
  ASSERT_TRUE(IsOpen(UI_CREATEROLE)) << Screen();
  EXPECT_EQ(TextOf(UI_CREATEROLE, "TxtInputName"), "星光");
}

// A busy server and a refusal of no known reason lead back to the title, and a version too old ends the app.
TEST_F(TitleScreen, EachRefusedRegistrationSaysWhyAndLeadsOn) {
  const std::pair<core::SessionCode, const char*> refusals[] = {
      {core::REGISTER_SERVER_BUSY, "服务器繁忙，请稍后重试。"},
      {static_cast<core::SessionCode>(77), "网络错误，请稍后重试。错误码：77"},
  };
  StartAtTitle();
  for (const auto& [code, text] : refusals) {
    SCOPED_TRACE(code);
    server.scriptedRegisterReplies.push_back(code);
    Tap("BtnEnterGame");
    Tap("BtnInputName");
    Type("星光");
    Tap("BtnSure");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "错误");
    EXPECT_EQ(BoxText(), text);
    Tap("确定");
    EXPECT_FALSE(core().Get<core::Me>().GetPlayer());
    EXPECT_TRUE(IsOpen(UI_MAINMENU)) << Screen();
    EXPECT_FALSE(IsOpen(UI_ROLE_SELECT));
    EXPECT_FALSE(IsOpen(UI_CREATEROLE));
  }
  server.scriptedRegisterReplies.push_back(core::REGISTER_VERSION_ERROR);
  Tap("BtnEnterGame");
  Tap("BtnInputName");
  Type("星光");
  Tap("BtnSure");
  EXPECT_EQ(TitledBox(host), Titled("错误", "您的客户端版本过旧，请重启游戏进行自动更新。"));
  Tap("确定");
  EXPECT_FALSE(host.IsRunning());
}

TEST_F(TitleScreen, AChannelLogoutLeadsFromRoleCreationBackToTheTitle) {
  StartAtTitle();
  Tap("BtnEnterGame");
  ASSERT_TRUE(IsOpen(UI_CREATEROLE));
  host.channel.ChannelLogout();
  Settle();
  EXPECT_FALSE(IsOpen(UI_CREATEROLE));
  ASSERT_TRUE(IsOpen(UI_MAINMENU));
  EXPECT_FALSE(game().Get<client::Login>().IsLoginAuthed());
  EXPECT_TRUE(game().Get<client::Login>().IsChannelLogeed());
  // The zone shown is entered with the new authentication.
  Tap("BtnEnterGame");
  EXPECT_TRUE(IsOpen(UI_CREATEROLE)) << Screen();
  EXPECT_EQ(
      std::ranges::count_if(host.web.requested, [](const std::string& url) { return HasText(url, "%22auth%22"); }), 2);
}

// The social app's branch while the store reviews the app.
class StoreReview : public Journey {
 protected:
  StoreReview() : Journey({.now = START_TIME, .platform = "nixa"}) { host.config.pending = true; }
};

// Each package under review has its own title picture and border; the others the plain ones.
TEST_F(StoreReview, EachReviewedPackageHasItsOwnTitlePicture) {
  const struct {
    std::string oem;
    std::string version;
    std::string picture;
  } cases[] = {
      // The brivane package's own picture is for its version 1.2.9 alone, which the update sends to the store.
      {"nixa", "", "4"},       {"brivane", "1.2.9", "2"}, {"brivane", "1.3.0", ""}, {"brivane.starter", "", "1"},
      {"makerinner", "", "3"}, {"pelio.store", "", ""},
  };
  for (const auto& [oem, version, picture] : cases) {
    if (host.IsRunning()) host.Kill();
    host.app.device.sOemString = oem;
    if (!version.empty()) host.app.version = host.updates.latestApp = version;
    Start();
    ASSERT_TRUE(IsOpen(UI_MAINMENU)) << oem << " " << version << Screen();
    const std::string suffix = picture.empty() ? "" : Text("_", picture);
    EXPECT_EQ(TextOf(UI_MAINMENU, "ImgMainMenuBg"), Text("image/ui/login/img_first_login_bg", suffix)) << oem;
    EXPECT_EQ(TextOf(UI_MAINMENU, "ImgMainMenuBorder"), Text("image/ui/login/img_login_new_border", suffix)) << oem;
  }
}

TEST_F(StoreReview, TheReviewerGetsARoleWithoutSeeingRoleCreation) {
  Start();
  if (IsOpen(UI_NOTICE_CONFIRM)) Tap("BtnOk");
  Tap("BtnEnterGame");
  EXPECT_FALSE(IsOpen(UI_CREATEROLE));
  const auto registered = FindIf(server.received, [](const ProtocolMessage& sent) { return sent.name == "register"; });
  ASSERT_TRUE(registered) << Screen();
  EXPECT_EQ(registered->data["nixa_audit"], Value(true));
  EXPECT_FALSE(registered->data["name"].AsText()->empty());
  EXPECT_TRUE(IsOpen(UI_CAPTCHA)) << Screen();
}

}  // namespace
}  // namespace perlan::client
