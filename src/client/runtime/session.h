// Who plays on this device: the device's record, what the channel's login answered, and the maker account that some
// editions log in or pay with. The login writes it; the runtime and the features read it.
#pragma once

#include <optional>
#include <string>

#include "host/app.h"

namespace perlan::client {

struct Session {
  // The device's record, read anew at the start and at each logout. The maker's route takes it for another edition.
  std::optional<host::SystemInfo> SystemInfo;
  // What the channel answered at its login.
  std::optional<std::string> AuthInfo;
  // The maker account's, once it has logged in.
  std::optional<std::string> BrivaneToken;
  // The zone of a former social-app role that is entered through a maker account.
  std::optional<int> Nixa2BrivaneZone;
  // The zone that the maker's own login keeps for its account.
  std::optional<int> DefaultZone;
};

}  // namespace perlan::client
