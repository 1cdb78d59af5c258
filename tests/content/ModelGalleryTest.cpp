/*
 * Builds outfits, weapons, hats, parachutes, emoji and the aircraft, mostly from the ids in the
 * static tables, and turns each into a small bitmap. The bitmaps go through Sheet, which tests
 * them as they arrive and writes them out as one image when it goes out of scope. The last two
 * tests leave the sheets aside and read the triangle count of whole frames instead, once for lone
 * weapons and once for a crowd at each quality level.
 */
#include "content/lighting/SceneLighting.h"
#include "content/models/AircraftModel.h"
#include "content/models/Emoji.h"
#include "content/models/Icons.h"
#include "content/models/ModelMesh.h"
#include "content/models/Parachutes.h"
#include "content/models/character/CharacterRig.h"
#include "content/models/character/Hats.h"
#include "content/models/character/Outfits.h"
#include "content/models/weapons/WeaponModels.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/ModelPicture.h"
#include "staticdb/StaticDb.h"
#include "support/GraphicsTest.h"

#include <algorithm>
#include <cstring>
#include <set>

// Every model is drawn, checked to be there and unlike its neighbours, and put on a contact sheet to be looked at.
namespace qv::content {
namespace {

// The bytes are copied as they are, so the texture has to hold four bytes a pixel in the channel
// order of Color32, without padding between its rows.
Bitmap PixelsOf(const TexturePtr& texture) {
    Bitmap picture(texture->Width(), texture->Height());
    std::memcpy(static_cast<void*>(picture.Pixels().data()), texture->Bytes().data(), texture->Bytes().size());
    return picture;
}

// Saving happens in the destructor, so a sheet is still written when an expectation has failed or
// an assertion has left the test early.
class Sheet {
public:
    Sheet(std::string name, int columns) : m_name(std::move(name)), m_columns(columns) {}

    ~Sheet() {
        if (m_pictures.empty())
            return;
        const ivec2 cell(m_pictures.front().Width(), m_pictures.front().Height());
        // Rounds up, so a part-filled last row gets its space: 32 pictures in 7 columns give (32 +
        // 6) / 7 = 5 rows.
        const int rows = (int(m_pictures.size()) + m_columns - 1) / m_columns;
        Bitmap sheet(cell.x * m_columns, cell.y * rows, {132, 160, 184});
        // The first picture sits in the row with the highest y and later rows go down from there.
        // With 7 columns and 5 rows, picture 8 lands in column 1, row 5 - 1 - 1 = 3. The cell size
        // comes from the first picture, so the others must not be larger.
        for (int i = 0; i < int(m_pictures.size()); ++i)
            Paste(sheet, m_pictures[i], cell * ivec2(i % m_columns, rows - 1 - i / m_columns));
        SaveShot(sheet, m_name);
    }

    // More than one pixel in fifty must have some alpha: a 128 by 128 icon needs 328 of its
    // 16,384. The raw bytes serve as the key for repeats, so a difference in one pixel is enough
    // to pass. A picture that fails either check is still kept, which leaves it visible on the
    // sheet.
    void Add(Bitmap picture) {
        const auto pixels = picture.Pixels();
        const auto covered = std::ranges::count_if(pixels, [](Color32 pixel) { return pixel.a > 0; });
        EXPECT_GT(covered * 50, std::ssize(pixels)) << m_name << " " << m_pictures.size() << " is blank";
        EXPECT_TRUE(m_seen.emplace(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()).second)
            << m_name << " " << m_pictures.size() << " repeats another";
        m_pictures.push_back(std::move(picture));
    }
    void Add(const SpritePtr& icon) {
        // A null icon ends only this call. The test carries on with the next icon, and the sheet
        // has no cell for the missing one.
        ASSERT_TRUE(icon) << m_name << " " << m_pictures.size();
        Add(icon->IsDrawn() ? icon->Rasterise({128, 128}) : PixelsOf(icon->GetTexture()));
    }
    void Add(SceneObject& model, const PictureOptions& options) { Add(PixelsOf(DrawModelPicture(model, options))); }

private:
    static void Paste(Bitmap& sheet, const Bitmap& picture, ivec2 corner) {
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const Color32 over = picture.At(x, y);
                Color32& under = sheet.At(corner.x + x, corner.y + y);
                // Blends by the upper picture's alpha in whole numbers: from 132 towards 232 at
                // alpha 51 gives 132 + 100 * 51 / 255 = 152.
                const auto mix = [&](int low, int high) { return std::uint8_t(low + (high - low) * over.a / 255); };
                under = {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b)};
            }
        }
    }

    std::string m_name;
    int m_columns;
    std::vector<Bitmap> m_pictures;
    std::set<std::string> m_seen;
};

