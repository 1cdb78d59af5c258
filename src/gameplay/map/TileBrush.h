#pragma once

#include "platform/scene/Template.h"

namespace qv {

class Map;

// clang-format off
enum class ETileState {
    NONE, HOLE, STRAIGHT_UP, STRAIGHT_LEFT, CROSS, CROSS_T_UP, CROSS_T_DOWN, CROSS_T_LEFT, CROSS_T_RIGHT, FILL,
    END_UP, END_LEFT, END_RIGHT, END_DOWN, TURN_UP, TURN_LEFT, TURN_RIGHT, TURN_DOWN
};
// clang-format on

enum class ETileVariantType { NONE, HOLE, STRAIGHT, CROSS, END, TURN, CROSS_T };

/// Makes a cell of a Map show the piece that joins up with its neighbours, as roads and walls do.
///
/// Unturned, the pieces open towards: `m_end` -x; `m_straight` -x and +x; `m_turn` -x and -z; `m_crossT` -x, +x and -z.
class TileBrush : public Component {
public:
    /// Chooses the shape again; true when the shown piece changed.
    bool UpdateTile(int x, int y, const Map& map);

    // Each switches to its shape, and answers false when that is shown already.
    bool Hole() { return Show(ETileState::HOLE); }
    bool EndUp() { return Show(ETileState::END_UP); }
    bool EndDown() { return Show(ETileState::END_DOWN); }
    bool EndLeft() { return Show(ETileState::END_LEFT); }
    bool EndRight() { return Show(ETileState::END_RIGHT); }
    bool StraightUp() { return Show(ETileState::STRAIGHT_UP); }
    bool StraightLeft() { return Show(ETileState::STRAIGHT_LEFT); }
    bool Cross() { return Show(ETileState::CROSS); }
    bool CrossTUp() { return Show(ETileState::CROSS_T_UP); }
    bool CrossTDown() { return Show(ETileState::CROSS_T_DOWN); }
    bool CrossTLeft() { return Show(ETileState::CROSS_T_LEFT); }
    bool CrossTRight() { return Show(ETileState::CROSS_T_RIGHT); }
    bool TurnUp() { return Show(ETileState::TURN_UP); }
    bool TurnDown() { return Show(ETileState::TURN_DOWN); }
    bool TurnLeft() { return Show(ETileState::TURN_LEFT); }
    bool TurnRight() { return Show(ETileState::TURN_RIGHT); }
    bool Fill() { return Show(ETileState::FILL); }

    /// The family it joins up with: cells whose object (so: whose template) has this name.
    std::string m_name;
    Template<> m_hole;
    Template<> m_straight;
    Template<> m_cross;
    Template<> m_crossT;
    Template<> m_fill;
    Template<> m_end;
    Template<> m_turn;
    /// Further families whose brushes take this cell for one of their own.
    std::vector<std::string> Neighbors;
    ETileState State = ETileState::NONE;
    Handle<SceneObject> m_currView;
    QV_REQUIRED(m_hole, m_straight, m_cross, m_crossT, m_fill, m_end, m_turn)

protected:
    virtual void FlipView(const Template<>& piece, ETileState state);

private:
    bool Show(ETileState state);
};

/// A brush that draws one of several looks for each shape from Random::Shared(). Seed that generator, or set
/// s_bNoRandomTile and give the template an m_iVariantId, for a level that comes out the same every time.
class TileBrushEx : public TileBrush {
public:
    struct VariantTile {
        ETileVariantType type = ETileVariantType::NONE;
        Template<> tile;
    };

    /// While it is set, a brush that has a variant keeps it.
    static bool& s_bNoRandomTile();

    std::vector<VariantTile> m_arVariants;
    /// 0 is the brush's own piece; the matching variants follow.
    int m_iVariantId = -1;

private:
    void FlipView(const Template<>& piece, ETileState state) override;
    Template<> GetRandomVariant(const Template<>& defaultPref, ETileVariantType type);
};

} // namespace qv
