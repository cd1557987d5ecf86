// All that the client needs of the native application. The services must outlive the Game.
#pragma once

#include "host/rule_host.h"

namespace perlan::host {

class App;
class Channel;
class Clock;
class Files;
class Http;
class Link;
class Phone;
class Scenes;
class Sound;
class Windows;
struct Config;

struct ClientHost : RuleHost {
  const Config& config;
  App& app;
  Clock& clock;
  Link& link;
  Http& http;
  Files& files;
  Sound& sound;
  Phone& phone;
  Channel& channel;
  Windows& windows;
  Scenes& scenes;
};

}  // namespace perlan::host
