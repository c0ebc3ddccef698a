#include "engine/scene/ComponentRegistry.h"
#include "interface/InterfaceComponents.h"

void RegisterHudComponents() {}
