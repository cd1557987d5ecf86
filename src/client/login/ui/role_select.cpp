// The roles of the social edition that are bound to a maker account, to log in with one of them.
#include "client/login/ui/role_rows.h"
#include "client/login/ui/screens.h"
#include "client/login/windows.h"
#include "client/ui/screen.h"
#include "core/view.h"
#include "host/config.h"

namespace perlan::client {
namespace {

struct BoundRole {
  RoleRow row;
  BindRecord record;
  std::string password;
};

class RoleSelect final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    SelectIndex.reset();
    portraits_.Clear();
    RoleList.clear();
    for (const auto& [zone, roles] : game.Get<Ui>().GetBrivaneBindInfo()) {
      for (const auto& [account, record] : roles) {
        const std::string password = core.codecs.Base64Decode(record.sign.value_or("")).value_or("");
        RoleList.push_back({RowOf(record), record, password});
      }
    }
    std::ranges::stable_sort(RoleList, [](const BoundRole& a, const BoundRole& b) {
      return NewerFirst(a.record.last_login, b.record.last_login);
    });
    table_.OnTouch([this](int index) { Select(index); });
    table_.OnCellButton([this](int index, int tag) {
      if (tag == ORDER_SELECT) return Confirm(index);
      Select(index);
    });
    table_.Fill(Count(RoleList), [this](const Cell& cell, int i) {
      DrawRoleRow(game, cell, RoleList[i].row, SelectIndex == i, portraits_, false);
    });
    if (!RoleList.empty()) return;
    game.Get<Ui>().Notice("提示",
                          Text("我们发现您的角色异常，请添加我们的客服qq：", game.host.config.edition.support_contact,
                               "，为您后续处理。"),
                          Keep([this] {
                            Close();
                            game.Get<Ui>().OpenWindow(UI_LOGIN_NIXA);
                          }));
  }

 private:
  static RoleRow RowOf(const BindRecord& record) {
    return {.zone = record.zone,
            .account = record.account,
            .zone_name = record.zone_name.value_or(""),
            .rank = record.rank.value_or(1),
            .level = record.level.value_or(1),
            .frame = record.frame,
            .name = record.name.value_or(""),
            .sex = record.sex.value_or(core::PLAYER_FEMALE),
            .portrait = record.portrait};
  }

  void Select(int index) {
    SelectIndex = index;
    table_.ReloadData();
  }

  void Confirm(int index) {
    const BoundRole* role = Nth(RoleList, index + 1);
    if (!role) return;
    const BindRecord& record = role->record;
    const std::string user = record.phone && !record.phone->empty() ? *record.phone : record.makeraccount.value_or("");
    if (user.empty()) return;
    Close();
    game.Get<Ui>().OpenWindow(UI_LOGIN_NIXA, {user, role->password, record.oem, record.zone});
  }

  std::vector<BoundRole> RoleList;
  std::optional<int> SelectIndex;
  Table table_ = Bind<Table>("TbvMemberList");
  Portraits portraits_{*this, table_};
};

}  // namespace

void RegisterRoleSelect(Ui& ui) { ui.AddClass<RoleSelect>(UI_ROLE_SELECT); }

}  // namespace perlan::client
