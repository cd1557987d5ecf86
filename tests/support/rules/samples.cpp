/*
 * Builds the saves that tests log in with, by laying JSON changes over simpler saves. NewSave is
 * the base, RichSave patches it, and PastGuideSave and FullSave start from RichSave. Files come
 * from the sample data or the tests' own folder, and a missing file or bad JSON stops at Require
 * with its path or text.
 */
#include "support/rules/samples.h"

#include "base/codec.h"
#include "base/text.h"
#include "standin/rules/sample_data.h"
#include "standin/rules/services.h"

namespace perlan::test {
std::filesystem::path TestDataFolder() { return standin::SampleDataFolder().parent_path() / "tests/data"; }

namespace {

Value ReadJson(const std::filesystem::path& root, std::string_view path) {
  const std::optional<std::string> text = standin::FolderSettings(root).GetSetting(path);
  return Json(Require(Peek(text), Text("no file ", path)));
}

}  // namespace

Value Json(std::string_view text) {
  const std::optional<Value> value = standin::LibraryCodecs().ParseJson(text);
  return Require(Peek(value), Text("not JSON: ", text));
}

Value SampleJson(std::string_view path) { return ReadJson(standin::SampleDataFolder(), path); }

Value TestJson(std::string_view path) { return ReadJson(TestDataFolder(), path); }

Value Patched(Value base, const Value& changes) {
  // Anything but two records is replaced whole, lists and nulls included. {"a": {"x": 1, "y": 2}}
  // with {"a": {"x": 5}} gives {"a": {"x": 5, "y": 2}}.
  if (!base.AsRecord() || !changes.AsRecord()) return changes;
  for (const auto& [key, change] : *changes.AsRecord()) base.AsRecord()->Set(key, Patched(base[key], change));
  return base;
}

Value NewSave(std::string_view changes) {
  const Value costume = SampleJson("server/new_costume.json");
  // The costume file may hold the value itself or wrap it in a "costume" key; both give the same
  // save.
  return Patched(Record{{"name", "小星"},
                        {"sex", 1},
                        {"create_time", Encode(START_TIME)},
                        {"base", Record{}},
                        {"costume", costume["costume"].IsNull() ? costume : costume["costume"]}},
                 Json(changes));
}

Value RichSave(std::string_view changes) {
  return Patched(
      NewSave(R"({"base": {"level": 30, "reward_lv": 30, "money1": 100000, "money2": 5000, "money3": 5000}})"),
      Json(changes));
}

Value PastGuideSave(std::string_view changes) {
  const Value veteran = SampleJson("server/saves/veteran.json");
  List finished;
  for (const int id : {100001, 100002, 100003, 100004, 100005, 1, 100057, 2, 3, 5}) {
    finished.push_back(Record{{"id", id}, {"count", 1}});
  }
  // The properties such a player holds: those the guide's tasks set, which unlock jobs, and the child's job.
  Record property;
  // This is the week of START_TIME at its first millisecond, 74 hours before it, so the properties
  // are already set when a test begins.
  for (const char* name : {"story_1", "story_3", "job_101"}) property.Set(name, Json(R"({"week": 2922, "msec": 0})"));
  const Record past{{"guide", veteran["guide"]},
                    {"home", veteran["home"]},
                    {"task", Record{{"list", finished}, {"property", property}}}};
  // The caller's changes go on last, so they win over the guide, home and task set here.
  return Patched(Patched(RichSave(), past), Json(changes));
}

Value FullSave() {
  Value save = RichSave();
  for (const auto& file : std::filesystem::directory_iterator(TestDataFolder() / "saves")) {
    // The file's name without its extension becomes the key. Set replaces that key whole instead
    // of merging, so a file for a key that RichSave fills discards RichSave's values there.
    save.AsRecord()->Set(file.path().stem().string(), TestJson(Text("saves/", file.path().filename().string())));
  }
  return save;
}

}  // namespace perlan::test
