// The mail list as the game server sends it, and the count of new mail. It reaches the mailbox's pages and their rich
// text.
#include "client/msg/msg.h"
#include "client/msg/windows.h"
#include "client/ui/ui.h"
#include "client_harness.h"

namespace perlan::fuzz {
namespace {

ClientSession& Session() {
  static ClientSession session({
      .role = "social",
      .takes = [](std::string_view name) { return name == "refresh_msg" || name == "recv_new_msg"; },
      // As the main screen's mail button does.
      .open =
          [](standin::Host& host) {
            host.game().Get<client::Msg>().RefreshMsg();
            host.game().Get<client::Ui>().OpenWindow(client::UI_MSG);
          },
      .windows = {client::UI_MSG},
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
