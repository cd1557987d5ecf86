// A record of what the screen shows and what the client sends, step by step, held against one that is kept under
// tests/data/screens. It holds everything that the windows in view were given, so that a change to any text, picture,
// colour or place that a screen sets, or to any action that it sends, shows as a difference to be read.
//
// PERLAN_RECORD_SCREENS=1 writes the records anew instead of comparing them, for `git diff` to show what changed.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/lists.h"
#include "standin/host/host.h"

namespace perlan::client {

class ScreenRecord {
 public:
  struct Reads {
    // The page as the player sees it, with the lists scrolled through and the player's figures; otherwise only what
    // was given, so that nothing of the record reaches the game.
    bool looks = true;
    // The scene under the windows too.
    bool scene = false;
  };

  explicit ScreenRecord(standin::Host& host, Reads reads) : host_(host), reads_(reads) {}

  // Under a heading: the player's figures and every line of the windows in view, and what was sent since the last
  // step.
  void Whole(std::string_view heading);
  // Under a heading: the lines that are new or changed since the last step ("+"), those that went ("-"), the
  // player's figures when they changed, and what was sent meanwhile.
  void Step(std::string_view heading);
  // The same, but nothing at all where nothing changed and nothing was sent.
  void Quietly(std::string_view heading);
  // Takes what the screen shows now, and what was sent, as known, and writes nothing of it.
  void Skip();
  // A line of its own.
  void Note(std::string_view line);

  const std::string& text() const { return text_; }

  // Each window's lines, its own first, in the order of the windows.
  using Window = std::pair<std::string, std::vector<std::string>>;
  using Windows = std::vector<Window>;

 private:
  // The lines that changed, and what was sent.
  std::string Changes();
  std::string Sent();

  standin::Host& host_;
  // What the windows, and the scene where it is read, show now.
  std::vector<std::string> Describe();

  const Reads reads_;
  Windows last_;
  TextMap<std::vector<std::string>> gone_;  // what each window showed when it last went
  std::string status_;
  size_t sent_ = 0;
  std::string text_;
};

// Holds the text against tests/data/screens/<name>.txt: a failure gives the first lines that differ, and how to write
// the record anew.
void ExpectRecord(std::string_view name, std::string_view text);

}  // namespace perlan::client
