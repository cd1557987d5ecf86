/*
 * Makes and checks the stored form of a password. HashPassword draws a salt and stretches the
 * password with it; Matches repeats the stretching with the salt and rounds of the stored record,
 * so records made with another round count can still be checked.
 */
#include "standin/server/passwords.h"

#include <glib.h>

#include <array>
#include <cstdint>
#include <memory>

#include "base/text.h"

namespace perlan::standin {
namespace {

constexpr std::size_t DIGEST = 32;
constexpr int SALT_BYTES = 16;
using Digest = std::array<std::uint8_t, DIGEST>;

Digest Hmac(std::string_view key, const std::uint8_t* data, std::size_t size) {
  const std::unique_ptr<GHmac, decltype(&g_hmac_unref)> hmac(
      g_hmac_new(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(key.data()), key.size()), &g_hmac_unref);
  g_hmac_update(hmac.get(), data, static_cast<gssize>(size));
  Digest digest{};
  // The length goes in as the room in the buffer and comes back as the bytes written.
  gsize length = DIGEST;
  g_hmac_get_digest(hmac.get(), digest.data(), &length);
  return digest;
}

std::string Hex(const std::uint8_t* bytes, std::size_t size) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string hex;
  for (std::size_t at = 0; at < size; ++at) {
    hex += DIGITS[bytes[at] >> 4];
    hex += DIGITS[bytes[at] & 15];
  }
  return hex;
}

}  // namespace

// One block is all that 32 bytes take: U1 = HMAC(P, S || 1), Un = HMAC(P, Un-1), the hash their exclusive or.
std::string StretchedHash(std::string_view password, std::string_view salt, int rounds) {
  std::string first(salt);
  // The block number 1 in four bytes, highest first. A plain literal would end at its first zero
  // byte, hence the list of characters.
  first += std::string{'\0', '\0', '\0', '\1'};
  Digest link = Hmac(password, reinterpret_cast<const std::uint8_t*>(first.data()), first.size());
  Digest hash = link;
  // Starts at 1 because the first link is already in the hash: 3 rounds make two more links.
  for (int round = 1; round < rounds; ++round) {
    link = Hmac(password, link.data(), link.size());
    for (std::size_t at = 0; at < DIGEST; ++at) hash[at] ^= link[at];
  }
  return Hex(hash.data(), hash.size());
}

PasswordHash HashPassword(std::string_view password, RandomBase& random) {
  std::array<std::uint8_t, SALT_BYTES> salt{};
  for (std::uint8_t& byte : salt) byte = static_cast<std::uint8_t>(random.Random(0, 255));
  // The salt's hexadecimal text, 32 characters for 16 bytes, is what gets hashed, not the bytes
  // behind it.
  PasswordHash kept{.salt = Hex(salt.data(), salt.size()), .rounds = PASSWORD_ROUNDS};
  kept.hash = StretchedHash(password, kept.salt, kept.rounds);
  return kept;
}

// Every byte is compared, so that the time taken tells nothing of where the two part.
bool Matches(const PasswordHash& kept, std::string_view password) {
  // Bounds the work a stored record can ask for, at 1,000,000 rounds.
  if (kept.rounds < 1 || kept.rounds > 100 * PASSWORD_ROUNDS) return false;
  const std::string hash = StretchedHash(password, kept.salt, kept.rounds);
  if (hash.size() != kept.hash.size()) return false;
  unsigned differ = 0;
  for (std::size_t at = 0; at < hash.size(); ++at) differ |= static_cast<unsigned char>(hash[at] ^ kept.hash[at]);
  return differ == 0;
}

}  // namespace perlan::standin
