#include "client/share/share.h"
#include "client/activity/windows.h"
#include "client/avatar/windows.h"
#include "client/estimate/windows.h"
#include "client/job/job.h"
#include "client/login/login.h"
#include "client/news/windows.h"
#include "client/reward/windows.h"
#include "client/share/ui/share_window.h"
#include "client/share/windows.h"
#include "core/me/me.h"
#include "core/player/protocol.h"
#include "core/share/share.h"
#include "host/phone.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

// The tests play the pelio branch, whose own share page the texts end with.
constexpr char LINK[] = "https://pelio.perlan.test/share";

// A share's reward pop-up shows its cash when there is any, else its diamonds when there are any, else its energy.
TEST(ShareRewardShown, CashThenDiamondsThenEnergyFromOneUp) {
  struct Case {
    core::ShareRewardSetting reward;
    Number money1, money2, energy;
  };
  for (const Case& c : {Case{{1, 5, 3}, 1, 0, 0}, Case{{0, 1, 3}, 0, 1, 0}, Case{{0, 0, 3}, 0, 0, 3},
                        Case{{0, 0, 0}, 0, 0, 0}, Case{{-1, -1, 2}, 0, 0, 2}}) {
    const RewardRecord shown = ShownReward(c.reward);
    EXPECT_EQ((std::tuple{shown.nMoney1, shown.nMoney2, shown.nEnergy}), (std::tuple{c.money1, c.money2, c.energy}))
        << c.reward.reward_money1 << " " << c.reward.reward_money2;
  }
}

class Sharing : public Journey {
 protected:
  void Enter(std::string_view changes = "{}") {
    Login(PastGuideSave(changes));
    Wait({.seconds = 2});
  }

  // The studio from the wardrobe's camera.
  void OpenStudio() {
    Open(UI_AVATAR);
    Tap("BtnCamera");
    ASSERT_TRUE(IsOpen(UI_SHARE)) << Screen();
  }

  std::vector<std::string> Assets() { return At(UI_SHARE, "lstAssets").Cells(true); }
  int Claims() { return Count(Sent("share_daily_reward")); }
};

// While the player is still in the other app the share has no outcome: the studio waits, saying nothing and paying
// nothing.
TEST_F(Sharing, AShareStillUnderWayIsWaitedFor) {
  Enter();
  OpenStudio();
  host.phone.shareOutcome = host::ShareStatus::Pending;
  Tap("btnCamera");
  Tap("BtnFriend");
  ASSERT_THAT(host.phone.shares, SizeIs(1));
  Wait({.seconds = 5});
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(Claims(), 0);
}

TEST_F(Sharing, AStudioPhotoGoesOutThroughTheChooserAndEachSuccessPaysTheNextRewardOnce) {
  Enter();
  OpenStudio();
  EXPECT_EQ(TextOf(UI_SHARE, "ImgScreenBg"), "image/ui/share/bg_home_size_2") << "row 1 to begin with";
  EXPECT_TRUE(At(UI_SHARE, "avtPlayer").IsVisible());
  EXPECT_FALSE(At(UI_SHARE, "avtNpc").IsVisible());
  EXPECT_TRUE(At(UI_SHARE, "ImgBonus").IsVisible());
  EXPECT_EQ(TextOf(UI_SHARE, "TxtBonusCount"), "5");
  EXPECT_EQ(TextOf(UI_SHARE, "ImgBonusType"), "image/ui/player/money2_size_2");

  // The chooser: three targets on this edition, closed up.
  Tap("btnCamera");
  ASSERT_TRUE(IsOpen(UI_SHARE_PLATFORM));
  EXPECT_FALSE(At(UI_SHARE_PLATFORM, "BtnNixa").IsVisible());
  EXPECT_EQ(At(UI_SHARE_PLATFORM, "BtnWeibo").GetPosition().y, 0.45) << "in the Nixa app's place";
  EXPECT_EQ(At(UI_SHARE_PLATFORM, "ImgBonus").GetPosition().y, 0.3);
  EXPECT_EQ(TextOf(UI_SHARE_PLATFORM, "TxtBonusCount"), "5");

  const Number diamonds = base().nMoney2;
  Tap("BtnFriend");
  ASSERT_THAT(host.phone.shares, SizeIs(1));
  EXPECT_EQ(host.phone.shares[0].platform, 1);
  EXPECT_EQ(host.phone.shares[0].imageFile, "share_snapshot.jpg");
  EXPECT_THAT(host.phone.shares[0].text,
              AllOf(StartsWith("在家里拍了一张美美的照片"), testing::EndsWith(Text(" ", LINK))));
  EXPECT_THAT(host.windows.snapshots().back(), HasSubstr("ImgHint")) << "moments carry the long-press hint";
  EXPECT_FALSE(At(UI_SHARE, "ImgHint").IsVisible()) << "only the saved picture shows it";
  EXPECT_FALSE(IsOpen(UI_SHARE_PLATFORM));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "分享信息");
  EXPECT_EQ(BoxText(), "分享成功");
  CloseBox();
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  ui().CloseWindow(UI_RECVREWARD);
  EXPECT_EQ(base().nMoney2, diamonds + 5);
  EXPECT_EQ(Claims(), 1);
  EXPECT_EQ(TextOf(UI_SHARE, "ImgBonusType"), "image/ui/player/energy_size_2") << "the next is energy";

  // A failed share pays nothing.
  host.phone.shareOutcome = host::ShareStatus::Failed;
  Tap("btnCamera");
  Tap("BtnWeibo");
  EXPECT_THAT(host.windows.snapshots().back(), Not(HasSubstr("ImgHint")));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "分享信息");
  EXPECT_EQ(BoxText(), "分享失败");
  CloseBox();
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(Claims(), 1);

  // Without WeChat the chooser says so and stays; Weibo that can't start says nothing.
  host.phone.shareOutcome.reset();
  Tap("btnCamera");
  Tap("BtnWeChat");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "分享失败");
  EXPECT_EQ(BoxText(), "您未安装微信客户端，请先安装");
  CloseBox();
  Tap("BtnWeibo");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_TRUE(IsOpen(UI_SHARE_PLATFORM));
  Tap("UI_SHARE_PLATFORM.BtnClose");
  EXPECT_EQ(Claims(), 1);

  Tap("btnClose");
  EXPECT_FALSE(IsOpen(UI_SHARE));
  EXPECT_TRUE(IsOpen(UI_AVATAR)) << "back where it was opened";
}

// Leaving the studio reopens the screen it was opened from, if any: a help box's studio has none to go back to.
TEST_F(Sharing, LeavingTheStudioReopensTheScreenItCameFrom) {
  const std::vector<WindowKey> screens = {UI_AVATAR, UI_SUIT, UI_AVATARDIY};
  const struct {
    const char* from;
    std::optional<WindowKey> last;
  } cases[] = {{"wardrobe", UI_AVATAR}, {"suits", UI_SUIT}, {"designer", UI_AVATARDIY}, {"help box", std::nullopt}};
  Enter();
  for (const auto& [from, last] : cases) {
    SCOPED_TRACE(from);
    Open(UI_SHARE, {.sLastUI = last, .nSlot = 1});
    Tap("btnClose");
    ASSERT_FALSE(IsOpen(UI_SHARE));
    for (const WindowKey screen : screens) {
      EXPECT_EQ(IsOpen(screen), last && last->name == screen.name) << screen.name;
      if (IsOpen(screen)) ui().CloseWindow(screen);
    }
  }
}

