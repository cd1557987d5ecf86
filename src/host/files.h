// What the device stores: local saves, credentials, and the file systems that the data update works on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/number.h"

namespace perlan::host {

enum FileSystem : int { KV_FS_PACKAGE, KV_FS_RESOURCE, KV_FS_CONFIGURATION, KV_FS_SAVEDATA, KV_FS_TEMPORARY };

struct FilePath {
  FileSystem system = KV_FS_TEMPORARY;
  std::string path;

  bool operator==(const FilePath&) const = default;
};

class Files {
 public:
  virtual ~Files() = default;

  // A key is a relative path. An empty text removes the save.
  virtual std::optional<std::string> GetSave(std::string_view key) const = 0;
  virtual void PutSave(std::string_view key, std::string_view text) = 0;

  // The platform's protected storage, for passwords.
  virtual std::optional<std::string> GetCredential(std::string_view key) const = 0;
  virtual void PutCredential(std::string_view key, std::string_view secret) = 0;

  virtual std::optional<Number> GetFileSize(const FilePath& file) const = 0;
  virtual std::optional<std::uint32_t> CalcFileCrc32(const FilePath& file) const = 0;
  // Also deletes a folder. What is gone already counts as deleted.
  virtual bool DeleteFile(const FilePath& file) = 0;
  // Makes the target's folders, and replaces a file that is there.
  virtual bool MoveFile(const FilePath& from, const FilePath& to) = 0;

  // Starts to unpack the named files, or all for no names; OnUnzipCallback reports the end. An archive with a path that
  // is absolute or climbs with ".." must fail before anything is written.
  virtual bool UnzipFile(const FilePath& archive, const FilePath& folder, const std::vector<std::string>& names) = 0;
  // The files unpacked so far from the current archive.
  virtual int GetUnzipIndex() const = 0;
};

}  // namespace perlan::host
