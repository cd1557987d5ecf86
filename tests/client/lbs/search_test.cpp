// Finding players, by number and nearby, and another player's card.
#include <map>

#include "client/avatar/windows.h"
#include "client/channel/channel.h"
#include "client/gift/windows.h"
#include "client/lbs/lbs.h"
#include "client/lbs/windows.h"
#include "client/scene/scene.h"
#include "client/ui/windows.h"
#include "core/me/me.h"
#include "core/player/constants.h"
#include "core/player/profile_protocol.h"
#include "standin/server/lobby.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// Drives the search window, the player card and the Lbs requests beneath them against a scripted
// server. PlayerSearch and PlayerCard act as a player would: they tap controls by name, then read
// the screen, the messages that the server received and what Lbs kept. LbsRequests calls Lbs
// directly, to check repeats, batches, errors and intervals. Each test logs in through Enter, and
// settings that the login must already see, such as the phone's location switch, are made before
// it. A handler given to server.On takes the place of the server's usual answer until another is
// set for the same action.
constexpr char KEEN[] = "200001";   // 林小鹿, born 1998-6-12, four photos
constexpr char PROUD[] = "200003";  // 闪耀的前辈, six photos
// PlayerSearch::Enter adds this player with the same kind of save that the login uses, so the row
// found shows what that save holds: the name 小星 at level 30.
constexpr char NEIGHBOUR[] = "001002";

// Logs in with a second player to find and types numbers into the search page. Search names its
// controls without a window, so UI_LBS must be open on its search page when it runs.
class PlayerSearch : public Journey {
 protected:
  // The neighbour joins the server before the login. The two seconds after it let the login's
  // follow-up arrive, the posted position among it, which the nearby page depends on.
  void Enter() {
    server.AddPlayer(NEIGHBOUR, PastGuideSave());
    Login(PastGuideSave());
    Wait({.seconds = 2});
  }

  // Enters the number and presses the search button, no more. It neither waits out the interval
  // between two searches nor checks that a request left, so a caller that wants a second request
  // has to wait first.
  void Search(std::string_view number) {
    Tap("BtnAccount");
    Type(number);
    Tap("BtnAction");
  }
};

// Runs through the refusals first (nothing typed, a wrong character, a wrong length), each told in
// a box and none sent. Then come a number that is found, the same number again, the card behind
// the row, and a number that nobody has.
TEST_F(PlayerSearch, ANumberIsCheckedThenFoundAndOpensTheCard) {
  Enter();
  Open(UI_LBS);
  Tap("BtnAction");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "请输入玩家编号。");
  // Each entry breaks one rule alone, so that the two boxes can be told apart: 00100a has six
  // characters but one is a letter, and 12345 is all digits but one short.
  const std::vector<std::pair<std::string, std::string>> wrong{
      {"00100a", "您输错啦，玩家的编号由6位数字组成，请重新输入"}, {"12345", "玩家编号是6位数字，请重新输入。"}};
  for (const auto& [number, box] : wrong) {
    Search(number);
    EXPECT_EQ(CloseBox(), box) << number;
  }
  // The three refusals above were decided in the client; a request for any of them would show up
  // here.
  EXPECT_TRUE(Sent("search_by_account").empty());

  Search(NEIGHBOUR);
  // The number travels as text. As a number, 001002 would lose its leading zeros and no longer
  // name the player.
  EXPECT_EQ(Sent("search_by_account"), List{Value(NEIGHBOUR)});
  EXPECT_FALSE(At(UI_LBS, "ImgSearchLoading").IsVisible());
  EXPECT_FALSE(At(UI_LBS, "TxtSearchFail").IsVisible());
  EXPECT_THAT(Screen(), HasSubstr("TbvSearchList/0"));
  EXPECT_THAT(At(UI_LBS, "TbvSearchList").Cells(true).at(0),
              testing::ContainsRegex("image/ui/player/player_rank_[0-9]+_size_1"))
      << "the small rank badge";
  // The row: the face in its rank's ring, the plates, the place mark with no distance known, the time mark with no
  // time, the sex, the name, the level, the message button and the rank.
  EXPECT_EQ(CellParts(At(UI_LBS, "TbvSearchList"), 0),
            (std::map<int, std::string>{{1, "image/ui/player/base_pic_size_1"},
                                        {3, "image/ui/common/frame_size_4_9sprite"},
                                        {4, "image/ui/player/round_rank_1_size_1"},
                                        {6, "image/ui/common/frame_size_12_9sprite"},
                                        {7, "image/ui/common/frame_size_12_9sprite"},
                                        {8, "image/ui/common/frame_size_12_9sprite"},
                                        {9, "image/ui/lbs/lbs_icon"},
                                        {10, " --"},
                                        {11, "image/ui/lbs/time_icon"},
                                        {12, ""},
                                        {13, "image/ui/player/female_icon_size_2"},
                                        {14, " 小星"},
                                        {15, "image/ui/player/lv_size_2"},
                                        {16, " 30"},
                                        {18, "image/ui/msg/msg_btn"},
                                        {22, "image/ui/player/player_rank_1_size_1"}}));
  // The same number again asks nothing, also once the server would take it.
  Tap("BtnAction");
  Wait({.seconds = 11});
  Tap("BtnAction");
  EXPECT_EQ(Sent("search_by_account").size(), 1u);

  // The last step of the path is the part's number within the row, as in the map above: 1 is the
  // face, 18 the message button.
  Tap("TbvSearchList/0/1");
  ASSERT_TRUE(IsOpen(UI_LBSDETAILINFO));
  EXPECT_EQ(Sent("account_profile"), List{Value(NEIGHBOUR)});
  // The neighbour is no friend, so the card keeps the number to itself, although it was just typed
  // to find the player. ShowsTheProfileAndTheAlbum has the other case, where a friend's number
  // shows.
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtAccountInfo"), "未知");
  Tap("BtnClose");

  Wait({.seconds = 11});
  // Nobody has this number. The row of the earlier search must go as well, or the failure text
  // would stand beside a player who doesn't match the number typed.
  Search("009999");
  EXPECT_TRUE(At(UI_LBS, "TxtSearchFail").IsVisible());
  EXPECT_FALSE(At(UI_LBS, "TbvSearchList").IsVisible());
}

// Leaving the search page lets go of its loading mark, and the answer still shows when it comes; the own row opens
// no card.
TEST_F(PlayerSearch, AnAwaitedSearchOutlivesAPageSwitchAndTheOwnRowOpensNothing) {
  Enter();
  // The request is swallowed, so the search stays open across the page switch until Receive hands
  // in the answer below.
  server.On(core::action::SEARCH_BY_ACCOUNT, [](const std::string&) {});
  Open(UI_LBS);
  Search(ACCOUNT);
  EXPECT_TRUE(At(UI_LBS, "ImgSearchLoading").IsVisible());
  Tap("附近的人");
  Tap("查找玩家");
  EXPECT_FALSE(At(UI_LBS, "ImgSearchLoading").IsVisible());
  // Counted back from the game's own clock, which the row measures against, so the text comes out
  // as 2小时前. The distance of 1234 metres is shown in kilometres with two decimals, 1.23km.
  const TimeStamp active = Time::AddTime(game().Now(), {.hours = -2});
  Receive(core::message::SEARCH_BY_ACCOUNT,
          std::optional(std::vector<core::PlayerSearchEntry>{
              {.account = ACCOUNT, .name = "小星", .distance = 1234, .active_time = active}}));
  EXPECT_THAT(Screen(), HasSubstr("1.23km"));
  EXPECT_THAT(Screen(), HasSubstr("2小时前"));
  // On another player's row the face opens the card. Here the row carries the own account, so
  // neither the face nor the message button may lead to it.
  Tap("TbvSearchList/0/1");
  Tap("TbvSearchList/0/18");
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
}

// Coming back to the search page clears the last "not found" and shows the number typed.
TEST_F(PlayerSearch, TheSearchPageComesBackWithoutTheLastFailure) {
  Enter();
  Open(UI_LBS);
  Search("009999");
  ASSERT_TRUE(At(UI_LBS, "TxtSearchFail").IsVisible());
  Tap("附近的人");
  Tap("查找玩家");
  EXPECT_FALSE(At(UI_LBS, "TxtSearchFail").IsVisible());
  EXPECT_EQ(TextOf(UI_LBS, "TxtAccount"), "009999");
}