TEST_F(Sharing, ABackgroundWithALevelAndAPriceIsBoughtOnceTheLevelIsReached) {
  Enter();
  OpenStudio();
  // Home and Wangfujing are free (Wangfujing from level 8), Nanjing Road costs 500 from level 5, Hollywood wants a
  // rank the player hasn't.
  const std::vector<std::string> cells = Assets();
  ASSERT_THAT(cells, SizeIs(4));
  EXPECT_THAT(cells[0], HasSubstr("bg_home_size_1"));
  EXPECT_THAT(cells[1], HasSubstr("bg_wangfujing_size_1")) << "unlocked by itself at level 30";
  EXPECT_THAT(cells[2], AllOf(HasSubstr("bg_nanjing_road_size_1"), HasSubstr("money1_size_2"), HasSubstr("500")));
  EXPECT_THAT(cells[3], AllOf(HasSubstr("bg_hollywood_size_1"), HasSubstr("share_lock_icon")));
  EXPECT_THAT(Sent("unlock_share_bg"), ElementsAre(Value(1), Value(3))) << "the free rows the player may have";

  const Number cash = base().nMoney1;
  Tap("lstAssets/2");
  EXPECT_EQ(BoxText(), "您确定花费500现金解锁该背景吗？");
  Tap("确定");
  EXPECT_EQ(base().nMoney1, cash - 500);
  EXPECT_EQ(TextOf(UI_SHARE, "ImgScreenBg"), "image/ui/share/bg_nanjing_road_size_2");
  EXPECT_THAT(Assets()[2], Not(HasSubstr("500")));

  Tap("lstAssets/3");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "the rank comes first";

  // A star beside the player, mirrored; the same star again leaves the player alone.
  Tap("tabStars");
  const std::vector<std::string> stars = Assets();
  ASSERT_FALSE(stars.empty());
  Tap("lstAssets/0");
  if (At(UI_SHARE, "avtNpc").IsVisible()) {
    EXPECT_EQ(At(UI_SHARE, "avtNpc").scale().x, -1);
    Tap("lstAssets/0");
    EXPECT_FALSE(At(UI_SHARE, "avtNpc").IsVisible());
  }

  // No grown-up children: each entry shows the lock and the level it takes.
  Tap("tabBaby");
  EXPECT_THAT(Assets(), ElementsAre(HasSubstr("21"), HasSubstr("21"), HasSubstr("21")));
  Tap("lstAssets/0");
  EXPECT_FALSE(At(UI_SHARE, "avtNpc").IsVisible());
}

// A background names the first of its conditions: a level, a rank, cash, diamonds, or none.
TEST_F(Sharing, ABackgroundNamesItsFirstCondition) {
  files.Override("/common/share/background.csv",
                 "scene,req_lv,req_rank,cost_money1,cost_money2,pic\n"
                 "sh_home,,,,,bg_home\n"
                 "sh_nanjing_road,5,2,500,,bg_nanjing_road\n"
                 "hollywood,,2,,100,bg_hollywood\n"
                 "bj_wangfujing,,,300,100,bg_wangfujing\n"
                 "bj_restaurant,,,,100,bg_restaurant\n"
                 "sh_home,,,1,,bg_home\n"
                 "sh_home,,,,1,bg_home\n"
                 "sh_home,1,1,,,bg_home\n"
                 "sh_home,2,,,,bg_home\n"
                 "sh_home,,2,,,bg_home\n");
  Enter();
  const std::vector<ShareAsset>& rows = game().Get<Share>().GetShareAssetsStatus().bg;
  const std::pair<ShareUnlock, Number> expected[] = {{ShareUnlock::NONE, 0},
                                                     {ShareUnlock::LEVEL, 5},
                                                     {ShareUnlock::RANK, 2},
                                                     {ShareUnlock::CASH, 300},
                                                     {ShareUnlock::DIAMONDS, 100},
                                                     {ShareUnlock::CASH, 1},
                                                     {ShareUnlock::DIAMONDS, 1},
                                                     // Level 1 and rank 1 are no conditions.
                                                     {ShareUnlock::NONE, 0},
                                                     {ShareUnlock::LEVEL, 2},
                                                     {ShareUnlock::RANK, 2}};
  ASSERT_EQ(rows.size(), std::size(expected));
  for (size_t row = 0; row < rows.size(); ++row) {
    EXPECT_EQ(rows[row].type, expected[row].first) << row;
    EXPECT_EQ(rows[row].value, expected[row].second) << row;
  }
}

// A rank makes a celebrity figure, a favour level above 1 a star; a row with neither is left out. A star the player
// has no relation with counts as favour level 1 with no favour.
TEST_F(Sharing, FiguresLockByRankAndStarsByFavour) {
  files.Override("/common/share/star.csv",
                 "starid,req_rank,req_favor,pic\n"
                 "0,2,,star_perlan\n"
                 "1,,1,star_gu_yanzhou\n"
                 "3,,2,star_shen_zhixia\n");
  Enter();
  ASSERT_FALSE(core().Get<core::Me>().GetStarStatus(3));
  const ShareAssets& assets = game().Get<Share>().GetShareAssetsStatus();
  ASSERT_EQ(assets.perlan.size(), 1u);
  EXPECT_EQ(assets.perlan[0].type, ShareUnlock::RANK);
  EXPECT_EQ(assets.perlan[0].value, 2);
  EXPECT_EQ(assets.perlan[0].locked, base().nRank < 2);
  ASSERT_EQ(assets.stars.size(), 1u);
  const ShareAsset& star = assets.stars[0];
  EXPECT_EQ(star.id, 3) << "the row's number";
  EXPECT_EQ(star.starid, 3);
  EXPECT_EQ(star.type, ShareUnlock::FAVOR);
  EXPECT_EQ(star.favorlevel, 1);
  EXPECT_EQ(star.favor, 0);
  EXPECT_TRUE(star.locked);
}

// The stars that are open come first, the higher favour level first and of one level the more favour; a locked star
// comes after them whatever her favour.
TEST_F(Sharing, TheStarsTabShowsTheOpenStarsFirstByFavour) {
  files.Override("/common/share/star.csv",
                 "starid,req_rank,req_favor,pic\n"
                 "1,,5,star_gu_yanzhou\n"
                 "2,,2,star_lu_xinghe\n"
                 "3,,2,star_shen_zhixia\n"
                 "5,,2,star_pei_jingxing\n");
  // Checked just now, so that no favour has faded yet.
  const std::string star = R"(, "check": {"week": 2922, "msec": 266400000}})";
  Enter(Text(R"({"star": [{"id": 1, "favor_lv": 4, "favor": 90)", star, R"(, {"id": 2, "favor_lv": 2, "favor": 10)",
             star, R"(, {"id": 3, "favor_lv": 2, "favor": 50)", star, R"(, {"id": 5, "favor_lv": 3, "favor": 0)", star,
             "]}"));
  OpenStudio();
  Tap("tabStars");
  constexpr int PICTURE = 2;  // the star's picture, above the cell's base
  const standin::Control& grid = At(UI_SHARE, "lstAssets");
  std::vector<std::string> shown;
  for (int cell = 0; cell < Count(grid.Cells()); ++cell) shown.push_back(grid.Layer(cell, PICTURE).Picture());
  EXPECT_THAT(shown, ElementsAre("image/ui/share/star_pei_jingxing", "image/ui/share/star_shen_zhixia",
                                 "image/ui/share/star_lu_xinghe", "image/ui/share/star_gu_yanzhou"));
}

