// Local saves, the preferences and last zones kept in them, and the edition switches.
#include "base/lists.h"
#include "base/text.h"
#include "client/game.h"
#include "client/runtime/client.h"
#include "client/runtime/paths.h"
#include "core/view.h"
#include "host/app.h"
#include "host/config.h"
#include "host/files.h"
#include "host/sound.h"

namespace perlan::client {
namespace {

constexpr size_t MAX_LAST_ZONES = 3;

}  // namespace

// Text that does not parse gives a null value, so callers need no error path of their own.
Value Client::ParseJson(std::string_view text) const { return game.host.codecs.ParseJson(text).value_or(Value()); }

// A refused key, a missing save and a broken one all read as null; a caller cannot tell them
// apart.
Value Client::ReadSave(std::string_view key) const {
  const std::optional<std::string> text = StaysInside(key) ? game.host.files.GetSave(key) : std::nullopt;
  return text ? ParseJson(*text) : Value();
}

void Client::WriteSave(std::string_view key, const Value& value) {
  if (StaysInside(key)) {
    game.host.files.PutSave(key, game.host.codecs.WriteJson(value));
  } else {
    game.host.log.Warning(Text("the save key \"", Lex(key), "\" leaves the save folder"));
  }
}

void Client::LoadSystemSetting() {
  const Value saved = ReadSave("system");
  // Anything but a record, such as the null of a first start, gives the default settings.
  setting_ = saved.AsRecord() ? Decode<SystemSetting>(saved) : SystemSetting();
  // What is kept is the volume that the sound host answers with, not the one that was saved.
  setting_.music = game.host.sound.MusicVolume(setting_.music);
  setting_.sfx = game.host.sound.SfxVolume(setting_.sfx);
}

void Client::SaveSystemSetting() { WriteSave("system", Encode(setting_)); }

// The former social-app role's zone goes before the maker login's. Presence decides, not the
// number, so a zone 0 would count too.
std::optional<int> Client::AccountZone() const {
  const std::optional<int> zone = session_.Nixa2BrivaneZone;
  return zone ? zone : session_.DefaultZone;
}

std::vector<int> Client::GetLastLoginZoneList() const {
  const std::optional<int> zone = AccountZone();
  return zone ? std::vector{*zone} : lastZones_;
}

// With {4, 7, 9} stored, zone 9 gives {9, 4, 7} and zone 2 gives {2, 4, 7}. An account with a
// fixed zone leaves the list unchanged.
void Client::RecordLastLoginZone(int zone) {
  if (!AccountZone()) {
    std::erase(lastZones_, zone);
    lastZones_.insert(lastZones_.begin(), zone);
    // Without the minimum, resizing a shorter list would fill it up with zeros.
    lastZones_.resize(std::min(lastZones_.size(), MAX_LAST_ZONES));
  }
  SaveLastLoginZoneList();
}

void Client::LoadLastLoginZoneList() {
  lastZones_ = TryDecode<std::vector<int>>(ReadSave("zone")).value_or(std::vector<int>());
}

void Client::SaveLastLoginZoneList() { WriteSave("zone", Encode(lastZones_)); }

const std::optional<host::SystemInfo>& Client::GetSystemInfo() const {
  // Asked for once and then kept in the session. If the host has no answer, the next call asks
  // again.
  if (!session_.SystemInfo) session_.SystemInfo = game.host.app.GetSystemInfo();
  return session_.SystemInfo;
}

// The channel's own login answer serves as the token only in the maker's package, and not in an
// old ravu one.
std::optional<std::string> Client::GetBrivaneToken(bool brivanePackage) const {
  if (brivanePackage && !IsRavuOldPkg()) return session_.AuthInfo;
  return session_.BrivaneToken;
}

std::string Client::GetOem() const {
  const std::optional<host::SystemInfo>& device = GetSystemInfo();
  return device ? device->sOemString : "";
}

bool Client::IsNixaOem() const { return GetOem() == OEM_NIXA; }

bool Client::IsBrivaneOem() const { return HasText(GetOem(), OEM_BRIVANE); }

bool Client::IsIOSPerlanOem() const { return game.host.platform == core::PLATFORM_NIXA && GetOem() == OEM_MAKERINNER; }

bool Client::IsRavuOldPkg() const {
  const std::string oem = GetOem();
  // For ravu the app version alone decides, before the platform or the list is looked at.
  if (oem == "ravu") return game.host.app.GetAppVersion() < TIPS_VERSION;
  if (core.CURRENT_PLATFORM == core::PLATFORM_TRUNK) return false;
  return Contains(game.host.config.edition.PAY_TO_BRIVANE_LIST, oem);
}

// Under the store's review, which the host's settings tell the data update and this alike.
bool Client::IsNixaAudit() const { return game.host.platform == core::PLATFORM_NIXA && game.host.config.pending; }

}  // namespace perlan::client
