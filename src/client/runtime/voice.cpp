/*
 * Plays one clip at a time: Play stops the sound whose id is held in playing_ before it starts the
 * next.
 */
#include "client/runtime/voice.h"

#include "base/text.h"
#include "client/game.h"
#include "host/sound.h"

namespace perlan::client {

void Voice::Play(std::optional<std::string_view> clip) {
  if (!clip) return;
  Stop();
  playing_ = game.host.sound.PlaySfx(Text("audio/voice/", *clip));
}

void Voice::Stop() {
  if (playing_) game.host.sound.StopSfx(*playing_);
  playing_.reset();
}

}  // namespace perlan::client