// The daughter is grown up and the son is not: her entry opens, and his and the pair's stay locked.
TEST_F(Sharing, AChildsEntryOpensOnceThatChildIsGrownUp) {
  // The saved daughter is grown and the son is not; "both" opens only when each of them is.
  struct Case {
    bool girl, boy;
  };
  for (const Case& grown : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    Value baby = TestJson("saves/baby.json");
    List& children = *baby.AsRecord()->Find("list")->AsList();
    for (const auto& [child, up] : {std::pair{0, grown.girl}, std::pair{1, grown.boy}}) {
      Record& base = *children[child].AsRecord()->Find("base")->AsRecord();
      base.Set("growup", up);
      base.Set("level", up ? 23 : 20);
    }
    Login(Patched(PastGuideSave(), Record{{"baby", baby}}));
    ASSERT_EQ(core().Get<core::Me>().IsBabyGrowUp(core::PLAYER_FEMALE), grown.girl);
    ASSERT_EQ(core().Get<core::Me>().IsBabyGrowUp(core::PLAYER_MALE), grown.boy);
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
    OpenStudio();
    Tap("tabBaby");
    const std::vector<std::string> entries = Assets();
    ASSERT_EQ(entries.size(), 3u);
    const auto Locked = [](bool open) -> testing::Matcher<const std::string&> {
      if (open) return Not(HasSubstr("share_lock_icon"));
      // The lock names the level at which a child is grown up.
      return AllOf(HasSubstr("share_lock_icon"), testing::ContainsRegex("image/ui/player/lv_size_2 21( |$)"));
    };
    EXPECT_THAT(entries[0], AllOf(HasSubstr("image/ui/share/share_baby_1"), Locked(grown.boy))) << grown.boy;
    EXPECT_THAT(entries[1], AllOf(HasSubstr("image/ui/share/share_baby_2"), Locked(grown.girl))) << grown.girl;
    EXPECT_THAT(entries[2], AllOf(HasSubstr("image/ui/share/share_baby_3"), Locked(grown.girl && grown.boy)))
        << grown.girl << grown.boy;
    if (grown.girl && grown.boy) {
      Tap("lstAssets/2");
      for (const char* child : {"avtNpc", "avtBaby"}) {
        EXPECT_TRUE(At(UI_SHARE, child).IsVisible()) << child;
        EXPECT_THAT(At(UI_SHARE, child).Content(), HasSubstr("image/avatar/child_")) << child;
      }
      // Both children stand on either side of the player; one child stands on her left, the player to the right.
      using Place = std::pair<host::Point, host::Point>;
      EXPECT_EQ(At(UI_SHARE, "avtPlayer").FigurePlace(), (Place{{0.52, 0.0625}, {1, 1}}));
      EXPECT_EQ(At(UI_SHARE, "avtNpc").FigurePlace(), (Place{{0.26, 0.09}, {1, 1}}));
      EXPECT_EQ(At(UI_SHARE, "avtBaby").FigurePlace(), (Place{{0.76, 0.09}, {1, 1}}));
      const std::string both = At(UI_SHARE, "avtBaby").Content();
      for (const int entry : {0, 1}) {
        SCOPED_TRACE(entry);
        Tap(Text("lstAssets/", entry));
        EXPECT_EQ(At(UI_SHARE, "avtPlayer").FigurePlace(), (Place{{0.6, 0.0625}, {1, 1}}));
        EXPECT_EQ(At(UI_SHARE, "avtNpc").FigurePlace(), (Place{{0.3, 0.09}, {1, 1}}));
        EXPECT_FALSE(At(UI_SHARE, "avtBaby").IsVisible());
        EXPECT_EQ(At(UI_SHARE, "avtNpc").Content() == both, entry == 1) << "the daughter is the second entry";
      }
    }
    Logout();
  }
}

// A star of enough favour stands beside the player, mirrored, in her own clothes; the player moves aside for her and
// back to the middle when the same star is touched again.
TEST_F(Sharing, AStarStandsMirroredBesideThePlayerInHerOwnClothes) {
  Login(Patched(PastGuideSave(), Record{{"star", TestJson("saves/star.json")}}));
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  OpenStudio();
  using Place = std::pair<host::Point, host::Point>;
  const Place alone = At(UI_SHARE, "avtPlayer").FigurePlace();
  EXPECT_EQ(alone, (Place{pos_single, {1, 1}}));
  Tap("tabStars");
  const std::vector<std::string> stars = Assets();
  const auto open =
      std::ranges::find_if(stars, [](const std::string& star) { return !HasText(star, "share_lock_icon"); });
  ASSERT_NE(open, stars.end()) << Screen();
  Tap(Text("lstAssets/", open - stars.begin()));
  ASSERT_TRUE(At(UI_SHARE, "avtNpc").IsVisible()) << Screen();
  EXPECT_EQ(At(UI_SHARE, "avtNpc").FigurePlace(), (Place{pos2_couple, {-1, 1}}));
  EXPECT_EQ(At(UI_SHARE, "avtPlayer").FigurePlace(), (Place{pos1_couple, {1, 1}}));
  EXPECT_THAT(At(UI_SHARE, "avtNpc").Content(), HasSubstr("/")) << "dressed";
  Tap(Text("lstAssets/", open - stars.begin()));
  EXPECT_FALSE(At(UI_SHARE, "avtNpc").IsVisible());
  EXPECT_EQ(At(UI_SHARE, "avtPlayer").FigurePlace(), alone);
}

// A job's news shows the star that the job invited beside the player, mirrored; without one the player stands alone.
TEST_F(Sharing, AJobsNewsShowsTheStarItInvited) {
  Login(PastGuideSave(R"({"job": {"current": {"id": 1, "star": 0, "readstar": 0, "seed": 2024, "starid": 7,
                                              "time": {"week": 2922, "msec": 266000000}}}})"));
  using Place = std::pair<host::Point, host::Point>;
  Open(UI_OTHERSHARE, {.nType = core::NEWS_JOB, .nJobId = 1});
  EXPECT_FALSE(At(UI_OTHERSHARE, "AvtStar").IsVisible());
  EXPECT_EQ(At(UI_OTHERSHARE, "AvtPlayer").FigurePlace(), (Place{pos_single, {1, 1}}));
  ui().CloseWindow(UI_OTHERSHARE);
  ASSERT_TRUE(game().Get<Job>().EndJob());
  Settle();
  ASSERT_EQ(game().Get<Job>().GetJobInvitStar(), 7);
  ui().CloseOtherWindow();
  Open(UI_OTHERSHARE, {.nType = core::NEWS_JOB, .nJobId = 1});
  ASSERT_TRUE(At(UI_OTHERSHARE, "AvtStar").IsVisible()) << Screen();
  EXPECT_EQ(At(UI_OTHERSHARE, "AvtPlayer").FigurePlace(), (Place{pos1_couple, {1, 1}}));
  EXPECT_EQ(At(UI_OTHERSHARE, "AvtStar").FigurePlace(), (Place{pos2_couple, {-1, 1}}));
}

// On the pelio branch a few editions keep the host's own link, and two of them their own QR code; the others end with
// the branch's share page and share the common code.
struct EditionCase {
  const char* oem;
  bool ownLink, ownCode;
};

class SharingByEdition : public Journey, public testing::WithParamInterface<EditionCase> {
 protected:
  SharingByEdition() { host.app.device.sOemString = GetParam().oem; }
};

