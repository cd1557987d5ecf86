// The party chat: the newest lines of the player's party, a line of one's own, and the way into a running game.
#include "client/bee/bee.h"
#include "client/bee/ui/screens.h"
#include "client/bee/ui/talk_rows.h"
#include "client/bee/windows.h"
#include "client/channel/channel.h"
#include "client/chat/chat.h"
#include "client/lbs/windows.h"
#include "client/scene/scene.h"
#include "client/shared/input_box.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/screen.h"
#include "client/ui/window_list.h"
#include "core/bee/bee.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int SHOWN_LINES = 20;
constexpr int TYPED_MAX_CHARS = 22;

// Opening only wires the controls. pending_ starts raised, so the first OnRefresh builds the list,
// and later rebuilds come from outside through UpdateMsgList.
class BeeChat final : public Window, public BeeMsgListApi {
 public:
  using Window::Window;

  bool OnOpen() {
    if (!EnteredParty(game)) return false;
    // Hidden until OnRefresh has asked RunningGame, so the button doesn't show before the answer
    // is known.
    Hide("BtnGameStart");
    CloseOn("BtnClose");
    OnClick("BtnChatInput", [this] { input_.Ask(); });
    OnClick("BtnChatSend", [this] { Send(); });
    OnClick("BtnGameStart", [this] {
      // Asked again on the click, because the game may have ended since the button was last shown.
      // The name is held in a local, so it outlasts the Close below.
      const std::optional<std::string> window = RunningGame();
      if (!window) return;
      Close();
      game.Get<Ui>().OpenWindow(WindowNamed<NoArgs, BeeMsgListApi>(*window));
    });
    table_.OnCellButton([this](int index, int tag) { OpenTalkProfile(game, rows_, index, tag); });
    return true;
  }

  void UpdateMsgList(bool) override {
    const core::BeeRecord* party = game.Get<Bee>().GetBeeInfo();
    // Returning before pending_ is lowered makes the next refresh try again.
    if (!party) return;
    pending_ = false;
    // Remembers whose lines are on display; Send addresses this party.
    partyId_ = party->id;
    std::vector<TalkRow> rows;
    for (const core::BeeChatMessage& line : party->msg_list) {
      const BeePlayerInfo* brief = game.Get<Bee>().GetPlayerInfo(line.account);
      // Lines from senders without a known brief are dropped before the list is cut to length, so
      // they take no place: of 25 lines with 3 unknown senders, 22 remain and the newest 20 are
      // shown.
      if (!brief) continue;
      rows.push_back({.account = line.account,
                      .portrait = brief->portrait,
                      .rank = core.Get<core::Player>().FameToRank(brief->fame).rank,
                      .photoFrame = brief->photo_frame,
                      .pop = game.Get<Channel>().GetChatPopSetting(brief->chat_pop),
                      .name = brief->name,
                      .text = line.msg,
                      .time = line.time});
    }
    KeepNewest(rows, SHOWN_LINES);
    // The cells' callback reads rows_, so the new rows must be in place before Fill.
    rows_ = std::move(rows);
    table_.Fill(Count(*rows_), [this](const Cell& cell, int index) {
      if (const TalkRow* row = Nth(*rows_, index + 1)) DrawTalkRow(game, cell, *row, &portraits_, true);
    });
    Hide("ImgLoading");
  }

 protected:
  void OnRefresh() override {
    SetVisible("BtnGameStart", RunningGame().has_value());
    if (!rows_ || pending_) UpdateMsgList(false);
  }

 private:
  // The window of a game under way, while the player stands in the venue, entered.
  std::optional<std::string> RunningGame() const {
    if (!game.Get<Scene>().IsHoldBeeScene() || !game.Get<Bee>().IsJoinBee()) return std::nullopt;
    // If several games run, the first in the list's order wins. The setting is required because it
    // supplies the window's name.
    for (const core::BeeGameType type : core::BEE_GAME_LIST) {
      const core::BeeGameSetting* setting = core.Get<core::Bee>().GetBeeGameSetting(type);
      if (setting && game.Get<Bee>().GetBeeRunGame(type)) return setting->ui;
    }
    return std::nullopt;
  }

  // A line sent within the chat's interval is dropped without a word; the field is emptied either way.
  void Send() {
    // Only a blank line is refused here, and it stays in the field; other text goes out untrimmed.
    if (Trim(input_.Line()).empty()) return game.Get<Ui>().Notice("提示", "消息内容不能为空！");
    game.Get<Bee>().BeeSendChat({.msg = input_.Line(), .bee_id = partyId_});
    input_.Clear();
  }

  std::optional<std::vector<TalkRow>> rows_;
  // Lowered by the first successful build and not raised again in this class.
  bool pending_ = true;
  std::string partyId_;
  Table table_ = Bind<Table>("TbvChatList");
  PortraitLoader portraits_{*this, game.Get<Ui>().PHOTO_SIZE_TINY, [this](const std::string&) { table_.ReloadData(); }};
  TalkInput input_{*this, "TxtMsg", TYPED_MAX_CHARS};
};

}  // namespace

void RegisterBeeChat(Ui& ui) { ui.AddClass<BeeChat>(UI_BEE_CHAT); }

}  // namespace perlan::client
