// A record of what the screen shows and what the client sends, step by step, held against one that is kept under
// tests/data/screens. It holds everything that the windows in view were given, so that a change to any text, picture,
// colour or place that a screen sets, or to any action that it sends, shows as a difference to be read.
//
// PERLAN_RECORD_SCREENS=1 writes the records anew instead of comparing them, for `git diff` to show what changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standin/host/host.h"

namespace perlan::client {

class ScreenRecord {
 public:
  explicit ScreenRecord(standin::Host& host) : host_(host) {}

  // Under a heading: the player's figures and every line of the windows in view, and what was sent since the last
  // step.
  void Whole(std::string_view heading);
  // Under a heading: the lines that are new or changed since the last step ("+"), those that went ("-"), the
  // player's figures when they changed, and what was sent meanwhile.
  void Step(std::string_view heading);
  // A line of its own.
  void Note(std::string_view line);

  const std::string& text() const { return text_; }

 private:
  void Sent();

  standin::Host& host_;
  std::vector<std::string> last_;
  std::string status_;
  size_t sent_ = 0;
  std::string text_;
};

// Holds the text against tests/data/screens/<name>.txt: a failure gives the first lines that differ, and how to write
// the record anew.
void ExpectRecord(std::string_view name, std::string_view text);

}  // namespace perlan::client
