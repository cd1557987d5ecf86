#include <map>

#include "client/garden/windows.h"
#include "client/scene/scene.h"
#include "client/star/star.h"
#include "client/star/windows.h"
#include "core/star/star.h"
#include "core/whisper/whisper.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

std::vector<int> Ids(const std::vector<StarContact>& list) {
  std::vector<int> ids;
  for (const StarContact& contact : list) ids.push_back(contact.nStarId);
  return ids;
}

class Stars : public Journey {
 protected:
  // With the stars of the sample save, and more.
  void Enter(std::string_view changes = "{}", std::string_view moreStars = "[]") {
    Value save = Patched(PastGuideSave(), Json(changes));
    Value stars = TestJson("saves/star.json");
    List list = *stars["list"].AsList();
    const Value more = Json(moreStars);
    for (const Value& status : *more.AsList()) list.push_back(status);
    stars.AsRecord()->Set("list", list);
    save.AsRecord()->Set("star", stars);
    Login(save);
    Wait({.seconds = 5});
  }

  // The book, opened on Wen Ruolan at the given favour level, her only star.
  void ProposeTo(int level) {
    Value save = PastGuideSave();
    save.AsRecord()->Set("star", Json(Text(R"({"list": [{"id": 4, "favor": 10, "favor_lv": )", level, R"(,
                                                         "active_time": {"week": 2922, "msec": 266400000},
                                                         "check": {"week": 2922, "msec": 266400000}}]})")));
    Login(save);
    Wait({.seconds = 5});
    ui().CloseOtherWindow();
    Open(UI_STARCONTACT, {.nSelectedStarId = 4});
  }
};

// Each cell of the book: the job's own star first with its words instead of hearts, then the stars with their level
// less one as full hearts and their favour, full at the top level; with an inviting opener every cell invites.
TEST_F(Stars, EachCellShowsItsHeartsItsFavourAndItsInvitation) {
  Enter("{}", R"([{"id": 3, "favor": 10, "favor_lv": 2, "active_time": {"week": 2922, "msec": 266400000},
                   "check": {"week": 2922, "msec": 266400000}},
                  {"id": 4, "favor": 5000, "favor_lv": 7, "active_time": {"week": 2922, "msec": 266400000},
                   "check": {"week": 2922, "msec": 266400000}}])");
  Open(UI_STARCONTACT, {.nInvitable = 7, .fnBtnCallback = [](const StarContact&) { return true; }});
  const std::vector<std::string> cells = At(UI_STARCONTACT, "TbvStarList").Cells(true);
  ASSERT_EQ(Count(cells), 4);
  const auto count = [](const std::string& cell, std::string_view part) {
    int found = 0;
    for (size_t at = cell.find(part); at != std::string::npos; at = cell.find(part, at + 1)) ++found;
    return found;
  };
  const auto hearts = [&](const std::string& cell) {
    return std::pair{count(cell, "favor_size_1 "), count(cell, "favor_size_1_null")};
  };
  EXPECT_THAT(cells[0], HasSubstr("非攻略明星，无法培养好感。"));
  EXPECT_EQ(hearts(cells[0]), (std::pair{0, 0}));
  EXPECT_THAT(cells[2], HasSubstr("好感值已满")) << "the top level, 7";
  EXPECT_EQ(hearts(cells[2]), (std::pair{6, 0}));
  EXPECT_THAT(cells[3], HasSubstr("10/200"));
  EXPECT_THAT(cells[3], HasSubstr(" 5% ")) << "the bar filled to the favour";
  EXPECT_EQ(hearts(cells[3]), (std::pair{1, 5}));
  // Each with its name, and the spouse with her ring.
  const char* names[] = {"少年将军", "顾言舟", "温若岚", "沈知夏"};
  for (int cell = 0; cell < 4; ++cell) {
    EXPECT_THAT(cells[cell], HasSubstr(Text("frame_size_12_9sprite ", names[cell], " ")));
    EXPECT_EQ(cells[cell].find("star_ring_icon") != std::string::npos, cell == 1) << cell;
  }
  for (const std::string& cell : cells) EXPECT_THAT(cell, HasSubstr("邀请"));
  for (const std::string& cell : cells) EXPECT_THAT(cell, Not(HasSubstr("求婚")));
}

