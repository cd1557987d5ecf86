/*
 * Reads the settings of film and baby jobs into one JobSettings. JobSettings::Load runs a single
 * JobLoader over both job lists, and LoadContent puts each job together from its misc.ini, script,
 * stage, surprises and bubbles, checking and adjusting them on the way. Film jobs share some
 * files, which the loader reads once and keeps for the jobs that follow. The Describe methods name
 * the fields of each row and hold the checks that concern one row alone, while checks across
 * fields or rows sit in the helpers and the loader.
 */
#include "core/job/settings.h"

#include "base/text.h"
#include "common/settings.h"

namespace perlan::core {
namespace {

struct FansRow {
  int skill_lv = 0;
  std::array<Number, JOB_STAR_MAX> fans{};

  void Describe(Fields& io) {
    io.Required("skill_lv", skill_lv);
    // Column star1 fills fans[0], star2 fills fans[1], and so on.
    for (int grade = 1; Number & count : fans) DescribeAmount(io, Text("star", grade++), count);
  }
};

// Needs job_type, which LoadList sets before it loads the content. A film job named abc lives in
// /common/job/abc/.
std::string FolderOf(const JobEntry& job) {
  return Text(job.job_type == JOB_TYPE_BABY ? "/common/baby_job/" : "/common/job/", job.name, "/");
}

// A bubble row, and whether it gives its place in full.
struct JobPop : PopSetting {
  bool placed = false;

  void Describe(Fields& io) {
    PopSetting::Describe(io);
    // Asks the row itself, because after reading, a coordinate that was left out can't be told
    // from one that equals its default.
    if (io.reading()) placed = io.Has("x") && io.Has("y");
  }
};

// Keeps the corner free where the task navigation has its hide button, for a bubble placed there in full.
void LeaveCorner(JobPop& pop) {
  // A bubble at x 0.05 and y 0.8 moves to x 0.15. The limits are strict, so one at x 0.12 or y 0.7
  // stays where it is.
  if (pop.placed && pop.x < 0.12 && pop.y > 0.7) pop.x += 0.1;
}

void CheckPositions(JobSetting& content, JobType type, const Place& place) {
  const auto need = [&](const auto& section, std::string_view name) {
    if (!section) place.Member(name).Fail("missing");
  };
  if (type == JOB_TYPE_BABY) {
    need(content.child1_position, "child1_position");
    need(content.child2_position, "child2_position");
  } else {
    need(content.player_position, "player_position");
  }
  // A job that lets the player invite a star needs a place for that star. One that brings its own
  // may go without, and where neither applies the position is cleared, so that it is set only if a
  // star can appear.
  if (content.invite_position) {
    need(content.star_position, "star_position");
  } else if (!content.BroughtStar()) {
    content.star_position.reset();
  }
}

// Turns the weights into running shares that end at 1: weights 1, 3 and 4 add up to 1, 4 and 8 and
// become 0.125, 0.5 and 1. The values therefore depend on the order of the rows, which must not
// change afterwards.
std::vector<JobSurprise> LoadSurprises(const SettingsReader& files, const std::string& path) {
  auto rows = files.Rows<JobSurprise>(path);
  Number total = 0;
  for (JobSurprise& row : rows) row.channce = total += row.channce;
  // Stops a list without weight before the division by the total.
  if (total <= 0) Place::InSettings(path).Fail("no row has any weight");
  for (JobSurprise& row : rows) row.channce /= total;
  return rows;
}

}  // namespace

// job_type isn't among the columns; LoadList sets it from the list that the row came from.
void JobEntry::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("name", name);
  io.Optional("req_lv", req_lv);
  io.Optional("req_rank", req_rank);
  io.Optional("surprise_rate", surprise_rate);
  io.Optional("property", property);
  io.Optional("bonus_type", bonus_type);
}

void JobScriptLine::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("correct", correct);
  io.Optional("false1", false1);
  io.Optional("false2", false2);
}

void JobCondition::Describe(Fields& io) {
  io.Required("count", count);
  io.Optional("wisdom", wisdom);
  io.Optional("beauty", beauty);
  io.Optional("elegance", elegance);
  io.Optional("acting", acting);
}

