#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class SceneObject;

// The log as the mobile services write to it: silent until the game shell is up, and whenever the platform
// record's log type is not Normal. Lines always draw.
class Debug {
public:
    static bool enableLogging();

    static void Log(std::string_view anObject, const SceneObject* aContext = nullptr);
    static void LogWarning(std::string_view anObject, const SceneObject* aContext = nullptr);
    static void LogError(std::string_view anObject, const SceneObject* aContext = nullptr);
    static void LogException(const std::exception& anException, const SceneObject* aContext = nullptr);

    static void DrawLine(Vector3 aStart, Vector3 anEnd, Color aColor = Color::white, float aDuration = 0.0f,
                         bool aDepthTest = true);
    static void DrawRay(Vector3 aStart, Vector3 aDirection, Color aColor = Color::white,
                        float aDuration = 0.0f, bool aDepthTest = true);

    static std::string getTimestamp() { return {}; }
};
