/*
 * Ties the data update to the rest of the client and decides when the starter edition must be
 * upgraded. Register hooks up the windows and callbacks, and Init then opens the updating screen
 * and hands control to Flow, which does the work step by step. Both share `WaitStatus`: Flow
 * writes it, the screen reads it, and while it is set no upgrade is offered or begun. The forced
 * upgrade goes through a prompt and a request to the host, the voluntary one through a download in
 * the background.
 */
#include "client/update/update.h"

#include "client/game.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/ui/ui.h"
#include "client/update/flow.h"
#include "client/update/ui/screens.h"
#include "client/update/windows.h"
#include "core/me/me.h"
#include "core/player/attributes.h"
#include "core/star/constants.h"
#include "core/star/record.h"
#include "core/view.h"
#include "host/config.h"

namespace perlan::client {
namespace {

// One condition is enough: a star at the marriage favour level, the player level or the rank.
// Level 14 with rank 6 has outgrown the starter edition.
bool HasOutgrownStarter(const core::Me& me) {
  for (const auto& [id, star] : me.GetStarStatus()) {
    if (star.nFavorLevel >= core::STAR_MARRY_FAVOR_LEVEL) return true;
  }
  const core::BaseAttrib& base = me.GetBaseAttrib();
  return base.nLevel >= Update::UPGRADE_LEVEL || base.nRank >= Update::UPGRADE_RANK;
}

}  // namespace

Update::Update(Game& owner, StartupEntry start) : Group(owner), flow_(std::make_unique<Flow>(owner, start)) {}

// Defined here because the header only declares Flow, and destroying the `unique_ptr` needs the
// complete type.
Update::~Update() = default;

void Update::Register() {
  game.Get<Ui>().SetUpgrade([this] { UpgradeByHand(); });
  game.Get<Client>().entries.SetOnUnzipCallback(
      [this](std::string_view path, int status) { OnUnzipCallback(path, status); });
  RegisterUpdating(game.Get<Ui>());
  RegisterUpgradeConfirm(game.Get<Ui>());
}

// Status and app version are set before the window opens, since it reads both on opening. Flow
// also needs the version to choose its way of unpacking.
void Update::Init() {
  WaitStatus = STATUS_INITIALIZE;
  appVersion_ = game.host.app.GetAppVersion();
  Ensure(!appVersion_.empty(), "the host gives no app version");
  game.Get<Ui>().OpenWindow(UI_UPDATING);
  game.Get<Ui>().CloseWaiting();
  flow_->checkZip();
}

void Update::OnUnzipCallback(std::string_view path, int status) { flow_->OnUnzipCallback(path, status); }

std::string Update::GetVersionString() const { return Text(appVersion_, "-", flow_->packageVersion()); }

UpdateProgress Update::GetDownloadProgress() const { return flow_->downloaded(); }

UpdateProgress Update::GetUnCompressProgress() const { return flow_->unpacked(); }

UpdateProgress Update::GetReplaceProgress() const { return flow_->replaced(); }

bool Update::Pending() const { return game.host.config.pending; }

void Update::Refresh() {
  if (!WaitStatus && game.Get<Player>().IsInGame()) CheckUpgrade();
}

bool Update::CheckUpgrade() {
  if (ShowUpgrade || !game.host.app.GetDataVersion().bStarterEdition || !HasOutgrownStarter(core.Get<core::Me>()))
    return false;
  // Set before the prompt opens and not reset in this class, so later refreshes don't open it
  // again.
  ShowUpgrade = true;
  game.Get<Ui>().OpenWindow(UI_UPGRADE_CONFIRM, {.fnCallback = [this] {
                              // The restart would take the queued actions with it.
                              game.Get<Client>().DoSync();
                              game.host.app.RequireUpgrade();
                            }});
  return true;
}

void Update::UpgradeByHand() {
  // The status is set as soon as the list is requested and stays set after the download, so
  // pressing again does nothing. After an error it is cleared, and a new try is possible.
  if (game.Get<Client>().IsStarterEdition() && !WaitStatus) flow_->FetchUpgrade();
}

}  // namespace perlan::client
