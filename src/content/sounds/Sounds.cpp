/*
 * Holds the sound effects as recipes of synthesised layers and turns them into clips. Library's
 * constructor walks the recipes, makes one clip for each take and files them under their SoundId,
 * with the menu music added separately. A recipe's clip carries a callback that runs Synth over
 * its buffer: the layers are added first and Finish comes last. GetSoundTakes and GetSound only
 * look clips up in that library.
 */
#include "content/sounds/Sounds.h"

#include "content/sounds/MenuMusic.h"
#include "content/sounds/Synth.h"
#include "platform/core/RunLocal.h"

#include <algorithm>
#include <map>

namespace qv::content {
namespace {

using platform::SoundClip;
using platform::SoundClipPtr;

struct Recipe {
    SoundId id;
    const char* name;
    // From 1 to 4: GetSound needs a first take, and MakeTake has four detune factors to index.
    int takes;
    // The largest absolute sample value after Finish, which sets how loud the sounds are against
    // each other: a step peaks at .28, a big explosion at .95.
    float peak;
    float drive;
    std::vector<SoundLayer> layers;
    /// The clip's length where it is not the end of its last layer: a loop's period, or a stride.
    float seconds = 0;
};

// Layers are filled in by position, in the order of SoundLayer's fields, so a field inserted in
// the middle of that struct would shift the numbers here. Values left out take its defaults:
// {sine, 260, 70, .10f, .9f} starts at 0, swells in 2 ms and decays at 5.
std::vector<Recipe> Recipes() {
    using enum SoundId;
    // The waves get lower-case names because SoundId, whose names are brought in above, has a Saw
    // of its own.
    constexpr Wave sine = Wave::Sine, triangle = Wave::Triangle, square = Wave::Square, saw = Wave::Saw,
                   rumble = Wave::Rumble, hiss = Wave::Hiss;
    // A layer reads: wave, from Hz, to Hz, seconds, gain, start, attack, decay, tremolo Hz.
    // clang-format off
    return {
        {PistolShot, "PistolShot", 3, .70f, 2.5f, {{hiss, 3200, 900, .12f, 1}, {sine, 260, 70, .10f, .9f}, {rumble, 1200, 300, .28f, .3f}}},
        {RevolverShot, "RevolverShot", 2, .80f, 3, {{hiss, 2600, 600, .16f, 1}, {sine, 200, 50, .16f, 1}, {rumble, 900, 160, .55f, .4f}}},
        {SmgShot, "SmgShot", 3, .55f, 2.5f, {{hiss, 3600, 1400, .07f, 1}, {sine, 320, 110, .06f, .8f}, {rumble, 1500, 500, .16f, .25f}}},
        {RifleShot, "RifleShot", 3, .70f, 3, {{hiss, 2800, 800, .10f, 1}, {sine, 210, 60, .10f, 1}, {rumble, 1100, 220, .32f, .4f}}},
        {MachineGunShot, "MachineGunShot", 3, .70f, 3.5f, {{hiss, 2000, 700, .08f, 1}, {square, 130, 55, .09f, .7f}, {rumble, 800, 200, .24f, .45f}}},
        {ShotgunShot, "ShotgunShot", 2, .85f, 4, {{rumble, 3400, 260, .42f, 1}, {sine, 150, 40, .20f, 1}, {hiss, 1700, 1200, .05f, .16f, .42f}, {hiss, 2300, 1800, .05f, .2f, .55f}}},
        {SniperShot, "SniperShot", 2, .90f, 4, {{hiss, 4200, 1200, .09f, 1.2f}, {sine, 180, 38, .26f, 1}, {rumble, 1300, 110, 1.1f, .4f}, {rumble, 600, 150, .6f, .1f, .28f, .03f}}},
        {RocketLaunch, "RocketLaunch", 2, .75f, 2, {{sine, 140, 45, .20f, 1}, {hiss, 500, 2400, .85f, .7f, 0, .04f, 3.5f}, {rumble, 500, 200, .7f, .6f}}},
        {GrenadeLaunch, "GrenadeLaunch", 2, .70f, 2, {{sine, 340, 80, .16f, 1}, {hiss, 700, 350, .20f, .5f}}},
        {LaserShot, "LaserShot", 2, .45f, 1, {{saw, 2100, 260, .20f, 1, 0, .002f, 3}, {sine, 1400, 180, .22f, .6f, 0, .002f, 3}}},
        {PlasmaShot, "PlasmaShot", 2, .55f, 1.5f, {{square, 620, 90, .32f, .8f, 0, .004f, 3, 46}, {hiss, 2600, 500, .22f, .4f}, {sine, 160, 60, .20f, .7f}}},
        {BowShot, "BowShot", 2, .50f, 1, {{triangle, 230, 170, .22f, 1, 0, .002f, 6, 60}, {hiss, 1500, 3400, .20f, .4f, .01f, .03f}}},
        {Flame, "Flame", 3, .50f, 1.5f, {{rumble, 520, 380, .45f, 1, 0, .02f, 1.5f, 19}, {hiss, 2300, 1700, .45f, .25f, 0, .02f, 2}}},
        {Saw, "Saw", 2, .45f, 2, {{saw, 135, 150, .35f, 1, 0, .01f, .6f, 42}, {hiss, 2700, 3000, .35f, .3f, 0, .01f, .6f, 42}}},
        {MeleeSwing, "MeleeSwing", 3, .45f, 1, {{hiss, 450, 2000, .24f, 1, 0, .11f, 3.5f}}},
        {Throw, "Throw", 2, .40f, 1, {{sine, 2500, 2400, .05f, .3f}, {hiss, 1100, 420, .30f, 1, .05f, .10f, 3.5f}}},
        {MinePlace, "MinePlace", 1, .45f, 1, {{rumble, 600, 250, .08f, 1}, {sine, 1570, 1570, .07f, .5f, .16f, .003f, 1}, {sine, 1570, 1570, .07f, .5f, .28f, .003f, 1}}},
        {Charge, "Charge", 1, .35f, 1, {{saw, 110, 880, 1.1f, .6f, 0, .3f, .1f, 24}, {sine, 220, 1760, 1.1f, .5f, 0, .5f, .1f}}},
        {Reload, "Reload", 2, .50f, 1.5f, {{hiss, 2500, 1900, .05f, .8f}, {hiss, 900, 1500, .16f, .3f, .08f, .04f}, {hiss, 1400, 1000, .07f, 1, .52f}, {sine, 240, 140, .06f, .6f, .52f},
                                           {hiss, 1700, 2800, .10f, .5f, .82f, .03f}, {hiss, 3100, 2200, .06f, 1, .98f}, {triangle, 1150, 1100, .08f, .25f, .98f}}},
        {GroundHit, "GroundHit", 3, .35f, 1, {{hiss, 2000, 600, .09f, 1}, {sine, 190, 90, .05f, .5f}}},
        {BodyHit, "BodyHit", 3, .50f, 2, {{sine, 230, 75, .11f, 1}, {rumble, 1500, 400, .07f, .6f}}},
        {GrenadeBounce, "GrenadeBounce", 2, .40f, 1, {{sine, 930, 900, .12f, .6f}, {sine, 2370, 2330, .07f, .35f}, {rumble, 700, 300, .05f, 1}}},
        {Crash, "Crash", 2, .65f, 2, {{rumble, 1800, 250, .40f, 1}, {hiss, 1300, 800, .08f, .8f, .07f}, {hiss, 1900, 900, .07f, .5f, .17f}, {hiss, 1000, 700, .10f, .35f, .29f}, {sine, 140, 60, .15f, .8f}}},
        {SmallExplosion, "SmallExplosion", 2, .75f, 3, {{rumble, 2400, 140, .65f, 1}, {sine, 130, 40, .28f, 1}}},
        {Explosion, "Explosion", 2, .90f, 4, {{rumble, 2000, 70, 1.4f, 1}, {sine, 100, 28, .55f, 1.2f}, {hiss, 2800, 900, .20f, .5f}}},
        {BigExplosion, "BigExplosion", 1, .95f, 5, {{rumble, 1700, 45, 2.8f, 1}, {sine, 80, 22, 1.1f, 1.3f}, {hiss, 2500, 600, .35f, .6f}, {rumble, 400, 60, 1.9f, .4f, .35f, .15f, 4, 9}}},
        {Step, "Step", 4, .28f, 1, {{rumble, 650, 220, .09f, 1, 0, .006f}, {sine, 110, 60, .07f, .7f}, {hiss, 2200, 1500, .07f, .16f, .035f, .01f}}, .34f},
        {Jump, "Jump", 2, .38f, 1, {{triangle, 190, 430, .18f, .7f, 0, .01f, 3}, {hiss, 600, 1500, .20f, .5f, 0, .03f}, {rumble, 500, 250, .06f, .7f}}},
        {Pain, "Pain", 3, .55f, 1.5f, {{saw, 205, 125, .26f, 1, 0, .02f, 2.5f}, {sine, 615, 375, .24f, .45f, 0, .02f, 3}, {hiss, 1100, 700, .20f, .2f, 0, .02f}}},
        {PickUp, "PickUp", 1, .45f, 1, {{hiss, 2200, 1600, .05f, .6f}, {triangle, 659, 659, .12f, .8f, .03f}, {triangle, 988, 988, .26f, .8f, .11f}}},
        {Heal, "Heal", 1, .42f, 1, {{sine, 523, 523, .4f, 1, 0, .02f}, {sine, 659, 659, .4f, 1, .1f, .02f}, {sine, 784, 784, .4f, 1, .2f, .02f}, {sine, 1047, 1047, .6f, 1, .3f, .02f}}},
        {Shield, "Shield", 1, .40f, 1, {{sine, 220, 660, .8f, 1, 0, .15f, 3.5f, 15}, {triangle, 330, 990, .8f, .5f, 0, .2f, 3.5f}, {hiss, 2000, 3400, .7f, .15f, 0, .2f}}},
        {Aircraft, "Aircraft", 1, .55f, 1.5f, {{saw, 72, 72, 2.25f, 1, 0, .25f, 0, 18}, {saw, 73.5f, 73.5f, 2.25f, .7f, .7f, .25f, 0}, {rumble, 380, 380, 2.25f, .6f, 1.3f, .25f, 0}}, 2},
        {Alarm, "Alarm", 1, .42f, 1, {{square, 520, 820, .42f, 1, 0, .02f, .4f}, {square, 520, 820, .42f, 1, .55f, .02f, .4f}, {square, 520, 820, .42f, 1, 1.1f, .02f, .4f}}},
        {Button, "Button", 1, .35f, 1, {{sine, 620, 900, .07f, 1, 0, .002f, 4}, {hiss, 3000, 3000, .025f, .25f}}},
        {Coins, "Coins", 2, .35f, 1, {{sine, 1976, 1976, .09f, .8f}, {sine, 2637, 2637, .35f, 1, .07f}, {sine, 3951, 3951, .15f, .25f, .07f}}},
        {Reward, "Reward", 1, .50f, 1, {{triangle, 523, 523, .25f, 1}, {triangle, 659, 659, .25f, 1, .12f}, {triangle, 784, 784, .25f, 1, .24f}, {triangle, 1047, 1047, .9f, 1, .38f},
                                        {sine, 659, 659, .9f, .6f, .38f}, {sine, 262, 262, .9f, .7f, .38f}}},
    };
    // clang-format on
}

float LengthOf(const Recipe& recipe) {
    // A set length may be shorter or longer than the layers. Aircraft lasts 2 s but its layers run
    // 2.25 s, so each wraps 0.25 s onto its own beginning, just the time of its swell and, with
    // decay 0, of its release; that hides the seam. Step lasts .34 s although its last layer ends
    // at .105 s, which leaves silence until the next stride.
    if (recipe.seconds > 0)
        return recipe.seconds;
    // The latest end counts, not the layer that starts last: Crash is .40 s long because of its
    // first layer, while the one that starts at .29 ends at .39.
    float end = 0;
    for (const SoundLayer& layer : recipe.layers)
        end = std::max(end, layer.start + layer.seconds);
    return end;
}

/// Takes differ in their noise and by a few percent in pitch, so that a burst does not sound stamped out.
SoundClipPtr MakeTake(const Recipe& recipe, int take) {
    // Indexed by take. The first factor is 1, so the take that GetSound returns keeps the pitch
    // written in the recipe.
    static constexpr float kDetune[] = {1, 0.94f, 1.06f, 0.89f};
    // The lambda copies the recipe, because it may run after the list returned by Recipes is gone.
    return std::make_shared<SoundClip>(recipe.name, LengthOf(recipe), [recipe, take](std::span<float> samples) {
        // Gives each take its own noise: eight seeds are set aside for an id, so PistolShot uses 1
        // to 3 and RevolverShot 9 and 10. Moving an id within SoundId changes the noise of its
        // sound.
        Synth synth(samples, static_cast<std::uint32_t>(static_cast<int>(recipe.id) * 8 + take + 1));
        // Copied by value, as the captured recipe is const. Scaling both ends keeps the glide's
        // ratio: a layer from 260 to 70 Hz runs from 244.4 to 65.8 in the second take.
        for (SoundLayer layer : recipe.layers) {
            layer.fromHz *= kDetune[take];
            layer.toHz *= kDetune[take];
            synth.Add(layer);
        }
        synth.Finish(recipe.peak, recipe.drive);
    });
}

struct Library {
    std::map<SoundId, std::vector<SoundClipPtr>> takes;

    Library() {
        // Takes are appended in rising order, so the front of each list is take 0.
        for (const Recipe& recipe : Recipes())
            for (int take = 0; take < recipe.takes; ++take)
                takes[recipe.id].push_back(MakeTake(recipe, take));
        takes[SoundId::MenuMusic] = {MakeMenuMusic()};
    }
};

platform::RunLocal<Library> s_library;

} // namespace

const std::vector<SoundClipPtr>& GetSoundTakes(SoundId id) {
    // Throws std::out_of_range for an id without an entry, such as Count, where operator[] would
    // insert an empty list. The reference points into the library's map and lasts as long as that
    // map.
    return s_library->takes.at(id);
}

SoundClipPtr GetSound(SoundId id) {
    return GetSoundTakes(id).front();
}

} // namespace qv::content