// A celebrity at the top level has her favour at its most, where a star has hers full.
TEST_F(Stars, ACelebrityAtTheTopLevelHasHerFavourAtItsMost) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("star", Json(R"({"list": [{"id": 5, "favor": 9000, "favor_lv": 7,
                                                  "active_time": {"week": 2922, "msec": 266400000},
                                                  "check": {"week": 2922, "msec": 266400000}}]})"));
  Login(save);
  Wait({.seconds = 5});
  Open(UI_STARCONTACT);
  Tap("名人");
  EXPECT_THAT(At(UI_STARCONTACT, "TbvNpcList").Cells().at(0), HasSubstr("好感值最大"));
}

// The book's cells under their tags: the spouse chosen, with her ring, five of six hearts and her favour; a locked
// celebrity with the level that unlocks her and her price in diamonds on the unlock button.
TEST_F(Stars, TheBooksCellsUnderTheirTags) {
  Enter("{}", R"([{"id": 4, "favor": 5000, "favor_lv": 7, "active_time": {"week": 2922, "msec": 266400000},
                   "check": {"week": 2922, "msec": 266400000}}])");
  Open(UI_STARCONTACT);
  const auto parts = [this](std::string_view list, int cell) { return CellParts(At(UI_STARCONTACT, list), cell); };
  std::map<int, std::string> spouse{{1, "image/ui/activity/vip_bg"},
                                    {2, "image/ui/star/gu_yanzhou"},
                                    {3, "image/ui/common/frame_size_4_sl_9sprite"},
                                    {4, "image/ui/player/round_rank_4_size_1"},
                                    {5, "image/ui/player/player_rank_4_size_1"},
                                    {6, "image/ui/common/frame_size_12_9sprite"},
                                    {7, " 顾言舟"},
                                    {8, "image/ui/star/star_ring_icon"},
                                    {16, "image/ui/star/favor_size_1_null"},
                                    {17, "image/ui/common/prg_outline_size_1_9sprite"},
                                    {18, "image/ui/common/prg_base_size_1_9sprite"},
                                    {19, "image/ui/common/prg_red_size_1_9sprite"},
                                    {23, " 120.5/1250"}};
  for (int heart = 11; heart <= 15; ++heart) spouse[heart] = "image/ui/star/favor_size_1";
  EXPECT_EQ(parts("TbvStarList", 0), spouse);
  EXPECT_EQ(parts("TbvStarList", 1).at(3), "image/ui/common/frame_size_4_9sprite") << "not chosen";
  Tap("名人");
  EXPECT_EQ(parts("TbvNpcList", 1), (std::map<int, std::string>{{1, "image/ui/activity/vip_bg"},
                                                                {2, "image/ui/star/su_wanqing"},
                                                                {3, "image/ui/common/frame_size_4_9sprite"},
                                                                {4, "image/ui/player/round_rank_21_size_1"},
                                                                {6, "image/ui/common/frame_size_12_9sprite"},
                                                                {7, " 苏晚晴"},
                                                                {9, " 等级达到15级可以解锁"},
                                                                {10, "image/ui/common/btn_size_4_9sprite"},
                                                                {24, "image/ui/common/line_btn"},
                                                                {25, " 解锁"},
                                                                {26, " 150"},
                                                                {27, "image/ui/player/money2_size_1"}}));
}

