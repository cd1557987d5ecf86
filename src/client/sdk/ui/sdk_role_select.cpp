// The roles played on this device with own accounts, to log in with one of them at a tap.
#include "client/login/ui/role_rows.h"
#include "client/sdk/sdk.h"
#include "client/sdk/ui/screens.h"
#include "client/sdk/windows.h"
#include "client/ui/screen.h"

namespace perlan::client {
namespace {

// The window works on its own sorted copy of the Sdk's roles, and the table's callbacks refer to
// them by index. Deleting and logging in go back to the Sdk for the user's record, found by the
// role's login_account.
class SdkRoleSelect final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    SelectIndex.reset();
    portraits_.Clear();
    table_.OnTouch([this](int index) { Select(index); });
    table_.OnCellButton([this](int index, int tag) {
      // The row is selected before its button acts, so the highlight shows which role a question
      // or login is about.
      Select(index);
      if (tag == ORDER_DELETE) AskToDelete(index);
      if (tag == ORDER_SELECT) LoginWith(index);
    });
    OnClick("BtnLogin", [this] {
      Close();
      game.Get<Ui>().OpenWindow(UI_SDKLOGIN);
    });
    GetRoleList();
  }

  // Runs at opening and again after a deletion. Once no role is left, the window gives way to the
  // login screen.
  void GetRoleList() {
    roles_ = game.Get<Sdk>().GetRoleList();
    // Roles that compare as equal keep the order in which the Sdk listed them.
    std::ranges::stable_sort(
        roles_, [](const SdkRoleRecord& a, const SdkRoleRecord& b) { return NewerFirst(a.last_login, b.last_login); });
    if (roles_.empty()) {
      Close();
      game.Get<Ui>().OpenWindow(UI_SDKLOGIN);
      return;
    }
    // The drawer reads roles_ and SelectIndex when it runs, so an index must match the list of the
    // latest fill. With nothing selected, the comparison is false for every row.
    table_.Fill(Count(roles_), [this](const Cell& cell, int i) {
      const SdkRoleRecord& role = roles_[i];
      DrawRoleRow(game, cell,
                  {role.zone, role.account, role.zone_name, role.rank, role.level, role.frame, role.name, role.sex,
                   role.portrait},
                  SelectIndex == i, portraits_, true);
    });
  }

 private:
  void Select(int index) {
    SelectIndex = index;
    // The highlight is decided while a cell is drawn, so the rows must be drawn again to move it.
    table_.ReloadData();
  }

  void AskToDelete(int index) {
    // A copy, because roles_ may be filled anew before the player answers, which would leave a
    // reference dangling.
    const SdkRoleRecord role = roles_.at(index);
    game.Get<Ui>().Confirm("温馨提示", Text("你确定删除“", role.name, "”的账号信息吗？"), Keep([this, role] {
                             // The user is read at the answer, not at the question, so changes
                             // made in between are not overwritten. If it is gone, there is
                             // nothing to delete.
                             std::optional<SdkUserRecord> user = game.Get<Sdk>().GetUserInfo(role.login_account);
                             if (!user) return;
                             // Zone and account together name a role: deleting the one in zone 1
                             // keeps the same account's role in zone 2.
                             std::erase_if(user->list, [&](const SdkRoleRecord& kept) {
                               return kept.zone == role.zone && kept.account == role.account;
                             });
                             game.Get<Sdk>().SaveUserList(*user);
                             // The deletion stands even if the window was closed meanwhile; only
                             // the redraw is skipped.
                             if (IsOpen()) GetRoleList();
                           }));
  }

  void LoginWith(int index) {
    const SdkRoleRecord& role = roles_.at(index);
    // A role record holds no password, so it comes from the user; an unknown user gives an empty
    // one.
    const std::optional<SdkUserRecord> user = game.Get<Sdk>().GetUserInfo(role.login_account);
    game.Get<Sdk>().Login(role.login_account, user ? user->password : "", LOGIN_TYPE_ROLE_SELECT, role.zone);
  }

  std::vector<SdkRoleRecord> roles_;
  std::optional<int> SelectIndex;
  Table table_ = Bind<Table>("TbvMemberList");
  // Must stay below table_: members are initialised in the order of declaration, and this one is
  // built from the table.
  Portraits portraits_{*this, table_};
};

}  // namespace

void RegisterSdkRoleSelect(Ui& ui) { ui.AddClass<SdkRoleSelect>(UI_SDKROLESELECT); }

}  // namespace perlan::client
