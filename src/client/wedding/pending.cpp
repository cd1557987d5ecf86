/*
 * Both queries answer false and the other four methods do nothing, so no step is remembered here.
 */
#include "client/wedding/wedding.h"

namespace perlan::client {

bool Wedding::GetSceneChange() const { return false; }
void Wedding::SceneEndChange() {}

bool Wedding::CanRewardCandy() const { return false; }
void Wedding::StarSpeak() {}
void Wedding::SetWeddingFinal(bool) {}
void Wedding::SetCandyCount(int) {}

}  // namespace perlan::client
