// Where the stand-in's device and servers keep their files: in a folder, or only in memory.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

  // How an error names the file: with the folder that it is in, where there is one on the disk.
  std::string Shown(std::string_view path) const { return folder_ ? (*folder_ / path).string() : std::string(path); }

  // The paths of the files below a folder, in order.
  std::vector<std::string> List(std::string_view folder) const;
  // Makes sure that a new file can take its place in each of these folders and in every folder that is below them
  // already; one that can't is an error that says which and why.
  void CheckWritable(std::span<const std::string_view> folders) const;

 private:
  std::optional<std::filesystem::path> folder_;
  TextMap<std::string> memory_;
};

}  // namespace perlan::standin
