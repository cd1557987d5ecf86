// The make-up screen: hair, face shape, eyes, mouth and skin tone, listed by make-up row on three pages. The make-up
// room and the outfit editor's make-up pages are this screen with their own prices and ways out.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/avatar/avatar.h"
#include "client/avatar/costume_search.h"
#include "client/avatar/figure_views.h"
#include "core/avatar/settings.h"
#include "core/shared/goods.h"

namespace perlan::client {

class UiPaintNpc;

inline constexpr int COLOR_NUMBER = 33;
inline constexpr int BODY_CLASS = core::CLASS_BODY;
inline constexpr int FACE_CLASS = core::CLASS_FACE;
enum MakeUpPage { PAGE_HAIRSTYLE, PAGE_FACES, PAGE_SKIN };

// One make-up row as the pages list it: a costume per tone, each priced for the whole row when the row has tones.
struct DiyEntry {
  int nDiyId = 0;
  bool bBuyable = true;
  std::vector<core::CostumeSetting> tbCostume;  // COLOR_NUMBER of them
  bool toned = false;
};

// A cell of the grid in view.
struct DiyCell {
  int nDiyId = 0;
  const core::CostumeSetting* tbSetting = nullptr;
  int index = 0;
};

struct MakeUpOptions {
  bool vipPrices = true;
  // The skin cells draw the default face, eyes and mouth as well as the default hair.
  bool defaultFeatures = true;
  std::optional<int> likeFromGuideStep = 55;
};

// Its search looks through the hair and the features at the tone in use.
class MakeUp : public CostumeSearch<DiyCell> {
 public:
  MakeUp(Game& owner, std::shared_ptr<Frame> frame);
  ~MakeUp() override;

 protected:
  void Start(MakeUpOptions options, const core::WornList& outfit);

  virtual bool IsCanDress(int /*classId*/) const { return true; }
  virtual bool LeavesSpecialSuit() const { return true; }
  virtual void AskToBuy(const DiyCell& cell);
  virtual void BeforeTouch(const DiyCell& /*cell*/) {}
  virtual void AfterTryOn(std::string_view /*grid*/, int /*cell*/) {}
  virtual void AfterTouch(std::string_view /*grid*/, int /*cell*/) {}
  virtual void DrawExtras(const Cell& /*cell*/, const DiyCell& /*shown*/) {}
  virtual void DisplayAvatar();
  virtual void AfterMall();
  virtual void OnMakeUpClose() {}

  // The purchase of several rows: true when the rule took it.
  bool BuyDiy(const std::vector<TryOnEntry>& entries, std::optional<int> ticket = {},
              std::optional<core::MoneyType> money = {});
  // The pay box of every way out. `paid` gets whether something was bought; `gaveUp` runs after "卸妆离开".
  void Leave(std::function<void(bool bought)> paid, Callback gaveUp);
  std::vector<TryOnEntry> Unpaid() const;
  Number PriceOf(Number listPrice) const;
  void ChangeAvatarCostume(const TryOnEntry& entry);
  void ResetOutfit(const core::WornList& outfit);
  void RefreshActivePage();
  // The page in view activated again, as a press of its tab does, and the search grid redrawn.
  void ActivatePageAgain();
  void Redraw();

  const TryOnMap& TryOnList() const { return TryOnList_; }
  core::WornList WornNow() const { return ListWorn(TryOnList_); }
  void DropOutfit() { dropped_ = true; }
  bool IsDropped() const { return dropped_; }
  core::Sex sex() const;
  UiPaintNpc& painter(int view);
  int CurrentPage() const { return CurrentPage_; }
  // The cells of the hair and features pages at the tone in use.
  std::vector<DiyCell> FeatureCells(bool buyableOnly) const;
  void TouchCell(std::string_view grid, int cell);
  Grid PageGrid() const;
  // The search grid while it shows a list, else the page's.
  Grid ShownGrid() const;

 private:
  struct Filter {
    std::string button;
    std::string arrow;
    int classId = 0;
  };

  void BuildLists();
  void OnPageActive(int page);
  void RefresPage(int page);
  std::vector<DiyCell> UpdateFilterList(int page, int classId, std::optional<int> tone) const;
  void BuildSkinFigures();
  void SizePage();
  void PickFilter(const Filter& filter);
  const std::vector<DiyCell>& CellsOf(std::string_view grid) const;
  const DiyCell* CellAt(std::string_view grid, int cell) const;
  void RefreshCell(std::string_view grid, const Cell& cell, int index) override;
  void DrawIcon(const Cell& cell, const core::CostumeSetting& costume) const;
  void OnTouch(std::string_view grid, int cell);
  void OnCellButton(std::string_view grid, int cell, int tag);
  void ChooseSkin(const core::CostumeSetting& body);
  const DiyEntry* RowOf(int classId, int costumeId) const;
  std::optional<int> RowIdOf(const TryOnEntry& entry) const;
  void ChangeShowPart();
  std::vector<DiyCell> Searched() const override { return FeatureCells(false); }
  std::pair<Control, Point> TabsInView() const override { return {pages_, PagePos}; }
  // The page made afresh once it is back.
  void BackToTabs() override;
  void ClearSelection() override;
  void OnClose() final;

  MakeUpOptions options_;
  std::map<int, std::vector<DiyEntry>> DiyList;  // by page
  std::map<int, std::vector<int>> CostumeId2Color;
  std::optional<int> ColorIndex;
  std::map<int, core::WornList> BodyMixAvatarTable;
  TryOnMap TryOnList_;
  std::vector<DiyCell> DiyFilterList;
  int CurrentPage_ = PAGE_HAIRSTYLE;
  std::optional<Filter> CurrentFilterBtn;
  std::optional<std::pair<std::string, int>> NowSelectedCellPos;
  bool bIsShowAll = true;
  bool dropped_ = false;
  Point PagePos;
  FigureViews figures_{*this};
  Pages pages_ = Bind<Pages>("PageAvatarDiy");
};

}  // namespace perlan::client
