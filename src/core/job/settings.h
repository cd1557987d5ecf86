// The settings files of film jobs and of the children's jobs.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/lists.h"
#include "core/shared/bubbles.h"

namespace perlan::core {

// Reads a job's script, conditions and bubbles from its own folder, as they are before they are merged.
inline constexpr bool TEST_JOB_DEBUG = false;

inline constexpr int JOB_STAR_MAX = 5;
inline constexpr int JOB_INVITE_FAVOR_LEVEL = 3;
inline constexpr int JOB_INVITE_STAR_DALIY_LIMIT = 1;
inline constexpr int QUICK_JOB_TICKET = 4004;

enum JobType : int { JOB_TYPE_FILM = 0, JOB_TYPE_BABY = 1 };

struct JobEntry {
  int id = 0;
  std::string name;  // of its settings folder
  int req_lv = 1;
  int req_rank = 1;
  Number surprise_rate = 0;
  std::optional<std::string> property;  // the task property that opens it
  std::optional<int> bonus_type;        // the art skill that decides a child's fans
  JobType job_type = JOB_TYPE_FILM;

  void Describe(Fields& io);
};

struct JobScriptLine {
  int id = 0;
  std::string correct;
  std::string false1;
  std::string false2;

  void Describe(Fields& io);
};

// The attributes that a booking needs.
struct JobCondition {
  int count = 0;  // the last booking that the row covers
  Number wisdom = 0;
  Number beauty = 0;
  Number elegance = 0;
  Number acting = 0;

  void Describe(Fields& io);
};

struct JobSurprise {
  int item_id = 0;
  int item_count = 1;
  Number channce = 0;  // a weight in the file; once loaded, the share of the rows up to this one

  void Describe(Fields& io);
};

// One tap. Progress and cash come for all the taps of a bubble with its last.
struct JobTap {
  Number cost_energy = 0;
  Number exp = 0;
  Number baby_exp = 0;  // for each grown child
  Number reward_money1 = 0;
  Number star = 0;

  void Describe(Fields& io);
};

// The starting progress for none, one and two right answers.
struct JobScriptStars {
  Number bad_star = 0;
  Number normal_star = 0;
  Number nice_star = 0;

  void Describe(Fields& io);
};

struct JobPay {
  Number exp = 0;
  Number news_exp = 0;
  Number baby_exp = 0;
  Number reward_money1 = 0;

  void Describe(Fields& io);
};

struct JobGrade : JobPay {
  Number req_star = 0;

  void Describe(Fields& io);
};

// A graded job draws its bubbles from a seed. One with a `reward` has fixed groups and always earns the top grade.
struct JobStage {
  Number timeout = 0;  // seconds; 0 for no limit
  JobTap pop;
  JobScriptStars script;
  std::vector<JobGrade> star_reward;
  std::optional<JobPay> reward;

  void Describe(Fields& io);
};

struct JobDialog {
  std::string topic;
  std::string prologue;
  std::string first_right;
  std::string first_wrong;
  std::array<std::string, 3> total_right;  // for none, one and two right answers

  void Describe(Fields& io);
};

struct JobSetting {
  std::optional<FigurePosition> player_position;  // a baby job may leave the player out
  std::optional<FigurePosition> invite_position;  // its star may be invited whatever the favour
  std::optional<FigurePosition> star_position;    // its star joins every run
  std::optional<FigurePosition> child1_position;
  std::optional<FigurePosition> child2_position;
  std::optional<ViewOffset> scene_offset;
  JobDialog dialog;

  std::map<int, JobScriptLine> script;
  std::vector<JobCondition> condition;  // by rising `count`
  std::vector<JobSurprise> surprise;
  JobStage stage;
  PopSettings pop;
  PopGroups group;

  bool HasFixedGroups() const { return stage.reward.has_value(); }
  std::optional<int> BroughtStar() const { return star_position ? star_position->starid : std::nullopt; }
  // Bookings count from 1; those beyond the last row use the last row.
  const JobCondition* GetCondition(int booking) const;

  // The sections of "misc.ini".
  void Describe(Fields& io);
};

// By the fame rank of the invited star.
struct JobInviteSetting {
  int rank = 0;
  Number reward_money1 = 0;  // of each chat
  Number fame = 0;
  Number favor = 0;

  void Describe(Fields& io);
};

// Every job's list row and content, read at start-up.
struct JobSettings {
  std::map<int, JobEntry> entries;
  std::set<int> serials;  // the jobs whose history is always saved
  std::map<int, JobInviteSetting> invites;
  std::map<int, std::array<Number, JOB_STAR_MAX>> fans;  // by a child's skill level, for each grade
  std::map<int, JobSetting> contents;

  static JobSettings Load(const SettingsReader& files);
};

}  // namespace perlan::core
