// The bestie entry: the friends by friendship, the chosen one on the stage, and the checks before an application.
#include <map>
#include <tuple>

#include "client/bestie/bestie.h"
#include "client/bestie/windows.h"
#include "client/gift/windows.h"
#include "client/item/exchange_window.h"
#include "client/lbs/windows.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "core/bestie/constants.h"
#include "core/bestie/protocol.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Friend {
  std::string account;
  std::string name;
  Number points;
  int level;
  int vip = 0;
  std::optional<std::string> bestie;
  std::optional<std::string> portrait;
};

// Around the two bars: 2000 friendship points and level 20.
const std::vector<Friend> FRIENDS{
    {"002001", "小红", 3000, 30, 3, "009009"},
    {"002002", "小兰", 1999, 30},
    {"002003", "小青", 2000, 19},
    {"002004", "小紫", 2000, 20},
    {"002005", "小白", 100, 5, 0, "009008"},
};

class BestieEntryTest : public Journey {
 protected:
  void OpenEntry(const std::vector<Friend>& friends) {
    std::string points;
    for (const Friend& one : friends) {
      points += Text(points.empty() ? "" : ", ", R"({"account": ")", one.account, R"(", "point": )", one.points, "}");
    }
    Login(PastGuideSave(Text(R"({"relation": {"friendship": [)", points, "]}}")));
    server.On(core::action::QUERY_BESTIE_LIST, [this, friends] {
      core::BestieCandidates answer;
      for (const Friend& one : friends) {
        answer.player_info[one.account] = {
            .name = one.name, .level = one.level, .vip = one.vip, .portrait = one.portrait};
        answer.list.push_back({.account = one.account, .bestie_account = one.bestie});
      }
      server.Send(core::message::QUERY_BESTIE_LIST, answer);
    });
    Open(UI_BESTIE);
    ASSERT_TRUE(IsOpen(UI_BESTIE));
  }

  // The row that shows this friend's name, counting from 0.
  int RowOf(std::string_view name) {
    const std::vector<std::string> rows = At(UI_BESTIE, "TbvFriendList").Cells();
    for (std::size_t row = 0; row < rows.size(); ++row) {
      if (rows[row].find(name) != std::string::npos) return static_cast<int>(row);
    }
    ADD_FAILURE() << "no row shows " << name;
    return 0;
  }

  void TapBestieButton(std::string_view name) { Tap(Text("TbvFriendList/", RowOf(name), "/16")); }
};

// The rows go from most friendship points to fewest, the first one is on the stage, and its VIP badge only when it
// has a VIP level.
TEST_F(BestieEntryTest, FriendsAreListedByFriendshipAndTheChosenOneStands) {
  OpenEntry(FRIENDS);
  EXPECT_FALSE(At(UI_BESTIE, "ImgLoading").IsVisible());
  EXPECT_FALSE(At(UI_BESTIE, "TxtNoMsg").IsVisible());
  ASSERT_EQ(At(UI_BESTIE, "TbvFriendList").Cells().size(), FRIENDS.size());
  EXPECT_EQ(RowOf("小红"), 0);
  EXPECT_GE(RowOf("小青"), 1);
  EXPECT_GE(RowOf("小紫"), 1);
  EXPECT_EQ(RowOf("小兰"), 3);
  EXPECT_EQ(RowOf("小白"), 4);
  EXPECT_EQ(TextOf(UI_BESTIE, "TxtName"), "小红");
  EXPECT_TRUE(At(UI_BESTIE, "ImgVip").IsVisible());

  Tap(Text("TbvFriendList/", RowOf("小兰")));
  EXPECT_EQ(TextOf(UI_BESTIE, "TxtName"), "小兰");
  EXPECT_FALSE(At(UI_BESTIE, "ImgVip").IsVisible());
}

