#pragma once

#include "platform/system/Files.h"

namespace velo {

namespace Folders {

/// The folder of the running program.
const Path& Program();
/// The read-only files that ship beside the program.
const Path& Assets();
/// The player's files: the folder of the open `DataFolder`.
const Path& Data();

/// Where the player's files go unless an option says otherwise.
Path DefaultData();

}  // namespace Folders

/// Holds the data folder for this process alone, for as long as it lives.
class DataFolder {
public:
    /// Creates the folder if need be. Throws a `std::runtime_error` whose text can be shown to the player when it
    /// cannot be written or another process holds it.
    explicit DataFolder(const Path& folder);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    int lock_;
};

/// A fresh folder that is removed, with all that is in it, when this is destroyed.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& Location() const { return location_; }

private:
    Path location_;
};

}  // namespace velo
