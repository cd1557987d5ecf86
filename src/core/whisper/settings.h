// The whisper scripts, and what kisses and greetings bring.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/codec.h"
#include "base/lists.h"

namespace perlan::core {

class Core;

// Every content file is read at start, so that broken content stops the start rather than a game in progress: the
// rules keep no cache to fill on first use.
inline constexpr bool LOAD_SETTING_DEBUG = true;

inline constexpr char WHISPER_LABEL_SEPARATOR = '|';
inline constexpr Number STAR_MSG_DEFAULT_TIME = 3;
inline constexpr int STAR_KISS_GET_ITEM_ID = 4003;
inline constexpr int STAR_KISS_GET_ITEM_COUNT = 1;
inline constexpr int STAR_GREET_MAX_COUNT = 8;

// Holds for the day's greeting with this number, and for those after it up to the next tier.
struct StarGreetTier {
  int count = 0;
  Number cost_money2 = 0;
  int reward_item = 0;
  int reward_count = 0;
};
inline constexpr std::array<StarGreetTier, 3> STAR_GREET_SETTING{{
    {1, 0, STAR_KISS_GET_ITEM_ID, 1},
    {3, 5, STAR_KISS_GET_ITEM_ID, 2},
    {6, 10, STAR_KISS_GET_ITEM_ID, 3},
}};

struct WhisperLine {
  int msg_id = 0;
  std::string label;
  std::optional<int> star_id;
  std::optional<int> npc_id;
  Number wait_time = 0;  // after the line before
  std::string content;
  std::string brief;
  std::vector<std::string> pre_chat;
  std::optional<int> chat_pop;
  std::optional<int> frame_pic;
  std::vector<std::string> select_list;  // the lines that may follow; none ends the whisper

  bool IsPlayers() const { return !star_id && !npc_id; }

  void Describe(Fields& io);
};

struct WhisperSetting {
  int msg_id = 0;
  int index = 0;  // its line in the list, which orders the list screen
  std::string name;
  std::optional<int> star_id;
  std::optional<int> npc_id;
  int star_level = 0;
  std::string msg_path;
  std::optional<std::string> star_img;
  Number wait_time = STAR_MSG_DEFAULT_TIME;
  bool new_msg = false;
  std::optional<int> cost_item;
  int cost_count = 0;
  std::optional<int> reward_item;
  int reward_count = 0;
  std::optional<int> chat_pop;
  std::optional<int> frame_pic;

  // From its content file.
  std::vector<std::string> first_chat;
  TextMap<WhisperLine> lines;

  void Describe(Fields& io);
};

// The list and every content file it names are read at start, so that broken content stops the start.
class WhisperScripts {
 public:
  void Load(const Core& core);

  const WhisperSetting* Get(int msgId) const;
  const std::map<int, WhisperSetting>& GetAll() const { return whispers_; }
  const std::vector<const WhisperSetting*>& GetNew() const { return new_; }

 private:
  void LoadContent(const Core& core, const std::string& name);

  std::map<int, WhisperSetting> whispers_;
  std::vector<const WhisperSetting*> new_;
  TextSet unreadFiles_;
};

}  // namespace perlan::core
