#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/text.h"
#include "standin/rules/services.h"

namespace perlan::standin {
namespace {

namespace fs = std::filesystem;

class AFolderOfSettings : public testing::Test {
 protected:
  AFolderOfSettings() {
    fs::create_directories(root / "common" / "folder");
    fs::create_directories(root.parent_path() / "secret");
    Put("common/items.csv", "id,name\n1,帽子\n");
    Put("common/empty.csv", "");
    std::ofstream(root.parent_path() / "secret" / "key.txt") << "hidden";
  }
  ~AFolderOfSettings() override { fs::remove_all(root.parent_path()); }

  void Put(std::string_view path, std::string_view text) { std::ofstream(root / path, std::ios::binary) << text; }

  const fs::path root = fs::path(testing::TempDir()) / Text("perlan-settings-", getpid()) / "data";
  FolderSettings settings{root};
};

// Each question gives the file as it stands, whether it was checked for first or not, and however often it is asked.
TEST_F(AFolderOfSettings, GivesEachFileWholeEveryTimeItIsAskedFor) {
  const std::string items = "id,name\n1,帽子\n";
  EXPECT_EQ(settings.GetSetting("/common/items.csv"), items);
  EXPECT_EQ(settings.GetSetting("common/items.csv"), items);
  EXPECT_TRUE(settings.HasSetting("/common/items.csv"));

  // Checked first, then read twice.
  EXPECT_TRUE(settings.HasSetting("common/empty.csv"));
  EXPECT_EQ(settings.GetSetting("/common/empty.csv"), "");
  EXPECT_EQ(settings.GetSetting("/common/empty.csv"), "");
  EXPECT_TRUE(settings.HasSetting("/common/empty.csv"));

  // A file larger than any buffer a reader might guess, with every byte value in it.
  std::string large;
  for (int n = 0; n < 300'000; ++n) large += static_cast<char>(n * 7 % 256);
  Put("common/large.bin", large);
  EXPECT_TRUE(settings.HasSetting("/common/large.bin"));
  EXPECT_EQ(settings.GetSetting("/common/large.bin"), large);
  EXPECT_EQ(settings.GetSetting("/common/large.bin"), large);
}

TEST_F(AFolderOfSettings, HasNoFileThatIsMissingAFolderOrOutsideTheTree) {
  for (const char* path : {"/common/missing.csv", "/common/folder", "/common", "/../secret/key.txt",
                           "common/../../secret/key.txt", "//etc/hostname"}) {
    EXPECT_FALSE(settings.HasSetting(path)) << path;
    EXPECT_EQ(settings.GetSetting(path), std::nullopt) << path;
    EXPECT_EQ(settings.GetSetting(path), std::nullopt) << path;
  }
}

// A text put in the place of a file wins over the file, and no file at all hides it; forgetting what was read makes
// the next question read the tree again.
TEST_F(AFolderOfSettings, TakesTheTextsPutInPlaceOfFilesAndForgetsWhatItRead) {
  EXPECT_TRUE(settings.HasSetting("/common/items.csv"));
  settings.Override("/common/items.csv", "id\n2\n");
  EXPECT_EQ(settings.GetSetting("common/items.csv"), "id\n2\n");
  settings.AppendTo("/common/items.csv", "3");
  EXPECT_EQ(settings.GetSetting("/common/items.csv"), "id\n2\n3");
  settings.Override("common/items.csv", std::nullopt);
  EXPECT_FALSE(settings.HasSetting("/common/items.csv"));
  EXPECT_EQ(settings.GetSetting("/common/items.csv"), std::nullopt);
  settings.Override("/common/new.csv", "id\n");
  EXPECT_TRUE(settings.HasSetting("/common/new.csv"));

  EXPECT_FALSE(settings.HasSetting("/common/later.csv"));
  Put("common/later.csv", "id\n4\n");
  settings.ClearCache();
  EXPECT_TRUE(settings.HasSetting("/common/later.csv"));
  EXPECT_EQ(settings.GetSetting("/common/later.csv"), "id\n4\n");
}

}  // namespace
}  // namespace perlan::standin
