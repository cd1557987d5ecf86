#include "client/garden/garden.h"
#include "client/garden/windows.h"
#include "client/item/item.h"
#include "client/lbs/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/scene/windows.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/me/me.h"
#include "standin/server/answers/garden.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class GardenVisit : public Journey {
 protected:
  void Enter(std::string_view changes = "{}") {
    Login(Patched(PastGuideSave(), Json(changes)));
    host.population().Befriend("veteran", ACCOUNT);
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
    Settle();
    game().Get<Scene>().LoadScene("sh_home_garden");
    Wait({.seconds = 2});
  }

  // The owner of a stranger's garden greets the player with one of the talk lines for her sex, and offers her card or
  // leaving: leaving closes the talk and opens nothing.
  void TalkToTheOwner(std::string_view lines, std::string_view greeting) {
    files.Override("/client/encounter/talk.csv", std::string(lines));
    Login(PastGuideSave());
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
    game().Get<Garden>().SetVisitAccount("200001");
    game().Get<Scene>().LoadScene("sh_others_garden");
    Wait({.seconds = 3});
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_others_garden");
    Tap("owner");
    ASSERT_TRUE(IsOpen(UI_CHAT));
    EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), greeting);
    EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect1"), "查看名片");
    EXPECT_EQ(TextOf(UI_CHAT, "BtnSelect2"), "离开");
    Tap("离开");
    EXPECT_FALSE(IsOpen(UI_CHAT));
    EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
  }
};

TEST_F(GardenVisit, TheOwnerGreetsWithALineForTheVisitorsSex) {
  TalkToTheOwner("dialog,female,male\n只对男生说的话。,,1\n欢迎光临，随便看看！,1,\n", "欢迎光临，随便看看！");
}

TEST_F(GardenVisit, TheOwnerWithoutALineForTheVisitorsSexWelcomesHerToTheGarden) {
  TalkToTheOwner("dialog,female,male\n只对男生说的话。,,1\n", "欢迎来我的花园！");
}

TEST_F(GardenVisit, AFriendsGardenFromTheVisitListIsWateredAndItsSurprisePicked) {
  Enter();
  Tap("BtnGardenCare");
  const std::vector<std::string> rows = At(UI_GARDEN_CARE, "TbvFriendList").Cells(true);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_THAT(rows[0], HasSubstr("花园等级LV"));
  EXPECT_THAT(rows[0], HasSubstr("garden_water_ani")) << "a flower there may be watered";
  Tap("TbvFriendList/0/12");
  Wait({.seconds = 3});
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_others_garden");
  for (const char* pop : {"pop/401", "pop/402", "pop/403", "pop/404", "pop/101", "pop/103"}) {
    EXPECT_TRUE(CanTap(pop)) << pop;
  }
  EXPECT_EQ(host.scenes.CountImages("garden_water_ani"), 2) << "both flowers may be watered";

  // Watering: the help's message, then a pause before the same pot takes water from this player again.
  const int before = core().Get<core::Me>().GetGardenInfo().nHelpWaterCount;
  Tap("pop/401");
  Settle();
  EXPECT_EQ(Sent("help_water_flower"), List{Json(R"({"account": "200001", "tub": 1})")});
  EXPECT_THAT(BoxText(), HasSubstr("成功为林小鹿浇水，赠人玫瑰，手有余香！（今日第剩余9/10次）"));
  ui().CloseOtherWindow();
  Settle();
  EXPECT_EQ(core().Get<core::Me>().GetGardenInfo().nHelpWaterCount, before + 1);
  Wait({.seconds = 1});
  EXPECT_EQ(host.scenes.CountImages("garden_water_ani"), 1);
  Tap("pop/401");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "帮助信息");
  EXPECT_EQ(CloseBox(), "距离上次帮助她需要间隔60分钟(剩余59分钟)");
  EXPECT_EQ(Sent("help_water_flower").size(), 1u);
  host.sound.effects.clear();
  Tap("pop/403");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "an empty pot does nothing";
  EXPECT_EQ(host.sound.effects, std::vector<std::string>{"audio/sound/sound_btn_on"}) << "but sound as it is touched";

  // A friend picks a surprise flower, which is gone from the fresh garden.
  Tap("pop/101");
  Settle();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "获得1朵林小鹿种的雏菊\n（今日剩余4/5次）");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(6221), 1);
  ASSERT_TRUE(IsOpen(UI_BONUS)) << "the flower is listed once the box is closed";
  EXPECT_EQ(TextOf(UI_BONUS, "TxtBonus"), "雏菊 ×1");
  ui().CloseOtherWindow();
  Wait({.seconds = 1});
  EXPECT_FALSE(CanTap("pop/101"));
  EXPECT_TRUE(CanTap("pop/103"));

  // What the garden refuses: a flower it doesn't hold has withered, and a pot without a plant needs no water.
  game().Get<Garden>().GetSurpriseFlower("200001", 1, 6222);
  Settle();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "花园信息");
  EXPECT_EQ(CloseBox(), "您采摘的花朵已经枯萎了，可以选择其他花朵采摘。");
  EXPECT_FALSE(IsOpen(UI_BONUS));
  ASSERT_TRUE(game().Get<Garden>().HelpWaterFlower("200001", 3));
  Settle();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "帮助信息");
  EXPECT_EQ(CloseBox(), "这盆花暂时不需要浇水");
  EXPECT_FALSE(IsOpen(UI_BONUS));
}

