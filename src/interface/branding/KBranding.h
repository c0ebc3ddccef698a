#pragma once

#include <string>

#include "engine/scene/Component.h"

// Takes an element's sprite, text or visibility from the branding record in force when it is created, by
// a key: the object's name, or `Key` when `useKey` is set. The record must be in place before the page is.
class KBranding final : public Component {
public:
    bool useKey = false;
    std::string Key = "None";
    FIELDS(KBranding, useKey, Key)

private:
    void OnCreate() override;
    void GetKey();
    void LoadKey();
};
