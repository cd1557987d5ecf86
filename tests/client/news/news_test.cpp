#include "client/news/news.h"
#include "client/guild/guild.h"
#include "client/news/windows.h"
#include "client/share/windows.h"
#include "core/guild/protocol.h"
#include "core/me/me.h"
#include "support/client/journey.h"

#include <set>

namespace perlan::client {
namespace {

class NewsAnchor : public Journey {
 protected:
  // The player, past the guide, in 新天地 with these news waiting.
  void Enter(std::string_view news, std::string_view changes = "{}") {
    Value save = PastGuideSave(changes);
    save.AsRecord()->Set("news", Json(news));
    save.AsRecord()->Set("baby", TestJson("saves/baby.json"));
    Login(save);
    Settle();
  }

  // Lets the anchor slide in, and the dialog show.
  void Air() { Wait({.seconds = 1}); }

  std::string Shown(std::string_view control) const { return TextOf(UI_NEWS, control); }
  bool Visible(std::string_view control) const { return At(UI_NEWS, control).IsVisible(); }
};

TEST_F(NewsAnchor, AtLoginTheAcademyAndTheWorldNewsAreAskedFor) {
  Enter("[]");
  EXPECT_EQ(Sent("query_guild_in_news").size(), 1u);
  EXPECT_EQ(Sent("sync_player_wsinfo").size(), 1u);
  Logout();
  // Below the academy's level only the world news is asked for.
  Login(NewSave());
  EXPECT_EQ(Sent("query_guild_in_news").size(), 1u);
  EXPECT_EQ(Sent("sync_player_wsinfo").size(), 2u);
  // The academy's news is asked for from the academy's level, fifteen, on.
  for (const auto& [level, asked] : {std::pair{14, 0u}, std::pair{15, 1u}}) {
    Logout();
    const size_t before = Sent("query_guild_in_news").size();
    Enter("[]", Text(R"({"base": {"level": )", level, "}}"));
    ASSERT_EQ(base().nLevel, level);
    EXPECT_EQ(Sent("query_guild_in_news").size() - before, asked) << level;
  }
}

TEST_F(NewsAnchor, AJobNewsReadsItsFiveStarTextsAndTakesItsExperience) {
  Enter(R"([{"type": 1, "scene": "studio_secret", "jobid": 3, "star": 7, "startotal": 9, "exp": 100,
            "recruit_exp": 20}])");
  ASSERT_TRUE(IsOpen(UI_NEWS));
  EXPECT_TRUE(game().news.Showing());
  EXPECT_FALSE(game().news.LeftCanShow());
  EXPECT_THAT(host.sound.effects, testing::Contains("audio/sound/sound_news"));
  Air();
  EXPECT_EQ(Shown("TxtTitle"), "新作一夜爆红");
  EXPECT_EQ(Shown("TxtDialog"), "小星出演的《夏日汽水广告》一夜爆红。");
  // The text shows from nothing as the anchor arrives.
  EXPECT_EQ(At(UI_NEWS, "TxtDialog").opacity(), 1);
  EXPECT_EQ(At(UI_NEWS, "ImgNewsText").opacity(), 1);
  EXPECT_EQ(At(UI_NEWS, "BtnOk").Content(), " ");
  EXPECT_EQ(Shown("TxtBtnOk"), "经验 +100+20");
  EXPECT_TRUE(Visible("ImgLevel"));
  const Number exp = base().nExp;
  const int level = base().nLevel;
  Tap("BtnOk");
  EXPECT_EQ(Sent("del_news"), List{Value(1)});
  EXPECT_TRUE(core().me.GetNews().empty());
  EXPECT_TRUE(base().nExp > exp || base().nLevel > level);
  Wait({.seconds = 1});
  EXPECT_FALSE(IsOpen(UI_NEWS));
  EXPECT_FALSE(game().news.Showing());
}

