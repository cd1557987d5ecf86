#include "client/chat/windows.h"
#include "client/gift/gift.h"
#include "client/item/windows.h"
#include "client/lbs/windows.h"
#include "client/login/login.h"
#include "client/msg/msg.h"
#include "client/msg/windows.h"
#include "client/relation/relation.h"
#include "client/relation/windows.h"
#include "client/reward/windows.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/dress/protocol.h"
#include "core/me/me.h"
#include "core/relation/protocol.h"
#include "standin/host/control.h"
#include "standin/server/population.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr char KEEN[] = "200001";    // 林小鹿, fame 5200
constexpr char SPORTY[] = "200002";  // 街角的阿杰, fame 31000
constexpr char PROUD[] = "200003";   // 闪耀的前辈
constexpr char STARRY[] = "200005";  // 夜空%s旅人, fame 120000
constexpr char GONE[] = "29999999";  // a role deleted since

// A card that only remembers how it was opened, so that a test can play the changes made on it.
class CardStub final : public Window {
 public:
  using Window::Window;
  void OnOpen(const LbsDetailInfoArgs& args) { opened.push_back(args); }
  static inline std::vector<LbsDetailInfoArgs> opened;
};

class FriendScreen : public Journey {
 protected:
  using Journey::Journey;
  FriendScreen() = default;

  // The two population members who are friends of the sample role become friends of this player.
  void Enter(std::string_view changes = "{}") {
    host.population().Befriend("veteran", ACCOUNT);
    Login(Patched(RichSave(), Json(changes)));
  }
  void OpenFriends(std::optional<FriendPickerOption> option = {}) { Open(UI_FRIEND, std::move(option)); }
  std::vector<std::string> Rows(std::string_view list = "TbvFriendList") const {
    return At(UI_FRIEND, list).Cells(true);
  }
  std::string Row(int row, std::string_view list = "TbvFriendList") const { return Rows(list).at(row); }
  bool Shows(std::string_view control) const { return At(UI_FRIEND, control).IsVisible(); }
  std::string NoMsg() const { return Shows("TxtNoMsg") ? TextOf(UI_FRIEND, "TxtNoMsg") : ""; }
  // Before the login.
  void StubCard() {
    CardStub::opened.clear();
    files.Override("/client/ui/lbsdetailinfo.json", "[]");
    Start();
    ui().AddClass<CardStub>(UI_LBSDETAILINFO);
  }
};

TEST_F(FriendScreen, FriendsShowByFameWithTheirPointsAgainstTheNextLevel) {
  Enter(R"({"relation": {"friendship": [{"account": "200001", "point": 120}]}})");
  OpenFriends();
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_THAT(Row(0), HasSubstr("街角的阿杰"));
  EXPECT_THAT(Row(0), HasSubstr("0/100"));
  EXPECT_THAT(Row(1), HasSubstr("林小鹿"));
  EXPECT_THAT(Row(1), HasSubstr("image/ui/friend/friendship_2 120/300"));
  EXPECT_THAT(Row(1), HasSubstr("意气相投"));
  // The first row is selected and stands on the stage, with the chat button on every row.
  EXPECT_EQ(TextOf(UI_FRIEND, "TxtName"), "街角的阿杰");
  EXPECT_TRUE(Shows("AvtFriend"));
  EXPECT_TRUE(Shows("BtnRemark"));
  EXPECT_THAT(Row(1), HasSubstr("image/ui/chat/chat_btn"));
  // Each row's frames, the selected one lit.
  const standin::Control& list = At(UI_FRIEND, "TbvFriendList");
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(list.Layer(row, 3).Picture(),
              row == 0 ? "image/ui/lbs/friend_row_bg_hl_9sprite" : "image/ui/lbs/friend_row_bg_9sprite")
        << row;
    EXPECT_EQ(list.Layer(row, 7).Picture(), "image/ui/lbs/name_frame_9sprite") << row;
    EXPECT_EQ(list.Layer(row, 10).Picture(), "image/ui/lbs/level_frame_9sprite") << row;
    EXPECT_EQ(list.Layer(row, 11).Picture(), "image/ui/player/lv_size_2") << row;
    EXPECT_EQ(list.Layer(row, 13).Picture(), "image/ui/lbs/friendship_frame_9sprite") << row;
    EXPECT_EQ(list.Layer(row, 16).Picture(), "image/ui/lbs/time_icon") << row;
  }
  Tap("TbvFriendList/1");
  EXPECT_EQ(TextOf(UI_FRIEND, "TxtName"), "林小鹿");
  EXPECT_EQ(list.Layer(0, 3).Picture(), "image/ui/lbs/friend_row_bg_9sprite");
  EXPECT_EQ(list.Layer(1, 3).Picture(), "image/ui/lbs/friend_row_bg_hl_9sprite");
  // The portraits came in, each drawn from its own address.
  EXPECT_THAT(Row(1), Not(HasSubstr("base_pic_size_1")));
  EXPECT_THAT(Row(1), Not(HasSubstr("network_connect")));
  // Closed and opened again, the stage stands empty until the list has come back.
  ui().CloseWindow(UI_FRIEND);
  server.DelayOnce("friend_list", 2);
  OpenFriends();
  EXPECT_FALSE(Shows("AvtFriend"));
  EXPECT_EQ(TextOf(UI_FRIEND, "TxtName"), "");
  EXPECT_EQ(At(UI_FRIEND, "AvtFriend").Content(), "");
  Wait({.seconds = 3});
  EXPECT_EQ(TextOf(UI_FRIEND, "TxtName"), "街角的阿杰");
  EXPECT_TRUE(Shows("AvtFriend"));
  // A row's chat button opens the chat with that friend, and selects her row.
  Tap("TbvFriendList/1/18");
  ASSERT_TRUE(IsOpen(UI_MESSAGECHAT));
  EXPECT_EQ(TextOf(UI_FRIEND, "TxtName"), "林小鹿");
  EXPECT_EQ(At(UI_FRIEND, "TbvFriendList").Layer(1, 3).Picture(), "image/ui/lbs/friend_row_bg_hl_9sprite");
}

