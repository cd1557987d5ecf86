/*
 * Keeps files by path, either below a folder or in a map in memory. Read, Write and Remove refuse
 * a path that leads outside before they touch anything. On a real folder Write makes a draft,
 * syncs it, renames it over the target and syncs the folder, in that order; CheckWritable goes
 * through the same Write to learn beforehand whether a file could be saved.
 */
#include "standin/host/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "base/error.h"
#include "base/text.h"
#include "client/runtime/paths.h"

namespace perlan::standin {
namespace fs = std::filesystem;
namespace {

// The message is built only for a path that leaves, since every read and write of a file is checked.
void CheckPath(std::string_view path) {
  if (!client::StaysInside(path)) Fail(Text("the path ", Lex(path), " leaves its folder"));
}

[[noreturn]] void CannotWrite(const fs::path& file, int error) {
  Fail(Text("cannot write ", file.string(), ": ", std::strerror(error)));
}

// Gives the error number, or 0.
int WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // A write may take only part of the bytes, so the loop goes on with the rest. One that takes
    // none counts as an I/O error, or the loop might never end.
    if (written <= 0) return written < 0 ? errno : EIO;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return fsync(file) == 0 ? 0 : errno;
}

// So that a rename in it outlasts a crash of the machine.
int SyncFolder(const fs::path& folder) {
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return errno;
  const int error = fsync(handle) == 0 ? 0 : errno;
  close(handle);
  return error;
}

}  // namespace

std::optional<std::string> Disk::Read(std::string_view path) const {
  CheckPath(path);
  if (!folder_) {
    const std::string* bytes = Find(memory_, path);
    return bytes ? std::optional(*bytes) : std::nullopt;
  }
  std::error_code missing;
  // A missing file or a folder gives nothing; a file that is there but won't open is an error.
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
  // Next to the target, since a rename replaces a file in one step only within one file system.
  const fs::path draft = target.string() + ".new";
  std::error_code made;
  fs::create_directories(target.parent_path(), made);
  if (made) CannotWrite(target, made.value());
  // The draft is whole on the disk before it takes the file's place.
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) CannotWrite(target, errno);
  // The mode given to open counts only for a file it creates, so a draft left over from a crash
  // needs it set here.
  int error = fchmod(file, 0600) == 0 ? WriteAll(file, bytes) : errno;
  if (close(file) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(draft.c_str(), target.c_str()) != 0) error = errno;
  if (error == 0) error = SyncFolder(target.parent_path());
  if (error == 0) return;
  // If just the folder's sync failed, the rename is done: the new file stands, there is no draft
  // to remove, and the error is raised all the same.
  unlink(draft.c_str());
  CannotWrite(target, error);
}

std::vector<std::string> Disk::List(std::string_view folder) const {
  if (!folder.empty()) CheckPath(folder);
  // The slash keeps "server" from matching "server2/a"; an empty folder gives an empty prefix,
  // which matches all files.
  const std::string below = Text(folder, folder.empty() || folder.ends_with('/') ? "" : "/");
  std::vector<std::string> paths;
  if (!folder_) {
    for (const auto& [path, bytes] : memory_) {
      if (path.starts_with(below)) paths.push_back(path);
    }
    return paths;
  }
  std::error_code missing;
  for (fs::recursive_directory_iterator file(*folder_ / folder, missing), end; !missing && file != end;
       file.increment(missing)) {
    if (file->is_regular_file()) paths.push_back(Text(below, fs::relative(file->path(), *folder_ / folder).string()));
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The probe is written as a save is, through a draft and a rename, and then taken away.
void Disk::CheckWritable(std::span<const std::string_view> folders) const {
  if (!folder_) return;
  std::vector<fs::path> all;
  for (const std::string_view folder : folders) {
    if (!folder.empty()) CheckPath(folder);
    all.push_back(*folder_ / folder);
    std::error_code missing;
    for (fs::recursive_directory_iterator below(all.back(), missing), end; !missing && below != end;
         below.increment(missing)) {
      if (below->is_directory()) all.push_back(below->path());
    }
  }
  // The folders are gathered first, so that no probe changes what the walk goes through. One that
  // doesn't exist yet is made by the write.
  for (const fs::path& folder : all) {
    const fs::path probe = folder / ".writable";
    Disk(folder).Write(".writable", "");
    std::error_code ignored;
    fs::remove(probe, ignored);
  }
}

void Disk::Remove(std::string_view path) {
  CheckPath(path);
  if (folder_) {
    fs::remove_all(*folder_ / path);
    return;
  }
  const std::string below = Text(path, path.ends_with('/') ? "" : "/");
  // Removing "a" takes "a" and "a/b" but not "ab".
  std::erase_if(memory_, [&](const auto& file) { return file.first == path || file.first.starts_with(below); });
}

}  // namespace perlan::standin
