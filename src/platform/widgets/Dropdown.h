#pragma once

#include "platform/scene/Template.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"

namespace platform {

/// One choice among texts. A click opens the list over everything else on the canvas.
class Dropdown : public Control {
public:
    const std::vector<std::string>& Options() const { return m_options; }
    /// Keeps the selected index as far as it exists.
    void SetOptions(std::vector<std::string> options);
    void AddOption(std::string option);

    /// The selected index; 0 without options.
    int Value() const { return m_value; }
    /// Held to the options. Raises `onChanged` if it changes.
    void SetValue(int index);
    /// Empty without options.
    std::string SelectedText() const;

    bool IsOpen() const { return bool(m_cover); }
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

    Handle<Label> caption;
    /// The open list, whose content takes the height of its rows. It is made no taller than its template.
    Template<ScrollView> listTemplate;
    /// A row with a label; it is on for the selected option.
    Template<Toggle> optionTemplate;
    QV_REQUIRED_WITH_BASE(Control, caption, listTemplate, optionTemplate)
    Signal<int> onChanged;

protected:
    void WhenDisabled() override;

private:
    void Open();
    void PlaceList(ScrollView& list) const;

    std::vector<std::string> m_options;
    int m_value = 0;
    Handle<SceneObject> m_cover;
};

} // namespace platform
