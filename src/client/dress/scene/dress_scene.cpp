// The stage of the dress contest: the host, on contest days, who takes entries and leads to the vote, and the leading
// contestants on up to ten stands, crowned, each with a bubble that offers the player's profile.
#include "client/avatar/windows.h"
#include "client/dress/dress.h"
#include "client/dress/ui/screens.h"
#include "client/dress/windows.h"
#include "client/lbs/windows.h"
#include "client/main_screen/windows.h"
#include "client/scene/script.h"
#include "common/time.h"
#include "core/dress/dress.h"

namespace perlan::client {
namespace {

constexpr int STANDS = 10;
constexpr Number CROWN_RISE = 0.45;
constexpr std::array<std::string_view, 4> CONTESTANT_LINES{{
    "谢谢你喜欢我这身搭配！",
    "感谢大家一直以来的支持！",
    "谢谢你投给我的每一票！",
    "喜欢我的搭配就为我投上一票吧！",
}};

class DressScene final : public SceneClass {
 public:
  using SceneClass::SceneClass;

  // The host's row joins the setting only if the contest is open at this moment. ShowHost looks
  // for that row and leaves him out without it.
  void OnSpecialize(SceneSetting& setting) override {
    if (!core::Dress::InDressRange(game.Now())) return;
    if (const DressHost* host = game.Get<Dress>().GetNpcInfo()) setting.npc.push_back(host->row);
  }

  void OnEnter() override {
    drawn_ = false;
    DressHost* host = game.Get<Dress>().GetNpcInfo();
    if (host) host->npc = scene.GetNpc(host->row.npcid);
    // GetDressInfo renews an old record but doesn't ask for a missing one, so the first request is
    // sent here, without the waiting screen and without loading the scene again.
    if (!game.Get<Dress>().GetDressInfo()) game.Get<Dress>().QueryDressInfo(false);
    stands_.clear();
    const SceneSetting* setting = scene.GetCurrentSetting();
    if (!setting) return;
    // Numbers without a position are skipped and the stands close up: with positions 1, 2 and 4
    // there are three stands, and the third contestant stands at position 4.
    for (int n = 1; n <= STANDS; ++n) {
      if (const ScenePosition* place = Find(setting->member_position, n))
        stands_.push_back(Stand{.place = *place, .painter = ScenePaintNpc(game)});
    }
  }

  void OnLeave() override {
    // The host's entry outlives the scene, so the figure must be let go here or it would be held
    // after the scene is left.
    if (DressHost* host = game.Get<Dress>().GetNpcInfo()) host->npc.reset();
  }

  void OnRefresh() override {
    // Called for its side effect, the refresh of an old record; the drawing below reads the record
    // by itself.
    game.Get<Dress>().GetDressInfo();
    Draw(false);
    ShowHost();
  }

  void MemberShow() override { Draw(true); }

  void HideAllNpc() override {
    for (Stand& stand : stands_) HideStand(stand);
  }

  // Only marks the stands as not drawn; the next OnRefresh puts the figures back.
  void ShowAllNpc() override { drawn_ = false; }

  // The host answers only while the contest is open. A stand must have an account to match, so one
  // without a contestant never opens a dialog.
  bool OnNpcChatTouched(SceneId figure) override {
    const DressHost* host = game.Get<Dress>().GetNpcInfo();
    if (host && host->npc && host->npc->figure() == figure && core::Dress::InDressRange(game.Now())) {
      TalkToHost(*host->npc);
      return true;
    }
    const Stand* stand = FindIf(stands_, [&](const Stand& s) { return s.account && s.painter.IsSameNpc(figure); });
    if (!stand) return false;
    TalkToContestant(*stand);
    return true;
  }

 private:
  struct Stand {
    ScenePosition place;
    ScenePaintNpc painter;
    std::optional<std::string> account;
    std::string name;
    int rank = 0;
    std::optional<SceneId> crown;
  };

  int FigureLayer() const { return stands_.empty() ? 0 : stands_.front().place.layer; }

  void HideStand(Stand& stand) {
    stand.painter.Hide();
    // The crown's id is cleared as it is handed over, so hiding a stand twice doesn't delete the
    // same image again.
    if (stand.crown) stage.DelImage(*std::exchange(stand.crown, std::nullopt));
  }

  // Without redraw it does nothing once the stands are drawn, which keeps the repeated OnRefresh
  // cheap. With redraw it hides and rebuilds them from the cached record.
  void Draw(bool redraw) {
    if (drawn_ && !redraw) return;
    for (Stand& stand : stands_) {
      HideStand(stand);
      if (!redraw) stand.account.reset();
    }
    const CachedDressInfo* info = game.Get<Dress>().PeekDressInfo();
    // Leaves drawn_ false, so each refresh tries again until the record has arrived.
    if (!info) return;
    drawn_ = true;
    for (int i = 0; i < Count(stands_); ++i) {
      Stand& stand = stands_[i];
      if (i >= Count(info->rank)) {
        stand.account.reset();
        continue;
      }
      const core::DressContestant& entry = info->rank[i];
      ScenePosition place = stand.place;
      // The figures share the layer of the first stand, whatever layer their own position names.
      place.layer = FigureLayer();
      const SceneId figure = stand.painter.Show(core.Get<core::Me>().GetPlayerSex(), entry.wearing, place);
      const core::BubbleAnchor& talk = core::NPC_DEFALUT_TALKPOS[core::PLAYER_FEMALE];
      // A flipped figure faces the other way, so its bubble takes the mirrored offset, flip_x with
      // its sign turned, to stay on the side of the face.
      stage.SetNpcStatus(figure, {place.flip ? -talk.flip_x : talk.x, talk.y}, BUBBLE_TALK);
      stage.SetCaption(figure, {Text("stand/", i + 1), entry.name.empty() ? entry.account : entry.name});
      stand.account = entry.account;
      stand.name = entry.name.empty() ? entry.account : entry.name;
      stand.rank = entry.rank.value_or(0);
      stand.crown = stage.AddImage(Text("image/ui/player/crown_", i + 1), {place.layer, place.x, place.y + CROWN_RISE});
    }
  }

