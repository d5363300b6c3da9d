#pragma once

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace velo {

/// Keeps track of every `T` alive, for the renderer to prepare to draw them before they are first needed.
template <class T>
class Tracked {
public:
    /// Those still alive that were made since the renderer last took them, or that were alive when a scene last
    /// opened; kept only once `collected` is set.
    static std::vector<const T*>& Fresh() { return fresh_; }
    static inline bool collected = false;
    /// Counts every one alive among the fresh again. A scene opens with what earlier scenes, or the game's start
    /// before the renderer, made and kept, which it may show as well as what it makes itself.
    static void FreshenAll() {
        if (collected) fresh_.assign(alive_.begin(), alive_.end());
    }

protected:
    /// Counts this one among the fresh again, for a way of drawing it that it has been given since.
    void Freshen() const {
        if (collected && std::ranges::find(fresh_, Self()) == fresh_.end()) fresh_.push_back(Self());
    }

    Tracked() { Enter(); }
    Tracked(const Tracked&) { Enter(); }
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() {
        alive_.erase(Self());
        std::erase(fresh_, Self());
    }

private:
    const T* Self() const { return static_cast<const T*>(this); }
    void Enter() {
        alive_.insert(Self());
        if (collected) fresh_.push_back(Self());
    }

    static inline std::vector<const T*> fresh_;
    static inline std::unordered_set<const T*> alive_;
};

}  // namespace velo
