/*
 * Checks that asset names and their reader, Describe, agree. The first two tests build names from
 * known arguments, read them back and compare the fields, and also feed in names that must be
 * refused. The last two gather names from real content, first the registered materials and sounds,
 * then a main scene that has been built, ticked and hatched, and require Describe to read each
 * one. A new kind of name therefore has to be taught to Describe before content uses it.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/AssetNames.h"
#include "content/MainScene.h"
#include "content/SceneDressing.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "play/GameUIManager.h"
#include "play/ParentingChoice.h"
#include "play/SoundManager.h"
#include "support/TempDataDir.h"

namespace {

namespace A = content::assets;
using C = A::AssetInfo::Category;

// Makes a round trip through ModelPart and Describe for each mix of kind, stage and environment,
// then repeats it with ModelName, whose result has no part and must read back with an empty one.
TEST(AssetNames, EveryModelNameSaysItsKindStageEnvironmentAndPart) {
    // Kinds of four, one and six digits, so a reader that counted on a fixed width would fail.
    for (int kind : {2358, 7, 123456}) {
        for (int stage = 0; stage <= 5; ++stage) {
            for (EnvironmentId env : A::kModelEnvironments) {
                const std::string part = stage == 0 ? "shell" : "wings";
                const std::string name = A::ModelPart(kind, stage, env, part);
                auto info = A::Describe(name);
                ASSERT_TRUE(info) << name;
                EXPECT_EQ(info->category, C::Model);
                EXPECT_EQ(info->kind, kind);
                EXPECT_EQ(info->stage, stage);
                // The egg is the same in every environment.
                EXPECT_EQ(info->environment, stage == 0 ? EnvironmentId::NullEnvironment : env) << name;
                EXPECT_EQ(info->part, part);
                auto root = A::Describe(A::ModelName(kind, stage, env));
                ASSERT_TRUE(root);
                EXPECT_EQ(root->part, "");
            }
        }
    }
    // Stage 2 gives the letter B, and the null environment is spelled "Normal". The next line asks
    // for stage 7, outside the 0 to 5 used above, and gets the egg's name with the winter dropped.
    EXPECT_EQ(A::ModelName(2358, 2, EnvironmentId::NullEnvironment), "2358/productB_Normal");
    EXPECT_EQ(A::ModelName(2358, 7, EnvironmentId::Winter), "2358/product_egg");
}

TEST(AssetNames, TheOtherNamesReadBack) {
    struct Case {
        std::string name;
        C category;
        // Fields that do not apply to a name read as kind 0, stage -1 and index 0. Stage needs -1
        // because 0 already means the egg. In eye pictures the letter is the stage, so "c" with
        // picture 4 reads as stage 3, index 4.
        int kind, stage, index;
        EnvironmentId environment;
        std::string part;
    } const cases[] = {
        {A::EyePicture(2358, "c", 4), C::EyePicture, 2358, 3, 4, EnvironmentId::NullEnvironment, ""},
        {"Animal/2358/2358a_1", C::EyePicture, 2358, 1, 1, EnvironmentId::NullEnvironment, ""},
        {A::CrackMap(8), C::CrackMap, 0, -1, 8, EnvironmentId::NullEnvironment, ""},
        {A::kNest, C::Nest, 0, -1, 0, EnvironmentId::NullEnvironment, ""},
        {A::kNestMesh, C::Nest, 0, -1, 0, EnvironmentId::NullEnvironment, "straw"},
        {A::EnvironmentPart(EnvironmentId::Easter, "ground"), C::Environment, 0, -1, 0, EnvironmentId::Easter, "ground"},
        {A::EnvironmentObject(EnvironmentId::Halloween), C::Environment, 0, -1, 0, EnvironmentId::Halloween, ""},
        {A::kSky, C::Sky, 0, -1, 0, EnvironmentId::NullEnvironment, ""},
        {A::kSkyNight, C::Sky, 0, -1, 0, EnvironmentId::NullEnvironment, "night"},
        {A::kSun, C::Sun, 0, -1, 0, EnvironmentId::NullEnvironment, ""},
        {A::NightLight(2), C::NightLight, 0, -1, 2, EnvironmentId::NullEnvironment, ""},
        {A::EggCrackSound(3), C::Sound, 0, -1, 3, EnvironmentId::NullEnvironment, "egg_crack"},
        {A::kTapAnswerSound, C::Sound, 0, -1, 0, EnvironmentId::NullEnvironment, "tap_answer"},
        {A::EmojiSound("Vomitted"), C::Sound, 0, -1, 0, EnvironmentId::NullEnvironment, "emoji_Vomitted"},
        {A::Music(EnvironmentId::Cinco), C::Music, 0, -1, 0, EnvironmentId::Cinco, ""},
        {A::Fruit("apple"), C::Fruit, 0, -1, 0, EnvironmentId::NullEnvironment, "apple"},
        {A::EmojiPicture("Sad"), C::Emoji, 0, -1, 0, EnvironmentId::NullEnvironment, "Sad"},
        {A::UiPicture("tutorial_hand"), C::Ui, 0, -1, 0, EnvironmentId::NullEnvironment, "tutorial_hand"},
        {A::SceneTitle("Snow"), C::SceneTitle, 0, -1, 0, EnvironmentId::NullEnvironment, "Snow"},
        {A::Effect("LevelUp"), C::Effect, 0, -1, 0, EnvironmentId::NullEnvironment, "LevelUp"},
        {A::SignLetter("Yard", 3), C::Sign, 0, -1, 3, EnvironmentId::NullEnvironment, "Yard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto info = A::Describe(c.name);
        // ASSERT leaves the test here when a name cannot be read, so the lines below never look
        // into an empty result.
        ASSERT_TRUE(info);
        EXPECT_EQ(info->category, c.category);
        EXPECT_EQ(info->kind, c.kind);
        EXPECT_EQ(info->stage, c.stage);
        EXPECT_EQ(info->index, c.index);
        EXPECT_EQ(info->environment, c.environment);
        EXPECT_EQ(info->part, c.part);
    }
    // Several of these are one step past a valid name: productF follows the fifth stage's letter,
    // and crack_9 and nightlight_3 follow the 8 and 2 read above. "Animal/2358/2359a_1" is refused
    // because its two kinds disagree.
    for (const char* bad : {"", "2358", "2358/productF_Normal", "2358/productB_Spring", "x/product_egg",
                            "Animal/2358/2359a_1", "Animal/2358/2358f_1", "Animal/2358/2358a_5", "egg/crack_9",
                            "music/Summer", "environment/NullEnvironment", "nightlight_3"})
        EXPECT_FALSE(A::Describe(bad)) << bad;
}

TEST(AssetNames, EverythingTheDressingRegistersIsNamedByThem) {
    testing_support::TempDataDir dir;
    content::RegisterProductTemplates({2358, 2400});
    const auto materials = engine::Resources::Paths<engine::Material>();
    const auto sounds = engine::Resources::Paths<engine::AudioClip>();
    // Without these two checks, the loops below would pass on empty lists having tested nothing.
    ASSERT_FALSE(materials.empty());
    ASSERT_FALSE(sounds.empty());
    for (const auto& name : materials) EXPECT_TRUE(A::Describe(name)) << name;
    for (const auto& name : sounds) EXPECT_TRUE(A::Describe(name)) << name;
    // Eye pictures of both kinds, every stage, every picture.
    int eyes = 0;
    for (const auto& name : materials)
        if (A::Describe(name)->category == C::EyePicture) ++eyes;
    // Two kinds times five grown stages; the egg, stage 0, has no eye pictures. A missing picture
    // lowers the count, which the readability checks above could not notice.
    EXPECT_EQ(eyes, 2 * 5 * A::kEyePictures);
}

// The window draws the scene from names alone: every picture, mesh, material and sound on show in the
// started main scene must be one it can read.
TEST(AssetNames, EverythingOnShowInTheStartedMainSceneIsNamedByThem) {
    testing_support::TempDataDir dir;
    // The switch is static and would outlast this test, so it is turned back on once the names are
    // gathered.
    engine::Log::SetStderrEnabled(false);
    content::BuildMainScene();
    // Turns seconds into whole ticks of a 60th: 5.0 becomes 300 ticks and 8.0 becomes 480.
    auto run = [](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine::Engine::Instance().Tick(1.0 / 60);
    };
    run(5.0);
    // Hatched, the main dragon shows a grown model whose eyes change over the following seconds.
    ParentingChoice* screen = ParentingChoice::SharedManager();
    ASSERT_NE(screen, nullptr);
    for (int tap = 0; tap < 6; ++tap) screen->myGameUIManager->btnEggClick->Click();
    run(8.0);
    // Age level 0 would mean the dragon has not hatched, and the grown model and its eyes would
    // then go unchecked.
    ASSERT_NE(screen->currentAgeLevel[0], 0);
    // Many objects share a name, and the set keeps each one once, so an unreadable name is
    // reported a single time.
    std::set<std::string> names;
    std::size_t objects = 0;
    for (engine::GameObject* root : engine::Engine::Instance().Roots()) {
        for (auto* r : root->GetComponentsInChildren<engine::Renderer>(true)) {
            ++objects;
            // A renderer can add two names, its mesh or sprite and its material. An empty mesh or
            // sprite name is added too and would fail at the end, since Describe refuses "".
            if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(r)) names.insert(skinned->mesh);
            if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(r)) names.insert(sprite->sprite);
            if (r->sharedMaterial()) names.insert(r->sharedMaterial()->name);
        }
        // Unlike the renderers above, an image without a sprite is allowed, so its empty name is
        // left out.
        for (auto* image : root->GetComponentsInChildren<engine::Image>(true))
            if (!image->sprite.empty()) names.insert(image->sprite);
        for (auto* source : root->GetComponentsInChildren<engine::AudioSource>(true)) {
            if (source->clip) names.insert(source->clip->name);
            // The play records bring in sounds that are no longer the source's current clip.
            for (const auto& record : source->played()) names.insert(record.clip);
        }
    }
    if (SoundManager* sound = SoundManager::SharedManager()) {
        // The manager's clips are added whether or not they were played during the run, so sounds
        // the short session never reached are checked as well.
        for (const auto& clip : sound->eggcrackClips) names.insert(clip->name);
        for (const auto& clip : sound->BGClips) names.insert(clip->name);
        // The list holds the addresses of the clip members, hence the double dereference; a member
        // that is unset is skipped.
        for (const auto* clip : {&sound->feedClips, &sound->hatchClip, &sound->tapAnswerButtonClip, &sound->questionAppearClip})
            if (*clip) names.insert((*clip)->name);
    }
    engine::Log::SetStderrEnabled(true);
    EXPECT_GE(objects, 20u) << "four eggs, four nests and the twelve pieces of the six environments at least";
    EXPECT_GT(names.size(), 20u);
    for (const auto& name : names) EXPECT_TRUE(A::Describe(name)) << '"' << name << '"';
}

}  // namespace