// The job's own star first, then the spouse, then the others by favour; locked stars and celebrities are left out.
TEST_F(Stars, TheContactPages) {
  Enter("{}", R"([{"id": 3, "favor": 10, "favor_lv": 2, "active_time": {"week": 2922, "msec": 266400000},
                   "check": {"week": 2922, "msec": 266400000}},
                  {"id": 4, "favor": 50, "favor_lv": 2, "active_time": {"week": 2922, "msec": 266400000},
                   "check": {"week": 2922, "msec": 266400000}}])");
  EXPECT_EQ(Ids(game().Get<Star>().GetStarContact(7)), (std::vector<int>{7, 1, 4, 3}));
  EXPECT_EQ(Ids(game().Get<Star>().GetStarContact(std::nullopt)), (std::vector<int>{1, 4, 3}));
  const std::vector<StarContact> celebrities = game().Get<Star>().GetNpcContact();
  EXPECT_EQ(Ids(celebrities), (std::vector<int>{5, 6, 78}));
  EXPECT_FALSE(celebrities[0].bLocked);
  EXPECT_TRUE(celebrities[1].bLocked);
  EXPECT_EQ(celebrities[1].nUnLockLevel, 15);
  EXPECT_EQ(celebrities[1].nUnLockCostMoney2, 150);
  // The diary is the celebrities' alone.
  Open(UI_STARCONTACT);
  EXPECT_FALSE(At(UI_STARCONTACT, "BtnLoveRecord").IsVisible());
  EXPECT_FALSE(At(UI_STARCONTACT, "TxtNoStar").IsVisible());
  // A touch that the host reports past the last cell, on the cell or on its button, changes nothing.
  const std::string shown = Screen();
  for (const host::WidgetMessage message : {host::HOST_MSG_TBV_CELL_TOUCHED, host::HOST_MSG_TBV_CELL_BTN_TOUCHED}) {
    ui().OnMessage({.message = message, .window = std::string(UI_STARCONTACT.name), .control = "TbvStarList", .id = 3});
    EXPECT_EQ(Screen(), shown);
  }
  Tap("名人");
  EXPECT_TRUE(At(UI_STARCONTACT, "BtnLoveRecord").IsVisible());
  Tap("PageStar/0");
  EXPECT_FALSE(At(UI_STARCONTACT, "BtnLoveRecord").IsVisible());
}

// Without a star of her own the stars' page says so, and offers no wardrobe.
TEST_F(Stars, AnEmptyPageSaysSo) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("star", Json(R"({"list": []})"));
  Login(save);
  Wait({.seconds = 5});
  Open(UI_STARCONTACT);
  EXPECT_TRUE(At(UI_STARCONTACT, "TxtNoStar").IsVisible()) << Screen();
  EXPECT_FALSE(At(UI_STARCONTACT, "BtnAvatar").IsVisible());
  Tap("名人");
  EXPECT_FALSE(At(UI_STARCONTACT, "TxtNoStar").IsVisible());
}

// Settings without a celebrity leave her page empty: it says so, and its diary button, still shown, opens nothing.
TEST_F(Stars, APageWithoutCelebritiesOpensNoDiary) {
  files.Override("/common/star/special_star_list.csv",
                 "id,unlock_money2,favor_1_level,favor_2_level,favor_3_level,favor_4_level,favor_5_level,"
                 "favor_6_level,favor_7_level,max_level\n");
  Enter();
  Open(UI_STARCONTACT);
  Tap("名人");
  EXPECT_TRUE(At(UI_STARCONTACT, "TxtNoStar").IsVisible()) << Screen();
  ASSERT_TRUE(At(UI_STARCONTACT, "BtnLoveRecord").IsVisible());
  Tap("BtnLoveRecord");
  EXPECT_TRUE(IsOpen(UI_STARCONTACT));
  EXPECT_FALSE(IsOpen(UI_STAR_LOVE_RECORD));
}

// The proposal button is greyed below the marriage level, where it explains; at the level it asks before the story
// starts.
TEST_F(Stars, TheProposalAsksAtTheMarriageLevelAndExplainsBelowIt) {
  struct Case {
    int level;
    std::string_view button;
    std::string_view box;
  };
  const Case cases[] = {
      {5, "image/ui/common/btn_size_4_disable_9sprite", "您当前不满足条件，暂时无法触发“温若岚”的求婚剧情"},
      {6, "image/ui/common/btn_size_4_9sprite", "您确定要触发“温若岚”的求婚剧情么？（一旦触发，则必须和该明星结婚）"},
  };
  for (const Case& c : cases) {
    ProposeTo(c.level);
    EXPECT_EQ(At(UI_STARCONTACT, "TbvStarList").Layer(0, 22).Words(), "求婚");
    EXPECT_EQ(At(UI_STARCONTACT, "TbvStarList").Layer(0, 22).Picture(), c.button) << c.level;
    Tap("TbvStarList/0/22");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "求婚信息");
    EXPECT_EQ(BoxText(), c.box) << c.level;
    if (c.level == 6) Tap("取消");
    CloseBox();
    EXPECT_FALSE(core().Get<core::Me>().JudgeTaskProperty("accept_4")) << "nothing starts from the box alone";
    Logout();
  }
}

