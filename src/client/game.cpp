#include "client/game.h"

#include "client/achievement/achievement.h"
#include "client/activity/activity.h"
#include "client/avatar/avatar.h"
#include "client/baby/baby.h"
#include "client/bee/bee.h"
#include "client/bestie/bestie.h"
#include "client/casual_game/casual_game.h"
#include "client/channel/channel.h"
#include "client/chat/chat.h"
#include "client/date/date.h"
#include "client/dress/dress.h"
#include "client/dye/dye.h"
#include "client/estimate/estimate.h"
#include "client/garden/garden.h"
#include "client/gift/gift.h"
#include "client/guide/guide.h"
#include "client/guild/guild.h"
#include "client/home/home.h"
#include "client/ibshop/ibshop.h"
#include "client/item/item.h"
#include "client/job/job.h"
#include "client/ladder/ladder.h"
#include "client/lbs/lbs.h"
#include "client/login/login.h"
#include "client/lottery/lottery.h"
#include "client/main_screen/main_screen.h"
#include "client/msg/msg.h"
#include "client/news/news.h"
#include "client/npc/npc.h"
#include "client/party/party.h"
#include "client/pet/pet.h"
#include "client/player/player.h"
#include "client/pray/pray.h"
#include "client/present/present.h"
#include "client/push_task/push_task.h"
#include "client/recruit/recruit.h"
#include "client/red_envelope/red_envelope.h"
#include "client/relation/relation.h"
#include "client/return_back/return_back.h"
#include "client/runtime/client.h"
#include "client/runtime/edition.h"
#include "client/runtime/protocol.h"
#include "client/runtime/timer.h"
#include "client/runtime/voice.h"
#include "client/scene/scene.h"
#include "client/sdk/sdk.h"
#include "client/share/share.h"
#include "client/shop/shop.h"
#include "client/stage/stage.h"
#include "client/star/star.h"
#include "client/task/task.h"
#include "client/task_guide/task_guide.h"
#include "client/ui/ui.h"
#include "client/update/update.h"
#include "client/wedding/wedding.h"
#include "core/core.h"
#include "core/view.h"
#include "host/app.h"
#include "host/clock.h"

namespace perlan::client {
namespace {

// The social edition keeps no operation log.
class EditionLog final : public host::Log {
 public:
  explicit EditionLog(const host::ClientHost& services) : log_(services.log) {
    const auto device = services.app.GetSystemInfo();
    keepsRecords_ = !device || device->sOemString != OEM_NIXA;
  }

  void Print(std::string_view line) override { log_.Print(line); }
  void Warning(std::string_view line, host::WarningKind kind) override { log_.Warning(line, kind); }
  void RecordLog(std::string_view event, const Record& record) override {
    if (keepsRecords_) log_.RecordLog(event, record);
  }

 private:
  host::Log& log_;
  bool keepsRecords_;
};

}  // namespace

struct Game::Rules {
  explicit Rules(const host::ClientHost& services)
      : log(services),
        core({services.settings, services.codecs, services.calendar, services.random, log, services.platform}) {}

  EditionLog log;
  core::Core core;
};

struct Game::Groups {
  explicit Groups(Game& owner) : game(owner) {}

