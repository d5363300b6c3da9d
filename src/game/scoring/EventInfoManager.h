#pragma once

#include "game/frame/SingletonScript.h"
#include "game/scoring/Catalogue.h"
#include "game/scoring/EventInfo.h"

namespace velo {

/// The catalogue of timed events. It is dormant: it stays empty until someone calls `LoadFromFile`.
class EventInfoManager : public SingletonScript<EventInfoManager>, public Catalogue {
public:
    static inline Event<const EventList&> loadedEventsEvent;

    EventInfoManager()
        : Catalogue({"Events", "?file=events&checksum=", &SkyloomSettings::eventsVersion, /*differsByEdition=*/false}) {
    }

    const EventList& GetEvents() const { return eventsList_; }
    std::shared_ptr<EventInfo> GetEvent(std::string_view key) const;
    /// The active ones whose dates enclose the present.
    EventList GetManualEvents() const;
    /// The active ones without dates.
    EventList GetAutomaticEvents() const;
    /// The rotation's next after that one, or its first.
    std::shared_ptr<EventInfo> GetNextAutomaticEvent(std::string_view eventName) const;

    // The texts of an event's target, which are empty without an event.
    static std::string ChallengeMapDescription(const EventInfo* event);
    static std::string ChallengePostfix(const EventInfo* event);
    static std::string ChallengeUnitStr(const EventInfo* event, int count);

private:
    void OnEnable() override;
    bool ReplaceRecords(const std::vector<Entry>& entries) override {
        return Replace(eventsList_, WithFields(entries), &EventInfo::key);
    }
    void RaiseLoaded() override { loadedEventsEvent.Raise(eventsList_); }
    bool IgnoresDownloadedCopy() const override;

    EventList eventsList_;
};

}  // namespace velo
