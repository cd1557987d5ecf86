// Web requests, and the payment through the maker's pay page.
#include "client/runtime/web.h"

#include "base/text.h"
#include "client/game.h"
#include "client/runtime/client.h"
#include "client/ui/ui.h"
#include "client/ui/window.h"
#include "host/config.h"
#include "host/phone.h"

namespace perlan::client {
namespace {

constexpr int DEFAULT_CHANNEL_ID = 2;
constexpr int DEFAULT_PACKAGE_ID = 2;

}  // namespace

// Fields keep the order of the list. For example {"api", "order"}, {"fee", 6} gives
// base?api=%22order%22&fee=6.
std::string MakeOrderedUrl(const host::Codecs& codecs, std::string_view base,
                           std::initializer_list<std::pair<std::string_view, Value>> query) {
  std::vector<std::string> fields;
  for (const auto& [key, value] : query) {
    // JSON comes first and URL encoding second, so the quotes that mark a text are escaped along
    // with it.
    if (!value.IsNull()) fields.push_back(Text(key, "=", codecs.UrlEncode(codecs.WriteJson(value))));
  }
  return Text(base, "?", Join(fields, "&"));
}

// The address is kept as bodyUrl, from which FinishRequest later fetches the text of the answer.
bool Client::RequestGet(std::string_view url, HttpCallback callback, HttpOptions options) {
  return Await(game.host.http.AsyncGet(url, options.timeout),
               {OwnerOf(options), std::string(url), std::move(callback)});
}

// bodyUrl stays empty here, so the callback gets the status and an empty body.
bool Client::RequestDownload(std::string_view url, const host::FilePath& file, host::ByteRange range,
                             HttpCallback callback, HttpOptions options) {
  return Await(game.host.http.AsyncDownload(url, file, range, options.timeout),
               {OwnerOf(options), {}, std::move(callback)});
}

// nullopt means that no window was named and the callback runs regardless. A named window is held
// weakly, so a pending request doesn't keep it alive.
std::optional<std::weak_ptr<Window>> Client::OwnerOf(const HttpOptions& options) const {
  if (options.owner.empty()) return std::nullopt;
  return game.Get<Ui>().OpenInstance({options.owner});
}

// Without an id nothing is stored and the callback will never run, so a caller that needs an
// outcome has to act on the false.
bool Client::Await(std::optional<int> id, Request request) {
  if (id) requests_[*id] = std::move(request);
  return id.has_value();
}

void Client::FinishRequest(int id, int status) {
  // The entry leaves the map before the callback runs. The callback may therefore start new
  // requests, and a second finish for the same id does nothing.
  const auto entry = requests_.extract(id);
  if (!entry) return;
  const Request& request = entry.mapped();
  if (!request.callback) return;
  if (request.owner) {
    const std::shared_ptr<Window> owner = request.owner->lock();
    // The answer is dropped when the window that asked is gone or closed, since its callback may
    // rely on it.
    if (!owner || !owner->IsOpen()) return;
  }
  request.callback({status, request.bodyUrl ? game.host.http.GetDownloadText(*request.bodyUrl).value_or("") : ""});
}

bool Client::OpenURL(std::string_view url) {
  const std::string lower = ToLower(url);
  if (!lower.starts_with("http://") && !lower.starts_with("https://")) {
    game.host.log.Warning("an address that is not http or https was not opened");
    return false;
  }
  game.host.phone.OpenURL(url);
  return true;
}

void Client::RechargeBrivane(std::string_view bill, Number price, std::string_view description,
                             std::optional<int> channelId, std::optional<int> packageId) {
  const std::optional<std::string> token = GetBrivaneToken(packageId.has_value());
  // Without a token no order is sent.
  if (!token) return;
  const std::string url = MakeOrderedUrl(game.host.codecs, game.host.config.edition.MAKER_PAY_URL,
                                         {{"api", "order"},
                                          {"channel_bill", bill},
                                          {"fee", price},
                                          {"channel_id", channelId.value_or(DEFAULT_CHANNEL_ID)},
                                          {"package_id", packageId.value_or(DEFAULT_PACKAGE_ID)},
                                          {"gameId", 1},
                                          {"token", *token},
                                          {"product", description}});
  // No owner is named, so the answer is handled whichever windows are open by then.
  RequestGet(url, [this](const HttpAnswer& answer) { OnRechargeBrivane(answer); });
}

void Client::OnRechargeBrivane(const HttpAnswer& answer) {
  // A failed answer becomes a null value. It has no "ret" of 0 and no "msg", so it ends in the
  // general notice with the status.
  const Value order = answer.ok() ? ParseJson(answer.body) : Value();
  // The service gives the pay page in the field "error".
  const std::string* page = order["error"].AsText();
  const bool accepted = order["ret"] == Value(0);
  if (accepted && page && OpenURL(*page)) return;
  // "msg" is shown only for a refused order. An accepted one whose page is missing or not http(s)
  // gets the general text instead.
  const std::string* reason = accepted ? nullptr : order["msg"].AsText();
  game.Get<Ui>().Notice("充值", reason ? *reason : Text("网络错误，请稍后重试。错误码：", answer.status));
}

}  // namespace perlan::client
