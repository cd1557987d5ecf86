// The screens of public chat, the horn, the chat bubbles and the marquee.
#pragma once

namespace perlan::client {

class Ui;

void RegisterChannelScreens(Ui& ui);
void RegisterSystemMsg(Ui& ui);
void RegisterChannelChat(Ui& ui);
void RegisterChannelHorn(Ui& ui);
void RegisterChatPop(Ui& ui);

}  // namespace perlan::client