// A star with words of her own gives them instead of the book's refusal.
TEST_F(Stars, AStarWithWordsOfHerOwnRefusesTheProposalInThem) {
  const std::string stars(*files.GetSetting("/common/star/star_list.csv"));
  files.Override("/common/star/star_list.csv", ReplaceAll(stars, ",accept_4,,", ",accept_4,,她还想再等等。"));
  ProposeTo(5);
  Tap("TbvStarList/0/22");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "求婚信息");
  EXPECT_EQ(BoxText(), "她还想再等等。");
}

TEST_F(Stars, ACelebrityIsUnlockedWithDiamondsFromTheBook) {
  Enter();
  Open(UI_STARCONTACT);
  Tap("名人");
  EXPECT_THAT(Screen(), HasSubstr("等级达到15级可以解锁"));
  Tap("TbvNpcList/1/10");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "解锁名人");
  EXPECT_EQ(BoxText(), "您是否确定要花费150钻石解锁名人“苏晚晴”吗？");
  Tap("确定");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "解锁名人");
  EXPECT_EQ(BoxText(), "您已经成功解锁名人 苏晚晴");
  EXPECT_TRUE(core().Get<core::Me>().GetUnlockedStar(6));
  Tap("确定");
  Tap("BtnClose");
  Wait({.seconds = 1});
  EXPECT_TRUE(game().Get<Star>().Showing());
}

// Diamonds spent while the price was asked leave the celebrity locked, and the book says so.
TEST_F(Stars, AnUnlockThatCantBePaidAnyMoreFails) {
  Enter();
  Open(UI_STARCONTACT);
  Tap("名人");
  Tap("TbvNpcList/1/10");
  OnBoth([](core::Core& side) { ASSERT_TRUE(side.Get<core::Me>().CostMoney(0, 9900)); });
  Tap("确定");
  EXPECT_EQ(TitledBox(host), Titled("解锁名人", "解锁名人失败!"));
  CloseBox();
  EXPECT_FALSE(core().Get<core::Me>().GetUnlockedStar(6));
  EXPECT_THAT(Screen(), HasSubstr("等级达到15级可以解锁"));
}

// 苏晚晴 unlocks at level 15: below it the book tells only the level, at it the price is asked.
TEST_F(Stars, TheUnlockLevelComesBeforeThePrice) {
  const std::pair<int, std::string_view> cases[] = {{12, "您等级不足,无法解锁此名人!"},
                                                    {15, "您是否确定要花费150钻石解锁名人“苏晚晴”吗？"}};
  for (const auto& [level, box] : cases) {
    Enter(Text(R"({"base": {"level": )", level, "}}"));
    Open(UI_STARCONTACT, {.nSelectedStarId = 6});
    Tap("TbvNpcList/1/10");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "解锁名人") << level;
    EXPECT_EQ(BoxText(), box) << level;
    ui().CloseOtherWindow();
  }
  EXPECT_FALSE(core().Get<core::Me>().GetUnlockedStar(6));
}

// One diamond short of the price, the book says what is missing in place of the question, and unlocks nothing.
TEST_F(Stars, AnUnlockOneDiamondShortAsksNothing) {
  Enter(R"({"base": {"level": 15, "money2": 149, "money3": 0}})");
  Open(UI_STARCONTACT, {.nSelectedStarId = 6});
  Tap("TbvNpcList/1/10");
  EXPECT_EQ(TitledBox(host), Titled("支付失败", "您的钻石不足，无法完成本次支付！"));
  CloseBox();
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  EXPECT_FALSE(core().Get<core::Me>().GetUnlockedStar(6));
  EXPECT_EQ(base().Diamonds(), 149);
}

TEST_F(Stars, AnInviteThatTheCallbackKeepsLeavesTheBookOpen) {
  Enter();
  std::vector<int> invited;
  bool keep = true;
  Open(UI_STARCONTACT, {.fnBtnCallback = [&](const StarContact& contact) {
         invited.push_back(contact.nStarId);
         return keep;
       }});
  Tap("TbvStarList/0/20");
  EXPECT_TRUE(IsOpen(UI_STARCONTACT));
  keep = false;
  Tap("名人");
  Tap("TbvNpcList/0/20");
  EXPECT_FALSE(IsOpen(UI_STARCONTACT));
  EXPECT_EQ(invited, (std::vector<int>{1, 5}));
}