// Each friend's portrait comes into her own row as its download ends, with no touch: the row that is not selected too.
// Each row wears its friend's rank ring, the photo frame she wears over it, if any, and her rank's badge.
// Giving a gift of a limited share, a friend who has had her share shows a grey button, the others theirs as usual.
TEST_F(FriendScreen, AFriendWhoHasHadHerShareOfAGiftShowsAGreyButton) {
  constexpr char OPEN[] = "image/ui/common/btn_size_4_9sprite";
  constexpr char GREY[] = "image/ui/common/btn_size_4_disable_9sprite";
  // Cotton, one a friend.
  std::string stuffs = *files.GetSetting("/common/item/stuff_item.csv");
  const std::string cotton = "1,1,棉布,柔软的基础布料。,item_1,,10,,50,,1,1,,,,1,10,5";
  ASSERT_NE(stuffs.find(cotton), std::string::npos);
  stuffs.replace(stuffs.find(cotton), cotton.size(), "1,1,棉布,柔软的基础布料。,item_1,,10,,50,,1,1,,,,1,1,5");
  files.Override("/common/item/stuff_item.csv", stuffs);
  Enter(R"({"item": {"inventory": [{"id": 1, "count": 2}]}})");
  Open(UI_ITEM);
  Tap("GrdItems/0");
  Tap("BtnFunc");
  ASSERT_TRUE(IsOpen(UI_FRIEND));
  constexpr int BUTTON = 18;  // the row's button
  const auto button = [this](int row) { return At(UI_FRIEND, "TbvFriendList").Layer(row, BUTTON).Picture(); };
  EXPECT_EQ(button(0), OPEN);
  Tap("TbvFriendList/0/18");
  Tap("确定");
  CloseBox();
  ASSERT_TRUE(IsOpen(UI_FRIEND));
  EXPECT_EQ(button(0), GREY);
  EXPECT_EQ(button(1), OPEN);
}

TEST_F(FriendScreen, EachRowWearsItsFriendsRingFrameAndBadge) {
  host.lobby().MakeFriends(PROUD, ACCOUNT);
  Enter();
  OpenFriends();
  ASSERT_EQ(Rows().size(), 3u);
  ASSERT_THAT(Row(0), HasSubstr("闪耀的前辈"));
  const standin::Control& list = At(UI_FRIEND, "TbvFriendList");
  EXPECT_EQ(list.Layer(0, 4).Picture(), "image/ui/player/round_rank_37_size_1");
  EXPECT_EQ(list.Layer(0, 5).Picture(), "frame_plain_size_1");
  EXPECT_EQ(list.Layer(0, 6).Picture(), "image/ui/player/player_rank_37_size_1");
  EXPECT_EQ(list.Layer(1, 4).Picture(), "image/ui/player/round_rank_12_size_1");
  EXPECT_FALSE(list.Layer(1, 5).object) << "no frame worn";
  EXPECT_EQ(list.Layer(1, 6).Picture(), "image/ui/player/player_rank_12_size_1");
}

TEST_F(FriendScreen, EachPortraitComesIntoItsOwnFriendsRow) {
  Enter();
  OpenFriends();
  Settle();
  ASSERT_EQ(Rows().size(), 2u);
  for (const auto& [row, account, name] : {std::tuple{0, SPORTY, "街角的阿杰"}, {1, KEEN, "林小鹿"}}) {
    EXPECT_THAT(Row(row), HasSubstr(name));
    EXPECT_THAT(Row(row), HasSubstr(Text("/album/", account, "-1-?imageMogr"))) << row;
    EXPECT_THAT(Row(row), Not(HasSubstr("base_pic_size_1"))) << row;
    EXPECT_THAT(Row(row), Not(HasSubstr("network_connect"))) << row;
  }
}

// A portrait that comes in late leaves the row that the player chose selected: it doesn't take the stage back to the
// first row.
TEST_F(FriendScreen, APortraitThatComesInLateKeepsTheChosenRow) {
  host.web.ScriptOnce(Text("/album/", SPORTY, "-1-"), {.delay = 20});
  Enter();
  OpenFriends();
  ASSERT_EQ(Rows().size(), 2u);
  Tap("TbvFriendList/1");
  ASSERT_EQ(TextOf(UI_FRIEND, "TxtName"), "林小鹿");
  Wait({.seconds = 25});
  ASSERT_THAT(Row(0), HasSubstr(Text("/album/", SPORTY, "-1-")));
  EXPECT_EQ(TextOf(UI_FRIEND, "TxtName"), "林小鹿");
  const standin::Control& list = At(UI_FRIEND, "TbvFriendList");
  EXPECT_EQ(list.Layer(0, 3).Picture(), "image/ui/lbs/friend_row_bg_9sprite");
  EXPECT_EQ(list.Layer(1, 3).Picture(), "image/ui/lbs/friend_row_bg_hl_9sprite");
}

// Portraits still on their way when the card takes a row away: one lands in its own player's row, which has moved up,
// and one whose player went lands nowhere. The portrait that came first had the rows found by their players; with the
// whole crowd followed, the list is long enough for that to be a real index.
TEST_F(FriendScreen, APortraitThatComesInAfterARowWentLandsInItsOwnPlayersRow) {
  StubCard();
  std::string follows;
  for (const standin::PlayerFace& face : host.population().faces()) {
    follows += Text(follows.empty() ? "" : ", ", "\"", face.account, "\"");
  }
  Enter(Text(R"({"relation": {"follow": [)", follows, "]}}"));
  host.web.ScriptOnce("/album/200005-1-", {.delay = 20});
  host.web.ScriptOnce("/album/200004-1-", {.delay = 20});
  OpenFriends();
  Tap("BtnFollow");
  Settle();
  const size_t count = host.population().faces().size();
  ASSERT_EQ(Rows("TbvFollowList").size(), count);
  EXPECT_THAT(Row(0, "TbvFollowList"), AllOf(HasSubstr("闪耀的前辈"), HasSubstr(Text("/album/", PROUD, "-1-"))));
  EXPECT_THAT(Row(2, "TbvFollowList"), AllOf(HasSubstr("夜空%s旅人"), HasSubstr("network_connect")));
  EXPECT_THAT(Row(count - 1, "TbvFollowList"), AllOf(HasSubstr("糖果#r少女"), HasSubstr("network_connect")));
  Tap("TbvFollowList/2/1");
  ASSERT_TRUE(game().Get<Relation>().Unfollow(STARRY));
  CardStub::opened.back().fnChange();
  ui().CloseWindow(UI_LBSDETAILINFO);
  Tap("TbvFollowList/0");
  Wait({.seconds = 21});
  const std::vector<std::string> rows = Rows("TbvFollowList");
  ASSERT_EQ(rows.size(), count - 1);
  EXPECT_THAT(rows.back(),
              AllOf(HasSubstr("糖果#r少女"), HasSubstr("/album/200004-1-"), Not(HasSubstr("network_connect"))));
  for (const std::string& row : rows) EXPECT_THAT(row, Not(HasSubstr(Text("/album/", STARRY))));
}

