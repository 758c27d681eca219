// The template of the withdraw page, which fills the screen with its tiers or with its records.
#pragma once

#include "ui/windows/ui_manager.h"

WindowTemplate WithdrawPage();