// A surprise flower takes a free place of the garden's, its first too, and shows the flower's small picture there; one
// with no place left shows nowhere.
TEST_F(GardenVisit, ASurpriseFlowerTakesTheOnlyPlaceAndShowsItsSmallPicture) {
  files.Override("/client/garden/surprise.csv", "id,layer,x,y\n1,4,0.12,0.72\n");
  Enter();
  Tap("BtnGardenCare");
  Tap("TbvFriendList/0/12");
  Wait({.seconds = 3});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_others_garden");
  const auto pop = host.scenes.pops.find({4, 101});
  ASSERT_NE(pop, host.scenes.pops.end()) << "the first surprise takes the place";
  EXPECT_EQ(pop->second.spot.x, 0.12);
  EXPECT_EQ(pop->second.spot.y, 0.72);
  const std::string icon = game().Get<Item>().GetItemIcon(6221, 1);
  EXPECT_THAT(icon, testing::EndsWith("_size_1"));
  EXPECT_EQ(pop->second.images, (std::vector<std::string>{icon, icon}));
  EXPECT_TRUE(CanTap("pop/101"));
  EXPECT_FALSE(CanTap("pop/103")) << "no place is left for the second";
}

// Each friend's portrait comes into her own row as its download ends, at the list's smallest size, and its loading mark
// goes.
TEST_F(GardenVisit, TheVisitListDrawsEachPortraitInItsOwnRow) {
  Enter();
  Tap("BtnGardenCare");
  Settle();
  const std::vector<std::string> rows = At(UI_GARDEN_CARE, "TbvFriendList").Cells(true);
  ASSERT_EQ(rows.size(), 2u);
  constexpr std::string_view TINY =
      "-1-?imageMogr/v2/auto-orient/thumbnail/160.93333333333x160.93333333333/format/jpg&";
  for (const auto& [row, account, name] : {std::tuple{0, "200001", "林小鹿"}, {1, "200002", "街角的阿杰"}}) {
    EXPECT_THAT(rows[row], HasSubstr(name));
    EXPECT_THAT(rows[row], HasSubstr(Text("/album/", account, TINY))) << row;
    EXPECT_THAT(rows[row], Not(HasSubstr("base_pic_size_3"))) << row;
    EXPECT_THAT(rows[row], Not(HasSubstr("network_connect"))) << row;
  }
}

