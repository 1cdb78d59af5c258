#pragma once

#include "platform/scene/Template.h"
#include "ui/lobby/common/OptionsDlg.h"

namespace qv::content {

/// The options dialog. It covers the screen, as the child of a canvas or with no parent at all.
Template<OptionsDlg> OptionsTemplate();

} // namespace qv::content
