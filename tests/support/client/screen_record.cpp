#include "support/client/screen_record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "support/rules/samples.h"

namespace perlan::client {
namespace {

// A line's key: what it is of, the window and the control or cell, before the first space. A name that a window
// repeats is told apart by its count.
std::vector<std::string> KeysOf(const std::vector<std::string>& lines) {
  std::map<std::string, int> seen;
  std::vector<std::string> keys;
  for (const std::string& line : lines) {
    std::string key = line.substr(0, line.find(' '));
    if (const int repeat = seen[key]++; repeat > 0) key += Text("#", repeat);
    keys.push_back(std::move(key));
  }
  return keys;
}

std::filesystem::path RecordFile(std::string_view name) {
  return test::TestDataFolder() / "screens" / Text(name, ".txt");
}

}  // namespace

void ScreenRecord::Whole(std::string_view heading) {
  const standin::Page page = host_.Look();
  status_ = page.text.substr(0, page.statusBytes);
  last_ = host_.windows.Describe();
  text_ += Text("== ", heading, "\n", status_.empty() ? "" : Text("  ", Trim(status_), "\n"));
  for (const std::string& line : last_) text_ += Text("  ", line, "\n");
  Sent();
}

void ScreenRecord::Step(std::string_view heading) {
  text_ += Text("== ", heading, "\n");
  const standin::Page page = host_.Look();
  if (std::string status = page.text.substr(0, page.statusBytes); status != status_) {
    status_ = std::move(status);
    text_ += Text("  ", Trim(status_), "\n");
  }
  std::vector<std::string> lines = host_.windows.Describe();
  const std::vector<std::string> oldKeys = KeysOf(last_);
  const std::vector<std::string> newKeys = KeysOf(lines);
  std::map<std::string, const std::string*> before;
  for (size_t i = 0; i < last_.size(); ++i) before[oldKeys[i]] = &last_[i];
  TextSet kept;
  for (size_t i = 0; i < lines.size(); ++i) {
    kept.insert(newKeys[i]);
    const auto found = before.find(newKeys[i]);
    if (found == before.end() || *found->second != lines[i]) text_ += Text("+ ", lines[i], "\n");
  }
  for (const std::string& key : oldKeys) {
    if (!kept.contains(key)) text_ += Text("- ", key, "\n");
  }
  last_ = std::move(lines);
  Sent();
}

void ScreenRecord::Note(std::string_view line) { text_ += Text("== ", line, "\n"); }

void ScreenRecord::Sent() {
  const std::vector<ProtocolMessage>& received = host_.server.received;
  for (; sent_ < received.size(); ++sent_) {
    const ProtocolMessage& message = received[sent_];
    // The login's own fields are the device's and the account's, the same in every record.
    if (message.name == "login") continue;
    const List* actions = message.name == "sync" ? message.data.AsList() : nullptr;
    if (!actions) {
      text_ += Text("  sent ", message.name, " ", Content(message.data), "\n");
      continue;
    }
    for (const Value& action : *actions) {
      const Record* fields = action.AsRecord();
      const Value* data = fields ? fields->Find("data") : nullptr;
      const std::string* name = action["name"].AsText();
      text_ += Text("  sent ", name ? *name : Content(action["name"]), data ? Text(" ", Content(*data)) : "", "\n");
    }
  }
}

void ExpectRecord(std::string_view name, std::string_view text) {
  const std::filesystem::path file = RecordFile(name);
  if (std::getenv("PERLAN_RECORD_SCREENS")) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "no record " << file << ": PERLAN_RECORD_SCREENS=1 writes it";
    return;
  }
  std::stringstream stored;
  stored << in.rdbuf();
  if (stored.str() == text) return;
  std::istringstream want(stored.str());
  std::istringstream got{std::string(text)};
  std::string wanted;
  std::string line;
  int number = 0;
  std::string shown;
  while (true) {
    ++number;
    const bool moreWanted = static_cast<bool>(std::getline(want, wanted));
    const bool moreGot = static_cast<bool>(std::getline(got, line));
    if (!moreWanted && !moreGot) break;
    if (moreWanted && moreGot && wanted == line) continue;
    shown = Text("line ", number, ":\n  record: ", moreWanted ? wanted : "(ends)",
                 "\n  now:    ", moreGot ? line : "(ends)");
    break;
  }
  ADD_FAILURE() << "the screen differs from its record " << file << " at " << shown
                << "\n(if the change is meant, PERLAN_RECORD_SCREENS=1 writes the record anew, for the difference "
                   "to be read)";
}

}  // namespace perlan::client
