#pragma once

#include "platform/widgets/Widget.h"

#include <array>

namespace platform {

/// Places the active child widgets, in order, in the layout phase while it is enabled, once they or its settings have
/// changed.
class Layout : public WidgetPart {
public:
    /// Has the running layouts whose settings, or whose children's flex or ignoresLayout, have been changed since
    /// they last arranged them laid out again. The fields are open to writing, so they are compared once a frame.
    static void NoticeChangedSettings();

    void Measure() override { Arrange(); }

    Insets padding;
    /// Where the children sit when there is room to spare: (0, 0) is bottom left, (1, 1) top right.
    vec2 alignment{0, 1};
    /// Takes the length that the children need: the width of a row, the height of a column or grid.
    bool fitsContent = false;

protected:
    using Settings = std::array<float, 12>;

    /// The children it places, as they are now; good until the next call.
    const std::vector<Widget*>& Items() const;
    /// The top left corner, from this widget's, of a block of that size.
    vec2 CornerFor(vec2 blockSize) const;
    /// Writes what Arrange reads of the layout's own fields.
    virtual void Describe(Settings& settings) const;

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    bool HasChanged() const;

    mutable std::vector<Widget*> m_items;
    /// What the settings and the children were when Items was last called.
    mutable Settings m_arrangedWith{};
    struct ChildSeen {
        Lifetime child;
        float flex;
        bool ignoresLayout;

        bool operator==(const ChildSeen&) const = default;
    };
    mutable std::vector<ChildSeen> m_childrenSeen;
};

/// A row from the left or a column from the top. Children keep their length unless they have `flex`.
class StackLayout : public Layout {
public:
    void Arrange() override;
    void Describe(Settings& settings) const override;

    bool horizontal = false;
    float spacing = 0;
    /// Children take the whole height of a row or width of a column.
    bool stretchesAcross = false;
};

/// Equal cells, row by row from the top left.
class GridLayout : public Layout {
public:
    void Arrange() override;
    void Describe(Settings& settings) const override;

    vec2 cellSize{100};
    vec2 spacing{0};
    /// With a count, the cells' width follows from the grid's; 0 takes as many as fit.
    int columns = 0;
};

} // namespace platform
