// The invitation to bind the role to a maker account on the maker's web page.
#include "client/login/login.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/sdk/ui/screens.h"
#include "client/sdk/windows.h"
#include "client/ui/screen.h"
#include "core/me/me.h"
#include "core/view.h"
#include "host/config.h"

namespace perlan::client {
namespace {

// The page is opened with a query built from the role's oem, zone, account and platform, so the
// player need not type them there.
class BindPage final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    const auto stretch = Bind("BtnContinue");
    const Size size = stretch.GetSize();
    // Only the width follows the layout's width factor; the height stays as designed.
    stretch.SetSize({size.width * game.Get<Ui>().GetWidthFactor(), size.height});
    CloseOn("BtnContinue");
    CloseOn("BtnClose");
    OnClick("BtnShow", [this] { OpenBindPage(); });
  }

 private:
  void OpenBindPage() {
    const ZoneInfo* zone = game.Get<Login>().GetZoneInfo();
    // Without zone info the zone reads 0, so the text still has its four fields, as in
    // oem|0|account|platform.
    const std::string role = Text(game.Get<Client>().GetOem(), "|", zone ? zone->zone : 0, "|",
                                  core.Get<core::Me>().GetAccount(), "|", core.CURRENT_PLATFORM);
    // The double quotes go in before the encoding, so they are encoded with the value and a "&"
    // inside it cannot split the query.
    const auto quoted = [&](std::string_view value) { return core.codecs.UrlEncode(Text("\"", value, "\"")); };
    const std::string url =
        Text(game.host.config.edition.BIND_URL, "?uin=", quoted(game.Get<Player>().PrimeEncodeString(role)),
             "&info=", quoted(role), "&name=", quoted(core.Get<core::Me>().GetPlayerName()));
    game.Get<Client>().OpenURL(url);
    // Saved as soon as the page is asked for, whether or not the player then binds there.
    game.Get<Ui>().SaveGuideRecord("bind_brivane");
  }
};

}  // namespace

void RegisterBindPage(Ui& ui) { ui.AddClass<BindPage>(UI_BIND_PAGE); }

}  // namespace perlan::client
