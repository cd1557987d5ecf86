// What the garden's answers share: the other players' gardens as data/server/gardens.json describes them, and the
// server's table of what players did in each other's gardens.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/garden/protocol.h"
#include "core/garden/record.h"
#include "core/garden/social_protocol.h"
#include "standin/server/answers.h"

namespace perlan::standin {

// A garden of one of the other players. Its flowers are as old as `ago` says when first seen, and start anew once
// they would be ripe.
struct MemberGarden {
  struct Plant {
    int tub = 0;
    int garden_seed = 0;
    Number ago = 0;  // seconds

    void Describe(auto& io) {
      io.Required("tub", tub);
      io.Required("garden_seed", garden_seed);
      io.Optional("ago", ago);
    }
  };
  struct Surprise {
    int tub = 0;
    int item_id = 0;

    void Describe(auto& io) {
      io.Required("tub", tub);
      io.Required("item_id", item_id);
    }
  };

  std::string account;
  Number exp = 0;
  int tubs = core::GARDEN_FREE_TUBS;
  std::vector<Plant> plants;
  std::vector<Surprise> surprise;
  std::vector<int> furniture;      // style ids of the garden room
  Number sweat = 0;                // each day
  Number likes = 0;                // each week
  std::map<int, Number> stars;     // points given to each star, each week
  std::vector<std::string> board;  // what they wrote on the boards of the sample roles

  void Describe(auto& io) {
    io.Required("account", account);
    io.Optional("exp", exp);
    io.Optional("tubs", tubs);
    io.Optional("plants", plants);
    io.Optional("surprise", surprise);
    io.Optional("furniture", furniture);
    io.Optional("sweat", sweat);
    io.Optional("likes", likes);
    io.Optional("stars", stars);
    io.Optional("board", board);
  }
};

struct MemberGardens {
  std::vector<MemberGarden> gardens;

  void Describe(auto& io) { io.Optional("gardens", gardens); }
};

// Help-waterings by visitors, credited to the plant of that time.
struct HelpCount {
  TimeStamp time;
  int garden_seed = 0;
  int count = 0;

  void Describe(auto& io) {
    io.Required("time", time);
    io.Required("garden_seed", garden_seed);
    io.Required("count", count);
  }
};

struct DailySweat {
  std::string account;
  Number sweat = 0;
  TimeStamp time;  // when it was reached

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("sweat", sweat);
    io.Required("time", time);
  }
};

struct StarPoints {
  std::string account;
  int star_id = 0;
  Number point = 0;
  TimeStamp time;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("star_id", star_id);
    io.Required("point", point);
    io.Required("time", time);
  }
};

struct GardenTable {
  TextMap<std::map<int, TimeStamp>> member_plants;  // when the other players' flowers were planted
  TextMap<std::map<int, HelpCount>> waters;         // by owner and pot
  TextMap<std::vector<core::GardenLogEntry>> logs;  // by owner, the newest last
  TextMap<TimeStamp> seen;                          // the owner last read the log
  TextMap<std::vector<core::GardenChatMessage>> boards;
  int next_chat = 1;
  std::map<int, std::vector<DailySweat>> sweat;  // by day
  std::map<int, std::vector<StarPoints>> stars;  // by guardian week
  TextMap<TimeStamp> rewarded;                   // the sweat ranking was last read, which takes its prize
  TextSet picked;                                // visitor, owner, pot and day of each surprise taken

  void Describe(auto& io) {
    io.Optional("member_plants", member_plants);
    io.Optional("waters", waters);
    io.Optional("logs", logs);
    io.Optional("seen", seen);
    io.Optional("boards", boards);
    io.Optional("next_chat", next_chat);
    io.Optional("sweat", sweat);
    io.Optional("stars", stars);
    io.Optional("rewarded", rewarded);
    io.Optional("picked", picked);
  }
};

GardenTable ReadGardenTable(const GameServer& server);
void WriteGardenTable(GameServer& server, const GardenTable& table);
std::optional<MemberGarden> FindMemberGarden(const GameServer& server, std::string_view account);
std::vector<MemberGarden> MemberGardenList(const GameServer& server);
// Days and guardian weeks as numbers.
int DayOf(TimeStamp time);
int GuardianWeekOf(TimeStamp time);

void AnswerGardenVisits(GameServer& server);
void AnswerGardenSocial(GameServer& server);

}  // namespace perlan::standin
