// The stand-in's web services: a router from addresses to answers.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"
#include "host/http.h"
#include "standin/host/world.h"

namespace perlan::standin {

struct WebRequest {
  std::string address;  // without the query, and unescaped
  Record query;         // each value as the JSON that it spells, or else as text

  // Empty when the key is missing. A number reads as its text.
  std::string TextAt(std::string_view key) const;
};

struct WebAnswer {
  int status = host::KV_HTTP_OK;
  std::string body;
  Number delay = 0;  // seconds
};

class Web {
 public:
  using Handler = std::function<WebAnswer(const WebRequest&)>;

  explicit Web(World& world) : world_(world) {}

  // Answers every address that begins with `prefix`; with an `api`, only the queries that name it. The route added last
  // wins, so a test can replace one. Without a route the answer is 404.
  void Route(std::string prefix, std::string api, Handler handler);
  WebAnswer Json(const Value& value) const;

  // For tests: the next request whose address holds the text gets this answer instead.
  void ScriptOnce(std::string urlPart, WebAnswer answer);

  WebAnswer Get(std::string_view url);

  std::vector<std::string> requested;

 private:
  struct Row {
    std::string prefix;
    std::string api;
    Handler handler;
  };

  WebRequest Parse(std::string_view url) const;

  World& world_;
  std::deque<Row> routes_;
  std::vector<std::pair<std::string, WebAnswer>> scripted_;
};

}  // namespace perlan::standin
