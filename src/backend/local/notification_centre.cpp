/*
 * Keeps a schedule of notifications sorted by due time, saves it with the channels as one JSON
 * row, and shows the front one as a banner when its time comes. The public methods that change the
 * shared state ask for a write at the end of the frame. The DeliverWhenDue loop, started by the
 * constructor, watches the front of the schedule and takes entries off it. A channel must be
 * registered before Send accepts a notification for it.
 */
#include "backend/local/notification_centre.h"

#include <algorithm>

#include "backend/embedded/database.h"
#include "backend/local/system_sheet.h"
#include "platform/core/console.h"
#include "platform/core/format.h"
#include "platform/core/json.h"
#include "platform/core/waits.h"
#include "platform/scene/tween.h"
#include "platform/widgets/rich_text.h"

namespace Backend {

// Load and StoreAtEndOfFrame convert the state by these lists, so a new member has to be added
// here to outlast the run.
JSON_RECORD(NotificationChannel, id, name, description, importance, showsBadge, showsLights, vibrates,
            lockScreenVisibility, vibrationPattern)
JSON_RECORD(Notification, id, channel, fireTimeUtc, title, subtitle, text, smallIcon, largeIcon, color, group,
            badgeNumber, autoCancel, data)
JSON_RECORD(LocalNotificationCentre::State, channels, scheduled, lastId, nextLaunchData)

namespace {

constexpr double BannerSeconds = 6;
/// The longest that the wait for the next one to fall due sleeps before it looks at the clock again.
constexpr double LongestSleep = 60;

View BannerView(const Notification& notification, Ref<Button>& button) {
    using namespace SystemLook;
    // An empty string gets no line at all, and escaping shows markup characters as they were
    // written.
    const auto line = [](const TextStyle& style, const std::string& text) {
        return If(!text.empty(), Label(style, EscapeRichText(text)));
    };
    return Platform::Row({.padding = 16, .gap = 12, .width = 388}, Icon("notifications", 24, Accent),
                         Column({.gap = 2}, line(Body.Sized(12), notification.subtitle),
                                line(Title.Sized(15), notification.title), line(Body.Sized(14), notification.text))
                             .Flex())
        .Name("Notification")
        .Background(Sheet, 20)
        .Shadow({.blur = 12})
        .At(Anchor::Top, {0, 160})
        .Bind(button);
}

}  // namespace

LocalNotificationCentre::LocalNotificationCentre(const Faults& faults, EmbeddedServer& embedded)
    : StandIn(Service::Notifications, faults, embedded) {
    Load();
    // Taken out of the state as it is read, so that it counts for this run alone. The Store below
    // makes that last.
    launchData = std::exchange(state.nextLaunchData, std::nullopt);
    std::erase_if(state.scheduled, [](const Notification& old) { return old.fireTimeUtc < DateTime::UtcNow(); });
    // Dropping old entries needs no write of its own, since the next start would drop them again
    // by the same test.
    if (launchData) Store();
    DeliverWhenDue();
}

void LocalNotificationCentre::RegisterChannel(const NotificationChannel& channel) {
    if (!IsWorking()) throw ServiceUnavailable(Service::Notifications);
    state.channels[channel.id] = channel;
    Store();
}

int LocalNotificationCentre::Send(Notification notification) {
    if (!IsWorking()) throw ServiceUnavailable(Service::Notifications);
    if (!state.channels.contains(notification.channel)) {
        throw std::invalid_argument("There is no notification channel '" + notification.channel + "'");
    }
    // With lastId at 4, a notification without an id gets 5. One that brings 9 raises lastId to 9,
    // so the next new id is 10; one that brings 2 leaves it alone.
    const int id = notification.id.value_or(state.lastId + 1);
    notification.id = id;
    state.lastId = std::max(state.lastId, id);

    // This also asks for the write. It happens only at the end of the frame, so it includes the
    // insertion below.
    CancelScheduled(id);
    // The schedule must stay sorted, as DeliverWhenDue looks only at its front. Among equal times
    // the new one goes last, so they appear in the order they were sent.
    const auto place =
        std::ranges::upper_bound(state.scheduled, notification.fireTimeUtc, std::less(), &Notification::fireTimeUtc);
    state.scheduled.insert(place, std::move(notification));
    return id;
}

void LocalNotificationCentre::CancelScheduled(int id) {
    std::erase_if(state.scheduled, [id](const Notification& notification) { return notification.id == id; });
    Store();
}

void LocalNotificationCentre::CancelDisplayed(int id) {
    if (displayedId == id) CancelAllDisplayed();
}

void LocalNotificationCentre::CancelAllScheduled() {
    state.scheduled.clear();
    Store();
}

void LocalNotificationCentre::CancelAllDisplayed() {
    if (banner) banner->Destroy();
}

void LocalNotificationCentre::LaunchNextRunFrom(int id) {
    const auto found = std::ranges::find(state.scheduled, id, &Notification::id);
    if (found == state.scheduled.end()) throw std::out_of_range(Format("No notification {0} is scheduled", id));
    // The notification itself stays scheduled; only its data is copied for the next start.
    state.nextLaunchData = found->data;
    Store();
}

void LocalNotificationCentre::Load() {
    try {
        GetDatabase().RunScript("CREATE TABLE IF NOT EXISTS notification_centre (id INTEGER PRIMARY KEY, state TEXT)");
        const auto stored = GetDatabase().Text("SELECT state FROM notification_centre");
        // Assigned only once the whole text has been parsed, so a failure leaves the state at its
        // defaults.
        if (stored) state = FromJson<State>(ParseJson(*stored));
    } catch (const std::exception& error) {
        Console::Warning(Concat("The notification centre starts empty: ", error.what()));
    }
}

// A schedule is some twenty calls in one frame, and one write serves them all.
void LocalNotificationCentre::Store() {
    // While a write is waiting, further calls add nothing: the state is turned into text after the
    // wait, with the later changes of that frame in it.
    if (!storing.IsRunning()) storing = StoreAtEndOfFrame();
}

Task<> LocalNotificationCentre::StoreAtEndOfFrame() {
    co_await EndOfFrame();
    try {
        // The fixed id makes this overwrite the one row, which is why Load selects without a
        // condition.
        GetDatabase().Run("REPLACE INTO notification_centre VALUES (1, ?)", ToText(state));
    } catch (const DatabaseError& error) {
        Console::Warning(Concat("The notifications last only for this run: ", error.what()));
    }
}

// The app may sleep until the earliest falls due. A frame that comes meanwhile looks too, for a schedule that changed
// or a clock that was set forward; and the sleep is cut short now and then, since the steady clock by which the app
// sleeps stands still while the machine is suspended, and does not follow a clock that is set.
Task<> LocalNotificationCentre::DeliverWhenDue() {
    const auto earliest = [this] {
        return state.scheduled.empty() ? std::nullopt : std::optional(state.scheduled.front().fireTimeUtc);
    };
    for (;;) {
        const std::optional<DateTime> next = earliest();
        const auto changedOrDue = [&, next] { return earliest() != next || (next && *next <= DateTime::UtcNow()); };
        if (!next) {
            co_await Until(changedOrDue);
        } else if (*next > DateTime::UtcNow()) {
            // One due in 150 seconds is reached by sleeps of about 60, 60 and 30 seconds, unless
            // the predicate ends one earlier.
            const double seconds = std::min((*next - DateTime::UtcNow()).TotalSeconds(), LongestSleep);
            co_await Until::OrRealTime(changedOrDue, Time::Real() + seconds);
        }
        // Waking does not mean that something is due: the front may have changed, or the sleep
        // merely reached its limit. Then the loop starts over with fresh values.
        if (!next || earliest() != next || *next > DateTime::UtcNow()) continue;

        // A copy, because the next line erases the original. It leaves the schedule before the
        // listeners hear of it, so a handler that sends the same id again keeps its new entry.
        const Notification due = state.scheduled.front();
        CancelScheduled(*due.id);
        Display(due);
        onReceived.Raise(due);
        // Several that fall due together come one after the other, each with its moment on screen.
        co_await RealSeconds(1);
    }
}

void LocalNotificationCentre::Display(const Notification& notification) {
    // One banner shows at a time; a new one replaces the last even if its six seconds are not
    // over.
    CancelAllDisplayed();
    Ref<Button> button;
    banner = SpawnSystemCanvas(BannerView(notification, button));
    banner->DestroyAfter(BannerSeconds);
    displayedId = notification.id;
    // A click only removes the banner. It does not set the launch data.
    button->onClick.Add(*this, &LocalNotificationCentre::CancelAllDisplayed);
    Tween::MoveAnchoredY(button, -12, 0.3F).Eased(Ease::OutCubic);
}

}  // namespace Backend
