/*
 * Checks that an object crossing shadow areas gets the right area's texture and matrix into its
 * materials. The fixture builds two areas and an avatar, and the tests call the receiver's enter
 * and exit handlers directly, which fixes the order of the crossings. The result is read back from
 * the materials by property name, for shared materials, for copies and for a projector.
 */
#include "rendering/shadows/GlobalShadows.h"

#include "platform/graphics/Lighting.h"
#include "platform/graphics/Renderer.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

class ShadowAreas : public EngineTest {
public:
    // The camera looks straight down and spans 4 units to each side of its position. It is placed
    // before GlobalShadowRender is added, because the matrix keeps the place where it was made.
    static GlobalShadowTrigger& AddArea(vec3 position) {
        SceneObject& area = SceneObject::Create("Area");
        area.Place(position, FromEuler(90, 0, 0));
        area.Add<Camera>().orthographicSize = 4;
        auto& render = area.Add<GlobalShadowRender>();
        render.SetShadowTexture(Texture::Create(Bitmap(1, 1)));
        auto& trigger = area.Add<GlobalShadowTrigger>();
        trigger.m_shadowRender = render;
        return trigger;
    }

    GlobalShadowTrigger& a = AddArea({10, 5, 20});
    GlobalShadowTrigger& b = AddArea({0, 5, 0});
    SceneObject& avatar = SceneObject::Create("Avatar");
};

TEST_F(ShadowAreas, TheMatrixSpansThePictureAndStaysWhereItWasMade) {
    // This move comes after the area was made and must not reach the matrix. Seen from the first
    // position, x 14 is 10 + 4, the edge, so 1; z 18 is 20 - 2, so (4 - 2) / 8 = 0.25.
    a.Object().SetPosition({0, 0, 0});
    Step();
    EXPECT_LT(glm::distance(vec2(TransformPoint(a.GetShadowMatrix(), {14, 0, 18})), vec2(1, 0.25f)), 1e-4f);
}

TEST_F(ShadowAreas, TheVolumeEnteredLastIsShown) {
    GlobalShadowTrigger& empty = SceneObject::Create("No area").Add<GlobalShadowTrigger>();
    const MaterialPtr lit = Material::Lit();
    const MaterialPtr unlit = Material::Unlit();
    SceneObject& hidden = avatar.AddChild("Hidden");
    hidden.Add<MeshRenderer>().SetMaterials({unlit, nullptr, lit});
    hidden.SetActive(false);
    auto& receiver = avatar.Add<GlobalShadowReceiver>();
    const std::map<char, GlobalShadowTrigger*> triggers{{'a', &a}, {'b', &b}, {'e', &empty}, {'-', &empty}};

    // A capital enters and a small letter leaves; beside it, what is shown after each move.
    const std::pair<std::string, std::string> walks[] = {
        {"ABba", "aba-"}, {"ABab", "abb-"}, {"AAaa", "aaa-"}, {"AEea", "a-a-"}, {"Aba", "aa-"}};
    // In ABab the avatar leaves a while b is shown, so b stays. AAaa needs two exits for its two
    // entries, and in Aba the exit from b, which was not entered, changes nothing. Each walk ends
    // outside, so the next starts with nothing shown.
    for (const auto& [moves, shown] : walks) {
        for (std::size_t i = 0; i < moves.size(); ++i) {
            GlobalShadowTrigger& crossed = *triggers.at(char(std::tolower(moves[i])));
            std::isupper(moves[i]) ? receiver.OnShadowTriggerEnter(crossed) : receiver.OnShadowTriggerExit(crossed);
            EXPECT_EQ(lit->GetTexture("_GlobalShadowMap"), triggers.at(shown[i])->GetShadowTexture()) << moves << i;
            EXPECT_EQ(lit->GetMatrix("_GlobalShadowMtx"), triggers.at(shown[i])->GetShadowMatrix()) << moves << i;
        }
    }
    EXPECT_EQ(unlit->Find("_GlobalShadowMtx"), nullptr);
}

TEST_F(ShadowAreas, AnObjectWithMaterialsOfItsOwnDarkensAloneAndWithWhatItGainedMeanwhile) {
    const MaterialPtr shared = Material::Lit();
    SceneObject& other = SceneObject::Create("Other");
    const MeshRenderer& otherBody = other.Add<MeshRenderer>(MeshPtr(), shared);
    const MeshRenderer& body = avatar.AddChild("Body").Add<MeshRenderer>(MeshPtr(), shared);
    auto& receiver = avatar.Add<GlobalShadowReceiver>();
    receiver.m_ownMaterials = true;

    receiver.OnShadowTriggerEnter(a);
    SceneObject& weapon = avatar.AddChild("Weapon");
    weapon.SetActive(false);
    const MeshRenderer& gained = weapon.Add<MeshRenderer>(MeshPtr(), shared);
    // This entry has to gather the renderers again: the weapon came after the first one, and it is
    // inactive.
    receiver.OnShadowTriggerEnter(b);
    for (const MeshRenderer* renderer : {&body, &gained})
        EXPECT_EQ(renderer->GetMaterial()->GetTexture("_GlobalShadowMap"), b.GetShadowTexture());
    EXPECT_EQ(shared->GetTexture("_GlobalShadowMap"), nullptr);
    EXPECT_EQ(otherBody.GetMaterial(), shared);

    receiver.OnShadowTriggerExit(b);
    EXPECT_EQ(body.GetMaterial()->GetTexture("_GlobalShadowMap"), a.GetShadowTexture());
}

TEST_F(ShadowAreas, AProjectorGetsTheAreaInItsOwnCopyOfTheMaterial) {
    const MaterialPtr shared = Material::Create("Projector");
    const Projector& projector = avatar.Add<Projector>(shared);
    avatar.Add<GlobalShadowProjectorReceiver>().OnShadowTriggerEnter(a);
    EXPECT_EQ(projector.material->GetTexture("_GlobalShadowMap"), a.GetShadowTexture());
    EXPECT_EQ(shared->GetTexture("_GlobalShadowMap"), nullptr);
}

} // namespace
} // namespace qv