// Showing the nearby page starts a search, and leaving the page or closing the window ends it, so
// that none is left running on the server. The counts of start_search and end_search go from 1 and
// 0 to 2 and 1 after the switch there and back, and to 2 and 2 after the closing.
TEST_F(PlayerSearch, TheNearbyPageStartsASearchAndEndsItAtClosing) {
  Enter();
  ASSERT_TRUE(base().tbLocation) << "the position went to the server after the login";
  // One position is enough: the phone stops locating once it has been posted.
  EXPECT_FALSE(host.phone.locating);
  Open(UI_LBS);
  Tap("附近的人");
  EXPECT_EQ(Sent("start_search").size(), 1u);
  EXPECT_FALSE(At(UI_LBS, "ImgNearbyLoading").IsVisible());
  const NearbySearchState& nearby = game().Get<Lbs>().GetNextAroundSearch();
  EXPECT_TRUE(nearby.bEnd);
  EXPECT_GE(nearby.tbResult.size(), 5u);
  // No row was there before this search, so all of them count as new.
  EXPECT_EQ(nearby.nNewCount, static_cast<int>(nearby.tbResult.size()));
  EXPECT_THAT(Screen(), HasSubstr("林小鹿"));
  Tap("TbvNearbyList/0");
  EXPECT_TRUE(IsOpen(UI_LBSDETAILINFO)) << "a touch on a nearby row opens its card";
  // The card has to go first, since the tabs tapped next belong to the window beneath it.
  ui().CloseWindow(UI_LBSDETAILINFO);
  // Back and forth: the running search is ended and started again.
  Tap("查找玩家");
  Tap("附近的人");
  EXPECT_EQ(Sent("end_search").size(), 1u);
  EXPECT_EQ(Sent("start_search").size(), 2u);
  Tap("BtnClose");
  EXPECT_EQ(Sent("end_search").size(), 2u);
}

// Plays a list of two pages. The first has ten rows and no end mark, so the cell for more appears;
// touching it brings one row and the end mark, which makes 10 + 1 = 11 results and takes the cell
// away.
TEST_F(PlayerSearch, FurtherPagesComeThroughTheMoreCell) {
  Enter();
  int page = 0;
  server.On(core::action::NEXT_SEARCH, [&] {
    std::vector<core::PlayerSearchEntry> rows;
    for (int row = 0; row < (page == 0 ? 10 : 1); ++row) {
      // Page and row number together keep the entries apart: the first page runs from 路人00 to
      // 路人09, and the only row of the second is 路人10, the name looked for below.
      rows.push_back({.account = Text("2000", page, row, "00"), .name = Text("路人", page, row), .distance = 1234});
    }
    // An entry without an account marks the end of the list. It is not stored as a row, which is
    // why the total is 11 and not 12. The count goes up in the same test, so the first call sees 0
    // and adds no mark.
    if (page++ > 0) rows.push_back({});
    server.Send(core::message::NEXT_SEARCH, rows);
  });
  Open(UI_LBS);
  Tap("附近的人");
  EXPECT_THAT(Screen(), HasSubstr("1.23km"));
  Tap("TbvNearbyList/more");
  EXPECT_EQ(game().Get<Lbs>().GetNextAroundSearch().tbResult.size(), 11u);
  EXPECT_THAT(Screen(), HasSubstr("路人10"));
  EXPECT_THAT(Screen(), Not(HasSubstr("TbvNearbyList/more")));
}

// Without a position the nearby page asks for nothing and shows no loading mark. As no search was
// started, closing the window has none to end and sends no end_search.
TEST_F(PlayerSearch, WithLocationOffNoSearchStarts) {
  // Switched off before Enter, because the position is taken and posted in the two seconds after
  // the login.
  host.phone.locationEnabled = false;
  Enter();
  EXPECT_FALSE(base().tbLocation);
  Open(UI_LBS);
  Tap("附近的人");
  EXPECT_TRUE(Sent("start_search").empty());
  EXPECT_FALSE(At(UI_LBS, "ImgNearbyLoading").IsVisible());
  Tap("BtnClose");
  EXPECT_TRUE(Sent("end_search").empty());
}

// Opens the card directly by its account, with no search before it, and reads the profile, the
// album, the children and the buttons for the relation. Enter and the neighbour come from
// PlayerSearch.
class PlayerCard : public PlayerSearch {
 protected:
  // A photo of 林小鹿 as the card asks for it.
  static std::string Photo(int photo) {
    // The address is compared as a whole, size included, so a change to the picture size that the
    // card asks for shows up in each test that uses this.
    return Text("https://pictures.perlan.test/album/200001-", photo,
                "-?imageMogr/v2/auto-orient/thumbnail/366.83333333333x366.83333333333/format/jpg&.jpg");
  }
};

TEST_F(PlayerCard, ShowsTheProfileAndTheAlbum) {
  // Made before the login, so the friendship is in place when the card opens. It decides two
  // things below: the number is shown, and the button offers to end the friendship, not to begin
  // one.
  host.population().Befriend("veteran", ACCOUNT);
  Enter();
  Open(UI_LBSDETAILINFO, {.sAccount = KEEN});
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtNameInfo"), "林小鹿");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtAccountInfo"), KEEN) << "a friend's number shows";
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtBirthdayInfo"), "1998.6.12");
  // Worked out from the day and month: 12 June falls under 双子座, Gemini.
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtAstroInfo"), "双子座");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtAgeInfo"), "27");
  EXPECT_FALSE(At(UI_LBSDETAILINFO, "ImgLoading").IsVisible());
  EXPECT_TRUE(At(UI_LBSDETAILINFO, "BtnDelFriend").IsVisible());
  EXPECT_FALSE(At(UI_LBSDETAILINFO, "BtnAddFriend").IsVisible());

  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "ImgRankFrame"), "image/ui/player/round_rank_6_size_2");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "ImgRank"), "image/ui/player/player_rank_6_size_1");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "ImgPortrait"), Photo(1));
  Tap("BtnAlbumManage");
  EXPECT_EQ(Sent("view_photo").size(), 1u);
  // The range is the same whether the album is full or not. This player has four photos, and the
  // request still names 0 to 7, one place for each of the eight waiting frames.
  EXPECT_EQ(Sent("view_photo").back(), Json(Text(R"({"account": ")", KEEN, R"(", "range": [0, 7]})")))
      << "the whole album, however large";
  // Two rows, filled column by column.
  for (const auto& [cell, photo] : {std::pair{0, 1}, {1, 3}, {2, 2}, {3, 4}}) {
    // Cells are counted along the rows but photos run down the columns. With four photos in two
    // columns, cell 1 heads the second column and holds photo 3, while cell 2 stands below cell 0
    // and holds photo 2. Part 2, the network mark, must be absent once the photo is there.
    EXPECT_EQ(
        CellParts(At(UI_LBSDETAILINFO, "GridAlbumManage"), cell),
        (std::map<int, std::string>{
            {0, "image/ui/player/other_pic_base"}, {1, Photo(photo)}, {3, "image/ui/common/frame_size_6_9sprite"}}))
        << cell;
  }
  EXPECT_THAT(Screen(), HasSubstr("GridAlbumManage/3"));
  EXPECT_THAT(Screen(), Not(HasSubstr("GridAlbumManage/4")));
  Tap("资料");
  Tap("BtnAlbumManage");
  EXPECT_EQ(Sent("view_photo").size(), 1u) << "asked once per opening";
}

// What another player wrote passes the chat's word filter before the card shows it, and the name the name dictionary.
TEST_F(PlayerCard, TheProfilesTextsArriveMasked) {
  Enter();
  server.On(core::action::ACCOUNT_PROFILE, [&](const std::string&) {
    // Each text mixes a listed word with harmless characters, to show that only the word is
    // covered, one star for each of its characters: 客服小美 becomes **小美. The name's word poses as
    // customer service, the other two are insults.
    server.Send(core::message::ACCOUNT_PROFILE,
                core::PlayerProfile{.name = "客服小美", .address = "傻瓜路", .signature = "笨蛋真多"});
  });
  Open(UI_LBSDETAILINFO, {.sAccount = KEEN});
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtNameInfo"), "**小美");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtAddressInfo"), "**路");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtSignatureInfo"), "**真多");
  // The profile is kept masked for every screen that reads it.
  ASSERT_NE(game().Get<Lbs>().GetAccountProfile(KEEN), nullptr);
  EXPECT_EQ(game().Get<Lbs>().GetAccountProfile(KEEN)->address, "**路");
  EXPECT_EQ(game().Get<Lbs>().GetAccountProfile(KEEN)->signature, "**真多");
}