TEST_F(FriendScreen, WithNobodyEachPageSaysSoAndOnlyTheFriendsAreAskedFor) {
  Login();
  OpenFriends();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(BoxText(), "您暂时没有好友，可以尝试打开周围玩家列表，浏览照片，交一些新的朋友。");
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_LBS));
  EXPECT_EQ(NoMsg(), "寂寞如雪，您现在还没有好友哦");
  // The friends and the follows lie on the page with the stage, the black list on the plain one.
  const auto backgrounds = [this] { return std::pair(Shows("ImgPageFdBg"), Shows("ImgPageBg")); };
  EXPECT_EQ(backgrounds(), std::pair(true, false));
  Tap("BtnFollow");
  EXPECT_EQ(NoMsg(), "在意的人还没出现");
  EXPECT_EQ(backgrounds(), std::pair(true, false));
  Tap("BtnBlack");
  EXPECT_EQ(NoMsg(), "讨厌的人还没出现");
  EXPECT_EQ(backgrounds(), std::pair(false, true));
  EXPECT_TRUE(Sent("follow_list").empty());
  EXPECT_TRUE(Sent("black_list").empty());
  Tap("BtnFriend");
  EXPECT_EQ(NoMsg(), "寂寞如雪，您现在还没有好友哦");
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "the list of this opening is built already";

  // The box leads to the search for players.
  ui().CloseWindow(UI_FRIEND);
  OpenFriends();
  Tap("打开列表");
  EXPECT_FALSE(IsOpen(UI_FRIEND));
  EXPECT_TRUE(IsOpen(UI_LBS));
}

// A layout that offers a page beyond the screen's four turns to nothing: the friends stay as they were shown.
TEST_F(FriendScreen, APageBeyondTheScreensOwnLeavesTheShownPage) {
  files.Override("/client/ui/friend.json", R"([
    ["PageFriend",
      ["好友", "TbvFriendList", "-ImgLoading1"], ["关注", "TbvFollowList", "-ImgLoading2"],
      ["黑名单", "TbvBlackList", "-ImgLoading3"], ["霓夏好友", "TbvChannelList", "-ImgLoading4"], ["更多", "TbvMore"]],
    "BtnFriend 好友", "BtnFollow 关注", "BtnBlack 黑名单", "BtnChannel 霓夏好友",
    "-ImgPageFdBg", "-ImgPageBg", "-TxtNoMsg", "-BtnRemark 备注", "-BtnBatch 编辑", "-BtnDelfd 批量删除", "-BtnCancel 取消",
    "TxtBatchTips", "-ImgLight", "-ImgNameBase", "-TxtName", "-ImgVip", "-ImgStep", "-AvtFriend", "-ImgCucoloris",
    "BtnClose 关闭"])");
  Enter();
  OpenFriends();
  const std::vector<std::string> friends = Rows();
  ASSERT_EQ(friends.size(), 2u);
  Tap("PageFriend/4");
  EXPECT_EQ(Rows(), friends);
  EXPECT_EQ(TextOf(UI_FRIEND, "TxtName"), "街角的阿杰");
  EXPECT_EQ(std::pair(Shows("ImgPageFdBg"), Shows("ImgPageBg")), std::pair(true, false));
  Tap("BtnFollow");
  EXPECT_EQ(NoMsg(), "在意的人还没出现");
}

// Leaving the follows page before its answer drops the wait: coming back at once tells of no follows, and the answer
// that arrives then builds nothing on this opening.
TEST_F(FriendScreen, LeavingThePageBeforeTheAnswerDropsTheWait) {
  Enter(R"({"relation": {"follow": ["200001"]}})");
  server.On(core::action::FOLLOW_LIST, [](const auto&) {});
  OpenFriends();
  Tap("BtnFollow");
  EXPECT_TRUE(Shows("ImgLoading2"));
  Tap("BtnFriend");
  Tap("BtnFollow");
  EXPECT_EQ(NoMsg(), "在意的人还没出现");
  EXPECT_EQ(Sent("follow_list").size(), 1u);
  Receive(core::message::FOLLOW_LIST, {{.account = KEEN, .name = "林小鹿"}});
  EXPECT_TRUE(Rows("TbvFollowList").empty());
  EXPECT_EQ(NoMsg(), "在意的人还没出现");
}

TEST_F(FriendScreen, TheBlackListDropsDeletedRolesAndLetsOneGo) {
  Enter(R"({"relation": {"black": ["200003", "29999999", "200005"]}})");
  OpenFriends();
  Tap("BtnBlack");
  ASSERT_EQ(Rows("TbvBlackList").size(), 2u);
  EXPECT_THAT(Row(0, "TbvBlackList"), HasSubstr("闪耀的前辈"));
  EXPECT_EQ(Row(1, "TbvBlackList"),
            "image/ui/lbs/friend_row_bg_9sprite image/ui/lbs/name_frame_9sprite 夜空%s旅人 "
            "image/ui/player/male_icon_size_2 image/ui/common/btn_size_4_9sprite 查看资料 "
            "image/ui/common/btn_size_4_9sprite 解除拉黑");
  EXPECT_FALSE(Shows("BtnRemark")) << "a remark is for friends";
  EXPECT_THAT(Row(1, "TbvBlackList"), HasSubstr("夜空%s旅人"));
  EXPECT_EQ(Sent("del_black"), List{Value(GONE)});
  EXPECT_FALSE(core().Get<core::Me>().GetBlackList(GONE));

  Tap("TbvBlackList/1/6");
  EXPECT_EQ(BoxText(), "是否将该玩家移出黑名单？");
  Tap("确定");
  EXPECT_FALSE(core().Get<core::Me>().GetBlackList(STARRY));
  ASSERT_EQ(Rows("TbvBlackList").size(), 1u);
  EXPECT_THAT(Row(0, "TbvBlackList"), HasSubstr("闪耀的前辈"));
}

