// The gift-code entry: eight letters and digits, checked here before the server checks the code and mails the gift.
#include "client/activity/activity.h"
#include "client/lottery/ui/screens.h"
#include "client/lottery/windows.h"
#include "client/shared/input_box.h"
#include "client/ui/screen.h"

namespace perlan::client {
namespace {

// Fault compares this with a size in bytes, and Edit gives the same number to the input box as its
// limit.
constexpr int PRESENT_CODE_LENGTH = 8;

// The ranges are spelled out, so the locale has no say and the bytes of a Chinese character fail.
bool IsCodeChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

class PresentCode final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    OnClick("BtnPresentCode", [this] { Edit(); });
    OnClick("BtnOk", [this] { Send(); });
    CloseOn("BtnCancel");
  }

 private:
  void Edit() {
    // A tap while the box still waits for text must not ask a second time.
    if (input_.IsWaiting()) return;
    input_.Ask(code_, PRESENT_CODE_LENGTH, [this](const std::string& text) {
      code_ = text;
      SetTxt("TxtPresentCodeEdit", code_);
    });
  }

  // The length is counted in bytes.
  std::optional<std::string> Fault() const {
    if (code_.empty()) return "您输入的兑换码不能为空，请重新输入";
    // Length comes before format: three Chinese characters in UTF-8 make nine bytes and are
    // reported as a wrong length.
    if (code_.size() != PRESENT_CODE_LENGTH) return "您输入的兑换码长度不正确，请重新输入";
    if (!std::ranges::all_of(code_, IsCodeChar)) return "您输入的兑换码格式不正确，请重新输入";
    return {};
  }

  void Send() {
    if (const std::optional<std::string> fault = Fault()) {
      game.Get<Ui>().Notice("提示", *fault);
      // The code and its label are emptied together, so the next Send cannot judge text that is no
      // longer on the screen.
      code_.clear();
      SetTxt("TxtPresentCodeEdit", "");
      return;
    }
    // The waiting screen appears only if ExchangePresent returns true; otherwise the entry stays
    // as it was.
    if (game.Get<Activity>().ExchangePresent(code_)) game.Get<Ui>().ShowWaiting();
  }

  std::string code_;
  InputBox input_{*this};
};

}  // namespace

void RegisterPresentCode(Ui& ui) { ui.AddClass<PresentCode>(UI_PRESENTCODE); }

}  // namespace perlan::client
