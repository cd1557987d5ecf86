// Another player's records as the game server answers for them: the profile, the card's details and the photos. They
// reach the player card, its rich text and the photo viewer.
#include "client/lbs/windows.h"
#include "client/ui/ui.h"
#include "client_harness.h"

namespace perlan::fuzz {
namespace {

ClientSession& Session() {
  static ClientSession session({
      .takes =
          [](std::string_view name) {
            return name == "query_profile" || name == "account_profile" || name == "view_photo" ||
                   name == "download_photo";
          },
      .open = [](standin::Host& host) { host.game().ui.OpenWindow(client::UI_LBSDETAILINFO, {.sAccount = "200001"}); },
      .windows = {client::UI_PHOTOVIEW, client::UI_LBSDETAILINFO},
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
