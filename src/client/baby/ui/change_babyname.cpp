// Renaming a child: the name from the phone's input box, checked, confirmed, paid for after the free rename, and
// handed to the controller, whose answer closes the window.
#include "client/baby/baby.h"
#include "client/baby/ui/screens.h"
#include "client/baby/windows.h"
#include "client/channel/channel.h"
#include "client/player/player.h"
#include "client/shared/input_box.h"
#include "client/ui/screen.h"
#include "client/ui/windows.h"
#include "common/names.h"
#include "core/me/babies.h"
#include "core/me/me.h"
#include "core/player/constants.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr char TITLE[] = "修改宝宝名";

class ChangeBabyName final : public Window {
 public:
  using Window::Window;

  void OnOpen(const ChangeBabyNameArgs& args) {
    NowSex = args.nSex;
    CallbackFunc = args.fnCallback;
    const core::BabyAttrib* child = core.Get<core::Me>().GetBabyBaseAttrib(NowSex);
    // The flag is set once the free rename is used up, and then the price is shown. With no child
    // the free text appears, but Confirm stops before asking anything.
    if (child && child->bRenameFlag) {
      Bind<Label>("TxtTips").RichTextSetText(
          Text("免费改名机会已用完，本次改名需要[div color=#D95A2E]", core::BABY_RENAME_COST_MONEY2, "[/div]钻"));
      Show("WndCost");
      SetTxt("TxtCost", core::BABY_RENAME_COST_MONEY2);
      Hide("TxtChange");
    } else {
      Bind<Label>("TxtTips").RichTextSetText("每个宝宝仅有一次免费改名的机会，请慎重哦！");
    }
    OnClick("BtnInputName", [this] { AskForName(); });
    OnClick("BtnSure", [this] { Confirm(); });
    // Clearing the flag first keeps OnClose from reporting a name when the player merely backs
    // out.
    OnClick("BtnClose", [this] {
      NeedCallback = false;
      Close();
    });
  }

 private:
  // The box starts from the name typed last. The answer is trimmed before it is stored, so the
  // checks, the question and the request all see the same text.
  void AskForName() {
    input_.Ask(BabyName, core::PLAYER_NAME_MAX_CHARS, [this](const std::string& text) {
      BabyName = std::string(Trim(text));
      SetTxt("TxtInputName", BabyName);
    });
  }

  void Confirm() {
    const core::BabyAttrib* child = core.Get<core::Me>().GetBabyBaseAttrib(NowSex);
    if (!child) return;
    // An unchanged name closes the window without a request, so it uses up neither the free rename
    // nor diamonds.
    if (BabyName == child->sName) return Close();
    if (!CheckBabyName(BabyName)) return;
    const bool paid = child->bRenameFlag;
    // The name and whether it must be paid for are copied here, so the request carries the name
    // that the question showed.
    game.Get<Ui>().Confirm(TITLE, Text("确定修改宝宝名为", BabyName, "吗？"), Keep([this, paid, name = BabyName] {
                             // Money is checked only after the player agrees, and before the word
                             // filter; a true answer from the filter means refusal.
                             if (paid && !game.Get<Player>().CheckMoney(0, core::BABY_RENAME_COST_MONEY2)) return;
                             if (game.Get<Channel>().CheckNameFilter(name)) {
                               game.Get<Ui>().Notice(TITLE, "您请求的宝宝名中含有非法字词！");
                               return;
                             }
                             // Only a request that went out is answered, and only its answer closes the window.
                             if (game.Get<Baby>().RenameBaby(NowSex, name)) NeedCallback = true;
                           }));
  }

  bool CheckBabyName(const std::string& name) const {
    const NameFault fault = Names::Judge(name);
    if (fault != NameFault::None) {
      game.Get<Ui>().Notice(TITLE, fault == NameFault::Blank ? "请输入您的宝宝的名字。" : "请输入有效的宝宝名。");
      return false;
    }
    // Characters are counted instead of bytes, because a Chinese character takes several bytes.
    // Both limits are themselves allowed.
    const int length = game.host.codecs.CharNum(name);
    if (length < core::PLAYER_NAME_MIN_CHARS || length > core::PLAYER_NAME_MAX_CHARS) {
      game.Get<Ui>().Notice(
          TITLE, Text("宝宝名必须为", core::PLAYER_NAME_MIN_CHARS, "至", core::PLAYER_NAME_MAX_CHARS, "个字符。"));
      return false;
    }
    return true;
  }

  // The opener hears the name only if a request went out. The flag is cleared afterwards, so one
  // request is reported once.
  void OnClose() override {
    if (NeedCallback && CallbackFunc) CallbackFunc(BabyName);
    NeedCallback = false;
  }

  core::Sex NowSex = core::PLAYER_FEMALE;
  std::string BabyName;
  bool NeedCallback = false;
  std::function<void(const std::string&)> CallbackFunc;
  InputBox input_{*this};
};

}  // namespace

void RegisterChangeBabyName(Ui& ui) { ui.AddClass<ChangeBabyName>(UI_CHANGE_BABYNAME); }

}  // namespace perlan::client