TEST_P(SharingByEdition, EndsWithItsLinkAndShowsItsCode) {
  Login(PastGuideSave());
  const Share& share = game().Get<Share>();
  const std::string own = game().host.config.edition.share_url;
  ASSERT_NE(own, LINK);
  EXPECT_EQ(share.ShareUrl(), GetParam().ownLink ? own : LINK);
  EXPECT_EQ(share.Get2DCodePath(""),
            GetParam().ownCode ? Text(GetParam().oem, "/share_dimensional_code") : "share_dimensional_code");
}

constexpr EditionCase EDITIONS[] = {{"lumaro", true, false}, {"ozo", true, true},      {"pimola", true, true},
                                    {"7162", true, false},   {"sorvik", true, false},  {"ulmo", true, false},
                                    {"rendu", true, false},  {"standin", false, false}};
INSTANTIATE_TEST_SUITE_P(Editions, SharingByEdition, testing::ValuesIn(EDITIONS),
                         [](const auto& info) { return Text("oem_", info.param.oem); });

// A date's comment that doesn't say it is seated is a standing one.
TEST_F(Sharing, ADateCommentWithoutItsSeatStands) {
  files.Override("/client/share/date_comment.csv",
                 "sence,pic1_back,pic2_fore,desc,isSit,sex\n"
                 "bj_restaurant,share_date_restaurant,,和%star共进晚餐。,,1\n");
  Enter();
  const ShareComment date = game().Get<Share>().GetDateComment("bj_restaurant", 3);
  EXPECT_EQ(date.sPic, "image/ui/share/share_date_restaurant") << "the row was read";
  EXPECT_FALSE(date.bSit);
}

TEST_F(Sharing, TheStudioTextNamesTheStarOrTheChildrenAndEndsWithTheLink) {
  Enter();
  Share& share = game().Get<Share>();
  share.GetShareAssetsStatus();
  EXPECT_EQ(share.ShareUrl(), LINK);
  EXPECT_EQ(share.Get2DCodePath(""), "share_dimensional_code");
  EXPECT_FALSE(share.GenerateContent(99, std::nullopt, std::nullopt));
  EXPECT_EQ(*share.GenerateContent(1, 1, std::nullopt), "和顾言舟在家里的合影，猜猜我们在聊什么？");
  EXPECT_EQ(*share.GenerateContent(1, std::nullopt, 3), "和男宝宝、女宝宝在家里的温馨时光。");
  EXPECT_EQ(*share.GenerateContent(1, std::nullopt, core::PLAYER_MALE), "和宝宝在家里的温馨时光。");
  // A child choice outside one to three is no child: the text of her alone.
  for (const int choice : {0, 4}) {
    EXPECT_EQ(*share.GenerateContent(1, std::nullopt, choice), "在家里拍了一张美美的照片，分享给大家！") << choice;
  }
  EXPECT_EQ(share.GetJobComment(53, 3).sDesc, "与沈知夏同框《凤仪天下》，沈知夏的演技太好了！");
  const ShareComment date = share.GetDateComment("bj_restaurant", 3);
  EXPECT_TRUE(date.bSit) << "a female star's list";
  EXPECT_EQ(date.sPic, "image/ui/share/share_date_restaurant");
  EXPECT_EQ(date.sPicFore, "image/ui/share/share_date_restaurant_fore");
  EXPECT_FALSE(share.GetEstimateComment(99));
  // A cover's comment, with the picture behind and the one in front, or only the one behind.
  const std::optional<ShareComment> seaside = share.GetEstimateComment(2);
  ASSERT_TRUE(seaside);
  EXPECT_EQ(seaside->sPic, "image/ui/share/share_cover_seaside");
  EXPECT_EQ(seaside->sPicFore, "image/ui/share/share_cover_seaside_fore");
  EXPECT_EQ(seaside->sDesc, "海边大片出炉，这次的封面美不美？");
  const std::optional<ShareComment> campus = share.GetEstimateComment(1);
  ASSERT_TRUE(campus);
  EXPECT_EQ(campus->sPic, "image/ui/share/share_cover_campus");
  EXPECT_EQ(campus->sPicFore, std::nullopt);
}

TEST_F(Sharing, ANewsItemIsSharedFromItsPopUpAndPaysTheJobRewardsUntilTheyAreUsedUp) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("news", Json(R"([{"type": 1, "scene": "studio_secret", "jobid": 4, "star": 5, "startotal": 5,
                                          "exp": 10}, {"type": 1, "scene": "studio_secret", "jobid": 4, "star": 5,
                                          "startotal": 5, "exp": 10}, {"type": 1, "scene": "studio_secret", "jobid": 4,
                                          "star": 5, "startotal": 5, "exp": 10}])"));
  Login(save);
  for (int news = 1; news <= 3; ++news) {
    Wait({.seconds = 3});
    ASSERT_TRUE(IsOpen(UI_NEWS)) << news << Screen();
    Tap("BtnFlaunt");
    Wait({.seconds = 1});
    ASSERT_TRUE(IsOpen(UI_OTHERSHARE)) << Screen();
    EXPECT_EQ(TextOf(UI_OTHERSHARE, "ImgScreenBg"), "image/ui/share/share_job_city_light");
    EXPECT_FALSE(At(UI_OTHERSHARE, "AvtStar").IsVisible()) << "no star was invited";
    EXPECT_FALSE(At(UI_OTHERSHARE, "BtnNixa").IsVisible());
    EXPECT_EQ(At(UI_OTHERSHARE, "ImgBonus").IsVisible(), news < 3);
    // The next reward's kind and amount; with none left, neither is drawn.
    const std::pair<std::string, std::string> bonuses[] = {
        {"image/ui/player/energy_size_2", "3"}, {"image/ui/player/money1_size_2", "100"}, {"", ""}};
    EXPECT_EQ(TextOf(UI_OTHERSHARE, "ImgBonusType"), bonuses[news - 1].first) << news;
    EXPECT_EQ(TextOf(UI_OTHERSHARE, "TxtBonusCount"), bonuses[news - 1].second) << news;
    if (news == 1) {
      // A failure keeps the screen open.
      host.phone.shareOutcome = host::ShareStatus::Failed;
      Tap("BtnWeibo");
      EXPECT_EQ(BoxText(), "分享失败");
      CloseBox();
      EXPECT_TRUE(IsOpen(UI_OTHERSHARE));
      host.phone.shareOutcome = host::ShareStatus::Shared;
    }
    const Number energy = base().nEnergy;
    Tap("BtnWeChat");
    EXPECT_EQ(host.phone.shares.back().text, Text("《城市之光》拍摄顺利杀青，感谢每一位工作人员！ ", LINK));
    EXPECT_EQ(BoxText(), "分享成功");
    CloseBox();
    EXPECT_FALSE(IsOpen(UI_OTHERSHARE));
    EXPECT_EQ(IsOpen(UI_RECVREWARD), news < 3) << news;
    ui().CloseWindow(UI_RECVREWARD);
    if (news == 1) EXPECT_EQ(base().nEnergy, energy + 3);
  }
  EXPECT_EQ(Claims(), 2);
}

TEST_F(Sharing, AnOutcomeThatNoWindowReadIsDroppedAndTheCoverShareClaimsOncePerSuccess) {
  Enter();
  // A share whose window went away before the phone answered.
  host.phone.Share(1, "elsewhere.jpg", "");
  Settle();
  core::NewsRecord cover{.nType = core::NEWS_ESTIMATE, .nEstimateId = 1, .nStar = 5};
  Open(UI_ESTIMATESHARE, {.tbNewsInfo = cover, .sWnd = "UI_NEWS"});
  Wait({.seconds = 1});
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "nobody shared from here";
  EXPECT_EQ(Claims(), 0);
  EXPECT_EQ(TextOf(UI_ESTIMATESHARE, "ImgScreenBg"), "image/ui/share/share_cover_campus");

  Tap("BtnFriend");
  EXPECT_EQ(host.phone.shares.back().text, Text("我登上了校园杂志的封面，快来看看吧！ ", LINK));
  CloseBox();
  EXPECT_EQ(Claims(), 1);
  ASSERT_TRUE(IsOpen(UI_RECVREWARD)) << "after the screen has closed";
  EXPECT_FALSE(IsOpen(UI_ESTIMATESHARE));
}

