// The player's switches as the "system" save holds them: each read with its own default when the save lacks it, and
// written back, but for the two of the full package, which are written only while they are on.
#include "client/runtime/system_setting.h"

#include <gmock/gmock.h>

namespace perlan::client {
namespace {

struct SwitchRow {
  const char* key;
  bool SystemSetting::*field;
  bool whenMissing;
  bool writtenWhenOff;
};

constexpr SwitchRow ROWS[] = {
    {"push", &SystemSetting::push, false, true},
    {"skip_intro", &SystemSetting::skip_intro, false, true},
    {"animation", &SystemSetting::animation, false, true},
    {"chat_tips", &SystemSetting::chat_tips, true, true},
    {"present", &SystemSetting::present, true, true},
    {"new_costume", &SystemSetting::new_costume, true, true},
    {"task_guide", &SystemSetting::task_guide, true, true},
    {"downloading_upgrade_package", &SystemSetting::downloading_upgrade_package, false, false},
    {"RequireUpgrade", &SystemSetting::RequireUpgrade, false, false},
};

SystemSetting Read(const Record& saved) { return SystemSetting::FromValue(Value(saved), Place("system")); }

TEST(SystemSettings, EachSwitchReadsItsDefaultWhenMissingAndWhatTheSaveHoldsElse) {
  for (const SwitchRow& row : ROWS) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(Read({}).*row.field, row.whenMissing);
    EXPECT_FALSE(Read({{row.key, false}}).*row.field);
    EXPECT_TRUE(Read({{row.key, true}}).*row.field);
    // Anything but false is on.
    EXPECT_TRUE(Read({{row.key, 0}}).*row.field);
    // The others keep their defaults.
    for (const SwitchRow& other : ROWS) {
      if (other.field != row.field) EXPECT_EQ(Read({{row.key, true}}).*other.field, other.whenMissing) << other.key;
    }
  }
}

TEST(SystemSettings, EachSwitchIsWrittenBackButThoseOfTheFullPackageOnlyWhileOn) {
  for (const SwitchRow& row : ROWS) {
    SCOPED_TRACE(row.key);
    SystemSetting setting = Read({});
    setting.*row.field = false;
    const Value off = setting.ToValue();
    EXPECT_EQ(off[row.key].IsNull(), !row.writtenWhenOff);
    if (row.writtenWhenOff) EXPECT_EQ(off[row.key], Value(false));
    setting.*row.field = true;
    EXPECT_EQ(setting.ToValue()[row.key], Value(true));
    EXPECT_TRUE(Read(*setting.ToValue().AsRecord()).*row.field) << "read back as written";
  }
  const Value volumes = SystemSetting{.music = 0, .sfx = 0.5}.ToValue();
  EXPECT_EQ(volumes["music"], Value(0));
  EXPECT_EQ(volumes["sfx"], Value(0.5));
  EXPECT_EQ(Read({{"music", 0}, {"sfx", 0.5}}).music, 0);
  EXPECT_EQ(Read({{"music", 0}, {"sfx", 0.5}}).sfx, 0.5);
  EXPECT_EQ(Read({}).music, 1);
  EXPECT_EQ(Read({}).sfx, 1);
}

}  // namespace
}  // namespace perlan::client
