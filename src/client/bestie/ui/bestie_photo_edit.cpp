// Where one person of the photo stands, how large, and which way she faces: three values from 0 to 100, set with
// buttons or typed, written into the person only on confirming.
#include <cmath>

#include "client/bestie/bestie.h"
#include "client/bestie/ui/screens.h"
#include "client/channel/channel.h"
#include "client/shared/input_box.h"
#include "client/ui/screen.h"

namespace perlan::client {
namespace {

struct PositionRange {
  Number rela_min = 0;
  Number rela_max = 100;
  Number real_min = 0;
  Number real_max = 1;
};
// x, y and scale, as the player sets them and as they are.
constexpr std::array<PositionRange, 3> BESTIE_POSITION{{{0, 100, 0, 1}, {0, 100, 0, 1}, {0, 100, 0.5, 1.5}}};

// The nearest whole step, halves going up.
Number GetRelativeValue(const PositionRange& t, Number real) {
  return std::floor((t.rela_max - t.rela_min) * (real - t.real_min) / (t.real_max - t.real_min) + t.rela_min + 0.5);
}

// Rounded to six decimals, as when written and read back.
Number GetRealValue(const PositionRange& t, Number value) {
  const Number real = (t.real_max - t.real_min) * (value - t.rela_min) / (t.rela_max - t.rela_min) + t.real_min;
  return std::round(real * 1e6) / 1e6;
}

class BestiePhotoEdit final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const BestiePhotoEditArgs& args) {
    if (!args.person) return false;
    person_ = args.person;
    values_ = {GetRelativeValue(BESTIE_POSITION[0], person_->x), GetRelativeValue(BESTIE_POSITION[1], person_->y),
               GetRelativeValue(BESTIE_POSITION[2], person_->scale)};
    facing_ = person_->flip < 0 ? -1 : 1;
    for (int row = 0; row < 3; ++row) {
      const PositionRange& range = BESTIE_POSITION[row];
      OnClick(Text("BtnMin", row + 1), [this, row, range] { Set(row, range.rela_min); });
      OnClick(Text("BtnMax", row + 1), [this, row, range] { Set(row, range.rela_max); });
      OnClick(Text("BtnDec", row + 1), [this, row, range] { Set(row, std::max(range.rela_min, values_[row] - 1)); });
      OnClick(Text("BtnInc", row + 1), [this, row, range] { Set(row, std::min(range.rela_max, values_[row] + 1)); });
      OnClick(Text("BtnSellCount", row + 1), [this, row] { Type(row); });
      UpdateValue(row);
    }
    OnClick("BtnFlip", [this] {
      facing_ = -facing_;
      RefreshSwitch();
    });
    OnClick("BtnOk", [this] {
      const std::shared_ptr<core::PhotoPerson> person = person_;
      const std::array<Number, 3> values = values_;
      const int facing = facing_;
      Close();
      person->x = GetRealValue(BESTIE_POSITION[0], values[0]);
      person->y = GetRealValue(BESTIE_POSITION[1], values[1]);
      person->scale = GetRealValue(BESTIE_POSITION[2], values[2]);
      person->flip = facing;
    });
    CloseOn("BtnReturn");
    RefreshSwitch();
    return true;
  }

 private:
  void Set(int row, Number value) {
    values_[row] = value;
    UpdateValue(row);
  }

  void UpdateValue(int row) const {
    SetTxt(Text("TxtSellCount", row + 1), Text(values_[row], "/", BESTIE_POSITION[row].rela_max));
  }

  // A typed fraction stays a fraction; what is no number counts as 0.
  void Type(int row) {
    input_.Ask(values_[row], 5, [this, row](const std::string& typed) {
      const std::optional<Number> number = ToNumber(FilterReturn(typed));
      const PositionRange& range = BESTIE_POSITION[row];
      Set(row, std::clamp(number.value_or(0), range.rela_min, range.rela_max));
    });
  }

  void RefreshSwitch() const {
    const bool mirrored = facing_ < 0;
    SetVisible("ImgOnBg", mirrored);
    SetVisible("ImgOn", mirrored);
    SetVisible("TxtOn", mirrored);
    SetVisible("ImgOff", !mirrored);
    SetVisible("TxtOff", !mirrored);
  }

  std::shared_ptr<core::PhotoPerson> person_;
  std::array<Number, 3> values_{};
  int facing_ = 1;
  InputBox input_{*this};
};

}  // namespace

void RegisterBestiePhotoEdit(Ui& ui) { ui.AddClass<BestiePhotoEdit>(UI_BESTIE_PHOTO_EDIT); }

}  // namespace perlan::client
