#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace qv {

class PromoBannersManager;
class SelectCharacterScreen;

enum class EBannerType { OPEN_TANK };

/// On a button: advertises a vehicle while its remote campaign is on. A child named "Close" closes it.
class PromoBanner final : public Component {
public:
    /// Loads the counters, and counts this start of the main screen off the delay.
    void Init(PromoBannersManager& manager);
    /// Whether it may be offered now.
    bool IsEnable() const;
    void Show();
    void OnPress();
    void OnPressClose();

    /// The campaign's remote switch, and the prefix of its other keys.
    std::string m_enableKey;
    EBannerType m_type = EBannerType::OPEN_TANK;
    int m_tankId = 0;
    /// It is shown once more than this for each token of the campaign.
    int m_maxShowCount = 0;
    /// Starts of the main screen from one show to the next.
    int m_maxShowDelay = 0;

private:
    void WhenStarted() override;
    bool IsCampaignOn() const;
    std::string CountKey() const { return m_enableKey + ".showCount" + m_initialToken; }
    std::string DelayKey() const { return m_enableKey + ".showDelay" + m_initialToken; }

    Handle<PromoBannersManager> m_manager;
    int m_showCount = 0;
    int m_showDelay = 0;
    std::string m_initialToken;
};

/// Shows the first banner that is due, once for each start of the main screen.
class PromoBannersManager final : public Component {
public:
    void OnPressClose();
    void OnPressShow(const PromoBanner& banner);

    Handle<SelectCharacterScreen> m_root;
    Handle<SceneObject> m_bg;
    /// Empty when the vehicle table that the lobby sent holds none of the vehicles on offer.
    std::vector<Handle<PromoBanner>> m_banners;
    QV_REQUIRED(m_root, m_bg)

private:
    void WhenStarted() override;
};

} // namespace qv
