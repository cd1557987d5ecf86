// The search bubbles that a scene offers once the guide is over: as many as the player's search points allow, two at
// most, and after a search the scene rests for five minutes.
#include "client/player/player.h"
#include "client/scene/bubble_kinds.h"
#include "client/scene/script.h"
#include "common/time.h"
#include "core/guide/constants.h"

namespace perlan::client {
namespace {

constexpr int OBJ_ID_BASE_SEARCH = 10000;
constexpr int SEARCH_MAX_NUM = 2;
// How long a scene rests after a search.
constexpr Number SEARCH_REFRESH_TIME = 300;

class SearchBubbles final : public BubbleKind {
 public:
  using BubbleKind::BubbleKind;

 private:
  // The fallback of the round, whenever no task offers bubbles.
  bool TakesRound() const override { return true; }
  bool OffersRound() override { return true; }
  void LoadRound() override;
  void Leave() override {
    Clear();
    spots_.reset();
  }
  void Forget() override { SearchTimeList.clear(); }
  Number CountUsablePoints() const;
  void ShowBar(int id) override;
  void OnBarTouched(int id) override;
  void OnFillEnd(int id) override;

  std::optional<std::vector<SearchSpot>> spots_;  // of this scene, once read
  TextMap<TimeStamp> SearchTimeList;
};

void SearchBubbles::LoadRound() {
  if (!empty() || IsFemaleBefore(core::GUIDE_FINISHED)) return;
  const TimeStamp* searched = Find(SearchTimeList, scene.GetCurrentScene());
  if (searched && Time::CalcTimeStampDiff(game.Now(), *searched) < SEARCH_REFRESH_TIME) return;
  const int count = std::min(SEARCH_MAX_NUM, FloorToInt(CountUsablePoints()));
  if (count <= 0) return;

  if (!spots_) {
    const std::string path = scene.GetCurrentSetting()->File("search.csv");
    spots_ = core.settings.Exists(path) ? core.settings.Rows<SearchSpot>(path) : std::vector<SearchSpot>();
  }
  int id = OBJ_ID_BASE_SEARCH;
  for (const SearchSpot& spot : game.random.Lot(count, *spots_)) {
    Add(++id, {spot, Pointing("image/scene/obj/img_search_pop_", spot.pop_dir)});
  }
}

Number SearchBubbles::CountUsablePoints() const {
  const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
  const bool needsEnergy = base.nEnergy < core.Get<core::Me>().GetEnergyLimit(game.Now());
  return base.tbSearch[core::PLAYER_SEARCH_MONEY1] + base.tbSearch[core::PLAYER_SEARCH_FAME] +
         (needsEnergy ? base.tbSearch[core::PLAYER_SEARCH_ENERGY] : 0);
}

void SearchBubbles::ShowBar(int id) {
  stage.DelPop(IdOf(id));
  scene.AddProgress(id, bubbles_.at(id).place, "img_search_progress", 0);
}

void SearchBubbles::OnBarTouched(int id) {
  if (filling_) return;
  Fill(id, 1, 1);
  if (const auto found = game.Get<Player>().SearchObj()) {
    scene.DropObj(found->nType, found->nCount, bubbles_.at(id).place.spot);
    SearchTimeList[scene.GetCurrentScene()] = game.Now();
  }
  HideBubbles();
}

void SearchBubbles::OnFillEnd(int id) {
  Remove(id);
  ShowBubbles();
}

}  // namespace

void AddSearchBubbles(Game& game) {
  game.Get<Scene>().AddBubbleKind(BubbleSlot::SEARCH, std::make_unique<SearchBubbles>(game, game.Get<Scene>()));
}

}  // namespace perlan::client
