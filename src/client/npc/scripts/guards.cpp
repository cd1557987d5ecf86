// The NPCs who guard places and sell things: the bartender, the bodyguard, the receptionist of a date spot, the party
// waitress, the shop assistant, the home seller and the designer.
#include "client/date/date.h"
#include "client/home/home.h"
#include "client/item/windows.h"
#include "client/npc/scripts/scripts.h"
#include "client/party/party.h"
#include "client/player/player.h"
#include "client/relation/windows.h"
#include "client/runtime/client.h"
#include "client/scene/script.h"
#include "client/shop/windows.h"
#include "core/date/date.h"
#include "core/date/protocol.h"
#include "core/date/record.h"
#include "core/date/settings.h"
#include "core/home/home.h"
#include "core/home/protocol.h"
#include "core/player/constants.h"
#include "core/player/player.h"
#include "core/shop/shop.h"
#include "core/star/star.h"

namespace perlan::client {
namespace {

// A rank without a settings row is shown as its number, so rank 9 would read "9".
std::string RankName(const core::View& core, int rank) {
  const core::RankSetting* row = core.Get<core::Player>().GetRankSetting(rank);
  return row ? row->name : Text(rank);
}

int PlayerRank(const core::View& core) { return core.Get<core::Me>().GetBaseAttrib().nRank; }

// The rank that the date spot of a scene asks of a guest who comes alone.
int SpotRank(const Game& game, std::string_view scene) {
  // A scene without a date spot, or a spot without settings, asks for rank 1.
  const std::optional<int> spot = game.Get<Date>().GetSceneSpot(scene);
  const core::SpotSetting* setting = spot ? game.core.Get<core::Date>().GetSpotSetting(*spot) : nullptr;
  return setting ? setting->req_rank : 1;
}

// A door keeper who lets in guests of a rank.
class DoorKeeper : public NpcClass {
 public:
  // The place is a scene name and serves twice: it decides the required rank and it is the scene
  // that gets loaded.
  DoorKeeper(Game& owner, std::string_view place) : NpcClass(owner), place_(place) {}

  Dialogue OnDialog() override {
    const int required = SpotRank(game, place_);
    // The ranks are read anew at each talk, and an equal rank is enough: with 5 required, rank 5
    // is welcomed and rank 4 refused.
    if (PlayerRank(core) < required) return {Refusal(RankName(core, required)), {CancelRow("再见")}};
    return {Welcome(),
            {{"进入", Keep([this] {
                // Keep holds the object until the row is done with, so place_ can still be read
                // when the guest chooses.
                game.Get<Scene>().LoadScene(place_);
                return AfterRow::Close;
              })},
             CancelRow("离开")}};
  }

 protected:
  virtual std::string Refusal(const std::string& rankName) const = 0;
  virtual std::string Welcome() const = 0;

  std::string place_;
};

class Bartender final : public DoorKeeper {
 public:
  explicit Bartender(Game& owner) : DoorKeeper(owner, "bj_mix_bar") {}

  // These lines also serve as the refusal in the dialogue, so each must make sense as a reason to
  // turn a guest away. A plain greeting added here could appear as a refusal.
  std::vector<std::string> GetNpcChatList() const override {
    const std::string rank = RankName(core, SpotRank(game, place_));
    return {Text("抱歉，本店只接待", rank, "以上的贵宾。"), Text("您的名望还不够，", rank, "以上的客人才能进去哦。"),
            Text("今晚只招待", rank, "及以上的名流，改天再来吧。")};
  }

 private:
  // The rank name passed in isn't needed, because the chat lines look up the same rank themselves.
  std::string Refusal(const std::string&) const override { return GetRandomChat(); }
  std::string Welcome() const override { return "欢迎光临夜色酒吧，里面请！"; }
};

class Bodyguard final : public DoorKeeper {
 public:
  explicit Bodyguard(Game& owner) : DoorKeeper(owner, "paris_restaurant_vefour") {}

 private:
  std::string Refusal(const std::string& rankName) const override {
    return Text("请不要在这里逗留，这里只对", rankName, "以上的名人开放。");
  }
  std::string Welcome() const override { return "很高兴再次为您服务，请进。"; }
};

class Receptionist final : public NpcClass {
 public:
  using NpcClass::NpcClass;

