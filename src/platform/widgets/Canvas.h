#pragma once

#include "platform/widgets/Widget.h"

namespace platform {

/// The root of a tree of widgets, drawn over the cameras' pictures, parents first. It covers the screen and is at
/// least kReferenceSize units large: a wider or taller window adds room. A canvas inside another is only a widget.
class Canvas final : public WidgetPart {
public:
    static inline const vec2 kReferenceSize{1280, 720};

    /// A canvas on `object`, already of the right size.
    static Canvas& AddTo(SceneObject& object, int order = 0);
    /// Pixels to a canvas unit.
    static float Scale();

    using Visitor = std::function<void(WidgetPart&, const WidgetContext&)>;
    /// Every enabled part of every active canvas, in drawing order. `visit` must not change the hierarchy.
    static void VisitAll(const Visitor& visit);
    /// The outermost canvas around `object`, or null.
    static Canvas* Around(const SceneObject& object);

    void Measure() override;

    /// A higher one is drawn later.
    int order = 0;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// Fades a widget with all below it, and switches their input.
class CanvasGroup : public WidgetPart {
public:
    float Alpha() const { return m_alpha; }
    /// Held to 0..1. An invisible group still catches pointers.
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool BlocksPointers() const { return m_blocksPointers; }
    /// When false, pointers pass through to what lies behind.
    void SetBlocksPointers(bool blocks) { m_blocksPointers = blocks; }

    void Affect(WidgetContext& context) const override;

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksPointers = true;
};

/// Shows a widget and all below it, and lets pointers reach them, only inside its upright rectangle.
class Mask : public WidgetPart {
public:
    void Affect(WidgetContext& context) const override;

    /// Only inside the circle that touches its sides.
    bool round = false;
};

} // namespace platform
