#include "client/garden/garden.h"
#include "client/garden/windows.h"
#include "client/item/exchange_window.h"
#include "client/item/windows.h"
#include "client/lbs/windows.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "core/activity/activity.h"
#include "core/garden/garden.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/relation/protocol.h"
#include "core/star/protocol.h"
#include "core/star/settings.h"
#include "core/star/star.h"
#include "standin/host/control.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::AllOf;

// A daisy a few seconds from ripe, five daisies to give and ten exchange coins.
constexpr const char* GARDENER = R"({"garden": {"exp": 350, "plants": [
    {"tub": 1, "plant_time": {"week": 2922, "msec": 262809000}, "garden_seed": 6201}]},
    "item": {"inventory": [{"id": 6221, "count": 5}, {"id": 6263, "count": 10}]}})";

class RanksAndStars : public Journey {
 protected:
  void Enter() {
    Login(Patched(PastGuideSave(), Json(GARDENER)));
    Wait({.seconds = 10});
    ui().CloseOtherWindow();
    Settle();
  }

  std::vector<std::string> Rows(WindowKey window, std::string_view list) { return At(window, list).Cells(); }
};

TEST_F(RanksAndStars, TheSweatRanksOfTodayAndYesterdayAndTheRewardForYesterdaysPlace) {
  Enter();
  game().Get<Garden>().HarvestFlower(1);
  Settle();
  ui().CloseOtherWindow();
  Open(UI_GARDEN_RANK);
  EXPECT_EQ(TextOf(UI_GARDEN_RANK, "BtnSweat"), "辛勤排行");
  EXPECT_TRUE(At(UI_GARDEN_RANK, "BtnLastDay").IsVisible());
  const std::vector<std::string> today = Rows(UI_GARDEN_RANK, "TbvSweat");
  ASSERT_EQ(today.size(), 5u);
  EXPECT_THAT(today[0], HasSubstr("闪耀的前辈"));
  EXPECT_THAT(today[4], HasSubstr("小星"));
  // The first three wear their crowns; from the fourth on the plain crown holds the place's number.
  const standin::Control& sweat = At(UI_GARDEN_RANK, "TbvSweat");
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(sweat.Layer(row, 14).Picture(), Text("image/ui/player/crown_", std::min(row + 1, 4))) << row;
    EXPECT_EQ(sweat.Layer(row, 15).Words(), row < 3 ? "" : Text(row + 1)) << row;
  }
  EXPECT_EQ(TextOf(UI_GARDEN_RANK, "TxtRankTips"), "您的排名：第5名");
  EXPECT_TRUE(At(UI_GARDEN_RANK, "AvtLeader").IsVisible()) << "the first row is on the stage";
  // The first row's frame opens its player's card; the player's own opens nothing.
  Tap("TbvSweat/4/4");
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
  Tap("TbvSweat/0/4");
  ASSERT_TRUE(IsOpen(UI_LBSDETAILINFO));
  ui().CloseWindow(UI_LBSDETAILINFO);
  Settle();

  Tap("BtnLastDay");
  Wait({.seconds = 4});  // the rule holds a new query back for a moment
  EXPECT_EQ(TextOf(UI_GARDEN_RANK, "BtnSweat"), "上期排行");
  EXPECT_FALSE(At(UI_GARDEN_RANK, "BtnLastDay").IsVisible());
  EXPECT_EQ(Rows(UI_GARDEN_RANK, "TbvSweat").size(), 4u);
  EXPECT_EQ(TextOf(UI_GARDEN_RANK, "TxtRankTips"), "未进入排行榜(辛勤值0)") << "no sweat yesterday";
  Tap("BtnClose");
  ASSERT_TRUE(IsOpen(UI_GARDEN_RANK)) << "the last period closes into the current one";
  Tap("BtnClose");

  // The next day the server knows of the prize, and reading the ranking takes it.
  Wait({.days = 1});
  game().Get<Garden>().CheckGardenRank(core::GARDEN_RANK_SWEAT);
  Settle();
  ASSERT_NE(game().Get<Garden>().GetGardenRankReward(core::GARDEN_RANK_SWEAT), nullptr);
  EXPECT_EQ(game().Get<Garden>().GetGardenRankReward(core::GARDEN_RANK_SWEAT)->nRank, 5);
  Open(UI_GARDEN_RANK);
  Wait({.seconds = 4});
  EXPECT_EQ(BoxText(), "恭喜您在昨日的辛勤排行榜中排行第5，点击确定领取奖品!");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(6203), 2);
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_FALSE(game().Get<Garden>().GetGardenRankReward(core::GARDEN_RANK_SWEAT)->nRank) << "read, the badge goes";
}

// A player off the list reads her own sweat beside it, today's as yesterday's.
TEST_F(RanksAndStars, APlayerOffTheListReadsHerOwnSweat) {
  Enter();
  server.On(core::action::GET_GARDEN_RANK, [this](const core::GardenRankQuery& query) {
    core::GardenRank rank{{.type = query.type}};
    core::GardenRankEntry leader{{.account = "100001", .name = "闪耀的前辈", .level = 20}};
    leader.sweat = 120;
    rank.list = {leader};
    rank.my_sweat = query.last_day ? 35 : 12;
    server.Send(core::message::GET_GARDEN_RANK, rank);
  });
  Open(UI_GARDEN_RANK);
  ASSERT_EQ(Rows(UI_GARDEN_RANK, "TbvSweat").size(), 1u);
  EXPECT_EQ(TextOf(UI_GARDEN_RANK, "TxtRankTips"), "未进入排行榜(辛勤值12)");
  Tap("BtnLastDay");
  Wait({.seconds = 4});
  EXPECT_EQ(TextOf(UI_GARDEN_RANK, "BtnSweat"), "上期排行");
  EXPECT_EQ(TextOf(UI_GARDEN_RANK, "TxtRankTips"), "未进入排行榜(辛勤值35)");
  EXPECT_EQ(At(UI_GARDEN_RANK, "TxtRankTips").Runs(),
            (std::vector<host::TextRun>{{"未进入排行榜("}, {"辛勤值35", "#1E90FF"}, {")"}}));
}

