// The bubbles that a scene script draws from its rules' record and the player taps for progress: film jobs, dates,
// parties, lessons and outings. A touched bubble opens into a bar in its place, closing any other; each accepted tap
// fills the bar; when the fill ends the script draws the bubbles again. A bar that closes during its fill (a drag, a
// touch on another bubble) still ends that fill, since its tap counted: the bubble's rewards are shown and the hidden
// bubbles come back.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/scene/bubbles.h"
#include "core/shared/bubbles.h"

namespace perlan::client {

struct TapBubble {
  int id = 0;
  BubbleSpot place;
  std::string picture;
  int nHitNum = 0;
  int nHitMax = 1;

  bool Done() const { return nHitNum >= nHitMax; }
  Number Fill() const { return nHitMax > 0 ? static_cast<Number>(nHitNum) / nHitMax : 1; }
};

// What the script that shows the bubbles supplies.
class TapBubbleScript {
 public:
  virtual void DrawBar(const TapBubble& bubble) = 0;
  // With the bubble as the tap left it. `barClosing` when the bar goes away at once, so that it isn't to be redrawn.
  virtual void OnFillEnd(const TapBubble& bubble, bool barClosing) = 0;

 protected:
  ~TapBubbleScript() = default;
};

class TapBubbles {
 public:
  static constexpr int INVITE_POP_ID = 0;

  TapBubbles(host::Scenes& stage, TapBubbleScript& script) : stage_(stage), script_(script) {}

  // A bubble whose taps are used up is not shown.
  void Show(TapBubble bubble);
  void Hide(int id);
  void HideAll();
  const TapBubble* Find(int id) const { return perlan::Find(PopTable, id); }
  const std::map<int, TapBubble>& Shown() const { return PopTable; }

  // The bubble whose bar is open, or null.
  const TapBubble* Open() const { return HitPop ? &*HitPop : nullptr; }
  bool IsOpen(SceneId bar) const { return HitPop && HitPop->id == bar.id && HitPop->place.spot.layer == bar.layer; }
  // Turns a shown bubble into its bar; the bar that was open turns back into its bubble.
  void Expand(int id);
  // Draws the open bar again over the bubble that a redraw put at its place.
  void Reopen();
  // Removes the open bar, and shows nothing in its place.
  void HideProgress();
  // Turns the open bar back into its bubble.
  void Collapse();
  bool BarExists() const { return HitPop && stage_.HasProgress(BarId()); }

  // One accepted tap on the open bar.
  void Fill(Number seconds);
  // For a script that animates a tap before the rules have taken it (lessons, the park): the open bar runs to
  // `fraction` without counting, and CountHit counts the tap once it was accepted. A refused tap leaves the count.
  void Animate(Number fraction, Number seconds);
  void CountHit();
  bool IsFilling() const { return filling_; }
  // The host's end of a fill: false unless it was that of the open bar.
  bool OnFillOver(SceneId bar);
  // Before the open bubble's first tap, which pays the cash of all its taps at once.
  bool FirstTap() const { return HitPop && HitPop->nHitNum == 0; }
  // What the open bubble's first tap costs, when it is still to come and costs anything: the cash icon's text.
  std::optional<Number> FirstTapCash(Number cashPerTap) const;

  // The invite bubble (id INVITE_POP_ID), which opens the star contact book: `picture` and its highlighted form.
  // It is not one of the tap bubbles, so a redraw or HideAll leaves it.
  void ShowInvite(const core::FigurePosition& place, std::string_view picture);
  void HideInvite();
  bool InviteShown() const { return invite_.has_value(); }
  bool IsInvite(SceneId pop) const { return invite_ && pop.id == INVITE_POP_ID && pop.layer == invite_->layer; }

  // The badge that rises beside a finished bubble.
  void ShowBadge(std::string_view picture, const BubbleSpot& place);
  // The badge of a finished bubble whose row names an achievement, when the player holds a record of it; nothing
  // for a row without one.
  void ShowBadgeOf(const Game& game, const core::PopSetting* row, const BubbleSpot& place);
  // False for an object that isn't a badge.
  bool OnObjActionOver(SceneId object, int action);

  // Forgets all, as when the scene is left.
  void Forget();

 private:
  SceneId BarId() const { return {HitPop->place.spot.layer, HitPop->id}; }
  void EndFill(bool barClosing);

  host::Scenes& stage_;
  TapBubbleScript& script_;
  std::map<int, TapBubble> PopTable;
  std::optional<TapBubble> HitPop;
  bool filling_ = false;
  std::set<SceneId> AchievementObjs;
  std::optional<core::FigurePosition> invite_;
};

}  // namespace perlan::client
