// A player who knows no feature: it touches whatever is offered, most often what has led towards something that nobody
// touched yet, types odd text, waits, pauses, and plays on a slow link; in spells, each ended by hours or days away, a
// lost link or a restart.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/math.h"
#include "standin/host/host.h"

namespace perlan::test {

// What the players of a run of many have learnt of the game: which things they touched, and what came up on the screen
// when they touched a kind of thing. Later players go where that leads to something nobody touched yet, so each leads
// further into the game than the last.
struct Explored {
  struct Kind {
    int untouched = 0;  // how many of its things, when it was last seen, nobody had touched
    int touches = 0;
    int offered = 0;         // the pages that offered it
    int novel = 0;           // touches after which came up what it had not led to before
    std::vector<int> leads;  // the kinds that came up when it was touched, in order
    int disappointed = 0;    // touches in a row, sought for where it led, that led to nothing new
  };

  // The number of a kind, as Identify names it.
  int Numbered(const std::string& kind);

  TextSet touched;  // as Identify knows them
  TextMap<int> numbers;
  std::vector<Kind> kinds;
};

// How a thing on a page is known, and the kind of thing that it is, of each choice of a page shown in a scene of that
// name. The same name in two scenes is two things: the door of one street is not the other's. A thing is also known
// by what it reads, without its figures, for one name may stand for many: the buttons of every box, the rows of every
// selection list of a scene. A thing in a row of a list is known by that row's words too, where the page shows them:
// the rows of the event hub have one button each, and the third row of one hub is not the third of another's.
struct Identity {
  // "owner.name|words", or "owner.name|words|row's words" for a thing in a row; a scene's things are owned by
  // "scene@" and the scene's name
  std::string known;
  std::string kind;  // "UI_SHOP.TbvList/*/BtnBuy", "scene@sh_home.door/sh_home|公寓"
};
std::vector<Identity> Identify(const standin::Page& page, std::string_view scene);

class RandomPlayer {
 public:
  // `words` are what this player knows to type besides odd texts: her account, password, phone number. The code of
  // the last text message that her phone showed is one of them too.
  RandomPlayer(standin::Host& host, Seed seed, Explored& explored, std::vector<std::string> words = {})
      : host_(host), seeds_(seed), rand_(seeds_, seed), explored_(explored), words_(std::move(words)) {}

  // A command of the terminal that can be carried out now.
  std::string NextCommand();

 private:
  // A thing on the page: its name for the command, how it is known and the number of its kind.
  struct Thing {
    std::string name;
    std::string known;
    int kind = 0;
  };

  std::vector<Thing> ThingsOn(const standin::Page& page);
  // Notes what the last touch brought up, and which things are still untouched.
  void Learn(const std::vector<Thing>& things);
  std::string Touch(const std::vector<Thing>& things);
  // The command that ends a spell of play.
  std::string TakeABreak();
  // 1 for a kind that nobody touched, less for a list with untouched cells and for a kind that led towards those
  // before, 0 for the rest.
  Number Promise(int kind, int depth);

  standin::Host& host_;
  standin::SeededRandom seeds_;
  RandomBase rand_;
  std::map<int, int> touches_;  // by kind, by this player
  Explored& explored_;
  std::vector<std::string> words_;
  // Commands left in this spell of play, and the breaks dealt for the next spells' ends, the next last.
  enum class Break { Wait, Pause, Drop, Restart };
  int spell_ = -1;
  std::vector<Break> breaks_;
  // The kind touched by the last command, whether it was sought for where it led, and the kinds on the page then.
  std::optional<int> lastKind_;
  bool sought_ = false;
  std::vector<int> lastKinds_;
  // Promises worked out for the page in hand, by depth and kind, and the page that they are of.
  std::vector<std::vector<std::pair<int, Number>>> promises_;
  int look_ = 0;
};

}  // namespace perlan::test