// A star asked for that the book doesn't list selects nothing: no first star stands in for her.
TEST_F(Stars, AStarAskedForThatIsNotListedSelectsNone) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("star", Json(R"({"list": [{"id": 4, "favor": 10, "favor_lv": 2,
                                                   "active_time": {"week": 2922, "msec": 266400000},
                                                   "check": {"week": 2922, "msec": 266400000}}]})"));
  Login(save);
  Wait({.seconds = 5});
  ASSERT_FALSE(game().Get<Star>().GetStarContact(std::nullopt).empty());
  Open(UI_STARCONTACT, {.nSelectedStarId = 999});
  for (const char* stage : {"ImgLight", "ImgNameBase", "TxtName", "ImgDesc"}) {
    EXPECT_FALSE(At(UI_STARCONTACT, stage).IsVisible()) << stage;
  }
  Tap("BtnClose");
  Open(UI_STARCONTACT);
  EXPECT_EQ(TextOf(UI_STARCONTACT, "TxtName"), game().Get<Star>().GetStarContact(std::nullopt)[0].sName)
      << "else the first";
}

// Without a star to select, the book opens on a star whose whisper has a line due rather than on the first.
TEST_F(Stars, TheBookOpensOnAStarWithALineDue) {
  Value save = PastGuideSave(R"({"message": {"msg_list": [{"msg_id": 3, "label": ""}],
                                             "cur_msg": [{"star_id": 2, "msg_id": 3}]}})");
  save.AsRecord()->Set("star", Json(R"({"list": [
      {"id": 1, "favor": 120, "favor_lv": 6, "active_time": {"week": 2922, "msec": 266000000},
       "check": {"week": 2922, "msec": 266000000}},
      {"id": 2, "favor": 30, "favor_lv": 2, "active_time": {"week": 2922, "msec": 266000000},
       "check": {"week": 2922, "msec": 266000000}}]})"));
  Login(save);
  Wait({.seconds = 5});
  // The menu's mark is looked for at each scene load after the login's own.
  EXPECT_EQ(game().Get<Star>().CheckStarMsg(), std::nullopt);
  game().Get<Scene>().LoadScene("sh_nanjing_road");
  Wait({.seconds = 5});
  EXPECT_EQ(game().Get<Star>().CheckStarMsg(), 2);
  const std::vector<StarContact> stars = game().Get<Star>().GetStarContact(std::nullopt);
  ASSERT_EQ(Ids(stars), (std::vector<int>{1, 2}));
  Open(UI_STARCONTACT);
  EXPECT_EQ(TextOf(UI_STARCONTACT, "TxtName"), stars[1].sName);
  for (const char* stage : {"ImgLight", "ImgNameBase", "TxtName", "ImgDesc", "TxtDesc", "ImgStep"}) {
    EXPECT_TRUE(At(UI_STARCONTACT, stage).IsVisible()) << stage;
  }
  EXPECT_TRUE(At(UI_STARCONTACT, "BtnStarMsg").IsVisible());
  // On the celebrities' tab the stars' tab carries the red dot of that line.
  EXPECT_FALSE(At(UI_STARCONTACT, "ImgStarMsgNotify").IsVisible());
  Tap("名人");
  const standin::Control& mark = At(UI_STARCONTACT, "ImgStarMsgNotify");
  EXPECT_TRUE(mark.IsVisible());
  EXPECT_EQ(mark.Content(), "image/ui/common/notify_icon_style_2");
}

// The guardian stars' tab leads to the garden only once the garden is open.
TEST_F(Stars, TheGardenTabWaitsForTheGarden) {
  Enter();
  Open(UI_STARCONTACT);
  Tap("守护天使");
  EXPECT_TRUE(IsOpen(UI_STARCONTACT));
  EXPECT_FALSE(At(UI_STARCONTACT, "BtnGardenNpc").IsVisible());
  Tap("BtnClose");

  Enter(R"({"task": {"property": {"unlock_sh_home_garden": {"week": 2922, "msec": 0}}}})");
  Open(UI_STARCONTACT);
  EXPECT_TRUE(At(UI_STARCONTACT, "BtnGardenNpc").IsVisible());
  Tap("守护天使");
  EXPECT_FALSE(IsOpen(UI_STARCONTACT));
  EXPECT_TRUE(IsOpen(UI_GARDEN_STAR)) << "the garden's stars take the book's place";
}

