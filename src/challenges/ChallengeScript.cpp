/*
 * Plays a challenge's timed sequences as coroutines that drive the interface between waits, and
 * advances the boss timer each frame. The start sequence calls Challenges::StartChallenge, which
 * may launch the weapons countdown, and that one ends in Challenges::EnableWeapons. The results
 * sequence takes its outcome from the state in currentChallengeProgressData, so that has to be
 * settled before it starts.
 */
#include "challenges/ChallengeScript.h"
#include "engine/base/Enums.h"

#include "challenges/Challenges.h"
#include "challenges/tracks/Tracks.h"
#include "engine/base/Log.h"
#include "foundation/Audio.h"
#include "foundation/Game.h"
#include "interface/Interface.h"

namespace {

bool Won() {
    return Challenges::currentChallengeProgressData.state == ChallengeProgressData::States::Victory;
}

}  // namespace

Routine ChallengeScript::StartChallengeCountDown() {
    constexpr std::string_view step = "[ChallengeScript] StartCountDown(). ";
    Log::Warning("{}Waiting for ShowChallengeIntro.", step);
    Interface::Fade("DefaultOut");
    co_await Seconds(1.5f);
    Log::Warning("{}Showing ShowChallengeIntro.", step);
    // The status name is built from the challenge type, so Boss asks for "BossIntro", and the
    // status itself says how long to wait.
    const std::string intro{EnumName(Challenges::currentChallengeData.challengeType)};
    const StatusData status = Interface::ShowStatus(intro + "Intro");
    co_await Seconds(status.hold);
    Log::Warning("{}Waiting for GetReady status.", step);
    co_await Seconds(0.75f);
    Log::Warning("{}Show 'GetReady' status.", step);
    Interface::CountDown(2);
    co_await Seconds(1.5f);
    Log::Warning("{}Show 'Go' status.", step);
    // The run is live from here, not from the end of the sequence. A weapons countdown launched by
    // this call first waits two seconds, as long as 'Go' stays up, so the two displays follow each
    // other.
    Challenges::StartChallenge();
    Interface::CountDown(1);
    co_await Seconds(2.0f);
    Log::Warning("{}Hiding 'Go' status.", step);
    Interface::CountDown(0);
}

Routine ChallengeScript::StartWeaponsCountDown() {
    constexpr std::string_view step = "[ChallengeScript] StartWeaponsCountDown(). ";
    Log::Warning("{}Waiting for weapons countdown status.", step);
    co_await Seconds(2.0f);
    for (int second = 3; second > 0; --second) {
        Log::Warning("{}{} Sec to weapons hot.", step, second);
        Interface::WeaponsCountDown(second);
        co_await Seconds(1.0f);
    }
    Log::Warning("{}Weapons hot!", step);
    Interface::WeaponsCountDown(0);
    Challenges::EnableWeapons();
    Interface::ShowStatus("WeaponsArmed");
}

Routine ChallengeScript::StartShowResults() {
    constexpr std::string_view step = "[ChallengeScript] StartShowResults(). ";
    Log::Warning("{}Waiting for result.", step);
    // Read once, so that banner, sound and final page agree even if the state changes during the
    // waits.
    const bool won = Won();
    const std::string_view banner = won ? "Finished" : "Failed";
    Interface::SetPanelActive(banner, true);
    Audio::PlaySFX(won ? "Interface/FinishSucces" : "Interface/Finish");
    Log::Warning("{}Show state", step);
    co_await Seconds(3.5f);
    Log::Warning("{}Hide state - Show TrackOutro if necessary", step);
    if (won) {
        Interface::SetPanelActive(banner, false);
        // The outro gets the five seconds before the results page, which opens 8.5 seconds after
        // the start.
        if (Game::helpers.showTrackOutro) Tracks::SetupTrackOutro();
    }
    co_await Seconds(5.0f);
    Log::Warning("{}Hide results", step);
    if (won)
        Interface::ShowResultsVictory();
    else
        Interface::ShowResultsFailed();
}

void ChallengeScript::OnFrame() {
    const ChallengeData& challenge = Challenges::currentChallengeData;
    // The boss clock stands still before the run is active and whenever the "GameModes" panel is
    // not up.
    if (challenge.challengeType == ChallengeTypes::Boss &&
        challenge.challengeState == ChallengeStates::Active && Interface::IsPanelActive("GameModes"))
        Challenges::currentChallengeProgressData.UpdateBossTimer();
}
