// Where the sample settings that come with the project are.
#pragma once

#include <filesystem>

namespace perlan::standin {

std::filesystem::path SampleDataFolder();

}  // namespace perlan::standin
