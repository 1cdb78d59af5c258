/*
 * Turns a label's text into placed lines and draws them as glyph quads. Lines lays the text out on
 * demand and keeps the result until text, style or room changes; Measure, Overflows and DrawLines
 * go through it. Measure sizes the rectangle of a growing label from those lines. Draw then goes
 * over them once, or twice with a shadow, and DrawChar asks the atlas for the glyphs.
 */
#include "platform/widgets/Label.h"

#include "platform/widgets/Canvas.h"
#include "platform/widgets/WidgetBatch.h"

#include <algorithm>

namespace platform {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kLargestPixelSize = 256;
constexpr float kShadowDrop = 2;

// Takes the glyph at the screen's pixel size, held to 1..256, and scales it back to canvas units.
// Size 24 at scale 1.5 takes 36 pixels, each 0.67 units wide; size 200 at scale 2 would need 400,
// so it takes 256 and is stretched.
void DrawChar(WidgetBatch& batch, const PlacedChar& placed, vec2 pen, FontWeight weight, Color color, bool asShadow) {
    const float scale = Canvas::Scale();
    const float pixelSize = std::clamp(std::round(placed.size * scale), 1.0f, kLargestPixelSize);
    float unitsPerPixel = placed.size / pixelSize;
    int penStep = 0;
    if (batch.IsOnPixelGrid() && pixelSize < kLargestPixelSize) {
        // Half a pixel rounds y to the nearest row; half a pen step rounds x to the nearest of the
        // kPenSteps positions in a pixel. The whole pixels go into the pen, the fraction into the
        // choice of glyph.
        const vec2 onScreen = batch.ToScreen(pen) + vec2(0.5f / WidgetAtlas::kPenSteps, 0.5f);
        penStep = std::min(int(glm::fract(onScreen.x) * WidgetAtlas::kPenSteps), WidgetAtlas::kPenSteps - 1);
        pen = (glm::floor(onScreen) - batch.ToScreen(vec2(0))) / scale;
        unitsPerPixel = 1 / scale;
    }
    const WidgetAtlas::Glyph& glyph = batch.Atlas().GlyphFor(placed.code, weight, int(pixelSize), penStep);
    if (glyph.colored && !asShadow)
        color = kWhite.WithAlpha(color.a);
    batch.Add({{pen + glyph.box.min * unitsPerPixel, pen + glyph.box.max * unitsPerPixel}, glyph.uv, color, color});
}

} // namespace

void Label::Assign(std::string_view text, bool isMarkup) {
    if (text == m_text && isMarkup == m_isMarkup)
        return;
    m_text = text;
    m_isMarkup = isMarkup;
    // Lines compares only room and style, so a new text has to drop the kept lines here.
    m_lines.reset();
    RelayoutIfGrowing();
}

void Label::RelayoutIfGrowing() const {
    if (m_style.fit == Fit::GrowHeight || m_style.fit == Fit::GrowWidth)
        Relayout();
}

void Label::SetFontSize(int size) {
    if (std::exchange(m_style.size, size) != size)
        RelayoutIfGrowing();
}

void Label::SetWeight(FontWeight weight) {
    if (std::exchange(m_style.weight, weight) != weight)
        RelayoutIfGrowing();
}

void Label::SetWraps(bool wraps) {
    if (std::exchange(m_style.wraps, wraps) != wraps)
        RelayoutIfGrowing();
}

std::string Label::PlainText() const {
    return m_isMarkup ? Markup::Strip(m_text) : m_text;
}

void Label::SetFit(Fit fit, int smallestSize) {
    if (fit != m_style.fit)
        Relayout();
    m_style.fit = fit;
    m_style.smallestSize = smallestSize;
}

vec2 Label::Room() const {
    const vec2 size = Area().Size();
    // No limit on the width either, so a label that grows sideways does not wrap, whatever `wraps`
    // says.
    if (m_style.fit == Fit::GrowWidth)
        return vec2(kUnlimited);
    return {size.x, m_style.fit == Fit::GrowHeight ? kUnlimited : size.y};
}

const TextLayout& Label::Lines() const {
    const vec2 room = Room();
    if (m_lines && room == m_linesRoom && m_style == m_linesStyle)
        return *m_lines;
    m_linesRoom = room;
    m_linesStyle = m_style;

    const auto chars = m_isMarkup ? Markup::Parse(m_text) : Markup::Unstyled(m_text);
    const bool shrinks = m_style.fit == Fit::Shrink;
    TextFormat format{float(m_style.size), m_style.weight, 1, m_style.wraps ? room.x : kUnlimited};
    m_lines.emplace(chars, format);
    // Tries whole sizes downwards until the text fits without splitting a word. From 24 with a
    // smallest size of 12, the first scale is 23/24 and the last 12/24, which is kept even if the
    // text still does not fit.
    for (int size = m_style.size - 1; shrinks && size >= std::max(m_style.smallestSize, 1); --size) {
        if (m_lines->FitsIn(room) && !m_lines->splitsWord)
            break;
        format.scale = float(size) / format.size;
        m_lines.emplace(chars, format);
    }
    // Judged before the cut, which would hide that text is missing.
    m_overflows = !chars.empty() && !m_lines->FitsIn(room);
    if (m_overflows && shrinks)
        m_lines->CutTo(room, m_style.weight);
    return *m_lines;
}

bool Label::Overflows() const {
    Lines();
    return m_overflows;
}

void Label::Measure() {
    if (m_style.fit == Fit::GrowHeight)
        Area().SetHeight(Lines().size.y);
    else if (m_style.fit == Fit::GrowWidth)
        Area().SetWidth(Lines().size.x);
}

void Label::Draw(WidgetBatch& batch) {
    if (m_text.empty() || GetColor().a <= 0)
        return;
    if (shadow.a > 0)
        DrawLines(batch, true);
    DrawLines(batch, false);
}

void Label::DrawLines(WidgetBatch& batch, bool asShadow) const {
    const TextLayout& layout = Lines();
    const Rect area = Area().LocalRect();
    const Color own = GetColor();
    // A height of 100 with 40 of text at alignment 0.5 starts 30 below the top. Text taller than
    // the rectangle makes the rest negative and spills over both ends.
    float top = area.max.y - (area.Size().y - layout.size.y) * (1 - alignment.y) - (asShadow ? kShadowDrop : 0);
    for (const TextLine& line : layout.lines) {
        const vec2 start(area.min.x + (area.Size().x - line.width) * alignment.x, top - line.fontSize * Fonts::kAscent);
        top -= line.Height();
        if (batch.IsClippedAway({{start.x, top}, {start.x + line.width, top + line.Height()}}))
            continue;
        for (const PlacedChar& placed : line.chars) {
            Color color = asShadow ? shadow : placed.color.value_or(own.WithAlpha(1));
            // The label's alpha also fades tag colours and the shadow.
            color.a *= own.a;
            if (placed.code != ' ')
                DrawChar(batch, placed, start + vec2(placed.x, 0), m_style.weight, color, asShadow);
        }
    }
}

} // namespace platform