void JobSurprise::Describe(Fields& io) {
  io.Required("item_id", item_id);
  io.Optional("item_count", item_count);
  DescribeAmount(io, "channce", channce);
}

void JobTap::Describe(Fields& io) {
  io.Required("cost_energy", cost_energy);
  io.Check(cost_energy > 0, "cost_energy", "not above 0");
  DescribeAmount(io, "exp", exp);
  DescribeAmount(io, "baby_exp", baby_exp);
  DescribeAmount(io, "reward_money1", reward_money1);
  DescribeAmount(io, "star", star);
}

void JobScriptStars::Describe(Fields& io) {
  DescribeAmount(io, "bad_star", bad_star);
  DescribeAmount(io, "normal_star", normal_star);
  DescribeAmount(io, "nice_star", nice_star);
}

void JobPay::Describe(Fields& io) {
  DescribeAmount(io, "exp", exp);
  DescribeAmount(io, "news_exp", news_exp);
  DescribeAmount(io, "baby_exp", baby_exp);
  DescribeAmount(io, "reward_money1", reward_money1);
}

void JobGrade::Describe(Fields& io) {
  JobPay::Describe(io);
  io.Required("req_star", req_star);
  io.Check(req_star > 0, "req_star", "not above 0");
}

void JobStage::Describe(Fields& io) {
  DescribeAmount(io, "timeout", timeout);
  io.Required("pop", pop);
  io.Optional("script", script);
  io.Optional("reward", reward);
  // A flat reward takes the place of the grade table, so star_reward isn't read, and the job must
  // have no timeout.
  if (reward) return io.Check(timeout == 0, "timeout", "a job with fixed groups has no time limit");
  io.Required("star_reward", star_reward);
  // CalcMaxStar reads row JOB_STAR_MAX - 1 without a check of its own.
  io.Check(Count(star_reward) >= JOB_STAR_MAX, "star_reward", "too few grades");
}

void JobDialog::Describe(Fields& io) {
  io.Optional("topic", topic);
  io.Optional("prologue", prologue);
  io.Optional("first_right", first_right);
  io.Optional("first_wrong", first_wrong);
  // These keys count from 0, as total_right0, total_right1 and on, unlike the star columns of the
  // fans.
  for (int right = 0; std::string & text : total_right) io.Optional(Text("total_right", right++), text);
}

// Covers misc.ini alone; LoadContent adds the script, conditions, surprises, stage and bubbles.
void JobSetting::Describe(Fields& io) {
  io.Optional("player_position", player_position);
  io.Optional("invite_position", invite_position);
  io.Optional("star_position", star_position);
  io.Optional("child1_position", child1_position);
  io.Optional("child2_position", child2_position);
  io.Optional("scene_offset", scene_offset);
  io.Optional("dialog", dialog);
}

const JobCondition* JobSetting::GetCondition(int booking) const {
  if (condition.empty()) return nullptr;
  // A row covers the bookings up to its count. With counts 1, 3 and 5, booking 2 gets the row for
  // 3, and booking 9 falls past the end and gets the last one. Taking the first match works
  // because LoadContent keeps the counts rising.
  const JobCondition* covering = FindIf(condition, [&](const JobCondition& row) { return row.count >= booking; });
  return covering ? covering : &condition.back();
}

void JobInviteSetting::Describe(Fields& io) {
  io.Required("rank", rank);
  DescribeAmount(io, "reward_money1", reward_money1);
  DescribeAmount(io, "fame", fame);
  DescribeAmount(io, "favor", favor);
}

namespace {

// Reads the job lists and then each job's content, sharing the files that hold one kind of row for all film jobs.
class JobLoader {
 public:
  explicit JobLoader(const SettingsReader& files) : files_(files) {}

  void LoadList(JobSettings& settings, std::string_view path, JobType type) {
    for (JobEntry& job : files_.Rows<JobEntry>(path)) {
      // Set before LoadContent, which picks the folder and the files by type.
      job.job_type = type;
      settings.contents[job.id] = LoadContent(job);
      // The entry is moved last, as LoadContent still needs its name. Film and baby jobs go into
      // the same maps, so an id must be unique across both lists; a later row replaces an earlier
      // one.
      settings.entries[job.id] = std::move(job);
    }
  }