// The black list page waits for the server's answer, frame after frame, and lays out its rows when it comes.
TEST_F(FriendScreen, TheBlackListPageWaitsForItsAnswer) {
  Enter(R"({"relation": {"black": ["200003", "200005"]}})");
  server.DelayOnce("black_list", 2);
  OpenFriends();
  Tap("BtnBlack");
  Wait({.seconds = 1});
  EXPECT_TRUE(Shows("ImgLoading3"));
  EXPECT_TRUE(Rows("TbvBlackList").empty());
  EXPECT_EQ(NoMsg(), "");
  Wait({.seconds = 2});
  EXPECT_FALSE(Shows("ImgLoading3"));
  ASSERT_EQ(Rows("TbvBlackList").size(), 2u);
  EXPECT_THAT(Row(0, "TbvBlackList"), HasSubstr("闪耀的前辈"));
  EXPECT_THAT(Row(1, "TbvBlackList"), HasSubstr("夜空%s旅人"));
  EXPECT_EQ(Sent("black_list").size(), 1u);
}

TEST_F(FriendScreen, FollowsAreUnfollowedOneByOneOrInABatch) {
  Enter(R"({"relation": {"follow": ["200001", "29999999", "200005", "200003"]}})");
  OpenFriends();
  Tap("BtnFollow");
  ASSERT_EQ(Rows("TbvFollowList").size(), 3u);
  EXPECT_FALSE(Shows("ImgLoading2")) << "the list is in";
  EXPECT_THAT(Row(0, "TbvFollowList"), HasSubstr("闪耀的前辈"));
  EXPECT_THAT(Row(1, "TbvFollowList"), HasSubstr("夜空%s旅人 "));
  EXPECT_EQ(Sent("unfollow"), List{Value(GONE)}) << "the server no longer knows that role";
  EXPECT_FALSE(Shows("BtnRemark")) << "a remark is for friends";

  Tap("TbvFollowList/0/18");
  EXPECT_EQ(BoxText(), "你是否要取消对此玩家的关注？");
  Tap("确定");
  EXPECT_FALSE(core().Get<core::Me>().GetFollowList(PROUD));
  ASSERT_EQ(Rows("TbvFollowList").size(), 2u);

  EXPECT_EQ(TextOf(UI_FRIEND, "TxtBatchTips"), "点击编辑可以批量取消对玩家的关注");
  Tap("BtnBatch");
  EXPECT_EQ(TextOf(UI_FRIEND, "BtnDelfd"), "批量取关");
  Tap("BtnDelfd");
  EXPECT_EQ(BoxText(), "当前没有选中任何一个玩家，无法操作！");
  Tap("确定");
  Tap("TbvFollowList/1/20");
  EXPECT_THAT(Row(1, "TbvFollowList"), HasSubstr("task_complete_label"));
  Tap("BtnDelfd");
  EXPECT_EQ(BoxText(), "你确定取消对选择的1位玩家的关注吗？");
  Tap("确定");
  EXPECT_FALSE(core().Get<core::Me>().GetFollowList(KEEN));
  EXPECT_TRUE(core().Get<core::Me>().GetFollowList(STARRY));
  ASSERT_EQ(Rows("TbvFollowList").size(), 1u);
  EXPECT_TRUE(Shows("BtnDelfd")) << "batch mode stays on";
  EXPECT_THAT(Row(0, "TbvFollowList"), Not(HasSubstr("task_complete_label")));
}

// An unfollow on the card takes the row off the follows once the card is closed.
TEST_F(FriendScreen, AnUnfollowOnTheCardTakesTheRowOffTheFollows) {
  Enter(R"({"relation": {"follow": ["200001", "200005", "200003"]}})");
  OpenFriends();
  Tap("BtnFollow");
  ASSERT_EQ(Rows("TbvFollowList").size(), 3u);
  EXPECT_THAT(Row(0, "TbvFollowList"), HasSubstr("闪耀的前辈"));
  Tap("TbvFollowList/0/1");
  ASSERT_TRUE(IsOpen(UI_LBSDETAILINFO));
  Tap("BtnUnFollow");
  EXPECT_EQ(BoxText(), "你是否要取消对此玩家的关注？");
  Tap("确定");
  EXPECT_FALSE(core().Get<core::Me>().GetFollowList(PROUD));
  ui().CloseWindow(UI_LBSDETAILINFO);
  Settle();
  ASSERT_EQ(Rows("TbvFollowList").size(), 2u);
  EXPECT_THAT(Row(0, "TbvFollowList"), Not(HasSubstr("闪耀的前辈")));
}

// Ticks belong to players, not to row numbers: a row that the card takes away leaves the others' ticks alone.
TEST_F(FriendScreen, ARowThatTheCardRemovesLeavesTheTicksOfTheOthers) {
  StubCard();
  Enter();
  OpenFriends();
  EXPECT_EQ(TextOf(UI_FRIEND, "TxtBatchTips"), "点击编辑可以批量删除您的好友");
  Tap("BtnBatch");
  EXPECT_EQ(TextOf(UI_FRIEND, "BtnDelfd"), "批量删除");
  Tap("TbvFriendList/1/20");
  Tap("BtnCancel");
  Tap("BtnBatch");
  EXPECT_THAT(Row(1), Not(HasSubstr("task_complete_label"))) << "cancelling drops the ticks";
  Tap("TbvFriendList/1/20");
  EXPECT_THAT(Row(1), HasSubstr("林小鹿 "));
  EXPECT_THAT(Row(1), HasSubstr("task_complete_label"));

  // 街角的阿杰 is unfriended on the card.
  Tap("TbvFriendList/0/1");
  ASSERT_EQ(CardStub::opened.size(), 1u);
  EXPECT_EQ(CardStub::opened[0].sAccount, SPORTY);
  // A change that leaves the friendship, such as a follow, keeps the row.
  CardStub::opened[0].fnChange();
  EXPECT_EQ(Rows().size(), 2u);
  game().Get<Relation>().DirectDelFriend(SPORTY);
  CardStub::opened[0].fnChange();
  ui().CloseWindow(UI_LBSDETAILINFO);
  Settle();
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_THAT(Row(0), HasSubstr("林小鹿 "));
  EXPECT_THAT(Row(0), HasSubstr("task_complete_label"));
  EXPECT_FALSE(Shows("AvtFriend")) << "the selected row went";
  EXPECT_EQ(TextOf(UI_FRIEND, "TxtName"), "");

  Tap("BtnDelfd");
  EXPECT_EQ(BoxText(), "你确定解除选择的1位好友关系吗？");
  Tap("确定");
  EXPECT_EQ(Sent("del_friend"), (List{Value(SPORTY), Value(KEEN)}));
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(game().Get<Relation>().GetFriendNum(), 0);
}

