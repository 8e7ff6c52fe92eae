// The number box moved to platform/, where every dialog can use it.
#pragma once

#include "platform/BuddySpinBox.h"
