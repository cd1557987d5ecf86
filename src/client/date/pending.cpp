/*
 * Gives an empty scene or spot whatever is asked, and picking a helper does nothing.
 */
#include "client/date/date.h"

namespace perlan::client {

std::string_view Date::GetSpotScene(int) const { return {}; }

std::optional<int> Date::GetSceneSpot(std::string_view) const { return {}; }
const core::DateHelper* Date::GetHelperInfo() const { return nullptr; }
void Date::PickHelper(int, int, int) {}

}  // namespace perlan::client
