/*
 * Checks that the static accessors of IDFA reach shared defaults while no instance lives, and the
 * instance's own copy while one does.
 */
#include "ServicesFixture.h"
#include "services/IDFA.h"

TEST_F(ServicesTest, TrackingTextsGoToTheDefaultsUntilAnInstanceLivesAndAreCopiedByIt) {
    EXPECT_EQ(IDFA::idfaDesc(), "This identifier will be used to deliver personalized ads to you.");
    IDFA::idfaDesc() = "Ads that suit you.";
    IDFA::sdkAdIds().push_back("network.one");

    const Handle<IDFA> idfa = Place<IDFA>("Tracking");
    EXPECT_EQ(IDFA::idfaDesc(), "Ads that suit you.");
    IDFA::idfaDesc() = "Changed on the instance.";
    IDFA::sdkAdIds().push_back("network.two");
    EXPECT_EQ(IDFA::sdkAdIds().size(), 2u);

    // The copy goes with the instance: "network.two" was added to the copy alone, so the defaults
    // still hold one id.
    idfa->Object().DestroyNow();
    RunFrames(1);
    EXPECT_EQ(IDFA::idfaDesc(), "Ads that suit you.");
    EXPECT_EQ(IDFA::sdkAdIds(), std::vector<std::string>{"network.one"});

    bool called = false;
    IDFA::RequestPopup([&](IDFA::Status) { called = true; });
    RunFrames(2);
    EXPECT_FALSE(called);  // no platform here has a prompt
    EXPECT_TRUE(IDFA::OnIDFAStatus);
}
