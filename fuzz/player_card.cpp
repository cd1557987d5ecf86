// The players' records as the game server answers for them: another player's profile and photos, and the player's
// own. They reach the cards, their rich text, their albums and the photo viewer.
#include "client/lbs/windows.h"
#include "client/ui/ui.h"
#include "client_harness.h"
#include "standin/terminal/driver.h"

namespace perlan::fuzz {
namespace {

// Among the role's friends, with photos in her album.
constexpr std::string_view OTHER = "200001";

// Each card asks for its profile as it opens, and for its photos as its album page shows; the first photo of the other
// player's album opens in the viewer. A tap that the answer made impossible is passed over.
void OpenCards(standin::Host& host) {
  client::Game& game = host.game();
  standin::Driver driver(host);
  game.Get<client::Ui>().OpenWindow(client::UI_PERSONALINFO);
  host.Settle();
  driver.Run("tap UI_PERSONALINFO.PageProfile/1");
  game.Get<client::Ui>().OpenWindow(client::UI_LBSDETAILINFO, {.sAccount = std::string(OTHER)});
  host.Settle();
  driver.Run("tap UI_LBSDETAILINFO.BtnAlbumManage");
  driver.Run("tap UI_LBSDETAILINFO.GridAlbumManage/0/0");
}

ClientSession& Session() {
  static ClientSession session({
      .takes =
          [](std::string_view name) {
            return name == "query_profile" || name == "account_profile" || name == "view_photo" ||
                   name == "download_photo";
          },
      .open = OpenCards,
      .windows = {client::UI_PHOTOVIEW, client::UI_LBSDETAILINFO, client::UI_PERSONALINFO},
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
