#pragma once

#include "content/screens/common/Localized.h"
#include "content/screens/common/ScreenParts.h"
#include "content/screens/common/Translated.h"
#include "content/screens/main/MainScreen.h"
#include "ui/lobby/shop/Goods.h"

// The pages behind AddGaragePages, and the pieces that they share.
namespace qv::content {

void AddOutfitPages(const MainScreen& main);
void AddWeaponSetupPage(const MainScreen& main);
void AddArsenalPage(const MainScreen& main);
void AddCupGame(const MainScreen& main);
void AddConsumablesPanel(const MainScreen& main);
void AddPromoBanners(const MainScreen& main);
void AddRatePrompt(const MainScreen& main);
void AddGiftBox(const MainScreen& main);

/// A hidden page over the stage, with the wallet in its header; `title` is a key of the caption table. Its back button
/// is not bound yet.
UiPage AddStagePage(const MainScreen& main, std::string name, std::string_view title);
/// Makes the button return to the main page, which closes whatever page is open.
void LeadBack(const MainScreen& main, const Ui<Button>& button);
/// A button in the main page's menu, with the caption under that key.
Ui<Button> AddMenuEntry(const MainScreen& main, std::string name, Glyph glyph, std::string_view caption);

Ui<Label> AddPrice(const UiNode& parent, Price price);

/// "Buy" and a price that can be in either currency.
struct BuyButton {
    Ui<Button> button;
    Ui<Label> amount;
    Ui<Image> goldsIcon;
    Ui<Image> moneyIcon;
};
BuyButton AddBuyButton(const UiNode& parent);

/// A frame around its parent, for the chosen one of several tiles.
Ui<Image> AddChosenFrame(const UiNode& tile);
/// Soft rays that turn slowly behind a prize.
Ui<> AddRays(const UiNode& parent, float size, Color color);

} // namespace qv::content