// The friends page draws its rows again when the card closes, so that a box given on the card shows in the
// friendship; the follows page's card has nothing to redraw, and an unfollow made meanwhile leaves its button idle.
TEST_F(FriendScreen, TheFriendsRowsFollowWhatTheCardChangedAndAGoneFollowAsksNothing) {
  StubCard();
  Enter(R"({"relation": {"follow": ["200003"]}})");
  OpenFriends();
  Tap("TbvFriendList/1/1");
  ASSERT_EQ(CardStub::opened.size(), 1u);
  ASSERT_TRUE(game().Get<Gift>().SendGift(KEEN, "林小鹿", 1));
  Settle();
  while (IsOpen(UI_MSGBOX)) Tap("确定");
  ASSERT_EQ(core().Get<core::Me>().GetFriendshipPoint(KEEN), 1);
  EXPECT_THAT(Row(1), HasSubstr(" 0/100"));
  ui().CloseWindow(UI_LBSDETAILINFO);
  CardStub::opened[0].fnClose();
  EXPECT_THAT(Row(1), HasSubstr(" 1/100"));

  Tap("BtnFollow");
  Tap("TbvFollowList/0/1");
  ASSERT_EQ(CardStub::opened.size(), 2u);
  EXPECT_FALSE(CardStub::opened[1].fnClose);
  ui().CloseWindow(UI_LBSDETAILINFO);
  ASSERT_TRUE(game().Get<Relation>().Unfollow(PROUD));
  Tap("TbvFollowList/0/18");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
}

// The remark shows in the list, the stand keeps the role's name, and a player who is no friend any more gets none.
TEST_F(FriendScreen, ARemarkNamesAFriendAndIsRefusedForAnyoneElse) {
  Enter();
  OpenFriends();
  Tap("BtnRemark");
  Tap("BtnInputName");
  Type("阿杰哥");
  Tap("BtnSure");
  EXPECT_EQ(BoxText(), "确定修改好友备注为 阿杰哥 吗？");
  Tap("确定");
  EXPECT_THAT(Row(0), HasSubstr("阿杰哥"));
  EXPECT_EQ(TextOf(UI_FRIEND, "TxtName"), "街角的阿杰");
  EXPECT_EQ(game().Get<Relation>().GetFriendRemark(SPORTY, "街角的阿杰"), "阿杰哥");

  // A remark confirmed after the friend screen has closed is still kept.
  Tap("BtnRemark");
  Tap("BtnInputName");
  Type("阿杰哥哥");
  ui().CloseWindow(UI_FRIEND);
  Tap("BtnSure");
  Tap("确定");
  EXPECT_EQ(game().Get<Relation>().GetFriendRemark(SPORTY, "街角的阿杰"), "阿杰哥哥");
  EXPECT_FALSE(IsOpen(UI_FRIEND));
  OpenFriends();
  EXPECT_THAT(Row(0), HasSubstr("阿杰哥哥"));

  // An empty remark gives the role's name back.
  Tap("BtnRemark");
  Tap("BtnInputName");
  Type("");
  Tap("BtnSure");
  Tap("确定");
  EXPECT_THAT(Row(0), HasSubstr("街角的阿杰"));

  Tap("BtnRemark");
  Tap("BtnInputName");
  Type("阿杰");
  Receive(core::message::SYNC_FRIEND, {.del = {SPORTY}});
  Tap("BtnSure");
  Tap("确定");
  EXPECT_EQ(BoxText(), "无法修改非好友的备注！");
  Tap("确定");
  EXPECT_EQ(game().Get<Relation>().GetFriendRemark(SPORTY, "街角的阿杰"), "街角的阿杰");
}

// Cotton may be given to a friend ten times: the picker keeps its rows, greys a friend who had them all, and still
// hands the press to the backpack, which says why.
TEST_F(FriendScreen, TheBackpackGivesAnItemToAFriendThroughThePicker) {
  Enter(R"({"item": {"inventory": [{"id": 1, "count": 12}]}})");
  Open(UI_ITEM);
  Tap("GrdItems/0");
  Tap("BtnFunc");
  ASSERT_TRUE(IsOpen(UI_FRIEND));
  for (const char* tab : {"BtnFollow", "BtnBlack", "BtnChannel", "BtnBatch"}) EXPECT_FALSE(Shows(tab)) << tab;
  EXPECT_THAT(Row(0), HasSubstr("btn_size_4_9sprite 赠送"));
  for (int given = 1; given <= 10; ++given) {
    Tap("TbvFriendList/0/18");
    ASSERT_EQ(BoxText(), "确定要赠送给“街角的阿杰”棉布吗？");
    Tap("确定");
    ASSERT_EQ(CloseBox(), "成功赠送给“街角的阿杰”棉布！");
  }
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(1), 2);
  EXPECT_EQ(FindOr(core().Get<core::Me>().GetSendCandyInfo(1), SPORTY), 10);
  EXPECT_THAT(Row(0), HasSubstr("btn_size_4_disable_9sprite 赠送"));
  EXPECT_THAT(Row(1), HasSubstr("btn_size_4_9sprite 赠送"));
  Tap("TbvFriendList/0/18");
  EXPECT_EQ(CloseBox(), "您已经送给“街角的阿杰”10份棉布啦！（同一个好友最多只能送10份棉布）");
  EXPECT_TRUE(IsOpen(UI_FRIEND));

  // The last two go to the other friend, and then the picker closes.
  for (int given = 1; given <= 2; ++given) {
    Tap("TbvFriendList/1/18");
    Tap("确定");
    CloseBox();
  }
  EXPECT_FALSE(IsOpen(UI_FRIEND));
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(1), 0);
}

