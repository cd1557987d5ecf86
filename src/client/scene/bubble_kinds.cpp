/*
 * Runs the touch sequence that the kinds share. hit_ is the bubble that currently shows as a bar,
 * and filling_ tells whether its fill is still running. OnEvent moves between these states and
 * calls the subclass for the bar, the touch and the end of the fill.
 */
#include "client/scene/bubble_kinds.h"

#include "client/scene/script.h"

namespace perlan::client {

void BubbleKind::OnEvent(const host::SceneEvent& event) {
  const int id = event.target.id;
  if (event.message == host::SCENE_DRAGGING_BEGIN) CloseBar();
  if (event.message == host::SCENE_POP_PROGRESS_TOUCHED && hit_ == id) OnBarTouched(id);
  if (event.message == host::SCENE_PROCESS_SCROLL_OVER && hit_ == id) EndFill();
  if (event.message == host::SCENE_POP_TOUCHED && hit_ != id && bubbles_.contains(id)) {
    CloseBar();
    // Checked again because CloseBar may run OnFillEnd, which may remove this very bubble.
    if (bubbles_.contains(id)) ShowBar(*(hit_ = id));
  }
}

// A fill that is cut short still counts, since its tap did.
void BubbleKind::CloseBar() {
  EndFill();
  // OnFillEnd may have removed the bubble, and Remove empties hit_. IdOf would then throw for the
  // erased id.
  if (!hit_) return;
  stage.DelProgress(IdOf(*std::exchange(hit_, std::nullopt)));
  ShowBubbles();
}

void BubbleKind::EndFill() {
  // The flag is cleared before the call, so one fill is reported once, even if OnFillEnd leads
  // back here.
  if (std::exchange(filling_, false)) OnFillEnd(*hit_);
}

void BubbleKind::Fill(int id, Number value, Number seconds) {
  filling_ = true;
  stage.SetProgress(IdOf(id), value, seconds);
}

void BubbleKind::Add(int id, Bubble bubble) {
  stage.AddPop(id, bubble.place.spot, {bubble.picture});
  bubbles_.insert_or_assign(id, std::move(bubble));
}

void BubbleKind::Remove(int id) {
  if (hit_ == id) hit_.reset();
  // IdOf reads the layer from the map, so this has to come before the erase.
  stage.DelProgress(IdOf(id));
  bubbles_.erase(id);
}

void BubbleKind::ShowBubbles() {
  for (const auto& [id, bubble] : bubbles_) {
    if (id != hit_) stage.AddPop(id, bubble.place.spot, {bubble.picture});
  }
}

void BubbleKind::HideBubbles() {
  for (const auto& [id, bubble] : bubbles_) stage.DelPop(IdOf(id));
}

void BubbleKind::Clear() {
  // Unlike CloseBar, clearing drops a running fill without calling OnFillEnd.
  filling_ = false;
  HideBubbles();
  while (!empty()) Remove(bubbles_.begin()->first);
}

}  // namespace perlan::client
