/*
 * Looks a product up in the fixed bundle table, with both ids lowered so that case makes no
 * difference.
 */
#include "game/store/CurrencyBundle.h"

#include "engine/core/Strings.h"

namespace velo {

const CurrencyBundle* BundleForProduct(std::string_view productId) {
    const std::string id = ToLower(productId);
    for (const CurrencyBundle& bundle : kCurrencyBundles) {
        if (ToLower(bundle.productId) == id) return &bundle;
    }
    return nullptr;
}

}  // namespace velo