  Dialogue OnDialog() override {
    // Both fields are set again at each talk, before any row is built, because the rows and the
    // texts about friends read them later.
    nSpotId = game.Get<Date>().GetSceneSpot(game.Get<Scene>().GetCurrentScene());
    nSpotRank = SpotRank(game, game.Get<Scene>().GetCurrentScene());
    // This comes before the rank checks, so a date at another spot turns away even a guest of high
    // rank. In a scene without a spot nSpotId is empty, which differs from any date's spot, so a
    // current date is refused there too.
    if (const core::DateRecord* date = core.Get<core::Me>().GetCurrentDate(); date && date->nSpotId != nSpotId) {
      return {Elsewhere(*date), {CancelRow("离开")}};
    }
    if (PlayerRank(core) >= nSpotRank) return {"很高兴为您服务，请进。", {EnterRow(), CancelRow("取消")}};
    if (const core::DateHelper* helper = game.Get<Date>().GetHelperInfo()) {
      // A friend must stand above the spot's rank, while the guest alone only has to reach it. At
      // a spot of rank 5 a guest of rank 5 enters, a friend of rank 5 is too low and one of rank 6
      // is enough.
      if (helper->rank <= nSpotRank) return {TooLow(helper->name, helper->rank), {CancelRow("取消")}};
      return {Text("原来您是", helper->name, "的朋友，刚才失礼了，里面请。"), {EnterRow(), CancelRow("取消")}};
    }
    Dialogue refusal{Text("抱歉，这里只接待", RankName(core, nSpotRank), "以上的贵宾。")};
    // No friend can stand above the highest rank, so at such a spot the row for asking one is left
    // out.
    if (nSpotRank < core::PLAYER_RANK_MAX)
      refusal.rows.push_back({"我的朋友是...", Keep([this] { return AskFriend(); })});
    refusal.rows.push_back(CancelRow("取消"));
    return refusal;
  }

  std::optional<int> nSpotId;
  int nSpotRank = 1;

 private:
  // The star leads to its NPC row for the name, and the spot to its scene row for the city and
  // place. Whatever can't be found is left blank in the sentence.
  std::string Elsewhere(const core::DateRecord& date) const {
    const std::string_view scene = game.Get<Date>().GetSpotScene(date.nSpotId);
    const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(date.nStarId);
    const core::NpcSetting* npc = star ? core.Get<core::Npc>().GetNpcSetting(star->npcid) : nullptr;
    const SceneSetting* setting = game.Get<Scene>().GetSceneSetting(scene);
    return Text("您正在", setting ? setting->citydesc : "", "·", setting ? setting->scenedesc : "", "和",
                npc ? npc->name : "", "约会呢，可不能同时约两个人哦。");
  }

  // Names the rank after the spot's own, in line with the check that a friend must be above it: a
  // spot of rank 5 asks for rank 6.
  std::string TooLow(const std::string& name, int rank) const {
    return Text("您的朋友", name, "只是", RankName(core, rank), "，需要", RankName(core, nSpotRank + 1),
                "以上的名人担保才行。");
  }

  DialogMenuRow EnterRow() {
    return {"进入", Keep([this] {
              // Without a spot the row enters nothing but still closes the dialogue.
              if (nSpotId) game.Get<Date>().EnterSpot(*nSpotId);
              return AfterRow::CloseNoBubble;
            })};
  }

  AfterRow AskFriend() {
    const core::DateSeekHelpRecord& asked = core.Get<core::Me>().GetDateSeekHelpRecord(game.Now());
    // The count is checked when the row is chosen, not when the dialogue opens. With a limit of 3,
    // a guest who has asked twice may ask again; after three times a notice appears and the
    // dialogue stays open.
    if (asked.nSeekHelpNum >= core::DATE_SEEK_HELP_DAILY_MAX) {
      game.Get<Ui>().Notice(
          "提示", Text("今天求助好友的次数已达最大上限", core::DATE_SEEK_HELP_DAILY_MAX, "次，请明天再继续邀请。"));
      return AfterRow::Stay;
    }
    // The picker gets the spot's rank along with the spot, and spot 0 when the scene has none.
    game.Get<Date>().PickHelper(nSpotId.value_or(0), nNpcId, nSpotRank);
    return AfterRow::Close;
  }
};

class Waitress final : public NpcClass {
 public:
  using NpcClass::NpcClass;

