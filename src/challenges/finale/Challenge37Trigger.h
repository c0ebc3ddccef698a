#pragma once

#include <string>

#include "engine/physics/Contact.h"
#include "engine/scene/Behaviour.h"

// A trigger volume of the finale. Only the player's own car sets it off; it then tells the finale its name
// and switches its own object off, so it fires once until the finale arms it again.
class Challenge37Trigger : public Behaviour, public TriggerListener {
public:
    void OnTriggerEnter(Collider& anOther) override;

    std::string triggerName;  // empty: the object's own name
    FIELDS(Challenge37Trigger, triggerName)

private:
    void OnStart() override;
};
