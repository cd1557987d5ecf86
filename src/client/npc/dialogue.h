// What a figure says, and the rows that the player can answer with.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace perlan::client {

enum ChatStyle { CHAT_NORMAL, CHAT_CANCEL, CHAT_LOCK, CHAT_SCENE };

inline constexpr char CHAT_MONEY1_URL[] = "image/ui/player/money1_size_2";
inline constexpr char CHAT_MONEY2_URL[] = "image/ui/player/money2_size_2";
inline constexpr char CHAT_ENERGY_URL[] = "image/ui/player/energy_size_2";

// What becomes of the window after a row was pressed.
enum class AfterRow {
  Close,          // and the figure's bubble comes back
  CloseNoBubble,  // because something else takes the figure over
  Stay,           // and shows the row's update, if it has one
};

struct Dialogue;

// With neither callback a row just closes the window; with only `update` it stays.
struct DialogMenuRow {
  std::string label;
  std::function<AfterRow()> select = {};
  std::function<Dialogue()> update = {};
  ChatStyle style = CHAT_NORMAL;
  std::string icon = {};
  std::string iconText = {};
};

inline DialogMenuRow CancelRow(std::string label) { return {.label = std::move(label), .style = CHAT_CANCEL}; }

// It takes both a message and rows to open the window. An update keeps what it leaves out.
struct Dialogue {
  std::optional<std::string> message;
  std::vector<DialogMenuRow> rows = {};
  std::optional<std::string> voice = {};
  std::optional<std::string> playerLine = {};  // the player's own words, below the message
  bool keepPlayerLine = false;                 // those shown already stay under a message that brings none
};

}  // namespace perlan::client