// A cover shows the outfit of the theme's best shoot, with the child's beside it for a child's theme; without a kept
// outfit, what the player wears now.
TEST_F(Sharing, ACoverShowsTheOutfitOfTheBestShoot) {
  Enter(R"({"estimate": {"history": [{"id": 1, "star": 5, "maxstar": 5, "costume": [190003, 410003],
                                      "baby_costume": [719001]}]}})");
  core::NewsRecord cover{.nType = core::NEWS_ESTIMATE, .nEstimateId = 1, .nStar = 5};
  Open(UI_ESTIMATESHARE, {.tbNewsInfo = cover, .sWnd = "UI_NEWS"});
  EXPECT_EQ(At(UI_ESTIMATESHARE, "AvtPlayer").Content(),
            "image/scene/obj/img_player_shadow image/avatar/shoes/shoes_common_5/main "
            "image/avatar/suit/suit_common_9/main");
  EXPECT_TRUE(At(UI_ESTIMATESHARE, "AvtBaby").IsVisible());
  EXPECT_EQ(At(UI_ESTIMATESHARE, "AvtBaby").Content(),
            "image/scene/obj/img_player_shadow image/avatar/child_suit/child_suit_common_1/main");
  ui().CloseWindow(UI_ESTIMATESHARE);
  cover.nEstimateId = 2;
  Open(UI_ESTIMATESHARE, {.tbNewsInfo = cover, .sWnd = "UI_NEWS"});
  EXPECT_THAT(At(UI_ESTIMATESHARE, "AvtPlayer").Content(), HasSubstr("image/avatar/top/top_common_2/main"));
  EXPECT_FALSE(At(UI_ESTIMATESHARE, "AvtBaby").IsVisible());
  EXPECT_EQ(TextOf(UI_ESTIMATESHARE, "ImgScreenForeBg"), "image/ui/share/share_cover_seaside_fore");
}

TEST_F(Sharing, AnEventIsSharedFromItsPageOnceItsPictureHasArrived) {
  Enter();
  Tap("BtnActivity");
  const std::vector<std::string> rows = At(UI_ACTIVITY, "TbvEvent").Cells(true);
  const auto row = std::ranges::find_if(rows, [](const std::string& cell) { return HasText(cell, "分享有礼"); });
  ASSERT_NE(row, rows.end());
  Tap(Text("TbvEvent/", row - rows.begin(), "/1"));
  ASSERT_TRUE(CanTap("去分享")) << Screen();
  Tap("去分享");
  ASSERT_TRUE(IsOpen(UI_SHARE_EVENT)) << Screen();
  EXPECT_FALSE(IsOpen(UI_ACTIVITY));
  EXPECT_FALSE(At(UI_SHARE_EVENT, "ImgLoading").IsVisible());
  EXPECT_TRUE(At(UI_SHARE_EVENT, "AvtPlayer").IsVisible());
  EXPECT_FALSE(CanTap("BtnWeChat"));

  const Number cash = base().nMoney1;
  Tap("BtnWeibo");
  EXPECT_EQ(host.phone.shares.back().text, Text("快来看看我的新造型！ ", LINK));
  EXPECT_EQ(host.phone.shares.back().platform, 3);
  EXPECT_EQ(BoxText(), "分享成功");
  CloseBox();
  EXPECT_FALSE(IsOpen(UI_SHARE_EVENT));
  EXPECT_FALSE(IsOpen(UI_ACTIVITY)) << "the hub is not reopened on this path";
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  ui().CloseWindow(UI_RECVREWARD);
  EXPECT_EQ(base().nMoney1, cash + 500);
}

TEST_F(Sharing, AnEventPictureStillOnItsWayHoldsTheShareBackAndCloseLeadsToTheHub) {
  Enter();
  ui().OpenWindow(UI_SHARE_EVENT, {.sPicture = "https://pictures.perlan.test/share_event.jpg"});
  ASSERT_TRUE(IsOpen(UI_SHARE_EVENT));
  ASSERT_TRUE(At(UI_SHARE_EVENT, "ImgLoading").IsVisible());
  Tap("BtnFriend");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "分享信息");
  EXPECT_EQ(BoxText(), "需要等待图片加载完成才能分享，不要着急哦！");
  CloseBox();
  EXPECT_THAT(host.phone.shares, SizeIs(0));
  EXPECT_FALSE(At(UI_SHARE_EVENT, "AvtPlayer").IsVisible()) << "this one doesn't show the player";
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_SHARE_EVENT));
  EXPECT_TRUE(IsOpen(UI_ACTIVITY));
}

// A picture that the host refuses to fetch is told in the log, and the share waits as for one on its way.
TEST_F(Sharing, AnEventPictureThatCantBeAskedForIsLoggedAndHoldsTheShareBack) {
  Enter();
  constexpr char PICTURE[] = "https://pictures.perlan.test/share_event.jpg";
  host.http.refusesToStart = true;
  Tolerate("was not asked for");
  ui().OpenWindow(UI_SHARE_EVENT, {.sPicture = PICTURE});
  Settle();
  host.http.refusesToStart = false;
  ASSERT_TRUE(IsOpen(UI_SHARE_EVENT));
  EXPECT_THAT(log.warnings, testing::Contains(Text("the share picture ", PICTURE, " was not asked for")));
  EXPECT_TRUE(At(UI_SHARE_EVENT, "ImgLoading").IsVisible());
  Tap("BtnWeibo");
  EXPECT_EQ(TitledBox(host), Titled("分享信息", "需要等待图片加载完成才能分享，不要着急哦！"));
  CloseBox();
  EXPECT_THAT(host.phone.shares, SizeIs(0));
}

// The starter edition keeps the studio on its backgrounds, and a reviewer sees no tabs at all.
TEST_F(Sharing, TheStarterEditionRefusesTheOtherTabsAndAReviewerSeesNone) {
  host.app.data.bStarterEdition = true;
  Enter();
  OpenStudio();
  const std::vector<std::string> backgrounds = Assets();
  for (const char* tab : {"tabPerlan", "tabStars", "tabBaby"}) {
    Tap(tab);
    EXPECT_EQ(BoxText(), "当前新手包不能使用其他分享装饰功能，想体验完整功能请下载完整版游戏。") << tab;
    Tap("取消");
    EXPECT_EQ(Assets(), backgrounds) << tab;
    EXPECT_TRUE(At(UI_SHARE, "tabBg").Checked()) << tab;
  }
  for (const char* tab : {"tabBg", "tabPerlan", "tabStars", "tabBaby"}) EXPECT_TRUE(At(UI_SHARE, tab).IsVisible());

  Tap("btnClose");
  Receive(core::message::CHECK_AUDITOR, Value(true));
  Sync();
  ASSERT_TRUE(core().Get<core::Me>().IsAuditor());
  OpenStudio();
  for (const char* tab : {"tabBg", "tabPerlan", "tabStars", "tabBaby"}) EXPECT_FALSE(At(UI_SHARE, tab).IsVisible());
}