// The most sweat ranks first; among equal sweat the one who reached it first, and a row without a time keeps its
// place among its equals.
TEST_F(RanksAndStars, EqualSweatStandsByWhoReachedItFirst) {
  // Whichever of the two equals without and with a time comes first in the answer stays first.
  for (const bool timedFirst : {false, true}) {
    SCOPED_TRACE(timedFirst);
    Enter();
    server.On(core::action::GET_GARDEN_RANK, [this, timedFirst](const core::GardenRankQuery& query) {
      const auto row = [](std::string account, std::string name, Number sweat, std::optional<Number> ago) {
        core::GardenRankEntry entry{{.account = std::move(account), .name = std::move(name), .level = 20}};
        entry.sweat = sweat;
        if (ago) entry.time = Time::AddTime(START_TIME, {.seconds = -*ago});
        return entry;
      };
      core::GardenRank rank{{.type = query.type}};
      rank.list = {row("100005", "无时者", 50, std::nullopt), row("100006", "有时者", 50, 10),
                   row("100007", "后到者", 30, 100), row("100008", "先到者", 30, 200), row("100009", "领先者", 80, 5)};
      if (timedFirst) std::swap((*rank.list)[0], (*rank.list)[1]);
      server.Send(core::message::GET_GARDEN_RANK, rank);
    });
    Open(UI_GARDEN_RANK);
    const std::vector<std::string> rows = Rows(UI_GARDEN_RANK, "TbvSweat");
    ASSERT_EQ(rows.size(), 5u);
    const char* order[] = {"领先者", timedFirst ? "有时者" : "无时者", timedFirst ? "无时者" : "有时者", "先到者",
                           "后到者"};
    for (int place = 0; place < 5; ++place) EXPECT_THAT(rows[place], HasSubstr(order[place])) << place;
  }
}

// An empty ranking says that nobody has harvested today, or yesterday, or that nobody has liked this week.
TEST_F(RanksAndStars, AnEmptyRankingSaysForWhichPeriodNobodyIsOnIt) {
  Enter();
  server.On(core::action::GET_GARDEN_RANK, [this](const core::GardenRankQuery& query) {
    server.Send(core::message::GET_GARDEN_RANK,
                core::GardenRank{{.type = query.type}, std::vector<core::GardenRankEntry>{}});
  });
  Open(UI_GARDEN_RANK);
  EXPECT_TRUE(Rows(UI_GARDEN_RANK, "TbvSweat").empty());
  EXPECT_TRUE(At(UI_GARDEN_RANK, "TxtNoMsg").IsVisible());
  EXPECT_EQ(TextOf(UI_GARDEN_RANK, "TxtNoMsg"), "今日还没有人收获花朵！");
  Tap("BtnLastDay");
  Wait({.seconds = 4});
  EXPECT_EQ(TextOf(UI_GARDEN_RANK, "TxtNoMsg"), "昨日还没有人收获花朵！");
  Tap("BtnClose");
  Tap("BtnClose");
  Open(UI_GARDEN_RANK, {.nPage = 1});
  Wait({.seconds = 4});
  EXPECT_TRUE(At(UI_GARDEN_RANK, "TxtNoMsg").IsVisible());
  EXPECT_EQ(TextOf(UI_GARDEN_RANK, "TxtNoMsg"), "本周还没有人点赞！");
}

// Each row holds, tag by tag: its frame, the portrait with the loading mark while it comes, the photo frame over it,
// the rank's badge, the crown and place, the sex, the name and the ranked value.
TEST_F(RanksAndStars, EachRowHoldsEveryPartInItsPlace) {
  Enter();
  server.On(core::action::GET_GARDEN_RANK, [this](const core::GardenRankQuery& query) {
    core::GardenRank rank{{.type = query.type}};
    core::GardenRankEntry leader{{.account = "100001",
                                  .name = "闪耀的前辈",
                                  .level = 20,
                                  .photo_frame = 1,
                                  .portrait = "https://pictures.perlan.test/album/100001-1-?.jpg"}};
    leader.sweat = 120;
    core::GardenRankEntry second{{.account = "100002", .name = "阿杰", .sex = core::PLAYER_MALE, .level = 8}};
    second.sweat = 30;
    second.time = game().Now();
    // As much sweat, but later: ranked after him though the server lists her first.
    core::GardenRankEntry third{{.account = "100003", .name = "小美", .level = 8}};
    third.sweat = 30;
    third.time = Time::AddTime(game().Now(), {.hours = 1});
    rank.list = {leader, third, second};
    server.Send(core::message::GET_GARDEN_RANK, rank);
  });
  host.web.ScriptOnce("/album/100001-1-", {.delay = 20});
  Open(UI_GARDEN_RANK);
  const standin::Control& sweat = At(UI_GARDEN_RANK, "TbvSweat");
  ASSERT_EQ(sweat.Cells().size(), 3u);
  EXPECT_EQ(CellParts(sweat, 2).at(17), " 小美");
  EXPECT_EQ(CellParts(sweat, 2).at(14), "image/ui/player/crown_3");
  // The leader is on the stage, so her row is the selected one.
  EXPECT_EQ(CellParts(sweat, 0), (std::map<int, std::string>{{4, "image/ui/player/round_rank_1_size_3"},
                                                             {10, "image/ui/common/frame_size_21_sl_9sprite"},
                                                             {11, "image/ui/player/base_pic_size_3"},
                                                             {12, "image/ui/common/network_connect_size_3"},
                                                             {13, "frame_plain_size_3"},
                                                             {14, "image/ui/player/crown_1"},
                                                             {16, "image/ui/player/female_icon_size_2"},
                                                             {17, " 闪耀的前辈"},
                                                             {18, "image/ui/garden/garden_work_ani"},
                                                             {19, " 120"}}));
  EXPECT_EQ(CellParts(sweat, 1), (std::map<int, std::string>{{4, "image/ui/player/round_rank_1_size_3"},
                                                             {10, "image/ui/common/frame_size_21_9sprite"},
                                                             {11, "image/ui/player/base_pic_size_3"},
                                                             {14, "image/ui/player/crown_2"},
                                                             {16, "image/ui/player/male_icon_size_2"},
                                                             {17, " 阿杰"},
                                                             {18, "image/ui/garden/garden_work_ani"},
                                                             {19, " 30"}}));
  // The portrait in, its mark goes.
  Wait({.seconds = 21});
  const std::map<int, std::string> loaded = CellParts(sweat, 0);
  EXPECT_THAT(loaded.at(11), HasSubstr("/album/100001-1-"));
  EXPECT_FALSE(loaded.contains(12));
}

// A portrait whose download failed keeps the placeholder under its loading mark, and is not asked for again.
TEST_F(RanksAndStars, AFailedPortraitKeepsItsLoadingMark) {
  Enter();
  server.On(core::action::GET_GARDEN_RANK, [this](const core::GardenRankQuery& query) {
    core::GardenRank rank{{.type = query.type}};
    core::GardenRankEntry leader{
        {.account = "100001", .name = "闪耀的前辈", .portrait = "https://pictures.perlan.test/album/100001-1-?.jpg"}};
    leader.sweat = 120;
    rank.list = {leader};
    server.Send(core::message::GET_GARDEN_RANK, rank);
  });
  host.web.ScriptOnce("/album/100001-1-", {.status = 404});
  Open(UI_GARDEN_RANK);
  Wait({.seconds = 2});
  const standin::Control& sweat = At(UI_GARDEN_RANK, "TbvSweat");
  ASSERT_EQ(sweat.Cells().size(), 1u);
  const std::map<int, std::string> parts = CellParts(sweat, 0);
  EXPECT_EQ(parts.at(11), "image/ui/player/base_pic_size_3");
  EXPECT_EQ(parts.contains(12) ? parts.at(12) : "", "image/ui/common/network_connect_size_3");
}

