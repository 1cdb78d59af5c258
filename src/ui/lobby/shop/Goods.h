#pragma once

#include "platform/core/Signal.h"

#include <optional>
#include <string>

namespace qv {

class SelectCharacterScreen;

struct Price {
    /// Whether the account holds that much. A negative amount cannot be right, and is never affordable.
    bool IsAffordable() const;

    int amount = 0;
    /// Otherwise in golds.
    bool inMoney = false;
};

/// Something that the lobby sells: a row of one of three design tables. Every page buys through this.
struct Goods {
    enum class Kind { Vehicle, CustomItem, Weapon };
    /// Gets the id of what the account has gained, or nothing when the lobby refused.
    using Receipt = Callback<std::optional<int>>;

    static Goods Vehicle(int id) { return {Kind::Vehicle, id}; }
    /// A hat or a parachute.
    static Goods CustomItem(int id) { return {Kind::CustomItem, id}; }
    static Goods Weapon(int id) { return {Kind::Weapon, id}; }

    bool Exists() const;
    bool IsOwned() const;
    // Rows come from the lobby too, so these hold for an id without a row or a row that lacks cells.
    /// False as well for what has no Cost.
    bool IsForSale() const;
    /// Empty when the row is missing or has no name.
    std::string Name() const;
    /// Nothing when the row is missing, or its price is absent or negative, or its currency is neither golds nor money:
    /// then it is not for sale.
    std::optional<Price> Cost() const;

    /// Sends the purchase and answers true; the buyer then locks its control until `done`, which runs once the account
    /// has been updated. An account that cannot pay is shown the screen's exchange instead, and nothing is sent; so is
    /// nothing for what has no Cost.
    bool TryBuy(SelectCharacterScreen& screen, Receipt done) const;
    /// Sends the purchase whatever the price.
    void Order(Receipt done) const;
    /// Sends an analytics event with the name, and the level and balances that the account has now.
    void ReportPurchase(std::string_view event) const;

    Kind kind;
    int id;
};

} // namespace qv