// A visit list answer that lacks its kind or its list is dropped: the lists already held and the open window stay as
// they were.
TEST_F(GardenVisit, AVisitListAnswerWithOnlyItsKindOrOnlyItsListChangesNothing) {
  Enter();
  Tap("BtnGardenCare");
  Settle();
  const std::vector<std::string> shown = At(UI_GARDEN_CARE, "TbvFriendList").Cells(true);
  ASSERT_EQ(shown.size(), 2u);
  core::GardenCareEntry stranger;
  stranger.name = "过客";
  const TextMap<core::GardenCareEntry> list{{"300001", stranger}};
  for (const core::GardenCareList& half :
       {core::GardenCareList{.type = core::GARDEN_CARE_LIST_TYPE_FRIEND}, core::GardenCareList{.list = list}}) {
    Receive(core::message::GARDEN_CARE_LIST, half);
    Settle();
    EXPECT_EQ(At(UI_GARDEN_CARE, "TbvFriendList").Cells(true), shown) << half.type.has_value();
    const TextMap<core::GardenCareEntry>* friends =
        game().Get<Garden>().GetGardenCareList(core::GARDEN_CARE_LIST_TYPE_FRIEND);
    ASSERT_TRUE(friends);
    EXPECT_EQ(friends->size(), 2u) << half.type.has_value();
    EXPECT_FALSE(friends->contains("300001")) << half.type.has_value();
    for (int type = 0; type <= core::GARDEN_CARE_LIST_TYPE_RECOMMEND; ++type)
      if (type != core::GARDEN_CARE_LIST_TYPE_FRIEND)
        EXPECT_FALSE(game().Get<Garden>().GetGardenCareList(core::GardenCareListType(type))) << type;
  }
}

// A portrait still on its way when its player leaves the list lands nowhere; the others land in the rows their players
// have moved to.
TEST_F(GardenVisit, APortraitThatComesInAfterAFriendWentLandsInItsOwnPlayersRow) {
  Enter();
  host.web.ScriptOnce("/album/200001-1-", {.delay = 20});
  host.web.ScriptOnce("/album/200002-1-", {.delay = 20});
  Tap("BtnGardenCare");
  Settle();
  const auto rows = [this] { return At(UI_GARDEN_CARE, "TbvFriendList").Cells(true); };
  ASSERT_EQ(rows().size(), 2u);
  EXPECT_THAT(rows()[0], AllOf(HasSubstr("林小鹿"), HasSubstr("network_connect_size_3")));
  EXPECT_THAT(rows()[1], AllOf(HasSubstr("街角的阿杰"), HasSubstr("network_connect_size_3")));
  Tap("TbvFriendList/0/1");
  Settle();
  Tap("BtnDelFriend");
  EXPECT_EQ(BoxText(), "你确定解除与林小鹿的好友关系吗？");
  Tap("确定");
  ui().CloseWindow(UI_LBSDETAILINFO);
  ASSERT_EQ(rows().size(), 1u);
  EXPECT_THAT(rows()[0], AllOf(HasSubstr("街角的阿杰"), HasSubstr("network_connect_size_3")));
  // She was the one chosen: the stage is empty and no row is chosen.
  EXPECT_FALSE(At(UI_GARDEN_CARE, "TxtName").IsVisible());
  EXPECT_THAT(rows()[0], HasSubstr("image/ui/common/frame_size_21_9sprite"));
  Wait({.seconds = 21});
  ASSERT_EQ(rows().size(), 1u);
  EXPECT_THAT(rows()[0], AllOf(HasSubstr("/album/200002-1-"), Not(HasSubstr("network_connect")),
                               Not(HasSubstr("base_pic_size_3"))));
  EXPECT_THAT(rows()[0], Not(HasSubstr("/album/200001-1-")));
}

