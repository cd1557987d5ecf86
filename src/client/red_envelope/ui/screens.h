// The screens of red envelopes and fixed-time welfare.
#pragma once

namespace perlan::client {

class Ui;

void RegisterRedEnvelopeScreens(Ui& ui);
void RegisterRedSend(Ui& ui);
void RegisterRedInfo(Ui& ui);
void RegisterRedPacket(Ui& ui);
void RegisterFixedTimeWelfare(Ui& ui);

inline void RegisterRedEnvelopeScreens(Ui& ui) {
  RegisterRedSend(ui);
  RegisterRedInfo(ui);
  RegisterRedPacket(ui);
  RegisterFixedTimeWelfare(ui);
}

}  // namespace perlan::client