TEST_F(NewsAnchor, AChildsJobNewsShowsItsFans) {
  Enter(R"([{"type": 1, "jobid": 101, "star": 2, "startotal": 2, "baby_sex": 1, "fans": 30}])");
  Air();
  EXPECT_EQ(At(UI_NEWS, "TxtFans").Runs(),
            (std::vector<host::TextRun>{{.content = "120"}, {.content = "+30", .color = "#55AD31"}}));
  EXPECT_EQ(At(UI_NEWS, "BtnOk").Content(), "粉丝 +30");
  EXPECT_FALSE(Visible("PrgNew"));
  EXPECT_FALSE(Visible("ImgProgressBg"));
}

// A child's job news names the child and the job; a news of a job without a child leaves the child's name out.
TEST_F(NewsAnchor, AJobNewsNamesTheChildAndTheJob) {
  // A job of one showing, with no texts of its own.
  files.AppendTo("/common/job/jobdesc.csv", "9950,milk_ad,studio_laugh,2,小小代言,,1,,0,,,,,,,,,,,,\n");
  files.Override("/client/news/news_job_once.csv",
                 "star_begin,star_end,news_title,news_content\n0,5,#BABY#上镜,#BABY#与#PLAYER1#出演#JOB#。\n");
  Enter(R"([{"type": 1, "jobid": 9950, "star": 2, "startotal": 2, "baby_sex": 1, "fans": 30},
            {"type": 1, "jobid": 9950, "star": 2, "startotal": 2, "fans": 30}])");
  Air();
  EXPECT_EQ(Shown("TxtTitle"), "朵朵上镜");
  EXPECT_EQ(Shown("TxtDialog"), "朵朵与小星出演小小代言。");
  Tap("BtnOk");
  Sync();
  Air();
  ASSERT_TRUE(IsOpen(UI_NEWS));
  EXPECT_EQ(Shown("TxtTitle"), "上镜");
  EXPECT_EQ(Shown("TxtDialog"), "与小星出演小小代言。");
}

// A text for a range of stars covers those stars alone: below its first the date news airs without words.
TEST_F(NewsAnchor, AStarRangedTextStartsAtItsFirstStar) {
  files.Override("/common/star/gu_yanzhou/date_news.csv",
                 "news_title,news_star0_content,news_star1_content,news_star2_content,news_star3_content,"
                 "news_star4_content,news_star5_content\n");
  files.Override("/client/news/news_date.csv",
                 "star_begin,star_end,gender,news_title,news_content\n"
                 "3,5,1,#PLAYER2#约会曝光,#PLAYER1#与#PLAYER2#在#SCENE#约会。\n");
  for (const auto& [star, title] : {std::pair{2, ""}, {3, "顾言舟约会曝光"}}) {
    SCOPED_TRACE(star);
    Enter(Text(R"([{"type": 8, "star": )", star, R"(, "starid": 1, "spotid": 2, "fame": 2}])"));
    Air();
    ASSERT_TRUE(IsOpen(UI_NEWS));
    EXPECT_EQ(Shown("TxtTitle"), title);
    Logout();
  }
}

TEST_F(NewsAnchor, TheHeaderShowsOnlyTheKindOfRewardThatTheNewsBrings) {
  struct Case {
    std::string_view news;
    std::string_view header;
  };
  const Case cases[] = {
      {R"([{"type": 1, "jobid": 3, "star": 2, "startotal": 2, "exp": 100}])", "TxtLevel"},
      {R"([{"type": 1, "jobid": 101, "star": 2, "startotal": 2, "baby_sex": 1, "fans": 30}])", "TxtFans"},
      {R"([{"type": 10, "newsid": 1, "fame": 3}])", "ImgRank"},
  };
  for (const Case& one : cases) {
    Enter(one.news);
    Air();
    for (const std::string_view header : {"TxtLevel", "TxtFans", "ImgRank"}) {
      EXPECT_EQ(At(UI_NEWS, header).InView(), header == one.header) << one.news << " " << header;
    }
    Logout();
  }
}