// The popularity page is reached only by opening it: its rules end in the rewards by place, a single place, two places
// or a span; the sweat page's rules are a fixed text of eleven lines.
TEST_F(RanksAndStars, TheRulesOfEachRankingListTheirRewardsByPlace) {
  Enter();
  Open(UI_GARDEN_RANK, {.nPage = 1});
  EXPECT_FALSE(At(UI_GARDEN_RANK, "BtnRate").IsVisible());
  Tap("BtnTips");
  ASSERT_TRUE(IsOpen(UI_LESSONRULE));
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "人气宝贝奖励");
  EXPECT_EQ(At(UI_LESSONRULE, "TbvContent").Cells().at(0),
            "珀岚学院为奖励“人气排行”上榜学员，特别发出排名奖励啦！\n"
            "奖励以周为结算单位，在每周一的上午8点结算，通过“系统消息”发给每位获奖学员！\n"
            "奖励说明：\n"
            "第1名：5个白色洋荷花种子\n"
            "第2、3名：3个白色洋荷花种子\n"
            "第4-10名：3个茉莉花种子\n"
            "第11-50名：1个茉莉花种子\n");
  ui().CloseWindow(UI_LESSONRULE);
  Tap("BtnClose");

  Open(UI_GARDEN_RANK);
  Wait({.seconds = 4});
  Tap("BtnTips");
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "花园辛勤值奖励");
  EXPECT_EQ(
      At(UI_LESSONRULE, "TbvContent").Cells().at(0),
      "收获花朵的同时，可以获得辛勤值。每朵花辛勤值不同。辛勤排行榜每天早上8点刷新。上榜的同学可以在第二天进入花房，"
      "点击排行榜即可领取奖励。\n"
      "奖品只保留一天，快去领取吧，错过不再来哦~~\n"
      "奖励说明：\n"
      "第1名：白色洋荷花种子*5 茉莉花种子*5\n"
      "第2名：白色洋荷花种子*4 茉莉花种子*4\n"
      "第3名：白色洋荷花种子*3 茉莉花种子*3\n"
      "第4、5名：白色洋荷花种子*2 茉莉花种子*3\n"
      "第6-10名：白色洋荷花种子*2 茉莉花种子*2\n"
      "第11-20名：白色洋荷花种子*1 茉莉花种子*2\n"
      "第21-30名：白色洋荷花种子*1 茉莉花种子*1\n"
      "第31-50名：茉莉花种子*1\n");
}

TEST_F(RanksAndStars, FlowersMakeTheBestFanWhoseStarFollowsHerTheWeekAfter) {
  Enter();
  Open(UI_GARDEN_STAR, {.fnCallback = [] {}});
  const std::vector<std::string> stars = Rows(UI_GARDEN_STAR, "TbvStarList");
  ASSERT_EQ(stars.size(), 6u) << "the event star is listed while its event shows it";
  EXPECT_THAT(stars[0], HasSubstr("总人气：111"));
  EXPECT_THAT(TextOf(UI_GARDEN_STAR, "TxtRankTips"), HasSubstr("当前最佳粉丝：闪耀的前辈"));
  const standin::Control& list = At(UI_GARDEN_STAR, "TbvStarList");
  EXPECT_EQ(list.Layer(0, 10).Picture(), "image/ui/common/frame_size_4_bg_9sprite");
  EXPECT_EQ(list.Layer(0, 16).Picture(), "image/ui/garden/garden_favor_icon_1");
  EXPECT_EQ(list.Layer(0, 1).Picture(), "image/ui/garden/btn_flower");
  EXPECT_EQ(list.Layer(0, 1).Words(), "送花");
  const auto owner = [this] { return At(UI_GARDEN_STAR, "BtnOwner").Images(); };
  EXPECT_EQ(owner().normal, "image/ui/garden/icon_star_follow");
  EXPECT_EQ(owner().down, "image/ui/garden/icon_star_follow_hl");
  EXPECT_EQ(owner().selected, "image/ui/garden/icon_star_follow_hl");
  Tap("BtnGuide");
  ASSERT_TRUE(IsOpen(UI_LESSONRULE));
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "守护天使");
  EXPECT_EQ(At(UI_LESSONRULE, "TbvContent").Cells().at(0),
            "每个人都有自己心水的男神，是否想让自己的男神守护着你呢。快快给男神送花，培养友好度，让男神成为你专属的守护"
            "天使。\n"
            "向明星赠送花朵（在花房中收获），可以获得与该明星的友好度和名望奖励，不同的花朵获得的名望和友好度均不同。"
            "明星的总人气为送花给该明星的所有玩家的友好度的总和。\n"
            "每周总人气排名前5的明星，会给支持他的粉丝发礼物哦，根据排名不同奖励也会不同。\n"
            "另外在总人气前五名的明星中，友好度排名第一的玩家，在下一周的时间里，这位明星便是你的守护天使。"
            "点击守护图标，就可让明星伴你身旁。\n"
            "※把花送给自己的老公，会有额外的友好度加成哦~\n"
            "友好度排行榜每周日重置。");
  ui().CloseWindow(UI_LESSONRULE);

  // The star without flowers gets the player's daisies through the backpack.
  int quiet = 0;
  while (quiet < 6 && !HasText(stars[quiet], "总人气：0")) ++quiet;
  ASSERT_LT(quiet, 6);
  Tap(Text("TbvStarList/", quiet));
  EXPECT_EQ(TextOf(UI_GARDEN_STAR, "TxtRankTips"), "该明星暂时未收到花朵！");
  // The star selected is named and described.
  const std::string name = TextOf(UI_GARDEN_STAR, "TxtName");
  std::optional<std::string> desc;
  for (int id = 1; id <= 100 && !desc; ++id) {
    const core::StarSetting* star = core().Get<core::Star>().GetStarSetting(id);
    const core::NpcSetting* npc = star ? core().Get<core::Npc>().GetNpcSetting(star->npcid) : nullptr;
    if (npc && npc->name == name) desc = star->desc.value_or("");
  }
  ASSERT_TRUE(desc) << name;
  EXPECT_FALSE(desc->empty());
  EXPECT_EQ(TextOf(UI_GARDEN_STAR, "TxtDesc"), *desc);
  Tap(Text("TbvStarList/", quiet, "/1"));
  ASSERT_TRUE(IsOpen(UI_ITEM));
  Tap("送给明星");
  ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  Tap("BtnMax");
  Tap("BtnExchange");
  EXPECT_THAT(BoxText(), HasSubstr("确定将5个雏菊送给"));
  Tap("确定");
  Settle();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "送花信息");
  EXPECT_EQ(BoxText(), "送花成功，获得该明星的专属友好度15");
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(6221), 0);
  Tap("确定");
  ui().CloseWindow(UI_RECVREWARD);
  Settle();
  EXPECT_THAT(TextOf(UI_GARDEN_STAR, "TxtRankTips"), HasSubstr("当前最佳粉丝：小星(友好度 15)"));
  // The same stars come back in a new order: every row is drawn again from the new standings.
  const std::vector<std::string> after = Rows(UI_GARDEN_STAR, "TbvStarList");
  ASSERT_EQ(after.size(), stars.size());
  const auto given = std::ranges::find_if(after, [&](const std::string& row) { return HasText(row, name); });
  ASSERT_NE(given, after.end()) << name;
  EXPECT_THAT(*given, HasSubstr("总人气：15"));
  Tap("BtnOwner");
  EXPECT_THAT(CloseBox(), HasSubstr("暂时无法守护您"));
  EXPECT_EQ(Sent("star_follow").size(), 0u);

  // Its fans, and back.
  Tap("BtnRank");
  ASSERT_TRUE(IsOpen(UI_GARDEN_STAR_RANK));
  EXPECT_THAT(TextOf(UI_GARDEN_STAR_RANK, "TxtTitle"), HasSubstr("的友好值排行榜"));
  EXPECT_EQ(TextOf(UI_GARDEN_STAR_RANK, "TxtRankTips"), "您的排名：第1名");
  EXPECT_EQ(TextOf(UI_GARDEN_STAR_RANK, "TxtPoint"), "15");
  Tap("BtnClose");
  ASSERT_TRUE(IsOpen(UI_GARDEN_STAR));
  Tap("BtnClose");

  // A week later the star guards her, and follows her once asked.
  Wait({.days = 7});
  Open(UI_GARDEN_STAR, {.nStarId = 3, .fnCallback = [] {}});
  ASSERT_THAT(TextOf(UI_GARDEN_STAR, "TxtName"), Not(testing::IsEmpty()));
  Tap("BtnOwner");
  Settle();
  EXPECT_THAT(CloseBox(), HasSubstr("成功守护，陪伴在你身边。"));
  EXPECT_EQ(core().Get<core::Garden>().GetFollowStar(game().Now()), 3);
  Settle();
  EXPECT_EQ(owner().normal, "image/ui/garden/icon_star_unfollow") << "her own guard may be sent away";
  EXPECT_EQ(owner().down, "image/ui/garden/icon_star_unfollow_hl");
  EXPECT_EQ(owner().selected, "image/ui/garden/icon_star_unfollow_hl");
  const size_t follows = Sent("star_follow").size();
  Tap("BtnOwner");
  EXPECT_EQ(BoxText(), "当前操作将会是你的守护天使暂时离开你，确定继续么？");
  Tap("取消");
  EXPECT_TRUE(Sent("star_unfollow").empty());
  EXPECT_EQ(Sent("star_follow").size(), follows) << "no second follow";
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_GARDEN_STAR));
}

