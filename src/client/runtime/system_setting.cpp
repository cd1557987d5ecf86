/*
 * Converts the preferences to and from a saved record, with the SWITCHES table driving both
 * directions. FromValue fills a default SystemSetting from the record, and ToValue walks the same
 * rows back. A bool field without a row in the table is neither saved nor read.
 */
#include "client/runtime/system_setting.h"

namespace perlan::client {
namespace {

// The switches that came later are on for a save that doesn't know them; the others are off.
enum class WhenMissing { Off, On, OffAndUnwritten };

struct Switch {
  std::string_view key;
  bool SystemSetting::*field;
  WhenMissing whenMissing;
};

constexpr Switch SWITCHES[] = {
    {"push", &SystemSetting::push, WhenMissing::Off},
    {"skip_intro", &SystemSetting::skip_intro, WhenMissing::Off},
    {"animation", &SystemSetting::animation, WhenMissing::Off},
    {"chat_tips", &SystemSetting::chat_tips, WhenMissing::On},
    {"present", &SystemSetting::present, WhenMissing::On},
    {"new_costume", &SystemSetting::new_costume, WhenMissing::On},
    {"task_guide", &SystemSetting::task_guide, WhenMissing::On},
    {"downloading_upgrade_package", &SystemSetting::downloading_upgrade_package, WhenMissing::OffAndUnwritten},
    {"RequireUpgrade", &SystemSetting::RequireUpgrade, WhenMissing::OffAndUnwritten},
};

}  // namespace

SystemSetting SystemSetting::FromValue(const Value& saved, const Place& place) {
  codec::RecordAt(saved, place);
  SystemSetting setting;
  // A missing or non-numeric entry keeps the member's default of 1.
  if (const Number* music = saved["music"].AsNumber()) setting.music = *music;
  if (const Number* sfx = saved["sfx"].AsNumber()) setting.sfx = *sfx;
  for (const Switch& row : SWITCHES) {
    const Value& value = saved[row.key];
    // A missing key takes the table's answer, not the member's initialiser: push is true in a
    // fresh SystemSetting, yet a record without "push" reads as false.
    setting.*row.field = value.IsNull() ? row.whenMissing == WhenMissing::On : value.IsSet();
  }
  return setting;
}

Value SystemSetting::ToValue() const {
  Record saved{{"music", music}, {"sfx", sfx}};
  for (const Switch& row : SWITCHES) {
    // OffAndUnwritten rows are written only while true. Their missing key reads back as false, so
    // the round trip loses nothing.
    if (this->*row.field || row.whenMissing != WhenMissing::OffAndUnwritten) saved.Set(row.key, this->*row.field);
  }
  return saved;
}

}  // namespace perlan::client
