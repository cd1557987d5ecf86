// Byte patterns, as dictionaries and settings write them: . %a %c %d %g %l %p %s %u %w %x (capitals for the opposite),
// [sets], * + - ?, ^ $, (captures), %1 to %9, %bxy and %f[set]; % escapes any other character.
//
// Players write the texts these run on, so a match gives up, and counts as none, once it nests too deeply or takes
// too many steps. A malformed pattern matches nothing.
#pragma once

#include <bitset>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace perlan::Pattern {

// The views point into the text that was searched.
struct Match {
  size_t begin = 0;
  size_t end = 0;
  std::string_view text;
  std::vector<std::string_view> captures;
};

std::optional<Match> Find(std::string_view text, std::string_view pattern, size_t from = 0);
std::vector<Match> FindAll(std::string_view text, std::string_view pattern);

// The replacement is taken literally.
std::string Replace(std::string_view text, std::string_view pattern, std::string_view replacement);
std::string Replace(std::string_view text, std::string_view pattern,
                    const std::function<std::string(const Match&)>& replacement);

// The bytes that every match of the pattern starts with, or nothing when a match may start otherwise: empty, with a
// capture or a special item, or with an item that may be taken no times. A text without any of them has no match.
std::optional<std::bitset<256>> FirstBytes(std::string_view pattern);

// Whether the pattern holds no character with a special meaning.
bool IsPlain(std::string_view pattern);

}  // namespace perlan::Pattern