// The focus is a fixed box 0.8 wide and 2.25 high, not the model's own bounds, so figures in
// different outfits and poses are framed alike and can be compared.
PictureOptions FullFigure(float yaw, ivec2 size = {200, 260}) {
    return {.size = size,
            .cameraRotation = FromEuler(8, yaw, 0),
            .fill = 1,
            .focus = Bounds{{-0.4f, 0, -0.4f}, {0.4f, 2.25f, 0.4f}}};
}

class ModelGalleryTest : public GraphicsTest {
protected:
    static CharacterRig NewCharacter(int outfit) {
        const CharacterRig rig = BuildCharacter(SceneObject::Create("Character"), outfit);
        rig.Advance(0);
        return rig;
    }
    static void Give(SceneObject& mount, int weaponId) {
        BuildWeapon(mount.AddChild("Weapon"), *FindWeaponDesign(weaponId));
    }
    static void GiveFullKit(const CharacterRig& rig, int grade = 0) {
        // The row is the grade, 0 or 1, and the column is the index into the rig's mounts, so a
        // rig may have at most eight. Each id must have a weapon design, since Give dereferences
        // what the lookup returns.
        const int kits[][8] = {{14, 40, 17, 26, 60, 33, 34, 36}, {64, 21, 25, 43, 61, 53, 47, 32}};
        for (std::size_t slot = 0; slot < rig.mounts.size(); ++slot)
            Give(*rig.mounts[slot], kits[grade][slot]);
    }
};

TEST_F(ModelGalleryTest, Outfits) {
    Sheet fronts("outfits", 9), backs("outfits_behind", 9), icons("outfit_icons", 9);
    // The keys of the vehicle table are the outfit numbers that BuildCharacter and OutfitIcon
    // take.
    for (const auto& [id, row] : StaticDb::Instance().vehicle) {
        const CharacterRig rig = NewCharacter(int(id));
        fronts.Add(*rig.body, FullFigure(158));
        backs.Add(*rig.body, FullFigure(-25, {150, 195}));
        icons.Add(OutfitIcon(int(id)));
    }
}

TEST_F(ModelGalleryTest, Poses) {
    // Weapon 0 means an empty hand. Each row sets one animator parameter and then lets the given
    // number of seconds run, so rows with the same parameter and value catch different moments of
    // one movement.
    const struct {
        int weapon;
        const char* parameter;
        float value, seconds;
    } poses[] = {
        {0, "Idle_Anim", 1, 1},     {0, "Idle_Anim", 2, 0.7f}, {0, "Idle_Anim", 3, 1.2f},   {0, "Idle_Anim", 4, 0.72f},
        {0, "Speed_f", 4.2f, 0.6f}, {0, "Speed_f", 7, 0.5f},   {0, "Grounded_b", 0, 0.33f}, {0, "Grounded_b", 0, 1},
        {0, "Parachute_b", 1, 1},   {0, "Death", 1, 1},        {14, "Speed_f", 4.2f, 0.6f}, {14, "Reload_b", 1, 0.35f},
        {40, "Shoot_b", 0, 0.3f},   {17, "Shoot_b", 1, 0.1f},  {27, "Shoot_b", 0, 0.3f},    {27, "Shoot_b", 1, 0.11f},
        {27, "Shoot_b", 1, 0.24f},  {16, "Shoot_b", 0, 0.3f},  {16, "Shoot_b", 1, 0.2f},    {61, "Shoot_b", 1, 0.9f},
        {64, "Shoot_b", 0, 0.3f},   {66, "Shoot_b", 0, 0.3f},  {70, "Shoot_b", 1, 0.3f},    {69, "Shoot_b", 0, 0.3f},
        {32, "Shoot_b", 1, 0.3f},   {52, "Shoot_b", 1, 0.4f},
    };
    Sheet sheet("poses", 7);
    for (const auto& [weapon, parameter, value, seconds] : poses) {
        const CharacterRig rig = NewCharacter(0);
        if (weapon) {
            Give(*rig.hand, weapon);
            rig.animator->SetInt("WeaponType_int", int(FindWeaponDesign(weapon)->pose));
        }
        // Every parameter in the table goes through SetFloat, including those whose names end in
        // _b, so one column of floats can serve them all.
        rig.animator->SetFloat(parameter, value);
        // The time is spread over twenty equal advances, 0.035 seconds each for a pose of 0.7, so
        // the animation is played through and not reached in one jump.
        for (int step = 0; step < 20; ++step)
            rig.Advance(seconds / 20);
        sheet.Add(*rig.body, FullFigure(242, {270, 280}));
    }
    for (const int grade : {0, 1}) {
        const CharacterRig rig = NewCharacter(grade);
        // The grade also served as the outfit number above, so the two armed figures differ in
        // clothes as well as in weapons.
        GiveFullKit(rig, grade);
        Step();
        for (const float yaw : {210.0f, -20.0f, 90.0f})
            sheet.Add(*rig.body, FullFigure(yaw, {270, 280}));
    }
}

