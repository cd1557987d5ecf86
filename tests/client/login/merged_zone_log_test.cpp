// The log of a role of merged zones names her account without the zone's two digits in front, and that zone.
#include "client/login/windows.h"
#include "core/me/me.h"
#include "standin/server/game_server.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class MergedZoneLog : public Journey {};

TEST_F(MergedZoneLog, TheRegisterAndLoginRecordsSplitTheAccount) {
  server.MergeZone(3, "合一区");
  server.MergeZone(5, "合二区");
  Start();
  if (IsOpen(UI_NOTICE_CONFIRM)) Tap("BtnOk");
  if (IsOpen(UI_NOTICE)) Tap("BtnClose");
  Tap("BtnEnterGame");
  Tap("BtnInputName");
  Type("小星星");
  Tap("BtnSure");
  Tap("BtnCaptcha");
  Type(standin::GameServer::CAPTCHA);
  Tap("UI_CAPTCHA.BtnOk");
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  ASSERT_EQ(core().Get<core::Me>().GetAccount(), "0500001001");
  for (const char* event : {"register", "login"}) {
    SCOPED_TRACE(event);
    const auto* entry = FindIf(log.entries, [&](const auto& entry) { return entry.event == event; });
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->record["account"], Value("00001001"));
    EXPECT_EQ(entry->record["zoneId"], Value(5));
  }
}

}  // namespace
}  // namespace perlan::client
