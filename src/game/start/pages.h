// The game's two pages, the user agreement and the privacy policy, opened where the player asks.
#pragma once

#include <functional>
#include <string>

// Opens a web address or a page under the assets. When this machine cannot, now or once its
// opener has failed, `tell` is given what to tell the player: where the page is, to open it by
// hand. Nothing at all for an empty address.
void OpenPage(const std::string& address, std::function<void(const std::string&)> tell);
