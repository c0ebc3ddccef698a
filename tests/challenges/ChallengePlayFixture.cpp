/*
 * Brings the game up on a scratch data folder, fills the global data tables and a new profile,
 * then steps frames until the current challenge reaches a wanted state. The constructor runs
 * before each test's body, so the tables are filled by the time a test creates a challenge. Both
 * waits read the global current challenge, so one must be created first.
 */
#include "ChallengePlayFixture.h"

#include "app/Wiring.h"
#include "engine/base/Files.h"
#include "engine/platform/Application.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UiInputModule.h"
#include "foundation/Data.h"
#include "foundation/TimeLord.h"
#include "foundation/User.h"
#include "foundation/data/TextLoader.h"

namespace {

// The limit is a count of frames, not wall-clock time. The condition is tested before each frame,
// so one that is already false costs none.
bool RunWhile(float aGameSeconds, bool (*aCondition)()) {
    for (int frame = 0; frame < static_cast<int>(aGameSeconds / frameTime); ++frame) {
        if (!aCondition()) return true;
        RunFrames(1);
    }
    // The last frame may have ended the wait, so it is tested once more.
    return !aCondition();
}

}  // namespace

ChallengePlayTest::ChallengePlayTest() {
    Application::SetDataFolder(folder.Path());
    InstallGame(ContentFolder());
    // The three files without the store's check that every section of the game is present: that is the
    // store's own business.
    TextLoader::LoadText(ReadFile(ContentFolder() / "Data/VehicleData.txt"), Data::vehicles);
    TextLoader::LoadText(ReadFile(ContentFolder() / "Data/SharedData.txt"), Data::shared);
    Dictionary challengeFile;
    TextLoader::LoadText(ReadFile(ContentFolder() / "Data/ChallengeData.txt"), challengeFile);
    // The file nests its entries under one key, while the table holds them directly.
    for (const auto& [key, entry] : challengeFile.At("ChallengeData").d()) Data::challenges.Set(key, entry);
    Data::levels = {0, 1000};
    // Level 3 needs 3000, level 4 needs 5000; level N sits at index N - 1.
    for (int level = 3; level <= Data::levelCount; ++level) Data::levels.push_back((level - 2) * 2000 + 1000);
    TimeLord::Initialize();  // slow motion, as the game's start brings it
    User::New();
    // A test may choose another controller before it creates its challenge.
    User::progress.controller = Vehicles::Controller::AI;
}

bool ChallengePlayTest::RunUntilActive(float aGameSeconds) {
    return RunWhile(aGameSeconds, [] {
        // True means keep waiting, hence the inverted test.
        return Challenges::currentChallengeData.challengeState != ChallengeStates::Active;
    });
}

bool ChallengePlayTest::RunUntilFinished(float aGameSeconds) {
    return RunWhile(aGameSeconds, [] {
        return Challenges::currentChallengeData.challengeState != ChallengeStates::Finished;
    });
}

void ChallengePlayTest::ShowTheInterface() {
    const Handle<SceneObject> events = SceneObject::Create("_EventSystem");
    events->Add<UiInputModule>();
    events->Add<EventSystem>();
    Resources::LoadObject("Prefabs/2D/Interface")->Instantiate();
}