// Once confirmed, the dialog and the title go at once while the anchor slides away, and the news closes after her.
TEST_F(NewsAnchor, AConfirmedNewsHidesItsDialogWhileTheAnchorLeaves) {
  Enter(R"([{"type": 10, "newsid": 1, "fame": 3}])");
  Air();
  ASSERT_TRUE(Visible("WndDialogFrame"));
  ASSERT_TRUE(Visible("TxtTitle"));
  const_cast<standin::Control&>(At(UI_NEWS, "BtnOk")).Press();
  host.Wait(0.1);
  ASSERT_TRUE(IsOpen(UI_NEWS));
  for (const char* part : {"WndDialogFrame", "WndDialogFrameShare", "TxtTitle"}) EXPECT_FALSE(Visible(part)) << part;
  Wait({.seconds = 1});
  EXPECT_FALSE(IsOpen(UI_NEWS));
}

// A plain news, whole: the header of its kind of reward with its bar, the bar after the reward and the button's words.
TEST_F(NewsAnchor, APlainNewsShowsItsHeaderItsBarAndItsButtonByItsReward) {
  struct Case {
    std::string_view news;
    std::string header;               // what the header's text or picture shows
    std::string button;               // BtnOk's label
    std::vector<host::TextRun> rich;  // TxtBtnOk
    std::optional<Number> exp, fame;  // what the bar after the reward adds
  };
  const Case cases[] = {
      {R"([{"type": 1, "jobid": 3, "star": 2, "startotal": 2, "exp": 100}])",
       "TxtLevel",
       "经验 +100",
       {{.content = " "}},
       100,
       std::nullopt},
      {R"([{"type": 1, "jobid": 3, "star": 2, "startotal": 2, "exp": 1, "recruit_exp": 1}])",
       "TxtLevel",
       " ",
       {{.content = "经验 +1"}, {.content = "+1", .color = "#1E90FF"}},
       1,
       std::nullopt},
      {R"([{"type": 1, "jobid": 3, "star": 2, "startotal": 2, "exp": 1, "recruit_exp": 0}])",
       "TxtLevel",
       "经验 +1",
       {{.content = " "}},
       1,
       std::nullopt},
      {R"([{"type": 10, "newsid": 1, "fame": 3}])", "ImgRank", "名望 +3", {{.content = " "}}, std::nullopt, 3},
      {R"([{"type": 10, "newsid": 1, "fame": 1}])", "ImgRank", "名望 +1", {{.content = " "}}, std::nullopt, 1},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.news);
    Enter(one.news);
    Air();
    ASSERT_TRUE(Visible("WndDialogFrame"));
    EXPECT_FALSE(Visible("WndDialogFrameShare"));
    EXPECT_TRUE(Visible("ImgBtnBg"));
    EXPECT_TRUE(Visible("BtnOk"));
    EXPECT_EQ(At(UI_NEWS, "BtnOk").Content(), one.button);
    EXPECT_EQ(At(UI_NEWS, "TxtBtnOk").Runs(), one.rich);
    EXPECT_EQ(Shown("TxtAdd"), " ");
    EXPECT_EQ(Shown("ImgFlyStar"), "image/ui/news/news_star_ani");
    EXPECT_TRUE(Visible("ImgFlyStar"));
    if (one.header == "TxtLevel") {
      EXPECT_TRUE(Visible("ImgLevel"));
      EXPECT_TRUE(Visible("PrgExp"));
      EXPECT_FALSE(Visible("PrgFame"));
      EXPECT_EQ(Shown("TxtLevel"), Text(base().nLevel));
      EXPECT_NEAR(std::stod(Shown("PrgExp")), base().nExp / base().nMaxExp, 1e-9);
    } else {
      EXPECT_TRUE(Visible("ImgRank"));
      EXPECT_TRUE(Visible("PrgFame"));
      EXPECT_FALSE(Visible("PrgExp"));
      EXPECT_EQ(Shown("ImgRank"), Text("image/ui/player/player_rank_", base().nRank, "_size_2"));
      EXPECT_EQ(At(UI_NEWS, "PrgFame").Images().normal, Text("image/ui/player/rank_", base().nRank, "_prg_9sprite"));
      EXPECT_NEAR(std::stod(Shown("PrgFame")), base().nCurFame / base().nMaxFame, 1e-9);
    }
    EXPECT_FALSE(Visible("ImgFans"));
    ASSERT_TRUE(Visible("PrgNew"));
    const Number after =
        one.exp ? (base().nExp + *one.exp) / base().nMaxExp : (base().nCurFame + *one.fame) / base().nMaxFame;
    EXPECT_NEAR(std::stod(Shown("PrgNew")), after, 1e-9);
  }
}

