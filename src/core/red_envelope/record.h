// The player's record of red envelopes and fixed-time welfare. The envelopes themselves live on the server.
#pragma once

#include <map>
#include <optional>

#include "base/value.h"
#include "core/red_envelope/settings.h"
#include "core/shared/busy_flag.h"

namespace perlan::core {

// An envelope that is paid for and waits for the server.
struct PendingEnvelope {
  int id = 0;
  Number paid = 0;  // paid diamonds
  Record logEntry;
};

struct RedEnvelopeState {
  std::map<int, Number> tbFixedTimeWelfare;  // the diamonds received from each

  // Never saved.
  std::optional<PendingEnvelope> tbCreateRedEnvelopeRecord;
  BusyFlag bGrabRedEnvelopeBusy;
  std::map<RedEnvelopeChannel, BusyFlag> tbQueryRedEnvelopeListBusy;
  BusyFlag tbQueryMyRedEnvelopeListBusy;
  BusyFlag bc2sFixedTimeWelfare;
};

}  // namespace perlan::core
