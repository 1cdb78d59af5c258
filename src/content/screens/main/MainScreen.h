#pragma once

#include "content/ui/Ui.h"
#include "ui/lobby/main/SelectCharacterScreen.h"

namespace platform {
class Camera;
}

namespace qv::content {

/// The 3D setting behind the main screen. The character stands at the origin and faces the camera, which looks along z.
struct MainStage {
    Handle<SceneObject> root;
    /// On the pedestal; turn this to turn whatever is on show.
    Handle<SceneObject> turntable;
    /// A child of the turntable that holds the character.
    Handle<SceneObject> stand;
    /// It sees about 3.6 units of height at the pedestal. Its local position (0, 0, -10) is a close-up of the head.
    Handle<Camera> camera;
};

/// The main screen under construction, for those who add their pages to it.
struct MainScreen {
    Handle<SelectCharacterScreen> screen;
    MainStage stage;

    // The layers of the canvas from the bottom up, each as large as the screen. Hide what you add to the last three.
    /// What is seen between pages.
    Ui<> mainPage;
    Ui<> pages;
    Ui<> dialogs;
    /// Requests and notices that come unasked.
    Ui<> popups;

    // Places on the main page.
    /// The player's name in the header; it does nothing until it is bound.
    Ui<Button> profile;
    /// A column down the left side, 264 wide, with room for six MenuButtons.
    Ui<StackLayout> menu;
    /// A row in the bottom left corner, with room for four icon buttons of 72 by 72.
    Ui<StackLayout> socialBar;
    /// A column on the right between the header and the start controls, 340 wide and at least 390 high.
    Ui<StackLayout> sidebar;
    /// A centred row below the character, 100 high and at least 520 wide.
    Ui<StackLayout> tray;

    Ui<Button> MenuButton(std::string name, Glyph glyph, std::string_view text) const;
    /// Adds both balances and the button of the exchange to a row, such as a page's corner.
    void AddWallet(const UiNode& row) const;
};

/// The scene between battles.
void BuildMainScene();

} // namespace qv::content