// A bought costume without texts of its own reads from the texts of paid costumes, a new styling from those of paid
// stylings, a child's paid costume from those of children's.
TEST_F(NewsAnchor, ACostumeNewsWithoutItsOwnTextsReadsFromItsKindsTexts) {
  struct Case {
    std::string_view news;
    std::vector<std::string> titles;
  };
  const Case cases[] = {
      {R"([{"type": 4, "costume_id": 100015}])", {"一掷千金", "新装亮相"}},
      {R"([{"type": 3, "costume_id": 340004}])", {"造型焕新"}},
      {R"([{"type": 4, "costume_id": 719602, "is_baby_costume": true}])", {"宝贝新装"}},
      {R"([{"type": 4, "costume_id": 545002, "is_star_costume": true}])", {"为明星置装"}},
      // Free of diamonds, whatever their cash: no texts of their kind.
      {R"([{"type": 4, "costume_id": 100114}])", {""}},
      {R"([{"type": 3, "costume_id": 340003}])", {""}},
      {R"([{"type": 4, "costume_id": 510003, "is_star_costume": true}])", {""}},
  };
  for (const Case& one : cases) {
    Enter(one.news);
    Air();
    ASSERT_TRUE(IsOpen(UI_NEWS)) << one.news;
    EXPECT_THAT(one.titles, testing::Contains(Shown("TxtTitle"))) << one.news;
    Logout();
  }
  Enter(R"([{"type": 4, "costume_id": 729601, "is_baby_costume": true}])");
  Air();
  ASSERT_TRUE(IsOpen(UI_NEWS));
  EXPECT_EQ(Shown("TxtTitle"), "") << "a free child's costume has no texts of its kind";
}

// Each kind of news writes into its texts the names it is about: the magazine, the furniture, the star and the place
// of the date, the costume; a paid scene's title stands as it is written.
TEST_F(NewsAnchor, EachKindOfNewsFillsInTheNamesItIsAbout) {
  files.Override("/common/star/gu_yanzhou/date_news.csv",
                 "news_title,news_star0_content,news_star1_content,news_star2_content,news_star3_content,"
                 "news_star4_content,news_star5_content\n");
  files.Override("/client/news/news_date.csv",
                 "star_begin,star_end,gender,news_title,news_content\n"
                 "0,5,1,#PLAYER2#约会曝光,#PLAYER1#与#PLAYER2#在#SCENE#约会。\n");
  files.Override("/common/scene/scene_price.csv",
                 "scene,money2,fame,name,news_title,news_content\n"
                 "maldives_beach,60,120,马尔代夫海滩,#SCENE#假期,#PLAYER1#现身#SCENE#。\n");
  struct Case {
    std::string_view news;
    std::string title, dialog;
  };
  const Case cases[] = {
      {R"([{"type": 9, "star": 3, "estimateid": 4, "fame": 2}])", "杂志封面",
       "小星登上了亲子时光的封面，销量一路走高。"},
      {R"([{"type": 9, "star": 5, "estimateid": 1, "fame": 2}])", "校园女神登上封面", "小星的复古校园封面惊艳全城。"},
      {R"([{"type": 6, "homeid": 1, "posid": 1, "furnitureid": 1, "fame": 2}])", "装修有品",
       "小星为家里添置了简约沙发，品味获得邻居称赞。"},
      {R"([{"type": 8, "star": 1, "starid": 1, "spotid": 2, "fame": 2}])", "顾言舟约会曝光",
       "小星与顾言舟在夜色酒吧约会。"},
      // Past the stars that the texts cover the news airs without words.
      {R"([{"type": 8, "star": 6, "starid": 1, "spotid": 2, "fame": 2}])", "", ""},
      {R"([{"type": 7, "sceneid": "maldives_beach", "fame": 2}])", "#SCENE#假期", "小星现身马尔代夫海滩。"},
      // A piece with its own words airs them.
      {R"([{"type": 4, "costume_id": 190005, "fame": 2}])", "小星惊艳亮相", "小星身穿星光晚礼服现身，引来无数闪光灯。"},
      {R"([{"type": 3, "costume_id": 340004, "fame": 2}])", "造型焕新",
       "小星换上了复古大波浪的新造型，粉丝直呼认不出来。"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.news);
    Enter(one.news);
    Air();
    ASSERT_TRUE(IsOpen(UI_NEWS));
    EXPECT_EQ(Shown("TxtTitle"), one.title);
    EXPECT_EQ(Shown(Visible("WndDialogFrameShare") ? "TxtShareDialog" : "TxtDialog"), one.dialog);
    Logout();
  }
}

