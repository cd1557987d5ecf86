/*
 * Turns the raw settings of a task's sub-tasks into the structs of the header.
 * SubTaskSetting::Describe reads the type's name first, finds its row in FORMS and lets that row's
 * reader decode `cond` into the variant member that the type calls for. The other Describe methods
 * name the fields of the nested parts, from dialogue steps and answers to touch bubbles, and some
 * of them then convert or check what they read. A new type needs a value in SubTaskType and a row
 * in FORMS, and a new shape of condition also needs a member in SubTaskCond.
 */
#include "core/task/sub_task.h"

#include "base/lists.h"
#include "common/time.h"
#include "core/task/loose.h"

namespace perlan::core {
namespace {

using CondReader = SubTaskCond (*)(const Value&, const Place&);

// Goal must be a member of SubTaskCond, and users of the setting must ask As for that same one,
// since std::get throws on a mismatch. c2sStartTouchPop, for instance, tests the type before it
// asks for a TouchPopGoal.
template <class Goal>
SubTaskCond ReadCond(const Value& value, const Place& place) {
  return Decode<Goal>(value, place);
}

// Leaves the variant at std::monostate whatever the settings hold, so As throws for these types.
SubTaskCond IgnoreCond(const Value&, const Place&) { return {}; }

// For the types whose number only some screens look at.
SubTaskCond ReadNumberOrZero(const Value& value, const Place& place) {
  // Anything but a number becomes the int 0 and not an empty variant, so As<int> works for this
  // type too.
  return value.AsNumber() ? Decode<int>(value, place) : 0;
}

struct SubTaskForm {
  std::string_view name;
  SubTaskType type;
  CondReader read;
};

// The names are the ones used in the settings and may differ from the enumerator: "guild" gives
// JoinGuild. Rows are found by name, so their order is free while the names stay unique.
constexpr SubTaskForm FORMS[] = {
    {"levelup", SubTaskType::LevelUp, ReadCond<int>},
    {"getcostume", SubTaskType::GetCostume, ReadCond<int>},
    {"getmoney", SubTaskType::GetMoney, ReadCond<int>},
    {"getrank", SubTaskType::GetRank, ReadCond<int>},
    {"getcloth", SubTaskType::GetCloth, ReadCond<int>},
    {"finishjob", SubTaskType::FinishJob, ReadCond<int>},
    {"finishparty", SubTaskType::FinishParty, ReadCond<int>},
    {"wearcostume", SubTaskType::WearCostume, ReadCond<int>},
    {"guide", SubTaskType::Guide, ReadCond<int>},
    {"makefriend", SubTaskType::MakeFriend, ReadCond<int>},
    {"uploadphoto", SubTaskType::UploadPhoto, ReadCond<int>},
    {"estimate", SubTaskType::Estimate, ReadCond<int>},
    {"orderjob", SubTaskType::OrderJob, ReadCond<int>},
    {"share", SubTaskType::Share, ReadCond<int>},
    {"matefavor", SubTaskType::MateFavor, ReadCond<int>},
    {"disney", SubTaskType::Disney, ReadNumberOrZero},
    {"harvest_flower", SubTaskType::HarvestFlower, ReadCond<int>},
    {"plant_flower", SubTaskType::PlantFlower, ReadCond<int>},
    {"interview", SubTaskType::Interview, ReadCond<int>},
    {"lucky_cat", SubTaskType::LuckyCat, ReadCond<int>},
    {"gotoscene", SubTaskType::GotoScene, ReadCond<std::string>},
    {"readscript", SubTaskType::ReadScript, ReadCond<std::string>},
    {"starfinishjob", SubTaskType::StarFinishJob, ReadCond<JobGoal>},
    {"jobstar", SubTaskType::JobStar, ReadCond<JobGoal>},
    {"starjob", SubTaskType::StarJob, ReadCond<JobGoal>},
    {"jobstartotal", SubTaskType::JobStarTotal, ReadCond<JobGoal>},
    {"starjobtotal", SubTaskType::StarJobTotal, ReadCond<JobGoal>},
    {"dialognpc", SubTaskType::DialogNpc, ReadCond<DialogGoal>},
    {"stardate", SubTaskType::StarDate, ReadCond<DateGoal>},
    {"married", SubTaskType::Married, ReadCond<bool>},
    {"estimatestar", SubTaskType::EstimateStar, ReadCond<ShootGoal>},
    {"touchpop", SubTaskType::TouchPop, ReadCond<TouchPopGoal>},
    {"push_message", SubTaskType::PushMessage, ReadCond<MessageGoal>},
    {"lesson", SubTaskType::Lesson, IgnoreCond},
    {"guild", SubTaskType::JoinGuild, IgnoreCond},
    {"second_baby", SubTaskType::SecondBaby, IgnoreCond},
};

}  // namespace

void TalkAnswer::Describe(Fields& io) {
  io.Optional("txt", txt);
  io.Optional("emoji", emoji);
  io.Flag("speedup", speedup);
  io.Optional("constenergy", constenergy);
  io.Optional("costmoney1", costmoney1);
  io.Optional("costmoney2", costmoney2);
  io.Optional("costitem", costitem);
  io.Optional("costitem_count", costitem_count);
  io.Optional("exp", exp);
  io.Optional("rewardmoney1", rewardmoney1);
  io.Optional("rewardmoney2", rewardmoney2);
  io.Optional("rewardenergy", rewardenergy);
  io.Optional("rewardfame", rewardfame);
  io.Optional("rewarditem", rewarditem);
  io.Optional("rewarditem_count", rewarditem_count);
  io.Optional("rewardfavor", rewardfavor);
  properties = ReadPropertyChange(io);
  // An answer holds steps and a step holds answers, so a dialogue is a tree that these two
  // Describe methods read by turns; a branch ends at an answer without steps.
  ReadOneOrMany(io, "talkstep", talkstep);
  // Done once both fields are read. An item given without a count keeps the default of 1, while a
  // count of 0 or less drops the item, so a costitem that is set comes with a count of at least 1.
  if (costitem_count <= 0) costitem.reset();
  if (rewarditem_count <= 0) rewarditem.reset();
}

void TalkStep::Describe(Fields& io) {
  io.Optional("talkmsg", talkmsg);
  io.Optional("voice", voice);
  io.Optional("delaytime", delaytime);
  // The settings give minutes and the field holds seconds: 5 becomes 300. A step without a delay
  // stays empty.
  if (delaytime) *delaytime *= Time::SEC_PER_MIN;
  ReadOneOrMany(io, "answer", answer);
}

void TaskNpcPos::Describe(Fields& io) {
  io.Required("npcid", npcid);
  io.Optional("scene", scene);
  io.Optional("posid", posid);
  io.Optional("zoomsize", zoomsize);
  // Any value but 0 or false mirrors the NPC.
  if (!io.reading()) return io.Optional("flip", flip);
  // A missing field leaves `flip` empty, which differs from false: only then does the place's own
  // row decide.
  if (io.Has("flip")) flip = IsSwitchedOn(io.Raw("flip"));
}

void TouchPopSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("layer", layer);
  io.Optional("x", x);
  io.Optional("y", y);
  io.Optional("desc", desc);
  io.Optional("hit_num", hit_num);
  io.Optional("cost_money1", cost_money1);
  io.Optional("cost_money2", cost_money2);
  io.Optional("drop_item", drop_item);
  io.Optional("drop_item_count", drop_item_count);
  io.Optional("drop_energy", drop_energy);
  io.Optional("drop_money1", drop_money1);
  io.Optional("drop_money2", drop_money2);
  io.Optional("drop_fame", drop_fame);
  io.Optional("drop_exp", drop_exp);
  io.Optional("achievement", achievement);
  // The default is 0, so a bubble that leaves the field out is refused as well. BeginRound copies
  // this number as the taps that the bubble takes.
  io.Check(hit_num > 0, "hit_num", "not above 0");
  // Plain bools, so unlike `flip` they can't tell a missing field from one that is off.
  pop_dir = IsSwitchedOn(io.Raw("pop_dir"));
  progress_dir = IsSwitchedOn(io.Raw("progress_dir"));
}

