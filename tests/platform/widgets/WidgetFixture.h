/*
 * Puts widgets on a fresh canvas for a test and checks where they land on screen. Box and Text add
 * their child to the given parent, or to the canvas when there is none; Covers then compares the
 * resulting screen rectangle with two expected corners.
 */
#pragma once

#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "support/UiDriver.h"

namespace qv {

/// Adds a canvas and a driver to an engine fixture.
template <class Fixture>
struct WithCanvas : Fixture {
    /// A white rectangle that catches pointers, placed from its parent's bottom left corner.
    SceneObject& Box(std::string name, vec2 corner, vec2 size, SceneObject* parent = nullptr) {
        SceneObject& object = (parent ? *parent : canvas).AddChild(std::move(name));
        Widget::Of(object).Place(vec2(0), corner, size);
        object.Add<Image>().catchesPointers = true;
        return object;
    }

    Label& Text(std::string_view text, vec2 corner, vec2 size, SceneObject* parent = nullptr) {
        Label& label = (parent ? *parent : canvas).AddChild("Text").template Add<Label>();
        label.Area().Place(vec2(0), corner, size);
        label.SetText(text);
        return label;
    }

    // Declared before ui, so the canvas already exists when the driver is built from this fixture.
    SceneObject& canvas = Canvas::AddTo(SceneObject::Create("Canvas")).Object();
    UiDriver ui{*this};
};

inline testing::AssertionResult Covers(SceneObject& object, vec2 min, vec2 max) {
    const Rect area = Widget::Of(object).ScreenRect();
    // The tolerance is for both corners together: 0.03 off at each adds up to 0.06 and fails.
    if (glm::distance(area.min, min) + glm::distance(area.max, max) < 0.05f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << object.Name() << " covers " << area.min.x << ", " << area.min.y << " to "
                                       << area.max.x << ", " << area.max.y;
}

} // namespace qv
