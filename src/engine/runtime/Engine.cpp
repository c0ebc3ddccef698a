/*
 * Sets up the engine for one content folder, module by module.
 */
#include "engine/runtime/Engine.h"

#include "engine/animation/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/PlatformModule.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/ProjectSettings.h"
#include "engine/scene/Resources.h"

// The content root is set before the modules are installed, and Project.json is applied last, when
// they are all in place.
void Engine::Install(const std::filesystem::path& aContentFolder) {
    Resources::SetRoot(aContentFolder);
    InstallPhysics();
    InstallAudio();
    InstallPlatform();
    InstallAnimation();
    InstallRender();
    ProjectSettings::Apply(aContentFolder / "Project.json");
}