// A portrait that comes in while the list is shown leaves its row just as a full drawing of the row shows it, and the
// other rows as they were.
TEST_F(GardenVisit, APortraitThatComesInLeavesItsRowAsAFullDrawingShowsIt) {
  Enter();
  host.web.ScriptOnce("/album/200002-1-", {.delay = 20});
  Tap("BtnGardenCare");
  Settle();
  const auto rows = [this] { return At(UI_GARDEN_CARE, "TbvFriendList").Cells(true); };
  ASSERT_EQ(rows().size(), 2u);
  const std::string first = rows()[0];
  ASSERT_THAT(rows()[1], HasSubstr("network_connect_size_3"));
  Wait({.seconds = 21});
  const std::vector<std::string> arrived = rows();
  EXPECT_EQ(arrived[0], first);
  EXPECT_THAT(arrived[1], AllOf(HasSubstr("街角的阿杰"), HasSubstr("/album/200002-1-"), HasSubstr("花园等级LV"),
                                Not(HasSubstr("network_connect")), Not(HasSubstr("base_pic_size_3"))));
  Tap("TbvFriendList/1");
  Tap("TbvFriendList/0");
  Settle();
  EXPECT_EQ(rows(), arrived) << "drawn again whole, with the first row selected again";
}

// A portrait whose download failed keeps the placeholder under its loading mark, through every redraw, and is not asked
// for again.
TEST_F(GardenVisit, AFailedPortraitKeepsItsLoadingMarkAndIsNotAskedAgain) {
  Enter();
  host.web.ScriptOnce("/album/200002-1-", {.status = 404});
  Tap("BtnGardenCare");
  Settle();
  const auto row = [this](int index) { return At(UI_GARDEN_CARE, "TbvFriendList").Cells(true).at(index); };
  ASSERT_THAT(row(1), HasSubstr("街角的阿杰"));
  for (const char* tap : {"", "TbvFriendList/1", "TbvFriendList/0"}) {
    if (*tap) Tap(tap);
    Settle();
    EXPECT_THAT(row(1), AllOf(HasSubstr("base_pic_size_3"), HasSubstr("network_connect_size_3"))) << tap;
    EXPECT_THAT(row(0), Not(HasSubstr("network_connect"))) << tap;
  }
  EXPECT_EQ(std::ranges::count_if(host.web.requested,
                                  [](const std::string& url) { return HasText(url, "/album/200002-1-"); }),
            1);
}

// The visit list keeps the portraits that came in or failed for as long as the game runs: at the next opening one that
// came in shows and one that failed keeps its loading mark, and neither is asked for again, after a logout too. One cut
// short by the list's closing is asked for anew.
TEST_F(GardenVisit, TheVisitListKeepsItsSettledPortraitsFromOneOpeningToTheNext) {
  Enter();
  host.web.ScriptOnce("/album/200001-1-", {.delay = 20});
  host.web.ScriptOnce("/album/200002-1-", {.status = 404});
  const auto asked = [this](std::string_view account) {
    return std::ranges::count_if(host.web.requested, [account](const std::string& url) {
      return HasText(url, Text("/album/", account, "-1-"));
    });
  };
  const auto rows = [this] { return At(UI_GARDEN_CARE, "TbvFriendList").Cells(true); };
  Tap("BtnGardenCare");
  Settle();
  ASSERT_EQ(rows().size(), 2u);
  EXPECT_THAT(rows()[0], AllOf(HasSubstr("林小鹿"), HasSubstr("network_connect_size_3")));
  Tap("BtnClose");
  Wait({.seconds = 21});

  Tap("BtnGardenCare");
  Settle();
  ASSERT_EQ(rows().size(), 2u);
  EXPECT_EQ(asked("200001"), 2);
  EXPECT_THAT(rows()[0], AllOf(HasSubstr("/album/200001-1-"), Not(HasSubstr("network_connect"))));
  EXPECT_THAT(rows()[1], AllOf(HasSubstr("base_pic_size_3"), HasSubstr("network_connect_size_3")));
  Tap("BtnClose");
  // A list that comes in after the window closed belongs to this login only.
  core::GardenCareEntry stranger;
  stranger.name = "过客";
  Receive(core::message::GARDEN_CARE_LIST,
          {.type = core::GARDEN_CARE_LIST_TYPE_FRIEND, .list = TextMap<core::GardenCareEntry>{{"300001", stranger}}});
  Settle();

  // The portraits are kept through a logout too; the list is asked for again.
  Relogin();
  ui().CloseOtherWindow();
  Settle();
  game().Get<Scene>().LoadScene("sh_home_garden");
  Wait({.seconds = 2});
  Tap("BtnGardenCare");
  Settle();
  ASSERT_EQ(rows().size(), 2u);
  EXPECT_THAT(rows()[0], AllOf(HasSubstr("林小鹿"), HasSubstr("/album/200001-1-"), Not(HasSubstr("network_connect"))));
  EXPECT_THAT(rows()[1], AllOf(HasSubstr("base_pic_size_3"), HasSubstr("network_connect_size_3")));
  EXPECT_EQ(asked("200001"), 2);
  EXPECT_EQ(asked("200002"), 1);
}