TEST_F(NewsAnchor, ALongTextTurnsPageByPageBeforeTheButton) {
  files.Override("/client/news/news_task.csv",
                 Text("id,news_title,news_content\n1,长篇报道,", std::string(600, 'a'), "\n"));
  Enter(R"([{"type": 10, "newsid": 1, "fame": 3}])");
  Air();
  int turns = 0;
  for (; Visible("ImgNext") && turns < 20; ++turns) {
    EXPECT_FALSE(Visible("BtnOk"));
    Tap("BtnDialogBg");
  }
  EXPECT_GE(turns, 2);
  EXPECT_TRUE(Visible("BtnOk"));
  EXPECT_EQ(At(UI_NEWS, "BtnOk").Content(), "名望 +3");
  // A touch without a rest does nothing.
  Tap("BtnDialogBg");
  EXPECT_TRUE(IsOpen(UI_NEWS));
}

// A shareable news turns its pages on its own frame, and its plain button takes the reward without a share.
TEST_F(NewsAnchor, AShareableNewsTurnsOnItsOwnFrameAndItsPlainButtonSharesNothing) {
  std::string covers = files.GetSetting("/client/estimate/estimatedesc.csv").value();
  const std::string own = "#PLAYER1#的复古校园封面惊艳全城。";
  covers.replace(covers.find(own), own.size(), std::string(600, 'a'));
  files.Override("/client/estimate/estimatedesc.csv", covers);
  Enter(R"([{"type": 9, "star": 5, "estimateid": 1, "fame": 12}])");
  Air();
  ASSERT_TRUE(Visible("WndDialogFrameShare"));
  int turns = 0;
  for (; Visible("ImgShareNext") && turns < 20; ++turns) {
    EXPECT_FALSE(Visible("ImgBtnShareBg"));
    EXPECT_FALSE(Visible("ImgBtnFlauntBg"));
    Tap("BtnDialogShareBg");
  }
  EXPECT_GE(turns, 2);
  EXPECT_TRUE(Visible("ImgBtnShareBg"));
  EXPECT_TRUE(Visible("ImgBtnFlauntBg"));
  EXPECT_EQ(Shown("TxtAdd"), "名望 +12");
  Tap("BtnShareOk");
  EXPECT_EQ(Sent("del_news"), List{Value(1)});
  EXPECT_TRUE(core().me.GetNews().empty());
  Wait({.seconds = 1});
  EXPECT_FALSE(IsOpen(UI_NEWS));
  EXPECT_FALSE(IsOpen(UI_ESTIMATESHARE));
  EXPECT_FALSE(IsOpen(UI_OTHERSHARE));
}

