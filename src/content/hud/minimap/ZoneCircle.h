#pragma once

#include "platform/widgets/Image.h"

namespace qv::content {

/// The circle that fits a widget, as a line whose width does not depend on the circle's size. Draws nothing while the
/// widget has no size.
class ZoneCircle : public Graphic {
public:
    void Draw(WidgetBatch& batch) override;

    float lineWidth = 2;
    /// Covers what lies outside the circle, further than any map reaches.
    Color outside = kTransparent;
};

} // namespace qv::content
