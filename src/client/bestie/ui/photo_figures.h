// The six persons of a bestie photo on the avatar views "Avt1" to "Avt6" of the preview and the photo view.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/number.h"
#include "core/bestie/pair.h"

namespace perlan::client {

class Game;
class UiPaintNpc;
class Window;

class PhotoFigures {
 public:
  explicit PhotoFigures(Window& window);
  ~PhotoFigures();
  PhotoFigures(const PhotoFigures&) = delete;
  PhotoFigures& operator=(const PhotoFigures&) = delete;

  // Only those shown and named are drawn: adults as women, children by their sex. An adult's outfit is completed with
  // underwear in place, so that a photo saved afterwards carries it. `size` scales every figure.
  void Show(std::vector<core::PhotoPerson>& persons, Number size = 1);
  void Hide();

 private:
  Window& window_;
  std::array<std::unique_ptr<UiPaintNpc>, 6> painters_;
};

// The six persons of a new photo: the player and her children, then the bestie and hers, as the pair's record has
// them. A child that doesn't exist keeps its place without a name.
std::vector<core::PhotoPerson> NewPhotoPersons(const Game& game);

}  // namespace perlan::client
