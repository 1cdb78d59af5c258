#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/text/TextLayout.h"

namespace platform {

/// Text in a widget's rectangle.
class Label : public Graphic {
public:
    enum class Fit {
        /// Spills over the rectangle.
        None,
        /// Gets smaller, down to `smallestSize`, and is then cut off with an ellipsis.
        Shrink,
        /// The rectangle takes the text's height or width in the layout phase.
        GrowHeight,
        GrowWidth
    };

    /// As it was set, with any tags.
    const std::string& Text() const { return m_text; }
    /// Shown exactly as it is, so it is safe for text from other players.
    void SetText(std::string_view text) { Assign(text, false); }
    /// With colour and size tags; put foreign text in through Markup::Literal.
    void SetMarkup(std::string_view markup) { Assign(markup, true); }
    /// Without the tags.
    std::string PlainText() const;

    int FontSize() const { return m_style.size; }
    void SetFontSize(int size);
    void SetWeight(FontWeight weight);
    void SetWraps(bool wraps);
    void SetFit(Fit fit, int smallestSize = 12);

    /// The lines as they are shown in the present rectangle.
    const TextLayout& Lines() const;
    /// Whether some of the text spills over or has been cut off.
    bool Overflows() const;

    void Measure() override;
    void Draw(WidgetBatch& batch) override;

    /// Where the text sits in the rectangle: (0, 0) is bottom left, (1, 1) top right.
    vec2 alignment{0, 0.5f};
    /// Of a copy drawn just below the text, which keeps it readable over the world.
    Color shadow = kTransparent;

private:
    struct Style {
        int size = 24;
        int smallestSize = 12;
        FontWeight weight = FontWeight::Regular;
        Fit fit = Fit::None;
        bool wraps = false;

        bool operator==(const Style&) const = default;
    };

    void Assign(std::string_view text, bool isMarkup);
    /// The layout reads the lines only of a label that grows.
    void RelayoutIfGrowing() const;
    vec2 Room() const;
    void DrawLines(WidgetBatch& batch, bool asShadow) const;

    std::string m_text;
    bool m_isMarkup = false;
    Style m_style;

    mutable std::optional<TextLayout> m_lines;
    mutable Style m_linesStyle;
    mutable vec2 m_linesRoom{0};
    mutable bool m_overflows = false;
};

} // namespace platform
