// A scene as text: its doors, people, bubbles and rewards, one kind to a line.
#include <array>
#include <cmath>
#include <optional>

#include "base/lists.h"
#include "base/text.h"
#include "standin/host/control.h"
#include "standin/host/scenes.h"

namespace perlan::standin {
namespace {

// "image/scene/obj/img_obj_energy" is shown as "energy".
std::string ShortName(std::string_view image) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so nothing is cut.
  image.remove_prefix(image.rfind('/') + 1);
  // Each prefix is tried once and in this order: "img_obj_energy" loses both of its prefixes,
  // while "obj_img_energy" becomes "img_energy".
  for (const std::string_view prefix : {"img_", "obj_", "npc_"}) {
    if (image.starts_with(prefix)) image.remove_prefix(prefix.size());
  }
  return std::string(image);
}

// Each icon follows the text as " <name words>". Trim takes away the blank that an icon without
// words would leave before the bracket.
std::string WithIcons(std::string text, const std::vector<host::IconText>& icons) {
  for (const host::IconText& icon : icons) text += Text(" <", Trim(Text(ShortName(icon.image), " ", icon.text)), ">");
  return text;
}

// What a guide mark points at: the nearest thing that can be touched.
struct Target {
  // In screen heights, both across and up.
  Number distance = 0;
  std::string label;
};

// The rows of a selection list follow one another from its spot, a tenth of the screen apart.
constexpr Number LIST_ROW_HEIGHT = 0.1;

// Layers scroll apart, so spots compare where they are on the screen: across in screen heights from its left edge.
host::Point OnScreen(const Scenes& scenes, const host::Spot& spot) {
  const Number* offset = Find(scenes.layerOffsets, spot.layer);
  const Number* ratio = Find(scenes.layerRatios, spot.layer);
  if (!offset || !ratio) return {spot.x, spot.y};
  return {(spot.x - *offset) * *ratio, spot.y};
}

// Keeps the closer of two candidates. At equal distance the earlier one stays, so the order in
// which MarkLabel offers them decides a tie.
void Nearer(std::optional<Target>& best, host::Point mark, host::Point at, std::string label) {
  const Number distance = std::hypot(at.x - mark.x, at.y - mark.y);
  if (!best || distance < best->distance) best = Target{distance, std::move(label)};
}

// A kind with no entries gets no line at all, not even its title.
void AddLine(Page& page, std::string_view title, const std::vector<std::string>& entries) {
  if (!entries.empty()) page.Line(Text("  ", title, ": ", Join(entries, "   ")));
}

std::string SpotText(const host::Spot& spot) { return Text(" on ", spot.layer, " at ", spot.x, ",", spot.y); }

std::string IconsText(const std::vector<host::IconText>& icons) {
  std::string text;
  for (const host::IconText& icon : icons) text += Text(" icon ", icon.image, " \"", icon.text, "\"");
  return text;
}

// Indexed by the numeric value of Kind, so the order must follow that enum. A kind added there
// without a name here makes at() throw in Describe.
constexpr std::array<std::string_view, 6> KIND_NAMES{"image", "text", "object", "way", "list", "figure"};

}  // namespace

