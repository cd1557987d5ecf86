// What a player reads off a lesson game's screen: the garments that its views show, and where the right answer is.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "standin/host/host.h"

namespace perlan::client::lesson {

// The costume folders of a view's images, in their order: a card shows one garment, a figure all it wears.
std::vector<std::string> CostumeFolders(std::string_view images);
// The garment of a card or a silhouette: its own image comes last. Empty when the view shows none.
std::string Garment(const standin::Control& view);

// The shown cards of the silhouette game, and the one that shows the silhouette in the middle of the column.
std::vector<int> SilhouetteCards(const standin::Host& host);
std::string AskedSilhouette(const standin::Host& host);
int RightSilhouetteCard(const standin::Host& host);

// The shown cards of the model game, the garment on a card's face, what the model wears, and the cards that show it.
std::vector<int> ModelCards(const standin::Host& host);
std::string ModelCardGarment(const standin::Host& host, int card);
std::set<std::string> ModelWears(const standin::Host& host);
std::vector<int> RightModelCards(const standin::Host& host);

// The control that a right answer taps now, when one shows. The quiz reads its answers from the settings.
std::optional<std::string> QuizAnswer(standin::Host& host);
std::optional<std::string> SilhouetteAnswer(standin::Host& host);
std::optional<std::string> BubbleAnswer(standin::Host& host);
std::optional<std::string> ModelAnswer(standin::Host& host);

}  // namespace perlan::client::lesson
