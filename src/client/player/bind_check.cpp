// One branch invites its players to bind their role to a maker account.
#include "client/game.h"
#include "client/login/login.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/sdk/windows.h"
#include "client/ui/ui.h"
#include "core/activity/activity.h"
#include "core/me/me.h"
#include "core/view.h"
#include "host/config.h"

namespace perlan::client {
namespace {

constexpr int BIND_LEVEL = 15;
constexpr Number BIND_TIMEOUT_MSEC = 5000;
constexpr std::string_view BIND_RECORD = "bind_brivane";

// Its length is a prime.
constexpr std::string_view ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz|._-@";
constexpr size_t KEY_DIGITS = 4;

// Each character moves along the alphabet by the key, and by one more for every character before it.
std::string Shift(std::string_view text, int key, int direction) {
  std::string shifted;
  for (const char character : text) {
    const auto position = PositionOf(ALPHABET, character);
    if (!position) continue;
    const int moved = *position - 1 + direction * (key + Count(shifted));
    shifted += ALPHABET[FloorToInt(Mod(moved, Count(ALPHABET)))];
  }
  return shifted;
}

}  // namespace

int Player::GetIDLength() const { return Count(core.Get<core::Me>().GetAccount()); }

std::string Player::PrimeEncodeString(std::string_view text) {
  const int key = game.random.Random(1000, 9999);
  return Text(key, Shift(text, key, 1));
}

std::string Player::PrimeDecodeString(std::string_view text) {
  const auto key = text.size() < KEY_DIGITS ? std::nullopt : ToInt(text.substr(0, KEY_DIGITS));
  return key ? Shift(text.substr(KEY_DIGITS), *key, -1) : "";
}

void Player::CheckBind() {
  if (std::exchange(bindChecked_, true)) return;
  if (core.CURRENT_PLATFORM != core::PLATFORM_NIXA || game.Get<Client>().IsBrivaneOem()) return;
  if (!core.Get<core::Me>().GetPlayer() || core.Get<core::Me>().GetBaseAttrib().nLevel < BIND_LEVEL) return;
  if (core.Get<core::Activity>().GetBindTime() && game.Get<Ui>().CheckGuideRecord(BIND_RECORD)) return;

  const ZoneInfo* zone = game.Get<Login>().GetZoneInfo();
  const std::string info = Text(game.Get<Client>().GetOem(), "|", zone ? zone->zone : 0, "|",
                                core.Get<core::Me>().GetAccount(), "|", core.CURRENT_PLATFORM);
  // Each value in double quotes and escaped as a whole, so that none can add a key of its own.
  const auto quoted = [&](std::string_view value) { return core.codecs.UrlEncode(Text("\"", value, "\"")); };
  const std::string url = Text(game.host.config.edition.BIND_URL, "?api=", quoted("game_check_bind"),
                               "&uin=", quoted(PrimeEncodeString(info)), "&info=", quoted(info),
                               "&name=", quoted(core.Get<core::Me>().GetPlayerName()));
  const auto answered = [this](const HttpAnswer& answer) { OnBindAnswer(answer); };
  if (game.Get<Client>().RequestGet(url, answered, {.timeout = BIND_TIMEOUT_MSEC})) game.Get<Ui>().ShowWaiting();
}

void Player::OnBindAnswer(const HttpAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  const Value bound = answer.ok() ? game.Get<Client>().ParseJson(answer.body) : Value();
  if (bound.IsNull() || !IsInGame()) return;
  if (bound.IsSet()) {
    game.Get<Client>().PostSync(core::action::SET_BIND_TIME);
    if (game.Get<Ui>().CheckGuideRecord(BIND_RECORD)) return;
  }
  game.Get<Ui>().OpenWindow(UI_BIND_PAGE);
}

}  // namespace perlan::client
