#include "client/guild/guild.h"
#include "client/guild/windows.h"
#include "core/guild/guild.h"
#include "core/guild/protocol.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// 20:00 in UTC+8, inside the welfare window.
constexpr TimeStamp EVENING{START_TIME.week, START_TIME.msec + 10 * 3600 * 1000};

class WelfareSentElsewhere : public Journey {
 protected:
  WelfareSentElsewhere() : Journey({.now = EVENING}) {}

  void Join() {
    Login(PastGuideSave(R"({"base": {"level": 20}})"));
    ui().CloseOtherWindow();
    Settle();
    ASSERT_TRUE(game().Get<Guild>().RequestJoinGuild("903001"));
    Settle();
    CloseBox();
  }
  // The academy as the server tells it to a counsellor, its envelope of the day sent or not.
  void AnswerAcademy(std::optional<TimeStamp> sent) {
    server.On(core::action::QUERY_MYGUILD, [this, sent] {
      server.Send(core::message::QUERY_MYGUILD, core::GuildRecord{.guild_id = "903001",
                                                                  .name = "星光学院",
                                                                  .exp = 20000,
                                                                  .member_type = core::GUILD_MEMBER_TYPE_ELDERS,
                                                                  .welfare_point = 120,
                                                                  .welfare_time = sent});
    });
  }
};

// Another counsellor sent the day's envelope while the window was open, and the fresh record brought the same points:
// the button still offers the sending, but the tap is refused on the fresh record and nothing is asked of the server.
TEST_F(WelfareSentElsewhere, TheDaysEnvelopeSentByAnotherIsRefusedThoughTheButtonStillOffersIt) {
  Join();
  AnswerAcademy(std::nullopt);
  Open(UI_GUILD_WELFARE);
  Settle();
  EXPECT_TRUE(At(UI_GUILD_WELFARE, "BtnOrder").IsEnabled());
  EXPECT_EQ(TextOf(UI_GUILD_WELFARE, "BtnOrder"), "发送红包");

  // The academy is asked for again while the window stays open, as another screen of it does.
  AnswerAcademy(EVENING);
  ASSERT_TRUE(game().Get<Guild>().QueryMyGuild());
  Settle();
  ASSERT_TRUE(At(UI_GUILD_WELFARE, "BtnOrder").IsEnabled()) << "the points are the same: the button is not redrawn";
  Tap("BtnOrder");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "发送失败，今天已经发送过福利红包！");
  EXPECT_TRUE(IsOpen(UI_GUILD_WELFARE));
  EXPECT_TRUE(Sent("create_red_envelope").empty());
}

}  // namespace
}  // namespace perlan::client
