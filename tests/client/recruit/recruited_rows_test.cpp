// The rows of a senior's search, whole: who, how far, when last seen and the accept button; the own row takes no
// touch.
#include "client/lbs/windows.h"
#include "client/recruit/windows.h"
#include "common/time.h"
#include "core/player/profile_protocol.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr char SENIOR[] = "001002";

class RecruiterRows : public Journey {
 protected:
  void Enter(std::vector<core::PlayerSearchEntry> found) {
    server.AddPlayer(SENIOR, PastGuideSave(R"({"name": "学姐", "base": {"level": 40}})"));
    server.On(core::action::SEARCH_BY_ACCOUNT, [this, found](const std::string&) {
      server.Send(core::message::SEARCH_BY_ACCOUNT, std::optional(found));
    });
    Login(PastGuideSave());
    ui().CloseOtherWindow();
    Open(UI_RECRUITED);
    Tap("BtnAccount");
    Type(SENIOR);
    Tap("BtnAction");
  }
};

TEST_F(RecruiterRows, EachRowShowsItsDistanceItsLastTimeAndTheAcceptButton) {
  constexpr int TAG_DISTANCE = 6, TAG_TIME = 7, TAG_APPLY = 18;
  const TimeStamp now = START_TIME;
  Enter({{.account = SENIOR, .name = "学姐", .distance = 1500, .active_time = Time::AddTime(now, {.minutes = -5})},
         {.account = "001003", .name = "学长", .distance = 250000},
         {.account = "001004", .name = "远方"}});
  const standin::Control& rows = At(UI_RECRUITED, "TbvList");
  ASSERT_EQ(rows.Cells().size(), 3u);
  EXPECT_EQ(rows.Layer(0, TAG_DISTANCE).Words(), "1.50km");
  EXPECT_THAT(rows.Layer(0, TAG_TIME).Words(), HasSubstr("分钟前"));
  EXPECT_EQ(rows.Layer(1, TAG_DISTANCE).Words(), "250km");
  EXPECT_EQ(rows.Layer(1, TAG_TIME).Words(), "");
  EXPECT_EQ(rows.Layer(2, TAG_DISTANCE).Words(), "--");
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(rows.Layer(row, TAG_APPLY).Words(), "接受招募") << row;
    EXPECT_EQ(rows.Layer(row, TAG_APPLY).Picture(), "image/ui/common/btn_size_1") << row;
  }
  EXPECT_THAT(rows.Cells()[0], HasSubstr("学姐"));
  EXPECT_THAT(rows.Cells()[1], HasSubstr("学长"));
}

// The own row, which a search by another's number may still bring, neither opens a card nor asks to be recruited.
TEST_F(RecruiterRows, TheOwnRowTakesNoTouch) {
  Enter({{.account = ACCOUNT, .name = "我自己", .distance = 10}, {.account = SENIOR, .name = "学姐", .distance = 10}});
  Tap("TbvList/0/4");
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
  Tap("TbvList/0/18");
  EXPECT_TRUE(Sent("recruited").empty());
  EXPECT_EQ(BoxText(), "");
  Tap("TbvList/1/18");
  EXPECT_EQ(Sent("recruited"), (List{Record{{"account", SENIOR}}}));
}

}  // namespace
}  // namespace perlan::client
