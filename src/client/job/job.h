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
  // The studio scene where the job is shot.
  std::optional<std::string> GetJobScene(int jobId) const;
  // The scene whose door leads into that studio.
  std::optional<std::string> GetStudioEntry(std::string_view studio) const;
  void ShowScript(host::Point position);
};

}  // namespace perlan::client
