#pragma once
#include "platform/system/EventArgs.h"