// A profile that leaves everything out says so in the missing colour; the buttons that act on the player wait for the
// profile; hiding the chat is told on the button and kept for the next opening; a friend is warned that the black
// list ends the friendship, and a second listing is refused.
TEST_F(PlayerCard, ABareProfileSaysWhatIsMissingAndTheActionsFollowTheRelation) {
  host.population().Befriend("veteran", ACCOUNT);
  Enter();
  // The handler reads this at each request. While it is empty the request goes unanswered and the
  // card keeps loading; later changes, such as taking the frame away, reach the card at its next
  // opening.
  std::optional<core::PlayerProfile> answer;
  server.On(core::action::ACCOUNT_PROFILE, [&](const std::string&) {
    if (answer) server.Send(core::message::ACCOUNT_PROFILE, *answer);
  });
  Open(UI_LBSDETAILINFO, {.sAccount = KEEN});
  EXPECT_TRUE(At(UI_LBSDETAILINFO, "ImgLoading").IsVisible());
  Tap("BtnSendGift");
  Tap("BtnShowWearing");
  EXPECT_FALSE(IsOpen(UI_GIFT));
  EXPECT_FALSE(IsOpen(UI_WEARING));
  Tap("BtnClose");

  answer = core::PlayerProfile{.name = "林小鹿", .photo_frame = 1};
  Open(UI_LBSDETAILINFO, {.sAccount = KEEN});
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtGuildNameInfo"), "暂未入学");
  for (const auto& [text, shown] : {std::pair{"TxtAddressInfo", "未填写"},
                                    {"TxtSignatureInfo", "未填写"},
                                    {"TxtBirthdayInfo", "未填写"},
                                    {"TxtAgeInfo", "未知"},
                                    {"TxtAstroInfo", "未知"}}) {
    EXPECT_EQ(TextOf(UI_LBSDETAILINFO, text), shown) << text;
    EXPECT_EQ(At(UI_LBSDETAILINFO, text).Colour(), "#70654F") << text;
  }
  // The account comes with the opening and not with the profile, so a friend's number stands in
  // its usual colour even when the profile leaves out nearly everything else.
  EXPECT_EQ(At(UI_LBSDETAILINFO, "TxtAccountInfo").Colour(), "#BE7D17");
  EXPECT_TRUE(At(UI_LBSDETAILINFO, "ImgPhotoFrame").IsVisible());
  EXPECT_THAT(TextOf(UI_LBSDETAILINFO, "ImgPhotoFrame"), HasSubstr("frame_plain_size_2"));
  Tap("BtnClose");
  answer->photo_frame.reset();
  Open(UI_LBSDETAILINFO, {.sAccount = KEEN});
  EXPECT_FALSE(At(UI_LBSDETAILINFO, "ImgPhotoFrame").IsVisible()) << "no frame, none shown";

  // One button does both, and its caption names what the next tap will do: 屏蔽 while the player's
  // chat is shown, 取消 while it is hidden.
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "BtnFilterChat"), "屏蔽");
  Tap("BtnFilterChat");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "BtnFilterChat"), "取消");
  EXPECT_TRUE(game().Get<Channel>().IsAccountFiltered(KEEN));
  Tap("BtnClose");
  Open(UI_LBSDETAILINFO, {.sAccount = KEEN});
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "BtnFilterChat"), "取消");
  Tap("BtnFilterChat");
  EXPECT_FALSE(game().Get<Channel>().IsAccountFiltered(KEEN));
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "BtnFilterChat"), "屏蔽");

  Tap("BtnBlack");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "加入黑名单");
  EXPECT_EQ(BoxText(), "此玩家是您的好友，加入黑名单将解除你们的好友关系，是否确定加入黑名单？");
  Tap("确定");
  // The black list changes only with the server's answer, so the answer has to arrive before the
  // result box and the list are read.
  Settle();
  EXPECT_EQ(TitledBox(host), Titled("黑名单信息", "拉黑成功"));
  CloseBox();
  EXPECT_TRUE(core().Get<core::Me>().GetBlackList(KEEN));
  Tap("BtnBlack");
  // The title is the same as that of the question before, so the text has to be checked to see
  // that this box refuses and asks nothing.
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "加入黑名单");
  EXPECT_EQ(CloseBox(), "此玩家已被拉黑，不可进行重复操作");
}

// Each change of the relation made on the card is told to its opener, and the buttons follow it; the send-gift hint
// stands until a box has been sent, and goes when the gift screen is closed after the send.
TEST_F(PlayerCard, ChangesOfTheRelationAreToldAndTheGiftHintGoesOnceABoxIsSent) {
  host.population().Befriend("veteran", ACCOUNT);
  Enter();
  // Counts the calls of fnChange. It stands at 1 after the follow, stays there when the question
  // is declined, and goes to 2 with the unfollow and 3 with the end of the friendship.
  int changes = 0;
  Open(UI_LBSDETAILINFO, {.sAccount = KEEN, .fnChange = [&changes] { ++changes; }});
  EXPECT_TRUE(At(UI_LBSDETAILINFO, "ImgSendGiftGuide").IsVisible());
  EXPECT_TRUE(At(UI_LBSDETAILINFO, "TxtSendGiftGuide").IsVisible());
  Tap("BtnFollow");
  EXPECT_EQ(TitledBox(host), Titled("关注信息", "关注成功"));
  CloseBox();
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(At(UI_LBSDETAILINFO, "BtnUnFollow").IsVisible());
  EXPECT_FALSE(At(UI_LBSDETAILINFO, "BtnFollow").IsVisible());
  Tap("BtnUnFollow");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "取消关注");
  EXPECT_EQ(BoxText(), "你是否要取消对此玩家的关注？");
  // Declining must leave everything as it was: no call to the opener, the player still on the
  // follow list, and the button still offering to unfollow.
  Tap("取消");
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(core().Get<core::Me>().GetFollowList(KEEN));
  EXPECT_TRUE(At(UI_LBSDETAILINFO, "BtnUnFollow").IsVisible());
  Tap("BtnUnFollow");
  Tap("确定");
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(core().Get<core::Me>().GetFollowList(KEEN));
  EXPECT_TRUE(At(UI_LBSDETAILINFO, "BtnFollow").IsVisible());
  EXPECT_FALSE(At(UI_LBSDETAILINFO, "BtnUnFollow").IsVisible());

  Tap("BtnSendGift");
  ASSERT_TRUE(IsOpen(UI_GIFT));
  Tap("TbvGift/2/9");
  Tap("确定");
  while (IsOpen(UI_MSGBOX)) Tap("确定");
  // Named with its window, because the card beneath has a BtnClose too. This closing is the moment
  // at which the card looks again whether the hint is still needed.
  Tap("UI_GIFT.BtnClose");
  EXPECT_FALSE(At(UI_LBSDETAILINFO, "ImgSendGiftGuide").IsVisible());
  EXPECT_FALSE(At(UI_LBSDETAILINFO, "TxtSendGiftGuide").IsVisible());

  Tap("BtnDelFriend");
  EXPECT_EQ(TitledBox(host), Titled("删除好友", "你确定解除与林小鹿的好友关系吗？"));
  Tap("确定");
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(At(UI_LBSDETAILINFO, "BtnAddFriend").IsVisible());
  EXPECT_FALSE(At(UI_LBSDETAILINFO, "BtnDelFriend").IsVisible());
}

