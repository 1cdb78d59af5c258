/*
 * Draws the signs for players and bases and sets which side sees an object, for the grid and the
 * picture maps alike.
 */
#include "content/hud/minimap/MapMarks.h"

#include "gameplay/rules/GameRules.h"

namespace qv::content {

Ui<Image> AddDot(const UiNode& parent, Color color, float size) {
    const auto dot = parent.Shape("Dot", theme::Disc(), color).Size(size, size);
    dot.Shape("Rim", theme::Ring(0.28f), kWhite);
    return dot;
}

void AddPlayerArrow(const UiNode& parent, float size, float degrees) {
    const auto outline = parent.Icon("Arrow", Glyph::Pointer, size).Tint(theme::kDialog);
    // A child of the outline, so both turn together; at 72% of the size it leaves a dark border.
    outline.Icon("Face", Glyph::Pointer, size * 0.72f).Tint(theme::kGold);
    outline.Object().SetLocalEuler({0, 0, degrees});
}

Ui<Image> AddBaseMark(const UiNode& parent, float size) {
    const auto plate = parent.Card("Base", kWhite, size / 4).Size(size, size);
    plate.Icon("Flag", Glyph::Flag, size * 0.75f);
    return plate;
}

void ShowToOneSide(SceneObject& object, int team, bool own) {
    auto& visible = object.Add<TeamVisibleChange>();
    visible.m_iTeamId = team;
    // Exactly one flag is set, so two objects with opposite `own` cover both sides.
    visible.m_bVisibleIfFriend = own;
    visible.m_bVisibleIfEnamy = !own;
}

} // namespace qv::content
