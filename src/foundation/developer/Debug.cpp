/*
 * Passes log lines and debug lines on to the engine. The four log methods differ only in level and
 * source of the text, and all go through Write, which drops the line unless enableLogging agrees
 * and adds the context object's path if there is one.
 */
#include "foundation/developer/Debug.h"

#include "engine/base/Log.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Game.h"

namespace {

void Write(Log::Level aLevel, std::string_view anObject, const SceneObject* aContext) {
    if (!Debug::enableLogging()) return;
    std::string line = Debug::getTimestamp();
    line += anObject;
    if (aContext) line += " (" + aContext->Path() + ")";
    Log::Write(aLevel, line);
}

}  // namespace

bool Debug::enableLogging() {
    // The platform record is read only once the game is initialized.
    return Game::initialized && Game::platform.logType == GamePlatformData::LogTypes::Normal;
}

void Debug::Log(std::string_view anObject, const SceneObject* aContext) {
    // The leading colons are needed because the plain name Log means this method here.
    Write(::Log::Level::Info, anObject, aContext);
}

void Debug::LogWarning(std::string_view anObject, const SceneObject* aContext) {
    Write(::Log::Level::Warning, anObject, aContext);
}

void Debug::LogError(std::string_view anObject, const SceneObject* aContext) {
    Write(::Log::Level::Error, anObject, aContext);
}

void Debug::LogException(const std::exception& anException, const SceneObject* aContext) {
    Write(::Log::Level::Error, anException.what(), aContext);
}

void Debug::DrawLine(Vector3 aStart, Vector3 anEnd, Color aColor, float aDuration, bool /*aDepthTest*/) {
    DebugLines::Line(aStart, anEnd, aColor, aDuration);
}

// The direction's length is the length of the line: from (1,0,0) along (0,2,0) it ends at (1,2,0).
void Debug::DrawRay(Vector3 aStart, Vector3 aDirection, Color aColor, float aDuration, bool aDepthTest) {
    DrawLine(aStart, aStart + aDirection, aColor, aDuration, aDepthTest);
}
