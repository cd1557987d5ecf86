// Saves and values for tests to start from.
#pragma once

#include <filesystem>
#include <string_view>

#include "base/time_stamp.h"
#include "base/value.h"

namespace perlan::test {

// Monday, 5 January 2026, 02:00 UTC.
inline constexpr TimeStamp START_TIME{2922, 266'400'000};

Value Json(std::string_view text);
// The test's own files.
std::filesystem::path TestDataFolder();
// A JSON file below data/, or below tests/data/.
Value SampleJson(std::string_view path);
Value TestJson(std::string_view path);

// Members of `changes` replace those of `base`; where both are records, member by member.
Value Patched(Value base, const Value& changes);

// A new female role without a penny, with some changes in JSON: NewSave(R"({"base": {"money2": 100}})").
Value NewSave(std::string_view changes = "{}");
// A level 30 player with 100000 cash, 5000 bound and 5000 paid diamonds, and no recharge.
Value RichSave(std::string_view changes = "{}");
// The rich player past the guide, with the two homes that it gives. Her story stops short of its last task, on which
// the later ones depend, so that no phone rings and nobody waits for her.
Value PastGuideSave(std::string_view changes = "{}");
// A save in which every key is in use.
Value FullSave();

}  // namespace perlan::test
