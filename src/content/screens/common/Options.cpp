/*
 * Builds the options dialog and hands its controls to an OptionsDlg component, which also receives
 * the button presses. BuildOptions settles the canvas first, then adds OptionsDlg, and only then
 * the rows, because the helpers store their widgets in that component's fields. The controls page
 * is a sibling of the options page, built hidden and shown by a button. Titles from the text table
 * go through Localized, those from the separate caption table through Translated.
 */
#include "content/screens/common/Options.h"

#include "content/hud/HudControls.h"
#include "content/screens/common/Localized.h"
#include "content/screens/common/ScreenParts.h"
#include "content/screens/common/Translated.h"
#include "framework/components/DefineSelector.h"
#include "framework/components/OpenUrlBtn.h"

namespace qv::content {
namespace {

constexpr int kOptionsCanvasOrder = 100;
constexpr float kOptionWidth = 300;

/// A row that starts with the option's name and leaves room for its control.
Ui<StackLayout> AddOptionRow(const UiNode& form, Glyph glyph, std::string_view title) {
    const auto row = form.Row("Option").Height(theme::kControlHeight);
    row.Icon("Icon", glyph, 28).Tint(theme::kMutedText);
    // The flexible title takes the spare width and so pushes whatever is added next to the row's
    // right end. It is the row's first label, which is why callers can localize the row itself.
    row.Text("Title", title, TextStyle::Strong).Flex();
    return row;
}

void AddOptionLists(const UiNode& form, OptionsDlg& options) {
    const auto addList = [](const UiNode& row, std::string name, std::vector<std::string> choices) {
        return row.Dropdown(std::move(name), std::move(choices)).Width(kOptionWidth);
    };
    const std::vector<std::string> onOff{"ENABLE", "DISABLE"};
    const auto quality = Localized(AddOptionRow(form, Glyph::Bolt, "OPTIONS.RENDER_QUALITY"));
    options.m_renderQualityList = Localized(addList(quality, "Quality", {"RENDER.BEST", "RENDER.GOOD", "RENDER.BAD"}));
    options.m_soundList =
        Localized(addList(Localized(AddOptionRow(form, Glyph::Sound, "OPTIONS.SOUND")), "Sound", onOff));
    const auto attack = Translated(AddOptionRow(form, Glyph::Crosshair, "OPTIONS.AUTO_ATTACK"));
    options.m_autoAttackList = Localized(addList(attack, "AutoAttack", onOff));
    const auto distance = Translated(AddOptionRow(form, Glyph::Eye, "OPTIONS.VIEW_DISTANCE"));
    // These choices are shown as they stand; without Localized they are not taken as keys of the
    // text table.
    options.m_maxDistList = addList(distance, "ViewDistance", {"150 m", "130 m", "100 m"});
}

void AddSensitivity(const UiNode& form, OptionsDlg& options) {
    const auto row = Translated(AddOptionRow(form, Glyph::Pointer, "OPTIONS.CAMERA_SPEED"));
    // Added before the slider, so that the number comes between the title and the slider. It
    // starts empty, and OptionsDlg holds the label to fill it.
    options.m_sensText = row.Text("SensitivityValue", {}, TextStyle::Heading).Width(56).Align(Anchor::Right);
    options.m_sens = row.Slider("Sensitivity").Width(kOptionWidth);
}

Ui<CanvasGroup> AddControlsPage(const UiNode& root, OptionsDlg& options) {
    const UiDialog page = root.Dialog("ControlsPage", "OPTIONS.CONTROL_OPTIONS", {900, 600});
    Localize(page.title);
    const auto back = Localized(page.buttons.Button("Back", "BUTTON.BACK", Look::Quiet)).Height(64);
    for (const auto& button : {page.close, back})
        button.Hides(page.root).OnClick(&options, &OptionsDlg::OnCloseControlsDlg);
    Localized(page.body.Text("Prompt", "OPTIONS.CONTROL_TYPE")).Top(36).Align(Anchor::Centre);
    // Starts 48 below the top: 36 for the prompt and a gap of 12.
    AddControlSchemes(page.body).Fill({0, 48, 0, 0});
    return page.root.Hidden();
}

void AddStoreLink(const UiNode& box) {
    const auto button = box.IconButton("Rate", Glyph::Star).At(Anchor::BottomLeft, {theme::kMargin, 20}, {64, 64});
    button.Add<Utils::OpenUrlBtn>().url = "rate";
    button.Add<Utils::DefineSelector>().m_activeInAndroid = true;
}

void BuildOptions(SceneObject& object) {
    // With no parent there is no canvas to draw on, so the object gets its own; under a parent it
    // is stretched over that instead.
    if (!object.Parent())
        Canvas::AddTo(object, kOptionsCanvasOrder);
    const Ui<> root(object);
    if (object.Parent())
        root.Fill();
    auto& options = root.Add<OptionsDlg>();

    const UiDialog page = root.Dialog("OptionsPage", "OPTIONS", {720, 600});
    Localize(page.title);
    options.m_optionsDlg = FadingIn(page.root);
    const auto form = page.body.Column("Form");
    AddOptionLists(form, options);
    AddSensitivity(form, options);
    const auto controls = Localized(AddOptionRow(form, Glyph::Gamepad, "OPTIONS.CONTROLS"));
    Localized(controls.Button("Controls", "ADJUST"))
        .Width(kOptionWidth)
        .OnClick(&options, &OptionsDlg::OnOpenControlsDlg)
        .Shows(AddControlsPage(root, options));

    AddStoreLink(page.box);
    const auto cancel = Localized(page.buttons.Button("Cancel", "BUTTON.CANCEL", Look::Quiet)).Height(64);
    // Unlike the Back button of the controls page, these two do not hide their page themselves, so
    // closing it is left to OptionsDlg.
    for (const auto& button : {page.close, cancel})
        button.OnClick(&options, &OptionsDlg::OnPressCancel);
    Localized(page.buttons.Button("Apply", "BUTTON.APPLY", Look::Primary))
        .Height(64)
        .OnClick(&options, &OptionsDlg::OnPressApply);
}

} // namespace

Template<OptionsDlg> OptionsTemplate() {
    return {"OptionsDlg", BuildOptions};
}

} // namespace qv::content
