/*
 * Holds the publisher's settings as plain data: switches, sprites, addresses and texts. Branding
 * keeps one record in force, and KBranding copies parts of it onto page elements.
 */
#pragma once

#include <string>

#include "engine/base/Fields.h"
#include "engine/scene/Asset.h"
#include "engine/ui/Sprite.h"

// The publisher's marks and links that one build of the game carries.
struct BrandingData {
    std::string name = "None";
    // KBranding does not read this for the logo; it goes by showLinks.
    bool showLogo = false;
    bool showBadge = false;
    Asset<Sprite> logo, badge;
    std::string defaultURL = "https://";
    bool showSplash = false;
    Asset<Sprite> splash, splashBackground;
    std::string splashURL = "https://";
    bool showMoreGames = false;
    std::string moreGamesURL = "https://";
    bool showLinks = false;
    bool clickableLinks = false;
    bool showAdvertisement = false;
    Asset<Sprite> advertisement;
    std::string advertisementURL = "https://";
    bool useLeaderBoards = false;
    bool allowSubmitScore = false;
    std::string smallPrint = "All vehicles and places are fictional. Drive with care.";
    // These two start on, whereas every other switch in the record starts off.
    bool analytics = true;
    bool advertisements = true;
    std::string nonSerializableAssetPaths;
    // A new member has to be listed here too, or it is left out of the record's declared fields.
    FIELDS(BrandingData, name, showLogo, showBadge, logo, badge, defaultURL, showSplash, splash,
           splashBackground, splashURL, showMoreGames, moreGamesURL, showLinks, clickableLinks,
           showAdvertisement, advertisement, advertisementURL, useLeaderBoards, allowSubmitScore, smallPrint,
           analytics, advertisements, nonSerializableAssetPaths)
};