// A garden that is not a friend's shows no surprise flower, though its record lists them; its owner's talk leads to
// A visited garden shows the first style of each of its furniture where the garden room's row puts it; furniture
// without a style, or of a style the room doesn't know, shows nothing.
TEST_F(GardenVisit, AVisitedGardenShowsTheFirstStyleOfEachFurniture) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  host.link.tamper = [](ProtocolMessage& message) {
    if (message.name != "visit_garden") return;
    message.data.AsRecord()->Set("furniture", Json(R"([{"style": [3, 1]}, {"style": []}, {"style": [99]},
                                                      {"style": [2]}])"));
  };
  game().Get<Garden>().SetVisitAccount("200001");
  game().Get<Scene>().LoadScene("sh_others_garden");
  Wait({.seconds = 3});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_others_garden");
  ASSERT_EQ(game().Get<Garden>().GetVisitGardenInfo()->furniture.size(), 4u);
  for (const auto& [style, shown] : {std::pair{"style_3", 1}, {"style_1", 0}, {"style_2", 1}, {"style_99", 0}})
    EXPECT_EQ(host.scenes.CountImages(style), shown) << style;
}

// A surprise flower the garden lists on a pot outside its pots' range shows nowhere; one on a pot shows as ever.
TEST_F(GardenVisit, ASurpriseOnAPotOutsideTheRangeShowsNowhere) {
  Enter();
  host.link.tamper = [](ProtocolMessage& message) {
    if (message.name != "visit_garden") return;
    message.data.AsRecord()->Set("surprise", Json(R"([{"tub": 0, "flower": {"item_id": 6221}},
        {"tub": 100, "flower": {"item_id": 6221}}, {"tub": 1, "flower": {"item_id": 6221}}])"));
  };
  game().Get<Garden>().SetVisitAccount("200001");
  game().Get<Scene>().LoadScene("sh_others_garden");
  Wait({.seconds = 3});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_others_garden");
  EXPECT_TRUE(CanTap("pop/101"));
  EXPECT_FALSE(CanTap("pop/100"));
  EXPECT_FALSE(CanTap("pop/200"));
}

// A garden room that the settings don't know shows no furniture; the garden's pots show as ever.
TEST_F(GardenVisit, AGardenRoomTheSettingsDontKnowShowsNoFurniture) {
  std::string homes = files.GetSetting("/common/home/homelist.csv").value();
  const std::string room = "\n23,sh_home_garden,";
  ASSERT_NE(homes.find(room), std::string::npos);
  homes.erase(homes.find(room), homes.find('\n', homes.find(room) + 1) - homes.find(room));
  files.Override("/common/home/homelist.csv", homes);
  Login(PastGuideSave());
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  host.link.tamper = [](ProtocolMessage& message) {
    if (message.name == "visit_garden") message.data.AsRecord()->Set("furniture", Json(R"([{"style": [3]}])"));
  };
  game().Get<Garden>().SetVisitAccount("200001");
  game().Get<Scene>().LoadScene("sh_others_garden");
  Wait({.seconds = 3});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_others_garden");
  EXPECT_EQ(host.scenes.CountImages("style_3"), 0);
  EXPECT_TRUE(CanTap("pop/401"));
}

