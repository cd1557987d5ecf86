// Twelve fragments fill a board, and a full board is handed in for one reward of the server's choice.
#include "core/jigsaw/jigsaw.h"
#include "core/activity/activity.h"
#include "core/activity/event_terms.h"
#include "core/draw/draw.h"
#include "core/rules.h"

namespace perlan::core {

void Jigsaw::Register(Sync& sync) {
  sync.Add(action::JIGSAW_TABLE_CHANGE, this, &Jigsaw::c2sJigsawTableChange);
  sync.Add(action::JIGSAW_UPDATE_PUZZLE, this, &Jigsaw::c2sJigsawUpdatePuzzle);
  sync.Add(action::JIGSAW, this, &Jigsaw::c2sJigsaw);
  sync.Add(message::JIGSAW, this, &Jigsaw::s2cJigsaw);
}

void Jigsaw::Init() { settings_ = LoadJigsawSettings(core()); }

const JigsawSetting* Jigsaw::GetJigsawSetting(int id) const { return Find(settings_, id); }

// The rewards are those of the stored event, whatever record the client sent, and never change once they are set.
bool Jigsaw::c2sJigsawTableChange(TimeStamp now, const JigsawEventRecord& jigsaw) {
  // The stored event and the settings must both know the id before the board is touched, because
  // the lookup in tbJigsaw below creates a board that isn't there yet.
  const EventSetting* event = core().Get<Activity>().GetEventSetting(event_type::JIGSAW, jigsaw.id);
  if (!event || !GetJigsawSetting(jigsaw.id)) return false;
  JigsawRecord& board = state().tbJigsaw[jigsaw.id];
  // An empty table means that no rewards have been set. Later calls skip this, so the marks on
  // rewards already won survive them.
  if (board.tbNowRewardTable.empty()) board.tbNowRewardTable = event->Terms<JigsawTerms>().reward;
  board.tbLastSingleTime = now;
  return true;
}

bool Jigsaw::c2sJigsawUpdatePuzzle(const PuzzleOrder& order) {
  const JigsawSetting* setting = GetJigsawSetting(order.id);
  JigsawRecord* board = Find(state().tbJigsaw, order.id);
  if (!setting || !board) return false;
  const JigsawFragment* fragment = FindBy(setting->item_list, &JigsawFragment::pos, order.pos);
  bool* placed = Nth(board->tbNowPuzzleTable, order.pos);
  // The item offered must be the one that the settings want at this position, and the place must
  // still be open. These checks come before the removal, so a refused order costs no item; if the
  // removal itself fails, the place stays open.
  if (!fragment || fragment->item_id != order.cost_id || !placed || *placed) return false;
  *placed = core().Get<Me>().RemoveItem(order.cost_id, 1);
  return *placed;
}

bool Jigsaw::c2sJigsaw(const JigsawEventRecord& jigsaw) {
  JigsawRecord* board = Find(state().tbJigsaw, jigsaw.id);
  if (!board || Contains(board->tbNowPuzzleTable, false)) return false;
  // Clears the fragments but not the reward table, so the next round still knows what has been
  // won. A second hand-in fails until the board is full again.
  board->tbNowPuzzleTable.fill(false);
  return true;
}

bool Jigsaw::s2cJigsaw(const JigsawAnswer& answer) {
  JigsawRecord* board = answer.activityId ? Find(state().tbJigsaw, *answer.activityId) : nullptr;
  JigsawRewardEntry* won = board ? Nth(board->tbNowRewardTable, answer.rewardId.value_or(0)) : nullptr;
  if (!won || won->reward) return false;

  // This mark makes an entry payable once: a repeated answer stops at the check above.
  won->reward = true;
  Record entry = core().Get<Draw>().GrantPrize(
      {.costume_id = won->costume_id, .item_id = won->item_id, .item_count = won->item_count});
  entry.Set("id", answer.activityId);
  core().RecordLog("jigsaw", std::move(entry));
  return true;
}

ActivityState& Jigsaw::state() { return *player().activity; }
const ActivityState& Jigsaw::state() const { return *player().activity; }

}  // namespace perlan::core
