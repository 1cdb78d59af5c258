#pragma once

#include "platform/core/Random.h"
#include "support/UiDriver.h"

#include <deque>
#include <map>

namespace qv::test {

/// Presses, drags and types on whatever the screen offers, without knowing any screen. It prefers what it has pressed
/// least, so that it gets into the corners.
class RandomPlayer {
public:
    /// Something that a pointer can reach.
    struct Target {
        /// The names from the canvas down, as in "/Hud/Battle menu/Leave".
        std::string path;
        vec2 point;
    };

    RandomPlayer(UiDriver& ui, std::uint64_t seed) : m_ui(ui), m_random(seed) {}

    static std::vector<Target> Targets();

    void Act();
    /// Presses the one of `targets` that it has pressed least.
    void PressOneOf(const std::vector<Target>& targets);
    /// Lifts every finger and key.
    void LetGo();
    /// Its last actions, one to a line.
    std::string Trail() const;
    /// How many different targets it has touched.
    int Touched() const { return int(m_touches.size()); }

    /// Act leaves alone the targets whose paths end in one of these.
    std::vector<std::string> shunned;

private:
    std::optional<vec2> Choose(const std::vector<Target>& targets, std::string_view action);
    std::optional<vec2> ChooseAny(std::string_view action);
    void Note(std::string action);
    void Tap();
    void TapTwoAtOnce();
    void Drag();
    void Wheel();
    void HoldOrLift();
    void UseKey();
    void Type();
    void Resize();

    UiDriver& m_ui;
    Random m_random;
    std::map<std::string, int> m_touches;
    std::deque<std::string> m_trail;
};

/// One of `options`, which must not be empty.
template <class Options>
auto Pick(Random& random, const Options& options) {
    return *std::next(std::begin(options), random.Range(0, int(std::ranges::distance(options))));
}

/// A name, a password or something nastier, as a player or a server might send it.
std::string RandomText(Random& random);

} // namespace qv::test
