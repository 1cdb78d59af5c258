/*
 * Turns the rules of a match into a Chart and draws from it a minimap and a large map that starts
 * hidden. DestroyBase rules with a cell map get the grid minimap. Others get a round one, where
 * the radar is given the picture to move under a fixed arrow; on the large map it is given a
 * marker to move over a still picture. Both picture maps go through AddPicture, where `zoom`
 * scales the picture, and pins, marker and line widths are divided by it to keep their size.
 */
#include "content/hud/minimap/Maps.h"

#include "content/hud/HudPlaces.h"
#include "content/hud/minimap/GridMinimap.h"
#include "content/hud/minimap/MapMarks.h"
#include "content/hud/minimap/ZoneCircle.h"
#include "content/levels/LevelPicture.h"
#include "content/models/ModelMesh.h"
#include "gameplay/Layers.h"
#include "gameplay/rules/Modes.h"
#include "platform/graphics/Camera.h"
#include "ui/battle/minimap/MapSpace.h"
#include "ui/battle/minimap/Radar.h"
#include "ui/battle/minimap/RadarView.h"
#include "ui/battle/minimap/TurnWith.h"

namespace qv::content {
namespace {

using UI::kMapScale;
using UI::MapPoint;

constexpr float kBigMapSize = 620;
constexpr int kOverlayPixels = 384;
/// Far enough under the ground that nothing but the radar's camera sees what lies there.
constexpr float kOverlayHeight = -40;

/// What a map shows of the level.
struct Chart {
    // Stays in use when the level has no picture: 400 by 400 units around the origin.
    Rect area{vec2(-200), vec2(200)};
    TexturePtr picture;
    /// Drawn over the picture; changes during the match.
    TexturePtr overlay;
    /// Around the picture.
    Color surround = theme::kDialog;
    std::vector<DominationPoint*> points;
    std::vector<Handle<Net::World::Objects::Destroyable>> bases;
};

/// A disc under each capture point, which the point tints with its other meshes, and a camera that draws only those.
TexturePtr AddOwnershipOverlay(const Chart& chart) {
    for (DominationPoint* point : chart.points) {
        SceneObject& disc = point->Object().AddChild("Radar disc", kUp * kOverlayHeight);
        disc.SetLayer(Layers::kRadar);
        // The mesh has a radius of 1, so this scale gives the disc the radius of the capture
        // point.
        disc.SetLocalScale({point->radius, 1, point->radius});
        MeshRenderer& renderer =
            ShowModel(disc, "Radar disc", [](Model& m) { m.Disc({}, 1, 0xFFFFFF, 32).Turn(-90, 0, 0); });
        renderer.castsShadows = renderer.receivesShadows = false;
    }

    SceneObject& eye = SceneObject::Create("Radar camera");
    // Looks straight down from -30 and sees 30 further, to -60. A disc lies 40 below its point, so
    // it is in view while the point's height is between about -20 and 10.
    eye.Place({chart.area.Center().x, kOverlayHeight + 10, chart.area.Center().y}, FromEuler(90, 0, 0));
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    // Half the height of the view: 200 for an area of 400. The target is square, so the overlay
    // lines up with the picture when the area is square too.
    camera.orthographicSize = chart.area.Size().y / 2;
    camera.farClip = 30;
    camera.layerMask = LayerBit(Layers::kRadar);
    camera.clearMode = ClearMode::SolidColor;
    // Transparent where there is no disc, so the picture shows through.
    camera.clearColor = kWhite.WithAlpha(0);
    camera.target = RenderTexture::Create(kOverlayPixels, kOverlayPixels, 0);
    camera.SetEnabled(false);
    eye.Add<UI::RadarCamera>();
    return camera.target;
}

Chart ChartOf(const GameRules& rules) {
    Chart chart;
    if (const auto* level = rules.Object().Get<LevelPicture>(); level && level->texture) {
        chart.area = level->area;
        chart.picture = level->texture;
        // The first three bytes serve as red, green and blue, so 0x10, 0x20, 0x30 give 0x102030
        // and the surround continues the colour of the picture's corner.
        const auto corner = chart.picture->Bytes();
        chart.surround = Color::Hex(corner[0] << 16 | corner[1] << 8 | corner[2]);
    }
    if (const auto* mode = dynamic_cast<const Rules::DestroyBase*>(&rules))
        chart.bases = {mode->m_redFlag, mode->m_blueFlag};
    chart.points = rules.Object().GetAllInChildren<DominationPoint>();
    // Comes after the area and the points are set, since the overlay's camera and discs are placed
    // by them. Without points, no camera is created.
    if (!chart.points.empty())
        chart.overlay = AddOwnershipOverlay(chart);
    return chart;
}

/// Keeps its size and stays upright however the picture is zoomed and turned.
Ui<> AddPin(const UiNode& picture, const SceneObject& place, float zoom) {
    const Ui<> pin = picture.Group("Pin").Size(0, 0);
    pin.Object().SetLocalPosition({MapPoint({place.Position().x, place.Position().z}), 0});
    // The pin hangs in the picture and inherits its scale, which 1 / zoom cancels; TurnWith ties
    // its rotation to the frame instead of the picture.
    pin.Object().SetLocalScale(vec3(1 / zoom));
    pin.Add<UI::TurnWith>(*picture.Object().Parent());
    return pin;
}

void AddPins(const UiNode& picture, const Chart& chart, float zoom) {
    for (const DominationPoint* point : chart.points) {
        const Ui<> pin = AddPin(picture, point->Object(), zoom);
        pin.Text("Name", point->m_name, TextStyle::Strong).Size(40, 30).Align(Anchor::Centre).Tint(theme::kDialog);
    }
    for (const auto& base : chart.bases) {
        const Ui<> pin = AddPin(picture, base->Object(), zoom);
        for (const bool own : {true, false}) {
            const auto mark = AddBaseMark(pin, 40).Tint(own ? theme::kFriend : theme::kEnemy);
            ShowToOneSide(mark.Object(), base->teamId, own);
        }
    }
}

Ui<> AddCircle(const UiNode& picture, std::string name, Color line, Color outside, float zoom) {
    const Ui<> widget = picture.Group(std::move(name)).Size(0, 0);
    auto& circle = widget.Add<ZoneCircle>();
    circle.SetColor(line);
    circle.outside = outside;
    // The picture's scale brings the line back to its set width, while the radius grows with the
    // map.
    circle.lineWidth /= zoom;
    return widget;
}

/// Its pivot is the origin of the map points, and the middle of the level starts in the middle of `frame`.
Ui<Image> AddPicture(const UiNode& frame, const Chart& chart, UI::Radar& radar, float zoom) {
    const vec2 size = chart.area.Size() * kMapScale;
    const auto picture = frame.Block("Picture", chart.picture ? kWhite : theme::kCard).Size(size.x, size.y);
    picture->SetTexture(chart.picture);
    // The pivot is the share of the picture that lies before the origin: an area from (-100, -50)
    // to (300, 350) gives (0.25, 0.125). Pins and circles can then use map points without an
    // offset.
    picture.Area().SetPivot(-MapPoint(chart.area.min) / size);
    // The offset is in the frame's units, outside the picture's own scale, so it needs the zoom.
    picture.Area().SetOffset(-MapPoint(chart.area.Center()) * zoom);
    picture.Object().SetLocalScale(vec3(zoom));
    if (chart.overlay)
        picture.Block("Overlay", kWhite.WithAlpha(0.85f))->SetTexture(chart.overlay);

    radar.m_deathZone = AddCircle(picture, "Zone", theme::kEnemy, Color::Hex(0xC4143C, 0.38f), zoom);
    radar.m_safeZone = AddCircle(picture, "Safe zone", kWhite, kTransparent, zoom);
    AddPins(picture, chart, zoom);
    return picture;
}

Template<Widget> BlipTemplate(std::string name, Color color) {
    return {std::move(name), [color](SceneObject& root) { AddDot(UiNode::Becoming(root), color, 11); }};
}

/// To the picture's scale, and turning with it.
void AddBlips(const UiNode& frame, const UiNode& picture) {
    const Ui<> blips = frame.Group("Blips");
    blips.Add<UI::TurnWith>(picture.Object());
    auto& view = blips.Add<UI::MiniMap::RadarView>();
    view.m_friendPref = BlipTemplate("Friend", theme::kFriend);
    view.m_enamyPref = BlipTemplate("Enemy", theme::kEnemy);
    view.m_elementsRoot = blips;
    // No zoom here, because the minimap shows its picture at a zoom of 1.
    view.m_size = UI::MiniMap::RadarView::kRange * kMapScale;
}

void AddTurningMinimap(const UiNode& place, const Chart& chart, bool withBlips) {
    const auto frame = place.Clip("Radar", true).Fill(2);
    frame.Block("Surround", chart.surround);
    auto& radar = frame.Add<UI::Radar>();
    const auto picture = AddPicture(frame, chart, radar, 1);
    radar.m_view = picture;
    if (withBlips)
        AddBlips(frame, picture);
    AddPlayerArrow(frame, 24, 0);
    place.Shape("Rim", theme::Ring(0.07f), theme::kDialog);
    place.Shape("Edge", theme::Ring(0.02f), kWhite.WithAlpha(0.75f));
}

Ui<> AddBigMap(const UiNode& place, const Chart& chart) {
    const auto cover = place.TouchArea("Big map").Tint(theme::kScrim).Hidden();
    // The cover is itself a button, so a press on the darkened surround closes the map.
    Ui<Button>(cover, cover.Add<Button>()).Hides(cover);
    const auto box = cover.Card("Box", theme::kDialog, 16).Size(kBigMapSize + 20, kBigMapSize + 20);
    box.IconButton("Close", Glyph::Close).At(Anchor::TopRight, {-theme::kControlHeight - theme::kGap, 0}).Hides(cover);

    const auto frame = box.Clip("Frame").Fill(10);
    auto& radar = frame.Add<UI::Radar>();
    radar.m_bigMapMode = true;
    // Makes the area's width fill the frame's 620, which is the box's 640 less 10 on each side.
    const float zoom = kBigMapSize / (chart.area.Size().x * kMapScale);
    const auto marker = AddPicture(frame, chart, radar, zoom).Block("Player", kTransparent).Size(0, 0);
    marker.Object().SetLocalScale(vec3(1 / zoom));
    // Out of the frame until the radar first places it.
    marker.Area().SetOffset(vec2(kBigMapSize * 10));
    marker.Shape("Halo", theme::Glow(), kWhite.WithAlpha(0.7f)).Size(72, 72);
    AddPlayerArrow(marker, 32, 180);
    radar.m_view = marker;
    return cover;
}

} // namespace

void AddMaps(const HudPlaces& places, GameRules& rules) {
    const Chart chart = ChartOf(rules);
    // The grid needs a map, so a DestroyBase without one gets the turning minimap; blips are added
    // there when the level has capture points.
    if (auto* bases = dynamic_cast<Rules::DestroyBase*>(&rules); bases && bases->Map())
        AddGridMinimap(places.minimap, *bases);
    else
        AddTurningMinimap(places.minimap, chart, !chart.points.empty());
    places.battleUi->m_map = AddBigMap(places.windows, chart);
}

} // namespace qv::content
