// The windows of presents.
#pragma once

#include <string>

#include "client/ui/window_id.h"

namespace perlan::client {

struct PresentArgs {
  std::string account;
  std::string name;
};
class PresentApi {
 public:
  virtual ~PresentApi() = default;
  // Draws the page again, after a send or a draw changed the stock.
  virtual void ReloadData() = 0;
};
inline constexpr WindowId<PresentArgs, PresentApi> UI_PRESENT{"UI_PRESENT"};

}  // namespace perlan::client