  // The host follows the day once his row is in the scene.
  void ShowHost() {
    const DressHost* host = game.Get<Dress>().GetNpcInfo();
    if (!host || !host->npc) return;
    const SceneSetting* setting = scene.GetCurrentSetting();
    if (!setting || !FindBy(setting->npc, &NpcRow::npcid, host->row.npcid)) return;
    const bool open = core::Dress::InDressRange(game.Now());
    // Nothing to do when the state is unchanged and a figure exists. The figure is tested as well
    // because hostShown_ can still be true from before, while a host fetched anew has no figure
    // yet.
    if (open == hostShown_ && host->npc->figure()) return;
    hostShown_ = open;
    if (!open) return host->npc->Hide();
    scene.SetLayerNpc(host->npc->Show(host->row), host->row.npcid);
    host->npc->SetBubble(BUBBLE_TALK);
  }

  void TalkToHost(NpcObject& host) {
    const CachedDressInfo* info = game.Get<Dress>().PeekDressInfo();
    // Without a record the price is worked out as for a player who has never changed an entry.
    const core::DressChangePrice price = core::Dress::GetChangeDressMoney(
        game.Now(), info ? info->change_time : std::nullopt, info ? info->change_count : 0);
    DialogMenuRow enter{.label = "我要参赛", .select = Keep([this] { return Enter(); })};
    // A price turns the entry row into a change row with its currency and amount; with no cost the
    // plain label stays. The action is the same in each case, so it is carried over from the first
    // row.
    if (price.cost.cost_money1 > 0) {
      enter = {.label = "更换搭配",
               .select = enter.select,
               .icon = CHAT_MONEY1_URL,
               .iconText = Text(price.cost.cost_money1)};
    } else if (price.cost.cost_money2 > 0) {
      enter = {.label = "更换搭配",
               .select = enter.select,
               .icon = CHAT_MONEY2_URL,
               .iconText = Text(price.cost.cost_money2)};
    }
    scene.Dialog(
        host, {.message = Text("欢迎参加本届搭配赛！本周主题是“", game.Get<Dress>().GetTheme(),
                               "”，本届的“最美女神”本周日揭晓！"),
               .rows = {enter, {.label = "我要评比", .select = Keep([this] { return Vote(); })}, CancelRow("取消")}});
  }

  AfterRow Enter() {
    // No outfit is passed because none is chosen yet, so only the pause and the money are checked
    // before the wardrobe opens.
    if (!game.Get<Dress>().CheckChangeDress()) return AfterRow::Close;
    game.Get<Ui>().OpenWindow(UI_SUIT_AVATAR,
                              {.tbWearing = core.Get<core::Me>().GetWearing(), .nSelectedPos = SUIT_POS_DRESS_CONTEST});
    return AfterRow::Close;
  }

  AfterRow Vote() {
    const CachedDressInfo* info = game.Get<Dress>().PeekDressInfo();
    // The limit itself is still refused: if the daily maximum were 10, then 12 contestants would
    // be too few and 13 enough.
    if (!info || info->join_count <= core::DRESS_VOTE_DAILY_MAX_COUNT + 2) {
      game.Get<Ui>().Notice("提示", "当前参赛人数过少，请稍后再试！");
    } else {
      game.Get<Ui>().OpenWindow(UI_DRESS_VOTE);
    }
    return AfterRow::Close;
  }

  void TalkToContestant(const Stand& stand) {
    // The stand must have an account, as OnNpcChatTouched makes sure. It is copied because the
    // menu row may be chosen after a redraw has given the stand to someone else.
    const std::string account = *stand.account;
    const std::string_view line = CONTESTANT_LINES[game.random.Random(Count(CONTESTANT_LINES)) - 1];
    scene.Dialog(stand.painter.figure(), stand.name, stand.rank,
                 {.message = std::string(line),
                  .rows = {{.label = "个人资料", .select = Keep([this, account] { return Profile(account); })},
                           CancelRow("离开")}});
  }

  AfterRow Profile(const std::string& account) {
    if (account == core.Get<core::Me>().GetAccount()) {
      game.Get<Ui>().OpenWindow(UI_ATTRIBUTE);
    } else {
      game.Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = account});
    }
    return AfterRow::Close;
  }

  // In ranking order: the stand at index 0 takes the first contestant of the record.
  std::vector<Stand> stands_;
  bool drawn_ = false;
  bool hostShown_ = false;
};

}  // namespace

void RegisterDressScene(Game& game) { game.Get<Scene>().AddClass<DressScene>("dress"); }

}  // namespace perlan::client
