// The stand-in's phone and channel. Their public members are for tests to set and to look at.
#pragma once

#include <string>
#include <vector>

#include "host/channel.h"
#include "host/http.h"
#include "host/phone.h"
#include "standin/host/view.h"
#include "standin/host/world.h"
#include "standin/server/web.h"

namespace perlan::standin {

// As a view it shows the input box, the date picker or the camera while one of them is up.
class Phone final : public host::Phone, public View {
 public:
  struct Notification {
    TimeStamp when;
    std::string text;
  };
  struct Shared {
    int platform = 0;
    std::string imageFile;
    std::string text;
  };
  struct Upload {
    std::string url;
    std::string filePart;
    Record fields;
  };

  // Uploads go to the picture service of `web`.
  Phone(World& world, Web& web) : world_(world), web_(web) {}

  bool AsyncInputBox(std::string_view text, int maxChars, bool masked) override;
  host::InputBoxResult GetInputBoxResult() override { return std::exchange(typed_, {}); }
  bool AsyncDatePicker(std::optional<host::PickedDate> initial) override;
  std::optional<host::PickedDate> GetDatePickerResult() override { return std::exchange(date_, {}); }
  bool AsyncCapturePhoto(std::string_view type) override;
  host::Poll GetCapturePhotoResult() override { return std::exchange(photo_, {}); }
  bool AsyncUploadPhoto(std::string_view url, std::string_view filePart, const Record& fields) override;
  std::optional<int> GetUploadPhotoResult() override { return std::exchange(uploaded_, {}); }
  bool IsLocationEnabled() const override { return locationEnabled; }
  std::string GetOpenLocationHintMessage() const override { return "请在系统设置中打开定位服务。"; }
  void StartLocation() override { locating = positionIsNew_ = true; }
  void StopLocation() override { locating = false; }
  std::optional<host::DevicePosition> GetLocation() override;
  bool Share(int platform, std::string_view imageFile, std::string_view text) override;
  host::ShareStatus GetShareStatus() override { return std::exchange(shareStatus_, {}); }
  void LocalNotificationAt(std::string_view id, TimeStamp when, std::string_view text) override;
  void LocalNotificationAfter(std::string_view id, Number seconds, std::string_view text) override;
  void CancelLocalNotification(std::string_view id) override { notifications.erase(std::string(id)); }
  void CancelAllLocalNotification() override { notifications.clear(); }
  void OpenURL(std::string_view url) override { openedUrls.emplace_back(url); }
  bool GetSmsCode(std::string_view phone, std::string_view countryCode, std::string_view kind) override;

  bool Covers() const override { return prompt_ != Prompt::None; }
  std::string Cover() const override;
  void Show(Page& page, bool covered) override;

  bool WantsDate() const { return prompt_ == Prompt::Date; }
  bool WantsText() const { return prompt_ == Prompt::Text || WantsDate(); }
  // How many characters the input box takes; 0 for as many as are typed, or where none is open.
  int Room() const { return prompt_ == Prompt::Text ? maxChars_ : 0; }
  // Fills the input box, as far as it has room, or the date picker ("1995-3-8"). False when neither takes the text.
  bool Type(std::string_view text);
  // For a restart.
  void Clear();
  // The phone is carried elsewhere: the next position it reports is new.
  void MoveTo(Number longitude, Number latitude);

  bool locationEnabled = true;
  bool locating = false;
  host::DevicePosition position{.longitude = 2.12, .latitude = 0.545};
  std::optional<host::ShareStatus> shareOutcome = host::ShareStatus::Shared;  // nothing: the app is not installed
  int uploadStatus = host::KV_HTTP_OK;  // else the transfer ends so, and the picture never reaches the service
  std::optional<std::string> smsFailure;
  std::string smsCode;  // that the last text message brought

  TextMap<Notification> notifications;
  std::vector<Shared> shares;
  std::vector<Upload> uploads;
  std::vector<std::string> openedUrls;
  std::vector<std::string> smsRequests;  // "86 13800000000 register"

 private:
  enum class Prompt { None, Text, Date, Photo };

  int Deliver(const Upload& upload);
  bool Ask(Prompt prompt, std::string title);
  void Cancel();

  World& world_;
  Web& web_;
  Prompt prompt_ = Prompt::None;
  std::string title_;
  int maxChars_ = 0;
  host::InputBoxResult typed_;
  std::optional<host::PickedDate> date_;
  host::Poll photo_ = host::Poll::Pending;
  std::optional<int> uploaded_;
  host::ShareStatus shareStatus_ = host::ShareStatus::Pending;
  bool positionIsNew_ = false;
  std::optional<std::pair<TimeStamp, std::string>> message_;  // the last text message, and when it came
};

class Channel final : public host::Channel {
 public:
  explicit Channel(World& world) : world_(world) {}

  bool IsChannelReady() const override { return ready; }
  void ChannelLogin() override;
  void ChannelLogout() override { world_.Report(&host::Entries::OnChannelLogout); }
  void FinishDeveloperLogin(std::string_view account) override;
  void NotifyLogin(std::string_view) override { calls.emplace_back("NotifyLogin"); }
  std::optional<host::ChannelUserInfo> GetChannelUserInfo() const override { return user; }
  bool QueryChannelFriendList() override;
  bool InviteChannelFriend(std::string_view userId, std::string_view text) override;
  void OpenPersonalCenter() override { calls.emplace_back("OpenPersonalCenter"); }
  void OpenForum() override { calls.emplace_back("OpenForum"); }
  bool Recharge(const host::Payment& payment) override;
  void SubmitData(std::string_view event, const std::vector<std::string>& values) override;
  void RegisterRole(int zone, std::string_view account) override;

  bool ready = true;
  bool developerEdition = false;
  std::optional<std::string> auth = "player";  // what a login gives; nothing is a failure
  host::ChannelUserInfo user{"小星", "上海", {{1995, 3, 8}}, "天天向上"};
  std::vector<host::ChannelFriend> friends;
  // Where the money goes. Without it the player leaves the payment screen unpaid.
  std::function<void(const host::Payment&)> onPaid;

  std::vector<host::Payment> payments;
  std::vector<std::string> calls;  // those that have no effect here: "RegisterRole 1 001001"

 private:
  World& world_;
};

}  // namespace perlan::standin