  // With a single line, GetRandomChat in the dialogue below gives this same text.
  std::vector<std::string> GetNpcChatList() const override { return {"派对马上就要开始了，快进去吧！"}; }

  Dialogue OnDialog() override {
    const std::optional<int> party = game.Get<Party>().GetOrderedParty();
    if (!party) return {"明星朋友们时常会举办派对，不过要先让自己出名才能受到邀请哦。", {CancelRow("我会努力的！")}};
    const std::string_view scene = game.Get<Party>().GetPartyScene(*party);
    // An ordered party in another scene only gets directions; the row that begins it is offered in
    // the party's own scene.
    if (scene != game.Get<Scene>().GetCurrentScene()) {
      const SceneSetting* setting = game.Get<Scene>().GetSceneSetting(scene);
      return {Text("今天的派对在", setting ? setting->citydesc : "", "·", setting ? setting->scenedesc : "", "举行。"),
              {CancelRow("再见")}};
    }
    // Once a party is current the dialogue is empty, so the row that begins one isn't offered
    // again.
    if (core.Get<core::Me>().GetCurrentParty()) return {};
    return {GetRandomChat(),
            {{"进入派对", Keep([this] {
                game.host.scenes.OverlayFadeOut();
                game.Get<Party>().BeginParty();
                return AfterRow::CloseNoBubble;
              })},
             CancelRow("稍后再来")}};
  }
};

class ShopAssistant final : public NpcClass {
 public:
  using NpcClass::NpcClass;

  std::vector<std::string> GetNpcChatList() const override {
    // The couture shop has its own lines. OnDialog opens with one of them too, so they must suit
    // both idle chat and a greeting.
    if (game.Get<Scene>().GetCurrentScene() == "taiwan_shop") {
      return {"量身定制，只为最特别的你。", "每一针每一线都是手工缝制的哦。", "好的礼服要配合你的身形来裁剪。",
              "想要独一无二的礼服吗？", "定制需要一点耐心，但一定值得。"};
    }
    return {"新到的晚礼服，要不要试试？", "这条项链和你很配呢。", "这双鞋是本季的限量款哦。",
            "出席晚宴，总要有一身像样的行头。"};
  }

  Dialogue OnDialog() override {
    if (core.Get<core::Me>().GetPlayerSex() == core::PLAYER_MALE)
      return {"本店暂时只出售女士服装哦。", {CancelRow("再见")}};
    // Stays 1 when no shop belongs to this scene. The loop doesn't stop at a match, so of two
    // shops in one scene that ask for 4 and 6, in that order, 6 counts.
    int required = 1;
    for (const core::ShopInfo& shop : core.Get<core::Shop>().GetShopInfo()) {
      if (shop.scene == game.Get<Scene>().GetCurrentScene()) required = shop.req_rank;
    }
    // The second condition means that a shop asking for rank 1 or less refuses nobody, not even a
    // player whose rank is 0.
    if (PlayerRank(core) < required && required > 1) {
      return {Text("本店只接待", RankName(core, required), "以上的客人，等您更有名了再来吧。"), {CancelRow("再见")}};
    }
    // Worked out once and captured by the row, so the label and the window that opens agree even
    // if the scene changes in between.
    const bool couture = game.Get<Scene>().GetCurrentScene() == "taiwan_shop";
    return {GetRandomChat(),
            {{couture ? "高级定制" : "购物", Keep([this, couture] {
                if (couture) {
                  game.Get<Ui>().OpenWindow(UI_SHOP_ADVANCE);
                } else {
                  game.Get<Ui>().OpenWindow(UI_SHOP);
                }
                return AfterRow::Close;
              })},
             CancelRow("默默离开")}};
  }
};

class HomeSeller final : public NpcClass {
 public:
  using NpcClass::NpcClass;

