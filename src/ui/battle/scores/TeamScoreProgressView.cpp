/*
 * Shows one team's score, fed by the rules' property events. Which team a bar follows depends on
 * the local avatar, so the current scores are read again once the player has connected. Both paths
 * end in OnGameRulesPropertyChanged, which drops whatever does not concern this bar.
 */
#include "ui/battle/scores/TeamScoreProgressView.h"

#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Game.h"
#include "netclient/world/Scene.h"

namespace qv {
namespace {

using ScoreNames = MMO::Common::World::Rules::Domination;

PropertyValue RulesProperty(const std::string& name) {
    // Session, scene and rules can each be absent; the result is then a default PropertyValue, and
    // callers check the type that they get.
    const Net::NetGame* session = Game::Instance().NetGame();
    const auto* rules = session && session->Scene() ? session->Scene()->RulesImpl() : nullptr;
    return rules ? rules->GetProperty(name) : PropertyValue();
}

} // namespace

void TeamScoreProgressView::WhenStarted() {
    Game& game = Game::Instance();
    game.OnConnectPlayer.Add(this, &TeamScoreProgressView::OnConnectPlayer);
    game.onGameRulesPropertyChanged.Add(this, &TeamScoreProgressView::OnGameRulesPropertyChanged);
    // A bar that was hidden until the player arrived has missed the event.
    if (const LevelObjects::Player* player = game.LocalPlayer(); player && player->Item())
        OnConnectPlayer(*player->Item());
}

void TeamScoreProgressView::OnConnectPlayer(Net::Item&) {
    // Both scores are sent through, and the team test in the handler keeps the right one.
    for (const char* name : {ScoreNames::ScoreTeam1, ScoreNames::ScoreTeam2})
        OnGameRulesPropertyChanged(name, RulesProperty(name));
}

void TeamScoreProgressView::OnGameRulesPropertyChanged(const std::string& name, const PropertyValue& value) {
    const int team = name == ScoreNames::ScoreTeam1 ? 1 : name == ScoreNames::ScoreTeam2 ? 2 : 0;
    const Net::NetGame* session = Net::NetGame::Instance();
    const int* score = std::get_if<int>(&value);
    if (team == 0 || !score || !session || !session->Avatar())
        return;

    // Zero is what the rules hold until the server has said, so it is not kept.
    if (!m_maxScore) {
        // Tried again at each score until a positive maximum arrives. Until then the number is
        // shown beside an empty bar.
        const PropertyValue maximum = RulesProperty(ScoreNames::MaxScore);
        if (const int* number = std::get_if<int>(&maximum); number && *number > 0)
            m_maxScore = *number;
    }
    // For a player of team 2, a score of team 1 makes the comparison false, so only a bar with
    // m_isFriend unset takes it.
    if (m_isFriend == (team == session->Avatar()->Team()))
        UpdateProgress(*score, m_maxScore.value_or(0));
}

void TeamScoreProgressView::UpdateProgress(int score, int maxScore) {
    // The casts keep the fraction: 50 of 200 fills 0.25, where integer division would give 0.
    m_progress->SetFillAmount(maxScore > 0 ? float(score) / float(maxScore) : 0);
    m_cout->SetText(std::to_string(score));
}

} // namespace qv