// The starter edition keeps the book to its stars: the celebrities' and the angels' tabs, the wardrobe and the
// whispers each tell of the full game, and the book stays on the stars.
TEST_F(Stars, TheStarterEditionKeepsTheBookToItsStars) {
  host.app.data.bStarterEdition = true;
  Enter(R"({"task": {"property": {"unlock_sh_home_garden": {"week": 2922, "msec": 0}}}})");
  Open(UI_STARCONTACT);
  const auto upgrade = [](std::string_view feature) {
    return Text("当前新手包不能使用", feature, "功能，想体验完整功能请下载完整版游戏。");
  };
  const std::pair<const char*, std::vector<const char*>> taps[] = {
      {"名人", {"名人"}}, {"守护天使", {"守护天使"}}, {"BtnAvatar", {"明星换装"}}, {"BtnStarMsg", {"悄悄话功能"}}};
  for (const auto& [tap, features] : taps) {
    Tap(tap);
    std::vector<std::string> boxes;
    while (IsOpen(UI_MSGBOX) && boxes.size() < 3) {
      boxes.push_back(BoxText());
      Tap("取消");
    }
    std::vector<std::string> expected;
    for (const char* feature : features) expected.push_back(upgrade(feature));
    EXPECT_THAT(boxes, testing::UnorderedElementsAreArray(expected)) << tap;
    EXPECT_TRUE(IsOpen(UI_STARCONTACT)) << tap;
    EXPECT_TRUE(At(UI_STARCONTACT, "TbvStarList").IsVisible()) << tap;
  }
}

// An unlocked star wears its own outfit over its looks; a locked one the costume of its NPC.
TEST_F(Stars, AStarWearsItsOwnOutfit) {
  Enter();
  const std::vector<int> spouse = game().Get<Star>().GetStarWearing(1);
  for (const int piece : {510002, 520001, 534001}) EXPECT_TRUE(Contains(spouse, piece)) << piece;
  const std::vector<int> locked = game().Get<Star>().GetStarWearing(2);
  EXPECT_FALSE(Contains(locked, 510002));
  EXPECT_NE(locked, spouse);
}

// The book shows the selected star dressed.
TEST_F(Stars, TheBookShowsTheSelectedStarDressed) {
  Enter();
  Open(UI_STARCONTACT, {.nSelectedStarId = 1});
  const standin::Control& figure = At(UI_STARCONTACT, "AvtStar");
  EXPECT_TRUE(figure.IsVisible());
  EXPECT_THAT(figure.Content(), AllOf(HasSubstr("image/avatar/body/"), HasSubstr("image/avatar/top/"),
                                      HasSubstr("image/avatar/trousers/"), HasSubstr("image/avatar/shoes/")));
}

// A celebrity thanks for the help with one of her own lines, the item named in it; a star without lines says nothing.
TEST_F(Stars, TheHonorariumThanksNameTheItem) {
  Enter();
  const std::string thanks = game().Get<Star>().GetStarHonorariumDialog(5, 4003);
  EXPECT_THAT(thanks,
              testing::AnyOf("多亏了你送来的心语卡，这次真的帮了大忙。", "收到心语卡的那一刻，我就知道可以信任你。"));
  EXPECT_EQ(game().Get<Star>().GetStarHonorariumDialog(6, 4003), "谢谢你的心语卡，下次演唱会给你留最好的位置！");
  EXPECT_EQ(game().Get<Star>().GetStarHonorariumDialog(1, 4003), "");
}

