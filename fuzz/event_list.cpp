// The running events as the game server sends them, type by type, and the pages that show them: the event hub and
// each event's own page.
#include "base/text.h"
#include "client/activity/windows.h"
#include "client/ui/ui.h"
#include "client_harness.h"
#include "standin/terminal/driver.h"

namespace perlan::fuzz {
namespace {

constexpr int PAGES_AT_ONCE = 3;

// The hub lists the events in a table; touching a row shows that event's page. Each input shows a few pages, the next
// input the next few, so that every page comes in turn.
void OpenEveryPage(standin::Host& host) {
  static int first = 0;
  host.game().Get<client::Ui>().OpenWindow(client::UI_ACTIVITY);
  host.Settle();
  standin::Driver driver(host);
  for (int page = 0;
       page < PAGES_AT_ONCE && host.IsRunning() && host.game().Get<client::Ui>().WindowVisible(client::UI_ACTIVITY);
       ++page) {
    if (driver.Run(Text("tap UI_ACTIVITY.TbvEvent/", first++))) first = 0;
  }
}

ClientSession& Session() {
  static ClientSession session({
      .takes = [](std::string_view name) { return name == "sync_event"; },
      .open = OpenEveryPage,
      .windows = {client::UI_ACTIVITY},
  });
  return session;
}

}  // namespace
}  // namespace perlan::fuzz

// The login is no input's: it comes before the clock of the first one starts.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  perlan::fuzz::Session();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  return perlan::fuzz::RunClientInput(perlan::fuzz::Session(), data, size);
}
