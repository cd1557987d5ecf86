/*
 * Gives the folder named by the PERLAN_SAMPLE_DATA macro as a path.
 */
#include "standin/rules/sample_data.h"

namespace perlan::standin {

std::filesystem::path SampleDataFolder() { return PERLAN_SAMPLE_DATA; }

}  // namespace perlan::standin
