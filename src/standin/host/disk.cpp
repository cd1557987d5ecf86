#include "standin/host/disk.h"

#include <fstream>
#include <sstream>

#include "base/error.h"
#include "base/text.h"
#include "client/runtime/paths.h"

namespace perlan::standin {
namespace fs = std::filesystem;
namespace {

void CheckPath(std::string_view path) {
  Ensure(client::StaysInside(path), Text("the path ", Lex(path), " leaves its folder"));
}

}  // namespace

std::optional<std::string> Disk::Read(std::string_view path) const {
  CheckPath(path);
  if (!folder_) {
    const std::string* bytes = Find(memory_, path);
    return bytes ? std::optional(*bytes) : std::nullopt;
  }
  std::error_code missing;
  if (!fs::is_regular_file(*folder_ / path, missing)) return std::nullopt;
  std::ifstream in(*folder_ / path, std::ios::binary);
  Ensure(in.is_open(), Text("cannot read ", (*folder_ / path).string()));
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void Disk::Write(std::string_view path, std::string_view bytes) {
  CheckPath(path);
  if (!folder_) {
    memory_[std::string(path)] = bytes;
    return;
  }
  const fs::path target = *folder_ / path;
  const fs::path draft = target.string() + ".new";
  fs::create_directories(target.parent_path());
  std::ofstream out(draft, std::ios::binary | std::ios::trunc);
  fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
  out << bytes;
  out.close();
  Ensure(out.good(), Text("cannot write ", target.string()));
  fs::rename(draft, target);
}

void Disk::Remove(std::string_view path) {
  CheckPath(path);
  if (folder_) {
    fs::remove_all(*folder_ / path);
    return;
  }
  const std::string below = Text(path, path.ends_with('/') ? "" : "/");
  std::erase_if(memory_, [&](const auto& file) { return file.first == path || file.first.starts_with(below); });
}

}  // namespace perlan::standin
