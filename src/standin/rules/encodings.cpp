#include <glib.h>

#include <memory>

#include "standin/rules/services.h"

namespace perlan::standin {
namespace {

template <class T>
std::unique_ptr<T, decltype(&g_free)> Own(T* memory) {
  return {memory, g_free};
}

const guchar* Bytes(std::string_view text) { return reinterpret_cast<const guchar*>(text.empty() ? "" : text.data()); }

// Any bytes at all can be counted and cut: a character is a first byte and the continuation bytes after it.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

size_t SkipCharacters(std::string_view text, int count) {
  for (size_t at = 0; at < text.size(); ++at) {
    if (StartsCharacter(text[at]) && count-- <= 0) return at;
  }
  return text.size();
}

}  // namespace

std::string LibraryCodecs::Base64Encode(std::string_view bytes) const {
  return Own(g_base64_encode(Bytes(bytes), bytes.size())).get();
}

std::optional<std::string> LibraryCodecs::Base64Decode(std::string_view text) const {
  gsize size = 0;
  const auto decoded = Own(g_base64_decode(std::string(text).c_str(), &size));
  std::string bytes(decoded.get(), decoded.get() + size);
  // The decoder skips what it doesn't know, so only a text that it gives back is Base64.
  if (Base64Encode(bytes) != text) return std::nullopt;
  return bytes;
}

std::string LibraryCodecs::UrlEncode(std::string_view text) const {
  return Own(g_uri_escape_bytes(Bytes(text), text.size(), nullptr)).get();
}

std::string LibraryCodecs::UrlDecode(std::string_view text) const {
  const auto decoded = Own(g_uri_unescape_string(std::string(text).c_str(), nullptr));
  return std::string(decoded ? decoded.get() : text);
}

int LibraryCodecs::CharNum(std::string_view text) const {
  return static_cast<int>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

std::string LibraryCodecs::SubString(std::string_view text, int first, int count) const {
  text.remove_prefix(SkipCharacters(text, first));
  return std::string(text.substr(0, SkipCharacters(text, count)));
}

}  // namespace perlan::standin
