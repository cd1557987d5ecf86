// The game's own words for the pictures that stand for something it names: a costume, an item, a currency or a
// feature of the menu. The terminal shows them beside the picture's name, as a player would read them off the picture.
#pragma once

#include <string>
#include <string_view>

#include "base/lists.h"

namespace perlan::client {
class Game;
}

namespace perlan::standin {

class PictureWords {
 public:
  explicit PictureWords(const client::Game& game);

  // Of the last piece of a picture's path, whatever its size ("money1_size_2" is cash), or of several such pieces
  // with blanks between them; empty for a picture that names nothing.
  std::string Of(std::string_view picture) const;

 private:
  TextMap<std::string> words_;  // by the picture's name without its size
};

}  // namespace perlan::standin
