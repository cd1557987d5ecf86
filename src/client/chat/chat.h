// Private chat and the word filter.
#pragma once

#include <string>
#include <string_view>

#include "client/group.h"

namespace perlan::client {

class Chat final : public Group {
 public:
  using Group::Group;

  std::string FilterText(std::string_view text) const;
  // Private messages not read yet.
  int GetUnreadChatCount() const;
};

}  // namespace perlan::client
