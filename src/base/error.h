// Broken settings and programming errors. Outside data is refused instead and never gets here.
#pragma once

#include <stdexcept>
#include <string_view>

namespace perlan {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(std::string_view message);

inline void Ensure(bool condition, std::string_view message) {
  if (!condition) Fail(message);
}

// What a pointer that must not be null points to.
template <class T>
T& Require(T* pointer, std::string_view message) {
  if (!pointer) Fail(message);
  return *pointer;
}

}  // namespace perlan
