#pragma once

namespace bake {

class Plan;

// Writes the section "ChallengeData" from the campaign and daily recipes under "challenges/": the garage,
// the campaign and the finale as "Challenge0" to "Challenge37", then three "DailyChallenge{day}_{n}" for
// every day, in that order, which the garage's lock hints rely on.
void PlanChallengeEntries(Plan& aPlan);

}  // namespace bake
