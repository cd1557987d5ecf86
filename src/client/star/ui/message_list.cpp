// A star's whispers as a grid, in the order of the whisper list: those owned, what the others cost to unlock, and
// which one can be started now. Unlocking, starting and reading again lead to the whisper screen above this one.
#include "client/game.h"
#include "client/item/item.h"
#include "client/runtime/client.h"
#include "client/star/star.h"
#include "client/star/ui/screens.h"
#include "client/star/windows.h"
#include "client/ui/screen.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/star/constants.h"
#include "core/star/record.h"
#include "core/view.h"
#include "core/whisper/whisper.h"
#include "host/config.h"
#include "host/log.h"

#include <set>

namespace perlan::client {
namespace {

// Draws the whispers of one star as a grid and turns a touch on a cell into the next step its
// whisper allows. Opening stores the arguments, then gathers and sorts the rows; drawing and
// touching both find a row by its index in that list. An owned whisper is opened, or started
// first; one not owned goes through a confirmation, the purchase and then the offer to start it.
// Both ways to a start first look for another unfinished whisper of the star.
constexpr int COLUMNS = 3;
constexpr char TITLE[] = "提示";
constexpr char RED_DOT[] = "image/ui/common/notify_icon_style_2";

enum CellTag { TAG_BG = 1, TAG_BASE, TAG_NAME, TAG_COST_ICON, TAG_COST, TAG_DOT };

class MessageList final : public Window {
 public:
  using Window::Window;

  void OnOpen(const StarMessageListArgs& args) {
    // Stored first, because StarId, and through it UpdateMsgList, reads the star from here.
    args_ = args;
    SetTxt("TxtName", Text(args.tbStar.sName, "的悄悄话"));
    OnClick("BtnClose", [this] { PressClose(); });
    grid_.OnTouch([this](int index) { Touch(index); });
    UpdateMsgList();
  }

 private:
  int StarId() const { return args_.tbStar.nStarId; }

  void UpdateMsgList() {
    rows_.clear();
    for (const auto& [id, row] : core.Get<core::Whisper>().GetStarMsgSetting()) {
      if (row.star_id == StarId()) rows_.push_back(&row);
    }
    // Whispers with the same index keep the order in which the settings list them.
    std::ranges::stable_sort(rows_, {}, &core::WhisperSetting::index);
    costItem_ = core::STAR_KISS_GET_ITEM_ID;
    for (const core::WhisperSetting* row : rows_) {
      // The header counts a single item, the first cost item in list order. With rows that cost
      // nothing, item 12 and item 15 it is 12; with no cost item at all the default set above
      // stays.
      if (row->cost_item) {
        costItem_ = *row->cost_item;
        break;
      }
    }
    grid_.Fill(Count(rows_), COLUMNS, [this](const Cell& cell, int index) { Draw(cell, index); });
    RefreshCoin();
  }

  void RefreshCoin() {
    SetImage("ImgItemImg", game.Get<Item>().GetItemIcon(costItem_, 1));
    SetTxt("TxtItemCount", Text(core.Get<core::Me>().GetItemCount(costItem_)));
  }

  bool Owned(const core::WhisperSetting& row) const { return core.Get<core::Me>().GetStarMsg(row.msg_id) != nullptr; }

  void Draw(const Cell& cell, int index) {
    if (index < 0 || index >= Count(rows_)) return;
    const core::WhisperSetting& row = *rows_[index];
    const bool owned = Owned(row);
    cell.SetImageObj(TAG_BG, "image/ui/avatar/costume_bg_9sprite");
    cell.SetImageObj(TAG_BASE, owned ? "image/ui/msg/icon_msg_base_hl" : "image/ui/msg/icon_msg_base");
    cell.SetTextObj(TAG_NAME, row.name);
    // An owned whisper shows no price, nor does one without a cost item.
    if (!owned && row.cost_item) {
      cell.SetImageObj(TAG_COST_ICON, game.Get<Item>().GetItemIcon(*row.cost_item, 1), {.scale = 0.4});
      cell.SetTextObj(TAG_COST, Text(row.cost_count));
    }
    if (game.Get<Star>().CheckSingleMsgCanStart(StarId(), row.msg_id)) cell.SetImageObj(TAG_DOT, RED_DOT);
    // Seeing the list clears the star's new-whisper marks.
    if (game.Get<Star>().CheckNewMsg(StarId())) game.Get<Ui>().SaveNewStarMsgList({row.msg_id});
  }

  // The star's current whisper, when it is another one that is not finished.
  const core::WhisperSetting* Unfinished(int msgId) const {
    const std::optional<core::CurrentWhisper> current = core.Get<core::Whisper>().GetCurMsg(StarId());
    if (!current || current->msgId == msgId || core.Get<core::Whisper>().StarMsgIsFinish(current->msgId).finished)
      return nullptr;
    // Null tells the callers that nothing stands in the way; otherwise they take the name for the
    // notice from this row.
    return core.Get<core::Whisper>().GetStarMsgSetting(current->msgId);
  }

  void OpenWhisper(int msgId) {
    game.Get<Ui>().OpenWindow(UI_MESSAGE, {.tbStar = args_.tbStar, .nMsgId = msgId, .fnCallback = args_.fnCallback});
  }

  bool Start(int msgId) { return game.Get<Client>().PostSync(core::action::START_STAR_MSG, {.msg_id = msgId}); }

