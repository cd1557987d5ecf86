#include "standin/host/disk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "base/error.h"
#include "base/text.h"
#include "standin/host/device.h"
#include "standin/host/world.h"
#include "standin/rules/sample_data.h"
#include "support/rules/samples.h"

namespace perlan::standin {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

std::string ErrorOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const Error& error) {
    return error.what();
  }
  return "no error";
}

// Each climbs out of the folder, or names a drive, or hides a byte that ends the name early; below a folder too.
const std::string CLIMBING[] = {"..", "../x", "a/../../x", "a/..", "..\\x", "c:x", std::string("a\0/../../x", 10)};

class Disks : public testing::Test {
 protected:
  ~Disks() override { fs::remove_all(home); }

  const fs::path home = fs::path(testing::TempDir()) / Text("perlan-disk-", getpid());
};

// On a folder and in memory alike, every way in refuses a path that leaves, before it touches a file.
TEST_F(Disks, RefuseEveryPathThatLeavesTheirFolder) {
  for (const bool onFolder : {false, true}) {
    Disk disk = onFolder ? Disk(home / "inner") : Disk();
    disk.Write("kept", "1");
    std::vector<std::string> leaving{"", "/etc/passwd"};
    leaving.insert(leaving.end(), std::begin(CLIMBING), std::end(CLIMBING));
    for (const std::string& path : leaving) {
      const std::string shown = Text(onFolder ? "on a folder: " : "in memory: ", Lex(path));
      EXPECT_THAT(ErrorOf([&] { disk.Read(path); }), HasSubstr("leaves its folder")) << shown;
      EXPECT_THAT(ErrorOf([&] { disk.Write(path, "2"); }), HasSubstr("leaves its folder")) << shown;
      EXPECT_THAT(ErrorOf([&] { disk.Remove(path); }), HasSubstr("leaves its folder")) << shown;
      if (!path.empty()) EXPECT_THAT(ErrorOf([&] { disk.List(path); }), HasSubstr("leaves its folder")) << shown;
    }
    EXPECT_EQ(disk.List(""), std::vector<std::string>{"kept"});
    EXPECT_EQ(disk.Read("kept"), "1");
  }
  EXPECT_EQ(Disk(home).List(""), std::vector<std::string>{"inner/kept"});
}

// The phone's saves lie in its save folder, a key that climbs out of it is refused as the disk refuses it, and an
// empty text takes the save away.
TEST_F(Disks, KeepThePhonesSavesInTheSaveFolder) {
  World world(SampleDataFolder(), home, 1, test::START_TIME);
  Files files(world);
  files.PutSave("001/chat/002.json", "[1]");
  files.PutSave("system", "{}");
  EXPECT_EQ(world.disk.Read("device/save/001/chat/002.json"), "[1]");
  EXPECT_EQ(files.GetSave("001/chat/002.json"), "[1]");
  EXPECT_EQ(files.Read({host::KV_FS_SAVEDATA, "system"}), "{}");
  EXPECT_EQ(files.GetSave("001/chat/003.json"), std::nullopt);
  for (const std::string& key : CLIMBING) {
    EXPECT_THAT(ErrorOf([&] { files.GetSave(key); }), HasSubstr("leaves its folder")) << Lex(key);
    EXPECT_THAT(ErrorOf([&] { files.PutSave(key, "2"); }), HasSubstr("leaves its folder")) << Lex(key);
  }
  files.PutSave("001/chat/002.json", "");
  EXPECT_EQ(world.disk.List(""), std::vector<std::string>{"device/save/system"});
}

}  // namespace
}  // namespace perlan::standin
