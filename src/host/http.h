// Requests to the web services. Each ends in a later OnDownloadDone with its id, which is never used twice in a run.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/files.h"

namespace perlan::host {

inline constexpr int KV_HTTP_INVALID = 0;  // no valid answer
inline constexpr int KV_HTTP_CONTINUE = 100;
inline constexpr int KV_HTTP_OK = 200;
inline constexpr int KV_HTTP_PARTIAL_CONTENT = 206;
inline constexpr int KV_HTTP_FORBIDDEN = 403;
inline constexpr int KV_HTTP_NOT_FOUND = 404;
inline constexpr int KV_HTTP_NOT_ACCEPTABLE = 406;

struct ByteRange {
  Number offset = 0;
  Number size = 0;
};

// Time-outs are in milliseconds, with 0 for the host's default. A request that can't be started has no id.
class Http {
 public:
  virtual ~Http() = default;

  // Once a picture has been fetched, its address serves as an image name.
  virtual std::optional<int> AsyncGet(std::string_view url, Number timeout) = 0;
  // The body of the last finished request for the address.
  virtual std::optional<std::string> GetDownloadText(std::string_view url) const = 0;

  // Writes the range to the same offset of the file.
  virtual std::optional<int> AsyncDownload(std::string_view url, const FilePath& file, ByteRange range,
                                           Number timeout) = 0;
};

}  // namespace perlan::host