// The starter edition draws no children beside the player and keeps the children's page for the full game.
TEST_F(PlayerCard, TheStarterEditionShowsNoChildren) {
  // Set before Enter, so that the login already runs as the starter edition.
  host.app.data.bStarterEdition = true;
  Enter();
  server.On(core::action::ACCOUNT_PROFILE, [&](const std::string&) {
    core::PlayerProfile profile{.name = "带娃的人"};
    // The profile brings both a worn item and a child, so what the card leaves out is the
    // edition's doing and not a gap in the answer.
    profile.wearing = {191008};
    profile.baby = {{.name = "小妹", .sex = core::PLAYER_FEMALE, .sort = 1}};
    server.Send(core::message::ACCOUNT_PROFILE, profile);
  });
  Open(UI_LBSDETAILINFO, {.sAccount = KEEN});
  EXPECT_TRUE(At(UI_LBSDETAILINFO, "AvtFriend").IsVisible());
  // The player wears a starting outfit in place of a dress that the starter lacks.
  EXPECT_THAT(At(UI_LBSDETAILINFO, "AvtFriend").Content(),
              AllOf(HasSubstr("top_common_"), Not(HasSubstr("dress_event_9"))));
  EXPECT_FALSE(At(UI_LBSDETAILINFO, "AvtMother").IsVisible());
  EXPECT_FALSE(At(UI_LBSDETAILINFO, "AvtBaby").IsVisible());
  Tap("BtnBabyInfo");
  EXPECT_EQ(TitledBox(host), Titled("提示", "当前新手包不能使用查看宝宝资料功能，想体验完整功能请下载完整版游戏。"));
  // Declining the offer of the full game leaves the card on the page it was on, page 0.
  Tap("取消");
  EXPECT_EQ(At(UI_LBSDETAILINFO, "PageProfile").Content(), "0");
}

// The order of the children comes from sort, not from their place in the answer: 小妹 has sort 1 and
// is shown first although she is listed second. BtnChangeBaby goes on to the next child and comes
// round again, 小妹, 小弟, 小妹.
TEST_F(PlayerCard, TheChildrensPageStartsWithTheFirstAdopted) {
  Enter();
  server.On(core::action::ACCOUNT_PROFILE, [&](const std::string&) {
    core::PlayerProfile profile{.name = "带娃的人"};
    profile.baby = {{.name = "小弟", .sex = core::PLAYER_MALE, .sort = 2, .level = 3},
                    {.name = "小妹", .sex = core::PLAYER_FEMALE, .sort = 1, .fans = 120, .level = 2}};
    server.Send(core::message::ACCOUNT_PROFILE, profile);
  });
  Open(UI_LBSDETAILINFO, {.sAccount = KEEN});
  for (const char* figure : {"AvtFriend", "AvtMother", "AvtBaby"}) {
    EXPECT_TRUE(At(UI_LBSDETAILINFO, figure).IsVisible()) << figure;
  }
  Tap("BtnBabyInfo");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtBabyName"), "小妹");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtBabySex"), "女宝");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtBabyFansNum"), "120");
  // The icon on the change button tells of the other child: male while the girl is shown, female
  // while the boy is. ImgBabySex is the one that belongs to the child on the page.
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "ImgChangeSex"), "image/ui/player/male_icon_size_2");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "ImgBabySex"), "image/ui/player/female_icon_size_2");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtBabyLevel"), "2");
  EXPECT_FALSE(At(UI_LBSDETAILINFO, "TxtNoBabyTip").IsVisible());
  EXPECT_TRUE(At(UI_LBSDETAILINFO, "BabyAttr").IsVisible());
  EXPECT_TRUE(At(UI_LBSDETAILINFO, "BtnChangeBaby").IsVisible()) << "two children to change between";
  Tap("BtnChangeBaby");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtBabyName"), "小弟");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtBabySex"), "男宝");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "ImgBabySex"), "image/ui/player/male_icon_size_2");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "ImgChangeSex"), "image/ui/player/female_icon_size_2");
  // This child came without a number of fans. It has to read 0 and not keep the 120 of the sister
  // shown just before.
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtBabyFansNum"), "0");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtBabyLevel"), "3");
  // A child without skills stands at the first level of each.
  for (const char* skill : {"TxtDance", "TxtCharm", "TxtMusic", "TxtShow"}) {
    EXPECT_EQ(TextOf(UI_LBSDETAILINFO, skill), "1级") << skill;
  }
  Tap("BtnChangeBaby");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtBabyName"), "小妹");

  // Listed first or second, the first adopted comes first.
  Tap("BtnClose");
  // Takes effect at the next opening, since the card asks for the profile each time it opens. That
  // is why it is closed before the answer changes.
  server.On(core::action::ACCOUNT_PROFILE, [&](const std::string&) {
    core::PlayerProfile profile{.name = "带娃的人"};
    profile.baby = {{.name = "小哥", .sex = core::PLAYER_MALE, .sort = 1, .level = 4},
                    {.name = "小妹", .sex = core::PLAYER_FEMALE, .sort = 2, .level = 2}};
    server.Send(core::message::ACCOUNT_PROFILE, profile);
  });
  Open(UI_LBSDETAILINFO, {.sAccount = KEEN});
  Tap("BtnBabyInfo");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtBabyName"), "小哥");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtBabySex"), "男宝");
}

// With no children in the profile the player's figure is drawn without AvtMother. The children's
// page can still be opened, but shows the tip in place of the attributes.
TEST_F(PlayerCard, WithoutChildrenThePlayerStandsAlone) {
  Enter();
  Open(UI_LBSDETAILINFO, {.sAccount = KEEN});
  EXPECT_TRUE(At(UI_LBSDETAILINFO, "AvtFriend").IsVisible());
  // The player wears a starting outfit in place of a dress that the starter lacks.
  EXPECT_THAT(At(UI_LBSDETAILINFO, "AvtFriend").Content(),
              AllOf(HasSubstr("top_common_"), Not(HasSubstr("dress_event_9"))));
  EXPECT_FALSE(At(UI_LBSDETAILINFO, "AvtMother").IsVisible());
  Tap("BtnBabyInfo");
  EXPECT_TRUE(At(UI_LBSDETAILINFO, "TxtNoBabyTip").IsVisible());
  EXPECT_FALSE(At(UI_LBSDETAILINFO, "BabyAttr").IsVisible());
}

// The outfit view takes the card's place, and brings it back as it was opened.
TEST_F(PlayerCard, TheOutfitViewReopensTheCard) {
  Enter();
  int changes = 0;
  Open(UI_LBSDETAILINFO, {.sAccount = KEEN, .fnChange = [&] { ++changes; }});
  Tap("BtnShowWearing");
  ASSERT_TRUE(IsOpen(UI_WEARING));
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
  // The card comes back with the arguments of its first opening, not the account alone: the count
  // of 1 at the end shows that fnChange came back too.
  Tap("UI_WEARING.BtnClose");
  ASSERT_TRUE(IsOpen(UI_LBSDETAILINFO));
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtNameInfo"), "林小鹿");
  Tap("BtnBlack");
  // No friendship was made in this test, so the question is the plain one, without the warning
  // that a friend gets.
  EXPECT_EQ(TitledBox(host), Titled("加入黑名单", "是否要把此玩家加入黑名单？"));
  Tap("确定");
  EXPECT_EQ(changes, 1) << "the change callback runs whatever the black list gave";
}

// While the pictures can't be had, the card shows the portrait's placeholder, and each photo's cell the network mark.
TEST_F(PlayerCard, PicturesThatCantBeHadShowTheirPlaceholders) {
  Enter();
  // Only the picture downloads are stopped. The profile and the list of photos come from the game
  // server, so the card still fills and the album still has its four cells.
  host.http.refusesToStart = true;
  Open(UI_LBSDETAILINFO, {.sAccount = KEEN});
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "ImgPortrait"), "image/ui/player/base_pic_size_2");
  Tap("BtnAlbumManage");
  Settle();
  ASSERT_EQ(At(UI_LBSDETAILINFO, "GridAlbumManage").Cells().size(), 4u);
  // The network mark, part 2, stands in the photo's place; part 1 must be missing altogether,
  // while the base and the frame stay.
  EXPECT_EQ(CellParts(At(UI_LBSDETAILINFO, "GridAlbumManage"), 0),
            (std::map<int, std::string>{{0, "image/ui/player/other_pic_base"},
                                        {2, "image/ui/common/network_connect_size_2"},
                                        {3, "image/ui/common/frame_size_6_9sprite"}}));
  host.http.refusesToStart = false;
}

