// The dialog that prepares one envelope of a kind: its shares, its message and its price in paid diamonds.
#include <algorithm>

#include "base/lists.h"
#include "client/channel/channel.h"
#include "client/chat/chat.h"
#include "client/player/player.h"
#include "client/red_envelope/red_envelope.h"
#include "client/red_envelope/ui/screens.h"
#include "client/red_envelope/windows.h"
#include "client/shared/input_box.h"
#include "client/ui/screen.h"
#include "core/me/me.h"
#include "core/red_envelope/red_envelope.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr char RED_DEFAULT_MSG[] = "恭喜发财，大吉大利！";
constexpr int COUNT_SHOWN_MAX = 999;

class RedSend final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const RedSendArgs& args) {
    const core::RedEnvelopeSetting* row = core.Get<core::RedEnvelope>().GetRedEnvelopeSetting(args.id);
    if (!row || !core::IsValid(args.type)) return false;
    RedSetting = *row;
    RedType = args.type;
    CurMsg.clear();
    ExchangeMax = row->limit;
    SendCount = 1;

    SetImage("ImgTypeIcon", KindIcon(KindOf(*row)));
    SetTxt("TxtName", row->name);
    SetTxt("TxtDesc", row->desc);
    const Label cost = Bind<Label>("TxtCostMoney");
    cost.SetTxt(row->price3);
    cost.SetColor(core.Get<core::Me>().GetBaseAttrib().nMoney3 < row->price3 ? "#F8405F" : "#BE7D17");
    ShowCount();

    CloseOn("BtnReturn");
    OnClick("BtnDec", [this] { SetCount(SendCount - 1); });
    OnClick("BtnInc", [this] { SetCount(SendCount + 1); });
    OnClick("BtnMax", [this] { SetCount(ExchangeMax); });
    OnClick("BtnMsg", [this] { EditMessage(); });
    OnClick("BtnSellCount", [this] { EditCount(); });
    OnClick("BtnSend", [this] { AskToSend(); });
    return true;
  }

 private:
  void SetCount(int count) {
    SendCount = std::clamp(count, 0, ExchangeMax);
    ShowCount();
  }

  void ShowCount() const {
    SetTxt("TxtSellCount", Text(std::min(SendCount, COUNT_SHOWN_MAX), "/", ExchangeMax));
    Bind<Button>("BtnDec").SetEnabled(SendCount > 0);
    Bind<Button>("BtnInc").SetEnabled(SendCount < ExchangeMax);
    Bind<Button>("BtnSend").SetEnabled(SendCount > 0);
  }

  // The box counts characters and the server bytes: a message that is too long in bytes keeps the one before. It is
  // shown masked and sent as typed, blanks too: only an empty message goes out as the wish.
  void EditMessage() {
    input_.Ask(CurMsg, core::RED_MSG_MAX_CHARS, [this](const std::string& typed) {
      const std::string msg = FilterReturn(typed);
      if (Count(msg) > core::RED_MSG_MAX_BYTES) return game.Get<Ui>().Notice("错误", "输入内容过长，请重新输入");
      CurMsg = msg;
      SetTxt("TxtMsg", game.Get<Chat>().FilterText(CurMsg));
    });
  }

  // A text that is no number gives none, as does a fraction of a share below the limit: shares are whole.
  void EditCount() {
    input_.Ask(SendCount, core::RED_MSG_MAX_CHARS, [this](const std::string& typed) {
      const std::optional<Number> count = ToNumber(FilterReturn(typed));
      if (!count) return SetCount(0);
      if (*count >= ExchangeMax) return SetCount(ExchangeMax);
      SetCount(*count < 0 || !IsWhole(*count) ? 0 : static_cast<int>(*count));
    });
  }

  void AskToSend() {
    if (SendCount <= 0 || !game.Get<Player>().CheckMoney3(RedSetting.price3)) return;
    const char* channel = RedType == core::RED_ENVELOPE_CHANNEL_TYPE_ALL ? "公频" : "学院";
    game.Get<Ui>().Confirm(
        "发送红包", Text("确定花费", RedSetting.price3, "付费钻石将红包分成", SendCount, "份发送至", channel, "吗？"),
        Keep([this] { Send(); }));
  }

  // The boxes of a refusal and the waiting window are the controller's: the dialog closes whatever came of it.
  void Send() {
    game.Get<RedEnvelope>().CreateRedEnvelope(
        {.id = RedSetting.id, .type = RedType, .msg = CurMsg.empty() ? RED_DEFAULT_MSG : CurMsg, .number = SendCount});
    Close();
  }

  core::RedEnvelopeSetting RedSetting;
  core::RedEnvelopeChannel RedType = core::RED_ENVELOPE_CHANNEL_TYPE_ALL;
  int SendCount = 1;
  int ExchangeMax = 0;
  std::string CurMsg;
  InputBox input_{*this};
};

}  // namespace

void RegisterRedSend(Ui& ui) { ui.AddClass<RedSend>(UI_RED_SEND); }

}  // namespace perlan::client
