#include "client/update/update.h"
#include "client/update/windows.h"
#include "standin/host/archive.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using host::KV_FS_RESOURCE;

class DownloadQueue : public Journey {
 protected:
  // Beside an archive of files, a listed archive of that many bytes, served as they stand.
  void PublishWithLoose(const std::string& bytes) {
    host.updates.Publish(2, "v2/pack.zip", {{"res/new", "fresh"}});
    host.updates.entries.push_back(
        Record{{"file", "v2/loose.bin"}, {"size", bytes.size()}, {"checksum", standin::Crc32(bytes)}});
    host.web.ScriptOnce("v2/loose.bin", {.body = bytes});
  }

  int Asked(std::string_view file) const {
    return static_cast<int>(std::ranges::count_if(
        host.web.requested, [&](const std::string& url) { return url.find(file) != std::string::npos; }));
  }
};

// Every listed archive that the download folder lacks is fetched, the smallest of one byte too.
TEST_F(DownloadQueue, AnArchiveOfOneByteIsFetchedToo) {
  PublishWithLoose("x");
  Start();
  if (IsOpen(UI_UPGRADE_CONFIRM)) Tap("BtnOk");
  EXPECT_EQ(Asked("v2/loose.bin"), 1);
  EXPECT_EQ(Asked("v2/pack.zip"), 1);
  EXPECT_TRUE(host.files.GetFileSize({KV_FS_RESOURCE, "new"}).has_value());
}

}  // namespace
}  // namespace perlan::client
