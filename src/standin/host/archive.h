// Zip archives and checksums, in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/lists.h"

namespace perlan::standin {

// The contents of each file, by its path.
using ArchiveFiles = TextMap<std::string>;

// Nothing for a damaged archive.
std::optional<ArchiveFiles> Unzip(std::string_view archive);
// Stores the files without compressing them.
std::string Zip(const ArchiveFiles& files);

std::uint32_t Crc32(std::string_view bytes);

}  // namespace perlan::standin