TEST_F(NewsAnchor, NewsWorthShowingOffOfferTheFlauntButton) {
  Enter(R"([{"type": 8, "star": 2, "starid": 1, "spotid": 2, "fame": 6},
            {"type": 8, "star": 4, "starid": 1, "spotid": 2, "fame": 6},
            {"type": 9, "star": 5, "estimateid": 1, "fame": 12}])");
  Air();
  EXPECT_FALSE(Visible("WndDialogFrameShare"));
  Tap("BtnOk");
  Wait({.seconds = 1});
  Air();
  ASSERT_TRUE(Visible("WndDialogFrameShare"));
  EXPECT_EQ(Shown("TxtAdd"), "名望 +6");
  Tap("BtnFlaunt");
  // Showing off takes the reward too, whatever the share does.
  EXPECT_EQ(Sent("del_news").size(), 2u);
  Wait({.seconds = 1});
  ASSERT_TRUE(IsOpen(UI_OTHERSHARE));
  Tap("UI_OTHERSHARE.BtnClose");
  Air();
  Tap("BtnFlaunt");
  Wait({.seconds = 1});
  EXPECT_TRUE(IsOpen(UI_ESTIMATESHARE));
  EXPECT_TRUE(core().me.GetNews().empty());
}

// On a shareable news's last page the reward is written beside the buttons: the recruitment experience in green after
// the experience, fame only when there is some; the bar after the reward counts the experience alone. A date news of
// three stars is shareable already.
TEST_F(NewsAnchor, AShareableNewsWritesItsRewardAndItsBarCountsTheExperienceAlone) {
  struct Case {
    std::string_view news;
    std::vector<host::TextRun> add;
    std::optional<Number> gained;  // what the bar adds, when it shows
  };
  const Case cases[] = {
      {R"([{"type": 1, "jobid": 4, "star": 2, "startotal": 2, "exp": 100, "recruit_exp": 20}])",
       {{.content = "经验 +100"}, {.content = "+20", .color = "#55AD31"}},
       100},
      {R"([{"type": 8, "star": 3, "starid": 1, "spotid": 2, "fame": 6}])", {{.content = "名望 +6"}}, 6},
      {R"([{"type": 9, "star": 5, "estimateid": 1, "fame": 0}])", {{.content = " "}}, std::nullopt},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.news);
    Enter(one.news);
    Air();
    ASSERT_TRUE(Visible("WndDialogFrameShare"));
    EXPECT_FALSE(Visible("WndDialogFrame"));
    EXPECT_TRUE(Visible("BtnFlaunt"));
    EXPECT_TRUE(Visible("ImgBtnFlauntBg"));
    EXPECT_TRUE(Visible("ImgBtnShareBg"));
    EXPECT_FALSE(Visible("ImgShareNext"));
    EXPECT_EQ(At(UI_NEWS, "TxtAdd").Runs(), one.add);
    EXPECT_EQ(Visible("PrgNew"), one.gained.has_value());
    if (one.gained) {
      const bool exp = HasText(one.news, "exp");
      const Number expected =
          exp ? (base().nExp + *one.gained) / base().nMaxExp : (base().nCurFame + *one.gained) / base().nMaxFame;
      EXPECT_NEAR(std::stod(At(UI_NEWS, "PrgNew").Content()), expected, 1e-9);
    }
    Logout();
  }
}

TEST_F(NewsAnchor, NewsWaitForTheirScene) {
  // Made here, a job news waits for another scene; one that needs the flat waits for it; one forbidden here waits.
  Enter(R"([{"type": 1, "scene": "sh_new_world", "jobid": 1, "star": 3, "startotal": 3, "exp": 5},
            {"type": 10, "newsid": 1, "require_scene": "sh_home", "exp": 1},
            {"type": 5, "homeid": 4, "forbid_scene": "sh_new_world", "fame": 2}])");
  Wait({.seconds = 2});
  EXPECT_FALSE(IsOpen(UI_NEWS));
  Tap("door/sh_home");
  Wait({.seconds = 3});
  ASSERT_TRUE(IsOpen(UI_NEWS));
  Air();
  EXPECT_EQ(Shown("TxtTitle"), "新作口碑不错");
  Tap("BtnOk");
  Wait({.seconds = 1});
  Air();
  EXPECT_EQ(Shown("TxtTitle"), "新人专访");
  Tap("BtnOk");
  Wait({.seconds = 1});
  Air();
  EXPECT_TRUE(IsOpen(UI_NEWS));
  Tap("BtnOk");
  Wait({.seconds = 2});
  EXPECT_FALSE(IsOpen(UI_NEWS));
  EXPECT_TRUE(core().me.GetNews().empty());
}

