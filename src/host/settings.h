// The read-only tree of settings files: "/common/..." for the rules, "/client/..." for the client alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace perlan::host {

class Settings {
 public:
  virtual ~Settings() = default;

  // The text of a file, or nothing when there is none. The leading slash is optional.
  virtual std::optional<std::string> GetSetting(std::string_view path) = 0;
  // Whether there is such a file. A host that keeps what it read can answer without copying the text.
  virtual bool HasSetting(std::string_view path) { return GetSetting(path).has_value(); }

  // Forgets the files read so far.
  virtual void ClearCache() = 0;
};

}  // namespace perlan::host
