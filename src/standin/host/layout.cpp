/*
 * Turns a parsed JSON layout into a flat list of controls, in which a child names its parent by
 * index. ParseLayout puts the window itself at index 0, and AddEntry then walks the entries depth
 * first: it expands runs, has ReadControl cut the text apart, appends the control and goes on to
 * what is inside it. Marks are checked last, so that an entry can mark a control listed after it.
 */
#include "standin/host/layout.h"

#include "base/error.h"
#include "base/lists.h"
#include "base/text.h"

namespace perlan::standin {
namespace {

constexpr size_t NONE = std::string_view::npos;

struct KindName {
  std::string_view word;
  ControlKind kind;
  std::vector<std::string_view> prefixes;
};

// A given word decides alone, so "Flash:image" is an image, and an unknown word throws even where
// the prefix would fit. Without a word a bare "Flash" throws, as no prefix fits it.
ControlKind KindOf(std::string_view name, std::string_view word) {
  using enum ControlKind;
  const KindName kinds[] = {
      {"panel", Panel, {"Wnd", "Pnl", "Panel"}},
      {"text", Text, {"Txt", "Rich"}},
      {"image", Image, {"Img"}},
      {"button", Button, {"Btn", "Tab"}},
      {"progress", Progress, {"Prg"}},
      {"page", Page, {"Page"}},
      {"table", Table, {"Tbv"}},
      {"grid", Grid, {"Grd", "Grid"}},
      {"avatar", Avatar, {"Avt"}},
      {"bubble", Bubble, {"Bubble"}},
  };
  const auto* found = FindIf(kinds, [&](const KindName& kind) {
    if (!word.empty()) return kind.word == word;
    return FindIf(kind.prefixes, [&](std::string_view prefix) { return name.starts_with(prefix); }) != nullptr;
  });
  return Require(found, perlan::Text(name, ": what kind of control is this?")).kind;
}

// Cuts off what follows the mark, and gives it.
std::string_view CutAt(std::string_view& text, char mark) {
  const size_t at = text.find(mark);
  if (at == NONE) return {};
  const std::string_view tail = text.substr(at + 1);
  text = text.substr(0, at);
  return tail;
}

// Both ends belong to a run of numbers: "3..5" gives three members, "3..3" one, and "5..3" throws.
std::vector<std::string> RunMembers(std::string_view run) {
  std::vector<std::string> members;
  const size_t dots = run.find("..");
  if (dots == NONE) {
    for (const std::string_view member : Split(run, ',')) members.emplace_back(member);
    return members;
  }
  const auto first = ToInt(run.substr(0, dots));
  const auto last = ToInt(run.substr(dots + 2));
  Ensure(first && last && *first <= *last, Text("{", run, "} is no run"));
  for (int number = *first; number <= *last; ++number) members.push_back(Text(number));
  return members;
}

// The first run in the name of an entry.
struct Run {
  std::string mark;
  std::vector<std::string> members;
};

// The label is cut off first, so that a "{}" in it isn't taken for a run.
std::optional<Run> FindRun(std::string_view entry) {
  CutAt(entry, ' ');
  std::string_view run = CutAt(entry, '{');
  if (run.empty()) return std::nullopt;
  Ensure(HasText(run, "}"), Text(entry, ": the run has no end"));
  CutAt(run, '}');
  return Run{Text("{", run, "}"), RunMembers(run)};
}

// Writes a run's member in place of every "{}".
Value WithMember(const Value& entry, std::string_view member) {
  if (const std::string* text = entry.AsText()) return ReplaceAll(*text, "{}", member);
  List entries;
  for (const Value& inner : Require(entry.AsList(), "an entry is a text or a list")) {
    entries.push_back(WithMember(inner, member));
  }
  return entries;
}

// Two numbers leave the size at its default. The errors quote the control's name, which must be
// set by then.
void ReadPlace(LayoutControl& control, std::string_view place) {
  std::vector<Number> numbers;
  for (const std::string_view piece : Split(place, ',')) {
    const auto number = ToNumber(piece);
    numbers.push_back(Require(Peek(number), Text(control.name, ": ", piece, " is no number")));
  }
  Ensure(numbers.size() == 2 || numbers.size() == 4, Text(control.name, ": a place has two or four numbers"));
  control.position = {numbers[0], numbers[1]};
  if (numbers.size() == 4) control.size = {numbers[2], numbers[3]};
}

// A control that the layout doesn't place has a place of its own on the screen, so that what lies over it, such as
// the cut-out of the guide's cover, tells it from the others.
host::Point DefaultPlace(int index) {
  // Index 12 lands at 0.4, 0.2: column 12 % 9 = 3 and row 12 / 9 = 1, each plus one, times the
  // step. The places start over at index 81.
  constexpr int ACROSS = 9;
  constexpr Number STEP = 0.1;
  return {STEP * (1 + index % ACROSS), STEP * (1 + index / ACROSS % ACROSS)};
}

LayoutControl ReadControl(std::string_view entry) {
  LayoutControl control;
  control.visible = !entry.starts_with('-');
  if (!control.visible) entry.remove_prefix(1);
  control.label = CutAt(entry, ' ');
  for (const std::string_view mark : Split(CutAt(entry, '>'), ',')) {
    if (!mark.empty()) control.marks.emplace_back(mark);
  }
  const std::string_view place = CutAt(entry, '@');
  const std::string_view kind = CutAt(entry, ':');
  control.name = entry;
  control.kind = KindOf(entry, kind);
  if (!place.empty()) ReadPlace(control, place);
  return control;
}

struct Entry {
  std::string head;
  List inside;
};

Entry ReadEntry(const Value& value) {
  if (const std::string* text = value.AsText()) return {*text, {}};
  const List* list = value.AsList();
  Ensure(list && !list->empty() && list->front().AsText(), Text(Content(value), " is no entry"));
  return {*list->front().AsText(), List(list->begin() + 1, list->end())};
}

void AddEntry(Layout& layout, const Value& value, int parent, std::optional<int> tab) {
  const Entry entry = ReadEntry(value);
  if (entry.head == "!modal") {
    layout.modal = true;
    return;
  }
  // Each pass replaces one run and the recursion finds the next: "Btn{1..2}{A,B}" gives Btn1A,
  // Btn1B, Btn2A and Btn2B.
  if (const auto run = FindRun(entry.head)) {
    for (const std::string& member : run->members) {
      List one{ReplaceFirst(entry.head, run->mark, member)};
      Append(one, entry.inside);
      AddEntry(layout, WithMember(one, member), parent, tab);
    }
    return;
  }

  LayoutControl control = ReadControl(entry.head);
  // Only the part before the label counts, as an "@" in the label is no place.
  if (!HasText(entry.head.substr(0, entry.head.find(' ')), "@"))
    control.position = DefaultPlace(Count(layout.controls));
  control.parent = parent;
  control.tab = tab;
  Ensure(!FindBy(layout.controls, &LayoutControl::name, control.name), Text(control.name, " is listed twice"));
  // An index, not a reference: the recursion below appends to the same vector, which may move its
  // elements.
  const int self = Count(layout.controls);
  layout.controls.push_back(control);
  for (const Value& inner : entry.inside) {
    if (control.kind != ControlKind::Page) {
      AddEntry(layout, inner, self, {});
      continue;
    }
    // Here the head is a tab's label, kept as it is and not read as a control. Tabs count from 0.
    const Entry page = ReadEntry(inner);
    const int number = Count(layout.controls[self].tabs);
    layout.controls[self].tabs.push_back(page.head);
    for (const Value& onPage : page.inside) AddEntry(layout, onPage, self, number);
  }
}

}  // namespace

Layout ParseLayout(const Value& json) {
  Layout layout;
  layout.controls.push_back({.position = {0, 0}, .size = {1, 1}});
  for (const Value& entry : Require(json.AsList(), "a layout is a JSON list")) AddEntry(layout, entry, 0, {});
  for (const LayoutControl& control : layout.controls) {
    for (const std::string& mark : control.marks) {
      Ensure(FindBy(layout.controls, &LayoutControl::name, mark),
             Text(control.name, " marks ", mark, ", which is not listed"));
    }
  }
  return layout;
}

}  // namespace perlan::standin