// At the guide's step 12 on Nanjing Road the news points at its text after two seconds; a turn of the page hides it.
TEST_F(NewsAnchor, AtTheGuidesNewsStepTheTextIsPointedAt) {
  files.Override("/client/news/news_task.csv",
                 Text("id,news_title,news_content\n1,长篇报道,", std::string(600, 'a'), "\n"));
  Enter(R"([{"type": 10, "newsid": 1, "exp": 1}])", R"({"guide": {"status": 12}, "scene": "sh_nanjing_road"})");
  ASSERT_TRUE(IsOpen(UI_NEWS)) << Screen();
  Wait({.seconds = 1});
  EXPECT_FALSE(Visible("ImgGuideFlicker"));
  Wait({.seconds = 2});
  EXPECT_TRUE(Visible("ImgGuideFlicker"));
  Tap("BtnDialogBg");
  EXPECT_FALSE(Visible("ImgGuideFlicker"));

  // Another step, or another street, points at nothing.
  for (const std::string_view place : {R"({"guide": {"status": 11}, "scene": "sh_nanjing_road"})",
                                       R"({"guide": {"status": 12}, "scene": "sh_new_world"})"}) {
    SCOPED_TRACE(place);
    Enter(R"([{"type": 10, "newsid": 1, "exp": 1}])", place);
    ASSERT_TRUE(IsOpen(UI_NEWS)) << Screen();
    Wait({.seconds = 3});
    EXPECT_FALSE(Visible("ImgGuideFlicker"));
  }
}

// The shared text tables may be left out of a build: each that is missing has no rows, and a news with texts of its
// own still airs.
TEST_F(NewsAnchor, MissingTextTablesHaveNoRows) {
  for (const char* table :
       {"news_costume_pay", "news_costume_pay_baby", "news_costume_pay_star", "news_hairdressing_pay", "news_furniture",
        "news_job", "news_job_once", "news_date", "news_appraise", "news_task", "news_guild"}) {
    files.Override(Text("/client/news/", table, ".csv"), std::nullopt);
  }
  Enter(R"([{"type": 5, "homeid": 4, "fame": 2}])", R"({"name": "星野"})");
  Air();
  ASSERT_TRUE(IsOpen(UI_NEWS)) << Screen();
  EXPECT_EQ(Shown("TxtTitle"), "新星置业");
  EXPECT_EQ(Shown("TxtDialog"), "星野买下了洛杉矶别墅。");
}

TEST_F(NewsAnchor, AnAdviserNewsNamesTheStarAndTheAcademyAndGivesNothing) {
  const std::string thisWeek = host.world.services.codecs.WriteJson(Encode(START_TIME));
  Enter(Text(R"([{"type": 12, "now_belong": "星光", "adviser_type": 2, "time": )", thisWeek, "}]"));
  // The academy it names holds the studio's adviser from now on, wherever else she is shown.
  EXPECT_EQ(game().guild.GetAdviserBelong(core::ADVISER_REWARD_STUDIO), "星光");
  Air();
  EXPECT_EQ(Shown("TxtTitle"), "娱乐播报");
  EXPECT_EQ(Shown("TxtDialog"), "vud如今是星光的明星顾问，星光风头正劲！");
  EXPECT_TRUE(Visible("ImgRank"));
  EXPECT_EQ(At(UI_NEWS, "BtnOk").Content(), "确定");
  const Number fame = base().nFame;
  Tap("BtnOk");
  Sync();
  EXPECT_EQ(base().nFame, fame);
  EXPECT_TRUE(core().me.GetNews().empty());

  // A change of adviser tells it in one of its three ways.
  Enter(R"([{"type": 11, "now_belong": "星光", "old_belong": "晨曦", "adviser_type": 2}])");
  Air();
  EXPECT_EQ(Shown("TxtTitle"), "娱乐播报");
  EXPECT_THAT(
      (std::vector<std::string>{"vud正式受聘，成为星光的明星顾问！", "星光出手挖角，vud从此转任星光的明星顾问！",
                                "vud告别旧东家，转投星光担任明星顾问！"}),
      testing::Contains(Shown("TxtDialog")));
}

