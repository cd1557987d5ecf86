// What a cell of a table or a grid holds, tag by tag.
#pragma once

#include <map>
#include <string>

#include "standin/host/control.h"

namespace perlan::client {

// Each tag of the cell that holds anything: its picture, then its words after a space when it has any (a text has no
// picture, so its words stand after a lone space).
std::map<int, std::string> CellParts(const standin::Control& list, int cell, int lastTag = 64);

}  // namespace perlan::client
