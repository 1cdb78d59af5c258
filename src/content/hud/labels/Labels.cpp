/*
 * Supplies the templates for the label over an avatar and for a capture point's marker. Each
 * builder puts a component on the root and hands it the widgets and the colours for each side.
 * Later changes of text, fill and visibility are left to that component.
 */
#include "content/hud/labels/Labels.h"

#include "content/ui/Painter.h"
#include "content/ui/Ui.h"
#include "ui/battle/labels/DominationPointView.h"
#include "ui/battle/labels/ObjectLable.h"

namespace qv::content {
namespace {

SpritePtr CloudSprite() {
    // The tail starts at 55, two above the bottom of the box at 57, so the shapes join without a
    // seam; its tip at 66 stays inside the sprite's height of 68.
    return Paint({64, 68}, [](Painter& p) { p.Box({1, 1}, {63, 57}, 18).Polygon({{24, 55}, {40, 55}, {32, 66}}, 1); });
}

void BuildAvatarLabel(SceneObject& root) {
    // Without a size the root is a single point, and the parts stack upwards from it: the bar from
    // 0 to 9, the name from 10 to 36, the cloud from 38.
    const Ui<> content = Ui<>(root).Size(0, 0).Group("Content");
    auto& label = root.Add<ObjectLable>();
    label.m_content = content;
    label.m_friendColor = theme::kFriend;
    label.m_enamyColor = theme::kEnemy;
    label.m_name = content.Text("Name", {}, TextStyle::Strong)
                       .FontSize(18)
                       .At(Anchor::Bottom, {0, 10}, {180, 26})
                       .Align(Anchor::Centre)
                       .Shadowed();

    const auto track = content.Card("Health", theme::kWell, 4).At(Anchor::Bottom, {}, {76, 9});
    label.m_OldHpProgress = track.Card("Old", theme::kGold, 3).Fill(1.5f);
    // Drawn over the old health, so gold shows where this bar has become shorter.
    label.m_hpProgress = track.Card("Present", theme::kEnemy, 3).Fill(1.5f);

    const auto cloud = content.Shape("Cloud", CloudSprite()).At(Anchor::Bottom, {0, 38}, {64, 68}).Hidden();
    label.m_emojiCloud = cloud;
    label.m_emojiView = cloud.Icon("Emoji", SpritePtr(), 46).At(Anchor::Top, {0, 6});
}

void BuildCapturePoint(SceneObject& root) {
    constexpr float kSize = 48;
    constexpr Color kNeutral = Color::Hex(0x39435C, 0.85f);
    const Ui<> marker = Ui<>(root).Size(kSize, kSize);
    auto& view = root.Add<DominationPointView>();
    view.m_friendColor = theme::kBlue;
    view.m_enamyColor = theme::kEnemy;
    view.m_neutralColor = kNeutral;

    // The tip has a group of its own, so turning the group carries it round the disc; the negative
    // inset puts it outside the rim.
    const Ui<> arrow = marker.Group("Arrow");
    arrow.Shape("Tip", Paint({14, 20}, [](Painter& p) { p.Polygon({{2, 2}, {12, 10}, {2, 18}}, 1); }))
        .At(Anchor::Right, {-16, 0}, {14, 20});
    view.m_arrow = arrow;
    view.m_bg = marker.Shape("Background", theme::Disc(), kNeutral);
    view.m_progress = marker.Shape("Progress", theme::Disc()).Fill(1);
    view.m_progress->fillFrom = Image::FillFrom::Clockwise;
    marker.Shape("Rim", theme::Ring(0.11f));
    view.m_pointName = marker.Text("Name", {}, TextStyle::Heading).Fill().Align(Anchor::Centre).Shadowed();
}

} // namespace

Template<AvatarLabel> AvatarLabelTemplate() {
    return {"Label", BuildAvatarLabel};
}

Template<CapturePointMarker> CapturePointTemplate() {
    return {"Capture point", BuildCapturePoint};
}

} // namespace qv::content
