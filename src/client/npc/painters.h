// The two painters of dressed figures, one for a screen's figure view and one for a scene layer. A caller keeps one
// painter for each figure; drawing again replaces or moves that figure.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/group.h"
#include "client/npc/position.h"
#include "client/ui/controls.h"
#include "core/constants.h"

namespace perlan::client {

enum class Shadow { Drawn, None };

class PaintNpcBase {
 public:
  explicit PaintNpcBase(Game& game) : game_(&game) {}

 protected:
  // With a random expression, which each face part plays after a delay of its own.
  AvatarPartList Dress(core::Sex sex, const std::vector<int>& worn, Shadow shadow);
  AvatarPartList DressStill(core::Sex sex, const std::vector<int>& worn, Shadow shadow);

  Game* game_;
  std::optional<core::Sex> nSex;  // while it shows a dressed figure
};

class UiPaintNpc : public PaintNpcBase {
 public:
  UiPaintNpc(Game& game, AvatarView view) : PaintNpcBase(game), view_(std::move(view)) {}

  // The expression keeps replaying by itself.
  void Show(core::Sex sex, const std::vector<int>& worn, Shadow shadow = Shadow::Drawn);
  void StaticShow(core::Sex sex, const std::vector<int>& worn, Shadow shadow = Shadow::Drawn);
  void ShowStaticNpc(const std::vector<std::string>& images);
  void ShowActionNpc(const AvatarPartList& parts);
  void Hide();

 private:
  AvatarView view_;
};

class ScenePaintNpc : public PaintNpcBase {
 public:
  using PaintNpcBase::PaintNpcBase;

  // A separate wing can be left out of the figure (`wingApart`), to be drawn as layer images before and behind it.
  SceneId Show(core::Sex sex, std::vector<int> worn, const ScenePosition& place, Shadow shadow = Shadow::Drawn,
               std::optional<int> wingApart = {});
  SceneId StaticShow(core::Sex sex, const std::vector<int>& worn, const ScenePosition& place,
                     Shadow shadow = Shadow::Drawn);
  SceneId ShowStaticNpc(const std::vector<std::string>& images, const ScenePosition& place, Number delay = 0);
  SceneId ShowActionNpc(const AvatarPartList& parts, const ScenePosition& place, Number delay = 0);
  // A picture figure that stays beside its owner.
  SceneId ShowBeside(SceneId owner, Number offset, const std::vector<std::string>& images, Pose pose, Number delay);
  void Hide();
  // These keep the figure.
  void Appear();
  void Disappear();

  // For the host's report that a part has played.
  void ShowCallback(int part);

  bool IsSameNpc(SceneId figure) const { return figure_ && figure == figure_; }
  // Empty while nothing is drawn.
  SceneId figure() const { return figure_; }
  const ScenePosition& place() const { return place_; }

 private:
  SceneId figure_;
  ScenePosition place_;
};

}  // namespace perlan::client
