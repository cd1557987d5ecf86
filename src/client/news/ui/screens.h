// The screens of the news.
#pragma once

namespace perlan::client {

class Ui;

void RegisterNewsScreens(Ui& ui);

}  // namespace perlan::client
