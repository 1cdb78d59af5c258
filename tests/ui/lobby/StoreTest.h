#pragma once

#include "gameplay/app/LocalStorage.h"
#include "gameplay/avatars/TankView.h"
#include "support/GameTest.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/common/LocalizedText.h"
#include "ui/lobby/main/SelectCharacterScreen.h"

#include <gmock/gmock.h>

namespace qv {

/// The main screen, for the pages that equip the player and sell things.
class StoreTest : public GameTest {
public:
    void TearDown() override { EXPECT_EQ(log.Errors(), ""); }

    template <class T>
    static T& The() {
        return *Handle(SceneObject::FindComponent<T>());
    }
    static LocalStorage& Profile() { return LocalStorage::Instance(); }
    static std::string Preview() { return The<SelectCharacterScreen>().m_currSelectedTankView->Object().Name(); }

    /// Presses, and waits for what the lobby has to say to it.
    void PressAndSettle(std::string_view query) {
        ui.Press(query);
        Settle();
    }
    /// Takes the starting stock of helmets, armour, heals and mines from the account.
    void DropWeapons() {
        std::erase_if(lobby.account.items, [](const auto& item) { return item.second.m_weaponId >= 0; });
    }

    /// Checks that the texts fit, and takes a picture in each language.
    void ReviewInAllLanguages(const std::string& name) {
        for (const auto& [language, suffix] : {std::pair(ELanguage::RU, "-ru"), std::pair(ELanguage::PL, "-pl")}) {
            LocalizedText::SelectLanguage(language);
            Shot(name + suffix, language == ELanguage::RU ? ivec2(1024, 768) : ivec2(1560, 720));
        }
        LocalizedText::SelectLanguage(ELanguage::EN);
        Review(name);
    }
};

} // namespace qv
