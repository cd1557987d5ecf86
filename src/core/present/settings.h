// The catalogue of presents, with their animations.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/codec.h"

namespace perlan::core {

class Core;

// A row of any other type is a draw paid with diamonds.
enum PresentType : int { PRESENT_TYPE_NORMAL = 1, PRESENT_TYPE_FREE_REWARD = 2 };

inline constexpr int PRESENT_PICTURE_COUNT = 5;

struct PresentAnimationStep {
  std::string index;  // the picture that it drives, "pic1" to "pic5"
  std::string action;
  std::optional<Number> delay;
  std::optional<Number> time;
  std::optional<Number> param1;
  std::optional<Number> param2;

  void Describe(Fields& io);
};

struct PresentSetting {
  int id = 0;
  int order_index = 0;  // the row's line in the file
  std::string name;
  std::string icon;
  PresentType type{};
  std::optional<Number> price1;  // only shown: no rule takes cash for a present
  Number price2 = 0;
  Number price3 = 0;  // holds where price2 is 0
  Number friend_point = 0;
  int level = 1;
  std::string content;  // "#s" stands for the sender and "#r" for the receiver
  std::string desc;
  std::array<std::optional<std::string>, PRESENT_PICTURE_COUNT> pic;
  std::vector<PresentAnimationStep> ani_list;

  void Describe(Fields& io);
};

std::map<int, PresentSetting> LoadPresentSettings(const Core& core);

}  // namespace perlan::core