// The six photos make three columns of two, so cell 3 begins the second row and holds photo 2,
// shown as 2/6. In another player's album the viewer must offer neither deleting nor setting the
// portrait.
TEST_F(PlayerCard, TheAlbumOpensThePhotoViewer) {
  Enter();
  Open(UI_LBSDETAILINFO, {.sAccount = PROUD});
  Tap("BtnAlbumManage");
  // Two rows, filled column by column: the cell below the first holds the second photo.
  Tap("GridAlbumManage/3/0");
  ASSERT_TRUE(IsOpen(UI_PHOTOVIEW));
  EXPECT_EQ(TextOf(UI_PHOTOVIEW, "TxtNum"), "2/6");
  EXPECT_FALSE(At(UI_PHOTOVIEW, "BtnDeletePicture").IsVisible());
  EXPECT_FALSE(At(UI_PHOTOVIEW, "BtnSetPortrait").IsVisible());
}

// A frame that holds no photo opens nothing: the eight waiting for the answer, and the last of an odd album.
TEST_F(PlayerCard, AFrameWithoutAPhotoOpensNothing) {
  Enter();
  // Three photos take two columns of two cells, which leaves cell 3 over. The record is changed
  // before the card asks for it.
  host.lobby().ChangeSocial(KEEN, [](standin::SocialRecord& record) { record.album.resize(3); });
  Open(UI_LBSDETAILINFO, {.sAccount = KEEN});
  // Holds the answer back for two seconds, so that the first tap meets a waiting frame; the three
  // seconds waited afterwards let the answer in.
  server.DelayOnce("view_photo", 2);
  Tap("BtnAlbumManage");
  Tap("GridAlbumManage/0/0");
  EXPECT_FALSE(IsOpen(UI_PHOTOVIEW));
  Wait({.seconds = 3});
  ASSERT_EQ(At(UI_LBSDETAILINFO, "GridAlbumManage").Cells().size(), 4u);
  // Two columns, filled column by column: the third photo heads the second, and the cell below it is empty.
  EXPECT_EQ(
      CellParts(At(UI_LBSDETAILINFO, "GridAlbumManage"), 3),
      (std::map<int, std::string>{{0, "image/ui/player/other_pic_base"}, {3, "image/ui/common/frame_size_6_9sprite"}}));
  Tap("GridAlbumManage/3/0");
  EXPECT_FALSE(IsOpen(UI_PHOTOVIEW));
  // Cell 1 heads the second column and so holds photo 3. This shows that the taps before it failed
  // for want of a photo, not because the album takes no touches.
  Tap("GridAlbumManage/1/0");
  ASSERT_TRUE(IsOpen(UI_PHOTOVIEW));
  EXPECT_EQ(TextOf(UI_PHOTOVIEW, "TxtNum"), "3/3");
}

// A store-review account opens no card and asks for no profile; the figures that the opening hid come back.
TEST_F(PlayerCard, AReviewerOpensNoCard) {
  Enter();
  // Set on both cores, so that the two sides agree that the account is a reviewer's.
  OnBoth([](core::Core& side) { side.Get<core::Me>().GetPlayer()->bAuditor = true; });
  // Compared with the count after the opening, so that only a request made by this opening would
  // fail the test.
  const size_t asked = Sent("account_profile").size();
  Open(UI_LBSDETAILINFO, {.sAccount = KEEN});
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
  EXPECT_EQ(Sent("account_profile").size(), asked);
  EXPECT_FALSE(game().Get<Scene>().AreAllNpcHidden());
}

// Eight empty frames wait for the answer; then there is a cell for each photo, and none for a player without photos.
TEST_F(PlayerCard, TheAlbumHasACellForEachPhoto) {
  Enter();
  const auto cells = [this] { return At(UI_LBSDETAILINFO, "GridAlbumManage").Cells().size(); };
  // The case without photos has to come last: its handler answers every later view_photo with not
  // found. It stands for the same player who had four photos just before, so the cells of the
  // earlier album must not come back.
  for (const auto& [account, photos] : {std::pair{PROUD, 6u}, {KEEN, 4u}, {KEEN, 0u}}) {
    if (photos == 0) {
      server.On(core::action::VIEW_PHOTO,
                [this](const core::AlbumView&) { server.Send(core::message::VIEW_PHOTO, core::KV_HTTP_NOT_FOUND); });
    }
    Open(UI_LBSDETAILINFO, {.sAccount = account});
    // Covers one request only and is therefore set again for each opening.
    server.DelayOnce("view_photo", 2);
    Tap("BtnAlbumManage");
    EXPECT_EQ(cells(), 8u) << account;
    Wait({.seconds = 3});
    EXPECT_EQ(cells(), photos) << account;
    Tap("BtnClose");
  }
}

// A touch that the host reports on a waiting frame after the answer emptied the album opens nothing.
TEST_F(PlayerCard, ATouchOnAnAlbumThatEmptiedBeneathItOpensNothing) {
  Enter();
  server.On(core::action::VIEW_PHOTO,
            [this](const core::AlbumView&) { server.Send(core::message::VIEW_PHOTO, core::KV_HTTP_NOT_FOUND); });
  Open(UI_LBSDETAILINFO, {.sAccount = KEEN});
  Tap("BtnAlbumManage");
  Wait({.seconds = 3});
  ASSERT_TRUE(At(UI_LBSDETAILINFO, "GridAlbumManage").Cells().empty());
  // The cells are gone, so there is nothing left to tap, and the host's message is handed to the
  // interface directly. 0 and 7 are the first and the last of the eight waiting frames, numbers
  // that were valid until the answer came and now point at no photo.
  for (const int cell : {0, 7}) {
    ui().OnMessage({.message = host::HOST_MSG_GRD_BTN_TOUCHED,
                    .window = std::string(UI_LBSDETAILINFO.name),
                    .control = "GridAlbumManage",
                    .id = cell,
                    .tag = 0});
    Settle();
    EXPECT_FALSE(IsOpen(UI_PHOTOVIEW)) << cell;
  }
  EXPECT_TRUE(IsOpen(UI_LBSDETAILINFO));
}

// The card is for other players. It refuses the own account as well as an opening that names no
// account at all.
TEST_F(PlayerCard, NeverOpensOnTheOwnAccount) {
  Enter();
  Open(UI_LBSDETAILINFO, {.sAccount = ACCOUNT});
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
  Open(UI_LBSDETAILINFO, {});
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
}

// Another client may send a month that no calendar has.
TEST_F(PlayerCard, AnImpossibleBirthdayHasNoStarSign) {
  host.lobby().ChangeSocial(PROUD, [](standin::SocialRecord& record) {
    // The birthday is shown as it was sent, month 13 included. Only the star sign needs a real
    // month and falls back to 未知; looking the sign up by month without a check would go past
    // December.
    record.birthday = core::Birthday{2000, 13, 5};
  });
  Enter();
  Open(UI_LBSDETAILINFO, {.sAccount = PROUD});
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtBirthdayInfo"), "2000.13.5");
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtAstroInfo"), "未知");
}

// While two requests wait, both answers land in one record: a card draws only the answer for its own player.
TEST_F(PlayerCard, DrawsOnlyTheAnswerForItsOwnPlayer) {
  Enter();
  // This request is still waiting when the card asks for its own player, and Settle then lets both
  // answers in. What is kept in the end belongs to the card's player, so asking for KEEN gives
  // null and not somebody else's profile.
  ASSERT_TRUE(game().Get<Lbs>().AccountProfile(KEEN));
  ui().OpenWindow(UI_LBSDETAILINFO, {.sAccount = PROUD});
  Settle();
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtNameInfo"), "闪耀的前辈");
  EXPECT_EQ(game().Get<Lbs>().GetAccountProfile(KEEN), nullptr);
}

// The profile asked for is taken until ten seconds have gone by.
TEST_F(PlayerCard, AnAnswerWithinTenSecondsIsShown) {
  Enter();
  server.On(core::action::ACCOUNT_PROFILE, [](const std::string&) {});
  const standin::Milliseconds asked = host.world.scheduler.elapsed();
  Open(UI_LBSDETAILINFO, {.sAccount = KEEN});
  // The opening may use up time of its own, which is taken off so that the answer comes 9.9
  // seconds after the request. The scheduler counts milliseconds and Wait takes seconds: had the
  // opening used 200, the wait would be 9.9 - 0.2 = 9.7.
  host.Wait(9.9 - static_cast<Number>(host.world.scheduler.elapsed() - asked) / 1000);
  Receive(core::message::ACCOUNT_PROFILE, core::PlayerProfile{.name = "林小鹿"});
  ASSERT_NE(game().Get<Lbs>().GetAccountProfile(), nullptr);
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtNameInfo"), "林小鹿");
}