void DialogGoal::Describe(Fields& io) {
  io.Required("npcpos", npcpos);
  ReadOneOrMany(io, "talkstep", talkstep);
}

void JobGoal::Describe(Fields& io) {
  io.Optional("jobid", jobid);
  io.Optional("starid", starid);
  io.Optional("star", star);
  io.Optional("jobstar", jobstar);
}

void DateGoal::Describe(Fields& io) {
  io.Optional("starid", starid);
  io.Optional("datestar", datestar);
}

void ShootGoal::Describe(Fields& io) {
  io.Required("estimateid", estimateid);
  io.Required("star", star);
}

void TouchPopGoal::Describe(Fields& io) {
  io.Required("scene", scene);
  io.Required("pop", pop);
}

void MessageGoal::Describe(Fields& io) { io.Required("msg_id", msg_id); }

void TaskNews::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("require_scene", require_scene);
  io.Optional("forbid_scene", forbid_scene);
  io.Optional("exp", exp);
  io.Optional("fame", fame);
}

void SubTaskSetting::Describe(Fields& io) {
  std::string typeName;
  io.Required("type", typeName);
  const SubTaskForm* form = FindBy(FORMS, &SubTaskForm::name, typeName);
  io.Check(form != nullptr, "type", "no such kind of sub-task");
  type = form->type;
  // The reader depends on the type, so this has to follow the lookup and its check. The place is
  // passed along so that an error can point at `cond` itself.
  cond = form->read(io.Raw("cond"), io.place().Member("cond"));

  io.Optional("desc", desc);
  io.Optional("news", news);
  io.Flag("autotalk", autotalk);
  io.Flag("energyfree", energyfree);
  properties = ReadPropertyChange(io);
}

}  // namespace perlan::core