 private:
  // The rows that one file holds for all film jobs, by the job's name.
  template <class Row>
  using Merged = std::optional<TextMap<std::vector<Row>>>;

  template <class Row>
  std::vector<Row> LoadRows(const JobEntry& job, std::string_view kind, Merged<Row>& merged) {
    if (job.job_type == JOB_TYPE_BABY || TEST_JOB_DEBUG) return files_.Rows<Row>(Text(FolderOf(job), kind, ".csv"));
    // The empty optional means that the file hasn't been read yet, which differs from a file
    // without rows. The first film job that gets here reads it, and the later ones take their rows
    // by name.
    if (!merged) {
      TextMap<std::vector<Row>> byJob;
      files_.ForEachRecord(Text("/common/job/total_", kind, ".csv"), [&](const Value& cells, const Place& place) {
        byJob[Decode<std::string>(cells["job"], place.Member("job"))].push_back(Decode<Row>(cells, place));
      });
      merged = std::move(byJob);
    }
    return FindOr(*merged, job.name);
  }

  JobSetting LoadContent(const JobEntry& job);

  // Held by reference, so the reader has to outlive the loader.
  const SettingsReader& files_;
  Merged<JobScriptLine> scripts_;
  Merged<JobCondition> conditions_;
  Merged<JobPop> pops_;
};

JobSetting JobLoader::LoadContent(const JobEntry& job) {
  const std::string folder = FolderOf(job);
  const std::string misc = folder + "misc.ini";
  auto content = files_.Ini<JobSetting>(misc);
  CheckPositions(content, job.job_type, Place::InSettings(misc));

  for (const JobScriptLine& line : LoadRows(job, "script", scripts_)) content.script[line.id] = line;
  if (job.job_type == JOB_TYPE_FILM) {
    for (int covered = 0; const JobCondition& row : LoadRows(job, "condition", conditions_)) {
      // Keeps the counts strictly rising, which GetCondition relies on: of rows 1, 3, 2 and 5 the
      // third is dropped, since the row for 3 already covers booking 2.
      if (row.count <= covered) continue;
      content.condition.push_back(row);
      covered = row.count;
    }
  }
  // Without a rate above 0 the surprise file isn't opened, so such a job needs none.
  if (job.surprise_rate > 0) content.surprise = LoadSurprises(files_, folder + "surprise.csv");
  content.stage = files_.Json<JobStage>(folder + "stage.json");

  std::vector<JobPop> placed = LoadRows(job, "pop", pops_);
  if (placed.empty()) Place::InSettings(folder).Fail("no bubbles");
  // Has to run before the copy below, which keeps only the PopSetting part and loses the placed
  // flag.
  std::ranges::for_each(placed, LeaveCorner);
  std::vector<PopSetting> pops(placed.begin(), placed.end());
  if (content.HasFixedGroups()) {
    // Fixed groups need the bubbles by id, and the map has to be filled first because
    // LoadPopGroups takes it. Other jobs get theirs by position.
    content.pop = PopsById(std::move(pops), folder);
    content.group = LoadPopGroups(files_, folder + "group.csv", content.pop);
  } else {
    content.pop = PopsByPosition(std::move(pops));
  }
  return content;
}

}  // namespace

JobSettings JobSettings::Load(const SettingsReader& files) {
  JobSettings settings;
  JobLoader loader(files);
  loader.LoadList(settings, "/common/job/job.csv", JOB_TYPE_FILM);
  files.ForEachRecord("/common/job/jobdesc.csv", [&](const Value& cells, const Place& place) {
    // A job counts as a serial when its row has a suffix; KeepsHistory then saves its history
    // whatever its property says.
    if (!cells["suffix"].IsNull()) settings.serials.insert(Decode<int>(cells["jobid"], place.Member("jobid")));
  });
  settings.invites = files.RowsBy("/common/job/invite.csv", &JobInviteSetting::rank);
  loader.LoadList(settings, "/common/baby_job/baby_job.csv", JOB_TYPE_BABY);
  // Keyed by skill level, the way CountFans looks them up; a repeated level keeps its last row.
  for (const FansRow& row : files.Rows<FansRow>("/common/baby_job/reward_fans.csv"))
    settings.fans[row.skill_lv] = row.fans;
  return settings;
}

}  // namespace perlan::core
