#include "services/PopupRate.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Time.h"
#include "services/AndroidInAppReview.h"

namespace {

constexpr int64_t secondsPerDay = 24 * 60 * 60;

int DayOfYear(const LocalDateTime& aDate) {
    const LocalDateTime newYear{aDate.year, 1, 1, 0, 0, 0};
    const LocalDateTime midnight{aDate.year, aDate.month, aDate.day, 0, 0, 0};
    return static_cast<int>((midnight.ToSeconds() - newYear.ToSeconds()) / secondsPerDay) + 1;
}

}  // namespace

void PopupRate::OnRateClick() {
    if (AndroidInAppReview::instance) AndroidInAppReview::instance->RateAndReview();
    Object().SetActive(false);
}

void PopupRate::OnCloseClick() {
    Object().SetActive(false);
}

bool PopupRate::CanShowRate() {
    const int today = DayOfYear(Time::LocalNow());
    const int stored = Preferences::GetInt("day", -1);
    if (stored == -1) {
        Preferences::SetInt("day", today);
        return false;
    }
    return today != stored && Preferences::GetInt("rate", -1) < 0;
}

void PopupRate::MarkShown() {
    Preferences::SetInt("rate", 1);
}
