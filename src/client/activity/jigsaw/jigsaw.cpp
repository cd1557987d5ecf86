// A jigsaw event's board: twelve slots, each lit by a piece from the backpack. A full board is handed in for one of
// the event's rewards, which the server picks, and the board starts empty again until every reward is taken.
#include <algorithm>
#include <array>

#include "client/activity/activity.h"
#include "client/activity/jigsaw/screens.h"
#include "client/activity/windows.h"
#include "client/item/windows.h"
#include "client/reward/windows.h"
#include "client/ui/screen.h"
#include "core/activity/record.h"
#include "core/item/constants.h"
#include "core/jigsaw/jigsaw.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr std::string_view SLOT_FOLDER = "image/ui/item/";

// The board's window. The player's record in the core is the source; the members below it are
// copies that puzzleInfoUpdate renews, so counts are right only after that call. A pressed slot
// opens the backpack, whose callback leads to Lit; a full board goes out through Complete, and
// ShowReward redraws the board and shows what was won.
class Jigsaw final : public Window, public JigsawApi {
 public:
  using Window::Window;

  bool OnOpen(const JigsawArgs& args) {
    event_ = args.tbSetting;
    const core::JigsawSetting* setting = core.Get<core::Jigsaw>().GetJigsawSetting(event_.id);
    // Without a setting there are no pieces to draw, so opening stops before any button is bound.
    if (!setting) return false;
    fragments_ = setting->item_list;
    OnClick("BtnClose", [this] { Close(); });
    OnClick("BtnPuzzleCreated", [this] { Complete(); });
    OnClick("BtnPuzzleRewardShow", [this] { game.Get<Ui>().OpenWindow(UI_JIGSAW_REWARD, {.tbSetting = event_}); });
    // Positions count from 1, in the button names as well as in the lookups. Each handler captures
    // its own copy of the position.
    for (int pos = 1; pos <= core::JIGSAW_PLACES; ++pos) {
      OnClick(Text("btnpuzzle", pos), [this, pos] { PressSlot(pos); });
    }
    jisawUiInit();
    return true;
  }

  // The rule has emptied the board already.
  void ShowReward(int rewardId) override {
    // Comes first so that the list searched below is the current one. The id serves as a place in
    // that list, counted from 1; with no such place the board is still redrawn, but no reward
    // window opens.
    jisawUiInit();
    const core::JigsawRewardEntry* won = Nth(rewards_, rewardId);
    if (!won) return;
    RewardRecord reward;
    reward.nCostumeId = won->costume_id;
    if (won->item_id) {
      reward.nItemId = won->item_id;
      reward.nItemCount = won->item_count;
    }
    game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = reward});
  }

 private:
  void OnClose() override {
    if (const auto hub = game.Get<Ui>().FindOpenWindow(UI_ACTIVITY)) hub->ReloadEvent();
  }

  core::JigsawEventRecord Record() const { return {.id = event_.id, .fields = event_.fields}; }

  // The player's board and rewards; the first look at the board sets them up.
  void puzzleInfoUpdate() {
    // Has to precede the reads below, which would otherwise find no board for this event.
    if (!core.Get<core::Me>().GetJigsawInfo(event_.id)) game.Get<Activity>().JigsawTableChange(Record());
    const std::span<const core::JigsawRewardEntry> rewards = core.Get<core::Me>().GetPuzzleReward(event_.id);
    rewards_.assign(rewards.begin(), rewards.end());
    const std::span<const bool> slots = core.Get<core::Me>().GetPuzzle(event_.id);
    // Cleared first because the record may be shorter than the board: with 5 entries, positions 6
    // and up stay unlit. The copy is bounded by the shorter of the two.
    slots_.fill(false);
    std::copy_n(slots.begin(), std::min(slots.size(), slots_.size()), slots_.begin());
    // Rewards not granted yet: 8 listed with 3 granted leave 5. An empty list gives 0, which the
    // checks below treat as everything taken.
    left_ = Count(rewards_) - static_cast<int>(std::ranges::count_if(rewards_, &core::JigsawRewardEntry::reward));
    lit_ = 0;
    for (int pos = 1; pos <= core::JIGSAW_PLACES; ++pos) lit_ += IsLit(pos) ? 1 : 0;
  }

  bool IsLit(int pos) const {
    const bool* lit = Nth(slots_, pos);
    return lit && *lit;
  }

  void jisawUiInit() {
    puzzleInfoUpdate();
    SetTxt("TxtTitle", event_.GetText("label").value_or(""));
    Show("BtnPuzzleCreated", "BtnPuzzleRewardShow");
    for (int pos = 1; pos <= core::JIGSAW_PLACES; ++pos) {
      DrawSlot(pos, IsLit(pos));
      Show(Text("btnpuzzle", pos));
    }
    ShowProgress();
  }

  void DrawSlot(int pos, bool lit) const {
    const core::JigsawFragment* fragment = FindBy(fragments_, &core::JigsawFragment::pos, pos);
    // A position without a piece in the setting keeps the picture it has.
    if (!fragment) return;
    SetImage(Text("puzzle", pos), Text(SLOT_FOLDER, lit ? fragment->replace_pic : fragment->pic));
  }

  void ShowProgress() const {
    const auto progress = Bind<Label>("TxtPuzzleIndex");
    progress.SetTxt(Text("拼图进度:", lit_, "/", core::JIGSAW_PLACES));
    progress.SetColor(lit_ == core::JIGSAW_PLACES ? "#FF00FF" : "#BE7D17");
  }

  void PressSlot(int pos) {
    if (left_ == 0) return game.Get<Ui>().Notice("提示", "你已经获得了所有奖励!");
    // Reads the player's record directly instead of the copy, so a slot lit since the last update
    // is refused too.
    const std::span<const bool> slots = core.Get<core::Me>().GetPuzzle(event_.id);
    const bool* lit = Nth(slots, pos);
    if (lit && *lit) return game.Get<Ui>().Notice("提示", "该位置点亮成功，请勿重复点亮");
    game.Get<Ui>().OpenWindow(
        UI_ITEM,
        {.pick = PickPuzzlePiece{.nAcId = event_.id, .pos = pos, .fnCallback = Keep([this, pos] { Lit(pos); })}});
  }

  // Redraws just the one slot. The update has to come before the progress line, which prints the
  // count it renews.
  void Lit(int pos) {
    DrawSlot(pos, true);
    puzzleInfoUpdate();
    ShowProgress();
  }

  void Complete() {
    // Renewed before the checks, so that both judge the current record. The rewards are checked
    // first: once all are taken, the player isn't told to collect more pieces.
    puzzleInfoUpdate();
    if (left_ == 0) return game.Get<Ui>().Notice("提示", "你已经获得了所有奖励!");
    if (lit_ < core::JIGSAW_PLACES) return game.Get<Ui>().Notice("提示", "你还没有集齐所有拼图碎片！");
    game.Get<Activity>().Jigsaw(Record());
  }

  core::EventSetting event_;
  std::vector<core::JigsawFragment> fragments_;
  std::vector<core::JigsawRewardEntry> rewards_;
  std::array<bool, core::JIGSAW_PLACES> slots_{};
  // Rewards still to be granted; like the count of lit slots below, it is set only by
  // puzzleInfoUpdate.
  int left_ = 0;
  int lit_ = 0;
};

}  // namespace

void RegisterJigsaw(Ui& ui) { ui.AddClass<Jigsaw>(UI_JIGSAW); }

}  // namespace perlan::client
