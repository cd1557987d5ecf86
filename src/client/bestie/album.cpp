// The album's side of besties: the photo requests under the slot's edit lock, and the slot and background purchases.
#include "base/text.h"
#include "client/bestie/bestie.h"
#include "client/game.h"
#include "client/runtime/client.h"
#include "client/ui/ui.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {

// Returns false whether or not the request went out; the outcome comes through
// OnUpdateBestiePhoto.
bool Bestie::UpdateBestiePhoto(const core::BestiePhotoEdit& request, BestiePhotoRef photo) {
  // If the post isn't taken, neither the waiting sign nor the remembered photo changes.
  if (!game.Get<Client>().PostSync(core::action::UPDATE_BESTIE_PHOTO, request, Send::Now)) return false;
  game.Get<Ui>().ShowWaiting();
  // The preview is opened only once the answer grants the lock, so the photo is kept here until
  // then.
  photoToOpen_ = std::move(photo);
  return false;
}

// One handler serves every kind of photo request. The status is settled first, then the flags are
// tried in order: busy opens the preview, name and remove report their own success, and what is
// left is a photo taken.
void Bestie::OnUpdateBestiePhoto(const core::BestiePhotoAnswer& answer) {
  game.Get<Ui>().CloseWaiting();
  // Giving the lock up ends silently, whatever the status, but after the waiting sign has been
  // closed.
  if (answer.no_busy) return;
  constexpr char TITLE[] = "拍照";
  // Handed to the box as its callback, so the windows change only when the box runs it.
  const auto backToAlbum = [this] {
    game.Get<Ui>().CloseWindow(UI_BESTIE_PREVIEW);
    game.Get<Ui>().OpenWindow(UI_BESTIE_PHOTO);
  };
  switch (answer.nStatus) {
    case core::MSG_STATUS_SUCCESS:
      break;
    case core::MSG_STATUS_NO_BESTIE:
      return game.Get<Ui>().Notice(TITLE, "操作失败，当前没有闺蜜！");
    case core::MSG_STATUS_BESTIE_PHOTO_EDITING:
      return game.Get<Ui>().Notice(TITLE, "操作失败，您的闺蜜正在拍照，请稍后重试！");
    case core::MSG_STATUS_BESTIE_PHOTO_NO_POS:
      return game.Get<Ui>().Notice(TITLE, "操作失败，当前位置尚未解锁！");
    case core::MSG_STATUS_BESTIE_NO_POS:
      return game.Get<Ui>().Notice(TITLE, "操作失败，当前位置尚未拍照！");
    default:
      return game.Get<Ui>().Notice(TITLE, Text("操作失败，错误码：", static_cast<int>(answer.nStatus), "！"));
  }
  // The lock is held: the album and the view give way to the preview with the photo remembered at
  // the request.
  if (answer.busy) {
    game.Get<Ui>().CloseWindow(UI_BESTIE_PHOTO);
    game.Get<Ui>().CloseWindow(UI_BESTIE_VIEW);
    game.Get<Ui>().OpenWindow(UI_BESTIE_PREVIEW, {.photo = photoToOpen_});
    return;
  }
  if (answer.name) return game.Get<Ui>().Notice(TITLE, "改名成功！用相机去记录与闺蜜的美好瞬间吧！");
  if (answer.remove) return game.Get<Ui>().Notice("删除照片", "删除成功！", backToAlbum);
  game.Get<Ui>().Notice(TITLE, "拍照成功！照片已保存至相册。浏览相册可查看彼此的美好时光！", backToAlbum);
}

bool Bestie::BuyBestiePhotoPos(const core::BestieSlot& slot) {
  // The waiting sign appears only for a request that went out, as it is the answer that closes it.
  if (game.Get<Client>().PostSync(core::action::BUY_BESTIE_PHOTO_POS, slot, Send::Now)) game.Get<Ui>().ShowWaiting();
  return false;
}

void Bestie::OnBuyBestiePhotoPos(const core::BestieAnswer& answer, std::optional<core::AsyncDropId> drop) {
  game.Get<Ui>().CloseWaiting();
  // The waiting sign is closed before this, so it goes even when Pick fails and no result is
  // shown.
  if (!Pick(drop, core::message::BUY_BESTIE_PHOTO_POS.name)) return;
  constexpr char TITLE[] = "解锁";
  switch (answer.nStatus) {
    case core::MSG_STATUS_SUCCESS:
      return game.Get<Ui>().Notice(TITLE, "解锁成功！");
    case core::MSG_STATUS_NO_BESTIE:
      return game.Get<Ui>().Notice(TITLE, "操作失败，当前没有闺蜜！");
    // The general busy status means here that the slot is already bought; for backgrounds below it
    // is read the same way.
    case core::MSG_STATUS_SERVER_BUSY:
      return game.Get<Ui>().Notice(TITLE, "操作失败，当前位置已购买！");
    case core::MSG_STATUS_LEVEL_NOT_ENOUGH:
      return game.Get<Ui>().Notice(TITLE, "操作失败，闺蜜树等级不足！");
    default:
      return game.Get<Ui>().Notice(TITLE, Text("操作失败，错误码：", static_cast<int>(answer.nStatus), "！"));
  }
}

// Runs like the slot's answer but has no case for the tree's level, so that status would be shown
// here by its number.
void Bestie::OnBuyBestiePhotoBg(const core::BestieAnswer& answer, std::optional<core::AsyncDropId> drop) {
  game.Get<Ui>().CloseWaiting();
  if (!Pick(drop, core::message::BUY_BESTIE_PHOTO_BG.name)) return;
  constexpr char TITLE[] = "购买背景";
  switch (answer.nStatus) {
    case core::MSG_STATUS_SUCCESS:
      return game.Get<Ui>().Notice(TITLE, "背景购买成功！");
    case core::MSG_STATUS_NO_BESTIE:
      return game.Get<Ui>().Notice(TITLE, "操作失败，当前没有闺蜜！");
    case core::MSG_STATUS_SERVER_BUSY:
      return game.Get<Ui>().Notice(TITLE, "操作失败，当前背景已购买！");
    default:
      return game.Get<Ui>().Notice(TITLE, Text("操作失败，错误码：", static_cast<int>(answer.nStatus), "！"));
  }
}

bool Bestie::GetBestiePhotoBg(int backgroundId) const {
  return core.Get<core::Me>().GetBestiePhotoBg(backgroundId, GetBestieRecord());
}

BestiePhotoRef Bestie::GetBestiePhoto(int pos) const {
  // Must come first, since the loop goes through info_ without checking it.
  if (!GetBestieRecord()) return {};
  for (core::BestiePhoto& photo : info_->bestie_info->photo) {
    // The result points into the record's own list, not at a copy, and carries info_ along with
    // it. The first photo at the position wins; with none there, the result is empty, as it is
    // without a bestie.
    if (photo.pos == pos) return {info_, &photo};
  }
  return {};
}

}  // namespace perlan::client