// Gives the whole state as lines of text, hidden and shut things included, where Show gives only
// what a player can see or touch. A scene without layers counts as not open and gives nothing.
std::vector<std::string> Scenes::Describe() const {
  if (layerOffsets.empty()) return {};
  std::vector<std::string> lines{Text("scene zoom ", zoom, " fades ", overlayFades)};
  for (const auto& [layer, offset] : layerOffsets) lines.push_back(Text("scene/layer/", layer, " offset ", offset));
  for (const auto& [id, thing] : things) {
    // Named by what it is, not by its number, which another visit to the scene gives anew.
    const std::string_view kind = KIND_NAMES.at(static_cast<size_t>(thing.kind));
    // The caption's name comes first, then "text" for a text, then the last piece of the picture's
    // path. Blanks become underscores in that last case, and an empty name is shown as "-", so
    // that the place of the name is never blank. Line breaks in the content are escaped below to
    // keep one thing on one line.
    const std::string name = !thing.caption.name.empty() ? thing.caption.name
                             : thing.kind == Kind::Text  ? std::string("text")
                                                         : ReplaceAll(ImageName(thing.content), " ", "_");
    std::string line = Text("scene/", kind, "/", name.empty() ? "-" : name, " \"",
                            ReplaceAll(thing.content, "\n", "\\n"), "\"", SpotText(thing.spot), thing.look);
    if (!thing.caption.name.empty() || !thing.caption.text.empty()) {
      line += Text(" called ", thing.caption.name, " \"", thing.caption.text, "\"");
    }
    // The same flag serves both: SetFigureVisible clears it for a figure, EnableTrigger for a way.
    if (!thing.enabled) line += thing.kind == Kind::Figure ? " hidden" : " shut";
    for (const host::SelectionRow& row : thing.rows) {
      line += Text(" row \"", row.text, "\" ", row.normal, "|", row.highlighted, IconsText(row.icons));
    }
    if (thing.kind == Kind::List && thing.unfold == host::Unfold::Upward) line += " upward";
    if (!thing.parts.empty()) line += Text(" wears ", FigureText(thing.parts));
    if (thing.pose.flip) line += " flipped";
    if (thing.pose.scale != 1) line += Text(" scale ", thing.pose.scale);
    if (thing.delay != 0) line += Text(" after ", thing.delay);
    if (thing.bubble) line += Text(" bubble ", *thing.bubble, thing.bubbleVisible ? "" : " hidden");
    if (!thing.remarks.empty()) line += Text(" said ", Join(thing.remarks, "|"));
    lines.push_back(std::move(line));
  }
  // Unlike the things above, bubbles and bars are shown with their numbers, since the caller of
  // AddPop and AddProgress chooses these and lastId_ has no part in them.
  for (const auto& [id, pop] : pops) {
    lines.push_back(Text("scene/pop/", id.layer, "/", id.id, " ", Join(pop.images, " "), SpotText(pop.spot),
                         pop.pose.flip ? " flipped" : "", pop.pose.scale != 1 ? Text(" scale ", pop.pose.scale) : ""));
  }
  for (const auto& [id, bar] : bars) {
    const host::ProgressBar& look = bar.look;
    lines.push_back(Text("scene/bar/", id.layer, "/", id.id, " \"", look.text, "\" ", look.value,
                         look.arrowDown ? " down" : "", look.arrowLeft ? " left" : "", " ", look.arrowImage, "|",
                         look.barImage, "|", look.emptyImage, "|", look.backgroundImage, IconsText(look.icons),
                         SpotText(bar.spot)));
  }
  for (const auto& [id, reward] : rewards) {
    lines.push_back(Text("scene/reward/", ImageName(reward.image), " ", reward.image, SpotText(reward.spot), " ",
                         Content(reward.data), reward.flies ? " flies" : ""));
  }
  // Texts are numbered from 0 in the order they were shown since the last Reset.
  for (int i = 0; i < Count(floatingTexts); ++i) lines.push_back(Text("scene/said/", i, " ", floatingTexts[i]));
  return lines;
}

// Reset raises the generation, so an offer made before it carries another holder than the scene
// that is shown now.
std::string Scenes::Holder() const { return Text("scene#", generation_); }

// Writes the scene to the page and offers what can be touched. While something covers the scene
// neither happens, so nothing beneath the cover can be touched through this page.
void Scenes::Show(Page& page, bool covered) {
  if (layerOffsets.empty() || covered) return;
  page.Hold(Holder());
  ShowThings(page);
  ShowBubbles(page);
  ShowRewards(page);
  // Both ends of a drag are reported, but no layer moves; Drag is the way to change an offset as
  // well.
  const auto drag = [this] {
    report_({host::SCENE_DRAGGING_BEGIN});
    report_({host::SCENE_DRAGGING_END});
  };
  page.Line("  " + page.Offer({"scene", "drag", "look around", drag, Holder()}));
}

std::string Scenes::Offer(Page& page, std::string name, std::string label, host::SceneEvent event) {
  // The event is copied into the action, so it does not depend on the loop or the thing it was
  // made from.
  return page.Offer({"scene", std::move(name), std::move(label), [this, event] { report_(event); }, Holder()});
}

// Things lie in the order of their ids, with the kinds mixed, so they are first sorted into one
// list per kind and printed afterwards. Objects are gathered nowhere and get no line; Describe has
// them.
void Scenes::ShowThings(Page& page) {
  std::map<Kind, std::vector<std::string>> lines;
  for (const auto& [id, thing] : things) {
    // A thing without a caption name gets one from its number, such as "figure/12", and no words,
    // even if its caption had some. Without words a way is not listed.
    const host::Caption caption =
        thing.caption.name.empty() ? host::Caption{Text("figure/", id.id), ""} : thing.caption;
    std::vector<std::string>& line = lines[thing.kind];
    if (thing.kind == Kind::Text) line.push_back(thing.content);
    // Of the images only guide marks are shown, told by "guide" in their path; the others are
    // scenery to a reader.
    if (thing.kind == Kind::Image && HasText(thing.content, "guide")) line.push_back(MarkLabel(thing));
    if (thing.kind == Kind::Trigger && !caption.text.empty()) {
      line.push_back(thing.enabled ? Offer(page, caption.name, caption.text, {host::SCENE_TRIGGER_TOUCHED, id})
                                   : caption.text + " (shut)");
    }
    // A figure takes a touch through its bubble, so it is offered only while that shows, even if
    // it has no words. Without a bubble it is just named, and only if it has words. A hidden
    // figure is left out.
    if (thing.kind == Kind::Figure && thing.enabled && thing.bubble && thing.bubbleVisible) {
      line.push_back(Offer(page, caption.name, Text(caption.text, " <", ShortName(*thing.bubble), ">"),
                           {host::SCENE_CHAT_POP_TOUCHED, id}));
    } else if (thing.kind == Kind::Figure && thing.enabled && !caption.text.empty()) {
      line.push_back(caption.text);
    }
    // Rows count from 1, both in the offered name and in the event: the second row is "list/2" and
    // reports row 2. Only AddSelectList gives a thing rows, so other kinds pass over this loop.
    for (int row = 1; row <= Count(thing.rows); ++row) {
      const host::SelectionRow& look = *Nth(thing.rows, row);
      line.push_back(
          Offer(page, Text("list/", row), WithIcons(look.text, look.icons), {host::SCENE_SELECT_IDX_TOUCHED, id, row}));
    }
  }
  AddLine(page, "signs", lines[Kind::Text]);
  AddLine(page, "marks", lines[Kind::Image]);
  AddLine(page, "ways", lines[Kind::Trigger]);
  AddLine(page, "people", lines[Kind::Figure]);
  AddLine(page, "choose", lines[Kind::List]);
}

