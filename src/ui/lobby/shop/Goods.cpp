/*
 * Looks up, prices and orders what the lobby sells, whichever of three tables it is in. A Goods
 * holds just a kind and an id, so each question is answered from the tables or the account as they
 * are at that moment. ReadTableOf picks the table by kind, Cost decides whether a row has a usable
 * price, and TryBuy checks that price before Order sends the request. ReceiptFrom then turns the
 * differing responses into one optional id for the buyer.
 */
#include "ui/lobby/shop/Goods.h"

#include "gameplay/battle/Game.h"
#include "platform/services/Analytics.h"
#include "staticdb/StaticDb.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/main/SelectCharacterScreen.h"

namespace qv {
namespace {

// The tables have different row types, so `read` is a generic lambda. It must return the same type
// for all three, because the function has a single deduced return type.
template <class Read>
auto ReadTableOf(Goods::Kind kind, Read read) {
    const StaticData::Data& db = StaticDb::Instance();
    switch (kind) {
    case Goods::Kind::Vehicle: return read(db.vehicle);
    case Goods::Kind::CustomItem: return read(db.custom_item);
    default: return read(db.weapon);
    }
}

// The member pointers name the fields, which differ between responses. The response is looked at
// only after the request itself succeeded, and its own flag must hold too; anything else reaches
// `done` as nothing.
template <class Response>
auto ReceiptFrom(Goods::Receipt done, bool Response::* success, int Response::* boughtId) {
    return [done = std::move(done), success, boughtId](auto& handler, Net::EOpRet result) {
        const bool bought = result == Net::EOpRet::SUCCESS && handler.Response().*success;
        done(bought ? std::optional(handler.Response().*boughtId) : std::nullopt);
    };
}

} // namespace

// Compares with the balance of the price's own currency alone. A price equal to the balance is
// affordable: 50 golds buy something for 50.
bool Price::IsAffordable() const {
    return amount >= 0 && amount <= (inMoney ? LobbyClient().Money() : LobbyClient().Golds());
}

bool Goods::Exists() const {
    return ReadTableOf(kind, [this](const auto& table) { return table.Find(id) != nullptr; });
}

bool Goods::IsOwned() const {
    const Reseption::Rc& rc = LobbyClient();
    switch (kind) {
    case Kind::Vehicle: return Reseption::FindOwnedItem(rc.Items(), &StaticData::item::vehicle_id, id) != nullptr;
    case Kind::CustomItem: return rc.IsHaveCustomItem(id);
    default: return rc.IsHaveWeapon(id);
    }
}

// Having a Cost proves that the row exists, which is why the results of Find are used below
// without a null check. Weapons are not asked for can_buy; for them a price of 0 means not for
// sale.
bool Goods::IsForSale() const {
    const std::optional<Price> cost = Cost();
    if (!cost)
        return false;
    // A row from the lobby may lack the cell: then it is not for sale.
    const StaticData::Data& db = StaticDb::Instance();
    switch (kind) {
    case Kind::Vehicle: return db.vehicle.Find(id)->can_buy.ReadOr(0) == 1;
    case Kind::CustomItem: return db.custom_item.Find(id)->can_buy.ReadOr(0) == 1;
    default: return cost->amount != 0;
    }
}

std::string Goods::Name() const {
    return ReadTableOf(kind, [this](const auto& table) {
        const auto row = table.Find(id);
        return row ? row->name.ReadOr({}) : std::string();
    });
}

std::optional<Price> Goods::Cost() const {
    return ReadTableOf(kind, [this](const auto& table) -> std::optional<Price> {
        const auto row = table.Find(id);
        if (!row)
            return std::nullopt;
        // The same rule for the built-in outfits, whose columns take any value.
        const std::optional<int> amount = row->price.Read();
        const std::optional<int> currency = row->is_hard_price.Read();
        if (!amount || !currency || !StaticData::PriceCell::Takes(*amount) ||
            !StaticData::CurrencyCell::Takes(*currency))
            return std::nullopt;
        // A currency cell of 1 means money, whatever the column's name suggests: price 300 with
        // currency 1 gives Price{300, true}.
        return Price{*amount, *currency == 1};
    });
}

// False means that `done` will not run, so the caller must not lock anything then. Neither
// IsForSale nor IsOwned is checked here; a caller that cares has to ask first.
bool Goods::TryBuy(SelectCharacterScreen& screen, Receipt done) const {
    const std::optional<Price> cost = Cost();
    if (!cost)
        return false;
    if (!cost->IsAffordable()) {
        screen.OnPressShowBuyGoldsDlg();
        return false;
    }
    Order(std::move(done));
    return true;
}

// Checks neither price nor balance, so a refusal comes from the lobby, through the receipt.
void Goods::Order(Receipt done) const {
    Reseption::Rc& rc = LobbyClient();
    if (kind == Kind::Vehicle) {
        using Answer = Net::TryBuyVehicle::Response;
        rc.TryBuyVehicle(id, {}, {}, {}, ReceiptFrom(std::move(done), &Answer::m_bSuccess, &Answer::m_iVehicleId));
    } else if (kind == Kind::CustomItem) {
        using Answer = Net::Cl2Rc_TryBuyCustomItem::Response;
        Net::Cl2Rc_TryBuyCustomItem::SendRequest(
            rc, id, ReceiptFrom(std::move(done), &Answer::m_success, &Answer::m_customItemId));
    } else {
        using Answer = Net::Cl2Rc_TryBuyWeapon::Response;
        Net::Cl2Rc_TryBuyWeapon::SendRequest(rc, id,
                                             ReceiptFrom(std::move(done), &Answer::m_success, &Answer::m_weaponId));
    }
}

void Goods::ReportPurchase(std::string_view event) const {
    const Reseption::Rc& rc = LobbyClient();
    const std::string level = std::to_string(Game::Xp2LevelId(rc.Xp()));
    Analytics::Instance().CustomEvent(
        event, {{"name", Name()}, {"user_level", level}, {"money", rc.Money()}, {"golds", rc.Golds()}});
}

} // namespace qv
