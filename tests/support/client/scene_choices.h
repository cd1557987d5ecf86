// What the scene's selection lists offer, as a screen of the terminal shows them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace perlan::client {

// The rows of the scene's selection lists on a screen, each as "label (list/N)", without the numbers of the choices.
std::vector<std::string> SceneChoices(std::string_view screen);

}  // namespace perlan::client