// The other side of the limit. The late answer is not stored, so the card goes on showing its
// loading mark and no name. The handler swallows the request, so the answer handed in by Receive
// is the only one.
TEST_F(PlayerCard, AnAnswerAfterTenSecondsIsIgnored) {
  Enter();
  server.On(core::action::ACCOUNT_PROFILE, [](const std::string&) {});
  Open(UI_LBSDETAILINFO, {.sAccount = KEEN});
  Wait({.seconds = 10});
  Receive(core::message::ACCOUNT_PROFILE, core::PlayerProfile{.name = "林小鹿"});
  EXPECT_EQ(game().Get<Lbs>().GetAccountProfile(), nullptr);
  EXPECT_TRUE(At(UI_LBSDETAILINFO, "ImgLoading").IsVisible());
  EXPECT_EQ(TextOf(UI_LBSDETAILINFO, "TxtNameInfo"), "");
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// Calls Lbs without opening its windows. Each request returns whether it was taken, and the
// getters tell what was kept; most tests put their own answers in place of the server's.
class LbsRequests : public Journey {
 protected:
  // The two seconds let the login's own messages pass, the posted position among them, before a
  // test starts to count or to replace answers.
  void Enter() {
    Login(PastGuideSave());
    Wait({.seconds = 2});
  }
  // Fetched again at each call, so the lambdas that run after a new login hold on to nothing from
  // before it.
  Lbs& lbs() { return game().Get<Lbs>(); }
};

// The server's busy answer asks again, with what was asked first.
TEST_F(LbsRequests, ABusyServerIsAskedAgain) {
  Enter();
  // A first, full answer sets the count to 3. Without it, the 0 at the end would not show that not
  // found clears the album kept before.
  server.On(core::action::DOWNLOAD_PHOTO,
            [&] { server.Send(core::message::DOWNLOAD_PHOTO, std::vector<core::AlbumPhoto>(3)); });
  ASSERT_TRUE(lbs().DownloadPhoto(0, 3));
  Settle();
  EXPECT_EQ(lbs().GetPhotoNum(), 3);
  int asked = 0;
  server.On(core::action::DOWNLOAD_PHOTO, [&](const core::AlbumRange& range) {
    EXPECT_EQ(range, (core::AlbumRange{0, 3}));
    // Requests one and two are told to come again and the third gets the final answer, which makes
    // three in all. After that the client must stop asking.
    server.Send(core::message::DOWNLOAD_PHOTO, ++asked < 3 ? core::KV_HTTP_CONTINUE : core::KV_HTTP_NOT_FOUND);
  });
  ASSERT_TRUE(lbs().DownloadPhoto(0, 3));
  Settle();
  EXPECT_EQ(asked, 3);
  ASSERT_NE(lbs().GetAlbumDown(), nullptr);
  EXPECT_TRUE(lbs().GetAlbumDown()->empty()) << "not found is an empty album";
  EXPECT_EQ(lbs().GetPhotoNum(), 0);
}

// Every kind that a screen waits for asks again while the server is busy, each time with what was asked first, and
// keeps the answer that comes in the end.
TEST_F(LbsRequests, EveryKindAsksAgainWhileTheServerIsBusy) {
  Enter();
  // The server is busy twice, then gives the final answer.
  const auto busyTwice = [this](auto action, auto message, auto final) {
    // The handler runs long after this call has returned, so the count is shared with it and not
    // held in a local. Each call makes a new count, which starts the next case at zero.
    auto asked = std::make_shared<int>(0);
    server.On(action, [this, asked, message, final] {
      if (++*asked < 3) return server.Send(message, core::KV_HTTP_CONTINUE);
      server.Send(message, final);
    });
  };
  namespace action = core::action;
  namespace message = core::message;
  // Each case sets the answer, asks, and checks what was kept. The name has to be the message's
  // own, since Sent looks the requests up by it. For update_profile nothing kept is checked, so
  // its last function simply says true.
  const struct {
    const char* name;
    std::function<void()> answer;
    std::function<bool()> ask;
    std::function<bool()> kept;
  } cases[] = {
      {"view_photo", [&] { busyTwice(action::VIEW_PHOTO, message::VIEW_PHOTO, std::vector<core::AlbumPhoto>(2)); },
       [&] { return lbs().ViewPhoto("200001", 0, 3); },
       [&] { return lbs().GetViewPhoto() && lbs().GetViewPhoto()->size() == 2; }},
      {"upload_photo",
       [&] { busyTwice(action::UPLOAD_PHOTO, message::UPLOAD_PHOTO, std::vector<core::UploadCertificate>(1)); },
       [&] { return lbs().UploadPhoto(1); }, [&] { return lbs().GetAlbumUp() && lbs().GetAlbumUp()->size() == 1; }},
      {"delete_photo", [&] { busyTwice(action::DELETE_PHOTO, message::DELETE_PHOTO, std::optional(host::KV_HTTP_OK)); },
       [&] { return lbs().DeletePhoto(1); }, [&] { return lbs().GetAlbumDelete() == host::KV_HTTP_OK; }},
      {"account_profile",
       [&] { busyTwice(action::ACCOUNT_PROFILE, message::ACCOUNT_PROFILE, core::PlayerProfile{.name = "林小鹿"}); },
       [&] { return lbs().AccountProfile("200001"); },
       [&] { return lbs().GetAccountProfile() && lbs().GetAccountProfile()->name == "林小鹿"; }},
      {"update_profile", [&] { busyTwice(action::UPDATE_PROFILE, message::UPDATE_PROFILE, std::optional<int>()); },
       [&] { return lbs().UpdateProfile({.signature = "你好"}); }, [] { return true; }},
      {"query_profile",
       [&] { busyTwice(action::QUERY_PROFILE, message::QUERY_PROFILE, core::PlayerProfile{.name = "小星"}); },
       [&] { return lbs().QueryProfile(); },
       [&] { return lbs().GetQueryProfile() && lbs().GetQueryProfile()->name == "小星"; }},
      {"post_portrait",
       [&] { busyTwice(action::POST_PORTRAIT, message::POST_PORTRAIT, std::optional(host::KV_HTTP_OK)); },
       [&] { return lbs().PostPortrait(1); }, [&] { return lbs().GetPostPortrait() == host::KV_HTTP_OK; }},
      {"query_portrait",
       [&] {
         busyTwice(action::QUERY_PORTRAIT, message::QUERY_PORTRAIT,
                   std::optional<std::string>("https://pictures.perlan.test/album/200001-1-?"));
       },
       [&] { return lbs().QueryPortrait("200001"); },
       [&] { return lbs().GetQueryPortrait() == "https://pictures.perlan.test/album/200001-1-?"; }},
  };
  for (const auto& [name, answer, ask, kept] : cases) {
    answer();
    ASSERT_TRUE(ask()) << name;
    Settle();
    const List sent = Sent(name);
    // The first request and one repeat for each of the two busy answers.
    ASSERT_EQ(sent.size(), 3u) << name;
    EXPECT_THAT(sent, testing::Each(sent[0])) << name;
    EXPECT_TRUE(kept()) << name;
  }
}

// A request that had no answer by the logout is forgotten with the login: the next login's request of the same kind
// is asked again with its own data while the server is busy.
TEST_F(LbsRequests, ARequestLeftWaitingAtTheLogoutIsNotAskedAgainAtTheNextLogin) {
  Enter();
  namespace action = core::action;
  namespace message = core::message;
  // Busy once and then final, so a request made after the new login is sent twice. The unanswered
  // one from before the logout brings the total to three.
  const auto busyOnce = [this](auto action, auto message, auto final) {
    auto asked = std::make_shared<int>(0);
    server.On(action, [this, asked, message, final] {
      if (++*asked < 2) return server.Send(message, core::KV_HTTP_CONTINUE);
      server.Send(message, final);
    });
  };
  // The requests before and after the login differ in their data, such as the photo range or the
  // account. Otherwise a repeat of the forgotten request would look like a repeat of the new one.
  const struct {
    const char* name;
    std::function<void()> silent, answer;
    std::function<bool()> before, after;
  } cases[] = {
      {"download_photo", [&] { server.On(action::DOWNLOAD_PHOTO, [] {}); },
       [&] { busyOnce(action::DOWNLOAD_PHOTO, message::DOWNLOAD_PHOTO, std::vector<core::AlbumPhoto>(1)); },
       [&] { return lbs().DownloadPhoto(0, 3); }, [&] { return lbs().DownloadPhoto(0, 1); }},
      {"view_photo", [&] { server.On(action::VIEW_PHOTO, [] {}); },
       [&] { busyOnce(action::VIEW_PHOTO, message::VIEW_PHOTO, std::vector<core::AlbumPhoto>(1)); },
       [&] { return lbs().ViewPhoto("200001", 0, 3); }, [&] { return lbs().ViewPhoto("200003", 0, 1); }},
      {"upload_photo", [&] { server.On(action::UPLOAD_PHOTO, [] {}); },
       [&] { busyOnce(action::UPLOAD_PHOTO, message::UPLOAD_PHOTO, std::vector<core::UploadCertificate>(2)); },
       [&] { return lbs().UploadPhoto(1); }, [&] { return lbs().UploadPhoto(2); }},
      {"delete_photo", [&] { server.On(action::DELETE_PHOTO, [] {}); },
       [&] { busyOnce(action::DELETE_PHOTO, message::DELETE_PHOTO, std::optional(host::KV_HTTP_OK)); },
       [&] { return lbs().DeletePhoto(1); }, [&] { return lbs().DeletePhoto(0); }},
      {"account_profile", [&] { server.On(action::ACCOUNT_PROFILE, [] {}); },
       [&] { busyOnce(action::ACCOUNT_PROFILE, message::ACCOUNT_PROFILE, core::PlayerProfile{.name = "闪耀的前辈"}); },
       [&] { return lbs().AccountProfile("200001"); }, [&] { return lbs().AccountProfile("200003"); }},
      {"update_profile", [&] { server.On(action::UPDATE_PROFILE, [] {}); },
       [&] { busyOnce(action::UPDATE_PROFILE, message::UPDATE_PROFILE, std::optional<int>()); },
       [&] { return lbs().UpdateProfile({.signature = "你好"}); },
       [&] { return lbs().UpdateProfile({.signature = "早"}); }},
      {"post_portrait", [&] { server.On(action::POST_PORTRAIT, [] {}); },
       [&] { busyOnce(action::POST_PORTRAIT, message::POST_PORTRAIT, std::optional(host::KV_HTTP_OK)); },
       [&] { return lbs().PostPortrait(1); }, [&] { return lbs().PostPortrait(0); }},
      {"query_portrait", [&] { server.On(action::QUERY_PORTRAIT, [] {}); },
       [&] {
         busyOnce(action::QUERY_PORTRAIT, message::QUERY_PORTRAIT,
                  std::optional<std::string>("https://pictures.perlan.test/album/200003-1-?"));
       },
       [&] { return lbs().QueryPortrait("200001"); }, [&] { return lbs().QueryPortrait("200003"); }},
  };
  for (const auto& [name, silent, answer, before, after] : cases) {
    SCOPED_TRACE(name);
    silent();
    ASSERT_TRUE(before());
    Settle();
    // The logout comes while the first request is still unanswered. The answering handler is set
    // only afterwards, so that request never gets an answer.
    Relogin();
    answer();
    ASSERT_TRUE(after());
    Settle();
    const List sent = Sent(name);
    ASSERT_EQ(sent.size(), 3u);
    // The three are, in order, the request from before the logout, the one after the new login,
    // and its repeat. If the old data had lived on, the last would match the first.
    EXPECT_NE(sent[1], sent[0]);
    EXPECT_EQ(sent[2], sent[1]) << "asked again with its own data";
  }
}

// A new number search forgets the last answer at once; an answer that is no list means that nobody was found.
TEST_F(LbsRequests, ANewNumberSearchForgetsTheLastAnswer) {
  Enter();
  server.On(core::action::SEARCH_BY_ACCOUNT, [&](const std::string&) {
    server.Send(core::message::SEARCH_BY_ACCOUNT,
                std::optional(std::vector<core::PlayerSearchEntry>{{.account = "200001"}}));
  });
  ASSERT_TRUE(lbs().SearchByAccount("200001"));
  Settle();
  ASSERT_NE(lbs().GetSearchResult(), nullptr);
  EXPECT_EQ(lbs().GetSearchResult()->size(), 1u);
  // The interval between two number searches has to pass, or the second one would be refused.
  Wait({.seconds = core::SEARCH_REFRESH_TIME});
  server.On(core::action::SEARCH_BY_ACCOUNT,
            [&](const std::string&) { server.Send(core::message::SEARCH_BY_ACCOUNT, host::KV_HTTP_NOT_FOUND); });
  ASSERT_TRUE(lbs().SearchByAccount("300000"));
  // Read before Settle, while the new request is still out. Null means that no answer has come
  // yet; the empty list further down means that one came and nobody was found. A screen needs the
  // difference to choose between its loading mark and its failure text.
  EXPECT_EQ(lbs().GetSearchResult(), nullptr);
  Settle();
  ASSERT_NE(lbs().GetSearchResult(), nullptr);
  EXPECT_TRUE(lbs().GetSearchResult()->empty());
}

// Every request of the profiles, the albums and the search leaves at once, with what was queued before it, and never
// waits for the next batch.
TEST_F(LbsRequests, EveryRequestLeavesAtOnce) {
  Enter();
  // The last three follow the course of one nearby search, start, next page, end, so their order
  // should be kept when a request is added.
  const std::pair<std::string_view, std::function<bool()>> requests[] = {
      {core::action::DOWNLOAD_PHOTO.name, [&] { return lbs().DownloadPhoto(0, 3); }},
      {core::action::VIEW_PHOTO.name, [&] { return lbs().ViewPhoto("200001", 0, 3); }},
      {core::action::UPLOAD_PHOTO.name, [&] { return lbs().UploadPhoto(1); }},
      {core::action::DELETE_PHOTO.name, [&] { return lbs().DeletePhoto(0); }},
      {core::action::ACCOUNT_PROFILE.name, [&] { return lbs().AccountProfile("200001"); }},
      {core::action::UPDATE_PROFILE.name, [&] { return lbs().UpdateProfile({.signature = "早"}); }},
      {core::action::QUERY_PROFILE.name, [&] { return lbs().QueryProfile(); }},
      {core::action::POST_PORTRAIT.name, [&] { return lbs().PostPortrait(0); }},
      {core::action::QUERY_PORTRAIT.name, [&] { return lbs().QueryPortrait("200001"); }},
      {core::action::RENAME.name, [&] { return lbs().Rename("新名字"); }},
      {core::action::SEARCH_BY_ACCOUNT.name, [&] { return lbs().SearchByAccount("200001"); }},
      {core::action::START_SEARCH.name, [&] { return lbs().StartAroundSearch(); }},
      {core::action::NEXT_SEARCH.name, [&] { return lbs().NextAroundSearch(); }},
      {core::action::END_SEARCH.name, [&] { return lbs().EndAroundSearch(); }},
  };
  for (const auto& [name, request] : requests) {
    SCOPED_TRACE(name);
    server.received.clear();
    ASSERT_TRUE(request());
    // Checked straight after the call, with no Settle between them: a request left for the next
    // batch would not have reached the server yet.
    ASSERT_FALSE(server.received.empty());
    const ProtocolMessage& batch = server.received.back();
    ASSERT_EQ(batch.name, "sync");
    // The request must be the last record of its batch. Whatever was queued earlier goes in front
    // of it, so the server takes the records in the order in which they were made.
    EXPECT_EQ(batch.data.AsList()->back()["name"], Value(name));
    // A new name waits for its answer behind the waiting mark.
    EXPECT_EQ(IsOpen(UI_WAITING), name == core::action::RENAME.name);
    Settle();
    // Takes away the windows that the answer left open. A waiting mark from the rename would
    // otherwise still be there for the next request and fail its check.
    ui().CloseOtherWindow();
  }
}

// A refresh ends the running search and starts a new one with its first page, all three in one batch, and forgets
// what the old search found.
TEST_F(LbsRequests, ARefreshSendsItsThreeStepsInOneBatch) {
  Enter();
  // One row and the entry without an account that ends the list, so a single result is kept.
  server.On(core::action::NEXT_SEARCH, [&] {
    server.Send(core::message::NEXT_SEARCH, std::vector<core::PlayerSearchEntry>{{.account = "200001"}, {}});
  });
  ASSERT_TRUE(lbs().StartAroundSearch());
  ASSERT_TRUE(lbs().NextAroundSearch());
  Settle();
  ASSERT_EQ(lbs().GetNextAroundSearch().tbResult.size(), 1u);
  // The new search's first page is left unanswered, so the empty result below is what the refresh
  // itself did.
  server.On(core::action::NEXT_SEARCH, [] {});
  const size_t before = server.received.size();
  ASSERT_TRUE(lbs().RefreshAroundSearch());
  EXPECT_TRUE(lbs().GetNextAroundSearch().tbResult.empty());
  // False from the refresh until a page of the new search has come;
  // APageWithoutTheEndMarkLeavesTheSearchOpen sees it true after one.
  EXPECT_FALSE(lbs().GetNearByFreshStatus());
  Settle();
  std::vector<std::vector<std::string>> batches;
  // Looks only at what arrived since the refresh, and among that only at the batches, which are
  // the messages named sync.
  for (size_t at = before; at < server.received.size(); ++at) {
    const ProtocolMessage& message = server.received[at];
    if (message.name != "sync") continue;
    std::vector<std::string>& names = batches.emplace_back();
    for (const Value& record : *message.data.AsList()) names.push_back(*record["name"].AsText());
  }
  ASSERT_EQ(batches.size(), 1u);
  // Other records may travel in the same batch; what counts is that the three steps share it.
  EXPECT_THAT(batches[0], testing::IsSupersetOf({"end_search", "start_search", "next_search"}));
}

// Each request that fails tells the player of the network error with its number, and stores nothing.
TEST_F(LbsRequests, AnErrorShowsItsNumberAndStoresNothing) {
  Enter();
  namespace action = core::action;
  namespace message = core::message;
  // The name before the refused rename. Nothing new may be stored, so the player must still have
  // it afterwards.
  const std::string held = core().Get<core::Me>().GetPlayerName();
  const struct {
    const char* name;
    std::function<bool()> ask;
    std::function<bool()> stored;
  } cases[] = {
      {"download_photo", [&] { return lbs().DownloadPhoto(0, 3); }, [&] { return lbs().GetAlbumDown() != nullptr; }},
      {"view_photo", [&] { return lbs().ViewPhoto("200001", 0, 3); }, [&] { return lbs().GetViewPhoto() != nullptr; }},
      {"upload_photo", [&] { return lbs().UploadPhoto(1); }, [&] { return lbs().GetAlbumUp() != nullptr; }},
      {"account_profile", [&] { return lbs().AccountProfile("200001"); },
       [&] { return lbs().GetAccountProfile() != nullptr; }},
      {"query_profile", [&] { return lbs().QueryProfile(); }, [&] { return lbs().GetQueryProfile() != nullptr; }},
      {"rename", [&] { return lbs().Rename("新名字"); },
       [&] { return core().Get<core::Me>().GetPlayerName() != held; }},
  };
  // Each kind answers with a number of its own, 500 to 505 in the order of the cases. The count
  // below rises by one with each case, so the two lists have to keep the same order. A box left
  // over from an earlier case would show the wrong number.
  server.On(action::DOWNLOAD_PHOTO, [&] { server.Send(message::DOWNLOAD_PHOTO, 500); });
  server.On(action::VIEW_PHOTO, [&] { server.Send(message::VIEW_PHOTO, 501); });
  server.On(action::UPLOAD_PHOTO, [&] { server.Send(message::UPLOAD_PHOTO, 502); });
  server.On(action::ACCOUNT_PROFILE, [&] { server.Send(message::ACCOUNT_PROFILE, 503); });
  server.On(action::QUERY_PROFILE, [&] { server.Send(message::QUERY_PROFILE, 504); });
  server.On(action::RENAME, [&](const std::string&) { server.Send(message::RENAME, std::optional(505)); });
  int status = 500;
  for (const auto& [name, ask, stored] : cases) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(ask());
    Settle();
    ASSERT_TRUE(IsOpen(UI_MSGBOX));
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "网络错误");
    EXPECT_EQ(CloseBox(), Text("网络错误，请稍后重试。错误码：", status++));
    EXPECT_FALSE(stored());
  }
}

