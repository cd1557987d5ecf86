#include "client/ui/screen.h"
#include "client/ui/screens/screens.h"

namespace perlan::client {
namespace {

constexpr int FONT = 1;
constexpr Number TEXT_WIDTH = 0.48828125;
constexpr Number CELL_SPACING = 0.0002;
constexpr Number SIDE_SPACING = 0.0001;

class LessonRule final : public Window {
 public:
  using Window::Window;

  void OnOpen(const LessonRuleArgs& args) {
    paragraphs_ = args.tbContent;
    CloseOn("BtnClose");
    SetTxt("TxtTitle", args.sTitle);
    Bind<Table>("TbvContent")
        .Fill(
            Count(paragraphs_), [this](const Cell& cell, int i) { Draw(cell, i); },
            [this](int i) { return Measure(i).height + 2 * SIDE_SPACING + CELL_SPACING; });
  }

 private:
  Size Measure(int i) const { return game.Get<Ui>().CalcTextSize(FONT, paragraphs_[i], TEXT_WIDTH); }

  void Draw(const Cell& cell, int i) const {
    const Size size = Measure(i);
    const Placement topLeft{.x = 0, .y = 1, .anchorX = 0, .anchorY = 1, .width = size.width, .height = size.height};
    cell.SetTextObj(1, paragraphs_[i], {"#995617", FONT}, topLeft);
  }

  std::vector<std::string> paragraphs_;
};

}  // namespace

void RegisterLessonRule(Ui& ui) { ui.AddClass<LessonRule>(UI_LESSONRULE); }

}  // namespace perlan::client
