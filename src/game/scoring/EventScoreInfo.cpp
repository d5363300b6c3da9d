/*
 * Converts one player's event score from and to JSON. `SetFromJson` and `SetFromDataSnapshot` both
 * fill the common fields through `SetFromDictionary`; the snapshot adds what the database knows.
 */
#include "game/scoring/EventScoreInfo.h"

#include <nlohmann/json.hpp>

#include "game/persistence/JsonFields.h"
#include "platform/system/Log.h"

namespace velo {

void EventScoreInfo::SetFromDictionary(const Json& values) {
    const JsonFields fields(values);
    fields.Read("key", key);
    fields.Read("eventKey", eventKey);
    fields.Read("character", character);
    fields.Read("motorcycle", motorcycle);
    fields.Read("playerId", playerId);
    fields.Read("playerName", playerName);
    fields.Read("score", score);
}

void EventScoreInfo::SetFromJson(std::string_view text) {
    const Json values = ParseJson(text);
    if (!HasKeys(values)) return Log::Info("Challenge is null or has no keys2!");
    SetFromDictionary(values);
}

void EventScoreInfo::SetFromDataSnapshot(std::string event, const Json& snapshot) {
    // Must come before the assignment of `eventKey` below, so that the caller's event wins over
    // one named in the snapshot.
    SetFromDictionary(snapshot);
    JsonFields(snapshot).Read("addedTime", addedTime);
    eventKey = std::move(event);
}

// Leaves out `addedTime`, which is the database's to set.
std::string EventScoreInfo::GetJson() const {
    Json values;
    values["key"] = key;
    values["eventKey"] = eventKey;
    PutUnlessEmpty(values, "character", character);
    PutUnlessEmpty(values, "motorcycle", motorcycle);
    values["playerId"] = playerId;
    values["playerName"] = playerName;
    values["score"] = score;
    return JsonText(values);
}

}  // namespace velo