// The star who follows the player stands beside her in the street, wears what she is dressed in at once, and leaves
// when she is sent away.
TEST_F(RanksAndStars, TheStarWhoFollowsWearsHerNewOutfitAndLeavesWhenSentAway) {
  Value save = Patched(PastGuideSave(), Json(R"({"garden": {"follow_star": {"star_id": 1,
                                                    "time": {"week": 2922, "msec": 266000000}}}})"));
  save.AsRecord()->Set("star", TestJson("saves/star.json"));
  Login(save);
  Wait({.seconds = 10});
  ui().CloseOtherWindow();
  Settle();
  const auto follower = [this]() -> std::optional<std::string> {
    for (const auto& [id, thing] : host.scenes.things) {
      if (thing.kind == standin::Scenes::Kind::Figure && thing.caption.name == "npc/4101" && thing.enabled) {
        return standin::FigureText(thing.parts);
      }
    }
    return std::nullopt;
  };
  ASSERT_TRUE(follower()) << Screen();
  EXPECT_THAT(*follower(), HasSubstr("top_common_8"));
  // The star takes the player's place, facing the other way; she steps aside by 0.22 over the layer's aspect ratio.
  const ScenePosition place = *game().Get<Scene>().GetCurrentSetting()->player_position;
  const auto player = [this] { return host.scenes.Named("player"); };
  ASSERT_TRUE(player() && host.scenes.Named("npc/4101"));
  EXPECT_EQ(host.scenes.Named("npc/4101")->spot.x, place.x);
  EXPECT_EQ(host.scenes.Named("npc/4101")->pose.flip, !place.flip);
  EXPECT_DOUBLE_EQ(player()->spot.x, place.x - 0.22 / host.scenes.layerRatios.at(place.layer));
  EXPECT_EQ(player()->pose.flip, place.flip);

  ASSERT_TRUE(
      game().Get<Client>().PostSync(core::action::DRESS_UP_STAR, {.star = 1, .wearing = {510001, 520001, 534001}}));
  game().Get<Scene>().RefreshStar(1);
  ASSERT_TRUE(follower());
  EXPECT_THAT(*follower(), AllOf(HasSubstr("top_common_7"), Not(HasSubstr("top_common_8"))));

  game().Get<Garden>().StarUnfollow();
  Tap("确认");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "守护信息");
  EXPECT_EQ(CloseBox(), "该明星已经暂时离开你的身边");
  EXPECT_FALSE(follower()) << Screen();
  ASSERT_TRUE(player());
  EXPECT_EQ(player()->spot.x, place.x) << "back in her own place";
}

