/*
 * Picks the piece that a tile shows from the neighbours it joins. UpdateTile adds up a bit for
 * each joined side, finds the sum in a table and passes the state to Show, which stops if that
 * state is shown already. Otherwise FlipView replaces the view and records the state, and Show
 * then turns the new view. TileBrushEx steps in at FlipView, where it may swap the piece for a
 * variant before the base class places it.
 */
#include "gameplay/map/TileBrush.h"

#include "gameplay/map/Discard.h"
#include "gameplay/map/Map.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RunLocal.h"

#include <algorithm>
#include <optional>

namespace qv {
namespace {

// One bit for each side, so that any set of sides has its own sum from 0 to 15. Up is +z, right
// +x, down -z and left -x.
enum Side { kUpSide = 1, kRightSide = 2, kDownSide = 4, kLeftSide = 8, kEverySide = 15 };

// One row of the table that links a set of joined sides to a piece and its turn. The sums 0 to 15
// all have a row, and 15 has two, for CROSS and FILL. For example, TURN_UP joins up and right: its
// piece opens towards -x and -z, and 180 degrees bring that to +x and +z.
struct TileShape {
    ETileState state;
    int sides;
    // A pointer to member, so one constant table serves all brushes, each with its own templates.
    Template<> TileBrush::* piece;
    ETileVariantType variant;
    /// Without one the piece keeps the rotation of its template.
    std::optional<float> turn;
};

// clang-format off
constexpr TileShape kTileShapes[] = {
    {ETileState::HOLE,          0,                                  &TileBrush::m_hole,     ETileVariantType::HOLE,     {}},
    {ETileState::END_UP,        kUpSide,                            &TileBrush::m_end,      ETileVariantType::END,      90},
    {ETileState::END_DOWN,      kDownSide,                          &TileBrush::m_end,      ETileVariantType::END,      -90},
    {ETileState::END_RIGHT,     kRightSide,                         &TileBrush::m_end,      ETileVariantType::END,      180},
    {ETileState::END_LEFT,      kLeftSide,                          &TileBrush::m_end,      ETileVariantType::END,      {}},
    {ETileState::STRAIGHT_UP,   kUpSide | kDownSide,                &TileBrush::m_straight, ETileVariantType::STRAIGHT, 90},
    {ETileState::STRAIGHT_LEFT, kRightSide | kLeftSide,             &TileBrush::m_straight, ETileVariantType::STRAIGHT, 0},
    {ETileState::CROSS_T_UP,    kUpSide | kRightSide | kLeftSide,   &TileBrush::m_crossT,   ETileVariantType::CROSS_T,  180},
    {ETileState::CROSS_T_DOWN,  kRightSide | kDownSide | kLeftSide, &TileBrush::m_crossT,   ETileVariantType::CROSS_T,  {}},
    {ETileState::CROSS_T_LEFT,  kUpSide | kDownSide | kLeftSide,    &TileBrush::m_crossT,   ETileVariantType::CROSS_T,  90},
    {ETileState::CROSS_T_RIGHT, kUpSide | kRightSide | kDownSide,   &TileBrush::m_crossT,   ETileVariantType::CROSS_T,  -90},
    {ETileState::TURN_RIGHT,    kRightSide | kDownSide,             &TileBrush::m_turn,     ETileVariantType::TURN,     -90},
    {ETileState::TURN_LEFT,     kDownSide | kLeftSide,              &TileBrush::m_turn,     ETileVariantType::TURN,     {}},
    {ETileState::TURN_UP,       kUpSide | kRightSide,               &TileBrush::m_turn,     ETileVariantType::TURN,     180},
    {ETileState::TURN_DOWN,     kUpSide | kLeftSide,                &TileBrush::m_turn,     ETileVariantType::TURN,     90},
    {ETileState::CROSS,         kEverySide,                         &TileBrush::m_cross,    ETileVariantType::CROSS,    {}},
    {ETileState::FILL,          kEverySide,                         &TileBrush::m_fill,     ETileVariantType::NONE,     {}},
};
// clang-format on

const TileShape& ShapeOf(ETileState state) {
    // The result is used without a test for the end, so the state must have a row; NONE has none.
    return *std::ranges::find(kTileShapes, state, &TileShape::state);
}

} // namespace

bool TileBrush::UpdateTile(int x, int y, const Map& map) {
    // Answers 1 or 0, so that the products below add up to a mask. Neighbours above and to the
    // right give 1 + 2 = 3, which is TURN_UP.
    const auto joins = [&](int dx, int dy) { return map.GetTileBrush(x + dx, y + dy, m_name) ? 1 : 0; };
    const int sides =
        joins(0, 1) * kUpSide + joins(1, 0) * kRightSide + joins(0, -1) * kDownSide + joins(-1, 0) * kLeftSide;
    const int diagonals = joins(1, 1) + joins(-1, 1) + joins(1, -1) + joins(-1, -1);
    // The table cannot decide here, as two rows share this sum. A single joined diagonal is enough
    // for the filled piece.
    if (sides == kEverySide)
        return diagonals > 0 ? Fill() : Cross();
    return Show(std::ranges::find(kTileShapes, sides, &TileShape::sides)->state);
}

bool TileBrush::Show(ETileState state) {
    // Answering false here is what ends the rounds of updates in Map.
    if (state == State)
        return false;
    const TileShape& shape = ShapeOf(state);
    // Comes before the turn, which has to act on the new view and not on the one being discarded.
    FlipView(this->*shape.piece, state);
    if (shape.turn)
        m_currView->SetLocalEuler({0, *shape.turn, 0});
    return true;
}

// An override has to call this version, because State is recorded here; otherwise Show would
// replace the view on every update.
void TileBrush::FlipView(const Template<>& piece, ETileState state) {
    SceneObject& view = piece.Instantiate(&Object());
    // Centres the piece on its tile, whatever position it was created with.
    view.SetLocalPosition({});
    if (m_currView)
        Discard(*m_currView);
    m_currView = view;
    State = state;
}

bool& TileBrushEx::s_bNoRandomTile() {
    static RunLocal<bool> s_value;
    return *s_value;
}

void TileBrushEx::FlipView(const Template<>& piece, ETileState state) {
    // Filled tiles ask for type NONE, which is also the default of a VariantTile, so entries
    // without a set type are variants of the filled piece.
    TileBrush::FlipView(GetRandomVariant(piece, ShapeOf(state).variant), state);
}

Template<> TileBrushEx::GetRandomVariant(const Template<>& defaultPref, ETileVariantType type) {
    // The index is a place among the candidates for this type, not in m_arVariants. If entries 0
    // and 3 there match, they become candidates 1 and 2.
    std::vector candidates{defaultPref};
    for (const VariantTile& variant : m_arVariants) {
        if (variant.type == type)
            candidates.push_back(variant.tile);
    }
    // A kept id is used for every shape in turn, and the number of candidates may differ between
    // them.
    if (!s_bNoRandomTile() || m_iVariantId == -1)
        m_iVariantId = Random::Shared().Range(0, int(candidates.size()));
    // An id of 2 fits a shape with two variants but not one with a single variant. It is then set
    // to 0, the brush's own piece, and a brush that keeps its id stays at 0 for later shapes too.
    if (!ElementAt(candidates, m_iVariantId)) {
        Log::Warning("Varian random ID={}, out of bound", m_iVariantId);
        m_iVariantId = 0;
    }
    return candidates[m_iVariantId];
}

} // namespace qv
