/*
 * Builds interface pieces shared by several screens and wires each to the component that drives
 * it: a fade, a balance plate, a language choice and a waiting cover. The language button works
 * from a table that pairs each language with its own name and a function painting its flag, so a
 * new language needs an entry there and a painter. Pieces that are shown on demand are returned or
 * stored hidden.
 */
#include "content/screens/common/ScreenParts.h"

#include "content/screens/common/Localized.h"
#include "content/screens/common/Translated.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Painter.h"
#include "platform/audio/SoundSource.h"
#include "ui/lobby/common/AccountViews.h"
#include "ui/lobby/common/LocalizedText.h"
#include "ui/lobby/common/UiAnim.h"

namespace qv::content {
namespace {

struct LanguageEntry {
    ELanguage language;
    /// In the language itself, so that its speakers find it.
    const char* name;
    // Must draw within 42 by 28, the size that AddLanguageButton passes to Paint.
    void (*paintFlag)(Painter&);
};

constexpr Color kFlagRed = Color::Hex(0xD7263D);
constexpr Color kFlagBlue = Color::Hex(0x1F4BA8);

void PaintBritishFlag(Painter& p) {
    const Painter::Points falling{{0, 0}, {42, 28}};
    const Painter::Points rising{{0, 28}, {42, 0}};
    p.Ink(kFlagBlue).Box({0, 0}, {42, 28});
    p.Ink(kWhite).Line(falling, 5).Line(rising, 5).Ink(kFlagRed).Line(falling, 2).Line(rising, 2);
    p.Ink(kWhite).Box({16.5f, 0}, {25.5f, 28}).Box({0, 9.5f}, {42, 18.5f});
    p.Ink(kFlagRed).Box({18.5f, 0}, {23.5f, 28}).Box({0, 11.5f}, {42, 16.5f});
}

void PaintRussianFlag(Painter& p) {
    // The first box covers the whole flag in the painter's starting ink, and the next two paint
    // over it down to the bottom edge. 9.3 and 18.7 are the thirds of 28.
    p.Box({0, 0}, {42, 28}).Ink(kFlagBlue).Box({0, 9.3f}, {42, 28}).Ink(kFlagRed).Box({0, 18.7f}, {42, 28});
}

void PaintPolishFlag(Painter& p) {
    p.Box({0, 0}, {42, 28}).Ink(kFlagRed).Box({0, 14}, {42, 28});
}

constexpr LanguageEntry kLanguages[] = {{ELanguage::EN, "English", PaintBritishFlag},
                                        {ELanguage::RU, "Русский", PaintRussianFlag},
                                        {ELanguage::PL, "Polski", PaintPolishFlag}};

} // namespace

Ui<CanvasGroup> FadingIn(Ui<CanvasGroup> group) {
    const BuildScope scope;
    auto& fade = group.Add<Utils::UiAnim::AnimFade>();
    fade.m_playOnAwake = true;
    fade.m_animTime = 0.12f;
    return group;
}

Ui<Image> AddBalance(const UiNode& row, Currency currency) {
    const bool money = currency == Currency::Money;
    const auto plate = row.Card(money ? "Money" : "Golds", theme::kWell, 24).Size(168, 48);
    plate.Icon("Currency", money ? Glyph::Money : Glyph::Gold, 40).At(Anchor::Left, {6, 0});
    const auto amount = plate.Text("Amount", "0", TextStyle::Heading).Fill({52, 0, 16, 0}).Align(Anchor::Right);
    // The negative offset hangs this label below the plate, from 16 to 52 under its lower edge, so
    // it takes no room in the row.
    const auto change = plate.Text("Change", {}, TextStyle::Heading).At(Anchor::BottomRight, {16, -52}, {160, 36});

    const BuildScope scope;
    auto& view = amount.Tint(money ? theme::kMoney : theme::kGold).Add<UI::GoldView>();
    view.m_bIsMoney = money;
    view.m_addAnim = change.Align(Anchor::Right).Shadowed().Hidden();
    view.m_audio = amount.Add<SoundSource>(GetSound(SoundId::Coins));
    return plate;
}

Ui<Button> AddLanguageButton(const UiNode& parent, const UiNode& dialogs) {
    const BuildScope scope;
    const auto button = parent.Button("Language", "", Look::Quiet).Size(64, theme::kControlHeight);
    const UiDialog dialog = dialogs.Dialog("LanguageDialog", "MAIN.LANGUAGE", {440, 344});
    Translated(dialog.title);
    dialog.close.Hides(dialog.root);
    auto& selector = button.Add<ButtonSelectLanguage>();
    selector.m_selectDlg = FadingIn(dialog.root).Hidden();

    const auto list = dialog.body.Fill(UiDialog::kWithoutButtons).Column("Languages");
    for (const LanguageEntry& entry : kLanguages) {
        const SpritePtr flag = Paint({42, 28}, entry.paintFlag);
        // The button carries a flag for every language, and the selector gets each one paired with
        // its language. The same sprite serves the list below, where 48 by 32 keeps the 3:2 shape
        // of 42 by 28.
        selector.m_arLanguages.push_back({entry.language, button.Shape("Flag", flag).Size(42, 28)});
        const auto choice = list.Button(entry.name, entry.name, Look::Quiet).Height(68);
        choice.Shape("Flag", flag).At(Anchor::Left, {20, 0}, {48, 32});
        choice.OnClick(&selector, [&selector, language = int(entry.language)] { selector.OnSelectLanguage(language); });
    }
    return button;
}

Ui<Image> AddWaitCover(const UiNode& parent, std::string name) {
    const auto cover = parent.Card(std::move(name), theme::kPanel);
    cover->catchesPointers = true;
    cover.Spinner("Spinner", 56).At(Anchor::Centre, {0, 24});
    Localized(cover.Text("Wait", "LABLE.WAIT")).At(Anchor::Centre, {0, -32}, {320, 32}).Align(Anchor::Centre);
    return cover.Hidden();
}

} // namespace qv::content