TEST_F(RanksAndStars, TheFansExchangeTakesCoinsAndMarksWhatIsOwned) {
  Enter();
  Open(UI_GARDEN_EXCHANGE);
  EXPECT_EQ(TextOf(UI_GARDEN_EXCHANGE, "TxtCount"), "10");
  Tap("道具");
  EXPECT_EQ(TextOf(UI_GARDEN_EXCHANGE, "TxtPage"), "1/1");
  EXPECT_EQ(At(UI_GARDEN_EXCHANGE, "GrdStuff").Layer(0, 1).Picture(), "image/ui/avatar/costume_bg_9sprite");
  Tap("GrdStuff/0");
  ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  Tap("BtnExchange");
  Settle();
  ASSERT_TRUE(IsOpen(UI_BONUS));
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(6242), 1);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(6263), 5);
  ui().CloseWindow(UI_BONUS);
  Settle();
  EXPECT_EQ(TextOf(UI_GARDEN_EXCHANGE, "TxtCount"), "5");
  Tap("BtnDrawing");
  EXPECT_TRUE(At(UI_GARDEN_EXCHANGE, "GrdDrawing").InView()) << "its tab turns to the maps";
  EXPECT_FALSE(At(UI_GARDEN_EXCHANGE, "GrdStuff").InView());
  Tap("GrdDrawing/0");
  Tap("BtnExchange");
  EXPECT_THAT(CloseBox(), HasSubstr("不足，无法兑换"));
}

// Before the stars have come the guard button has no star to act on, and does nothing.
TEST_F(RanksAndStars, TheGuardButtonWaitsForTheStars) {
  Enter();
  host.link.lag = 5;
  Open(UI_GARDEN_STAR, {.nStarId = 3, .fnCallback = [] {}});
  Tap("BtnOwner");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  host.link.lag = 0;
  Wait({.seconds = 12});
  EXPECT_TRUE(Sent("star_follow").empty());
  EXPECT_TRUE(Sent("star_unfollow").empty());
}

// A page of the exchange holds ten goods in two rows of five: the eleventh opens a second page, laid out the same.
TEST_F(RanksAndStars, AnExchangePageHoldsTenGoods) {
  std::string table = "item_id,costume_id,star_costume_id,cost_item,cost_count\n";
  for (int row = 1; row <= 11; ++row) table += Text("6242,,,6263,", row, "\n");
  files.Override("/common/garden/star_exchange.csv", table);
  Enter();
  Open(UI_GARDEN_EXCHANGE);
  Tap("道具");
  EXPECT_EQ(At(UI_GARDEN_EXCHANGE, "GrdStuff").Cells().size(), 10u);
  EXPECT_EQ(At(UI_GARDEN_EXCHANGE, "GrdStuff").GridSize(), std::pair(2, 5)) << "five to a row";
  EXPECT_EQ(TextOf(UI_GARDEN_EXCHANGE, "TxtPage"), "1/2");
  Tap("BtnRight");
  EXPECT_EQ(At(UI_GARDEN_EXCHANGE, "GrdStuff").Cells().size(), 1u);
  EXPECT_EQ(At(UI_GARDEN_EXCHANGE, "GrdStuff").GridSize(), std::pair(2, 5)) << "a short page keeps both rows";
  EXPECT_EQ(TextOf(UI_GARDEN_EXCHANGE, "TxtPage"), "2/2");
  // The costume page has no goods: "0/0", no arrows, and the empty grid of two rows of five.
  Tap("BtnCostume");
  EXPECT_EQ(TextOf(UI_GARDEN_EXCHANGE, "TxtPage"), "0/0");
  EXPECT_FALSE(At(UI_GARDEN_EXCHANGE, "BtnLeft").IsVisible());
  EXPECT_FALSE(At(UI_GARDEN_EXCHANGE, "BtnRight").IsVisible());
  EXPECT_TRUE(At(UI_GARDEN_EXCHANGE, "GrdCostume").Cells().empty());
  EXPECT_EQ(At(UI_GARDEN_EXCHANGE, "GrdCostume").GridSize(), std::pair(2, 5));
}

// Without design maps the exchange has no tab for them. An owned costume shows its icon and the mark and is refused by
// name; a keepsake taken once is marked and refused though none is left; the costume bought shows the mark at once.
// A costume of the house's own style shows that mark as well.
TEST_F(RanksAndStars, WhatIsOwnedIsMarkedAndRefusedByNameBeforeAnyDialog) {
  files.Override("/common/garden/star_exchange.csv",
                 "item_id,costume_id,star_costume_id,cost_item,cost_count\n"
                 "1004,,,6263,5\n"
                 ",190019,,6263,120\n"
                 ",190001,,6263,60\n"
                 ",190009,,6263,200\n");
  Login(Patched(PastGuideSave(),
                Json(R"({"item": {"inventory": [{"id": 1004, "count": 0}, {"id": 6263, "count": 70}]}})")));
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  Settle();
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddCostume(190019); });
  Open(UI_GARDEN_EXCHANGE);
  EXPECT_FALSE(At(UI_GARDEN_EXCHANGE, "BtnDrawing").IsVisible());
  EXPECT_TRUE(At(UI_GARDEN_EXCHANGE, "BtnStuff").IsVisible());
  EXPECT_TRUE(At(UI_GARDEN_EXCHANGE, "BtnCostume").IsVisible());
  std::vector<std::string> costumes = At(UI_GARDEN_EXCHANGE, "GrdCostume").Cells(true);
  ASSERT_EQ(costumes.size(), 3u);
  // Only the costume of the house's own style wears its mark.
  for (int cell = 0; cell < 3; ++cell) {
    EXPECT_EQ(HasText(costumes[cell], "avatar_perlan_icon"), cell == 2) << costumes[cell];
  }
  // A costume not owned: its picture under the shade with its name and price, in its outline and frame.
  EXPECT_EQ(CellParts(At(UI_GARDEN_EXCHANGE, "GrdCostume"), 1),
            (std::map<int, std::string>{{1, "image/ui/avatar/costume_bg_9sprite"},
                                        {2, "image/avatar/suit/suit_common_7/main"},
                                        {4, "image/ui/common/shade_base_9sprite"},
                                        {5, " 白色连衣裙"},
                                        {6, "image/ui/activity/collect_stuff_icon_58_size_3"},
                                        {7, " 60"},
                                        {9, "image/ui/avatar/costume_outline_9sprite"},
                                        {10, "image/ui/avatar/costume_base_outline_9sprite"}}));
  EXPECT_THAT(costumes[0], HasSubstr("exchange_acquired_icon"));
  EXPECT_THAT(costumes[0], Not(HasSubstr("花仙子长裙")));
  EXPECT_THAT(costumes[0], Not(HasSubstr("120")));
  EXPECT_THAT(costumes[1], Not(HasSubstr("exchange_acquired_icon")));
  Tap("GrdCostume/0");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "兑换信息");
  EXPECT_EQ(CloseBox(), "您已经拥有了花仙子长裙，无法再次兑换");
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));

  Tap("GrdCostume/1");
  Tap("BtnExchange");
  Settle();
  ASSERT_TRUE(IsOpen(UI_BONUS));
  ui().CloseWindow(UI_BONUS);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(6263), 10);
  EXPECT_THAT(At(UI_GARDEN_EXCHANGE, "GrdCostume").Cells(true)[1], HasSubstr("exchange_acquired_icon"));

  Tap("道具");
  const std::vector<std::string> items = At(UI_GARDEN_EXCHANGE, "GrdStuff").Cells(true);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_THAT(items[0], AllOf(HasSubstr("纪念相框"), HasSubstr("exchange_acquired_icon"), HasSubstr("5")));
  Tap("GrdStuff/0");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "兑换信息");
  EXPECT_EQ(CloseBox(), "您已经兑换过纪念相框，无法再次兑换");
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
}