  void Touch(int index) {
    if (index < 0 || index >= Count(rows_)) return;
    const core::WhisperSetting& row = *rows_[index];
    // Needs both a debug build and the flag; the touch then goes on as usual.
    if (game.host.config.debugBuild && game.host.config.debug.bCheckMsgEnd) ListEndings(row);
    if (Owned(row)) {
      const std::optional<core::CurrentWhisper> current = core.Get<core::Whisper>().GetCurMsg(StarId());
      // A finished whisper is read again and the current one continued, both without a new start
      // request.
      if (core.Get<core::Whisper>().StarMsgIsFinish(row.msg_id).finished || (current && current->msgId == row.msg_id))
        return OpenWhisper(row.msg_id);
      if (const core::WhisperSetting* running = Unfinished(row.msg_id))
        return game.Get<Ui>().Notice(TITLE, Text("请先完成“", running->name, "”!"));
      if (Start(row.msg_id)) OpenWhisper(row.msg_id);
      return;
    }
    // Without a cost item the count is 0 and the name empty, and Unlock then passes only a
    // cost_count of 0 or less.
    const int held = row.cost_item ? core.Get<core::Me>().GetItemCount(*row.cost_item) : 0;
    const core::ItemSetting* item = row.cost_item ? core.Get<core::Item>().GetItemSetting(*row.cost_item) : nullptr;
    const std::string itemName = item ? item->name : "";
    game.Get<Ui>().Confirm(TITLE, Text("确定用", row.cost_count, "个", itemName, "解锁“", row.name, "”吗？"),
                           {"确定", "取消"},
                           Keep([this, msgId = row.msg_id, held, itemName] { Unlock(msgId, held, itemName); }));
  }

  // The rule's own tests come first, so that their reasons can be told.
  void Unlock(int msgId, int held, const std::string& itemName) {
    const core::WhisperSetting* row = core.Get<core::Whisper>().GetStarMsgSetting(msgId);
    if (!row) return;
    const core::StarStatus* status = core.Get<core::Me>().GetStarStatus(StarId());
    // A missing status counts as too low a level. With star_level 4, a favor level of 3 is refused
    // and the notice names 3 stars, one less than the stored number.
    if (!status || status->nFavorLevel < row->star_level) {
      return game.Get<Ui>().Notice(TITLE, Text("您与", args_.tbStar.sName, "好感等级未达到", row->star_level - 1,
                                               "星，无法解锁“", row->name, "”！"));
    }
    if (held < row->cost_count)
      return game.Get<Ui>().Notice(TITLE, Text(itemName, "数量不足，无法解锁“", row->name, "”！"));
    // A failed purchase ends here, with the grid and the count left as they were.
    if (!game.Get<Client>().PostSync(core::action::BUY_STAR_MSG, {.msg_id = msgId})) return;
    // The rows are the same as before, so redrawing them is enough: Draw asks again what is owned.
    grid_.ReloadData();
    Bind<Label>("TxtItemCount").RollTo(core.Get<core::Me>().GetItemCount(costItem_), 1);
    game.Get<Ui>().Confirm(TITLE, Text("您要现在开始“", row->name, "”吗？"), {"开始", "取消"}, Keep([this, msgId] {
                             // Tested only once the player agrees, so a whisper can be unlocked
                             // while another is still unfinished.
                             if (const core::WhisperSetting* running = Unfinished(msgId)) {
                               return game.Get<Ui>().Notice(TITLE, Text("请先完成“", running->name, "”!"));
                             }
                             if (Start(msgId)) OpenWhisper(msgId);
                           }));
  }

  // For the writers of whisper scripts: every line that ends the whisper, found from its first line.
  void ListEndings(const core::WhisperSetting& row) {
    Ensure(!row.first_chat.empty(),
           Text("短信msg_id:", row.msg_id, " 找不到第一句信息！请查看文件:/common/message/message_content/",
                row.msg_path, ".csv"));
    std::vector<std::string> todo(row.first_chat.begin(), row.first_chat.end());
    std::set<std::string> seen;
    std::vector<const core::WhisperLine*> endings;
    // Takes labels off a stack until none is left; the set of seen labels ends loops. If A leads
    // to B and C, and C back to A, it takes A, C, then A again, which is skipped, and last B. B
    // has no choices, so it is the one ending listed.
    while (!todo.empty()) {
      const std::string label = todo.back();
      todo.pop_back();
      if (!seen.insert(label).second) continue;
      const core::WhisperLine* line = core.Get<core::Whisper>().GetStarMsgSetting(row.msg_id, label);
      if (!line) continue;
      if (line->select_list.empty()) endings.push_back(line);
      for (const std::string& next : line->select_list) todo.push_back(next);
    }
    std::string text = Text("短信msg_id:", row.msg_id, "的所有可能结束语句如下：\n");
    for (const core::WhisperLine* line : endings) text += Text(line->label, " ", line->content, "\n");
    game.host.log.Print(text);
  }

  void PressClose() {
    Close();
    // OpenWhisper hands the same callback to the whisper screen, so it runs here only while that
    // screen is not visible.
    if (args_.fnCallback && !game.Get<Ui>().WindowVisible(UI_MESSAGE)) args_.fnCallback();
  }

  StarMessageListArgs args_;
  // Points into the whisper settings and owns nothing, so those rows must stay in place as long as
  // the window uses them.
  std::vector<const core::WhisperSetting*> rows_;
  int costItem_ = core::STAR_KISS_GET_ITEM_ID;
  Grid grid_ = Bind<Grid>("GridList");
};

}  // namespace

void RegisterMessageList(Ui& ui) { ui.AddClass<MessageList>(UI_MESSAGE_LIST); }

}  // namespace perlan::client
