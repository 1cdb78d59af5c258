#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Controls.h"

#include <array>
#include <vector>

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

    /// The buy control of each pack, by its golds count; those that the account cannot pay look disabled.
    std::vector<std::pair<int, Handle<Button>>> m_packButtons;

private:
    void EachFrame() override;
    bool CanPay(int golds) const;
    void OnBought(int count);
};

} // namespace qv
