// The spouse's lucky gift for a care, and the activity whispers that every login brings.
#include "common/settings.h"
#include "core/star/protocol.h"
#include "core/star/star.h"
#include "core/whisper/protocol.h"
#include "standin/server/answers.h"
#include "standin/server/game_server.h"

namespace perlan::standin {
namespace {

constexpr char ACTIVITY_WHISPERS[] = "/server/activity_whispers.json";

}  // namespace

// Sets up one answer to an action and one push at login. Both keep a reference to the server,
// which must outlive them.
void AnswerStars(const Backend& backend) {
  GameServer& server = backend.server;
  server.On(action::CARE_STAR, [&server] {
    const std::optional<ItemStack> lucky = server.core.Get<core::Star>().LotLuckCareStar();
    // A draw without a gift is still answered, with an empty value.
    server.Send(message::CARE_STAR,
                lucky ? std::optional(CareStarItem{.item_id = lucky->id, .item_count = lucky->count}) : std::nullopt);
  });
  server.OnLogin([&server] {
    const SettingsReader& settings = server.core.settings;
    // Without the settings file the login brings no whispers; otherwise the list is read again at
    // each login.
    if (settings.Exists(ACTIVITY_WHISPERS))
      server.Send(message::ACTIVITY_STAR_MSG, settings.Json<std::vector<ActivityWhisper>>(ACTIVITY_WHISPERS));
  });
}

}  // namespace perlan::standin
