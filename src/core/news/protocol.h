// The action and the message of news.
#pragma once

#include "base/protocol.h"
#include "core/news/record.h"

namespace perlan::core {

// A star adviser has gone to another academy, or stays with the one that holds it.
struct AdviserNews {
  NewsType type = NEWS_ADVISER_CHANGED;
  std::optional<std::string> now_belong;
  std::optional<std::string> old_belong;
  int adviser_type = 0;
  std::optional<TimeStamp> time;

  void Describe(auto& io) {
    io.Required("type", type);
    io.Optional("now_belong", now_belong);
    io.Optional("old_belong", old_belong);
    io.Required("adviser_type", adviser_type);
    io.Optional("time", time);
    io.Check(type == NEWS_ADVISER_CHANGED || type == NEWS_ADVISER_FLAUNT, "type", "not an adviser news");
  }
};

namespace action {
inline constexpr Action<int> DEL_NEWS{"del_news"};  // the news's index
// Asks the server for the news that gathered while the player was away.
inline constexpr Action<> SYNC_PLAYER_WSINFO{"sync_player_wsinfo"};
}  // namespace action

namespace message {
inline constexpr Message<AdviserNews> NEWS_FROM_WORLD_SERVER{"news_from_world_server"};
}  // namespace message

}  // namespace perlan::core
