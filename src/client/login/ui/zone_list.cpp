// The zone list: the last zone, a page of recommended zones, and a page for every ten zone numbers.
#include "client/login/login.h"
#include "client/login/ui/screens.h"
#include "client/login/windows.h"
#include "client/runtime/client.h"
#include "client/ui/cells.h"
#include "client/ui/screen.h"
#include "host/app.h"
#include "host/config.h"

namespace perlan::client {
namespace {

constexpr int ZONE_BUTTONS = 10;
constexpr int SPLIT_LINES = 4;
constexpr size_t PAGE_SIZE = 4;
constexpr int TAG_LINE = 1;
constexpr int TAG_NAME = 2;
constexpr int TAG_BUTTON = 3;

struct ZoneGroup {
  std::string Name;
  int Index = 0;  // the first zone of the page; 0 for the recommended page
};

class ZoneList final : public Window {
 public:
  using Window::Window;

  void OnOpen(const ZoneListArgs& args) {
    CallbackFunc = args.fnCallback;
    CloseOn("BtnClose");
    for (int i = 1; i <= ZONE_BUTTONS; ++i) OnClick(Text("BtnZone", i), [this, i] { PickZone(i); });
    groups_.OnCellButton([this](int index, int) { ShowGroup(index + 1); });
    Fetch();
  }

 private:
  void Fetch() {
    if (!game.Get<Ui>().WindowVisible(UI_WAITING)) game.Get<Ui>().ShowWaiting();
    const auto answered = Keep([this](const HttpAnswer& answer) { OnZoneList(answer); });
    game.Get<Client>().RequestGet(game.host.config.server.zone_server_url, answered, {.owner = UI_MAINMENU.name});
  }

  void OnZoneList(const HttpAnswer& answer) {
    game.Get<Ui>().CloseWaiting();
    if (!IsOpen()) return;
    if (!answer.ok()) {
      return game.Get<Ui>().Ask("获取服务器列表", Text("网络错误，请稍后重试。错误码：", answer.status),
                                {"重试", "退出"}, Keep([this](int button) {
                                  if (button == 1) Fetch();
                                  if (button == 2) game.host.app.ForceQuit();
                                }));
    }
    AllZoneList = ReadZoneList(game.Get<Client>().ParseJson(answer.body));
    ShowLastZone();
    BuildRecommended();
    BuildGroups();
    ShowGroup(1);
  }

  const ZoneInfo* FindZone(int number) const {
    const auto found = std::find_if(AllZoneList.rbegin(), AllZoneList.rend(),
                                    [&](const ZoneInfo& zone) { return !zone.unnumbered && zone.zone == number; });
    return found == AllZoneList.rend() ? nullptr : &*found;
  }

  std::vector<const ZoneInfo*> LastZones() const {
    std::vector<const ZoneInfo*> zones;
    for (const int number : game.Get<Client>().GetLastLoginZoneList()) {
      if (const ZoneInfo* zone = FindZone(number)) zones.push_back(zone);
    }
    return zones;
  }

  void ShowLastZone() {
    const auto line = Bind<Label>("TxtLastZone");
    const std::vector<const ZoneInfo*> last = LastZones();
    if (last.empty()) {
      line.SetTxt("------   ---");
      line.SetColor(ZoneStatusColor(ZONE_STATUS_UNOPENED));
      return;
    }
    line.SetTxt(Text(ZoneTitle(*last.front()), "   ", ZoneStatusText(last.front()->status)));
    line.SetColor(ZoneStatusColor(last.front()->status));
  }

  void BuildRecommended() {
    std::vector<const ZoneInfo*> crowded, maintained, unopened;
    RecommendZoneList.clear();
    for (auto zone = AllZoneList.rbegin(); zone != AllZoneList.rend(); ++zone) {
      if (IsRecommended(*zone)) {
        RecommendZoneList.push_back(&*zone);
        if (RecommendZoneList.size() == PAGE_SIZE) break;
      } else if (zone->status == ZONE_STATUS_CROWDED && crowded.size() < PAGE_SIZE) {
        crowded.push_back(&*zone);
      } else if (zone->status == ZONE_STATUS_MAINTENANCE && maintained.size() < PAGE_SIZE) {
        maintained.push_back(&*zone);
      } else if (unopened.size() < PAGE_SIZE) {
        unopened.push_back(&*zone);
      }
    }
    for (const auto* fillers : {&crowded, &maintained, &unopened}) {
      for (const ZoneInfo* zone : *fillers) {
        if (RecommendZoneList.size() < PAGE_SIZE) RecommendZoneList.push_back(zone);
      }
    }
    for (const ZoneInfo* zone : LastZones()) {
      if (!Contains(RecommendZoneList, zone)) RecommendZoneList.push_back(zone);
    }
  }

