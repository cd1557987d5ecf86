// The bestie entry: the friends by friendship, the chosen one on the stage, and the checks before an application.
#include "client/bestie/bestie.h"
#include "client/bestie/windows.h"
#include "client/gift/windows.h"
#include "client/item/exchange_window.h"
#include "client/lbs/windows.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "core/bestie/constants.h"
#include "core/bestie/protocol.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::HasSubstr;

struct Friend {
  std::string account;
  std::string name;
  Number points;
  int level;
  int vip = 0;
  std::optional<std::string> bestie;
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
        answer.player_info[one.account] = {.name = one.name, .level = one.level, .vip = one.vip};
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
  EXPECT_EQ(BoxText(), "您已经有闺蜜了，无须添加闺蜜！");
  ui().CloseWindow(UI_MSGBOX);
  TapBestieButton("小紫");
  Wait({.seconds = 3});
  EXPECT_EQ(game().scene.GetCurrentScene(), core::BESTIE_SCENE);
  EXPECT_TRUE(Sent(core::action::BESTIE_APPLY.name).empty());
}

// Without friends the entry says so, and offers the list of players around.
TEST_F(BestieEntryTest, WithoutFriendsTheEntryOffersThePlayersAround) {
  OpenEntry({});
  EXPECT_EQ(BoxText(), "您暂时没有好友，可以尝试打开周围玩家列表，浏览照片，交一些新的朋友。");
  EXPECT_EQ(TextOf(UI_BESTIE, "TxtNoMsg"), "寂寞如雪，您现在还没有好友哦");
  EXPECT_TRUE(At(UI_BESTIE, "TxtNoMsg").IsVisible());
  EXPECT_TRUE(At(UI_BESTIE, "TbvFriendList").Cells().empty());
  Tap("打开列表");
  EXPECT_TRUE(IsOpen(UI_LBS));
  EXPECT_FALSE(IsOpen(UI_BESTIE));
}

}  // namespace
}  // namespace perlan::client