TEST_F(ModelGalleryTest, WeaponsAndBullets) {
    Sheet weapons("weapons", 7), bullets("bullets", 9);
    for (const auto& [id, row] : StaticDb::Instance().weapon)
        weapons.Add(WeaponIcon(int(id)));
    for (const int id : {12, 48, 54, 55, 56, 57, 58, 59, 60})
        bullets.Add(PixelsOf(DrawModelPicture(BulletMesh(id), ModelMaterial())));
    EXPECT_FALSE(WeaponIcon(13));
}

TEST_F(ModelGalleryTest, HatsParachutesAndEmoji) {
    Sheet hats("hats", 10), parachutes("parachutes", 9), emoji("emoji", 6);
    parachutes.Add(ParachuteIcon(0));
    for (const auto& [key, row] : StaticDb::Instance().custom_item) {
        const int id = int(key);
        // Type 1 is a hat and any other type is handled as a parachute. An id must give an icon
        // from its own function and null from the other one.
        const bool isHat = row->type->Value() == 1;
        (isHat ? hats : parachutes).Add(isHat ? HatIcon(id) : ParachuteIcon(id));
        EXPECT_FALSE(isHat ? ParachuteIcon(id) : HatIcon(id)) << id;
    }
    for (const std::string_view tag : EmojiTags())
        emoji.Add(EmojiSprite(tag));
    EXPECT_FALSE(EmojiSprite("no such emoji"));
}

TEST_F(ModelGalleryTest, TheDrop) {
    SceneObject& aircraft = SceneObject::Create("Aircraft");
    BuildAircraft(aircraft);
    const CharacterRig jumper = NewCharacter(7);
    BuildParachute(jumper.body->Root().AddChild("Parachute"))
        .OwnMaterial()
        .SetTexture("_MainTex", ParachuteTexture(74));
    Advance(0.4, 0.1);

    Sheet sheet("drop", 2);
    for (SceneObject* model : {&aircraft, &jumper.body->Root()}) {
        // With two columns each model fills one row. The second view is pitched 22 degrees for the
        // aircraft but -15 for the jumper, so the two are seen from opposite sides of the
        // horizontal.
        for (const vec3& view : {vec3(18, 215, 0), vec3(model == &aircraft ? 22 : -15, 15, 0)})
            sheet.Add(*model, {.size = {640, 400}, .cameraRotation = FromEuler(view)});
    }
}

TEST_F(ModelGalleryTest, NoWeaponVanishesInItsFarForm) {
    SceneObject::Create("Camera").Add<Camera>();
    SceneObject& stand = SceneObject::Create("Stand");
    stand.SetPosition({0, 0, 16});
    DrawFrame();
    // The triangle count of a frame drawn before any weapon has been built.
    const int sky = Graphics::LastFrameStats().triangles;
    for (const WeaponDesign& design : WeaponDesigns()) {
        Give(stand, design.id);
        stand.DestroyChildren();
        Step();
        EXPECT_GT(Graphics::LastFrameStats().triangles, sky) << design.id;
    }
}

TEST_F(ModelGalleryTest, FiftyArmedCharactersLeaveRoomForTheLevel) {
    SceneObject& eye = SceneObject::Create("Camera");
    eye.Add<Camera>();
    eye.Place({0, 4, 0}, FromEuler(12, 0, 0));
    const Model ground = Model().Box({0, -1, 0}, {200, 2, 200}, 0x7FB85A);
    // Without this the ground would be drawn again in the shadow passes and add to the triangles
    // counted below.
    SceneObject::Create("Ground").Add<MeshRenderer>(ToMesh(ground), ModelMaterial()).castsShadows = false;
    AddBattleLighting({{-100, -2, -100}, {100, 10, 100}});
    for (int i = 0; i < 50; ++i) {
        const CharacterRig rig = NewCharacter(i % kOutfitCount);
        const float distance = 6 + float(i);
        // The sideways offset grows with the distance, so the crowd fans out within 0.75 of the
        // distance to either side. Figure 4 stands at distance 10 with 12 % 11 = 1, which puts it
        // at (1 - 5) * 0.15 * 10 = -6.
        rig.body->Root().Place({(float(i * 3 % 11) - 5) * 0.15f * distance, 0, distance},
                               FromEuler(0, float(i) * 70, 0));
        GiveFullKit(rig, i % 2);
    }
    for (const QualityLevel quality : {QualityLevel::Fastest, QualityLevel::Good, QualityLevel::Best}) {
        Graphics::SetQualityLevel(int(quality));
        Step(3);
        const int triangles = Graphics::LastFrameStats().triangles;
        // Puts the count in the test report even when the limit holds, so growth can be followed
        // before it becomes a failure.
        RecordProperty("triangles" + std::to_string(int(quality)), triangles);
        EXPECT_LT(triangles, 60'000) << "of the frame's 100,000, shadow passes included";
    }
    Shot("crowd");
    EXPECT_EQ(log.Errors(), "");
}

} // namespace
} // namespace qv::content