// A design map whose costume is owned already shows its picture under the mark alone, and is refused by name.
TEST_F(RanksAndStars, AMapOfAnOwnedCostumeIsMarkedAndRefusedByName) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  Settle();
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddCostume(190015); });
  Open(UI_GARDEN_EXCHANGE);
  Tap("BtnDrawing");
  EXPECT_EQ(CellParts(At(UI_GARDEN_EXCHANGE, "GrdDrawing"), 0),
            (std::map<int, std::string>{{1, "image/ui/avatar/costume_bg_9sprite"},
                                        {2, "image/ui/item/item_201_size_2"},
                                        {8, "image/ui/item/exchange_acquired_icon"},
                                        {9, "image/ui/avatar/costume_outline_9sprite"},
                                        {10, "image/ui/avatar/costume_base_outline_9sprite"}}));
  Tap("GrdDrawing/0");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "兑换信息");
  EXPECT_EQ(CloseBox(), "您已经合成了云锦华服设计图，无法再次兑换");
  EXPECT_FALSE(IsOpen(UI_ITEM_EXCHANGE));
}

// Last week's stars show whom they guard and lead only to their fans: the ways to act on a star are hidden, and each
// row's button opens its fans and comes back to it. The first three places wear their crowns, the rest the fourth with
// a number.
TEST_F(RanksAndStars, LastWeeksStarsShowWhomTheyGuardAndLeadOnlyToTheirFans) {
  Enter();
  Open(UI_GARDEN_STAR, {.bLastWeek = true, .fnCallback = [] {}});
  EXPECT_EQ(TextOf(UI_GARDEN_STAR, "TxtTitle"), "上周守护天使排行榜");
  for (const char* button : {"BtnGuide", "BtnItemExchange", "BtnOwner", "BtnOwnerTips", "BtnRank"}) {
    EXPECT_FALSE(At(UI_GARDEN_STAR, button).IsVisible()) << button;
  }
  const std::vector<std::string> stars = At(UI_GARDEN_STAR, "TbvStarList").Cells(true);
  ASSERT_EQ(stars.size(), 6u);
  EXPECT_THAT(stars[0], AllOf(HasSubstr("详情"), HasSubstr("crown_1"), Not(HasSubstr("crown_4"))));
  EXPECT_THAT(stars[2], AllOf(HasSubstr("crown_3"), Not(HasSubstr("crown_4"))));
  EXPECT_THAT(stars[3], AllOf(HasSubstr("详情"), testing::EndsWith("crown_4 4")));
  EXPECT_EQ(TextOf(UI_GARDEN_STAR, "TxtRankTips"), "守护天使归属：闪耀的前辈(60)");

  Tap("TbvStarList/3/1");
  ASSERT_TRUE(IsOpen(UI_GARDEN_STAR_RANK));
  EXPECT_FALSE(IsOpen(UI_GARDEN_STAR));
  Settle();
  EXPECT_EQ(TextOf(UI_GARDEN_STAR_RANK, "TxtTitle"), "沈知夏的上周友好值排行榜");
  EXPECT_FALSE(At(UI_GARDEN_STAR_RANK, "BtnLastWeek").IsVisible());
  EXPECT_EQ(TextOf(UI_GARDEN_STAR_RANK, "TxtNoMsg"), "没有人送给沈知夏花朵！");
  EXPECT_EQ(TextOf(UI_GARDEN_STAR_RANK, "TxtRankTips"), "您还没进入排行榜！");
  Tap("BtnClose");
  ASSERT_TRUE(IsOpen(UI_GARDEN_STAR));
  EXPECT_EQ(TextOf(UI_GARDEN_STAR, "TxtTitle"), "上周守护天使排行榜");
  EXPECT_EQ(TextOf(UI_GARDEN_STAR, "TxtName"), "沈知夏");
  EXPECT_EQ(TextOf(UI_GARDEN_STAR, "TxtRankTips"), "该明星暂时未收到花朵！");
}

// Last week's five most popular stars guard their best fans; the sixth, though she has one, names nobody.
TEST_F(RanksAndStars, OnlyLastWeeksFirstFivePlacesNameTheirGuard) {
  Enter();
  server.On(core::action::GARDEN_STAR, [this](const core::GardenStarQuery& query) {
    core::GardenStarStandings standings{query};
    for (int star = 1; star <= 6; ++star) {
      standings.stars.push_back({.star_id = star,
                                 .total_point = 70.0 - 10 * star,
                                 .top_account = Text(300000 + star),
                                 .top_name = Text("粉丝", star),
                                 .top_point = Number(star)});
    }
    server.Send(core::message::GARDEN_STAR, standings);
  });
  Open(UI_GARDEN_STAR, {.bLastWeek = true, .fnCallback = [] {}});
  ASSERT_EQ(Rows(UI_GARDEN_STAR, "TbvStarList").size(), 6u);
  const std::pair<int, const char*> places[] = {
      {0, "守护天使归属：粉丝1(1)"}, {4, "守护天使归属：粉丝5(5)"}, {5, " "}, {0, "守护天使归属：粉丝1(1)"}};
  for (const auto& [row, tips] : places) {
    Tap(Text("TbvStarList/", row));
    EXPECT_EQ(TextOf(UI_GARDEN_STAR, "TxtRankTips"), tips) << row;
  }
}

// The fans' header shows the star list's total at opening, and the fans' answer's once it is in, 0 when it has none.
TEST_F(RanksAndStars, TheFansHeaderShowsTheAnswersTotal) {
  Enter();
  const std::pair<std::optional<Number>, const char*> cases[] = {{std::nullopt, "0"}, {25, "25"}};
  for (const auto& [total, shown] : cases) {
    SCOPED_TRACE(shown);
    server.On(core::action::GARDEN_STAR, [this, total = total](const core::GardenStarQuery& query) {
      core::GardenStarStandings standings{query};
      if (query.star_id) {
        standings.fans = {{{.account = "300001", .name = "粉丝"}, 5}};
        standings.total_point = total;
      } else {
        standings.stars = {{.star_id = 1, .total_point = 40}};
      }
      server.Send(core::message::GARDEN_STAR, standings);
    });
    ui().CloseOtherWindow();
    Open(UI_GARDEN_STAR, {.fnCallback = [] {}});
    host.link.lag = 2;
    Tap("BtnRank");
    ASSERT_TRUE(IsOpen(UI_GARDEN_STAR_RANK));
    EXPECT_EQ(TextOf(UI_GARDEN_STAR_RANK, "TxtPoint"), "40") << "the star list's total while the fans are on their way";
    host.link.lag = 0;
    Wait({.seconds = 3});
    EXPECT_EQ(TextOf(UI_GARDEN_STAR_RANK, "TxtPoint"), shown);
  }
}

