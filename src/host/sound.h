// Music, sound effects and the intro video. Paths have no file extension.
#pragma once

#include <string_view>

#include "base/number.h"

namespace perlan::host {

class Sound {
 public:
  virtual ~Sound() = default;

  virtual void PlayMusic(std::string_view path, bool loop) = 0;
  virtual void StopMusic() = 0;

  // Gives the id that stops the effect.
  virtual int PlaySfx(std::string_view path, bool loop = false) = 0;
  virtual void StopSfx(int id) = 0;

  // Both apply a volume from 0 to 1 and give the one in effect.
  virtual Number MusicVolume(Number volume) = 0;
  virtual Number SfxVolume(Number volume) = 0;

  // Ends in OnIntroVideoStopped.
  virtual void PlayIntroVideo(bool maySkip) = 0;
};

}  // namespace perlan::host