// Each check that fails says why and sends nothing; a friend's own bestie is refused before friendship and level,
// and a friend at exactly both bars passes.
TEST_F(BestieEntryTest, TheBestieButtonChecksInTurn) {
  OpenEntry(FRIENDS);
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"小红", "好友已经有闺蜜咯！尝试与其它好友建立关系吧"},
      {"小白", "好友已经有闺蜜咯！尝试与其它好友建立关系吧"},
      {"小兰", "需要您与对方的亲密度达到2000，才能建立闺蜜关系。您可以赠送礼物快速增加亲密度"},
      {"小青", "好友等级过低！尝试与其它好友建立关系吧"},
      {"小紫", "是否想与小紫成为闺蜜？成为闺蜜需消耗1个闺蜜花束"},
  };
  for (const auto& [name, box] : cases) {
    TapBestieButton(name);
    EXPECT_EQ(BoxText(), box) << name;
    EXPECT_EQ(TextOf(UI_BESTIE, "TxtName"), name);
    ui().CloseWindow(UI_MSGBOX);
  }
  EXPECT_TRUE(Sent(core::action::BESTIE_APPLY.name).empty());

  // Too few points: the way to more is a gift, in the gift window.
  TapBestieButton("小兰");
  Tap("去送礼");
  EXPECT_TRUE(IsOpen(UI_GIFT));
  EXPECT_FALSE(IsOpen(UI_BESTIE));
}

// Once the relation is built while the entry is open, the bestie's own row leads to the scene and every other
// friend's is refused.
TEST_F(BestieEntryTest, APlayerWithABestieIsSentToHerOrRefused) {
  OpenEntry(FRIENDS);
  Receive(core::message::QUERY_BESTIE_INFO,
          {.bestie_info = core::BestieRecord{.index = Value(7),
                                             .first = ACCOUNT,
                                             .second = "002004",
                                             .player_info = core::BestiePartner{.account = "002004", .name = "小紫"}},
           .time = server.Now()});
  ui().CloseWindow(UI_MSGBOX);
  TapBestieButton("小青");
  EXPECT_EQ(TitledBox(host), Titled("提示", "您已经有闺蜜了，无须添加闺蜜！"));
  ui().CloseWindow(UI_MSGBOX);
  TapBestieButton("小紫");
  Wait({.seconds = 3});
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), core::BESTIE_SCENE);
  EXPECT_TRUE(Sent(core::action::BESTIE_APPLY.name).empty());
  // With a bestie the entry no longer opens: the player goes straight to her.
  ui().CloseOtherWindow();
  EXPECT_EQ(ui().OpenWindow(UI_BESTIE), Opening::Refused);
  EXPECT_FALSE(IsOpen(UI_BESTIE)) << "refused over the redirect";
  Wait({.seconds = 3});
  EXPECT_EQ(game().Get<Scene>().GetCurrentScene(), core::BESTIE_SCENE);
}

// Without friends the entry says so, and offers the list of players around.
TEST_F(BestieEntryTest, WithoutFriendsTheEntryOffersThePlayersAround) {
  OpenEntry({});
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(), "您暂时没有好友，可以尝试打开周围玩家列表，浏览照片，交一些新的朋友。");
  EXPECT_EQ(TextOf(UI_BESTIE, "TxtNoMsg"), "寂寞如雪，您现在还没有好友哦");
  EXPECT_TRUE(At(UI_BESTIE, "TxtNoMsg").IsVisible());
  EXPECT_TRUE(At(UI_BESTIE, "TbvFriendList").Cells().empty());
  Tap("打开列表");
  EXPECT_TRUE(IsOpen(UI_LBS));
  EXPECT_FALSE(IsOpen(UI_BESTIE));
}