TEST_F(FriendScreen, APickerCallbackThatGivesFalseClosesTheScreen) {
  Enter();
  std::vector<std::string> picked;
  OpenFriends(
      FriendPickerOption{.sLabel = "邀请",
                         .fnBtnCallback =
                             [&picked](const FriendEntry& entry) {
                               picked.push_back(entry.sAccount);
                               return picked.size() < 2;
                             },
                         .fnFilter = [](const FriendEntry& entry) { return entry.sAccount != PROUD; },
                         .fnCompare = [](const FriendEntry& a,
                                         const FriendEntry& b) { return a.sAccount == KEEN && b.sAccount != KEEN; }});
  EXPECT_THAT(Row(0), HasSubstr("林小鹿"));
  Tap("TbvFriendList/0/18");
  EXPECT_TRUE(IsOpen(UI_FRIEND));
  Tap("TbvFriendList/1/18");
  EXPECT_FALSE(IsOpen(UI_FRIEND));
  EXPECT_EQ(picked, (std::vector<std::string>{KEEN, SPORTY}));

  // The filter keeps only the friends it takes.
  OpenFriends(FriendPickerOption{.sLabel = "邀请",
                                 .fnFilter = [](const FriendEntry& entry) { return entry.sAccount != SPORTY; }});
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_THAT(Row(0), HasSubstr("林小鹿"));
  EXPECT_FALSE(Shows("TxtNoMsg"));
}

// The contest's vote lists friends by fame as ever; only its follows page puts the higher score first.
TEST_F(FriendScreen, TheContestVoteOrdersTheFollowsByTheirScores) {
  Enter(R"({"relation": {"follow": ["200001", "200002"]}})");
  const TimeStamp now = game().Now();
  Receive(core::message::DRESS_FRIEND, {.list = {{.account = KEEN, .score = 50, .score_time = now},
                                                 {.account = SPORTY, .score = 10, .score_time = now}}});
  ASSERT_TRUE(IsOpen(UI_FRIEND));
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_THAT(Row(0), HasSubstr("街角的阿杰"));
  EXPECT_THAT(Row(0), HasSubstr("总票数：10"));
  Tap("BtnFollow");
  ASSERT_EQ(Rows("TbvFollowList").size(), 2u);
  EXPECT_THAT(Row(0, "TbvFollowList"), HasSubstr("林小鹿"));
  EXPECT_THAT(Row(1, "TbvFollowList"), HasSubstr("街角的阿杰"));
}

// In the vote a friend who hasn't entered says so and is greyed, one who has stands in the contest outfit; on Sunday,
// when the contest is closed, every button says so. An entry of last week is no entry.
TEST_F(FriendScreen, TheContestVoteTellsWhoEnteredDrawsTheContestOutfitAndClosesOnSunday) {
  Enter();
  Receive(core::message::DRESS_INFO, {.info = core::DressContestRecord{}});
  Receive(core::message::DRESS_FRIEND,
          {.list = {{.account = KEEN, .score = 50, .score_time = game().Now(), .wearing = {190009}},
                    {.account = SPORTY, .score = 30, .score_time = Time::AddTime(game().Now(), {.days = -7})}}});
  ASSERT_TRUE(IsOpen(UI_FRIEND));
  EXPECT_THAT(Row(0), HasSubstr("街角的阿杰"));
  EXPECT_THAT(Row(0), HasSubstr("尚未参与比赛 image/ui/common/btn_size_4_disable_9sprite 投票"));
  EXPECT_THAT(Row(1), HasSubstr("总票数：50 image/ui/common/btn_size_4_9sprite 投票"));
  Tap("TbvFriendList/1");
  EXPECT_THAT(TextOf(UI_FRIEND, "AvtFriend"), HasSubstr("image/avatar/suit/suit_common_15"));
  Wait({.days = 6});
  Tap("TbvFriendList/0");
  EXPECT_THAT(Row(1), HasSubstr("总票数：50 image/ui/common/btn_size_4_disable_9sprite 投票结束"));
}

class ChannelFriends : public FriendScreen {
 protected:
  ChannelFriends() : FriendScreen({.now = START_TIME, .platform = "nixa"}) { host.app.device.sOemString = "nixa"; }

  // A login by the title screen would have chosen the zone.
  void Enter(std::string_view changes = "{}") {
    FriendScreen::Enter(changes);
    game().Get<client::Login>().SetZoneInfo({.zone = 1, .name = "星光大道"});
  }
};

// The invitation's reward is the player's once told: with the friend screen closed under the box and opened again, its
// "确定" still brings the reward.
TEST_F(ChannelFriends, TheInvitationsRewardComesAfterTheScreenHasClosed) {
  host.channel.friends.push_back({.sChannelUserId = "nixa-xiaoyu", .sName = "小雨和她的好朋友们", .nDistance = 1234});
  Enter();
  OpenFriends();
  Tap("BtnChannel");
  Tap("TbvChannelList/1/18");
  ASSERT_EQ(BoxText(), "您的邀请信息已成功发送给对方，请领取您的奖励");
  ui().CloseWindow(UI_FRIEND);
  OpenFriends();
  ui().CloseWindow(UI_FRIEND);
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
}