// At a party a star speaks her own lines; one without lines of her own speaks one of the common lines of each kind.
TEST_F(Stars, APartysLinesAreTheStarsOwnOrCommonOnesOfTheirKind) {
  files.Override("/common/star/gu_yanzhou/party_chat.csv", "first,normal,unfamiliar\n");
  Enter();
  const StarPartyLines own = game().Get<Star>().GetStarChat(3);
  EXPECT_EQ(own.first, "你好，我是沈知夏，欢迎来到星途的派对。");
  EXPECT_EQ(own.normal, "又见面了，今晚玩得开心点。");
  EXPECT_EQ(own.unfamiliar, "我们好像在哪里见过？");
  for (int draw = 0; draw < 6; ++draw) {
    const StarPartyLines common = game().Get<Star>().GetStarChat(1);
    EXPECT_THAT(common.first, testing::AnyOf("初次见面，欢迎来到我的派对！", "很高兴认识你，派对马上开始。"));
    EXPECT_THAT(common.normal, testing::AnyOf("又见面了，今晚玩得开心！", "你来了，派对就完整了。"));
    EXPECT_THAT(common.unfamiliar, testing::AnyOf("你好，我们好像不太熟呢。", "请随意，不必拘束。"));
  }
}

// The login's decay pass posts the favour's decay for each unlocked star due an hour after her last check who is no
// celebrity; the next pass, half a minute on, finds none due.
TEST_F(Stars, TheDecayPassTakesFavourFromEachDueStarThatIsNoCelebrity) {
  const auto star = [](int id, bool locked) {
    return Text(R"({"id": )", id, R"(, "locked": )", locked ? "true" : "false", R"(, "favor": 40, "favor_lv": 1,
        "active_time": {"week": 2922, "msec": 259200000}, "check": {"week": 2922, "msec": 259200000}})");
  };
  Enter("{}", Text("[", star(3, false), ", ", star(4, true), ", ", star(6, false), "]"));
  EXPECT_EQ(Sent("decfavor_star"), List{Value(3)});
  EXPECT_LT(core().Get<core::Me>().GetStarStatus().at(3).nFavor, 40);
  Wait({.seconds = 31});
  EXPECT_EQ(Sent("decfavor_star"), List{Value(3)});
}

// With no star asked for and no whisper to answer or start, the book selects the last star of the page that has an
// unread new whisper: here the second of two.
TEST_F(Stars, TheBookSelectsTheLastStarWithAnUnreadNewWhisper) {
  files.AppendTo("/common/message/msg_list.csv", "4,片场花絮,4,,1,gu_yanzhou,,,1,4003,1,,,,\n");
  Enter(R"({"message": {"msg_list": [], "cur_msg": []}})",
        R"([{"id": 4, "favor": 50, "favor_lv": 2, "active_time": {"week": 2922, "msec": 266400000},
             "check": {"week": 2922, "msec": 266400000}}])");
  ASSERT_EQ(Ids(game().Get<Star>().GetStarContact(std::nullopt)), (std::vector<int>{1, 4}));
  ASSERT_TRUE(game().Get<Star>().CheckNewMsg(1) && game().Get<Star>().CheckNewMsg(4));
  Open(UI_STARCONTACT);
  EXPECT_EQ(TextOf(UI_STARCONTACT, "TxtName"), "温若岚");
}

// Asked about one whisper, the new mark looks at that one alone.
TEST_F(Stars, TheNewMarkOfOneWhisperLooksAtItAlone) {
  Enter();
  const std::vector<const core::WhisperSetting*>& news = core().Get<core::Whisper>().GetNewMsgList();
  const auto counted = std::ranges::find_if(news, [this](const core::WhisperSetting* whisper) {
    return whisper->star_id && game().Get<Star>().CheckNewMsg(whisper->star_id, whisper->msg_id);
  });
  ASSERT_NE(counted, news.end());
  EXPECT_TRUE(game().Get<Star>().CheckNewMsg(std::nullopt, (*counted)->msg_id));
  EXPECT_FALSE(game().Get<Star>().CheckNewMsg(std::nullopt, -1));
}

// A line whose star is no number is refused at its own row and column.
TEST_F(Stars, AnHonorariumLineOfNoStarIsRefusedWhereItStands) {
  const std::string file = "/client/star/honorarium.csv";
  files.AppendTo(file, "五,谢谢\n");
  const std::string fault = Text(file, ":5: star_id: not a whole number");
  Tolerate(fault);
  Enter();
  EXPECT_THAT(FindFaults(host), testing::Contains(testing::EndsWith(fault)));
}

