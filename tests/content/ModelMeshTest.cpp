/*
 * Follows named meshes through scene changes to show how long SharedMesh keeps one that nobody
 * holds. Weak pointers watch without keeping a mesh alive, and a counter in the factory tells a
 * new mesh from a reused one.
 */
#include "content/models/ModelMesh.h"

#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace qv::content {
namespace {

class ModelMeshTest : public EngineTest {
public:
    ModelMeshTest() {
        for (const char* scene : {"Battle", "Main"})
            Scenes::Register(scene, [] {});
    }

    MeshPtr Ask(const std::string& name) {
        return SharedMesh(name, [this] {
            // Rises only when SharedMesh runs the factory, so it counts the meshes really made.
            ++made;
            return Mesh::Create();
        });
    }

    void Load(const char* scene) {
        ASSERT_TRUE(Scenes::Load(scene));
        Step();
    }

    int made = 0;
};

TEST_F(ModelMeshTest, MeshesThatNoSceneAsksForAgainAreLetGo) {
    Load("Battle");
    const std::weak_ptr<Mesh> gun = Ask("Gun");
    const std::weak_ptr<Mesh> axe = Ask("Axe");
    const MeshPtr shown = Ask("Shown");
    EXPECT_EQ(Ask("Gun"), gun.lock()) << "one mesh for a name";

    Load("Main");
    Load("Battle");
    EXPECT_FALSE(axe.expired()) << "the scene before asked for it";
    // This request also renews the gun's stay: it outlives the next two loads, while the axe, not
    // asked for since the first battle, does not.
    EXPECT_EQ(Ask("Gun"), gun.lock()) << "the next battle takes the last one's gun as it is";
    EXPECT_EQ(made, 3);

    Load("Main");
    Load("Battle");
    EXPECT_TRUE(axe.expired());
    EXPECT_FALSE(gun.expired());
    EXPECT_EQ(Ask("Shown"), shown) << "still shown";
    Ask("Axe");
    EXPECT_EQ(made, 4);
}

} // namespace
} // namespace qv::content
