/*
 * Interprets the update list: which files an entry unpacks, where they belong on the device, and
 * whether the installed app fits the latest one. Flow runs FindBadPath over a whole list before it
 * uses any entry. That check goes through GetFilePath, the same mapping that the install steps use
 * for their targets.
 */
#include "client/update/update_list.h"

#include "base/lists.h"
#include "base/text.h"
#include "client/runtime/paths.h"

namespace perlan::client {
namespace {

// This app can't go on with any later version.
constexpr std::string_view RETIRED_APP_VERSION = "1.2.0";

constexpr std::pair<std::string_view, host::FileSystem> TARGETS[] = {
    {"conf/", host::KV_FS_CONFIGURATION}, {"res/", host::KV_FS_RESOURCE}, {"save/", host::KV_FS_SAVEDATA}};

// A part that is missing or not a number counts as 0, so "1.3" ranks equal to "1.3.0".
Number PartOf(const std::vector<std::string_view>& parts, size_t index) {
  return index < parts.size() ? ToNumber(parts[index]).value_or(0) : 0;
}

}  // namespace

std::vector<std::string> UpdateListEntry::Unpacked() const {
  if (!file) return {};
  std::vector<std::string> paths = add;
  Append(paths, modify);
  return paths;
}

Number UpdateListEntry::FileCount() const { return file ? Count(add) + Count(modify) + Count(upgrade) : 0; }

std::optional<std::string> UpdateListInfo::FindBadPath() const {
  for (const UpdateListEntry& entry : list) {
    // The archive's own name has no target prefix, since it is placed in the download folder. It
    // is therefore tested directly and not through GetFilePath.
    if (entry.file && !StaysInside(*entry.file)) return entry.file;
    std::vector<std::string> paths = entry.Unpacked();
    Append(paths, entry.remove);
    if (const std::string* bad = FindIf(paths, [](const std::string& path) { return !GetFilePath(path); })) return *bad;
  }
  return std::nullopt;
}

// The prefix picks the file system and is cut off: "res/a/b" becomes "a/b" among the resources. A
// path with no known prefix has no target.
std::optional<host::FilePath> GetFilePath(std::string_view listed) {
  for (const auto& [prefix, system] : TARGETS) {
    if (!listed.starts_with(prefix)) continue;
    const std::string_view path = listed.substr(prefix.size());
    if (StaysInside(path)) return host::FilePath{system, std::string(path)};
  }
  return std::nullopt;
}

AppAge CompareAppVersion(std::string_view installed, std::string_view latest) {
  if (installed == latest) return AppAge::MayPlay;
  if (installed == RETIRED_APP_VERSION) return AppAge::Older;
  const std::vector<std::string_view> mine = Split(installed, '.');
  const std::vector<std::string_view> theirs = Split(latest, '.');
  for (size_t i = 0; i < mine.size(); ++i) {
    if (PartOf(mine, i) < PartOf(theirs, i)) return AppAge::Older;
    // A higher last part doesn't count as newer. Against a latest version of 1.3.2, an installed
    // 1.3.5 may play, while 1.4.0 is newer and 1.2.9 is older.
    if (PartOf(mine, i) > PartOf(theirs, i) && i + 1 < mine.size()) return AppAge::Newer;
  }
  return AppAge::MayPlay;
}

}  // namespace perlan::client
