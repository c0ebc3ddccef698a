#pragma once

#include <functional>
#include <memory>
#include <string>

class SceneObject;

// An ad that the game draws with its own widgets.
class NativeAd {
public:
    enum class Roles { Icon, AdChoicesLogo, Headline, CallToAction, Advertiser };

    virtual ~NativeAd() = default;

    // Tells the network which object shows a part of the ad, so that it can count impressions and clicks.
    virtual bool Register(Roles aRole, SceneObject& aWidget) = 0;
    virtual void Destroy() = 0;

    std::string iconTexture;  // both are resource paths
    std::string adChoicesTexture;
    std::string headline;
    std::string callToAction;
    std::string advertiser;
};

// A network that serves native ads. Its answers come later, on the main thread.
class NativeAdNetwork {
public:
    using OnLoaded = std::function<void(std::shared_ptr<NativeAd>)>;
    using OnFailed = std::function<void(const std::string& aMessage)>;

    virtual ~NativeAdNetwork() = default;

    virtual void Initialize(std::function<void()> anOnDone) = 0;
    virtual void Load(const std::string& aUnitId, OnLoaded anOnLoaded, OnFailed anOnFailed) = 0;
};