// Each row under its tags: the player's face, rank, sex, name and level, the friendship's standing with its points
// towards the next one, when the friend was last seen, and the bestie button; the chosen row is lit.
TEST_F(BestieEntryTest, EachRowShowsTheFriendAndTheFriendshipsStanding) {
  OpenEntry(FRIENDS);
  const std::map<int, std::string> row{{1, "image/ui/common/frame_size_4_9sprite"},
                                       {2, "image/ui/player/base_pic_size_3"},
                                       {4, "image/ui/player/round_rank_1_size_3"},
                                       {6, "image/ui/player/player_rank_1_size_1"},
                                       {7, "image/ui/player/female_icon_size_2"},
                                       {8, " 小兰"},
                                       {9, "image/ui/player/lv_size_2"},
                                       {10, " 30"},
                                       {11, " 形影不离"},
                                       {12, "image/ui/friend/friendship_4"},
                                       {13, " 1999/2000"},
                                       {14, "image/ui/lbs/time_icon"},
                                       {15, " --"},
                                       {16, "image/ui/close_friend/bestie_btn 闺蜜"}};
  EXPECT_EQ(CellParts(At(UI_BESTIE, "TbvFriendList"), RowOf("小兰")), row);
  const std::tuple<const char*, const char*, const char*, const char*> standings[] = {
      {"小紫", " 情同姐妹", "image/ui/friend/friendship_5", " 2000/5000"},
      {"小白", " 意气相投", "image/ui/friend/friendship_2", " 100/300"}};
  for (const auto& [name, standing, picture, points] : standings) {
    const std::map<int, std::string> parts = CellParts(At(UI_BESTIE, "TbvFriendList"), RowOf(name));
    EXPECT_EQ(parts.at(11), standing) << name;
    EXPECT_EQ(parts.at(12), picture) << name;
    EXPECT_EQ(parts.at(13), points) << name;
  }
  EXPECT_EQ(CellParts(At(UI_BESTIE, "TbvFriendList"), 0).at(1), "image/ui/common/frame_size_4_hl_9sprite");
  Tap(Text("TbvFriendList/", RowOf("小兰")));
  EXPECT_EQ(CellParts(At(UI_BESTIE, "TbvFriendList"), 0).at(1), "image/ui/common/frame_size_4_9sprite");
  EXPECT_EQ(CellParts(At(UI_BESTIE, "TbvFriendList"), RowOf("小兰")).at(1), "image/ui/common/frame_size_4_hl_9sprite");
}

// A touch that the host reports past the last row, as after the list shrank beneath it, leaves the choice as it was.
TEST_F(BestieEntryTest, ATouchPastTheLastRowChangesNothing) {
  OpenEntry(FRIENDS);
  ASSERT_EQ(TextOf(UI_BESTIE, "TxtName"), "小红");
  for (const int row : {Count(FRIENDS), -1}) {
    ui().OnMessage({.message = host::HOST_MSG_TBV_CELL_TOUCHED,
                    .window = std::string(UI_BESTIE.name),
                    .control = "TbvFriendList",
                    .id = row});
    EXPECT_EQ(TextOf(UI_BESTIE, "TxtName"), "小红") << row;
    EXPECT_EQ(CellParts(At(UI_BESTIE, "TbvFriendList"), 0).at(1), "image/ui/common/frame_size_4_hl_9sprite") << row;
    // Nor does a row's portrait or bestie button reported there.
    const std::string shown = Screen();
    for (const int tag : {2, 16}) {
      ui().OnMessage({.message = host::HOST_MSG_TBV_CELL_BTN_TOUCHED,
                      .window = std::string(UI_BESTIE.name),
                      .control = "TbvFriendList",
                      .id = row,
                      .tag = tag});
      Settle();
      EXPECT_EQ(Screen(), shown) << row << " " << tag;
    }
  }
}

// A friend ended from her card while the entry is open leaves the list, and the stage when she stood on it; the
// rows left are drawn unlit, a touch where the last row was changes nothing, and another row can be chosen again.
// A friend's portrait shows under the loading mark until it is in, and then in her row; though no row is chosen by
// then, the first row is chosen again as it comes in.
TEST_F(BestieEntryTest, APortraitThatComesInIsDrawnInItsRow) {
  const std::vector<Friend> friends{
      {"200001", "小红", 3000, 30},
      {"200002", "小兰", 1999, 30, 0, {}, "https://pictures.perlan.test/album/200002-1-?.jpg"}};
  for (const Friend& one : friends) host.lobby().MakeFriends(ACCOUNT, one.account);
  host.web.ScriptOnce("/album/200002-1-", {.delay = 20});
  OpenEntry(friends);
  EXPECT_EQ(CellParts(At(UI_BESTIE, "TbvFriendList"), 1).at(3), "image/ui/common/network_connect_size_3");
  // The chosen friend ended from her card: no row is chosen when the portrait comes in.
  Tap("TbvFriendList/0/2");
  Settle();
  Tap("BtnDelFriend");
  Tap("确定");
  Settle();
  ui().CloseWindow(UI_LBSDETAILINFO);
  Settle();
  ASSERT_EQ(At(UI_BESTIE, "TbvFriendList").Cells().size(), 1u);
  EXPECT_TRUE(CellParts(At(UI_BESTIE, "TbvFriendList"), 0).contains(3));
  Wait({.seconds = 21});
  const std::map<int, std::string> loaded = CellParts(At(UI_BESTIE, "TbvFriendList"), 0);
  EXPECT_THAT(loaded.at(2), HasSubstr("/album/200002-1-"));
  EXPECT_FALSE(loaded.contains(3)) << "the loading mark goes";
  EXPECT_EQ(TextOf(UI_BESTIE, "TxtName"), "小兰");
  EXPECT_TRUE(At(UI_BESTIE, "AvtFriend").IsVisible());
}

