// The besties' album on the server: slots bought with the tree's level, backgrounds bought for both, and the photos,
// each slot guarded by an edit lock that keeps the other bestie out while one of them has it.
#include "common/names.h"
#include "core/bestie/bestie.h"
#include "core/me/me.h"
#include "standin/server/answers.h"
#include "standin/server/answers/bestie_pairs.h"

namespace perlan::standin {
namespace {

// Free or bought: a bought slot has an entry.
bool IsOpen(const BestieRecord& pair, int pos) {
  const BestiePhotoSlots* row = Bestie::GetBestiePhotoSlotSetting(pos);
  if (!row) return false;
  return pos <= row->free_count || FindIf(pair.photo, [pos](const BestiePhoto& photo) { return photo.pos == pos; });
}

BestiePhoto* PhotoAt(BestieRecord& pair, int pos) {
  return FindIf(pair.photo, [pos](const BestiePhoto& photo) { return photo.pos == pos && photo.bg; });
}

MsgStatus Edit(GameServer& server, BestiePairs& pairs, BestieRecord& pair, const BestiePhotoEdit& request) {
  const std::string me = server.account();
  const int pos = request.info ? request.info->pos : request.pos.value_or(0);
  const PhotoLock* lock = pairs.Lock(pair, pos);
  if (request.no_busy) {
    if (lock && lock->account == me) pairs.Release(pair, pos);
    return MSG_STATUS_SUCCESS;
  }
  if (lock && lock->account != me) return MSG_STATUS_BESTIE_PHOTO_EDITING;
  if (!IsOpen(pair, pos)) return MSG_STATUS_BESTIE_PHOTO_NO_POS;
  if (request.busy) {
    if (!lock) pairs.locks.push_back({.index = static_cast<int>(*pair.index.AsNumber()), .pos = pos, .account = me});
    return MSG_STATUS_SUCCESS;
  }
  // A photo's name is shown to both besties, so it is one that any phone can show as it stands.
  const std::optional<std::string>& named = request.info ? request.info->name : request.name;
  if (named && !Names::IsShowable(*named)) return MSG_STATUS_INVALID_PARAM;
  if (request.info) {
    // A photo is taken on a background that the pair may use: a free one or one it bought.
    if (request.info->bg && !server.core.Get<core::Me>().GetBestiePhotoBg(*request.info->bg, &pair)) {
      return MSG_STATUS_INVALID_PARAM;
    }
    BestiePhoto photo = *request.info;
    if (!photo.name && photo.bg) {
      if (const BestiePhotoBgSetting* background = server.core.Get<core::Bestie>().GetBestiePhotoBgSetting(*photo.bg)) {
        photo.name = background->name;
      }
    }
    std::erase_if(pair.photo, [pos](const BestiePhoto& held) { return held.pos == pos; });
    pair.photo.push_back(std::move(photo));
    return MSG_STATUS_SUCCESS;
  }
  BestiePhoto* photo = PhotoAt(pair, pos);
  if (!photo) return MSG_STATUS_BESTIE_NO_POS;
  if (request.name) {
    photo->name = request.name;
  } else if (request.remove) {
    *photo = {.pos = pos};
  }
  return MSG_STATUS_SUCCESS;
}

}  // namespace

void AnswerBestieAlbum(const Backend& backend) {
  GameServer& server = backend.server;
  server.On(action::UPDATE_BESTIE_PHOTO, [&server](const BestiePhotoEdit& request) {
    BestiePairs pairs = ReadPairs(server);
    BestieRecord* pair = pairs.Of(server.account());
    BestiePhotoAnswer answer{request, pair ? Edit(server, pairs, *pair, request) : MSG_STATUS_NO_BESTIE};
    WritePairs(server, pairs);
    server.Send(message::UPDATE_BESTIE_PHOTO, answer);
    const bool changed = request.info || request.name || request.remove;
    if (pair && answer.nStatus == MSG_STATUS_SUCCESS && changed) TellPair(server, *pair);
  });
  server.On(action::BUY_BESTIE_PHOTO_POS, [&server](const BestieSlot& slot) {
    BestiePairs pairs = ReadPairs(server);
    BestieRecord* pair = pairs.Of(server.account());
    const BestiePhotoSlots* row = Bestie::GetBestiePhotoSlotSetting(slot.pos);
    BestieAnswer answer{.time = server.Now()};
    if (!pair) {
      answer.nStatus = MSG_STATUS_NO_BESTIE;
    } else if (!row || IsOpen(*pair, slot.pos)) {
      answer.nStatus = MSG_STATUS_SERVER_BUSY;
    } else if (server.core.Get<core::Bestie>().GetLevelByExp(pair->TreeExp()).level < row->level) {
      answer.nStatus = MSG_STATUS_LEVEL_NOT_ENOUGH;
    } else {
      ++pair->buy_photo_count;
      pair->photo.push_back({.pos = slot.pos});
      WritePairs(server, pairs);
    }
    server.Send(message::BUY_BESTIE_PHOTO_POS, answer);
    if (answer.nStatus == MSG_STATUS_SUCCESS) TellPair(server, *pair);
  });
  server.On(action::BUY_BESTIE_PHOTO_BG, [&server](const BestieBackground& background) {
    BestiePairs pairs = ReadPairs(server);
    BestieRecord* pair = pairs.Of(server.account());
    BestieAnswer answer{.time = server.Now()};
    if (!pair) {
      answer.nStatus = MSG_STATUS_NO_BESTIE;
    } else if (std::ranges::find(pair->photo_bg, background.id) != pair->photo_bg.end()) {
      answer.nStatus = MSG_STATUS_SERVER_BUSY;
    } else {
      pair->photo_bg.push_back(background.id);
      WritePairs(server, pairs);
    }
    server.Send(message::BUY_BESTIE_PHOTO_BG, answer);
    if (answer.nStatus == MSG_STATUS_SUCCESS) TellPair(server, *pair);
  });
}

}  // namespace perlan::standin
