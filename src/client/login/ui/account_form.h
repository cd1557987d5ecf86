// The form of an account name and a password with a login button, which several editions' login screens share.
#pragma once

#include <optional>
#include <string>

#include "client/shared/input_box.h"
#include "client/ui/window.h"

namespace perlan::client {

class AccountForm : public Window {
 public:
  using Window::Window;

 protected:
  // Fills the fields and wires "BtnAccount", "BtnPassword" and "BtnLogin".
  void InitForm(std::string account, std::string password);

  // Why the form can't be sent.
  virtual std::optional<std::string> Check() const;
  virtual void Submit() = 0;
  // Of the box that tells what is wrong.
  virtual const char* BoxTitle() const { return "提示"; }

  std::string LoginAccount;
  std::string LoginPassword;

 private:
  InputBox input_{*this};
};

}  // namespace perlan::client
