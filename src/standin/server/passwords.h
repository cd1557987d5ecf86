// How the stand-in's account services keep a password: a salted, stretched hash of it, from which the password can't
// be read back.
#pragma once

#include <string>
#include <string_view>

#include "common/math.h"

namespace perlan::standin {

struct PasswordHash {
  std::string salt;  // in hexadecimal
  int rounds = 0;
  std::string hash;  // in hexadecimal

  void Describe(auto& io) {
    io.Required("salt", salt);
    io.Required("rounds", rounds);
    io.Required("hash", hash);
  }
};

inline constexpr int PASSWORD_ROUNDS = 10000;

// PBKDF2 with HMAC-SHA-256, of 32 bytes, in hexadecimal.
std::string StretchedHash(std::string_view password, std::string_view salt, int rounds);
// Under a new salt drawn from `random`.
PasswordHash HashPassword(std::string_view password, RandomBase& random);
bool Matches(const PasswordHash& kept, std::string_view password);

}  // namespace perlan::standin
