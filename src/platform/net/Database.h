#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velo {

/// The client of the hosted JSON database. A path such as "players/abc" names a node; values travel as JSON text.
/// Requests take effect in the order they were made. Each completes exactly once, on a later turn of the main loop.
class Database {
public:
    struct ReadResult {
        bool succeeded = false;
        std::optional<std::string> json;  ///< Empty when the node does not exist.
    };
    using ReadCallback = std::function<void(const ReadResult&)>;
    using WriteCallback = std::function<void(bool succeeded)>;

    virtual ~Database() = default;

    virtual void Read(const std::string& path, ReadCallback done) = 0;
    /// Replaces the node whole.
    virtual void Set(const std::string& path, const std::string& json, WriteCallback done) = 0;
    /// Replaces those children of the node that the JSON object names.
    virtual void UpdateChildren(const std::string& path, const std::string& json, WriteCallback done) = 0;
};

}  // namespace velo
