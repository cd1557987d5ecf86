/*
 * Places an adult and up to two children on three avatar views and dresses them through one
 * painter for each view. The constructor makes the painters, Show assigns figures to places and
 * clears the places left over, and Hide empties the whole stage.
 */
#include "client/shared/podium.h"

#include "client/game.h"
#include "client/ui/ui.h"
#include "client/ui/window.h"

namespace perlan::client {
namespace {

// These index the painters, the placed figures and the view names alike, so the lists below must
// keep this order.
enum Place { MIDDLE, LEFT, RIGHT };

}  // namespace

Podium::Podium(Window& window, const PodiumControls& controls) : window_(window), controls_(controls) {
  for (const std::string_view view : {controls_.middle, controls_.left, controls_.right}) {
    // A missing view still gets an entry, a null one, so that the indexes stay in step with Place.
    painters_.push_back(
        view.empty() ? nullptr : window.owner().Get<Ui>().shared.MakeFigurePainter(window.Bind<AvatarView>(view)));
  }
}

// Defined here because the header only declares FigurePainter, and unique_ptr needs the complete
// type to delete it.
Podium::~Podium() = default;

void Podium::Show(std::string_view name, int vip, const PodiumFigure& adult,
                  const std::vector<PodiumFigure>& children) {
  Game& game = window_.owner();
  window_.Show(controls_.light, controls_.nameBase, controls_.name, controls_.step);
  window_.SetTxt(controls_.name, name);
  window_.SetVisible(controls_.vip, vip > 0);
  if (vip > 0) window_.SetImage(controls_.vip, game.Get<Ui>().shared.GetVipImg(vip, 2));

  // Where each figure stands, by how many children there are and whether the screen has room for them.
  std::array<const PodiumFigure*, 3> placed{};
  // Both side views are needed; with one of them missing, the children are left out.
  const bool sides = painters_[LEFT] && painters_[RIGHT];
  if (!sides || children.empty()) {
    placed[MIDDLE] = &adult;
  } else if (children.size() == 1) {
    // The middle stays empty, so its view is hidden below.
    placed[LEFT] = &adult;
    placed[RIGHT] = &children[0];
  } else {
    const bool firstLeft = children[0].sex == core::PLAYER_FEMALE;
    placed[MIDDLE] = &adult;
    placed[LEFT] = &children[firstLeft ? 0 : 1];
    placed[RIGHT] = &children[firstLeft ? 1 : 0];
  }
  const std::array<std::string_view, 3> views{controls_.middle, controls_.left, controls_.right};
  for (int place = MIDDLE; place <= RIGHT; ++place) {
    FigurePainter* painter = painters_[place].get();
    if (!painter) continue;
    const PodiumFigure* figure = placed[place];
    window_.SetVisible(views[place], figure != nullptr);
    // A figure from an earlier Show may still stand here, for instance in the middle when the next
    // player has one child.
    if (!figure) {
      painter->Hide();
      continue;
    }
    // The adult is told from the children by its address, since PodiumFigure holds no age.
    const core::Age age = figure == &adult ? core::ADULT : core::CHILD;
    painter->Show(figure->sex, game.Get<Ui>().shared.WithUnderwear(figure->wearing, figure->sex, age));
  }
  shown_ = true;
}

void Podium::Hide() {
  window_.SetTxt(controls_.name, "");
  window_.Hide(controls_.light, controls_.nameBase, controls_.name, controls_.vip, controls_.step);
  const std::array<std::string_view, 3> views{controls_.middle, controls_.left, controls_.right};
  for (int place = MIDDLE; place <= RIGHT; ++place) {
    // A null painter means that the place has no view to hide.
    if (!painters_[place]) continue;
    window_.Hide(views[place]);
    painters_[place]->Hide();
  }
  shown_ = false;
}

}  // namespace perlan::client
