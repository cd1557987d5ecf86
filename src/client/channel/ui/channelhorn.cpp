// The horn: a public line that every player sees in the marquee. A VIP's free daily horns go first, then horn items,
// which can be bought here.
#include "client/channel/channel.h"
#include "client/channel/send_checks.h"
#include "client/channel/ui/screens.h"
#include "client/channel/windows.h"
#include "client/chat/chat.h"
#include "client/item/exchange_window.h"
#include "client/runtime/client.h"
#include "client/shared/input_box.h"
#include "client/ui/screen.h"
#include "core/item/constants.h"
#include "core/item/protocol.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

// Holds one draft line between typing and sending. The counts on show are read again from the
// player's data on opening, after a horn that went out and after a purchase.
class ChannelHorn final : public Window, public ChannelHornApi {
 public:
  using Window::Window;

  void OnOpen() {
    SetHornCount();
    OnClick("BtnClose", [this] {
      Close();
      game.Get<Ui>().OpenWindow(UI_CHANNELCHAT, 0);
    });
    OnClick("BtnChatInput", [this] {
      input_.Ask(text_, core::CHANNEL_MSG_MAX_CHARS, [this](const std::string& typed) {
        // The draft stays unmasked; the word filter and the cut to three lines of the label's
        // width apply only to the preview.
        text_ = FilterReturn(typed);
        const Number width = Bind<Control>("TxtMsg").GetSize().width;
        SetTxt("TxtMsg", game.Get<Ui>().CalcTextInSizeWithLines(3, game.Get<Chat>().FilterText(text_), width));
      });
    });
    OnClick("BtnChatSend", [this] {
      if (!CheckChannelSend(game)) return;
      SendChat(text_);
      text_.clear();
      SetTxt("TxtMsg", "");
    });
    OnClick("BtnBuyHorn", [this] { BuyHorn(); });
  }

  void SetHornCount() override {
    SetTxt("TxtHornCount", Text("当前拥有", core.Get<core::Me>().GetChannelHornCount(), "个大喇叭"));
    SetTxt("TxtTips", "使用大喇叭，把想说的内容告诉大家，会迅速显示在主屏幕。成为会员能享受每日免费喇叭的福利。");
    const core::FreeUses daily = core.Get<core::Vip>().GetDailyHorn(game.Now());
    SetVisible("TxtVipTips", daily.allowed > 0);
    if (daily.allowed > 0) {
      // With 3 allowed and 1 used it shows 2/3; a used count above the allowance shows 0 rather
      // than a negative number.
      SetTxt("TxtVipTips", Text("会员福利，今日剩余次数", std::max(daily.allowed - daily.used, 0), "/", daily.allowed));
    }
  }

 private:
  void OnClose() override { text_.clear(); }

  // Blank text ends here without a word. A free horn is preferred: with 3 allowed and 2 used this
  // one is free, with 3 used it takes a horn item, and with no item left the player is offered the
  // purchase instead.
  void SendChat(const std::string& text) {
    if (Trim(text).empty()) return;
    const core::FreeUses daily = core.Get<core::Vip>().GetDailyHorn(game.Now());
    const bool free = daily.used < daily.allowed;
    if (!free && core.Get<core::Me>().GetChannelHornCount() <= 0) {
      return game.Get<Ui>().Confirm("提示", "喇叭数量不足，是否需要购买?", Keep([this] { BuyHorn(); }));
    }
    // Whether the horn is free is settled before the silence check and handed on with the line.
    // The counts are refreshed only if the line was sent, and the result goes back to
    // SendChannelText.
    SendChannelText(game, text, SilenceNotice::Box, Keep([this, free](const std::string& line, bool punish) {
                      const bool sent = game.Get<Channel>().SendChannelMsg(line, true, free, punish);
                      if (sent) SetHornCount();
                      return sent;
                    }));
  }

  // Reached from the buy button and from the offer in SendChat, so the level check stands here to
  // cover both.
  void BuyHorn() {
    if (core.Get<core::Me>().GetBaseAttrib().nLevel < core::CHANNEL_HORN_BUY_LEVEL) {
      return game.Get<Ui>().Notice("提示", Text("需要将等级提升到", core::CHANNEL_HORN_BUY_LEVEL, "级才能购买!"));
    }
    game.Get<Ui>().OpenWindow(UI_ITEM_EXCHANGE,
                              {.goods = {core::GoodsKind::Item, core::ITEM_ID_CHANNEL_HORN},
                               .terms = Exchange<TYPE_HORN>{.fnCallback = Keep([this](int count) { Bought(count); })}});
  }

  // Runs with the count chosen in the exchange window; zero or less buys nothing and shows no
  // notice. After a failed request the counts stay as they were.
  void Bought(int count) {
    if (count <= 0) return;
    if (!game.Get<Client>().PostSync(core::action::BUY_CHANNEL_HORN, count))
      return game.Get<Ui>().Notice("提示", "购买失败！");
    game.Get<Ui>().Notice("提示", Text("成功购买个了", count, "个喇叭！"));
    SetHornCount();
  }

  InputBox input_{*this};
  std::string text_;
};

}  // namespace

void RegisterChannelHorn(Ui& ui) { ui.AddClass<ChannelHorn>(UI_CHANNELHORN); }

}  // namespace perlan::client
