// The actions and messages of whispers, kisses and greetings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/protocol.h"

namespace perlan::core {

// Buying and starting a whisper share this payload.
struct WhisperChoice {
  int msg_id = 0;

  void Describe(auto& io) { io.Required("msg_id", msg_id); }
};

// The label must be among the follow-ups of the last line said, or the opening lines when nothing
// has been said yet.
struct WhisperReply {
  int msg_id = 0;
  std::string label;

  void Describe(auto& io) {
    io.Required("msg_id", msg_id);
    io.Required("label", label);
  }
};

// An event's whisper: a single line, which can be opened once within its window.
struct ActivityWhisper {
  int msg_id = 0;
  std::optional<int> star_id;
  // A missing bound leaves the window open on that side: with end_time alone, the whisper can be
  // opened from the push up to and including that time.
  std::optional<TimeStamp> start_time;
  std::optional<TimeStamp> end_time;
  std::string content;
  std::optional<int> chat_pop;
  std::optional<int> frame_pic;

  void Describe(auto& io) {
    io.Required("msg_id", msg_id);
    io.Optional("star_id", star_id);
    io.Optional("start_time", start_time);
    io.Optional("end_time", end_time);
    io.Optional("content", content);
    io.Optional("chat_pop", chat_pop);
    io.Optional("frame_pic", frame_pic);
  }
};

namespace action {
inline constexpr Action<> KISS{"kiss"};
inline constexpr Action<> STAR_GREET{"star_greet"};
inline constexpr Action<WhisperChoice> BUY_STAR_MSG{"buy_star_msg"};
inline constexpr Action<WhisperChoice> START_STAR_MSG{"start_star_msg"};
inline constexpr Action<WhisperReply> SEND_STAR_MSG{"send_star_msg"};
}  // namespace action

namespace message {
// The handler merges the list by msg_id: a repeated id replaces the earlier whisper, and one
// absent from a later push stays.
inline constexpr Message<std::vector<ActivityWhisper>> ACTIVITY_STAR_MSG{"activity_star_msg"};
}

}  // namespace perlan::core