// "guide_frame_right → vud (npc/78002)". A figure stands at its feet, and a list's rows lie where they unfold.
std::string Scenes::MarkLabel(const Thing& mark) const {
  // The mark and every candidate go through OnScreen, since a mark may lie on another layer than
  // the thing it points at.
  const host::Point at = OnScreen(*this, mark.spot);
  std::optional<Target> best;
  for (const auto& [id, thing] : things) {
    // Of the figures only one with a bubble takes a touch.
    const bool offered = (thing.kind == Kind::Trigger && thing.enabled) ||
                         (thing.kind == Kind::Figure && thing.enabled && thing.bubble && thing.bubbleVisible);
    // The player's own figure is passed over, or a mark close to it would name the player and not
    // the thing meant.
    if (offered && !thing.caption.text.empty() && thing.caption.name != "player") {
      Nearer(best, at, OnScreen(*this, thing.spot), Text(thing.caption.text, " (", thing.caption.name, ")"));
    }
    // y grows upward, so a list that unfolds downward has negative steps. From a spot at y 0.5 its
    // rows 1 to 3 lie at 0.4, 0.3 and 0.2. The list's own spot is no candidate, only its rows are.
    const Number step = thing.unfold == host::Unfold::Downward ? -LIST_ROW_HEIGHT : LIST_ROW_HEIGHT;
    for (int row = 1; row <= Count(thing.rows); ++row) {
      const Spot spot{thing.spot.layer, thing.spot.x, thing.spot.y + step * row};
      Nearer(best, at, OnScreen(*this, spot), Text(Nth(thing.rows, row)->text, " (list/", row, ")"));
    }
  }
  for (const auto& [id, pop] : pops) Nearer(best, at, OnScreen(*this, pop.spot), Text("pop/", id.id));
  for (const auto& [id, bar] : bars) Nearer(best, at, OnScreen(*this, bar.spot), Text("bar/", id.id));
  // With nothing to point at, the mark's name stands alone.
  return best ? Text(ShortName(mark.content), " → ", best->label) : ShortName(mark.content);
}

void Scenes::ShowBubbles(Page& page) {
  std::vector<std::string> line;
  for (const auto& [id, pop] : pops) {
    line.push_back(Offer(page, Text("pop/", id.id), pop.images.empty() ? "" : ShortName(pop.images.front()),
                         {host::SCENE_POP_TOUCHED, id}));
  }
  for (const auto& [id, bar] : bars) {
    // The value is a share of the whole: 0.25 is shown as "25%".
    const std::string label = WithIcons(Format("%s %d%%", bar.look.text, Round(bar.look.value * 100)), bar.look.icons);
    line.push_back(Offer(page, Text("bar/", id.id), label, {host::SCENE_POP_PROGRESS_TOUCHED, id}));
  }
  AddLine(page, "bubbles", line);
}

void Scenes::ShowRewards(Page& page) {
  std::vector<std::string> line;
  for (const auto& [id, reward] : rewards) {
    // A reward in flight stays in the map until it arrives, but Pick ignores it, so it is not
    // offered again.
    if (reward.flight) continue;
    // The amount is either the info itself or its "num": an info of 3 and one with num 3 both give
    // "×3". It is used only where rewardWords is not set or has no words for the reward.
    const Value& info = reward.data["info"];
    const std::string words = rewardWords ? rewardWords(reward.data) : "";
    const std::string label = words.empty()
                                  ? Text(ShortName(reward.image), " ×", Content(info.AsRecord() ? info["num"] : info))
                                  : Text(words, " <", ShortName(reward.image), ">");
    // Drops are numbered by their place in the line, not by id. Once drop/1 is picked, the next
    // one takes its number, so the action holds the id.
    line.push_back(
        page.Offer({"scene", Text("drop/", line.size() + 1), label, [this, id = id] { Pick(id); }, Holder()}));
  }
  // Goes by ids and not by entries, because Pick takes a reward that does not fly out of the map
  // at once. An id that is gone when its turn comes is ignored by Pick.
  const auto pickEach = [this] {
    for (const int id : Keys(rewards)) Pick(id);
  };
  if (!line.empty()) line.push_back(page.Offer({"scene", "drops", "pick up all", pickEach, Holder()}));
  AddLine(page, "on the ground", line);
}

}  // namespace perlan::standin