// The crowd's two channel users have roles in this zone: 林小鹿 is a friend already, 夜空%s旅人 can be asked. Two more
// have no role here.
TEST_F(ChannelFriends, AskAChannelUserWithARoleAndInviteTheOthersOnceADay) {
  host.channel.friends.push_back({.sChannelUserId = "nixa-xiaoyu", .sName = "小雨和她的好朋友们", .nDistance = 1234});
  host.channel.friends.push_back(
      {.sChannelUserId = "nixa-faraway", .sName = "远方", .tbZone = {{.zone = "perl2", .account = "200006"}}});
  Enter();
  OpenFriends();
  EXPECT_THAT(Row(1), HasSubstr("nixa_player_icon 林小鹿"));
  EXPECT_THAT(Row(0), HasSubstr("player/male_icon_size_2 街角的阿杰")) << "not the female icon";
  Tap("BtnChannel");
  ASSERT_EQ(Rows("TbvChannelList").size(), 3u);
  EXPECT_THAT(Row(0, "TbvChannelList"), HasSubstr("夜空%s旅人"));
  EXPECT_THAT(Row(0, "TbvChannelList"), HasSubstr("加为好友"));
  EXPECT_THAT(Row(1, "TbvChannelList"), HasSubstr("小雨和她的好朋 "));
  EXPECT_THAT(Row(1, "TbvChannelList"), HasSubstr("1.23km"));
  EXPECT_THAT(Row(1, "TbvChannelList"), HasSubstr("nixa_player_pic_base")) << "a user without a portrait";
  EXPECT_THAT(Row(2, "TbvChannelList"), HasSubstr("远方"));
  EXPECT_THAT(Row(2, "TbvChannelList"), HasSubstr("邀请加入"));
  // Each row's frames and icons, its name, its distance and, with no time given, "--" for when it was last about.
  const standin::Control& channel = At(UI_FRIEND, "TbvChannelList");
  EXPECT_EQ(channel.Layer(1, 1).Picture(), "image/ui/player/nixa_player_pic_base") << "in the portrait's place";
  EXPECT_FALSE(channel.Layer(1, 2).object) << "no loading mark without a portrait to load";
  EXPECT_EQ(channel.Layer(0, 3).Picture(), "image/ui/lbs/friend_row_bg_hl_9sprite") << "the selected row";
  EXPECT_EQ(channel.Layer(1, 3).Picture(), "image/ui/lbs/friend_row_bg_9sprite");
  EXPECT_EQ(channel.Layer(1, 4).Picture(), "image/ui/player/round_rank_1_size_1");
  EXPECT_EQ(channel.Layer(1, 6).Picture(), "image/ui/lbs/name_frame_9sprite");
  EXPECT_EQ(channel.Layer(1, 8).Words(), "小雨和她的好朋");
  EXPECT_EQ(channel.Layer(1, 12).Picture(), "image/ui/lbs/distance_frame_9sprite");
  EXPECT_EQ(channel.Layer(1, 13).Picture(), "image/ui/lbs/lbs_icon");
  EXPECT_EQ(channel.Layer(1, 14).Words(), "1.23km");
  EXPECT_EQ(channel.Layer(1, 15).Picture(), "image/ui/lbs/time_icon");
  EXPECT_EQ(channel.Layer(1, 16).Words(), "--");
  EXPECT_TRUE(Shows("ImgCucoloris"));
  EXPECT_FALSE(Shows("AvtFriend"));
  // A page with nobody to select leaves the stage empty: no silhouette, no figure, no remark.
  Tap("BtnBlack");
  EXPECT_EQ(NoMsg(), "讨厌的人还没出现");
  EXPECT_FALSE(Shows("ImgCucoloris"));
  EXPECT_FALSE(Shows("AvtFriend"));
  EXPECT_FALSE(Shows("BtnRemark"));
  Tap("BtnChannel");
  EXPECT_TRUE(Shows("ImgCucoloris"));

  Tap("TbvChannelList/0/17");
  EXPECT_EQ(CloseBox(), "好友申请已发送！");
  const Number energy = base().nEnergy;
  Tap("TbvChannelList/1/18");
  EXPECT_EQ(BoxText(), "您的邀请信息已成功发送给对方，请领取您的奖励");
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(base().nEnergy, energy + 1);
  EXPECT_THAT(host.channel.calls,
              testing::Contains(std::string("InviteChannelFriend nixa-xiaoyu 我在《珀岚学院》\n1区-星光大道"
                                            "，小伙伴们快来和我一起玩游戏，将星光梦想变为绚丽现实！")));
  ui().CloseWindow(UI_RECVREWARD);
  EXPECT_THAT(Row(1, "TbvChannelList"), HasSubstr("btn_size_4_uu_9sprite 邀请加入"));
  Tap("TbvChannelList/1/18");
  EXPECT_EQ(CloseBox(), "每天只能给同一好友发送一次邀请信息");
}

// Past a hundred invitations they still go, without the reward; yesterday's invitation doesn't count today; a channel
// user without an id can't be invited. A row tells when its user was last about.
TEST_F(ChannelFriends, PastAHundredInvitationsGoWithoutARewardAndYesterdaysDontCount) {
  host.channel.friends.push_back(
      {.sChannelUserId = "nixa-xiaoyu", .sName = "小雨", .tbActiveTime = Time::AddTime(START_TIME, {.hours = -2})});
  host.channel.friends.push_back({.sName = "无号"});
  // A user id is at most a hundred bytes.
  host.channel.friends.push_back({.sChannelUserId = std::string(100, 'a'), .sName = "百字"});
  host.channel.friends.push_back({.sChannelUserId = std::string(101, 'b'), .sName = "过长"});
  const std::string yesterday = host.world.services.codecs.WriteJson(Encode(Time::AddTime(START_TIME, {.days = -1})));
  Enter(
      Text(R"({"relation": {"nixa": {"invite": {"num": 100, "time": )", yesterday, R"(, "list": ["nixa-xiaoyu"]}}}})"));
  OpenFriends();
  Tap("BtnChannel");
  ASSERT_EQ(Rows("TbvChannelList").size(), 5u);
  EXPECT_THAT(Row(0, "TbvChannelList"), HasSubstr("夜空%s旅人"));
  EXPECT_EQ(TextOf(UI_FRIEND, "ImgCucoloris"), "image/ui/player/nixa_player_cucoloris_male");
  ASSERT_THAT(Row(3, "TbvChannelList"), HasSubstr("百字"));
  ASSERT_THAT(Row(4, "TbvChannelList"), HasSubstr("过长"));
  Tap("TbvChannelList/4/18");
  EXPECT_EQ(TitledBox(host), Titled("邀请失败", "不是有效的霓夏好友"));
  CloseBox();
  Tap("TbvChannelList/3/18");
  EXPECT_EQ(TitledBox(host), Titled("邀请信息", "您的邀请信息已成功发送给对方"));
  CloseBox();
  EXPECT_THAT(host.channel.calls, testing::Contains(HasSubstr(Text("InviteChannelFriend ", std::string(100, 'a')))));
  EXPECT_THAT(Row(1, "TbvChannelList"), HasSubstr("小雨 "));
  EXPECT_THAT(Row(1, "TbvChannelList"),
              HasSubstr("image/ui/lbs/time_icon 2小时前 image/ui/common/btn_size_4_9sprite 邀请加入"));
  EXPECT_THAT(Row(2, "TbvChannelList"), HasSubstr("image/ui/lbs/time_icon -- "));

  Tap("TbvChannelList/2/18");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "邀请失败");
  EXPECT_EQ(CloseBox(), "不是有效的霓夏好友");
  const Number energy = base().nEnergy;
  Tap("TbvChannelList/1/18");
  EXPECT_EQ(CloseBox(), "您的邀请信息已成功发送给对方");
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(base().nEnergy, energy);
  EXPECT_THAT(host.channel.calls, testing::Contains(HasSubstr("InviteChannelFriend nixa-xiaoyu ")));
  EXPECT_THAT(Row(1, "TbvChannelList"), HasSubstr("btn_size_4_uu_9sprite 邀请加入"));
}