  Dialogue OnDialog() override {
    const core::HomeSetting* home = nullptr;
    // The first home in list order whose scene is the current one is for sale here; rows without a
    // setting are skipped.
    for (const int id : core.Get<core::Home>().GetHomeList()) {
      const core::HomeSetting* setting = core.Get<core::Home>().GetHomeSetting(id);
      if (setting && setting->scene == game.Get<Scene>().GetCurrentScene()) {
        home = setting;
        break;
      }
    }
    // An empty dialogue when no home belongs to this scene.
    if (!home) return {};
    Dialogue dialogue{home->talk};
    // The prices are optional, so a home can have a row for cash, for diamonds, for both or for
    // neither. A price of 0 still counts as a price.
    if (home->price1)
      dialogue.rows.push_back(BuyRow("现金购买", home->id, core::HOME_MONEY1_BUY, CHAT_MONEY1_URL, *home->price1));
    if (home->price2)
      dialogue.rows.push_back(BuyRow("钻石购买", home->id, core::HOME_MONEY2_BUY, CHAT_MONEY2_URL, *home->price2));
    dialogue.rows.push_back(CancelRow("离开"));
    return dialogue;
  }

 private:
  DialogMenuRow BuyRow(const char* label, int homeId, core::HomeBuyType type, const char* icon, Number price) {
    return {.label = label,
            .select = Keep([this, homeId, type] { return Buy(homeId, type); }),
            .icon = icon,
            .iconText = Text(price)};
  }

  AfterRow Buy(int homeId, core::HomeBuyType type) {
    const core::HomeSetting* home = core.Get<core::Home>().GetHomeSetting(homeId);
    if (!home) return AfterRow::Stay;
    // Rank is checked only on buying, so a player of lower rank still sees the offer and its
    // prices. Reaching the home's rank is enough.
    if (PlayerRank(core) < home->rank) {
      game.Get<Ui>().Notice("名望不足", Text("您的名望等级不足，购买", game.Get<Scene>().GetSceneDesc(home->scene),
                                             "需名望达到", RankName(core, home->rank), "！"));
      return AfterRow::Stay;
    }
    const bool byCash = type == core::HOME_MONEY1_BUY;
    // Only the chosen currency is checked, with 0 for the other. For prices of 500 cash and 20
    // diamonds, buying with cash checks 500 and 0, with diamonds 0 and 20. BuyHome is reached only
    // if this passes; otherwise the dialogue stays open for another choice.
    if (!game.Get<Player>().CheckMoney(byCash ? home->price1.value_or(0) : 0, byCash ? 0 : home->price2.value_or(0))) {
      return AfterRow::Stay;
    }
    game.Get<Home>().BuyHome(homeId, type);
    return AfterRow::Close;
  }
};

class Designer final : public NpcClass {
 public:
  using NpcClass::NpcClass;

  // OnDialog greets with one of these as well.
  std::vector<std::string> GetNpcChatList() const override {
    return {"灵感来了，挡都挡不住。", "线条，要干净。",
            "颜色是衣服的灵魂。",     "设计图上的材料一样都不能少，才能做出服饰。",
            "别碰我的布料。",         "今年流行什么？我说了算。",
            "细节决定成败。"};
  }

  Dialogue OnDialog() override {
    return {GetRandomChat(),
            {{"制作服饰", Keep([this] {
                // The window is told which NPC opened it; the id is read on choosing, from the
                // object that Keep holds.
                game.Get<Ui>().OpenWindow(UI_ITEM_MANUFACTURE, {.nNpcId = nNpcId});
                return AfterRow::Close;
              })},
             {"服饰染色", Keep([this] {
                game.Get<Scene>().LoadScene("dye_factory");
                return AfterRow::Close;
              })},
             CancelRow("取消")}};
  }
};

}  // namespace

// These names must equal the class names in the NPC settings, because CreateNpc returns null for a
// class that isn't registered. Run this before such NPCs are made. Adding a name a second time
// replaces the earlier script.
void RegisterGuardScripts(Npc& npc) {
  npc.AddClass<Bartender>("bartender");
  npc.AddClass<Bodyguard>("bodyguard");
  npc.AddClass<Receptionist>("receptionist");
  npc.AddClass<Waitress>("waitress");
  npc.AddClass<ShopAssistant>("shop");
  npc.AddClass<HomeSeller>("owner");
  npc.AddClass<Designer>("designer");
}

}  // namespace perlan::client
