// The running events as the game server sends them, type by type, and the pages that show them: the event hub and
// each event's own page.
#include "base/text.h"
#include "client/activity/windows.h"
#include "client/ui/ui.h"
#include "client_harness.h"
#include "standin/terminal/driver.h"

namespace perlan::fuzz {
namespace {

constexpr int MAX_PAGES = 40;

// The hub lists the events in a table; touching a row shows that event's page.
void OpenEveryPage(standin::Host& host) {
  host.game().ui.OpenWindow(client::UI_ACTIVITY);
  host.Settle();
  standin::Driver driver(host);
  for (int row = 1; row <= MAX_PAGES && host.IsRunning() && host.game().ui.WindowVisible(client::UI_ACTIVITY); ++row) {
    if (driver.Run(Text("tap UI_ACTIVITY.TbvEvent/", row))) break;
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  return perlan::fuzz::RunClientInput(perlan::fuzz::Session(), data, size);
}
