// While the full package downloads, its page looks at the download once a second: the end of the download shows on
// the button at the next whole second of the page's clock, not at once.
#include "client/update/update.h"
#include "event_pages.h"

namespace perlan::client {
namespace {

class FullPackagePace : public EventPages {};

TEST_F(FullPackagePace, TheDownloadingPageLooksOnceASecond) {
  host.app.data.bStarterEdition = true;
  Enter();
  OpenPage(UI_EVENTVIEW16, Entry("special_event", {FullPackagePage{}}), 1);
  Tap("BtnAction");
  standin::WebAnswer list = host.web.Get(
      Text(host.config.server.update_server_url, "?api=upgrade_list&version=", host.app.data.nPackageVersion));
  list.delay = 4.5;
  host.web.ScriptOnce("upgrade_list", list);
  Tap("立即下载");
  ASSERT_EQ(TextOf(UI_EVENTVIEW16, "BtnAction"), "下载中");
  std::optional<int> downloaded, shown;
  for (int tick = 0; tick < 100 && !shown; ++tick) {
    host.Wait(0.1);
    if (!downloaded && game().Get<Update>().GetWaitStatus() == STATUS_DOWNLOADED) downloaded = tick;
    if (TextOf(UI_EVENTVIEW16, "BtnAction") == "安装") shown = tick;
  }
  ASSERT_TRUE(downloaded && shown);
  // The list comes half-way between two looks of the page.
  EXPECT_GE(*shown - *downloaded, 4) << "not before the page's next look";
  EXPECT_LE(*shown - *downloaded, 10) << "within a second";
}

}  // namespace
}  // namespace perlan::client
