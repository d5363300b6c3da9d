#pragma once

#include <array>
#include <string_view>

namespace velo {

/// One of the currency bundles sold for real money: its product at the store, the name it goes by, and its gift.
struct CurrencyBundle {
    std::string_view productId;  ///< Compared in lower case.
    std::string_view name;
    int gasCaps = 0, keys = 0;
};

inline constexpr std::array<CurrencyBundle, 3> kCurrencyBundles{{
    {"ZK_CURRENCY_BUNDLE_1", "Currency Bundle 1", 250, 5},
    {"ZK_CURRENCY_BUNDLE_2", "Currency Bundle 2", 1500, 20},
    {"ZK_CURRENCY_BUNDLE_3", "Currency Bundle 3", 5000, 50},
}};

/// Null for a product that is no bundle.
const CurrencyBundle* BundleForProduct(std::string_view productId);

}  // namespace velo
