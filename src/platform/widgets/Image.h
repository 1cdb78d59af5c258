#pragma once

#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widget.h"

namespace platform {

/// Something coloured in a widget's rectangle.
class Graphic : public WidgetPart {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    bool CatchesPointers() const override { return catchesPointers; }

    /// Whether it stops pointers, even when transparent. A control needs one such graphic, its own or a child's.
    bool catchesPointers = false;

private:
    Color m_color;
};

/// A sprite, or without one a plain rectangle, times its colour.
class Image : public Graphic {
public:
    /// Where a partly filled image starts; `Clockwise` from twelve o'clock.
    enum class FillFrom { Left, Right, Bottom, Clockwise };

    const SpritePtr& GetSprite() const { return m_sprite; }
    void SetSprite(SpritePtr sprite) { m_sprite = std::move(sprite); }
    /// Shows a whole texture.
    void SetTexture(TexturePtr texture);
    TexturePtr GetTexture() const;
    /// Shown in place of its own sprite until it is set to none.
    void SetStandIn(SpritePtr sprite) { m_standIn = std::move(sprite); }
    const SpritePtr& ShownSprite() const { return m_standIn ? m_standIn : m_sprite; }

    float FillAmount() const { return m_fill; }
    /// Held to 0..1; what is not a number counts as 0.
    void SetFillAmount(float amount) { m_fill = amount > 0 ? Clamp01(amount) : 0; }

    void Draw(WidgetBatch& batch) override;
    bool HidesScreen(const WidgetContext& context) const override;

    FillFrom fillFrom = FillFrom::Left;
    /// Fits the sprite into the rectangle undistorted, and shows nothing while there is none.
    bool keepsAspect = false;
    /// Makes a gradient from its colour at the top to this one.
    std::optional<Color> bottomColor;

private:
    SpritePtr m_sprite;
    SpritePtr m_standIn;
    float m_fill = 1;
};

} // namespace platform
