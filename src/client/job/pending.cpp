/*
 * Defines four Job members that ignore their arguments: three lookups answer empty and ShowScript
 * does nothing.
 */
#include "client/job/job.h"

namespace perlan::client {

std::string Job::GetJobName(int) const { return {}; }

std::optional<std::string> Job::GetJobScene(int) const { return {}; }

std::optional<std::string> Job::GetStudioEntry(std::string_view) const { return {}; }

void Job::ShowScript(host::Point) {}

}  // namespace perlan::client
