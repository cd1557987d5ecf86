// The academy's answers and pushes as the game server sends them: the own academy, its members and applicants, the
// search, the ladders, the chat and the advisers. They reach the academy's home, its finder and their rich text.
#include "client/guild/windows.h"
#include "client/ui/ui.h"
#include "client_harness.h"

namespace perlan::fuzz {
namespace {

bool IsAcademy(std::string_view name) {
  for (const std::string_view part : {"guild", "adviser", "interview", "random_recommend"}) {
    if (name.find(part) != std::string_view::npos) return true;
  }
  return false;
}

ClientSession& Session() {
  static ClientSession session({
      .role = "social",
      .takes = IsAcademy,
      .open =
          [](standin::Host& host) {
            client::Game& game = host.game();
            game.Get<client::Ui>().OpenWindow(client::UI_GUILD, 0);
            game.Get<client::Ui>().OpenWindow(client::UI_GUILD_HOME);
          },
      .windows = {client::UI_GUILD_HOME, client::UI_GUILD},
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