// The daughter chosen on the baby tab stays on the picture over the backgrounds, where the text is the scene's alone;
// the celebrity's tab clears her. A background dearer than the cash opens the shortage and no question.
TEST_F(Sharing, TheChildStaysOnTheBackgroundTabAndTheCelebritysTabClearsHer) {
  Login(Patched(PastGuideSave(R"({"base": {"money1": 100}})"), Record{{"baby", TestJson("saves/baby.json")}}));
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  OpenStudio();
  Tap("lstAssets/2");
  EXPECT_NE(BoxText(), "您确定花费500现金解锁该背景吗？");
  EXPECT_EQ(TextOf(UI_SHARE, "ImgScreenBg"), "image/ui/share/bg_home_size_2");
  ui().CloseWindow(UI_MSGBOX);

  Tap("tabBaby");
  Tap("lstAssets/0");
  EXPECT_FALSE(At(UI_SHARE, "avtNpc").IsVisible()) << "the son is not grown up";
  EXPECT_THAT(Assets()[0], AllOf(HasSubstr("img_loading_cd_bg"), HasSubstr("share_lock_icon"), HasSubstr("lv_size_2"),
                                 HasSubstr("21"), HasSubstr("frame_size_6_9sprite")));
  Tap("lstAssets/1");
  ASSERT_TRUE(At(UI_SHARE, "avtNpc").IsVisible());
  using Place = std::pair<host::Point, host::Point>;
  EXPECT_EQ(At(UI_SHARE, "avtNpc").FigurePlace(), (Place{{0.3, 0.09}, {1, 1}})) << "facing forward";
  EXPECT_THAT(At(UI_SHARE, "avtNpc").Content(), HasSubstr("image/avatar/child_suit/")) << "in her own clothes";
  EXPECT_EQ(At(UI_SHARE, "avtPlayer").FigurePlace(), (Place{{0.6, 0.0625}, {1, 1}}));
  EXPECT_THAT(Assets()[1], HasSubstr("share_click_outline_9sprit"));
  Tap("btnCamera");
  Tap("BtnWeibo");
  EXPECT_THAT(host.phone.shares.back().text, StartsWith("和朵朵在家里的温馨时光。"));
  CloseBox();
  ui().CloseWindow(UI_RECVREWARD);

  Tap("tabBg");
  EXPECT_TRUE(At(UI_SHARE, "avtNpc").IsVisible()) << "the background tab keeps her";
  Tap("btnCamera");
  Tap("BtnWeibo");
  EXPECT_THAT(host.phone.shares.back().text, StartsWith("在家里拍了一张美美的照片"));
  CloseBox();
  ui().CloseWindow(UI_RECVREWARD);

  Tap("tabPerlan");
  EXPECT_FALSE(At(UI_SHARE, "avtNpc").IsVisible()) << "the celebrity's tab clears her";
  Tap("tabBaby");
  EXPECT_THAT(Assets()[1], HasSubstr("frame_size_6_9sprite"));

  // The celebrity chosen before the baby tab leaves with it.
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddFame(side.Get<core::Me>().GetBaseAttrib().nMaxFame); });
  ASSERT_GE(base().nRank, 2);
  Tap("tabPerlan");
  Tap("lstAssets/0");
  ASSERT_TRUE(At(UI_SHARE, "avtNpc").IsVisible()) << Screen();
  Tap("tabBaby");
  EXPECT_FALSE(At(UI_SHARE, "avtNpc").IsVisible());

  // A star locked by favour shows the heart and the levels still wanting.
  Tap("tabStars");
  EXPECT_THAT(Assets(), testing::Contains(AllOf(HasSubstr("image/ui/star/favor_size_2"), HasSubstr("×1"))));
  EXPECT_THAT(Assets(), testing::Contains(AllOf(HasSubstr("image/ui/star/favor_size_2"), HasSubstr("×2"))));
}

// A date with a female star takes her list: seated, with the spot's foreground over both; a male star's comment of the
// same spot stands them side by side. The star is mirrored, and the text names her.
TEST_F(Sharing, ADateNewsSeatsThePairWhereItsCommentSaysSo) {
  Enter();
  using Place = std::pair<host::Point, host::Point>;
  Open(UI_OTHERSHARE, {.nType = core::NEWS_DATE, .nStarId = 3, .sScene = "bj_restaurant"});
  EXPECT_EQ(TextOf(UI_OTHERSHARE, "ImgScreenBg"), "image/ui/share/share_date_restaurant");
  ASSERT_TRUE(At(UI_OTHERSHARE, "ImgScreenForeBg").IsVisible());
  EXPECT_EQ(TextOf(UI_OTHERSHARE, "ImgScreenForeBg"), "image/ui/share/share_date_restaurant_fore");
  EXPECT_EQ(At(UI_OTHERSHARE, "AvtPlayer").FigurePlace(), (Place{pos1_sit, {1, 1}}));
  EXPECT_THAT(At(UI_OTHERSHARE, "AvtPlayer").Content(), HasSubstr("image/avatar/")) << "the player in her outfit";
  ASSERT_TRUE(At(UI_OTHERSHARE, "AvtStar").IsVisible());
  EXPECT_EQ(At(UI_OTHERSHARE, "AvtStar").FigurePlace(), (Place{pos2_sit, {-1, 1}}));
  Tap("BtnWeibo");
  EXPECT_EQ(host.phone.shares.back().text, Text("和沈知夏共进晚餐，今晚的菜格外好吃。 ", LINK));
  CloseBox();
  ui().CloseWindow(UI_RECVREWARD);

  Open(UI_OTHERSHARE, {.nType = core::NEWS_DATE, .nStarId = 1, .sScene = "bj_restaurant"});
  EXPECT_FALSE(At(UI_OTHERSHARE, "ImgScreenForeBg").IsVisible());
  EXPECT_EQ(At(UI_OTHERSHARE, "AvtPlayer").FigurePlace(), (Place{pos1_couple, {1, 1}}));
  EXPECT_EQ(At(UI_OTHERSHARE, "AvtStar").FigurePlace(), (Place{pos2_couple, {-1, 1}}));
  ui().CloseWindow(UI_OTHERSHARE);

  // A date news that lost its star names none.
  Open(UI_OTHERSHARE, {.nType = core::NEWS_DATE, .sScene = "bj_restaurant"});
  Tap("BtnWeibo");
  EXPECT_THAT(host.phone.shares.back().text, AllOf(HasSubstr(LINK), Not(HasSubstr("顾言舟"))));
}

// The picture share screen needs no download and offers moments and Weibo only; its close button goes nowhere, and a
// success without a callback only closes it.
TEST_F(Sharing, APictureShareOffersMomentsAndWeiboAndASuccessOnlyCloses) {
  Enter();
  ui().CloseOtherWindow();
  Open(UI_SHARE_EVENT2, {.sImage = "image/ui/share/share_event_poster", .sShareContent = "快来一起玩！"});
  EXPECT_EQ(TextOf(UI_SHARE_EVENT2, "ImgScreenBg"), "image/ui/share/share_event_poster");
  EXPECT_FALSE(At(UI_SHARE_EVENT2, "ImgHint").IsVisible());
  EXPECT_FALSE(CanTap("BtnWeChat"));
  EXPECT_FALSE(CanTap("BtnNixa"));
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_SHARE_EVENT2));
  EXPECT_FALSE(IsOpen(UI_ACTIVITY));

  Open(UI_SHARE_EVENT2, {.sImage = "image/ui/share/share_event_poster", .sShareContent = "快来一起玩！"});
  Tap("BtnFriend");
  EXPECT_EQ(host.phone.shares.back().platform, 1);
  EXPECT_EQ(host.phone.shares.back().text, Text("快来一起玩！ ", LINK));
  EXPECT_THAT(host.windows.snapshots().back(), HasSubstr("ImgHint"));
  EXPECT_EQ(BoxText(), "分享成功");
  CloseBox();
  EXPECT_FALSE(IsOpen(UI_SHARE_EVENT2));
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  EXPECT_FALSE(IsOpen(UI_ACTIVITY));
  EXPECT_EQ(Claims(), 0);
}

