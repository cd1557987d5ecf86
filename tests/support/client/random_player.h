// A player who knows no feature: it touches whatever is offered, types odd text, waits, pauses, and plays on a slow
// link that it also loses.
#pragma once

#include <string>
#include <vector>

#include "common/math.h"
#include "standin/host/host.h"

namespace perlan::test {

class RandomPlayer {
 public:
  // `everTouched` holds what earlier players of a run of many touched: now and then this one goes for what none of
  // them did, so that each leads further than the last.
  // `words` are what this player knows to type besides odd texts: her account, password, phone number.
  RandomPlayer(standin::Host& host, Seed seed, TextSet& everTouched, std::vector<std::string> words = {})
      : host_(host), seeds_(seed), rand_(seeds_, seed), everTouched_(everTouched), words_(std::move(words)) {}

  // A command of the terminal that can be carried out now.
  std::string NextCommand();

 private:
  std::string Touch(const standin::Page& page);

  standin::Host& host_;
  standin::SeededRandom seeds_;
  RandomBase rand_;
  TextMap<int> touches_;
  TextSet& everTouched_;
  std::vector<std::string> words_;
};

}  // namespace perlan::test
