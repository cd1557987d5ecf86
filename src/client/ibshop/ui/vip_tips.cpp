// What each VIP level costs and gives, a level a page.
#include "client/activity/activity.h"
#include "client/ibshop/ui/screens.h"
#include "client/ibshop/windows.h"
#include "client/scene/scene.h"
#include "client/ui/screen.h"
#include "core/activity/constants.h"
#include "core/me/me.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

constexpr Number TXT_MSG_WIDTH = 425.0 / 1024;
constexpr Number CELL_SPACING = 0.006;
constexpr int FONT = 2;

class VipTips final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    CloseOn("BtnClose");
    OnClick("BtnVipLeft", [this] { ShowLevel(level_ - 1); });
    OnClick("BtnVipRight", [this] { ShowLevel(level_ + 1); });
    ShowLevel(std::min(core.Get<core::Me>().GetBaseAttrib().nVipLevel + 1, core::PLAYER_VIP_MAX));
  }

 private:
  void ShowLevel(int level) {
    level_ = std::clamp(level, 1, core::PLAYER_VIP_MAX);
    const core::VipLevelSetting* row = core.Get<core::Vip>().GetVipLevelSetting(level_);
    SetTxt("TxtCondition", Format("累计充值%d钻石可享受该级特权", row ? row->recharge : 0));
    lines_.clear();
    if (level_ > 1) lines_.push_back(Text("1.享受会员", level_ - 1, "所有福利"));
    for (const VipRightDesc& right : game.Get<Activity>().GetVipRightsDesc()) {
      const Value value = row ? row->columns[right.key] : Value();
      if (value.IsNull() || value == Value(false) || !core.Get<core::Vip>().CheckShowVipdesc(level_, right.key))
        continue;
      std::string desc;
      if (const Number* number = value.AsNumber()) {
        const bool discount = right.key == "avatar_discounts" || right.key == "lottery_discounts";
        if (discount && *number >= 1) continue;
        // The text comes from settings: only its one number is filled in, and nothing else in it is read.
        desc = FillNumber(right.desc, discount ? *number * 10 : *number);
      } else {
        desc = right.desc;
      }
      lines_.push_back(Text(Count(lines_) + 1, ".", desc));
    }
    list_.Fill(
        Count(lines_),
        [this](const Cell& cell, int index) { cell.SetTextObj(1, Wrapped(lines_[index]), {.font = FONT}); },
        [this](int index) {
          return game.Get<Ui>().CalcTextSize(FONT, Wrapped(lines_[index]), TXT_MSG_WIDTH).height + CELL_SPACING;
        });
    SetImage("ImgVip", game.Get<Scene>().GetVipImg(level_, 2));
    SetVisible("BtnVipLeft", level_ > 1);
    SetVisible("BtnVipRight", level_ < core::PLAYER_VIP_MAX);
  }

  // A cell's text takes no width: the line is cut where the host would wrap it.
  std::string Wrapped(std::string_view line) const {
    std::string wrapped;
    while (!line.empty()) {
      std::string cut = game.Get<Ui>().CalcTextInSizeWithLines(1, line, TXT_MSG_WIDTH);
      if (cut.empty()) cut = line.substr(0, line.find('\n'));
      line.remove_prefix(std::min(cut.size(), line.size()));
      if (line.starts_with('\n')) line.remove_prefix(1);
      if (!wrapped.empty()) wrapped += '\n';
      wrapped += cut;
    }
    return wrapped;
  }

  // The first "%d" or "%s" takes the number; any other percent sign stays as it is.
  static std::string FillNumber(const std::string& desc, Number number) {
    for (std::string_view mark : {"%d", "%s"}) {
      const std::size_t at = desc.find(mark);
      if (at != std::string::npos) return desc.substr(0, at) + Text(number) + desc.substr(at + mark.size());
    }
    return desc;
  }

  std::vector<std::string> lines_;
  int level_ = 1;
  Table list_ = Bind<Table>("TbvVipRightList");
};

}  // namespace

void RegisterVipTips(Ui& ui) { ui.AddClass<VipTips>(UI_VIPTIPS); }

}  // namespace perlan::client
