#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

// Puts the text of its key on its object's UI text, or the image that the key names on its UI image (from
// the folder that the key "FilePath" gives), when it starts and again whenever the language changes.
class KLocalize final : public Behaviour {
public:
    std::string Key;
    FIELDS(KLocalize, Key)

    std::string filePath;

    void LoadKey();

private:
    void OnStart() override { LoadKey(); }
};