// An answer without data still ends the waiting and is kept as an empty address. A caller can thus
// tell a player without a portrait from an answer that has not come, by asking
// IsGettingQueryPortrait.
TEST_F(LbsRequests, APortraitQueryWithoutDataIsNoPortrait) {
  Enter();
  server.On(core::action::QUERY_PORTRAIT,
            [&](const std::string&) { server.Send(core::message::QUERY_PORTRAIT, std::nullopt); });
  ASSERT_TRUE(lbs().QueryPortrait("200001"));
  EXPECT_TRUE(lbs().IsGettingQueryPortrait());
  Settle();
  EXPECT_EQ(lbs().GetQueryPortrait(), "");
  EXPECT_FALSE(lbs().IsGettingQueryPortrait());
}

// Neither entry is the empty one that ends the list, so both are kept and bEnd stays false:
// further pages may follow. The fresh status comes with the first page and doesn't wait for the
// end.
TEST_F(LbsRequests, APageWithoutTheEndMarkLeavesTheSearchOpen) {
  Enter();
  server.On(core::action::NEXT_SEARCH, [&] {
    server.Send(core::message::NEXT_SEARCH,
                std::vector<core::PlayerSearchEntry>{{.account = "200001"}, {.account = "200002"}});
  });
  ASSERT_TRUE(lbs().StartAroundSearch());
  ASSERT_TRUE(lbs().NextAroundSearch());
  Settle();
  EXPECT_EQ(lbs().GetNextAroundSearch().tbResult.size(), 2u);
  EXPECT_FALSE(lbs().GetNextAroundSearch().bEnd);
  EXPECT_TRUE(lbs().GetNearByFreshStatus());
}