// her card.
TEST_F(GardenVisit, AGardenNotAFriendsShowsNoSurpriseFlower) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  game().Get<Garden>().SetVisitAccount("200001");
  game().Get<Scene>().LoadScene("sh_others_garden");
  Wait({.seconds = 3});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_others_garden");
  const core::GardenVisitRecord* visit = game().Get<Garden>().GetVisitGardenInfo();
  ASSERT_TRUE(visit);
  EXPECT_FALSE(visit->is_friend);
  ASSERT_FALSE(visit->surprise.empty());
  EXPECT_TRUE(CanTap("pop/401"));
  EXPECT_FALSE(CanTap("pop/101"));
  EXPECT_FALSE(CanTap("pop/103"));
  Tap("owner");
  Tap("查看名片");
  EXPECT_TRUE(IsOpen(UI_LBSDETAILINFO));
}

// With the day's waterings and picks used up, a friend's garden shows no watering mark and no surprise flower, and
// neither is sent.
TEST_F(GardenVisit, AtTheDaysLimitsNothingIsWateredOrPickedInAFriendsGarden) {
  Enter(R"({"garden": {"help_water_count": 10, "help_water_time": {"week": 2922, "msec": 266400000},
                       "puck_up_count": 5, "puck_up_time": {"week": 2922, "msec": 266400000}}})");
  Tap("BtnGardenCare");
  EXPECT_THAT(At(UI_GARDEN_CARE, "TbvFriendList").Cells(true).at(0), Not(HasSubstr("garden_water_ani")))
      << "nor does her row in the visit list";
  Tap("TbvFriendList/0/12");
  Wait({.seconds = 3});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_others_garden");
  EXPECT_EQ(host.scenes.CountImages("garden_water_ani"), 0);
  EXPECT_FALSE(CanTap("pop/101"));
  Tap("pop/401");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "a flower that may not be watered today does nothing";
  // Asked all the same, the garden says why not.
  game().Get<Garden>().GetSurpriseFlower("200001", 1, 6221);
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "今天采摘朋友花朵的次数已达上限，就明天再来吧！");
  EXPECT_FALSE(game().Get<Garden>().HelpWaterFlower("200001", 1));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "帮助信息");
  EXPECT_EQ(CloseBox(), "今日浇水次数已经用完，请明天再来吧！");
  Settle();
  EXPECT_TRUE(Sent("surprise_flower").empty());
  EXPECT_TRUE(Sent("help_water_flower").empty());
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(6221), 0);
}

// The log of waterings lists the newest first: a watering of a known seed tells what it did for the flower, one of a
// seed the settings don't know only who watered. No like is ever logged.
TEST_F(GardenVisit, TheLogTellsTheNewestWateringFirstAndWhatEachDidForTheFlower) {
  Enter();
  const TimeStamp now = game().Now();
  standin::GardenTable table = standin::ReadGardenTable(server);
  table.logs[ACCOUNT] = {
      {.account = "200001", .name = "林小鹿", .garden_seed = 6202, .time = Time::AddTime(now, {.hours = -2})},
      {.account = "300009", .name = "路人", .garden_seed = 6999, .time = Time::AddTime(now, {.minutes = -5})},
      {.account = "300010", .name = "晨跑者", .garden_seed = 6201, .time = Time::AddTime(now, {.hours = -3})}};
  standin::WriteGardenTable(server, table);
  Open(UI_GARDEN_LOG);
  Settle();
  Wait({.seconds = 1});
  EXPECT_EQ(At(UI_GARDEN_LOG, "TbvCare").Cells(),
            (std::vector<std::string>{"回访 路人给你浇水", "回访 林小鹿给您的茉莉花浇了水，您的茉莉花加速成长了5分钟!",
                                      "回访 晨跑者给您的雏菊浇了水，您的雏菊加速成长了5分钟!"}));
  EXPECT_FALSE(At(UI_GARDEN_LOG, "TxtNoMsg").IsVisible());
  EXPECT_FALSE(At(UI_GARDEN_LOG, "ImgLoading").IsVisible());
  // A divider stands above each row but the first.
  for (int row = 0; row < 3; ++row) {
    const std::map<int, std::string> parts = CellParts(At(UI_GARDEN_LOG, "TbvCare"), row);
    EXPECT_EQ(parts.contains(10) ? parts.at(10) : "", row > 0 ? "image/ui/common/line" : "") << row;
  }

  Tap("PageLog/1");
  Settle();
  Wait({.seconds = 1});
  EXPECT_TRUE(At(UI_GARDEN_LOG, "TbvLike").Cells().empty());
  EXPECT_TRUE(At(UI_GARDEN_LOG, "TxtNoMsg").IsVisible());
  EXPECT_EQ(TextOf(UI_GARDEN_LOG, "TxtNoMsg"), "还没有人来点赞");
  Tap("PageLog/0");
  Settle();
  EXPECT_FALSE(At(UI_GARDEN_LOG, "TxtNoMsg").IsVisible()) << "the waterings are listed again";
  EXPECT_EQ(At(UI_GARDEN_LOG, "TbvCare").Cells().size(), 3u);
  // Back on the likes, built already, it says again that there are none.
  Tap("PageLog/1");
  Settle();
  EXPECT_TRUE(At(UI_GARDEN_LOG, "TxtNoMsg").IsVisible());
  EXPECT_EQ(TextOf(UI_GARDEN_LOG, "TxtNoMsg"), "还没有人来点赞");
}

