/*
 * Builds the object tree of the start scene and wires it to StartScreen, the component that drives
 * it. BuildSignInScene first makes the objects that outlast the scene, then the backdrop, then one
 * screen node that the helpers fill from back to front. A helper that makes something StartScreen
 * has to reach later takes the component or returns the piece for one of its fields. For that
 * reason StartScreen is added before the status bar and the dialogs.
 */
#include "content/screens/signin/SignInScreen.h"

#include "content/screens/common/Backdrops.h"
#include "content/screens/common/Localized.h"
#include "content/screens/common/ScreenParts.h"
#include "content/sounds/Sounds.h"
#include "framework/core/FenwixBehaviour.h"
#include "framework/update/UpdateQueue.h"
#include "gameplay/app/AppEntry.h"
#include "platform/core/Settings.h"
#include "platform/core/Text.h"
#include "ui/lobby/signin/StartScreen.h"

namespace qv::content {
namespace {

/// On every later visit these find their first selves alive, and go.
void AddLastingObjects() {
    SceneObject& entry = SceneObject::Create("AppEntry");
    // The music source sits on the same object as AppEntry, so a second entry that goes takes its
    // own music along.
    auto& music = entry.Add<SoundSource>(GetSound(SoundId::MenuMusic));
    music.repeat = true;
    music.volume = 0.45f;
    entry.Add<AppEntry>().m_music = music;

    SceneObject::Create("Fenwix").Add<Fenwix::FenwixBehaviour>().appName = kApplicationName;
    SceneObject::Create("UpdateQueue").Add<UpdateQueue>();
}

void AddTitle(const UiNode& screen) {
    const auto title = screen.Group("Title").At(Anchor::Top, {0, 48}, {900, 170});
    // The name is drawn three times, 12 and 6 units off centre and then in place, which gives the
    // letters a raised edge. The face has to come last, or the other two copies would cover it.
    const auto addName = [&](std::string name, vec2 offset, Color color) {
        const auto label = title.Text(std::move(name), text::Upper(kApplicationName), TextStyle::Display);
        label.FontSize(120).At(Anchor::Centre, offset, {900, 170}).Align(Anchor::Centre).Tint(color);
    };
    addName("Shadow", {0, -12}, theme::kBackdropBottom);
    addName("Edge", {0, -6}, theme::kAccent);
    addName("Name", {}, theme::kText);
}

void AddStatusBar(const UiNode& screen, StartScreen& start) {
    // A gradient over the lowest 300 units, from fully transparent to 0.9 opaque. Both ends use
    // the same colour, so just the opacity changes and the text below stays readable over the
    // backdrop.
    const auto shade = screen.Block("Shade", theme::kBackdropBottom.WithAlpha(0)).Bottom(300);
    shade->bottomColor = theme::kBackdropBottom.WithAlpha(0.9f);

    const auto status = screen.Row("Status", 16).At(Anchor::Bottom, {0, 28}, {640, 56}).Align(Anchor::Centre);
    status.Spinner("Spinner", 36).Tint(theme::kAccent);
    Localized(status.Text("Connecting", "LABLE.CONNECT_TO_SERVER", TextStyle::Heading)).AutoWidth().Shadowed();
    // Starts empty. The status row takes 28 to 84 units from the bottom and the notice begins at
    // 100; being aligned to its own bottom, a longer notice grows upwards, away from that row.
    start.m_serverWorksText = screen.Text("Notice", {}, TextStyle::Heading)
                                  .At(Anchor::Bottom, {0, 100}, {1000, 100})
                                  .Wrapped()
                                  .Align(Anchor::Bottom)
                                  .Tint(theme::kGold)
                                  .Shadowed();
    screen.Text("Version", fmt::format("v{}", kApplicationVersion), TextStyle::Caption)
        .At(Anchor::BottomRight, {theme::kMargin, 42})
        .Align(Anchor::Right);
}

void AddSupportButton(const UiNode& screen) {
    const auto button = Localized(screen.Button("Support", Glyph::Mail, "BUTTON.SUPPORT", Look::Quiet));
    auto& support = button.At(Anchor::BottomLeft, vec2(theme::kMargin)).Add<Support>();
    support.Mail = Settings::Current().supportMail;
    support.m_strSubject = fmt::format("{} {}: support", kApplicationName, kApplicationVersion);
    support.m_strBody = "Please keep the log below; it helps us to find the problem.";
}

/// A dialog that can only be left by its one button.
Ui<CanvasGroup> AddErrorDialog(const UiNode& screen, std::string name, Glyph glyph, std::string_view messageKey,
                               std::string_view buttonKey, Callback<> onPress) {
    const UiDialog dialog = screen.Dialog(std::move(name), kApplicationName, {680, 340});
    dialog.close.Hidden();
    dialog.body.Icon("Icon", glyph, 88).At(Anchor::Left, {12, 0}).Tint(theme::kAccent);
    // The icon ends at 12 + 88 = 100, so a left margin of 128 keeps the wrapped message 28 units
    // clear of it.
    Localized(dialog.body.Text("Message", messageKey)).FontSize(26).Fill({128, 0, 0, 0}).Wrapped();
    Localized(dialog.buttons.Button("Confirm", buttonKey, Look::Primary)).Size(280, 64).OnClick(std::move(onPress));
    return FadingIn(dialog.root).Hidden();
}

} // namespace

void BuildSignInScene() {
    AddLastingObjects();
    AddFlightBackdrop({0, -4});

    const Ui<> screen = MakeScreen("StartScreen");
    auto& start = screen.Add<StartScreen>();
    AddTitle(screen);
    AddStatusBar(screen, start);
    // The callbacks point at the StartScreen component on the screen node, which is the parent of
    // both dialogs, so the buttons and their target belong to one tree.
    start.m_wifiErrorDlg = AddErrorDialog(screen, "NoInternetDialog", Glyph::Signal, "START_SCREEN.ERROR.WIFI",
                                          "BUTTON.REFRASH", {&start, &StartScreen::OnPressRefrash});
    start.m_versionErrorDlg = AddErrorDialog(screen, "UpdateDialog", Glyph::Warning, "START_SCREEN.ERROR.VERSION",
                                             "BUTTON.UPDATE", {&start, &StartScreen::OnPressUpdate});
    // Over the dialogs: a player who is stuck at one needs these most.
    AddSupportButton(screen);
    AddLanguageButton(screen, screen).At(Anchor::TopRight, vec2(theme::kMargin));
}

} // namespace qv::content
