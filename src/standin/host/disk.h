// Where the stand-in's device and servers keep their files: in a folder, or only in memory.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/lists.h"

namespace perlan::standin {

// A path that would lead outside is an error.
class Disk {
 public:
  explicit Disk(std::optional<std::filesystem::path> folder = {}) : folder_(std::move(folder)) {}

  std::optional<std::string> Read(std::string_view path) const;
  // Replaces the file in one step, so that a crash of the process or of the machine leaves either the old one or the
  // new. Only its owner can read it. One that can't be written is an error that says why.
  void Write(std::string_view path, std::string_view bytes);
  // A file, or a folder with all that is in it.
  void Remove(std::string_view path);

 private:
  std::optional<std::filesystem::path> folder_;
  TextMap<std::string> memory_;
};

}  // namespace perlan::standin
