// Kinds of columns that many settings files have.
#pragma once

#include <string>
#include <string_view>

#include "base/codec.h"

namespace perlan::core {

// An amount that is 0 when absent and must not be negative.
void DescribeAmount(Fields& io, std::string_view name, Number& amount);
// A flag that is set by anything but false, 0 and an empty cell.
void DescribeSwitch(Fields& io, std::string_view name, bool& flag);
// A required picture, which is kept with its folder in front.
void DescribePath(Fields& io, std::string_view name, std::string& path, std::string_view folder);

// The id that a row without column names begins with.
int FirstCell(const Value& cells, const Place& place);

}  // namespace perlan::core
