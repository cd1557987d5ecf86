// All that the rule core needs of the side it runs on. The services must outlive the core.
#pragma once

#include <string>

#include "host/calendar.h"
#include "host/codecs.h"
#include "host/log.h"
#include "host/random.h"
#include "host/settings.h"

namespace perlan::host {

struct RuleHost {
  Settings& settings;
  const Codecs& codecs;
  const Calendar& calendar;
  Random& random;
  Log& log;

  // The branch of this build, which selects the server family.
  std::string platform = "pelio";
};

}  // namespace perlan::host
