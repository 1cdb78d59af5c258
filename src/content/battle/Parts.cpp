/*
 * Small building blocks shared by the battle's templates: emitters, particle shapes and sounds.
 * The shapes go through SharedMesh under a fixed name, so a new shape needs a name that is not yet
 * taken.
 */
#include "content/battle/Parts.h"

#include "content/models/ModelMesh.h"

namespace qv::content::parts {

ParticleEmitter& AddEmitter(SceneObject& parent, ParticleSettings settings, vec3 position, vec3 euler) {
    SceneObject& object = parent.AddChild("Particles", position);
    object.SetLocalEuler(euler);
    return object.Add<ParticleEmitter>(std::move(settings));
}

MeshPtr PuffMesh() {
    // One unit across, so a particle's size is the puff's width.
    return SharedMesh("Puff", [] { return ToMesh(Model().Sphere({}, 0.5f, kWhite, 6)); });
}

MeshPtr FlameMesh() {
    return SharedMesh("Flame", [] {
        MeshData data = PuffMesh()->Data();
        // Works on a copy, so the puff itself stays white. Facets facing down get 0.1 of the way
        // to white, sideways ones 0.6, and those with a normal.y of 0.8 reach it.
        for (Vertex& vertex : data.vertices)
            vertex.color = Lerp(Color{1, 0.7f, 0.5f}, kWhite, vertex.normal.y * 0.5f + 0.6f);
        return Mesh::Create(std::move(data));
    });
}

MeshPtr ChipMesh() {
    return SharedMesh("Chip", [] { return ToMesh(Model().Cone({0, -0.4f, 0}, {0, 0.6f, 0}, 0.5f, kWhite, 3)); });
}

MeshPtr CrossMesh() {
    return SharedMesh(
        "Cross", [] { return ToMesh(Model().Box({}, {1, 0.32f, 0.3f}, kWhite).Box({}, {0.32f, 1, 0.3f}, kWhite)); });
}

SoundSource& AddOpeningSound(SceneObject& object, SoundId sound, float range, float volume) {
    auto& source = object.Add<SoundSource>(GetSound(sound));
    source.range = range;
    source.volume = volume;
    source.playOnEnable = true;
    return source;
}

Utils::SoundLooper& AddSoundTakes(SceneObject& parent, SoundId sound, float range, float volume) {
    SceneObject& object = parent.AddChild("Sound");
    // Undoes the one setting that would make the sound play as the object appears.
    AddOpeningSound(object, sound, range, volume).playOnEnable = false;
    auto& takes = object.Add<Utils::SoundLooper>();
    // One take for each time it is asked, not a loop.
    takes.m_loop = false;
    const std::vector<SoundClipPtr>& clips = GetSoundTakes(sound);
    takes.m_randomClips.assign(clips.begin(), clips.end());
    return takes;
}

} // namespace qv::content::parts