// Changes of adviser told one after another come in each of the three ways, each naming the star and her academy.
TEST_F(NewsAnchor, ChangesOfAdviserAreToldInEachOfTheirWays) {
  std::string news = "[";
  for (int i = 0; i < 8; ++i) {
    news +=
        std::string(i ? "," : "") + R"({"type": 11, "now_belong": "星光", "old_belong": "晨曦", "adviser_type": 2})";
  }
  Enter(news + "]");
  std::set<std::string> told;
  for (int i = 0; i < 8; ++i) {
    Air();
    ASSERT_TRUE(IsOpen(UI_NEWS)) << i;
    told.insert(Shown("TxtDialog"));
    Tap("BtnOk");
    Sync();
  }
  EXPECT_EQ(told,
            (std::set<std::string>{"vud正式受聘，成为星光的明星顾问！", "星光出手挖角，vud从此转任星光的明星顾问！",
                                   "vud告别旧东家，转投星光担任明星顾问！"}));
}

TEST_F(NewsAnchor, TheAcademyNewsAirsFirstAndIsAskedForOnceADay) {
  server.On(core::action::QUERY_GUILD_IN_NEWS,
            [this] { server.Send(core::message::QUERY_GUILD_IN_NEWS, std::optional<std::string>("星光学院")); });
  Enter(R"([{"type": 2, "partyid": 1, "fame": 5}])", R"({"name": "百分%d#PARTY#"})");
  Air();
  ASSERT_TRUE(IsOpen(UI_NEWS));
  EXPECT_EQ(Shown("TxtDialog"), "星光学院近日人气高涨，众多新人慕名而来。");
  const Value shownAt = Encode(game().Now());
  Tap("BtnOk");
  EXPECT_TRUE(Sent("del_news").empty());
  // The day it was shown is kept in the player's own save.
  EXPECT_EQ(game().client.ReadSave(Text(ACCOUNT, "/guildnews")), shownAt);
  Wait({.seconds = 1});
  Air();
  // The player's name goes in as it is.
  EXPECT_EQ(Shown("TxtDialog"), "百分%d#PARTY#在华尔道夫举办了欢迎派对。");

  Relogin();
  EXPECT_EQ(Sent("query_guild_in_news").size(), 1u);
  Relogin({.seconds = 86400});
  EXPECT_EQ(Sent("query_guild_in_news").size(), 2u);
}

TEST_F(NewsAnchor, AnAcademyNewsNotShownIsForgottenAtLogout) {
  Enter("[]");
  Receive(core::message::QUERY_GUILD_IN_NEWS, std::optional<std::string>("星光学院"));
  Air();
  ui().CloseWindow(UI_NEWS);
  Receive(core::message::QUERY_GUILD_IN_NEWS, std::optional<std::string>("晨曦学院"));
  ui().CloseWindow(UI_NEWS);
  Logout();
  Login(RichSave());
  Wait({.seconds = 2});
  EXPECT_FALSE(IsOpen(UI_NEWS));
  // Never confirmed, so asked for again.
  EXPECT_EQ(Sent("query_guild_in_news").size(), 2u);
}

}  // namespace
}  // namespace perlan::client
