// How many files the update moves over the installed ones in each step, by how many it has to replace.
#include "client/update/update.h"
#include "client/update/windows.h"
#include "standin/host/archive.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

struct Pace {
  int files;
  int perStep;
};

class ReplacePace : public Journey, public testing::WithParamInterface<Pace> {
 protected:
  int Installed(int files) const {
    int installed = 0;
    for (int file = 0; file < files; ++file)
      installed += host.files.GetFileSize({host::KV_FS_RESOURCE, Text("file", file)}).has_value();
    return installed;
  }
};

// From 20 files on, 2 a step; from 100, 4; from 200, 8; from 400, 15; fewer than 20 go one by one.
TEST_P(ReplacePace, MovesAsManyFilesAStepAsItsTotalAllows) {
  const Pace pace = GetParam();
  standin::ArchiveFiles files;
  for (int file = 0; file < pace.files; ++file) files[Text("res/file", file)] = "x";
  host.updates.Publish(2, "v2/files.zip", files);
  host.Start();
  std::vector<int> steps;
  int before = 0;
  for (int frame = 0; frame < 2000 && IsOpen(UI_UPDATING) && before < pace.files; ++frame) {
    host.Frame();
    const int now = Installed(pace.files);
    if (now > before) steps.push_back(now - before);
    before = now;
  }
  ASSERT_EQ(before, pace.files);
  const int last = pace.files % pace.perStep == 0 ? pace.perStep : pace.files % pace.perStep;
  std::vector<int> expected((pace.files - last) / pace.perStep, pace.perStep);
  expected.push_back(last);
  EXPECT_EQ(steps, expected);
}

INSTANTIATE_TEST_SUITE_P(Update, ReplacePace,
                         testing::Values(Pace{19, 1}, Pace{20, 2}, Pace{99, 2}, Pace{100, 4}, Pace{199, 4},
                                         Pace{200, 8}, Pace{399, 8}, Pace{400, 15}),
                         [](const testing::TestParamInfo<Pace>& info) { return Text("Files", info.param.files); });

}  // namespace
}  // namespace perlan::client