// The other tab's mark tells only of the other tab's stars: a whisper that a star of this tab can start leaves it off.
TEST_F(Stars, TheOtherTabsMarkLeavesThisTabsWhispersOut) {
  Enter(R"({"message": {"msg_list": [{"msg_id": 1, "label": "a|b1|c"}, {"msg_id": 2, "label": ""}],
                        "cur_msg": [{"star_id": 1, "msg_id": 1}]}})");
  ASSERT_EQ(game().Get<Star>().CheckCanStartMsg(true, 1), 1);
  Open(UI_STARCONTACT, {.nSelectedStarId = 1});
  EXPECT_TRUE(At(UI_STARCONTACT, "ImgBtnStarMsgNotify").IsVisible()) << "her own button tells of it";
  EXPECT_FALSE(At(UI_STARCONTACT, "ImgNpcMsgNotify").IsVisible());
}

// A forced check of one star that finds nothing marks that star as searched and leaves the answer for all stars as it
// was: Gu Yanzhou's line is due and Lu Xinghe can start a whisper, so each check of the other one finds nothing.
TEST_F(Stars, AForcedCheckOfOneStarKeepsTheAnswerForAll) {
  Enter(R"({"message": {"msg_list": [{"msg_id": 2, "label": "a", "last_time": {"week": 2922, "msec": 266400000}},
                                     {"msg_id": 3, "label": ""}],
                        "cur_msg": [{"star_id": 1, "msg_id": 2}]}})");
  Wait({.seconds = 10});
  using Check = std::optional<int> (Star::*)(bool, std::optional<int>);
  const struct {
    Check check;
    int found;
    int other;
  } cases[] = {{&Star::CheckStarMsg, 1, 2}, {&Star::CheckCanStartMsg, 2, 1}};
  for (const auto& [check, found, other] : cases) {
    SCOPED_TRACE(found);
    Star& star = game().Get<Star>();
    ASSERT_EQ((star.*check)(true, std::nullopt), found);
    EXPECT_EQ((star.*check)(true, other), std::nullopt);
    EXPECT_EQ((star.*check)(false, other), std::nullopt);
    EXPECT_EQ((star.*check)(false, std::nullopt), found);
  }
}

// A line is due once its wait has passed; a whisper under way keeps its star from starting another.
TEST_F(Stars, WhisperMarks) {
  Enter(R"({"message": {"msg_list": [{"msg_id": 2, "label": "a", "last_time": {"week": 2922, "msec": 266400000}},
                                     {"msg_id": 3, "label": ""}],
                        "cur_msg": [{"star_id": 1, "msg_id": 2}]}})");
  EXPECT_FALSE(game().Get<Star>().CheckCanStartMsg(true, 1));
  EXPECT_EQ(game().Get<Star>().CheckCanStartMsg(), std::nullopt);
  EXPECT_EQ(game().Get<Star>().CheckCanStartMsg(true), 2);
  EXPECT_EQ(game().Get<Star>().CheckCanStartMsg(), 2);
  EXPECT_TRUE(game().Get<Star>().CheckSingleMsgCanStart(2, 3));
  Wait({.seconds = 10});
  EXPECT_EQ(game().Get<Star>().CheckStarMsg(true), 1);
  EXPECT_EQ(game().Get<Star>().CheckStarMsg(), 1);
  EXPECT_EQ(game().Get<Star>().CheckStarMsg(false, 1), 1);
  // The book marks her whisper button with the red dot.
  Open(UI_STARCONTACT, {.nSelectedStarId = 1});
  EXPECT_TRUE(At(UI_STARCONTACT, "ImgBtnStarMsgNotify").IsVisible()) << Screen();
  EXPECT_EQ(TextOf(UI_STARCONTACT, "ImgBtnStarMsgNotify"), "image/ui/common/notify_icon_style_2");
  ui().CloseWindow(UI_STARCONTACT);

  // A star whose only whisper is her current one, started with no line chosen yet, can't start another.
  Enter(R"({"message": {"msg_list": [{"msg_id": 3, "label": ""}], "cur_msg": [{"star_id": 2, "msg_id": 3}]}})");
  EXPECT_EQ(game().Get<Star>().CheckCanStartMsg(true, 2), std::nullopt);
  EXPECT_EQ(game().Get<Star>().CheckCanStartMsg(true), std::nullopt);
}

}  // namespace
}  // namespace perlan::client