// Follows the position through the login, a return to the game too soon and one late enough, the
// logout, and a save that switches it off. Whether a position is posted and whether the phone is
// still locating are checked apart, because a refused position leaves positioning on.
TEST_F(LbsRequests, APositionIsPostedOnceInItsIntervalAndNotAtAllWhenDisabled) {
  Enter();
  EXPECT_EQ(Sent("post_location").size(), 1u);
  EXPECT_FALSE(host.phone.locating);
  // Resumed soon after: the rule refuses a second position, and positioning stays on.
  Do("pause 1m");
  Do("location 2.2 0.5");
  EXPECT_EQ(Sent("post_location").size(), 1u);
  EXPECT_TRUE(host.phone.locating);
  // Positioning is still on from the resume. By now the interval since the login's post has
  // passed, so the next position is taken, and only with that does the phone stop.
  Wait({.minutes = 11});
  Do("location 2.3 0.5");
  EXPECT_EQ(Sent("post_location").size(), 2u);
  EXPECT_EQ(base().tbLocation, (core::GeoLocation{2.3, 0.5}));
  EXPECT_FALSE(host.phone.locating);

  // Leaving the game stops positioning that was still on; at the title screen a resume starts nothing.
  Do("pause 1m");
  ASSERT_TRUE(host.phone.locating);
  Logout();
  EXPECT_FALSE(host.phone.locating);
  Do("pause 1m");
  EXPECT_FALSE(host.phone.locating);

  // The switch comes with the save, so it holds from the login on: neither the login nor a resume
  // starts positioning.
  Login(PastGuideSave(R"({"config": {"disable_location": true}})"));
  EXPECT_FALSE(host.phone.locating);
  Do("pause 1m");
  EXPECT_FALSE(host.phone.locating);
  // A position that the phone reports all the same, positioning on by itself, is not posted.
  host.phone.locating = true;
  const size_t posted = Sent("post_location").size();
  // Waits past the interval, so that the position can be refused only because of the switch and
  // not because it came too early.
  Wait({.minutes = 11});
  Do("location 2.4 0.5");
  EXPECT_EQ(Sent("post_location").size(), posted);
}

}  // namespace
}  // namespace perlan::client
