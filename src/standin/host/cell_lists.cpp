#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/text.h"
#include "standin/host/control.h"

namespace perlan::standin {
namespace {

// In the order they were set: a cell holds a handful, set mostly out of the order of their tags, and only showing
// the cell puts them in that order.
using SharedObject = std::shared_ptr<const host::CellObject>;
using CellEntry = CellLayer;
using CellObjects = std::vector<CellEntry>;

constexpr size_t USUAL_OBJECTS = 8;

void SetObject(CellObjects& objects, int tag, SharedObject object, const host::Placement& placement) {
  if (CellEntry* entry = FindBy(objects, &CellEntry::tag, tag)) {
    entry->object = std::move(object);
    entry->placement = placement;
    return;
  }
  if (objects.empty()) objects.reserve(USUAL_OBJECTS);
  objects.push_back({tag, std::move(object), placement});
}

// The pictures of a list's cells, each kept once however many cells show it: most cells share their frames, bases
// and marks.
class Pictures {
 public:
  SharedObject Share(const host::CellObject& object) {
    const auto* picture = std::get_if<host::CellImage>(&object);
    if (!picture) return std::make_shared<const host::CellObject>(object);
    auto found = pictures_.find(std::string_view(picture->image));
    if (found == pictures_.end()) {
      found = pictures_.emplace(picture->image, std::make_shared<const host::CellObject>(object)).first;
    }
    return found->second;
  }

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  std::unordered_map<std::string, SharedObject, NameHash, std::equal_to<>> pictures_;
};

void RemoveObject(CellObjects& objects, int tag) {
  std::erase_if(objects, [tag](const CellEntry& entry) { return entry.tag == tag; });
}

std::vector<const CellEntry*> ByTag(const CellObjects& objects) {
  std::vector<const CellEntry*> sorted;
  for (const CellEntry& entry : objects) sorted.push_back(&entry);
  std::sort(sorted.begin(), sorted.end(), [](const CellEntry* a, const CellEntry* b) { return a->tag < b->tag; });
  return sorted;
}

struct CellMessages {
  host::WidgetMessage refresh;
  host::WidgetMessage touched;
  host::WidgetMessage buttonTouched;
};

// Empty for what only a picture would show, unless images are wanted.
std::string ObjectText(const host::CellObject& object, bool withImages) {
  const auto image = [&](std::string_view name) { return std::string(withImages ? name : ""); };
  const Overloaded text{
      [&](const host::CellImage& picture) { return image(picture.image); },
      [&](const host::ImageStack& stack) { return image(Join(stack.images, " ")); },
      [&](const host::AvatarPartList& parts) { return image(FigureText(parts)); },
      [&](const host::CellText& cellText) { return cellText.text; },
      [&](const host::CellProgress& bar) { return Text(Round(bar.fraction * 100), "%"); },
      [&](const host::CellButton& button) {
        return std::string(Trim(Text(image(button.images.normal), " ", button.label)));
      },
  };
  return std::visit(text, object);
}

std::string CellText(const CellObjects& objects, bool withImages, bool withButtons) {
  std::vector<std::string> texts;
  for (const CellEntry* entry : ByTag(objects)) {
    const host::CellObject& object = *entry->object;
    if (!withButtons && std::holds_alternative<host::CellButton>(object)) continue;
    if (std::string text = ObjectText(object, withImages); !text.empty()) texts.push_back(std::move(text));
  }
  return Join(texts, " ");
}

std::string StyleText(const host::TextStyle& style) {
  constexpr std::array<std::string_view, 3> ALIGNS{"left", "centre", "right"};
  return Text(style.color, " font ", style.font, " ", ALIGNS.at(static_cast<size_t>(style.align)));
}

// All that an object of a cell was given, and where it lies.
std::string ObjectDetails(const CellEntry& entry) {
  const Overloaded text{
      [](const host::CellImage& picture) { return Text("image ", picture.image); },
      [](const host::ImageStack& stack) {
        const std::string crop = stack.rect ? Text(" cut ", stack.rect->x, ",", stack.rect->y, " ", stack.rect->width,
                                                   "x", stack.rect->height)
                                            : "";
        return Text("stack ", Join(stack.images, " "), crop, stack.scale != 1 ? Text(" scale ", stack.scale) : "");
      },
      [](const host::AvatarPartList& parts) { return Text("figure ", FigureText(parts)); },
      [](const host::CellText& cellText) {
        return Text("text \"", ReplaceAll(cellText.text, "\n", "\\n"), "\" ", StyleText(cellText.style));
      },
      [](const host::CellProgress& bar) { return Text("bar ", bar.image, " ", bar.fraction); },
      [](const host::CellButton& button) {
        const host::ButtonImages& images = button.images;
        return Text("button \"", button.label, "\" ", images.normal, "|", images.down, "|", images.selected, "|",
                    images.disabled);
      },
  };
  const host::Placement& place = entry.placement;
  std::string where = Text(" at ", place.x, ",", place.y);
  if (place.anchorX != 0.5 || place.anchorY != 0.5) where += Text(" anchor ", place.anchorX, ",", place.anchorY);
  if (place.width != 0 || place.height != 0) where += Text(" size ", place.width, "x", place.height);
  if (place.scale != 1) where += Text(" scale ", place.scale);
  return Text(entry.tag, " ", std::visit(text, *entry.object), where);
}

// What lies under the rest: stretched frames, backgrounds, bases, shades and dividers.
bool IsBackdrop(std::string_view name) {
  for (const std::string_view end : {"_9sprite", "_bg", "_base", "_shade"}) {
    if (name.ends_with(end)) return true;
  }
  return HasText(name, "_bg_") || HasText(name, "divide");
}

// A picture by its name, as a window shows one; a backdrop shows nothing.
std::optional<std::string> PictureName(const host::CellObject& object) {
  const auto named = [](std::string_view image) -> std::string {
    const std::string_view name = ImageName(image);
    return std::string(IsBackdrop(name) ? "" : name);
  };
  if (const auto* picture = std::get_if<host::CellImage>(&object)) return named(picture->image);
  // A figure icon shows the pieces it was cut from.
  if (const auto* stack = std::get_if<host::ImageStack>(&object)) {
    return stack->images.empty() ? "" : named(FigurePieces(stack->images));
  }
  if (const auto* parts = std::get_if<host::AvatarPartList>(&object)) return FigurePieces(*parts);
  return std::nullopt;
}

// What a cell shows, in the order of its tags: its texts, and its pictures as "<name>" after the game's words for them;
// a picture repeated side by side is counted, "<star×3>". A figure right after a picture or words is drawn on the
// picture or counts it, or is what the words name or said: "<notify_icon_style_1> 2", "钻石 <money2_size_2> 20",
// "陈一鸣 2". One first in the cell or after another figure has no words of its own and shows after the name of its
// place in the cell, "×210 GrdShowList/0/5 1". Its buttons are offered apart.
std::string CellLabel(const CellObjects& objects, std::string_view cell,
                      const std::function<std::string(std::string_view)>& pictureWords) {
  std::vector<std::string> pieces;
  std::string picture;
  int repeats = 0;
  bool figure = false;  // the last piece
  const auto endPicture = [&] {
    if (repeats == 0) return;
    const std::string words = pictureWords ? pictureWords(picture) : "";
    pieces.push_back(Text(words, words.empty() ? "" : " ", "<", picture, repeats > 1 ? Text("×", repeats) : "", ">"));
    repeats = 0;
  };
  for (const CellEntry* entry : ByTag(objects)) {
    const host::CellObject& object = *entry->object;
    if (std::holds_alternative<host::CellButton>(object)) continue;
    if (std::optional<std::string> name = PictureName(object)) {
      if (name->empty()) continue;
      if (repeats > 0 && *name == picture) {
        ++repeats;
        continue;
      }
      endPicture();
      picture = std::move(*name);
      repeats = 1;
      continue;
    }
    std::string text = ReplaceAll(ObjectText(object, false), "\n", " ");
    if (text.empty()) continue;
    const bool afterWords = repeats > 0 || (!pieces.empty() && !figure);
    endPicture();
    figure = IsFigure(text);
    if (figure && !afterWords) text = Text(cell, "/", entry->tag, " ", text);
    pieces.push_back(std::move(text));
  }
  endPicture();
  return Join(pieces, " ");
}

// A table shows a screenful of rows, as a phone's table view with estimated row heights does: reloading asks for the
// size and then the content of the rows in view, and any other row is asked for them as it comes into view, by a
// scroll or when the whole list is looked through. A grid shows all its cells.
template <class Interface>
class CellList : public Control, public Interface {
 public:
  CellList(LoadedFrame& frame, const LayoutControl& layout, CellMessages messages)
      : Control(frame, layout), messages_(messages) {}

