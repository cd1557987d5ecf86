// What the update service answers, and how its versions and paths are read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/files.h"

namespace perlan::client {

// A path begins with its file system: "conf/", "res/" or "save/".
struct UpdateListEntry {
  std::optional<std::string> file;  // the archive; an entry without one only deletes
  Number size = 0;
  Number checksum = 0;
  std::vector<std::string> add;
  std::vector<std::string> modify;
  std::vector<std::string> upgrade;  // only counted
  std::vector<std::string> remove;

  void Describe(auto& io) {
    io.Optional("file", file);
    io.Optional("size", size);
    io.Optional("checksum", checksum);
    io.Optional("add", add);
    io.Optional("modify", modify);
    io.Optional("upgrade", upgrade);
    io.Optional("delete", remove);
    io.Check(size >= 0 && IsWhole(size), "size", "not a number of bytes");
  }

  // What is taken out of the archive.
  std::vector<std::string> Unpacked() const;
  Number FileCount() const;
};

struct UpdateListInfo {
  int version = 0;
  std::string root_url;
  std::vector<std::string> root_url_new;  // mirrors
  std::vector<UpdateListEntry> list;

  void Describe(auto& io) {
    io.Required("version", version);
    io.Optional("root_url", root_url);
    io.Optional("root_url_new", root_url_new);
    io.Optional("list", list);
  }

  // The first path that names no file inside its file system.
  std::optional<std::string> FindBadPath() const;
};

std::optional<host::FilePath> GetFilePath(std::string_view listed);

enum class AppAge { MayPlay, Older, Newer };

// A part that is missing or no number counts as 0.
AppAge CompareAppVersion(std::string_view installed, std::string_view latest);

}  // namespace perlan::client