// On the stage of a star's fans a friend goes by the remark the player gave her; on the garden's ranking, by her name.
TEST_F(RanksAndStars, TheFansStageNamesAFriendByHerRemarkTheRankingByHerName) {
  Enter();
  Receive(core::message::SYNC_FRIEND, {.add = {"300001"}});
  ui().SaveFriendRemark("300001", "老同学");
  server.On(core::action::GARDEN_STAR, [this](const core::GardenStarQuery& query) {
    core::GardenStarStandings standings{query};
    if (query.star_id) {
      standings.fans = {{{.account = "300001", .name = "粉丝"}, 5}};
    } else {
      standings.stars = {{.star_id = 1, .total_point = 40}};
    }
    server.Send(core::message::GARDEN_STAR, standings);
  });
  server.On(core::action::GET_GARDEN_RANK, [this](const core::GardenRankQuery& query) {
    core::GardenRank rank{{.type = query.type}};
    core::GardenRankEntry leader{{.account = "300001", .name = "粉丝"}};
    leader.sweat = 10;
    rank.list = {leader};
    server.Send(core::message::GET_GARDEN_RANK, rank);
  });
  Open(UI_GARDEN_STAR, {.fnCallback = [] {}});
  Tap("BtnRank");
  Settle();
  ASSERT_TRUE(IsOpen(UI_GARDEN_STAR_RANK));
  EXPECT_EQ(TextOf(UI_GARDEN_STAR_RANK, "TxtName"), "老同学");
  ui().CloseOtherWindow();
  Open(UI_GARDEN_RANK);
  Settle();
  EXPECT_EQ(TextOf(UI_GARDEN_RANK, "TxtName"), "粉丝");
}

// Back from last week's stars, the fans' header shows the total their answer last gave while the fans come again.
TEST_F(RanksAndStars, BackFromLastWeekTheFansHeaderKeepsTheirAnswersTotal) {
  Enter();
  server.On(core::action::GARDEN_STAR, [this](const core::GardenStarQuery& query) {
    core::GardenStarStandings standings{query};
    if (query.star_id) {
      standings.fans = {{{.account = "300001", .name = "粉丝"}, 5}};
      standings.total_point = 25;
    } else {
      standings.stars = {{.star_id = 1, .total_point = 40}};
    }
    server.Send(core::message::GARDEN_STAR, standings);
  });
  Open(UI_GARDEN_STAR, {.fnCallback = [] {}});
  Tap("BtnRank");
  Settle();
  ASSERT_EQ(TextOf(UI_GARDEN_STAR_RANK, "TxtPoint"), "25");
  Tap("BtnLastWeek");
  Settle();
  ASSERT_TRUE(IsOpen(UI_GARDEN_STAR));
  host.link.lag = 2;
  Tap("BtnClose");
  ASSERT_TRUE(IsOpen(UI_GARDEN_STAR_RANK));
  EXPECT_TRUE(At(UI_GARDEN_STAR_RANK, "ImgLoading").IsVisible()) << "the fans are on their way";
  EXPECT_EQ(TextOf(UI_GARDEN_STAR_RANK, "TxtPoint"), "25");
}

// This week a star tells whom it guards, or that it guards nobody yet; the rules are six paragraphs.
TEST_F(RanksAndStars, AStarTellsWhomItGuardsAndTheRulesAreSixParagraphs) {
  Enter();
  Open(UI_GARDEN_STAR, {.fnCallback = [] {}});
  for (const auto& [row, tip] : {std::pair{0, "顾言舟是闪耀的前辈的守护天使!"}, {3, "沈知夏暂时还未守护任何人!"}}) {
    Tap(Text("TbvStarList/", row));
    Tap("BtnOwnerTips");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "守护天使");
    EXPECT_EQ(CloseBox(), tip);
  }
  Tap("BtnGuide");
  ASSERT_TRUE(IsOpen(UI_LESSONRULE));
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "守护天使");
  const std::string rules = At(UI_LESSONRULE, "TbvContent").Cells().at(0);
  EXPECT_EQ(std::ranges::count(rules, '\n'), 5) << rules;
  EXPECT_THAT(rules, testing::StartsWith("每个人都有自己心水的男神，"));
  EXPECT_THAT(rules, HasSubstr("明星的总人气为送花给该明星的所有玩家的友好度的总和。\n每周总人气排名前5的明星，"));
  EXPECT_THAT(rules, testing::EndsWith("加成哦~\n友好度排行榜每周日重置。"));
}

// A star's fans tell the rewards of the week by place, and lead to last week's stars, whose closing brings the same
// star's fans back, and their closing the screen that first opened them.
TEST_F(RanksAndStars, AStarsFansLeadToLastWeeksStarsAndBackToWhereTheyCameFrom) {
  Enter();
  bool closed = false;
  Open(UI_GARDEN_STAR, {.fnCallback = [&closed] { closed = true; }});
  ASSERT_EQ(TextOf(UI_GARDEN_STAR, "TxtName"), "顾言舟");
  Tap("BtnRank");
  Settle();
  ASSERT_TRUE(IsOpen(UI_GARDEN_STAR_RANK));
  EXPECT_EQ(TextOf(UI_GARDEN_STAR_RANK, "TxtTitle"), "顾言舟的友好值排行榜");
  EXPECT_TRUE(At(UI_GARDEN_STAR_RANK, "BtnLastWeek").IsVisible());
  Tap("BtnDesc");
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "守护天使奖励");
  EXPECT_EQ(At(UI_LESSONRULE, "TbvContent").Cells().at(0),
            "总人气前5明星为奖励“友好度”上榜粉丝，可以获得应援礼包，打开就可以获得‘爱心应援瓶’，可以兑换明星服装哦~"
            "（每个明星会单独统计）\n"
            "奖励以周为结算单位，在每周日的上午8点结算，通过“系统消息”发给每位获奖学员！\n"
            "奖励说明：\n"
            "第1名：30个爱心应援瓶\n"
            "第2、3名：20个爱心应援瓶\n"
            "第4-10名：10个爱心应援瓶\n"
            "第11-50名：5个爱心应援瓶\n");
  ui().CloseWindow(UI_LESSONRULE);

  Tap("BtnLastWeek");
  ASSERT_TRUE(IsOpen(UI_GARDEN_STAR));
  EXPECT_FALSE(IsOpen(UI_GARDEN_STAR_RANK));
  EXPECT_EQ(TextOf(UI_GARDEN_STAR, "TxtTitle"), "上周守护天使排行榜");
  Tap("BtnClose");
  Settle();
  ASSERT_TRUE(IsOpen(UI_GARDEN_STAR_RANK));
  EXPECT_EQ(TextOf(UI_GARDEN_STAR_RANK, "TxtTitle"), "顾言舟的友好值排行榜");
  Tap("BtnClose");
  ASSERT_TRUE(IsOpen(UI_GARDEN_STAR));
  EXPECT_EQ(TextOf(UI_GARDEN_STAR, "TxtTitle"), "守护天使");
  EXPECT_EQ(TextOf(UI_GARDEN_STAR, "TxtName"), "顾言舟");
  EXPECT_FALSE(closed);
  Tap("BtnClose");
  EXPECT_TRUE(closed);
}

