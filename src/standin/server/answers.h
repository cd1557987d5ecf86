// The features' answers to their requests and their web services, one file each in answers/.
#pragma once

#include "host/config.h"
#include "standin/server/game_server.h"
#include "standin/server/web.h"

namespace perlan::standin {

using namespace core;

class Channel;

// Each of them outlives every answer.
struct Backend {
  GameServer& server;
  Web& web;
  const host::Config& config;
  Channel& channel;
};

void AddAnswers(const Backend& backend);

}  // namespace perlan::standin
