// Where the stand-in's servers are, beyond the addresses in data/client/config.json. None of these names resolves.
#pragma once

#include <string_view>

namespace perlan::standin {

inline constexpr std::string_view GAME_SERVER_HOST = "game.perlan.test";
inline constexpr int GAME_SERVER_PORT = 7000;
// The login server of every zone.
inline constexpr std::string_view LOGIN_SERVER_URL = "https://login.perlan.test/";
// The login server of the zones that run merged.
inline constexpr std::string_view MERGED_LOGIN_URL = "https://merged.perlan.test/";
// The text-message gateway of the own-account service, which sends a phone number its code.
inline constexpr std::string_view SMS_URL = "https://sms.perlan.test/";
// Every address below this one is a picture.
inline constexpr std::string_view PICTURES_URL = "https://pictures.perlan.test/";

}  // namespace perlan::standin
