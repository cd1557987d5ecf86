// The party record's three pages, each whole: its tab put out, its own background, list and empty text.
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "common/time.h"
#include "party_support.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr TimeStamp EVENING{party::WEDNESDAY.week, party::WEDNESDAY.msec + (party::TO_EVENING + 1800) * 1000};

class PartyRecordPages : public Journey {
 protected:
  PartyRecordPages() : Journey({.now = EVENING}) {}
  bool Visible(std::string_view control) const { return At(UI_BEE_RECORD, control).IsVisible(); }
};

// A party that she entered and nothing else: her own page and the rounds are empty, the page of everything holds the
// entries. Without a round to claim it opens on her own page.
TEST_F(PartyRecordPages, EachPageShowsItsBackgroundItsListAndItsEmptyText) {
  party::PutParties(host, {party::Held("R", party::STAYS, Time::AddTime(EVENING, {.seconds = -600}), {ACCOUNT})});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE_RECORD, {});
  Settle();
  struct Case {
    std::string tab;
    std::string list;
    size_t rows;
  };
  const std::vector<Case> cases = {{"", "TbvRecordList", 0},
                                   {"BtnTwo", "TbvRecordList", 2},
                                   {"BtnThree", "TbvRecordList1", 0},
                                   {"BtnOne", "TbvRecordList", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    if (!c.tab.empty()) Tap(c.tab);
    const std::string page = c.tab.empty() ? "BtnOne" : c.tab;
    for (const char* tab : {"BtnOne", "BtnTwo", "BtnThree"})
      EXPECT_EQ(At(UI_BEE_RECORD, tab).IsEnabled(), tab != page) << tab;
    const bool games = page == "BtnThree";
    EXPECT_EQ(Visible("ImgRecordBg"), !games);
    EXPECT_EQ(Visible("ImgRecordBg1"), games);
    EXPECT_EQ(At(UI_BEE_RECORD, c.list).Cells().size(), c.rows);
    EXPECT_EQ(Visible(games ? "TxtNoData1" : "TxtNoData"), c.rows == 0);
    EXPECT_FALSE(Visible("ImgGuildLoading"));
    if (!games) continue;
    Tap("BtnGetReward");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
    EXPECT_EQ(CloseBox(), "您暂时没有派对游戏奖励可领取");
    EXPECT_TRUE(Sent("bee_get_all_reward").empty());
  }
}

// A page asked for is the page opened; without one, the rounds while one waits to be claimed, else her own page.
TEST_F(PartyRecordPages, ItOpensOnThePageAskedForElseOnTheRoundsWhileOneWaits) {
  struct Case {
    std::optional<int> page;
    bool waiting;
    std::string tab;
  };
  const Case cases[] = {
      {{}, true, "BtnThree"}, {{}, false, "BtnOne"}, {1, true, "BtnOne"}, {2, true, "BtnTwo"}, {3, false, "BtnThree"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.page.value_or(0) << c.waiting);
    core::BeeRecord party = party::Held("R", party::STAYS, Time::AddTime(EVENING, {.seconds = -600}), {ACCOUNT});
    party.game[core::BEE_GAME_TYPE_ANSWER].round = 1;
    party.game[core::BEE_GAME_TYPE_ANSWER].begin_time = Time::AddTime(EVENING, {.seconds = -450});
    if (c.waiting) {
      party.member_list.at(ACCOUNT).right_list = {{.type = core::BEE_GAME_TYPE_ANSWER,
                                                   .round = 1,
                                                   .right_count = 1,
                                                   .time = Time::AddTime(EVENING, {.seconds = -420})}};
    }
    party::PutParties(host, {party});
    Login(party::HostSave());
    ui().CloseOtherWindow();
    Open(UI_BEE_RECORD, c.page);
    for (const char* tab : {"BtnOne", "BtnTwo", "BtnThree"}) {
      EXPECT_EQ(At(UI_BEE_RECORD, tab).IsEnabled(), tab != c.tab) << tab;
    }
    EXPECT_EQ(Visible("ImgRecordBg1"), c.tab == "BtnThree");
  }
}

}  // namespace
}  // namespace perlan::client