// A portrait that fails keeps the default under the loading mark and leaves the chosen friend on the stage; her row
// asks for it again the next time it is drawn, and then it comes in.
TEST_F(BestieEntryTest, AFailedPortraitIsAskedForAgainWhenItsRowIsDrawn) {
  const std::vector<Friend> friends{
      {"200001", "小红", 3000, 30},
      {"200002", "小兰", 1999, 30, 0, {}, "https://pictures.perlan.test/album/200002-1-?.jpg"}};
  const auto asked = [this] {
    return std::ranges::count_if(host.web.requested,
                                 [](const std::string& url) { return HasText(url, "/album/200002-1-"); });
  };
  host.web.ScriptOnce("/album/200002-1-", {.status = 404, .delay = 5});
  OpenEntry(friends);
  Tap("TbvFriendList/1");
  ASSERT_EQ(TextOf(UI_BESTIE, "TxtName"), "小兰");
  Wait({.seconds = 6});
  EXPECT_EQ(TextOf(UI_BESTIE, "TxtName"), "小兰") << "a portrait that failed chooses no row";
  std::map<int, std::string> row = CellParts(At(UI_BESTIE, "TbvFriendList"), 1);
  EXPECT_THAT(row.at(2), Not(HasSubstr("/album/")));
  EXPECT_TRUE(row.contains(3));
  EXPECT_EQ(asked(), 1);

  Tap("TbvFriendList/0");
  Settle();
  EXPECT_EQ(asked(), 2);
  row = CellParts(At(UI_BESTIE, "TbvFriendList"), 1);
  EXPECT_THAT(row.at(2), HasSubstr("/album/200002-1-"));
  EXPECT_FALSE(row.contains(3));
}

TEST_F(BestieEntryTest, AFriendEndedFromHerCardLeavesTheListAndTheStage) {
  const std::vector<Friend> friends{{"200001", "小红", 3000, 30}, {"200002", "小兰", 1999, 30}};
  for (const Friend& one : friends) host.lobby().MakeFriends(ACCOUNT, one.account);
  OpenEntry(friends);
  ASSERT_EQ(TextOf(UI_BESTIE, "TxtName"), "小红");
  // Her card is opened from her row, and the friendship ended there.
  Tap("TbvFriendList/0/2");
  Settle();
  ASSERT_TRUE(IsOpen(UI_LBSDETAILINFO));
  Tap("BtnDelFriend");
  Tap("确定");
  Settle();
  // Following her afterwards, on the same card, finds no row of hers to take away.
  Tap("BtnFollow");
  Settle();
  ASSERT_EQ(BoxText(), "关注成功");
  Tap("确定");
  ui().CloseWindow(UI_LBSDETAILINFO);
  Settle();
  ASSERT_EQ(At(UI_BESTIE, "TbvFriendList").Cells().size(), 1u);
  EXPECT_EQ(RowOf("小兰"), 0);
  EXPECT_EQ(TextOf(UI_BESTIE, "TxtName"), "");
  EXPECT_FALSE(At(UI_BESTIE, "TxtName").IsVisible());
  EXPECT_EQ(CellParts(At(UI_BESTIE, "TbvFriendList"), 0).at(1), "image/ui/common/frame_size_4_9sprite");
  ui().OnMessage({.message = host::HOST_MSG_TBV_CELL_TOUCHED,
                  .window = std::string(UI_BESTIE.name),
                  .control = "TbvFriendList",
                  .id = 1});
  EXPECT_FALSE(At(UI_BESTIE, "TxtName").IsVisible());
  Tap("TbvFriendList/0");
  EXPECT_EQ(TextOf(UI_BESTIE, "TxtName"), "小兰");
  EXPECT_EQ(CellParts(At(UI_BESTIE, "TbvFriendList"), 0).at(1), "image/ui/common/frame_size_4_hl_9sprite");

  // A friend who is only followed on her card stays in the list, and on the stage.
  Tap("TbvFriendList/0/2");
  Settle();
  Tap("BtnFollow");
  Settle();
  ASSERT_EQ(BoxText(), "关注成功");
  Tap("确定");
  ui().CloseWindow(UI_LBSDETAILINFO);
  Settle();
  ASSERT_EQ(At(UI_BESTIE, "TbvFriendList").Cells().size(), 1u);
  EXPECT_EQ(TextOf(UI_BESTIE, "TxtName"), "小兰");
}