  // Drawing a cell may reload the list, which then has been drawn anew.
  void ReloadData() override {
    const auto pinned = frame_.shared_from_this();
    ++round_;
    drawn_.assign(cells_.size(), false);
    DrawInView();
  }

  void ScrollTo(int cell) override {
    scrolledTo_ = cell;
    const auto pinned = frame_.shared_from_this();
    DrawInView();
  }

  // Each row that has not been drawn since the list was last reloaded is asked for, as when the player scrolls from
  // the top to the bottom; a reload on the way starts it again.
  void ScrollThrough() override {
    const auto pinned = frame_.shared_from_this();
    for (int attempt = 0; attempt < MAX_SCROLLS; ++attempt) {
      if (DrawRows(0, Count(cells_))) return;
    }
  }

  void SetObj(int cell, int tag, const host::CellObject& object, const host::Placement& placement) override {
    if (auto* objects = Nth(cells_, cell + 1)) SetObject(*objects, tag, pictures_.Share(object), placement);
  }

  void RemoveObj(int cell, int tag) override {
    if (auto* objects = Nth(cells_, cell + 1)) RemoveObject(*objects, tag);
  }

  void ClearObj(int cell) override {
    if (auto* objects = Nth(cells_, cell + 1)) objects->clear();
  }

  std::string Content() const override { return Text(scrolledTo_); }