// A user's role in this zone is the one whose zone, past its four characters of prefix, is this zone's number; of two
// such roles the later one is asked.
TEST_F(ChannelFriends, TheLastRoleOfThisZoneIsAskedToBeAFriend) {
  host.channel.friends.push_back({.sChannelUserId = "nixa-twice",
                                  .sName = "两个号",
                                  .tbZone = {{.zone = "perl1", .account = "200006"},
                                             {.zone = "perl11", .account = "200007"},
                                             {.zone = "perl1", .account = "200008"},
                                             {.zone = "per1", .account = "200009"}}});
  Enter();
  OpenFriends();
  Tap("BtnChannel");
  ASSERT_THAT(Row(1, "TbvChannelList"), HasSubstr("两个号"));
  Tap("TbvChannelList/1/17");
  EXPECT_EQ(CloseBox(), "好友申请已发送！");
  EXPECT_EQ(Sent("add_friend"), List{Value("200008")});
}

// The silhouette is the female one only for a user the social app calls female; any other user, one whose sex it
// doesn't give among them, stands as a male.
TEST_F(ChannelFriends, OnlyAFemaleUserStandsAsAFemaleSilhouette) {
  host.channel.friends.push_back({.sChannelUserId = "nixa-a", .sName = "不详", .nSex = 0});
  host.channel.friends.push_back({.sChannelUserId = "nixa-b", .sName = "女孩", .nSex = core::PLAYER_FEMALE});
  host.channel.friends.push_back({.sChannelUserId = "nixa-c", .sName = "男孩", .nSex = core::PLAYER_MALE});
  Enter();
  OpenFriends();
  Tap("BtnChannel");
  const struct {
    int row;
    std::string_view name;
    std::string_view silhouette;
  } cases[] = {{1, "不详", "image/ui/player/nixa_player_cucoloris_male"},
               {2, "女孩", "image/ui/player/nixa_player_cucoloris_female"},
               {3, "男孩", "image/ui/player/nixa_player_cucoloris_male"}};
  for (const auto& [row, name, silhouette] : cases) {
    SCOPED_TRACE(name);
    ASSERT_THAT(Row(row, "TbvChannelList"), HasSubstr(name));
    Tap(Text("TbvChannelList/", row));
    EXPECT_EQ(TextOf(UI_FRIEND, "ImgCucoloris"), silhouette);
  }
}

// The hundredth invitation is the last that earns the reward.
TEST_F(ChannelFriends, TheHundredthInvitationStillEarnsTheReward) {
  host.channel.friends.push_back({.sChannelUserId = "nixa-xiaoyu", .sName = "小雨"});
  Enter(R"({"relation": {"nixa": {"invite": {"num": 99}}}})");
  OpenFriends();
  Tap("BtnChannel");
  ASSERT_THAT(Row(1, "TbvChannelList"), HasSubstr("小雨"));
  const Number energy = base().nEnergy;
  Tap("TbvChannelList/1/18");
  EXPECT_EQ(TitledBox(host), Titled("邀请信息", "您的邀请信息已成功发送给对方，请领取您的奖励"));
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(base().nEnergy, energy + 1);
}

// The social app still names a role of this zone that the game server no longer has: the request comes back to the
// mailbox as failed.
TEST_F(ChannelFriends, ARequestToARoleThatIsGoneComesBackAsFailed) {
  host.channel.friends.push_back(
      {.sChannelUserId = "nixa-gone", .sName = "旧友", .tbZone = {{.zone = "perl1", .account = GONE}}});
  Enter();
  OpenFriends();
  Tap("BtnChannel");
  ASSERT_THAT(Row(1, "TbvChannelList"), HasSubstr("旧友"));
  ASSERT_THAT(Row(1, "TbvChannelList"), HasSubstr("加为好友"));
  Tap("TbvChannelList/1/17");
  EXPECT_EQ(CloseBox(), "好友申请已发送！");
  Settle();

  ui().CloseWindow(UI_FRIEND);
  game().Get<Msg>().RefreshMsg();
  Open(UI_MSG);
  EXPECT_THAT(Screen(), HasSubstr("加好友失败"));
  EXPECT_THAT(Screen(), HasSubstr("你申请的好友帐号不存在或帐号异常"));
  EXPECT_FALSE(game().Get<Relation>().IsFriend(GONE));
}

// The terminal sets the social app's friends, which each opening asks for anew.
TEST_F(ChannelFriends, WithoutChannelFriendsThePageSaysHowToEarnMore) {
  Enter();
  Do("channel none");
  OpenFriends();
  Tap("BtnChannel");
  EXPECT_EQ(NoMsg(), "每日邀请霓夏小伙伴一同玩游戏，能获得额外奖励");
  EXPECT_TRUE(Rows("TbvChannelList").empty());

  ui().CloseWindow(UI_FRIEND);
  Do("channel 小雨");
  Do("channel 阿甜 200006");
  OpenFriends();
  Tap("BtnChannel");
  ASSERT_EQ(Rows("TbvChannelList").size(), 2u);
  EXPECT_THAT(Row(0, "TbvChannelList"), HasSubstr("阿甜 "));
  EXPECT_THAT(Row(0, "TbvChannelList"), HasSubstr("加为好友"));
  EXPECT_THAT(Row(1, "TbvChannelList"), HasSubstr("小雨 "));
  EXPECT_NE(driver.Run("channel"), std::nullopt);
}

TEST_F(FriendScreen, OutsideTheSocialAppThereIsNoChannelPage) {
  Enter();
  OpenFriends();
  EXPECT_FALSE(Shows("BtnChannel"));
  EXPECT_FALSE(game().Get<Relation>().QueryChannelFriendList());
  // A list that a host delivers all the same is not kept.
  host::Entries& entries = *host.world.client;
  entries.OnChannelFriendList({{.sChannelUserId = "nixa-xiaoyu", .sName = "小雨"}});
  EXPECT_FALSE(game().Get<Relation>().FetchChannelFriendListInfo());
  // Nor is the social app's page, though a page control reports it chosen.
  ui().OnMessage(
      {.message = host::HOST_MSG_PAGE_ACTIVE, .window = std::string(UI_FRIEND.name), .control = "PageFriend", .id = 3});
  Settle();
  EXPECT_EQ(At(UI_FRIEND, "PageFriend").Content(), "0");
  EXPECT_FALSE(Shows("TxtNoMsg"));
  EXPECT_FALSE(Shows("ImgPageBg"));
  EXPECT_TRUE(Shows("ImgPageFdBg"));
  EXPECT_TRUE(Shows("BtnBatch"));
}

}  // namespace
}  // namespace perlan::client
