// The party club's answers and pushes as the game server sends them. They reach the party list, the party's members
// and its rich text.
#include "client/bee/windows.h"
#include "client/ui/ui.h"
#include "client_harness.h"

namespace perlan::fuzz {
namespace {

ClientSession& Session() {
  static ClientSession session({
      .role = "social",
      .takes = [](std::string_view name) { return name.find("bee") != std::string_view::npos; },
      .open =
          [](standin::Host& host) {
            client::Game& game = host.game();
            game.Get<client::Ui>().OpenWindow(client::UI_BEE, 0);
            game.Get<client::Ui>().OpenWindow(client::UI_BEE, 1);
          },
      .windows = {client::UI_BEE_MEMBER, client::UI_BEE},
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