class SharingOnNixa : public Journey {
 protected:
  SharingOnNixa() : Journey({.now = START_TIME, .platform = "nixa"}) { host.app.device.sOemString = "nixa"; }
};

// On the Nixa edition the chooser offers the Nixa app too, the others staying where they stand, and the Nixa app gets
// the comment alone.
TEST_F(SharingOnNixa, TheChooserOffersTheNixaAppWhichGetsTheCommentAlone) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  Open(UI_AVATAR);
  Tap("BtnCamera");
  ASSERT_TRUE(IsOpen(UI_SHARE)) << Screen();
  Tap("btnCamera");
  ASSERT_TRUE(IsOpen(UI_SHARE_PLATFORM));
  EXPECT_TRUE(At(UI_SHARE_PLATFORM, "BtnNixa").IsVisible());
  EXPECT_NE(At(UI_SHARE_PLATFORM, "BtnWeibo").GetPosition().y, At(UI_SHARE_PLATFORM, "BtnNixa").GetPosition().y);
  Tap("BtnNixa");
  ASSERT_THAT(host.phone.shares, SizeIs(1));
  EXPECT_EQ(host.phone.shares[0].platform, 2);
  EXPECT_THAT(host.phone.shares[0].text, StartsWith("在家里拍了一张美美的照片"));
  EXPECT_THAT(host.phone.shares[0].text, Not(HasSubstr(" ")));
  EXPECT_THAT(host.phone.shares[0].text, Not(HasSubstr("http")));
}

// On the maker's own edition a press claims the next job share reward, for a cover and an invitation alike, and the
// share goes on: a cover's success then claims the one after it, an invitation's claims nothing more.
class SharingOnTheOwnEdition : public Journey {
 protected:
  SharingOnTheOwnEdition() : Journey({.now = START_TIME, .platform = "nixa"}) {
    host.app.device.sOemString = "makerinner";
  }
  int Claims() { return Count(Sent("share_daily_reward")); }
};

TEST_F(SharingOnTheOwnEdition, APressClaimsTheNextRewardAndTheShareGoesOn) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  Open(UI_ESTIMATESHARE, {.sWnd = "UI_RECRUIT"});
  EXPECT_FALSE(At(UI_ESTIMATESHARE, "ImgBonus").IsVisible());
  EXPECT_EQ(TextOf(UI_ESTIMATESHARE, "TxtName"), core().Get<core::Me>().GetPlayerName());
  EXPECT_EQ(TextOf(UI_ESTIMATESHARE, "TxtAccount"), Text("ID：", core().Get<core::Me>().GetAccount()));
  ASSERT_TRUE(game().Get<client::Login>().GetZoneInfo());
  EXPECT_EQ(TextOf(UI_ESTIMATESHARE, "TxtServer"), Text("服务器：", game().Get<client::Login>().GetZoneInfo()->name));
  Tap("BtnWeibo");
  EXPECT_EQ(Claims(), 1) << "at the press";
  ASSERT_THAT(host.phone.shares, SizeIs(1));
  EXPECT_EQ(BoxText(), "分享成功");
  CloseBox();
  EXPECT_EQ(Claims(), 1);
  EXPECT_TRUE(IsOpen(UI_ESTIMATESHARE));
  ui().CloseWindow(UI_ESTIMATESHARE);

  // The day's second and last job reward goes at the press; the success finds none left and just closes.
  core::NewsRecord cover{.nType = core::NEWS_ESTIMATE, .nEstimateId = 1, .nStar = 5};
  Open(UI_ESTIMATESHARE, {.tbNewsInfo = cover, .sWnd = "UI_NEWS"});
  EXPECT_TRUE(At(UI_ESTIMATESHARE, "ImgBonus").IsVisible());
  Tap("BtnWeibo");
  EXPECT_EQ(Claims(), 2) << "at the press";
  EXPECT_FALSE(At(UI_ESTIMATESHARE, "ImgBonus").IsVisible());
  ASSERT_THAT(host.phone.shares, SizeIs(2));
  EXPECT_EQ(BoxText(), "分享成功");
  CloseBox();
  EXPECT_EQ(Claims(), 2);
  EXPECT_FALSE(IsOpen(UI_ESTIMATESHARE));
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
}

// Locked backgrounds name what they wait for: the level with its icon, the rank with its picture.
TEST_F(Sharing, ALockedBackgroundShowsTheLevelOrTheRankItWaitsFor) {
  files.Override("/common/share/background.csv",
                 "scene,req_lv,req_rank,cost_money1,cost_money2,pic\n"
                 "sh_home,,,,,bg_home\n"
                 "sh_nanjing_road,40,,,,bg_nanjing_road\n"
                 "hollywood,,9,,,bg_hollywood\n");
  Enter();
  OpenStudio();
  const std::vector<std::string> cells = Assets();
  ASSERT_THAT(cells, SizeIs(3));
  EXPECT_THAT(cells[1], AllOf(HasSubstr("img_loading_cd_bg"), HasSubstr("share_lock_icon"),
                              HasSubstr("image/ui/player/lv_size_2"), HasSubstr("40")));
  EXPECT_THAT(cells[2], AllOf(HasSubstr("share_lock_icon"), HasSubstr("rank"), Not(HasSubstr("lv_size_2"))));
  Tap("lstAssets/1");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_EQ(TextOf(UI_SHARE, "ImgScreenBg"), "image/ui/share/bg_home_size_2");
}

