/*
 * Works out from what the host's windows show which control holds a right answer, and gives its
 * name, or nullopt when none can be told. For silhouettes and models, a garment is known by a
 * folder name cut from its image path, and the folders of the cards are compared with those of the
 * picture asked about. The quiz goes by the settings and the bubbles by their image. Nothing is
 * kept between calls, so each result holds only for the windows as they stood at that moment.
 */
#include "client/stage/right_answers.h"

#include "base/text.h"
#include "client/casual_game/windows.h"

namespace perlan::client::lesson {
namespace {

const standin::Control& At(const standin::Host& host, WindowKey window, std::string_view control) {
  return host.windows.At(window.name, control);
}

}  // namespace

// Takes the second path part after each root, in order and with repeats: "image/avatar/a/b/c.png"
// gives "b". Several paths may stand in one string, since the search resumes one character past
// the last root found.
std::vector<std::string> CostumeFolders(std::string_view images) {
  std::vector<std::string> folders;
  constexpr std::string_view ROOT = "image/avatar/";
  for (size_t at = images.find(ROOT); at != std::string_view::npos; at = images.find(ROOT, at + 1)) {
    const size_t kind = images.find('/', at + ROOT.size());
    const size_t end = kind == std::string_view::npos ? kind : images.find('/', kind + 1);
    // The folder must be closed by a slash, so "image/avatar/a/b" adds nothing.
    if (end != std::string_view::npos) folders.emplace_back(images.substr(kind + 1, end - kind - 1));
  }
  return folders;
}

std::string Garment(const standin::Control& view) {
  const std::vector<std::string> folders = CostumeFolders(view.Content());
  // With several layers in the view, the last one names the garment.
  return folders.empty() ? "" : folders.back();
}

std::vector<int> SilhouetteCards(const standin::Host& host) {
  std::vector<int> shown;
  for (int place = 1; place <= 10; ++place) {
    if (At(host, UI_GAME2_FIND_BY_SHADOW, Text("btnSelectBg", place)).IsVisible()) shown.push_back(place);
  }
  return shown;
}

std::string AskedSilhouette(const standin::Host& host) {
  for (int image = 1; image <= 5; ++image) {
    const standin::Control& view = At(host, UI_GAME2_FIND_BY_SHADOW, Text("imgShadow", image));
    // The position must match exactly, so an image that is visible but off the centre is passed
    // over.
    if (view.IsVisible() && view.GetPosition() == host::Point{0.5, 0.5}) return Garment(view);
  }
  return "";
}

int RightSilhouetteCard(const standin::Host& host) {
  const std::string asked = AskedSilhouette(host);
  for (int place : SilhouetteCards(host)) {
    // Without the check for empty, a card with no costume path would equal an unknown silhouette
    // and be taken as right.
    if (!asked.empty() && Garment(At(host, UI_GAME2_FIND_BY_SHADOW, Text("img", place))) == asked) return place;
  }
  // Cards count from 1, which leaves 0 free to mean that none matches.
  return 0;
}

std::vector<int> ModelCards(const standin::Host& host) {
  std::vector<int> shown;
  for (int card = 1; card <= 10; ++card) {
    if (At(host, UI_GAME3_FIND_BY_MODEL, Text("card", card)).IsVisible()) shown.push_back(card);
  }
  return shown;
}

std::string ModelCardGarment(const standin::Host& host, int card) {
  // A card has two views for its garment, and the first visible one decides.
  for (const char* side : {"_1", "_2"}) {
    const standin::Control& face = At(host, UI_GAME3_FIND_BY_MODEL, Text("cloth", card, side));
    if (face.IsVisible()) return Garment(face);
  }
  return "";
}

std::set<std::string> ModelWears(const standin::Host& host) {
  const std::vector<std::string> folders = CostumeFolders(At(host, UI_GAME3_FIND_BY_MODEL, "imgGirl").Content());
  return {folders.begin(), folders.end()};
}

// Keeps every visible card whose garment the model wears, so the result can hold none, one or
// several.
std::vector<int> RightModelCards(const standin::Host& host) {
  std::vector<int> right;
  const std::set<std::string> worn = ModelWears(host);
  for (int card : ModelCards(host)) {
    if (worn.contains(ModelCardGarment(host, card))) right.push_back(card);
  }
  return right;
}

// The right answers are those of the settings; the panel in play is the one in the middle.
std::optional<std::string> QuizAnswer(standin::Host& host) {
  std::set<std::string> right;
  const std::string questions = host.world.services.settings.GetSetting("/client/casualgame/game1.csv").value_or("");
  for (std::string_view row : Split(questions, '\n')) {
    const std::vector<std::string_view> cells = Split(row, ',');
    // The answer is the third cell; shorter rows, such as a blank last line, are skipped.
    if (cells.size() > 2) right.emplace(cells[2]);
  }
  for (int panel = 1; panel <= 2; ++panel) {
    if (At(host, UI_GAME1_QUESTION, Text("question_text_bg_", panel)).GetPosition().x != 0.5) continue;
    for (int slot = 1; slot <= 4; ++slot) {
      const std::string button = Text("btn_answer", panel, "_", slot);
      const standin::Control& answer = At(host, UI_GAME1_QUESTION, button);
      if (answer.IsVisible() && right.contains(answer.Content())) return button;
    }
  }
  return std::nullopt;
}

std::optional<std::string> SilhouetteAnswer(standin::Host& host) {
  const int place = RightSilhouetteCard(host);
  if (place == 0) return std::nullopt;
  return Text("btnSelectBg", place);
}

std::optional<std::string> BubbleAnswer(standin::Host& host) {
  for (int bubble = 1; bubble <= 30; ++bubble) {
    const std::string name = Text("Bubble_", bubble);
    const standin::Control& view = At(host, UI_GAME5_TICK_BUBBLES, name);
    // Any visible bubble with another normal image will do, and the lowest number wins.
    if (view.IsVisible() && view.Images().normal != "image/ui/stage/stage_pop_blue_purple") return name;
  }
  return std::nullopt;
}

std::optional<std::string> ModelAnswer(standin::Host& host) {
  const std::vector<int> right = RightModelCards(host);
  // Answers only when a single card fits; with none or several the choice would be open.
  if (right.size() != 1) return std::nullopt;
  return Text("card", right[0]);
}

}  // namespace perlan::client::lesson
