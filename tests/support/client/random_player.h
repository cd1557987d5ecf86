// A player who knows no feature: it touches whatever is offered, most often what has led towards something that nobody
// touched yet, types odd text, waits, pauses, and plays on a slow link that it also loses.
#pragma once

#include <map>
#include <optional>
#include <string>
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
    std::vector<int> leads;  // the kinds that came up when it was touched, in order
    int disappointed = 0;    // touches in a row, sought for where it led, that led to nothing new
  };

  // The number of a kind: "UI_SHOP.TbvList/*/BtnBuy", "scene@sh_home.door/sh_home".
  int Numbered(const std::string& kind);

  TextSet touched;  // "owner.name|words"
  TextMap<int> numbers;
  std::vector<Kind> kinds;
};

class RandomPlayer {
 public:
  // `words` are what this player knows to type besides odd texts: her account, password, phone number.
  RandomPlayer(standin::Host& host, Seed seed, Explored& explored, std::vector<std::string> words = {})
      : host_(host), seeds_(seed), rand_(seeds_, seed), explored_(explored), words_(std::move(words)) {}

  // A command of the terminal that can be carried out now.
  std::string NextCommand();

 private:
  // A thing on the page: its name for the command, the name and words it is known by, and its kind, which the cells
  // of one list share ("UI_SHOP.TbvList/*/BtnBuy") and which names a scene's things with the scene's name.
  struct Thing {
    std::string name;
    std::string known;
    int kind = 0;
  };

  std::vector<Thing> ThingsOn(const standin::Page& page);
  // Notes what the last touch brought up, and which things are still untouched.
  void Learn(const std::vector<Thing>& things);
  std::string Touch(const std::vector<Thing>& things);
  // 1 for a kind that nobody touched, less for a list with untouched cells and for a kind that led towards those
  // before, 0 for the rest.
  Number Promise(int kind, int depth);

  standin::Host& host_;
  standin::SeededRandom seeds_;
  RandomBase rand_;
  std::map<int, int> touches_;  // by kind, by this player
  Explored& explored_;
  std::vector<std::string> words_;
  // The kind touched by the last command, whether it was sought for where it led, and the kinds on the page then.
  std::optional<int> lastKind_;
  bool sought_ = false;
  std::vector<int> lastKinds_;
  // Promises worked out for the page in hand, by depth and kind, and the page that they are of.
  std::vector<std::vector<std::pair<int, Number>>> promises_;
  int look_ = 0;
};

}  // namespace perlan::test
