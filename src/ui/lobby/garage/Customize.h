#pragma once

#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"

namespace qv {

class SelectCharacterScreen;

/// A colour picker made of one slider to a channel.
class ChangeColor final : public Component {
public:
    Color CurrColor() const { return m_color; }
    void SetCurrColor(Color color);

    Handle<Slider> m_changeR, m_changeG, m_changeB;
    Handle<Label> m_valueR, m_valueG, m_valueB;
    /// Optional, with its label; without them the alpha is 0.5.
    Handle<Slider> m_changeA;
    Handle<Label> m_valueA;
    Handle<Image> m_valueView;
    QV_REQUIRED(m_changeR, m_changeG, m_changeB, m_valueR, m_valueG, m_valueB, m_valueView)

private:
    void EachFrame() override;

    Color m_color = kWhite;
};

/// The customise page: steps through the vehicles on the preview, and lets a VIP keep the one on show.
class Customize final : public Component {
public:
    /// `add` moves the start of the search by that many ids.
    void OnPressNextMech(int add) { Step(add, 1); }
    void OnPressPrevMech(int add) { Step(add, -1); }
    void OnPressSave();

    Handle<SelectCharacterScreen> m_owner;
    Handle<ChangeColor> m_primaryColor;
    Handle<ChangeColor> m_secondaryColor;
    QV_REQUIRED(m_owner, m_primaryColor, m_secondaryColor)

private:
    void WhenEnabled() override;
    void Step(int add, int step);

    int m_previewedVehicleId = 0;
};

} // namespace qv