// A star to select that isn't listed yet is kept until a build lists it: here an event star whose day begins while
// the screen is open, listed when a gift has the list built again. Once its day is over a build lists it no more.
TEST_F(RanksAndStars, AStarToSelectIsSelectedOnceTheListHoldsIt) {
  Enter();
  OnBoth([](core::Core& side) {
    side.Get<core::Activity>().UpdateEvent("garden_star",
                                           Json(R"([{"id": 2, "label": "少年将军来访", "icon": "icon_garden",
        "begin_date": "2026-01-06", "end_date": "2026-01-06", "content": "", "star1_id": 7}])"));
  });
  Open(UI_GARDEN_STAR, {.nStarId = 7, .fnCallback = [] {}});
  EXPECT_EQ(Rows(UI_GARDEN_STAR, "TbvStarList").size(), 6u);
  const std::string first = TextOf(UI_GARDEN_STAR, "TxtName");
  EXPECT_THAT(first, Not(testing::IsEmpty())) << "the first row is on the stage meanwhile";

  Wait({.days = 1});
  Tap("TbvStarList/0/1");
  Tap("送给明星");
  Tap("BtnExchange");
  Tap("确定");
  Settle();
  EXPECT_THAT(CloseBox(), HasSubstr("送花成功"));
  ui().CloseWindow(UI_RECVREWARD);
  Settle();
  EXPECT_EQ(Rows(UI_GARDEN_STAR, "TbvStarList").size(), 7u);
  EXPECT_EQ(TextOf(UI_GARDEN_STAR, "TxtName"), "少年将军");

  // Its event over, the next build leaves it out and puts the first row on the stage in its place.
  Wait({.days = 1});
  const std::vector<std::string> listed = Rows(UI_GARDEN_STAR, "TbvStarList");
  const auto general = std::ranges::find_if(listed, [](const std::string& row) { return HasText(row, "少年将军"); });
  ASSERT_NE(general, listed.end());
  Tap(Text("TbvStarList/", general - listed.begin()));
  ASSERT_EQ(TextOf(UI_GARDEN_STAR, "TxtName"), "少年将军");
  // The new standings take a moment, and the list says it is loading meanwhile.
  host.link.lag = 2;
  Receive(core::message::SEND_FLOWER, {.status = true});
  host.Wait(3);
  EXPECT_TRUE(At(UI_GARDEN_STAR, "ImgLoading").IsVisible());
  host.link.lag = 0;
  Wait({.seconds = 3});
  EXPECT_FALSE(At(UI_GARDEN_STAR, "ImgLoading").IsVisible());
  const std::vector<std::string> rows = Rows(UI_GARDEN_STAR, "TbvStarList");
  ASSERT_EQ(rows.size(), 6u);
  const std::string shown = TextOf(UI_GARDEN_STAR, "TxtName");
  EXPECT_NE(shown, "少年将军");
  EXPECT_THAT(rows[0], HasSubstr(shown));
}

// The stars stand by their popularity; between equal totals the one that reached it first, then those without a
// time in the settings' order.
TEST_F(RanksAndStars, EqualTotalsStandByWhoReachedThemFirstThenByTheSettings) {
  Enter();
  const auto at = [](Number seconds) { return Time::AddTime(START_TIME, {.seconds = seconds}); };
  server.On(core::action::GARDEN_STAR, [this, at](const core::GardenStarQuery& query) {
    core::GardenStarStandings standings{query};
    standings.stars = {{.star_id = 1, .total_point = 10, .time = at(-100)},
                       {.star_id = 2, .total_point = 10, .time = at(-200)},
                       {.star_id = 3, .total_point = 10},
                       {.star_id = 4, .total_point = 20, .time = at(-50)},
                       {.star_id = 5, .total_point = 10}};
    server.Send(core::message::GARDEN_STAR, standings);
  });
  Open(UI_GARDEN_STAR, {.fnCallback = [] {}});
  const std::vector<std::string> rows = Rows(UI_GARDEN_STAR, "TbvStarList");
  ASSERT_GE(rows.size(), 5u);
  const char* order[] = {"温若岚", "陆星河", "顾言舟", "沈知夏", "裴景行"};
  for (int place = 0; place < 5; ++place) EXPECT_THAT(rows[place], HasSubstr(order[place])) << place;
}

// The flowers' fame comes in the reward window once the thanks is closed: from a single daisy on, one fame each.
TEST_F(RanksAndStars, TheFameOfTheFlowersGivenComesAfterTheThanksFromOneFlowerOn) {
  struct Case {
    bool all;  // the whole stack of five, or one daisy
    std::string thanks, reward;
  };
  const Case cases[] = {{false, "送花成功，获得该明星的专属友好度3", "名望×1"},
                        {true, "送花成功，获得该明星的专属友好度12", "名望×4"}};
  Enter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thanks);
    ui().CloseOtherWindow();
    Open(UI_GARDEN_STAR, {.fnCallback = [] {}});
    Tap("TbvStarList/0/1");
    Tap("送给明星");
    if (c.all) Tap("BtnMax");
    Tap("BtnExchange");
    Tap("确定");
    Settle();
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "送花信息");
    EXPECT_EQ(BoxText(), c.thanks);
    EXPECT_FALSE(IsOpen(UI_RECVREWARD));
    Tap("确定");
    ASSERT_TRUE(IsOpen(UI_RECVREWARD));
    EXPECT_THAT(TextOf(UI_RECVREWARD, "TxtDesc"), HasSubstr(c.reward));
  }
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(6221), 0);
}

}  // namespace
}  // namespace perlan::client
