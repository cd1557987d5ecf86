// The journeys of the dress-up screens start from the scene, with the day's pop-ups out of the way.
#pragma once

#include "support/client/journey.h"

namespace perlan::client {

class Dressing : public Journey {
 protected:
  void Enter(const Value& save = PastGuideSave()) {
    // Signed in today already.
    Login(Patched(save,
                  Json(R"({"activity": {"signin": {"time": {"week": 2922, "msec": 266400000}, "day_record": [5]}}})")));
    // Closing one daily pop-up lets the next one open.
    for (int round = 0; round < 4; ++round) {
      ui().CloseOtherWindow();
      Settle();
    }
  }
};

}  // namespace perlan::client
