// What the player has seen or noted on this device. None of it goes to the game server. This is a facet of Ui.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/lists.h"
#include "base/time_stamp.h"
#include "base/value.h"

namespace perlan::client {

class Game;

// The player levels up to which the wardrobe and the make-up room have presented their costumes.
struct NewCostumeLevel {
  std::optional<int> avatar_level;
  std::optional<int> diy_level;
};

// A maker account that is bound to a role, and how that role looked when it last logged in.
struct BindRecord {
  int zone = 0;
  std::string account;
  std::optional<std::string> zone_name;
  std::optional<std::string> uid;
  std::optional<std::string> oem;
  std::optional<std::string> sign;  // the password, in Base64
  std::optional<std::string> makeraccount;
  std::optional<std::string> phone;
  bool check_all_zone = false;  // the tool server has confirmed the bind
  std::optional<int> rank;
  std::optional<int> level;
  std::optional<int> frame;
  std::optional<std::string> name;
  std::optional<int> sex;
  std::optional<std::string> portrait;
  std::optional<TimeStamp> last_login;

  void Describe(auto& io) {
    io.Required("zone", zone);
    io.Required("account", account);
    io.Optional("zone_name", zone_name);
    io.Optional("uid", uid);
    io.Optional("oem", oem);
    io.Optional("sign", sign);
    io.Optional("makeraccount", makeraccount);
    io.Optional("phone", phone);
    io.Sparse("check_all_zone", check_all_zone);
    io.Optional("rank", rank);
    io.Optional("level", level);
    io.Optional("frame", frame);
    io.Optional("name", name);
    io.Optional("sex", sex);
    io.Optional("portrait", portrait);
    io.Optional("last_login", last_login);
  }
};

// By zone and game account.
using BindList = std::map<int, TextMap<BindRecord>>;

class LocalRecords {
 public:
  explicit LocalRecords(Game& game) : game_(game) {}

  // All of them, for the account that enters the game.
  void LoadLocalRecords();

  // What the features do with the records as they load: the chat masks the remarks, and the wardrobe looks for new
  // costumes once their marks are in.
  void SetRemarkFilter(std::function<std::string(std::string_view)> filter) { remarkFilter_ = std::move(filter); }
  void SetNewCostumeCheck(std::function<void()> check) { newCostumeCheck_ = std::move(check); }

  // One-time hints and notices.
  bool CheckGuideRecord(std::string_view key);
  void SaveGuideRecord(std::string_view key);

  std::optional<std::string> GetFriendRemark(std::string_view account);
  // An empty remark removes it.
  void SaveFriendRemark(std::string_view account, std::string_view remark);

  // Whether the costume has been looked at.
  bool CheckNewCostume(int costumeId);
  NewCostumeLevel GetNewCostumeLevel();
  // An absent level keeps the stored one.
  void SaveNewCostume(const std::vector<int>& costumeIds, NewCostumeLevel levels = {});

  // Whether the star's message has been read.
  bool GetNewMsgStatus(int messageId);
  void SaveNewStarMsgList(const std::vector<int>& messageIds);

  bool IsReportMsg(std::string_view account, std::string_view msg);
  void AddReportMsg(std::string_view account, std::string_view msg);

  // The bind list belongs to the device, and can be read before any login.
  BindList GetBrivaneBindInfo();
  TextMap<BindRecord> GetBrivaneBindInfo(int zone);
  std::optional<BindRecord> GetBrivaneBindInfo(int zone, std::string_view account);
  void SaveBrivaneBindInfo(const std::optional<BindRecord>& record = {});

 private:
  struct NewCostumes {
    NewCostumeLevel levels;
    std::set<int> seen;
  };

  struct Report {
    std::string account;
    std::string msg;
    TimeStamp time;

    void Describe(auto& io) {
      io.Required("account", account);
      io.Required("msg", msg);
      io.Required("time", time);
    }
  };

  void LoadGuideRecord();
  void LoadFriendRemark();
  void LoadNewCostume();
  void LoadNewStarMsgList();
  void LoadReportMsg();
  void LoadBrivaneBindList();

  // Each loads its record if this account's has not been loaded yet.
  NewCostumes& newCostumes();
  std::set<int>& readStarMessages();
  std::vector<Report>& reports();
  BindList& binds();
  void FollowAccount();

  Value Read(std::string_view file) const;
  void Write(std::string_view file, const Value& value);

  Game& game_;
  std::string account_;
  TextSet guideKeys_;
  TextMap<std::string> remarks_;
  std::optional<NewCostumes> newCostumes_;
  std::optional<std::set<int>> readStarMessages_;
  std::optional<std::vector<Report>> reports_;
  std::optional<BindList> binds_;
  std::function<std::string(std::string_view)> remarkFilter_;
  std::function<void()> newCostumeCheck_;
};

}  // namespace perlan::client
