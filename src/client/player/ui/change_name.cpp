/*
 * Runs the window for renaming the player. A typed or randomly drawn name goes through Choose into
 * `name_`; the sure button checks it and asks for confirmation, and Rename then checks money and
 * forbidden words before sending the request through Lbs. `requested_` ties sending to closing:
 * OnClose passes the name to the opener only when it is set.
 */
#include "client/channel/channel.h"
#include "client/lbs/lbs.h"
#include "client/player/player.h"
#include "client/player/ui/screens.h"
#include "client/player/windows.h"
#include "client/shared/input_box.h"
#include "client/ui/screen.h"
#include "common/names.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr char TITLE[] = "修改角色名";

class ChangeName final : public Window {
 public:
  using Window::Window;

  void OnOpen(const ChangeNameArgs& args) {
    args_ = args;
    ShowPrice();
    OnClick("BtnClose", [this] { Dismiss(); });
    OnClick("BtnSure", [this] { AskToRename(); });
    OnClick("BtnRandomName", [this] { Choose(game.Get<Player>().RandomName(args_.nSex)); });
    OnClick("BtnInputName", [this] {
      input_.Ask(name_, core::PLAYER_NAME_MAX_CHARS, [this](const std::string& text) { Choose(Trim(text)); });
    });
  }

 private:
  // The answer to the request closes the screen when the rename has gone through.
  void OnClose() override {
    if (requested_ && args_.fnCallback) args_.fnCallback(name_);
  }

  void ShowPrice() {
    const Number price = core.Get<core::Me>().GetRenameCount().price;
    // A price of 0 means that the free rename is still there, so the cost widgets are left as they
    // are.
    if (price <= 0) return tips_.RichTextSetText("每个角色仅有一次免费改名的机会，请慎重哦！");
    tips_.RichTextSetText(Text("免费改名机会已用完，本次改名需要[div color=#D95A2E]", price, "[/div]钻"));
    SetTxt("TxtCost", price);
    Show("WndCost");
    Hide("TxtChange");
  }

  void Choose(std::string_view name) {
    name_ = name;
    SetTxt("TxtInputName", name_);
  }

  void Dismiss() {
    // Cleared before Close, because OnClose would otherwise report a name the player has walked
    // away from.
    requested_ = false;
    Close();
  }

  void AskToRename() {
    // An unchanged name counts as a cancel and costs nothing.
    if (name_ == core.Get<core::Me>().GetPlayerName()) return Dismiss();
    if (!CheckPlayName(name_)) return;
    game.Get<Ui>().Confirm(TITLE, Text("确定修改角色名为", name_, "吗？"), Keep([this] { Rename(); }));
  }

  bool CheckPlayName(const std::string& name) {
    const NameFault fault = Names::Judge(name);
    if (fault == NameFault::Unshowable) return Refuse("请输入有效的角色名。");
    if (fault == NameFault::Blank) return Refuse("请输入您的角色的名字。");
    // Counts characters, not bytes, so a Chinese character of three UTF-8 bytes is not counted as
    // three. Both limits are allowed lengths.
    const int length = core.codecs.CharNum(name);
    if (length >= core::PLAYER_NAME_MIN_CHARS && length <= core::PLAYER_NAME_MAX_CHARS) return true;
    return Refuse(Text("角色名必须为", core::PLAYER_NAME_MIN_CHARS, "至", core::PLAYER_NAME_MAX_CHARS, "个字符。"));
  }

  bool Refuse(const std::string& why) {
    game.Get<Ui>().Notice(TITLE, why);
    return false;
  }

  void Rename() {
    // The price is read afresh and charged as diamonds, with no cash; CheckMoney itself tells a
    // player who cannot pay.
    if (!game.Get<Player>().CheckMoney(0, core.Get<core::Me>().GetRenameCount().price)) return;
    if (game.Get<Channel>().CheckNameFilter(name_))
      return game.Get<Ui>().Notice(TITLE, "您请求的角色名中含有非法字词！");
    game.Get<Lbs>().Rename(name_);
    requested_ = true;
  }

  Label tips_ = Bind<Label>("TxtTips");
  InputBox input_{*this};
  ChangeNameArgs args_;
  std::string name_;
  bool requested_ = false;
};

}  // namespace

void RegisterChangeName(Ui& ui) { ui.AddClass<ChangeName>(UI_CHANGE_NAME); }

}  // namespace perlan::client
