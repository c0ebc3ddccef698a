#pragma once

#include <array>
#include <string>

#include "challenges/ChallengeData.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Behaviour.h"
#include "foundation/profile/UserProgressData.h"

class ChallengeSelectPanelScript;
class UiImage;
class UiText;
struct Sprite;

// How the challenge select page names a type: a campaign race is filed as "Race", a team fight as "Battle",
// every other type under its own name. Track pictures are named by this label.
std::string ChallengeSelectTypeLabel(ChallengeTypes aType);

// One stage of the campaign map, for the challenge number set in the scene. It refreshes itself each time it
// is shown, and the stage of the challenge last chosen scrolls the map to itself. A locked stage cannot be
// pressed and shows no stars.
class StageManager final : public Behaviour {
public:
    static constexpr int starCount = 3;

    void Init(const ChallengeData& aData, UserChallengeProgress* aProcess);
    void OnClick();

    Asset<Sprite> imgNormal, imgLock, imgBoss, sprStarDis, sprStarAct;
    Asset<Sprite> iconNormal, iconTeam, iconBoss, iconCredit, sprLock;
    Handle<UiImage> imgBg, imgIcon;
    std::array<Handle<UiImage>, starCount> stars;
    Handle<UiText> textLevel;
    int stageNumber = 1;
    Handle<SceneObject> normalView, selectedView, lineView;
    FIELDS(StageManager, imgNormal, imgLock, imgBoss, sprStarDis, sprStarAct, iconNormal, iconTeam, iconBoss,
           iconCredit, sprLock, imgBg, imgIcon, stars, textLevel, stageNumber, normalView, selectedView,
           lineView)

    Handle<ChallengeSelectPanelScript> controller;
    bool isSelected = false;
    bool isLocked = false;
    ChallengeData data;
    UserChallengeProgress* process = nullptr;

private:
    void OnEnable() override;
    void ShowType();
    void ShowStars(int aLast);
};

// One of the day's three daily challenges, for the number set in the scene. It refreshes its look each time
// it is shown; a press is the page's, by the button's name, so `OnClickBt` is for a button that the page
// does not dispatch.
class DailyChallengeButton final : public Behaviour {
public:
    void InitData();
    void OnClickBt();

    Asset<Sprite> sprNormal, sprTeam, sprBoss;
    std::array<Asset<Sprite>, 5> sprMode;  // by type: Menu, Battle, Team, Boss, Credits
    Handle<UiText> textDailyChallenge, textTrack;
    Handle<UiImage> iconChallengeType, challengeTypeBg;
    Handle<SceneObject> doneObj;
    int challengeIndex = 1;
    FIELDS(DailyChallengeButton, sprNormal, sprTeam, sprBoss, sprMode, textDailyChallenge, textTrack,
           iconChallengeType, challengeTypeBg, doneObj, challengeIndex)

    ChallengeData dailyChallengeData;
    UserChallengeProgress* userDailyChallengeProgress = nullptr;

private:
    void OnEnable() override;
};
