#pragma once
#include "platform/componentmodel/IComponent.h"
