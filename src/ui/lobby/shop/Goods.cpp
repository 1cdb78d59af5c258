#include "ui/lobby/shop/Goods.h"

#include "gameplay/battle/Game.h"
#include "platform/services/Analytics.h"
#include "staticdb/StaticDb.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/main/SelectCharacterScreen.h"

namespace qv {
namespace {

template <class Read>
auto ReadTableOf(Goods::Kind kind, Read read) {
    const StaticData::Data& db = StaticDb::Instance();
    switch (kind) {
    case Goods::Kind::Vehicle: return read(db.vehicle);
    case Goods::Kind::CustomItem: return read(db.custom_item);
    default: return read(db.weapon);
    }
}

template <class Response>
auto ReceiptFrom(Goods::Receipt done, bool Response::* success, int Response::* boughtId) {
    return [done = std::move(done), success, boughtId](auto& handler, Net::EOpRet result) {
        const bool bought = result == Net::EOpRet::SUCCESS && handler.Response().*success;
        done(bought ? std::optional(handler.Response().*boughtId) : std::nullopt);
    };
}

} // namespace

bool Price::IsAffordable() const {
    return amount <= (inMoney ? LobbyClient().Money() : LobbyClient().Golds());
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

bool Goods::IsForSale() const {
    const StaticData::Data& db = StaticDb::Instance();
    // A row from the lobby may lack the cell: then it is not for sale.
    const auto offered = [](const auto& canBuy) { return canBuy && canBuy->Value() == 1; };
    switch (kind) {
    case Kind::Vehicle: return offered(db.vehicle[id]->can_buy);
    case Kind::CustomItem: return offered(db.custom_item[id]->can_buy);
    default: return Cost().amount != 0;
    }
}

std::string Goods::Name() const {
    return ReadTableOf(kind, [this](const auto& table) { return table[id]->name->Value(); });
}

Price Goods::Cost() const {
    return ReadTableOf(kind, [this](const auto& table) {
        return Price{table[id]->price->Value(), table[id]->is_hard_price->Value() == 1};
    });
}

bool Goods::TryBuy(SelectCharacterScreen& screen, Receipt done) const {
    if (!Cost().IsAffordable()) {
        screen.OnPressShowBuyGoldsDlg();
        return false;
    }
    Order(std::move(done));
    return true;
}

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
