#include "client/job/job.h"

namespace perlan::client {

std::string Job::GetJobName(int) const { return {}; }

void Job::ShowScript(host::Point) {}

}  // namespace perlan::client
