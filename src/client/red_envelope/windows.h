// The windows of red envelopes.
#pragma once

#include <optional>
#include <string>

#include "client/ui/window_id.h"
#include "core/red_envelope/settings.h"

namespace perlan::client {

// The welfare's id.
inline constexpr WindowId<int> UI_FIXED_TIME_WELFARE{"UI_FIXED_TIME_WELFARE"};

// One cached envelope, with the tip of a grab.
struct RedInfoArgs {
  std::string sRedEnvelopeNo;
  std::optional<std::string> sTip;
};
class RedInfoApi {
 public:
  virtual ~RedInfoApi() = default;
  virtual void ReloadTableView() = 0;
};
inline constexpr WindowId<RedInfoArgs, RedInfoApi> UI_RED_INFO{"UI_RED_INFO"};

// The envelope centre, on a page from 0 to 3.
class RedPacketApi {
 public:
  virtual ~RedPacketApi() = default;
  virtual void ReloadTableView() = 0;
};
inline constexpr WindowId<std::optional<int>, RedPacketApi> UI_RED_PACKET{"UI_RED_PACKET"};

struct RedSendArgs {
  int id = 0;  // the kind
  core::RedEnvelopeChannel type = core::RED_ENVELOPE_CHANNEL_TYPE_ALL;
};
inline constexpr WindowId<RedSendArgs> UI_RED_SEND{"UI_RED_SEND"};

}  // namespace perlan::client