// Closed and opened again, the entry asks the server afresh: a friend gone from its answer is gone from the rows, and
// the first of the new list stands on the stage, whoever was chosen before.
TEST_F(BestieEntryTest, OpenedAgainTheEntryShowsTheServersNewList) {
  OpenEntry(FRIENDS);
  Tap(Text("TbvFriendList/", RowOf("小兰")));
  ASSERT_EQ(TextOf(UI_BESTIE, "TxtName"), "小兰");
  Tap("BtnClose");
  ASSERT_FALSE(IsOpen(UI_BESTIE));
  // Until the new list comes, the entry waits for it rather than showing the last one.
  bool asked = false;
  server.On(core::action::QUERY_BESTIE_LIST, [&asked] { asked = true; });
  Open(UI_BESTIE);
  ASSERT_TRUE(IsOpen(UI_BESTIE));
  ASSERT_TRUE(asked);
  EXPECT_TRUE(At(UI_BESTIE, "ImgLoading").IsVisible());
  EXPECT_THAT(At(UI_BESTIE, "TbvFriendList").Cells(), testing::IsEmpty());
  core::BestieCandidates answer;
  for (const Friend& one : FRIENDS) {
    if (one.name == "小红") continue;
    answer.player_info[one.account] = {.name = one.name, .level = one.level, .vip = one.vip};
    answer.list.push_back({.account = one.account, .bestie_account = one.bestie});
  }
  server.Send(core::message::QUERY_BESTIE_LIST, answer);
  Settle();
  EXPECT_FALSE(At(UI_BESTIE, "ImgLoading").IsVisible());
  const std::vector<std::string> rows = At(UI_BESTIE, "TbvFriendList").Cells();
  ASSERT_EQ(rows.size(), FRIENDS.size() - 1);
  EXPECT_THAT(rows, testing::Each(testing::Not(HasSubstr("小红"))));
  EXPECT_EQ(RowOf("小兰"), 2);
  EXPECT_THAT(rows[0], HasSubstr(TextOf(UI_BESTIE, "TxtName")));
  EXPECT_NE(TextOf(UI_BESTIE, "TxtName"), "小兰");
  EXPECT_EQ(CellParts(At(UI_BESTIE, "TbvFriendList"), 0).at(1), "image/ui/common/frame_size_4_hl_9sprite");
}

// The rules: five paragraphs, a blank line between each two.
TEST_F(BestieEntryTest, TheGuideTellsTheRules) {
  OpenEntry(FRIENDS);
  Tap("BtnGuide");
  ASSERT_TRUE(IsOpen(UI_LESSONRULE));
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "闺蜜系统");
  EXPECT_EQ(At(UI_LESSONRULE, "TbvContent").Layer(0, 1).Words(),
            "想拥有一个专属于你的闺蜜吗？在学院里找到那个可以一起聊天、八卦、分享小秘密的她吧！\n \n"
            "闺蜜系统是你们两个人的秘密花园，你们可以一起种下一棵小树，用心照料，让友谊和小树一起茁壮成长。\n \n"
            "成为闺蜜后还可以换上闺蜜装扮，拥有属于你们的小家，和一本装满回忆的相册。\n \n"
            "玩家A与玩家B的亲密度达到2000后，A可以向B发送闺蜜请求，B同意后即可建立闺蜜关系。\n \n"
            "学姐提醒：闺蜜都是有点小霸道的哦，每位玩家只能与一位好友建立闺蜜关系。");
}

}  // namespace
}  // namespace perlan::client