// An answer of the log that leaves out its list is no log: opened, the log asks for the waterings and lists them.
TEST_F(GardenVisit, ALogAnswerWithoutItsListIsNoLog) {
  Enter();
  standin::GardenTable table = standin::ReadGardenTable(server);
  table.logs[ACCOUNT] = {{.account = "300009", .name = "路人", .time = game().Now()}};
  standin::WriteGardenTable(server, table);
  Receive(core::message::GET_GARDEN_LOG, {.type = std::string(core::GARDEN_LOG_WATER)});
  Open(UI_GARDEN_LOG);
  Settle();
  Wait({.seconds = 1});
  EXPECT_EQ(At(UI_GARDEN_LOG, "TbvCare").Cells(), std::vector<std::string>{"回访 路人给你浇水"});
  EXPECT_FALSE(At(UI_GARDEN_LOG, "TxtNoMsg").IsVisible());
}

// Likes that the server does send are listed, newest first, each as who liked the garden, also one that names a seed.
TEST_F(GardenVisit, TheLikesThatComeAreListedNewestFirst) {
  Enter();
  const TimeStamp now = game().Now();
  Receive(core::message::GET_GARDEN_LOG,
          {.type = std::string(core::GARDEN_LOG_LIKE),
           .list = std::vector<core::GardenLogEntry>{
               {.account = "200001", .name = "林小鹿", .garden_seed = 6202, .time = Time::AddTime(now, {.hours = -2})},
               {.account = "300009", .name = "路人", .time = Time::AddTime(now, {.minutes = -5})}}});
  Open(UI_GARDEN_LOG);
  Tap("PageLog/1");
  Settle();
  EXPECT_EQ(At(UI_GARDEN_LOG, "TbvLike").Cells(),
            (std::vector<std::string>{"回访 路人给你点了赞", "回访 林小鹿给你点了赞"}));
  EXPECT_FALSE(At(UI_GARDEN_LOG, "TxtNoMsg").IsVisible());
  EXPECT_EQ(CellParts(At(UI_GARDEN_LOG, "TbvLike"), 1).at(10), "image/ui/common/line");
}

