// Film jobs.
#pragma once

#include "client/group.h"
#include "host/motion.h"

namespace perlan::client {

class Job final : public Group {
 public:
  using Group::Group;

  std::string GetJobName(int jobId) const;
  void ShowScript(host::Point position);
};

}  // namespace perlan::client
