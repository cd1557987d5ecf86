/*
 * Reads and writes zip archives in memory through libzip, and computes checksums with zlib. Unzip
 * and Zip both open an archive over a memory source with Open and drain a libzip reader with
 * ReadAll. Each declares its source before the archive, so the source is released last.
 */
#include "standin/host/archive.h"

#include <zip.h>
#include <zlib.h>

#include <memory>

#include "base/error.h"

namespace perlan::standin {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive Open(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  // An open archive takes over one reference to its source.
  if (archive) zip_source_keep(source.get());
  return archive;
}

template <class Read>
std::optional<std::string> ReadAll(Read read) {
  std::string bytes;
  char block[16384];
  while (const zip_int64_t count = read(block, sizeof block)) {
    if (count < 0) return std::nullopt;
    bytes.append(block, count);
  }
  return bytes;
}

}  // namespace

// One unreadable entry rejects the whole archive. Of two entries with the same name, the later one
// wins.
std::optional<ArchiveFiles> Unzip(std::string_view bytes) {
  const Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  const Archive archive = Open(source, ZIP_RDONLY);
  if (!archive) return std::nullopt;
  ArchiveFiles files;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    const char* name = zip_get_name(archive.get(), index, 0);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), index, 0), zip_fclose);
    if (!name || !file) return std::nullopt;
    const auto contents = ReadAll([&](char* block, size_t size) { return zip_fread(file.get(), block, size); });
    if (!contents) return std::nullopt;
    // A name that ends in a slash is a folder and gets no entry.
    if (!std::string_view(name).ends_with('/')) files[name] = *contents;
  }
  return files;
}

std::string Zip(const ArchiveFiles& files) {
  const Source source(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  Archive archive = Open(source, ZIP_TRUNCATE);
  for (const auto& [path, contents] : files) {
    // The source only points at the contents, which libzip reads in zip_close, so `files` must
    // stay unchanged until then.
    zip_source_t* file = zip_source_buffer(archive.get(), contents.data(), contents.size(), 0);
    const zip_int64_t index = zip_file_add(archive.get(), path.c_str(), file, ZIP_FL_ENC_UTF_8);
    Ensure(index >= 0, "cannot add a file to the archive");
    zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0);
  }
  // zip_close writes the archive into the source and frees the archive, hence the release; only
  // then can the source be opened for reading.
  Ensure(zip_close(archive.release()) == 0 && zip_source_open(source.get()) == 0, "cannot write the archive");
  const auto bytes = ReadAll([&](char* block, size_t size) { return zip_source_read(source.get(), block, size); });
  zip_source_close(source.get());
  return bytes.value();
}

std::uint32_t Crc32(std::string_view bytes) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

}  // namespace perlan::standin
