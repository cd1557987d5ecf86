/*
 * Builds a text of what the app shows and sends, step by step, and compares such a text with a
 * stored file. A full description of the screen sets the state that later steps are measured
 * against; each later step writes only the differences and then takes the new screen as that
 * state. Messages that reached the server are added after the screen's lines, each once, by a
 * position that moves on through the server's list. The comparison works on the finished text
 * alone, and can write the file instead.
 */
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
    // The first of a name keeps it bare and the next ones count from 1: three lines of "A/Btn" get
    // the keys "A/Btn", "A/Btn#1" and "A/Btn#2".
    if (const int repeat = seen[key]++; repeat > 0) key += Text("#", repeat);
    keys.push_back(std::move(key));
  }
  return keys;
}

// The lines of each window, in the order of the windows, its own line first.
ScreenRecord::Windows ByWindow(const std::vector<std::string>& lines) {
  ScreenRecord::Windows windows;
  for (const std::string& line : lines) {
    const std::string key = line.substr(0, line.find(' '));
    // A key without a slash is a window's own line and opens a group. The very first line opens
    // one whatever its key, since the next statement needs a last group to add to.
    if (key.find('/') == std::string::npos || windows.empty()) windows.emplace_back(key, std::vector<std::string>{});
    windows.back().second.push_back(line);
  }
  return windows;
}

std::filesystem::path RecordFile(std::string_view name) {
  return test::TestDataFolder() / "screens" / Text(name, ".txt");
}

}  // namespace

void ScreenRecord::Whole(std::string_view heading) {
  const standin::Page page = host_.Look();
  status_ = page.text.substr(0, page.statusBytes);
  last_ = ByWindow(Describe());
  text_ += Text("== ", heading, "\n", status_.empty() ? "" : Text("  ", Trim(status_), "\n"));
  for (const auto& [id, lines] : last_) {
    for (const std::string& line : lines) text_ += Text("  ", line, "\n");
  }
  text_ += Sent();
}

void ScreenRecord::Step(std::string_view heading) { text_ += Text("== ", heading, "\n", Changes()); }

// A message sent counts as a change too, so the heading can appear over an unchanged screen.
void ScreenRecord::Quietly(std::string_view heading) {
  if (std::string changes = Changes(); !changes.empty()) text_ += Text("== ", heading, "\n", changes);
}

// The text is dropped, but the call still moves the compared state and the message position on, so
// the next step doesn't report what happened here.
void ScreenRecord::Skip() { Changes(); }

// Leaves the compared state alone: what changed before a note is still reported by the step after
// it.
void ScreenRecord::Note(std::string_view line) { text_ += Text("== ", line, "\n"); }

std::string ScreenRecord::Changes() {
  std::string changes;
  if (reads_.looks) {
    const standin::Page page = host_.Look();
    if (std::string status = page.text.substr(0, page.statusBytes); status != status_) {
      status_ = std::move(status);
      changes += Text("  ", Trim(status_), "\n");
    }
  }
  Windows now = ByWindow(Describe());
  for (const auto& [id, lines] : now) {
    const Window* before = FindBy(last_, &Window::first, id);
    if (!before) {
      // A window that shows again as it did last time is named alone.
      const std::vector<std::string>* gone = Find(gone_, id);
      // Every line must match, in the same order; otherwise the window is written out in full like
      // a new one.
      if (gone && *gone == lines) {
        changes += Text("+ ", lines.front(), " as it last showed\n");
        continue;
      }
      for (const std::string& line : lines) changes += Text("+ ", line, "\n");
      continue;
    }
    const std::vector<std::string> oldKeys = KeysOf(before->second);
    const std::vector<std::string> newKeys = KeysOf(lines);
    std::map<std::string, const std::string*> old;
    // These pointers reach into last_, which must stay as it is until the window's lines are
    // compared.
    for (size_t i = 0; i < oldKeys.size(); ++i) old[oldKeys[i]] = &before->second[i];
    for (size_t i = 0; i < lines.size(); ++i) {
      const auto found = old.find(newKeys[i]);
      // Lines are matched by key, not by place, so a line with a key of its own that merely moved
      // within its window is not reported.
      if (found == old.end() || *found->second != lines[i]) changes += Text("+ ", lines[i], "\n");
    }
    const TextSet kept(newKeys.begin(), newKeys.end());
    for (const std::string& key : oldKeys) {
      if (!kept.contains(key)) changes += Text("- ", key, "\n");
    }
  }
  // A window that went is named alone.
  for (auto& [id, lines] : last_) {
    if (FindBy(now, &Window::first, id)) continue;
    changes += Text("- ", id, "\n");
    // The lines can be moved out because last_ is replaced right after this loop.
    gone_[id] = std::move(lines);
  }
  last_ = std::move(now);
  return changes + Sent();
}

std::vector<std::string> ScreenRecord::Describe() {
  // An app that isn't running shows no windows, so the next comparison reports all the earlier
  // ones as gone.
  if (!host_.IsRunning()) return {};
  std::vector<std::string> lines = reads_.scene ? host_.scenes.Describe() : std::vector<std::string>{};
  for (std::string& line : host_.windows.Describe(reads_.looks)) lines.push_back(std::move(line));
  return lines;
}

std::string ScreenRecord::Sent() {
  std::string sent;
  const std::vector<ProtocolMessage>& received = host_.server.received;
  for (; sent_ < received.size(); ++sent_) {
    const ProtocolMessage& message = received[sent_];
    // The login's own fields are the device's and the account's, the same in every record.
    if (message.name == "login") continue;
    // A sync that carries a list is told as one line for each action in it; one with other data is
    // told whole, like any other message.
    const List* actions = message.name == "sync" ? message.data.AsList() : nullptr;
    if (!actions) {
      sent += Text("  sent ", message.name, " ", Content(message.data), "\n");
      continue;
    }
    for (const Value& action : *actions) {
      const Record* fields = action.AsRecord();
      const Value* data = fields ? fields->Find("data") : nullptr;
      const std::string* name = action["name"].AsText();
      sent += Text("  sent ", name ? *name : Content(action["name"]), data ? Text(" ", Content(*data)) : "", "\n");
    }
  }
  return sent;
}

void ExpectRecord(std::string_view name, std::string_view text) {
  const std::filesystem::path file = RecordFile(name);
  // The variable counts when it is set at all, whatever its value, and then nothing is compared.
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
    // Both texts are read before either result is judged, so that they stay on the same line
    // number; the loop stops at the first line that differs or that only one of them has.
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
