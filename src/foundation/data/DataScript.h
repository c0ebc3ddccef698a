#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

// Sits on the data store's holder "_Data" and shows the experience thresholds there, for inspection only:
// nothing reads them back from it.
class DataScript final : public Behaviour {
public:
    std::vector<int> levels;
    FIELDS(DataScript, levels)

private:
    void OnStart() override;
};
