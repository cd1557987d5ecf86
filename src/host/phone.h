// The phone's own services. Most are started by one call and then polled each frame; an outcome can be read once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/time_stamp.h"
#include "base/value.h"

namespace perlan::host {

enum class Poll { Pending, Cancelled, Done };

struct InputBoxResult {
  Poll status = Poll::Pending;
  std::string text;
};

struct PickedDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// In radians.
struct DevicePosition {
  Number longitude = 0;
  Number latitude = 0;
  bool updated = false;
};

enum class ShareStatus { Pending, Shared, Failed };

class Phone {
 public:
  virtual ~Phone() = default;

  // Whether the box opened.
  virtual bool AsyncInputBox(std::string_view text, int maxChars, bool masked = false) = 0;
  virtual InputBoxResult GetInputBoxResult() = 0;

  virtual bool AsyncDatePicker(std::optional<PickedDate> initial) = 0;
  virtual std::optional<PickedDate> GetDatePickerResult() = 0;

  // Takes or picks a picture of a media type.
  virtual bool AsyncCapturePhoto(std::string_view type) = 0;
  virtual Poll GetCapturePhotoResult() = 0;
  // Posts that picture as the part `filePart` of a form. The result is an HTTP status.
  virtual bool AsyncUploadPhoto(std::string_view url, std::string_view filePart, const Record& fields) = 0;
  virtual std::optional<int> GetUploadPhotoResult() = 0;

  virtual bool IsLocationEnabled() const = 0;
  // Tells the player how to turn the location service on.
  virtual std::string GetOpenLocationHintMessage() const = 0;
  virtual void StartLocation() = 0;
  virtual void StopLocation() = 0;
  virtual std::optional<DevicePosition> GetLocation() = 0;

  // Platforms: 0 chat, 1 moments, 2 the social app, 3 microblog. False when that app can't take the share.
  virtual bool Share(int platform, std::string_view imageFile, std::string_view text) = 0;
  virtual ShareStatus GetShareStatus() = 0;

  // A notification replaces the one with the same id.
  virtual void LocalNotificationAt(std::string_view id, TimeStamp when, std::string_view text) = 0;
  virtual void LocalNotificationAfter(std::string_view id, Number seconds, std::string_view text) = 0;
  virtual void CancelLocalNotification(std::string_view id) = 0;
  virtual void CancelAllLocalNotification() = 0;

  virtual void OpenURL(std::string_view url) = 0;

  // Whether the request started; OnGetSmsCode brings the answer. Kinds: "register", "forget", "bind".
  virtual bool GetSmsCode(std::string_view phone, std::string_view countryCode, std::string_view kind) = 0;
};

}  // namespace perlan::host