  CellLayer Layer(int cell, int tag) const override {
    const CellObjects* objects = Nth(cells_, cell + 1);
    const CellEntry* entry = objects ? FindBy(*objects, &CellEntry::tag, tag) : nullptr;
    return entry ? *entry : CellLayer{.tag = tag};
  }

  std::vector<std::string> Cells(bool withImages) const override {
    std::vector<std::string> texts;
    for (const CellObjects& objects : cells_) {
      if (!objects.empty()) texts.push_back(CellText(objects, withImages, true));
    }
    return texts;
  }

  std::vector<std::string> CellDetails() const override {
    std::vector<std::string> lines;
    for (int cell = 0; cell < Count(cells_); ++cell) {
      if (cells_[cell].empty()) continue;
      std::vector<std::string> objects;
      for (const CellEntry* entry : ByTag(cells_[cell])) objects.push_back(ObjectDetails(*entry));
      lines.push_back(Text(layout_.name, "/", cell, CellSizeText(cell), ": ", Join(objects, " | ")));
    }
    return lines;
  }

  void Show(Sheet& sheet) override {
    for (int cell = 0; cell < Count(cells_); ++cell) {
      if (!cells_[cell].empty()) ShowCell(sheet, cell);
    }
  }

 protected:
  virtual void Measure(int /*cell*/) {}

  // The number of cells that are in view at once.
  virtual int CellsInView() const { return Count(cells_); }
  // The size that the screen gave a cell, after a space; empty when it gave none.
  virtual std::string CellSizeText(int /*cell*/) const { return {}; }

  void Resize(int count) {
    cells_.assign(std::max(count, 0), {});
    ReloadData();
  }

  std::vector<CellObjects> cells_;

 private:
  static constexpr int MAX_SCROLLS = 3;

  void DrawInView() {
    const int first = std::clamp(scrolledTo_, 0, std::max(Count(cells_) - CellsInView(), 0));
    DrawRows(first, std::min(first + CellsInView(), Count(cells_)));
  }

  // Those of the cells from `first` to before `end` that were not drawn since the last reload; false when drawing
  // one reloaded the list.
  bool DrawRows(int first, int end) {
    const int round = round_;
    for (int cell = first; cell < end && cell < Count(drawn_); ++cell) {
      if (drawn_[cell]) continue;
      drawn_[cell] = true;
      Measure(cell);
      if (round == round_) Report(messages_.refresh, cell);
      if (round != round_) return false;
    }
    return true;
  }

