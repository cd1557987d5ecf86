/*
 * Decides where an edited outfit goes when one half of the editor is left, and which costume
 * classes it may contain. The slot number picks the way: the contest's own value, anything below
 * it for the opener's callback, anything above it for the outfit slots.
 */
#include "client/avatar/ui/suit_edit.h"

#include "client/dress/dress.h"
#include "client/runtime/client.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/view.h"

namespace perlan::client {

SuitEditArgs SuitEdit::Handed(const core::WornList& outfit) const {
  SuitEditArgs handed = args_;
  handed.tbWearing = outfit;
  return handed;
}

bool SuitEdit::IsCanDress(int classId) const {
  if (!args_.nSpecialId) return true;
  // An id without a setting allows no class at all.
  const core::SpecialSuitSetting* suit =
      window_.owner().core.Get<core::Avatar>().GetSpecialSuitSetting(*args_.nSpecialId);
  return suit && suit->can_dress_class.contains(classId);
}

void SuitEdit::Leave(const std::optional<core::WornList>& saved) {
  Game& game = window_.owner();
  const int slot = args_.nSelectedPos;
  if (slot == SUIT_POS_DRESS_CONTEST) {
    if (saved) game.Get<Dress>().ChangeDress(*saved);
    return window_.Close();
  }
  if (slot < SUIT_POS_DRESS_CONTEST) {
    if (saved && args_.fnCallback) {
      // The callback is taken out of args_ before it is called, so OnClose finds none and does not
      // follow the saved outfit with a nullopt.
      const auto callback = std::move(args_.fnCallback);
      args_.fnCallback = nullptr;
      callback(saved);
    }
    return window_.Close();
  }
  if (saved) {
    const core::CostumeSetChange change{.index = slot, .id = args_.nSpecialId, .wearing = *saved};
    // On refusal the return skips Close, which keeps the edited outfit on screen for another try.
    if (!game.Get<Client>().PostSync(core::action::CHANGE_COSTUME_SET, change)) {
      return game.Get<Ui>().Notice("换装信息", "无法保存这套搭配，请检查身上的服饰");
    }
  }
  window_.Close();
  game.Get<Ui>().OpenWindow(UI_SUIT, {.nSlot = slot, .nSpecialId = args_.nSpecialId});
}

void SuitEdit::OnClose() const {
  // Reached with a callback still set when no outfit was handed over through it; nullopt tells the
  // opener so.
  if (args_.fnCallback) args_.fnCallback(std::nullopt);
}

}  // namespace perlan::client
