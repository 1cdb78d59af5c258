/*
 * Covers the choice of language and the options dialog, together with the preferences that carry
 * both over a restart. The language comes from the stored value or else from the system's, and a
 * change reaches widgets already on the screen. The dialog keeps its own copy of each option under
 * the prefix OptionsDlg, next to the key without it, and the tests read both through Preferences.
 */
#include "gameplay/app/GameSettings.h"
#include "platform/audio/SoundSource.h"
#include "platform/graphics/Graphics.h"
#include "platform/services/Preferences.h"
#include "platform/widgets/Dropdown.h"
#include "support/GameTest.h"
#include "ui/lobby/common/LocalizedText.h"

namespace qv {
namespace {

using LanguageTest = GameTest;

TEST_F(LanguageTest, TheTableIsBuiltOnDemandAndHasNoFallback) {
    // No language has been selected yet, so this first lookup has to build the table itself.
    EXPECT_EQ(LocalizedText::GetText("BUTTON.CANCEL"), "Cancel");
    LocalizedText::SelectLanguage(ELanguage::RU);
    EXPECT_EQ(LocalizedText::GetText("BUTTON.CANCEL"), "Отмена");
    EXPECT_THROW(LocalizedText::GetText("NO.SUCH.KEY"), Failure);
}

TEST_F(LanguageTest, TheStoredLanguageComesBeforeTheSystems) {
    // Slovenian and Slovak are easily confused, yet they lead to different languages here, RU and
    // EN.
    const struct {
        SystemLanguage system;
        // A stored 3 wins over a Russian system and gives PL. A stored 17 matches no language, so
        // the system decides and the result is RU.
        std::optional<int> stored;
        ELanguage expected;
    } cases[] = {
        {SystemLanguage::Ukrainian, {}, ELanguage::RU}, {SystemLanguage::Slovenian, {}, ELanguage::RU},
        {SystemLanguage::Slovak, {}, ELanguage::EN},    {SystemLanguage::Polish, {}, ELanguage::PL},
        {SystemLanguage::Russian, 3, ELanguage::PL},    {SystemLanguage::Russian, 17, ELanguage::RU},
    };
    StartOffline();
    SceneObject& button = *ui.Find("Language");
    for (const auto& [system, stored, expected] : cases) {
        // The language is determined when the button becomes active. Device and preference
        // therefore have to change while it is inactive.
        button.SetActive(false);
        device->language = system;
        Preferences::Instance().DeleteKey("language");
        if (stored)
            Preferences::Instance().SetInt("language", *stored);
        button.SetActive(true);
        EXPECT_EQ(LocalizedText::Language(), expected) << int(system);
        // The result is written back, so after the row with 17 the preference holds the number of
        // RU.
        EXPECT_EQ(Preferences::Instance().GetInt("language"), int(expected));
    }
}

TEST_F(LanguageTest, AChoiceRelabelsShownAndHiddenWidgetsAndOutlastsARestart) {
    StartOffline();
    ui.Press("Language");
    Review("language");
    ui.Press("Русский");
    EXPECT_FALSE(ui.Shows("LanguageDialog"));
    EXPECT_EQ(ui.TextOf("Start"), "В бой!");

    ui.Press("Options");
    Step();
    EXPECT_EQ(ui.TextOf("Quality"), "Хорошая");
    // The options are open during this change, so their texts must follow without being opened
    // again. The trailing space in the Polish text belongs to the expected string.
    LocalizedText::SelectLanguage(ELanguage::PL);
    Step();
    EXPECT_EQ(ui.TextOf("Quality"), "Dobra ");

    // Polish was selected by the call above and not in the dialog, so that call must have stored
    // it for the restart to find.
    Restart();
    EXPECT_EQ(ui.TextOf("Start"), "Do boju! ");
    EXPECT_EQ(log.Errors(), "");
}

struct OptionsTest : GameTest {
    // The default of -1 tells a key that was never stored from one that holds 0.
    static int Stored(std::string_view key) { return Preferences::Instance().GetInt(key, -1); }
};

TEST_F(OptionsTest, ApplyStoresEveryOptionAndTellsTheBattle) {
    StartOffline();
    int changes = 0;
    for (Signal<>* signal :
         {&GameSettings::onChangeMaxDist(), &GameSettings::onChangeAutoAttack(), &GameSettings::onChangeCameraSens()})
        signal->Add(&log, [&changes] { ++changes; });

    ui.Press("Options");
    Review("options");
    EXPECT_EQ(ui.TextOf("SensitivityValue"), "30");
    ui.Choose("Quality", "Fastest");
    ui.Choose("Sound", "Off");
    ui.Choose("AutoAttack", "Off");
    ui.Choose("ViewDistance", "100 m");
    // 0.555 stands for 55.5, and the expected 55 shows that the fraction is cut off, not rounded
    // up.
    ui.Find("Sensitivity")->Get<Slider>()->SetValue(0.555f);
    EXPECT_EQ(ui.TextOf("SensitivityValue"), "55");
    ui.Press("Apply");

    EXPECT_FALSE(ui.Shows("OptionsPage"));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(Graphics::Quality(), QualityLevel::Fastest);
    EXPECT_EQ(SoundListener::Volume(), 0);
    // The lists store the position of the choice, counted from 0: "100 m" is the third distance
    // and gives 2. The slider stores its whole number.
    for (const auto& [key, value] :
         {std::pair("Op2.Sound", 1), {"Op2.AutoAttack", 1}, {"Op2.MaxDist", 2}, {"Op2.Sens", 55}}) {
        EXPECT_EQ(Stored(key), value) << key;
        EXPECT_EQ(Stored(std::string("OptionsDlg") + key), value) << key;
    }

    // The dialog stays closed after the restart, so quality and volume must be applied from the
    // preferences at the start.
    Restart();
    EXPECT_EQ(Graphics::Quality(), QualityLevel::Fastest);
    EXPECT_EQ(SoundListener::Volume(), 0);
}

TEST_F(OptionsTest, CancelKeepsWhatTheDialogLastStored) {
    // The two keys differ on purpose. The dialog shows its own copy, where 1 means 130 m, and
    // Cancel writes that 1 over the 2 while dropping the 150 m just chosen.
    Preferences::Instance().SetInt("OptionsDlgOp2.MaxDist", 1);
    Preferences::Instance().SetInt("Op2.MaxDist", 2);
    StartOffline();
    ui.Press("Options");
    Step();
    EXPECT_EQ(ui.TextOf("ViewDistance"), "130 m");
    ui.Choose("ViewDistance", "150 m");

    ui.Press("Controls");
    EXPECT_FALSE(ui.Shows("OptionsPage"));
    Review("options-controls");
    ui.Press("ControlsPage/Back");
    ui.Press("Cancel");
    EXPECT_FALSE(ui.Shows("OptionsPage"));
    EXPECT_EQ(Stored("Op2.MaxDist"), 1);
}

TEST_F(OptionsTest, OpeningAndApplyingNeverLowersTheSensitivity) {
    StartOffline();
    // The slider works in fractions, and one like 0.29 has no exact binary form. Cutting off the
    // decimals on the way back could turn 29 into 28, and each further Apply could lose one more.
    for (const int sensitivity : {0, 29, 53, 59, 100}) {
        Preferences::Instance().SetInt("OptionsDlgOp2.Sens", sensitivity);
        ui.Press("Options");
        ui.Press("Apply");
        EXPECT_EQ(Stored("Op2.Sens"), sensitivity);
    }
}

} // namespace
} // namespace qv
