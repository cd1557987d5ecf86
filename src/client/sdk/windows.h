// The windows of the maker's account service.
#pragma once

#include <optional>
#include <string>

#include "client/ui/window_id.h"

namespace perlan::client {

inline constexpr WindowId<> UI_BIND_PAGE{"UI_BIND_PAGE"};

struct SdkLoginArgs {
  std::optional<std::string> sAccount;
  std::optional<std::string> sPassword;
};
inline constexpr WindowId<SdkLoginArgs> UI_SDKLOGIN{"UI_SDKLOGIN"};

struct SdkRegisterArgs {
  int nMode = 1;  // see SdkRegisterMode
  std::optional<std::string> sAccount;
  std::optional<std::string> sPassword;
};
// Its countdown restarts when a code has come.
class SdkRegisterApi {
 public:
  virtual void CheckTime() = 0;

 protected:
  ~SdkRegisterApi() = default;
};
inline constexpr WindowId<SdkRegisterArgs, SdkRegisterApi> UI_SDKREGISTER{"UI_SDKREGISTER"};

inline constexpr WindowId<> UI_SDKROLESELECT{"UI_SDKROLESELECT"};

}  // namespace perlan::client
