/*
 * Plays the phone's prompts, uploads, position, shares, notifications and text messages, and the
 * channel's login, friends and payments. Ask opens a prompt, and Type, Cancel or the camera's
 * touch closes it and leaves the result in a field of its own. Calls with a later answer schedule
 * it or report it to the client's entries, so their return value tells only whether the request
 * was taken. Much of what the client asks for is also kept in lists, such as uploads, shares and
 * calls.
 */
#include "standin/host/phone.h"

#include "base/text.h"
#include "common/time.h"
#include "core/player/profile_protocol.h"
#include "standin/server/addresses.h"

namespace perlan::standin {
namespace {

constexpr Number SMS_SHOWN = 5 * Time::SEC_PER_MIN;

}  // namespace

// A second prompt is refused while something covers the screen, and the open one keeps its title.
bool Phone::Ask(Prompt prompt, std::string title) {
  if (Covers()) return false;
  prompt_ = prompt;
  title_ = std::move(title);
  return true;
}

bool Phone::AsyncInputBox(std::string_view text, int maxChars, bool masked) {
  // A masked text shows as one star for each character, so the page gives away its length but not
  // its content.
  const std::string shown = masked ? std::string(world_.services.codecs.CharNum(text), '*') : std::string(text);
  if (!Ask(Prompt::Text, Text("input box \"", shown, "\": type up to ", maxChars, " characters"))) return false;
  // Set only once the box is open, so that a refused call doesn't change the limit of the box that
  // is already there.
  maxChars_ = maxChars;
  typed_ = {};
  return true;
}

bool Phone::AsyncDatePicker(std::optional<host::PickedDate> initial) {
  const host::PickedDate date = initial.value_or(host::PickedDate{1995, 3, 8});
  // An earlier pick is forgotten, so that it can't pass for the answer to this picker.
  date_.reset();
  return Ask(Prompt::Date, Text("date picker: type a date such as ", date.year, "-", date.month, "-", date.day));
}

bool Phone::AsyncCapturePhoto(std::string_view) {
  photo_ = host::Poll::Pending;
  return Ask(Prompt::Photo, "camera");
}

// False leaves the prompt open for another try. The camera takes no text, so typing at it gives
// false too.
bool Phone::Type(std::string_view text) {
  if (prompt_ == Prompt::Text) {
    // A text that is too long is cut, not refused, and a limit of 0 or less means none.
    typed_ = {host::Poll::Done,
              maxChars_ > 0 ? world_.services.codecs.SubString(text, 0, maxChars_) : std::string(text)};
  } else if (const auto date = Time::ParseTimeStr(text); prompt_ == Prompt::Date && date) {
    const CalendarTime real = world_.services.calendar.BuildTime(world_.services.calendar.MakeTime(*date));
    if (!core::IsBirthday({date->nYear, date->nMon, date->nDay})) return false;
    // Compares the date with what the calendar makes of it: where surplus days carry over,
    // 2023-2-30 comes back as March 2 and is refused.
    if (real.nMon != date->nMon || real.nDay != date->nDay) return false;
    date_ = host::PickedDate{date->nYear, date->nMon, date->nDay};
  } else {
    return false;
  }
  prompt_ = Prompt::None;
  return true;
}

// A date picker needs no status here, as its date was emptied when it opened. With no prompt open
// this changes nothing, so Clear can call it at any time.
void Phone::Cancel() {
  if (prompt_ == Prompt::Text) typed_.status = host::Poll::Cancelled;
  if (prompt_ == Prompt::Photo) photo_ = host::Poll::Cancelled;
  prompt_ = Prompt::None;
}

std::string Phone::Cover() const {
  if (prompt_ == Prompt::None) return "";
  return prompt_ == Prompt::Photo  ? "the phone's camera"
         : prompt_ == Prompt::Date ? "the phone's date picker"
                                   : "the phone's input box";
}

void Phone::Show(Page& page, bool) {
  // A code is good for five minutes, and so long the phone shows the message that brought it.
  if (message_ && Time::CalcTimeStampDiff(world_.Now(), message_->first) < SMS_SHOWN) page.Line(message_->second);
  if (!Covers()) return;
  page.Line(title_);
  const auto take = [this] {
    photo_ = host::Poll::Done;
    prompt_ = Prompt::None;
  };
  // Only the camera is answered by a touch. The input box and the date picker wait for Type, and
  // all three can be cancelled.
  if (prompt_ == Prompt::Photo) page.Line(Text("  ", page.Offer({"phone", "TakePhoto", "", take})));
  page.Line(Text("  ", page.Offer({"phone", "Cancel", "", [this] { Cancel(); }})));
}

void Phone::Clear() {
  Cancel();
  locating = false;
}

void Phone::MoveTo(Number longitude, Number latitude) {
  position = {.longitude = longitude, .latitude = latitude};
  positionIsNew_ = true;
}

bool Phone::AsyncUploadPhoto(std::string_view url, std::string_view filePart, const Record& fields) {
  uploads.push_back({std::string(url), std::string(filePart), fields});
  // Works on a copy of the upload, as the list may grow before then. The status is read when the
  // transfer ends, so it can still be changed after the call, and anything but OK keeps the
  // request from the service.
  world_.scheduler.After(0, Pace::Answer, [this, upload = uploads.back()] {
    uploaded_ = uploadStatus == host::KV_HTTP_OK ? Deliver(upload) : uploadStatus;
  });
  return true;
}

// The picture arrives at the service with the certificate's fields, whose answer is the transfer's status.
int Phone::Deliver(const Upload& upload) {
  const auto& codecs = world_.services.codecs;
  std::string url = Text(upload.url, "?", upload.filePart, "=picture");
  // Values travel as JSON text, which keeps their types apart: the number 7 stays 7, while the
  // text "7" has its quotes, encoded for the URL.
  for (const auto& [key, value] : upload.fields) url += Text("&", key, "=", codecs.UrlEncode(codecs.WriteJson(value)));
  return web_.Get(url).status;
}

std::optional<host::DevicePosition> Phone::GetLocation() {
  if (!locationEnabled || !locating) return std::nullopt;
  // Reading the position clears the flag, so only the first reading after MoveTo counts as new. A
  // call that gives nothing leaves the flag set.
  return host::DevicePosition{position.longitude, position.latitude, std::exchange(positionIsNew_, false)};
}

bool Phone::Share(int platform, std::string_view imageFile, std::string_view text) {
  if (!shareOutcome) return false;
  shares.push_back({platform, std::string(imageFile), std::string(text)});
  // Unlike an upload's status, the outcome is fixed at the time of the call.
  world_.scheduler.After(0, Pace::Answer, [this, outcome = *shareOutcome] { shareStatus_ = outcome; });
  return true;
}

void Phone::LocalNotificationAt(std::string_view id, TimeStamp when, std::string_view text) {
  // A second notification with the same id replaces the first.
  notifications[std::string(id)] = {when, std::string(text)};
}

void Phone::LocalNotificationAfter(std::string_view id, Number seconds, std::string_view text) {
  LocalNotificationAt(id, Time::AddTime(world_.Now(), {.seconds = seconds}), text);
}

// The own-account service's gateway draws the code and texts it to the number; this phone shows the message.
bool Phone::GetSmsCode(std::string_view phone, std::string_view countryCode, std::string_view kind) {
  smsRequests.push_back(Text(countryCode, " ", phone, " ", kind));
  // A failure set beforehand skips the gateway, so no code is drawn.
  std::optional<std::string> failure = smsFailure;
  std::string code;
  if (!failure) {
    const auto& codecs = world_.services.codecs;
    const auto field = [&](std::string_view text) { return codecs.UrlEncode(codecs.WriteJson(Value(text))); };
    const WebAnswer sent =
        web_.Get(Text(SMS_URL, "?phone=", field(phone), "&zone=", field(countryCode), "&kind=", field(kind)));
    if (sent.status == host::KV_HTTP_OK) {
      code = sent.body;
    } else {
      failure = "短信发送失败，请稍后重试";
    }
  }
  const std::string message = Text("text message to ", countryCode, " ", phone, ": the code is ", code);
  world_.Report([this, message, code, failure](host::Entries& client) {
    // The message and the code appear only now, together with the client's answer, and the
    // message's time on screen counts from here. After a failure the earlier message and code
    // stay.
    if (!failure) {
      message_ = {world_.Now(), message};
      smsCode = code;
    }
    client.OnGetSmsCode(failure ? 1 : 0, failure.value_or(""));
  });
  return true;
}

void Channel::ChannelLogin() {
  // The developer edition has no user to give yet: the client is told to ask for an account, and
  // FinishDeveloperLogin then ends in the same entry as an ordinary login.
  if (developerEdition) {
    world_.Report(&host::Entries::OnDeveloperLogin);
  } else {
    world_.Report([this](host::Entries& client) { client.OnChannelLogin(auth); });
  }
}

void Channel::FinishDeveloperLogin(std::string_view account) {
  world_.Report([name = std::string(account)](host::Entries& client) { client.OnChannelLogin(name); });
}

bool Channel::QueryChannelFriendList() {
  // The list is read when the answer is reported, so a change made after the call still shows.
  world_.Report([this](host::Entries& client) { client.OnChannelFriendList(friends); });
  return true;
}

bool Channel::InviteChannelFriend(std::string_view userId, std::string_view text) {
  calls.push_back(Text("InviteChannelFriend ", userId, " ", text));
  return true;
}

bool Channel::Recharge(const host::Payment& payment) {
  payments.push_back(payment);
  world_.Report([this, payment](host::Entries& client) {
    // The client hears of the payment first, and only then does the hook run, if one is set.
    client.OnRechargeCallback();
    if (onPaid) onPaid(payment);
  });
  return true;
}

void Channel::SubmitData(std::string_view event, const std::vector<std::string>& values) {
  calls.push_back(Text("SubmitData ", event, " ", Join(values, ",")));
}

void Channel::RegisterRole(int zone, std::string_view account) {
  calls.push_back(Text("RegisterRole ", zone, " ", account));
}

}  // namespace perlan::standin
