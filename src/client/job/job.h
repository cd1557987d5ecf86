// Film jobs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/group.h"
#include "host/motion.h"

namespace perlan::client {

class Job final : public Group {
 public:
  using Group::Group;

  std::string GetJobName(int jobId) const;
  void ShowScript(host::Point position);
  // The scene inside the studio of that job, when the studio is entered from that street.
  std::optional<std::string> GetJobStudioScene(int jobId, std::string_view street) const;
};

}  // namespace perlan::client
