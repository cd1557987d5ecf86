// The maker's own account service.
#pragma once

#include <optional>
#include <string_view>

#include "client/group.h"

namespace perlan::client {

class Sdk final : public Group {
 public:
  using Group::Group;

  std::optional<int> DefaultZone() const;
  bool OnGetSmsCode(int result, std::string_view message);

  void UpdateUserInfo();
};

}  // namespace perlan::client
