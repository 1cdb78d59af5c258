/*
 * Each kill event adds a row that is set to be destroyed after 2.5 seconds, so no list of rows is
 * kept here.
 */
#include "ui/battle/scores/KillList.h"

#include "gameplay/app/RcClient.h"
#include "gameplay/battle/Game.h"
#include "platform/widgets/text/Markup.h"

#include <fmt/format.h>

namespace qv {

void KillList::WhenStarted() {
    Game::Instance().GameRules_OnKill.Add(this, &KillList::OnKill);
}

void KillList::OnKill(const std::string& killer, const std::string& target) {
    constexpr float kRowTime = 2.5f;
    // The row is parsed as markup, so names are made literal before they join the tags.
    const auto shown = [](const std::string& name) { return Markup::Literal(Game::LocalizeString(name)); };
    // Compares the raw name, before localization.
    const bool own = killer == RcClient::Instance().Rc().UserName();

    KillListElement& row = m_cellPref.Instantiate(&Object());
    row.m_target->SetMarkup(
        fmt::format("{}<color=red> kills {}</color>", own ? "<size=40>You</size> " : shown(killer), shown(target)));
    row.Object().Destroy(kRowTime);
}

} // namespace qv