// The followed page of a player who follows nobody says so; the recommended players come with the gardens she may water
// first, then the other open gardens, then those without one, whose visit is refused. A refresh always says it was
// done.
// The visit list hides the scene's figures while it is open and gives them back when it closes. Closing forgets the
// lists: opened again at once, the list loads until the request may be made again, and then it is.
TEST_F(GardenVisit, TheVisitListHidesTheFiguresWhileOpenAndForgetsItsListsWhenClosed) {
  Enter();
  ASSERT_FALSE(game().Get<Scene>().AreAllNpcHidden());
  Tap("BtnGardenCare");
  Settle();
  EXPECT_TRUE(game().Get<Scene>().AreAllNpcHidden());
  EXPECT_FALSE(At(UI_GARDEN_CARE, "ImgLoading").IsVisible());
  EXPECT_EQ(Sent("garden_care_list").size(), 1u);
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_GARDEN_CARE));
  EXPECT_FALSE(game().Get<Scene>().AreAllNpcHidden());
  Tap("BtnGardenCare");
  Settle();
  EXPECT_TRUE(At(UI_GARDEN_CARE, "ImgLoading").IsVisible());
  EXPECT_TRUE(At(UI_GARDEN_CARE, "TbvFriendList").Cells().empty());
  Wait({.seconds = 6});
  EXPECT_EQ(Sent("garden_care_list").size(), 2u);
  EXPECT_FALSE(At(UI_GARDEN_CARE, "ImgLoading").IsVisible());
  EXPECT_EQ(At(UI_GARDEN_CARE, "TbvFriendList").Cells().size(), 2u);
}

TEST_F(GardenVisit, TheVisitListPutsGardensToWaterFirstAndRefusesOneNotOpen) {
  Enter();
  Tap("BtnGardenCare");
  EXPECT_EQ(TextOf(UI_GARDEN_CARE, "TxtRefreshTips"), "点击刷新可刷新当前好友列表");
  // The log's mark follows the news of new records, both ways, while the list is open.
  EXPECT_FALSE(At(UI_GARDEN_CARE, "ImgTips").IsVisible());
  for (const bool news : {true, false}) {
    Receive(core::message::GARDEN_RECORD_TIME, std::optional<bool>(news));
    Settle();
    EXPECT_EQ(At(UI_GARDEN_CARE, "ImgTips").IsVisible(), news) << news;
  }
  // The first friend stands on the stage; an empty page leaves it empty.
  EXPECT_TRUE(At(UI_GARDEN_CARE, "TxtName").IsVisible());
  EXPECT_TRUE(At(UI_GARDEN_CARE, "AvtTry").IsVisible());
  Tap("PageFriend/1");
  Settle();
  EXPECT_FALSE(At(UI_GARDEN_CARE, "TxtName").IsVisible());
  EXPECT_EQ(TextOf(UI_GARDEN_CARE, "TxtName"), "");
  EXPECT_FALSE(At(UI_GARDEN_CARE, "ImgLight").IsVisible());
  EXPECT_FALSE(At(UI_GARDEN_CARE, "AvtTry").IsVisible());
  EXPECT_EQ(TextOf(UI_GARDEN_CARE, "TxtNoMsg"), "在意的人还没出现");
  EXPECT_EQ(TextOf(UI_GARDEN_CARE, "TxtRefreshTips"), "点击刷新可刷新当前关注列表");
  Tap("PageFriend/2");
  Settle();
  EXPECT_EQ(TextOf(UI_GARDEN_CARE, "TxtRefreshTips"), "点击刷新可刷新当前推荐列表");
  EXPECT_FALSE(At(UI_GARDEN_CARE, "TxtNoMsg").IsVisible());
  const std::vector<std::string> rows = At(UI_GARDEN_CARE, "TbvNearList").Cells(true);
  ASSERT_GE(rows.size(), 3u);
  const auto group = [](const std::string& row) {
    return HasText(row, "garden_water_ani") ? 0 : HasText(row, "花园等级LV") ? 1 : 2;
  };
  EXPECT_EQ(group(rows.front()), 0);
  EXPECT_EQ(group(rows.back()), 2);
  for (size_t row = 1; row < rows.size(); ++row) EXPECT_LE(group(rows[row - 1]), group(rows[row])) << row;
  EXPECT_THAT(rows.back(), HasSubstr("btn_visit_dis"));
  Tap(Text("TbvNearList/", rows.size() - 1, "/12"));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "她还没有开放花园！");
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_home_garden");
  for (int twice = 0; twice < 2; ++twice) {
    Tap("BtnRefresh");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "刷新");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "刷新");
    EXPECT_EQ(CloseBox(), "刷新成功!");
  }
}

}  // namespace
}  // namespace perlan::client
