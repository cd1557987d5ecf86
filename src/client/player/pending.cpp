/*
 * Gives three Player members trivial bodies: one constant false, two empty.
 */
#include "client/player/player.h"

namespace perlan::client {

bool Player::IsInGame() const { return false; }

void Player::PushNotification() {}

void Player::CancelNotification() {}

}  // namespace perlan::client