  void ShowCell(Sheet& sheet, int cell) {
    const std::string name = Text(layout_.name, "/", cell);
    std::string line = sheet.Offer(name, CellLabel(cells_[cell], name, frame_.toolkit.pictureWords), IsEnabled(),
                                   [this, cell] { Report(messages_.touched, cell); });
    for (const CellEntry* entry : ByTag(cells_[cell])) {
      const int tag = entry->tag;
      const auto* button = std::get_if<host::CellButton>(entry->object.get());
      if (!button) continue;
      const host::WidgetEvent touch{.message = messages_.buttonTouched, .id = cell, .tag = tag};
      const std::string label =
          button->label.empty() ? Pictured(ImageName(button->images.normal), true) : button->label;
      line += Text("   ", sheet.Offer(Text(name, "/", tag), label, IsEnabled(), [this, touch] { Report(touch); }));
    }
    sheet.Line(line);
  }

  const CellMessages messages_;
  Pictures pictures_;
  std::vector<bool> drawn_;  // since the last reload
  int round_ = 0;
  int scrolledTo_ = 0;
};

class TableControl final : public CellList<host::TableWidget> {
 public:
  TableControl(LoadedFrame& frame, const LayoutControl& layout)
      : CellList(
            frame, layout,
            {host::HOST_MSG_TBV_CELL_REFRESH, host::HOST_MSG_TBV_CELL_TOUCHED, host::HOST_MSG_TBV_CELL_BTN_TOUCHED}) {}

  void SetDynCellCount(int count) override { Resize(count); }
  // Kept for a record of the screen; the rows of a page of text have no heights.
  void SetCellSize(int cell, host::Size size) override { sizes_[cell] = size; }
  void ShowMoreCell(bool shown) override { more_ = shown; }

  void Show(Sheet& sheet) override {
    CellList::Show(sheet);
    if (!more_) return;
    const host::WidgetEvent touch{.message = host::HOST_MSG_TBV_CELL_MORE_TOUCHED, .id = Count(cells_), .load = true};
    sheet.Line(sheet.Offer(Text(layout_.name, "/more"), "更多", IsEnabled(), [this, touch] { Report(touch); }));
  }

 private:
  // A phone's screen holds about this many rows of a list.
  static constexpr int ROWS_IN_VIEW = 8;

  void Measure(int cell) override { Report(host::HOST_MSG_TBV_CELL_SIZE_UPDATE, cell); }
  int CellsInView() const override { return ROWS_IN_VIEW; }
  std::string CellSizeText(int cell) const override {
    const auto found = sizes_.find(cell);
    return found == sizes_.end() ? "" : Text(" ", found->second.width, "x", found->second.height);
  }

  bool more_ = false;
  std::map<int, host::Size> sizes_;
};

class GridControl final : public CellList<host::GridWidget> {
 public:
  GridControl(LoadedFrame& frame, const LayoutControl& layout)
      : CellList(frame, layout,
                 {host::HOST_MSG_GRD_REFRESH, host::HOST_MSG_GRD_TOUCHED, host::HOST_MSG_GRD_BTN_TOUCHED}) {}

  void SetGridSize(int rows, int columns) override {
    size_ = {rows, columns};
    Resize(rows * columns);
  }
  std::pair<int, int> GridSize() const override { return size_; }

 private:
  // A phone's screen holds about this many rows of a grid, and a grid view asks for the cells of those alone.
  static constexpr int ROWS_IN_VIEW = 8;

  int CellsInView() const override { return ROWS_IN_VIEW * std::max(size_.second, 1); }

  std::pair<int, int> size_;
};

}  // namespace

std::unique_ptr<Control> MakeTable(LoadedFrame& frame, const LayoutControl& layout) {
  return std::make_unique<TableControl>(frame, layout);
}

std::unique_ptr<Control> MakeGrid(LoadedFrame& frame, const LayoutControl& layout) {
  return std::make_unique<GridControl>(frame, layout);
}

}  // namespace perlan::standin
