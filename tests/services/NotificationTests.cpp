/*
 * Checks which reminders are scheduled when the player leaves, by reading the file they are stored
 * in. The fixture replaces the calendar with a settable time; a test sets it, announces the move
 * to the background and compares times, texts and log lines. Announcing the return empties the
 * schedule again. The last test calls the night rule directly, without a scene.
 */
#include <nlohmann/json.hpp>

#include "ServicesFixture.h"
#include "engine/platform/PlayerFiles.h"
#include "engine/scene/Scene.h"
#include "services/NotificationControl.h"

namespace {

class NotificationTest : public ServicesTest {
protected:
    NotificationTest() {
        // The lambda reads the field at each call, so assigning to now is enough to move the
        // calendar.
        Time::SetCalendar([this] { return now; });
        Place<NotificationControl>("Notifications");
        RunFrames(1);
    }

    // The schedule as the file in the data folder holds it.
    nlohmann::json Pending() {
        std::string text;
        // A file that cannot be read counts as an empty schedule.
        if (PlayerFiles::Read(folder.Path() / "notifications.json", text)) return nlohmann::json::array();
        return nlohmann::json::parse(text);
    }

    LocalDateTime now{2031, 5, 10, 12, 0, 0};
};

}  // namespace

// The reminders come 1, 2, 3, 7, 14 and 28 days after leaving: 10 May gives 11, 12, 13, 17 and 24
// May and 7 June. Leaving at 05:00 moves them all to 10:00, while 23:30 stays as it is. The
// December case crosses the end of the year.
TEST_F(NotificationTest, LeavingSchedulesTheRemindersOutsideTheNight) {
    const struct {
        LocalDateTime leaving;
        std::vector<std::string> fireTimes;
    } cases[] = {
        {{2031, 5, 10, 18, 49, 0},
         {"2031-05-11T18:49:00", "2031-05-12T18:49:00", "2031-05-13T18:49:00", "2031-05-17T18:49:00",
          "2031-05-24T18:49:00", "2031-06-07T18:49:00"}},
        // no day-1 reminder for leaving in these ten minutes
        {{2031, 5, 10, 18, 55, 0},
         {"2031-05-12T18:55:00", "2031-05-13T18:55:00", "2031-05-17T18:55:00", "2031-05-24T18:55:00",
          "2031-06-07T18:55:00"}},
        {{2031, 5, 10, 5, 0, 0},
         {"2031-05-11T10:00:00", "2031-05-12T10:00:00", "2031-05-13T10:00:00", "2031-05-17T10:00:00",
          "2031-05-24T10:00:00", "2031-06-07T10:00:00"}},
        {{2031, 12, 30, 23, 30, 0},
         {"2031-12-31T23:30:00", "2032-01-01T23:30:00", "2032-01-02T23:30:00", "2032-01-06T23:30:00",
          "2032-01-13T23:30:00", "2032-01-27T23:30:00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fireTimes.front());
        now = c.leaving;
        Scene::AnnounceBackground(true);
        const nlohmann::json pending = Pending();
        // Stops the test on a wrong count, because the loop below indexes both lists.
        ASSERT_EQ(pending.size(), c.fireTimes.size());
        for (std::size_t i = 0; i < pending.size(); ++i) {
            EXPECT_EQ(pending[i]["fireTime"], c.fireTimes[i]);
            EXPECT_EQ(pending[i]["title"], "Gristmoor");
            EXPECT_EQ(pending[i]["channel"], "default");
        }
        Scene::AnnounceBackground(false);
        EXPECT_TRUE(Pending().empty());
    }
}

TEST_F(NotificationTest, TheBodiesFollowTheDaysAndTheSecondsAreLogged) {
    now = {2031, 5, 10, 3, 15, 0};
    Scene::AnnounceBackground(true);
    const nlohmann::json pending = Pending();
    ASSERT_EQ(pending.size(), 6u);
    const auto& texts = NotificationControl::NotificationTexts();
    // Positions in the text list, one per reminder: the fifth, after 14 days, uses the first text
    // again, and the last one uses text 4.
    const int bodies[] = {0, 1, 2, 3, 0, 4};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(pending[i]["text"], texts[bodies[i]]);
    EXPECT_EQ(texts[0], "Thanks for playing! Hope to see you again.\u2665\u2665\u2665");
    // A day and seven hours: 03:15 becomes 10:15.
    EXPECT_TRUE(log.Has("Send Noti " + std::to_string(24 * 3600 + 7 * 3600)));
    EXPECT_TRUE(log.Has("application pause True"));
}

// Hours are added until the time reaches ten and the minutes are kept, so 09:59 becomes 10:59 and
// not 10:00. Ten o'clock itself does not move.
TEST(NotificationTimes, TheNightMovesOnByWholeHours) {
    const struct {
        LocalDateTime given, expected;
    } cases[] = {
        {{2031, 1, 1, 3, 15, 0}, {2031, 1, 1, 10, 15, 0}},
        {{2031, 1, 1, 9, 59, 0}, {2031, 1, 1, 10, 59, 0}},
        {{2031, 1, 1, 0, 0, 0}, {2031, 1, 1, 10, 0, 0}},
        {{2031, 1, 1, 10, 0, 0}, {2031, 1, 1, 10, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(NotificationControl::DelayIfNeeded(c.given), c.expected);
}
