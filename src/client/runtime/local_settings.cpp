// Local saves, the preferences and last zones kept in them, and the edition switches.
#include "base/text.h"
#include "client/game.h"
#include "client/login/login.h"
#include "client/runtime/client.h"
#include "client/runtime/paths.h"
#include "client/sdk/sdk.h"
#include "client/update/update.h"
#include "host/files.h"
#include "host/sound.h"

namespace perlan::client {
namespace {

constexpr size_t MAX_LAST_ZONES = 3;

}  // namespace

Value Client::ParseJson(std::string_view text) const { return game.host.codecs.ParseJson(text).value_or(Value()); }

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
  setting_ = saved.AsRecord() ? Decode<SystemSetting>(saved) : SystemSetting();
  setting_.music = game.host.sound.MusicVolume(setting_.music);
  setting_.sfx = game.host.sound.SfxVolume(setting_.sfx);
}

void Client::SaveSystemSetting() { WriteSave("system", Encode(setting_)); }

std::optional<int> Client::AccountZone() const {
  const std::optional<int> zone = game.login.GetNixa2BrivaneZone();
  return zone ? zone : game.sdk.DefaultZone();
}

std::vector<int> Client::GetLastLoginZoneList() const {
  const std::optional<int> zone = AccountZone();
  return zone ? std::vector{*zone} : lastZones_;
}

void Client::RecordLastLoginZone(int zone) {
  if (!AccountZone()) {
    std::erase(lastZones_, zone);
    lastZones_.insert(lastZones_.begin(), zone);
    lastZones_.resize(std::min(lastZones_.size(), MAX_LAST_ZONES));
  }
  SaveLastLoginZoneList();
}

void Client::LoadLastLoginZoneList() {
  lastZones_ = TryDecode<std::vector<int>>(ReadSave("zone")).value_or(std::vector<int>());
}

void Client::SaveLastLoginZoneList() { WriteSave("zone", Encode(lastZones_)); }

std::string Client::GetOem() const {
  const std::optional<host::SystemInfo> device = game.login.GetSystemInfo();
  return device ? device->sOemString : "";
}

bool Client::IsNixaOem() const { return GetOem() == OEM_NIXA; }

bool Client::IsBrivaneOem() const { return HasText(GetOem(), OEM_BRIVANE); }

bool Client::IsIOSPerlanOem() const { return game.host.platform == core::PLATFORM_NIXA && GetOem() == OEM_MAKERINNER; }

bool Client::IsNixaAudit() const { return game.host.platform == core::PLATFORM_NIXA && game.update.Pending(); }

}  // namespace perlan::client