  void BuildGroups() {
    ZoneGroupList.clear();
    const int highest = AllZoneList.empty() ? 0 : AllZoneList.back().zone;
    for (int first = 1; first <= highest; first += ZONE_BUTTONS)
      ZoneGroupList.insert(ZoneGroupList.begin(), {Text(first, "--", first + ZONE_BUTTONS - 1, "区"), first});
    ZoneGroupList.insert(ZoneGroupList.begin(), {"推荐", 0});
  }

  void ShowGroup(int position) {
    CurrentZoneGroup = position;
    groups_.Fill(Count(ZoneGroupList), [this](const Cell& cell, int i) { DrawGroup(cell, i); });
    FillZones();
  }

  void DrawGroup(const Cell& cell, int i) const {
    cell.SetImageObj(TAG_LINE, "image/ui/login/server_divide_line");
    cell.SetTextObj(TAG_NAME, ZoneGroupList[i].Name);
    if (i + 1 == CurrentZoneGroup) {
      cell.SetImageObj(TAG_BUTTON, "image/ui/login/login_sl_9sprite");
    } else {
      cell.SetBtnObj(TAG_BUTTON, WithHighlight("image/ui/common/btn_size_4_9sprite"));
    }
  }

  void ShowZone(int button, const ZoneInfo& zone) {
    const auto name = Bind<Label>("TxtZone", button);
    const auto status = Bind<Label>("TxtZoneStatus", button);
    name.SetTxt(ZoneTitle(zone));
    status.SetTxt(ZoneStatusText(zone.status));
    name.SetColor(ZoneStatusColor(zone.status));
    status.SetColor(ZoneStatusColor(zone.status));
    Show(Text("BtnZone", button));
    CurrentZoneList.push_back(zone);
  }

  void FillZones() {
    const ZoneGroup& group = ZoneGroupList[CurrentZoneGroup - 1];
    SetTxt("TxtZoneTitle", group.Name);
    CurrentZoneList.clear();
    for (int i = 1; i <= ZONE_BUTTONS; ++i) {
      Bind<Button>("BtnZone", i).SetEnabled(true);
      Hide(Text("BtnZone", i));
    }
    for (int i = 1; i <= SPLIT_LINES; ++i) Show(Text("ImgSplitLine", i));
    if (group.Index == 0) {
      for (const ZoneInfo* zone : RecommendZoneList) ShowZone(Count(CurrentZoneList) + 1, *zone);
      return;
    }
    const int highest = AllZoneList.back().zone;
    for (int button = 1; button <= ZONE_BUTTONS; ++button) {
      const int number = group.Index + button - 1;
      if (const ZoneInfo* zone = FindZone(number)) {
        ShowZone(button, *zone);
        if (number == highest) return;
        continue;
      }
      const char* color = ZoneStatusColor(ZONE_STATUS_UNOPENED);
      Bind<Label>("TxtZone", button).SetTxt(Text(number, "区 ----"));
      Bind<Label>("TxtZone", button).SetColor(color);
      Bind<Label>("TxtZoneStatus", button).SetTxt(ZoneStatusText(ZONE_STATUS_UNOPENED));
      Bind<Label>("TxtZoneStatus", button).SetColor(color);
      Show(Text("BtnZone", button));
      Bind<Button>("BtnZone", button).SetEnabled(false);
      CurrentZoneList.emplace_back();
    }
  }

  void PickZone(int button) {
    const std::optional<ZoneInfo>* picked = Nth(CurrentZoneList, button);
    if (!picked || !*picked) return;
    const ZoneInfo zone = **picked;
    if (zone.status == ZONE_STATUS_UNOPENED) {
      game.Get<Ui>().OpenWindow(UI_NOOPEN_MSG, {zone.zone, zone.name, zone.open_time});
      return;
    }
    const auto callback = CallbackFunc;
    Close();
    if (callback) callback(zone);
  }

  std::function<void(const ZoneInfo&)> CallbackFunc;
  std::vector<ZoneInfo> AllZoneList;
  std::vector<const ZoneInfo*> RecommendZoneList;
  std::vector<ZoneGroup> ZoneGroupList;
  int CurrentZoneGroup = 1;
  std::vector<std::optional<ZoneInfo>> CurrentZoneList;
  Table groups_ = Bind<Table>("TbvZoneGroup");
};

}  // namespace

void RegisterZoneList(Ui& ui) { ui.AddClass<ZoneList>(UI_ZONELIST); }

}  // namespace perlan::client
