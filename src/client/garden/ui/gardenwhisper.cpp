// A whisper on another player's board, seen only by its writer and the owner: a free one of the day while the VIP
// level gives some, else a whisper item, which can be bought here for diamonds.
#include <algorithm>

#include "client/channel/channel.h"
#include "client/chat/chat.h"
#include "client/garden/garden.h"
#include "client/garden/ui/screens.h"
#include "client/garden/windows.h"
#include "client/item/exchange_window.h"
#include "client/runtime/client.h"
#include "client/shared/input_box.h"
#include "client/ui/screen.h"
#include "core/item/item.h"
#include "core/item/protocol.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

// The draft lives in text_ from the input box until SendChat takes it. A whisper is paid for by
// today's free uses first and by an item after that; the count and tip lines are written again by
// SetWhisperCount after a send or a purchase that worked.
class GardenWhisper final : public Window {
 public:
  using Window::Window;

  void OnOpen(const GardenWhisperArgs& args) {
    account_ = args.sAccount;
    lastAccount_ = args.sLastAccount;
    const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(core::ITEM_ID_GARDEN_WHISPER);
    itemName_ = item ? item->name : std::string();
    SetTxt("TxtTitle", Text("与", args.sHostName, "的悄悄话"));
    Bind<Button>("BtnBuyWhisper").SetLabel(Text("购买", itemName_));
    SetWhisperCount();
    // Close runs OnClose, which clears only the draft, so account_ and lastAccount_ can still be
    // handed to the chat window afterwards.
    OnClick("BtnClose", [this] {
      Close();
      game.Get<Ui>().OpenWindow(UI_GARDENCHAT, {.sAccount = account_, .sLastAccount = lastAccount_});
    });
    OnClick("BtnChatInput", [this] {
      input_.Ask(text_, core::CHANNEL_MSG_MAX_CHARS, [this](const std::string& typed) {
        // text_ keeps the typed words without the chat filter. Only the preview in TxtMsg is
        // filtered and fitted to three lines, so what is shown can differ from what SendChat
        // passes on.
        text_ = FilterReturn(typed);
        const Number width = Bind<Control>("TxtMsg").GetSize().width;
        SetTxt("TxtMsg", game.Get<Ui>().CalcTextInSizeWithLines(3, game.Get<Chat>().FilterText(text_), width));
      });
    });
    OnClick("BtnChatSend", [this] { SendChat(); });
    OnClick("BtnBuyWhisper", [this] { Buy(); });
  }

 private:
  void OnClose() override { text_.clear(); }

  void SetWhisperCount() {
    SetTxt("TxtWhisperCount",
           Text("当前拥有", core.Get<core::Me>().GetItemCount(core::ITEM_ID_GARDEN_WHISPER), "个", itemName_));
    SetTxt("TxtTips",
           "购买秘密杯，可以为主人留下你的悄悄话，该悄悄话只有你和主人可见。成为会员每日会获得免费悄悄话次数哦~");
    // The free uses get a line only when the level allows some. The rest is held at 0: with 3
    // allowed and 5 used it reads 0/3, not -2/3.
    const core::FreeUses daily = core.Get<core::Vip>().GetDailyWhisper(game.Now());
    SetVisible("TxtVipTips", daily.allowed > 0);
    if (daily.allowed > 0) {
      SetTxt("TxtVipTips", Text("会员福利，今日剩余次数", std::max(daily.allowed - daily.used, 0), "/", daily.allowed));
    }
  }

  // With neither a free whisper nor an item, the purchase is offered and the text is lost.
  void SendChat() {
    const std::string text = std::exchange(text_, std::string());
    SetTxt("TxtMsg", "");
    // Trim serves this test alone: a draft of blanks sends nothing, while any other text goes out
    // with its outer blanks.
    if (Trim(text).empty()) return;
    const core::FreeUses daily = core.Get<core::Vip>().GetDailyWhisper(game.Now());
    // With no free whispers at all this is 0 >= 0, hence true, and an item is needed. The same
    // flag goes to SendGardenChat, so the check here and the send agree on which way is used.
    const bool usedUp = daily.used >= daily.allowed;
    if (usedUp && core.Get<core::Me>().GetItemCount(core::ITEM_ID_GARDEN_WHISPER) <= 0) {
      return game.Get<Ui>().Confirm("提示", Text(itemName_, "数量不足，是否需要购买?"), Keep([this] { Buy(); }));
    }
    if (game.Get<Garden>().SendGardenChat(text, account_, true, usedUp).value_or(false)) SetWhisperCount();
  }

  void Buy() {
    game.Get<Ui>().OpenWindow(UI_ITEM_EXCHANGE,
                              {.goods = {core::GoodsKind::Item, core::ITEM_ID_GARDEN_WHISPER},
                               .terms = Exchange<TYPE_HORN>{.fnCallback = Keep([this](int count) { Bought(count); })}});
  }

  // A count of zero or less counts as no purchase and ends without a notice.
  void Bought(int count) {
    if (count <= 0) return;
    if (!game.Get<Client>().PostSync(core::action::BUY_GARDEN_WHISPER, count))
      return game.Get<Ui>().Notice("提示", "购买失败！");
    game.Get<Ui>().Notice("提示", Text("成功购买个了", count, "个", itemName_, "！"));
    SetWhisperCount();
  }

  InputBox input_{*this};
  std::string account_;
  std::optional<std::string> lastAccount_;
  std::string itemName_;
  std::string text_;
};

}  // namespace

void RegisterGardenWhisper(Ui& ui) { ui.AddClass<GardenWhisper>(UI_GARDENWHISPER); }

}  // namespace perlan::client