// Each background cell shows its lock by tag: a price on a strip, or the lock with the level or the rank it waits for;
// cash shows before diamonds. A background for diamonds is bought after a question, and is then selected.
TEST_F(Sharing, EachLockedBackgroundShowsItsConditionByTagAndDiamondsBuyOne) {
  enum { BASE = 1, PICTURE, COVER, STRIP, LOCK, MARK, MARK_TEXT, NAME_STRIP, NAME, FRAME };
  files.Override("/common/share/background.csv",
                 "scene,req_lv,req_rank,cost_money1,cost_money2,pic\n"
                 "sh_home,,,,,bg_home\n"
                 "sh_nanjing_road,,,,100,bg_nanjing_road\n"
                 "hollywood,40,,,,bg_hollywood\n"
                 "bj_wangfujing,,9,,,bg_wangfujing\n"
                 "bj_restaurant,,,300,100,bg_restaurant\n"
                 "sh_one_cash,,,1,,bg_one_cash\n"
                 "sh_one_diamond,,,,1,bg_one_diamond\n"
                 "sh_level_reached,30,,1,,bg_level_reached\n");
  Enter();
  OpenStudio();
  const std::string cover = "image/ui/common/img_loading_cd_bg";
  const std::string lock = "image/ui/share/share_lock_icon";
  const std::string strip = "image/ui/common/shade_base_9sprite";
  struct Cell {
    std::string picture, cover, strip, lock, mark, markText, frame;
  };
  const Cell cells[] = {
      {"image/ui/share/bg_home_size_1", "", "", "", "", "", "image/ui/share/share_click_outline_9sprit"},
      {"image/ui/share/bg_nanjing_road_size_1", cover, strip, "", "image/ui/player/money2_size_2", "100",
       "image/ui/common/frame_size_6_9sprite"},
      {"image/ui/share/bg_hollywood_size_1", cover, "", lock, "image/ui/player/lv_size_2", "40",
       "image/ui/common/frame_size_6_9sprite"},
      {"image/ui/share/bg_wangfujing_size_1", cover, "", lock, "image/ui/player/player_rank_9_size_2", "",
       "image/ui/common/frame_size_6_9sprite"},
      {"image/ui/share/bg_restaurant_size_1", cover, strip, "", "image/ui/player/money1_size_2", "300",
       "image/ui/common/frame_size_6_9sprite"},
      // The least price still shows.
      {"image/ui/share/bg_one_cash_size_1", cover, strip, "", "image/ui/player/money1_size_2", "1",
       "image/ui/common/frame_size_6_9sprite"},
      {"image/ui/share/bg_one_diamond_size_1", cover, strip, "", "image/ui/player/money2_size_2", "1",
       "image/ui/common/frame_size_6_9sprite"},
      // The player's own level is reached: the price shows.
      {"image/ui/share/bg_level_reached_size_1", cover, strip, "", "image/ui/player/money1_size_2", "1",
       "image/ui/common/frame_size_6_9sprite"},
  };
  const auto check = [&](const standin::Control& grid, int cell, const Cell& want) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(grid.Layer(cell, BASE).Picture(), "");
    EXPECT_EQ(grid.Layer(cell, PICTURE).Picture(), want.picture);
    EXPECT_EQ(grid.Layer(cell, COVER).Picture(), want.cover);
    EXPECT_EQ(grid.Layer(cell, STRIP).Picture(), want.strip);
    EXPECT_EQ(grid.Layer(cell, LOCK).Picture(), want.lock);
    EXPECT_EQ(grid.Layer(cell, MARK).Picture(), want.mark);
    EXPECT_EQ(grid.Layer(cell, MARK_TEXT).Words(), want.markText);
    EXPECT_EQ(grid.Layer(cell, FRAME).Picture(), want.frame);
  };
  const standin::Control& grid = At(UI_SHARE, "lstAssets");
  ASSERT_EQ(grid.Cells().size(), std::size(cells));
  for (int cell = 0; cell < Count(cells); ++cell) check(grid, cell, cells[cell]);

  const Number diamonds = base().nMoney2 + base().nMoney3;
  Tap("lstAssets/1");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "解锁背景");
  EXPECT_EQ(BoxText(), "您确定花费100钻石解锁该背景吗？");
  Tap("确定");
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds - 100);
  EXPECT_EQ(TextOf(UI_SHARE, "ImgScreenBg"), "image/ui/share/bg_nanjing_road_size_2");
  check(At(UI_SHARE, "lstAssets"), 1,
        {"image/ui/share/bg_nanjing_road_size_1", "", "", "", "", "", "image/ui/share/share_click_outline_9sprit"});
  check(At(UI_SHARE, "lstAssets"), 0,
        {"image/ui/share/bg_home_size_1", "", "", "", "", "", "image/ui/common/frame_size_6_9sprite"});
  Tap("lstAssets/5");
  EXPECT_EQ(BoxText(), "您确定花费1现金解锁该背景吗？");
  Tap("取消");
  Tap("lstAssets/6");
  EXPECT_EQ(BoxText(), "您确定花费1钻石解锁该背景吗？");
  Tap("确定");
  EXPECT_EQ(base().nMoney2 + base().nMoney3, diamonds - 101);
}

// Cash spent elsewhere while the question is open: the rule refuses the unlock, and the background stays locked and
// unchosen, the picture on the one chosen before.
TEST_F(Sharing, AnUnlockRefusedAfterTheCashWentElsewhereKeepsTheChosenBackground) {
  files.Override("/common/share/background.csv",
                 "scene,req_lv,req_rank,cost_money1,cost_money2,pic\n"
                 "sh_home,,,,,bg_home\n"
                 "sh_nanjing_road,,,500,,bg_nanjing_road\n");
  Enter();
  OpenStudio();
  Tap("lstAssets/1");
  ASSERT_EQ(BoxText(), "您确定花费500现金解锁该背景吗？");
  OnBoth([](core::Core& side) { side.Get<core::Me>().CostMoney(side.Get<core::Me>().GetBaseAttrib().nMoney1, 0); });
  ASSERT_LT(base().nMoney1, 500);
  Tap("确定");
  EXPECT_THAT(Sent("unlock_share_bg"), Not(testing::Contains(Value(2)))) << "nothing is queued";
  EXPECT_EQ(TextOf(UI_SHARE, "ImgScreenBg"), "image/ui/share/bg_home_size_2");
  EXPECT_THAT(Assets()[0], HasSubstr("share_click_outline_9sprit"));
  EXPECT_THAT(Assets()[1], AllOf(HasSubstr("img_loading_cd_bg"), HasSubstr("500"), HasSubstr("frame_size_6_9sprite")));
}

// A star that the favour has opened carries her name on a strip; one still locked shows the favour level it waits
// for, less one. Each stands on the picture's base.
TEST_F(Sharing, AStarsCellNamesHerOrShowsTheFavourItWaitsFor) {
  enum { BASE = 1, PICTURE, COVER, STRIP, LOCK, MARK, MARK_TEXT, NAME_STRIP, NAME, FRAME };
  Enter(R"({"star": [{"id": 1, "favor_lv": 2, "favor": 10}]})");
  OpenStudio();
  Tap("tabStars");
  const standin::Control& grid = At(UI_SHARE, "lstAssets");
  ASSERT_EQ(grid.Cells().size(), 3u);
  const char* icons[] = {"image/ui/share/star_gu_yanzhou", "image/ui/share/star_lu_xinghe",
                         "image/ui/share/star_shen_zhixia"};
  for (int cell = 0; cell < 3; ++cell) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(grid.Layer(cell, BASE).Picture(), "image/ui/share/share_pic_base");
    EXPECT_EQ(grid.Layer(cell, PICTURE).Picture(), icons[cell]);
    EXPECT_EQ(grid.Layer(cell, FRAME).Picture(), "image/ui/common/frame_size_6_9sprite");
  }
  EXPECT_EQ(grid.Layer(0, NAME_STRIP).Picture(), "image/ui/common/shade_base_9sprite");
  EXPECT_EQ(grid.Layer(0, NAME).Words(), "顾言舟");
  EXPECT_EQ(grid.Layer(0, COVER).Picture(), "");
  EXPECT_EQ(grid.Layer(0, LOCK).Picture(), "");
  EXPECT_EQ(grid.Layer(2, NAME).Words(), "");
  EXPECT_EQ(grid.Layer(2, COVER).Picture(), "image/ui/common/img_loading_cd_bg");
  EXPECT_EQ(grid.Layer(2, LOCK).Picture(), "image/ui/share/share_lock_icon");
  EXPECT_EQ(grid.Layer(2, MARK).Picture(), "image/ui/star/favor_size_2");
  EXPECT_EQ(grid.Layer(2, MARK_TEXT).Words(), "×2");
  Tap("lstAssets/0");
  EXPECT_EQ(At(UI_SHARE, "lstAssets").Layer(0, FRAME).Picture(), "image/ui/share/share_click_outline_9sprit");
}

}  // namespace
}  // namespace perlan::client
