// Adopting a pet, feeding it, taking it along and letting it rest.
#include "client/pet/pet.h"
#include "client/player/player.h"
#include "client/scene/script.h"
#include "core/home/home.h"
#include "core/pet/pet.h"
#include "core/player/player.h"

namespace perlan::client {
namespace {

constexpr int EMOJI_SULKING = 8;
constexpr int EMOJI_DELIGHTED = 9;

class PetTalk final : public GamePart, public std::enable_shared_from_this<PetTalk> {
 public:
  PetTalk(Game& owner, const core::PetSetting& pet, std::shared_ptr<NpcObject> figure)
      : GamePart(owner), pet_(pet), figure_(std::move(figure)), name_(figure_->sName) {}

  Dialogue GetOwnPetDialog() {
    std::string message = ReplaceFirst(pet_.chat, "%s", name_);
    if (pet_.req_rank > 1 && pet_.req_home) message += Format("（需要名望达到%s级并拥有%s）", RankName(), HomeName());
    return {message, {Priced(Row(pet_.sel_des, &PetTalk::AskToAdopt), pet_.price1, pet_.price2), SulkRow("无视离开")}};
  }

  Dialogue GetPetRestDialog() {
    const auto rest = [this, self = shared_from_this()] {
      if (!game.Get<Pet>().BringPet(pet_.id, false)) return AfterRow::Close;
      game.Get<Scene>().UnPetFollow(pet_);
      return AfterRow::CloseNoBubble;
    };
    return {name_ + "可能已经累了，你可以不让它再跟着你了。", {{"让它休息", rest}, CancelRow("取消")}};
  }

  Dialogue GetPetHungryDialog(int favor) {
    Dialogue dialogue{Format("%s从来不挑食～～～", name_)};
    if (pet_.bring) {
      dialogue.message = Format("喂食可以培养和%s的亲密度，达到一定亲密度后就可以带%s出去散步了。", name_, name_);
      if (favor < pet_.favor) *dialogue.message += Text("（亲密度", favor, "/", pet_.favor, "）");
    }
    for (const std::optional<int>& foodId : pet_.food) {
      const core::PetFoodSetting* food = foodId ? core.Get<core::Pet>().GetPetFoodSetting(*foodId) : nullptr;
      if (!food) continue;
      const bool treat = !dialogue.rows.empty();
      dialogue.rows.push_back(Priced(Row(food->name, &PetTalk::AskToFeed, food, treat), food->price1, food->price2));
    }
    dialogue.rows.push_back(SulkRow("取消"));
    return dialogue;
  }

  Dialogue GetPetBringDialog() {
    Dialogue dialogue{ReplaceFirst(pet_.sweet_chat, "%s", name_)};
    if (pet_.bring) dialogue.rows.push_back(Row("带它出去", &PetTalk::TakeAlong));
    dialogue.rows.push_back(CancelRow("取消"));
    return dialogue;
  }

 private:
  // A row that does one thing and closes the window.
  template <class... Args>
  DialogMenuRow Row(std::string label, void (PetTalk::*act)(Args...), Args... args) {
    return {std::move(label), [self = shared_from_this(), act, args...] {
              (*self.*act)(args...);
              return AfterRow::Close;
            }};
  }

  DialogMenuRow SulkRow(std::string label) {
    DialogMenuRow row = Row(std::move(label), &PetTalk::Sulk);
    row.style = CHAT_CANCEL;
    return row;
  }

  static DialogMenuRow Priced(DialogMenuRow row, Number cash, Number diamonds) {
    row.icon = diamonds > 0 ? CHAT_MONEY2_URL : CHAT_MONEY1_URL;
    row.iconText = Text(diamonds > 0 ? diamonds : cash);
    return row;
  }

  std::string RankName() const {
    return Require(core.Get<core::Player>().GetRankSetting(pet_.req_rank), "a pet asks for no rank").name;
  }

  std::string HomeName() const {
    return game.Get<Scene>().GetSceneDesc(
        Require(core.Get<core::Home>().GetHomeSetting(*pet_.req_home), "a pet asks for no home").scene);
  }

  void Sulk() { figure_->ShowEmoji(EMOJI_SULKING); }

  void AskToAdopt() {
    game.Get<Ui>().Confirm("提示", Text("确定要", pet_.sel_des, name_, "吗？"),
                           [self = shared_from_this()] { self->Adopt(); });
  }

  void Adopt() {
    if (!game.Get<Player>().CheckMoney(pet_.price1, pet_.price2)) return;
    if (core.Get<core::Me>().GetBaseAttrib().nRank < pet_.req_rank)
      return game.Get<Ui>().Notice("提示", Text("您的名望还没有达到", RankName(), "级"));
    if (pet_.req_home && !core.Get<core::Me>().GetHomeInfo(*pet_.req_home))
      return game.Get<Ui>().Notice("提示", "您还没有拥有" + HomeName());
    if (!game.Get<Pet>().OwnPet(pet_.id)) return;
    game.Get<Scene>().DropObj(core::PLAYER_DROP_FAME, pet_.fame, figure_->place());
    figure_->Hide();
    const std::string home = pet_.home_scene ? game.Get<Scene>().GetSceneDesc(pet_.home_scene->scene) : "";
    game.Get<Ui>().Notice("提示", Text(name_, "已经身处", home, "中，快去看看它吧。"));
  }

  void AskToFeed(const core::PetFoodSetting* food, bool treat) {
    game.Get<Ui>().Confirm(
        "提示", Text("确定要喂", name_, food->name, "吗？"), [this, self = shared_from_this(), food, treat] {
          if (!game.Get<Player>().CheckMoney(food->price1, food->price2) || !game.Get<Pet>().FeedPet(pet_.id, food->id))
            return;
          if (treat) figure_->ShowEmoji(EMOJI_DELIGHTED);
          game.host.scenes.ShowPetTip(figure_->figure(), Text("亲密度+", food->keep_times));
        });
  }

  void TakeAlong() {
    game.Get<Pet>().BringPet(pet_.id, true, [this, self = shared_from_this()] { game.Get<Scene>().PetFollow(pet_); });
  }

  const core::PetSetting& pet_;
  const std::shared_ptr<NpcObject> figure_;
  const std::string name_;
};

}  // namespace

void Pet::DisplayPetDialog(int petId) {
  const core::PetSetting* pet = core.Get<core::Pet>().GetPetSetting(petId);
  const std::shared_ptr<NpcObject> figure = pet ? game.Get<Scene>().GetNpc(pet->npcid) : nullptr;
  if (!figure) return;
  const auto talk = std::make_shared<PetTalk>(game, *pet, figure);
  const core::PetInfo* owned = core.Get<core::Me>().GetPetInfo(petId);
  if (!owned) return game.Get<Scene>().Dialog(*figure, talk->GetOwnPetDialog());
  if (owned->bBring) return game.Get<Scene>().Dialog(*figure, talk->GetPetRestDialog());
  if (core.Get<core::Pet>().IsPetHungry(petId, game.Now()))
    return game.Get<Scene>().Dialog(*figure, talk->GetPetHungryDialog(owned->nFavor));
  if (core.Get<core::Pet>().CanPetCare(petId, game.Now())) {
    CarePet(petId);
    return;
  }
  game.Get<Scene>().Dialog(*figure, owned->nFavor >= pet->favor ? talk->GetPetBringDialog() : figure->OnDialog());
}

}  // namespace perlan::client
