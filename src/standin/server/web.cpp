/*
 * Answers requests from a table of handlers. Each URL is recorded, then tried against the one-time
 * scripted answers, and only then parsed and matched to a route, with not found as the last
 * resort.
 */
#include "standin/server/web.h"

#include "base/text.h"

namespace perlan::standin {

// Parse turns version=12 into a number, so it is written back as text here; a value that is
// neither number nor text gives an empty string.
std::string WebRequest::TextAt(std::string_view key) const {
  if (const Number* number = query[key].AsNumber()) return NumberText(*number);
  return query[key].AsText() ? *query[key].AsText() : "";
}

void Web::Route(std::string prefix, std::string api, Handler handler) {
  // New routes go in front, so where two match, the later one wins.
  routes_.push_front({std::move(prefix), std::move(api), std::move(handler)});
}

WebAnswer Web::Json(const Value& value) const { return {.body = world_.services.codecs.WriteJson(value)}; }

void Web::ScriptOnce(std::string urlPart, WebAnswer answer) {
  scripted_.emplace_back(std::move(urlPart), std::move(answer));
}

WebAnswer Web::Get(std::string_view url) {
  requested.emplace_back(url);
  // Scripts are matched against the URL as it came, undecoded and with its query.
  const auto script = std::ranges::find_if(scripted_, [&](const auto& row) { return HasText(url, row.first); });
  if (script != scripted_.end()) {
    WebAnswer answer = std::move(script->second);
    scripted_.erase(script);
    return answer;
  }
  const WebRequest request = Parse(url);
  const Row* route = FindIf(routes_, [&](const Row& row) {
    return request.address.starts_with(row.prefix) && (row.api.empty() || row.api == request.TextAt("api"));
  });
  return route ? route->handler(request) : WebAnswer{host::KV_HTTP_NOT_FOUND};
}

WebRequest Web::Parse(std::string_view url) const {
  const LibraryCodecs& codecs = world_.services.codecs;
  const size_t mark = url.find('?');
  // Split before decoding, so an encoded question mark stays in the address.
  WebRequest request{codecs.UrlDecode(url.substr(0, mark))};
  if (mark == url.npos) return request;
  for (const std::string_view field : Split(url.substr(mark + 1), '&')) {
    const size_t equals = field.find('=');
    if (equals == field.npos) continue;
    const std::string text = codecs.UrlDecode(field.substr(equals + 1));
    request.query.Set(field.substr(0, equals), codecs.ParseJson(text).value_or(text));
  }
  return request;
}

}  // namespace perlan::standin
