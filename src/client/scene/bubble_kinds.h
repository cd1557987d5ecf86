// A kind of bubble that a feature adds to every scene. A touched bubble turns into a bar, a touched bar does the work
// and fills, and the end of the fill finishes it. Of each kind at most one bar shows.
#pragma once

#include "client/scene/bubbles.h"

namespace perlan::client {

class BubbleKind : public SceneComponent {
 public:
  using SceneComponent::SceneComponent;
  virtual ~BubbleKind() = default;

  bool empty() const { return bubbles_.empty(); }
  void OnEvent(const host::SceneEvent& event);
  virtual void OnImgActionOver(SceneId /*image*/) {}
  // Takes them all off the scene.
  void Clear();
  // The scene goes: as Clear, and whatever the kind kept of the scene.
  virtual void Leave() { Clear(); }
  // The player leaves the game.
  virtual void Forget() {}

  // The kinds that take turns at a scene's round of bubbles: a kind that shows bubbles keeps the round, else the
  // first that offers one holds it and the later ones clear.
  virtual bool TakesRound() const { return false; }
  virtual bool OffersRound() { return false; }
  virtual void LoadRound() {}

 protected:
  struct Bubble {
    BubbleSpot place;
    std::string picture;
  };

  virtual void ShowBar(int id) = 0;
  virtual void OnBarTouched(int id) = 0;
  // The bar is still there.
  virtual void OnFillEnd(int id) = 0;

  void Add(int id, Bubble bubble);
  void Remove(int id);
  SceneId IdOf(int id) const { return {bubbles_.at(id).place.spot.layer, id}; }
  void Fill(int id, Number value, Number seconds);
  // All but the one whose bar shows.
  void ShowBubbles();
  void HideBubbles();
  static std::string Pointing(std::string_view picture, bool down) { return Text(picture, down ? "down" : "up"); }

  std::map<int, Bubble> bubbles_;
  bool filling_ = false;

 private:
  void CloseBar();
  void EndFill();

  std::optional<int> hit_;
};

}  // namespace perlan::client
