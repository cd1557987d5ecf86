/*
 * Builds the catalogue of presents from two CSV tables. The presents are read first, because each
 * animation row is then attached to the present whose id it names, and the checks on a row need
 * that present's pictures. A missing name or icon, an unknown picture and an unknown action go
 * through Ensure or Require, while a step with the wrong columns filled in only gets a warning in
 * the log and is still kept.
 */
#include "core/present/settings.h"

#include "base/text.h"
#include "core/core.h"
#include "core/player/player.h"

namespace perlan::core {
namespace {

constexpr std::string_view PRESENTS = "/common/present/present.csv";
constexpr std::string_view ANIMATIONS = "/common/present/animation.csv";

// Must warns when the column has no number, No warns when it has one, and May accepts both.
enum Takes { No, May, Must };

// The order matters: entry i of an action's takes speaks of column i here.
constexpr std::array<std::string_view, 4> STEP_COLUMNS{"delay", "time", "param1", "param2"};

struct AnimationAction {
  std::string_view name;
  std::array<Takes, STEP_COLUMNS.size()> takes;
};

// For example, "moveto" may have a delay and must have time, param1 and param2, while "show" takes
// nothing but a delay.
constexpr AnimationAction ANIMATION_LIST[] = {
    {"show", {May, No, No, No}},         {"hide", {May, No, No, No}},        {"pos", {May, No, Must, Must}},
    {"moveto", {May, Must, Must, Must}}, {"scale", {May, No, Must, May}},    {"scaleto", {May, Must, Must, May}},
    {"opacity", {May, No, Must, No}},    {"fadeto", {May, Must, Must, No}},  {"rotate", {May, No, Must, No}},
    {"rotateto", {May, Must, Must, No}}, {"skewto", {May, Must, Must, May}},
};

// Visits the rows that have a numeric id, with their lines, the header being line 1.
template <class Visit>
void ForEachNumberedRow(const Core& core, std::string_view path, Visit visit) {
  int line = 1;
  core.settings.ForEachRecord(path, [&](const Value& cells, const Place& place) {
    ++line;
    if (cells["id"].AsNumber()) visit(cells, place, line);
  });
}

bool HasPicture(const PresentSetting& present, std::string_view field) {
  for (int number = 1; number <= PRESENT_PICTURE_COUNT; ++number) {
    // Columns count from 1 and the array from 0, so "pic3" looks at pic[2]. An empty cell, or a
    // name outside the range such as "pic6", ends in false.
    if (field == Text("pic", number)) return present.pic[number - 1].has_value();
  }
  return false;
}

void WarnOfColumns(host::Log& log, const AnimationAction& action, const Value& cells, int line) {
  for (size_t i = 0; i < STEP_COLUMNS.size(); ++i) {
    const Number* value = cells[STEP_COLUMNS[i]].AsNumber();
    const std::string place = Text(ANIMATIONS, ":", line, ":", STEP_COLUMNS[i]);
    if (action.takes[i] == Must && !value) log.Warning(Text(place, "需要填写"));
    if (action.takes[i] == No && value) log.Warning(Text(place, "(", *value, ")不需要填写"));
  }
}

}  // namespace

void PresentAnimationStep::Describe(Fields& io) {
  io.Optional("index", index);
  io.Optional("action", action);
  io.Optional("delay", delay);
  io.Optional("time", time);
  io.Optional("param1", param1);
  io.Optional("param2", param2);
}

void PresentSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("name", name);
  io.Optional("icon", icon);
  io.Optional("type", type);
  io.Optional("price1", price1);
  io.Optional("price2", price2);
  io.Optional("price3", price3);
  io.Optional("friend_point", friend_point);
  io.Optional("level", level);
  io.Optional("content", content);
  io.Optional("desc", desc);
  for (int number = 1; number <= PRESENT_PICTURE_COUNT; ++number) io.Optional(Text("pic", number), pic[number - 1]);
}

std::map<int, PresentSetting> LoadPresentSettings(const Core& core) {
  std::map<int, PresentSetting> presents;
  ForEachNumberedRow(core, PRESENTS, [&](const Value& cells, const Place& place, int line) {
    auto row = Decode<PresentSetting>(core.Get<Player>().TransformStringInTable(cells), place);
    Ensure(!row.name.empty(), Text(PRESENTS, ":", line, ":name不能为空"));
    Ensure(!row.icon.empty(), Text(PRESENTS, ":", line, ":icon不能为空"));
    // The line serves as the order, so it grows down the file but has gaps where rows were
    // skipped.
    row.order_index = line;
    // When an id occurs twice, the later row replaces the earlier one, order_index included.
    presents[row.id] = row;
  });

  ForEachNumberedRow(core, ANIMATIONS, [&](const Value& cells, const Place& place, int line) {
    PresentSetting* present = Find(presents, Decode<int>(cells["id"], place.Member("id")));
    // Rows for an unknown present are passed over before the rest is decoded, so their other cells
    // are not checked.
    if (!present) return;
    const auto step = Decode<PresentAnimationStep>(cells, place);
    Ensure(HasPicture(*present, step.index), Text(ANIMATIONS, ":", line, ":index在礼物配置中不存在"));
    const AnimationAction* action = FindBy(ANIMATION_LIST, &AnimationAction::name, step.action);
    WarnOfColumns(core.log, Require(action, Text(ANIMATIONS, "：id:", line, ":action动画不存在")), cells, line);
    // Steps keep the order of their rows in the file, even when rows of several presents are
    // mixed.
    present->ani_list.push_back(step);
  });
  return presents;
}

}  // namespace perlan::core
