// The stand-in's layout files. One is a JSON list of controls, each written
// "[-]Name[:kind][@x,y[,width,height]][>Mark[,Mark]][ label]":
//
//   ["TxtTitle 改名", "-BtnButton{1..5}", "Flash:image", ["-WndCost", "ImgCoin", "TxtCost"],
//    ["PageLog", ["我的", "TbvMine"], ["好友", "TbvFriends"]], "!modal"]
//
// "-" starts it hidden. A control without a place has one of its own, apart from the others'. Without a kind the name's
// prefix tells it. "{1..5}" and "{Left,Right}" make a run, and "{}" in its label, or inside it, repeats the member. A
// list is a control followed by those inside it; inside a page control come its tabs, each a label or a list of a label
// and the tab's controls. "!modal" takes all touches though there is no background. After ">" a guide's pointer, ring
// or tip names the controls of its window that it marks, where a device would show which one by its place.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"
#include "host/motion.h"

namespace perlan::standin {

enum class ControlKind { Panel, Text, Image, Button, Progress, Page, Table, Grid, Avatar, Bubble };

struct LayoutControl {
  std::string name;
  ControlKind kind = ControlKind::Panel;
  std::string label;
  bool visible = true;
  host::Point position{0.5, 0.5};
  host::Size size{0.3, 0.1};
  int parent = 0;          // its place in the layout's list
  std::optional<int> tab;  // of the parent
  std::vector<std::string> tabs;
  std::vector<std::string> marks;  // of a guide's pointer
};

struct Layout {
  std::vector<LayoutControl> controls;  // the first, which has no name, is the window itself
  bool modal = false;
};

// Throws for anything that is not a layout.
Layout ParseLayout(const Value& json);

}  // namespace perlan::standin
