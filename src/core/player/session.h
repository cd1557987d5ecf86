// What client and game server say to each other to register a role, log it in and log it out. No rule runs on these.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <variant>

#include "base/protocol.h"
#include "core/constants.h"

namespace perlan::core {

// A code that isn't listed reads as it is.
enum SessionCode : int {
  LOGIN_CONTINUE = 1,  // the role is still being logged out: connect and ask again
  LOGIN_SERVER_BUSY = 2,
  LOGIN_DATA_ERROR = 3,
  LOGIN_VERSION_ERROR = 4,
  LOGIN_AUTH_ERROR = 5,
  LOGIN_NO_CHARACTER = 6,
  REGISTER_SERVER_BUSY = 11,
  REGISTER_VERSION_ERROR = 12,
  REGISTER_ILLEGAL_NAME = 13,
  REGISTER_CAPTCHA_EXPIRE = 14,
  LOGOUT_SUPPLANTED = 21,
  LOGOUT_FROZEN = 22,
  LOGOUT_MAINTENANCE = 23,
};

struct GameAccount {
  std::string account;
  std::string password;  // in Base64

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("password", password);
  }
};

// Both requests tell the server who is asking.
struct ClientInfo {
  std::string arch;
  std::string platform;
  std::string model;
  std::string lang;
  std::string device;
  int package_version = 0;
  bool starter_edition = false;
  std::string oem;
  std::string uid;

  void Describe(auto& io) {
    io.Optional("arch", arch);
    io.Optional("platform", platform);
    io.Optional("model", model);
    io.Optional("lang", lang);
    io.Optional("device", device);
    io.Optional("package_version", package_version);
    io.Optional("starter_edition", starter_edition);
    io.Optional("oem", oem);
    io.Optional("uid", uid);
  }
};

struct LoginRequest {
  GameAccount role;
  ClientInfo client;

  void Describe(auto& io) {
    role.Describe(io);
    client.Describe(io);
  }
};

struct RegisterRequest {
  std::string name;
  Sex sex = PLAYER_FEMALE;
  int appearance = 0;
  int costume = 0;
  Value zone;  // its number in a merged zone; else false or nothing
  bool nixa_audit = false;
  ClientInfo client;

  void Describe(auto& io) {
    io.Required("name", name);
    io.Required("sex", sex);
    io.Required("appearance", appearance);
    io.Required("costume", costume);
    io.Optional("zone", zone);
    io.Optional("nixa_audit", nixa_audit);
    client.Describe(io);
  }
};

// The save that a login reply carries: the whole record of a player, tens of thousands of values for one who has played
// long. One read from a message is the message's own, not a copy, and so lasts only as long as the message, which
// outlives its delivery; one made to be sent holds its save.
class CarriedSave {
 public:
  CarriedSave() = default;
  template <class Save>
  requires std::constructible_from<Value, Save> CarriedSave(Save&& save) : held_(std::forward<Save>(save)) {}

  static CarriedSave FromValue(const Value& value, const Place&) {
    CarriedSave save;
    save.read_ = &value;
    return save;
  }
  Value ToValue() const { return get(); }

  const Value& get() const { return read_ ? *read_ : held_; }

 private:
  Value held_;
  const Value* read_ = nullptr;  // in the message that it was read from
};

// Every field may be missing, so that the login gets to see an unusable reply and can tell the player.
struct LoginReply {
  std::optional<TimeStamp> login_time;
  CarriedSave save;
  Value back_reward;
  bool part = false;      // the save holds only some of the top-level keys
  bool nofinish = false;  // more parts follow

  void Describe(auto& io) {
    io.Optional("login_time", login_time);
    io.Optional("save", save);
    io.Optional("back_reward", back_reward);
    io.Flag("part", part);
    io.Flag("nofinish", nofinish);
  }
};

using LoginAnswer = std::variant<SessionCode, LoginReply>;
// The text is the address of a captcha picture.
using RegisterAnswer = std::variant<SessionCode, std::string, GameAccount>;

namespace message {
inline constexpr Message<LoginAnswer> LOGIN{"login"};
inline constexpr Message<RegisterAnswer> REGISTER{"register"};
inline constexpr Message<std::optional<SessionCode>> LOGOUT{"logout"};
inline constexpr Message<> SYNC_SERVER_TIME{"sync_server_time"};
}  // namespace message

}  // namespace perlan::core
