// The player's record of red envelopes.
#pragma once

namespace perlan::core {

struct RedEnvelopeState {};

}  // namespace perlan::core