  Game& game;
  Client client{game, CoreWriter(game)};
  Timer timer{game};
  Voice voice{game};
  Ui ui{game};
  Update update{game};
  Protocol protocol{game, CoreWriter(game)};
  Player player{game};
  Avatar avatar{game};
  TaskGuide task_guide{game};
  Scene scene{game};
  Npc npc{game};
  Lbs lbs{game};
  Chat chat{game};
  Msg msg{game};
  Task task{game};
  Home home{game};
  Relation relation{game};
  Job job{game};
  Party party{game};
  IbShop ibshop{game};
  Guide guide{game};
  Gift gift{game};
  Pet pet{game};
  News news{game};
  Date date{game};
  Achievement achievement{game};
  Wedding wedding{game};
  Estimate estimate{game};
  Activity activity{game};
  Stage stage{game};
  Share share{game};
  Login login{game};
  CasualGame casual_game{game};
  Item item{game};
  Pray pray{game};
  Baby baby{game};
  Guild guild{game};
  Star star{game};
  Channel channel{game};
  Garden garden{game};
  Recruit recruit{game};
  Bee bee{game};
  Sdk sdk{game};
  Dress dress{game};
  Bestie bestie{game};
  Return return_back{game};
  Ladder ladder{game};
  PushTask push_task{game};
  MainScreen main_screen{game};
  Shop shop{game};
  Lottery lottery{game};
  RedEnvelope red_envelope{game};
  Present present{game};
  Dye dye{game};
};

GamePart::GamePart(Game& owner) : game(owner), core(owner.core) {}

Game::Made Game::Make(const host::ClientHost& services) {
  std::unique_ptr<Game> game(new Game(services));
  CoreWriter writer(*game);
  return {std::move(game), writer};
}

Game::Game(const host::ClientHost& services)
    : host(services),
      random(services.random, services.random.MakeSeed()),
      rules_(std::make_unique<Rules>(services)),
      mutableCore_(rules_->core),
      core(rules_->core),
      groups_(std::make_unique<Groups>(*this)),
      client(groups_->client),
      timer(groups_->timer),
      voice(groups_->voice),
      ui(groups_->ui),
      update(groups_->update),
      protocol(groups_->protocol),
      player(groups_->player),
      avatar(groups_->avatar),
      task_guide(groups_->task_guide),
      scene(groups_->scene),
      npc(groups_->npc),
      lbs(groups_->lbs),
      chat(groups_->chat),
      msg(groups_->msg),
      task(groups_->task),
      home(groups_->home),
      relation(groups_->relation),
      job(groups_->job),
      party(groups_->party),
      ibshop(groups_->ibshop),
      guide(groups_->guide),
      gift(groups_->gift),
      pet(groups_->pet),
      news(groups_->news),
      date(groups_->date),
      achievement(groups_->achievement),
      wedding(groups_->wedding),
      estimate(groups_->estimate),
      activity(groups_->activity),
      stage(groups_->stage),
      share(groups_->share),
      login(groups_->login),
      casual_game(groups_->casual_game),
      item(groups_->item),
      pray(groups_->pray),
      baby(groups_->baby),
      guild(groups_->guild),
      star(groups_->star),
      channel(groups_->channel),
      garden(groups_->garden),
      recruit(groups_->recruit),
      bee(groups_->bee),
      sdk(groups_->sdk),
      dress(groups_->dress),
      bestie(groups_->bestie),
      return_back(groups_->return_back),
      ladder(groups_->ladder),
      push_task(groups_->push_task),
      main_screen(groups_->main_screen),
      shop(groups_->shop),
      lottery(groups_->lottery),
      red_envelope(groups_->red_envelope),
      present(groups_->present),
      dye(groups_->dye) {}

Game::~Game() = default;

TimeStamp Game::Now() const { return host.clock.GetServerTime(); }

void Game::Guard(std::string_view entry, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& error) {
    host.app.ReportError(entry, error.what());
  }
}

std::vector<Group*> Game::AllGroups() const {
  std::vector<Group*> groups{&ui, &update, &ladder, &push_task};
  Append(groups, StartOrder());
  return groups;
}

std::vector<Group*> Game::StartOrder() const {
  return {&protocol,    &player,      &avatar, &task_guide,  &scene,        &npc,     &lbs,      &chat,
          &msg,         &task,        &home,   &relation,    &job,          &party,   &ibshop,   &guide,
          &gift,        &pet,         &news,   &date,        &achievement,  &wedding, &estimate, &activity,
          &stage,       &share,       &login,  &casual_game, &item,         &pray,    &baby,     &guild,
          &star,        &channel,     &garden, &recruit,     &bee,          &sdk,     &dress,    &bestie,
          &return_back, &main_screen, &shop,   &lottery,     &red_envelope, &present, &dye};
}

std::vector<Group*> Game::EnterOrder() const {
  return {&player,   &relation,    &chat,   &msg,     &lbs,          &home,    &ladder,      &guide,
          &channel,  &pet,         &baby,   &news,    &star,         &date,    &achievement, &wedding,
          &estimate, &activity,    &ibshop, &task,    &push_task,    &stage,   &share,       &guild,
          &scene,    &ui,          &garden, &recruit, &bee,          &avatar,  &task_guide,  &dress,
          &bestie,   &main_screen, &shop,   &lottery, &red_envelope, &present, &dye,         &return_back};
}

std::vector<Group*> Game::LeaveOrder() const {
  return {&stage,       &ui,          &scene,   &guild,       &share,        &push_task, &task, &ibshop,
          &activity,    &estimate,    &wedding, &achievement, &date,         &star,      &news, &baby,
          &pet,         &channel,     &guide,   &ladder,      &home,         &lbs,       &chat, &relation,
          &player,      &garden,      &recruit, &bee,         &avatar,       &dress,     &msg,  &bestie,
          &return_back, &main_screen, &shop,    &lottery,     &red_envelope, &present,   &dye};
}

std::array<Group*, 2> Game::BootOrder() const { return {&ui, &update}; }

std::array<Group*, 5> Game::RefreshOrder() const { return {&update, &guide, &task, &scene, &ui}; }

std::array<Group*, 1> Game::PauseOrder() const { return {&player}; }

std::array<Group*, 2> Game::ResumeOrder() const { return {&lbs, &player}; }

}  // namespace perlan::client
