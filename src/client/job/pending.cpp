#include "client/job/job.h"

namespace perlan::client {

std::string Job::GetJobName(int) const { return {}; }

void Job::ShowScript(host::Point) {}

std::optional<std::string> Job::GetJobStudioScene(int, std::string_view) const { return {}; }

}  // namespace perlan::client
