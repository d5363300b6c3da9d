/*
 * Keeps a renderer's materials and its entry in the list of enabled renderers. `materials_` and
 * `owned_` keep one length, so that a slot indexes both.
 */
#include "engine/render/Renderer.h"

#include <stdexcept>

#include "engine/scene/Object.h"

namespace velo {

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

void Renderer::SetSharedMaterial(MaterialPtr material, size_t slot) {
    materials_.resize(std::max(materials_.size(), slot + 1));
    owned_.resize(materials_.size());
    materials_[slot] = std::move(material);
    owned_[slot] = false;
}

Material& Renderer::OwnMaterial(size_t slot) {
    if (slot >= materials_.size() || !materials_[slot]) {
        throw std::logic_error(fmt::format("\"{}\" has no material in slot {}", Owner().Name(), slot));
    }
    // Copies only while the slot is shared; setting a shared material clears the mark.
    if (!owned_[slot]) materials_[slot] = std::make_shared<Material>(*materials_[slot]);
    owned_[slot] = true;
    return *materials_[slot];
}

void Renderer::OnEnable() {
    place_ = all_.size();
    all_.push_back(this);
}

void Renderer::OnDisable() {
    // The last entry fills the gap and learns its new place, so the order changes.
    all_[place_] = all_.back();
    all_[place_]->place_ = place_;
    all_.pop_back();
}

}  // namespace velo
