#pragma once

#include "platform/widgets/Image.h"

namespace qv {

/// The emoji button and its panel. After a choice the button stays locked for four seconds.
class EmojiDlg final : public Component {
public:
    void OnPressOpenDlg();
    void CloseDlg() { ShowPanel(false); }
    void Lock();
    void UnLock();

    /// Holds the EmojiItemViews.
    Handle<SceneObject> m_dialogView;
    Handle<Image> m_btnImage;
    QV_REQUIRED(m_dialogView, m_btnImage)
    Color m_openBtnColor;
    Color m_closeBtnColor;
    Color m_lockBtnColor;

private:
    void WhenStarted() override;
    void ShowPanel(bool shown);

    bool m_lock = false;
};

/// On a button of the panel: sends its emoji to the game server.
class EmojiItemView final : public Component {
public:
    const std::string& Emoji() const { return m_name; }
    void OnClick();

    /// The tag by which the other players look the picture up.
    std::string m_name;
    Handle<Image> m_emoji;
    /// Set by the dialog when it fills its list.
    Handle<EmojiDlg> Owner;
    QV_REQUIRED(m_emoji)

private:
    void WhenStarted() override;
};

} // namespace qv
