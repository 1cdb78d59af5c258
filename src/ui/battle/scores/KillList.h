#pragma once

#include "platform/scene/Template.h"
#include "platform/widgets/Label.h"

namespace qv {

class KillListElement : public Component {
public:
    Handle<Label> m_target;
    QV_REQUIRED(m_target)
};

/// The kill feed: a short-lived row for each kill, as the last child of its own object.
class KillList : public Component {
public:
    void OnKill(const std::string& killer, const std::string& target);

    Template<KillListElement> m_cellPref;
    QV_REQUIRED(m_cellPref)

private:
    void WhenStarted() override;
};

} // namespace qv
