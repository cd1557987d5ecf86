// The academy screen opened before the server has told her membership says why it closes at once.
#include "client/guild/windows.h"
#include "client/ui/windows.h"
#include "core/guild/record.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class FinderUnsynced : public Journey {};

TEST_F(FinderUnsynced, TheScreenClosesWithTheSyncingNotice) {
  Login(PastGuideSave(R"({"base": {"level": 20}})"));
  ui().CloseOtherWindow();
  Settle();
  for (const bool none : {false, true}) {
    SCOPED_TRACE(none);
    OnBoth([none](core::Core& side) {
      std::optional<core::GuildMembership>& record = side.Get<core::Me>().GetPlayer()->guild->tbGuildInfo;
      if (none) return record.reset();
      record.emplace().bSynced = false;
    });
    Open(UI_GUILD, 0);
    EXPECT_FALSE(IsOpen(UI_GUILD));
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "学院信息");
    EXPECT_EQ(CloseBox(), "学院信息正在同步中，暂时不能使用学院功能，请稍后再试");
  }
}

}  // namespace
}  // namespace perlan::client
