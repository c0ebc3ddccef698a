#pragma once

#include "engine/scene/Behaviour.h"

namespace Tolvane {

// Kept for a platform whose store review nobody has written; it does nothing.
class RateInsideAppiOS final : public Behaviour {};

}  // namespace Tolvane
