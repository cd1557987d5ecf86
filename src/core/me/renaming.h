// Renaming the role: paid at once, decided by the server, refunded when it says no.
#pragma once

#include <string>

#include "core/group.h"

namespace perlan::core {

struct RenameCount {
  Number price = 0;  // of the next rename, in diamonds
  int done = 0;
};

class MeRenaming : public Rules<MeRenaming, CorePart> {
 public:
  using Rules::Rules;

  RenameCount GetRenameCount() const;
  void AddRenameCount();
  bool RequireRename(const std::string& name, TimeStamp now);
  bool DoneRename(bool failed);
};

}  // namespace perlan::core
