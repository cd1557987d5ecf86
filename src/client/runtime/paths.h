// Paths that are made from outside data: save keys, and the files of an update.
#pragma once

#include <string_view>

namespace perlan::client {

// Whether the path names something below the folder that it is read in: it is not empty or absolute, and never climbs.
bool StaysInside(std::string_view path);

}  // namespace perlan::client
