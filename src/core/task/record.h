// The player's record of tasks, with the story flags, push points, task shops and messages that go with them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/sort.h"
#include "base/time_stamp.h"
#include "core/shared/id_table.h"
#include "core/shared/talk_tree.h"
#include "core/task/constants.h"

namespace perlan::core {

struct TouchPopStatus {
  int nHitNum = 0;
  int nHitMax = 0;
};

// A sub-task that is still open.
struct SubTaskRecord {
  int id = 0;  // its position among the task's sub-tasks
  std::optional<TalkPosition> dialog;
  std::optional<int> count;             // events counted, or bubbles cleared
  std::optional<int> nGroup;            // the round of bubbles
  std::optional<std::string> scene;     // where the bubbles stand, once started
  std::optional<TimeStamp> time;        // when the wait of a delayed talk step began
  std::map<int, TouchPopStatus> tbPop;  // the live bubbles of the round

  void Describe(Fields& io);
};

struct TaskRecord {
  int nTaskId = 0;
  std::vector<SubTaskRecord> tbSubTask;
  int nCount = 0;        // finishes; of a task with a daily cap, those on the day of tbLastTime
  TimeStamp tbLastTime;  // of the last start or finish
  bool bActive = false;

  // Progress that all its job and date sub-tasks share.
  int nJobStar = 0;
  int nDateStar = 0;
  bool bStarId = false;  // a job with the wanted star has ended; never saved

  // Nothing is left to do but, perhaps, to take the reward.
  bool IsDone() const { return tbSubTask.empty(); }
  const SubTaskRecord* FindOpen(int subTaskId) const { return FindBy(tbSubTask, &SubTaskRecord::id, subTaskId); }
  SubTaskRecord* FindOpen(int subTaskId) { return FindBy(tbSubTask, &SubTaskRecord::id, subTaskId); }
};

// Every task ever accepted, by id, with the operations of a map. A veteran has done thousands: in one sorted array a
// login fills it with one allocation, in the save's own order when that is by id, as the rule core writes it; and the
// screens that ask after every task of the catalogue find each in a probe or two of a table of places. A task accepted
// for the first time moves those after it along and places them all again, which a player does a few times a day. A
// record's address holds only until then, as a map's would not.
class TaskList {
 public:
  using key_type = int;
  using mapped_type = TaskRecord;
  using value_type = std::pair<int, TaskRecord>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  TaskList() = default;
  // In any order; of records with one id the later holds. Out of order, the ids and their places are sorted, not the
  // records, and each record moves once.
  explicit TaskList(std::vector<value_type> records) : entries_(std::move(records)) {
    const auto byId = [](const value_type& a, const value_type& b) { return a.first < b.first; };
    if (std::ranges::adjacent_find(entries_, std::not_fn(byId)) != entries_.end()) {
      std::vector<std::pair<int, uint32_t>> order;
      order.reserve(entries_.size());
      for (uint32_t n = 0; n < entries_.size(); ++n) order.emplace_back(entries_[n].first, n);
      StableSortByKey(order, &std::pair<int, uint32_t>::first);
      std::vector<value_type> sorted;
      sorted.reserve(order.size());
      for (auto next = order.begin(); next != order.end(); ++next) {
        // The last of each run of one id.
        if (next + 1 == order.end() || next[1].first != next->first)
          sorted.push_back(std::move(entries_[next->second]));
      }
      entries_ = std::move(sorted);
    }
    Index();
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  iterator find(int id) {
    const uint32_t* place = places_.Find(id);
    return place ? entries_.begin() + *place : entries_.end();
  }
  const_iterator find(int id) const {
    const uint32_t* place = places_.Find(id);
    return place ? entries_.begin() + *place : entries_.end();
  }
  bool contains(int id) const { return places_.Find(id) != nullptr; }
  // Adds an empty record for a task never accepted.
  TaskRecord& operator[](int id) {
    if (const uint32_t* place = places_.Find(id)) return entries_[*place].second;
    // Its place is taken before it goes in: the insertion may move the whole table to new room, and the two sides of a
    // difference may be taken in either order.
    const auto after = std::ranges::upper_bound(entries_, id, {}, &value_type::first);
    const size_t place = after - entries_.begin();
    entries_.emplace(after, id, TaskRecord{});
    Index();
    return entries_[place].second;
  }

 private:
  void Index() {
    std::vector<std::pair<int, uint32_t>> places;
    places.reserve(entries_.size());
    for (uint32_t n = 0; n < entries_.size(); ++n) places.emplace_back(entries_[n].first, n);
    places_ = IdTable<uint32_t>(places);
  }

  std::vector<value_type> entries_;  // by id, each once
  IdTable<uint32_t> places_;         // of each id in entries_
};

struct PushTaskStatus {
  int nCount = 0;     // points in store
  int nTimes = 0;     // uses on the day of tbLastTime
  int nActivity = 0;  // those of them that an event allowed beyond the cap
  std::optional<TimeStamp> tbLastTime;
  std::optional<TimeStamp> tbCdTime;  // when an offer was rejected

  // Never saved.
  int nMaxCount = 0;
  int nMaxTimes = 0;
  std::optional<TimeStamp> tbRecoverTime;

  int TimesOn(TimeStamp now) const;
};

// A task shop that has been opened.
struct TaskGoodsRecord {
  int nId = 0;
  TimeStamp tbStartTime;  // in the future while it waits behind another
  bool bActive = false;
  std::vector<int> tbGoodsList;  // the items bought
  std::optional<int> nPreId;     // the shop it waits behind

  void Describe(auto& io) {
    io.Required("id", nId);
    io.Required("start_time", tbStartTime);
    io.Flag("active", bActive);
    io.Optional("goods_list", tbGoodsList);
    io.Optional("pre_id", nPreId);
  }
};

// A star's text message that a task opened.
struct TaskMessageEntry {
  int id = 0;
  TimeStamp time;

  void Describe(auto& io) {
    io.Required("id", id);
    io.Optional("time", time);
  }
};

struct TaskState {
  TaskList tbTaskList;        // every task ever accepted
  std::set<int> activeTasks;  // the few of them that run
  TextMap<TimeStamp> tbTaskProperty;
  std::map<PushType, PushTaskStatus> tbPushTaskStatus;
  std::map<int, TaskGoodsRecord> tbTaskGoods;
  std::map<int, TaskMessageEntry> tbTaskMsgList;
  std::optional<int> nLastTaskId;
  std::optional<TimeStamp> tbTaskPromptTime;
};

}  // namespace perlan::core
