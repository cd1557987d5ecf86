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
// The token that the own-account service gives a user at login, by which the login server then knows the user.
std::string OwnAccountToken(std::string_view user);
// The table of the photos whose upload certificates were given and whose pictures have not arrived: by the name on the
// certificate, the account that asked and when.
inline constexpr std::string_view AWAITED_PHOTOS = "awaited_photos";
// A certificate is good for a day, and only the player's latest request holds good ones.
inline constexpr Number PHOTO_CERTIFICATE_LIFETIME = 86400;

struct AwaitedPhoto {
  std::string account;
  TimeStamp time;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("time", time);
  }
};
using AwaitedPhotos = TextMap<AwaitedPhoto>;

// The certificates still good. One of an older table names only its account, with no time to run from: it is spent.
AwaitedPhotos ReadAwaitedPhotos(const GameServer& server);
void WriteAwaitedPhotos(GameServer& server, const AwaitedPhotos& photos);

}  // namespace perlan::standin
