#pragma once

#include "platform/scene/Component.h"

#include <array>

namespace qv {

/// The dialog that exchanges money for golds. The lobby decides what is really taken.
class BuyCoinsDlg final : public Component {
public:
    struct Pack {
        int golds;
        int money;
    };
    static constexpr std::array<Pack, 5> kPacks{
        {{2500, 250}, {7500, 650}, {25000, 2000}, {75000, 5400}, {250000, 16500}}};

    /// Does nothing for a pack that the account cannot pay.
    void OnPressBuyGold(int iCount);
    void OnPressExit();

private:
    void OnBought(int count);
};

} // namespace qv
