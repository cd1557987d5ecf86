// What the mall's payment asks of the login: which edition pays where, and the pay service's package list.
#include "base/text.h"
#include "client/game.h"
#include "client/login/login.h"
#include "client/runtime/client.h"
#include "client/runtime/web.h"
#include "client/ui/ui.h"
#include "core/constants.h"
#include "core/core.h"
#include "host/app.h"
#include "host/config.h"

namespace perlan::client {
namespace {

// Tells which editions pay through the maker's account and fetches the package list for them. The
// answers rest on the client's oem, the app version and the current platform; nothing is kept
// between calls.
constexpr Number PACKAGE_LIST_TIMEOUT = 10000;
constexpr std::string_view RAVU_OEM = "ravu";
constexpr std::string_view RAVU_NEW_VERSION = "1.2.3";
// Editions beside these two that pay through the maker's account.
constexpr std::string_view PAY_TO_BRIVANE_LIST[] = {"tovasknet"};

}  // namespace

bool Login::IsNixaPackage() const { return game.client.IsNixaOem(); }

// The "ravu" edition is decided by its version alone, on whatever platform: 1.2.2 gives true,
// 1.2.3 false. Another edition must be in the list and off the trunk platform.
bool Login::IsRavuOldPkg() const {
  const std::string oem = game.client.GetOem();
  if (oem == RAVU_OEM) return game.host.app.GetAppVersion() < RAVU_NEW_VERSION;
  if (core.CURRENT_PLATFORM == PLATFORM_TRUNK) return false;
  for (std::string_view listed : PAY_TO_BRIVANE_LIST) {
    if (oem == listed) return true;
  }
  return false;
}

std::optional<std::string> Login::QueryPackageList(HttpCallback callback, std::optional<int> channelId,
                                                   std::optional<int> packageId) {
  const std::string url = MakeOrderedUrl(game.host.codecs, game.host.config.edition.MAKER_PAY_URL,
                                         {{"api", "pkg_list"},
                                          {"channel_id", channelId.value_or(2)},
                                          {"package_id", packageId.value_or(2)},
                                          {"gameId", 1},
                                          {"oem", game.client.GetOem()}});
  if (!game.client.RequestGet(url, std::move(callback), {.timeout = PACKAGE_LIST_TIMEOUT})) return std::nullopt;
  // Shown only once the request has started; a failed start returns nullopt and leaves the screen
  // as it was.
  game.ui.ShowWaiting();
  return url;
}

void Login::ErrorMsgBox(std::string text) {
  // The logout waits for the user to confirm, so the game goes on under the box.
  game.ui.Notice("错误", std::move(text), [this] { Logout(); });
}

}  // namespace perlan::client
